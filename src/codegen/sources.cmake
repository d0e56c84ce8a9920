list(APPEND KZ_COMPILER_SOURCES
  ${KZ_SRC}/codegen/genkz.cpp
)
