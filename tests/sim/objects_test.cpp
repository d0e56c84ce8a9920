// Objects the compiler writes for C sources that hold only data, read back
// through the COFF library and linked for the simulator: the linker accepts
// them, and every initial byte lands where its symbol says.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "common/platform.h"
#include "link.h"
#include "object/coffutil.h"

using namespace kz;

namespace {

// Lets a unique_ptr hand back through coff_free what coff_read returned, so a test that leaves
// early at a failed ASSERT still releases it. A null result from coff_read never reaches the
// deleter.
struct coff_deleter {
    void operator()(Coff *c) const { coff_free(c); }
};
using coff_ptr = std::unique_ptr<Coff, coff_deleter>;

class Objects : public ::testing::Test {
protected:
    std::string dir, old_cwd;
    sim_image image;
    std::string error;

    // mkdtemp writes the final name over the X's, so the template has to be a writable array. The
    // old directory is recorded before the change, as TearDown needs it to go back.
    void SetUp() override {
        char templ[] = "/tmp/kz-objects-XXXXXX";
        ASSERT_NE(mkdtemp(templ), nullptr);
        dir = templ;
        old_cwd = std::filesystem::current_path().string();
        // The compiler writes its preprocessed and error files here.
        std::filesystem::current_path(dir);
    }
    // Leaves the directory before deleting it, so the process does not stay in one that no longer
    // exists.
    void TearDown() override {
        std::filesystem::current_path(old_cwd);
        std::filesystem::remove_all(dir);
    }

    // Compiles the source as prog.c with the options; the object's path, or
    // empty (with the error file's text in the failure) when it failed.
    std::string compile(const std::string &source, std::vector<std::string> options = {}) {
        // The unnamed stream closes at the end of this statement, so the source is wholly on disk
        // before the compiler starts.
        std::ofstream(dir + "/prog.c") << source;
        std::vector<std::string> argv = {std::string(KZ_BIN_DIR) + "/tarnkz-extended"};
        argv.insert(argv.end(), options.begin(), options.end());
        argv.push_back("prog.c");
        // Starts as a failure, so a status that is never filled in cannot pass for a successful
        // compile.
        int status = -1;
        EXPECT_EQ(run_program(argv[0], argv, &status), 0);
        std::ifstream err(dir + "/prog.err");
        // The extra parentheses keep this from being parsed as a function declaration. If prog.err
        // cannot be opened, the text is simply empty.
        std::string messages((std::istreambuf_iterator<char>(err)), std::istreambuf_iterator<char>());
        EXPECT_EQ(status, 0) << messages;
        return status == 0 ? dir + "/prog.o" : std::string();
    }

    // insert keeps an entry that is already there, so an address given by the test wins over a
    // register of the same name. The outcome is left in image, and error is what the tests print
    // on failure.
    bool link(const std::string &object, std::map<std::string, uint32_t> extra = {}) {
        for (const auto &r : sim_sfr_addresses()) extra.insert(r);
        return sim_link({object}, extra, image, error);
    }

    // ASSERT cannot be used in a function that returns a value, so a missing symbol records a
    // failure and yields 0 instead of reading through end().
    uint32_t addr(const std::string &name) const {
        auto it = image.symbols.find(name);
        EXPECT_NE(it, image.symbols.end()) << name;
        return it == image.symbols.end() ? 0 : it->second;
    }
    // A byte the image does not set reads as 0xEE, so missing data is not mistaken for an initial
    // zero.
    std::vector<uint8_t> data(const std::string &name, int n) const {
        std::vector<uint8_t> bytes;
        for (int i = 0; i < n; i++) {
            auto it = image.data.find(addr(name) + i);
            bytes.push_back(it == image.data.end() ? 0xEE : it->second);
        }
        return bytes;
    }
    // Takes an address where data() takes a name, so that a pointer read out of the image can be
    // followed.
    std::vector<uint8_t> program(uint32_t at, int n) const {
        std::vector<uint8_t> bytes;
        for (int i = 0; i < n; i++) {
            auto it = image.program.find(at + i);
            bytes.push_back(it == image.program.end() ? 0xEE : it->second);
        }
        return bytes;
    }
};

const char *const data_module = R"(
char counter;
int table_size = 0x1234;
char buffer[8];
char *cursor = &buffer[2];
extern char remote;
char *remote_ref = &remote;
const rom char digits[4] = { '0', '1', '2', '3' };
rom char reserved[5];
#pragma udata access fast
near char flag;
#pragma udata
#pragma idata named_init
char named = 7;
#pragma idata
#pragma romdata consts
const rom int k = 0x0102;
#pragma romdata
const rom char *const rom greeting = "hi";
)";

TEST_F(Objects, DataOfEveryKindLinksToItsInitialBytes) {
    std::string object = compile(data_module);
    ASSERT_FALSE(object.empty());
    // The module only declares remote, so its address has to come from here; 0x345 then shows up
    // in remote_ref as the bytes 45 03.
    ASSERT_TRUE(link(object, {{"remote", 0x345}})) << error;

    EXPECT_EQ(data("table_size", 2), (std::vector<uint8_t>{0x34, 0x12}));
    // The linker chooses where buffer goes, so the expected pointer is worked out from the image.
    // With buffer at 0x80, cursor would hold 0x82, stored as 82 00.
    uint32_t cursor = addr("buffer") + 2;
    EXPECT_EQ(data("cursor", 2), (std::vector<uint8_t>{uint8_t(cursor), uint8_t(cursor >> 8)}));
    EXPECT_EQ(data("remote_ref", 2), (std::vector<uint8_t>{0x45, 0x03})) << "an external reference, resolved";
    EXPECT_EQ(data("named", 1), (std::vector<uint8_t>{7}));
    EXPECT_EQ(program(addr("digits"), 4), (std::vector<uint8_t>{'0', '1', '2', '3'}));
    EXPECT_EQ(program(addr("reserved"), 5), (std::vector<uint8_t>(5, 0))) << "uninitialised program memory is zeros";
    EXPECT_EQ(program(addr("k"), 2), (std::vector<uint8_t>{0x02, 0x01}));
    // greeting is itself in program memory: its two bytes are joined, low byte first, and the
    // result is used as the address of the text.
    uint32_t string = program(addr("greeting"), 1)[0] | program(addr("greeting") + 1, 1)[0] << 8;
    EXPECT_EQ(program(string, 3), (std::vector<uint8_t>{'h', 'i', 0})) << "the pointer names the string's bytes";
    EXPECT_GE(addr("flag"), sim_link_access_start) << "an access section";
    EXPECT_LT(addr("flag"), sim_link_access_end);
    EXPECT_EQ(image.data.count(addr("counter")), 0u) << "uninitialised data has no initial byte";
}

