// The COFF library: byte layout of written files, reading them back, and
// writes that fail.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "object/coffutil.h"

using namespace kz;
namespace fs = std::filesystem;

namespace {

using bytes_t = std::vector<uint8_t>;

// A file that cannot be opened yields an empty vector, so a later size check fails instead of the
// reader.
bytes_t read_bytes(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    return bytes_t(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Truncation makes the file exactly b, with no tail of longer earlier content. The stream closes
// on return, so the library then sees all the bytes.
void write_bytes(const std::string &path, const bytes_t &b) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char *>(b.data()), std::streamsize(b.size()));
}

// Little-endian fields of the file, read independently of the library.
uint32_t u16(const bytes_t &b, size_t at) { return b.at(at) | b.at(at + 1) << 8; }
// Two 16-bit halves, low half first: the bytes 2B 1A 00 00 give 0x1A2B. at() throws beyond the
// end, so a file that is too short fails the test and is not read out of bounds.
uint32_t u32(const bytes_t &b, size_t at) { return u16(b, at) | u16(b, at + 2) << 16; }
// Reads up to the first NUL, so it suits string-table entries and inline names of at most seven
// characters; only the first byte's position is checked.
std::string cstr(const bytes_t &b, size_t at) { return std::string(reinterpret_cast<const char *>(&b.at(at))); }

// Frees the record on every way out of a test, including the early return of a failed ASSERT.
// unique_ptr skips the deleter for null, so the result of a failed coff_read can be wrapped as
// well.
struct coff_deleter {
    void operator()(Coff *c) const { coff_free(c); }
};
using coff_ptr = std::unique_ptr<Coff, coff_deleter>;

// Gives every test an empty directory of its own, so a test can list the directory to find
// leftovers. The usual path is make(), then adding sections and symbols, then write(), then checks
// on the returned bytes.
class CoffFile : public ::testing::Test {
protected:
    std::string dir;
    void SetUp() override {
        // mkdtemp writes the chosen name over the X characters, so this has to be a writable array
        // and not a pointer to a literal.
        char templ[] = "/tmp/kz-coff-XXXXXX";
        ASSERT_NE(mkdtemp(templ), nullptr);
        dir = templ;
    }
    void TearDown() override { fs::remove_all(dir); }

    coff_ptr make(const std::string &name) {
        coff_ptr c(coff_create());
        // ASSERT macros return without a value and cannot be used in a function that returns one,
        // hence EXPECT here and in write().
        EXPECT_TRUE(coff_set_path(c.get(), (dir + "/" + name).c_str()));
        c->opthdr.vstamp = COFF_VSTAMP;
        c->opthdr.proc_type = 0x1A2B;
        c->opthdr.rom_width_bits = 8;
        c->opthdr.ram_width_bits = 8;
        c->filehdr.f_flags = COFF_F_EXTENDED;
        return c;
    }

    // Lays the record out and writes it; the file's bytes.
    bytes_t write(Coff *c) {
        // coff_preWrite works out the file offsets that coff_write then stores, so it has to run
        // after the last change to the contents and before the write.
        coff_preWrite(c);
        EXPECT_EQ(coff_write(c), 1);
        return read_bytes(c->path);
    }

    // Bare file names in whatever order the directory yields them, subdirectories included.
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto &e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
        return names;
    }
};

// A new section's entry (the array may move with every section added).
coff_section *add_section(Coff *c, const char *name, uint32_t flags) {
    // Section numbers start at 1, so the array index is one less. Symbols are given the number
    // itself.
    int n = coff_add_section(c, name, flags);
    return &c->sections[n - 1];
}

// Section data holds words low byte first, as add_words stores them.
uint16_t word_of(const uint8_t *w) { return uint16_t(w[0] | w[1] << 8); }

// Each word goes in as two bytes, low byte first, so a section grows by 2 per word and relocation
// and line addresses count in bytes.
void add_words(coff_section *s, std::initializer_list<uint16_t> words) {
    for (uint16_t w : words) {
        uint8_t b[2] = {uint8_t(w), uint8_t(w >> 8)};
        ASSERT_TRUE(coff_append_data(s, b, 2));
    }
}

// A module with every kind of record: a code section with relocations and
// line numbers, an initialised-data section with a relocated byte, an
// uninitialised section, and symbols with each common auxiliary entry.
struct sample_module {
    // Symbol-table indexes. Auxiliary entries take up indexes too, so with one behind each of the
    // first four symbols these are 0, 2, 4, 6, 8 and 9, and the last auxiliary entry makes 11
    // entries in all.
    int32_t file_sym, func_sym, bf_sym, var_sym, long_sym, tag_sym;
};

sample_module fill_sample(Coff *c) {
    sample_module m{};
    int code = coff_add_section(c, ".code_", COFF_SCN_CODE);           // 6 characters: inline
    int idata = coff_add_section(c, ".idata_m", COFF_SCN_IDATA);       // 8: string table
    int udata = coff_add_section(c, ".udata", COFF_SCN_UDATA | COFF_SCN_ACCESS);
    // Taken only after all three sections exist, because adding a section may move the array and
    // leave an earlier pointer dangling.
    coff_section *cs = &c->sections[code - 1];
    add_words(cs, {0x0E12, 0xEC00, 0xF000});
    coff_add_reloc(cs, 2, 3, 0, 1);       // CALL of symbol 3
    coff_add_reloc(cs, 4, 3, -2, 14);     // its second word, addend -2
    coff_section *ds = &c->sections[idata - 1];
    // Three bytes, an odd length, show that the parts behind this section are not padded to a
    // word. The zero in the middle is the byte that the relocation at address 1 applies to.
    uint8_t init[3] = {0x11, 0x00, 0x33};
    coff_append_data(ds, init, 3);
    coff_add_reloc(ds, 1, 7, 5, 4);
    // Only the size is set and no bytes are appended; an uninitialised section takes up room in
    // the target but none in the file.
    c->sections[udata - 1].header.s_size = 10;

    m.file_sym = coff_add_symbol(c, ".file", 0, COFF_N_DEBUG, 0, COFF_C_FILE);
    // An auxiliary entry must be added before the next symbol, since it belongs to the symbol it
    // directly follows. The entry is reached through c->symbols by index each time and no pointer
    // to it is kept across further additions.
    int32_t a = coff_add_aux(c, m.file_sym);
    c->symbols[a].aux.x_file.x_offset = coff_add_string(c, "/src/m.c");
    m.func_sym = coff_add_symbol(c, "main", 0, int16_t(code), 0x40 | 4, COFF_C_EXT);  // function returning int
    a = coff_add_aux(c, m.func_sym);
    c->symbols[a].aux.x_fcn.x_actscnum = 7;
    m.bf_sym = coff_add_symbol(c, ".bf", 0, int16_t(code), 0, COFF_C_FCN);
    a = coff_add_aux(c, m.bf_sym);
    c->symbols[a].aux.x_bobf.x_lnno = 12;
    // Four different bytes, so a wrong byte order or a shifted field cannot go unnoticed.
    c->symbols[a].aux.x_bobf.x_endndx = 0x01020304;
    m.var_sym = coff_add_symbol(c, "abcdefg", 0, int16_t(idata), 0x60 | 2, COFF_C_STAT);  // array of char
    a = coff_add_aux(c, m.var_sym);
    c->symbols[a].aux.x_arr.x_size = 3;
    c->symbols[a].aux.x_arr.x_dimen[0] = 3;
    // The last dimension occupies the final two bytes of the 20-byte entry: dimensions start at
    // byte 8, and 8 + 2 * 5 = 18. An entry written too short would lose it.
    c->symbols[a].aux.x_arr.x_dimen[5] = 0xBEEF;
    m.long_sym = coff_add_symbol(c, "abcdefgh", 4, int16_t(udata), 12, COFF_C_EXT);
    m.tag_sym = coff_add_symbol(c, "s", 0, COFF_N_DEBUG, 8, COFF_C_STRTAG);
    a = coff_add_aux(c, m.tag_sym);
    c->symbols[a].aux.x_tag.x_size = 5;
    c->symbols[a].aux.x_tag.x_endndx = 0xA0B0C0D0;
    coff_add_lineno(cs, uint32_t(m.file_sym), 10, 0, uint32_t(m.func_sym));
    coff_add_lineno(cs, uint32_t(m.file_sym), 11, 2, uint32_t(m.func_sym));
    return m;
}

}  // namespace

