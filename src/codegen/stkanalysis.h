// Stack-usage records: how each instruction changes the software-stack
// pointer FSR1 and which functions it calls, collected while code is
// generated (-sa) and written into the object file as relocations.
#pragma once

#include <cstdint>

namespace kz {

struct ocode_t;
struct sym_record;

// The relocation types the object file gives the records: a change of the
// stack pointer or a call (STK_ADJUST, STK_CALL), and a jump made from a
// call (STK_JUMP).
enum : int { RELOC_STACK_ADJUST = 35, RELOC_STACK_JUMP = 38 };

// Kinds of a record.
enum { STK_ADJUST = 0, STK_CALL = 1, STK_JUMP = 2 };

struct stk_analysis_entry {
    ocode_t *inst;    // the instruction's node
    int32_t delta;    // change of FSR1 in bytes
    int32_t kind;     // STK_ADJUST, STK_CALL (of sym), STK_JUMP (to sym, made from a call)
    sym_record *sym;  // the called or jumped-to function; none for STK_ADJUST
    stk_analysis_entry *next;
};

// The records of the compilation in the order they were made; never freed.
extern stk_analysis_entry *StkAdjListStartPtr;
extern stk_analysis_entry *StkAdjListPtr;

// Appends a record for the last instruction of fragment (the first word
// when the fragment ends with a WORD2). Nothing when the fragment is null,
// when stack-usage records are off, and always in the traditional build,
// which has none.
void insert_in_stk_analysis_lst(ocode_t *fragment, int delta, int kind, sym_record *sym);

// The node goes away: its records of a stack change now name heir, so that
// the changes of a function still add up to zero; a record of a call
// without a stack change is dropped (the call is gone, or another copy of
// it keeps its own record), and so is every record when there is no heir.
void stk_analysis_node_removed(const ocode_t *node, ocode_t *heir);

}  // namespace kz
