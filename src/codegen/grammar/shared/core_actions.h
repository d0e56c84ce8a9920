// Action templates of the core rules: statements and function framing,
// if-else, labels and sequencing, the chain rules between value forms,
// constants and the moves between locations; the address nonterminals and
// the dereference leaves; call results and returns.
//
// Every template takes the rule's root node first (for a chain rule the
// node being reduced) and works on the reducer's records: result_rec() is
// the rule's result, leaf_rec(i) its leaves in pattern order.
#pragma once

#include <cstdint>

#include "codegen/ocode.h"

namespace kz {

struct pcodell_t;
struct attrib_record;
struct sym_record;

// Where a value lives, as the suffix of its nonterminal says: access RAM
// (ram8, no bank selection), banked RAM (ram16, one BANKSEL before the
// instructions that address it by file address), a frame slot [k] (stk_i),
// or behind a pointer register (fsr0, tblptr). The traditional frame has
// no slots [k]: its byte k is PLUSW2 with k in W (stk, LOC_FRAME), or INDF2
// at offset 0 (stk0, LOC_FRAME0).
enum { LOC_ACCESS = 0, LOC_BANKED = 1, LOC_STACK = 2, LOC_FSR0 = 3, LOC_TBLPTR = 4, LOC_FRAME = 5, LOC_FRAME0 = 6 };

// The fields of a value that sequencing passes on beside its code.
// ZERO_OFFSET: the value is a frame operand at offset 0, whose offset is 0
// whatever the leaf's record holds.
enum { KEEP_SYM = 1, KEEP_OFFSET = 2, KEEP_SIZE = 4, KEEP_ICNST = 8, KEEP_GCNST = 16, ZERO_OFFSET = 32 };

// The special registers a value may be held in.
// The REG_AARGB.. to REG_REMB.. bytes are the traditional build's
// math-library operands: a value of n bytes lies at its base byte and the
// n-1 bytes above it.
enum {
    REG_PRODL = 0,
    REG_TABLAT = 1,
    REG_RETVAL = 2,
    REG_AARGB0,
    REG_AARGB1,
    REG_AARGB2,
    REG_AARGB3,
    REG_AARGB5,
    REG_AARGB7,
    REG_BARGB0,
    REG_BARGB1,
    REG_BARGB2,
    REG_BARGB3,
    REG_REMB0,
    REG_REMB1,
    REG_REMB2,
    REG_REMB3,
};

// What the high byte of a 16-bit value whose low byte is in W is.
enum { W_ONLY = 0, W_HIGH_CARRY = 1, W_HIGH_ZERO = 2 };

// What a return loads before it branches to the epilogue.
enum { RETURN_AS_IS = 0, RETURN_PRODL_IN_W = 1, RETURN_ICNST_IN_W = 2 };

// The symbol of a special register.
sym_record *core_register(int reg);

// ---- statements, framing, if-else, labels, sequencing ----
void function_begin(pcodell_t *p);
void function_end(pcodell_t *p);
void inline_assembly(pcodell_t *p);
void pragma_statement(pcodell_t *p);
void no_code(pcodell_t *p);
void init_stack_block(pcodell_t *p);
// The test, a branch of the given kind (OC_BNC .. OC_BZ) to the else
// label, then the then/else pair and the end label.
void if_else(pcodell_t *p, int else_branch);
void if_else_arms(pcodell_t *p);
void label_definition(pcodell_t *p);
void sequence(pcodell_t *p, int keep);
// The result is the leaf's record.
void copy_leaf(pcodell_t *p);
// The result is the leaf's code.
void leaf_code(pcodell_t *p);
// A value an expression statement drops: the leaf's code, and when the node
// reads a volatile object, a read of each of its n bytes (0:
// the node's size) from where it lies, lowest first.
void discard_value(pcodell_t *p, int n, int from);
// (Program memory cannot change under the program: its statements keep
// copy_leaf.)

// ---- constants ----
// The low bits bits of word as a value of typed's type: sign-extended when
// that is a signed basic type, else zero-extended.
int32_t typed_constant(const pcodell_t *typed, uint32_t word, int bits);
void int_constant(pcodell_t *p, int bits);
void float_constant(pcodell_t *p);
void gcnst_of_icnst(pcodell_t *p);
void w_of_gcnst(pcodell_t *p);
void wregze_of_constant(pcodell_t *p);
// The four bytes of the node's float constant into the destination.
void store_float(pcodell_t *p, int where);
// n bytes of the leaf's gcnst into the destination.
void store_gcnst(pcodell_t *p, int n, int where);

// ---- destinations ----
// Pre-order: the leaf computes into the result's location (and size).
void pass_destination(pcodell_t *p, int with_size);
// Pre-order: the leaf computes into a fresh temporary of n bytes.
void temp_destination(pcodell_t *p, int n);

// ---- moves ----
// The leaf's byte into W, setting Z from it.
void load_w_z(pcodell_t *p, int from);
// W (with its high byte) into the destination.
void place_w(pcodell_t *p, int where, int high);
// n bytes (0: the result's aggregate size) from the leaf to the destination.
void move_value(pcodell_t *p, int n, int from, int where);
// n bytes of the leaf into a special register, which becomes the result.
void into_register(pcodell_t *p, int reg, int n, int from);
// W and its high byte into a special register pair.
void w_into_register(pcodell_t *p, int reg, int high);
// The result is the value held in a special register.
void register_value(pcodell_t *p, int reg);

// ---- addresses and dereference leaves ----
void address_of_symbol(pcodell_t *p);
void address_of_slot(pcodell_t *p);
void address_constant(pcodell_t *p);
// Address leaf (0 or 1) plus the constant of the other leaf; the frame
// form has no symbol and keeps the whole sum.
void address_plus(pcodell_t *p, int address_leaf, int frame);
// Pre-order: the pointer is computed into FSR0 or TBLPTR.
void pointer_into(pcodell_t *p, int where);
void through_pointer(pcodell_t *p, int aggregate);
void at_address(pcodell_t *p, int aggregate);
// The address of the leaf's symbol plus offset as an n-byte value (2 or 3)
// in the destination, in access RAM or banked RAM (where).
void address_value(pcodell_t *p, int n, int where);
// FSR2 plus the leaf's frame offset as a 16-bit value in the destination.
void slot_address_value(pcodell_t *p, int where);
// The n bytes (0: the destination's aggregate size) behind FSR0 or TBLPTR
// (from) copied into the destination, which may be that register itself.
void read_through(pcodell_t *p, int n, int from, int where);

// ---- call results and returns ----
void result_location(pcodell_t *p, int reg);
// The leaf's location plus the node's member offset: the member of a call
// result, or the address of a member of an aggregate at a known location.
void member_of_result(pcodell_t *p);
void copy_from_register(pcodell_t *p, int reg, int n);
void load_retval(pcodell_t *p, int n, int from);
void load_retval_constant(pcodell_t *p, int n);
void return_value(pcodell_t *p, int load);
void return_constant(pcodell_t *p, int n);
void return_aggregate_temp(pcodell_t *p);
void return_aggregate(pcodell_t *p);

}  // namespace kz
