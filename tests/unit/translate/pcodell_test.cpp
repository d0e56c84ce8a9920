// Intermediate trees: the operator table, statement lists, predicates, the
// assignability flag, the dump, and the tree shapes the code generator
// relies on.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "translate/operand_fixture.h"

#ifdef __SANITIZE_ADDRESS__
// The sanitizer runtime's count of the bytes in use (its public interface;
// the compiler ships no header for it).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

using namespace operand_test;

// Only the numbering and the names are checked here, with no node built. ASSERT_NE ends the test
// at the first null name, because adding a null pointer to a set of std::string would be
// undefined.
TEST(Opcodes, NamesRunWithoutGapsFrom100To378) {
    std::set<std::string> names;
    for (int code = 100; code <= 378; code++) {
        const char *n = pcodell_get_opcode_name(code);
        ASSERT_NE(n, nullptr) << code;
        names.insert(n);
    }
    // The range holds 378 - 100 + 1 = 279 codes, so a set of that size also proves that no two
    // codes share a name.
    EXPECT_EQ(names.size(), 279u);
    // Codes just outside either end give a null name, and so does 0. The fixture's name_of turns
    // that null into "(none)", which keeps the string comparisons below from dereferencing it.
    EXPECT_EQ(pcodell_get_opcode_name(99), nullptr);
    EXPECT_EQ(pcodell_get_opcode_name(379), nullptr);
    EXPECT_EQ(pcodell_get_opcode_name(0), nullptr);
    // Codes the grammars are written against.
    struct {
        int code;
        const char *name;
    } fixed[] = {
        {100, "I_NOP"},        {101, "I_PREINC8RAM"}, {105, "I_PREINCFRAM"}, {121, "I_PREINC8ROM"},
        {140, "I_PSTDECFROM"}, {141, "I_cop8"},       {144, "I_cop32"},      {146, "I_cop8A"},
        {151, "I_SUB8"},       {157, "I_MOD8U"},      {158, "I_SUB16"},      {178, "I_MOD32U"},
        {179, "I_SUBF"},       {181, "I_DIVF"},       {182, "I_SUB8A"},      {183, "I_MUL8AS"},
        {209, "I_MOD32AU"},    {212, "I_DIVFA"},      {213, "I_MOV8"},       {217, "I_MOVX"},
        {218, "I_COND"},       {224, "I_CONDSEP"},    {225, "I_IDROM16"},    {229, "I_IDSTK"},
        {230, "I_IND8RAM8"},   {234, "I_INDXRAM8"},   {235, "I_IND8RAM16"},  {240, "I_IND8ROM16"},
        {249, "I_INDXROM24"},  {250, "I_BITFROM16"},  {253, "I_BITFRAM16"},  {254, "I_MEMBERRAM8"},
        {257, "I_MEMBERROM24"}, {258, "I_SHR8"},      {262, "I_SHR8A"},      {266, "I_SHL8"},
        {273, "I_SHL32A"},     {274, "I_COM8"},       {278, "I_EQ8"},        {282, "I_EQF"},
        {283, "I_GT8S"},       {287, "I_GT8U"},       {291, "I_GTF"},        {292, "I_LT8S"},
        {300, "I_LTF"},        {301, "I_TST8"},       {305, "I_TSTF"},       {306, "I_LOR"},
        {309, "I_JMP"},        {310, "I_CALL"},       {315, "I_CALLX"},      {316, "I_SWITCH8"},
        {320, "I_ARGNOP"},     {325, "I_ARGX"},       {326, "I_C8TO16S"},    {337, "I_C24TO32U"},
        {338, "I_C8UTOF"},     {345, "I_C32STOF"},    {346, "I_CFTO8"},      {350, "I_C16TO8"},
        {355, "I_C32TO24"},    {356, "I_CNST8"},      {360, "I_CNSTF"},      {361, "I_INITX"},
        {362, "I_RIGHT"},      {363, "I_LEFT"},       {364, "I_PRAGMA"},     {365, "I_IF"},
        {366, "I_LABEL"},      {367, "I_GOTO"},       {368, "I_RET"},        {373, "I_RETX"},
        {374, "I_ASM"},        {375, "I_ENUM_LABEL"}, {376, "I_BFUNCT"},     {377, "I_EFUNCT"},
        {378, "I_SECTION"},
    };
    // Renumbering after an inserted or dropped operator would shift the codes behind it, and the
    // entries past that point would fail here with the code that moved.
    for (auto f : fixed) EXPECT_EQ(name_of(f.code), f.name) << f.code;
    EXPECT_EQ(name_of(145), "I_ADDF");
    EXPECT_EQ(name_of(150), "I_ADDFA");
}

// The grammar generator reads the same list as text: every row is one
// operator, in code order.
TEST(Opcodes, TheListIsReadableAsText) {
    // The list is found relative to this source file, three directories up from
    // tests/unit/translate. The test therefore needs the source tree at run time, not just the
    // built program.
    std::filesystem::path here = std::filesystem::path(__FILE__).parent_path();
    std::ifstream in(here / "../../../src/translate/opcodes.def");
    ASSERT_TRUE(in) << "opcodes.def";
    std::string line;
    int expected = 100;
    while (std::getline(in, line)) {
        // Rows count only when the macro name stands in the first column. An indented row would be
        // skipped, and the next row's code would then differ from the expected one.
        if (line.rfind("KZ_OPCODE(", 0) != 0) continue;
        int code = 0;
        char name[64] = {}, traditional[64] = {};
        // The width 63 leaves room for the terminating zero in the 64-byte buffers. All three
        // fields must convert, so a row split over two lines or lacking its third field stops the
        // test and prints the line.
        ASSERT_EQ(sscanf(line.c_str(), "KZ_OPCODE(%d, %63[^,], %63[^)])", &code, name, traditional), 3) << line;
        EXPECT_EQ(code, expected);
        EXPECT_EQ(name_of(code), name);
        expected++;
    }
    // The counter starts at 100 and ends one past the last code, so 379 means that exactly 279
    // rows were read. Without this check an empty or shortened list would pass.
    EXPECT_EQ(expected, 379);
}

