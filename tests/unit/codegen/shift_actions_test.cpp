// The actions of the shift and complement rules of every width: every rule
// run on the simulator with values whose top and bottom bits are set, by
// the counts its condition admits (or a spread of run-time counts), into a
// fresh destination and into the operand's own location, against the value
// C gives with logical right shifts; and the sequences of the examples.
#include <regex>

#include "codegen/genkz-8.h"
#include "codegen/grammar/shared/actions.h"
#include "codegen/grammar/engine/reduce.h"
#include "action_fixture.h"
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

constexpr int FIRST_RULE = 2876, LAST_RULE = 3665;

uint32_t mask_of(int bits) { return bits >= 32 ? 0xFFFFFFFFu : (1u << bits) - 1; }

// What a rule's pattern says: the operator, the width, the value's and
// the count's kinds.
struct shape {
    pattern root, op;  // op: the shift or complement node (under an I_C16TO8)
    int bits = 8;
    bool com = false, left = false, assign = false, truncated = false;
    std::string value, count;  // leaf nonterminals (or the terminal's operator, or an inner operator and its leaf)
    int value_leaf = -1, count_leaf = -1;
};

shape shape_of(const grammar_test::data_rule &data) {
    shape s;
    s.root = rule_pattern(data.text);
    s.op = s.root;
    if (s.root.name == "I_C16TO8") {
        s.op = s.root.kids[0];
        s.truncated = true;
    }
    std::smatch m;
    static const std::regex name(R"(I_(SHL|SHR|COM)(\d+)(A?))");
    std::regex_match(s.op.name, m, name);
    s.com = m[1] == "COM";
    s.left = m[1] == "SHL";
    s.bits = std::stoi(m[2]);
    s.assign = m[3] == "A";
    const pattern &v = s.op.kids[0];
    if (v.is_operator && !v.kids.empty()) {
        // I_IND..(address), I_C8TO16U(byte), I_C8TO16S(wreg)
        s.value = v.name.rfind("I_IND", 0) == 0 ? v.kids[0].name : v.name + "(" + v.kids[0].name + ")";
    } else {
        s.value = v.name;
    }
    int records = 0;
    if (!(v.is_operator && v.kids.empty())) s.value_leaf = records++;
    if (s.op.kids.size() > 1) {
        s.count = s.op.kids[1].name;
        if (!s.op.kids[1].is_operator) s.count_leaf = records++;
    }
    return s;
}

class Shift : public Emit {
protected:
    void SetUp() override {
        Emit::SetUp();
        d = variable("d", NEAR_RANGE, 4);
        e = variable("e", FAR_RANGE, 4);
    }
    static constexpr uint32_t D = 0xF88, E = 0x2B0, STACK = 0x300;
    static constexpr int32_t SLOT = 2, DEST_SLOT = 8, COUNT_SLOT = 14, COUNT_OFF = 6;

    static ocode_t *inst(inst_t *i) { return ocodeInst(i, {1, "t.c"}); }

    // Where a value of the kind lies: a symbol and offset (or a slot), its
    // simulator address (ROM_BYTE for program memory), and whether it is
    // computed in the destination.
    struct location {
        sym_record *sym = nullptr;
        int32_t offset = 0;
        uint32_t address = 0;
        bool none = false;
    };
    location value_location(const std::string &k) const {
        if (k == "v8ram8" || k == "s8ram8" || k == "pram8" || k.rfind("v16ram8", 0) == 0 || k == "s16ram8" ||
            k == "v24ram8" || k == "v32ram8")
            return {g, 0, G};
        if (k == "v8ram16" || k == "pram16" || k == "v16ram16" || k == "v24ram16" || k == "v32ram16" || k == "tmp32")
            return {h, 0, H};
        if (k == "v8stk_i" || k == "pstk_i" || k == "v16stk_i") return {nullptr, SLOT, FRAME + SLOT};
        if (k.find("fsr0") != std::string::npos) return {nullptr, 0, POINTEE};
        if (k.find("tblptr") != std::string::npos) return {nullptr, 0, ROM_BYTE};
        return {nullptr, 0, 0, true};
    }
    location count_location(const std::string &k) const {
        if (k == "v8ram8" || k == "s8ram8") return {g, COUNT_OFF, G + COUNT_OFF};
        if (k == "v8ram16") return {h, COUNT_OFF, H + COUNT_OFF};
        if (k == "v8stk_i") return {nullptr, COUNT_SLOT, FRAME + COUNT_SLOT};
        if (k == "rv8fsr0") return {nullptr, 0, POINTEE};
        if (k == "rv8tblptr") return {nullptr, 0, ROM_BYTE};
        return {nullptr, 0, 0, true};
    }
    location destination(const std::string &lhs) const {
        if (lhs.rfind("rv", 0) == 0 && lhs.find("ram8") != std::string::npos) return {d, 0, D};
        if (lhs.rfind("rv", 0) == 0 && lhs.find("ram16") != std::string::npos) return {e, 0, E};
        if (lhs == "rv16stk_i") return {nullptr, DEST_SLOT, FRAME + DEST_SLOT};
        return {nullptr, 0, 0, true};
    }
    static bool in_place(const std::string &k) {
        return k.rfind("rv", 0) == 0 && (k.find("ram") != std::string::npos || k.find("stk") != std::string::npos);
    }

