// Emitting the steps of a 16-bit rule template's sequence.
#include "codegen/grammar/shared/sequence_emit.h"

#include <cstdlib>
#include <string>
#include <unordered_map>

#include "codegen/costs.h"
#include "codegen/genkz-16.h"
#include "codegen/genkz-8.h"
#include "codegen/genkz.h"
#include "codegen/genlayer.h"
#include "codegen/grammar/engine/reduce.h"
#include "codegen/grammar/shared/rule_emitter.h"
#include "codegen/inst.h"
#include "codegen/olayer.h"
#include "codegen/stkanalysis.h"
#include "common/assert.h"
#include "translate/pcodell.h"

namespace kz::seq {

namespace {

// Reports an internal error and does not return. The abort after _assert keeps the noreturn
// promise even if _assert comes back, and functions such as s_register and guard rely on it to end
// without a return value.
[[noreturn]] void s_bad(const std::string &what) {
    _assert(what.c_str(), __FILE__, __LINE__);
    std::abort();
}

// Each text read once; the stored copy guards against a different text at
// an address that is reused.
struct cached {
    std::string text;
    program steps;
};

// The cache is keyed by the address of the text, so equal texts at two addresses are parsed and
// stored separately. The returned reference stays valid as the cache grows, because unordered_map
// does not move its elements.
const program &s_program(const char *text) {
    static std::unordered_map<const char *, cached> cache;
    cached &c = cache[text];
    // The string comparison is by content, not by address. A new entry has no alternatives yet,
    // which also sends it to the parser.
    if (c.text != text || c.steps.alternatives.empty()) {
        error err;
        if (!parse_sequence(text, nullptr, c.steps, err))
            s_bad("malformed sequence \"" + std::string(text) + "\": " + err.what + " at column " +
                  std::to_string(err.column));
        // Stored only after a successful parse, so that an entry's text and steps belong together.
        c.text = text;
    }
    return c.steps;
}

sym_record *s_register(reg r) {
    switch (r) {
        case reg::WREG: return WREGsym;
        case reg::STATUS: return STATUSsym;
        case reg::INDF0: return INDF0sym;
        case reg::POSTINC0: return POSTINC0sym;
        case reg::POSTDEC0: return POSTDEC0sym;
        case reg::PREINC0: return PREINC0sym;
        case reg::INDF1: return INDF1sym;
        case reg::PLUSW1: return PLUSW1sym;
        case reg::POSTDEC1: return POSTDEC1sym;
        case reg::TABLAT: return TABLATsym;
        case reg::PRODL: return PRODLsym;
        case reg::PRODH: return PRODHsym;
        case reg::FSR0L: return FSR0Lsym;
        case reg::TBLPTRL: return TBLPTRLsym;
        case reg::TBLPTRH: return TBLPTRHsym;
        case reg::INDF2: return INDF2sym;
        case reg::PLUSW2: return PLUSW2sym;
    }
    // The switch has no default; a value without a symbol ends here.
    s_bad("no register");
}

// The result's location equals operand o's.
bool s_same(const operands &s, const leaf &o) {
    const attrib_record *d = result_rec();
    // A slot is known by its frame offset alone, while RAM needs symbol and offset to agree. Mixed
    // kinds never match: a slot at offset 4 and a RAM operand at offset 4 give false.
    if (s.form.dest == 'S' && is_slot(o.place)) return d->offset == o.rec->offset;
    if ((s.form.dest == 'A' || s.form.dest == 'B') && is_ram(o.place)) return d->sym == o.rec->sym && d->offset == o.rec->offset;
    return false;
}

// Read from the tree node, since a terminal has no record. The callers mask or cast the result,
// because a negative value would otherwise carry its sign into the upper bits.
int32_t s_cnst16(const leaf &o) { return o.node->data.expr.cnst.value.value.int16; }

// Byte k of the terminal constant.
int32_t s_cnst_byte(const operands &s, int k) { return (s_cnst16(constant(s, 'N')) >> (8 * k)) & 0xFF; }

// The low byte of the 8-bit constant's record.
int32_t s_icnst(const operands &s) { return constant(s, 'k').rec->icnst & 0xFF; }

// A file operand: a RAM location, or a frame slot.
struct file {
    // Not consulted for a slot, which is addressed by its offset alone.
    sym_record *sym = nullptr;
    int32_t off = 0;
    bool slot = false;
    // Read by the BS step and the bit-test branches. The other file instructions here do not look
    // at it, so a sequence has to select the bank in an earlier step.
    bool banked = false;
};

// Turns one parsed sequence into instructions: run checks the requirements and picks an
// alternative, then instruction emits its steps one by one, with resolve finding their file
// operands. The operands are held by reference and must outlive the builder. The two fields are
// initialized by position in emit, so their order matters.
struct builder {
    rule_emitter e;
    const operands &s;

