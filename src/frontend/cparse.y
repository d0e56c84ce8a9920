/* The C grammar of the compiler: an LALR(1) parser whose actions build the
 * syntax tree through the builders of frontend/interhl. Types are not
 * resolved here; declarations carry their specifier lists. */

%define api.prefix {kzcc_}
%define api.value.type {kz::parser_value}
%define parse.error simple
%expect 2

%code requires {
#include "frontend/cparse_value.h"
/* Parser values are plain words, so the stacks may be moved when they grow. */
#define KZCC_STYPE_IS_TRIVIAL 1
}

%code top {
#include <cstdlib>
#include <cstring>

#include "common/cerror.h"
#include "common/parsestack.h"
#include "common/strutil.h"
#include "frontend/asm.h"
#include "frontend/cparse.h"
#include "frontend/interhl.h"
#include "frontend/pcodehl.h"
#include "frontend/scan.h"

namespace {

/* The generated parser reports a syntax error here; a full stack is
 * reported where the stacks grow. */
void s_parser_error(const char *message) { kz::yyerror(message); }

}  // namespace
}

%code {
/* The stacks start with room for 200 entries and double on the heap up
 * to PARSER_STACK_LIMIT entries (a chain of else-if arms takes a few an
 * arm); yyparse frees them however the parse ends. */
#define YYINITDEPTH 200
namespace {
kz::parser_stacks s_stacks;
/* At the limit the stacks stay as they are, and the parse ends. */
template <class State, class Size>
void s_grow_stacks(State **states, Size state_bytes, kz::parser_value **values, Size *size) {
    if (!kz::parser_stacks_grow(s_stacks, states, state_bytes, values, size, kz::PARSER_STACK_LIMIT))
        s_parser_error("yacc stack overflow");
}
}  // namespace
#define yyoverflow(message, states, state_bytes, values, value_bytes, size) \
    s_grow_stacks(states, state_bytes, values, size)

/* The generated parser reads its tokens from the compiler's scanner. */
#define kzcc_lex kz::yylex
#define kzcc_error s_parser_error

namespace {

using namespace kz;

pcodehl *ast = nullptr;

/* Shorthands for the words of a parser value. */
#define NODE(v) ((v).w[0].node)
#define TYPE(v) ((v).w[0].type)

/* A declarator value: the name's node, the derivation list, no width. */
void set_declarator(parser_value &v, pcodehl *name, typehl *derivations) {
    v.w[0].node = name;
    v.w[1].type = derivations;
    v.w[2].num = 0;
}

/* A fresh list holding one node. */
typehl *one_node_list(typenodehl *node) {
    typehl *list = new_typehl();
    typehl_append(list, node);
    return list;
}

/* Appends the nodes of a list and drops its header. */
void append_list(typehl *list, typehl *more) {
    if (!more) return;
    typehl_append(list, more->head);
    free(more);
}

void add_pointer(parser_value &v) { typehl_append(v.w[1].type, new_typenodehl(D_POINTER)); }

void add_qualified_pointer(parser_value &v, typehl *qualifiers) {
    append_list(v.w[1].type, qualifiers);
    add_pointer(v);
}

void add_suffix(parser_value &v, typehl *suffix) { append_list(v.w[1].type, suffix); }

/* A name that arrives as a typedef name and is declared again. */
pcodehl *typedef_name_ident(parser_value &token) {
    override_typedef(token.w[0].str);
    return identifier(token.w[0].str);
}

/* The parameter declaration of a specifier list and an optional declarator. */
paramhl *parameter(typehl *specifiers, pcodehl *ident, typehl *derivations) {
    paramhl *p = new_paramhl();
    p->ident = hl_keep_tree(ident);
    if (derivations) {
        append_list(derivations, specifiers);
        p->type = derivations;
    } else {
        p->type = specifiers;
    }
    return p;
}

/* The type list of a type name: abstract derivations, then the specifiers. */
typehl *type_name_list(typehl *specifiers, typehl *derivations) {
    append_list(derivations, specifiers);
    return derivations;
}

/* The action of the five prototype forms of a function definition. */
pcodehl *function_definition_action(typehl *specifiers, parser_value &declarator, pcodehl *body) {
    pcodehl *name = declarator.w[0].node;
    typehl *derivations = declarator.w[1].type;
    pcodehl *funct = function_definition(specifiers, derivations, pcodehl_name(name), body, pos_of(name));
    pcodehl *decl = new_declaring_list(specifiers, name, derivations, new_nop());
    return new_pcodehl(H_DEFLST, decl, funct, pos_of(decl));
}

}  // namespace
}

