// The action templates of the shift and complement rules of every width:
// x << n, x >> n, x <<= n, x >>= n and ~x.
//
// Every right shift is logical: zeros enter at the top whatever the
// operand's declared signedness. Only the bit-field rules look at a sign:
// a signed field is sign-extended before it is shifted.
//
// The rules pass where their operands lie as places: the LOC_* places of
// core_actions.h (access RAM or an access-bank register, banked RAM, a
// frame slot, behind FSR0, in program memory behind TBLPTR) or one of the
// SH_* places below. A rule with a constant count names the count it was
// chosen for; its action checks the node's count against it.
//
// The hand-down of a destination to an operand computed in place is the
// pre-order a16_down of arith16_actions.h (words 2: symbol and offset; 1:
// a frame slot's offset only).
#pragma once

#include "codegen/grammar/shared/core_actions.h"
#include "codegen/grammar/engine/engine.h"

namespace kz {

enum {
    SH_WREG = 10,  // wreg: W
    SH_WREG_Z,     // wreg_Z: W, with Z set from it by its code
    SH_SREG,       // s8ram8 as a count: a transient register, counted down in place
    SH_WREGZE,     // wregZE: the low byte in W, the upper bytes 0
    SH_MARG,       // marg16 .. marg32: pushed on the software stack
    SH_GCNST,      // gcnst: a general constant
    SH_INPLACE,    // rv16ram8, rv16stk_i ... as operand: already in the destination
};

// ---- 8 bits ----

// x << n or x >> n with a run-time count: the value at vplace, the count at
// cplace (leaf 0 the value, leaf 1 the count). A count that must wait in a
// temporary while the value is computed gets one in banked RAM, or with
// banked_temp 0 (the traditional temporaries) in access RAM.
void sh8_var(pcodell_t *p, int left, int vplace, int cplace, int banked_temp = 1);
// W << k into PRODL, k the icnst leaf.
void sh8_pow2(pcodell_t *p);
// x << count or x >> count into W; z says the result must set Z (one
// right shift of W by 4 does without).
void sh8_const(pcodell_t *p, int left, int count, int place, int z);
// x <<= c, x >>= c in place by the constant count of the node.
void sh8_assign_const(pcodell_t *p, int left, int place);
// x <<= n, x >>= n in place by a run-time count at cplace.
void sh8_assign_var(pcodell_t *p, int left, int place, int cplace);
// A bit-field behind FSR0 or TBLPTR (where) shifted by a count variable.
void sh8_bitfield(pcodell_t *p, int left, int where, int cplace);
// A one-bit bit-field shifted by a constant, as a statement.
void sh8_bitfield_one(pcodell_t *p, int left);
// ~x into W.
void com8(pcodell_t *p, int place);
// ~x in the destination that the operand was computed into.
void com8_in_place(pcodell_t *p, int banked);

// ---- 16 bits ----
//
// The destination place (dplace) is where the result record says the value
// goes: LOC_ACCESS (rv16ram8), LOC_BANKED (rv16ram16) or LOC_STACK
// (rv16stk_i). The operand's place (splace) is LOC_ACCESS (v16ram8,
// s16ram8), LOC_BANKED, LOC_STACK (v16stk_i), LOC_FSR0, LOC_TBLPTR,
// SH_MARG, SH_WREGZE, SH_GCNST, or SH_INPLACE for an operand already
// computed into the destination.

// How a loop by a run-time count in W starts.
enum {
    SH_GUARD_Z,     // Z is set from the count: BZ over the loop
    SH_GUARD_TEST,  // XORLW 0 sets Z from the count, then BZ over the loop
    SH_GUARD_ENTER, // enter at the decrement, loop while it is not negative
};

// x << count or x >> count into the destination; count -n stands for n or
// more (every count byte from n up).
void sh16_const(pcodell_t *p, int left, int dplace, int splace, int count);
// x << W or x >> W into the destination (leaf 0 the operand, leaf 1 the
// count).
void sh16_var(pcodell_t *p, int left, int dplace, int splace, int guard);
// 1 << W through the runtime routine, into PRODH:PRODL (dplace SH_PROD)
// or an access-RAM destination.
// With record 0 the call leaves no stack-usage record (the traditional
// build keeps none).
void sh16_pow2(pcodell_t *p, int dplace, int record = 1);
// x >> k in place by an icnst count (leaf 1), which is loaded into W.
void sh16_loop_icnst(pcodell_t *p, int left);
// x <<= n, x >>= n on RAM (place LOC_ACCESS, LOC_BANKED, the address leaf
// pram8 or pram16), FSR0 or TBLPTR objects through the in-place idioms,
// by W (SH_WREG), a byte variable (LOC_ACCESS, LOC_BANKED) or an icnst
// (SH_ICNST).
void sh16_assign_idiom(pcodell_t *p, int left, int place, int cplace);
// x <<= count, x >>= count on a RAM variable or a frame slot.
void sh16_assign_const(pcodell_t *p, int left, int place, int count);
// x <<= W, x >>= W on a frame slot.
void sh16_assign_var(pcodell_t *p, int left, int guard);
// ~x into the destination, or (dplace SH_WREG) its low byte into W.
void com16(pcodell_t *p, int dplace, int splace);

// ---- 24 and 32 bits (n bytes) ----
//
// Places as for 16 bits; a count may also be a frame slot (LOC_STACK).

// x << count, x >> count into the destination through the multi-byte
// idioms.
void shw_value(pcodell_t *p, int left, int n, int dplace, int splace, int cplace);
// x >> 8m of a RAM variable into the destination by byte moves.
void shw_bytes(pcodell_t *p, int left, int n, int dplace, int splace, int count);
// x <<= count, x >>= count in place through the idioms; the object a RAM
// variable (an address leaf, or a temporary), or behind FSR0 or TBLPTR.
void shw_assign(pcodell_t *p, int left, int n, int place, int cplace);
// x <<= 8m, x >>= 8m of a RAM variable by byte moves.
void shw_assign_bytes(pcodell_t *p, int left, int n, int place, int count);
// ~x into the destination.
void comw(pcodell_t *p, int n, int dplace, int splace);

enum {
    SH_PROD = 20,  // PRODH:PRODL
    SH_ICNST,      // an icnst leaf
    SH_WREGC,      // wregC: the low byte in W, the high byte the carry
    SH_SEXT_W,     // I_C8TO16S(wreg): W sign-extended
};

}  // namespace kz
