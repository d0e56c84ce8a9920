// Basic emission idioms.
#include "codegen/genlayer.h"

#include "codegen/genkz.h"
#include "codegen/genkzptr.h"
#include "codegen/inst.h"
#include "codegen/olayer.h"
#include "common/assert.h"
#include "translate/trnkz_init.h"

namespace kz {

namespace {

// MOVF sym+o,W
inst_t *s_movf_w(sym_record *sym, int32_t o) { return ikz_opWF(MOVF, sym, o, 0); }

// The MOVLW of the selected byte of an address initialiser.
inst_t *s_address_byte(const init_item *item) {
    switch (item->byte) {
    case 0: return ikz_LADDRL(item->sym, item->offset);
    case 1: return ikz_LADDRH(item->sym, item->offset);
    case 2: return ikz_LADDRU(item->sym, item->offset);
    // Both stack-block initialisers append the result without testing it for null, so a selector
    // outside 0 to 2 is treated as an internal error here.
    default: KZ_ASSERT(0 && "address byte selector"); return nullptr;
    }
}

// Literal 1 in the second operand is the F destination. MOVF POSTINC0,W carries 0 there and loads
// a value that is needed, so it must not match. Operands are read only once the opcode is known to
// be MOVF.
bool s_is_movf_f_on(const ocode_t *node, const sym_record *sym) {
    if (ocode_opcode(node) != MOVF) return false;
    const inst_t *ins = node->data.inst.ins;
    return ins->operand[0].type == SYMBOL_OP && ins->operand[0].data.symbol.sym == sym &&
           ins->operand[1].type == LITERAL_OP && ins->operand[1].data.literal == 1;
}

// Unlinks and frees the trailing nodes that match.
template <class Match> ocode_t *s_remove_trailing(ocode_t *list, int *count, Match match) {
    // Only the head is passed in, so the last node has to be found first; the trimming then runs
    // backwards through prev.
    ocode_t *tail = list;
    while (tail && tail->next) tail = tail->next;
    while (tail && match(tail)) {
        ocode_t *prev = tail->prev;
        // The list is cut before the node is freed, so the remaining part never ends in a dangling
        // next pointer. prev was read earlier for the same reason.
        if (prev) prev->next = nullptr;
        ocodeFree(tail);
        tail = prev;
    }
    // Every node matched, or the list was empty. The old head may be freed by now, so null has to
    // replace it.
    if (!tail) list = nullptr;
    if (count) {
        *count = 0;
        // Counts what is left, not what was removed: five nodes with two trailing matches give 3,
        // and a fully trimmed list gives 0.
        for (const ocode_t *n = list; n; n = n->next) (*count)++;
    }
    return list;
}

}  // namespace

ocode_t *okzMovWF(sym_record *sym, int32_t o, int access, src_pos pos) {
    return ocodeInst(ikz_MOVWF(sym, o, access), pos);
}

ocode_t *okzBanksel(sym_record *sym, int32_t o, src_pos pos) {
    return ocodeInst(ikz_BANKSEL(sym, o), pos);
}

ocode_t *okzBankselIf(ocode_t *list, bool banked, sym_record *sym, int32_t o, src_pos pos) {
    return banked ? objAppend(list, okzBanksel(sym, o, pos)) : list;
}

ocode_t *okzMovFFX(uint32_t n, sym_record *src, int32_t src_off, sym_record *dst, int32_t dst_off, src_pos pos) {
    ocode_t *list = nullptr;
    // Each byte takes two nodes, because MOVFF is a two-word instruction, and nothing may be
    // inserted between them. Offsets advance on both sides, so an access register such as INDF2 or
    // PLUSW2 is passed with n 1 only; a larger n would address the registers after it. n 0 gives
    // null.
    for (uint32_t i = 0; i < n; i++) {
        int32_t so = src_off + static_cast<int32_t>(i);
        int32_t dof = dst_off + static_cast<int32_t>(i);
        list = objAppendInst(list, ikz_MOVFF(src, so, dst, dof), pos);
        list = objAppendInst(list, ikz_MOVFF2(src, so, dst, dof), pos);
    }
    return list;
}

ocode_t *okzMovSS(int32_t src_k, int32_t dst_k, src_pos pos) {
    ocode_t *list = ocodeInst(ikz_MOVSS(src_k, dst_k), pos);
    return objAppendInst(list, ikz_MOVSS2(src_k, dst_k), pos);
}

ocode_t *okzMovSF(int32_t src_k, sym_record *dst, int32_t dst_off, src_pos pos) {
    ocode_t *list = ocodeInst(ikz_MOVSF(src_k, dst, dst_off), pos);
    return objAppendInst(list, ikz_MOVSF2(src_k, dst, dst_off), pos);
}

ocode_t *okzLoadW(sym_record *sym, int32_t o, int banked, src_pos pos) {
    // The access registers are recognised before any bank selection, and for INDF0 both o and
    // banked are ignored.
    if (sym == INDF0sym) return ocodeInst(s_movf_w(INDF0sym, 0), pos);
    if (sym == TBLPTRLsym) {
        // TBLRD* brings the byte into TABLAT without moving TBLPTR, so the pointer still addresses
        // the same byte afterwards.
        ocode_t *list = ocodeInst(ikz_TBLRD(), pos);
        return objAppendInst(list, s_movf_w(TABLATsym, 0), pos);
    }
    if (sym == INDF2sym) return okzLoadStackW(o, pos);
    ocode_t *list = banked ? okzBanksel(sym, o, pos) : nullptr;
    return objAppendInst(list, s_movf_w(sym, o), pos);
}

ocode_t *okzMoveWToStack(int32_t k, src_pos pos) {
    if (k == 0) return okzMovWF(INDF2sym, 0, 0, pos);
    // PLUSW2 takes its index from W, which still holds the value, so the value is parked in INDF1
    // first. For k 3 this gives MOVWF INDF1, MOVLW 3, MOVFF INDF1,PLUSW2, and W ends as 3 instead
    // of the value.
    ocode_t *list = okzMovWF(INDF1sym, 0, 0, pos);
    list = objAppendInst(list, ikz_MOVLW(k), pos);
    return objAppend(list, okzMovFFX(1, INDF1sym, 0, PLUSW2sym, 0, pos));
}

ocode_t *okzMoveFToStack(sym_record *sym, int32_t o, int32_t k, src_pos pos) {
    if (k == 0) return okzMovFFX(1, sym, o, INDF2sym, 0, pos);
    // W is overwritten with the index before the copy, so sym must not be W itself unless k is 0.
    // In the k 0 case above, W is left alone.
    ocode_t *list = ocodeInst(ikz_MOVLW(k), pos);
    return objAppend(list, okzMovFFX(1, sym, o, PLUSW2sym, 0, pos));
}

ocode_t *okzLoadStack(int32_t k, sym_record *dst, int32_t o, int32_t n, src_pos pos) {
    // Slots 0 and 1 can be read by stepping FSR2, which needs no index and therefore keeps W. The
    // general loop would load W with 1 for the second byte.
    if (k == 0 && n == 2) {
        // Up and back down again: FSR2 ends where it was.
        ocode_t *list = okzMovFFX(1, POSTINC2sym, 0, dst, o, pos);
        return objAppend(list, okzMovFFX(1, POSTDEC2sym, 0, dst, o + 1, pos));
    }
    ocode_t *list = nullptr;
    for (int32_t i = 0; i < n; i++) {
        if (k + i == 0) {
            list = objAppend(list, okzMovFFX(1, INDF2sym, 0, dst, o + i, pos));
        } else {
            // The index is loaded afresh for each byte: k 2 and n 2 give MOVLW 2, a copy, MOVLW 3,
            // a copy. W is lost, ending as the last index loaded.
            list = objAppendInst(list, ikz_MOVLW(k + i), pos);
            list = objAppend(list, okzMovFFX(1, PLUSW2sym, 0, dst, o + i, pos));
        }
    }
    return list;
}

ocode_t *okzLoadStackW(int32_t k, src_pos pos) {
    if (k == 0) return ocodeInst(s_movf_w(INDF2sym, 0), pos);
    ocode_t *list = ocodeInst(ikz_MOVLW(k), pos);
    // W serves as index and destination at once; the address is formed from the old W before the
    // loaded byte replaces it.
    return objAppendInst(list, s_movf_w(PLUSW2sym, 0), pos);
}

ocode_t *okzCallCMATHKZ(sym_record *routine, src_pos pos) {
    ocode_t *list = ocodeInst(ikz_CALL(routine, 0, 0), pos);
    return objAppendInst(list, ikz_CALL2(routine, 0, 0), pos);
}

ocode_t *okz_initialize_stack_block_idx(int32_t k, const init_item *items, src_pos pos) {
    ocode_t *list = nullptr;
    int32_t slot = k;
    for (const init_item *item = items; item; item = item->next, slot++) {
        if (item->type == VALUE_INITIALIZER && item->value == 0) {
            // Bytes 0 and 0xFF are stored by one instruction without W. Items 0, 0xFF, 0x12 at k 2
            // give CLRF [2], SETF [3], MOVLW 0x12, MOVWF [4].
            list = objAppendInst(list, ikz_CLRF_idx(slot), pos);
        } else if (item->type == VALUE_INITIALIZER && item->value == 0xFF) {
            list = objAppendInst(list, ikz_SETF_idx(slot), pos);
        } else if (item->type == VALUE_INITIALIZER || item->type == ADDRESS_INITIALIZER) {
            inst_t *load = item->type == VALUE_INITIALIZER ? ikz_MOVLW(item->value) : s_address_byte(item);
            list = objAppendInst(list, load, pos);
            list = objAppendInst(list, ikz_MOVWF_idx(slot), pos);
        }
    }
    return list;
}

ocode_t *okzInitializeStackBlock(int32_t k, const init_item *items, src_pos pos) {
    if (!items) return nullptr;
    // A single byte is stored without FSR0, so whatever FSR0 holds survives; longer lists
    // overwrite it.
    if (!items->next) {
        const init_item *item = items;
        bool constant = item->type == VALUE_INITIALIZER;
        if (!constant && item->type != ADDRESS_INITIALIZER) return nullptr;
        ocode_t *list = nullptr;
        // CLRF and SETF need no value in W, which leaves W free to hold the index for PLUSW2.
        if (constant && (item->value == 0 || item->value == 0xFF)) {
            sym_record *slot = INDF2sym;
            if (k != 0) {
                list = ocodeInst(ikz_MOVLW(k), pos);
                slot = PLUSW2sym;
            }
            inst_t *store = item->value == 0 ? ikz_CLRF(slot, 0, 0) : ikz_SETF(slot, 0, 0);
            return objAppendInst(list, store, pos);
        }
        // Other values have to pass through W, so okzMoveWToStack deals with the conflict between
        // value and index.
        list = ocodeInst(constant ? ikz_MOVLW(item->value) : s_address_byte(item), pos);
        return objAppend(list, okzMoveWToStack(k, pos));
    }
    // Two or more bytes: walk the slots with FSR0.
    ocode_t *list = okzLoadStackSymAddress(k, FSR0Lsym, 0, 0, pos);
    // Each item must make exactly one access through POSTINC0, because that access alone moves on
    // to the next slot. FSR0 ends one byte past the block, and W is changed only by items other
    // than 0 and 0xFF.
    for (const init_item *item = items; item; item = item->next) {
        if (item->type == VALUE_INITIALIZER && item->value == 0) {
            list = objAppendInst(list, ikz_CLRF(POSTINC0sym, 0, 0), pos);
        } else if (item->type == VALUE_INITIALIZER && item->value == 0xFF) {
            list = objAppendInst(list, ikz_SETF(POSTINC0sym, 0, 0), pos);
        } else {
            KZ_ASSERT(item->type == VALUE_INITIALIZER || item->type == ADDRESS_INITIALIZER);
            inst_t *load = item->type == VALUE_INITIALIZER ? ikz_MOVLW(item->value) : s_address_byte(item);
            list = objAppendInst(list, load, pos);
            list = objAppendInst(list, ikz_MOVWF(POSTINC0sym, 0, 0), pos);
        }
    }
    return list;
}

ocode_t *okzRemoveTrailingPOSTINCs(ocode_t *list, int *count) {
    // MOVF POSTINC0,F writes the byte back to itself, so removing it loses just the step of FSR0
    // and the Z and N flags.
    return s_remove_trailing(list, count, [](const ocode_t *n) { return s_is_movf_f_on(n, POSTINC0sym); });
}

ocode_t *okzRemoveTrailingPOSTDECs(ocode_t *list, int *count) {
    return s_remove_trailing(list, count, [](const ocode_t *n) { return s_is_movf_f_on(n, POSTDEC0sym); });
}

ocode_t *okzRemoveTrailingTBLRDPOSTINCs(ocode_t *list, int *count) {
    // TBLRD*+ also loads TABLAT, so after trimming TABLAT holds the byte of an earlier read and
    // TBLPTR stays lower.
    return s_remove_trailing(list, count, [](const ocode_t *n) { return ocode_opcode(n) == TBLRDPOSTINC; });
}

ocode_t *okzRemoveTrailingTBLRDPOSTDECs(ocode_t *list, int *count) {
    return s_remove_trailing(list, count, [](const ocode_t *n) { return ocode_opcode(n) == TBLRDPOSTDEC; });
}

}  // namespace kz
