// The C-semantics layer of translation: the basic type objects of the
// module, and the operations the tree grammar calls for declarations,
// statements, initialisers, pragmas and expressions.
#pragma once

#include <cstdint>

#include "frontend/pcodehl.h"
#include "frontend/type.h"
#include "translate/pcodell.h"

namespace kz {

struct sym_record;

// ---- basic type objects, made once per module by trnInitialize ----

extern type_record *char_type;  // plain char: signed unless -k
extern type_record *unsigned_char_type;
extern type_record *int_type;
extern type_record *short_int_type;
extern type_record *short_long_int_type;
extern type_record *long_int_type;
extern type_record *float_type;
extern type_record *double_type;  // the same 4-byte type as float
extern type_record *long_double_type;
extern type_record *void_type;
// int () in program memory: the type of implicitly declared functions.
extern type_record *default_function_type;
// void (void): the type the start-up code expects of main.
extern type_record *void_function_type;

extern int CharSize, UCharSize, IntSize, ShortIntSize, ShortLongIntSize, LongIntSize;
extern int FloatSize, DoubleSize, LongDoubleSize;

// The symbol "__VoidSym" that undefined identifiers stand for.
extern sym_record *VoidSym;

// Creates the basic type objects and VoidSym.
void trnInitialize();

// ---- expressions ----

type_record *trnResolveType(typehl *list, long line, const char *file);
int trn_check_illegal_tag_reference(type_record *type);

pcodell_t *trnIdent(const char *name, int lookup_symbol, int implicit_allowed, long line, const char *file);
pcodell_t *trnConstant(int type, uint32_t value, long line, const char *file);
pcodell_t *trnLvalueToRvalue(pcodell_t *tree, long line, const char *file);
pcodell_t *trn_integer_promotion(pcodell_t *tree);
pcodell_t *trnCast(pcodell_t *tree, type_record *type, long line, const char *file);
pcodell_t *trnSizeofExpression(pcodell_t *tree, long line, const char *file);
pcodell_t *trn_sizeof_type(typehl *list, long line, const char *file);
pcodell_t *trnITTYPEExpression(pcodell_t *tree, long line, const char *file);
pcodell_t *trnCommaExpression(pcodell_t *left, pcodell_t *right, long line, const char *file);
int trnConfirmLval(pcodell_t *tree);
pcodell_t *trnReference(pcodell_t *tree, long line, const char *file);
pcodell_t *trnIndir(pcodell_t *tree, long line, const char *file);
pcodell_t *trnIndex(pcodell_t *left, pcodell_t *right, long line, const char *file);
pcodell_t *trnMemberAccess(pcodell_t *object, const char *name, int dot, long line, const char *file);
pcodell_t *trn_call(pcodell_t *callee, pcodell_t *args, long line, const char *file);
pcodell_t *trnArg(pcodell_t *arg, type_param *param, pcodell_t *callee, int number, int extra_allowed, long line,
                  const char *file);

pcodell_t *trnConditional(pcodell_t *c, pcodell_t *a, pcodell_t *b, long line, const char *file);
pcodell_t *trnTest(pcodell_t *x, long line, const char *file);
pcodell_t *trnLogicalNot(pcodell_t *x, long line, const char *file);
pcodell_t *trn_logical_or(pcodell_t *a, pcodell_t *b, long line, const char *file);
pcodell_t *trnLogicalAnd(pcodell_t *a, pcodell_t *b, long line, const char *file);
pcodell_t *trnEqual(pcodell_t *a, pcodell_t *b, long line, const char *file);
pcodell_t *trnNotEqual(pcodell_t *a, pcodell_t *b, long line, const char *file);
pcodell_t *trnLessThan(pcodell_t *a, pcodell_t *b, long line, const char *file);
pcodell_t *trnLessThanEqual(pcodell_t *a, pcodell_t *b, long line, const char *file);
pcodell_t *trnGreaterThan(pcodell_t *a, pcodell_t *b, long line, const char *file);
pcodell_t *trnGreaterThanEqual(pcodell_t *a, pcodell_t *b, long line, const char *file);
pcodell_t *trnAdd(pcodell_t *a, pcodell_t *b, int scale, long line, const char *file);
pcodell_t *trnSub(pcodell_t *a, pcodell_t *b, long line, const char *file);
pcodell_t *trnMul(pcodell_t *a, pcodell_t *b, long line, const char *file);
pcodell_t *trnDiv(pcodell_t *a, pcodell_t *b, long line, const char *file);
pcodell_t *trnMod(pcodell_t *a, pcodell_t *b, long line, const char *file);
pcodell_t *trnBitwiseAnd(pcodell_t *a, pcodell_t *b, long line, const char *file);
pcodell_t *trnBitwiseOr(pcodell_t *a, pcodell_t *b, long line, const char *file);
pcodell_t *trnBitwiseXor(pcodell_t *a, pcodell_t *b, long line, const char *file);
pcodell_t *trnShiftLeft(pcodell_t *a, pcodell_t *b, long line, const char *file);
pcodell_t *trnShiftRight(pcodell_t *a, pcodell_t *b, long line, const char *file);
pcodell_t *trnBitwiseNot(pcodell_t *x, long line, const char *file);
pcodell_t *trnUnaryPlus(pcodell_t *x, long line, const char *file);
pcodell_t *trnUnaryMinus(pcodell_t *x, long line, const char *file);
int trn_can_assign(const type_record *target, pcodell_t *value, int strict);
pcodell_t *trnAssign(pcodell_t *target, pcodell_t *value, int strict, long line, const char *file);
pcodell_t *trnAddAssign(pcodell_t *target, pcodell_t *value, long line, const char *file);
pcodell_t *trnSubAssign(pcodell_t *target, pcodell_t *value, long line, const char *file);
pcodell_t *trnMulAssign(pcodell_t *target, pcodell_t *value, long line, const char *file);
pcodell_t *trnDivAssign(pcodell_t *target, pcodell_t *value, long line, const char *file);
pcodell_t *trnModAssign(pcodell_t *target, pcodell_t *value, long line, const char *file);
pcodell_t *trnShiftLeft_assign(pcodell_t *target, pcodell_t *value, long line, const char *file);
pcodell_t *trnShiftRight_assign(pcodell_t *target, pcodell_t *value, long line, const char *file);
pcodell_t *trnAndAssign(pcodell_t *target, pcodell_t *value, long line, const char *file);
pcodell_t *trnOrAssign(pcodell_t *target, pcodell_t *value, long line, const char *file);
pcodell_t *trnXorAssign(pcodell_t *target, pcodell_t *value, long line, const char *file);
pcodell_t *trnPreIncrement(pcodell_t *x, long line, const char *file);
pcodell_t *trnPreDecrement(pcodell_t *x, long line, const char *file);
pcodell_t *trnPostIncrement(pcodell_t *x, long line, const char *file);
pcodell_t *trnPostDecrement(pcodell_t *x, long line, const char *file);

}  // namespace kz

#include "translate/trnlayer_decl.h"
#include "translate/trnlayer_init.h"
#include "translate/trnlayer_pragma.h"
#include "translate/trnlayer_stmt.h"
