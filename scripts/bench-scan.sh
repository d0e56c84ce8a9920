#!/usr/bin/env bash
# Benchmark of the compilers' scanner on long tokens (not part of the
# tests). Each source holds TOTAL bytes (default 10,000,000) of tokens of
# one length, LENGTH bytes each, for each LENGTH given (default 1,000,
# 10,000, 100,000, 1,000,000 and 10,000,000), in two shapes:
#   blanks  one function of TOTAL/LENGTH empty statements, each ';'
#           followed by a run of LENGTH blanks;
#   string  one program-memory array initialised by TOTAL/LENGTH adjacent
#           string literals of LENGTH characters each.
# Every source of a shape has the same bytes to scan and the same code to
# make, so a time per byte that stays flat as the tokens grow is a cost
# linear in a token's length. The compilers run with a stand-in
# preprocessor that copies the text cppkz made of the source beforehand,
# so that their own time is measured; cppkz's time on the same source is
# printed beside them. Each time is the median of RUNS runs (default 3),
# wall time, of the release build, or of the programs in the directory BIN
# (another build to compare, as /work/baseline/bin).
#
#   [RUNS=n] [TOTAL=bytes] [SHAPES="blanks string"] [BIN=dir] scripts/bench-scan.sh [LENGTH...]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${RUNS:-3}
total=${TOTAL:-10000000}
shapes=${SHAPES:-blanks string}
lengths=("$@")
[ ${#lengths[@]} -gt 0 ] || lengths=(1000 10000 100000 1000000 10000000)
for n in "${lengths[@]}" "$runs" "$total"; do
  case "$n" in
    '' | *[!0-9]* | 0) echo "usage: [RUNS=n] [TOTAL=bytes] [SHAPES=\"blanks string\"] scripts/bench-scan.sh [LENGTH...]" >&2; exit 2 ;;
  esac
done
. scripts/bench-lib.sh
bench_choices scripts/bench-scan.sh shape "blanks string" $shapes

bench_bin tarnkz-extended tarnkz-traditional cppkz

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The compilers find their preprocessor beside themselves: copies of them
# with a stand-in that writes the text prepared in pre.i.
cp "$bin/tarnkz-extended" "$bin/tarnkz-traditional" "$work/"
cat > "$work/cppkz" <<'EOF'
#!/bin/sh
while [ $# -gt 0 ]; do
  if [ "$1" = -o ]; then cp "$(dirname "$0")/pre.i" "$2"; fi
  shift
done
EOF
chmod +x "$work/cppkz"

# generate SHAPE LENGTH FILE
generate() {
  awk -v shape="$1" -v n="$2" -v total="$total" 'BEGIN {
    fill = (shape == "blanks") ? " " : "x"
    s = fill
    while (length(s) < n) s = s s
    s = substr(s, 1, n)
    count = int(total / n)
    if (count < 1) count = 1
    if (shape == "blanks") {
      print "void f(void)\n{"
      for (i = 0; i < count; i++) printf ";%s", s
      print "\n}"
    } else {
      print "const rom char s[] ="
      for (i = 0; i < count; i++) printf "\"%s\"\n", s
      print ";"
    }
  }' > "$3"
}

# seconds COMMAND...: the wall time of one run in the work directory,
# after which the status must be 0.
seconds() {
  local start end status=0
  start=$(date +%s.%N)
  (cd "$work" && "$@" >"$work/out.txt" 2>&1) || status=$?
  end=$(date +%s.%N)
  if [ "$status" -ne 0 ]; then
    echo "scripts/bench-scan.sh: '$*' ended with status $status:" >&2
    head -n 5 "$work/out.txt" >&2
    exit 1
  fi
  awk -v a="$start" -v b="$end" 'BEGIN { printf "%.4f\n", b - a }'
}

# median COMMAND...: the median of RUNS runs.
median() {
  local r
  for ((r = 0; r < runs; r++)); do seconds "$@"; done | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}

per_byte() { awk -v t="$1" -v n="$2" 'BEGIN { printf "%.1f", t * 1e9 / n }'; }

echo "scanner benchmark: $total bytes of tokens of each length, median of $runs runs, wall time and time per byte ($build)"
printf '%-7s %9s %13s %13s %13s\n' shape length extended traditional cppkz
for shape in $shapes; do
  for n in "${lengths[@]}"; do
    generate "$shape" "$n" "$work/src.c"
    bytes=$(wc -c < "$work/src.c")
    (cd "$work" && "$bin/cppkz" -o pre.i -e cpp.err src.c >/dev/null)
    row=()
    for compiler in extended traditional; do
      t=$(median "./tarnkz-$compiler" src.c)
      row+=("$(per_byte "$t" "$bytes") ns")
    done
    t=$(median "$bin/cppkz" -o cpp.i -e cpp.err src.c)
    row+=("$(per_byte "$t" "$bytes") ns")
    printf '%-7s %9d %13s %13s %13s\n' "$shape" "$n" "${row[@]}"
  done
done