TEST(Predicates, ByOperatorCode) {
    // The nodes have no kids and are given no type, so a predicate that passes here has to decide
    // from the operator code.
    auto op = [](int code) { return pcodell_create(code, nullptr, nullptr, {0, ""}); };
    struct {
        int (*pred)(const pcodell_t *);
        int first, last;
    } ranges[] = {
        {is_pcodell_constant, 356, 360},     {isPcodellIdentifier, 225, 229},
        {is_identifier, 225, 229},           {isPcodellIndirection, 230, 249},
        {isPcodellBitfield, 250, 253},       {isPcodellSimpleAssignment, 213, 217},
        {isPcodellNop, 100, 100},
    };
    // Each predicate runs over the whole code range, not just its own, so a range that is one too
    // wide fails as surely as one that is too narrow.
    for (auto r : ranges) {
        for (int code = 100; code <= 378; code++) {
            pcodell_t *p = op(code);
            // The predicates return an int where any non-zero value means yes, hence the
            // comparison with 0 before matching it to a bool.
            EXPECT_EQ(r.pred(p) != 0, code >= r.first && code <= r.last) << code;
            pcodellFreeTree(p);
        }
    }
    for (int code = 100; code <= 378; code++) {
        pcodell_t *p = op(code);
        // The gap at 145 is I_ADDF, and the second run stops before 150, I_ADDFA. The float
        // additions sit beside the I_cop operators but do not count as commutative.
        bool commutative = (code >= 141 && code <= 144) || (code >= 146 && code <= 149);
        EXPECT_EQ(is_pcodell_commutativeOperator(p) != 0, commutative) << code;
        EXPECT_EQ(is_opcode_cast(code) != 0, code >= 326 && code <= 355) << code;
        pcodellFreeTree(p);
    }
}

// A call is found at any depth, on either side, in trees deeper than the
// machine stack holds frames for.
TEST(Predicates, ContainsCallAtAnyDepth) {
    auto node = [](int code, pcodell_t *left, pcodell_t *right) { return pcodell_create(code, left, right, {0, ""}); };
    // The loop runs from 309 to 316, one code beyond each end of the call range 310 to 315. I_JMP
    // and I_SWITCH8 must therefore answer no although they border on the calls.
    for (int code = I_JMP; code <= I_SWITCH8; code++) {
        pcodell_t *tree = node(I_cop16, node(I_NOP, nullptr, nullptr), node(code, nullptr, nullptr));
        EXPECT_EQ(pcodell_contains_call(tree), code >= I_CALL && code <= I_CALLX) << code;
        pcodellFreeTree(tree);
    }
    // Both sides are tried because a walk that loops along one kid and recurses into the other
    // would survive one direction and overflow in the other. I_IDSTK at the bottom is the negative
    // case, where the whole tree has no call to find.
    for (bool right_side : {false, true}) {
        for (int bottom : {I_CALL16, I_IDSTK}) {
            pcodell_t *tree = node(bottom, nullptr, nullptr);
            // Each turn makes the tree so far a kid of a new I_cop16, so the bottom node ends
            // 400,000 levels down in a tree of 800,001 nodes. Building, asking and freeing must
            // all manage without a stack frame per level.
            for (int i = 0; i < 400000; i++) {
                pcodell_t *leaf = node(I_NOP, nullptr, nullptr);
                tree = right_side ? node(I_cop16, leaf, tree) : node(I_cop16, tree, leaf);
            }
            EXPECT_EQ(pcodell_contains_call(tree), bottom == I_CALL16) << bottom << " " << right_side;
            pcodellFreeTree(tree);
        }
    }
    EXPECT_FALSE(pcodell_contains_call(nullptr));
}

// What a node knows of the calls below it stays true where translation
// moves a kid: a comma over a conditional of structures goes in front of
// the test, which then holds the comma's call, and so does the conditional.
TEST(Predicates, ContainsCallAfterACommaMovesIntoAConditional) {
    src_pos pos{1, "m.c"};
    // Builds a fresh call on each use, since a tree owns its nodes and the same call could not be
    // placed in two trees. The lone I_NOP stands for an empty argument list.
    auto call = [&] { return ll_call(value(pointer_to(function_returning(uchar()))), ll_nop_statement(pos), pos); };
    for (bool calls : {false, true}) {
        pcodell_t *test = ll_test(value(uchar()), pos);
        pcodell_t *conditional = ll_conditional(test, value(struct_of_size(5)), value(struct_of_size(5)),
                                                label("else"), label("end"), pos);
        // Test and conditional are both built without a call, so an answer worked out at creation
        // is "no" for both at this point.
        EXPECT_FALSE(pcodell_contains_call(conditional));
        pcodell_t *comma = ll_right(calls ? call() : value(uchar()), conditional, pos);
        EXPECT_EQ(pcodell_contains_call(comma), calls);
        // The root changes here: the comma comes in, the conditional comes back, and the comma now
        // hangs below the test. From here on r is the tree to copy and free, and freeing the comma
        // separately would release it twice.
        pcodell_t *r = ll_aggregate_value(comma);
        ASSERT_EQ(r, conditional);
        ASSERT_EQ(r->left, test);
        ASSERT_EQ(test->left, comma);
        // With calls true, an answer kept from creation would now be stale in the test and in the
        // conditional above it. Both have to be brought up to date when the comma moves.
        EXPECT_EQ(pcodell_contains_call(test), calls);
        EXPECT_EQ(pcodell_contains_call(r), calls);
        // The copy has to give the same answer as its source, including the part that changed
        // after the nodes were created.
        pcodell_t *copy = pcodell_copy(r);
        EXPECT_EQ(pcodell_contains_call(copy), calls);
        pcodellFreeTree(copy);
        pcodellFreeTree(r);
    }
}

