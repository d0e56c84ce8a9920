// The traditional build's floating point; see trad_float_actions.h.
#include "codegen/grammar/traditional/trad_float_actions.h"

#include "codegen/genkz-8.h"
#include "codegen/genkz-float.h"
#include "codegen/genkz-mlib.h"
#include "codegen/genkz.h"
#include "codegen/genlayer.h"
#include "codegen/inst.h"
#include "codegen/olayer.h"
#include "codegen/grammar/shared/assign_actions.h"
#include "codegen/grammar/shared/core_actions.h"
#include "codegen/grammar/shared/core_emit.h"
#include "codegen/grammar/engine/reduce.h"
#include "codegen/grammar/shared/rule_emitter.h"
#include "codegen/grammar/traditional/trad_frame.h"
#include "common/assert.h"
#include "common/float.h"
#include "devices/mginst.h"
#include "translate/pcodell.h"

namespace kz {

namespace {

const uint32_t s_one = 0x3F800000u;  // the bits of 1.0

// A is the float from __AARGB2, B the one from __BARGB2.

void s_copy4(rule_emitter &e, sym_record *src, int32_t src_off, sym_record *dst, int32_t dst_off) {
    e.add(okzMovFFX(4, src, src_off, dst, dst_off, pos_of(e.p)));
}
void s_literal_into_b(rule_emitter &e, uint32_t bits) {
    e.add(okzMovLiteralFloat(BARGB2sym, 0, 0, bits, pos_of(e.p)));
}
// W stepped to the next (INCF) or previous (DECF) frame offset.
void s_step_w(rule_emitter &e, int opcode) { e.add(ikz_opWF(opcode, WREGsym, 0, 0)); }
// The float at FSR0 into A, FSR0 left at its byte 3.
void s_read_fsr0(rule_emitter &e) {
    for (int i = 0; i < 3; i++) e.movff(POSTINC0sym, 0, AARGB2sym, i);
    e.movff(INDF0sym, 0, AARGB2sym, 3);
}
// The four bytes from src written at FSR0 from byte 3 down; last is
// the register byte 0 goes through (INDF0 leaves FSR0 at byte 0).
void s_write_fsr0_down(rule_emitter &e, sym_record *src, sym_record *last) {
    for (int i = 3; i > 0; i--) e.movff(src, i, POSTDEC0sym, 0);
    e.movff(src, 0, last, 0);
}
// The four bytes from src written at FSR0 from byte 0 up (FSR0 at byte
// 0 before, at byte 3 after).
void s_write_fsr0_up(rule_emitter &e, sym_record *src) {
    for (int i = 0; i < 3; i++) e.movff(src, i, POSTINC0sym, 0);
    e.movff(src, 3, INDF0sym, 0);
}
// The frame float at off into A, W stepped with INCF or reloaded per
// byte.
void s_read_frame(rule_emitter &e, int32_t off, bool movlw_walk) {
    for (int i = 0; i < 4; i++) {
        if (movlw_walk) e.add(ikz_MOVLW((off + i) & 0xFF));
        else if (i == 0) e.add(ikz_MOVLW(off));
        else s_step_w(e, INCF);
        e.movff(PLUSW2sym, 0, AARGB2sym, i);
    }
}
// A written into the frame float from byte 0 up, W holding off already
// unless load_w.
void s_write_frame_up(rule_emitter &e, int32_t off, bool load_w) {
    if (load_w) e.add(ikz_MOVLW(off));
    for (int i = 0; i < 4; i++) {
        if (i > 0) s_step_w(e, INCF);
        e.movff(AARGB2sym, i, PLUSW2sym, 0);
    }
}
void s_write_frame_down(rule_emitter &e, int32_t off) {
    e.add(ikz_MOVLW((off + 3) & 0xFF));
    for (int i = 3; i >= 0; i--) {
        if (i < 3) s_step_w(e, DECF);
        e.movff(AARGB2sym, i, PLUSW2sym, 0);
    }
}
// The frame float at offset 0 read into A (or A written into it):
// bytes 0 and 1 through FSR2 itself, 2 and 3 through PLUSW2.
void s_frame0_with_a(rule_emitter &e, bool read) {
    sym_record *regs[] = {POSTINC2sym, POSTDEC2sym, PLUSW2sym, PLUSW2sym};
    for (int i = 0; i < 4; i++) {
        if (i == 2) e.add(ikz_MOVLW(2));
        if (i == 3) s_step_w(e, INCF);
        if (read) e.movff(regs[i], 0, AARGB2sym, i);
        else e.movff(AARGB2sym, i, regs[i], 0);
    }
}
// The old value of the frame float at off into dst and A (the new
// value) written in its place; with dst A itself the old bytes wait in
// B.
void s_frame_old_value(rule_emitter &e, int32_t off, sym_record *dst, int32_t dst_off, bool dst_is_a) {
    e.add(ikz_MOVLW(off + 3));
    if (dst_is_a) {
        for (int i = 3; i >= 0; i--) {
            if (i < 3) s_step_w(e, DECF);
            e.movff(PLUSW2sym, 0, BARGB2sym, i);
            e.movff(AARGB2sym, i, PLUSW2sym, 0);
        }
        s_copy4(e, BARGB2sym, 0, AARGB2sym, 0);
        return;
    }
    for (int i = 3; i >= 0; i--) {
        if (i < 3) s_step_w(e, DECF);
        e.movff(PLUSW2sym, 0, dst, dst_off + i);
    }
    s_write_frame_up(e, off, false);
}

bool s_is_a(const sym_record *sym, int32_t off) { return sym == AARGB2sym && off == 0; }

}  // namespace

void tf_constant(pcodell_t *p, int reg) {
    location dst{LOC_ACCESS, core_register(reg), 0};
    result_rec()->ilist =
        store_constant_bytes(nullptr, dst, 4, FLOAT_CONST, static_cast<int32_t>(p->data.expr.cnst.value.value.int32), 0, p);
}

void tf_binary(pcodell_t *p, sym_record *routine, int x_form, int y_form, int flags) {
    attrib_record *r = result_rec();
    const attrib_record *x = leaf_rec(0);
    rule_emitter e{p};
    if (y_form == TFY_ZERO) {
        e.add(x->ilist);
        s_literal_into_b(e, 0);
        if (x_form == TFX_VAR) s_copy4(e, x->sym, x->offset, AARGB2sym, 0);
    } else {
        const attrib_record *y = leaf_rec(1);
        if (x_form == TFX_A) {
            // x's code fills A: it comes last.
            e.add(y->ilist);
            e.add(x->ilist);
        } else {
            e.add(x->ilist);
            e.add(y->ilist);
            s_copy4(e, x->sym, x->offset, AARGB2sym, 0);
        }
        if (y_form == TFY_FRAME || y_form == TFY_FRAME0) {
            trad_place from{y_form == TFY_FRAME ? SK_FRAME : SK_FRAME0, nullptr, y->offset};
            e.add(trad_move_bytes(4, {SK_RAM, BARGB2sym, 0}, from, {INT_CONST, 0, 0},
                                  y_form == TFY_FRAME ? TF_WHOLE_OFFSET : 0, p));
        }
    }
    e.call(routine);
    if (flags & TFB_FLAG_Z) e.add(ikz_XORLW(1));
    if (flags & TFB_TO_DST) s_copy4(e, AARGB2sym, 0, r->sym, r->offset);
    r->ilist = e.list;
}

void tf_compound(pcodell_t *p, sym_record *routine, int lvalue, int constant) {
    attrib_record *r = result_rec();
    const attrib_record *x = leaf_rec(0);
    rule_emitter e{p};
    if (lvalue == TFL_VAR) {
        e.add(x->ilist);
        e.add(leaf_rec(1)->ilist);
        r->sym = x->sym;
        r->offset = x->offset;
        s_copy4(e, x->sym, x->offset, AARGB2sym, 0);
        e.call(routine);
        s_copy4(e, AARGB2sym, 0, x->sym, x->offset);
        r->ilist = e.list;
        return;
    }
    const attrib_record *y = constant ? nullptr : leaf_rec(1);
    // The pointer register is loaded last.
    if (y) e.add(y->ilist);
    e.add(x->ilist);
    if (lvalue == TFL_FSR0) {
        s_read_fsr0(e);
        s_copy4(e, y->sym, y->offset, BARGB2sym, 0);
        e.call(routine);
        s_write_fsr0_down(e, AARGB2sym, INDF0sym);
        r->ilist = e.list;
        return;
    }
    KZ_ASSERT(lvalue == TFL_TBLPTR);
    uint32_t bits = constant ? get_float_representation(static_cast<uint32_t>(p->right->data.expr.cnst.value.value.int32)) : 0;
    auto constant_byte = [&](int i) {
        uint8_t byte = static_cast<uint8_t>(bits >> (8 * i));
        // W still holds a byte equal to the one before.
        if (i == 0 || byte != static_cast<uint8_t>(bits >> (8 * (i - 1)))) e.add(ikz_MOVLW(byte));
        e.add(ikz_MOVWF(BARGB2sym, i, 0));
    };
    auto read_byte = [&](int i) {
        e.add(i < 3 ? ikz_TBLRDPOSTINC() : ikz_TBLRD());
        e.movff(TABLATsym, 0, AARGB2sym, i);
    };
    if (routine == FPD32sym) {
        if (constant)
            for (int i = 0; i < 4; i++) constant_byte(i);
        for (int i = 0; i < 4; i++) read_byte(i);
        if (!constant) s_copy4(e, y->sym, y->offset, BARGB2sym, 0);
    } else {
        for (int i = 0; i < 4; i++) {
            if (constant) constant_byte(i);
            read_byte(i);
            if (!constant) e.movff(y->sym, y->offset + i, BARGB2sym, i);
        }
    }
    // The multiplication routine keeps TBLPTR; the others may not.
    e.add(routine == FPM32sym ? okzCallCMATHKZ(routine, pos_of(p))
                              : okzCallKeepingTBLPTR(routine, pos_of(p)));
    for (int i = 3; i >= 0; i--) {
        e.movff(AARGB2sym, i, TABLATsym, 0);
        e.add(i > 0 ? ikz_TBLWTPOSTDEC() : ikz_TBLWT());
    }
    r->ilist = e.list;
}

void tf_step(pcodell_t *p, sym_record *routine, int lvalue, int result, int flags) {
    attrib_record *r = result_rec();
    const attrib_record *x = leaf_rec(0);
    sym_record *dst = r->sym;
    int32_t dst_off = r->offset;
    bool dst_is_a = result == TFS_OLD && s_is_a(dst, dst_off);
    bool increment = routine == FPA32sym;
    rule_emitter e{p};
    e.add(x->ilist);
    switch (lvalue) {
    case TFL_VAR:
        s_copy4(e, x->sym, x->offset, AARGB2sym, 0);
        s_literal_into_b(e, s_one);
        e.call(routine);
        if (result != TFS_OLD) {
            s_copy4(e, AARGB2sym, 0, x->sym, x->offset);
        } else if (dst_is_a) {
            // The old value waits in B while the new one is stored.
            s_copy4(e, x->sym, x->offset, BARGB2sym, 0);
            s_copy4(e, AARGB2sym, 0, x->sym, x->offset);
            s_copy4(e, BARGB2sym, 0, AARGB2sym, 0);
        } else {
            s_copy4(e, x->sym, x->offset, dst, dst_off);
            s_copy4(e, AARGB2sym, 0, x->sym, x->offset);
        }
        break;
    case TFL_FRAME0_FSR0:
        e.add(okzMovFFX(2, FSR2Lsym, 0, FSR0Lsym, 0, pos_of(p)));
        [[fallthrough]];
    case TFL_FSR0:
        if (result == TFS_OLD) e.add(okzBanksel(dst, dst_off, pos_of(p)));
        s_read_fsr0(e);
        s_literal_into_b(e, s_one);
        e.call(routine);
        if (result == TFS_NEW) {
            s_write_fsr0_down(e, AARGB2sym, POSTDEC0sym);
        } else if (result != TFS_OLD) {
            s_write_fsr0_down(e, AARGB2sym, INDF0sym);
        } else if (dst_is_a) {
            // The new value parked in B, the old one read back into A.
            s_copy4(e, AARGB2sym, 0, BARGB2sym, 0);
            for (int i = 3; i > 0; i--) e.movff(POSTDEC0sym, 0, AARGB2sym, i);
            e.movff(INDF0sym, 0, AARGB2sym, 0);
            s_write_fsr0_up(e, BARGB2sym);
        } else {
            for (int i = 3; i > 0; i--) e.movff(POSTDEC0sym, 0, dst, dst_off + i);
            e.movff(INDF0sym, 0, dst, dst_off);
            s_write_fsr0_up(e, AARGB2sym);
        }
        break;
    case TFL_FRAME:
        s_read_frame(e, x->offset, flags & TFS_MOVLW_WALK);
        s_literal_into_b(e, s_one);
        e.call(routine);
        if (result == TFS_OLD) s_frame_old_value(e, x->offset, dst, dst_off, dst_is_a);
        else if (result == TFS_STMT_UP) s_write_frame_up(e, x->offset, true);
        else s_write_frame_down(e, x->offset);
        break;
    case TFL_FRAME0:
        s_frame0_with_a(e, true);
        s_literal_into_b(e, s_one);
        e.call(routine);
        if (result == TFS_OLD) {
            s_frame_old_value(e, 0, dst, dst_off, dst_is_a);
        } else {
            s_frame0_with_a(e, false);
        }
        break;
    case TFL_TBLPTR:
        if (result == TFS_OLD)
            e.add(increment ? okzPstIncROMFloat(dst, dst_off, pos_of(p))
                            : okzPstDecROMFloat(dst, dst_off, pos_of(p)));
        else
            e.add(increment ? okzPreIncROMFloat(pos_of(p)) : okzPreDecROMFloat(pos_of(p)));
        break;
    default: KZ_ASSERT(0 && "a float lvalue of an increment"); break;
    }
    r->ilist = e.list;
}

}  // namespace kz
