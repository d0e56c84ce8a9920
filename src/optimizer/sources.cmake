list(APPEND KZ_COMPILER_SOURCES
  ${KZ_SRC}/optimizer/optkz.cpp
)
