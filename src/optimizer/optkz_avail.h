// The lists of what the bytes hold within one basic block, shared by copy
// propagation and redundant-store elimination: an entry says that a byte
// holds a constant, an address byte or the current value of another byte.
// Both passes kill a byte the same way and follow the FSR access registers
// the same way.
#pragma once

#include <cstdint>

namespace kz {

struct sym_record;
struct ocode_t;

enum { CONSTANT_STORE = 0, ADDRESS_STORE = 1, COPY_STORE = 2 };

struct avail_entry {
    sym_record *dst;
    int32_t dst_offset;
    int kind;  // CONSTANT_STORE ..
    // COPY_STORE: the byte it equals; ADDRESS_STORE: the address's symbol
    // and offset.
    sym_record *src;
    int32_t src_offset;
    int32_t reloc_type;  // ADDRESS_STORE
    uint32_t constant;   // CONSTANT_STORE
    avail_entry *next;
};

// Puts a new entry at the front; returns it.
avail_entry *avail_push(avail_entry **list, sym_record *dst, int32_t dst_offset, int kind);
// Kills a byte: drops the entries whose destination it is, and the copies
// whose source it is.
void avail_kill(avail_entry **list, sym_record *sym, int32_t offset);
void avail_clear(avail_entry **list);
// A read through POSTINCn, POSTDECn or PREINCn moves FSRn.
void avail_read_indirection(avail_entry **list, sym_record *sym);
// A write through FSR0 may reach any byte; one through POSTINCn, POSTDECn
// or PREINCn (n = 1, 2) moves FSRn. Writes through FSR1 and FSR2 reach the
// software stack only.
void avail_write_indirection(avail_entry **list, sym_record *sym);
bool is_volatile_sym(const sym_record *sym);
bool is_near_sym(const sym_record *sym);
// The kinds that compute into f or W from f (ADDWF, INCF, RLCF, SWAPF and
// the like), with a destination operand d.
bool is_file_arith(int opcode);
// The steps both passes take alike, for every kind they do not treat
// apart: a write of f in place (BCF, CLRF, NEGF ...), arithmetic into W or
// STATUS, MOVSF, the registers of calls, multiplications, the return stack,
// the table pointer and the FSRs. For the f,d arithmetic kinds only d = 1
// is done here (a read with d = 0 is each pass's own). Returns the node to
// go on from (the second word of a two-word instruction), or null for a
// kind of another instruction set.
ocode_t *avail_common_step(avail_entry **list, ocode_t *node);
// Kills W and the PLUSWn bytes that read it.
void avail_kill_w(avail_entry **list);
// The destination d of an f,d kind, which must be a literal.
int avail_destination(const ocode_t *node);
// The second word of a two-word instruction.
ocode_t *avail_word2(ocode_t *node);

}  // namespace kz
