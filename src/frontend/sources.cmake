# The C front end: part of the compiler library.
file(GLOB KZ_FRONTEND_SOURCES CONFIGURE_DEPENDS ${KZ_SRC}/frontend/*.cpp)
list(APPEND KZ_COMPILER_SOURCES ${KZ_FRONTEND_SOURCES})

# The C grammar (an LALR(1) parser) and the scanner are generated into the
# build tree. The report beside the parser lists the rules and states.
find_package(BISON 3.0 REQUIRED)
find_package(FLEX 2.6 REQUIRED)
file(MAKE_DIRECTORY ${KZ_GEN}/frontend)
bison_target(kz_cparse ${KZ_SRC}/frontend/cparse.y ${KZ_GEN}/frontend/cparse.cpp
             DEFINES_FILE ${KZ_GEN}/frontend/cparse_tokens.h
             VERBOSE REPORT_FILE ${KZ_GEN}/frontend/cparse.output
             COMPILE_FLAGS "-Wall")
flex_target(kz_scan ${KZ_SRC}/frontend/scan.l ${KZ_GEN}/frontend/scan.cpp)
add_flex_bison_dependency(kz_scan kz_cparse)
# The scanner's failures go through the diagnostics, which leaves flex's own
# failure routine unused.
set_source_files_properties(${FLEX_kz_scan_OUTPUTS} PROPERTIES COMPILE_OPTIONS "-Wno-unused-function")
# The parser's stacks grow through its overflow hook, which leaves bison's
# label for exhausted memory unused.
set_source_files_properties(${KZ_GEN}/frontend/cparse.cpp PROPERTIES COMPILE_OPTIONS "-Wno-unused-label")
list(APPEND KZ_COMPILER_GENERATED
  ${BISON_kz_cparse_OUTPUTS}
  ${FLEX_kz_scan_OUTPUTS}
)