// The smallest useful layout: a 20-byte file header, an 18-byte optional header, two section
// headers of 40 bytes, raw data of 4 and 6 bytes and the 4-byte length word of an empty string
// table, 132 bytes together.
TEST_F(CoffFile, HeadersAndRawDataOfTwoCodeSections) {
    coff_ptr c = make("two.o");
    add_words(add_section(c.get(), "a", COFF_SCN_CODE), {0x1111, 0x2222});
    add_words(add_section(c.get(), "b", COFF_SCN_CODE), {0x3333, 0x4444, 0x5555});
    // The stamp has a resolution of one second, so it is checked against a range from before the
    // write to after it and not against a single value.
    time_t before = time(nullptr);
    bytes_t f = write(c.get());

    ASSERT_EQ(f.size(), 38u + 80 + 4 + 6 + 4);
    EXPECT_EQ(u16(f, 0), 0x1240u);
    EXPECT_EQ(u16(f, 2), 2u);
    EXPECT_GE(u32(f, 4), uint32_t(before));
    EXPECT_LE(u32(f, 4), uint32_t(time(nullptr)));
    EXPECT_EQ(u32(f, 8), 0u);   // no symbols: no symbol pointer
    EXPECT_EQ(u32(f, 12), 0u);
    EXPECT_EQ(u16(f, 16), 18u);
    EXPECT_EQ(u16(f, 18), 0x4000u);
    // optional header
    EXPECT_EQ(u16(f, 20), 0u);
    EXPECT_EQ(u32(f, 22), 33000u);
    EXPECT_EQ(u32(f, 26), 0x1A2Bu);
    EXPECT_EQ(u32(f, 30), 8u);
    EXPECT_EQ(u32(f, 34), 8u);
    // section headers at 38 and 78; raw data at 118 and 122
    const struct {
        size_t at;
        const char *name;
        uint32_t size, scnptr;
    } headers[] = {{38, "a", 4, 118}, {78, "b", 6, 122}};
    // The first section's data begins right behind the headers, 38 + 2 * 40 = 118, and the
    // second's 4 bytes later at 122. A part that does not exist has the pointer 0.
    for (const auto &h : headers) {
        EXPECT_EQ(cstr(f, h.at), h.name);
        for (size_t i = strlen(h.name); i < 8; i++) EXPECT_EQ(f[h.at + i], 0) << "name padding";
        EXPECT_EQ(u32(f, h.at + 8), 0u);
        EXPECT_EQ(u32(f, h.at + 16), h.size);
        EXPECT_EQ(u32(f, h.at + 20), h.scnptr);
        EXPECT_EQ(u32(f, h.at + 24), 0u) << "no relocations";
        EXPECT_EQ(u32(f, h.at + 28), 0u) << "no line numbers";
        EXPECT_EQ(u32(f, h.at + 36), 0x20u);
    }
    EXPECT_EQ(u16(f, 118), 0x1111u);
    EXPECT_EQ(u16(f, 120), 0x2222u);
    EXPECT_EQ(u16(f, 122), 0x3333u);
    EXPECT_EQ(u16(f, 126), 0x5555u);
    EXPECT_EQ(u32(f, 128), 4u) << "an empty string table ends the file";
}

