#!/usr/bin/env bash
# Checksums of the objects the compilers make of a fixed set of C files at
# every optimization setting, so that a change meant to leave generated code
# alone can be shown to: the sources in tests/objects/corpus (the C of the
# end-to-end cases and simulator tables as they were when it was made, so
# that new cases do not change it), the benchmark programs, a module of
# the benchmark's kind, a switch of 300 cases, 300 if statements, two
# sums of many terms in one statement and an else-if chain of 2,000 arms
# (scripts/generate.sh), each
# compiled by tarnkz-extended at the default setting (procedural
# abstraction on), at -O-, with each optimization turned off alone (-Opa-
# among them, which keeps the code without abstraction pinned), with
# integer promotion and with sixteen repetitions of abstraction
# (-pa=16), and by tarnkz-traditional at the default setting, at -O-,
# at -Opa- and at -pa=16. A line is
# "compiler setting file checksum", the checksum being that of the object
# with its time stamp (bytes 4 to 7) zeroed, or "failed" when the compiler
# refused the file.
#
# Beside each object's line, tests/objects/functions.txt keeps a checksum of
# each of its functions (its code, the relocations and the line numbers in
# it) and of each section (its header and what no function holds), so that
# a failed check names what moved and the command that lists it.
#
#   scripts/objects.sh sums BIN_DIR [--large]   print the lines
#   scripts/objects.sh check BIN_DIR [FILE...]  compare with the recorded
#       checksums (of the FILEs alone when they are named); CHECKSUMS and
#       FUNCTIONS name other records than tests/objects/checksums.txt and
#       functions.txt
#   scripts/objects.sh update [BIN_DIR]         rewrite both records (default build/bin)
#   scripts/objects.sh compare BIN_A BIN_B [--large]   compare two builds
#   scripts/objects.sh flows BIN_DIR           the objects made with the
#       assembly listing on (-s), which keeps every function's code until the
#       object is written instead of encoding each function as soon as it is
#       generated, compared with tests/objects/checksums.txt at the settings
#       without abstraction (-O-, -Opa-), where the two flows differ (the
#       sources of tests/objects/flows are in both)
#   scripts/objects.sh listing BIN_DIR COMPILER SETTING FILE [FUNCTION...]
#       the assembly listing (-s) of the FILE's functions (all without a
#       name) as that compiler makes it at that setting: run with the bin
#       directory of each build to see what moved
#
# Only the four programs are needed (scripts/build.sh builds them into
# build/bin). --large adds a module of 10,000 lines, a switch of 1,000 cases
# and 1,000 if statements (slow at some settings). JOBS (default 4)
# compilations run at once.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/generate.sh"
golden=${CHECKSUMS:-$root/tests/objects/checksums.txt}
golden_parts=${FUNCTIONS:-$root/tests/objects/functions.txt}
jobs=${JOBS:-4}
# Where sums writes the checksums of each object's functions and sections
# (nowhere when empty).
parts_out=
# The sources sums compiles (all when empty).
only=()
# The settings sums compiles them at (each compiler's all when empty).
only_settings=()

# A setting of several options separates them by commas.
extended_settings=(default -O- -Om- -On- -Ou- -Os- -Ot- -Ob- -Od- -Opa- -Op- -Or- -Ow- -Oi+ -pa=16)
traditional_settings=(default -O- -Opa- -pa=16)

usage() {
  echo "usage: scripts/objects.sh sums BIN_DIR [--large] | check BIN_DIR [FILE...] | update [BIN_DIR] | compare BIN_A BIN_B [--large] | flows BIN_DIR | listing BIN_DIR COMPILER SETTING FILE [FUNCTION...]" >&2
  exit 2
}

