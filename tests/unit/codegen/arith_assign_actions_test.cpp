// The actions of the compound-assignment rules: the sequences they give
// for their object and operand kinds, and every rule run on the simulator
// with the edge values of its width (and the constants its condition
// admits) against the value C gives, the object checked in memory and the
// value the rule hands on checked where its left-hand side says.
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
using grammar_test::rule_pattern;

// Both ends belong to the range. A rule number indexes data_rules() and _action_2_tbl directly and
// is the argument of dbg_brg_rule_string(), so if the grammar is renumbered, these bounds, the
// field tests' rule lists and the numbers in the listing tables must move together.
constexpr int FIRST_RULE = 2456, LAST_RULE = 2875;

// Where an object or an operand lies in these tests.
enum kind {
    // The answer for a name that neither classifier knows, given after a test failure has been
    // recorded. address_of() turns it into 0.
    K_NONE,
    K_ACCESS,   // object g+1, operand u
    K_BANKED,   // object h+2, operand v
    K_SLOT,     // object [3], operand [8]
    K_FSR0,     // the byte(s) at POINTEE
    K_TBLPTR,   // program memory at ROM
    K_WREG,     // W, loaded by the leaf's code
    K_ICNST,    // the record's icnst
    K_GCNST,    // the record's integer gcnst
    K_TERMINAL, // the right child's constant
    K_WREGZE,   // W, zero-extended
    K_WREGC,    // W and the carry as bit 8
    K_WREGSX,   // W, sign-extended (I_C8TO16S)
    K_MARG16,   // pushed on the software stack
    K_WIDE16,   // I_C16TO32U(v16ram16): v, two bytes
    K_WIDE8,    // I_C8TO32U(v8ram16): v, one byte
    K_FIELD,    // a bit-field: tested by its own table
};

// An object that is an operator pattern is judged by the name of its first child. The "bitf" test
// has to come first: a name such as rvbitftblptr also contains "tblptr" and would otherwise be run
// as a plain byte in program memory.
kind object_kind(const pattern &k) {
    std::string n = k.is_operator ? k.kids[0].name : k.name;
    if (n.find("bitf") != std::string::npos) return K_FIELD;
    if (n == "pram8") return K_ACCESS;
    if (n == "pram16") return K_BANKED;
    if (n == "pstk_i") return K_SLOT;
    if (n.find("fsr0") != std::string::npos) return K_FSR0;
    if (n.find("tblptr") != std::string::npos) return K_TBLPTR;
    ADD_FAILURE() << "object " << n;
    return K_NONE;
}

// rfind(..., 0) == 0 means "starts with", so constant terminals of any width match the first test.
// The regular expressions must match the whole name: v16ram8 is K_ACCESS and v16ram16 is K_BANKED.
// A name like s32ram8 also comes out as K_ACCESS, so a caller that wants to leave it out must test
// the name itself.
kind operand_kind(const pattern &k) {
    const std::string &n = k.name;
    if (n.rfind("I_CNST", 0) == 0) return K_TERMINAL;
    if (n == "I_C8TO16S") return K_WREGSX;
    if (n == "I_C16TO32U") return K_WIDE16;
    if (n == "I_C8TO32U") return K_WIDE8;
    if (n == "wreg") return K_WREG;
    if (n == "icnst") return K_ICNST;
    if (n == "gcnst") return K_GCNST;
    if (n == "wregZE") return K_WREGZE;
    if (n == "wregC") return K_WREGC;
    if (n == "marg16") return K_MARG16;
    if (std::regex_match(n, std::regex(R"([vs]\d+ram8)"))) return K_ACCESS;
    if (std::regex_match(n, std::regex(R"(v\d+ram16)"))) return K_BANKED;
    if (std::regex_match(n, std::regex(R"(v\d+stk_i)"))) return K_SLOT;
    if (n.find("fsr0") != std::string::npos) return K_FSR0;
    if (n.find("tblptr") != std::string::npos) return K_TBLPTR;
    ADD_FAILURE() << "operand " << n;
    return K_NONE;
}

// The operation of a root operator: its width in bytes and what it does.
struct operation {
    // The width of the object. Operands narrower than this are widened by operand_value() before
    // the expected result is worked out.
    int bytes;
    std::string what;  // cop, SUB, MUL, DIV, MOD
    // Decides how c_value() widens both operands. This matters for DIV and MOD, where the same
    // bits give another quotient or remainder when they are read as negative.
    bool is_signed;
};

// The digits are the width in bits and the last letter is the signedness. I_MOD16AS gives {2,
// "MOD", true} and I_cop8A gives {1, "cop", false}; a missing suffix counts as unsigned.
operation operation_of(const std::string &op) {
    std::smatch m;
    EXPECT_TRUE(std::regex_match(op, m, std::regex(R"(I_(cop|SUB|MUL|DIV|MOD)(8|16|24|32)A([SU]?))"))) << op;
    return {std::stoi(m[2]) / 8, m[1], m[3] == "S"};
}

// The value's top bit is moved to bit 63 in unsigned arithmetic, then the signed shift back copies
// it down. For v = 0x80 and one byte the shift is 56 and the result is -128; bits of v above the
// width fall out on the way.
int64_t sign_extend(uint32_t v, int bytes) {
    int shift = 64 - 8 * bytes;
    return static_cast<int64_t>(static_cast<uint64_t>(v) << shift) >> shift;
}

// Four bytes are handled apart because shifting a 32-bit 1 by 32 is undefined in C++. Three bytes
// give 0xFFFFFF.
uint32_t mask_of(int bytes) { return bytes >= 4 ? 0xFFFFFFFFu : (1u << (8 * bytes)) - 1; }

// x op= y in C, in the object's width.
uint32_t c_value(const operation &o, int cop, uint32_t x, uint32_t y) {
    // The sum is done in 64 bits, so dividing the smallest 32-bit number by -1 does not overflow:
    // 0x80000000 becomes -2147483648, the quotient is 2147483648, and the mask turns it back into
    // 0x80000000. For DIV and MOD, y must not be 0 in the object's width; callers see to that by
    // trying the constants that the rule's condition admits.
    int64_t a = o.is_signed ? sign_extend(x, o.bytes) : x, b = o.is_signed ? sign_extend(y, o.bytes) : y;
    int64_t r = 0;
    // An operator kind other than B_ADD, B_AND and B_OR is taken as exclusive or, so a new kind
    // needs its own branch here.
    if (o.what == "cop") r = cop == B_ADD ? a + b : cop == B_AND ? a & b : cop == B_OR ? a | b : a ^ b;
    if (o.what == "SUB") r = a - b;
    if (o.what == "MUL") r = a * b;
    if (o.what == "DIV") r = a / b;
    if (o.what == "MOD") r = a % b;
    return static_cast<uint32_t>(r) & mask_of(o.bytes);
}

