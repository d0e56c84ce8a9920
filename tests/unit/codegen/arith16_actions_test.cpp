// The actions of the 16-bit add, and, or, xor and subtraction rules: the
// sequences the rules give for their operand kinds, and every rule run on
// the simulator with the edge values of its operands, into each kind of
// destination (also into an operand itself and into a pointer register)
// against the value C gives.
#include <regex>

#include "codegen/genkz-8.h"
#include "codegen/grammar/shared/actions.h"
#include "codegen/grammar/engine/reduce.h"
#include "action_fixture.h"
#include "emit_fixture.h"
#include "rule_operands_fixture.h"
#include "grammar_test_util.h"
#include "translate/pcodell.h"

namespace codegen_test {
namespace {

using grammar_test::data_nonterminals;
using grammar_test::data_rules;
using grammar_test::pattern;
using grammar_test::rule_pattern;

// Calls the rule actions straight from their tables, without the matcher: shape_of reads a rule's
// text from the grammar data, run_case lays matching records on the global attribute stack, calls
// the pre-, in- and post-order actions in that order, runs the code they leave in the result
// record and compares the simulated outcome with C's arithmetic. The later fixtures reuse
// shape_of, tree and run_case to compare exact listings, to check which leaf record receives the
// destination, and to check the recorded changes of FSR1. The attribute stack and the stack-usage
// list are globals, so each case sets them up anew before it calls an action.
constexpr int FIRST_RULE = 757, LAST_RULE = 1169;

// The place letter of an operand, as the rule lines name it.
char place_of(const pattern &kid) {
    // A widened byte operand is classified by the kid under the conversion and gets a lower-case
    // letter. That keeps it apart from a 16-bit operand in the same place: range_of limits it to
    // 0xFF and run_case writes a single byte for it.
    if (kid.name == "I_C8TO16U") {
        const std::string &n = kid.kids[0].name;
        return n == "v8ram8" ? 'a' : n == "v8ram16" ? 'b' : n == "v8stk_i" ? 's' : 'w';
    }
    const std::string &n = kid.name;
    // The plain and the rv forms share a letter because the value lies in the same kind of memory.
    // What sets them apart, that the operand's rule builds it in the destination, is kept in
    // rule_shape::computed.
    if (n == "v16ram8" || n == "s16ram8" || n == "rv16ram8") return 'A';
    if (n == "v16ram16" || n == "rv16ram16") return 'B';
    if (n == "v16stk_i" || n == "rv16stk_i") return 'S';
    if (n == "rv16fsr0") return 'F';
    if (n == "rv16tblptr") return 'T';
    if (n == "gcnst" || n == "icnst") return 'C';
    if (n == "I_CNST16") return 'N';
    if (n == "wregZE") return 'Z';
    if (n == "wregC") return 'W';
    if (n == "marg16") return 'M';
    // An operand kind not listed above fails the test here instead of running with a made-up
    // place, so a new nonterminal in these rules needs a letter here and, where its range or
    // storage differs, in range_of and run_case.
    ADD_FAILURE() << "operand " << n;
    return '?';
}

// Whether a condition of the grammar data holds for an operation and the
// constant children's values.
bool condition_holds(const std::string &cond, int cop, int left, int right) {
    // Indexed by cop, so the order must agree with the values of B_ADD to B_XOR: run_case compares
    // the same number with those constants to choose the C operator.
    static const char *const cops[] = {"B_ADD", "B_AND", "B_OR", "B_XOR"};
    // The L, LL and LR forms serve rules whose root is the narrowing node, where the operation is
    // the left kid and its operands are one level further down. L and LL therefore name the left
    // value, R and LR the right one.
    static const std::regex is_cop(R"([pL]\.cop(==|!=)(B_\w+))"), value(R"((L|R|LL|LR)\.int16==(0x[0-9A-Fa-f]+|\d+))");
    return grammar_test::condition_holds(cond, [&](const std::string &atom) {
        std::smatch m;
        // Both sides are truth values, so one comparison covers == and !=. For p.cop!=B_ADD with
        // cop 1 (B_AND), the operator is not == and the name does not match: false == false, and
        // the condition holds.
        if (std::regex_match(atom, m, is_cop)) return (m[1] == "==") == (m[2] == cops[cop]);
        if (std::regex_match(atom, m, value)) {
            int v = m[1] == "L" || m[1] == "LL" ? left : right;
            // Base 0 lets stoi take both the hexadecimal and the decimal spelling that the pattern
            // accepts.
            return (v & 0xFFFF) == std::stoi(m[2], nullptr, 0);
        }
        ADD_FAILURE() << "condition " << atom;
        return false;
    });
}

// Adds two destination variables to the operand fixture and turns a rule number, an operation and
// two values into one simulated run. shape_of describes the rule, tree builds its node, and
// run_case joins them with the locations that the base class gives the operands.
class Arith16 : public RuleOperands {
protected:
    void SetUp() override {
        RuleOperands::SetUp();
        d = variable("d", NEAR_RANGE, 2);
        e = variable("e", FAR_RANGE, 2);
    }
    // Where the simulator places d and e; run_case binds them by those names in the address map.
    // Neither may be 0, since a location with address 0 means there is no memory to fill or read
    // back.
    static constexpr uint32_t D = 0xF88, E = 0x2B0;
    // The frame slot of a destination.
    static constexpr int32_t DEST_SLOT = 6;

