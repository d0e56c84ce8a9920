# Fails when a source file includes a header of a layer above its own.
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
# Run as: cmake -DSRC=<src folder> -P check_layers.cmake (ctest runs it as the
# test "layers").
if(NOT SRC)
  message(FATAL_ERROR "usage: cmake -DSRC=<src folder> -P check_layers.cmake")
endif()

set(layers common devices options frontend translate codegen optimizer object compiler)
set(allowed_cpp common)
set(allowed_shell common devices)

# The layer of a file or an included header: its folder below src/.
function(layer_of path out)
  if(path MATCHES "^([a-z]+)/")
    set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
  else()
    set(${out} "" PARENT_SCOPE)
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
    endif()
  endforeach()
endforeach()

if(violations)
  list(JOIN violations "\n  " text)
  message(FATAL_ERROR "headers included from a layer above:\n  ${text}")
endif()
