/* The tree grammar: the shapes of syntax trees, read as the pre-order
   stream of their nodes (every operator before its operands). Each
   reduction calls the C-semantics layer, which declares symbols and builds
   the intermediate trees of the module's statement list. */

%define api.prefix {zz}
%define api.token.prefix {TOK_}
%define api.value.type {kz::zz_value}

%code requires {
#include "translate/ptrans_value.h"
/* The value record is plain words: the stacks may be moved as bytes. */
#define ZZSTYPE_IS_TRIVIAL 1
}

%code top {
/* Before the parser's own names are defined: the diagnostics have a
   yyerror of their own. */
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "common/cerror.h"
#include "common/parsestack.h"
#include "frontend/pcodehl.h"
#include "frontend/pragma.h"
#include "frontend/symtbl.h"
#include "translate/ptrans.h"
#include "translate/trnlayer.h"
}

%code {
/* The parser's stacks start with room for 200 entries and double on the
   heap up to TREE_GRAMMAR_STACK_LIMIT entries; trn_parse_tree frees them
   however the parse ends. */
#define YYINITDEPTH 200
namespace {
kz::parser_stacks s_stacks;
template <class State> void s_stack_full(const State *states, const kz::zz_value *values, size_t used);
/* At the limit the stacks stay as they are, and the parse ends. */
template <class State, class Size>
void s_grow_stacks(State **states, Size state_bytes, kz::zz_value **values, Size *size) {
    if (!kz::parser_stacks_grow(s_stacks, states, state_bytes, values, size, kz::TREE_GRAMMAR_STACK_LIMIT))
        s_stack_full(*states, *values, static_cast<size_t>(state_bytes) / sizeof **states);
}
}  // namespace
#define yyoverflow(message, states, state_bytes, values, value_bytes, size) \
    s_grow_stacks(states, state_bytes, values, size)

void zzerror(const char *message);

namespace kz {
extern stmt_entry *sPcodeLL;
}

using namespace kz;

namespace {

/* The symbol declared by the declaration being parsed; null when refused. */
sym_record *decl_sym = nullptr;

/* The position of a syntax node, its file name the translator's copy. */
src_pos node_pos(const pcodehl *n) { return {n->line, trn_file_name(n->file)}; }

const char *payload_str(const pcodehl *n) { return reinterpret_cast<const char *>(n->data[0]); }

template <class T> T *payload_ptr(const pcodehl *n, int word = 0) { return reinterpret_cast<T *>(n->data[word]); }

/* Frees the subtrees of an external-list link once both are translated:
   nothing refers to them any more, and the token stream has already moved
   past them. */
void free_translated(pcodehl *link) {
    hl_free_ast(link->left);
    hl_free_ast(link->right);
    link->left = link->right = nullptr;
}

/* The value of an empty symbol, all words zero. */
zz_value empty_value() { return zz_value{}; }

pragma_record pragma_of(const pcodehl *n) {
    pragma_record record;
    static_assert(sizeof record <= HL_VALUE_WORDS * sizeof(hl_word), "a pragma record fits a pragma node's payload");
    memcpy(&record, n->data, sizeof record);
    return record;
}

stmt_entry *pragma_statement(const pcodehl *n) {
    pragma_record record = pragma_of(n);
    return stmtCreate(trnPragma(record, {record.line, trn_file_name(record.file)}));
}

/* An operator that needs an object: applied when the operand designates
   one, otherwise the last operand stands for the result. */
typedef pcodell_t *(*assign_op)(pcodell_t *, pcodell_t *, src_pos);
pcodell_t *assign_if_lvalue(assign_op op, pcodell_t *target, pcodell_t *value, const pcodehl *n) {
    if (trnConfirmLval(target)) return op(target, value, node_pos(n));
    pcodellFreeTree(target);
    return value;
}

typedef pcodell_t *(*unary_op)(pcodell_t *, src_pos);
pcodell_t *unary_if_lvalue(unary_op op, pcodell_t *target, const pcodehl *n) {
    if (trnConfirmLval(target)) return op(target, node_pos(n));
    return target;
}

pcodell_t *plain_assign(pcodell_t *target, pcodell_t *value, src_pos pos) {
    return trnAssign(target, value, 1, pos);
}

/* A function pointer's prototype state for the argument chain of a call. */
zz_value call_context(pcodell_t *callee) {
    zz_value v = empty_value();
    const type_record *t = callee ? callee->type : nullptr;
    if (t && t->kind == POINTER_TYPE && t->next && t->next->kind == FUNCTION_TYPE) {
        const type_record *f = t->next;
        v.w[0].num = (f->is_prototyped ? 1 : 0) | (f->is_variadic ? 2 : 0);
        v.w[2].param = f->data.funct.params;
        v.w[4].tree = callee;
    }
    return v;
}

zz_value next_argument(const zz_value &c, pcodell_t *arg, const pcodehl *n) {
    zz_value v = empty_value();
    v.w[0] = c.w[0];
    v.w[3].num = c.w[3].num + 1;
    bool extra_allowed = !((c.w[0].num & 1) && !(c.w[0].num & 2));
    v.w[1].tree = trnArg(arg, c.w[2].param, c.w[4].tree, static_cast<int>(v.w[3].num), extra_allowed ? 1 : 0,
                         node_pos(n));
    v.w[2].param = c.w[2].param ? c.w[2].param->next : nullptr;
    v.w[4] = c.w[4];
    return v;
}

}  // namespace
}