    // Works from the operand's name: 'r' is a fixed register, 'd' the rule's result, 'x' the left
    // leaf and anything else the right leaf. The operand's plus is added to the offset, so plus 1
    // on a 16-bit value reaches its high byte.
    file resolve(const operand &o) {
        file f;
        if (o.name == 'r') {
            f.sym = s_register(o.r);
            f.off = o.plus;
            return f;
        }
        if (o.name == 'd') {
            // Whether the result is a slot or banked comes from the rule's shape; the record
            // supplies just the symbol and the offset.
            const attrib_record *d = result_rec();
            f.slot = s.form.dest == 'S';
            f.banked = s.form.dest == 'B';
            f.sym = d->sym;
            f.off = d->offset + o.plus;
            return f;
        }
        const leaf &l = o.name == 'x' ? s.x : s.y;
        // Constants and other leaves without a file address are refused before their record is
        // read.
        if (!(is_ram(l.place) || is_slot(l.place))) s_bad(std::string("no file operand ") + o.name);
        f.slot = is_slot(l.place);
        f.banked = is_banked(l.place);
        f.sym = l.rec->sym;
        f.off = l.rec->offset + o.plus;
        return f;
    }

    // As in the instruction set, d is 0 to leave the result in W and 1 to write it back to the
    // file operand.
    void file_op(int opcode, const file &f, int d) {
        if (f.slot)
            e.add(ikz_opWF_idx(opcode, f.off, d));
        else
            e.add(ikz_opWF(opcode, f.sym, f.off, d));
    }

    // Read from the operation's node, which is not the root when the rule narrows its result.
    int cop() const { return s.op->data.expr.cop; }

    void need_cop_in_add_to_xor() const {
        // The range test needs the four operators to be consecutive. They also index the lo and hi
        // tables in instruction directly, so this check must come before the lookup.
        if (cop() < B_ADD || cop() > B_XOR) s_bad("operation outside add, and, or and xor");
    }

    // The constant's loaders.
    void literal(op what) {
        const attrib_record *c = constant(s).rec;
        int kind = c->gcnst.type;
        // An address constant passes its symbol pointer through the same integer parameter that
        // otherwise holds the number; kind tells the loaders which one it is.
        intptr_t value = kind == RELOC_CONST ? reinterpret_cast<intptr_t>(c->gcnst.sym) : c->gcnst.value;
        int32_t off = c->gcnst.offset;
        src_pos pos = pos_of(e.p);
        switch (what) {
            case op::LO: e.add(okzLoadLiteralW(kind, value, off, pos)); break;
            case op::HI: e.add(okzLoadLiteralHighW(kind, value, off, pos)); break;
            case op::ADDLO: e.add(okzAddLiteralW(kind, value, off, pos)); break;
            case op::SUBLO: e.add(okzSubLiteralW(kind, value, off, pos)); break;
            // Reached for LITLO, whose instruction depends on the operator in the tree. After the
            // check the inner default can only be B_XOR.
            default:
                need_cop_in_add_to_xor();
                switch (cop()) {
                    case B_ADD: e.add(okzAddLiteralW(kind, value, off, pos)); break;
                    case B_AND: e.add(okzAndLiteralW(kind, value, off, pos)); break;
                    case B_OR: e.add(okzORLiteralW(kind, value, off, pos)); break;
                    default: e.add(okzXORLiteralW(kind, value, off, pos)); break;
                }
        }
    }

