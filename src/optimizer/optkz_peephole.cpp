// Peephole rewrites.
#include "optimizer/optkz_peephole.h"

#include <cstdlib>

#include "codegen/genkz.h"
#include "codegen/inst.h"
#include "codegen/stkanalysis.h"
#include "common/assert.h"
#include "devices/mginst.h"
#include "frontend/symtbl.h"
#include "frontend/type.h"
#include "optimizer/optkz_avail.h"
#include "optimizer/optkz.h"
#include "optimizer/optkz_block.h"
#include "options/options.h"

namespace kz {

namespace {

// Keeps the node and swaps only its record, so list links and a block's bblock or eblock that
// point at the node stay good. The old record is freed, and references into it die with it.
void s_replace_record(ocode_t *node, inst_t *ins) {
    inst_free(node->data.inst.ins);
    node->data.inst.ins = ins;
}

bool s_one_of(int opcode, std::initializer_list<int> kinds) {
    for (int k : kinds)
        if (opcode == k) return true;
    return false;
}

// Instructions that set Z and N whatever they read.
bool s_sets_zn(int opcode) {
    return s_one_of(opcode, {ADDWF, ADDWFC, ADDLW, ANDWF, ANDLW, CLRF, COMF, DECF, INCF, IORWF, IORLW, MOVF, NEGF,
                             RLCF, RLNCF, RRCF, RRNCF, SUBFWB, SUBLW, SUBWF, SUBWFB, XORWF, XORLW});
}


// Leans towards yes: a bit test of STATUS counts whichever bit it tests, and an instruction with
// STATUS as an operand counts even if it just writes it. A wrong yes costs a rewrite; a wrong no
// could turn a later branch the other way.
bool s_reads_zn(const ocode_t *n) {
    if (n->type == OC_BZ || n->type == OC_BNZ || n->type == OC_BN || n->type == OC_BNN) return true;
    if (n->type == OC_BTFBS || n->type == OC_BTFBC)
        return n->data.branch.data.src_type == SRC_SYMBOL && n->data.branch.data.sym == STATUSsym;
    if (n->type != OC_INST) return false;
    const inst_t *ins = n->data.inst.ins;
    if (s_one_of(ins->opcode, {BZ, BNZ, BN, BNN})) return true;
    for (const operand &o : ins->operand)
        if (is_sym(o, STATUSsym)) return true;
    return false;
}

}  // namespace

const operand &node_operand(const ocode_t *node, int i) { return node->data.inst.ins->operand[i]; }

// The offset is not compared, so any byte of sym matches.
bool is_sym(const operand &o, const sym_record *sym) { return o.type == SYMBOL_OP && o.data.symbol.sym == sym; }

bool is_near(const sym_record *sym) {
    return sym && sym->kind == VARIABLE && sym->data.var.type && sym->data.var.type->range == NEAR_RANGE;
}

ocode_t *second_word_of(ocode_t *node) {
    KZ_ASSERT(node->next != nullptr && ocode_opcode(node->next) == WORD2 && "a two-word instruction without its second word");
    return node->next;
}

namespace {

enum { ZN_READ, ZN_SET, ZN_OPEN };

// What happens to Z and N first from node n to the block's end: read, set
// again (a call or a return ends what the flags mean too), or neither.
int s_zn_fate(const basic_block *block, const ocode_t *n) {
    // Reading is tested before setting because one instruction can do both: MOVF STATUS, W sets Z
    // and N but takes in their old values first, so it must count as a read.
    for (; n; n = n == block->eblock ? nullptr : n->next) {
        if (s_reads_zn(n)) return ZN_READ;
        if (n->type == OC_INST && (s_sets_zn(n->data.inst.ins->opcode) || is_return(n) || is_call(n) ||
                                   is_rcall(n) || is_callw(n)))
            return ZN_SET;
        if (n->type == OC_EFUNCT) return ZN_SET;
    }
    return ZN_OPEN;
}

}  // namespace

bool zn_flags_read_after(const basic_block *block, const ocode_t *c) {
    // With c as the block's last node the walk gets null and comes back ZN_OPEN, so the successors
    // decide; a block without successors then gives false.
    int fate = s_zn_fate(block, c == block->eblock ? nullptr : c->next);
    if (fate != ZN_OPEN) return fate == ZN_READ;
    // The flags leave the block: a successor that may read them before
    // setting them keeps them alive.
    for (const block_edge *e = block->succ; e; e = e->next)
        if (s_zn_fate(e->node, e->node->bblock) != ZN_SET) return true;
    return false;
}

void movff_to_movf(basic_block *block, ocode_t *c) {
    ocode_t *w = second_word_of(c);
    operand x = node_operand(c, 0);
    remove_instruction_from_block(block, w);
    s_replace_record(c, ikz_opWF(MOVF, x.data.symbol.sym, x.data.symbol.offset, 0));
}

void movff_to_movwf(basic_block *block, ocode_t *c) {
    ocode_t *w = second_word_of(c);
    // A copy, not a reference: the operand lives in the second word's record, and that node is
    // removed before the new instruction is built from it.
    operand x = node_operand(w, 0);
    remove_instruction_from_block(block, w);
    s_replace_record(c, ikz_MOVWF(x.data.symbol.sym, x.data.symbol.offset, 0));
}

bool peephole_optimizations(basic_block *block) {
    for (ocode_t *c = block->bblock, *next; c; c = next) {
        bool last = c == block->eblock;
        // Taken while c is still linked. The MOVFF case works it out again, because this may be
        // the second word, which a rewrite removes.
        next = last ? nullptr : c->next;
        if (c->type != OC_INST || c->no_optimize) continue;
        int opcode = c->data.inst.ins->opcode;
        if (opcode == MOVFF) {
            ocode_t *w = second_word_of(c);
            const operand &src = node_operand(c, 0);
            const operand &dst = node_operand(w, 0);
            // MOVF and MOVWF carry an eight-bit file address and reach just the access bank
            // without BSR, hence is_near in both directions. The flags matter in this one alone,
            // as MOVWF changes none.
            if (is_sym(dst, WREGsym) && src.type == SYMBOL_OP && is_near(src.data.symbol.sym) &&
                !zn_flags_read_after(block, w)) {
                movff_to_movf(block, c);
            } else if (is_sym(src, WREGsym) && dst.type == SYMBOL_OP && is_near(dst.data.symbol.sym)) {
                movff_to_movwf(block, c);
            } else if (src.type == SYMBOL_OP && dst.type == SYMBOL_OP && src.data.symbol.sym == dst.data.symbol.sym &&
                       src.data.symbol.offset == dst.data.symbol.offset && !is_volatile_sym(src.data.symbol.sym) &&
                       !(block->bblock == c && block->eblock == w)) {
                // A volatile self-move stays: its read and its write are
                // what it is for (a port), or move a pointer (POSTINC0).

                next = w == block->eblock ? nullptr : w->next;
                // The test above spares a self-move that fills its whole block, since removing
                // both nodes would leave bblock and eblock nothing to point at.
                remove_instruction_from_block(block, w);
                remove_instruction_from_block(block, c);
                continue;
            }
            next = c == block->eblock ? nullptr : c->next;
            continue;
        }
        if (opcode == MOVLW && c->next) {
            ocode_t *r = c->next;
            // The return's operand must be 0: a fast return reloads W from its shadow register, so
            // the caller would not see the literal. MOVLW 5; RETURN 0 becomes RETLW 5.
            if (r->type == OC_INST && r->data.inst.ins->opcode == RETURN && !r->no_optimize &&
                node_operand(r, 0).type == LITERAL_OP && node_operand(r, 0).data.literal == 0) {
                r->data.inst.ins->opcode = RETLW;
                // The operand is copied whole, symbol and relocation type included, so an address
                // byte folds just like a literal.
                r->data.inst.ins->operand[0] = node_operand(c, 0);
                remove_instruction_from_block(block, c);
            }
        }
    }
    return false;
}

bool post_process_peephole_optimizations(ocode_t *first) {
    for (ocode_t *c = first; c; c = c->next) {
        if (ocode_opcode(c) != CALL) continue;
        ocode_t *w = c->next;
        ocode_t *r = w ? w->next : nullptr;
        inst_t *call = c->data.inst.ins;
        // A fast call or a fast return restores W, STATUS and BSR from the
        // shadow registers; as a jump it would restore what another call saved.
        bool fast = (call->operand[1].type == LITERAL_OP && call->operand[1].data.literal != 0) ||
                    (ocode_opcode(r) == RETURN && r->data.inst.ins->operand[0].type == LITERAL_OP &&
                     r->data.inst.ins->operand[0].data.literal != 0);
        if (ocode_opcode(r) != RETURN || c->no_optimize || r->no_optimize || fast) {
            // Steps over the second word, so the loop goes on with the node after the call.
            if (w && ocode_opcode(w) == WORD2) c = w;
            continue;
        }
        // The call keeps its node, so its entry can be found by c and switched in place; a jump
        // puts no return address on the stack.
        if (stk_analysis_flag)
            for (stk_analysis_entry *e = StkAdjListStartPtr; e; e = e->next)
                if (e->inst == c && e->kind == STK_CALL) e->kind = STK_JUMP;
        // The called function now returns straight to this function's caller, using the return
        // address already on the stack.
        call->opcode = GOTO;
        if (call->operand[0].type == SYMBOL_OP) {
            call->operand[0].reloc_type = RELOC_GOTO;
            // Operand 1 of the call held the fast flag, which GOTO does not have, so it is reset.
            call->operand[1] = operand{};
            call->operand[1].reloc_type = -1;
            KZ_ASSERT(ocode_opcode(w) == WORD2 && "a call without its second word");
            w->data.inst.ins->operand[0].reloc_type = RELOC_WORD2;
        }
        remove_instruction(r);
    }
    return false;
}

}  // namespace kz
