// Encoding, decoding, operand fields and per-kind answers of the kz set.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "devices/mginst.h"

using namespace kz;

namespace {

// Operand layouts, as this test knows them.
enum layout { FDA, FBA, FA, K8, REL8, REL11, S, NONE, FSR, ULNK, CALLL, GOTOL, LFSRL, MOVFFL, MOVSL, W2 };

// Ties a layout to the answers the queries must give. The widths add up to the bits that the masks
// of its kinds leave free: FDA has 8 + 1 + 1 = 10, and its kinds use mask 0xFC00, which leaves
// ten. A new layout has to keep that sum, or the round trip cuts its samples to the wrong size.
struct layout_facts {
    int present[3];  // operand exists
    int width[3];    // its bits in the first word (0: none, or the value lies in the second word)
    // Expected relocation of operand two, with -1 for none. One value per layout is enough here,
    // whereas operand one's relocation differs within a layout (K8 has rows with 10, 13 and 4) and
    // so sits in the kind rows.
    int reloc_two;
    // Number, counted from 1, of the operand whose value reaches into the second word; 0 means the
    // instruction is a single word. CALL gives 1 because its address continues there, LFSR gives 2
    // because the first word holds only the top four bits of its literal.
    int word2_arg;
};

layout_facts facts(layout l) {
    switch (l) {
    case FDA: return {{1, 1, 1}, {8, 1, 1}, -1, 0};
    case FBA: return {{1, 1, 1}, {8, 3, 1}, -1, 0};
    case FA: return {{1, 1, 0}, {8, 1, 0}, -1, 0};
    case K8: case REL8: return {{1, 0, 0}, {8, 0, 0}, -1, 0};
    case REL11: return {{1, 0, 0}, {11, 0, 0}, -1, 0};
    case S: return {{1, 0, 0}, {1, 0, 0}, -1, 0};
    case NONE: return {{0, 0, 0}, {0, 0, 0}, -1, 0};
    case FSR: return {{1, 1, 0}, {2, 6, 0}, -1, 0};
    case ULNK: return {{1, 0, 0}, {6, 0, 0}, -1, 0};
    case CALLL: return {{1, 1, 0}, {8, 1, 0}, -1, 1};
    case GOTOL: return {{1, 0, 0}, {8, 0, 0}, -1, 1};
    case LFSRL: return {{1, 1, 0}, {2, 4, 0}, 17, 2};
    // Present with width 0 means the operand exists but has no bits in the first word: hasOperand
    // must say 1 while getOperand must return 0.
    case MOVFFL: return {{1, 1, 0}, {12, 0, 0}, -1, 2};
    case MOVSL: return {{1, 1, 0}, {7, 0, 0}, -1, 2};
    case W2: return {{1, 0, 0}, {12, 0, 0}, -1, 0};
    }
    // Reached only by a value outside the enumerators, since each of them returns above.
    return {};
}

// A word w fits a row when (w & mask) == opcode, so the opcode may have no bit outside its mask.
// For example 0x2755 & 0xFC00 is 0x2400, the row of kind 4. A relocation of -1 means the kind has
// none in that place.
struct kind_row {
    InstType kind;
    uint16_t opcode, mask;
    layout lay;
    int reloc_one, reloc_word2;
    bool extended;
};

// The 90 kinds of the set with their opcode, mask, layout and relocations.
const kind_row kKinds[] = {
    {1, 0xE800, 0xFF00, FSR, -1, -1, true},     {2, 0x0F00, 0xFF00, K8, 10, -1, false},
    {3, 0xE8C0, 0xFFC0, ULNK, -1, -1, true},    {4, 0x2400, 0xFC00, FDA, 10, -1, false},
    {5, 0x2000, 0xFC00, FDA, 10, -1, false},    {6, 0x0B00, 0xFF00, K8, 10, -1, false},
    {7, 0x1400, 0xFC00, FDA, 10, -1, false},    {9, 0xE200, 0xFF00, REL8, 20, -1, false},
    {10, 0x9000, 0xF000, FBA, 10, -1, false},   {11, 0xE600, 0xFF00, REL8, 20, -1, false},
    {12, 0xE300, 0xFF00, REL8, 20, -1, false},  {13, 0xE700, 0xFF00, REL8, 20, -1, false},
    {14, 0xE500, 0xFF00, REL8, 20, -1, false},  {15, 0xE100, 0xFF00, REL8, 20, -1, false},
    {16, 0xE400, 0xFF00, REL8, 20, -1, false},  {17, 0xD000, 0xF800, REL11, 19, -1, false},
    {19, 0x8000, 0xF000, FBA, 10, -1, false},   {20, 0xB000, 0xF000, FBA, 10, -1, false},
    {21, 0xA000, 0xF000, FBA, 10, -1, false},   {22, 0x7000, 0xF000, FBA, 10, -1, false},
    {23, 0xE000, 0xFF00, REL8, 20, -1, false},  {24, 0xEC00, 0xFE00, CALLL, 1, 14, false},
    {25, 0x0014, 0xFFFF, NONE, -1, -1, true},   {26, 0x6A00, 0xFE00, FA, 10, -1, false},
    {28, 0x0004, 0xFFFF, NONE, -1, -1, false},  {29, 0x1C00, 0xFC00, FDA, 10, -1, false},
    {30, 0x6200, 0xFE00, FA, 10, -1, false},    {31, 0x6400, 0xFE00, FA, 10, -1, false},
    {32, 0x6000, 0xFE00, FA, 10, -1, false},    {33, 0x0007, 0xFFFF, NONE, -1, -1, false},
    {34, 0x4C00, 0xFC00, FDA, 10, -1, false},   {35, 0x0400, 0xFC00, FDA, 10, -1, false},
    {36, 0x2C00, 0xFC00, FDA, 10, -1, false},   {37, 0xEF00, 0xFF00, GOTOL, 2, 14, false},
    {38, 0x0001, 0xFFFF, NONE, -1, -1, false},  {43, 0x2800, 0xFC00, FDA, 10, -1, false},
    {44, 0x3C00, 0xFC00, FDA, 10, -1, false},   {45, 0x4800, 0xFC00, FDA, 10, -1, false},
    {46, 0x0900, 0xFF00, K8, 10, -1, false},    {47, 0x1000, 0xFC00, FDA, 10, -1, false},
    {49, 0xEE00, 0xFFC0, LFSRL, -1, 18, false}, {50, 0x0021, 0xFFFF, NONE, -1, -1, false},
    {53, 0x5000, 0xFC00, FDA, 10, -1, false},   {54, 0xC000, 0xF000, MOVFFL, 15, 16, false},
    {58, 0x0100, 0xFF00, K8, 13, -1, false},    {61, 0x0E00, 0xFF00, K8, 10, -1, false},
    {63, 0xEB00, 0xFF80, MOVSL, -1, 16, true},  {64, 0xEB80, 0xFF80, MOVSL, -1, -1, true},
    {65, 0x6E00, 0xFE00, FA, 10, -1, false},    {66, 0x0D00, 0xFF00, K8, 10, -1, false},
    {67, 0x0200, 0xFE00, FA, 10, -1, false},    {68, 0x6C00, 0xFE00, FA, 10, -1, false},
    {70, 0x0000, 0xFFFF, NONE, -1, -1, false},  {72, 0x0022, 0xFFFF, NONE, -1, -1, false},
    {73, 0x0006, 0xFFFF, NONE, -1, -1, false},  {74, 0x0005, 0xFFFF, NONE, -1, -1, false},
    {75, 0xEA00, 0xFF00, K8, 4, -1, true},      {76, 0xD800, 0xF800, REL11, 19, -1, false},
    {77, 0x00FF, 0xFFFF, NONE, -1, -1, false},  {78, 0x0010, 0xFFFE, S, -1, -1, false},
    {79, 0x0C00, 0xFF00, K8, 10, -1, false},    {80, 0x0012, 0xFFFE, S, -1, -1, false},
    {81, 0x3400, 0xFC00, FDA, 10, -1, false},   {83, 0x4400, 0xFC00, FDA, 10, -1, false},
    {84, 0x3000, 0xFC00, FDA, 10, -1, false},   {86, 0x4000, 0xFC00, FDA, 10, -1, false},
    {87, 0x6800, 0xFE00, FA, 10, -1, false},    {88, 0x0003, 0xFFFF, NONE, -1, -1, false},
    {89, 0x0020, 0xFFFF, NONE, -1, -1, false},  {90, 0xE900, 0xFF00, FSR, -1, -1, true},
    {91, 0x5400, 0xFC00, FDA, 10, -1, false},   {92, 0x0800, 0xFF00, K8, 10, -1, false},
    {93, 0xE9C0, 0xFFC0, ULNK, -1, -1, true},   {94, 0x5C00, 0xFC00, FDA, 10, -1, false},
    {95, 0x5800, 0xFC00, FDA, 10, -1, false},   {96, 0x3800, 0xFC00, FDA, 10, -1, false},
    {99, 0x0008, 0xFFFF, NONE, -1, -1, false},  {100, 0x000A, 0xFFFF, NONE, -1, -1, false},
    {101, 0x0009, 0xFFFF, NONE, -1, -1, false}, {102, 0x000B, 0xFFFF, NONE, -1, -1, false},
    {103, 0x000C, 0xFFFF, NONE, -1, -1, false}, {104, 0x000E, 0xFFFF, NONE, -1, -1, false},
    {105, 0x000D, 0xFFFF, NONE, -1, -1, false}, {106, 0x000F, 0xFFFF, NONE, -1, -1, false},
    {109, 0x00E0, 0xFFFF, NONE, -1, -1, false}, {110, 0x00E1, 0xFFFF, NONE, -1, -1, false},
    {112, 0x6600, 0xFE00, FA, 10, -1, false},   {113, 0xF000, 0xF000, W2, -1, -1, false},
    {114, 0x0A00, 0xFF00, K8, 10, -1, false},   {115, 0x1800, 0xFC00, FDA, 10, -1, false},
};

// Kinds of the numbering that the kz set lacks (besides 0 and above 117).
const std::set<InstType> kLacking = {8,  18, 27, 39, 40, 41, 42, 48, 51, 52, 55, 56, 57, 59,
                                     60, 62, 69, 71, 82, 85, 97, 98, 107, 108, 111, 116, 117};

// Edge values of each field: operand values given to the three setters
// (0xFFFF for an operand the layout lacks, which must change nothing) and
// the bits they must leave below the opcode.
struct edge_case {
    // The row is run for each kind of this layout, so its bits must hold whatever opcode is set
    // above them.
    layout lay;
    unsigned one, two, three;
    uint16_t bits;
};

// Values too large for a field must be cut to its width and must not spill into the next one. In
// the FBA row 0x12, 9, 1 the bit number 9 is cut to three bits, 1, which lands at 0x200; the
// access bit adds 0x100 and the file 0x12, giving 0x312. The FSR rows leave out FSR number 3,
// because that value changes the kind of the word; a separate test covers it.
const edge_case kEdges[] = {
    {FDA, 0, 0, 0, 0x000},        {FDA, 0xFF, 1, 1, 0x3FF},      {FDA, 0x100, 2, 2, 0x000},
    {FDA, 0, 1, 0, 0x200},        {FDA, 0, 0, 1, 0x100},         {FDA, 0xA5, 0, 0, 0x0A5},
    {FBA, 0, 0, 0, 0x000},        {FBA, 0xFF, 7, 1, 0xFFF},      {FBA, 0x100, 8, 2, 0x000},
    {FBA, 0, 1, 0, 0x200},        {FBA, 0, 4, 0, 0x800},         {FBA, 0, 0, 1, 0x100},
    {FBA, 0x12, 9, 1, 0x312},     {FA, 0, 0, 0xFFFF, 0x000},     {FA, 0xFF, 1, 0xFFFF, 0x1FF},
    {FA, 0x100, 2, 0xFFFF, 0x000}, {FA, 0, 1, 0xFFFF, 0x100},    {K8, 0xFF, 0xFFFF, 0xFFFF, 0xFF},
    {K8, 0x100, 0xFFFF, 0xFFFF, 0}, {K8, 0x5A, 0xFFFF, 0xFFFF, 0x5A},
    {REL8, 0xFFFF, 0xFFFF, 0xFFFF, 0xFF}, {REL8, 0x100, 0xFFFF, 0xFFFF, 0},
    {REL8, 0x7F, 0xFFFF, 0xFFFF, 0x7F}, {REL11, 0xFFFF, 0xFFFF, 0xFFFF, 0x7FF},
    {REL11, 0x800, 0xFFFF, 0xFFFF, 0}, {REL11, 0x400, 0xFFFF, 0xFFFF, 0x400},
    {S, 1, 0xFFFF, 0xFFFF, 1},    {S, 2, 0xFFFF, 0xFFFF, 0},     {NONE, 0xFFFF, 0xFFFF, 0xFFFF, 0},
    {FSR, 2, 0x3F, 0xFFFF, 0xBF}, {FSR, 0, 0x3F, 0xFFFF, 0x3F},  {FSR, 2, 0x40, 0xFFFF, 0x80},
    {FSR, 1, 0, 0xFFFF, 0x40},    {FSR, 4, 0, 0xFFFF, 0x00},     {ULNK, 0x3F, 0xFFFF, 0xFFFF, 0x3F},
    {ULNK, 0x40, 0xFFFF, 0xFFFF, 0}, {CALLL, 0xFF, 1, 0xFFFF, 0x1FF}, {CALLL, 0x100, 2, 0xFFFF, 0},
    {CALLL, 0, 1, 0xFFFF, 0x100}, {GOTOL, 0xFF, 0xFFFF, 0xFFFF, 0xFF}, {GOTOL, 0x100, 0xFFFF, 0xFFFF, 0},
    {LFSRL, 3, 0xF, 0xFFFF, 0x3F}, {LFSRL, 4, 0x10, 0xFFFF, 0x00}, {LFSRL, 2, 1, 0xFFFF, 0x21},
    {LFSRL, 1, 0, 0xFFFF, 0x10},  {MOVFFL, 0xFFF, 0xFFFF, 0xFFFF, 0xFFF},
    {MOVFFL, 0x1000, 0xFFFF, 0xFFFF, 0}, {MOVFFL, 0x1234, 0xFFFF, 0xFFFF, 0x234},
    {MOVSL, 0x7F, 0xFFFF, 0xFFFF, 0x7F}, {MOVSL, 0x80, 0xFFFF, 0xFFFF, 0},
    {W2, 0xFFF, 0xFFFF, 0xFFFF, 0xFFF}, {W2, 0x1000, 0xFFFF, 0xFFFF, 0},
};

// Builds a first word the way a caller has to: the kind first, then the operands. The operand
// setters take the layout from the kind already in the word, so setting an operand earlier would
// place its bits by the layout of whatever the word decoded to before.
uint16_t encode(InstType kind, unsigned one, unsigned two, unsigned three) {
    // Starting from zero matters because setInstType keeps the bits below the opcode; leftovers
    // there would survive in an operand that is not set afterwards.
    uint16_t w = 0;
    setInstType(&w, kind, _KZCXX);
    setOperandOne(&w, one, _KZCXX);
    setOperandTwo(&w, two, _KZCXX);
    setOperandThree(&w, three, _KZCXX);
    return w;
}

// Gives the low width bits set: 11 gives 0x7FF and 0 gives 0, which turns a sample for an operand
// without first-word bits into 0. The width has to stay below that of unsigned, or the shift is
// undefined.
unsigned field_mask(int width) { return (1u << width) - 1u; }

}  // namespace