// The parts follow one another without gaps: headers, then the raw data of all sections, all
// relocations, all line numbers, the symbols and the strings. The constants below are derived in
// that order and come to 158, 167, 203, 235 and 455, so a wrong part size shifts everything behind
// it.
TEST_F(CoffFile, EveryPartAtItsOffset) {
    coff_ptr c = make("full.o");
    sample_module m = fill_sample(c.get());
    bytes_t f = write(c.get());

    const size_t raw = 38 + 3 * 40;             // 158
    const size_t relocs = raw + 6 + 3;          // udata adds nothing
    const size_t lines = relocs + 3 * 12;
    const size_t syms = lines + 2 * 16;
    // Six symbols and five auxiliary entries; the symbol count in the file header covers both.
    const uint32_t nsyms = 11;
    const size_t strings = syms + nsyms * 20;
    EXPECT_EQ(u32(f, 8), syms);
    EXPECT_EQ(u32(f, 12), nsyms);

    // section headers: code, idata (long name), udata
    EXPECT_EQ(cstr(f, 38), ".code_");
    EXPECT_EQ(u32(f, 38 + 20), raw);
    EXPECT_EQ(u32(f, 38 + 24), relocs);
    EXPECT_EQ(u32(f, 38 + 28), lines);
    EXPECT_EQ(u16(f, 38 + 32), 2u);
    EXPECT_EQ(u16(f, 38 + 34), 2u);
    EXPECT_EQ(u32(f, 78), 0u) << "a 7+ character section name is an offset";
    EXPECT_EQ(cstr(f, strings + u32(f, 78 + 4)), ".idata_m");
    EXPECT_EQ(u32(f, 78 + 16), 3u);
    EXPECT_EQ(u32(f, 78 + 20), raw + 6);
    // The code section's two relocations of 12 bytes come first, so this section's single one
    // starts 24 bytes in.
    EXPECT_EQ(u32(f, 78 + 24), relocs + 24);
    EXPECT_EQ(u32(f, 78 + 28), 0u);
    EXPECT_EQ(u32(f, 118 + 16), 10u) << "uninitialised data keeps its size";
    EXPECT_EQ(u32(f, 118 + 20), 0u) << "but has no raw data";
    // 0x80 for uninitialised data plus 0x8000 for the access flag.
    EXPECT_EQ(u32(f, 118 + 36), 0x8080u);

    // raw data: 3 words, then 3 bytes
    EXPECT_EQ(u16(f, raw), 0x0E12u);
    EXPECT_EQ(u16(f, raw + 4), 0xF000u);
    EXPECT_EQ(f[raw + 6], 0x11);
    EXPECT_EQ(f[raw + 8], 0x33);
    // relocations, section by section
    EXPECT_EQ(u32(f, relocs), 2u);
    EXPECT_EQ(u32(f, relocs + 4), 3u);
    EXPECT_EQ(u16(f, relocs + 10), 1u);
    EXPECT_EQ(u32(f, relocs + 12), 4u);
    // In 16 bits, -2 is 0x10000 - 2 = 0xFFFE.
    EXPECT_EQ(u16(f, relocs + 12 + 8), 0xFFFEu) << "signed addend";
    EXPECT_EQ(u16(f, relocs + 12 + 10), 14u);
    EXPECT_EQ(u32(f, relocs + 24), 1u);
    EXPECT_EQ(u32(f, relocs + 28), 7u);
    EXPECT_EQ(u16(f, relocs + 32), 5u);
    EXPECT_EQ(u16(f, relocs + 34), 4u);
    // line numbers
    EXPECT_EQ(u32(f, lines), uint32_t(m.file_sym));
    EXPECT_EQ(u16(f, lines + 4), 10u);
    EXPECT_EQ(u32(f, lines + 6), 0u);
    EXPECT_EQ(u16(f, lines + 10), 0u);
    EXPECT_EQ(u32(f, lines + 12), uint32_t(m.func_sym));
    EXPECT_EQ(u16(f, lines + 16 + 4), 11u);
    EXPECT_EQ(u32(f, lines + 16 + 6), 2u);

    // Turns a symbol index into its file offset. Auxiliary entries have the same 20-byte size, so
    // adding 20 reaches the one behind the symbol: main has index 2 and lies at 235 + 40 = 275,
    // its auxiliary entry at 295.
    auto sym = [&](int32_t index) { return syms + 20 * size_t(index); };
    // .file and its aux entry: the path's string-table offset
    EXPECT_EQ(cstr(f, sym(m.file_sym)), ".file");
    // COFF_N_DEBUG is a negative section number and reads as 0xFFFE when taken as unsigned.
    EXPECT_EQ(u16(f, sym(m.file_sym) + 12), 0xFFFEu);
    EXPECT_EQ(f[sym(m.file_sym) + 18], 103);
    EXPECT_EQ(f[sym(m.file_sym) + 19], 1);
    EXPECT_EQ(cstr(f, strings + u32(f, sym(m.file_sym) + 20)), "/src/m.c");
    // the function: type word at byte 14, aux entry pointing at its first line
    EXPECT_EQ(u16(f, sym(m.func_sym) + 12), 1u);
    EXPECT_EQ(u32(f, sym(m.func_sym) + 14), 0x44u);
    EXPECT_EQ(f[sym(m.func_sym) + 18], 2);
    // fill_sample never sets this pointer. coff_preWrite fills it in with the file offset of
    // main's first line entry, which here is the first of all; the 7 set by hand in the same entry
    // has to survive that.
    EXPECT_EQ(u32(f, sym(m.func_sym) + 20 + 8), lines);
    EXPECT_EQ(u16(f, sym(m.func_sym) + 20 + 16), 7u);
    // .bf: line at 4, end index at 12
    EXPECT_EQ(u16(f, sym(m.bf_sym) + 20 + 4), 12u);
    EXPECT_EQ(u32(f, sym(m.bf_sym) + 20 + 12), 0x01020304u);
    // a 7-character name stands inline with its NUL; 8 characters go to the table
    EXPECT_EQ(cstr(f, sym(m.var_sym)), "abcdefg");
    EXPECT_EQ(f[sym(m.var_sym) + 7], 0);
    EXPECT_EQ(u16(f, sym(m.var_sym) + 20 + 6), 3u);
    EXPECT_EQ(u16(f, sym(m.var_sym) + 20 + 8), 3u);
    EXPECT_EQ(u16(f, sym(m.var_sym) + 20 + 18), 0xBEEFu) << "sixth dimension";
    EXPECT_EQ(u32(f, sym(m.long_sym)), 0u);
    EXPECT_EQ(cstr(f, strings + u32(f, sym(m.long_sym) + 4)), "abcdefgh");
    EXPECT_EQ(u32(f, sym(m.long_sym) + 8), 4u);
    // tag: size at 6, next tag at 12
    EXPECT_EQ(u16(f, sym(m.tag_sym) + 20 + 6), 5u);
    EXPECT_EQ(u32(f, sym(m.tag_sym) + 20 + 12), 0xA0B0C0D0u);
    // string table: its length word counts itself; the file ends with it
    uint32_t table = u32(f, strings);
    // The 4-byte length word plus three strings of eight characters, each with its NUL, make 31.
    EXPECT_EQ(table, 4u + 9 + 9 + 9);
    EXPECT_EQ(f.size(), strings + table);
    EXPECT_EQ(cstr(f, strings + 4), ".idata_m") << "strings in the order added";
}

// A name field whose first four bytes are zero means an offset into the string table follows. An
// empty name would look the same, so its second byte is set to 1 to tell the two apart, and
// reading it back must still give an empty string.
TEST_F(CoffFile, EmptyNamesAndTheNamePredicates) {
    coff_ptr c = make("names.o");
    int32_t s = coff_add_symbol(c.get(), "", 0, 0, 0, COFF_C_EXT);
    const char *n = c->symbols[s].sym.n_name;
    EXPECT_EQ(n[0], 0);
    EXPECT_EQ(n[1], 1) << "an empty symbol name is marked, not taken for an offset";
    EXPECT_EQ(coff_get_name(c.get(), n), "");
    int sec = coff_add_section(c.get(), "", COFF_SCN_CODE);
    EXPECT_EQ(coff_get_name(c.get(), c->sections[sec - 1].header.s_name), "");
    EXPECT_EQ(coff_string_table_length(c.get()), 0u) << "no string was needed";
}

