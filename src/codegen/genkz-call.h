// The idioms of a function call: reserving space on the software stack,
// releasing the argument frame after the call, and the direct and the
// indirect call.
//
// FSR1, the software-stack pointer, addresses the next free byte of a stack
// that grows upward; ADDFSR and SUBFSR move it by at most 63 bytes each.
// Every change of FSR1 made here gets its stack-usage record.
//
// Each returns the head of a new output-code list (null where stated) whose
// nodes all carry the line and file given last.
#pragma once

#include <cstdint>

namespace kz {

struct ocode_t;
struct sym_record;

// FSR1 += n, or -= n; null for n 0 or less.
ocode_t *okzStackAlloc(int32_t n, long line, const char *file);
ocode_t *call_pop_argframe(int32_t n, long line, const char *file);
// CALL sym+off.
ocode_t *okz_call_direct(sym_record *sym, int32_t off, long line, const char *file);
// A call through the function pointer at ptr+off (low byte first; three
// bytes when three_byte is set, else PCLATU is left as it is).
ocode_t *okz_call_indirect(sym_record *ptr, int32_t off, int banked, int three_byte, long line, const char *file);

}  // namespace kz
