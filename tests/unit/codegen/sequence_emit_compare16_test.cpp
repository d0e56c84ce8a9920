// The 16-bit compares, equality tests and tests for non-zero: every rule's
// action run on the simulator over the edge values of its operands, with
// the flag it leaves checked against the comparison C defines and the
// registers it must give back checked afterwards; and the sequences of
// typical rules as listings.
#include <functional>

#include "action_fixture.h"
#include "codegen/genkz-8.h"
#include "codegen/grammar/shared/actions.h"
#include "codegen/grammar/engine/reduce.h"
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

// Both ends are included, which makes 315 rules. shape_of_operand has to know the operand names of
// each rule in this range, so a change to the numbering or to the patterns must be followed here
// and in the rule numbers of the listings below.
constexpr int FIRST_RULE = 1654, LAST_RULE = 1968;

// An operand of a compare: where it is (the place letter of the rule
// lines), how a byte is widened, and whether the pattern gives it a record.
struct operand_shape {
    char place = 0;
    char widen = 0;  // 'U' zero-extended, 'S' sign-extended byte, 0 a 16-bit value
    // False for a constant that is read from the tree, and for the missing right operand of a
    // test. Such an operand takes no slot in attrib_stack, so the next operand's record moves down
    // by one.
    bool record = true;
};

// A conversion is peeled off first: its last letter becomes the widening and its child names the
// place, so I_C8TO16S over rv8fsr0 gives widen 'S' and place 'f'. A name that neither table holds
// makes at() throw, so an unknown pattern stops the test instead of being passed over.
operand_shape shape_of_operand(const pattern &kid) {
    operand_shape o;
    std::string n = kid.name;
    if (n == "I_C8TO16U" || n == "I_C8TO16S") {
        o.widen = n.back();
        n = kid.kids[0].name;
        static const std::map<std::string, char> bytes = {{"v8ram8", 'a'},  {"v8ram16", 'b'}, {"v8stk_i", 's'},
                                                          {"s8ram8", 'a'},  {"rv8fsr0", 'f'}, {"rv8tblptr", 't'},
                                                          {"marg8", 'm'},   {"wreg", 'w'}};
        o.place = bytes.at(n);
        return o;
    }
    static const std::map<std::string, char> words = {
        {"v16ram8", 'A'}, {"s16ram8", 'A'}, {"v16ram16", 'B'}, {"v16stk_i", 'S'}, {"rv16fsr0", 'F'},
        {"rv16tblptr", 'T'}, {"marg16", 'M'}, {"gcnst", 'C'}, {"wregZE", 'Z'}, {"wregC", 'W'}, {"I_CNST16", 'N'}};
    o.place = words.at(n);
    // I_CNST16 is a terminal of the pattern and is not reduced to a leaf; its value lies in the
    // node. A gcnst is a leaf and carries its constant in a record.
    o.record = o.place != 'N';
    return o;
}

// The value an operand stands for, from the bits it holds.
int32_t widened(const operand_shape &o, uint32_t bits, bool is_signed) {
    // The widening decides before the signedness of the compare: the byte 0x80 is 128 with 'U' and
    // -128 with 'S', whichever compare follows.
    if (o.widen == 'U') return bits & 0xFF;
    if (o.widen == 'S') return static_cast<int8_t>(bits);
    if (o.place == 'Z') return bits & 0xFF;
    // W with the carry as bit 8 is at most 511, so it stays non-negative in a signed compare as
    // well.
    if (o.place == 'W') return bits & 0x1FF;
    // A full word follows the compare: 0xFF80 is -128 when signed and 65408 when not.
    return is_signed ? static_cast<int16_t>(bits) : static_cast<int32_t>(bits & 0xFFFF);
}

// The bits an operand of the place can hold.
uint32_t range_of(const operand_shape &o) {
    // The masks match what register_code and the simulator's memory can be given. An edge value
    // such as 0x0100 becomes 0 for a byte, so some pairs run more than once, which does no harm.
    if (o.widen || o.place == 'Z') return 0xFF;
    if (o.place == 'W') return 0x1FF;
    return 0xFFFF;
}

