#!/usr/bin/env bash
# Installs what is missing, builds everything optimised into build/, then
# compiles examples/blink.c for the default device.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j "$(nproc)"
mkdir -p build/example
cd build/example
rm -f blink.o
../bin/tarnkz ../../examples/blink.c
echo "compiled examples/blink.c into build/example/blink.o"