// Joins the two tables on the layout, so adding a kind with a known layout is covered without new
// edge rows.
TEST(KzEncoding, EveryKindWithTheEdgeValuesOfEachField) {
    int checked_kinds = 0;
    for (const kind_row &k : kKinds) {
        int cases = 0;
        for (const edge_case &e : kEdges) {
            if (e.lay != k.lay) continue;
            cases++;
            // Since the opcode and the field bits do not overlap, the expected word is a plain OR:
            // kind 4 with 0xFF, 1, 1 gives 0x2400 | 0x3FF = 0x27FF.
            EXPECT_EQ(encode(k.kind, e.one, e.two, e.three), k.opcode | e.bits)
                << getInstName(k.kind) << " " << std::hex << e.one << "," << e.two << "," << e.three;
        }
        // Without this, a layout that has no edge rows would pass with nothing compared.
        EXPECT_GT(cases, 0) << getInstName(k.kind);
        checked_kinds++;
    }
    EXPECT_EQ(checked_kinds, 90);
}

// Whole words written out by hand, independent of the opcode column in kKinds. CALL with 0x34 and
// 1 is 0xEC00 | 0x100 | 0x34 = 0xED34. LFSR with FSR 2 and high literal bits 1 is 0xEE00 | 0x20 |
// 0x1 = 0xEE21, and the WORD2 row 0xF023 after it supplies the low bits, 0x23.
TEST(KzEncoding, WordsOfTheExamples) {
    const struct {
        InstType kind;
        unsigned one, two, three;
        uint16_t word;
    } cases[] = {
        {ADDWF, 0x55, 1, 1, 0x2755}, {CALL, 0x34, 1, 0, 0xED34}, {WORD2, 0xABC, 0, 0, 0xFABC},
        {LFSR, 2, 1, 0, 0xEE21},     {WORD2, 0x23, 0, 0, 0xF023}, {BRA, 0xFFFF, 0, 0, 0xD7FF},
        {BCF, 0x12, 9, 1, 0x9312},   {MOVFF, 0x1234, 0, 0, 0xC234}, {MOVLB, 0x1FF, 0, 0, 0x01FF},
        {ADDFSR, 2, 0x3F, 0, 0xE8BF},
    };
    for (const auto &c : cases)
        EXPECT_EQ(encode(c.kind, c.one, c.two, c.three), c.word) << getInstName(c.kind);

    // The first example taken apart again: 0x2755 less the opcode 0x2400 leaves 0x355, which is
    // file 0x55 with both single-bit fields set.
    uint16_t w = 0x2755;
    EXPECT_EQ(getInstType(w, _KZCXX), ADDWF);
    EXPECT_EQ(getOperandOne(w, _KZCXX), 0x55);
    EXPECT_EQ(getOperandTwo(w, _KZCXX), 1);
    EXPECT_EQ(getOperandThree(w, _KZCXX), 1);
    // Bits above the word are ignored.
    EXPECT_EQ(getInstType(0x12755u, _KZCXX), ADDWF);
    EXPECT_EQ(getOperand(0x12755u, _KZCXX, 0), 0x55);
}

