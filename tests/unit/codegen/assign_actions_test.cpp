// The store and conversion rules: each row runs one rule's actions from the
// grammar's action tables on a tree and on leaf records laid out as the
// reducer leaves them, and checks the code and the result record.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <optional>

#include "codegen/genkz-8.h"
#include "codegen/grammar/shared/assign_actions.h"
#include "codegen/grammar/engine/reduce.h"
#include "emit_fixture.h"
#include "translate/pcodell.h"

namespace codegen_test {
namespace {

// What a leaf's record holds when the leaf is reduced.
struct leaf {
    // With a null symbol the offset is a frame slot number, as slot() builds it; with a symbol it
    // is the byte offset inside the variable.
    sym_record *sym = nullptr;
    int32_t offset = 0;
    int32_t size = 0;
    int code = -1;  // a marker instruction MOVLW code standing for the leaf's own code; -1 none
    // At -1 the constant part of the record stays zeroed, and run does not look at gvalue.
    int gkind = -1;  // a general constant of this kind
    // Either a plain number or, for RELOC_CONST, the address of a symbol, hence a type wide enough
    // for a pointer.
    intptr_t gvalue = 0;
};

// The location the result record must hold afterwards (unchecked when unset).
struct expect_loc {
    // Null when the result is expected in a frame slot; offset is then the slot number.
    sym_record *sym;
    int32_t offset;
};

// One rule with its input and outcome. The tree is a builder, not a node, so that run creates a
// fresh one. The leaves are in operand order, destination first for a store. The two optional
// fields are compared when a row sets them, so a row that leaves them out says nothing about the
// result record.
struct rule_case {
    const char *what;
    int rule;
    std::function<pcodell_t *()> tree;
    std::vector<leaf> leaves;
    lines expected;
    std::optional<expect_loc> result = std::nullopt;
    std::optional<int32_t> size = std::nullopt;
};

pcodell_t *node(int op, pcodell_t *l = nullptr, pcodell_t *r = nullptr) { return pcodell_create(op, l, r, {1, "t.c"}); }
pcodell_t *cnst(int op, uint32_t v) {
    pcodell_t *n = node(op);
    // The field is signed, so 0xFFFFFFFF is stored as -1; the rows for setf rely on this.
    n->data.expr.cnst.value.value.int32 = v;
    return n;
}
// A store of a constant: the destination leaf's node on the left.
std::function<pcodell_t *()> store_of(int mov, int cop, uint32_t v) {
    // The constant has to be in the tree because these rules read its value from the node, not
    // from a leaf record. Their rows therefore list one leaf, the destination.
    return [=] { return node(mov, node(I_IDRAM8), cnst(cop, v)); };
}
// Both children are plain I_IDRAM8 nodes whatever the rule's pattern says. That is enough because
// run picks the actions by rule number and no matching takes place; what the operands are comes
// from the leaf records.
std::function<pcodell_t *()> bare(int op) {
    return [=] { return node(op, node(I_IDRAM8), node(I_IDRAM8)); };
}
// A store whose destination indirection carries an aggregate size.
std::function<pcodell_t *()> aggregate(int ind, int32_t size) {
    return [=] {
        // The size goes on the indirection node, so a rule that reads it from there can be told
        // from one that takes it from a leaf record.
        pcodell_t *dest = node(ind, node(I_IDRAM8));
        dest->size = size;
        return node(I_MOVX, dest, node(I_IDRAM8));
    };
}
// p->m = value through a pointer variable (load: p->m read).
std::function<pcodell_t *()> member(int mov, int ind, int32_t m, bool constant_zero, bool load = false) {
    return [=] {
        // The pointer variable is at the bottom, then the indirection that fetches the pointer,
        // then the member node with its offset. The access to the member itself is put on top of
        // this.
        pcodell_t *mem = node(I_MEMBERRAM16, node(I_INDXRAM16, node(I_IDRAM16)));
        mem->data.expr.member.offset = m;
        // A read has no value operand, so mov, ind and constant_zero are ignored in this case and
        // callers pass 0 for the opcodes.
        if (load) return node(I_IND8RAM16, mem);
        return node(mov, node(ind, mem), constant_zero ? cnst(I_CNST16, 0) : node(I_IDRAM16));
    };
}

// The listings print them in decimal: movlw 221 is the destination's code and movlw 85 the
// source's. Their order in an expected sequence shows which operand the rule evaluates first.
constexpr int D = 0xDD, S = 0x55;  // markers of the destination's and the source's code

// Fixture that runs the actions of a single rule without the matcher. run fills the attribute
// stack from a row and calls the actions, and check compares the code and the result record and
// then frees the code. The stack is global and keeps the last row's records, which some tests
// inspect after check returns.
class Assign : public Emit {
protected:
    void SetUp() override {
        Emit::SetUp();
        b = variable("b", FAR_RANGE, 8);
        reduce_reset_for_tests();
    }

