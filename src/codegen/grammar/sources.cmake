# The instruction selector, generated from the code-generation grammar.
#
# mkgrammar (tools/) reads genkz-main.grm and the files it includes and
# writes the matcher (labellers, closures, rule tables) and the action
# tables into ${KZ_GEN}/codegen/grammar. The matcher does not depend on the
# build mode, so it is compiled once, into kzmatch_extended, which both
# compiler libraries link, together with the entries of the actions not
# built yet; the action tables call the mode's action templates and are
# compiled with each compiler library. The labellers are
# spread over several files so that they compile in parallel.
#
# The reader of the 16-bit templates' instruction sequences depends on no
# code-generation state: the generator links it to refuse a malformed
# sequence, and both compiler libraries link it to read the sequences.
add_library(kzsequence STATIC ${KZ_SRC}/codegen/grammar/sequence.cpp)
target_include_directories(kzsequence PUBLIC ${KZ_SRC})
add_library(kzgrammargen STATIC ${CMAKE_SOURCE_DIR}/tools/grammar_source.cpp ${CMAKE_SOURCE_DIR}/tools/grammar_emit.cpp)
target_include_directories(kzgrammargen PUBLIC ${CMAKE_SOURCE_DIR}/tools)
target_link_libraries(kzgrammargen PUBLIC kzsequence)
add_executable(mkgrammar ${CMAKE_SOURCE_DIR}/tools/mkgrammar.cpp)
target_link_libraries(mkgrammar PRIVATE kzgrammargen)
set_target_properties(mkgrammar PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)

set(KZ_GRAMMAR_LABELLER_FILES 4)
set(KZ_GRAMMAR_OUT ${KZ_GEN}/codegen/grammar/genkz-main)
file(MAKE_DIRECTORY ${KZ_GEN}/codegen/grammar)
file(GLOB KZ_GRAMMAR_FILES CONFIGURE_DEPENDS ${KZ_SRC}/codegen/grammar/*.grm)
set(KZ_GRAMMAR_LABELLERS "")
foreach(i RANGE 1 ${KZ_GRAMMAR_LABELLER_FILES})
  list(APPEND KZ_GRAMMAR_LABELLERS ${KZ_GRAMMAR_OUT}-label${i}.cpp)
endforeach()
add_custom_command(
  OUTPUT ${KZ_GRAMMAR_OUT}.h ${KZ_GRAMMAR_OUT}-tables.cpp ${KZ_GRAMMAR_LABELLERS} ${KZ_GRAMMAR_OUT}-notbuilt.cpp
         ${KZ_GRAMMAR_OUT}-actions.cpp
  COMMAND mkgrammar --operators ${KZ_SRC}/translate/opcodes.def --labellers ${KZ_GRAMMAR_LABELLER_FILES}
          --data ${CMAKE_SOURCE_DIR}/tests/data/grammar/extended-rules.tsv
          --out ${KZ_GEN}/codegen/grammar --name genkz-main ${KZ_SRC}/codegen/grammar/genkz-main.grm
  DEPENDS mkgrammar ${KZ_GRAMMAR_FILES} ${KZ_SRC}/translate/opcodes.def
          ${CMAKE_SOURCE_DIR}/tests/data/grammar/extended-rules.tsv
  COMMENT "Generating the instruction selector from the grammar"
  VERBATIM)

add_library(kzmatch_extended STATIC
  ${KZ_SRC}/codegen/grammar/matcher.cpp ${KZ_SRC}/codegen/costs.cpp
  ${KZ_GRAMMAR_OUT}.h ${KZ_GRAMMAR_OUT}-tables.cpp ${KZ_GRAMMAR_LABELLERS} ${KZ_GRAMMAR_OUT}-notbuilt.cpp)
target_include_directories(kzmatch_extended PUBLIC ${KZ_SRC} ${KZ_GEN})
target_link_libraries(kzmatch_extended PUBLIC kzcommon)
# Thousands of one-call entries that only stop the compilation gain nothing
# from optimisation, which would double their compile time; the long
# straight-line labellers need no variable locations in their debug
# information, whose tracking would take half of theirs.
set_source_files_properties(${KZ_GRAMMAR_OUT}-notbuilt.cpp PROPERTIES COMPILE_OPTIONS -O0)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set_source_files_properties(${KZ_GRAMMAR_LABELLERS} PROPERTIES COMPILE_OPTIONS -fno-var-tracking)
endif()

# The engine and the action templates join the compiler library.
file(GLOB KZ_GRAMMAR_SOURCES CONFIGURE_DEPENDS ${KZ_SRC}/codegen/grammar/*.cpp)
list(REMOVE_ITEM KZ_GRAMMAR_SOURCES ${KZ_SRC}/codegen/grammar/matcher.cpp ${KZ_SRC}/codegen/grammar/sequence.cpp)
list(REMOVE_ITEM KZ_COMPILER_SOURCES ${KZ_SRC}/codegen/costs.cpp)
list(APPEND KZ_COMPILER_SOURCES ${KZ_GRAMMAR_SOURCES})
list(APPEND KZ_COMPILER_GENERATED ${KZ_GRAMMAR_OUT}.h ${KZ_GRAMMAR_OUT}-actions.cpp)
list(APPEND KZ_COMPILER_LIBRARIES kzmatch_extended kzsequence)

# The grammar as checked data (rule numbers, texts, costs, conditions and
# the nonterminal table, kept in tests/data/grammar), which the unit tests
# compare the grammar and the generated matcher with.
add_library(kz_grammar_data INTERFACE)
target_compile_definitions(kz_grammar_data INTERFACE KZ_GRAMMAR_DATA_DIR="${CMAKE_SOURCE_DIR}/tests/data/grammar")
