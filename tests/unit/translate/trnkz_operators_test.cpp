// The target operator layer: which sized operator each C operation gets for
// its operand types, and the folding of constant operands.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "translate/operand_fixture.h"

using namespace operand_test;

namespace {

using binary_op = pcodell_t *(*)(pcodell_t *, pcodell_t *, src_pos);

struct binary_case {
    const char *what;
    binary_op op;
    type_maker left, right;
    int expected;
    int cop;  // expected data.expr.cop, or -1 when the operator has none
};

type_record *count8() { return uchar(); }

const binary_case binary_cases[] = {
    {"char + char", ll_add, schar, schar, I_cop8, B_ADD},
    {"int + int", ll_add, sint, sint, I_cop16, B_ADD},
    {"short long + short long", ll_add, sshortlong, sshortlong, I_cop24, B_ADD},
    {"unsigned long + unsigned long", ll_add, ulong_t, ulong_t, I_cop32, B_ADD},
    {"float + float", ll_add, flt, flt, I_ADDF, B_ADD},
    {"double + int", ll_add, dbl, sint, I_ADDF, B_ADD},
    {"int + float (integer left)", ll_add, sint, flt, I_cop16, B_ADD},
    {"near data pointer + int", ll_add, ptr_ram_near, sint, I_cop16, B_ADD},
    {"far data pointer + int", ll_add, ptr_ram_far, sint, I_cop16, B_ADD},
    {"near program pointer + int", ll_add, ptr_rom_near, sint, I_cop16, B_ADD},
    {"far program pointer + short long", ll_add, ptr_rom_far, sshortlong, I_cop24, B_ADD},
    {"int + near pointer", ll_add, sint, ptr_ram_near, I_cop16, B_ADD},

    {"char - char", ll_sub, uchar, uchar, I_SUB8, -1},
    {"int - int", ll_sub, sint, sint, I_SUB16, -1},
    {"short long - short long", ll_sub, ushortlong, ushortlong, I_SUB24, -1},
    {"long - long", ll_sub, slong, slong, I_SUB32, -1},
    {"float - float", ll_sub, flt, flt, I_SUBF, -1},
    {"near pointer - near pointer", ll_sub, ptr_ram_near, ptr_ram_near, I_SUB16, -1},
    {"far program pointer - short long", ll_sub, ptr_rom_far, sshortlong, I_SUB24, -1},

    {"signed char * signed char", ll_mul, schar, schar, I_MUL8S, -1},
    {"unsigned char * unsigned char", ll_mul, uchar, uchar, I_MUL8U, -1},
    {"int * int", ll_mul, sint, sint, I_MUL16S, -1},
    {"unsigned * unsigned", ll_mul, uint_t, uint_t, I_MUL16U, -1},
    {"short long * short long", ll_mul, sshortlong, sshortlong, I_MUL24S, -1},
    {"unsigned short long * same", ll_mul, ushortlong, ushortlong, I_MUL24U, -1},
    {"long * long", ll_mul, slong, slong, I_MUL32S, -1},
    {"unsigned long * unsigned long", ll_mul, ulong_t, ulong_t, I_MUL32U, -1},
    {"float * float", ll_mul, flt, flt, I_MULF, -1},
    {"unsigned char * int: signedness of the left", ll_mul, uchar, sint, I_MUL8U, -1},

    {"signed char / signed char", ll_div, schar, schar, I_DIV8S, -1},
    {"unsigned char / unsigned char", ll_div, uchar, uchar, I_DIV8U, -1},
    {"int / int", ll_div, sint, sint, I_DIV16S, -1},
    {"unsigned / unsigned", ll_div, uint_t, uint_t, I_DIV16U, -1},
    {"short long / short long", ll_div, sshortlong, sshortlong, I_DIV24S, -1},
    {"unsigned short long / same", ll_div, ushortlong, ushortlong, I_DIV24U, -1},
    {"long / long", ll_div, slong, slong, I_DIV32S, -1},
    {"unsigned long / unsigned long", ll_div, ulong_t, ulong_t, I_DIV32U, -1},
    {"double / double", ll_div, dbl, dbl, I_DIVF, -1},

    {"signed char % signed char", ll_mod, schar, schar, I_MOD8S, -1},
    {"unsigned char % unsigned char", ll_mod, uchar, uchar, I_MOD8U, -1},
    {"int % int", ll_mod, sint, sint, I_MOD16S, -1},
    {"unsigned % unsigned", ll_mod, uint_t, uint_t, I_MOD16U, -1},
    {"short long % short long", ll_mod, sshortlong, sshortlong, I_MOD24S, -1},
    {"unsigned short long % same", ll_mod, ushortlong, ushortlong, I_MOD24U, -1},
    {"long % long", ll_mod, slong, slong, I_MOD32S, -1},
    {"unsigned long % unsigned long", ll_mod, ulong_t, ulong_t, I_MOD32U, -1},

    {"char & char", ll_bitwise_and, uchar, uchar, I_cop8, B_AND},
    {"int | int", ll_bitwise_or, sint, sint, I_cop16, B_OR},
    {"short long ^ short long", ll_bitwise_xor, sshortlong, sshortlong, I_cop24, B_XOR},
    {"long & long", ll_bitwise_and, slong, slong, I_cop32, B_AND},

    {"char << count", ll_shift_left, schar, count8, I_SHL8, -1},
    {"int << count", ll_shift_left, sint, count8, I_SHL16, -1},
    {"short long << count", ll_shift_left, sshortlong, count8, I_SHL24, -1},
    {"long << count", ll_shift_left, ulong_t, count8, I_SHL32, -1},
    {"signed char >> count", ll_shift_right, schar, count8, I_SHR8, -1},
    {"unsigned char >> count", ll_shift_right, uchar, count8, I_SHR8, -1},
    {"signed int >> count", ll_shift_right, sint, count8, I_SHR16, -1},
    {"unsigned int >> count", ll_shift_right, uint_t, count8, I_SHR16, -1},
    {"short long >> count", ll_shift_right, sshortlong, count8, I_SHR24, -1},
    {"signed long >> count", ll_shift_right, slong, count8, I_SHR32, -1},
    {"unsigned long >> count", ll_shift_right, ulong_t, count8, I_SHR32, -1},

    {"char == char", ll_equal, schar, schar, I_EQ8, -1},
    {"int == int", ll_equal, uint_t, uint_t, I_EQ16, -1},
    {"short long == short long", ll_equal, sshortlong, sshortlong, I_EQ24, -1},
    {"long == long", ll_equal, slong, slong, I_EQ32, -1},
    {"float == float", ll_equal, flt, flt, I_EQF, -1},
    {"double == double", ll_equal, dbl, dbl, I_EQF, -1},
    {"far program pointer == far program pointer", ll_equal, ptr_rom_far, ptr_rom_far, I_EQ24, -1},

    {"signed char < signed char", ll_less_than, schar, schar, I_LT8S, -1},
    {"unsigned char < unsigned char", ll_less_than, uchar, uchar, I_LT8U, -1},
    {"int < int", ll_less_than, sint, sint, I_LT16S, -1},
    {"unsigned < unsigned", ll_less_than, uint_t, uint_t, I_LT16U, -1},
    {"short long < short long", ll_less_than, sshortlong, sshortlong, I_LT24S, -1},
    {"unsigned short long < same", ll_less_than, ushortlong, ushortlong, I_LT24U, -1},
    {"long < long", ll_less_than, slong, slong, I_LT32S, -1},
    {"unsigned long < unsigned long", ll_less_than, ulong_t, ulong_t, I_LT32U, -1},
    {"float < float", ll_less_than, flt, flt, I_LTF, -1},
    {"near pointer < near pointer: unsigned", ll_less_than, ptr_ram_near, ptr_ram_near, I_LT16U, -1},
    {"signed char > signed char", ll_greater_than, schar, schar, I_GT8S, -1},
    {"unsigned char > unsigned char", ll_greater_than, uchar, uchar, I_GT8U, -1},
    {"int > int", ll_greater_than, sint, sint, I_GT16S, -1},
    {"short long > short long", ll_greater_than, sshortlong, sshortlong, I_GT24S, -1},
    {"unsigned long > unsigned long", ll_greater_than, ulong_t, ulong_t, I_GT32U, -1},
    {"double > double", ll_greater_than, dbl, dbl, I_GTF, -1},
    {"far program pointer > far program pointer", ll_greater_than, ptr_rom_far, ptr_rom_far, I_GT24U, -1},

    {"char += char", ll_add_assign, schar, schar, I_cop8A, B_ADD},
    {"int += int", ll_add_assign, sint, sint, I_cop16A, B_ADD},
    {"short long += short long", ll_add_assign, sshortlong, sshortlong, I_cop24A, B_ADD},
    {"long += long", ll_add_assign, slong, slong, I_cop32A, B_ADD},
    {"float += float", ll_add_assign, flt, flt, I_ADDFA, B_ADD},
    {"far program pointer += short long", ll_add_assign, ptr_rom_far, sshortlong, I_cop24A, B_ADD},
    {"char -= char", ll_sub_assign, uchar, uchar, I_SUB8A, -1},
    {"long -= long", ll_sub_assign, slong, slong, I_SUB32A, -1},
    {"float -= float", ll_sub_assign, flt, flt, I_SUBFA, -1},
    {"int *= int", ll_mul_assign, sint, sint, I_MUL16AS, -1},
    {"unsigned *= unsigned", ll_mul_assign, uint_t, uint_t, I_MUL16AU, -1},
    {"float *= float", ll_mul_assign, flt, flt, I_MULFA, -1},
    {"short long /= short long", ll_div_assign, sshortlong, sshortlong, I_DIV24AS, -1},
    {"unsigned char /= unsigned char", ll_div_assign, uchar, uchar, I_DIV8AU, -1},
    {"int /= unsigned divides unsigned", ll_div_assign, sint, uint_t, I_DIV16AU, -1},
    {"int %= unsigned is an unsigned remainder", ll_mod_assign, sint, uint_t, I_MOD16AU, -1},
    {"unsigned /= int", ll_div_assign, uint_t, sint, I_DIV16AU, -1},
    {"double /= double", ll_div_assign, dbl, dbl, I_DIVFA, -1},
    {"signed char %= signed char", ll_mod_assign, schar, schar, I_MOD8AS, -1},
    {"unsigned long %= unsigned long", ll_mod_assign, ulong_t, ulong_t, I_MOD32AU, -1},
    {"char <<= count", ll_shift_left_assign, schar, count8, I_SHL8A, -1},
    {"long <<= count", ll_shift_left_assign, slong, count8, I_SHL32A, -1},
    {"signed int >>= count", ll_shift_right_assign, sint, count8, I_SHR16A, -1},
    {"unsigned short long >>= count", ll_shift_right_assign, ushortlong, count8, I_SHR24A, -1},
    {"char &= char", ll_and_assign, uchar, uchar, I_cop8A, B_AND},
    {"int |= int", ll_or_assign, sint, sint, I_cop16A, B_OR},
    {"long ^= long", ll_xor_assign, ulong_t, ulong_t, I_cop32A, B_XOR},
};

}  // namespace

