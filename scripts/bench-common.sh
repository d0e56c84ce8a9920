# What the benchmark scripts share; sourced by them from the tree's root.
#   bench_counts USAGE VALUE...    fails with USAGE unless every VALUE is a number
#   bench_release TARGET...        sets bench_build (build/ when it is a release
#                                  build, else build-rel/, so that a debug
#                                  build is never what is measured) and
#                                  bench_bin, building the targets there
#                                  when one is missing

bench_counts() {
  local usage=$1 value
  shift
  for value in "$@"; do
    case "$value" in
      '' | *[!0-9]*) echo "usage: $usage" >&2; exit 2 ;;
    esac
  done
}

bench_release() {
  local target missing=
  bench_build=build
  if [ -f build/CMakeCache.txt ] && ! grep -q '^CMAKE_BUILD_TYPE:STRING=Release$' build/CMakeCache.txt; then
    bench_build=build-rel
  fi
  bench_bin=$(pwd)/$bench_build/bin
  for target in "$@"; do [ -x "$bench_bin/$target" ] || missing=1; done
  if [ -n "$missing" ]; then
    scripts/deps.sh
    cmake -S . -B "$bench_build" -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$bench_build" -j 2 --target "$@" >/dev/null
  fi
}
