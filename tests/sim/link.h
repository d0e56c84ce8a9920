// The test linker: places the sections of compiled objects in the
// simulator's memories, resolves their symbols and applies their
// relocations, giving the image the simulator loads. Test code only.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "image.h"

namespace kz {

// Where relocatable sections go.
// Code and program-memory data: from this address upward, word-aligned; the
// reset and interrupt vectors below it stay free for absolute sections.
constexpr uint32_t sim_link_program_base = 0x200;
constexpr uint32_t sim_link_program_end = 0x200000;  // the 21-bit program space
// Data sections flagged access: in the extended instruction mode an access
// operand below 0x60 is frame-relative and 0x60..0xFF reach 0xF60..0xFFF, so
// the simulator (which has no peripherals) keeps access variables in the
// free bytes of that upper range, below the lowest register it models.
constexpr uint32_t sim_link_access_start = 0xF60;
constexpr uint32_t sim_link_access_end = 0xFD8;
// Every other data section: banked RAM, each section inside one bank, below
// the special-function registers.
constexpr uint32_t sim_link_banked_start = 0x100;
constexpr uint32_t sim_link_banked_end = 0xF00;
constexpr uint32_t sim_link_bank_size = 0x100;

// A section that a library linked with the objects contributes (the runtime
// library's math registers, say), given by the caller instead of an object:
// it stands at a fixed address, joins the objects' sections of its name
// (which must have the same attributes; their pieces come first, it follows
// them) and defines its symbols at offsets into its own piece.
struct sim_link_section {
    std::string name;
    uint32_t flags;   // COFF section flags: kind and attributes
    uint32_t address; // of the whole section
    uint32_t size;    // of this piece
    std::map<std::string, uint32_t> symbols;  // name -> offset into the piece
};

// Links the objects in the order given. Absolute sections stand at their
// address; sections of one name from several objects are one section (placed
// one after the other, or all at its start when they are overlay sections).
// A symbol that no object defines is looked up in extra_symbols, then, for a
// name "." + section name, taken as that section's address.
// Relocations of section size and end (types 25..32) name their section by
// such a symbol; a section's end is its last byte. Stack-usage records (35,
// 38) are ignored.
// Fills out (program bytes, the initial bytes of initialised data, and the
// address of every symbol defined or given) and returns true; on any error
// returns false with error saying what and where. The supplied sections are
// placed where they say, before every relocatable section.
bool sim_link(const std::vector<std::string> &object_paths, const std::map<std::string, uint32_t> &extra_symbols,
              sim_image &out, std::string &error, const std::vector<sim_link_section> &supplied = {});

}  // namespace kz
