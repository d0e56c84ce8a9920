// The code generator's pass over a module: every statement tree is labelled
// and reduced, and each function's framed code is appended to the output
// code of the code section it is placed in.
#include "codegen/grammar/engine/gencode.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "codegen/genkz.h"
#include "codegen/genkztmp.h"
#include "codegen/grammar/engine/reduce.h"
#include "codegen/olayer.h"
#include "common/assert.h"
#include "common/strutil.h"
#include "frontend/symtbl.h"
#include "translate/pcodell.h"
#include "translate/trnlayer_pragma.h"

namespace kz {

static constexpr int GOAL_STMT = 1;
static const char DEFAULT_TMPDATA[] = ".tmpdata";

void gen_init() { genInitSymbols(); }

// The code of one statement tree.
static ocode_t *reduce_statement(pcodell_t *tree) {
    _label(tree);
    sReduce(tree, GOAL_STMT);
    return attrib_stack[0].ilist;
}

// The code of the entry's statement; the tree and its matcher records are
// freed at once, as nothing reads a statement once its code is made, so a
// module's trees and records are never all held at the same time.
static ocode_t *reduce_entry(stmt_entry *entry) {
    ocode_t *code = reduce_statement(entry->tree);
    pcodellFreeTree(entry->tree);
    entry->tree = nullptr;
    return code;
}

static void append_code(ocode_t *&list, ocode_t *code) {
    if (code) list = list ? objAppend(list, code) : code;
}

namespace {

// The pass's state between the parts of a module: the code section and
// the temporary-data section in force, and where functions' code goes.
struct generation_state {
    section_record *section = nullptr;
    std::string tmpdata_name;
    function_code_sink sink = nullptr;
};
generation_state s_generation;

// A section switch. A code section and a temporary-data section are chosen
// once for a whole function, so a switch inside a body takes effect from
// the next function on; the data sections were switched by the translator
// where the pragma stands, and code generation has nothing to do for them.
void s_switch_section(generation_state &g, const pcodell_t *tree) {
    section_record *named = tree->data.section;
    if (named->kind == CODE_SCN) {
        g.section = named;
    } else if (named->kind == TMPDATA_SCN) {
        g.tmpdata_name = named->name;
    }
}

}  // namespace

// Generates the function that begins at entry and returns the entry of its
// I_EFUNCT statement. Its code goes to the sink when there is one, else to
// the end of its section's output code; a section switch in its body
// changes the state for the functions after it.
static stmt_entry *generate_function(stmt_entry *entry, generation_state &g) {
    section_record *section = g.section;
    const std::string tmpdata_name = g.tmpdata_name;
    function_code_sink sink = g.sink;
    pcodell_t *begin = entry->tree;
    sym_record *function = begin->data.funct.sym;
    function->is_generated = 1;
    free(function->section_name);
    function->section_name = kz_strdup(section->name);

    bool pragma_area = tmpdata_name != DEFAULT_TMPDATA;
    if (function->interrupt) tmp_enter_int();
    else if (pragma_area) tmp_enter_pragmatmp();

    src_pos begin_pos = pos_of(begin);
    ocode_t *own = nullptr;
    ocode_t *&code_list = sink ? own : section->ocode;
    append_code(code_list, reduce_entry(entry));

    ocode_t *body = nullptr;
    stmt_entry *end = entry->next;
    for (; end && end->tree->opcode != I_EFUNCT; end = end->next) {
        if (end->tree->opcode == I_SECTION) {
            s_switch_section(g, end->tree);
            continue;
        }
        ocode_t *code = reduce_entry(end);
        if (code) body = body ? objAppend(body, code) : code;
    }
    KZ_ASSERT(end != nullptr);
    pcodell_t *tail = end->tree;
    append_code(code_list, okzProcessFunction(body, tail->data.funct.frame_size, tail->data.funct.param_size,
                                              tail->data.funct.sym, begin_pos, pos_of(tail)));
    append_code(code_list, reduce_entry(end));

    if (function->interrupt) tmp_exit_int(function->interrupt->tmp_section);
    else if (pragma_area) tmp_exit_pragmatmp(tmpdata_name.c_str());
    if (sink && own) sink(section, own);
    return end;
}

void generate_begin(function_code_sink sink) {
    s_generation.section = sym_get_default_code_section();
    s_generation.tmpdata_name = DEFAULT_TMPDATA;
    s_generation.sink = sink;
    tmp_enter_main();
}

void generate_statements(stmt_entry *list) {
    generation_state &g = s_generation;
    for (stmt_entry *entry = list; entry; entry = entry->next) {
        pcodell_t *tree = entry->tree;
        if (tree->opcode == I_SECTION) {
            s_switch_section(g, tree);
        } else if (tree->opcode == I_BFUNCT) {
            entry = generate_function(entry, g);
        } else {
            KZ_ASSERT(reduce_entry(entry) == nullptr);
        }
    }
}

void generate_end() {
    tmp_exit_main();
    s_generation = generation_state{};
}

void generate_code(stmt_entry *list, function_code_sink sink) {
    generate_begin(sink);
    generate_statements(list);
    generate_end();
}

}  // namespace kz