// Besides adding the records, writing fills in offsets and the time stamp in c itself, which is
// why whole headers of c and of the record read back can be compared.
TEST_F(CoffFile, WriteAndReadBack) {
    coff_ptr c = make("round.o");
    fill_sample(c.get());
    c->filehdr.f_flags = COFF_F_EXTENDED | COFF_F_GENERIC;
    write(c.get());
    coff_ptr r(coff_read(c->path));
    ASSERT_NE(r, nullptr);

    EXPECT_EQ(0, memcmp(&r->filehdr, &c->filehdr, sizeof(coff_filehdr)));
    EXPECT_EQ(r->opthdr.vstamp, c->opthdr.vstamp);
    EXPECT_EQ(r->opthdr.proc_type, c->opthdr.proc_type);
    EXPECT_EQ(r->opthdr.rom_width_bits, c->opthdr.rom_width_bits);
    EXPECT_EQ(r->opthdr.ram_width_bits, c->opthdr.ram_width_bits);
    ASSERT_EQ(r->filehdr.f_nscns, 3);
    for (int i = 0; i < 3; i++) {
        const coff_section &a = c->sections[i], &b = r->sections[i];
        EXPECT_EQ(0, memcmp(&a.header, &b.header, sizeof(coff_scnhdr))) << i;
        if (coff_has_raw_data(&a.header)) {
            EXPECT_EQ(0, memcmp(a.data, b.data, a.header.s_size)) << i;
        }
        for (int j = 0; j < a.header.s_nreloc; j++)
            EXPECT_EQ(0, memcmp(&a.relocs[j], &b.relocs[j], sizeof(coff_reloc))) << i << "/" << j;
        for (int j = 0; j < a.header.s_nlnno; j++) {
            // Compared field by field, so that bytes between the fields, if there are any, do not
            // matter.
            const coff_lineno &x = a.linenos[j], &y = b.linenos[j];
            EXPECT_TRUE(x.l_srcndx == y.l_srcndx && x.l_lnno == y.l_lnno && x.l_paddr == y.l_paddr &&
                        x.l_flags == y.l_flags && x.l_fcnndx == y.l_fcnndx)
                << i << "/" << j;
        }
    }
    EXPECT_EQ(r->sections[2].data, nullptr) << "uninitialised data has no bytes";
    ASSERT_EQ(r->filehdr.f_nsyms, c->filehdr.f_nsyms);
    // Counts over auxiliary entries as well, since they share the array with the symbols.
    for (uint32_t i = 0; i < c->filehdr.f_nsyms; i++)
        EXPECT_EQ(0, memcmp(&c->symbols[i], &r->symbols[i], sizeof(coff_symentry))) << "entry " << i;
    // The lengths must agree first; otherwise the memcmp below could run past the end of the
    // shorter table.
    ASSERT_EQ(coff_string_table_length(r.get()), coff_string_table_length(c.get()));
    EXPECT_EQ(0, memcmp(r->strings, c->strings, coff_string_table_length(c.get())));
    // Index 9 is the tag symbol, whose name stands inline, while the section name below is fetched
    // from the string table; this covers both ways a name is stored.
    EXPECT_EQ(coff_get_name(r.get(), r->symbols[9].sym.n_name), "s");
    EXPECT_EQ(coff_get_name(r.get(), r->sections[1].header.s_name), ".idata_m");
}

// With no symbols the symbol pointer is 0, so the string table cannot be located from it and has
// to be found behind the last other part, here the line numbers.
TEST_F(CoffFile, FileWithoutSymbolsReadsBack) {
    coff_ptr c = make("nosyms.o");
    int s = coff_add_section(c.get(), "code", COFF_SCN_CODE);
    add_words(&c->sections[s - 1], {0xABCD});
    coff_add_reloc(&c->sections[s - 1], 0, 0, 0, 35);
    coff_add_lineno(&c->sections[s - 1], 0, 5, 0, 0);
    bytes_t f = write(c.get());
    EXPECT_EQ(u32(f, 8), 0u);
    EXPECT_EQ(u32(f, 12), 0u);
    // 112 bytes: headers 78, one word of data, one relocation of 12, one line entry of 16 and the
    // length word.
    ASSERT_EQ(f.size(), 38u + 40 + 2 + 12 + 16 + 4) << "the string table follows the line numbers";
    EXPECT_EQ(u32(f, f.size() - 4), 4u);

    // The order matters, as the second round cuts the 4-byte table off the file that the first
    // round still needs whole. A file that ends before the table must read the same, with length 4
    // and without a message.
    for (bool with_table : {true, false}) {
        if (!with_table) write_bytes(c->path, bytes_t(f.begin(), f.end() - 4));
        testing::internal::CaptureStdout();
        coff_ptr r(coff_read(c->path));
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
        ASSERT_NE(r, nullptr) << "string table present: " << with_table;
        EXPECT_EQ(r->filehdr.f_nsyms, 0u);
        EXPECT_EQ(coff_string_table_length(r.get()), 4u);
        ASSERT_EQ(r->filehdr.f_nscns, 1);
        EXPECT_EQ(word_of(r->sections[0].data), 0xABCD);
        EXPECT_EQ(r->sections[0].relocs[0].r_type, 35);
        EXPECT_EQ(r->sections[0].linenos[0].l_lnno, 5);
    }
}

// Five section headers end at 38 + 5 * 40 = 238. Uninitialised data, the activation-record section
// and the emptied initialised section get pointer 0 and take no room, so ROM data starts at 238
// and code 8 bytes later.
TEST_F(CoffFile, LayoutSkipsSectionsWithoutRawData) {
    coff_ptr c = make("layout.o");
    const uint32_t flags[] = {COFF_SCN_UDATA, COFF_SCN_ACTREC, COFF_SCN_IDATA, COFF_SCN_ROMDATA, COFF_SCN_CODE};
    for (uint32_t f : flags) add_section(c.get(), "s", f)->header.s_size = 8;
    c->sections[2].header.s_size = 0;  // empty initialised data: no raw data either
    coff_preWrite(c.get());
    const uint32_t expected[] = {0, 0, 0, 38 + 200, 38 + 200 + 8};
    for (int i = 0; i < 5; i++) EXPECT_EQ(c->sections[i].header.s_scnptr, expected[i]) << i;
    // the missing bytes of the two raw sections are written as zeros
    ASSERT_EQ(coff_write(c.get()), 1);
    EXPECT_EQ(read_bytes(c->path).size(), 38u + 200 + 16 + 4);
}

