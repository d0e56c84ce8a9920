// The instruction builder of the shift and complement actions.
#include "codegen/grammar/shift_emit.h"

#include "codegen/genkz.h"
#include "codegen/genlayer.h"
#include "codegen/inst.h"
#include "codegen/olayer.h"
#include "codegen/stkanalysis.h"
#include "common/assert.h"
#include "devices/mginst.h"
#include "translate/pcodell.h"

namespace kz {

uint32_t shift_count(const pcodell_t *p) { return RIGHT_CHILD(p)->data.expr.cnst.value.value.int8 & 0xFF; }

void check_count(const pcodell_t *, bool holds, const std::string &text) {
    if (!holds) _assert(text.c_str(), __FILE__, __LINE__);
}

void check_count_is(const pcodell_t *p, int k) {
    uint32_t c = shift_count(p);
    if (k >= 0)
        check_count(p, c == static_cast<uint32_t>(k),
                    "RIGHT_CHILD(p)->data.expr.cnst.value.value.int8 == " + std::to_string(k));
    else
        check_count(p, c >= static_cast<uint32_t>(-k),
                    "RIGHT_CHILD(p)->data.expr.cnst.value.value.int8 >= " + std::to_string(-k));
}

void sh_emit::add(ocode_t *code) { list = objAppend(list, code); }
void sh_emit::add(inst_t *ins) { list = objAppendInst(list, ins, p->line, p->file); }

void sh_emit::stack_change(int delta) {
    ocode_t *last = list;
    while (last && last->next) last = last->next;
    // A two-word instruction's record goes with its first word.
    insert_in_stk_analysis_lst(last, delta, 0, nullptr);
}

void sh_emit::banksel(const fbyte &f) {
    add(okzBanksel(f.sym, f.base, p->line, p->file));
    bank_sym = f.sym;
    bank_base = f.base;
}
void sh_emit::reach(const fbyte &f) {
    if (f.banked && !f.slot && !(bank_sym == f.sym && bank_base == f.base)) banksel(f);
}

void sh_emit::op(int opcode, const fbyte &f, int d) {
    reach(f);
    add(f.slot ? ikz_opWF_idx(opcode, f.off, d) : ikz_opWF(opcode, f.sym, f.off, d));
}
void sh_emit::movwf(const fbyte &f) {
    reach(f);
    add(f.slot ? ikz_MOVWF_idx(f.off) : ikz_MOVWF(f.sym, f.off, 0));
}
void sh_emit::clrf(const fbyte &f) {
    reach(f);
    add(f.slot ? ikz_CLRF_idx(f.off) : ikz_CLRF(f.sym, f.off, 0));
}
void sh_emit::setf(const fbyte &f) {
    reach(f);
    add(f.slot ? ikz_SETF_idx(f.off) : ikz_SETF(f.sym, f.off, 0));
}
void sh_emit::bcf(const fbyte &f, int bit) {
    reach(f);
    add(f.slot ? ikz_BCF_idx(f.off, bit) : ikz_BCF(f.sym, f.off, bit));
}
void sh_emit::bsf(const fbyte &f, int bit) {
    reach(f);
    add(f.slot ? ikz_BSF_idx(f.off, bit) : ikz_BSF(f.sym, f.off, bit));
}
void sh_emit::clear_carry() { add(ikz_BCF(STATUSsym, 0, 0)); }

void sh_emit::literal(int opcode, int32_t value) {
    switch (opcode) {
    case MOVLW: add(ikz_MOVLW(value)); return;
    case ANDLW: add(ikz_ANDLW(value & 0xFF)); return;
    case IORLW: add(ikz_IORLW(value & 0xFF)); return;
    case XORLW: add(ikz_XORLW(value & 0xFF)); return;
    case MULLW: add(ikz_MULLW(value & 0xFF)); return;
    }
    KZ_ASSERT(!"a literal instruction of the shifts");
}

void sh_emit::move(const fbyte &from, const fbyte &to) {
    if (from.slot && to.slot)
        add(okzMovSS(from.off, to.off, p->line, p->file));
    else if (from.slot)
        add(okzMovSF(from.off, to.sym, to.off, p->line, p->file));
    else if (!to.slot)
        add(okzMovFFX(1, from.sym, from.off, to.sym, to.off, p->line, p->file));
    else
        KZ_ASSERT(!"a move into a frame slot from a file register");
}

void sh_emit::branch(int kind, int32_t n) {
    long line = p->line;
    const char *file = p->file;
    switch (kind) {
    case SH_BRA: add(ocodeBranchLiteral(n, line, file)); return;
    case SH_BZ: add(ocodeBZLiteral(n, line, file)); return;
    case SH_BNZ: add(ocodeBNZLiteral(n, line, file)); return;
    case SH_BNN: add(ocodeBNNLiteral(n, line, file)); return;
    case SH_BNC: add(ocodeBNCLiteral(n, line, file)); return;
    case SH_BC: add(ocodeBCLiteral(n, line, file)); return;
    case SH_BN: add(ocodeBNLiteral(n, line, file)); return;
    }
    KZ_ASSERT(!"a branch of the shifts");
}

}  // namespace kz
