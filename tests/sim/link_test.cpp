// The test linker on objects built by hand with the COFF library: where
// sections go, and the instruction words after relocation.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>

#include "devices/mginst.h"
#include "link.h"
#include "object/coffutil.h"

using namespace kz;

namespace {

// Relocation types beyond those the instruction-set library names.
enum : uint16_t { R_HIGH = 3, R_UPPER = 21, R_SCNSZ_LOW = 25, R_SCNEND_LOW = 28, R_SCNEND_LFSR1 = 31,
                  R_SCNEND_LFSR2 = 32, R_STACK_ADJUST = 35 };

// One object under construction.
struct object {
    // Owned by this object from construction to destruction. Sections, symbols and relocations go
    // straight into it, and nothing reaches the disk before write().
    Coff *c;
    explicit object(const std::string &path) : c(coff_create()) { coff_set_path(c, path.c_str()); }
    ~object() { coff_free(c); }
    // A copy would hold the same c, and the two destructors would free it twice.
    object(const object &) = delete;

    // Returns the section's number, which counts from 1 as COFF section numbers do, hence the n -
    // 1 wherever the array is indexed. The paddr matters for sections flagged COFF_SCN_ABS; the
    // others are given their place by the linker.
    int section(const char *name, uint32_t flags, uint32_t paddr = 0) {
        int n = coff_add_section(c, name, flags);
        c->sections[n - 1].header.s_paddr = paddr;
        return n;
    }
    coff_section *scn(int n) { return &c->sections[n - 1]; }
    // Stores each word low byte first, the order of program memory: 0xEC00 becomes the bytes 00
    // EC.
    void words(int n, std::initializer_list<uint16_t> ws) {
        for (uint16_t w : ws) {
            uint8_t b[2] = {uint8_t(w), uint8_t(w >> 8)};
            coff_append_data(scn(n), b, 2);
        }
    }
    void bytes(int n, std::initializer_list<uint8_t> bs) {
        for (uint8_t b : bs) coff_append_data(scn(n), &b, 1);
    }
    // Sets the size in the header and supplies no bytes, which is what uninitialised data needs.
    // Not for a section that already got bytes from words() or bytes(), since it replaces the
    // size.
    void reserve(int n, uint32_t size) { scn(n)->header.s_size = size; }
    // With the defaults this is an undefined external (section number 0), to be resolved from
    // another object or the extra symbols. For a defined symbol the value is an offset into its
    // section, but in an absolute section it is the address itself, as for cfg below. The index
    // returned is what reloc() takes as symndx.
    uint32_t sym(const char *name, uint32_t value = 0, int scnum = 0, uint8_t sclass = COFF_C_EXT) {
        return uint32_t(coff_add_symbol(c, name, value, int16_t(scnum), 0, sclass));
    }
    // The vaddr is an offset into the section's own piece, not a final address. Note that
    // coff_add_reloc takes the addend before the type, the reverse of the order here.
    void reloc(int n, uint32_t vaddr, uint32_t symndx, uint16_t type, int16_t addend = 0) {
        coff_add_reloc(scn(n), vaddr, symndx, addend, type);
    }
    // A two-word instruction's relocations: first word at vaddr, second after it.
    void reloc2(int n, uint32_t vaddr, uint32_t symndx, uint16_t first, uint16_t second) {
        reloc(n, vaddr, symndx, first);
        reloc(n, vaddr + 2, symndx, second);
    }
    // Returns the path, so that a call can stand directly in the list given to link(). An object
    // may be changed and written again under the same path. A failed write is reported by EXPECT
    // because ASSERT cannot be used in a function that returns a value.
    std::string write() {
        coff_preWrite(c);
        EXPECT_EQ(coff_write(c), 1);
        return c->path;
    }
};

// Gives each test a directory of its own for its objects, and holds the arguments and results of
// the link: link() reads extra and fills image and error, which word() and addr() then inspect.
class Link : public ::testing::Test {
protected:
    std::string dir;
    sim_image image;
    std::string error;
    // Starts with the register addresses, so tests can refer to PRODL without defining it; a test
    // may add symbols of its own before linking.
    std::map<std::string, uint32_t> extra = sim_sfr_addresses();

