// Constant expressions evaluated from the syntax tree: what folds, what
// does not (1219 and the constant 1), operands taken as values as in a
// statement, and the conditional operator: whole, its other branch built
// unevaluated when its condition folds, or not built at all where that
// would leave a trace.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "translate/semantics_fixture.h"

using namespace semantics_test;

namespace {

// Declares the names the trees refer to. The names nowhere and g stay undeclared on purpose: cases
// below expect 1105 when they are built and silence when their branch is skipped, so declaring
// either here would break both kinds.
class ConstantExpressions : public Semantics {
protected:
    void SetUp() override {
        Semantics::SetUp();
        object("x", resolve({D_INT}));
        // Ten elements of a two-byte int, which is where the 20 in the sizeof case comes from.
        object("a", resolve(array_spec(hl_int(10), {D_INT})));
        // Resolved for its side effect: the specifier declares SEVEN as 7, and the resulting type
        // is dropped.
        resolve(with(new_typehl(), enum_node("E", {{"SEVEN", hl_int(7)}})));
    }
};

// Keeps the low eight bits, so -1 is stored as 0xFF. The signed char type tells the evaluator to
// read that as -1 again.
pcodehl *hl_c(int32_t v) { return hl_constant(CONST_SCHAR, static_cast<uint32_t>(v) & 0xFF); }

// The length in data[1] leaves out the terminating zero. The translator adds it, so sizeof of "ab"
// is 3 although 2 is stored here.
pcodehl *hl_string(const char *text) {
    pcodehl *n = hl_op(H_STRING, nullptr);
    n->data[0] = reinterpret_cast<hl_word>(strdup(text));
    n->data[1] = static_cast<hl_word>(strlen(text));
    return n;
}

// The node has two operand slots for three operands, so both values hang under an H_CONDSEP on the
// right and the condition stands alone on the left.
pcodehl *hl_cond(pcodehl *c, pcodehl *a, pcodehl *b) { return hl_op(H_COND, c, hl_op(H_CONDSEP, a, b)); }

// The type travels as a specifier list whose pointer is stored in data[0]. A cast also has an
// operand, while sizeof of a type passes null for it.
pcodehl *hl_type_node(int opcode, pcodehl *operand, std::initializer_list<int> codes) {
    pcodehl *n = hl_op(opcode, operand);
    n->data[0] = reinterpret_cast<hl_word>(specifiers(codes));
    return n;
}

// One row of the table. The tree is a function, not a finished node, because the table is
// initialised before a fixture has run; calling it inside the test builds a fresh tree that the
// test can free. An empty message list demands silence.
struct fold_case {
    const char *what;
    std::function<pcodehl *()> tree;
    int32_t value;
    numbers messages;
};

// Found by googletest through the namespace of fold_case, so it has to stay beside the struct.
// Without it a failing case would be shown as raw bytes instead of its description.
void PrintTo(const fold_case &c, std::ostream *os) { *os << c.what; }

// An expression refused with 1219 is expected to yield 1, so that value with an empty list is a
// real result. A zero divisor posts 1104 alone, even when a variable stands beside it. Some values
// worth tracing: (unsigned char) 300 is 300 - 256 = 44; in 1 ? -1 : 0ul the unread branch makes -1
// unsigned, hence greater than 0, where a signed comparison would give 0.
const fold_case fold_cases[] = {
    {"2 + 3 * 4", [] { return hl_op(H_ADD, hl_c(2), hl_op(H_MUL, hl_c(3), hl_c(4))); }, 14, {}},
    {"7 / 2", [] { return hl_op(H_DIV, hl_c(7), hl_c(2)); }, 3, {}},
    {"7 % 3", [] { return hl_op(H_MOD, hl_c(7), hl_c(3)); }, 1, {}},
    {"10 - 4", [] { return hl_op(H_SUB, hl_c(10), hl_c(4)); }, 6, {}},
    {"-5", [] { return hl_op(H_MINUS, hl_c(5)); }, -5, {}},
    {"+5", [] { return hl_op(H_PLUS, hl_c(5)); }, 5, {}},
    {"~0", [] { return hl_op(H_BNOT, hl_c(0)); }, -1, {}},
    {"1 << 4", [] { return hl_op(H_SHL, hl_c(1), hl_c(4)); }, 16, {}},
    {"100 >> 3", [] { return hl_op(H_SHR, hl_c(100), hl_c(3)); }, 12, {}},
    {"5 & 3", [] { return hl_op(H_BAND, hl_c(5), hl_c(3)); }, 1, {}},
    {"5 | 3", [] { return hl_op(H_BOR, hl_c(5), hl_c(3)); }, 7, {}},
    {"5 ^ 3", [] { return hl_op(H_BXOR, hl_c(5), hl_c(3)); }, 6, {}},
    {"3 < 4", [] { return hl_op(H_LT, hl_c(3), hl_c(4)); }, 1, {}},
    {"3 > 4", [] { return hl_op(H_GT, hl_c(3), hl_c(4)); }, 0, {}},
    {"3 <= 3", [] { return hl_op(H_LTE, hl_c(3), hl_c(3)); }, 1, {}},
    {"3 >= 4", [] { return hl_op(H_GTE, hl_c(3), hl_c(4)); }, 0, {}},
    {"3 == 3", [] { return hl_op(H_EQ, hl_c(3), hl_c(3)); }, 1, {}},
    {"3 != 3", [] { return hl_op(H_NE, hl_c(3), hl_c(3)); }, 0, {}},
    {"!0", [] { return hl_op(H_LNOT, hl_c(0)); }, 1, {}},
    {"1 && 0", [] { return hl_op(H_LAND, hl_c(1), hl_c(0)); }, 0, {}},
    {"0 || 2", [] { return hl_op(H_LOR, hl_c(0), hl_c(2)); }, 1, {}},
    {"(3, 4)", [] { return hl_op(H_COMMA, hl_c(3), hl_c(4)); }, 4, {}},
    {"an enumeration constant", [] { return hl_op(H_MUL, hl_ident("SEVEN"), hl_c(2)); }, 14, {}},
    {"sizeof(long) * 2",
     [] { return hl_op(H_MUL, hl_type_node(H_SIZEOFTYPE, nullptr, {D_LONG}), hl_c(2)); }, 8, {}},
    {"sizeof of an array object", [] { return hl_op(H_SIZEOFEXPR, hl_ident("a")); }, 20, {}},
    {"__builtin_ittype of an int", [] { return hl_op(H_ADD, hl_op(H_ITTYPE, hl_ident("x")), hl_c(1)); }, 2, {}},
    {"__builtin_ittype of an array is refused and goes on with the class of its decayed address",
     [] { return hl_op(H_ITTYPE, hl_ident("a")); }, 51, {1519}},
    {"(unsigned char) 300",
     [] { return hl_type_node(H_CAST, hl_constant(CONST_INT, 300), {D_UNSIGNED, D_CHAR}); }, 44, {}},
    {"1 ? 4 : undefined builds only the chosen value",
     [] { return hl_cond(hl_c(1), hl_c(4), hl_ident("nowhere")); }, 4, {}},
    {"0 ? undefined : 4", [] { return hl_cond(hl_c(0), hl_ident("nowhere"), hl_c(4)); }, 4, {}},
    {"0 ? a call : 4 builds only the chosen value",
     [] { return hl_cond(hl_c(0), hl_op(H_CALL, hl_ident("g"), hl_op(H_NOP, nullptr)), hl_c(4)); }, 4, {}},
    {"the other value of a folded condition gives the type: 1 ? -1 : 0ul is unsigned",
     [] { return hl_op(H_GT, hl_cond(hl_c(1), hl_c(-1), hl_constant(CONST_ULONG, 0)), hl_c(0)); }, 1, {3002}},
    {"under sizeof a folded condition builds both values",
     [] { return hl_op(H_SIZEOFEXPR, hl_cond(hl_c(1), hl_c(4), hl_ident("nowhere"))); }, 1, {1105}},
    {"a division by zero", [] { return hl_op(H_DIV, hl_c(3), hl_c(0)); }, 1, {1104}},
    {"a remainder by zero inside a sum with a variable",
     [] { return hl_op(H_ADD, hl_ident("x"), hl_op(H_MOD, hl_c(3), hl_op(H_SUB, hl_c(1), hl_c(1)))); }, 1, {1104}},
    {"a division by zero not evaluated", [] { return hl_op(H_LAND, hl_c(0), hl_op(H_DIV, hl_c(1), hl_c(0))); }, 0,
     {}},
    {"a division by zero under sizeof", [] { return hl_op(H_SIZEOFEXPR, hl_op(H_DIV, hl_c(1), hl_c(0))); }, 1, {}},
    {"a variable", [] { return hl_ident("x"); }, 1, {1219}},
    {"a variable plus one", [] { return hl_op(H_ADD, hl_ident("x"), hl_c(1)); }, 1, {1219}},
    {"a condition that does not fold", [] { return hl_cond(hl_ident("x"), hl_c(4), hl_c(5)); }, 1, {1219}},
    {"a condition that does not fold builds both values",
     [] { return hl_cond(hl_ident("x"), hl_c(4), hl_ident("nowhere")); }, 1, {1105, 1219}},
    {"sizeof of such a conditional is its type's", [] {
         // The branches are a char and a long, so the common type is long and the size 4. The
         // variable condition draws no 1219, since sizeof needs the type and not the value.
         return hl_op(H_SIZEOFEXPR, hl_cond(hl_ident("x"), hl_c(4), hl_type_node(H_CAST, hl_c(5), {D_LONG})));
     },
     4, {}},
    {"an undefined name", [] { return hl_ident("nowhere"); }, 1, {1105, 1219}},
    {"an address", [] { return hl_op(H_REF, hl_ident("x")); }, 1, {1219}},
    {"the address of a constant", [] { return hl_op(H_REF, hl_c(5)); }, 5, {1101}},
    {"the address of a sum", [] { return hl_op(H_REF, hl_op(H_ADD, hl_ident("x"), hl_c(1))); }, 1, {1101, 1219}},
    {"an element", [] { return hl_op(H_INDEX, hl_ident("a"), hl_c(1)); }, 1, {1219}},
    {"an assignment", [] { return hl_op(H_ASSIGN, hl_ident("x"), hl_c(1)); }, 1, {1219}},
    {"a compound assignment", [] { return hl_op(H_ADDA, hl_ident("x"), hl_c(2)); }, 1, {1219}},
    {"an increment", [] { return hl_op(H_PREINC, hl_ident("x")); }, 1, {1219}},
    {"a call of an undeclared name", [] { return hl_op(H_CALL, hl_ident("g"), hl_op(H_NOP, nullptr)); }, 1,
     {1105, 1202, 1219}},
    {"a string", [] { return hl_string("ab"); }, 1, {1219}},
    // Operands are values, as in a statement: an array decays to its
    // address where it is read, and keeps its size under sizeof alone.
    {"sizeof of a string", [] { return hl_op(H_SIZEOFEXPR, hl_string("ab")); }, 3, {}},
    {"sizeof of a string plus one", [] { return hl_op(H_SIZEOFEXPR, hl_op(H_ADD, hl_string("ab"), hl_c(1))); }, 2,
     {}},
    {"sizeof of an array's element through *", [] { return hl_op(H_SIZEOFEXPR, hl_op(H_INDIR, hl_ident("a"))); }, 2,
     {}},
    {"sizeof of an array plus zero", [] { return hl_op(H_SIZEOFEXPR, hl_op(H_ADD, hl_ident("a"), hl_c(0))); }, 2, {}},
    {"sizeof of a comma's array", [] { return hl_op(H_SIZEOFEXPR, hl_op(H_COMMA, hl_ident("x"), hl_ident("a"))); }, 2,
     {}},
    {"sizeof of a comparison of arrays",
     [] { return hl_op(H_SIZEOFEXPR, hl_op(H_EQ, hl_ident("a"), hl_ident("a"))); }, 1, {}},
    {"unary plus of an array is refused", [] { return hl_op(H_PLUS, hl_ident("a")); }, 1, {1149, 1219}},
    {"an operator error leaves the left operand", [] { return hl_op(H_MOD, hl_constant(CONST_FLOAT, 0x40000000u), hl_c(3)); },
     2, {1135}},
};

class Fold : public ConstantExpressions, public ::testing::WithParamInterface<fold_case> {};

// The tree is built first, so that just the messages of the evaluation are collected. A mismatch
// there does not stop the test, but a result that is no constant does, because signed_value would
// have nothing to read.
TEST_P(Fold, ValueAndMessages) {
    const fold_case &c = GetParam();
    pcodehl *tree = c.tree();
    pcodell_t *r = nullptr;
    EXPECT_EQ(c.messages, diagnostics([&] { r = trn_constant_expression(tree); }));
    ASSERT_TRUE(is_pcodell_constant(r));
    EXPECT_EQ(c.value, signed_value(r));
    hl_free_ast(tree);
}

// Test names may hold only letters, digits and underscores, which the descriptions break, so the
// index is used. A row inserted in the middle renames the ones after it.
INSTANTIATE_TEST_SUITE_P(Cases, Fold, ::testing::ValuesIn(fold_cases),
                         [](const auto &info) { return "case" + std::to_string(info.index); });

TEST_F(ConstantExpressions, ReplacementIsASignedCharAtTheNodesPosition) {
    pcodehl *tree = hl_ident("x");
    tree->line = 42;
    pcodell_t *r = nullptr;
    diagnostics([&] { r = trn_constant_expression(tree); });
    EXPECT_EQ(r->data.expr.cnst.type, CONST_SCHAR);
    EXPECT_EQ(type_text(r->type), "char");
    EXPECT_EQ(r->line, 42);
    hl_free_ast(tree);
}

// Looks at the step before folding is judged: no 1219 and no replacement by 1, just the operation
// tree. A null tree gives null back.
TEST_F(ConstantExpressions, BuildsWhatTheOperationsBuild) {
    EXPECT_EQ(build_constant_expression(nullptr), nullptr);
    pcodehl *tree = hl_op(H_ADD, hl_ident("x"), hl_c(1));
    pcodell_t *r = build_constant_expression(tree);
    // The operand is the object's value, as a statement reads it.
    EXPECT_EQ(op_name(r), "I_cop16");
    // Were the operand left as the bare object, the addition would work on x itself and not on the
    // 16 bits read from RAM.
    EXPECT_EQ(op_name(r->left), "I_IND16RAM16");
    EXPECT_TRUE(r->left->rvalue);
    hl_free_ast(tree);
}

// H_IF is a statement, so it has no place in an expression. The throw is caught inside the
// capture, which lets the captured text come back for the check. The tree still belongs to the
// test after the abort.
TEST_F(ConstantExpressions, UnknownOpcodeIsFatal) {
    pcodehl *tree = hl_op(H_IF, hl_c(1), hl_op(H_NOP, nullptr));
    std::string out = kz_test::capture_stdout([&] { EXPECT_THROW(trn_constant_expression(tree), abort_compilation); });
    EXPECT_NE(out.find("[100] -internal- unhandled opcode in constant expression"), std::string::npos) << out;
    hl_free_ast(tree);
}

}  // namespace
