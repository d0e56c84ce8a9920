// Constant expressions needed before the tree grammar reaches them: array
// bounds, bit-field widths and enumerator values. They are evaluated
// straight from the syntax tree through the same semantic operations the
// grammar uses, on operands taken as the grammar takes them (an object's
// value where a value is read); the target operator layer does the
// folding, so the result is a constant exactly when the operators fold.
#include <cstdint>
#include <type_traits>

#include "common/assert.h"
#include "common/cerror.h"
#include "frontend/pcodehl.h"
#include "frontend/pragma.h"
#include "frontend/symtbl.h"
#include "translate/trnkz.h"
#include "translate/trnlayer_util.h"
#include "translate/trnlayer.h"

namespace kz {

namespace {

template <typename T>
T s_payload(const pcodehl *node, int word) {
    if constexpr (std::is_pointer_v<T>)
        return reinterpret_cast<T>(node->data[word]);
    else
        return static_cast<T>(node->data[word]);
}

using binary_op = pcodell_t *(*)(pcodell_t *, pcodell_t *, src_pos);
using unary_op = pcodell_t *(*)(pcodell_t *, src_pos);

// A pointer plus an integer steps by the size of what it points at, as in
// a statement.
pcodell_t *s_add(pcodell_t *a, pcodell_t *b, src_pos pos) {
    return trnAdd(a, b, 1, pos);
}

pcodell_t *s_assign_loose(pcodell_t *a, pcodell_t *b, src_pos pos) {
    return trnAssign(a, b, 0, pos);
}

binary_op s_binary(int opcode) {
    switch (opcode) {
    case H_ADD: return s_add;
    case H_SUB: return trnSub;
    case H_MUL: return trnMul;
    case H_DIV: return trnDiv;
    case H_MOD: return trnMod;
    case H_INDEX: return trnIndex;
    case H_EQ: return trnEqual;
    case H_NE: return trnNotEqual;
    case H_LT: return trnLessThan;
    case H_GT: return trnGreaterThan;
    case H_LTE: return trnLessThanEqual;
    case H_GTE: return trnGreaterThanEqual;
    case H_LAND: return trnLogicalAnd;
    case H_LOR: return trn_logical_or;
    case H_BAND: return trnBitwiseAnd;
    case H_BOR: return trnBitwiseOr;
    case H_BXOR: return trnBitwiseXor;
    case H_SHR: return trnShiftRight;
    case H_SHL: return trnShiftLeft;
    case H_ASSIGN: return s_assign_loose;
    case H_MULA: return trnMulAssign;
    case H_DIVA: return trnDivAssign;
    case H_MODA: return trnModAssign;
    case H_ADDA: return trnAddAssign;
    case H_SUBA: return trnSubAssign;
    case H_SHLA: return trnShiftLeft_assign;
    case H_SHRA: return trnShiftRight_assign;
    case H_ANDA: return trnAndAssign;
    case H_ORA: return trnOrAssign;
    case H_XORA: return trnXorAssign;
    default: return nullptr;
    }
}

unary_op s_unary(int opcode) {
    switch (opcode) {
    case H_PREINC: return trnPreIncrement;
    case H_PSTINC: return trnPostIncrement;
    case H_PREDEC: return trnPreDecrement;
    case H_PSTDEC: return trnPostDecrement;
    case H_MINUS: return trnUnaryMinus;
    case H_INDIR: return trnIndir;
    case H_LNOT: return trnLogicalNot;
    case H_BNOT: return trnBitwiseNot;
    case H_SIZEOFEXPR: return trnSizeofExpression;
    case H_ITTYPE: return trnITTYPEExpression;
    default: return nullptr;
    }
}

// The syntax nodes the tree grammar reads as objects: where it takes a
// value it converts them (an lvalue reduced to an expression).
bool s_designates_object(int opcode) {
    switch (opcode) {
    case H_IDENT:
    case H_INDIR:
    case H_INDEX:
    case H_MEMBER:
    case H_STRING: return true;
    default: return false;
    }
}

// The operators whose left operand is the object itself: the address, the
// assignments, the increments and decrements.
bool s_takes_object(int opcode) {
    switch (opcode) {
    case H_REF:
    case H_ASSIGN:
    case H_MULA:
    case H_DIVA:
    case H_MODA:
    case H_ADDA:
    case H_SUBA:
    case H_SHLA:
    case H_SHRA:
    case H_ANDA:
    case H_ORA:
    case H_XORA:
    case H_PREINC:
    case H_PSTINC:
    case H_PREDEC:
    case H_PSTDEC: return true;
    default: return false;
    }
}

// A built operand where a value is read: an object's value, an array or a
// function decayed to its address, an integer promoted where promotion is
// on (the tree as it is when the node is not an object).
pcodell_t *s_value(const pcodehl *node, pcodell_t *tree) {
    if (!node || !s_designates_object(node->opcode)) return tree;
    return trnLvalueToRvalue(tree, pos_of(tree));
}

pcodell_t *s_build_value(const pcodehl *node) { return s_value(node, build_constant_expression(node)); }

// An arm of a conditional as a value; one the condition does not choose is
// built as an operand that is not evaluated.
pcodell_t *s_build_arm(const pcodehl *node, bool skipped) {
    if (skipped) trn_enter_unevaluated();
    pcodell_t *arm = s_build_value(node);
    if (skipped) trn_leave_unevaluated();
    return arm;
}

// Whether building the syntax tree leaves nothing behind but its tree and
// the messages a statement would give: a string literal it holds would be
// emitted, a function it names (or calls) would count as used, a name not
// declared would be refused. Constants, enumeration constants and
// variables leave nothing.
bool s_builds_without_trace(const pcodehl *node) {
    if (!node) return true;
    switch (node->opcode) {
    case H_STRING:
    case H_CALL: return false;
    case H_IDENT: {
        const sym_record *sym = sym_lookup_sym(s_payload<const char *>(node, 0), 0);
        if (!sym || sym->kind != VARIABLE) return false;
        return sym->is_enum_const || !trn_is_function(sym->data.var.type);
    }
    default: return s_builds_without_trace(node->left) && s_builds_without_trace(node->right);
    }
}

}  // namespace

pcodell_t *build_constant_expression(const pcodehl *node) {
    if (!node) return nullptr;
    src_pos pos = pos_of(node);
    // The operand of sizeof or __builtin_ittype gives its type alone.
    bool unevaluated = node->opcode == H_SIZEOFEXPR || node->opcode == H_ITTYPE;
    if (unevaluated) trn_enter_unevaluated();
    pcodell_t *left = build_constant_expression(node->left);
    if (!s_takes_object(node->opcode)) left = s_value(node->left, left);
    if (unevaluated) trn_leave_unevaluated();

    switch (node->opcode) {
    case H_CALL:
        return trn_call(left, ll_nop_statement(pos), pos);
    case H_COND: {
        KZ_ASSERT(node->right && node->right->opcode == H_CONDSEP);
        const pcodehl *when_true = node->right->left, *when_false = node->right->right;
        // The conditional is the one a statement makes, whose type the
        // arms give together (1 ? -1 : 0u is unsigned, and under sizeof the
        // type is what counts). A condition that folds leaves the other arm
        // unevaluated; one that would leave a trace is not looked at: then
        // the chosen arm stands alone, so 1 ? 4 : nowhere is 4.
        const pcodehl *skipped = nullptr;
        if (is_pcodell_constant(left)) {
            skipped = trn_constant_is_zero(left) ? when_true : when_false;
            if (!trn_in_unevaluated() && !s_builds_without_trace(skipped)) {
                pcodellFreeTree(left);
                return s_build_value(skipped == when_true ? when_false : when_true);
            }
        }
        pcodell_t *a = s_build_arm(when_true, when_true == skipped);
        pcodell_t *b = s_build_arm(when_false, when_false == skipped);
        return trnConditional(left, a, b, pos);
    }
    default:
        break;
    }

    pcodell_t *right = s_build_value(node->right);
    if (binary_op op = s_binary(node->opcode)) return op(left, right, pos);
    if (unary_op op = s_unary(node->opcode)) return op(left, pos);

    switch (node->opcode) {
    case H_PLUS:
        return trnUnaryPlus(left, pos);
    case H_REF:
        // Only an object has an address; anything else stands for itself.
        return trn_address_of(left, pos);
    case H_COMMA:
        // The left operand is dropped unevaluated, so (x, 4) stays 4.
        pcodellFreeTree(left);
        return trn_comma_value(right);
    case H_MEMBER:
        return trnMemberAccess(left, s_payload<const char *>(node, 0), s_payload<int>(node, 1), pos);
    case H_IDENT:
        return trnIdent(s_payload<const char *>(node, 0), 1, 0, pos);
    case H_CNST:
        return trnConstant(s_payload<int>(node, 0), s_payload<uint32_t>(node, 1), pos);
    case H_STRING:
        return trnStringLiteral(s_payload<const char *>(node, 0), s_payload<int>(node, 1), pos);
    case H_SIZEOFTYPE:
        return trn_sizeof_type(s_payload<typehl *>(node, 0), pos);
    case H_CAST:
        return trnCast(left, trnResolveType(s_payload<typehl *>(node, 0), pos), pos);
    default:
        post_error(100, "unhandled opcode in constant expression");
        return left;  // not reached: the message ends the compilation
    }
}

pcodell_t *trn_constant_expression(const pcodehl *node) {
    KZ_ASSERT(node != nullptr);
    pcodell_t *tree = build_constant_expression(node);
    if (tree && is_pcodell_constant(tree)) return tree;
    trn_refuse_not_constant(tree, 1219);
    pcodellFreeTree(tree);
    return trnConstant(CONST_SCHAR, 1, pos_of(node));
}

void trn_refuse_not_constant(const pcodell_t *tree, int message) {
    if (const pcodell_t *division = tree ? ll_constant_zero_division(tree) : nullptr)
        post_error_at(pos_of(division), 1104);
    else
        post_error(message);
}

}  // namespace kz
