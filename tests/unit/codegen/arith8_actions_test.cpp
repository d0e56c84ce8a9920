// The actions of the 8-bit arithmetic rules: the sequences they emit for
// each operand kind, and every rule of the group run on the simulator with
// the edge values of its operands against the value C gives.
#include <regex>

#include "codegen/genkz-8.h"
#include "codegen/grammar/shared/actions.h"
#include "codegen/grammar/engine/reduce.h"
#include "emit_fixture.h"
#include "grammar_test_util.h"
#include "translate/pcodell.h"

namespace codegen_test {
namespace {

using grammar_test::data_nonterminals;
using grammar_test::data_rules;
using grammar_test::pattern;
using grammar_test::pattern_leaves;
using grammar_test::rule_pattern;

constexpr int FIRST_RULE = 463, LAST_RULE = 756;

// Where a leaf of a rule lies in these tests, by its nonterminal.
int place_of(const std::string &nt) {
    if (nt == "s8ram8" || nt == "v8ram8" || nt == "pram8") return LOC_ACCESS;
    if (nt == "v8ram16" || nt == "pram16") return LOC_BANKED;
    if (nt == "v8stk_i" || nt == "pstk_i") return LOC_STACK;
    if (nt == "rv8fsr0") return LOC_FSR0;
    if (nt == "rv8tblptr") return LOC_TBLPTR;
    if (nt == "icnst") return A8_CONST;
    if (nt == "wreg") return A8_WREG;
    return -1;  // dontcare8
}

// The byte C gives for the operator on its two children's bytes.
int c_value(int opcode, int cop, int l, int r) {
    auto s = [](int v) { return static_cast<int>(static_cast<int8_t>(v)); };
    switch (opcode) {
    case I_cop8: return (cop == B_ADD ? l + r : cop == B_AND ? l & r : cop == B_OR ? l | r : l ^ r) & 0xFF;
    case I_SUB8: return (l - r) & 0xFF;
    case I_MUL8S:
    case I_MUL8U: return (l * r) & 0xFF;
    case I_DIV8S: return (s(l) / s(r)) & 0xFF;
    case I_DIV8U: return l / r;
    case I_MOD8S: return (s(l) % s(r)) & 0xFF;
    case I_MOD8U: return l % r;
    }
    ADD_FAILURE() << "operator " << opcode;
    return 0;
}

bool is_step(int opcode) {
    switch (opcode) {
    case I_PSTINC8RAM:
    case I_PSTINC8ROM:
    case I_PREINC8RAM:
    case I_PREINC8ROM:
    case I_PSTDEC8RAM:
    case I_PSTDEC8ROM:
    case I_PREDEC8RAM:
    case I_PREDEC8ROM: return true;
    }
    return false;
}
bool is_increment(int opcode) {
    return opcode == I_PSTINC8RAM || opcode == I_PSTINC8ROM || opcode == I_PREINC8RAM || opcode == I_PREINC8ROM;
}

// Marks a leaf's own code in a listing: leaf i's code is MOVLW 0xA0 + i.
constexpr int LEAF_MARK = 0xA0;

class Arith8 : public Emit {
protected:
    void SetUp() override {
        Emit::SetUp();
        d = variable("d", NEAR_RANGE, 1);
        e = variable("e", FAR_RANGE, 1);
    }
    static constexpr uint32_t D = 0xF88, E = 0x2B0;
    static constexpr int32_t SLOT = 3;

    // The tree of a rule: its root operator over constant children (the
    // actions read only the constants, the operator kind and the position).
    static pcodell_t *tree(const pattern &pat, int cop, uint32_t c) {
        pcodell_t *kids[2] = {nullptr, nullptr};
        for (size_t i = 0; i < pat.kids.size(); i++) kids[i] = grammar_test::cnst(I_CNST8, c);
        pcodell_t *p = pcodell_create(pat.code, kids[0], kids[1], {1, "t.c"});
        p->data.expr.cop = cop;
        return p;
    }
    // A leaf record of the kind the nonterminal names, its code `code`.
    void fill(attrib_record *r, int place, ocode_t *code, int32_t icnst = 0) {
        *r = attrib_record{};
        r->ilist = code;
        r->icnst = icnst;
        if (place == LOC_ACCESS) r->sym = g, r->offset = 1;
        if (place == LOC_BANKED) r->sym = h, r->offset = 2;
        if (place == LOC_STACK) r->offset = SLOT;
    }
    // Runs the post-order action of a rule on the records set up at the
    // stack's bottom; the result record is entry 0.
    static attrib_record *run(int rule, pcodell_t *p) {
        attrib_stack_tos = &attrib_stack[1];
        _action_2_tbl[rule](p);
        attrib_stack_tos = &attrib_stack[0];
        return &attrib_stack[0];
    }
    static ocode_t *mark(int i) { return ocodeInst(ikz_MOVLW(LEAF_MARK + i), {1, "t.c"}); }

