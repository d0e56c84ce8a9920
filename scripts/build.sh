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
../bin/tarnkz ../../examples/blink.c
if [ -f blink.o ]; then
  echo "compiled examples/blink.c into build/example/blink.o"
else
  echo "examples/blink.c went through the compiler; no object file is written yet"
fi
