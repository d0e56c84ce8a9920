# Translation to intermediate trees: part of the compiler library.
file(GLOB KZ_TRANSLATE_SOURCES CONFIGURE_DEPENDS ${KZ_SRC}/translate/*.cpp)
list(APPEND KZ_COMPILER_SOURCES ${KZ_TRANSLATE_SOURCES})