TEST(KzEncoding, FsrNumberThreeTurnsAddfsrIntoAddulnkAndLosesTheLiteral) {
    // FSR number 3 shifted to bits 6 and 7 gives 0xE800 | 0xC0 = 0xE8C0, which now decodes as
    // ADDULNK. That kind has no second operand, so the following setOperandTwo finds no field for
    // the 5 and changes nothing.
    EXPECT_EQ(encode(ADDFSR, 3, 5, 0), 0xE8C0);
    EXPECT_EQ(getInstType(0xE8C0, _KZCXX), ADDULNK);
    EXPECT_EQ(encode(SUBFSR, 3, 5, 0), 0xE9C0);
    EXPECT_EQ(getInstType(0xE9C0, _KZCXX), SUBULNK);
    // The intended form: the literal as operand one of the ULNK kind.
    EXPECT_EQ(encode(ADDULNK, 5, 0, 0), 0xE8C5);
}

// The kind is written by clearing only the bits its mask covers. ADDWF has mask 0xFC00, so 0xFFFF
// keeps 0x3FF and becomes 0x27FF; NOP covers all sixteen bits, so nothing is left. A caller
// reusing a word therefore has to set each operand again or accept the old bits.
TEST(KzEncoding, SetInstTypeKeepsTheOperandBits) {
    uint16_t w = 0xFFFF;
    setInstType(&w, ADDWF, _KZCXX);
    EXPECT_EQ(w, 0x27FF);
    w = 0xFFFF;
    setInstType(&w, NOP, _KZCXX);
    EXPECT_EQ(w, 0x0000);
    w = 0x0123;
    setInstType(&w, WORD2, _KZCXX);
    EXPECT_EQ(w, 0xF123);
    w = 0xFFFF;
    setInstType(&w, RETURN, _KZCXX);  // keeps the s bit
    EXPECT_EQ(w, 0x0013);
    // From a zero word the result has to be the bare opcode, and that opcode has to decode to the
    // same kind, even where two patterns overlap.
    for (const kind_row &k : kKinds) {
        w = 0;
        setInstType(&w, k.kind, _KZCXX);
        EXPECT_EQ(w, k.opcode);
        EXPECT_EQ(getInstType(w, _KZCXX), k.kind) << getInstName(k.kind);
    }
}