// Checks the rules without the labeller. shape_of reads a rule's pattern, run_case lays out
// records and nodes to fit it, calls the post-order action and runs the resulting code, and truth
// and holds give the two answers that must agree.
class Conditional16 : public RuleOperands {
protected:
    // The address an address constant stands for in the tests: any 16 bits
    // will do, as only its relocated bytes are loaded.
    static constexpr uint32_t ADDRESS_BITS[] = {0x0000, 0x0123, 0x7FFF, 0x8000, 0xFF80};

    struct rule_shape {
        pattern root, op;  // op: the compare, or the masking I_cop16 of a test
        std::string lhs;
        operand_shape x, y;
        bool masked = false;
    };
    static rule_shape shape_of(const grammar_test::data_rule &data) {
        rule_shape s;
        s.root = rule_pattern(data.text);
        s.lhs = data.lhs;
        // The masked form is I_TST16 over I_cop16 and has its two operands one level down. A plain
        // I_TST16 has a single operand directly under the root.
        s.masked = s.root.name == "I_TST16" && s.root.kids[0].name == "I_cop16";
        s.op = s.masked ? s.root.kids[0] : s.root;
        s.x = shape_of_operand(s.op.kids[0]);
        // With one operand, y keeps place 0, which matches none of the places run_case sets up,
        // and has no record.
        if (s.op.kids.size() > 1)
            s.y = shape_of_operand(s.op.kids[1]);
        else
            s.y.record = false;
        return s;
    }

    // Whether the rule's condition holds for the constant's value; a rule
    // without a condition takes any.
    static bool condition_holds(const std::string &cond, uint32_t k) {
        // Conditions are compared as text, so a rule written with another spelling ends in the
        // failure below even if it means the same. For example, 0x0080 meets the test of the high
        // byte, 0x0100 that of the low byte, and 0 meets both.
        if (cond.empty()) return true;
        if (cond == "R.int16==0" || cond == "L.int16==0") return k == 0;
        if (cond == "R.int16==0xFFFF") return k == 0xFFFF;
        if (cond.find("&0xFF00)==0") != std::string::npos) return (k & 0xFF00) == 0;
        if (cond.find(".int8==0") != std::string::npos) return (k & 0x00FF) == 0;
        ADD_FAILURE() << "condition " << cond;
        return false;
    }

    // The truth the rule's result kind leaves in STATUS.
    static bool truth(const std::string &lhs, const sim_machine &m) {
        // The same flag can stand for either answer, so the result kind has to be consulted. After
        // a PIC18 subtraction C is clear when there was a borrow: 3 - 5 leaves C clear, which
        // reads as true under bncarry and false under bcarry.
        if (lhs == "bcarry") return sim_flag(m, SIM_C);
        if (lhs == "bncarry") return !sim_flag(m, SIM_C);
        if (lhs == "bzero") return sim_flag(m, SIM_Z);
        return !sim_flag(m, SIM_Z);
    }

    static bool holds(const std::string &op, int32_t l, int32_t r) {
        if (op == "I_LT16U" || op == "I_LT16S") return l < r;
        if (op == "I_GT16U" || op == "I_GT16S") return l > r;
        // Without the masks a sign-extended byte 0xFF, held here as -1, would differ from the word
        // 0xFFFF, held as 65535, although the code compares equal bits.
        if (op == "I_EQ16") return (l & 0xFFFF) == (r & 0xFFFF);  // the bits, however widened
        // Also reached for a masked test, whose op is I_cop16; run_case has put the result of the
        // mask into l by then.
        return l != 0;  // I_TST16
    }

