#!/usr/bin/env bash
# Installs what is missing, builds everything optimised into build/, then
# compiles examples/blink.c for the default device.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j "$(nproc)"
for program in tarnkz tarnkz-extended tarnkz-traditional cppkz; do
  if [ ! -x "build/bin/$program" ]; then
    echo "build done; $program is not built yet, so examples/blink.c was not compiled"
    exit 0
  fi
done
mkdir -p build/example
cd build/example
rm -f blink.o
# The default (traditional) compiler stops at the first rule whose code
# generator is not built yet; the extended compiler builds every rule.
if ../bin/tarnkz ../../examples/blink.c; then
  echo "compiled examples/blink.c into build/example/blink.o"
else
  echo "the traditional compiler stopped at a rule it does not build yet; compiling with --extended"
  ../bin/tarnkz --extended ../../examples/blink.c
  echo "compiled examples/blink.c with --extended into build/example/blink.o"
fi
