#!/usr/bin/env bash
# Benchmark of the compiler (not part of the tests): generates firmware-style
# modules of 1,000, 10,000, 50,000 and 200,000 lines with a fixed seed
# (functions with locals, arithmetic on char, int and long, if, while, for
# and switch, structures through pointers, initialised tables, macros, a
# shared header and a few code sections; scripts/generate.sh), compiles
# each with the release build's tarnkz-extended (tarnkz-traditional with
# COMPILER=traditional) and prints the wall time per
# 1,000 lines and the peak memory, the median of RUNS runs (default 3), of
# the front half alone (preprocessing, parsing and translation) and of the
# whole compilation (code generation, the optimizer and the object file
# too). When gcc is present it runs `gcc -c -O0` on the same file, each run
# alternated with one of ours, and prints the ratio of the whole
# compilation's time to gcc's. Then one function of SWITCH cases (default
# 1000) and one of as many if statements at -O- and at the default
# optimization (and their ratio to gcc -c -O0 when gcc is present), the
# switch at 100 and 3,000 cases (its growth), and the small files of
# tests/bench/programs against gcc -c -O0.
#
#   [RUNS=n] [SWITCH=n] [COMPILER=extended|traditional] scripts/bench.sh [SIZE...]
#   e.g. scripts/bench.sh 1000 200000
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${RUNS:-3}
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(1000 10000 50000 200000)
cases=${SWITCH:-1000}
. scripts/bench-lib.sh
bench_counts "[RUNS=n] [SWITCH=n] [COMPILER=extended|traditional] scripts/bench.sh [number of lines...]" \
  "${sizes[@]}" "$runs" "$cases"
bench_choices scripts/bench.sh compiler "extended traditional" "${COMPILER:=extended}"

release_bin "tarnkz-$COMPILER" cppkz
compiler=$bin/tarnkz-$COMPILER
if [ ! -x /usr/bin/time ]; then
  echo "scripts/bench.sh needs /usr/bin/time (package time) to measure peak memory" >&2
  exit 1
fi
gcc=$(command -v gcc || true)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

. scripts/generate.sh
generate_header "$work/device.h"
generate() { generate_module "$@"; }

# run_once [--fails-with=N] COMMAND...: runs the command once in the work
# directory and prints its wall time in seconds and its peak memory in KiB.
# With --fails-with the command must fail and report message N (and only
# then counts as a run).
run_once() {
  local expected=
  case "$1" in
    --fails-with=*) expected=${1#--fails-with=}; shift ;;
  esac
  local status=0 start end
  start=$(date +%s.%N)
  (cd "$work" && /usr/bin/time -f '%M' -o "$work/time.txt" "$@" >"$work/out.txt" 2>&1) || status=$?
  end=$(date +%s.%N)
  if { [ -z "$expected" ] && [ "$status" -ne 0 ]; } ||
    { [ -n "$expected" ] && { [ "$status" -eq 0 ] || ! grep -q "\[$expected\]" "$work/out.txt"; }; }; then
    echo "failed: $*" >&2
    cat "$work/out.txt" >&2
    exit 1
  fi
  # The wall time from the clock (finer than /usr/bin/time's hundredths);
  # /usr/bin/time adds a line about a non-zero exit status, the peak is last.
  echo "$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.4f", b - a }') $(tail -n 1 "$work/time.txt")"
}