    // Runs one rule on one pair of values; address_bits, when not negative,
    // makes a general constant an address constant of those bits.
    void run_case(int rule, const rule_shape &s, const uint32_t values[2], int64_t address_bits) {
        std::string what = "rule " + std::string(rule_name(rule).text) + " values " + std::to_string(values[0]) + ", " +
                           std::to_string(values[1]) +
                           (address_bits >= 0 ? " address " + std::to_string(address_bits) : "");
        const operand_shape *ops[2] = {&s.x, &s.y};
        int records = 0;
        for (int i = 0; i < 2; i++) {
            const operand_shape &o = *ops[i];
            if (!o.record) continue;
            // Records are packed from slot 1 in operand order. If the left operand is a terminal
            // constant, the right one's record therefore lies in slot 1, where the action finds
            // its first leaf.
            attrib_record &r = attrib_stack[1 + records++];
            // The slots are used again for each case, so the fields of the previous one are
            // cleared first.
            r = attrib_record{};
            location l = where(o.place, i);
            r.sym = l.sym;
            r.offset = l.offset;
            // Null for an operand in memory or a constant; these need no code before the compare.
            r.ilist = register_code(o.place, values[i]);
            if (o.place == 'C') {
                r.gcnst.type = address_bits >= 0 ? RELOC_CONST : INT_CONST;
                r.gcnst.value = static_cast<int32_t>(values[i]);
                if (address_bits >= 0) r.gcnst.sym = c, r.gcnst.offset = 0;
            }
        }
        pcodell_t *kids[2];
        // Both children are made as constants whatever the pattern says. The action is picked by
        // rule number and the tree is not labelled, so the nodes serve to give the terminal
        // constants their values.
        for (int i = 0; i < 2; i++) kids[i] = grammar_test::cnst(I_CNST16, values[i] & 0xFFFF);
        pcodell_t *op = pcodell_create(s.op.code, kids[0], s.op.kids.size() > 1 ? kids[1] : nullptr, {1, "t.c"});
        pcodell_t *p = op;
        if (s.masked) {
            op->data.expr.cop = B_AND;
            p = pcodell_create(s.root.code, op, nullptr, {1, "t.c"});
        }
        // This is the position the reducer gives an action: the current record is the first
        // leaf's, and the result goes into the slot below it, read back from attrib_stack[0].
        attrib_stack_tos = &attrib_stack[1];
        // Since the post-order action alone is called here, a rule that gained a pre-order or
        // in-order action would be tested incompletely; these two checks report that.
        EXPECT_EQ(_action_0_tbl[rule], nullptr) << what;
        EXPECT_EQ(_action_1_tbl[rule], nullptr) << what;
        _action_2_tbl[rule](p);
        attrib_stack_tos = &attrib_stack[0];
        ocode_t *code = attrib_stack[0].ilist;

        // The address constant's symbol stands at the address whose bytes
        // it gives.
        address_map addresses = operand_addresses();
        addresses["c"] = static_cast<uint32_t>(address_bits < 0 ? C : address_bits);
        sim_machine m = sim_with_code(code, addresses);
        objFree(code);
        sim_set_bsr(m, 0);  // a banked operand's code selects its bank
        sim_set_fsr(m, 0, POINTEE);
        sim_set_fsr(m, 1, STACK);
        sim_set_fsr(m, 2, FRAME);
        sim_set_tblptr(m, ROM);
        for (int i = 0; i < 2; i++) {
            char pl = ops[i]->place;
            // Registers, pushed bytes and constants get their values from the code, the record or
            // the tree, so memory is filled for the other places alone. A place of 0 is not found
            // either, as the string does not count its terminator.
            if (std::string("ABSFTabsft").find(pl) != std::string::npos)
                put(m, where(pl, i).address, values[i], ops[i]->widen ? 1 : 2);
        }
        // The flags of a run that did not succeed mean nothing, so they are not compared.
        if (!sim_run(m)) {
            ADD_FAILURE() << what;
            return;
        }
        // Of the operators here, just the signed orderings end in 'S'. I_EQ16, I_TST16 and I_cop16
        // end in '6' and read their words as unsigned.
        bool is_signed = s.op.name.back() == 'S';
        int32_t l = widened(s.x, values[0], is_signed), r = s.op.kids.size() > 1 ? widened(s.y, values[1], is_signed) : 0;
        if (address_bits >= 0) {
            // The constant's bits are the address's.
            int32_t a = is_signed ? static_cast<int16_t>(address_bits) : static_cast<int32_t>(address_bits);
            (s.x.place == 'C' ? l : r) = a;
        }
        // This has to follow the replacement by the address, so that an address used as a mask
        // counts with its own bits. 0x00FF & 0x0080 leaves 0x0080, which is true; 0x017F & 0x0080
        // leaves 0.
        if (s.masked) l = l & r;
        EXPECT_EQ(truth(s.lhs, m), holds(s.op.name, l, r)) << what;
        // Operands pushed for the compare are popped; the frame stays.
        EXPECT_EQ(sim_fsr(m, 1), STACK) << what;
        EXPECT_EQ(sim_fsr(m, 2), FRAME) << what;
    }
};

