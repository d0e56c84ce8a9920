// Target sizes of types, conversions between types and the smallest-type
// constants.
#include <gtest/gtest.h>

#include "common/cerror.h"
#include "frontend/size.h"
#include "translate/operand_fixture.h"

using namespace operand_test;

TEST(Sizes, EveryKindOfType) {
    struct {
        const char *what;
        type_record *type;
        int size;
    } cases[] = {
        {"char", schar(), 1},
        {"unsigned char", uchar(), 1},
        {"int", sint(), 2},
        {"unsigned int", uint_t(), 2},
        {"short", sshort(), 2},
        {"short long", sshortlong(), 3},
        {"unsigned short long", ushortlong(), 3},
        {"long", slong(), 4},
        {"unsigned long", ulong_t(), 4},
        {"float", flt(), 4},
        {"double", dbl(), 4},
        {"void", voidt(), 0},
        {"pointer to near data", ptr_ram_near(), 2},
        {"pointer to far data", ptr_ram_far(), 2},
        {"pointer to near program memory", ptr_rom_near(), 2},
        {"pointer to far program memory", ptr_rom_far(), 3},
        {"pointer to a near function", pointer_to(function_returning(sint(), NEAR_RANGE)), 2},
        {"pointer to a far function", pointer_to(function_returning(sint(), FAR_RANGE)), 3},
        {"struct of 5 bytes", struct_of_size(5), 5},
        {"array of 10 int", array_of(sint(), 10), 20},
        {"array without a count", array_of(sint(), 0), 2},
        {"array of 2 arrays of 3 long", array_of(array_of(slong(), 3), 2), 24},
        {"array of far program pointers", array_of(ptr_rom_far(), 4), 12},
        {"near function", function_returning(sint(), NEAR_RANGE), 2},
        {"far function", function_returning(sint(), FAR_RANGE), 3},
    };
    for (auto &c : cases) EXPECT_EQ(ll_sizeof_type(c.type), c.size) << c.what;
}

TEST(Sizes, IncompleteTypesAreInternalErrors) {
    type_record *to_nowhere = pointer_to(placed(sint(), NO_LOC, FAR_RANGE));
    EXPECT_DEATH(ll_sizeof_type(to_nowhere), "Internal compiler error");
    type_record *no_range = pointer_to(placed(sint(), RAM_LOC, NO_RANGE));
    EXPECT_DEATH(ll_sizeof_type(no_range), "Internal compiler error");
    type_record *incomplete = struct_of_size(4);
    incomplete->data.sue.tag->sue = nullptr;
    EXPECT_DEATH(ll_sizeof_type(incomplete), "Internal compiler error");
    type_record *untagged = struct_of_size(4);
    untagged->data.sue.tag = nullptr;
    EXPECT_DEATH(ll_sizeof_type(untagged), "Internal compiler error");
}

TEST(Sizes, FramePointer) {
    int saved = stack_multi_bank_flag;
    stack_multi_bank_flag = 0;
    EXPECT_EQ(ll_get_frame_pointer_size(), 1);
    stack_multi_bank_flag = 1;
    EXPECT_EQ(ll_get_frame_pointer_size(), 2);
    stack_multi_bank_flag = saved;
}

