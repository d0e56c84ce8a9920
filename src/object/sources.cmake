list(APPEND KZ_COMPILER_SOURCES
  ${KZ_SRC}/object/emitter.cpp
  ${KZ_SRC}/object/coffutil.cpp
)
