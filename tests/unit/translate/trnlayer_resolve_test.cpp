// Resolution of specifier lists into type chains, and the conversions of
// operands: integer promotion, the usual arithmetic conversions, casts,
// sizeof and __builtin_ittype.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "translate/semantics_fixture.h"

using namespace semantics_test;

namespace {

// "kind:space range const" per record, outermost first: "ptr:AF char:AF".
std::string describe(const type_record *t) {
    // The next pointers lead from the outermost record to the base type, so the text reads in
    // declarator order.
    std::string s;
    for (; t; t = t->next) {
        if (!s.empty()) s += ' ';
        s += type_text(t);
        // An array without a bound has a count of 0 and prints as array[0].
        if (t->kind == ARRAY_TYPE) s += "[" + std::to_string(t->data.array.count) + "]";
        s += ':';
        // A stands for data memory, O for program memory, and a dot for a location that is
        // neither; the range below uses N, F and a dot in the same way.
        s += t->location == RAM_LOC ? 'A' : t->location == ROM_LOC ? 'O' : '.';
        s += t->range == NEAR_RANGE ? 'N' : t->range == FAR_RANGE ? 'F' : '.';
        if (t->is_const) s += 'C';
        if (t->is_volatile) s += 'V';
    }
    return s;
}

// The codes are given outermost first, and the chain is the text describe() must yield for them,
// in the same order.
struct resolve_case {
    const char *what;
    std::vector<int> codes;
    std::string chain;
    numbers messages;
};

void PrintTo(const resolve_case &c, std::ostream *os) { *os << c.what; }

// A qualifier belongs to the part it stands in front of: D_ROM before D_POINTER puts the pointer
// itself in program memory, and after it the char pointed to. An array record is const and copies
// the location and volatility of its element, hence array[0]:ONC for char in program memory.
// Conflicts recover in different ways: the later base word, memory space or range wins, while the
// first sign word does. A near target behind a pointer still comes out as far.
const resolve_case resolve_cases[] = {
    {"int", {D_INT}, "int:AF", {}},
    {"plain char is signed", {D_CHAR}, "char:AF", {}},
    {"unsigned char", {D_UNSIGNED, D_CHAR}, "uchar:AF", {}},
    {"unsigned alone is an unsigned int", {D_UNSIGNED}, "uint:AF", {}},
    {"const alone is an implicit int", {D_CONST}, "int:AFC", {2068}},
    {"volatile long", {D_VOLATILE, D_LONG}, "long:AFV", {}},
    {"short long", {D_UNSIGNED, D_SHORT, D_LONG}, "ushortlong:AF", {}},
    {"long double", {D_LONG, D_DOUBLE}, "longdouble:AF", {}},
    {"double is float", {D_DOUBLE}, "float:AF", {}},
    {"two base words: the later wins", {D_CHAR, D_INT}, "int:AF", {1161}},
    {"signed then unsigned", {D_SIGNED, D_UNSIGNED, D_INT}, "int:AF", {1162}},
    {"unsigned then signed", {D_UNSIGNED, D_SIGNED, D_CHAR}, "char:AF", {1162}},
    {"signed twice", {D_SIGNED, D_SIGNED, D_INT}, "int:AF", {1162}},
    {"rom then ram", {D_ROM, D_RAM, D_CHAR}, "char:AF", {1517}},
    {"ram then rom", {D_RAM, D_ROM, D_CHAR}, "char:ON", {1517}},
    {"near then far", {D_NEAR, D_FAR, D_CHAR}, "char:AF", {1518}},
    {"far then near", {D_FAR, D_NEAR, D_CHAR}, "char:AN", {1518}},
    {"program-memory object takes the default range", {D_ROM, D_INT}, "int:ON", {}},
    {"pointer to char", {D_POINTER, D_CHAR}, "ptr:AF char:AF", {}},
    {"pointer to program memory", {D_POINTER, D_ROM, D_CHAR}, "ptr:AF char:ON", {}},
    {"pointer in program memory", {D_ROM, D_POINTER, D_CHAR}, "ptr:ON char:AF", {}},
    {"const pointer to a near data object", {D_CONST, D_POINTER, D_NEAR, D_CHAR}, "ptr:AFC char:AF", {}},
    {"implicit int behind a pointer", {D_POINTER}, "ptr:AF int:AF", {2068}},
    {"function", {D_FUNCTION, D_INT}, "function:ON int:AF", {}},
    {"far function", {D_FUNCTION, D_FAR, D_INT}, "function:OF int:AF", {}},
    {"function in data memory", {D_FUNCTION, D_RAM, D_INT}, "function:ON int:AF", {1163}},
    {"function returning a pointer", {D_FUNCTION, D_POINTER, D_CHAR}, "function:ON ptr:AF char:AF", {}},
    {"pointer to a function", {D_POINTER, D_FUNCTION, D_VOID}, "ptr:AF function:ON void:AF", {}},
    {"implicit int function", {D_FUNCTION}, "function:ON int:AF", {2068}},
    {"array of int", {D_ARRAY, D_INT}, "array[0]:AFC int:AF", {}},
    {"array in program memory", {D_ARRAY, D_ROM, D_CHAR}, "array[0]:ONC char:ON", {}},
    {"array of arrays", {D_ARRAY, D_ARRAY, D_VOLATILE, D_CHAR}, "array[0]:AFCV array[0]:AFCV char:AFV", {}},
    {"array of void", {D_ARRAY, D_VOID}, "array[0]:AFC int:AF", {1177}},
    {"tag after a base word", {D_CHAR, D_STRUCT}, "uchar:AF", {1166}},
    {"tag after a base word of an array", {D_ARRAY, D_CHAR, D_STRUCT}, "array[0]:AFC uchar:AF", {1166}},
    {"function returning an array", {D_FUNCTION, D_ARRAY, D_INT}, "function:ON int:AF", {1166}},
};

class Resolve : public Semantics, public ::testing::WithParamInterface<resolve_case> {};

TEST_P(Resolve, ChainAndMessages) {
    const resolve_case &c = GetParam();
    typehl *list = new_typehl();
    for (int code : c.codes) {
        typenodehl *n = new_typenodehl(code);
        // A struct node needs a tag name. S is not defined in this test, so any row with D_STRUCT
        // refers to an incomplete type.
        if (code == D_STRUCT) n->data.su.name = strdup("S");
        typehl_append(list, n);
    }
    type_record *t = nullptr;
    EXPECT_EQ(c.messages, diagnostics([&] { t = resolve(list); }));
    // Checked even for rows with messages, because resolution has to recover with a usable type
    // after an error.
    EXPECT_EQ(c.chain, describe(t));
}

INSTANTIATE_TEST_SUITE_P(Cases, Resolve, ::testing::ValuesIn(resolve_cases),
                         [](const auto &info) { return "case" + std::to_string(info.index); });

// The option decides the type of a char without a sign word; an explicit signed still gives char.
TEST_F(Semantics, PlainCharSignednessFollowsTheOption) {
    plain_char_signed_flag = 0;
    EXPECT_EQ(describe(resolve({D_POINTER, D_CHAR})), "ptr:AF uchar:AF");
    EXPECT_EQ(describe(resolve({D_SIGNED, D_CHAR})), "char:AF");
}

TEST_F(Semantics, LargeModelMakesProgramMemoryFar) {
    // Changes just the default range of program memory. Functions take their range from the same
    // setting, so they turn far as well.
    set_default_range(ROM_LOC, FAR_RANGE);
    type_record *p = resolve({D_POINTER, D_ROM, D_CHAR});
    EXPECT_EQ(describe(p), "ptr:AF char:OF");
    // A far program-memory target needs a 3-byte pointer, against 2 bytes under the near default
    // that SizeofTypeName measures.
    EXPECT_EQ(ll_sizeof_type(p), 3);
    EXPECT_EQ(describe(resolve({D_FUNCTION, D_INT})), "function:OF int:AF");
}

struct bound_case {
    const char *what;
    // Kept as a function so that the expression is built when the row runs, inside diagnostics(),
    // and messages from building it are counted too.
    std::function<pcodehl *()> bound;
    long count;
    numbers messages;
};

TEST_F(Semantics, ArrayBounds) {
    // SEVEN and v are declared before the loop because the bounds look them up by name.
    resolve(with(new_typehl(), enum_node("E", {{"SEVEN", hl_int(7)}})));
    object("v", resolve({D_INT}));
    const bound_case cases[] = {
        {"a constant", [] { return hl_int(3); }, 3, {}},
        {"no bound", [] { return nullptr; }, 0, {}},
        {"zero", [] { return hl_int(0); }, 1, {1516}},
        {"negative", [] { return hl_int(-1); }, 1, {1516}},
        {"an unsigned constant", [] { return hl_constant(CONST_UINT, 40000); }, 40000, {}},
        {"sizeof(long) * 2",
         [] {
             pcodehl *s = hl_op(H_SIZEOFTYPE, nullptr);
             // This node carries a type list instead of an operand, so the list pointer is stored
             // in the first data word. Here sizeof(long) is 4, and 4 * 2 gives the 8 elements
             // expected.
             s->data[0] = reinterpret_cast<hl_word>(specifiers({D_LONG}));
             return hl_op(H_MUL, s, hl_int(2));
         },
         8,
         {}},
        {"a comma expression", [] { return hl_op(H_COMMA, hl_int(3), hl_int(4)); }, 4, {}},
        {"an enumeration constant", [] { return hl_ident("SEVEN"); }, 7, {}},
        {"a variable", [] { return hl_ident("v"); }, 1, {1219}},
        {"a float", [] { return hl_constant(CONST_FLOAT, 0x40400000u); }, 1, {1219}},
    };
    for (const bound_case &c : cases) {
        SCOPED_TRACE(c.what);
        type_record *t = nullptr;
        EXPECT_EQ(c.messages,
                  diagnostics([&] { t = resolve(with(with(new_typehl(), array_node(c.bound())), new_typenodehl(D_INT))); }));
        ASSERT_EQ(t->kind, ARRAY_TYPE);
        // An unusable bound recovers as one element, whether it is zero, negative or no integer
        // constant. A missing bound is no error and leaves the count at 0, so the two cases stay
        // distinct.
        EXPECT_EQ(t->data.array.count, c.count);
    }
}

TEST_F(Semantics, FunctionDeclaratorParameters) {
    typenodehl *f = new_typenodehl(D_FUNCTION);
    f->data.funct.prototype = 1;
    // Zeroed memory gives a parameter no name, no successor and no ellipsis mark, so each one
    // below sets just what it needs. The second has no identifier and stands for an unnamed
    // parameter.
    paramhl *a = static_cast<paramhl *>(calloc(1, sizeof(paramhl)));
    a->ident = hl_ident("a");
    a->type = specifiers({D_INT});
    paramhl *b = static_cast<paramhl *>(calloc(1, sizeof(paramhl)));
    b->type = with(with(new_typehl(), array_node(nullptr)), new_typenodehl(D_CHAR));
    paramhl *dots = static_cast<paramhl *>(calloc(1, sizeof(paramhl)));
    dots->is_ellipsis = 1;
    // Placed behind the ellipsis to show that the parameter list ends there: the long must not
    // appear in the resolved type.
    paramhl *ignored = static_cast<paramhl *>(calloc(1, sizeof(paramhl)));
    ignored->type = specifiers({D_LONG});
    a->next = b;
    b->next = dots;
    dots->next = ignored;
    f->data.funct.params = a;
    type_record *t = resolve(with(with(new_typehl(), f), new_typenodehl(D_VOID)));
    ASSERT_EQ(t->kind, FUNCTION_TYPE);
    EXPECT_TRUE(t->is_prototyped);
    EXPECT_TRUE(t->is_variadic);
    const type_param *p = t->data.funct.params;
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(type_text(p->type), "int");
    EXPECT_EQ(p->sclass, AUTO);
    ASSERT_NE(p->next, nullptr);
    // An array parameter is adjusted to a pointer to its element, here from an unbounded char
    // array.
    EXPECT_EQ(describe(p->next->type), "ptr:AF char:AF");
    // The ellipsis is recorded as the variadic flag and not as a parameter, so two entries remain
    // out of the four nodes.
    EXPECT_EQ(p->next->next, nullptr);
    // The flag must be back at 0 once the parameters are resolved, or later declarations would be
    // handled as part of a prototype.
    EXPECT_EQ(sInPrototypeFlag, 0);
    // The parameters lived in a scope of their own.
    EXPECT_EQ(sym_lookup_sym("a", 0), nullptr);
}

TEST_F(Semantics, SizeofTypeName) {
    typehl *members = with(new_typehl(), member("a", specifiers({D_LONG})));
    typenodehl *s = new_typenodehl(D_STRUCT);
    s->data.su.name = strdup("S");
    s->data.su.members = members;
    // Defines S ahead of the rows, so that the tag reference among them finds a complete type of 4
    // bytes.
    resolve(with(new_typehl(), s));
    // The expected sizes include 10 * 2 = 20 for the int array and 2 for a pointer into program
    // memory at its default range. An undefined struct reports 1165 and counts as 1.
    struct {
        typehl *list;
        uint32_t size;
        numbers messages;
    } cases[] = {
        {specifiers({D_SHORT, D_LONG}), 3, {}},
        {specifiers({D_DOUBLE}), 4, {}},
        {specifiers({D_POINTER, D_ROM, D_CHAR}), 2, {}},
        {with(with(new_typehl(), array_node(hl_int(10))), new_typenodehl(D_INT)), 20, {}},
        {with(new_typehl(), tag_reference(D_STRUCT, "S")), 4, {}},
        {with(new_typehl(), tag_reference(D_STRUCT, "Unknown")), 1, {1165}},
    };
    for (auto &c : cases) {
        pcodell_t *r = nullptr;
        EXPECT_EQ(c.messages, diagnostics([&] { r = trn_sizeof_type(c.list, {3, "t.c"}); }));
        // The result is an unsigned int constant whatever its value, although sizes such as 3
        // would fit a char.
        EXPECT_EQ(r->data.expr.cnst.type, CONST_UINT);
        EXPECT_EQ(type_text(r->type), "uint");
        EXPECT_EQ(unsigned_value(r), c.size);
    }
}

// ---- Conversions ---------------------------------------------------------------------

struct conversion_case {
    const char *what;
    // The specifier codes of the two operands. The order matters for rows where one side takes
    // over the type of the other.
    std::vector<int> left, right;
    // Stated positively, so the test has to invert it for the suppressing flag.
    bool promote;
    std::string left_type, right_type;  // after the conversions
};

void PrintTo(const conversion_case &c, std::ostream *os) { *os << c.what; }

// Without promotion two chars stay 8 bits wide, and unsigned char with char gives unsigned char.
// With promotion both become int first, even the unsigned ones, because int holds 0 to 255.
// Unsigned int with long gives long, since the 4-byte long holds each 16-bit value, but unsigned
// long with long gives unsigned long. The double and long double rows end as float on both sides.
const conversion_case conversion_cases[] = {
    {"char + char stays 8 bits", {D_CHAR}, {D_CHAR}, false, "char", "char"},
    {"char + char with promotion", {D_CHAR}, {D_CHAR}, true, "int", "int"},
    {"unsigned char + unsigned char with promotion", {D_UNSIGNED, D_CHAR}, {D_UNSIGNED, D_CHAR}, true, "int", "int"},
    {"signed char + unsigned int", {D_CHAR}, {D_UNSIGNED}, false, "uint", "uint"},
    {"unsigned char + int", {D_UNSIGNED, D_CHAR}, {D_INT}, false, "int", "int"},
    {"unsigned char + signed char", {D_UNSIGNED, D_CHAR}, {D_CHAR}, false, "uchar", "uchar"},
    {"int + unsigned int", {D_INT}, {D_UNSIGNED}, false, "uint", "uint"},
    {"unsigned int + long", {D_UNSIGNED}, {D_LONG}, false, "long", "long"},
    {"int + unsigned long", {D_INT}, {D_UNSIGNED, D_LONG}, false, "ulong", "ulong"},
    {"unsigned short long + long", {D_UNSIGNED, D_SHORT, D_LONG}, {D_LONG}, false, "long", "long"},
    {"long + short long", {D_LONG}, {D_SHORT, D_LONG}, false, "long", "long"},
    {"unsigned long + long", {D_UNSIGNED, D_LONG}, {D_LONG}, false, "ulong", "ulong"},
    {"short + int: the left takes the right's type", {D_SHORT}, {D_INT}, false, "int", "int"},
    {"unsigned char + unsigned int with promotion", {D_UNSIGNED, D_CHAR}, {D_UNSIGNED}, true, "uint", "uint"},
    {"int + float", {D_INT}, {D_FLOAT}, false, "float", "float"},
    {"char + double", {D_CHAR}, {D_DOUBLE}, false, "float", "float"},
    {"float + long double", {D_FLOAT}, {D_LONG, D_DOUBLE}, false, "float", "float"},
};

class Conversions : public Semantics, public ::testing::WithParamInterface<conversion_case> {};

TEST_P(Conversions, UsualArithmeticConversions) {
    const conversion_case &c = GetParam();
    // The option suppresses promotion, so a row that wants it clears the flag. It is set before
    // the operands are read, because rv() may already promote.
    suppress_integer_promotion_flag = c.promote ? 0 : 1;
    typehl *l = new_typehl(), *r = new_typehl();
    for (int code : c.left) typehl_append(l, new_typenodehl(code));
    for (int code : c.right) typehl_append(r, new_typenodehl(code));
    object("a", resolve(l));
    object("b", resolve(r));
    pcodell_t *a = rv("a"), *b = rv("b");
    // Both operands are passed by address, since either may be replaced by a conversion node
    // placed above it.
    trnUsualArithmeticConversions(&a, &b);
    EXPECT_EQ(c.left_type, type_text(a->type));
    EXPECT_EQ(c.right_type, type_text(b->type));
}

INSTANTIATE_TEST_SUITE_P(Cases, Conversions, ::testing::ValuesIn(conversion_cases),
                         [](const auto &info) { return "case" + std::to_string(info.index); });

TEST_F(Semantics, ConversionNodesFollowTheSourceSignedness) {
    pcodell_t *a = value_of("c", {D_CHAR}), *b = value_of("u", {D_UNSIGNED});
    trnUsualArithmeticConversions(&a, &b);
    // The signed source decides on sign extension, although the target is an unsigned int. The
    // other operand already has the common type and stays a plain load.
    EXPECT_EQ(op_name(a), "I_C8TO16S");
    EXPECT_EQ(op_name(b), "I_IND16RAM16");
    pcodell_t *x = value_of("uc", {D_UNSIGNED, D_CHAR}), *y = value_of("l", {D_LONG});
    trnUsualArithmeticConversions(&x, &y);
    // An unsigned char widened to a signed long is zero-extended: again the source's sign counts
    // and not the target's.
    EXPECT_EQ(op_name(x), "I_C8TO32U");
}

TEST_F(Semantics, IntegerPromotionOnlyWithTheOption) {
    object("c", resolve({D_UNSIGNED, D_CHAR}));
    pcodell_t *kept = rv("c");
    // With promotion suppressed the very same node comes back, so callers can tell by the pointer
    // that nothing changed.
    EXPECT_EQ(trn_integer_promotion(kept), kept);
    EXPECT_EQ(type_text(kept->type), "uchar");
    suppress_integer_promotion_flag = 0;
    pcodell_t *v = rv("c");
    EXPECT_EQ(op_name(v), "I_C8TO16U");
    // The widening is unsigned but the result is a signed int, which can hold any unsigned char
    // value.
    EXPECT_EQ(type_text(v->type), "int");
    EXPECT_TRUE(v->rvalue);
    // The type before promotion stays on the node, so that sizeof can still see an 8-bit operand.
    EXPECT_EQ(type_text(v->unconverted_type), "uchar");
    pcodell_t *i = value_of("i", {D_LONG});
    // A long is wider than int, so promotion returns it untouched even when the option allows it.
    EXPECT_EQ(trn_integer_promotion(i), i);
    // Promotion proper ignores the option.
    suppress_integer_promotion_flag = 1;
    EXPECT_EQ(type_text(do_integer_promotion(rv("c"))->type), "int");
}

TEST_F(Semantics, PointerSizedIntegers) {
    plain_char_signed_flag = 0;
    // Run again after the flag is changed, so the one-byte type is checked under unsigned plain
    // char; it must still be the signed char.
    trnInitialize();
    EXPECT_EQ(type_text(sGetPtrdiff_t(1)), "char");
    EXPECT_EQ(type_text(sGetPtrdiff_t(2)), "int");
    EXPECT_EQ(type_text(sGetPtrdiff_t(3)), "shortlong");
    EXPECT_EQ(type_text(sGetPtrdiff_t(4)), "long");
    // Sizes above 4 settle on long, the widest type in this series.
    EXPECT_EQ(type_text(sGetPtrdiff_t(5)), "long");
}

TEST_F(Semantics, Casts) {
    pcodell_t *c = nullptr;
    EXPECT_EQ(numbers{}, diagnostics([&] {
                  // The constant is folded by the cast and keeps the low 8 bits: 300 - 256 = 44,
                  // with no message for the lost part.
                  c = trnCast(int_constant(300), resolve({D_UNSIGNED, D_CHAR}), {3, "t.c"});
              }));
    EXPECT_EQ(op_name(c), "I_CNST8");
    EXPECT_EQ(c->data.expr.cnst.type, CONST_UCHAR);
    EXPECT_EQ(unsigned_value(c), 44u);

    pcodell_t *v = value_of("x", {D_INT});
    pcodell_t *to_void = trnCast(v, resolve({D_VOID}), {3, "t.c"});
    // A cast to void builds no new node; it changes the type of the operand in place, so v itself
    // is void afterwards.
    EXPECT_EQ(to_void, v);
    EXPECT_EQ(type_text(to_void->type), "void");

    typehl *members = with(new_typehl(), member("a", specifiers({D_INT})));
    typenodehl *s = new_typenodehl(D_STRUCT);
    s->data.su.name = strdup("S");
    s->data.su.members = members;
    type_record *st = resolve(with(new_typehl(), s));
    object("s", st);
    pcodell_t *i = value_of("i", {D_INT});
    // A cast to or from a struct is refused, and the operand comes back as the same node, so the
    // caller still has a valid tree to go on with.
    EXPECT_EQ(numbers{1152}, diagnostics([&] { EXPECT_EQ(trnCast(i, st, {3, "t.c"}), i); }));
    pcodell_t *sv = rv("s");
    EXPECT_EQ(numbers{1152}, diagnostics([&] { EXPECT_EQ(trnCast(sv, resolve({D_INT}), {3, "t.c"}), sv); }));

    pcodell_t *p = value_of("p", {D_POINTER, D_CHAR});
    EXPECT_EQ(numbers{1514}, diagnostics([&] { c = trnCast(p, resolve({D_FLOAT}), {3, "t.c"}); }));
    // After the refused cast the expression keeps its pointer type and does not become a float.
    EXPECT_EQ(c->type->kind, POINTER_TYPE);

    resolve(with(new_typehl(), enum_node("E", {{"A", hl_int(200)}})));
    // A cast to an enum is a cast to its storage type. The value 200 makes that an unsigned char,
    // so the int is narrowed from 16 to 8 bits.
    c = trnCast(value_of("k", {D_INT}), resolve(with(new_typehl(), enum_node("E", {}))), {3, "t.c"});
    EXPECT_EQ(op_name(c), "I_C16TO8");
    EXPECT_EQ(type_text(c->type), "uchar");
}

TEST_F(Semantics, SizeofExpressionSeesTheUnconvertedType) {
    object("a", resolve(with(with(new_typehl(), array_node(hl_int(10))), new_typenodehl(D_CHAR))));
    // Checks on each use that the result is an unsigned int constant, then returns its value for
    // comparison.
    auto size = [](pcodell_t *e) {
        pcodell_t *r = trnSizeofExpression(e, {3, "t.c"});
        EXPECT_EQ(r->data.expr.cnst.type, CONST_UINT);
        return unsigned_value(r);
    };
    // The value of an array is a 2-byte pointer, so 10 shows that the size is taken from the type
    // before that conversion.
    EXPECT_EQ(size(rv("a")), 10u);
    // Behind a comma the array has already turned into a pointer, so the result is 2 and not 10.
    EXPECT_EQ(size(trnCommaExpression(value_of("i", {D_INT}), rv("a"), {3, "t.c"})), 2u);
    EXPECT_EQ(size(trnLvalueToRvalue(trnIndex(rv("a"), int_constant(0), {3, "t.c"}), {3, "t.c"})), 1u);
    // An operand handed back by a fold is no longer the bare array, except
    // after subtracting zero.
    EXPECT_EQ(size(trnAdd(rv("a"), int_constant(0), 1, {3, "t.c"})), 2u);
    EXPECT_EQ(size(trnSub(rv("a"), int_constant(0), {3, "t.c"})), 10u);
    EXPECT_EQ(size(value_of("l", {D_LONG})), 4u);
}

TEST_F(Semantics, BuiltinIttype) {
    // The member sizes are chosen for the expected values: S9 is 4 + 4 + 1 = 9 bytes and S5 is 4 +
    // 1 = 5.
    typehl *members = with(new_typehl(), member("a", specifiers({D_LONG})));
    members = with(members, member("b", specifiers({D_LONG})));
    members = with(members, member("c", specifiers({D_CHAR})));
    typenodehl *s = new_typenodehl(D_STRUCT);
    s->data.su.name = strdup("S9");
    s->data.su.members = members;
    object("s", resolve(with(new_typehl(), s)));
    object("a", resolve(with(with(new_typehl(), array_node(hl_int(10))), new_typenodehl(D_CHAR))));
    typehl *small_members = with(new_typehl(), member("x", specifiers({D_LONG})));
    small_members = with(small_members, member("y", specifiers({D_CHAR})));
    typenodehl *s5 = new_typenodehl(D_STRUCT);
    s5->data.su.name = strdup("S5");
    s5->data.su.members = small_members;
    object("s5", resolve(with(new_typehl(), s5)));
    object("a3", resolve(with(with(new_typehl(), array_node(hl_int(3))), new_typenodehl(D_CHAR))));
    struct {
        // A function, so that the operand is built inside diagnostics() when its row runs, after
        // the objects above have been declared.
        std::function<pcodell_t *()> operand;
        uint32_t value;
        numbers messages;
    } cases[] = {
        {[] { return value_of("u", {D_UNSIGNED}); }, 0x11, {}},
        {[] { return value_of("f", {D_FLOAT}); }, 0x0B, {}},
        {[] { return value_of("p", {D_POINTER, D_INT}); }, 0x21, {}},
        {[] { return value_of("q", {D_POINTER, D_ROM, D_FAR, D_INT}); }, 0x22, {}},
        {[] { return value_of("c", {D_CHAR}); }, 0x00, {}},
        {[] { return value_of("l", {D_UNSIGNED, D_LONG}); }, 0x13, {}},
        {[] { return rv("s"); }, 0x08, {1519}},
        {[] { return rv("a"); }, 0x29, {1519}},
        {[] { return rv("s5"); }, 0x04, {1519}},  // small aggregates are refused too
        {[] { return rv("a3"); }, 0x22, {1519}},  // the value is a pointer; the size is the array's
    };
    for (auto &c : cases) {
        // Two rows expect the same value, 0x22, so this trace does not tell them apart; their
        // messages do.
        SCOPED_TRACE(c.value);
        pcodell_t *r = nullptr;
        // A value is still returned after 1519. For the aggregates it is built from the size less
        // one: 9 bytes give 0x08 and 5 give 0x04, while the arrays add 0x20 as pointers do, so 10
        // bytes give 0x29 and 3 give 0x22.
        EXPECT_EQ(c.messages, diagnostics([&] { r = trnITTYPEExpression(c.operand(), {3, "t.c"}); }));
        EXPECT_EQ(r->data.expr.cnst.type, CONST_UCHAR);
        EXPECT_EQ(unsigned_value(r), c.value);
    }
}

}  // namespace
