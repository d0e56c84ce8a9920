// Declarations and function definitions.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "common/assert.h"
#include "common/alloc.h"
#include "common/cerror.h"
#include "frontend/symtbl.h"
#include "options/options.h"
#include "translate/ptrans.h"
#include "translate/trnkz.h"
#include "translate/trnlayer_sclass.h"
#include "translate/trnlayer_util.h"
#include "translate/trnlayer.h"

namespace kz {

// Turns declarations and function definitions into symbols and statement lists. trn_declare_sym
// settles the storage class, then the linkage, then either merges with an earlier symbol or
// creates one, and last checks it and places parameters. A definition needs its function declared
// first, then trn_begin_function, its parameters, trn_begin_function_body, the body, and
// trnFunction, which joins the pieces. The two sInFunction flags below tell trn_declare_sym which
// of these phases it is in. trnPostProcess belongs at the end of the module, because it reads the
// function list gathered on the way.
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

// The definition being translated returns an incomplete structure (1165).
bool s_result_refused = false;
int s_static_activation_records_flag = 0;

// An array becomes a pointer to its element, the pointer in the element's
// space and range; a function a pointer to it in far data memory. Neither
// pointer is const.
type_record *s_adjust_parameter_type(type_record *type) {
    if (type->kind == ARRAY_TYPE) {
        type_record *element = type_copy(type->next);
        type_record *pointer = trn_pointer_to(element, element ? int(element->location) : RAM_LOC,
                                              element ? int(element->range) : FAR_RANGE);
        // The pointer was built on a copy of the element, so the array is cut from its own chain
        // before it is freed and type_free gets the array record alone.
        type->next = nullptr;
        type_free(type);
        return pointer;
    }
    if (type->kind == FUNCTION_TYPE) return trn_pointer_to(type, RAM_LOC, FAR_RANGE);
    return type;
}

// The class a declaration takes: a local's or a parameter's as the build
// gives it (trn_local_sclass), then the checks of file-scope objects and
// functions. The warnings about a parameter's class are posted where
// tell_param is set.
int s_process_sclass(const char *name, const type_record *type, int sclass, bool tell_param, bool is_param,
                     bool file_scope) {
    // Functions follow the file-scope rules even when declared inside a block, so the last
    // argument below is true just for objects that are locals or parameters. Those objects are
    // finished after trn_local_sclass.
    bool function = trn_is_function(type);
    sclass = trn_local_sclass(name, sclass, tell_param, is_param, !file_scope && !function);
    if (!file_scope && !function) return sclass;
    // Only a function declared inside a block can get here with STATIC. It gets 2072, loses its
    // class, and the last test then makes it EXTERN, so translation goes on with a usable class.
    if (!file_scope && sclass == STATIC) {
        post_error(2072, name);
        sclass = NO_SCLASS;
    }
    if (sclass == AUTO) {
        post_error(2072, name);
        sclass = NO_SCLASS;
    }
    // A function without a class counts as extern. s_determine_linkage relies on this: with
    // NO_SCLASS a function would end up without linkage.
    if (function && sclass == NO_SCLASS) sclass = EXTERN;
    return sclass;
}

// The tests run from the most specific case down, and what is left, such as locals and parameters,
// has no linkage. An extern takes over the internal linkage of a prior symbol: after "static int
// f(void);" a plain "int f(void)" arrives as EXTERN, finds INTERNAL_LINKAGE on the prior record
// and stays internal, so s_check_redeclaration accepts it.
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
        // Without linkage a name clashes only with one of the same nesting level; a prior symbol
        // of another level is hidden by the new one.
        if (prior->nesting_level == sym_get_nesting_level()) {
            post_error(1505, name);
            return false;
        }
        return true;
    case EXTERNAL_LINKAGE:
    case INTERNAL_LINKAGE:
        // Names with linkage must agree on it. "extern int x;" followed by "static int x;"
        // compares external with internal and gives 1508, while a prior symbol without any linkage
        // gives 1505.
        if (prior->linkage == linkage) return true;
        if (prior->linkage == NO_LINKAGE)
            post_error(1505, name);
        else
            post_error(1508, name);
        return false;
    default: KZ_ASSERT(0 && "linkage"); return false;
    }
}

