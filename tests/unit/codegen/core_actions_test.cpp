// The core rules' actions on records set up by hand: the moves between
// locations, the constant stores, the loads into W and the special
// registers, sequencing, if-else, the address arithmetic and the aggregate
// return, each against the instruction sequence its rule gives.
#include "codegen/genkz-8.h"
#include "codegen/grammar/shared/core_actions.h"
#include "codegen/grammar/engine/reduce.h"
#include "codegen_fixture.h"
#include "frontend/const.h"

namespace codegen_test {
namespace {

// The location fields of one record. A null sym with an offset stands for a frame slot in the
// LOC_STACK rows, and size matters only where an aggregate is moved.
struct record_setup {
    sym_record *sym = nullptr;
    int32_t offset = 0;
    int32_t size = 0;
};

// One action run on a result record and one leaf record.
struct action_case {
    const char *what;
    record_setup result, leaf;
    // Runs after the leaf's sym, offset and size are set, so it can add a constant or override
    // them.
    std::function<void(attrib_record *leaf)> more;  // further leaf fields, or null
    std::function<void(pcodell_t *)> action;
    lines expected;
};

// Calls the action functions directly, without parsing or matching a tree. A test fills the result
// and leaf records, runs one action on node and compares the instruction list left in the result
// record.
class CoreActions : public Codegen {
protected:
    sym_record *g = nullptr, *h = nullptr;
    pcodell_t *node = nullptr;

    void SetUp() override {
        Codegen::SetUp();
        reduce_reset_for_tests();
        // The two variables differ in how they are reached: g needs no bank selection and is
        // listed with a final 0, while h needs a movlb before direct access and is listed with a
        // final 1. Both are 8 bytes long.
        g = variable("g", NEAR_RANGE, 8);
        h = variable("h", FAR_RANGE, 8);
        // A bare node for actions that need one. Tests that read labels, sizes or constants from
        // it fill in those fields first, and anything they attach or free must be taken off again
        // before TearDown frees the tree.
        node = pcodell_create(I_NOP, nullptr, nullptr, {1, "t.c"});
    }
    void TearDown() override {
        pcodellFreeTree(node);
        reduce_reset_for_tests();
        Codegen::TearDown();
    }

    // The stack as the reducer leaves it while a rule's actions run: the
    // result in entry 0, the leaves from entry 1.
    static attrib_record *fresh_records() {
        // With the top of stack at entry 1, leaf_rec(0) is entry 1 and result_rec() is entry 0.
        // Four entries are cleared, enough for a result and three leaves. Clearing drops old ilist
        // pointers without freeing them, so a test must free its lists first.
        attrib_stack_tos = attrib_stack + 1;
        for (int i = 0; i < 4; i++) attrib_stack[i] = attrib_record{};
        return attrib_stack;
    }

    // Rows are independent: the records are rebuilt for each one and its list is freed after the
    // comparison. The final reset means that record pointers taken before a call to check must not
    // be used after it; call fresh_records again instead.
    void check(const std::vector<action_case> &table) {
        for (const action_case &c : table) {
            attrib_record *r = fresh_records();
            r->sym = c.result.sym;
            r->offset = c.result.offset;
            r->size = c.result.size;
            attrib_record *l = leaf_rec(0);
            l->sym = c.leaf.sym;
            l->offset = c.leaf.offset;
            l->size = c.leaf.size;
            if (c.more) c.more(l);
            c.action(node);
            EXPECT_EQ(listing(result_rec()->ilist), c.expected) << c.what;
            objFree(result_rec()->ilist);
        }
        reduce_reset_for_tests();
    }