TEST(Predicates, ZeroTest) {
    struct {
        const char *what;
        pcodell_t *node;
        int zero;
    } cases[] = {
        {"char 0", cnst(CONST_UCHAR, 0x100, uchar()), 1},
        {"char 1", cnst(CONST_UCHAR, 1, uchar()), 0},
        {"int 0 with bytes above", cnst(CONST_INT, 0xFFFF0000, sint()), 1},
        {"short long 0", cnst(CONST_SHORT_LONG, 0xFF000000, sshortlong()), 1},
        {"long 0x80000000", cnst(CONST_LONG, 0x80000000, slong()), 0},
        {"float 0.0", fcnst(0.0f), 1},
        {"float -0.0", fcnst(-0.0f), 1},
        {"float 1.0", fcnst(1.0f), 0},
        {"pointer constant 0", cnst(CONST_UINT, 0, ptr_ram_near()), 0},
        {"double-based constant 0", cnst(CONST_FLOAT, 0, dbl()), 0},
        {"not a constant", value(sint()), 0},
    };
    for (auto &c : cases) {
        // Only the bytes of the constant's own type count: 0x100 as a char has the low byte 0, and
        // 0xFF000000 as a three-byte value is 0 as well. The word 0x80000000 is zero as a float,
        // being -0.0, but not as a long. Pointer and double types answer no even for the word 0.
        EXPECT_EQ(isPcodellZero(c.node), c.zero) << c.what;
        pcodellFreeTree(c.node);
    }
}

TEST(StatementLists, AppendSplicesAWholeList) {
    // Each statement gets its own line number, which later serves to tell the entries apart when
    // the order is checked.
    stmt_entry *one = stmtCreate(ll_nop_statement({1, "s.c"}));
    stmt_entry *a = stmtCreate(ll_nop_statement({2, "s.c"}));
    stmt_entry *b = stmtCreate(ll_nop_statement({3, "s.c"}));
    stmt_entry *c = stmtCreate(ll_nop_statement({4, "s.c"}));
    EXPECT_EQ(stmtAppend(a, b), a);
    EXPECT_EQ(stmtAppend(a, c), a);
    // By now a heads the list 2, 3, 4, so this one call puts three entries behind the first. The
    // result is the head of the list appended to, not the entry that was added.
    EXPECT_EQ(stmtAppend(one, a), one);
    long lines[] = {1, 2, 3, 4};
    int i = 0;
    for (stmt_entry *s = one; s; s = s->next) EXPECT_EQ(s->tree->line, lines[i++]);
    EXPECT_EQ(i, 4);
    EXPECT_EQ(one->prev, nullptr);
    // This is the seam of the splice: the former head a must point back to one, or a backward walk
    // would stop in the middle of the list.
    EXPECT_EQ(a->prev, one);
    EXPECT_EQ(b->prev, a);
    EXPECT_EQ(c->prev, b);
    EXPECT_EQ(c->next, nullptr);

    stmt_entry *d = stmtCreate(ll_nop_statement({5, "s.c"}));
    // The new entry goes between a and b, giving the line order 1, 2, 5, 3, 4. All four links
    // around it have to change, which the next checks follow one by one.
    stmtInsertAfter(a, d);
    EXPECT_EQ(a->next, d);
    EXPECT_EQ(d->prev, a);
    EXPECT_EQ(d->next, b);
    EXPECT_EQ(b->prev, d);
    // One call from the head covers the spliced and inserted entries too. After joining, they must
    // not be freed through their own former heads.
    stmtFreeList(one);
}

TEST(StatementLists, JoinsInAnyOrderKeepTheOrder) {
    // Lists joined behind one another, then appended to through an inner
    // list's first entry, still grow at the end of the whole.
    stmt_entry *s[6];
    for (int i = 0; i < 6; i++) s[i] = stmtCreate(ll_nop_statement({i + 1, "s.c"}));
    stmtAppend(s[0], s[1]);
    stmtAppend(s[2], s[3]);
    stmtAppend(s[0], s[2]);
    // The list is 1, 2, 3, 4 here and s[2] is an inner entry. The new entry has to land behind 4,
    // not directly behind s[2], where it would cut off s[3].
    stmtAppend(s[2], s[4]);
    // The previous append went in through s[2], so an end remembered at s[0] would still be entry
    // 4. Appending there would lose entry 5, and the walk below would see the lines out of step.
    stmtAppend(s[0], s[5]);
    long line = 1;
    const stmt_entry *prev = nullptr;
    for (stmt_entry *e = s[0]; e; prev = e, e = e->next) {
        EXPECT_EQ(e->tree->line, line++);
        EXPECT_EQ(e->prev, prev);
    }
    // The counter starts at 1 and moves once per entry, so 7 means that all six entries were
    // reached.
    EXPECT_EQ(line, 7);
    stmtFreeList(s[0]);
}

TEST(Trees, CopyIsDeepAndSharesReferencedRecords) {
    sym_record *x = symbol("x", placed(sint(), RAM_LOC, FAR_RANGE));
    pcodell_t *sum = ll_add(value(sint()), cnst(CONST_INT, 5, sint()), {3, "c.c"});
    // The sum gets a type record that can be recognised again, so that the copy can be checked for
    // pointing to the same record instead of a duplicate.
    sum->type = sint();
    pcodell_t *tree = ll_assign(ll_indir(ll_ident(x, {3, "c.c"}), 2, RAM_LOC, FAR_RANGE), sum, 2, {3, "c.c"});
    pcodell_t *copy = pcodell_copy(tree);
    ASSERT_NE(copy, tree);
    EXPECT_EQ(copy->opcode, I_MOV16);
    EXPECT_EQ(copy->size, 2);
    // Different addresses at the root, its kids and a grandchild show that nodes are duplicated at
    // each of these levels. The symbol and type pointers below must, by contrast, be the same.
    EXPECT_NE(copy->left, tree->left);
    EXPECT_NE(copy->right, tree->right);
    EXPECT_NE(copy->right->right, tree->right->right);
    EXPECT_EQ(copy->left->left->data.expr.var.sym, x);
    EXPECT_EQ(copy->right->type, sum->type);  // types are shared
    EXPECT_EQ(copy->right->data.expr.cop, B_ADD);
    EXPECT_EQ(word_of(copy->right->right), 5u);
    EXPECT_EQ(pcodell_copy(nullptr), nullptr);
    // The original goes first on purpose. The checks that follow read through the copy, so a node
    // still shared with the original, or a symbol or type freed along with it, would be read after
    // its release.
    pcodellFreeTree(tree);
    // The copy stands on its own, and the shared records survive.
    EXPECT_EQ(copy->left->left->data.expr.var.sym->name, std::string("x"));
    EXPECT_EQ(ll_sizeof_type(copy->right->type), 2);
    pcodellFreeTree(copy);
    // Copying and freeing both accept a null tree, so callers can pass an absent kid without
    // testing it.
    pcodellFreeTree(nullptr);
}