TEST(TargetOperators, ChoiceByWidthSignednessAndFloat) {
    for (const binary_case &c : binary_cases) {
        SCOPED_TRACE(c.what);
        pcodell_t *a = value(c.left());
        pcodell_t *b = value(c.right());
        pcodell_t *r = c.op(a, b, {42, "x.c"});
        EXPECT_EQ(name_of(r->opcode), name_of(c.expected));
        // Children in source order; the result is untyped until the caller
        // types it; the position is the one passed.
        EXPECT_EQ(r->left, a);
        EXPECT_EQ(r->right, b);
        EXPECT_EQ(r->type, nullptr);
        EXPECT_EQ(r->line, 42);
        EXPECT_STREQ(r->file, "x.c");
        if (c.cop >= 0) {
            EXPECT_EQ(r->data.expr.cop, c.cop);
        }
        pcodellFreeTree(r);
    }
}

TEST(TargetOperators, UnaryTestsAndComplement) {
    struct unary_case {
        type_maker type;
        pcodell_t *(*op)(pcodell_t *, src_pos);
        int expected;
    } cases[] = {
        {uchar, ll_test, I_TST8},
        {sint, ll_test, I_TST16},
        {ushortlong, ll_test, I_TST24},
        {slong, ll_test, I_TST32},
        {ptr_ram_near, ll_test, I_TST16},
        {ptr_rom_far, ll_test, I_TST24},
        {flt, ll_test, I_TSTF},
        {dbl, ll_test, I_TSTF},
        {schar, ll_bitwise_not, I_COM8},
        {uint_t, ll_bitwise_not, I_COM16},
        {sshortlong, ll_bitwise_not, I_COM24},
        {ulong_t, ll_bitwise_not, I_COM32},
        {sint, ll_logical_not, I_LNOT},
    };
    for (const unary_case &c : cases) {
        pcodell_t *v = value(c.type());
        pcodell_t *r = c.op(v, {3, "u.c"});
        EXPECT_EQ(name_of(r->opcode), name_of(c.expected));
        EXPECT_EQ(r->left, v);
        EXPECT_EQ(r->right, nullptr);
        pcodellFreeTree(r);
    }
}

