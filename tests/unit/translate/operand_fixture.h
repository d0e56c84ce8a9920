// Small builders of types, symbols and operand trees for the tests of the
// intermediate trees and the target operator layer.
#pragma once

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "codegen/genkz.h"
#include "frontend/const.h"
#include "frontend/symtbl.h"
#include "frontend/type.h"
#include "translate/pcodell.h"
#include "translate/trnkz.h"

namespace operand_test {

using namespace kz;

using type_maker = type_record *(*)();

inline type_record *basic(int base, bool is_signed = false, bool is_short = false, bool is_long = false,
                          int location = RAM_LOC, int range = FAR_RANGE) {
    type_record *t = type_create();
    t->kind = BASIC_TYPE;
    t->data.basic.base = base;
    t->is_signed = is_signed;
    t->is_short = is_short;
    t->is_long = is_long;
    t->location = location;
    t->range = range;
    return t;
}

inline type_record *schar() { return basic(BT_CHAR, true); }
inline type_record *uchar() { return basic(BT_CHAR); }
inline type_record *sint() { return basic(BT_INT, true); }
inline type_record *uint_t() { return basic(BT_INT); }
inline type_record *sshort() { return basic(BT_INT, true, true); }
inline type_record *sshortlong() { return basic(BT_INT, true, true, true); }
inline type_record *ushortlong() { return basic(BT_INT, false, true, true); }
inline type_record *slong() { return basic(BT_INT, true, false, true); }
inline type_record *ulong_t() { return basic(BT_INT, false, false, true); }
inline type_record *flt() { return basic(BT_FLOAT); }
inline type_record *dbl() { return basic(BT_DOUBLE); }
inline type_record *voidt() { return basic(BT_VOID); }

// A type placed in a memory space and range.
inline type_record *placed(type_record *t, int location, int range) {
    t->location = location;
    t->range = range;
    return t;
}

// A pointer (itself in far data memory) to target.
inline type_record *pointer_to(type_record *target) {
    type_record *t = type_create();
    t->kind = POINTER_TYPE;
    t->location = RAM_LOC;
    t->range = FAR_RANGE;
    t->next = target;
    return t;
}

// Pointers by the space of what they point to: 2, 2, 2 and 3 bytes.
inline type_record *ptr_ram_near() { return pointer_to(placed(uchar(), RAM_LOC, NEAR_RANGE)); }
inline type_record *ptr_ram_far() { return pointer_to(placed(uchar(), RAM_LOC, FAR_RANGE)); }
inline type_record *ptr_rom_near() { return pointer_to(placed(uchar(), ROM_LOC, NEAR_RANGE)); }
inline type_record *ptr_rom_far() { return pointer_to(placed(uchar(), ROM_LOC, FAR_RANGE)); }

inline type_record *array_of(type_record *element, long count) {
    type_record *t = type_create();
    t->kind = ARRAY_TYPE;
    t->data.array.count = count;
    t->next = element;
    return t;
}

inline type_record *function_returning(type_record *ret, int range = NEAR_RANGE) {
    type_record *t = type_create();
    t->kind = FUNCTION_TYPE;
    t->location = ROM_LOC;
    t->range = range;
    t->next = ret;
    return t;
}

// A struct of the given size (a complete tag), in a space.
inline type_record *struct_of_size(int size, int location = RAM_LOC, int range = FAR_RANGE) {
    sue_info *info = static_cast<sue_info *>(calloc(1, sizeof(sue_info)));
    info->type = STRUCT_TAG;
    info->size = size;
    tag_entry *tag = static_cast<tag_entry *>(calloc(1, sizeof(tag_entry)));
    tag->name = strdup("S");
    tag->kind = STRUCT_TAG;
    tag->sue = info;
    type_record *t = type_create();
    t->kind = SUE_TYPE;
    t->data.sue.tag = tag;
    t->location = location;
    t->range = range;
    return t;
}

// A symbol of the module (never freed, as symbols never are).
inline sym_record *symbol(const char *name, type_record *type, int sclass = STATIC) {
    sym_record *s = static_cast<sym_record *>(calloc(1, sizeof(sym_record)));
    s->kind = VARIABLE;
    s->name = strdup(name);
    s->data.var.type = type;
    s->data.var.sclass = sclass;
    return s;
}

inline sym_record *label(const char *name) {
    sym_record *s = static_cast<sym_record *>(calloc(1, sizeof(sym_record)));
    s->kind = LABEL;
    s->name = strdup(name);
    return s;
}

// A value that is not a constant: an object read through its address.
inline pcodell_t *value(type_record *t, long line = 7) {
    pcodell_t *address = pcodell_create(I_IDRAM16, nullptr, nullptr, {line, "t.c"});
    pcodell_t *p = ll_indir(address, ll_sizeof_type(t), RAM_LOC, FAR_RANGE);
    p->type = t;
    return p;
}

// A constant with a code, a value word and a type.
inline pcodell_t *cnst(int code, uint32_t word, type_record *t) {
    pcodell_t *p = ll_constant(code, word, {7, "t.c"});
    p->type = t;
    return p;
}

inline pcodell_t *fcnst(float f) { return cnst(CONST_FLOAT, std::bit_cast<uint32_t>(f), flt()); }

inline uint32_t word_of(const pcodell_t *p) { return p->data.expr.cnst.value.value.int32; }
inline float float_of(const pcodell_t *p) { return std::bit_cast<float>(word_of(p)); }

inline std::string name_of(int opcode) {
    const char *n = pcodell_get_opcode_name(opcode);
    return n ? n : "(none)";
}

}  // namespace operand_test