%token CONSTANT 257 FLOAT_CONSTANT 258 IDENTIFIER 259 STRING_LITERAL 260
%token KW_SIZEOF 261 "sizeof"
%token PTR_OP 262 "->" INC_OP 263 "++" DEC_OP 264 "--" LEFT_OP 265 "<<" RIGHT_OP 266 ">>"
%token LE_OP 267 "<=" GE_OP 268 ">=" EQ_OP 269 "==" NE_OP 270 "!="
%token AND_OP 271 "&&" OR_OP 272 "||"
%token MUL_ASSIGN 273 "*=" DIV_ASSIGN 274 "/=" MOD_ASSIGN 275 "%=" ADD_ASSIGN 276 "+="
%token SUB_ASSIGN 277 "-=" LEFT_ASSIGN 278 "<<=" RIGHT_ASSIGN 279 ">>="
%token AND_ASSIGN 280 "&=" XOR_ASSIGN 281 "^=" OR_ASSIGN 282 "|="
%token KW_TYPEDEF 284 "typedef" KW_EXTERN 285 "extern" KW_STATIC 286 "static" KW_AUTO 287 "auto"
%token KW_REGISTER 288 "register" KW_CHAR 289 "char" KW_SHORT 290 "short" KW_INT 291 "int"
%token KW_LONG 292 "long" KW_SIGNED 293 "signed" KW_UNSIGNED 294 "unsigned" KW_FLOAT 295 "float"
%token KW_DOUBLE 296 "double" KW_CONST 297 "const" KW_VOLATILE 298 "volatile" KW_VOID 299 "void"
%token KW_STRUCT 300 "struct" KW_UNION 301 "union" KW_ENUM 302 "enum" ELLIPSIS 303 "..."
%token KW_CASE 304 "case" KW_DEFAULT 305 "default" KW_IF 306 "if" KW_SWITCH 307 "switch"
%token KW_WHILE 308 "while" KW_DO 309 "do" KW_FOR 310 "for" KW_GOTO 311 "goto"
%token KW_CONTINUE 312 "continue" KW_BREAK 313 "break" KW_RETURN 314 "return" KW_ELSE 315 "else"
%token KW_OVERLAY 316 "overlay"
%token TYPE_NAME 700
%token KW_NEAR 806 "near" KW_FAR 807 "far" KW_RAM 808 "ram" KW_ROM 809 "rom"
%token ASM_BEGIN 900 "_asm" ASM_END 901 "_endasm" ASM_MNEMONIC 902 ASM_LABEL 903
%token PRAGMA 1000
%token BUILTIN_ENUM_LABEL 2001 "__builtin_enum_label" BUILTIN_ITTYPE 2002 "__builtin_ittype"

/* A PRAGMA token that a syntax error discards still owns its record. */
%destructor { free($$.w[0].ptr); } PRAGMA

%start translation_unit

%%

/* ---- expressions ---- */

constant
    : CONSTANT
    | FLOAT_CONSTANT
    ;

string_literal_list
    : STRING_LITERAL
    | string_literal_list STRING_LITERAL
        { join_string_literals($$, $2); }
    ;

primary_expression
    : IDENTIFIER            { NODE($$) = identifier($1.w[0].str); }
    | constant              { NODE($$) = constant_primary_expression($1.w[0].num, $1.w[1].num); }
    | string_literal_list   { NODE($$) = string_literal_expression($1.w[0].str, $1.w[1].num); }
    | '(' expression ')'    { $$ = $2; }
    ;

postfix_expression
    : primary_expression
    | postfix_expression '[' expression ']'
        { NODE($$) = index_expression(NODE($1), NODE($3)); }
    | postfix_expression '(' ')'
        { NODE($$) = call_expression(NODE($1), nullptr); }
    | postfix_expression '(' argument_expression_list ')'
        { NODE($$) = call_expression(NODE($1), NODE($3)); }
    | postfix_expression '.' member_name
        { NODE($$) = member_access_expression(NODE($1), $3.w[0].str, 1); }
    | postfix_expression "->" member_name
        { NODE($$) = member_access_expression(NODE($1), $3.w[0].str, 0); }
    | postfix_expression "++"
        { NODE($$) = post_increment_expression(NODE($1)); }
    | postfix_expression "--"
        { NODE($$) = post_decrement_expression(NODE($1)); }
    ;

member_name
    : IDENTIFIER
    | TYPE_NAME
    ;

/* Lists keep their last element in word 1, so that each one is appended
   behind it without a walk along the list. */
argument_expression_list
    : assignment_expression
        { NODE($$) = argument_expression(nullptr, NODE($1)); $$.w[1].node = NODE($$); }
    | argument_expression_list ',' assignment_expression
        { $$.w[1].node = argument_expression($1.w[1].node, NODE($3))->right; }
    ;

unary_expression
    : postfix_expression
    | "++" unary_expression                 { NODE($$) = pre_increment_expression(NODE($2)); }
    | "--" unary_expression                 { NODE($$) = pre_decrement_expression(NODE($2)); }
    | unary_operator cast_expression        { NODE($$) = unary_expression($1.w[0].num, NODE($2)); }
    | "sizeof" unary_expression             { NODE($$) = sizeof_expression_expression(NODE($2)); }
    | "__builtin_ittype" unary_expression   { NODE($$) = builtin_ittype_expression(NODE($2)); }
    | "sizeof" '(' type_name ')'            { NODE($$) = sizeof_type_expression(TYPE($3)); }
    ;

unary_operator
    : '&'   { $$.w[0].num = '&'; }
    | '*'   { $$.w[0].num = '*'; }
    | '+'   { $$.w[0].num = '+'; }
    | '-'   { $$.w[0].num = '-'; }
    | '~'   { $$.w[0].num = '~'; }
    | '!'   { $$.w[0].num = '!'; }
    ;

cast_expression
    : unary_expression
    | '(' type_name ')' cast_expression     { NODE($$) = explicit_cast_expression(TYPE($2), NODE($4)); }
    ;

multiplicative_expression
    : cast_expression
    | multiplicative_expression '*' cast_expression { NODE($$) = multiplicative_expression('*', NODE($1), NODE($3)); }
    | multiplicative_expression '/' cast_expression { NODE($$) = multiplicative_expression('/', NODE($1), NODE($3)); }
    | multiplicative_expression '%' cast_expression { NODE($$) = multiplicative_expression('%', NODE($1), NODE($3)); }
    ;

