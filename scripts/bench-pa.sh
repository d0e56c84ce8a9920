#!/usr/bin/env bash
# Benchmark of procedural abstraction (not part of the tests): firmware-style
# modules of 11,000, 22,000 and 45,000 lines with all their functions in one
# code section (scripts/generate.sh; past about 8,000 lines without
# abstraction the section has more line numbers than an object holds, so
# the compiler ends with messages 1070 and 1071 after the whole
# compilation), compiled by both compilers of the release build without
# abstraction (-Opa-) and with it (-Opa+). For each it prints the median of
# RUNS runs (default 3, the two settings taking turns) of the compiler's
# processor time (user and system, which a loaded machine disturbs less than
# the wall time) and of its peak memory, and the ratios of -Opa+ to -Opa-.
# -Opa+ is the default setting. When gcc is present, `gcc -c -O0` compiles
# the same module for the host in the same rounds, and the last column is
# the ratio of each setting's processor time to gcc's.
# BIN names another directory of programs to measure (an older build, say).
#
#   [RUNS=n] [BIN=dir] scripts/bench-pa.sh [LINES...]    e.g. scripts/bench-pa.sh 11000 45000
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${RUNS:-3}
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(11000 22000 45000)
. scripts/bench-lib.sh
bench_counts "[RUNS=n] [BIN=dir] scripts/bench-pa.sh [number of lines...]" "${sizes[@]}" "$runs"
bench_bin tarnkz-extended tarnkz-traditional cppkz
if [ ! -x /usr/bin/time ]; then
  echo "scripts/bench-pa.sh needs /usr/bin/time (package time)" >&2
  exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. scripts/generate.sh
generate_header "$work/device.h"

# measure COMPILER SETTING: one compilation of module.c; prints its
# processor seconds and peak KiB. Only a crash counts as a failure: a
# section too large for an object ends in messages after the compilation.
measure() {
  local status=0
  (cd "$work" && /usr/bin/time -f '%U %S %M' -o "$work/time.txt" "$bin/$1" module.c "$2" -fo=module.o \
    >"$work/out.txt" 2>&1) || status=$?
  if [ "$status" -gt 2 ] && ! grep -q 'Error \[107[01]\]' "$work/out.txt"; then
    echo "failed: $1 $2 (status $status)" >&2
    cat "$work/out.txt" >&2
    exit 1
  fi
  awk '{ v = $0 } END { split(v, f, " "); printf "%.3f %d\n", f[1] + f[2], f[3] }' "$work/time.txt"
}

# measure_gcc: one `gcc -c -O0` of module.c; prints its processor seconds
# (the compiler proper and the assembler it starts count too) and peak KiB.
measure_gcc() {
  (cd "$work" && /usr/bin/time -f '%U %S %M' -o "$work/time.txt" "$gcc" -c -O0 module.c -o gcc.o \
    >"$work/out.txt" 2>&1) || { echo "failed: gcc -c -O0" >&2; cat "$work/out.txt" >&2; exit 1; }
  awk '{ v = $0 } END { split(v, f, " "); printf "%.3f %d\n", f[1] + f[2], f[3] }' "$work/time.txt"
}
gcc=$(command -v gcc || true)

# median FILE COLUMN
median() { cut -d' ' -f"$2" "$1" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

echo "procedural abstraction benchmark: one code section, median of $runs alternated runs"
echo "(processor time in seconds and peak memory in MiB; ratio: -Opa+ over -Opa-)"
printf '%8s %9s  %-19s  %-19s  %-18s  %s\n' lines functions "-Opa- (s, MiB)" "-Opa+ (s, MiB)" "ratio time, memory" \
  "${gcc:+gcc -c -O0 (s), -Opa- and -Opa+ over it}"
for size in "${sizes[@]}"; do
  generate_module "$size" "$work/module.c" 0
  lines=$(wc -l < "$work/module.c")
  functions=$(grep -c '^int step_' "$work/module.c")
  for compiler in tarnkz-extended tarnkz-traditional; do
    rm -f "$work"/off.runs "$work"/on.runs "$work"/gcc.runs
    for ((r = 0; r < runs; r++)); do
      measure "$compiler" -Opa- >> "$work/off.runs"
      measure "$compiler" -Opa+ >> "$work/on.runs"
      [ -z "$gcc" ] || measure_gcc >> "$work/gcc.runs"
    done
    t0=$(median "$work/off.runs" 1) m0=$(median "$work/off.runs" 2)
    t1=$(median "$work/on.runs" 1) m1=$(median "$work/on.runs" 2)
    tg=0
    [ -z "$gcc" ] || tg=$(median "$work/gcc.runs" 1)
    awk -v l="$lines" -v f="$functions" -v c="${compiler#tarnkz-}" -v t0="$t0" -v m0="$m0" -v t1="$t1" -v m1="$m1" \
      -v tg="$tg" 'BEGIN {
      printf "%8d %9d  %6.2f s %7.1f MiB  %6.2f s %7.1f MiB  %.2f, %.2f        ", l, f, t0, m0 / 1024, t1, m1 / 1024,
        t1 / t0, m1 / m0
      if (tg > 0) printf "  %6.2f s, %.2f, %.2f ", tg, t0 / tg, t1 / tg
      printf "  %s\n", c }'
  done
done
