#!/usr/bin/env bash
# Benchmark of long tokens and lines through the preprocessor (not part of
# the tests): for each length N (default 1,000, 10,000, 100,000 and
# 1,000,000) and each shape it generates a source of ceil(TOTAL / N) lines
# (TOTAL defaults to the largest N), each holding one instance of N units,
# so that every source has about the same size and its time is well above
# the start of the program; it runs the release build's cppkz on it and
# prints the time per unit and, where valgrind is installed, the
# instructions per unit (exact where the time is noisy). Both are those of
# the run less those of an empty source. Linear work shows the same
# figure for every N. The shapes:
#
#   escapes    a string literal of N escapes \x41
#   questions  a string literal of N pairs "a?" (a question mark that
#              begins no trigraph)
#   trigraphs  a string literal of N trigraphs ??=
#   argblanks  a macro argument holding a run of N blanks
#
#   scripts/bench-cpp-long.sh [N...]
#   RUNS=5 (runs per figure, the median is shown), TOTAL=units per source,
#   SHAPES="escapes questions", INSTR=0 (no valgrind counts),
#   CPPKZ=path (another build's cppkz)
set -euo pipefail
cd "$(dirname "$0")/.."
counts=("$@")
[ ${#counts[@]} -gt 0 ] || counts=(1000 10000 100000 1000000)
for n in "${counts[@]}"; do
  case "$n" in
    '' | 0 | *[!0-9]*) echo "usage: scripts/bench-cpp-long.sh [N...]" >&2; exit 2 ;;
  esac
done
runs=${RUNS:-5}
shapes=${SHAPES:-escapes questions trigraphs argblanks}
total=${TOTAL:-$(printf '%s\n' "${counts[@]}" | sort -n | tail -1)}

cppkz=${CPPKZ:-build/bin/cppkz}
if [ -z "${CPPKZ:-}" ] && [ ! -x "$cppkz" ]; then
  scripts/deps.sh
  cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build build -j 4 --target cppkz >/dev/null
fi
instr=${INSTR:-1}
command -v valgrind >/dev/null || instr=0

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# generate SHAPE N LINES FILE
generate() {
  awk -v shape="$1" -v n="$2" -v k="$3" 'BEGIN {
    for (j = 0; j < k; j++) {
      if (shape == "escapes") {
        printf "const rom char s%d[] = \"", j; for (i = 0; i < n; i++) printf "\\x41"; print "\";"
      } else if (shape == "questions") {
        printf "const rom char s%d[] = \"", j; for (i = 0; i < n; i++) printf "a?"; print "\";"
      } else if (shape == "trigraphs") {
        printf "const rom char s%d[] = \"", j; for (i = 0; i < n; i++) printf "??="; print "\";"
      } else if (shape == "argblanks") {
        if (j == 0) print "#define F(x) x"
        printf "int v%d = F(1", j; for (i = 0; i < n; i++) printf " "; print ");"
      }
    }
  }' > "$4"
}

# The median wall time of RUNS runs, in nanoseconds.
wall_ns() {
  local times=() i start end
  for ((i = 0; i < runs; i++)); do
    start=$(date +%s%N)
    "$cppkz" -e "$work/b.err" -o "$work/b.i" "$1"
    end=$(date +%s%N)
    times+=($((end - start)))
  done
  printf '%s\n' "${times[@]}" | sort -n | awk '{ t[NR] = $1 } END { print t[int((NR + 1) / 2)] }'
}

# Instructions of one run, counted by valgrind.
instructions() {
  valgrind --tool=callgrind --callgrind-out-file="$work/cg.out" \
    "$cppkz" -e "$work/b.err" -o "$work/b.i" "$1" 2> "$work/cg.txt" || { cat "$work/cg.txt" >&2; exit 1; }
  sed -n 's/.*Collected : *\([0-9]*\).*/\1/p' "$work/cg.txt"
}

echo "cppkz: $cppkz; about $total units a source, median of $runs runs; per unit, less an empty source"
if [ "$instr" = 1 ]; then
  printf '%-10s %10s %8s %10s %10s %12s\n' shape N lines "wall ms" "ns/unit" "instr/unit"
else
  printf '%-10s %10s %8s %10s %10s\n' shape N lines "wall ms" "ns/unit"
fi
: > "$work/empty.c"
zero_ns=$(wall_ns "$work/empty.c")
[ "$instr" = 1 ] && zero_ir=$(instructions "$work/empty.c")
for shape in $shapes; do
  for n in "${counts[@]}"; do
    k=$(((total + n - 1) / n))
    generate "$shape" "$n" "$k" "$work/b.c"
    ns=$(wall_ns "$work/b.c")
    per=$(awk -v t="$ns" -v z="$zero_ns" -v u=$((n * k)) 'BEGIN { printf "%.1f", (t - z) / u }')
    ms=$(awk -v t="$ns" 'BEGIN { printf "%.1f", t / 1e6 }')
    if [ "$instr" = 1 ]; then
      ir=$(instructions "$work/b.c")
      per_ir=$(awk -v i="$ir" -v z="$zero_ir" -v u=$((n * k)) 'BEGIN { printf "%.1f", (i - z) / u }')
      printf '%-10s %10s %8s %10s %10s %12s\n' "$shape" "$n" "$k" "$ms" "$per" "$per_ir"
    else
      printf '%-10s %10s %8s %10s %10s\n' "$shape" "$n" "$k" "$ms" "$per"
    fi
  done
done
