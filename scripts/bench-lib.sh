# What the benchmark scripts share; sourced by them from the tree's top.
#   bench_counts USAGE VALUE...    fails with USAGE unless every VALUE is a
#                                  whole number
#   bench_choices SCRIPT WHAT "ALLOWED..." VALUE...
#                                  fails, naming SCRIPT and WHAT, unless
#                                  every VALUE is one of the ALLOWED words
#   release_bin PROGRAM...         sets build to build/ when that is a
#                                  release build, else to build-rel/, so
#                                  that a debug build is never what is
#                                  measured, and bin to its bin directory;
#                                  configures and builds the named programs
#                                  there when one of them is missing
#   bench_bin PROGRAM...           the programs measured: bin and build are
#                                  the directory $BIN when it is set (an
#                                  older build, say), else release_bin's
#   bench_outcome STATUS           how the compilation whose output is in
#                                  $work/out.txt ended: "compiled",
#                                  "message N" (the first numbered message
#                                  of a failed run), "signal N" or "status N"
#   bench_time COMMAND...          runs COMMAND once in the work directory
#                                  $work; prints the wall time in seconds
#                                  and how it ended
#   bench_run COMPILER FILE OBJECT compiles FILE once in $work into OBJECT
#                                  (bench_time of the compiler)
#   bench_median                   of the lines "TIME OUTCOME" on standard
#                                  input: the median time and the outcomes

bench_counts() {
  local usage=$1 value
  shift
  for value in "$@"; do
    case "$value" in
      '' | *[!0-9]*) echo "usage: $usage" >&2; exit 2 ;;
    esac
  done
}

bench_choices() {
  local script=$1 what=$2 allowed=$3 value choice
  shift 3
  for value in "$@"; do
    for choice in $allowed; do
      [ "$value" = "$choice" ] && continue 2
    done
    echo "$script: unknown $what '$value' (${allowed// /, })" >&2
    exit 2
  done
}

release_bin() {
  build=build
  if [ -f build/CMakeCache.txt ] && ! grep -q '^CMAKE_BUILD_TYPE:STRING=Release$' build/CMakeCache.txt; then
    build=build-rel
  fi
  bin=$(pwd)/$build/bin
  local program
  for program in "$@"; do
    if [ ! -x "$bin/$program" ]; then
      scripts/deps.sh
      cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
      cmake --build "$build" -j 2 --target "$@" >/dev/null
      return
    fi
  done
}

bench_bin() {
  if [ -n "${BIN:-}" ]; then
    bin=$(cd "$BIN" && pwd)
    build=$bin
  else
    release_bin "$@"
  fi
}

bench_outcome() {
  if [ "$1" -eq 0 ]; then
    echo compiled
  elif [ "$1" -gt 128 ]; then
    echo "signal $(($1 - 128))"
  elif grep -q 'Error \[[0-9]*\]' "$work/out.txt"; then
    echo "message $(sed -n 's/.*Error \[\([0-9]*\)\].*/\1/p' "$work/out.txt" | head -n 1)"
  else
    echo "status $1"
  fi
}

bench_time() {
  local status=0 start end
  start=$(date +%s.%N)
  # (The group's redirection silences the shell's report of a signal.)
  { (cd "$work" && "$@" >"$work/out.txt" 2>&1); } 2>/dev/null || status=$?
  end=$(date +%s.%N)
  echo "$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.4f", b - a }') $(bench_outcome "$status")"
}

bench_run() { bench_time "$1" "$2" -fo="$3"; }

bench_median() {
  local runs
  runs=$(cat)
  echo "$(cut -d' ' -f1 <<<"$runs" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')" \
    "$(cut -d' ' -f2- <<<"$runs" | sort -u | paste -sd/ -)"
}