    // A rule without a memory destination ('-') also gets the frame slot. Its result is then
    // checked in W and the flags, and the slot is not read.
    location destination(char dest) const {
        if (dest == 'A') return {d, 0, D};
        if (dest == 'B') return {e, 0, E};
        return {nullptr, DEST_SLOT, FRAME + DEST_SLOT};
    }

    // The largest value an operand of the place can hold.
    static int range_of(char place) {
        if (place == 'Z' || place == 'a' || place == 'b' || place == 's' || place == 'w') return 0xFF;
        // The ninth bit is the carry flag, which goes with W as bit 8 of the value.
        if (place == 'W') return 0x1FF;
        return 0xFFFF;
    }

    struct rule_shape {
        pattern root, op;
        // '-' stands for a result left in W or the flags; the letters A, B and S are those of
        // place_of.
        char dest = '-';
        char place[2] = {0, 0};
        bool computed[2] = {false, false};  // built in the destination by the operand's rule
        int leaf[2] = {-1, -1};             // the operand's record, or -1
    };
    static rule_shape shape_of(const grammar_test::data_rule &data) {
        rule_shape s;
        s.root = rule_pattern(data.text);
        // A narrowing rule computes in 16 bits and keeps the low byte, so the operation sits one
        // level below the root and its kids are the operands.
        s.op = s.root.name == "I_C16TO8" ? s.root.kids[0] : s.root;
        const std::string &lhs = data.lhs;
        s.dest = lhs == "rv16ram8" ? 'A' : lhs == "rv16ram16" ? 'B' : lhs == "rv16stk_i" ? 'S' : '-';
        int records = 0;
        for (int i = 0; i < 2; i++) {
            s.place[i] = place_of(s.op.kids[i]);
            // The prefix covers rv16ram8 and rv16ram16 but not rv16fsr0 or rv16tblptr, which are
            // read through a pointer and not built in the destination.
            s.computed[i] = s.op.kids[i].name.rfind("rv16ram", 0) == 0 || s.op.kids[i].name == "rv16stk_i";
            // A constant node in the pattern is matched as part of the rule and is not reduced, so
            // it takes no record and the next operand moves down. With places N and A the leaves
            // are -1 and 0; with A and N they are 0 and -1.
            if (s.place[i] != 'N') s.leaf[i] = records++;
        }
        return s;
    }

    // The tree of a rule, its constant children holding their values.
    static pcodell_t *tree(const rule_shape &s, int cop, const int values[2]) {
        pcodell_t *kids[2];
        // Both kids are constant nodes even where the rule reads an operand from a record; the
        // values matter to rules that look at the node itself.
        for (int i = 0; i < 2; i++) kids[i] = grammar_test::cnst(I_CNST16, static_cast<uint32_t>(values[i] & 0xFFFF));
        pcodell_t *op = pcodell_create(s.op.code, kids[0], kids[1], {1, "t.c"});
        op->data.expr.cop = cop;
        if (s.root.name == "I_C16TO8") return pcodell_create(s.root.code, op, nullptr, {1, "t.c"});
        return op;
    }

