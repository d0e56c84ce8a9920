#!/usr/bin/env bash
# One rule of a code-generation grammar read whole: the rule's line (file and
# line number), its actions, a sequence template's steps, and every function
# each action reaches, with its file and line, down to the instruction
# constructors.
#
#   scripts/explain.sh RULE...      e.g. E2686 (extended) or T2598 (traditional)
#
# The call graph comes from a build of its own, build-explain/ (BUILD sets
# another directory), made and brought up to date on each run: the compiler
# libraries compiled at -O0 without inlining, each function and table in a
# section of its own, with GCC's call-graph files (-fcallgraph-info). Every
# relocation of a function's section is an edge (what it calls and every
# function whose address it takes, also through a table), so no function a
# call can reach, directly or through a pointer, is left out; the call-graph
# files give each function its file and line. See DEVELOPING.md.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-$root/build-explain}
[ $# -ge 1 ] || { echo "usage: scripts/explain.sh RULE..." >&2; exit 2; }

flags="-O0 -fno-inline -ffunction-sections -fdata-sections -fcallgraph-info"
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Explain "-DCMAKE_CXX_FLAGS_EXPLAIN=$flags" \
    "-DCMAKE_C_FLAGS_EXPLAIN=-O0" >/dev/null
fi
cmake --build "$build" -j "${JOBS:-6}" --target kzcc_extended kzcc_traditional mkgrammar >/dev/null

grammar=$root/src/codegen/grammar
objects=$build/src/CMakeFiles
for rule in "$@"; do
  case $rule in
    E*|e*) mode=extended main=$grammar/extended/genkz-main.grm base=() ;;
    T*|t*) mode=traditional main=$grammar/traditional/trad-main.grm base=(--base "$grammar/extended/genkz-main.grm") ;;
    *) echo "scripts/explain.sh: $rule: a rule number begins with its grammar's letter (E or T)" >&2; exit 2 ;;
  esac
  dirs=()
  for lib in kzcc_$mode kzcc_shared kzmatch_$mode kzsequence kzcosts kzdevices kzcommon; do
    dirs+=(--callgraph "$objects/$lib.dir")
  done
  "$build/tools/mkgrammar" --operators "$root/src/translate/opcodes.def" "${base[@]}" --explain "$rule" \
    "${dirs[@]}" --root "$root" "$main"
done
