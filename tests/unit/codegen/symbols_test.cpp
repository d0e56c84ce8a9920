// The runtime symbols: their order, types and declarations, and how
// instructions on them come out.
#include "codegen_fixture.h"

#include "codegen/genkz.h"

namespace codegen_test {
namespace {

// Expected names, matched by index with the symbol pointers in the next test. Each entry serves
// both as the name the record must carry and as the key for looking it up, so a new register needs
// its name here and its pointer there at the same position.
const char *const s_register_order[] = {
    "BSR",     "STATUS",   "WREG",     "FSR0",     "FSR0L",    "FSR0H",   "INDF0",   "PREINC0",  "POSTINC0",
    "POSTDEC0", "FSR1",    "FSR1L",    "FSR1H",    "INDF1",    "POSTDEC1", "PREINC1", "POSTINC1", "FSR2",
    "FSR2L",   "FSR2H",    "INDF2",    "PREINC2",  "POSTINC2", "POSTDEC2", "PLUSW0",  "PLUSW1",   "PLUSW2",
    "PROD",    "PRODL",    "PRODH",    "TBLPTR",   "TBLPTRL",  "TBLPTRH",  "TBLPTRU", "TABLAT",   "PCL",
    "PCLATH",  "PCLATU",   "TOS",      "STKPTR",   "_stack",   "__RETVAL0",
};

TEST_F(Codegen, RegistersAreUnsignedExternalsInTheAccessBank) {
    sym_record *const globals[] = {
        BSRsym,      STATUSsym,   WREGsym,    FSR0sym,     FSR0Lsym,    FSR0Hsym,    INDF0sym,   PREINC0sym,
        POSTINC0sym, POSTDEC0sym, FSR1sym,    FSR1Lsym,    FSR1Hsym,    INDF1sym,    POSTDEC1sym, PREINC1sym,
        POSTINC1sym, FSR2sym,     FSR2Lsym,   FSR2Hsym,    INDF2sym,    PREINC2sym,  POSTINC2sym, POSTDEC2sym,
        PLUSW0sym,   PLUSW1sym,   PLUSW2sym,  PRODsym,     PRODLsym,    PRODHsym,    TBLPTRsym,  TBLPTRLsym,
        TBLPTRHsym,  TBLPTRUsym,  TABLATsym,  PCLsym,      PCLATHsym,   PCLATUsym,   TOSsym,     STKPTRsym,
        StackSym,    RETVALsym,
    };
    // The loop takes its bound from the pointer table and uses it to index the name table, so
    // unequal lengths have to stop the test here.
    ASSERT_EQ(std::size(globals), std::size(s_register_order));
    for (size_t i = 0; i < std::size(globals); i++) {
        sym_record *s = globals[i];
        ASSERT_NE(s, nullptr) << s_register_order[i];
        EXPECT_STREQ(s->name, s_register_order[i]);
        EXPECT_EQ(s->linkage, EXTERNAL_LINKAGE);
        EXPECT_EQ(s->data.var.sclass, EXTERN);
        EXPECT_EQ(s->nesting_level, 0);
        EXPECT_EQ(s->line, 0);
        // The lookup must return the very record the global points to; an equal copy would fail
        // this pointer comparison.
        EXPECT_EQ(sym_lookup_sym(s_register_order[i], 0), s);
        const type_record *t = s->data.var.type;
        EXPECT_EQ(t->location, RAM_LOC);
        EXPECT_EQ(t->is_signed, 0) << s->name;
        // _stack and __RETVAL0 are expected far and the other entries near, the difference the
        // printed access bit shows in the next test.
        bool far = s == StackSym || s == RETVALsym;
        EXPECT_EQ(t->range, far ? FAR_RANGE : NEAR_RANGE) << s->name;
    }
    // Sizes are in bytes: FSR0 spans the FSR0L and FSR0H pair, TBLPTR its L, H and U parts, which
    // gives 2 and 3.
    EXPECT_EQ(ll_sizeof_type(FSR0sym->data.var.type), 2);
    EXPECT_EQ(ll_sizeof_type(TBLPTRsym->data.var.type), 3);
    EXPECT_EQ(ll_sizeof_type(TOSsym->data.var.type), 3);
    EXPECT_EQ(ll_sizeof_type(WREGsym->data.var.type), 1);
    // volatile: set for the auto-stepping and table registers, not for the
    // plain indirect ones
    EXPECT_EQ(POSTINC1sym->data.var.type->is_volatile, 1);
    EXPECT_EQ(PLUSW2sym->data.var.type->is_volatile, 1);
    EXPECT_EQ(TABLATsym->data.var.type->is_volatile, 1);
    EXPECT_EQ(STATUSsym->data.var.type->is_volatile, 0);
    EXPECT_EQ(INDF0sym->data.var.type->is_volatile, 0);
    EXPECT_EQ(WREGsym->data.var.type->is_volatile, 0);
    // Being extern, none is allocated by the module.
    for (sym_record **p = list_first_t<sym_record *>(master_symbol_list); p; p = list_next_t(p))
        EXPECT_NE((*p)->kind, VARIABLE) << (*p)->name;
}

// Near WREG comes out with 0 as its last operand, the access bank, while far __RETVAL0 and _stack
// come out with 1, the bank BSR selects. The builders' last argument runs the other way here: 1 is
// passed where 0 is printed, and 0 where 1 is printed.
TEST_F(Codegen, TheAccessBitFollowsTheRuntimeSymbolsRange) {
    inst_t *w = ikz_MOVWF(WREGsym, 0, 1);
    inst_t *r = ikz_MOVWF(RETVALsym, 0, 0);
    inst_t *s = ikz_CLRF(StackSym, 0, 0);
    EXPECT_STREQ(inst_print(w), "movwf WREG, 0");
    EXPECT_STREQ(inst_print(r), "movwf __RETVAL0, 1");
    EXPECT_STREQ(inst_print(s), "clrf _stack, 1");
    inst_free(w);
    inst_free(r);
    inst_free(s);
}

TEST_F(Codegen, RuntimeRoutinesAreFunctionsInProgramMemory) {
    const char *const names[] = {
        "__div08u",   "__div08s",   "__mod08u",   "__mod08s",   "__div16u",    "__div16s",    "__mod16u",
        "__mod16s",   "__div24u",   "__div24s",   "__mod24u",   "__mod24s",    "__div32u",    "__div32s",
        "__mod32u",   "__mod32s",   "__mul16",    "__mul24",    "__mul32",     "__addFP",     "__subFP",
        "__mulFP",    "__divFP",    "__castFP32", "__castFP24", "__castFP16",  "__castFP08",  "__cast32sFP",
        "__cast24sFP", "__cast16sFP", "__cast08sFP", "__cast32uFP", "__cast24uFP", "__cast16uFP", "__cast08uFP",
        "__ltFP",     "__gtFP",     "__eqFP",     "__pow2x16",
    };
    // Holds the type record of the preceding name, so the inequality check compares neighbours in
    // the list. It starts as null, which the first record differs from.
    const type_record *first_type = nullptr;
    for (const char *name : names) {
        sym_record *s = sym_lookup_sym(name, 0);
        ASSERT_NE(s, nullptr) << name;
        EXPECT_EQ(is_runtime_routine(s), 1) << name;
        EXPECT_EQ(s->data.var.sclass, EXTERN);
        const type_record *t = s->data.var.type;
        EXPECT_EQ(t->kind, FUNCTION_TYPE);
        EXPECT_EQ(t->location, ROM_LOC);
        EXPECT_EQ(t->range, NEAR_RANGE);
        EXPECT_EQ(t->is_prototyped, 1);
        EXPECT_EQ(t->is_const, 0);
        // The function type links on to a void type that is far, although the function type itself
        // is near.
        EXPECT_EQ(t->next->data.basic.base, BT_VOID);
        EXPECT_EQ(t->next->range, FAR_RANGE);
        // each its own copy
        EXPECT_NE(t, first_type);
        first_type = t;
    }
    // Three spot checks that the lookup by name and the global pointer lead to one record.
    EXPECT_EQ(sym_lookup_sym("__pow2x16", 0), pow2x16sym);
    EXPECT_EQ(sym_lookup_sym("__div08u", 0), __div08usym);
    EXPECT_EQ(sym_lookup_sym("__eqFP", 0), __eqFPsym);
    // Counterexamples: a runtime variable, an ordinary function, a null symbol and TBLPTRDEREFsym
    // must give 0.
    EXPECT_EQ(is_runtime_routine(RETVALsym), 0);
    EXPECT_EQ(is_runtime_routine(function("f")), 0);
    EXPECT_EQ(is_runtime_routine(nullptr), 0);
    EXPECT_EQ(is_runtime_routine(TBLPTRDEREFsym), 0);
}

TEST_F(Codegen, ThePragmaRuleIsNeverReached) {
    // A death test runs the statement in a child process, so the internal error ends that child
    // and the remaining tests go on.
    EXPECT_DEATH(obj_pragma(nullptr, 1, "t.c"), "Internal compiler error");
}

}  // namespace
}  // namespace codegen_test
