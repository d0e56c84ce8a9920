// The traditional build's object records, read back from the file: the call
// entries after each function's own in call-list order, the interrupt
// priority entry, the limits of the one-byte entry count (1073, 1072), the
// alias symbols at their parameter's address, the activation-record
// section's number and the file header's flags.
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "object/coffutil.h"
#include "object/emitter.h"
#include "translate/translation_fixture.h"

namespace translation_test {
namespace {

struct coff_deleter {
    void operator()(Coff *c) const { coff_free(c); }
};
using coff_ptr = std::unique_ptr<Coff, coff_deleter>;

class TraditionalObject : public Translation {
protected:
    std::string dir;
    coff_ptr coff;

    void SetUp() override {
        Translation::SetUp();
        char templ[] = "/tmp/kz-trad-obj-XXXXXX";
        ASSERT_NE(mkdtemp(templ), nullptr);
        dir = templ;
    }
    void TearDown() override {
        coff.reset();
        std::filesystem::remove_all(dir);
        Translation::TearDown();
    }

    // Translates the text and writes its object; the diagnostics of both.
    std::string compile(const std::string &text) {
        translation t = translate(text);
        std::string path = dir + "/prog.o";
        std::filesystem::remove(path);
        std::string out = t.output + kz_test::capture_stdout([&] { emit_write_object_file(path.c_str()); });
        coff.reset(std::filesystem::exists(path) ? coff_read(path.c_str()) : nullptr);
        return out;
    }