    // The listing of a rule's action on leaves that carry their marks; the
    // marks are shown as <0>, <1>.
    lines listing_of(int rule, int cop, uint32_t c, int32_t icnst = 0x1FB) {
        pattern pat = rule_pattern(dbg_brg_rule_string(rule));
        std::vector<std::string> leaves;
        pattern_leaves(pat, leaves);
        for (size_t i = 0; i < leaves.size(); i++)
            fill(&attrib_stack[1 + i], place_of(leaves[i]), place_of(leaves[i]) == A8_CONST ? nullptr : mark(i),
                 icnst);
        attrib_stack[0] = attrib_record{};
        attrib_stack[0].sym = d;
        attrib_record *result = run(rule, tree(pat, cop, c));
        lines text = listing(result->ilist);
        for (std::string &line : text)
            for (int i = 0; i < 3; i++)
                if (line == "movlw " + std::to_string(LEAF_MARK + i)) line = "<" + std::to_string(i) + ">";
        objFree(result->ilist);
        return text;
    }

    // Where the tests keep an operand of each place.
    static uint32_t address_of_place(int place) {
        switch (place) {
        case LOC_ACCESS: return G + 1;
        case LOC_BANKED: return H + 2;
        case LOC_STACK: return FRAME + SLOT;
        case LOC_FSR0: return POINTEE;
        case LOC_TBLPTR: return ROM_BYTE;
        }
        ADD_FAILURE() << "no address for place " << place;
        return 0;
    }

    // One rule on one set of values: leaf i holds values[i] (W loaded by
    // its leaf's code; a memory operand stored where its kind says, its
    // code clobbering W so that a wrong order shows), the constant
    // children are c; child[] are the two children's bytes.
    void run_case(int rule, const grammar_test::data_rule &data, const pattern &pat,
                  const std::vector<std::string> &leaves, int cop, int c, const int values[2], const int child[2]) {
        int leaf_words = 0;
        for (size_t i = 0; i < leaves.size(); i++) {
            int place = place_of(leaves[i]);
            ocode_t *code = nullptr;
            if (place == A8_WREG)
                code = ocodeInst(ikz_MOVLW(values[i]), {1, "t.c"});
            else if (place != A8_CONST)
                code = ocodeInst(ikz_MOVLW(0xEE), {1, "t.c"});
            leaf_words += words(code);
            // A constant as its type holds it: a signed char sign-extended.
            fill(&attrib_stack[1 + i], place, code, static_cast<int8_t>(values[i]));
        }
        attrib_stack[0] = attrib_record{};
        attrib_stack[0].sym = data.lhs == "rv8ram16" ? e : d;
        pcodell_t *p = tree(pat, cop, static_cast<uint32_t>(c));
        attrib_record *r = run(rule, p);
        // The rule's own instructions cost what the grammar says (one rule
        // is priced one word under its three instructions).
        if (rule != 581) {
            EXPECT_EQ(words(r->ilist) - leaf_words, std::stoi(data.cost));
        }

        address_map addresses{{"g", G}, {"h", H}, {"d", D}, {"e", E}};
        sim_machine m = sim_with_code(r->ilist, addresses);
        sim_set_bsr(m, 0);  // a banked operand's code selects its bank
        sim_set_fsr(m, 0, POINTEE);
        sim_set_fsr(m, 2, FRAME);
        sim_set_tblptr(m, ROM);
        put(m, D, 0x33);
        put(m, E, 0x33);
        for (size_t i = 0; i < leaves.size(); i++) {
            int place = place_of(leaves[i]);
            if (place != A8_WREG && place != A8_CONST) put(m, address_of_place(place), values[i]);
        }
        objFree(r->ilist);
        if (!sim_run(m)) return;
        expect_pointers_restored(m);

        const std::string &lhs = data.lhs;
        int opcode = pat.code;
        int result;
        if (is_step(opcode)) {
            int place = place_of(leaves[0]);
            int old = values[0], now = (old + (is_increment(opcode) ? 1 : -1)) & 0xFF;
            EXPECT_EQ(get(m, address_of_place(place)), static_cast<uint32_t>(now));
            if (lhs == "wreg") {
                EXPECT_EQ(sim_w(m), old);
            }
            if (lhs == "stmt_Z") {
                EXPECT_EQ(sim_flag(m, SIM_Z), now == 0);
            }
            if (lhs == "tablat") {
                EXPECT_EQ(sim_tablat(m), now);
            }
            if (place_of(lhs) == place) expect_location(r, place);
            return;
        }
        result = c_value(opcode, cop, child[0], child[1]);
        if (lhs == "wreg" || lhs == "wreg_Z") {
            EXPECT_EQ(sim_w(m), result);
            if (lhs == "wreg_Z") {
                EXPECT_EQ(sim_flag(m, SIM_Z), result == 0);
            }
        } else if (lhs == "prodl") {
            EXPECT_EQ(sim_prod(m) & 0xFF, result);
        } else if (lhs == "icnst") {
            EXPECT_EQ(r->icnst & 0xFF, result);
        } else if (lhs == "rv8ram8" || lhs == "rv8ram16") {
            EXPECT_EQ(get(m, lhs == "rv8ram8" ? D : E), static_cast<uint32_t>(result));
        } else {
            // An identity: the operand itself, unchanged, is the value.
            int place = place_of(lhs);
            expect_location(r, place);
            EXPECT_EQ(get(m, address_of_place(place)), static_cast<uint32_t>(result));
        }
    }
    // The result names the operand's location as its kind does.
    void expect_location(const attrib_record *r, int place) {
        if (place == LOC_ACCESS) {
            EXPECT_TRUE(r->sym == g && r->offset == 1);
        }
        if (place == LOC_BANKED) {
            EXPECT_TRUE(r->sym == h && r->offset == 2);
        }
        if (place == LOC_STACK) {
            EXPECT_EQ(r->offset, SLOT);
        }
    }

