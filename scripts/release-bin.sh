# Sourced by the benchmarks, from the top of the tree: release_bin
# PROGRAM... sets build to build/ when that is a release build, else to
# build-rel/, so that a debug build is never what is measured, and bin to
# its bin directory; it configures and builds the named programs there
# when one of them is missing.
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
