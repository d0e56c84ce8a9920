// The wide arithmetic rules: the sequences their actions build for the
// examples of 24- and 32-bit operations, increments and decrements and
// multiplications and divisions by constants, with the leaves' code (K1,
// K2) where each rule places it.
#include "action_fixture.h"
#include "frontend/const.h"
#include "translate/pcodell.h"

namespace codegen_test {
namespace {

// Fixture for the wide arithmetic rules. SetUp adds the destinations d and e to what the base
// fixture provides, and the static builders make the parts of a table row: the operator tree, the
// result record and the reductions that fill the leaf records. check hands these to listing_of and
// compares the text it returns with the expected lines, so a test is just a table of rows.
class ArithWide : public Actions {
protected:
    void SetUp() override {
        Actions::SetUp();
        d = variable("d", NEAR_RANGE, 4);
        e = variable("e", FAR_RANGE, 4);
    }
    // A destination record: a location handed down by the parent.
    static attrib_record dest(sym_record *sym, int32_t offset = 0) {
        // Value initialization zeroes the fields not set here. With dest(nullptr) the whole record
        // stays zero, which is how a row says that the parent hands down no location.
        attrib_record r{};
        r.sym = sym;
        r.offset = offset;
        return r;
    }
    // Reduction of a constant operand, to be used in a row beside at(). The value is captured by
    // copy because the lambda runs long after this call has returned.
    static leaf_reduction icnst(int32_t value) {
        return [value](attrib_record *r) {
            r->icnst = value;
            // A constant brings no code of its own, so its K marker is missing from the listing:
            // in the row 0x10000 + x the constant is leaf 1 and the expected lines start with K2.
            r->ilist = nullptr;
        };
    }
    // The and, or, xor and add rows share the opcodes I_cop24 and I_cop32, and cop tells them
    // apart. I_SUB24 and I_SUB32 rows leave cop at its B_ADD default and still expect
    // subtractions, so there the opcode decides.
    static pcodell_t *op(int opcode, int cop = B_ADD, pcodell_t *left = nullptr, pcodell_t *right = nullptr) {
        pcodell_t *p = node(opcode, left, right);
        p->data.expr.cop = cop;
        return p;
    }
    static pcodell_t *step(int opcode, int32_t amount) {
        pcodell_t *p = node(opcode);
        p->data.expr.step = amount;
        return p;
    }
    // A constant that is part of the tree itself, in contrast to icnst, which fills a leaf record.
    // The row (char)(x & 0x12FF) needs it: its rule has one leaf, x, and finds the mask in the
    // node below the operator.
    static pcodell_t *cnst(int opcode, int32_t value) {
        pcodell_t *c = node(opcode);
        c->data.expr.cnst.type = CONST_LONG;
        c->data.expr.cnst.value.value.int32 = value;
        return c;
    }

    // One example. The leaves are listed in operand order, which need not be the order of their
    // code: the K lines in expected show where the rule puts each one. The record in result is the
    // state before the rule runs, not something to be checked afterwards.
    struct row {
        const char *what;
        int rule;
        pcodell_t *p;
        attrib_record result;
        std::vector<leaf_reduction> leaves;
        lines expected;
    };
    // EXPECT_EQ lets the remaining rows run after a mismatch, and the text in what tells which row
    // failed.
    void check(const std::vector<row> &rows) {
        for (const row &r : rows) {
            lines got = listing_of(r.rule, r.p, r.result, r.leaves);
            EXPECT_EQ(got, r.expected) << r.what;
        }
    }