    // A bit number, or the terminal constant's one bit set or clear.
    int bit(int value) {
        // Negative values are markers asking for the bit to be found in the constant.
        if (value >= 0) return value;
        int32_t c = s_cnst_byte(s, 0);
        // Only the low byte counts. A constant of 0x08 with BIT_SET gives bit 3; 0xF7 with the
        // other marker is inverted to 0x08 and also gives 3. The cast drops the upper ones that ~
        // produces, which would otherwise hide the single bit.
        int b = log2(static_cast<uint8_t>(value == BIT_SET ? c : ~c));
        if (b < 0) s_bad(std::string("the constant has not one bit ") + (value == BIT_SET ? "set" : "clear"));
        return b;
    }

    void instruction(const step &st) {
        // Indexed by the distance from op::MOVF, so the entries must keep the order of the op
        // enumeration from MOVF to COMF.
        static const int file_opcodes[] = {MOVF, ADDWF, ADDWFC, ANDWF, IORWF, XORWF, SUBWF,
                                           SUBWFB, SUBFWB, INCF, DECF, RLCF, COMF};
        // Indexed by the operator. The high byte adds with carry: for 0x12FF + 0x0001 the low
        // bytes give 0x00 and a carry, and the high byte becomes 0x13. The logical operators have
        // no carry, so both tables agree there.
        static const int lo[] = {ADDWF, ANDWF, IORWF, XORWF}, hi[] = {ADDWFC, ANDWF, IORWF, XORWF};
        using literal_branch = ocode_t *(*)(int32_t, src_pos);
        // In the order of op::BN to op::BNZ, like the table of file opcodes above.
        static const literal_branch branches[] = {ocodeBNLiteral, ocodeBNNLiteral, ocodeBCLiteral,
                                                  ocodeBNCLiteral, ocodeBZLiteral, ocodeBNZLiteral};
        src_pos pos = pos_of(e.p);
        switch (st.code) {
            case op::MOVF: case op::ADDWF: case op::ADDWFC: case op::ANDWF: case op::IORWF: case op::XORWF:
            case op::SUBWF: case op::SUBWFB: case op::SUBFWB: case op::INCF: case op::DECF: case op::RLCF:
            case op::COMF:
                file_op(file_opcodes[static_cast<int>(st.code) - static_cast<int>(op::MOVF)], resolve(st.f), st.value);
                break;
            case op::OPLO:
            case op::OPHI:
                need_cop_in_add_to_xor();
                file_op(st.code == op::OPLO ? lo[cop()] : hi[cop()], resolve(st.f), st.value);
                break;
            case op::MOVWF:
            case op::CLRF:
            case op::SETF:
            case op::NEGF:
            case op::MULWF: {
                file f = resolve(st.f);
                if (st.code == op::MOVWF)
                    e.add(f.slot ? ikz_MOVWF_idx(f.off) : ikz_MOVWF(f.sym, f.off, 0));
                else if (st.code == op::CLRF)
                    e.add(f.slot ? ikz_CLRF_idx(f.off) : ikz_CLRF(f.sym, f.off, 0));
                else if (st.code == op::SETF)
                    e.add(f.slot ? ikz_SETF_idx(f.off) : ikz_SETF(f.sym, f.off, 0));
                else if (st.code == op::NEGF)
                    e.add(f.slot ? ikz_NEGF_idx(f.off) : ikz_NEGF(f.sym, f.off));
                else
                    e.add(f.slot ? ikz_MULWF_idx(f.off) : ikz_MULWF(f.sym, f.off));
                break;
            }
            case op::BS: {
                file f = resolve(st.f);
                // Emits nothing for slots and unbanked operands, so one sequence text can serve
                // banked and unbanked places alike.
                if (f.banked) e.add(okzBanksel(f.sym, f.off, pos));
                break;
            }
            case op::BSF:
            case op::BCF:
            case op::BTG: {
                file f = resolve(st.f);
                // The bit may come from the constant, so that OR with 0x10, for instance, can
                // become a BSF of bit 4.
                int b = bit(st.value);
                if (st.code == op::BSF)
                    e.add(f.slot ? ikz_BSF_idx(f.off, b) : ikz_BSF(f.sym, f.off, b));
                else if (st.code == op::BCF)
                    e.add(f.slot ? ikz_BCF_idx(f.off, b) : ikz_BCF(f.sym, f.off, b));
                else
                    e.add(f.slot ? ikz_BTG_idx(f.off, b) : ikz_BTG(f.sym, f.off, b));
                break;
            }
            case op::BTFSC:
            case op::BTFSS:
            case op::BTFBC:
            case op::BTFBS: {
                // Branches +n when the bit is clear (BTFBC) or set (BTFBS);
                // BTFSC and BTFSS are the branches over the next instruction.
                file f = resolve(st.f);
                bool skip = st.code == op::BTFSC || st.code == op::BTFSS;
                // Distances count instructions from the branch itself: 1 would be the next
                // instruction, so 2 passes over exactly one.
                int32_t n = skip ? 2 : st.distance;
                bool clear = st.code == op::BTFSC || st.code == op::BTFBC;
                if (f.slot)
                    e.add(clear ? ocodeBTFBCLiteral_idx(f.off, st.value, n, pos)
                                : ocodeBTFBSLiteral_idx(f.off, st.value, n, pos));
                else
                    e.add(clear ? ocodeBTFBCLiteral(f.sym, f.off, f.banked, st.value, n, pos)
                                : ocodeBTFBSLiteral(f.sym, f.off, f.banked, st.value, n, pos));
                break;
            }
            case op::BN: case op::BNN: case op::BC: case op::BNC: case op::BZ: case op::BNZ:
                e.add(branches[static_cast<int>(st.code) - static_cast<int>(op::BN)](st.distance, pos));
                break;
            case op::MOVLW: e.add(ikz_MOVLW(st.value)); break;
            // The low byte of an operand's frame offset.
            case op::MOVLW_OFF: e.add(ikz_MOVLW((st.f.name == 'x' ? s.x : s.y).rec->offset & 0xFF)); break;
            // A byte of the terminal constant.
            case op::MOVLW_C: e.add(ikz_MOVLW(s_cnst_byte(s, st.value))); break;
            case op::ANDLW_C: e.add(ikz_ANDLW(s_cnst_byte(s, st.value))); break;
            // The 8-bit constant's low byte, or (-k) its negation's.
            case op::OPLW: e.add(okzcopLW(cop(), s_icnst(s), pos)); break;
            // The mask keeps the negation in 8 bits: for a constant of 3 the literal is 0xFD, and
            // adding it to W subtracts 3 modulo 256.
            case op::ADDLW: e.add(ikz_ADDLW(st.value ? -s_icnst(s) & 0xFF : s_icnst(s))); break;
            case op::MULLW: e.add(ikz_MULLW(s_icnst(s))); break;
            // LITLO has no case of its own in literal and takes its default branch.
            case op::LO: case op::HI: case op::ADDLO: case op::SUBLO: case op::LITLO: literal(st.code); break;
            // The table reads leave their byte in TABLAT, from where a later step has to fetch it.
            case op::TBLRD_POSTINC: e.add(ikz_TBLRDPOSTINC()); break;
            case op::TBLRD_POSTDEC: e.add(ikz_TBLRDPOSTDEC()); break;
            case op::TBLRD: e.add(ikz_TBLRD()); break;
            case op::TBLRD_PREINC: e.add(ikz_TBLRDPREINC()); break;
            case op::TBLWT_POSTINC: e.add(ikz_TBLWTPOSTINC()); break;
            case op::TBLWT_POSTDEC: e.add(ikz_TBLWTPOSTDEC()); break;
            case op::TBLWT: e.add(ikz_TBLWT()); break;
            case op::BNC2: e.add(ocodeBNCLiteral(2, pos)); break;
            // Skips the next instruction when STATUS C (bit 0) is set.
            case op::SKIPC: e.add(ocodeBTFBSLiteral(STATUSsym, 0, 0, 0, 2, pos)); break;
            // The step's distance field holds the number of the FSR here, and its value the amount
            // subtracted.
            case op::SUBFSR: e.add(ikz_SUBFSR(st.distance, st.value)); break;
            case op::MOVFF: {
                // The slot flags are not looked at, so both operands must be RAM or registers;
                // moves out of frame slots use MOVSS and MOVSF.
                file from = resolve(st.f), to = resolve(st.g);
                e.add(okzMovFFX(1, from.sym, from.off, to.sym, to.off, pos));
                break;
            }
            // Both operands are slots, so their offsets are enough.
            case op::MOVSS: e.add(okzMovSS(resolve(st.f).off, resolve(st.g).off, pos)); break;
            case op::MOVSF: {
                file to = resolve(st.g);
                e.add(okzMovSF(resolve(st.f).off, to.sym, to.off, pos));
                break;
            }
        }
        // The change in stack use is recorded after the step's instruction has been added; 0 means
        // there is nothing to record.
        if (st.record) e.stack(st.record);
    }

