// The byte-wide emission helpers: their sequences per operand kind, the
// shift costs against the shifts, and the shifts and in-place operations
// run on the simulator.
#include "codegen/genkz-8.h"

#include "codegen/genlayer.h"
#include "emit_fixture.h"
#include "translate/pcodell.h"

namespace codegen_test {
namespace {

using Emit8 = Emit;

// A row gives a label, a lambda that builds the code and the listing that code must print. In the
// listing, operand 2 of a file instruction selects the destination (0 is W, 1 the byte itself) and
// operand 3 is the bank bit. Slot 0 is reached directly through INDF2, while slot 3 needs its
// offset in W first, so PLUSW2 costs one more instruction and overwrites W. The "Next" helpers
// differ from the plain ones only for B_ADD, which must take in the carry; the bitwise operators
// have none to pass on.
TEST_F(Emit8, SingleInstructionsAndLiterals) {
    // Local copies of the fixture's pointers, because a lambda cannot name a data member in its
    // capture list.
    sym_record *g = this->g, *h = this->h;
    check_all({
        {"add literal", [] { return okzcopLW(B_ADD, 5, {1, "t.c"}); }, {"addlw 5"}},
        {"and literal", [] { return okzcopLW(B_AND, 0xF0, {1, "t.c"}); }, {"andlw 240"}},
        {"or literal", [] { return okzcopLW(B_OR, 1, {1, "t.c"}); }, {"iorlw 1"}},
        {"xor literal", [] { return okzcopLW(B_XOR, 0xFF, {1, "t.c"}); }, {"xorlw 255"}},
        {"subwf", [g] { return okzSubWF(g, 1, 0, 1, {1, "t.c"}); }, {"subwf g + 1, 0, 0"}},
        {"addwf banked", [h] { return okzcopWF(B_ADD, h, 2, 1, {1, "t.c"}); }, {"addwf h + 2, 1, 1"}},
        {"andwf", [g] { return okzcopWF(B_AND, g, 0, 0, {1, "t.c"}); }, {"andwf g, 0, 0"}},
        {"iorwf slot", [] { return okzcopWF_idx(B_OR, 3, 1, {1, "t.c"}); }, {"iorwf 3, 1, 0"}},
        {"xorwf slot", [] { return okzcopWF_idx(B_XOR, 0x104, 0, {1, "t.c"}); }, {"xorwf 4, 0, 0"}},
        {"add with carry", [g] { return okzcopWFNext(B_ADD, g, 1, 1, {1, "t.c"}); }, {"addwfc g + 1, 1, 0"}},
        {"and of a higher byte", [g] { return okzcopWFNext(B_AND, g, 1, 1, {1, "t.c"}); }, {"andwf g + 1, 1, 0"}},
        {"add with carry to a slot", [] { return okzcopWFNext_idx(B_ADD, 2, 0, {1, "t.c"}); }, {"addwfc 2, 0, 0"}},
        {"xor of a slot's higher byte", [] { return okzcopWFNext_idx(B_XOR, 2, 0, {1, "t.c"}); }, {"xorwf 2, 0, 0"}},
        {"complement of slot 0", [] { return okzComplementStack8(0, {1, "t.c"}); }, {"comf INDF2, 0, 0"}},
        {"complement of slot 3", [] { return okzComplementStack8(3, {1, "t.c"}); }, {"movlw 3", "comf PLUSW2, 0, 0"}},
        {"a literal's low byte", [] { return okzLoadLW(0x1FE, {1, "t.c"}); }, {"movlw 254"}},
        {"integer bytes", [] { return okzLoadLiteralW(INT_CONST, 0x12345678, 0, {1, "t.c"}); }, {"movlw 120"}},
        {"high byte", [] { return okzLoadLiteralHighW(INT_CONST, 0x12345678, 0, {1, "t.c"}); }, {"movlw 86"}},
        {"upper byte", [] { return okzLoadLiteralUpperW(INT_CONST, 0x12345678, 0, {1, "t.c"}); }, {"movlw 52"}},
        {"top byte", [] { return okzLoadLiteralVeryUpperW(INT_CONST, 0x12345678, 0, {1, "t.c"}); }, {"movlw 18"}},
        {"address low", [g] { return okzLoadLiteralW(RELOC_CONST, address_of(g), 2, {1, "t.c"}); }, {"movlw g + 2"}},
        {"address high", [g] { return okzLoadLiteralHighW(RELOC_CONST, address_of(g), 0, {1, "t.c"}); },
         {"movlw high( g )"}},
        {"address upper", [g] { return okzLoadLiteralUpperW(RELOC_CONST, address_of(g), 1, {1, "t.c"}); },
         {"movlw upper( g + 1 )"}},
        {"sublw keeps the literal", [] { return okzSubLiteralW(INT_CONST, 0x1FF, 0, {1, "t.c"}); }, {"sublw 511"}},
        {"sublw of an address", [g] { return okzSubLiteralW(RELOC_CONST, address_of(g), 1, {1, "t.c"}); },
         {"sublw g + 1"}},
        {"addlw", [] { return okzAddLiteralW(INT_CONST, 7, 0, {1, "t.c"}); }, {"addlw 7"}},
        {"addlw of an address", [g] { return okzAddLiteralW(RELOC_CONST, address_of(g), 0, {1, "t.c"}); },
         {"addlw g"}},
        {"andlw", [] { return okzAndLiteralW(INT_CONST, 0x0F, 0, {1, "t.c"}); }, {"andlw 15"}},
        {"andlw of an address", [g] { return okzAndLiteralW(RELOC_CONST, address_of(g), 0, {1, "t.c"}); },
         {"andlw g"}},
        {"iorlw", [] { return okzORLiteralW(INT_CONST, 0x80, 0, {1, "t.c"}); }, {"iorlw 128"}},
        {"iorlw of an address", [g] { return okzORLiteralW(RELOC_CONST, address_of(g), 0, {1, "t.c"}); },
         {"iorlw g"}},
        {"xorlw", [] { return okzXORLiteralW(INT_CONST, 3, 0, {1, "t.c"}); }, {"xorlw 3"}},
        {"xorlw of an address", [g] { return okzXORLiteralW(RELOC_CONST, address_of(g), 0, {1, "t.c"}); },
         {"xorlw g"}},
    });
    // The address constants take the relocations of their byte.
    ocode_t *high = okzLoadLiteralHighW(RELOC_CONST, address_of(g), 0, {1, "t.c"});
    // The rows above compare printed text only. The relocation kind is a separate field of the
    // operand, so a wrong one could hide behind a correct-looking listing.
    EXPECT_EQ(high->data.inst.ins->operand[0].reloc_type, RELOC_HIGH);
    objFree(high);
}

// EXPECT_DEATH runs its statement in a child process, so an abort there leaves this process and
// the fixture's state as they were. Neither 4 nor -1 is an operator the helpers accept, and both
// ends of the range are tried.
TEST_F(Emit8, BadOperatorOrConstantKindsAreInternalErrors) {
    sym_record *g = this->g;
    EXPECT_DEATH(okzcopLW(4, 1, {1, "t.c"}), "Internal compiler error");
    EXPECT_DEATH(okzcopWF(-1, g, 0, 1, {1, "t.c"}), "Internal compiler error");
    EXPECT_DEATH(okzcop8A_Iconst(4, g, 0, 0, 3, nullptr, {1, "t.c"}), "Internal compiler error");
    EXPECT_DEATH(okzLoadLiteralW(FLOAT_CONST, 0, 0, {1, "t.c"}), "Internal compiler error");
    // An address has a low, a high and an upper byte but no fourth one, so the very-upper helper
    // accepts integers yet must refuse a relocatable constant.
    EXPECT_DEATH(okzLoadLiteralVeryUpperW(RELOC_CONST, address_of(g), 0, {1, "t.c"}), "Internal compiler error");
    EXPECT_DEATH(okzAddLiteralW(FLOAT_CONST, 0, 0, {1, "t.c"}), "Internal compiler error");
    // The same limit applies to stores: the 3 before the source position asks for byte 3 of an
    // address. The call below instead passes 3 as the constant's kind, which must be refused
    // whatever byte is asked for.
    EXPECT_DEATH(okzStoreLiteralF(g, 0, 0, RELOC_CONST, address_of(g), 0, 3, {1, "t.c"}), "Internal compiler error");
    EXPECT_DEATH(okzStoreLiteralF(g, 0, 0, 3, 0, 0, 0, {1, "t.c"}), "Internal compiler error");
}

// The last number before the source position picks the byte of the constant, independently of the
// offset within the destination. Bytes 0x00 and 0xFF take one instruction and leave W alone; other
// values travel through W, so a caller must not keep anything there across the store.
TEST_F(Emit8, ConstantByteStores) {
    sym_record *g = this->g, *h = this->h;
    // From the low end the bytes are 0x00, 0xFF, 0x12 and 0x00, so one value covers the clear, the
    // set, the general store (0x12 is 18) and a zero top byte.
    const intptr_t value = 0x0012FF00;
    check_all({
        {"zero byte",
         [g] {
             return okzStoreLiteralF(g, 0, 0, INT_CONST, value, 0, 0, {1, "t.c"});
         },
         {"clrf g, 0"}},
        {"all ones",
         [g] {
             return okzStoreLiteralF(g, 1, 0, INT_CONST, value, 0, 1, {1, "t.c"});
         },
         {"setf g + 1, 0"}},
        {"other byte",
         [h] {
             return okzStoreLiteralF(h, 2, 1, INT_CONST, value, 0, 2, {1, "t.c"});
         },
         {"movlw 18", "movwf h + 2, 1"}},
        {"into W",
         [] {
             // With W as the destination the literal is already in place after movlw, so no movwf
             // follows.
             return okzStoreLiteralF(WREGsym, 0, 0, INT_CONST, value, 0, 2, {1, "t.c"});
         },
         {"movlw 18"}},
        {"zero into W",
         [] {
             return okzStoreLiteralF(WREGsym, 0, 0, INT_CONST, value, 0, 3, {1, "t.c"});
         },
         {"clrf WREG, 0"}},
        // 1.5f is 0x3FC00000.
        {"float byte 2",
         [g] {
             // A float constant is passed as its bit pattern. Byte 2 of 0x3FC00000 is 0xC0, which
             // gives movlw 192.
             return okzStoreLiteralF(g, 2, 0, FLOAT_CONST, 0x3FC00000, 0, 2, {1, "t.c"});
         },
         {"movlw 192", "movwf g + 2, 0"}},
        {"address high byte",
         [g, h] {
             // The 1 after the address is an offset added to the symbol, and the second 1 picks
             // the high byte, hence high( h + 1 ). The value of an address is unknown until
             // linking, so the clear and set shortcuts cannot be applied to it.
             return okzStoreLiteralF(g, 0, 0, RELOC_CONST, address_of(h), 1, 1, {1, "t.c"});
         },
         {"movlw high( h + 1 )", "movwf g, 0"}},
        {"address upper byte into W",
         [h] {
             return okzStoreLiteralF(WREGsym, 0, 0, RELOC_CONST, address_of(h), 0, 2, {1, "t.c"});
         },
         {"movlw upper( h )"}},
    });
}

// Only the low eight bits of the constant count: 0x100 acts as 0 and gives clrf. A mask with a
// single clear bit becomes bcf (0xF7 lacks bit 3), one with a single set bit becomes bsf or btg,
// and an operation that changes nothing yields an empty listing. A higher byte may not drop an
// addition of 0, because the carry from the byte below still has to be added. In a one-bit field
// only the constant's lowest bit matters, and adding is the same as toggling: adding 3 gives btg,
// adding 2 gives nothing.
TEST_F(Emit8, InPlaceConstantOperationsTakeTheirShortcuts) {
    sym_record *g = this->g, *h = this->h;
    check_all({
        {"and with all ones", [g] { return okzcopLiteralF(B_AND, g, 0, 0xFF, 0, {1, "t.c"}); }, {}},
        {"and clearing one bit", [g] { return okzcopLiteralF(B_AND, g, 0, 0xF7, 0, {1, "t.c"}); }, {"bcf g, 3, 0"}},
        {"and with zero", [g] { return okzcopLiteralF(B_AND, g, 1, 0x100, 0, {1, "t.c"}); }, {"clrf g + 1, 0"}},
        {"and in general", [g] { return okzcopLiteralF(B_AND, g, 0, 0xF0, 0, {1, "t.c"}); },
         {"movlw 240", "andwf g, 1, 0"}},
        {"or with zero", [g] { return okzcopLiteralF(B_OR, g, 0, 0, 0, {1, "t.c"}); }, {}},
        {"or setting one bit", [h] { return okzcopLiteralF(B_OR, h, 0, 0x40, 1, {1, "t.c"}); }, {"bsf h, 6, 1"}},
        {"or with all ones", [g] { return okzcopLiteralF(B_OR, g, 0, 0xFF, 0, {1, "t.c"}); }, {"setf g, 0"}},
        {"or in general", [g] { return okzcopLiteralF(B_OR, g, 0, 0x41, 0, {1, "t.c"}); },
         {"movlw 65", "iorwf g, 1, 0"}},
        {"xor with zero", [g] { return okzcopLiteralF(B_XOR, g, 0, 0, 0, {1, "t.c"}); }, {}},
        {"xor toggling one bit", [g] { return okzcopLiteralF(B_XOR, g, 0, 1, 0, {1, "t.c"}); }, {"btg g, 0, 0"}},
        {"xor with all ones", [g] { return okzcopLiteralF(B_XOR, g, 0, 0xFF, 0, {1, "t.c"}); }, {"comf g, 1, 0"}},
        {"xor in general", [g] { return okzcopLiteralF(B_XOR, g, 0, 0x11, 0, {1, "t.c"}); },
         {"movlw 17", "xorwf g, 1, 0"}},
        {"add zero", [g] { return okzcopLiteralF(B_ADD, g, 0, 0, 0, {1, "t.c"}); }, {}},
        {"add one has no shortcut", [g] { return okzcopLiteralF(B_ADD, g, 0, 1, 0, {1, "t.c"}); },
         {"movlw 1", "addwf g, 1, 0"}},
        {"higher byte: add zero still carries", [g] { return okzcopLiteralFNext(B_ADD, g, 1, 0, 0, {1, "t.c"}); },
         {"movlw 0", "addwfc g + 1, 1, 0"}},
        {"higher byte: and clearing one bit", [g] { return okzcopLiteralFNext(B_AND, g, 1, 0x7F, 0, {1, "t.c"}); },
         {"bcf g + 1, 7, 0"}},
        {"higher byte: or in general", [g] { return okzcopLiteralFNext(B_OR, g, 1, 0x30, 0, {1, "t.c"}); },
         {"movlw 48", "iorwf g + 1, 1, 0"}},
        {"higher byte: xor with zero", [g] { return okzcopLiteralFNext(B_XOR, g, 1, 0, 0, {1, "t.c"}); }, {}},
        {"one-bit field: add odd", [g] { return okzcopBitfieldOneLiteral(B_ADD, g, 1, 0, 5, 3, {1, "t.c"}); },
         {"btg g + 1, 5, 0"}},
        {"one-bit field: add even", [g] { return okzcopBitfieldOneLiteral(B_ADD, g, 1, 0, 5, 2, {1, "t.c"}); }, {}},
        {"one-bit field: xor odd", [g] { return okzcopBitfieldOneLiteral(B_XOR, g, 0, 0, 2, 1, {1, "t.c"}); },
         {"btg g, 2, 0"}},
        {"one-bit field: or odd", [g] { return okzcopBitfieldOneLiteral(B_OR, g, 0, 0, 2, 1, {1, "t.c"}); },
         {"bsf g, 2, 0"}},
        {"one-bit field: or even", [g] { return okzcopBitfieldOneLiteral(B_OR, g, 0, 0, 2, 0, {1, "t.c"}); }, {}},
        {"one-bit field: and even", [g] { return okzcopBitfieldOneLiteral(B_AND, g, 0, 0, 7, 0xFE, {1, "t.c"}); },
         {"bcf g, 7, 0"}},
        {"one-bit field: and odd", [g] { return okzcopBitfieldOneLiteral(B_AND, g, 0, 0, 7, 1, {1, "t.c"}); }, {}},
        {"one-bit slot field: add odd", [] { return okzcopBitfieldOneLiteral_idx(B_ADD, 4, 1, 1, {1, "t.c"}); },
         {"btg 4, 1, 0"}},
        {"one-bit slot field: or odd", [] { return okzcopBitfieldOneLiteral_idx(B_OR, 4, 1, 1, {1, "t.c"}); },
         {"bsf 4, 1, 0"}},
        {"one-bit slot field: and even", [] { return okzcopBitfieldOneLiteral_idx(B_AND, 4, 1, 0, {1, "t.c"}); },
         {"bcf 4, 1, 0"}},
        {"one-bit slot field: xor even", [] { return okzcopBitfieldOneLiteral_idx(B_XOR, 4, 1, 0, {1, "t.c"}); },
         {}},
    });
}

// okzcop8A and okzcop8A_Iconst: the listing and the word count.
struct counted_case {
    const char *what;
    // Builds the row's code and stores its word count through the pointer. Taking the pointer as a
    // parameter lets the loop run the same row again with null.
    std::function<ocode_t *(int *)> code;
    // One entry per printed instruction, which is not the same as words: a movff line stands for
    // two.
    lines expected;
};

// The source byte goes to W, then the operation is applied to the destination in place. Program
// memory cannot be changed directly, so tblrd fetches the byte into TABLAT, the operation works
// there and tblwt writes it back. A slot above 0 needs W for its offset just when W must hold the
// operand, so the slot is copied to the cell behind FSR1, combined there and copied back with the
// offset loaded again.
TEST_F(Emit8, ByteOperationsOnEveryOperandKind) {
    sym_record *g = this->g, *h = this->h;
    // Constants with a one-instruction form need no operand in W. Adding 0xFF is decf, since
    // adding 255 modulo 256 subtracts 1. Clearing or setting a program memory byte skips tblrd
    // because the old value does not matter, while toggling a bit must read first. The same saving
    // lets slot 2 be complemented through PLUSW2 with no scratch copy, as W has to hold only the
    // offset.
    const counted_case cases[] = {
        // x op= y: destination kinds, then source kinds.
        {"slot 4 op= program memory",
         [](int *n) { return okzcop8A(B_ADD, INDF2sym, 4, 0, TBLPTRLsym, 0, 0, n, {1, "t.c"}); },
         {"movlw 4", "movff PLUSW2 / INDF1", "tblrd", "movf TABLAT, 0, 0", "addwf INDF1, 1, 0", "movlw 4",
          "movff INDF1 / PLUSW2"}},
        {"slot 0 op= W", [](int *n) { return okzcop8A(B_OR, INDF2sym, 0, 0, WREGsym, 0, 0, n, {1, "t.c"}); },
         {"iorwf INDF2, 1, 0"}},
        {"FSR0 op= banked", [h](int *n) { return okzcop8A(B_XOR, INDF0sym, 7, 1, h, 1, 1, n, {1, "t.c"}); },
         {"movlb high( h + 1 )", "movf h + 1, 0, 1", "xorwf INDF0, 1, 0"}},
        {"program memory op= FSR0",
         [](int *n) { return okzcop8A(B_AND, TBLPTRLsym, 0, 0, INDF0sym, 0, 0, n, {1, "t.c"}); },
         {"movf INDF0, 0, 0", "tblrd", "andwf TABLAT, 1, 0", "tblwt"}},
        {"banked op= slot 3", [h](int *n) { return okzcop8A(B_ADD, h, 0, 1, INDF2sym, 3, 0, n, {1, "t.c"}); },
         {"movlw 3", "movf PLUSW2, 0, 0", "movlb high( h )", "addwf h, 1, 1"}},
        {"access op= slot 0", [g](int *n) { return okzcop8A(B_ADD, g, 1, 0, INDF2sym, 0, 0, n, {1, "t.c"}); },
         {"movf INDF2, 0, 0", "addwf g + 1, 1, 0"}},
        {"access op= access", [g](int *n) { return okzcop8A(B_OR, g, 0, 0, g, 2, 0, n, {1, "t.c"}); },
         {"movf g + 2, 0, 0", "iorwf g, 1, 0"}},
        // x op= k: the one-instruction forms on each kind.
        {"banked += 1", [h](int *n) { return okzcop8A_Iconst(B_ADD, h, 0, 1, 1, n, {1, "t.c"}); },
         {"movlb high( h )", "incf h, 1, 1"}},
        {"program memory &= 0", [](int *n) { return okzcop8A_Iconst(B_AND, TBLPTRLsym, 0, 0, 0, n, {1, "t.c"}); },
         {"clrf TABLAT, 0", "tblwt"}},
        {"program memory |= 0xFF", [](int *n) { return okzcop8A_Iconst(B_OR, TBLPTRLsym, 0, 0, 0xFF, n, {1, "t.c"}); },
         {"setf TABLAT, 0", "tblwt"}},
        {"program memory ^= 0x08", [](int *n) { return okzcop8A_Iconst(B_XOR, TBLPTRLsym, 0, 0, 8, n, {1, "t.c"}); },
         {"tblrd", "btg TABLAT, 3, 0", "tblwt"}},
        {"FSR0 += 0xFF", [](int *n) { return okzcop8A_Iconst(B_ADD, INDF0sym, 0, 0, 0xFF, n, {1, "t.c"}); },
         {"decf INDF0, 1, 0"}},
        {"slot 2 ^= 0xFF", [](int *n) { return okzcop8A_Iconst(B_XOR, INDF2sym, 2, 0, 0xFF, n, {1, "t.c"}); },
         {"movlw 2", "comf PLUSW2, 1, 0"}},
        {"slot 0 &= 0xBF", [](int *n) { return okzcop8A_Iconst(B_AND, INDF2sym, 0, 0, 0xBF, n, {1, "t.c"}); },
         {"bcf INDF2, 6, 0"}},
        {"access |= 0x02", [g](int *n) { return okzcop8A_Iconst(B_OR, g, 0, 0, 2, n, {1, "t.c"}); }, {"bsf g, 1, 0"}},
        // x op= k in general.
        {"slot 5 += 3", [](int *n) { return okzcop8A_Iconst(B_ADD, INDF2sym, 5, 0, 3, n, {1, "t.c"}); },
         {"movlw 5", "movff PLUSW2 / INDF1", "movlw 3", "addwf INDF1, 1, 0", "movlw 5", "movff INDF1 / PLUSW2"}},
        {"slot 0 += 3", [](int *n) { return okzcop8A_Iconst(B_ADD, INDF2sym, 0, 0, 3, n, {1, "t.c"}); },
         {"movlw 3", "addwf INDF2, 1, 0"}},
        {"program memory &= 0x0F", [](int *n) { return okzcop8A_Iconst(B_AND, TBLPTRLsym, 0, 0, 0xF, n, {1, "t.c"}); },
         {"movlw 15", "tblrd", "andwf TABLAT, 1, 0", "tblwt"}},
        {"banked ^= 0x33", [h](int *n) { return okzcop8A_Iconst(B_XOR, h, 1, 1, 0x33, n, {1, "t.c"}); },
         {"movlw 51", "movlb high( h + 1 )", "xorwf h + 1, 1, 1"}},
        {"access += 0", [g](int *n) { return okzcop8A_Iconst(B_ADD, g, 0, 0, 0x100, n, {1, "t.c"}); }, {}},
        {"access &= 0xFF", [g](int *n) { return okzcop8A_Iconst(B_AND, g, 0, 0, 0xFF, n, {1, "t.c"}); }, {}},
    };
    for (const counted_case &row : cases) {
        // Starts at -1, which no code can measure, so a helper that forgets to store the count
        // fails even on rows that emit nothing and expect 0.
        int count = -1;
        ocode_t *code = row.code(&count);
        EXPECT_EQ(listing(code), row.expected) << row.what;
        EXPECT_EQ(count, words(code)) << row.what;
        objFree(code);
        // The count is optional.
        objFree(row.code(nullptr));
    }
    int count = -1;
    ocode_t *code = okzcop8A(B_ADD, INDF2sym, 4, 0, TBLPTRLsym, 0, 0, &count, {1, "t.c"});
    // A fixed number, so that a mistake shared by words and the helper's own count would still
    // show. The listing has seven instructions, two of them movff with two words each: 5 + 2 * 2 =
    // 9.
    EXPECT_EQ(count, 9);
    objFree(code);
}

// The loops rotate without carry and then clear the bit that wrapped round. They first move the
// count onto itself to set Z, so a count of 0 jumps past the loop, and decf comes last because
// OC_BNZ tests its result. Branch distances count words from the branch itself: OC_BZ in word 1
// plus 5 is word 6, just past the end, and OC_BNZ in word 5 minus 3 is the rotate in word 2.
// Changing the loop's length means changing both numbers.
TEST_F(Emit8, ShiftSequences) {
    sym_record *g = this->g, *h = this->h, *c = this->c;
    // A constant left shift of W is a multiplication by a power of two, so the result arrives in
    // PRODL, not in W. A right shift masks off the bits that fall out and then rotates the shorter
    // way: by 6, 0xA5 becomes 0x80 after andlw 192, and two left rotations give 0x02, which is
    // 0xA5 >> 6.
    check_all({
        {"right by W", [g] { return okzSHR8InPlaceByW(g, 1, 0, {1, "t.c"}); },
         {"movf WREG, 0, 0", "OC_BZ 5", "rrncf g + 1, 1, 0", "bcf g + 1, 7, 0", "decf WREG, 1, 0", "OC_BNZ -3"}},
        {"left by W", [h] { return okzSHL8InPlaceByW(h, 0, 1, {1, "t.c"}); },
         {"movf WREG, 0, 0", "OC_BZ 5", "rlncf h, 1, 1", "bcf h, 0, 1", "decf WREG, 1, 0", "OC_BNZ -3"}},
        {"W left by a byte", [c] { return okzSHL8WInPlaceByF(c, 0, 0, {1, "t.c"}); },
         {"movf c, 1, 0", "OC_BZ 5", "rlncf WREG, 1, 0", "andlw 254", "decf c, 1, 0", "OC_BNZ -3"}},
        {"W right by a byte", [] { return okzSHR8WInPlaceByF(TABLATsym, 0, 0, {1, "t.c"}); },
         {"movf TABLAT, 1, 0", "OC_BZ 5", "rrncf WREG, 1, 0", "andlw 127", "decf TABLAT, 1, 0", "OC_BNZ -3"}},
        {"W left by 3 into PRODL", [] { return okzSHL8WbyConst(3, {1, "t.c"}); }, {"mullw 8"}},
        {"W left by 7", [] { return okzSHL8WbyConst(7, {1, "t.c"}); }, {"mullw 128"}},
        {"W left by 8", [] { return okzSHL8WbyConst(8, {1, "t.c"}); }, {"clrf PRODL, 0"}},
        {"W left by 9", [] { return okzSHL8WbyConst(9, {1, "t.c"}); }, {"clrf PRODL, 0"}},
        {"W left by 0", [] { return okzSHL8WbyConst(0, {1, "t.c"}); }, {"movwf PRODL, 0"}},
        {"W right by 1", [] { return okzSHR8WbyConst(1, {1, "t.c"}); }, {"andlw 254", "rrncf WREG, 1, 0"}},
        {"W right by 3", [] { return okzSHR8WbyConst(3, {1, "t.c"}); },
         {"andlw 248", "rrncf WREG, 1, 0", "rrncf WREG, 1, 0", "rrncf WREG, 1, 0"}},
        {"W right by 4", [] { return okzSHR8WbyConst(4, {1, "t.c"}); }, {"andlw 240", "swapf WREG, 1, 0"}},
        {"W right by 5", [] { return okzSHR8WbyConst(5, {1, "t.c"}); },
         {"andlw 224", "swapf WREG, 1, 0", "rrncf WREG, 1, 0"}},
        {"W right by 6", [] { return okzSHR8WbyConst(6, {1, "t.c"}); },
         {"andlw 192", "rlncf WREG, 1, 0", "rlncf WREG, 1, 0"}},
        {"W right by 7", [] { return okzSHR8WbyConst(7, {1, "t.c"}); }, {"andlw 128", "rlncf WREG, 1, 0"}},
        {"W right by 0", [] { return okzSHR8WbyConst(0, {1, "t.c"}); }, {}},
        {"W right by 8", [] { return okzSHR8WbyConst(8, {1, "t.c"}); }, {"clrf WREG, 0"}},
    });
}

// Most middle counts combine a nibble swap with a rotation in W and a mask. Left by 3 on 0xA5:
// swapf gives 0x5A, rrncf gives 0x2D, and andlw 248 leaves 0x28, the low byte of 0xA5 << 3. For 7,
// the one surviving bit is rotated into the carry, clrf empties the byte without touching the
// carry, and a second rotation brings the bit back in at the other end.
TEST_F(Emit8, InPlaceShiftsByAConstant) {
    sym_record *g = this->g;
    const struct {
        uint32_t count;
        // Expected listings for byte g and for frame slot 4, left then right. They differ beyond
        // the operand only for a left shift by 2: movff takes full data addresses and cannot name
        // a slot relative to FSR2, so the slot gets movf and movwf, which is also two words.
        lines left, left_idx, right, right_idx;
    } cases[] = {
        {0, {}, {}, {}, {}},
        {1, {"bcf g, 7, 0", "rlncf g, 1, 0"}, {"bcf 4, 7, 0", "rlncf 4, 1, 0"}, {"bcf g, 0, 0", "rrncf g, 1, 0"},
         {"bcf 4, 0, 0", "rrncf 4, 1, 0"}},
        {2, {"movlw 4", "mulwf g, 0", "movff PRODL / g"}, {"movlw 4", "mulwf 4, 0", "movf PRODL, 0, 0", "movwf 4, 0"},
         {"bcf STATUS, 0, 0", "rrcf g, 1, 0", "bcf STATUS, 0, 0", "rrcf g, 1, 0"},
         {"bcf STATUS, 0, 0", "rrcf 4, 1, 0", "bcf STATUS, 0, 0", "rrcf 4, 1, 0"}},
        {3, {"swapf g, 0, 0", "rrncf WREG, 1, 0", "andlw 248", "movwf g, 0"},
         {"swapf 4, 0, 0", "rrncf WREG, 1, 0", "andlw 248", "movwf 4, 0"},
         {"swapf g, 0, 0", "rlncf WREG, 1, 0", "andlw 31", "movwf g, 0"},
         {"swapf 4, 0, 0", "rlncf WREG, 1, 0", "andlw 31", "movwf 4, 0"}},
        {4, {"swapf g, 0, 0", "andlw 240", "movwf g, 0"}, {"swapf 4, 0, 0", "andlw 240", "movwf 4, 0"},
         {"swapf g, 0, 0", "andlw 15", "movwf g, 0"}, {"swapf 4, 0, 0", "andlw 15", "movwf 4, 0"}},
        {5, {"swapf g, 0, 0", "rlncf WREG, 1, 0", "andlw 224", "movwf g, 0"},
         {"swapf 4, 0, 0", "rlncf WREG, 1, 0", "andlw 224", "movwf 4, 0"},
         {"swapf g, 0, 0", "rrncf WREG, 1, 0", "andlw 7", "movwf g, 0"},
         {"swapf 4, 0, 0", "rrncf WREG, 1, 0", "andlw 7", "movwf 4, 0"}},
        {6, {"rrncf g, 0, 0", "rrncf WREG, 1, 0", "andlw 192", "movwf g, 0"},
         {"rrncf 4, 0, 0", "rrncf WREG, 1, 0", "andlw 192", "movwf 4, 0"},
         {"rlncf g, 0, 0", "rlncf WREG, 1, 0", "andlw 3", "movwf g, 0"},
         {"rlncf 4, 0, 0", "rlncf WREG, 1, 0", "andlw 3", "movwf 4, 0"}},
        {7, {"rrcf g, 1, 0", "clrf g, 0", "rrcf g, 1, 0"}, {"rrcf 4, 1, 0", "clrf 4, 0", "rrcf 4, 1, 0"},
         {"rlcf g, 1, 0", "clrf g, 0", "rlcf g, 1, 0"}, {"rlcf 4, 1, 0", "clrf 4, 0", "rlcf 4, 1, 0"}},
        // Every bit shifted out: the byte becomes 0.
        {8, {"clrf g, 0"}, {"clrf 4, 0"}, {"clrf g, 0"}, {"clrf 4, 0"}},
        {200, {"clrf g, 0"}, {"clrf 4, 0"}, {"clrf g, 0"}, {"clrf 4, 0"}},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.count);
        uint32_t n = row.count;
        // The same row drives all four helpers, so a count added to the table has to state what
        // each of them emits.
        check_all({
            {"left", [g, n] { return okzSHL8InPlaceByConst(g, 0, 0, n, {1, "t.c"}); }, row.left},
            {"left slot", [n] { return okzSHL8InPlaceByConst_idx(4, n, {1, "t.c"}); }, row.left_idx},
            {"right", [g, n] { return okzSHR8InPlaceByConst(g, 0, 0, n, {1, "t.c"}); }, row.right},
            {"right slot", [n] { return okzSHR8InPlaceByConst_idx(4, n, {1, "t.c"}); }, row.right_idx},
        });
    }
}

// The cost functions predict the size without building code, so they must change together with the
// sequences they describe. All byte-sized counts are compared, which covers the whole range from 8
// up where the result is a single clrf.
TEST_F(Emit8, ShiftCostsAreTheWordsOfTheShifts) {
    for (uint32_t count = 0; count < 256; count++) {
        ocode_t *left = okzSHL8InPlaceByConst(g, 0, 0, count, {1, "t.c"});
        ocode_t *left_idx = okzSHL8InPlaceByConst_idx(3, count, {1, "t.c"});
        ocode_t *right = okzSHR8InPlaceByConst(g, 0, 0, count, {1, "t.c"});
        ocode_t *right_idx = okzSHR8InPlaceByConst_idx(3, count, {1, "t.c"});
        EXPECT_EQ(okzSHL8InPlaceByConstCost(count), words(left)) << count;
        EXPECT_EQ(okzSHL8InPlaceByConstCost_idx(count), words(left_idx)) << count;
        EXPECT_EQ(okzSHR8InPlaceByConstCost(count), words(right)) << count;
        EXPECT_EQ(okzSHR8InPlaceByConstCost_idx(count), words(right_idx)) << count;
        for (ocode_t *code : {left, left_idx, right, right_idx}) objFree(code);
    }
    // Indexed by the count from 0 to 8. Count 2 costs 4 although its listing has three lines,
    // because movff takes two words.
    const int expected[] = {0, 2, 4, 4, 3, 4, 4, 3, 1};
    for (uint32_t count = 0; count <= 8; count++) EXPECT_EQ(okzSHL8InPlaceByConstCost(count), expected[count]);
    // The largest count must still fall into the branch for 8 and above; a cost function that
    // narrowed it or read it as a negative number could miss that.
    EXPECT_EQ(okzSHR8InPlaceByConstCost(0xFFFFFFFFu), 1);
}

// ---- on the simulator ----

const uint8_t s_patterns[] = {0x01, 0x80, 0xA5, 0xFF, 0x5A};

// The expected result, computed on the host. Counts of 8 and more are answered first because the
// byte is promoted to int, where shifting by 32 or more is undefined, and the tests pass counts up
// to 255. The cast drops what was shifted past bit 7: 0xA5 << 3 is 0x528 and becomes 0x28.
uint8_t shifted(uint8_t value, bool left, unsigned count) {
    if (count >= 8) return 0;
    return static_cast<uint8_t>(left ? value << count : value >> count);
}

// The shifted byte: where it lives and how the helpers name it.
struct shifted_byte {
    const char *name;
    // The symbol and offset go to the helper, while the address is where the simulator's memory is
    // written and read. Both have to name the same byte, so an edit to one needs the matching edit
    // to the other.
    sym_record *sym;
    int32_t off;
    uint32_t address;
};

class Emit8Sim : public Emit {
protected:
    // Built on request because g and h are members of the fixture object. For INDF0sym the address
    // is that of the byte FSR0 points to, not of the INDF0 register.
    std::vector<shifted_byte> bytes() const {
        return {{"access RAM", g, 1, G + 1}, {"banked RAM", h, 2, H + 2}, {"behind FSR0", INDF0sym, 0, POINTEE},
                {"TABLAT", TABLATsym, 0, 0xFF5}};
    }
};

// The ways a count reaches W before a shift by W: an instruction that sets
// no flag (MOVLW, MOVFF) or one that sets Z from it (MOVF), each after code
// that left Z set and after code that left it clear.
TEST_F(Emit8Sim, ShiftsByWForEveryCountAndWayTheCountArrives) {
    enum { BY_MOVLW, BY_MOVFF, BY_MOVF };
    for (bool left : {true, false}) {
        for (const shifted_byte &x : bytes()) {
            for (int way : {BY_MOVLW, BY_MOVFF, BY_MOVF}) {
                // Running to 9 shows that the loop also holds past the width of the byte, where
                // the result must stay 0.
                for (unsigned count = 0; count <= 9; count++) {
                    ocode_t *code = nullptr;
                    if (way == BY_MOVLW) code = ocodeInst(ikz_MOVLW(count), {1, "t.c"});
                    if (way == BY_MOVFF) code = okzMovFFX(1, c, 0, WREGsym, 0, {1, "t.c"});
                    if (way == BY_MOVF) code = ocodeInst(ikz_opWF(MOVF, c, 0, 0), {1, "t.c"});
                    // The shift is joined directly to the instruction that loaded the count, so it
                    // sees W and the flags just as that instruction left them.
                    code = objAppend(code, left ? okzSHL8InPlaceByW(x.sym, x.off, 0, {1, "t.c"})
                                                : okzSHR8InPlaceByW(x.sym, x.off, 0, {1, "t.c"}));
                    // The initial Z matters for MOVLW and MOVFF, which do not change it. If the
                    // shift relied on the flag as it found it, a stale set Z would skip a shift by
                    // 3, and a stale clear Z would enter the loop with count 0, decrement to 255
                    // and shift the byte down to 0.
                    for (bool stale_z : {true, false}) {
                        for (uint8_t value : s_patterns) {
                            SCOPED_TRACE(testing::Message() << (left ? "left " : "right ") << x.name << ", way "
                                                            << way << ", count " << count << ", Z before "
                                                            << stale_z << ", value " << int(value));
                            // A new machine for each value, since the run changes the shifted
                            // byte, W and the flags. The code itself is shared and is released
                            // only after the last of these runs.
                            sim_machine m = machine(code);
                            sim_write_data(m, C, static_cast<uint8_t>(count));
                            sim_write_data(m, x.address, value);
                            sim_set_flag(m, SIM_Z, stale_z);
                            if (!sim_run(m)) return;
                            EXPECT_EQ(sim_read_data(m, x.address), shifted(value, left, count));
                        }
                    }
                    objFree(code);
                }
            }
        }
    }
}

TEST_F(Emit8Sim, ShiftsOfWByAByteCount) {
    for (bool left : {true, false}) {
        // The helper expects its value in W already, so a MOVF from g goes in front. The count
        // stays in c, which the loop uses directly.
        ocode_t *code = ocodeInst(ikz_opWF(MOVF, g, 0, 0), {1, "t.c"});
        code =
            objAppend(code, left ? okzSHL8WInPlaceByF(c, 0, 0, {1, "t.c"}) : okzSHR8WInPlaceByF(c, 0, 0, {1, "t.c"}));
        // There is no shortcut for large counts here: 200 really runs the loop 200 times, and the
        // result must still be 0.
        for (unsigned count : {0u, 1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u, 9u, 200u}) {
            for (uint8_t value : s_patterns) {
                SCOPED_TRACE(testing::Message() << (left ? "left" : "right") << " by " << count << " of "
                                                << int(value));
                sim_machine m = machine(code);
                sim_write_data(m, G, value);
                sim_write_data(m, C, static_cast<uint8_t>(count));
                if (!sim_run(m)) return;
                EXPECT_EQ(sim_w(m), shifted(value, left, count));
                // The count byte serves as the loop counter and ends at 0, so a caller that needs
                // the count afterwards has to keep its own copy.
                EXPECT_EQ(sim_read_data(m, C), 0);
            }
        }
        objFree(code);
    }
}

TEST_F(Emit8Sim, ShiftsOfWByAConstant) {
    for (bool left : {true, false}) {
        for (unsigned count : {0u, 1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u, 9u, 255u}) {
            ocode_t *code = ocodeInst(ikz_opWF(MOVF, g, 0, 0), {1, "t.c"});
            code = objAppend(code, left ? okzSHL8WbyConst(count, {1, "t.c"}) : okzSHR8WbyConst(count, {1, "t.c"}));
            for (uint8_t value : s_patterns) {
                SCOPED_TRACE(testing::Message() << (left ? "left" : "right") << " by " << count << " of "
                                                << int(value));
                sim_machine m = machine(code);
                sim_write_data(m, G, value);
                if (!sim_run(m)) return;
                // The left shift leaves its result in PRODL, the right one in W.
                uint8_t result = left ? static_cast<uint8_t>(sim_prod(m)) : sim_w(m);
                // Only the low half of the product counts for a left shift. With 0xA5 and count 3,
                // mullw 8 gives 0x528 and the cast keeps 0x28.
                EXPECT_EQ(result, shifted(value, left, count));
            }
            objFree(code);
        }
    }
}

TEST_F(Emit8Sim, InPlaceShiftsByAConstant) {
    struct target {
        const char *name;
        // Takes the direction (true for left) and the count, so the loops below can treat a named
        // byte and a frame slot alike although their helpers have different parameters.
        std::function<ocode_t *(bool, uint32_t)> code;
        // Where the simulator holds the byte. Slot n lies n bytes above FRAME, so slot 6 is
        // checked at FRAME + 6.
        uint32_t address;
    };
    sym_record *g = this->g, *h = this->h;
    const target targets[] = {
        {"access RAM", [g](bool l, uint32_t n) { return l ? okzSHL8InPlaceByConst(g, 1, 0, n, {1, "t.c"})
                                                             : okzSHR8InPlaceByConst(g, 1, 0, n, {1, "t.c"}); },
         G + 1},
        {"banked RAM", [h](bool l, uint32_t n) { return l ? okzSHL8InPlaceByConst(h, 0, 0, n, {1, "t.c"})
                                                             : okzSHR8InPlaceByConst(h, 0, 0, n, {1, "t.c"}); },
         H},
        {"behind FSR0", [](bool l, uint32_t n) { return l ? okzSHL8InPlaceByConst(INDF0sym, 0, 0, n, {1, "t.c"})
                                                             : okzSHR8InPlaceByConst(INDF0sym, 0, 0, n, {1, "t.c"}); },
         POINTEE},
        {"slot 6", [](bool l, uint32_t n) { return l ? okzSHL8InPlaceByConst_idx(6, n, {1, "t.c"})
                                                        : okzSHR8InPlaceByConst_idx(6, n, {1, "t.c"}); },
         FRAME + 6},
    };
    // The listing test fixes which instructions are emitted; this one shows that they compute the
    // right byte. Counts 1 to 7 go through the differing sequences, and 8, 9 and 255 through the
    // clear.
    for (const target &t : targets) {
        for (bool left : {true, false}) {
            for (uint32_t count : {0u, 1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u, 9u, 255u}) {
                ocode_t *code = t.code(left, count);
                for (uint8_t value : s_patterns) {
                    SCOPED_TRACE(testing::Message() << t.name << (left ? " left" : " right") << " by " << count
                                                    << " of " << int(value));
                    sim_machine m = machine(code);
                    sim_write_data(m, t.address, value);
                    if (!sim_run(m)) return;
                    EXPECT_EQ(sim_read_data(m, t.address), shifted(value, left, count));
                }
                objFree(code);
            }
        }
    }
}

// The expected result of x op= y. The addition wraps as the byte does: 0xA6 + 0x5B is 0x101 and
// yields 0x01. Any code other than the first three counts as B_XOR, so a new operator needs its
// own case here.
uint8_t combined(int cop, uint8_t x, uint8_t y) {
    switch (cop) {
    case B_ADD: return static_cast<uint8_t>(x + y);
    case B_AND: return x & y;
    case B_OR: return x | y;
    default: return x ^ y;
    }
}

// x op= k and x op= y on every destination kind, the shortcuts included.
TEST_F(Emit8Sim, ByteOperationsComputeTheirResult) {
    const struct {
        const char *name;
        sym_record *sym;
        int32_t off;
        // Set to 1 for h only, which makes the helper emit movlb ahead of the access.
        int banked;
        uint32_t address;
    } destinations[] = {
        {"access RAM", g, 0, 0, G},       {"banked RAM", h, 3, 1, H + 3},      {"behind FSR0", INDF0sym, 0, 0, POINTEE},
        {"program memory", TBLPTRLsym, 0, 0, ROM_BYTE}, {"slot 0", INDF2sym, 0, 0, FRAME},
        {"slot 5", INDF2sym, 5, 0, FRAME + 5},
    };
    // Picked to reach the shortcuts: 0x00 and 0xFF for clear, set, complement, decrement or no
    // code at all, 0x01 for the increment, 0x08 for setting or toggling one bit and 0xF7 for
    // clearing one. 0x3C has none and takes the general path.
    const uint8_t constants[] = {0x00, 0x01, 0x08, 0xF7, 0xFF, 0x3C};
    const uint8_t x0 = 0xA6, y0 = 0x5B;
    for (const auto &d : destinations) {
        for (int cop : {B_ADD, B_AND, B_OR, B_XOR}) {
            for (uint8_t k : constants) {
                SCOPED_TRACE(testing::Message() << d.name << " op " << cop << " constant " << int(k));
                ocode_t *code = okzcop8A_Iconst(cop, d.sym, d.off, d.banked, k, nullptr, {1, "t.c"});
                sim_machine m = machine(code);
                sim_set_bsr(m, 0);  // a banked destination selects its bank itself
                // put and get are used for the destination, not the data memory calls, because one
                // row's address lies in program memory.
                put(m, d.address, x0);
                if (!sim_run(m)) return;
                EXPECT_EQ(get(m, d.address), combined(cop, x0, k));
                objFree(code);
            }
            SCOPED_TRACE(testing::Message() << d.name << " op " << cop << " a byte");
            // The source is a plain access RAM byte, so what varies is the destination. Slot 5 is
            // the demanding case: its value has to pass through the cell behind FSR1 and come back
            // to the slot for the check below to hold.
            ocode_t *code = okzcop8A(cop, d.sym, d.off, d.banked, g, 3, 0, nullptr, {1, "t.c"});
            sim_machine m = machine(code);
            sim_set_bsr(m, 0);
            put(m, d.address, x0);
            sim_write_data(m, G + 3, y0);
            if (!sim_run(m)) return;
            EXPECT_EQ(get(m, d.address), combined(cop, x0, y0));
            objFree(code);
        }
    }
}

}  // namespace
}  // namespace codegen_test