TEST(Trees, ConversionRecordsGiveWayToMatcherStates) {
    // The unconverted type of a converted node shares its place with the
    // matcher's state: a copy keeps it, freeing leaves the record alone, and
    // the end of translation clears it for the matcher.
    type_record *before = placed(sint(), RAM_LOC, FAR_RANGE);
    pcodell_t *converted = value(sint());
    // The flag rvalue says which meaning the shared place has. While it is 1 the pointer is a type
    // record that the node does not own; otherwise it is a matcher state, which is released with
    // the node.
    converted->rvalue = 1;
    converted->unconverted_type = before;
    pcodell_t *copy = pcodell_copy(converted);
    EXPECT_EQ(copy->rvalue, 1);
    EXPECT_EQ(copy->unconverted_type, before);
    // Freeing must look at the flag first. Taking the type record for a matcher state would
    // release it here, and the original node and the size check below still use it.
    pcodellFreeTree(copy);
    EXPECT_EQ(ll_sizeof_type(before), 2);

    // The converted node is placed as the right kid of a comma, so ending the translation must go
    // down through the tree and not just treat the root of each statement.
    stmt_entry *list = stmtCreate(ll_right(value(uchar()), converted, {1, "c.c"}));
    pcodell_end_translation(list);
    EXPECT_EQ(converted->rvalue, 0);
    // Null here means that no matcher state is attached yet. A type pointer left in place would be
    // taken for a state once rvalue is 0, and the free below would release it.
    EXPECT_EQ(converted->state, nullptr);
    stmtFreeList(list);
    EXPECT_EQ(ll_sizeof_type(before), 2);
}

#ifdef __SANITIZE_ADDRESS__
// The allocator of the sanitizer build counts the bytes in use exactly; a
// double free ends the program there.
namespace {

// Counts by plain recursion, with a null kid as 0. That suits the small trees here, not the very
// deep ones built for the predicates.
int node_count(const pcodell_t *tree) { return tree ? 1 + node_count(tree->left) + node_count(tree->right) : 0; }

}  // namespace

TEST(Trees, FreeReleasesMatcherStates) {
    // Each value() makes two nodes, an address and the indirection over it, and the comma adds
    // one, so five nodes are expected.
    pcodell_t *tree = ll_right(value(sint()), value(uchar()), {1, "f.c"});
    const size_t nodes = node_count(tree) * sizeof(pcodell_t);
    // The count is taken after the tree is built but before the two states are allocated. Their 2
    // * 64 = 128 bytes therefore cancel out when they are freed, and the difference is just the
    // nodes. One leaked state would make it 64 bytes too small, and a freed type record would make
    // it too large.
    const size_t before = __sanitizer_get_current_allocated_bytes();
    // The states come from calloc because freeing the tree hands them back to the same allocator.
    // One sits at the root and one on a kid, so both positions are covered.
    tree->state = static_cast<match_state *>(calloc(1, 64));
    tree->left->state = static_cast<match_state *>(calloc(1, 64));
    pcodellFreeTree(tree);
    EXPECT_EQ(before - __sanitizer_get_current_allocated_bytes(), nodes)
        << "the nodes and both states are freed, nothing else";
}
#endif

namespace {

// Returns what the dump prints to standard output. The flush moves text still held in the stdio
// buffer to the captured stream before it is read. Captures do not nest, so nothing called in
// between may start another one.
std::string dump(const pcodell_t *tree) {
    testing::internal::CaptureStdout();
    pcodell_dbg_dump_tree(tree);
    fflush(stdout);
    return testing::internal::GetCapturedStdout();
}

}  // namespace

TEST(TreeDump, AssignmentOfASum) {
    sym_record *x = symbol("x", placed(sint(), RAM_LOC, FAR_RANGE));
    sym_record *y = symbol("y", placed(sint(), RAM_LOC, NEAR_RANGE));
    pcodell_t *five = cnst(CONST_INT, 5, sint());
    pcodell_t *read_y = ll_indir(ll_ident(y, {12, "d.c"}), 2, RAM_LOC, NEAR_RANGE);
    read_y->type = sint();
    pcodell_t *sum = ll_add(read_y, five, {12, "d.c"});
    pcodell_t *target = ll_indir(ll_ident(x, {12, "d.c"}), 2, RAM_LOC, FAR_RANGE);
    pcodell_t *tree = ll_assign(target, sum, 2, {12, "d.c"});
    // The line number fills four columns and each level adds four spaces. In the operator names
    // the first number is the width of the value and the last that of the address: y is near and
    // gives I_IND16RAM8, x is far and gives I_IND16RAM16. The constant shows 7 because cnst() sets
    // its own line.
    EXPECT_EQ(dump(tree),
              "  12: I_MOV16\n"
              "  12:     I_IND16RAM16\n"
              "  12:         I_IDRAM16(x)\n"
              "  12:     I_cop16(B_ADD)\n"
              "  12:         I_IND16RAM8\n"
              "  12:             I_IDRAM8(y)\n"
              "   7:         I_CNST16(5)\n");
    pcodellFreeTree(tree);
}

