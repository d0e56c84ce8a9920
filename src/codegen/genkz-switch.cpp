// Switch dispatch on wide values.
#include "codegen/genkz-switch.h"

#include "codegen/genkz-16.h"
#include "codegen/genkz-24.h"
#include "codegen/genkz-8.h"
#include "codegen/genkz.h"
#include "codegen/olayer.h"
#include "common/assert.h"
#include "translate/trnlayer_stmt.h"

namespace kz {

namespace {

ocode_t *s_switch(int n, sym_record *x, int32_t x_off, int x_banked, const switch_context *context, long line,
                  const char *file) {
    // Each test reads a value behind FSR0 or TBLPTR through a stepping
    // pointer, so the next test would read the bytes after it.
    KZ_ASSERT(x != INDF0sym && x != TBLPTRDEREFsym);
    ocode_t *list = nullptr;
    for (const case_entry *c = context->cases; c; c = c->next) {
        ocode_t *test = n == 2 ? okzEqual16_Gconst(x, x_off, x_banked, INT_CONST, c->value, 0, line, file)
                               : okzEqual_Gconst(n, x, x_off, x_banked, INT_CONST, c->value, 0, line, file);
        list = objAppend(list, test);
        list = objAppend(list, objBZSymbol(c->label, line, file));
    }
    sym_record *otherwise = context->default_label ? context->default_label : context->exit_label;
    return objAppend(list, objBranchSymbol(otherwise, line, file));
}

}  // namespace

ocode_t *okzSwitch16(sym_record *x, int32_t x_off, int x_banked, const switch_context *context, long line,
                     const char *file) {
    return s_switch(2, x, x_off, x_banked, context, line, file);
}

ocode_t *okzSwitch24(sym_record *x, int32_t x_off, int x_banked, const switch_context *context, long line,
                     const char *file) {
    return s_switch(3, x, x_off, x_banked, context, line, file);
}

ocode_t *okzSwitch32(sym_record *x, int32_t x_off, int x_banked, const switch_context *context, long line,
                     const char *file) {
    return s_switch(4, x, x_off, x_banked, context, line, file);
}

}  // namespace kz
