// The target side of translation: sizes of types, conversions, constants,
// and one operation per C construct that picks the sized operator by width,
// signedness, float and memory space and folds constant operands.
//
// Ownership: an operation takes the trees it is given. They become children
// of the node it builds, or, when constants are folded or a node is dropped,
// they are released. Unless stated otherwise the caller sets the result's
// type. Every unexpected width or operand kind is an internal error; these
// operations report nothing about the program (except ll_cast and
// ll_can_cast, which post the messages of a conversion).
#pragma once

#include <cstdint>

#include "common/srcpos.h"
#include "frontend/const.h"
#include "frontend/type.h"
#include "translate/pcodell.h"

namespace kz {

struct sym_record;
struct su_member;
struct hinst;
struct switch_context;

// Sizes, conversions and constants.
int ll_sizeof_type(const type_record *type);
int ll_get_frame_pointer_size();
int ll_can_cast(const type_record *from, const type_record *to, int report);
// A type record that a new node shares rather than copies: a node's type is
// never changed once the node has it, nor freed with it, so any node's
// type, and any record that is kept as it is, can be shared. A caller that
// changes a node's type gives it a record of its own first.
inline type_record *ll_shared_type(const type_record *t) { return const_cast<type_record *>(t); }
// The result shares the record to (never to be changed or freed after).
pcodell_t *ll_cast(pcodell_t *tree, const type_record *to, src_pos pos);
pcodell_t *ll_new_unsigned_const(uint32_t value, src_pos pos);
pcodell_t *ll_new_signed_const(int32_t value, src_pos pos);
pcodell_t *ll_new_float_const(uint32_t float_bits, src_pos pos);
const_record ll_get_constant_value(const pcodell_t *constant);
type_record *ll_get_constant_type(int code);
// The same type as one record shared by the constant nodes: never to be
// changed or freed.
type_record *ll_shared_constant_type(int code);

// Statements and structure.
pcodell_t *ll_nop_statement(src_pos pos);
pcodell_t *ll_label(sym_record *label, src_pos pos);
pcodell_t *ll_enum_label(pcodell_t *statement, sym_record *label, src_pos pos);
pcodell_t *ll_jump_statement(sym_record *label, src_pos pos);
pcodell_t *ll_if_statement(pcodell_t *condition, sym_record *label, src_pos pos);
pcodell_t *ll_switch_statement(pcodell_t *control, switch_context *context, src_pos pos);
pcodell_t *ll_return_statement(pcodell_t *value, int param_size, sym_record *return_label, src_pos pos);
pcodell_t *ll_function_begin(sym_record *function, int param_size, int frame_size, src_pos pos);
pcodell_t *ll_function_end(sym_record *function, int param_size, int frame_size, src_pos pos);
pcodell_t *ll_assembly(hinst *items, src_pos pos);
pcodell_t *ll_right(pcodell_t *left, pcodell_t *right, src_pos pos);
pcodell_t *ll_left(pcodell_t *left, pcodell_t *right, src_pos pos);

// Leaves, addresses and calls.
pcodell_t *ll_constant(int code, uint32_t value, src_pos pos);
pcodell_t *ll_ident(sym_record *sym, src_pos pos);
pcodell_t *ll_indir(pcodell_t *address, int size, int location, int range);
pcodell_t *ll_reference(pcodell_t *lvalue, int location, int range);
pcodell_t *ll_member_access(pcodell_t *aggregate, const su_member *member, src_pos pos);
pcodell_t *ll_call(pcodell_t *callee, pcodell_t *args, src_pos pos);
pcodell_t *ll_arg(pcodell_t *value, int no_push, src_pos pos);
pcodell_t *ll_conditional(pcodell_t *condition, pcodell_t *first, pcodell_t *second, sym_record *else_label,
                          sym_record *end_label, src_pos pos);
// The operator of a conditional whose arms are values of type t.
int ll_conditional_operator(const type_record *t);
// Where a conditional keeps its first or its second arm.
pcodell_t **ll_conditional_arm(pcodell_t *conditional, bool second);

// A structure or union of more than 4 bytes that a call or a conditional
// computes is written straight into the place its consumer hands down, and
// a comma in between would hand none on. A consumer of such a value takes
// it through ll_aggregate_value: a comma over it gives its left operand to
// the operand the value evaluates first, as `(x, f)(args)` for
// `(x, f(args))` and `(x, c) ? a : b` for `(x, c ? a : b)`. Any other value
// comes back as it is.
pcodell_t *ll_aggregate_value(pcodell_t *value);
// A value nobody reads: a conditional of such an aggregate becomes the
// conditional of two statements, through commas too. Any other value comes
// back as it is.
pcodell_t *ll_discarded(pcodell_t *value);

// Tests and logical operators.
pcodell_t *ll_test(pcodell_t *value, src_pos pos);
pcodell_t *ll_logical_not(pcodell_t *value, src_pos pos);
pcodell_t *ll_logical_or(pcodell_t *a, pcodell_t *b, sym_record *label, src_pos pos);
pcodell_t *ll_logical_and(pcodell_t *a, pcodell_t *b, sym_record *label, src_pos pos);

// Arithmetic, bitwise and shift operators; two constants fold, but for a
// quotient or a remainder of integers by zero, which is left to run time.
pcodell_t *ll_add(pcodell_t *a, pcodell_t *b, src_pos pos);
pcodell_t *ll_sub(pcodell_t *a, pcodell_t *b, src_pos pos);
pcodell_t *ll_mul(pcodell_t *a, pcodell_t *b, src_pos pos);
pcodell_t *ll_div(pcodell_t *a, pcodell_t *b, src_pos pos);
pcodell_t *ll_mod(pcodell_t *a, pcodell_t *b, src_pos pos);
// The first quotient or remainder in the tree whose operands are both
// integer constants, one left unfolded for its zero divisor; null when
// there is none.
const pcodell_t *ll_constant_zero_division(const pcodell_t *tree);
pcodell_t *ll_bitwise_and(pcodell_t *a, pcodell_t *b, src_pos pos);
pcodell_t *ll_bitwise_or(pcodell_t *a, pcodell_t *b, src_pos pos);
pcodell_t *ll_bitwise_xor(pcodell_t *a, pcodell_t *b, src_pos pos);
pcodell_t *ll_bitwise_not(pcodell_t *a, src_pos pos);
// Right shifts carry no signedness: one operator per width, and a folded
// right shift always fills with zeros.
pcodell_t *ll_shift_left(pcodell_t *value, pcodell_t *count, src_pos pos);
pcodell_t *ll_shift_right(pcodell_t *value, pcodell_t *count, src_pos pos);

// Comparisons; two constants fold to an unsigned char 0 or 1.
pcodell_t *ll_equal(pcodell_t *a, pcodell_t *b, src_pos pos);
pcodell_t *ll_less_than(pcodell_t *a, pcodell_t *b, src_pos pos);
pcodell_t *ll_greater_than(pcodell_t *a, pcodell_t *b, src_pos pos);

// Assignments: the target is an indirection node.
pcodell_t *ll_assign(pcodell_t *target, pcodell_t *value, int size, src_pos pos);
pcodell_t *ll_add_assign(pcodell_t *target, pcodell_t *value, src_pos pos);
pcodell_t *ll_sub_assign(pcodell_t *target, pcodell_t *value, src_pos pos);
pcodell_t *ll_mul_assign(pcodell_t *target, pcodell_t *value, src_pos pos);
pcodell_t *ll_div_assign(pcodell_t *target, pcodell_t *value, src_pos pos);
pcodell_t *ll_mod_assign(pcodell_t *target, pcodell_t *value, src_pos pos);
pcodell_t *ll_shift_left_assign(pcodell_t *target, pcodell_t *count, src_pos pos);
pcodell_t *ll_shift_right_assign(pcodell_t *target, pcodell_t *count, src_pos pos);
pcodell_t *ll_and_assign(pcodell_t *target, pcodell_t *value, src_pos pos);
pcodell_t *ll_or_assign(pcodell_t *target, pcodell_t *value, src_pos pos);
pcodell_t *ll_xor_assign(pcodell_t *target, pcodell_t *value, src_pos pos);
pcodell_t *ll_pre_increment(pcodell_t *target, int step, src_pos pos);
pcodell_t *ll_post_increment(pcodell_t *target, int step, src_pos pos);
pcodell_t *ll_pre_decrement(pcodell_t *target, int step, src_pos pos);
pcodell_t *ll_post_decrement(pcodell_t *target, int step, src_pos pos);

}  // namespace kz
