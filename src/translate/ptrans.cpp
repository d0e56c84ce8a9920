// The translation pass: the token stream of the tree grammar over the
// threaded syntax tree, and the default program-memory range.
#include "translate/ptrans.h"

#include <climits>
#include <cstring>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "common/cerror.h"
#include "frontend/asm.h"
#include "frontend/pragma.h"
#include "frontend/symtbl.h"
#include "options/options.h"
#include "translate/ptrans_parse.h"
#include "translate/trnlayer.h"
#include "translate/trnlayer_util.h"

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

// Handing functions over as soon as they are translated. The externals of
// the module (declarations, function definitions, pragmas: the leaves of
// its H_DEFLST tree) are numbered in order; what code generation reads of
// a symbol must be final when a function is handed over, so a function
// goes early only when no name it mentions (its own included) is declared
// again by a later external, and the first function that cannot go keeps
// itself and the rest of the module for the end.
struct early_hand_off {
    trn_statement_sink sink = nullptr;
    bool stopped = false;
    bool handed = false;
    // The external being translated.
    int external = -1;
    // Each file-scope name's last declaring external (an interrupt pragma
    // counts as one for the function it names).
    std::unordered_map<std::string, int> last_declared;
    // Functions named by an interrupt pragma: the module's end marks them,
    // and their temporaries' section is declared when they are generated.
    std::unordered_set<std::string> interrupts;
    // The first #pragma tmpdata: the functions after it declare their
    // temporaries' sections when they are generated.
    int first_tmpdata = INT_MAX;
    // The statements translated since the last hand-off.
    stmt_entry *pending = nullptr;
    // The source position the receiver left (at first: translation's end).
    std::string file;
    long line = 0;
};
early_hand_off s_early;

const char *s_name_of(const pcodehl *n) { return reinterpret_cast<const char *>(n->data[0]); }

pragma_record s_pragma_of(const pcodehl *n) {
    pragma_record record;
    memcpy(&record, n->data, sizeof record);
    return record;
}

void s_declared(const char *name, int external) {
    if (name) s_early.last_declared[name] = external;
}

// Records what each external declares: the names of a declaration list,
// a function's name, an interrupt pragma's function, the first tmpdata.
void s_scan_external(const pcodehl *node, int external) {
    if (node->opcode == H_FUNCT) {
        s_declared(s_name_of(node), external);
        return;
    }
    if (node->opcode == H_PRAGMA) {
        pragma_record record = s_pragma_of(node);
        if (record.kind == INTERRUPT_PRAGMA && record.u.interrupt.function) {
            s_declared(record.u.interrupt.function, external);
            s_early.interrupts.insert(record.u.interrupt.function);
        } else if (record.kind == TMPDATA_PRAGMA && s_early.first_tmpdata == INT_MAX) {
            s_early.first_tmpdata = external;
        }
        return;
    }
    std::vector<const pcodehl *> pending{node};
    while (!pending.empty()) {
        const pcodehl *n = pending.back();
        pending.pop_back();
        if (n->opcode == H_DECLLST) {
            if (n->right) pending.push_back(n->right);
            if (n->left) pending.push_back(n->left);
        } else if (n->opcode == H_DECL && n->left && n->left->opcode == H_IDENT) {
            s_declared(s_name_of(n->left), external);
        }
    }
}

// Numbers the externals of the tree in order, as the tree grammar reduces
// them.
void s_scan_module(const pcodehl *root) {
    int external = 0;
    std::vector<const pcodehl *> pending;
    if (root) pending.push_back(root);
    while (!pending.empty()) {
        const pcodehl *n = pending.back();
        pending.pop_back();
        if (n->opcode == H_DEFLST) {
            if (n->right) pending.push_back(n->right);
            if (n->left) pending.push_back(n->left);
        } else {
            s_scan_external(n, external++);
        }
    }
}

bool s_declared_later(const char *name) {
    if (!name) return false;
    auto it = s_early.last_declared.find(name);
    return it != s_early.last_declared.end() && it->second > s_early.external;
}

