// The object builder's walk over the code: every instruction of every code
// section becomes a program word with its relocations and its line-number
// entry; functions, labels and blocks get their addresses; stack-usage
// records become relocations.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

#include "codegen/genkz.h"
#include "codegen/inst.h"
#include "codegen/ocode.h"
#include "common/assert.h"
#include "common/platform.h"
#include "devices/mginst.h"
#include "devices/mgproc.h"
#include "frontend/builtin.h"
#include "frontend/symtbl.h"
#include "object/emitter.h"
#include "object/emitter_internal.h"
#include "codegen/stkanalysis.h"
#include "options/options.h"

namespace kz {

namespace {

// Instruction node to the first stack-usage record made for it.
pointer_map *s_stack_records = nullptr;
// The symbol index of the function whose code is being encoded.
uint32_t s_function_index = 0;
// The source file of the last line-number entry and its .file index.
const char *s_last_file = nullptr;
uint32_t s_last_file_index = 0;

void s_index_stack_records() {
    s_stack_records = pointer_map_create();
    for (stk_analysis_entry *e = StkAdjListStartPtr; e; e = e->next)
        if (!pointer_map_find(s_stack_records, e->inst)) *pointer_map_add(s_stack_records, e->inst) = e;
}

uint32_t s_required_index(const sym_record *sym) {
    uint32_t index = 0;
    KZ_ASSERT(lookup_syment(sym) != nullptr && lookup_var_func_label(sym, &index) && "symbol without index");
    return index;
}

// A call's record names the callee, which may get its index only later.
void s_call_record(const sym_record *callee, int type, int16_t delta) {
    uint32_t index = 0;
    if (callee && lookup_var_func_label(callee, &index)) {
        generate_relocation(cCurrentCodeSection, index, type, delta, callee, 0);
        return;
    }
    KZ_ASSERT(!callee || lookup_syment(callee) == nullptr);
    generate_relocation(cCurrentCodeSection, 0, type, delta, callee, callee != nullptr);
}

void s_stack_relocations(const ocode_t *node, const inst_t *ins) {
    void **slot = pointer_map_find(s_stack_records, node);
    if (slot) {
        const stk_analysis_entry *e = static_cast<const stk_analysis_entry *>(*slot);
        int16_t delta = static_cast<int16_t>(e->delta);
        switch (e->kind) {
        case STK_ADJUST: generate_relocation(cCurrentCodeSection, 0, RELOC_STACK_ADJUST, delta, nullptr, 0); break;
        case STK_CALL: s_call_record(e->sym, RELOC_STACK_ADJUST, delta); break;
        case STK_JUMP: s_call_record(e->sym, RELOC_STACK_JUMP, delta); break;
        default: break;
        }
    }
    // A procedure made by procedural abstraction is called with RCALL and
    // has no record of its own.
    const operand &o = ins->operand[0];
    if (ins->opcode == RCALL && o.type == SYMBOL_OP && strncmp(o.data.symbol.sym->name, "__pa_", 5) == 0) {
        const sym_record *procedure = o.data.symbol.sym;
        generate_relocation(cCurrentCodeSection, s_required_index(procedure), RELOC_STACK_ADJUST, 0, procedure, 0);
    }
}

uint32_t s_source_index(const char *file) {
    if (!s_last_file || file != s_last_file) {
        std::string path = full_path(file ? file : "");
        KZ_ASSERT(file_index(path.c_str(), &s_last_file_index) && "a source file without .file symbol");
        s_last_file = file;
    }
    return s_last_file_index;
}

// What the object takes of a code node: an instruction's word with its
// literal operands, the targets of its relocations and its position, and
// the function or label a mark names.
struct code_item {
    uint8_t type;    // OC_INST, OC_BFUNCT, OC_EFUNCT or OC_LABEL
    uint8_t relocs;  // OC_INST: how many relocations follow in order
    uint16_t word;   // OC_INST
    int32_t line;
    const char *file;
    sym_record *sym;  // OC_BFUNCT, OC_EFUNCT, OC_LABEL
};

struct code_reloc {
    const sym_record *sym;
    int16_t addend;
    int16_t type;
};

// The encoded code of one section, in code order, packed: an item of 8
// bytes an instruction; a mark's symbol, and the source file whenever it
// changes (an item of its own), in a list of references read in the same
// order.
struct packed_item {
    uint16_t word;
    uint8_t type;  // the node's, or FILE_CHANGE
    uint8_t relocs;
    int32_t line;
};
constexpr uint8_t FILE_CHANGE = 0xFF;

struct encoded_code {
    std::deque<packed_item> items;
    std::deque<code_reloc> relocs;
    std::deque<const void *> refs;
    bool has_file = false;
    const char *file = nullptr;  // the file of the newest instruction
};

void s_store(encoded_code &store, const code_item &item, const std::vector<code_reloc> &relocs) {
    if (item.type == OC_INST && (!store.has_file || item.file != store.file)) {
        store.items.push_back({0, FILE_CHANGE, 0, 0});
        store.refs.push_back(item.file);
        store.has_file = true;
        store.file = item.file;
    }
    store.items.push_back({item.word, item.type, item.relocs, item.line});
    if (item.type != OC_INST) store.refs.push_back(item.sym);
    for (const code_reloc &r : relocs) store.relocs.push_back(r);
}

// Code sections whose functions were encoded as each was generated.
std::unordered_map<const section_record *, encoded_code> s_encoded;

// What the object takes of node, its relocations appended to relocs; false
// for a node it ignores.
bool s_encode_node(const ocode_t *node, int inst_set, code_item &item, std::vector<code_reloc> &relocs) {
    item = code_item{};
    KZ_ASSERT(node->type >= 0 && node->type < FILE_CHANGE);
    item.type = static_cast<uint8_t>(node->type);
    item.line = static_cast<int32_t>(node->pos.line);
    item.file = node->pos.file;
    switch (node->type) {
    case OC_INST: {
        const inst_t *ins = node->data.inst.ins;
        KZ_ASSERT(ins->opcode != BANKSEL && "bank selections reach the writer as MOVLB");
        setInstType(&item.word, ins->opcode, inst_set);
        for (int slot = 0; slot < 3; slot++) {
            const operand &o = ins->operand[slot];
            if (o.type == SYMBOL_OP) {
                if (o.reloc_type != -1) {
                    relocs.push_back({o.data.symbol.sym, static_cast<int16_t>(o.data.symbol.offset),
                                          static_cast<int16_t>(o.reloc_type)});
                    item.relocs++;
                }
            } else if (o.type == LITERAL_OP) {
                unsigned value = static_cast<uint32_t>(o.data.literal) & 0xFFFFu;
                if (slot == 0) setOperandOne(&item.word, value, inst_set);
                if (slot == 1) setOperandTwo(&item.word, value, inst_set);
                if (slot == 2) setOperandThree(&item.word, value, inst_set);
            }
        }
        break;
    }
    case OC_BFUNCT:
    case OC_EFUNCT: item.sym = node->data.funct.sym; break;
    case OC_LABEL:
        KZ_ASSERT(node->data.label.used_in_relocation && node->data.label.sym != nullptr && "label nothing names");
        item.sym = node->data.label.sym;
        break;
    default: return false;
    }
    return true;
}

// Frees the first node of a list.
void s_free_written_node(ocode_t *n) {
    ocode_t *next = n->next;
    if (next) {
        next->prev = nullptr;
        n->next = nullptr;
    }
    ocode_release_list(n);
}

// Writes one item into the current code section; relocs are its
// relocations, node its code node when it has one still (for the
// stack-usage records).
void s_write_item(const code_item &item, const code_reloc *relocs, const ocode_t *node) {
    obj_section *section = cCurrentCodeSection;
    int16_t scnum = static_cast<int16_t>(section_number(section));
    switch (item.type) {
    case OC_INST: {
        const char *file = item.file ? item.file : "";
        if (sym_record *label = getBuiltinEnumLabelSymbol({item.line, file})) {
            add_label_to_symbol_table(label);
            removeEnumLabelInfo({item.line, file});
        }
        if (stk_analysis_flag) {
            KZ_ASSERT(node != nullptr && "stack-usage records of encoded code");
            s_stack_relocations(node, node->data.inst.ins);
        }
        if (item.line != 0)
            append_lineno(section, s_source_index(item.file), static_cast<uint16_t>(item.line), section->location,
                          s_function_index);
        for (int i = 0; i < item.relocs; i++) relocate_to(section, relocs[i].sym, relocs[i].type, relocs[i].addend);
        append_cell(section, item.word);
        section->location += 2;
        break;
    }
    case OC_BFUNCT: {
        sym_record *function = item.sym;
        coff_syment *entry = lookup_syment(function);
        s_function_index = s_required_index(function);
        coff_syment *bf = lookup_syment(function->bf);
        KZ_ASSERT(entry != nullptr && bf != nullptr);
        entry->n_value = bf->n_value = section->location;
        entry->n_scnum = bf->n_scnum = scnum;
        break;
    }
    case OC_EFUNCT: {
        coff_syment *ef = lookup_syment(item.sym->ef);
        KZ_ASSERT(ef != nullptr);
        ef->n_value = section->location - 2;
        ef->n_scnum = scnum;
        break;
    }
    case OC_LABEL: add_label_to_symbol_table(item.sym); break;
    default: KZ_ASSERT(0 && "code item kind");
    }
}

// Writes the section's code and releases each node once it is written: the
// object keeps the encoded words, relocations and line numbers, not the
// records, so the writer's own tables grow while the code lists shrink. The
// section always holds what is left, so an error part-way frees nothing
// twice. Code encoded as it was generated is written from its store.
void s_code_section(section_record *scn) {
    if (auto stored = s_encoded.find(scn); stored != s_encoded.end()) {
        const encoded_code &code = stored->second;
        uint32_t words = 0, lines = 0;
        for (const packed_item &p : code.items) {
            words += p.type == OC_INST;
            lines += p.type == OC_INST && p.line != 0;
        }
        reserve_code(cCurrentCodeSection, words, lines);
        auto reloc = code.relocs.begin();
        auto ref = code.refs.begin();
        const char *file = nullptr;
        std::vector<code_reloc> relocs;
        for (const packed_item &p : code.items) {
            if (p.type == FILE_CHANGE) {
                file = static_cast<const char *>(*ref++);
                continue;
            }
            code_item item{p.type, p.relocs, p.word, p.line, file, nullptr};
            if (p.type != OC_INST) item.sym = static_cast<sym_record *>(const_cast<void *>(*ref++));
            relocs.assign(reloc, reloc + p.relocs);
            reloc += p.relocs;
            s_write_item(item, relocs.data(), nullptr);
        }
        s_encoded.erase(stored);
    }
    int count = 0;
    code_item item;
    std::vector<code_reloc> relocs;
    while (ocode_t *n = scn->ocode) {
        bool listed = n->type != OC_FUNCTION && n->type != OC_PUSH_TEMPS && n->type != OC_POP_TEMPS;
        if (emit_assembly_flag && listed) {
            printf("%4d", count);
            count += printOcode(n, 1);
        }
        relocs.clear();
        if (s_encode_node(n, cInstSet, item, relocs)) s_write_item(item, relocs.data(), n);
        scn->ocode = n->next;
        s_free_written_node(n);
    }
    if (emit_assembly_flag) fflush(stdout);
}

// The line-number entries of the current code section, sorted by line, so
// a block's addresses are found by a binary search instead of a walk over
// the whole section for every block. Remade when the section or its entry
// count changes.
struct line_lookup {
    const obj_section *section = nullptr;
    int64_t count = -1;
    std::vector<uint16_t> lines;      // ascending
    std::vector<uint32_t> first_at;   // [i]: address of the earliest entry among lines[i..]
    std::vector<uint32_t> highest_to;  // [i]: highest address among lines[..i]
};

line_lookup s_lookup;

const line_lookup &s_current_lines() {
    const obj_section *section = cCurrentCodeSection;
    KZ_ASSERT(section != nullptr);
    const line_table &table = *section->linenos;
    const int64_t count = static_cast<int64_t>(table.lines.size());
    if (s_lookup.section == section && s_lookup.count == count) return s_lookup;
    struct entry {
        uint16_t line;
        uint32_t order;
        uint32_t address;
    };
    // By line, and in entry order among equal lines: lines are 16 bits, so
    // two stable passes of a counting sort, low byte then high byte.
    size_t n = table.lines.size();
    std::vector<entry> entries(n), pass(n);
    for (uint32_t i = 0; i < n; i++) pass[i] = {table.lines[i], i, table.addresses[i]};
    for (int shift = 0; shift < 16; shift += 8) {
        uint32_t starts[257] = {};
        for (const entry &e : pass) starts[((e.line >> shift) & 0xFF) + 1]++;
        for (int v = 1; v < 257; v++) starts[v] += starts[v - 1];
        for (const entry &e : pass) entries[starts[(e.line >> shift) & 0xFF]++] = e;
        if (shift == 0) entries.swap(pass);
    }
    s_lookup.section = section;
    s_lookup.count = count;
    s_lookup.lines.resize(n);
    s_lookup.first_at.resize(n);
    s_lookup.highest_to.resize(n);
    for (size_t i = 0; i < n; i++) {
        s_lookup.lines[i] = entries[i].line;
        s_lookup.highest_to[i] =
            i > 0 && s_lookup.highest_to[i - 1] > entries[i].address ? s_lookup.highest_to[i - 1] : entries[i].address;
    }
    uint32_t earliest = UINT32_MAX;
    for (size_t i = n; i-- > 0;) {
        if (entries[i].order < earliest) {
            earliest = entries[i].order;
            s_lookup.first_at[i] = entries[i].address;
        } else {
            s_lookup.first_at[i] = s_lookup.first_at[i + 1];
        }
    }
    return s_lookup;
}

// A block's begin is the address of the first line-number entry at or after
// its line.
void s_block_begin_address(const sym_record *event, coff_syment *bb) {
    const line_lookup &t = s_current_lines();
    auto at = std::lower_bound(t.lines.begin(), t.lines.end(), event->pos.line,
                               [](uint16_t line, long key) { return line < key; });
    if (at != t.lines.end()) bb->n_value = t.first_at[at - t.lines.begin()];
}

// A block's end is the highest address of an entry at or before its line.
void s_block_end_address(const sym_record *event, coff_syment *eb, coff_syment *bb) {
    const line_lookup &t = s_current_lines();
    auto past = std::upper_bound(t.lines.begin(), t.lines.end(), event->pos.line,
                                 [](long key, uint16_t line) { return key < line; });
    eb->n_value = past == t.lines.begin() ? 0 : t.highest_to[past - t.lines.begin() - 1];
    if (bb && eb->n_value < bb->n_value) eb->n_value = bb->n_value = 0;
}

}  // namespace

void emit_encode_code(const section_record *scn, ocode_t *code) {
    encoded_code &store = s_encoded[scn];
    const int inst_set = getInstSet(GetProcessor());
    code_item item;
    // One node's relocations; kept from function to function.
    static std::vector<code_reloc> relocs;
    while (ocode_t *n = code) {
        relocs.clear();
        if (s_encode_node(n, inst_set, item, relocs)) s_store(store, item, relocs);
        code = n->next;
        s_free_written_node(n);
    }
}

void emit_discard_encoded_code() { s_encoded.clear(); }

void second_walk() {
    s_lookup = line_lookup{};
    s_function_index = 0;
    s_last_file = nullptr;
    if (stk_analysis_flag) s_index_stack_records();
    list_header *blocks = list_create(sizeof(coff_syment *));
    KZ_ASSERT(blocks != nullptr);
    for (sym_record **p = master_symbol_list ? list_first_t<sym_record *>(master_symbol_list) : nullptr; p;
         p = list_next_t(p)) {
        sym_record *r = *p;
        switch (r->kind) {
        case BEGIN_FUNCTION:
            KZ_ASSERT(lookup_syment(r->data.funct->bf) != nullptr && lookup_syment(r->data.funct->ef) != nullptr);
            break;
        case BEGIN_BLOCK: {
            coff_syment *bb = lookup_syment(r);
            KZ_ASSERT(bb != nullptr);
            s_block_begin_address(r, bb);
            *static_cast<coff_syment **>(list_insert(blocks)) = bb;
            break;
        }
        case END_BLOCK: {
            coff_syment *eb = lookup_syment(r);
            KZ_ASSERT(eb != nullptr);
            coff_syment **top = static_cast<coff_syment **>(list_first(blocks));
            s_block_end_address(r, eb, top ? *top : nullptr);
            if (top) list_pop(blocks);
            break;
        }
        case SECTION_CHANGE:
            if (r->data.section->kind == CODE_SCN) {
                enter_section(r->data.section);
                s_code_section(r->data.section);
            }
            break;
        default: break;
        }
    }
    list_free(blocks, nullptr);
    s_lookup = line_lookup{};
    pointer_map_free(s_stack_records);
    s_stack_records = nullptr;
}

}  // namespace kz
