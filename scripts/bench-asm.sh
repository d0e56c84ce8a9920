#!/usr/bin/env bash
# Benchmark of in-line assembly (not part of the tests): one function whose
# body is one _asm block of N lines, compiled by tarnkz-extended and
# tarnkz-traditional at 1,000, 4,000, 16,000 and 50,000 lines (or the
# numbers given), then a module of 1,000,000 lines: 20 such functions of
# 50,000 lines, each in a code section of its own. One block cannot grow
# much beyond 50,000 lines: a code section holds at most 65,535 line-number
# entries, one per program word (message 1070).
#
# Two shapes of block: "mix" repeats a group of eight lines, a label,
# movlw, movwf, addwf, bcf, a conditional branch back to the label, movff
# and lfsr (the last two of two words each); "ahead" is a table of GOTOs to
# the labels after it, each label used before its definition. The module
# is of the first shape. For each shape, size and compiler it prints how
# the compilation ended, the median wall time of RUNS runs (default 3), the
# time per line and the time per line without the start of the program
# (the median time of compiling an empty function, taken off first); a
# time per line that stays flat as the block grows is a linear cost. With
# COUNT=1 it counts the compiler's instructions instead (valgrind
# --tool=callgrind, one run, cppkz not counted), which the machine's load
# does not move.
#
#   [RUNS=n] [COUNT=1] [SHAPES="mix ahead"] [MODULE=0] [BIN=dir] scripts/bench-asm.sh [LINES...]
#
# SHAPES chooses the shapes of the single blocks; MODULE=0 leaves the module
# of 1,000,000 lines out.
# BIN names another build's bin directory to measure (the starting point's,
# say); by default the release build's.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
runs=${RUNS:-3}
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(1000 4000 16000 50000)
for size in "${sizes[@]}" "$runs"; do
  case "$size" in
    '' | *[!0-9]*) echo "usage: [RUNS=n] [COUNT=1] [SHAPES=\"mix ahead\"] [MODULE=0] [BIN=dir] scripts/bench-asm.sh [number of lines...]" >&2; exit 2 ;;
  esac
done
shapes=${SHAPES:-mix ahead}
. scripts/bench-lib.sh
bench_choices scripts/bench-asm.sh shape "mix ahead" $shapes

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bench_bin tarnkz-extended tarnkz-traditional cppkz

# generate_asm SHAPE LINES FUNCTIONS FILE: FUNCTIONS functions, each one
# block of LINES lines in a code section of its own (one function: no
# pragma). Shapes: "mix", the group of eight; "ahead", a table of GOTOs to
# labels that follow it, each label before a NOP (a third of the lines
# each), so that every label is used before it is defined.
generate_asm() {
  awk -v shape="$1" -v n="$2" -v functions="$3" 'BEGIN {
    print "unsigned char g, h;"
    for (f = 0; f < functions; f++) {
      if (functions > 1) printf "#pragma code block%d\n", f
      printf "void f%d(void)\n{\n_asm\n", f
      if (shape == "ahead") {
        for (i = 0; i < int(n / 3); i++) printf "    goto t%d\n", i
        for (i = 0; i < n - 2 * int(n / 3); i++) printf "t%d:\n    nop\n", i
      } else {
        for (i = 0; i < n; i++) {
          k = i % 8
          if (k == 0) printf "l%d:\n", i
          else if (k == 1) printf "    movlw %d\n", i % 256
          else if (k == 2) printf "    movwf g, 0\n"
          else if (k == 3) printf "    addwf h, 1, 0\n"
          else if (k == 4) printf "    bcf g, %d, 0\n", i % 8
          else if (k == 5) printf "    bnz l%d\n", i - 5
          else if (k == 6) printf "    movff g, h\n"
          else printf "    lfsr 0, %d\n", i % 4096
        }
      }
      print "_endasm\n}"
    }
  }' > "$4"
}

# count COMPILER FILE: one run under callgrind; prints the instructions the
# compiler executed and how the compilation ended.
count() {
  local status=0
  (cd "$work" && valgrind -q --tool=callgrind --callgrind-out-file="$work/cg.out" "$1" "$2" -fo=asm.o \
    >"$work/out.txt" 2>&1) || status=$?
  echo "$(sed -n 's/^summary: //p' "$work/cg.out") $(bench_outcome "$status")"
}

# measure COMPILER FILE: RUNS runs (COUNT=1: the count); prints the median
# time (or the count) and the outcomes.
measure() {
  if [ "${COUNT:-0}" = 1 ]; then
    count "$1" "$2"
  else
    for ((r = 0; r < runs; r++)); do bench_run "$1" "$2" asm.o; done | bench_median
  fi
}

printf 'unsigned char g;\nvoid f0(void)\n{\n}\n' > "$work/empty.c"
declare -A start_time
for compiler in extended traditional; do
  start_time[$compiler]=$(measure "$bin/tarnkz-$compiler" empty.c | cut -d' ' -f1)
done

if [ "${COUNT:-0}" = 1 ]; then
  unit=instructions
  echo "in-line assembly benchmark: instructions of one run per size ($build)"
else
  unit=s
  echo "in-line assembly benchmark: median of $runs runs per size ($build)"
fi
echo "start of the program (an empty function): extended ${start_time[extended]}," \
  "traditional ${start_time[traditional]} ($unit)"
printf '%-9s %-12s %9s  %-12s %14s %12s %14s\n' block compiler lines ended "$unit" "per line" "without start"
report() {  # report SHAPE COMPILER LINES RESULT
  local t outcome scale=1000000 per=us
  t=${4%% *}
  outcome=${4#* }
  [ "$unit" = s ] || { scale=1; per=''; }
  printf '%-9s %-12s %9d  %-12s %14s %9.2f %-2s %11.2f %-2s\n' "$1" "$2" "$3" "$outcome" "$t" \
    "$(awk -v t="$t" -v n="$3" -v k="$scale" 'BEGIN { print t * k / n }')" "$per" \
    "$(awk -v t="$t" -v s="${start_time[$2]}" -v n="$3" -v k="$scale" 'BEGIN { print (t - s) * k / n }')" "$per"
}
for shape in $shapes; do
  for size in "${sizes[@]}"; do
    generate_asm $shape "$size" 1 "$work/asm.c"
    for compiler in extended traditional; do
      report $shape "$compiler" "$size" "$(measure "$bin/tarnkz-$compiler" asm.c)"
    done
  done
done
[ "${MODULE:-1}" = 0 ] && exit 0
generate_asm mix 50000 20 "$work/asm.c"
for compiler in extended traditional; do
  report "20 x 50k" "$compiler" 1000000 "$(measure "$bin/tarnkz-$compiler" asm.c)"
done