// Whether a condition of the grammar data holds for an operator kind and
// the right child's constant.
bool atom_holds(const std::string &atom, int cop, uint32_t c) {
    // Indexed by the operator kind itself, so B_ADD, B_AND, B_OR and B_XOR must have the values 0
    // to 3 in this order. Rules without an operator kind pass 0.
    static const char *const cops[] = {"B_ADD", "B_AND", "B_OR", "B_XOR"};
    // Kept as an int from 0 to 255, so R.int8 is compared without a sign. The later ~byte and
    // -byte are done in int and need their own & 0xFF: for 0xF7 the complement gives 0x08, and for
    // 0xFC the negative gives 0x04.
    int byte = c & 0xFF;
    std::smatch m;
    // The atom holds when both comparisons agree. For p.cop!=B_ADD with cop B_OR, the operator is
    // not "==" and the names differ, so false == false yields true.
    if (std::regex_match(atom, m, std::regex(R"(p\.cop(==|!=)(B_\w+))"))) return (m[1] == "==") == (m[2] == cops[cop]);
    // Base 0 lets std::stoi read both spellings that the pattern accepts, 0xFF as well as 255.
    if (std::regex_match(atom, m, std::regex(R"(R\.int8==(0x[0-9a-fA-F]+|\d+))"))) return byte == std::stoi(m[1], nullptr, 0);
    if (std::regex_match(atom, m, std::regex(R"(R\.int16==(\d+))"))) return (c & 0xFFFF) == std::stoul(m[1]);
    // The constant may be written with a minus sign. Casting -1 gives 0xFFFFFFFF, which is how a
    // four-byte constant of all ones arrives in c.
    if (std::regex_match(atom, m, std::regex(R"(R\.int32==(-?\d+))")))
        return c == static_cast<uint32_t>(std::stol(m[1]));
    if (atom == "log2(R.int8)>=0") return log2(byte) >= 0;
    if (atom == "log2(R.int8)>0") return log2(byte) > 0;
    if (atom == "log2(~R.int8&0xFF)>=0") return log2(~byte & 0xFF) >= 0;
    if (atom == "log2(-R.int8&0xFF)>=0") return log2(-byte & 0xFF) >= 0;
    if (atom == "log2(-R.int8&0xFF)<=6") return log2(-byte & 0xFF) <= 6;
    if (atom == "(R.int8&1)==1") return (byte & 1) == 1;
    // A condition written in a form not listed above fails the test instead of being skipped
    // silently. When the grammar gains a new form, add it here.
    ADD_FAILURE() << "condition " << atom;
    return false;
}

// The shared helper evaluates the condition as a whole and calls back for its atoms; the lambda
// supplies the operator kind and constant that the atoms are judged by.
bool condition_holds(const std::string &cond, int cop, uint32_t c) {
    return grammar_test::condition_holds(cond, [&](const std::string &atom) { return atom_holds(atom, cop, c); });
}

// Each width gets zero, one, the largest positive and the smallest negative signed value, and all
// ones. The mixed values make carries and borrows cross between bytes: 0x00FF plus 1 must carry
// into the high byte, and 0xFF00 minus 1 must borrow from it.
std::vector<uint32_t> edges(int bytes) {
    switch (bytes) {
    case 1: return {0x00, 0x01, 0x7F, 0x80, 0xFF, 0x5A};
    case 2: return {0x0000, 0x0001, 0x7FFF, 0x8000, 0xFFFF, 0x00FF, 0xFF00, 0x1234};
    case 3: return {0x000000, 0x000001, 0x7FFFFF, 0x800000, 0xFFFFFF, 0x00FF00, 0x123456};
    default: return {0x00000000, 0x00000001, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF, 0x00FFFF00, 0x12345678};
    }
}

// The constants a rule's right child is tried with (those its condition
// admits), and the integer constants of an icnst or gcnst operand.
std::vector<uint32_t> constants(int bytes) {
    // The byte list holds the powers of two and their negatives, such as 0x08 and 0xF8, because
    // rules choose shifts, masks and bit instructions by them. Values such as 0xF7 have one bit
    // clear, 0xF3 has two, and 0x55 and 0x05 fit no single-bit form.
    if (bytes == 1)
        return {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x08, 0x10, 0x20, 0x40, 0x7F, 0x80, 0xC0,
                0xE0, 0xF0, 0xF3, 0xF7, 0xF8, 0xFB, 0xFC, 0xFD, 0xFE, 0xFF, 0x55};
    std::vector<uint32_t> k = {0, 1, 2, 4, 0x100, 0xFF, 0xFF00, 0x8000, 0x1234, 0xFFF7, 0xFFFE};
    if (bytes >= 3) k.insert(k.end(), {0x10000, 0x800000, 0xFF00FF, 0x123456});
    if (bytes == 4) k.insert(k.end(), {0x80000000, 0x01000000, 0x12345678});
    // The values listed now already fit their widths; the mask keeps one added later from having
    // bits that the object cannot hold.
    for (uint32_t &v : k) v &= mask_of(bytes);
    // All ones is -1 in the object's width, so it differs from width to width: 0xFFFF, 0xFFFFFF or
    // 0xFFFFFFFF. The last is the value that a condition R.int32==-1 needs.
    k.push_back(mask_of(bytes));
    return k;
}

// Runs one rule action without the rest of the compiler. The records are written by hand into the
// global attrib_stack: slot 1 is the object, slot 2 the operand and slot 0 the result. The slots
// are reused by the next case, so each one is set up anew before an action runs. The code the
// action leaves in slot 0 is then executed on a simulated machine and its memory and registers are
// compared with c_value().
class ArithAssign : public Emit {
protected:
    // The base class is set up first because variable() belongs to it. u and ee lie in the near
    // range and are reached without selecting a bank, while v and dd lie in the far range and need
    // a movlb first, so both kinds of operand and of result variable are covered.
    void SetUp() override {
        Emit::SetUp();
        u = variable("u", NEAR_RANGE, 8);
        v = variable("v", FAR_RANGE, 8);
        dd = variable("dd", FAR_RANGE, 4);
        ee = variable("ee", NEAR_RANGE, 4);
    }
    // These addresses must agree with the ranges given in SetUp(). V is in bank 3 and DD in bank
    // 2, while the simulator starts with bank 0 selected, so a rule that forgets its movlb reads
    // or writes the wrong byte.
    static constexpr uint32_t U = 0xFA0, V = 0x3C0, DD = 0x2F0, EE = 0xFB0;
    // Frame offsets far enough apart for the widest values: a four-byte object fills offsets 3 to
    // 6 and a four-byte operand 8 to 11, so a store to one cannot change the other.
    static constexpr int32_t SLOT = 3, OPERAND_SLOT = 8;

    // A result of 0 means that the kind has no memory of its own: W, the constants and a pushed
    // operand. run_case() relies on that to decide whether there is a value to store before the
    // run.
    static uint32_t address_of(kind k, bool object) {
        switch (k) {
        case K_ACCESS: return object ? G + 1 : U;
        case K_BANKED: return object ? H + 2 : V;
        case K_SLOT: return FRAME + (object ? SLOT : OPERAND_SLOT);
        case K_FSR0: return POINTEE;
        case K_TBLPTR: return ROM_BYTE;
        case K_WIDE16:
        case K_WIDE8: return V;
        default: return 0;
        }
    }

    void fill_object(attrib_record *r, kind k) {
        *r = attrib_record{};
        // The comma joins both assignments into the one statement governed by the if. Without it
        // the offset would be set for the other kinds as well.
        if (k == K_ACCESS) r->sym = g, r->offset = 1;
        if (k == K_BANKED) r->sym = h, r->offset = 2;
        if (k == K_SLOT) r->offset = SLOT;
        // A pointer's code clobbers W, so that code in the wrong order shows.
        if (k == K_FSR0 || k == K_TBLPTR) r->ilist = ocodeInst(ikz_MOVLW(0xEE), {1, "t.c"});
    }
    // The operand's record; its code leaves a register operand where its
    // kind says, and clobbers W otherwise.
    void fill_operand(attrib_record *r, kind k, uint32_t value) {
        *r = attrib_record{};
        // Appends at the end, so the instructions run in the order they are added. In the switch
        // below, a case that returns leaves the record as it is, while one that breaks goes on to
        // the code that clobbers W.
        auto add = [&](inst_t *ins) { r->ilist = objAppendInst(r->ilist, ins, {1, "t.c"}); };
        switch (k) {
        case K_ACCESS: r->sym = u; break;
        case K_BANKED:
        case K_WIDE16:
        case K_WIDE8: r->sym = v; break;
        case K_SLOT: r->offset = OPERAND_SLOT; break;
        // A constant returns without any code, so its record's ilist stays empty and the rule has
        // to produce the value itself.
        case K_ICNST: r->icnst = static_cast<int32_t>(value); return;
        case K_GCNST:
            r->gcnst.type = INT_CONST;
            r->gcnst.value = static_cast<int32_t>(value);
            return;
        case K_WREG:
        case K_WREGZE:
        case K_WREGSX: add(ikz_MOVLW(value & 0xFF)); return;
        // The ninth bit goes into the carry flag and the low eight into W. For 0x180 the carry is
        // set and W is 0x80. Loading W with movlw leaves the flags alone, so the carry is still
        // valid when the rule's own code starts.
        case K_WREGC:
            add((value & 0x100) ? ikz_BSF(STATUSsym, 0, 0) : ikz_BCF(STATUSsym, 0, 0));
            add(ikz_MOVLW(value & 0xFF));
            return;
        // The low byte is pushed first, so the high byte ends on top and FSR1 points one past it.
        // A rule finds the low byte at offset -2, or pops the high byte first, and has to bring
        // FSR1 back down by two.
        case K_MARG16:
            add(ikz_MOVLW(value & 0xFF));
            add(ikz_MOVWF(POSTINC1sym, 0, 0));
            add(ikz_MOVLW((value >> 8) & 0xFF));
            add(ikz_MOVWF(POSTINC1sym, 0, 0));
            return;
        default: break;
        }
        // Operands in memory reach this point. W is spoiled on purpose: a rule that loads the
        // operand into W before running this code would compute with 0xEE.
        add(ikz_MOVLW(0xEE));
    }