TEST(KzEncoding, SettersOnZeroWordAndOnMissingOperands) {
    uint16_t w = 0;  // NOP: no operands
    setOperandOne(&w, 0xFFFF, _KZCXX);
    EXPECT_EQ(w, 0);
    // A missing operand reads as 0, the same as a present operand that holds 0. Callers that need
    // to tell them apart must ask hasOperandTwo.
    EXPECT_EQ(getOperandTwo(0x0F12, _KZCXX), 0);  // ADDLW has one operand
    w = 0x0F12;
    setOperandThree(&w, 0xFFFF, _KZCXX);
    EXPECT_EQ(w, 0x0F12);
    // The destination of MOVFF lies in the second word.
    w = 0xC234;
    setOperandTwo(&w, 0xFFF, _KZCXX);
    EXPECT_EQ(w, 0xC234);
    // All twelve bits below the opcode belong to the source here, so none of them may leak into
    // operand two. The next two lines check the same for MOVSF and MOVSS with their seven source
    // bits set.
    EXPECT_EQ(getOperandTwo(0xCFFF, _KZCXX), 0);
    EXPECT_EQ(getOperandTwo(0xEB7F, _KZCXX), 0);
    EXPECT_EQ(getOperandTwo(0xEBFF, _KZCXX), 0);
}