additive_expression
    : multiplicative_expression
    | additive_expression '+' multiplicative_expression { NODE($$) = additive_expression('+', NODE($1), NODE($3)); }
    | additive_expression '-' multiplicative_expression { NODE($$) = additive_expression('-', NODE($1), NODE($3)); }
    ;

shift_expression
    : additive_expression
    | shift_expression "<<" additive_expression { NODE($$) = shift_expression(LEFT_OP, NODE($1), NODE($3)); }
    | shift_expression ">>" additive_expression { NODE($$) = shift_expression(RIGHT_OP, NODE($1), NODE($3)); }
    ;

relational_expression
    : shift_expression
    | relational_expression '<' shift_expression  { NODE($$) = comparison_expression('<', NODE($1), NODE($3)); }
    | relational_expression '>' shift_expression  { NODE($$) = comparison_expression('>', NODE($1), NODE($3)); }
    | relational_expression "<=" shift_expression { NODE($$) = comparison_expression(LE_OP, NODE($1), NODE($3)); }
    | relational_expression ">=" shift_expression { NODE($$) = comparison_expression(GE_OP, NODE($1), NODE($3)); }
    ;

equality_expression
    : relational_expression
    | equality_expression "==" relational_expression { NODE($$) = comparison_expression(EQ_OP, NODE($1), NODE($3)); }
    | equality_expression "!=" relational_expression { NODE($$) = comparison_expression(NE_OP, NODE($1), NODE($3)); }
    ;

and_expression
    : equality_expression
    | and_expression '&' equality_expression { NODE($$) = binary_bitwise_expression('&', NODE($1), NODE($3)); }
    ;

exclusive_or_expression
    : and_expression
    | exclusive_or_expression '^' and_expression { NODE($$) = binary_bitwise_expression('^', NODE($1), NODE($3)); }
    ;

inclusive_or_expression
    : exclusive_or_expression
    | inclusive_or_expression '|' exclusive_or_expression { NODE($$) = binary_bitwise_expression('|', NODE($1), NODE($3)); }
    ;

logical_and_expression
    : inclusive_or_expression
    | logical_and_expression "&&" inclusive_or_expression { NODE($$) = logical_expression(AND_OP, NODE($1), NODE($3)); }
    ;

logical_or_expression
    : logical_and_expression
    | logical_or_expression "||" logical_and_expression { NODE($$) = logical_expression(OR_OP, NODE($1), NODE($3)); }
    ;

conditional_expression
    : logical_or_expression
    | logical_or_expression '?' expression ':' conditional_expression
        { NODE($$) = conditional_expression(NODE($1), NODE($3), NODE($5)); }
    ;

assignment_expression
    : conditional_expression
    | unary_expression assignment_operator assignment_expression
        { NODE($$) = assignment_expression($2.w[0].num, NODE($1), NODE($3)); }
    ;

assignment_operator
    : '='           { $$.w[0].num = '='; }
    | "*="          { $$.w[0].num = MUL_ASSIGN; }
    | "/="          { $$.w[0].num = DIV_ASSIGN; }
    | "%="          { $$.w[0].num = MOD_ASSIGN; }
    | "+="          { $$.w[0].num = ADD_ASSIGN; }
    | "-="          { $$.w[0].num = SUB_ASSIGN; }
    | "<<="         { $$.w[0].num = LEFT_ASSIGN; }
    | ">>="         { $$.w[0].num = RIGHT_ASSIGN; }
    | "&="          { $$.w[0].num = AND_ASSIGN; }
    | "^="          { $$.w[0].num = XOR_ASSIGN; }
    | "|="          { $$.w[0].num = OR_ASSIGN; }
    ;

expression
    : assignment_expression
    | expression ',' assignment_expression { NODE($$) = comma_expression(NODE($1), NODE($3)); }
    ;

constant_expression
    : conditional_expression { NODE($$) = constant_expression(NODE($1)); }
    ;

expression_opt
    : %empty        { NODE($$) = new_nop(); }
    | expression
    ;

/* ---- statements ---- */

statement
    : labeled_statement
    | compound_statement
    | expression_statement
    | selection_statement
    | iteration_statement
    | jump_statement
    | asm_statement
    | pragma_line
    | enum_label_statement
    ;

enum_label_statement
    : "__builtin_enum_label" '(' STRING_LITERAL ',' CONSTANT ')' ';' mark statement
        { NODE($$) = enumerated_label_statement($3.w[0].str, $5.w[0].num, $5.w[1].num, NODE($9), $8.w[0].num); }
    ;

pragma_line
    : PRAGMA        { NODE($$) = pragma_statement($1); }
    ;

labeled_statement
    : any_name mark ':' statement
        { NODE($$) = label_statement($1.w[0].str, NODE($4), $2.w[0].num); }
    | "case" mark constant_expression ':' statement
        { NODE($$) = case_label_statement(NODE($3), NODE($5), $2.w[0].num); }
    | "default" mark ':' statement
        { NODE($$) = default_label_statement(NODE($4), $2.w[0].num); }
    ;

mark
    : %empty        { $$.w[0].num = yylineno; }
    ;

