// Redundant-store elimination.
#include "optimizer/optkz_rstore.h"

#include "codegen/genkz.h"
#include "codegen/inst.h"
#include "codegen/ocode.h"
#include "common/assert.h"
#include "devices/mginst.h"
#include "optimizer/optkz.h"
#include "optimizer/optkz_avail.h"
#include "optimizer/optkz_block.h"
#include "optimizer/optkz_dfa_refs.h"

namespace kz {

// Records that dst now equals src. The callers kill the old facts of dst first; a kill afterwards
// would drop the new ones too. Volatile bytes get no fact, since their value can change without a
// store that names them.
void add_copy_to_asp(avail_entry **list, sym_record *dst, int32_t dst_offset, sym_record *src, int32_t src_offset) {
    if (dst == src && dst_offset == src_offset) return;
    if (is_volatile_sym(dst) || is_volatile_sym(src)) return;
    if (fsr_access(dst, nullptr) >= 0 || fsr_access(src, nullptr) >= 0) return;
    // Taken before the push, so that the walk below starts from the facts known before this copy.
    avail_entry *older = *list;
    avail_entry *e = avail_push(list, dst, dst_offset, COPY_STORE);
    e->src = src;
    e->src_offset = src_offset;
    // dst inherits what is known of src.
    for (avail_entry *o = older; o; o = o->next) {
        // Inherited facts outlive the byte they came through. In MOVLW 5; MOVWF x; MOVLW 7; MOVF
        // x, W the byte x takes the constant 5 from W and later hands it back, so a further MOVLW
        // 5 is redundant.
        if (o->dst != src || o->dst_offset != src_offset) continue;
        avail_entry *copy = avail_push(list, dst, dst_offset, o->kind);
        copy->src = o->src;
        copy->src_offset = o->src_offset;
        copy->reloc_type = o->reloc_type;
        copy->constant = o->constant;
    }
}

void add_address_to_asp(avail_entry **list, sym_record *dst, int32_t dst_offset, sym_record *sym, int32_t offset,
                        int32_t reloc_type) {
    if (is_volatile_sym(dst)) return;
    avail_entry *e = avail_push(list, dst, dst_offset, ADDRESS_STORE);
    e->src = sym;
    e->src_offset = offset;
    e->reloc_type = reloc_type;
}

void add_constant_to_asp(avail_entry **list, sym_record *dst, int32_t dst_offset, uint32_t constant) {
    if (is_volatile_sym(dst)) return;
    avail_push(list, dst, dst_offset, CONSTANT_STORE)->constant = constant;
}

namespace {

// A byte can have several facts at once, such as a copy and a constant, so the search goes on past
// entries that do not match. The kind is tested before same looks at the fields that belong to it.
template <class F> bool s_holds(const avail_entry *list, const sym_record *dst, int32_t dst_offset, int kind, F same) {
    for (const avail_entry *e = list; e; e = e->next)
        if (e->kind == kind && e->dst == dst && e->dst_offset == dst_offset && same(e)) return true;
    return false;
}

}  // namespace

// Matches in one direction: an entry saying that src is a copy of dst does not answer for dst
// being a copy of src.
bool is_copy_store_redundant(const avail_entry *list, const sym_record *dst, int32_t dst_offset,
                             const sym_record *src, int32_t src_offset) {
    return s_holds(list, dst, dst_offset, COPY_STORE,
                   [&](const avail_entry *e) { return e->src == src && e->src_offset == src_offset; });
}

bool is_address_store_redundant(const avail_entry *list, const sym_record *dst, int32_t dst_offset,
                                const sym_record *sym, int32_t offset, int32_t reloc_type) {
    // The relocation type must match as well, so two loads from one symbol and offset that differ
    // in it are not taken as equal.
    return s_holds(list, dst, dst_offset, ADDRESS_STORE, [&](const avail_entry *e) {
        return e->src == sym && e->src_offset == offset && e->reloc_type == reloc_type;
    });
}

bool is_constant_store_redundant(const avail_entry *list, const sym_record *dst, int32_t dst_offset,
                                 uint32_t constant) {
    return s_holds(list, dst, dst_offset, CONSTANT_STORE,
                   [&](const avail_entry *e) { return e->constant == constant; });
}

namespace {

// Removes an instruction (with its second word); the node to go on from.
ocode_t *s_remove(basic_block *block, ocode_t *n) {
    ocode_t *last = n;
    if (n->next && ocode_opcode(n->next) == WORD2) last = n->next;
    // Worked out before eblock moves and the nodes go; null when the instruction ends the block.
    ocode_t *after = last == block->eblock ? nullptr : last->next;
    if (last != n) {
        // The end moves back to the first word before the second one goes, so that eblock does not
        // point at a removed node and the call below sees n as the block's end.
        if (block->eblock == last) block->eblock = n;
        remove_instruction(last);
    }
    remove_instruction_from_block(block, n);
    return after;
}

// MOVLW or MOVLB: a constant or an address byte into reg; true when reg
// holds it already.
bool s_load(avail_entry **list, sym_record *reg, const operand &o, bool w) {
    if (o.type == LITERAL_OP) {
        // Cut to the byte the register really gets, so that equal loads compare equal: -1 and 255
        // both become 255, which is also what SETF records.
        uint32_t k = static_cast<uint32_t>(o.data.literal) & 0xFF;
        // Returns before anything is killed: the load is going to be removed, so the register
        // keeps its value and its facts.
        if (is_constant_store_redundant(*list, reg, 0, k)) return true;
        if (w)
            avail_kill_w(list);
        else
            avail_kill(list, reg, 0);
        add_constant_to_asp(list, reg, 0, k);
        return false;
    }
    KZ_ASSERT(o.type == SYMBOL_OP && "a literal load of another operand type");
    if (is_address_store_redundant(*list, reg, 0, o.data.symbol.sym, o.data.symbol.offset, o.reloc_type))
        return true;
    if (w)
        avail_kill_w(list);
    else
        avail_kill(list, reg, 0);
    add_address_to_asp(list, reg, 0, o.data.symbol.sym, o.data.symbol.offset, o.reloc_type);
    return false;
}

}  // namespace

int local_redundant_store_elimination(basic_block *block) {
    // Starts empty in each block, as nothing is carried over from the predecessors; the entries
    // are freed at the end.
    avail_entry *asp = nullptr;
    int removed = 0;
    for (ocode_t *n = block->bblock, *next; n; n = next) {
        next = n->next;
        if (n->type != OC_INST) continue;
        inst_t *ins = n->data.inst.ins;
        const operand &f0 = ins->operand[0];
        bool f = f0.type == SYMBOL_OP;
        sym_record *fs = f ? f0.data.symbol.sym : nullptr;
        int32_t fo = f ? f0.data.symbol.offset : 0;
        bool redundant = false;
        switch (ins->opcode) {
        case MOVLW: redundant = s_load(&asp, WREGsym, f0, true); break;
        case MOVLB: redundant = s_load(&asp, BSRsym, f0, false); break;
        case MOVWF:
            if (!f) break;
            // Asked before the kills below, which would drop the very fact that makes the store
            // redundant.
            if (is_copy_store_redundant(asp, fs, fo, WREGsym, 0)) {
                redundant = true;
                break;
            }
            avail_write_indirection(&asp, fs);
            avail_kill(&asp, fs, fo);
            add_copy_to_asp(&asp, fs, fo, WREGsym, 0);
            break;
        case MOVFF: {
            ocode_t *w = avail_word2(n);
            const operand &dst = w->data.inst.ins->operand[0];
            KZ_ASSERT(f && dst.type == SYMBOL_OP);
            sym_record *ds = dst.data.symbol.sym;
            int32_t dof = dst.data.symbol.offset;
            if (is_copy_store_redundant(asp, ds, dof, fs, fo)) {
                redundant = true;
                break;
            }
            avail_kill(&asp, ds, dof);
            avail_read_indirection(&asp, fs);
            avail_write_indirection(&asp, ds);
            add_copy_to_asp(&asp, ds, dof, fs, fo);
            // Goes past the second word, whose operand has been dealt with here.
            next = w->next;
            break;
        }
        case LFSR: {
            KZ_ASSERT(f0.type == LITERAL_OP && f0.data.literal >= 0 && f0.data.literal <= 2 && "an FSR number above 2");
            int fsr = f0.data.literal;
            const operand &a = ins->operand[1];
            KZ_ASSERT(a.type == SYMBOL_OP);
            sym_record *low = fsr_low_sym(fsr);
            // The FSR is tracked as two bytes under its low symbol, and both must match. LFSR 1,
            // buf+4 records buf+4 at offset 0 and buf+5 at offset 1, so the same LFSR again finds
            // both.
            if (is_address_store_redundant(asp, low, 0, a.data.symbol.sym, a.data.symbol.offset, a.reloc_type) &&
                is_address_store_redundant(asp, low, 1, a.data.symbol.sym, a.data.symbol.offset + 1, a.reloc_type)) {
                redundant = true;
                break;
            }
            avail_kill(&asp, low, 0);
            avail_kill(&asp, low, 1);
            // The high byte also has a symbol of its own, and facts recorded under that name are
            // out of date now too.
            avail_kill(&asp, fsr_high_sym(fsr), 0);
            if (fsr != 0) avail_kill(&asp, indf_sym(fsr), 0);
            add_address_to_asp(&asp, low, 0, a.data.symbol.sym, a.data.symbol.offset, a.reloc_type);
            add_address_to_asp(&asp, low, 1, a.data.symbol.sym, a.data.symbol.offset + 1, a.reloc_type);
            next = avail_word2(n)->next;
            break;
        }
        case CLRF:
        case SETF:
            if (f) {
                avail_read_indirection(&asp, fs);
                avail_write_indirection(&asp, fs);
                avail_kill(&asp, fs, fo);
                add_constant_to_asp(&asp, fs, fo, ins->opcode == CLRF ? 0 : 255);
            }
            // CLRF changes Z, so facts about STATUS no longer hold. Doing this after the constant
            // is added also drops the 0 recorded by CLRF STATUS, which does not leave that
            // register at 0.
            avail_kill(&asp, STATUSsym, 0);
            break;
        case MOVF: {
            // With another destination than W the byte is written back to itself, so its facts
            // stay and just the flags change. MOVF is not marked redundant even when W already
            // equals the byte, because removing it would lose the flags it sets.
            int d = avail_destination(n);
            if (d == 0) avail_kill_w(&asp);
            if (f) {
                avail_read_indirection(&asp, fs);
                if (d == 0) add_copy_to_asp(&asp, WREGsym, 0, fs, fo);
            }
            avail_kill(&asp, STATUSsym, 0);
            break;
        }
        case WORD2: break;
        default: {
            // These instructions are not candidates for removal and just update the list. The step
            // hands back the last node it covered, so the loop resumes after a second word.
            ocode_t *last = avail_common_step(&asp, n);
            KZ_ASSERT(last != nullptr && "an instruction of another instruction set");
            next = last->next;
            break;
        }
        }
        if (redundant) {
            // Replaces the next taken earlier, which may be a second word that is removed here.
            // The facts need no update, since a redundant instruction would have changed none of
            // the values they describe.
            next = s_remove(block, n);
            removed = 1;
        }
    }
    avail_clear(&asp);
    return removed;
}

int opt_redundant_store_elimination(basic_block *blocks) {
    int removed = 0;
    for (basic_block *b = blocks, *next; b; b = next) {
        next = b->next;
        // The |= does not short-circuit, so later blocks are still processed after one has
        // reported a removal.
        removed |= local_redundant_store_elimination(b);
    }
    return removed;
}

}  // namespace kz