TEST(KzEncoding, DecodeOfEncodeGivesTheKindAndOperandsBack) {
    // Per layout: operand values inside every field, checked for each kind.
    const std::vector<std::vector<unsigned>> samples = {
        {0, 0, 0}, {1, 1, 1}, {0xFFF, 0x3F, 1}, {0x5A5, 0x2A, 0}, {0x0AA, 5, 1}, {2, 0x15, 0},
    };
    for (const kind_row &k : kKinds) {
        layout_facts f = facts(k.lay);
        for (const auto &s : samples) {
            unsigned v[3];
            // Cuts each sample to its field so that the comparison below can demand the exact
            // value back: 0xFFF becomes 0x7FF for REL11 and 0xFF for FDA. An operand with width 0
            // becomes 0, which is what the getter must return for it.
            for (int i = 0; i < 3; i++) v[i] = s[i] & field_mask(f.width[i]);
            if (k.lay == FSR && v[0] == 3) v[0] = 2;  // FSR 3 is the ULNK kind
            uint16_t w = encode(k.kind, v[0], v[1], v[2]);
            // ASSERT ends the whole test, because operands read by the layout of a wrong kind
            // would only add misleading failures.
            ASSERT_EQ(getInstType(w, _KZCXX), k.kind) << getInstName(k.kind) << std::hex << " " << w;
            for (int i = 0; i < 3; i++)
                EXPECT_EQ(getOperand(w, _KZCXX, i), v[i]) << getInstName(k.kind) << " operand " << i;
        }
    }
}