compound_statement
    : block_open '}'
        { NODE($$) = compound_statement($1, nullptr, nullptr); exit_typedef_scope(); }
    | block_open declaration_list '}'
        { NODE($$) = compound_statement($1, NODE($2), nullptr); exit_typedef_scope(); }
    | block_open statement_list '}'
        { NODE($$) = compound_statement($1, nullptr, NODE($2)); exit_typedef_scope(); }
    | block_open declaration_list statement_list '}'
        { NODE($$) = compound_statement($1, NODE($2), NODE($3)); exit_typedef_scope(); }
    ;

block_open
    : '{'
        {
            $$.w[0].num = yylineno;
            $$.w[1].str = const_cast<char *>(hl_file_name(yyfilename.c_str()));
            enter_typedef_scope();
        }
    ;

declaration_list
    : declaration
    | declaration_list declaration { NODE($$) = declaration_list(NODE($1), NODE($2)); }
    ;

statement_list
    : statement
    | statement_list statement { NODE($$) = pcodehl_head_list(H_STMTLST, NODE($2), NODE($1)); }
    ;

expression_statement
    : expression_opt ';'
    ;

selection_statement
    : "if" '(' expression ')' statement
        { NODE($$) = if_statement(NODE($3), NODE($5)); }
    | "if" '(' expression ')' statement "else" mark statement
        { NODE($$) = if_else_statement(NODE($3), NODE($5), NODE($8), $7.w[0].num); }
    | "switch" mark '(' expression ')' statement
        { NODE($$) = switch_statement(NODE($4), NODE($6), $2.w[0].num); }
    ;

iteration_statement
    : "while" mark '(' expression ')' statement
        { NODE($$) = while_statement(NODE($4), NODE($6), $2.w[0].num); }
    | "do" mark statement "while" '(' expression ')' ';'
        { NODE($$) = do_statement(NODE($6), NODE($3), $2.w[0].num); }
    | "for" mark '(' expression_opt ';' expression_opt ';' expression_opt ')' statement
        { NODE($$) = for_statement(NODE($4), NODE($6), NODE($8), NODE($10), $2.w[0].num); }
    ;

jump_statement
    : "goto" any_name ';'           { NODE($$) = goto_statement($2.w[0].str); }
    | "continue" ';'                { NODE($$) = continue_statement(); }
    | "break" ';'                   { NODE($$) = break_statement(); }
    | "return" expression_opt ';'   { NODE($$) = return_statement(NODE($2)); }
    ;

asm_statement
    : "_asm" asm_line_list_opt "_endasm"
        { NODE($$) = asm_statement($2.w[0].inst); }
    ;

asm_line_list_opt
    : asm_line_list
    | %empty        { $$.w[0].inst = nullptr; }
    ;

/* w[0] is the first item, w[1] the last, so each line is linked in one step. */
asm_line_list
    : asm_line_list asm_line    { $$ = $1; $$.w[1].inst = asm_link_item($1.w[1].inst, $2.w[0].inst); }
    | asm_line                  { $$ = $1; $$.w[1].inst = $1.w[0].inst; }
    ;

asm_line
    : ASM_MNEMONIC asm_operand_list_opt
        { $$.w[0].inst = asmInstruction($1.w[0].str, $2.w[0].opnd, $1.w[1].num, $1.w[2].str); }
    | ASM_LABEL
        { $$.w[0].inst = asmLabel($1.w[0].str); }
    ;

asm_operand_list_opt
    : asm_operand_list
    | %empty        { $$.w[0].opnd = nullptr; }
    ;

/* w[0] is the first operand, w[1] the last. */
asm_operand_list
    : asm_operand_list ',' asm_operand  { $$ = $1; $$.w[1].opnd = asm_link_operand($1.w[1].opnd, $3.w[0].opnd); }
    | asm_operand                       { $$ = $1; $$.w[1].opnd = $1.w[0].opnd; }
    ;

asm_operand
    : constant_expression
        { $$.w[0].opnd = asm_operand(NODE($1)); }
    ;

/* ---- declarations and specifier lists ---- */

declaration
    : tagged_declaration_specifiers ';' { NODE($$) = sue_specifier(TYPE($1)); }
    | tagged_type_specifiers ';'        { NODE($$) = sue_specifier(TYPE($1)); }
    | typed_declarator_list ';'
    | untyped_declarator_list ';'
    ;

untyped_declarator_list
    : storage_qualifier_list name_declarator initializer_opt
        {
            NODE($$) = new_declaring_list(TYPE($1), NODE($2), $2.w[1].type, NODE($3));
            $$.w[1].type = TYPE($1);
        }
    | type_qualifier_list name_declarator initializer_opt
        {
            NODE($$) = new_declaring_list(TYPE($1), NODE($2), $2.w[1].type, NODE($3));
            $$.w[1].type = TYPE($1);
        }
    | untyped_declarator_list ',' name_declarator initializer_opt
        { NODE($$) = declaring_list(NODE($1), $1.w[1].type, NODE($3), $3.w[1].type, NODE($4)); }
    ;

typed_declarator_list
    : declaration_specifiers declarator initializer_opt
        {
            NODE($$) = new_declaring_list(TYPE($1), NODE($2), $2.w[1].type, NODE($3));
            $$.w[1].type = TYPE($1);
        }
    | type_specifiers declarator initializer_opt
        {
            NODE($$) = new_declaring_list(TYPE($1), NODE($2), $2.w[1].type, NODE($3));
            $$.w[1].type = TYPE($1);
        }
    | typed_declarator_list ',' declarator initializer_opt
        { NODE($$) = declaring_list(NODE($1), $1.w[1].type, NODE($3), $3.w[1].type, NODE($4)); }
    ;

