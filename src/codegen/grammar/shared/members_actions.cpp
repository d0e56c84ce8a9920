// Structure members at known locations and behind FSR0 and TBLPTR.
#include "codegen/grammar/shared/members_actions.h"

#include "codegen/genkz-16.h"
#include "codegen/genkz-24.h"
#include "codegen/genkz.h"
#include "codegen/genlayer.h"
#include "codegen/grammar/engine/reduce.h"
#include "codegen/olayer.h"
#include "translate/pcodell.h"

namespace kz {

namespace {

// The pointer register moved on by k bytes.
ocode_t *bump(int reg, int32_t k, const pcodell_t *p) {
    switch (reg) {
    // Each register has its own bump helper, and a reg other than MEMBER_FSR0 or MEMBER_NEAR_ROM
    // takes the far ROM one.
    case MEMBER_FSR0: return okzBumpRamPointer(k, pos_of(p));
    case MEMBER_NEAR_ROM: return okzBumpNearRomPointer(k, pos_of(p));
    default: return okzBumpFarRomPointer(k, pos_of(p));
    }
}

}  // namespace

void member_variable(pcodell_t *p, int aggregate) {
    attrib_record *r = result_rec();
    *r = *leaf_rec(0);
    // The member operator is the left child, its offset added to the copied base: base offset 4
    // and member offset 2 give 6. The copy also carries the base's code list over unchanged.
    r->offset += p->left->data.expr.member.offset;
    if (aggregate) r->size = p->size;
}

void member_behind(pcodell_t *p, int reg, int aggregate) {
    attrib_record *r = result_rec();
    if (aggregate) r->size = p->size;
    // The base's code comes first because it loads the register that the bump then moves.
    r->ilist = objAppend(leaf_rec(0)->ilist, bump(reg, p->left->data.expr.member.offset, p));
}

void member_address_value(pcodell_t *p, int reg) {
    attrib_record *r = result_rec();
    sym_record *low = reg == MEMBER_FSR0 ? FSR0Lsym : TBLPTRLsym;
    // Here the node itself is the member operator, so the offset comes from p and not from its
    // left child.
    ocode_t *list = objAppend(leaf_rec(0)->ilist, bump(reg, p->data.expr.member.offset, p));
    // Far ROM addresses take three bytes, the other kinds two.
    if (r->sym != low)
        list = objAppend(list, okzMovFFX(reg == MEMBER_FAR_ROM ? 3 : 2, low, 0, r->sym, r->offset, pos_of(p)));
    r->ilist = list;
}

}  // namespace kz