TEST(TargetOperators, IncrementsByWidthAndMemorySpace) {
    struct step_case {
        type_record *type;
        pcodell_t *(*op)(pcodell_t *, int, src_pos);
        int step;
        int expected;
    } cases[] = {
        {placed(uchar(), RAM_LOC, NEAR_RANGE), ll_pre_increment, 1, I_PREINC8RAM},
        {placed(sint(), RAM_LOC, FAR_RANGE), ll_post_increment, 1, I_PSTINC16RAM},
        {placed(sshortlong(), ROM_LOC, NEAR_RANGE), ll_pre_decrement, 1, I_PREDEC24ROM},
        {placed(ulong_t(), ROM_LOC, FAR_RANGE), ll_post_decrement, 1, I_PSTDEC32ROM},
        {placed(flt(), RAM_LOC, FAR_RANGE), ll_pre_increment, 1, I_PREINCFRAM},
        {placed(flt(), ROM_LOC, FAR_RANGE), ll_post_decrement, 1, I_PSTDECFROM},
        {placed(dbl(), RAM_LOC, NEAR_RANGE), ll_pre_decrement, 1, I_PREDECFRAM},
        // A pointer to int steps by the size of an int.
        {placed(pointer_to(placed(sint(), RAM_LOC, FAR_RANGE)), RAM_LOC, FAR_RANGE), ll_post_increment, 2,
         I_PSTINC16RAM},
        {placed(ptr_rom_far(), ROM_LOC, NEAR_RANGE), ll_pre_increment, 1, I_PREINC24ROM},
    };
    for (const step_case &c : cases) {
        pcodell_t *v = value(c.type);
        pcodell_t *r = c.op(v, c.step, {1, "i.c"});
        EXPECT_EQ(name_of(r->opcode), name_of(c.expected));
        EXPECT_EQ(r->left, v);
        EXPECT_EQ(r->right, nullptr);
        EXPECT_EQ(r->data.expr.step, c.step);
        pcodellFreeTree(r);
    }
}

