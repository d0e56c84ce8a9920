// The target model: what the extended-mode compiler and the traditional one
// generate differently. target_extended.cpp and target_traditional.cpp
// implement it, each linked into its own compiler alone; the code both
// builds share reads its values and calls its operations, never a test of
// the build.
//
// The values the passes below code generation read are the build
// description (options/build.h).
#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>
#include "common/srcpos.h"

namespace kz {

struct ocode_t;
struct sym_record;

// ---- values ----

struct target_model {
    // The equality and subtraction chains select the bank before every
    // access of a banked operand, and the equality chain branches after its
    // last byte too; otherwise a bank is selected again only where another
    // may have been selected in between.
    bool banksel_every_access;
    // A signed comparison chain reads the sign bit of x ^ y from W and
    // branches over the rotation of y's sign when the signs agree;
    // otherwise the carry of y's rotated sign decides signs that differ.
    bool signed_compare_sign_in_w;
    // A constant multiplication of a value that has no file register of its
    // own works on a copy in the math library's A bytes (which no caller of
    // it holds a value in); otherwise on a copy in a fresh temporary.
    bool constant_product_in_math_registers;
    // A MOVLW record keeps its whole literal: the encoder takes its low 8
    // bits, the listing and the optimizer's comparisons the whole value.
    bool movlw_keeps_whole_literal;
    // The runtime routines may change TBLPTR, TBLPTRU, PCLATH, PCLATU and
    // the math data, so an interrupt counts every call as changing them;
    // otherwise only calls of user code.
    bool routines_change_special_registers;
    // Copy propagation looks up the byte a MOVF f, W reads before it
    // forgets the copies of W, so that f read back into the W it was stored
    // from becomes a read of WREG itself.
    bool copy_lookup_before_w_kill;
    // Stack-usage records are collected (under -sa) and written.
    bool stack_usage_records;
    // Each function's object symbol carries an entry per function it calls
    // and an interrupt function one with its priority.
    bool call_graph_records;
    // The object's header carries the extended-mode flag.
    bool object_marked_extended;
};

extern const target_model this_target;

// ---- function frames ----
//
// The prologue and the epilogue of a function (genkz.h describes both
// frame layouts); null when the function needs no frame.
ocode_t *allocate_frame(int32_t auto_size, int32_t param_size, int32_t return_size, int multi_bank, src_pos pos);
ocode_t *deallocate_frame(int32_t auto_size, int32_t param_size, int32_t return_size, int multi_bank, src_pos pos);

// ---- calls and the software stack (genkz-call.h describes them) ----

// FSR1 += n (W not kept), or -= n (a 1-byte result in W kept in the
// traditional build); null for n 0 or less.
ocode_t *okzStackAlloc(int32_t n, src_pos pos);
ocode_t *call_pop_argframe(int32_t n, src_pos pos);
// A call through the function pointer at ptr+off (low byte first; three
// bytes when three_byte is set).
ocode_t *okz_call_indirect(sym_record *ptr, int32_t off, int banked, int three_byte, src_pos pos);

// ---- runtime symbols ----

// A runtime symbol of the build: its name and the global that holds it.
struct runtime_symbol {
    const char *name;
    sym_record **global;
};

// The build's runtime-library routines, in the order the object file's
// symbol table takes them.
std::span<const runtime_symbol> target_routines();
// Declares the build's runtime data after "_stack": the extended build's
// "__RETVAL0", or the traditional build's math registers, "__FPFLAGS" and
// "__FPFLAGSbits".
void target_declare_runtime_data();
// 1 when sym is one of the traditional build's math registers (FPFLAGSbits
// included), else 0; always 0 in the extended build.
int is_math_register(const sym_record *sym);

// A byte reference and the one it becomes: sym+offset is named
// to+to_offset.
struct byte_alias {
    sym_record *const *sym;
    int32_t offset;
    sym_record *const *to;
    int32_t to_offset;
};

// The math-register bytes that the optimizer names by another register, so
// that each math byte has one name (an operand past a register's own byte
// is named by the register that byte belongs to); none in the extended
// build.
std::span<const byte_alias> target_math_byte_aliases();

// ---- interrupt context ----

// Whether an interrupt function saves FSR2: asked is its save=FSR2, body
// its code, auto_size the bytes of its locals.
bool target_interrupt_saves_fsr2(bool asked, int32_t auto_size, const ocode_t *body);
// Appends the bytes of FSR0 and FSR2 that an interrupt saves, in the order
// they are pushed.
void target_interrupt_fsr_bytes(std::vector<std::pair<sym_record *, int32_t>> &bytes, bool fsr0, bool fsr2,
                                bool multi_bank);

}  // namespace kz
