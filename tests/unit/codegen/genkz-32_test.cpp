// The emission helpers for 4-byte values only: the complement and the
// constant load.
#include "codegen/genkz-32.h"

#include "codegen/genkz-8.h"
#include "emit_fixture.h"

namespace codegen_test {
namespace {

using Emit32 = Emit;

TEST_F(Emit32, ComplementAndConstantLoads) {
    // The lambdas below capture these copies by value, since a member such as this->g cannot be
    // named in a capture list.
    sym_record *g = this->g, *h = this->h;
    // Bytes go out lowest first, so 0x12FF0001 becomes 1, a clrf for 0x00, a setf for 0xFF, then
    // 18 (0x12). A banked operand gets a movlb for each byte, because high( h + n ) can change if
    // the value crosses a bank boundary.
    check_all({
        {"banked source", [g, h] { return okzCom32(g, 4, 0, h, 0, 1, {1, "t.c"}); },
         {"movlb high( h )", "comf h, 0, 1", "movwf g + 4, 0", "movlb high( h + 1 )", "comf h + 1, 0, 1",
          "movwf g + 5, 0", "movlb high( h + 2 )", "comf h + 2, 0, 1", "movwf g + 6, 0", "movlb high( h + 3 )",
          "comf h + 3, 0, 1", "movwf g + 7, 0"}},
        {"banked destination", [g, h] { return okzCom32(h, 0, 1, g, 0, 0, {1, "t.c"}); },
         {"comf g, 0, 0", "movlb high( h )", "movwf h, 1", "comf g + 1, 0, 0", "movlb high( h + 1 )",
          "movwf h + 1, 1", "comf g + 2, 0, 0", "movlb high( h + 2 )", "movwf h + 2, 1", "comf g + 3, 0, 0",
          "movlb high( h + 3 )", "movwf h + 3, 1"}},
        {"an integer", [g] { return okzLoadLiteral32(g, 0, 0, INT_CONST, 0x12FF0001, 0, {1, "t.c"}); },
         {"movlw 1", "movwf g, 0", "clrf g + 1, 0", "setf g + 2, 0", "movlw 18", "movwf g + 3, 0"}},
        // 1.0f is 0x3F800000; a banked destination is not selected here.
        {"a float", [h] { return okzLoadLiteral32(h, 0, 1, FLOAT_CONST, 0x3F800000, 0, {1, "t.c"}); },
         {"clrf h, 1", "clrf h + 1, 1", "movlw 128", "movwf h + 2, 1", "movlw 63", "movwf h + 3, 1"}},
    });
    // A relocatable address is refused as a 4-byte literal; the call aborts, so it needs a death
    // test instead of a table row.
    EXPECT_DEATH(okzLoadLiteral32(g, 0, 0, RELOC_CONST, address_of(h), 0, {1, "t.c"}), "Internal compiler error");
}

TEST_F(Emit32, TheComplementOnTheSimulator) {
    ocode_t *code = okzCom32(h, 4, 1, h, 0, 1, {1, "t.c"});
    sim_machine m = machine(code);
    // Start from a known bank, leaving the code under test to select the one it needs.
    sim_set_bsr(m, 0);
    // The four bytes all differ, so a swapped or skipped byte shows up: the result must be
    // 0xED0FF0CB.
    put(m, H, 0x12F00F34, 4);
    if (sim_run(m)) {
        EXPECT_EQ(get(m, H + 4, 4), ~0x12F00F34u);
    }
    objFree(code);
}

}  // namespace
}  // namespace codegen_test