%token H_NOP 1000 H_ADD 1001 H_SUB 1002 H_MUL 1003 H_DIV 1004 H_MOD 1005
%token H_PREINC 1006 H_PSTINC 1007 H_MINUS 1008 H_PLUS 1009 H_PREDEC 1010 H_PSTDEC 1011
%token H_INDIR 1012 H_REF 1013 H_INDEX 1014 H_EQ 1015 H_NE 1016 H_LT 1017
%token H_GT 1018 H_LTE 1019 H_GTE 1020 H_LNOT 1021 H_LAND 1022 H_LOR 1023
%token H_BNOT 1024 H_BAND 1025 H_BOR 1026 H_BXOR 1027 H_SHR 1028 H_SHL 1029
%token H_IF 1030 H_IFE 1031 H_JMP 1032 H_CALL 1033 H_SWITCH 1034 H_CASE 1035
%token H_WHILE 1036 H_DO 1037 H_FORPRE 1038 H_FORCOND 1039 H_FORPOST 1040 H_BREAK 1041
%token H_CONTINUE 1042 H_ELSE 1043 H_RETURN 1044 H_DEFAULT 1045 H_ASSIGN 1046 H_MULA 1047
%token H_DIVA 1048 H_MODA 1049 H_ADDA 1050 H_SUBA 1051 H_SHLA 1052 H_SHRA 1053
%token H_ANDA 1054 H_ORA 1055 H_XORA 1056 H_COMMA 1057 H_MEMBER 1058 H_COND 1059
%token H_CONDSEP 1060 H_IDENT 1061 H_CNST 1062 H_STRING 1063 H_ASM 1064 H_SIZEOFEXPR 1065
%token H_SIZEOFTYPE 1066 H_CAST 1067 H_STMTLST 1068 H_LABEL 1069 H_CSTMT 1070 H_DECL 1071
%token H_DECLLST 1072 H_FUNCT 1073 H_DEF 1074 H_DEFLST 1075 H_ARG 1076 H_ILIST 1077
%token H_PRAGMA 1078 H_ENUM_LABEL 1079 H_ITTYPE 1080

/* The items of an initialiser own their value trees until a declaration
   takes them; those a syntax error leaves on the stack are freed. */
%destructor { kz::trnFreeInitializers($$.w[0].init); } initializer

%start translation_unit
%expect 0

%%

translation_unit
    : external                          { sPcodeLL = trnPostProcess(trn_module_statements()); }
    ;

/* Each external definition's statements go to the module's list as it is
   translated (and on to code generation when they may). */
external
    : external_list
    | decl_list                         { trn_external_translated($1.w[0].list, nullptr); $$ = empty_value(); }
    | function_def                      { trn_external_translated($1.w[0].list, $1.w[1].node); $$ = empty_value(); }
    | H_PRAGMA                          { trn_external_translated(pragma_statement($1.w[0].node), nullptr); $$ = empty_value(); }
    ;

external_list
    : H_DEFLST external external        { $$ = empty_value(); free_translated($1.w[0].node); }
    ;

function_begin
    : %empty {
        const pcodehl *funct = $0.w[0].node;
        $$ = empty_value();
        $$.w[0].sym = trn_begin_function(payload_str(funct), node_pos(funct));
        sym_begin_function($$.w[0].sym, node_pos(funct));
    }
    ;

