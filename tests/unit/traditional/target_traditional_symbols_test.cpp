// The traditional build's runtime symbols: the math-library registers with
// the status byte and its bit view, the 39 routines, and the two tests that
// tell routines and registers apart, checked against the runtime library's
// contract (its registers by role, its routines row by row) and against the
// simulator harness's stand-ins.
#include "codegen/codegen_fixture.h"

#include <cstring>
#include <vector>

#include "codegen/genlayer.h"
#include "mlib_runtime.h"

namespace codegen_test {
namespace {

struct named {
    const char *name;
    sym_record *const *global;
};

// A runtime symbol and the global the code generator keeps it in, which
// bears its name (the register's without the leading underscores) followed
// by sym.
#define ROUTINE(name) named{#name, &name##sym}
#define REGISTER(name) named{"__" #name, &name##sym}

// The math-library registers as the runtime library's contract lists them,
// by role.
struct register_role {
    const char *role;
    std::vector<named> registers;
};
const register_role s_register_roles[] = {
    {"exponent bytes of the floating-point arguments A and B", {REGISTER(AEXP), REGISTER(BEXP)}},
    {"argument A, and the result of every routine",
     {REGISTER(AARGB0), REGISTER(AARGB1), REGISTER(AARGB2), REGISTER(AARGB3), REGISTER(AARGB4), REGISTER(AARGB5),
      REGISTER(AARGB6), REGISTER(AARGB7)}},
    {"argument B", {REGISTER(BARGB0), REGISTER(BARGB1), REGISTER(BARGB2), REGISTER(BARGB3)}},
    {"the remainder of a division", {REGISTER(REMB0), REGISTER(REMB1), REGISTER(REMB2), REGISTER(REMB3)}},
    {"scratch bytes of the routines",
     {REGISTER(TEMP), REGISTER(TEMPB0), REGISTER(TEMPB1), REGISTER(TEMPB2), REGISTER(TEMPB3)}},
    {"the floating-point status byte", {REGISTER(FPFLAGS)}},
    {"the status byte seen as one-bit fields", {REGISTER(FPFLAGSbits)}},
};

// The routines as the runtime library's contract lists them: what each row
// of them does, and their names.
struct routine_row {
    const char *operation;
    std::vector<named> routines;
};
const routine_row s_routine_rows[] = {
    {"8 / 8 divide, unsigned and signed: the quotient in A, the remainder in REMB",
     {ROUTINE(FXD0808U), ROUTINE(FXD0808S)}},
    {"16 / 16 divide", {ROUTINE(FXD1616U), ROUTINE(FXD1616S)}},
    {"24 / 24 divide", {ROUTINE(FXD2424U), ROUTINE(FXD2424S)}},
    {"32 / 32 divide", {ROUTINE(FXD3232U), ROUTINE(FXD3232S)}},
    {"8 x 8 multiply", {ROUTINE(FXM0808U), ROUTINE(FXM0808S)}},
    {"16 x 16 multiply: the 32-bit product in A", {ROUTINE(FXM1616U), ROUTINE(FXM1616S)}},
    {"24 x 24 multiply: the 48-bit product in A", {ROUTINE(FXM2424U)}},
    {"24 x 24 signed, 32 x 32 unsigned and signed multiply",
     {ROUTINE(FXM2424S), ROUTINE(FXM3232U), ROUTINE(FXM3232S)}},
    {"32 x 32 multiply: the 64-bit product in A", {ROUTINE(FXM3232)}},
    {"float add, subtract, multiply and divide: A op B into A",
     {ROUTINE(FPA32), ROUTINE(FPS32), ROUTINE(FPM32), ROUTINE(FPD32)}},
    {"float to a 32-, 24-, 16- and 8-bit integer",
     {ROUTINE(INT3232), ROUTINE(INT3224), ROUTINE(INT3216), ROUTINE(INT3208)}},
    {"a signed, then an unsigned integer of 32, 24, 16 and 8 bits to float",
     {ROUTINE(FLO3232S), ROUTINE(FLO2432S), ROUTINE(FLO1632S), ROUTINE(FLO0832S), ROUTINE(FLO3232U),
      ROUTINE(FLO2432U), ROUTINE(FLO1632U), ROUTINE(FLO0832U)}},
    {"float compare: less, less or equal, greater, greater or equal, equal",
     {ROUTINE(TALTB32), ROUTINE(TALEB32), ROUTINE(TAGTB32), ROUTINE(TAGEB32), ROUTINE(TAEQB32)}},
    {"2 to the power of W on 16 bits: the result in PRODH:PRODL", {ROUTINE(pow2x16)}},
};

template <typename Row, size_t n>
std::vector<named> s_every(const Row (&rows)[n], std::vector<named> Row::*members) {
    std::vector<named> all;
    for (const Row &row : rows) all.insert(all.end(), (row.*members).begin(), (row.*members).end());
    return all;
}
const std::vector<named> s_math_registers = s_every(s_register_roles, &register_role::registers);
const std::vector<named> s_routines = s_every(s_routine_rows, &routine_row::routines);

// Every runtime symbol is external, declared at file scope without a source
// position, and found by its name.
void expect_external(const named &n) {
    sym_record *s = *n.global;
    ASSERT_NE(s, nullptr) << n.name;
    EXPECT_STREQ(s->name, n.name);
    EXPECT_EQ(s->linkage, EXTERNAL_LINKAGE) << n.name;
    EXPECT_EQ(s->data.var.sclass, EXTERN) << n.name;
    EXPECT_EQ(s->nesting_level, 0) << n.name;
    EXPECT_EQ(s->pos.line, 0) << n.name;
    EXPECT_EQ(sym_lookup_sym(n.name, 0), s) << n.name;
}

using TraditionalSymbols = Codegen;

TEST_F(TraditionalSymbols, MathRegistersAreAccessBankBytes) {
    ASSERT_EQ(s_math_registers.size(), 25u);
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
    ASSERT_EQ(s_routines.size(), 39u);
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
    EXPECT_EQ(listing(okzCallCMATHKZ(FXD1616Usym, {1, "t.c"})), (lines{"call FXD1616U, 0 / FXD1616U"}));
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
    ocode_t *routine = okzCallCMATHKZ(FPA32sym, {1, "t.c"});
    EXPECT_EQ(does_make_function_call(routine), 0);
    ocode_t *user = okzCallCMATHKZ(function("g"), {1, "t.c"});
    EXPECT_EQ(does_make_function_call(user), 1);
    ocode_t *literal = add(nullptr, ikz_RCALLliteral(-5));
    EXPECT_EQ(does_make_function_call(literal), 1);
    objFree(routine);
    objFree(user);
    objFree(literal);
}

// The simulator tests run traditional code with stand-ins of the routines
// and the registers at harness addresses: every routine and register of the
// contract has its stand-in or its address, and each of those is one of
// this build's.
TEST_F(TraditionalSymbols, TheSimulatorHarnessHasEveryRoutineAndRegister) {
    std::map<std::string, uint32_t> stand_ins = kz::mlib_symbols(kz::HARNESS_TRADITIONAL);
    const std::map<std::string, uint32_t> &registers = kz::harness_math_symbols();
    EXPECT_EQ(stand_ins.size(), s_routines.size());
    EXPECT_EQ(registers.size(), s_math_registers.size());
    for (const named &n : s_routines) EXPECT_EQ(stand_ins.count(n.name), 1u) << n.name << " has no stand-in";
    for (const named &n : s_math_registers) EXPECT_EQ(registers.count(n.name), 1u) << n.name << " has no address";
    for (const auto &[name, address] : stand_ins)
        EXPECT_TRUE(is_runtime_routine(sym_lookup_sym(name.c_str(), 0))) << name << " is no routine of this build";
    for (const auto &[name, address] : registers)
        EXPECT_TRUE(is_math_register(sym_lookup_sym(name.c_str(), 0))) << name << " is no register of this build";
}

}  // namespace
}  // namespace codegen_test