// Merges the new declaration into the prior record, which stays the one symbol for the name.
// Mismatches post their message but do not stop the merge.
void s_process_redeclaration(sym_record *prior, type_record *type, int linkage, int sclass, src_pos pos) {
    type_record *old = prior->data.var.type;
    if (!are_types_compatible(type, old, 1)) {
        post_error(1109, prior->name);
        // After a mismatch the newer type wins. Setting old to the same record makes the array
        // step below skip itself, so the size is not compared with itself.
        prior->data.var.type = type;
        old = type;
    }
    if (old->kind == ARRAY_TYPE && type->kind == ARRAY_TYPE && old != type) {
        // A count of 0 means the size is not known yet. "extern int a[];" followed by "int a[5];"
        // sets the old count to 5; a later "int a[];" changes nothing, and two known counts that
        // differ post 1109 and keep the old one.
        if (old->data.array.count == 0)
            old->data.array.count = type->data.array.count;
        else if (type->data.array.count != 0 && type->data.array.count != old->data.array.count)
            post_error(1109, prior->name);
    }
    trn_check_redeclared_params(prior, old, type);
    // A later prototype completes an earlier declaration without one. A
    // second declaration without a prototype leaves the function
    // unprototyped, so that calls with arguments stay allowed.
    if (old->kind == FUNCTION_TYPE && type->kind == FUNCTION_TYPE && !old->is_prototyped && type->is_prototyped) {
        old->is_prototyped = 1;
        // The parameter list is taken over by pointer, not copied. Both type records share it from
        // here on, so it must not be freed through the new type while the symbol is in use.
        old->data.funct.params = type->data.funct.params;
        old->is_variadic = type->is_variadic;
    }
    // The record takes the class and linkage of the newest declaration, and the checks that follow
    // in trn_declare_sym read them from there.
    prior->linkage = linkage;
    prior->data.var.sclass = sclass;
    if (sclass != EXTERN) sym_declare_symbol(prior, 0, pos);
}

// The error checks of a declaration; false when one of them failed.
bool s_process_declaration(sym_record *sym, int declared_location, bool is_param, bool file_scope) {
    // Failures are collected instead of returned at once, so one declaration can post several
    // messages.
    bool ok = true;
    const type_record *type = sym->data.var.type;
    bool function = trn_is_function(type);
    if (function && sym->data.var.sclass == OVERLAY) {
        trn_refuse_overlay_function(sym);
        ok = false;
    }
    if (is_param && sym->data.var.sclass == EXTERN) {
        post_error(1509, sym->name);
        ok = false;
    }
    if (!function && sym->data.var.sclass == OVERLAY && !trn_check_overlay_object(sym, file_scope)) ok = false;
    // The space comes from trn_declare_sym as a separate argument because sym may be a prior
    // symbol that still carries its older type.
    if (is_param && declared_location == ROM_LOC) {
        post_error(1173, sym->name);
        ok = false;
    }
    if (file_scope) return ok;
    // Inside a function an object in ROM is accepted only with class STATIC; with another class it
    // gets 1174.
    if (!function && type->location == ROM_LOC && sym->data.var.sclass != STATIC) {
        post_error(1174, sym->name);
        ok = false;
    }
    // An overlay local gives its function an activation record.
    if (!function && sym->data.var.sclass == OVERLAY) {
        KZ_ASSERT(current_function != nullptr && "an overlay local outside a function");
        current_function->has_overlay_locals = 1;
    }
    return ok;
}

