list(APPEND KZ_COMPILER_SOURCES
  ${KZ_SRC}/optimizer/optkz.cpp
  ${KZ_SRC}/optimizer/optkz_block.cpp
  ${KZ_SRC}/optimizer/optkz_banking.cpp
  ${KZ_SRC}/optimizer/optkz_branch.cpp
  ${KZ_SRC}/optimizer/optkz_peephole.cpp
  ${KZ_SRC}/optimizer/optkz_straighten.cpp
)
