// The built-in names and the enumeration-label list.
#include "frontend/builtin.h"
#include "common/alloc.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "common/assert.h"
#include "common/cerror.h"
#include "common/strutil.h"
#include "frontend/const.h"

namespace kz {

// Looks up the reserved built-in names and keeps the list of enumeration labels still waiting for
// an instruction. A label is added under its statement's source position, found again by that
// position, and removed by it. The list hangs on one global head that the add, find, remove and
// free routines share. Whatever is left when the list is freed is reported as a statement that was
// optimized out.
const builtin_info builtinInfo[] = {
    {"__builtin_enum_label", BUILTIN_ENUM_LABEL_TOKEN},
    {"__builtin_ittype", BUILTIN_ITTYPE_TOKEN},
    {nullptr, 0},
};

builtinEnumLabelInfo *builtinEnumLabelInfoHead = nullptr;

namespace {

// The link that points at the first record of that position, or at the
// list's end when there is none.
builtinEnumLabelInfo **s_find(src_pos pos) {
    builtinEnumLabelInfo **link = &builtinEnumLabelInfoHead;
    for (; *link; link = &(*link)->next)
        if ((*link)->line == pos.line && strcmp((*link)->file, pos.file ? pos.file : "") == 0) break;
    return link;
}

}  // namespace

const builtin_info *getBuiltinInfo(const char *name) {
    // Every built-in name starts with "__"; the scanner asks about each word.
    if (!name || name[0] != '_') return nullptr;
    for (const builtin_info *row = builtinInfo; row->name; row++)
        if (strcmp(row->name, name) == 0) return row;
    return nullptr;
}

char *make_enum_label_text(const char *text, int type, uint32_t value) {
    KZ_ASSERT(text != nullptr);
    KZ_ASSERT(type >= CONST_SCHAR && type <= CONST_ULONG);
    // Room for the text, a sign, ten digits and the terminator.
    size_t size = strlen(text) + 12;
    char *label = static_cast<char *>(malloc(size));
    if (!label) post_error(101);
    // The signed char and int codes are masked too, so a value of 0xFFFFFFFF is printed as 255 for
    // the char codes, 65535 for the int codes and -1 for the others.
    if (type == CONST_SCHAR || type == CONST_UCHAR)
        snprintf(label, size, "%s%d", text, static_cast<int>(value & 0xFFu));
    else if (type == CONST_INT || type == CONST_UINT)
        snprintf(label, size, "%s%d", text, static_cast<int>(value & 0xFFFFu));
    else
        snprintf(label, size, "%s%ld", text, static_cast<long>(static_cast<int32_t>(value)));
    return label;
}

sym_record *addBuiltinEnumLabelInfo(sym_record *sym, src_pos pos) {
    builtinEnumLabelInfo *info = zalloc_record<builtinEnumLabelInfo>();
    info->sym = sym;
    info->line = pos.line;
    // A null file is stored as an empty name, matching what s_find does with a null file in the
    // position it looks for.
    info->file = kz_strdup(pos.file ? pos.file : "");
    // New records go to the front, so of two labels at one position the later one is found first,
    // and removing it uncovers the earlier.
    info->next = builtinEnumLabelInfoHead;
    builtinEnumLabelInfoHead = info;
    return sym;
}

sym_record *getBuiltinEnumLabelSymbol(src_pos pos) {
    builtinEnumLabelInfo *info = *s_find(pos);
    return info ? info->sym : nullptr;
}

void removeEnumLabelInfo(src_pos pos) {
    // Working on the link rather than the record lets the first record be unlinked like any other,
    // updating the head itself.
    builtinEnumLabelInfo **link = s_find(pos);
    builtinEnumLabelInfo *info = *link;
    if (!info) return;
    *link = info->next;
    free(info->file);
    free(info);
}

void freeBuiltinDataStructures() {
    while (builtinEnumLabelInfoHead) {
        builtinEnumLabelInfo *info = builtinEnumLabelInfoHead;
        printf("Warning: statement at %s:%ld is optimized out\n", info->file, info->line);
        // The head moves on before the record is freed, because next lives in the record. The loop
        // leaves the list empty.
        builtinEnumLabelInfoHead = info->next;
        free(info->file);
        free(info);
    }
    fflush(stdout);
}

}  // namespace kz