// Whether a name the function mentions may still change (a function whose
// parameters have aliases that the module's end makes external when it
// stays undefined among them).
bool s_unsettled(const char *name) { return s_declared_later(name) || trn_has_pending_aliases(name); }

// Whether in-line assembly names a symbol that may still change (its
// operands are bound by name).
bool s_assembly_unsettled(const hinst *items) {
    for (const hinst *item = items; item; item = item->next)
        if (item->type == INST_HINST)
            for (const hoperand *op = item->operands; op; op = op->next)
                if (op->name && s_unsettled(op->name)) return true;
    return false;
}

// Whether the function just translated may be generated now. A pragma in
// a body may change sections: such a function waits.
bool s_may_go_early(const pcodehl *function) {
    const char *own = s_name_of(function);
    if (!own || s_early.interrupts.count(own) || s_declared_later(own)) return false;
    if (s_early.external > s_early.first_tmpdata) return false;
    std::vector<const pcodehl *> pending;
    if (function->left) pending.push_back(function->left);
    if (function->right) pending.push_back(function->right);
    while (!pending.empty()) {
        const pcodehl *n = pending.back();
        pending.pop_back();
        switch (n->opcode) {
        case H_PRAGMA: return false;
        case H_ASM:
            if (s_assembly_unsettled(reinterpret_cast<const hinst *>(n->data[0]))) return false;
            break;
        case H_IDENT:
            if (s_unsettled(s_name_of(n))) return false;
            break;
        default: break;
        }
        if (n->left) pending.push_back(n->left);
        if (n->right) pending.push_back(n->right);
    }
    return true;
}

void s_hand_off() {
    stmt_entry *part = s_early.pending;
    s_early.pending = nullptr;
    pcodell_end_translation(part);
    std::string file = yyfilename;
    long line = yylineno;
    yyfilename = s_early.file;
    yylineno = s_early.line;
    bool more = s_early.sink(part);
    s_early.file = yyfilename;
    s_early.line = yylineno;
    yyfilename = file;
    yylineno = line;
    s_early.handed = true;
    if (!more) s_early.stopped = true;
}

}  // namespace

void trn_external_translated(stmt_entry *list, pcodehl *function) {
    s_early.pending = trn_stmt_join(s_early.pending, list);
    s_early.external++;
    if (!function || !s_early.sink || s_early.stopped) return;
    // Translation's own errors drop code generation's work anyway.
    if (get_error_count() != 0 || !s_may_go_early(function)) {
        s_early.stopped = true;
        return;
    }
    // Nothing reads the body's syntax tree any more: its memory goes back
    // before code generation asks for its own.
    hl_free_ast(function->left);
    hl_free_ast(function->right);
    function->left = function->right = nullptr;
    s_hand_off();
}

stmt_entry *trn_module_statements() {
    stmt_entry *list = s_early.pending;
    s_early.pending = nullptr;
    return list;
}


const char *trn_file_name(const char *file) {
    if (!file) return nullptr;
    return hl_file_name(file);
}

stmt_entry *trnTranslateAST(pcodehl *root, trn_statement_sink sink) {
    ast = root;
    yyfilename.clear();
    yylineno = 1;
    sym_begin_module();
    trnInitialize();
    trn_module_setup();
    if (debug_trans_flag) hl_print_ast(root);
    s_early = early_hand_off{};
    if (sink && root) {
        s_early.sink = sink;
        s_scan_module(root);
    }
    trnFlattenAST(root);
    if (!root) return sPcodeLL;
    // The token stream ends at the last node.
    s_early.file = s_last->file ? s_last->file : "";
    s_early.line = s_last->line;
    trn_parse_tree();
    if (s_early.handed) {
        yyfilename = s_early.file;
        yylineno = s_early.line;
    }
    s_early = early_hand_off{};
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
    s_early = early_hand_off{};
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
        sym_enter_file(getSourceFilePath(), NO_POS, 0);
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
