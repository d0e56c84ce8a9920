#!/usr/bin/env bash
# Benchmark of a whole compilation (not part of the tests): generates
# firmware-style modules of 1,000, 10,000 and 50,000 lines with a fixed seed
# (functions with locals, arithmetic on char, int and long, if, while, for
# and switch, structures through pointers, initialised tables, macros, a
# shared header and a few code sections), compiles each with the release
# build's tarnkz-extended (parsing, translation, code generation, the
# optimizer and the object file) and prints the wall time per 1,000 lines
# and the peak memory, the median of RUNS runs (default 3). When gcc is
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

compiler=$root/build/bin/tarnkz-extended
if [ ! -x "$compiler" ] || [ ! -x "$root/build/bin/cppkz" ]; then
  scripts/deps.sh
  cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build build -j 3 --target tarnkz-extended cppkz >/dev/null
fi
if [ ! -x /usr/bin/time ]; then
  echo "scripts/bench.sh needs /usr/bin/time (package time) to measure peak memory" >&2
  exit 1
fi
gcc=$(command -v gcc || true)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The shared header: configuration macros, the device structure and the
# prototypes of a few library routines.
cat > "$work/device.h" <<'EOF'
#define LIMIT 1200
#define SCALE 37L
#define FLAG_ERR 0x04
#define FLAG_BUSY 0x01
#define TABLE_SIZE 16
#define CLAMP(v, lo, hi) ((v) < (lo) ? (lo) : (v) > (hi) ? (hi) : (v))
#define LOW(v) ((unsigned char)((v) & 0xFF))
struct channel {
    unsigned char mode;
    unsigned char flags;
    int offset;
    int count;
    long total;
    unsigned char buffer[8];
};
extern volatile unsigned char port_a;
extern volatile unsigned char port_b;
void delay_cycles(unsigned char n);
int read_sensor(unsigned char which);
EOF

# generate LINES FILE: a module of about LINES lines, the same for the same
# count on every run.
generate() {
  awk -v target="$1" 'BEGIN {
    srand(20261217)
    print "#include \"device.h\""
    print "volatile unsigned char port_a;"
    print "volatile unsigned char port_b;"
    print "static struct channel channels[4];"
    lines = 4
    for (n = 0; lines < target; n++) {
      # A new code section every 100 functions: one section of the object
      # holds at most 65535 line-number entries, about 8,000 source lines.
      if (n > 0 && n % 100 == 0) {
        printf "#pragma code code_%d\n", n / 100
        lines++
      }
      printf "static const unsigned char table_%d[TABLE_SIZE] = {", n
      for (i = 0; i < 16; i++) printf "%s%d", (i ? ", " : " "), int(rand() * 256)
      print " };"
      printf "int step_%d(struct channel *c, unsigned char a, int b)\n{\n", n
      print "    unsigned char i;"
      print "    int acc;"
      print "    long wide;"
      printf "    acc = b + %d;\n", int(rand() * 100)
      print "    wide = (long)acc * SCALE;"
      print "    for (i = 0; i < TABLE_SIZE; i++) {"
      printf "        acc += table_%d[i] ^ a;\n", n
      print "        if (acc > LIMIT)"
      print "            acc -= c->offset;"
      print "        else"
      printf "            acc += %d;\n", int(rand() * 50)
      print "    }"
      print "    while (a != 0) {"
      printf "        a >>= %d;\n", 1 + int(rand() * 3)
      print "        wide += a;"
      print "        port_a = LOW(wide);"
      print "    }"
      print "    switch (c->mode) {"
      print "    case 0: c->count++; break;"
      printf "    case 1: c->count += acc; c->buffer[%d] = a; break;\n", int(rand() * 8)
      printf "    case 2: c->flags |= FLAG_BUSY; delay_cycles(%d); break;\n", 1 + int(rand() * 200)
      print "    default: c->flags |= FLAG_ERR; break;"
      print "    }"
      if (n > 0) printf "    acc += step_%d(c + 1, a, acc);\n", n - 1
      else print "    acc += read_sensor(a);"
      print "    c->total = wide + CLAMP(acc, -LIMIT, LIMIT);"
      print "    return acc + (int)(wide >> 8);"
      print "}"
      lines += 30
    }
    print "void run_all(void)"
    print "{"
    print "    unsigned char k;"
    print "    for (k = 0; k < 4; k++)"
    printf "        channels[k].count = step_%d(&channels[k], port_b, k);\n", n - 1
    print "}"
  }' > "$2"
}

# measure RUNS COMMAND...: runs the command in the work directory RUNS times
# and prints the median wall time in seconds and the median peak memory in
# KiB.
measure() {
  local count=$1
  shift
  local times=() peaks=()
  for ((r = 0; r < count; r++)); do
    (cd "$work" && /usr/bin/time -f '%e %M' -o "$work/time.txt" "$@" >"$work/out.txt" 2>&1) || {
      echo "failed: $*" >&2
      cat "$work/out.txt" >&2
      exit 1
    }
    read -r t m < "$work/time.txt"
    times+=("$t")
    peaks+=("$m")
  done
  local mt mp
  mt=$(printf '%s\n' "${times[@]}" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')
  mp=$(printf '%s\n' "${peaks[@]}" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')
  echo "$mt $mp"
}

echo "compilation benchmark: median of $runs runs per size, wall time per 1,000 lines and peak memory"
printf '%8s  %-34s  %s\n' lines "tarnkz-extended" "${gcc:+gcc -fsyntax-only}"
declare -A ours_ms
for size in "${sizes[@]}"; do
  generate "$size" "$work/module.c"
  lines=$(wc -l < "$work/module.c")
  read -r t m < <(measure "$runs" "$compiler" module.c)
  per=$(awk -v t="$t" -v l="$lines" 'BEGIN { printf "%.1f", t * 1000000 / l }')
  ours_ms[$size]=$per
  line=$(printf '%8d  %7s ms/1000 lines %8.1f MiB' "$lines" "$per" "$(awk -v m="$m" 'BEGIN { print m / 1024 }')")
  if [ -n "$gcc" ]; then
    read -r gt gm < <(measure "$runs" "$gcc" -fsyntax-only module.c)
    gper=$(awk -v t="$gt" -v l="$lines" 'BEGIN { printf "%.1f", t * 1000000 / l }')
    line+=$(printf '  %7s ms/1000 lines %8.1f MiB  (ours/gcc %.2f)' "$gper" \
      "$(awk -v m="$gm" 'BEGIN { print m / 1024 }')" "$(awk -v a="$t" -v b="$gt" 'BEGIN { print (b > 0 ? a / b : 0) }')")
  fi
  echo "$line"
done
if [ -n "${ours_ms[10000]:-}" ] && [ -n "${ours_ms[50000]:-}" ]; then
  awk -v a="${ours_ms[50000]}" -v b="${ours_ms[10000]}" \
    'BEGIN { printf "time per 1,000 lines at 50,000 lines / at 10,000 lines: %.2f\n", a / b }'
fi