// Asks each question twice, by the function named for the operand and by the indexed one, so the
// two ways in cannot drift apart. Operand index 0 corresponds to operand one.
TEST(KzQueries, PresenceSecondWordAndRelocationOfEveryKind) {
    for (const kind_row &k : kKinds) {
        layout_facts f = facts(k.lay);
        const char *name = getInstName(k.kind);
        EXPECT_EQ(hasOperandOne(k.kind, _KZCXX), f.present[0]) << name;
        EXPECT_EQ(hasOperandTwo(k.kind, _KZCXX), f.present[1]) << name;
        EXPECT_EQ(hasOperandThree(k.kind, _KZCXX), f.present[2]) << name;
        for (int i = 0; i < 3; i++) EXPECT_EQ(hasOperand(k.kind, _KZCXX, i), f.present[i]) << name;
        EXPECT_EQ(hasWord2(k.kind, _KZCXX), f.word2_arg > 0 ? 1 : 0) << name;
        // For kinds without a second word the test accepts any value below 1, so callers should
        // check for a positive result and not compare with one particular number.
        if (f.word2_arg > 0)
            EXPECT_EQ(getWord2Arg(k.kind, _KZCXX), f.word2_arg) << name;
        else
            EXPECT_LT(getWord2Arg(k.kind, _KZCXX), 1) << name;
        EXPECT_EQ(getOperandOneReloct(k.kind, _KZCXX), k.reloc_one) << name;
        EXPECT_EQ(getOperandTwoReloct(k.kind, _KZCXX), f.reloc_two) << name;
        EXPECT_EQ(getOperandThreeReloct(k.kind, _KZCXX), -1) << name;
        EXPECT_EQ(getOperandReloct(k.kind, _KZCXX, 0), k.reloc_one) << name;
        EXPECT_EQ(getOperandReloct(k.kind, _KZCXX, 1), f.reloc_two) << name;
        EXPECT_EQ(getOperandReloct(k.kind, _KZCXX, 2), -1) << name;
        EXPECT_EQ(getWord2Reloct(k.kind, _KZCXX), k.reloc_word2) << name;
    }
    // The second word of MOVSS carries no relocation.
    EXPECT_EQ(hasWord2(MOVSS, _KZCXX), 1);
    EXPECT_EQ(getWord2Reloct(MOVSS, _KZCXX), -1);
    // WORD2 answers as a kind of its own.
    EXPECT_EQ(hasOperandOne(WORD2, _KZCXX), 1);
    EXPECT_EQ(hasOperandTwo(WORD2, _KZCXX), 0);
    EXPECT_EQ(hasWord2(WORD2, _KZCXX), 0);
    // The relocation of a second word is asked of the kind that owns it, through getWord2Reloct:
    // CALL answers 14 there, while the WORD2 kind itself answers -1.
    EXPECT_EQ(getOperandOneReloct(WORD2, _KZCXX), -1);
}

// What each operand of a layout stands for; MOVLB's literal is a bank and
// MOVSS's destination an offset, unlike the others of their layouts.
std::vector<int> roles_of(const kind_row &k) {
    // These two kinds have to be picked out before the switch, since by layout alone MOVLB would
    // come out as an eight-bit literal and MOVSS with a data address as its destination.
    if (k.kind == MOVLB) return {ROLE_BANK, ROLE_NONE, ROLE_NONE};
    if (k.kind == MOVSS) return {ROLE_STACK_OFFSET, ROLE_STACK_OFFSET, ROLE_NONE};
    // Each result needs three entries, padded with ROLE_NONE, because the caller reads indices 0
    // to 2 without checking the size.
    switch (k.lay) {
    case FDA: return {ROLE_FILE, ROLE_DESTINATION, ROLE_ACCESS};
    case FBA: return {ROLE_FILE, ROLE_BIT, ROLE_ACCESS};
    case FA: return {ROLE_FILE, ROLE_ACCESS, ROLE_NONE};
    case K8: return {ROLE_LITERAL8, ROLE_NONE, ROLE_NONE};
    case REL8: return {ROLE_BRANCH8, ROLE_NONE, ROLE_NONE};
    case REL11: return {ROLE_BRANCH11, ROLE_NONE, ROLE_NONE};
    case S: return {ROLE_FLAG, ROLE_NONE, ROLE_NONE};
    case NONE: return {ROLE_NONE, ROLE_NONE, ROLE_NONE};
    // The role covers both meanings of the two-bit field: 0 to 2 select an FSR, while 3 makes the
    // word an ADDULNK or SUBULNK.
    case FSR: return {ROLE_FSR_OR_ULNK, ROLE_LITERAL6, ROLE_NONE};
    case ULNK: return {ROLE_LITERAL6, ROLE_NONE, ROLE_NONE};
    case CALLL: return {ROLE_PROGRAM_ADDRESS, ROLE_FLAG, ROLE_NONE};
    case GOTOL: return {ROLE_PROGRAM_ADDRESS, ROLE_NONE, ROLE_NONE};
    case LFSRL: return {ROLE_FSR, ROLE_LITERAL12, ROLE_NONE};
    case MOVFFL: return {ROLE_DATA_ADDRESS, ROLE_DATA_ADDRESS, ROLE_NONE};
    case MOVSL: return {ROLE_STACK_OFFSET, ROLE_DATA_ADDRESS, ROLE_NONE};
    case W2: return {ROLE_LITERAL12, ROLE_NONE, ROLE_NONE};
    }
    return {};
}

TEST(KzQueries, RoleOfEveryOperand) {
    for (const kind_row &k : kKinds) {
        std::vector<int> roles = roles_of(k);
        for (int i = 0; i < 3; i++) {
            EXPECT_EQ(getOperandRole(k.kind, _KZCXX, i), roles[i]) << getInstName(k.kind) << " operand " << i;
            // An operand has a role exactly when the kind has the operand.
            EXPECT_EQ(roles[i] != ROLE_NONE, hasOperand(k.kind, _KZCXX, i) != 0) << getInstName(k.kind) << " " << i;
        }
    }
}