declaration_specifiers
    : basic_declaration_specifiers
    | tagged_declaration_specifiers
    | typedef_name_declaration_specifiers
    ;

type_specifiers
    : basic_type_specifiers
    | tagged_type_specifiers
    | typedef_name_type_specifiers
    ;

storage_qualifier_list
    : storage_class_specifier                           { TYPE($$) = one_node_list($1.w[0].word); }
    | type_qualifier_list storage_class_specifier       { typehl_append(TYPE($1), $2.w[0].word); }
    | storage_qualifier_list storage_or_qualifier       { typehl_append(TYPE($1), $2.w[0].word); }
    ;

type_qualifier_list
    : type_qualifier                        { TYPE($$) = one_node_list($1.w[0].word); }
    | type_qualifier_list type_qualifier    { typehl_append(TYPE($1), $2.w[0].word); }
    ;

storage_or_qualifier
    : storage_class_specifier
    | type_qualifier
    ;

type_qualifier
    : "const"       { $$.w[0].word = new_typenodehl(D_CONST); }
    | "volatile"    { $$.w[0].word = new_typenodehl(D_VOLATILE); }
    | "ram"         { $$.w[0].word = new_typenodehl(D_RAM); }
    | "rom"         { $$.w[0].word = new_typenodehl(D_ROM); }
    | "near"        { $$.w[0].word = new_typenodehl(D_NEAR); }
    | "far"         { $$.w[0].word = new_typenodehl(D_FAR); }
    ;

basic_declaration_specifiers
    : storage_qualifier_list basic_type_word                { typehl_append(TYPE($1), $2.w[0].word); }
    | basic_type_specifiers storage_class_specifier         { typehl_append(TYPE($1), $2.w[0].word); }
    | basic_declaration_specifiers storage_or_qualifier     { typehl_append(TYPE($1), $2.w[0].word); }
    | basic_declaration_specifiers basic_type_word          { typehl_append(TYPE($1), $2.w[0].word); }
    ;

basic_type_specifiers
    : basic_type_word                               { TYPE($$) = one_node_list($1.w[0].word); }
    | type_qualifier_list basic_type_word           { typehl_append(TYPE($1), $2.w[0].word); }
    | basic_type_specifiers type_qualifier          { typehl_append(TYPE($1), $2.w[0].word); }
    | basic_type_specifiers basic_type_word         { typehl_append(TYPE($1), $2.w[0].word); }
    ;

tagged_declaration_specifiers
    : storage_qualifier_list tag_type                       { append_list(TYPE($1), TYPE($2)); }
    | tagged_type_specifiers storage_class_specifier        { typehl_append(TYPE($1), $2.w[0].word); }
    | tagged_declaration_specifiers storage_or_qualifier    { typehl_append(TYPE($1), $2.w[0].word); }
    ;

tagged_type_specifiers
    : tag_type
    | type_qualifier_list tag_type                  { append_list(TYPE($1), TYPE($2)); }
    | tagged_type_specifiers type_qualifier         { typehl_append(TYPE($1), $2.w[0].word); }
    ;

typedef_name_declaration_specifiers
    : typedef_name_type_specifiers storage_class_specifier      { typehl_append(TYPE($1), $2.w[0].word); }
    | storage_qualifier_list TYPE_NAME                          { append_list(TYPE($1), typedef_type_copy($2)); }
    | typedef_name_declaration_specifiers storage_or_qualifier  { typehl_insert(TYPE($1), $2.w[0].word); }
    ;

typedef_name_type_specifiers
    : TYPE_NAME                                         { TYPE($$) = typedef_type_copy($1); }
    | type_qualifier_list TYPE_NAME                     { append_list(TYPE($1), typedef_type_copy($2)); }
    | typedef_name_type_specifiers type_qualifier       { typehl_insert(TYPE($1), $2.w[0].word); }
    ;

storage_class_specifier
    : "typedef"     { $$.w[0].word = new_typenodehl(D_TYPEDEF); }
    | "extern"      { $$.w[0].word = new_typenodehl(D_EXTERN); }
    | "static"      { $$.w[0].word = new_typenodehl(D_STATIC); }
    | "overlay"     { $$.w[0].word = new_typenodehl(D_OVERLAY); }
    | "auto"        { $$.w[0].word = new_typenodehl(D_AUTO); }
    | "register"    { $$.w[0].word = new_typenodehl(D_REGISTER); }
    ;

basic_type_word
    : "int"         { $$.w[0].word = new_typenodehl(D_INT); }
    | "char"        { $$.w[0].word = new_typenodehl(D_CHAR); }
    | "short"       { $$.w[0].word = new_typenodehl(D_SHORT); }
    | "long"        { $$.w[0].word = new_typenodehl(D_LONG); }
    | "float"       { $$.w[0].word = new_typenodehl(D_FLOAT); }
    | "double"      { $$.w[0].word = new_typenodehl(D_DOUBLE); }
    | "signed"      { $$.w[0].word = new_typenodehl(D_SIGNED); }
    | "unsigned"    { $$.w[0].word = new_typenodehl(D_UNSIGNED); }
    | "void"        { $$.w[0].word = new_typenodehl(D_VOID); }
    ;

