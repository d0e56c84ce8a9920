// The instruction list of one rule's action and the idioms the templates
// share.
#include "codegen/grammar/shared/rule_emitter.h"

#include "codegen/genkz.h"
#include "codegen/genlayer.h"
#include "codegen/grammar/shared/branch_actions.h"
#include "codegen/grammar/engine/reduce.h"
#include "codegen/inst.h"
#include "codegen/olayer.h"
#include "codegen/stkanalysis.h"
#include "common/assert.h"
#include "devices/mginst.h"
#include "frontend/symtbl.h"
#include "translate/pcodell.h"

namespace kz {

void rule_emitter::add(ocode_t *code) { list = objAppend(list, code); }
void rule_emitter::add(inst_t *ins) { list = objAppendInst(list, ins, pos_of(p)); }
// This replaces the result's code list, so a leaf's code must have been added to the emitter
// before, or it is lost.
void rule_emitter::finish() { result_rec()->ilist = list; }

// ---- banks ----

void rule_emitter::banksel(sym_record *sym, int32_t off) {
    // The selection is emitted unconditionally and then recorded for reach(). The record follows
    // the order of emission, not control flow: place() and call() leave it as it is, so where
    // paths with different banks meet, the template has to select the bank itself.
    add(okzBanksel(sym, off, pos_of(p)));
    bank_sym = sym;
    bank_base = off;
}
void rule_emitter::banksel(const attrib_record *r) { banksel(r->sym, r->offset); }
// The base is passed, not the byte's own offset, so that the recorded pair matches for every byte
// of the same value.
void rule_emitter::banksel(const fbyte &f) { banksel(f.sym, f.base); }
void rule_emitter::reach(const fbyte &f) {
    // For a four-byte value at offset 8, at(0) to at(3) have offsets 8 to 11 but keep base 8, so
    // only the first access emits a BANKSEL. Another base in the same symbol selects again. Slots
    // are addressed from FSR2 and need no bank.
    if (f.banked && !f.slot && !(bank_sym == f.sym && bank_base == f.base)) banksel(f);
}

// ---- file instructions ----

void rule_emitter::op(int opcode, const fbyte &f, int d) {
    reach(f);
    add(f.slot ? ikz_opWF_idx(opcode, f.off, d) : ikz_opWF(opcode, f.sym, f.off, d));
}
void rule_emitter::op(int opcode, sym_record *sym, int32_t off, int d) { add(ikz_opWF(opcode, sym, off, d)); }
void rule_emitter::slot(int opcode, int32_t k, int d) { add(ikz_opWF_idx(opcode, k, d)); }
void rule_emitter::movwf(const fbyte &f) {
    reach(f);
    add(f.slot ? ikz_MOVWF_idx(f.off) : ikz_MOVWF(f.sym, f.off, 0));
}
void rule_emitter::clrf(const fbyte &f) {
    reach(f);
    add(f.slot ? ikz_CLRF_idx(f.off) : ikz_CLRF(f.sym, f.off, 0));
}
void rule_emitter::setf(const fbyte &f) {
    reach(f);
    add(f.slot ? ikz_SETF_idx(f.off) : ikz_SETF(f.sym, f.off, 0));
}
void rule_emitter::bcf(const fbyte &f, int bit) {
    reach(f);
    add(f.slot ? ikz_BCF_idx(f.off, bit) : ikz_BCF(f.sym, f.off, bit));
}
void rule_emitter::bsf(const fbyte &f, int bit) {
    reach(f);
    add(f.slot ? ikz_BSF_idx(f.off, bit) : ikz_BSF(f.sym, f.off, bit));
}

void rule_emitter::move(const fbyte &from, const fbyte &to) {
    if (from.slot && to.slot) {
        add(okzMovSS(from.off, to.off, pos_of(p)));
    } else if (from.slot) {
        add(okzMovSF(from.off, to.sym, to.off, pos_of(p)));
    } else if (to.slot) {
        // No single instruction moves a file register into a frame slot, so the byte passes
        // through W and W's old value is lost. The source may need its bank selected; the slot
        // does not.
        op(MOVF, from, TO_W);
        movwf(to);
    } else {
        // MOVFF carries full addresses, so no bank is selected and the recorded one stays valid.
        movff(from.sym, from.off, to.sym, to.off);
    }
}
void rule_emitter::movff(sym_record *from, int32_t from_off, sym_record *to, int32_t to_off) {
    add(okzMovFFX(1, from, from_off, to, to_off, pos_of(p)));
}

// ---- W and STATUS ----

void rule_emitter::movlw(int32_t k) { add(ikz_MOVLW(k & 0xFF)); }

void rule_emitter::literal(int opcode, int32_t value) {
    switch (opcode) {
    // Only MOVLW gets the value unmasked: 0x1234 is passed whole here, while ANDLW would get 0x34.
    case MOVLW: add(ikz_MOVLW(value)); return;
    case ANDLW: add(ikz_ANDLW(value & 0xFF)); return;
    case IORLW: add(ikz_IORLW(value & 0xFF)); return;
    case XORLW: add(ikz_XORLW(value & 0xFF)); return;
    case MULLW: add(ikz_MULLW(value & 0xFF)); return;
    }
    KZ_ASSERT(!"a literal instruction of no known kind");
}

void rule_emitter::carry(bool set) {
    add(set ? ikz_BSF(STATUSsym, 0, STATUS_C_BIT) : ikz_BCF(STATUSsym, 0, STATUS_C_BIT));
}

// ---- branches, labels, calls ----

void rule_emitter::branch(ocode_t *(*make)(int32_t, src_pos), int32_t n) { add(make(n, pos_of(p))); }
void rule_emitter::branch_to(ocode_t *(*make)(sym_record *, src_pos), sym_record *label) {
    add(make(label, pos_of(p)));
}
void rule_emitter::place(sym_record *label) { add(ocodeLabel(label, pos_of(p))); }
sym_record *rule_emitter::new_label() const { return sym_temp_label(pos_of(p)); }
// No stack-usage record is added at this level; a template that moves FSR1 around the call records
// it through stack() or pop().
void rule_emitter::call(sym_record *routine) { add(okzCallCMATHKZ(routine, pos_of(p))); }

// ---- the software stack ----

void rule_emitter::stack(int delta) { insert_in_stk_analysis_lst(list, delta, STK_ADJUST, nullptr); }
void rule_emitter::pop(int32_t n) {
    // The software stack grows upward, so dropping bytes lowers FSR1: pop(4) emits SUBFSR 1,4 and
    // records -4.
    add(ikz_SUBFSR(1, n));
    stack(-n);
}

}  // namespace kz
