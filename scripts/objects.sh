#!/usr/bin/env bash
# Checksums of the objects the compilers make of a fixed set of C files at
# every optimization setting, so that a change meant to leave generated code
# alone can be shown to: the sources in tests/objects/corpus (the C of the
# end-to-end cases and simulator tables as they were when it was made, so
# that new cases do not change it), the benchmark programs, a module of
# the benchmark's kind, a switch of 300 cases, 300 if statements and two
# sums of many terms in one statement (scripts/generate.sh), each
# compiled by tarnkz-extended at the default setting, at -O-, with each
# optimization turned off alone, with integer promotion and with procedural
# abstraction (-Opa+, and -Opa+,-pa=16: sixteen repetitions), and by
# tarnkz-traditional at the default setting, at -O- and with procedural
# abstraction alike. A line is
# "compiler setting file checksum", the checksum being that of the object
# with its time stamp (bytes 4 to 7) zeroed, or "failed" when the compiler
# refused the file.
#
#   scripts/objects.sh sums BIN_DIR [--large]   print the lines
#   scripts/objects.sh check BIN_DIR            compare with tests/objects/checksums.txt
#   scripts/objects.sh update [BIN_DIR]         rewrite tests/objects/checksums.txt (default build/bin)
#   scripts/objects.sh compare BIN_A BIN_B [--large]   compare two builds
#   scripts/objects.sh flows BIN_DIR           the objects made with the
#       assembly listing on (-s), which keeps every function's code until the
#       object is written instead of encoding each function as soon as it is
#       generated, compared with tests/objects/checksums.txt (the sources of
#       tests/objects/flows are in both)
#
# --large adds a module of 10,000 lines, a switch of 1,000 cases and 1,000
# if statements (slow at some settings). JOBS (default 4) compilations run
# at once.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/generate.sh"
golden=$root/tests/objects/checksums.txt
jobs=${JOBS:-4}

# A setting of several options separates them by commas.
extended_settings=(default -O- -Om- -On- -Ou- -Os- -Ot- -Ob- -Od- -Opa- -Op- -Or- -Ow- -Oi+ -Opa+ -Opa+,-pa=16)
traditional_settings=(default -O- -Opa+ -Opa+,-pa=16)

usage() {
  echo "usage: scripts/objects.sh sums BIN_DIR [--large] | check BIN_DIR | update [BIN_DIR] | compare BIN_A BIN_B [--large] | flows BIN_DIR" >&2
  exit 2
}

