// The byte emitter of the traditional templates that work through the
// math-library bytes: operands copied into them from a variable, a frame
// byte, FSR0 or TBLPTR, the routine called, and the sign of a divisor
// tested where it lies.
#pragma once

#include "codegen/genkz-8.h"
#include "codegen/genkz.h"
#include "codegen/genlayer.h"
#include "codegen/inst.h"
#include "codegen/olayer.h"
#include "codegen/grammar/reduce.h"
#include "codegen/grammar/trad_arith_actions.h"
#include "common/assert.h"
#include "devices/mginst.h"
#include "translate/pcodell.h"

namespace kz {

// The instructions of one rule, each stamped with the root's position.
struct ta_emitter {
    const pcodell_t *p;
    ocode_t *list;

    void add(ocode_t *code) { list = objAppend(list, code); }
    void add(inst_t *ins) { list = objAppendInst(list, ins, p->line, p->file); }
    // The traditional MOVLW keeps its whole literal: a frame offset,
    // negative for a parameter, is passed as its low byte.
    void movlw(int32_t k) { add(ikz_MOVLW(k & 0xFF)); }
    void movff(sym_record *src, int32_t src_off, sym_record *dst, int32_t dst_off) {
        add(okzMovFFX(1, src, src_off, dst, dst_off, p->line, p->file));
    }
    void banksel(sym_record *sym, int32_t off) { add(okzBanksel(sym, off, p->line, p->file)); }
    void call(sym_record *routine) { add(okzCallCMATHKZ(routine, p->line, p->file)); }

    // The signed remainder by the literal k: k into __BARGB0, the call, and
    // the remainder negated for a negative k.
    void divide_by_literal(int32_t k) {
        add(okzStoreLiteralF(BARGB0sym, 0, 0, INT_CONST, k, 0, 0, p->line, p->file));
        call(FXD0808Ssym);
        if (k & 0x80) add(ikz_NEGF(REMB0sym, 0));
    }

    // The register through which the frame byte at off (at offset 0 with
    // place TA_FRAME0) is reached: MOVLW lo(off) first unless it is INDF2.
    sym_record *frame_byte(int place, int32_t off) {
        if (place == TA_FRAME0) return INDF2sym;
        movlw(off);
        return PLUSW2sym;
    }
    // The register through which byte i of a 16-bit frame value is read:
    // at offset 0 POSTINC2 then POSTDEC2, so FSR2 ends at the frame base.
    sym_record *frame_word_byte(int place, int32_t off, int i) {
        if (place == TA_FRAME0) return i == 0 ? POSTINC2sym : POSTDEC2sym;
        movlw(off + i);
        return PLUSW2sym;
    }
    // The byte of an operand at place copied into dst.
    void copy_byte(const attrib_record *x, int place, sym_record *dst) {
        switch (place) {
        case TA_RAM:
        case TA_RAM_BANKED:
            movff(x->sym, x->offset, dst, 0);
            return;
        case TA_FRAME:
        case TA_FRAME0:
            movff(frame_byte(place, x->offset), 0, dst, 0);
            return;
        case TA_TABLAT:
            movff(TABLATsym, 0, dst, 0);
            return;
        case TA_FSR0:
            movff(INDF0sym, 0, dst, 0);
            return;
        case TA_TBLPTR:
            add(ikz_TBLRD());
            movff(TABLATsym, 0, dst, 0);
            return;
        case TA_MATH:
            return;
        }
        KZ_ASSERT(!"an operand of no known place");
    }
    // After the call: skip the next instruction when bit 7 of the divisor,
    // still at place (the routine leaves every byte outside the math
    // library's and TABLAT as they were), is clear.
    void skip_unless_negative(const attrib_record *x, int place) {
        sym_record *sym = nullptr;
        int32_t off = 0;
        switch (place) {
        case TA_RAM_BANKED:
            banksel(x->sym, x->offset);
            [[fallthrough]];
        case TA_RAM:
            sym = x->sym;
            off = x->offset;
            break;
        case TA_FRAME:
        case TA_FRAME0:
            sym = frame_byte(place, x->offset);
            break;
        case TA_TABLAT:
        case TA_TBLPTR:
            sym = TABLATsym;
            break;
        case TA_FSR0:
            sym = INDF0sym;
            break;
        default:
            KZ_ASSERT(!"a divisor of no known place");
        }
        // A banked divisor is tested with banked addressing, after its
        // BANKSEL.
        add(ocodeBTFBCLiteral(sym, off, place == TA_RAM_BANKED, 7, 2, p->line, p->file));
    }
};

}  // namespace kz
