// The traditional build's floating point: every operation loads argument A
// (the four bytes from __AARGB2) and argument B (from __BARGB2), calls one
// math-library routine and finds its result in A (a comparison's in W).
// Float constants into A or B, arithmetic, comparisons, compound
// assignments, and ++/-- in data and program memory.
#pragma once

#include <cstdint>

namespace kz {

struct pcodell_t;
struct sym_record;

// Where the operands of tf_binary lie.
enum {
    TFX_VAR = 0,  // x: the location of leaf 0, copied into A
    TFX_A,        // x: already in A (its code comes after y's)
    TFY_B = 0,    // y: already in B
    TFY_FRAME,    // y: the frame float at leaf 1's offset, read into B
    TFY_FRAME0,   // y: the frame float at offset 0, walked with FSR2
    TFY_ZERO,     // y: 0.0 stored into B (a test for non-zero)
};

// Flags of tf_binary.
enum {
    TFB_TO_DST = 1,  // A copied into the destination the result record holds
    TFB_FLAG_Z = 2,  // a comparison: XORLW 1 leaves Z set when W was 1
};

// Where the lvalue of tf_compound and tf_step lies.
enum {
    TFL_VAR = 0,      // the location of leaf 0 (pram8, pram16)
    TFL_FSR0,         // at FSR0
    TFL_TBLPTR,       // in program memory at TBLPTR
    TFL_FRAME,        // the frame slot at leaf 0's offset (pstk)
    TFL_FRAME0,       // the frame slot at offset 0 (pstk0)
    TFL_FRAME0_FSR0,  // the same, reached through FSR0 set from FSR2
};

// What tf_step leaves.
enum {
    TFS_NEW = 0,     // the new value in A
    TFS_STMT,        // nothing (a statement); a frame slot written downward
    TFS_STMT_UP,     // nothing; a frame slot written upward
    TFS_OLD,         // the old value in the destination the result record holds
};

// Flag of tf_step: a frame slot is read with one MOVLW per byte instead of
// stepping W with INCF.
enum { TFS_MOVLW_WALK = 1 };

// The node's float constant into the four bytes from reg (REG_AARGB2,
// REG_BARGB2).
void tf_constant(pcodell_t *p, int reg);
// x op y through routine, x and y placed as x_form and y_form say.
void tf_binary(pcodell_t *p, sym_record *routine, int x_form, int y_form, int flags);
// x op= y through routine for an lvalue at lvalue (TFL_VAR, TFL_FSR0,
// TFL_TBLPTR); y is bargF for TFL_VAR, the variable of leaf 1 (the
// leaf-less I_CNSTF of the node's right kid with constant set) otherwise.
void tf_compound(pcodell_t *p, sym_record *routine, int lvalue, int constant);
// ++x, --x, x++, x-- of a float by 1.0 through routine (FPA32, FPS32).
void tf_step(pcodell_t *p, sym_record *routine, int lvalue, int result, int flags);

}  // namespace kz