    // The general constant's kind: an integer with its sign bit (bit 15)
    // set or clear, or an address.
    bool constant_is(uint32_t what) {
        const attrib_record *c = constant(s).rec;
        if (what == G_ADDR) return c->gcnst.type == RELOC_CONST;
        // Only bit 15 decides: 0x7FFF counts as positive, 0x8000 as negative. A float constant
        // meets none of the three guards, since the sign guards also ask for INT_CONST.
        bool negative = (c->gcnst.value >> 15) & 1;
        return c->gcnst.type == INT_CONST && negative == (what == G_NEG);
    }

    // Answers for a single guard bit. A false result only passes over the alternative, unlike a
    // failed requirement, which is an internal error.
    bool guard(uint32_t g) {
        switch (g) {
            case G_NEG: case G_POS: case G_ADDR: return constant_is(g);
            // Byte k of the terminal constant is 0.
            case G_C0Z: return s_cnst_byte(s, 0) == 0;
            case G_C1Z: return s_cnst_byte(s, 1) == 0;
            // True when the result lies where the left operand already is, so an alternative can
            // work in place.
            case G_X: return s_same(s, s.x);
            case G_Y: return s_same(s, s.y);
            case G_F0: return result_rec()->sym == FSR0Lsym;
            case G_TP: return result_rec()->sym == TBLPTRLsym;
            case G_ADD: return cop() == B_ADD;
            case G_AND: return cop() == B_AND;
            case G_OR: return cop() == B_OR;
            case G_XOR: return cop() == B_XOR;
            case G_ANDXOR: return cop() == B_AND || cop() == B_XOR;
            case G_ORXOR: return cop() == B_OR || cop() == B_XOR;
        }
        s_bad("unknown guard");
    }