    // The value is captured by copy because the returned function runs later, inside check.
    static std::function<void(attrib_record *)> int_gcnst(int32_t value) {
        return [value](attrib_record *l) {
            l->gcnst.type = INT_CONST;
            l->gcnst.value = value;
        };
    }
};

// For W_HIGH_CARRY the high byte is cleared and then rotated left through carry, so it becomes 0
// or 1. An addition such as 0xFF + 0x02 leaves 0x01 in W with carry set, and is stored as 0x0101.
// This works because movlb, movwf and clrf leave the carry alone. W_HIGH_ZERO simply clears the
// high byte.
TEST_F(CoreActions, ValuesInWAreStoredWithTheirHighBytes) {
    check({
        {"144 rv8ram8: wreg", {g, 2}, {}, nullptr, [](pcodell_t *p) { place_w(p, LOC_ACCESS, W_ONLY); }, {"movwf g + 2, 0"}},
        {"145 rv8ram16: wreg", {h, 1}, {}, nullptr, [](pcodell_t *p) { place_w(p, LOC_BANKED, W_ONLY); },
         {"movlb high( h + 1 )", "movwf h + 1, 1"}},
        {"146 rv16ram8: wregC", {g, 0}, {}, nullptr, [](pcodell_t *p) { place_w(p, LOC_ACCESS, W_HIGH_CARRY); },
         {"movwf g, 0", "clrf g + 1, 0", "rlcf g + 1, 1, 0"}},
        {"147 rv16ram16: wregC", {h, 0}, {}, nullptr, [](pcodell_t *p) { place_w(p, LOC_BANKED, W_HIGH_CARRY); },
         {"movlb high( h )", "movwf h, 1", "clrf h + 1, 1", "rlcf h + 1, 1, 1"}},
        {"148 rv16stk_i: wregC", {nullptr, 3}, {}, nullptr, [](pcodell_t *p) { place_w(p, LOC_STACK, W_HIGH_CARRY); },
         {"movwf 3, 0", "clrf 4, 0", "rlcf 4, 1, 0"}},
        {"150 rv16ram16: wregZE", {h, 4}, {}, nullptr, [](pcodell_t *p) { place_w(p, LOC_BANKED, W_HIGH_ZERO); },
         {"movlb high( h + 4 )", "movwf h + 4, 1", "clrf h + 5, 1"}},
        {"151 rv16stk_i: wregZE", {nullptr, 0}, {}, nullptr, [](pcodell_t *p) { place_w(p, LOC_STACK, W_HIGH_ZERO); },
         {"movwf 0, 0", "clrf 1, 0"}},
        {"140 prod: wregZE", {}, {}, nullptr, [](pcodell_t *p) { w_into_register(p, REG_PRODL, W_HIGH_ZERO); },
         {"movwf PRODL, 0", "clrf PRODL + 1, 0"}},
    });
}

// The form depends on the two ends. Symbol to symbol is a movff, which needs no bank selection;
// frame to symbol is movsf, and frame to frame is movss. Symbol to frame has no such single
// instruction, so every byte goes through W. The width is the second argument, and 0 means that
// the size in the result record is used.
TEST_F(CoreActions, MovesBetweenLocations) {
    check({
        {"152 rv8ram16: s8ram8", {h, 0}, {PRODLsym, 0}, nullptr, [](pcodell_t *p) { move_value(p, 1, LOC_ACCESS, LOC_BANKED); },
         {"movff PRODL / h"}},
        {"154 rv16stk_i: s16ram8", {nullptr, 4}, {PRODLsym, 0}, nullptr,
         [](pcodell_t *p) { move_value(p, 2, LOC_ACCESS, LOC_STACK); },
         {"movf PRODL, 0, 0", "movwf 4, 0", "movf PRODL + 1, 0, 0", "movwf 5, 0"}},
        {"157 rv16ram16: v16ram16", {h, 2}, {g, 0}, nullptr, [](pcodell_t *p) { move_value(p, 2, LOC_BANKED, LOC_BANKED); },
         {"movff g / h + 2", "movff g + 1 / h + 3"}},
        {"159 rv16stk_i: v16ram16 selects the source's bank once", {nullptr, 1}, {h, 6}, nullptr,
         [](pcodell_t *p) { move_value(p, 2, LOC_BANKED, LOC_STACK); },
         {"movlb high( h + 6 )", "movf h + 6, 0, 1", "movwf 1, 0", "movf h + 7, 0, 1", "movwf 2, 0"}},
        {"162 rvXram16: vXram16 copies the result's size", {h, 0, 3}, {g, 1}, nullptr,
         [](pcodell_t *p) { move_value(p, 0, LOC_BANKED, LOC_BANKED); },
         {"movff g + 1 / h", "movff g + 2 / h + 1", "movff g + 3 / h + 2"}},
        {"162 an aggregate of size 0 moves nothing", {h, 0, 0}, {g, 0}, nullptr,
         [](pcodell_t *p) { move_value(p, 0, LOC_BANKED, LOC_BANKED); }, {}},
        {"164 rv16ram16: v16stk_i", {h, 0}, {nullptr, 7}, nullptr, [](pcodell_t *p) { move_value(p, 2, LOC_STACK, LOC_BANKED); },
         {"movsf 7 / h", "movsf 8 / h + 1"}},
        {"165 rv16stk_i: v16stk_i", {nullptr, 2}, {nullptr, 9}, nullptr,
         [](pcodell_t *p) { move_value(p, 2, LOC_STACK, LOC_STACK); }, {"movss 9 / 2", "movss 10 / 3"}},
        {"168 rvXram16: vXstk_i", {g, 0, 2}, {nullptr, 0}, nullptr, [](pcodell_t *p) { move_value(p, 0, LOC_STACK, LOC_BANKED); },
         {"movsf 0 / g", "movsf 1 / g + 1"}},
        {"136 prodl: v8ram16", {}, {h, 3}, nullptr, [](pcodell_t *p) { into_register(p, REG_PRODL, 1, LOC_BANKED); },
         {"movff h + 3 / PRODL"}},
        {"137 tablat: v8ram16", {}, {g, 0}, nullptr, [](pcodell_t *p) { into_register(p, REG_TABLAT, 1, LOC_BANKED); },
         {"movff g / TABLAT"}},
        {"139 prod: v16stk_i", {}, {nullptr, 5}, nullptr, [](pcodell_t *p) { into_register(p, REG_PRODL, 2, LOC_STACK); },
         {"movsf 5 / PRODL", "movsf 6 / PRODL + 1"}},
    });
}

// movf sets Z from the byte it loads, so a following branch can test the value directly. For a
// program memory byte, tblrd only fills TABLAT, and the movf from there sets the flag. The two
// constant rows use movlw, which leaves the flags unchanged; -2 is cut to its low byte, 254.
TEST_F(CoreActions, LoadsIntoWSetZ) {
    check({
        {"121 wreg_Z: v8ram8", {}, {g, 3}, nullptr, [](pcodell_t *p) { load_w_z(p, LOC_ACCESS); }, {"movf g + 3, 0, 0"}},
        {"123 wreg_Z: v8ram16", {}, {h, 0}, nullptr, [](pcodell_t *p) { load_w_z(p, LOC_BANKED); },
         {"movlb high( h )", "movf h, 0, 1"}},
        {"124 wreg_Z: v8stk_i", {}, {nullptr, 6}, nullptr, [](pcodell_t *p) { load_w_z(p, LOC_STACK); }, {"movf 6, 0, 0"}},
        {"125 wreg_Z: rv8fsr0", {}, {}, nullptr, [](pcodell_t *p) { load_w_z(p, LOC_FSR0); }, {"movf INDF0, 0, 0"}},
        {"126 wreg_Z: rv8tblptr", {}, {}, nullptr, [](pcodell_t *p) { load_w_z(p, LOC_TBLPTR); }, {"tblrd", "movf TABLAT, 0, 0"}},
        {"127 wreg: gcnst", {}, {}, int_gcnst(-2), [](pcodell_t *p) { w_of_gcnst(p); }, {"movlw 254"}},
        {"127 wreg: gcnst of an address", {}, {}, [this](attrib_record *l) {
             // An address constant has no number yet, so the operand stays symbolic as h + 2.
             l->gcnst.type = RELOC_CONST;
             l->gcnst.sym = h;
             l->gcnst.offset = 2;
         },
         [](pcodell_t *p) { w_of_gcnst(p); }, {"movlw h + 2"}},
    });
}

// The bytes are written from the lowest up, each by its own value: 0 gives clrf, 0xFF gives setf,
// and anything else goes through W. So 0x01FF0080 becomes 128, clrf, setf and 1. The bank is
// selected once, before the first byte.
TEST_F(CoreActions, ConstantsIntoTheDestination) {
    check({
        {"169 rv8ram8: gcnst", {g, 0}, {}, int_gcnst(0x42), [](pcodell_t *p) { store_gcnst(p, 1, LOC_ACCESS); },
         {"movlw 66", "movwf g, 0"}},
        {"172 0FF into a banked int", {h, 0}, {}, int_gcnst(0x00FF), [](pcodell_t *p) { store_gcnst(p, 2, LOC_BANKED); },
         {"movlb high( h )", "setf h, 1", "clrf h + 1, 1"}},
        {"173 into a frame slot", {nullptr, 4}, {}, int_gcnst(0x12FF), [](pcodell_t *p) { store_gcnst(p, 2, LOC_STACK); },
         {"setf 4, 0", "movlw 18", "movwf 5, 0"}},
        {"173 zero into a frame slot", {nullptr, 0}, {}, int_gcnst(0), [](pcodell_t *p) { store_gcnst(p, 2, LOC_STACK); },
         {"clrf 0, 0", "clrf 1, 0"}},
        {"173 an address into a frame slot", {nullptr, 2}, {}, [this](attrib_record *l) {
             l->gcnst.type = RELOC_CONST;
             l->gcnst.sym = h;
             l->gcnst.offset = 0;
         },
         [](pcodell_t *p) { store_gcnst(p, 2, LOC_STACK); },
         {"movlw h", "movwf 2, 0", "movlw high( h )", "movwf 3, 0"}},
        {"177 rv32ram16: gcnst", {h, 0}, {}, int_gcnst(0x01FF0080), [](pcodell_t *p) { store_gcnst(p, 4, LOC_BANKED); },
         {"movlb high( h )", "movlw 128", "movwf h, 1", "clrf h + 1, 1", "setf h + 2, 1", "movlw 1", "movwf h + 3, 1"}},
        {"176 a 32-bit address constant clears its top byte", {g, 0}, {}, [this](attrib_record *l) {
             // An address fills only three bytes, written as its low, high and upper parts, so the
             // fourth byte of the destination is cleared.
             l->gcnst.type = RELOC_CONST;
             l->gcnst.sym = h;
             l->gcnst.offset = 1;
         },
         [](pcodell_t *p) { store_gcnst(p, 4, LOC_ACCESS); },
         {"movlw h + 1", "movwf g, 0", "movlw high( h + 1 )", "movwf g + 1, 0", "movlw upper( h + 1 )", "movwf g + 2, 0",
          "clrf g + 3, 0"}},
    });
}

TEST_F(CoreActions, FloatConstantsAreStoredAsTheirBitPattern) {
    // 1.5f is 0x3FC00000.
    node->opcode = I_CNSTF;
    // The pattern is put in through the int32 member, so no float conversion takes part. Its bytes
    // from the lowest up are 0x00, 0x00, 0xC0 and 0x3F, listed as two clrf, 192 and 63.
    node->data.expr.cnst.type = CONST_FLOAT;
    node->data.expr.cnst.value.value.int32 = 0x3FC00000;
    check({
        {"108 rv32ram8: I_CNSTF", {g, 0}, {}, nullptr, [](pcodell_t *p) { store_float(p, LOC_ACCESS); },
         {"clrf g, 0", "clrf g + 1, 0", "movlw 192", "movwf g + 2, 0", "movlw 63", "movwf g + 3, 0"}},
        {"109 rv32ram16: I_CNSTF", {h, 0}, {}, nullptr, [](pcodell_t *p) { store_float(p, LOC_BANKED); },
         {"movlb high( h )", "clrf h, 1", "clrf h + 1, 1", "movlw 192", "movwf h + 2, 1", "movlw 63", "movwf h + 3, 1"}},
    });
    // As a general constant the float yields no code: float_constant only records its type and bit
    // pattern, and leaves the instruction list empty.
    fresh_records();
    float_constant(node);
    EXPECT_EQ(result_rec()->gcnst.type, FLOAT_CONST);
    EXPECT_EQ(result_rec()->gcnst.value, 0x3FC00000);
    EXPECT_EQ(result_rec()->ilist, nullptr);
}

// Integer constants: sign-extended from the constant's width when its type
// is signed, else masked to it; 32 bits stay as they are.
TEST_F(CoreActions, IntegerConstantsTakeTheirTypesSignedness) {
    // The type is copied before its signedness is changed, because the base types are shared. The
    // copy is freed at the end of each pass.
    auto typed = [](type_record *base, bool is_signed) {
        type_record *t = type_copy(base);
        t->is_signed = is_signed;
        return t;
    };
    struct row {
        int opcode, bits;
        type_record *base;
        bool is_signed;
        uint32_t word;
        int32_t icnst;
    };
    // The word may have bits above the constant's width, and these are dropped first: 0x17F at 8
    // bits is 0x7F, or 127, although the type is signed. 0x8000 at 16 signed bits is -32768, while
    // unsigned 0x18000 becomes 0x8000. At 32 bits the unsigned 0xFFFFFFFF still reads as -1, since
    // icnst is itself a signed 32-bit field.
    for (const row &r : {row{I_CNST8, 8, char_type, true, 0xFF, -1}, row{I_CNST8, 8, char_type, false, 0xFF, 255},
                         row{I_CNST8, 8, char_type, true, 0x17F, 127}, row{I_CNST16, 16, int_type, true, 0x8000, -32768},
                         row{I_CNST16, 16, int_type, false, 0x18000, 0x8000},
                         row{I_CNST24, 24, short_long_int_type, true, 0xFFFFFE, -2},
                         row{I_CNST32, 32, long_int_type, false, 0xFFFFFFFF, -1}}) {
        node->opcode = r.opcode;
        node->type = typed(r.base, r.is_signed);
        node->data.expr.cnst.value.value.int32 = r.word;
        fresh_records();
        int_constant(node, r.bits);
        EXPECT_EQ(result_rec()->icnst, r.icnst) << r.word;
        // The result becomes the leaf of the next step, as when one reduction feeds another.
        // gcnst_of_icnst must pass on the value already extended or masked, without changing it
        // again.
        leaf_rec(0)->icnst = result_rec()->icnst;
        leaf_rec(0)->ilist = nullptr;
        gcnst_of_icnst(node);
        EXPECT_EQ(result_rec()->gcnst.type, INT_CONST);
        EXPECT_EQ(result_rec()->gcnst.value, r.icnst);
        type_free(node->type);
    }
    // The last type was freed in the loop, so the pointer is cleared before TearDown frees the
    // node.
    node->type = nullptr;
}

TEST_F(CoreActions, SequencingKeepsTheValuesFields) {
    ocode_t *first = add(nullptr, ikz_NOP());
    ocode_t *second = add(nullptr, ikz_MOVLW(1));
    attrib_record *r = fresh_records();
    r->sym = g;
    // The 99s are markers: if sequence failed to take offset and size from the second leaf, they
    // would still be there. The symbol g serves the same way for a field that must not be copied,
    // as no flag asks for it.
    r->offset = 99;
    r->size = 99;
    leaf_rec(0)->ilist = first;
    attrib_record *value = leaf_rec(1);
    value->sym = h;
    value->offset = 3;
    value->size = 5;
    value->ilist = second;
    sequence(node, KEEP_OFFSET | KEEP_SIZE);
    EXPECT_EQ(listing(r->ilist), (lines{"nop", "movlw 1"}));
    EXPECT_EQ(r->sym, g) << "a stack-frame value passes only its offset and size";
    EXPECT_EQ(r->offset, 3);
    EXPECT_EQ(r->size, 5);
    // The two lists have been joined into one, so freeing the result's list frees both
    // instructions.
    objFree(r->ilist);
    reduce_reset_for_tests();
}

// The work is split in two. if_else_arms joins both arms and adds the jump over the else part;
// if_else puts the conditional branch between the condition's code and the arms. Both take their
// target labels from the node, so these must be set before either call.
TEST_F(CoreActions, IfElseBranchesToTheElseLabelWhenTheConditionFails) {
    sym_record *else_label = sym_create_label("else_l");
    sym_record *end_label = sym_create_label("end_l");
    node->data.expr.cond.else_label = else_label;
    node->data.expr.cond.end_label = end_label;
    // condstmt: then part, the jump to the end, the else label, the else part.
    attrib_record *r = fresh_records();
    leaf_rec(0)->ilist = add(nullptr, ikz_MOVLW(1));
    leaf_rec(1)->ilist = ocodeLabel(else_label, {1, "t.c"});
    leaf_rec(2)->ilist = add(nullptr, ikz_MOVLW(2));
    if_else_arms(node);
    ocode_t *arms = r->ilist;
    EXPECT_EQ(listing(arms), (lines{"movlw 1", "OC_BRANCH end_l", "OC_LABEL: else_l", "movlw 2"}));
    // The branch opcode passed in is the one taken when the condition fails. It must therefore be
    // the inverse of the condition, for example OC_BNC for a condition that holds when carry is
    // set.
    struct row {
        int branch;
        const char *listed;
    };
    for (const row &b : {row{OC_BNC, "OC_BNC else_l"}, row{OC_BC, "OC_BC else_l"}, row{OC_BNZ, "OC_BNZ else_l"},
                         row{OC_BZ, "OC_BZ else_l"}}) {
        fresh_records();
        leaf_rec(0)->ilist = add(nullptr, ikz_NOP());
        // An empty middle list is allowed and adds nothing, so the branch is followed directly by
        // the third leaf's label.
        leaf_rec(1)->ilist = nullptr;
        leaf_rec(2)->ilist = ocodeLabel(end_label, {1, "t.c"});
        if_else(node, b.branch);
        EXPECT_EQ(listing(result_rec()->ilist), (lines{"nop", b.listed, "OC_LABEL: end_l"}));
        objFree(result_rec()->ilist);
    }
    // The arms' list is kept through the loop, because fresh_records drops the record that pointed
    // to it, and is freed here through the saved pointer.
    objFree(arms);
    reduce_reset_for_tests();
}

// The constant steps the address by its value at the sum's width, read by
// the constant's type whatever its leaf recorded: the traditional leaves
// record constants zero-extended. A frame address keeps the whole sum.
TEST_F(CoreActions, AddressPlusAConstantFoldsIntoTheOffset) {
    // address_leaf is the index of the operand that holds the address, 0 for the left and 1 for
    // the right. frame is 1 when the address is a frame slot, which has no symbol.
    struct row {
        const char *what;
        int opcode, address_leaf, frame;
        bool is_signed;
        int32_t offset, constant, expected;
    };
    // 0xFFFD read as a signed 16-bit value is -3, so 6 - 3 = 3. Read as unsigned it is 65533, and
    // the offset becomes 65539 without wrapping. At 24 bits the sign bit is higher: 0xFFFFFD is
    // -3, but 0xFFFD stays positive even in a signed type. Frame sums are not clipped either, as
    // 10 - 12 = -2 shows.
    for (const row &r : {row{"a symbol plus 5", I_cop16, 0, 0, true, 0, 5, 5},
                         row{"5 plus a symbol", I_cop16, 1, 0, true, 0, 5, 5},
                         row{"a folded sum folds again", I_cop16, 0, 0, true, 2, 3, 5},
                         row{"a frame slot plus 3", I_cop16, 0, 1, true, 10, 3, 13},
                         row{"a frame sum past the literal offsets", I_cop16, 1, 1, true, 90, 10, 100},
                         row{"one past a full frame", I_cop16, 0, 1, false, 1, 95, 96},
                         row{"a negative frame sum stays negative", I_cop16, 0, 1, true, 10, -12, -2},
                         row{"a signed constant recorded zero-extended", I_cop16, 0, 0, true, 6, 0xFFFD, 3},
                         row{"the same on the left", I_cop16, 1, 0, true, 6, 0xFFFD, 3},
                         row{"a frame slot stepped back so", I_cop16, 0, 1, true, 6, 0xFFFD, 3},
                         row{"an unsigned constant steps forward", I_cop16, 0, 0, false, 6, 0xFFFD, 6 + 0xFFFD},
                         row{"a 24-bit signed constant", I_cop24, 0, 0, true, 6, 0xFFFFFD, 3},
                         row{"a 24-bit one below its top bit", I_cop24, 0, 0, true, 6, 0xFFFD, 6 + 0xFFFD}}) {
        pcodell_t *address = pcodell_create(r.opcode == I_cop24 ? I_IDROM24 : I_IDRAM16, nullptr, nullptr, {1, "t.c"});
        pcodell_t *constant = pcodell_create(r.opcode == I_cop24 ? I_CNST24 : I_CNST16, nullptr, nullptr, {1, "t.c"});
        constant->type = type_copy(r.opcode == I_cop24 ? short_long_int_type : int_type);
        constant->type->is_signed = r.is_signed;
        // The children are placed in the same order as the leaf records, since address_plus needs
        // the constant's node for its type as well as the record for its value.
        pcodell_t *sum = r.address_leaf ? pcodell_create(r.opcode, constant, address, {1, "t.c"})
                                        : pcodell_create(r.opcode, address, constant, {1, "t.c"});
        sum->data.expr.cop = B_ADD;
        attrib_record *result = fresh_records();
        attrib_record *a = leaf_rec(r.address_leaf);
        attrib_record *k = leaf_rec(1 - r.address_leaf);
        a->sym = r.frame ? nullptr : g;
        a->offset = r.offset;
        a->ilist = nullptr;
        k->icnst = r.constant;
        k->ilist = nullptr;
        address_plus(sum, r.address_leaf, r.frame);
        EXPECT_EQ(result->offset, r.expected) << r.what;
        EXPECT_EQ(result->sym, r.frame ? nullptr : g) << r.what;
        EXPECT_EQ(result->ilist, nullptr) << r.what;
        // The constant's type is a private copy. It is freed by hand and detached before the tree
        // that holds the node is freed.
        type_free(constant->type);
        constant->type = nullptr;
        pcodellFreeTree(sum);
    }
    // An address as a general constant sets only the constant's words.
    attrib_record *result = fresh_records();
    // h and 77 are markers in the result's location fields. They must survive, because
    // address_constant writes the symbol and offset to gcnst alone.
    result->sym = h;
    result->offset = 77;
    leaf_rec(0)->sym = g;
    leaf_rec(0)->offset = 4;
    leaf_rec(0)->ilist = nullptr;
    address_constant(node);
    EXPECT_EQ(result->gcnst.type, RELOC_CONST);
    EXPECT_EQ(result->gcnst.sym, g);
    EXPECT_EQ(result->gcnst.offset, 4);
    EXPECT_EQ(result->sym, h);
    EXPECT_EQ(result->offset, 77);
    reduce_reset_for_tests();
}

// The aggregate return writes the value so that it ends at frame byte m-1,
// m the smaller of its size and the parameter bytes, FSR0 at its first byte.
TEST_F(CoreActions, AggregateReturnsLandInTheCallersArgumentArea) {
    // FSR0 first gets a copy of FSR2 and is then moved by m - 1, where the value's last byte goes.
    // Copying runs from the last byte down through POSTDEC0, and the first byte is written through
    // INDF0, which leaves FSR0 on it for the caller.
    sym_record *label = sym_create_label("ret_l");
    node->data.jmp.label = label;
    node->data.jmp.size = 3;
    struct row {
        int32_t params;
        lines moves;
    };
    const lines copy = {"movff h + 2 / POSTDEC0", "movff h + 1 / POSTDEC0", "movff h / INDF0", "OC_BRANCH ret_l"};
    // With a size of 3, the parameter counts 0, 1, 2 and 8 give m = 0, 1, 2 and 3. The adjustments
    // m - 1 are then -1, 0, 1 and 2: one subfsr, no instruction at all, and two addfsr.
    for (const row &r : {row{0, {"subfsr 0, 1"}}, row{1, {}}, row{2, {"addfsr 0, 1"}}, row{8, {"addfsr 0, 2"}}}) {
        node->data.jmp.param_size = r.params;
        check({{"3906 stmt: I_RETX(vXram16)", {}, {h, 0, 3}, nullptr, [](pcodell_t *p) { return_aggregate(p); },
                [&] {
                    // The expected list is put together from the fixed pointer copy, the row's
                    // adjustment and the shared byte moves, so only the adjustment differs between
                    // rows.
                    lines all = {"movff FSR2L / FSR0L", "movff FSR2L + 1 / FSR0L + 1"};
                    all.insert(all.end(), r.moves.begin(), r.moves.end());
                    all.insert(all.end(), copy.begin(), copy.end());
                    return all;
                }()}});
    }
    // Here m = 130 and FSR0 must rise by 129. The literal of addfsr has six bits, so the step is
    // split as 63 + 63 + 3.
    node->data.jmp.size = 130;
    node->data.jmp.param_size = 130;
    attrib_record *r = fresh_records();
    leaf_rec(0)->sym = h;
    leaf_rec(0)->offset = 0;
    leaf_rec(0)->size = 130;
    leaf_rec(0)->ilist = nullptr;
    return_aggregate(node);
    lines text = listing(r->ilist);
    // Stops the test when the list is too short, since the lines below index up to text[4].
    // Entries 0 and 1 are the copy of FSR2 to FSR0.
    ASSERT_GE(text.size(), 5u);
    EXPECT_EQ(text[2], "addfsr 0, 63") << "129 bytes up, in steps of at most 63";
    EXPECT_EQ(text[3], "addfsr 0, 63");
    EXPECT_EQ(text[4], "addfsr 0, 3");
    objFree(r->ilist);
    reduce_reset_for_tests();
}

// Covers both directions: results copied out of the return registers after a call, and values
// loaded into them before the jump to the return label. The rows that read through a pointer
// advance it after every byte, so FSR0 or TBLPTR ends just past the value. A program memory byte
// takes two steps, a table read and then a move from TABLAT.
TEST_F(CoreActions, ResultsAreCopiedAndLoadedThroughTheReturnRegisters) {
    sym_record *label = sym_create_label("ret_l");
    // The return actions end with a branch to this label, so it has to be on the node before the
    // table runs.
    node->data.jmp.label = label;
    check({
        {"3811 rv24ram16: retval24", {h, 1}, {}, nullptr, [](pcodell_t *p) { copy_from_register(p, REG_RETVAL, 3); },
         {"movff __RETVAL0 / h + 1", "movff __RETVAL0 + 1 / h + 2", "movff __RETVAL0 + 2 / h + 3"}},
        {"3895 rv16ram8: prod", {g, 0}, {}, nullptr, [](pcodell_t *p) { copy_from_register(p, REG_PRODL, 2); },
         {"movff PRODL / g", "movff PRODL + 1 / g + 1"}},
        {"3813 retval24: v24stk_i", {}, {nullptr, 2}, nullptr, [](pcodell_t *p) { load_retval(p, 3, LOC_STACK); },
         {"movsf 2 / __RETVAL0", "movsf 3 / __RETVAL0 + 1", "movsf 4 / __RETVAL0 + 2"}},
        {"3819 retval32: v32ram16", {}, {h, 0}, nullptr, [](pcodell_t *p) { load_retval(p, 4, LOC_BANKED); },
         {"movff h / __RETVAL0", "movff h + 1 / __RETVAL0 + 1", "movff h + 2 / __RETVAL0 + 2", "movff h + 3 / __RETVAL0 + 3"}},
        {"3815 retval24: rv24fsr0 reads every byte through POSTINC0", {}, {}, nullptr,
         [](pcodell_t *p) { load_retval(p, 3, LOC_FSR0); },
         {"movff POSTINC0 / __RETVAL0", "movff POSTINC0 / __RETVAL0 + 1", "movff POSTINC0 / __RETVAL0 + 2"}},
        {"3816 retval24: rv24tblptr", {}, {}, nullptr, [](pcodell_t *p) { load_retval(p, 3, LOC_TBLPTR); },
         {"tblrdpostinc", "movff TABLAT / __RETVAL0", "tblrdpostinc", "movff TABLAT / __RETVAL0 + 1", "tblrdpostinc",
          "movff TABLAT / __RETVAL0 + 2"}},
        {"3822 retval32: gcnst of an address clears byte 3", {}, {}, [this](attrib_record *l) {
             // The symbol's address supplies bytes 0 to 2 of the 32-bit result, so no part of it
             // is left for byte 3.
             l->gcnst.type = RELOC_CONST;
             l->gcnst.sym = h;
             l->gcnst.offset = 0;
         },
         [](pcodell_t *p) { load_retval_constant(p, 4); },
         {"movlb high( __RETVAL0 )", "movlw h", "movwf __RETVAL0, 1", "movlw high( h )", "movwf __RETVAL0 + 1, 1",
          "movlw upper( h )", "movwf __RETVAL0 + 2, 1", "clrf __RETVAL0 + 3, 1"}},
        {"3897 stmt: I_RET8(prodl)", {}, {}, nullptr, [](pcodell_t *p) { return_value(p, RETURN_PRODL_IN_W); },
         {"movf PRODL, 0, 0", "OC_BRANCH ret_l"}},
        {"3899 stmt: I_RET8(icnst)", {}, {}, [](attrib_record *l) { l->icnst = -3; },
         [](pcodell_t *p) { return_value(p, RETURN_ICNST_IN_W); }, {"movlw 253", "OC_BRANCH ret_l"}},
        {"3898 stmt: I_RET8(wreg) only branches", {}, {}, nullptr, [](pcodell_t *p) { return_value(p, RETURN_AS_IS); },
         {"OC_BRANCH ret_l"}},
    });
    // 3901: the constant's two bytes into PRODL and PRODH, no bank selection.
    pcodell_t *constant = pcodell_create(I_CNST16, nullptr, nullptr, {1, "t.c"});
    constant->data.expr.cnst.value.value.int32 = 0x00FF;
    // return_constant takes the value from the node's left child, not from a leaf record. The low
    // byte 0xFF becomes setf and the high byte 0 becomes clrf.
    node->left = constant;
    check({{"3901 stmt: I_RET16(I_CNST16)", {}, {}, nullptr, [](pcodell_t *p) { return_constant(p, 2); },
            {"setf PRODL, 0", "clrf PRODL + 1, 0", "OC_BRANCH ret_l"}}});
    // The child is detached before it is freed; otherwise TearDown would free it a second time
    // along with node.
    node->left = nullptr;
    pcodellFreeTree(constant);
}

// Records carry data both ways. A location found for a value goes up from leaf to result, while a
// destination goes down from result to leaf before the leaf's own code is made. The steps below
// share the same two records, so each one starts from what the last one left.
TEST_F(CoreActions, ResultLocationsAndDestinationsHandedDown) {
    attrib_record *r = fresh_records();
    attrib_record *leaf = leaf_rec(0);
    // A call result used as an aggregate base: its location is the return
    // location, a member moves the offset.
    leaf->sym = nullptr;
    // A stale offset on the leaf, which result_location must not carry over: the return location
    // starts at offset 0.
    leaf->offset = 9;
    leaf->ilist = nullptr;
    result_location(node, REG_RETVAL);
    EXPECT_EQ(r->sym, RETVALsym);
    EXPECT_EQ(r->offset, 0);
    *leaf = *r;
    // The member's offset is added to the location copied into the leaf just above, 0 + 2 = 2, and
    // the symbol is kept.
    node->data.expr.member.offset = 2;
    member_of_result(node);
    EXPECT_EQ(r->sym, RETVALsym);
    EXPECT_EQ(r->offset, 2);

    // 116-120: the destination goes down to the leaf, with the size for
    // aggregates; 132-135: a fresh temporary of the value's width.
    r->sym = h;
    r->offset = 3;
    r->size = 7;
    // Starting from 0 shows the effect of the second argument: with 0 the leaf's size is left
    // alone, and with 1 it takes the result's 7.
    leaf->size = 0;
    pass_destination(node, 0);
    EXPECT_EQ(leaf->sym, h);
    EXPECT_EQ(leaf->offset, 3);
    EXPECT_EQ(leaf->size, 0);
    pass_destination(node, 1);
    EXPECT_EQ(leaf->size, 7);
    // Temporaries need an active function context, so main is entered before the first request and
    // the temporaries are cleared afterwards.
    tmp_enter_main();
    temp_destination(node, 2);
    EXPECT_EQ(leaf->sym, tmp_get_sym());
    // The first offset is saved instead of being assumed. That temporary is 2 bytes wide, so the
    // 4-byte one must start 2 bytes higher.
    int32_t first = leaf->offset;
    temp_destination(node, 4);
    EXPECT_EQ(leaf->offset, first + 2) << "a second temporary follows the first";
    tmp_clear();

    // A value pointer-register destination: FSR0L or TBLPTRL at offset 0.
    leaf->offset = 5;
    pointer_into(node, LOC_FSR0);
    EXPECT_EQ(leaf->sym, FSR0Lsym);
    EXPECT_EQ(leaf->offset, 0);
    pointer_into(node, LOC_TBLPTR);
    EXPECT_EQ(leaf->sym, TBLPTRLsym);
    // The size comes from the node, not from the leaf: with 1 as the second argument,
    // through_pointer copies 11 into the result.
    node->size = 11;
    r->size = 0;
    leaf->ilist = nullptr;
    through_pointer(node, 1);
    EXPECT_EQ(r->size, 11);
    reduce_reset_for_tests();
}

}  // namespace
}  // namespace codegen_test