// Relocations and line-number entries handed over by a source instead of
// arrays: made a piece at a time as they are read.
struct source_of {
    // One list per section, indexed by the section's position in the array, which is its number
    // less one.
    std::vector<std::vector<coff_reloc>> relocs;
    std::vector<std::vector<coff_lineno>> linenos;
    // Counts the requests, so a test can tell whether a long list was fetched in one go or in
    // pieces.
    int calls = 0;
    template <class Rec>
    static void fill(const std::vector<std::vector<Rec>> &from, uint32_t index, uint32_t first, uint32_t count,
                     Rec *out) {
        // A request must lie within the section's entries; if it does not, the test fails and out
        // is left unwritten.
        ASSERT_LE(first + count, from.at(index).size());
        std::copy_n(from[index].begin() + first, count, out);
    }
    // The callbacks receive a pointer to const, but the call counter has to change. The object
    // behind it was not declared const, so casting that away is allowed.
    static source_of *self(const void *context) {
        return const_cast<source_of *>(static_cast<const source_of *>(context));
    }
    static void fill_relocs(const void *context, uint32_t index, uint32_t first, uint32_t count, coff_reloc *out) {
        self(context)->calls++;
        fill(self(context)->relocs, index, first, count, out);
    }
    static void fill_linenos(const void *context, uint32_t index, uint32_t first, uint32_t count, coff_lineno *out) {
        self(context)->calls++;
        fill(self(context)->linenos, index, first, count, out);
    }
    // Moves every section's entries out of its arrays into the source.
    void take(Coff *c) {
        relocs.resize(c->filehdr.f_nscns);
        linenos.resize(c->filehdr.f_nscns);
        for (uint32_t i = 0; i < c->filehdr.f_nscns; i++) {
            coff_section &s = c->sections[i];
            // The entries go, but the counts s_nreloc and s_nlnno stay in the header: they tell
            // the library how many entries to ask the source for.
            if (s.relocs) relocs[i].assign(s.relocs, s.relocs + s.header.s_nreloc);
            if (s.linenos) linenos[i].assign(s.linenos, s.linenos + s.header.s_nlnno);
            // Freed and then cleared together with the capacities, so the record does not free the
            // arrays a second time and has no copy of the entries left to fall back on.
            free(s.relocs);
            free(s.linenos);
            s.relocs = nullptr;
            s.linenos = nullptr;
            s.relocs_capacity = s.linenos_capacity = 0;
        }
        // The record stores the address of this object, so the source must not move or go away
        // while entries are still being read.
        c->source = coff_record_source{fill_relocs, fill_linenos, this};
    }
};

// coff_preWrite points each function's auxiliary entry at the first line entry that names the
// function within the function's own section. Both ways of supplying the entries, arrays and a
// source, have to give the same offsets.
TEST_F(CoffFile, FunctionLineNumberPointers) {
    for (bool from_source : {false, true}) {
        coff_ptr c = make(from_source ? "fcn-source.o" : "fcn.o");
        int s = coff_add_section(c.get(), "code", COFF_SCN_CODE);
        int t = coff_add_section(c.get(), "code2", COFF_SCN_CODE);
        int32_t f1 = coff_add_symbol(c.get(), "f1", 0, int16_t(s), 0x40 | 4, COFF_C_EXT);
        int32_t a1 = coff_add_aux(c.get(), f1);
        int32_t f2 = coff_add_symbol(c.get(), "f2", 0, int16_t(s), 0x40 | 4, COFF_C_EXT);
        int32_t a2 = coff_add_aux(c.get(), f2);
        int32_t f3 = coff_add_symbol(c.get(), "f3", 0, int16_t(s), 0x40 | 4, COFF_C_EXT);
        int32_t a3 = coff_add_aux(c.get(), f3);
        // A value that no layout here would produce, so it is clear afterwards whether the field
        // was left alone.
        c->symbols[a3].aux.x_fcn.x_lnnoptr = 0x777;  // has no line of its own: keeps this
        int32_t f4 = coff_add_symbol(c.get(), "f4", 0, int16_t(t), 0x40 | 4, COFF_C_EXT);
        int32_t a4 = coff_add_aux(c.get(), f4);
        coff_section *cs = &c->sections[s - 1];
        add_words(cs, {0, 0, 0});
        coff_add_lineno(cs, 0, 1, 0, uint32_t(f1));
        coff_add_lineno(cs, 0, 2, 2, uint32_t(f2));
        coff_add_lineno(cs, 0, 3, 4, uint32_t(f2));
        coff_add_lineno(cs, 0, 3, 4, uint32_t(a2)) ;  // names an auxiliary entry: no function's
        // The second section: an entry of f1, which lies in the first, and
        // f4's first entry behind the first piece a source makes.
        coff_section *ts = &c->sections[t - 1];
        add_words(ts, {0});
        coff_add_lineno(ts, 0, 9, 0, uint32_t(f1));
        // f3 lies in the first section, so these 5000 entries must match nothing. Together with
        // the f1 entry before them they put f4's first entry at index 5001, beyond what is fetched
        // in one request.
        for (int i = 0; i < 5000; i++) coff_add_lineno(ts, 0, 9, 0, uint32_t(f3));
        coff_add_lineno(ts, 0, 10, 0, uint32_t(f4));
        coff_add_lineno(ts, 0, 11, 0, uint32_t(f4));
        source_of source;
        if (from_source) source.take(c.get());
        coff_preWrite(c.get());
        uint32_t lines = c->sections[s - 1].header.s_lnnoptr;
        // Headers 118, raw data 6 + 2 and no relocations put the first line entry at 126. f2's
        // first entry follows at 142, the second section's list starts at 126 + 4 * 16 = 190, and
        // f4's first entry lies at 190 + 5001 * 16 = 80206.
        EXPECT_EQ(lines, 38u + 80 + 6 + 2);
        EXPECT_EQ(c->sections[t - 1].header.s_lnnoptr, lines + 4 * 16);
        EXPECT_EQ(c->symbols[a1].aux.x_fcn.x_lnnoptr, lines) << "its own section's entry";
        EXPECT_EQ(c->symbols[a2].aux.x_fcn.x_lnnoptr, lines + 16) << "the function's first entry";
        EXPECT_EQ(c->symbols[a3].aux.x_fcn.x_lnnoptr, 0x777u) << "entries in another section are not its own";
        EXPECT_EQ(c->symbols[a4].aux.x_fcn.x_lnnoptr, lines + 4 * 16 + 5001 * 16);
        if (from_source) {
            // One request for each of the two sections would make 2 calls; more than that means
            // that the long list was split up.
            EXPECT_GT(source.calls, 2) << "the second section in pieces";
        }
    }
}