TEST(TreeDump, Suffixes) {
    pcodell_t *jump = ll_jump_statement(label("L1"), {3, "d.c"});
    EXPECT_EQ(dump(jump), "   3: I_JMP(L1)\n");
    pcodell_t *lab = ll_label(label("L2"), {4, "d.c"});
    EXPECT_EQ(dump(lab), "   4: I_LABEL(L2)\n");
    pcodell_t *neg = cnst(CONST_SCHAR, 0xFF, schar());
    // The value is printed by its type: the word 0xFF as a signed char reads as -1, not 255.
    EXPECT_EQ(dump(neg), "   7: I_CNST8(-1)\n");
    pcodell_t *f = fcnst(1.5f);
    EXPECT_EQ(dump(f), "   7: I_CNSTF(1.500000)\n");
    pcodell_t *untyped = ll_constant(CONST_INT, 9, {8, "d.c"});
    // Without a type there is no way to choose how to print the value, so the suffix is left out
    // altogether.
    EXPECT_EQ(dump(untyped), "   8: I_CNST16\n");
    // Code 379 is one past the last operator and must print as an error instead of reading beyond
    // the table. The five-digit line number also shows that the column grows and does not cut
    // digits off.
    pcodell_t *bad = pcodell_create(379, nullptr, nullptr, {12345, "d.c"});
    EXPECT_EQ(dump(bad), "12345: --ERROR--\n");
    pcodell_t *cond = ll_if_statement(ll_bitwise_xor(value(uchar(), 9), value(uchar(), 9), {9, "d.c"}), label("L3"),
                                      {9, "d.c"});
    // The identifiers made by value() have no symbol, which prints as empty parentheses and must
    // not be followed as a pointer.
    EXPECT_EQ(dump(cond),
              "   9: I_IF(L3)\n"
              "   9:     I_cop8(B_XOR)\n"
              "   9:         I_IND8RAM16\n"
              "   9:             I_IDRAM16()\n"
              "   9:         I_IND8RAM16\n"
              "   9:             I_IDRAM16()\n");
    pcodell_t *fadd = ll_add(value(flt(), 2), value(flt(), 2), {2, "d.c"});
    // The first 13 characters are the number column, the name and the line break. Including the
    // break proves that I_ADDF has no suffix, unlike I_cop8, which names its operation.
    EXPECT_EQ(dump(fadd).substr(0, 13), "   2: I_ADDF\n");
    for (pcodell_t *p : {jump, lab, neg, f, untyped, bad, cond, fadd}) pcodellFreeTree(p);
}

// ---- Assignability ----------------------------------------------------------

namespace {

// Makes a member record for ll_member_access. The bit fields stay 0 for a plain member, and calloc
// clears whatever is not set here.
su_member *member(int offset, type_record *type, bool bitfield = false, int bit_offset = 0, int bit_width = 0) {
    su_member *m = static_cast<su_member *>(calloc(1, sizeof(su_member)));
    m->name = strdup("m");
    m->type = type;
    m->offset = offset;
    m->is_bitfield = bitfield;
    m->bit_offset = bit_offset;
    m->bit_width = bit_width;
    return m;
}

// The member object m of an aggregate tree.
pcodell_t *member_object(pcodell_t *aggregate, su_member *m) {
    pcodell_t *address = ll_member_access(aggregate, m, {1, "l.c"});
    pcodell_t *object = ll_indir(address, ll_sizeof_type(m->type), RAM_LOC, FAR_RANGE);
    // The type has to be set by hand, as value() does, because the object may itself serve as the
    // aggregate of a further member access.
    object->type = m->type;
    return object;
}

}  // namespace

TEST(Lvalues, MembersInheritOrLoseAssignability) {
    su_member *m = member(1, placed(sint(), RAM_LOC, FAR_RANGE));
    su_member *inner = member(2, struct_of_size(4));
    type_record *s = struct_of_size(6);

    // Through a pointer: assignable.
    pcodell_t *through_pointer = value(s);
    pcodell_t *obj = member_object(through_pointer, m);
    EXPECT_EQ(obj->data.expr.lvalue, 1);
    // A member of that member inherits the flag of the outer indirection.
    pcodell_t *outer = member_object(value(s), inner);
    // Two accesses are chained: inner is taken from the structure, then m from inner. The flag
    // must pass through both, starting from the indirection at the bottom.
    EXPECT_EQ(member_object(outer, m)->data.expr.lvalue, 1);

    // Aggregates that are values, not objects.
    int producers[] = {I_CALLX, I_MOVX, I_CONDX, I_COND, I_RIGHT};
    for (int producer : producers) {
        // A bare node of the given operator with one kid is enough, since what decides is the
        // operator that produces the aggregate, not how its operands look.
        pcodell_t *agg = pcodell_create(producer, value(sint()), nullptr, {1, "l.c"});
        agg->type = s;
        pcodell_t *o = member_object(agg, m);
        EXPECT_EQ(o->data.expr.lvalue, 0) << name_of(producer);
        // ...and neither is a member of that member.
        pcodell_t *agg2 = pcodell_create(producer, value(sint()), nullptr, {1, "l.c"});
        agg2->type = s;
        pcodell_t *o2 = member_object(member_object(agg2, inner), m);
        EXPECT_EQ(o2->data.expr.lvalue, 0) << name_of(producer);
        // The aggregate was built into the member object's tree, so freeing the object frees the
        // aggregate as well.
        pcodellFreeTree(o);
        pcodellFreeTree(o2);
    }
    pcodellFreeTree(obj);

    // An I_cop16 is neither an indirection nor one of the producers above, so an aggregate type on
    // it is an internal contradiction that ends the program. EXPECT_DEATH runs the statement in a
    // child process, which leaves this process and its trees as they were.
    pcodell_t *odd = pcodell_create(I_cop16, value(sint()), value(sint()), {1, "l.c"});
    odd->type = s;
    EXPECT_DEATH(member_object(odd, m), "Internal compiler error");
    // The left kid of a value is the I_IDRAM16 address, not an object, and assignability has no
    // meaning there.
    EXPECT_DEATH(set_pcodell_lvalue(value(sint())->left), "Internal compiler error");
}

