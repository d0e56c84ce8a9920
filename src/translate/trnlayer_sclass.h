// Storage classes, the frame layout of parameters and locals, and the
// static parameters' aliases: what the two compilers translate differently.
// trnlayer_sclass_extended.cpp and trnlayer_sclass_traditional.cpp
// implement it, each linked into its own compiler alone; the declarations
// (trnlayer_decl.cpp), initialisers and calls that both share call it.
//
// Extended build: locals without a class are auto and parameters always
// are; there is no overlay class. A frame holds the parameters, the saved
// frame pointer and the locals upward from offset 0, together at most 96
// bytes; parameters get their offsets when the body begins.
//
// Traditional build: locals without a class take the command line's
// default (-sca, -scs, -sco); a static or overlay parameter is static, and
// every caller stores its argument at the parameter's alias
// "__<function>:<number>" instead of pushing it. An overlay local lies in its
// function's activation record. A frame holds the locals upward from offset
// 0 and the pushed parameters below the saved frame pointer, at most 120
// bytes each, the parameter frame at least as large as a result wider than
// 4 bytes.
#pragma once

#include "common/srcpos.h"
#include "translate/pcodell.h"

namespace kz {

struct sym_record;
struct type_param;
struct type_record;

// ---- storage classes ----

// The class of a declaration before the checks every declaration gets:
// in_block tells a declaration in a block or a parameter list that is no
// function, which takes the default class when it names none; is_param a
// parameter, whose class may change (with its message when tell is set).
int trn_local_sclass(const char *name, int sclass, bool tell, bool is_param, bool in_block);
// The class of a parameter entry of a function type before its
// declaration is processed.
int trn_parameter_entry_sclass();
// Posts the message of an overlay function (and may take its class away).
void trn_refuse_overlay_function(sym_record *sym);
// Checks an overlay object that is no function; false when it is refused.
bool trn_check_overlay_object(sym_record *sym, bool file_scope);
// An overlay object at file scope, after its message: true when it stays a
// data object of the current section (with its new class).
bool trn_file_scope_overlay(sym_record *sym);
// Gives the object's type the range its class implies; name and proto for
// the message about a range that cannot hold.
void trn_apply_sclass_range(const char *name, type_record *type, int sclass, bool proto, bool file_scope);

// ---- parameters and frames ----

// Whether a parameter of the class is placed (in the frame, or at its
// alias).
bool trn_parameter_placed(int sclass);
// Places parameter number (from 0) of the function being defined; false
// (after its message) when it does not fit.
bool trn_place_parameter(sym_record *sym, int number, src_pos pos);
// The frame steps at the start of a function definition and of its body.
void trn_frame_function_begins();
void trn_frame_body_begins();
// Gives an automatic local of the function being defined its frame offset.
void trn_place_auto_local(sym_record *sym);
// The parameter-frame size a return statement carries.
int trn_return_frame_size();
// Checks that the bytes a call places on the software stack fit the
// callee's parameter frame.
void trn_check_call_frame(const pcodell_t *call);

// ---- static parameters and their aliases ----

// Gives the static parameters of a function's own type their aliases and
// refuses them behind a pointer (a pointer to a function, or a function's
// result), with message 1175 for the declaration when tell is set. False
// when the declaration is in error.
bool trn_check_static_params(sym_record *sym, bool tell, src_pos pos);
// A redeclaration of a function with the type old as type: message 1109
// when the two disagree about which parameters are static.
void trn_check_redeclared_params(const sym_record *prior, const type_record *old, const type_record *type);
// The -l trace of a declaration that cannot redeclare prior.
void trn_list_refused_redeclaration(const char *name, const sym_record *prior, src_pos pos);
// Whether the named function, declared but not defined, has parameters with
// aliases that the module's end makes external.
bool trn_has_pending_aliases(const char *name);
// At the module's end: the aliases of functions defined elsewhere become
// external.
void trn_settle_param_aliases();

// ---- calls ----

// The argument of a static parameter, stored at its alias; null for any
// other parameter.
pcodell_t *trn_static_argument(const type_param *parameter, pcodell_t *argument, src_pos pos);
// Reorders a call's arguments so that no argument that calls overwrites
// the alias of another already stored.
pcodell_t *trn_store_static_arguments_last(pcodell_t *args, src_pos pos);
// Notes a call, made as call, of the function called (null through a
// pointer) whose type is function.
void trn_note_call(sym_record *called, const type_record *function, const pcodell_t *call);

// For tests: forget what a translated module left.
void trn_sclass_reset_for_tests();

}  // namespace kz