    // The operand's value as the operation sees it, in the object's width.
    static uint32_t operand_value(kind k, uint32_t value, int bytes) {
        // The expected result needs the widened operand, not the raw test value. A sign-extended
        // 0x80 counts as 0xFF80 for a 16-bit object; the zero-extended kinds keep their low byte
        // or two; a nine-bit value such as 0x1FF passes through the last return unchanged.
        if (k == K_WREGSX) return static_cast<uint32_t>(sign_extend(value, 1)) & mask_of(bytes);
        if (k == K_WIDE8) return value & 0xFF;
        if (k == K_WIDE16) return value & 0xFFFF;
        return value & mask_of(bytes);
    }
    // The values follow the width of the operand's source, which may be narrower than the object.
    // A byte widened to 32 bits is tried with the byte edges, while plain variables are tried at
    // the object's full width.
    static std::vector<uint32_t> operand_values(kind k, int bytes) {
        switch (k) {
        case K_WREG:
        case K_WREGZE:
        case K_WREGSX:
        case K_WIDE8: return edges(1);
        // These lie on both sides of the ninth bit: 0x0FF has the carry clear and W full, 0x100
        // the carry set and W zero, so a rule that drops the carry or mixes it into W gives a
        // wrong result.
        case K_WREGC: return {0x000, 0x001, 0x0FF, 0x100, 0x180, 0x1FF};
        case K_MARG16:
        case K_WIDE16: return edges(2);
        case K_ICNST:
        case K_GCNST: return constants(bytes);
        default: return edges(bytes);
        }
    }

    // The stack top stands at slot 1 while the action runs, so it finds the object there and the
    // operand in slot 2, and its result is read from slot 0. Afterwards the top is moved down to
    // the result. The returned pointer refers to the global stack and holds until the next case
    // overwrites it.
    static attrib_record *run(int rule, pcodell_t *p) {
        attrib_stack_tos = &attrib_stack[1];
        _action_2_tbl[rule](p);
        attrib_stack_tos = &attrib_stack[0];
        return &attrib_stack[0];
    }

    // One rule on one object value x and operand value y (c for a constant
    // child); false when the simulator run failed.
    void run_case(int rule, const std::string &lhs, const pattern &pat, int cop, uint32_t x, uint32_t y) {
        operation o = operation_of(pat.name);
        kind ok = object_kind(pat.kids[0]), yk = operand_kind(pat.kids[1]);
        int n = o.bytes;
        fill_object(&attrib_stack[1], ok);
        // A constant child has no record to fill; its value reaches the action through the tree
        // node built below.
        if (yk != K_TERMINAL) fill_operand(&attrib_stack[2], yk, y);
        attrib_stack[0] = attrib_record{};
        // Rules that hand on a 24- or 32-bit value copy it into a variable whose symbol is
        // expected in slot 0 before the action runs. The ram8 forms address it without a bank and
        // so need the near ee; the others get the far dd.
        bool to_near = lhs == "rv24ram8" || lhs == "rv32ram8";
        attrib_stack[0].sym = to_near ? ee : dd;
        // The right child carries y for every operand kind, though a rule with a register or
        // variable operand takes it from slot 2. The left child is a filler, as the object is
        // described by its record.
        pcodell_t *p = pcodell_create(pat.code, grammar_test::cnst(I_CNST8, 0), grammar_test::cnst(I_CNST32, y), {1, "t.c"});
        p->data.expr.cop = cop;
        attrib_record *r = run(rule, p);

        address_map addresses{{"g", G}, {"h", H}, {"u", U}, {"v", V}, {"dd", DD}, {"ee", EE}};
        // The machine must be built before the instruction list is freed further down. The
        // registers and memory are set after that, so that they are the state in which the code
        // starts.
        sim_machine m = sim_with_code(r->ilist, addresses);
        sim_set_bsr(m, 0);  // the code selects the bank of a banked byte itself
        sim_set_fsr(m, 0, POINTEE);
        sim_set_fsr(m, 2, FRAME);
        sim_set_tblptr(m, ROM);
        // A fill pattern in both result variables: a rule that forgets to copy its result leaves
        // these bytes behind, and the comparison further down finds them.
        put(m, DD, 0x33333333, 4);
        put(m, EE, 0x33333333, 4);
        put(m, address_of(ok, true), x, n);
        uint32_t yv = operand_value(yk, y, n);
        // Address 0 means nothing to store, since the operand's own code supplies it. The
        // zero-extended kinds write just their one or two source bytes, whatever the object's
        // width, because the rule has to make up the upper bytes itself.
        if (uint32_t at = address_of(yk, false)) put(m, at, yk == K_WIDE8 ? y & 0xFF : y, yk == K_WIDE8 ? 1 : yk == K_WIDE16 ? 2 : n);
        // Taken before the run, so it is the level to which the software stack must return, even
        // when the operand's code pushes two bytes.
        uint16_t fsr1 = sim_fsr(m, 1);
        objFree(r->ilist);
        std::string what = "rule " + std::string(rule_name(rule).text) + " cop " + std::to_string(cop) + " x " + std::to_string(x) +
                           " y " + std::to_string(y);
        // After a failed run, memory and registers prove nothing, so the case is reported once
        // with its inputs and the comparisons are left out.
        if (!sim_run(m)) {
            ADD_FAILURE() << what;
            return;
        }
        // yv is the operand after widening, whereas y was loaded into the machine in its raw form.
        // The memory check that follows applies to all rules, whatever they hand on.
        uint32_t expected = c_value(o, cop, x, yv);
        EXPECT_EQ(get(m, address_of(ok, true), n), expected) << what;
        if (yk == K_MARG16) {
            EXPECT_EQ(sim_fsr(m, 1), fsr1) << what << ": the pushed operand is popped";
        } else {
            EXPECT_EQ(sim_fsr(m, 1), fsr1) << what;
        }
        // A byte or 16-bit object behind a pointer stays addressable.
        if (n <= 2 && ok == K_FSR0) {
            // Two-byte sequences step up with POSTINC0 and back with POSTDEC0, so the pointer ends
            // where it began and the object can be used again. Wider sequences step forward
            // through the bytes and may leave the pointer past the object, which is why they are
            // not held to this.
            EXPECT_EQ(sim_fsr(m, 0), POINTEE) << what;
        }
        if (n <= 2 && ok == K_TBLPTR) {
            // The same rule holds for the table pointer: a 16-bit sequence writes its low byte
            // with a post-increment and its high byte with a post-decrement.
            EXPECT_EQ(sim_tblptr(m), ROM) << what;
        }
        // This left-hand side promises two things, the value in W and a zero flag that matches it.
        // A rule that changes the flag after computing W would pass the first check and fail the
        // second.
        if (lhs == "wreg_Z") {
            EXPECT_EQ(sim_w(m), expected) << what;
            EXPECT_EQ(sim_flag(m, SIM_Z), expected == 0) << what;
        } else if (lhs == "prodl") {
            EXPECT_EQ(sim_prod(m) & 0xFF, expected) << what;
        } else if (lhs == "tablat") {
            EXPECT_EQ(sim_tablat(m), expected) << what;
        } else if (lhs == "icnst") {
            // The result is a constant known when the action runs, so it is read from the record
            // and not from the machine. The mask makes a negative icnst comparable: -1 becomes
            // 0xFF.
            EXPECT_EQ(static_cast<uint32_t>(r->icnst) & 0xFF, expected) << what;
        } else if (lhs == "rv24ram8" || lhs == "rv32ram8" || lhs == "rv24ram16" || lhs == "rv32ram16") {
            // The value must be in the result variable as well as in the object, whose memory was
            // checked above.
            EXPECT_EQ(get(m, to_near ? EE : DD, n), expected) << what;
        } else if (ok == K_ACCESS || ok == K_BANKED) {
            // In the remaining cases the object itself stands for the result, so the record must
            // still name the same symbol and offset for whatever uses it next.
            EXPECT_TRUE(r->sym == (ok == K_ACCESS ? g : h) && r->offset == (ok == K_ACCESS ? 1 : 2)) << what;
        } else if (ok == K_SLOT) {
            EXPECT_EQ(r->offset, SLOT) << what;
        }
    }

