# Translation to intermediate trees: part of the compiler library.
file(GLOB KZ_TRANSLATE_SOURCES CONFIGURE_DEPENDS ${KZ_SRC}/translate/*.cpp)
list(APPEND KZ_COMPILER_SOURCES ${KZ_TRANSLATE_SOURCES})

# The tree grammar, generated into the build tree.
find_package(BISON 3.0 REQUIRED)
file(MAKE_DIRECTORY ${KZ_GEN}/translate)
bison_target(kz_tree_grammar ${KZ_SRC}/translate/ptrans.y ${KZ_GEN}/translate/ptrans_parse.cpp
             DEFINES_FILE ${KZ_GEN}/translate/ptrans_parse.h
             COMPILE_FLAGS "-Wall -Wno-yacc")
# The stacks grow through the overflow hook, which leaves bison's label for
# exhausted memory unused.
set_source_files_properties(${KZ_GEN}/translate/ptrans_parse.cpp PROPERTIES COMPILE_OPTIONS "-Wno-unused-label")
list(APPEND KZ_COMPILER_GENERATED ${BISON_kz_tree_grammar_OUTPUTS})