function_body_begin
    : %empty                            { $$ = empty_value(); trn_begin_function_body(); }
    ;

function_def
    : H_FUNCT function_begin param_decls function_body_begin compound_stmt {
        const pcodehl *funct = $1.w[0].node;
        src_pos end_pos = {$5.w[1].num, $5.w[2].str};
        sym_end_function($2.w[0].sym, end_pos);
        $$ = empty_value();
        $$.w[0].list = trnFunction($2.w[0].sym, $3.w[0].list, $5.w[0].list, node_pos(funct), end_pos);
        $$.w[1].node = $1.w[0].node;
    }
    ;

param_decls
    : H_NOP                             { $$ = empty_value(); $$.w[0].list = stmtCreate(trnNop(node_pos($1.w[0].node))); }
    | decl_list
    ;

decl_list
    : H_DECLLST decl_list decl_list     { $$ = empty_value(); $$.w[0].list = trn_stmt_join($2.w[0].list, $3.w[0].list); }
    | decl
    ;

declarator_begin
    : %empty {
        const pcodehl *decl = $-1.w[0].node;
        const pcodehl *ident = $0.w[0].node;
        typehl *specifiers = payload_ptr<typehl>(decl);
        decl_sym = nullptr;
        $$ = empty_value();
        /* A definition's parameter was resolved first in the function's
           own type, and what is wrong with its type told there. */
        int param = trnInFunction() && !trnInFunctionBody();
        int sclass;
        {
            error_mute told(param != 0);
            $$.w[0].type = trnResolveType(specifiers, node_pos(decl));
            sclass = trnResolveSclass(specifiers);
        }
        if (!trn_check_illegal_tag_reference($$.w[0].type))
            decl_sym = trn_declare_sym(payload_str(ident), $$.w[0].type, sclass, 0, param, node_pos(decl));
    }
    ;

decl
    : H_DECL H_IDENT declarator_begin initializer {
        $$ = empty_value();
        /* A refused declarator takes no initialiser: its items are freed. */
        stmt_entry *list = nullptr;
        if (decl_sym)
            list = trnProcessInitializers(decl_sym, $4.w[0].init);
        else
            trnFreeInitializers($4.w[0].init);
        $$.w[0].list = list ? list : stmtCreate(trnNop(node_pos($1.w[0].node)));
    }
    | H_DECL H_NOP {
        const pcodehl *decl = $1.w[0].node;
        if (typehl *specifiers = payload_ptr<typehl>(decl)) trnDeclareType(trnResolveType(specifiers, node_pos(decl)));
        $$ = empty_value();
        $$.w[0].list = stmtCreate(trnNop(node_pos(decl)));
    }
    ;

initializer
    : H_NOP                             { $$ = empty_value(); }
    | expr                              { $$ = empty_value(); $$.w[0].init = trnInitializerValue($1.w[0].tree); }
    | H_ILIST initializer initializer {
        $$ = empty_value();
        $$.w[0].init = trnInitializerList($2.w[0].init, $3.w[0].init, static_cast<int>($1.w[0].node->data[0] & 1));
    }
    ;

