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
#include "codegen/target.h"
#include "common/alloc.h"
#include "common/assert.h"
#include "common/cerror.h"
#include "options/build.h"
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

}  // namespace

sym_record *gen_external_symbol(const char *name, type_record *type) {
    sym_record *sym = sym_create_symbol(name, type, EXTERNAL_LINKAGE, EXTERN);
    sym_declare_symbol(sym, 1, NO_POS);
    return sym;
}

type_record *gen_data_type(const type_record *base, int range) {
    type_record *type = type_copy(base);
    type->location = RAM_LOC;
    type->range = range;
    type->is_signed = 0;
    return type;
}

namespace {

ocode_t *s_move(ocode_t *list, sym_record *src, int32_t src_off, sym_record *dst, int32_t dst_off, src_pos pos) {
    return objAppend(list, okzMovFFX(1, src, src_off, dst, dst_off, pos));
}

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
// also use: every call where the routines may change them, else the calls
// of user code.
int s_routine_calls(const ocode_t *node) {
    if (this_target.routines_change_special_registers) return s_is_any_call(ocode_opcode(node)) ? 2 : 0;
    return s_user_calls(node);
}

}  // namespace

int does_make_function_call(const ocode_t *body) {
    return s_analyse(body, nullptr, false, [](const ocode_t *n) { return s_calls_user_code(n) ? 1 : 0; });
}

int does_change_MATH_DATA(const ocode_t *body) {
    // The math registers change by a write.
    if (this_build.math_data_section)
        return s_analyse(
            body, [](const operand &o) { return o.type == SYMBOL_OP && is_math_register(o.data.symbol.sym) != 0; },
            false, s_routine_calls);
    // The math bytes of __RETVAL0 change by any instruction naming them
    // with a destination.
    return s_analyse(
        body, [](const operand &o) { return s_names(o, RETVALsym, 0, 3); }, true, s_routine_calls);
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
        type_record *type = gen_data_type(*r.base, NEAR_RANGE);
        if (r.volatility == VOLATILE_SET) type->is_volatile = 1;
        if (r.volatility == VOLATILE_CLEARED) type->is_volatile = 0;
        *r.global = gen_external_symbol(r.name, type);
    }
    StackSym = gen_external_symbol("_stack", gen_data_type(char_type, FAR_RANGE));
    target_declare_runtime_data();
    // Prototyped, in program memory with the default range, returning void.
    for (const runtime_symbol &r : target_routines())
        *r.global = gen_external_symbol(r.name, type_copy(void_function_type));
}

