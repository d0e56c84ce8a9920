// Output-code list operations and in-line assembly.
#include "codegen/olayer.h"

#include <cstdlib>

#include "codegen/inst.h"
#include "common/assert.h"
#include "common/cerror.h"
#include "common/list.h"
#include "devices/mgproc.h"
#include "frontend/asm.h"
#include "frontend/pragma.h"
#include "options/build.h"
#include "options/options.h"

namespace kz {

namespace {

// The last node of the list that starts at head: from the remembered one
// when there is one, walking on from there if nodes were linked behind it.
ocode_t *s_end_of(ocode_t *head, ocode_t *fragment) {
    ocode_t *last = ocode_remembered_tail(head);
    if (!last) last = head;
    while (last->next) {
        KZ_ASSERT(last->next != fragment);
        last = last->next;
    }
    return last;
}

}  // namespace

// Lists grow at their end many times over, so each list's last node is
// remembered: a join costs no walk along the list.
ocode_t *objAppend(ocode_t *list, ocode_t *fragment) {
    if (!fragment) return list;
    if (!list) return fragment;
    KZ_ASSERT(fragment != list);
    ocode_t *last = s_end_of(list, fragment);
    ocode_t *end = s_end_of(fragment, nullptr);
    KZ_ASSERT(end != last);
    dlist_append(list, last, fragment, end);
    ocode_forget_tail(fragment);
    ocode_remember_tail(list, last);
    return list;
}

ocode_t *objAppendInst(ocode_t *list, inst_t *ins, src_pos pos) {
    return objAppend(list, ocodeInst(ins, pos));
}

ocode_t *objInsertLabel(ocode_t *node) {
    ocode_t *label = ocodeLabel(nullptr, node->pos);
    KZ_ASSERT(!node->prev || node->prev->next == node);
    KZ_ASSERT(!node->next || node->next->prev == node);
    label->next = node;
    label->prev = node->prev;
    if (node->prev) node->prev->next = label;
    node->prev = label;
    return label;
}

ocode_t *objFree(ocode_t *list) {
    while (list) {
        ocode_t *next = list->next;
        ocodeFree(list);
        list = next;
    }
    return nullptr;
}

namespace {

const char *const s_ordinals[] = {"one", "two", "three"};

}  // namespace

operand_range operand_role_range(int role) {
    int id = GetProcessor();
    switch (role) {
    case ROLE_FILE:
    case ROLE_DATA_ADDRESS: return {0, static_cast<long>(getMaxRAMAddr(id))};
    case ROLE_DESTINATION:
    case ROLE_ACCESS:
    case ROLE_FLAG: return {0, 1};
    case ROLE_BIT: return {0, 7};
    // A byte, as C writes it signed or unsigned: -1 is 0xFF.
    case ROLE_LITERAL8: return {-128, 255};
    case ROLE_BANK: return {0, static_cast<long>(getDataBankNumber(id, getMaxRAMAddr(id)))};
    case ROLE_BRANCH8: return {-128, 127};
    case ROLE_BRANCH11: return {-1024, 1023};
    case ROLE_FSR_OR_ULNK: return {0, 3};
    case ROLE_FSR: return {0, 2};
    case ROLE_LITERAL6: return {0, 63};
    case ROLE_LITERAL12: return {0, 0xFFF};
    case ROLE_PROGRAM_ADDRESS: return {0, static_cast<long>(getMaxROMAddr(id))};
    case ROLE_STACK_OFFSET: return {0, 127};
    default: KZ_ASSERT(0 && "operand role"); return {0, 0};
    }
}

namespace {

bool s_is_program_reloc(int reloc) {
    return reloc == RELOC_CALL || reloc == RELOC_GOTO || reloc == RELOC_BRA || reloc == RELOC_CONDBRA;
}

// Whether a literal fits its operand; else message 1254 or 1255 names it.
bool s_literal_fits(const hinst *item, int index, int role, int32_t value) {
    operand_range r = operand_role_range(role);
    if (value < r.low || value > r.high) {
        post_error_at(pos_of(item), 1254, item->text, s_ordinals[index], static_cast<long>(value), r.low, r.high);
        return false;
    }
    if (role == ROLE_PROGRAM_ADDRESS && (value & 1)) {
        post_error_at(pos_of(item), 1255, item->text, s_ordinals[index]);
        return false;
    }
    return true;
}

// Whether the offset of a symbolic operand fits its relocation: the object
// file keeps 16 bits of it, and an address in program memory is even.
bool s_offset_fits(const hinst *item, int index, const hoperand *op, int reloc) {
    if (op->value < INT16_MIN || op->value > INT16_MAX) {
        post_error_at(pos_of(item), 1256, item->text, s_ordinals[index], static_cast<long>(op->value), op->name);
        return false;
    }
    if (s_is_program_reloc(reloc) && (op->value & 1)) {
        post_error_at(pos_of(item), 1255, item->text, s_ordinals[index]);
        return false;
    }
    return true;
}

// Fills the record's operands from the item's; false when they do not fit
// the kind's operands: a message for each value out of its operand's range
// (1254 to 1256), and 1251 when there are too many or too few.
bool s_inline_operands(inst_t *ins, const hinst *item, InstSet set) {
    int kind = ins->opcode;
    int index = 0;
    bool fits = true;
    for (const hoperand *op = item->operands; op; op = op->next, index++) {
        if (index >= 3 || !hasOperand(kind, set, index)) {
            post_error_at(pos_of(item), 1251, item->text);
            return false;
        }
        operand &o = ins->operand[index];
        if (!op->sym) {
            o.type = LITERAL_OP;
            o.data.literal = op->value;
            o.reloc_type = -1;
            if (!s_literal_fits(item, index, getOperandRole(kind, set, index), op->value)) fits = false;
            continue;
        }
        int reloc = getOperandReloct(kind, set, index);
        // The second field of a two-word kind may be relocated through the
        // second word alone.
        bool in_word2 = index == 1 && hasWord2(kind, set) && getWord2Arg(kind, set) == 2 &&
                        getWord2Reloct(kind, set) != -1;
        if (reloc == -1 && !in_word2) {
            post_error_at(pos_of(item), 1250, item->text, s_ordinals[index]);
            o.type = LITERAL_OP;
            o.data.literal = 0;
            o.reloc_type = -1;
            continue;
        }
        if (!s_offset_fits(item, index, op, reloc)) fits = false;
        o.type = SYMBOL_OP;
        o.data.symbol.sym = op->sym;
        o.data.symbol.offset = op->value;
        o.reloc_type = static_cast<int16_t>(reloc);
    }
    for (; index < 3; index++) {
        if (hasOperand(kind, set, index)) {
            post_error_at(pos_of(item), 1251, item->text);
            return false;
        }
    }
    return fits;
}

// The second word of a two-word kind: a copy of the operand that continues
// into it, a literal split between the two words.
inst_t *s_inline_word2(inst_t *ins, InstSet set) {
    int arg = getWord2Arg(ins->opcode, set);
    KZ_ASSERT(arg >= 1 && arg <= 3);
    inst_t *word2 = inst_create();
    word2->opcode = WORD2;
    word2->from_inline_asm = 1;
    operand &first = ins->operand[arg - 1];
    word2->operand[0] = first;
    if (first.type == SYMBOL_OP) {
        word2->operand[0].reloc_type = static_cast<int16_t>(getWord2Reloct(ins->opcode, set));
    } else if (first.type == LITERAL_OP) {
        uint32_t value = static_cast<uint32_t>(first.data.literal);
        if (ins->opcode == CALL || ins->opcode == GOTO) {
            // A byte address: word address bits 0-7 in the first word, the
            // rest in the second.
            first.data.literal = static_cast<int32_t>(value >> 1);
            word2->operand[0].data.literal = static_cast<int32_t>(value >> 9);
        } else if (ins->opcode == LFSR) {
            // A 12-bit value: bits 8-11 in the first word, 0-7 in the second.
            first.data.literal = static_cast<int32_t>((value >> 8) & 0xF);
            word2->operand[0].data.literal = static_cast<int32_t>(value & 0xFF);
        }
    }
    return word2;
}

// FSR field 3 of ADDFSR and SUBFSR is the return-with-release form (without
// the extended instruction set their mnemonics are unknown).
void s_inline_ulnk(inst_t *ins) {
    if (ins->opcode != ADDFSR && ins->opcode != SUBFSR) return;
    KZ_ASSERT(ins->operand[0].type == LITERAL_OP);
    if ((ins->operand[0].data.literal & 3) != 3) return;
    ins->opcode = ins->opcode == ADDFSR ? ADDULNK : SUBULNK;
    ins->operand[0] = ins->operand[1];
    ins->operand[1] = operand{};
}

}  // namespace

ocode_t *objInlineAssembly(hinst *items) {
    ocode_t *list = nullptr;
    InstSet set = getInstSet(GetProcessor());
    for (const hinst *item = items; item; item = item->next) {
        yylineno = item->line;
        if (item->type == LABEL_HINST) {
            list = objAppend(list, ocodeLabel(item->label, pos_of(item)));
            continue;
        }
        KZ_ASSERT(item->type == INST_HINST);
        InstType kind = 0;
        if (!mnemonic2type(item->text, &kind, set, this_build.extended_instruction_set)) {
            post_error_at(pos_of(item), 1252, item->text, getDvsProcName(GetProcessor()));
            continue;
        }
        inst_t *ins = inst_create();
        ins->from_inline_asm = 1;
        ins->opcode = kind;
        if (!s_inline_operands(ins, item, set)) {
            inst_free(ins);
            continue;
        }
        list = objAppendInst(list, ins, pos_of(item));
        if (hasWord2(kind, set)) list = objAppendInst(list, s_inline_word2(ins, set), pos_of(item));
        s_inline_ulnk(ins);
    }
    return list;
}

}  // namespace kz
