// Actions of the bit-field rules: locating a field (its byte, bit offset,
// width and signedness in the record), reading it into W, storing into it,
// complementing, testing, incrementing and decrementing it.
//
// A field never spans two bytes, so every access is an operation on one
// byte: a file register in access RAM (LOC_ACCESS) or in banked RAM
// (LOC_BANKED, after a BANKSEL), a frame slot [k] (LOC_STACK), the byte at
// FSR0 (LOC_FSR0, INDF0) or the program-memory byte at TBLPTR (LOC_TBLPTR,
// read into TABLAT with TBLRD* and written back with TBLWT*). One-bit
// fields are accessed with the bit instructions, wider fields by masking
// and merging through W, so the other bits of the byte keep their values.
//
// A complemented one-bit value (the vnbitfone forms) is the field itself
// with the sense inverted; its consumers invert the bit when they read it.
//
// The chain rules between the bit-field forms, and the complements, are
// the core copy_leaf.
#pragma once

namespace kz {

struct pcodell_t;

// ---- locations ----
// What a location rule checks of its member: a width of one bit, a byte
// at member offset 0 (the traditional offset-0 frame forms).
enum { BF_ONE_BIT = 1, BF_AT_ZERO = 2 };
// I_BITF..(vstruct): the field of an aggregate at a known place; the frame
// forms (LOC_STACK, LOC_FRAME, LOC_FRAME0) take the byte's frame offset.
void bf_located(pcodell_t *p, int where, int check);
// I_IND8ROMn(bitf..rom): TBLPTR loaded with the address of the byte
// (n bytes of address).
void bf_rom_address(pcodell_t *p, int n);
// I_IND8RAMn(I_BITFRAMn(rvstructfsr0)): FSR0 advanced to the byte.
void bf_behind_fsr0(pcodell_t *p, int one_bit);
// I_IND8ROMn(I_BITFROMn(rvstructtblptr)): TBLPTR advanced to the byte
// (far: 24 bits).
void bf_behind_tblptr(pcodell_t *p, int one_bit, int far);

// ---- values into W ----
// A one-bit field's value (complemented: of its complement), 0 or 1, or 0
// or -1 for a signed field.
void bf_read_bit(pcodell_t *p, int where, int complemented);
// A field of any width, zero- or sign-extended.
void bf_read(pcodell_t *p, int where);

// ---- stores into one-bit fields; K1 the destination, K2 the source ----
// The value in W (bit 0 counts).
void bf1_store_w(pcodell_t *p, int where);
// An icnst (bit 0 counts); the value of the assignment is an icnst.
void bf1_store_const(pcodell_t *p, int where);
// A one-bit field (complemented: the complement of one) at src.
void bf1_copy(pcodell_t *p, int dst, int src, int complemented);

// ---- stores into fields of any width ----
// An icnst merged with literals.
void bf_store_const(pcodell_t *p, int where);
// An I_CNST8 written bit by bit (one_bit: width 1); a LOC_FRAME byte is
// PLUSW2 after one MOVLW of its frame offset.
void bf_store_const_bits(pcodell_t *p, int where, int one_bit);
// The value in W merged through PRODL; with value_used, W holds the stored
// field afterwards. Behind a pointer register W waits in a temporary, which
// temp_banked 0 addresses without bank selections (the traditional build
// keeps its temporaries in access RAM).
void bf_store_w(pcodell_t *p, int where, int value_used, int temp_banked = 1);

// ---- logical not and tests of one-bit fields ----
// I_LNOT(I_TST8(x)): the complemented bit, taken unsigned.
void bf_not(pcodell_t *p);
// I_TST8(x): Z clear when the field's bit is set.
void bf_test(pcodell_t *p, int where);

// ---- increments and decrements behind FSR0 or TBLPTR ----
// What a one-bit step leaves: nothing, or the new or the old bit in Z.
enum { BF_STEP_STMT = 0, BF_STEP_NEW_BIT = 1, BF_STEP_OLD_BIT = 2 };
// A one-bit field: the bit toggled.
void bf1_step(pcodell_t *p, int where, int form);
// What a wider field's step leaves: nothing, the new value in W, or the
// old value (sign-extended) in __AARGB0, which keeps W free for the new one.
enum { BF_NEW_NONE = 0, BF_NEW_IN_W = 1, BF_OLD_IN_AARGB0 = 2 };
void bf_step_new(pcodell_t *p, int where, int decrement, int result);
// A wider field, the old value in W.
void bf_step_old(pcodell_t *p, int where, int decrement);

}  // namespace kz