    // The operands u and v and the result variables dd and ee, set in SetUp(). The objects g and h
    // come from the base fixture.
    sym_record *u = nullptr, *v = nullptr, *dd = nullptr, *ee = nullptr;
};

// Goes through the whole range of rules and tries each with its possible operator kinds, operand
// values and object values. Rules for bit-fields are left to FieldsComputeWhatCDefines, which has
// to place the field within the byte as well.
TEST_F(ArithAssign, EveryRuleComputesWhatCDefines) {
    REQUIRE_GRAMMAR_DATA();
    for (int rule = FIRST_RULE; rule <= LAST_RULE; rule++) {
        const grammar_test::data_rule &data = data_rules()[rule];
        pattern pat = rule_pattern(data.text);
        if (object_kind(pat.kids[0]) == K_FIELD) continue;
        // No rule produces a 32-bit value in special registers.
        if (pat.kids[1].name == "s32ram8") continue;
        operation o = operation_of(pat.name);
        kind yk = operand_kind(pat.kids[1]);
        // Rules for SUB, MUL, DIV and MOD have no operator kind; 0 stands in so that they pass
        // through the loop once.
        std::vector<int> cops = {0};
        if (o.what == "cop") cops = {B_ADD, B_AND, B_OR, B_XOR};
        bool tried = false;
        for (int cop : cops) {
            std::vector<uint32_t> ys = yk == K_TERMINAL ? constants(o.bytes) : operand_values(yk, o.bytes);
            for (uint32_t y : ys) {
                // A value the rule's condition rejects would never reach its action, and the
                // action may rely on the condition. A rule for the constant 1, for example, must
                // not be run with 2.
                if (!condition_holds(data.cond, cop, y)) continue;
                tried = true;
                for (uint32_t x : edges(o.bytes)) run_case(rule, data.lhs, pat, cop, x, y);
            }
        }
        // Without this check a rule whose condition fits none of the tried values would pass
        // untested. When it fails, a fitting value has to be added to constants().
        EXPECT_TRUE(tried) << "rule " << rule_name(rule).text << " has no case";
    }
}


// ---- bit-fields ----

// A field of any width op= a byte variable, and a one-bit field op= a
// constant: the field's new bits in the byte, the others unchanged, the
// value of a wide field's assignment in W.
TEST_F(ArithAssign, FieldsComputeWhatCDefines) {
    struct geometry {
        int offset, width, is_signed;
    };
    // No field crosses the end of its byte: offset plus width is at most 8. The list has whole
    // bytes, single bits at either end, and the same position both signed and unsigned, so that
    // sign extension alone makes the difference.
    const geometry geometries[] = {{2, 3, 0}, {2, 3, 1}, {0, 8, 0}, {0, 8, 1}, {7, 1, 0}, {0, 1, 1}, {4, 4, 1}, {1, 6, 0}};
    // These give the bits around the field both values, so a rule that clears or sets its
    // neighbours is caught.
    const uint32_t bytes[] = {0x00, 0xFF, 0xA5, 0x5A, 0x3C};
    for (int rule : {2465, 2466, 2467, 2468, 2561, 2562, 2563, 2564, 2590, 2591, 2592, 2593, 2622, 2623, 2624, 2625}) {
        pattern pat = rule_pattern(dbg_brg_rule_string(rule));
        operation o = operation_of(pat.name);
        bool program_memory = pat.kids[0].name == "rvbitftblptr";
        kind yk = operand_kind(pat.kids[1]);
        uint32_t at = program_memory ? ROM_BYTE : POINTEE;
        for (int cop : o.what == "cop" ? std::vector<int>{B_ADD, B_AND, B_OR, B_XOR} : std::vector<int>{0})
            for (const geometry &f : geometries)
                for (uint32_t byte : bytes)
                    for (uint32_t y : edges(1)) {
                        attrib_record *x = &attrib_stack[1];
                        fill_object(x, program_memory ? K_TBLPTR : K_FSR0);
                        // The geometry has to be set after fill_object(), which resets the whole
                        // record.
                        x->bit_offset = f.offset;
                        x->bit_size = f.width;
                        x->bit_signed = f.is_signed;
                        fill_operand(&attrib_stack[2], yk, y);
                        // The node has no children, since these rules take both the object and the
                        // operand from their records.
                        pcodell_t *p = pcodell_create(pat.code, nullptr, nullptr, {1, "t.c"});
                        p->data.expr.cop = cop;
                        attrib_record *r = run(rule, p);
                        address_map addresses{{"u", U}, {"v", V}};
                        sim_machine m = sim_with_code(r->ilist, addresses);
                        sim_set_bsr(m, 0);
                        sim_set_fsr(m, 0, POINTEE);
                        sim_set_tblptr(m, ROM);
                        put(m, at, byte);
                        put(m, address_of(yk, false), y);
                        objFree(r->ilist);
                        std::string what = "rule " + std::string(rule_name(rule).text) + " cop " + std::to_string(cop) + " field " +
                                           std::to_string(f.offset) + "/" + std::to_string(f.width) +
                                           (f.is_signed ? "s" : "u") + " byte " + std::to_string(byte) + " y " +
                                           std::to_string(y);
                        if (!sim_run(m)) {
                            ADD_FAILURE() << what;
                            continue;
                        }
                        // The width is at most 8, so the shift stays in range: width 3 gives 7 and
                        // width 8 gives 255.
                        uint32_t mask = (1u << f.width) - 1;
                        uint32_t field = (byte >> f.offset) & mask;
                        // A signed field's value as W holds it, sign-extended.
                        auto widen_field = [&](uint32_t v) {
                            // The field's top bit decides. A signed 3-bit field holding 5 has bit
                            // 2 set and becomes 0xFD, which is -3; one holding 3 stays 3.
                            if (!f.is_signed || !(v >> (f.width - 1) & 1)) return v;
                            return (v | ~mask) & 0xFF;
                        };
                        // The operation is done in a byte on the widened field and then cut to the
                        // field's width. With byte 0xA5 and an unsigned field of 3 bits at bit 2,
                        // the field is 1; adding y = 1 gives 2. The next step clears the field to
                        // 0xA1 and puts 2 << 2 in, which gives 0xA9.
                        uint32_t now = c_value({1, o.what, o.is_signed}, cop, widen_field(field), y) & mask;
                        uint32_t expected = (byte & ~(mask << f.offset) & 0xFF) | (now << f.offset);
                        EXPECT_EQ(get(m, at), expected) << what;
                        // W must hold what reading the field back would give, not the untruncated
                        // result of the operation.
                        EXPECT_EQ(sim_w(m), widen_field(now)) << what;
                    }
    }
    // One-bit fields with a constant.
    for (int rule = 2512; rule <= 2519; rule++) {
        pattern pat = rule_pattern(dbg_brg_rule_string(rule));
        operation o = operation_of(pat.name);
        std::string object = pat.kids[0].is_operator ? pat.kids[0].kids[0].name : pat.kids[0].name;
        // object_kind() answers K_FIELD for a bit-field, so its place is worked out from the name
        // here. A name with none of the three parts is taken to be behind FSR0.
        kind ok = object.find("stk_i") != std::string::npos   ? K_SLOT
                  : object.find("ram16") != std::string::npos ? K_BANKED
                  : object.find("ram8") != std::string::npos  ? K_ACCESS
                                                              : K_FSR0;
        for (int cop : o.what == "cop" ? std::vector<int>{B_ADD, B_AND, B_OR, B_XOR} : std::vector<int>{0})
            for (uint32_t c : {0u, 1u, 2u, 3u, 0xFFu}) {
                // Even constants are left out for subtraction: they do not change a one-bit field,
                // while an odd one flips it.
                if (o.what == "SUB" && !(c & 1)) continue;
                for (uint32_t byte : bytes)
                    for (int bit : {0, 5, 7}) {
                        attrib_record *x = &attrib_stack[1];
                        // The reset inside also leaves the field unsigned, which agrees with the
                        // unsigned operation used for the expected bit.
                        fill_object(x, ok);
                        x->bit_offset = bit;
                        x->bit_size = 1;
                        pcodell_t *p = pcodell_create(pat.code, nullptr, grammar_test::cnst(I_CNST8, c), {1, "t.c"});
                        p->data.expr.cop = cop;
                        attrib_record *r = run(rule, p);
                        // A field that stays an lvalue is named by the result.
                        if (std::string(dbg_brg_rule_string(rule)).rfind("stmt:", 0) != 0) {
                            // The result must still name the same bit of the same variable, so
                            // that the field can be used again after the assignment.
                            EXPECT_EQ(r->bit_offset, bit) << rule_name(rule).text;
                            EXPECT_EQ(r->bit_size, 1) << rule_name(rule).text;
                            EXPECT_EQ(r->sym, ok == K_BANKED ? h : g) << rule_name(rule).text;
                        }
                        sim_machine m = sim_with_code(r->ilist, {{"g", G}, {"h", H}});
                        sim_set_bsr(m, 0);
                        sim_set_fsr(m, 0, POINTEE);
                        sim_set_fsr(m, 2, FRAME);
                        put(m, address_of(ok, true), byte);
                        objFree(r->ilist);
                        std::string what = "rule " + std::string(rule_name(rule).text) + " cop " + std::to_string(cop) + " c " +
                                           std::to_string(c) + " byte " + std::to_string(byte) + " bit " + std::to_string(bit);
                        if (!sim_run(m)) {
                            ADD_FAILURE() << what;
                            continue;
                        }
                        // Just the lowest bit of the result survives. A set bit plus 3 is 4, so
                        // the field becomes 0, the same as flipping it; plus 2 is 3, so it stays
                        // 1.
                        uint32_t now = c_value({1, o.what, false}, cop, (byte >> bit) & 1, c) & 1;
                        EXPECT_EQ(get(m, address_of(ok, true)), (byte & ~(1u << bit)) | (now << bit)) << what;
                    }
            }
    }
}