// Lays out a parameter; false (after its message) when it does not fit.
bool s_process_parameter(sym_record *sym, int proto, src_pos pos) {
    // A prototype's parameter only has its type adjusted and is counted; it gets no place in a
    // frame. A definition's parameter was adjusted before in trn_declare_sym, and the second pass
    // leaves it alone because it is a pointer by now, no longer an array or function.
    sym->is_proto_param = proto ? 1 : 0;
    sym->data.var.type = s_adjust_parameter_type(sym->data.var.type);
    // The number is taken before the prototype test, so prototype parameters advance the counter
    // too. trn_begin_function sets it back to 0, which gives the first parameter of a definition
    // number 0.
    int number = sCurParamNumber++;
    if (proto) return true;
    return trn_place_parameter(sym, number, pos);
}

// Keeps the function lists, then the checks of static parameters
// (trn_check_static_params). False when the declaration is in error.
bool s_process_function(sym_record *sym, bool tell, src_pos pos) {
    // One entry is pushed for each declaration, so a function declared twice stands in its list
    // twice.
    if (trn_is_function(sym->data.var.type))
        sym_list_push(sym->linkage == INTERNAL_LINKAGE ? &sStaticFunctionList : &sNonStaticFunctionList, sym);
    return trn_check_static_params(sym, tell, pos);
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
    // Prints from the outermost type inwards, with space, range, const and volatile before each
    // kind. A near RAM pointer to a const far ROM int gives "<AN.. PTR><OFC. BSC>".
    for (const type_record *t = type; t; t = t->next) {
        printf("<%c%c%c%c ", s_space_letter(t->location), s_range_letter(t->range), t->is_const ? 'C' : '.',
               t->is_volatile ? 'V' : '.');
        switch (t->kind) {
        case BASIC_TYPE: printf("BSC"); break;
        case SUE_TYPE: {
            printf("SUE");
            const tag_entry *tag = t->data.sue.tag;
            const sue_info *info = tag ? tag->sue : nullptr;
            // An enumeration, a tag already being printed, or one nested deeper than the stack
            // allows prints as a bare SUE. This ends the recursion for a struct that holds a
            // pointer to itself.
            if (info && info->type != ENUM_TAG && !s_is_being_printed(tag) && s_printing_depth < MAX_PRINT_DEPTH) {
                // The tag stays on the stack only while its members are printed. print_symbol
                // calls back into this function for each of them, so the push and the decrement
                // must stay paired.
                s_printing[s_printing_depth++] = tag;
                for (const su_member *m = info->data.su.members; m; m = m->next)
                    print_symbol(nullptr, m->name ? m->name : "", m->type, NO_SCLASS, NO_LINKAGE, NO_POS);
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

// Duplicates are not looked for; the same symbol may be pushed again.
void sym_list_push(sym_list_entry **list, sym_record *sym) {
    sym_list_entry *e = zalloc_record<sym_list_entry>();
    e->sym = sym;
    e->next = *list;
    *list = e;
}

void sym_list_free(sym_list_entry **list) {
    while (*list) {
        // The next entry is read before the current one is freed. Only the entries go; the symbols
        // they point to stay.
        sym_list_entry *next = (*list)->next;
        free(*list);
        *list = next;
    }
}

// Handles the null cases itself, so stmtAppend is reached only with two real lists.
stmt_entry *trn_stmt_join(stmt_entry *list, stmt_entry *item) {
    if (!list) return item;
    if (!item) return list;
    return stmtAppend(list, item);
}

// ---- function definitions ----

sym_record *trn_begin_function(const char *name, src_pos pos) {
    (void)pos;
    // Definitions do not nest: trnFunction must have ended the previous one, since it is what
    // clears current_function.
    KZ_ASSERT(current_function == nullptr);
    sCurParamNumber = 0;
    trn_frame_function_begins();
    // With this flag set and the body flag still clear, trn_declare_sym takes each declaration for
    // a parameter of this definition.
    sInFunctionFlag = 1;
    sReturnLabel = sym_create_label(sGetInternalLabelName("return"));
    // The function must have been declared through trn_declare_sym already; a name that is not
    // found stops at the assertion.
    sym_record *function = sym_lookup_sym(name, 0);
    KZ_ASSERT(function != nullptr);
    // A second definition posts 1504 and is still translated, so errors in its body are reported
    // as well.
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
    // The answer is kept until trnFunction, which leaves out both marks when it is true.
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
    // Ends the head: from here trn_declare_sym treats declarations as locals, not parameters. The
    // stack size starts again at 0, while param_frame_size is left alone because the parameters
    // have been placed by now.
    sInFunctionBodyFlag = 1;
    trn_frame_body_begins();
    stack_frame_size = 0;
}

stmt_entry *trnFunction(sym_record *function, stmt_entry *params, stmt_entry *body, src_pos pos,
                        src_pos end_pos) {
    stmt_entry *return_label = stmtCreate(ll_label(sReturnLabel, end_pos));
    // The begin mark goes first in the list but is created only now, after the body has been
    // translated, because it carries the final frame sizes. The order is begin mark, parameters,
    // body, return label, end mark.
    stmt_entry *list = s_result_refused
                           ? nullptr
                           : stmtCreate(ll_function_begin(function, param_frame_size, stack_frame_size, pos));
    sInFunctionFlag = 0;
    sInFunctionBodyFlag = 0;
    list = trn_stmt_join(list, params);
    list = trn_stmt_join(list, body);
    list = trn_stmt_join(list, return_label);
    if (!s_result_refused)
        list = trn_stmt_join(
            list, stmtCreate(ll_function_end(function, param_frame_size, stack_frame_size, end_pos)));
    // A label still listed here was used but never defined in this function. Each gets 1111, and
    // emptying the list is also what lets the assertion in trn_begin_function hold for the next
    // function.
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

sym_record *trn_temporary_local(const char *name, const type_record *type, src_pos pos) {
    type_record *t = type_copy(type);
    // The copy loses const because the translation writes to the temporary; the caller's type is
    // not touched.
    t->is_const = 0;
    sym_record *temp = sym_create_symbol(name, t, NO_LINKAGE, AUTO);
    sym_declare_symbol(temp, 0, pos);
    // A declared local gets its place in trnProcessInitializers. A temporary does not pass through
    // there, so it is placed here.
    trn_place_auto_local(temp);
    return temp;
}

// ---- declarations ----

sym_record *trn_declare_sym(const char *name, type_record *type, int sclass, int proto, int param, src_pos pos) {
    KZ_ASSERT(name != nullptr);
    KZ_ASSERT(type != nullptr);
    // Three cases follow from the flags. In a function head everything is a parameter; in a body
    // only what param or proto marks is one; outside a function a declaration has file scope
    // unless it belongs to a prototype.
    bool in_head = sInFunctionFlag && !sInFunctionBodyFlag;
    bool is_param = in_head || param || proto;
    bool file_scope = !sInFunctionFlag && !proto;

    // A definition's parameters, and the parameter lists of their types,
    // were declared first in the function's own type: what is wrong with
    // them was told there.
    bool tell = !in_head;
    // The adjustment comes before the class and range steps, so that these work on the pointer
    // instead of the array. Prototype parameters without param set are adjusted later, in
    // s_process_parameter.
    if (in_head || param) type = s_adjust_parameter_type(type);
    sclass = s_process_sclass(name, type, sclass, proto && tell, is_param, file_scope);
    trn_apply_sclass_range(name, type, sclass, proto != 0, file_scope);
    // An object of type void is told about and then goes on as an int, so that later steps have a
    // type with a size.
    if (trn_is_void(type)) {
        if (tell) post_error(1178);
        type_free(type);
        type = type_copy(int_type);
    }
    // Saved now because a redeclaration continues with the prior symbol, whose type may lie in
    // another space.
    int declared_location = type->location;

    sym_record *prior = sym_lookup_sym(name, 0);
    int linkage = s_determine_linkage(sclass, type, prior, file_scope);
    // A refused redeclaration stops here, and the prior symbol keeps its type, class and linkage.
    if (prior && !s_check_redeclaration(name, linkage, prior)) {
        trn_list_refused_redeclaration(name, prior, pos);
        return nullptr;
    }

    // An odd type for main posts 2103 but does not refuse the declaration. A static main is
    // exempt.
    if (trn_is_function(type) && strcmp(name, "main") == 0 && linkage != INTERNAL_LINKAGE &&
        !are_types_compatible(type, void_function_type, 1))
        post_error(2103);

    sym_record *sym;
    const char *label;
    // Only names with linkage are merged with a prior symbol. A local that hides an outer name
    // gets a record of its own.
    if (prior && linkage != NO_LINKAGE) {
        label = prior->data.var.init ? "redeclaringinitialized" : "redeclaring";
        s_process_redeclaration(prior, type, linkage, sclass, pos);
        sym = prior;
    } else {
        label = "declaring";
        error_mute told(!tell);
        sym = sym_create_symbol(name, type, linkage, sclass);
        // A prototype's parameter gets a record but is not declared in the current scope.
        if (!proto) sym_declare_symbol(sym, 0, pos);
    }
    if (debug_trans_flag)
        print_symbol(label, name, sym->data.var.type, sym->data.var.sclass, sym->linkage, pos);

    bool ok;
    {
        error_mute told(!tell);
        ok = s_process_declaration(sym, declared_location, is_param, file_scope);
    }
    // This runs even after an earlier failure, so the function lists are complete and further
    // messages still appear.
    if (!s_process_function(sym, tell, pos)) ok = false;
    // A parameter refused as extern is not laid out in the frame.
    bool placed = trn_parameter_placed(sym->data.var.sclass);
    if (is_param && placed && !s_process_parameter(sym, proto, pos)) ok = false;
    // Null reports the failure but undoes nothing: the symbol created or merged above remains.
    return ok ? sym : nullptr;
}

bool trn_refuse_static_params(type_record *type) {
    bool refused = false;
    // Follows only the next links, so a function type nested in a parameter's own type is not
    // reached. For a pointer to a function with one static and one plain parameter, the static one
    // becomes AUTO in place and the result is true.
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
        // Each class word after the first posts 1160, and the last one wins: D_STATIC followed by
        // D_EXTERN gives one message and EXTERN. A typedef word posts its own error and is neither
        // counted nor kept.
        if (count++ > 0) post_error(1160);
        sclass = word;
    }
    return sclass;
}

void *trnDeclareType(type_record *type) {
    (void)type;
    return nullptr;
}

stmt_entry *trnPostProcess(stmt_entry *list) {
    // Run this after the whole module has been translated: the checks of static functions and the
    // string table go by reference counts, which are final only then.
    sPostProcessInterruptList();
    sPostProcessStaticFunctions();
    trn_settle_param_aliases();
    return trn_stmt_join(list, sPostProcessStringLiteralTable());
}

void trnSetStaticActivationRecords(int flag) { s_static_activation_records_flag = flag; }
int areActivationRecordsStatic() { return s_static_activation_records_flag; }

void print_symbol(const char *label, const char *name, const type_record *type, int sclass, int linkage, src_pos pos) {
    if (label)
        printf("%4d %s[%s] %c%c", static_cast<int>(pos.line), label, name, s_sclass_letter(sclass),
               s_linkage_letter(linkage));
    else
        printf("[%s]", name);
    s_print_type_chain(type);
    if (label) printf("\n");
}

// Clears the function state and frees the three symbol lists. The pooled strings have their own
// reset, trn_init_reset_for_tests.
void trn_decl_reset_for_tests() {
    current_function = nullptr;
    sInFunctionFlag = sInFunctionBodyFlag = sInPrototypeFlag = 0;
    sCurParamNumber = param_frame_size = stack_frame_size = 0;
    sReturnLabel = nullptr;
    sReturnType = nullptr;
    sym_list_free(&sLabelForwardReferenceList);
    sym_list_free(&sStaticFunctionList);
    sym_list_free(&sNonStaticFunctionList);
    trn_sclass_reset_for_tests();
    s_static_activation_records_flag = 0;
    s_result_refused = false;
}

}  // namespace kz
