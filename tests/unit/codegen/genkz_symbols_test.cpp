// The runtime symbols, checked against the code model's table of the
// registers, the machine's registers and the runtime library's naming rule:
// their types and declarations, and how instructions on them come out.
#include "codegen_fixture.h"

#include <map>
#include <string>
#include <vector>

#include "codegen/genkz.h"
#include "image.h"
#include "mlib_runtime.h"

namespace codegen_test {
namespace {

struct named {
    const char *name;
    sym_record *const *global;
};

// A register and the global the code generator keeps it in, which bears its
// name followed by sym.
#define REGISTER(name) named{#name, &name##sym}

// The special-function registers as the code model lists them, row by row:
// their names, their width in bytes and whether their type is volatile (the
// stepping, indexed and table registers are; the plain indirect ones, STATUS
// and TOS are not).
struct register_row {
    std::vector<named> registers;
    int bytes;
    int is_volatile;
};
const register_row s_register_rows[] = {
    {{REGISTER(BSR)}, 1, 0},
    {{REGISTER(STATUS)}, 1, 0},
    {{REGISTER(WREG)}, 1, 0},
    {{REGISTER(FSR0)}, 2, 0},
    {{REGISTER(FSR0L), REGISTER(FSR0H)}, 1, 0},
    {{REGISTER(INDF0)}, 1, 0},
    {{REGISTER(PREINC0), REGISTER(POSTINC0), REGISTER(POSTDEC0)}, 1, 1},
    {{REGISTER(FSR1)}, 2, 0},
    {{REGISTER(FSR1L), REGISTER(FSR1H)}, 1, 0},
    {{REGISTER(INDF1)}, 1, 0},
    {{REGISTER(POSTDEC1), REGISTER(PREINC1), REGISTER(POSTINC1)}, 1, 1},
    {{REGISTER(FSR2)}, 2, 0},
    {{REGISTER(FSR2L), REGISTER(FSR2H)}, 1, 0},
    {{REGISTER(INDF2)}, 1, 0},
    {{REGISTER(PREINC2), REGISTER(POSTINC2), REGISTER(POSTDEC2)}, 1, 1},
    {{REGISTER(PLUSW0), REGISTER(PLUSW1), REGISTER(PLUSW2)}, 1, 1},
    {{REGISTER(PROD)}, 2, 0},
    {{REGISTER(PRODL), REGISTER(PRODH)}, 1, 0},
    {{REGISTER(TBLPTR)}, 3, 1},
    {{REGISTER(TBLPTRL), REGISTER(TBLPTRH), REGISTER(TBLPTRU), REGISTER(TABLAT)}, 1, 1},
    {{REGISTER(PCL), REGISTER(PCLATH), REGISTER(PCLATU)}, 1, 1},
    {{REGISTER(TOS)}, 3, 0},
    {{REGISTER(STKPTR)}, 1, 1},
};

// Every runtime symbol is external, declared at file scope without a source
// position, and found by its name.
void expect_external(const char *name, const sym_record *s) {
    ASSERT_NE(s, nullptr) << name;
    EXPECT_STREQ(s->name, name);
    EXPECT_EQ(s->linkage, EXTERNAL_LINKAGE) << name;
    EXPECT_EQ(s->data.var.sclass, EXTERN) << name;
    EXPECT_EQ(s->nesting_level, 0) << name;
    EXPECT_EQ(s->pos.line, 0) << name;
    EXPECT_EQ(sym_lookup_sym(name, 0), s) << name;
}

// Each register is an unsigned access-bank variable of its row's width and
// volatility, and one of the machine's: a register of several bytes is the
// machine's name for the bytes its low, high (and upper) parts are.
TEST_F(Codegen, RegistersAreUnsignedExternalsInTheAccessBank) {
    const std::map<std::string, uint32_t> &machine = sim_sfr_addresses();
    size_t count = 0;
    for (const register_row &row : s_register_rows)
        for (const named &r : row.registers) {
            count++;
            const sym_record *s = *r.global;
            expect_external(r.name, s);
            if (!s) continue;
            const type_record *t = s->data.var.type;
            EXPECT_EQ(t->location, RAM_LOC) << r.name;
            EXPECT_EQ(t->is_signed, 0) << r.name;
            EXPECT_EQ(t->range, NEAR_RANGE) << r.name;
            EXPECT_EQ(ll_sizeof_type(t), row.bytes) << r.name;
            EXPECT_EQ(t->is_volatile, row.is_volatile) << r.name;
            auto at = machine.find(r.name);
            ASSERT_NE(at, machine.end()) << r.name << " is no register of the machine";
            for (int byte = 0; row.bytes > 1 && byte < row.bytes; byte++) {
                auto part = machine.find(std::string(r.name) + "LHU"[byte]);
                ASSERT_NE(part, machine.end()) << r.name << " byte " << byte;
                EXPECT_EQ(part->second, at->second + byte) << r.name << " byte " << byte;
            }
        }
    EXPECT_EQ(count, 40u);
    // The software stack and the return-value area lie in banked RAM.
    for (const named &r : {named{"_stack", &StackSym}, named{"__RETVAL0", &RETVALsym}}) {
        const sym_record *s = *r.global;
        expect_external(r.name, s);
        if (!s) continue;
        EXPECT_EQ(s->data.var.type->location, RAM_LOC) << r.name;
        EXPECT_EQ(s->data.var.type->is_signed, 0) << r.name;
        EXPECT_EQ(s->data.var.type->range, FAR_RANGE) << r.name;
        EXPECT_EQ(ll_sizeof_type(s->data.var.type), 1) << r.name;
    }
    // Being extern, none is allocated by the module.
    for (sym_record **p = list_first_t<sym_record *>(master_symbol_list); p; p = list_next_t(p))
        EXPECT_NE((*p)->kind, VARIABLE) << (*p)->name;
}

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

// The runtime library's routines by its naming rule: two underscores, the
// operation and the operand width in two digits, and for division and
// remainder the signedness; the floating-point routines and __pow2x16 by
// name.
std::vector<std::string> s_contract_routines() {
    std::vector<std::string> names;
    for (std::string width : {"08", "16", "24", "32"}) {
        for (std::string op : {"div", "mod"})
            for (std::string sign : {"s", "u"}) names.push_back("__" + op + width + sign);
        if (width != "08") names.push_back("__mul" + width);
        names.push_back("__castFP" + width);
        names.push_back("__cast" + width + "sFP");
        names.push_back("__cast" + width + "uFP");
    }
    for (std::string name : {"__addFP", "__subFP", "__mulFP", "__divFP", "__ltFP", "__gtFP", "__eqFP", "__pow2x16"})
        names.push_back(name);
    return names;
}

// Each routine is a prototyped function in program memory, and the
// simulator harness has a stand-in for each (and for nothing else).
TEST_F(Codegen, RuntimeRoutinesAreFunctionsInProgramMemory) {
    const std::vector<std::string> names = s_contract_routines();
    ASSERT_EQ(names.size(), 39u);
    std::map<std::string, uint32_t> stand_ins = kz::mlib_symbols(kz::HARNESS_EXTENDED);
    EXPECT_EQ(stand_ins.size(), names.size());
    for (const std::string &name : names) EXPECT_EQ(stand_ins.count(name), 1u) << name << " has no stand-in";
    const type_record *first_type = nullptr;
    for (const std::string &name : names) {
        sym_record *s = sym_lookup_sym(name.c_str(), 0);
        ASSERT_NE(s, nullptr) << name;
        EXPECT_EQ(is_runtime_routine(s), 1) << name;
        EXPECT_EQ(s->data.var.sclass, EXTERN);
        const type_record *t = s->data.var.type;
        EXPECT_EQ(t->kind, FUNCTION_TYPE);
        EXPECT_EQ(t->location, ROM_LOC);
        EXPECT_EQ(t->range, NEAR_RANGE);
        EXPECT_EQ(t->is_prototyped, 1);
        EXPECT_EQ(t->is_const, 0);
        EXPECT_EQ(t->next->data.basic.base, BT_VOID);
        EXPECT_EQ(t->next->range, FAR_RANGE);
        // each its own copy
        EXPECT_NE(t, first_type);
        first_type = t;
    }
    EXPECT_EQ(sym_lookup_sym("__pow2x16", 0), pow2x16sym);
    EXPECT_EQ(sym_lookup_sym("__div08u", 0), __div08usym);
    EXPECT_EQ(sym_lookup_sym("__eqFP", 0), __eqFPsym);
    EXPECT_EQ(is_runtime_routine(RETVALsym), 0);
    EXPECT_EQ(is_runtime_routine(function("f")), 0);
    EXPECT_EQ(is_runtime_routine(nullptr), 0);
    EXPECT_EQ(is_runtime_routine(TBLPTRDEREFsym), 0);
}

TEST_F(Codegen, ThePragmaRuleIsNeverReached) {
    EXPECT_DEATH(obj_pragma(nullptr, {1, "t.c"}), "Internal compiler error");
}

}  // namespace
}  // namespace codegen_test