    // How a case places its result: in a fresh destination, in the left or
    // the right operand's own location, or in a pointer register.
    enum target { FRESH, INTO_LEFT, INTO_RIGHT, INTO_FSR0, INTO_TBLPTR };

    // Runs one rule on one pair of values; false when the case does not
    // apply to the rule.
    bool run_case(int rule, const grammar_test::data_rule &data, int cop, const int values[2], target t) {
        rule_shape s = shape_of(data);
        std::string what = "rule " + std::string(rule_name(rule).text) + " cop " + std::to_string(cop) + " values " +
                           std::to_string(values[0]) + ", " + std::to_string(values[1]) + " target " +
                           std::to_string(t);
        location dest = destination(s.dest);
        if (t == INTO_LEFT || t == INTO_RIGHT) {
            int i = t == INTO_LEFT ? 0 : 1;
            char p = s.place[i];
            // Sharing a location needs an operand that exists before the rule runs and lies in the
            // same kind of place as the result. With destination A and operands A and C, INTO_LEFT
            // runs and INTO_RIGHT does not apply.
            if (s.computed[i] || p != s.dest || s.dest == '-') return false;
            dest = where(p, i);
        }
        if (t == INTO_FSR0 || t == INTO_TBLPTR) {
            char p = t == INTO_FSR0 ? 'F' : 'T';
            // Limited to rules that read an operand through the same pointer, which is the hard
            // case: the result replaces the pointer while the code still needs it to fetch bytes.
            // Address 0 marks that the result is read from the register.
            if (s.dest != 'A' || (s.place[0] != p && s.place[1] != p)) return false;
            dest = {t == INTO_FSR0 ? FSR0Lsym : TBLPTRLsym, 0, 0};
        }
        // The result record and the leaves' records, as the parent and the
        // operands' own rules leave them.
        attrib_stack[0] = attrib_record{};
        // The wanted location goes in before any action runs, because the pre- and in-order
        // actions pass it on to operands built in place.
        attrib_stack[0].sym = dest.sym;
        attrib_stack[0].offset = dest.offset;
        for (int i = 0; i < 2; i++) {
            if (s.leaf[i] < 0) continue;
            attrib_record &r = attrib_stack[1 + s.leaf[i]];
            r = attrib_record{};
            char p = s.place[i];
            location l = where(p, i);
            r.sym = l.sym;
            r.offset = l.offset;
            r.ilist = register_code(p, values[i]);
            // Both fields are filled because place_of gives gcnst and icnst operands the same
            // letter.
            if (p == 'C') {
                r.icnst = values[i];
                r.gcnst.type = INT_CONST;
                r.gcnst.value = values[i];
            }
            // Overwritten with a location no case uses, so the check after the in-order action
            // fails if the rule does not hand its destination down.
            if (s.computed[i]) r.sym = nullptr, r.offset = -1;
        }
        pcodell_t *p = tree(s, cop, values);
        // The actions find their records relative to this pointer: the first leaf's is at it and
        // the result's just below.
        attrib_stack_tos = &attrib_stack[1];
        if (_action_0_tbl[rule]) _action_0_tbl[rule](p);
        if (_action_1_tbl[rule]) _action_1_tbl[rule](p);
        for (int i = 0; i < 2; i++)
            if (s.computed[i]) {
                const attrib_record &r = attrib_stack[1 + s.leaf[i]];
                EXPECT_EQ(r.offset, dest.offset) << what << ": the operand is built in the destination";
                // A frame slot has no symbol, so there the offset alone tells the location.
                if (s.dest != 'S') {
                    EXPECT_EQ(r.sym, dest.sym) << what;
                }
            }
        _action_2_tbl[rule](p);
        attrib_stack_tos = &attrib_stack[0];
        ocode_t *code = attrib_stack[0].ilist;
        // A skip over one instruction on a set bit is the BTFSS that branch
        // resolution makes of it.
        for (ocode_t *n = code; n; n = n->next)
            if (n->type == OC_BTFBS) {
                // Literal 2 is a distance of two bytes, one instruction word, which is what BTFSS
                // skips. The new instruction is built before the node is rewritten, because b
                // refers to the node's own data.
                const auto &b = n->data.branch;
                EXPECT_TRUE(b.type == LITERAL_BRANCH && b.literal == 2 && b.data.sym == STATUSsym) << what;
                inst_t *skip = ikz_BTFSS(b.data.sym, b.data.offset, b.data.bit);
                n->type = OC_INST;
                n->data.inst.ins = skip;
            }

        address_map addresses = operand_addresses();
        addresses["d"] = D;
        addresses["e"] = E;
        sim_machine m = sim_with_code(code, addresses);
        // The registers are set before the operands' code runs, so anything that code pushes
        // starts at STACK and the rule must bring FSR1 back there.
        sim_set_bsr(m, 0);  // a banked operand's code selects its bank
        sim_set_fsr(m, 0, POINTEE);
        sim_set_fsr(m, 1, STACK);
        sim_set_fsr(m, 2, FRAME);
        sim_set_tblptr(m, ROM);
        // The pattern shows a destination byte the rule forgets to write. It must go in before the
        // operands, since with INTO_LEFT or INTO_RIGHT the destination is an operand's own
        // location and the operand's value has to win.
        if (dest.address) put(m, dest.address, 0xA55A, 2);
        for (int i = 0; i < 2; i++) {
            char pl = s.place[i];
            int width = range_of(pl) == 0xFF ? 1 : 2;
            // A computed operand starts out in the destination, as its own rule would have left
            // it. Places missing from the letter list below hold their value in a register, on the
            // software stack or in the code.
            if (s.computed[i])
                put(m, dest.address, values[i], 2);
            else if (std::string("ABSFTabs").find(pl) != std::string::npos)
                put(m, where(pl, i).address, values[i], width);
        }
        objFree(code);
        // A failed run still returns true: the case did apply, and the caller counts it as run.
        if (!sim_run(m)) {
            ADD_FAILURE() << what;
            return true;
        }
        int l = values[0], r = values[1];
        // Computed in int and masked to the width of each result, so a borrow wraps as in C: 0 - 1
        // is -1, which gives 0xFF in W and 0xFFFF in a 16-bit destination.
        int result = s.op.name == "I_SUB16" ? l - r
                     : cop == B_ADD         ? l + r
                     : cop == B_AND         ? l & r
                     : cop == B_OR          ? l | r
                                            : l ^ r;
        EXPECT_EQ(sim_fsr(m, 1), STACK) << what << ": the software stack is back where it was";
        const std::string &lhs = data.lhs;
        if (lhs == "wreg" || lhs == "wreg_Z") {
            EXPECT_EQ(sim_w(m), result & 0xFF) << what;
            if (lhs == "wreg_Z") {
                EXPECT_EQ(sim_flag(m, SIM_Z), (result & 0xFF) == 0) << what;
            }
        } else if (lhs == "wregZE") {
            // Compared with all 16 bits, not just the low byte: W can stand for the whole result
            // only if the high byte is zero, as in 0x1234 & 0x00FF = 0x34.
            EXPECT_EQ(sim_w(m), result & 0xFFFF) << what;
        } else if (lhs == "wregC") {
            // The carry is put back as bit 8. For 0xFF + 0xFF = 0x1FE, W must be 0xFE and C set.
            EXPECT_EQ(sim_w(m) | (sim_flag(m, SIM_C) ? 0x100 : 0), result & 0x1FF) << what;
        } else if (t == INTO_FSR0) {
            // FSR0 holds 12 bits, so the top four bits of the result are lost: 0xFFFF reads back
            // as 0xFFF.
            EXPECT_EQ(sim_fsr(m, 0), result & 0xFFF) << what;
        } else if (t == INTO_TBLPTR) {
            // Only the low 16 bits are the rule's result; the upper byte of TBLPTR is left out of
            // the comparison.
            EXPECT_EQ(sim_tblptr(m) & 0xFFFF, static_cast<uint32_t>(result & 0xFFFF)) << what;
        } else {
            EXPECT_EQ(get(m, dest.address, 2), static_cast<uint32_t>(result & 0xFFFF)) << what;
        }
        return true;
    }

