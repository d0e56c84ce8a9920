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
add_library(kzgrammargen STATIC ${CMAKE_SOURCE_DIR}/tools/grammar_source.cpp ${CMAKE_SOURCE_DIR}/tools/grammar_emit.cpp)
target_include_directories(kzgrammargen PUBLIC ${CMAKE_SOURCE_DIR}/tools)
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
          --out ${KZ_GEN}/codegen/grammar --name genkz-main ${KZ_SRC}/codegen/grammar/genkz-main.grm
  DEPENDS mkgrammar ${KZ_GRAMMAR_FILES} ${KZ_SRC}/translate/opcodes.def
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
list(REMOVE_ITEM KZ_GRAMMAR_SOURCES ${KZ_SRC}/codegen/grammar/matcher.cpp)
list(REMOVE_ITEM KZ_COMPILER_SOURCES ${KZ_SRC}/codegen/costs.cpp)
list(APPEND KZ_COMPILER_SOURCES ${KZ_GRAMMAR_SOURCES})
list(APPEND KZ_COMPILER_GENERATED ${KZ_GRAMMAR_OUT}.h ${KZ_GRAMMAR_OUT}-actions.cpp)
list(APPEND KZ_COMPILER_LIBRARIES kzmatch_extended)

# The grammar as checked data in shared/ beside the repository, which the
# unit tests compare the grammar with. A git worktree finds it beside its
# main checkout. The tests fail when it is missing.
set(KZ_SHARED_GRAMMAR_DIR ${CMAKE_SOURCE_DIR}/../shared/grammar)
if(NOT EXISTS ${KZ_SHARED_GRAMMAR_DIR})
  execute_process(COMMAND git rev-parse --path-format=absolute --git-common-dir
                  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
                  OUTPUT_VARIABLE kz_git_common OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(kz_git_common)
    get_filename_component(kz_main_checkout ${kz_git_common} DIRECTORY)
    if(EXISTS ${kz_main_checkout}/../shared/grammar)
      set(KZ_SHARED_GRAMMAR_DIR ${kz_main_checkout}/../shared/grammar)
    endif()
  endif()
endif()
add_library(kz_shared_grammar_data INTERFACE)
target_compile_definitions(kz_shared_grammar_data INTERFACE KZ_SHARED_GRAMMAR_DIR="${KZ_SHARED_GRAMMAR_DIR}")
