// The target model of the extended-mode compiler: frames and stack moves by
// ADDFSR and SUBFSR with their stack-usage records, CALLW, the runtime
// routines that take their operands on the software stack, and __RETVAL0.
#include "codegen/target.h"

#include "codegen/genkz-call.h"
#include "codegen/genkz.h"
#include "codegen/genlayer.h"
#include "codegen/inst.h"
#include "codegen/olayer.h"
#include "codegen/stkanalysis.h"
#include "frontend/type.h"

namespace kz {

// With constinit the values are set before any dynamic initializer runs, so start-up code may read
// them. stack_usage_records is what lets insert_in_stk_analysis_lst record anything; its other
// conditions still apply.
constinit const target_model this_target = {
    .banksel_every_access = false,
    .signed_compare_sign_in_w = false,
    .constant_product_in_math_registers = false,
    .movlw_keeps_whole_literal = false,
    .routines_change_special_registers = false,
    .copy_lookup_before_w_kill = false,
    .stack_usage_records = true,
    .call_graph_records = false,
    .object_marked_extended = true,
};

namespace {

// ADDFSR or SUBFSR of fsr by total, at most 63 per instruction; each step
// of FSR1 gets its stack-usage record (sign +1 or -1, 0 for none).
ocode_t *s_fsr_steps(ocode_t *list, int opcode, int fsr, int32_t total, int sign, src_pos pos) {
    // A total of 130 becomes steps of 63, 63 and 4. Zero or a negative total adds nothing and
    // returns list as it came, null included.
    while (total > 0) {
        int32_t n = total > 63 ? 63 : total;
        inst_t *ins = opcode == ADDFSR ? ikz_ADDFSR(fsr, n) : ikz_SUBFSR(fsr, n);
        list = objAppendInst(list, ins, pos);
        // The record attaches to the last instruction of list, so it has to be made here, before
        // the next step is appended.
        if (sign) insert_in_stk_analysis_lst(list, sign * n, STK_ADJUST, nullptr);
        total -= n;
    }
    return list;
}

// The unsigned cast makes a negative return_size count as larger than 4, so it asks for a frame
// too. Both frame functions use this one test and must be given the same sizes, or a prologue
// would lack its epilogue.
bool s_needs_frame(int32_t auto_size, int32_t param_size, int32_t return_size) {
    return auto_size + param_size != 0 || static_cast<uint32_t>(return_size) > 4;
}

ocode_t *s_move(ocode_t *list, sym_record *src, int32_t src_off, sym_record *dst, int32_t dst_off, src_pos pos) {
    return objAppend(list, okzMovFFX(1, src, src_off, dst, dst_off, pos));
}

// A byte move that changes FSR1 by delta, with its record.
ocode_t *s_stack_move(ocode_t *list, sym_record *src, int32_t src_off, sym_record *dst, int32_t dst_off, int delta,
                      src_pos pos) {
    list = s_move(list, src, src_off, dst, dst_off, pos);
    insert_in_stk_analysis_lst(list, delta, STK_ADJUST, nullptr);
    return list;
}

// Each row holds the address of the global pointer, not its value, so the table can be constant
// and still follow the global when it is assigned.
const runtime_symbol s_routines[] = {
    {"__div08u", &__div08usym},     {"__div08s", &__div08ssym},     {"__mod08u", &__mod08usym},
    {"__mod08s", &__mod08ssym},     {"__div16u", &__div16usym},     {"__div16s", &__div16ssym},
    {"__mod16u", &__mod16usym},     {"__mod16s", &__mod16ssym},     {"__div24u", &__div24usym},
    {"__div24s", &__div24ssym},     {"__mod24u", &__mod24usym},     {"__mod24s", &__mod24ssym},
    {"__div32u", &__div32usym},     {"__div32s", &__div32ssym},     {"__mod32u", &__mod32usym},
    {"__mod32s", &__mod32ssym},     {"__mul16", &__mul16sym},       {"__mul24", &__mul24sym},
    {"__mul32", &__mul32sym},       {"__addFP", &__addFPsym},       {"__subFP", &__subFPsym},
    {"__mulFP", &__mulFPsym},       {"__divFP", &__divFPsym},       {"__castFP32", &__castFP32sym},
    {"__castFP24", &__castFP24sym}, {"__castFP16", &__castFP16sym}, {"__castFP08", &__castFP08sym},
    {"__cast32sFP", &__cast32sFPsym}, {"__cast24sFP", &__cast24sFPsym}, {"__cast16sFP", &__cast16sFPsym},
    {"__cast08sFP", &__cast08sFPsym}, {"__cast32uFP", &__cast32uFPsym}, {"__cast24uFP", &__cast24uFPsym},
    {"__cast16uFP", &__cast16uFPsym}, {"__cast08uFP", &__cast08uFPsym}, {"__ltFP", &__ltFPsym},
    {"__gtFP", &__gtFPsym},         {"__eqFP", &__eqFPsym},         {"__pow2x16", &pow2x16sym},
};

}  // namespace

// ---- function frames ----

ocode_t *allocate_frame(int32_t auto_size, int32_t param_size, int32_t return_size, int multi_bank, src_pos pos) {
    // Say FSR1 is S on entry, with multi_bank set, 3 parameter bytes and 10 bytes of locals. FSR2L
    // is saved at S and FSR2H at S+1, leaving FSR1 at S+2. FSR2 takes that value and drops by 3+2
    // to S-3, where the parameters start; FSR1 then rises by 10 to S+12. The old FSR2 must be
    // saved before it is overwritten.
    if (!s_needs_frame(auto_size, param_size, return_size)) return nullptr;
    ocode_t *list = s_stack_move(nullptr, FSR2Lsym, 0, POSTINC1sym, 0, +1, pos);
    if (multi_bank) list = s_stack_move(list, FSR2Lsym, 1, POSTINC1sym, 0, +1, pos);
    list = s_move(list, FSR1Lsym, 0, FSR2Lsym, 0, pos);
    if (multi_bank) list = s_move(list, FSR1Lsym, 1, FSR2Lsym, 1, pos);
    // Sign 0 because this moves the frame pointer: a record here would be counted as a change of
    // FSR1.
    list = s_fsr_steps(list, SUBFSR, 2, param_size + (multi_bank ? 2 : 1), 0, pos);
    return s_fsr_steps(list, ADDFSR, 1, auto_size, +1, pos);
}

ocode_t *deallocate_frame(int32_t auto_size, int32_t param_size, int32_t return_size, int multi_bank, src_pos pos) {
    if (!s_needs_frame(auto_size, param_size, return_size)) return nullptr;
    // Undoes the example of allocate_frame: 10+1 off S+12 gives S+1, where FSR2H was saved.
    // Reading it through POSTDEC1 leaves FSR1 at S, on the saved FSR2L. The records balance: +1 +1
    // +10, then -11 -1. With one bank the extra 1 alone reaches the saved FSR2L. The parameters
    // stay on the stack.
    ocode_t *list = s_fsr_steps(nullptr, SUBFSR, 1, auto_size + 1, -1, pos);
    if (multi_bank) list = s_stack_move(list, POSTDEC1sym, 0, FSR2Lsym, 1, -1, pos);
    // FSR1 is left at the byte that held FSR2L: its value on entry.
    return s_move(list, INDF1sym, 0, FSR2Lsym, 0, pos);
}

// ---- calls and the software stack ----

ocode_t *okzStackAlloc(int32_t n, src_pos pos) {
    return s_fsr_steps(nullptr, ADDFSR, 1, n, +1, pos);
}

ocode_t *call_pop_argframe(int32_t n, src_pos pos) {
    // SUBFSR carries its count in the instruction and leaves W alone, so a result returned in W
    // survives.
    return s_fsr_steps(nullptr, SUBFSR, 1, n, -1, pos);
}

ocode_t *okz_call_indirect(sym_record *ptr, int32_t off, int banked, int three_byte, src_pos pos) {
    // CALLW calls PCLATU:PCLATH:W.
    return objAppendInst(okz_load_call_target(ptr, off, banked, three_byte, pos), ikz_CALLW(), pos);
}

// ---- runtime symbols ----

std::span<const runtime_symbol> target_routines() { return s_routines; }

void target_declare_runtime_data() {
    // RETVALsym is assigned only here in this target, so code that refers to it has to be
    // generated after this call.
    RETVALsym = gen_external_symbol("__RETVAL0", gen_data_type(char_type, FAR_RANGE));
}

int is_math_register(const sym_record *) { return 0; }

std::span<const byte_alias> target_math_byte_aliases() { return {}; }

// ---- interrupt context ----

bool target_interrupt_saves_fsr2(bool asked, int32_t auto_size, const ocode_t *body) {
    // Without a frame whenever the body changes it.
    return (auto_size <= 0 && does_change_FSR2(body)) || asked;
}

void target_interrupt_fsr_bytes(std::vector<std::pair<sym_record *, int32_t>> &bytes, bool fsr0, bool fsr2,
                                bool) {
    // Offset 1 is the high byte of the pair. Both bytes are added whatever the bank setting,
    // giving FSR0L, FSR0H, FSR2L, FSR2H when both flags are set. Entries already in bytes stay in
    // front.
    if (fsr0) bytes.insert(bytes.end(), {{FSR0Lsym, 0}, {FSR0Lsym, 1}});
    if (fsr2) bytes.insert(bytes.end(), {{FSR2Lsym, 0}, {FSR2Lsym, 1}});
}

}  // namespace kz