TEST(KzQueries, KindsOfTheSetAreExactlyTheTableRows) {
    std::set<InstType> in_table;
    for (const kind_row &k : kKinds) in_table.insert(k.kind);
    // The set drops repeats, so a size of 90 shows that no kind has two rows.
    EXPECT_EQ(in_table.size(), 90u);
    // Each count is 0 or 1, so being unequal means that a number is in exactly one of the two
    // sets. The 90 rows and the 27 lacking kinds together fill 1 to 117.
    for (InstType k = 1; k <= 117; k++) EXPECT_NE(in_table.count(k), kLacking.count(k)) << k;
}

// Every word either decodes to the one kind whose pattern it matches (the
// ULNK forms winning over ADDFSR and SUBFSR) or is one of the 422 words that
// encode nothing; and every word that decodes is rebuilt by encoding its kind
// with its operands.
TEST(KzDecoding, AllWords) {
    // The ranges hold 1 + 11 + 189 + 29 + 192 = 422 words, the total expected at the end. The last
    // one exists because LFSR has mask 0xFFC0 and ends at 0xEE3F, leaving the rest of 0xEExx
    // without a kind.
    auto listed_invalid = [](unsigned w) {
        return w == 0x0002 || (w >= 0x0015 && w <= 0x001F) || (w >= 0x0023 && w <= 0x00DF) ||
               (w >= 0x00E2 && w <= 0x00FE) || (w >= 0xEE40 && w <= 0xEEFF);
    };
    int invalid = 0, invalid_traditional = 0;
    // The counter must be wider than sixteen bits; a uint16_t would wrap from 0xFFFF to 0 and the
    // loop would not end.
    for (unsigned w = 0; w <= 0xFFFF; w++) {
        std::vector<const kind_row *> matches;
        for (const kind_row &k : kKinds)
            if ((w & k.mask) == k.opcode) matches.push_back(&k);
        const bool valid = isOpcodeValid(w, _KZCXX, 1);
        if (!valid) invalid++;
        if (!isOpcodeValid(w, _KZCXX, 0)) invalid_traditional++;
        if (matches.empty()) {
            EXPECT_FALSE(valid) << std::hex << w;
            EXPECT_TRUE(listed_invalid(w)) << std::hex << w;
            // Such a word must not go on to getInstType, which ends the process for words without
            // a kind.
            continue;
        }
        // ASSERT for the same reason: decoding a word that was reported as invalid would kill the
        // test run and hide the word at fault.
        ASSERT_TRUE(valid) << std::hex << w;
        EXPECT_FALSE(listed_invalid(w)) << std::hex << w;
        InstType kind = getInstType(w, _KZCXX);
        // Two rows match only where the ULNK patterns lie inside the wider FSR ones, 0xE8C0 to
        // 0xE8FF and 0xE9C0 to 0xE9FF. Comparing sets keeps the check independent of the order of
        // the rows.
        if (matches.size() == 2) {
            std::set<InstType> pair = {matches[0]->kind, matches[1]->kind};
            EXPECT_TRUE((pair == std::set<InstType>{ADDFSR, ADDULNK} && kind == ADDULNK) ||
                        (pair == std::set<InstType>{SUBFSR, SUBULNK} && kind == SUBULNK))
                << std::hex << w;
        } else {
            ASSERT_EQ(matches.size(), 1u) << std::hex << w;
            EXPECT_EQ(kind, matches[0]->kind) << std::hex << w;
        }
        // Shows that the fields cover all bits below the opcode: a bit that no getter returns
        // would be missing from the rebuilt word. For two-word kinds the getters return just the
        // part held in the first word, so this works without the second.
        uint16_t rebuilt = encode(kind, getOperandOne(w, _KZCXX), getOperandTwo(w, _KZCXX),
                                  getOperandThree(w, _KZCXX));
        EXPECT_EQ(rebuilt, w) << getInstName(kind);
    }
    EXPECT_EQ(invalid, 422);
    // Without the extended mode E800..EBFF and CALLW are no instructions either.
    EXPECT_EQ(invalid_traditional, 422 + 0x400 + 1);
}

// Looks at both sides of each boundary where neighbouring patterns meet: 0xE8BF is the last ADDFSR
// and 0xE8C0 the first ADDULNK, 0xEB7F the last MOVSF and 0xEB80 the first MOVSS, 0xD7FF the last
// BRA and 0xD800 the first RCALL.
TEST(KzDecoding, OrderAndSpecialWords) {
    const struct {
        unsigned word;
        InstType kind;
    } cases[] = {
        {0xE8C0, ADDULNK}, {0xE8FF, ADDULNK}, {0xE8BF, ADDFSR}, {0xE800, ADDFSR},
        {0xE9C0, SUBULNK}, {0xE9FF, SUBULNK}, {0xE9BF, SUBFSR}, {0xE900, SUBFSR},
        {0x0014, CALLW},   {0x0010, RETFIE},  {0x0011, RETFIE}, {0x0012, RETURN},
        {0x0013, RETURN},  {0x0100, MOVLB},   {0x01FF, MOVLB},  {0xF000, WORD2},
        {0xFFFF, WORD2},   {0xEE3F, LFSR},    {0xEB7F, MOVSF},  {0xEB80, MOVSS},
        {0x00FF, RESET},   {0x00E1, TRET},    {0x0000, NOP},    {0xD7FF, BRA},
        {0xD800, RCALL},
    };
    for (const auto &c : cases) EXPECT_EQ(getInstType(c.word, _KZCXX), c.kind) << std::hex << c.word;
}

