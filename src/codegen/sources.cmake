# Code generation: part of the compiler library.
file(GLOB KZ_CODEGEN_SOURCES CONFIGURE_DEPENDS ${KZ_SRC}/codegen/*.cpp)
list(APPEND KZ_COMPILER_SOURCES ${KZ_CODEGEN_SOURCES})
# Stand-ins for the instruction-selection engine while it is not built.
if(EXISTS ${KZ_SRC}/codegen/grammar/gencode_stub.cpp)
  list(APPEND KZ_COMPILER_SOURCES ${KZ_SRC}/codegen/grammar/gencode_stub.cpp)
endif()