// Neighbours on both sides of each place where a carry or a sign changes: 0x7F and 0x80 for a
// signed byte, 0xFF and 0x100 between the bytes, 0x7FFF and 0x8000 for a signed word, 0xFF7F and
// 0xFF80 at the lowest sign-extended byte. A rule with two unrestricted operands runs all 196
// pairs.
const uint32_t edge_values[] = {0x0000, 0x0001, 0x007F, 0x0080, 0x00FF, 0x0100, 0x017F,
                                0x7FFF, 0x8000, 0x8001, 0xFF7F, 0xFF80, 0xFFFE, 0xFFFF};

TEST_F(Conditional16, EveryRuleDecidesWhatCDefines) {
    REQUIRE_GRAMMAR_DATA();
    for (int rule = FIRST_RULE; rule <= LAST_RULE; rule++) {
        const grammar_test::data_rule &data = data_rules()[rule];
        rule_shape s = shape_of(data);
        int ran = 0;
        for (uint32_t a : edge_values)
            for (uint32_t b : edge_values) {
                // A test of one operand ignores b, so one pass over a is enough.
                if (s.op.kids.size() == 1 && b != edge_values[0]) continue;
                uint32_t values[2] = {a & range_of(s.x), b & range_of(s.y)};
                // A terminal constant with a condition takes the values it is
                // for.
                bool skip = false;
                // Terminal constants alone are held to the condition. Both sides are looked at
                // because the constant can stand on the left, as in 0 < x.
                for (int i = 0; i < 2; i++)
                    if ((i == 0 ? s.x : s.y).place == 'N' && !condition_holds(data.cond, values[i])) skip = true;
                if (skip) continue;
                run_case(rule, s, values, -1);
                ran++;
                // A general constant can also be an address, whose bytes are known at link time
                // and may need other code. Each pair is therefore repeated with the five address
                // patterns in its place.
                if (s.x.place == 'C' || s.y.place == 'C')
                    for (uint32_t bits : ADDRESS_BITS) run_case(rule, s, values, bits);
            }
        // If a condition shut out all the edge values, the rule would otherwise pass without
        // having been checked.
        EXPECT_GT(ran, 0) << "rule " << rule_name(rule).text << " never ran";
    }
}

// The listings of typical rules: the leaves' code (K1, K2) where each rule
// places it, then the compare.
class Conditional16Sequences : public Actions {
protected:
    static pcodell_t *cnst16(uint32_t value) {
        pcodell_t *c = pcodell_create(I_CNST16, nullptr, nullptr, {7, "u.c"});
        c->data.expr.cnst.value.value.int32 = value & 0xFFFF;
        return c;
    }
    struct row {
        const char *what;
        int rule;
        pcodell_t *p;
        std::vector<leaf_reduction> leaves;
        lines expected;
        std::vector<int> stack = {};  // the stack-usage changes recorded
    };
    void check(const std::vector<row> &rows) {
        for (const row &r : rows) {
            // The stack changes are collected in a list; without this reset a row would also be
            // charged with those of the rows before it.
            StkAdjListStartPtr = StkAdjListPtr = nullptr;
            EXPECT_EQ(listing_of(r.rule, r.p, attrib_record{}, r.leaves), r.expected) << r.what;
            EXPECT_EQ(stack_deltas(), r.stack) << r.what;
        }
    }
};