TEST(SmallestConstants, SmallestFittingCode) {
    struct {
        bool is_signed;
        int64_t value;
        int code;
        uint32_t word;
    } cases[] = {
        {false, 0, CONST_UCHAR, 0},
        {false, 254, CONST_UCHAR, 254},
        {false, 255, CONST_UINT, 255},
        {false, 65534, CONST_UINT, 65534},
        {false, 65535, CONST_USHORT_LONG, 65535},
        {false, 16777214, CONST_USHORT_LONG, 16777214},
        {false, 16777215, CONST_ULONG, 16777215},
        {false, 0xFFFFFFFF, CONST_ULONG, 0xFFFFFFFF},
        {true, 126, CONST_SCHAR, 126},
        {true, 127, CONST_INT, 127},
        {true, -127, CONST_SCHAR, 0x81},
        {true, -128, CONST_INT, 0xFF80},
        {true, 32766, CONST_INT, 32766},
        {true, 32767, CONST_SHORT_LONG, 32767},
        {true, -32767, CONST_INT, 0x8001},
        {true, -32768, CONST_SHORT_LONG, 0xFFFF8000},
        {true, 8388606, CONST_SHORT_LONG, 8388606},
        {true, 8388607, CONST_LONG, 8388607},
        {true, -8388607, CONST_SHORT_LONG, 0xFF800001},
        {true, -8388608, CONST_LONG, 0xFF800000},
        {true, INT32_MIN, CONST_LONG, 0x80000000},
    };
    for (auto c : cases) {
        pcodell_t *p = c.is_signed ? ll_new_signed_const(static_cast<int32_t>(c.value), {3, "k.c"})
                                   : ll_new_unsigned_const(static_cast<uint32_t>(c.value), {3, "k.c"});
        SCOPED_TRACE(c.value);
        EXPECT_EQ(p->data.expr.cnst.type, c.code);
        EXPECT_EQ(word_of(p), c.word);
        static const int ops[] = {I_CNST8, I_CNST8, I_CNST16, I_CNST16, I_CNST24, I_CNST24, I_CNST32, I_CNST32};
        EXPECT_EQ(p->opcode, ops[c.code]);
        ASSERT_NE(p->type, nullptr);
        EXPECT_EQ(p->type->is_signed, c.code % 2 == 0);
        EXPECT_EQ(ll_sizeof_type(p->type), nbits_in_type(c.code) / 8);
        EXPECT_EQ(p->line, 3);
        pcodellFreeTree(p);
    }
    pcodell_t *f = ll_new_float_const(std::bit_cast<uint32_t>(2.5f), {1, "k.c"});
    EXPECT_EQ(f->opcode, I_CNSTF);
    EXPECT_EQ(f->data.expr.cnst.type, CONST_FLOAT);
    EXPECT_EQ(float_of(f), 2.5f);
    EXPECT_EQ(f->type->data.basic.base, BT_FLOAT);
    const_record r = ll_get_constant_value(f);
    EXPECT_EQ(r.type, CONST_FLOAT);
    EXPECT_EQ(r.value.value.int32, std::bit_cast<uint32_t>(2.5f));
    pcodellFreeTree(f);
}

TEST(SmallestConstants, TypeOfEachCode) {
    struct {
        int base;
        bool is_signed, is_short, is_long;
        int size;
    } expected[] = {
        {BT_CHAR, true, false, false, 1}, {BT_CHAR, false, false, false, 1}, {BT_INT, true, true, false, 2},
        {BT_INT, false, true, false, 2},  {BT_INT, true, true, true, 3},     {BT_INT, false, true, true, 3},
        {BT_INT, true, false, true, 4},   {BT_INT, false, false, true, 4},   {BT_FLOAT, false, false, false, 4},
    };
    for (int code = 0; code <= 8; code++) {
        type_record *t = ll_get_constant_type(code);
        EXPECT_EQ(t->kind, BASIC_TYPE);
        EXPECT_EQ(t->data.basic.base, expected[code].base) << code;
        EXPECT_EQ(t->is_signed, expected[code].is_signed) << code;
        EXPECT_EQ(t->is_short, expected[code].is_short) << code;
        EXPECT_EQ(t->is_long, expected[code].is_long) << code;
        EXPECT_EQ(ll_sizeof_type(t), expected[code].size) << code;
    }
    EXPECT_DEATH(ll_get_constant_type(9), "Internal compiler error");
    EXPECT_DEATH(ll_get_constant_type(-1), "Internal compiler error");
}

class Casts : public ::testing::Test {
protected:
    void SetUp() override { error_reset_for_tests(); }
    void TearDown() override { error_reset_for_tests(); }
};