TEST(TargetOperators, AssignmentsByteCounts) {
    struct {
        int size;
        int expected;
    } cases[] = {{1, I_MOV8}, {2, I_MOV16}, {3, I_MOV24}, {4, I_MOV32}, {5, I_MOVX}, {12, I_MOVX}};
    for (auto c : cases) {
        pcodell_t *r = ll_assign(value(sint()), value(sint()), c.size, {1, "a.c"});
        EXPECT_EQ(name_of(r->opcode), name_of(c.expected));
        EXPECT_EQ(r->size, c.size);
        pcodellFreeTree(r);
    }
}

TEST(TargetOperators, IndirectionsAndAddressesByMemorySpace) {
    struct {
        int size, location, range, expected;
    } ind[] = {
        {1, RAM_LOC, NEAR_RANGE, I_IND8RAM8},     {2, RAM_LOC, NEAR_RANGE, I_IND16RAM8},
        {3, RAM_LOC, NEAR_RANGE, I_IND24RAM8},    {4, RAM_LOC, NEAR_RANGE, I_IND32RAM8},
        {5, RAM_LOC, NEAR_RANGE, I_INDXRAM8},     {1, RAM_LOC, FAR_RANGE, I_IND8RAM16},
        {4, RAM_LOC, FAR_RANGE, I_IND32RAM16},    {9, RAM_LOC, FAR_RANGE, I_INDXRAM16},
        {2, ROM_LOC, NEAR_RANGE, I_IND16ROM16},   {3, ROM_LOC, NEAR_RANGE, I_IND24ROM16},
        {6, ROM_LOC, NEAR_RANGE, I_INDXROM16},    {1, ROM_LOC, FAR_RANGE, I_IND8ROM24},
        {4, ROM_LOC, FAR_RANGE, I_IND32ROM24},    {7, ROM_LOC, FAR_RANGE, I_INDXROM24},
        // Any location but data memory is program memory.
        {2, NO_LOC, NO_RANGE, I_IND16ROM24},
    };
    for (auto c : ind) {
        pcodell_t *a = pcodell_create(I_IDRAM16, nullptr, nullptr, {31, "m.c"});
        pcodell_t *r = ll_indir(a, c.size, c.location, c.range);
        EXPECT_EQ(name_of(r->opcode), name_of(c.expected));
        EXPECT_EQ(r->left, a);
        EXPECT_EQ(r->size, c.size);
        EXPECT_EQ(r->data.expr.lvalue, 1);
        EXPECT_EQ(r->line, 31);  // the address node's position
        pcodellFreeTree(r);
    }

    struct {
        int sclass, location, range, expected;
    } ids[] = {
        {AUTO, ROM_LOC, NEAR_RANGE, I_IDSTK},      {STATIC, ROM_LOC, NEAR_RANGE, I_IDROM16},
        {EXTERN, ROM_LOC, FAR_RANGE, I_IDROM24},   {STATIC, RAM_LOC, NEAR_RANGE, I_IDRAM8},
        {NO_SCLASS, RAM_LOC, FAR_RANGE, I_IDRAM16}, {STATIC, NO_LOC, NEAR_RANGE, I_IDRAM8},
    };
    for (auto c : ids) {
        sym_record *s = symbol("v", placed(sint(), c.location, c.range), c.sclass);
        pcodell_t *r = ll_ident(s, {5, "m.c"});
        EXPECT_EQ(name_of(r->opcode), name_of(c.expected));
        EXPECT_EQ(r->data.expr.var.sym, s);
        pcodellFreeTree(r);
    }
}

TEST(TargetOperators, ReferenceTakesTheAddressOfAnIndirection) {
    pcodell_t *address = pcodell_create(I_IDRAM16, nullptr, nullptr, {1, "r.c"});
    pcodell_t *object = ll_indir(address, 2, RAM_LOC, FAR_RANGE);
    EXPECT_EQ(ll_reference(object, RAM_LOC, FAR_RANGE), address);
    pcodell_t *other = value(sint());
    pcodell_t *call = pcodell_create(I_CALL16, other, nullptr, {1, "r.c"});
    EXPECT_EQ(ll_reference(call, ROM_LOC, NEAR_RANGE), call);
    pcodellFreeTree(address);
    pcodellFreeTree(call);
    EXPECT_DEATH(ll_reference(value(sint()), NO_LOC, FAR_RANGE), "Internal compiler error");
    EXPECT_DEATH(ll_reference(value(sint()), RAM_LOC, NO_RANGE), "Internal compiler error");
}