// ---- Shapes ---------------------------------------------------------------------

TEST(TreeShapes, MemberAccessBySpaceAndBitFields) {
    struct {
        int location, range;
        bool bitfield;
        int expected;
    } cases[] = {
        {RAM_LOC, NEAR_RANGE, false, I_MEMBERRAM8}, {RAM_LOC, FAR_RANGE, false, I_MEMBERRAM16},
        {ROM_LOC, NEAR_RANGE, false, I_MEMBERROM16}, {ROM_LOC, FAR_RANGE, false, I_MEMBERROM24},
        {RAM_LOC, NEAR_RANGE, true, I_BITFRAM8},     {RAM_LOC, FAR_RANGE, true, I_BITFRAM16},
        {ROM_LOC, NEAR_RANGE, true, I_BITFROM16},    {ROM_LOC, FAR_RANGE, true, I_BITFROM24},
    };
    for (auto c : cases) {
        su_member *m = c.bitfield ? member(3, schar(), true, 2, 5) : member(4, uint_t());
        // value() reads through far data memory whatever the type says. The differing operators
        // therefore show that the space is taken from the aggregate's type and not from the
        // indirection.
        pcodell_t *agg = value(struct_of_size(8, c.location, c.range));
        pcodell_t *r = ll_member_access(agg, m, {6, "m.c"});
        EXPECT_EQ(name_of(r->opcode), name_of(c.expected));
        EXPECT_EQ(r->left, agg);
        EXPECT_EQ(r->line, 6);
        EXPECT_EQ(r->data.expr.member.offset, c.bitfield ? 3 : 4);
        EXPECT_EQ(r->data.expr.member.bit_offset, c.bitfield ? 2 : 0);
        EXPECT_EQ(r->data.expr.member.bit_size, c.bitfield ? 5 : 0);
        // The signed flag is 1 for the schar bit field and 0 for the plain unsigned member.
        EXPECT_EQ(r->data.expr.member.is_signed, c.bitfield ? 1 : 0);
        pcodellFreeTree(r);
    }
    pcodell_t *bare = pcodell_create(I_IDRAM16, nullptr, nullptr, {1, "m.c"});
    // Having a structure type is not enough: the node is an address without an indirection over
    // it, and the access must refuse it.
    bare->type = struct_of_size(2);
    EXPECT_DEATH(ll_member_access(bare, member(0, uchar()), {1, "m.c"}), "Internal compiler error");
}

TEST(TreeShapes, MemberAtAConstantAddressFolds) {
    // A structure pointer cast from the integer 0x100, then ->member.
    type_record *s = struct_of_size(8);
    pcodell_t *address = ll_cast(cnst(CONST_INT, 0x100, sint()), pointer_to(s), {1, "k.c"});
    pcodell_t *object = ll_indir(address, 8, RAM_LOC, FAR_RANGE);
    object->type = s;
    type_record *member_type = placed(ulong_t(), RAM_LOC, FAR_RANGE);
    pcodell_t *r = ll_member_access(object, member(6, member_type), {1, "k.c"});
    // The address is known, so no member node remains: 0x100 plus the offset 6 gives the constant
    // 0x106.
    EXPECT_EQ(r->opcode, I_CNST16);
    EXPECT_EQ(word_of(r), 0x106u);
    ASSERT_NE(r->type, nullptr);
    EXPECT_EQ(r->type->kind, POINTER_TYPE);
    // The result is typed as a pointer to the member, but through a type record of its own. It
    // still describes the same four bytes, as the size check shows.
    EXPECT_NE(r->type->next, member_type);
    EXPECT_EQ(ll_sizeof_type(r->type->next), 4);
    pcodellFreeTree(r);

    // A far program-memory address wraps within 24 bits.
    type_record *rs = struct_of_size(8, ROM_LOC, FAR_RANGE);
    pcodell_t *far = cnst(CONST_USHORT_LONG, 0xFFFFFF, pointer_to(rs));
    pcodell_t *far_object = ll_indir(far, 8, ROM_LOC, FAR_RANGE);
    far_object->type = rs;
    r = ll_member_access(far_object, member(2, uchar()), {1, "k.c"});
    EXPECT_EQ(r->opcode, I_CNST24);
    // 0xFFFFFF + 2 is 0x1000001, and keeping the low 24 bits leaves 1.
    EXPECT_EQ(word_of(r), 1u);
    pcodellFreeTree(r);

    // The constant must be reached through an indirection.
    pcodell_t *call = pcodell_create(I_CALLX, cnst(CONST_UINT, 0x100, ptr_ram_near()), nullptr, {1, "k.c"});
    call->type = s;
    EXPECT_DEATH(ll_member_access(call, member(0, uchar()), {1, "k.c"}), "Internal compiler error");
}

