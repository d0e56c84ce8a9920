# Code generation: part of the compiler library.
file(GLOB KZ_CODEGEN_SOURCES CONFIGURE_DEPENDS ${KZ_SRC}/codegen/*.cpp)
list(APPEND KZ_COMPILER_SOURCES ${KZ_CODEGEN_SOURCES})