    sym_record *d = nullptr, *e = nullptr;
};

// Values around the byte boundary and the sign bits, where a carry or borrow between the two bytes
// goes wrong, and 0x1234, whose unequal bytes show a swap.
const int edge_values[] = {0x0000, 0x0001, 0x007F, 0x0080, 0x00FF, 0x0100, 0x7FFF, 0x8000, 0xFF00, 0xFFFF, 0x1234};

// Tries each rule from FIRST_RULE to LAST_RULE, both included, with every pair of edge values,
// each operation it can stand for and all five targets. Pairs that the rule's condition excludes
// and targets that do not fit its shape are passed over.
TEST_F(Arith16, EveryRuleComputesWhatCDefines) {
    REQUIRE_GRAMMAR_DATA();
    for (int rule = FIRST_RULE; rule <= LAST_RULE; rule++) {
        const grammar_test::data_rule &data = data_rules()[rule];
        rule_shape s = shape_of(data);
        // A subtraction rule has one operation, so cop stays 0 and run_case ignores it.
        int cops = s.op.name == "I_cop16" ? 4 : 1;
        int ran = 0;
        for (int cop = 0; cop < cops; cop++) {
            for (int a : edge_values) {
                for (int b : edge_values) {
                    // Cut to what the operand can hold, so some edge values coincide: a byte
                    // operand turns 0x1234 into 0x34 and 0x0100 into 0. The condition below is
                    // tested on the cut values, the ones that really run.
                    int values[2] = {a & range_of(s.place[0]), b & range_of(s.place[1])};
                    // A terminal constant takes the one value its rule is for.
                    for (int i = 0; i < 2; i++)
                        if (s.place[i] == 'N') values[i] = data.cond.find("0xFFFF") != std::string::npos ? 0xFFFF : 1;
                    if (!condition_holds(data.cond, cop, values[0], values[1])) continue;
                    for (target t : {FRESH, INTO_LEFT, INTO_RIGHT, INTO_FSR0, INTO_TBLPTR})
                        if (run_case(rule, data, cop, values, t)) ran++;
                }
            }
        }
        // Without this a rule whose condition is never met, or whose shape fits no target, would
        // pass untested.
        EXPECT_GT(ran, 0) << "rule " << rule_name(rule).text << " never ran";
    }
}

}  // namespace
}  // namespace codegen_test

