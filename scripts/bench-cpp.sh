#!/usr/bin/env bash
# Benchmark of the preprocessor's macro table (not part of the tests):
# generates a source that defines N macros (default 50,000) and uses every
# one of them, runs the release build's cppkz on it once and prints the
# wall time and the peak memory.
#
#   scripts/bench-cpp.sh [N]
set -euo pipefail
cd "$(dirname "$0")/.."
count=${1:-50000}
case "$count" in
  '' | *[!0-9]*) echo "usage: scripts/bench-cpp.sh [number of macros]" >&2; exit 2 ;;
esac

cppkz=build/bin/cppkz
if [ ! -x "$cppkz" ]; then
  scripts/deps.sh
  cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build build -j 4 --target cppkz >/dev/null
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Definitions first, then one line of uses per macro, so that every lookup
# of a use sees the whole table.
awk -v n="$count" 'BEGIN {
  for (i = 0; i < n; i++) printf "#define MACRO_%d (%d + 1)\n", i, i
  for (i = 0; i < n; i++) printf "int v%d = MACRO_%d;\n", i, i
}' > "$work/bench.c"

echo "cppkz: $count macros defined and used ($(wc -c < "$work/bench.c") bytes of source)"
if [ -x /usr/bin/time ]; then
  /usr/bin/time -v "$cppkz" -e "$work/bench.err" -o "$work/bench.i" "$work/bench.c" 2> "$work/time.txt" || {
    cat "$work/time.txt" >&2
    exit 1
  }
  grep -E 'Elapsed \(wall clock\)|Maximum resident set size' "$work/time.txt" | sed 's/^[[:space:]]*//'
else
  TIMEFORMAT='wall time: %R s (peak memory not measured: /usr/bin/time is missing)'
  time "$cppkz" -e "$work/bench.err" -o "$work/bench.i" "$work/bench.c"
fi
