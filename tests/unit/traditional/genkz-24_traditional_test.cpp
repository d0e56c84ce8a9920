// The traditional forms of the 3- and 4-byte equality and ordered
// comparisons and of the 32-bit literal store: their sequences, and their
// results on the simulator (non-extended mode) with the operands in two
// banks.
#include "codegen/genkz-24.h"

#include <cstdint>

#include "codegen/emit_fixture.h"
#include "codegen/genkz-32.h"
#include "codegen/genkz-8.h"
#include "translate/pcodell.h"

namespace codegen_test {
namespace {

// Checks the comparison and literal-store generators twice over: by the exact instructions they
// list, and by the flags their comparisons leave when run on the simulator. The fixture adds a
// third variable, k, in a bank other than h's, and two_banks turns generated code into a machine
// ready to run. A simulator check builds the machine, stores both operands, runs it and then reads
// Z for equality or the carry for x >= y. The same generated code serves many machines and is
// freed once its value pairs are done.
class Compare24 : public Emit {
protected:
    void SetUp() override {
        Emit::SetUp();
        // Eight bytes leave room for a four-byte operand at offset 4, so the tests also cover a
        // nonzero offset.
        k = variable("k", FAR_RANGE, 8);
    }
    // h in bank 2 and k in bank 6, with bank 0 selected at the start.
    static constexpr uint32_t K = 0x6B0;
    // Returns a new machine on each call, so flags, registers and memory from one run cannot
    // affect the next.
    sim_machine two_banks(const ocode_t *code) {
        address_map addresses{{"g", G}, {"h", H}, {"k", K}, {tmp_get_sym()->name, TEMPORARIES}};
        sim_machine m = sim_with_code(code, addresses);
        sim_set_extended_mode(m, false);
        // Neither operand is in bank 0, so a banked access that lacks its MOVLB reads the wrong
        // byte instead of passing by luck.
        sim_set_bsr(m, 0);
        sim_set_fsr(m, 0, POINTEE);
        return m;
    }
    sym_record *k = nullptr;
};

// In the ordered forms y's byte goes to W and is subtracted from x's, so the carry ends set when
// there is no borrow, that is when x >= y. The literal store goes low byte first: 0x00FF1280 gives
// 0x80 (128), 0x12 (18), then 0xFF as SETF and 0x00 as CLRF, neither of which needs W.
TEST_F(Compare24, Sequences) {
    // A lambda cannot capture a member by name, so local copies stand in for the fixture's
    // symbols.
    sym_record *g = this->g, *h = this->h, *k = this->k;
    check_all({
        // Every banked access after its own bank selection, and a BNZ after
        // every byte, the last one included.
        {"equality, two banked values", [h, k] { return okzEqual(3, h, 0, 1, k, 4, 1, {1, "t.c"}); },
         {"movlb high( h )", "movf h, 0, 1", "movlb high( k + 4 )", "xorwf k + 4, 0, 1", "OC_BNZ L1",
          "movlb high( h )", "movf h + 1, 0, 1", "movlb high( k + 4 )", "xorwf k + 5, 0, 1", "OC_BNZ L1",
          "movlb high( h )", "movf h + 2, 0, 1", "movlb high( k + 4 )", "xorwf k + 6, 0, 1", "OC_BNZ L1",
          "OC_LABEL: L1"}},
        {"equality, banked against FSR0", [h] { return okzEqual(4, INDF0sym, 0, 0, h, 0, 1, {1, "t.c"}); },
         {"movf POSTINC0, 0, 0", "movlb high( h )", "xorwf h, 0, 1", "OC_BNZ L1", "movf POSTINC0, 0, 0",
          "movlb high( h )", "xorwf h + 1, 0, 1", "OC_BNZ L1", "movf POSTINC0, 0, 0", "movlb high( h )",
          "xorwf h + 2, 0, 1", "OC_BNZ L1", "movf POSTINC0, 0, 0", "movlb high( h )", "xorwf h + 3, 0, 1",
          "OC_BNZ L1", "OC_LABEL: L1"}},
        {"unsigned, banked against access RAM", [g, h] { return okzCompareLong(0, 3, h, 0, 1, g, 0, 0, {1, "t.c"}); },
         {"movf g, 0, 0", "movlb high( h )", "subwf h, 0, 1", "movf g + 1, 0, 0", "movlb high( h )",
          "subwfb h + 1, 0, 1", "movf g + 2, 0, 0", "movlb high( h )", "subwfb h + 2, 0, 1", "OC_LABEL: L1"}},
        // The signs compared first: equal ones go on to the subtraction,
        // others leave y's sign in the carry.
        {"signed, two banked values", [h, k] { return okzCompareLong(1, 3, h, 0, 1, k, 4, 1, {1, "t.c"}); },
         {"movlb high( h )", "movf h + 2, 0, 1", "movlb high( k + 4 )", "xorwf k + 6, 0, 1",
          "OC_BTFBC WREG+0, 7, 0 --> 3", "rlcf k + 6, 0, 1", "OC_BRANCH L1", "movlb high( k + 4 )",
          "movf k + 4, 0, 1", "movlb high( h )", "subwf h, 0, 1", "movlb high( k + 4 )", "movf k + 5, 0, 1",
          "movlb high( h )", "subwfb h + 1, 0, 1", "movlb high( k + 4 )", "movf k + 6, 0, 1", "movlb high( h )",
          "subwfb h + 2, 0, 1", "OC_LABEL: L1"}},
        {"signed, access RAM against FSR0", [g] { return okzCompareLong(1, 4, g, 0, 0, INDF0sym, 0, 0, {1, "t.c"}); },
         {"movlw 3", "movff PLUSW0 / PRODL", "movf g + 3, 0, 0", "xorwf PRODL, 0, 0",
          "OC_BTFBC WREG+0, 7, 0 --> 3", "rlcf PRODL, 0, 0", "OC_BRANCH L1", "movf POSTINC0, 0, 0",
          "subwf g, 0, 0", "movf POSTINC0, 0, 0", "subwfb g + 1, 0, 0", "movf POSTINC0, 0, 0",
          "subwfb g + 2, 0, 0", "movf POSTINC0, 0, 0", "subwfb g + 3, 0, 0", "OC_LABEL: L1"}},
        {"literal store", [g] { return okzLoadLiteral32(g, 4, 0, INT_CONST, 0x00FF1280, 0, {1, "t.c"}); },
         {"movlw 128", "movwf g + 4, 0", "movlw 18", "movwf g + 5, 0", "setf g + 6, 0", "clrf g + 7, 0"}},
    });
    // A literal store without a destination symbol must stop with an internal error.
    EXPECT_DEATH(okzLoadLiteral32(nullptr, 4, 0, INT_CONST, 1, 0, {1, "t.c"}), "Internal compiler error");
}

// Four bytes are a case apart because shifting a 32-bit value by 32 is undefined; three bytes give
// 0xFFFFFF.
uint32_t mask(int n) { return n == 4 ? 0xFFFFFFFFu : (1u << (8 * n)) - 1; }
// Reads the low n bytes as two's complement. For n = 3, 0x800000 has its top bit set and becomes
// 8388608 - 16777216 = -8388608. The 64-bit type is needed because 2^32 is subtracted when n is 4.
int64_t as_signed(uint32_t value, int n) {
    value &= mask(n);
    return value >> (8 * n - 1) ? static_cast<int64_t>(value) - (int64_t{1} << (8 * n)) : value;
}

// Several values change meaning with the width. 0x12FF34FF and 0x00FF34FF are equal in three bytes
// but not in four, 0x80000001 is 1 in three bytes, and 0x00800000 is negative in three bytes but
// positive in four. 0x12FF34FF and 0x12FF3400 differ in the lowest byte alone.
const uint32_t s_values[] = {0x00000000, 0x00000001, 0x00FFFF00, 0x7F123456, 0x80000001,
                             0xFFFFFFFF, 0x00800000, 0x12FF34FF, 0x12FF3400, 0x00FF34FF};

// x in bank 2, y in bank 6: each access needs its own bank.
TEST_F(Compare24, TwoBanksOnTheSimulator) {
    for (int n : {3, 4}) {
        ocode_t *equal = okzEqual(n, h, 0, 1, k, 4, 1, {1, "t.c"});
        ocode_t *at_least[2] = {okzCompareLong(0, n, h, 0, 1, k, 4, 1, {1, "t.c"}),
                                okzCompareLong(1, n, h, 0, 1, k, 4, 1, {1, "t.c"})};
        for (uint32_t a : s_values) {
            for (uint32_t b : s_values) {
                SCOPED_TRACE(testing::Message() << n << " bytes, " << a << " against " << b);
                sim_machine m = two_banks(equal);
                put(m, H, a, n);
                put(m, K + 4, b, n);
                // A failed run ends the whole test, since its flags would mean nothing.
                if (!sim_run(m)) return;
                // A differing byte leaves through BNZ with Z clear; when all bytes match, the last
                // XORWF leaves Z set.
                EXPECT_EQ(sim_flag(m, SIM_Z), ((a ^ b) & mask(n)) == 0);
                for (int is_signed : {0, 1}) {
                    sim_machine c = two_banks(at_least[is_signed]);
                    put(c, H, a, n);
                    put(c, K + 4, b, n);
                    if (!sim_run(c)) return;
                    // With three bytes, 0x00800000 against 1 is true unsigned but false signed,
                    // where it is -8388608; with four bytes both are true.
                    bool expected = is_signed ? as_signed(a, n) >= as_signed(b, n) : (a & mask(n)) >= (b & mask(n));
                    EXPECT_EQ(sim_flag(c, SIM_C), expected) << "signed " << is_signed;
                }
            }
        }
        objFree(equal);
        objFree(at_least[0]);
        objFree(at_least[1]);
    }
}

}  // namespace
}  // namespace codegen_test
