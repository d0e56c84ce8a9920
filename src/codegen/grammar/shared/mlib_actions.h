// Actions of the runtime-library calls: operations without a short inline
// sequence (division, remainder, wide multiplication) call a routine that
// takes its operands on the software stack and leaves its result there.
//
// The right operand is pushed first, the left one last, each low byte
// first through POSTINC1; the routine replaces both by its n-byte result,
// so one evaluation pushes 2n bytes, the call removes n and the pop that
// takes the result off removes the other n. Every change of FSR1 gets its
// stack-usage record.
#pragma once

#include "codegen/genkz.h"
#include "codegen/grammar/shared/call_actions.h"
#include "codegen/grammar/shared/core_actions.h"

namespace kz {

struct pcodell_t;
struct sym_record;

// stmt: margN: the unused result dropped (SUBFSR 1,n).
void mlib_discard(pcodell_t *p, int n);
// wreg: marg8: the result byte into W.
void mlib_result_w(pcodell_t *p);
// rvN..: margN: the result popped, high byte first, into the destination the
// parent wrote into the result record (LOC_BANKED or LOC_STACK).
void mlib_result(pcodell_t *p, int where, int n);
// margN: OP(margN,margN): the right operand's code, the left one's, CALL.
void mlib_call(pcodell_t *p, sym_record *routine);
// lvalue: OPA(lvalue,margN): a op= b with b pushed: the lvalue at `where`
// (LOC_BANKED, LOC_STACK, LOC_FSR0, LOC_TBLPTR) of n bytes pushed as the
// left operand, the routine called and the result popped back into it.
void mlib_compound(pcodell_t *p, int where, int n, sym_record *routine);

// field op= b on an 8-bit bit-field at `where` (LOC_ACCESS, LOC_BANKED,
// LOC_FSR0, LOC_TBLPTR): the field extracted right-aligned, sign-extended
// when the field is signed (whatever the routine's signedness: a signed
// field divided by an unsigned byte is its value converted, as a signed
// char's would be), pushed as the left operand, and the routine's result
// merged back into the field's byte.
void mlib_bitfield_compound(pcodell_t *p, int where, sym_record *routine);
// margM: CONV(margN): a conversion from or to float; the routine replaces
// its operand by the result and, unlike an operation, gets no call record.
void mlib_convert(pcodell_t *p, sym_record *routine);
// bnzero: I_TSTF(marg32): the float compared with 0.0 through __eqFP, the
// answer inverted so that Z is clear when the float is not zero.
void mlib_float_nonzero(pcodell_t *p);
// What a float step gives back.
enum {
  FSTEP_IN_PLACE, // ++x, --x, or x++ and x-- unused: the variable itself
  FSTEP_OLD_VALUE // x++ or x-- used: the old value, in the RAM destination
                  // the parent wrote into the result record
};
// ++x, --x, x++ or x-- on a float: 1.0 pushed as the right operand, then
// the compound form at `where`; with FSTEP_OLD_VALUE x's old value is
// copied into the destination on the way (its four bytes in one bank).
void mlib_float_step(pcodell_t *p, int where, sym_record *routine, int value);

} // namespace kz