namespace {


struct cast_case {
    const char *what;
    type_maker from, to;
    int expected;  // conversion operator, or 0 for the operand retyped
};

const cast_case node_cases[] = {
    // Integer to integer: extension follows the source's signedness.
    {"signed char to int", schar, sint, I_C8TO16S},
    {"unsigned char to int", uchar, sint, I_C8TO16U},
    {"signed char to short long", schar, ushortlong, I_C8TO24S},
    {"unsigned char to short long", uchar, sshortlong, I_C8TO24U},
    {"signed char to unsigned long", schar, ulong_t, I_C8TO32S},
    {"unsigned char to long", uchar, slong, I_C8TO32U},
    {"int to short long", sint, sshortlong, I_C16TO24S},
    {"unsigned int to short long", uint_t, sshortlong, I_C16TO24U},
    {"int to long", sint, slong, I_C16TO32S},
    {"unsigned int to long", uint_t, slong, I_C16TO32U},
    {"short long to long", sshortlong, ulong_t, I_C24TO32S},
    {"unsigned short long to long", ushortlong, slong, I_C24TO32U},
    {"int to char", sint, schar, I_C16TO8},
    {"short long to char", sshortlong, uchar, I_C24TO8},
    {"long to char", slong, uchar, I_C32TO8},
    {"short long to int", ushortlong, sint, I_C24TO16},
    {"long to unsigned int", slong, uint_t, I_C32TO16},
    {"long to short long", ulong_t, sshortlong, I_C32TO24},
    {"int to unsigned int", sint, uint_t, 0},
    {"short to int", sshort, sint, 0},
    // Pointer to pointer.
    {"near data pointer to near program pointer", ptr_ram_near, ptr_rom_near, 0},
    {"far program pointer to near pointer", ptr_rom_far, ptr_ram_far, I_C24TO16},
    {"near pointer to far program pointer", ptr_ram_near, ptr_rom_far, I_C16TO24U},
    // Pointer to integer.
    {"2-byte pointer to char", ptr_ram_far, schar, I_C16TO8},
    {"2-byte pointer to int", ptr_ram_far, sint, 0},
    {"2-byte pointer to short long", ptr_rom_near, sshortlong, I_C16TO24U},
    {"2-byte pointer to long", ptr_ram_near, slong, I_C16TO32U},
    {"3-byte pointer to char", ptr_rom_far, uchar, I_C24TO8},
    {"3-byte pointer to int", ptr_rom_far, sint, I_C24TO16},
    {"3-byte pointer to short long", ptr_rom_far, ushortlong, 0},
    {"3-byte pointer to long", ptr_rom_far, slong, I_C24TO32U},
    // Integer to pointer: always zero-extended.
    {"signed char to 2-byte pointer", schar, ptr_ram_near, I_C8TO16U},
    {"signed char to 3-byte pointer", schar, ptr_rom_far, I_C8TO24U},
    {"int to 2-byte pointer", sint, ptr_ram_far, 0},
    {"int to 3-byte pointer", sint, ptr_rom_far, I_C16TO24U},
    {"short long to 2-byte pointer", sshortlong, ptr_rom_near, I_C24TO16},
    {"short long to 3-byte pointer", sshortlong, ptr_rom_far, 0},
    {"long to 2-byte pointer", slong, ptr_ram_near, I_C32TO16},
    {"long to 3-byte pointer", ulong_t, ptr_rom_far, I_C32TO24},
    // Float to integer: by the target's width only.
    {"float to signed char", flt, schar, I_CFTO8},
    {"float to unsigned int", flt, uint_t, I_CFTO16},
    {"float to short long", flt, sshortlong, I_CFTO24},
    {"float to long", flt, slong, I_CFTO32},
    // Integer to float: by the source's width and signedness.
    {"unsigned char to float", uchar, flt, I_C8UTOF},
    {"signed char to float", schar, flt, I_C8STOF},
    {"unsigned int to float", uint_t, flt, I_C16UTOF},
    {"int to float", sint, flt, I_C16STOF},
    {"unsigned short long to float", ushortlong, flt, I_C24UTOF},
    {"short long to float", sshortlong, flt, I_C24STOF},
    {"unsigned long to float", ulong_t, flt, I_C32UTOF},
    {"long to float", slong, flt, I_C32STOF},
};

}  // namespace

TEST_F(Casts, ValuesBecomeConversionNodesOrAreRetyped) {
    for (const cast_case &c : node_cases) {
        SCOPED_TRACE(c.what);
        pcodell_t *v = value(c.from());
        type_record *to = c.to();
        pcodell_t *r = ll_cast(v, to, {12, "c.c"});
        ASSERT_NE(r->type, nullptr);
        // The target's record, shared (a float stays the node it was).
        if (to->kind != BASIC_TYPE || to->data.basic.base != BT_FLOAT || r != v) {
            EXPECT_EQ(r->type, to);
        }
        EXPECT_EQ(r->type->kind, to->kind);
        EXPECT_EQ(ll_sizeof_type(r->type), ll_sizeof_type(to));
        if (c.expected == 0) {
            EXPECT_EQ(r, v);
        } else {
            EXPECT_EQ(name_of(r->opcode), name_of(c.expected));
            EXPECT_EQ(r->left, v);
            EXPECT_EQ(r->right, nullptr);
            EXPECT_EQ(r->line, 12);
        }
        pcodellFreeTree(r);
    }
    EXPECT_EQ(get_error_count(), 0);
    EXPECT_TRUE(is_opcode_cast(I_C8TO16S));
    EXPECT_TRUE(is_opcode_cast(I_C32TO24));
    EXPECT_FALSE(is_opcode_cast(I_CNST8));
    EXPECT_FALSE(is_opcode_cast(I_ARGX));
}

