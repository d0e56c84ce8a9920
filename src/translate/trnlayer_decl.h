// Declarations and function definitions: storage class, linkage and
// redeclaration checks, parameters and the software-stack frame, and the
// end-of-module steps.
#pragma once

#include "common/srcpos.h"
#include "frontend/pcodehl.h"
#include "frontend/type.h"
#include "translate/pcodell.h"
#include "translate/trnlayer_sclass.h"

namespace kz {

struct sym_record;

// A singly linked list of symbols, newest first.
struct sym_list_entry {
    sym_record *sym;
    sym_list_entry *next;
};

// ---- translator state shared by the declaration, statement, initialiser
// and pragma operations ----

extern sym_record *current_function;  // the function being defined, or null
extern int sInFunctionFlag;              // from the function head to its end
extern int sInFunctionBodyFlag;          // from the start of the body to its end
extern int sCurParamNumber;
extern int param_frame_size;  // bytes of the current function's parameters
extern int stack_frame_size;  // bytes of its automatic locals
extern sym_record *sReturnLabel;
extern type_record *sReturnType;
// Labels used by goto or in-line assembly before their definition.
extern sym_list_entry *sLabelForwardReferenceList;
// Every declaration of a function with internal linkage, and of the others.
extern sym_list_entry *sStaticFunctionList;
extern sym_list_entry *sNonStaticFunctionList;

// Pushes sym at the head of *list.
void sym_list_push(sym_list_entry **list, sym_record *sym);
// Frees the entries of *list and empties it.
void sym_list_free(sym_list_entry **list);

// ---- function definitions ----

// The frame of a function is each build's own (trnlayer_sclass.h, which
// places the parameters and locals).
sym_record *trn_begin_function(const char *name, src_pos pos);
void trn_begin_function_body();
stmt_entry *trnFunction(sym_record *function, stmt_entry *params, stmt_entry *body, src_pos pos,
                        src_pos end_pos);
int trnInFunction();
int trnInFunctionBody();
// A new automatic local of the function being defined, of type (without
// const), that the translation itself reads and writes.
sym_record *trn_temporary_local(const char *name, const type_record *type, src_pos pos);

// ---- declarations ----

// The declared symbol, or null when the declaration is refused.
sym_record *trn_declare_sym(const char *name, type_record *type, int sclass, int proto, int param, src_pos pos);
int trnResolveSclass(const typehl *list);
// Makes auto every static parameter of the function types a type reaches
// through pointers, array elements and results: a call through a pointer
// has no alias to store such an argument at. True when there was one; the
// caller posts 1175 for its declaration.
bool trn_refuse_static_params(type_record *type);
// A declaration without declarators (a tag declaration): nothing to do.
void *trnDeclareType(type_record *type);
// The end of the module: interrupt functions, static functions and the
// string table; returns the module's statement list.
stmt_entry *trnPostProcess(stmt_entry *list);

// The flag of statically allocated activation records. Kept as the
// module's interface; nothing in this compiler calls them yet: the storage
// class of each local and parameter decides where it lies.
void trnSetStaticActivationRecords(int flag);
int areActivationRecordsStatic();

// The declaration trace of -l on standard output.
void print_symbol(const char *label, const char *name, const type_record *type, int sclass, int linkage, src_pos pos);

// Appends item to list; either may be null.
stmt_entry *trn_stmt_join(stmt_entry *list, stmt_entry *item);

// For tests: forget the state of a translated module.
void trn_decl_reset_for_tests();

}  // namespace kz