// The number after a branch counts from the branch itself: OC_BN 5 passes over the four
// instructions that follow. The signed orderings settle differing signs first, leaving in C what
// the subtraction would have left. With a = -1 and b = 1, rlcf moves b's sign, 0, into C, xorwf
// sets N, and the branch keeps C clear, the same as a borrow. Against a constant the answer is
// preset with bcf or bsf; -5 is 0xFFFB, hence the bytes 251 and 255.
TEST_F(Conditional16Sequences, Compares) {
    // The second number is the offset of the low byte, with the high byte one above: x is read at
    // 3 and 4, b at g + 2 and g + 3. In the popped row FSR1 points past the pushed word, so index
    // 254, that is -2, reaches its low byte.
    leaf_reduction a = at(0, g, 0), b = at(1, g, 2), x = at(0, nullptr, 3), y = at(1, nullptr, 5);
    check({
        {"unsigned a < b in access RAM", 1654, node(I_LT16U), {a, b},
         {"OC_LABEL: K1", "OC_LABEL: K2", "movf g + 2, 0, 0", "subwf g, 0, 0", "movf g + 3, 0, 0",
          "subwfb g + 1, 0, 0"}},
        {"two banked operands select the bank before each access", 1657, node(I_LT16U), {at(0, h, 0), at(1, h, 2)},
         {"OC_LABEL: K1", "OC_LABEL: K2", "movlb high( h + 2 )", "movf h + 2, 0, 1", "movlb high( h )",
          "subwf h, 0, 1", "movlb high( h + 2 )", "movf h + 3, 0, 1", "movlb high( h )", "subwfb h + 1, 0, 1"}},
        {"a popped operand", 1667, node(I_LT16U), {x, at(1, nullptr, 0)},
         {"OC_LABEL: K1", "OC_LABEL: K2", "movlw 254", "movf PLUSW1, 0, 0", "subwf 3, 0, 0", "subfsr 1, 1",
          "movf POSTDEC1, 0, 0", "subwfb 4, 0, 0"},
         {1, -1, -1}},
        {"unsigned x < 0 never holds", 1711, node(I_LT16U, nullptr, cnst16(0)), {x},
         {"OC_LABEL: K1", "bcf STATUS, 0, 0"}},
        {"unsigned 0 < x: x is not zero", 1712, node(I_LT16U, cnst16(0), nullptr), {x},
         {"OC_LABEL: K1", "movf 3, 0, 0", "iorwf 4, 0, 0"}},
        {"signed a < b: the signs first", 1713, node(I_LT16S), {a, b},
         {"OC_LABEL: K1", "OC_LABEL: K2", "rlcf g + 3, 0, 0", "movf g + 1, 0, 0", "xorwf g + 3, 0, 0", "OC_BN 5",
          "movf g + 2, 0, 0", "subwf g, 0, 0", "movf g + 3, 0, 0", "subwfb g + 1, 0, 0"}},
        {"signed x < 5: a negative x is less", 1768, node(I_LT16S), {x, integer(5)},
         {"OC_LABEL: K1", "bcf STATUS, 0, 0", "movf 4, 0, 0", "OC_BN 5", "movlw 5", "subwf 3, 0, 0", "movlw 0",
          "subwfb 4, 0, 0"}},
        {"signed x < -5: a non-negative x is not", 1768, node(I_LT16S), {x, integer(-5)},
         {"OC_LABEL: K1", "bsf STATUS, 0, 0", "movf 4, 0, 0", "OC_BNN 5", "movlw 251", "subwf 3, 0, 0",
          "movlw 255", "subwfb 4, 0, 0"}},
        {"signed x < an address: its sign known at link time", 1768, node(I_LT16S), {x, address(h, 0)},
         {"OC_LABEL: K1", "movlw high( h )", "rlcf WREG, 0, 0", "movlw high( h )", "xorwf 4, 0, 0", "OC_BN 5",
          "movlw h", "subwf 3, 0, 0", "movlw high( h )", "subwfb 4, 0, 0"}},
        {"signed x > 5", 1852, node(I_GT16S), {x, integer(5)},
         {"OC_LABEL: K1", "rlcf 4, 0, 0", "OC_BC 5", "movf 3, 0, 0", "sublw 5", "movlw 0", "subfwb 4, 0, 0"}},
        {"signed x < a sign-extended W", 1766, node(I_LT16S), {x, at(1, nullptr, 0)},
         {"OC_LABEL: K1", "OC_LABEL: K2", "movwf PRODL, 0", "rlcf PRODL, 0, 0", "movf 4, 0, 0",
          "xorwf PRODL, 0, 0", "OC_BN 7", "movf PRODL, 0, 0", "subwf 3, 0, 0", "movlw 0", "OC_BTFBC PRODL+0, 7, 0 --> 2",
          "movlw 255", "subwfb 4, 0, 0"}},
        {"signed 0 > x: the sign alone", 1886, node(I_GT16S, cnst16(0), nullptr), {x},
         {"OC_LABEL: K1", "rlcf 4, 0, 0"}},
    });
}