TEST(TargetOperators, UnexpectedOperandsAreInternalErrors) {
    // Pointer arithmetic with a four-byte left operand.
    EXPECT_DEATH(ll_add(value(slong()), value(ptr_ram_near()), {1, "e.c"}), "Internal compiler error");
    EXPECT_DEATH(ll_sub(value(slong()), value(ptr_rom_far()), {1, "e.c"}), "Internal compiler error");
    // Shift counts are one byte; shifted values are not floats.
    EXPECT_DEATH(ll_shift_left(value(sint()), value(sint()), {1, "e.c"}), "Internal compiler error");
    EXPECT_DEATH(ll_shift_right(value(flt()), value(uchar()), {1, "e.c"}), "Internal compiler error");
    EXPECT_DEATH(ll_shift_right_assign(value(sint()), value(uint_t()), {1, "e.c"}), "Internal compiler error");
    // No float forms.
    EXPECT_DEATH(ll_mod(value(flt()), value(flt()), {1, "e.c"}), "Internal compiler error");
    EXPECT_DEATH(ll_bitwise_and(value(flt()), value(flt()), {1, "e.c"}), "Internal compiler error");
    EXPECT_DEATH(ll_mod_assign(value(flt()), value(flt()), {1, "e.c"}), "Internal compiler error");
    // Widths outside 1 to 4 bytes.
    EXPECT_DEATH(ll_shift_left(value(struct_of_size(5)), value(uchar()), {1, "e.c"}), "Internal compiler error");
    EXPECT_DEATH(ll_equal(value(struct_of_size(6)), value(struct_of_size(6)), {1, "e.c"}),
                 "Internal compiler error");
    EXPECT_DEATH(ll_switch_statement(value(struct_of_size(5)), nullptr, {1, "e.c"}), "Internal compiler error");
    EXPECT_DEATH(ll_arg(value(voidt()), 0, {1, "e.c"}), "Internal compiler error");
    EXPECT_DEATH(ll_constant(9, 0, {1, "e.c"}), "Internal compiler error");
}

// ---- Folding --------------------------------------------------------------

