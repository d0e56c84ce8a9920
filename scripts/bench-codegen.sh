#!/usr/bin/env bash
# Benchmark (not a test): builds the optimised compiler library and reports
# the time code generation alone takes on a generated module of 10,000
# lines (or of the sizes given as arguments).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j "$(nproc)" --target bench_codegen >/dev/null
for lines in "${@:-10000}"; do
  build/tests/bench_codegen "$lines"
done
