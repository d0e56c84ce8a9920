// The argument pushes and the call sequence: the code the rules' actions
// build for the kinds of argument and callee, the reserve for an aggregate
// result, the release of the argument frame, the temporaries markers, and
// the stack-usage records.
#include "action_fixture.h"
#include "codegen/genkztmp.h"
#include "codegen/stkanalysis.h"
#include "translate/pcodell.h"

namespace codegen_test {
namespace {

// Checks the code that pushes call arguments, makes the call and releases the argument frame on a
// PIC18 target, where FSR1 is the software stack pointer and a push is a write through POSTINC1.
// The tests run a rule by number on a small node, with leaves whose own code is a label such as K1
// or K2, so the listing shows where the rule places each operand's code. The callee f is made in
// SetUp, and records turns stack analysis on for one run and leaves it off with an empty list.
class Call : public Actions {
protected:
    void SetUp() override {
        Actions::SetUp();
        f = sym_create_label("f");
    }
    void TearDown() override {
        stk_analysis_flag = 0;
        StkAdjListStartPtr = StkAdjListPtr = nullptr;
        Actions::TearDown();
    }
    static attrib_record destination(sym_record *sym, int32_t offset, int32_t size) {
        attrib_record r{};
        r.sym = sym;
        r.offset = offset;
        r.size = size;
        return r;
    }
    // The stack-usage records of running the rule: delta, and the callee for
    // a call record.
    std::vector<std::string> records(int rule, pcodell_t *p, const attrib_record &result,
                                     std::vector<leaf_reduction> leaves) {
        // Recording is on just for this run and starts from an empty list, so entries of an
        // earlier rule cannot mix in. The text is collected before the list pointers are cleared
        // again.
        stk_analysis_flag = 1;
        StkAdjListStartPtr = StkAdjListPtr = nullptr;
        attrib_record out = run(rule, p, result, std::move(leaves));
        std::vector<std::string> got;
        for (stk_analysis_entry *e = StkAdjListStartPtr; e; e = e->next)
            got.push_back(e->kind == STK_CALL ? std::string("call ") + e->sym->name : std::to_string(e->delta));
        objFree(out.ilist);
        stk_analysis_flag = 0;
        StkAdjListStartPtr = StkAdjListPtr = nullptr;
        return got;
    }

    lines call_listing(int rule, pcodell_t *p, const attrib_record &result, std::vector<leaf_reduction> leaves,
                       attrib_record *out = nullptr) {
        // The code list is freed before the return, so a caller that passes out may read its
        // symbol and offset but must not touch its ilist.
        attrib_record r = run(rule, p, result, std::move(leaves));
        lines text = with_markers(r.ilist);
        if (out) *out = r;
        objFree(r.ilist);
        return text;
    }

