// The extended-mode compiler's storage classes and frames: every local and
// parameter without a class is auto, parameters always are, and a frame of
// at most 96 bytes holds the parameters, the saved frame pointer and the
// locals upward from offset 0.
#include "translate/trnlayer_sclass.h"

#include <cstdlib>

#include "common/cerror.h"
#include "frontend/symtbl.h"
#include "translate/trnkz.h"
#include "translate/trnlayer.h"

namespace kz {

namespace {

// The largest software-stack frame of a function: its parameters, the saved
// frame pointer and its locals together.
constexpr int MAX_FRAME_SIZE = 96;

// The parameters of the definition being translated, newest first: they
// get their offsets when the body begins.
sym_list_entry *s_param_list = nullptr;

}  // namespace

// ---- storage classes ----

int trn_local_sclass(const char *name, int sclass, bool tell, bool is_param, bool in_block) {
    if (sclass == NO_SCLASS && in_block) sclass = AUTO;
    if (is_param && (sclass == STATIC || sclass == OVERLAY)) {
        if (tell) post_error(sclass == STATIC ? 2101 : 2100, name);
        sclass = AUTO;
    }
    return sclass;
}

int trn_parameter_entry_sclass() { return AUTO; }

void trn_refuse_overlay_function(sym_record *sym) {
    post_error(1304, sym->name);
    sym->data.var.sclass = NO_SCLASS;
}

bool trn_check_overlay_object(sym_record *sym, bool file_scope) {
    if (file_scope) return true;
    post_error(2100, sym->name);
    sym->data.var.sclass = AUTO;
    return true;
}

bool trn_file_scope_overlay(sym_record *sym) {
    post_error(1304, sym->name);
    sym->data.var.sclass = NO_SCLASS;
    return false;
}

void trn_apply_sclass_range(const char *name, type_record *type, int sclass, bool proto, bool) {
    // Auto objects lie on the software stack, reached far.
    if (sclass != AUTO) return;
    if (type->range == NEAR_RANGE && proto) post_error(2102, name);
    type->range = FAR_RANGE;
}

// ---- parameters and frames ----

bool trn_parameter_placed(int sclass) { return sclass == AUTO; }

bool trn_place_parameter(sym_record *sym, int, src_pos) {
    sym_list_push(&s_param_list, sym);
    return true;
}

void trn_frame_function_begins() {}

void trn_frame_body_begins() {
    param_frame_size = 0;
    while (s_param_list) {
        sym_list_entry *e = s_param_list;
        e->sym->data.var.offset = param_frame_size;
        param_frame_size += ll_sizeof_type(e->sym->data.var.type);
        if (param_frame_size > MAX_FRAME_SIZE) post_error(1300);
        s_param_list = e->next;
        free(e);
    }
}

void trn_place_auto_local(sym_record *sym) {
    int frame_pointer = ll_get_frame_pointer_size();
    sym->data.var.offset = param_frame_size + stack_frame_size + frame_pointer;
    stack_frame_size += ll_sizeof_type(sym->data.var.type);
    if (param_frame_size + stack_frame_size + frame_pointer > MAX_FRAME_SIZE) post_error(1300);
}

int trn_return_frame_size() { return param_frame_size; }

void trn_check_call_frame(const pcodell_t *) {}

// ---- static parameters and their aliases: none ----

bool trn_check_static_params(sym_record *, bool, src_pos) { return true; }
void trn_check_redeclared_params(const sym_record *, const type_record *, const type_record *) {}
void trn_list_refused_redeclaration(const char *, const sym_record *, src_pos) {}
bool trn_has_pending_aliases(const char *) { return false; }
void trn_settle_param_aliases() {}

// ---- calls ----

pcodell_t *trn_static_argument(const type_param *, pcodell_t *, src_pos) { return nullptr; }
pcodell_t *trn_store_static_arguments_last(pcodell_t *args, src_pos) { return args; }
void trn_note_call(sym_record *, const type_record *, const pcodell_t *) {}

void trn_sclass_reset_for_tests() { sym_list_free(&s_param_list); }

}  // namespace kz
