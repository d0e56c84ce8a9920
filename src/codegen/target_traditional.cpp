// The target model of the traditional compiler: frames and stack moves by
// POSTINC1 and POSTDEC1 steps or arithmetic on FSR1L, an indirect call
// through a stub that writes PCL, and the math library's routines and
// registers.
#include "codegen/target.h"

#include <vector>

#include "codegen/genkz-call.h"
#include "codegen/genkz.h"
#include "codegen/genkztmp.h"
#include "codegen/genlayer.h"
#include "codegen/inst.h"
#include "codegen/olayer.h"
#include "codegen/target_traditional.h"
#include "common/alloc.h"
#include "common/assert.h"
#include "common/strutil.h"
#include "frontend/symtbl.h"
#include "frontend/type.h"
#include "options/options.h"

namespace kz {

constinit const target_model this_target = {
    .banksel_every_access = true,
    .signed_compare_sign_in_w = true,
    .constant_product_in_math_registers = true,
    .movlw_keeps_whole_literal = true,
    .routines_change_special_registers = true,
    .copy_lookup_before_w_kill = true,
    .stack_usage_records = false,
    .call_graph_records = true,
    .object_marked_extended = false,
};

namespace {

ocode_t *s_move(ocode_t *list, sym_record *src, int32_t src_off, sym_record *dst, int32_t dst_off, src_pos pos) {
    return objAppend(list, okzMovFFX(1, src, src_off, dst, dst_off, pos));
}

ocode_t *s_steps(ocode_t *list, int32_t n, sym_record *stepping, src_pos pos) {
    for (int32_t i = 0; i < n; i++) list = objAppendInst(list, ikz_opWF(MOVF, stepping, 0, 1), pos);
    return list;
}

// FSR1L holds the low byte of the new stack pointer in W once FSR1H has
// taken the carry or borrow: FSR1L set to 0xFF and stepped up, or cleared
// and stepped down, unless the branch over the three steps is taken.
ocode_t *s_across_page(ocode_t *list, ocode_t *no_carry, bool up, src_pos pos) {
    list = objAppend(list, no_carry);
    list = objAppendInst(list, up ? ikz_SETF(FSR1Lsym, 0, 0) : ikz_CLRF(FSR1Lsym, 0, 0), pos);
    list = objAppendInst(list, ikz_opWF(MOVF, up ? POSTINC1sym : POSTDEC1sym, 0, 1), pos);
    return objAppendInst(list, ikz_MOVWF(FSR1Lsym, 0, 0), pos);
}

// A count that MOVLW can carry.
void s_require_byte_count(int32_t n) { KZ_ASSERT(n <= 255 && "stack adjustment beyond one byte"); }

// n byte moves between sym+o.. and a stack register (the side that varies
// steps by one per byte, ascending or descending).
ocode_t *s_stack_moves(sym_record *src, int32_t src_off, sym_record *dst, int32_t dst_off, int32_t n, bool ascending,
                       bool src_varies, src_pos pos) {
    ocode_t *list = nullptr;
    for (int32_t j = 0; j < n; j++) {
        int32_t i = ascending ? j : n - 1 - j;
        int32_t so = src_varies ? src_off + i : src_off;
        int32_t dof = src_varies ? dst_off : dst_off + i;
        list = objAppend(list, okzMovFFX(1, src, so, dst, dof, pos));
    }
    return list;
}

const runtime_symbol s_routines[] = {
    {"FXD0808U", &FXD0808Usym}, {"FXD0808S", &FXD0808Ssym}, {"FXD1616U", &FXD1616Usym}, {"FXD1616S", &FXD1616Ssym},
    {"FXD2424U", &FXD2424Usym}, {"FXD2424S", &FXD2424Ssym}, {"FXD3232U", &FXD3232Usym}, {"FXD3232S", &FXD3232Ssym},
    {"FXM0808U", &FXM0808Usym}, {"FXM0808S", &FXM0808Ssym}, {"FXM1616U", &FXM1616Usym}, {"FXM1616S", &FXM1616Ssym},
    {"FXM2424U", &FXM2424Usym}, {"FXM2424S", &FXM2424Ssym}, {"FXM3232U", &FXM3232Usym}, {"FXM3232S", &FXM3232Ssym},
    {"FXM3232", &FXM3232sym},   {"FPA32", &FPA32sym},       {"FPS32", &FPS32sym},       {"FPM32", &FPM32sym},
    {"FPD32", &FPD32sym},       {"INT3232", &INT3232sym},   {"INT3224", &INT3224sym},   {"INT3216", &INT3216sym},
    {"INT3208", &INT3208sym},   {"FLO3232S", &FLO3232Ssym}, {"FLO2432S", &FLO2432Ssym}, {"FLO1632S", &FLO1632Ssym},
    {"FLO0832S", &FLO0832Ssym}, {"FLO3232U", &FLO3232Usym}, {"FLO2432U", &FLO2432Usym}, {"FLO1632U", &FLO1632Usym},
    {"FLO0832U", &FLO0832Usym}, {"TALTB32", &TALTB32sym},   {"TALEB32", &TALEB32sym},   {"TAGTB32", &TAGTB32sym},
    {"TAGEB32", &TAGEB32sym},   {"TAEQB32", &TAEQB32sym},   {"pow2x16", &pow2x16sym},
};

// The math registers, unsigned access-bank bytes of the runtime library, in
// the order they are declared; the status byte and its bit view follow them.
const runtime_symbol s_math_registers[] = {
    {"__AEXP", &AEXPsym},     {"__BEXP", &BEXPsym},     {"__AARGB0", &AARGB0sym}, {"__AARGB1", &AARGB1sym},
    {"__AARGB2", &AARGB2sym}, {"__AARGB3", &AARGB3sym}, {"__AARGB4", &AARGB4sym}, {"__AARGB5", &AARGB5sym},
    {"__AARGB6", &AARGB6sym}, {"__AARGB7", &AARGB7sym}, {"__BARGB1", &BARGB1sym}, {"__BARGB0", &BARGB0sym},
    {"__BARGB2", &BARGB2sym}, {"__BARGB3", &BARGB3sym}, {"__REMB1", &REMB1sym},   {"__REMB2", &REMB2sym},
    {"__REMB3", &REMB3sym},   {"__REMB0", &REMB0sym},   {"__TEMP", &TEMPsym},     {"__TEMPB0", &TEMPB0sym},
    {"__TEMPB1", &TEMPB1sym}, {"__TEMPB2", &TEMPB2sym}, {"__TEMPB3", &TEMPB3sym},
};

// The floating-point status byte as a volatile access-bank structure of
// eight one-bit fields, all in byte 0, under a compiler-made tag; its
// recorded size is 0.
type_record *s_define_fpflagsbits_type() {
    static const char *const names[] = {"IOV", "FOV", "FUN", "FDZ", "NAN", "DOM", "RND", "SAT"};
    char tag_name[32];
    sym_get_fake_tag_name(tag_name, sizeof tag_name);
    tag_entry *tag = sym_declare_tag(tag_name, STRUCT_TAG);
    sue_info *info = zalloc_record<sue_info>();
    info->type = STRUCT_TAG;
    info->size = 0;
    su_member **last = &info->data.su.members;
    for (int bit = 0; bit < 8; bit++) {
        type_record *field = type_copy(unsigned_char_type);
        field->location = RAM_LOC;
        field->range = FAR_RANGE;
        field->is_bitfield = 1;
        field->bit_offset = static_cast<int16_t>(bit);
        field->bit_width = 1;
        su_member *m = zalloc_record<su_member>();
        m->name = kz_strdup(names[bit]);
        m->type = field;
        m->offset = 0;
        m->is_bitfield = 1;
        m->bit_offset = bit;
        m->bit_width = 1;
        *last = m;
        last = &m->next;
    }
    tag->sue = info;
    type_record *type = type_create();
    type->kind = SUE_TYPE;
    type->location = RAM_LOC;
    type->range = NEAR_RANGE;
    type->is_volatile = 1;
    type->data.sue.tag = tag;
    return type;
}

// The math registers as the runtime library lays them out, each run at
// ascending addresses: AARGB7 to AARGB0 and then AEXP, BARGB3 to BARGB0 and
// then BEXP; the remainder bytes REMB0 to REMB3 are the bytes of AARGB4 to
// AARGB7.
sym_record *const *const s_a_run[] = {&AARGB7sym, &AARGB6sym, &AARGB5sym, &AARGB4sym, &AARGB3sym,
                                      &AARGB2sym, &AARGB1sym, &AARGB0sym, &AEXPsym};
sym_record *const *const s_b_run[] = {&BARGB3sym, &BARGB2sym, &BARGB1sym, &BARGB0sym, &BEXPsym};
sym_record *const *const s_remainder[] = {&REMB0sym, &REMB1sym, &REMB2sym, &REMB3sym};

template <size_t N> void s_add_run_rows(std::vector<byte_alias> &rows, sym_record *const *const (&run)[N]) {
    for (size_t at = 0; at + 1 < N; at++)
        for (size_t j = 1; at + j < N; j++) rows.push_back({run[at], static_cast<int32_t>(j), run[at + j], 0});
}

}  // namespace

// ---- function frames ----

// A function with parameters (its return reservation among them) or locals
// saves FSR2 above the arguments and makes the stack top its frame pointer.
ocode_t *allocate_frame(int32_t auto_size, int32_t param_size, int32_t, int multi_bank, src_pos pos) {
    if (auto_size <= 0 && param_size <= 0) return nullptr;
    ocode_t *list = s_move(nullptr, FSR2Lsym, 0, POSTINC1sym, 0, pos);
    if (multi_bank) list = s_move(list, FSR2Lsym, 1, POSTINC1sym, 0, pos);
    list = s_move(list, FSR1Lsym, 0, FSR2Lsym, 0, pos);
    if (multi_bank) list = s_move(list, FSR1Lsym, 1, FSR2Lsym, 1, pos);
    return objAppend(list, okz_stack_advance(auto_size, multi_bank ? 5 : 1, multi_bank, pos));
}

// The locals released (keeping a 1-byte result in W), then FSR2 restored
// from the bytes below the frame; FSR1 ends where it was on entry.
ocode_t *deallocate_frame(int32_t auto_size, int32_t param_size, int32_t return_size, int multi_bank, src_pos pos) {
    ocode_t *list = okz_stack_release(auto_size, multi_bank ? 3 : 1, 1, return_size == 1, pos);
    if (auto_size <= 0 && param_size <= 0) return list;
    list = objAppendInst(list, ikz_opWF(MOVF, POSTDEC1sym, 0, 1), pos);
    if (multi_bank) list = s_move(list, POSTDEC1sym, 0, FSR2Lsym, 1, pos);
    return s_move(list, INDF1sym, 0, FSR2Lsym, 0, pos);
}

// ---- calls and the software stack ----

ocode_t *okz_stack_advance(int32_t n, int32_t steps, int multi_bank, src_pos pos) {
    if (n <= 0) return nullptr;
    if (n <= steps) return s_steps(nullptr, n, POSTINC1sym, pos);
    ocode_t *list = ocodeInst(ikz_MOVLW(n), pos);
    if (!multi_bank) return objAppendInst(list, ikz_opWF(ADDWF, FSR1Lsym, 0, 1), pos);
    list = objAppendInst(list, ikz_opWF(ADDWF, FSR1Lsym, 0, 0), pos);
    return s_across_page(list, ocodeBNCLiteral(3, pos), true, pos);
}

ocode_t *okz_stack_release(int32_t n, int32_t steps, int borrow, int keep_w, src_pos pos) {
    if (n <= 0) return nullptr;
    if (n <= steps) return s_steps(nullptr, n, POSTDEC1sym, pos);
    ocode_t *list = nullptr;
    sym_record *tmp = nullptr;
    int32_t tmp_off = 0;
    if (keep_w) {
        tmp = tmp_get_sym();
        KZ_ASSERT(tmp != nullptr && "no temporary area for W");
        tmp_off = tmp_alloc(1);
        list = okzMovWF(tmp, tmp_off, 0, pos);
    }
    list = objAppendInst(list, ikz_MOVLW(n), pos);
    if (!borrow) {
        list = objAppendInst(list, ikz_opWF(SUBWF, FSR1Lsym, 0, 1), pos);
    } else {
        list = objAppendInst(list, ikz_opWF(SUBWF, FSR1Lsym, 0, 0), pos);
        list = s_across_page(list, ocodeBCLiteral(3, pos), false, pos);
    }
    if (keep_w) list = objAppendInst(list, ikz_opWF(MOVF, tmp, tmp_off, 0), pos);
    return list;
}

ocode_t *okzStackAlloc(int32_t n, src_pos pos) {
    s_require_byte_count(n);
    return okz_stack_advance(n, stack_multi_bank_flag ? 4 : 2, stack_multi_bank_flag, pos);
}

ocode_t *call_pop_argframe(int32_t n, src_pos pos) {
    s_require_byte_count(n);
    return okz_stack_release(n, 4, stack_multi_bank_flag, 1, pos);
}

ocode_t *okz_call_indirect(sym_record *ptr, int32_t off, int banked, int three_byte, src_pos pos) {
    // BRA over the stub to the RCALL, which calls the stub; the stub loads
    // the upper bytes of the target and jumps by writing PCL, and the
    // function returns behind the RCALL.
    int32_t words = banked + 2 * three_byte + 5 + (call_clears_pclatu(three_byte) ? 1 : 0);
    ocode_t *list = ocodeBranchLiteral(words, pos);
    list = objAppend(list, okz_load_call_target(ptr, off, banked, three_byte, pos));
    list = objAppendInst(list, ikz_MOVWF(PCLsym, 0, 0), pos);
    list = objAppendInst(list, ikz_RCALLliteral(-words), pos);
    for (ocode_t *n = list; n; n = n->next) n->no_optimize = 1;
    return list;
}

ocode_t *okzPush(sym_record *sym, int32_t o, int32_t n, src_pos pos) {
    return s_stack_moves(sym, o, POSTDEC1sym, 0, n, true, true, pos);
}

ocode_t *okzPushRev(sym_record *sym, int32_t o, int32_t n, src_pos pos) {
    return s_stack_moves(sym, o, POSTDEC1sym, 0, n, false, true, pos);
}

ocode_t *okzPop(sym_record *sym, int32_t o, int32_t n, src_pos pos) {
    return s_stack_moves(PREINC1sym, 0, sym, o, n, false, false, pos);
}

ocode_t *okzPopRev(sym_record *sym, int32_t o, int32_t n, src_pos pos) {
    return s_stack_moves(PREINC1sym, 0, sym, o, n, true, false, pos);
}

// ---- runtime symbols ----

std::span<const runtime_symbol> target_routines() { return s_routines; }

void target_declare_runtime_data() {
    for (const runtime_symbol &r : s_math_registers)
        *r.global = gen_external_symbol(r.name, gen_data_type(char_type, NEAR_RANGE));
    // The status byte keeps the signedness of plain char.
    type_record *flags = type_copy(char_type);
    flags->location = RAM_LOC;
    flags->range = NEAR_RANGE;
    FPFLAGSsym = gen_external_symbol("__FPFLAGS", flags);
    FPFLAGSbitssym = gen_external_symbol("__FPFLAGSbits", s_define_fpflagsbits_type());
}

int is_math_register(const sym_record *sym) {
    if (!sym) return 0;
    if (sym == FPFLAGSsym || sym == FPFLAGSbitssym) return 1;
    for (const runtime_symbol &r : s_math_registers)
        if (*r.global == sym) return 1;
    return 0;
}

std::span<const byte_alias> target_math_byte_aliases() {
    static const std::vector<byte_alias> rows = [] {
        std::vector<byte_alias> r;
        s_add_run_rows(r, s_a_run);
        // REMBk is AARGB(k+4), at run index 3 - k.
        for (int k = 0; k < 4; k++)
            for (int j = 0; j <= k; j++) r.push_back({s_remainder[k], j, s_a_run[3 - k + j], 0});
        s_add_run_rows(r, s_b_run);
        return r;
    }();
    return rows;
}

// ---- interrupt context ----

bool target_interrupt_saves_fsr2(bool asked, int32_t auto_size, const ocode_t *) {
    // With a frame, the frame code saves FSR2 itself.
    return asked && auto_size <= 0;
}

void target_interrupt_fsr_bytes(std::vector<std::pair<sym_record *, int32_t>> &bytes, bool fsr0, bool fsr2,
                                bool multi_bank) {
    // Without -ls FSR2H is saved with the frame's bank anyway.
    if (fsr2) bytes.emplace_back(FSR2Lsym, 0);
    if (fsr2 && multi_bank) bytes.emplace_back(FSR2Lsym, 1);
    if (fsr0) bytes.insert(bytes.end(), {{FSR0Lsym, 0}, {FSR0Lsym, 1}});
}

}  // namespace kz
