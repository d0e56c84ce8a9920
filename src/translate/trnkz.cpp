// The target operator layer: sizes, conversions, constants and the sized
// operators of every C construct, with constant folding.
#include "translate/trnkz.h"

#include <bit>
#include <cstdlib>
#include <vector>

#include "common/assert.h"
#include "common/cerror.h"
#include "frontend/size.h"
#include "frontend/symtbl.h"
#include "options/build.h"
#include "options/options.h"

// An internal error with an assertion text of its own, where the text names
// the check differently from its C++ spelling.
#define TRN_ASSERT(cond, text) ((cond) ? (void)0 : ::kz::_assert(text, __FILE__, __LINE__))

namespace kz {

namespace {

// ---- Type classes

bool s_is_basic(const type_record *t, int base) {
    // A null type belongs to no class, so the predicates built on this one can be asked about a
    // missing type without a test of their own.
    return t && t->kind == BASIC_TYPE && t->data.basic.base == base;
}
// The 24-bit and 32-bit integers count here too: they share BT_INT as their base and differ in the
// is_short and is_long flags, which ll_sizeof_type reads.
bool s_is_integer(const type_record *t) { return s_is_basic(t, BT_CHAR) || s_is_basic(t, BT_INT); }
// The operator layer treats double as the same 4-byte float type.
bool s_is_float(const type_record *t) { return s_is_basic(t, BT_FLOAT) || s_is_basic(t, BT_DOUBLE); }
bool s_is_arithmetic(const type_record *t) { return s_is_integer(t) || s_is_float(t); }
bool s_is_pointer(const type_record *t) { return t && t->kind == POINTER_TYPE; }
// A pointer answers false here whatever its record says, so ordering two addresses in s_compare
// selects the unsigned operators.
bool s_is_signed(const type_record *t) { return t && t->kind == BASIC_TYPE && t->is_signed; }

const type_record *s_type_of(const pcodell_t *p) {
    // An operand must have its type set before it goes into a builder. Many builders return a node
    // whose type is still null, folded constants included, so the caller has to assign one before
    // passing the result on.
    KZ_ASSERT(p != nullptr && p->type != nullptr);
    return p->type;
}

// Not limited to scalars: void gives 0 and an aggregate its full size. Callers that pass the
// result to s_width must have ruled both out, as it accepts 1 to 4 alone.
int s_size_of(const pcodell_t *p) { return ll_sizeof_type(s_type_of(p)); }

// ---- Widths and memory spaces

// 0..3 for the widths 8, 16, 24, 32; any other size is an internal error.
int s_width(int size) {
    // The result is added to the 8-bit operator of a family, so a size outside the range would
    // silently pick an operator of a neighbouring family. For example, size 3 gives 2, and I_EQ8 +
    // 2 is the 24-bit comparison.
    KZ_ASSERT(size >= 1 && size <= 4);
    return size - 1;
}

// 0..3 for the widths 8, 16, 24, 32 and 4 for the X form.
int s_width_or_x(int size) { return size >= 1 && size <= 4 ? size - 1 : 4; }

// Memory spaces in the order of the indirection operators.
enum { SP_RAM8 = 0, SP_RAM16 = 1, SP_ROM16 = 2, SP_ROM24 = 3 };

// The result is both a multiplier in ll_indir and a table index in ll_member_access, so the SP_
// values must keep the order of the indirection operators. A location other than RAM_LOC counts as
// program memory and a range other than NEAR_RANGE as far.
int s_space(int location, int range) {
    if (location == RAM_LOC) return range == NEAR_RANGE ? SP_RAM8 : SP_RAM16;
    return range == NEAR_RANGE ? SP_ROM16 : SP_ROM24;
}

// ---- Constants

uint32_t s_word(const pcodell_t *p) { return p->data.expr.cnst.value.value.int32; }
// This is the constant record's own code, not the C type on the node. s_retype changes the latter
// and leaves the code alone.
int s_code(const pcodell_t *p) { return p->data.expr.cnst.type; }
// The word holds the bit pattern of the float, so it is reinterpreted and not converted:
// 0x3F800000 reads as 1.0, not as a large number.
float s_float(const pcodell_t *p) { return std::bit_cast<float>(s_word(p)); }
uint32_t s_float_word(float f) { return std::bit_cast<uint32_t>(f); }

// Looks at the operators alone. Whether the two constants have suitable types or widths is for the
// caller to check.
bool s_both_constant(const pcodell_t *a, const pcodell_t *b) {
    return is_pcodell_constant(a) && is_pcodell_constant(b);
}

// Four bytes are handled apart because shifting a 32-bit one by 32 places is undefined. For size 2
// the shift gives 0x10000, less one 0xFFFF.
uint32_t s_mask(int size) { return size >= 4 ? 0xFFFFFFFFu : (1u << (8 * size)) - 1; }

int32_t s_sign_extend(uint32_t word, int size) {
    if (size >= 4) return static_cast<int32_t>(word);
    // Flipping the sign bit and then subtracting it spreads it upwards. At size 1, 0xFE becomes
    // 0x7E, and less 0x80 that is 0xFFFFFFFE, or -2; 0x05 becomes 0x85 and returns to 5.
    uint32_t sign = 1u << (8 * size - 1);
    uint32_t v = word & s_mask(size);
    return static_cast<int32_t>((v ^ sign) - sign);
}

// A folded integer result stored at the left's size: at 8 and 16 bits only
// the low byte or half-word of the old word changes; at 24 bits the result is
// masked to 24 bits unless the operation combines whole words; at 32 bits the
// whole word is the result.
uint32_t s_store(uint32_t old_word, uint32_t result, int size, bool mask24 = true) {
    // With an old word of 0x1234 and a result of 0x1FF, size 1 gives 0x12FF and size 2 gives
    // 0x01FF. Bits above the width can therefore survive in a constant's word, and the folds that
    // depend on them mask their operands first.
    switch (size) {
    case 1:
        return (old_word & ~0xFFu) | (result & 0xFFu);
    case 2:
        return (old_word & ~0xFFFFu) | (result & 0xFFFFu);
    case 3:
        return mask24 ? result & 0xFFFFFFu : result;
    case 4:
        return result;
    default:
        _assert("size >= 1 && size <= 4", __FILE__, __LINE__);
    }
}

// The constant that replaces two folded operands: the left's type code and
// the folded word, at the operation's position and without a type.
pcodell_t *s_folded(pcodell_t *a, pcodell_t *b, uint32_t word, src_pos pos) {
    // Consumes both operands. The new node is made first because the type code is read from the
    // left one, which is freed right after; callers must not touch either operand again.
    pcodell_t *r = ll_constant(s_code(a), word, pos);
    pcodellFreeTree(a);
    pcodellFreeTree(b);
    return r;
}

pcodell_t *s_folded_truth(pcodell_t *a, pcodell_t *b, bool value, src_pos pos) {
    // The truth value is an unsigned char constant whatever the operands were, and like the result
    // of s_folded it has no type yet.
    pcodell_t *r = ll_constant(CONST_UCHAR, value ? 1 : 0, pos);
    pcodellFreeTree(a);
    pcodellFreeTree(b);
    return r;
}

// Reads a constant by its own type code, signed or unsigned as asked.
int64_t s_read(const pcodell_t *p, bool as_signed) {
    const const_record &c = p->data.expr.cnst;
    // The code gives the width and as_signed the interpretation, so two operands can be read alike
    // even if their codes differ in signedness. The 64-bit result has room for negative values and
    // for the whole unsigned 32-bit range.
    if (as_signed) return get_signed_constant_value(c.type, c.value.value.int32);
    return get_unsigned_constant_value(c.type, c.value.value.int32);
}

// The divisor of a fold is zero: read unsigned at its own width, or at the
// width the division works at (operands of unequal widths must not divide
// by zero while the compiler runs).
bool s_zero_divisor(const pcodell_t *b, int size) {
    // A 16-bit divisor of 0x0100 is not zero at its own width, but an 8-bit division would use its
    // low byte, which is; the second test catches that case.
    return (s_word(b) & s_mask(s_size_of(b))) == 0 || (s_word(b) & s_mask(size)) == 0;
}

// Converts a constant node in place to another type code and type.
pcodell_t *s_convert_constant(pcodell_t *p, int code, int size, const type_record *to) {
    // The node keeps its identity and position, so links to it stay valid. Size must be the width
    // that belongs to code, since the operator is derived from it; for CONST_FLOAT it is not used.
    // Code, operator and type change together so that later folds and the operator choice agree.
    do_convert_constant_type(&p->data.expr.cnst, code);
    p->opcode = code == CONST_FLOAT ? I_CNSTF : I_CNST8 + s_width(size);
    p->type = ll_shared_type(to);
    return p;
}

int s_integer_code(int size, bool is_signed) {
    // Rows follow s_width and columns run unsigned, signed: size 3 signed picks CONST_SHORT_LONG.
    static const int codes[4][2] = {{CONST_UCHAR, CONST_SCHAR},
                                    {CONST_UINT, CONST_INT},
                                    {CONST_USHORT_LONG, CONST_SHORT_LONG},
                                    {CONST_ULONG, CONST_LONG}};
    return codes[s_width(size)][is_signed ? 1 : 0];
}

pcodell_t *s_retype(pcodell_t *p, const type_record *to) {
    // For changes of type that leave the bits as they are, that is between types of equal width.
    // The node is altered in place and no operator is added.
    p->type = ll_shared_type(to);
    return p;
}

pcodell_t *s_conversion(int opcode, pcodell_t *p, const type_record *to, src_pos pos) {
    pcodell_t *r = pcodell_create(opcode, p, nullptr, pos);
    r->type = ll_shared_type(to);
    return r;
}

// ---- Folds

enum fold_op { F_ADD, F_SUB, F_MUL };

// Sum, difference or product, in wrapping 32-bit integers or in single
// precision.
template <class T> T s_fold_arith(fold_op op, T x, T y) {
    switch (op) {
    case F_ADD:
        return x + y;
    case F_SUB:
        return x - y;
    case F_MUL:
        return x * y;
    }
    // Not reached for the three enumerators; it gives the function a value on the path after the
    // switch.
    return T();
}

// Quotient of two constants at the left's size (the divisor is not zero).
uint32_t s_fold_div(const pcodell_t *a, const pcodell_t *b, int size, bool as_signed) {
    uint32_t x = s_word(a), y = s_word(b);
    // Both operands are cut to the left's size and sign-extended there. At size 1, 0xF8 by 0x02 is
    // -8 / 2 = -4, and the caller's s_store keeps the byte 0xFC.
    if (as_signed) {
        // 64-bit arithmetic: the most negative 32-bit value divided by -1
        // wraps to itself instead of trapping.
        int64_t q = static_cast<int64_t>(s_sign_extend(x, size)) / s_sign_extend(y, size);
        return static_cast<uint32_t>(q);
    }
    // At 8 and 16 bits the words may carry bits above the width, as s_store preserves them, so
    // they are masked off before the division. The wider sizes divide the words as they are.
    if (size <= 2) return (x & s_mask(size)) / (y & s_mask(size));
    return x / y;
}

// Remainder of two constants, chosen by the left constant's type code.
uint32_t s_fold_mod(const pcodell_t *a, const pcodell_t *b) {
    // The caller must have excluded a zero divisor at the width of the left's code. The signed
    // cases take the sign of the dividend, as C++ does: for a signed char 0xF9 by 3, -7 % 3 is -1,
    // stored as 0xFF.
    uint32_t x = s_word(a), y = s_word(b);
    switch (s_code(a)) {
    case CONST_SCHAR:
        return s_store(x, static_cast<uint32_t>(s_sign_extend(x, 1) % s_sign_extend(y, 1)), 1);
    case CONST_UCHAR:
        return s_store(x, (x & 0xFFu) % (y & 0xFFu), 1);
    case CONST_INT:
        return s_store(x, static_cast<uint32_t>(s_sign_extend(x, 2) % s_sign_extend(y, 2)), 2);
    case CONST_UINT:
        return s_store(x, (x & 0xFFFFu) % (y & 0xFFFFu), 2);
    case CONST_SHORT_LONG:
        // The 24-bit result is masked by hand: a remainder of -1 becomes 0xFFFFFF, with nothing
        // left in the top byte.
        return static_cast<uint32_t>(s_sign_extend(x, 3) % s_sign_extend(y, 3)) & 0xFFFFFFu;
    case CONST_USHORT_LONG:
        // The build decides whether the top byte of the remainder is dropped; the division itself
        // works on whole words either way.
        return this_build.short_long_remainder_in_24_bits ? (x % y) & 0xFFFFFFu : x % y;
    case CONST_ULONG:
        return x % y;
    case CONST_LONG: {
        // The most negative value modulo -1 is 0; computed in 64 bits so
        // that it cannot trap.
        int64_t r = static_cast<int64_t>(static_cast<int32_t>(x)) % static_cast<int32_t>(y);
        return static_cast<uint32_t>(r);
    }
    default:
        _assert("constant type code of a remainder", __FILE__, __LINE__);
    }
}

// ---- Operator builders

// Integer operators laid out per width in blocks of seven: subtract,
// multiply S/U, divide S/U, modulus S/U; the assignment forms 31 codes on.
enum { OFS_SUB = 0, OFS_MULS = 1, OFS_DIVS = 3, OFS_MODS = 5, OPS_PER_WIDTH = 7 };
// Measured on the first pair alone, so it is right for the other operators only while the
// assignment forms follow the same order as the plain ones.
constexpr int ASSIGN_DISTANCE = I_SUB8A - I_SUB8;

int s_arith_opcode(int offset, int size, bool is_signed, bool assign) {
    // For an unsigned 16-bit divide this is I_SUB8 + 7 * 1 + 3 + 1: one block on, at the divide
    // pair, second of the pair. Subtraction has a single operator per width, so its signedness is
    // ignored. The sum depends on the operator codes being consecutive.
    int op = I_SUB8 + OPS_PER_WIDTH * s_width(size) + offset + (offset != OFS_SUB && !is_signed ? 1 : 0);
    return assign ? op + ASSIGN_DISTANCE : op;
}

// A quotient or a remainder of integers, of any width and signedness.
bool s_is_integer_division(int op) {
    // The range is tested first, so that the position within a block is taken for plain arithmetic
    // operators alone. Positions 3 to 6 are the signed and unsigned divide and modulus; the
    // compound assignments lie beyond I_MOD32U and do not match.
    return op >= I_SUB8 && op <= I_MOD32U && (op - I_SUB8) % OPS_PER_WIDTH >= OFS_DIVS;
}

pcodell_t *s_cop(int opcode, int kind, pcodell_t *a, pcodell_t *b, src_pos pos) {
    pcodell_t *r = pcodell_create(opcode, a, b, pos);
    // Addition and the bitwise operations share one operator per width, and this field alone tells
    // them apart. B_ADD is zero, so a node whose kind was not set would read as an addition.
    r->data.expr.cop = kind;
    return r;
}

// Addition and subtraction share their operator choice and folding.
pcodell_t *s_add_sub(bool add, pcodell_t *a, pcodell_t *b, src_pos pos) {
    // Among arithmetic operands the left one's type alone chooses between float and integer and
    // sets the width. The operands must therefore have been converted to a common type before they
    // get here.
    const type_record *ta = s_type_of(a), *tb = s_type_of(b);
    fold_op op = add ? F_ADD : F_SUB;
    if (s_is_arithmetic(ta) && s_is_arithmetic(tb) && s_is_float(ta)) {
        if (s_both_constant(a, b))
            return s_folded(a, b, s_float_word(s_fold_arith(op, s_float(a), s_float(b))), pos);
        // I_ADDF is another name for I_copF, which is why the sum needs its kind recorded, while
        // the difference has an operator of its own.
        return add ? s_cop(I_ADDF, B_ADD, a, b, pos) : pcodell_create(I_SUBF, a, b, pos);
    }
    // The left operand also gives the width in pointer arithmetic, so the result is as wide as the
    // address when the address stands on the left.
    int size = s_size_of(a);
    // Pointer arithmetic: an address is at most three bytes wide.
    if (!(s_is_arithmetic(ta) && s_is_arithmetic(tb))) KZ_ASSERT(size >= 1 && size <= 3);
    int w = s_width(size);
    // The arithmetic runs on whole words and s_store cuts it back: for unsigned chars 200 + 100 is
    // 300, or 0x12C, and the stored byte is 0x2C, which is 44.
    if (s_both_constant(a, b))
        return s_folded(a, b, s_store(s_word(a), s_fold_arith(op, s_word(a), s_word(b)), size), pos);
    if (add) return s_cop(I_cop8 + w, B_ADD, a, b, pos);
    return pcodell_create(s_arith_opcode(OFS_SUB, size, false, false), a, b, pos);
}

pcodell_t *s_bitwise(int kind, pcodell_t *a, pcodell_t *b, src_pos pos) {
    // Addresses pass this check, since the test is against float types alone and not for integer
    // ones.
    KZ_ASSERT(!s_is_float(s_type_of(a)));
    int size = s_size_of(a);
    int w = s_width(size);
    if (s_both_constant(a, b)) {
        uint32_t x = s_word(a), y = s_word(b), r = 0;
        switch (kind) {
        case B_AND:
            r = x & y;
            break;
        case B_OR:
            r = x | y;
            break;
        default:
            r = x ^ y;
            break;
        }
        // The last argument keeps a 24-bit result unmasked, so the top bytes of both words are
        // combined as well.
        return s_folded(a, b, s_store(x, r, size, false), pos);
    }
    return s_cop(I_cop8 + w, kind, a, b, pos);
}

// The count of a shift is one byte; the shifted value is an integer.
void s_check_shift(const pcodell_t *op1, const pcodell_t *op2) {
    // The count must already have been converted to a one-byte type. Shift operators encode the
    // width of the shifted value and nothing about the count.
    TRN_ASSERT(ll_sizeof_type(pcodellType(op2)) == 1, "ll_sizeof_type (pcodellType (op2)) == 1");
    TRN_ASSERT(!s_is_float(pcodellType(op1)), "!is_type_float (pcodellType (op1))");
}

// The order is used as an index into the table of float operators in s_compare.
enum compare_kind { C_EQ, C_LT, C_GT };

pcodell_t *s_compare(compare_kind kind, pcodell_t *a, pcodell_t *b, src_pos pos) {
    const type_record *ta = s_type_of(a), *tb = s_type_of(b);
    bool both_arith = s_is_arithmetic(ta) && s_is_arithmetic(tb);
    // Equality looks at the left type alone, while an ordering counts as a float comparison when
    // both sides are arithmetic. The operands are expected to share a type by now.
    bool use_float = kind == C_EQ ? s_is_float(ta) : both_arith && s_is_float(ta);
    // Two constant addresses are folded for equality but not for an ordering, which stays an
    // operator in the tree.
    bool fold = s_both_constant(a, b) && (kind == C_EQ || both_arith);
    if (fold) {
        bool r;
        if (use_float) {
            // Compared as floats and not as words, so that 0.0 equals -0.0 and a NaN equals
            // nothing, although the bit patterns would say otherwise.
            float x = s_float(a), y = s_float(b);
            r = kind == C_EQ ? x == y : kind == C_LT ? x < y : x > y;
        } else {
            // The left type's signedness is applied to both sides. A byte 0xFF counts as -1 when
            // signed and as 255 when not, which turns the result of an ordering against 0 around.
            bool sg = s_is_signed(ta);
            int64_t x = s_read(a, sg), y = s_read(b, sg);
            r = kind == C_EQ ? x == y : kind == C_LT ? x < y : x > y;
        }
        return s_folded_truth(a, b, r, pos);
    }
    static const int float_ops[] = {I_EQF, I_LTF, I_GTF};
    if (use_float) return pcodell_create(float_ops[kind], a, b, pos);
    int w = s_width(s_size_of(a));
    if (kind == C_EQ) return pcodell_create(I_EQ8 + w, a, b, pos);
    int first = kind == C_LT ? I_LT8S : I_GT8S;
    // Each ordering family holds four signed widths followed by four unsigned ones, so an unsigned
    // 16-bit less-than is I_LT8S + 1 + 4.
    return pcodell_create(first + w + (s_is_signed(ta) ? 0 : 4), a, b, pos);
}

// Compound assignments: a float (or non-scalar) target takes the float
// operator where there is one.
bool s_float_target(const type_record *t) { return !is_type_scalar(t) || s_is_float(t); }

// by_value: division and remainder, where the translator converts the value
// to the unsigned form of a signed target to ask for an unsigned operation
// (int /= unsigned divides unsigned), so either side being unsigned makes it
// unsigned.
pcodell_t *s_arith_assign(int offset, int float_op, pcodell_t *target, pcodell_t *value, src_pos pos,
                          bool by_value = false) {
    const type_record *t = s_type_of(target);
    // A float_op of 0 means the operation has no float form; a float target then fails the
    // assertion that follows.
    if (float_op && s_float_target(t)) return pcodell_create(float_op, target, value, pos);
    KZ_ASSERT(!s_is_float(t));
    bool is_signed = s_is_signed(t);
    // A value that has no type, or one that is not basic, such as a pointer, leaves the decision
    // to the target. Only the signedness can change here: the width below is still the target's.
    if (by_value && value && value->type && value->type->kind == BASIC_TYPE && !value->type->is_signed)
        is_signed = false;
    return pcodell_create(s_arith_opcode(offset, ll_sizeof_type(t), is_signed, true), target, value, pos);
}

pcodell_t *s_cop_assign(int kind, pcodell_t *target, pcodell_t *value, src_pos pos) {
    const type_record *t = s_type_of(target);
    // Addition alone has a float form here. The bitwise kinds fall through to the assertion, which
    // rejects a float target.
    if (kind == B_ADD && s_float_target(t)) return s_cop(I_ADDFA, B_ADD, target, value, pos);
    KZ_ASSERT(!s_is_float(t));
    return s_cop(I_cop8A + s_width(ll_sizeof_type(t)), kind, target, value, pos);
}

// Increments and decrements: first is the 8-bit data-memory operator of the
// family; the float form follows the four widths, program memory is 20 on.
pcodell_t *s_step(int first, pcodell_t *target, int step, src_pos pos) {
    const type_record *t = s_type_of(target);
    // Whatever is neither an integer nor a pointer takes the float form, index 4, right behind the
    // four integer widths.
    int w = s_is_integer(t) || s_is_pointer(t) ? s_width(ll_sizeof_type(t)) : 4;
    // The distance between the memory spaces is measured on the pre-increment pair and applied to
    // all four families, so each must be laid out alike. The space is read from the target's type:
    // a 16-bit object in program memory takes first + 1 + 20.
    int opcode = first + w + (t->location == RAM_LOC ? 0 : I_PREINC8ROM - I_PREINC8RAM);
    pcodell_t *r = pcodell_create(opcode, target, nullptr, pos);
    // The amount is kept in the node and not as a kid, and it is stored as given, with no scaling
    // for a pointer's element size.
    r->data.expr.step = step;
    return r;
}

int s_return_size(const sym_record *function) {
    const type_record *t = function->data.var.type;
    // The type record of a function links to its return type through next; a void function yields
    // size 0.
    KZ_ASSERT(t != nullptr && t->kind == FUNCTION_TYPE && t->next != nullptr);
    return ll_sizeof_type(t->next);
}

pcodell_t *s_function_mark(int opcode, sym_record *function, int param_size, int frame_size, src_pos pos) {
    pcodell_t *r = pcodell_create(opcode, nullptr, nullptr, pos);
    // Begin and end marks carry the same data. The parameter bytes come before the frame bytes in
    // the argument list, and both are plain integers, so exchanging them would go unnoticed by the
    // compiler.
    r->data.funct.sym = function;
    r->data.funct.frame_size = frame_size;
    r->data.funct.param_size = param_size;
    r->size = s_return_size(function);
    return r;
}

}  // namespace

// ==== Sizes

int ll_sizeof_type(const type_record *type) {
    KZ_ASSERT(type != nullptr);
    switch (type->kind) {
    case BASIC_TYPE:
        switch (type->data.basic.base) {
        case BT_CHAR:
            return 1;
        case BT_INT:
            // A 24-bit integer has both flags set, so this test must come before the one for
            // is_long alone, which would call it 4 bytes.
            if (type->is_short && type->is_long) return 3;
            return type->is_long ? 4 : 2;
        case BT_FLOAT:
        case BT_DOUBLE:
            return 4;
        case BT_VOID:
            // Zero is what callers use to recognise that there is no value: ll_call and
            // ll_return_statement choose their unsized operators by it.
            return 0;
        default:
            _assert("base of a basic type", __FILE__, __LINE__);
        }
    case POINTER_TYPE:
        KZ_ASSERT(type->next != nullptr);
        TRN_ASSERT(type->next->location != NO_LOC, "type->next->location != NO_LOC");
        TRN_ASSERT(type->next->range != NO_RANGE, "type->next->range != NO_RANGE");
        // What counts is where the object pointed to lives, not where the pointer is stored: data
        // memory takes 2 bytes, near program memory 2 and far program memory 3. Location and range
        // of the target must therefore be settled before a pointer can be sized.
        if (type->next->location == RAM_LOC) return 2;
        return type->next->range == NEAR_RANGE ? 2 : 3;
    case SUE_TYPE:
        TRN_ASSERT(type->data.sue.tag != nullptr, "type->data.sue.tag");
        TRN_ASSERT(type->data.sue.tag->sue != nullptr, "type->data.sue.tag->type");
        // The size is read from the record behind the tag and not computed here, so an aggregate
        // has to be defined before it is sized.
        return type->data.sue.tag->sue->size;
    case ARRAY_TYPE: {
        KZ_ASSERT(type->next != nullptr);
        int element = ll_sizeof_type(type->next);
        long count = type->data.array.count;
        // An array without a count is sized as one element. With 2-byte integers, ten of them give
        // 20 bytes and an open array gives 2; nested arrays multiply through the recursion.
        return count == 0 ? element : static_cast<int>(element * count);
    }
    case FUNCTION_TYPE:
        // A function is sized as its address, two bytes when near and three when far.
        return type->range == NEAR_RANGE ? 2 : 3;
    default:
        _assert("kind of a type", __FILE__, __LINE__);
    }
}

int ll_get_frame_pointer_size() { return stack_multi_bank_flag ? 2 : 1; }

// ==== Conversions

int ll_can_cast(const type_record *from, const type_record *to, int report) {
    // Only float itself is the floating class here: a double-based type
    // converts to nothing.
    auto is_int = [](const type_record *t) { return s_is_integer(t); };
    auto is_flt = [](const type_record *t) { return s_is_basic(t, BT_FLOAT); };
    auto is_ptr = [](const type_record *t) { return s_is_pointer(t); };
    bool suspicious = false;
    int result = 0;
    if (is_int(from)) {
        if (is_int(to) || is_flt(to)) result = 1;
        // Between an integer and a pointer, in either direction, the conversion is possible but
        // worth a message.
        if (is_ptr(to)) result = 1, suspicious = true;
    } else if (is_flt(from)) {
        if (is_int(to) || is_flt(to)) result = 1;
    } else if (is_ptr(from)) {
        if (is_int(to)) result = 1, suspicious = true;
        if (is_ptr(to)) {
            result = 1;
            // The pair passes without a message when both point to char. Signedness, location and
            // range of the characters are not looked at.
            suspicious = !(s_is_basic(from->next, BT_CHAR) && s_is_basic(to->next, BT_CHAR));
        }
    }
    // The message does not alter the answer, so a caller can pass a zero report to ask the
    // question silently.
    if (result && suspicious && report) post_error(2054);
    return result;
}

pcodell_t *ll_cast(pcodell_t *p, const type_record *to, src_pos pos) {
    // The result may be the node passed in, changed in place, or a new node above it, so callers
    // must go on with the returned pointer. Integer and address constants are converted on the
    // spot and get no conversion operator.
    const type_record *from = s_type_of(p);
    KZ_ASSERT(to != nullptr);
    bool from_int = s_is_integer(from), to_int = s_is_integer(to);
    bool from_ptr = s_is_pointer(from), to_ptr = s_is_pointer(to);
    bool from_float = s_is_basic(from, BT_FLOAT), to_float = s_is_basic(to, BT_FLOAT);
    bool constant = is_pcodell_constant(p);

    if (from_int && to_int) {
        int fs = ll_sizeof_type(from), ts = ll_sizeof_type(to);
        // Constants come before the test for equal widths because even a change of signedness
        // alone must change the type code.
        if (constant) return s_convert_constant(p, s_integer_code(ts, s_is_signed(to)), ts, to);
        if (fs == ts) return s_retype(p, to);
        if (fs < ts) {
            // 8->16, 8->24, 8->32, 16->24, 16->32, 24->32, each S then U.
            static const int first[3] = {I_C8TO16S, I_C16TO24S, I_C24TO32S};
            // Each source width has a run of signed and unsigned pairs, ordered by target width.
            // From 1 byte to 4 the index is I_C8TO16S + 2 * 2, the 8-to-32 pair. The source's
            // signedness picks the member of the pair, since it decides how the new upper bits are
            // filled.
            int opcode = first[s_width(fs)] + 2 * (ts - fs - 1) + (s_is_signed(from) ? 0 : 1);
            return s_conversion(opcode, p, to, pos);
        }
        // Indexed by source size and then target size. The zero entries are pairs that cannot get
        // here, because equal and widening conversions have returned already.
        static const int narrow[5][4] = {
            {0, 0, 0, 0}, {0, 0, 0, 0}, {0, I_C16TO8, 0, 0}, {0, I_C24TO8, I_C24TO16, 0},
            {0, I_C32TO8, I_C32TO16, I_C32TO24}};
        KZ_ASSERT(fs <= 4);
        return s_conversion(narrow[fs][ts], p, to, pos);
    }

    if (from_ptr && to_ptr) {
        int fs = ll_sizeof_type(from), ts = ll_sizeof_type(to);
        // An address constant of unchanged width also leaves here: its word is already right and
        // only the type on the node changes.
        if (fs == ts) return s_retype(p, to);
        if (constant) {
            KZ_ASSERT(ts == 2 || ts == 3);
            return s_convert_constant(p, ts == 2 ? CONST_UINT : CONST_USHORT_LONG, ts, to);
        }
        if (ts == 2) return s_conversion(I_C24TO16, p, to, pos);
        // An address has no sign, so widening from 16 to 24 bits fills with zeros.
        if (ts == 3) return s_conversion(I_C16TO24U, p, to, pos);
        post_error(100, "invalid pointer size detected");
        return p;
    }

    if (from_ptr && to_int) {
        int osize = ll_sizeof_type(from), ts = ll_sizeof_type(to);
        TRN_ASSERT(osize == 2 || osize == 3, "osize == 2 || osize == 3");
        if (osize == ts) return s_retype(p, to);
        // The address is treated as an unsigned number whatever the integer's signedness, in the
        // constant's code as well as in the widening operators of the tables below.
        if (constant) return s_convert_constant(p, s_integer_code(ts, false), ts, to);
        // Both tables are indexed by the target's size in bytes. The zero at the source's own size
        // is not used, as equal sizes were retyped above.
        static const int from2[5] = {0, I_C16TO8, 0, I_C16TO24U, I_C16TO32U};
        static const int from3[5] = {0, I_C24TO8, I_C24TO16, 0, I_C24TO32U};
        KZ_ASSERT(ts >= 1 && ts <= 4);
        return s_conversion(osize == 2 ? from2[ts] : from3[ts], p, to, pos);
    }

    if (from_ptr && to_float) {
        post_error(1514);
        // After the message the operand goes back unconverted, still with its pointer type, so
        // that translation can continue.
        return p;
    }

    if (from_int && to_ptr) {
        int fs = ll_sizeof_type(from), tsize = ll_sizeof_type(to);
        TRN_ASSERT(tsize == 2 || tsize == 3, "tsize == 2 || tsize == 3");
        if (fs == tsize) return s_retype(p, to);
        // An address constant carries an unsigned code: 16 bits for two bytes, 24 bits for three.
        if (constant) return s_convert_constant(p, tsize == 2 ? CONST_UINT : CONST_USHORT_LONG, tsize, to);
        // Widening to an address always zero-extends.
        switch (fs) {
        case 1:
            return s_conversion(tsize == 2 ? I_C8TO16U : I_C8TO24U, p, to, pos);
        case 2:
            // Equal sizes have returned already and an address has two or three bytes, so a 2-byte
            // integer can only meet a 3-byte address here, and the reverse holds for the 3-byte
            // case below.
            TRN_ASSERT(tsize == 3, "tsize == 3");
            return s_conversion(I_C16TO24U, p, to, pos);
        case 3:
            TRN_ASSERT(tsize == 2, "tsize == 2");
            return s_conversion(I_C24TO16, p, to, pos);
        case 4:
            return s_conversion(tsize == 2 ? I_C32TO16 : I_C32TO24, p, to, pos);
        default:
            _assert("size of an integer", __FILE__, __LINE__);
        }
    }

    if (from_float && to_float) return p;

    if (from_float && to_int) {
        int ts = ll_sizeof_type(to);
        if (constant) return s_convert_constant(p, s_integer_code(ts, false), ts, to);
        // The target's signedness lives on the node's type only.
        return s_conversion(I_CFTO8 + s_width(ts), p, to, pos);
    }

    if (from_int && to_float) {
        int fs = ll_sizeof_type(from);
        if (constant) return s_convert_constant(p, CONST_FLOAT, 4, to);
        // These pairs run unsigned first, the reverse of the widening conversions above: a signed
        // 16-bit source gives I_C8UTOF + 2 + 1.
        int opcode = I_C8UTOF + 2 * s_width(fs) + (s_is_signed(from) ? 1 : 0);
        return s_conversion(opcode, p, to, pos);
    }

    // Pairs not handled above, such as a float to a pointer or anything with an aggregate, are an
    // internal error, so they have to be ruled out before the call.
    _assert("conversion between these types", __FILE__, __LINE__);
}

// ==== Constants

pcodell_t *ll_constant(int code, uint32_t value, src_pos pos) {
    // Indexed by type code, so it must follow the order of the codes. Both signednesses of a width
    // share an operator, and the code in the record keeps them apart.
    static const int opcodes[] = {I_CNST8,  I_CNST8,  I_CNST16, I_CNST16, I_CNST24,
                                  I_CNST24, I_CNST32, I_CNST32, I_CNSTF};
    KZ_ASSERT(code >= CONST_SCHAR && code <= CONST_FLOAT);
    pcodell_t *r = pcodell_create(opcodes[code], nullptr, nullptr, pos);
    r->data.expr.cnst.type = code;
    // The word is stored as given, without a mask, and the type stays null. s_typed_constant is
    // the form that also sets the type.
    r->data.expr.cnst.value.value.int32 = value;
    return r;
}

namespace {
pcodell_t *s_typed_constant(int code, uint32_t word, src_pos pos) {
    pcodell_t *r = ll_constant(code, word, pos);
    r->type = ll_shared_constant_type(code);
    return r;
}
}  // namespace

pcodell_t *ll_new_unsigned_const(uint32_t value, src_pos pos) {
    // The bounds stop one short of each type's largest value.
    if (value <= 254) return s_typed_constant(CONST_UCHAR, value & 0xFFu, pos);
    // At the bounds the next wider type takes over: 254 is an unsigned char constant, 255 already
    // a 16-bit one, and 65535 a 24-bit one.
    if (value <= 65534) return s_typed_constant(CONST_UINT, value & 0xFFFFu, pos);
    if (value <= 16777214) return s_typed_constant(CONST_USHORT_LONG, value, pos);
    return s_typed_constant(CONST_ULONG, value, pos);
}

pcodell_t *ll_new_signed_const(int32_t value, src_pos pos) {
    // The bounds stop one short of each type's extreme values.
    uint32_t word = static_cast<uint32_t>(value);
    if (value >= -127 && value <= 126) return s_typed_constant(CONST_SCHAR, word & 0xFFu, pos);
    if (value >= -32767 && value <= 32766) return s_typed_constant(CONST_INT, word & 0xFFFFu, pos);
    // From 24 bits up the word is not masked, so a negative value keeps its sign bits in the top
    // byte: -40000 is stored as 0xFFFF63C0. The narrower cases do mask: -5 is stored as 0xFB.
    if (value >= -8388607 && value <= 8388606) return s_typed_constant(CONST_SHORT_LONG, word, pos);
    return s_typed_constant(CONST_LONG, word, pos);
}

pcodell_t *ll_new_float_const(uint32_t float_bits, src_pos pos) {
    // The argument is the bit pattern of the float, the form s_float reads back, and not a number
    // to convert.
    return s_typed_constant(CONST_FLOAT, float_bits, pos);
}

// Returns a copy of the record. The node must be a constant, because the record shares its place
// in the union with the members of other operators.
const_record ll_get_constant_value(const pcodell_t *constant) { return constant->data.expr.cnst; }

namespace {

void s_fill_constant_type(type_record *t, int code) {
    KZ_ASSERT(code >= CONST_SCHAR && code <= CONST_FLOAT);
    t->kind = BASIC_TYPE;
    // Fields that do not apply are left untouched here, so the record has to come in zero-filled.
    if (code == CONST_FLOAT) {
        t->data.basic.base = BT_FLOAT;
        return;
    }
    t->data.basic.base = code <= CONST_UCHAR ? BT_CHAR : BT_INT;
    // Derived from the order of the codes: signed and unsigned alternate, and widths rise.
    // CONST_SHORT_LONG passes both range tests below and gets the short and long flags together,
    // which ll_sizeof_type counts as 3 bytes; CONST_INT gets the short flag alone and counts as 2.
    t->is_signed = code % 2 == 0;
    t->is_short = code >= CONST_INT && code <= CONST_USHORT_LONG;
    t->is_long = code >= CONST_SHORT_LONG;
}

}  // namespace

type_record *ll_get_constant_type(int code) {
    // A fresh record on each call, for a caller that means to change it; ll_shared_constant_type
    // avoids the allocation when it will not be changed.
    type_record *t = type_create();
    s_fill_constant_type(t, code);
    return t;
}

type_record *ll_shared_constant_type(int code) {
    // A node's type record is never changed once the node has it and is
    // never freed with the node, so every constant of a code shares one.
    static type_record records[CONST_FLOAT + 1];
    // The records are filled on the first call. Being static they start out zeroed, which
    // s_fill_constant_type depends on.
    static bool filled = false;
    if (!filled) {
        for (int c = CONST_SCHAR; c <= CONST_FLOAT; c++) s_fill_constant_type(&records[c], c);
        filled = true;
    }
    KZ_ASSERT(code >= CONST_SCHAR && code <= CONST_FLOAT);
    return &records[code];
}

// ==== Statements and structure

pcodell_t *ll_nop_statement(src_pos pos) {
    return pcodell_create(I_NOP, nullptr, nullptr, pos);
}

pcodell_t *ll_label(sym_record *label, src_pos pos) {
    pcodell_t *r = pcodell_create(I_LABEL, nullptr, nullptr, pos);
    r->data.label.sym = label;
    return r;
}

pcodell_t *ll_enum_label(pcodell_t *statement, sym_record *label, src_pos pos) {
    // The statement is the left kid of this node, whereas ll_label makes a leaf.
    pcodell_t *r = pcodell_create(I_ENUM_LABEL, statement, nullptr, pos);
    r->data.label.sym = label;
    return r;
}

pcodell_t *ll_jump_statement(sym_record *label, src_pos pos) {
    pcodell_t *r = pcodell_create(I_JMP, nullptr, nullptr, pos);
    r->data.jmp.label = label;
    return r;
}

pcodell_t *ll_if_statement(pcodell_t *condition, sym_record *label, src_pos pos) {
    pcodell_t *r = pcodell_create(I_IF, condition, nullptr, pos);
    r->data.jmp.label = label;
    return r;
}

pcodell_t *ll_switch_statement(pcodell_t *control, switch_context *context, src_pos pos) {
    // The control value must be 1 to 4 bytes wide, as s_width refuses other sizes. Its width is
    // part of the operator.
    pcodell_t *r = pcodell_create(I_SWITCH8 + s_width(s_size_of(control)), control, nullptr, pos);
    r->data.sw.context = context;
    return r;
}

pcodell_t *ll_return_statement(pcodell_t *value, int param_size, sym_record *return_label, src_pos pos) {
    // Three shapes follow. Without a value I_RET gets an empty statement, so that its left kid is
    // present; a void expression becomes that kid and is still evaluated; a real value selects the
    // operator by its size, with the X form above four bytes.
    int size = value ? s_size_of(value) : 0;
    pcodell_t *r;
    if (!value)
        r = pcodell_create(I_RET, ll_nop_statement(pos), nullptr, pos);
    else if (size == 0)
        r = pcodell_create(I_RET, value, nullptr, pos);
    else
        r = pcodell_create(I_RET8 + s_width_or_x(size), size > 4 ? ll_aggregate_value(value) : value, nullptr, pos);
    r->data.jmp.label = return_label;
    r->data.jmp.size = size;
    r->data.jmp.param_size = param_size;
    return r;
}

pcodell_t *ll_function_begin(sym_record *function, int param_size, int frame_size, src_pos pos) {
    return s_function_mark(I_BFUNCT, function, param_size, frame_size, pos);
}

pcodell_t *ll_function_end(sym_record *function, int param_size, int frame_size, src_pos pos) {
    return s_function_mark(I_EFUNCT, function, param_size, frame_size, pos);
}

pcodell_t *ll_assembly(hinst *items, src_pos pos) {
    pcodell_t *r = pcodell_create(I_ASM, nullptr, nullptr, pos);
    // The node keeps the pointer to the items and makes no copy of them here.
    r->data.asm_.hinst = items;
    return r;
}

pcodell_t *ll_right(pcodell_t *left, pcodell_t *right, src_pos pos) {
    // The value of the left side is dropped, so an aggregate conditional in it is first turned
    // into the form without a result. The type is left for the caller to set.
    return pcodell_create(I_RIGHT, ll_discarded(left), right, pos);
}

pcodell_t *ll_left(pcodell_t *left, pcodell_t *right, src_pos pos) {
    // The counterpart of ll_right: ll_conditional uses it to place the end label behind the arms.
    return pcodell_create(I_LEFT, left, right, pos);
}

// ==== Leaves, addresses and calls

pcodell_t *ll_ident(sym_record *sym, src_pos pos) {
    int opcode;
    // An automatic object is addressed through the stack, whatever location and range its type
    // has; other objects are addressed by the memory space of their type.
    if (sym->data.var.sclass == AUTO) {
        opcode = I_IDSTK;
    } else {
        const type_record *t = sym->data.var.type;
        KZ_ASSERT(t != nullptr);
        bool near = t->range == NEAR_RANGE;
        if (t->location == ROM_LOC)
            opcode = near ? I_IDROM16 : I_IDROM24;
        else
            opcode = near ? I_IDRAM8 : I_IDRAM16;
    }
    pcodell_t *r = pcodell_create(opcode, nullptr, nullptr, pos);
    r->data.expr.var.sym = sym;
    return r;
}

pcodell_t *ll_indir(pcodell_t *address, int size, int location, int range) {
    // Each space has five operators, four widths and the X form. Reading 2 bytes through a near
    // program-memory address gives I_IND8RAM8 + 5 * 2 + 1.
    int opcode = I_IND8RAM8 + 5 * s_space(location, range) + s_width_or_x(size);
    pcodell_t *r = pcodell_create(opcode, address, nullptr, pos_of(address));
    // The X form does not show its width in the operator, so the number of bytes must be kept
    // here.
    r->size = size;
    set_pcodell_lvalue(r);
    return r;
}

pcodell_t *ll_reference(pcodell_t *lvalue, int location, int range) {
    TRN_ASSERT(range == NEAR_RANGE || range == FAR_RANGE, "range == NEAR_RANGE || range == FAR_RANGE");
    TRN_ASSERT(location == RAM_LOC || location == ROM_LOC, "location == RAM_LOC || location == ROM_LOC");
    // An operand that is not an indirection is handed back as it is. Location and range are
    // checked but do not influence the result.
    if (!isPcodellIndirection(lvalue)) return lvalue;
    pcodell_t *address = lvalue->left;
    // The address is detached before the indirection is freed, because freeing a tree releases its
    // kids too.
    lvalue->left = nullptr;
    pcodellFreeTree(lvalue);
    return address;
}

pcodell_t *ll_member_access(pcodell_t *p, const su_member *m, src_pos pos) {
    TRN_ASSERT(p->left != nullptr, "p->left");
    const type_record *t = s_type_of(p);
    int space = s_space(t->location, t->range);
    int opcode;
    // Bit-fields are tested first, so that one at a constant address still gets a node: its bit
    // offset and width could not be kept in a plain address constant.
    if (m->is_bitfield) {
        static const int bitfield_ops[4] = {I_BITFRAM8, I_BITFRAM16, I_BITFROM16, I_BITFROM24};
        opcode = bitfield_ops[space];
    } else if (is_pcodell_constant(p->left)) {
        // A member of an aggregate at a constant address is itself a
        // constant address.
        TRN_ASSERT(isPcodellIndirection(p), "isPcodellIndirection (p)");
        pcodell_t *c = p->left;
        uint32_t word = s_word(c);
        switch (s_size_of(c)) {
        case 2:
            // The sum wraps within the address width: 0xFFFF plus an offset of 2 gives 0x0001, and
            // the carry does not reach the upper half of the word.
            word = (word & ~0xFFFFu) | ((word + static_cast<uint32_t>(m->offset)) & 0xFFFFu);
            break;
        case 3:
            word = (word + static_cast<uint32_t>(m->offset)) & 0xFFFFFFu;
            break;
        default:
            _assert("size of a constant address", __FILE__, __LINE__);
        }
        c->data.expr.cnst.value.value.int32 = word;
        // The constant is the member's address, hence a pointer type. It is built on a copy of the
        // member's type, so the declaration's own record is not tied to this node.
        c->type = type_reference(type_copy(m->type));
        // The constant belongs to p and would be freed with it, so it is copied first. The
        // returned node no longer depends on p.
        pcodell_t *r = pcodell_copy(c);
        pcodellFreeTree(p);
        return r;
    } else {
        static const int member_ops[4] = {I_MEMBERRAM8, I_MEMBERRAM16, I_MEMBERROM16, I_MEMBERROM24};
        opcode = member_ops[space];
    }
    // The access keeps p as its kid and sets no type. The bit members are filled from the
    // declaration for plain members too; the operator tells whether they count.
    pcodell_t *r = pcodell_create(opcode, p, nullptr, pos);
    r->data.expr.member.offset = m->offset;
    r->data.expr.member.bit_offset = m->bit_offset;
    r->data.expr.member.bit_size = m->bit_width;
    r->data.expr.member.is_signed = s_is_signed(m->type) ? 1 : 0;
    return r;
}

pcodell_t *ll_call(pcodell_t *callee, pcodell_t *args, src_pos pos) {
    const type_record *pointer = s_type_of(callee);
    KZ_ASSERT(pointer->kind == POINTER_TYPE && pointer->next != nullptr);
    const type_record *function = pointer->next;
    KZ_ASSERT(function->kind == FUNCTION_TYPE && function->next != nullptr);
    int ret_size = ll_sizeof_type(function->next);

    int arg_size = 0;
    // Arguments are chained through left, each with its value on the right, and the chain ends at
    // null or an I_NOP. Pushed arguments of 1 and 2 bytes add up to 3; an I_ARGNOP contributes
    // nothing.
    for (const pcodell_t *a = args; a && a->opcode != I_NOP; a = a->left) {
        KZ_ASSERT(a->opcode >= I_ARGNOP && a->opcode <= I_ARGX);
        if (a->opcode != I_ARGNOP) arg_size += s_size_of(a->right);
    }

    // A void function has an operator of its own; a result of more than four bytes takes the X
    // form, I_CALL8 + 4.
    int opcode = ret_size == 0 ? I_CALL : I_CALL8 + s_width_or_x(ret_size);
    pcodell_t *r = pcodell_create(opcode, callee, args, pos);
    r->data.call.arg_size = arg_size;
    r->size = ret_size;
    return r;
}

pcodell_t *ll_arg(pcodell_t *value, int no_push, src_pos pos) {
    // An argument that is passed without a push (a parameter in static
    // storage) carries no bytes.
    if (no_push) return pcodell_create(I_ARGNOP, nullptr, value, pos);
    int size = s_size_of(value);
    KZ_ASSERT(size != 0);
    if (size > 4) value = ll_aggregate_value(value);
    // The left kid stays null: it is the place where the arguments are chained, as ll_call walks
    // them.
    pcodell_t *r = pcodell_create(I_ARG8 + s_width_or_x(size), nullptr, value, pos);
    r->size = size;
    return r;
}

int ll_conditional_operator(const type_record *t) {
    return s_is_basic(t, BT_VOID) ? I_COND : I_COND8 + s_width_or_x(ll_sizeof_type(t));
}

pcodell_t *ll_conditional(pcodell_t *c, pcodell_t *a, pcodell_t *b, sym_record *else_label,
                          sym_record *end_label, src_pos pos) {
    // The operator comes from the first arm's type alone, so both arms must have been brought to
    // one type before.
    int opcode = ll_conditional_operator(s_type_of(a));
    if (opcode == I_COND) {
        a = ll_discarded(a);
        b = ll_discarded(b);
    } else if (opcode == I_CONDX) {
        a = ll_aggregate_value(a);
        b = ll_aggregate_value(b);
    }
    // The tree built is: condition on the left, and on the right an I_LEFT of the separator and
    // the end label. The separator holds the first arm and, on its right, the else label followed
    // by the second arm. ll_conditional_arm relies on exactly this shape.
    pcodell_t *second = ll_right(ll_label(else_label, pos), b, pos);
    pcodell_t *sep = pcodell_create(I_CONDSEP, a, second, pos);
    sep->data.expr.cond.else_label = else_label;
    sep->data.expr.cond.end_label = end_label;
    pcodell_t *arms = ll_left(sep, ll_label(end_label, pos), pos);
    pcodell_t *r = pcodell_create(opcode, c, arms, pos);
    r->data.expr.cond.else_label = else_label;
    r->data.expr.cond.end_label = end_label;
    return r;
}

pcodell_t **ll_conditional_arm(pcodell_t *conditional, bool second) {
    // Follows the shape built by ll_conditional, past the I_LEFT to the separator. The address of
    // the link is returned, not the arm, so that a caller can replace the arm.
    pcodell_t *arms = conditional->right->left;
    return second ? &arms->right->right : &arms->left;
}

// ==== Values of aggregates

namespace {

// The comma node takes the place of *first, in front of its old occupant.
void s_sequence_before(pcodell_t *comma, pcodell_t **first) {
    // The comma keeps its left side and now yields what stood in the slot, so it takes over that
    // type. Its call mark is made anew here; the nodes above it are left to the caller.
    comma->right = *first;
    comma->type = (*first)->type;
    pcodell_recount(comma);
    *first = comma;
}

}  // namespace

pcodell_t *ll_aggregate_value(pcodell_t *value) {
    if (value->opcode != I_RIGHT) return value;
    // Moves commas down until the call or conditional that produces the aggregate is on top.
    // Working from the inside out keeps the order of evaluation: in (a, (b, f())) first b and then
    // a is put in front of the callee, which gives (a, (b, callee)).
    pcodell_t *computed = ll_aggregate_value(value->right);
    if (computed->opcode == I_CALLX) {
        // The left side now runs before the callee's address is computed. The call's own mark
        // needs no update, since its operator alone sets it.
        s_sequence_before(value, &computed->left);
        return computed;
    }
    if (computed->opcode == I_CONDX) {
        pcodell_t *test = computed->left;
        KZ_ASSERT(test->opcode >= I_TST8 && test->opcode <= I_TSTF);
        // The left side goes in front of the tested value, below the test, so that it runs before
        // either arm is chosen and the conditional keeps a test as its kid. The marks are then
        // made anew from the inside out, since each depends on its kids.
        s_sequence_before(value, &test->left);
        pcodell_recount(test);
        pcodell_recount(computed);
        return computed;
    }
    // For other sources of an aggregate the comma stays on top, with its right side already
    // rearranged.
    value->right = computed;
    pcodell_recount(value);
    return value;
}

pcodell_t *ll_discarded(pcodell_t *value) {
    if (value->opcode == I_RIGHT) {
        // With a comma only the right side still has to be treated: ll_right passed the left one
        // through here when it built the node.
        value->right = ll_discarded(value->right);
    } else if (value->opcode == I_CONDX) {
        // The result is not wanted, so the operator changes to the form without one, and so do
        // conditionals nested in the arms. The shape of the tree and the calls in it stay as they
        // were, so no marks have to be made anew.
        value->opcode = I_COND;
        for (bool second : {false, true}) {
            pcodell_t **arm = ll_conditional_arm(value, second);
            *arm = ll_discarded(*arm);
        }
    }
    return value;
}

// ==== Tests and logical operators

pcodell_t *ll_test(pcodell_t *value, src_pos pos) {
    const type_record *t = s_type_of(value);
    // Pointers are tested by their width like integers; everything else goes to the float test.
    if (s_is_integer(t) || s_is_pointer(t))
        return pcodell_create(I_TST8 + s_width(ll_sizeof_type(t)), value, nullptr, pos);
    return pcodell_create(I_TSTF, value, nullptr, pos);
}

pcodell_t *ll_logical_not(pcodell_t *value, src_pos pos) {
    return pcodell_create(I_LNOT, value, nullptr, pos);
}

pcodell_t *ll_logical_or(pcodell_t *a, pcodell_t *b, sym_record *label, src_pos pos) {
    pcodell_t *r = pcodell_create(I_LOR, a, b, pos);
    r->data.expr.logic.label = label;
    return r;
}

pcodell_t *ll_logical_and(pcodell_t *a, pcodell_t *b, sym_record *label, src_pos pos) {
    pcodell_t *r = pcodell_create(I_LAND, a, b, pos);
    r->data.expr.logic.label = label;
    return r;
}

// ==== Arithmetic

pcodell_t *ll_add(pcodell_t *a, pcodell_t *b, src_pos pos) {
    return s_add_sub(true, a, b, pos);
}

pcodell_t *ll_sub(pcodell_t *a, pcodell_t *b, src_pos pos) {
    return s_add_sub(false, a, b, pos);
}

pcodell_t *ll_mul(pcodell_t *a, pcodell_t *b, src_pos pos) {
    const type_record *ta = s_type_of(a);
    if (!s_is_integer(ta)) {
        if (s_both_constant(a, b))
            return s_folded(a, b, s_float_word(s_float(a) * s_float(b)), pos);
        return pcodell_create(I_MULF, a, b, pos);
    }
    int size = ll_sizeof_type(ta);
    // One unsigned multiplication serves both signednesses, as the low bits of the product are the
    // same. At 16 bits 300 * 300 is 90000, or 0x15F90, and 0x5F90 is kept, which is 24464.
    if (s_both_constant(a, b))
        return s_folded(a, b, s_store(s_word(a), s_fold_arith(F_MUL, s_word(a), s_word(b)), size), pos);
    return pcodell_create(s_arith_opcode(OFS_MULS, size, s_is_signed(ta), false), a, b, pos);
}

pcodell_t *ll_div(pcodell_t *a, pcodell_t *b, src_pos pos) {
    const type_record *ta = s_type_of(a);
    if (!s_is_integer(ta)) {
        // Folded without a zero test: a zero divisor gives an infinity or NaN.
        if (s_both_constant(a, b))
            return s_folded(a, b, s_float_word(s_float(a) / s_float(b)), pos);
        return pcodell_create(I_DIVF, a, b, pos);
    }
    int size = ll_sizeof_type(ta);
    // A zero divisor is not folded: the division is left to run time, as
    // it is for a divisor that is a variable, and a constant expression
    // that needs its value is refused (ll_constant_zero_division).
    if (s_both_constant(a, b) && !s_zero_divisor(b, size)) {
        bool as_signed = s_is_signed(ta) || s_is_signed(s_type_of(b));
        return s_folded(a, b, s_store(s_word(a), s_fold_div(a, b, size, as_signed), size), pos);
    }
    // Two constants also arrive here when the divisor counts as zero; ll_constant_zero_division
    // finds such nodes later.
    return pcodell_create(s_arith_opcode(OFS_DIVS, size, s_is_signed(ta), false), a, b, pos);
}

pcodell_t *ll_mod(pcodell_t *a, pcodell_t *b, src_pos pos) {
    const type_record *ta = s_type_of(a);
    KZ_ASSERT(!s_is_float(ta));
    int size = ll_sizeof_type(ta);
    // The width for the zero test comes from the constant's code and not from its type, because
    // s_fold_mod chooses its width by that code.
    if (s_both_constant(a, b)) {
        KZ_ASSERT(s_code(a) != CONST_FLOAT);
        // A zero divisor is left to run time, as for the quotient.
        if (!s_zero_divisor(b, nbits_in_type(s_code(a)) / 8)) return s_folded(a, b, s_fold_mod(a, b), pos);
    }
    return pcodell_create(s_arith_opcode(OFS_MODS, size, s_is_signed(ta), false), a, b, pos);
}

const pcodell_t *ll_constant_zero_division(const pcodell_t *tree) {
    // Walked with a stack of its own: a tree may be deeper than the
    // machine stack holds frames for.
    std::vector<const pcodell_t *> pending{tree};
    while (!pending.empty()) {
        const pcodell_t *p = pending.back();
        pending.pop_back();
        if (!p) continue;
        // ll_div and ll_mod fold two constants unless the divisor counts as zero, so a division
        // that still has two constant kids is one of those. Null is returned when there is none.
        if (s_is_integer_division(p->opcode) && s_both_constant(p->left, p->right)) return p;
        // The right kid is pushed first so that the left one is visited first: the node reported
        // is the first in pre-order. Null kids are pushed as well and skipped when popped.
        pending.push_back(p->right);
        pending.push_back(p->left);
    }
    return nullptr;
}

pcodell_t *ll_bitwise_and(pcodell_t *a, pcodell_t *b, src_pos pos) {
    return s_bitwise(B_AND, a, b, pos);
}

pcodell_t *ll_bitwise_or(pcodell_t *a, pcodell_t *b, src_pos pos) {
    return s_bitwise(B_OR, a, b, pos);
}

pcodell_t *ll_bitwise_xor(pcodell_t *a, pcodell_t *b, src_pos pos) {
    return s_bitwise(B_XOR, a, b, pos);
}

pcodell_t *ll_bitwise_not(pcodell_t *a, src_pos pos) {
    KZ_ASSERT(!s_is_float(s_type_of(a)));
    int size = s_size_of(a);
    // The node keeps its type here, unlike the result of a two-operand fold. An unsigned char 0x0F
    // becomes 0xF0, and bits above the width are handled by s_store.
    if (is_pcodell_constant(a)) {
        // Complemented in place.
        a->data.expr.cnst.value.value.int32 = s_store(s_word(a), ~s_word(a), size);
        return a;
    }
    return pcodell_create(I_COM8 + s_width(size), a, nullptr, pos);
}

pcodell_t *ll_shift_left(pcodell_t *value, pcodell_t *count, src_pos pos) {
    s_check_shift(value, count);
    int size = s_size_of(value);
    int w = s_width(size);
    if (s_both_constant(value, count)) {
        // The count is reduced to 0..31, because a C++ shift of a 32-bit word by 32 or more is
        // undefined: 33 shifts by 1. An 8-bit 0x81 shifted by 1 gives 0x102, of which 0x02 is
        // stored.
        unsigned n = (s_word(count) & 0xFFu) % 32;
        return s_folded(value, count, s_store(s_word(value), s_word(value) << n, size), pos);
    }
    return pcodell_create(I_SHL8 + w, value, count, pos);
}

pcodell_t *ll_shift_right(pcodell_t *value, pcodell_t *count, src_pos pos) {
    s_check_shift(value, count);
    int size = s_size_of(value);
    int w = s_width(size);
    if (s_both_constant(value, count)) {
        // Always a logical shift, whatever the signedness of the value.
        unsigned n = (s_word(count) & 0xFFu) % 32;
        // The mask comes before the shift, or bits above the width would move down into the
        // result: with a word of 0x1F0 at size 1, a shift by 4 gives 0x0F and not 0x1F.
        uint32_t shifted = (s_word(value) & s_mask(size)) >> n;
        return s_folded(value, count, s_store(s_word(value), shifted, size), pos);
    }
    return pcodell_create(I_SHR8 + w, value, count, pos);
}

// ==== Comparisons

pcodell_t *ll_equal(pcodell_t *a, pcodell_t *b, src_pos pos) {
    return s_compare(C_EQ, a, b, pos);
}

pcodell_t *ll_less_than(pcodell_t *a, pcodell_t *b, src_pos pos) {
    return s_compare(C_LT, a, b, pos);
}

pcodell_t *ll_greater_than(pcodell_t *a, pcodell_t *b, src_pos pos) {
    return s_compare(C_GT, a, b, pos);
}

// ==== Assignments

pcodell_t *ll_assign(pcodell_t *target, pcodell_t *value, int size, src_pos pos) {
    // The size is the caller's and is not checked against either type. A value above four bytes is
    // rearranged before the node is made, so that the node's call mark is taken from the final
    // kid.
    if (size > 4) value = ll_aggregate_value(value);
    pcodell_t *r = pcodell_create(I_MOV8 + s_width_or_x(size), target, value, pos);
    r->size = size;
    return r;
}

pcodell_t *ll_add_assign(pcodell_t *target, pcodell_t *value, src_pos pos) {
    return s_cop_assign(B_ADD, target, value, pos);
}

pcodell_t *ll_sub_assign(pcodell_t *target, pcodell_t *value, src_pos pos) {
    // The signedness of the value is not asked for, because subtraction has one operator per
    // width.
    return s_arith_assign(OFS_SUB, I_SUBFA, target, value, pos);
}

pcodell_t *ll_mul_assign(pcodell_t *target, pcodell_t *value, src_pos pos) {
    return s_arith_assign(OFS_MULS, I_MULFA, target, value, pos);
}

pcodell_t *ll_div_assign(pcodell_t *target, pcodell_t *value, src_pos pos) {
    // The last argument lets an unsigned value force an unsigned division, as the two forms give
    // different quotients for the same bits: 0xFFFE / 2 is 0xFFFF when signed and 0x7FFF when not.
    return s_arith_assign(OFS_DIVS, I_DIVFA, target, value, pos, true);
}

pcodell_t *ll_mod_assign(pcodell_t *target, pcodell_t *value, src_pos pos) {
    // There is no float remainder, so 0 stands in place of a float operator and a float target is
    // refused.
    return s_arith_assign(OFS_MODS, 0, target, value, pos, true);
}

pcodell_t *ll_shift_left_assign(pcodell_t *target, pcodell_t *count, src_pos pos) {
    s_check_shift(target, count);
    // The target's width alone selects the operator. Its signedness is not part of the choice, for
    // right shifts either.
    return pcodell_create(I_SHL8A + s_width(s_size_of(target)), target, count, pos);
}

pcodell_t *ll_shift_right_assign(pcodell_t *target, pcodell_t *count, src_pos pos) {
    s_check_shift(target, count);
    return pcodell_create(I_SHR8A + s_width(s_size_of(target)), target, count, pos);
}

pcodell_t *ll_and_assign(pcodell_t *target, pcodell_t *value, src_pos pos) {
    return s_cop_assign(B_AND, target, value, pos);
}

pcodell_t *ll_or_assign(pcodell_t *target, pcodell_t *value, src_pos pos) {
    return s_cop_assign(B_OR, target, value, pos);
}

pcodell_t *ll_xor_assign(pcodell_t *target, pcodell_t *value, src_pos pos) {
    return s_cop_assign(B_XOR, target, value, pos);
}

pcodell_t *ll_pre_increment(pcodell_t *target, int step, src_pos pos) {
    // The 8-bit data-memory operator names the family, and s_step adds the width and memory space.
    // The other three functions differ in this starting operator alone.
    return s_step(I_PREINC8RAM, target, step, pos);
}

pcodell_t *ll_post_increment(pcodell_t *target, int step, src_pos pos) {
    return s_step(I_PSTINC8RAM, target, step, pos);
}

pcodell_t *ll_pre_decrement(pcodell_t *target, int step, src_pos pos) {
    return s_step(I_PREDEC8RAM, target, step, pos);
}

pcodell_t *ll_post_decrement(pcodell_t *target, int step, src_pos pos) {
    return s_step(I_PSTDEC8RAM, target, step, pos);
}

}  // namespace kz