    // The code that leaves a value held in registers.
    static ocode_t *register_code(const std::string &k, uint32_t value) {
        if (k == "wreg" || k == "wregZE" || k == "I_C8TO16S(wreg)") return inst(ikz_MOVLW(value & 0xFF));
        if (k == "wreg_Z") return objAppend(inst(ikz_MOVLW(value & 0xFF)), inst(ikz_IORLW(0)));
        if (k == "wregC")
            return objAppend(inst(value & 0x100 ? ikz_BSF(STATUSsym, 0, 0) : ikz_BCF(STATUSsym, 0, 0)),
                             inst(ikz_MOVLW(value & 0xFF)));
        if (k == "marg16") {
            ocode_t *code = nullptr;
            for (int i = 0; i < 2; i++) {
                code = objAppend(code, inst(ikz_MOVLW((value >> (8 * i)) & 0xFF)));
                code = objAppend(code, inst(ikz_MOVWF(POSTINC1sym, 0, 0)));
            }
            return code;
        }
        return nullptr;
    }
    // The value an operand of the kind stands for, from the pattern bits.
    static uint32_t operand_value(const std::string &k, uint32_t v, int bits) {
        if (k == "wregZE" || k.rfind("I_C8TO16U", 0) == 0) return v & 0xFF;
        if (k == "wregC") return v & 0x1FF;
        if (k == "I_C8TO16S(wreg)") return static_cast<uint32_t>(static_cast<int8_t>(v)) & 0xFFFF;
        return v & mask_of(bits);
    }