    sym_record *f = nullptr;
};

TEST_F(Call, ArgumentPushes) {
    struct row {
        const char *what;
        int rule, opcode, n;
        pcodell_t *right;
        leaf_reduction value;
        lines expected;
    };
    // Bytes go out low byte first: 0x12FF is a SETF for 255, then 18 through W. An address has
    // three bytes, so a 32-bit push clears the fourth. Reads behind FSR0 or TBLPTR step the
    // pointer between bytes but not after the last one. For the address of slot 5, 5 is added to
    // the low byte of FSR2 and the carry goes into the high byte with ADDWFC; the MOVWF and MOVLW
    // in between do not change carry.
    const row rows[] = {
        {"char 0", 3826, I_ARG8, 1, cnst8(0), nullptr, {"OC_LABEL: K1", "clrf POSTINC1, 0"}},
        {"char 255", 3827, I_ARG8, 1, cnst8(255), nullptr, {"OC_LABEL: K1", "setf POSTINC1, 0"}},
        {"char 7", 3828, I_ARG8, 1, nullptr, integer(7), {"OC_LABEL: K1", "movlw 7", "movwf POSTINC1, 0"}},
        {"int 0x12FF", 3839, I_ARG16, 2, nullptr, integer(0x12FF),
         {"OC_LABEL: K1", "setf POSTINC1, 0", "movlw 18", "movwf POSTINC1, 0"}},
        {"an address, 32 bits", 3852, I_ARG32, 4, nullptr, address(g, 2),
         {"OC_LABEL: K1", "movlw g + 2", "movwf POSTINC1, 0", "movlw high( g + 2 )", "movwf POSTINC1, 0",
          "movlw upper( g + 2 )", "movwf POSTINC1, 0", "clrf POSTINC1, 0"}},
        {"frame slot", 3848, I_ARG24, 3, nullptr, at(1, nullptr, 4),
         {"OC_LABEL: K1", "OC_LABEL: K2", "movsf 4 / POSTINC1", "movsf 5 / POSTINC1", "movsf 6 / POSTINC1"}},
        {"W", 3830, I_ARG8, 1, nullptr, at(1, nullptr, 0), {"OC_LABEL: K1", "OC_LABEL: K2", "movwf POSTINC1, 0"}},
        {"behind FSR0", 3836, I_ARG16, 2, nullptr, at(1, nullptr, 0),
         {"OC_LABEL: K1", "OC_LABEL: K2", "movff POSTINC0 / POSTINC1", "movff INDF0 / POSTINC1"}},
        {"banked", 3835, I_ARG16, 2, nullptr, at(1, h, 3),
         {"OC_LABEL: K1", "OC_LABEL: K2", "movff h + 3 / POSTINC1", "movff h + 4 / POSTINC1"}},
        {"behind TBLPTR", 3842, I_ARG16, 2, nullptr, at(1, nullptr, 0),
         {"OC_LABEL: K1", "OC_LABEL: K2", "tblrdpostinc", "movff TABLAT / POSTINC1", "tblrd", "movff TABLAT / POSTINC1"}},
        {"zero-extended frame byte", 3840, I_ARG16, 2, nullptr, at(1, nullptr, 9),
         {"OC_LABEL: K1", "OC_LABEL: K2", "movsf 9 / POSTINC1", "clrf POSTINC1, 0"}},
        {"W zero-extended", 3841, I_ARG16, 2, nullptr, at(1, nullptr, 0),
         {"OC_LABEL: K1", "OC_LABEL: K2", "movwf POSTINC1, 0", "clrf POSTINC1, 0"}},
        {"&slot 0", 3838, I_ARG16, 2, nullptr, at(1, nullptr, 0),
         {"OC_LABEL: K1", "OC_LABEL: K2", "movff FSR2L / POSTINC1", "movff FSR2L + 1 / POSTINC1"}},
        {"&slot 5", 3838, I_ARG16, 2, nullptr, at(1, nullptr, 5),
         {"OC_LABEL: K1", "OC_LABEL: K2", "movf FSR2L, 0, 0", "addlw 5", "movwf POSTINC1, 0", "movlw 0",
          "addwfc FSR2L + 1, 0, 0", "movwf POSTINC1, 0"}},
        {"pushed already", 3849, I_ARG32, 4, nullptr, at(1, nullptr, 0), {"OC_LABEL: K1", "OC_LABEL: K2"}},
    };
    for (const row &r : rows) {
        std::vector<leaf_reduction> leaves{args(0)};
        // Rows without a value carry their constant as the node's right child, so the rule gets a
        // single leaf.
        if (r.value) leaves.push_back(r.value);
        EXPECT_EQ(listing_of(r.rule, arg(r.opcode, r.n, r.right), {}, leaves), r.expected) << r.what;
    }
}

TEST_F(Call, AggregateArguments) {
    leaf_reduction aggregate = [this](attrib_record *r) {
        r->sym = h;
        r->offset = 0;
        r->size = 3;
        r->ilist = leaf_code(1);
    };
    EXPECT_EQ(listing_of(3855, arg(I_ARGX, 3), {}, {args(0), aggregate}),
              lines({"OC_LABEL: K1", "OC_LABEL: K2", "movff h / POSTINC1", "movff h + 1 / POSTINC1",
                     "movff h + 2 / POSTINC1"}));
    EXPECT_EQ(listing_of(3854, arg(I_ARGX, 2), {}, {args(0), at(1, nullptr, 0)}),
              lines({"OC_LABEL: K1", "OC_LABEL: K2", "movff POSTINC0 / POSTINC1", "movff POSTINC0 / POSTINC1"}));
    // From program memory a loop counted in W; 256 bytes count from 0.
    leaf_reduction rom256 = [this](attrib_record *r) {
        r->size = 256;
        r->ilist = leaf_code(1);
    };
    // DECF comes before the test, so a count of 0 first becomes 255 and the loop ends after 256
    // rounds, when W is 0 again. The -4 is counted in words from the branch back to the table
    // read, as MOVFF takes two words.
    EXPECT_EQ(listing_of(3857, arg(I_ARGX, 256), {}, {args(0), rom256}),
              lines({"OC_LABEL: K1", "OC_LABEL: K2", "movlw 0", "tblrdpostinc", "movff TABLAT / POSTINC1",
                     "decf WREG, 0, 0", "OC_BNZ -4"}));
    // A computed aggregate goes into a temporary of its size first.
    attrib_record handed{};
    // The leaf notes the record it is handed before adding its code, which shows that the rule
    // chose the temporary and its size before running the operand. The checks on handed therefore
    // have to follow the run.
    leaf_reduction computed = [&handed, this](attrib_record *r) {
        handed = *r;
        r->ilist = leaf_code(1);
    };
    lines pushed = listing_of(3856, arg(I_ARGX, 2), {}, {args(0), computed});
    EXPECT_EQ(handed.size, 2);
    EXPECT_EQ(handed.sym, tmp_get_sym());
    EXPECT_EQ(with_label_names(pushed), lines({"OC_LABEL: K1", "OC_LABEL: K2", "movff T / POSTINC1",
                                               "movff T + 1 / POSTINC1"}));
}

TEST_F(Call, CallSequences) {
    struct row {
        const char *what;
        int rule;
        pcodell_t *p;
        attrib_record result;
        leaf_reduction callee;
        lines expected;
    };
    // SUBFSR takes at most 63, so 70 bytes are released as 63 + 7. CALLW takes the low address
    // byte from W and the upper ones from PCLATH and PCLATU, which are loaded first. A 5-byte
    // result with 2 argument bytes needs 3 more bytes, reserved before the arguments' code K2, and
    // the release is then 5; with 8 argument bytes there is room already and nothing is reserved.
    // The result is copied from behind FSR0 before the frame is released.
    const row rows[] = {
        {"no arguments", 3858, call(I_CALL, 0, 0), {}, at(0, f, 0),
         {"OC_LABEL: K1", "OC_PUSH_TEMPS", "OC_LABEL: K2", "call f, 0 / f", "OC_POP_TEMPS"}},
        {"70 argument bytes", 3864, call(I_CALL8, 70, 1), {}, at(0, f, 0),
         {"OC_LABEL: K1", "OC_PUSH_TEMPS", "OC_LABEL: K2", "call f, 0 / f", "subfsr 1, 63", "subfsr 1, 7",
          "OC_POP_TEMPS"}},
        {"16-bit pointer in banked RAM", 3861, call(I_CALL, 1, 0), {}, at(0, h, 2),
         {"OC_LABEL: K1", "OC_PUSH_TEMPS", "OC_LABEL: K2", "movff h + 3 / PCLATH", "movlb high( h + 2 )",
          "movf h + 2, 0, 1", "callw", "subfsr 1, 1", "OC_POP_TEMPS"}},
        {"24-bit pointer in access RAM", 3860, call(I_CALL, 0, 0), {}, at(0, g, 0),
         {"OC_LABEL: K1", "OC_PUSH_TEMPS", "OC_LABEL: K2", "movff g + 2 / PCLATU", "movff g + 1 / PCLATH", "movf g, 0, 0", "callw", "OC_POP_TEMPS"}},
        {"5-byte result, 2 argument bytes", 3885, call(I_CALLX, 2, 5), destination(h, 1, 5), at(0, f, 0),
         {"OC_LABEL: K1", "OC_PUSH_TEMPS", "addfsr 1, 3", "OC_LABEL: K2", "call f, 0 / f", "movff POSTINC0 / h + 1", "movff POSTINC0 / h + 2", "movff POSTINC0 / h + 3", "movff POSTINC0 / h + 4", "movff POSTINC0 / h + 5", "subfsr 1, 5", "OC_POP_TEMPS"}},
        {"5-byte result, 8 argument bytes", 3886, call(I_CALLX, 8, 5), {}, at(0, f, 0),
         {"OC_LABEL: K1", "OC_PUSH_TEMPS", "OC_LABEL: K2", "call f, 0 / f", "subfsr 1, 8", "OC_POP_TEMPS"}},
    };
    for (const row &r : rows) EXPECT_EQ(call_listing(r.rule, r.p, r.result, {r.callee, args(1)}), r.expected) << r.what;

    // A member of an aggregate result: the result copied into a temporary
    // whose address, plus the member's offset, is the rule's.
    pcodell_t *member = node(I_MEMBERRAM16, call(I_CALLX, 0, 2));
    member->data.expr.member.offset = 1;
    attrib_record out;
    EXPECT_EQ(call_listing(3806, member, {}, {at(0, f, 0), args(1)}, &out),
              lines({"OC_LABEL: K1", "OC_PUSH_TEMPS", "addfsr 1, 2", "OC_LABEL: K2", "call f, 0 / f",
                     "movff POSTINC0 / T", "movff POSTINC0 / T + 1", "subfsr 1, 2", "OC_POP_TEMPS"}));
    EXPECT_EQ(out.sym, tmp_get_sym());
    EXPECT_EQ(out.offset, 1) << "the member's offset in a fresh temporary";
}

TEST_F(Call, NoTemporariesMarkersInAnInterrupt) {
    tmp_enter_int();
    EXPECT_EQ(listing_of(3858, call(I_CALL, 1, 0), {}, {at(0, f, 0), args(1)}),
              lines({"OC_LABEL: K1", "OC_LABEL: K2", "call f, 0 / f", "subfsr 1, 1"}));
    tmp_exit_int(".tmpdata_int");
}

TEST_F(Call, StackUsageRecords) {
    // Three argument bytes pushed, the call, the frame released.
    std::vector<std::string> got = records(3848, arg(I_ARG24, 3), {}, {args(0), at(1, nullptr, 0)});
    std::vector<std::string> call_records = records(3858, call(I_CALL, 3, 0), {}, {at(0, f, 0), args(1)});
    got.insert(got.end(), call_records.begin(), call_records.end());
    EXPECT_EQ(got, std::vector<std::string>({"1", "1", "1", "call f", "-3"}));
    // A program-memory aggregate's loop pushes every byte at one MOVFF.
    leaf_reduction rom = [this](attrib_record *r) {
        r->size = 5;
        r->ilist = leaf_code(1);
    };
    // The loop has one MOVFF in its code but runs it five times, so its record must hold the full
    // size of 5 and not 1.
    EXPECT_EQ(records(3857, arg(I_ARGX, 5), {}, {args(0), rom}), std::vector<std::string>({"5"}));
}

}  // namespace
}  // namespace codegen_test