// ---- the sequences ----

struct listing_case {
    int rule;
    // Counts for the cop rules alone; rows for the other operations put 0 here.
    int cop;
    uint32_t c;  // the right child's constant, or an icnst or gcnst operand
    // One string per instruction, in the order they run, with <0> for the object's code and <1>
    // for the operand's.
    lines expected;
};

// The operand a leaf's movlw gets in the listings: 160 for the object and 161 for the operand. A
// row whose rule itself emits movlw 160 or movlw 161 would be shown as a leaf, so the constants of
// the table must avoid these values.
constexpr int MARK = 0xA0;

// Uses the same records as the simulator tests but compares the text of the code. This catches a
// sequence that is still correct but has become longer or changed its order, which the simulator
// tests would accept.
class ArithAssignListing : public ArithAssign {
protected:
    // The listing of a rule's action; the leaves' code is shown as <0>,
    // <1>. A bit-field object is a 3-bit field at bit 2, signed when asked.
    lines listing_of(const listing_case &row, bool signed_field = false) {
        // The rule text comes from dbg_brg_rule_string(), so these tests do not depend on
        // data_rules().
        pattern pat = rule_pattern(dbg_brg_rule_string(row.rule));
        kind ok = object_kind(pat.kids[0]), yk = operand_kind(pat.kids[1]);
        attrib_record *x = &attrib_stack[1], *y = &attrib_stack[2];
        // A bit-field is first filled as an object behind FSR0; the name then decides whether a
        // symbol or a frame offset is added.
        fill_object(x, ok == K_FIELD ? K_FSR0 : ok);
        std::string object = pat.kids[0].is_operator ? pat.kids[0].kids[0].name : pat.kids[0].name;
        if (ok == K_FIELD) {
            if (object.find("ram8") != std::string::npos) x->sym = g, x->offset = 1;
            if (object.find("ram16") != std::string::npos) x->sym = h, x->offset = 2;
            if (object.find("stk_i") != std::string::npos) x->offset = SLOT;
            // A name with "one" gets a single bit at bit 5, the others three bits at bit 2. The
            // expected listings depend on both: 5 is the bit number in the btg and bsf lines, and
            // 28 is the mask 7 << 2.
            x->bit_offset = object.find("one") != std::string::npos ? 5 : 2;
            x->bit_size = object.find("one") != std::string::npos ? 1 : 3;
            x->bit_signed = signed_field;
        }
        // The code that fill_object() may have put there is replaced by the marker, so the
        // position of the object's code shows in the listing for every kind of object.
        objFree(x->ilist);
        x->ilist = ocodeInst(ikz_MOVLW(MARK), {1, "t.c"});
        if (yk != K_TERMINAL) {
            fill_operand(y, yk, row.c);
            // Constants have no code of their own, so they get no marker and no <1> appears in
            // their listings.
            if (yk != K_ICNST && yk != K_GCNST) {
                objFree(y->ilist);
                y->ilist = ocodeInst(ikz_MOVLW(MARK + 1), {1, "t.c"});
            }
        }
        attrib_stack[0] = attrib_record{};
        // The result variable is dd for every row, so the expected text of the rules that copy a
        // 24- or 32-bit value names it.
        attrib_stack[0].sym = dd;
        pcodell_t *p = pcodell_create(pat.code, grammar_test::cnst(I_CNST8, 0), grammar_test::cnst(I_CNST32, row.c), {1, "t.c"});
        p->data.expr.cop = row.cop;
        attrib_record *r = run(row.rule, p);
        lines text = listing(r->ilist);
        // The whole line is compared, so movlw 160 becomes <0> while a longer or different
        // instruction is left alone.
        for (std::string &line : text)
            for (int i = 0; i < 2; i++)
                if (line == "movlw " + std::to_string(MARK + i)) line = "<" + std::to_string(i) + ">";
        objFree(r->ilist);
        return text;
    }
};