namespace codegen_test {
namespace {

// One rule's action on given leaf records: the listing it gives, the
// leaves' own code shown as <0>, <1>.
struct sequence_case {
    int rule;
    // Subtraction rows give 0, as their rules have no choice of operation.
    int cop;
    std::vector<attrib_record> leaves;  // left to right; the constant children hold 1
    // Where the consumer wants the value. Giving it the same place as a leaf asks for the in-place
    // form of the sequence.
    attrib_record result;
    lines expected;
};

// Compares instructions where Arith16 compares values, so it also notices a correct but longer
// sequence. Nothing is simulated, and the records in the table need only the fields that the rule
// reads.
class Arith16Sequences : public Sequences<Arith16> {
protected:
    lines listing_of(const sequence_case &row) {
        // The shape is needed only to build the node; the records come from the table as they are.
        rule_shape s = shape_of(data_rules()[row.rule]);
        int values[2] = {1, 1};
        return sequence_listing(row.rule, tree(s, row.cop, values), row.result, row.leaves);
    }
    // Sets both constant fields, so a row need not know which of them its rule reads.
    static attrib_record constant(int32_t value) {
        attrib_record r{};
        r.gcnst.value = value;
        r.icnst = value;
        return r;
    }
};

TEST_F(Arith16Sequences, Examples) {
    REQUIRE_GRAMMAR_DATA();
    // The rows fix choices that depend on the records. Rule 948 adds into slot 2 directly when
    // that is also the result, but goes through W for slot 6. Rule 887 works byte by byte: OR with
    // 0x1200 just copies the low byte, as it is zero, and uses 18 (0x12) for the high one, while
    // AND with 0x12FF uses 255 and 18. Where <1> stands before <0>, the right operand's code comes
    // first.
    const std::vector<sequence_case> cases = {
        {1023,
         0,
         {at(g, 0), at(PRODLsym, 0)},
         at(g, 0),
         {"<0>", "<1>", "movf PRODL, 0, 0", "subwf g, 1, 0", "movf PRODL + 1, 0, 0", "subwfb g + 1, 1, 0"}},
        {1033,
         0,
         {at(g, 0), none()},
         at(FSR0Lsym, 0),
         {"<0>", "<1>", "movf POSTINC0, 0, 0", "subwf g, 0, 0", "movwf TABLAT, 0", "movf POSTINC0, 0, 0",
          "movff TABLAT / FSR0L", "subwfb g + 1, 0, 0", "movwf FSR0L + 1, 0"}},
        {1041,
         0,
         {at(g, 0), none()},
         at(TBLPTRLsym, 0),
         {"<0>", "<1>", "tblrdpostinc", "movf TABLAT, 0, 0", "subwf g, 0, 0", "movwf PRODL, 0", "tblrdpostinc",
          "movf TABLAT, 0, 0", "subwfb g + 1, 0, 0", "movwf PRODH, 0", "movff PRODL / TBLPTRL",
          "movff PRODH / TBLPTRH"}},
        {948,
         B_ADD,
         {slot(2), at(g, 0)},
         slot(2),
         {"<0>", "<1>", "movf g, 0, 0", "addwf 2, 1, 0", "movf g + 1, 0, 0", "addwfc 3, 1, 0"}},
        {948,
         B_ADD,
         {slot(2), at(g, 0)},
         slot(6),
         {"<0>", "<1>", "movf g, 0, 0", "addwf 2, 0, 0", "movwf 6, 0", "movf g + 1, 0, 0", "addwfc 3, 0, 0",
          "movwf 7, 0"}},
        {937,
         B_XOR,
         {at(h, 0), at(h, 2)},
         slot(6),
         {"<0>", "<1>", "movlb high( h + 2 )", "movf h + 2, 0, 1", "movlb high( h )", "xorwf h, 0, 1", "movwf 6, 0",
          "movf h + 1, 0, 1", "movlb high( h + 2 )", "xorwf h + 3, 0, 1", "movwf 7, 0"}},
        {1092,
         0,
         {at(h, 0), at(h, 2)},
         slot(6),
         {"<0>", "<1>", "movlb high( h + 2 )", "movf h + 2, 0, 1", "movlb high( h )", "subwf h, 0, 1", "movwf 6, 0",
          "movf h + 1, 0, 1", "movlb high( h + 3 )", "subfwb h + 3, 0, 1", "movwf 7, 0"}},
        {1114,
         0,
         {none(), constant(2)},
         slot(6),
         {"<1>", "<0>", "movlw 0", "subfsr 1, 1", "subwf POSTDEC1, 0, 0", "movwf 7, 0", "movlw 2", "subwf INDF1, 0, 0",
          "movwf 6, 0", "OC_BTFBS STATUS+0, 0, 0 --> 2", "decf 7, 1, 0"}},
        {887,
         B_OR,
         {at(g, 0), constant(0x1200)},
         at(d, 0),
         {"<1>", "<0>", "movf g, 0, 0", "movwf d, 0", "movlw 18", "iorwf g + 1, 0, 0", "movwf d + 1, 0"}},
        {887,
         B_AND,
         {at(g, 0), constant(0x12FF)},
         at(d, 0),
         {"<1>", "<0>", "movlw 255", "andwf g, 0, 0", "movwf d, 0", "movlw 18", "andwf g + 1, 0, 0", "movwf d + 1, 0"}},
        {812, B_AND, {at(h, 0), constant(0x00FF)}, none(), {"<1>", "<0>", "movlb high( h )", "movf h, 0, 1"}},
        {757,
         B_ADD,
         {at(h, 0), at(h, 2)},
         at(e, 0),
         {"<0>", "<1>", "movlb high( h )", "movf h, 0, 1", "movlb high( h + 2 )", "addwf h + 2, 0, 1",
          "movlb high( e )", "movwf e, 1", "movlb high( h + 1 )", "movf h + 1, 0, 1", "movlb high( h + 2 )",
          "addwfc h + 3, 0, 1", "movlb high( e + 1 )", "movwf e + 1, 1"}},
        {951,
         B_ADD,
         {slot(2), none()},
         slot(2),
         {"<0>", "<1>", "OC_BNC 2", "incf 3, 1, 0", "addwf 2, 1, 0", "OC_BNC 2", "incf 3, 1, 0"}},
        {1135,
         0,
         {slot(2), none()},
         at(FSR0Lsym, 0),
         {"<0>", "<1>", "movf POSTINC0, 0, 0", "subwf 2, 0, 0", "movwf INDF1, 0", "movf POSTDEC0, 0, 0",
          "subwfb 3, 0, 0", "movwf FSR0L + 1, 0", "movff INDF1 / FSR0L"}},
        {1137,
         0,
         {slot(2), none()},
         at(TBLPTRLsym, 0),
         {"<0>", "<1>", "tblrdpostinc", "movf TABLAT, 0, 0", "subwf 2, 0, 0", "movwf INDF1, 0", "tblrdpostdec",
          "movf TABLAT, 0, 0", "subwfb 3, 0, 0", "movwf TBLPTRL + 1, 0", "movff INDF1 / TBLPTRL"}},
        {775,
         B_ADD,
         {slot(2), none()},
         at(FSR0Lsym, 0),
         {"<0>", "<1>", "movf POSTINC0, 0, 0", "addwf 2, 0, 0", "movwf INDF1, 0", "movf POSTDEC0, 0, 0",
          "addwfc 3, 0, 0", "movwf FSR0L + 1, 0", "movff INDF1 / FSR0L"}},
        {785,
         B_ADD,
         {none(), at(g, 0)},
         at(TBLPTRLsym, 0),
         {"<1>", "<0>", "tblrdpostinc", "movf TABLAT, 0, 0", "addwf g, 0, 0", "movwf PRODL, 0", "tblrdpostinc",
          "movf TABLAT, 0, 0", "addwfc g + 1, 0, 0", "movwf PRODH, 0", "movff PRODL / TBLPTRL",
          "movff PRODH / TBLPTRH"}},
        {910, B_ADD, {none()}, at(e, 0), {"<0>", "movlb high( e )", "incf e, 1, 1", "movlw 0", "addwfc e + 1, 1, 1"}},
        {963,
         B_AND,
         {none(), none()},
         slot(6),
         {"<1>", "<0>", "subfsr 1, 2", "andwf INDF1, 0, 0", "movwf 6, 0", "clrf 7, 0"}},
    };
    for (const sequence_case &row : cases) EXPECT_EQ(listing_of(row), row.expected) << "rule " << rule_name(row.rule).text;
}

}  // namespace
}  // namespace codegen_test