    // One rule on one value and count; into_operand: the destination is
    // the operand's own location. False when the case does not apply.
    bool run_case(int rule, const grammar_test::data_rule &data, const shape &s, uint32_t v, uint32_t count,
                  bool into_operand) {
        std::string what = "rule " + std::string(rule_name(rule).text) + " " + data.text + " value " + std::to_string(v) +
                           " count " + std::to_string(count) + (into_operand ? " into the operand" : "");
        const std::string &lhs = data.lhs;
        location dest = destination(lhs), val = value_location(s.value), cnt = count_location(s.count);
        bool computed = in_place(s.value) || s.value.rfind("I_C8TO16U", 0) == 0;
        if (into_operand) {
            // x = x op n with x the destination's kind.
            bool same_kind = (lhs == "rv16stk_i" && s.value == "v16stk_i") ||
                             (dest.sym == d && !val.none && val.sym == g && s.value[0] == 'v') ||
                             (dest.sym == e && !val.none && val.sym == h && s.value[0] == 'v');
            if (!same_kind) return false;
            dest = val;
        }
        attrib_stack[0] = attrib_record{};
        attrib_stack[0].sym = dest.sym;
        attrib_stack[0].offset = dest.offset;
        // A leaf's record as its own rule leaves it.
        auto fill = [](int leaf, const location &l, ocode_t *code) -> attrib_record & {
            attrib_record &r = attrib_stack[1 + leaf];
            r = attrib_record{};
            r.sym = l.sym;
            r.offset = l.offset;
            r.ilist = code;
            return r;
        };
        if (s.value_leaf >= 0) {
            attrib_record &r = fill(s.value_leaf, val, register_code(s.value, v));
            if (s.value == "gcnst") {
                r.gcnst.type = INT_CONST;
                r.gcnst.value = static_cast<int32_t>(v);
            }
            if (computed) r.sym = nullptr, r.offset = -1;
        }
        if (s.count_leaf >= 0)
            fill(s.count_leaf, cnt, register_code(s.count, count)).icnst = static_cast<int32_t>(count);
        pcodell_t *kids[2] = {grammar_test::cnst(s.op.kids[0].name == "I_CNST16" ? I_CNST16 : I_CNST8, 1),
                              grammar_test::cnst(s.count == "I_CNST16" ? I_CNST16 : I_CNST8, count)};
        pcodell_t *op = pcodell_create(s.op.code, kids[0], s.op.kids.size() > 1 ? kids[1] : nullptr, {1, "t.c"});
        pcodell_t *p = s.truncated ? pcodell_create(s.root.code, op, nullptr, {1, "t.c"}) : op;
        attrib_stack_tos = &attrib_stack[1];
        if (_action_0_tbl[rule]) _action_0_tbl[rule](p);
        if (computed) {
            const attrib_record &r = attrib_stack[1 + s.value_leaf];
            EXPECT_EQ(r.offset, dest.offset) << what << ": the operand is built in the destination";
        }
        _action_2_tbl[rule](p);
        attrib_stack_tos = &attrib_stack[0];
        attrib_record result = attrib_stack[0];
        ocode_t *code = result.ilist;
        // A skip of one instruction on a bit is the BTFSC or BTFSS that
        // branch resolution makes of it.
        for (ocode_t *n = code; n; n = n->next)
            if (n->type == OC_BTFBS || n->type == OC_BTFBC) {
                const auto &b = n->data.branch;
                EXPECT_TRUE(b.type == LITERAL_BRANCH && b.literal == 2) << what;
                inst_t *skip = n->type == OC_BTFBS ? ikz_BTFSS(b.data.sym, b.data.offset, b.data.bit)
                                                   : ikz_BTFSC(b.data.sym, b.data.offset, b.data.bit);
                n->type = OC_INST;
                n->data.inst.ins = skip;
            }

        address_map addresses{{"g", G}, {"h", H}, {"d", D}, {"e", E}, {tmp_get_sym()->name, TEMPORARIES}};
        sim_machine m = sim_with_code(code, addresses);
        sim_set_bsr(m, 0);  // a banked operand's code selects its bank
        sim_set_fsr(m, 0, POINTEE);
        sim_set_fsr(m, 1, STACK);
        sim_set_fsr(m, 2, FRAME);
        sim_set_tblptr(m, ROM);
        int bytes = s.bits / 8;
        if (!dest.none) put(m, dest.address, 0xA55AC33C & mask_of(s.bits), bytes);
        if (computed)
            put(m, dest.address, v, s.value.rfind("I_C8TO16U", 0) == 0 ? 1 : bytes);
        else if (!val.none)
            put(m, val.address, v, bytes);
        if (!cnt.none) put(m, cnt.address, count, 1);
        objFree(code);
        if (!sim_run(m)) {
            ADD_FAILURE() << what;
            return true;
        }
        uint32_t x = operand_value(s.value, v, s.bits), expected;
        if (s.com)
            expected = ~x & mask_of(s.bits);
        else if (count >= static_cast<uint32_t>(s.bits))
            expected = 0;
        else
            expected = (s.left ? x << count : x >> count) & mask_of(s.bits);
        if (s.truncated) expected &= 0xFF;
        EXPECT_EQ(sim_fsr(m, 1), STACK) << what << ": the software stack is back where it was";
        if (lhs == "wreg" || lhs == "wreg_Z") {
            EXPECT_EQ(sim_w(m), expected & 0xFF) << what;
            if (lhs == "wreg_Z") {
                EXPECT_EQ(sim_flag(m, SIM_Z), (expected & 0xFF) == 0) << what;
            }
        } else if (lhs == "prodl") {
            EXPECT_EQ(sim_prod(m) & 0xFF, expected) << what;
        } else if (lhs == "tablat") {
            EXPECT_EQ(sim_tablat(m), expected) << what;
            EXPECT_EQ(get(m, ROM_BYTE), expected) << what;
            expect_pointers_restored(m);
        } else if (!dest.none) {
            EXPECT_EQ(get(m, dest.address, bytes), expected) << what;
        } else {
            // An assignment: the object itself, named by the result.
            EXPECT_EQ(get(m, val.address, bytes), expected) << what;
            if (lhs.find("fsr0") != std::string::npos || lhs.find("tblptr") != std::string::npos) {
                expect_pointers_restored(m);
            } else {
                EXPECT_EQ(result.offset, val.offset) << what;
                if (lhs.find("stk") == std::string::npos) {
                    EXPECT_EQ(result.sym, val.sym) << what;
                }
            }
        }
        return true;
    }

