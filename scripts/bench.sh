#!/usr/bin/env bash
# Benchmark of the compiler (not part of the tests): generates firmware-style
# modules of 1,000, 10,000 and 50,000 lines with a fixed seed (functions with
# locals, arithmetic on char, int and long, if, while, for and switch,
# structures through pointers, initialised tables, macros, a shared header
# and a few code sections), compiles each with the release build's
# tarnkz-extended and prints the wall time per 1,000 lines and the peak
# memory, the median of RUNS runs (default 3), of the front half alone
# (preprocessing, parsing and translation) and of the whole compilation
# (code generation, the optimizer and the object file too). When gcc is
# present it prints the same for `gcc -fsyntax-only` on the same file, as a
# reference.
#
#   scripts/bench.sh [SIZE...]        e.g. scripts/bench.sh 1000 200000
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
runs=${RUNS:-3}
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(1000 10000 50000)
for size in "${sizes[@]}" "$runs"; do
  case "$size" in
    '' | *[!0-9]*) echo "usage: [RUNS=n] scripts/bench.sh [number of lines...]" >&2; exit 2 ;;
  esac
done

# build/ when it is a release build, else build-rel/ (made here when missing),
# so that a debug build is never what is measured.
build=build
if [ -f build/CMakeCache.txt ] && ! grep -q '^CMAKE_BUILD_TYPE:STRING=Release$' build/CMakeCache.txt; then
  build=build-rel
fi
compiler=$root/$build/bin/tarnkz-extended
if [ ! -x "$compiler" ] || [ ! -x "$root/$build/bin/cppkz" ]; then
  scripts/deps.sh
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$build" -j 2 --target tarnkz-extended cppkz >/dev/null
fi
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

# measure RUNS [--fails-with=N] COMMAND...: runs the command in the work
# directory RUNS times and prints the median wall time in seconds and the
# median peak memory in KiB. With --fails-with the command must fail and
# report message N (and only then counts as a run).
measure() {
  local count=$1
  shift
  local expected=
  case "$1" in
    --fails-with=*) expected=${1#--fails-with=}; shift ;;
  esac
  local times=() peaks=() status
  for ((r = 0; r < count; r++)); do
    status=0
    (cd "$work" && /usr/bin/time -f '%e %M' -o "$work/time.txt" "$@" >"$work/out.txt" 2>&1) || status=$?
    if { [ -z "$expected" ] && [ "$status" -ne 0 ]; } ||
      { [ -n "$expected" ] && { [ "$status" -eq 0 ] || ! grep -q "\[$expected\]" "$work/out.txt"; }; }; then
      echo "failed: $*" >&2
      cat "$work/out.txt" >&2
      exit 1
    fi
    # /usr/bin/time adds a line about a non-zero exit status; the times are last.
    read -r t m < <(tail -n 1 "$work/time.txt")
    times+=("$t")
    peaks+=("$m")
  done
  local mt mp
  mt=$(printf '%s\n' "${times[@]}" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')
  mp=$(printf '%s\n' "${peaks[@]}" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')
  echo "$mt $mp"
}

# column SECONDS KIB LINES: the time per 1,000 lines and the peak memory.
column() {
  printf '%7.1f ms/1000 lines %7.1f MiB' "$(awk -v t="$1" -v l="$3" 'BEGIN { print t * 1000000 / l }')" \
    "$(awk -v m="$2" 'BEGIN { print m / 1024 }')"
}

# The front half alone: the same module followed by a function that names an
# undeclared identifier, so translation ends with an error (message 1105)
# and the passes after it do not run.
front_half_end='
int front_half_end(void)
{
    return front_half_undeclared;
}'

echo "compilation benchmark: median of $runs runs per size, wall time per 1,000 lines and peak memory"
echo "(front half: preprocessing, parsing and translation; whole: everything up to the object file)"
printf '%8s  %-34s  %-34s  %s\n' lines "front half" "whole compilation" "${gcc:+gcc -fsyntax-only}"
declare -A front_ms whole_ms
for size in "${sizes[@]}"; do
  generate "$size" "$work/module.c"
  { cat "$work/module.c"; echo "$front_half_end"; } > "$work/front.c"
  lines=$(wc -l < "$work/module.c")
  read -r ft fm < <(measure "$runs" --fails-with=1105 "$compiler" front.c)
  read -r t m < <(measure "$runs" "$compiler" module.c)
  front_ms[$size]=$(awk -v t="$ft" -v l="$lines" 'BEGIN { print t * 1000000 / l }')
  whole_ms[$size]=$(awk -v t="$t" -v l="$lines" 'BEGIN { print t * 1000000 / l }')
  line=$(printf '%8d  %s  %s' "$lines" "$(column "$ft" "$fm" "$lines")" "$(column "$t" "$m" "$lines")")
  if [ -n "$gcc" ]; then
    read -r gt gm < <(measure "$runs" "$gcc" -fsyntax-only module.c)
    line+=$(printf '  %s  (front half/gcc %.2f)' "$(column "$gt" "$gm" "$lines")" \
      "$(awk -v a="$ft" -v b="$gt" 'BEGIN { print (b > 0 ? a / b : 0) }')")
  fi
  echo "$line"
done
if [ -n "${whole_ms[10000]:-}" ] && [ -n "${whole_ms[50000]:-}" ]; then
  awk -v a="${front_ms[50000]}" -v b="${front_ms[10000]}" -v c="${whole_ms[50000]}" -v d="${whole_ms[10000]}" \
    'BEGIN { printf "time per 1,000 lines at 50,000 lines / at 10,000 lines: front half %.2f, whole %.2f\n", a / b, c / d }'
fi