namespace codegen_test {
namespace {

// The wide rules whose operand is built in the result's location: which
// leaf receives it before it is reduced (pre-order: before the first leaf,
// in-order: after it) and whether the size goes with it.
struct hand_down_case {
    // Both ends belong to the range.
    int first, last;
    int pre_leaf, in_leaf;  // -1: no such action
    bool size;
};

// Calls the pre- and in-order actions by themselves, with a null node, so they may use nothing but
// the attribute stack. No code is generated; the leaf records are the whole outcome.
TEST_F(Arith16, WideRulesHandTheirDestinationToTheOperand) {
    const std::vector<hand_down_case> cases = {
        {1173, 1180, 0, -1, false}, {1186, 1187, 0, -1, false}, {1285, 1286, 0, -1, false}, {1287, 1288, -1, 1, false},
        {1313, 1314, 0, -1, false}, {1380, 1381, 0, -1, false}, {1382, 1383, -1, 1, false}, {1417, 1418, 0, -1, false},
        {1420, 1420, 0, -1, false}, {1455, 1458, -1, 1, false}, {1459, 1459, 0, 2, false},  {1460, 1463, -1, 1, false},
        {1464, 1464, 0, 2, false},  {1465, 1468, -1, 1, true},  {1469, 1469, 0, 2, true},   {1470, 1473, -1, 1, true},
        {1474, 1474, 0, 2, true},
    };
    sym_record *x = d;
    for (const hand_down_case &row : cases)
        for (int rule = row.first; rule <= row.last; rule++) {
            for (int phase = 0; phase < 2; phase++) {
                int leaf = phase == 0 ? row.pre_leaf : row.in_leaf;
                rule_action action = (phase == 0 ? _action_0_tbl : _action_1_tbl)[rule];
                if (leaf < 0) {
                    // A missing action is checked too, so a rule that starts handing its
                    // destination to another leaf at the other moment fails here.
                    EXPECT_EQ(action, nullptr) << rule_name(rule).text;
                    continue;
                }
                ASSERT_NE(action, nullptr) << rule_name(rule).text;
                // Clears the result and three leaf records for each phase, so what the pre-order
                // action wrote cannot pass for the work of the in-order one.
                for (int i = 0; i < 4; i++) attrib_stack[i] = attrib_record{};
                attrib_stack[0].sym = x;
                // Offset 3 and size 5 differ from each other and from the cleared zeros, so a
                // field that is not copied, or is mixed up with the other, shows.
                attrib_stack[0].offset = 3;
                attrib_stack[0].size = 5;
                attrib_stack_tos = &attrib_stack[1];
                action(nullptr);
                attrib_stack_tos = &attrib_stack[0];
                // The leaves that should get nothing are checked as well. For rule 1459 the
                // pre-order action may write only leaf 0 and the in-order one only leaf 2, leaving
                // leaf 1 empty.
                for (int i = 0; i < 3; i++) {
                    const attrib_record &r = attrib_stack[1 + i];
                    bool to = i == leaf;
                    EXPECT_EQ(r.sym, to ? x : nullptr) << rule_name(rule).text << " leaf " << i;
                    EXPECT_EQ(r.offset, to ? 3 : 0) << rule_name(rule).text << " leaf " << i;
                    EXPECT_EQ(r.size, to && row.size ? 5 : 0) << rule_name(rule).text << " leaf " << i;
                }
            }
        }
}

}  // namespace
}  // namespace codegen_test

