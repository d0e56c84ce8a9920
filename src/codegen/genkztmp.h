// Compiler temporaries: scratch bytes a statement's code needs, taken from
// one of three areas (the module's main area in ".tmpdata", the area of the
// interrupt function being generated, and the area of functions under a
// tmpdata pragma). Each area is one static symbol whose size is the most
// bytes any single statement used; offsets are handed out upward and reset
// after every statement.
//
// Temporaries that hold a value across a call are saved on the software
// stack around it: the call code brackets the call with OC_PUSH_TEMPS and
// OC_POP_TEMPS markers, and tmp_save_and_restore replaces them once the
// statement is complete.
#pragma once

#include <cstdint>

#include "common/srcpos.h"

namespace kz {

struct ocode_t;
struct sym_record;

// Offsets 0 to 4127 of a temporary area, one bit each.
constexpr int LIVE_TEMP_WORDS = 129;
struct live_temp_set {
    uint32_t words[LIVE_TEMP_WORDS];
};

// The main area: entered once when code generation of a module starts, and
// left at its end, which declares the area's symbol in the overlay section
// ".tmpdata" when any statement used it.
void tmp_enter_main();
void tmp_exit_main();
// The area of one interrupt function, left with the name of its section.
void tmp_enter_int();
void tmp_exit_int(const char *section_name);
// The area of a function under a tmpdata pragma naming another section.
void tmp_enter_pragmatmp();
void tmp_exit_pragmatmp(const char *section_name);
// 1 while the interrupt or the pragma area is current.
int tmp_non_default();
// The current area's symbol.
sym_record *tmp_get_sym();
// The offset of n fresh bytes in the current area.
int32_t tmp_alloc(int32_t n);
// Ends a statement: keeps the largest size reached, resets the offsets and
// returns that size.
int32_t tmp_clear();
// One statement's complete code with its temporaries markers replaced by
// the saves and restores of the temporaries live across each call; returns
// the new head (null for null).
ocode_t *tmp_save_and_restore(ocode_t *code);

// Sets and clears the bit of a temporary offset; an offset above 4127 is
// message 1511 at pos, the position of the code that names it, and ends
// the compilation.
void gen_temp(int32_t offset, live_temp_set *set, src_pos pos);
void kill_temp(int32_t offset, live_temp_set *set, src_pos pos);

// For tests: forget every area.
void tmp_reset_for_tests();

}  // namespace kz
