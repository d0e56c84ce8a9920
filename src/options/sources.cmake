# The options and the state every pass reads: part of the compiler library.
file(GLOB KZ_OPTIONS_SOURCES CONFIGURE_DEPENDS ${KZ_SRC}/options/*.cpp)
list(APPEND KZ_COMPILER_SOURCES ${KZ_OPTIONS_SOURCES})
