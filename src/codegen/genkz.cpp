// Code generation for a module: the entry points, the runtime symbols and
// the framing of each function, interrupt context saving included.
#include "codegen/genkz.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "codegen/genkz-call.h"
#include "codegen/genkzptr.h"
#include "codegen/genlayer.h"
#include "codegen/grammar/engine/gencode.h"
#include "codegen/inst.h"
#include "codegen/olayer.h"
#include "common/alloc.h"
#include "common/assert.h"
#include "common/cerror.h"
#include "common/strutil.h"
#include "options/options.h"
#include "devices/mgproc.h"
#include "frontend/symtbl.h"
#include "frontend/type.h"
#include "codegen/stkanalysis.h"
#include "translate/ptrans.h"
#include "translate/trnkz.h"
#include "translate/trnlayer.h"
#include "translate/trnlayer_pragma.h"

namespace kz {

sym_record *BSRsym, *STATUSsym, *WREGsym;
sym_record *FSR0sym, *FSR0Lsym, *FSR0Hsym, *INDF0sym, *PREINC0sym, *POSTINC0sym, *POSTDEC0sym;
sym_record *FSR1sym, *FSR1Lsym, *FSR1Hsym, *INDF1sym, *POSTDEC1sym, *PREINC1sym, *POSTINC1sym;
sym_record *FSR2sym, *FSR2Lsym, *FSR2Hsym, *INDF2sym, *PREINC2sym, *POSTINC2sym, *POSTDEC2sym;
sym_record *PLUSW0sym, *PLUSW1sym, *PLUSW2sym;
sym_record *PRODsym, *PRODLsym, *PRODHsym;
sym_record *TBLPTRsym, *TBLPTRLsym, *TBLPTRHsym, *TBLPTRUsym, *TABLATsym;
sym_record *PCLsym, *PCLATHsym, *PCLATUsym, *TOSsym, *STKPTRsym;
sym_record *StackSym, *RETVALsym;
sym_record *__div08usym, *__div08ssym, *__mod08usym, *__mod08ssym;
sym_record *__div16usym, *__div16ssym, *__mod16usym, *__mod16ssym;
sym_record *__div24usym, *__div24ssym, *__mod24usym, *__mod24ssym;
sym_record *__div32usym, *__div32ssym, *__mod32usym, *__mod32ssym;
sym_record *__mul16sym, *__mul24sym, *__mul32sym;
sym_record *__addFPsym, *__subFPsym, *__mulFPsym, *__divFPsym;
sym_record *__castFP32sym, *__castFP24sym, *__castFP16sym, *__castFP08sym;
sym_record *__cast32sFPsym, *__cast24sFPsym, *__cast16sFPsym, *__cast08sFPsym;
sym_record *__cast32uFPsym, *__cast24uFPsym, *__cast16uFPsym, *__cast08uFPsym;
sym_record *__ltFPsym, *__gtFPsym, *__eqFPsym;
sym_record *pow2x16sym;
sym_record *AEXPsym, *BEXPsym;
sym_record *AARGB0sym, *AARGB1sym, *AARGB2sym, *AARGB3sym, *AARGB4sym, *AARGB5sym, *AARGB6sym, *AARGB7sym;
sym_record *BARGB0sym, *BARGB1sym, *BARGB2sym, *BARGB3sym;
sym_record *REMB0sym, *REMB1sym, *REMB2sym, *REMB3sym;
sym_record *TEMPsym, *TEMPB0sym, *TEMPB1sym, *TEMPB2sym, *TEMPB3sym;
sym_record *FPFLAGSsym, *FPFLAGSbitssym;
sym_record *FXD0808Usym, *FXD0808Ssym, *FXD1616Usym, *FXD1616Ssym;
sym_record *FXD2424Usym, *FXD2424Ssym, *FXD3232Usym, *FXD3232Ssym;
sym_record *FXM0808Usym, *FXM0808Ssym, *FXM1616Usym, *FXM1616Ssym;
sym_record *FXM2424Usym, *FXM2424Ssym, *FXM3232Usym, *FXM3232Ssym, *FXM3232sym;
sym_record *FPA32sym, *FPS32sym, *FPM32sym, *FPD32sym;
sym_record *INT3232sym, *INT3224sym, *INT3216sym, *INT3208sym;
sym_record *FLO3232Ssym, *FLO2432Ssym, *FLO1632Ssym, *FLO0832Ssym;
sym_record *FLO3232Usym, *FLO2432Usym, *FLO1632Usym, *FLO0832Usym;
sym_record *TALTB32sym, *TALEB32sym, *TAGTB32sym, *TAGEB32sym, *TAEQB32sym;

namespace {

sym_record s_tblptr_deref_marker;

}  // namespace

sym_record *const TBLPTRDEREFsym = &s_tblptr_deref_marker;

namespace {

// ---- runtime symbols ----

enum { VOLATILE_BASE, VOLATILE_CLEARED, VOLATILE_SET };

struct register_row {
    const char *name;
    sym_record **global;
    type_record **base;
    int volatility;
};

// In the order the object file's symbol table takes them.
const register_row s_registers[] = {
    {"BSR", &BSRsym, &char_type, VOLATILE_BASE},
    {"STATUS", &STATUSsym, &char_type, VOLATILE_CLEARED},
    {"WREG", &WREGsym, &char_type, VOLATILE_BASE},
    {"FSR0", &FSR0sym, &int_type, VOLATILE_BASE},
    {"FSR0L", &FSR0Lsym, &char_type, VOLATILE_BASE},
    {"FSR0H", &FSR0Hsym, &char_type, VOLATILE_BASE},
    {"INDF0", &INDF0sym, &char_type, VOLATILE_CLEARED},
    {"PREINC0", &PREINC0sym, &char_type, VOLATILE_SET},
    {"POSTINC0", &POSTINC0sym, &char_type, VOLATILE_SET},
    {"POSTDEC0", &POSTDEC0sym, &char_type, VOLATILE_SET},
    {"FSR1", &FSR1sym, &int_type, VOLATILE_BASE},
    {"FSR1L", &FSR1Lsym, &char_type, VOLATILE_BASE},
    {"FSR1H", &FSR1Hsym, &char_type, VOLATILE_BASE},
    {"INDF1", &INDF1sym, &char_type, VOLATILE_CLEARED},
    {"POSTDEC1", &POSTDEC1sym, &char_type, VOLATILE_SET},
    {"PREINC1", &PREINC1sym, &char_type, VOLATILE_SET},
    {"POSTINC1", &POSTINC1sym, &char_type, VOLATILE_SET},
    {"FSR2", &FSR2sym, &int_type, VOLATILE_BASE},
    {"FSR2L", &FSR2Lsym, &char_type, VOLATILE_BASE},
    {"FSR2H", &FSR2Hsym, &char_type, VOLATILE_BASE},
    {"INDF2", &INDF2sym, &char_type, VOLATILE_CLEARED},
    {"PREINC2", &PREINC2sym, &char_type, VOLATILE_SET},
    {"POSTINC2", &POSTINC2sym, &char_type, VOLATILE_SET},
    {"POSTDEC2", &POSTDEC2sym, &char_type, VOLATILE_SET},
    {"PLUSW0", &PLUSW0sym, &char_type, VOLATILE_SET},
    {"PLUSW1", &PLUSW1sym, &char_type, VOLATILE_SET},
    {"PLUSW2", &PLUSW2sym, &char_type, VOLATILE_SET},
    {"PROD", &PRODsym, &int_type, VOLATILE_BASE},
    {"PRODL", &PRODLsym, &char_type, VOLATILE_BASE},
    {"PRODH", &PRODHsym, &char_type, VOLATILE_BASE},
    {"TBLPTR", &TBLPTRsym, &short_long_int_type, VOLATILE_SET},
    {"TBLPTRL", &TBLPTRLsym, &char_type, VOLATILE_SET},
    {"TBLPTRH", &TBLPTRHsym, &char_type, VOLATILE_SET},
    {"TBLPTRU", &TBLPTRUsym, &char_type, VOLATILE_SET},
    {"TABLAT", &TABLATsym, &char_type, VOLATILE_SET},
    {"PCL", &PCLsym, &char_type, VOLATILE_SET},
    {"PCLATH", &PCLATHsym, &char_type, VOLATILE_SET},
    {"PCLATU", &PCLATUsym, &char_type, VOLATILE_SET},
    {"TOS", &TOSsym, &short_long_int_type, VOLATILE_CLEARED},
    {"STKPTR", &STKPTRsym, &char_type, VOLATILE_SET},
};

struct routine_row {
    const char *name;
    sym_record **global;
};

#if KZ_EXTENDED_MODE
const routine_row s_routines[] = {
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
#else
const routine_row s_routines[] = {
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
const routine_row s_math_registers[] = {
    {"__AEXP", &AEXPsym},     {"__BEXP", &BEXPsym},     {"__AARGB0", &AARGB0sym}, {"__AARGB1", &AARGB1sym},
    {"__AARGB2", &AARGB2sym}, {"__AARGB3", &AARGB3sym}, {"__AARGB4", &AARGB4sym}, {"__AARGB5", &AARGB5sym},
    {"__AARGB6", &AARGB6sym}, {"__AARGB7", &AARGB7sym}, {"__BARGB1", &BARGB1sym}, {"__BARGB0", &BARGB0sym},
    {"__BARGB2", &BARGB2sym}, {"__BARGB3", &BARGB3sym}, {"__REMB1", &REMB1sym},   {"__REMB2", &REMB2sym},
    {"__REMB3", &REMB3sym},   {"__REMB0", &REMB0sym},   {"__TEMP", &TEMPsym},     {"__TEMPB0", &TEMPB0sym},
    {"__TEMPB1", &TEMPB1sym}, {"__TEMPB2", &TEMPB2sym}, {"__TEMPB3", &TEMPB3sym},
};
#endif

// An external symbol declared at file scope; being extern it is not
// allocated in this module.
sym_record *s_external_symbol(const char *name, type_record *type) {
    sym_record *sym = sym_create_symbol(name, type, EXTERNAL_LINKAGE, EXTERN);
    sym_declare_symbol(sym, 1, NO_LINENO);
    return sym;
}

// A copy of base in data memory, unsigned, in the given range.
type_record *s_data_type(const type_record *base, int range) {
    type_record *type = type_copy(base);
    type->location = RAM_LOC;
    type->range = range;
    type->is_signed = 0;
    return type;
}

#if !KZ_EXTENDED_MODE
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
#endif

template <size_t N> bool s_is_one_of_rows(const sym_record *sym, const routine_row (&rows)[N]) {
    if (!sym) return false;
    for (const routine_row &r : rows)
        if (*r.global == sym) return true;
    return false;
}

// ---- function frames ----

#if KZ_EXTENDED_MODE
// ADDFSR or SUBFSR of fsr by total, at most 63 per instruction; each step
// of FSR1 gets its stack-usage record (sign +1 or -1, 0 for none).
ocode_t *s_fsr_steps(ocode_t *list, int opcode, int fsr, int32_t total, int sign, long line, const char *file) {
    while (total > 0) {
        int32_t n = total > 63 ? 63 : total;
        inst_t *ins = opcode == ADDFSR ? ikz_ADDFSR(fsr, n) : ikz_SUBFSR(fsr, n);
        list = objAppendInst(list, ins, line, file);
        if (sign) insert_in_stk_analysis_lst(list, sign * n, STK_ADJUST, nullptr);
        total -= n;
    }
    return list;
}

bool s_needs_frame(int32_t auto_size, int32_t param_size, int32_t return_size) {
    return auto_size + param_size != 0 || static_cast<uint32_t>(return_size) > 4;
}
#endif

ocode_t *s_move(ocode_t *list, sym_record *src, int32_t src_off, sym_record *dst, int32_t dst_off, long line,
                const char *file) {
    return objAppend(list, okzMovFFX(1, src, src_off, dst, dst_off, line, file));
}

#if KZ_EXTENDED_MODE
// A byte move that changes FSR1 by delta, with its record.
ocode_t *s_stack_move(ocode_t *list, sym_record *src, int32_t src_off, sym_record *dst, int32_t dst_off, int delta,
                      long line, const char *file) {
    list = s_move(list, src, src_off, dst, dst_off, line, file);
    insert_in_stk_analysis_lst(list, delta, STK_ADJUST, nullptr);
    return list;
}
#endif

// ---- interrupt context: what the body changes ----

bool s_is_one_of(int opcode, std::initializer_list<int> kinds) {
    for (int k : kinds)
        if (opcode == k) return true;
    return false;
}

// Read-modify-write with a destination bit.
bool s_is_g1(int opcode) {
    return s_is_one_of(opcode, {ADDWF, ADDWFC, ANDWF, COMF, DCFSNZ, DECF, DECFSZ, INCF, INCFSZ, INFSNZ, IORWF, MOVF,
                                RLCF, RLNCF, RRCF, RRNCF, SUBFWB, SUBWF, SUBWFB, SWAPF, XORWF});
}
// Writes without reading.
bool s_is_g2(int opcode) { return s_is_one_of(opcode, {BCF, BSF, BTG, CLRF, MOVWF, NEGF, SETF}); }
// Reads only.
bool s_is_g3(int opcode) { return s_is_one_of(opcode, {BTFSC, BTFSS, CPFSEQ, CPFSGT, CPFSLT, MULWF, TSTFSZ}); }

// The WORD2 record that must follow a MOVFF or MOVSF.
const inst_t *s_word2_of(const ocode_t *node) {
    KZ_ASSERT(node->next != nullptr && ocode_opcode(node->next) == WORD2);
    return node->next->data.inst.ins;
}

// The operand an instruction writes: a G2 operand, the destination of a
// MOVFF or MOVSF, or a G1 operand whose destination is the file (any
// destination when any_destination is set); null when none.
const operand *s_written(const ocode_t *node, bool any_destination) {
    const inst_t *ins = node->data.inst.ins;
    if (s_is_g2(ins->opcode)) return &ins->operand[0];
    if (ins->opcode == MOVFF || ins->opcode == MOVSF) return &s_word2_of(node)->operand[0];
    if (s_is_g1(ins->opcode)) {
        KZ_ASSERT(ins->operand[1].type == LITERAL_OP);
        if (any_destination || ins->operand[1].data.literal == 1) return &ins->operand[0];
    }
    return nullptr;
}

bool s_names(const operand &o, const sym_record *sym, int32_t low, int32_t high) {
    return o.type == SYMBOL_OP && o.data.symbol.sym == sym && o.data.symbol.offset >= low &&
           o.data.symbol.offset <= high;
}
bool s_names_any(const operand &o, const sym_record *sym) { return o.type == SYMBOL_OP && o.data.symbol.sym == sym; }
bool s_is_address(const operand &o, std::initializer_list<int> addresses) {
    return o.type == LITERAL_OP && s_is_one_of(o.data.literal, addresses);
}

bool s_is_any_call(int opcode) { return opcode == CALL || opcode == CALLW || opcode == RCALL; }

// CALLW, or CALL or RCALL of anything but a runtime routine.
bool s_calls_user_code(const ocode_t *node) {
    const inst_t *ins = node->data.inst.ins;
    if (ins->opcode == CALLW) return true;
    if (ins->opcode != CALL && ins->opcode != RCALL) return false;
    const operand &target = ins->operand[0];
    return !(target.type == SYMBOL_OP && is_runtime_routine(target.data.symbol.sym));
}

// Whether the instruction uses one of the auto-stepping registers of an FSR
// (given as symbols and as literal addresses) as a file operand, a MOVFF
// source or a MOVFF/MOVSF destination.
bool s_uses_stepping(const ocode_t *node, std::initializer_list<const sym_record *> registers,
                     std::initializer_list<int> addresses) {
    const inst_t *ins = node->data.inst.ins;
    auto is_stepping = [&](const operand &o) {
        for (const sym_record *r : registers)
            if (s_names_any(o, r)) return true;
        return s_is_address(o, addresses);
    };
    if (s_is_g1(ins->opcode) || s_is_g2(ins->opcode) || s_is_g3(ins->opcode)) return is_stepping(ins->operand[0]);
    if (ins->opcode == MOVFF && is_stepping(ins->operand[0])) return true;
    if (ins->opcode == MOVFF || ins->opcode == MOVSF) return is_stepping(s_word2_of(node)->operand[0]);
    return false;
}

bool s_moves_fsr(const inst_t *ins, int fsr) {
    return s_is_one_of(ins->opcode, {ADDFSR, SUBFSR, LFSR}) && ins->operand[0].type == LITERAL_OP &&
           ins->operand[0].data.literal == fsr;
}

// One analysis: names tells whether a written operand is the location,
// other gives the result of the instructions that count besides writes.
typedef bool (*names_fn)(const operand &o);
typedef int (*other_fn)(const ocode_t *node);

int s_analyse(const ocode_t *body, names_fn names, bool any_destination, other_fn other) {
    KZ_ASSERT(body != nullptr);
    int result = 0;
    for (const ocode_t *node = body; node && node->type != OC_BFUNCT; node = node->next) {
        if (node->type != OC_INST) continue;
        const operand *written = names ? s_written(node, any_destination) : nullptr;
        int r = written && names(*written) ? 1 : other(node);
        if (r == 1) return 1;
        if (r == 2) result = 2;
    }
    return result;
}

// 2 for calls of user code, the usual "other" result.
int s_user_calls(const ocode_t *node) { return s_calls_user_code(node) ? 2 : 0; }

// 2 for the calls that may change a register the runtime routines might
// also use: the extended routines leave them alone, so only user code
// counts; the traditional math library may change them, so every call does.
int s_routine_calls(const ocode_t *node) {
#if KZ_EXTENDED_MODE
    return s_user_calls(node);
#else
    return s_is_any_call(ocode_opcode(node)) ? 2 : 0;
#endif
}

}  // namespace

int does_make_function_call(const ocode_t *body) {
    return s_analyse(body, nullptr, false, [](const ocode_t *n) { return s_calls_user_code(n) ? 1 : 0; });
}

int does_change_MATH_DATA(const ocode_t *body) {
#if KZ_EXTENDED_MODE
    return s_analyse(
        body, [](const operand &o) { return s_names(o, RETVALsym, 0, 3); }, true, s_user_calls);
#else
    return s_analyse(
        body, [](const operand &o) { return o.type == SYMBOL_OP && is_math_register(o.data.symbol.sym) != 0; },
        false, s_routine_calls);
#endif
}

int does_change_PROD(const ocode_t *body) {
    return s_analyse(
        body,
        [](const operand &o) {
            return s_names(o, PRODsym, 0, 1) || s_names(o, PRODLsym, 0, 1) || s_names_any(o, PRODHsym);
        },
        false,
        [](const ocode_t *n) {
            int op = ocode_opcode(n);
            if (op == MULLW || op == MULWF) return 1;
            return s_is_any_call(op) ? 2 : 0;
        });
}

int does_change_TBLPTR(const ocode_t *body) {
    return s_analyse(
        body,
        [](const operand &o) {
            return s_names(o, TBLPTRsym, 0, 1) || s_names(o, TBLPTRLsym, 0, 1) || s_names(o, TBLPTRHsym, 0, 0);
        },
        false,
        [](const ocode_t *n) {
            if (s_is_one_of(ocode_opcode(n), {TBLRDPOSTINC, TBLRDPOSTDEC, TBLRDPREINC, TBLWTPOSTINC, TBLWTPOSTDEC,
                                               TBLWTPREINC}))
                return 1;
            return s_routine_calls(n);
        });
}

int does_change_TBLPTRU(const ocode_t *body) {
    return s_analyse(
        body,
        [](const operand &o) {
            return s_names_any(o, TBLPTRUsym) || s_names(o, TBLPTRsym, 2, 2) || s_names(o, TBLPTRLsym, 2, 2) ||
                   s_names(o, TBLPTRHsym, 1, 1);
        },
        false, s_routine_calls);
}

int does_change_TABLAT(const ocode_t *body) {
    return s_analyse(
        body, [](const operand &o) { return s_names_any(o, TABLATsym); }, false,
        [](const ocode_t *n) {
            if (s_is_one_of(ocode_opcode(n), {TBLRD, TBLRDPOSTINC, TBLRDPOSTDEC, TBLRDPREINC})) return 1;
            return s_user_calls(n);
        });
}

int does_change_PCLAT(const ocode_t *body) {
    return s_analyse(
        body, [](const operand &o) { return s_names_any(o, PCLATHsym); }, false, s_routine_calls);
}

int does_change_PCLATU(const ocode_t *body) {
    return s_analyse(
        body, [](const operand &o) { return s_names_any(o, PCLATUsym) || s_names(o, PCLATHsym, 1, 1); }, false,
        s_routine_calls);
}

int does_change_FSR0(const ocode_t *body) {
    return s_analyse(
        body,
        [](const operand &o) {
            return s_names(o, FSR0sym, 0, 1) || s_names(o, FSR0Lsym, 0, 1) || s_names_any(o, FSR0Hsym) ||
                   s_is_address(o, {0xFE9, 0xFEA});
        },
        false,
        [](const ocode_t *n) {
            if (s_uses_stepping(n, {POSTINC0sym, POSTDEC0sym, PREINC0sym}, {0xFEE, 0xFED, 0xFEC})) return 1;
            if (s_moves_fsr(n->data.inst.ins, 0)) return 1;
            return s_is_any_call(ocode_opcode(n)) ? 2 : 0;
        });
}

int does_change_FSR2(const ocode_t *body) {
    return s_analyse(
        body,
        [](const operand &o) {
            return s_names(o, FSR2sym, 0, 1) || s_names(o, FSR2Lsym, 0, 1) || s_names_any(o, FSR2Hsym) ||
                   s_is_address(o, {0xFD9, 0xFDA});
        },
        false,
        [](const ocode_t *n) {
            if (s_uses_stepping(n, {POSTINC2sym, POSTDEC2sym, PREINC2sym}, {0xFDE, 0xFDD, 0xFDC})) return 1;
            if (s_moves_fsr(n->data.inst.ins, 2)) return 1;
            return s_is_one_of(ocode_opcode(n), {CALL, CALLW, RCALL, PUSHL, ADDULNK, SUBULNK}) ? 1 : 0;
        });
}

void genInitSymbols() {
    for (const register_row &r : s_registers) {
        type_record *type = s_data_type(*r.base, NEAR_RANGE);
        if (r.volatility == VOLATILE_SET) type->is_volatile = 1;
        if (r.volatility == VOLATILE_CLEARED) type->is_volatile = 0;
        *r.global = s_external_symbol(r.name, type);
    }
    StackSym = s_external_symbol("_stack", s_data_type(char_type, FAR_RANGE));
#if KZ_EXTENDED_MODE
    RETVALsym = s_external_symbol("__RETVAL0", s_data_type(char_type, FAR_RANGE));
#else
    for (const routine_row &r : s_math_registers) *r.global = s_external_symbol(r.name, s_data_type(char_type, NEAR_RANGE));
    // The status byte keeps the signedness of plain char.
    type_record *flags = type_copy(char_type);
    flags->location = RAM_LOC;
    flags->range = NEAR_RANGE;
    FPFLAGSsym = s_external_symbol("__FPFLAGS", flags);
    FPFLAGSbitssym = s_external_symbol("__FPFLAGSbits", s_define_fpflagsbits_type());
#endif

    // Prototyped, in program memory with the default range, returning void.
    for (const routine_row &r : s_routines) *r.global = s_external_symbol(r.name, type_copy(void_function_type));
}

int is_runtime_routine(const sym_record *sym) { return s_is_one_of_rows(sym, s_routines); }

int is_math_register(const sym_record *sym) {
#if KZ_EXTENDED_MODE
    (void)sym;
    return 0;
#else
    return s_is_one_of_rows(sym, s_math_registers) || (sym && (sym == FPFLAGSsym || sym == FPFLAGSbitssym));
#endif
}

void genInit() {
    KZ_ASSERT(getInstSet(GetProcessor()) == _KZCXX);
    gen_init();
}

void genTranslate(stmt_entry *list, function_code_sink sink) {
    generate_code(list, sink);
    // The records code generation made in great numbers are all released
    // once each function's code was handed on: their memory goes to the
    // object writer.
    pcodell_trim_states();
    ocode_trim_pools();
}

void genFree() {}

ocode_t *obj_pragma(pragma_record *, long, const char *) {
    KZ_ASSERT(0 && "a pragma statement reached code generation");
    return nullptr;
}

#if KZ_EXTENDED_MODE
ocode_t *allocate_frame(int32_t auto_size, int32_t param_size, int32_t return_size, int multi_bank, long line,
                          const char *file) {
    if (!s_needs_frame(auto_size, param_size, return_size)) return nullptr;
    ocode_t *list = s_stack_move(nullptr, FSR2Lsym, 0, POSTINC1sym, 0, +1, line, file);
    if (multi_bank) list = s_stack_move(list, FSR2Lsym, 1, POSTINC1sym, 0, +1, line, file);
    list = s_move(list, FSR1Lsym, 0, FSR2Lsym, 0, line, file);
    if (multi_bank) list = s_move(list, FSR1Lsym, 1, FSR2Lsym, 1, line, file);
    list = s_fsr_steps(list, SUBFSR, 2, param_size + (multi_bank ? 2 : 1), 0, line, file);
    return s_fsr_steps(list, ADDFSR, 1, auto_size, +1, line, file);
}

ocode_t *deallocate_frame(int32_t auto_size, int32_t param_size, int32_t return_size, int multi_bank, long line,
                            const char *file) {
    if (!s_needs_frame(auto_size, param_size, return_size)) return nullptr;
    ocode_t *list = s_fsr_steps(nullptr, SUBFSR, 1, auto_size + 1, -1, line, file);
    if (multi_bank) list = s_stack_move(list, POSTDEC1sym, 0, FSR2Lsym, 1, -1, line, file);
    // FSR1 is left at the byte that held FSR2L: its value on entry.
    return s_move(list, INDF1sym, 0, FSR2Lsym, 0, line, file);
}
#else
// A function with parameters (its return reservation among them) or locals
// saves FSR2 above the arguments and makes the stack top its frame pointer.
ocode_t *allocate_frame(int32_t auto_size, int32_t param_size, int32_t, int multi_bank, long line,
                          const char *file) {
    if (auto_size <= 0 && param_size <= 0) return nullptr;
    ocode_t *list = s_move(nullptr, FSR2Lsym, 0, POSTINC1sym, 0, line, file);
    if (multi_bank) list = s_move(list, FSR2Lsym, 1, POSTINC1sym, 0, line, file);
    list = s_move(list, FSR1Lsym, 0, FSR2Lsym, 0, line, file);
    if (multi_bank) list = s_move(list, FSR1Lsym, 1, FSR2Lsym, 1, line, file);
    return objAppend(list, okz_stack_advance(auto_size, multi_bank ? 5 : 1, multi_bank, line, file));
}

// The locals released (keeping a 1-byte result in W), then FSR2 restored
// from the bytes below the frame; FSR1 ends where it was on entry.
ocode_t *deallocate_frame(int32_t auto_size, int32_t param_size, int32_t return_size, int multi_bank, long line,
                            const char *file) {
    ocode_t *list = okz_stack_release(auto_size, multi_bank ? 3 : 1, 1, return_size == 1, line, file);
    if (auto_size <= 0 && param_size <= 0) return list;
    list = objAppendInst(list, ikz_opWF(MOVF, POSTDEC1sym, 0, 1), line, file);
    if (multi_bank) list = s_move(list, POSTDEC1sym, 0, FSR2Lsym, 1, line, file);
    return s_move(list, INDF1sym, 0, FSR2Lsym, 0, line, file);
}
#endif

ocode_t *process_non_interrupt(int32_t auto_size, int32_t param_size, int32_t return_size, int multi_bank,
                                 ocode_t *body, long begin_line, const char *begin_file, long end_line,
                                 const char *end_file) {
    ocode_t *code = allocate_frame(auto_size, param_size, return_size, multi_bank, begin_line, begin_file);
    code = objAppend(code, body);
    code = objAppend(code, deallocate_frame(auto_size, param_size, return_size, multi_bank, end_line, end_file));
    return objAppendInst(code, ikz_RETURN(0), end_line, end_file);
}

ocode_t *okzProcessFunction(ocode_t *body, int32_t auto_size, int32_t param_size, sym_record *function,
                            long begin_line, const char *begin_file, long end_line, const char *end_file) {
    KZ_ASSERT(function != nullptr);
    if (function->interrupt)
        return process_interrupt(function->interrupt, auto_size, stack_multi_bank_flag, body, begin_line,
                                   begin_file, end_line, end_file);
    type_record *returns = type_function_return_type(function->data.var.type);
    int32_t return_size = ll_sizeof_type(returns);
    type_free(returns);
    return process_non_interrupt(auto_size, param_size, return_size, stack_multi_bank_flag, body, begin_line,
                                   begin_file, end_line, end_file);
}

namespace {

// ---- interrupt context: the decisions and the code ----

// The math registers: the extended build keeps them in __RETVAL0, saved as
// four bytes; the traditional build in the section MATH_DATA, saved as a
// section.
constexpr bool MATH_DATA_IS_SECTION = KZ_EXTENDED_MODE == 0;

// Which locations an interrupt saves, and what the change analyses found.
struct save_plan {
    bool status, bsr, wreg;  // low priority only
    bool fsr2h;              // with FSR1H copied into FSR2H
    bool multi_bank;
    bool fsr0, fsr2, math_data, tblptr, tblptru, tablat, prod, pclath, pclatu, tmpdata;
    int fsr0_test, math_test, tblptr_test, tblptru_test, tablat_test, prod_test, pclath_test, pclatu_test;
};

save_plan s_plan(const interrupt_entry *entry, int32_t auto_size, int multi_bank, const ocode_t *body) {
    const int *nosave = entry->nosave;
    const int *save = entry->save;
    int call = does_make_function_call(body);
    save_plan p{};
    p.fsr0_test = does_change_FSR0(body);
    p.math_test = does_change_MATH_DATA(body);
    p.tblptr_test = does_change_TBLPTR(body);
    p.tblptru_test = does_change_TBLPTRU(body);
    p.tablat_test = does_change_TABLAT(body);
    p.prod_test = does_change_PROD(body);
    p.pclath_test = does_change_PCLAT(body);
    p.pclatu_test = does_change_PCLATU(body);

    bool low = entry->priority == 0;
    bool large = memory_model != 0;
    p.multi_bank = multi_bank != 0;
    p.status = low && !nosave[NOSAVE_STATUS];
    p.bsr = low && !nosave[NOSAVE_BSR];
    p.wreg = low && !nosave[NOSAVE_WREG];
    p.fsr2h = !multi_bank;
    p.tmpdata = (call && !nosave[NOSAVE_TMPDATA]) || save[SAVE_TMPDATA];
    // Every call of user code changes the math registers, as far as the
    // analysis knows.
    p.math_data = (p.math_test && !nosave[NOSAVE_MATH_DATA]) || save[SAVE_MATH_DATA];
    // The section copies run through FSR0.
    bool copies = entry->section_item || p.tmpdata || (MATH_DATA_IS_SECTION && p.math_data);
    p.fsr0 = ((copies || p.fsr0_test) && !nosave[NOSAVE_FSR0]) || save[SAVE_FSR0];
#if KZ_EXTENDED_MODE
    p.fsr2 = (auto_size <= 0 && does_change_FSR2(body)) || save[SAVE_FSR2];
#else
    // With a frame, the frame code saves FSR2 itself.
    p.fsr2 = save[SAVE_FSR2] && auto_size <= 0;
#endif
    p.tblptr = ((call || p.tblptr_test) && !nosave[NOSAVE_TBLPTR]) || save[SAVE_TBLPTR];
    p.tblptru = ((p.tblptru_test == 1 || ((p.tblptr_test || p.tblptru_test) && large)) && !nosave[NOSAVE_TBLPTRU]) ||
                save[SAVE_TBLPTRU];
    p.tablat = ((call || p.tablat_test) && !nosave[NOSAVE_TABLAT]) || save[SAVE_TABLAT];
    p.prod = (p.prod_test && !nosave[NOSAVE_PROD]) || save[SAVE_PROD];
    p.pclath = ((call || p.pclath_test) && !nosave[NOSAVE_PCLATH]) || save[SAVE_PCLATH];
    p.pclatu = ((p.pclatu_test == 1 || ((p.pclath_test || p.pclatu_test) && large)) && !nosave[NOSAVE_PCLATU]) ||
               save[SAVE_PCLATU];
    // A nosave FSR0 that the section copies change is changed all the same.
    if (copies && !p.fsr0) p.fsr0_test = 1;
    return p;
}

// An analysis whose result 1 meets a nosave of the location.
void s_warn_nosave(int result, int nosave, const char *location) {
    if (result == 1 && nosave) post_error(2075, location);
}

// The messages of the locations that the interrupt changes but that the
// nosave list keeps from being saved, and of the minimal context that the
// nosave list leaves out of a low-priority interrupt.
void s_post_nosave_messages(const interrupt_entry *entry, const save_plan &p) {
    const int *nosave = entry->nosave;
    s_warn_nosave(p.fsr0_test, nosave[NOSAVE_FSR0], "FSR0");
#if KZ_EXTENDED_MODE
    s_warn_nosave(p.math_test, nosave[NOSAVE_MATH_DATA], "__RETVAL0 (MATH_DATA)");
#endif
    s_warn_nosave(p.tblptr_test, nosave[NOSAVE_TBLPTR], "TBLPTR");
    s_warn_nosave(p.tblptru_test, nosave[NOSAVE_TBLPTRU], "TBLPTRU");
    s_warn_nosave(p.tablat_test, nosave[NOSAVE_TABLAT], "TABLAT");
    s_warn_nosave(p.prod_test, nosave[NOSAVE_PROD], "PROD");
    s_warn_nosave(p.pclath_test, nosave[NOSAVE_PCLATH], "PCLATH");
    s_warn_nosave(p.pclatu_test, nosave[NOSAVE_PCLATU], "PCLATU");
    if (entry->priority == 0) {
        if (!p.status) post_error(3003, "STATUS");
        if (!p.bsr) post_error(3003, "BSR");
        if (!p.wreg) post_error(3003, "WREG");
    }
#if !KZ_EXTENDED_MODE
    if (!p.math_data) s_warn_nosave(p.math_test, nosave[NOSAVE_MATH_DATA], "MATH_DATA");
#endif
}

typedef std::vector<std::pair<sym_record *, int32_t>> byte_list;

// The bytes of the saved special registers, in the order they are pushed.
byte_list s_saved_register_bytes(const save_plan &p) {
    byte_list bytes;
    auto add = [&bytes](bool on, sym_record *sym, std::initializer_list<int32_t> offsets) {
        if (!on) return;
        for (int32_t o : offsets) bytes.emplace_back(sym, o);
    };
#if KZ_EXTENDED_MODE
    add(p.fsr0, FSR0Lsym, {0, 1});
    add(p.fsr2, FSR2Lsym, {0, 1});
    add(p.math_data, RETVALsym, {0, 1, 2, 3});
#else
    // Without -ls FSR2H is saved with the frame's bank anyway.
    if (p.multi_bank)
        add(p.fsr2, FSR2Lsym, {0, 1});
    else
        add(p.fsr2, FSR2Lsym, {0});
    add(p.fsr0, FSR0Lsym, {0, 1});
#endif
    add(p.tblptr, TBLPTRsym, {0, 1});
    add(p.tblptru, TBLPTRLsym, {2});
    add(p.tablat, TABLATsym, {0});
    add(p.prod, PRODLsym, {0, 1});
    add(p.pclath, PCLATHsym, {0});
    add(p.pclatu, PCLATUsym, {0});
    return bytes;
}

// Copies the bytes of a section between FSR0 and the software stack, one
// byte per MOVFF from from to to, until FSR0 equals the address whose low
// and high bytes the two MOVLW records load. The test comes first, so an
// empty section copies nothing; the whole address is compared, so a
// section of any size is copied whole. FSR0 holds 12 bits and steps from
// 0xFFF to 0x000 and back, so the address is compared in 12 bits: the
// byte before a section at 0x000 (0xFFFF from the linker) is the 0xFFF
// the restore loop reaches, and the byte past one ending at 0xFFF the 0x000
// of the save loop.
ocode_t *s_section_copy(ocode_t *list, sym_record *from, sym_record *to, inst_t *stop_low, inst_t *stop_high,
                        long line, const char *file) {
    list = objAppend(list, ocodeBranchLiteral(3, line, file));  // to the test
    list = s_move(list, from, 0, to, 0, line, file);
    list = objAppendInst(list, stop_low, line, file);
    list = objAppendInst(list, ikz_opWF(XORWF, FSR0Lsym, 0, 0), line, file);
    list = objAppend(list, ocodeBNZLiteral(-4, line, file));  // to the MOVFF
    list = objAppendInst(list, stop_high, line, file);
    list = objAppendInst(list, ikz_ANDLW(0x0F), line, file);
    list = objAppendInst(list, ikz_opWF(XORWF, FSR0Lsym, 1, 0), line, file);
    return objAppend(list, ocodeBNZLiteral(-8, line, file));
}

// Pushes a save-list item; returns the bytes counted for it.
int s_save_item(ocode_t **list, const save_node *item, long line, const char *file) {
    if (item->kind == SAVE_NODE_SYMBOL) {
        for (int i = 0; i < item->size; i++) *list = s_move(*list, item->sym, i, PREINC1sym, 0, line, file);
        return item->size;
    }
    KZ_ASSERT(item->kind == SAVE_NODE_SECTION);
    sym_record *section = item->sym;
    *list = objAppend(*list, okzLoadFSR(0, section, 0, line, file));
    // FSR0 runs from the section's start to one past its last byte.
    *list = s_section_copy(*list, POSTINC0sym, PREINC1sym, ikz_LSCNENDL(section, 1), ikz_LSCNENDH(section, 1), line,
                           file);
    return 1;
}

// Pops a save-list item back.
void s_restore_item(ocode_t **list, const save_node *item, long line, const char *file) {
    if (item->kind == SAVE_NODE_SYMBOL) {
        for (int i = item->size - 1; i >= 0; i--) *list = s_move(*list, POSTDEC1sym, 0, item->sym, i, line, file);
        return;
    }
    KZ_ASSERT(item->kind == SAVE_NODE_SECTION);
    sym_record *section = item->sym;
    *list = objAppend(*list, okzLoadScnEndFSR(section, 0, 0, line, file));
    // FSR0 runs from the section's last byte down to one before its start.
    *list = s_section_copy(*list, POSTDEC1sym, POSTDEC0sym, ikz_LADDRL(section, -1), ikz_LADDRH(section, -1), line,
                           file);
}

// A section the compiler saves joins the front of the save list; symbol is
// the section's name after a ".".
void s_save_section_first(interrupt_entry *entry, const char *symbol) {
    type_record *type = type_copy(void_type);
    type->location = RAM_LOC;
    type->range = FAR_RANGE;
    save_node *node = static_cast<save_node *>(zalloc(sizeof(save_node)));
    node->kind = SAVE_NODE_SECTION;
    node->sym = s_external_symbol(symbol, type);
    node->next = entry->save_list;
    if (entry->save_list) entry->save_list->prev = node;
    entry->save_list = node;
}

}  // namespace

ocode_t *process_interrupt(interrupt_entry *entry, int32_t auto_size, int multi_bank, ocode_t *body,
                             long begin_line, const char *begin_file, long end_line, const char *end_file) {
    // Messages of the framing name the interrupt function's declaration.
    std::string saved_file = yyfilename;
    long saved_line = yylineno;
    yyfilename = entry->function->file ? entry->function->file : "";
    yylineno = entry->function->line;

    save_plan plan = s_plan(entry, auto_size, multi_bank, body);
    s_post_nosave_messages(entry, plan);
    if (plan.tmpdata) s_save_section_first(entry, "..tmpdata");
    if (MATH_DATA_IS_SECTION && plan.math_data) s_save_section_first(entry, ".MATH_DATA");
    bool low = entry->priority == 0;
    long bl = begin_line;
    const char *bf = begin_file;
    long el = end_line;
    const char *ef = end_file;

    ocode_t *code = nullptr;
    int pushed = 0;
    if (plan.status) {
        code = s_move(code, STATUSsym, 0, PREINC1sym, 0, bl, bf);
        pushed++;
    }
    if (plan.bsr) {
        code = s_move(code, BSRsym, 0, PREINC1sym, 0, bl, bf);
        pushed++;
    }
    if (plan.wreg) {
        code = objAppend(code, okzMovWF(PREINC1sym, 0, 0, bl, bf));
        pushed++;
    }
    if (plan.fsr2h) {
        code = s_move(code, FSR2Lsym, 1, PREINC1sym, 0, bl, bf);
        code = s_move(code, FSR1Lsym, 1, FSR2Lsym, 1, bl, bf);
        pushed++;
    }
    byte_list registers = s_saved_register_bytes(plan);
    for (const auto &b : registers) code = s_move(code, b.first, b.second, PREINC1sym, 0, bl, bf);
    pushed += static_cast<int>(registers.size());
    const save_node *last_item = nullptr;
    for (const save_node *item = entry->save_list; item; item = item->next) {
        pushed += s_save_item(&code, item, bl, bf);
        last_item = item;
    }
    // FSR1 to the first free byte for the frame.
    code = objAppendInst(code, ikz_opWF(MOVF, POSTINC1sym, 0, 1), bl, bf);
    int total = pushed + 1;
    insert_in_stk_analysis_lst(code, +total, STK_ADJUST, nullptr);

    code = objAppend(code, allocate_frame(auto_size, 0, 0, multi_bank, bl, bf));
    code = objAppend(code, body);
    code = objAppend(code, deallocate_frame(auto_size, 0, 0, multi_bank, el, ef));

    code = objAppendInst(code, ikz_opWF(MOVF, POSTDEC1sym, 0, 1), el, ef);
    for (const save_node *item = last_item; item; item = item->prev) s_restore_item(&code, item, el, ef);
    for (auto b = registers.rbegin(); b != registers.rend(); ++b)
        code = s_move(code, POSTDEC1sym, 0, b->first, b->second, el, ef);
    if (plan.fsr2h) code = s_move(code, POSTDEC1sym, 0, FSR2Lsym, 1, el, ef);
    if (low) {
        if (plan.wreg) code = objAppendInst(code, ikz_opWF(MOVF, POSTDEC1sym, 0, 0), el, ef);
        if (plan.bsr) code = s_move(code, POSTDEC1sym, 0, BSRsym, 0, el, ef);
        if (plan.status) code = s_move(code, POSTDEC1sym, 0, STATUSsym, 0, el, ef);
    }
    insert_in_stk_analysis_lst(code, -total, STK_ADJUST, nullptr);
    // A high-priority interrupt returns with W, STATUS and BSR restored from
    // the shadow registers.
    code = objAppendInst(code, ikz_RETFIE(low ? 0 : 1), el, ef);

    yyfilename = saved_file;
    yylineno = saved_line;
    return code;
}

}  // namespace kz
