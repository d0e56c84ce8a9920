/*
 * Checks the table of built-in names, the text made for an enum label, and the list that ties
 * source positions to symbols. The first two are tested by plain calls. The list is shared global
 * state, so its test adds, finds and removes records in a fixed order and ends by freeing it,
 * which leaves it empty for whatever runs next.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "frontend/builtin.h"
#include "frontend/const.h"
#include "frontend/tree_fixture.h"

using namespace kz;
using kz_test::capture_stdout;

TEST(Builtins, NamesAreMatchedExactly) {
    const builtin_info *label = getBuiltinInfo("__builtin_enum_label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->token, 2001);
    const builtin_info *ittype = getBuiltinInfo("__builtin_ittype");
    ASSERT_NE(ittype, nullptr);
    EXPECT_EQ(ittype->token, 2002);
    for (const char *other : {"__BUILTIN_ITTYPE", "__builtin_Enum_label", "__builtin_ittype_", "__builtin", ""})
        EXPECT_EQ(getBuiltinInfo(other), nullptr) << other;
    // A row with a null name ends the table.
    int rows = 0;
    while (builtinInfo[rows].name) rows++;
    EXPECT_EQ(rows, 2);
}

TEST(Builtins, LabelTextReadsTheConstantByItsCode) {
    // The char and int codes use only their own low bits and print unsigned: 0x12345 as CONST_UINT
    // is 0x2345 = 9029. The 32-bit codes print signed, CONST_ULONG included.
    const struct {
        int type;
        uint32_t word;
        const char *text;
    } cases[] = {
        {CONST_SCHAR, 5, "L_5"},
        {CONST_SCHAR, 0xFFFFFFFF, "L_255"},
        {CONST_UCHAR, 0xFFFFFFFF, "L_255"},
        {CONST_INT, 0xFFFFFFFF, "L_65535"},
        {CONST_UINT, 0x12345, "L_9029"},
        {CONST_SHORT_LONG, 0xFFFFFFFF, "L_-1"},
        {CONST_LONG, 0x80000000, "L_-2147483648"},
        {CONST_ULONG, 0xFFFFFFFF, "L_-1"},
        {CONST_USHORT_LONG, 100000, "L_100000"},
    };
    for (const auto &c : cases) {
        char *text = make_enum_label_text("L_", c.type, c.word);
        EXPECT_STREQ(text, c.text) << c.type;
        // The text is on the heap and belongs to the caller.
        free(text);
    }
}

TEST(Builtins, EnumLabelListFindsTheNewestRecordOfAPosition) {
    // Made-up addresses, which the test compares but does not read through.
    sym_record *first = reinterpret_cast<sym_record *>(0x1000);
    sym_record *second = reinterpret_cast<sym_record *>(0x2000);
    sym_record *other = reinterpret_cast<sym_record *>(0x3000);
    char file[] = "a.c";
    EXPECT_EQ(addBuiltinEnumLabelInfo(first, {7, file}), first);
    addBuiltinEnumLabelInfo(second, {7, "a.c"});
    addBuiltinEnumLabelInfo(other, {7, "b.c"});
    file[0] = 'X';  // the record keeps its own copy
    EXPECT_EQ(getBuiltinEnumLabelSymbol({7, "b.c"}), other);
    EXPECT_EQ(getBuiltinEnumLabelSymbol({7, "a.c"}), second);
    // Takes away only the newest record of the position, so the older one is found again.
    removeEnumLabelInfo({7, "a.c"});
    EXPECT_EQ(getBuiltinEnumLabelSymbol({7, "a.c"}), first);
    removeEnumLabelInfo({8, "a.c"});  // nothing there
    EXPECT_EQ(getBuiltinEnumLabelSymbol({8, "a.c"}), nullptr);
    removeEnumLabelInfo({7, "a.c"});
    EXPECT_EQ(getBuiltinEnumLabelSymbol({7, "a.c"}), nullptr);

    addBuiltinEnumLabelInfo(first, {9, "c.c"});
    // Two records are left, and the newer is reported first.
    EXPECT_EQ(capture_stdout([] { freeBuiltinDataStructures(); }),
              "Warning: statement at c.c:9 is optimized out\n"
              "Warning: statement at b.c:7 is optimized out\n");
    EXPECT_EQ(builtinEnumLabelInfoHead, nullptr);
    EXPECT_EQ(capture_stdout([] { freeBuiltinDataStructures(); }), "");
}