int is_runtime_routine(const sym_record *sym) {
    if (!sym) return 0;
    for (const runtime_symbol &r : target_routines())
        if (*r.global == sym) return 1;
    return 0;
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

ocode_t *obj_pragma(pragma_record *, src_pos) {
    KZ_ASSERT(0 && "a pragma statement reached code generation");
    return nullptr;
}

ocode_t *process_non_interrupt(int32_t auto_size, int32_t param_size, int32_t return_size, int multi_bank,
                                 ocode_t *body, src_pos begin_pos, src_pos end_pos) {
    ocode_t *code = allocate_frame(auto_size, param_size, return_size, multi_bank, begin_pos);
    code = objAppend(code, body);
    code = objAppend(code, deallocate_frame(auto_size, param_size, return_size, multi_bank, end_pos));
    return objAppendInst(code, ikz_RETURN(0), end_pos);
}

ocode_t *okzProcessFunction(ocode_t *body, int32_t auto_size, int32_t param_size, sym_record *function,
                            src_pos begin_pos, src_pos end_pos) {
    KZ_ASSERT(function != nullptr);
    if (function->interrupt)
        return process_interrupt(function->interrupt, auto_size, stack_multi_bank_flag, body, begin_pos, end_pos);
    type_record *returns = type_function_return_type(function->data.var.type);
    int32_t return_size = ll_sizeof_type(returns);
    type_free(returns);
    return process_non_interrupt(auto_size, param_size, return_size, stack_multi_bank_flag, body, begin_pos, end_pos);
}

namespace {

// ---- interrupt context: the decisions and the code ----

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
    bool copies = entry->section_item || p.tmpdata || (this_build.math_data_section && p.math_data);
    p.fsr0 = ((copies || p.fsr0_test) && !nosave[NOSAVE_FSR0]) || save[SAVE_FSR0];
    p.fsr2 = target_interrupt_saves_fsr2(save[SAVE_FSR2] != 0, auto_size, body);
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
    if (!this_build.math_data_section) s_warn_nosave(p.math_test, nosave[NOSAVE_MATH_DATA], "__RETVAL0 (MATH_DATA)");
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
    // The section is told of only when it stays unsaved.
    if (this_build.math_data_section && !p.math_data)
        s_warn_nosave(p.math_test, nosave[NOSAVE_MATH_DATA], "MATH_DATA");
}

typedef std::vector<std::pair<sym_record *, int32_t>> byte_list;

// The bytes of the saved special registers, in the order they are pushed.
byte_list s_saved_register_bytes(const save_plan &p) {
    byte_list bytes;
    auto add = [&bytes](bool on, sym_record *sym, std::initializer_list<int32_t> offsets) {
        if (!on) return;
        for (int32_t o : offsets) bytes.emplace_back(sym, o);
    };
    target_interrupt_fsr_bytes(bytes, p.fsr0, p.fsr2, p.multi_bank);
    // Math data outside a section are pushed as registers.
    add(p.math_data && !this_build.math_data_section, RETVALsym, {0, 1, 2, 3});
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
                        src_pos pos) {
    list = objAppend(list, ocodeBranchLiteral(3, pos));  // to the test
    list = s_move(list, from, 0, to, 0, pos);
    list = objAppendInst(list, stop_low, pos);
    list = objAppendInst(list, ikz_opWF(XORWF, FSR0Lsym, 0, 0), pos);
    list = objAppend(list, ocodeBNZLiteral(-4, pos));  // to the MOVFF
    list = objAppendInst(list, stop_high, pos);
    list = objAppendInst(list, ikz_ANDLW(0x0F), pos);
    list = objAppendInst(list, ikz_opWF(XORWF, FSR0Lsym, 1, 0), pos);
    return objAppend(list, ocodeBNZLiteral(-8, pos));
}

// Pushes a save-list item; returns the bytes counted for it.
int s_save_item(ocode_t **list, const save_node *item, src_pos pos) {
    if (item->kind == SAVE_NODE_SYMBOL) {
        for (int i = 0; i < item->size; i++) *list = s_move(*list, item->sym, i, PREINC1sym, 0, pos);
        return item->size;
    }
    KZ_ASSERT(item->kind == SAVE_NODE_SECTION);
    sym_record *section = item->sym;
    *list = objAppend(*list, okzLoadFSR(0, section, 0, pos));
    // FSR0 runs from the section's start to one past its last byte.
    *list = s_section_copy(*list, POSTINC0sym, PREINC1sym, ikz_LSCNENDL(section, 1), ikz_LSCNENDH(section, 1), pos);
    return 1;
}

// Pops a save-list item back.
void s_restore_item(ocode_t **list, const save_node *item, src_pos pos) {
    if (item->kind == SAVE_NODE_SYMBOL) {
        for (int i = item->size - 1; i >= 0; i--) *list = s_move(*list, POSTDEC1sym, 0, item->sym, i, pos);
        return;
    }
    KZ_ASSERT(item->kind == SAVE_NODE_SECTION);
    sym_record *section = item->sym;
    *list = objAppend(*list, okzLoadScnEndFSR(section, 0, 0, pos));
    // FSR0 runs from the section's last byte down to one before its start.
    *list = s_section_copy(*list, POSTDEC1sym, POSTDEC0sym, ikz_LADDRL(section, -1), ikz_LADDRH(section, -1), pos);
}

// A section the compiler saves joins the front of the save list; symbol is
// the section's name after a ".".
void s_save_section_first(interrupt_entry *entry, const char *symbol) {
    type_record *type = type_copy(void_type);
    type->location = RAM_LOC;
    type->range = FAR_RANGE;
    save_node *node = static_cast<save_node *>(zalloc(sizeof(save_node)));
    node->kind = SAVE_NODE_SECTION;
    node->sym = gen_external_symbol(symbol, type);
    node->next = entry->save_list;
    if (entry->save_list) entry->save_list->prev = node;
    entry->save_list = node;
}

}  // namespace