    sym_record *d = nullptr, *e = nullptr;
};

// The counts a rule is run with: the ones its condition names (some past
// the width for "16 or more"), or a spread of run-time counts below the
// width and past it where the rule's loop gives 0 there.
std::vector<uint32_t> counts_of(const grammar_test::data_rule &data, const shape &s) {
    std::smatch m;
    static const std::regex equals(R"(R\.int8==(\d+))"), at_least(R"(R\.int8>=(\d+))");
    if (std::regex_search(data.cond, m, equals)) return {static_cast<uint32_t>(std::stoi(m[1]))};
    if (std::regex_search(data.cond, m, at_least)) {
        uint32_t n = std::stoi(m[1]);
        return {n, n + 1, 100, 255};
    }
    if (s.com) return {0};
    uint32_t top = s.bits - 1;
    if (s.bits == 8) return {0, 1, 3, 4, 7, 8};
    return {0, 1, 3, 7, 8, 9, top};
}

const uint32_t edge_values[] = {0x00000000, 0x00000001, 0x00000080, 0x00008000, 0x00800000, 0x80000000,
                                0xFFFFFFFF, 0x80000001, 0xA55A3CC3, 0x5AC3A55A, 0x000000FF, 0x0000FF00};

bool skipped(int rule, const shape &s) {
    // The bit-field rules have their own test; the runtime routine of
    // 1 << W is not on the test machine.
    if (s.value.find("bitf") != std::string::npos) return true;
    return rule == 2987 || rule == 2988;
}

TEST_F(Shift, EveryRuleComputesWhatCDefines) {
    REQUIRE_GRAMMAR_DATA();
    for (int rule = FIRST_RULE; rule <= LAST_RULE; rule++) {
        const grammar_test::data_rule &data = data_rules()[rule];
        shape s = shape_of(data);
        if (skipped(rule, s)) continue;
        int ran = 0;
        for (uint32_t count : counts_of(data, s))
            for (uint32_t v : edge_values)
                for (bool into_operand : {false, true})
                    if (run_case(rule, data, s, v, count, into_operand)) ran++;
        EXPECT_GT(ran, 0) << "rule " << rule_name(rule).text << " never ran";
        if (HasFailure()) return;
    }
}