expr
    : H_ADD expr expr                   { $$.w[0].tree = trnAdd($2.w[0].tree, $3.w[0].tree, 1, node_pos($1.w[0].node)); }
    | H_SUB expr expr                   { $$.w[0].tree = trnSub($2.w[0].tree, $3.w[0].tree, node_pos($1.w[0].node)); }
    | H_MUL expr expr                   { $$.w[0].tree = trnMul($2.w[0].tree, $3.w[0].tree, node_pos($1.w[0].node)); }
    | H_DIV expr expr                   { $$.w[0].tree = trnDiv($2.w[0].tree, $3.w[0].tree, node_pos($1.w[0].node)); }
    | H_MOD expr expr                   { $$.w[0].tree = trnMod($2.w[0].tree, $3.w[0].tree, node_pos($1.w[0].node)); }
    | H_BAND expr expr                  { $$.w[0].tree = trnBitwiseAnd($2.w[0].tree, $3.w[0].tree, node_pos($1.w[0].node)); }
    | H_BOR expr expr                   { $$.w[0].tree = trnBitwiseOr($2.w[0].tree, $3.w[0].tree, node_pos($1.w[0].node)); }
    | H_BXOR expr expr                  { $$.w[0].tree = trnBitwiseXor($2.w[0].tree, $3.w[0].tree, node_pos($1.w[0].node)); }
    | H_SHL expr expr                   { $$.w[0].tree = trnShiftLeft($2.w[0].tree, $3.w[0].tree, node_pos($1.w[0].node)); }
    | H_SHR expr expr                   { $$.w[0].tree = trnShiftRight($2.w[0].tree, $3.w[0].tree, node_pos($1.w[0].node)); }
    | H_BNOT expr                       { $$.w[0].tree = trnBitwiseNot($2.w[0].tree, node_pos($1.w[0].node)); }
    | H_ASSIGN lvalue expr              { $$.w[0].tree = assign_if_lvalue(plain_assign, $2.w[0].tree, $3.w[0].tree, $1.w[0].node); }
    | H_ADDA lvalue expr                { $$.w[0].tree = assign_if_lvalue(trnAddAssign, $2.w[0].tree, $3.w[0].tree, $1.w[0].node); }
    | H_SUBA lvalue expr                { $$.w[0].tree = assign_if_lvalue(trnSubAssign, $2.w[0].tree, $3.w[0].tree, $1.w[0].node); }
    | H_MULA lvalue expr                { $$.w[0].tree = assign_if_lvalue(trnMulAssign, $2.w[0].tree, $3.w[0].tree, $1.w[0].node); }
    | H_DIVA lvalue expr                { $$.w[0].tree = assign_if_lvalue(trnDivAssign, $2.w[0].tree, $3.w[0].tree, $1.w[0].node); }
    | H_MODA lvalue expr                { $$.w[0].tree = assign_if_lvalue(trnModAssign, $2.w[0].tree, $3.w[0].tree, $1.w[0].node); }
    | H_SHLA lvalue expr                { $$.w[0].tree = assign_if_lvalue(trnShiftLeft_assign, $2.w[0].tree, $3.w[0].tree, $1.w[0].node); }
    | H_SHRA lvalue expr                { $$.w[0].tree = assign_if_lvalue(trnShiftRight_assign, $2.w[0].tree, $3.w[0].tree, $1.w[0].node); }
    | H_ANDA lvalue expr                { $$.w[0].tree = assign_if_lvalue(trnAndAssign, $2.w[0].tree, $3.w[0].tree, $1.w[0].node); }
    | H_ORA lvalue expr                 { $$.w[0].tree = assign_if_lvalue(trnOrAssign, $2.w[0].tree, $3.w[0].tree, $1.w[0].node); }
    | H_XORA lvalue expr                { $$.w[0].tree = assign_if_lvalue(trnXorAssign, $2.w[0].tree, $3.w[0].tree, $1.w[0].node); }
    | H_EQ expr expr                    { $$.w[0].tree = trnEqual($2.w[0].tree, $3.w[0].tree, node_pos($1.w[0].node)); }
    | H_NE expr expr                    { $$.w[0].tree = trnNotEqual($2.w[0].tree, $3.w[0].tree, node_pos($1.w[0].node)); }
    | H_LT expr expr                    { $$.w[0].tree = trnLessThan($2.w[0].tree, $3.w[0].tree, node_pos($1.w[0].node)); }
    | H_LTE expr expr                   { $$.w[0].tree = trnLessThanEqual($2.w[0].tree, $3.w[0].tree, node_pos($1.w[0].node)); }
    | H_GT expr expr                    { $$.w[0].tree = trnGreaterThan($2.w[0].tree, $3.w[0].tree, node_pos($1.w[0].node)); }
    | H_GTE expr expr                   { $$.w[0].tree = trnGreaterThanEqual($2.w[0].tree, $3.w[0].tree, node_pos($1.w[0].node)); }
    | H_LOR expr expr                   { $$.w[0].tree = trn_logical_or($2.w[0].tree, $3.w[0].tree, node_pos($1.w[0].node)); }
    | H_LAND expr expr                  { $$.w[0].tree = trnLogicalAnd($2.w[0].tree, $3.w[0].tree, node_pos($1.w[0].node)); }
    | H_COND expr H_CONDSEP expr expr   { $$.w[0].tree = trnConditional($2.w[0].tree, $4.w[0].tree, $5.w[0].tree, node_pos($1.w[0].node)); }
    | H_COMMA expr expr                 { $$.w[0].tree = trnCommaExpression($2.w[0].tree, $3.w[0].tree, node_pos($1.w[0].node)); }
    | lvalue                            { $$.w[0].tree = trnLvalueToRvalue($1.w[0].tree, pos_of($1.w[0].tree)); }
    | H_REF lvalue                      { $$.w[0].tree = trn_address_of($2.w[0].tree, node_pos($1.w[0].node)); }
    | H_LNOT expr                       { $$.w[0].tree = trnLogicalNot($2.w[0].tree, node_pos($1.w[0].node)); }
    | H_PLUS expr                       { $$.w[0].tree = trnUnaryPlus($2.w[0].tree, node_pos($1.w[0].node)); }
    | H_MINUS expr                      { $$.w[0].tree = trnUnaryMinus($2.w[0].tree, node_pos($1.w[0].node)); }
    | H_PREINC lvalue                   { $$.w[0].tree = unary_if_lvalue(trnPreIncrement, $2.w[0].tree, $1.w[0].node); }
    | H_PSTINC lvalue                   { $$.w[0].tree = unary_if_lvalue(trnPostIncrement, $2.w[0].tree, $1.w[0].node); }
    | H_PREDEC lvalue                   { $$.w[0].tree = unary_if_lvalue(trnPreDecrement, $2.w[0].tree, $1.w[0].node); }
    | H_PSTDEC lvalue                   { $$.w[0].tree = unary_if_lvalue(trnPostDecrement, $2.w[0].tree, $1.w[0].node); }
    | H_CAST expr {
        const pcodehl *cast = $1.w[0].node;
        $$.w[0].tree = trnCast($2.w[0].tree, trnResolveType(payload_ptr<typehl>(cast), node_pos(cast)), node_pos(cast));
    }
    | H_CNST {
        const pcodehl *n = $1.w[0].node;
        $$.w[0].tree = trnConstant(static_cast<int>(n->data[0]), static_cast<uint32_t>(n->data[1]), node_pos(n));
    }
    | H_SIZEOFEXPR unevaluated expr     {
        trn_leave_unevaluated();
        $$.w[0].tree = trnSizeofExpression($3.w[0].tree, node_pos($1.w[0].node));
    }
    | H_ITTYPE unevaluated expr         {
        trn_leave_unevaluated();
        $$.w[0].tree = trnITTYPEExpression($3.w[0].tree, node_pos($1.w[0].node));
    }
    | H_SIZEOFTYPE                      { $$.w[0].tree = trn_sizeof_type(payload_ptr<typehl>($1.w[0].node), node_pos($1.w[0].node)); }
    | H_CALL expr call_begin arg_list   { $$ = empty_value(); $$.w[0].tree = trn_call($2.w[0].tree, $4.w[1].tree, node_pos($1.w[0].node)); }
    ;

