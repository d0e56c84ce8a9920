// The C-semantics layer of translation: what the operands and operators of
// C expressions mean, constant expressions, and the resolution of
// declaration specifiers into type chains with the layout of structures,
// unions and enumerations.
//
// Every operation receives translated subtrees, checks them, posts its
// numbered diagnostic on a source error and always returns a usable tree
// (usually an operand) so that translation goes on. The operations take
// the trees they are given: each becomes part of the result or is released.
// The trees are built by the target operator layer (trnkz); the operations
// here set the result's type.
#pragma once

#include <cstdint>

#include "common/srcpos.h"
#include "frontend/const.h"
#include "frontend/type.h"
#include "translate/pcodell.h"

namespace kz {

struct sym_record;
struct typehl;
struct pcodehl;

// ---- Basic type objects, made once per module by trnInitialize ------------

// The basic type records themselves (char_type ...) are in frontend/type.h.
// The symbol that stands for an undefined identifier ("__VoidSym").
extern sym_record *VoidSym;
// The sizes of the basic types, from ll_sizeof_type.
extern int CharSize, UCharSize, IntSize, ShortIntSize, ShortLongIntSize, LongIntSize;
extern int FloatSize, DoubleSize, LongDoubleSize;

// Set while the parameters of a function declarator are being declared.
extern int sInPrototypeFlag;

// Creates the basic type objects and VoidSym.
void trnInitialize();

// ---- Operands and conversions -----------------------------------------------

// symbol_lookup is always true (the grammar's only use); implicit_ok lets
// an unknown name become an implicitly declared function returning int.
pcodell_t *trnIdent(const char *name, int symbol_lookup, int implicit_ok, src_pos pos);
pcodell_t *trnConstant(int code, uint32_t value, src_pos pos);
pcodell_t *trnLvalueToRvalue(pcodell_t *tree, src_pos pos);
// The value of an operand, an integer promoted only when promote is set.
pcodell_t *trn_rvalue(pcodell_t *tree, bool promote);
pcodell_t *trn_integer_promotion(pcodell_t *tree);
pcodell_t *do_integer_promotion(pcodell_t *tree);
// Replaces both operands by their converted forms; the operator's result
// type is then the left operand's type.
void trnUsualArithmeticConversions(pcodell_t **left, pcodell_t **right);
// The type an operand of type t takes by the integer promotion (t itself
// while promotion is off or for any type but char).
const type_record *trn_promoted_type(const type_record *t);
// Of two promoted integer types, the one the usual arithmetic conversions
// convert both operands to: a or b itself.
const type_record *trn_integer_conversion_type(const type_record *a, const type_record *b);
pcodell_t *trnCast(pcodell_t *tree, const type_record *type, src_pos pos);
pcodell_t *trnSizeofExpression(pcodell_t *tree, src_pos pos);
// Around the operand of sizeof or __builtin_ittype, which is translated for
// its type alone and never evaluated: nothing is made for it to run (a
// local to hold a value, say), so that the function's frame stays as if
// it were not written.
void trn_enter_unevaluated();
void trn_leave_unevaluated();
bool trn_in_unevaluated();
pcodell_t *trn_sizeof_type(typehl *specifiers, src_pos pos);
pcodell_t *trnITTYPEExpression(pcodell_t *tree, src_pos pos);
pcodell_t *trnCommaExpression(pcodell_t *left, pcodell_t *right, src_pos pos);
// The right operand, a value, as the comma's result: an array it names has
// decayed for good, so sizeof sees the pointer.
pcodell_t *trn_comma_value(pcodell_t *right);
// The comma (left, right), left evaluated for its effects alone (see
// trn_discarded).
pcodell_t *trnRight(pcodell_t *left, pcodell_t *right, src_pos pos);
pcodell_t *trnLeft(pcodell_t *left, pcodell_t *right, src_pos pos);
// True when the tree designates an assignable object; otherwise posts 1101.
int trnConfirmLval(const pcodell_t *tree);
pcodell_t *trnReference(pcodell_t *tree, src_pos pos);
pcodell_t *trnIndir(pcodell_t *tree, src_pos pos);
// The tree of a value evaluated for its effects alone (an expression
// statement, a comma's left operand): the address an array member of a
// structure value that lies nowhere decays to is left out, the value
// evaluated without it.
pcodell_t *trn_discarded(pcodell_t *tree);
// Stores the value in a new automatic local of its type (in data memory,
// not volatile) called name: *store is the assignment, to be evaluated
// before the local is read; returns the local's name, for trnIdent.
const char *trn_value_temporary(const char *name, pcodell_t *value, pcodell_t **store, src_pos pos);
// The operator &: the address of the object the operand designates;
// otherwise 1101, and the operand stands for the result.
pcodell_t *trn_address_of(pcodell_t *operand, src_pos pos);
// The address an array member of a structure value that lies nowhere
// decays to, made real: the value is taken into memory first. Any use of
// the address but reading through it (*, element 0) needs it.
pcodell_t *trn_array_in_memory(pcodell_t *pointer, src_pos pos);
// The tree with each structure value whose array's address it gives (or a
// value made from that address: converted, stepped) taken into memory of
// its own first, where the value lies in a place any call writes (a call's
// value of more than 4 bytes): an address read through after another call
// needs it (one stored, one passed, one stepped by an index or offset that
// calls). The addresses are looked for through commas and the arms of
// conditionals; what the tree reads, tests or passes to a call of its own
// is left alone.
pcodell_t *trn_array_out_of_shared_place(pcodell_t *tree, src_pos pos);
// The pointer of a sum or difference whose offset is given: taken out of a
// shared place as above when the offset calls, which runs before the result
// is read through.
pcodell_t *trn_stepped_array_out_of_shared_place(pcodell_t *pointer, const pcodell_t *offset, src_pos pos);
pcodell_t *trnIndex(pcodell_t *left, pcodell_t *right, src_pos pos);
// dot is true for '.', false for '->'.
pcodell_t *trnMemberAccess(pcodell_t *object, const char *member, int dot, src_pos pos);
pcodell_t *trn_call(pcodell_t *callee, pcodell_t *args, src_pos pos);
// One argument of a call: parameter is the callee's parameter the argument
// meets (null when none is left), callee the callee tree (null when it is
// not a pointer to a function), number counts from 1.
pcodell_t *trnArg(pcodell_t *argument, const type_param *parameter, const pcodell_t *callee, int number,
                  int extra_allowed, src_pos pos);
// A signed integer type of that many bytes (1 char, 2 int, 3 short long,
// otherwise long).
type_record *sGetPtrdiff_t(int size);
pcodell_t *sConvertArrayToRvalue(pcodell_t *tree);
pcodell_t *sConvertFunctionToRvalue(pcodell_t *tree);

// ---- Operators -------------------------------------------------------------------

pcodell_t *trnConditional(pcodell_t *condition, pcodell_t *a, pcodell_t *b, src_pos pos);
pcodell_t *trnTest(pcodell_t *x, src_pos pos);
pcodell_t *trnLogicalNot(pcodell_t *x, src_pos pos);
pcodell_t *trn_logical_or(pcodell_t *a, pcodell_t *b, src_pos pos);
pcodell_t *trnLogicalAnd(pcodell_t *a, pcodell_t *b, src_pos pos);
pcodell_t *trnEqual(pcodell_t *a, pcodell_t *b, src_pos pos);
pcodell_t *trnNotEqual(pcodell_t *a, pcodell_t *b, src_pos pos);
pcodell_t *trnLessThan(pcodell_t *a, pcodell_t *b, src_pos pos);
pcodell_t *trnLessThanEqual(pcodell_t *a, pcodell_t *b, src_pos pos);
pcodell_t *trnGreaterThan(pcodell_t *a, pcodell_t *b, src_pos pos);
pcodell_t *trnGreaterThanEqual(pcodell_t *a, pcodell_t *b, src_pos pos);
// scale: an integer added to a pointer is multiplied by the target's size.
pcodell_t *trnAdd(pcodell_t *a, pcodell_t *b, int scale, src_pos pos);
pcodell_t *trnSub(pcodell_t *a, pcodell_t *b, src_pos pos);
pcodell_t *trnMul(pcodell_t *a, pcodell_t *b, src_pos pos);
pcodell_t *trnDiv(pcodell_t *a, pcodell_t *b, src_pos pos);
pcodell_t *trnMod(pcodell_t *a, pcodell_t *b, src_pos pos);
pcodell_t *trnBitwiseAnd(pcodell_t *a, pcodell_t *b, src_pos pos);
pcodell_t *trnBitwiseOr(pcodell_t *a, pcodell_t *b, src_pos pos);
pcodell_t *trnBitwiseXor(pcodell_t *a, pcodell_t *b, src_pos pos);
pcodell_t *trnShiftLeft(pcodell_t *a, pcodell_t *b, src_pos pos);
pcodell_t *trnShiftRight(pcodell_t *a, pcodell_t *b, src_pos pos);
pcodell_t *trnBitwiseNot(pcodell_t *x, src_pos pos);
pcodell_t *trnUnaryPlus(pcodell_t *x, src_pos pos);
pcodell_t *trnUnaryMinus(pcodell_t *x, src_pos pos);

// Whether a value may be assigned to an object of type target; strict adds
// the qualifier checks of a plain assignment.
int trn_can_assign(const type_record *target, const pcodell_t *value, int strict);
pcodell_t *trnAssign(pcodell_t *target, pcodell_t *value, int strict, src_pos pos);
pcodell_t *trnAddAssign(pcodell_t *target, pcodell_t *value, src_pos pos);
pcodell_t *trnSubAssign(pcodell_t *target, pcodell_t *value, src_pos pos);
pcodell_t *trnMulAssign(pcodell_t *target, pcodell_t *value, src_pos pos);
pcodell_t *trnDivAssign(pcodell_t *target, pcodell_t *value, src_pos pos);
pcodell_t *trnModAssign(pcodell_t *target, pcodell_t *value, src_pos pos);
pcodell_t *trnShiftLeft_assign(pcodell_t *target, pcodell_t *value, src_pos pos);
pcodell_t *trnShiftRight_assign(pcodell_t *target, pcodell_t *value, src_pos pos);
pcodell_t *trnAndAssign(pcodell_t *target, pcodell_t *value, src_pos pos);
pcodell_t *trnOrAssign(pcodell_t *target, pcodell_t *value, src_pos pos);
pcodell_t *trnXorAssign(pcodell_t *target, pcodell_t *value, src_pos pos);
pcodell_t *trnPreIncrement(pcodell_t *x, src_pos pos);
pcodell_t *trnPreDecrement(pcodell_t *x, src_pos pos);
pcodell_t *trnPostIncrement(pcodell_t *x, src_pos pos);
pcodell_t *trnPostDecrement(pcodell_t *x, src_pos pos);

// ---- Constant expressions ---------------------------------------------------------

// Always a constant: a syntax tree that does not fold posts 1219 and gives
// the signed char 1.
pcodell_t *trn_constant_expression(const pcodehl *node);
// The tree the semantic operations build for a syntax tree; null for null.
pcodell_t *build_constant_expression(const pcodehl *node);
// Where a constant is required and the tree is none: 1104 at the division
// by zero that kept it from folding, if one did, else the message given.
void trn_refuse_not_constant(const pcodell_t *tree, int message);

// ---- Type resolution and aggregates ------------------------------------------------

// The type chain a specifier list names, defining the tags it declares.
type_record *trnResolveType(typehl *specifiers, src_pos pos);
// 1 after posting 1165 when the chain uses an incomplete struct or union
// where its size is needed, else 0.
int trn_check_illegal_tag_reference(const type_record *type);

}  // namespace kz

// Declarations, statements, initialisers and pragmas.
#include "translate/trnlayer_decl.h"
#include "translate/trnlayer_init.h"
#include "translate/trnlayer_pragma.h"
#include "translate/trnlayer_stmt.h"
