// In-line assembly items and the folding of their operands.
#include "frontend/asm.h"
#include "common/alloc.h"

#include <cstdlib>

#include "common/cerror.h"
#include "frontend/const.h"
#include "frontend/pcodehl.h"

namespace kz {

namespace {


// Reduces the expression tree of an in-line assembly operand to a 32-bit number, or to a symbol
// name plus an offset, and chains the finished records. asm_operand allocates the record, has
// resolve_asm_constant_expression fill it and then releases the tree. Symbols are recognised
// there, not in the recursive folding below, where a name is refused with 1253 like any other
// opcode without a case. Failures are reported and yield 0, so folding goes on and one operand may
// report more than once.
int32_t s_fold(const pcodehl *tree);

int32_t s_left(const pcodehl *tree) { return s_fold(tree->left); }
int32_t s_right(const pcodehl *tree) { return s_fold(tree->right); }

// Arithmetic wraps at 32 bits, as the target's assembler would.
int32_t s_wrap(uint32_t value) { return static_cast<int32_t>(value); }

// Both operands are folded before the divisor is tested, so errors inside either one are reported
// even when the divisor is 0.
int32_t s_divide(const pcodehl *tree, bool remainder) {
    int32_t a = s_left(tree);
    int32_t b = s_right(tree);
    if (b == 0) {
        // No value is right here; the operand is refused like any other
        // that cannot be folded.
        post_error(1253);
        return 0;
    }
    // Dividing the lowest int32_t by -1 overflows in C++, so this divisor is handled apart:
    // -2147483648 / -1 becomes 0u - 0x80000000, which is 0x80000000 again, and the remainder is 0.
    if (b == -1) return remainder ? 0 : s_wrap(0u - static_cast<uint32_t>(a));
    return remainder ? a % b : a / b;
}

int32_t s_fold(const pcodehl *tree) {
    if (!tree) {
        post_error(1253);
        return 0;
    }
    switch (tree->opcode) {
    case H_CNST:
        // The type code decides how the word is read: 0xFF is -1 as CONST_SCHAR but 255 as
        // CONST_UCHAR.
        return get_signed_constant_value(static_cast<int>(tree->data[0]), static_cast<uint32_t>(tree->data[1]));
    case H_ADD:
        return s_wrap(static_cast<uint32_t>(s_left(tree)) + static_cast<uint32_t>(s_right(tree)));
    case H_SUB:
        return s_wrap(static_cast<uint32_t>(s_left(tree)) - static_cast<uint32_t>(s_right(tree)));
    case H_MUL:
        return s_wrap(static_cast<uint32_t>(s_left(tree)) * static_cast<uint32_t>(s_right(tree)));
    case H_DIV:
        return s_divide(tree, false);
    case H_MOD:
        return s_divide(tree, true);
    case H_MINUS:
        return s_wrap(0u - static_cast<uint32_t>(s_left(tree)));
    case H_PLUS:
    case H_CAST:
        return s_left(tree);
    case H_EQ:
        return s_left(tree) == s_right(tree);
    case H_NE:
        return s_left(tree) != s_right(tree);
    case H_LT:
        return s_left(tree) < s_right(tree);
    case H_GT:
        return s_left(tree) > s_right(tree);
    case H_LTE:
        return s_left(tree) <= s_right(tree);
    case H_GTE:
        return s_left(tree) >= s_right(tree);
    case H_LNOT:
        return s_left(tree) == 0;
    case H_LAND:
        // The right side is not folded once the left decides, so 0 && 1/0 gives 0 without posting
        // 1253. H_LOR does the same for a nonzero left side.
        if (s_left(tree) == 0) return 0;
        return s_right(tree) != 0;
    case H_LOR:
        if (s_left(tree) != 0) return 1;
        return s_right(tree) != 0;
    case H_BNOT:
        return ~s_left(tree);
    case H_BAND:
        return s_left(tree) & s_right(tree);
    case H_BOR:
        return s_left(tree) | s_right(tree);
    case H_BXOR:
        return s_left(tree) ^ s_right(tree);
    case H_SHL: {
        int32_t value = s_left(tree);
        // C++ leaves shifts by 32 or more undefined, so the count is reduced modulo 32: 33 shifts
        // by 1, and -1, read as 4294967295, shifts by 31.
        unsigned count = static_cast<uint32_t>(s_right(tree)) % 32u;
        return s_wrap(static_cast<uint32_t>(value) << count);
    }
    case H_SHR: {
        int32_t value = s_left(tree);
        unsigned count = static_cast<uint32_t>(s_right(tree)) % 32u;
        return value >> count;
    }
    default:
        post_error(1253);
        return 0;
    }
}

}  // namespace

hinst *asmInstruction(char *text, hoperand *operands, long line, char *file) {
    hinst *item = zalloc_record<hinst>();
    item->type = INST_HINST;
    item->text = text;
    item->operands = operands;
    item->line = line;
    item->file = file;
    return item;
}

hinst *asmLabel(char *name) {
    hinst *item = zalloc_record<hinst>();
    item->type = LABEL_HINST;
    item->text = name;
    return item;
}

int32_t s_compute_asm_constant(const pcodehl *tree) { return s_fold(tree); }

void resolve_asm_constant_expression(hoperand *operand, pcodehl *tree) {
    *operand = hoperand{};
    if (tree && tree->opcode == H_CAST) tree = tree->left;
    if (!tree) {
        post_error(1253);
        return;
    }
    if (tree->opcode == H_IDENT) {
        operand->name = reinterpret_cast<char *>(tree->data[0]);
        // The operand takes the string over. Clearing the node's word leaves it with one owner
        // when asm_operand releases the tree.
        tree->data[0] = 0;
        operand->value = 0;
        return;
    }
    if ((tree->opcode == H_ADD || tree->opcode == H_SUB) && tree->left && tree->left->opcode == H_IDENT) {
        // A symbol is accepted only on the left: sym + 4 arrives here, while 4 + sym goes to plain
        // folding and is refused.
        int32_t offset = s_compute_asm_constant(tree->right);
        operand->name = reinterpret_cast<char *>(tree->left->data[0]);
        tree->left->data[0] = 0;
        // The offset is stored signed, so sym - 4 gives the name sym with the value -4.
        operand->value = tree->opcode == H_SUB ? s_wrap(0u - static_cast<uint32_t>(offset)) : offset;
        return;
    }
    operand->value = s_compute_asm_constant(tree);
}

hoperand *asm_operand(pcodehl *tree) {
    hoperand *operand = zalloc_record<hoperand>();
    // Must come before the release below, since the name is moved out of the tree here.
    resolve_asm_constant_expression(operand, tree);
    hl_free_ast(tree);
    return operand;
}

hinst *asm_link_item(hinst *last, hinst *item) {
    while (last->next) last = last->next;
    last->next = item;
    return item;
}

hoperand *asm_link_operand(hoperand *last, hoperand *operand) {
    while (last->next) last = last->next;
    last->next = operand;
    return operand;
}

}  // namespace kz