lvalue
    : H_IDENT {
        const pcodehl *n = $1.w[0].node;
        $$.w[0].tree = trnIdent(payload_str(n), 1, static_cast<int>(n->data[1]), node_pos(n));
    }
    | H_INDIR expr                      { $$.w[0].tree = trnIndir($2.w[0].tree, node_pos($1.w[0].node)); }
    | H_INDEX expr expr                 { $$.w[0].tree = trnIndex($2.w[0].tree, $3.w[0].tree, node_pos($1.w[0].node)); }
    | H_MEMBER expr {
        const pcodehl *n = $1.w[0].node;
        char *name = payload_ptr<char>(n);
        $$.w[0].tree = trnMemberAccess($2.w[0].tree, name, static_cast<int>(n->data[1]), node_pos(n));
        free(name);
        $1.w[0].node->data[0] = 0;
    }
    | H_STRING {
        const pcodehl *n = $1.w[0].node;
        $$.w[0].tree = trnStringLiteral(payload_str(n), static_cast<long>(n->data[1]), node_pos(n));
    }
    ;

compound_stmt
    : block_begin decl_list stmt_list {
        const pcodehl *open = $1.w[0].node;
        src_pos end_pos = {static_cast<long>(open->data[0]), trn_file_name(reinterpret_cast<const char *>(open->data[1]))};
        sym_end_block(end_pos);
        $$ = empty_value();
        $$.w[0].list = trnCompoundStatement($3.w[0].list, $2.w[0].list);
        $$.w[1].num = end_pos.line;
        $$.w[2].str = end_pos.file;
    }
    | block_begin H_NOP stmt_list {
        const pcodehl *open = $1.w[0].node;
        src_pos end_pos = {static_cast<long>(open->data[0]), trn_file_name(reinterpret_cast<const char *>(open->data[1]))};
        sym_end_block(end_pos);
        $$ = empty_value();
        $$.w[0].list = trnCompoundStatement($3.w[0].list, nullptr);
        $$.w[1].num = end_pos.line;
        $$.w[2].str = end_pos.file;
    }
    ;

