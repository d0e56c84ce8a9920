#!/usr/bin/env bash
# mkgrammar --explain on rules of both grammars: a rule's line, the line of
# the rule it shares, a chain rule, a sequence's steps, and the functions an
# action reaches in the call graph of a small program compiled as
# scripts/explain.sh compiles the compiler (callgraph_fixture.cpp).
#
#   explain_test.sh MKGRAMMAR CXX SOURCE_DIR WORK_DIR
set -euo pipefail
mkgrammar=$1 cxx=$2 root=$3 work=$4
grammar=$root/src/codegen/grammar
ops=(--operators "$root/src/translate/opcodes.def")
extended=("${ops[@]}" --root "$root")
traditional=("${ops[@]}" --root "$root" --base "$grammar/extended/genkz-main.grm")
failed=0
mkdir -p "$work"

# expect NAME TEXT... < OUTPUT: every TEXT is a line of the output, or (with
# a leading '~') a part of one.
expect() {
  local name=$1 out
  shift
  out=$(cat)
  for want in "$@"; do
    if [ "${want:0:1}" = "~" ]; then
      grep -qF -- "${want:1}" <<<"$out" && continue
    else
      grep -qxF -- "$want" <<<"$out" && continue
    fi
    echo "FAIL $name: no line '$want' in:"
    echo "$out"
    failed=1
  done
}

"$mkgrammar" "${extended[@]}" --explain E2700 "$grammar/extended/genkz-main.grm" | expect "a sequence (E2700)" \
  "E2700  src/codegen/grammar/extended/genkz-arith-assign16.grm:27" \
  'post  aa16("S=S,S/LR", "MOVF y,W; OPLO x,F; MOVF y+1,W; OPHI x+1,F")' \
  '    shape "S=S,S/LR"' "        MOVF y,W" "        OPLO x,F" "        MOVF y+1,W" "        OPHI x+1,F"

"$mkgrammar" "${traditional[@]}" --explain T2598 "$grammar/traditional/trad-main.grm" | expect "a shared rule (T2598)" \
  "T2598  src/codegen/grammar/traditional/trad-arith-assign16.grm:12" \
  "shares E2686 (its actions, unless the line gives its own):" \
  "E2686  src/codegen/grammar/extended/genkz-arith-assign16.grm:13" \
  "post  aa_wide(2, AA_COP, LOC_BANKED, LOC_BANKED, AA_NOWHERE)"

"$mkgrammar" "${extended[@]}" --explain E3908 "$grammar/extended/genkz-main.grm" | expect "a chain rule (E3908)" \
  "E3908  src/codegen/grammar/extended/genkz-bitfields.grm:5" "chain rule stmt: vbitfonestk_i" "post  copy_leaf()"

# The letter names the grammar; a rule it does not have is refused.
for bad in T2700 E99999; do
  if "$mkgrammar" "${extended[@]}" --explain $bad "$grammar/extended/genkz-main.grm" >/dev/null 2>"$work/err"; then
    echo "FAIL: --explain $bad was not refused"
    failed=1
  fi
done

# The call graph: the constructors reached through a table and through a
# pointer are there, the library's sort is left out but the comparison it
# is given is not.
rm -rf "$work/cg" && mkdir -p "$work/cg"
"$cxx" -std=c++20 -O0 -fno-inline -ffunction-sections -fdata-sections -fcallgraph-info \
  -c "$root/tests/explain/callgraph_fixture.cpp" -o "$work/cg/callgraph_fixture.cpp.o"
out=$("$mkgrammar" "${extended[@]}" --callgraph "$work/cg" --explain E2686 "$grammar/extended/genkz-main.grm")
f=tests/explain/callgraph_fixture.cpp
expect "the call graph" \
  "    kz::(anonymous namespace)::post_2686(kz::pcodell_t*)  $f:48" \
  "      kz::aa_fixture(kz::pcodell_t*, int)  $f:44" \
  "        kz::okz_op(int, int)  $f:37" \
  "~kz::(anonymous namespace)::s_less(int, int)  $f:33" \
  "~kz::(anonymous namespace)::s_operation(int, int)  $f:28" \
  "~kz::ikz_ADDWF(int)  $f:17  [constructor]" "~kz::ikz_IORWF(int)  $f:18  [constructor]" \
  "~kz::ikz_XORWF(int)  $f:19  [constructor]" "~kz::ikz_MOVF(int)  $f:16  [constructor]" <<<"$out"
if grep -q "std::" <<<"$out"; then
  echo "FAIL: the library's functions are named:"
  echo "$out"
  failed=1
fi
exit $failed
