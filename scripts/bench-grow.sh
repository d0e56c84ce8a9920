#!/usr/bin/env bash
# Benchmark of the compilers' growth with inputs that once took the square
# of their size (not part of the tests): for each shape (scripts/generate.sh,
# generate_grow) at 1,500, 3,000 and 6,000 (or the counts given), both
# compilers at the default setting and at -O-, and `gcc -c -O0` on the same
# C, each the median wall time of RUNS rounds (default 3) in which the
# commands take turns. Then, for each column, the time at the largest count
# over that at the smallest beside the ratio of the counts: a column that
# grows no faster than gcc's, and whose times stay under gcc's, is what
# this benchmark looks for.
#
#   nestedif  if statements nested in one another (the function ends in a
#             run of as many labels);
#   strings   distinct string literals of one length, each read once;
#   blocks    blocks nested in one another, each with a static local;
# and, by SHAPES alone, statements whose code is all the same, which
# procedural abstraction (on at the default setting) matches at every
# length and pair of places up to its cap of a million pairs of places of
# one key in a block (some 1,400 places of one key; r += p and a union's
# members take two instructions a statement, so some 1,000 statements),
# past which the block is left out: measure them up to there, e.g. at
# 250, 500 and 1,000 (COUNT is the number of statements):
#   repeat    r++; of a char global;
#   repeat2   the same, half of them in each of two functions;
#   addto     r += p; of a char parameter;
#   members   r += v.mK, each member of a union once;
#   charsum   return c + c + ... of a char variable, COUNT terms.
#
# BIN names another directory of programs to measure (an older build, say).
#
#   [RUNS=n] [SHAPES="nestedif strings blocks"] [BIN=dir] scripts/bench-grow.sh [COUNT...]
#   e.g. SHAPES="repeat repeat2 addto members charsum" scripts/bench-grow.sh 250 500 1000
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${RUNS:-3}
shapes=${SHAPES:-nestedif strings blocks}
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(1500 3000 6000)
. scripts/bench-lib.sh
bench_counts "[RUNS=n] [SHAPES=\"nestedif strings blocks\"] [BIN=dir] scripts/bench-grow.sh [COUNT...]" \
  "${sizes[@]}" "$runs"
bench_choices scripts/bench-grow.sh shape "nestedif strings blocks repeat repeat2 addto members charsum" $shapes
gcc=$(command -v gcc || true)
if [ -z "$gcc" ]; then
  echo "scripts/bench-grow.sh measures against gcc -c -O0: gcc is missing" >&2
  exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. scripts/generate.sh
bench_bin tarnkz-extended tarnkz-traditional cppkz

columns=(extended "extended -O-" traditional "traditional -O-" "gcc -c -O0")
# run COLUMN: one compilation of grow.c as that column has it.
run() {
  case "$1" in
    extended) bench_command "$bin/tarnkz-extended" grow.c -fo=grow.o ;;
    "extended -O-") bench_command "$bin/tarnkz-extended" -O- grow.c -fo=grow.o ;;
    traditional) bench_command "$bin/tarnkz-traditional" grow.c -fo=grow.o ;;
    "traditional -O-") bench_command "$bin/tarnkz-traditional" -O- grow.c -fo=grow.o ;;
    *) bench_command "$gcc" -c -O0 grow.c -o gcc.o ;;
  esac
}

echo "growth benchmark: median of $runs alternated rounds, wall time ($build)"
printf '%-9s %6s' shape count
for column in "${columns[@]}"; do printf ' %16s' "$column"; done
echo
for shape in $shapes; do
  declare -A first=() last=()
  for size in "${sizes[@]}"; do
    generate_grow "$shape" "$size" "$work/grow.c"
    rm -f "$work"/*.runs
    for ((r = 0; r < runs; r++)); do
      for ((c = 0; c < ${#columns[@]}; c++)); do run "${columns[$c]}" >> "$work/$c.runs"; done
    done
    printf '%-9s %6d' "$shape" "$size"
    for ((c = 0; c < ${#columns[@]}; c++)); do
      result=$(bench_median < "$work/$c.runs")
      t=${result%% *}
      outcome=${result#* }
      [ "$size" != "${sizes[0]}" ] || first[$c]=$t
      last[$c]=$t
      if [ "$outcome" = compiled ]; then printf ' %14.2f s' "$t"; else printf ' %16s' "$outcome"; fi
    done
    echo
  done
  if [ ${#sizes[@]} -gt 1 ]; then
    printf '%-9s %6s' "$shape" growth
    for ((c = 0; c < ${#columns[@]}; c++)); do
      printf ' %16s' "$(awk -v a="${first[$c]}" -v b="${last[$c]}" 'BEGIN { printf (a > 0 ? "%.1f" : "-"), b / a }')"
    done
    awk -v a="${sizes[0]}" -v b="${sizes[${#sizes[@]} - 1]}" 'BEGIN { printf "   (counts %.1f)\n", b / a }'
  fi
done
