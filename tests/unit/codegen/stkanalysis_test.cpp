// The stack-usage record list that code generation fills.
#include <gtest/gtest.h>

#include <cstdlib>

#include "codegen/genkz.h"
#include "codegen/inst.h"
#include "codegen/ocode.h"
#include "codegen/olayer.h"
#include "frontend/symtbl.h"
#include "codegen/stkanalysis.h"

namespace {

using namespace kz;

// Checks that stack-usage records attach to the right instruction and stay in the order they were
// made. The records form a linked list held by two global pointers, to its first and its last
// entry, and a global flag switches recording on. Both are shared by the whole test program, so
// the fixture sets the flag and empties the list before each test and resets them after it.
class StackUsage : public ::testing::Test {
protected:
    void SetUp() override {
        stk_analysis_flag = 1;
        StkAdjListStartPtr = StkAdjListPtr = nullptr;
        a.name = const_cast<char *>("a");
        f.name = const_cast<char *>("f");
    }
    void TearDown() override {
        stk_analysis_flag = 0;
        StkAdjListStartPtr = StkAdjListPtr = nullptr;
    }
    sym_record a{};
    sym_record f{};
};

TEST_F(StackUsage, RecordsNameTheLastInstructionAndKeepTheirOrder) {
    ocode_t *code = ocodeInst(ikz_ADDFSR(1, 5), {1, "t.c"});
    insert_in_stk_analysis_lst(code, +5, STK_ADJUST, nullptr);
    code = objAppendInst(code, ikz_MOVFF(&a, 0, &a, 1), {1, "t.c"});
    // code stays the head of the list, so its next is the MOVFF, the second node.
    ocode_t *movff = code->next;
    code = objAppendInst(code, ikz_MOVFF2(&a, 0, &a, 1), {1, "t.c"});
    // A two-word instruction's record goes on its first word.
    insert_in_stk_analysis_lst(code, -1, STK_ADJUST, nullptr);
    code = objAppendInst(code, ikz_CALL(&f, 0, 0), {1, "t.c"});
    ocode_t *call = movff->next->next;
    code = objAppendInst(code, ikz_CALL2(&f, 0, 0), {1, "t.c"});
    insert_in_stk_analysis_lst(code, 0, STK_CALL, &f);

    const stk_analysis_entry *e = StkAdjListStartPtr;
    ASSERT_NE(e, nullptr);
    // The first record still names the ADDFSR, although four instructions were appended after it
    // was made.
    EXPECT_EQ(e->inst, code);
    EXPECT_EQ(e->delta, 5);
    EXPECT_EQ(e->kind, STK_ADJUST);
    EXPECT_EQ(e->sym, nullptr);
    e = e->next;
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->inst, movff);
    EXPECT_EQ(e->delta, -1);
    e = e->next;
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->inst, call);
    EXPECT_EQ(e->kind, STK_CALL);
    EXPECT_EQ(e->sym, &f);
    EXPECT_EQ(e->next, nullptr);
    EXPECT_EQ(StkAdjListPtr, e);
    objFree(code);
}

TEST_F(StackUsage, NothingIsRecordedWithoutAFragmentOrWhenSwitchedOff) {
    // The flag is still on here, so the null fragment alone must prevent the record.
    insert_in_stk_analysis_lst(nullptr, 1, STK_ADJUST, nullptr);
    EXPECT_EQ(StkAdjListStartPtr, nullptr);
    stk_analysis_flag = 0;
    ocode_t *code = ocodeInst(ikz_ADDFSR(1, 5), {1, "t.c"});
    insert_in_stk_analysis_lst(code, 5, STK_ADJUST, nullptr);
    EXPECT_EQ(StkAdjListStartPtr, nullptr);
    EXPECT_EQ(StkAdjListPtr, nullptr);
    objFree(code);
}

}  // namespace
