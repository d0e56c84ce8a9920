# The C front end: part of the compiler library.
file(GLOB KZ_FRONTEND_SOURCES CONFIGURE_DEPENDS ${KZ_SRC}/frontend/*.cpp)
list(APPEND KZ_COMPILER_SOURCES ${KZ_FRONTEND_SOURCES})