TEST(TreeShapes, CallWithArgumentChain) {
    // f(a, b) with a an int and b a char.
    type_record *fptr = pointer_to(function_returning(sint()));
    pcodell_t *callee = value(fptr);
    pcodell_t *a = value(sint());
    pcodell_t *b = value(schar());
    // The value goes to the right, which leaves the left kid free as the link to the next
    // argument. The second parameter is 0 for an argument that is pushed and 1 for one that is
    // not.
    pcodell_t *arg_a = ll_arg(a, 0, {2, "f.c"});
    pcodell_t *arg_b = ll_arg(b, 0, {2, "f.c"});
    EXPECT_EQ(arg_a->opcode, I_ARG16);
    EXPECT_EQ(arg_a->size, 2);
    EXPECT_EQ(arg_a->left, nullptr);
    EXPECT_EQ(arg_a->right, a);
    EXPECT_EQ(arg_b->opcode, I_ARG8);
    // The grammar links the chain, first argument outermost.
    arg_b->left = ll_nop_statement({2, "f.c"});
    // The links must be in place before ll_call, which adds up the sizes along the chain. The
    // I_NOP on the last argument closes it.
    arg_a->left = arg_b;
    pcodell_t *call = ll_call(callee, arg_a, {2, "f.c"});
    EXPECT_EQ(call->opcode, I_CALL16);
    EXPECT_EQ(call->left, callee);
    EXPECT_EQ(call->right, arg_a);
    // The int adds 2 bytes and the char 1. The size of the call itself is a separate matter and
    // comes from the return type.
    EXPECT_EQ(call->data.call.arg_size, 3);
    EXPECT_EQ(call->size, 2);
    pcodellFreeTree(call);

    // No arguments: a lone I_NOP.
    pcodell_t *nop = ll_nop_statement({5, "f.c"});
    call = ll_call(value(pointer_to(function_returning(voidt()))), nop, {5, "f.c"});
    EXPECT_EQ(call->opcode, I_CALL);
    EXPECT_EQ(call->right, nop);
    EXPECT_EQ(call->data.call.arg_size, 0);
    EXPECT_EQ(call->size, 0);
    pcodellFreeTree(call);

    // An argument passed without a push counts nothing.
    pcodell_t *silent = ll_arg(value(slong()), 1, {6, "f.c"});
    EXPECT_EQ(silent->opcode, I_ARGNOP);
    silent->left = ll_nop_statement({6, "f.c"});
    pcodell_t *pushed = ll_arg(value(sint()), 0, {6, "f.c"});
    pushed->left = silent;
    call = ll_call(value(pointer_to(function_returning(ulong_t()))), pushed, {6, "f.c"});
    EXPECT_EQ(call->opcode, I_CALL32);
    // The silent argument is a four-byte long, yet only the 2 bytes of the pushed int count.
    // Adding it as well would give 6.
    EXPECT_EQ(call->data.call.arg_size, 2);
    pcodellFreeTree(call);

    struct {
        type_record *ret;
        int opcode;
    } by_return[] = {{uchar(), I_CALL8}, {sshortlong(), I_CALL24}, {flt(), I_CALL32}, {ptr_rom_far(), I_CALL24}};
    // The operator follows the size of the returned type, not its kind: a short long and a far
    // program-memory pointer both take 3 bytes and share I_CALL24, and a float uses the same
    // I_CALL32 as a long.
    for (auto c : by_return) {
        call = ll_call(value(pointer_to(function_returning(c.ret))), ll_nop_statement({1, "f.c"}), {1, "f.c"});
        EXPECT_EQ(name_of(call->opcode), name_of(c.opcode));
        pcodellFreeTree(call);
    }
}

TEST(TreeShapes, AggregatesOfFiveBytes) {
    // Five bytes is more than the one to four that the sized operators cover, so the X forms are
    // expected, with the real size kept in the node.
    type_record *s = struct_of_size(5);
    pcodell_t *mov = ll_assign(value(s), value(s), 5, {1, "x.c"});
    EXPECT_EQ(mov->opcode, I_MOVX);
    EXPECT_EQ(mov->size, 5);
    pcodell_t *arg = ll_arg(value(s), 0, {1, "x.c"});
    EXPECT_EQ(arg->opcode, I_ARGX);
    EXPECT_EQ(arg->size, 5);
    arg->left = ll_nop_statement({1, "x.c"});
    pcodell_t *call = ll_call(value(pointer_to(function_returning(s))), arg, {1, "x.c"});
    EXPECT_EQ(call->opcode, I_CALLX);
    EXPECT_EQ(call->size, 5);
    EXPECT_EQ(call->data.call.arg_size, 5);
    sym_record *ret = label("ret");
    pcodell_t *r = ll_return_statement(value(s), 7, ret, {1, "x.c"});
    EXPECT_EQ(r->opcode, I_RETX);
    EXPECT_EQ(r->data.jmp.size, 5);
    // The returned size 5 and the parameter size 7 differ so that swapped fields would show.
    EXPECT_EQ(r->data.jmp.param_size, 7);
    EXPECT_EQ(r->data.jmp.label, ret);
    // The argument is not in this list because it already belongs to the call's tree.
    for (pcodell_t *p : {mov, call, r}) pcodellFreeTree(p);
}

TEST(TreeShapes, Returns) {
    sym_record *ret = label("ret");
    pcodell_t *r = ll_return_statement(nullptr, 4, ret, {8, "r.c"});
    EXPECT_EQ(r->opcode, I_RET);
    // A return without a value still gets a left kid, an I_NOP with the statement's own line, so a
    // walk over the tree need not handle a null there.
    ASSERT_NE(r->left, nullptr);
    EXPECT_EQ(r->left->opcode, I_NOP);
    EXPECT_EQ(r->left->line, 8);
    EXPECT_EQ(r->data.jmp.size, 0);
    EXPECT_EQ(r->data.jmp.param_size, 4);
    pcodellFreeTree(r);
    struct {
        type_maker type;
        int opcode, size;
    } cases[] = {{voidt, I_RET, 0}, {uchar, I_RET8, 1}, {sint, I_RET16, 2}, {ptr_rom_far, I_RET24, 3},
                 {flt, I_RET32, 4}};
    for (auto c : cases) {
        pcodell_t *v = value(c.type());
        r = ll_return_statement(v, 0, ret, {1, "r.c"});
        EXPECT_EQ(name_of(r->opcode), name_of(c.opcode));
        // The given value stays as the kid even in the void row, where the operator is plain
        // I_RET. The I_NOP is made only when no value is passed.
        EXPECT_EQ(r->left, v);
        EXPECT_EQ(r->data.jmp.size, c.size);
        pcodellFreeTree(r);
    }
}