TEST_F(Casts, ConstantsAreConvertedInPlace) {
    struct {
        const char *what;
        int code;
        uint32_t word;
        type_maker from, to;
        int opcode, new_code;
        uint32_t new_word;
    } cases[] = {
        {"300 to unsigned char", CONST_INT, 300, sint, uchar, I_CNST8, CONST_UCHAR, 44},
        {"-1 char to unsigned long", CONST_SCHAR, 0xFF, schar, ulong_t, I_CNST32, CONST_ULONG, 0xFFFFFFFF},
        {"-1 char to short long", CONST_SCHAR, 0xFF, schar, sshortlong, I_CNST24, CONST_SHORT_LONG, 0xFFFFFF},
        {"0x12345678 long to int", CONST_LONG, 0x12345678, slong, sint, I_CNST16, CONST_INT, 0x5678},
        {"int to unsigned int of equal width", CONST_INT, 0xFFFF, sint, uint_t, I_CNST16, CONST_UINT, 0xFFFF},
        {"far program pointer to near", CONST_USHORT_LONG, 0x123456, ptr_rom_far, ptr_ram_near, I_CNST16,
         CONST_UINT, 0x3456},
        {"near pointer to far program pointer", CONST_UINT, 0x8000, ptr_ram_near, ptr_rom_far, I_CNST24,
         CONST_USHORT_LONG, 0x8000},
        {"3-byte pointer to char", CONST_USHORT_LONG, 0x123456, ptr_rom_far, schar, I_CNST8, CONST_UCHAR, 0x56},
        {"2-byte pointer to long", CONST_UINT, 0xFFFF, ptr_ram_near, slong, I_CNST32, CONST_ULONG, 0xFFFF},
        {"-1 char to 2-byte pointer", CONST_SCHAR, 0xFF, schar, ptr_ram_near, I_CNST16, CONST_UINT, 0xFFFF},
        {"0x100 to 3-byte pointer", CONST_INT, 0x100, sint, ptr_rom_far, I_CNST24, CONST_USHORT_LONG, 0x100},
        {"-1.5 to int", CONST_FLOAT, std::bit_cast<uint32_t>(-1.5f), flt, sint, I_CNST16, CONST_UINT, 0xFFFF},
        {"2.9 to unsigned char", CONST_FLOAT, std::bit_cast<uint32_t>(2.9f), flt, uchar, I_CNST8, CONST_UCHAR, 2},
        {"-2.9 to long", CONST_FLOAT, std::bit_cast<uint32_t>(-2.9f), flt, slong, I_CNST32, CONST_ULONG,
         0xFFFFFFFE},
        {"65535u to float", CONST_UINT, 0xFFFF, uint_t, flt, I_CNSTF, CONST_FLOAT,
         std::bit_cast<uint32_t>(65535.0f)},
        {"-1 char to float", CONST_SCHAR, 0xFF, schar, flt, I_CNSTF, CONST_FLOAT, std::bit_cast<uint32_t>(-1.0f)},
        {"short long -2 to float", CONST_SHORT_LONG, 0xFFFFFE, sshortlong, flt, I_CNSTF, CONST_FLOAT,
         std::bit_cast<uint32_t>(-2.0f)},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(c.what);
        pcodell_t *k = cnst(c.code, c.word, c.from());
        type_record *to = c.to();
        pcodell_t *r = ll_cast(k, to, {1, "c.c"});
        EXPECT_EQ(r, k);
        EXPECT_EQ(name_of(r->opcode), name_of(c.opcode));
        EXPECT_EQ(r->data.expr.cnst.type, c.new_code);
        EXPECT_EQ(word_of(r), c.new_word) << std::hex << word_of(r);
        ASSERT_NE(r->type, nullptr);
        EXPECT_EQ(r->type, to);  // the target's record, shared
        EXPECT_EQ(r->type->kind, to->kind);
        EXPECT_EQ(r->type->is_signed, to->is_signed);
        pcodellFreeTree(r);
    }
}