// The rows fix which form a rule chooses for its constant. Multiplying by 8 is a nibble swap, a
// rotation right and a mask: 5 becomes 0x50, then 0x28, which is 40. Multiplying by 0xFE negates,
// clears bit 7 and rotates left: 5 becomes 0xFB, 0x7B, then 0xF6, which is -10.
TEST_F(ArithAssignListing, SequencesOfTheObjectAndOperandKinds) {
    // The order of the markers is part of what is tested. With the operand in W its code comes
    // last, so <0> stands before <1>. When the object is behind a pointer and the operand in a
    // variable or slot, the order is reversed, so that the pointer is loaded last.
    const std::vector<listing_case> cases = {
        // In place by W or by a variable: the leaf in W last, the pointer
        // loaded last.
        {2554, 0, 0, { "<0>", "<1>", "subwf g + 1, 1, 0" }},
        {2463, B_XOR, 0, { "<1>", "<0>", "movlb high( v )", "movf v, 0, 1", "xorwf INDF0, 1, 0" }},
        {2469, B_ADD, 0, { "<1>", "<0>", "movf u, 0, 0", "tblrd", "addwf TABLAT, 1, 0", "tblwt" }},
        {2471, B_OR, 0, { "<1>", "<0>", "movf 8, 0, 0", "tblrd", "iorwf TABLAT, 1, 0", "tblwt" }},
        {2458, B_ADD, 0, { "<0>", "<1>", "movlb high( h + 2 )", "addwf h + 2, 0, 1", "movwf h + 2, 1" }},
        {2556, 0, 0, { "<0>", "<1>", "movlb high( h + 2 )", "subwf h + 2, 0, 1", "movwf h + 2, 1" }},
        {2461, B_AND, 0, { "<0>", "<1>", "andwf 3, 1, 0" }},
        // By a constant: one instruction or none.
        {2482, B_AND, 0xF7, { "<0>", "bcf g + 1, 3, 0" }},
        {2496, B_AND, 0xF7, { "<0>", "movlb high( h + 2 )", "bcf h + 2, 3, 1" }},
        {2459, B_AND, 0xF3, { "<0>", "bcf 3, 2, 0", "bcf 3, 3, 0" }},
        {2460, B_OR, 0x05, { "<0>", "bsf 3, 0, 0", "bsf 3, 2, 0" }},
        {2492, B_ADD, 0, { "<0>" }},
        {2477, B_ADD, 0xFF, { "<0>", "decf g + 1, 1, 0" }},
        {2569, 0, 1, { "<0>", "decf g + 1, 1, 0" }},
        {2568, 0, 0xFF, { "<0>", "incf g + 1, 1, 0" }},
        {2488, B_OR, 0xFF, { "<0>", "movlb high( h + 2 )", "setf h + 2, 1" }},
        {2541, B_OR, 0xFF, { "<0>", "setf TABLAT, 0", "tblwt" }},
        {2552, B_AND, 0, { "<0>", "clrf TABLAT, 0", "tblwt" }},
        {2546, B_ADD, 0, { "<0>", "tblrd" }},
        {2537, B_ADD, 0, { "<0>" }},
        {2548, B_XOR, 0xFF, { "<0>", "tblrd", "comf TABLAT, 1, 0", "tblwt" }},
        {2507, B_XOR, 0x40, { "<0>", "btg 3, 6, 0" }},
        // Multiplication in place.
        {2584, 0, 0, { "<0>", "<1>", "mulwf g + 1, 0", "movff PRODL / g + 1" }},
        {2586, 0, 0, { "<0>", "<1>", "mulwf 3, 0", "movf PRODL, 0, 0", "movwf 3, 0" }},
        {2594, 0, 0, { "<1>", "<0>", "movf u, 0, 0", "tblrd", "mulwf TABLAT, 0", "movff PRODL / TABLAT", "tblwt" }},
        {2629, 0, 0, { "<0>", "<1>", "mulwf g + 1, 0", "movff PRODL / g + 1" }},
        {2606, 0, 0x10, { "<0>", "swapf g + 1, 0, 0", "andlw 240", "movwf g + 1, 0" }},
        {2609, 0, 8, { "<0>", "swapf INDF0, 0, 0", "rrncf WREG, 1, 0", "andlw 248", "movwf INDF0, 0" }},
        {2611, 0, 0xFF, { "<0>", "negf g + 1, 0" }},
        {2611, 0, 0xFE, { "<0>", "negf g + 1, 0", "bcf g + 1, 7, 0", "rlncf g + 1, 1, 0" }},
        {2606, 0, 0x80, { "<0>", "rrcf g + 1, 1, 0", "clrf g + 1, 0", "rrcf g + 1, 1, 0" }},
        {2607, 0, 1, { "<0>", "movlb high( h + 2 )" }},
        {2642, 0, 1, { "<0>", "tblrd", "tblwt" }},
        {2640, 0, 4, { "<0>", "movlw 4", "mulwf 3, 0", "movf PRODL, 0, 0", "movwf 3, 0" }},
        // Division and modulus by constants.
        {2649, 0, 1, { "<0>" }},
        {2657, 0, 0xFF, { "<0>", "tblrd", "negf TABLAT, 0", "tblwt" }},
        {2659, 0, 4, { "<0>", "movlb high( h + 2 )", "bcf STATUS, 0, 0", "rrcf h + 2, 1, 1", "bcf STATUS, 0, 0", "rrcf h + 2, 1, 1" }},
        {2663, 0, 0xFF, { "<0>", "clrf g + 1, 0" }},
        {2667, 0, 1, { "<0>", "clrf TABLAT, 0", "tblwt" }},
        {2673, 0, 16, { "<0>", "movlw 15", "andwf g + 1, 1, 0" }},
        {2677, 0, 0x80, { "<0>", "tblrd", "movlw 127", "andwf TABLAT, 1, 0", "tblwt" }},
        // One-bit fields.
        {2514, B_AND, 1, { "<0>", "movlb high( h + 2 )" }},
        {2514, B_OR, 1, { "<0>", "movlb high( h + 2 )", "bsf h + 2, 5, 1" }},
        {2512, B_ADD, 3, { "<0>", "btg 3, 5, 0" }},
        {2513, B_AND, 2, { "<0>", "bcf INDF0, 5, 0" }},
        {2517, B_XOR, 1, { "<0>", "btg g + 1, 5, 0" }},
        {2518, 0, 1, { "<0>", "movlb high( h + 2 )", "btg h + 2, 5, 1" }},
        {2519, 0, 3, { "<0>", "btg 3, 5, 0" }},
        // 16 bits.
        {2684, B_ADD, 1, { "<0>", "incf g + 1, 1, 0", "movlw 0", "addwfc g + 2, 1, 0" }},
        {2694, B_AND, 0xFF00, { "<0>", "clrf POSTINC0, 0", "movf POSTDEC0, 1, 0" }},
        {2732, 0, 0, { "<0>", "<1>", "movf 8, 0, 0", "subwf 3, 1, 0", "movf 9, 0, 0", "subwfb 4, 1, 0" }},
        {2681, B_ADD, 0, { "<0>", "<1>", "movf 8, 0, 0", "addwf g + 1, 1, 0", "movf 9, 0, 0", "addwfc g + 2, 1, 0" }},
        {2688, B_XOR, 0, { "<0>", "<1>", "movlb high( h + 2 )", "movf 8, 0, 0", "xorwf h + 2, 1, 1", "movf 9, 0, 0", "xorwf h + 3, 1, 1" }},
        {2695, B_ADD, 0, { "<1>", "<0>", "movf 8, 0, 0", "addwf POSTINC0, 1, 0", "movf 9, 0, 0", "addwfc POSTDEC0, 1, 0" }},
        {2699, B_OR, 0, { "<1>", "<0>", "movf 8, 0, 0", "tblrd", "iorwf TABLAT, 1, 0", "tblwtpostinc", "movf 9, 0, 0", "tblrd", "iorwf TABLAT, 1, 0", "tblwtpostdec" }},
        {2745, 0, 0, { "<1>", "<0>", "movf 8, 0, 0", "tblrd", "subwf TABLAT, 1, 0", "tblwtpostinc", "movf 9, 0, 0", "tblrd", "subwfb TABLAT, 1, 0", "tblwtpostdec" }},
        {2697, B_ADD, 0, { "<1>", "<0>", "movlb high( v )", "movf v, 0, 1", "tblrd", "addwf TABLAT, 1, 0", "tblwtpostinc", "movf v + 1, 0, 1", "tblrd", "addwfc TABLAT, 1, 0", "tblwtpostdec" }},
        {2700, B_ADD, 0, { "<0>", "<1>", "movf 8, 0, 0", "addwf 3, 1, 0", "movf 9, 0, 0", "addwfc 4, 1, 0" }},
        {2702, B_OR, 0, { "<0>", "<1>", "movlb high( v )", "movf v, 0, 1", "iorwf 3, 1, 0", "movf v + 1, 0, 1", "iorwf 4, 1, 0" }},
        {2704, B_ADD, 0x1234, { "<0>", "movlw 52", "addwf 3, 1, 0", "movlw 18", "addwfc 4, 1, 0" }},
        {2705, B_XOR, 0, { "<0>", "<1>", "xorwf 3, 1, 0", "movlw 0", "xorwf 4, 1, 0" }},
        {2706, B_ADD, 0, { "<0>", "<1>", "OC_BNC 2", "incf 4, 1, 0", "addwf 3, 1, 0", "movlw 0", "addwfc 4, 1, 0" }},
        {2707, B_AND, 0, { "<0>", "<1>", "andwf 3, 1, 0", "clrf WREG, 0", "rlcf WREG, 0, 0", "andwf 4, 1, 0" }},
        {2741, 0, 0, { "<0>", "<1>", "clrf PRODH, 0", "rlcf PRODH, 1, 0", "subwf 3, 1, 0", "movf PRODH, 0, 0", "subwfb 4, 1, 0" }},
        {2708, B_ADD, 0, { "<0>", "<1>", "clrf PRODH, 0", "OC_BTFBC WREG+0, 7, 0 --> 2", "setf PRODH, 0", "addwf 3, 1, 0", "movf PRODH, 0, 0", "addwfc 4, 1, 0" }},
        {2742, 0, 0, { "<0>", "<1>", "clrf PRODH, 0", "OC_BTFBC WREG+0, 7, 0 --> 2", "setf PRODH, 0", "subwf 3, 1, 0", "movf PRODH, 0, 0", "subwfb 4, 1, 0" }},
        {2709, B_AND, 0, { "<0>", "<1>", "andwf 3, 1, 0", "OC_BTFBS WREG+0, 7, 0 --> 2", "clrf 4, 0" }},
        {2709, B_OR, 0, { "<0>", "<1>", "iorwf 3, 1, 0", "OC_BTFBC WREG+0, 7, 0 --> 2", "setf 4, 0" }},
        {2709, B_XOR, 0, { "<0>", "<1>", "xorwf 3, 1, 0", "OC_BTFBC WREG+0, 7, 0 --> 2", "comf 4, 1, 0" }},
        {2710, B_ADD, 0, { "<0>", "<1>", "movlw 254", "movf PLUSW1, 0, 0", "addwf 3, 1, 0", "subfsr 1, 1", "movf POSTDEC1, 0, 0", "addwfc 4, 1, 0" }},
        {2711, B_XOR, 0, { "<0>", "<1>", "subfsr 1, 1", "movf POSTDEC1, 0, 0", "xorwf 4, 1, 0", "movf INDF1, 0, 0", "xorwf 3, 1, 0" }},
        {2712, B_ADD, 0, { "<0>", "<1>", "movf POSTINC0, 0, 0", "addwf 3, 1, 0", "movf INDF0, 0, 0", "addwfc 4, 1, 0" }},
        {2737, 0, 0, { "<0>", "<1>", "movf POSTINC0, 0, 0", "subwf 3, 1, 0", "movf POSTDEC0, 0, 0", "subwfb 4, 1, 0" }},
        {2713, B_ADD, 0, { "<0>", "<1>", "tblrdpostinc", "movf TABLAT, 0, 0", "addwf 3, 1, 0", "tblrd", "movf TABLAT, 0, 0", "addwfc 4, 1, 0" }},
        {2738, 0, 0, { "<0>", "<1>", "tblrdpostinc", "movf TABLAT, 0, 0", "subwf 3, 1, 0", "tblrdpostdec", "movf TABLAT, 0, 0", "subwfb 4, 1, 0" }},
        // 24 and 32 bits.
        {2770, B_ADD, 1, { "<0>", "incf POSTINC0, 1, 0", "movlw 0", "addwfc POSTINC0, 1, 0", "movlw 0", "addwfc POSTINC0, 1, 0" }},
        {2841, B_OR, 0x100, { "<0>", "tblrdpostinc", "tblrd", "bsf TABLAT, 0, 0", "tblwtpostinc" }},
        {2804, 0, 0, { "<1>", "<0>", "movlb high( dd )", "movf 8, 0, 0", "tblrd", "subwf TABLAT, 0, 0", "movwf dd, 1", "movwf TABLAT, 0", "tblwtpostinc", "movf 9, 0, 0", "tblrd", "subwfb TABLAT, 0, 0", "movwf dd + 1, 1", "movwf TABLAT, 0", "tblwtpostinc", "movf 10, 0, 0", "tblrd", "subwfb TABLAT, 0, 0", "movwf dd + 2, 1", "movwf TABLAT, 0", "tblwtpostinc" }},
        {2775, B_ADD, 0, { "<1>", "<0>", "movlb high( dd )", "movf 8, 0, 0", "tblrd", "addwf TABLAT, 0, 0", "movwf TABLAT, 0", "movwf dd, 1", "tblwtpostinc", "movf 9, 0, 0", "tblrd", "addwfc TABLAT, 0, 0", "movwf dd + 1, 1", "movwf TABLAT, 0", "tblwtpostinc", "movf 10, 0, 0", "tblrd", "addwfc TABLAT, 0, 0", "movwf dd + 2, 1", "movwf TABLAT, 0", "tblwtpostinc" }},
        {2766, B_AND, 0, { "<1>", "<0>", "movlb high( dd )", "movf 8, 0, 0", "andwf INDF0, 0, 0", "movwf POSTINC0, 0", "movwf dd, 1", "movf 9, 0, 0", "andwf INDF0, 0, 0", "movwf POSTINC0, 0", "movwf dd + 1, 1", "movf 10, 0, 0", "andwf INDF0, 0, 0", "movwf POSTINC0, 0", "movwf dd + 2, 1" }},
        {2828, B_ADD, 0, { "<1>", "<0>", "movf 8, 0, 0", "addwf INDF0, 1, 0", "movff POSTINC0 / dd", "movf 9, 0, 0", "addwfc INDF0, 1, 0", "movff POSTINC0 / dd + 1", "movf 10, 0, 0", "addwfc INDF0, 1, 0", "movff POSTINC0 / dd + 2", "movf 11, 0, 0", "addwfc INDF0, 1, 0", "movff POSTINC0 / dd + 3" }},
        {2837, B_ADD, 0, { "<1>", "<0>", "movf 8, 0, 0", "tblrd", "addwf TABLAT, 1, 0", "movff TABLAT / dd", "tblwtpostinc", "movf 9, 0, 0", "tblrd", "addwfc TABLAT, 1, 0", "movff TABLAT / dd + 1", "tblwtpostinc", "movf 10, 0, 0", "tblrd", "addwfc TABLAT, 1, 0", "movff TABLAT / dd + 2", "tblwtpostinc", "movf 11, 0, 0", "tblrd", "addwfc TABLAT, 1, 0", "movff TABLAT / dd + 3", "tblwtpostinc" }},
        {2758, B_ADD, 0, { "<0>", "<1>", "movlb high( h + 2 )", "movf 8, 0, 0", "addwf h + 2, 1, 1", "movf 9, 0, 0", "addwfc h + 3, 1, 1", "movf 10, 0, 0", "addwfc h + 4, 1, 1" }},
        {2762, B_ADD, 0, { "<1>", "<0>", "movf u, 0, 0", "addwf INDF0, 1, 0", "movff POSTINC0 / dd", "movf u + 1, 0, 0", "addwfc INDF0, 1, 0", "movff POSTINC0 / dd + 1", "movf u + 2, 0, 0", "addwfc INDF0, 1, 0", "movff POSTINC0 / dd + 2" }},
        {2763, B_ADD, 0, { "<1>", "<0>", "movf u, 0, 0", "addwf POSTINC0, 1, 0", "movf u + 1, 0, 0", "addwfc POSTINC0, 1, 0", "movf u + 2, 0, 0", "addwfc POSTINC0, 1, 0" }},
        {2769, B_OR, 0xFF00, { "<0>", "movff POSTINC0 / dd", "setf POSTINC0, 0", "movlb high( dd )", "setf dd + 1, 1", "movff POSTINC0 / dd + 2" }},
        {2819, B_ADD, 0, { "<0>", "<1>", "movlb high( v )", "movf v, 0, 1", "movlb high( h + 2 )", "addwf h + 2, 1, 1", "movlw 0", "addwfc h + 3, 1, 1", "addwfc h + 4, 1, 1", "addwfc h + 5, 1, 1" }},
        {2818, B_ADD, 0, { "<0>", "<1>", "movlb high( v )", "movf v, 0, 1", "movlb high( h + 2 )", "addwf h + 2, 1, 1", "movlb high( v + 1 )", "movf v + 1, 0, 1", "movlb high( h + 2 )", "addwfc h + 3, 1, 1", "movlw 0", "addwfc h + 4, 1, 1", "addwfc h + 5, 1, 1" }},
        // Multiply and divide assignments by special constants.
        {2747, 0, 2, { "<0>", "movlb high( h + 2 )", "bcf STATUS, 0, 0", "rlcf h + 2, 1, 1", "rlcf h + 3, 1, 1" }},
        {2748, 0, 4, { "<0>", "movlb high( h + 2 )", "bcf STATUS, 0, 0", "rlcf h + 2, 1, 1", "rlcf h + 3, 1, 1", "bcf STATUS, 0, 0", "rlcf h + 2, 1, 1", "rlcf h + 3, 1, 1" }},
        {2749, 0, 0x100, { "<0>", "movff h + 3 / h + 2", "movlb high( h + 3 )", "clrf h + 3, 1" }},
        {2872, 0, 0xFFFFFFFF, { "<0>", "movlb high( h + 2 )", "negf h + 2, 1", "comf h + 3, 1, 1", "comf h + 4, 1, 1", "comf h + 5, 1, 1", "movlw 0", "addwfc h + 3, 1, 1", "addwfc h + 4, 1, 1", "addwfc h + 5, 1, 1" }},
        {2873, 0, 0x100, { "<0>", "movff h + 4 / h + 5", "movff h + 3 / h + 4", "movff h + 2 / h + 3", "movlb high( h + 2 )", "clrf h + 2, 1" }},
        {2874, 0, 0x100, { "<0>", "movff h + 3 / h + 2", "movff h + 4 / h + 3", "movff h + 5 / h + 4", "movlb high( h + 5 )", "clrf h + 5, 1" }},
        {2875, 0, 0x100, { "<0>", "movff g + 2 / g + 1", "movff g + 3 / g + 2", "movff g + 4 / g + 3", "clrf g + 4, 0" }},
    };
    // Wider constants appear byte by byte, lowest first: adding 0x1234 shows movlw 52 and then
    // movlw 18, the second with addwfc to take in the carry. The rule's name is printed because
    // the compared lists do not tell which row they belong to.
    for (const listing_case &row : cases) EXPECT_EQ(listing_of(row), row.expected) << "rule " << rule_name(row.rule).text;
}

