// The translation pass: the token stream of the tree grammar over the
// threaded syntax tree, and the default program-memory range.
#include "translate/ptrans.h"

#include <set>
#include <string>
#include <vector>

#include "common/cerror.h"
#include "frontend/symtbl.h"
#include "options/options.h"
#include "translate/ptrans_parse.h"
#include "translate/trnlayer.h"

namespace kz {

// The module's statement list, stored by the grammar's start rule.
stmt_entry *sPcodeLL = nullptr;

namespace {

// The root being translated.
pcodehl *ast = nullptr;

// The token source: the next node to hand out, whether the first call was
// made, whether the last node was handed out, whether the source file is
// still to be marked.
pcodehl *s_next = nullptr;
bool s_started = false;
bool s_done = false;
bool s_first_time = true;

// The node threaded last.
pcodehl *s_last = nullptr;

}  // namespace


const char *trn_file_name(const char *file) {
    if (!file) return nullptr;
    return hl_file_name(file);
}

stmt_entry *trnTranslateAST(pcodehl *root) {
    ast = root;
    yyfilename.clear();
    yylineno = 1;
    sym_begin_module();
    trnInitialize();
    trn_module_setup();
    if (debug_trans_flag) hl_print_ast(root);
    trnFlattenAST(root);
    if (!root) return sPcodeLL;
    zzparse();
    pcodell_end_translation(sPcodeLL);
    if (debug_code_gen_flag && get_error_count() == 0)
        for (stmt_entry *s = sPcodeLL; s; s = s->next) pcodell_dbg_dump_tree(s->tree);
    return sPcodeLL;
}

// Pre-order without recursion: a right child waits on a stack while the
// left subtree is threaded, so no chain of any length exhausts the stack.
void trnFlattenAST(pcodehl *node) {
    std::vector<pcodehl *> pending;
    while (node || !pending.empty()) {
        if (!node) {
            node = pending.back();
            pending.pop_back();
        }
        if (s_last) s_last->next = node;
        s_last = node;
        if (node->left && node->right) pending.push_back(node->right);
        node = node->left ? node->left : node->right;
    }
}

void trn_reset_for_tests() {
    sPcodeLL = nullptr;
    ast = nullptr;
    s_next = nullptr;
    s_started = false;
    s_done = false;
    s_first_time = true;
    s_last = nullptr;
    trn_grammar_reset_for_tests();
    trn_decl_reset_for_tests();
    trn_stmt_reset_for_tests();
    trn_init_reset_for_tests();
    trn_pragma_reset_for_tests();
}

}  // namespace kz

// The token stream: the nodes of the threaded syntax tree in order; each
// node's position becomes the current one, so that diagnostics of the
// actions name the construct being translated.
int zzlex(void) {
    using namespace kz;
    if (!s_started) {
        s_started = true;
        s_next = ast;
        if (!s_next) s_done = true;
    }
    if (s_done) return -1;
    if (s_first_time) {
        sym_enter_file(getSourceFilePath(), NO_LINENO, 0);
        s_first_time = false;
    }
    pcodehl *node = s_next;
    yylineno = node->line;
    yyfilename = node->file ? node->file : "";
    zzlval = zz_value{};
    zzlval.w[0].node = node;
    s_next = node->next;
    if (!s_next) s_done = true;
    return node->opcode;
}