# sources DIR [--large]: writes the generated sources into DIR next to
# copies of the corpus; only those of "only" when it names any.
sources() {
  cp "$root"/tests/objects/corpus/*.c "$root"/tests/bench/programs/*.c "$1"/
  cp "$root"/tests/objects/flows/*.c "$1"/
  generate_header "$1/device.h"
  local name lines generated=(module-1500 switch-300 ifs-300 chain-char-1000 chain-int-800 chain-elseif-2000)
  [ "${2:-}" != --large ] || generated+=(module-10000 switch-1000 ifs-1000)
  for name in "${generated[@]}"; do
    if [ ${#only[@]} -gt 0 ] && ! member "$name.c" "${only[@]}"; then continue; fi
    lines=${name##*-}
    case $name in
      module-*) generate_module "$lines" "$1/$name.c" ;;
      switch-*) generate_switch "$lines" "$1/$name.c" ;;
      ifs-*) generate_ifs "$lines" "$1/$name.c" ;;
      chain-char-*) generate_chain char "$lines" "$1/$name.c" ;;
      chain-int-*) generate_chain int "$lines" "$1/$name.c" ;;
      chain-elseif-*) generate_chain elseif "$lines" "$1/$name.c" ;;
    esac
  done
  if [ ${#only[@]} -gt 0 ]; then
    for name in "$1"/*.c; do
      member "${name##*/}" "${only[@]}" || rm -f "$name"
    done
  fi
}

# member WORD LIST...: whether WORD is one of the LIST.
member() {
  local word=$1 w
  shift
  for w in "$@"; do [ "$w" != "$word" ] || return 0; done
  return 1
}

# records COLUMN WORDS FILE: the lines of the records FILE whose COLUMN (2
# the setting, 3 the file) is one of the blank-separated WORDS.
records() {
  awk -v column="$1" -v words="$2" 'BEGIN { n = split(words, l, " "); for (i = 1; i <= n; i++) w[l[i]] = 1 } $column in w' "$3"
}