// A bit-field shifted by a count variable (behind FSR0 or in program
// memory) or a one-bit field by a constant: the byte's other bits kept,
// the field's new value in W, sign-extended for a signed field, which is
// sign-extended before the byte-wide logical shift.
TEST_F(Shift, BitFieldRules) {
    REQUIRE_GRAMMAR_DATA();
    const int rules[] = {2902, 2903, 2949, 2950, 2951, 2952, 2966, 2967, 2968, 2969};
    struct field {
        int pos, width;
        bool is_signed;
    };
    const field fields[] = {{0, 1, false}, {3, 1, true}, {2, 3, false}, {2, 3, true}, {5, 3, true}, {0, 8, false},
                            {1, 7, true}};
    for (int rule : rules) {
        const grammar_test::data_rule &data = data_rules()[rule];
        shape s = shape_of(data);
        bool one_bit = s.value == "bitfoneram16", rom = s.value == "rvbitftblptr";
        for (const field &f : fields) {
            if (one_bit != (f.width == 1)) continue;
            uint32_t mask = (1u << f.width) - 1;
            for (uint32_t byte : {0x00u, 0xFFu, 0xA5u, 0x5Au, 0x81u})
                for (uint32_t count : {0u, 1u, 2u, 7u, 8u}) {
                    std::string what = "rule " + std::string(rule_name(rule).text) + " field at " + std::to_string(f.pos) +
                                       " width " + std::to_string(f.width) + (f.is_signed ? " signed" : "") +
                                       " byte " + std::to_string(byte) + " count " + std::to_string(count);
                    attrib_record &r = attrib_stack[1];
                    r = attrib_record{};
                    if (one_bit) r.sym = h, r.offset = 1;
                    r.bit_offset = f.pos;
                    r.bit_size = f.width;
                    r.bit_signed = f.is_signed;
                    if (!one_bit) {
                        attrib_stack[2] = attrib_record{};
                        bool banked = s.count == "v8ram16";
                        attrib_stack[2].sym = banked ? h : g;
                        attrib_stack[2].offset = COUNT_OFF;
                    }
                    attrib_stack[0] = attrib_record{};
                    pcodell_t *p = pcodell_create(s.op.code, grammar_test::cnst(I_CNST8, 0),
                                                  grammar_test::cnst(I_CNST8, count), {1, "t.c"});
                    attrib_stack_tos = &attrib_stack[1];
                    _action_2_tbl[rule](p);
                    attrib_stack_tos = &attrib_stack[0];
                    ocode_t *code = attrib_stack[0].ilist;
                    for (ocode_t *n = code; n; n = n->next)
                        if (n->type == OC_BTFBC) {
                            const auto &b = n->data.branch;
                            n->type = OC_INST;
                            n->data.inst.ins = ikz_BTFSC(b.data.sym, b.data.offset, b.data.bit);
                        }
                    address_map addresses{{"g", G}, {"h", H}};
                    sim_machine m = sim_with_code(code, addresses);
                    sim_set_bsr(m, 0);
                    sim_set_fsr(m, 0, POINTEE);
                    sim_set_fsr(m, 2, FRAME);
                    sim_set_tblptr(m, ROM);
                    uint32_t at = one_bit ? H + 1 : rom ? ROM_BYTE : POINTEE;
                    put(m, at, byte);
                    put(m, (s.count == "v8ram16" ? H : G) + COUNT_OFF, count);
                    objFree(code);
                    if (!sim_run(m)) return;
                    // The field as the byte-wide operand: sign-extended.
                    uint32_t old = (byte >> f.pos) & mask;
                    if (f.is_signed && (old >> (f.width - 1))) old |= ~mask & 0xFF;
                    uint32_t now = count >= 8 ? 0 : ((s.left ? old << count : old >> count) & mask);
                    if (one_bit) {
                        // The statement forms: any shift empties the bit, but a right
                        // shift of a signed one keeps 0 or -1; a count of 0 keeps it.
                        now = count == 0 || (!s.left && f.is_signed) ? old & mask : 0;
                    }
                    uint32_t stored = (byte & ~(mask << f.pos) & 0xFF) | (now << f.pos);
                    EXPECT_EQ(get(m, at), stored) << what;
                    if (!one_bit) {
                        uint32_t value = now;
                        if (f.is_signed && (now >> (f.width - 1))) value |= ~mask & 0xFF;
                        EXPECT_EQ(sim_w(m), value) << what;
                        expect_pointers_restored(m);
                    }
                    if (HasFailure()) return;
                }
        }
    }
}

// ---- the sequences of the examples ----

// One rule's action on given leaf records, the node's count a constant:
// the listing it gives, the leaves' own code shown as <0>, <1>.
struct sequence_case {
    int rule;
    uint32_t count;
    std::vector<attrib_record> leaves;
    attrib_record result;
    lines expected;
};

class ShiftSequences : public Sequences<Shift> {
protected:
    lines listing_of(const sequence_case &row) {
        shape s = shape_of(data_rules()[row.rule]);
        pcodell_t *kids[2] = {grammar_test::cnst(I_CNST8, 1), grammar_test::cnst(I_CNST8, row.count)};
        pcodell_t *op = pcodell_create(s.op.code, kids[0], s.op.kids.size() > 1 ? kids[1] : nullptr, {1, "t.c"});
        pcodell_t *p = s.truncated ? pcodell_create(s.root.code, op, nullptr, {1, "t.c"}) : op;
        return sequence_listing(row.rule, p, row.result, row.leaves);
    }
    static attrib_record constant(int32_t value) {
        attrib_record r{};
        r.icnst = value;
        return r;
    }
};

