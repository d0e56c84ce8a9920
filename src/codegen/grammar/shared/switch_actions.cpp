// The switch dispatch and the statements marked by __builtin_enum_label.
#include "codegen/grammar/shared/switch_actions.h"

#include "codegen/genkz-switch.h"
#include "codegen/genkz.h"
#include "codegen/grammar/shared/core_actions.h"
#include "codegen/grammar/engine/reduce.h"
#include "codegen/inst.h"
#include "codegen/olayer.h"
#include "common/assert.h"
#include "frontend/builtin.h"
#include "translate/pcodell.h"
#include "translate/trnlayer_stmt.h"

namespace kz {

// Turns a switch on a value into a chain of tests and branches, appended to the code that computes
// the value. The byte form writes its XOR chain here, while wider values are passed to an
// okzSwitch helper once the location kind has become a symbol, offset and bank flag. A marked
// statement keeps its code as it is and only has its label recorded.
void switch8(pcodell_t *p, int z_from_w) {
    const switch_context *context = p->data.sw.context;
    ocode_t *list = leaf_rec(0)->ilist;
    uint8_t prev = 0;
    bool first = true;
    for (const case_entry *c = context->cases; c; c = c->next) {
        // W holds the value XOR the previous case value; XOR with the
        // difference to this one leaves the value XOR this case value.
        uint8_t value = static_cast<uint8_t>(c->value);
        uint8_t x = value ^ prev;
        // Cases 1, 3, 2 give the literals 1, 2 and 1. A first case of 0 still needs XORLW 0 when Z
        // does not yet follow W, since BZ would test a stale flag.
        if (x != 0 || (first && !z_from_w)) list = objAppendInst(list, ikz_XORLW(x), pos_of(p));
        list = objAppend(list, ocodeBZSymbol(c->label, pos_of(p)));
        prev = value;
        first = false;
    }
    // With no cases, this branch is the whole dispatch.
    sym_record *otherwise = context->default_label ? context->default_label : context->exit_label;
    result_rec()->ilist = objAppend(list, ocodeBranchSymbol(otherwise, pos_of(p)));
}

void switch_wide(pcodell_t *p, int n, int where) {
    const attrib_record *v = leaf_rec(0);
    sym_record *x = where == LOC_FSR0 ? INDF0sym : where == LOC_TBLPTR ? TBLPTRDEREFsym : v->sym;
    int32_t off = where == LOC_FSR0 || where == LOC_TBLPTR ? 0 : v->offset;
    int banked = where == LOC_BANKED;
    const switch_context *context = p->data.sw.context;
    ocode_t *dispatch = n == 2   ? okzSwitch16(x, off, banked, context, pos_of(p))
                        : n == 3 ? okzSwitch24(x, off, banked, context, pos_of(p))
                                 : okzSwitch32(x, off, banked, context, pos_of(p));
    result_rec()->ilist = objAppend(v->ilist, dispatch);
}

void enum_label_statement(pcodell_t *p) {
    ocode_t *code = leaf_rec(0)->ilist;
    // An empty statement has no first instruction to carry the label, so none is recorded.
    if (code) addBuiltinEnumLabelInfo(p->data.label.sym, code->pos);
    result_rec()->ilist = code;
}

}  // namespace kz
