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
# statement's code is made, and the time is that of getting there. And
# "elseif", a chain of N arms (if, then else if ...) on an int parameter,
# each storing to a global, as dispatch code has it: every arm's branch
# goes to the chain's end. And "index", N array indexes nested in one
# another (p[p[...p[x & 15]...]]), each the offset of the next: where the
# temporaries run out it ends in 1511 too, after the whole statement was
# translated. "callindex" is that chain after a function that reads a
# member of a call's structure value (get5().c).
#
# BIN names another directory of programs to measure (an older build, say).
#
#   [RUNS=n] [CHAINS="char int elseif index callindex"] [BIN=dir] scripts/bench-chain.sh [TERMS...]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${RUNS:-3}
chains=${CHAINS:-char int elseif index callindex}
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(1000 4000 16000 30000)
. scripts/bench-lib.sh
bench_counts "[RUNS=n] [CHAINS=\"char int elseif index callindex\"] scripts/bench-chain.sh [number of terms...]" "${sizes[@]}" "$runs"
bench_choices scripts/bench-chain.sh chain "char int elseif index callindex" $chains

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. scripts/generate.sh
bench_bin tarnkz-extended tarnkz-traditional

echo "chain benchmark: median of $runs runs per size, wall time and time per term ($build)"
printf '%-9s %-12s %7s  %-12s %9s %12s\n' chain compiler terms ended "time" "per term"
for chain in $chains; do
  for size in "${sizes[@]}"; do
    generate_chain "$chain" "$size" "$work/chain.c"
    for compiler in extended traditional; do
      result=$(for ((r = 0; r < runs; r++)); do bench_run "$bin/tarnkz-$compiler" chain.c chain.o; done | bench_median)
      t=${result%% *}
      outcome=${result#* }
      printf '%-9s %-12s %7d  %-12s %7.2f s %9.1f us\n' "$chain" "$compiler" "$size" "$outcome" "$t" \
        "$(awk -v t="$t" -v n="$size" 'BEGIN { print t * 1000000 / n }')"
    done
  done
done