tag_type
    : struct_or_union_specifier
    | enum_specifier        { TYPE($$) = one_node_list($1.w[0].word); }
    ;

struct_or_union_specifier
    : struct_or_union '{' struct_declaration_list '}'
        { TYPE($$) = aggregate_name($1.w[0].num, nullptr, nullptr, TYPE($3)); }
    | struct_or_union any_name base_clause_opt '{' struct_declaration_list '}'
        { TYPE($$) = aggregate_name($1.w[0].num, $2.w[0].str, TYPE($3), TYPE($5)); }
    | struct_or_union any_name
        { TYPE($$) = aggregate_name($1.w[0].num, $2.w[0].str, nullptr, nullptr); }
    ;

base_clause_opt
    : %empty                    { TYPE($$) = nullptr; }
    | ':' '(' type_name ')'     { $$ = $3; }
    | ':' TYPE_NAME
        {
            /* A base given by a typedef name is not supported. */
            post_error(1100);
            YYABORT;
        }
    ;

struct_or_union
    : "struct"      { $$.w[0].num = 0; }
    | "union"       { $$.w[0].num = 1; }
    ;

struct_declaration_list
    : struct_declaration
    | struct_declaration_list struct_declaration    { append_list(TYPE($1), TYPE($2)); }
    ;

struct_declaration
    : tagged_type_specifiers ';'
        { TYPE($$) = member_declaring_list(nullptr, TYPE($1), nullptr, nullptr, nullptr); }
    | typed_member_list ';'
    | untyped_member_list ';'
    ;

untyped_member_list
    : type_qualifier_list member_name_declarator
        {
            TYPE($$) = member_declaring_list(nullptr, TYPE($1), NODE($2), $2.w[1].type, $2.w[2].node);
            $$.w[1].type = TYPE($1);
        }
    | untyped_member_list ',' member_name_declarator
        { member_declaring_list(TYPE($1), $1.w[1].type, NODE($3), $3.w[1].type, $3.w[2].node); }
    ;

typed_member_list
    : type_specifiers member_declarator
        {
            TYPE($$) = member_declaring_list(nullptr, TYPE($1), NODE($2), $2.w[1].type, $2.w[2].node);
            $$.w[1].type = TYPE($1);
        }
    | typed_member_list ',' member_declarator
        { member_declaring_list(TYPE($1), $1.w[1].type, NODE($3), $3.w[1].type, $3.w[2].node); }
    ;

member_declarator
    : declarator bit_field_width    { $$.w[2].node = NODE($2); }
    | declarator                    { $$.w[2].node = nullptr; }
    | bit_field_width
        {
            $$.w[2].node = NODE($1);
            $$.w[0].node = nullptr;
            $$.w[1].type = nullptr;
        }
    ;

member_name_declarator
    : name_declarator bit_field_width   { $$.w[2].node = NODE($2); }
    | name_declarator                   { $$.w[2].node = nullptr; }
    | bit_field_width
        {
            $$.w[2].node = NODE($1);
            $$.w[0].node = nullptr;
            $$.w[1].type = nullptr;
        }
    ;

bit_field_width
    : ':' constant_expression   { $$ = $2; }
    ;

enum_specifier
    : "enum" '{' enumerator_list '}'
        { $$.w[0].word = enum_specifier(nullptr, $3.w[0].en); }
    | "enum" any_name '{' enumerator_list '}'
        { $$.w[0].word = enum_specifier($2.w[0].str, $4.w[0].en); }
    | "enum" any_name '{' enumerator_list ',' '}'
        { $$.w[0].word = enum_specifier($2.w[0].str, $4.w[0].en); }
    | "enum" any_name
        { $$.w[0].word = enum_specifier($2.w[0].str, nullptr); }
    ;

enumerator_list
    : any_name enumerator_value_opt
        { $$.w[0].en = new_enumhl($1.w[0].str, NODE($2)); $$.w[1].en = $$.w[0].en; }
    | enumerator_list ',' any_name enumerator_value_opt
        { $$.w[1].en = new_enumhl($3.w[0].str, NODE($4)); enumhl_link($1.w[1].en, $$.w[1].en); }
    ;

enumerator_value_opt
    : %empty                        { NODE($$) = nullptr; }
    | '=' constant_expression       { $$ = $2; }
    ;

parameter_type_list
    : parameter_list                { $$.w[0].param = parameter_type_list($1.w[0].param); }
    | parameter_list ',' "..."      { paramhl_link($1.w[1].param, new_ellipsis_paramhl()); }
    ;

parameter_list
    : parameter_declaration                     { $$.w[1].param = $1.w[0].param; }
    | parameter_list ',' parameter_declaration  { paramhl_link($1.w[1].param, $3.w[0].param); $$.w[1].param = $3.w[0].param; }
    ;

