// The builders that the grammar's actions call: one per construct, each
// making the syntax-tree node or specifier list of its construct.
#include <cstdlib>
#include <cstring>

#include "common/assert.h"
#include "common/alloc.h"
#include "common/cerror.h"
#include "common/strutil.h"
#include "frontend/asm.h"
#include "frontend/builtin.h"
#include "frontend/cparse.h"
#include "frontend/cparse_tokens.h"
#include "frontend/interhl.h"
#include "frontend/pragma.h"
#include "frontend/symtbl.h"

namespace kz {

namespace {

// A node at the scanner's current position.
pcodehl *s_node(int opcode, pcodehl *left, pcodehl *right) {
    // The position is where the scanner stands when the action runs, which can be past the start
    // of a construct that spans several lines. Builders that need the starting line use one of the
    // two helpers below.
    return new_pcodehl(opcode, left, right, {yylineno, yyfilename.c_str()});
}

// A node at the current file and the given line.
pcodehl *s_node_at_line(int opcode, pcodehl *left, pcodehl *right, long line) {
    return new_pcodehl(opcode, left, right, {line, yyfilename.c_str()});
}

// A node at another node's position.
pcodehl *s_node_at(int opcode, pcodehl *left, pcodehl *right, const pcodehl *where) {
    return new_pcodehl(opcode, left, right, pos_of(where));
}


// A tag name, or a made-up one for an untagged aggregate or enum.
char *s_tag_name(char *tag) {
    // The caller gets a heap string either way: the given tag is handed on without a copy, and a
    // made-up name is duplicated because the buffer ends with this call.
    if (tag) return tag;
    char buffer[64];
    sym_get_fake_tag_name(buffer, sizeof buffer);
    return kz_strdup(buffer);
}

pcodehl *s_binary(int opcode, pcodehl *left, pcodehl *right) { return s_node(opcode, left, right); }

// Builds the H_DECL of one declarator: a copy of the specifiers goes behind
// the derivations. The typedef word is looked for in the combined list, or
// in the specifiers alone for the later declarators of a declaration.
pcodehl *s_declare(typehl *specifiers, bool test_specifiers, pcodehl *name, typehl *derivations, pcodehl *init) {
    // Gives the specifiers a list to be appended to, and data[0] of the H_DECL a list even for a
    // plain name.
    if (!derivations) derivations = new_typehl();
    if (specifiers) {
        // One specifier list serves every declarator of a declaration, as in int a, *b; so each
        // gets its own copy. After the append the nodes belong to derivations, and only the copy's
        // empty shell is freed.
        typehl *copy = typehl_copy(specifiers);
        typehl_append(derivations, copy->head);
        free(copy);
    }
    KZ_ASSERT(name->opcode == H_IDENT);
    // function_definition passes null specifiers and the parameter's whole type as derivations, so
    // for parameters it is the combined list that must be searched.
    const typehl *test = test_specifiers ? specifiers : derivations;
    bool is_typedef = false;
    for (const typenodehl *n = test ? test->head : nullptr; n; n = n->next)
        if (n->code == D_TYPEDEF) is_typedef = true;
    pcodehl *decl;
    if (is_typedef) {
        // This points into the name node, so that node is released last, after the typedef is
        // declared, the error posted and the position taken.
        const char *text = pcodehl_name(name);
        s_declare_typedef(text, derivations);
        // An H_NOP stands for an absent initializer and is not an error.
        if (init && init->opcode != H_NOP) post_error(1220, text);
        hl_free_ast(init);
        // A typedef leaves an H_DECL whose left child is H_NOP instead of a name, at the name's
        // position, and without an initializer.
        decl = s_node_at(H_DECL, s_node_at(H_NOP, nullptr, nullptr, name), nullptr, name);
        hl_free_ast(name);
    } else {
        // Here the name node and the initializer become children of the declaration, so neither is
        // released.
        decl = s_node_at(H_DECL, name, init, name);
    }
    decl->data[0] = reinterpret_cast<hl_word>(derivations);
    return decl;
}

}  // namespace

void getLineno(long *line, char **file) {
    *line = yylineno;
    *file = kz_strdup(yyfilename.c_str());
}

// The placeholder for an empty place in the tree: no arguments, no declarations, no statements, or
// the end of an argument chain.
pcodehl *new_nop() { return s_node(H_NOP, nullptr, nullptr); }

const char *pcodehl_name(const pcodehl *ident) { return reinterpret_cast<const char *>(ident->data[0]); }

// ---- expressions ----

pcodehl *identifier(char *name) {
    pcodehl *node = s_node(H_IDENT, nullptr, nullptr);
    node->data[0] = reinterpret_cast<hl_word>(name);
    // Stays 0 unless call_expression later sets it to mark the name as one that is called.
    node->data[1] = 0;
    return node;
}

pcodehl *constant_primary_expression(hl_word type, hl_word value) {
    pcodehl *node = s_node(H_CNST, nullptr, nullptr);
    node->data[0] = type;
    node->data[1] = value;
    return node;
}

pcodehl *string_literal_expression(char *bytes, hl_word length) {
    pcodehl *node = s_node(H_STRING, nullptr, nullptr);
    node->data[0] = reinterpret_cast<hl_word>(bytes);
    node->data[1] = length;
    return node;
}

// Lengths are counted, not measured, so zero bytes inside a literal survive. Joining "ab" (2) and
// "c" (1) allocates 4 bytes, puts c at index 2 and the terminator at 3, and records length 3. The
// second token still holds its freed pointer afterwards and must not be used again.
void join_string_literals(parser_value &first, const parser_value &second) {
    size_t a = static_cast<size_t>(first.w[1].num);
    size_t b = static_cast<size_t>(second.w[1].num);
    char *joined = static_cast<char *>(realloc(first.w[0].str, a + b + 1));
    if (!joined) post_error(101);
    memcpy(joined + a, second.w[0].str, b);
    joined[a + b] = '\0';
    free(second.w[0].str);
    first.w[0].str = joined;
    first.w[1].num = static_cast<hl_word>(a + b);
}

pcodehl *index_expression(pcodehl *array, pcodehl *index) { return s_node(H_INDEX, array, index); }

pcodehl *call_expression(pcodehl *callee, pcodehl *args) {
    // Only a callee that is a plain name is marked; for any other callee expression data[1] means
    // something else or nothing.
    if (callee->opcode == H_IDENT) callee->data[1] = 1;
    return s_node(H_CALL, callee, args ? args : new_nop());
}

pcodehl *pre_increment_expression(pcodehl *operand) { return s_node(H_PREINC, operand, nullptr); }
pcodehl *post_increment_expression(pcodehl *operand) { return s_node(H_PSTINC, operand, nullptr); }
pcodehl *pre_decrement_expression(pcodehl *operand) { return s_node(H_PREDEC, operand, nullptr); }
pcodehl *post_decrement_expression(pcodehl *operand) { return s_node(H_PSTDEC, operand, nullptr); }

pcodehl *member_access_expression(pcodehl *operand, char *member, int is_dot) {
    pcodehl *node = s_node(H_MEMBER, operand, nullptr);
    node->data[0] = reinterpret_cast<hl_word>(member);
    node->data[1] = is_dot;
    return node;
}

// For f(a, b) the chain is H_ARG(a, H_ARG(b, H_NOP)). The first link is returned each time, so the
// caller's list pointer stays valid while the chain grows at its end.
pcodehl *argument_expression(pcodehl *list, pcodehl *arg) {
    if (!list) return s_node(H_ARG, arg, new_nop());
    pcodehl *last = list;
    while (last->right && last->right->opcode == H_ARG) last = last->right;
    // The end marker moves behind the new argument.
    last->right = s_node(H_ARG, arg, last->right);
    return list;
}

// The operator comes as its character. '&', '*', '+' and '-' also have binary meanings, which the
// binary builders map to other opcodes, so the caller must pick the builder by the grammar rule.
pcodehl *unary_expression(hl_word op, pcodehl *operand) {
    int opcode;
    switch (op) {
    case '&': opcode = H_REF; break;
    case '*': opcode = H_INDIR; break;
    case '+': opcode = H_PLUS; break;
    case '-': opcode = H_MINUS; break;
    case '~': opcode = H_BNOT; break;
    case '!': opcode = H_LNOT; break;
    // A string literal is never null, so its negation is false and the assertion fails whenever an
    // operator without a case gets here. The other operator builders end the same way.
    default: KZ_ASSERT(!"unary operator");
    }
    return s_node(opcode, operand, nullptr);
}

pcodehl *builtin_ittype_expression(pcodehl *operand) { return s_node(H_ITTYPE, operand, nullptr); }
pcodehl *sizeof_expression_expression(pcodehl *operand) { return s_node(H_SIZEOFEXPR, operand, nullptr); }

pcodehl *sizeof_type_expression(typehl *type) {
    pcodehl *node = s_node(H_SIZEOFTYPE, nullptr, nullptr);
    node->data[0] = reinterpret_cast<hl_word>(type);
    return node;
}

// The type goes into data[0] and the operand into left, which is where the assembly operand
// folding looks when it skips a cast.
pcodehl *explicit_cast_expression(typehl *type, pcodehl *operand) {
    pcodehl *node = s_node(H_CAST, operand, nullptr);
    node->data[0] = reinterpret_cast<hl_word>(type);
    return node;
}

pcodehl *multiplicative_expression(hl_word op, pcodehl *left, pcodehl *right) {
    switch (op) {
    case '*': return s_binary(H_MUL, left, right);
    case '/': return s_binary(H_DIV, left, right);
    case '%': return s_binary(H_MOD, left, right);
    }
    KZ_ASSERT(!"multiplicative operator");
}

pcodehl *additive_expression(hl_word op, pcodehl *left, pcodehl *right) {
    switch (op) {
    case '+': return s_binary(H_ADD, left, right);
    case '-': return s_binary(H_SUB, left, right);
    }
    KZ_ASSERT(!"additive operator");
}

pcodehl *shift_expression(hl_word op, pcodehl *left, pcodehl *right) {
    switch (op) {
    case LEFT_OP: return s_binary(H_SHL, left, right);
    case RIGHT_OP: return s_binary(H_SHR, left, right);
    }
    KZ_ASSERT(!"shift operator");
}

// One-character operators arrive as the character itself, longer ones as token codes from the
// scanner's token list, so both kinds can share one switch.
pcodehl *comparison_expression(hl_word op, pcodehl *left, pcodehl *right) {
    switch (op) {
    case '<': return s_binary(H_LT, left, right);
    case '>': return s_binary(H_GT, left, right);
    case LE_OP: return s_binary(H_LTE, left, right);
    case GE_OP: return s_binary(H_GTE, left, right);
    case EQ_OP: return s_binary(H_EQ, left, right);
    case NE_OP: return s_binary(H_NE, left, right);
    }
    KZ_ASSERT(!"comparison operator");
}

pcodehl *binary_bitwise_expression(hl_word op, pcodehl *left, pcodehl *right) {
    switch (op) {
    case '&': return s_binary(H_BAND, left, right);
    case '^': return s_binary(H_BXOR, left, right);
    case '|': return s_binary(H_BOR, left, right);
    }
    KZ_ASSERT(!"bitwise operator");
}

pcodehl *logical_expression(hl_word op, pcodehl *left, pcodehl *right) {
    switch (op) {
    case AND_OP: return s_binary(H_LAND, left, right);
    case OR_OP: return s_binary(H_LOR, left, right);
    }
    KZ_ASSERT(!"logical operator");
}

// A node has two children, so the three parts need two nodes: H_COND(cond, H_CONDSEP(if_true,
// if_false)).
pcodehl *conditional_expression(pcodehl *cond, pcodehl *if_true, pcodehl *if_false) {
    return s_node(H_COND, cond, s_node(H_CONDSEP, if_true, if_false));
}

// The target is the left child and the value the right for plain and compound assignment alike; a
// += b stays one H_ADDA node and is not expanded into an addition.
pcodehl *assignment_expression(hl_word op, pcodehl *target, pcodehl *value) {
    int opcode;
    switch (op) {
    case '=': opcode = H_ASSIGN; break;
    case MUL_ASSIGN: opcode = H_MULA; break;
    case DIV_ASSIGN: opcode = H_DIVA; break;
    case MOD_ASSIGN: opcode = H_MODA; break;
    case ADD_ASSIGN: opcode = H_ADDA; break;
    case SUB_ASSIGN: opcode = H_SUBA; break;
    case LEFT_ASSIGN: opcode = H_SHLA; break;
    case RIGHT_ASSIGN: opcode = H_SHRA; break;
    case AND_ASSIGN: opcode = H_ANDA; break;
    case XOR_ASSIGN: opcode = H_XORA; break;
    case OR_ASSIGN: opcode = H_ORA; break;
    default: KZ_ASSERT(!"assignment operator");
    }
    return s_node(opcode, target, value);
}

pcodehl *comma_expression(pcodehl *left, pcodehl *right) { return s_node(H_COMMA, left, right); }

// No folding happens here; the tree is passed on as it was built.
pcodehl *constant_expression(pcodehl *expr) { return expr; }

// ---- statements ----

pcodehl *enumerated_label_statement(char *text, hl_word type, hl_word value, pcodehl *statement, long line) {
    pcodehl *node = s_node_at_line(H_ENUM_LABEL, statement, nullptr, line);
    // The node holds the finished label, such as "L3" for the text "L" and the value 3.
    // make_enum_label_text builds a new string, so the original text is released right after.
    node->data[0] = reinterpret_cast<hl_word>(make_enum_label_text(text, static_cast<int>(type),
                                                                   static_cast<uint32_t>(value)));
    free(text);
    return node;
}

pcodehl *pragma_statement(const parser_value &token) {
    pragma_record *record = static_cast<pragma_record *>(token.w[0].ptr);
    pcodehl *node = new_pcodehl(H_PRAGMA, nullptr, nullptr, {record->line, record->file ? record->file : ""});
    // The record is copied byte for byte into the node's data words, so it must fit. The strings
    // it points to now belong to the node, which is why only the record itself is freed below.
    static_assert(sizeof *record <= HL_VALUE_WORDS * sizeof(hl_word));
    memcpy(node->data, record, sizeof *record);
    free(record);
    return node;
}

pcodehl *label_statement(char *name, pcodehl *statement, long line) {
    pcodehl *node = s_node_at_line(H_LABEL, statement, nullptr, line);
    node->data[0] = reinterpret_cast<hl_word>(name);
    return node;
}

// The case expression takes the left child and the statement the right, whereas H_DEFAULT and
// H_LABEL have their statement on the left.
pcodehl *case_label_statement(pcodehl *expr, pcodehl *statement, long line) {
    return s_node_at_line(H_CASE, expr, statement, line);
}

pcodehl *default_label_statement(pcodehl *statement, long line) {
    return s_node_at_line(H_DEFAULT, statement, nullptr, line);
}

// The node takes the condition's position, so cond must not be null.
pcodehl *if_statement(pcodehl *cond, pcodehl *statement) { return s_node_at(H_IF, cond, statement, cond); }

pcodehl *if_else_statement(pcodehl *cond, pcodehl *then_part, pcodehl *else_part, long else_line) {
    // The two branches share an H_ELSE node, giving H_IFE(cond, H_ELSE(then_part, else_part)). It
    // carries the else line, while the H_IFE carries the condition's position.
    pcodehl *branches = s_node_at_line(H_ELSE, then_part, else_part, else_line);
    return s_node_at(H_IFE, cond, branches, cond);
}

pcodehl *switch_statement(pcodehl *expr, pcodehl *body, long line) {
    return s_node_at_line(H_SWITCH, expr, body, line);
}

pcodehl *while_statement(pcodehl *cond, pcodehl *body, long line) {
    return s_node_at_line(H_WHILE, cond, body, line);
}

pcodehl *do_statement(pcodehl *cond, pcodehl *body, long line) { return s_node_at_line(H_DO, cond, body, line); }

// Built from the inside out, since each node is the right child of the one before: H_FORPRE(first,
// H_FORCOND(cond, H_FORPOST(third, body))). All three carry the same line.
pcodehl *for_statement(pcodehl *first, pcodehl *cond, pcodehl *third, pcodehl *body, long line) {
    pcodehl *post = s_node_at_line(H_FORPOST, third, body, line);
    pcodehl *test = s_node_at_line(H_FORCOND, cond, post, line);
    return s_node_at_line(H_FORPRE, first, test, line);
}

// The label name is wrapped in an H_IDENT child, unlike in label_statement, which stores the
// string in its own data[0].
pcodehl *goto_statement(char *name) { return s_node(H_JMP, identifier(name), nullptr); }
pcodehl *continue_statement() { return s_node(H_CONTINUE, nullptr, nullptr); }
pcodehl *break_statement() { return s_node(H_BREAK, nullptr, nullptr); }
pcodehl *return_statement(pcodehl *value) { return s_node(H_RETURN, value, nullptr); }

pcodehl *compound_statement(const parser_value &open, pcodehl *decls, pcodehl *stmts) {
    // Both file names are the shared copies (hl_file_name).
    const char *open_file = open.w[1].str;
    pcodehl *node = new_pcodehl(H_CSTMT, decls ? decls : new_nop(), stmts ? stmts : new_nop(),
                                {static_cast<long>(open.w[0].num), open_file ? open_file : ""});
    // The node's own position is the opening brace; the data words keep the scanner's position at
    // the time the block is built, by which point its body has been read.
    node->data[0] = yylineno;
    node->data[1] = reinterpret_cast<hl_word>(hl_file_name(yyfilename.c_str()));
    return node;
}

pcodehl *asm_statement(hinst *first) {
    // A block without items becomes an H_NOP, so an H_ASM node always has a first item.
    if (!first) return new_nop();
    pcodehl *node = s_node(H_ASM, nullptr, nullptr);
    node->data[0] = reinterpret_cast<hl_word>(first);
    return node;
}

// ---- declarations ----

pcodehl *new_declaring_list(typehl *specifiers, pcodehl *name, typehl *derivations, pcodehl *init) {
    return s_declare(specifiers, false, name, derivations, init);
}

pcodehl *declaring_list(pcodehl *earlier, typehl *specifiers, pcodehl *name, typehl *derivations, pcodehl *init) {
    pcodehl *decl = s_declare(specifiers, true, name, derivations, init);
    // The list leans to the left: int a, b, c; gives H_DECLLST(H_DECLLST(a, b), c), so the
    // earliest declaration lies deepest.
    return s_node_at(H_DECLLST, earlier, decl, decl);
}

typehl *member_declaring_list(typehl *members, typehl *specifiers, pcodehl *name, typehl *derivations,
                              pcodehl *width) {
    typenodehl *member = new_typenodehl(D_MEMBER);
    if (name) {
        // The string is copied because the name node that holds it is released on the next line.
        member->data.member.name = kz_strdup(pcodehl_name(name));
        hl_free_ast(name);
    }
    typehl *type = derivations ? derivations : new_typehl();
    // As in s_declare, the members of one declaration share the specifiers, so each member's type
    // ends with its own copy.
    typehl *copy = typehl_copy(specifiers);
    if (copy) {
        typehl_append(type, copy->head);
        free(copy);
    }
    member->data.member.type = type;
    member->data.member.width = hl_keep_tree(width);
    if (!members) members = new_typehl();
    typehl_append(members, member);
    return members;
}

// Returns a complete list holding one node, whereas enum_specifier returns the bare node, which
// its caller has to put in a list.
typehl *aggregate_name(hl_word kind, char *tag, typehl *base, typehl *members) {
    typenodehl *node = new_typenodehl(kind == 0 ? D_STRUCT : D_UNION);
    node->data.su.name = s_tag_name(tag);
    node->data.su.base = base;
    node->data.su.members = members;
    typehl *list = new_typehl();
    typehl_append(list, node);
    return list;
}

typenodehl *enum_specifier(char *tag, enumhl *list) {
    typenodehl *node = new_typenodehl(D_ENUM);
    node->data.en.name = s_tag_name(tag);
    node->data.en.list = list;
    return node;
}

typenodehl *array_node(pcodehl *bound) {
    typenodehl *node = new_typenodehl(D_ARRAY);
    node->data.array.bound = hl_keep_tree(bound);
    return node;
}

typenodehl *function_node(paramhl *params, int prototype) {
    typenodehl *node = new_typenodehl(D_FUNCTION);
    node->data.funct.params = params;
    node->data.funct.prototype = prototype ? 1 : 0;
    return node;
}

// Handles a declaration without declarators, such as struct s { int a; }; and keeps only its first
// struct, union or enum node. Without one, as in int; the specifiers are released and an H_NOP is
// returned. The given list is reused for the result, so the caller must not release it in either
// case.
pcodehl *sue_specifier(typehl *specifiers) {
    typenodehl *tag = nullptr;
    for (typenodehl *n = specifiers->head; n && !tag; n = n->next)
        if (n->code == D_STRUCT || n->code == D_UNION || n->code == D_ENUM) tag = n;
    if (!tag) {
        hl_type_free(specifiers);
        return new_nop();
    }
    // Only the tag node stays: the words around it say nothing about a
    // declaration that declares no object.
    if (tag->prev) {
        // Cutting the chain in front of the tag keeps the tag out of the release of the nodes
        // before it.
        tag->prev->next = nullptr;
        typenodehl_free(specifiers->head);
    }
    if (tag->next) typenodehl_free(tag->next);
    // Both neighbours may have been released just above, so the links to them are cleared before
    // the tag becomes the whole list.
    tag->prev = tag->next = nullptr;
    specifiers->head = specifiers->tail = tag;
    // The H_NOP takes the place of the name, the same shape s_declare gives a typedef.
    pcodehl *decl = s_node(H_DECL, new_nop(), nullptr);
    decl->data[0] = reinterpret_cast<hl_word>(specifiers);
    return decl;
}

pcodehl *declaration_list(pcodehl *earlier, pcodehl *decl) { return s_node_at(H_DECLLST, earlier, decl, decl); }

pcodehl *function_definition(typehl *specifiers, typehl *derivations, const char *name, pcodehl *body, src_pos pos) {
    // A definition declares an object, never a type name: the typedef word
    // is reported and dropped, as any other storage class a function may
    // not have.
    for (typenodehl *n = specifiers ? specifiers->head : nullptr; n;) {
        // Read before the node can be released below.
        typenodehl *next = n->next;
        if (n->code == D_TYPEDEF) {
            post_error_at(pos, 2072, name);
            (n->prev ? n->prev->next : specifiers->head) = next;
            (next ? next->prev : specifiers->tail) = n->prev;
            // Detaches the node from the rest of the list, so that releasing it does not take the
            // following specifiers along.
            n->next = nullptr;
            typenodehl_free(n);
        }
        n = next;
    }
    typenodehl *funct = derivations ? derivations->head : nullptr;
    // Only the head counts, since the first derivation says what the name itself is. A function
    // node further down, as for a pointer to a function, does not make a definition.
    if (!funct || funct->code != D_FUNCTION) {
        post_error(1100);
        hl_free_ast(body);
        // The caller still gets a node to link into its tree, though the body has been dropped.
        return new_pcodehl(H_NOP, nullptr, nullptr, pos);
    }
    pcodehl *params = nullptr;
    paramhl *p = funct->data.funct.params;
    for (int number = 1; p && !p->is_ellipsis; p = p->next, number++) {
        if (!p->ident) {
            // The number counts from 1 and advances past unnamed parameters too, so in f(int a,
            // int) the message names parameter 2. The named ones are still declared.
            post_error(1154, number, name);
            continue;
        }
        // The parameter's type list is already complete, so no specifiers are passed. The
        // declaration takes over the parameter's name node and type list themselves, not copies.
        pcodehl *decl = new_declaring_list(nullptr, p->ident, p->type, new_nop());
        // A single parameter stays a bare H_DECL; from the second on they are joined in an
        // H_DECLLST that leans to the left.
        params = params ? declaration_list(params, decl) : decl;
    }
    pcodehl *node = new_pcodehl(H_FUNCT, params ? params : new_nop(), body, pos);
    node->data[0] = reinterpret_cast<hl_word>(kz_strdup(name));
    return node;
}

// The first link holds its item on the left and an H_NOP on the right; later links hold the
// earlier list on the left and the new item on the right. {1, 2} gives H_ILIST(H_ILIST(1, H_NOP),
// 2), so a reader must tell the innermost link from the others.
pcodehl *initializer_list(pcodehl *list, pcodehl *item) {
    if (!list) return s_node(H_ILIST, item, new_nop());
    return s_node(H_ILIST, list, item);
}

// Call this after the last item: each further item makes a new root, and the mark would be left on
// an inner link. Only bit 0 is set; other bits are kept.
void initializer_list_close(pcodehl *list) { list->data[0] |= 1; }

// Each call makes a new root with the older list on the left, whereas pcodehl_tail_list keeps its
// first link as root and holds items on the left.
pcodehl *pcodehl_head_list(int opcode, pcodehl *item, pcodehl *list) { return s_node(opcode, list, item); }

pcodehl *pcodehl_tail_list(int opcode, pcodehl *list, pcodehl *item, src_pos pos) {
    pcodehl *link = new_pcodehl(opcode, item, nullptr, pos);
    if (!list) return link;
    pcodehl *last = list;
    while (last->right) last = last->right;
    last->right = link;
    return list;
}

// The token's name is released and its pointer cleared, so it cannot be freed twice. The typedef's
// own list is left alone, because builders such as sue_specifier change or release the list they
// get.
typehl *typedef_type_copy(parser_value &token) {
    free(token.w[0].str);
    token.w[0].str = nullptr;
    typehl *copy = typehl_copy(token.w[1].type);
    return copy ? copy : new_typehl();
}

// ---- enumerators and parameters ----

enumhl *new_enumhl(char *name, pcodehl *value) {
    enumhl *e = zalloc_record<enumhl>();
    e->name = name;
    e->value = hl_keep_tree(value);
    return e;
}

// first must not be null. The walk finds the end from any link of the chain, so the caller can
// keep passing the head.
void enumhl_link(enumhl *first, enumhl *item) {
    while (first->next) first = first->next;
    first->next = item;
}

paramhl *new_paramhl() { return zalloc_record<paramhl>(); }

paramhl *new_ellipsis_paramhl() {
    paramhl *p = new_paramhl();
    p->is_ellipsis = 1;
    return p;
}

void paramhl_link(paramhl *first, paramhl *item) {
    while (first->next) first = first->next;
    first->next = item;
}

// f(void) gives null, while a list with a second parameter, or a type of more than one node such
// as void *, is returned unchanged. Null is also what an empty list gives, so only the prototype
// flag passed to function_node can still tell the two apart.
paramhl *parameter_type_list(paramhl *list) {
    if (list && !list->next && list->type && list->type->head && !list->type->head->next &&
        list->type->head->code == D_VOID) {
        hl_free_ast(list->ident);
        hl_type_free(list->type);
        free(list);
        return nullptr;
    }
    return list;
}

}  // namespace kz
