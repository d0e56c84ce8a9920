list(APPEND KZ_COMPILER_SOURCES
  ${KZ_SRC}/optimizer/optkz.cpp
  ${KZ_SRC}/optimizer/optkz_branch.cpp
)
