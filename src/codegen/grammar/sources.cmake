# The instruction selectors, generated from the code-generation grammars.
#
# mkgrammar (tools/) reads a grammar's main file and the files it includes
# and writes the matcher (labellers, closures, rule tables) and the action
# tables. There are two grammars,
# one per compiler, each in the folder of its build: extended/genkz-main.grm
# and traditional/trad-main.grm (built on the extended one). engine/ and
# shared/ are compiled into both compilers, a grammar's folder into its own. Each grammar's output lands in a
# folder of its own, ${KZ_GEN}/<build>/codegen/grammar, which only that
# build's targets have on their include path, so a source of one build that
# includes the other grammar's header does not compile. The matcher is
# compiled into kzmatch_<build>; the engine, the reducer, the code-generation
# entry and the action templates (KZ_GRAMMAR_BUILD_SOURCES) and the action
# tables are compiled into the compiler library of the same build. The
# labellers are spread over several files so that they compile in parallel.
#
# The reader of the 16-bit templates' instruction sequences depends on no
# code-generation state: the generator links it to refuse a malformed
# sequence, and both compiler libraries link it to read the sequences.
add_library(kzsequence STATIC ${KZ_SRC}/codegen/grammar/shared/sequence.cpp)
target_include_directories(kzsequence PUBLIC ${KZ_SRC})
add_library(kzgrammargen STATIC ${CMAKE_SOURCE_DIR}/tools/grammar_source.cpp ${CMAKE_SOURCE_DIR}/tools/grammar_emit.cpp
            ${CMAKE_SOURCE_DIR}/tools/grammar_explain.cpp ${CMAKE_SOURCE_DIR}/tools/callgraph.cpp)
target_include_directories(kzgrammargen PUBLIC ${CMAKE_SOURCE_DIR}/tools)
target_link_libraries(kzgrammargen PUBLIC kzsequence)
add_executable(mkgrammar ${CMAKE_SOURCE_DIR}/tools/mkgrammar.cpp)
target_link_libraries(mkgrammar PRIVATE kzgrammargen)
set_target_properties(mkgrammar PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)

# The cost functions the labellers price rules with.
add_library(kzcosts STATIC ${KZ_SRC}/codegen/costs.cpp)
target_include_directories(kzcosts PUBLIC ${KZ_SRC})
list(REMOVE_ITEM KZ_COMPILER_SOURCES ${KZ_SRC}/codegen/costs.cpp)

set(KZ_GRAMMAR_LABELLER_FILES 4)
set(KZ_GRAMMAR_DATA ${CMAKE_SOURCE_DIR}/tests/data/grammar)
file(GLOB KZ_GRAMMAR_FILES CONFIGURE_DEPENDS ${KZ_SRC}/codegen/grammar/*/*.grm)
# The grammar's output once lay where every target could include it.
file(REMOVE ${KZ_GEN}/codegen/grammar/genkz-main.h)

# kz_grammar(<build> <name> <data> [<base build> <base build's name> <base data>]):
# generates the grammar ${KZ_SRC}/codegen/grammar/<build>/<name>.grm, held to the
# checked table <data> (and its sharing lines to <base data>), and builds
# kzmatch_<build>; KZ_GRAMMAR_ACTIONS_<build> names its action tables.
function(kz_grammar build name data)
  set(dir ${KZ_GEN}/${build}/codegen/grammar)
  set(out ${dir}/${name})
  file(MAKE_DIRECTORY ${dir})
  set(base_args "")
  set(base_deps "")
  if(ARGC GREATER 3)
    set(base_args --base ${KZ_SRC}/codegen/grammar/${ARGV3}/${ARGV4}.grm --base-data ${KZ_GRAMMAR_DATA}/${ARGV5})
    set(base_deps ${KZ_GRAMMAR_DATA}/${ARGV5})
  endif()
  set(labellers "")
  foreach(i RANGE 1 ${KZ_GRAMMAR_LABELLER_FILES})
    list(APPEND labellers ${out}-label${i}.cpp)
  endforeach()
  add_custom_command(
    OUTPUT ${out}.h ${out}-tables.cpp ${labellers} ${out}-actions.cpp
    COMMAND mkgrammar --operators ${KZ_SRC}/translate/opcodes.def --labellers ${KZ_GRAMMAR_LABELLER_FILES}
            --data ${KZ_GRAMMAR_DATA}/${data} ${base_args}
            --out ${dir} --name ${name} ${KZ_SRC}/codegen/grammar/${build}/${name}.grm
    DEPENDS mkgrammar ${KZ_GRAMMAR_FILES} ${KZ_SRC}/translate/opcodes.def ${KZ_GRAMMAR_DATA}/${data} ${base_deps}
    COMMENT "Generating the ${build} instruction selector from its grammar"
    VERBATIM)
  add_library(kzmatch_${build} STATIC
    ${KZ_SRC}/codegen/grammar/engine/matcher.cpp ${out}.h ${out}-tables.cpp ${labellers})
  target_include_directories(kzmatch_${build} PUBLIC ${KZ_SRC} ${KZ_GEN} ${KZ_GEN}/${build})
  target_compile_definitions(kzmatch_${build} PUBLIC KZ_GRAMMAR_HEADER="codegen/grammar/${name}.h")
  target_link_libraries(kzmatch_${build} PUBLIC kzcosts kzcommon)
  # The long straight-line labellers need no variable locations in their
  # debug information, whose tracking would take half of their compile time.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    set_source_files_properties(${labellers} PROPERTIES COMPILE_OPTIONS -fno-var-tracking)
  endif()
  set(KZ_GRAMMAR_ACTIONS_${build} ${out}.h ${out}-actions.cpp PARENT_SCOPE)
endfunction()

kz_grammar(extended genkz-main extended-rules.tsv)
kz_grammar(traditional trad-main traditional-rules.tsv extended genkz-main extended-rules.tsv)

# The engine and the action templates join each compiler library.
file(GLOB KZ_GRAMMAR_BUILD_SOURCES CONFIGURE_DEPENDS ${KZ_SRC}/codegen/grammar/engine/*.cpp ${KZ_SRC}/codegen/grammar/shared/*.cpp)
list(REMOVE_ITEM KZ_GRAMMAR_BUILD_SOURCES ${KZ_SRC}/codegen/grammar/engine/matcher.cpp ${KZ_SRC}/codegen/grammar/shared/sequence.cpp)
# The templates that only one grammar's rules name, in that grammar's folder,
# join its library alone: the extended build has no frame reached through
# PLUSW2 and no math-library operand bytes (the extended grammar has no
# templates of its own).
foreach(build extended traditional)
  file(GLOB KZ_GRAMMAR_SOURCES_${build} CONFIGURE_DEPENDS ${KZ_SRC}/codegen/grammar/${build}/*.cpp)
endforeach()
list(APPEND KZ_COMPILER_LIBRARIES kzsequence)

# The grammars as checked data (rule numbers, texts, costs, conditions and
# the nonterminal tables, kept in tests/data/grammar), which the unit tests
# compare the grammars and the generated matchers with.
add_library(kz_grammar_data INTERFACE)
target_compile_definitions(kz_grammar_data INTERFACE KZ_GRAMMAR_DATA_DIR="${KZ_GRAMMAR_DATA}")
