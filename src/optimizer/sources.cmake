# The assembly optimizer: part of the compiler library.
file(GLOB KZ_OPTIMIZER_SOURCES CONFIGURE_DEPENDS ${KZ_SRC}/optimizer/*.cpp)
list(APPEND KZ_COMPILER_SOURCES ${KZ_OPTIMIZER_SOURCES})