// Builds the same module twice, once with its entries in arrays and once behind a source, and
// requires equal files. With 9000 extra entries of each kind, the source has to be read over many
// positions and not just at the start.
TEST_F(CoffFile, RecordsFromASourceWriteTheSameFile) {
    auto build = [&](const char *name, source_of *source) {
        coff_ptr c = make(name);
        sample_module m = fill_sample(c.get());
        coff_section *cs = &c->sections[0];
        // The fields repeat with different periods, 7, 5, 3 and 4, while the addresses keep
        // rising, so a piece fetched from the wrong position or written twice changes the bytes.
        for (uint32_t i = 0; i < 9000; i++) {
            coff_add_lineno(cs, uint32_t(m.file_sym), uint16_t(20 + i % 7), 2 * i, uint32_t(i < 4100 ? m.func_sym : m.bf_sym));
            coff_add_reloc(cs, 2 * i, i % 5, int16_t(i % 3 - 1), uint16_t(1 + i % 4));
        }
        if (source) source->take(c.get());
        return c;
    };
    coff_ptr plain = build("plain.o", nullptr);
    source_of source;
    coff_ptr sourced = build("sourced.o", &source);
    bytes_t a = write(plain.get()), b = write(sourced.get());
    ASSERT_EQ(a.size(), b.size());
    // Bytes 4 to 7 hold the time stamp. The two writes may fall into different seconds, so it is
    // blanked in both.
    std::fill_n(a.begin() + 4, 4, 0);
    std::fill_n(b.begin() + 4, 4, 0);
    EXPECT_TRUE(a == b) << "the same bytes but the time stamp";
    // The dump reads them from the source too.
    auto count_of = [](const std::string &text, const char *what) {
        size_t n = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) n++;
        return n;
    };
    testing::internal::CaptureStdout();
    coff_print(sourced.get());
    std::string dump = testing::internal::GetCapturedStdout();
    // The sample's own 2 line entries and 3 relocations come on top of the 9000 added to each
    // list.
    EXPECT_EQ(count_of(dump, "Line Number:"), 9002u);
    EXPECT_EQ(count_of(dump, "Relocation:"), 9003u);
}

// Six directories of 120 letters and a 202-character file name add 6 * 121 + 203 = 929 characters
// to the path. Each component stays below the common limit of 255, so only code with a short fixed
// path buffer would fail.
TEST_F(CoffFile, LongPathsWork) {
    std::string path = dir;
    for (int i = 0; i < 6; i++) {
        path += "/" + std::string(120, char('a' + i));
        ASSERT_TRUE(fs::create_directory(path));
    }
    path += "/" + std::string(200, 'o') + ".o";
    ASSERT_GT(path.size(), 900u);
    coff_ptr c(coff_create());
    coff_set_path(c.get(), path.c_str());
    coff_add_symbol(c.get(), "x", 0, 0, 0, COFF_C_EXT);
    coff_preWrite(c.get());
    ASSERT_EQ(coff_write(c.get()), 1);
    coff_ptr r(coff_read(path.c_str()));
    ASSERT_NE(r, nullptr);
    // The reader must keep the whole path, not a shortened one.
    EXPECT_EQ(std::string(r->path), path);
}

TEST_F(CoffFile, FailedOpenLeavesNothing) {
    std::string plain = dir + "/plain";
    write_bytes(plain, {1, 2, 3});
    std::string subdir = dir + "/target.o";
    fs::create_directory(subdir);
    // A path below a regular file cannot be created; a directory in the
    // target's place cannot be replaced (both fail for root too). errno
    // says why, for the caller's message.
    const struct {
        std::string path;
        int error;
    } cases[] = {{plain + "/x.o", ENOTDIR}, {subdir, EISDIR}, {subdir + "/", EISDIR}};
    for (const auto &k : cases) {
        const std::string &path = k.path;
        coff_ptr c(coff_create());
        coff_set_path(c.get(), path.c_str());
        coff_preWrite(c.get());
        testing::internal::CaptureStdout();
        // Cleared so that the value checked below can only come from this write.
        errno = 0;
        EXPECT_EQ(coff_write(c.get()), 0) << path;
        EXPECT_EQ(errno, k.error) << path;
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << "the caller reports a failed open";
        // Just the plain file and the directory made above; a third entry would be a temporary
        // file left behind.
        EXPECT_EQ(entries().size(), 2u) << path;
        EXPECT_TRUE(fs::is_directory(subdir));
        EXPECT_TRUE(fs::is_empty(subdir));
        EXPECT_EQ(read_bytes(plain), (bytes_t{1, 2, 3}));
    }
}

// A failed write must name the part it stopped in, keep errno, remove what it has written and
// leave the earlier file of the same name with its two bytes.
TEST_F(CoffFile, FailedWriteNamesThePartAndLeavesTheOldFile) {
    std::string path = dir + "/big.o";
    write_bytes(path, {9, 9});
    coff_ptr c = make("big.o");
    fill_sample(c.get());
    coff_preWrite(c.get());
    uint32_t symptr = c->filehdr.f_symptr;

    // A file-size limit makes the write fail part-way, as a full disk would.
    const struct {
        // Each limit falls inside the part named beside it: the file header covers bytes 0 to 19,
        // the optional header 20 to 37, the section headers 38 to 157 and the raw data 158 to 166.
        // The last limit cuts the string table's length word after two bytes.
        rlim_t limit;
        const char *part;
    } cases[] = {
        {10, "file header"},
        {30, "optional file header"},
        {100, "section header"},
        {160, "raw data"},
        {symptr + 30, "symbol table"},
        {symptr + 11 * 20 + 2, "string table"},
    };
    struct rlimit old;
    getrlimit(RLIMIT_FSIZE, &old);
    // By default this signal ends the process when the size limit is hit. Ignored, it lets the
    // write fail with EFBIG.
    void (*old_handler)(int) = signal(SIGXFSZ, SIG_IGN);
    for (const auto &k : cases) {
        // Only the soft limit is lowered. The hard limit keeps its value, so the old soft limit
        // can be put back without special rights.
        struct rlimit lim = {k.limit, old.rlim_max};
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &lim), 0);
        testing::internal::CaptureStdout();
        errno = 0;
        int result = coff_write(c.get());
        // Saved at once, because the calls that follow may change errno.
        int error = errno;
        setrlimit(RLIMIT_FSIZE, &old);  // before the captured output is flushed to its file
        std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(result, 0) << k.part;
        EXPECT_EQ(error, EFBIG) << "the write's reason, past the clean-up: " << k.part;
        EXPECT_EQ(out, "File '" + path + "' could not write COFF " + k.part + ".\n");
        EXPECT_EQ(entries(), std::vector<std::string>{"big.o"}) << "no temporary left: " << k.part;
        EXPECT_EQ(read_bytes(path), (bytes_t{9, 9})) << "the old file is untouched: " << k.part;
    }
    signal(SIGXFSZ, old_handler);
    // With the limit gone the same record writes in full, so the failures did not damage it. The
    // size is 455 bytes up to the strings plus the 31 of the table.
    EXPECT_EQ(coff_write(c.get()), 1);
    EXPECT_EQ(read_bytes(path).size(), symptr + 11 * 20 + 31u);
}

