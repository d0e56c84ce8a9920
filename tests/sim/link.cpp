// The test linker. Reads the objects with the COFF library, merges sections
// of one name, places them, resolves symbols and patches the relocated
// operand fields of the instruction words (and relocated data bytes).
#include "link.h"

#include <memory>

#include "devices/mginst.h"
#include "object/coffutil.h"

namespace kz {

namespace {

// Relocation types that the instruction-set library does not name.
enum : uint16_t {
    LINK_RELOC_HIGH = 3,
    LINK_RELOC_UPPER = 21,
    LINK_RELOC_SCNSZ_LOW = 25,
    LINK_RELOC_SCNSZ_HIGH = 26,
    LINK_RELOC_SCNSZ_UPPER = 27,
    LINK_RELOC_SCNEND_LOW = 28,
    LINK_RELOC_SCNEND_HIGH = 29,
    LINK_RELOC_SCNEND_UPPER = 30,
    LINK_RELOC_SCNEND_LFSR1 = 31,
    LINK_RELOC_SCNEND_LFSR2 = 32,
    LINK_RELOC_STACK_ADJUST = 35,
    LINK_RELOC_STACK_JUMP = 38,
};

// What a relocation type puts where: the value shifted right, into the bits
// of the mask (the operand field of the kz encoding), after a check.
enum s_check { S_NONE, S_EVEN, S_DATA12, S_REL11, S_REL8 };
// For each relocation type, relocate() looks up one of these, runs the check on the full value,
// then shifts and masks it into the operand field. The mask also tells which bits of the old word
// are replaced; the bits outside it keep the opcode.
struct s_rule {
    uint16_t type;
    uint16_t mask;
    int shift;
    s_check check;
    bool byte_ok;  // may patch a data byte as well as an instruction word
};

// A wide address is split over two words by a pair of rules. For a target of 0x1234, RELOC_CALL
// gives (0x1234 >> 1) & 0xFF = 0x1A and RELOC_WORD2 gives 0x1234 >> 9 = 0x9, together the word
// address 0x91A. The relative branches have shift 0 because relocate() has already halved their
// distance.
const s_rule s_rules[] = {
    {RELOC_CALL, 0x00FF, 1, S_EVEN, false},   // word address bits 7-0
    {RELOC_GOTO, 0x00FF, 1, S_EVEN, false},
    {RELOC_WORD2, 0x0FFF, 9, S_EVEN, false},  // word address bits 19-8
    {LINK_RELOC_HIGH, 0x00FF, 8, S_NONE, true},
    {RELOC_LOW, 0x00FF, 0, S_NONE, true},
    {LINK_RELOC_UPPER, 0x00FF, 16, S_NONE, true},
    {RELOC_FILE, 0x00FF, 0, S_NONE, false},
    {RELOC_MOVLB, 0x00FF, 8, S_NONE, false},  // the bank number
    {RELOC_MOVFF1, 0x0FFF, 0, S_DATA12, false},
    {RELOC_MOVFF2, 0x0FFF, 0, S_DATA12, false},
    {RELOC_LFSR1, 0x000F, 8, S_DATA12, false},
    {RELOC_LFSR2, 0x00FF, 0, S_DATA12, false},
    {RELOC_BRA, 0x07FF, 0, S_REL11, false},
    {RELOC_CONDBRA, 0x00FF, 0, S_REL8, false},
    {LINK_RELOC_SCNSZ_LOW, 0x00FF, 0, S_NONE, true},
    {LINK_RELOC_SCNSZ_HIGH, 0x00FF, 8, S_NONE, true},
    {LINK_RELOC_SCNSZ_UPPER, 0x00FF, 16, S_NONE, true},
    {LINK_RELOC_SCNEND_LOW, 0x00FF, 0, S_NONE, true},
    {LINK_RELOC_SCNEND_HIGH, 0x00FF, 8, S_NONE, true},
    {LINK_RELOC_SCNEND_UPPER, 0x00FF, 16, S_NONE, true},
    {LINK_RELOC_SCNEND_LFSR1, 0x000F, 8, S_DATA12, false},
    {LINK_RELOC_SCNEND_LFSR2, 0x00FF, 0, S_DATA12, false},
};

// Null means the type has no rule, which relocate() reports as an error. The two LINK_RELOC_STACK
// types have none either, so they must be skipped before this lookup.
const s_rule *s_find_rule(uint16_t type) {
    for (const s_rule &r : s_rules)
        if (r.type == type) return &r;
    return nullptr;
}

// This and the next test rely on the enum values of each group being contiguous. A new type
// numbered inside a range would be handled as a section size or end.
bool s_is_size_type(uint16_t t) { return t >= LINK_RELOC_SCNSZ_LOW && t <= LINK_RELOC_SCNSZ_UPPER; }
bool s_is_end_type(uint16_t t) { return t >= LINK_RELOC_SCNEND_LOW && t <= LINK_RELOC_SCNEND_LFSR2; }

// The buffer holds the longest result: "0x", eight digits and the terminator make 11 characters.
std::string s_hex(uint32_t v) {
    char b[16];
    snprintf(b, sizeof b, "0x%X", v);
    return b;
}

// Lets unique_ptr release the object through the COFF library. unique_ptr does not call its
// deleter for a null pointer, so a failed read never reaches coff_free.
struct s_coff_deleter {
    void operator()(Coff *c) const { coff_free(c); }
};

// Two separate address spaces: the same number may be in use in both, so place() keeps one s_space
// for each.
enum s_memory { S_PROGRAM, S_DATA };

// The flags in which the pieces of one section must agree.
constexpr uint32_t s_same_flags = COFF_SCN_CODE | COFF_SCN_IDATA | COFF_SCN_UDATA | COFF_SCN_ROMDATA |
                                  COFF_SCN_ACTREC | COFF_SCN_OVERLAY | COFF_SCN_ACCESS;

// One section of the linked image: the pieces of one name, or one absolute
// section.
struct s_output {
    // Not unique, because absolute sections of one name are never merged. A lookup by name finds
    // the first.
    std::string name;
    uint32_t flags;  // of its first piece
    s_memory memory;
    // Starts as the address from the section header or the supplied section. For a relocatable
    // output that means nothing until place() overwrites it.
    uint32_t address;
    uint32_t size;
    // May be shorter than size while merging; the end of merge() extends it with zeros to the full
    // size.
    std::vector<uint8_t> bytes;  // contents of the pieces with raw data
    // When false the section only reserves room: fill() writes nothing for it and relocations in
    // it are refused.
    bool has_bytes;
    bool fixed = false;  // a supplied piece gave its address
};

// The two vectors run parallel to the COFF section table and are indexed from 0, while symbols
// number their sections from 1. An output is kept as an index, not a pointer, because the vector
// of outputs still grows during merging. The COFF data stays loaded since relocation and the
// symbol export read it again.
struct s_object {
    std::string path;
    std::unique_ptr<Coff, s_coff_deleter> coff;
    std::vector<size_t> output;    // per section: its s_output
    std::vector<uint32_t> offset;  // per section: where it lies in that output
};

// Used address ranges of one memory; hands out free ranges first-fit.
struct s_space {
    // Kept in order of placement, not sorted by address.
    std::vector<std::pair<uint32_t, uint32_t>> used;  // [start, end)

