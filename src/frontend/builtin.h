// The built-in names and the labels that __builtin_enum_label places.
#pragma once

#include <cstdint>
#include "common/srcpos.h"

namespace kz {

struct sym_record;

enum { BUILTIN_ENUM_LABEL_TOKEN = 2001, BUILTIN_ITTYPE_TOKEN = 2002 };

struct builtin_info {
    const char *name;
    int token;
};

// {name, token} rows ended by a row with a null name.
extern const builtin_info builtinInfo[];

// The row whose name equals name exactly, or none.
const builtin_info *getBuiltinInfo(const char *name);

// The text of an enumeration label: the string followed by the constant in
// decimal, read as an unsigned 8-bit number for the char type codes, as an
// unsigned 16-bit number for the int codes and as a signed 32-bit number for
// the short long and long codes. A heap string.
char *make_enum_label_text(const char *text, int type, uint32_t value);

// A label waiting for the first instruction written at its statement's
// source position.
struct builtinEnumLabelInfo {
    sym_record *sym;
    long line;
    char *file;  // private copy
    builtinEnumLabelInfo *next;
};

extern builtinEnumLabelInfo *builtinEnumLabelInfoHead;

sym_record *addBuiltinEnumLabelInfo(sym_record *sym, src_pos pos);
sym_record *getBuiltinEnumLabelSymbol(src_pos pos);
void removeEnumLabelInfo(src_pos pos);
// Frees every record left, with a warning on standard output for each.
void freeBuiltinDataStructures();

}  // namespace kz