TEST_F(Objects, TheObjectNamesItsSectionsAndSymbols) {
    std::string object = compile(data_module);
    ASSERT_FALSE(object.empty());
    coff_ptr c(coff_read(object.c_str()));
    ASSERT_NE(c, nullptr);
    std::vector<std::string> sections;
    // COFF keeps names longer than eight characters, such as named_init, in the string table, so
    // the lookup needs the whole object as well as the field.
    for (uint32_t i = 0; i < c->filehdr.f_nscns; i++) sections.push_back(coff_get_name(c.get(), c->sections[i].header.s_name));
    for (const char *name : {".udata_prog.o", ".idata_prog.o", ".romdata_prog.o", ".code_prog.o", "fast", "named_init",
                             "consts", ".stringtable"})
        EXPECT_NE(std::find(sections.begin(), sections.end(), name), sections.end()) << name;
    for (uint32_t i = 0; i < c->filehdr.f_nscns; i++) {
        std::string name = coff_get_name(c.get(), c->sections[i].header.s_name);
        if (name == "fast") {
            EXPECT_EQ(c->sections[i].header.s_flags, 0x8080u) << "access uninitialised data";
        } else if (name == "consts") {
            EXPECT_EQ(c->sections[i].header.s_flags, 0x100u) << "program-memory data";
        }
    }
    // The first symbol is the source file, the external reference comes last.
    EXPECT_EQ(coff_get_name(c.get(), c->symbols[0].sym.n_name), ".file");
    // The auxiliary entry of .file takes the next slot in the table, index 1. It gives the full
    // path, though the compiler was passed only prog.c.
    EXPECT_EQ(coff_get_string(c.get(), c->symbols[1].aux.x_file.x_offset), dir + "/prog.c");
    // f_nsyms counts auxiliary entries too, so the last slot is a symbol here only because remote
    // has none. Section number 0 marks it undefined and class 2 external.
    uint32_t last = c->filehdr.f_nsyms - 1;
    EXPECT_EQ(coff_get_name(c.get(), c->symbols[last].sym.n_name), "remote");
    EXPECT_EQ(c->symbols[last].sym.n_scnum, 0);
    EXPECT_EQ(c->symbols[last].sym.n_sclass, 2);
}

TEST_F(Objects, ConfigurationSettingsBecomeAbsoluteSections) {
    std::string object = compile("#pragma config OSC = HS, WDT = OFF\nchar x;\n", {"-p", "4KL1388"});
    ASSERT_FALSE(object.empty());
    coff_ptr c(coff_read(object.c_str()));
    ASSERT_NE(c, nullptr);
    int configs = 0;
    for (uint32_t i = 0; i < c->filehdr.f_nscns; i++) {
        const coff_scnhdr &h = c->sections[i].header;
        std::string name = coff_get_name(c.get(), h.s_name);
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test.
        if (name.rfind(".config_", 0) != 0) continue;
        configs++;
        EXPECT_EQ(h.s_flags, 0x1100u) << name << ": absolute program-memory data";
        EXPECT_GE(h.s_paddr, 0x300000u) << name;
        EXPECT_EQ(h.s_size, 1u) << name;
        char expected[64];
        // The name carries the section's own address in hex: one at 0x300001 must be called
        // .config_300001_prog.o.
        snprintf(expected, sizeof expected, ".config_%x_prog.o", h.s_paddr);
        EXPECT_EQ(name, expected);
    }
    // Without this count the loop would pass even if no configuration section existed.
    EXPECT_GE(configs, 1);
    ASSERT_TRUE(link(object)) << error;
    bool any = false;
    for (const auto &b : image.program) any |= b.first >= 0x300000;
    EXPECT_TRUE(any) << "the configuration bytes are in the image";
}

TEST_F(Objects, StructuresOfTheFrontEndAreDescribedByTags) {
    std::string object = compile("struct s { int a; char b[3]; int f : 4; } sv;\n");
    ASSERT_FALSE(object.empty());
    coff_ptr c(coff_read(object.c_str()));
    ASSERT_NE(c, nullptr);
    std::vector<std::string> names;
    // Steps over auxiliary entries, which share the table: a symbol with two of them advances i by
    // 3. Stepping by one would read them as symbols.
    for (uint32_t i = 0; i < c->filehdr.f_nsyms; i += 1 + c->symbols[i].sym.n_numaux)
        names.push_back(coff_get_name(c.get(), c->symbols[i].sym.n_name));
    // Compares the whole list in order, so an extra, missing or moved symbol fails: the tag, its
    // members and .eos come before the variable.
    EXPECT_EQ(names, (std::vector<std::string>{".file", "s", "a", "b", "f", ".eos", "sv", ".eof"}));
    ASSERT_TRUE(link(object)) << error;
}

}  // namespace