    // The ends are exclusive, so ranges that merely touch do not overlap. The result is the first
    // hit in placement order, not necessarily the lowest, and points into the vector, so it is
    // valid only until the next range is added.
    const std::pair<uint32_t, uint32_t> *overlap(uint32_t start, uint32_t end) const {
        for (const auto &u : used)
            if (start < u.second && u.first < end) return &u;
        return nullptr;
    }
    // The lowest aligned start in [lo, hi) where size bytes are free and,
    // with a bank size, lie in one bank; false when there is none.
    bool fit(uint32_t lo, uint32_t hi, uint32_t size, uint32_t align, uint32_t bank, uint32_t &at) const {
        // Rounds up to the alignment in 64 bits, so that neither this nor start + size can wrap
        // around.
        uint64_t start = (uint64_t(lo) + align - 1) / align * align;
        while (start + size <= hi) {
            // Moves a section that would straddle two banks to the start of the next. With banks
            // of 0x100 bytes, 0x20 bytes at 0x1F0 would end at 0x20F, so the search goes on at
            // 0x200. That start is not aligned again; place() passes a bank size only with
            // alignment 1. Testing size first keeps an empty section from computing an end before
            // its start.
            if (bank && size && start / bank != (start + size - 1) / bank) {
                start = (start / bank + 1) * bank;
                continue;
            }
            // An empty section takes the first aligned start, even inside a used range.
            const auto *u = size ? overlap(uint32_t(start), uint32_t(start + size)) : nullptr;
            if (!u) {
                at = uint32_t(start);
                return true;
            }
            // No candidate is missed by jumping to the end of the blocking range: any start before
            // that end would still overlap it.
            start = (uint64_t(u->second) + align - 1) / align * align;
        }
        return false;
    }
};

// Holds the state of one link. The steps run as read, merge, place, collect_globals, relocate,
// fill. Symbol addresses exist only after placement, and relocation needs the externals of every
// object, so the order cannot change.
struct s_linker {
    std::vector<s_object> objects;
    std::vector<s_output> outputs;
    std::map<std::string, uint32_t> globals;          // defined external symbols
    std::map<std::string, std::string> defined_in;    // their objects
    // This and the next pointer borrow the caller's arguments and must be set before the steps
    // run.
    const std::map<std::string, uint32_t> *extra = nullptr;
    const std::vector<sim_link_section> *supplied = nullptr;
    std::vector<std::pair<size_t, uint32_t>> supplied_at;  // per supplied section: its output and offset there
    std::string error;

