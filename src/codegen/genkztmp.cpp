// Compiler temporaries.
#include "codegen/genkztmp.h"

#include <bit>
#include <cstdlib>
#include <vector>

#include "codegen/genkz.h"
#include "codegen/genlayer.h"
#include "codegen/inst.h"
#include "codegen/olayer.h"
#include "common/assert.h"
#include "common/cerror.h"
#include "devices/mgproc.h"
#include "frontend/pragma.h"
#include "frontend/symtbl.h"
#include "frontend/type.h"
#include "options/build.h"
#include "options/options.h"
#include "codegen/stkanalysis.h"

namespace kz {

namespace {

struct tmp_area {
    sym_record *sym;
    int32_t next_off;  // the next free offset
    int32_t scn_sz;    // the most bytes one statement used
};

// The three areas; the interrupt area is current while in_int is set, else
// the pragma area while in_pragmatmp is set, else the main area.
struct tmp_context {
    tmp_area main;
    tmp_area interrupt;
    tmp_area pragma;
    uint8_t in_int;
    uint8_t in_pragmatmp;
};

tmp_context s_tmp;

tmp_area &s_current() {
    if (s_tmp.in_int) return s_tmp.interrupt;
    if (s_tmp.in_pragmatmp) return s_tmp.pragma;
    return s_tmp.main;
}

void s_enter(tmp_area &area) {
    area.next_off = 0;
    area.scn_sz = 0;
    area.sym = sym_temp_symbol(0);
}

// Fixes the area's size and places its symbol in the section (an access
// section where every temporary lies in access RAM, reached without bank
// selection; the symbol table enters every temporary-data section so).
void s_declare(tmp_area &area, const char *section_name, int overlay) {
    area.sym->data.var.type->data.array.count = area.scn_sz;
    int access = this_build.temporaries_in_access_ram ? 1 : 0;
    sym_enter_section(TMPDATA_SCN, section_name, 0, overlay, access, 0, 0);
    sym_declare_symbol(area.sym, 1, NO_POS);
}

// A symbol that was never declared.
void s_free_symbol(sym_record *sym) {
    free(sym->name);
    type_free(sym->data.var.type);
    free(sym);
}

void s_exit(tmp_area &area, const char *section_name) {
    KZ_ASSERT(section_name != nullptr && area.sym != nullptr);
    if (area.scn_sz != 0)
        s_declare(area, section_name, 0);
    else
        s_free_symbol(area.sym);
    area.sym = nullptr;
}

// ---- the temporaries an instruction reads and writes ----

InstSet s_set() { return getInstSet(GetProcessor()); }

bool s_is_word2(const ocode_t *node) { return ocode_opcode(node) == WORD2; }

// Whether the WORD2 node after first belongs to it.
bool s_pairs_with(const ocode_t *first, const ocode_t *word2) {
    if (!word2->data.inst.ins->from_inline_asm) return true;
    return first->type == OC_INST && hasWord2(first->data.inst.ins->opcode, s_set());
}

// The next node, stepping over the second word of a two-word instruction.
ocode_t *s_next_oc(ocode_t *node) {
    ocode_t *next = node->next;
    if (next && s_is_word2(next) && s_pairs_with(node, next)) return next->next;
    return next;
}

// The previous node, stepping back over a second word to its first word.
ocode_t *s_prev_oc(ocode_t *node) {
    ocode_t *prev = node->prev;
    if (!prev || !s_is_word2(prev)) return prev;
    ocode_t *first = prev->prev;
    bool paired = first && first->type == OC_INST && hasWord2(first->data.inst.ins->opcode, s_set());
    if (prev->data.inst.ins->from_inline_asm) return paired ? first : prev;
    KZ_ASSERT(paired);
    return first;
}

// The offset when the operand names the current area's symbol, else -1.
int32_t s_temp_offset(const operand &o) {
    if (o.type != SYMBOL_OP || o.data.symbol.sym != s_current().sym) return -1;
    return o.data.symbol.offset;
}

bool s_writes_only(int opcode) { return opcode == CLRF || opcode == MOVWF || opcode == SETF; }

int32_t s_get_inst_dst(const ocode_t *node) {
    const inst_t *ins = node->data.inst.ins;
    if (s_writes_only(ins->opcode)) return s_temp_offset(ins->operand[0]);
    // MOVSF writes a file register too.
    if (ins->opcode == MOVFF || ins->opcode == MOVSF) {
        KZ_ASSERT(node->next && s_is_word2(node->next));
        return s_temp_offset(node->next->data.inst.ins->operand[0]);
    }
    return -1;
}

int32_t s_get_inst_src(const ocode_t *node) {
    const inst_t *ins = node->data.inst.ins;
    if (ins->opcode == LFSR) return s_temp_offset(ins->operand[1]);
    if (s_writes_only(ins->opcode)) return -1;
    return s_temp_offset(ins->operand[0]);
}

// ---- saving the live temporaries around a call ----

// The set's offsets, lowest first, each once; the set is mostly empty, so
// whole words are stepped over.
template <class F> void s_each_temp_upward(const live_temp_set &set, F f) {
    for (int w = 0; w < LIVE_TEMP_WORDS; w++)
        for (uint32_t bits = set.words[w]; bits; bits &= bits - 1) f(w * 32 + std::countr_zero(bits));
}

// The same offsets, highest first.
template <class F> void s_each_temp_downward(const live_temp_set &set, F f) {
    for (int w = LIVE_TEMP_WORDS - 1; w >= 0; w--)
        for (uint32_t bits = set.words[w]; bits;) {
            int bit = 31 - std::countl_zero(bits);
            bits &= ~(1u << bit);
            f(w * 32 + bit);
        }
}

// MOVFF tmp+o,POSTINC1 for each live offset, lowest first.
ocode_t *s_push_temps(const live_temp_set &live, src_pos pos) {
    ocode_t *list = nullptr;
    s_each_temp_upward(live, [&](int32_t off) {
        list = objAppend(list, okzMovFFX(1, s_current().sym, off, POSTINC1sym, 0, pos));
        insert_in_stk_analysis_lst(list, +1, STK_ADJUST, nullptr);
    });
    return list;
}

// MOVF POSTDEC1,F and MOVFF INDF1,tmp+o for each live offset, highest first.
ocode_t *s_pop_temps(const live_temp_set &live, src_pos pos) {
    ocode_t *list = nullptr;
    s_each_temp_downward(live, [&](int32_t off) {
        list = objAppendInst(list, ikz_opWF(MOVF, POSTDEC1sym, 0, 1), pos);
        insert_in_stk_analysis_lst(list, -1, STK_ADJUST, nullptr);
        list = objAppend(list, okzMovFFX(1, INDF1sym, 0, s_current().sym, off, pos));
    });
    return list;
}

// Puts code in node's place (or just unlinks node) and frees node.
void s_replace(ocode_t *node, ocode_t *code) {
    ocode_t *prev = node->prev;
    ocode_t *next = node->next;
    ocode_t *first = code ? code : next;
    ocode_t *last = code ? code : prev;
    if (code)
        while (last->next) last = last->next;
    if (prev) prev->next = first;
    if (first) first->prev = prev;
    if (code) {
        last->next = next;
        if (next) next->prev = last;
    }
    ocodeFree(node);
}

// The offsets written between a pair's call and its pop marker: where a call
// copies an aggregate result into the place its consumer named, which may be
// a temporary written before the call too (a conditional's first arm wrote
// it, in the code above the second arm that calls). What is read there
// after the call is that result, which restoring the saved value would
// overwrite.
live_temp_set s_written_by_result(ocode_t *push, ocode_t *pop) {
    live_temp_set written{};
    for (ocode_t *node = s_prev_oc(pop); node && node != push; node = s_prev_oc(node)) {
        if (node->type != OC_INST) continue;
        if (is_call(node) || is_rcall(node) || is_callw(node)) break;
        int32_t dst = s_get_inst_dst(node);
        if (dst >= 0) gen_temp(dst, &written, node->pos);
    }
    return written;
}

// The backward walk of the last pair whose saves were made: where its code
// ended, the last node it read and the offsets read after that node before
// being written again.
struct read_after_walk {
    ocode_t *end;
    ocode_t *lowest;
    live_temp_set read_after;
};

// The saves and restores of one marker pair, whose pop marker is pop and
// whose code after it runs to end (the last node before the enclosing pair's
// pop marker, or of the list; pop itself when nothing follows): the bytes
// written before the call and read after it before being written again.
// Returns the last node dealt with.
//
// Calls one after another end their code at the same node and are handled
// from the last one back, each walk a longer one than the walk before it
// over the same nodes, as only the walked pair's own markers have changed
// since: the walk goes on from where that one ended, with its offsets.
ocode_t *s_save_around_call(ocode_t *push, ocode_t *pop, ocode_t *end, const live_temp_set &written,
                            read_after_walk &last) {
    live_temp_set read_after{};  // U
    ocode_t *node = end;
    ocode_t *lowest = nullptr;
    if (end != pop && last.lowest && last.end == end) {
        read_after = last.read_after;
        lowest = last.lowest;
        node = s_prev_oc(lowest);
    }
    for (; node && node != pop; node = s_prev_oc(node)) {
        lowest = node;
        if (node->type != OC_INST) continue;
        int32_t dst = s_get_inst_dst(node);
        if (dst >= 0) kill_temp(dst, &read_after, node->pos);
        int32_t src = s_get_inst_src(node);
        if (src >= 0) gen_temp(src, &read_after, node->pos);
    }
    if (lowest) last = read_after_walk{end, lowest, read_after};
    live_temp_set result = s_written_by_result(push, pop);
    live_temp_set live{};
    for (int w = 0; w < LIVE_TEMP_WORDS; w++)
        live.words[w] = read_after.words[w] & written.words[w] & ~result.words[w];

    ocode_t *save = s_push_temps(live, push->pos);
    ocode_t *restore = s_pop_temps(live, pop->pos);
    KZ_ASSERT((save == nullptr) == (restore == nullptr));
    s_replace(push, save);
    ocode_t *before_pop = s_prev_oc(pop);
    s_replace(pop, restore);
    if (end != pop) return end;
    return restore ? restore : before_pop;
}

// One marker pair under way: the offsets written before its push marker
// (D), the markers, and how far the scan has come.
struct temps_pair {
    enum step_t { SCAN, FIND_POP, NESTED_DONE, SCAN_AFTER_POP, LATER_DONE };
    live_temp_set written;
    ocode_t *node;  // where the scan goes on (for SCAN: where it starts)
    ocode_t *push;
    ocode_t *pop;
    ocode_t *end;
    step_t step;
};

// Handles the first marker pair from start on, and every later one; returns
// the last node it dealt with. A call nested in a pair, and each later call,
// is handled before the pair itself, from the node after the pair's push
// marker with the offsets written before it; a statement may make tens of
// thousands of calls, so the pairs under way are kept here rather than in
// nested calls.
ocode_t *s_process_oc_for_temps(ocode_t *start, const live_temp_set &written_before) {
    std::vector<temps_pair> pairs;
    pairs.push_back(temps_pair{written_before, start, nullptr, nullptr, nullptr, temps_pair::SCAN});
    // What the pair handled last returned, for the one that waited for it.
    ocode_t *done = nullptr;
    read_after_walk last_walk{nullptr, nullptr, {}};
    // The pair handled next starts after this pair's push marker.
    auto handle_from_push = [&pairs](temps_pair::step_t then) {
        temps_pair &p = pairs.back();
        p.step = then;
        temps_pair next{p.written, p.push->next, nullptr, nullptr, nullptr, temps_pair::SCAN};
        pairs.push_back(next);
    };
    for (;;) {
        temps_pair &p = pairs.back();
        switch (p.step) {
        case temps_pair::SCAN: {
            ocode_t *last = nullptr;
            ocode_t *node = p.node;
            for (; node && node->type != OC_PUSH_TEMPS; node = s_next_oc(node)) {
                if (node->type == OC_INST) {
                    int32_t off = s_get_inst_dst(node);
                    if (off >= 0) gen_temp(off, &p.written, node->pos);
                }
                last = node;
            }
            if (!node) {
                done = last;
                pairs.pop_back();
                if (pairs.empty()) return done;
                continue;
            }
            p.push = node;
            p.node = node->next;
            p.step = temps_pair::FIND_POP;
            continue;
        }
        case temps_pair::NESTED_DONE:
            KZ_ASSERT(done != nullptr);
            p.node = done->next;
            [[fallthrough]];
        case temps_pair::FIND_POP:
            // The pop marker, after any call nested in this one.
            while (p.node && p.node->type != OC_POP_TEMPS && p.node->type != OC_PUSH_TEMPS)
                p.node = s_next_oc(p.node);
            if (p.node && p.node->type == OC_PUSH_TEMPS) {
                handle_from_push(temps_pair::NESTED_DONE);
                continue;
            }
            KZ_ASSERT(p.node != nullptr);
            p.pop = p.node;
            p.end = p.pop;
            p.node = p.pop->next;
            p.step = temps_pair::SCAN_AFTER_POP;
            continue;
        case temps_pair::LATER_DONE:
            KZ_ASSERT(done != nullptr);
            p.end = done;
            p.node = done->next;
            [[fallthrough]];
        case temps_pair::SCAN_AFTER_POP:
            // The code up to the next pop marker, after any later calls.
            while (p.node && p.node->type != OC_POP_TEMPS && p.node->type != OC_PUSH_TEMPS) {
                p.end = p.node;
                p.node = s_next_oc(p.node);
            }
            if (p.node && p.node->type == OC_PUSH_TEMPS) {
                handle_from_push(temps_pair::LATER_DONE);
                continue;
            }
            done = s_save_around_call(p.push, p.pop, p.end, p.written, last_walk);
            pairs.pop_back();
            if (pairs.empty()) return done;
            continue;
        }
    }
}

}  // namespace

void tmp_enter_main() {
    s_tmp.in_int = 0;
    s_enter(s_tmp.main);
}

void tmp_exit_main() {
    KZ_ASSERT(s_tmp.main.sym != nullptr);
    if (s_tmp.main.scn_sz != 0) s_declare(s_tmp.main, ".tmpdata", 1);
}

void tmp_enter_int() {
    s_tmp.in_int = 1;
    s_enter(s_tmp.interrupt);
}

void tmp_exit_int(const char *section_name) {
    s_exit(s_tmp.interrupt, section_name);
    s_tmp.in_int = 0;
}

void tmp_enter_pragmatmp() {
    s_tmp.in_pragmatmp = 1;
    s_enter(s_tmp.pragma);
}

void tmp_exit_pragmatmp(const char *section_name) {
    s_exit(s_tmp.pragma, section_name);
    s_tmp.in_pragmatmp = 0;
}

int tmp_non_default() { return s_tmp.in_int || s_tmp.in_pragmatmp ? 1 : 0; }

sym_record *tmp_get_sym() { return s_current().sym; }

int32_t tmp_alloc(int32_t n) {
    tmp_area &area = s_current();
    int32_t offset = area.next_off;
    area.next_off += n;
    return offset;
}

int32_t tmp_clear() {
    tmp_area &area = s_current();
    if (area.next_off > area.scn_sz) area.scn_sz = area.next_off;
    area.next_off = 0;
    return area.scn_sz;
}

ocode_t *tmp_save_and_restore(ocode_t *code) {
    if (!code) return nullptr;
    live_temp_set none{};
    ocode_t *node = s_process_oc_for_temps(code, none);
    if (!node) return nullptr;
    while (node->prev) node = node->prev;
    return node;
}

namespace {

// An offset beyond the set ends the compilation, at the line of the code
// that names it (code is generated after the scanner has moved on); the
// error is counted, so the compiler's exit status tells the failure.
void s_require_temp_offset(int32_t offset, src_pos pos) {
    if (static_cast<uint32_t>(offset) < LIVE_TEMP_WORDS * 32u) return;
    post_error_at(pos, 1511);
    throw abort_compilation{1};
}

}  // namespace

void gen_temp(int32_t offset, live_temp_set *set, src_pos pos) {
    s_require_temp_offset(offset, pos);
    set->words[offset / 32] |= 1u << (offset % 32);
}

void kill_temp(int32_t offset, live_temp_set *set, src_pos pos) {
    s_require_temp_offset(offset, pos);
    set->words[offset / 32] &= ~(1u << (offset % 32));
}

void tmp_reset_for_tests() { s_tmp = tmp_context{}; }

}  // namespace kz
