// The emission helpers for 3- and 4-byte values: their sequences per
// operand kind, and what they compute on the simulator.
#include "codegen/genkz-24.h"

#include "codegen/genkz-8.h"
#include "emit_fixture.h"
#include "translate/pcodell.h"

namespace codegen_test {
namespace {

using Emit24 = Emit;

// Checks the instruction lists whose answer is a status flag. Equality xors byte by byte from the
// low end and leaves for L1 at the first difference, so Z at L1 is the result. An ordered
// comparison runs one subtraction chain over all the bytes, so C at L1 means x >= y, or k >= x for
// okzCompareLong_Iconst2. Constants are taken apart by byte: 0x00FF0012 becomes 18, 0, 0xFF, 0,
// where a zero byte needs only movf, which already sets Z, and 0xFF is made with setf.
TEST_F(Emit24, EqualityAndComparisons) {
    // The fixture members are copied into locals because a lambda can list only local names in its
    // capture, and the rows below capture these pointers by value.
    sym_record *g = this->g, *h = this->h;
    // In the signed rows rlcf copies the top bit of y into C without changing y, and N of the xor
    // of both top bytes then tells whether the signs differ. If they do, OC_BN leaves with C
    // already correct, because x >= y holds exactly when y is negative. This works only because
    // movf and xorwf leave C alone. When x is compared with a constant the sign of k is known
    // beforehand, so C is simply set: k = -2 gives bsf STATUS, k = 0x10 gives bcf.
    check_all({
        {"two banked values", [h] { return okzEqual(3, h, 0, 1, h, 4, 1, {1, "t.c"}); },
         {"movlb high( h )", "movf h, 0, 1", "movlb high( h + 4 )", "xorwf h + 4, 0, 1", "OC_BNZ L1",
          "movlb high( h )", "movf h + 1, 0, 1", "movlb high( h + 4 )", "xorwf h + 5, 0, 1", "OC_BNZ L1",
          "movlb high( h )", "movf h + 2, 0, 1", "movlb high( h + 4 )", "xorwf h + 6, 0, 1", "OC_LABEL: L1"}},
        {"only x banked", [g, h] { return okzEqual(3, h, 0, 1, g, 0, 0, {1, "t.c"}); },
         {"movlb high( h )", "movf h, 0, 1", "xorwf g, 0, 0", "OC_BNZ L1", "movf h + 1, 0, 1", "xorwf g + 1, 0, 0",
          "OC_BNZ L1", "movf h + 2, 0, 1", "xorwf g + 2, 0, 0", "OC_LABEL: L1"}},
        {"FSR0 and a frame value", [] { return okzEqual(3, INDF0sym, 0, 0, nullptr, 2, 0, {1, "t.c"}); },
         {"movf POSTINC0, 0, 0", "xorwf 2, 0, 0", "OC_BNZ L1", "movf POSTINC0, 0, 0", "xorwf 3, 0, 0", "OC_BNZ L1",
          "movf POSTINC0, 0, 0", "xorwf 4, 0, 0", "OC_LABEL: L1"}},
        {"banked against a constant", [h] { return okzEqual_Gconst(4, h, 0, 1, INT_CONST, 0x00FF0012, 0, {1, "t.c"}); },
         {"movlb high( h )", "movlw 18", "xorwf h, 0, 1", "OC_BNZ L1", "movf h + 1, 0, 1", "OC_BNZ L1",
          "setf WREG, 0", "xorwf h + 2, 0, 1", "OC_BNZ L1", "movf h + 3, 0, 1", "OC_LABEL: L1"}},
        {"program memory against a constant",
         [] { return okzEqual_Gconst(3, TBLPTRDEREFsym, 0, 0, INT_CONST, 0x050000, 0, {1, "t.c"}); },
         {"tblrdpostinc", "movf TABLAT, 0, 0", "OC_BNZ L1", "tblrdpostinc", "movf TABLAT, 0, 0", "OC_BNZ L1",
          "tblrdpostinc", "movlw 5", "xorwf TABLAT, 0, 0", "OC_LABEL: L1"}},
        {"a frame value against an address",
         [g] { return okzEqual_Gconst(3, nullptr, 4, 0, RELOC_CONST, address_of(g), 1, {1, "t.c"}); },
         {"movlw g + 1", "xorwf 4, 0, 0", "OC_BNZ L1", "movlw high( g + 1 )", "xorwf 5, 0, 0", "OC_BNZ L1",
          "movlw upper( g + 1 )", "xorwf 6, 0, 0", "OC_LABEL: L1"}},
        {"unsigned, RAM", [g] { return okzCompareLong(0, 4, g, 0, 0, g, 4, 0, {1, "t.c"}); },
         {"movf g + 4, 0, 0", "subwf g, 0, 0", "movf g + 5, 0, 0", "subwfb g + 1, 0, 0", "movf g + 6, 0, 0",
          "subwfb g + 2, 0, 0", "movf g + 7, 0, 0", "subwfb g + 3, 0, 0", "OC_LABEL: L1"}},
        {"unsigned, banked against program memory",
         [h] { return okzCompareLong(0, 3, h, 0, 1, TBLPTRDEREFsym, 0, 0, {1, "t.c"}); },
         {"tblrdpostinc", "movf TABLAT, 0, 0", "movlb high( h )", "subwf h, 0, 1", "tblrdpostinc",
          "movf TABLAT, 0, 0", "subwfb h + 1, 0, 1", "tblrdpostinc", "movf TABLAT, 0, 0", "subwfb h + 2, 0, 1",
          "OC_LABEL: L1"}},
        {"signed, both banked", [h] { return okzCompareLong(1, 3, h, 0, 1, h, 4, 1, {1, "t.c"}); },
         {"movlb high( h + 4 )", "rlcf h + 6, 0, 1", "movlb high( h )", "movf h + 2, 0, 1", "movlb high( h + 4 )",
          "xorwf h + 6, 0, 1", "OC_BN L1", "movlb high( h + 4 )", "movf h + 4, 0, 1", "movlb high( h )",
          "subwf h, 0, 1", "movlb high( h + 4 )", "movf h + 5, 0, 1", "movlb high( h )", "subwfb h + 1, 0, 1",
          "movlb high( h + 4 )", "movf h + 6, 0, 1", "movlb high( h )", "subwfb h + 2, 0, 1", "OC_LABEL: L1"}},
        {"signed, FSR0 against a frame value",
         [] { return okzCompareLong(1, 3, INDF0sym, 0, 0, nullptr, 1, 0, {1, "t.c"}); },
         {"rlcf 3, 0, 0", "movlw 2", "movf PLUSW0, 0, 0", "xorwf 3, 0, 0", "OC_BN L1", "movf 1, 0, 0",
          "subwf POSTINC0, 0, 0", "movf 2, 0, 0", "subwfb POSTINC0, 0, 0", "movf 3, 0, 0", "subwfb POSTINC0, 0, 0",
          "OC_LABEL: L1"}},
        {"signed, RAM against FSR0", [g] { return okzCompareLong(1, 3, g, 0, 0, INDF0sym, 0, 0, {1, "t.c"}); },
         {"movlw 2", "movff PLUSW0 / PRODL", "rlcf PRODL, 0, 0", "movf g + 2, 0, 0", "xorwf PRODL, 0, 0", "OC_BN L1",
          "movf POSTINC0, 0, 0", "subwf g, 0, 0", "movf POSTINC0, 0, 0", "subwfb g + 1, 0, 0", "movf POSTINC0, 0, 0",
          "subwfb g + 2, 0, 0", "OC_LABEL: L1"}},
        {"x >= k, unsigned, banked", [h] { return okzCompareLong_Iconst1(0, h, 0, 1, 0x01020304, {1, "t.c"}); },
         {"movlw 4", "movlb high( h )", "subwf h, 0, 1", "movlw 3", "subwfb h + 1, 0, 1", "movlw 2",
          "subwfb h + 2, 0, 1", "movlw 1", "subwfb h + 3, 0, 1", "OC_LABEL: L1"}},
        {"x >= k, signed, negative k", [g] { return okzCompareLong_Iconst1(1, g, 0, 0, -2, {1, "t.c"}); },
         {"bsf STATUS, 0, 0", "movf g + 3, 0, 0", "xorlw 255", "OC_BN L1", "movlw 254", "subwf g, 0, 0",
          "movlw 255", "subwfb g + 1, 0, 0", "movlw 255", "subwfb g + 2, 0, 0", "movlw 255", "subwfb g + 3, 0, 0",
          "OC_LABEL: L1"}},
        {"x >= k, signed, FSR0", [] { return okzCompareLong_Iconst1(1, INDF0sym, 0, 0, 0x10, {1, "t.c"}); },
         {"bcf STATUS, 0, 0", "movlw 3", "movf PLUSW0, 0, 0", "xorlw 0", "OC_BN L1", "movlw 16",
          "subwf POSTINC0, 0, 0", "movlw 0", "subwfb POSTINC0, 0, 0", "movlw 0", "subwfb POSTINC0, 0, 0", "movlw 0",
          "subwfb POSTINC0, 0, 0", "OC_LABEL: L1"}},
        {"k >= x, unsigned", [g] { return okzCompareLong_Iconst2(0, g, 0, 0, 0x01020304, {1, "t.c"}); },
         {"bsf STATUS, 0, 0", "movlw 4", "subfwb g, 0, 0", "movlw 3", "subfwb g + 1, 0, 0", "movlw 2",
          "subfwb g + 2, 0, 0", "movlw 1", "subfwb g + 3, 0, 0", "OC_LABEL: L1"}},
        {"k >= x, signed, FSR0", [] { return okzCompareLong_Iconst2(1, INDF0sym, 0, 0, 0x7F000000, {1, "t.c"}); },
         {"movlw 3", "movff PLUSW0 / PRODL", "rlcf PRODL, 0, 0", "movlw 127", "xorwf PRODL, 0, 0", "OC_BN L1",
          "bsf STATUS, 0, 0", "movlw 0", "subfwb POSTINC0, 0, 0", "movlw 0", "subfwb POSTINC0, 0, 0", "movlw 0",
          "subfwb POSTINC0, 0, 0", "movlw 127", "subfwb POSTINC0, 0, 0", "OC_LABEL: L1"}},
        {"k >= x, signed, frame", [] { return okzCompareLong_Iconst2(1, nullptr, 8, 0, 5, {1, "t.c"}); },
         {"rlcf 11, 0, 0", "movlw 0", "xorwf 11, 0, 0", "OC_BN L1", "bsf STATUS, 0, 0", "movlw 5",
          "subfwb 8, 0, 0", "movlw 0", "subfwb 9, 0, 0", "movlw 0", "subfwb 10, 0, 0", "movlw 0", "subfwb 11, 0, 0",
          "OC_LABEL: L1"}},
    });
    // A signed comparison has to look at the top byte before the low ones. FSR0 can do that with
    // PLUSW0 without moving, as the rows above show, but a table read has no such offset form. All
    // three signed emitters therefore stop with an internal error when x is in program memory, and
    // the simulator tests skip that combination.
    EXPECT_DEATH(okzCompareLong(1, 3, TBLPTRDEREFsym, 0, 0, g, 0, 0, {1, "t.c"}), "Internal compiler error");
    EXPECT_DEATH(okzCompareLong_Iconst1(1, TBLPTRDEREFsym, 0, 0, 1, {1, "t.c"}), "Internal compiler error");
    EXPECT_DEATH(okzCompareLong_Iconst2(1, TBLPTRDEREFsym, 0, 0, 1, {1, "t.c"}), "Internal compiler error");
}

// Checks the arithmetic and logic sequences, both into a separate destination and in place. For a
// subtraction y is loaded into W first, since subwf computes the file register minus W, and the
// later bytes use the borrow or carry forms. When the destination is the table pointer itself, the
// two low result bytes wait in PRODL and PRODL + 1: writing them at once would move the pointer
// while tblrdpostinc still needs it. The top byte goes straight in, because the last read is done
// by then.
TEST_F(Emit24, OperationsIntoADestinationAndInPlace) {
    sym_record *g = this->g, *h = this->h;
    // Rows with a pointer show where it may advance. With a copy, the operation works on INDF0 and
    // only the movff to the copy uses POSTINC0, so each byte is modified and copied at one
    // address. In program memory TABLAT still holds the result after tblwtpostinc, so the copy is
    // taken from there. The constant forms pick the shortest step per byte: or with 0x80 is bsf,
    // and with 0xFF7F clears one bit, xor with 0xFF is comf. A neutral byte costs nothing in RAM,
    // but a pointer must still step over it if a later byte follows.
    check_all({
        {"difference into banked RAM", [g, h] { return okzSUBLong(3, h, 0, 1, g, 0, 0, h, 4, 1, {1, "t.c"}); },
         {"movlb high( h + 4 )", "movf h + 4, 0, 1", "subwf g, 0, 0", "movlb high( h )", "movwf h, 1",
          "movlb high( h + 5 )", "movf h + 5, 0, 1", "subwfb g + 1, 0, 0", "movlb high( h + 1 )", "movwf h + 1, 1",
          "movlb high( h + 6 )", "movf h + 6, 0, 1", "subwfb g + 2, 0, 0", "movlb high( h + 2 )", "movwf h + 2, 1"}},
        {"sum into FSR0 from program memory",
         [g] { return okzcopLong(B_ADD, 3, INDF0sym, 0, 0, g, 0, 0, TBLPTRDEREFsym, 0, 0, {1, "t.c"}); },
         {"movf g, 0, 0", "tblrdpostinc", "addwf TABLAT, 0, 0", "movwf POSTINC0, 0", "movf g + 1, 0, 0",
          "tblrdpostinc", "addwfc TABLAT, 0, 0", "movwf POSTINC0, 0", "movf g + 2, 0, 0", "tblrdpostinc",
          "addwfc TABLAT, 0, 0", "movwf POSTINC0, 0"}},
        {"and into program memory",
         [g] { return okzcopLong(B_AND, 3, TBLPTRDEREFsym, 0, 0, g, 0, 0, g, 4, 0, {1, "t.c"}); },
         {"movf g, 0, 0", "andwf g + 4, 0, 0", "movwf TABLAT, 0", "tblwtpostinc", "movf g + 1, 0, 0",
          "andwf g + 5, 0, 0", "movwf TABLAT, 0", "tblwtpostinc", "movf g + 2, 0, 0", "andwf g + 6, 0, 0",
          "movwf TABLAT, 0", "tblwtpostinc"}},
        {"a new table pointer",
         [g] { return okzcopLong(B_ADD, 3, TBLPTRLsym, 0, 0, TBLPTRDEREFsym, 0, 0, g, 0, 0, {1, "t.c"}); },
         {"tblrdpostinc", "movf TABLAT, 0, 0", "addwf g, 0, 0", "movwf PRODL, 0", "tblrdpostinc",
          "movf TABLAT, 0, 0", "addwfc g + 1, 0, 0", "movwf PRODL + 1, 0", "tblrdpostinc", "movf TABLAT, 0, 0",
          "addwfc g + 2, 0, 0", "movwf TBLPTRL + 2, 0", "movff PRODL + 1 / TBLPTRL + 1", "movff PRODL / TBLPTRL"}},
        {"RAM += FSR0 with a copy",
         [g, h] { return okzcopLongA(B_ADD, 3, g, 4, h, 0, 1, INDF0sym, 0, 0, {1, "t.c"}); },
         {"movf POSTINC0, 0, 0", "movlb high( h )", "addwf h, 1, 1", "movff h / g + 4", "movf POSTINC0, 0, 0",
          "movlb high( h )", "addwfc h + 1, 1, 1", "movff h + 1 / g + 5", "movf POSTINC0, 0, 0", "movlb high( h )",
          "addwfc h + 2, 1, 1", "movff h + 2 / g + 6"}},
        {"FSR0 ^= banked with a copy",
         [g, h] { return okzcopLongA(B_XOR, 3, g, 4, INDF0sym, 0, 0, h, 0, 1, {1, "t.c"}); },
         {"movlb high( h )", "movf h, 0, 1", "xorwf INDF0, 1, 0", "movff POSTINC0 / g + 4", "movlb high( h + 1 )",
          "movf h + 1, 0, 1", "xorwf INDF0, 1, 0", "movff POSTINC0 / g + 5", "movlb high( h + 2 )",
          "movf h + 2, 0, 1", "xorwf INDF0, 1, 0", "movff POSTINC0 / g + 6"}},
        {"FSR0 |= RAM", [g] { return okzcopLongA(B_OR, 3, nullptr, 0, INDF0sym, 0, 0, g, 0, 0, {1, "t.c"}); },
         {"movf g, 0, 0", "iorwf POSTINC0, 1, 0", "movf g + 1, 0, 0", "iorwf POSTINC0, 1, 0", "movf g + 2, 0, 0",
          "iorwf POSTINC0, 1, 0"}},
        {"program memory -= RAM with a copy",
         [g] { return okzSUBLongA(3, g, 4, TBLPTRDEREFsym, 0, 0, g, 0, 0, {1, "t.c"}); },
         {"movf g, 0, 0", "tblrd", "subwf TABLAT, 1, 0", "tblwtpostinc", "movff TABLAT / g + 4", "movf g + 1, 0, 0",
          "tblrd", "subwfb TABLAT, 1, 0", "tblwtpostinc", "movff TABLAT / g + 5", "movf g + 2, 0, 0", "tblrd",
          "subwfb TABLAT, 1, 0", "tblwtpostinc", "movff TABLAT / g + 6"}},
        {"RAM -= program memory, the copy being x itself",
         [g] { return okzSUBLongA(3, g, 0, g, 0, 0, TBLPTRDEREFsym, 0, 0, {1, "t.c"}); },
         {"tblrdpostinc", "movf TABLAT, 0, 0", "subwf g, 1, 0", "tblrdpostinc", "movf TABLAT, 0, 0",
          "subwfb g + 1, 1, 0", "tblrdpostinc", "movf TABLAT, 0, 0", "subwfb g + 2, 1, 0"}},
        {"or with one byte of all ones",
         [g] { return okzcopLongA_Iconst(B_OR, 4, nullptr, 0, 0, g, 0, 0, 0x00FF0000, {1, "t.c"}); },
         {"setf g + 2, 0"}},
        {"FSR0 -= 0x100", [] { return okzSUBLongA_Iconst(3, nullptr, 0, INDF0sym, 0, 0, 0x100, {1, "t.c"}); },
         {"movf POSTINC0, 1, 0", "decf POSTINC0, 1, 0", "movlw 0", "subwfb POSTINC0, 1, 0"}},
        {"FSR0 += 1, trailing steps trimmed",
         [] { return okzcopLongA_Iconst(B_ADD, 3, nullptr, 0, 0, INDF0sym, 0, 0, 1, {1, "t.c"}); },
         {"incf POSTINC0, 1, 0", "movlw 0", "addwfc POSTINC0, 1, 0", "movlw 0", "addwfc POSTINC0, 1, 0"}},
        {"FSR0 |= 0x80, trailing steps trimmed",
         [] { return okzcopLongA_Iconst(B_OR, 3, nullptr, 0, 0, INDF0sym, 0, 0, 0x80, {1, "t.c"}); },
         {"bsf POSTINC0, 7, 0"}},
        {"banked &= k with a banked copy",
         [h] { return okzcopLongA_Iconst(B_AND, 3, h, 4, 1, h, 0, 1, 0x00FFF0, {1, "t.c"}); },
         {"movlw 240", "movlb high( h )", "andwf h, 1, 1", "movff h / h + 4", "movff h + 1 / h + 5",
          "movlb high( h )", "clrf h + 2, 1", "movlb high( h + 4 )", "clrf h + 6, 1"}},
        {"FSR0 &= k with a copy",
         [g] { return okzcopLongA_Iconst(B_AND, 3, g, 4, 0, INDF0sym, 0, 0, 0xFFFF7F, {1, "t.c"}); },
         {"bcf INDF0, 7, 0", "movff POSTINC0 / g + 4", "movff POSTINC0 / g + 5", "movff POSTINC0 / g + 6"}},
        {"program memory ^= k with a copy",
         [g] { return okzcopLongA_Iconst(B_XOR, 3, g, 4, 0, TBLPTRDEREFsym, 0, 0, 0xFF0000, {1, "t.c"}); },
         {"tblrdpostinc", "movff TABLAT / g + 4", "tblrdpostinc", "movff TABLAT / g + 5", "tblrd",
          "comf TABLAT, 1, 0", "tblwtpostinc", "movff TABLAT / g + 6"}},
        {"program memory += k",
         [] { return okzcopLongA_Iconst(B_ADD, 3, nullptr, 0, 0, TBLPTRDEREFsym, 0, 0, 0x0200, {1, "t.c"}); },
         {"tblrdpostinc", "movlw 2", "tblrd", "addwf TABLAT, 1, 0", "tblwtpostinc", "movlw 0", "tblrd",
          "addwfc TABLAT, 1, 0", "tblwtpostinc"}},
        {"program memory |= k, trailing reads trimmed",
         [] { return okzcopLongA_Iconst(B_OR, 3, nullptr, 0, 0, TBLPTRDEREFsym, 0, 0, 0xFF, {1, "t.c"}); },
         {"setf TABLAT, 0", "tblwtpostinc"}},
    });
}

// Checks the shift sequences. A count in a byte is masked with andlw 31, and a zero count jumps
// over the loop, since decf would otherwise take it through 256 rounds. Each round moves the value
// one bit, from the low byte up for a left shift and from the top byte down for a right shift,
// with C carrying the bit between bytes. Branch operands count from the branch itself: in the
// first row OC_BNZ is the tenth instruction, and -5 leads back to the fifth, bcf.
TEST_F(Emit24, Shifts) {
    sym_record *g = this->g, *h = this->h, *c = this->c;
    // Every round has to load C afresh, because the rotates and the decf of the previous round
    // change it. Unsigned shifts clear it with bcf; signed right shifts use rlcf on the top byte
    // with W as target, which puts the sign into C and leaves the byte alone. The count stays in W
    // while nothing in the loop needs W. Where W is used for a PLUSW0 offset or as the target of
    // rlcf, the count is kept in INDF1 instead.
    check_all({
        {"banked left by a count",
         [h, c] {
             // The movlb stands before the loop, because nothing inside it changes the bank.
             // OC_BNZ goes back to bcf, not to movlb.
             return okzSHLLongA(3, 1, h, 0, 1, c, 0, 0, {1, "t.c"});
         },
         {"movf c, 0, 0", "andlw 31", "OC_BZ 8", "movlb high( h )", "bcf STATUS, 0, 0", "rlcf h, 1, 1",
          "rlcf h + 1, 1, 1", "rlcf h + 2, 1, 1", "decf WREG, 1, 0", "OC_BNZ -5"}},
        {"FSR0 left by W",
         [] {
             // The bytes above the first are reached with PLUSW0 and offsets 1 and 2, so FSR0
             // stays on the low byte for the next round. Loading those offsets overwrites W, hence
             // the move of the count to INDF1. The movlw between two rotates does not touch C.
             return okzSHLLongA(3, 1, INDF0sym, 0, 0, WREGsym, 0, 0, {1, "t.c"});
         },
         {"andlw 31", "OC_BZ 10", "movwf INDF1, 0", "bcf STATUS, 0, 0", "rlcf INDF0, 1, 0", "movlw 1",
          "rlcf PLUSW0, 1, 0", "movlw 2", "rlcf PLUSW0, 1, 0", "decf INDF1, 1, 0", "OC_BNZ -7"}},
        {"program memory left, count not tested",
         [] {
             // With the third argument 0 the andlw and OC_BZ are left out, so the count must
             // already be between 1 and 31. The loop walks up through the value with tblwtpostinc,
             // writes the top byte without moving, and then uses two tblrdpostdec only to bring
             // the table pointer back to the low byte for the next round.
             return okzSHLLongA(3, 0, TBLPTRDEREFsym, 0, 0, WREGsym, 0, 0, {1, "t.c"});
         },
         {"bcf STATUS, 0, 0", "tblrd", "rlcf TABLAT, 1, 0", "tblwtpostinc", "tblrd", "rlcf TABLAT, 1, 0",
          "tblwtpostinc", "tblrd", "rlcf TABLAT, 1, 0", "tblwt", "tblrdpostdec", "tblrdpostdec", "decf WREG, 1, 0",
          "OC_BNZ -13"}},
        {"RAM right",
         [g, c] {
             // A right shift starts at the top byte, g + 2, so that the bit falling out of each
             // byte enters the one below. Nothing here uses W, so the count can stay there.
             return okzSHRLongA(0, 3, 1, g, 0, 0, c, 0, 0, {1, "t.c"});
         },
         {"movf c, 0, 0", "andlw 31", "OC_BZ 7", "bcf STATUS, 0, 0", "rrcf g + 2, 1, 0", "rrcf g + 1, 1, 0",
          "rrcf g, 1, 0", "decf WREG, 1, 0", "OC_BNZ -5"}},
        {"banked signed right",
         [h] {
             // The bank is selected before the loop, and the count goes to INDF1 because rlcf h +
             // 2, 0, 1 writes its result to W. The loop starts at that rlcf, since the sign has to
             // be put into C again for each bit.
             return okzSHRLongA(1, 3, 1, h, 0, 1, WREGsym, 0, 0, {1, "t.c"});
         },
         {"andlw 31", "OC_BZ 9", "movlb high( h )", "movwf INDF1, 0", "rlcf h + 2, 0, 1", "rrcf h + 2, 1, 1",
          "rrcf h + 1, 1, 1", "rrcf h, 1, 1", "decf INDF1, 1, 0", "OC_BNZ -5"}},
        {"FSR0 right",
         [] {
             return okzSHRLongA(0, 3, 1, INDF0sym, 0, 0, WREGsym, 0, 0, {1, "t.c"});
         },
         {"andlw 31", "OC_BZ 10", "movwf INDF1, 0", "bcf STATUS, 0, 0", "movlw 2", "rrcf PLUSW0, 1, 0", "movlw 1",
          "rrcf PLUSW0, 1, 0", "rrcf INDF0, 1, 0", "decf INDF1, 1, 0", "OC_BNZ -7"}},
        {"FSR0 signed right",
         [] {
             // The offset 2 is loaded twice: rlcf PLUSW0, 0, 0 leaves its rotated byte in W, so
             // the offset is gone when rrcf needs it for the same byte.
             return okzSHRLongA(1, 3, 1, INDF0sym, 0, 0, WREGsym, 0, 0, {1, "t.c"});
         },
         {"andlw 31", "OC_BZ 11", "movwf INDF1, 0", "movlw 2", "rlcf PLUSW0, 0, 0", "movlw 2", "rrcf PLUSW0, 1, 0",
          "movlw 1", "rrcf PLUSW0, 1, 0", "rrcf INDF0, 1, 0", "decf INDF1, 1, 0", "OC_BNZ -8"}},
        {"program memory right",
         [] {
             // The pointer arrives at the low byte, so two tblrdpreinc bring it to the top byte
             // and leave that byte in TABLAT. The writes then step down, and the last one, a plain
             // tblwt, ends on the low byte again. The branch goes back to the first tblrdpreinc,
             // because every round has to climb again.
             return okzSHRLongA(0, 3, 1, TBLPTRDEREFsym, 0, 0, WREGsym, 0, 0, {1, "t.c"});
         },
         {"andlw 31", "OC_BZ 14", "tblrdpreinc", "tblrdpreinc", "bcf STATUS, 0, 0", "rrcf TABLAT, 1, 0", "tblwtpostdec",
          "tblrd", "rrcf TABLAT, 1, 0", "tblwtpostdec", "tblrd", "rrcf TABLAT, 1, 0", "tblwt", "decf WREG, 1, 0",
          "OC_BNZ -12"}},
        {"program memory signed right",
         [] {
             return okzSHRLongA(1, 3, 1, TBLPTRDEREFsym, 0, 0, WREGsym, 0, 0, {1, "t.c"});
         },
         {"andlw 31", "OC_BZ 15", "movwf INDF1, 0", "tblrdpreinc", "tblrdpreinc", "rlcf TABLAT, 0, 0",
          "rrcf TABLAT, 1, 0", "tblwtpostdec", "tblrd", "rrcf TABLAT, 1, 0", "tblwtpostdec", "tblrd",
          "rrcf TABLAT, 1, 0", "tblwt", "decf INDF1, 1, 0", "OC_BNZ -12"}},
        {"left by 1 in banked RAM",
         [h] {
             // A count known to be 1 needs neither a counter nor a loop, just one pass over the
             // four bytes.
             return okzSHLLongA_Iconst(4, h, 0, 1, 1, {1, "t.c"});
         },
         {"movlb high( h )", "bcf STATUS, 0, 0", "rlcf h, 1, 1", "rlcf h + 1, 1, 1", "rlcf h + 2, 1, 1",
          "rlcf h + 3, 1, 1"}},
        {"program memory left by 1",
         [] {
             // This is one round of the counted loop without the counter. The closing tblrdpostdec
             // pair returns the pointer to the low byte, so the caller finds it unchanged.
             return okzSHLLongA_Iconst(3, TBLPTRDEREFsym, 0, 0, 1, {1, "t.c"});
         },
         {"tblrd", "bcf STATUS, 0, 0", "rlcf TABLAT, 1, 0", "tblwtpostinc", "tblrd", "rlcf TABLAT, 1, 0",
          "tblwtpostinc", "tblrd", "rlcf TABLAT, 1, 0", "tblwt", "tblrdpostdec", "tblrdpostdec"}},
        {"left by 8 in RAM",
         [g] {
             // A shift by 8 moves whole bytes. The copies run from the top down, g + 1 to g + 2
             // and then g to g + 1; in the other order the first copy would destroy a byte still
             // to be moved.
             return okzSHLLongA_Iconst(3, g, 0, 0, 8, {1, "t.c"});
         },
         {"movff g + 1 / g + 2", "movff g / g + 1", "clrf g, 0"}},
        {"4 bytes left by 8 behind FSR0",
         [] {
             // FSR0 goes upward here, so the old content of each byte must be saved before it is
             // overwritten, and W and PRODL + 1 take turns at that. For bytes a, b, c, d from the
             // low end, W takes a and 0 is stored, PRODL + 1 takes b and a is stored, W takes c
             // and b is stored, and finally c replaces d. Three POSTINC0 steps were taken, which
             // subfsr 0, 3 undoes.
             return okzSHLLongA_Iconst(4, INDF0sym, 0, 0, 8, {1, "t.c"});
         },
         {"movf INDF0, 0, 0", "clrf POSTINC0, 0", "movff INDF0 / PRODL + 1", "movwf POSTINC0, 0", "movf INDF0, 0, 0",
          "movff PRODL + 1 / POSTINC0", "movwf INDF0, 0", "subfsr 0, 3"}},
        {"3 bytes left by 8 in program memory",
         [] {
             // The same exchange through TABLAT: W holds the old low byte and PRODL + 1 the old
             // middle byte. The old top byte is shifted out and so is never read.
             return okzSHLLongA_Iconst(3, TBLPTRDEREFsym, 0, 0, 8, {1, "t.c"});
         },
         {"tblrd", "movf TABLAT, 0, 0", "clrf TABLAT, 0", "tblwtpostinc", "tblrd", "movff TABLAT / PRODL + 1",
          "movwf TABLAT, 0", "tblwtpostinc", "movff PRODL + 1 / TABLAT", "tblwt", "tblrdpostdec", "tblrdpostdec"}},
        {"left by 24 of 3 bytes",
         [g] {
             // A constant count of 8 * n or more gives no code at all, so the value stays as it
             // was instead of becoming 0. ShiftsInPlace checks the same rule on the simulator.
             return okzSHLLongA_Iconst(3, g, 0, 0, 24, {1, "t.c"});
         },
         {}},
        {"left by 0",
         [g] {
             return okzSHLLongA_Iconst(3, g, 0, 0, 0, {1, "t.c"});
         },
         {}},
        {"left by 5",
         [g] {
             // A constant other than 0, 1 and 8 uses the loop here. The count is known not to be
             // zero, so no andlw or OC_BZ is needed in front of it.
             return okzSHLLongA_Iconst(3, g, 0, 0, 5, {1, "t.c"});
         },
         {"movlw 5", "bcf STATUS, 0, 0", "rlcf g, 1, 0", "rlcf g + 1, 1, 0", "rlcf g + 2, 1, 0", "decf WREG, 1, 0",
          "OC_BNZ -5"}},
        {"signed right by 1 behind FSR0",
         [] {
             // One signed round without a counter. As in the counted form, the offset 2 has to be
             // loaded again after rlcf has put its result in W.
             return okzSHRLongA_Iconst(1, 3, INDF0sym, 0, 0, 1, {1, "t.c"});
         },
         {"movlw 2", "rlcf PLUSW0, 0, 0", "movlw 2", "rrcf PLUSW0, 1, 0", "movlw 1", "rrcf PLUSW0, 1, 0",
          "rrcf INDF0, 1, 0"}},
        {"right by 1 in program memory",
         [] {
             // Two steps up to the top byte and two tblwtpostdec on the way down cancel out, so
             // the pointer ends where it began.
             return okzSHRLongA_Iconst(0, 3, TBLPTRDEREFsym, 0, 0, 1, {1, "t.c"});
         },
         {"tblrdpreinc", "tblrdpreinc", "bcf STATUS, 0, 0", "rrcf TABLAT, 1, 0", "tblwtpostdec", "tblrd",
          "rrcf TABLAT, 1, 0", "tblwtpostdec", "tblrd", "rrcf TABLAT, 1, 0", "tblwt"}},
        {"signed right by 9",
         [g] {
             // The signed loop keeps its count in INDF1 even for a constant, because rlcf g + 2,
             // 0, 0 overwrites W in every round.
             return okzSHRLongA_Iconst(1, 3, g, 0, 0, 9, {1, "t.c"});
         },
         {"movlw 9", "movwf INDF1, 0", "rlcf g + 2, 0, 0", "rrcf g + 2, 1, 0", "rrcf g + 1, 1, 0", "rrcf g, 1, 0",
          "decf INDF1, 1, 0", "OC_BNZ -5"}},
        {"left into banked RAM",
         [g, h, c] {
             // The count is masked first, then the value is copied, and only then is OC_BZ taken.
             // A count of 0 must still deliver the copy, and the flags from andlw survive because
             // movff does not change them. The count itself waits in W during the copy.
             return okzSHLLong(3, h, 0, 1, g, 0, 0, c, 0, 0, {1, "t.c"});
         },
         {"movf c, 0, 0", "andlw 31", "movff g / h", "movff g + 1 / h + 1", "movff g + 2 / h + 2", "OC_BZ 8",
          "movlb high( h )", "bcf STATUS, 0, 0", "rlcf h, 1, 1", "rlcf h + 1, 1, 1", "rlcf h + 2, 1, 1",
          "decf WREG, 1, 0", "OC_BNZ -5"}},
        {"signed right from FSR0",
         [g] {
             // Once the value has been copied, the loop works on g by direct address, so it does
             // not matter that FSR0 has moved past the source. The count leaves W only after the
             // branch, and only because rlcf needs W.
             return okzSHRLong(3, 1, g, 0, 0, INDF0sym, 0, 0, WREGsym, 0, 0, {1, "t.c"});
         },
         {"andlw 31", "movff POSTINC0 / g", "movff POSTINC0 / g + 1", "movff POSTINC0 / g + 2", "OC_BZ 8",
          "movwf INDF1, 0", "rlcf g + 2, 0, 0", "rrcf g + 2, 1, 0", "rrcf g + 1, 1, 0", "rrcf g, 1, 0",
          "decf INDF1, 1, 0", "OC_BNZ -5"}},
        {"right from program memory",
         [g] {
             // Table reads and movff leave both W and the flags alone, so the count and the result
             // of andlw are still good at OC_BZ.
             return okzSHRLong(3, 0, g, 0, 0, TBLPTRDEREFsym, 0, 0, WREGsym, 0, 0, {1, "t.c"});
         },
         {"andlw 31", "tblrdpostinc", "movff TABLAT / g", "tblrdpostinc", "movff TABLAT / g + 1", "tblrdpostinc",
          "movff TABLAT / g + 2", "OC_BZ 7", "bcf STATUS, 0, 0", "rrcf g + 2, 1, 0", "rrcf g + 1, 1, 0", "rrcf g, 1, 0",
          "decf WREG, 1, 0", "OC_BNZ -5"}},
        {"no destination",
         [g] {
             // Without a destination there is nowhere to leave the result, and the expected list
             // is empty: neither the count nor the source is read.
             return okzSHLLong(3, nullptr, 0, 0, g, 0, 0, WREGsym, 0, 0, {1, "t.c"});
         },
         {}},
    });
    // Behind FSR0 the shift by 8 is produced for 3 and 4 bytes, as the rows above show. A size of
    // 2 ends in an internal error instead of a wrong sequence.
    EXPECT_DEATH(okzSHLLongA_Iconst(2, INDF0sym, 0, 0, 8, {1, "t.c"}), "Internal compiler error");
}

// Checks the sequences for plain copies, constant stores, negation and stepping the table pointer.
// Copies use movff, which holds full data addresses, so okzMOVLong has no banked argument and no
// movlb appears. Copies and stores through FSR0 or the table pointer leave the pointer after the
// value, while negation brings it back to the low byte.
TEST_F(Emit24, CopiesConstantsNegationAndThePointer) {
    sym_record *g = this->g, *h = this->h;
    check_all({
        {"RAM to RAM",
         [g, h] {
             return okzMOVLong(3, h, 0, g, 0, {1, "t.c"});
         },
         {"movff g / h", "movff g + 1 / h + 1", "movff g + 2 / h + 2"}},
        {"into FSR0",
         [g] {
             return okzMOVLong(3, INDF0sym, 0, g, 0, {1, "t.c"});
         },
         {"movff g / POSTINC0", "movff g + 1 / POSTINC0", "movff g + 2 / POSTINC0"}},
        {"into program memory",
         [g] {
             // Program memory can be written only through TABLAT, so each byte takes a movff into
             // TABLAT and a table write that also advances the pointer.
             return okzMOVLong(3, TBLPTRDEREFsym, 0, g, 0, {1, "t.c"});
         },
         {"movff g / TABLAT", "tblwtpostinc", "movff g + 1 / TABLAT", "tblwtpostinc", "movff g + 2 / TABLAT",
          "tblwtpostinc"}},
        {"from FSR0",
         [g] {
             return okzMOVLong(3, g, 0, INDF0sym, 0, {1, "t.c"});
         },
         {"movff POSTINC0 / g", "movff POSTINC0 / g + 1", "movff POSTINC0 / g + 2"}},
        {"from program memory",
         [g] {
             return okzMOVLong(3, g, 0, TBLPTRDEREFsym, 0, {1, "t.c"});
         },
         {"tblrdpostinc", "movff TABLAT / g", "tblrdpostinc", "movff TABLAT / g + 1", "tblrdpostinc",
          "movff TABLAT / g + 2"}},
        {"from the frame base",
         [g] {
             // FSR2 is the base of the frame and must not move, so POSTINC2 is not used. The first
             // byte comes from INDF2 and the others from PLUSW2 with the offset in W, which means
             // this copy overwrites W.
             return okzMOVLong(3, g, 0, INDF2sym, 0, {1, "t.c"});
         },
         {"movff INDF2 / g", "movlw 1", "movff PLUSW2 / g + 1", "movlw 2", "movff PLUSW2 / g + 2"}},
        {"constant into banked RAM",
         [h] {
             // The bytes of 0x1200FF00 are stored from the low end as 0, 0xFF, 0 and 0x12. Zero
             // becomes clrf and 0xFF becomes setf, so only 0x12, decimal 18, passes through W.
             return okzMOVLong_Gconst(4, h, 0, 1, INT_CONST, 0x1200FF00, 0, {1, "t.c"});
         },
         {"movlb high( h )", "clrf h, 1", "setf h + 1, 1", "clrf h + 2, 1", "movlw 18", "movwf h + 3, 1"}},
        {"constant into FSR0",
         [] {
             // The value 0x0107 has a zero third byte. It is stored all the same, with clrf,
             // because the destination may hold anything.
             return okzMOVLong_Gconst(3, INDF0sym, 0, 0, INT_CONST, 0x0107, 0, {1, "t.c"});
         },
         {"movlw 7", "movwf POSTINC0, 0", "movlw 1", "movwf POSTINC0, 0", "clrf POSTINC0, 0"}},
        {"address into program memory",
         [g] {
             // The address is known only at link time, so no byte can be shortened to clrf or
             // setf. Each part is written as an operator on g + 2: the low byte, high and upper.
             return okzMOVLong_Gconst(3, TBLPTRDEREFsym, 0, 0, RELOC_CONST, address_of(g), 2, {1, "t.c"});
         },
         {"movlw g + 2", "movwf TABLAT, 0", "tblwtpostinc", "movlw high( g + 2 )", "movwf TABLAT, 0", "tblwtpostinc",
          "movlw upper( g + 2 )", "movwf TABLAT, 0", "tblwtpostinc"}},
        {"negate banked",
         [h] {
             // Negation complements the value and adds 1. After negf, C is set only if the low
             // byte was 0, and that is the only case in which the 1 reaches the next byte. comf
             // leaves C alone, and addwfc with W = 0 adds just the carry. For example 0x000100
             // gives 0x00 with carry, then 0xFE + 1 = 0xFF, then 0xFF, which is 0xFFFF00.
             return okzNegateLong(3, h, 0, 1, {1, "t.c"});
         },
         {"movlw 0", "movlb high( h )", "negf h, 1", "movlb high( h )", "comf h + 1, 1, 1", "addwfc h + 1, 1, 1",
          "movlb high( h )", "comf h + 2, 1, 1", "addwfc h + 2, 1, 1"}},
        {"negate behind FSR0",
         [] {
             // comf has to work on INDF0 because addwfc still needs the same byte; only the second
             // step may advance. The last byte is finished without advancing, so two reads through
             // POSTDEC0 are enough to return to the low byte.
             return okzNegateLong(3, INDF0sym, 0, 0, {1, "t.c"});
         },
         {"movlw 0", "negf POSTINC0, 0", "comf INDF0, 1, 0", "addwfc POSTINC0, 1, 0", "comf INDF0, 1, 0",
          "addwfc INDF0, 1, 0", "movf POSTDEC0, 1, 0", "movf POSTDEC0, 1, 0"}},
        {"negate in program memory",
         [] {
             // TABLAT is changed twice between a read and its write, so each byte is written once.
             // The last tblwt does not move, and two tblrdpostdec restore the pointer.
             return okzNegateLong(3, TBLPTRDEREFsym, 0, 0, {1, "t.c"});
         },
         {"movlw 0", "tblrd", "negf TABLAT, 0", "tblwtpostinc", "tblrd", "comf TABLAT, 1, 0", "addwfc TABLAT, 1, 0",
          "tblwtpostinc", "tblrd", "comf TABLAT, 1, 0", "addwfc TABLAT, 1, 0", "tblwt", "tblrdpostdec",
          "tblrdpostdec"}},
        {"TBLPTR + 65536",
         [] {
             // The two low bytes of 65536 are zero and cannot produce a carry, so only the top
             // byte of the pointer changes, and adding 1 to it is an incf.
             return okzBumpFarRomPointer(65536, {1, "t.c"});
         },
         {"incf TBLPTRL + 2, 1, 0"}},
        {"TBLPTR + 0x030000",
         [] {
             return okzBumpFarRomPointer(0x030000, {1, "t.c"});
         },
         {"movlw 3", "addwf TBLPTRL + 2, 1, 0"}},
        {"TBLPTR + 0x0100",
         [] {
             // The low byte is skipped, but the top byte is still needed although its part of the
             // constant is 0: incf on the middle byte may carry. With the pointer at 0x01FF00 the
             // result is 0x020000.
             return okzBumpFarRomPointer(0x0100, {1, "t.c"});
         },
         {"incf TBLPTRL + 1, 1, 0", "movlw 0", "addwfc TBLPTRL + 2, 1, 0"}},
        {"TBLPTR + 0x020105",
         [] {
             return okzBumpFarRomPointer(0x020105, {1, "t.c"});
         },
         {"movlw 5", "addwf TBLPTRL, 1, 0", "movlw 1", "addwfc TBLPTRL + 1, 1, 0", "movlw 2",
          "addwfc TBLPTRL + 2, 1, 0"}},
        {"TBLPTR + 0",
         [] {
             // Only the low 24 bits of the step count. In 0x01000000 these are all zero, so no
             // code is expected.
             return okzBumpFarRomPointer(0x01000000, {1, "t.c"});
         },
         {}},
    });
}

// ---- on the simulator ----

class Emit24Sim : public Emit {
protected:
    // The operand kinds, and a frame value for the comparisons.
    std::vector<place> places_and_frame() const {
        std::vector<place> all = places();
        // The frame value is addressed with no symbol and offset 6, as the code sees it relative
        // to the frame base, while FRAME + 6 is where the test itself stores the bytes. It is kept
        // apart from places() because only the comparisons use it.
        all.push_back({"frame", nullptr, 6, 0, FRAME + 6});
        return all;
    }
};

// Four bytes are handled separately because shifting a 32-bit 1 by 32 is undefined. For n = 3 the
// result is 0x00FFFFFF.
uint32_t mask(int n) { return n == 4 ? 0xFFFFFFFFu : (1u << (8 * n)) - 1; }
// Written for n of 3 or 4 only. For 3 bytes, the shift by 8 puts bit 23 in the sign position and
// drops the fourth byte, and the shift back copies the sign down: 0x00800000 becomes 0x80000000
// and then 0xFF800000, or -8388608.
int32_t sign_extended(uint32_t value, int n) {
    return n == 4 ? static_cast<int32_t>(value) : static_cast<int32_t>(value << 8) >> 8;
}

// Several values change meaning with the size. 0x00800000 is negative in 3 bytes and positive in
// 4, and 0x80000001 is equal to 0x00000001 in 3 bytes but not in 4. Code that handles one byte too
// few or too many therefore gives a different answer.
const uint32_t s_values[] = {0x00000000, 0x00000001, 0x00FFFF00, 0x7F123456, 0x80000001, 0xFFFFFFFF, 0x00800000,
                             0x12FF34FF};
// OP_SUB stands beside the B_ operators because subtraction has emitters of its own; the tests
// choose between the okzSUB and okzcop functions by this value.
const int s_ops[] = {B_ADD, B_AND, B_OR, B_XOR, OP_SUB};

// The model for the expected results. It works on 32 bits without sign and wraps on overflow, so
// callers mask the result to n bytes. Anything not listed, here OP_SUB, counts as a subtraction.
uint32_t applied(int op, uint32_t x, uint32_t y) {
    switch (op) {
    case B_ADD: return x + y;
    case B_AND: return x & y;
    case B_OR: return x | y;
    case B_XOR: return x ^ y;
    default: return x - y;
    }
}

TEST_F(Emit24Sim, EqualityWithAConstantAndBetweenValues) {
    for (int n : {3, 4}) {
        for (const place &x : places_and_frame()) {
            for (uint32_t k : s_values) {
                // The code does not depend on the value under test, so it is built once per
                // constant and run on a new machine for each value.
                ocode_t *code = okzEqual_Gconst(n, x.sym, x.off, x.banked, INT_CONST, k, 0, {1, "t.c"});
                for (uint32_t value : s_values) {
                    SCOPED_TRACE(testing::Message() << n << " bytes " << x.name << " k " << k << " value " << value);
                    sim_machine m = machine_for(code, x);
                    put(m, x.address, value, n);
                    if (!sim_run(m)) return;
                    // Only the n low bytes decide. For value 0x80000001 and k 0x00000001 the xor
                    // is 0x80000000, which the mask for 3 bytes turns into 0, so Z must be set;
                    // for 4 bytes it must be clear.
                    EXPECT_EQ(sim_flag(m, SIM_Z), ((value ^ k) & mask(n)) == 0);
                }
                objFree(code);
            }
            // Against a banked value, so that both banks are needed.
            if (x.sym == h) continue;
            ocode_t *code = okzEqual(n, x.sym, x.off, x.banked, h, 4, 1, {1, "t.c"});
            for (uint32_t value : s_values) {
                // One equal partner and two unequal ones: the change in bit 0 is caught at the
                // first byte, the one in bit 16 only at the third. A sequence that stops early or
                // skips a byte fails one of them.
                for (uint32_t other : {value, value ^ 0x00010000u, value ^ 1u}) {
                    SCOPED_TRACE(testing::Message() << n << " bytes " << x.name << " value " << value << " other "
                                                    << other);
                    sim_machine m = machine(code);
                    // The bank register starts from a known value, so the banked operands depend
                    // on the movlb instructions in the sequence itself.
                    sim_set_bsr(m, 0);
                    put(m, x.address, value, n);
                    put(m, H + 4, other, n);
                    if (!sim_run(m)) return;
                    EXPECT_EQ(sim_flag(m, SIM_Z), ((value ^ other) & mask(n)) == 0);
                }
            }
            objFree(code);
        }
    }
}

TEST_F(Emit24Sim, OrderedComparisons) {
    for (int n : {3, 4}) {
        for (int is_signed : {0, 1}) {
            for (const place &x : places_and_frame()) {
                // okzCompareLong ends in an internal error for this pair, so there is no code to
                // run.
                if (is_signed && x.sym == TBLPTRDEREFsym) continue;
                // y banked, or in access RAM when x is the banked one.
                const place y = x.sym == h ? place{"", g, 4, 0, G + 4} : place{"", h, 4, 1, H + 4};
                ocode_t *code =
                    okzCompareLong(is_signed, n, x.sym, x.off, x.banked, y.sym, y.off, y.banked, {1, "t.c"});
                for (uint32_t a : s_values) {
                    for (uint32_t b : s_values) {
                        SCOPED_TRACE(testing::Message() << n << " bytes, signed " << is_signed << ", " << x.name
                                                        << " " << a << " >= " << b);
                        sim_machine m = machine(code);
                        sim_set_bsr(m, 0);
                        put(m, x.address, a, n);
                        put(m, y.address, b, n);
                        if (!sim_run(m)) return;
                        // Both operands are cut to n bytes before they are compared. With a =
                        // 0x00800000 and b = 1, the signed answer is false for 3 bytes, where a is
                        // -8388608, and true for 4, where it is 8388608.
                        bool expected = is_signed ? sign_extended(a & mask(n), n) >= sign_extended(b & mask(n), n)
                                                  : (a & mask(n)) >= (b & mask(n));
                        EXPECT_EQ(sim_flag(m, SIM_C), expected);
                    }
                }
                objFree(code);
            }
        }
    }
    // y behind FSR0, x in RAM.
    for (int is_signed : {0, 1}) {
        // Here the roles are swapped, which uses another path: for a signed comparison the top
        // byte of y is fetched through PLUSW0 into PRODL before POSTINC0 reads the bytes in order.
        ocode_t *code = okzCompareLong(is_signed, 4, g, 0, 0, INDF0sym, 0, 0, {1, "t.c"});
        for (uint32_t a : s_values) {
            for (uint32_t b : s_values) {
                SCOPED_TRACE(testing::Message() << "FSR0 as y, signed " << is_signed << ", " << a << " >= " << b);
                sim_machine m = machine(code);
                put(m, G, a, 4);
                put(m, POINTEE, b, 4);
                if (!sim_run(m)) return;
                EXPECT_EQ(sim_flag(m, SIM_C), is_signed ? static_cast<int32_t>(a) >= static_cast<int32_t>(b) : a >= b);
            }
        }
        objFree(code);
    }
}

TEST_F(Emit24Sim, ComparisonsWithAConstant) {
    for (int is_signed : {0, 1}) {
        for (const place &x : places_and_frame()) {
            if (is_signed && x.sym == TBLPTRDEREFsym) continue;
            for (uint32_t k : s_values) {
                // These two emitters take no size and compare 4 bytes. The first computes x - k
                // and the second k - x, so equality must set C in both. A mix-up between >= and >
                // shows up where value and k are the same entry of s_values.
                ocode_t *at_least = okzCompareLong_Iconst1(is_signed, x.sym, x.off, x.banked, k, {1, "t.c"});
                ocode_t *at_most = okzCompareLong_Iconst2(is_signed, x.sym, x.off, x.banked, k, {1, "t.c"});
                for (uint32_t value : s_values) {
                    SCOPED_TRACE(testing::Message() << "signed " << is_signed << ", " << x.name << " " << value
                                                    << " against " << k);
                    bool ge = is_signed ? static_cast<int32_t>(value) >= static_cast<int32_t>(k) : value >= k;
                    bool le = is_signed ? static_cast<int32_t>(k) >= static_cast<int32_t>(value) : k >= value;
                    sim_machine m = machine_for(at_least, x);
                    put(m, x.address, value, 4);
                    if (!sim_run(m)) return;
                    EXPECT_EQ(sim_flag(m, SIM_C), ge);
                    // The second sequence gets a machine of its own, because the first may have
                    // moved FSR0 or the table pointer past the value.
                    m = machine_for(at_most, x);
                    put(m, x.address, value, 4);
                    if (!sim_run(m)) return;
                    EXPECT_EQ(sim_flag(m, SIM_C), le);
                }
                objFree(at_least);
                objFree(at_most);
            }
        }
    }
}

TEST_F(Emit24Sim, OperationsIntoADestination) {
    // The sum carries out of each of the three low bytes: 0xD3 + 0x99 = 0x16C, 0xE2 + 0x88 + 1 =
    // 0x16B, 0xF1 + 0x3C + 1 = 0x12E, and the 4-byte result is 0x902E6B6C. Any lost carry changes
    // it.
    const uint32_t a = 0x80F1E2D3, b = 0x0F3C8899;
    for (int n : {3, 4}) {
        for (const place &d : places()) {
            for (int op : s_ops) {
                SCOPED_TRACE(testing::Message() << n << " bytes into " << d.name << " op " << op);
                // a in access RAM, b in banked RAM.
                ocode_t *code = op == OP_SUB ? okzSUBLong(n, d.sym, d.off, d.banked, g, 4, 0, h, 4, 1, {1, "t.c"})
                                             : okzcopLong(op, n, d.sym, d.off, d.banked, g, 4, 0, h, 4, 1, {1, "t.c"});
                sim_machine m = machine(code);
                sim_set_bsr(m, 0);
                put(m, G + 4, a, n);
                put(m, H + 4, b, n);
                if (sim_run(m)) {
                    EXPECT_EQ(get(m, d.address, n), applied(op, a, b) & mask(n));
                }
                objFree(code);
            }
        }
    }
    // A new table pointer from the value at the old one.
    ocode_t *code = okzcopLong(B_ADD, 3, TBLPTRLsym, 0, 0, TBLPTRDEREFsym, 0, 0, g, 4, 0, {1, "t.c"});
    sim_machine m = machine(code);
    // The sum carries from the low byte: 0x23 + 0xFF = 0x122, then 0x01 + 0x00 + 1 = 0x02, then
    // 0x00 + 0x01 = 0x01, giving 0x010222. If the pointer were changed before the third read, the
    // remaining bytes would come from a wrong address.
    put(m, ROM_BYTE, 0x000123, 3);
    put(m, G + 4, 0x0100FF, 3);
    if (sim_run(m)) {
        EXPECT_EQ(sim_tblptr(m), 0x010222u);
    }
    objFree(code);
}

TEST_F(Emit24Sim, InPlaceOperationsWithACopy) {
    const uint32_t y = 0x81F3077F;
    for (int n : {3, 4}) {
        for (const place &x : places()) {
            // y in access RAM, behind FSR0 and in program memory.
            std::vector<place> sources{{"access y", g, 4, 0, G + 4}};
            // x and y cannot both be behind FSR0, since the two would share one pointer that can
            // advance for only one of them. The next line rules out the same clash for the table
            // pointer.
            if (x.sym != INDF0sym) sources.push_back({"y behind FSR0", INDF0sym, 0, 0, POINTEE});
            if (x.sym != TBLPTRDEREFsym) sources.push_back({"y in program memory", TBLPTRDEREFsym, 0, 0, ROM_BYTE});
            for (const place &src : sources) {
                for (int op : s_ops) {
                    for (bool copy : {false, true}) {
                        SCOPED_TRACE(testing::Message() << n << " bytes " << x.name << " from " << src.name << " op "
                                                        << op << " copy " << copy);
                        // A null symbol asks for no copy, and the offset 4 passed with it then has
                        // no effect. The copy needs no bank argument here because movff writes it.
                        sym_record *res = copy ? h : nullptr;
                        ocode_t *code = op == OP_SUB ? okzSUBLongA(n, res, 4, x.sym, x.off, x.banked, src.sym,
                                                                   src.off, src.banked, {1, "t.c"})
                                                     : okzcopLongA(op, n, res, 4, x.sym, x.off, x.banked, src.sym,
                                                                   src.off, src.banked, {1, "t.c"});
                        for (uint32_t value : s_values) {
                            // Each value needs a new machine, because the operation overwrites its
                            // own operand and may move the pointers.
                            sim_machine m = machine_for(code, x);
                            put(m, x.address, value, n);
                            put(m, src.address, y, n);
                            if (!sim_run(m)) return;
                            uint32_t expected = applied(op, value, y) & mask(n);
                            EXPECT_EQ(get(m, x.address, n), expected) << value;
                            if (copy) {
                                EXPECT_EQ(get(m, H + 4, n), expected) << value;
                            }
                        }
                        objFree(code);
                    }
                }
            }
        }
    }
}

TEST_F(Emit24Sim, InPlaceOperationsWithAConstant) {
    // The constants steer the choice of instruction per byte: 0 leaves the value alone for all but
    // the and, 1 allows incf, decf or a single bit instruction, 0xFF allows setf, comf or no code,
    // and 0x7F clears one bit. 0x00000100 and 0x00FF0000 start with zero bytes that a pointer must
    // step over, and 0x01020304 has no byte with a shortcut for addition except the top one.
    const uint32_t constants[] = {0x00000000, 0x00000001, 0x000000FF, 0x00000100, 0x00FF0000, 0xFFFFFFFF,
                                  0xFFFF7FFF, 0x80000001, 0x01020304, 0xFFFFFFFE};
    for (int n : {3, 4}) {
        for (const place &x : places()) {
            for (int op : s_ops) {
                for (uint32_t k : constants) {
                    for (bool copy : {false, true}) {
                        SCOPED_TRACE(testing::Message() << n << " bytes " << x.name << " op " << op << " k " << k
                                                        << " copy " << copy);
                        // The copy goes to banked RAM (access RAM for the subtraction, which takes no
                        // bank for it).
                        sym_record *res = copy ? (op == OP_SUB ? g : h) : nullptr;
                        // This is worked out even when there is no copy, but it is read only if
                        // copy is true. It must name the same place as res with offset 4.
                        uint32_t res_address = op == OP_SUB ? G + 4 : H + 4;
                        ocode_t *code =
                            op == OP_SUB ? okzSUBLongA_Iconst(n, res, 4, x.sym, x.off, x.banked, k, {1, "t.c"})
                                         : okzcopLongA_Iconst(op, n, res, 4, 1, x.sym, x.off, x.banked, k, {1, "t.c"});
                        for (uint32_t value : s_values) {
                            sim_machine m = machine_for(code, x);
                            put(m, x.address, value, n);
                            if (!sim_run(m)) return;
                            uint32_t expected = applied(op, value, k) & mask(n);
                            EXPECT_EQ(get(m, x.address, n), expected) << value;
                            if (copy) {
                                EXPECT_EQ(get(m, res_address, n), expected) << value;
                            }
                        }
                        objFree(code);
                    }
                }
            }
        }
    }
}

// value of n bytes shifted by count; a right shift of a signed value
// copies the sign.
uint32_t shifted(uint32_t value, int n, bool left, bool is_signed, unsigned count) {
    value &= mask(n);
    // A C++ shift by 32 or more is undefined, so these counts are answered directly. For 3 bytes,
    // counts from 24 to 31 need no special case, because the mask removes whatever was shifted
    // above bit 23.
    if (left) return count >= 32 ? 0 : (value << count) & mask(n);
    if (!is_signed) return count >= 32 ? 0 : value >> count;
    // Counts of 32 or more are limited to 31, which already fills the result with the sign. For 3
    // bytes, 0x800000 by 9 is -8388608 / 512 = -16384, or 0xFFC000 after the mask.
    return static_cast<uint32_t>(sign_extended(value, n) >> (count >= 32 ? 31 : count)) & mask(n);
}

// The two tables are read with the same index: 0 is a left shift, 1 an unsigned right shift and 2
// a signed right shift. A left shift has no signed form.
const bool s_left[] = {true, false, false}, s_signed[] = {false, false, true};

TEST_F(Emit24Sim, ShiftsInPlace) {
    for (int n : {3, 4}) {
        for (const place &x : places()) {
            for (int variant = 0; variant < 3; variant++) {
                bool left = s_left[variant], is_signed = s_signed[variant];
                ocode_t *by_count = left ? okzSHLLongA(n, 1, x.sym, x.off, x.banked, c, 0, 0, {1, "t.c"})
                                         : okzSHRLongA(is_signed, n, 1, x.sym, x.off, x.banked, c, 0, 0, {1, "t.c"});
                // The range runs one past the width in bits, to 25 for 3 bytes and 33 for 4. It
                // therefore covers shifting everything out, and for 4 bytes also the wrap of a
                // counted shift from 32 to 0.
                for (unsigned count = 0; count <= 8u * n + 1; count++) {
                    ocode_t *by_constant = left ? okzSHLLongA_Iconst(n, x.sym, x.off, x.banked, count, {1, "t.c"})
                                                : okzSHRLongA_Iconst(is_signed, n, x.sym, x.off, x.banked, count,
                                                                     {1, "t.c"});
                    for (uint32_t value : s_values) {
                        SCOPED_TRACE(testing::Message() << n << " bytes " << x.name << " variant " << variant
                                                        << " by " << count << " value " << value);
                        // A count in a byte is taken modulo 32.
                        sim_machine m = machine_for(by_count, x);
                        put(m, x.address, value, n);
                        sim_write_data(m, C, static_cast<uint8_t>(count));
                        if (!sim_run(m)) return;
                        // The two forms part at large counts. Left by 24 in 3 bytes gives 0 here,
                        // since 24 is below 32 and the loop runs, whereas the constant form below
                        // leaves the value untouched.
                        EXPECT_EQ(get(m, x.address, n), shifted(value, n, left, is_signed, count % 32));
                        if (x.sym != INDF0sym) expect_pointers_restored(m);
                        // A constant count of 8n or more leaves the value as it was.
                        m = machine_for(by_constant, x);
                        put(m, x.address, value, n);
                        if (!sim_run(m)) return;
                        uint32_t expected =
                            count >= 8u * n ? value & mask(n) : shifted(value, n, left, is_signed, count);
                        EXPECT_EQ(get(m, x.address, n), expected);
                        expect_pointers_restored(m);
                    }
                    objFree(by_constant);
                }
                objFree(by_count);
            }
        }
    }
}

TEST_F(Emit24Sim, ShiftsIntoADestination) {
    const std::vector<place> sources{{"access RAM", g, 4, 0, G + 4},
                                     {"behind FSR0", INDF0sym, 0, 0, POINTEE},
                                     {"program memory", TBLPTRDEREFsym, 0, 0, ROM_BYTE}};
    for (int n : {3, 4}) {
        for (const place &src : sources) {
            for (int variant = 0; variant < 3; variant++) {
                bool left = s_left[variant], is_signed = s_signed[variant];
                ocode_t *code = left ? okzSHLLong(n, h, 0, 1, src.sym, src.off, 0, c, 0, 0, {1, "t.c"})
                                     : okzSHRLong(n, is_signed, h, 0, 1, src.sym, src.off, 0, c, 0, 0, {1, "t.c"});
                // The set holds the edges: 0 must still copy the value, 7 to 9 surround a whole
                // byte, 31 is the largest count that survives the mask, and 32 and 33 must act
                // like 0 and 1.
                for (unsigned count : {0u, 1u, 7u, 8u, 9u, 23u, 31u, 32u, 33u}) {
                    for (uint32_t value : s_values) {
                        SCOPED_TRACE(testing::Message() << n << " bytes from " << src.name << " variant " << variant
                                                        << " by " << count << " value " << value);
                        sim_machine m = machine(code);
                        sim_set_bsr(m, 0);
                        put(m, src.address, value, n);
                        sim_write_data(m, C, static_cast<uint8_t>(count));
                        if (!sim_run(m)) return;
                        // Only the result is checked, not the pointers: reading the source through
                        // POSTINC0 or tblrdpostinc leaves them after the value.
                        EXPECT_EQ(get(m, H, n), shifted(value, n, left, is_signed, count % 32));
                    }
                }
                objFree(code);
            }
        }
    }
}

TEST_F(Emit24Sim, CopiesConstantsNegationAndThePointer) {
    for (int n : {3, 4}) {
        for (const place &x : places()) {
            for (uint32_t value : s_values) {
                SCOPED_TRACE(testing::Message() << n << " bytes " << x.name << " value " << value);
                ocode_t *negate = okzNegateLong(n, x.sym, x.off, x.banked, {1, "t.c"});
                sim_machine m = machine_for(negate, x);
                put(m, x.address, value, n);
                if (sim_run(m)) {
                    EXPECT_EQ(get(m, x.address, n), (0u - value) & mask(n));
                }
                // Negation promises to put FSR0 and the table pointer back on the low byte. The
                // constant store below makes no such promise, as it ends on POSTINC0 or
                // tblwtpostinc, so it has no such check.
                expect_pointers_restored(m);
                objFree(negate);

                ocode_t *store = okzMOVLong_Gconst(n, x.sym, x.off, x.banked, INT_CONST, value, 0, {1, "t.c"});
                m = machine_for(store, x);
                if (sim_run(m)) {
                    EXPECT_EQ(get(m, x.address, n), value & mask(n));
                }
                objFree(store);

                // okzMOVLong has no banked argument to vary, and banked h is already the other
                // side of both copies below.
                if (x.banked) continue;
                ocode_t *in = okzMOVLong(n, x.sym, x.off, h, 4, {1, "t.c"});
                m = machine(in);
                put(m, H + 4, value, n);
                if (sim_run(m)) {
                    EXPECT_EQ(get(m, x.address, n), value & mask(n));
                }
                objFree(in);

                ocode_t *out = okzMOVLong(n, h, 4, x.sym, x.off, {1, "t.c"});
                m = machine(out);
                put(m, x.address, value, n);
                if (sim_run(m)) {
                    EXPECT_EQ(get(m, H + 4, n), value & mask(n));
                }
                objFree(out);
            }
        }
        // Out of the frame.
        ocode_t *frame = okzMOVLong(n, g, 0, INDF2sym, 3, {1, "t.c"});
        sim_machine m = machine(frame);
        put(m, FRAME + 3, 0x89ABCDEF, n);
        if (sim_run(m)) {
            EXPECT_EQ(get(m, G, n), 0x89ABCDEFu & mask(n));
        }
        objFree(frame);
    }
    for (uint32_t k : {0u, 1u, 0xFFu, 0x100u, 0x10000u, 0x020105u, 0xFFFFFFu}) {
        SCOPED_TRACE(k);
        ocode_t *bump = okzBumpFarRomPointer(k, {1, "t.c"});
        sim_machine m = machine(bump);
        // The start value makes the low bytes carry. Adding 0xFF gives 0xF3 + 0xFF = 0x1F2, so the
        // pointer becomes 0x01F4F2. Adding 0xFFFFFF carries through all three bytes and ends at
        // 0x01F3F2, one below the start; the mask in the check keeps the 21 address bits.
        sim_set_tblptr(m, 0x01F3F3);
        if (sim_run(m)) {
            EXPECT_EQ(sim_tblptr(m), (0x01F3F3 + k) & 0x1FFFFF);
        }
        objFree(bump);
    }
}

}  // namespace
}  // namespace codegen_test