TEST_F(ShiftSequences, Examples) {
    REQUIRE_GRAMMAR_DATA();
    const std::vector<sequence_case> cases = {
        // x <<= 2 on a byte in access RAM multiplies by 4.
        {2940, 2, {at(g, 1)}, none(), {"<0>", "movlw 4", "mulwf g + 1, 0", "movff PRODL / g + 1"}},
        // x >>= 7 through the carry.
        {2957, 7, {at(g, 1)}, none(), {"<0>", "rlcf g + 1, 1, 0", "clrf g + 1, 0", "rlcf g + 1, 1, 0"}},
        // By 0: nothing, but the program-memory byte is still read and written.
        {2940, 0, {at(g, 1)}, none(), {"<0>"}},
        {2953, 0, {none()}, none(), {"<0>", "tblrd", "tblwt"}},
        // By 8 or more a byte is cleared.
        {2942, 8, {at(h, 1)}, none(), {"<0>", "movlb high( h + 1 )", "clrf h + 1, 1"}},
        // W << k into PRODL.
        {2887, 0, {none(), constant(8)}, none(), {"<1>", "<0>", "clrf PRODL, 0"}},
        {2887, 0, {none(), constant(0)}, none(), {"<1>", "<0>", "movwf PRODL, 0"}},
        // A complement in the destination handed down.
        {2981, 0, {none()}, at(d, 0), {"<0>", "comf d, 1, 0"}},
        // 16 bits: count 8 in place, count 7, x = x << 11 in banked RAM.
        {2999, 8, {none()}, at(d, 0), {"<0>", "movff d / d + 1", "clrf d, 0"}},
        {2997,
         7,
         {none()},
         at(d, 0),
         {"<0>", "rrcf d + 1, 0, 0", "rrcf d, 0, 0", "movwf d + 1, 0", "clrf d, 0", "OC_BNC 2", "bsf d, 7, 0"}},
        {3018,
         11,
         {at(h, 0)},
         at(h, 0),
         {"<0>", "movlb high( h )", "movf h, 0, 1", "clrf h, 1", "rlcf WREG, 0, 0", "rlcf WREG, 0, 0",
          "rlcf WREG, 0, 0", "andlw 248", "movwf h + 1, 1"}},
        {3003, 8, {at(h, 0)}, at(d, 0), {"<0>", "movff h / d + 1", "clrf d, 0"}},
        // Into a frame slot: count 8 from a slot, 16 or more from the
        // software stack, a run-time count from access RAM.
        {3090, 8, {slot(2)}, slot(6), {"<0>", "movss 2 / 7", "clrf 6, 0"}},
        {3114, 20, {none()}, slot(6), {"<0>", "subfsr 1, 2", "clrf 6, 0", "clrf 7, 0"}},
        {3053,
         0,
         {at(g, 0), none()},
         slot(6),
         {"<0>", "<1>", "movwf INDF1, 0", "movf g, 0, 0", "movwf 6, 0", "movf g + 1, 0, 0", "movwf 7, 0", "OC_BRANCH 4",
          "bcf STATUS, 0, 0", "rlcf 6, 1, 0", "rlcf 7, 1, 0", "decf INDF1, 1, 0", "OC_BNN -4"}},
        {3051,
         0,
         {slot(6), none()},
         slot(6),
         {"<0>", "<1>", "OC_BRANCH 4", "bcf STATUS, 0, 0", "rlcf 6, 1, 0", "rlcf 7, 1, 0", "decf WREG, 0, 0",
          "OC_BNN -4"}},
        // Right shifts: count 8 from banked RAM, count 1 from a slot.
        {3244, 8, {at(h, 0)}, at(d, 0), {"<0>", "movff h + 1 / d", "clrf d + 1, 0"}},
        {3428,
         1,
         {slot(2)},
         at(d, 0),
         {"<0>", "bcf STATUS, 0, 0", "rrcf 3, 0, 0", "movwf d + 1, 0", "rrcf 2, 0, 0", "movwf d, 0"}},
        // Complements: in place, equal slots, the low byte only.
        {3522, 0, {none()}, at(e, 0), {"<0>", "movlb high( e )", "comf e, 1, 1", "comf e + 1, 1, 1"}},
        {3526, 0, {slot(6)}, slot(6), {"<0>", "comf 6, 1, 0", "comf 7, 1, 0"}},
        {3524, 0, {at(h, 0)}, none(), {"<0>", "movlb high( h )", "comf h, 0, 1"}},
        {3596,
         0,
         {none()},
         at(e, 0),
         {"<0>", "movlb high( e )", "comf e, 1, 1", "comf e + 1, 1, 1", "comf e + 2, 1, 1"}},
        // 32 bits: a banked variable right by 16 into access RAM.
        {3616,
         16,
         {at(h, 0)},
         at(d, 0),
         {"<0>", "movff h + 2 / d", "movff h + 3 / d + 1", "clrf d + 2, 0", "clrf d + 3, 0"}},
    };
    for (const sequence_case &row : cases) EXPECT_EQ(listing_of(row), row.expected) << "rule " << rule_name(row.rule).text;
}

}  // namespace
}  // namespace codegen_test