    // Record 0 takes the result and the leaves follow from record 1 on. The returned instruction
    // list belongs to the caller, who has to free it with objFree.
    ocode_t *run(const rule_case &row) {
        pcodell_t *p = row.tree();
        attrib_record *base = attrib_stack + 1;
        // Wipes what the previous row left behind. Five records cover the result and up to four
        // leaves; a row with more leaves would start from stale data.
        std::memset(attrib_stack, 0, 5 * sizeof(attrib_record));
        for (size_t i = 0; i < row.leaves.size(); i++) {
            const leaf &l = row.leaves[i];
            attrib_record &r = base[i];
            r.sym = l.sym;
            r.offset = l.offset;
            r.size = l.size;
            // The test is for 0 and above, so 0 would be a valid marker as well. The marker has
            // the same position as the tree, as check demands it of the markers too.
            r.ilist = l.code >= 0 ? ocodeInst(ikz_MOVLW(l.code), {1, "t.c"}) : nullptr;
            if (l.gkind >= 0) {
                r.gcnst.type = l.gkind;
                // The kind decides how gvalue is read: as a symbol pointer for a relocatable
                // address, otherwise as a number cut to 32 bits.
                if (l.gkind == RELOC_CONST)
                    r.gcnst.sym = reinterpret_cast<sym_record *>(l.gvalue);
                else
                    r.gcnst.value = static_cast<int32_t>(l.gvalue);
            }
        }
        // The actions find their operands relative to the top of the stack, so it has to point at
        // the first leaf while they run.
        attrib_stack_tos = base;
        // The first two tables may have no entry for a rule, but the third is called without a
        // test, so a row must name a rule that has a final action. The leaf records are complete
        // before the first action here, so whatever an early action writes into a leaf's record is
        // still there when run returns.
        if (_action_0_tbl[row.rule]) _action_0_tbl[row.rule](p);
        if (_action_1_tbl[row.rule]) _action_1_tbl[row.rule](p);
        _action_2_tbl[row.rule](p);
        // Back to the result's level, where the final action has left its record.
        attrib_stack_tos = attrib_stack;
        return attrib_stack[0].ilist;
    }
    // Checks one row. The texts of rule and row go into the message, since many rows share one
    // test.
    void check(const rule_case &row) {
        ocode_t *code = run(row);
        EXPECT_EQ(with_label_names(listing(code)), row.expected) << "rule " << rule_name(row.rule).text << ": " << row.what;
        // Instructions added by the rule must carry the source position of the tree, or the
        // generated code would be attributed to the wrong line.
        for (ocode_t *n = code; n; n = n->next) {
            EXPECT_EQ(n->pos.line, 1) << row.what;
        }
        if (row.result) {
            EXPECT_EQ(attrib_stack[0].sym, row.result->sym) << row.what;
            EXPECT_EQ(attrib_stack[0].offset, row.result->offset) << row.what;
        }
        if (row.size) {
            EXPECT_EQ(attrib_stack[0].size, *row.size) << row.what;
        }
        node_count(code);
        // From here on the ilist in record 0 points to freed memory. A test that looks at the
        // stack after check may read sym, offset and size, but not the code.
        objFree(code);
    }
    void check_rules(const std::vector<rule_case> &rows) {
        for (const rule_case &row : rows) check(row);
    }

    // A variable in memory. With no marker given, the operand needs no code to reach it and adds
    // no movlw line to the listing.
    leaf at(sym_record *sym, int32_t off = 0, int code = -1) { return {sym, off, 0, code}; }
    // A frame slot, expressed by the null symbol and the slot number as offset.
    leaf slot(int32_t k, int code = -1) { return {nullptr, k, 0, code}; }
    // An operand known just by its code: a value left in W or a pointer left in FSR0 or TBLPTR,
    // depending on the rule.
    leaf code(int marker) { return {nullptr, 0, 0, marker}; }
    // Carries the source marker too, which is why the rows with a constant leaf have movlw 85 in
    // their expected lines although the constant itself is loaded later or not at all.
    leaf gconst(int kind, intptr_t value) { return {nullptr, 0, 0, S, kind, value}; }

