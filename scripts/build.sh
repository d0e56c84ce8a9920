#!/usr/bin/env bash
# Installs what is missing, builds the four programs optimised into
# build/bin (tarnkz, tarnkz-extended, tarnkz-traditional, cppkz), then
# compiles examples/blink.c for the default device. The test programs are
# not built here: scripts/test.sh builds and runs them, and each script
# that needs one of them builds it (see DEVELOPING.md, "Scripts").
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j "$(nproc)" --target tarnkz tarnkz-extended tarnkz-traditional cppkz
mkdir -p build/example
cd build/example
rm -f blink.o
../bin/tarnkz ../../examples/blink.c
echo "compiled examples/blink.c into build/example/blink.o"