TEST(TreeShapes, ConditionalExpression) {
    sym_record *else_label = label("else"), *end_label = label("end");
    pcodell_t *c = value(uchar()), *a = value(sshortlong()), *b = value(sshortlong());
    pcodell_t *r = ll_conditional(c, a, b, else_label, end_label, {3, "q.c"});
    // I_COND24 (c, I_LEFT (I_CONDSEP (a, I_RIGHT (I_LABEL else, b)), I_LABEL end))
    EXPECT_EQ(r->opcode, I_COND24);
    EXPECT_EQ(r->left, c);
    // The tree is taken apart from the outside in, and ASSERT_EQ guards each level whose kids are
    // read next, so a wrong shape fails cleanly instead of following a null kid.
    pcodell_t *left = r->right;
    ASSERT_EQ(left->opcode, I_LEFT);
    pcodell_t *sep = left->left;
    ASSERT_EQ(sep->opcode, I_CONDSEP);
    EXPECT_EQ(sep->left, a);
    ASSERT_EQ(sep->right->opcode, I_RIGHT);
    EXPECT_EQ(sep->right->left->opcode, I_LABEL);
    EXPECT_EQ(sep->right->left->data.label.sym, else_label);
    EXPECT_EQ(sep->right->right, b);
    EXPECT_EQ(left->right->opcode, I_LABEL);
    EXPECT_EQ(left->right->data.label.sym, end_label);
    EXPECT_EQ(left->right->line, 3);
    // Both labels are stored on the outer node and again on the separator, so either node can
    // supply them without reaching for the other.
    for (pcodell_t *n : {r, sep}) {
        EXPECT_EQ(n->data.expr.cond.else_label, else_label);
        EXPECT_EQ(n->data.expr.cond.end_label, end_label);
    }
    pcodellFreeTree(r);
    struct {
        type_maker type;
        int opcode;
    } cases[] = {{voidt, I_COND}, {schar, I_COND8}, {uint_t, I_COND16}, {slong, I_COND32}};
    for (auto k : cases) {
        // The condition is a one-byte value in each row, so the changing operator must come from
        // the size of the two arms.
        r = ll_conditional(value(uchar()), value(k.type()), value(k.type()), else_label, end_label, {1, "q.c"});
        EXPECT_EQ(name_of(r->opcode), name_of(k.opcode));
        pcodellFreeTree(r);
    }
    r = ll_conditional(value(uchar()), value(struct_of_size(5)), value(struct_of_size(5)), else_label, end_label,
                       {1, "q.c"});
    EXPECT_EQ(r->opcode, I_CONDX);
    pcodellFreeTree(r);
}

TEST(TreeShapes, StatementsAndMarks) {
    sym_record *l = label("L");
    pcodell_t *p = ll_if_statement(value(uchar()), l, {2, "s.c"});
    EXPECT_EQ(p->opcode, I_IF);
    EXPECT_EQ(p->data.jmp.label, l);
    pcodellFreeTree(p);
    pcodell_t *body = ll_nop_statement({3, "s.c"});
    p = ll_enum_label(body, l, {3, "s.c"});
    EXPECT_EQ(p->opcode, I_ENUM_LABEL);
    EXPECT_EQ(p->left, body);
    EXPECT_EQ(p->data.label.sym, l);
    pcodellFreeTree(p);

    struct {
        type_maker type;
        int opcode;
    } sw[] = {{schar, I_SWITCH8}, {uint_t, I_SWITCH16}, {sshortlong, I_SWITCH24}, {ulong_t, I_SWITCH32}};
    for (auto c : sw) {
        // The width of the tested value picks the operator, while its sign has no effect on this
        // choice.
        p = ll_switch_statement(value(c.type()), nullptr, {1, "s.c"});
        EXPECT_EQ(name_of(p->opcode), name_of(c.opcode));
        pcodellFreeTree(p);
    }

    sym_record *f = symbol("f", function_returning(slong()));
    p = ll_function_begin(f, 3, 10, {1, "s.c"});
    EXPECT_EQ(p->opcode, I_BFUNCT);
    EXPECT_EQ(p->data.funct.sym, f);
    EXPECT_EQ(p->data.funct.param_size, 3);
    EXPECT_EQ(p->data.funct.frame_size, 10);
    // The size is that of the function's return type, here a four-byte long. The parameter size 3
    // and frame size 10 are passed in separately and kept unchanged.
    EXPECT_EQ(p->size, 4);
    pcodellFreeTree(p);
    sym_record *g = symbol("g", function_returning(voidt()));
    p = ll_function_end(g, 0, 2, {9, "s.c"});
    EXPECT_EQ(p->opcode, I_EFUNCT);
    EXPECT_EQ(p->size, 0);
    EXPECT_EQ(p->data.funct.frame_size, 2);
    pcodellFreeTree(p);

    pcodell_t *x = value(sint()), *y = value(sint());
    p = ll_right(x, y, {1, "s.c"});
    EXPECT_EQ(p->opcode, I_RIGHT);
    EXPECT_EQ(p->left, x);
    EXPECT_EQ(p->right, y);
    pcodellFreeTree(p);
    // I_LEFT and I_RIGHT take their operands in the same order and differ in the operator alone.
    p = ll_left(value(sint()), value(sint()), {1, "s.c"});
    EXPECT_EQ(p->opcode, I_LEFT);
    pcodellFreeTree(p);
    // The label l already served in trees that have been freed. It can be used again because
    // freeing a tree leaves the symbols it refers to alone.
    p = ll_logical_or(value(uchar()), value(uchar()), l, {1, "s.c"});
    EXPECT_EQ(p->opcode, I_LOR);
    EXPECT_EQ(p->data.expr.logic.label, l);
    pcodellFreeTree(p);
    p = ll_logical_and(value(uchar()), value(uchar()), l, {1, "s.c"});
    EXPECT_EQ(p->opcode, I_LAND);
    pcodellFreeTree(p);
}
