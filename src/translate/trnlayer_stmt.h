// Statements: control flow spelled out with internal labels and jumps,
// switch statements with their context, and the internal label names.
#pragma once

#include <cstdint>

#include "common/srcpos.h"
#include "frontend/type.h"
#include "translate/pcodell.h"

namespace kz {

struct sym_record;
struct hinst;

// One accepted case label of a switch.
struct case_entry {
    int32_t value;  // the case constant converted to the control type
    sym_record *label;
    case_entry *next;
};

// One switch statement; allocated when it opens, kept by its switch node.
struct switch_context {
    type_record *control_type;  // copy of the promoted control expression's type
    sym_record *exit_label;     // after the body; the break target
    sym_record *default_label;  // null without default:
    case_entry *cases;          // newest first
    switch_context *outer;      // the enclosing open switch
};

// "___<prefix>_lbl<5-digit counter>" in a buffer the next call overwrites.
char *sGetInternalLabelName(const char *prefix);
// A new label symbol named by sGetInternalLabelName.
sym_record *trn_internal_label(const char *prefix);

pcodell_t *trnNop(src_pos pos);
// An expression evaluated for its effects alone.
stmt_entry *trn_expression_statement(pcodell_t *expression);
stmt_entry *trnCompoundStatement(stmt_entry *statements, stmt_entry *declarations);
stmt_entry *trnLabel(const char *name, stmt_entry *statement, src_pos pos);
stmt_entry *trnJumpStatement(const char *name, src_pos pos);
stmt_entry *trnEnumLabel(const char *name, stmt_entry *statement, src_pos pos);
stmt_entry *trnAssembly(hinst *items, src_pos pos);

stmt_entry *trnIfStatement(pcodell_t *condition, stmt_entry *then_part, src_pos pos);
stmt_entry *trnIfElseStatement(pcodell_t *condition, stmt_entry *then_part, stmt_entry *else_part, src_pos pos,
                               src_pos else_pos);

void trnEnterLoopStatement(const char *prefix, sym_record **continue_label, sym_record **break_label);
stmt_entry *trnWhileStatement(pcodell_t *condition, stmt_entry *body, sym_record *continue_label,
                              sym_record *break_label, src_pos pos);
stmt_entry *trnDoWhileStatement(pcodell_t *condition, stmt_entry *body, sym_record *continue_label,
                                sym_record *break_label, src_pos pos);
stmt_entry *trnForStatement(pcodell_t *init, pcodell_t *condition, pcodell_t *increment, stmt_entry *body,
                            sym_record *continue_label, sym_record *break_label, src_pos pos);
stmt_entry *trnBreakStatement(src_pos pos);
stmt_entry *trnContinueStatement(src_pos pos);

pcodell_t *trnSwitchStatementBegin(pcodell_t *control, src_pos pos);
stmt_entry *trnSwitchStatementEnd(pcodell_t *control, stmt_entry *body, src_pos pos);
stmt_entry *trnCaseStatement(pcodell_t *value, stmt_entry *statement, src_pos pos);
stmt_entry *trnDefaultStatement(stmt_entry *statement, src_pos pos);

stmt_entry *trnReturnStatement(pcodell_t *value, src_pos pos);

void sPushBreakTarget(sym_record *label);
void sPushContinueTarget(sym_record *label);
void sPopBreakTarget();
void sPopContinueTarget();

// For tests: forget the label counter and the open switches and loops.
void trn_stmt_reset_for_tests();

}  // namespace kz
