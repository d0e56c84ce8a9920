// The traditional grammar's call and return rules: arguments pushed
// through POSTINC1 from the frame, from RAM and from constants, the call
// sequences with their release that keeps W, the room reserved for an
// aggregate result, and the returns of 24-bit, 32-bit and aggregate
// values. No rule of the traditional build leaves a stack-usage record.
#include "codegen/action_fixture.h"
#include "codegen/genkz.h"
#include "codegen/genkz-call.h"
#include "codegen/genlayer.h"
#include "codegen/sim_code.h"
#include "codegen/genkztmp.h"
#include "codegen/stkanalysis.h"
#include "translate/pcodell.h"

namespace codegen_test {
namespace {

// Tests run a rule on hand-made leaf records and compare the listing. A leaf's own code appears as
// a label, K1 for leaf 0 and K2 for leaf 1, so the order of evaluation is visible. In the argument
// rules leaf 0 is the list pushed so far; in the call rules leaf 0 is the callee and leaf 1 the
// arguments.
class TraditionalCallRules : public Actions {
protected:
    // Stack-usage recording is switched on with an empty list, which gives the check in TearDown
    // its meaning: records would have been wanted here.
    void SetUp() override {
        Actions::SetUp();
        // Some sequences need a temporary, either to hold W or to build an aggregate. Its symbol
        // is shown as T in the listings.
        tmp_enter_main();
        f = sym_create_label("f");
        // The common exit of the function. The return rules tested here end with a branch to it
        // instead of returning directly.
        ret = sym_create_label("ret_l");
        stk_analysis_flag = 1;
        StkAdjListStartPtr = StkAdjListPtr = nullptr;
    }
    // Runs after each test of the fixture, so the empty list is checked for every rule the tests
    // ran.
    void TearDown() override {
        // Asked to keep them, the traditional build still records nothing.
        EXPECT_EQ(StkAdjListStartPtr, nullptr);
        // Both flags are globals. The simulator test finishes with the multi-bank flag at 1, which
        // would change the code expected by a later test if it stayed set.
        stk_analysis_flag = 0;
        stack_multi_bank_flag = 0;
        Actions::TearDown();
    }
    // The value child is passed for returns that match a constant in the tree. Otherwise it stays
    // null and the value comes from a leaf record.
    pcodell_t *ret_node(int opcode, int32_t size, pcodell_t *value = nullptr) {
        pcodell_t *p = node(opcode, value);
        p->data.jmp.label = ret;
        p->data.jmp.size = size;
        return p;
    }
    // A leaf reduction for a structure in memory, which needs its size as well as its place. A
    // null symbol is used for one reached through TBLPTR. The parameters are captured by value
    // because the reduction runs after this function has returned.
    leaf_reduction aggregate(int i, sym_record *sym, int32_t offset, int32_t size) {
        return [this, i, sym, offset, size](attrib_record *r) {
            r->sym = sym;
            r->offset = offset;
            r->size = size;
            r->ilist = leaf_code(i);
        };
    }
    // The listing with the temporaries markers named.
    lines marked_listing(int rule, pcodell_t *p, const attrib_record &result, std::vector<leaf_reduction> leaves) {
        // The caller of run owns the instruction list. Here the text is taken from it before the
        // list is freed.
        attrib_record r = run(rule, p, result, std::move(leaves));
        lines text = with_markers(r.ilist);
        objFree(r.ilist);
        return text;
    }

