// Initial data of declared objects and the lowering of pragma statements.
#include "translate/trnkz_init.h"
#include "common/alloc.h"

#include <cstdlib>
#include <cstring>

#include "common/assert.h"
#include "common/cerror.h"
#include "common/float.h"
#include "frontend/symtbl.h"
#include "options/build.h"
#include "translate/trnkz.h"
#include "translate/trnlayer.h"

// An invariant whose failure reports the given text.
#define INIT_ASSERT(cond, text) ((cond) ? (void)0 : ::kz::_assert(text, __FILE__, __LINE__))

namespace kz {

namespace {

// The bits of a bit-field of each width 1 to 8.
const uint8_t mask[8] = {0x01, 0x03, 0x07, 0x0f, 0x1f, 0x3f, 0x7f, 0xff};

// The walk of one initialiser: the cursor over the flattened items, whether
// the object is automatic, and the position of the declaration.
struct walk {
    // The walk owns the items from here on: each one is freed as the cursor passes it, and a null
    // cursor means the items are used up.
    initializer_item *cur;
    bool automatic;
    src_pos pos;
};

// A run of items with its last one, so that runs append in constant time.
struct run {
    init_item *first = nullptr;
    init_item *last = nullptr;

    void add(init_item *item) {
        if (!item) return;
        if (last)
            last->next = item;
        else
            first = item;
        // An item may already head a chain, so last moves on to the real end. If it stayed on the
        // head, the next add would overwrite that chain's next pointer and lose its tail.
        last = item;
        while (last->next) last = last->next;
    }
    // The nodes are relinked, not copied, so the run handed in must not be used or freed on its
    // own afterwards.
    void add(run r) {
        if (!r.first) return;
        if (last)
            last->next = r.first;
        else
            first = r.first;
        last = r.last ? r.last : r.first;
        while (last->next) last = last->next;
    }
    // Callers read an empty run returned by an initialiser as failure, so a successful one must
    // yield at least one item.
    bool empty() const { return first == nullptr; }
};

// Releases a chain that was built but will not be used, with its expression trees. The symbols
// that address items name are not touched.
void free_items(init_item *items) {
    while (items) {
        init_item *next = items->next;
        pcodellFreeTree(items->tree);
        free(items);
        items = next;
    }
}

init_item *s_value_item(uint8_t value) {
    init_item *item = new_init_item(VALUE_INITIALIZER);
    item->value = value;
    return item;
}

// A count of zero or less gives an empty run, which adds nothing when appended as padding.
run s_zero_bytes(int count) {
    run r;
    for (int i = 0; i < count; i++) r.add(s_value_item(0));
    return r;
}

// The item takes the tree over: free_items releases it, or ll_process_initializers moves it into a
// statement.
init_item *s_expression_item(pcodell_t *tree) {
    init_item *item = new_init_item(EXPRESSION_INITIALIZER);
    item->tree = tree;
    return item;
}

// A null item has no kind, so every test built on this one simply fails once the cursor has run
// off the end.
bool s_is_kind(const initializer_item *item, int kind) { return item && item->kind == kind; }
bool s_at_value(const walk &w) { return s_is_kind(w.cur, INIT_VALUE); }
// A value or a nested list: something that can initialise the next member.
bool s_at_item(const walk &w) { return w.cur && w.cur->kind != INIT_LIST_END; }

// Consumes the item under the cursor, releasing its value tree.
void s_consume(walk &w) {
    // The cursor must be on an item. It moves on before the item is freed, since the next pointer
    // lives in that item.
    initializer_item *item = w.cur;
    w.cur = item->next;
    pcodellFreeTree(item->tree);
    free(item);
}

// Takes the value under the cursor and consumes its item.
pcodell_t *s_take_value(walk &w) {
    // The tree is detached first, because s_consume would otherwise release it along with the
    // item.
    pcodell_t *value = w.cur->tree;
    w.cur->tree = nullptr;
    s_consume(w);
    return value;
}

// Consumes a leading brace; true when there was one.
bool s_open_brace(walk &w) {
    if (!s_is_kind(w.cur, INIT_LIST_START)) return false;
    s_consume(w);
    return true;
}

// After a leading brace: anything before the matching closing brace is
// extraneous (1218) and skipped; the closing brace is consumed.
void s_close_brace(walk &w) {
    if (s_at_item(w)) {
        post_error(1218);
        // Depth counts the nested lists being skipped, so that only the brace matching the one
        // already opened stops the loop. With `5 { 6 } }` left, the inner pair takes depth to 1
        // and back to 0, and the loop halts at the last brace.
        int depth = 0;
        while (w.cur && !(depth == 0 && w.cur->kind == INIT_LIST_END)) {
            if (w.cur->kind == INIT_LIST_START) depth++;
            if (w.cur->kind == INIT_LIST_END) depth--;
            s_consume(w);
        }
    }
    if (s_is_kind(w.cur, INIT_LIST_END)) s_consume(w);
}

// Null for any other kind of type and also for a tag without a definition, so callers must test
// the result before reading members or size.
const sue_info *s_sue(const type_record *type) {
    return type && type->kind == SUE_TYPE && type->data.sue.tag ? type->data.sue.tag->sue : nullptr;
}

bool s_is_struct_type(const type_record *t) {
    const sue_info *info = s_sue(t);
    return info && info->type == STRUCT_TAG;
}
bool s_is_union_type(const type_record *t) {
    const sue_info *info = s_sue(t);
    return info && info->type == UNION_TAG;
}

bool s_is_string_symbol(const sym_record *sym) { return sym && sym->string_bytes; }

// The string symbol a value names, or null when it is not a string literal.
sym_record *s_string_literal(const pcodell_t *value) {
    // Only a bare identifier node counts. Casts are not looked through, so a string literal under
    // a cast is handled as an ordinary value.
    if (!value || !isPcodellIdentifier(value)) return nullptr;
    sym_record *sym = value->data.expr.var.sym;
    return s_is_string_symbol(sym) ? sym : nullptr;
}

// ---- constant addresses ----

bool s_is_address_node(const pcodell_t *p) { return p && p->opcode >= I_IDROM16 && p->opcode <= I_IDSTK; }
// A range test on opcodes: it holds only while the member address opcodes stay contiguous in their
// enumeration, with these two at its ends.
bool s_is_member_address(const pcodell_t *p) { return p && p->opcode >= I_MEMBERRAM8 && p->opcode <= I_MEMBERROM24; }

// Judges by the shape of the tree alone. A member address passes without a look at what lies
// beneath it, so s_resolve_constant_address can still fail on a tree accepted here.
bool s_is_address_expression(const pcodell_t *p) {
    if (!p) return false;
    if (s_is_address_node(p) || s_is_member_address(p)) return true;
    if (p->opcode == I_cop16 || p->opcode == I_cop24)
        return (is_pcodell_constant(p->left) && s_is_address_expression(p->right)) ||
               (is_pcodell_constant(p->right) && s_is_address_expression(p->left));
    // Only the right operand may be the constant: a constant minus an address has no symbol plus
    // offset form.
    if (p->opcode == I_SUB16 || p->opcode == I_SUB24)
        return s_is_address_expression(p->left) && is_pcodell_constant(p->right);
    return false;
}

// Reads the constant as signed according to its own type, so that a negative index lowers the
// offset instead of adding a huge unsigned number.
int32_t s_signed_value(const pcodell_t *constant) {
    const const_record &c = constant->data.expr.cnst;
    return get_signed_constant_value(c.type, c.value.value.int32);
}

// Resolves a constant address to a symbol and an offset. False when it
// cannot be: *reported is then set when a message was already posted.
bool s_resolve_constant_address(const pcodell_t *p, sym_record **sym, int32_t *offset, bool *reported) {
    // The recursion ends at an identifier, which sets the offset to 0; each enclosing node then
    // adjusts it on the way out. For `(x + 3) - 1` the offset goes 0, 3, 2. The tree must not be
    // null.
    if (s_is_address_node(p)) {
        *sym = p->data.expr.var.sym;
        *offset = 0;
        return true;
    }
    if (p->opcode == I_cop16 || p->opcode == I_cop24) {
        // The opcode does not say which operator the node stands for; cop does, and only a sum can
        // be turned into an offset.
        INIT_ASSERT(p->data.expr.cop == B_ADD, "p->data.expr.cop == B_ADD");
        bool left_constant = is_pcodell_constant(p->left);
        const pcodell_t *constant = left_constant ? p->left : p->right;
        const pcodell_t *address = left_constant ? p->right : p->left;
        if (!s_resolve_constant_address(address, sym, offset, reported)) return false;
        *offset += s_signed_value(constant);
        return true;
    }
    if (p->opcode == I_SUB16 || p->opcode == I_SUB24) {
        INIT_ASSERT(is_pcodell_constant(pcodell_right(p)), "is_pcodell_constant (pcodell_right (p))");
        if (!s_resolve_constant_address(p->left, sym, offset, reported)) return false;
        *offset -= s_signed_value(p->right);
        return true;
    }
    if (s_is_member_address(p)) {
        const pcodell_t *aggregate = p->left;
        const pcodell_t *address = nullptr;
        // The base address is either the operand of an indirection or an identifier node directly
        // below the aggregate. Anything else has no base that can be named here and gets message
        // 1219.
        if (aggregate && isPcodellIndirection(aggregate))
            address = aggregate->left;
        else if (aggregate && s_is_address_node(aggregate->left))
            address = aggregate->left;
        if (!address) {
            post_error(1219);
            *reported = true;
            return false;
        }
        // The member's offset is added to that of the base, so nested members add up.
        if (!s_resolve_constant_address(address, sym, offset, reported)) return false;
        *offset += p->data.expr.member.offset;
        return true;
    }
    // An aggregate reached through a pointer variable: no symbol to name.
    return false;
}

// ---- the walk ----

run s_initializer(type_record *type, walk &w, pcodell_t *target);

// A copy of an lvalue retyped as an object of another type at the same
// address.
pcodell_t *s_retype_lvalue(pcodell_t *lvalue, const type_record *type) {
    // There is no target when the object is static, and then none is made for its parts either.
    if (!lvalue) return nullptr;
    // The caller keeps its own lvalue and must still release it; only the copy is taken apart
    // below.
    pcodell_t *copy = pcodell_copy(lvalue);
    const type_record *old = copy->type;
    // Memory space and range come from the old type, so the new lvalue is reached the same way;
    // RAM and far are used where the old type does not say.
    int location = old && old->location ? int(old->location) : RAM_LOC;
    int range = old && old->range ? int(old->range) : FAR_RANGE;
    if (isPcodellIndirection(copy)) {
        // The address is cut out before the old indirection is freed, then reused under one sized
        // for the new type.
        pcodell_t *address = copy->left;
        copy->left = nullptr;
        pcodellFreeTree(copy);
        copy = ll_indir(address, ll_sizeof_type(type), location, range);
    }
    // ll_indir leaves the type to its caller. A copy is used because a node's type may be shared
    // and must not change later.
    copy->type = type_copy(type);
    return copy;
}

// An I_INITX block that stores bytes at the address of lvalue.
init_item *s_initx_item(pcodell_t *lvalue, run bytes, const walk &w) {
    // Uses up the lvalue: its address becomes the node's operand.
    pcodell_t *address = trnReference(lvalue, w.pos);
    pcodell_t *node = pcodell_create(I_INITX, address, nullptr, w.pos);
    node->data.expr.init = bytes.first;
    int count = 0;
    // There is one item per byte, so the length of the chain is the size of the block.
    for (init_item *i = bytes.first; i; i = i->next) count++;
    node->size = count;
    return s_expression_item(node);
}

run s_initialize_scalar(type_record *type, walk &w, pcodell_t *target) {
    run result;
    bool brace = s_open_brace(w);
    // An empty run goes back, which an enclosing aggregate takes as failure.
    if (!s_at_value(w)) {
        // A brace list without any value: nothing to initialise with.
        if (brace) s_close_brace(w);
        pcodellFreeTree(target);
        return result;
    }
    pcodell_t *value = s_take_value(w);

    // Both checks are silent. An assignable value passes without a message here, one that can only
    // be cast is checked again to post its messages and then converted, and one that is neither
    // gets 1131 and is dropped.
    bool cast_ok = ll_can_cast(value->type, type, 0) != 0;
    bool assign_ok = trn_can_assign(type, value, 0) != 0;
    if (!assign_ok) {
        if (cast_ok) {
            ll_can_cast(value->type, type, 1);
        } else {
            post_error(1131);
            pcodellFreeTree(value);
            pcodellFreeTree(target);
            if (brace) s_close_brace(w);
            return result;
        }
    }
    // The cast takes the value over, and its result shares the record type, so that record must
    // outlive the tree.
    value = ll_cast(value, type, w.pos);
    int size = ll_sizeof_type(type);
    if (w.automatic) {
        // The assignment takes the target over, and target is cleared so that the common release
        // further down does not free it twice.
        result.add(s_expression_item(trnAssign(target, value, 0, w.pos)));
        target = nullptr;
    } else if (is_pcodell_constant(value)) {
        const const_record &c = value->data.expr.cnst;
        // A float is stored as its bit pattern, any other constant as an unsigned number, so that
        // the shifts below can split either into bytes.
        uint32_t bits = c.type == CONST_FLOAT ? get_float_representation(c.value.value.int32)
                                              : get_unsigned_constant_value(c.type, c.value.value.int32);
        // Low byte first: 0x1234 in a 2-byte object gives 0x34, then 0x12. The bits fill four
        // bytes at most, and further bytes are zero.
        for (int i = 0; i < size; i++) result.add(s_value_item(i < 4 ? static_cast<uint8_t>(bits >> (8 * i)) : 0));
        pcodellFreeTree(value);
    } else {
        // Casts are peeled so that a converted address such as `(char *)&x` is still recognised. p
        // points into value, so value is released only after the address has been resolved.
        const pcodell_t *p = value;
        while (p && is_opcode_cast(p->opcode)) p = p->left;
        sym_record *sym = nullptr;
        int32_t offset = 0;
        bool reported = false;
        if (p && s_is_address_expression(p) && s_resolve_constant_address(p, &sym, &offset, &reported)) {
            // The width comes from the address below the casts, which may be narrower than the
            // object. A 2-byte address in a 3-byte pointer gives two address items and one zero
            // byte.
            int address_size = p->type ? ll_sizeof_type(p->type) : size;
            for (int i = 0; i < size; i++) {
                if (i < address_size) {
                    init_item *item = new_init_item(ADDRESS_INITIALIZER);
                    item->sym = sym;
                    item->offset = offset;
                    // The items of one address share symbol and offset and differ only in which
                    // byte of the final address they stand for.
                    item->byte = i;
                    result.add(item);
                } else {
                    result.add(s_value_item(0));
                }
            }
        } else if (!reported) {
            // Skipped when resolving has already posted a message, so one bad value is not
            // reported twice. Either way the result stays empty.
            trn_refuse_not_constant(value, 1214);
        }
        pcodellFreeTree(value);
    }
    pcodellFreeTree(target);
    if (brace) s_close_brace(w);
    return result;
}

// Merges the single byte of a bit-field of a static struct into the bytes
// built so far.
void s_merge_bitfield(run &bytes, run member, const su_member *m) {
    // Only the first byte of the member is used, since a bit-field of up to 8 bits fits in it; the
    // others are released with the chain.
    init_item *item = member.first;
    uint8_t value = 0;
    if (item && item->type != VALUE_INITIALIZER) {
        // An address cannot be packed into a bit-field.
        post_error(1214);
    } else if (item) {
        value = item->value;
    }
    free_items(member.first);
    // Cuts the value to the field's width, then moves it into place. For width 3 at offset 2 the
    // value 13 gives 13 & 7 = 5, shifted to 20.
    uint8_t bits = static_cast<uint8_t>((value & mask[m->bit_width - 1]) << m->bit_offset);
    // A field at offset 0 opens a new byte and later fields are merged into it. This needs the
    // members in layout order, with nothing appended between fields that share a byte.
    if (m->bit_offset == 0) {
        bytes.add(s_value_item(bits));
    } else {
        INIT_ASSERT(bytes.last && bytes.last->type == VALUE_INITIALIZER, "VALUE_INITIALIZER == last->type");
        bytes.last->value = static_cast<uint8_t>(bytes.last->value | bits);
    }
}

// An automatic aggregate whose value is itself an aggregate of that kind is
// initialised by one assignment of the whole value; true when it was.
bool s_assign_whole(walk &w, bool (*is_kind)(const type_record *), pcodell_t *target, run &result) {
    // When the answer is false nothing has been consumed, so the caller still owns the target and
    // can go on member by member.
    if (!w.automatic || !s_at_value(w) || !is_kind(w.cur->tree->type)) return false;
    pcodell_t *value = s_take_value(w);
    result.add(s_expression_item(trnAssign(target, value, 0, w.pos)));
    return true;
}

pcodell_t *s_member_target(pcodell_t *target, const su_member *m, const walk &w) {
    // Works on a copy, because the struct's target is needed again for each further member.
    if (!target) return nullptr;
    return trnMemberAccess(pcodell_copy(target), m->name, 1, w.pos);
}

run s_initialize_struct(type_record *type, walk &w, pcodell_t *target) {
    const sue_info *info = s_sue(type);
    INIT_ASSERT(info && info->type == STRUCT_TAG,
               "type->type == SUE_TYPE && type->data.sue.tag->type != NULL && type->data.sue.tag->type->type == "
               "STRUCT_TAG");
    INIT_ASSERT(info->data.su.parent == nullptr, "type->data.sue.tag->type->data.su.parent == NULL");
    run result;
    bool brace = s_open_brace(w);
    if (!brace && s_assign_whole(w, s_is_struct_type, target, result)) return result;
    const su_member *m = info->data.su.members;
    bool failed = false;
    // Members without braces of their own share this cursor. For `struct { char a[2]; char b; }`
    // and `{1, 2, 3}` the array takes 1 and 2 and leaves 3 for b. m stays at the first member
    // without a value, where the zero fill starts.
    for (; m && s_at_item(w); m = m->next) {
        if (m->is_bitfield && !m->name) {
            // An unnamed bit-field takes no item from the list, but one that opens a byte must
            // still emit it: a later field of that byte is merged into the last byte built.
            if (!w.automatic && m->bit_offset == 0) result.add(s_value_item(0));
            continue;
        }
        run member = s_initializer(m->type, w, s_member_target(target, m, w));
        if (member.empty()) {
            failed = true;
            break;
        }
        // Automatic bit-fields are written by assignments of their own, so only static ones need
        // packing into bytes.
        if (m->is_bitfield && !w.automatic)
            s_merge_bitfield(result, member, m);
        else
            result.add(member);
    }
    if (failed) {
        // Half-built data is thrown away and an empty run returned, so the failure travels up
        // through every enclosing aggregate.
        free_items(result.first);
        pcodellFreeTree(target);
        if (brace) s_close_brace(w);
        return run{};
    }
    if (brace) s_close_brace(w);
    if (w.automatic) {
        // Leading bit-fields are cleared one by one, the rest of the struct
        // from its first ordinary member on with one block.
        for (; m && m->is_bitfield; m = m->next) {
            // An unnamed field cannot be reached by name. Named ones are assigned singly because
            // their byte may also hold fields that were just initialised, which a cleared byte
            // would wipe out.
            if (!m->name) continue;
            pcodell_t *field = s_member_target(target, m, w);
            result.add(s_expression_item(trnAssign(field, ll_new_unsigned_const(0, w.pos), 0, w.pos)));
        }
        if (m) {
            // Counts a byte for a bit-field only where it starts one, since the fields after it
            // lie in the same byte. In `struct { int a; int b; char c; }` with 2-byte int and only
            // a given, the block is 3 bytes from b on.
            run zeros;
            for (const su_member *rest = m; rest; rest = rest->next) {
                if (!rest->is_bitfield)
                    zeros.add(s_zero_bytes(ll_sizeof_type(rest->type)));
                else if (rest->bit_offset == 0)
                    zeros.add(s_value_item(0));
            }
            result.add(s_initx_item(s_member_target(target, m, w), zeros, w));
        }
    } else {
        for (; m; m = m->next) {
            if (!m->is_bitfield)
                result.add(s_zero_bytes(ll_sizeof_type(m->type)));
            else if (m->bit_offset == 0)
                result.add(s_value_item(0));
        }
    }
    pcodellFreeTree(target);
    return result;
}

run s_initialize_union(type_record *type, walk &w, pcodell_t *target) {
    const sue_info *info = s_sue(type);
    INIT_ASSERT(info && info->type == UNION_TAG,
               "type->type == SUE_TYPE && type->data.sue.tag->type != NULL && type->data.sue.tag->type->type == "
               "UNION_TAG");
    run result;
    bool brace = s_open_brace(w);
    if (!brace && s_assign_whole(w, s_is_union_type, target, result)) return result;
    // Only the first member can be initialised, and the rest of the list, if any, is reported when
    // the brace closes.
    type_record *first = info->data.su.first_type;
    if (first && s_at_item(w)) {
        // The first member lies at the union's own address, so the target is retyped instead of
        // being reached by a member name.
        pcodell_t *member_target = w.automatic ? s_retype_lvalue(target, first) : nullptr;
        result = s_initializer(first, w, member_target);
    }
    if (brace) s_close_brace(w);
    pcodellFreeTree(target);
    if (result.empty()) return result;
    if (!w.automatic) {
        int count = 0;
        for (init_item *i = result.first; i; i = i->next) count++;
        // A static union must fill its whole size, or whatever follows it in an aggregate would be
        // misplaced. A 1-byte first member in a 4-byte union gets 3 zero bytes.
        result.add(s_zero_bytes(info->size - count));
    }
    return result;
}

run s_initialize_enum(type_record *type, walk &w, pcodell_t *target) {
    const sue_info *info = s_sue(type);
    INIT_ASSERT(info && info->type == ENUM_TAG,
               "type->type == SUE_TYPE && type->data.sue.tag->type != NULL && type->data.sue.tag->type->type == "
               "ENUM_TAG");
    // An enum is initialised as its underlying integer type, int when none is recorded. The copy
    // is not freed here, because the cast in s_initialize_scalar shares it with the tree it
    // returns.
    type_record *storage = type_copy(info->data.en.storage ? info->data.en.storage : int_type);
    // Memory space and qualifiers belong to the object rather than to the enum, so they are
    // carried over to the copy.
    storage->location = type->location;
    storage->range = type->range;
    storage->is_const = type->is_const;
    storage->is_volatile = type->is_volatile;
    return s_initialize_scalar(storage, w, target);
}

// A character array initialised from a string literal (the string's use
// count drops: its bytes are not emitted on their own).
run s_initialize_from_string(type_record *type, sym_record *string, walk &w, pcodell_t *target) {
    // The caller has already consumed the item that held the string; the symbol outlives it.
    string->ref_count--;
    long length = string->string_length;
    // An array without a size is completed in its own type record, with room for the terminator:
    // "abc" gives 4.
    if (type->data.array.count == 0) type->data.array.count = length + 1;
    long count = type->data.array.count;
    // The text is cut to the array after the message. With count 3, "abc" fills all three bytes
    // and no terminator is stored; with a larger count the tail is zero.
    if (count < length + 1) post_error(2073);
    run bytes;
    for (long i = 0; i < count; i++)
        bytes.add(s_value_item(i < length ? static_cast<uint8_t>(string->string_bytes[i]) : 0));
    if (!w.automatic) {
        pcodellFreeTree(target);
        return bytes;
    }
    run result;
    result.add(s_initx_item(target, bytes, w));
    return result;
}

run s_initialize_array(type_record *type, walk &w, pcodell_t *target) {
    type_record *element = type->next;
    int element_size = ll_sizeof_type(element);
    if (element_size == 1) {
        // { "text" } stands for "text".
        initializer_item *a = w.cur;
        // All three items are checked before any is consumed, since consumed items are gone and a
        // longer list such as `{ "ab", 1 }` must still go the ordinary way.
        if (s_is_kind(a, INIT_LIST_START) && s_is_kind(a->next, INIT_VALUE) &&
            s_string_literal(a->next->tree) && s_is_kind(a->next->next, INIT_LIST_END)) {
            s_consume(w);
            // The symbol is fetched before its item is consumed, which frees the tree that names
            // it.
            sym_record *string = s_string_literal(w.cur->tree);
            s_consume(w);
            s_consume(w);
            return s_initialize_from_string(type, string, w, target);
        }
        if (s_at_value(w)) {
            if (sym_record *string = s_string_literal(w.cur->tree)) {
                s_consume(w);
                return s_initialize_from_string(type, string, w, target);
            }
        }
    }
    run result;
    bool brace = s_open_brace(w);
    long count = type->data.array.count;
    long index = 0;
    bool failed = false;
    // A count of 0 means the size is not known yet, so elements are taken up to the closing brace
    // or the end of the items.
    while (s_at_item(w) && (count == 0 || index < count)) {
        pcodell_t *element_target = nullptr;
        // Each element gets an index node over a copy, as the array's own target is needed again
        // for the next element and for the zero fill.
        if (target)
            element_target = trnIndex(pcodell_copy(target), ll_new_unsigned_const(static_cast<uint32_t>(index), w.pos),
                                      w.pos);
        run e = s_initializer(element, w, element_target);
        if (e.empty()) {
            failed = true;
            break;
        }
        result.add(e);
        index++;
    }
    if (brace) s_close_brace(w);
    if (failed) {
        free_items(result.first);
        pcodellFreeTree(target);
        return run{};
    }
    if (count == 0) {
        // This completes the type record itself, so the declared object gets its size here: `{1,
        // 2, 3}` sets 3, and nothing is left to pad.
        type->data.array.count = index;
        count = index;
    }
    if (index < count) {
        // For a 5-element array of 2-byte items with two values given, 3 elements or 6 bytes are
        // missing. A static array has them appended, an automatic one clears them with a single
        // block stored at element 2.
        long missing = count - index;
        if (!w.automatic) {
            result.add(s_zero_bytes(static_cast<int>(missing * element_size)));
        } else {
            pcodell_t *first_missing =
                trnIndex(pcodell_copy(target), ll_new_unsigned_const(static_cast<uint32_t>(index), w.pos),
                         w.pos);
            result.add(s_initx_item(first_missing, s_zero_bytes(static_cast<int>(missing * element_size)), w));
        }
    }
    pcodellFreeTree(target);
    return result;
}

// Picks the routine by type; these call back here for their parts. Each of them takes the target
// over, null for a static object, advances the cursor past what it used, and returns an empty run
// on failure.
run s_initializer(type_record *type, walk &w, pcodell_t *target) {
    if (type->kind == SUE_TYPE) {
        const sue_info *info = s_sue(type);
        KZ_ASSERT(info != nullptr);
        switch (info->type) {
        case STRUCT_TAG: return s_initialize_struct(type, w, target);
        case UNION_TAG: return s_initialize_union(type, w, target);
        case ENUM_TAG: return s_initialize_enum(type, w, target);
        default: break;
        }
    } else if (type->kind == ARRAY_TYPE) {
        return s_initialize_array(type, w, target);
    } else if (is_type_scalar(type)) {
        return s_initialize_scalar(type, w, target);
    }
    KZ_ASSERT(0 && "type of an initialised object");
    return run{};
}

}  // namespace

// Turns a declaration's items into run-time statements for an automatic object, or into a chain of
// data hung on the symbol for a static one. The items are used up in either case, and the list
// returned starts with a no-op, so it holds a statement even when there is nothing to do.
stmt_entry *ll_process_initializers(sym_record *sym, initializer_item *items) {
    stmt_entry *list = stmtCreate(ll_nop_statement(sym->pos));
    if (!items) return list;
    walk w{items, false, sym->pos};
    int sclass = sym->data.var.sclass;
    // Overlay objects are initialised like automatic ones, by code that runs, and get no static
    // data.
    w.automatic = sclass == AUTO || sclass == OVERLAY;
    type_record *type = sym->data.var.type;
    pcodell_t *target = w.automatic ? trnIdent(sym->name, 1, 0, sym->pos) : nullptr;

    bool braced = s_is_kind(items, INIT_LIST_START);
    bool refused = false;
    // Without braces, an array accepts only a string literal and a struct only another struct, the
    // latter just when automatic. `int a[2] = 1;` is refused with 1213.
    if (!braced && (s_is_struct_type(type) || type->kind == ARRAY_TYPE)) {
        bool from_string = type->kind == ARRAY_TYPE && s_at_value(w) && s_string_literal(items->tree);
        bool from_struct = s_is_struct_type(type) && w.automatic && s_at_value(w) && s_is_struct_type(items->tree->type);
        refused = !from_string && !from_struct;
    }
    run result;
    if (refused) {
        post_error(1213);
        pcodellFreeTree(target);
    } else {
        result = s_initializer(type, w, target);
        // A successful or failed walk may leave items behind; these are reported as extraneous and
        // then released by the loop below.
        if (w.cur) post_error(1218);
    }
    while (w.cur) s_consume(w);

    if (w.automatic) {
        for (init_item *item = result.first; item;) {
            INIT_ASSERT(item->type == EXPRESSION_INITIALIZER, "idata->type == EXPRESSION_INITIALIZER");
            // The tree moves into the statement, so only the item around it is freed.
            list = stmtAppend(list, stmtCreate(item->tree));
            init_item *next = item->next;
            free(item);
            item = next;
        }
    } else if (!result.empty()) {
        // The symbol now owns the chain. After a failure the result is empty and the symbol's data
        // is left as it was.
        sym->data.var.init = result.first;
    }
    return list;
}

void ll_initialize_string_literal(sym_record *string_sym) {
    if (!string_sym->string_bytes) return;
    run bytes;
    // Runs by the stored length rather than up to a zero, so zero bytes inside the literal are
    // kept. The length leaves out the terminator, which is added after the loop.
    for (int i = 0; i < string_sym->string_length; i++)
        bytes.add(s_value_item(static_cast<uint8_t>(string_sym->string_bytes[i])));
    bytes.add(s_value_item(0));
    string_sym->data.var.init = bytes.first;
}

pcodell_t *ll_pragma(const pragma_record &record, src_pos pos) {
    switch (record.kind) {
    case SECTION_PRAGMA: {
        const auto &s = record.u.section;
        sym_record *mark = sym_enter_section(s.kind, s.name, s.share, s.overlay, s.access, s.has_address,
                                             static_cast<int>(s.address));
        pcodell_t *node = pcodell_create(I_SECTION, nullptr, nullptr, pos);
        node->data.section = mark->data.section;
        return node;
    }
    case TMPDATA_PRAGMA: {
        int access = this_build.temporaries_in_access_ram ? 1 : 0;
        sym_record *mark = sym_enter_section(TMPDATA_SCN, record.u.tmpdata.name, 0, 0, access, 0, 0);
        pcodell_t *node = pcodell_create(I_SECTION, nullptr, nullptr, pos);
        node->data.section = mark->data.section;
        return node;
    }
    default: {
        pcodell_t *node = pcodell_create(I_PRAGMA, nullptr, nullptr, pos);
        node->data.pragma = static_cast<pragma_record *>(malloc(sizeof(pragma_record)));
        if (!node->data.pragma) post_error(101);
        memcpy(node->data.pragma, &record, sizeof(pragma_record));
        return node;
    }
    }
}

// Recognises only a direct identifier in program memory. Casts and indirections are not looked
// through, and a null tree gives null.
sym_record *ll_get_function_sym(const pcodell_t *p) {
    if (p && (p->opcode == I_IDROM16 || p->opcode == I_IDROM24)) return p->data.expr.var.sym;
    return nullptr;
}

}  // namespace kz
