#!/usr/bin/env bash
# Benchmark of long chains of macros (not part of the tests): N macros,
# each expanding to the one before it, and one use of the last, so that N
# expansions are open at once (scripts/generate.sh, generate_macro_chain),
# at 5,000, 10,000 and 20,000 macros (or the numbers given). For each
# chain and size it prints the median wall time of RUNS runs (default 3)
# of the release build's cppkz alone, of tarnkz-extended and
# tarnkz-traditional on the whole file, and, when gcc is present, of
# `gcc -c -O0` and `gcc -E` on the same C; then the whole compilation's
# time over gcc's, and, where valgrind is installed, cppkz's instructions
# per macro less those of an empty source (exact where the times are
# noisy; a figure that stays flat as N grows is a linear cost). The chains:
#
#   object    #define M_k (M_j + 1), used once
#   function  #define F_k(x) F_j(x)+1, used once
#   argument  the object chain used as a call's argument, ID(M_N)
#
# BIN names another directory of programs to measure (an older build, say).
#
#   [RUNS=n] [CHAINS="object function argument"] [BIN=dir] [INSTR=0]
#     scripts/bench-cpp-chain.sh [N...]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${RUNS:-3}
chains=${CHAINS:-object function argument}
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(5000 10000 20000)
. scripts/bench-lib.sh
bench_counts "[RUNS=n] [CHAINS=\"object function argument\"] [BIN=dir] [INSTR=0] scripts/bench-cpp-chain.sh [number of macros...]" \
  "${sizes[@]}" "$runs"
bench_choices scripts/bench-cpp-chain.sh chain "object function argument" $chains

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. scripts/generate.sh
bench_bin cppkz tarnkz-extended tarnkz-traditional
gcc=$(command -v gcc || true)
instr=${INSTR:-1}
command -v valgrind >/dev/null || instr=0

# The median time of RUNS runs of a command (with how the runs ended when
# one failed).
median() {
  local result
  result=$(for ((r = 0; r < runs; r++)); do bench_command "$@"; done | bench_median)
  printf '%.3f' "${result%% *}"
  [ "${result#* }" = compiled ] || printf ' (%s)' "${result#* }"
  echo
}

# cppkz's instructions on one file, counted by valgrind.
instructions() {
  valgrind --tool=callgrind --callgrind-out-file="$work/cg.out" \
    "$bin/cppkz" -e "$work/cg.err" -o "$work/cg.i" "$1" 2> "$work/cg.txt" || { cat "$work/cg.txt" >&2; exit 1; }
  sed -n 's/.*Collected : *\([0-9]*\).*/\1/p' "$work/cg.txt"
}

echo "macro chains: median wall time of $runs runs in seconds ($build)"
printf '%-9s %7s %8s %9s %12s' chain N cppkz extended traditional
[ -z "$gcc" ] || printf ' %12s %9s %13s' "gcc -c -O0" "gcc -E" "extended/gcc"
[ "$instr" = 0 ] || printf ' %17s' "cppkz instr/macro"
echo
if [ "$instr" != 0 ]; then
  : > "$work/empty.c"
  zero=$(instructions "$work/empty.c")
fi
for chain in $chains; do
  for n in "${sizes[@]}"; do
    generate_macro_chain "$chain" "$n" "$work/chain.c"
    tc=$(median "$bin/cppkz" -e chain.err -o chain.i chain.c)
    te=$(median "$bin/tarnkz-extended" chain.c -fo=chain.o)
    tt=$(median "$bin/tarnkz-traditional" chain.c -fo=chain.o)
    printf '%-9s %7d %8s %9s %12s' "$chain" "$n" "$tc" "$te" "$tt"
    if [ -n "$gcc" ]; then
      tg=$(median "$gcc" -c -O0 chain.c -o gcc.o)
      tp=$(median "$gcc" -E chain.c -o gcc.i)
      printf ' %12s %9s %13s' "$tg" "$tp" \
        "$(awk -v a="${te%% *}" -v b="${tg%% *}" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }')"
    fi
    if [ "$instr" != 0 ]; then
      printf ' %17s' "$(awk -v i="$(instructions "$work/chain.c")" -v z="$zero" -v n="$n" 'BEGIN { printf "%.0f", (i - z) / n }')"
    fi
    echo
  done
done
