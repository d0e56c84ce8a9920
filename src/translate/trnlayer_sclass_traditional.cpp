// The traditional compiler's storage classes and frames: the command line's
// default class of locals, static parameters reached through their aliases,
// overlay locals in their function's activation record, and a frame of
// locals above and pushed parameters below the saved frame pointer.
#include "translate/trnlayer_sclass.h"

#include <string>
#include <vector>

#include "common/assert.h"
#include "common/cerror.h"
#include "frontend/symtbl.h"
#include "options/options.h"
#include "translate/trnkz.h"
#include "translate/trnlayer.h"
#include "translate/trnlayer_util.h"

namespace kz {

namespace {

// The largest parameter frame and the largest frame of locals of a
// function, each: a frame byte is reached with its offset from the frame
// pointer in W, a signed byte.
constexpr int MAX_FRAME_SIZE = 120;

bool s_is_static_param(const type_param *p) { return p->sclass == STATIC || p->sclass == OVERLAY; }

bool s_has_static_param(const type_record *function) {
    for (const type_param *p = function->data.funct.params; p; p = p->next)
        if (s_is_static_param(p)) return true;
    return false;
}

// Callers store a static parameter's argument at its alias and push an
// automatic one: two declarations of a function must agree on which is
// which.
bool s_same_parameter_storage(const type_record *a, const type_record *b) {
    const type_param *p = a->data.funct.params, *q = b->data.funct.params;
    for (; p && q; p = p->next, q = q->next)
        if (s_is_static_param(p) != s_is_static_param(q)) return false;
    return true;
}

// An overlay local lies in its function's activation record, in banked
// RAM: where its declaration writes no range it is far, whatever the
// default of data (near after -Oa+). An array's elements lie with it.
void s_place_overlay_local(type_record *type) {
    if (type->location != RAM_LOC || type->range != NEAR_RANGE || !type->range_by_default) return;
    for (type_record *t = type; t; t = t->next) {
        t->range = FAR_RANGE;
        if (!trn_is_array(t)) break;
    }
}

// The symbol that names a static parameter's address for every caller:
// "__<function>:<number>", made once in the file scope.
sym_record *s_declare_param_alias(sym_record *function, type_record *type, int sclass, int number, src_pos pos) {
    std::string name = std::string("__") + function->name + ":" + std::to_string(number);
    sym_record *alias = sym_lookup_sym(name.c_str(), 2);
    if (alias) return alias;
    alias = sym_create_symbol(name.c_str(), type, function->linkage, sclass);
    alias->is_alias = 1;
    sym_declare_symbol(alias, 1, pos);
    return alias;
}

// Whether an argument that calls could overwrite the alias of another
// argument already stored: some static argument and some other argument
// that contains a call.
bool s_aliases_at_risk(const pcodell_t *args) {
    int calling = 0;
    bool static_alone = false, static_calling = false;
    for (const pcodell_t *a = args; a && a->opcode != I_NOP; a = a->left) {
        bool calls = pcodell_contains_call(a->right);
        if (calls) calling++;
        if (a->opcode == I_ARGNOP) (calls ? static_calling : static_alone) = true;
    }
    return (static_alone && calling > 0) || (static_calling && calling > 1);
}

int s_argument_temporary_count = 0;

// An automatic local of the calling function that holds an argument until
// the aliases are stored.
sym_record *s_argument_temporary(const type_record *type, src_pos pos) {
    std::string name = "__argtmp_" + std::to_string(s_argument_temporary_count++);
    return trn_temporary_local(name.c_str(), type, pos);
}

}  // namespace

// ---- storage classes ----

int trn_local_sclass(const char *name, int sclass, bool tell, bool is_param, bool in_block) {
    // A parameter, which cannot share an activation record, is static where
    // overlay is asked for.
    if (sclass == NO_SCLASS && in_block) {
        sclass = default_local_storage_class;
        if (is_param && sclass == OVERLAY) sclass = STATIC;
    }
    if (is_param && sclass == OVERLAY) {
        if (tell) post_error(2071, name);
        sclass = STATIC;
    }
    return sclass;
}

int trn_parameter_entry_sclass() {
    // A parameter cannot be overlaid; its entry is static instead.
    return default_local_storage_class == OVERLAY ? STATIC : default_local_storage_class;
}

void trn_refuse_overlay_function(sym_record *sym) { post_error(1506, sym->name); }

bool trn_check_overlay_object(sym_record *sym, bool) {
    // An activation record lies in banked RAM: a near written on an
    // overlay object cannot hold.
    const type_record *type = sym->data.var.type;
    if (type->range != NEAR_RANGE || type->range_by_default) return true;
    post_error(1507, sym->name);
    return false;
}

bool trn_file_scope_overlay(sym_record *sym) {
    // Outside a function an overlay object is an ordinary static one.
    post_error(1155, sym->name);
    sym->data.var.sclass = STATIC;
    return true;
}

void trn_apply_sclass_range(const char *, type_record *type, int sclass, bool, bool file_scope) {
    if (sclass == OVERLAY && !file_scope && !trn_is_function(type)) s_place_overlay_local(type);
}

// ---- parameters and frames ----

bool trn_parameter_placed(int sclass) { return sclass >= STATIC; }

bool trn_place_parameter(sym_record *sym, int number, src_pos pos) {
    int sclass = sym->data.var.sclass;
    if (sclass == STATIC || sclass == OVERLAY) {
        // Callers store the argument at the alias, which names this
        // parameter's own address.
        if (!sym->alias)
            sym->alias = s_declare_param_alias(current_function, sym->data.var.type, sclass, number, pos);
        return true;
    }
    // Below the saved frame pointer, the first parameter nearest to it.
    param_frame_size += ll_sizeof_type(sym->data.var.type);
    sym->data.var.offset = -param_frame_size - ll_get_frame_pointer_size();
    if (param_frame_size <= MAX_FRAME_SIZE) return true;
    post_error(1301);
    return false;
}

void trn_frame_function_begins() {
    // Parameters are placed as they are declared.
    param_frame_size = stack_frame_size = 0;
}

void trn_frame_body_begins() {
    // A result wider than 4 bytes comes back through the parameter frame,
    // which must hold it.
    if (sReturnType && !trn_is_void(sReturnType)) {
        int size = ll_sizeof_type(sReturnType);
        if (size > 4 && size > param_frame_size) {
            param_frame_size = size;
            if (size > MAX_FRAME_SIZE) post_error(1301);
        }
    }
}

void trn_place_auto_local(sym_record *sym) {
    sym->data.var.offset = stack_frame_size;
    stack_frame_size += ll_sizeof_type(sym->data.var.type);
    if (stack_frame_size > MAX_FRAME_SIZE) post_error(1300);
}

int trn_return_frame_size() {
    // The epilogue does not need it: the result goes below the saved frame
    // pointer.
    return 0;
}

void trn_check_call_frame(const pcodell_t *call) {
    // The bytes the caller pushes, or the room for an aggregate result when
    // that is larger, form the callee's parameter frame; the caller releases
    // them with a count of one byte.
    int bytes = call->data.call.arg_size;
    if (call->opcode == I_CALLX && call->size > bytes) bytes = call->size;
    if (bytes > MAX_FRAME_SIZE) post_error(1301);
}

// ---- static parameters and their aliases ----

bool trn_check_static_params(sym_record *sym, bool tell, src_pos pos) {
    type_record *type = sym->data.var.type;
    bool function = trn_is_function(type);
    int number = 0;
    for (type_param *p = function ? type->data.funct.params : nullptr; p; p = p->next, number++) {
        KZ_ASSERT(p->sclass >= STATIC && "storage class of a parameter entry");
        if (s_is_static_param(p) && !p->alias)
            p->alias = s_declare_param_alias(sym, p->type, p->sclass, number, pos);
    }
    bool refused = trn_refuse_static_params(function ? type->next : type);
    if (refused && tell) post_error(1175, sym->name);
    return !refused;
}

void trn_check_redeclared_params(const sym_record *prior, const type_record *old, const type_record *type) {
    if (old->kind != FUNCTION_TYPE || type->kind != FUNCTION_TYPE || !type->is_prototyped) return;
    if (old->is_prototyped && !s_same_parameter_storage(old, type)) post_error(1109, prior->name);
    // A call made without a prototype pushed its arguments, where this
    // declaration has them stored at the aliases: the same disagreement.
    if (!old->is_prototyped && prior->has_unprototyped_push && s_has_static_param(type)) post_error(1109, prior->name);
}

void trn_list_refused_redeclaration(const char *name, const sym_record *prior, src_pos pos) {
    if (debug_trans_flag)
        print_symbol("cant redeclare", name, prior->data.var.type, prior->data.var.sclass, prior->linkage, pos);
}

bool trn_has_pending_aliases(const char *name) {
    const sym_record *sym = sym_lookup_sym(name, 0);
    if (!sym || sym->kind != VARIABLE || sym->is_defined || !trn_is_function(sym->data.var.type)) return false;
    for (const type_param *p = sym->data.var.type->data.funct.params; p; p = p->next)
        if (s_is_static_param(p)) return true;
    return false;
}

void trn_settle_param_aliases() {
    // A function defined in another module defines its aliases there.
    for (const sym_list_entry *e = sNonStaticFunctionList; e; e = e->next) {
        const sym_record *function = e->sym;
        if (function->is_defined || !trn_is_function(function->data.var.type)) continue;
        for (const type_param *p = function->data.var.type->data.funct.params; p; p = p->next) {
            if (!s_is_static_param(p)) continue;
            KZ_ASSERT(p->alias != nullptr && "a static parameter without alias");
            p->alias->data.var.sclass = EXTERN;
        }
    }
}

// ---- calls ----

pcodell_t *trn_static_argument(const type_param *parameter, pcodell_t *argument, src_pos pos) {
    // A static parameter is reached through its alias: nothing is pushed
    // for it.
    if (!s_is_static_param(parameter)) return nullptr;
    KZ_ASSERT(parameter->alias != nullptr && "a static parameter without alias");
    pcodell_t *alias = trnIdent(parameter->alias->name, 1, 0, pos);
    return ll_arg(trnAssign(alias, argument, 0, pos), 1, pos);
}

// Arguments are computed from the last to the first, and the chain's head
// last. When an argument calls, the stores of the static arguments move to
// the head, just before the call: a value that calls is first kept in a
// temporary, any other is computed there.
pcodell_t *trn_store_static_arguments_last(pcodell_t *args, src_pos pos) {
    // The temporaries are locals: outside a body no call is translated
    // for running.
    if (!trnInFunctionBody() || !s_aliases_at_risk(args)) return args;
    pcodell_t *late = nullptr;
    pcodell_t **link = &args;
    while (*link && (*link)->opcode != I_NOP) {
        pcodell_t *a = *link;
        if (a->opcode != I_ARGNOP) {
            link = &a->left;
            continue;
        }
        pcodell_t *store = a->right;
        if (store->opcode < I_MOV8 || store->opcode > I_MOVX) {
            link = &a->left;  // refused with its message
            continue;
        }
        if (pcodell_contains_call(store->right)) {
            pcodell_t *value = store->right;
            sym_record *keep = s_argument_temporary(store->left->type, pos);
            // The kept value has the parameter's type already: it is read
            // back at that width, unpromoted, as the store expects.
            store->right = trn_rvalue(trnIdent(keep->name, 1, 0, pos), false);
            pcodell_recount(store);
            a->right = trnAssign(trnIdent(keep->name, 1, 0, pos), value, 0, pos);
            link = &a->left;
            pcodell_t *moved = ll_arg(store, 1, pos);
            moved->left = late;
            late = moved;
        } else {
            *link = a->left;
            a->left = late;
            late = a;
        }
    }
    while (late) {
        pcodell_t *next = late->left;
        late->left = args;
        args = late;
        late = next;
    }
    // Every link of the chain was moved: each counts its calls anew, the
    // last first.
    std::vector<pcodell_t *> links;
    for (pcodell_t *a = args; a; a = a->left) links.push_back(a);
    for (size_t i = links.size(); i-- > 0;) pcodell_recount(links[i]);
    return args;
}

void trn_note_call(sym_record *called, const type_record *function, const pcodell_t *call) {
    // A later declaration may still make the parameters static, and then
    // these pushed arguments are never read.
    if (called && !function->is_prototyped && call->data.call.arg_size > 0) called->has_unprototyped_push = 1;
}

void trn_sclass_reset_for_tests() {}

}  // namespace kz
