// The action templates of the wide arithmetic rules that work byte by byte
// over 2, 3 or 4 bytes: 24- and 32-bit add, and, or, xor and subtraction,
// the increments and decrements of 16, 24 and 32 bits, and the
// multiplications and divisions by constants that need no runtime routine.
//
// Operand places, as the rule lines name them (one letter each):
//   A  access RAM (v..ram8, rv..ram8), or access-bank special bytes (s32ram8)
//   B  banked RAM (v..ram16, rv..ram16, tmp32): a BANKSEL before the access
//   F  data memory behind FSR0 (rv..fsr0)
//   T  program memory behind TBLPTR (rv..tblptr)
//   S  a frame slot [k] (v16stk_i, rv16stk_i, pstk_i)
// An operand behind a pointer register or in special bytes has its code
// joined last, right before the instructions that read it.
#pragma once

namespace kz {

struct pcodell_t;

// n-byte I_cop or I_SUB of two operands into the result's location;
// places is "D=L,R" (D A or B; R for an s32ram8 operand, whose code comes
// last). The operation is the root's kind, or left minus right for I_SUB.
void aw_op(pcodell_t *p, int n, const char *places);
// n-byte operation with the integer constant of leaf const_leaf, applied in
// place to the result's location, where the other leaf has already computed
// its value; banked for an rv..ram16 result.
void aw_op_const(pcodell_t *p, int n, int const_leaf, int banked);
// A 32-bit temporary (leaf tmp_leaf) op= the other leaf's value (place
// src: A, B or F); the temporary is the result.
void aw_op_temp(pcodell_t *p, int tmp_leaf, char src);
// A 32-bit value in program memory op a constant into banked RAM.
void aw_op_rom_const(pcodell_t *p);
// The low byte of a 32-bit value and-ed with a constant whose low byte is
// 0xFF: the value's own byte 0 into W.
void aw_low_byte_and(pcodell_t *p, int banked);

// What an increment or decrement leaves as the expression's value.
enum {
    AW_NONE = 0,       // a statement
    AW_OBJECT = 1,     // the object itself (a pre form at a constant address)
    AW_INTO_RAM = 2,   // the new (pre) or old (post) value copied into D's RAM location
    AW_INTO_SLOT = 3,  // the same into D's frame slot
};
// ++ or -- (pre or post, by the root's operator) of an n-byte object in
// place (object: one of the places above as LOC_ACCESS .. LOC_TBLPTR), by
// the node's step.
void aw_step(pcodell_t *p, int n, int object, int value);

}  // namespace kz