// Each byte of the constant picks its own test: movf for a zero byte, movlw and xorwf otherwise,
// and comf on both bytes for 0xFFFF. 0x1234 gives 52 for the low byte and 18 for the high one.
// When the first byte differs, OC_BNZ jumps past the second test with Z clear, so the answer is
// already in the flag. A mask within one byte reads that byte alone, which is why 0x0080 and
// 0x8000 both end in andlw 128.
TEST_F(Conditional16Sequences, EqualityAndTests) {
    leaf_reduction x = at(0, nullptr, 3);
    check({
        {"x == 0", 1944, node(I_EQ16, nullptr, cnst16(0)), {x},
         {"OC_LABEL: K1", "movf 3, 0, 0", "OC_BNZ 2", "movf 4, 0, 0"}},
        {"x == 0x0100", 1944, node(I_EQ16, nullptr, cnst16(0x100)), {x},
         {"OC_LABEL: K1", "movf 3, 0, 0", "OC_BNZ 3", "movlw 1", "xorwf 4, 0, 0"}},
        {"x == 0x1234", 1944, node(I_EQ16, nullptr, cnst16(0x1234)), {x},
         {"OC_LABEL: K1", "movlw 52", "xorwf 3, 0, 0", "OC_BNZ 3", "movlw 18", "xorwf 4, 0, 0"}},
        {"x == 0x3400", 1944, node(I_EQ16, nullptr, cnst16(0x3400)), {x},
         {"OC_LABEL: K1", "movf 3, 0, 0", "OC_BNZ 3", "movlw 52", "xorwf 4, 0, 0"}},
        {"x == 0x0034", 1944, node(I_EQ16, nullptr, cnst16(0x34)), {x},
         {"OC_LABEL: K1", "movlw 52", "xorwf 3, 0, 0", "OC_BNZ 2", "movf 4, 0, 0"}},
        {"x == 0xFFFF", 1943, node(I_EQ16, nullptr, cnst16(0xFFFF)), {x},
         {"OC_LABEL: K1", "comf 3, 0, 0", "OC_BNZ 2", "comf 4, 0, 0"}},
        {"the high byte of a popped operand first", 1903, node(I_EQ16), {x, at(1, nullptr, 0)},
         {"OC_LABEL: K1", "OC_LABEL: K2", "subfsr 1, 1", "movf POSTDEC1, 0, 0", "xorwf 4, 0, 0", "OC_BNZ 3",
          "movf INDF1, 0, 0", "xorwf 3, 0, 0"},
         {-1, -1}},
        {"a sign-extended frame byte", 1927, node(I_EQ16), {x, at(1, PRODLsym, 0)},
         {"OC_LABEL: K1", "OC_LABEL: K2", "movf PRODL, 0, 0", "xorwf 3, 0, 0", "OC_BNZ 5", "movlw 0",
          "OC_BTFBC [3], 7 --> 2", "movlw 255", "xorwf PRODL + 1, 0, 0"}},
        {"if (x)", 1968, node(I_TST16), {x}, {"OC_LABEL: K1", "movf 3, 0, 0", "iorwf 4, 0, 0"}},
        {"if (g & 0x0080)", 1948, node(I_TST16, node(I_cop16, nullptr, cnst16(0x80))), {at(0, g, 0)},
         {"OC_LABEL: K1", "movf g, 0, 0", "andlw 128"}},
        {"if (g & 0x8000)", 1949, node(I_TST16, node(I_cop16, nullptr, cnst16(0x8000))), {at(0, g, 0)},
         {"OC_LABEL: K1", "movf g + 1, 0, 0", "andlw 128"}},
        {"the high byte in program memory", 1957, node(I_TST16, node(I_cop16, nullptr, cnst16(0x8000))),
         {at(0, nullptr, 0)}, {"OC_LABEL: K1", "tblrdpreinc", "movf TABLAT, 0, 0", "andlw 128"}},
    });
}