    sym_record *b = nullptr;  // a banked variable beside h
};

// The stores must keep a value alive that waits in W: movlb selects the bank without touching W,
// and a pointer variable is copied to FSR0 with movff for the same reason. The rows that build a
// program address load TBLPTR through W, so their value has to be in TABLAT by then. A near
// address fills two bytes of TBLPTR, a far one the third as well.
TEST_F(Assign, EightBitStores) {
    // Constants take the shortest form: 0 becomes clrf, 0xFF setf, and 5 goes through W. Just the
    // low byte counts, so 0x1FF stored into a slot is a setf. The checked result location is the
    // source for copies between memory places, such as c for the copy from c to g, whereas a value
    // stored from W is found in the destination slot afterwards.
    check_rules({
        {"W into access RAM", 179, bare(I_MOV8), {at(g, 1, D), code(S)}, {"movlw 221", "movlw 85", "movwf g + 1, 0"}},
        {"variable to variable", 181, bare(I_MOV8), {at(g, 0, D), at(c)}, {"movlw 221", "movff c / g"},
         expect_loc{c, 0}},
        {"slot into access RAM keeps the slot", 178, bare(I_MOV8), {at(g, 2), slot(5)}, {"movsf 5 / g + 2"},
         expect_loc{nullptr, 5}},
        {"program memory into access RAM", 184, bare(I_MOV8), {at(g), code(S)},
         {"movlw 85", "tblrd", "movff TABLAT / g"}},
        {"W into banked RAM", 190, bare(I_MOV8), {at(h, 3), code(S)}, {"movlw 85", "movlb high( h + 3 )", "movwf h + 3, 1"}},
        {"constant through W into banked RAM", 199, bare(I_MOV8), {at(h), gconst(INT_CONST, 5)},
         {"movlw 85", "movlw 5", "movlb high( h )", "movwf h, 1"}},
        {"constant into banked RAM", 200, bare(I_MOV8), {at(h), gconst(INT_CONST, 0xFF)},
         {"movlw 85", "movlb high( h )", "setf h, 1"}},
        {"0 into access RAM", 188, store_of(I_MOV8, I_CNST8, 0), {at(g)}, {"clrf g, 0"}},
        {"-1 into banked RAM", 202, store_of(I_MOV8, I_CNST8, 0xFFFFFFFF), {at(h)}, {"movlb high( h )", "setf h, 1"}},
        {"W through a pointer variable", 198, bare(I_MOV8), {at(b), code(S)},
         {"movlw 85", "movff b / FSR0L", "movff b + 1 / FSR0L + 1", "movwf INDF0, 0"}},
        {"a slot onto itself", 203, bare(I_MOV8), {slot(4), slot(4)}, {}, expect_loc{nullptr, 4}},
        {"a slot onto another", 203, bare(I_MOV8), {slot(4), slot(6)}, {"movss 6 / 4"}},
        {"W into a slot", 204, bare(I_MOV8), {slot(3), code(S)}, {"movlw 85", "movwf 3, 0"}, expect_loc{nullptr, 3}},
        {"FSR0 into a slot", 205, bare(I_MOV8), {slot(3), code(S)}, {"movlw 85", "movf INDF0, 0, 0", "movwf 3, 0"}},
        {"address constant into a slot", 207, bare(I_MOV8), {slot(2), gconst(RELOC_CONST, address_of(g))},
         {"movlw 85", "movlw g", "movwf 2, 0"}},
        {"0xFF into a slot", 207, bare(I_MOV8), {slot(2), gconst(INT_CONST, 0x1FF)}, {"movlw 85", "setf 2, 0"}},
        {"banked variable through FSR0, pointer code last", 210, bare(I_MOV8), {code(D), at(h, 1)},
         {"movlw 221", "movff h + 1 / INDF0"}},
        {"slot into program memory", 224, bare(I_MOV8), {code(D), slot(7)},
         {"movlw 221", "movsf 7 / TABLAT", "tblwt"}},
        {"TABLAT to a near program address", 225, bare(I_MOV8), {at(g, 1), code(S)},
         {"movlw 85", "movlw g + 1", "movwf TBLPTRL, 0", "movlw high( g + 1 )", "movwf TBLPTRL + 1, 0",
          "tblwt"}},
        {"TABLAT to a far program address", 226, bare(I_MOV8), {at(g), code(S)},
         {"movlw 85", "movlw g", "movwf TBLPTRL, 0", "movlw high( g )", "movwf TBLPTRL + 1, 0",
          "movlw upper( g )", "movwf TBLPTRL + 2, 0", "tblwt"}},
        {"0 into program memory", 229, store_of(I_MOV8, I_CNST8, 0), {code(D)}, {"movlw 221", "clrf TABLAT, 0", "tblwt"}},
    });
}

TEST_F(Assign, ValueComputedIntoTheDestination) {
    // The in-order action hands the destination to the value's record; the
    // store itself emits nothing and yields the destination.
    rule_case row{"", 185, bare(I_MOV8), {at(g, 3, D), code(S)}, {"movlw 221", "movlw 85"}, expect_loc{g, 3}};
    // The destination's code comes first here, because the value's code will write straight to
    // that place.
    check(row);
    // Record 2 belongs to the second leaf, the value. It started without a symbol, so g and 3 can
    // only have come from the destination's record.
    EXPECT_EQ(attrib_stack[2].sym, g);
    EXPECT_EQ(attrib_stack[2].offset, 3);
    // The same for a frame slot. The symbol stays null, so the slot number is what shows that the
    // location was handed over.
    rule_case slot_row{"", 276, bare(I_MOV16), {slot(9), code(S)}, {"movlw 85"}, expect_loc{nullptr, 9}};
    check(slot_row);
    EXPECT_EQ(attrib_stack[2].offset, 9);
}

// The value is computed first and then pushed, as the pointer's code is free to overwrite W. FSR1
// points one past the pushed byte, so the pop first steps back with an access to POSTDEC1, whose
// value is of no use, and then reads the byte through INDF1.
TEST_F(Assign, WSavedAcrossThePointerCode) {
    check({"", 215, bare(I_MOV8), {code(D), code(S)},
           {"movlw 85", "movwf POSTINC1, 0", "movlw 221", "movf POSTDEC1, 1, 0", "movf INDF1, 0, 0", "movwf INDF0, 0"}});
    // The 16-bit form adds a zero high byte. Writing it through POSTDEC0 brings FSR0 back to the
    // low byte.
    check({"", 283, bare(I_MOV16), {code(D), code(S)},
           {"movlw 85", "movwf POSTINC1, 0", "movlw 221", "movf POSTDEC1, 1, 0", "movf INDF1, 0, 0",
            "movwf POSTINC0, 0", "clrf POSTDEC0, 0"}});
    // One push and one pop for each of the two stores. The stack depth must balance, or later
    // accesses relative to the stack would be off.
    EXPECT_EQ(stack_deltas(), (std::vector<int>{+1, -1, +1, -1}));
}

// A 16-bit access through FSR0 or TBLPTR goes up with the low byte and down again with the high
// byte, so the pointer ends where it began. Constants are split low byte first: 0x1234 gives movlw
// 52 (0x34) and then movlw 18 (0x12). For a banked variable one movlb serves both bytes.
TEST_F(Assign, SixteenBitStores) {
    // Similar rules differ in their use of W. Rule 261 stores 0xFF05 with movlw 5 and a setf,
    // while rule 277 loads 0xFF00 as movlw 0 and movlw 255 without the short forms. Rules 240 and
    // 255 send the low byte through W even when it is 0, so that W holds it afterwards.
    check_rules({
        {"zero-extended W", 231, bare(I_MOV16), {at(g), code(S)}, {"movlw 85", "movwf g, 0", "clrf g + 1, 0"}},
        {"0x0012 leaves its low byte in W", 240, store_of(I_MOV16, I_CNST16, 0x0012), {at(g)},
         {"movlw 18", "movwf g, 0", "clrf g + 1, 0"}},
        {"0x0000 through W all the same", 255, store_of(I_MOV16, I_CNST16, 0), {at(h)},
         {"movlb high( h )", "movlw 0", "movwf h, 1", "clrf h + 1, 1"}},
        {"0xFF00", 243, store_of(I_MOV16, I_CNST16, 0xFF00), {at(g)}, {"clrf g, 0", "setf g + 1, 0"}},
        {"FSR0 into access RAM, FSR0 back where it was", 236, bare(I_MOV16), {at(g), code(S)},
         {"movlw 85", "movff POSTINC0 / g", "movff POSTDEC0 / g + 1"}},
        {"program memory into banked RAM", 251, bare(I_MOV16), {at(h), code(S)},
         {"movlw 85", "tblrdpostinc", "movff TABLAT / h", "tblrdpostdec", "movff TABLAT / h + 1"}},
        {"zero-extended W through a pointer variable", 253, bare(I_MOV16), {at(b), code(S)},
         {"movlw 85", "movff b / FSR0L", "movff b + 1 / FSR0L + 1", "movwf POSTINC0, 0", "clrf POSTDEC0, 0"}},
        {"0x1234 into a slot", 261, store_of(I_MOV16, I_CNST16, 0x1234), {slot(4)},
         {"movlw 52", "movwf 4, 0", "movlw 18", "movwf 5, 0"}},
        {"0x00FF into a slot", 261, store_of(I_MOV16, I_CNST16, 0x00FF), {slot(4)}, {"setf 4, 0", "clrf 5, 0"}},
        {"0xFF05 into a slot", 261, store_of(I_MOV16, I_CNST16, 0xFF05), {slot(4)},
         {"movlw 5", "movwf 4, 0", "setf 5, 0"}},
        {"banked variable into a slot: one bank selection", 263, bare(I_MOV16), {slot(2), at(h, 4)},
         {"movlb high( h + 4 )", "movf h + 4, 0, 1", "movwf 2, 0", "movf h + 5, 0, 1", "movwf 3, 0"},
         expect_loc{nullptr, 2}},
        {"slot onto itself", 266, bare(I_MOV16), {slot(6), slot(6)}, {}},
        {"FSR0 into a slot", 267, bare(I_MOV16), {slot(2), code(S)},
         {"movlw 85", "movf POSTINC0, 0, 0", "movwf 2, 0", "movf POSTDEC0, 0, 0", "movwf 3, 0"}},
        {"program memory into a slot", 270, bare(I_MOV16), {slot(2), code(S)},
         {"movlw 85", "tblrdpostinc", "movf TABLAT, 0, 0", "movwf 2, 0", "tblrdpostdec", "movf TABLAT, 0, 0", "movwf 3, 0"}},
        {"constant into a slot always through W", 277, bare(I_MOV16), {slot(2), gconst(INT_CONST, 0xFF00)},
         {"movlw 85", "movlw 0", "movwf 2, 0", "movlw 255", "movwf 3, 0"}},
        {"slot through FSR0", 281, bare(I_MOV16), {code(D), slot(1)},
         {"movlw 221", "movsf 1 / POSTINC0", "movsf 2 / POSTDEC0"}},
        {"0x0042 through FSR0", 285, store_of(I_MOV16, I_CNST16, 0x42), {code(D)},
         {"movlw 221", "movlw 66", "movwf POSTINC0, 0", "clrf POSTDEC0, 0"}},
        {"constant into program memory", 295, bare(I_MOV16), {code(D), gconst(INT_CONST, 0x0301)},
         {"movlw 85", "movlw 221", "movlw 1", "movwf TABLAT, 0", "tblwtpostinc", "movlw 3", "movwf TABLAT, 0", "tblwtpostdec"}},
    });
}

// The pointer is copied to FSR0 first. Offset 0 needs no index and uses INDF0, or POSTINC0 and
// POSTDEC0 for two bytes; other offsets go into W for PLUSW0. PLUSW0 takes W as a signed number,
// so 127 is the last offset reachable, and a 16-bit member can start at 126 at most, its high byte
// being at 127. Since W holds the index, the value moves with movff or clrf, which leave W alone.
// A read ends with the byte in W in place of the index.
TEST_F(Assign, MemberStoresThroughAPointer) {
    check_rules({
        {"byte member at 0", 274, member(I_MOV8, I_IND8RAM16, 0, false), {at(b), at(h)},
         {"movff b / FSR0L", "movff b + 1 / FSR0L + 1", "movff h / INDF0"}},
        {"byte member at 127", 274, member(I_MOV8, I_IND8RAM16, 127, false), {at(b), at(h)},
         {"movff b / FSR0L", "movff b + 1 / FSR0L + 1", "movlw 127", "movff h / PLUSW0"}},
        {"zero into a 16-bit member at 126, pointer in a slot", 271, member(I_MOV16, I_IND16RAM16, 126, true),
         {slot(3)},
         {"movsf 3 / FSR0L", "movsf 4 / FSR0L + 1", "movlw 126", "clrf PLUSW0, 0", "movlw 127", "clrf PLUSW0, 0"}},
        {"zero into a 16-bit member at 0", 272, member(I_MOV16, I_IND16RAM16, 0, true), {at(b)},
         {"movff b / FSR0L", "movff b + 1 / FSR0L + 1", "clrf POSTINC0, 0", "clrf POSTDEC0, 0"}},
        {"a variable into a 16-bit member", 273, member(I_MOV16, I_IND16RAM16, 4, false), {at(b), at(h)},
         {"movff b / FSR0L", "movff b + 1 / FSR0L + 1", "movlw 4", "movff h / PLUSW0", "movlw 5", "movff h + 1 / PLUSW0"}},
        {"a byte member read", 275, member(0, 0, 9, false, true), {at(b)},
         {"movff b / FSR0L", "movff b + 1 / FSR0L + 1", "movlw 9", "movf PLUSW0, 0, 0"}},
    });
}

// Where FSR0 or TBLPTR ends depends on the other side: with a slot the last byte uses INDF0, tblrd
// or tblwt and the pointer stays on it, while the copy from RAM steps past the last byte too. Code
// that goes on using the pointer relies on this difference.
TEST_F(Assign, WideStores) {
    // Each byte of a constant is chosen by itself: 0x1FF is FF, 01, 00, 00 from the low end, hence
    // setf, movlw 1 with movwf, and two clrf. 0x123456 loads 86, 52 and 18. The float 1.0 is
    // stored by its bit pattern 0x3F800000, giving two clrf, then 128 and 63. An address has three
    // bytes, low, high and upper, so the fourth byte of a long slot is cleared.
    check_rules({
        {"long 0 in access RAM", 331, bare(I_MOV32), {at(g), gconst(INT_CONST, 0)},
         {"movlw 85", "clrf g, 0", "clrf g + 1, 0", "clrf g + 2, 0", "clrf g + 3, 0"}},
        {"long 0x1FF in access RAM", 331, bare(I_MOV32), {at(g), gconst(INT_CONST, 0x1FF)},
         {"movlw 85", "setf g, 0", "movlw 1", "movwf g + 1, 0", "clrf g + 2, 0", "clrf g + 3, 0"}},
        {"short long from banked RAM", 302, bare(I_MOV24), {at(g), at(h)},
         {"movff h / g", "movff h + 1 / g + 1", "movff h + 2 / g + 2"}},
        {"a constant into banked RAM", 310, bare(I_MOV24), {at(h), gconst(INT_CONST, 0x123456)},
         {"movlw 85", "movlb high( h )", "movlw 86", "movwf h, 1", "movlw 52", "movwf h + 1, 1", "movlw 18",
          "movwf h + 2, 1"}},
        {"FSR0 into a slot: the last byte through INDF0", 315, bare(I_MOV24), {slot(1), code(S)},
         {"movlw 85", "movf POSTINC0, 0, 0", "movwf 1, 0", "movf POSTINC0, 0, 0", "movwf 2, 0", "movf INDF0, 0, 0",
          "movwf 3, 0"}},
        {"program memory into a slot", 348, bare(I_MOV32), {slot(1), code(S)},
         {"movlw 85", "tblrdpostinc", "movf TABLAT, 0, 0", "movwf 1, 0", "tblrdpostinc", "movf TABLAT, 0, 0", "movwf 2, 0",
          "tblrdpostinc", "movf TABLAT, 0, 0", "movwf 3, 0", "tblrd", "movf TABLAT, 0, 0", "movwf 4, 0"}},
        {"an address into a long slot", 349, bare(I_MOV32), {slot(0), gconst(RELOC_CONST, address_of(h))},
         {"movlw 85", "movlw h", "movwf 0, 0", "movlw high( h )", "movwf 1, 0", "movlw upper( h )",
          "movwf 2, 0", "clrf 3, 0"}},
        {"float 1.0 into a slot", 349, bare(I_MOV32), {slot(4), gconst(FLOAT_CONST, 0x3F800000)},
         {"movlw 85", "clrf 4, 0", "clrf 5, 0", "movlw 128", "movwf 6, 0", "movlw 63", "movwf 7, 0"}},
        {"slot through FSR0 leaves FSR0 at the last byte", 320, bare(I_MOV24), {code(D), slot(2)},
         {"movlw 221", "movsf 2 / POSTINC0", "movsf 3 / POSTINC0", "movsf 4 / INDF0"}},
        {"RAM through FSR0 steps over every byte", 350, bare(I_MOV32), {code(D), at(g)},
         {"movlw 221", "movff g / POSTINC0", "movff g + 1 / POSTINC0", "movff g + 2 / POSTINC0",
          "movff g + 3 / POSTINC0"}},
        {"slot into program memory", 324, bare(I_MOV24), {code(D), slot(2)},
         {"movlw 221", "movsf 2 / TABLAT", "tblwtpostinc", "movsf 3 / TABLAT", "tblwtpostinc", "movsf 4 / TABLAT",
          "tblwt"}},
        {"a long slot onto itself", 346, bare(I_MOV32), {slot(8), slot(8)}, {}},
        {"zero-extended banked byte into a long slot", 336, bare(I_MOV32), {slot(2), at(h, 1)},
         {"movlb high( h + 1 )", "movf h + 1, 0, 1", "movwf 2, 0", "clrf 3, 0", "clrf 4, 0", "clrf 5, 0"}},
        {"zero-extended program-memory byte into a long slot", 337, bare(I_MOV32), {slot(2), code(S)},
         {"movlw 85", "tblrd", "movf TABLAT, 0, 0", "movwf 2, 0", "clrf 3, 0", "clrf 4, 0", "clrf 5, 0"}},
        {"zero-extended banked int into a long slot", 338, bare(I_MOV32), {slot(0), at(h)},
         {"movlb high( h )", "movf h, 0, 1", "movwf 0, 0", "movf h + 1, 0, 1", "movwf 1, 0", "clrf 2, 0", "clrf 3, 0"}},
    });
}

TEST_F(Assign, AggregateStores) {
    // The fields are symbol, offset and size: five bytes at the start of g, and below it three
    // bytes from h + 2.
    leaf five_g{g, 0, 5};
    leaf three_h{h, 2, 3};
    // In these rows the byte count comes from the source's record, as the trees made by bare have
    // no size set. Size 0 yields no code but still passes the source on as the result. Through
    // FSR0 or TBLPTR the pointer steps after the last byte as well, unlike in the wide stores with
    // a slot. A copy between variables yields the source as its result, a copy into a slot the
    // slot.
    check_rules({
        {"5 bytes from access to banked RAM", 362, bare(I_MOVX), {at(h), five_g},
         {"movff g / h", "movff g + 1 / h + 1", "movff g + 2 / h + 2", "movff g + 3 / h + 3", "movff g + 4 / h + 4"},
         expect_loc{g, 0}, 5},
        {"size 0", 358, bare(I_MOVX), {at(g), {c, 0, 0}}, {}, expect_loc{c, 0}, 0},
        {"banked RAM into a slot: one bank selection", 366, bare(I_MOVX), {slot(1), three_h},
         {"movlb high( h + 2 )", "movf h + 2, 0, 1", "movwf 1, 0", "movf h + 3, 0, 1", "movwf 2, 0",
          "movf h + 4, 0, 1", "movwf 3, 0"},
         expect_loc{nullptr, 1}, 3},
        {"a slot onto itself", 370, bare(I_MOVX), {slot(3), {nullptr, 3, 4}}, {}, expect_loc{nullptr, 3}, 4},
        {"FSR0 into a slot steps over every byte", 371, bare(I_MOVX), {slot(0), {nullptr, 0, 2, S}},
         {"movlw 85", "movf POSTINC0, 0, 0", "movwf 0, 0", "movf POSTINC0, 0, 0", "movwf 1, 0"}},
        {"a slot through FSR0", 376, bare(I_MOVX), {code(D), {nullptr, 5, 2}},
         {"movlw 221", "movsf 5 / POSTINC0", "movsf 6 / POSTINC0"}},
        {"a slot into program memory", 380, bare(I_MOVX), {code(D), {nullptr, 5, 2}},
         {"movlw 221", "movsf 5 / TABLAT", "tblwtpostinc", "movsf 6 / TABLAT", "tblwtpostinc"}},
    });
}

TEST_F(Assign, AggregatesComputedElsewhere) {
    // Into the destination itself: the size comes from the indirection node.
    check({"", 365, aggregate(I_INDXRAM16, 6), {at(h, 1, D), code(S)}, {"movlw 221", "movlw 85"}, expect_loc{h, 1}, 6});
    // The value's record has received both the place and the size, which its own leaf did not
    // have. Code that computes the aggregate needs the two to know where to write and how much.
    EXPECT_EQ(attrib_stack[2].sym, h);
    EXPECT_EQ(attrib_stack[2].size, 6);
    // Into a fresh temporary, then copied into the slot.
    sym_record *t = tmp_get_sym();
    // The temporary takes bytes T and T + 1 and is still taken when the next check runs, which
    // therefore gets T + 2. The two checks depend on this order.
    check({"", 368, aggregate(I_INDXRAM16, 2), {slot(4), code(S)},
           {"movlw 85", "movlb high( T )", "movf T, 0, 1", "movwf 4, 0", "movf T + 1, 0, 1", "movwf 5, 0"},
           expect_loc{t, 0}, 2});
    // Through FSR0: the size is the pointer's record's.
    check({"", 374, bare(I_MOVX), {{nullptr, 0, 2, D}, code(S)},
           {"movlw 85", "movlw 221", "movff T + 2 / POSTINC0", "movff T + 3 / POSTINC0"}, expect_loc{t, 2}, 2});
}

TEST_F(Assign, Conversions) {
    // Narrowings and the zero extension of W pass the record through.
    leaf wide{g, 4, 0, S};
    // The low byte of a multi-byte value has the lowest address, so the narrowed value is found at
    // the same symbol and offset, here g + 4.
    check({"16 to 8 bits", 385, [] { return node(I_C16TO8, node(I_IDRAM8)); }, {wide}, {"movlw 85"}, expect_loc{g, 4}});
    // The high bytes are not produced by this rule, so nothing follows the operand's own code.
    check({"W to 32 bits", 435, [] { return node(I_C8TO32U, node(I_IDRAM8)); }, {code(S)}, {"movlw 85"}});
}

TEST_F(Assign, Widenings) {
    // The destination is in the result record before the rule runs; the
    // pre-order action hands it to the operand.
    struct widen {
        // Describes one widening. The destination doubles as the expected result location, because
        // the rule must not change it.
        const char *what;
        int rule;
        expect_loc destination;
        lines expected;
    };
    // Sign extension clears the upper bytes first and sets them to 0xFF if bit 7 is set. For a
    // value in W, andlw 128 comes after the clrf instructions, as these change the zero flag too:
    // 0x80 leaves 128, the branch is not taken and the int becomes 0xFF80, while 0x7F leaves 0 and
    // the setf is skipped. A value computed in memory is tested there with a bit test. The sign is
    // in the topmost source byte, so 24 to 32 bits looks at g + 2.
    std::vector<widen> rows = {
        {"byte zero-extended to 16 bits", 430, {g, 2}, {"movlw 85", "clrf g + 3, 0"}},
        {"int zero-extended to long in banked RAM", 441, {h, 0},
         {"movlw 85", "movlb high( h )", "clrf h + 2, 1", "clrf h + 3, 1"}},
        {"signed char in W to int", 444, {g, 0},
         {"movlw 85", "movwf g, 0", "clrf g + 1, 0", "andlw 128", "OC_BZ 2", "setf g + 1, 0"}},
        {"signed char in W to long in banked RAM", 454, {h, 0},
         {"movlw 85", "movlb high( h )", "movwf h, 1", "clrf h + 1, 1", "clrf h + 2, 1", "clrf h + 3, 1",
          "andlw 128", "OC_BZ 4", "setf h + 1, 1", "setf h + 2, 1", "setf h + 3, 1"}},
        {"signed char in W to an int slot", 446, {nullptr, 5},
         {"movlw 85", "movwf 5, 0", "clrf 6, 0", "OC_BTFBC WREG+0, 7, 0 --> 2", "setf 6, 0"}},
        {"computed byte sign-extended in banked RAM", 448, {h, 0},
         {"movlw 85", "movlb high( h )", "clrf h + 1, 1", "OC_BTFBC h+0, 7, 1 --> 2", "setf h + 1, 1"}},
        {"24 to 32 bits tests byte 2", 461, {g, 0}, {"movlw 85", "clrf g + 3, 0", "OC_BTFBC g+2, 7, 0 --> 2", "setf g + 3, 0"}},
    };
    for (const widen &row : rows) {
        std::memset(attrib_stack, 0, 3 * sizeof(attrib_record));
        // Set after the clearing above and before any action runs, as the parent would have done;
        // run cannot be used here because it starts with an empty result record.
        attrib_stack[0].sym = row.destination.sym;
        attrib_stack[0].offset = row.destination.offset;
        attrib_stack[1].ilist = ocodeInst(ikz_MOVLW(S), {1, "t.c"});
        attrib_stack_tos = attrib_stack + 1;
        // One tree serves all rows, since the rule number selects the actions.
        pcodell_t *p = node(I_C8TO16S, node(I_IDRAM8));
        // Rules without this action take their operand in W and need no place for it. For the
        // others the operand must be told where to compute, as the final action fills in just the
        // upper bytes.
        if (_action_0_tbl[row.rule]) {
            _action_0_tbl[row.rule](p);
            EXPECT_EQ(attrib_stack[1].sym, row.destination.sym) << row.what;
            EXPECT_EQ(attrib_stack[1].offset, row.destination.offset) << row.what;
        }
        _action_2_tbl[row.rule](p);
        attrib_stack_tos = attrib_stack;
        ocode_t *code = attrib_stack[0].ilist;
        EXPECT_EQ(listing(code), row.expected) << rule_name(row.rule).text << " " << row.what;
        // The widened value must still be reported at the place the parent asked for.
        EXPECT_EQ(attrib_stack[0].sym, row.destination.sym) << row.what;
        objFree(code);
    }
}

// Every store rule between two memory places, run on the simulator: the
// bytes arrive, and FSR0 and TBLPTR end where the width leaves them (one or
// two bytes: where they began; three or four: past every byte, the last
// one excepted when the other side is a frame slot; aggregates: past every
// byte).
TEST_F(Assign, MemoryToMemoryStoresRun) {
    // Pairs a fragment of a rule's text with the kind of place it stands for.
    struct kind_of {
        const char *text;
        int kind;
    };
    // What a leaf of the rule text names, destination patterns first.
    const kind_of kinds[] = {{"(pram8)", SK_RAM},     {"(pram16)", SK_BANKED}, {"(pstk_i)", SK_STK},
                             {"fsr0", SK_FSR0},       {"tblptr", SK_TBLPTR},   {"ram8", SK_RAM},
                             {"ram16", SK_BANKED},    {"stk_i", SK_STK}};
    auto kind_in = [&](const std::string &text) {
        // The first entry found in the text wins. The search is case sensitive, so the RAM16
        // inside an opcode such as I_IND16RAM16 does not count as ram16.
        for (const kind_of &k : kinds)
            if (text.find(k.text) != std::string::npos) return k.kind;
        return -1;
    };
    // Far enough apart for the longest copy: four bytes occupy slots 2 to 5 and 9 to 12. An
    // overlap could hide a wrong copy.
    const uint32_t FRAME_DST = 2, FRAME_SRC = 9;
    int run_count = 0;
    for (int rule = 178; rule <= 380; rule++) {
        std::string text = _string[rule];
        size_t open = text.find('(');
        // The opcode is the text between the first space and the first opening parenthesis.
        std::string op = text.substr(text.find(' ') + 1, open - text.find(' ') - 1);
        // 0 stands for an opcode other than the four sized moves, which here means the aggregate
        // stores.
        int n = op == "I_MOV8" ? 1 : op == "I_MOV16" ? 2 : op == "I_MOV24" ? 3 : op == "I_MOV32" ? 4 : 0;
        // Split at the last comma, so that a comma inside the left pattern would stay with the
        // left side.
        size_t comma = text.rfind(',');
        std::string left = text.substr(open + 1, comma - open - 1), right = text.substr(comma + 1);
        // These destinations go through a pointer that is itself in memory, which place_of below
        // has no case for.
        if (left.find("I_MEMBER") != std::string::npos || left.find("I_IND16RAM16(pram16))") != std::string::npos)
            continue;
        int dst = kind_in(left), src = kind_in(right);
        // A value computed by other code has no source bytes that could be filled before the run,
        // unless it is reached through FSR0 or TBLPTR.
        bool computed = right.find("rv") == 0 && right.find("fsr0") == std::string::npos &&
                        right.find("tblptr") == std::string::npos;
        if (dst < 0 || src < 0 || computed) continue;
        // Constants and conversions do not copy their source byte for byte, so the comparison
        // below would not fit them.
        if (right.find("I_C") == 0) continue;
        // Aggregates have no width of their own; four bytes use the whole pattern.
        int bytes = n == 0 ? 4 : n;
        // Where each side is, and its record.
        auto place_of = [&](int kind, bool is_dst, leaf &rec) {
            // Sets the leaf record and returns the address where the simulator has the same bytes.
            // Source and destination in one variable are kept apart: in g by 4 bytes, in h by 8.
            // The pointer kinds get a marker instead of a location, since the machine starts with
            // the pointers already set.
            switch (kind) {
            case SK_RAM: rec = at(g, is_dst ? 0 : 4); return G + (is_dst ? 0 : 4);
            case SK_BANKED: rec = at(h, is_dst ? 0 : 8); return H + (is_dst ? 0 : 8);
            case SK_STK: rec = slot(is_dst ? FRAME_DST : FRAME_SRC); return FRAME + (is_dst ? FRAME_DST : FRAME_SRC);
            case SK_FSR0: rec = code(is_dst ? D : S); return POINTEE;
            default: rec = code(is_dst ? D : S); return ROM_BYTE;
            }
        };
        leaf dl, sl;
        uint32_t daddr = place_of(dst, true, dl), saddr = place_of(src, false, sl);
        // For the aggregate rules, which take the byte count from the source's record.
        sl.size = bytes;
        rule_case row{"", rule, bare(I_MOV8), {dl, sl}, {}};
        ocode_t *code = run(row);
        // The marker MOVLWs of pointer leaves stand for code that loads the
        // pointer: drop them before running.
        for (ocode_t *m = code; m;) {
            // Read before the node is unlinked and freed.
            ocode_t *next = m->next;
            if (ocode_opcode(m) == MOVLW && m->data.inst.ins->operand[0].type == LITERAL_OP &&
                (m->data.inst.ins->operand[0].data.literal == D || m->data.inst.ins->operand[0].data.literal == S)) {
                // Both neighbours have to be joined and the head moved if the first node goes. The
                // node's own links are cleared before objFree, so that it is given a list of one
                // and not the rest of the code.
                if (m->prev) m->prev->next = next;
                if (next) next->prev = m->prev;
                if (m == code) code = next;
                m->next = m->prev = nullptr;
                objFree(m);
            }
            m = next;
        }
        sim_machine m = machine(code);
        if (dst == SK_BANKED || src == SK_BANKED) sim_set_bsr(m, 0);
        // Four different bytes, 11, 22, 33 and 44 from the low address up, so a byte that is
        // missing, doubled or out of order shows in the comparison.
        const uint32_t pattern = 0x44332211u;
        put(m, saddr, pattern, bytes);
        ASSERT_TRUE(sim_run(m)) << rule_name(rule).text;
        // The mask keeps the bytes that were copied: three bytes give 0xFFFFFF and so 0x332211.
        // Four bytes are a case apart because shifting a 32-bit one by 32 is undefined.
        EXPECT_EQ(get(m, daddr, bytes), pattern & (bytes == 4 ? ~0u : (1u << (8 * bytes)) - 1)) << "rule " << rule_name(rule).text;
        // How far the pointer must have moved. A 24-bit copy between FSR0 and RAM gives 3 and one
        // between FSR0 and a slot gives 2; a 16-bit copy gives 0 and an aggregate 4.
        int advance = n == 0 ? bytes : n <= 2 ? 0 : (dst == SK_STK || src == SK_STK) ? n - 1 : n;
        if (dst == SK_FSR0 || src == SK_FSR0) {
            EXPECT_EQ(sim_fsr(m, 0), POINTEE + advance) << "rule " << rule_name(rule).text;
        }
        if (dst == SK_TBLPTR || src == SK_TBLPTR) {
            EXPECT_EQ(sim_tblptr(m), ROM + advance) << "rule " << rule_name(rule).text;
        }
        // FSR2 addresses the frame slots, so a store must leave it unchanged whatever it copies.
        EXPECT_EQ(sim_fsr(m, 2), FRAME) << rule_name(rule).text;
        objFree(code);
        run_count++;
    }
    // The loop chooses its rules by their text, so a change in the wording could make it skip
    // nearly everything and still pass. The lower bound catches that.
    EXPECT_GT(run_count, 100);
}

TEST_F(Assign, ConstantConditionIsRequired) {
    // Called by number, the rule gets a constant the matcher would not have given it. The value 5
    // does not meet its condition, and the action must stop with an internal error instead of
    // emitting a wrong store. EXPECT_DEATH runs the statement in a child process, so the list that
    // run would return needs no freeing.
    rule_case row{"", 189, store_of(I_MOV8, I_CNST8, 5), {at(g)}, {}};
    EXPECT_DEATH(run(row), "Internal compiler error");
}

}  // namespace
}  // namespace codegen_test
