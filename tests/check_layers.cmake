# Fails when a source file includes a header of a layer above its own, or
# one of the other grammar.
#
# Each folder below src/ is a layer (codegen/grammar belongs to codegen). The
# compiler's layers, lowest first; a file may include headers of its own
# layer and of the layers below it:
#   common         diagnostics, containers, string and host helpers
#   devices        the device and instruction-set tables
#   options        the state every pass reads (options, device choice, file
#                  names, the passes' flags), filled by the driver
#   frontend       scanner, C grammar, syntax tree, pragmas, symbol table
#   translate      intermediate trees and the C semantics
#   codegen        the target code model, emission and instruction selection
#   optimizer      the assembly optimizer
#   object         the object writer
#   compiler       the driver, which runs the passes in order
# The preprocessor (cpp) and the shell (shell) are programs of their own
# that stand on common (and the shell on devices).
#
# Inside codegen the instruction selector's folders below codegen/grammar
# are layered too:
#   engine         the matcher, the labeller driver, the reducer and the
#                  per-function driver
#   shared         the action templates both grammars' rules name
#   extended       the extended grammar and its own templates
#   traditional    the traditional grammar and its own templates
# A grammar folder may include the engine and the shared templates, never
# the other grammar; the shared templates include the engine, never a
# grammar; the engine includes neither. A file outside codegen/grammar may
# include the engine (its entry points) alone of these folders.
#
# Run as: cmake -DSRC=<src folder> -P check_layers.cmake (ctest runs it as the
# test "layers").
if(NOT SRC)
  message(FATAL_ERROR "usage: cmake -DSRC=<src folder> -P check_layers.cmake")
endif()

set(layers common devices options frontend translate codegen optimizer object compiler)
set(allowed_cpp common)
set(allowed_shell common devices)
set(grammar_folders engine shared extended traditional)
set(grammar_uses_engine engine)
set(grammar_uses_shared engine shared)
set(grammar_uses_extended engine shared extended)
set(grammar_uses_traditional engine shared traditional)
set(grammar_uses_outside engine)

# The layer of a file or an included header: its folder below src/.
function(layer_of path out)
  if(path MATCHES "^([a-z]+)/")
    set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
  else()
    set(${out} "" PARENT_SCOPE)
  endif()
endfunction()

# The grammar folder of a file or an included header: "outside" for a path
# not below codegen/grammar, "" for one directly in it (no folder).
function(grammar_folder_of path out)
  if(path MATCHES "^codegen/grammar/([^/]+)/")
    set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
  elseif(path MATCHES "^codegen/grammar/")
    set(${out} "" PARENT_SCOPE)
  else()
    set(${out} outside PARENT_SCOPE)
  endif()
endfunction()

file(GLOB_RECURSE files RELATIVE ${SRC} ${SRC}/*.h ${SRC}/*.cpp ${SRC}/*.y ${SRC}/*.l ${SRC}/*.def)
set(violations "")
foreach(file ${files})
  layer_of(${file} own)
  if(own STREQUAL "cpp" OR own STREQUAL "shell")
    set(below ${allowed_${own}} ${own})
  else()
    list(FIND layers ${own} rank)
    if(rank LESS 0)
      list(APPEND violations "${file}: folder '${own}' has no place among the layers")
      continue()
    endif()
    math(EXPR last "${rank}")
    set(below "")
    foreach(i RANGE 0 ${last})
      list(GET layers ${i} layer)
      list(APPEND below ${layer})
    endforeach()
  endif()
  grammar_folder_of(${file} own_part)
  if(NOT own_part STREQUAL "outside")
    list(FIND grammar_folders "${own_part}" known)
    if(own_part STREQUAL "")
      list(APPEND violations "${file}: lies in codegen/grammar outside its folders")
      continue()
    elseif(known LESS 0)
      list(APPEND violations "${file}: folder 'codegen/grammar/${own_part}' has no place among the grammar folders")
      continue()
    endif()
  endif()
  file(STRINGS ${SRC}/${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line ${lines})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" header "${line}")
    layer_of(${header} theirs)
    if(theirs STREQUAL "")
      continue()
    endif()
    list(FIND below ${theirs} ok)
    if(ok LESS 0)
      list(APPEND violations "${file} (${own}) includes ${header} (${theirs})")
      continue()
    endif()
    grammar_folder_of(${header} their_part)
    if(their_part STREQUAL "outside")
      continue()
    endif()
    list(FIND grammar_uses_${own_part} "${their_part}" ok)
    if(ok LESS 0)
      if(own_part STREQUAL "outside")
        set(own_text ${own})
      else()
        set(own_text codegen/grammar/${own_part})
      endif()
      list(APPEND violations "${file} (${own_text}) includes ${header} (codegen/grammar/${their_part})")
    endif()
  endforeach()
endforeach()

if(violations)
  list(JOIN violations "\n  " text)
  message(FATAL_ERROR "headers included from a layer above or from the other grammar:\n  ${text}")
endif()
