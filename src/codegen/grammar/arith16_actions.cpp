// The action templates of the 16-bit add, and, or, xor and subtraction
// rules.
#include "codegen/grammar/arith16_actions.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "codegen/genkz-16.h"
#include "codegen/genkz-8.h"
#include "codegen/genkz.h"
#include "codegen/genlayer.h"
#include "codegen/grammar/reduce.h"
#include "codegen/inst.h"
#include "codegen/olayer.h"
#include "common/assert.h"
#include "codegen/stkanalysis.h"
#include "translate/pcodell.h"

namespace kz {

namespace {

// Ends the compilation on rule text that can't be interpreted. The abort keeps the noreturn
// promise even if _assert comes back, and callers such as s_constant rely on it by having no
// return after the call.
[[noreturn]] void s_bad(const std::string &what) {
    _assert(what.c_str(), __FILE__, __LINE__);
    std::abort();
}

// Strips spaces only, not tabs or newlines. Text made up of spaces alone becomes empty.
std::string s_trim(const std::string &s) {
    size_t b = s.find_first_not_of(' '), e = s.find_last_not_of(' ');
    return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

// Empty pieces are kept and the result has at least one element: "CLRF d;" split at ";" gives
// "CLRF d" and "". run skips the empty ones.
std::vector<std::string> s_split(const std::string &s, const std::string &sep) {
    std::vector<std::string> out;
    size_t at = 0;
    for (;;) {
        size_t next = s.find(sep, at);
        out.push_back(s_trim(s.substr(at, next == std::string::npos ? std::string::npos : next - at)));
        if (next == std::string::npos) return out;
        at = next + sep.size();
    }
}

// One operand of the rule: its place, its record (null for a terminal) and
// its tree node.
struct a16_operand {
    // The place letter from the shape: A and a are RAM, B and b are RAM that needs its bank
    // selected, S and s are frame slots, F is data read through FSR0, C is a constant with a
    // record, N is a terminal constant and _ is no operand.
    char place = 0;
    attrib_record *rec = nullptr;
    pcodell_t *node = nullptr;
};

// What the rule's shape string says, resolved against the attribute stack.
struct shape {
    pcodell_t *op = nullptr;  // the I_cop16 or I_SUB16 node
    char dest = '-';
    a16_operand x, y;
    // "RL" puts the right operand's code first; any other text, or none, puts the left one first.
    std::string order;
    // Number of leaf records the operands use, which is also the index of the next leaf while the
    // shape is being read.
    int records = 0;
};

// A terminal constant and the missing operand of a one-operand node have no
// record.
bool s_has_record(char place) { return place != 'N' && place != '_'; }

// Turns shape text into operands. "^A=S,C/RL" means that the operation is the left child of p, the
// result goes to A, the left operand is a slot, the right one a constant, and the right operand's
// code comes first.
shape s_shape(pcodell_t *p, const char *text) {
    shape s;
    std::string t = text;
    s.op = p;
    if (!t.empty() && t[0] == '^') {
        s.op = LEFT_CHILD(p);
        t = t.substr(1);
    }
    // D=L,R/ORDER
    if (t.size() < 5 || t[1] != '=' || t[3] != ',') s_bad("malformed shape " + t);
    s.dest = t[0];
    s.x.place = t[2];
    s.y.place = t[4];
    // Character 5 is the separator, so the order text starts at 6.
    if (t.size() > 5) s.order = t.substr(6);
    s.x.node = LEFT_CHILD(s.op);
    s.y.node = RIGHT_CHILD(s.op);
    // Leaves are counted from the left and places without a record are passed over. With N on the
    // left and A on the right, the right operand therefore gets leaf 0.
    if (s_has_record(s.x.place)) s.x.rec = leaf_rec(s.records++);
    if (s_has_record(s.y.place)) s.y.rec = leaf_rec(s.records++);
    return s;
}

// Joins the operands' code into one list. The order decides which operand is evaluated last, and
// so whose value in a shared register such as W is still there when the operation starts.
ocode_t *s_joined(const shape &s) {
    if (s.records == 1) return (s.x.rec ? s.x.rec : s.y.rec)->ilist;
    if (s.records == 0) return nullptr;
    if (s.order == "RL") return objAppend(s.y.rec->ilist, s.x.rec->ilist);
    return objAppend(s.x.rec->ilist, s.y.rec->ilist);
}

bool s_ram(char place) { return place == 'A' || place == 'B' || place == 'a' || place == 'b'; }
bool s_slot(char place) { return place == 'S' || place == 's'; }

// The result's location equals operand o's.
bool s_same(const shape &s, const a16_operand &o) {
    // A slot is identified by its offset alone, RAM by symbol and offset together. Other pairings,
    // such as a slot result with a RAM operand, count as different, which leads the =x and =y
    // guards away from in-place code.
    const attrib_record *d = result_rec();
    if (s.dest == 'S' && s_slot(o.place)) return d->offset == o.rec->offset;
    if ((s.dest == 'A' || s.dest == 'B') && s_ram(o.place)) return d->sym == o.rec->sym && d->offset == o.rec->offset;
    return false;
}

// The result may be negative, so comparisons cast it to uint16_t first: -1 then equals 0xFFFF.
int32_t s_cnst16(const a16_operand &o) { return o.node->data.expr.cnst.value.value.int16; }

// Returns a reference into s, looking at the left operand first. Callers compare its address with
// that of s.x to find the other operand, so the result must not be copied before that test.
const a16_operand &s_constant(const shape &s, char place = 'C') {
    if (s.x.place == place) return s.x;
    if (s.y.place == place) return s.y;
    s_bad("the rule has no constant operand");
}

// Byte k of the terminal constant.
int32_t s_cnst_byte(const shape &s, int k) { return (s_cnst16(s_constant(s, 'N')) >> (8 * k)) & 0xFF; }

// A literal distance "+n".
int32_t s_distance(const std::string &text) {
    // The plus sign is mandatory, so "+3" gives 3 while "3" is rejected.
    if (text.empty() || text[0] != '+') s_bad("malformed distance " + text);
    return std::atoi(text.c_str() + 1);
}

// A file operand: a RAM location, or a frame slot.
struct file {
    // For a slot, off is the slot number and sym isn't used for addressing. banked only records
    // that a bank selection is needed; emitting it is left to the BS instruction or to the
    // bit-branch helpers that take the flag.
    sym_record *sym = nullptr;
    int32_t off = 0;
    bool slot = false;
    bool banked = false;
};

// Interprets a rule's instruction text. list starts as the operands' code and each instruction is
// appended to its end; s is held by reference and must outlive the builder.
struct builder {
    pcodell_t *p;
    const shape &s;
    ocode_t *list;

    void add(ocode_t *code) { list = objAppend(list, code); }
    // Bare instructions take their source position from the rule's root node p, not from the
    // operation node below it.
    void add(inst_t *ins) { list = objAppendInst(list, ins, p->line, p->file); }

    // Special registers are described as neither slot nor banked, so no bank selection is emitted
    // for them.
    file reg(sym_record *sym) {
        file f;
        f.sym = sym;
        return f;
    }

    // Maps a name in the rule text to a location: a register, d for the result, x or y for an
    // operand, each with an optional "+1" for the next byte. With y at offset 6, "y+1" is offset
    // 7.
    file resolve(const std::string &text) {
        std::string name = text;
        int plus = 0;
        if (name.size() > 2 && name.compare(name.size() - 2, 2, "+1") == 0) {
            plus = 1;
            name.resize(name.size() - 2);
        }
        struct named {
            const char *name;
            sym_record *sym;
        };
        // The table is not static, so each call reads the current values of the symbol pointers.
        const named registers[] = {{"WREG", WREGsym},         {"STATUS", STATUSsym},     {"INDF0", INDF0sym},
                                   {"POSTINC0", POSTINC0sym}, {"POSTDEC0", POSTDEC0sym}, {"INDF1", INDF1sym},
                                   {"PLUSW1", PLUSW1sym},     {"POSTDEC1", POSTDEC1sym}, {"TABLAT", TABLATsym},
                                   {"PRODL", PRODLsym},       {"PRODH", PRODHsym},       {"FSR0L", FSR0Lsym},
                                   {"TBLPTRL", TBLPTRLsym},   {"TBLPTRH", TBLPTRHsym},
                                   {"PREINC0", PREINC0sym}};
        for (const named &r : registers)
            if (name == r.name) {
                file f = reg(r.sym);
                // For a register the suffix selects the following one: FSR0L+1 is FSR0H.
                f.off = plus;
                return f;
            }
        file f;
        if (name == "d") {
            // The destination comes from the result record, whose location must already be set
            // when the rule's action runs.
            const attrib_record *d = result_rec();
            f.slot = s.dest == 'S';
            f.banked = s.dest == 'B';
            f.sym = d->sym;
            f.off = d->offset + plus;
            return f;
        }
        const a16_operand *o = name == "x" ? &s.x : name == "y" ? &s.y : nullptr;
        // Constants and the F place have no file location. A rule reaches them through the literal
        // loaders or by naming INDF0 or POSTINC0 directly.
        if (!o || !(s_ram(o->place) || s_slot(o->place))) s_bad("no file operand " + text);
        f.slot = s_slot(o->place);
        f.banked = o->place == 'B' || o->place == 'b';
        f.sym = o->rec->sym;
        f.off = o->rec->offset + plus;
        return f;
    }

    // d 0 leaves the result in W and d 1 writes it back to the file. f.banked isn't consulted, so
    // a banked location needs a BS earlier in the sequence.
    void file_op(int opcode, const file &f, int d) {
        if (f.slot)
            add(ikz_opWF_idx(opcode, f.off, d));
        else
            add(ikz_opWF(opcode, f.sym, f.off, d, 0));
    }

    // Read from s.op because under a "^" shape the root p is a different node.
    int cop() const { return s.op->data.expr.cop; }

    // The constant's loaders.
    void literal(const std::string &what) {
        const attrib_record *c = s_constant(s).rec;
        int kind = c->gcnst.type;
        // An address constant passes its symbol pointer through the integer parameter, and kind
        // tells the loader how to read it. The offset travels separately in both cases.
        intptr_t value = kind == RELOC_CONST ? reinterpret_cast<intptr_t>(c->gcnst.sym) : c->gcnst.value;
        int32_t off = c->gcnst.offset;
        long line = p->line;
        const char *fn = p->file;
        if (what == "LO")
            add(okzLoadLiteralW(kind, value, off, line, fn));
        else if (what == "HI")
            add(okzLoadLiteralHighW(kind, value, off, line, fn));
        else if (what == "ADDLO")
            add(okzAddLiteralW(kind, value, off, line, fn));
        else if (what == "SUBLO")
            add(okzSubLiteralW(kind, value, off, line, fn));
        else if (what == "LITLO") {
            // LITLO lets one rule text serve all four operations by choosing the literal form from
            // the tree node.
            switch (cop()) {
                case B_ADD: add(okzAddLiteralW(kind, value, off, line, fn)); break;
                case B_AND: add(okzAndLiteralW(kind, value, off, line, fn)); break;
                case B_OR: add(okzORLiteralW(kind, value, off, line, fn)); break;
                case B_XOR: add(okzXORLiteralW(kind, value, off, line, fn)); break;
                default: s_bad("operation outside add, and, or and xor");
            }
        } else
            s_bad("no loader " + what);
    }

    // Decodes and emits one instruction. "ADDWF x+1,W (2)" splits into mnemonic ADDWF, arguments
    // x+1 and W, and record number 2. Missing arguments surface as an exception from a.at or as a
    // malformed-text error.
    void instruction(std::string text) {
        int record = 0;
        size_t paren = text.find('(');
        if (paren != std::string::npos) {
            record = std::atoi(text.c_str() + paren + 1);
            text = s_trim(text.substr(0, paren));
        }
        size_t space = text.find(' ');
        std::string mnemonic = text.substr(0, space);
        std::string args = space == std::string::npos ? "" : s_trim(text.substr(space + 1));
        std::vector<std::string> a = args.empty() ? std::vector<std::string>() : s_split(args, ",");
        struct wf {
            const char *name;
            int opcode;
        };
        static const wf wfs[] = {{"MOVF", MOVF},     {"ADDWF", ADDWF}, {"ADDWFC", ADDWFC}, {"ANDWF", ANDWF},
                                 {"IORWF", IORWF},   {"XORWF", XORWF}, {"SUBWF", SUBWF},   {"SUBWFB", SUBWFB},
                                 {"SUBFWB", SUBFWB}, {"INCF", INCF},   {"DECF", DECF},     {"RLCF", RLCF},
                                 {"COMF", COMF}};
        // Stays -1 unless the mnemonic takes a file and a W or F destination; the chain below then
        // looks at the other forms.
        int opcode = -1;
        for (const wf &w : wfs)
            if (mnemonic == w.name) opcode = w.opcode;
        if (mnemonic == "OPLO" || mnemonic == "OPHI") {
            // The arrays are indexed by the operation itself, so B_ADD, B_AND, B_OR and B_XOR must
            // be 0 to 3 in that order. Only add differs between the bytes: the high byte uses
            // ADDWFC to take in the carry of the low byte, so nothing between OPLO and OPHI may
            // change C.
            static const int lo[] = {ADDWF, ANDWF, IORWF, XORWF}, hi[] = {ADDWFC, ANDWF, IORWF, XORWF};
            if (cop() < B_ADD || cop() > B_XOR) s_bad("operation outside add, and, or and xor");
            opcode = mnemonic == "OPLO" ? lo[cop()] : hi[cop()];
        }
        long line = p->line;
        const char *fn = p->file;
        if (opcode >= 0) {
            if (a.size() != 2 || (a[1] != "W" && a[1] != "F")) s_bad("malformed " + text);
            file_op(opcode, resolve(a[0]), a[1] == "F" ? 1 : 0);
        } else if (mnemonic == "MOVWF" || mnemonic == "CLRF" || mnemonic == "SETF") {
            file f = resolve(a.at(0));
            if (mnemonic == "MOVWF")
                add(f.slot ? ikz_MOVWF_idx(f.off) : ikz_MOVWF(f.sym, f.off, 0));
            else if (mnemonic == "CLRF")
                add(f.slot ? ikz_CLRF_idx(f.off) : ikz_CLRF(f.sym, f.off, 0));
            else
                add(f.slot ? ikz_SETF_idx(f.off) : ikz_SETF(f.sym, f.off, 0));
        } else if (mnemonic == "BTFSC" || mnemonic == "BTFSS") {
            // The bit-test branches over the next instruction.
            file f = resolve(a.at(0));
            int bit = std::atoi(a.at(1).c_str());
            // The RAM form passes 0 for the bank flag, unlike BTFBC and BTFBS further down, which
            // pass f.banked. A banked operand here needs its own BS first.
            bool clear = mnemonic == "BTFSC";
            if (f.slot)
                add(clear ? objBTFBCLiteral_idx(f.off, bit, 2, line, fn) : objBTFBSLiteral_idx(f.off, bit, 2, line, fn));
            else
                add(clear ? objBTFBCLiteral(f.sym, f.off, 0, bit, 2, line, fn)
                          : objBTFBSLiteral(f.sym, f.off, 0, bit, 2, line, fn));
        } else if (mnemonic == "BSF" || mnemonic == "BCF") {
            file f = resolve(a.at(0));
            int bit = std::atoi(a.at(1).c_str());
            bool set = mnemonic == "BSF";
            if (f.slot)
                add(set ? ikz_BSF_idx(f.off, bit) : ikz_BCF_idx(f.off, bit));
            else
                add(set ? ikz_BSF(f.sym, f.off, bit) : ikz_BCF(f.sym, f.off, bit));
        } else if ((mnemonic == "MOVLW" || mnemonic == "ANDLW") && a.size() == 1 && a[0].compare(0, 2, "c.") == 0) {
            // A byte of the terminal constant.
            int32_t byte = s_cnst_byte(s, a[0] == "c.1" ? 1 : 0);
            // "c.1" is the high byte and other "c." names the low byte: for 0x1234, c.0 loads 0x34
            // and c.1 loads 0x12. This case must come before the plain MOVLW, where strtol would
            // read such a name as 0.
            add(mnemonic == "MOVLW" ? ikz_MOVLW(byte) : ikz_ANDLW(byte));
        } else if (mnemonic == "MOVLW") {
            // Base 0 accepts both notations, so "0x80" and "128" load the same value.
            add(ikz_MOVLW(static_cast<int32_t>(std::strtol(a.at(0).c_str(), nullptr, 0))));
        } else if (mnemonic == "BTFBC" || mnemonic == "BTFBS") {
            // Branches +n when the bit is clear (BTFBC) or set (BTFBS).
            file f = resolve(a.at(0));
            int bit = std::atoi(a.at(1).c_str());
            int32_t n = s_distance(a.at(2));
            bool clear = mnemonic == "BTFBC";
            if (f.slot)
                add(clear ? objBTFBCLiteral_idx(f.off, bit, n, line, fn) : objBTFBSLiteral_idx(f.off, bit, n, line, fn));
            else
                add(clear ? objBTFBCLiteral(f.sym, f.off, f.banked, bit, n, line, fn)
                          : objBTFBSLiteral(f.sym, f.off, f.banked, bit, n, line, fn));
        } else if (branch_literal(mnemonic)) {
            // The lookup returns null for anything but a conditional branch, which lets the chain
            // go on to the remaining mnemonics.
            add(branch_literal(mnemonic)(s_distance(a.at(0)), line, fn));
        } else if (mnemonic == "LO" || mnemonic == "HI" || mnemonic == "ADDLO" || mnemonic == "SUBLO" ||
                   mnemonic == "LITLO") {
            literal(mnemonic);
        } else if (mnemonic == "BS") {
            file f = resolve(a.at(0));
            // Emits nothing for slots and unbanked RAM, so the same rule text can serve both kinds
            // of operand.
            if (f.banked) add(okzBanksel(f.sym, f.off, line, fn));
        } else if (mnemonic == "TBLRD*+") {
            add(ikz_TBLRDPOSTINC());
        } else if (mnemonic == "TBLRD*-") {
            add(ikz_TBLRDPOSTDEC());
        } else if (mnemonic == "TBLRD*") {
            add(ikz_TBLRD());
        } else if (mnemonic == "TBLRD+*") {
            add(ikz_TBLRDPREINC());
        } else if (mnemonic == "TBLWT*+") {
            add(ikz_TBLWTPOSTINC());
        } else if (mnemonic == "TBLWT*-") {
            add(ikz_TBLWTPOSTDEC());
        } else if (mnemonic == "SUBFSR") {
            // SUBFSR n lowers FSR1; SUBFSR f,n names the register.
            if (a.size() == 2)
                add(ikz_SUBFSR(std::atoi(a[0].c_str()), std::atoi(a[1].c_str())));
            else
                add(ikz_SUBFSR(1, std::atoi(a.at(0).c_str())));
        } else if (mnemonic == "MOVFF") {
            // Only symbol and offset are used, so both operands have to be registers or RAM; slots
            // go through MOVSS and MOVSF. MOVFF carries full addresses and needs no bank
            // selection.
            file from = resolve(a.at(0)), to = resolve(a.at(1));
            add(okzMovFFX(1, from.sym, from.off, to.sym, to.off, line, fn));
        } else if (mnemonic == "MOVSS") {
            // Only the offsets are used, so both operands must be slots.
            add(okzMovSS(resolve(a.at(0)).off, resolve(a.at(1)).off, line, fn));
        } else if (mnemonic == "MOVSF") {
            // The destination is addressed by symbol and the source by slot number, so the two
            // can't be exchanged.
            file to = resolve(a.at(1));
            add(okzMovSF(resolve(a.at(0)).off, to.sym, to.off, line, fn));
        } else if (mnemonic == "BNC2") {
            add(objBNCLiteral(2, line, fn));
        } else if (mnemonic == "SKIPC") {
            // Skips the next instruction when STATUS C (bit 0) is set.
            add(objBTFBSLiteral(STATUSsym, 0, 0, 0, 2, line, fn));
        } else {
            s_bad("unknown instruction " + text);
        }
        // Without a number in parentheses, or with 0, the instruction is not entered in the stack
        // analysis.
        if (record) {
            ocode_t *last = list;
            while (last && last->next) last = last->next;
            // The entry is tied to the last node of the list, which for a two-word instruction
            // such as MOVFF is its second word.
            insert_in_stk_analysis_lst(last, record, 0, nullptr);
        }
    }

    using literal_branch = ocode_t *(*)(int32_t, long, const char *);
    // Names are compared whole, so BN does not also match BNC or BNZ.
    static literal_branch branch_literal(const std::string &mnemonic) {
        static const struct {
            const char *name;
            literal_branch make;
        } branches[] = {{"BN", objBNLiteral}, {"BNN", objBNNLiteral}, {"BC", objBCLiteral},
                        {"BNC", objBNCLiteral}, {"BZ", objBZLiteral},  {"BNZ", objBNZLiteral}};
        for (const auto &b : branches)
            if (mnemonic == b.name) return b.make;
        return nullptr;
    }

    // The general constant's kind: an integer with its sign bit (bit 7 of
    // the given byte) set or clear, or an address.
    bool constant_is(const std::string &what, int sign_byte) {
        const attrib_record *c = s_constant(s).rec;
        if (what == "addr") return c->gcnst.type == RELOC_CONST;
        // With sign_byte 1 the tested bit is 15, so 0x8000 is negative and 0x7FFF is not. A
        // floating constant is neither "neg" nor "pos", and it isn't "addr" either.
        bool negative = (c->gcnst.value >> (8 * sign_byte + 7)) & 1;
        return c->gcnst.type == INT_CONST && negative == (what == "neg");
    }

    // Tests one condition of an alternative. A false result just moves run on to the next
    // alternative, whereas an unknown name ends the compilation.
    bool guard(const std::string &g) {
        if (g == "@neg" || g == "@pos" || g == "@addr") return constant_is(g.substr(1), 1);
        // Byte k of the terminal constant is 0.
        if (g == "@c0z") return s_cnst_byte(s, 0) == 0;
        if (g == "@c1z") return s_cnst_byte(s, 1) == 0;
        if (g == "=x") return s_same(s, s.x);
        if (g == "=y") return s_same(s, s.y);
        // Tells whether the result lives in the pointer register itself. The offset is not
        // compared.
        if (g == "=F0") return result_rec()->sym == FSR0Lsym;
        if (g == "=TP") return result_rec()->sym == TBLPTRLsym;
        if (g == "@add") return cop() == B_ADD;
        if (g == "@and") return cop() == B_AND;
        if (g == "@or") return cop() == B_OR;
        if (g == "@xor") return cop() == B_XOR;
        if (g == "@andxor") return cop() == B_AND || cop() == B_XOR;
        if (g == "@orxor") return cop() == B_OR || cop() == B_XOR;
        s_bad("unknown guard " + g);
    }

    // Checks a condition that the whole rule depends on. Unlike a guard, a requirement that fails
    // is fatal, because the rule should not have been selected for this tree.
    void require(const std::string &r) {
        bool ok;
        if (r == "!add")
            ok = cop() == B_ADD;
        else if (r == "!nadd")
            ok = cop() != B_ADD;
        else if (r == "!and")
            ok = cop() == B_AND;
        else if (r == "!or")
            ok = cop() == B_OR;
        else if (r == "!andxor")
            ok = cop() == B_AND || cop() == B_XOR;
        else if (r == "!L1")
            ok = static_cast<uint16_t>(s_cnst16(s.x)) == 1;
        else if (r == "!R1")
            ok = static_cast<uint16_t>(s_cnst16(s.y)) == 1;
        else if (r == "!L0")
            ok = static_cast<uint16_t>(s_cnst16(s.x)) == 0;
        else if (r == "!R0")
            ok = static_cast<uint16_t>(s_cnst16(s.y)) == 0;
        else if (r == "!RFFFF")
            ok = static_cast<uint16_t>(s_cnst16(s.y)) == 0xFFFF;
        else if (r == "!cnf")
            ok = s_constant(s).rec->gcnst.type != FLOAT_CONST;
        else
            s_bad("unknown requirement " + r);
        if (!ok) s_bad("the rule's requirement " + r + " does not hold");
    }

    // Emits the first alternative whose guards hold.
    void run(const std::string &sequence) {
        // The text holds requirements, then alternatives separated by "||", each with optional
        // guards before a colon. In "!nadd =x: OPLO y,F || OPLO y,W", an add is rejected, the
        // first form is used when result and x share a location, and the second otherwise.
        std::string text = sequence;
        // Requirements before the first instruction.
        while (!text.empty() && text[0] == '!') {
            // A requirement ends at a space or a semicolon, and several may follow each other.
            size_t end = text.find_first_of(" ;");
            require(text.substr(0, end));
            text = end == std::string::npos ? "" : s_trim(text.substr(end + 1));
        }
        // Alternatives are tried from left to right. One without guards always applies, so those
        // written after it are never reached.
        for (const std::string &alternative : s_split(text, "||")) {
            std::string body = alternative;
            bool chosen = true;
            if (!body.empty() && (body[0] == '=' || body[0] == '@')) {
                size_t colon = body.find(':');
                std::string guards = body.substr(0, colon);
                body = body.substr(colon + 1);
                size_t at = 0;
                while (at < guards.size()) {
                    // Guards are written without separators, as in "=x@neg:", so the search starts
                    // one character on to find where the next begins. All of them have to hold.
                    size_t next = guards.find_first_of("=@", at + 1);
                    // Later guards are still evaluated after one has failed, so each must make
                    // sense for the rule: @neg needs a constant operand even where =x is false.
                    if (!guard(guards.substr(at, next == std::string::npos ? std::string::npos : next - at)))
                        chosen = false;
                    at = next == std::string::npos ? guards.size() : next;
                }
            }
            if (!chosen) continue;
            for (const std::string &ins : s_split(body, ";"))
                if (!ins.empty()) instruction(ins);
            // An alternative with an empty body also counts as chosen and leaves the operands'
            // code as the whole result.
            return;
        }
        s_bad("no alternative of the rule applies");
    }
};

// An operand behind FSR0 is read through POSTINC0 at offset 0. Each access moves to the next byte,
// so its bytes must be used in order, low byte first.
sym_record *s_src_sym(const a16_operand &o) { return o.place == 'F' ? POSTINC0sym : o.rec->sym; }
int32_t s_src_off(const a16_operand &o) { return o.place == 'F' ? 0 : o.rec->offset; }
int s_banked(char place) { return place == 'B' || place == 'b' ? 1 : 0; }

}  // namespace

// Runs a rule's instruction text: the operands' code comes first, the emitted instructions follow,
// and the joined list becomes the result's code.
void a16(pcodell_t *p, const char *shape_text, const char *sequence) {
    shape s = s_shape(p, shape_text);
    builder b{p, s, s_joined(s)};
    b.run(sequence);
    result_rec()->ilist = b.list;
}

void a16_opF16(pcodell_t *p, const char *shape_text) {
    shape s = s_shape(p, shape_text);
    // The operand behind FSR0 is the one combined through POSTINC0.
    const a16_operand &w = s.x.place == 'F' ? s.y : s.x;
    // For shape "A=F,B" the right operand becomes w and the left one t. When neither operand is F,
    // w is the left and t the right.
    const a16_operand &t = s.x.place == 'F' ? s.x : s.y;
    attrib_record *d = result_rec();
    bool store = s.dest == 'A' || s.dest == 'B';
    // Mode 2 goes with a RAM destination and its symbol. Other destinations use mode 1 and a null
    // symbol, though the result's offset is still passed.
    ocode_t *code =
        okzopF16(s.op->data.expr.cop, store ? 2 : 1, store ? d->sym : nullptr, d->offset, s.dest == 'B', w.rec->sym,
                 w.rec->offset, s_banked(w.place), s_src_sym(t), s_src_off(t), s_banked(t.place), p->line, p->file);
    // The operands' code has to run before the operation, since it sets up what the operation
    // reads, such as FSR0 for an F operand.
    d->ilist = objAppend(s_joined(s), code);
}

void a16_opGconst16(pcodell_t *p, const char *shape_text) {
    shape s = s_shape(p, shape_text);
    const a16_operand &c = s_constant(s);
    // The constant may stand on either side; comparing addresses finds the other operand, which
    // supplies the variable location.
    const a16_operand &v = &c == &s.x ? s.y : s.x;
    attrib_record *d = result_rec();
    const attrib_record *k = c.rec;
    intptr_t value = k->gcnst.type == RELOC_CONST ? reinterpret_cast<intptr_t>(k->gcnst.sym) : k->gcnst.value;
    ocode_t *code = okzopGconst16(s.op->data.expr.cop, 2, d->sym, d->offset, s.dest == 'B', k->gcnst.type, value,
                                  k->gcnst.offset, v.rec->sym, v.rec->offset, s_banked(v.place), p->line, p->file);
    d->ilist = objAppend(s_joined(s), code);
}

void a16_opLiteral8(pcodell_t *p, const char *shape_text) {
    shape s = s_shape(p, shape_text);
    const a16_operand &c = s_constant(s);
    const a16_operand &v = &c == &s.x ? s.y : s.x;
    // Takes the constant from icnst instead of gcnst, so no address constants are handled here,
    // and passes no destination symbol or offset.
    ocode_t *code = okzopLiteral16(s.op->data.expr.cop, 1, nullptr, 0, 0, c.rec->icnst, v.rec->sym, v.rec->offset,
                                   s_banked(v.place), p->line, p->file);
    result_rec()->ilist = objAppend(s_joined(s), code);
}

void a16_down(pcodell_t *, int leaf, int words) {
    const attrib_record *d = result_rec();
    attrib_record *to = leaf_rec(leaf);
    to->offset = d->offset;
    // The levels build on each other: words 1 hands the leaf the offset alone, 2 adds the symbol,
    // and 3 adds the size as well. Fields not covered keep what the leaf already had.
    if (words >= 2) to->sym = d->sym;
    if (words >= 3) to->size = d->size;
}

}  // namespace kz
