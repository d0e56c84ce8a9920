// The traditional build's byte pushes and pops: through POSTDEC1 and
// PREINC1, each byte recorded as a stack change.
#include "codegen/codegen_fixture.h"
#include "codegen/genlayer.h"

namespace codegen_test {
namespace {

using StackMoves = Codegen;

TEST_F(StackMoves, PushesAndPopsRecordEveryByte) {
    sym_record *h = variable("h", FAR_RANGE, 4);
    const struct {
        const char *what;
        ocode_t *code;
        lines expected;
        std::vector<int> deltas;
    } cases[] = {
        {"push", okzPush(h, 1, 2, 1, "t.c"), {"movff h + 1 / POSTDEC1", "movff h + 2 / POSTDEC1"}, {-1, -1}},
        {"push reversed", okzPushRev(h, 0, 2, 1, "t.c"), {"movff h + 1 / POSTDEC1", "movff h / POSTDEC1"}, {-1, -1}},
        {"pop", okzPop(h, 0, 3, 1, "t.c"), {"movff PREINC1 / h + 2", "movff PREINC1 / h + 1", "movff PREINC1 / h"},
         {+1, +1, +1}},
        {"pop reversed", okzPopRev(h, 1, 2, 1, "t.c"), {"movff PREINC1 / h + 1", "movff PREINC1 / h + 2"}, {+1, +1}},
    };
    std::vector<int> all;
    for (const auto &c : cases) {
        EXPECT_EQ(listing(c.code), c.expected) << c.what;
        all.insert(all.end(), c.deltas.begin(), c.deltas.end());
    }
    // The records in the order the bytes were moved, each on its MOVFF.
    EXPECT_EQ(stack_deltas(), all);
    for (const stk_analysis_entry *e = StkAdjListStartPtr; e; e = e->next) EXPECT_EQ(ocode_opcode(e->inst), MOVFF);
}

}  // namespace
}  // namespace codegen_test