    // Destinations in access and in banked RAM (the operands are g and h).
    sym_record *d = nullptr, *e = nullptr;
};

// The lowest byte is added with addwf and the higher ones with addwfc, so nothing between them may
// disturb the carry; xor needs no such chain. subwf computes the file register minus W, so the
// subtrahend is loaded into W first. Where an operand is read through a pointer, the pointer's
// code comes after the other leaf's. When TBLPTR is both the pointer and the destination, the two
// low result bytes wait in PRODL until the last table read is done, since writing them earlier
// would move the pointer.
TEST_F(ArithWide, OperationsOfThreeAndFourBytes) {
    // Constants are handled byte by byte when the operand is also the destination. For or 0x100,
    // bytes 0 and 2 are zero and stay untouched, and the single bit in byte 1 becomes bsf d + 1.
    // For x - 0x100 the low byte cannot borrow, so the work starts with decf d + 1, and subwfb
    // with W at 0 carries the borrow into d + 2. Adding 0x10000 touches just the top byte, where a
    // carry out is lost anyway. Adding 0xFF has no such short cut: its two zero bytes still have
    // to take in the carry.
    check({
        {"short longs in access RAM",
         1261,
         op(I_cop24),
         dest(d),
         {at(0, g, 0), at(1, g, 4)},
         {"OC_LABEL: K1", "OC_LABEL: K2", "movf g, 0, 0", "addwf g + 4, 0, 0", "movwf d, 0", "movf g + 1, 0, 0",
          "addwfc g + 5, 0, 0", "movwf d + 1, 0", "movf g + 2, 0, 0", "addwfc g + 6, 0, 0", "movwf d + 2, 0"}},
        {"banked operands and destination",
         1268,
         op(I_cop24, B_XOR),
         dest(e),
         {at(0, h, 0), at(1, h, 4)},
         {"OC_LABEL: K1",        "OC_LABEL: K2",      "movlb high( h )",     "movf h, 0, 1",
          "movlb high( h + 4 )", "xorwf h + 4, 0, 1", "movlb high( e )",     "movwf e, 1",
          "movlb high( h + 1 )", "movf h + 1, 0, 1",  "movlb high( h + 5 )", "xorwf h + 5, 0, 1",
          "movlb high( e + 1 )", "movwf e + 1, 1",    "movlb high( h + 2 )", "movf h + 2, 0, 1",
          "movlb high( h + 6 )", "xorwf h + 6, 0, 1", "movlb high( e + 2 )", "movwf e + 2, 1"}},
        {"p - n through TBLPTR into TBLPTR",
         1311,
         op(I_SUB24),
         dest(TBLPTRLsym),
         {at(0, nullptr, 0), at(1, g, 0)},
         {"OC_LABEL: K2", "OC_LABEL: K1", "movf g, 0, 0", "tblrdpostinc", "subwf TABLAT, 0, 0", "movwf PRODL, 0",
          "movf g + 1, 0, 0", "tblrdpostinc", "subwfb TABLAT, 0, 0", "movwf PRODL + 1, 0", "movf g + 2, 0, 0",
          "tblrdpostinc", "subwfb TABLAT, 0, 0", "movwf TBLPTRL + 2, 0", "movff PRODL + 1 / TBLPTRL + 1",
          "movff PRODL / TBLPTRL"}},
        {"p + n through TBLPTR into TBLPTR",
         1279,
         op(I_cop24),
         dest(TBLPTRLsym),
         {at(0, nullptr, 0), at(1, g, 0)},
         {"OC_LABEL: K2", "OC_LABEL: K1", "tblrdpostinc", "movf TABLAT, 0, 0", "addwf g, 0, 0", "movwf PRODL, 0",
          "tblrdpostinc", "movf TABLAT, 0, 0", "addwfc g + 1, 0, 0", "movwf PRODL + 1, 0", "tblrdpostinc",
          "movf TABLAT, 0, 0", "addwfc g + 2, 0, 0", "movwf TBLPTRL + 2, 0", "movff PRODL + 1 / TBLPTRL + 1",
          "movff PRODL / TBLPTRL"}},
        {"and 0xFFFFFF", 1286, op(I_cop24, B_AND), dest(e), {at(0, e, 0), icnst(0xFFFFFF)}, {"OC_LABEL: K1"}},
        {"or 0x100",
         1285,
         op(I_cop24, B_OR),
         dest(d),
         {at(0, d, 0), icnst(0x100)},
         {"OC_LABEL: K1", "bsf d + 1, 0, 0"}},
        {"xor 0xFF0000, banked",
         1286,
         op(I_cop24, B_XOR),
         dest(e),
         {at(0, e, 0), icnst(0xFF0000)},
         {"OC_LABEL: K1", "movlb high( e )", "comf e + 2, 1, 1"}},
        {"0x10000 + x",
         1287,
         op(I_cop24, B_ADD),
         dest(d),
         {icnst(0x10000), at(1, d, 0)},
         {"OC_LABEL: K2", "incf d + 2, 1, 0"}},
        {"x - 0x100",
         1313,
         op(I_SUB24),
         dest(d),
         {at(0, d, 0), icnst(0x100)},
         {"OC_LABEL: K1", "decf d + 1, 1, 0", "movlw 0", "subwfb d + 2, 1, 0"}},
        {"x + 0xFF",
         1285,
         op(I_cop24),
         dest(d),
         {at(0, d, 0), icnst(0xFF)},
         {"OC_LABEL: K1", "movlw 255", "addwf d, 1, 0", "movlw 0", "addwfc d + 1, 1, 0", "movlw 0",
          "addwfc d + 2, 1, 0"}},
        {"longs in access RAM",
         1343,
         op(I_cop32),
         dest(d),
         {at(0, g, 0), at(1, g, 4)},
         {"OC_LABEL: K1", "OC_LABEL: K2", "movf g, 0, 0", "addwf g + 4, 0, 0", "movwf d, 0", "movf g + 1, 0, 0",
          "addwfc g + 5, 0, 0", "movwf d + 1, 0", "movf g + 2, 0, 0", "addwfc g + 6, 0, 0", "movwf d + 2, 0",
          "movf g + 3, 0, 0", "addwfc g + 7, 0, 0", "movwf d + 3, 0"}},
        {"a - *p",
         1401,
         op(I_SUB32),
         dest(d),
         {at(0, g, 0), at(1, nullptr, 0)},
         {"OC_LABEL: K1", "OC_LABEL: K2", "movf POSTINC0, 0, 0", "subwf g, 0, 0", "movwf d, 0", "movf POSTINC0, 0, 0",
          "subwfb g + 1, 0, 0", "movwf d + 1, 0", "movf POSTINC0, 0, 0", "subwfb g + 2, 0, 0", "movwf d + 2, 0",
          "movf POSTINC0, 0, 0", "subwfb g + 3, 0, 0", "movwf d + 3, 0"}},
        {"*p into a temporary",
         1353,
         op(I_cop32, B_OR),
         dest(nullptr),
         {at(0, nullptr, 0), at(1, h, 4)},
         {"OC_LABEL: K2", "OC_LABEL: K1", "movf POSTINC0, 0, 0", "movlb high( h + 4 )", "iorwf h + 4, 1, 1",
          "movf POSTINC0, 0, 0", "movlb high( h + 4 )", "iorwf h + 5, 1, 1", "movf POSTINC0, 0, 0",
          "movlb high( h + 4 )", "iorwf h + 6, 1, 1", "movf POSTINC0, 0, 0", "movlb high( h + 4 )",
          "iorwf h + 7, 1, 1"}},
        {"a temporary and a banked long",
         1352,
         op(I_cop32, B_ADD),
         dest(nullptr),
         {at(0, e, 0), at(1, h, 0)},
         {"OC_LABEL: K1", "OC_LABEL: K2", "movlb high( h )", "movf h, 0, 1", "movlb high( e )", "addwf e, 1, 1",
          "movlb high( h + 1 )", "movf h + 1, 0, 1", "movlb high( e )", "addwfc e + 1, 1, 1", "movlb high( h + 2 )",
          "movf h + 2, 0, 1", "movlb high( e )", "addwfc e + 2, 1, 1", "movlb high( h + 3 )", "movf h + 3, 0, 1",
          "movlb high( e )", "addwfc e + 3, 1, 1"}},
        {"(char)(x & 0x12FF)",
         1355,
         node(I_C32TO8, op(I_cop32, B_AND, nullptr, cnst(I_CNST32, 0x12FF))),
         dest(nullptr),
         {at(0, h, 0)},
         {"OC_LABEL: K1", "movlb high( h )", "movf h, 0, 1"}},
        {"or 0xFF0000 of a long",
         1381,
         op(I_cop32, B_OR),
         dest(e),
         {at(0, e, 0), icnst(0xFF0000)},
         {"OC_LABEL: K1", "movlb high( e )", "setf e + 2, 1"}},
        {"a long in program memory plus 0",
         1384,
         op(I_cop32, B_ADD),
         dest(e),
         {at(0, nullptr, 0), icnst(0)},
         {"OC_LABEL: K1", "movlb high( e )", "tblrdpostinc", "movlw 0", "addwf TABLAT, 0, 0", "movwf e, 1",
          "tblrdpostinc", "movlw 0", "addwfc TABLAT, 0, 0", "movwf e + 1, 1", "tblrdpostinc", "movlw 0",
          "addwfc TABLAT, 0, 0", "movwf e + 2, 1", "tblrd", "movlw 0", "addwfc TABLAT, 0, 0", "movwf e + 3, 1"}},
    });
}

}  // namespace
}  // namespace codegen_test
