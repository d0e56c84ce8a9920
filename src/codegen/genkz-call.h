// The idioms of a function call: reserving space on the software stack,
// releasing the argument frame after the call, and the direct and the
// indirect call.
//
// FSR1, the software-stack pointer, addresses the next free byte of a stack
// that grows upward. Each build moves it in its own way (the target model,
// target.h, declares okzStackAlloc, call_pop_argframe and
// okz_call_indirect):
// - Extended build: ADDFSR and SUBFSR move it by at most 63 bytes each, and
//   every change of FSR1 made here gets its stack-usage record.
// - Traditional build: FSR1 moves by single POSTINC1/POSTDEC1 steps or by
//   arithmetic on FSR1L, which carries into FSR1H only when the stack may
//   span banks (-ls); no stack-usage records. The counts go into MOVLW, so
//   a count above 255 is an internal error.
//
// An indirect call loads the target's address into PCLATU:PCLATH:W. Both
// builds clear PCLATU for a 2-byte pointer on a device with program memory
// beyond 64 KiB. The extended build calls with CALLW. The traditional build
// jumps through a stub that writes PCL, entered with an RCALL so that the
// callee returns behind it, and the optimizer leaves the stub as it is.
//
// Each returns the head of a new output-code list (null where stated) whose
// nodes all carry the position given last.
#pragma once

#include <cstdint>

#include "codegen/target.h"
#include "common/srcpos.h"

namespace kz {

struct ocode_t;
struct sym_record;

// CALL sym+off.
ocode_t *okz_call_direct(sym_record *sym, int32_t off, src_pos pos);
// Whether an indirect call clears PCLATU: for a 2-byte pointer on a device
// with program memory beyond 64 KiB.
bool call_clears_pclatu(int three_byte);
// The address of the function pointer at ptr+off (low byte first; three
// bytes when three_byte is set) into PCLATU:PCLATH:W, PCLATU cleared where
// call_clears_pclatu says so, the pointer's bank selected first when banked
// is set.
ocode_t *okz_load_call_target(sym_record *ptr, int32_t off, int banked, int three_byte, src_pos pos);

}  // namespace kz
