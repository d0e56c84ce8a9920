// Local copy propagation.
#include "optimizer/optkz_copy.h"

#include "codegen/genkz.h"
#include "codegen/inst.h"
#include "codegen/ocode.h"
#include "codegen/target.h"
#include "common/assert.h"
#include "devices/mginst.h"
#include "optimizer/optkz_avail.h"
#include "optimizer/optkz_block.h"
#include "optimizer/optkz_dfa_refs.h"

namespace kz {

// Walks the instructions of each block in order, keeping a list of bytes known to equal another
// byte, and redirects reads to the source byte. For each instruction the read operand is looked up
// first, then facts the instruction spoils are dropped, and last any copy it makes is recorded.
// Recording does not remove an older entry for the same destination, so callers kill that
// destination beforehand. The list starts empty in every block, so no fact crosses a block
// boundary.
void add_to_acp(avail_entry **list, sym_record *dst, int32_t dst_offset, sym_record *src, int32_t src_offset) {
    if (dst == src && dst_offset == src_offset) return;
    if (is_volatile_sym(dst) || is_volatile_sym(src)) return;
    if (fsr_access(dst, nullptr) >= 0 || fsr_access(src, nullptr) >= 0) return;
    // Chains collapse to their root: with b = a on the list, recording c = b stores c = a, so one
    // lookup suffices.
    for (avail_entry *e = *list; e; e = e->next)
        if (e->dst == src && e->dst_offset == src_offset) {
            src = e->src;
            src_offset = e->src_offset;
            break;
        }
    avail_entry *e = avail_push(list, dst, dst_offset, COPY_STORE);
    e->src = src;
    e->src_offset = src_offset;
}

int copy_value(int opcode, operand *op, operand *access, avail_entry *list) {
    if (op->type != SYMBOL_OP) return 0;
    for (avail_entry *e = list; e; e = e->next) {
        if (e->dst != op->data.symbol.sym || e->dst_offset != op->data.symbol.offset) continue;
        KZ_ASSERT(!is_volatile_sym(e->dst) && "a copy of a volatile byte");
        bool near = is_near_sym(e->src);
        // A source outside the near set would need BSR to select its bank, which nothing here
        // arranges; MOVFF has no access operand and takes it anyway.
        if (opcode != MOVFF && !near) continue;
        op->data.symbol.sym = e->src;
        op->data.symbol.offset = e->src_offset;
        // The old operand may have been banked, so the access operand must change along with the
        // symbol.
        if (access && near) {
            access->type = LITERAL_OP;
            access->data.literal = 0;
        }
        return 1;
    }
    return 0;
}

int local_copy_propagation(basic_block *block) {
    avail_entry *acp = nullptr;
    int replaced = 0;
    for (ocode_t *n = block->bblock; n; n = n->next) {
        if (n->type != OC_INST) continue;
        inst_t *ins = n->data.inst.ins;
        operand &f0 = ins->operand[0];
        bool f = f0.type == SYMBOL_OP;
        switch (ins->opcode) {
        case MOVF: {
            int d = avail_destination(n);
            // W's copies are forgotten before f is looked up, unless the
            // target model looks f up first (so that f read back into the W
            // it was stored from becomes a read of WREG itself).
            const bool w_killed_first = !this_target.copy_lookup_before_w_kill;
            if (d == 0 && w_killed_first) avail_kill(&acp, WREGsym, 0);
            if (f) {
                replaced |= copy_value(MOVF, &f0, &ins->operand[2], acp);
                // f0 is a reference into the instruction, so this sees the replaced symbol, not
                // the one originally written.
                avail_read_indirection(&acp, f0.data.symbol.sym);
            }
            if (d == 0 && !w_killed_first) avail_kill(&acp, WREGsym, 0);
            // Must follow the kill of WREG, which would otherwise erase this new fact. If f became
            // WREG itself, the self-copy test drops it.
            if (f && d == 0) add_to_acp(&acp, WREGsym, 0, f0.data.symbol.sym, f0.data.symbol.offset);
            avail_kill(&acp, STATUSsym, 0);
            break;
        }
        case MOVWF:
            if (f) {
                sym_record *fs = f0.data.symbol.sym;
                int32_t fo = f0.data.symbol.offset;
                avail_write_indirection(&acp, fs);
                avail_kill(&acp, fs, fo);
                add_to_acp(&acp, fs, fo, WREGsym, 0);
            }
            break;
        case MOVFF: {
            ocode_t *w = avail_word2(n);
            operand &dst = w->data.inst.ins->operand[0];
            KZ_ASSERT(f && dst.type == SYMBOL_OP);
            // The source is read before the destination is written, so it is looked up before the
            // kill: with b = a, MOVFF b,a becomes MOVFF a,a.
            replaced |= copy_value(MOVFF, &f0, nullptr, acp);
            avail_kill(&acp, dst.data.symbol.sym, dst.data.symbol.offset);
            avail_read_indirection(&acp, f0.data.symbol.sym);
            avail_write_indirection(&acp, dst.data.symbol.sym);
            add_to_acp(&acp, dst.data.symbol.sym, dst.data.symbol.offset, f0.data.symbol.sym,
                         f0.data.symbol.offset);
            // Steps over the second word, which would trip the WORD2 assertion in the default
            // case.
            n = w;
            break;
        }
        case MOVLW: avail_kill(&acp, WREGsym, 0); break;
        case MOVLB: avail_kill(&acp, BSRsym, 0); break;
        case LFSR: {
            KZ_ASSERT(f0.type == LITERAL_OP && f0.data.literal >= 0 && f0.data.literal <= 2 && "an FSR number above 2");
            int fsr = f0.data.literal;
            avail_kill(&acp, fsr_low_sym(fsr), 0);
            avail_kill(&acp, fsr_high_sym(fsr), 0);
            // The high byte can be named as FSRnH or as FSRnL+1, so both spellings are killed.
            avail_kill(&acp, fsr_low_sym(fsr), 1);
            avail_kill(&acp, indf_sym(fsr), 0);
            n = avail_word2(n);
            break;
        }
        default: {
            KZ_ASSERT(ins->opcode != WORD2 && "a second word met as an instruction");
            // A read of f into W reads the source of its copy instead.
            if (f && is_file_arith(ins->opcode) && avail_destination(n) == 0)
                replaced |= copy_value(ins->opcode, &f0, &ins->operand[2], acp);
            n = avail_common_step(&acp, n);
            KZ_ASSERT(n != nullptr && "an instruction of another instruction set");
            break;
        }
        }
    }
    avail_clear(&acp);
    return replaced;
}

int opt_copy_propagation(basic_block *blocks) {
    int replaced = 0;
    // The call stands to the right of |=, so later blocks are still processed after one reports a
    // replacement.
    for (basic_block *b = blocks; b; b = b->next) replaced |= local_copy_propagation(b);
    return replaced;
}

}  // namespace kz
