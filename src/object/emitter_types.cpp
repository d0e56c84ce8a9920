// Type words, storage classes, structure and union tags with their members,
// and the auxiliary entries that functions, arrays, structure-typed
// variables and bit-fields carry.
//
// A structure or union is described once, by a tag symbol followed by its
// members and an end-of-structure symbol, before the first symbol that uses
// it. A tag whose description is being written when a member points back to
// it has index -1 in the tag map; the auxiliary entries that need its index
// wait on a stack until the tag symbol is written.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "common/assert.h"
#include "common/cerror.h"
#include "frontend/symtbl.h"
#include "frontend/type.h"
#include "object/emitter_internal.h"
#include "translate/trnkz.h"

namespace kz {

namespace {

// Type word codes.
enum {
    T_NULL = 0,
    T_VOID = 1,
    T_CHAR = 2,
    T_SHORT = 3,
    T_INT = 4,
    T_LONG = 5,
    T_FLOAT = 6,
    T_DOUBLE = 7,
    T_STRUCT = 8,
    T_UNION = 9,
    T_ENUM = 10,
    T_UCHAR = 12,
    T_USHORT = 13,
    T_UINT = 14,
    T_ULONG = 15,
    T_SLONG = 17,   // signed short long
    T_USLONG = 18,  // unsigned short long
};
enum { DT_NON = 0, DT_RAMPTR = 1, DT_FCN = 2, DT_ARY = 3, DT_ROMPTR = 4, DT_FARROMPTR = 5 };

// The tag map: tag record to the index of its tag symbol (-1 while its
// description is being written).
pointer_map *s_tag_map = nullptr;

// The x_tagndx field of an auxiliary entry that waits for a tag's index.
struct forward_tag_reference {
    const tag_entry *tag;
    uint32_t *tagndx;
    forward_tag_reference *next;  // the one below on the stack
};
forward_tag_reference *s_forward_tag_references = nullptr;
coff_auxent *s_previous_tag_aux = nullptr;
int s_member_counter = 0;

int s_lookup_sue_def(const tag_entry *tag, int32_t *index) {
    void **slot = pointer_map_find(s_tag_map, tag);
    if (!slot) return 0;
    *index = static_cast<int32_t>(reinterpret_cast<intptr_t>(*slot));
    return 1;
}

void s_insert_sue_def(const tag_entry *tag, int32_t index) {
    void **slot = pointer_map_find(s_tag_map, tag);
    if (!slot) slot = pointer_map_add(s_tag_map, tag);
    *slot = reinterpret_cast<void *>(static_cast<intptr_t>(index));
}

// A structure or union tag with a definition.
bool s_is_defined_su(const type_record *type) {
    if (type->kind != SUE_TYPE) return false;
    const tag_entry *tag = type->data.sue.tag;
    return tag && tag->sue && tag->kind != ENUM_TAG;
}

// The pointer code of a pointer into a space of that location and range.
int s_pointer_code(int location, int range) {
    if (location == ROM_LOC && range == NEAR_RANGE) return DT_ROMPTR;
    if (location == ROM_LOC && range == FAR_RANGE) return DT_FARROMPTR;
    return DT_RAMPTR;
}

int s_int_code(const type_record *type) {
    if (type->is_signed) {
        if (type->is_short) return type->is_long ? T_SLONG : T_SHORT;
        return type->is_long ? T_LONG : T_INT;
    }
    if (type->is_short) return type->is_long ? T_USLONG : T_USHORT;
    return type->is_long ? T_ULONG : T_UINT;
}

int s_basic_code(const type_record *type) {
    if (type->kind == SUE_TYPE) {
        const tag_entry *tag = type->data.sue.tag;
        if (!tag || !tag->sue) return T_VOID;
        switch (tag->kind) {
        case STRUCT_TAG: return T_STRUCT;
        case UNION_TAG: return T_UNION;
        case ENUM_TAG: return T_ENUM;
        default: KZ_ASSERT(0 && "tag kind"); return T_NULL;
        }
    }
    KZ_ASSERT(type->kind == BASIC_TYPE && "a type chain ends in a basic or tagged type");
    switch (type->data.basic.base) {
    case 0: return T_NULL;
    case BT_VOID: return T_VOID;
    case BT_CHAR: return type->is_signed ? T_CHAR : T_UCHAR;
    case BT_INT: return s_int_code(type);
    case BT_FLOAT: return T_FLOAT;
    case BT_DOUBLE: return T_DOUBLE;
    default: KZ_ASSERT(0 && "basic type"); return T_NULL;
    }
}

bool s_is_derived(const type_record *type) {
    return type && (type->kind == POINTER_TYPE || type->kind == ARRAY_TYPE || type->kind == FUNCTION_TYPE);
}

// The last structure or union tag with a definition along the chain, or
// null. A tag the map does not know is message 154.
const tag_entry *s_last_su_tag(const type_record *type, const char *symbol_name, int32_t *index) {
    const tag_entry *found = nullptr;
    for (const type_record *t = type; t; t = t->next) {
        if (!s_is_defined_su(t)) continue;
        const tag_entry *tag = t->data.sue.tag;
        int32_t i;
        if (!s_lookup_sue_def(tag, &i)) {
            post_error(154, symbol_name);
            continue;
        }
        found = tag;
        *index = i;
    }
    return found;
}

void s_wait_for_tag(const tag_entry *tag, uint32_t *tagndx) {
    forward_tag_reference *f = static_cast<forward_tag_reference *>(calloc(1, sizeof(forward_tag_reference)));
    KZ_ASSERT(f != nullptr && "forward tag reference");
    f->tag = tag;
    f->tagndx = tagndx;
    f->next = s_forward_tag_references;
    s_forward_tag_references = f;
}

// The tag's index in the entry; a tag still being written is waited for.
void s_set_tag_index(uint32_t &field, const tag_entry *tag, int32_t index) {
    field = static_cast<uint32_t>(index);
    if (index == -1) s_wait_for_tag(tag, &field);
}

void s_convert_array_dimensions(const type_record *type, coff_auxent *aux) {
    int slot = 0;
    for (const type_record *t = type; s_is_derived(t) && slot < 6; t = t->next)
        if (t->kind == ARRAY_TYPE) aux->x_arr.x_dimen[slot++] = static_cast<uint16_t>(t->data.array.count);
}

void s_add_aux_field(const su_member *member, coff_syment *entry) {
    coff_auxent *aux = append_aux(entry);
    aux->x_field.x_size = static_cast<uint16_t>(member->bit_width);
}

void s_define_sue_tag(const tag_entry *tag);

void s_sue_member(const su_member *member, int kind) {
    KZ_ASSERT((kind == STRUCT_TAG || kind == UNION_TAG) && "members of a structure or union only");
    process_tag_type(member->type);
    char generated[32];
    const char *name = member->name;
    if (!name) {
        snprintf(generated, sizeof generated, "__member_%d", s_member_counter++);
        name = generated;
    }
    uint32_t type = convert_type(member->type);
    if (member->is_bitfield) {
        uint32_t position = static_cast<uint32_t>(member->offset * 8 + member->bit_offset);
        coff_syment *entry = append_symbol(name, position, COFF_N_ABS, type, COFF_C_FIELD);
        s_add_aux_field(member, entry);
        return;
    }
    uint8_t sclass = kind == STRUCT_TAG ? COFF_C_MOS : COFF_C_MOU;
    coff_syment *entry = append_symbol(name, static_cast<uint32_t>(member->offset), COFF_N_ABS, type, sclass);
    add_aux_arr_or_sue_var(member->type, entry, name);
}

void s_define_sue_tag(const tag_entry *tag) {
    int32_t known;
    if (s_lookup_sue_def(tag, &known)) return;
    s_insert_sue_def(tag, -1);
    const sue_info *info = tag->sue;
    for (const su_member *m = info->data.su.members; m; m = m->next) process_tag_type(m->type);

    uint32_t index = next_index();
    s_insert_sue_def(tag, static_cast<int32_t>(index));
    while (s_forward_tag_references && s_forward_tag_references->tag == tag) {
        forward_tag_reference *top = s_forward_tag_references;
        *top->tagndx = index;
        s_forward_tag_references = top->next;
        free(top);
    }

    uint32_t type;
    uint8_t sclass;
    switch (tag->kind) {
    case STRUCT_TAG:
        type = T_STRUCT;
        sclass = COFF_C_STRTAG;
        break;
    case UNION_TAG:
        type = T_UNION;
        sclass = COFF_C_UNTAG;
        break;
    default: KZ_ASSERT(0 && "a tag symbol for a structure or union only"); return;
    }
    coff_syment *entry = append_symbol(tag->name ? tag->name : "", 0, COFF_N_DEBUG, type, sclass);
    coff_auxent *aux = append_aux(entry);
    aux->x_tag.x_size = static_cast<uint16_t>(info->size);
    if (s_previous_tag_aux) s_previous_tag_aux->x_tag.x_endndx = index;
    s_previous_tag_aux = aux;

    for (const su_member *m = info->data.su.members; m; m = m->next) s_sue_member(m, tag->kind);

    coff_syment *eos = append_symbol(".eos", 0, COFF_N_DEBUG, T_NULL, COFF_C_EOS);
    coff_auxent *eos_aux = append_aux(eos);
    eos_aux->x_eos.x_tagndx = index;
    eos_aux->x_eos.x_size = static_cast<uint16_t>(info->size);
}

}  // namespace

void types_init() {
    s_tag_map = pointer_map_create();
    s_forward_tag_references = nullptr;
    s_previous_tag_aux = nullptr;
    s_member_counter = 0;
}

void types_free() {
    pointer_map_free(s_tag_map);
    s_tag_map = nullptr;
    while (s_forward_tag_references) {
        forward_tag_reference *next = s_forward_tag_references->next;
        free(s_forward_tag_references);
        s_forward_tag_references = next;
    }
    s_previous_tag_aux = nullptr;
}

uint32_t convert_type(const type_record *type) {
    KZ_ASSERT(type != nullptr);
    uint32_t word = 0;
    int shift = 5;
    bool function_seen = false;
    for (; s_is_derived(type); type = type->next, shift += 3) {
        int code;
        switch (type->kind) {
        case POINTER_TYPE:
            KZ_ASSERT(type->next != nullptr);
            code = s_pointer_code(type->next->location, type->next->range);
            break;
        case FUNCTION_TYPE:
            code = DT_FCN;
            function_seen = true;
            break;
        default:  // an array; after a function its group reads as a pointer
            code = function_seen ? s_pointer_code(type->location, type->range) : DT_ARY;
            break;
        }
        if (shift < 16) word |= static_cast<uint32_t>(code) << shift;
    }
    KZ_ASSERT(type != nullptr);
    word |= static_cast<uint32_t>(s_basic_code(type));
    return word & 0xFFFFu;
}

uint8_t convert_storage_class(const sym_record *sym) {
    if (sym->kind == LABEL) return COFF_C_LABEL;
    switch (sym->linkage) {
    case EXTERNAL_LINKAGE: return COFF_C_EXT;
    case INTERNAL_LINKAGE: return COFF_C_STAT;
    case NO_LINKAGE:
        switch (sym->data.var.sclass) {
        case STATIC:
        case OVERLAY: return COFF_C_STAT;
        case AUTO: return COFF_C_AUTO;
        default: break;
        }
        break;
    default: break;
    }
    KZ_ASSERT(0 && "storage class of a symbol");
    return 0;
}

void process_tag_type(const type_record *type) {
    for (; type; type = type->next)
        if (s_is_defined_su(type)) s_define_sue_tag(type->data.sue.tag);
}

void add_aux_fcn(const sym_record *function, coff_syment *entry, const char *actrec_section) {
    int32_t index = 0;
    const tag_entry *tag = s_last_su_tag(function->data.var.type, function->name, &index);
    coff_auxent *aux = append_aux(entry);
    aux->x_fcn.x_tagndx = tag ? static_cast<uint32_t>(index) : 0;
    aux->x_fcn.x_actscnum = actrec_section ? static_cast<uint16_t>(get_section_number(actrec_section)) : 0;
}

void add_aux_arr_or_sue_var(const type_record *type, coff_syment *entry, const char *name) {
    int32_t index = 0;
    const tag_entry *tag = s_last_su_tag(type, name, &index);
    entry->n_numaux = 0;
    if (coff_is_array(entry)) {
        coff_auxent *aux = append_aux(entry);
        if (tag) s_set_tag_index(aux->x_arr.x_tagndx, tag, index);
        s_convert_array_dimensions(type, aux);
        aux->x_arr.x_size = static_cast<uint16_t>(ll_sizeof_type(type));
        return;
    }
    // A structure or union, directly or through pointers. An enumeration's
    // type word asks for such an entry too, but no tag symbol exists to
    // name: it gets none.
    if (coff_is_sue_var(entry) && tag) {
        coff_auxent *aux = append_aux(entry);
        s_set_tag_index(aux->x_var.x_tagndx, tag, index);
        aux->x_var.x_size = static_cast<uint16_t>(tag->sue->size);
    }
}

}  // namespace kz