parameter_declaration
    : declaration_specifiers                                { $$.w[0].param = parameter(TYPE($1), nullptr, nullptr); }
    | declaration_specifiers abstract_declarator            { $$.w[0].param = parameter(TYPE($1), nullptr, TYPE($2)); }
    | declaration_specifiers name_declarator                { $$.w[0].param = parameter(TYPE($1), NODE($2), $2.w[1].type); }
    | declaration_specifiers param_typedef_name_declarator  { $$.w[0].param = parameter(TYPE($1), NODE($2), $2.w[1].type); }
    | storage_qualifier_list                                { $$.w[0].param = parameter(TYPE($1), nullptr, nullptr); }
    | storage_qualifier_list abstract_declarator            { $$.w[0].param = parameter(TYPE($1), nullptr, TYPE($2)); }
    | storage_qualifier_list name_declarator                { $$.w[0].param = parameter(TYPE($1), NODE($2), $2.w[1].type); }
    | type_specifiers                                       { $$.w[0].param = parameter(TYPE($1), nullptr, nullptr); }
    | type_specifiers abstract_declarator                   { $$.w[0].param = parameter(TYPE($1), nullptr, TYPE($2)); }
    | type_specifiers name_declarator                       { $$.w[0].param = parameter(TYPE($1), NODE($2), $2.w[1].type); }
    | type_specifiers param_typedef_name_declarator         { $$.w[0].param = parameter(TYPE($1), NODE($2), $2.w[1].type); }
    | type_qualifier_list                                   { $$.w[0].param = parameter(TYPE($1), nullptr, nullptr); }
    | type_qualifier_list abstract_declarator               { $$.w[0].param = parameter(TYPE($1), nullptr, TYPE($2)); }
    | type_qualifier_list name_declarator                   { $$.w[0].param = parameter(TYPE($1), NODE($2), $2.w[1].type); }
    ;

identifier_list
    : IDENTIFIER                        { free($1.w[0].str); }
    | identifier_list ',' IDENTIFIER    { free($3.w[0].str); }
    ;

any_name
    : IDENTIFIER
    | TYPE_NAME
    ;

type_name
    : type_specifiers
    | type_specifiers abstract_declarator       { TYPE($$) = type_name_list(TYPE($1), TYPE($2)); }
    | type_qualifier_list
    | type_qualifier_list abstract_declarator   { TYPE($$) = type_name_list(TYPE($1), TYPE($2)); }
    ;

initializer_opt
    : %empty            { NODE($$) = new_nop(); }
    | '=' initializer   { $$ = $2; }
    ;

initializer
    : '{' initializer_list '}'          { $$ = $2; initializer_list_close(NODE($$)); }
    | '{' initializer_list ',' '}'      { $$ = $2; initializer_list_close(NODE($$)); }
    | assignment_expression
    | '{' '}'
        {
            post_error(1221);
            NODE($$) = new_nop();
        }
    ;

initializer_list
    : initializer                       { NODE($$) = initializer_list(nullptr, NODE($1)); }
    | initializer_list ',' initializer  { NODE($$) = initializer_list(NODE($1), NODE($3)); }
    ;

/* ---- declarators ---- */

declarator
    : name_declarator
    | typedef_name_declarator
    ;

typedef_name_declarator
    : paren_typedef_name_declarator
    | param_typedef_name_declarator
    ;

param_typedef_name_declarator
    : TYPE_NAME                     { set_declarator($$, typedef_name_ident($1), new_typehl()); }
    | TYPE_NAME abstract_suffix     { set_declarator($$, typedef_name_ident($1), TYPE($2)); }
    | pointer_typedef_name_declarator
    ;

pointer_typedef_name_declarator
    : enclosed_typedef_name_declarator
    | '*' param_typedef_name_declarator                         { $$ = $2; add_pointer($$); }
    | '*' type_qualifier_list param_typedef_name_declarator     { $$ = $3; add_qualified_pointer($$, TYPE($2)); }
    ;

enclosed_typedef_name_declarator
    : '(' pointer_typedef_name_declarator ')'                   { $$ = $2; }
    | '(' pointer_typedef_name_declarator ')' abstract_suffix   { $$ = $2; add_suffix($$, TYPE($4)); }
    ;

paren_typedef_name_declarator
    : paren_suffixed_typedef_name_declarator
    | '*' '(' bare_typedef_name_declarator ')'                      { $$ = $3; add_pointer($$); }
    | '*' type_qualifier_list '(' bare_typedef_name_declarator ')'  { $$ = $4; add_qualified_pointer($$, TYPE($2)); }
    | '*' paren_typedef_name_declarator                             { $$ = $2; add_pointer($$); }
    | '*' type_qualifier_list paren_typedef_name_declarator         { $$ = $3; add_qualified_pointer($$, TYPE($2)); }
    ;

paren_suffixed_typedef_name_declarator
    : '(' paren_typedef_name_declarator ')'                         { $$ = $2; }
    | '(' bare_typedef_name_declarator abstract_suffix ')'
        {
            $$ = $2;
            typehl_free($$.w[1].type);
            $$.w[1].type = TYPE($3);
        }
    | '(' paren_typedef_name_declarator ')' abstract_suffix         { $$ = $2; add_suffix($$, TYPE($4)); }
    ;

bare_typedef_name_declarator
    : TYPE_NAME                                 { set_declarator($$, typedef_name_ident($1), new_typehl()); }
    | '(' bare_typedef_name_declarator ')'      { $$ = $2; }
    ;

name_declarator
    : pointer_name_declarator
    | plain_name_declarator
    ;

pointer_name_declarator
    : suffixed_name_declarator
    | '*' name_declarator                       { $$ = $2; add_pointer($$); }
    | '*' type_qualifier_list name_declarator   { $$ = $3; add_qualified_pointer($$, TYPE($2)); }
    ;

suffixed_name_declarator
    : plain_name_declarator abstract_suffix
        {
            /* The suffix applies first, then whatever the inner list holds. */
            typehl *inner = $1.w[1].type;
            $$.w[1].type = TYPE($2);
            append_list($$.w[1].type, inner);
        }
    | '(' pointer_name_declarator ')'                   { $$ = $2; }
    | '(' pointer_name_declarator ')' abstract_suffix   { $$ = $2; add_suffix($$, TYPE($4)); }
    ;

