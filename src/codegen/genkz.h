// Code generation for a module: set-up, instruction selection over the
// statement list, and release (the option flags code generation reads are in
// options/options.h).
#pragma once

#include <cstdint>

#include "codegen/target.h"
#include "common/srcpos.h"
#include "options/options.h"

namespace kz {

struct stmt_entry;
struct sym_record;
struct ocode_t;
struct interrupt_entry;
struct pragma_record;
struct section_record;
struct type_record;

// Creates the runtime symbols of the module.
void genInit();
// Takes the complete code of one function of a section as soon as it is
// generated; the list is the sink's from then on.
using function_code_sink = void (*)(section_record *section, ocode_t *code);
// Selects instructions for every statement of the list. Each function's
// code is appended to its section's output code, or handed to the sink.
void genTranslate(stmt_entry *list, function_code_sink sink = nullptr);
// Nothing is kept after code generation that needs freeing.
void genFree();

// ---- runtime symbols ----
//
// Created once per module by genInitSymbols, all external, and recognised
// by identity: an operand on INDF2sym is a frame slot, a call of a routine
// symbol calls the runtime library. The registers lie in the access bank.

extern sym_record *BSRsym, *STATUSsym, *WREGsym;
extern sym_record *FSR0sym, *FSR0Lsym, *FSR0Hsym, *INDF0sym, *PREINC0sym, *POSTINC0sym, *POSTDEC0sym;
extern sym_record *FSR1sym, *FSR1Lsym, *FSR1Hsym, *INDF1sym, *POSTDEC1sym, *PREINC1sym, *POSTINC1sym;
extern sym_record *FSR2sym, *FSR2Lsym, *FSR2Hsym, *INDF2sym, *PREINC2sym, *POSTINC2sym, *POSTDEC2sym;
extern sym_record *PLUSW0sym, *PLUSW1sym, *PLUSW2sym;
extern sym_record *PRODsym, *PRODLsym, *PRODHsym;
extern sym_record *TBLPTRsym, *TBLPTRLsym, *TBLPTRHsym, *TBLPTRUsym, *TABLATsym;
extern sym_record *PCLsym, *PCLATHsym, *PCLATUsym, *TOSsym, *STKPTRsym;
// "_stack", the software stack; "__RETVAL0", the extended build's
// return-value and math-data area (its bytes 0 to 3 are the math data an
// interrupt may have to save).
extern sym_record *StackSym, *RETVALsym;
// The extended build's runtime-library routines, which take their operands
// on the software stack.
extern sym_record *__div08usym, *__div08ssym, *__mod08usym, *__mod08ssym;
extern sym_record *__div16usym, *__div16ssym, *__mod16usym, *__mod16ssym;
extern sym_record *__div24usym, *__div24ssym, *__mod24usym, *__mod24ssym;
extern sym_record *__div32usym, *__div32ssym, *__mod32usym, *__mod32ssym;
extern sym_record *__mul16sym, *__mul24sym, *__mul32sym;
extern sym_record *__addFPsym, *__subFPsym, *__mulFPsym, *__divFPsym;
extern sym_record *__castFP32sym, *__castFP24sym, *__castFP16sym, *__castFP08sym;
extern sym_record *__cast32sFPsym, *__cast24sFPsym, *__cast16sFPsym, *__cast08sFPsym;
extern sym_record *__cast32uFPsym, *__cast24uFPsym, *__cast16uFPsym, *__cast08uFPsym;
extern sym_record *__ltFPsym, *__gtFPsym, *__eqFPsym;
extern sym_record *pow2x16sym;  // "__pow2x16"; in the traditional build "pow2x16"

// The traditional build's math-library registers, all in the section
// MATH_DATA. An n-byte operand with base byte B lies at B+0 (least
// significant) to B+n-1: 8 bits at AARGB0, 16 at AARGB1, 24 and floats at
// AARGB2, 32 at AARGB3, the 48- and 64-bit products at AARGB5 and AARGB7;
// likewise BARGB0 to BARGB3 and REMB0 to REMB3 (the remainder bytes are
// AARGB4 to AARGB7). FPFLAGS is the floating-point status byte, FPFLAGSbits
// the same byte as eight one-bit fields.
extern sym_record *AEXPsym, *BEXPsym;
extern sym_record *AARGB0sym, *AARGB1sym, *AARGB2sym, *AARGB3sym, *AARGB4sym, *AARGB5sym, *AARGB6sym, *AARGB7sym;
extern sym_record *BARGB0sym, *BARGB1sym, *BARGB2sym, *BARGB3sym;
extern sym_record *REMB0sym, *REMB1sym, *REMB2sym, *REMB3sym;
extern sym_record *TEMPsym, *TEMPB0sym, *TEMPB1sym, *TEMPB2sym, *TEMPB3sym;
extern sym_record *FPFLAGSsym, *FPFLAGSbitssym;
// The traditional build's math-library routines, which take their operands
// and leave their results in the registers above.
extern sym_record *FXD0808Usym, *FXD0808Ssym, *FXD1616Usym, *FXD1616Ssym;
extern sym_record *FXD2424Usym, *FXD2424Ssym, *FXD3232Usym, *FXD3232Ssym;
extern sym_record *FXM0808Usym, *FXM0808Ssym, *FXM1616Usym, *FXM1616Ssym;
extern sym_record *FXM2424Usym, *FXM2424Ssym, *FXM3232Usym, *FXM3232Ssym, *FXM3232sym;
extern sym_record *FPA32sym, *FPS32sym, *FPM32sym, *FPD32sym;
extern sym_record *INT3232sym, *INT3224sym, *INT3216sym, *INT3208sym;
extern sym_record *FLO3232Ssym, *FLO2432Ssym, *FLO1632Ssym, *FLO0832Ssym;
extern sym_record *FLO3232Usym, *FLO2432Usym, *FLO1632Usym, *FLO0832Usym;
extern sym_record *TALTB32sym, *TALEB32sym, *TAGTB32sym, *TAGEB32sym, *TAEQB32sym;
// A marker operand, compared by identity and never emitted: the multi-byte
// value in program memory at TBLPTR.
extern sym_record *const TBLPTRDEREFsym;

// Creates and declares the symbols of the build, in the order the object
// file's symbol table takes them: the registers, "_stack", then the
// extended build's "__RETVAL0" or the traditional build's math registers,
// then the build's routines (target.h). The others stay null.
void genInitSymbols();
// 1 when sym is one of the build's runtime-library routines, else 0.
int is_runtime_routine(const sym_record *sym);
// An external symbol declared at file scope; being extern it is not
// allocated in this module.
sym_record *gen_external_symbol(const char *name, type_record *type);
// A copy of base in data memory, unsigned, in the given range.
type_record *gen_data_type(const type_record *base, int range);
// Pragmas reach code generation as section statements or not at all: an
// I_PRAGMA statement here is an internal error.
ocode_t *obj_pragma(pragma_record *pragma, src_pos pos);

// ---- function framing ----
//
// FSR1 points at the first free byte of the software stack, which grows
// upward. Frame of a function with P parameter bytes and L automatic bytes:
// - extended build, FSR2 the frame pointer: [0]..[P-1] the parameters the
//   caller pushed, [P] the caller's FSR2L, [P+1] its FSR2H when the stack
//   may span banks, then the L automatic bytes;
// - traditional build: the caller's FSR2L (and FSR2H when the stack may
//   span banks) pushed above the parameters, FSR2 set to the stack top, so
//   the automatic bytes lie at FSR2+0 .. FSR2+L-1 and the parameters below
//   the saved bytes. Without -ls only FSR1L and FSR2L are changed; with it a
//   frame may cross a 256-byte page. A 1-byte result in W survives the
//   epilogue; no frame code at all when there are neither locals nor
//   parameters.

// The complete code of a function from its body: prologue, body, epilogue
// and return, or the interrupt framing when the function has an interrupt
// entry. auto_size and param_size are the sizes the function's I_EFUNCT
// statement carries.
ocode_t *okzProcessFunction(ocode_t *body, int32_t auto_size, int32_t param_size, sym_record *function,
                            src_pos begin_pos, src_pos end_pos);
ocode_t *process_non_interrupt(int32_t auto_size, int32_t param_size, int32_t return_size, int multi_bank,
                               ocode_t *body, src_pos begin_pos, src_pos end_pos);
// The prologue and the epilogue are the target model's (allocate_frame and
// deallocate_frame, target.h).

// An interrupt function: the context it changes saved on entry and restored
// before RETFIE, around its frame and body.
ocode_t *process_interrupt(interrupt_entry *entry, int32_t auto_size, int multi_bank, ocode_t *body,
                           src_pos begin_pos, src_pos end_pos);

// What an interrupt body does to a location: 0 nothing, 1 changes it, 2 calls
// code that may change it.
int does_make_function_call(const ocode_t *body);
int does_change_MATH_DATA(const ocode_t *body);
int does_change_PROD(const ocode_t *body);
int does_change_TBLPTR(const ocode_t *body);
int does_change_TBLPTRU(const ocode_t *body);
int does_change_TABLAT(const ocode_t *body);
int does_change_PCLAT(const ocode_t *body);
int does_change_PCLATU(const ocode_t *body);
int does_change_FSR0(const ocode_t *body);
int does_change_FSR2(const ocode_t *body);

}  // namespace kz