block_begin
    : H_CSTMT                           { sym_begin_block(node_pos($1.w[0].node)); }
    ;

stmt_list
    : H_STMTLST stmt_list stmt          { $$ = empty_value(); $$.w[0].list = trn_stmt_join($2.w[0].list, $3.w[0].list); }
    | stmt
    ;

stmt
    : compound_stmt                     { $$ = empty_value(); $$.w[0] = $1.w[0]; }
    | H_ASM {
        const pcodehl *n = $1.w[0].node;
        $$ = empty_value();
        $$.w[0].list = trnAssembly(payload_ptr<hinst>(n), node_pos(n));
    }
    | expr                              { $$ = empty_value(); $$.w[0].list = trn_expression_statement($1.w[0].tree); }
    | H_NOP                             { $$ = empty_value(); $$.w[0].list = stmtCreate(trnNop(node_pos($1.w[0].node))); }
    | H_PRAGMA                          { $$ = empty_value(); $$.w[0].list = pragma_statement($1.w[0].node); }
    | H_IF expr stmt                    { $$ = empty_value(); $$.w[0].list = trnIfStatement($2.w[0].tree, $3.w[0].list, node_pos($1.w[0].node)); }
    | H_IFE expr H_ELSE stmt stmt {
        $$ = empty_value();
        $$.w[0].list = trnIfElseStatement($2.w[0].tree, $4.w[0].list, $5.w[0].list, node_pos($1.w[0].node), node_pos($3.w[0].node));
    }
    | H_JMP H_IDENT                     { $$ = empty_value(); $$.w[0].list = trnJumpStatement(payload_str($2.w[0].node), node_pos($1.w[0].node)); }
    | H_SWITCH expr switch_begin stmt   { $$ = empty_value(); $$.w[0].list = trnSwitchStatementEnd($2.w[0].tree, $4.w[0].list, node_pos($1.w[0].node)); }
    | H_WHILE while_begin expr stmt {
        $$ = empty_value();
        $$.w[0].list = trnWhileStatement($3.w[0].tree, $4.w[0].list, $2.w[1].sym, $2.w[0].sym, node_pos($1.w[0].node));
    }
    | H_DO do_begin expr stmt {
        $$ = empty_value();
        $$.w[0].list = trnDoWhileStatement($3.w[0].tree, $4.w[0].list, $2.w[1].sym, $2.w[0].sym, pos_of($3.w[0].tree));
    }
    | H_FORPRE opt_expr for_begin H_FORCOND opt_expr H_FORPOST opt_expr stmt {
        $$ = empty_value();
        $$.w[0].list = trnForStatement($2.w[0].tree, $5.w[0].tree, $7.w[0].tree, $8.w[0].list, $3.w[1].sym, $3.w[0].sym,
                                       node_pos($1.w[0].node));
    }
    | H_RETURN H_NOP                    { $$ = empty_value(); $$.w[0].list = trnReturnStatement(nullptr, node_pos($1.w[0].node)); }
    | H_RETURN expr                     { $$ = empty_value(); $$.w[0].list = trnReturnStatement($2.w[0].tree, node_pos($1.w[0].node)); }
    | H_BREAK                           { $$ = empty_value(); $$.w[0].list = trnBreakStatement(node_pos($1.w[0].node)); }
    | H_CONTINUE                        { $$ = empty_value(); $$.w[0].list = trnContinueStatement(node_pos($1.w[0].node)); }
    | H_LABEL stmt {
        pcodehl *n = $1.w[0].node;
        char *name = payload_ptr<char>(n);
        $$ = empty_value();
        $$.w[0].list = trnLabel(name, $2.w[0].list, node_pos(n));
        free(name);
        n->data[0] = 0;
    }
    | H_ENUM_LABEL stmt {
        pcodehl *n = $1.w[0].node;
        char *name = payload_ptr<char>(n);
        $$ = empty_value();
        $$.w[0].list = trnEnumLabel(name, $2.w[0].list, node_pos(n));
        free(name);
        n->data[0] = 0;
    }
    | H_CASE expr stmt                  { $$ = empty_value(); $$.w[0].list = trnCaseStatement($2.w[0].tree, $3.w[0].list, node_pos($1.w[0].node)); }
    | H_DEFAULT stmt                    { $$ = empty_value(); $$.w[0].list = trnDefaultStatement($2.w[0].list, node_pos($1.w[0].node)); }
    ;