// In these sequences 28 is the field's mask 7 << 2 and 227 its complement. The field is isolated,
// rotated down by two, combined with the operand and cut to three bits by andlw 7. PRODL is then
// rotated back up and merged with the untouched bits, while PRODH keeps the unshifted value that
// ends in W.
TEST_F(ArithAssignListing, FieldsOfAnyWidth) {
    // A 3-bit field at bit 2.
    const std::vector<listing_case> unsigned_cases = {
        {2465, B_ADD, 0, { "<1>", "<0>", "movf INDF0, 0, 0", "andlw 28", "rrncf WREG, 1, 0", "rrncf WREG, 1, 0", "addwf u, 0, 0", "andlw 7", "movwf PRODL, 0", "movwf PRODH, 0", "rlncf PRODL, 1, 0", "rlncf PRODL, 1, 0", "movlw 227", "andwf INDF0, 0, 0", "iorwf PRODL, 0, 0", "movwf INDF0, 0", "movf PRODH, 0, 0" }},
        {2468, B_OR, 0, { "<1>", "<0>", "tblrd", "movf TABLAT, 0, 0", "andlw 28", "rrncf WREG, 1, 0", "rrncf WREG, 1, 0", "movlb high( v )", "iorwf v, 0, 1", "andlw 7", "movwf PRODL, 0", "movwf PRODH, 0", "rlncf PRODL, 1, 0", "rlncf PRODL, 1, 0", "movlw 227", "andwf TABLAT, 0, 0", "iorwf PRODL, 0, 0", "movwf TABLAT, 0", "tblwt", "movf PRODH, 0, 0" }},
        {2561, 0, 0, { "<1>", "<0>", "movf INDF0, 0, 0", "andlw 28", "rrncf WREG, 1, 0", "rrncf WREG, 1, 0", "bsf STATUS, 0, 0", "subfwb u, 0, 0", "andlw 7", "movwf PRODL, 0", "movwf PRODH, 0", "rlncf PRODL, 1, 0", "rlncf PRODL, 1, 0", "movlw 227", "andwf INDF0, 0, 0", "iorwf PRODL, 0, 0", "movwf INDF0, 0", "movf PRODH, 0, 0" }},
        {2622, 0, 0, { "<1>", "<0>", "movf INDF0, 0, 0", "andlw 28", "rrncf WREG, 1, 0", "rrncf WREG, 1, 0", "mulwf u, 0", "movf PRODL, 0, 0", "andlw 7", "movwf PRODL, 0", "movwf PRODH, 0", "rlncf PRODL, 1, 0", "rlncf PRODL, 1, 0", "movlw 227", "andwf INDF0, 0, 0", "iorwf PRODL, 0, 0", "movwf INDF0, 0", "movf PRODH, 0, 0" }},
    };
    // The subtraction row sets the carry before subfwb because a clear carry counts as a borrow
    // and would make the result one too small.
    for (const listing_case &row : unsigned_cases) EXPECT_EQ(listing_of(row), row.expected) << "rule " << rule_name(row.rule).text;
    // A signed field adds a test of bit 2, the field's sign, which skips iorlw 248 when the bit is
    // clear. It stands twice: before the operation, so that the operand meets the true value, and
    // at the end, so that W holds the new one. A field of 5 becomes 5 | 248 = 253, or -3.
    const std::vector<listing_case> signed_cases = {
        {2465, B_ADD, 0, { "<1>", "<0>", "movf INDF0, 0, 0", "andlw 28", "rrncf WREG, 1, 0", "rrncf WREG, 1, 0", "OC_BTFBC WREG+0, 2, 0 --> 2", "iorlw 248", "addwf u, 0, 0", "andlw 7", "movwf PRODL, 0", "movwf PRODH, 0", "rlncf PRODL, 1, 0", "rlncf PRODL, 1, 0", "movlw 227", "andwf INDF0, 0, 0", "iorwf PRODL, 0, 0", "movwf INDF0, 0", "movf PRODH, 0, 0", "OC_BTFBC WREG+0, 2, 0 --> 2", "iorlw 248" }},
    };
    // The second argument makes the field signed; its place and width are the same as in the rows
    // above, so the added sign steps are the whole difference from the unsigned listing of the
    // same rule.
    for (const listing_case &row : signed_cases) EXPECT_EQ(listing_of(row, true), row.expected) << "rule " << rule_name(row.rule).text;
}

}  // namespace
}  // namespace codegen_test
