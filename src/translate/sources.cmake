list(APPEND KZ_COMPILER_SOURCES
  ${KZ_SRC}/translate/ptrans.cpp
)
