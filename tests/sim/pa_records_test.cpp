// The records an object carries for the procedures procedural abstraction
// makes, read back from the files the compilers write: the stack-usage
// records (-sa) are those of the code without procedures (an RCALL of a
// procedure carries one of its own, naming it and adjusting nothing), and in
// the traditional build the call entries, which the linker overlays
// activation records by, still name the functions a procedure calls on its
// callers' behalf, whatever the class of the locals.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "codegen/stkanalysis.h"
#include "common/platform.h"
#include "object/coffutil.h"

using namespace kz;

namespace {

struct coff_deleter {
    void operator()(Coff *c) const { coff_free(c); }
};
using coff_ptr = std::unique_ptr<Coff, coff_deleter>;

// Two functions that hold the same statements twice, one of them a call
// of a function with a local of its own.
const char *const source = R"(
unsigned char g1, g2, g3, g4;
unsigned int w1, w2;
unsigned char twice(unsigned char v) { unsigned char t; t = v + v; return t; }
#define SHARED g1 = g1 + 3; g2 = g2 ^ 0x5A; g3 = twice(g3); g4 = g4 + g1; w1 = w1 + g2; w2 = w2 + w1;
unsigned char first(unsigned char a) { unsigned char keep; keep = a * 2; SHARED keep = keep + g1; SHARED return keep; }
unsigned char second(unsigned char a) { unsigned char mine; mine = a ^ 15; SHARED mine = mine + g2; SHARED return mine; }
)";

class ProceduralAbstractionRecords : public ::testing::Test {
public:
    std::string dir, old_cwd;
    coff_ptr coff;

    void SetUp() override {
        char templ[] = "/tmp/kz-pa-records-XXXXXX";
        ASSERT_NE(mkdtemp(templ), nullptr);
        dir = templ;
        old_cwd = std::filesystem::current_path().string();
        std::filesystem::current_path(dir);
    }
    void TearDown() override {
        coff.reset();
        std::filesystem::current_path(old_cwd);
        std::filesystem::remove_all(dir);
    }

    void compile(const char *compiler, std::vector<std::string> options) {
        std::ofstream(dir + "/prog.c") << source;
        std::vector<std::string> argv = {std::string(KZ_BIN_DIR) + "/" + compiler};
        argv.insert(argv.end(), options.begin(), options.end());
        argv.push_back("prog.c");
        int status = -1;
        ASSERT_EQ(run_program(argv[0], argv, &status), 0);
        ASSERT_EQ(status, 0);
        coff.reset(coff_read((dir + "/prog.o").c_str()));
        ASSERT_NE(coff, nullptr);
    }

    std::string name_of(uint32_t index) const { return coff_get_name(coff.get(), coff->symbols[index].sym.n_name); }
    uint32_t index_of(const std::string &name) const {
        for (uint32_t i = 0; i < coff->filehdr.f_nsyms; i += 1 + coff->symbols[i].sym.n_numaux)
            if (name_of(i) == name) return i;
        ADD_FAILURE() << "no symbol " << name;
        return 0;
    }
    // The procedures' symbol indices.
    std::set<uint32_t> procedures() const {
        std::set<uint32_t> found;
        for (uint32_t i = 0; i < coff->filehdr.f_nsyms; i += 1 + coff->symbols[i].sym.n_numaux)
            if (name_of(i).rfind("__pa_", 0) == 0) found.insert(i);
        return found;
    }
    // The callees a function's call entries name.
    std::set<std::string> callees(const std::string &function) const {
        std::set<std::string> names;
        const uint32_t at = index_of(function);
        for (int n = 1; n < coff->symbols[at].sym.n_numaux; n++)
            names.insert(name_of(coff->symbols[at + 1 + n].aux.x_fcn.x_tagndx));
        return names;
    }
};

// The stack-usage records as (type, symbol named or "", adjustment),
// leaving out those that name a procedure; each of these must sit at an
// RCALL of it.
std::multiset<std::string> stack_records(const ProceduralAbstractionRecords &t) {
    std::multiset<std::string> records;
    const Coff *c = t.coff.get();
    const std::set<uint32_t> made = t.procedures();
    for (uint32_t s = 0; s < c->filehdr.f_nscns; s++) {
        const coff_section &scn = c->sections[s];
        for (uint32_t r = 0; r < scn.header.s_nreloc; r++) {
            const coff_reloc &rel = scn.relocs[r];
            if (rel.r_type != RELOC_STACK_ADJUST && rel.r_type != RELOC_STACK_JUMP) continue;
            if (made.count(rel.r_symndx)) {
                // An RCALL (1101 1nnn nnnn nnnn) of that procedure, adjusting nothing.
                const uint16_t word = static_cast<uint16_t>(scn.data[rel.r_vaddr] | scn.data[rel.r_vaddr + 1] << 8);
                EXPECT_EQ(word & 0xF800, 0xD800) << "a procedure's record at 0x" << std::hex << rel.r_vaddr;
                EXPECT_EQ(rel.r_vaddr + 2 + 2 * (((word & 0x7FF) ^ 0x400) - 0x400),
                          c->symbols[rel.r_symndx].sym.n_value);
                EXPECT_EQ(rel.r_offset, 0);
                continue;
            }
            records.insert(std::to_string(rel.r_type) + " " + (rel.r_symndx ? t.name_of(rel.r_symndx) : "") + " " +
                           std::to_string(rel.r_offset));
        }
    }
    return records;
}

TEST_F(ProceduralAbstractionRecords, StackUsageRecordsAreThoseOfTheCodeWithoutProcedures) {
    compile("tarnkz-extended", {"-Opa-", "-sa"});
    const std::multiset<std::string> without = stack_records(*this);
    ASSERT_FALSE(without.empty());
    compile("tarnkz-extended", {"-sa"});
    ASSERT_FALSE(procedures().empty()) << "no procedure made";
    // No sequence takes an instruction with a record, so none is lost or
    // moved into a procedure.
    EXPECT_EQ(stack_records(*this), without);
}

TEST_F(ProceduralAbstractionRecords, CallEntriesNameWhatTheProceduresCallForTheirCallers) {
    for (const char *locals : {"-sca", "-scs", "-sco"}) {
        SCOPED_TRACE(locals);
        compile("tarnkz-traditional", {locals});
        ASSERT_FALSE(procedures().empty()) << "no procedure made";
        for (const char *function : {"first", "second"})
            EXPECT_EQ(callees(function), std::set<std::string>{"twice"}) << function;
        for (uint32_t procedure : procedures())
            EXPECT_EQ(coff->symbols[procedure].sym.n_numaux, 1) << name_of(procedure) << " has no call entries";
    }
}

}  // namespace