namespace {

struct fold_case {
    const char *what;
    binary_op op;
    int code;
    uint32_t left;
    uint32_t right;
    uint32_t expected;
};

type_record *type_of_code(int code) { return ll_get_constant_type(code); }

// Folds of two constants of one type code: the result keeps the left's code.
const fold_case fold_cases[] = {
    // Add, subtract, multiply: wrap at the width; 8 and 16 bits leave the
    // bytes above the value as they were.
    {"8-bit sum wraps in the low byte", ll_add, CONST_UCHAR, 0x123456F0, 0x20, 0x12345610},
    {"8-bit signed sum", ll_add, CONST_SCHAR, 0x7F, 0x01, 0x80},
    {"16-bit sum wraps in the low half", ll_add, CONST_UINT, 0xAAAAFFFF, 0x0001, 0xAAAA0000},
    {"24-bit sum of the largest value and 1", ll_add, CONST_USHORT_LONG, 0xFFFFFF, 1, 0},
    {"24-bit sum of a sign-extended word", ll_add, CONST_SHORT_LONG, 0xFFFFFFFF, 2, 0x000001},
    {"32-bit sum wraps", ll_add, CONST_ULONG, 0xFFFFFFFF, 1, 0},
    {"8-bit difference below zero", ll_sub, CONST_UCHAR, 0x5500, 1, 0x55FF},
    {"16-bit difference below zero", ll_sub, CONST_INT, 0, 1, 0xFFFF},
    {"24-bit difference below zero", ll_sub, CONST_SHORT_LONG, 0, 1, 0xFFFFFF},
    {"32-bit difference below zero", ll_sub, CONST_LONG, 0, 1, 0xFFFFFFFF},
    {"8-bit product overflows", ll_mul, CONST_UCHAR, 0x80, 2, 0x00},
    {"8-bit signed product", ll_mul, CONST_SCHAR, 0xFF, 0xFF, 0x01},
    {"16-bit product overflows", ll_mul, CONST_UINT, 0x100, 0x100, 0},
    {"24-bit product overflows", ll_mul, CONST_USHORT_LONG, 0x1000, 0x1000, 0},
    {"32-bit product overflows", ll_mul, CONST_ULONG, 0x10000, 0x10000, 0},
    {"32-bit product keeps its low word", ll_mul, CONST_LONG, 0x10001, 0x10001, 0x00020001},

    // Division: signed when an operand is signed.
    {"8-bit signed quotient rounds to zero", ll_div, CONST_SCHAR, 0xF9, 2, 0xFD},
    {"8-bit most negative / -1 wraps", ll_div, CONST_SCHAR, 0x80, 0xFF, 0x80},
    {"8-bit unsigned quotient", ll_div, CONST_UCHAR, 0xFF, 2, 0x7F},
    {"16-bit signed quotient", ll_div, CONST_INT, 0x8000, 0xFFFF, 0x8000},
    {"16-bit unsigned quotient", ll_div, CONST_UINT, 0xFFFF, 0x10, 0x0FFF},
    {"24-bit signed quotient", ll_div, CONST_SHORT_LONG, 0x800000, 2, 0xC00000},
    {"24-bit unsigned quotient", ll_div, CONST_USHORT_LONG, 0xFFFFFF, 0x10, 0x0FFFFF},
    {"32-bit signed quotient", ll_div, CONST_LONG, 0xFFFFFFF6, 3, 0xFFFFFFFD},
    {"32-bit most negative / -1 does not trap", ll_div, CONST_LONG, 0x80000000, 0xFFFFFFFF, 0x80000000},
    {"32-bit unsigned quotient", ll_div, CONST_ULONG, 0xFFFFFFFF, 2, 0x7FFFFFFF},

    // Remainder by the left's type code.
    {"signed char remainder", ll_mod, CONST_SCHAR, 0xF9, 2, 0xFF},
    {"unsigned char remainder", ll_mod, CONST_UCHAR, 0xFF, 0x10, 0x0F},
    {"int most negative % -1", ll_mod, CONST_INT, 0x8000, 0xFFFF, 0},
    {"unsigned int remainder", ll_mod, CONST_UINT, 0xFFFF, 0x100, 0xFF},
    {"short long remainder sign-extends", ll_mod, CONST_SHORT_LONG, 0x800000, 3, 0xFFFFFE},
    {"long most negative % -1 does not trap", ll_mod, CONST_LONG, 0x80000000, 0xFFFFFFFF, 0},
    {"long remainder", ll_mod, CONST_LONG, 0xFFFFFFF9, 2, 0xFFFFFFFF},
    {"unsigned long remainder", ll_mod, CONST_ULONG, 0xFFFFFFFF, 10, 5},

    // Bitwise: 8 and 16 bits change only the low bytes; 24 and 32 bits
    // combine the whole words.
    {"8-bit and", ll_bitwise_and, CONST_UCHAR, 0xABCD12F5, 0x0F, 0xABCD1205},
    {"16-bit or", ll_bitwise_or, CONST_UINT, 0xAB000F0F, 0xF0F0, 0xAB00FFFF},
    {"24-bit xor of whole words", ll_bitwise_xor, CONST_SHORT_LONG, 0xFF00FFFF, 0x00FFFFFF, 0xFFFF0000},
    {"32-bit and", ll_bitwise_and, CONST_ULONG, 0xF0F0F0F0, 0xFF00FF00, 0xF000F000},
};

}  // namespace

TEST(Folding, IntegerOperationsAtTheEdgesOfEachWidth) {
    for (const fold_case &c : fold_cases) {
        SCOPED_TRACE(c.what);
        pcodell_t *r = c.op(cnst(c.code, c.left, type_of_code(c.code)), cnst(c.code, c.right, type_of_code(c.code)),
                            {9, "f.c"});
        ASSERT_TRUE(is_pcodell_constant(r));
        EXPECT_EQ(r->data.expr.cnst.type, c.code);
        EXPECT_EQ(word_of(r), c.expected) << std::hex << word_of(r);
        EXPECT_EQ(r->type, nullptr);
        EXPECT_EQ(r->line, 9);
        pcodellFreeTree(r);
    }
}

TEST(Folding, DivisionSignednessFollowsEitherOperand) {
    // 0xFE / 2 with an unsigned left and a signed right divides signed.
    pcodell_t *r = ll_div(cnst(CONST_UCHAR, 0xFE, uchar()), cnst(CONST_SCHAR, 2, schar()), {1, "d.c"});
    EXPECT_EQ(word_of(r) & 0xFF, 0xFFu);
    EXPECT_EQ(r->data.expr.cnst.type, CONST_UCHAR);
    pcodellFreeTree(r);
    r = ll_div(cnst(CONST_UCHAR, 0xFE, uchar()), cnst(CONST_UCHAR, 2, uchar()), {1, "d.c"});
    EXPECT_EQ(word_of(r), 0x7Fu);
    pcodellFreeTree(r);
}