    sym_record *f = nullptr;
    sym_record *ret = nullptr;
};

// Leaf 1 has no symbol, just an offset from FSR2. The code depends on that offset: zero allows
// direct use of the pointer, others need PLUSW2 with the offset in W. Values are pushed low byte
// first. FSR2 must end where it began, as the rest of the function addresses its frame through it.
TEST_F(TraditionalCallRules, ArgumentsFromTheFrame) {
    struct row {
        const char *what;
        int rule, opcode, n;
        int32_t off;
        // Just the rule's own instructions; the loop puts the labels of the two leaves in front.
        lines pushes;
    };
    // The address of the object at offset 0 is FSR2 itself, so it can be pushed without
    // arithmetic.
    const lines fsr2_address = {"movff FSR2L / POSTINC1", "movff FSR2L + 1 / POSTINC1"};
    // For &frame at -4 with FSR2 at 0x0310, 0x10 + 252 gives 0x0C with a carry, and 0x03 + 255
    // plus that carry gives 0x03, so 0x030C is pushed. The 24-bit value at offset 0 steps FSR2 by
    // +1, +1 and -1, and the final movf POSTDEC2 takes back the remaining step; it writes the byte
    // onto itself, so W isn't touched.
    const row rows[] = {
        {"char parameter at -2", 3685, I_ARG8, 1, -2, {"movlw 254", "movff PLUSW2 / POSTINC1"}},
        {"char at offset 0", 3686, I_ARG8, 1, 0, {"movff INDF2 / POSTINC1"}},
        {"int local at 3", 3693, I_ARG16, 2, 3,
         {"movlw 3", "movff PLUSW2 / POSTINC1", "movlw 4", "movff PLUSW2 / POSTINC1"}},
        {"int parameter crossing offset 0", 3693, I_ARG16, 2, -1,
         {"movlw 255", "movff PLUSW2 / POSTINC1", "movlw 0", "movff PLUSW2 / POSTINC1"}},
        {"int at offset 0, FSR2 walked back", 3694, I_ARG16, 2, 0,
         {"movff POSTINC2 / POSTINC1", "movff POSTDEC2 / POSTINC1"}},
        {"&frame at offset 0", 3695, I_ARG16, 2, 0, fsr2_address},
        {"&frame at offset 0 through pstk", 3696, I_ARG16, 2, 0, fsr2_address},
        {"&frame at -4: the high byte takes the sign", 3696, I_ARG16, 2, -4,
         {"movf FSR2L, 0, 0", "addlw 252", "movwf POSTINC1, 0", "movlw 255", "addwfc FSR2L + 1, 0, 0",
          "movwf POSTINC1, 0"}},
        {"&frame at 10", 3696, I_ARG16, 2, 10,
         {"movf FSR2L, 0, 0", "addlw 10", "movwf POSTINC1, 0", "movlw 0", "addwfc FSR2L + 1, 0, 0",
          "movwf POSTINC1, 0"}},
        {"char widened", 3698, I_ARG16, 2, -3, {"movlw 253", "movff PLUSW2 / POSTINC1", "clrf POSTINC1, 0"}},
        {"char at 0 widened", 3699, I_ARG16, 2, 0, {"movff INDF2 / POSTINC1", "clrf POSTINC1, 0"}},
        {"short long at -5", 3706, I_ARG24, 3, -5,
         {"movlw 251", "movff PLUSW2 / POSTINC1", "movlw 252", "movff PLUSW2 / POSTINC1", "movlw 253",
          "movff PLUSW2 / POSTINC1"}},
        {"short long at 0, FSR2 walked back", 3707, I_ARG24, 3, 0,
         {"movff POSTINC2 / POSTINC1", "movff POSTINC2 / POSTINC1", "movff POSTDEC2 / POSTINC1",
          "movf POSTDEC2, 1, 0"}},
    };
    for (const row &r : rows) {
        // The arguments pushed earlier come first, then the code of the operand.
        lines expected = {"OC_LABEL: K1", "OC_LABEL: K2"};
        expected.insert(expected.end(), r.pushes.begin(), r.pushes.end());
        EXPECT_EQ(listing_of(r.rule, arg(r.opcode, r.n), {}, {args(0), at(1, nullptr, r.off)}), expected) << r.what;
    }
}

// The pushes the traditional rules share with the extended grammar's.
TEST_F(TraditionalCallRules, ArgumentsFromRamAndConstants) {
    struct row {
        const char *what;
        int rule, opcode, n;
        // Set when the rule matches a constant in the tree, as the rows for 0 and 255 do. Their
        // pushes need no load of W.
        pcodell_t *right;
        // Null for those same rows, which have no second leaf to reduce.
        leaf_reduction value;
        lines expected;
    };
    // A value reached through a pointer is read with increments up to its last byte, which uses
    // INDF0 or a plain tblrd and so leaves the pointer on that byte. The float 1.0 is 0x3F800000,
    // hence two clears, 128 and 63.
    const row rows[] = {
        {"char 0", 3682, I_ARG8, 1, cnst8(0), nullptr, {"OC_LABEL: K1", "clrf POSTINC1, 0"}},
        {"char 255", 3683, I_ARG8, 1, cnst8(0xFF), nullptr, {"OC_LABEL: K1", "setf POSTINC1, 0"}},
        {"char 7", 3684, I_ARG8, 1, nullptr, integer(7), {"OC_LABEL: K1", "movlw 7", "movwf POSTINC1, 0"}},
        {"W", 3687, I_ARG8, 1, nullptr, at(1, nullptr, 0), {"OC_LABEL: K1", "OC_LABEL: K2", "movwf POSTINC1, 0"}},
        {"long behind FSR0", 3709, I_ARG32, 4, nullptr, at(1, nullptr, 0),
         {"OC_LABEL: K1", "OC_LABEL: K2", "movff POSTINC0 / POSTINC1", "movff POSTINC0 / POSTINC1",
          "movff POSTINC0 / POSTINC1", "movff INDF0 / POSTINC1"}},
        {"short long in banked RAM", 3702, I_ARG24, 3, nullptr, at(1, h, 1),
         {"OC_LABEL: K1", "OC_LABEL: K2", "movff h + 1 / POSTINC1", "movff h + 2 / POSTINC1",
          "movff h + 3 / POSTINC1"}},
        {"int behind TBLPTR", 3701, I_ARG16, 2, nullptr, at(1, nullptr, 0),
         {"OC_LABEL: K1", "OC_LABEL: K2", "tblrdpostinc", "movff TABLAT / POSTINC1", "tblrd",
          "movff TABLAT / POSTINC1"}},
        {"float 1.0", 3710, I_ARG32, 4, nullptr, real(),
         {"OC_LABEL: K1", "clrf POSTINC1, 0", "clrf POSTINC1, 0", "movlw 128", "movwf POSTINC1, 0", "movlw 63",
          "movwf POSTINC1, 0"}},
    };
    for (const row &r : rows) {
        std::vector<leaf_reduction> leaves{args(0)};
        // The number of leaves has to match the rule, so a missing value is left out instead of
        // being passed as an empty function.
        if (r.value) leaves.push_back(r.value);
        EXPECT_EQ(listing_of(r.rule, arg(r.opcode, r.n, r.right), {}, leaves), r.expected) << r.what;
    }
    // A small structure in data memory is pushed with one movff per byte, its size taken from the
    // leaf record.
    EXPECT_EQ(listing_of(3713, arg(I_ARGX, 3), {}, {args(0), aggregate(1, h, 0, 3)}),
              lines({"OC_LABEL: K1", "OC_LABEL: K2", "movff h / POSTINC1", "movff h + 1 / POSTINC1",
                     "movff h + 2 / POSTINC1"}));
    // From program memory a loop does the work, with the count in W. Branch distances are in
    // instruction words and movff takes two, so -4 leads back to tblrdpostinc and not to the movlw
    // that sets the count.
    EXPECT_EQ(listing_of(3715, arg(I_ARGX, 6), {}, {args(0), aggregate(1, nullptr, 0, 6)}),
              lines({"OC_LABEL: K1", "OC_LABEL: K2", "movlw 6", "tblrdpostinc", "movff TABLAT / POSTINC1",
                     "decf WREG, 0, 0", "OC_BNZ -4"}));
    // A computed aggregate is built in a temporary of its size first.
    attrib_record handed{};
    // The noting leaf copies the record it receives before its code runs, which shows the
    // destination the rule handed down.
    lines pushed = listing_of(3714, arg(I_ARGX, 2), {}, {args(0), noting(handed, 1)});
    EXPECT_EQ(handed.sym, tmp_get_sym());
    EXPECT_EQ(handed.size, 2);
    EXPECT_EQ(pushed, lines({"OC_LABEL: K1", "OC_LABEL: K2", "movff T / POSTINC1", "movff T + 1 / POSTINC1"}));
}

// The temporaries in use are saved around the call by the two marker codes, and the arguments are
// released after it. The release must not disturb W, which may hold a char result.
TEST_F(TraditionalCallRules, CallSequences) {
    struct row {
        const char *what;
        int rule;
        pcodell_t *p;
        // A function symbol gives a direct call. A variable holds a pointer, and the rule decides
        // whether it has two or three bytes.
        leaf_reduction callee;
        lines expected;
    };
    // A call through a pointer branches ahead to the rcall, which jumps back to the code that
    // loads PCL. The rcall has pushed the address after itself, so the callee returns there.
    // PCLATH and PCLATU are filled before PCL, because writing PCL takes them over. Up to four
    // argument bytes are dropped here by reading POSTDEC1 onto itself, which spares W; for six, W
    // is parked in T while FSR1L is lowered.
    const row rows[] = {
        {"no arguments", 3716, call(I_CALL, 0, 0), at(0, f, 0),
         {"OC_LABEL: K1", "OC_PUSH_TEMPS", "OC_LABEL: K2", "call f, 0 / f", "OC_POP_TEMPS"}},
        {"4 argument bytes", 3728, call(I_CALL16, 4, 2), at(0, f, 0),
         {"OC_LABEL: K1", "OC_PUSH_TEMPS", "OC_LABEL: K2", "call f, 0 / f", "movf POSTDEC1, 1, 0", "movf POSTDEC1, 1, 0",
          "movf POSTDEC1, 1, 0", "movf POSTDEC1, 1, 0", "OC_POP_TEMPS"}},
        {"6 argument bytes, the char result in W kept", 3722, call(I_CALL8, 6, 1), at(0, f, 0),
         {"OC_LABEL: K1", "OC_PUSH_TEMPS", "OC_LABEL: K2", "call f, 0 / f", "movwf T, 0", "movlw 6", "subwf FSR1L, 1, 0",
          "movf T, 0, 0", "OC_POP_TEMPS"}},
        {"short long result", 3734, call(I_CALL24, 1, 3), at(0, f, 0),
         {"OC_LABEL: K1", "OC_PUSH_TEMPS", "OC_LABEL: K2", "call f, 0 / f", "movf POSTDEC1, 1, 0", "OC_POP_TEMPS"}},
        {"long result through a near 2-byte pointer", 3741, call(I_CALL32, 0, 4), at(0, g, 2),
         {"OC_LABEL: K1", "OC_PUSH_TEMPS", "OC_LABEL: K2", "OC_BRANCH 5", "movff g + 3 / PCLATH", "movf g + 2, 0, 0",
          "movwf PCL, 0", "rcall -5", "OC_POP_TEMPS"}},
        {"through a banked 3-byte pointer", 3720, call(I_CALL, 0, 0), at(0, h, 0),
         {"OC_LABEL: K1", "OC_PUSH_TEMPS", "OC_LABEL: K2", "OC_BRANCH 8", "movff h + 2 / PCLATU",
          "movff h + 1 / PCLATH", "movlb high( h )", "movf h, 0, 1", "movwf PCL, 0", "rcall -8", "OC_POP_TEMPS"}},
        {"short long result through a banked 2-byte pointer", 3737, call(I_CALL24, 0, 3), at(0, h, 0),
         {"OC_LABEL: K1", "OC_PUSH_TEMPS", "OC_LABEL: K2", "OC_BRANCH 6", "movff h + 1 / PCLATH", "movlb high( h )",
          "movf h, 0, 1", "movwf PCL, 0", "rcall -6", "OC_POP_TEMPS"}},
    };
    for (const row &r : rows) {
        EXPECT_EQ(marked_listing(r.rule, r.p, {}, {r.callee, args(1)}), r.expected) << r.what;
        // Gives back the temporary a row may have used, so the next row starts from the same
        // state.
        tmp_clear();
    }
}

// Caller and callee share one area for arguments and result, as large as the bigger of the two.
// The caller reserves the difference before pushing and releases the whole area: for 6 result
// bytes, 2 argument bytes mean 4 reserved and 6 released, 5 mean 1 and 6, and 8 mean none and 8.
TEST_F(TraditionalCallRules, AggregateResults) {
    // The destination the parent wants the structure in. Its offset of 1 shows that the copy
    // starts at h + 1 and not at the symbol.
    attrib_record dst{};
    dst.sym = h;
    dst.offset = 1;
    dst.size = 6;
    // The copy runs upward from FSR0, so the callee has to leave FSR0 on the result's first byte.
    const lines copy6 = {"movff POSTINC0 / h + 1", "movff POSTINC0 / h + 2", "movff POSTINC0 / h + 3",
                         "movff POSTINC0 / h + 4", "movff POSTINC0 / h + 5", "movff POSTINC0 / h + 6"};
    // 6 result bytes, 2 argument bytes: 4 reserved before the pushes, 6
    // released after the copy.
    lines expected = {"OC_LABEL: K1", "OC_PUSH_TEMPS", "movlw 4", "addwf FSR1L, 1, 0", "OC_LABEL: K2", "call f, 0 / f"};
    // The copy stands before the release, while the result still lies inside the stack area.
    expected.insert(expected.end(), copy6.begin(), copy6.end());
    for (const char *l : {"movwf T, 0", "movlw 6", "subwf FSR1L, 1, 0", "movf T, 0, 0", "OC_POP_TEMPS"})
        expected.push_back(l);
    EXPECT_EQ(marked_listing(3745, call(I_CALLX, 2, 6), dst, {at(0, f, 0), args(1)}), expected);
    tmp_clear();
    // 8 argument bytes: nothing reserved, 8 released; a result nobody
    // reads is not copied.
    EXPECT_EQ(marked_listing(3746, call(I_CALLX, 8, 6), {}, {at(0, f, 0), args(1)}),
              lines({"OC_LABEL: K1", "OC_PUSH_TEMPS", "OC_LABEL: K2", "call f, 0 / f", "movwf T, 0", "movlw 8",
                     "subwf FSR1L, 1, 0", "movf T, 0, 0", "OC_POP_TEMPS"}));
    tmp_clear();
    // Unread, it still gets its room: 1 byte reserved, 6 released.
    EXPECT_EQ(marked_listing(3748, call(I_CALLX, 5, 6), {}, {at(0, g, 0), args(1)}),
              lines({"OC_LABEL: K1", "OC_PUSH_TEMPS", "movf POSTINC1, 1, 0", "OC_LABEL: K2", "OC_BRANCH 5",
                     "movff g + 1 / PCLATH", "movf g, 0, 0", "movwf PCL, 0", "rcall -5", "movwf T, 0", "movlw 6",
                     "subwf FSR1L, 1, 0", "movf T, 0, 0", "OC_POP_TEMPS"}));
}

TEST_F(TraditionalCallRules, WideResultsAreMathOperands) {
    // The chain rules hand the call's code on unchanged.
    for (int rule : {3733, 3739}) {
        // One leaf and one label out: the 24-bit or 32-bit result stays in the math bytes where
        // the call left it, and an arithmetic rule can use it as its operand.
        attrib_record r = run(rule, call(I_CALL24, 0, 3), {}, {at(0, nullptr, 0)});
        EXPECT_EQ(listing(r.ilist), lines({"OC_LABEL: K1"})) << rule_name(rule).text;
        objFree(r.ilist);
    }
}

// Wide values are returned in the math-library bytes, from __AARGB2 for 24 bits and from __AARGB3
// for 32. A constant is taken from the tree, so those rows have no leaves.
TEST_F(TraditionalCallRules, Returns) {
    pcodell_t *k24 = node(I_CNST24);
    // From the bottom the bytes are 16, 255 and 0, one for each way of storing a byte: through W,
    // setf and clrf.
    k24->data.expr.cnst.value.value.int32 = 0x00FF10;
    pcodell_t *k32 = node(I_CNST32);
    k32->data.expr.cnst.value.value.int32 = 0x12FF0080;
    EXPECT_EQ(listing_of(3762, ret_node(I_RET24, 3, k24), {}, {}),
              lines({"movlw 16", "movwf __AARGB2, 0", "setf __AARGB2 + 1, 0", "clrf __AARGB2 + 2, 0",
                     "OC_BRANCH ret_l"}));
    EXPECT_EQ(listing_of(3764, ret_node(I_RET32, 4, k32), {}, {}),
              lines({"movlw 128", "movwf __AARGB3, 0", "clrf __AARGB3 + 1, 0", "setf __AARGB3 + 2, 0", "movlw 18",
                     "movwf __AARGB3 + 3, 0", "OC_BRANCH ret_l"}));
    // The value has already been computed into the argument bytes, so the branch is the one thing
    // left to add.
    for (int rule : {3761, 3763})
        EXPECT_EQ(listing_of(rule, ret_node(I_RET32, 4), {}, {at(0, nullptr, 0)}),
                  lines({"OC_LABEL: K1", "OC_BRANCH ret_l"}))
            << rule_name(rule).text;
    // FSR2 goes up by three, down by one with the last byte, and down by two more through the movf
    // pair, so it is back on the frame before the exit code uses it.
    EXPECT_EQ(listing_of(3765, ret_node(I_RET32, 4), {}, {at(0, nullptr, 0)}),
              lines({"OC_LABEL: K1", "movff POSTINC2 / __AARGB3", "movff POSTINC2 / __AARGB3 + 1",
                     "movff POSTINC2 / __AARGB3 + 2", "movff POSTDEC2 / __AARGB3 + 3", "movf POSTDEC2, 1, 0",
                     "movf POSTDEC2, 1, 0", "OC_BRANCH ret_l"}));
}

// With FSR0 copied from FSR2, two reads of POSTDEC0 bring it to FSR2 - 2. The six bytes then go to
// FSR2 - 2 down to FSR2 - 7, the last through INDF0 so that the pointer stays there. That is the
// same area the arguments came in.
TEST_F(TraditionalCallRules, AggregateReturns) {
    // FSR0 below the saved frame pointer (one byte, two with -ls), the value
    // written downward and FSR0 left on its first byte.
    for (int multi_bank : {0, 1}) {
        stack_multi_bank_flag = multi_bank;
        lines expected = {"OC_LABEL: K1", "movff FSR2L / FSR0L", "movff FSR2L + 1 / FSR0L + 1", "movf POSTDEC0, 0, 0",
                          "movf POSTDEC0, 0, 0"};
        // The wider saved pointer takes one more step, which puts the value at FSR2 - 3 down to
        // FSR2 - 8.
        if (multi_bank) expected.push_back("movf POSTDEC0, 0, 0");
        for (const char *l : {"movff h + 5 / POSTDEC0", "movff h + 4 / POSTDEC0", "movff h + 3 / POSTDEC0",
                              "movff h + 2 / POSTDEC0", "movff h + 1 / POSTDEC0", "movff h / INDF0", "OC_BRANCH ret_l"})
            expected.push_back(l);
        EXPECT_EQ(listing_of(3766, ret_node(I_RETX, 6), {}, {aggregate(0, h, 0, 6)}), expected) << multi_bank;
    }
    // A computed value is built in a temporary of the returned size first.
    stack_multi_bank_flag = 0;
    attrib_record handed{};
    // The record is copied first, while it still holds what the rule handed down and before the
    // leaf adds its code.
    lines copied = listing_of(3767, ret_node(I_RETX, 2), {}, {[&handed, this](attrib_record *r) {
                                  handed = *r;
                                  r->ilist = leaf_code(0);
                              }});
    EXPECT_EQ(handed.sym, tmp_get_sym());
    EXPECT_EQ(handed.size, 2);
    EXPECT_EQ(copied, lines({"OC_LABEL: K1", "movff FSR2L / FSR0L", "movff FSR2L + 1 / FSR0L + 1",
                             "movf POSTDEC0, 0, 0", "movf POSTDEC0, 0, 0", "movff T + 1 / POSTDEC0",
                             "movff T / INDF0", "OC_BRANCH ret_l"}));
}

// A call through a pointer of a function returning a 6-byte structure, with
// two char arguments: the caller reserves the room the arguments do not
// give, the callee reads its parameters below its saved frame pointer and
// leaves the value below it with FSR0 on its first byte, and the caller
// copies it out and releases the whole area. With -ls the frame crosses a
// 256-byte page; FSR1 and FSR2 end where they began.
TEST_F(TraditionalCallRules, AggregateResultRunsOnTheSimulator) {
    // The callee's address in program memory, clear of the caller's code and small enough for a
    // two-byte pointer.
    constexpr uint32_t callee_at = 0x600;
    struct run_case {
        int multi_bank;
        uint16_t stack;
        int32_t locals;
    };
    // The cases without -ls stay inside one page. From 0x2FC, reserving four bytes reaches 0x300
    // and the two arguments lie beyond it; from 0x3FE the reserved room itself crosses 0x400.
    for (const run_case &c : {run_case{0, 0x310, 0}, run_case{0, 0x320, 3}, run_case{1, 0x2FC, 2}, run_case{1, 0x3FE, 0}}) {
        std::string what = "stack at " + std::to_string(c.stack) + (c.multi_bank ? ", -ls" : "") + ", " +
                           std::to_string(c.locals) + " locals";
        stack_multi_bank_flag = c.multi_bank;
        // Parameters and result start at the same place, directly below the saved pointer, so this
        // offset also matches the two or three steps taken in AggregateReturns.
        const int32_t below = c.multi_bank ? 3 : 2;  // the first parameter's offset, negated
        // The callee: both parameters into the value's first bytes, then the
        // return of the value.
        ocode_t *body = nullptr;
        // The parameters have to be copied out before the return code runs, because the result is
        // written over them. Parameter 0 is at -2 and parameter 1 at -3, or one lower with -ls.
        for (int32_t i = 0; i < 2; i++) {
            // The negative offset is cut to a byte for movlw, so -2 becomes 254.
            body = objAppendInst(body, ikz_MOVLW((-below - i) & 0xFF), {1, "t.c"});
            body = objAppend(body, okzMovFFX(1, PLUSW2sym, 0, h, i, {1, "t.c"}));
        }
        // The value is already in h, so the leaf brings no code of its own.
        attrib_record r = run(3766, ret_node(I_RETX, 6), {}, {[this](attrib_record *v) {
                                  v->sym = h;
                                  v->offset = 0;
                                  v->size = 6;
                                  v->ilist = nullptr;
                              }});
        body = objAppend(body, r.ilist);
        // The return rule branches to this label, so it must follow the body for the branch to
        // have a target.
        body = objAppend(body, ocodeLabel(ret, {1, "t.c"}));
        ocode_t *callee = process_non_interrupt(c.locals, 6, 6, c.multi_bank, body, {1, "t.c"}, {1, "t.c"});
        // The caller: the second argument pushed first.
        leaf_reduction pushes = [](attrib_record *a) {
            // Pushing 0x22 first leaves 0x11 on top, nearest the callee's frame, which makes 0x11
            // the first parameter.
            a->ilist = ocodeInst(ikz_MOVLW(0x22), {1, "t.c"});
            a->ilist = objAppend(a->ilist, okzMovWF(POSTINC1sym, 0, 0, {1, "t.c"}));
            a->ilist = objAppendInst(a->ilist, ikz_MOVLW(0x11), {1, "t.c"});
            a->ilist = objAppend(a->ilist, okzMovWF(POSTINC1sym, 0, 0, {1, "t.c"}));
        };
        attrib_record dst{};
        dst.sym = g;
        dst.offset = 0;
        dst.size = 6;
        // Six result bytes and two argument bytes, as in AggregateResults, so four bytes are
        // reserved and six released.
        attrib_record out = run(3749, call(I_CALLX, 2, 6), dst, {[](attrib_record *fn) {
                                    fn->sym = variable("fp", FAR_RANGE, 2);
                                    fn->offset = 0;
                                    fn->ilist = nullptr;
                                }, pushes});
        // The temporaries markers are expanded later; none is live here.
        for (ocode_t **n = &out.ilist; *n;) {
            if ((*n)->type != OC_PUSH_TEMPS && (*n)->type != OC_POP_TEMPS) {
                n = &(*n)->next;
                continue;
            }
            ocode_t *marker = *n;
            *n = marker->next;
            // Cut loose before it is freed, because objFree is used on whole lists and the rest of
            // this one is still needed.
            marker->next = nullptr;
            objFree(marker);
        }
        // Caller and callee are encoded with the same addresses, since both refer to h: the callee
        // fills it and returns it. The areas don't overlap.
        const address_map vars = {{"g", 0x080}, {"h", 0x1A0}, {"fp", 0x190}, {tmp_get_sym()->name, 0x070}};
        sim_machine m = sim_with_code(out.ilist, vars);
        sim_write_words(m, callee_at, sim_encode(callee, vars));
        // The pointer variable receives the callee's address low byte first, as the call sequence
        // reads it.
        sim_write_data_n(m, 0x190, callee_at, 2);
        // The last four bytes of the structure are set here as 0x33 to 0x66. The first two are
        // left for the callee to fill from its parameters.
        sim_write_data_n(m, 0x1A0 + 2, 0x66554433, 4);
        sim_set_fsr(m, 1, c.stack);
        // Without -ls the frame pointer lies in the stack's bank.
        const uint16_t frame = static_cast<uint16_t>((c.stack & 0xF00) + 0x08);
        // A one-byte save can restore just the low half of FSR2, so the high half has to be the
        // same for the stack and the frame.
        sim_set_fsr(m, 2, frame);
        if (sim_run(m)) {
            // The bytes in order are 0x11 and 0x22 from the arguments and 0x33 to 0x66 from h. A
            // swapped argument or a result one byte off would show here.
            EXPECT_EQ(sim_read_data_n(m, 0x080, 4), 0x44332211u) << what;
            EXPECT_EQ(sim_read_data_n(m, 0x084, 2), 0x6655u) << what;
            // An equal stack pointer shows that what the caller reserved and pushed is exactly
            // what it released.
            EXPECT_EQ(sim_fsr(m, 1), c.stack) << what;
            EXPECT_EQ(sim_fsr(m, 2), frame) << what;
        }
        objFree(out.ilist);
        objFree(callee);
        // The next case asks for its temporary from a clean state.
        tmp_clear();
    }
}

}  // namespace
}  // namespace codegen_test
