# The preprocessor: library kzcpp (everything but main) and program cppkz.
find_package(FLEX REQUIRED)
file(MAKE_DIRECTORY ${KZ_GEN}/cpp)
FLEX_TARGET(kzcpp_scanner ${KZ_SRC}/cpp/scan.l ${KZ_GEN}/cpp/scan.cpp)
# Generated code: its own warnings are not ours to fix.
set_source_files_properties(${FLEX_kzcpp_scanner_OUTPUTS} PROPERTIES
  COMPILE_OPTIONS "-Wno-sign-compare;-Wno-unused-function;-Wno-unused-parameter;-Wno-register")

# Every module of the folder but the program's one-line main.
file(GLOB kzcpp_sources CONFIGURE_DEPENDS ${KZ_SRC}/cpp/*.cpp)
list(REMOVE_ITEM kzcpp_sources ${KZ_SRC}/cpp/entry.cpp)
add_library(kzcpp STATIC
  ${kzcpp_sources}
  ${FLEX_kzcpp_scanner_OUTPUTS}
)
target_include_directories(kzcpp PUBLIC ${KZ_SRC} ${KZ_GEN})
target_link_libraries(kzcpp PUBLIC kzcommon PkgConfig::POPT)

add_executable(cppkz ${KZ_SRC}/cpp/entry.cpp)
target_link_libraries(cppkz PRIVATE kzcpp)