    // The index of the symbol of that name.
    uint32_t index_of(const char *name) const {
        for (uint32_t i = 0; i < coff->filehdr.f_nsyms; i += 1 + coff->symbols[i].sym.n_numaux)
            if (coff_get_name(coff.get(), coff->symbols[i].sym.n_name) == name) return i;
        ADD_FAILURE() << "no symbol " << name;
        return 0;
    }
    const coff_syment &symbol(const char *name) const { return coff->symbols[index_of(name)].sym; }
    const coff_auxent &aux(const char *name, int n) const { return coff->symbols[index_of(name) + 1 + n].aux; }
    // The callee indices of a function's call entries, in file order.
    std::vector<uint32_t> callees(const char *name, bool isr = false) const {
        std::vector<uint32_t> r;
        int n = symbol(name).n_numaux - (isr ? 1 : 0);
        for (int i = 1; i < n; i++) r.push_back(aux(name, i).x_fcn.x_tagndx);
        return r;
    }
};

TEST_F(TraditionalObject, CallEntriesInCallListOrder) {
    std::string out = compile(
        "void f(void);\n"
        "void g(void);\n"
        "void x(void);\n"
        "void later(void);\n"
        "void (*p)(void);\n"
        "void none(void) { }\n"
        "void caller(void) { f(); g(); f(); p(); later(); x(); caller(); }\n"
        "void later(void) { }\n"
        "void f(void) { }\n"
        "void g(void) { }\n");
    ASSERT_NE(coff, nullptr) << out;
    // The extended-mode flag is not set; the named device is not generic.
    EXPECT_EQ(coff->filehdr.f_flags, 0);
    EXPECT_EQ(symbol("none").n_numaux, 1);
    // The newest callee first: the function itself, the external x, later
    // and the others defined below it, the calls through pointers.
    EXPECT_EQ(symbol("caller").n_numaux, 7);
    EXPECT_EQ(callees("caller"), (std::vector<uint32_t>{index_of("caller"), index_of("x"), index_of("later"),
                                                         0xFFFFFFFFu, index_of("g"), index_of("f")}));
    EXPECT_EQ(symbol("x").n_scnum, COFF_N_UNDEF);
    EXPECT_EQ(symbol("x").n_sclass, COFF_C_EXT);
    // The other bytes of a call entry are 0.
    const coff_auxent &e = aux("caller", 1);
    EXPECT_EQ(e.x_fcn.x_size, 0u);
    EXPECT_EQ(e.x_fcn.x_lnnoptr, 0u);
    EXPECT_EQ(e.x_fcn.x_endndx, 0u);
    EXPECT_EQ(e.x_fcn.x_actscnum, 0);
}

TEST_F(TraditionalObject, InterruptPriorityEntries) {
    std::string out = compile(
        "void a(void) { }\nvoid b(void) { }\n"
        "#pragma interruptlow low\nvoid low(void) { a(); b(); }\n"
        "#pragma interrupt high\nvoid high(void) { a(); }\n");
    ASSERT_NE(coff, nullptr) << out;
    EXPECT_EQ(symbol("low").n_numaux, 4);
    EXPECT_EQ(callees("low", true), (std::vector<uint32_t>{index_of("b"), index_of("a")}));
    EXPECT_EQ(aux("low", 3).x_fcn.x_tagndx, 0u);
    EXPECT_EQ(aux("low", 3).x_fcn.x_size, 1u);
    EXPECT_EQ(symbol("high").n_numaux, 3);
    EXPECT_EQ(aux("high", 2).x_fcn.x_size, 2u);
}

// A module whose function calls `callees` distinct functions.
std::string calling(int callees, bool isr) {
    std::string s;
    for (int i = 0; i < callees; i++) s += "void c" + std::to_string(i) + "(void);\n";
    if (isr) s += "#pragma interrupt f\n";
    s += "void f(void)\n{\n";
    for (int i = 0; i < callees; i++) s += "  c" + std::to_string(i) + "();\n";
    return s + "}\n";
}

TEST_F(TraditionalObject, TheEntryCountStopsAtItsLimit) {
    struct {
        int callees;
        bool isr;
        const char *message;
    } cases[] = {
        {254, false, ""},
        {255, false, "Error [1073] too many function calls for 'f'\n"},
        {300, false, "Error [1073] too many function calls for 'f'\n"},
        {253, true, ""},
        {254, true, "Error [1072] too many function calls for ISR 'f'\n"},
        {300, true, "Error [1072] too many function calls for ISR 'f'\n"},
    };
    for (const auto &c : cases) {
        std::string out = compile(calling(c.callees, c.isr));
        std::string expected = c.message;
        EXPECT_NE(out.find(expected), std::string::npos) << c.callees << " " << c.isr << "\n" << out;
        if (expected.empty()) {
            EXPECT_EQ(out, "") << c.callees;
            ASSERT_NE(coff, nullptr);
            EXPECT_EQ(symbol("f").n_numaux, 255) << c.callees;
        } else {
            // No object is written after an error.
            EXPECT_EQ(coff, nullptr) << c.callees;
        }
    }
}

TEST_F(TraditionalObject, AliasesAndActivationRecords) {
    default_local_storage_class = OVERLAY;
    std::string out = compile(
        "char f(static char a, static int b) { char t; t = a; return t + (char)b; }\n"
        "char g(char p);\n"
        "char k(void) { return g(1) + f(1, 2); }\n");
    default_local_storage_class = AUTO;
    ASSERT_NE(coff, nullptr) << out;
    for (auto [alias, param] : {std::pair{"__f:0", "a"}, std::pair{"__f:1", "b"}}) {
        const coff_syment &s = symbol(alias), &p = symbol(param);
        EXPECT_EQ(index_of(alias) + 1, index_of(param)) << alias;
        EXPECT_EQ(s.n_value, p.n_value) << alias;
        EXPECT_EQ(s.n_scnum, p.n_scnum) << alias;
        EXPECT_EQ(s.n_sclass, COFF_C_EXT) << alias;
        EXPECT_EQ(p.n_sclass, COFF_C_STAT) << alias;
    }
    EXPECT_EQ(symbol("b").n_value, 1u);
    // The overlay local t lies in f's activation record, whose number f's
    // function entry carries; k has none.
    int actrec = symbol("t").n_scnum;
    ASSERT_GT(actrec, 0);
    EXPECT_EQ(aux("f", 0).x_fcn.x_actscnum, actrec);
    EXPECT_TRUE(isScnActRec(&coff->sections[actrec - 1].header));
    EXPECT_EQ(coff_get_name(coff.get(), coff->sections[actrec - 1].header.s_name).substr(0, 1), "/");
    EXPECT_EQ(aux("k", 0).x_fcn.x_actscnum, 0);
}

TEST_F(TraditionalObject, TheGenericProcessorFlagAlone) {
    translation t = translate("char c;\n");
    generic_processor_flag = 1;
    std::string path = dir + "/prog.o";
    emit_write_object_file(path.c_str());
    coff.reset(coff_read(path.c_str()));
    ASSERT_NE(coff, nullptr);
    EXPECT_EQ(coff->filehdr.f_flags, COFF_F_GENERIC);
}

}  // namespace
}  // namespace translation_test
