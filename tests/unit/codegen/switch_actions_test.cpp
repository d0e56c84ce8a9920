// The actions of the switch dispatch rules and of the statements marked by
// __builtin_enum_label, through the generated action tables: the compare
// chains their rules give, and a dispatch on a value behind a pointer
// register that keeps comparing the value itself from case to case.
#include "action_fixture.h"
#include "codegen/genkz-switch.h"
#include "frontend/builtin.h"
#include "switch_cases.h"
#include "translate/trnlayer_stmt.h"

namespace codegen_test {
namespace {

// Feeds hand-built switch nodes and one marked statement to numbered rules and compares the code
// lists they give with expected listings. A test builds each switch node over its own case list,
// runs a rule on it and checks the text. Ownership is split: the fixture frees the contexts and
// their cases after every test, while the test itself has to release the nodes.
class Switch : public Actions {
protected:
    void TearDown() override {
        for (switch_context *s : contexts) {
            for (case_entry *c = s->cases; c;) {
                // The link is read before its entry is freed. Entries and contexts must come from
                // malloc, as free releases them.
                case_entry *next = c->next;
                free(c);
                c = next;
            }
            free(s);
        }
        Actions::TearDown();
    }
    static sym_record *label(const char *name) { return named_label(name); }
    // A switch node over a context with the cases in list order.
    pcodell_t *switch_node(int op, std::vector<std::pair<int32_t, const char *>> cases, const char *default_name) {
        switch_context *s = switch_cases(cases, default_name);
        contexts.push_back(s);
        pcodell_t *p = node(op);
        p->data.sw.context = s;
        // Kept for TearDownNodes, since several nodes are built inside one table and have no other
        // owner.
        nodes.push_back(p);
        return p;
    }
    // To be called once, at the end of a test that used switch_node: TearDown does not do it, and
    // the pointers stay in the vector.
    void TearDownNodes() {
        for (pcodell_t *p : nodes) pcodellFreeTree(p);
    }
    std::vector<switch_context *> contexts;
    std::vector<pcodell_t *> nodes;
};

// In the byte chains W keeps the value XORed with the last case tested, so the next literal is the
// XOR of two neighbouring cases. With cases 1, 2, 5 and W = 5, XORLW 1 gives 4, XORLW 3 gives 7
// and XORLW 7 gives 0, so c5 is taken. For wider variables a differing byte jumps to L1 with Z
// clear, so the single BZ there decides for all bytes. Without a default the chain ends in a
// branch to exit.
TEST_F(Switch, DispatchChains) {
    struct row {
        const char *what;
        int rule;
        pcodell_t *p;
        // The variable holding the value; null where the value is in W or behind a pointer
        // register.
        sym_record *sym;
        // With several cases behind a pointer, no byte may be skipped, because the next case
        // starts where this one stopped. The differences are ORed together in INDF1 instead:
        // 0x010203 is compared as 3, 2, 1 going up, then 0x00FF00 as 0, 0xFF, 0 coming down. A
        // zero byte needs no XORLW.
        lines expected;
    } rows[] = {
        {"a byte in W: each literal the XOR with the case before", 4070,
         switch_node(I_SWITCH8, {{1, "c1"}, {2, "c2"}, {5, "c5"}}, "other"), nullptr,
         {"OC_LABEL: K1", "xorlw 1", "OC_BZ c1", "xorlw 3", "OC_BZ c2", "xorlw 7", "OC_BZ c5", "OC_BRANCH other"}},
        {"a first case 0 sets Z with XORLW 0", 4070, switch_node(I_SWITCH8, {{0, "c0"}, {0xFF, "cff"}}, nullptr),
         nullptr, {"OC_LABEL: K1", "xorlw 0", "OC_BZ c0", "xorlw 255", "OC_BZ cff", "OC_BRANCH exit"}},
        {"unless Z already follows W", 4071, switch_node(I_SWITCH8, {{0, "c0"}, {0xFF, "cff"}}, nullptr), nullptr,
         {"OC_LABEL: K1", "OC_BZ c0", "xorlw 255", "OC_BZ cff", "OC_BRANCH exit"}},
        {"a repeated case value repeats the test", 4071, switch_node(I_SWITCH8, {{3, "a"}, {3, "b"}}, nullptr),
         nullptr, {"OC_LABEL: K1", "xorlw 3", "OC_BZ a", "OC_BZ b", "OC_BRANCH exit"}},
        {"no cases, no default", 4070, switch_node(I_SWITCH8, {}, nullptr), nullptr,
         {"OC_LABEL: K1", "OC_BRANCH exit"}},
        {"16 bits in banked RAM", 4074, switch_node(I_SWITCH16, {{0x0100, "c256"}}, "other"), h,
         {"OC_LABEL: K1", "movlb high( h )", "movf h, 0, 1", "OC_BNZ L1", "movlw 1", "xorwf h + 1, 0, 1",
          "OC_LABEL: L1", "OC_BZ c256", "OC_BRANCH other"}},
        {"32 bits in access RAM, case -1", 4081, switch_node(I_SWITCH32, {{-1, "cm1"}}, nullptr), g,
         {"OC_LABEL: K1", "setf WREG, 0", "xorwf g, 0, 0", "OC_BNZ L1", "setf WREG, 0", "xorwf g + 1, 0, 0",
          "OC_BNZ L1", "setf WREG, 0", "xorwf g + 2, 0, 0", "OC_BNZ L1", "setf WREG, 0", "xorwf g + 3, 0, 0",
          "OC_LABEL: L1", "OC_BZ cm1", "OC_BRANCH exit"}},
        {"one case behind FSR0 steps through the value", 4075, switch_node(I_SWITCH16, {{0x1234, "c"}}, nullptr),
         nullptr,
         {"OC_LABEL: K1", "movlw 52", "xorwf POSTINC0, 0, 0", "OC_BNZ L1", "movlw 18", "xorwf POSTINC0, 0, 0",
          "OC_LABEL: L1", "OC_BZ c", "OC_BRANCH exit"}},
        {"more cases behind FSR0 read up, then down, every byte", 4079,
         switch_node(I_SWITCH24, {{0x010203, "a"}, {0x00FF00, "b"}, {5, "c"}}, "other"), nullptr,
         {"OC_LABEL: K1", "movf POSTINC0, 0, 0", "xorlw 3", "movwf INDF1, 0", "movf POSTINC0, 0, 0", "xorlw 2",
          "iorwf INDF1, 1, 0", "movf INDF0, 0, 0", "xorlw 1", "iorwf INDF1, 0, 0", "OC_BZ a",
          "movf POSTDEC0, 0, 0", "movwf INDF1, 0", "movf POSTDEC0, 0, 0", "xorlw 255", "iorwf INDF1, 1, 0",
          "movf INDF0, 0, 0", "iorwf INDF1, 0, 0", "OC_BZ b", "movf POSTINC0, 0, 0", "xorlw 5", "movwf INDF1, 0",
          "movf POSTINC0, 0, 0", "iorwf INDF1, 1, 0", "movf INDF0, 0, 0", "iorwf INDF1, 0, 0", "OC_BZ c",
          "OC_BRANCH other"}},
        {"more cases behind TBLPTR", 4076, switch_node(I_SWITCH16, {{1, "a"}, {0x8000, "b"}}, nullptr), nullptr,
         {"OC_LABEL: K1", "tblrdpostinc", "movf TABLAT, 0, 0", "xorlw 1", "movwf INDF1, 0", "tblrd",
          "movf TABLAT, 0, 0", "iorwf INDF1, 0, 0", "OC_BZ a", "tblrdpostdec", "movf TABLAT, 0, 0", "xorlw 128",
          "movwf INDF1, 0", "tblrd", "movf TABLAT, 0, 0", "iorwf INDF1, 0, 0", "OC_BZ b", "OC_BRANCH exit"}},
    };
    // EXPECT lets the remaining rows run after a mismatch, and TearDownNodes is still reached.
    for (const row &r : rows) EXPECT_EQ(listing_of(r.rule, r.p, attrib_record{}, {at(0, r.sym, 0)}), r.expected) << r.what;
    TearDownNodes();
}

// A marked statement with code records its label at the position of its
// first instruction; one without code records nothing.
TEST_F(Switch, EnumLabelsMarkTheFirstInstruction) {
    pcodell_t *p = node(I_ENUM_LABEL);
    p->data.label.sym = label("marked");
    attrib_record out = run(4112, p, attrib_record{}, {[](attrib_record *k) {
                                k->ilist = ocodeInst(ikz_NOP(), {42, "m.c"});
                            }});
    // An ASSERT, because the checks below dereference the head.
    ASSERT_NE(builtinEnumLabelInfoHead, nullptr);
    EXPECT_EQ(builtinEnumLabelInfoHead->sym, p->data.label.sym);
    EXPECT_EQ(builtinEnumLabelInfoHead->line, 42);
    EXPECT_STREQ(builtinEnumLabelInfoHead->file, "m.c");
    EXPECT_EQ(listing(out.ilist), lines({"nop"}));
    objFree(out.ilist);
    // Emptying the list here also lets the second run show that it adds nothing.
    removeEnumLabelInfo({42, "m.c"});
    EXPECT_EQ(builtinEnumLabelInfoHead, nullptr);

    // Same node and label again; only the empty instruction list differs.
    out = run(4112, p, attrib_record{}, {[](attrib_record *k) { k->ilist = nullptr; }});
    EXPECT_EQ(out.ilist, nullptr);
    EXPECT_EQ(builtinEnumLabelInfoHead, nullptr);
    pcodellFreeTree(p);
}

}  // namespace
}  // namespace codegen_test
