// A translation module opened for the tests of the C-semantics layer, with
// builders of specifier lists, syntax-tree constants, objects and operand
// trees, and the capture of the diagnostics an operation posts.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "common/cerror.h"
#include "compiler/main.h"
#include "frontend/const.h"
#include "frontend/pcodehl.h"
#include "frontend/symtbl.h"
#include "frontend/type.h"
#include "frontend/tree_fixture.h"
#include "translate/pcodell.h"
#include "translate/ptrans.h"
#include "translate/trnkz.h"
#include "translate/trnlayer.h"

namespace semantics_test {

using namespace kz;

class Semantics : public ::testing::Test {
protected:
    void SetUp() override {
        error_reset_for_tests();
        sym_reset_for_tests();
        error_level = 3;
        setObjectFileName("/work/out/prog.o");
        set_default_range(ROM_LOC, NEAR_RANGE);
        suppress_integer_promotion_flag = 1;
        plain_char_signed_flag = 1;
        dependent_file_list = nullptr;
        sym_begin_module();
        trnInitialize();
    }
    void TearDown() override {
        error_reset_for_tests();
        sym_reset_for_tests();
        error_level = 2;
        suppress_integer_promotion_flag = 1;
        plain_char_signed_flag = 1;
        set_default_range(ROM_LOC, NEAR_RANGE);
        setObjectFileName("");
        dependent_file_list = nullptr;
    }
};

// The numbers of the diagnostics that f posts, in order.
inline std::vector<int> diagnostics(const std::function<void()> &f) {
    return kz_test::message_numbers(kz_test::capture_stdout(f));
}

using numbers = std::vector<int>;

// ---- Specifier lists -----------------------------------------------------------

inline typehl *specifiers(std::initializer_list<int> codes) { return kz_test::list_of(codes); }

// Appends a node made by the caller; returns the list.
inline typehl *with(typehl *list, typenodehl *node) {
    typehl_append(list, node);
    return list;
}

inline pcodehl *hl_constant(int code, uint32_t value, long line = 3) {
    pcodehl *n = new_pcodehl(H_CNST, nullptr, nullptr, {line, "t.c"});
    n->data[0] = code;
    n->data[1] = static_cast<hl_word>(value);
    return n;
}

inline pcodehl *hl_int(int32_t value) { return hl_constant(CONST_INT, static_cast<uint32_t>(value)); }

inline pcodehl *hl_ident(const char *name) {
    pcodehl *n = new_pcodehl(H_IDENT, nullptr, nullptr, {3, "t.c"});
    n->data[0] = reinterpret_cast<hl_word>(strdup(name));
    return n;
}

inline pcodehl *hl_op(int opcode, pcodehl *left, pcodehl *right = nullptr) {
    return new_pcodehl(opcode, left, right, {3, "t.c"});
}

inline typenodehl *array_node(pcodehl *bound) {
    typenodehl *n = new_typenodehl(D_ARRAY);
    n->data.array.bound = bound;
    return n;
}

// An array of that bound whose elements have these specifiers.
inline typehl *array_spec(pcodehl *bound, std::initializer_list<int> codes) {
    typehl *list = with(new_typehl(), array_node(bound));
    for (int code : codes) typehl_append(list, new_typenodehl(code));
    return list;
}

// One member declaration: its name (or null), its specifiers and an
// optional bit-field width.
inline typenodehl *member(const char *name, typehl *type, pcodehl *width = nullptr) {
    typenodehl *n = new_typenodehl(D_MEMBER);
    n->data.member.name = name ? strdup(name) : nullptr;
    n->data.member.type = type;
    n->data.member.width = width;
    return n;
}

inline typenodehl *aggregate_node(int code, const char *tag, std::initializer_list<typenodehl *> members) {
    typenodehl *n = new_typenodehl(code);
    n->data.su.name = strdup(tag);
    typehl *list = new_typehl();
    for (typenodehl *m : members) typehl_append(list, m);
    n->data.su.members = list;
    return n;
}

// A reference to a tag without a definition.
inline typenodehl *tag_reference(int code, const char *tag) {
    typenodehl *n = new_typenodehl(code);
    n->data.su.name = strdup(tag);
    return n;
}

struct enumerator {
    const char *name;
    pcodehl *value;
};

inline typenodehl *enum_node(const char *tag, std::initializer_list<enumerator> list) {
    typenodehl *n = new_typenodehl(D_ENUM);
    n->data.en.name = strdup(tag);
    enumhl *last = nullptr;
    for (const enumerator &e : list) {
        enumhl *h = static_cast<enumhl *>(calloc(1, sizeof(enumhl)));
        h->name = strdup(e.name);
        h->value = e.value;
        if (last)
            last->next = h;
        else
            n->data.en.list = h;
        last = h;
    }
    return n;
}

inline type_record *resolve(typehl *list) { return trnResolveType(list, {3, "t.c"}); }
inline type_record *resolve(std::initializer_list<int> codes) { return resolve(specifiers(codes)); }

// ---- Objects and operands -------------------------------------------------------

// A file-scope object of that type.
inline sym_record *object(const char *name, type_record *type, int sclass = STATIC) {
    sym_record *s = sym_create_symbol(name, type, INTERNAL_LINKAGE, sclass);
    sym_declare_symbol(s, 1, {3, "t.c"});
    return s;
}

// The object named, as an lvalue and as a value.
inline pcodell_t *lv(const char *name) { return trnIdent(name, 1, 0, {3, "t.c"}); }
inline pcodell_t *rv(const char *name) { return trnLvalueToRvalue(lv(name), {3, "t.c"}); }

// A declared object of a type resolved from specifiers, read as a value.
inline pcodell_t *value_of(const char *name, std::initializer_list<int> codes) {
    object(name, resolve(codes));
    return rv(name);
}

inline pcodell_t *constant(int code, uint32_t value) { return trnConstant(code, value, {3, "t.c"}); }
inline pcodell_t *int_constant(int32_t value) { return constant(CONST_INT, static_cast<uint32_t>(value)); }

// ---- Reading results ---------------------------------------------------------------

inline uint32_t word_of(const pcodell_t *p) { return p->data.expr.cnst.value.value.int32; }
inline int32_t signed_value(const pcodell_t *p) {
    return get_signed_constant_value(p->data.expr.cnst.type, word_of(p));
}
inline uint32_t unsigned_value(const pcodell_t *p) {
    return get_unsigned_constant_value(p->data.expr.cnst.type, word_of(p));
}

inline std::string op_name(const pcodell_t *p) {
    const char *n = pcodell_get_opcode_name(p->opcode);
    return n ? n : "(none)";
}

// A short text of a type: "uchar", "int", "ulong", "float", "ptr", ...
inline std::string type_text(const type_record *t) {
    if (!t) return "(null)";
    switch (t->kind) {
    case POINTER_TYPE:
        return "ptr";
    case ARRAY_TYPE:
        return "array";
    case FUNCTION_TYPE:
        return "function";
    case SUE_TYPE:
        return "tag";
    default:
        break;
    }
    std::string s = t->is_signed ? "" : "u";
    switch (t->data.basic.base) {
    case BT_CHAR:
        return s + "char";
    case BT_INT:
        if (t->is_short && t->is_long) return s + "shortlong";
        if (t->is_long) return s + "long";
        return s + "int";  // short and int are one 16-bit type
    case BT_FLOAT:
        return t->is_long ? "longdouble" : "float";
    case BT_DOUBLE:
        return "double";
    case BT_VOID:
        return "void";
    default:
        return "?";
    }
}

}  // namespace semantics_test
