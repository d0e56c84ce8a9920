// The per-block lists of what bytes hold.
#include "optimizer/optkz_avail.h"

#include <cstdlib>

#include "codegen/genkz.h"
#include "codegen/inst.h"
#include "codegen/ocode.h"
#include "common/assert.h"
#include "devices/mginst.h"
#include "frontend/symtbl.h"
#include "frontend/type.h"
#include "optimizer/optkz_dfa_refs.h"

namespace kz {

namespace {

// Entries freed by a kill or a clear, kept for the next push: the lists are
// short-lived and change at nearly every instruction, and the entries alive
// at once are few (those of one block), so the spare list stays as small as
// the longest list met.
avail_entry *s_spare_entries;

// Overwrites e->next, so the caller must have read that link and unlinked the entry first. The
// memory is never freed, only reused by avail_push.
void s_release(avail_entry *e) {
    e->next = s_spare_entries;
    s_spare_entries = e;
}

}  // namespace

// Does not look for an older entry of the same byte: unless the caller kills the byte first, both
// stay. Source and constant start as null and 0, to be filled in through the returned pointer
// according to kind. That pointer holds only until a kill or clear releases the entry, after which
// a push may hand out the same memory again.
avail_entry *avail_push(avail_entry **list, sym_record *dst, int32_t dst_offset, int kind) {
    avail_entry *e = s_spare_entries;
    if (e) {
        s_spare_entries = e->next;
    } else {
        e = static_cast<avail_entry *>(malloc(sizeof(avail_entry)));
        KZ_ASSERT(e != nullptr && "out of memory");
    }
    *e = avail_entry{dst, dst_offset, kind, nullptr, 0, 0, 0, *list};
    *list = e;
    return e;
}

// Walks by the address of the link, so the head is unlinked like any other entry. Bytes match by
// symbol pointer and exact offset, so a byte with two names needs a kill for each. With A = 5, B =
// copy of A and C = address of A, killing A drops the first two; C stays, because an address does
// not depend on what A holds.
void avail_kill(avail_entry **list, sym_record *sym, int32_t offset) {
    for (avail_entry **p = list; *p;) {
        avail_entry *e = *p;
        bool dst = e->dst == sym && e->dst_offset == offset;
        bool src = e->kind == COPY_STORE && e->src == sym && e->src_offset == offset;
        if (dst || src) {
            *p = e->next;
            s_release(e);
        } else {
            p = &e->next;
        }
    }
}

void avail_clear(avail_entry **list) {
    while (*list) {
        avail_entry *next = (*list)->next;
        s_release(*list);
        *list = next;
    }
}

namespace {

// The high byte goes by two names, low symbol + 1 and high symbol + 0.
void s_kill_fsr(avail_entry **list, int n) {
    avail_kill(list, fsr_low_sym(n), 0);
    avail_kill(list, fsr_low_sym(n), 1);
    avail_kill(list, fsr_high_sym(n), 0);
}

// Each pointer byte is killed under each of its names: the upper one is TBLPTRU, TBLPTRL + 2 and
// TBLPTRH + 1.
void s_kill_tblptr(avail_entry **list) {
    avail_kill(list, TBLPTRLsym, 0);
    avail_kill(list, TBLPTRHsym, 0);
    avail_kill(list, TBLPTRUsym, 0);
    avail_kill(list, TBLPTRLsym, 1);
    avail_kill(list, TBLPTRLsym, 2);
    avail_kill(list, TBLPTRHsym, 1);
}

}  // namespace

void avail_read_indirection(avail_entry **list, sym_record *sym) {
    int how = 0;
    int n = fsr_access(sym, &how);
    if (n >= 0 && how == FSR_MOVES) s_kill_fsr(list, n);
}

void avail_write_indirection(avail_entry **list, sym_record *sym) {
    int how = 0;
    int n = fsr_access(sym, &how);
    if (n < 0) return;
    // Clearing the list also covers a move of FSR0 itself, so the kind of access matters only for
    // FSR1 and FSR2.
    if (n == 0)
        avail_clear(list);
    else if (how == FSR_MOVES)
        s_kill_fsr(list, n);
}

bool is_volatile_sym(const sym_record *sym) {
    if (!sym || sym->kind != VARIABLE) return false;
    // Dead-code removal asks this of every byte every node names: a type
    // that is neither an array nor a structure is decided by its own
    // qualifier, without the walk into elements and members.
    const type_record *type = sym->data.var.type;
    if (!type) return false;
    if (type->is_volatile) return true;
    if (type->kind != ARRAY_TYPE && type->kind != SUE_TYPE) return false;
    return type_has_volatile(type) != 0;
}

bool is_near_sym(const sym_record *sym) {
    return sym && sym->kind == VARIABLE && sym->data.var.type && sym->data.var.type->range == NEAR_RANGE;
}

bool is_file_arith(int opcode) {
    switch (opcode) {
    case ADDWF:
    case ADDWFC:
    case ANDWF:
    case COMF:
    case DCFSNZ:
    case DECF:
    case DECFSZ:
    case INCF:
    case INCFSZ:
    case INFSNZ:
    case IORWF:
    case RLCF:
    case RLNCF:
    case RRCF:
    case RRNCF:
    case SUBFWB:
    case SUBWF:
    case SUBWFB:
    case SWAPF:
    case XORWF: return true;
    default: return false;
    }
}

int avail_destination(const ocode_t *node) {
    const operand &d = node->data.inst.ins->operand[1];
    KZ_ASSERT(d.type == LITERAL_OP && "a destination that is not a literal");
    return d.data.literal;
}

ocode_t *avail_word2(ocode_t *node) {
    KZ_ASSERT(node->next != nullptr && ocode_opcode(node->next) == WORD2 && "a two-word instruction without its WORD2");
    return node->next;
}

namespace {

// W and what reads it: a kill of W drops the copies of PLUSWn too.
void s_kill_w(avail_entry **list) {
    avail_kill(list, WREGsym, 0);
    avail_kill(list, PLUSW0sym, 0);
    avail_kill(list, PLUSW1sym, 0);
    avail_kill(list, PLUSW2sym, 0);
}

// These instructions read f and write it back, so both sorts of indirection apply besides the kill
// of the named byte.
void s_write_in_place(avail_entry **list, const operand &f) {
    if (f.type != SYMBOL_OP) return;
    avail_read_indirection(list, f.data.symbol.sym);
    avail_write_indirection(list, f.data.symbol.sym);
    avail_kill(list, f.data.symbol.sym, f.data.symbol.offset);
}

}  // namespace

void avail_kill_w(avail_entry **list) { s_kill_w(list); }

ocode_t *avail_common_step(avail_entry **list, ocode_t *node) {
    const inst_t *ins = node->data.inst.ins;
    const operand &f = ins->operand[0];
    if (is_file_arith(ins->opcode)) {
        int d = avail_destination(node);
        if (f.type == SYMBOL_OP) {
            avail_read_indirection(list, f.data.symbol.sym);
            // With d = 1 the result goes back to f and its entries fall; with d = 0 f keeps them
            // and W loses its own below. A read through POSTINCn moves the pointer either way.
            if (d == 1) {
                avail_write_indirection(list, f.data.symbol.sym);
                avail_kill(list, f.data.symbol.sym, f.data.symbol.offset);
            }
        }
        if (d == 0) s_kill_w(list);
        // Done for the whole group, though DECFSZ or SWAPF set no flags: a dropped entry only
        // loses knowledge.
        avail_kill(list, STATUSsym, 0);
        return node;
    }
    switch (ins->opcode) {
    case BCF:
    case BSF:
    // Bit operations set no flags, so STATUS keeps its entries unless f is STATUS itself.
    case BTG: s_write_in_place(list, f); return node;
    case CLRF:
    case NEGF:
    case SETF:
        s_write_in_place(list, f);
        avail_kill(list, STATUSsym, 0);
        return node;
    case ADDLW:
    case ANDLW:
    case DAW:
    case IORLW:
    case SUBLW:
    case XORLW:
        avail_kill(list, STATUSsym, 0);
        s_kill_w(list);
        return node;
    case MOVSF: {
        // The destination sits in the second word, which is also returned so that the caller goes
        // on after it.
        ocode_t *w = avail_word2(node);
        const operand &dst = w->data.inst.ins->operand[0];
        KZ_ASSERT(dst.type == SYMBOL_OP);
        avail_kill(list, dst.data.symbol.sym, dst.data.symbol.offset);
        avail_write_indirection(list, dst.data.symbol.sym);
        return w;
    }
    case MULLW:
    case MULWF:
        // The product fills both bytes, the high one under its canonical name PRODL + 1; W and the
        // flags are unchanged.
        avail_kill(list, PRODLsym, 0);
        avail_kill(list, PRODLsym, 1);
        return node;
    case PUSH:
    case POP:
        for (int i = 0; i < 3; i++) avail_kill(list, TOSsym, i);
        avail_kill(list, STKPTRsym, 0);
        return node;
    case PUSHL:
        // PUSHL stores at FSR2 and then decrements it, so INDF2 now names another byte.
        s_kill_fsr(list, 2);
        avail_kill(list, INDF2sym, 0);
        return node;
    case ADDFSR:
    case SUBFSR: {
        KZ_ASSERT(f.type == LITERAL_OP && f.data.literal >= 0 && f.data.literal <= 2 && "an FSR number above 2");
        int n = f.data.literal;
        s_kill_fsr(list, n);
        // The pointer has moved, so an entry for INDFn would describe the byte it pointed to
        // before.
        avail_kill(list, indf_sym(n), 0);
        return node;
    }
    case CALL:
    case RCALL:
    case CALLW:
        avail_clear(list);
        return ins->opcode == CALL ? avail_word2(node) : node;
    case TBLRD: avail_kill(list, TABLATsym, 0); return node;
    case TBLRDPOSTINC:
    case TBLRDPOSTDEC:
    case TBLRDPREINC:
        s_kill_tblptr(list);
        avail_kill(list, TABLATsym, 0);
        return node;
    case TBLWTPOSTINC:
    case TBLWTPOSTDEC:
    // A table write takes TABLAT as its source, so only the pointer entries go.
    case TBLWTPREINC: s_kill_tblptr(list); return node;
    case MOVSS:
    case GOTO: return avail_word2(node);
    case ADDULNK:
    case SUBULNK:
    case BC:
    case BN:
    case BNC:
    case BNN:
    case BNOV:
    case BNZ:
    case BOV:
    case BRA:
    case BTFSC:
    case BTFSS:
    case BZ:
    case CLRWDT:
    case CPFSEQ:
    case CPFSGT:
    case CPFSLT:
    case NOP:
    case RESET:
    case RETFIE:
    case RETLW:
    case RETURN:
    case SLEEP:
    case TBLWT:
    case TSTFSZ: return node;
    // Moves such as MOVF, MOVWF, MOVLW and MOVFF also end here, with the list untouched: a caller
    // has to treat them before it asks for the common step.
    default: return nullptr;
    }
}

}  // namespace kz
