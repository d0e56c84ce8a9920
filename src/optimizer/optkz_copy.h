// Local copy propagation: within each basic block, an instruction that
// reads a byte known to hold a copy of another byte reads the source byte
// instead (when that byte is reachable without BSR, or the reader is a
// MOVFF). The copies stay; dead-code removal deletes those nobody reads.
#pragma once

#include <cstdint>

namespace kz {

struct basic_block;
struct operand;
struct avail_entry;
struct sym_record;

// 1 when an operand was replaced in any block.
int opt_copy_propagation(basic_block *blocks);
int local_copy_propagation(basic_block *block);
// Records that dst now equals src.
void add_to_acp(avail_entry **list, sym_record *dst, int32_t dst_offset, sym_record *src, int32_t src_offset);
// Replaces a read operand by the source of its copy; access, when given,
// becomes the access bank for a near source. 1 when it replaced.
int copy_value(int opcode, operand *op, operand *access, avail_entry *list);

}  // namespace kz
