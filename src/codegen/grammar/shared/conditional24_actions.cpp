#include "codegen/grammar/shared/conditional24_actions.h"

#include <cstdint>

#include "codegen/genkz-24.h"
#include "codegen/genkz-8.h"
#include "codegen/genkz.h"
#include "codegen/genlayer.h"
#include "codegen/grammar/shared/branch_actions.h"
#include "codegen/grammar/shared/conditional8_actions.h"
#include "codegen/grammar/shared/core_emit.h"
#include "codegen/grammar/engine/reduce.h"
#include "codegen/grammar/shared/rule_emitter.h"
#include "codegen/inst.h"
#include "codegen/olayer.h"
#include "codegen/stkanalysis.h"
#include "common/assert.h"
#include "frontend/symtbl.h"
#include "translate/pcodell.h"

namespace kz {

namespace {

// A multi-byte operand: its kind and its record.
struct wide_operand {
    int kind;
    const attrib_record *rec;
};

wide_operand leaf(int kind, int i) { return {kind, leaf_rec(i)}; }

// The wide_operand as the multi-byte idioms take it: a RAM symbol with its
// offset and banked flag, the INDF0 and TBLPTR markers, or no symbol and
// the frame offset.
struct triple {
    sym_record *sym;
    int32_t offset;
    int banked;
};

triple triple_of(const wide_operand &o) {
    switch (o.kind) {
    case OPND_RAM8:
    case OPND_SFR: return {o.rec->sym, o.rec->offset, 0};
    case OPND_RAM16: return {o.rec->sym, o.rec->offset, 1};
    case OPND_STK: return {nullptr, o.rec->offset, 0};
    case OPND_FSR0: return {INDF0sym, 0, 0};
    case OPND_TBLPTR: return {TBLPTRDEREFsym, 0, 0};
    }
    KZ_ASSERT(0 && "a multi-byte wide_operand the idioms take");
    return {};
}

// Operands held in a register, behind a pointer register or on the
// software stack: their code comes last, right before the compare reads
// them.
bool comes_last(int kind) {
    return kind == OPND_FSR0 || kind == OPND_TBLPTR || kind == OPND_SFR || kind == OPND_MARG || kind == OPND_W;
}

// The two leaves' code, the left one's first unless it must come last.
ocode_t *operands_code(const wide_operand &left, const wide_operand &right) {
    if (comes_last(left.kind)) return objAppend(right.rec->ilist, left.rec->ilist);
    return objAppend(left.rec->ilist, right.rec->ilist);
}

uint8_t byte_of(uint32_t value, int i) { return static_cast<uint8_t>(value >> (8 * i)); }

// The value of the rule's I_CNST24 or I_CNST32 node.
uint32_t constant_node(const pcodell_t *p, int n, int const_left) {
    const auto &v = (const_left ? p->left : p->right)->data.expr.cnst.value.value;
    return n == 3 ? v.int24 : v.int32;
}

// The one-leaf rules: the leaf's code opens the list.
rule_emitter one_leaf(const pcodell_t *p) { return {p, leaf_rec(0)->ilist}; }

// Byte i of a general constant into W, and SUBLW of byte 0.
ocode_t *load_constant_byte(const attrib_record *c, int i, const pcodell_t *p) {
    static ocode_t *(*const loaders[])(int, intptr_t, int32_t, src_pos) = {
        okzLoadLiteralW, okzLoadLiteralHighW, okzLoadLiteralUpperW, okzLoadLiteralVeryUpperW};
    return loaders[i](c->gcnst.type, gcnst_word(c), c->gcnst.offset, pos_of(p));
}
ocode_t *sublw_constant(const attrib_record *c, const pcodell_t *p) {
    intptr_t value = gcnst_word(c);
    if (c->gcnst.type == INT_CONST) value &= 0xFF;
    return okzSubLiteralW(c->gcnst.type, value, c->gcnst.offset, pos_of(p));
}

// The frame wide_operand and the other one of a rule that has one frame
// wide_operand, with the other on the side other_left names; q_other tells
// whether the other wide_operand is the subtrahend Q (x < y: Q = y; x > y: Q =
// x). The code: the frame wide_operand's, then the other's.
struct frame_pair {
    const attrib_record *frame, *other;
    int32_t k;
    bool q_other;
};
frame_pair frame_and(int is_gt, int other_left) {
    const attrib_record *frame = leaf_rec(other_left ? 1 : 0), *other = leaf_rec(other_left ? 0 : 1);
    return {frame, other, frame->offset, is_gt == other_left};
}
rule_emitter frame_first(const pcodell_t *p, const frame_pair &f) {
    return {p, objAppend(f.frame->ilist, f.other->ilist)};
}

// W holding byte i of the other wide_operand: frame - other (SUBWF, then
// SUBWFB) when the other is Q, else other - frame (SUBFWB, with no borrow
// into byte 0).
void subtract_w(rule_emitter &e, const frame_pair &f, int i) {
    if (f.q_other) {
        e.slot(i == 0 ? SUBWF : SUBWFB, f.k + i);
    } else {
        if (i == 0) e.carry(true);
        e.slot(SUBFWB, f.k + i);
    }
}

}  // namespace

// ---- ordered compares ----

void cmpw(pcodell_t *p, int n, int is_signed, int is_gt, int left, int right) {
    wide_operand l = leaf(left, 0), r = leaf(right, 1);
    triple a = triple_of(is_gt ? r : l), b = triple_of(is_gt ? l : r);
    rule_emitter e{p, operands_code(l, r)};
    e.add(okzCompareLong(is_signed, n, a.sym, a.offset, a.banked, b.sym, b.offset, b.banked, pos_of(p)));
    e.finish();
}

void cmpw_const(pcodell_t *p, int n, int is_signed, int is_gt, int const_left, int kind) {
    const attrib_record *c = leaf_rec(const_left ? 0 : 1);
    wide_operand x = leaf(kind, const_left ? 1 : 0);
    triple t = triple_of(x);
    rule_emitter e{p, objAppend(c->ilist, x.rec->ilist)};
    // x - k when k is the subtrahend, else k - x.
    int k_first = is_gt != const_left;
    e.add(okzCompareLongN_Iconst(k_first, is_signed, n, t.sym, t.offset, t.banked, c->icnst, pos_of(p)));
    e.finish();
}

void cmpw_gcnst(pcodell_t *p, int n, int is_signed, int is_gt, int const_left) {
    frame_pair f = frame_and(is_gt, const_left);
    const attrib_record *c = f.other;
    if (const_left)
        KZ_ASSERT(c->gcnst.type != FLOAT_CONST && "L_GCNST.type != FLOAT_CONST");
    else
        KZ_ASSERT(c->gcnst.type != FLOAT_CONST && "R_GCNST.type != FLOAT_CONST");
    rule_emitter e{p, objAppend(c->ilist, f.frame->ilist)};
    int top = n - 1;
    bool integer = c->gcnst.type == INT_CONST;
    bool negative = integer && (byte_of(static_cast<uint32_t>(c->gcnst.value), top) & 0x80);
    int32_t skip = 2 * n + 1;  // past the subtraction
    if (f.q_other) {
        // frame - c. An integer's sign is known now, an address's only
        // when the program runs.
        if (is_signed) {
            if (integer) {
                e.carry(negative);
                e.slot(MOVF, f.k + top);
                e.branch(negative ? ocodeBNNLiteral : ocodeBNLiteral, skip);
            } else {
                e.add(load_constant_byte(c, top, p));
                e.op(RLCF, WREGsym);
                e.add(load_constant_byte(c, top, p));
                e.slot(XORWF, f.k + top);
                e.branch(ocodeBNLiteral, skip);
            }
        }
        for (int i = 0; i < n; i++) {
            e.add(load_constant_byte(c, i, p));
            e.slot(i == 0 ? SUBWF : SUBWFB, f.k + i);
        }
    } else {
        // c - frame.
        if (is_signed) {
            e.slot(RLCF, f.k + top);
            if (integer) {
                e.branch(negative ? ocodeBNCLiteral : ocodeBCLiteral, skip);
            } else {
                e.add(load_constant_byte(c, top, p));
                e.slot(XORWF, f.k + top);
                e.branch(ocodeBNLiteral, skip);
            }
        }
        e.slot(MOVF, f.k);
        e.add(sublw_constant(c, p));
        for (int i = 1; i < n; i++) {
            e.add(load_constant_byte(c, i, p));
            e.slot(SUBFWB, f.k + i);
        }
    }
    e.finish();
}

void cmpw_zext(pcodell_t *p, int n, int is_signed, int is_gt, int w_left, int form) {
    frame_pair f = frame_and(is_gt, w_left);
    rule_emitter e = frame_first(p, f);
    int top = n - 1;
    // The upper bytes of the W wide_operand are 0.
    auto upper_bytes = [&] {
        for (int i = 1; i < n; i++) {
            e.movlw(0);
            subtract_w(e, f, i);
        }
    };
    if (f.q_other && is_signed) {
        // frame - w: a negative frame value is below w (C clear).
        if (form == SWA_SIGN_BRANCH) {
            e.add(ikz_MOVWF(PRODLsym, 0, 0));
            e.carry(false);
            e.slot(MOVF, f.k + top);
            e.branch(ocodeBNLiteral, 2 * n + 1);
            e.op(MOVF, PRODLsym);
        } else if (form == SWA_BIT_TEST) {
            e.carry(false);
            e.add(ocodeBTFBSLiteral_idx(f.k + top, 7, 2 * n, pos_of(p)));
        } else {
            e.add(ikz_MOVWF(PRODLsym, 0, 0));
            e.carry(false);
            e.add(ocodeBTFBSLiteral_idx(f.k + top, 7, 2 * n + 1, pos_of(p)));
            e.op(MOVF, PRODLsym);
        }
    } else if (is_signed) {
        // w - frame: a negative frame value is below w (C set).
        e.add(ikz_MOVWF(PRODLsym, 0, 0));
        e.slot(RLCF, f.k + top);
        e.branch(ocodeBCLiteral, 2 * n + 1);
        e.slot(MOVF, f.k);
        e.op(SUBWF, PRODLsym);
        upper_bytes();
        e.finish();
        return;
    }
    subtract_w(e, f, 0);
    upper_bytes();
    e.finish();
}

void cmpw_sext(pcodell_t *p, int n, int is_gt, int w_left, int prodh) {
    frame_pair f = frame_and(is_gt, w_left);
    rule_emitter e = frame_first(p, f);
    int top = n - 1;
    // The byte in PRODL, its extension (0x00 or 0xFF) in PRODH.
    e.add(ikz_MOVWF(PRODLsym, 0, 0));
    e.add(ikz_CLRF(PRODLsym, 1, 0));
    e.add(ocodeBTFBCLiteral(PRODLsym, 0, 0, 7, 2, pos_of(p)));
    e.add(ikz_SETF(PRODLsym, 1, 0));
    int sign_byte = prodh ? 1 : 0;
    if (f.q_other) {
        e.op(RLCF, PRODLsym, sign_byte);
        e.slot(MOVF, f.k + top);
        e.op(XORWF, PRODLsym, sign_byte);
        e.branch(ocodeBNLiteral, 2 * n + 1);
        e.op(MOVF, PRODLsym);
        e.slot(SUBWF, f.k);
        for (int i = 1; i < n; i++) {
            e.op(MOVF, PRODLsym, 1);
            e.slot(SUBWFB, f.k + i);
        }
    } else {
        e.slot(RLCF, f.k + top);
        e.slot(MOVF, f.k + top);
        e.op(XORWF, PRODLsym);
        e.branch(ocodeBNLiteral, 2 * n + 1);
        e.slot(MOVF, f.k);
        e.op(SUBWF, PRODLsym);
        for (int i = 1; i < n; i++) {
            e.op(MOVF, PRODLsym, 1);
            e.slot(SUBFWB, f.k + i);
        }
    }
    e.finish();
}

void cmpw_marg(pcodell_t *p, int n, int is_signed, int is_gt, int marg_left) {
    frame_pair f = frame_and(is_gt, marg_left);
    rule_emitter e = frame_first(p, f);
    int top = n - 1;
    // Byte i of the pushed value through PLUSW1, base bytes below FSR1.
    auto pushed_byte = [&](int i, int base) {
        e.movlw(i - base);
        e.op(MOVF, PLUSW1sym);
        e.stack(+1);
    };
    if (!is_signed) {
        for (int i = 0; i < n; i++) {
            pushed_byte(i, n);
            subtract_w(e, f, i);
        }
        e.pop(n);
        e.finish();
        return;
    }
    // FSR1 one down: INDF1 is the pushed value's top byte.
    e.pop(1);
    if (f.q_other)
        e.op(RLCF, INDF1sym);
    else
        e.slot(RLCF, f.k + top);
    e.slot(MOVF, f.k + top);
    e.op(XORWF, INDF1sym);
    e.branch(ocodeBNLiteral, 3 * n + (f.q_other ? 0 : 1));  // onto the final pop
    for (int i = 0; i < n; i++) {
        if (i < top)
            pushed_byte(i, top);
        else
            e.op(MOVF, INDF1sym);
        subtract_w(e, f, i);
    }
    e.pop(top);
    e.finish();
}

void cmpw_rom_signed(pcodell_t *p, int n, int is_gt, int rom_left) {
    frame_pair f = frame_and(is_gt, rom_left);
    rule_emitter e = frame_first(p, f);
    int top = n - 1;
    auto tblrd_times = [&](inst_t *(*make)(), int times) {
        for (int i = 0; i < times; i++) e.add(make());
    };
    if (f.q_other) {
        // frame - rom; TBLPTR stepped to the top byte for its sign and back.
        tblrd_times(ikz_TBLRDPREINC, top);
        e.op(RLCF, TABLATsym);
        e.slot(MOVF, f.k + top);
        e.op(XORWF, TABLATsym);
        e.branch(ocodeBNLiteral, top + 3 * n + 1);
        tblrd_times(ikz_TBLRDPOSTDEC, top);
        for (int i = 0; i < n; i++) {
            e.add(i < top ? ikz_TBLRDPOSTINC() : ikz_TBLRD());
            e.op(MOVF, TABLATsym);
            e.slot(i == 0 ? SUBWF : SUBWFB, f.k + i);
        }
    } else {
        // rom - frame.
        e.slot(RLCF, f.k + top);
        tblrd_times(ikz_TBLRDPREINC, top);
        e.op(MOVF, TABLATsym);
        e.slot(XORWF, f.k + top);
        e.branch(ocodeBNLiteral, top + 3 * n + 1);
        for (int i = 0; i < n; i++) {
            e.slot(MOVF, f.k + i);
            if (i == 0) tblrd_times(ikz_TBLRDPOSTDEC, top);
            e.add(i < top ? ikz_TBLRDPOSTINC() : ikz_TBLRD());
            e.op(i == 0 ? SUBWF : SUBWFB, TABLATsym);
        }
    }
    e.finish();
}

void cmpw_never(pcodell_t *p, int n, int const_left) {
    KZ_ASSERT(constant_node(p, n, const_left) == 0);
    rule_emitter e = one_leaf(p);
    e.carry(false);
    e.finish();
}

void cmpw_nonzero(pcodell_t *p, int n, int const_left) {
    KZ_ASSERT(constant_node(p, n, const_left) == 0);
    tstw(p, n, OPND_STK);
}

void cmpw_sign(pcodell_t *p, int n, int const_left) {
    KZ_ASSERT(constant_node(p, n, const_left) == 0);
    rule_emitter e = one_leaf(p);
    e.slot(RLCF, leaf_rec(0)->offset + n - 1);
    e.finish();
}

void cmpw_sign_masked(pcodell_t *p, int n) {
    KZ_ASSERT(constant_node(p, n, 0) == 0);
    const attrib_record *x = leaf_rec(0);
    rule_emitter e = one_leaf(p);
    e.add(okzBanksel(x->sym, x->offset, pos_of(p)));
    e.movlw(0x80);
    e.op(ANDWF, x->sym, x->offset + n - 1);
    e.finish();
}

// ---- equality and tests ----

void eqw(pcodell_t *p, int n, int left, int right, int swap) {
    wide_operand l = leaf(left, 0), r = leaf(right, 1);
    triple a = triple_of(swap ? r : l), b = triple_of(swap ? l : r);
    rule_emitter e{p, operands_code(l, r)};
    e.add(okzEqual(n, a.sym, a.offset, a.banked, b.sym, b.offset, b.banked, pos_of(p)));
    e.finish();
}

void eqw_gcnst(pcodell_t *p, int n, int const_left, int kind) {
    const attrib_record *c = leaf_rec(const_left ? 0 : 1);
    wide_operand x = leaf(kind, const_left ? 1 : 0);
    triple t = triple_of(x);
    rule_emitter e{p, objAppend(c->ilist, x.rec->ilist)};
    e.add(
        okzEqual_Gconst(n, t.sym, t.offset, t.banked, c->gcnst.type, gcnst_word(c), c->gcnst.offset, pos_of(p)));
    e.finish();
}

void eqw_marg(pcodell_t *p, int n, int marg_left) {
    frame_pair f = frame_and(0, marg_left);
    rule_emitter e = frame_first(p, f);
    // From the top byte down, popping as it goes.
    e.pop(1);
    e.op(MOVF, POSTDEC1sym);
    e.stack(-1);
    e.slot(XORWF, f.k + n - 1);
    if (n == 3) {
        // The first difference leaves, the pop completed on every path.
        sym_record *popped = e.new_label();
        e.branch(ocodeBNZLiteral, 6);  // onto the final pop, FSR1 one above
        e.op(MOVF, POSTDEC1sym);
        e.stack(-1);
        e.slot(XORWF, f.k + 1);
        e.branch_to(ocodeBNZSymbol, popped);  // FSR1 already in place
        e.op(MOVF, POSTINC1sym);
        e.stack(+1);
        e.slot(XORWF, f.k);
        e.pop(1);
        e.place(popped);
    } else {
        // Every byte read: the xors or-ed in PRODL, the last sets Z.
        e.add(ikz_MOVWF(PRODLsym, 0, 0));
        for (int i = n - 2; i >= 0; i--) {
            e.op(MOVF, i > 0 ? POSTDEC1sym : INDF1sym);
            if (i > 0) e.stack(-1);
            e.slot(XORWF, f.k + i);
            e.op(IORWF, PRODLsym, 0, TO_F);
        }
    }
    e.finish();
}

namespace {

// The frame value's byte 0 xored with W; a difference leaves for the label
// returned, placed after the rest of the test.
sym_record *low_byte_equal(rule_emitter &e, const frame_pair &f) {
    sym_record *differ = e.new_label();
    e.slot(XORWF, f.k);
    e.branch_to(ocodeBNZSymbol, differ);
    return differ;
}

}  // namespace

void eqw_sext(pcodell_t *p, int n, int w_left) {
    frame_pair f = frame_and(0, w_left);
    rule_emitter e = frame_first(p, f);
    sym_record *differ = low_byte_equal(e, f);
    // The low bytes agree, so the frame byte's bit 7 is W's sign: the
    // extension byte from it into PRODH.
    e.add(ikz_CLRF(PRODLsym, 1, 0));
    e.add(ocodeBTFBCLiteral_idx(f.k, 7, 2, pos_of(p)));
    e.add(ikz_SETF(PRODLsym, 1, 0));
    for (int i = 1; i < n; i++) {
        e.op(MOVF, PRODLsym, 1);
        e.slot(XORWF, f.k + i);
        if (i < n - 1) e.branch_to(ocodeBNZSymbol, differ);
    }
    e.place(differ);
    e.finish();
}

void eqw_zext(pcodell_t *p, int n, int w_left) {
    frame_pair f = frame_and(0, w_left);
    rule_emitter e = frame_first(p, f);
    sym_record *differ = low_byte_equal(e, f);
    for (int i = 1; i < n; i++) e.slot(i == 1 ? MOVF : IORWF, f.k + i);
    e.place(differ);
    e.finish();
}

void tstw(pcodell_t *p, int n, int kind) {
    const attrib_record *x = leaf_rec(0);
    rule_emitter e = one_leaf(p);
    if (kind == OPND_TBLPTR) {
        for (int i = 0; i < n; i++) {
            e.add(i < n - 1 ? ikz_TBLRDPOSTINC() : ikz_TBLRD());
            e.op(i == 0 ? MOVF : IORWF, TABLATsym);
        }
    } else {
        if (kind == OPND_RAM16) e.add(okzBanksel(x->sym, x->offset, pos_of(p)));
        for (int i = 0; i < n; i++) {
            int opcode = i == 0 ? MOVF : IORWF;
            if (kind == OPND_STK)
                e.slot(opcode, x->offset + i);
            else
                e.op(opcode, x->sym, x->offset + i);
        }
    }
    e.finish();
}

}  // namespace kz
