// The traditional build's runtime symbols: the math-library registers with
// the status byte and its bit view, the 39 routines, and the two tests that
// tell routines and registers apart.
#include "codegen/codegen_fixture.h"

#include <cstring>

#include "codegen/genlayer.h"
#include "mlib_runtime.h"

namespace codegen_test {
namespace {

struct named {
    const char *name;
    sym_record *const *global;
};

// In the order genInitSymbols creates them.
const named s_math_registers[] = {
    {"__AEXP", &AEXPsym},     {"__BEXP", &BEXPsym},     {"__AARGB0", &AARGB0sym}, {"__AARGB1", &AARGB1sym},
    {"__AARGB2", &AARGB2sym}, {"__AARGB3", &AARGB3sym}, {"__AARGB4", &AARGB4sym}, {"__AARGB5", &AARGB5sym},
    {"__AARGB6", &AARGB6sym}, {"__AARGB7", &AARGB7sym}, {"__BARGB1", &BARGB1sym}, {"__BARGB0", &BARGB0sym},
    {"__BARGB2", &BARGB2sym}, {"__BARGB3", &BARGB3sym}, {"__REMB1", &REMB1sym},   {"__REMB2", &REMB2sym},
    {"__REMB3", &REMB3sym},   {"__REMB0", &REMB0sym},   {"__TEMP", &TEMPsym},     {"__TEMPB0", &TEMPB0sym},
    {"__TEMPB1", &TEMPB1sym}, {"__TEMPB2", &TEMPB2sym}, {"__TEMPB3", &TEMPB3sym}, {"__FPFLAGS", &FPFLAGSsym},
    {"__FPFLAGSbits", &FPFLAGSbitssym},
};

const named s_routines[] = {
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

// Every runtime symbol is external, declared at file scope without a source
// position, and found by its name.
void expect_external(const named &n) {
    sym_record *s = *n.global;
    ASSERT_NE(s, nullptr) << n.name;
    EXPECT_STREQ(s->name, n.name);
    EXPECT_EQ(s->linkage, EXTERNAL_LINKAGE) << n.name;
    EXPECT_EQ(s->data.var.sclass, EXTERN) << n.name;
    EXPECT_EQ(s->nesting_level, 0) << n.name;
    EXPECT_EQ(s->line, 0) << n.name;
    EXPECT_EQ(sym_lookup_sym(n.name, 0), s) << n.name;
}

using TraditionalSymbols = Codegen;

TEST_F(TraditionalSymbols, MathRegistersAreAccessBankBytes) {
    ASSERT_EQ(std::size(s_math_registers), 25u);
    for (const named &n : s_math_registers) {
        expect_external(n);
        const type_record *t = (*n.global)->data.var.type;
        EXPECT_EQ(t->location, RAM_LOC) << n.name;
        EXPECT_EQ(t->range, NEAR_RANGE) << n.name;
        if (*n.global == FPFLAGSbitssym) continue;
        EXPECT_EQ(t->kind, BASIC_TYPE) << n.name;
        EXPECT_EQ(ll_sizeof_type(t), 1) << n.name;
        // The status byte is a plain char; every other register is unsigned.
        EXPECT_EQ(t->is_signed, *n.global == FPFLAGSsym ? char_type->is_signed : 0) << n.name;
        // Instructions on them use the access bank.
        inst_t *ins = ikz_MOVWF(*n.global, 1, 1);
        EXPECT_EQ(std::string(inst_print(ins)), std::string("movwf ") + n.name + " + 1, 0");
        inst_free(ins);
    }
    // The extended build's return-value area does not exist here.
    EXPECT_EQ(RETVALsym, nullptr);
    EXPECT_NE(StackSym, nullptr);
    EXPECT_EQ(StackSym->data.var.type->range, FAR_RANGE);
}

TEST_F(TraditionalSymbols, TheStatusByteFollowsPlainChar) {
    // A module compiled with unsigned plain chars (-k).
    TearDown();
    plain_char_signed_flag = 0;
    SetUp();
    EXPECT_EQ(FPFLAGSsym->data.var.type->is_signed, 0);
    TearDown();
    plain_char_signed_flag = 1;
    SetUp();
    EXPECT_EQ(FPFLAGSsym->data.var.type->is_signed, 1);
}

TEST_F(TraditionalSymbols, TheStatusBitsAreEightOneBitFields) {
    const type_record *t = FPFLAGSbitssym->data.var.type;
    ASSERT_EQ(t->kind, SUE_TYPE);
    EXPECT_EQ(t->is_volatile, 1);
    const tag_entry *tag = t->data.sue.tag;
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(strncmp(tag->name, "__tag_", 6), 0) << tag->name;
    EXPECT_EQ(sym_lookup_tag(tag->name, 0), tag);
    ASSERT_NE(tag->sue, nullptr);
    EXPECT_EQ(tag->sue->type, STRUCT_TAG);
    EXPECT_EQ(tag->sue->size, 0);
    const char *const names[] = {"IOV", "FOV", "FUN", "FDZ", "NAN", "DOM", "RND", "SAT"};
    int bit = 0;
    for (const su_member *m = tag->sue->data.su.members; m; m = m->next, bit++) {
        ASSERT_LT(bit, 8);
        EXPECT_STREQ(m->name, names[bit]);
        EXPECT_EQ(m->offset, 0) << m->name;
        EXPECT_EQ(m->is_bitfield, 1) << m->name;
        EXPECT_EQ(m->bit_offset, bit) << m->name;
        EXPECT_EQ(m->bit_width, 1) << m->name;
        EXPECT_EQ(m->type->is_signed, 0) << m->name;
        EXPECT_EQ(m->type->bit_width, 1) << m->name;
        EXPECT_EQ(m->type->bit_offset, bit) << m->name;
    }
    EXPECT_EQ(bit, 8);
    EXPECT_EQ(type_lookup_su_member(tag->sue, "RND")->bit_offset, 6);
}

TEST_F(TraditionalSymbols, RoutinesArePrototypedFunctionsInProgramMemory) {
    ASSERT_EQ(std::size(s_routines), 39u);
    for (const named &n : s_routines) {
        expect_external(n);
        const type_record *t = (*n.global)->data.var.type;
        EXPECT_EQ(t->kind, FUNCTION_TYPE) << n.name;
        EXPECT_EQ(t->location, ROM_LOC) << n.name;
        EXPECT_EQ(t->range, trnGetDefaultRange(ROM_LOC)) << n.name;
        EXPECT_EQ(t->is_prototyped, 1) << n.name;
        ASSERT_NE(t->next, nullptr);
        EXPECT_EQ(t->next->data.basic.base, BT_VOID) << n.name;
    }
    // A call of one is a CALL with its second word.
    EXPECT_EQ(listing(okzCallCMATHKZ(FXD1616Usym, 1, "t.c")), (lines{"call FXD1616U, 0 / FXD1616U"}));
    // The extended build's routines do not exist here.
    EXPECT_EQ(__div08usym, nullptr);
    EXPECT_EQ(sym_lookup_sym("__div08u", 0), nullptr);
}

TEST_F(TraditionalSymbols, RoutinesAndRegistersAreToldApart) {
    for (const named &n : s_routines) {
        EXPECT_EQ(is_runtime_routine(*n.global), 1) << n.name;
        EXPECT_EQ(is_math_register(*n.global), 0) << n.name;
    }
    for (const named &n : s_math_registers) {
        EXPECT_EQ(is_math_register(*n.global), 1) << n.name;
        EXPECT_EQ(is_runtime_routine(*n.global), 0) << n.name;
    }
    for (sym_record *s : {WREGsym, PRODLsym, StackSym, function("f"), static_cast<sym_record *>(nullptr)}) {
        EXPECT_EQ(is_runtime_routine(s), 0);
        EXPECT_EQ(is_math_register(s), 0);
    }
    // A call of a routine is no call of user code; a call of a function, and
    // an RCALL by a literal, are.
    ocode_t *routine = okzCallCMATHKZ(FPA32sym, 1, "t.c");
    EXPECT_EQ(does_make_function_call(routine), 0);
    ocode_t *user = okzCallCMATHKZ(function("g"), 1, "t.c");
    EXPECT_EQ(does_make_function_call(user), 1);
    ocode_t *literal = add(nullptr, ikz_RCALLliteral(-5));
    EXPECT_EQ(does_make_function_call(literal), 1);
    objFree(routine);
    objFree(user);
    objFree(literal);
}

// The simulator tests run traditional code with stand-ins of the routines
// and the registers at harness addresses: every routine and register this
// build declares has its stand-in or its address, and nothing else has.
TEST_F(TraditionalSymbols, TheSimulatorHarnessHasEveryRoutineAndRegister) {
    std::map<std::string, uint32_t> stand_ins = kz::mlib_symbols(kz::HARNESS_TRADITIONAL);
    const std::map<std::string, uint32_t> &registers = kz::harness_math_symbols();
    EXPECT_EQ(stand_ins.size(), std::size(s_routines));
    EXPECT_EQ(registers.size(), std::size(s_math_registers));
    for (const auto &[name, address] : stand_ins)
        EXPECT_TRUE(is_runtime_routine(sym_lookup_sym(name.c_str(), 0))) << name << " is no routine of this build";
    for (const auto &[name, address] : registers)
        EXPECT_TRUE(is_math_register(sym_lookup_sym(name.c_str(), 0))) << name << " is no register of this build";
}

}  // namespace
}  // namespace codegen_test
