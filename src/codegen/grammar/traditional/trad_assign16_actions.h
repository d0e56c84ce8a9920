// Action templates of the traditional build's 16-bit compound assignments
// that have no extended twin: add and logic assignments with a stack-frame
// operand or lvalue, and multiplication, division and remainder
// assignments through the math library. Compiled into the traditional
// compiler's library alone.
#pragma once

namespace kz {

struct pcodell_t;

// The operation of trad_aa16_md.
enum : int { AA16_MUL, AA16_DIV, AA16_MOD };

// Where the operand of trad_aa16_md lies.
enum : int {
    AA16_BARG,   // already in the B bytes from __BARGB1
    AA16_AARG,   // already in the A bytes from __AARGB1
    AA16_RAM,    // the leaf's sym+offset in RAM
    AA16_CONST,  // the leaf's 16-bit constant
};

// lvalue op= operand for op AA16_MUL, AA16_DIV or AA16_MOD; lvalue is
// LOC_ACCESS, LOC_BANKED (given by its address), LOC_FSR0 or LOC_TBLPTR;
// own: the result is the lvalue itself, else the result nonterminal names
// where the value stays.
void trad_aa16_md(pcodell_t *p, int op, int is_signed, int lvalue, int operand, int own);
// stmt: I_cop16A(I_IND16RAM8(pram8), frame value at offset 0 (frame0) or
// at the operand's frame offset).
void trad_aa16_frame_operand(pcodell_t *p, int frame0);
// v16stk0: I_cop16A(v16stk0, wregZE): the frame value at offset 0 combined
// with the zero-extended byte in W.
void trad_aa16_frame0_wreg(pcodell_t *p);

}  // namespace kz
