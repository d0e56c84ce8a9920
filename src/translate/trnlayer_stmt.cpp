// Statements.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "common/assert.h"
#include "common/alloc.h"
#include "common/cerror.h"
#include "frontend/asm.h"
#include "frontend/symtbl.h"
#include "translate/trnkz.h"
#include "translate/trnlayer_util.h"
#include "translate/trnlayer.h"

namespace kz {

namespace {

// Running number of the internal labels of the module.
int s_label_counter = 0;
// Shared by all generated names, so a name needed beyond the next sGetInternalLabelName call must
// be copied first, as trnIfStatement does with a std::string.
char s_label_buffer[256];

// Innermost open switch, linked outwards through outer. It grows and shrinks together with
// s_case_values, so the back of that vector belongs to this context.
switch_context *sSwitchStack = nullptr;
// The case values of each open switch, innermost last, so that a repeated
// value is found without walking every case before it.
std::vector<std::unordered_set<int32_t>> s_case_values;
// Both loops and switches push here, so a break leaves whichever of them is innermost.
sym_list_entry *sBreakStack = nullptr;
// trnEnterLoopStatement pushes here but trnSwitchStatementBegin does not, so a continue inside a
// switch reaches the loop around it.
sym_list_entry *sContinueStack = nullptr;


bool s_is_scalar(const pcodell_t *p) { return p && is_type_scalar(p->type); }

stmt_entry *s_label_stmt(sym_record *label, src_pos pos) {
    return stmtCreate(ll_label(label, pos));
}
stmt_entry *s_goto_stmt(sym_record *label, src_pos pos) {
    return stmtCreate(ll_jump_statement(label, pos));
}
stmt_entry *s_if_stmt(pcodell_t *test, sym_record *label, src_pos pos) {
    return stmtCreate(ll_if_statement(test, label, pos));
}
stmt_entry *s_nop_stmt(src_pos pos) { return stmtCreate(trnNop(pos)); }

// Parts are linked in the order given, and callers pass null for a piece that is absent. The
// elements of a braced list are evaluated left to right, which callers may rely on when building a
// part has side effects.
stmt_entry *s_join(std::initializer_list<stmt_entry *> parts) {
    stmt_entry *list = nullptr;
    for (stmt_entry *p : parts) list = trn_stmt_join(list, p);
    return list;
}

// The test of the negated condition: true when the branch is to be skipped.
pcodell_t *s_negated_test(pcodell_t *condition, src_pos pos) {
    return trnTest(trnLogicalNot(condition, pos), pos);
}

// The jump of a loop's test t to label: conditional, or (t folded) an
// unconditional jump when t is true and nothing when it is false, which
// the while and do loops keep as a no-op.
stmt_entry *s_loop_jump(pcodell_t *test, sym_record *label, bool nop_when_false, src_pos pos) {
    // The test belongs to this function: it goes into the jump, or is freed once its constant
    // value is known. For while (1) the negated test is 0 and no jump results; for while (0) it is
    // nonzero and the jump to the break label is unconditional.
    if (!is_pcodell_constant(test)) return s_if_stmt(test, label, pos);
    bool zero = isPcodellZero(test);
    pcodellFreeTree(test);
    if (!zero) return s_goto_stmt(label, pos);
    return nop_when_false ? s_nop_stmt(pos) : nullptr;
}

// Each label of sLabelForwardReferenceList with its entry and the entry
// before it (null for the head), so that the definition of a label takes
// its entry out in one step wherever it stands, and the list keeps its
// order (that of the messages for labels never defined). Exact while the
// list is not empty: only s_label_used fills the list, and it starts the
// map afresh when it finds the list empty (the end of each function
// empties it).
struct s_forward_link {
    // The list node itself, freed when the reference is removed.
    sym_list_entry *entry;
    sym_list_entry *before;
};
std::unordered_map<const sym_record *, s_forward_link> s_forward_links;

// Removes the forward reference of the label named name; true when there
// was one.
bool s_remove_forward_reference(const char *name) {
    // With an empty list the map may still hold links from an earlier function, whose entries are
    // gone, so it must not be consulted.
    if (!sLabelForwardReferenceList) return false;
    const sym_record *label = sym_lookup_label(name);
    auto at = label ? s_forward_links.find(label) : s_forward_links.end();
    if (at == s_forward_links.end()) return false;
    // A copy, because the erase below destroys the map's own link while the entry still has to be
    // freed.
    s_forward_link link = at->second;
    // The pointer that leads to the entry, either the next field before it or the list head. With
    // the list C, B, A, removing B sets C's next to A and then records C as the entry before A.
    sym_list_entry **from = link.before ? &link.before->next : &sLabelForwardReferenceList;
    KZ_ASSERT(*from == link.entry);
    *from = link.entry->next;
    // The following entry has lost its predecessor, so its link must name the new one or a later
    // removal would write through a freed entry.
    if (link.entry->next) s_forward_links[link.entry->next->sym].before = link.before;
    s_forward_links.erase(at);
    free(link.entry);
    return true;
}

// A label of the current function, made (with a forward reference) when it
// is not known yet.
sym_record *s_label_used(const char *name) {
    // A label already known, whether defined or just referenced, gets no second entry, so several
    // jumps to one undefined label leave a single forward reference.
    sym_record *label = sym_lookup_label(name);
    if (!label) {
        label = sym_create_label(name);
        if (!sLabelForwardReferenceList) s_forward_links.clear();
        sym_list_entry *old_head = sLabelForwardReferenceList;
        sym_list_push(&sLabelForwardReferenceList, label);
        // The new entry goes in at the head, so the old head now has an entry before it and the
        // new one has none.
        if (old_head) s_forward_links[old_head->sym].before = sLabelForwardReferenceList;
        s_forward_links[label] = {sLabelForwardReferenceList, nullptr};
    }
    return label;
}

// Frees the stack entry but not the label symbol in it, which jumps and label statements still
// use.
void s_pop(sym_list_entry **stack) {
    KZ_ASSERT(*stack != nullptr);
    sym_list_entry *e = *stack;
    *stack = e->next;
    free(e);
}

}  // namespace

char *sGetInternalLabelName(const char *prefix) {
    // The fixed text takes 3 + 4 characters, the digits 5 and the terminator 1, which makes 13.
    // Prefix "if" at counter 7 gives "___if_lbl00007".
    KZ_ASSERT(strlen(prefix) + 13 < sizeof s_label_buffer);
    snprintf(s_label_buffer, sizeof s_label_buffer, "___%s_lbl%05d", prefix, s_label_counter++);
    return s_label_buffer;
}

sym_record *trn_internal_label(const char *prefix) { return sym_create_label(sGetInternalLabelName(prefix)); }

pcodell_t *trnNop(src_pos pos) { return ll_nop_statement(pos); }

stmt_entry *trn_expression_statement(pcodell_t *expression) { return stmtCreate(trn_discarded(expression)); }

// Declarations come first in the result although they are the second parameter, so their code runs
// ahead of the statements.
stmt_entry *trnCompoundStatement(stmt_entry *statements, stmt_entry *declarations) {
    return trn_stmt_join(declarations, statements);
}

// ---- labels and goto ----

stmt_entry *trnJumpStatement(const char *name, src_pos pos) {
    return s_goto_stmt(s_label_used(name), pos);
}

// An unknown name is created here, and a name known from an earlier jump is resolved by taking out
// its forward reference. A known name without such a reference has been defined already and gets
// error 1512; the label statement is still produced.
stmt_entry *trnLabel(const char *name, stmt_entry *statement, src_pos pos) {
    sym_record *label = sym_lookup_label(name);
    if (!label)
        label = sym_create_label(name);
    else if (!s_remove_forward_reference(name))
        post_error(1512, name);
    return trn_stmt_join(s_label_stmt(label, pos), statement);
}

stmt_entry *trnEnumLabel(const char *name, stmt_entry *statement, src_pos pos) {
    sym_record *label = sym_lookup_label(name);
    if (label)
        post_error(1512, label->name);
    else
        label = sym_create_label(name);
    // A section switch stays a statement of its own, which code generation
    // never labels: the marker goes around an empty statement in front of
    // it, as for a marked empty statement.
    if (!statement || statement->tree->opcode == I_SECTION)
        statement = trn_stmt_join(s_nop_stmt(pos), statement);
    // The marker goes around the first statement; the rest stays behind it.
    statement->tree = ll_enum_label(statement->tree, label, pos);
    // The list keeps its first entry; just the tree in that entry was replaced by the marker
    // around it.
    return statement;
}

// ---- in-line assembly ----

stmt_entry *trnAssembly(hinst *items, src_pos pos) {
    if (current_function) current_function->has_inline_asm = 1;
    for (hinst *item = items; item; item = item->next) {
        switch (item->type) {
        case INST_HINST:
            for (hoperand *op = item->operands; op; op = op->next) {
                if (!op->name) continue;
                sym_record *sym = sym_lookup_sym(op->name, 0);
                // A name that is no symbol is taken as a label, possibly one defined further on,
                // so it goes through the same forward reference list as a goto.
                if (!sym) sym = s_label_used(op->name);
                op->sym = sym;
            }
            break;
        case LABEL_HINST: {
            sym_record *label = sym_lookup_label(item->text);
            // A label that an earlier jump created is reused, so that jump and this item share one
            // symbol. The result of the removal below is ignored because the label need not have
            // been referenced before.
            if (!label) label = sym_create_label(item->text);
            item->label = label;
            s_remove_forward_reference(item->text);
            break;
        }
        default: KZ_ASSERT(0 && "in-line assembly item kind");
        }
    }
    return stmtCreate(ll_assembly(items, pos));
}

// ---- if ----

stmt_entry *trnIfStatement(pcodell_t *condition, stmt_entry *then_part, src_pos pos) {
    // A null condition also ends up here. The then part survives without its test, so translation
    // can go on after the error.
    if (!s_is_scalar(condition)) {
        post_error(1117);
        pcodellFreeTree(condition);
        return then_part;
    }
    if (is_pcodell_constant(condition)) {
        bool zero = trn_constant_is_zero(condition);
        pcodellFreeTree(condition);
        if (!zero) return then_part;
        // The name is used twice, for the jump and for the label. The jump must be built first: it
        // creates the label with a forward reference, which trnLabel then takes out; the other way
        // round the reference would stay listed as undefined. The then part is kept because a goto
        // may enter it through a label inside.
        std::string name = sGetInternalLabelName("if");
        return s_join({trnJumpStatement(name.c_str(), pos), then_part,
                       trnLabel(name.c_str(), s_nop_stmt(pos), pos)});
    }
    // if (x) A becomes: jump to end when x is false, A, end label, no-op.
    sym_record *end = trn_internal_label("if");
    pcodell_t *test = s_negated_test(condition, pos);
    return s_join({s_if_stmt(test, end, pos), then_part, s_label_stmt(end, pos),
                   s_nop_stmt(pos)});
}

stmt_entry *trnIfElseStatement(pcodell_t *condition, stmt_entry *then_part, stmt_entry *else_part, src_pos pos,
                               src_pos else_pos) {
    // Both labels are made before the condition is examined, so the counter advances by two on
    // each path. Moving this changes the numbers of later labels.
    sym_record *end = trn_internal_label("if");
    sym_record *skip = trn_internal_label("else");
    if (!s_is_scalar(condition)) {
        post_error(1117);
        pcodellFreeTree(condition);
        // The else part is not in the returned list, so it has to be freed here.
        stmtFreeList(else_part);
        return then_part;
    }
    if (is_pcodell_constant(condition)) {
        bool zero = trn_constant_is_zero(condition);
        pcodellFreeTree(condition);
        if (zero) {
            // The then part stays in the list behind a jump around it, since a goto may still lead
            // to a label in it.
            post_error(2055);
            return s_join({s_goto_stmt(skip, pos), then_part, s_goto_stmt(end, else_pos),
                           s_label_stmt(skip, else_pos), else_part,
                           s_label_stmt(end, else_pos)});
        }
        // Nothing jumps to the skip label in this case, so it is not placed.
        post_error(2056);
        return s_join({then_part, s_goto_stmt(end, else_pos), else_part,
                       s_label_stmt(end, else_pos)});
    }
    pcodell_t *test = s_negated_test(condition, pos);
    // The jump over the else part belongs to the end of the then part: the
    // line before the else when the else follows in the same file.
    long goto_line = else_pos.line;
    if (pos.file && else_pos.file && strcmp(pos.file, else_pos.file) == 0 && else_pos.line > pos.line)
        goto_line = else_pos.line - 1;
    return s_join({s_if_stmt(test, skip, pos), then_part, s_goto_stmt(end, {goto_line, else_pos.file}),
                   s_label_stmt(skip, else_pos), else_part, s_label_stmt(end, else_pos)});
}

// ---- loops ----

void trnEnterLoopStatement(const char *prefix, sym_record **continue_label, sym_record **break_label) {
    *continue_label = trn_internal_label(prefix);
    *break_label = trn_internal_label(prefix);
    // Must run before the body is translated, so that break and continue in it find these labels.
    // One of the while, do or for functions then has to follow, since they do the matching pops.
    sPushBreakTarget(*break_label);
    sPushContinueTarget(*continue_label);
}

stmt_entry *trnWhileStatement(pcodell_t *condition, stmt_entry *body, sym_record *continue_label,
                              sym_record *break_label, src_pos pos) {
    // Popped before the condition is checked, so the error return leaves the stacks balanced too.
    sPopBreakTarget();
    sPopContinueTarget();
    if (!s_is_scalar(condition)) {
        post_error(1118);
        pcodellFreeTree(condition);
        return body;
    }
    // The continue label stands in front of the test, so a continue evaluates the condition again.
    // A constant true condition leaves a no-op where the jump would be.
    stmt_entry *check = s_loop_jump(s_negated_test(condition, pos), break_label, true, pos);
    return s_join({s_label_stmt(continue_label, pos), check, body, s_goto_stmt(continue_label, pos),
                   s_label_stmt(break_label, pos)});
}

stmt_entry *trnDoWhileStatement(pcodell_t *condition, stmt_entry *body, sym_record *continue_label,
                                sym_record *break_label, src_pos pos) {
    sPopBreakTarget();
    sPopContinueTarget();
    if (!s_is_scalar(condition)) {
        post_error(1119);
        pcodellFreeTree(condition);
        return body;
    }
    sym_record *top = trn_internal_label("do");
    // Not negated, unlike the other loops: the jump goes back to the top when the condition holds.
    // The continue label sits after the body and before this check, so continue still tests the
    // condition.
    stmt_entry *check = s_loop_jump(trnTest(condition, pos), top, true, pos);
    return s_join({s_label_stmt(top, pos), body, s_label_stmt(continue_label, pos), check,
                   s_label_stmt(break_label, pos)});
}

stmt_entry *trnForStatement(pcodell_t *init, pcodell_t *condition, pcodell_t *increment, stmt_entry *body,
                            sym_record *continue_label, sym_record *break_label, src_pos pos) {
    sPopBreakTarget();
    sPopContinueTarget();
    // A missing condition counts as the constant 1; its negated test is 0, so s_loop_jump returns
    // null and the loop has no exit test.
    if (!condition) condition = trnConstant(CONST_SCHAR, 1, pos);
    if (!s_is_scalar(condition)) {
        post_error(1120);
        pcodellFreeTree(condition);
        pcodellFreeTree(init);
        pcodellFreeTree(increment);
        return body;
    }
    sym_record *top = trn_internal_label("for");
    stmt_entry *check = s_loop_jump(s_negated_test(condition, pos), break_label, false, pos);
    // The continue label precedes the increment, so a continue still performs it before the jump
    // to the top. A missing init leaves a no-op, a missing increment nothing.
    return s_join({init ? trn_expression_statement(init) : s_nop_stmt(pos), s_label_stmt(top, pos), check, body,
                   s_label_stmt(continue_label, pos), increment ? trn_expression_statement(increment) : nullptr,
                   s_goto_stmt(top, pos), s_label_stmt(break_label, pos)});
}

// ---- break and continue ----

stmt_entry *trnBreakStatement(src_pos pos) {
    if (!sBreakStack) {
        post_error(1125);
        return s_nop_stmt(pos);
    }
    return s_goto_stmt(sBreakStack->sym, pos);
}

stmt_entry *trnContinueStatement(src_pos pos) {
    if (!sContinueStack) {
        post_error(1126);
        return s_nop_stmt(pos);
    }
    return s_goto_stmt(sContinueStack->sym, pos);
}

void sPushBreakTarget(sym_record *label) { sym_list_push(&sBreakStack, label); }
void sPushContinueTarget(sym_record *label) { sym_list_push(&sContinueStack, label); }
void sPopBreakTarget() { s_pop(&sBreakStack); }
void sPopContinueTarget() { s_pop(&sContinueStack); }

// ---- switch ----

pcodell_t *trnSwitchStatementBegin(pcodell_t *control, src_pos pos) {
    // Zeroed memory matters: default_label and cases must start out null for trnDefaultStatement
    // and trnCaseStatement.
    switch_context *context = static_cast<switch_context *>(zalloc(sizeof(switch_context)));
    context->outer = sSwitchStack;
    sSwitchStack = context;
    s_case_values.emplace_back();
    // After the error a constant 0 stands in for the control, so the context still gets a type and
    // the case labels in the body can be processed.
    if (!control || !trn_is_integer(control->type)) {
        post_error(1112);
        pcodellFreeTree(control);
        control = ll_new_signed_const(0, pos);
    }
    // Promotion comes before the type is copied, because case values are converted to the promoted
    // type.
    control = trn_integer_promotion(control);
    context->exit_label = trn_internal_label("switchexit");
    context->control_type = type_copy(control->type);
    sPushBreakTarget(context->exit_label);
    return control;
}

stmt_entry *trnCaseStatement(pcodell_t *value, stmt_entry *statement, src_pos pos) {
    // A missing value counts as bad as well. A bad value outside a switch gets both errors, 1113
    // and 1114.
    bool bad_value = !value || !is_pcodell_constant(value) || !trn_is_integer(value->type);
    if (bad_value) trn_refuse_not_constant(value, 1113);
    if (!sSwitchStack) post_error(1114);
    if (bad_value || !sSwitchStack) {
        pcodellFreeTree(value);
        return statement;
    }
    switch_context *context = sSwitchStack;
    // Conversion comes before the duplicate check, so values that become equal count as repeats:
    // with a 16-bit control type, 1 and 65537 would both be 1. The constant is copied out of the
    // tree before the tree is freed.
    pcodell_t *converted = trnCast(value, context->control_type, pos);
    const_record c = converted->data.expr.cnst;
    bool is_signed = converted->type && converted->type->kind == BASIC_TYPE && converted->type->is_signed;
    int32_t v = is_signed ? get_signed_constant_value(c.type, c.value.value.int32)
                          : static_cast<int32_t>(get_unsigned_constant_value(c.type, c.value.value.int32));
    pcodellFreeTree(converted);
    KZ_ASSERT(!s_case_values.empty());
    // The insertion doubles as the lookup: it fails when the value is already in the innermost
    // switch. The statement is then kept without a label.
    if (!s_case_values.back().insert(v).second) {
        post_error(1515, static_cast<long>(v));
        return statement;
    }
    char prefix[32];
    // The longest prefix, "case_-2147483648", has 16 characters and fits.
    snprintf(prefix, sizeof prefix, "case_%ld", static_cast<long>(v));
    case_entry *entry = static_cast<case_entry *>(zalloc(sizeof(case_entry)));
    entry->value = v;
    entry->label = trn_internal_label(prefix);
    entry->next = context->cases;
    context->cases = entry;
    return trn_stmt_join(s_label_stmt(entry->label, pos), statement);
}

stmt_entry *trnDefaultStatement(stmt_entry *statement, src_pos pos) {
    if (!sSwitchStack) {
        post_error(1159);
        return statement;
    }
    // The first default stays in force; the statement of a second one is returned without a label.
    if (sSwitchStack->default_label) {
        post_error(1115);
        return statement;
    }
    sSwitchStack->default_label = trn_internal_label("default");
    return trn_stmt_join(s_label_stmt(sSwitchStack->default_label, pos), statement);
}

stmt_entry *trnSwitchStatementEnd(pcodell_t *control, stmt_entry *body, src_pos pos) {
    KZ_ASSERT(sSwitchStack != nullptr);
    switch_context *context = sSwitchStack;
    // The switch node comes ahead of the body and receives the context once the body has filled in
    // its cases and default label. The node keeps the context, so it is not freed here.
    stmt_entry *list = s_join({stmtCreate(ll_switch_statement(control, context, pos)), body,
                               s_label_stmt(context->exit_label, pos)});
    sSwitchStack = context->outer;
    KZ_ASSERT(!s_case_values.empty());
    s_case_values.pop_back();
    sPopBreakTarget();
    return list;
}

// ---- return ----

stmt_entry *trnReturnStatement(pcodell_t *value, src_pos pos) {
    const type_record *rt = sReturnType;
    // A missing return type is treated like void.
    bool void_return = !rt || trn_is_void(rt);
    if (!value) {
        if (!void_return) post_error(2053);
        return s_goto_stmt(sReturnLabel, pos);
    }
    // This may replace the tree, so the type of the value is read after it.
    value = trn_array_in_memory(value, pos);
    if (void_return) {
        post_error(2052);
        pcodellFreeTree(value);
        return s_goto_stmt(sReturnLabel, pos);
    }
    const type_record *vt = value->type;
    bool accepted = false;
    if (trn_is_arithmetic(rt) && trn_is_arithmetic(vt)) {
        accepted = true;
    } else if (trn_is_aggregate(rt) && trn_is_aggregate(vt)) {
        accepted = are_types_compatible(rt, vt, 0) != 0;
    } else if (trn_is_pointer(rt) && trn_is_pointer(vt)) {
        // Pointers to different types are accepted when one side points to void, provided const,
        // volatile, location and range of the pointed-at types agree. A const char * returned as
        // void * fails on const and gets 2054 below.
        const type_record *a = rt->next;
        const type_record *b = vt->next;
        if (are_types_compatible(rt, vt, 0)) {
            accepted = true;
        } else if (a && b && (trn_is_void(a) || trn_is_void(b))) {
            accepted = a->is_const == b->is_const && a->is_volatile == b->is_volatile &&
                       a->location == b->location && a->range == b->range;
        }
    }
    if (!accepted && trn_is_pointer(rt) && trn_is_null_pointer_constant(value)) accepted = true;
    if (!accepted) {
        // A mismatch between scalars is reported with 2054 but still cast and returned. Other
        // mismatches cannot be cast, so the value is dropped and just the jump to the return label
        // is left.
        if (is_type_scalar(rt) && is_type_scalar(vt)) {
            post_error(2054);
        } else {
            post_error(1116);
            pcodellFreeTree(value);
            return s_goto_stmt(sReturnLabel, pos);
        }
    }
    if (is_type_scalar(rt)) value = trnCast(value, sReturnType, pos);
    return stmtCreate(ll_return_statement(value, trn_return_frame_size(), sReturnLabel, pos));
}

void trn_stmt_reset_for_tests() {
    // Numbering starts again at 00000, so generated names repeat those made before the reset.
    s_label_counter = 0;
    sSwitchStack = nullptr;
    s_case_values.clear();
    while (sBreakStack) s_pop(&sBreakStack);
    while (sContinueStack) s_pop(&sContinueStack);
}

}  // namespace kz
