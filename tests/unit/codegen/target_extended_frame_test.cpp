// Function frames: the prologue and epilogue for frames of every shape,
// with their stack-usage records, and the function's complete code.
#include "codegen_fixture.h"

#include "codegen/genlayer.h"

namespace codegen_test {
namespace {

// One row of the table: frame sizes in bytes, the bank mode, the two expected listings, and the
// expected stack changes with those of the prologue first and those of the epilogue after them.
struct frame_case {
    int32_t auto_size, param_size, return_size;
    int multi_bank;
    lines prologue, epilogue;
    std::vector<int> deltas;
};

// googletest finds this by its name and signature and prints a failing row with it instead of
// dumping the raw bytes of the struct.
void PrintTo(const frame_case &c, std::ostream *os) { *os << "L=" << c.auto_size << " P=" << c.param_size << " R=" << c.return_size << " multi-bank=" << c.multi_bank; }

class Frame : public Codegen, public ::testing::WithParamInterface<frame_case> {};

// The two halves are built with different source lines, 3 and 9, so the loops below can tell that
// every node takes its position from the call that made it.
TEST_P(Frame, PrologueAndEpilogue) {
    const frame_case &c = GetParam();
    ocode_t *prologue = allocate_frame(c.auto_size, c.param_size, c.return_size, c.multi_bank, {3, "t.c"});
    ocode_t *epilogue = deallocate_frame(c.auto_size, c.param_size, c.return_size, c.multi_bank, {9, "t.c"});
    EXPECT_EQ(listing(prologue), c.prologue);
    EXPECT_EQ(listing(epilogue), c.epilogue);
    EXPECT_EQ(stack_deltas(), c.deltas);
    // Whatever the prologue pushes or reserves, the epilogue has to give back, so the recorded
    // changes cancel out.
    EXPECT_EQ(stack_sum(), 0);
    for (ocode_t *n = prologue; n; n = n->next) EXPECT_EQ(n->pos.line, 3);
    for (ocode_t *n = epilogue; n; n = n->next) EXPECT_EQ(n->pos.line, 9);
    // Every record names an instruction's first word.
    for (const stk_analysis_entry *e = StkAdjListStartPtr; e; e = e->next) {
        ASSERT_EQ(e->inst->type, OC_INST);
        // A movff takes two nodes, the second being WORD2. The record for its push or pop must
        // hang on the first one.
        EXPECT_NE(e->inst->data.inst.ins->opcode, WORD2);
        EXPECT_EQ(e->kind, STK_ADJUST);
    }
}

// addfsr and subfsr take a literal of at most 63, so larger moves are split. For L=130 and P=2,
// FSR2 steps back P+1=3, past the parameters and the saved FSR2L; FSR1 rises 63+63+4=130 and later
// drops 63+63+5=131, one more for the saved byte.
INSTANTIATE_TEST_SUITE_P(
    Frames, Frame,
    ::testing::Values(
        // nothing to keep: no frame at all
        frame_case{0, 0, 2, 0, {}, {}, {}},
        frame_case{0, 0, 4, 1, {}, {}, {}},
        // a value over 4 bytes is returned through the frame
        frame_case{0, 0, 5, 0,
                   {"movff FSR2L / POSTINC1", "movff FSR1L / FSR2L", "subfsr 2, 1"},
                   {"subfsr 1, 1", "movff INDF1 / FSR2L"},
                   {+1, -1}},
        frame_case{130, 2, 0, 0,
                   {"movff FSR2L / POSTINC1", "movff FSR1L / FSR2L", "subfsr 2, 3", "addfsr 1, 63", "addfsr 1, 63",
                    "addfsr 1, 4"},
                   {"subfsr 1, 63", "subfsr 1, 63", "subfsr 1, 5", "movff INDF1 / FSR2L"},
                   {+1, +63, +63, +4, -63, -63, -5}},
        frame_case{63, 0, 0, 0,
                   {"movff FSR2L / POSTINC1", "movff FSR1L / FSR2L", "subfsr 2, 1", "addfsr 1, 63"},
                   {"subfsr 1, 63", "subfsr 1, 1", "movff INDF1 / FSR2L"},
                   {+1, +63, -63, -1}},
        // many parameters: FSR2 moves back in several steps, unrecorded
        frame_case{0, 126, 0, 0,
                   {"movff FSR2L / POSTINC1", "movff FSR1L / FSR2L", "subfsr 2, 63", "subfsr 2, 63", "subfsr 2, 1"},
                   {"subfsr 1, 1", "movff INDF1 / FSR2L"},
                   {+1, -1}},
        // a stack that may span banks keeps FSR2H as well
        frame_case{1, 0, 0, 1,
                   {"movff FSR2L / POSTINC1", "movff FSR2L + 1 / POSTINC1", "movff FSR1L / FSR2L",
                    "movff FSR1L + 1 / FSR2L + 1", "subfsr 2, 2", "addfsr 1, 1"},
                   {"subfsr 1, 2", "movff POSTDEC1 / FSR2L + 1", "movff INDF1 / FSR2L"},
                   {+1, +1, +1, -2, -1}}));

// The flag is cleared before the frame is built, because records are made while the instructions
// are generated. This frame would otherwise record its push and its 10 bytes.
TEST_F(Codegen, WithoutStackUsageRecordsNothingIsRecorded) {
    stk_analysis_flag = 0;
    allocate_frame(10, 1, 0, 0, {1, "t.c"});
    EXPECT_EQ(StkAdjListStartPtr, nullptr);
}

TEST_F(Codegen, AFunctionIsItsFrameAroundTheBodyAndAReturn) {
    sym_record *f = function("f", 2);
    ocode_t *body = add(nullptr, ikz_MOVLW(1));
    ocode_t *code = okzProcessFunction(body, 0, 0, f, {3, "t.c"}, {9, "t.c"});
    // With no locals or parameters and a 2-byte result there is no prologue, so the code starts at
    // the body's own first node.
    EXPECT_EQ(code, body);
    EXPECT_EQ(listing(code), (lines{"movlw 1", "return 0"}));
    EXPECT_EQ(code->next->pos.line, 9);
    EXPECT_EQ(StkAdjListStartPtr, nullptr);

    sym_record *g = function("g", 4);
    code = okzProcessFunction(add(nullptr, ikz_NOP()), 2, 1, g, {3, "t.c"}, {9, "t.c"});
    EXPECT_EQ(listing(code), (lines{"movff FSR2L / POSTINC1", "movff FSR1L / FSR2L", "subfsr 2, 2", "addfsr 1, 2",
                                    "nop", "subfsr 1, 3", "movff INDF1 / FSR2L", "return 0"}));
    EXPECT_EQ(stack_sum(), 0);
    // The listing shows 8 instructions, and 3 of them are movff with a second node each: 8+3=11.
    EXPECT_EQ(node_count(code), 11);

    stack_multi_bank_flag = 1;
    code = okzProcessFunction(add(nullptr, ikz_NOP()), 0, 1, g, {3, "t.c"}, {9, "t.c"});
    // No locals means no addfsr: 5 prologue instructions, the nop, 3 for the epilogue and the
    // return make 10.
    EXPECT_EQ(listing(code).size(), 10u);
    EXPECT_EQ(stack_sum(), 0);

    EXPECT_DEATH(okzProcessFunction(nullptr, 0, 0, nullptr, {1, "t.c"}, {1, "t.c"}), "Internal compiler error");
}

}  // namespace
}  // namespace codegen_test