TEST(Folding, ZeroDivisorIsLeftToRunTime) {
    struct zero_case {
        const char *what;
        pcodell_t *(*build)(pcodell_t *, pcodell_t *, src_pos);
        pcodell_t *left, *right;
        int opcode;
    } cases[] = {
        {"5 / 0", ll_div, cnst(CONST_INT, 5, sint()), cnst(CONST_INT, 0, sint()), I_DIV16S},
        {"a divisor zero in the bytes the remainder works at", ll_mod, cnst(CONST_INT, 5, sint()),
         cnst(CONST_INT, 0xFFFF0000, sint()), I_MOD16S},
        {"a divisor zero in the bytes the quotient works at", ll_div, cnst(CONST_UCHAR, 9, uchar()),
         cnst(CONST_UINT, 0x100, uint_t()), I_DIV8U},
    };
    for (const zero_case &c : cases) {
        pcodell_t *r = c.build(c.left, c.right, {1, "z.c"});
        EXPECT_EQ(r->opcode, c.opcode) << c.what;
        EXPECT_EQ(r->left, c.left) << c.what;
        EXPECT_EQ(r->right, c.right) << c.what;
        EXPECT_EQ(ll_constant_zero_division(r), r) << c.what;
        pcodellFreeTree(r);
    }
    EXPECT_DEATH(ll_mod(cnst(CONST_FLOAT, 0, sint()), cnst(CONST_FLOAT, 0, sint()), {1, "z.c"}),
                 "Internal compiler error");
}

TEST(Folding, ConstantZeroDivisionIsFoundBelowOtherOperators) {
    pcodell_t *inner = ll_div(cnst(CONST_INT, 7, sint()), cnst(CONST_INT, 0, sint()), {2, "z.c"});
    inner->type = sint();
    pcodell_t *sum = ll_add(value(sint()), inner, {1, "z.c"});
    EXPECT_EQ(ll_constant_zero_division(sum), inner);
    pcodellFreeTree(sum);
    // A divisor that is a variable, or one that folds, is no such division.
    pcodell_t *by_variable = ll_div(cnst(CONST_INT, 7, sint()), value(sint()), {1, "z.c"});
    EXPECT_EQ(ll_constant_zero_division(by_variable), nullptr);
    pcodellFreeTree(by_variable);
    pcodell_t *folded = ll_mod(cnst(CONST_INT, 7, sint()), cnst(CONST_INT, 2, sint()), {1, "z.c"});
    EXPECT_EQ(ll_constant_zero_division(folded), nullptr);
    pcodellFreeTree(folded);
}

TEST(Folding, OneConstantOperandBuildsTheOperator) {
    pcodell_t *r = ll_mul(value(sint()), cnst(CONST_INT, 3, sint()), {1, "o.c"});
    EXPECT_EQ(r->opcode, I_MUL16S);
    pcodellFreeTree(r);
    r = ll_add(cnst(CONST_INT, 3, sint()), value(sint()), {1, "o.c"});
    EXPECT_EQ(r->opcode, I_cop16);
    pcodellFreeTree(r);
}

TEST(Folding, FloatArithmeticInSinglePrecision) {
    pcodell_t *r = ll_add(fcnst(1.5f), fcnst(2.25f), {1, "f.c"});
    EXPECT_EQ(r->opcode, I_CNSTF);
    EXPECT_EQ(r->data.expr.cnst.type, CONST_FLOAT);
    EXPECT_EQ(float_of(r), 3.75f);
    pcodellFreeTree(r);
    r = ll_sub(fcnst(1.0f), fcnst(3.0f), {1, "f.c"});
    EXPECT_EQ(float_of(r), -2.0f);
    pcodellFreeTree(r);
    r = ll_mul(fcnst(0.1f), fcnst(3.0f), {1, "f.c"});
    EXPECT_EQ(float_of(r), 0.1f * 3.0f);
    pcodellFreeTree(r);
    // Division is done before any zero test.
    r = ll_div(fcnst(5.0f), fcnst(0.0f), {1, "f.c"});
    EXPECT_TRUE(std::isinf(float_of(r)));
    pcodellFreeTree(r);
}

TEST(Folding, ComplementInPlace) {
    struct {
        int code;
        uint32_t word, expected;
    } cases[] = {
        {CONST_UCHAR, 0x12345600, 0x123456FF},
        {CONST_INT, 0x12340F0F, 0x1234F0F0},
        {CONST_SHORT_LONG, 0, 0xFFFFFF},
        {CONST_USHORT_LONG, 0xFF123456, 0x00EDCBA9},
        {CONST_ULONG, 0, 0xFFFFFFFF},
    };
    for (auto c : cases) {
        pcodell_t *k = cnst(c.code, c.word, type_of_code(c.code));
        type_record *t = k->type;
        EXPECT_EQ(ll_bitwise_not(k, {1, "n.c"}), k);
        EXPECT_EQ(word_of(k), c.expected) << std::hex << word_of(k);
        EXPECT_EQ(k->type, t);
        pcodellFreeTree(k);
    }
}

