// Banking optimization and W tracking.
#include "optimizer/optkz_banking.h"

#include <cstring>
#include <algorithm>
#include <functional>
#include <vector>

#include "codegen/genkz.h"
#include "codegen/inst.h"
#include "common/assert.h"
#include "devices/mginst.h"
#include "frontend/symtbl.h"
#include "frontend/type.h"
#include "optimizer/optkz.h"
#include "optimizer/optkz_peephole.h"
#include "options/options.h"

namespace kz {

namespace {

// Whether the operand is a symbol called WREG: the register itself or any
// variable of that name. Tested on every instruction, so by its letters in
// place of a library string compare.
bool s_named_wreg(const operand &o) {
    if (o.type != SYMBOL_OP || !o.data.symbol.sym) return false;
    const char *n = o.data.symbol.sym->name;
    return n && n[0] == 'W' && n[1] == 'R' && n[2] == 'E' && n[3] == 'G' && n[4] == '\0';
}

// What a bank selection of the variable x says.
bank_state s_bank_of(sym_record *x) {
    // The flags say which fields count. The symbol is recorded even when neither section nor bank
    // is known, since a second selection of the same variable is redundant wherever it lies.
    bank_state s{};
    s.flags = SYMBOL_KNOWN;
    s.sym = x;
    if (x->section_known) {
        s.flags |= SECTION_KNOWN;
        s.section = x->section_name;
    }
    if (x->bank_known) {
        s.flags |= BANK_KNOWN;
        s.bank = x->bank_number;
    }
    return s;
}

bank_state s_bank_number(int k) {
    bank_state s{};
    s.flags = BANK_KNOWN;
    s.bank = k;
    return s;
}

// The running state gains what a redundant selection says.
void s_gain(bank_state &running, const bank_state &more) {
    // Both states describe the same selected bank, so their facts add up. After MOVLB 3, a
    // redundant selection of x in bank 3 also records x and its section, and a later variable of
    // that section is then recognised even if its bank number is unknown.
    if (more.flags & SYMBOL_KNOWN) running.sym = more.sym;
    if (more.flags & SECTION_KNOWN) running.section = more.section;
    if (more.flags & BANK_KNOWN) running.bank = more.bank;
    running.flags |= more.flags;
}

bool s_same_text(const char *a, const char *b) { return a && b && (a == b || strcmp(a, b) == 0); }

bool s_banks_agree(const bank_state &a, const bank_state &b) {
    // Compares only the most precise fact known on both sides: bank, then section, then symbol.
    // Different symbols in one known bank agree; a state with only a bank and one with only a
    // section do not, and an empty state agrees with nothing.
    int both = a.flags & b.flags;
    if (both & BANK_KNOWN) return (a.bank & 0xFF) == (b.bank & 0xFF);
    if (both & SECTION_KNOWN) return s_same_text(a.section, b.section);
    if (both & SYMBOL_KNOWN) return a.sym == b.sym;
    return false;
}

// The block is this one node.
bool s_alone(const basic_block *b, const ocode_t *c) { return b->bblock == c && b->eblock == c; }

// Literal loads and operations on W while its value is followed.
void s_track_w(basic_block *block, ocode_t *c, wreg_state &w) {
    const inst_t *ins = c->data.inst.ins;
    const operand &k = ins->operand[0];
    bool literal = k.type == LITERAL_OP;
    // Only MOVLW makes an unknown W known. The other literal operations just update a known value
    // and stay in the code, since they also set flags. With W = 5, IORLW 2 gives 7, and a MOVLW 7
    // after it can go, as MOVLW sets no flags.
    switch (ins->opcode) {
    case ADDLW:
        if (literal && w.known && k.data.literal != 0) w.value += k.data.literal;
        if (!literal) w.known = 0;
        return;
    case ANDLW:
    case IORLW:
    case XORLW:
        if (!literal) {
            w.known = 0;
        } else if (w.known) {
            int32_t v = k.data.literal;
            w.value = ins->opcode == ANDLW ? (w.value & v) : ins->opcode == IORLW ? (w.value | v) : (w.value ^ v);
        }
        return;
    case MOVLW:
        if (!literal) {
            w.known = 0;
        } else if (w.known && w.value == k.data.literal) {
            // The last node of a block is kept, so the block never becomes empty here.
            if (!s_alone(block, c)) remove_instruction_from_block(block, c);
        } else {
            w.known = 1;
            w.value = k.data.literal;
        }
        return;
    default: w.known = 0; return;
    }
}

// PLUSW0 and PLUSW2 address the byte at FSR plus W: with W 0, that is INDF.
void s_plusw_to_indf(ocode_t *c, const wreg_state &w) {
    operand &o = c->data.inst.ins->operand[0];
    if (!w.known || w.value != 0) return;
    if (is_sym(o, PLUSW2sym))
        o.data.symbol.sym = INDF2sym;
    else if (is_sym(o, PLUSW0sym))
        o.data.symbol.sym = INDF0sym;
}

}  // namespace

bool is_in_bank(int bank, const bank_state &state) {
    // Only the low eight bits count, so 0x103 and 3 are the same bank.
    return (state.flags & BANK_KNOWN) && (state.bank & 0xFF) == (bank & 0xFF);
}

bool is_sym_in_bank(const sym_record *x, const bank_state &state) {
    KZ_ASSERT(x && x->kind == VARIABLE && x->data.var.type && x->data.var.type->location == RAM_LOC &&
              "bank test on a symbol that is no variable in RAM");
    // One match among the tests is enough. False only means that nothing proves the bank, and the
    // selection then stays.
    if ((state.flags & SYMBOL_KNOWN) && state.sym == x) return true;
    if ((state.flags & SYMBOL_KNOWN) && state.sym && state.sym->name && state.sym->name[0] == '#') {
        // Names beginning with # match on the part before the colon: with #a:1 selected, #a:2
        // counts as selected too.
        const char *colon = strchr(state.sym->name, ':');
        if (colon && x->name && strncmp(x->name, state.sym->name, static_cast<size_t>(colon - state.sym->name)) == 0)
            return true;
    }
    if ((state.flags & SECTION_KNOWN) && x->section_known && s_same_text(state.section, x->section_name)) return true;
    if ((state.flags & BANK_KNOWN) && x->bank_known && state.bank == x->bank_number) return true;
    return false;
}

// Judges one node by itself. Calls give false although the callee may change W, so a caller has to
// handle them apart, as optimize_banking_block does.
bool does_clobber_w(const ocode_t *node) {
    if (!node || node->type != OC_INST) return false;
    const inst_t *ins = node->data.inst.ins;
    const operand &f = ins->operand[0];
    switch (ins->opcode) {
    case ADDLW: case ANDLW: case DAW: case IORLW: case MOVLW: case RETLW: case SUBLW: case XORLW: return true;
    case ADDWF: case ADDWFC: case ANDWF: case COMF: case DCFSNZ: case DECF: case DECFSZ: case INCF: case INCFSZ:
    case INFSNZ: case IORWF: case MOVF: case RLCF: case RLNCF: case RRCF: case RRNCF: case SUBFWB: case SUBWF:
    case SUBWFB: case SWAPF: case XORWF:
        return s_named_wreg(f) || (ins->operand[1].type == LITERAL_OP && ins->operand[1].data.literal == 0);
    case BCF: case BSF: case BTG: case CLRF: case NEGF: case SETF: return s_named_wreg(f);
    // The destination of a MOVFF is in its second word, so the clobber is reported there and not
    // on the first word.
    case WORD2: return s_named_wreg(f) && f.reloc_type == RELOC_MOVFF2;
    default: return false;
    }
}

// Carries the selected bank and the value of W from the block's entry to its end, editing
// instructions on the way. True means an exit state was stored, which tells optimize_banking to
// turn to the successors.
bool optimize_banking_block(basic_block *block) {
    block->processed = 1;
    bank_state bank = block->entry_bank;
    wreg_state w = block->entry_w;
    for (ocode_t *c = block->bblock, *next; c; c = next) {
        // Read before any edit, because c may be removed from the block below.
        next = c == block->eblock ? nullptr : c->next;
        if (c->type != OC_INST) continue;
        int opcode = c->data.inst.ins->opcode;
        if (opcode == CALL || opcode == RCALL || opcode == CALLW) {
            bank = bank_state{};
            w = wreg_state{};
            continue;
        }
        if (opcode == MOVSF) {
            ocode_t *second = second_word_of(c);
            if (s_named_wreg(node_operand(second, 0))) {
                w.known = 0;
                next = second == block->eblock ? nullptr : second->next;
                continue;
            }
            c = second;
            next = c == block->eblock ? nullptr : c->next;
        } else if (opcode == MOVFF) {
            ocode_t *second = second_word_of(c);
            const operand &src = node_operand(c, 0);
            const operand &dst = node_operand(second, 0);
            // MOVF takes one word in place of two, but it needs the source's bank selected and
            // sets Z and N, which MOVFF does not. So the change is made only when no later code
            // reads those flags.
            if (is_sym(dst, WREGsym) && src.type == SYMBOL_OP && !c->no_optimize &&
                is_sym_in_bank(src.data.symbol.sym, bank) && !zn_flags_read_after(block, second)) {
                movff_to_movf(block, c);
                w.known = 0;
                // Read again, since the earlier next was the second word of the replaced MOVFF.
                next = c == block->eblock ? nullptr : c->next;
                continue;
            }
            // MOVWF sets no flags, so there is no flag test here; W keeps its value, so w stays as
            // it is.
            if (is_sym(src, WREGsym) && dst.type == SYMBOL_OP && !c->no_optimize &&
                is_sym_in_bank(dst.data.symbol.sym, bank)) {
                movff_to_movwf(block, c);
                next = c == block->eblock ? nullptr : c->next;
                continue;
            }
        } else if (opcode == MOVLB) {
            const operand &o = node_operand(c, 0);
            bank_state says{};
            bool selected = false;
            if (o.type == SYMBOL_OP) {
                selected = is_sym_in_bank(o.data.symbol.sym, bank);
                says = s_bank_of(o.data.symbol.sym);
            } else {
                KZ_ASSERT(o.type == LITERAL_OP && "MOVLB operand");
                selected = is_in_bank(o.data.literal, bank);
                says = s_bank_number(o.data.literal);
            }
            if (!selected) {
                // A new bank replaces the whole state: the old symbol and section say nothing
                // about it.
                bank = says;
                continue;
            }
            s_gain(bank, says);
            if (!s_alone(block, c) && do_banking_optimizations) remove_instruction_from_block(block, c);
            continue;
        }
        if (do_wreg_tracking && does_clobber_w(c)) {
            s_track_w(block, c, w);
            continue;
        }
        // Second words of MOVFF come through here as nodes of their own, so a PLUSW0 or PLUSW2
        // destination is rewritten as well as a source.
        s_plusw_to_indf(c, w);
    }
    bool stored = false;
    if (bank.flags != block->exit_bank.flags) {
        block->exit_bank = bank;
        stored = true;
    }
    if (w.known != block->exit_w.known) {
        block->exit_w = w;
        stored = true;
    }
    return stored;
}

// Hands the exit state of b to each successor as far as the other predecessors allow, and marks
// those that got something for processing. Bank and W are decided apart: when two predecessors
// leave the same bank but W = 5 and W = 6, only the bank passes.
bool update_succesor_entry_bank(basic_block *b) {
    bool set = false;
    for (block_edge *e = b->succ; e; e = e->next) {
        basic_block *s = e->node;
        if (one_edge(s->pred)) {
            KZ_ASSERT(s->pred->node == b);
            s->entry_bank = b->exit_bank;
            s->entry_w = b->exit_w;
            s->processed = 0;
            set = true;
            continue;
        }
        bool banks = true;
        bool ws = b->exit_w.known;
        for (block_edge *p = s->pred; p; p = p->next) {
            // Edges from b itself have no say, so a successor reached by several edges, all from
            // b, still takes the bank.
            if (p->node == b) continue;
            // A predecessor not processed yet has an empty exit state, which agrees with nothing,
            // so it holds back the hand-over.
            banks = banks && s_banks_agree(b->exit_bank, p->node->exit_bank);
            ws = ws && p->node->exit_w.known && p->node->exit_w.value == b->exit_w.value;
            if (!banks && !ws) break;  // the other predecessors can change neither
        }
        if (banks) s->entry_bank = b->exit_bank;
        if (ws) s->entry_w = b->exit_w;
        if (banks || ws) {
            s->processed = 0;
            set = true;
        }
    }
    return set;
}

// Sweeps over the list in its order, each processing the blocks not
// processed yet, until a sweep finds none: a block whose entry changes is
// processed again, in the same sweep when it lies further on. After the
// first sweep, which visits every block, only those blocks are visited, by
// their places in the list (a loop nested N deep takes N sweeps, each of
// which went over every block). The arrays are kept from call to call.
void optimize_banking(basic_block *list) {
    static std::vector<basic_block *> blocks;
    static std::vector<int64_t> sweep, ahead, behind;  // sweep in order; ahead a heap of the places after
    static std::vector<uint8_t> queued;
    blocks.clear();
    sweep.clear();
    for (basic_block *b = list; b; b = b->next) {
        b->processed = 0;
        b->entry_bank = b->exit_bank = bank_state{};
        b->entry_w = b->exit_w = wreg_state{};
        b->place = static_cast<int64_t>(blocks.size());
        sweep.push_back(b->place);
        blocks.push_back(b);
    }
    const int64_t count = static_cast<int64_t>(blocks.size());
    queued.assign(blocks.size(), 1);
    ahead.clear();
    behind.clear();
    const auto later = std::greater<int64_t>();
    size_t next = 0;
    for (;;) {
        int64_t at;
        // Takes the lower place of the two sources, which keeps the sweep in list order: with 5
        // next in the sweep and 3 in front of ahead, 3 goes first.
        if (next < sweep.size() && (ahead.empty() || sweep[next] < ahead.front())) {
            at = sweep[next++];
        } else if (!ahead.empty()) {
            std::pop_heap(ahead.begin(), ahead.end(), later);
            at = ahead.back();
            ahead.pop_back();
        } else if (!behind.empty()) {
            std::sort(behind.begin(), behind.end());
            sweep.swap(behind);
            behind.clear();
            next = 0;
            continue;
        } else {
            break;
        }
        // Cleared before the block runs, so a block that is its own successor can be queued again.
        queued[at] = 0;
        basic_block *b = blocks[at];
        // Without banking optimizations nothing passes between blocks, so each is processed once,
        // from an empty entry state.
        if (!optimize_banking_block(b) || !do_banking_optimizations || !update_succesor_entry_bank(b)) continue;
        for (block_edge *e = b->succ; e; e = e->next) {
            const int64_t to = e->node->place;
            // Place is an index only for blocks of this list, hence the check that it leads back
            // to the same block; queued keeps a place from being entered twice.
            if (e->node->processed || to < 0 || to >= count || blocks[to] != e->node || queued[to]) continue;
            queued[to] = 1;
            // From place 4, a successor at 7 joins this sweep; one at 2, or 4 itself, waits for
            // the next.
            if (to > at) {
                ahead.push_back(to);
                std::push_heap(ahead.begin(), ahead.end(), later);
            } else {
                behind.push_back(to);
            }
        }
    }
}

}  // namespace kz
