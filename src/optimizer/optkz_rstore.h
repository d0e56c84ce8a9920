// Redundant-store elimination: within each basic block, removes MOVLW and
// MOVLB of a value W or BSR already holds, MOVWF into a byte that already
// equals W, MOVFF between bytes already equal and LFSR of the address the
// FSR already holds.
#pragma once

#include <cstdint>

namespace kz {

struct basic_block;
struct avail_entry;
struct sym_record;

// 1 when an instruction was removed in any block.
int opt_redundant_store_elimination(basic_block *blocks);
int local_redundant_store_elimination(basic_block *block);

void add_copy_to_asp(avail_entry **list, sym_record *dst, int32_t dst_offset, sym_record *src, int32_t src_offset);
void add_address_to_asp(avail_entry **list, sym_record *dst, int32_t dst_offset, sym_record *sym, int32_t offset,
                        int32_t reloc_type);
void add_constant_to_asp(avail_entry **list, sym_record *dst, int32_t dst_offset, uint32_t constant);
bool is_copy_store_redundant(const avail_entry *list, const sym_record *dst, int32_t dst_offset,
                             const sym_record *src, int32_t src_offset);
bool is_address_store_redundant(const avail_entry *list, const sym_record *dst, int32_t dst_offset,
                                const sym_record *sym, int32_t offset, int32_t reloc_type);
bool is_constant_store_redundant(const avail_entry *list, const sym_record *dst, int32_t dst_offset,
                                 uint32_t constant);

}  // namespace kz
