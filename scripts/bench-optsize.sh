#!/usr/bin/env bash
# Benchmark of the assembly optimizer (not part of the tests): compiles each
# program of tests/bench/programs and examples/blink.c with the release
# build's tarnkz-extended, unoptimized (-O-), with the default optimization
# (procedural abstraction on, with the default repeat count), with each
# optimization pass switched off on its own (abstraction among them, -Opa-)
# and with one repetition of abstraction (-pa1), and prints the bytes of
# code each setting gives.
#
#   scripts/bench-optsize.sh
#
# Builds the compiler and its reader of objects (build/tests/bench_optsize)
# into build/ when either is missing.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ ! -x build/bin/tarnkz-extended ] || [ ! -x build/tests/bench_optsize ]; then
  scripts/deps.sh
  cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build build -j 3 --target tarnkz-extended cppkz bench_optsize >/dev/null
fi
compiler=$PWD/build/bin/tarnkz-extended
measure=$PWD/build/tests/bench_optsize

settings=("-O-" "" "-Ob-" "-On-" "-Ow-" "-Os-" "-Ot-" "-Ou-" "-Op-" "-Or-" "-Od-" "-Opa-" "-pa 1")
names=("-O-" "default" "-Ob-" "-On-" "-Ow-" "-Os-" "-Ot-" "-Ou-" "-Op-" "-Or-" "-Od-" "-Opa-" "-pa1")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

printf '%-14s' "program"
for name in "${names[@]}"; do printf '%9s' "$name"; done
printf '\n'
for source in tests/bench/programs/*.c examples/blink.c; do
  base=$(basename "$source" .c)
  printf '%-14s' "$base"
  for i in "${!settings[@]}"; do
    object="$work/$base-$i.o"
    # The compiler writes its preprocessed and error files beside the source.
    cp "$source" "$work/$base.c"
    # A compiler that aborts is reported by this shell: that goes too.
    { (cd "$work" && "$compiler" ${settings[$i]} -fo "$object" "$base.c" >/dev/null 2>&1); } 2>/dev/null || true
    if [ -f "$object" ]; then
      printf '%9s' "$("$measure" "$object" | cut -d' ' -f1)"
    else
      printf '%9s' "fails"
    fi
  done
  printf '\n'
done
echo "(bytes of code; \"fails\": the program does not compile yet)"