TEST_F(Casts, FloatToFloatReturnsTheSameNode) {
    pcodell_t *v = value(flt());
    type_record *t = v->type;
    EXPECT_EQ(ll_cast(v, flt(), {1, "c.c"}), v);
    EXPECT_EQ(v->type, t);  // not even retyped
    pcodell_t *k = fcnst(1.25f);
    EXPECT_EQ(ll_cast(k, flt(), {1, "c.c"}), k);
    EXPECT_EQ(k->opcode, I_CNSTF);
    pcodellFreeTree(v);
    pcodellFreeTree(k);
}

TEST_F(Casts, PointerToFloatIsAnError) {
    pcodell_t *v = value(ptr_ram_near());
    type_record *t = v->type;
    EXPECT_EQ(ll_cast(v, flt(), {1, "c.c"}), v);
    EXPECT_EQ(v->type, t);
    EXPECT_EQ(get_error_count(), 1);
    pcodellFreeTree(v);
}

TEST_F(Casts, ImpossibleConversionsAreInternalErrors) {
    EXPECT_DEATH(ll_cast(value(struct_of_size(2)), sint(), {1, "c.c"}), "Internal compiler error");
    EXPECT_DEATH(ll_cast(value(sint()), struct_of_size(2), {1, "c.c"}), "Internal compiler error");
    EXPECT_DEATH(ll_cast(value(dbl()), sint(), {1, "c.c"}), "Internal compiler error");
    EXPECT_DEATH(ll_cast(value(sint()), voidt(), {1, "c.c"}), "Internal compiler error");
    EXPECT_DEATH(ll_cast(value(flt()), ptr_ram_near(), {1, "c.c"}), "Internal compiler error");
    EXPECT_DEATH(ll_cast(value(array_of(sint(), 2)), sint(), {1, "c.c"}), "Internal compiler error");
}

TEST_F(Casts, PermittedConversionsAndTheirWarnings) {
    type_record *char_ptr = pointer_to(placed(schar(), RAM_LOC, FAR_RANGE));
    type_record *uchar_ptr = pointer_to(placed(uchar(), ROM_LOC, NEAR_RANGE));
    type_record *int_ptr = pointer_to(placed(sint(), RAM_LOC, FAR_RANGE));
    struct {
        const char *what;
        type_record *from, *to;
        int result;
        int warns;  // warnings posted when reporting
    } cases[] = {
        {"int to char", sint(), schar(), 1, 0},
        {"int to float", sint(), flt(), 1, 0},
        {"int to pointer", sint(), int_ptr, 1, 1},
        {"float to long", flt(), slong(), 1, 0},
        {"float to float", flt(), flt(), 1, 0},
        {"float to pointer", flt(), int_ptr, 0, 0},
        {"pointer to int", int_ptr, sint(), 1, 1},
        {"pointer to float", int_ptr, flt(), 0, 0},
        {"char pointer to unsigned char pointer", char_ptr, uchar_ptr, 1, 0},
        {"char pointer to int pointer", char_ptr, int_ptr, 1, 1},
        {"int pointer to char pointer", int_ptr, char_ptr, 1, 1},
        {"struct to int", struct_of_size(2), sint(), 0, 0},
        {"int to struct", sint(), struct_of_size(2), 0, 0},
        {"double to int", dbl(), sint(), 0, 0},
        {"int to double", sint(), dbl(), 0, 0},
        {"void to int", voidt(), sint(), 0, 0},
        {"array to pointer", array_of(sint(), 2), int_ptr, 0, 0},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(c.what);
        error_reset_for_tests();
        EXPECT_EQ(ll_can_cast(c.from, c.to, 0), c.result);
        EXPECT_EQ(get_warning_count(), 0);
        EXPECT_EQ(ll_can_cast(c.from, c.to, 1), c.result);
        EXPECT_EQ(get_warning_count(), c.warns);
        EXPECT_EQ(get_error_count(), 0);
    }
}