unevaluated
    : %empty                            { $$ = empty_value(); trn_enter_unevaluated(); }
    ;

call_begin
    : %empty                            { $$ = call_context($0.w[0].tree); }
    ;

arg_begin
    : %empty                            { $$ = next_argument($-2, $0.w[0].tree, $-1.w[0].node); }
    ;

arg_list
    : H_ARG expr arg_begin arg_list {
        $$ = $3;
        if ($3.w[1].tree) {
            $3.w[1].tree->left = $4.w[1].tree;
            pcodell_recount($3.w[1].tree);
        }
    }
    | H_NOP {
        if ($0.w[2].param) post_error(1203);
        $$ = empty_value();
        $$.w[1].tree = trnNop(node_pos($1.w[0].node));
    }
    ;

switch_begin
    : %empty                            { $$ = empty_value(); $0.w[0].tree = trnSwitchStatementBegin($0.w[0].tree, node_pos($-1.w[0].node)); }
    ;

while_begin
    : %empty                            { $$ = empty_value(); trnEnterLoopStatement("while", &$$.w[1].sym, &$$.w[0].sym); }
    ;

do_begin
    : %empty                            { $$ = empty_value(); trnEnterLoopStatement("do", &$$.w[1].sym, &$$.w[0].sym); }
    ;

for_begin
    : %empty                            { $$ = empty_value(); trnEnterLoopStatement("for", &$$.w[1].sym, &$$.w[0].sym); }
    ;

opt_expr
    : expr
    | H_NOP                             { $$ = empty_value(); }
    ;

%%

#undef yyerror

void zzerror(const char *message) {
    // The diagnostics know the parsers' syntax error and make it a numbered
    // message; a full stack is reported where the stacks grow.
    if (strcmp(message, "syntax error") == 0)
        kz::yyerror("syntax error");
    else
        kz::yyerror("%s", message);
}

namespace {

using namespace kz;

// Whether a stack entry holds a list link, the state it is in entered by
// shifting one.
bool s_holds_link(int state) {
    int symbol = yystos[state];
    return symbol == YYSYMBOL_H_STMTLST || symbol == YYSYMBOL_H_DECLLST || symbol == YYSYMBOL_H_DEFLST ||
           symbol == YYSYMBOL_H_ILIST;
}

// The item of a list that is too long for the stacks: the links of a list,
// left-nested, reach the parser first, all of them before the first item,
// and each takes an entry until its items are translated. Of the k links
// on the stack above the rest, the one that does not fit holds item k + 2
// of the list, which the link with k links below it holds.
const pcodehl *s_item_beyond(const pcodehl *const *stacked, size_t k) {
    const pcodehl *top = stacked[k - 1];
    size_t below = 0;
    for (const pcodehl *p = top->left; p && p->opcode == top->opcode; p = p->left) below++;
    size_t height = k < below + k - 1 ? k : below + k - 1;
    if (height <= below) {
        const pcodehl *link = top;
        for (size_t i = below; i > height; i--) link = link->left;
        return link->right;
    }
    return stacked[k - 1 - (height - below)]->right;
}

// A full stack is reported at the construct being read; in a list too long
// for the stacks, at the first item beyond them.
template <class State> void s_stack_full(const State *states, const zz_value *values, size_t used) {
    std::vector<const pcodehl *> stacked;
    size_t i = used;
    while (i > 0 && s_holds_link(states[i - 1]) &&
           (stacked.empty() || values[i - 1].w[0].node->opcode == stacked.back()->opcode))
        stacked.push_back(values[--i].w[0].node);
    std::reverse(stacked.begin(), stacked.end());
    const pcodehl *item = stacked.empty() ? nullptr : s_item_beyond(stacked.data(), stacked.size());
    if (item && item->line > 0) {
        yylineno = item->line;
        yyfilename = item->file ? item->file : "";
    }
    yyerror("yacc stack overflow");
}

}  // namespace

namespace kz {

int trn_parse_tree() {
    parser_stacks_guard release{s_stacks};
    return zzparse();
}

void trn_grammar_reset_for_tests() {
    decl_sym = nullptr;
    while (trn_in_unevaluated()) trn_leave_unevaluated();
}

}  // namespace kz