# median FILE: the medians of the two columns of FILE ("seconds KiB" lines).
median() {
  local t m
  t=$(cut -d' ' -f1 "$1" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')
  m=$(cut -d' ' -f2 "$1" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')
  echo "$t $m"
}

# alternated NAME COMMAND... [-- NAME COMMAND...]...: RUNS rounds, each
# running every command once in turn; the medians go to $work/NAME.median.
alternated() {
  local cmd=() r
  local -a all=("$@")
  rm -f "$work"/*.runs
  for ((r = 0; r < runs; r++)); do
    local i=0 name=
    while [ $i -lt ${#all[@]} ]; do
      name=${all[$i]}
      i=$((i + 1))
      cmd=()
      while [ $i -lt ${#all[@]} ] && [ "${all[$i]}" != -- ]; do
        cmd+=("${all[$i]}")
        i=$((i + 1))
      done
      i=$((i + 1))
      run_once "${cmd[@]}" >> "$work/$name.runs"
    done
  done
  for name in "$work"/*.runs; do median "$name" > "${name%.runs}.median"; done
}

# column SECONDS KIB LINES: the time per 1,000 lines and the peak memory.
column() {
  printf '%7.1f ms/1000 lines %7.1f MiB' "$(awk -v t="$1" -v l="$3" 'BEGIN { print t * 1000000 / l }')" \
    "$(awk -v m="$2" 'BEGIN { print m / 1024 }')"
}

# The front half alone: the same module after a function that names an
# undeclared identifier, so translation counts an error (message 1105) in
# the first function and goes on without generating code: the passes after
# it do not run, and no function is generated while the rest is translated.
front_half_start='int front_half_start(void)
{
    return front_half_undeclared;
}'

echo "compilation benchmark, tarnkz-$COMPILER: median of $runs alternated runs per size, wall time per 1,000 lines and peak memory"
echo "(front half: preprocessing, parsing and translation; whole: everything up to the object file)"
printf '%8s  %-34s  %-34s  %s\n' lines "front half" "whole compilation" "${gcc:+gcc -c -O0}"
declare -A whole_ms
for size in "${sizes[@]}"; do
  generate_module "$size" "$work/module.c"
  { echo "$front_half_start"; cat "$work/module.c"; } > "$work/front.c"
  lines=$(wc -l < "$work/module.c")
  specs=(front --fails-with=1105 "$compiler" front.c -- whole "$compiler" module.c -fo=module.o)
  [ -z "$gcc" ] || specs+=(-- gcc "$gcc" -c -O0 module.c -o gcc.o)
  alternated "${specs[@]}"
  read -r ft fm < "$work/front.median"
  read -r t m < "$work/whole.median"
  whole_ms[$size]=$(awk -v t="$t" -v l="$lines" 'BEGIN { print t * 1000000 / l }')
  line=$(printf '%8d  %s  %s' "$lines" "$(column "$ft" "$fm" "$lines")" "$(column "$t" "$m" "$lines")")
  if [ -n "$gcc" ]; then
    read -r gt gm < "$work/gcc.median"
    line+=$(printf '  %s  (whole/gcc %.2f)' "$(column "$gt" "$gm" "$lines")" \
      "$(awk -v a="$t" -v b="$gt" 'BEGIN { print (b > 0 ? a / b : 0) }')")
  fi
  echo "$line"
done
for big in 50000 200000; do
  if [ -n "${whole_ms[10000]:-}" ] && [ -n "${whole_ms[$big]:-}" ]; then
    awk -v a="${whole_ms[$big]}" -v b="${whole_ms[10000]}" -v n="$big" \
      'BEGIN { printf "whole compilation, time per 1,000 lines at %d lines / at 10,000 lines: %.2f\n", n, a / b }'
  fi
done

# seconds NAME: the median time of a run of alternated.
seconds() { cut -d' ' -f1 "$work/$1.median"; }

echo
echo "one large function: median of $runs alternated runs, wall time and peak memory"
generate_switch "$cases" "$work/switch.c"
generate_ifs "$cases" "$work/ifs.c"
specs=(o0-switch "$compiler" -O- switch.c -fo=switch.o -- default-switch "$compiler" switch.c -fo=switch.o
  -- o0-ifs "$compiler" -O- ifs.c -fo=ifs.o -- default-ifs "$compiler" ifs.c -fo=ifs.o)
[ -z "$gcc" ] || specs+=(-- gcc-switch "$gcc" -c -O0 switch.c -o gcc.o -- gcc-ifs "$gcc" -c -O0 ifs.c -o gcc.o)
alternated "${specs[@]}"
for kind in switch ifs; do
  read -r t0 m0 < "$work/o0-$kind.median"
  read -r t m < "$work/default-$kind.median"
  label="$cases switch cases"
  [ "$kind" = switch ] || label="$cases if statements"
  line=$(printf '%-20s  -O- %6.2f s %7.1f MiB   default %6.2f s %7.1f MiB   default/-O- %.1f' "$label" "$t0" \
    "$(awk -v m="$m0" 'BEGIN { print m / 1024 }')" "$t" "$(awk -v m="$m" 'BEGIN { print m / 1024 }')" \
    "$(awk -v a="$t" -v b="$t0" 'BEGIN { print (b > 0 ? a / b : 0) }')")
  if [ -n "$gcc" ]; then
    gt=$(seconds "gcc-$kind")
    line+=$(printf '   gcc -c -O0 %6.2f s   default/gcc %.2f' "$gt" "$(awk -v a="$t" -v b="$gt" 'BEGIN { print (b > 0 ? a / b : 0) }')")
  fi
  echo "$line"
done
# The growth at the default setting: -O- can not compile 3,000 cases, whose
# unoptimized code has more line-number entries than one section can hold.
generate_switch 100 "$work/switch-100.c"
generate_switch 3000 "$work/switch-3000.c"
alternated small "$compiler" switch-100.c -fo=small.o -- large "$compiler" switch-3000.c -fo=large.o
awk -v a="$(seconds small)" -v b="$(seconds large)" 'BEGIN {
  printf "switch at the default setting: 100 cases %.2f s, 3,000 cases %.2f s; time per case at 3,000 / at 100: %.2f\n",
    a, b, (a > 0 ? (b / 3000) / (a / 100) : 0) }'

# Small files, whose time is mostly the programs' start: the benchmark's
# own programs, against gcc -c -O0 when gcc is present.
if [ -n "$gcc" ]; then
  echo
  echo "small files: median of $runs alternated runs, wall time"
  for source in tests/bench/programs/*.c; do
    cp "$source" "$work/small.c"
    alternated ours "$compiler" small.c -fo=small.o -- gcc "$gcc" -c -O0 small.c -o gcc.o
    awk -v n="$source" -v l="$(wc -l < "$source")" -v a="$(seconds ours)" -v b="$(seconds gcc)" 'BEGIN {
      printf "%-32s %4d lines   %6.3f s   gcc -c -O0 %6.3f s   ours/gcc %.2f\n", n, l, a, b, (b > 0 ? a / b : 0) }'
  done
fi