TEST(Folding, ShiftsAreLogicalAndCountModulo32) {
    struct {
        binary_op op;
        int code;
        uint32_t value;
        uint32_t count;
        uint32_t expected;
    } cases[] = {
        {ll_shift_left, CONST_UCHAR, 0xAB81, 1, 0xAB02},
        {ll_shift_left, CONST_INT, 0x8001, 1, 0x0002},
        {ll_shift_left, CONST_SHORT_LONG, 0x800001, 1, 0x000002},
        {ll_shift_left, CONST_ULONG, 0x80000001, 1, 0x00000002},
        {ll_shift_left, CONST_ULONG, 1, 33, 2},
        {ll_shift_left, CONST_ULONG, 1, 0x120, 1},  // only the count's low byte counts
        // Right shifts fill with zeros also for signed values.
        {ll_shift_right, CONST_INT, 0xFFF0, 2, 0x3FFC},
        {ll_shift_right, CONST_SCHAR, 0xFF, 1, 0x7F},
        {ll_shift_right, CONST_SCHAR, 0xAB80, 7, 0xAB01},
        {ll_shift_right, CONST_SHORT_LONG, 0xFFFFFFFF, 4, 0x0FFFFF},
        {ll_shift_right, CONST_LONG, 0x80000000, 31, 1},
        {ll_shift_right, CONST_LONG, 0xFFFFFFFF, 33, 0x7FFFFFFF},
    };
    for (auto c : cases) {
        pcodell_t *r =
            c.op(cnst(c.code, c.value, type_of_code(c.code)), cnst(CONST_UCHAR, c.count, uchar()), {1, "s.c"});
        ASSERT_TRUE(is_pcodell_constant(r));
        EXPECT_EQ(r->data.expr.cnst.type, c.code);
        EXPECT_EQ(word_of(r), c.expected) << std::hex << word_of(r);
        pcodellFreeTree(r);
    }
    // Not constant: the signed type stays on the node the caller types.
    pcodell_t *r = ll_shift_right(value(sint()), cnst(CONST_UCHAR, 2, uchar()), {1, "s.c"});
    EXPECT_EQ(r->opcode, I_SHR16);
    pcodellFreeTree(r);
}

TEST(Folding, ComparisonsGiveAnUnsignedCharTruthValue) {
    struct {
        binary_op op;
        type_maker type;
        int code;
        uint32_t a, b;
        uint32_t expected;
    } cases[] = {
        {ll_less_than, schar, CONST_SCHAR, 0xFF, 1, 1},   // -1 < 1
        {ll_less_than, uchar, CONST_UCHAR, 0xFF, 1, 0},   // 255 < 1
        {ll_greater_than, sint, CONST_INT, 0x8000, 0x7FFF, 0},
        {ll_greater_than, uint_t, CONST_UINT, 0x8000, 0x7FFF, 1},
        {ll_greater_than, sshortlong, CONST_SHORT_LONG, 0x800000, 0, 0},
        {ll_less_than, ulong_t, CONST_ULONG, 0, 0xFFFFFFFF, 1},
        {ll_less_than, slong, CONST_LONG, 0, 0xFFFFFFFF, 0},
        {ll_equal, sint, CONST_INT, 0xFFFF, 0xFFFFFFFF, 1},  // both -1 read signed
        {ll_equal, uchar, CONST_UCHAR, 0x1FF, 0xFF, 1},      // bytes above the width do not count
        {ll_equal, ulong_t, CONST_ULONG, 1, 2, 0},
    };
    for (auto c : cases) {
        pcodell_t *r = c.op(cnst(c.code, c.a, c.type()), cnst(c.code, c.b, c.type()), {4, "c.c"});
        EXPECT_EQ(r->opcode, I_CNST8);
        EXPECT_EQ(r->data.expr.cnst.type, CONST_UCHAR);
        EXPECT_EQ(word_of(r), c.expected);
        EXPECT_EQ(r->type, nullptr);
        pcodellFreeTree(r);
    }
    pcodell_t *r = ll_less_than(fcnst(1.5f), fcnst(2.0f), {1, "c.c"});
    EXPECT_EQ(word_of(r), 1u);
    pcodellFreeTree(r);
    r = ll_equal(fcnst(0.0f), fcnst(-0.0f), {1, "c.c"});
    EXPECT_EQ(word_of(r), 1u);
    pcodellFreeTree(r);
    // Pointer constants are compared for equality but not ordered.
    r = ll_equal(cnst(CONST_UINT, 0x100, ptr_ram_near()), cnst(CONST_UINT, 0x100, ptr_ram_near()), {1, "c.c"});
    EXPECT_EQ(word_of(r), 1u);
    pcodellFreeTree(r);
    r = ll_less_than(cnst(CONST_UINT, 1, ptr_ram_near()), cnst(CONST_UINT, 2, ptr_ram_near()), {1, "c.c"});
    EXPECT_EQ(r->opcode, I_LT16U);
    pcodellFreeTree(r);
}

TEST(Folding, UnsignedShortLongRemainderUsesTheWholeWords) {
    // The extended build takes the remainder of the whole words.
    pcodell_t *r = ll_mod(cnst(CONST_USHORT_LONG, 0xFFFFFFFF, ushortlong()),
                          cnst(CONST_USHORT_LONG, 0x10000001, ushortlong()), {1, "t.c"});
    EXPECT_EQ(word_of(r), 0x0FFFFFF0u);
    pcodellFreeTree(r);
}