plain_name_declarator
    : IDENTIFIER                            { set_declarator($$, identifier($1.w[0].str), new_typehl()); }
    | '(' plain_name_declarator ')'         { $$ = $2; }
    ;

old_style_declarator
    : old_style_suffixed_declarator
    | '*' old_style_declarator
    | '*' type_qualifier_list old_style_declarator
    ;

old_style_suffixed_declarator
    : plain_name_declarator '(' identifier_list ')'
    | '(' old_style_declarator ')'
    | '(' old_style_declarator ')' abstract_suffix
    ;

abstract_declarator
    : pointer_abstract_declarator
    | enclosed_abstract_declarator
    | abstract_suffix
    ;

abstract_suffix
    : array_suffix_list
    | '(' ')'                       { TYPE($$) = one_node_list(function_node(nullptr, 0)); }
    | '(' parameter_type_list ')'   { TYPE($$) = one_node_list(function_node($2.w[0].param, 1)); }
    ;

array_suffix_list
    : '[' ']'                                           { TYPE($$) = one_node_list(array_node(nullptr)); }
    | '[' constant_expression ']'                       { TYPE($$) = one_node_list(array_node(NODE($2))); }
    | array_suffix_list '[' constant_expression ']'     { typehl_append(TYPE($1), array_node(NODE($3))); }
    ;

pointer_abstract_declarator
    : '*'                           { TYPE($$) = one_node_list(new_typenodehl(D_POINTER)); }
    | '*' type_qualifier_list
        {
            TYPE($$) = TYPE($2);
            typehl_append(TYPE($$), new_typenodehl(D_POINTER));
        }
    | '*' abstract_declarator
        {
            TYPE($$) = TYPE($2);
            typehl_append(TYPE($$), new_typenodehl(D_POINTER));
        }
    | '*' type_qualifier_list abstract_declarator
        {
            TYPE($$) = TYPE($3);
            append_list(TYPE($$), TYPE($2));
            typehl_append(TYPE($$), new_typenodehl(D_POINTER));
        }
    ;

enclosed_abstract_declarator
    : '(' pointer_abstract_declarator ')'                   { $$ = $2; }
    | '(' enclosed_abstract_declarator ')'                  { $$ = $2; }
    | '(' abstract_suffix ')'                               { $$ = $2; }
    | '(' pointer_abstract_declarator ')' abstract_suffix   { $$ = $2; append_list(TYPE($$), TYPE($4)); }
    ;

/* ---- external definitions ---- */

translation_unit
    : external_definition_list
    ;

external_definition_list
    : external_definition
        { ast = NODE($1); }
    | external_definition_list external_definition
        { ast = new_pcodehl(H_DEFLST, ast, NODE($2), pos_of(ast)); }
    ;

external_definition
    : function_definition
    | declaration
    | pragma_line
    ;

function_definition
    : name_declarator compound_statement
        { NODE($$) = function_definition_action(nullptr, $1, NODE($2)); }
    | declaration_specifiers name_declarator compound_statement
        { NODE($$) = function_definition_action(TYPE($1), $2, NODE($3)); }
    | type_specifiers name_declarator compound_statement
        { NODE($$) = function_definition_action(TYPE($1), $2, NODE($3)); }
    | storage_qualifier_list name_declarator compound_statement
        { NODE($$) = function_definition_action(TYPE($1), $2, NODE($3)); }
    | type_qualifier_list name_declarator compound_statement
        { NODE($$) = function_definition_action(TYPE($1), $2, NODE($3)); }
    | old_style_declarator compound_statement                                       { post_error(1302); YYABORT; }
    | declaration_specifiers old_style_declarator compound_statement                { post_error(1302); YYABORT; }
    | type_specifiers old_style_declarator compound_statement                       { post_error(1302); YYABORT; }
    | storage_qualifier_list old_style_declarator compound_statement                { post_error(1302); YYABORT; }
    | type_qualifier_list old_style_declarator compound_statement                   { post_error(1302); YYABORT; }
    | old_style_declarator declaration_list compound_statement                      { post_error(1302); YYABORT; }
    | declaration_specifiers old_style_declarator declaration_list compound_statement { post_error(1302); YYABORT; }
    | type_specifiers old_style_declarator declaration_list compound_statement      { post_error(1302); YYABORT; }
    | storage_qualifier_list old_style_declarator declaration_list compound_statement { post_error(1302); YYABORT; }
    | type_qualifier_list old_style_declarator declaration_list compound_statement  { post_error(1302); YYABORT; }
    ;

%%

/* The generated parser is complete; from here on the names are the
 * compiler's own. */
#undef yyparse
#undef yylex
#undef yyerror
#undef yylval
#undef yychar
#undef yynerrs
#undef yydebug

namespace kz {

parser_value &yylval = kzcc_lval;

int yyinitparse() {
    yyinitlex();
    enter_typedef_scope();
    return 0;
}

int yyparse() {
    ast = nullptr;
    parser_stacks_guard release{s_stacks};
    return kzcc_parse() == 0 ? 0 : 1;
}

void yyuninitparse() {
    exit_typedef_scope();
    yyuninitlex();
}

pcodehl *hl_get_ast() { return ast; }

}  // namespace kz
