# The preprocessor: library kzcpp (everything but main) and program cppkz.
find_package(FLEX REQUIRED)
file(MAKE_DIRECTORY ${KZ_GEN}/cpp)
FLEX_TARGET(kzcpp_scanner ${KZ_SRC}/cpp/scan.l ${KZ_GEN}/cpp/scan.cpp)
# Generated code: its own warnings are not ours to fix.
set_source_files_properties(${FLEX_kzcpp_scanner_OUTPUTS} PROPERTIES
  COMPILE_OPTIONS "-Wno-sign-compare;-Wno-unused-function;-Wno-unused-parameter;-Wno-register")

add_library(kzcpp STATIC
  ${KZ_SRC}/cpp/cpplib.cpp
  ${FLEX_kzcpp_scanner_OUTPUTS}
)
target_include_directories(kzcpp PUBLIC ${KZ_SRC} ${KZ_GEN})
target_link_libraries(kzcpp PUBLIC kzcommon PkgConfig::POPT)

add_executable(cppkz ${KZ_SRC}/cpp/entry.cpp)
target_link_libraries(cppkz PRIVATE kzcpp)