// Starts from one good file and spoils a copy of it for each case, so every message can be traced
// to a single defect. The first group cuts the file short or alters its first byte; the second
// overwrites single header fields.
TEST_F(CoffFile, ReadFailuresAreReported) {
    coff_ptr c = make("src.o");
    fill_sample(c.get());
    bytes_t f = write(c.get());
    uint32_t symptr = u32(f, 8);
    uint32_t strings = symptr + 11 * 20;
    std::string path = dir + "/bad.o";

    bytes_t bad_magic = f;
    // The first byte is the low half of the magic number, so 0x1240 becomes 0x1241.
    bad_magic[0] = 0x41;
    const struct {
        bytes_t bytes;
        const char *message;
    } cases[] = {
        {bytes_t(f.begin(), f.begin() + 10), "File '%s', could not read COFF file header.\n"},
        {bad_magic, "File '%s', does not appear to be a valid COFF file.\n"},
        {bytes_t(f.begin(), f.begin() + 30), "File '%s', could not read COFF optional file header.\n"},
        {bytes_t(f.begin(), f.begin() + strings + 2), "File '%s', could not read COFF string table length.\n"},
        {bytes_t(f.begin(), f.end() - 1), "File '%s', could not read COFF string table.\n"},
    };
    for (const auto &k : cases) {
        write_bytes(path, k.bytes);
        testing::internal::CaptureStdout();
        EXPECT_EQ(coff_read(path.c_str()), nullptr);
        std::string expected = k.message;
        // Puts the path in place of the two characters %s.
        expected.replace(expected.find("%s"), 2, path);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), expected);
    }

    // Damaged pointers and counts inside an otherwise whole file.
    const struct {
        // The offsets are the symbol pointer at 8, the first section's raw-data pointer,
        // line-number pointer and relocation count at 20, 28 and 32 within its header, and the
        // string table's length word. The count is only 2 bytes wide, so the line-number count
        // next to it stays intact.
        size_t at;
        uint32_t value;
        int width;
        const char *message;
    } damage[] = {
        {8, 0xFFFFFF00, 4, "File '%s', could not read COFF string table length.\n"},
        {38 + 20, 0x7FFFFFF0, 4, "File '%s', could not read raw data.\n"},
        {38 + 28, 0x7FFFFFF0, 4, "File '%s', could not read line numbers.\n"},
        {38 + 32, 0xFFFF, 2, "File '%s', could not read relocation info.\n"},
        {strings, 0xFFFFFFF0, 4, "File '%s', could not read COFF string table.\n"},
    };
    for (const auto &k : damage) {
        bytes_t b = f;
        // Stores the value low byte first: 0xFFFFFF00 becomes 00 FF FF FF.
        for (int i = 0; i < k.width; i++) b[k.at + i] = uint8_t(k.value >> (8 * i));
        write_bytes(path, b);
        testing::internal::CaptureStdout();
        EXPECT_EQ(coff_read(path.c_str()), nullptr) << k.message;
        std::string expected = k.message;
        expected.replace(expected.find("%s"), 2, path);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), expected);
    }

    // A file that cannot be opened has its own message, which differs in wording from those for
    // unreadable contents.
    testing::internal::CaptureStdout();
    EXPECT_EQ(coff_read((dir + "/missing.o").c_str()), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Could not open file '" + dir + "/missing.o'.\n");
}

// The reader has to find the section headers from the optional header's stated size and not from a
// fixed offset. An unexpected size is reported and the optional header skipped, but the rest of
// the file is still read.
TEST_F(CoffFile, OddOptionalHeaderSizeStillReadsSections) {
    coff_ptr c = make("opt.o");
    add_words(add_section(c.get(), "code", COFF_SCN_CODE), {0x1234});
    bytes_t f = write(c.get());
    // Grow the optional header by 4 bytes: everything behind it moves.
    bytes_t g(f.begin(), f.begin() + 38);
    // Four filler bytes at offset 38 lengthen the optional header from 18 to 22 bytes, which the
    // size field at byte 16 must then say.
    g.insert(g.end(), 4, 0xEE);
    g.insert(g.end(), f.begin() + 38, f.end());
    g[16] = 22;
    // The section header now starts at 42, with its raw-data pointer 20 bytes in. The pointer goes
    // from 78 to 82, which fits the low byte without a carry.
    g[38 + 4 + 20] += 4;  // the raw-data pointer
    write_bytes(c->path, g);
    testing::internal::CaptureStdout();
    coff_ptr r(coff_read(c->path));
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              std::string("File '") + c->path + "', missing COFF optional file header.\n");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(coff_get_name(r.get(), r->sections[0].header.s_name), "code");
    EXPECT_EQ(word_of(r->sections[0].data), 0x1234);
    EXPECT_EQ(r->opthdr.vstamp, 0u) << "the optional header was not read";
}

TEST(CoffPredicates, SymbolKinds) {
    // One auxiliary entry is the default because a symbol without any yields COFF_AUX_NONE
    // whatever its class, as the first row shows.
    auto sym = [](uint32_t type, uint8_t sclass, const char *name = "x", uint8_t numaux = 1) {
        coff_syment s{};
        strncpy(s.n_name, name, 8);
        s.n_type = type;
        s.n_sclass = sclass;
        s.n_numaux = numaux;
        return s;
    };
    // A type has its base in the low five bits and derivations in groups of three bits from bit 5
    // up: 1 pointer, 2 function, 3 array. So 0x62 is an array of char, and 3 << 29 fills the ninth
    // group, since 5 + 8 * 3 = 29. The field class wins over the array type, and block and
    // function marks are told apart by their exact names.
    const struct {
        coff_syment s;
        int aux;
    } cases[] = {
        {sym(0x64, COFF_C_FILE, "x", 0), COFF_AUX_NONE},
        {sym(0, COFF_C_FILE), COFF_AUX_FILE},
        {sym(0, COFF_C_EOS), COFF_AUX_EOS},
        {sym(0x62, COFF_C_FIELD), COFF_AUX_FIELD},
        {sym(0x62, COFF_C_EXT), COFF_AUX_ARR},
        {sym(3u << 29 | 0x22, COFF_C_EXT), COFF_AUX_ARR},  // an array in the ninth group
        {sym(0x48, COFF_C_EXT), COFF_AUX_FCN},             // function returning struct
        {sym(0, COFF_C_FCN, ".bf"), COFF_AUX_BOBF},
        {sym(0, COFF_C_BLOCK, ".bb"), COFF_AUX_BOBF},
        {sym(0, COFF_C_FCN, ".ef"), COFF_AUX_EOBF},
        {sym(0, COFF_C_BLOCK, ".eb"), COFF_AUX_EOBF},
        {sym(0, COFF_C_BLOCK, ".bbx"), COFF_AUX_NONE},
        {sym(8, COFF_C_STRTAG), COFF_AUX_TAG},
        {sym(9, COFF_C_UNTAG), COFF_AUX_TAG},
        {sym(10, COFF_C_ENTAG), COFF_AUX_TAG},
        {sym(0x28, COFF_C_EXT), COFF_AUX_VAR},  // pointer to struct
        {sym(10, COFF_C_STAT), COFF_AUX_VAR},
        {sym(0, COFF_C_SECTION), COFF_AUX_SCN},
        {sym(4, COFF_C_EXT), COFF_AUX_NONE},
    };
    for (const auto &k : cases)
        EXPECT_EQ(coff_has_aux(&k.s), k.aux) << k.s.n_name << " type " << k.s.n_type << " class " << int(k.s.n_sclass);

    // A symbol is relocatable when it lies in a real section, numbered from 1, and has a class
    // that stands for an address. Number 0, a negative number or an automatic variable rules it
    // out.
    coff_syment s = sym(0, COFF_C_EXT);
    const struct {
        int16_t scnum;
        uint8_t sclass;
        int relocatable;
    } reloc[] = {{1, COFF_C_EXT, 1}, {1, COFF_C_STAT, 1}, {2, COFF_C_LABEL, 1}, {1, COFF_C_BLOCK, 1},
                 {1, COFF_C_FCN, 1}, {0, COFF_C_EXT, 0},  {-1, COFF_C_EXT, 0},  {1, COFF_C_AUTO, 0}};
    for (const auto &k : reloc) {
        s.n_scnum = k.scnum;
        s.n_sclass = k.sclass;
        EXPECT_EQ(coff_isRelocatable(&s), k.relocatable) << k.scnum << "/" << int(k.sclass);
    }
}

