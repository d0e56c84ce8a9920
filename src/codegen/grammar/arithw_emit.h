// The instruction list that the wide arithmetic templates build: each
// instruction stamped with the root's line and file and appended in order.
#pragma once

#include <cstdint>

#include "codegen/genkz.h"
#include "codegen/genlayer.h"
#include "codegen/inst.h"
#include "codegen/olayer.h"
#include "translate/pcodell.h"

namespace kz {

// A byte operand of an instruction: a file register sym+off, or frame slot
// [off] when slot is set.
struct aw_byte {
    sym_record *sym;
    int32_t off;
    bool slot = false;
};

struct aw_emitter {
    const pcodell_t *p;
    ocode_t *list;

    void add(ocode_t *code) { list = objAppend(list, code); }
    void add(inst_t *ins) { list = objAppendInst(list, ins, p->line, p->file); }
    // A byte-oriented file instruction with destination d (0 W, 1 F).
    void op(int opcode, const aw_byte &f, int d) {
        add(f.slot ? ikz_opWF_idx(opcode, f.off, d) : ikz_opWF(opcode, f.sym, f.off, d));
    }
    void movwf(const aw_byte &f) { add(f.slot ? ikz_MOVWF_idx(f.off) : ikz_MOVWF(f.sym, f.off, 0)); }
    void banksel(sym_record *sym, int32_t off) { add(okzBanksel(sym, off, p->line, p->file)); }
    // One byte from a file register to another (MOVFF), from a slot to a
    // file register (MOVSF) or to a slot (MOVSS), or from a file register
    // to a slot through W.
    void move(const aw_byte &from, const aw_byte &to) {
        if (from.slot && to.slot)
            add(okzMovSS(from.off, to.off, p->line, p->file));
        else if (from.slot)
            add(okzMovSF(from.off, to.sym, to.off, p->line, p->file));
        else if (to.slot) {
            op(MOVF, from, 0);
            movwf(to);
        } else
            add(okzMovFFX(1, from.sym, from.off, to.sym, to.off, p->line, p->file));
    }
};

}  // namespace kz