    // Answers for a single requirement bit. The R_L and R_R tests read the left or right node as a
    // terminal constant without checking its place, so a rule may name them only where its shape
    // has such a constant.
    bool holds(uint32_t r) {
        switch (r) {
            case R_ADD: return cop() == B_ADD;
            case R_NADD: return cop() != B_ADD;
            case R_AND: return cop() == B_AND;
            case R_OR: return cop() == B_OR;
            case R_XOR: return cop() == B_XOR;
            case R_ANDXOR: return cop() == B_AND || cop() == B_XOR;
            case R_L1: return static_cast<uint16_t>(s_cnst16(s.x)) == 1;
            case R_R1: return static_cast<uint16_t>(s_cnst16(s.y)) == 1;
            case R_L0: return static_cast<uint16_t>(s_cnst16(s.x)) == 0;
            case R_R0: return static_cast<uint16_t>(s_cnst16(s.y)) == 0;
            // Without the cast a constant of -1 would not compare equal to 0xFFFF.
            case R_RFFFF: return static_cast<uint16_t>(s_cnst16(s.y)) == 0xFFFF;
            // The low byte alone: an 8-bit constant's.
            case R_LBFF: return (s_cnst16(s.x) & 0xFF) == 0xFF;
            // Looser than R_R0: 0x0100 passes here, because its low byte is 0, but fails there.
            case R_RB0: return (s_cnst16(s.y) & 0xFF) == 0;
            case R_RB1: return (s_cnst16(s.y) & 0xFF) == 1;
            case R_RBFF: return (s_cnst16(s.y) & 0xFF) == 0xFF;
            case R_CNF: return constant(s).rec->gcnst.type != FLOAT_CONST;
        }
        s_bad("unknown requirement");
    }

