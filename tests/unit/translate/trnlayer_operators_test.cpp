// The operators: which operand types each accepts (and the message it posts
// otherwise), the conversions it applies, the trivial forms it folds and the
// tree and type it builds.
#include <gtest/gtest.h>

#include <bit>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "translate/semantics_fixture.h"

using namespace semantics_test;

namespace {

// Declares the objects that the tables below refer to by name. SetUp runs for each table row, so a
// row cannot see changes that another one made to the symbols.
class Operators : public Semantics {
protected:
    void SetUp() override {
        Semantics::SetUp();
        object("c", resolve({D_CHAR}));
        object("uc", resolve({D_UNSIGNED, D_CHAR}));
        object("x", resolve({D_INT}));
        object("y", resolve({D_INT}));
        object("u", resolve({D_UNSIGNED}));
        object("l", resolve({D_LONG}));
        object("ul", resolve({D_UNSIGNED, D_LONG}));
        object("f", resolve({D_FLOAT}));
        object("cx", resolve({D_CONST, D_INT}));
        object("vx", resolve({D_VOLATILE, D_INT}));
        object("rx", resolve({D_ROM, D_INT}));
        object("ip", resolve({D_POINTER, D_INT}));
        object("ip2", resolve({D_POINTER, D_INT}));
        object("cip", resolve({D_POINTER, D_CONST, D_INT}));
        object("vp", resolve({D_POINTER, D_VOID}));
        object("cp", resolve({D_POINTER, D_CHAR}));
        // Pointers to far program memory take 3 bytes, which makes frp the operand for the 24-bit
        // forms of pointer arithmetic and comparison.
        object("frp", resolve({D_POINTER, D_ROM, D_FAR, D_INT}));
        object("a", resolve(array_spec(hl_int(10), {D_INT})));
        // Inc is named here and given no members in this fixture, so inc has no element size to
        // scale by. The rows expecting 1207 rely on that.
        object("inc", resolve(with(specifiers({D_POINTER}), tag_reference(D_STRUCT, "Inc"))));
        typenodehl *s = new_typenodehl(D_STRUCT);
        s->data.su.name = strdup("S");
        // A long and a char make 5 bytes, so s is read with the X form. The union below holds just
        // a long and is read as 32 bits, which is how the row "struct = union" shows that the
        // refused assignment returns its right operand.
        s->data.su.members = with(with(new_typehl(), member("m", specifiers({D_LONG}))), member("n", specifiers({D_CHAR})));
        object("s", resolve(with(new_typehl(), s)));
        // Refers to the tag S instead of defining a struct, so s and s2 have the same type and can
        // be assigned to each other or be the two arms of a conditional.
        object("s2", resolve(with(new_typehl(), tag_reference(D_STRUCT, "S"))));
        typenodehl *un = new_typenodehl(D_UNION);
        un->data.su.name = strdup("U");
        un->data.su.members = with(new_typehl(), member("m", specifiers({D_LONG})));
        object("un", resolve(with(new_typehl(), un)));
        typenodehl *fl = new_typenodehl(D_STRUCT);
        fl->data.su.name = strdup("F");
        // Two widths on purpose: comparing the one-bit f with 1 can be replaced by the field
        // itself, while the two-bit g can hold 2 or 3 and has to be compared.
        fl->data.su.members = with(with(new_typehl(), member("f", specifiers({D_UNSIGNED}), hl_int(1))),
                                   member("g", specifiers({D_UNSIGNED}), hl_int(2)));
        object("flags", resolve(with(new_typehl(), fl)));
        typenodehl *e = new_typenodehl(D_STRUCT);
        e->data.su.name = strdup("Empty");
        e->data.su.members = with(new_typehl(), member(nullptr, specifiers({D_INT}), hl_int(0)));
        // The pointer type is resolved while Empty is merely named; the tag gets its definition on
        // the line after. Its one member is unnamed and zero bits wide, so the struct is defined
        // yet has no members, and stepping ep is refused like stepping a pointer to an incomplete
        // type.
        object("ep", resolve(with(specifiers({D_POINTER}), tag_reference(D_STRUCT, "Empty"))));
        resolve(with(new_typehl(), e));
    }
};

// A constant typed as the scanner types the literal: "#5" decimal, "#0xFF"
// hexadecimal; "#i-1" an int, "#c1" a signed char, "#uc200" an unsigned
// char, "#f2.5" a float. "&x" is the object x as an lvalue, "x" its value,
// "flags.f" a member of flags.
pcodell_t *operand(const std::string &s) {
    // The letter prefixes have to be handled before the plain number, because std::stoul throws on
    // text that does not start with a number.
    if (s[0] == '#') {
        std::string v = s.substr(1);
        if (v.rfind("uc", 0) == 0) return constant(CONST_UCHAR, static_cast<uint32_t>(std::stoul(v.substr(2))) & 0xFF);
        if (v[0] == 'c') return constant(CONST_SCHAR, static_cast<uint32_t>(std::stol(v.substr(1))) & 0xFF);
        // Negative text is read as signed and cut to the width of the type: "#i-1" becomes
        // 0xFFFFFFFF and then 0xFFFF, the 16-bit pattern of -1.
        if (v[0] == 'i') return constant(CONST_INT, static_cast<uint32_t>(std::stol(v.substr(1))) & 0xFFFF);
        // The constant holds the bit pattern of the float, not its integer value: "#f1" is stored
        // as 0x3F800000.
        if (v[0] == 'f') return constant(CONST_FLOAT, std::bit_cast<uint32_t>(std::stof(v.substr(1))));
        // Base 0 lets stoul take the 0x prefix itself. A lone digit counts as decimal, which also
        // keeps "#0" from being taken for an octal number by its leading zero.
        uint32_t n = static_cast<uint32_t>(std::stoul(v, nullptr, 0));
        bool decimal = v.size() < 2 || (v[1] != 'x' && v[0] != '0');
        // The smallest type that holds the value wins, and the decimal branch has signed types
        // only. So decimal 200 becomes an int, while 0xC8, the same value, becomes an unsigned
        // char. The expected types in the tables follow from this choice.
        int code;
        if (decimal)
            code = n <= 0x7F ? CONST_SCHAR : n <= 0x7FFF ? CONST_INT : n < 0x800000 ? CONST_SHORT_LONG : CONST_LONG;
        else
            code = n <= 0x7F ? CONST_SCHAR : n <= 0xFF ? CONST_UCHAR : n <= 0x7FFF ? CONST_INT
                   : n <= 0xFFFF ? CONST_UINT : n <= 0x7FFFFF ? CONST_SHORT_LONG : n <= 0xFFFFFF ? CONST_USHORT_LONG
                   : n < 0x80000000u ? CONST_LONG : CONST_ULONG;
        return constant(code, n);
    }
    if (s[0] == '&') return lv(s.substr(1).c_str());
    // The search for a dot comes after the constants have returned, so "#f2.5" is not mistaken for
    // a member access.
    size_t dot = s.find('.');
    if (dot != std::string::npos)
        return trnLvalueToRvalue(trnMemberAccess(lv(s.substr(0, dot).c_str()), s.c_str() + dot + 1, 1, {3, "t.c"}),
                                 {3, "t.c"});
    return rv(s.c_str());
}

using binary_op = pcodell_t *(*)(pcodell_t *, pcodell_t *, src_pos);

// trnAdd and trnAssign take one more argument than the other operators, so these two wrappers fit
// them to binary_op. The 1 given to trnAdd asks for the integer to be scaled by the element size;
// PointerArithmeticScalesAndWidens also tries 0.
pcodell_t *add(pcodell_t *a, pcodell_t *b, src_pos pos) { return trnAdd(a, b, 1, pos); }
pcodell_t *assign(pcodell_t *a, pcodell_t *b, src_pos pos) { return trnAssign(a, b, 1, pos); }

// One row is one operator applied to two operands, written in the notation of operand(). When the
// operands are refused, result and type describe the operand that came back instead of a new node.
struct binary_case {
    const char *what;
    binary_op op;
    const char *a, *b;
    numbers messages;
    const char *result;  // operator of the result
    const char *type;    // its type, or null to skip
};

void PrintTo(const binary_case &c, std::ostream *os) { *os << c.what; }

// Neutral operands fold away but can still decide the type: x & 0xFFFF is x retyped unsigned,
// since 0xFFFF is an unsigned int constant. Folding stops at volatile objects, whose access must
// remain, so vx += 0 and vx << 0 keep their operator. An operand with a possible effect is kept as
// well: x && 0 evaluates x and then gives 0. A one-bit field compared with "#1" warns 3002 because
// that constant is signed; "#uc1" does not.
const binary_case binary_cases[] = {
    {"x + y", add, "x", "y", {}, "I_cop16", "int"},
    {"chars add in 8 bits", add, "c", "c", {}, "I_cop8", "char"},
    {"x + 0 is x", add, "x", "#0", {}, "I_IND16RAM16", "int"},
    {"0 + x is x", add, "#0", "x", {}, "I_IND16RAM16", "int"},
    {"pointer + int", add, "ip", "x", {}, "I_cop16", "ptr"},
    {"int + pointer", add, "x", "ip", {}, "I_cop16", "ptr"},
    {"far pointer + int", add, "frp", "x", {}, "I_cop24", "ptr"},
    {"pointer + pointer", add, "ip", "ip2", {1141}, "I_IND16RAM16", "ptr"},
    {"pointer + float", add, "ip", "f", {1141}, "I_IND16RAM16", "ptr"},
    {"struct + int", add, "s", "x", {1142}, "I_INDXRAM16", nullptr},
    {"incomplete pointer + int", add, "inc", "x", {1207}, "I_IND16RAM16", "ptr"},

    {"x - y", trnSub, "x", "y", {}, "I_SUB16", "int"},
    {"x - 0 is x", trnSub, "x", "#0", {}, "I_IND16RAM16", "int"},
    {"0 - x is x * -1", trnSub, "#0", "x", {}, "I_MUL16S", "int"},
    {"pointer - int", trnSub, "ip", "x", {}, "I_SUB16", "ptr"},
    {"int pointer difference is divided", trnSub, "ip", "ip2", {}, "I_DIV16S", "int"},
    {"char pointer difference is not", trnSub, "cp", "cp", {}, "I_SUB16", "int"},
    {"pointers to different types", trnSub, "ip", "cp", {1143, 1144}, "I_IND16RAM16", "ptr"},
    {"pointer - struct", trnSub, "ip", "s", {1144}, "I_IND16RAM16", "ptr"},
    {"int - pointer", trnSub, "x", "ip", {1145}, "I_IND16RAM16", "int"},
    {"struct - int", trnSub, "s", "x", {1145}, "I_INDXRAM16", nullptr},
    {"incomplete pointer - int", trnSub, "inc", "x", {1207}, "I_IND16RAM16", "ptr"},
    {"incomplete pointer difference", trnSub, "inc", "inc", {1207}, "I_IND16RAM16", "ptr"},

    {"x * y", trnMul, "x", "y", {}, "I_MUL16S", "int"},
    {"u * u", trnMul, "u", "u", {}, "I_MUL16U", "uint"},
    {"x * 1 is x", trnMul, "x", "#1", {}, "I_IND16RAM16", "int"},
    {"1 * x is x", trnMul, "#1", "x", {}, "I_IND16RAM16", "int"},
    {"f * 1.0 is f", trnMul, "f", "#f1", {}, "I_IND32RAM16", "float"},
    {"x * 0 is 0", trnMul, "x", "#0", {}, "I_CNST16", nullptr},
    {"0 * x is 0", trnMul, "#0", "x", {}, "I_CNST16", nullptr},
    {"struct * int", trnMul, "s", "x", {1134}, "I_INDXRAM16", nullptr},
    {"x / y", trnDiv, "x", "y", {}, "I_DIV16S", "int"},
    {"ul / ul", trnDiv, "ul", "ul", {}, "I_DIV32U", "ulong"},
    {"x / 1 is x", trnDiv, "x", "#1", {}, "I_IND16RAM16", "int"},
    {"pointer / int", trnDiv, "ip", "x", {1158}, "I_IND16RAM16", "ptr"},
    {"x % y", trnMod, "x", "y", {}, "I_MOD16S", "int"},
    {"float % int", trnMod, "f", "x", {1135}, "I_IND32RAM16", "float"},

    {"x & y", trnBitwiseAnd, "x", "y", {}, "I_cop16", "int"},
    {"x & 0xFFFF is x", trnBitwiseAnd, "x", "#0xFFFF", {}, "I_IND16RAM16", "uint"},
    {"-1 & x is x", trnBitwiseAnd, "#i-1", "x", {}, "I_IND16RAM16", "int"},
    {"c & 255 is c", trnBitwiseAnd, "c", "#uc255", {}, "I_IND8RAM16", "uchar"},
    {"float & int", trnBitwiseAnd, "f", "x", {1137}, "I_IND32RAM16", "float"},
    {"x | y", trnBitwiseOr, "x", "y", {}, "I_cop16", "int"},
    {"float | int", trnBitwiseOr, "f", "x", {1138}, "I_IND32RAM16", "float"},
    {"x ^ y", trnBitwiseXor, "x", "y", {}, "I_cop16", "int"},
    {"pointer ^ int", trnBitwiseXor, "ip", "x", {1139}, "I_IND16RAM16", "ptr"},

    {"x << 0 has no effect", trnShiftLeft, "x", "#0", {2060}, "I_IND16RAM16", "int"},
    {"volatile << 0 still shifts", trnShiftLeft, "vx", "#0", {}, "I_SHL16", "int"},
    {"x << c", trnShiftLeft, "x", "c", {}, "I_SHL16", "int"},
    {"l >> x", trnShiftRight, "l", "x", {}, "I_SHR32", "long"},
    {"x >> float", trnShiftRight, "x", "f", {1136}, "I_IND16RAM16", "int"},

    {"x < y", trnLessThan, "x", "y", {}, "I_LT16S", "char"},
    {"x < u warns", trnLessThan, "x", "u", {3002}, "I_LT16U", "char"},
    {"f > x", trnGreaterThan, "f", "x", {}, "I_GTF", "char"},
    {"pointers compare unsigned", trnLessThan, "ip", "ip2", {}, "I_LT16U", "char"},
    {"pointers to different types", trnLessThan, "ip", "cp", {1128}, "I_IND16RAM16", "ptr"},
    {"struct < int", trnGreaterThan, "s", "x", {1128}, "I_INDXRAM16", nullptr},
    {"x <= y is !(x > y)", trnLessThanEqual, "x", "y", {}, "I_LNOT", "char"},
    {"x >= y is !(x < y)", trnGreaterThanEqual, "x", "y", {}, "I_LNOT", "char"},
    {"constants fold", trnLessThan, "#2", "#3", {}, "I_CNST8", "char"},

    {"x == y", trnEqual, "x", "y", {}, "I_EQ16", "char"},
    {"x == 0 is !x", trnEqual, "x", "#0", {}, "I_LNOT", "char"},
    {"0 == x is !x", trnEqual, "#0", "x", {}, "I_LNOT", "char"},
    {"float equality", trnEqual, "f", "f", {3000}, "I_EQF", "char"},
    {"mixed signedness", trnEqual, "x", "u", {3002}, "I_EQ16", "char"},
    {"pointer == 0", trnEqual, "ip", "#0", {}, "I_LNOT", "char"},
    {"pointer == void pointer", trnEqual, "ip", "vp", {}, "I_EQ16", "char"},
    {"pointer == int pointer", trnEqual, "ip", "ip2", {}, "I_EQ16", "char"},
    {"pointers to different types", trnEqual, "ip", "cp", {1128}, "I_IND16RAM16", "ptr"},
    {"pointer == int", trnEqual, "ip", "x", {1128}, "I_IND16RAM16", "ptr"},
    {"one-bit field == 1 is the field", trnEqual, "flags.f", "#1", {3002}, "I_IND8RAM16", "char"},
    {"1 == one-bit field is the field", trnEqual, "#uc1", "flags.f", {}, "I_IND8RAM16", "char"},
    {"two-bit field == 1 compares", trnEqual, "flags.g", "#uc1", {}, "I_EQ8", "char"},
    {"x != y", trnNotEqual, "x", "y", {}, "I_LNOT", "char"},

    {"x || y", trn_logical_or, "x", "y", {}, "I_LOR", "char"},
    {"0 || x is a test of x", trn_logical_or, "#0", "x", {}, "I_TST16", "char"},
    {"1 || x is 1", trn_logical_or, "#1", "x", {}, "I_CNST8", "char"},
    {"x || 0 is a test of x", trn_logical_or, "x", "#0", {}, "I_TST16", "char"},
    {"x || 2 evaluates x and is 1", trn_logical_or, "x", "#2", {}, "I_RIGHT", "char"},
    {"struct || x", trn_logical_or, "s", "x", {1123}, "I_INDXRAM16", nullptr},
    {"x && y", trnLogicalAnd, "x", "y", {}, "I_LAND", "char"},
    {"0 && x is 0", trnLogicalAnd, "#0", "x", {}, "I_CNST8", "char"},
    {"2 && x is a test of x", trnLogicalAnd, "#2", "x", {}, "I_TST16", "char"},
    {"x && 0 evaluates x and is 0", trnLogicalAnd, "x", "#0", {}, "I_RIGHT", "char"},
    {"x && struct", trnLogicalAnd, "x", "s", {1124}, "I_IND16RAM16", "int"},

    {"x = c", assign, "&x", "c", {}, "I_MOV16", "int"},
    {"const = x", assign, "&cx", "x", {1102}, "I_MOV16", "int"},
    {"array = pointer", assign, "&a", "ip", {1153, 1102, 1131}, "I_IND16RAM16", "ptr"},
    {"int pointer = const int pointer", assign, "&ip", "cip", {2066}, "I_MOV16", "ptr"},
    {"const int pointer = int pointer", assign, "&cip", "ip", {}, "I_MOV16", "ptr"},
    {"int pointer = void pointer", assign, "&ip", "vp", {}, "I_MOV16", "ptr"},
    {"void pointer = const int pointer", assign, "&vp", "cip", {1131}, "I_IND16RAM16", "ptr"},
    {"pointer = 0", assign, "&ip", "#0", {}, "I_MOV16", "ptr"},
    {"pointer = int", assign, "&ip", "x", {1131}, "I_IND16RAM16", "int"},
    {"struct = struct", assign, "&s", "s2", {}, "I_MOVX", "tag"},
    {"struct = union", assign, "&s", "un", {1131}, "I_IND32RAM16", "tag"},
    {"float = int", assign, "&f", "x", {}, "I_MOV32", "float"},

    {"x += c", trnAddAssign, "&x", "c", {}, "I_cop16A", "int"},
    {"pointer += int", trnAddAssign, "&ip", "x", {}, "I_cop16A", "ptr"},
    {"pointer += 0 is dropped", trnAddAssign, "&ip", "#0", {}, "I_IND16RAM16", "ptr"},
    {"volatile += 0 is kept", trnAddAssign, "&vx", "#0", {}, "I_cop16A", "int"},
    {"const += 1", trnAddAssign, "&cx", "#1", {1102}, "I_cop16A", "int"},
    {"x += pointer", trnAddAssign, "&x", "ip", {1131}, "I_IND16RAM16", "int"},
    {"incomplete pointer += int", trnAddAssign, "&inc", "x", {1207}, "I_IND16RAM16", "ptr"},
    {"x -= y", trnSubAssign, "&x", "y", {}, "I_SUB16A", "int"},
    {"pointer -= int", trnSubAssign, "&ip", "x", {}, "I_SUB16A", "ptr"},
    {"x -= 0 is dropped", trnSubAssign, "&x", "#0", {}, "I_IND16RAM16", "int"},
    {"volatile -= 0 is kept", trnSubAssign, "&vx", "#0", {}, "I_SUB16A", "int"},
    {"x -= pointer", trnSubAssign, "&x", "ip", {1133}, "I_IND16RAM16", "int"},
    {"pointer -= struct", trnSubAssign, "&ip", "s", {1132}, "I_IND16RAM16", "ptr"},
    {"x *= f is x = x * f", trnMulAssign, "&x", "f", {}, "I_MOV16", "int"},
    {"x *= 1 is dropped", trnMulAssign, "&x", "#1", {}, "I_IND16RAM16", "int"},
    {"x *= 0 is x = 0", trnMulAssign, "&x", "#0", {}, "I_MOV16", "int"},
    {"struct *= int", trnMulAssign, "&s", "x", {1134}, "I_INDXRAM16", "tag"},
    {"x /= y", trnDivAssign, "&x", "y", {}, "I_DIV16AS", "int"},
    {"x /= u divides unsigned", trnDivAssign, "&x", "u", {}, "I_DIV16AU", "int"},
    {"x %= u is an unsigned remainder", trnModAssign, "&x", "u", {}, "I_MOD16AU", "int"},
    {"x /= 1 is dropped", trnDivAssign, "&x", "#1", {}, "I_IND16RAM16", "int"},
    {"pointer /= int", trnDivAssign, "&ip", "x", {1158}, "I_IND16RAM16", "ptr"},
    {"x %= y", trnModAssign, "&x", "y", {}, "I_MOD16AS", "int"},
    {"float %= int", trnModAssign, "&f", "x", {1135}, "I_IND32RAM16", "float"},
    {"x <<= 0 has no effect", trnShiftLeft_assign, "&x", "#0", {2060}, "I_IND16RAM16", "int"},
    {"volatile <<= 0 still shifts", trnShiftLeft_assign, "&vx", "#0", {}, "I_SHL16A", "int"},
    {"l >>= x", trnShiftRight_assign, "&l", "x", {}, "I_SHR32A", "long"},
    {"x <<= float", trnShiftLeft_assign, "&x", "f", {1136}, "I_IND16RAM16", "int"},
    {"x &= u", trnAndAssign, "&x", "u", {}, "I_cop16A", "int"},
    {"float &= int", trnAndAssign, "&f", "x", {1137}, "I_IND32RAM16", "float"},
    {"x |= c", trnOrAssign, "&x", "c", {}, "I_cop16A", "int"},
    {"float |= int", trnOrAssign, "&f", "x", {1138}, "I_IND32RAM16", "float"},
    {"x ^= y", trnXorAssign, "&x", "y", {}, "I_cop16A", "int"},
    {"x ^= 0 is dropped", trnXorAssign, "&x", "#0", {}, "I_IND16RAM16", "int"},
    {"volatile ^= 0 is kept", trnXorAssign, "&vx", "#0", {}, "I_cop16A", "int"},
    {"float ^= int", trnXorAssign, "&f", "x", {1139}, "I_IND32RAM16", "float"},
};

class Binary : public Operators, public ::testing::WithParamInterface<binary_case> {};

TEST_P(Binary, MessagesTreeAndType) {
    const binary_case &c = GetParam();
    // Both operands exist before diagnostics starts capturing, so the expected numbers belong to
    // the operator alone.
    pcodell_t *a = operand(c.a), *b = operand(c.b);
    pcodell_t *r = nullptr;
    EXPECT_EQ(c.messages, diagnostics([&] { r = c.op(a, b, {3, "t.c"}); }));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(c.result, op_name(r));
    // Rows without a type skip this check, for instance where a struct is given back.
    if (c.type) {
        EXPECT_EQ(c.type, type_text(r->type));
    }
}

// The index serves as the name because GoogleTest accepts only letters, digits and underscores,
// and descriptions such as "x + y" hold other characters.
INSTANTIATE_TEST_SUITE_P(Cases, Binary, ::testing::ValuesIn(binary_cases),
                         [](const auto &info) { return "case" + std::to_string(info.index); });

// ---- The trees behind the table ---------------------------------------------------

TEST_F(Operators, PointerArithmeticScalesAndWidens) {
    pcodell_t *r = add(operand("ip"), operand("x"), {3, "t.c"});
    // The int index is multiplied by the element size of 2 at run time. With a constant index the
    // product is folded, so ip + 1 simply adds 2.
    EXPECT_EQ(op_name(r->right), "I_MUL16S");
    EXPECT_EQ(word_of(r->right->right) & 0xFF, 2u);
    r = add(operand("ip"), operand("#1"), {3, "t.c"});
    EXPECT_EQ(word_of(r->right) & 0xFFFF, 2u);
    // Unscaled, as constant expressions add.
    r = trnAdd(operand("ip"), operand("#1"), 0, {3, "t.c"});
    EXPECT_EQ(word_of(r->right) & 0xFFFF, 1u);
    // A 3-byte pointer takes a short long.
    r = add(operand("frp"), operand("x"), {3, "t.c"});
    // The index is widened to 24 bits before it is multiplied. With x = 20000 the byte offset is
    // 40000, which a signed 16-bit product could not hold.
    EXPECT_EQ(op_name(r->right), "I_MUL24S");
    EXPECT_EQ(op_name(r->right->left), "I_C16TO24S");
    r = add(operand("cp"), operand("c"), {3, "t.c"});
    // Elements of one byte need no scaling, so the char index is widened to the pointer's width
    // and no multiplication appears.
    EXPECT_EQ(op_name(r->right), "I_C8TO16S");

    r = trnSub(operand("ip"), operand("ip2"), {3, "t.c"});
    // The addresses are subtracted first and the byte distance is divided by the element size:
    // 0x108 - 0x100 is 8, and 8 / 2 gives 4 elements.
    EXPECT_EQ(op_name(r->left), "I_SUB16");
    EXPECT_EQ(word_of(r->right) & 0xFF, 2u);
    r = trnSub(operand("ip"), operand("c"), {3, "t.c"});
    EXPECT_EQ(op_name(r->right), "I_MUL16S");
    // The same order as for addition: widen the char, then multiply, so the product is not limited
    // to 8 bits.
    EXPECT_EQ(op_name(r->right->left), "I_C8TO16S");
}

TEST_F(Operators, TruthValuesAreIntWithPromotion) {
    // With the flag at 0, integer promotion is on and truth values are int. The table rows expect
    // char for the same operators, because they run with promotion suppressed.
    suppress_integer_promotion_flag = 0;
    EXPECT_EQ(type_text(trnLessThan(operand("x"), operand("y"), {3, "t.c"})->type), "int");
    EXPECT_EQ(type_text(trnTest(operand("#5"), {3, "t.c"})->type), "int");
    EXPECT_EQ(type_text(trn_logical_or(operand("x"), operand("y"), {3, "t.c"})->type), "int");
    pcodell_t *sum = add(operand("c"), operand("c"), {3, "t.c"});
    EXPECT_EQ(op_name(sum), "I_cop16");
    EXPECT_EQ(type_text(sum->type), "int");
}

TEST_F(Operators, TestsAndLogicalNot) {
    pcodell_t *r = trnTest(operand("l"), {3, "t.c"});
    // The test has the width of its operand, so no part of a long is ignored. Constants are
    // decided at once and become 0 or 1.
    EXPECT_EQ(op_name(r), "I_TST32");
    r = trnTest(operand("#0"), {3, "t.c"});
    EXPECT_EQ(op_name(r), "I_CNST8");
    EXPECT_EQ(signed_value(r), 0);
    r = trnTest(operand("#f0.5"), {3, "t.c"});
    // A float counts as true when it differs from zero. Converting 0.5 to an integer first would
    // give 0 and the wrong answer.
    EXPECT_EQ(signed_value(r), 1);
    // A pointer constant that is zero is false.
    r = trnTest(trnCast(operand("#0"), resolve({D_POINTER, D_CHAR}), {3, "t.c"}), {3, "t.c"});
    EXPECT_EQ(signed_value(r), 0);
    pcodell_t *s = operand("s");
    // The refused operand comes back. The number shows which construct refused it: 1128 from the
    // plain test, 1122 from the logical not further down.
    EXPECT_EQ(numbers{1128}, diagnostics([&] { EXPECT_EQ(trnTest(s, {3, "t.c"}), s); }));

    r = trnLogicalNot(operand("x"), {3, "t.c"});
    EXPECT_EQ(op_name(r), "I_LNOT");
    // The negation works on a truth value, so a test of the operand's own width is put below it.
    EXPECT_EQ(op_name(r->left), "I_TST16");
    EXPECT_EQ(signed_value(trnLogicalNot(operand("#0"), {3, "t.c"})), 1);
    EXPECT_EQ(signed_value(trnLogicalNot(operand("#7"), {3, "t.c"})), 0);
    s = operand("s");
    EXPECT_EQ(numbers{1122}, diagnostics([&] { EXPECT_EQ(trnLogicalNot(s, {3, "t.c"}), s); }));
}

TEST_F(Operators, LogicalOperatorsCarryTheirLabel) {
    pcodell_t *r = trn_logical_or(operand("x"), operand("l"), {3, "t.c"});
    // Each of these nodes owns a label. The comparison with 0 checks that the name starts with the
    // given text; the rest of the name is left open.
    ASSERT_NE(r->data.expr.logic.label, nullptr);
    EXPECT_EQ(std::string(r->data.expr.logic.label->name).find("___||_lbl"), 0u);
    // The two sides are tested separately, each in its own width. They are not brought to a common
    // type as the operands of an arithmetic operator would be.
    EXPECT_EQ(op_name(r->left), "I_TST16");
    EXPECT_EQ(op_name(r->right), "I_TST32");
    r = trnLogicalAnd(operand("x"), operand("y"), {3, "t.c"});
    EXPECT_EQ(std::string(r->data.expr.logic.label->name).find("___&&_lbl"), 0u);
    r = trn_logical_or(operand("x"), operand("#2"), {3, "t.c"});
    // The outcome of x || 2 is already known, so x is evaluated without being tested and the
    // constant 1 is the value. Dropping x altogether would lose a side effect of a more complex
    // operand.
    EXPECT_EQ(op_name(r->left), "I_IND16RAM16");
    EXPECT_EQ(signed_value(r->right), 1);
}

TEST_F(Operators, EqualityOfAPointerComparesItsIntegerValue) {
    pcodell_t *r = trnEqual(operand("ip"), operand("vp"), {3, "t.c"});
    // For the comparison the right pointer is retyped as an integer of the pointer's size: 16 bits
    // here and 24 bits for the far program-memory pointers below.
    EXPECT_EQ(type_text(r->right->type), "int");
    object("frp2", resolve({D_POINTER, D_ROM, D_FAR, D_INT}));
    r = trnEqual(operand("frp"), operand("frp2"), {3, "t.c"});
    EXPECT_EQ(op_name(r), "I_EQ24");
    // p == 0 tests p.
    r = trnEqual(operand("ip"), operand("#0"), {3, "t.c"});
    // Comparing with zero becomes a logical not. The inner 16-bit test of p yields a char truth
    // value, and the not puts its own 8-bit test on top of that.
    EXPECT_EQ(op_name(r->left), "I_TST8");
    EXPECT_EQ(op_name(r->left->left), "I_TST16");
}

TEST_F(Operators, DivisionByAnUnsignedValueIsUnsigned) {
    pcodell_t *r = trnDivAssign(operand("&x"), operand("u"), {3, "t.c"});
    // The type of the right side selects the unsigned operator. With x = -2 and u = 2, C converts
    // x to 65534 and the quotient is 32767; a signed division would give -1.
    EXPECT_EQ(type_text(r->right->type), "uint");
    r = trnModAssign(operand("&x"), operand("u"), {3, "t.c"});
    EXPECT_EQ(type_text(r->right->type), "uint");
    // A narrower unsigned value or an unsigned target keeps the target's type.
    r = trnDivAssign(operand("&x"), operand("uc"), {3, "t.c"});
    // An int holds each value of an unsigned char, so the division stays signed. In the case after
    // it the target itself is unsigned and the int is converted to match.
    EXPECT_EQ(type_text(r->right->type), "int");
    r = trnDivAssign(operand("&u"), operand("x"), {3, "t.c"});
    EXPECT_EQ(type_text(r->right->type), "uint");
}

TEST_F(Operators, CompoundAssignmentValuesAreConverted) {
    pcodell_t *r = trnAddAssign(operand("&x"), operand("c"), {3, "t.c"});
    // The value on the right is brought to the target's type before the operator is applied. For
    // pointer targets it is scaled as well, in 24 bits when the pointer has 3 bytes.
    EXPECT_EQ(op_name(r->right), "I_C8TO16S");
    r = trnAddAssign(operand("&ip"), operand("x"), {3, "t.c"});
    EXPECT_EQ(op_name(r->right), "I_MUL16S");
    r = trnSubAssign(operand("&frp"), operand("c"), {3, "t.c"});
    EXPECT_EQ(op_name(r->right), "I_MUL24S");
    r = trnShiftRight_assign(operand("&l"), operand("x"), {3, "t.c"});
    // A shift count is the exception: it is cut to an unsigned char whatever the target's type,
    // here from an int although the target is a long.
    EXPECT_EQ(op_name(r->right), "I_C16TO8");
    EXPECT_EQ(type_text(r->right->type), "uchar");
    r = trnMulAssign(operand("&x"), operand("#0"), {3, "t.c"});
    // x *= 0 has become x = 0, and the constant already has the 16-bit width of x.
    EXPECT_EQ(op_name(r->right), "I_CNST16");
}

// Where the target layer's operator, which converts the value to the
// target's type and computes in the target's width, gives what C gives, it
// stays; elsewhere x OP= y is x = x OP y, a store of x's type.
struct compound_case {
    const char *what;
    binary_op op;
    const char *x, *y;
    // The opposite of suppress_integer_promotion_flag: true makes the test set that flag to 0.
    bool promote;
    const char *result;
};

void PrintTo(const compound_case &c, std::ostream *os) { *os << c.what; }

// The rows ending in I_MOV are those where converting the right side first would change the
// result. 300 cut to a byte is 44, so 200 / 300 would give 4 instead of 0. An unsigned char 200
// read as signed is -56, so 100 / 200 would give -1 instead of 0. And -3 as a byte is 253, so 10 %
// -3 would give 10 instead of 1. For int += long the cut does no harm, because the low 16 bits of
// a sum depend only on the low 16 bits of its terms.
const compound_case compound_cases[] = {
    {"int /= signed char", trnDivAssign, "&x", "c", false, "I_DIV16AS"},
    {"int /= unsigned int divides unsigned", trnDivAssign, "&x", "u", false, "I_DIV16AU"},
    {"unsigned int /= int", trnDivAssign, "&u", "x", false, "I_DIV16AU"},
    {"long /= unsigned int", trnDivAssign, "&l", "u", false, "I_DIV32AS"},
    {"int /= long", trnDivAssign, "&x", "l", false, "I_MOV16"},
    {"int %= long", trnModAssign, "&x", "l", false, "I_MOV16"},
    {"int /= unsigned long", trnDivAssign, "&x", "ul", false, "I_MOV16"},
    {"unsigned char /= int", trnDivAssign, "&uc", "x", false, "I_MOV8"},
    {"unsigned char /= 300", trnDivAssign, "&uc", "#300", false, "I_MOV8"},
    {"unsigned char /= 5", trnDivAssign, "&uc", "#5", false, "I_DIV8AU"},
    {"unsigned char %= an int constant it holds", trnModAssign, "&uc", "#i7", false, "I_MOD8AU"},
    {"promoted unsigned char /= unsigned char", trnDivAssign, "&uc", "uc", true, "I_DIV8AU"},
    {"promoted signed char /= signed char", trnDivAssign, "&c", "c", true, "I_DIV8AS"},
    {"promoted signed char /= 3", trnDivAssign, "&c", "#3", true, "I_DIV8AS"},
    {"promoted signed char /= unsigned char", trnDivAssign, "&c", "uc", true, "I_MOV8"},
    {"promoted unsigned char %= -3", trnModAssign, "&uc", "#i-3", true, "I_MOV8"},
    {"int += long", trnAddAssign, "&x", "l", false, "I_cop16A"},
    {"unsigned char *= int", trnMulAssign, "&uc", "x", true, "I_MUL8AU"},
    {"int -= float", trnSubAssign, "&x", "f", false, "I_MOV16"},
    {"int += 0.5", trnAddAssign, "&x", "#f0.5", false, "I_MOV16"},
    {"long /= 1.0", trnDivAssign, "&l", "#f1.0", false, "I_MOV32"},
    {"float *= int", trnMulAssign, "&f", "x", false, "I_MULFA"},
    {"float /= long", trnDivAssign, "&f", "l", false, "I_DIVFA"},
};

class Compound : public Operators, public ::testing::WithParamInterface<compound_case> {};

TEST_P(Compound, TargetOperatorOnlyWhereItGivesCsValue) {
    const compound_case &c = GetParam();
    // Set before the operands are made, so that the whole tree is built under one promotion
    // setting.
    suppress_integer_promotion_flag = c.promote ? 0 : 1;
    pcodell_t *x = operand(c.x), *y = operand(c.y);
    pcodell_t *r = nullptr;
    EXPECT_EQ(numbers{}, diagnostics([&] { r = c.op(x, y, {3, "t.c"}); }));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(c.result, op_name(r));
    // Whichever form is chosen, the expression keeps the type of its target.
    EXPECT_EQ(type_text(x->type), type_text(r->type));
}

INSTANTIATE_TEST_SUITE_P(Cases, Compound, ::testing::ValuesIn(compound_cases),
                         [](const auto &info) { return "case" + std::to_string(info.index); });

TEST_F(Operators, CompoundAssignmentComputedInTheCommonType) {
    // x *= f: x read as a float, the product converted back.
    pcodell_t *r = trnMulAssign(operand("&x"), operand("f"), {3, "t.c"});
    // With x = 3 and f = 2.5 the product is 7.5, stored as 7. Converting f to int first would give
    // 3 * 2 = 6, which is why the multiplication is done in float.
    EXPECT_EQ(op_name(r->left), "I_IND16RAM16");
    EXPECT_EQ(op_name(r->right), "I_CFTO16");
    EXPECT_EQ(op_name(r->right->left), "I_MULF");
    EXPECT_EQ(op_name(r->right->left->left), "I_C16STOF");
    // uc /= x: both ints, the quotient cut to a byte.
    r = trnDivAssign(operand("&uc"), operand("x"), {3, "t.c"});
    // With uc = 200 and x = 300 the int quotient is 0, and the cut to a byte comes after the
    // division. The byte is widened without sign, so 200 stays 200 and does not become -56.
    EXPECT_EQ(op_name(r->right), "I_C16TO8");
    EXPECT_EQ(op_name(r->right->left), "I_DIV16S");
    EXPECT_EQ(op_name(r->right->left->left), "I_C8TO16U");
}

// One row is one operator with a single operand; the step operators need it as an lvalue, hence
// the "&" in their rows.
struct unary_case {
    const char *what;
    pcodell_t *(*op)(pcodell_t *, src_pos);
    const char *x;
    numbers messages;
    const char *result;
    const char *type;
};

void PrintTo(const unary_case &c, std::ostream *os) { *os << c.what; }

// Minus is a multiplication by -1, and on an unsigned variable it warns 2059. A constant is folded
// in its own type without that warning: 200 as an unsigned char gives 256 - 200 = 56. Writing to a
// const object posts 1102 but still builds the node, whereas an operand of the wrong kind is
// returned as it was.
const unary_case unary_cases[] = {
    {"++x", trnPreIncrement, "&x", {}, "I_PREINC16RAM", "int"},
    {"x++ of a long", trnPostIncrement, "&l", {}, "I_PSTINC32RAM", "long"},
    {"--f", trnPreDecrement, "&f", {}, "I_PREDECFRAM", "float"},
    {"program-memory object", trnPostDecrement, "&rx", {}, "I_PSTDEC16ROM", "int"},
    {"++const", trnPreIncrement, "&cx", {1102}, "I_PREINC16RAM", "int"},
    {"++struct", trnPreIncrement, "&s", {1147}, "I_INDXRAM16", "tag"},
    {"struct--", trnPostDecrement, "&s", {1148}, "I_INDXRAM16", "tag"},
    {"incomplete pointer++", trnPostIncrement, "&inc", {1207}, "I_IND16RAM16", "ptr"},
    {"pointer to a struct without members", trnPreIncrement, "&ep", {1207}, "I_IND16RAM16", "ptr"},
    {"~x", trnBitwiseNot, "x", {}, "I_COM16", "int"},
    {"~f", trnBitwiseNot, "f", {1140}, "I_IND32RAM16", "float"},
    {"+x", trnUnaryPlus, "x", {}, "I_IND16RAM16", "int"},
    {"+struct", trnUnaryPlus, "s", {1149}, "I_INDXRAM16", "tag"},
    {"-x", trnUnaryMinus, "x", {}, "I_MUL16S", "int"},
    {"-u warns", trnUnaryMinus, "u", {2059}, "I_MUL16U", "uint"},
    {"-f", trnUnaryMinus, "f", {}, "I_MULF", "float"},
    {"-struct", trnUnaryMinus, "s", {1150}, "I_INDXRAM16", "tag"},
    {"-(unsigned char 200) is 56", trnUnaryMinus, "#uc200", {}, "I_CNST8", "uchar"},
    {"-5", trnUnaryMinus, "#5", {}, "I_CNST8", "char"},
    {"-300", trnUnaryMinus, "#300", {}, "I_CNST16", "int"},
    {"-2.5", trnUnaryMinus, "#f2.5", {}, "I_CNSTF", "float"},
};

class Unary : public Operators, public ::testing::WithParamInterface<unary_case> {};

TEST_P(Unary, MessagesTreeAndType) {
    const unary_case &c = GetParam();
    pcodell_t *x = operand(c.x);
    pcodell_t *r = nullptr;
    // Only the operator runs inside the capture; the operand was built above, so its messages are
    // not counted.
    EXPECT_EQ(c.messages, diagnostics([&] { r = c.op(x, {3, "t.c"}); }));
    EXPECT_EQ(c.result, op_name(r));
    EXPECT_EQ(c.type, type_text(r->type));
}

INSTANTIATE_TEST_SUITE_P(Cases, Unary, ::testing::ValuesIn(unary_cases),
                         [](const auto &info) { return "case" + std::to_string(info.index); });

TEST_F(Operators, StepsAndNegatedConstants) {
    // The step is the size of the object pointed to, 2 for an int pointer. Plain numbers step by
    // 1, and so does a pointer to void, which has no element size.
    EXPECT_EQ(trnPostIncrement(operand("&ip"), {3, "t.c"})->data.expr.step, 2);
    EXPECT_EQ(trnPreDecrement(operand("&x"), {3, "t.c"})->data.expr.step, 1);
    EXPECT_EQ(trnPreIncrement(operand("&vp"), {3, "t.c"})->data.expr.step, 1);
    EXPECT_EQ(unsigned_value(trnUnaryMinus(operand("#uc200"), {3, "t.c"})), 56u);
    EXPECT_EQ(signed_value(trnUnaryMinus(operand("#5"), {3, "t.c"})), -5);
    EXPECT_EQ(std::bit_cast<float>(word_of(trnUnaryMinus(operand("#f2.5"), {3, "t.c"}))), -2.5f);
    suppress_integer_promotion_flag = 0;
    pcodell_t *r = trnUnaryMinus(operand("#uc200"), {3, "t.c"});
    // With promotion on, the constant becomes an int before it is negated, so the result is -200
    // and no longer the wrapped 56.
    EXPECT_EQ(type_text(r->type), "int");
    EXPECT_EQ(signed_value(r), -200);
    // Unary plus leaves an operand that no longer counts as converted.
    pcodell_t *c = operand("c");
    EXPECT_TRUE(c->rvalue);
    EXPECT_FALSE(trnUnaryPlus(c, {3, "t.c"})->rvalue);
}

// ---- Conditional operator -------------------------------------------------------------------

struct conditional_case {
    const char *what;
    const char *c, *a, *b;
    numbers messages;
    const char *result;
    const char *type;
};

void PrintTo(const conditional_case &c, std::ostream *os) { *os << c.what; }

// Both arms are brought to one type, and a zero constant takes the type of the pointer beside it.
// A constant condition picks its arm and no conditional node is built: 0 ? x : l is just the read
// of l. Arms that do not fit give 1127 and the first arm back.
const conditional_case conditional_cases[] = {
    {"ints", "x", "x", "y", {}, "I_COND16", "int"},
    {"char and long convert", "x", "c", "l", {}, "I_COND32", "long"},
    {"structs", "x", "s", "s2", {}, "I_CONDX", "tag"},
    {"pointer and zero", "x", "ip", "#0", {}, "I_COND16", "ptr"},
    {"zero and pointer", "x", "#0", "ip", {}, "I_COND16", "ptr"},
    {"pointer and void pointer", "x", "ip", "vp", {}, "I_COND16", "ptr"},
    {"pointers to the same type", "x", "ip", "ip2", {}, "I_COND16", "ptr"},
    {"pointers to different types", "x", "ip", "cp", {1127}, "I_IND16RAM16", "ptr"},
    {"struct and int", "x", "s", "x", {1127}, "I_INDXRAM16", "tag"},
    {"struct condition", "s", "x", "y", {1121}, "I_IND16RAM16", "int"},
    {"constant true picks the first", "#1", "x", "y", {}, "I_IND16RAM16", "int"},
    {"constant false picks the second", "#0", "x", "l", {}, "I_IND32RAM16", "long"},
};

class Conditional : public Operators, public ::testing::WithParamInterface<conditional_case> {};

TEST_P(Conditional, MessagesTreeAndType) {
    const conditional_case &c = GetParam();
    pcodell_t *cond = operand(c.c), *a = operand(c.a), *b = operand(c.b);
    pcodell_t *r = nullptr;
    EXPECT_EQ(c.messages, diagnostics([&] { r = trnConditional(cond, a, b, {3, "t.c"}); }));
    EXPECT_EQ(c.result, op_name(r));
    EXPECT_EQ(c.type, type_text(r->type));
}

INSTANTIATE_TEST_SUITE_P(Cases, Conditional, ::testing::ValuesIn(conditional_cases),
                         [](const auto &info) { return "case" + std::to_string(info.index); });

TEST_F(Operators, ConditionalTree) {
    pcodell_t *r = trnConditional(operand("x"), operand("s"), operand("s2"), {3, "t.c"});
    // The result is a value and not an object, so its type carries no const; the pointer arms
    // further down are checked for the same.
    EXPECT_FALSE(r->type->is_const);
    EXPECT_EQ(op_name(r->left), "I_TST16");
    // The two labels mark where the second arm starts and where both paths meet, so they must be
    // separate symbols.
    sym_record *end = r->data.expr.cond.end_label, *other = r->data.expr.cond.else_label;
    ASSERT_NE(end, nullptr);
    ASSERT_NE(other, nullptr);
    // The end label is made first.
    EXPECT_LT(std::string(end->name), std::string(other->name));
    EXPECT_EQ(std::string(end->name).find("___?:_lbl"), 0u);

    r = trnConditional(operand("x"), operand("cip"), operand("ip"), {3, "t.c"});
    EXPECT_EQ(op_name(r), "I_COND16");
    EXPECT_FALSE(r->type->is_const);
    r = trnConditional(operand("x"), operand("c"), operand("l"), {3, "t.c"});
    // Below the conditional node, I_CONDSEP holds the arms apart, the first on its left. The
    // conversion sits inside the arm, so the char is widened to 32 bits on the path that uses it.
    const pcodell_t *sep = r->right->left;
    EXPECT_EQ(op_name(sep), "I_CONDSEP");
    EXPECT_EQ(op_name(sep->left), "I_C8TO32S");
}

}  // namespace
