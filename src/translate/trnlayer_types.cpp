// The basic type objects of the module and VoidSym.
#include "common/assert.h"
#include "frontend/symtbl.h"
#include "options/options.h"
#include "translate/ptrans.h"
#include "translate/trnkz.h"
#include "translate/trnlayer.h"

namespace kz {

int CharSize = 0, UCharSize = 0, IntSize = 0, ShortIntSize = 0, ShortLongIntSize = 0, LongIntSize = 0;
int FloatSize = 0, DoubleSize = 0, LongDoubleSize = 0;

sym_record *VoidSym = nullptr;

namespace {

type_record *s_basic(int base, bool is_signed, bool is_short, bool is_long) {
    type_record *t = type_create();
    t->kind = BASIC_TYPE;
    t->data.basic.base = base;
    t->is_signed = is_signed ? 1 : 0;
    t->is_short = is_short ? 1 : 0;
    t->is_long = is_long ? 1 : 0;
    return t;
}

// A function type in program memory with the default range returning a
// copy of ret in data memory, with the default range of data.
type_record *s_function(const type_record *ret, bool prototyped) {
    type_record *result = type_copy(ret);
    result->location = RAM_LOC;
    result->range = default_data_range();
    type_record *f = type_create();
    f->kind = FUNCTION_TYPE;
    f->location = ROM_LOC;
    f->range = trnGetDefaultRange(ROM_LOC);
    f->is_prototyped = prototyped ? 1 : 0;
    f->next = result;
    return f;
}

}  // namespace

void trnInitialize() {
    long_double_type = s_basic(BT_FLOAT, false, false, false);
    double_type = s_basic(BT_FLOAT, false, false, false);
    float_type = s_basic(BT_FLOAT, false, false, false);
    long_int_type = s_basic(BT_INT, true, false, true);
    short_long_int_type = s_basic(BT_INT, true, true, true);
    short_int_type = s_basic(BT_INT, true, true, false);
    int_type = s_basic(BT_INT, true, false, false);
    char_type = s_basic(BT_CHAR, plain_char_signed_flag != 0, false, false);
    unsigned_char_type = s_basic(BT_CHAR, false, false, false);
    void_type = s_basic(BT_VOID, false, false, false);

    LongDoubleSize = ll_sizeof_type(long_double_type);
    DoubleSize = ll_sizeof_type(double_type);
    FloatSize = ll_sizeof_type(float_type);
    LongIntSize = ll_sizeof_type(long_int_type);
    ShortLongIntSize = ll_sizeof_type(short_long_int_type);
    ShortIntSize = ll_sizeof_type(short_int_type);
    IntSize = ll_sizeof_type(int_type);
    CharSize = ll_sizeof_type(char_type);
    UCharSize = ll_sizeof_type(unsigned_char_type);

    // Undefined identifiers stand for this symbol, a char in far data memory.
    VoidSym = sym_create_symbol("__VoidSym", char_type, EXTERNAL_LINKAGE, EXTERN);
    char_type->location = RAM_LOC;
    char_type->range = FAR_RANGE;

    default_function_type = s_function(int_type, false);
    void_function_type = s_function(void_type, true);
}

}  // namespace kz
