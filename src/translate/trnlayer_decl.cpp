// Declarations and function definitions.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/assert.h"
#include "common/alloc.h"
#include "common/cerror.h"
#include "frontend/symtbl.h"
#include "options/options.h"
#include "translate/ptrans.h"
#include "translate/trnkz.h"
#include "translate/trnlayer_util.h"
#include "translate/trnlayer.h"

namespace kz {

sym_record *current_function = nullptr;
int sInFunctionFlag = 0;
int sInFunctionBodyFlag = 0;
int sCurParamNumber = 0;
int param_frame_size = 0;
int stack_frame_size = 0;
sym_record *sReturnLabel = nullptr;
type_record *sReturnType = nullptr;
sym_list_entry *sLabelForwardReferenceList = nullptr;
sym_list_entry *sStaticFunctionList = nullptr;
sym_list_entry *sNonStaticFunctionList = nullptr;

namespace {

// The parameters of the definition being translated, newest first.
sym_list_entry *s_param_list = nullptr;
// The definition being translated returns an incomplete structure (1165).
bool s_result_refused = false;
int s_static_activation_records_flag = 0;

#if KZ_EXTENDED_MODE
// The largest software-stack frame of a function: its parameters, the saved
// frame pointer and its locals together.
constexpr int MAX_FRAME_SIZE = 96;
#else
// The largest parameter frame and the largest frame of locals of a
// function, each: a frame byte is reached with its offset from the frame
// pointer in W, a signed byte.
constexpr int MAX_FRAME_SIZE = 120;
#endif

// An array becomes a pointer to its element, the pointer in the element's
// space and range; a function a pointer to it in far data memory. Neither
// pointer is const.
type_record *s_adjust_parameter_type(type_record *type) {
    if (type->kind == ARRAY_TYPE) {
        type_record *element = type_copy(type->next);
        type_record *pointer = trn_pointer_to(element, element ? int(element->location) : RAM_LOC,
                                              element ? int(element->range) : FAR_RANGE);
        type->next = nullptr;
        type_free(type);
        return pointer;
    }
    if (type->kind == FUNCTION_TYPE) return trn_pointer_to(type, RAM_LOC, FAR_RANGE);
    return type;
}

// The class a declaration takes. In the extended build locals without one
// are auto and parameters always are; in the traditional build locals take
// the command line's default, and a parameter, which cannot share an
// activation record, is static where overlay is asked for. The warnings
// about a parameter's class are posted where tell_param is set.
int s_process_sclass(const char *name, const type_record *type, int sclass, bool tell_param, bool is_param,
                     bool file_scope) {
    bool function = trn_is_function(type);
#if KZ_EXTENDED_MODE
    if (sclass == NO_SCLASS && !file_scope && !function) sclass = AUTO;
    if (is_param && (sclass == STATIC || sclass == OVERLAY)) {
        if (tell_param) post_error(sclass == STATIC ? 2101 : 2100, name);
        sclass = AUTO;
    }
#else
    if (sclass == NO_SCLASS && !file_scope && !function) {
        sclass = default_local_storage_class;
        if (is_param && sclass == OVERLAY) sclass = STATIC;
    }
    if (is_param && sclass == OVERLAY) {
        if (tell_param) post_error(2071, name);
        sclass = STATIC;
    }
#endif
    if (!file_scope && !function) return sclass;
    if (!file_scope && sclass == STATIC) {
        post_error(2072, name);
        sclass = NO_SCLASS;
    }
    if (sclass == AUTO) {
        post_error(2072, name);
        sclass = NO_SCLASS;
    }
    if (function && sclass == NO_SCLASS) sclass = EXTERN;
    return sclass;
}

int s_determine_linkage(int sclass, const type_record *type, const sym_record *prior, bool file_scope) {
    if (sclass == STATIC && file_scope) return INTERNAL_LINKAGE;
    if (sclass == EXTERN)
        return prior && prior->linkage == INTERNAL_LINKAGE ? INTERNAL_LINKAGE : EXTERNAL_LINKAGE;
    if (!trn_is_function(type) && file_scope && sclass == NO_SCLASS) return EXTERNAL_LINKAGE;
    return NO_LINKAGE;
}

// False (after its message) when the new declaration may not stand beside
// the prior one.
bool s_check_redeclaration(const char *name, int linkage, const sym_record *prior) {
    switch (linkage) {
    case NO_LINKAGE:
        if (prior->nesting_level == sym_get_nesting_level()) {
            post_error(1505, name);
            return false;
        }
        return true;
    case EXTERNAL_LINKAGE:
    case INTERNAL_LINKAGE:
        if (prior->linkage == linkage) return true;
        if (prior->linkage == NO_LINKAGE)
            post_error(1505, name);
        else
            post_error(1508, name);
        return false;
    default: KZ_ASSERT(0 && "linkage"); return false;
    }
}

#if !KZ_EXTENDED_MODE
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
#endif

void s_process_redeclaration(sym_record *prior, type_record *type, int linkage, int sclass, long line,
                             const char *file) {
    type_record *old = prior->data.var.type;
    if (!are_types_compatible(type, old, 1)) {
        post_error(1109, prior->name);
        prior->data.var.type = type;
        old = type;
    }
    if (old->kind == ARRAY_TYPE && type->kind == ARRAY_TYPE && old != type) {
        if (old->data.array.count == 0)
            old->data.array.count = type->data.array.count;
        else if (type->data.array.count != 0 && type->data.array.count != old->data.array.count)
            post_error(1109, prior->name);
    }
    // A later prototype completes an earlier declaration without one. A
    // second declaration without a prototype leaves the function
    // unprototyped, so that calls with arguments stay allowed.
#if !KZ_EXTENDED_MODE
    if (old->kind == FUNCTION_TYPE && type->kind == FUNCTION_TYPE && old->is_prototyped && type->is_prototyped &&
        !s_same_parameter_storage(old, type))
        post_error(1109, prior->name);
    // A call made without a prototype pushed its arguments, where this
    // declaration has them stored at the aliases: the same disagreement.
    if (old->kind == FUNCTION_TYPE && type->kind == FUNCTION_TYPE && !old->is_prototyped && type->is_prototyped &&
        prior->has_unprototyped_push && s_has_static_param(type))
        post_error(1109, prior->name);
#endif
    if (old->kind == FUNCTION_TYPE && type->kind == FUNCTION_TYPE && !old->is_prototyped && type->is_prototyped) {
        old->is_prototyped = 1;
        old->data.funct.params = type->data.funct.params;
        old->is_variadic = type->is_variadic;
    }
    prior->linkage = linkage;
    prior->data.var.sclass = sclass;
    if (sclass != EXTERN) sym_declare_symbol(prior, 0, line, file);
}

// The error checks of a declaration; false when one of them failed.
#if KZ_EXTENDED_MODE
bool s_process_declaration(sym_record *sym, int declared_location, bool is_param, bool file_scope) {
    bool ok = true;
    type_record *type = sym->data.var.type;
    int &sclass = sym->data.var.sclass;
    if (trn_is_function(type) && sclass == OVERLAY) {
        post_error(1304, sym->name);
        sclass = NO_SCLASS;
        ok = false;
    }
    if (is_param && sclass == EXTERN) {
        post_error(1509, sym->name);
        ok = false;
    }
    if (!file_scope && sclass == OVERLAY) {
        post_error(2100, sym->name);
        sclass = AUTO;
    }
    if (is_param && declared_location == ROM_LOC) {
        post_error(1173, sym->name);
        ok = false;
    }
    if (!file_scope && !trn_is_function(type) && type->location == ROM_LOC && sclass != STATIC) {
        post_error(1174, sym->name);
        ok = false;
    }
    return ok;
}
#else
bool s_process_declaration(sym_record *sym, int declared_location, bool is_param, bool file_scope) {
    bool ok = true;
    const type_record *type = sym->data.var.type;
    int sclass = sym->data.var.sclass;
    bool function = trn_is_function(type);
    if (function && sclass == OVERLAY) {
        post_error(1506, sym->name);
        ok = false;
    }
    if (is_param && sclass == EXTERN) {
        post_error(1509, sym->name);
        ok = false;
    }
    // An activation record lies in banked RAM: a near written on an
    // overlay object cannot hold.
    if (!function && sclass == OVERLAY && type->range == NEAR_RANGE && !type->range_by_default) {
        post_error(1507, sym->name);
        ok = false;
    }
    if (is_param && declared_location == ROM_LOC) {
        post_error(1173, sym->name);
        ok = false;
    }
    if (file_scope) return ok;
    if (!function && type->location == ROM_LOC && sclass != STATIC) {
        post_error(1174, sym->name);
        ok = false;
    }
    if (!function && sclass == OVERLAY) {
        KZ_ASSERT(current_function != nullptr && "an overlay local outside a function");
        current_function->has_overlay_locals = 1;
    }
    return ok;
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
sym_record *s_declare_param_alias(sym_record *function, type_record *type, int sclass, int number, long line,
                                  const char *file) {
    std::string name = std::string("__") + function->name + ":" + std::to_string(number);
    sym_record *alias = sym_lookup_sym(name.c_str(), 2);
    if (alias) return alias;
    alias = sym_create_symbol(name.c_str(), type, function->linkage, sclass);
    alias->is_alias = 1;
    sym_declare_symbol(alias, 1, line, file);
    return alias;
}
#endif

// Lays out a parameter; false (after its message) when it does not fit.
#if KZ_EXTENDED_MODE
bool s_process_parameter(sym_record *sym, int proto, long line, const char *file) {
    (void)line;
    (void)file;
    KZ_ASSERT(sym->data.var.sclass == AUTO);
    sym->is_proto_param = proto ? 1 : 0;
    sym->data.var.type = s_adjust_parameter_type(sym->data.var.type);
    sCurParamNumber++;
    // Offsets are given when the body begins.
    if (!proto) sym_list_push(&s_param_list, sym);
    return true;
}
#else
bool s_process_parameter(sym_record *sym, int proto, long line, const char *file) {
    sym->is_proto_param = proto ? 1 : 0;
    sym->data.var.type = s_adjust_parameter_type(sym->data.var.type);
    int sclass = sym->data.var.sclass;
    KZ_ASSERT(sclass >= STATIC && "storage class of a parameter");
    int number = sCurParamNumber++;
    if (proto) return true;
    if (sclass == STATIC || sclass == OVERLAY) {
        // Callers store the argument at the alias, which names this
        // parameter's own address.
        if (!sym->alias)
            sym->alias = s_declare_param_alias(current_function, sym->data.var.type, sclass, number, line, file);
        return true;
    }
    // Below the saved frame pointer, the first parameter nearest to it.
    param_frame_size += ll_sizeof_type(sym->data.var.type);
    sym->data.var.offset = -param_frame_size - ll_get_frame_pointer_size();
    if (param_frame_size <= MAX_FRAME_SIZE) return true;
    post_error(1301);
    return false;
}
#endif

// Keeps the function lists; in the traditional build also gives the static
// parameters of a function's own type their aliases and refuses them
// behind a pointer (a pointer to a function, or a function's result), with
// one message for the declaration when tell is set. False when the
// declaration is in error.
bool s_process_function(sym_record *sym, bool tell, long line, const char *file) {
    type_record *type = sym->data.var.type;
    bool function = trn_is_function(type);
    if (function)
        sym_list_push(sym->linkage == INTERNAL_LINKAGE ? &sStaticFunctionList : &sNonStaticFunctionList, sym);
#if KZ_EXTENDED_MODE
    (void)tell;
    (void)line;
    (void)file;
    return true;
#else
    int number = 0;
    for (type_param *p = function ? type->data.funct.params : nullptr; p; p = p->next, number++) {
        KZ_ASSERT(p->sclass >= STATIC && "storage class of a parameter entry");
        if (s_is_static_param(p) && !p->alias)
            p->alias = s_declare_param_alias(sym, p->type, p->sclass, number, line, file);
    }
    bool refused = trn_refuse_static_params(function ? type->next : type);
    if (refused && tell) post_error(1175, sym->name);
    return !refused;
#endif
}

void s_free_list(sym_list_entry **list) {
    while (*list) {
        sym_list_entry *next = (*list)->next;
        free(*list);
        *list = next;
    }
}

char s_sclass_letter(int sclass) {
    switch (sclass) {
    case EXTERN: return 'E';
    case STATIC: return 'S';
    case OVERLAY: return 'O';
    case AUTO: return 'A';
    case TYPEDEF: return 'T';
    default: return 'N';
    }
}

char s_linkage_letter(int linkage) {
    switch (linkage) {
    case EXTERNAL_LINKAGE: return 'E';
    case INTERNAL_LINKAGE: return 'I';
    default: return 'N';
    }
}

char s_space_letter(int location) {
    switch (location) {
    case NO_LOC: return '.';
    case RAM_LOC: return 'A';
    case ROM_LOC: return 'O';
    default: return '?';
    }
}

char s_range_letter(int range) {
    switch (range) {
    case NO_RANGE: return '.';
    case NEAR_RANGE: return 'N';
    case FAR_RANGE: return 'F';
    default: return '?';
    }
}

// The tags whose members are being printed, so that a struct that points
// to itself is printed once.
constexpr int MAX_PRINT_DEPTH = 32;
const tag_entry *s_printing[MAX_PRINT_DEPTH];
int s_printing_depth = 0;

bool s_is_being_printed(const tag_entry *tag) {
    for (int i = 0; i < s_printing_depth; i++)
        if (s_printing[i] == tag) return true;
    return false;
}

void s_print_type_chain(const type_record *type) {
    for (const type_record *t = type; t; t = t->next) {
        printf("<%c%c%c%c ", s_space_letter(t->location), s_range_letter(t->range), t->is_const ? 'C' : '.',
               t->is_volatile ? 'V' : '.');
        switch (t->kind) {
        case BASIC_TYPE: printf("BSC"); break;
        case SUE_TYPE: {
            printf("SUE");
            const tag_entry *tag = t->data.sue.tag;
            const sue_info *info = tag ? tag->sue : nullptr;
            if (info && info->type != ENUM_TAG && !s_is_being_printed(tag) && s_printing_depth < MAX_PRINT_DEPTH) {
                s_printing[s_printing_depth++] = tag;
                for (const su_member *m = info->data.su.members; m; m = m->next)
                    print_symbol(nullptr, m->name ? m->name : "", m->type, NO_SCLASS, NO_LINKAGE, 0, "");
                s_printing_depth--;
            }
            break;
        }
        case POINTER_TYPE: printf("PTR"); break;
        case ARRAY_TYPE: printf("ARY[%d]", static_cast<int>(t->data.array.count)); break;
        case FUNCTION_TYPE: printf("FCN"); break;
        default: printf("???"); break;
        }
        printf(">");
    }
}

}  // namespace

void sym_list_push(sym_list_entry **list, sym_record *sym) {
    sym_list_entry *e = zalloc_record<sym_list_entry>();
    e->sym = sym;
    e->next = *list;
    *list = e;
}

stmt_entry *trn_stmt_join(stmt_entry *list, stmt_entry *item) {
    if (!list) return item;
    if (!item) return list;
    return stmtAppend(list, item);
}

// ---- function definitions ----

sym_record *trn_begin_function(const char *name, long line, const char *file) {
    (void)line;
    (void)file;
    KZ_ASSERT(current_function == nullptr);
    sCurParamNumber = 0;
#if !KZ_EXTENDED_MODE
    // Parameters are placed as they are declared.
    param_frame_size = stack_frame_size = 0;
#endif
    sInFunctionFlag = 1;
    sReturnLabel = sym_create_label(sGetInternalLabelName("return"));
    sym_record *function = sym_lookup_sym(name, 0);
    KZ_ASSERT(function != nullptr);
    if (function->is_defined)
        post_error(1504, name);
    else
        function->is_defined = 1;
    // The declarator may have been refused after an error; the body is
    // still translated, against an int result.
    // A result of an incomplete structure has no size to return; such a
    // body is translated against an int result as well, and the function
    // gets no begin and end marks.
    const type_record *type = function->data.var.type;
    s_result_refused = trn_is_function(type) && type->next && trn_check_illegal_tag_reference(type->next);
    if (trn_is_function(type) && type->next && !s_result_refused)
        sReturnType = type_function_return_type(function->data.var.type);
    else
        sReturnType = type_copy(int_type);
    KZ_ASSERT(sLabelForwardReferenceList == nullptr);
    current_function = function;
    return function;
}

void trn_begin_function_body() {
    sInFunctionBodyFlag = 1;
#if KZ_EXTENDED_MODE
    param_frame_size = 0;
    while (s_param_list) {
        sym_list_entry *e = s_param_list;
        e->sym->data.var.offset = param_frame_size;
        param_frame_size += ll_sizeof_type(e->sym->data.var.type);
        if (param_frame_size > MAX_FRAME_SIZE) post_error(1300);
        s_param_list = e->next;
        free(e);
    }
#else
    // A result wider than 4 bytes comes back through the parameter frame,
    // which must hold it.
    if (sReturnType && !trn_is_void(sReturnType)) {
        int size = ll_sizeof_type(sReturnType);
        if (size > 4 && size > param_frame_size) {
            param_frame_size = size;
            if (size > MAX_FRAME_SIZE) post_error(1301);
        }
    }
#endif
    stack_frame_size = 0;
}

void trn_place_auto_local(sym_record *sym) {
#if KZ_EXTENDED_MODE
    int frame_pointer = ll_get_frame_pointer_size();
    sym->data.var.offset = param_frame_size + stack_frame_size + frame_pointer;
    stack_frame_size += ll_sizeof_type(sym->data.var.type);
    if (param_frame_size + stack_frame_size + frame_pointer > MAX_FRAME_SIZE) post_error(1300);
#else
    sym->data.var.offset = stack_frame_size;
    stack_frame_size += ll_sizeof_type(sym->data.var.type);
    if (stack_frame_size > MAX_FRAME_SIZE) post_error(1300);
#endif
}

int trn_return_frame_size() {
#if KZ_EXTENDED_MODE
    return param_frame_size;
#else
    // The epilogue does not need it: the result goes below the saved frame
    // pointer.
    return 0;
#endif
}

void trn_check_call_frame(const pcodell_t *call) {
#if KZ_EXTENDED_MODE
    (void)call;
#else
    // The bytes the caller pushes, or the room for an aggregate result when
    // that is larger, form the callee's parameter frame; the caller releases
    // them with a count of one byte.
    int bytes = call->data.call.arg_size;
    if (call->opcode == I_CALLX && call->size > bytes) bytes = call->size;
    if (bytes > MAX_FRAME_SIZE) post_error(1301);
#endif
}

stmt_entry *trnFunction(sym_record *function, stmt_entry *params, stmt_entry *body, long line, const char *file,
                        long end_line, const char *end_file) {
    stmt_entry *return_label = stmtCreate(ll_label(sReturnLabel, end_line, end_file));
    stmt_entry *list = s_result_refused
                           ? nullptr
                           : stmtCreate(ll_function_begin(function, param_frame_size, stack_frame_size, line, file));
    sInFunctionFlag = 0;
    sInFunctionBodyFlag = 0;
    list = trn_stmt_join(list, params);
    list = trn_stmt_join(list, body);
    list = trn_stmt_join(list, return_label);
    if (!s_result_refused)
        list = trn_stmt_join(
            list, stmtCreate(ll_function_end(function, param_frame_size, stack_frame_size, end_line, end_file)));
    while (sLabelForwardReferenceList) {
        sym_list_entry *e = sLabelForwardReferenceList;
        post_error(1111, e->sym->name, function->name);
        sLabelForwardReferenceList = e->next;
        free(e);
    }
    current_function = nullptr;
    return list;
}

int trnInFunction() { return sInFunctionFlag ? 1 : 0; }
int trnInFunctionBody() { return sInFunctionBodyFlag ? 1 : 0; }

// ---- declarations ----

sym_record *trn_declare_sym(const char *name, type_record *type, int sclass, int proto, int param, long line,
                            const char *file) {
    KZ_ASSERT(name != nullptr);
    KZ_ASSERT(type != nullptr);
    bool in_head = sInFunctionFlag && !sInFunctionBodyFlag;
    bool is_param = in_head || param || proto;
    bool file_scope = !sInFunctionFlag && !proto;

    // A definition's parameters, and the parameter lists of their types,
    // were declared first in the function's own type: what is wrong with
    // them was told there.
    bool tell = !in_head;
    if (in_head || param) type = s_adjust_parameter_type(type);
    sclass = s_process_sclass(name, type, sclass, proto && tell, is_param, file_scope);
#if KZ_EXTENDED_MODE
    if (sclass == AUTO) {
        if (type->range == NEAR_RANGE && proto) post_error(2102, name);
        type->range = FAR_RANGE;
    }
#else
    if (sclass == OVERLAY && !file_scope && !trn_is_function(type)) s_place_overlay_local(type);
#endif
    if (trn_is_void(type)) {
        post_error(1178);
        type_free(type);
        type = type_copy(int_type);
    }
    int declared_location = type->location;

    sym_record *prior = sym_lookup_sym(name, 0);
    int linkage = s_determine_linkage(sclass, type, prior, file_scope);
    if (prior && !s_check_redeclaration(name, linkage, prior)) {
#if !KZ_EXTENDED_MODE
        if (debug_trans_flag)
            print_symbol("cant redeclare", name, prior->data.var.type, prior->data.var.sclass, prior->linkage, line,
                         file);
#endif
        return nullptr;
    }

    if (trn_is_function(type) && strcmp(name, "main") == 0 && linkage != INTERNAL_LINKAGE &&
        !are_types_compatible(type, void_function_type, 1))
        post_error(2103);

    sym_record *sym;
    const char *label;
    if (prior && linkage != NO_LINKAGE) {
        label = prior->data.var.init ? "redeclaringinitialized" : "redeclaring";
        s_process_redeclaration(prior, type, linkage, sclass, line, file);
        sym = prior;
    } else {
        label = "declaring";
        sym = sym_create_symbol(name, type, linkage, sclass);
        if (!proto) sym_declare_symbol(sym, 0, line, file);
    }
    if (debug_trans_flag)
        print_symbol(label, name, sym->data.var.type, sym->data.var.sclass, sym->linkage, line, file);

    bool ok = s_process_declaration(sym, declared_location, is_param, file_scope);
    if (!s_process_function(sym, tell, line, file)) ok = false;
    // A parameter refused as extern is not laid out in the frame.
    bool laid_out = KZ_EXTENDED_MODE ? sym->data.var.sclass == AUTO : sym->data.var.sclass >= STATIC;
    if (is_param && laid_out && !s_process_parameter(sym, proto, line, file)) ok = false;
    return ok ? sym : nullptr;
}

bool trn_refuse_static_params(type_record *type) {
    bool refused = false;
    for (type_record *t = type; t; t = t->next) {
        if (t->kind != FUNCTION_TYPE) continue;
        for (type_param *p = t->data.funct.params; p; p = p->next) {
            KZ_ASSERT(p->sclass >= STATIC && "storage class of a parameter entry");
            if (p->sclass != STATIC && p->sclass != OVERLAY) continue;
            p->sclass = AUTO;
            refused = true;
        }
    }
    return refused;
}

int trnResolveSclass(const typehl *list) {
    int sclass = NO_SCLASS;
    int count = 0;
    for (const typenodehl *n = list ? list->head : nullptr; n; n = n->next) {
        int word;
        switch (n->code) {
        case D_EXTERN: word = EXTERN; break;
        case D_STATIC: word = STATIC; break;
        case D_OVERLAY: word = OVERLAY; break;
        case D_AUTO:
        case D_REGISTER: word = AUTO; break;
        case D_TYPEDEF: post_error(100, "unhandled typedef declaration"); continue;
        default: continue;
        }
        if (count++ > 0) post_error(1160);
        sclass = word;
    }
    return sclass;
}

void *trnDeclareType(type_record *type) {
    (void)type;
    return nullptr;
}

#if !KZ_EXTENDED_MODE
namespace {

void sPostProcessNonStaticFunctions() {
    // A function defined in another module defines its aliases there.
    for (const sym_list_entry *e = sNonStaticFunctionList; e; e = e->next) {
        const sym_record *function = e->sym;
        if (function->is_defined || !trn_is_function(function->data.var.type)) continue;
        for (const type_param *p = function->data.var.type->data.funct.params; p; p = p->next) {
            if (p->sclass != STATIC && p->sclass != OVERLAY) continue;
            KZ_ASSERT(p->alias != nullptr && "a static parameter without alias");
            p->alias->data.var.sclass = EXTERN;
        }
    }
}

}  // namespace
#endif

stmt_entry *trnPostProcess(stmt_entry *list) {
    sPostProcessInterruptList();
    sPostProcessStaticFunctions();
#if !KZ_EXTENDED_MODE
    sPostProcessNonStaticFunctions();
#endif
    return trn_stmt_join(list, sPostProcessStringLiteralTable());
}

void trnSetStaticActivationRecords(int flag) { s_static_activation_records_flag = flag; }
int areActivationRecordsStatic() { return s_static_activation_records_flag; }

void print_symbol(const char *label, const char *name, const type_record *type, int sclass, int linkage, long line,
                  const char *file) {
    (void)file;
    if (label)
        printf("%4d %s[%s] %c%c", static_cast<int>(line), label, name, s_sclass_letter(sclass),
               s_linkage_letter(linkage));
    else
        printf("[%s]", name);
    s_print_type_chain(type);
    if (label) printf("\n");
}

void trn_decl_reset_for_tests() {
    current_function = nullptr;
    sInFunctionFlag = sInFunctionBodyFlag = sInPrototypeFlag = 0;
    sCurParamNumber = param_frame_size = stack_frame_size = 0;
    sReturnLabel = nullptr;
    sReturnType = nullptr;
    s_free_list(&sLabelForwardReferenceList);
    s_free_list(&sStaticFunctionList);
    s_free_list(&sNonStaticFunctionList);
    s_free_list(&s_param_list);
    s_static_activation_records_flag = 0;
    s_result_refused = false;
}

}  // namespace kz
