/*
 * Feeds short C texts to the parser and checks the tree, the declared types, the messages and the
 * in-line assembly it builds. parse_text returns the tree with a status, an error count and the
 * output; a text can post errors and still have status 0 when the parse went on to its end. shape
 * prints a tree as NAME(left,right), and codes_of lists a type from the name outward. Payloads are
 * read from a node's data slots, where pointers are kept as integers and cast back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/asm.h"
#include "frontend/const.h"
#include "frontend/parse_fixture.h"

using namespace kz;
using kz_test::codes_of;
using kz_test::find_node;
using kz_test::ident_name;
using kz_test::message_numbers;
using kz_test::parse_text;
using kz_test::shape;

namespace {

// The tree of the one statement in the body of "void f(void) { ... }".
std::string statement_shape(const std::string &statement) {
    // The block's left child holds the declarations, its right child the statements. find_node has
    // to return this outer block and not a nested one, which the case "{ }" depends on.
    auto r = parse_text("void f(void) { " + statement + " }");
    EXPECT_EQ(r.status, 0) << statement << "\n" << r.output;
    pcodehl *body = find_node(r.ast, H_CSTMT);
    return body ? shape(body->right) : "";
}

using parse_result = kz_test::parse_result;

// The declared type list of the first H_DECL.
std::vector<int> first_decl_codes(const parse_result &r) {
    pcodehl *decl = find_node(r.ast, H_DECL);
    if (!decl) return {};
    return codes_of(reinterpret_cast<typehl *>(decl->data[0]));
}

}  // namespace

TEST(Parse, ExpressionShapes) {
    // No typedef is in force here, so (a)(b) is a call and not a cast. Arguments form a chain on
    // the right, closed by NOP. A conditional is COND(test,CONDSEP(then,else)), and a second '?'
    // nests in the else part. Binary operators of one level nest on the left, assignments on the
    // right.
    const struct {
        const char *statement;
        const char *tree;
    } cases[] = {
        {"f(a, b, c);", "CALL(IDENT,ARG(IDENT,ARG(IDENT,ARG(IDENT,NOP))))"},
        {"f();", "CALL(IDENT,NOP)"},
        {"a = b = c;", "ASSIGN(IDENT,ASSIGN(IDENT,IDENT))"},
        {"a - b - c;", "SUB(SUB(IDENT,IDENT),IDENT)"},
        {"a + b * c;", "ADD(IDENT,MUL(IDENT,IDENT))"},
        {"a << 1 >> 2;", "SHR(SHL(IDENT,CNST),CNST)"},
        {"a < b == c >= d;", "EQ(LT(IDENT,IDENT),GTE(IDENT,IDENT))"},
        {"a & b ^ c | d && e || f;", "LOR(LAND(BOR(BXOR(BAND(IDENT,IDENT),IDENT),IDENT),IDENT),IDENT)"},
        {"a ? b : c ? d : e;", "COND(IDENT,CONDSEP(IDENT,COND(IDENT,CONDSEP(IDENT,IDENT))))"},
        // The tighter operator on the right, and several of one level.
        {"a || b && c | d ^ e & f;", "LOR(IDENT,LAND(IDENT,BOR(IDENT,BXOR(IDENT,BAND(IDENT,IDENT)))))"},
        {"a == b < c << d + e * f;", "EQ(IDENT,LT(IDENT,SHL(IDENT,ADD(IDENT,MUL(IDENT,IDENT)))))"},
        {"a != b > c <= d;", "NE(IDENT,LTE(GT(IDENT,IDENT),IDENT))"},
        {"a * b / c % d - e + f;", "ADD(SUB(MOD(DIV(MUL(IDENT,IDENT),IDENT),IDENT),IDENT),IDENT)"},
        {"-a * (char)b + !c;", "ADD(MUL(MINUS(IDENT),CAST(IDENT)),LNOT(IDENT))"},
        {"a || b ? c && d : e | f;", "COND(LOR(IDENT,IDENT),CONDSEP(LAND(IDENT,IDENT),BOR(IDENT,IDENT)))"},
        {"a, b;", "COMMA(IDENT,IDENT)"},
        {"a *= b; ", "MULA(IDENT,IDENT)"},
        {"a |= b;", "ORA(IDENT,IDENT)"},
        {"a <<= b;", "SHLA(IDENT,IDENT)"},
        {"p->m.n[3]++;", "PSTINC(INDEX(MEMBER(MEMBER(IDENT)),CNST))"},
        {"--*&a;", "PREDEC(INDIR(REF(IDENT)))"},
        {"~!-+a;", "BNOT(LNOT(MINUS(PLUS(IDENT))))"},
        {"sizeof a + sizeof(int);", "ADD(SIZEOFEXPR(IDENT),SIZEOFTYPE)"},
        {"(char)a;", "CAST(IDENT)"},
        {"__builtin_ittype a;", "ITTYPE(IDENT)"},
        {"x = \"ab\" \"cd\";", "ASSIGN(IDENT,STRING)"},
        {"(a)(b);", "CALL(IDENT,ARG(IDENT,NOP))"},
    };
    for (const auto &c : cases) EXPECT_EQ(statement_shape(c.statement), c.tree) << c.statement;
}

TEST(Parse, ExpressionPayloads) {
    // For an identifier, data[1] tells whether it is called. For a member, data[0] is the name and
    // data[1] is 1 for '.' and 0 for '->'. For a string, data[1] is the length after joining, 2 +
    // 2 = 4, without the ending zero. For a constant, data[0] is the type code and data[1] the
    // value.
    auto r = parse_text("void f(void) { f(x.a, p->b, \"ab\" \"cd\", 300); }");
    ASSERT_EQ(r.status, 0) << r.output;
    pcodehl *call = find_node(find_node(r.ast, H_CSTMT), H_CALL);
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->left->data[1], 1);  // the callee is called
    pcodehl *arg = call->right;
    EXPECT_STREQ(reinterpret_cast<const char *>(arg->left->data[0]), "a");
    EXPECT_EQ(arg->left->data[1], 1);  // '.'
    EXPECT_EQ(ident_name(arg->left->left), "x");
    EXPECT_EQ(arg->left->left->data[1], 0);  // not a callee
    arg = arg->right;
    EXPECT_EQ(arg->left->data[1], 0);  // '->'
    arg = arg->right;
    EXPECT_EQ(arg->left->opcode, H_STRING);
    EXPECT_EQ(arg->left->data[1], 4);
    EXPECT_EQ(std::string(reinterpret_cast<const char *>(arg->left->data[0])), "abcd");
    arg = arg->right;
    EXPECT_EQ(arg->left->data[0], CONST_INT);
    EXPECT_EQ(arg->left->data[1], 300);
    EXPECT_EQ(arg->right->opcode, H_NOP);
}

TEST(Parse, StatementShapes) {
    // An else binds to the nearest if, so the first case has IF around IFE. A label, case or
    // default holds the statement after it, which is why two in a row nest. __builtin_enum_label
    // likewise takes the next statement as its child.
    const struct {
        const char *statement;
        const char *tree;
    } cases[] = {
        {"if (a) if (b) x; else y;", "IF(IDENT,IFE(IDENT,ELSE(IDENT,IDENT)))"},
        {"if (a) x; else if (b) y;", "IFE(IDENT,ELSE(IDENT,IF(IDENT,IDENT)))"},
        {"while (a) continue;", "WHILE(IDENT,CONTINUE)"},
        {"do a++; while (a);", "DO(IDENT,PSTINC(IDENT))"},
        {"for (;;) break;", "FORPRE(NOP,FORCOND(NOP,FORPOST(NOP,BREAK)))"},
        {"for (i = 0; i < 3; i++) ;", "FORPRE(ASSIGN(IDENT,CNST),FORCOND(LT(IDENT,CNST),FORPOST(PSTINC(IDENT),NOP)))"},
        {"switch (a) { case 1: default: ; }", "SWITCH(IDENT,CSTMT(NOP,CASE(CNST,DEFAULT(NOP))))"},
        {"lab: goto lab;", "LABEL(JMP(IDENT))"},
        {"return;", "RETURN(NOP)"},
        {"return a;", "RETURN(IDENT)"},
        {"{ }", "CSTMT(NOP,NOP)"},
        {"{ int a; int b; x; y; }", "CSTMT(DECLLST(DECL(IDENT,NOP),DECL(IDENT,NOP)),STMTLST(IDENT,IDENT))"},
        {"x; y; z;", "STMTLST(STMTLST(IDENT,IDENT),IDENT)"},
        {"__builtin_enum_label(\"L_\", 5); x = 1;", "ENUM_LABEL(ASSIGN(IDENT,CNST))"},
        {"_asm _endasm", "NOP"},
        {";", "NOP"},
    };
    for (const auto &c : cases) EXPECT_EQ(statement_shape(c.statement), c.tree) << c.statement;
}

TEST(Parse, PositionsFollowTheMarks) {
    auto r = parse_text("void f(void)\n{\n  switch\n (a)\n x;\n  while\n (b) y;\n"
                        "  if (c)\n x;\n else\n y;\n  __builtin_enum_label(\"L_\", 255)\n;\n z;\n}\n");
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(find_node(r.ast, H_SWITCH)->line, 3);
    EXPECT_EQ(find_node(r.ast, H_WHILE)->line, 6);
    pcodehl *ife = find_node(r.ast, H_IFE);
    EXPECT_EQ(ife->line, 8);  // the condition's position
    EXPECT_EQ(ife->right->line, 10);  // the else
    pcodehl *label = find_node(r.ast, H_ENUM_LABEL);
    EXPECT_EQ(label->line, 13);
    // The label text is complete after parsing: the prefix joined to the number.
    EXPECT_STREQ(reinterpret_cast<const char *>(label->data[0]), "L_255");
    pcodehl *block = find_node(r.ast, H_CSTMT);
    EXPECT_EQ(block->line, 2);
    EXPECT_EQ(block->data[0], 15);
    EXPECT_STREQ(reinterpret_cast<const char *>(block->data[1]), "t.c");
    pcodehl *funct = find_node(r.ast, H_FUNCT);
    EXPECT_EQ(funct->line, 1);
    EXPECT_STREQ(reinterpret_cast<const char *>(funct->data[0]), "f");
}

TEST(Parse, DeclarationShapes) {
    // Declarators of one declaration are joined by DECLLST, separate declarations by DEFLST, which
    // leans left. A function definition adds two nodes, its DECL and its FUNCT.
    auto r = parse_text("int a = 1, b;");
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(shape(r.ast), "DECLLST(DECL(IDENT,CNST),DECL(IDENT,NOP))");
    EXPECT_EQ(codes_of(reinterpret_cast<typehl *>(r.ast->left->data[0])), (std::vector<int>{D_INT}));
    EXPECT_EQ(codes_of(reinterpret_cast<typehl *>(r.ast->right->data[0])), (std::vector<int>{D_INT}));
    // Each declarator has its own copy of the specifier word.
    EXPECT_NE(reinterpret_cast<typehl *>(r.ast->left->data[0])->head,
              reinterpret_cast<typehl *>(r.ast->right->data[0])->head);

    r = parse_text("int x; char y; void g(void) { }");
    EXPECT_EQ(shape(r.ast), "DEFLST(DEFLST(DECL(IDENT,NOP),DECL(IDENT,NOP)),DEFLST(DECL(IDENT,NOP),FUNCT(NOP,CSTMT(NOP,NOP))))");
}

TEST(Parse, DerivationsReadFromTheNameOutward) {
    // For int *const p[3], p is an array of const pointers to int, so D_CONST stands before
    // D_POINTER and D_INT comes last. Specifiers follow the derivations in source order, as in the
    // static rom far case. No int is added where none is written, as in register auto x.
    const struct {
        const char *text;
        std::vector<int> codes;
    } cases[] = {
        {"int *const p[3];", {D_ARRAY, D_CONST, D_POINTER, D_INT}},
        {"int *p[3];", {D_ARRAY, D_POINTER, D_INT}},
        {"int (*p)[3];", {D_POINTER, D_ARRAY, D_INT}},
        {"const int x;", {D_CONST, D_INT}},
        {"char * const x;", {D_CONST, D_POINTER, D_CHAR}},
        {"static rom far unsigned char *x;", {D_POINTER, D_STATIC, D_ROM, D_FAR, D_UNSIGNED, D_CHAR}},
        {"int a[2][3];", {D_ARRAY, D_ARRAY, D_INT}},
        {"int (*f)(int, ...);", {D_POINTER, D_FUNCTION, D_INT}},
        {"extern volatile near unsigned char PORTB;", {D_EXTERN, D_VOLATILE, D_NEAR, D_UNSIGNED, D_CHAR}},
        {"overlay ram int x;", {D_OVERLAY, D_RAM, D_INT}},
        {"register auto x;", {D_REGISTER, D_AUTO}},
    };
    for (const auto &c : cases) {
        auto r = parse_text(c.text);
        ASSERT_EQ(r.status, 0) << c.text << "\n" << r.output;
        EXPECT_EQ(first_decl_codes(r), c.codes) << c.text;
    }
}

TEST(Parse, FunctionDeclarators) {
    auto r = parse_text("int (*f)(int a, char, ...);");
    ASSERT_EQ(r.status, 0);
    typehl *type = reinterpret_cast<typehl *>(r.ast->data[0]);
    typenodehl *funct = type->head->next;
    ASSERT_EQ(funct->code, D_FUNCTION);
    EXPECT_EQ(funct->data.funct.prototype, 1);
    paramhl *p = funct->data.funct.params;
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(ident_name(p->ident), "a");
    EXPECT_EQ(codes_of(p->type), (std::vector<int>{D_INT}));
    ASSERT_NE(p->next, nullptr);
    EXPECT_EQ(p->next->ident, nullptr);
    ASSERT_NE(p->next->next, nullptr);
    // The ellipsis is an entry of its own at the end of the parameter chain.
    EXPECT_EQ(p->next->next->is_ellipsis, 1);

    for (const char *text : {"int g(void);", "int g(void x);", "int g();"}) {
        r = parse_text(text);
        typenodehl *g = reinterpret_cast<typehl *>(r.ast->data[0])->head;
        ASSERT_EQ(g->code, D_FUNCTION) << text;
        EXPECT_EQ(g->data.funct.params, nullptr) << text;
        // text[6] is the character after "int g(". Only empty parentheses have ')' there and give
        // prototype 0; void gives 1, although neither has parameters.
        EXPECT_EQ(g->data.funct.prototype, text[6] == ')' ? 0 : 1) << text;
    }
    // Only a plain void means no parameters; with const it stays a parameter.
    r = parse_text("int g(const void);");
    EXPECT_NE(reinterpret_cast<typehl *>(r.ast->data[0])->head->data.funct.params, nullptr);
}

TEST(Parse, FunctionDefinitions) {
    auto r = parse_text("f() { }");
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(shape(r.ast), "DEFLST(DECL(IDENT,NOP),FUNCT(NOP,CSTMT(NOP,NOP)))");
    EXPECT_EQ(codes_of(reinterpret_cast<typehl *>(r.ast->left->data[0])), (std::vector<int>{D_FUNCTION}));

    r = parse_text("int f(int a, char *b) { }");
    EXPECT_EQ(shape(find_node(r.ast, H_FUNCT)->left), "DECLLST(DECL(IDENT,NOP),DECL(IDENT,NOP))");
    EXPECT_EQ(r.errors, 0);

    r = parse_text("int f(void x) { }");
    EXPECT_EQ(r.errors, 0);
    EXPECT_EQ(shape(find_node(r.ast, H_FUNCT)->left), "NOP");

    // Both parameters lack a name, so 1154 comes twice; const void counts as a parameter here too.
    r = parse_text("int f(const void, int) { }");
    EXPECT_EQ(message_numbers(r.output), (std::vector<int>{1154, 1154}));
    EXPECT_NE(r.output.find("parameter 2 in 'f' must have a name"), std::string::npos) << r.output;
    EXPECT_EQ(r.status, 0);

    // f is a pointer and not a function, so its body is refused: NOP stands where FUNCT would, and
    // y is still declared.
    r = parse_text("int (*f)(void) { } int y;");
    EXPECT_EQ(message_numbers(r.output), (std::vector<int>{1100}));
    EXPECT_EQ(r.status, 0);  // parsing goes on
    EXPECT_EQ(shape(r.ast), "DEFLST(DEFLST(DECL(IDENT,NOP),NOP),DECL(IDENT,NOP))");

    // The unfinished "int y" would post 1100 if it were reached, so 1302 alone shows that the
    // parse has ended.
    r = parse_text("int f(a) int a; { } int y");  // nothing after the definition is parsed
    EXPECT_EQ(message_numbers(r.output), (std::vector<int>{1302}));
    EXPECT_EQ(r.status, 1);
    r = parse_text("f(a, b) { }");
    EXPECT_EQ(message_numbers(r.output), (std::vector<int>{1302}));
}

TEST(Parse, TagOnlyDeclarations) {
    // With no declarator, static and const are dropped and only D_STRUCT remains.
    auto r = parse_text("static struct s { int a; } const;");
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(shape(r.ast), "DECL(NOP)");
    EXPECT_EQ(codes_of(reinterpret_cast<typehl *>(r.ast->data[0])), (std::vector<int>{D_STRUCT}));

    // A null member list tells a mere mention of the tag from a definition.
    r = parse_text("struct s;");
    typenodehl *s = reinterpret_cast<typehl *>(r.ast->data[0])->head;
    EXPECT_STREQ(s->data.su.name, "s");
    EXPECT_EQ(s->data.su.members, nullptr);

    r = parse_text("enum e { A, B = 3, };");
    typenodehl *e = reinterpret_cast<typehl *>(r.ast->data[0])->head;
    ASSERT_EQ(e->code, D_ENUM);
    EXPECT_STREQ(e->data.en.name, "e");
    ASSERT_NE(e->data.en.list, nullptr);
    EXPECT_STREQ(e->data.en.list->name, "A");
    // An enumerator without '=' has a null value, not 0.
    EXPECT_EQ(e->data.en.list->value, nullptr);
    EXPECT_STREQ(e->data.en.list->next->name, "B");
    EXPECT_EQ(shape(e->data.en.list->next->value), "CNST");

    // An unnamed union gets a made-up tag. rfind with position 0 can match only at the start, so
    // it tests for the prefix.
    r = parse_text("union { int a; } u;");
    typenodehl *u = reinterpret_cast<typehl *>(find_node(r.ast, H_DECL)->data[0])->head;
    EXPECT_EQ(u->code, D_UNION);
    EXPECT_EQ(std::string(u->data.su.name).rfind("__tag_", 0), 0u) << u->data.su.name;
}

TEST(Parse, StructMembers) {
    // The base type has to stand in parentheses; the same thing without them is among the syntax
    // errors below.
    auto r = parse_text("struct s : (struct b) { unsigned a : 3, : 2; char *p, q[4]; union u; const c; };");
    ASSERT_EQ(r.status, 0) << r.output;
    typenodehl *s = reinterpret_cast<typehl *>(r.ast->data[0])->head;
    ASSERT_NE(s->data.su.base, nullptr);
    EXPECT_EQ(codes_of(s->data.su.base), (std::vector<int>{D_STRUCT}));
    typenodehl *m = s->data.su.members->head;
    struct expect {
        const char *name;
        std::vector<int> codes;
        bool width;
    };
    // Two members have a null name: the padding ": 2", which keeps its width, and union u;, which
    // has no declarator. p and q share the word char, yet each has its own derivation.
    const expect members[] = {
        {"a", {D_UNSIGNED}, true}, {nullptr, {D_UNSIGNED}, true},        {"p", {D_POINTER, D_CHAR}, false},
        {"q", {D_ARRAY, D_CHAR}, false}, {nullptr, {D_UNION}, false}, {"c", {D_CONST}, false},
    };
    for (const expect &e : members) {
        // Stops the test before a list that is too short is read past its end; the null check
        // after the loop catches one that is too long.
        ASSERT_NE(m, nullptr);
        ASSERT_EQ(m->code, D_MEMBER);
        if (e.name)
            EXPECT_STREQ(m->data.member.name, e.name);
        else
            EXPECT_EQ(m->data.member.name, nullptr);
        EXPECT_EQ(codes_of(m->data.member.type), e.codes) << (e.name ? e.name : "unnamed");
        EXPECT_EQ(m->data.member.width != nullptr, e.width);
        m = m->next;
    }
    EXPECT_EQ(m, nullptr);
}

TEST(Parse, Initializers) {
    auto r = parse_text("int x[] = { 1, { 2, 3 }, };");
    ASSERT_EQ(r.status, 0) << r.output;
    pcodehl *init = r.ast->right;
    // The list leans left: an ILIST holds the earlier elements on its left and the newest on its
    // right, and the first element sits on the left with NOP beside it. Bit 0 of data[0] is set on
    // the top node of a braced list, outer or inner, and clear on the chain node below.
    EXPECT_EQ(shape(init), "ILIST(ILIST(CNST,NOP),ILIST(ILIST(CNST,NOP),CNST))");
    EXPECT_EQ(init->data[0] & 1, 1);
    EXPECT_EQ(init->left->data[0] & 1, 0);
    EXPECT_EQ(init->right->data[0] & 1, 1);

    // Empty braces post 1221 and the initializer is dropped, so x ends up like a plain
    // declaration.
    r = parse_text("int x = {}; int y;");
    EXPECT_EQ(message_numbers(r.output), (std::vector<int>{1221}));
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(shape(r.ast), "DEFLST(DECL(IDENT,NOP),DECL(IDENT,NOP))");
}

TEST(Parse, TypedefNames) {
    // Whether t names a type depends on scope. Declaring it as a parameter, struct member or local
    // hides the type. The end of a block brings it back, so one block's local t does not disturb
    // the next, but a prototype's parameter or a member at file scope still hides it afterwards.
    const struct {
        const char *text;
        bool accepted;
    } cases[] = {
        {"typedef int t; t x;", true},
        {"typedef x; x y;", true},
        {"typedef int t; typedef char t; t z;", true},
        {"typedef int t; void g(int t); t x;", false},  // the parameter hides t at file scope
        {"typedef int t; struct s { int t; }; t z;", false},
        {"typedef int t; void f(void) { int t; t x; }", false},
        {"typedef int t; void f(void) { { int t; } { t x; } }", true},
        {"typedef int t; void f(void) { int t; } t x;", true},
        {"typedef int t; t t;", true},
        {"typedef int *t, u; t a; u b;", true},
        {"typedef struct s { int a; } t; t v; struct s w;", true},
        {"typedef int t; int (*t2)(t), t3;", true},
    };
    for (const auto &c : cases) {
        auto r = parse_text(c.text);
        // Both conditions are needed, since some errors leave status 0.
        EXPECT_EQ(r.status == 0 && r.errors == 0, c.accepted) << c.text << "\n" << r.output;
    }
}

TEST(Parse, TypedefDeclarations) {
    auto r = parse_text("typedef const int t = 1; t x;");
    // The initializer is refused with 1220 and dropped, but t is still defined for x.
    EXPECT_EQ(message_numbers(r.output), (std::vector<int>{1220}));
    EXPECT_NE(r.output.find("typedef declaration of 't'"), std::string::npos);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(shape(r.ast), "DEFLST(DECL(NOP),DECL(IDENT,NOP))");
    // The typedef word is gone from the declaration; the use gets a copy.
    EXPECT_EQ(codes_of(reinterpret_cast<typehl *>(r.ast->left->data[0])), (std::vector<int>{D_CONST, D_INT}));
    EXPECT_EQ(codes_of(reinterpret_cast<typehl *>(r.ast->right->data[0])), (std::vector<int>{D_CONST, D_INT}));

    r = parse_text("typedef struct s { int a; } t; t v;");
    typenodehl *decl = reinterpret_cast<typehl *>(r.ast->left->data[0])->head;
    typenodehl *use = reinterpret_cast<typehl *>(r.ast->right->data[0])->head;
    // Only the typedef's own declaration keeps the member list. The copy made for v has none, so
    // it reads as a mention of struct s and not as a second definition.
    EXPECT_NE(decl->data.su.members, nullptr);
    EXPECT_EQ(use->data.su.members, nullptr);

    // Qualifiers written after the type name go to the front of its list, the later word first: t
    // const volatile gives D_VOLATILE, D_CONST, D_INT. A storage word after the name goes to the
    // end.
    r = parse_text("typedef int t; const t x;");
    EXPECT_EQ(codes_of(reinterpret_cast<typehl *>(r.ast->right->data[0])), (std::vector<int>{D_CONST, D_INT}));
    r = parse_text("typedef int t; t static x;");
    EXPECT_EQ(codes_of(reinterpret_cast<typehl *>(r.ast->right->data[0])), (std::vector<int>{D_INT, D_STATIC}));
    r = parse_text("typedef int t; t const volatile x;");
    EXPECT_EQ(codes_of(reinterpret_cast<typehl *>(r.ast->right->data[0])),
              (std::vector<int>{D_VOLATILE, D_CONST, D_INT}));
}

TEST(Parse, SyntaxErrorsEndTheParse) {
    const struct {
        const char *text;
        long line;
    } cases[] = {
        {"", 1},
        {"\n\n", 3},
        {"int;", 1},
        {"enum { A, };", 1},
        {"int a\nint b;", 2},
        {"int a $ b;", 1},
        {"int a::b;", 1},
        {"int f(a, b);", 1},
        {"void f(void) { int x; x; int y; }", 1},
        {"void f(void) { _asm lab : nop _endasm }", 1},
        {"_asm nop _endasm", 1},
        {"struct s : t { int x; };", 1},
        {"typedef int t; struct s : t { int x; };", 1},
        {"int x = 1\n\n;;", 3},
        // The pragma's record is dropped with the token.
        {"int a\n#pragma udata\nint b;", 3},
    };
    for (const auto &c : cases) {
        auto r = parse_text(c.text);
        EXPECT_EQ(r.status, 1) << c.text;
        EXPECT_EQ(message_numbers(r.output), (std::vector<int>{1100})) << c.text << "\n" << r.output;
        EXPECT_NE(r.output.find(":" + std::to_string(c.line) + ":Error [1100] syntax error"), std::string::npos)
            << c.text << "\n" << r.output;
        EXPECT_EQ(r.errors, 1) << c.text;
    }
}

TEST(Parse, DeepNestingOverflowsTheStack) {
    // The stacks hold PARSER_STACK_LIMIT entries: a few for the
    // declaration, one per '('.
    size_t fits = PARSER_STACK_LIMIT - 8;
    std::string deep = "int x = " + std::string(fits, '(') + "1" + std::string(fits, ')') + ";";
    auto r = parse_text(deep);
    EXPECT_EQ(r.status, 0) << r.output.substr(0, 200);
    deep = "int x = " + std::string(fits + 2, '(') + "1" + std::string(fits + 2, ')') + ";";
    r = parse_text(deep);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.output.find("t.c:1:Error: yacc stack overflow\n"), std::string::npos) << r.output;
    // The overflow text has no message number, yet it counts as an error.
    EXPECT_EQ(message_numbers(r.output), std::vector<int>{});
    EXPECT_EQ(r.errors, 1);
}

// ---- in-line assembly ----

namespace {

// A copy of one operand. symbol tells whether the parser's name was non-null, because name is ""
// for a plain number.
struct asm_operand_result {
    bool symbol;
    std::string name;
    int32_t value;
};

// The operands of the first instruction of "_asm TEXT _endasm".
std::vector<asm_operand_result> asm_operands(const std::string &text, std::vector<int> *messages = nullptr) {
    auto r = parse_text("void f(void) { _asm " + text + " _endasm }");
    // Status stays 0 even when an operand is refused, because that is not a syntax error; a caller
    // who expects messages passes a vector for them.
    EXPECT_EQ(r.status, 0) << text << "\n" << r.output;
    if (messages) *messages = message_numbers(r.output);
    std::vector<asm_operand_result> out;
    pcodehl *block = find_node(r.ast, H_ASM);
    if (!block) return out;
    // Head of the chain of items. Only the first item's operands are copied, so the text has to
    // start with the instruction to be checked.
    hinst *item = reinterpret_cast<hinst *>(block->data[0]);
    for (hoperand *o = item->operands; o; o = o->next) out.push_back({o->name != nullptr, o->name ? o->name : "", o->value});
    return out;
}

}  // namespace

TEST(AsmOperands, BlockItems) {
    auto r = parse_text("void f(void) {\n _asm movlw 5 movwf x, 0\n lab: nop\n _endasm }");
    ASSERT_EQ(r.status, 0) << r.output;
    hinst *item = reinterpret_cast<hinst *>(find_node(r.ast, H_ASM)->data[0]);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->type, INST_HINST);
    EXPECT_STREQ(item->text, "movlw");
    EXPECT_EQ(item->line, 2);
    EXPECT_STREQ(item->file, "t.c");
    ASSERT_NE(item->operands, nullptr);
    EXPECT_EQ(item->operands->value, 5);
    item = item->next;
    EXPECT_STREQ(item->text, "movwf");
    ASSERT_NE(item->operands, nullptr);
    EXPECT_STREQ(item->operands->name, "x");
    ASSERT_NE(item->operands->next, nullptr);
    EXPECT_EQ(item->operands->next->name, nullptr);
    EXPECT_EQ(item->operands->next->value, 0);
    item = item->next;
    EXPECT_EQ(item->type, LABEL_HINST);
    EXPECT_STREQ(item->text, "lab");
    EXPECT_EQ(item->line, 0);
    item = item->next;
    EXPECT_STREQ(item->text, "nop");
    EXPECT_EQ(item->operands, nullptr);
    EXPECT_EQ(item->next, nullptr);
}

// The parser keeps each chain's end: items and operands stay in source order.
TEST(AsmOperands, ChainsKeepTheirOrder) {
    auto ops = asm_operands("bcf x + 2, 7, 1");
    ASSERT_EQ(ops.size(), 3u);
    EXPECT_EQ(ops[0].name, "x");
    EXPECT_EQ(ops[0].value, 2);
    EXPECT_EQ(ops[1].value, 7);
    EXPECT_EQ(ops[2].value, 1);
    // Labels are items in the same chain as instructions, so a and b keep their places ahead of
    // sleep.
    auto r = parse_text("void f(void) { _asm nop\n clrwdt\n a: b: sleep _endasm }");
    ASSERT_EQ(r.status, 0) << r.output;
    std::vector<std::string> texts;
    for (hinst *i = reinterpret_cast<hinst *>(find_node(r.ast, H_ASM)->data[0]); i; i = i->next) texts.push_back(i->text);
    EXPECT_EQ(texts, (std::vector<std::string>{"nop", "clrwdt", "a", "b", "sleep"}));
}

TEST(AsmOperands, OperandsFoldToANameAndAnOffsetOrANumber) {
    // Arithmetic is signed 32-bit and wraps. 1 << 33 gives 2, as the count is 33 mod 32 = 1; 7 /
    // -2 is cut toward zero to -3; 5 ^ 3 & 6 - +1 is 5 ^ (3 & 5) = 5 ^ 1 = 4. && and || skip the
    // right side when the left decides, so 1 / 0 posts nothing there. Casts change nothing:
    // (char)300 stays 300.
    const struct {
        const char *operand;
        bool symbol;
        const char *name;
        int32_t value;
    } cases[] = {
        {"(3 << 2) | 1", false, "", 13},
        {"-1 >> 1", false, "", -1},
        {"7 / -2", false, "", -3},
        {"7 % -2", false, "", 1},
        {"1 << 33", false, "", 2},
        {"(char)300", false, "", 300},
        {"x", true, "x", 0},
        {"x - 2", true, "x", -2},
        {"x + (1 + 2)", true, "x", 3},
        {"(int)(x)", true, "x", 0},
        {"1 < 2 && 3 > 2", false, "", 1},
        {"0 && 1 / 0", false, "", 0},
        {"1 || 1 / 0", false, "", 1},
        {"!5 + ~0 + (4 != 4) + (3 <= 3) + (2 >= 3) + (1 == 1)", false, "", 1},
        {"5 ^ 3 & 6 - +1", false, "", 4},
        {"0x80000000 / -1", false, "", static_cast<int32_t>(0x80000000u)},
        {"0xFFFF * 0xFFFF", false, "", static_cast<int32_t>(0xFFFE0001u)},
        {"'A'", false, "", 65},
    };
    for (const auto &c : cases) {
        std::vector<int> messages;
        auto ops = asm_operands(std::string("movlw ") + c.operand, &messages);
        ASSERT_EQ(ops.size(), 1u) << c.operand;
        EXPECT_EQ(ops[0].symbol, c.symbol) << c.operand;
        EXPECT_EQ(ops[0].name, c.name) << c.operand;
        EXPECT_EQ(ops[0].value, c.value) << c.operand;
        EXPECT_TRUE(messages.empty()) << c.operand;
    }
}

TEST(AsmOperands, OperandsThatCannotBeFoldedPost1253) {
    // A name may take one offset, added or subtracted on its right: x + (1 + 2) folds, but x + 1 +
    // 2 does not, as its left side is no longer the bare name. 1 / 0 and 5 % 0 are refused here
    // because they are really evaluated.
    for (const char *operand : {"2 - x", "x + 1 + 2", "1 + x", "sizeof(int)", "\"s\"", "f(1)", "a ? 1 : 2", "1 / 0",
                                "5 % 0", "x * 2", "(char)x + 4"}) {
        std::vector<int> messages;
        asm_operands(std::string("movlw ") + operand, &messages);
        ASSERT_FALSE(messages.empty()) << operand;
        for (int m : messages) EXPECT_EQ(m, 1253) << operand;
    }
}
