#!/usr/bin/env bash
# Benchmark of one long chain of operators (not part of the tests): a
# function whose return statement is a left-deep sum of N terms
# (scripts/generate.sh, generate_chain), compiled by the release build's
# tarnkz-extended and tarnkz-traditional at 1,000, 4,000, 16,000 and 30,000
# terms (or the numbers given). For each chain, compiler and size it prints
# how the compilation ended, the median wall time of RUNS runs (default 3)
# and the time per term; a time per term that stays flat as the chain grows
# is a linear cost.
#
# Two chains: "char" adds a char variable in W (in tarnkz-traditional the
# costs of the deepest derivations reach the matcher's cap beyond some
# 20,500 terms, and from there the partial sums go to temporaries); "int"
# adds int parameters, each partial sum in a compiler temporary of its
# own, which the temporary area holds up to about 1,100 terms. Where the
# temporaries run out the compilation ends in message 1511 once the
# statement's code is made, and the time is that of getting there.
#
#   [RUNS=n] [CHAINS="char int"] scripts/bench-chain.sh [TERMS...]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${RUNS:-3}
chains=${CHAINS:-char int}
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(1000 4000 16000 30000)
. scripts/bench-common.sh
bench_counts "[RUNS=n] [CHAINS=\"char int\"] scripts/bench-chain.sh [number of terms...]" "${sizes[@]}" "$runs"
for chain in $chains; do
  case "$chain" in
    char | int) ;;
    *) echo "scripts/bench-chain.sh: unknown chain '$chain' (char, int)" >&2; exit 2 ;;
  esac
done

bench_release tarnkz-extended tarnkz-traditional
build=$bench_build
bin=$bench_bin

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. scripts/generate.sh

# run COMPILER FILE: compiles once in the work directory; prints the wall
# time in seconds and how the compilation ended: "compiled", "message N"
# (the first numbered message of a failed run), "signal N" or "status N".
run() {
  local status=0 start end outcome
  start=$(date +%s.%N)
  # (The group's redirection silences the shell's report of a signal.)
  { (cd "$work" && "$1" "$2" -fo=chain.o >"$work/out.txt" 2>&1); } 2>/dev/null || status=$?
  end=$(date +%s.%N)
  if [ "$status" -eq 0 ]; then
    outcome=compiled
  elif [ "$status" -gt 128 ]; then
    outcome="signal $((status - 128))"
  elif grep -q 'Error \[[0-9]*\]' "$work/out.txt"; then
    outcome="message $(sed -n 's/.*Error \[\([0-9]*\)\].*/\1/p' "$work/out.txt" | head -n 1)"
  else
    outcome="status $status"
  fi
  echo "$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.4f", b - a }') $outcome"
}

echo "chain benchmark: median of $runs runs per size, wall time and time per term ($build)"
printf '%-5s %-12s %7s  %-12s %9s %12s\n' chain compiler terms ended "time" "per term"
for chain in $chains; do
  for size in "${sizes[@]}"; do
    generate_chain "$chain" "$size" "$work/chain.c"
    for compiler in extended traditional; do
      rm -f "$work/runs.txt"
      for ((r = 0; r < runs; r++)); do run "$bin/tarnkz-$compiler" chain.c >> "$work/runs.txt"; done
      t=$(cut -d' ' -f1 "$work/runs.txt" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')
      outcome=$(cut -d' ' -f2- "$work/runs.txt" | sort -u | paste -sd/ -)
      printf '%-5s %-12s %7d  %-12s %7.2f s %9.1f us\n' "$chain" "$compiler" "$size" "$outcome" "$t" \
        "$(awk -v t="$t" -v n="$size" 'BEGIN { print t * 1000000 / n }')"
    done
  done
done