# The checksum of one object (its file the argument), masked as "one" says,
# on standard output. With PARTS set it also appends to that file one line:
# HEAD (the object's compiler, setting and file) and the checksum, then,
# each after a tab, "function NAME SUM" for each
# function of a code section (its bytes, from its symbol to the next
# function's or the section's end, with the relocations and line numbers
# among them, each relocation by its symbol's name) and "section NAME SUM"
# for each section (its header's name, address, size and flags, and the
# bytes, relocations and line numbers no function holds). An object too
# short to read has its own checksum alone.
object_sums='
use strict; use Digest::SHA qw(sha256_hex);
local $/; open(my $in, "<:raw", $ARGV[0]) or die "$ARGV[0]: $!"; my $d = <$in>;
substr($d, 4, 4) = "\0\0\0\0" if length($d) >= 8;
my $w = $ENV{WORK}; (my $m = $w) =~ s/[^.\/]+$/"0" x length($&)/e; $d =~ s/\Q$w\E/$m/g;
my $sum = substr(sha256_hex($d), 0, 16);
print "$sum\n";
exit 0 unless $ENV{PARTS};
my @out;
END { if (open(my $parts, ">>", $ENV{PARTS})) { print $parts join("\t", "$ENV{HEAD} $sum", @out), "\n"; } }
exit 0 if length($d) < 20;
my ($nscns, $symptr, $nsyms, $opthdr) = unpack("x2 v x4 V V v", $d);
my $strtab = $symptr + 20 * $nsyms;
exit 0 if $strtab > length($d) || 20 + $opthdr + 40 * $nscns > length($d);
sub name_of {
  my ($zero, $offset) = unpack("V V", $_[0]);
  my $s = $zero ? $_[0] : substr($d, $strtab + $offset, 256);
  $s =~ s/\0.*//s; return $s;
}
my (@sections, @names, %functions);
for my $n (1 .. $nscns) {
  my @h = unpack("a8 V V V V V V v v V", substr($d, 20 + $opthdr + 40 * ($n - 1), 40));
  push @sections, { name => name_of($h[0]), paddr => $h[1], size => $h[3], data => $h[4], rel => $h[5],
                    line => $h[6], nrel => $h[7], nline => $h[8], flags => $h[9] };
}
for (my $i = 0; $i < $nsyms; ) {
  my ($raw, $value, $scn, $type, $class, $naux) = unpack("a8 V s V C C", substr($d, $symptr + 20 * $i, 20));
  $names[$i] = name_of($raw);
  push @{$functions{$scn}}, [$value, $names[$i]]
    if $naux && ($class == 2 || $class == 3) && $scn > 0 && $scn <= $nscns && ($sections[$scn - 1]{flags} & 0x20);
  $i += 1 + $naux;
}
for my $n (1 .. $nscns) {
  my $s = $sections[$n - 1];
  my @parts = sort { $a->[0] <=> $b->[0] } map { [$_->[0] - $s->{paddr}, $_->[1]] } @{$functions{$n} || []};
  my @starts = map { $_->[0] } @parts;
  # The part an offset of the section lies in: the last function that
  # starts at or before it, or the section itself (-1).
  my $part_of = sub {
    my ($at, $lo, $hi) = ($_[0], -1, $#starts);
    while ($lo < $hi) {
      my $mid = int(($lo + $hi + 1) / 2);
      if ($starts[$mid] <= $at) { $lo = $mid } else { $hi = $mid - 1 }
    }
    return $lo;
  };
  my @text = ("") x (@parts + 1);
  my $bytes = $s->{data} ? substr($d, $s->{data}, $s->{size}) : "";
  for my $k (0 .. $#parts) {
    my $end = $k < $#parts ? $starts[$k + 1] : length($bytes);
    $text[$k] .= "code " . unpack("H*", substr($bytes, $starts[$k], $end - $starts[$k])) . "\n" if $starts[$k] <= length($bytes);
  }
  $text[-1] .= "header $s->{name} $s->{paddr} $s->{size} $s->{flags}\n";
  $text[-1] .= "code " . unpack("H*", substr($bytes, 0, $starts[0])) . "\n" if @starts && $starts[0] > 0;
  $text[-1] .= "code " . unpack("H*", $bytes) . "\n" unless @starts;
  for my $r (0 .. $s->{nrel} - 1) {
    my ($at, $sym, $offset, $type) = unpack("V V s v", substr($d, $s->{rel} + 12 * $r, 12));
    my $k = $part_of->($at);
    $text[$k] .= "reloc " . ($at - ($k < 0 ? 0 : $starts[$k])) . " " . ($names[$sym] // "#$sym") . " $offset $type\n";
  }
  for my $l (0 .. $s->{nline} - 1) {
    my ($line, $at) = unpack("x4 v V", substr($d, $s->{line} + 16 * $l, 16));
    $at -= $s->{paddr};
    my $k = $part_of->($at);
    $text[$k] .= "line $line " . ($at - ($k < 0 ? 0 : $starts[$k])) . "\n";
  }
  push @out, "function $parts[$_][1] " . substr(sha256_hex($text[$_]), 0, 16) for 0 .. $#parts;
  push @out, "section $s->{name} " . substr(sha256_hex($text[-1]), 0, 16);
}

'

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
  # in each of the two flows once, at each compiler's default setting (which
  # keeps a section's code until it is optimized, for abstraction) and at
  # -Opa- (which encodes each function as it is generated), and not at the
  # other settings.
  local asan=${ASAN_OPTIONS:-}
  if { [ "$setting" != default ] && [ "$setting" != -Opa- ]; } || [ -n "${extra_option:-}" ]; then
    asan="${asan:+$asan:}detect_leaks=0"
  fi
  rm -f object.o
  # (The group's redirection also silences the shell's report of a
  # compiler that dies of a signal, which counts as refused.)
  if { ASAN_OPTIONS=$asan "$bin/$compiler" "$file" "${args[@]}" -fo=object.o -fe=errors.txt >/dev/null 2>stderr.txt; } 2>/dev/null && [ -f object.o ]; then
    # The object's line and its parts go on one line of the file's parts,
    # so that sorting the lines keeps each object's parts with it.
    local sum
    sum=$(WORK=$work PARTS=${parts_out:+$work/parts/$file} HEAD="$compiler $setting $file" perl -e "$object_sums" object.o)
    echo "$compiler $setting $file $sum" > "$out"
  else
    echo "$compiler $setting $file failed" > "$out"
    [ -z "$parts_out" ] || echo "$compiler $setting $file failed" >> "$work/parts/$file"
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
      if [ ${#only_settings[@]} -gt 0 ] && ! member "$s" "${only_settings[@]}"; then continue; fi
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
  mkdir "$work/src" "$work/out" "$work/run" "$work/parts"
  sources "$work/src" "$large"
  for f in "${only[@]}"; do
    [ -f "$work/src/$f" ] || { echo "$f is none of the sources" >&2; exit 2; }
  done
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
  # Each object's line, then its parts indented below it.
  [ -z "$parts_out" ] || cat "$work"/parts/* | LC_ALL=C sort | sed 's/\t/\n  /g' > "$parts_out"
  cd "$root"
  rm -rf "$work"
  trap - EXIT
}

# What moved between two sets of parts (sums' parts_out): for each object
# whose checksum differs, the functions and sections whose checksums differ
# (with those only one side has), then the command that lists the functions
# in each build. Arguments: the parts of build A and of B, the checksums B
# is held to (empty: B's parts' own), the names of A and B, and their bin
# directories (B's may be a description of where to get one; no listings
# are named when A's is empty).
report_moves='
use strict; use warnings;
my ($parts_a, $parts_b, $record, $name_a, $name_b, $bin_a, $bin_b) = @ARGV;
sub read_parts {
  my (%objects, $key);
  open(my $in, "<", $_[0]) or return {};
  while (<$in>) {
    chomp;
    if (/^  (\S+ \S+) (\S+)$/) { $objects{$key}{parts}{$1} = $2 if defined $key; }
    elsif (/^(\S+ \S+ \S+) (\S+)$/) { $key = $1; $objects{$key} = { sum => $2, parts => {} }; }
  }
  return \%objects;
}
my ($objects_a, $objects_b) = (read_parts($parts_a), read_parts($parts_b));
my %sum_b;
if ($record ne "") {
  open(my $in, "<", $record) or die "$record: $!";
  while (<$in>) { $sum_b{$1} = $2 if /^(\S+ \S+ \S+) (\S+)$/; }
} else {
  $sum_b{$_} = $objects_b->{$_}{sum} for keys %$objects_b;
}
my %seen;
my @keys = sort grep { !$seen{$_}++ && ($objects_a->{$_} ? $objects_a->{$_}{sum} : "") ne ($sum_b{$_} // "") } (keys %$objects_a, keys %sum_b);
exit 0 unless @keys;
print "what moved, by object (compiler, setting, file):\n";
my @listings;
for my $key (@keys) {
  my ($sa, $sb) = ($objects_a->{$key} ? $objects_a->{$key}{sum} : undef, $sum_b{$key});
  if (!defined $sa) { print "  $key: in $name_b alone\n"; next; }
  if (!defined $sb) { print "  $key: in $name_a alone\n"; next; }
  if ($sa eq "failed" || $sb eq "failed") { print "  $key: refused in " . ($sa eq "failed" ? $name_a : $name_b) . "\n"; next; }
  if (!$objects_b->{$key} || $objects_b->{$key}{sum} ne $sb) {
    print "  $key: the recorded functions are of another object; record both files anew with scripts/objects.sh update\n";
    next;
  }
  my ($pa, $pb) = ($objects_a->{$key}{parts}, $objects_b->{$key}{parts});
  my (%changed, @functions);
  for my $part (sort keys %{{ %$pa, %$pb }}) {
    my ($kind, $name) = split / /, $part;
    my $what = !exists $pb->{$part} ? "$name (in $name_a alone)" : !exists $pa->{$part} ? "$name (in $name_b alone)"
             : $pa->{$part} ne $pb->{$part} ? $name : next;
    push @{$changed{$kind}}, $what;
    push @functions, $name if $kind eq "function";
  }
  my @said;
  push @said, "functions " . join(", ", @{$changed{function}}) if $changed{function};
  push @said, "sections " . join(", ", @{$changed{section}}) if $changed{section};
  print "  $key: " . (@said ? join("; ", @said) : "no function or section: the symbol table or the header") . "\n";
  push @listings, "$key @functions" if @functions;
}
exit 0 unless @listings && $bin_a ne "";
print "their listings: each command below, once with each BIN\n";
print "  BIN of $name_a: $bin_a\n  BIN of $name_b: $bin_b\n";
print "  scripts/objects.sh listing BIN $_\n" for @listings;
'

# listing BIN COMPILER SETTING FILE [FUNCTION...]: the -s listing of the
# functions, from the first line of each one's code to its end.
listing() {
  local bin compiler=$2 setting=$3 file=$4
  bin=$(cd "$1" && pwd)
  shift 4
  [ -x "$bin/$compiler" ] || { echo "no $compiler in $bin" >&2; exit 2; }
  only=("$file")
  work=$(mktemp -d /tmp/kz-objects.XXXXXXXX)
  # shellcheck disable=SC2064
  trap "rm -rf '$work'" EXIT
  local large=
  case $file in module-10000.c | switch-1000.c | ifs-1000.c) large=--large ;; esac
  sources "$work" "$large"
  [ -f "$work/$file" ] || { echo "$file is none of the sources" >&2; exit 2; }
  local args=(-s)
  [ "$setting" = default ] || args+=("$setting")
  (cd "$work" && "$bin/$compiler" "$file" "${args[@]}" -fo=object.o -fe=errors.txt) > "$work/listing.txt" || true
  awk -v names="$*" '
    BEGIN { n = split(names, list, " "); for (i = 1; i <= n; i++) wanted[list[i]] = 1 }
    /OC_BFUNCT: / { name = $NF; on = (n == 0 || name in wanted) }
    on { print }
    /OC_EFUNCT: / { on = 0 }' "$work/listing.txt"
}

case "${1:-}" in
  sums) [ $# -ge 2 ] || usage; sums "$2" "${3:-}" ;;
  check)
    [ $# -ge 2 ] || usage
    bin=$2
    shift 2
    only=("$@")
    mine=$(mktemp) mine_parts=$(mktemp) expected=$(mktemp)
    parts_out=$mine_parts sums "$bin" > "$mine"
    if [ ${#only[@]} -gt 0 ]; then
      records 3 "${only[*]}" "$golden" > "$expected"
    else
      cp "$golden" "$expected"
    fi
    if ! diff "$mine" "$expected" > "$mine.diff"; then
      echo "the objects differ from $golden (< this build, > the recorded ones):"
      cat "$mine.diff"
      recorded=$(git -C "$root" log -1 --format=%h -- "$golden" 2>/dev/null || true)
      before="/tmp/before/build/bin, a build of the commit that recorded them (git worktree add /tmp/before ${recorded:-COMMIT} && /tmp/before/scripts/build.sh)"
      perl -e "$report_moves" "$mine_parts" "$golden_parts" "$expected" "this build" "the record" "$(cd "$bin" && pwd)" "$before"
      echo "when the change of generated code is meant, record it with: scripts/objects.sh update"
      rm -f "$mine" "$mine_parts" "$expected" "$mine.diff"
      exit 1
    fi
    rm -f "$mine" "$mine_parts" "$expected" "$mine.diff"
    echo "objects identical to the recorded checksums"
    ;;
  update)
    parts_out=$golden_parts sums "${2:-$root/build/bin}" > "$golden"
    echo "wrote $golden and $golden_parts"
    ;;
  compare)
    [ $# -ge 3 ] || usage
    a=$(mktemp) b=$(mktemp) pa=$(mktemp) pb=$(mktemp)
    parts_out=$pa sums "$2" "${4:-}" > "$a"
    parts_out=$pb sums "$3" "${4:-}" > "$b"
    if diff "$a" "$b"; then
      echo "identical: $(wc -l < "$a") objects"
      status=0
    else
      perl -e "$report_moves" "$pa" "$pb" "" "$2" "$3" "$2" "$3"
      status=1
    fi
    rm -f "$a" "$b" "$pa" "$pb"
    exit $status
    ;;
  flows)
    [ $# -eq 2 ] || usage
    # With abstraction on, a compilation keeps every function's code until
    # the object is written whether the listing is on or not, so the two
    # flows differ only at the settings without abstraction.
    only_settings=(-O- -Opa-)
    b=$(mktemp) bparts=$(mktemp) expected=$(mktemp)
    extra_option=-s parts_out=$bparts sums "$2" > "$b"
    records 2 "${only_settings[*]}" "$golden" > "$expected"
    if diff "$expected" "$b"; then
      echo "identical with and without the listing: $(wc -l < "$b") objects"
      status=0
    else
      echo "the objects differ (< encoded per function, as recorded; > kept until written)"
      perl -e "$report_moves" "$bparts" "$golden_parts" "$expected" "the listing's flow" "the record" "" ""
      status=1
    fi
    rm -f "$b" "$bparts" "$expected"
    exit $status
    ;;
  listing) [ $# -ge 5 ] || usage; shift; listing "$@" ;;
  *) usage ;;
esac