// The flag word is the kind's bit plus one bit per attribute: 0x40 + 0x1000 + 0x8000 = 0x9040 for
// absolute, accessed initialised data, and 0x80 + 0x2000 + 0x4000 = 0x6080 for shared, overlaid
// uninitialised data. Temporary data uses the same kind bit as uninitialised data, so it reads
// back as that.
TEST(CoffPredicates, SectionAndFileFlags) {
    const struct {
        int kind, absolute, shared, overlay, access;
        uint32_t flags;
        int type;
    } cases[] = {
        {COFF_KIND_CODE, 0, 0, 0, 0, 0x20, COFF_KIND_CODE},
        {COFF_KIND_IDATA, 1, 0, 0, 1, 0x9040, COFF_KIND_IDATA},
        {COFF_KIND_UDATA, 0, 1, 1, 0, 0x6080, COFF_KIND_UDATA},
        {COFF_KIND_ROMDATA, 1, 0, 0, 0, 0x1100, COFF_KIND_ROMDATA},
        {COFF_KIND_ACTREC, 0, 0, 0, 0, 0x10000, COFF_KIND_ACTREC},
        {COFF_KIND_TMPDATA, 0, 0, 1, 1, 0xC080, COFF_KIND_UDATA},
    };
    for (const auto &k : cases) {
        coff_scnhdr h{};
        // Starting from all ones shows that the setter replaces the whole word instead of adding
        // bits to it.
        h.s_flags = 0xFFFFFFFF;
        set_scn_flags(&h, k.kind, k.absolute, k.shared, k.overlay, k.access);
        EXPECT_EQ(h.s_flags, k.flags) << k.kind;
        EXPECT_EQ(getScnType(&h), k.type);
        EXPECT_EQ(isScnAbs(&h), k.absolute);
        EXPECT_EQ(isScnShared(&h), k.shared);
        EXPECT_EQ(isScnOverlay(&h), k.overlay);
        EXPECT_EQ(isScnActRec(&h), k.kind == COFF_KIND_ACTREC);
    }
    coff_scnhdr both{};
    both.s_flags = COFF_SCN_ROMDATA | COFF_SCN_CODE;
    EXPECT_EQ(getScnType(&both), COFF_KIND_CODE) << "kinds are tested in order";
    // An attribute bit alone names no kind.
    both.s_flags = COFF_SCN_SHARED;
    EXPECT_EQ(getScnType(&both), COFF_KIND_NONE);

    coff_filehdr f{};
    // These three flags record that information has been removed, so a zero word means all of it
    // is present. Adding the three results checks them at once: 3 here, and 0 when all the flags
    // are set.
    EXPECT_EQ(coff_hasRelocation(&f) + coff_hasLineNumbers(&f) + coff_hasLocalSymbols(&f), 3);
    EXPECT_EQ(coff_isExecutable(&f), 0);
    f.f_flags = COFF_F_RELFLG | COFF_F_EXEC | COFF_F_LNNO | COFF_F_LSYMS;
    EXPECT_EQ(coff_hasRelocation(&f) + coff_hasLineNumbers(&f) + coff_hasLocalSymbols(&f), 0);
    // Only nonzero is asked for, not exactly 1.
    EXPECT_NE(coff_isExecutable(&f), 0);
}

// The second argument is a width in bytes, and each byte gives two digits: narrower widths drop
// the high bytes, wider ones pad with zeros. Widths outside 1 to 4 yield the text <NaN>.
TEST(CoffPrint, HexAndDump) {
    EXPECT_STREQ(hexPrint(0x1234, 1), "0x34");
    EXPECT_STREQ(hexPrint(0x1234, 2), "0x1234");
    EXPECT_STREQ(hexPrint(0x1234, 4), "0x00001234");
    EXPECT_STREQ(hexPrint(0xFFFFFFFF, 3), "0xFFFFFF");
    EXPECT_STREQ(hexPrint(0x1234, 5), "<NaN>");
    EXPECT_STREQ(hexPrint(0x1234, 0), "<NaN>");

    // No path is set on this record, which is why the dump must call it <unnamed>.
    coff_ptr c(coff_create());
    fill_sample(c.get());
    coff_preWrite(c.get());
    testing::internal::CaptureStdout();
    coff_print(c.get());
    // A null record has to be accepted without a crash.
    coff_print(nullptr);
    std::string out = testing::internal::GetCapturedStdout();
    // Raw data is dumped byte by byte in file order, with a blank after four bytes: the words
    // 0x0E12, 0xEC00 and 0xF000 appear as 120E00EC 00F0. The strings start at 4, 13 and 22, each
    // taking eight characters and a NUL, and the auxiliary entries are listed under their own
    // indexes.
    for (const char *line : {"CoffFile: <unnamed>\n", "File Header:\n", "f_magic = 0x1240\n", "Optional Header:\n",
                             "s_name = .idata_m\n", "Raw Data:\n120E00EC 00F0\n", "Symbol Table:\n",
                             "Index[1]=Aux File: ", "Index[3]=Aux Fcn:  ", "Index[5]=Aux Bobf: ",
                             "Index[7]=Aux Arr: ", "Index[10]=Aux Tag: ", "Index[8]= n_name=abcdefgh",
                             "String Table:\nOffset[4]= .idata_m\nOffset[13]= /src/m.c\nOffset[22]= abcdefgh\n"})
        EXPECT_NE(out.find(line), std::string::npos) << line;
}