    // Returns false so that a step can record its message and stop in one statement.
    bool fail(const std::string &text) {
        error = text;
        return false;
    }

    bool read(const std::vector<std::string> &paths);
    bool merge();
    bool merge_supplied(std::map<std::string, size_t> &by_name);
    bool place();
    bool collect_globals();
    bool symbol_address(const s_object &o, uint32_t index, uint32_t &address);
    const s_output *section_named(const std::string &symbol) const;
    bool relocate();
    void fill(sim_image &out) const;
};

// The order of the paths matters later: pieces of one section are laid out in it, and the first
// object wins when local names repeat.
bool s_linker::read(const std::vector<std::string> &paths) {
    for (const std::string &p : paths) {
        s_object o;
        o.path = p;
        o.coff.reset(coff_read(p.c_str()));
        if (!o.coff) return fail("cannot read object '" + p + "'");
        objects.push_back(std::move(o));
    }
    return true;
}

// Appends each section to the output of its name and records where the piece went. Only sizes and
// offsets are settled here; addresses of relocatable outputs come from place().
bool s_linker::merge() {
    std::map<std::string, size_t> by_name;  // relocatable outputs
    for (s_object &o : objects) {
        const Coff *c = o.coff.get();
        for (uint32_t i = 0; i < c->filehdr.f_nscns; i++) {
            const coff_section &s = c->sections[i];
            const coff_scnhdr &h = s.header;
            std::string name = coff_get_name(c, h.s_name);
            int kind = getScnType(&h);
            if (kind == COFF_KIND_NONE) return fail(o.path + ": section '" + name + "' has no known kind");
            s_memory memory = kind == COFF_KIND_CODE || kind == COFF_KIND_ROMDATA ? S_PROGRAM : S_DATA;
            size_t index;
            // An absolute section is treated as not found and is not entered in the map below, so
            // it gets an output of its own and nothing later joins it.
            auto it = isScnAbs(&h) ? by_name.end() : by_name.find(name);
            if (it == by_name.end()) {
                index = outputs.size();
                outputs.push_back(s_output{name, h.s_flags, memory, h.s_paddr, 0, {}, false});
                if (!isScnAbs(&h)) by_name[name] = index;
            } else {
                index = it->second;
                if ((outputs[index].flags & s_same_flags) != (h.s_flags & s_same_flags))
                    return fail(o.path + ": section '" + name + "' differs in kind or attributes from its namesake");
            }
            s_output &out = outputs[index];
            uint32_t at = 0;
            // Overlay pieces all start at 0 and share their room: pieces of 6 and 4 bytes need 6.
            // Other pieces follow one another, in program memory from an even offset, so after 5
            // bytes the next piece starts at 6.
            if (!isScnOverlay(&h)) at = memory == S_PROGRAM ? (out.size + 1) & ~1u : out.size;
            out.size = std::max(out.size, at + h.s_size);
            // The resize zero-fills padding and any earlier pieces that had no contents.
            if (coff_has_raw_data(&h) && s.data) {
                if (out.bytes.size() < out.size) out.bytes.resize(out.size);
                std::copy(s.data, s.data + h.s_size, out.bytes.begin() + at);
                out.has_bytes = true;
            }
            // Recorded for every section, empty ones included, so that the vectors stay parallel
            // to the section table.
            o.output.push_back(index);
            o.offset.push_back(at);
        }
    }
    if (!merge_supplied(by_name)) return false;
    // Later pieces without raw data may have enlarged the section after its last copied byte.
    // relocate() and fill() index up to size, so the contents must reach that far.
    for (s_output &out : outputs)
        if (out.has_bytes) out.bytes.resize(out.size);
    return true;
}

// Adds the caller's sections after the objects' pieces of the same name. The given address becomes
// that of the whole output, not of the supplied piece: with 5 bytes of program pieces already
// there and address 0x2000, the supplied piece lies at 0x2006. Supplied sections add size and
// symbols but no contents.
bool s_linker::merge_supplied(std::map<std::string, size_t> &by_name) {
    for (const sim_link_section &s : *supplied) {
        s_memory memory = s.flags & (COFF_SCN_CODE | COFF_SCN_ROMDATA) ? S_PROGRAM : S_DATA;
        auto it = by_name.find(s.name);
        size_t index;
        if (it == by_name.end()) {
            index = outputs.size();
            outputs.push_back(s_output{s.name, s.flags, memory, s.address, 0, {}, false});
            by_name[s.name] = index;
        } else {
            index = it->second;
            if ((outputs[index].flags & s_same_flags) != (s.flags & s_same_flags))
                return fail("supplied section '" + s.name + "' differs in kind or attributes from its namesake");
            // One output can have only one given address. New outputs are entered in the map too,
            // so a repeated name is caught even when no object has that section.
            if (outputs[index].fixed) return fail("section '" + s.name + "' is supplied twice");
        }
        s_output &out = outputs[index];
        out.fixed = true;
        out.address = s.address;
        uint32_t at = memory == S_PROGRAM ? (out.size + 1) & ~1u : out.size;
        out.size = at + s.size;
        // One entry per supplied section in the same order; collect_globals() pairs them by index.
        supplied_at.push_back({index, at});
    }
    return true;
}

// After the fixed addresses come three passes: access RAM, banked RAM, program memory. Both kinds
// of RAM draw on the same data space, so banked sections go around what the access pass took.
// Within a pass, outputs keep their merge order.
bool s_linker::place() {
    s_space program, data;
    // Absolute sections first: everything else goes around them.
    for (const s_output &out : outputs) {
        // Empty sections occupy nothing and so cannot collide.
        if (!(out.flags & COFF_SCN_ABS || out.fixed) || out.size == 0) continue;
        s_space &space = out.memory == S_PROGRAM ? program : data;
        if (space.overlap(out.address, out.address + out.size))
            return fail("absolute section '" + out.name + "' at " + s_hex(out.address) + " overlaps another section");
        // Data addresses have 12 bits. The end is exclusive, so a section may finish exactly at
        // 0x1000.
        if (out.memory == S_DATA && out.address + out.size > 0x1000)
            return fail("absolute section '" + out.name + "' lies outside data memory");
        space.used.push_back({out.address, out.address + out.size});
    }
    for (int pass = 0; pass < 3; pass++) {
        for (s_output &out : outputs) {
            if (out.flags & COFF_SCN_ABS || out.fixed) continue;
            bool access = out.memory == S_DATA && (out.flags & COFF_SCN_ACCESS);
            bool banked = out.memory == S_DATA && !access;
            // Each relocatable output matches exactly one pass.
            if ((pass == 0 && !access) || (pass == 1 && !banked) || (pass == 2 && out.memory != S_PROGRAM)) continue;
            s_space &space = out.memory == S_PROGRAM ? program : data;
            bool ok;
            const char *where;
            if (access) {
                where = "access RAM";
                ok = space.fit(sim_link_access_start, sim_link_access_end, out.size, 1, 0, out.address);
            } else if (banked) {
                where = "banked RAM";
                // Such a section could never be placed; checking first gives a clearer message
                // than running out of banked RAM.
                if (out.size > sim_link_bank_size)
                    return fail("data section '" + out.name + "' (" + std::to_string(out.size) +
                                " bytes) does not fit in one bank");
                ok = space.fit(sim_link_banked_start, sim_link_banked_end, out.size, 1, sim_link_bank_size,
                               out.address);
            } else {
                where = "program memory";
                // Alignment 2 because instruction words take two bytes and branch targets must be
                // even.
                ok = space.fit(sim_link_program_base, sim_link_program_end, out.size, 2, 0, out.address);
            }
            if (!ok)
                return fail(std::string("out of ") + where + ": no room for section '" + out.name + "' (" +
                            std::to_string(out.size) + " bytes)");
            // An empty section gets an address but reserves nothing, so the next section may start
            // at the same one.
            if (out.size) space.used.push_back({out.address, out.address + out.size});
        }
    }
    return true;
}

// The address of a symbol defined in this object (or absolute); false when
// it is not defined here.
bool s_defined_address(const s_object &o, const s_output *outputs, const coff_syment &sym, uint32_t &address) {
    // The value is already the final address and does not move with any section.
    if (sym.n_scnum == COFF_N_ABS) {
        address = sym.n_value;
        return true;
    }
    // Section numbers start at 1; zero and negative ones stand for undefined and special symbols,
    // which have no section to index.
    if (sym.n_scnum <= 0 || uint32_t(sym.n_scnum) > o.coff->filehdr.f_nscns) return false;
    uint32_t i = uint32_t(sym.n_scnum) - 1;
    // The symbol's value includes its section's header address, which is taken off to get the
    // offset in the piece. With header address 0x100, value 0x104, piece offset 6 and output
    // address 0x2000, the result is 0x200A. For an absolute section the output address equals the
    // header address, so the value comes back unchanged.
    address = outputs[o.output[i]].address + o.offset[i] + (sym.n_value - o.coff->sections[i].header.s_paddr);
    return true;
}

// Needs the addresses from place(). Objects and supplied sections share one record of definitions,
// so a name defined by both is an error as well.
bool s_linker::collect_globals() {
    for (const s_object &o : objects) {
        const Coff *c = o.coff.get();
        // Auxiliary records occupy slots of the symbol table after their symbol; stepping over
        // them keeps them from being read as symbols.
        for (uint32_t i = 0; i < c->filehdr.f_nsyms; i += 1 + c->symbols[i].sym.n_numaux) {
            const coff_syment &sym = c->symbols[i].sym;
            uint32_t address;
            // An external symbol without an address here is only a reference to another
            // definition.
            if (sym.n_sclass != COFF_C_EXT || !s_defined_address(o, outputs.data(), sym, address)) continue;
            std::string name = coff_get_name(c, sym.n_name);
            // emplace leaves an existing entry alone, so the message can name the first definer.
            auto [it, inserted] = defined_in.emplace(name, o.path);
            if (!inserted) return fail("symbol '" + name + "' is defined in " + it->second + " and " + o.path);
            globals[name] = address;
        }
    }
    for (size_t i = 0; i < supplied->size(); i++) {
        const sim_link_section &s = (*supplied)[i];
        const auto [index, at] = supplied_at[i];
        for (const auto &[name, offset] : s.symbols) {
            std::string where = "the supplied section '" + s.name + "'";
            auto [it, inserted] = defined_in.emplace(name, where);
            if (!inserted) return fail("symbol '" + name + "' is defined in " + it->second + " and " + where);
            // Offsets count from the supplied piece, so the piece's own offset in the output is
            // added.
            globals[name] = outputs[index].address + at + offset;
        }
    }
    return true;
}

// A symbol ".name" stands for the merged section "name". Null means there is no leading dot or no
// such section.
const s_output *s_linker::section_named(const std::string &symbol) const {
    if (symbol.empty() || symbol[0] != '.') return nullptr;
    for (const s_output &out : outputs)
        if (out.name == symbol.substr(1)) return &out;
    return nullptr;
}

// Looks in the object itself first, so equal static names in two objects stay apart, then among
// the externals, the caller's extra symbols and the section names. An extra symbol therefore never
// overrides a defined external, and a real symbol with a leading dot wins over a section.
bool s_linker::symbol_address(const s_object &o, uint32_t index, uint32_t &address) {
    const Coff *c = o.coff.get();
    const coff_syment &sym = c->symbols[index].sym;
    if (s_defined_address(o, outputs.data(), sym, address)) return true;
    std::string name = coff_get_name(c, sym.n_name);
    if (sym.n_scnum != COFF_N_UNDEF) return fail(o.path + ": relocation names the debugging symbol '" + name + "'");
    if (auto g = globals.find(name); g != globals.end()) {
        address = g->second;
        return true;
    }
    if (auto e = extra->find(name); e != extra->end()) {
        address = e->second;
        return true;
    }
    if (const s_output *s = section_named(name)) {
        address = s->address;
        return true;
    }
    return fail("undefined symbol '" + name + "' (referenced in " + o.path + ")");
}

// Patches the merged bytes in place, so merging, placement and collect_globals() must be complete.
bool s_linker::relocate() {
    for (const s_object &o : objects) {
        const Coff *c = o.coff.get();
        for (uint32_t i = 0; i < c->filehdr.f_nscns; i++) {
            const coff_section &s = c->sections[i];
            std::string scn = coff_get_name(c, s.header.s_name);
            s_output &out = outputs[o.output[i]];
            bool code = getScnType(&s.header) == COFF_KIND_CODE;
            for (uint32_t r = 0; r < s.header.s_nreloc; r++) {
                const coff_reloc &rel = s.relocs[r];
                std::string where = o.path + ": section '" + scn + "' offset " + s_hex(rel.r_vaddr);
                // These carry no operand to patch here; the word stays as it was read.
                if (rel.r_type == LINK_RELOC_STACK_ADJUST || rel.r_type == LINK_RELOC_STACK_JUMP) continue;
                const s_rule *rule = s_find_rule(rel.r_type);
                if (!rule) return fail(where + ": unsupported relocation type " + std::to_string(rel.r_type));
                if (!code && !rule->byte_ok)
                    return fail(where + ": relocation type " + std::to_string(rel.r_type) + " in a data section");
                uint32_t width = code ? 2 : 1;
                // The relocation's address is used as an offset from the start of its section.
                // Code is patched in whole words, so it must be even there. The 64-bit sum cannot
                // wrap past the size test, and a section without contents has no bytes to patch.
                if (rel.r_vaddr % width || uint64_t(rel.r_vaddr) + width > s.header.s_size || !out.has_bytes)
                    return fail(where + ": relocation outside the section's contents");
                if (rel.r_symndx >= c->filehdr.f_nsyms) return fail(where + ": relocation names no symbol");

                int64_t value;
                // Size and end refer to the whole merged section, not to this object's piece. The
                // end is the last byte, inclusive: address 0x200 and size 0x10 give 0x20F.
                if (s_is_size_type(rel.r_type) || s_is_end_type(rel.r_type)) {
                    std::string name = coff_get_name(c, c->symbols[rel.r_symndx].sym.n_name);
                    const s_output *target = section_named(name);
                    if (!target) return fail(where + ": '" + name + "' names no section");
                    value = s_is_size_type(rel.r_type) ? int64_t(target->size)
                                                       : int64_t(target->address) + target->size - 1;
                } else {
                    uint32_t address;
                    if (!symbol_address(o, rel.r_symndx, address)) return false;
                    value = address;
                }
                // Added before the checks, so they judge the final target rather than the bare
                // symbol.
                value += rel.r_offset;

                uint32_t at = o.offset[i] + rel.r_vaddr;
                int64_t field = value;
                switch (rule->check) {
                case S_NONE:
                    break;
                case S_EVEN:
                    if (value < 0 || value % 2)
                        return fail(where + ": branch target " + s_hex(uint32_t(value)) + " is not a word address");
                    break;
                case S_DATA12:
                    if (value < 0 || value > 0xFFF)
                        return fail(where + ": " + s_hex(uint32_t(value)) + " is no data address");
                    break;
                case S_REL11:
                case S_REL8: {
                    // Branches count in words from the following instruction, hence the 2. From
                    // 0x1000 to 0x1010 the distance is 14 bytes and the field 7; a branch to
                    // itself has distance -2 and field -1. S_REL11 reaches from -1024 to 1023
                    // words, S_REL8 from -128 to 127.
                    int64_t distance = value - (int64_t(out.address) + at + 2);
                    int64_t limit = rule->check == S_REL11 ? 1024 : 128;
                    if (distance % 2 || distance / 2 < -limit || distance / 2 >= limit)
                        return fail(where + ": branch target " + s_hex(uint32_t(value)) + " out of reach");
                    field = distance / 2;
                    break;
                }
                }
                // The unsigned conversion turns a negative distance into two's complement, so -1
                // under the mask 0x07FF becomes 0x7FF.
                uint32_t bits = uint32_t(uint64_t(field) >> rule->shift) & rule->mask;
                if (code) {
                    // Words are stored low byte first. The old field is cleared, not added to:
                    // word 0xAB00 with mask 0x00FF and bits 0x34 becomes 0xAB34.
                    uint16_t word = uint16_t(out.bytes[at] | out.bytes[at + 1] << 8);
                    word = uint16_t((word & ~rule->mask) | bits);
                    out.bytes[at] = uint8_t(word);
                    out.bytes[at + 1] = uint8_t(word >> 8);
                } else {
                    // The whole byte is replaced; every rule that allows data bytes has the mask
                    // 0x00FF.
                    out.bytes[at] = uint8_t(bits);
                }
            }
        }
    }
    return true;
}

// Runs only after all other steps have succeeded. Sections without contents leave no bytes in the
// image, but their symbols are still exported.
void s_linker::fill(sim_image &out) const {
    for (const s_output &o : outputs) {
        if (!o.has_bytes) continue;
        auto &memory = o.memory == S_PROGRAM ? out.program : out.data;
        for (uint32_t i = 0; i < o.size; i++) memory[o.address + i] = o.bytes[i];
    }
    // Defined externals first, then the given symbols, then each object's
    // own statics and labels (the first object's where names repeat).
    out.symbols = globals;
    for (const auto &[name, address] : *extra) out.symbols.emplace(name, address);
    for (const s_object &o : objects) {
        const Coff *c = o.coff.get();
        for (uint32_t i = 0; i < c->filehdr.f_nsyms; i += 1 + c->symbols[i].sym.n_numaux) {
            const coff_syment &sym = c->symbols[i].sym;
            uint32_t address;
            if ((sym.n_sclass == COFF_C_STAT || sym.n_sclass == COFF_C_LABEL) &&
                s_defined_address(o, outputs.data(), sym, address))
                out.symbols.emplace(coff_get_name(c, sym.n_name), address);
        }
    }
}

}  // namespace

// The image is reset first, so after a failure it is empty rather than partly filled. The chain
// stops at the first failing step, whose message is handed to the caller; success clears the error
// text.
bool sim_link(const std::vector<std::string> &object_paths, const std::map<std::string, uint32_t> &extra_symbols,
              sim_image &out, std::string &error, const std::vector<sim_link_section> &supplied) {
    out = sim_image{};
    s_linker l;
    l.extra = &extra_symbols;
    l.supplied = &supplied;
    if (l.read(object_paths) && l.merge() && l.place() && l.collect_globals() && l.relocate()) {
        l.fill(out);
        error.clear();
        return true;
    }
    error = l.error;
    return false;
}

}  // namespace kz
