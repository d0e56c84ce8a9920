list(APPEND KZ_COMPILER_SOURCES
  ${KZ_SRC}/frontend/cparse.cpp
  ${KZ_SRC}/frontend/pragma_config.cpp
)
