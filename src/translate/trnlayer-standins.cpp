// Stand-ins for the declaration side of the semantic layer (module set-up,
// declarations, storage classes, internal labels and string literals),
// which the operand, operator and type code calls. Each keeps to the
// behaviour the callers rely on; delete each one when its full version is
// written (a second definition then fails the link, which is the reminder).
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "common/assert.h"
#include "common/cerror.h"
#include "common/strutil.h"
#include "frontend/pcodehl.h"
#include "frontend/symtbl.h"
#include "translate/ptrans.h"
#include "translate/trnkz.h"
#include "translate/trnlayer-util.h"
#include "translate/trnlayer.h"

namespace kz {

namespace {

// Each call makes its own record, so a location or range later set on one basic type does not show
// in another.
type_record *s_basic(int base, bool is_signed, bool is_short = false, bool is_long = false) {
    type_record *t = type_create();
    t->kind = BASIC_TYPE;
    t->data.basic.base = base;
    t->is_signed = is_signed;
    t->is_short = is_short;
    t->is_long = is_long;
    return t;
}

// Links ret itself into the chain and overwrites its location and range, so callers pass a copy;
// handing in int_type directly would mark the shared record as far RAM.
type_record *s_function_returning(type_record *ret, bool prototyped) {
    ret->location = RAM_LOC;
    ret->range = FAR_RANGE;
    type_record *f = type_create();
    f->kind = FUNCTION_TYPE;
    f->location = ROM_LOC;
    f->range = get_default_rom_range();
    f->is_prototyped = prototyped;
    f->next = ret;
    return f;
}

// Shared by all prefixes and not reset by trnInitialize, so numbers keep rising from one module
// set-up to the next.
int s_label_count = 0;

}  // namespace

// Reads plain_char_signed_flag once, so the flag must be settled before this runs. VoidSym and the
// two function types come last because they are built from the basic records.
void trnInitialize() {
    long_double_type = s_basic(BT_FLOAT, false);
    double_type = s_basic(BT_FLOAT, false);
    float_type = s_basic(BT_FLOAT, false);
    long_int_type = s_basic(BT_INT, true, false, true);
    short_long_int_type = s_basic(BT_INT, true, true, true);
    short_int_type = s_basic(BT_INT, true, true);
    int_type = s_basic(BT_INT, true);
    char_type = s_basic(BT_CHAR, plain_char_signed_flag != 0);
    unsigned_char_type = s_basic(BT_CHAR, false);
    void_type = s_basic(BT_VOID, false);
    VoidSym = sym_create_symbol("__VoidSym", char_type, EXTERNAL_LINKAGE, EXTERN);
    char_type->location = RAM_LOC;
    char_type->range = FAR_RANGE;
    default_function_type = s_function_returning(type_copy(int_type), false);
    void_function_type = s_function_returning(type_copy(void_type), true);
}

// The result lies in a static buffer that the next call overwrites, so a caller that keeps the
// name must copy it first.
char *sGetInternalLabelName(const char *prefix) {
    static char buffer[256];
    // The 13 covers "___", "_lbl", five digits and the terminating zero; prefix "f" with count 0
    // gives "___f_lbl00000".
    KZ_ASSERT(strlen(prefix) + 13 < sizeof buffer);
    snprintf(buffer, sizeof buffer, "___%s_lbl%05d", prefix, s_label_count++);
    return buffer;
}

// A null or empty list gives NO_SCLASS, as does one without storage class words; type words and
// qualifiers are passed over.
int trnResolveSclass(const typehl *specifiers) {
    int sclass = NO_SCLASS;
    for (const typenodehl *n = specifiers ? specifiers->head : nullptr; n; n = n->next) {
        int word;
        switch (n->code) {
        case D_EXTERN:
            word = EXTERN;
            break;
        case D_STATIC:
            word = STATIC;
            break;
        case D_OVERLAY:
            word = OVERLAY;
            break;
        case D_AUTO:
        case D_REGISTER:
            word = AUTO;
            break;
        case D_TYPEDEF:
            post_error(100, "unhandled typedef declaration");
            continue;
        default:
            continue;
        }
        // Any second storage class word posts 1160, even a repeated one; if the message returns,
        // the later word wins.
        if (sclass != NO_SCLASS) post_error(1160);
        sclass = word;
    }
    return sclass;
}

// With proto set the symbol is created and returned but not entered by sym_declare_symbol.
sym_record *trn_declare_sym(const char *name, type_record *type, int sclass, int proto, int param, long line,
                            const char *file) {
    KZ_ASSERT(name != nullptr && type != nullptr);
    if (param) {
        // A parameter of array or function type is passed by address.
        if (type->kind == ARRAY_TYPE) {
            // For a parameter int a[4] the type becomes a pointer to int; the bound is dropped and
            // the pointer takes the element's own location and range.
            type_record *element = type_copy(type->next);
            type = trn_pointer_to(element, element->location, element->range);
        } else if (type->kind == FUNCTION_TYPE) {
            type = trn_pointer_to(type, RAM_LOC, FAR_RANGE);
        }
        // EXTERN is left as it is.
        if (sclass == NO_SCLASS || sclass == STATIC || sclass == OVERLAY) sclass = AUTO;
    }
    sym_record *sym = sym_create_symbol(name, type, NO_LINKAGE, sclass);
    if (!proto) sym_declare_symbol(sym, 0, line, file);
    return sym;
}

pcodell_t *trnStringLiteral(const char *bytes, int length, long line, const char *file) {
    KZ_ASSERT(bytes != nullptr);
    sym_record *sym = sym_string_symbol(length);
    sym->string_bytes = static_cast<char *>(malloc(static_cast<size_t>(length) + 1));
    if (!sym->string_bytes) post_error(101);
    // Copied by length, not up to a zero, so zeros inside the literal survive; "ab" takes three
    // bytes while string_length stays 2.
    memcpy(sym->string_bytes, bytes, static_cast<size_t>(length));
    sym->string_bytes[length] = '\0';
    sym->string_length = length;
    sym->ref_count++;
    pcodell_t *r = ll_ident(sym, line, file);
    // The node gets its own copy of the type, so changing the node's type leaves the symbol's
    // alone.
    r->type = type_copy(sym->data.var.type);
    return r;
}

}  // namespace kz