# sources DIR [--large]: writes the generated sources into DIR next to
# copies of the corpus.
sources() {
  cp "$root"/tests/objects/corpus/*.c "$root"/tests/bench/programs/*.c "$1"/
  cp "$root"/tests/objects/flows/*.c "$1"/
  generate_header "$1/device.h"
  generate_module 1500 "$1/module-1500.c"
  generate_switch 300 "$1/switch-300.c"
  generate_ifs 300 "$1/ifs-300.c"
  generate_chain char 1000 "$1/chain-char-1000.c"
  generate_chain int 800 "$1/chain-int-800.c"
  if [ "${2:-}" = --large ]; then
    generate_module 10000 "$1/module-10000.c"
    generate_switch 1000 "$1/switch-1000.c"
    generate_ifs 1000 "$1/ifs-1000.c"
  fi
}

# one BIN COMPILER SETTING FILE OUT: compiles FILE (in the current directory,
# which is the file's own: a compilation's temporary files are named after
# its source) and writes its line to OUT. The object names its source by its
# full path and its sections after its own name, so the object's name is
# always the same and the random part of the work directory's name (of a
# fixed length) is masked with zeros, as is the time stamp.
one() {
  local bin=$1 compiler=$2 setting=$3 file=$4 out=$5
  local args=()
  [ "$setting" = default ] || IFS=, read -ra args <<< "$setting"
  [ -z "${extra_option:-}" ] || args+=("$extra_option")
  # In a sanitizer build the leak check at a compiler's exit costs several
  # times the compilation (it symbolizes the records the compiler keeps
  # until then to match them with the suppressions): leaks are looked for
  # at the default setting of each compiler, in the flow that encodes each
  # function as it is generated, and not at the other settings.
  local asan=${ASAN_OPTIONS:-}
  if [ "$setting" != default ] || [ -n "${extra_option:-}" ]; then
    asan="${asan:+$asan:}detect_leaks=0"
  fi
  rm -f object.o
  # (The group's redirection also silences the shell's report of a
  # compiler that dies of a signal, which counts as refused.)
  if { ASAN_OPTIONS=$asan "$bin/$compiler" "$file" "${args[@]}" -fo=object.o -fe=errors.txt >/dev/null 2>stderr.txt; } 2>/dev/null && [ -f object.o ]; then
    local sum
    sum=$(WORK=$work perl -0777 -pe 'substr($_, 4, 4) = "\0\0\0\0" if length($_) >= 8;
      my $w = $ENV{WORK}; (my $m = $w) =~ s/[^.\/]+$/"0" x length($&)/e; s/\Q$w\E/$m/g' object.o |
      sha256sum | cut -c1-16)
    echo "$compiler $setting $file $sum" > "$out"
  else
    echo "$compiler $setting $file failed" > "$out"
    # A sanitizer's report (a leak, a fault) is the reason to show.
    if grep -q "Sanitizer" stderr.txt; then
      echo "$compiler $setting $file:" >&2
      cat stderr.txt >&2
    fi
  fi
  rm -f object.o errors.txt stderr.txt
}

# each_setting BIN FILE OUT: the lines of FILE into OUT, compiled in a
# directory of its own.
each_setting() {
  local bin=$1 file=$2 out=$3 compiler s settings
  mkdir "$work/run/$file"
  cp "$work/src/$file" "$work/src/device.h" "$work/run/$file/"
  cd "$work/run/$file"
  for compiler in tarnkz-extended tarnkz-traditional; do
    settings=("${extended_settings[@]}")
    [ "$compiler" = tarnkz-extended ] || settings=("${traditional_settings[@]}")
    for s in "${settings[@]}"; do
      one "$bin" "$compiler" "$s" "$file" "$out.line"
      cat "$out.line" >> "$out"
    done
  done
  rm -f "$out.line"
}

# sums BIN [--large]: every line, sorted.
sums() {
  local bin=$1 large=${2:-}
  [ -x "$bin/tarnkz-extended" ] || { echo "no compiler in $bin" >&2; exit 2; }
  bin=$(cd "$bin" && pwd)
  # A name of a fixed length, whatever TMPDIR is.
  work=$(mktemp -d /tmp/kz-objects.XXXXXXXX)
  # shellcheck disable=SC2064
  trap "rm -rf '$work'" EXIT
  mkdir "$work/src" "$work/out" "$work/run"
  sources "$work/src" "$large"
  cd "$work/src"
  # The settings of one file run one after another: a compilation's
  # temporary files are named after its source.
  local running=0 f
  for f in *.c; do
    (trap - EXIT; each_setting "$bin" "$f" "$work/out/$f") &
    if ((++running >= jobs)); then
      wait -n
      running=$((running - 1))
    fi
  done
  wait
  cat "$work"/out/* | LC_ALL=C sort
  cd "$root"
  rm -rf "$work"
  trap - EXIT
}

case "${1:-}" in
  sums) [ $# -ge 2 ] || usage; sums "$2" "${3:-}" ;;
  check)
    [ $# -eq 2 ] || usage
    if ! diff <(sums "$2") "$golden" > /tmp/objects-diff.$$; then
      echo "the objects differ from tests/objects/checksums.txt (< this build, > the recorded ones):"
      cat /tmp/objects-diff.$$
      rm -f /tmp/objects-diff.$$
      echo "when the change of generated code is meant, record it with: scripts/objects.sh update"
      exit 1
    fi
    rm -f /tmp/objects-diff.$$
    echo "objects identical to the recorded checksums"
    ;;
  update) sums "${2:-$root/build/bin}" > "$golden"; echo "wrote $golden" ;;
  compare)
    [ $# -ge 3 ] || usage
    a=$(mktemp) b=$(mktemp)
    sums "$2" "${4:-}" > "$a"
    sums "$3" "${4:-}" > "$b"
    if diff "$a" "$b"; then echo "identical: $(wc -l < "$a") objects"; status=0; else status=1; fi
    rm -f "$a" "$b"
    exit $status
    ;;
  flows)
    [ $# -eq 2 ] || usage
    b=$(mktemp)
    extra_option=-s sums "$2" > "$b"
    if diff "$golden" "$b"; then
      echo "identical with and without the listing: $(wc -l < "$b") objects"
      status=0
    else
      echo "the objects differ (< encoded per function, as recorded; > kept until written)"
      status=1
    fi
    rm -f "$b"
    exit $status
    ;;
  *) usage ;;
esac
