#!/usr/bin/env bash
# A failed objects check names what moved: planted changes in copies of the
# records of one corpus file must come back as the functions they touch,
# with the command that lists them, and that command must list them.
#
#   tests/objects/report_test.sh BIN_DIR
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
bin=$1
file=translate_firmware-dump_0.c
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAILED: $1" >&2
  echo "--- the check's output:" >&2
  cat "$work/out.txt" >&2
  exit 1
}

# The planted changes, each in the records of one setting of the file:
#   -O-: the object and its function step moved;
#   default: the object moved and main is not recorded (the build alone has it);
#   traditional -O-: the object moved but its functions were recorded for
#   another object (a record of the functions older than the checksums).
perl -ne '
  BEGIN { $file = shift }
  s/^(tarnkz-extended (-O-|default) \Q$file\E) \S+$/$1 0000000000000000/;
  s/^(tarnkz-traditional -O- \Q$file\E) \S+$/$1 1111111111111111/;
  print' "$file" "$root/tests/objects/checksums.txt" > "$work/checksums.txt"
perl -ne '
  BEGIN { $file = shift }
  if (/^\S/) { $group = /^tarnkz-extended (-O-|default) \Q$file\E / ? $1 : ""; }
  s/^(tarnkz-extended (-O-|default) \Q$file\E) \S+$/$1 0000000000000000/;
  s/^(  function step) \S+$/$1 0000000000000000/ if $group eq "-O-";
  next if $group eq "default" && /^  function main /;
  print' "$file" "$root/tests/objects/functions.txt" > "$work/functions.txt"

status=0
CHECKSUMS=$work/checksums.txt FUNCTIONS=$work/functions.txt \
  bash "$root/scripts/objects.sh" check "$bin" "$file" > "$work/out.txt" 2>&1 || status=$?
[ "$status" = 1 ] || fail "the check ended with status $status, not 1"

expect() { grep -Fxq -- "$1" "$work/out.txt" || fail "no line '$1'"; }
expect "  tarnkz-extended -O- $file: functions step"
expect "  tarnkz-extended default $file: functions main (in this build alone)"
expect "  tarnkz-traditional -O- $file: the recorded functions are of another object; record both files anew with scripts/objects.sh update"
expect "  scripts/objects.sh listing BIN tarnkz-extended -O- $file step"
expect "  scripts/objects.sh listing BIN tarnkz-extended default $file main"
moved=$(grep -c "^  tarnkz-.* $file: " "$work/out.txt" || true)
[ "$moved" = 3 ] || fail "$moved objects named as moved, not the 3 planted"

# The command lists the one function, from its start to its end.
bash "$root/scripts/objects.sh" listing "$bin" tarnkz-extended -O- "$file" step > "$work/listing.txt"
cp "$work/listing.txt" "$work/out.txt"
[ "$(grep -c "OC_BFUNCT: " "$work/listing.txt")" = 1 ] || fail "the listing holds other functions than step"
head -1 "$work/listing.txt" | grep -q "OC_BFUNCT: step$" || fail "the listing does not start at step"
tail -1 "$work/listing.txt" | grep -q "OC_EFUNCT: step$" || fail "the listing does not end with step"
[ "$(wc -l < "$work/listing.txt")" -gt 2 ] || fail "the listing of step holds no code"
echo "the check named what moved and its listing"
