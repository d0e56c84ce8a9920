// The idioms of a function call: reserving space on the software stack,
// releasing the argument frame after the call, and the direct and the
// indirect call.
//
// FSR1, the software-stack pointer, addresses the next free byte of a stack
// that grows upward.
// - Extended build: ADDFSR and SUBFSR move it by at most 63 bytes each, and
//   every change of FSR1 made here gets its stack-usage record.
// - Traditional build: FSR1 moves by single POSTINC1/POSTDEC1 steps or by
//   arithmetic on FSR1L, which carries into FSR1H only when the stack may
//   span banks (-ls); no stack-usage records. The counts go into MOVLW, so
//   a count above 255 is an internal error.
//
// Each returns the head of a new output-code list (null where stated) whose
// nodes all carry the line and file given last.
#pragma once

#include <cstdint>

namespace kz {

struct ocode_t;
struct sym_record;

// FSR1 += n (W not kept), or -= n (a 1-byte result in W kept in the
// traditional build); null for n 0 or less.
ocode_t *okzStackAlloc(int32_t n, long line, const char *file);
ocode_t *call_pop_argframe(int32_t n, long line, const char *file);
// CALL sym+off.
ocode_t *okz_call_direct(sym_record *sym, int32_t off, long line, const char *file);
// A call through the function pointer at ptr+off (low byte first; three
// bytes when three_byte is set). Both builds clear PCLATU for a 2-byte
// pointer on a device with program memory beyond 64 KiB. The extended
// build calls with CALLW. The traditional build jumps through a stub that
// writes PCL, entered with an RCALL so that the callee returns behind it,
// and the optimizer leaves the stub as it is.
ocode_t *okz_call_indirect(sym_record *ptr, int32_t off, int banked, int three_byte, long line, const char *file);

// Traditional build only: FSR1 moved by n bytes, by up to steps single
// POSTINC1 or POSTDEC1 steps, else by adding n to FSR1L or subtracting it.
// The addition carries into FSR1H when multi_bank is set; the subtraction
// borrows from it when borrow is set, and keeps W in a one-byte temporary
// of the current area when keep_w is set. Null for n 0 or less.
ocode_t *okz_stack_advance(int32_t n, int32_t steps, int multi_bank, long line, const char *file);
ocode_t *okz_stack_release(int32_t n, int32_t steps, int borrow, int keep_w, long line, const char *file);

}  // namespace kz
