list(APPEND KZ_COMPILER_SOURCES
  ${KZ_SRC}/object/emitter.cpp
  ${KZ_SRC}/object/stkanalysis.cpp
)