namespace codegen_test {
namespace {

// The rules that pop a value off the software stack record each change of
// FSR1 on its instruction, only when stack-usage records are on.
TEST_F(Arith16, StackArgumentRulesRecordTheirStackChanges) {
    struct records_case {
        int rule;
        int cop;
        // In the order the instructions are built, positive for a push. For rule 963, AND drops
        // both bytes with one subfsr 1, 2 and so records a single -2, while OR pops them one at a
        // time and records -1 twice.
        std::vector<int> deltas;
    };
    const std::vector<records_case> cases = {
        {913, B_ADD, {1, -1, -1}}, {955, B_XOR, {1, -1, -1}}, {963, B_AND, {-2}},        {963, B_OR, {-1, -1}},
        {971, B_ADD, {1, -1, -1}}, {1055, 0, {1, -1, -1}},    {1114, 0, {-1, -1}},       {1117, 0, {1, -1, -1}},
        {1132, 0, {1, -1, -1}},    {982, B_ADD, {1, -1, -1}}, {983, B_ADD, {1, -1, -1}},
    };
    for (int on = 0; on < 2; on++)
        for (const records_case &row : cases) {
            stk_analysis_flag = on;
            // The list is global and grows as instructions are built, so start and end are cleared
            // before each case to keep only its own entries.
            StkAdjListStartPtr = StkAdjListPtr = nullptr;
            const grammar_test::data_rule &data = data_rules()[row.rule];
            // run_case does not test the rule's condition, so these values must suit the rules
            // listed above.
            int values[2] = {1, 1};
            ASSERT_TRUE(run_case(row.rule, data, row.cop, values, FRESH)) << rule_name(row.rule).text;
            std::vector<int> got;
            for (stk_analysis_entry *e = StkAdjListStartPtr; e; e = e->next) got.push_back(e->delta);
            EXPECT_EQ(got, on ? row.deltas : std::vector<int>{}) << "rule " << rule_name(row.rule).text;
        }
    // The flag is global; switching it off keeps later tests in the same process from recording.
    stk_analysis_flag = 0;
}

}  // namespace
}  // namespace codegen_test