// c ? x : y of 16 bits: the condition, the branch to the else label
// when it fails, the arms; the destination handed to the expression reaches
// the arms, and from them each arm.
TEST_F(Conditional16Sequences, ConditionalExpressions) {
    sym_record *else_label = sym_create_label("E"), *end_label = sym_create_label("X");
    auto cond = [&](int opcode) { return conditional(opcode, else_label, end_label); };
    attrib_record dest{};
    // A symbol and offset that no arm has by itself, so finding them in an arm's record shows they
    // were handed down.
    dest.sym = h;
    dest.offset = 3;
    attrib_record seen[3];
    auto arm = [&](int i) { return noting(seen[i], i); };
    // Each branch is taken on the opposite of the flag state that means true, in the order carry,
    // no carry, zero, not zero.
    const char *branches[] = {"OC_BNC E", "OC_BC E", "OC_BNZ E", "OC_BZ E"};
    // Two groups of five consecutive rules: four conditions, one per result kind, and then the
    // separator rule at first + 4.
    for (int first : {1969, 1974}) {
        int opcode = I_COND16;
        for (int k = 0; k < 4; k++) {
            // Cleared before each run, or a destination noted for the previous rule would satisfy
            // the checks of this one.
            for (attrib_record &r : seen) r = attrib_record{};
            attrib_record out = run(first + k, cond(opcode), dest, {arm(0), arm(1), arm(2)});
            EXPECT_EQ(listing(out.ilist), lines({"OC_LABEL: K1", branches[k], "OC_LABEL: K2", "OC_LABEL: K3"}))
                << first + k;
            EXPECT_EQ(seen[1].sym, h) << first + k;
            EXPECT_EQ(seen[1].offset, 3) << first + k;
            EXPECT_EQ(seen[0].sym, nullptr) << first + k << ": the condition is no arm";
            objFree(out.ilist);
        }
        for (attrib_record &r : seen) r = attrib_record{};
        // The separator's leaves are the first arm, the else label and the second arm. The branch
        // to the end label comes right after the first arm, so that its path does not run into the
        // second.
        attrib_record out = run(first + 4, cond(I_CONDSEP), dest, {arm(0), arm(1), arm(2)});
        EXPECT_EQ(listing(out.ilist), lines({"OC_LABEL: K1", "OC_BRANCH X", "OC_LABEL: K2", "OC_LABEL: K3"}))
            << first + 4;
        for (int i : {0, 2}) {
            EXPECT_EQ(seen[i].sym, h) << first + 4;
            EXPECT_EQ(seen[i].offset, 3) << first + 4;
        }
        EXPECT_EQ(seen[1].sym, nullptr) << first + 4 << ": the else label is no arm";
        objFree(out.ilist);
    }
}

// A constant condition that the labeller prices is checked again, and a
// float is no operand of a compare.
TEST_F(Conditional16Sequences, ConditionsThatDoNotHoldAreInternalErrors) {
    // Each call goes straight to a rule with an operand it does not accept: 1 where 1711 needs 0,
    // 2 where 1886 needs 0, 0xFFFE where 1943 needs 0xFFFF. EXPECT_DEATH runs the statement in a
    // child process, so the stop does not end the test program.
    leaf_reduction x = at(0, nullptr, 3);
    EXPECT_DEATH(run_rule(1711, node(I_LT16U, nullptr, cnst16(1)), {x}), "Internal compiler error");
    EXPECT_DEATH(run_rule(1886, node(I_GT16S, cnst16(2), nullptr), {x}), "Internal compiler error");
    EXPECT_DEATH(run_rule(1943, node(I_EQ16, nullptr, cnst16(0xFFFE)), {x}), "Internal compiler error");
    EXPECT_DEATH(run_rule(1675, node(I_LT16U), {x, real()}), "Internal compiler error");
    EXPECT_DEATH(run_rule(1768, node(I_LT16S), {x, real()}), "Internal compiler error");
}

}  // namespace
}  // namespace codegen_test