TEST(KzValidity, ExtendedFlag) {
    EXPECT_EQ(isOpcodeValid(0x0014, _KZCXX, 0), 0);
    EXPECT_EQ(isOpcodeValid(0x0014, _KZCXX, 1), 1);
    EXPECT_EQ(isOpcodeValid(0x0002, _KZCXX, 0), 0);
    EXPECT_EQ(isOpcodeValid(0x0002, _KZCXX, 1), 0);
    EXPECT_EQ(isOpcodeValid(0xEA12, _KZCXX, 0), 0);  // PUSHL
    // The flag is a truth value: 7 has to work like 1.
    EXPECT_EQ(isOpcodeValid(0xEA12, _KZCXX, 7), 1);
    EXPECT_EQ(isOpcodeValid(0xEC00, _KZCXX, 0), 1);  // CALL: not extended
}

using KzRefusalDeathTest = ::testing::Test;

TEST_F(KzRefusalDeathTest, WordsThatEncodeNothing) {
    // EXPECT_DEATH matches this as a pattern against what the dying process writes to stderr, so
    // an exit with another message fails the test too.
    const char *ice = "Internal compiler error";
    EXPECT_DEATH(getInstType(0xEE40, _KZCXX), ice);
    EXPECT_DEATH(getInstType(0x0002, _KZCXX), ice);
    EXPECT_DEATH(getOperandOne(0x00DF, _KZCXX), ice);
    uint16_t w = 0x0015;
    // The setter decodes the word before it writes, so a word without a kind is refused although
    // the new operand value would be fine.
    EXPECT_DEATH(setOperandOne(&w, 1, _KZCXX), ice);
    unsigned char count;
    // The following word 0xF000 is a valid WORD2, which leaves the first word as the only cause.
    EXPECT_DEATH(disasm(0, 0xEEFF, 0xF000, &count, _KZCXX, 1), ice);
}

TEST_F(KzRefusalDeathTest, KindsTheSetLacks) {
    const char *ice = "Internal compiler error";
    // Covers both kinds of refusal: 0, -1 and 118 lie outside the numbering, while 8, 116 and 117
    // are numbered kinds that this set lacks.
    for (InstType k : {0, 8, 116, 117, 118, -1}) {
        EXPECT_DEATH(hasOperandOne(k, _KZCXX), ice) << k;
        EXPECT_DEATH(getWord2Arg(k, _KZCXX), ice) << k;
    }
    EXPECT_DEATH(hasWord2(BANKSEL, _KZCXX), ice);
    EXPECT_DEATH(getOperandThreeReloct(TRIS, _KZCXX), ice);
    EXPECT_DEATH(getOperandReloct(ASRF, _KZCXX, 1), ice);
    uint16_t w = 0;
    EXPECT_DEATH(setInstType(&w, ASRF, _KZCXX), ice);
    EXPECT_DEATH(setInstType(&w, PAGESEL, _KZCXX), ice);
}

TEST_F(KzRefusalDeathTest, BadSetOrIndex) {
    const char *ice = "Internal compiler error";
    uint16_t w = 0;
    InstType kind;
    unsigned char count;
    // Three values that name no set. The other arguments are acceptable in the kz set (word 0 is
    // NOP), so the set has to be what is refused.
    for (InstSet s : {0, 6, -1}) {
        EXPECT_DEATH(getInstType(0, s), ice);
        EXPECT_DEATH(setInstType(&w, NOP, s), ice);
        EXPECT_DEATH(hasWord2(NOP, s), ice);
        EXPECT_DEATH(isOpcodeValid(0, s, 1), ice);
        // An unknown set is fatal here, unlike an unknown mnemonic, for which the lookup returns
        // 0.
        EXPECT_DEATH(mnemonic2type("NOP", &kind, s, 1), ice);
        EXPECT_DEATH(disasm(0, 0, 0, &count, s, 1), ice);
    }
    // Operand indices run from 0 to 2. ADDWF has all three operands, so 3 and -1 are refused for
    // being out of range and not because the kind lacks the operand.
    EXPECT_DEATH(getOperand(0x2755, _KZCXX, 3), ice);
    EXPECT_DEATH(hasOperand(ADDWF, _KZCXX, -1), ice);
    EXPECT_DEATH(getOperandReloct(ADDWF, _KZCXX, 3), ice);
    EXPECT_DEATH(getOperandRole(ADDWF, _KZCXX, 3), ice);
    EXPECT_DEATH(getOperandRole(ASRF, _KZCXX, 0), ice);
    // NOP does belong to this set, so the refusal comes from roles being held for the kz set
    // alone.
    EXPECT_DEATH(getOperandRole(NOP, _KXCXX, 0), ice);
}