ocode_t *process_interrupt(interrupt_entry *entry, int32_t auto_size, int multi_bank, ocode_t *body,
                             src_pos begin_pos, src_pos end_pos) {
    // Messages of the framing name the interrupt function's declaration.
    std::string saved_file = yyfilename;
    long saved_line = yylineno;
    yyfilename = entry->function->pos.file ? entry->function->pos.file : "";
    yylineno = entry->function->pos.line;

    save_plan plan = s_plan(entry, auto_size, multi_bank, body);
    s_post_nosave_messages(entry, plan);
    if (plan.tmpdata) s_save_section_first(entry, "..tmpdata");
    if (this_build.math_data_section && plan.math_data) s_save_section_first(entry, ".MATH_DATA");
    bool low = entry->priority == 0;

    ocode_t *code = nullptr;
    int pushed = 0;
    if (plan.status) {
        code = s_move(code, STATUSsym, 0, PREINC1sym, 0, begin_pos);
        pushed++;
    }
    if (plan.bsr) {
        code = s_move(code, BSRsym, 0, PREINC1sym, 0, begin_pos);
        pushed++;
    }
    if (plan.wreg) {
        code = objAppend(code, okzMovWF(PREINC1sym, 0, 0, begin_pos));
        pushed++;
    }
    if (plan.fsr2h) {
        code = s_move(code, FSR2Lsym, 1, PREINC1sym, 0, begin_pos);
        code = s_move(code, FSR1Lsym, 1, FSR2Lsym, 1, begin_pos);
        pushed++;
    }
    byte_list registers = s_saved_register_bytes(plan);
    for (const auto &b : registers) code = s_move(code, b.first, b.second, PREINC1sym, 0, begin_pos);
    pushed += static_cast<int>(registers.size());
    const save_node *last_item = nullptr;
    for (const save_node *item = entry->save_list; item; item = item->next) {
        pushed += s_save_item(&code, item, begin_pos);
        last_item = item;
    }
    // FSR1 to the first free byte for the frame.
    code = objAppendInst(code, ikz_opWF(MOVF, POSTINC1sym, 0, 1), begin_pos);
    int total = pushed + 1;
    insert_in_stk_analysis_lst(code, +total, STK_ADJUST, nullptr);

    code = objAppend(code, allocate_frame(auto_size, 0, 0, multi_bank, begin_pos));
    code = objAppend(code, body);
    code = objAppend(code, deallocate_frame(auto_size, 0, 0, multi_bank, end_pos));

    code = objAppendInst(code, ikz_opWF(MOVF, POSTDEC1sym, 0, 1), end_pos);
    for (const save_node *item = last_item; item; item = item->prev) s_restore_item(&code, item, end_pos);
    for (auto b = registers.rbegin(); b != registers.rend(); ++b)
        code = s_move(code, POSTDEC1sym, 0, b->first, b->second, end_pos);
    if (plan.fsr2h) code = s_move(code, POSTDEC1sym, 0, FSR2Lsym, 1, end_pos);
    if (low) {
        if (plan.wreg) code = objAppendInst(code, ikz_opWF(MOVF, POSTDEC1sym, 0, 0), end_pos);
        if (plan.bsr) code = s_move(code, POSTDEC1sym, 0, BSRsym, 0, end_pos);
        if (plan.status) code = s_move(code, POSTDEC1sym, 0, STATUSsym, 0, end_pos);
    }
    insert_in_stk_analysis_lst(code, -total, STK_ADJUST, nullptr);
    // A high-priority interrupt returns with W, STATUS and BSR restored from
    // the shadow registers.
    code = objAppendInst(code, ikz_RETFIE(low ? 0 : 1), end_pos);

    yyfilename = saved_file;
    yylineno = saved_line;
    return code;
}

}  // namespace kz
