// Action templates that only the traditional grammar names: the frame
// operands reached through FSR2 (offset in W and PLUSW2, INDF2 at offset
// 0, POSTINC2/POSTDEC2 walks), the initialisation of automatic aggregates,
// the traditional constants and W-with-carry values, the loads of the
// math-library operand bytes, and the 8- and 16-bit stores whose
// destination or value lies in the frame. They are compiled into the
// traditional compiler's library alone.
//
// A kind argument is a place of assign_actions.h (SK_FRAME, SK_FRAME0 for
// the frame operands); a reg argument a math-library base byte of
// core_actions.h (REG_AARGB0 ..); flags are those of trad_frame.h.
#pragma once

#include "codegen/grammar/shared/assign_actions.h"
#include "codegen/grammar/traditional/trad_frame.h"

namespace kz {

struct pcodell_t;

// ---- statements and leaves ----

// The frame-initialisation code of an automatic aggregate at the leaf's
// frame offset.
void trad_init_stack_block(pcodell_t *p);
// The initial bytes of an aggregate in access RAM (banked 0) or banked RAM
// (banked 1: one bank selection first), in list order.
void trad_init_ram_block(pcodell_t *p, int banked);
// The node's constant zero-extended from bits bits (24: the word whole).
void trad_int_constant(pcodell_t *p, int bits);
// The frame offset of the node's symbol as a frame address.
void trad_frame_address(pcodell_t *p);

// The frame address as a 16-bit value in the destination handed down in the
// result record: FSR2 itself (kind SK_FRAME0) or FSR2 plus the leaf's
// offset (SK_FRAME; banked 1: the destination in banked RAM).
void trad_frame_address_value(pcodell_t *p, int kind, int banked);

// ---- values ----

// W and Z from the leaf's frame byte.
void trad_frame_w_z(pcodell_t *p, int kind);
// W with the carry as its high byte into the 2-byte destination.
void trad_place_w_carry(pcodell_t *p, int banked);
// n bytes of the leaf's frame operand into the math-library bytes from reg.
void trad_frame_into_register(pcodell_t *p, int reg, int n, int kind, int flags);
// The 16-bit value at the data address held in the leaf's frame operand,
// through FSR0 (left at the value), into the bytes from reg.
void trad_register_through_frame_pointer(pcodell_t *p, int reg, int kind);
// n bytes of program memory from TBLPTR (which the leaf loaded) into the
// bytes from reg; TBLPTR is left at the last byte.
void trad_register_from_tblptr(pcodell_t *p, int reg, int n);
// The node's n-byte constant into the bytes from reg.
void trad_register_constant(pcodell_t *p, int reg, int n);
// n bytes (0: the result's aggregate size) of the leaf's frame operand into
// the destination handed down in the result record.
void trad_frame_into_destination(pcodell_t *p, int n, int kind, int flags);

// ---- stores ----

// A store of n bytes (1 or 2) from src into dst, either of them a frame
// operand, as assign_store describes its arguments.
void trad_store(pcodell_t *p, int n, int dst, int src, int result, int flags = 0, int check = CK_NONE);
// The 16-bit member (at the node's member offset) of the structure that
// the leaf's frame pointer variable points at, set to zero through FSR0.
void trad_member_clear(pcodell_t *p, int kind);

}  // namespace kz
