// C type records and the operations on them that need no translation
// context: creation, copy, freeing, compatibility and member lookup.
#pragma once

#include <cstdint>
#include <vector>

namespace kz {

struct tag_entry;
struct sym_record;

// Kinds of a type record.
enum { BASIC_TYPE = 0, SUE_TYPE = 1, POINTER_TYPE = 2, ARRAY_TYPE = 3, FUNCTION_TYPE = 4 };
// Memory spaces.
enum { NO_LOC = 0, RAM_LOC = 100, ROM_LOC = 101 };
// Ranges.
enum { NO_RANGE = 0, FAR_RANGE = 100, NEAR_RANGE = 101 };
// Bases of a basic record.
enum { BT_VOID = 1, BT_CHAR = 2, BT_INT = 3, BT_FLOAT = 4, BT_DOUBLE = 5 };

struct type_record;
struct sym_record;

// One parameter of a function type; the list is shared by every copy of the
// function type and never freed.
struct type_param {
    type_record *type;
    int sclass;
    type_param *next;
    sym_record *alias;  // a static parameter: the symbol callers store it at
};

// A C type is a chain of records linked by next, outermost derivation first:
// an array of pointers to int is array, pointer, basic.
struct type_record {
    // The small fields come first and are kept narrow: a module makes many
    // type records and keeps them all until it ends.
    uint8_t kind;      // BASIC_TYPE .. FUNCTION_TYPE
    uint8_t location;  // memory space: NO_LOC, RAM_LOC, ROM_LOC
    uint8_t range;     // NO_RANGE, FAR_RANGE, NEAR_RANGE
    // qualifiers
    unsigned char is_const : 1;
    unsigned char is_volatile : 1;
    // the declaration wrote no near or far: range is its space's default
    unsigned char range_by_default : 1;
    // modifiers of a basic record
    unsigned char is_signed : 1;
    unsigned char is_short : 1;
    unsigned char is_long : 1;
    // modifiers of a function record
    unsigned char is_prototyped : 1;
    unsigned char is_variadic : 1;
    // bit-field data of the basic record of a bit-field member
    uint8_t is_bitfield;
    int16_t bit_offset;
    int16_t bit_width;
    // for a basic record named through an enum tag: that tag
    tag_entry *enum_tag;
    union {
        struct {
            int base;  // BT_
        } basic;
        struct {
            tag_entry *tag;
        } sue;
        struct {
            long count;  // element count; 0 when not given
        } array;
        struct {
            type_param *params;
        } funct;
    } data;
    // the pointee, the element type or the return type
    type_record *next;
};

static_assert(sizeof(type_record) <= 40, "a type record stays small");

// Kinds of a tag and of its description.
enum { STRUCT_TAG = 0, UNION_TAG = 1, ENUM_TAG = 2 };

// One member of a struct or union.
struct su_member {
    char *name;  // own copy; null for an anonymous member
    type_record *type;
    int offset;  // bytes from the start of the aggregate; 0 in a union
    int is_bitfield;
    int bit_offset;  // bit-fields: first bit within the byte
    int bit_width;   // bit-fields: 1 to 8
    su_member *next;
};

// One enumerator of an enum: its enumeration constant.
struct enum_entry {
    sym_record *sym;
    enum_entry *next;
};

// type_lookup_su_member's index of a large aggregate's members.
struct su_member_index;

// The description of a defined tag; owned by its tag, never freed.
struct sue_info {
    int type;  // STRUCT_TAG, UNION_TAG, ENUM_TAG
    int size;  // bytes
    union {
        struct {
            type_record *parent;      // base aggregate; none unless given
            type_record *first_type;  // union: type of the first member as declared
            su_member *members;
        } su;
        struct {
            enum_entry *list;
            uint32_t max_value;     // largest non-negative enumerator value
            type_record *storage;  // the storage type
        } en;
    } data;
    // What the questions about a defined aggregate read, made at the first
    // that needs them, so that a large one is not walked at every use: its
    // members by name, and whether a member is volatile (0 not asked yet,
    // 1 none, 2 one at least). The members never change after the
    // definition.
    su_member_index *index;
    int has_volatile;
};

// A new zero-filled record; out of memory is message 101 (fatal).
type_record *type_create();
// Deep copy of a chain along next; parameter lists and tags are shared.
type_record *type_copy(const type_record *type);
// Frees every record of the chain along next.
void type_free(type_record *type);
// The type of the address of an object: a const pointer in far data memory
// to the given chain (not copied).
type_record *type_reference(type_record *type);
// 1 when compatible, else 0. Strict mode also compares the top records'
// memory space, range and qualifiers; pointees are always compared strictly.
int are_types_compatible(const type_record *a, const type_record *b, int strict);
int is_type_scalar(const type_record *type);
// 1 when an object of the type holds a volatile byte anywhere: the type
// itself, an array's elements or a member of a struct or union, at any depth.
int type_has_volatile(const type_record *type);
// A copy of the return type of a function type.
type_record *type_function_return_type(const type_record *type);
// The member of that name, looking through anonymous struct and union
// members and then into a base aggregate; none when there is none.
su_member *type_lookup_su_member(const sue_info *info, const char *name);
// Appends the named members a look-up in the aggregate can find, in the
// order type_lookup_su_member looks (one of a name may stand more than
// once: the first is the one found).
void type_findable_su_members(const sue_info *info, std::vector<su_member *> &found);
// The same of one member: itself when it is named, else those of its
// aggregate.
void type_findable_through(su_member *member, std::vector<su_member *> &found);

// The basic type objects of the module, which translation makes when it
// opens the module (trnInitialize); none before.
// The plain char type of the module.
extern type_record *char_type;
extern type_record *unsigned_char_type;
extern type_record *int_type;
extern type_record *short_int_type;
extern type_record *short_long_int_type;
extern type_record *long_int_type;
extern type_record *float_type;
extern type_record *double_type;
extern type_record *long_double_type;
extern type_record *void_type;
// A function returning int, not prototyped: the type of an implicitly
// declared function.
extern type_record *default_function_type;
// A prototyped function without parameters returning void.
extern type_record *void_function_type;

}  // namespace kz