    // Emits the first alternative whose guards hold.
    void run(const program &prog) {
        // All the requirements named by the rule are checked before the first instruction is
        // emitted.
        for (int i = 0; i < requirement_count; i++)
            if ((prog.requirements & requirements[i].bit) && !holds(requirements[i].bit))
                s_bad(std::string("the rule's requirement ") + requirements[i].name + " does not hold");
        // The order in the text matters: an alternative without guards always applies and hides
        // those after it, so the special cases must come first.
        for (const alternative &alt : prog.alternatives) {
            bool chosen = true;
            // Every guard named must hold. Guards not named are not evaluated, which matters
            // because some of them look up a constant operand that the rule may not have.
            for (int i = 0; i < guard_count && chosen; i++)
                if (alt.guards & guards[i].bit) chosen = guard(guards[i].bit);
            if (!chosen) continue;
            for (const step &st : alt.steps) instruction(st);
            return;
        }
        // The alternatives of a rule must between them cover each case it can match.
        s_bad("no alternative of the rule applies");
    }
};

}  // namespace

// Parses the text at each call; only sequences are cached.
shape shape_of(const char *text) {
    shape s;
    error err;
    if (!parse_shape(text, s, err))
        s_bad("malformed shape \"" + std::string(text) + "\": " + err.what + " at column " + std::to_string(err.column));
    return s;
}

operands resolve(pcodell_t *p, const char *shape_text) {
    operands s;
    s.form = shape_of(shape_text);
    // When the rule narrows, the root is the conversion and the operation lies below it.
    s.op = s.form.narrowing ? LEFT_CHILD(p) : p;
    s.x.place = s.form.left;
    s.y.place = s.form.right;
    s.x.node = LEFT_CHILD(s.op);
    s.y.node = RIGHT_CHILD(s.op);
    // Records are numbered from left to right, skipping leaves that have none. With a terminal on
    // the left and RAM on the right, the right leaf gets record 0 and records ends as 1. The left
    // leaf must therefore be handled first.
    if (has_record(s.x.place)) s.x.rec = leaf_rec(s.records++);
    if (has_record(s.y.place)) s.y.rec = leaf_rec(s.records++);
    return s;
}

ocode_t *joined(const operands &s) {
    // With one record there is nothing to join, and the other leaf's record is null.
    if (s.records == 1) return (s.x.rec ? s.x.rec : s.y.rec)->ilist;
    if (s.records == 0) return nullptr;
    // The operand whose code must run first is the first argument; any order other than RL puts
    // the left one first.
    if (s.form.order == join_order::RL) return objAppend(s.y.rec->ilist, s.x.rec->ilist);
    return objAppend(s.x.rec->ilist, s.y.rec->ilist);
}

// The left leaf is tried first, so it wins if both have this place. The reference points into the
// operands passed in and must not outlive them.
const leaf &constant(const operands &s, char place) {
    if (s.x.place == place) return s.x;
    if (s.y.place == place) return s.y;
    s_bad("the rule has no constant operand");
}

// The caller has to store the returned list; the result's record is not updated here. The operands
// must come from resolve on the same node, since p itself supplies the source position.
ocode_t *emit(pcodell_t *p, const operands &o, const char *sequence, ocode_t *list) {
    builder b{{p, list}, o};
    b.run(s_program(sequence));
    return b.e.list;
}

}  // namespace kz::seq
