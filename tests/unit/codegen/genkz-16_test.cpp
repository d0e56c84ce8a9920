// The two-byte emission helpers: their sequences per operand kind, and what
// they compute on the simulator.
#include "codegen/genkz-16.h"

#include "codegen/genkz-8.h"
#include "emit_fixture.h"
#include "translate/pcodell.h"

namespace codegen_test {
namespace {

using Emit16 = Emit;

// Pins the instruction text of the helpers that combine two values and store the result elsewhere,
// for one or two bytes. A call names the operation, the byte count, the destination, and then the
// operands, with symbol, offset and bank flag for each place. A null destination leaves the last
// byte's result in W. The table tests compare listings row by row, while the Emit16Sim tests
// further down run the same helpers' code and compare the values, so a changed sequence has to
// satisfy both.
TEST_F(Emit16, OperationsIntoADestination) {
    // A lambda cannot capture a class member by its name, so the symbols are copied into locals
    // that the rows capture by value.
    sym_record *g = this->g, *h = this->h;
    // In the banked add, 0x1234 splits into 52 and 18, and the movlb and movwf between addwf and
    // addwfc leave the carry alone. For a new FSR0 the low sum waits in INDF1: writing it to FSR0L
    // at once would move the pointer before the high byte is read through POSTINC0. The final
    // movff puts it in place.
    check_all({
        {"and 0xFF, no destination", [g] { return okzopLiteral16(B_AND, 2, nullptr, 0, 0, 0xFF, g, 0, 0, {1, "t.c"}); },
         {"movf g, 0, 0", "movlw 0", "andwf g + 1, 0, 0"}},
        {"add into a banked destination",
         [g, h] { return okzopLiteral16(B_ADD, 2, h, 0, 1, 0x1234, g, 0, 0, {1, "t.c"}); },
         {"movlw 52", "addwf g, 0, 0", "movlb high( h )", "movwf h, 1", "movlw 18", "addwfc g + 1, 0, 0",
          "movlb high( h + 1 )", "movwf h + 1, 1"}},
        {"or in place", [h] { return okzopLiteral16(B_OR, 2, h, 0, 1, 0x0F0F, h, 0, 1, {1, "t.c"}); },
         {"movlw 15", "movlb high( h )", "iorwf h, 1, 1", "movlw 15", "movlb high( h )", "iorwf h + 1, 1, 1"}},
        {"one byte", [g] { return okzopLiteral16(B_XOR, 1, g, 2, 0, 5, g, 0, 0, {1, "t.c"}); },
         {"movlw 5", "xorwf g, 0, 0", "movwf g + 2, 0"}},
        {"or with a low byte 0",
         [g] { return okzopGconst16(B_OR, 2, g, 2, 0, INT_CONST, 0x0300, 0, g, 0, 0, {1, "t.c"}); },
         {"movf g, 0, 0", "movwf g + 2, 0", "movlw 3", "iorwf g + 1, 0, 0", "movwf g + 3, 0"}},
        {"and 0xFF of a general constant",
         [g] { return okzopGconst16(B_AND, 2, nullptr, 0, 0, INT_CONST, 0xFF, 0, g, 0, 0, {1, "t.c"}); },
         {"movlw 255", "andwf g, 0, 0", "movlw 0", "andwf g + 1, 0, 0"}},
        {"add an address",
         [g, h] { return okzopGconst16(B_ADD, 2, g, 2, 0, RELOC_CONST, address_of(h), 1, g, 0, 0, {1, "t.c"}); },
         {"movlw h + 1", "addwf g, 0, 0", "movwf g + 2, 0", "movlw high( h + 1 )", "addwfc g + 1, 0, 0",
          "movwf g + 3, 0"}},
        {"two variables", [g, h] { return okzopF16(B_ADD, 2, g, 2, 0, h, 0, 1, g, 0, 0, {1, "t.c"}); },
         {"movlb high( h )", "movf h, 0, 1", "addwf g, 0, 0", "movwf g + 2, 0", "movlb high( h + 1 )",
          "movf h + 1, 0, 1", "addwfc g + 1, 0, 0", "movwf g + 3, 0"}},
        {"one byte, no destination", [g, h] { return okzopF16(B_XOR, 1, nullptr, 0, 0, g, 0, 0, h, 0, 1, {1, "t.c"}); },
         {"movf g, 0, 0", "movlb high( h )", "xorwf h, 0, 1"}},
        {"a new FSR0 from the value at FSR0",
         [g] { return okzopF16(B_ADD, 2, FSR0Lsym, 0, 0, g, 0, 0, POSTINC0sym, 0, 0, {1, "t.c"}); },
         {"movf g, 0, 0", "addwf POSTINC0, 0, 0", "movwf INDF1, 0", "movf g + 1, 0, 0", "addwfc POSTINC0, 0, 0",
          "movwf FSR0L + 1, 0", "movff INDF1 / FSR0L"}},
        {"pushed", [g, h] { return okzopF16(B_AND, 2, POSTINC1sym, 0, 0, g, 0, 0, h, 0, 0, {1, "t.c"}); },
         {"movf g, 0, 0", "andwf h, 0, 1", "movwf POSTINC1, 0", "movf g + 1, 0, 0", "andwf h + 1, 0, 1",
          "movwf POSTINC1, 0"}},
        {"complement of slot 0", [g] { return okzComplementStack16(0, g, 2, 0, {1, "t.c"}); },
         {"comf POSTINC2, 0, 0", "movwf g + 2, 0", "comf POSTDEC2, 0, 0", "movwf g + 3, 0"}},
        {"complement of slot 3 pushed", [] { return okzComplementStack16(3, POSTINC1sym, 0, 0, {1, "t.c"}); },
         {"movlw 3", "comf PLUSW2, 0, 0", "movwf POSTINC1, 0", "movlw 4", "comf PLUSW2, 0, 0", "movwf POSTINC1, 0"}},
    });
    // EXPECT_DEATH runs each call in a child process, so this test survives them. A count of 3, a
    // count of 0 and an operation number of 7 must each end in the internal error.
    EXPECT_DEATH(okzopLiteral16(B_ADD, 3, g, 0, 0, 1, g, 0, 0, {1, "t.c"}), "Internal compiler error");
    EXPECT_DEATH(okzopF16(B_ADD, 0, g, 0, 0, g, 0, 0, h, 0, 0, {1, "t.c"}), "Internal compiler error");
    EXPECT_DEATH(okzopGconst16(7, 2, g, 0, 0, INT_CONST, 1, 0, g, 0, 0, {1, "t.c"}), "Internal compiler error");
}

// Pins the products cut to 16 bits: low times low in full, plus the low bytes of the two cross
// products added to the high byte. High times high would start at bit 16 and is not computed.
TEST_F(Emit16, Multiplications) {
    sym_record *g = this->g, *h = this->h;
    // When the result overwrites an operand, the order of the partial products matters. Into B,
    // B's high byte is used first and replaced, then B's low byte meets A's high byte, and low
    // times low comes last because it destroys B's low byte. Constants take shorter forms: 0x0101
    // adds the low byte to the high one, 0x0300 puts three times the low byte in the high one and
    // clears the low, 4 shifts twice, and 0xFFFE, which is -2, negates and shifts once.
    check_all({
        {"into a third place", [g, h] { return okzMul16(h, 0, 1, g, 0, g, 2, {1, "t.c"}); },
         {"movff g + 2 / WREG", "mulwf g, 0", "movff PRODL / h", "movff PRODL + 1 / h + 1", "mulwf g + 1, 0",
          "movf PRODL, 0, 0", "movlb high( h + 1 )", "addwf h + 1, 1, 1", "movff g + 3 / WREG", "movlb high( g )",
          "mulwf g, 0", "movf PRODL, 0, 0", "movlb high( h + 1 )", "addwf h + 1, 1, 1"}},
        {"into B", [g] { return okzMul16(g, 2, 0, g, 0, g, 2, {1, "t.c"}); },
         {"movff g + 3 / WREG", "mulwf g, 0", "movff PRODL / g + 3", "movff g + 2 / WREG", "mulwf g + 1, 0",
          "movf PRODL, 0, 0", "addwf g + 3, 1, 0", "movff g + 2 / WREG", "mulwf g, 0", "movff PRODL / g + 2",
          "movf PRODL + 1, 0, 0", "addwf g + 3, 1, 0"}},
        {"into A", [g] { return okzMul16(g, 0, 0, g, 0, g, 2, {1, "t.c"}); },
         {"movff g + 2 / WREG", "mulwf g + 1, 0", "movff PRODL / g + 1", "movff g + 3 / WREG", "mulwf g, 0",
          "movf PRODL, 0, 0", "addwf g + 1, 1, 0", "movff g + 2 / WREG", "mulwf g, 0", "movff PRODL / g",
          "movf PRODL + 1, 0, 0", "addwf g + 1, 1, 0"}},
        {"into PROD", [g] { return okzMul16(PRODLsym, 0, 0, g, 0, g, 2, {1, "t.c"}); },
         {"movff g + 2 / WREG", "mulwf g, 0", "movff PRODL / POSTINC1", "movff PRODL + 1 / INDF1", "mulwf g + 1, 0",
          "movf PRODL, 0, 0", "addwf INDF1, 1, 0", "movff g + 3 / WREG", "mulwf g, 0", "movf PRODL, 0, 0",
          "addwf INDF1, 1, 0", "movff POSTDEC1 / PRODL + 1", "movff INDF1 / PRODL"}},
        {"by 10", [g] { return okzMUL16A_Iconst(g, 0, 0, 10, {1, "t.c"}); },
         {"movlw 10", "mulwf g + 1, 0", "movff PRODL / g + 1", "movlw 10", "mulwf g, 0", "movff PRODL / g",
          "movf PRODL + 1, 0, 0", "addwf g + 1, 1, 0"}},
        {"by 0x1234, banked", [h] { return okzMUL16A_Iconst(h, 0, 1, 0x1234, {1, "t.c"}); },
         {"movlb high( h )", "movlw 52", "mulwf h + 1, 1", "movff PRODL / h + 1", "movlw 18", "mulwf h, 1",
          "movf PRODL, 0, 0", "addwf h + 1, 1, 1", "movlw 52", "mulwf h, 1", "movff PRODL / h",
          "movf PRODL + 1, 0, 0", "addwf h + 1, 1, 1"}},
        {"by 0x0105", [g] { return okzMUL16A_Iconst(g, 0, 0, 0x0105, {1, "t.c"}); },
         {"movlw 5", "mulwf g + 1, 0", "movff PRODL / g + 1", "movf g, 0, 0", "addwf g + 1, 1, 0", "movlw 5",
          "mulwf g, 0", "movff PRODL / g", "movf PRODL + 1, 0, 0", "addwf g + 1, 1, 0"}},
        {"by 0x0101", [g] { return okzMUL16A_Iconst(g, 0, 0, 0x0101, {1, "t.c"}); },
         {"movf g, 0, 0", "addwf g + 1, 1, 0"}},
        {"by 0x0301", [g] { return okzMUL16A_Iconst(g, 0, 0, 0x0301, {1, "t.c"}); },
         {"movlw 3", "mulwf g, 0", "movf PRODL, 0, 0", "addwf g + 1, 1, 0"}},
        {"by 0x0300", [g] { return okzMUL16A_Iconst(g, 0, 0, 0x0300, {1, "t.c"}); },
         {"movlw 3", "mulwf g, 0", "movff PRODL / g + 1", "clrf g, 0"}},
        {"by 0", [g] { return okzMUL16A_Iconst(g, 0, 0, 0x10000, {1, "t.c"}); }, {"clrf g, 0", "clrf g + 1, 0"}},
        {"by 4", [g] { return okzMUL16A_Iconst(g, 0, 0, 4, {1, "t.c"}); },
         {"movlw 2", "bcf STATUS, 0, 0", "rlcf g, 1, 0", "rlcf g + 1, 1, 0", "decf WREG, 1, 0", "OC_BNZ -4"}},
        {"by 0xFFFE", [g] { return okzMUL16A_Iconst(g, 0, 0, 0xFFFE, {1, "t.c"}); },
         {"negf g, 0", "comf g + 1, 1, 0", "movlw 0", "addwfc g + 1, 1, 0", "movlw 1", "bcf STATUS, 0, 0",
          "rlcf g, 1, 0", "rlcf g + 1, 1, 0", "decf WREG, 1, 0", "OC_BNZ -4"}},
        {"behind FSR0 by 10", [] { return okzMUL16A_Iconst(INDF0sym, 0, 0, 10, {1, "t.c"}); },
         {"movlw 10", "mulwf PREINC0, 0", "movff PRODL / POSTDEC0", "movlw 10", "mulwf INDF0, 0",
          "movff PRODL / POSTINC0", "movf PRODL + 1, 0, 0", "addwf POSTDEC0, 1, 0"}},
        {"behind FSR0 by 0x0300", [] { return okzMUL16A_Iconst(INDF0sym, 0, 0, 0x0300, {1, "t.c"}); },
         {"movlw 3", "mulwf POSTINC0, 0", "movff PRODL / POSTDEC0", "clrf INDF0, 0"}},
        {"program memory by 0x0101", [] { return okzMUL16A_Iconst(TBLPTRDEREFsym, 0, 0, 0x0101, {1, "t.c"}); },
         {"tblrdpostinc", "movf TABLAT, 0, 0", "tblrd", "addwf TABLAT, 1, 0", "tblwtpostdec"}},
        {"program memory by 0x0500", [] { return okzMUL16A_Iconst(TBLPTRDEREFsym, 0, 0, 0x0500, {1, "t.c"}); },
         {"tblrdpostinc", "movlw 5", "mulwf TABLAT, 0", "movff PRODL / TABLAT", "tblwtpostdec", "clrf TABLAT, 0",
          "tblwt"}},
        {"program memory by 10", [] { return okzMUL16A_Iconst(TBLPTRDEREFsym, 0, 0, 10, {1, "t.c"}); },
         {"tblrdpostinc", "movff TABLAT / T", "tblrdpostdec", "movff TABLAT / T + 1", "movlb high( T )", "movlw 10",
          "mulwf T + 1, 1", "movff PRODL / T + 1", "movlw 10", "mulwf T, 1", "movff PRODL / T",
          "movf PRODL + 1, 0, 0", "addwf T + 1, 1, 1", "movff T / TABLAT", "tblwtpostinc", "movff T + 1 / TABLAT",
          "tblwtpostdec"}},
        {"PROD by 0x0300", [] { return okzMUL16A_Iconst(PRODLsym, 0, 0, 0x0300, {1, "t.c"}); },
         {"movff PRODL / T + 2", "movff PRODL + 1 / T + 3", "movlb high( T + 2 )", "movlw 3", "mulwf T + 2, 1",
          "movff PRODL / T + 3", "clrf T + 2, 1", "movff T + 2 / PRODL", "movff T + 3 / PRODL + 1"}},
        {"PROD by 0x0101", [] { return okzMUL16A_Iconst(PRODLsym, 0, 0, 0x0101, {1, "t.c"}); },
         {"movf PRODL, 0, 0", "addwf PRODL + 1, 1, 0"}},
    });
    // The product waiting on the software stack is recorded up and down.
    StkAdjListStartPtr = StkAdjListPtr = nullptr;
    // Built just for what it records, then freed. The low product byte is held on the software
    // stack, as POSTINC1 steps FSR1 up and POSTDEC1 steps it back.
    objFree(okzMul16(PRODLsym, 0, 0, g, 0, g, 2, {1, "t.c"}));
    // One step up and one step down, in that order, so the recorded stack depth balances.
    EXPECT_EQ(stack_deltas(), (std::vector<int>{+1, -1}));
}

// Pins operations whose left operand is also the destination. A RAM place is addressed directly, a
// byte behind FSR0 through POSTINC0 and then POSTDEC0, and program memory by a table read, the
// change in TABLAT and a table write.
TEST_F(Emit16, InPlaceOperations) {
    sym_record *g = this->g, *h = this->h;
    // Constants are treated byte by byte. Adding 0x0100 behind FSR0 leaves the low byte alone, but
    // movf POSTINC0 writes it back unchanged to step the pointer, and POSTDEC0 steps it back.
    // Adding 1 can use incf because that sets the carry for the addwfc after it. Or with 0x8001 is
    // one bsf in each byte, and 0x10000 counts as 0 and gives no code.
    check_all({
        {"FSR0 += y", [g] { return okzcop16A(B_ADD, INDF0sym, 0, 0, g, 2, 0, {1, "t.c"}); },
         {"movf g + 2, 0, 0", "addwf POSTINC0, 1, 0", "movf g + 3, 0, 0", "addwfc POSTDEC0, 1, 0"}},
        {"program memory &= banked y", [h] { return okzcop16A(B_AND, TBLPTRDEREFsym, 0, 0, h, 0, 1, {1, "t.c"}); },
         {"movlb high( h )", "movf h, 0, 1", "tblrd", "andwf TABLAT, 1, 0", "tblwtpostinc", "movf h + 1, 0, 1",
          "tblrd", "andwf TABLAT, 1, 0", "tblwtpostdec"}},
        {"banked |= FSR0", [h] { return okzcop16A(B_OR, h, 2, 1, INDF0sym, 0, 0, {1, "t.c"}); },
         {"movf POSTINC0, 0, 0", "movlb high( h + 2 )", "iorwf h + 2, 1, 1", "movf POSTINC0, 0, 0",
          "movlb high( h + 2 )", "iorwf h + 3, 1, 1"}},
        {"access ^= program memory", [g] { return okzcop16A(B_XOR, g, 0, 0, TBLPTRDEREFsym, 0, 0, {1, "t.c"}); },
         {"tblrdpostinc", "movf TABLAT, 0, 0", "xorwf g, 1, 0", "tblrdpostinc", "movf TABLAT, 0, 0",
          "xorwf g + 1, 1, 0"}},
        {"access -= banked", [g, h] { return okzSUB16A(g, 0, 0, h, 2, 1, {1, "t.c"}); },
         {"movlb high( h + 2 )", "movf h + 2, 0, 1", "subwf g, 1, 0", "movlb high( h + 2 )", "movf h + 3, 0, 1",
          "subwfb g + 1, 1, 0"}},
        {"FSR0 -= y", [g] { return okzSUB16A(INDF0sym, 0, 0, g, 0, 0, {1, "t.c"}); },
         {"movf g, 0, 0", "subwf POSTINC0, 1, 0", "movf g + 1, 0, 0", "subwfb POSTDEC0, 1, 0"}},
        {"FSR0 += 0x0100", [] { return okzcop16A_Iconst(B_ADD, INDF0sym, 0, 0, 0x0100, {1, "t.c"}); },
         {"movf POSTINC0, 1, 0", "incf POSTDEC0, 1, 0"}},
        {"access += 0x00FF", [g] { return okzcop16A_Iconst(B_ADD, g, 0, 0, 0x00FF, {1, "t.c"}); },
         {"movlw 255", "addwf g, 1, 0", "movlw 0", "addwfc g + 1, 1, 0"}},
        {"access += 1", [g] { return okzcop16A_Iconst(B_ADD, g, 0, 0, 1, {1, "t.c"}); },
         {"incf g, 1, 0", "movlw 0", "addwfc g + 1, 1, 0"}},
        {"access -= 1", [g] { return okzSUB16A_Iconst(g, 0, 0, 1, {1, "t.c"}); },
         {"decf g, 1, 0", "movlw 0", "subwfb g + 1, 1, 0"}},
        {"FSR0 -= 0x0100", [] { return okzSUB16A_Iconst(INDF0sym, 0, 0, 0x0100, {1, "t.c"}); },
         {"movf POSTINC0, 1, 0", "decf POSTDEC0, 1, 0"}},
        {"program memory -= 0x0302", [] { return okzSUB16A_Iconst(TBLPTRDEREFsym, 0, 0, 0x0302, {1, "t.c"}); },
         {"movlw 2", "tblrd", "subwf TABLAT, 1, 0", "tblwtpostinc", "movlw 3", "tblrd", "subwfb TABLAT, 1, 0",
          "tblwtpostdec"}},
        {"program memory &= 0xFF00", [] { return okzcop16A_Iconst(B_AND, TBLPTRDEREFsym, 0, 0, 0xFF00, {1, "t.c"}); },
         {"clrf TABLAT, 0", "tblwtpostinc", "tblrdpostdec"}},
        {"banked |= 0x8001", [h] { return okzcop16A_Iconst(B_OR, h, 0, 1, 0x8001, {1, "t.c"}); },
         {"movlb high( h )", "bsf h, 0, 1", "movlb high( h )", "bsf h + 1, 7, 1"}},
        {"FSR0 ^= 0xFFFF", [] { return okzcop16A_Iconst(B_XOR, INDF0sym, 0, 0, 0xFFFF, {1, "t.c"}); },
         {"comf POSTINC0, 1, 0", "comf POSTDEC0, 1, 0"}},
        {"access &= 0xFFFF", [g] { return okzcop16A_Iconst(B_AND, g, 0, 0, 0xFFFF, {1, "t.c"}); }, {}},
        {"access += 0", [g] { return okzcop16A_Iconst(B_ADD, g, 0, 0, 0x10000, {1, "t.c"}); }, {}},
        {"access -= 0", [g] { return okzSUB16A_Iconst(g, 0, 0, 0, {1, "t.c"}); }, {}},
    });
}

// Pins the shift loops, which move the value one bit a pass, and the shorter forms for whole
// bytes. Branch distances count from the branch itself: in the first row OC_BZ 6 goes past the end
// and OC_BNZ -4 returns to the bcf.
TEST_F(Emit16, Shifts) {
    sym_record *g = this->g, *h = this->h, *c = this->c;
    // A count of 0 must skip the loop, since decf would turn it into 255 and run 256 passes. Right
    // shifts get this test from andlw 15, which also cuts the count to 0 to 15. A signed right
    // shift copies the sign bit into the carry with an rlcf whose result goes to W, so the count
    // has to move from W to INDF1 first. FSR0 right shifts start at PREINC0 because the high byte
    // is shifted first.
    check_all({
        {"left by a byte count", [g, c] { return okzSHL16A(g, 0, 0, c, 0, 0, 0, {1, "t.c"}); },
         {"movf c, 0, 0", "movf WREG, 0, 0", "OC_BZ 6", "bcf STATUS, 0, 0", "rlcf g, 1, 0", "rlcf g + 1, 1, 0",
          "decf WREG, 1, 0", "OC_BNZ -4"}},
        {"banked left by W", [h] { return okzSHL16A(h, 0, 1, WREGsym, 0, 0, 0, {1, "t.c"}); },
         {"movf WREG, 0, 0", "OC_BZ 7", "movlb high( h )", "bcf STATUS, 0, 0", "rlcf h, 1, 1", "rlcf h + 1, 1, 1",
          "decf WREG, 1, 0", "OC_BNZ -4"}},
        {"FSR0 left by a count that is not 0", [] { return okzSHL16A(INDF0sym, 0, 0, WREGsym, 0, 0, 1, {1, "t.c"}); },
         {"bcf STATUS, 0, 0", "rlcf POSTINC0, 1, 0", "rlcf POSTDEC0, 1, 0", "decf WREG, 1, 0", "OC_BNZ -4"}},
        {"program memory left by slot 3", [] { return okzSHL16A(TBLPTRDEREFsym, 0, 0, INDF2sym, 3, 0, 0, {1, "t.c"}); },
         {"movlw 3", "movf PLUSW2, 0, 0", "movf WREG, 0, 0", "OC_BZ 10", "bcf STATUS, 0, 0", "tblrd",
          "rlcf TABLAT, 1, 0", "tblwtpostinc", "tblrd", "rlcf TABLAT, 1, 0", "tblwtpostdec", "decf WREG, 1, 0",
          "OC_BNZ -8"}},
        {"signed right by 3", [g] { return okzSHR16A_Iconst(1, g, 0, 0, 3, {1, "t.c"}); },
         {"movlw 3", "andlw 15", "OC_BZ 7", "movwf INDF1, 0", "rlcf g + 1, 0, 0", "rrcf g + 1, 1, 0", "rrcf g, 1, 0",
          "decf INDF1, 1, 0", "OC_BNZ -4"}},
        {"banked right by a byte count", [h, c] { return okzSHR16A(0, h, 0, 1, c, 0, 0, {1, "t.c"}); },
         {"movf c, 0, 0", "andlw 15", "movlb high( h )", "OC_BZ 6", "bcf STATUS, 0, 0", "rrcf h + 1, 1, 1",
          "rrcf h, 1, 1", "decf WREG, 1, 0", "OC_BNZ -4"}},
        {"FSR0 right", [] { return okzSHR16A(0, INDF0sym, 0, 0, WREGsym, 0, 0, {1, "t.c"}); },
         {"andlw 15", "OC_BZ 7", "movf PREINC0, 1, 0", "bcf STATUS, 0, 0", "rrcf POSTDEC0, 1, 0", "rrcf INDF0, 1, 0",
          "decf WREG, 1, 0", "OC_BNZ -5"}},
        {"FSR0 signed right", [] { return okzSHR16A(1, INDF0sym, 0, 0, WREGsym, 0, 0, {1, "t.c"}); },
         {"andlw 15", "OC_BZ 7", "movwf INDF1, 0", "rlcf PREINC0, 0, 0", "rrcf POSTDEC0, 1, 0", "rrcf INDF0, 1, 0",
          "decf INDF1, 1, 0", "OC_BNZ -4"}},
        {"program memory right", [] { return okzSHR16A(0, TBLPTRDEREFsym, 0, 0, WREGsym, 0, 0, {1, "t.c"}); },
         {"andlw 15", "OC_BZ 10", "bcf STATUS, 0, 0", "tblrdpreinc", "rrcf TABLAT, 1, 0", "tblwtpostdec", "tblrd",
          "rrcf TABLAT, 1, 0", "tblwt", "decf WREG, 1, 0", "OC_BNZ -8"}},
        {"program memory signed right", [] { return okzSHR16A(1, TBLPTRDEREFsym, 0, 0, WREGsym, 0, 0, {1, "t.c"}); },
         {"andlw 15", "OC_BZ 11", "movwf INDF1, 0", "tblrdpreinc", "rlcf TABLAT, 0, 0", "rrcf TABLAT, 1, 0",
          "tblwtpostdec", "tblrd", "rrcf TABLAT, 1, 0", "tblwt", "decf INDF1, 1, 0", "OC_BNZ -8"}},
        {"left by 0", [g] { return okzSHL16A_Iconst(g, 0, 0, 0x10000, {1, "t.c"}); }, {}},
        {"left by 5", [g] { return okzSHL16A_Iconst(g, 0, 0, 5, {1, "t.c"}); },
         {"movlw 5", "bcf STATUS, 0, 0", "rlcf g, 1, 0", "rlcf g + 1, 1, 0", "decf WREG, 1, 0", "OC_BNZ -4"}},
        {"banked left by 8", [h] { return okzSHL16A_Iconst(h, 0, 1, 8, {1, "t.c"}); },
         {"movff h / h + 1", "movlb high( h )", "clrf h, 1"}},
        {"FSR0 left by 8", [] { return okzSHL16A_Iconst(INDF0sym, 0, 0, 8, {1, "t.c"}); },
         {"movf POSTINC0, 0, 0", "movwf POSTDEC0, 0", "clrf INDF0, 0"}},
        {"program memory left by 8", [] { return okzSHL16A_Iconst(TBLPTRDEREFsym, 0, 0, 8, {1, "t.c"}); },
         {"tblrdpostinc", "tblwtpostdec", "clrf TABLAT, 0", "tblwt"}},
        {"banked left by 16", [h] { return okzSHL16A_Iconst(h, 0, 1, 16, {1, "t.c"}); },
         {"movlb high( h )", "clrf h, 1", "clrf h + 1, 1"}},
        {"FSR0 right by 20", [] { return okzSHR16A_Iconst(1, INDF0sym, 0, 0, 20, {1, "t.c"}); },
         {"clrf POSTINC0, 0", "clrf POSTDEC0, 0"}},
        {"program memory right by 16", [] { return okzSHR16A_Iconst(0, TBLPTRDEREFsym, 0, 0, 16, {1, "t.c"}); },
         {"clrf TABLAT, 0", "tblwtpostinc", "tblwtpostdec"}},
    });
}

// Pins copies, constant stores, negation, equality tests and pointer steps. Apart from the
// equality tests and the steps themselves, the sequences through FSR0 or TBLPTR go up one byte and
// back, so the pointer ends where it began.
TEST_F(Emit16, CopiesConstantsNegationAndPointers) {
    sym_record *g = this->g, *h = this->h;
    check_all({
        {"same place",
         [g] {
             // Source and destination are both g + 2, so there is nothing to move.
             return okzMOV16(g, 2, g, 2, {1, "t.c"});
         },
         {}},
        {"RAM to RAM",
         [g, h] {
             // h is banked, yet no movlb appears: movff holds full addresses and does not use the
             // bank register, which is why this helper takes no bank flag.
             return okzMOV16(h, 0, g, 2, {1, "t.c"});
         },
         {"movff g + 2 / h", "movff g + 3 / h + 1"}},
        {"into FSR0",
         [g] {
             // The low byte is written with POSTINC0 and the high one with POSTDEC0, which brings
             // FSR0 back to the low byte.
             return okzMOV16(INDF0sym, 0, g, 0, {1, "t.c"});
         },
         {"movff g / POSTINC0", "movff g + 1 / POSTDEC0"}},
        {"into program memory",
         [g] {
             // Program memory is written through TABLAT, so each byte takes a movff and then a
             // table write that also moves TBLPTR.
             return okzMOV16(TBLPTRDEREFsym, 0, g, 0, {1, "t.c"});
         },
         {"movff g / TABLAT", "tblwtpostinc", "movff g + 1 / TABLAT", "tblwtpostdec"}},
        {"from FSR0",
         [g] {
             return okzMOV16(g, 0, INDF0sym, 0, {1, "t.c"});
         },
         {"movff POSTINC0 / g", "movff POSTDEC0 / g + 1"}},
        {"from program memory",
         [g] {
             return okzMOV16(g, 0, TBLPTRDEREFsym, 0, {1, "t.c"});
         },
         {"tblrdpostinc", "movff TABLAT / g", "tblrdpostdec", "movff TABLAT / g + 1"}},
        {"constant into banked RAM",
         [h] {
             // 0xFF12 splits into a low byte of 0x12, loaded as 18, and a high byte of 0xFF, which
             // setf writes without using W.
             return okzMOV16_Gconst(h, 0, 1, INT_CONST, 0xFF12, 0, {1, "t.c"});
         },
         {"movlb high( h )", "movlw 18", "movwf h, 1", "setf h + 1, 1"}},
        {"constant into FSR0",
         [] {
             // The low byte of 0x0100 is 0, so clrf both stores it and advances the pointer; the
             // high byte 1 goes through W.
             return okzMOV16_Gconst(INDF0sym, 0, 0, INT_CONST, 0x0100, 0, {1, "t.c"});
         },
         {"clrf POSTINC0, 0", "movlw 1", "movwf POSTDEC0, 0"}},
        {"address into program memory",
         [g] {
             // An address is not a number yet at this stage, so both halves are loaded by symbol,
             // with no shortcut for 0 or 0xFF.
             return okzMOV16_Gconst(TBLPTRDEREFsym, 0, 0, RELOC_CONST, address_of(g), 0, {1, "t.c"});
         },
         {"movlw g", "movwf TABLAT, 0", "tblwtpostinc", "movlw high( g )", "movwf TABLAT, 0", "tblwtpostdec"}},
        {"negate banked",
         [h] {
             // Two's complement over two bytes: negf sets the carry only when the low byte was 0,
             // comf leaves that carry alone, and addwfc adds it to the inverted high byte. 0x8000
             // therefore stays 0x8000.
             return okzNegate16(h, 2, 1, {1, "t.c"});
         },
         {"movlb high( h + 2 )", "negf h + 2, 1", "comf h + 3, 1, 1", "movlw 0", "addwfc h + 3, 1, 1"}},
        {"negate FSR0",
         [] {
             // The high byte is touched twice, by comf and by addwfc, so the first access uses
             // INDF0 and the last one steps the pointer back.
             return okzNegate16(INDF0sym, 0, 0, {1, "t.c"});
         },
         {"negf POSTINC0, 0", "comf INDF0, 1, 0", "movlw 0", "addwfc POSTDEC0, 1, 0"}},
        {"negate program memory",
         [] {
             // Each byte is read into TABLAT, changed there and written back; the high byte needs
             // one read for both of its steps.
             return okzNegate16(TBLPTRDEREFsym, 0, 0, {1, "t.c"});
         },
         {"tblrd", "negf TABLAT, 0", "tblwtpostinc", "tblrd", "comf TABLAT, 1, 0", "movlw 0", "addwfc TABLAT, 1, 0",
          "tblwtpostdec"}},
        {"equal, banked, to 0x0100",
         [h] {
             // The answer is the Z flag. The low byte is compared with 0 by a plain movf; if it
             // differs, the branch skips the high byte with Z still clear, otherwise the xorwf
             // decides.
             return okzEqual16_Gconst(h, 0, 1, INT_CONST, 0x0100, 0, {1, "t.c"});
         },
         {"movlb high( h )", "movf h, 0, 1", "OC_BNZ L1", "movlw 1", "xorwf h + 1, 0, 1", "OC_LABEL: L1"}},
        {"equal, FSR0, to -1",
         [] {
             // Both steps use POSTINC0, so FSR0 is not restored: it ends one byte on when the low
             // bytes differ and two bytes on otherwise.
             return okzEqual16_Gconst(INDF0sym, 0, 0, INT_CONST, -1, 0, {1, "t.c"});
         },
         {"setf WREG, 0", "xorwf POSTINC0, 0, 0", "OC_BNZ L1", "setf WREG, 0", "xorwf POSTINC0, 0, 0", "OC_LABEL: L1"}},
        {"equal, program memory, to 0x1200",
         [] {
             // 0x1200 has a low byte of 0, so movf TABLAT is enough to set Z; the high byte is
             // compared with 18.
             return okzEqual16_Gconst(TBLPTRDEREFsym, 0, 0, INT_CONST, 0x1200, 0, {1, "t.c"});
         },
         {"tblrdpostinc", "movf TABLAT, 0, 0", "OC_BNZ L1", "tblrdpostinc", "movlw 18", "xorwf TABLAT, 0, 0",
          "OC_LABEL: L1"}},
        {"equal to an address",
         [g, h] {
             // Neither half of an address is known here, so each is compared in full with movlw
             // and xorwf.
             return okzEqual16_Gconst(g, 0, 0, RELOC_CONST, address_of(h), 0, {1, "t.c"});
         },
         {"movlw h", "xorwf g, 0, 0", "OC_BNZ L1", "movlw high( h )", "xorwf g + 1, 0, 0", "OC_LABEL: L1"}},
        {"FSR0 + 1",
         [] {
             // A single word is enough: movf writes the byte back to itself and POSTINC0 advances
             // the pointer, carry into the high half included. It does access the byte FSR0 points
             // at.
             return okzBumpRamPointer(1, {1, "t.c"});
         },
         {"movf POSTINC0, 1, 0"}},
        {"FSR0 + 0x0100",
         [] {
             // The low half does not change, so there is no carry to pass on and one incf of the
             // high half is enough.
             return okzBumpRamPointer(0x0100, {1, "t.c"});
         },
         {"incf FSR0L + 1, 1, 0"}},
        {"FSR0 + 0x0300",
         [] {
             return okzBumpRamPointer(0x0300, {1, "t.c"});
         },
         {"movlw 3", "addwf FSR0L + 1, 1, 0"}},
        {"FSR0 + 0x0102",
         [] {
             // Both halves change: 2 is added to the low one, and addwfc brings its carry along
             // with the 1 for the high one.
             return okzBumpRamPointer(0x0102, {1, "t.c"});
         },
         {"movlw 2", "addwf FSR0L, 1, 0", "movlw 1", "addwfc FSR0L + 1, 1, 0"}},
        {"FSR0 + 0x0201",
         [] {
             // incf sets the carry as an add would, so it can stand in for adding 1 to the low
             // half before the addwfc.
             return okzBumpRamPointer(0x0201, {1, "t.c"});
         },
         {"incf FSR0L, 1, 0", "movlw 2", "addwfc FSR0L + 1, 1, 0"}},
        {"FSR0 + 0",
         [] {
             // Only the low 16 bits count, so 0x10000 is a step of 0 and gives no code.
             return okzBumpRamPointer(0x10000, {1, "t.c"});
         },
         {}},
        {"TBLPTR + 1",
         [] {
             // Unlike FSR0 + 1, the step is done with arithmetic on the pointer register, so the
             // carry needs its own addwfc with 0.
             return okzBumpNearRomPointer(1, {1, "t.c"});
         },
         {"incf TBLPTRL, 1, 0", "movlw 0", "addwfc TBLPTRL + 1, 1, 0"}},
        {"TBLPTR + 0x0100",
         [] {
             return okzBumpNearRomPointer(0x0100, {1, "t.c"});
         },
         {"incf TBLPTRL + 1, 1, 0"}},
        {"TBLPTR + 0x0200",
         [] {
             return okzBumpNearRomPointer(0x0200, {1, "t.c"});
         },
         {"movlw 2", "addwf TBLPTRL + 1, 1, 0"}},
        {"TBLPTR + 0",
         [] {
             return okzBumpNearRomPointer(0, {1, "t.c"});
         },
         {}},
    });
}

// ---- on the simulator ----

using Emit16Sim = Emit;

// Computes on the host what the emitted code must give, modulo 65536. Any operation not named here
// is treated as subtraction, which is how OP_SUB is handled. For example 0xFFFF + 1 gives 0, and
// 0x8000 - 0x8001 gives 0xFFFF.
uint16_t applied(int op, uint16_t x, uint16_t y) {
    switch (op) {
    case B_ADD: return static_cast<uint16_t>(x + y);
    case B_AND: return x & y;
    case B_OR: return x | y;
    case B_XOR: return x ^ y;
    default: return static_cast<uint16_t>(x - y);
    }
}

// OP_SUB is in the list although subtraction has its own helpers; the tests pick okzSUB16A or
// okzcop16A by comparing with it.
const int s_ops[] = {B_ADD, B_AND, B_OR, B_XOR, OP_SUB};
// Chosen for their bytes: a low byte of 0xFF carries on + 1, a low byte of 0 borrows on - 1,
// 0x8000 has just the sign bit, and 0xFFFF wraps.
const uint16_t s_values[] = {0x12FF, 0x8000, 0x00FF, 0xFFFF};

TEST_F(Emit16Sim, InPlaceOperationsWithAConstant) {
    // These reach the special forms of the listings: bytes of 0 and 0xFF, a step of 1, 0x0100 with
    // its untouched low byte, and 0x8001 with one bit in each byte.
    const uint16_t constants[] = {0x0000, 0x0001, 0x00FF, 0x0100, 0x0102, 0xFFFF, 0xFF00, 0x8001, 0xFFFE, 0x1234};
    for (const place &x : places()) {
        for (int op : s_ops) {
            for (uint16_t k : constants) {
                // The constant is part of the instructions, so code is built once for each
                // constant and then run on a new machine for each value.
                ocode_t *code = op == OP_SUB ? okzSUB16A_Iconst(x.sym, x.off, x.banked, k, {1, "t.c"})
                                             : okzcop16A_Iconst(op, x.sym, x.off, x.banked, k, {1, "t.c"});
                for (uint16_t value : s_values) {
                    SCOPED_TRACE(testing::Message()
                                 << x.name << " op " << op << " constant " << k << " value " << value);
                    // For a banked place the machine starts with bank 0 selected, so code that
                    // omits its own movlb works on the wrong address.
                    sim_machine m = machine_for(code, x);
                    put(m, x.address, value, 2);
                    if (!sim_run(m)) return;
                    EXPECT_EQ(get(m, x.address, 2), applied(op, value, k));
                    // Checked for RAM places too, where the code has no reason to touch either
                    // pointer.
                    expect_pointers_restored(m);
                }
                objFree(code);
            }
        }
    }
}

TEST_F(Emit16Sim, InPlaceOperationsWithAVariable) {
    // Makes carries and borrows cross the bytes: 0x12FF + 0x81F3 is 0x94F2, with a carry out of
    // the low byte, and 0x8000 - 0x81F3 is 0xFE0D, with a borrow.
    const uint16_t y = 0x81F3;
    // The source pointer of a RAM destination is left advanced by two.
    const struct {
        const char *name;
        // The places' own names stay empty, because the trace prints the name of the whole case.
        place dst, src;
    } cases[] = {
        {"access from banked", {"", g, 0, 0, G}, {"", h, 2, 1, H + 2}},
        {"banked from access", {"", h, 0, 1, H}, {"", g, 2, 0, G + 2}},
        {"banked from FSR0", {"", h, 0, 1, H}, {"", INDF0sym, 0, 0, POINTEE}},
        {"access from program memory", {"", g, 0, 0, G}, {"", TBLPTRDEREFsym, 0, 0, ROM_BYTE}},
        {"FSR0 from banked", {"", INDF0sym, 0, 0, POINTEE}, {"", h, 2, 1, H + 2}},
        {"program memory from access", {"", TBLPTRDEREFsym, 0, 0, ROM_BYTE}, {"", g, 2, 0, G + 2}},
    };
    for (const auto &c : cases) {
        for (int op : s_ops) {
            const place &d = c.dst, &y_at = c.src;
            ocode_t *code = op == OP_SUB
                                ? okzSUB16A(d.sym, d.off, d.banked, y_at.sym, y_at.off, y_at.banked, {1, "t.c"})
                                : okzcop16A(op, d.sym, d.off, d.banked, y_at.sym, y_at.off, y_at.banked, {1, "t.c"});
            for (uint16_t value : s_values) {
                SCOPED_TRACE(testing::Message() << c.name << " op " << op << " value " << value);
                sim_machine m = machine(code);
                // h lies in bank 2, so a case that uses it starts in bank 0 and depends on the
                // emitted movlb. At most one side of each case is banked.
                sim_set_bsr(m, d.banked || y_at.banked ? 0 : 2);
                put(m, d.address, value, 2);
                put(m, y_at.address, y, 2);
                if (!sim_run(m)) return;
                EXPECT_EQ(get(m, d.address, 2), applied(op, value, y));
            }
            objFree(code);
        }
    }
}

TEST_F(Emit16Sim, MultiplicationsByAConstant) {
    // Covers 0 and 1, powers of two, negated ones such as 0xFFFE, factors with a 0 or 1 in one
    // byte, and general ones like 0x1234.
    const uint16_t factors[] = {0, 1, 2, 3, 10, 0x0101, 0x0105, 0x0301, 0x0300, 0xFFFE, 0xFFFF, 0x8000, 0x1234, 0x00FF};
    std::vector<place> targets = places();
    // The product register is multiplied in place as well. 0xFF3 is the data address of PRODL,
    // with the high half right after it, so put and get treat it like RAM.
    targets.push_back({"PROD", PRODLsym, 0, 0, 0xFF3});
    for (const place &x : targets) {
        for (uint16_t k : factors) {
            ocode_t *code = okzMUL16A_Iconst(x.sym, x.off, x.banked, k, {1, "t.c"});
            for (uint16_t value : s_values) {
                SCOPED_TRACE(testing::Message() << x.name << " times " << k << " value " << value);
                sim_machine m = machine_for(code, x);
                put(m, x.address, value, 2);
                if (!sim_run(m)) return;
                EXPECT_EQ(get(m, x.address, 2), static_cast<uint16_t>(value * k));
                if (x.sym != TBLPTRDEREFsym && x.sym != PRODLsym) {
                    EXPECT_EQ(sim_fsr(m, 0), POINTEE);
                }
                // TBLPTR has to be back for each target, also after the steps a program memory
                // product takes through TABLAT.
                EXPECT_EQ(sim_tblptr(m), ROM);
            }
            objFree(code);
        }
    }
}

TEST_F(Emit16Sim, MultiplicationsOfTwoValues) {
    const uint16_t a = 0x1234, b = 0xA5C3;
    // The operands are fixed at g and g + 2, so the first two destinations overwrite one of them
    // while it is still needed.
    const place cases[] = {
        {"into B", g, 2, 0, G + 2},
        {"into A", g, 0, 0, G},
        {"into banked RAM", h, 0, 1, H},
        {"into PROD", PRODLsym, 0, 0, 0xFF3},
    };
    for (const place &c : cases) {
        SCOPED_TRACE(c.name);
        ocode_t *code = okzMul16(c.sym, c.off, c.banked, g, 0, g, 2, {1, "t.c"});
        sim_machine m = machine(code);
        put(m, G, a, 2);
        put(m, G + 2, b, 2);
        if (!sim_run(m)) continue;
        // The expected product is 0x619C. Low times low, 0x34 * 0xC3, is 0x279C; the low bytes of
        // the cross products are 0xB6 and 0x84; and 0x27 + 0xB6 + 0x84 is 0x161, which leaves 0x61
        // as the high byte.
        EXPECT_EQ(get(m, c.address, 2), static_cast<uint16_t>(a * b));
        // 0x300 is where the software stack starts on this machine. The product into PROD uses the
        // stack in between and must give the byte back.
        EXPECT_EQ(sim_fsr(m, 1), 0x300);
        objFree(code);
    }
}

// Host model of the shifts. Counts of 16 and more are handled apart: left and unsigned right give
// 0, while a signed right shift is held at 15, so the sign fills the value. 0x8000 signed by 3 is
// 0xF000, and by 16 it is 0xFFFF.
uint16_t shifted16(uint16_t value, bool left, bool is_signed, unsigned count) {
    if (left) return count >= 16 ? 0 : static_cast<uint16_t>(value << count);
    if (!is_signed) return count >= 16 ? 0 : static_cast<uint16_t>(value >> count);
    return static_cast<uint16_t>(static_cast<int16_t>(value) >> (count >= 16 ? 15 : count));
}

TEST_F(Emit16Sim, ShiftsByAConstant) {
    for (const place &x : places()) {
        // Variant 0 is left, 1 is unsigned right and 2 is signed right.
        for (int variant = 0; variant < 3; variant++) {
            bool left = variant == 0, is_signed = variant == 2;
            // Runs past 16 so that the loop, the whole-byte form at 8 and the clearing from 16 on
            // are reached.
            for (unsigned count = 0; count <= 17; count++) {
                ocode_t *code = left ? okzSHL16A_Iconst(x.sym, x.off, x.banked, count, {1, "t.c"})
                                     : okzSHR16A_Iconst(is_signed, x.sym, x.off, x.banked, count, {1, "t.c"});
                for (uint16_t value : s_values) {
                    SCOPED_TRACE(testing::Message() << x.name << " variant " << variant << " by " << count
                                                    << " value " << value);
                    sim_machine m = machine_for(code, x);
                    put(m, x.address, value, 2);
                    if (!sim_run(m)) return;
                    // A signed shift by 16 or more clears the value too.
                    uint16_t expected = is_signed && count >= 16 ? 0 : shifted16(value, left, is_signed, count);
                    EXPECT_EQ(get(m, x.address, 2), expected);
                    expect_pointers_restored(m);
                }
                objFree(code);
            }
        }
    }
}

TEST_F(Emit16Sim, ShiftsByAVariable) {
    for (const place &x : places()) {
        for (int variant = 0; variant < 3; variant++) {
            bool left = variant == 0, is_signed = variant == 2;
            // The count is read from c at run time, so one piece of code serves each count and
            // value.
            ocode_t *code = left ? okzSHL16A(x.sym, x.off, x.banked, c, 0, 0, 0, {1, "t.c"})
                                 : okzSHR16A(is_signed, x.sym, x.off, x.banked, c, 0, 0, {1, "t.c"});
            for (unsigned count = 0; count <= 17; count++) {
                for (uint16_t value : s_values) {
                    SCOPED_TRACE(testing::Message() << x.name << " variant " << variant << " by " << count
                                                    << " value " << value);
                    sim_machine m = machine_for(code, x);
                    put(m, x.address, value, 2);
                    // The code reads the count from c's own address, which has to be filled again
                    // for each new machine.
                    sim_write_data(m, C, static_cast<uint8_t>(count));
                    if (!sim_run(m)) return;
                    // Right shifts take the count modulo 16.
                    EXPECT_EQ(get(m, x.address, 2), shifted16(value, left, is_signed, left ? count : count % 16));
                    expect_pointers_restored(m);
                }
            }
            objFree(code);
        }
    }
}

TEST_F(Emit16Sim, NegationCopiesAndConstants) {
    for (const place &x : places()) {
        for (uint16_t value : s_values) {
            SCOPED_TRACE(testing::Message() << x.name << " value " << value);
            ocode_t *negate = okzNegate16(x.sym, x.off, x.banked, {1, "t.c"});
            sim_machine m = machine_for(negate, x);
            put(m, x.address, value, 2);
            if (sim_run(m)) {
                // 0x12FF gives 0xED01, 0xFFFF gives 1, and 0x8000 is its own negative, the case
                // where the carry from a low byte of 0 matters.
                EXPECT_EQ(get(m, x.address, 2), static_cast<uint16_t>(-value));
            }
            expect_pointers_restored(m);
            objFree(negate);

            // The value is built into the store's instructions, so this code must be made anew for
            // each value.
            ocode_t *store = okzMOV16_Gconst(x.sym, x.off, x.banked, INT_CONST, value, 0, {1, "t.c"});
            m = machine_for(store, x);
            if (sim_run(m)) {
                EXPECT_EQ(get(m, x.address, 2), value);
            }
            expect_pointers_restored(m);
            objFree(store);

            // The copy helper has no bank flag to exercise, so the copies run on the other places.
            if (x.banked) continue;
            // Offset 4 keeps the source clear of the two bytes at g, which are themselves a
            // destination when the place is access RAM.
            ocode_t *in = okzMOV16(x.sym, x.off, g, 4, {1, "t.c"});
            m = machine(in);
            put(m, G + 4, value, 2);
            if (sim_run(m)) {
                EXPECT_EQ(get(m, x.address, 2), value);
            }
            expect_pointers_restored(m);
            objFree(in);

            // The same copy the other way, from the place into g + 4.
            ocode_t *out = okzMOV16(g, 4, x.sym, x.off, {1, "t.c"});
            m = machine(out);
            put(m, x.address, value, 2);
            if (sim_run(m)) {
                EXPECT_EQ(get(m, G + 4, 2), value);
            }
            expect_pointers_restored(m);
            objFree(out);
        }
    }
}

TEST_F(Emit16Sim, EqualityLeavesZ) {
    // Some pairs agree in one byte only: 0x00FF and 0x12FF share the low byte, as do 0x0100 and
    // 0x8000. A compare that stopped after the low byte would call them equal.
    const uint16_t constants[] = {0x0000, 0x00FF, 0x0100, 0xFFFF, 0x12FF};
    for (const place &x : places()) {
        for (uint16_t k : constants) {
            ocode_t *code = okzEqual16_Gconst(x.sym, x.off, x.banked, INT_CONST, k, 0, {1, "t.c"});
            for (uint16_t value : s_values) {
                SCOPED_TRACE(testing::Message() << x.name << " constant " << k << " value " << value);
                sim_machine m = machine_for(code, x);
                put(m, x.address, value, 2);
                if (!sim_run(m)) return;
                // Z is the helper's whole result. The pointers are not checked, since the compare
                // may leave them advanced.
                EXPECT_EQ(sim_flag(m, SIM_Z), value == k);
            }
            objFree(code);
        }
    }
}

TEST_F(Emit16Sim, OperationsIntoADestination) {
    // The two make the add carry between bytes: 0xF1 + 0x3C is 0x12D, so the sum is 0x902D.
    const uint16_t a = 0x80F1, b = 0x0F3C;
    for (int cop : {B_ADD, B_AND, B_OR, B_XOR}) {
        for (uint16_t k : {uint16_t(0x00FF), uint16_t(0x1200), uint16_t(0x34F0)}) {
            SCOPED_TRACE(testing::Message() << "op " << cop << " constant " << k);
            ocode_t *literal = okzopLiteral16(cop, 2, h, 0, 1, k, g, 0, 0, {1, "t.c"});
            sim_machine m = machine(literal);
            // The result goes to h in bank 2, so starting in bank 0 shows whether the code selects
            // the bank before storing.
            sim_set_bsr(m, 0);
            put(m, G, a, 2);
            if (sim_run(m)) {
                EXPECT_EQ(get(m, H, 2), applied(cop, a, k));
            }
            objFree(literal);

            // Source and destination are the same banked pair, h + 2, so the result must replace
            // the operand that is being read.
            ocode_t *in_place = okzopGconst16(cop, 2, h, 2, 1, INT_CONST, k, 0, h, 2, 1, {1, "t.c"});
            m = machine(in_place);
            sim_set_bsr(m, 0);
            put(m, H + 2, a, 2);
            if (sim_run(m)) {
                EXPECT_EQ(get(m, H + 2, 2), applied(cop, a, k));
            }
            objFree(in_place);
        }
        SCOPED_TRACE(testing::Message() << "op " << cop << " of two values");
        // Reads banked h and access g and stores at g + 4, clear of both operands.
        ocode_t *two = okzopF16(cop, 2, g, 4, 0, h, 0, 1, g, 0, 0, {1, "t.c"});
        sim_machine m = machine(two);
        sim_set_bsr(m, 0);
        put(m, H, a, 2);
        put(m, G, b, 2);
        if (sim_run(m)) {
            EXPECT_EQ(get(m, G + 4, 2), applied(cop, a, b));
        }
        objFree(two);

        // FSR0 becomes the sum of a value and the value FSR0 points at.
        ocode_t *pointer = okzopF16(cop, 2, FSR0Lsym, 0, 0, g, 0, 0, POSTINC0sym, 0, 0, {1, "t.c"});
        // g holds one operand and the bytes at 0x150 the other, so FSR0 is read through and
        // replaced in the same sequence.
        m = machine(pointer);
        put(m, G, b, 2);
        put(m, POINTEE, a, 2);
        if (sim_run(m)) {
            // An FSR holds 12 bits, so the top four bits of the result are lost: the sum 0x902D
            // leaves 0x02D.
            EXPECT_EQ(sim_fsr(m, 0), applied(cop, b, a) & 0xFFF);
        }
        objFree(pointer);
    }
    // A push of a complemented frame value.
    ocode_t *push = okzComplementStack16(3, POSTINC1sym, 0, 0, {1, "t.c"});
    sim_machine m = machine(push);
    // Slot 3 counts from FSR2, which starts at 0x400, so the value sits at 0x403.
    put(m, FRAME + 3, a, 2);
    if (sim_run(m)) {
        EXPECT_EQ(get(m, 0x300, 2), static_cast<uint16_t>(~a));
        // Two bytes were pushed, the low one 0x0E at 0x300 and the high one 0x7F at 0x301, which
        // leaves FSR1 just past them.
        EXPECT_EQ(sim_fsr(m, 1), 0x302);
    }
    objFree(push);
}

TEST_F(Emit16Sim, PointerBumps) {
    // Covers a step of 0, steps that change one half or both, and 0xFFFF, which acts as -1.
    for (uint16_t k : {uint16_t(0), uint16_t(1), uint16_t(0x00FF), uint16_t(0x0100), uint16_t(0x0102), uint16_t(0x0201),
                       uint16_t(0xFFFF)}) {
        SCOPED_TRACE(k);
        ocode_t *ram = okzBumpRamPointer(k, {1, "t.c"});
        sim_machine m = machine(ram);
        // A low half of 0xF3 makes the carry count: adding 0x00FF gives 0x2F2, and 0xFFFF gives
        // 0x1F2 after the cut to 12 bits.
        sim_set_fsr(m, 0, 0x1F3);
        if (sim_run(m)) {
            EXPECT_EQ(sim_fsr(m, 0), (0x1F3 + k) & 0xFFF);
        }
        objFree(ram);

        ocode_t *rom = okzBumpNearRomPointer(k, {1, "t.c"});
        m = machine(rom);
        sim_set_tblptr(m, 0x0712F3);
        if (sim_run(m)) {
            // The near bump works on the low 16 bits of TBLPTR and leaves the upper byte 0x07
            // alone. With 0xFFFF the sum 0x112F2 is cut to 0x12F2, and its carry must not reach
            // that byte.
            EXPECT_EQ(sim_tblptr(m), 0x070000u | ((0x12F3 + k) & 0xFFFF));
        }
        objFree(rom);
    }
}

}  // namespace
}  // namespace codegen_test