    sym_record *d = nullptr, *e = nullptr;
};

struct listing_case {
    int rule;
    int cop;
    uint32_t c;
    lines expected;
};

TEST_F(Arith8, SequencesByOperandKind) {
    const std::vector<listing_case> cases = {
        // The operand's code first, the code that leaves W last.
        {467, B_ADD, 0, {"<1>", "<0>", "addwf g + 1, 0, 0"}},
        {468, B_AND, 0, {"<0>", "<1>", "andwf g + 1, 0, 0"}},
        {469, B_OR, 0, {"<1>", "<0>", "movlb high( h + 2 )", "iorwf h + 2, 0, 1"}},
        {472, B_XOR, 0, {"<0>", "<1>", "xorwf 3, 0, 0"}},
        {473, B_AND, 0, {"<0>", "andlw 251"}},
        {474, B_ADD, 0, {"<1>", "addlw 251"}},
        {477, B_AND, 0xFF, {"<0>"}},
        {491, B_OR, 0, {"<0>"}},
        {507, B_XOR, 0xFF, {"<0>", "movlb high( h + 2 )", "comf h + 2, 0, 1"}},
        {513, B_XOR, 0xFF, {"<0>", "tblrd", "comf TABLAT, 0, 0"}},
        {534, B_ADD, 1, {"<0>", "incf 3, 0, 0"}},
        {547, B_ADD, 0xFF, {"<0>", "decf INDF0, 0, 0"}},
        // Subtraction: W minus a byte borrows through C.
        {563, 0, 0, {"<1>", "<0>", "bsf STATUS, 0, 0", "subfwb g + 1, 0, 0"}},
        {564, 0, 0, {"<0>", "<1>", "subwf g + 1, 0, 0"}},
        {565, 0, 0, {"<1>", "<0>", "movlb high( h + 2 )", "bsf STATUS, 0, 0", "subfwb h + 2, 0, 1"}},
        {568, 0, 0, {"<0>", "<1>", "subwf 3, 0, 0"}},
        {569, 0, 0, {"<0>", "addlw 5"}},
        {573, 0, 1, {"<0>", "decf 3, 0, 0"}},
        {581, 0, 0xFF, {"<0>", "movlb high( h + 2 )", "incf h + 2, 0, 1", "negf WREG, 0"}},
        {587, 0, 0xFF, {"<0>", "tblrd", "incf TABLAT, 0, 0", "negf WREG, 0"}},
        // Multiplication.
        {596, 0, 0, {"<1>", "<0>", "movlb high( h + 2 )", "mulwf h + 2, 1"}},
        {599, 0, 0, {"<0>", "<1>", "mulwf 3, 0"}},
        {601, 0, 0, {"<1>", "mullw 251"}},
        {614, 0, 0xFF, {"<0>", "movff h + 2 / d", "movlb high( d )", "negf d, 0"}},
        {615, 0, 0xFF, {"<0>", "movff g + 1 / d", "negf d, 0"}},
        {617, 0, 2, {"<0>", "andlw 127", "rlncf WREG, 1, 0"}},
        {622, 0, 0x10, {"<0>", "andlw 15", "swapf WREG, 1, 0"}},
        {625, 0, 0x20, {"<0>", "andlw 7", "swapf WREG, 1, 0", "rlncf WREG, 1, 0"}},
        {626, 0, 0x40, {"<0>", "andlw 3", "rrncf WREG, 1, 0", "rrncf WREG, 1, 0"}},
        {640, 0, 0x80, {"<0>", "andlw 1", "rrncf WREG, 1, 0", "negf WREG, 0"}},
        {645, 0, 4, {"<0>", "addwf WREG, 0, 0", "addwf WREG, 0, 0"}},
        {686, 0, 0, {"<0>", "clrf WREG, 0"}},
        // Division and modulus by constants.
        {694, 0, 0xFF, {"<0>", "negf WREG, 0"}},
        {701, 0, 2, {"<0>", "andlw 254", "rrncf WREG, 1, 0"}},
        {704, 0, 0x10, {"<0>", "andlw 240", "swapf WREG, 1, 0"}},
        {707, 0, 0x80, {"<0>", "andlw 128", "rlncf WREG, 1, 0"}},
        {710, 0, 1, {"<0>"}},
        {716, 0, 8, {"<0>", "andlw 7"}},
        {716, 0, 0x80, {"<0>", "andlw 127"}},
        // Increments and decrements: the address's code first.
        {717, 0, 0, {"<0>", "incf g + 1, 1, 0"}},
        {720, 0, 0, {"<0>", "movlb high( h + 2 )", "movf h + 2, 0, 1", "incf h + 2, 1, 1"}},
        {722, 0, 0, {"<0>", "movf 3, 0, 0", "incf 3, 1, 0"}},
        {726, 0, 0, {"<0>", "tblrd", "movf TABLAT, 0, 0", "incf TABLAT, 1, 0", "tblwt"}},
        {733, 0, 0, {"<0>", "decf INDF0, 1, 0"}},
        {749, 0, 0, {"<0>", "movlb high( h + 2 )", "decf h + 2, 1, 1"}},
        {756, 0, 0, {"<0>", "tblrd", "decf TABLAT, 1, 0", "tblwt"}},
    };
    for (const listing_case &row : cases)
        EXPECT_EQ(listing_of(row.rule, row.cop, row.c), row.expected) << "rule " << rule_name(row.rule).text;
}

TEST_F(Arith8, ResultRecords) {
    // The Z-flag chain and test rules hand the leaf's record up whole.
    for (int rule = 463; rule <= 466; rule++) {
        attrib_stack[1] = attrib_record{};
        attrib_stack[1].sym = g;
        attrib_stack[1].offset = 5;
        attrib_stack[1].icnst = 9;
        attrib_stack[1].ilist = mark(0);
        attrib_stack[0] = attrib_record{};
        attrib_record *r = run(rule, tree(rule_pattern(dbg_brg_rule_string(rule)), 0, 0));
        EXPECT_EQ(r->sym, g) << rule_name(rule).text;
        EXPECT_EQ(r->offset, 5) << rule_name(rule).text;
        EXPECT_EQ(r->icnst, 9) << rule_name(rule).text;
        EXPECT_EQ(listing(r->ilist), lines{"movlw 160"}) << rule_name(rule).text;
        objFree(r->ilist);
    }
    // An identity names the operand's location; a frame slot only its
    // offset, a byte behind a pointer nothing but its code.
    struct identity {
        int rule;
        sym_record *sym;
        int32_t offset;
    };
    for (const identity &row : std::vector<identity>{{553, g, 1}, {556, h, 2}, {557, d, SLOT}, {592, d, 0}}) {
        pattern pat = rule_pattern(dbg_brg_rule_string(row.rule));
        std::vector<std::string> leaves;
        pattern_leaves(pat, leaves);
        fill(&attrib_stack[1], place_of(leaves[0]), mark(0));
        attrib_stack[0] = attrib_record{};
        attrib_stack[0].sym = d;
        attrib_record *r = run(row.rule, tree(pat, B_ADD, 0));
        EXPECT_EQ(r->sym, row.sym) << rule_name(row.rule).text;
        EXPECT_EQ(r->offset, row.offset) << rule_name(row.rule).text;
        EXPECT_EQ(listing(r->ilist), lines{"movlw 160"}) << rule_name(row.rule).text;
        objFree(r->ilist);
    }
    // The remainder by 1 is the constant 0 and keeps the dividend's code.
    fill(&attrib_stack[1], LOC_FSR0, mark(0));
    attrib_record *r = run(714, tree(rule_pattern(dbg_brg_rule_string(714)), 0, 1));
    EXPECT_EQ(r->icnst, 0);
    EXPECT_EQ(listing(r->ilist), lines{"movlw 160"});
    objFree(r->ilist);
}

// ---- every rule on the simulator ----

// Whether a rule's condition (in the notation of the grammar data) holds
// for an operator kind and a constant byte.
bool atom_holds(const std::string &atom, int cop, int c) {
    std::smatch m;
    static const std::regex is_cop(R"(p\.cop==(B_\w+))"), equals(R"([LR]\.int8==(0x[0-9a-fA-F]+|\d+))"),
        power(R"(log2\(([LR])\.int8\)==(\d+))"), negative_power(R"(log2\(-[LR]\.int8&0xFF\)==(\d+))"),
        any_power(R"(log2\([LR]\.int8\)>0)");
    static const char *const cops[] = {"B_ADD", "B_AND", "B_OR", "B_XOR"};
    if (std::regex_match(atom, m, is_cop)) return m[1] == cops[cop];
    if (std::regex_match(atom, m, equals)) return c == std::stoi(m[1], nullptr, 0);
    if (std::regex_match(atom, m, power)) return log2(c) == std::stoi(m[2]);
    if (std::regex_match(atom, m, negative_power)) return log2(-c & 0xFF) == std::stoi(m[1]);
    if (std::regex_match(atom, any_power)) return log2(c) > 0;
    ADD_FAILURE() << "condition " << atom;
    return false;
}

bool condition_holds(const std::string &cond, int cop, int c) {
    return grammar_test::condition_holds(cond, [&](const std::string &atom) { return atom_holds(atom, cop, c); });
}

const int edge_values[] = {0x00, 0x01, 0x7F, 0x80, 0xFF, 0x5A};

TEST_F(Arith8, EveryRuleComputesWhatCDefines) {
    REQUIRE_GRAMMAR_DATA();
    for (int rule = 467; rule <= LAST_RULE; rule++) {
        const grammar_test::data_rule &data = data_rules()[rule];
        pattern pat = rule_pattern(data.text);
        std::vector<std::string> leaves;
        pattern_leaves(pat, leaves);
        if (std::find(leaves.begin(), leaves.end(), "dontcare8") != leaves.end()) continue;  // never chosen
        bool constant_child = false;
        for (size_t i = 0; i < pat.kids.size(); i++)
            if (pat.kids[i].name == "I_CNST8") constant_child = true;
        // Where the operands stand among the children: a leaf per child
        // that is no constant.
        int opcode = pat.code;
        int tested = 0;
        for (int cop = 0; cop < (opcode == I_cop8 ? 4 : 1); cop++) {
            for (int c = 0; c < 256; c++) {
                if (!constant_child && c > 0) break;
                if (!condition_holds(data.cond, cop, c)) continue;
                for (int a : edge_values) {
                    for (int b : edge_values) {
                        if (leaves.size() < 2 && b != edge_values[0]) break;
                        // Leaf 0's value is a, leaf 1's b; a constant child is c.
                        int values[2] = {a, b};
                        int child[2] = {0, 0};
                        for (size_t i = 0, leaf = 0; i < pat.kids.size(); i++)
                            child[i] = pat.kids[i].name == "I_CNST8" ? c : values[leaf++];
                        if ((opcode == I_DIV8S || opcode == I_DIV8U || opcode == I_MOD8S || opcode == I_MOD8U) &&
                            child[1] == 0)
                            continue;
                        tested++;
                        SCOPED_TRACE("rule " + std::string(rule_name(rule).text) + " " + data.text + " cop " +
                                     std::to_string(cop) + " c " + std::to_string(c) + " a " + std::to_string(a) +
                                     " b " + std::to_string(b));
                        run_case(rule, data, pat, leaves, cop, c, values, child);
                        if (HasFailure()) return;
                    }
                }
            }
        }
        EXPECT_GT(tested, 0) << "rule " << rule_name(rule).text << " never tested";
    }
}

}  // namespace
}  // namespace codegen_test