    void SetUp() override {
        // An array and not a pointer to the literal, because mkdtemp writes the final name over
        // the X characters.
        char templ[] = "/tmp/kz-link-XXXXXX";
        ASSERT_NE(mkdtemp(templ), nullptr);
        dir = templ;
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::unique_ptr<object> make(const char *name) { return std::make_unique<object>(dir + "/" + name); }

    // Reads the two bytes at address as a little-endian word. If either is absent the test fails,
    // and 0xDEAD is returned so that the end iterator is not dereferenced and the remaining checks
    // still run.
    uint16_t word(uint32_t address) const {
        auto lo = image.program.find(address), hi = image.program.find(address + 1);
        EXPECT_TRUE(lo != image.program.end() && hi != image.program.end()) << "no word at " << address;
        if (lo == image.program.end() || hi == image.program.end()) return 0xDEAD;
        return uint16_t(lo->second | hi->second << 8);
    }
    uint32_t addr(const std::string &name) const {
        auto it = image.symbols.find(name);
        EXPECT_NE(it, image.symbols.end()) << name;
        return it == image.symbols.end() ? 0 : it->second;
    }
    // Links without supplied sections; the test of those calls sim_link itself.
    bool link(const std::vector<std::string> &paths) { return sim_link(paths, extra, image, error); }
};

}  // namespace

TEST_F(Link, PlacesSectionsAndPatchesEveryOperandField) {
    auto b = make("b.o");
    int code_b = b->section(".code_b", COFF_SCN_CODE);
    // The leading NOP puts f at offset 2, so a linker that used only the section's start and
    // dropped the symbol's value would be caught.
    b->words(code_b, {0x0000, 0x0012});  // NOP; f: RETURN
    int udata_b = b->section(".udata_b", COFF_SCN_UDATA);
    // These 16 bytes fill 0x100..0x10F, which is why .idata_b and its symbol init come to stand at
    // 0x110.
    b->reserve(udata_b, 16);
    int rom_b = b->section(".romdata_b", COFF_SCN_ROMDATA);
    b->bytes(rom_b, {1, 2, 3});
    int idata_b = b->section(".idata_b", COFF_SCN_IDATA);
    // The two zero bytes are patched below to the address of buf, 0x104: low byte 0x04, then high
    // byte 0x01. 0xAA must survive beside them.
    b->bytes(idata_b, {0xAA, 0, 0});
    // Lies at an odd address and beyond sim_link_program_end: the limits and alignment for
    // relocatable code do not apply to absolute sections.
    int config = b->section(".config_300001_b.o", COFF_SCN_ROMDATA | COFF_SCN_ABS, 0x300001);
    b->bytes(config, {0x1F});
    int vec = b->section("vec", COFF_SCN_CODE | COFF_SCN_ABS, 0x8);
    b->words(vec, {0xEF00, 0xF000});  // GOTO f
    uint32_t f = b->sym("f", 2, code_b);
    uint32_t buf = b->sym("buf", 4, udata_b);
    b->sym("table", 1, rom_b);
    b->sym("init", 0, idata_b, COFF_C_STAT);
    b->sym("cfg", 0x300001, config, COFF_C_STAT);
    b->reloc2(vec, 0, f, RELOC_GOTO, RELOC_WORD2);
    b->reloc(idata_b, 1, buf, RELOC_LOW);   // a pointer to buf in initialised data
    b->reloc(idata_b, 2, buf, R_HIGH);

    auto a = make("a.o");
    int code = a->section(".code_a", COFF_SCN_CODE);
    // The operand fields are left zero, so every operand bit in the expected words comes from a
    // relocation. Bit 8 of the two MOVWF words is the access bit, set in 0x6F00 and clear in
    // 0x6E00, and has to come through unchanged.
    a->words(code, {
        0xEC00, 0xF000,  //  0: CALL f
        0xEF00, 0xF000,  //  4: GOTO f
        0x0E00,          //  8: MOVLW LOW(buf+1)
        0x0E00,          // 10: MOVLW HIGH(buf+1)
        0x0E00,          // 12: MOVLW UPPER(far)
        0x0100,          // 14: MOVLB bank of buf (BANKSEL)
        0x6F00,          // 16: MOVWF buf,1
        0xC000, 0xF000,  // 18: MOVFF buf,acc
        0xEE00, 0xF000,  // 22: LFSR 0,buf
        0xE000,          // 26: here: BZ there
        0xD000,          // 28: BRA here
        0x6E00,          // 30: MOVWF PRODL,0
        0xEC00, 0xF000,  // 32: CALL rt
        0x0012,          // 36: there: RETURN
    });
    int acc_scn = a->section(".access_a", COFF_SCN_UDATA | COFF_SCN_ACCESS);
    a->reserve(acc_scn, 2);
    // None of these is defined in a.o: f and buf come from b.o, the other three from the extra
    // symbols.
    uint32_t xf = a->sym("f"), xbuf = a->sym("buf"), xfar = a->sym("far"), xprodl = a->sym("PRODL"),
             xrt = a->sym("rt");
    uint32_t acc = a->sym("acc", 1, acc_scn, COFF_C_STAT);
    uint32_t here = a->sym("here", 26, code, COFF_C_LABEL);
    uint32_t there = a->sym("there", 36, code, COFF_C_LABEL);
    a->reloc(code, 0, 0, R_STACK_ADJUST);  // stack-usage records change nothing
    // f ends up at 0x228, which is word address 0x114. The first word takes the low byte 0x14 and
    // the second the bits above it, 0x001.
    a->reloc2(code, 0, xf, RELOC_CALL, RELOC_WORD2);
    a->reloc2(code, 4, xf, RELOC_GOTO, RELOC_WORD2);
    // The addend joins the address before the byte is picked: 0x104 + 1 = 0x105 gives 0x05 here
    // and 0x01 in the next instruction.
    a->reloc(code, 8, xbuf, RELOC_LOW, 1);
    a->reloc(code, 10, xbuf, R_HIGH, 1);
    a->reloc(code, 12, xfar, R_UPPER);
    // No type of its own is needed for the bank: with 256-byte banks, the high byte of a data
    // address is the bank number.
    a->reloc(code, 14, xbuf, R_HIGH);
    a->reloc(code, 16, xbuf, RELOC_FILE);
    a->reloc(code, 18, xbuf, RELOC_MOVFF1);
    a->reloc(code, 20, acc, RELOC_MOVFF2);
    a->reloc2(code, 22, xbuf, RELOC_LFSR1, RELOC_LFSR2);
    // Branches count words from the following instruction. The branch stands at 0x21A and there at
    // 0x224, so (0x224 - 0x21C) / 2 = 4.
    a->reloc(code, 26, there, RELOC_CONDBRA);
    // Backward: (0x21A - 0x21E) / 2 = -2, which is 0x7FE in the 11-bit field.
    a->reloc(code, 28, here, RELOC_BRA);
    a->reloc(code, 30, xprodl, RELOC_FILE);
    a->reloc2(code, 32, xrt, RELOC_CALL, RELOC_WORD2);
    extra["far"] = 0x1A2B3C;
    extra["rt"] = 0x1000;

    // The order matters: with a.o first its code starts at 0x200, and b.o's code and data
    // addresses checked below depend on it.
    ASSERT_TRUE(link({a->write(), b->write()})) << error;

    // Placement: code and program data from the base in link order, the
    // access section at 0x60, banked data from 0x100, absolute sections as given.
    EXPECT_EQ(addr("here"), 0x21Au);
    EXPECT_EQ(addr("f"), 0x228u) << ".code_b follows the 38 bytes of .code_a";
    EXPECT_EQ(addr("table"), 0x22Bu) << ".romdata_b at 0x22A";
    EXPECT_EQ(addr("acc"), 0xF61u);
    EXPECT_EQ(addr("buf"), 0x104u);
    EXPECT_EQ(addr("init"), 0x110u);
    EXPECT_EQ(addr("cfg"), 0x300001u);
    EXPECT_EQ(addr("PRODL"), 0xFF3u) << "given symbols are in the image too";

    const struct {
        uint32_t at;
        uint16_t word;
        const char *what;
    } expected[] = {
        {0x200, 0xEC14, "CALL: word address 0x114, low byte"},
        {0x202, 0xF001, "CALL second word: bits 19-8"},
        {0x204, 0xEF14, "GOTO"},
        {0x206, 0xF001, "GOTO second word"},
        {0x208, 0x0E05, "MOVLW LOW(buf+1)"},
        {0x20A, 0x0E01, "MOVLW HIGH(buf+1)"},
        {0x20C, 0x0E1A, "MOVLW UPPER(far)"},
        {0x20E, 0x0101, "MOVLB: the bank of buf"},
        {0x210, 0x6F04, "MOVWF buf: low 8 bits, access bit kept"},
        {0x212, 0xC104, "MOVFF source"},
        {0x214, 0xFF61, "MOVFF destination"},
        {0x216, 0xEE01, "LFSR: bits 11-8"},
        {0x218, 0xF004, "LFSR: bits 7-0"},
        {0x21A, 0xE004, "BZ forward by 4 words"},
        {0x21C, 0xD7FE, "BRA back by 2 words"},
        {0x21E, 0x6EF3, "MOVWF PRODL"},
        {0x220, 0xEC00, "CALL rt at word 0x800"},
        {0x222, 0xF008, "CALL rt second word"},
        {0x224, 0x0012, "RETURN untouched"},
        {0x226, 0x0000, "NOP of .code_b"},
        {0x008, 0xEF14, "GOTO in the absolute vector section"},
        {0x00A, 0xF001, "its second word"},
    };
    for (const auto &e : expected) EXPECT_EQ(word(e.at), e.word) << std::hex << e.at << ": " << e.what;
    // The patched words still decode as what they were.
    EXPECT_EQ(getInstType(word(0x21C), _KZCXX), BRA);
    // The first operand is the FSR number, 0, which the relocation must not disturb; the second is
    // the high nibble of 0x104.
    EXPECT_EQ(getOperandOne(word(0x216), _KZCXX), 0u);
    EXPECT_EQ(getOperandTwo(word(0x216), _KZCXX), 1u);

    EXPECT_EQ(image.program.at(0x22A), 1);
    EXPECT_EQ(image.program.at(0x22C), 3);
    EXPECT_EQ(image.program.at(0x300001), 0x1F);
    EXPECT_EQ(image.data, (std::map<uint32_t, uint8_t>{{0x110, 0xAA}, {0x111, 0x04}, {0x112, 0x01}}))
        << "only initialised data has initial bytes";
}

TEST_F(Link, MergedSectionsAndSectionSymbols) {
    // Both modules have the overlay temporaries and one ordinary section of
    // the same name; the second module measures both through relocations.
    auto m1 = make("m1.o");
    int t1 = m1->section(".tmpdata", COFF_SCN_UDATA | COFF_SCN_OVERLAY | COFF_SCN_ACCESS);
    m1->reserve(t1, 3);
    int u1 = m1->section("shared_u", COFF_SCN_UDATA);
    m1->reserve(u1, 4);
    int c1 = m1->section("c1", COFF_SCN_CODE);
    // This single word takes 0x200, so the piece of c1 from m2 starts at 0x202, where the checks
    // of its words begin.
    m1->words(c1, {0x0000});
    m1->sym("t_m1", 2, t1, COFF_C_STAT);

    auto m2 = make("m2.o");
    int t2 = m2->section(".tmpdata", COFF_SCN_UDATA | COFF_SCN_OVERLAY | COFF_SCN_ACCESS);
    m2->reserve(t2, 5);
    int u2 = m2->section("shared_u", COFF_SCN_UDATA);
    m2->reserve(u2, 6);
    int code = m2->section("c1", COFF_SCN_CODE);
    m2->words(code, {0x0E00, 0x0E00, 0x0E00, 0xEE00, 0xF000, 0x0E00, 0x0E00});
    // The section's own name starts with a dot, so "." + name gives two. No object defines this
    // symbol; the linker takes it as the section's address.
    uint32_t tmp = m2->sym("..tmpdata");
    // Offset 1 in the second piece of shared_u, which follows the 4 bytes of the first: 0x100 + 4
    // + 1 = 0x105.
    uint32_t v = m2->sym("v", 1, u2);
    m2->reloc(code, 0, tmp, R_SCNSZ_LOW);         // MOVLW size of .tmpdata
    m2->reloc(code, 2, tmp, R_SCNEND_LOW);        // MOVLW its last byte
    m2->reloc(code, 4, tmp, RELOC_LOW);           // MOVLW its start
    // The pieces of 3 and 5 bytes overlap from 0xF60, so the section is 5 bytes long and ends at
    // 0xF64.
    m2->reloc2(code, 6, tmp, R_SCNEND_LFSR1, R_SCNEND_LFSR2);
    m2->reloc(code, 10, v, RELOC_LOW);
    m2->reloc(code, 12, tmp, R_SCNEND_LOW, -1);   // with an addend

    ASSERT_TRUE(link({m1->write(), m2->write()})) << error;
    EXPECT_EQ(addr("t_m1"), sim_link_access_start + 2) << "overlay pieces share one start";
    EXPECT_EQ(addr("v"), 0x105u) << "ordinary pieces follow one another";
    EXPECT_EQ(word(0x202), 0x0E05) << "size of the overlaid section: its largest piece";
    EXPECT_EQ(word(0x204), 0x0E64) << "its end is its last byte";
    EXPECT_EQ(word(0x206), 0x0E60);
    EXPECT_EQ(word(0x208), 0xEE0F) << "LFSR carries the high nibble of the address 0xF64";
    EXPECT_EQ(word(0x20A), 0xF064);
    EXPECT_EQ(word(0x20C), 0x0E05);
    EXPECT_EQ(word(0x20E), 0x0E63);
}

TEST_F(Link, DataSectionsStayInsideOneBank) {
    auto m = make("m.o");
    const uint32_t sizes[] = {200, 100, 56, 256};
    // d0 fills 0x100..0x1C7 and leaves 56 bytes. d1 needs 100 and moves on to bank 2, then d2 fits
    // the gap at 0x1C8 exactly, so earlier banks are tried again. d3 needs a whole bank; its entry
    // is not used by the loop below, since the absolute byte pushes it further.
    const uint32_t where[] = {0x100, 0x200, 0x1C8, 0x300};
    for (int i = 0; i < 4; i++) {
        std::string name = "d" + std::to_string(i);
        int s = m->section(name.c_str(), COFF_SCN_UDATA);
        m->reserve(s, sizes[i]);
        // At offset 0, so the symbol's address is the start of its section.
        m->sym(("v" + std::to_string(i)).c_str(), 0, s);
    }
    // An absolute data section is left where it is and packed around.
    int abs = m->section("fixed", COFF_SCN_IDATA | COFF_SCN_ABS, 0x300);
    m->bytes(abs, {7});
    ASSERT_TRUE(link({m->write()})) << error;
    for (int i = 0; i < 3; i++) EXPECT_EQ(addr("v" + std::to_string(i)), where[i]) << i;
    EXPECT_EQ(addr("v3"), 0x400u) << "bank 3 holds the absolute byte at 0x300";
    EXPECT_EQ(image.data.at(0x300), 7);
}

TEST_F(Link, Errors) {
    // One way to make a link fail: build fills an empty object, and message is a part of the
    // expected error text, so paths and other details around it need not be spelled out.
    struct error_case {
        const char *what;
        std::function<void(object &)> build;
        const char *message;
    };
    const error_case cases[] = {
        {"undefined symbol",
         [](object &o) {
             int s = o.section("c", COFF_SCN_CODE);
             o.words(s, {0xEC00, 0xF000});
             o.reloc2(s, 0, o.sym("nowhere"), RELOC_CALL, RELOC_WORD2);
         },
         "undefined symbol 'nowhere' (referenced in "},
        {"section larger than a bank",
         [](object &o) { o.reserve(o.section("big", COFF_SCN_UDATA), 257); },
         "data section 'big' (257 bytes) does not fit in one bank"},
        {"banked RAM exhausted",
         [](object &o) {
             // Banked RAM from 0x100 up to 0xF00 is 14 banks, and no bank holds two sections of
             // 200 bytes, so the fifteenth, s14, finds no room.
             for (int i = 0; i < 15; i++) o.reserve(o.section(("s" + std::to_string(i)).c_str(), COFF_SCN_UDATA), 200);
         },
         "out of banked RAM: no room for section 's14' (200 bytes)"},
        {"access RAM exhausted",
         [](object &o) {
             // The access range 0xF60..0xFD7 has 120 bytes; 100 + 21 is one too many.
             o.reserve(o.section("a1", COFF_SCN_UDATA | COFF_SCN_ACCESS), 100);
             o.reserve(o.section("a2", COFF_SCN_IDATA | COFF_SCN_ACCESS), 21);
         },
         "out of access RAM: no room for section 'a2' (21 bytes)"},
        {"conditional branch out of reach",
         [](object &o) {
             int s = o.section("c", COFF_SCN_CODE);
             o.words(s, {0xE000});
             coff_append_data(o.scn(s), nullptr, 300);
             // Just past the limit: the target is 256 bytes, or 128 words, after the next
             // instruction, while the signed 8-bit field reaches 127 forward. The bytes appended
             // before it keep the label inside the section.
             o.reloc(s, 0, o.sym("far_label", 2 + 256, s, COFF_C_LABEL), RELOC_CONDBRA);
         },
         "out of reach"},
        {"call of an odd address",
         [](object &o) {
             int s = o.section("c", COFF_SCN_CODE);
             o.words(s, {0xEC00, 0xF000});
             // Offset 1 in a word-aligned section is an odd address, which a call cannot express
             // because its operand counts words.
             o.reloc2(s, 0, o.sym("odd", 1, s), RELOC_CALL, RELOC_WORD2);
         },
         "is not a word address"},
        {"data address too wide for MOVFF",
         [](object &o) {
             int s = o.section("c", COFF_SCN_CODE);
             o.words(s, {0xC000, 0xF000});
             // 0xFF3 + 0x100 = 0x10F3 needs 13 bits, and MOVFF has 12 for each address. The check
             // must therefore come after the addend is applied.
             o.reloc(s, 0, o.sym("PRODL"), RELOC_MOVFF1, 0x100);
         },
         "0x10F3 is no data address"},
        {"overlapping absolute sections",
         [](object &o) {
             // Covers 0x8..0xB, so v2 at 0xA falls on its second word.
             o.words(o.section("v1", COFF_SCN_CODE | COFF_SCN_ABS, 0x8), {0, 0});
             o.words(o.section("v2", COFF_SCN_CODE | COFF_SCN_ABS, 0xA), {0});
         },
         "absolute section 'v2' at 0xA overlaps another section"},
        {"namesakes of different kinds",
         [](object &o) {
             o.reserve(o.section("x", COFF_SCN_UDATA), 1);
             o.bytes(o.section("x", COFF_SCN_IDATA), {1});
         },
         "section 'x' differs in kind or attributes from its namesake"},
        {"instruction relocation in data",
         [](object &o) {
             int s = o.section("d", COFF_SCN_IDATA);
             o.bytes(s, {0});
             o.reloc(s, 0, o.sym("PRODL"), RELOC_FILE);
         },
         "relocation type 10 in a data section"},
        {"unknown relocation type",
         [](object &o) {
             int s = o.section("c", COFF_SCN_CODE);
             o.words(s, {0});
             o.reloc(s, 0, o.sym("PRODL"), 23);
         },
         "unsupported relocation type 23"},
        {"section-end relocation naming no section",
         [](object &o) {
             int s = o.section("c", COFF_SCN_CODE);
             o.words(s, {0x0E00});
             o.reloc(s, 0, o.sym(".nosuch"), R_SCNEND_LOW);
         },
         "'.nosuch' names no section"},
    };
    for (const auto &k : cases) {
        // Each case gets a fresh object, written over the file of the case before.
        object o(dir + "/e.o");
        k.build(o);
        EXPECT_FALSE(link({o.write()})) << k.what;
        EXPECT_NE(error.find(k.message), std::string::npos) << k.what << ": " << error;
        // A failed link must not leave a partial image, even when the error only shows up in
        // relocation, after sections have been placed.
        EXPECT_TRUE(image.program.empty() && image.symbols.empty()) << k.what;
    }
}

TEST_F(Link, DuplicateDefinitionsAndUnreadableObjects) {
    auto a = make("a.o"), b = make("b.o");
    a->sym("twice", 0, a->section("c", COFF_SCN_CODE));
    // Section number 1 is the one just added in the line above, the only one in this object.
    a->words(1, {0});
    b->sym("twice", 0, b->section("d", COFF_SCN_CODE));
    b->words(1, {0});
    std::string pa = a->write(), pb = b->write();
    EXPECT_FALSE(link({pa, pb}));
    EXPECT_EQ(error, "symbol 'twice' is defined in " + pa + " and " + pb);

    // Statics of one name in two modules are each their module's own.
    a->c->symbols[0].sym.n_sclass = COFF_C_STAT;
    b->c->symbols[0].sym.n_sclass = COFF_C_STAT;
    EXPECT_TRUE(link({a->write(), b->write()})) << error;
    EXPECT_EQ(addr("twice"), 0x200u) << "the first module's";

    // Keeps anything printed about the absent file out of the test's output; the text itself is
    // not checked.
    testing::internal::CaptureStdout();
    EXPECT_FALSE(link({pa, dir + "/none.o"}));
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(error, "cannot read object '" + dir + "/none.o'");
}

TEST_F(Link, SuppliedSectionJoinsItsNamesakes) {
    // Two modules with an empty access section of the library's name, one of
    // them measuring it; the library's piece gives it its bytes, its place
    // and its symbols.
    auto m1 = make("m1.o");
    // Left at size 0, so this piece and the one in m2 add nothing to the section's size or to the
    // offsets of the supplied piece.
    m1->section("LIB_DATA", COFF_SCN_UDATA | COFF_SCN_ACCESS);
    int other = m1->section("mine", COFF_SCN_UDATA | COFF_SCN_ACCESS);
    m1->reserve(other, 4);
    m1->sym("mine_v", 0, other);
    auto m2 = make("m2.o");
    m2->section("LIB_DATA", COFF_SCN_UDATA | COFF_SCN_ACCESS);
    int code = m2->section("c", COFF_SCN_CODE);
    m2->words(code, {0x0E00, 0xEE00, 0xF000, 0xC000, 0xF000});
    // The section's name has no dot of its own, so one dot is enough here. Both symbols stay
    // undefined in the objects: the first names the section, the second is defined by the supplied
    // piece.
    uint32_t lib = m2->sym(".LIB_DATA"), b = m2->sym("lib_b");
    m2->reloc(code, 0, lib, R_SCNSZ_LOW);
    m2->reloc2(code, 2, lib, R_SCNEND_LFSR1, R_SCNEND_LFSR2);
    m2->reloc(code, 6, b, RELOC_MOVFF1);
    m2->reloc(code, 8, lib, RELOC_MOVFF2);
    // Stands at 0x010, outside the range for relocatable access sections, so it takes no room from
    // "mine". With 6 bytes it ends at 0x015, which is also the address of lib_b at offset 5.
    const std::vector<sim_link_section> supplied = {
        {"LIB_DATA", COFF_SCN_UDATA | COFF_SCN_ACCESS, 0x010, 6, {{"lib_a", 0}, {"lib_b", 5}}}};

    ASSERT_TRUE(sim_link({m1->write(), m2->write()}, extra, image, error, supplied)) << error;
    EXPECT_EQ(addr("lib_a"), 0x010u);
    EXPECT_EQ(addr("lib_b"), 0x015u);
    EXPECT_EQ(addr("mine_v"), sim_link_access_start) << "the other access section is placed as before";
    EXPECT_EQ(word(0x200), 0x0E06) << "the section's size is the supplied piece's";
    EXPECT_EQ(word(0x202), 0xEE00);
    EXPECT_EQ(word(0x204), 0xF015) << "its end is the supplied piece's last byte";
    EXPECT_EQ(word(0x206), 0xC015);
    EXPECT_EQ(word(0x208), 0xF010) << "the section's symbol is its start";

    // A namesake of another kind, and a symbol an object defines as well.
    auto m3 = make("m3.o");
    // Still uninitialised data, but without the access flag: a difference in attributes alone is
    // enough for the refusal.
    m3->reserve(m3->section("LIB_DATA", COFF_SCN_UDATA), 1);
    EXPECT_FALSE(sim_link({m3->write()}, extra, image, error, supplied));
    EXPECT_EQ(error, "supplied section 'LIB_DATA' differs in kind or attributes from its namesake");
    auto m4 = make("m4.o");
    int d = m4->section("d", COFF_SCN_UDATA);
    m4->reserve(d, 1);
    m4->sym("lib_a", 0, d);
    // Kept in a variable because the expected message quotes the path.
    std::string p4 = m4->write();
    EXPECT_FALSE(sim_link({p4}, extra, image, error, supplied));
    EXPECT_EQ(error, "symbol 'lib_a' is defined in " + p4 + " and the supplied section 'LIB_DATA'");
}
