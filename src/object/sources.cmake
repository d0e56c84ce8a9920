# The object writer: part of the compiler library.
file(GLOB KZ_OBJECT_SOURCES CONFIGURE_DEPENDS ${KZ_SRC}/object/*.cpp)
list(APPEND KZ_COMPILER_SOURCES ${KZ_OBJECT_SOURCES})
