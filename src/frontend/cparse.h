// The C parser: set-up, the parse of the preprocessed file into a syntax
// tree, its release, and the builders that the grammar's actions call.
#pragma once

#include <cstdio>

#include "common/srcpos.h"
#include "frontend/cparse_value.h"
#include "frontend/pcodehl.h"

namespace kz {

// The scanner's input stream: the preprocessed file, opened by main.
extern FILE *yyin;

// The value of the token just read.
extern parser_value &yylval;

// The parser's stacks grow on the heap up to this many entries; a
// construct nested deeper ends the parse with "yacc stack overflow" at the
// line being read.
constexpr long PARSER_STACK_LIMIT = 1L << 20;

int yyinitparse();
// 0 when the input was accepted, 1 when the parse ended early.
int yyparse();
void yyuninitparse();
// Root of the syntax tree, or null.
pcodehl *hl_get_ast();

// The current position: the line, and a new heap copy of the file name.
// Kept as the parser's interface; nothing in this compiler calls it, since
// the actions are handed their positions as src_pos values.
void getLineno(long *line, char **file);

// ---- builders of the syntax tree ----

pcodehl *new_nop();
// The name string an H_IDENT node holds.
const char *pcodehl_name(const pcodehl *ident);

pcodehl *identifier(char *name);
pcodehl *constant_primary_expression(hl_word type, hl_word value);
pcodehl *string_literal_expression(char *bytes, hl_word length);
// Grows the first literal of value by the second (which is consumed).
void join_string_literals(parser_value &first, const parser_value &second);
pcodehl *index_expression(pcodehl *array, pcodehl *index);
// args: the first H_ARG, or null for an empty list.
pcodehl *call_expression(pcodehl *callee, pcodehl *args);
pcodehl *pre_increment_expression(pcodehl *operand);
pcodehl *post_increment_expression(pcodehl *operand);
pcodehl *pre_decrement_expression(pcodehl *operand);
pcodehl *post_decrement_expression(pcodehl *operand);
// is_dot: 1 for '.', 0 for '->'.
pcodehl *member_access_expression(pcodehl *operand, char *member, int is_dot);
// With a null list, a new chain of one argument; otherwise the argument is
// linked at the chain's end and the chain returned.
pcodehl *argument_expression(pcodehl *list, pcodehl *arg);
pcodehl *unary_expression(hl_word op, pcodehl *operand);
pcodehl *builtin_ittype_expression(pcodehl *operand);
pcodehl *sizeof_expression_expression(pcodehl *operand);
pcodehl *sizeof_type_expression(typehl *type);
pcodehl *explicit_cast_expression(typehl *type, pcodehl *operand);
pcodehl *multiplicative_expression(hl_word op, pcodehl *left, pcodehl *right);
pcodehl *additive_expression(hl_word op, pcodehl *left, pcodehl *right);
pcodehl *shift_expression(hl_word op, pcodehl *left, pcodehl *right);
pcodehl *comparison_expression(hl_word op, pcodehl *left, pcodehl *right);
pcodehl *binary_bitwise_expression(hl_word op, pcodehl *left, pcodehl *right);
pcodehl *logical_expression(hl_word op, pcodehl *left, pcodehl *right);
pcodehl *conditional_expression(pcodehl *cond, pcodehl *if_true, pcodehl *if_false);
pcodehl *assignment_expression(hl_word op, pcodehl *target, pcodehl *value);
pcodehl *comma_expression(pcodehl *left, pcodehl *right);
pcodehl *constant_expression(pcodehl *expr);

pcodehl *enumerated_label_statement(char *text, hl_word type, hl_word value, pcodehl *statement, long line);
// The H_PRAGMA node holding a copy of a PRAGMA token's record; the record
// the token pointed to is freed.
pcodehl *pragma_statement(const parser_value &token);
pcodehl *label_statement(char *name, pcodehl *statement, long line);
pcodehl *case_label_statement(pcodehl *expr, pcodehl *statement, long line);
pcodehl *default_label_statement(pcodehl *statement, long line);
pcodehl *if_statement(pcodehl *cond, pcodehl *statement);
pcodehl *if_else_statement(pcodehl *cond, pcodehl *then_part, pcodehl *else_part, long else_line);
pcodehl *switch_statement(pcodehl *expr, pcodehl *body, long line);
pcodehl *while_statement(pcodehl *cond, pcodehl *body, long line);
pcodehl *do_statement(pcodehl *cond, pcodehl *body, long line);
pcodehl *for_statement(pcodehl *first, pcodehl *cond, pcodehl *third, pcodehl *body, long line);
pcodehl *goto_statement(char *name);
pcodehl *continue_statement();
pcodehl *break_statement();
pcodehl *return_statement(pcodehl *value);
// open: the value of the '{' (its line and its file, the shared copy of
// hl_file_name); decls and stmts may be null.
pcodehl *compound_statement(const parser_value &open, pcodehl *decls, pcodehl *stmts);
pcodehl *asm_statement(hinst *first);

// One H_DECL for a declarator; specifiers may be null.
pcodehl *new_declaring_list(typehl *specifiers, pcodehl *name, typehl *derivations, pcodehl *init);
// A later declarator of the same declaration, joined to the earlier ones.
pcodehl *declaring_list(pcodehl *earlier, typehl *specifiers, pcodehl *name, typehl *derivations, pcodehl *init);
// Appends one D_MEMBER node to members (a new list when null) and returns
// the list; name may be null (an unnamed member), derivations too.
typehl *member_declaring_list(typehl *members, typehl *specifiers, pcodehl *name, typehl *derivations,
                              pcodehl *width);
// kind 0 struct, 1 union; a null tag gets a made-up name (tag is consumed).
typehl *aggregate_name(hl_word kind, char *tag, typehl *base, typehl *members);
typenodehl *enum_specifier(char *tag, enumhl *list);
typenodehl *array_node(pcodehl *bound);
typenodehl *function_node(paramhl *params, int prototype);
pcodehl *sue_specifier(typehl *specifiers);
pcodehl *declaration_list(pcodehl *earlier, pcodehl *decl);
pcodehl *function_definition(typehl *specifiers, typehl *derivations, const char *name, pcodehl *body, src_pos pos);
pcodehl *initializer_list(pcodehl *list, pcodehl *item);
// Marks the root link of a braced initializer list.
void initializer_list_close(pcodehl *list);
pcodehl *pcodehl_head_list(int opcode, pcodehl *item, pcodehl *list);
// Appends item to list under a new link. Kept as the tree builders'
// interface; nothing in this compiler calls it yet.
pcodehl *pcodehl_tail_list(int opcode, pcodehl *list, pcodehl *item, src_pos pos);

// A copy of a TYPE_NAME token's typedef list (its name copy is released).
typehl *typedef_type_copy(parser_value &token);

enumhl *new_enumhl(char *name, pcodehl *value);
void enumhl_link(enumhl *first, enumhl *item);
paramhl *new_paramhl();
paramhl *new_ellipsis_paramhl();
void paramhl_link(paramhl *first, paramhl *item);
// A parameter list that is exactly one entry of type void alone means none.
paramhl *parameter_type_list(paramhl *list);

}  // namespace kz
