// The object builder on hand-built modules: the file's layout byte by
// byte, data with its relocations, code words with relocations and line
// numbers, stack-usage records, source files and blocks, diagnostics and
// failed writes.
#include "emitter_fixture.h"

#include "devices/mgproc.h"
#include "frontend/builtin.h"

namespace emitter_test {
namespace {

// The offsets here are written out by hand instead of going through coff_read, so a layout mistake
// that writer and reader had in common would still show. The module holds one variable for each of
// the uninitialised, initialised and program-memory sections.
TEST_F(Emitter, ASmallDataModuleByteForByte) {
    global("c", ram_char());
    initialised("i", ram_int(), {0x34, 0x12});
    global("r", array_of(in_space(type_copy(char_type), ROM_LOC, NEAR_RANGE), 5));
    std::string out = write(path());
    ASSERT_EQ(get_error_count(), 0) << out;
    bytes_t f = read_bytes(path());

    // File header.
    EXPECT_EQ(u16(f, 0), 0x1240u);
    EXPECT_EQ(u16(f, 2), 5u) << "the five default sections";
    uint32_t symptr = u32(f, 8), nsyms = u32(f, 12);
    // The size of the optional header. It puts the first section header at 20 + 18 = 38, the base
    // of the offsets below.
    EXPECT_EQ(u16(f, 16), 18u);
    EXPECT_EQ(u16(f, 18), 0x4000u) << "extended mode, a named device";
    // Optional header.
    EXPECT_EQ(u16(f, 20), 0u);
    EXPECT_EQ(u32(f, 22), 33000u);
    EXPECT_EQ(u32(f, 26), getDvsProcType(330));
    EXPECT_EQ(u32(f, 30), 8u);
    EXPECT_EQ(u32(f, 34), 8u);

    // Section headers in the order the module entered them; names longer
    // than 6 characters live in the string table.
    uint32_t strings = symptr + 20 * nsyms;
    // A nonzero first word means the name stands in the field itself. Otherwise the second word is
    // an offset from the start of the string table. strnlen stops at 8 because a name that fills
    // the field would have no terminator.
    auto section_name = [&](int i) {
        size_t at = 38 + 40 * size_t(i);
        if (u32(f, at) != 0) return std::string(reinterpret_cast<const char *>(&f[at]), strnlen(reinterpret_cast<const char *>(&f[at]), 8));
        return std::string(reinterpret_cast<const char *>(&f[strings + u32(f, at + 4)]));
    };
    EXPECT_EQ(section_name(0), ".tmpdata");
    EXPECT_EQ(section_name(1), ".udata_prog.o");
    EXPECT_EQ(section_name(2), ".idata_prog.o");
    EXPECT_EQ(section_name(3), ".romdata_prog.o");
    EXPECT_EQ(section_name(4), ".code_prog.o");
    // Both tables follow the section order checked above, so c gives 1 byte at index 1, i gives 2
    // at index 2 and r gives 5 at index 3. The temporary and code sections are entered but stay
    // empty.
    const uint32_t flags[] = {0x4080, 0x80, 0x40, 0x100, 0x20};
    const uint32_t sizes[] = {0, 1, 2, 5, 0};
    for (int i = 0; i < 5; i++) {
        EXPECT_EQ(u32(f, 38 + 40 * i + 36), flags[i]) << i;
        EXPECT_EQ(u32(f, 38 + 40 * i + 16), sizes[i]) << i;
    }
    // Raw data right after the headers: the idata bytes, then the rom zeros;
    // the uninitialised byte of c stands nowhere.
    const uint32_t raw = 38 + 5 * 40;
    // A section without stored bytes has a zero data pointer even though its size is 1. The
    // following section's data therefore starts at the first raw byte, 38 + 200 = 238, and the
    // program-memory data at 240.
    EXPECT_EQ(u32(f, 38 + 40 * 1 + 20), 0u);
    EXPECT_EQ(u32(f, 38 + 40 * 2 + 20), raw);
    EXPECT_EQ(u32(f, 38 + 40 * 3 + 20), raw + 2);
    EXPECT_EQ(bytes_t(f.begin() + raw, f.begin() + raw + 7), (bytes_t{0x34, 0x12, 0, 0, 0, 0, 0}));
    for (int i = 0; i < 5; i++) {
        EXPECT_EQ(u32(f, 38 + 40 * i + 24), 0u) << "no relocations";
        EXPECT_EQ(u32(f, 38 + 40 * i + 28), 0u) << "no line numbers";
    }
    EXPECT_EQ(symptr, raw + 7) << "no relocations and no line numbers: the symbols follow the data";

    // Symbols: .file and its path, the three variables, .eof.
    ASSERT_EQ(nsyms, 7u);
    auto sym = [&](int i) { return symptr + 20 * size_t(i); };
    EXPECT_EQ(std::string(reinterpret_cast<const char *>(&f[sym(0)])), ".file");
    // The section number is a signed 16-bit field, so 0xFFFE is -2, which stands for no real
    // section.
    EXPECT_EQ(u16(f, sym(0) + 12), 0xFFFEu);
    EXPECT_EQ(f[sym(0) + 18], 103);
    EXPECT_EQ(f[sym(0) + 19], 1);
    EXPECT_EQ(std::string(reinterpret_cast<const char *>(&f[strings + u32(f, sym(1))])), SRC);
    EXPECT_EQ(f[sym(1) + 8], 0) << "the module's first .file";
    EXPECT_EQ(std::string(reinterpret_cast<const char *>(&f[sym(2)])), "c");
    EXPECT_EQ(u32(f, sym(2) + 8), 0u);
    // Section numbers count from 1: 2 is the second header, .udata_prog.o, and the 3 of i below is
    // .idata_prog.o.
    EXPECT_EQ(u16(f, sym(2) + 12), 2u);
    EXPECT_EQ(u32(f, sym(2) + 14), 2u) << "signed char";
    EXPECT_EQ(f[sym(2) + 18], 2);
    EXPECT_EQ(std::string(reinterpret_cast<const char *>(&f[sym(3)])), "i");
    EXPECT_EQ(u16(f, sym(3) + 12), 3u);
    EXPECT_EQ(u32(f, sym(3) + 14), 4u);
    EXPECT_EQ(std::string(reinterpret_cast<const char *>(&f[sym(4)])), "r");
    // The low five bits hold the base type and the next three the first derivation: 3 << 5 | 2 =
    // 0x62.
    EXPECT_EQ(u32(f, sym(4) + 14), 0x62u) << "array of signed char";
    EXPECT_EQ(f[sym(4) + 19], 1);
    EXPECT_EQ(u16(f, sym(5) + 6), 5u) << "the array's size";
    EXPECT_EQ(u16(f, sym(5) + 8), 5u) << "its first dimension";
    EXPECT_EQ(std::string(reinterpret_cast<const char *>(&f[sym(6)])), ".eof") << "after r's auxiliary entry";

    // The string table: its length word, then the section names and the path.
    uint32_t length = u32(f, strings);
    // The length includes its own four bytes, and name offsets count from the same place. Adding
    // it to the table's start must therefore land exactly on the end of the file.
    EXPECT_EQ(strings + length, f.size());
    EXPECT_EQ(f.back(), 0);
}

// Declaring p before buf is what matters here: the relocations for p's two bytes are needed while
// buf has no symbol index, so the builder has to fill the index in later. Changing the order of
// the two declarations would leave that path untested.
TEST_F(Emitter, ARoundTripThroughTheLibraryKeepsEveryRecord) {
    sym_record *buf = sym_create_symbol("buf", array_of(ram_char(), 4), EXTERNAL_LINKAGE, NO_SCLASS);
    buf->is_tentative = 1;
    // p = &buf[2], written before buf has an index.
    sym_record *p = sym_create_symbol("p", pointer_to(ram_char()), EXTERNAL_LINKAGE, NO_SCLASS);
    p->is_initialized = 1;
    // The initialiser is a list of single address bytes: byte 0 of buf + 2 becomes the low
    // relocation and byte 1 the high one.
    p->data.var.init = address_byte(buf, 2, 0);
    p->data.var.init->next = address_byte(buf, 2, 1);
    sym_declare_symbol(p, 1, {1, SRC});
    sym_declare_symbol(buf, 1, {2, SRC});
    global("longname", ram_char());
    global("seven77", ram_char());
    coff_ptr c = write_and_read();
    ASSERT_NE(c, nullptr);

    EXPECT_EQ(symbol_names(c.get()), (std::vector<std::string>{".file", "p", "buf", "longname", "seven77", ".eof"}));
    int32_t ibuf = find_symbol(c.get(), "buf");
    const coff_section *idata = section_named(c.get(), ".idata_prog.o");
    ASSERT_NE(idata, nullptr);
    ASSERT_EQ(idata->header.s_size, 2u);
    // The stored bytes stay 0. The addend 2 travels in r_offset instead, and it is the same for
    // both halves of the address.
    EXPECT_EQ(idata->data[0], 0);
    EXPECT_EQ(idata->data[1], 0);
    ASSERT_EQ(idata->header.s_nreloc, 2);
    EXPECT_EQ(idata->relocs[0].r_vaddr, 0u);
    EXPECT_EQ(idata->relocs[0].r_type, RELOC_LOW);
    EXPECT_EQ(idata->relocs[1].r_vaddr, 1u);
    EXPECT_EQ(idata->relocs[1].r_type, RELOC_HIGH);
    for (int i = 0; i < 2; i++) {
        EXPECT_EQ(idata->relocs[i].r_symndx, uint32_t(ibuf)) << "patched once buf got its index";
        EXPECT_EQ(idata->relocs[i].r_offset, 2);
    }
    const coff_section *udata = section_named(c.get(), ".udata_prog.o");
    ASSERT_NE(udata, nullptr);
    // buf takes 4 bytes, longname 1 and seven77 1, which also puts longname at offset 4.
    EXPECT_EQ(udata->header.s_size, 6u);
    EXPECT_EQ(udata->header.s_scnptr, 0u);
    EXPECT_EQ(sym_at(c.get(), ibuf).n_value, 0u);
    EXPECT_EQ(sym_at(c.get(), find_symbol(c.get(), "longname")).n_value, 4u);
    uint32_t offset;
    // The eight characters of longname go to the string table, while the seven of seven77 still
    // fit in the symbol entry with their terminator.
    EXPECT_TRUE(coff_name_offset(sym_at(c.get(), find_symbol(c.get(), "longname")).n_name, &offset));
    EXPECT_FALSE(coff_name_offset(sym_at(c.get(), find_symbol(c.get(), "seven77")).n_name, &offset));
    EXPECT_EQ(sym_at(c.get(), find_symbol(c.get(), "p")).n_type, 0x22u) << "pointer to signed char";
}

TEST_F(Emitter, TheGenericProcessorIsFlagged) {
    generic_processor_flag = 1;
    coff_ptr c = write_and_read();
    ASSERT_NE(c, nullptr);
    // The value is the 0x4000 of a named device with 0x8000 added.
    EXPECT_EQ(c->filehdr.f_flags, 0xC000);
}

TEST_F(Emitter, AutomaticVariablesAndTemporaries) {
    sym_record *f = function("f");
    sym_begin_function(f, {2, SRC});
    sym_begin_block({2, SRC});
    sym_record *a = sym_create_symbol("a", ram_char(), NO_LINKAGE, AUTO);
    // An automatic variable has no section address. Its offset goes into n_value, and section
    // number -1 marks that value as not relocatable.
    a->data.var.offset = 3;
    sym_declare_symbol(a, 0, {3, SRC});
    sym_end_block({4, SRC});
    sym_end_function(f, {4, SRC});
    sym_record *tmp = sym_temp_symbol(2);
    // The temporary is declared while .tmpdata is the current section, and that is where its two
    // bytes must be counted.
    sym_enter_section(TMPDATA_SCN, ".tmpdata", 0, 1, 0, 0, 0);
    sym_declare_symbol(tmp, 1, NO_POS);
    coff_ptr c = write_and_read();
    ASSERT_NE(c, nullptr);
    const coff_syment &sa = sym_at(c.get(), find_symbol(c.get(), "a"));
    EXPECT_EQ(sa.n_value, 3u);
    EXPECT_EQ(sa.n_scnum, -1);
    EXPECT_EQ(sa.n_sclass, 1);
    const coff_syment &st = sym_at(c.get(), find_symbol(c.get(), "__tmp_0"));
    EXPECT_EQ(st.n_sclass, 3);
    // n_scnum counts from 1 and the sections array from 0, hence the subtraction.
    EXPECT_EQ(coff_get_name(c.get(), c->sections[st.n_scnum - 1].header.s_name), ".tmpdata");
    EXPECT_EQ(section_named(c.get(), ".tmpdata")->header.s_size, 2u);
}

// f: MOVLW 5; MOVWF x; CALL ext; GOTO L forward; RETURN (line 0); L: RETURN.
// g, in an absolute section at 0x100: CALL f; RETURN.
class Code : public Emitter {
protected:
    sym_record *f = nullptr, *g = nullptr, *x = nullptr, *ext = nullptr, *L = nullptr;
    // SetUp builds the module but does not write it, so a test can still change nodes, flags or
    // records before it calls write_and_read. The order of declarations matters, since the
    // expected symbol and section numbers depend on it.
    void SetUp() override {
        Emitter::SetUp();
        x = global("x", ram_char());
        ext = function("ext");
        f = function("f");
        g = function("g");
        define(f, 10, 20);
        // The section is entered after f is defined and before g is, so f belongs to the default
        // code section and g to this one. The pointer is kept because place_code needs it for g's
        // code.
        sym_record *abs = sym_enter_section(CODE_SCN, "vec", 0, 0, 0, 1, 0x100);
        define(g, 30, 40);
        L = sym_temp_label({15, SRC});
        code c;
        // The line set here goes to the nodes added after it, until it is changed again.
        c.line = 10;
        c.begin(f);
        c.line = 11;
        c.inst(ikz_MOVLW(5));
        c.inst(ikz_MOVWF(x, 0, 0));
        c.line = 12;
        c.inst(ikz_CALL(ext, 0, 0));
        // CALL and GOTO take two words. Each word is a node of its own with its own operand, so
        // each gets a relocation and a line entry.
        c.inst(ikz_CALL2(ext, 0, 0));
        c.line = 13;
        c.inst(ikz_GOTO(L, 0));
        c.inst(ikz_GOTO2(L, 0));
        c.line = 0;
        c.inst(ikz_RETURN(0));
        c.line = 15;
        // The label node takes no word, so L gets the address of the RETURN after it. Seven words
        // come before, which makes 14.
        c.label(L);
        c.inst(ikz_RETURN(0));
        c.line = 20;
        c.end(f);
        place_code(c.head);
        code v;
        v.line = 30;
        v.begin(g);
        v.line = 31;
        v.inst(ikz_CALL(f, 0, 0));
        v.inst(ikz_CALL2(f, 0, 0));
        v.line = 32;
        v.inst(ikz_RETURN(0));
        v.line = 40;
        v.end(g);
        place_code(v.head, abs->data.section);
    }
};

TEST_F(Code, InstructionWordsRelocationsAndLineNumbers) {
    coff_ptr c = write_and_read();
    ASSERT_NE(c, nullptr);
    const coff_section *code = section_named(c.get(), ".code_prog.o");
    ASSERT_NE(code, nullptr);
    ASSERT_EQ(code->header.s_size, 16u);
    // The literal 5 is written into its word at once, while fields that depend on a symbol stay 0
    // for the linker. In 0x6F00 bit 8 is set: the MOVWF uses the banked form, shown as "movwf x,
    // 1" in the listing.
    const uint16_t words[] = {0x0E05, 0x6F00, 0xEC00, 0xF000, 0xEF00, 0xF000, 0x0012, 0x0012};
    for (int i = 0; i < 8; i++) EXPECT_EQ(word_at(code, 2 * i), words[i]) << "word " << i;

    int32_t ix = find_symbol(c.get(), "x"), iext = find_symbol(c.get(), "ext"), iL = find_symbol(c.get(), "__tmplbl_0");
    int32_t jf = find_symbol(c.get(), "f"), ifile = find_symbol(c.get(), ".file");
    ASSERT_GE(iL, 0);
    const struct {
        uint32_t vaddr;
        int32_t symndx;
        // The words at 0, 12 and 14 name no symbol and so are missing here. The second word of a
        // CALL or GOTO refers to the same symbol as the first but has its own type.
        uint16_t type;
    } relocs[] = {{2, ix, RELOC_FILE}, {4, iext, RELOC_CALL}, {6, iext, RELOC_WORD2}, {8, iL, RELOC_GOTO},
                  {10, iL, RELOC_WORD2}};
    ASSERT_EQ(code->header.s_nreloc, 5);
    for (int i = 0; i < 5; i++) {
        EXPECT_EQ(code->relocs[i].r_vaddr, relocs[i].vaddr) << i;
        EXPECT_EQ(code->relocs[i].r_symndx, uint32_t(relocs[i].symndx)) << i;
        EXPECT_EQ(code->relocs[i].r_type, relocs[i].type) << i;
        EXPECT_EQ(code->relocs[i].r_offset, 0) << i;
    }
    // Every instruction with a line, its second words included; the RETURN
    // of line 0 has none.
    const struct {
        uint16_t line;
        uint32_t address;
    } lines[] = {{11, 0}, {11, 2}, {12, 4}, {12, 6}, {13, 8}, {13, 10}, {15, 14}};
    // Eight words less the RETURN at address 12, whose line is 0.
    ASSERT_EQ(code->header.s_nlnno, 7);
    for (int i = 0; i < 7; i++) {
        EXPECT_EQ(code->linenos[i].l_lnno, lines[i].line) << i;
        EXPECT_EQ(code->linenos[i].l_paddr, lines[i].address) << i;
        EXPECT_EQ(code->linenos[i].l_srcndx, uint32_t(ifile)) << i;
        EXPECT_EQ(code->linenos[i].l_fcnndx, uint32_t(jf)) << i;
        EXPECT_EQ(code->linenos[i].l_flags, 0) << i;
    }
    // Functions, their .bf and .ef, the label and the external reference.
    EXPECT_EQ(sym_at(c.get(), jf).n_value, 0u);
    EXPECT_EQ(sym_at(c.get(), jf).n_scnum, 5);
    EXPECT_EQ(sym_at(c.get(), jf).n_type, 0x41u) << "function returning void";
    // f's entries are the first in the section's line table, so the function and the section point
    // to the same place.
    EXPECT_EQ(aux_of(c.get(), jf).x_fcn.x_lnnoptr, code->header.s_lnnoptr);
    int32_t bf = find_symbol(c.get(), ".bf"), ef = find_symbol(c.get(), ".ef");
    EXPECT_EQ(sym_at(c.get(), bf).n_scnum, 5);
    EXPECT_EQ(aux_of(c.get(), bf).x_bobf.x_lnno, 10);
    // The chain crosses sections: the second .bf belongs to g, whose code is in vec.
    EXPECT_EQ(aux_of(c.get(), bf).x_bobf.x_endndx, uint32_t(find_symbol(c.get(), ".bf", bf + 1)))
        << "each .bf names the next";
    // This is where the last word starts, not the end of the section, which would be 16.
    EXPECT_EQ(sym_at(c.get(), ef).n_value, 14u) << "the address of the function's last word";
    EXPECT_EQ(aux_of(c.get(), ef).x_eobf.x_lnno, 20);
    EXPECT_EQ(sym_at(c.get(), iL).n_value, 14u);
    EXPECT_EQ(sym_at(c.get(), iL).n_sclass, 6);
    EXPECT_EQ(sym_at(c.get(), iext).n_scnum, 0);
    EXPECT_EQ(sym_at(c.get(), iext).n_sclass, 2);
    // Both words of the CALL refer to ext, but they must share one symbol entry.
    EXPECT_EQ(find_symbol(c.get(), "ext", iext + 1), -1) << "once in the table";
    EXPECT_EQ(name_of(c.get(), c->filehdr.f_nsyms - 1), "ext") << "external references come last";
}

// The MOVLW's literal is replaced by an operand that names x but has relocation type -1. The
// builder must go by the type and not by the kind of operand, or it would emit a sixth relocation
// at address 0.
TEST_F(Code, OnlyOperandsWithARelocationTypeAreRelocated) {
    // An operand may name a symbol that the word does not refer to.
    ocode_t *movlw = sym_get_default_code_section()->ocode->next;
    inst_t *ins = movlw->data.inst.ins;
    ins->operand[0].type = SYMBOL_OP;
    ins->operand[0].data.symbol.sym = x;
    ins->operand[0].data.symbol.offset = 0;
    ins->operand[0].reloc_type = -1;
    coff_ptr c = write_and_read();
    ASSERT_NE(c, nullptr);
    const coff_section *code = section_named(c.get(), ".code_prog.o");
    EXPECT_EQ(word_at(code, 0), 0x0E00) << "the field stays 0";
    ASSERT_EQ(code->header.s_nreloc, 5);
    EXPECT_EQ(code->relocs[0].r_vaddr, 2u) << "the first relocation is the MOVWF's";
}

TEST_F(Code, AnAbsoluteSectionCarriesAbsoluteAddresses) {
    coff_ptr c = write_and_read();
    ASSERT_NE(c, nullptr);
    const coff_section *vec = section_named(c.get(), "vec");
    ASSERT_NE(vec, nullptr);
    EXPECT_EQ(vec->header.s_paddr, 0x100u);
    // The 0x20 of a code section with 0x1000 added for the absolute one.
    EXPECT_EQ(vec->header.s_flags, 0x1020u);
    ASSERT_EQ(vec->header.s_nlnno, 3);
    // Line entries and symbol values include the section's base, 0x100, whereas the relocation
    // addresses checked below count from the start of the section.
    EXPECT_EQ(vec->linenos[0].l_paddr, 0x100u);
    EXPECT_EQ(vec->linenos[1].l_paddr, 0x102u);
    EXPECT_EQ(vec->linenos[2].l_paddr, 0x104u);
    ASSERT_EQ(vec->header.s_nreloc, 2);
    EXPECT_EQ(vec->relocs[0].r_vaddr, 0u);
    EXPECT_EQ(vec->relocs[1].r_vaddr, 2u);
    EXPECT_EQ(vec->relocs[0].r_symndx, uint32_t(find_symbol(c.get(), "f"))) << "a call of a function defined earlier";
    int32_t jg = find_symbol(c.get(), "g");
    EXPECT_EQ(sym_at(c.get(), jg).n_value, 0x100u);
    // The inner searches find the second .bf, which is g's, and the outer one takes the next .ef
    // after it. Searching for .ef from the start would give f's.
    EXPECT_EQ(sym_at(c.get(), find_symbol(c.get(), ".ef", find_symbol(c.get(), ".bf", find_symbol(c.get(), ".bf") + 1)))
                  .n_value,
              0x104u);
    EXPECT_EQ(aux_of(c.get(), jg).x_fcn.x_lnnoptr, vec->header.s_lnnoptr);
}

// A block has no node in the code list, so its addresses can come only from comparing its first
// and last lines with the line table of its function's section.
TEST_F(Code, BlocksTakeTheirAddressesFromTheLineNumbers) {
    coff_ptr c = write_and_read();
    ASSERT_NE(c, nullptr);
    int32_t bb = find_symbol(c.get(), ".bb"), eb = find_symbol(c.get(), ".eb");
    ASSERT_GE(bb, 0);
    ASSERT_GE(eb, 0);
    // f's block runs from line 10 to 20: its first entry is at 0, its last
    // at 14; g's block is measured in the absolute section's table.
    EXPECT_EQ(sym_at(c.get(), bb).n_value, 0u);
    EXPECT_EQ(sym_at(c.get(), eb).n_value, 14u);
    EXPECT_EQ(sym_at(c.get(), bb).n_sclass, 100);
    EXPECT_EQ(aux_of(c.get(), bb).x_bobf.x_lnno, 10);
    EXPECT_EQ(aux_of(c.get(), bb).x_bobf.x_endndx, uint32_t(eb + 1)) << "the .eb's auxiliary entry";
    EXPECT_EQ(aux_of(c.get(), eb).x_eobf.x_lnno, 20);
    int32_t bb2 = find_symbol(c.get(), ".bb", bb + 1), eb2 = find_symbol(c.get(), ".eb", eb + 1);
    EXPECT_EQ(sym_at(c.get(), bb2).n_value, 0x100u);
    EXPECT_EQ(sym_at(c.get(), eb2).n_value, 0x104u);
}

// A function whose body is one MOVLW at each of the given lines.
ocode_t *function_of(sym_record *f, long begin, const std::vector<long> &lines, long end) {
    code c;
    c.line = begin;
    c.begin(f);
    for (long line : lines) {
        c.line = line;
        c.inst(ikz_MOVLW(1));
    }
    c.line = end;
    c.end(f);
    return c.head;
}

TEST_F(Emitter, BlocksFindTheirAddressesWhenLinesRunOutOfOrder) {
    // A loop's code comes back to earlier lines: entries for lines 11, 14,
    // 12, 13, 11 and 18 at addresses 0 to 10. A block begins at the first
    // entry (in code order) at or after its line and ends at the highest
    // address at or before its last line; a block that would end before it
    // begins gets 0 for both, and one with no entry at or after its line
    // keeps the begin it had.
    sym_record *h = function("h");
    sym_begin_function(h, {10, SRC});
    // The first block stays open around the other three, so its .bb comes first and its .eb last.
    sym_begin_block({10, SRC});
    sym_begin_block({12, SRC});
    sym_end_block({13, SRC});
    sym_begin_block({15, SRC});
    sym_end_block({16, SRC});
    sym_begin_block({19, SRC});
    sym_end_block({19, SRC});
    sym_end_block({20, SRC});
    sym_end_function(h, {20, SRC});
    place_code(function_of(h, 10, {11, 14, 12, 13, 11, 18}, 20));
    coff_ptr coff = write_and_read();
    ASSERT_NE(coff, nullptr);
    const struct {
        uint32_t begin, end;
    } blocks[] = {{0, 10}, {2, 8}, {0, 0}, {0, 10}};  // outer, 12-13, 15-16, 19
    std::vector<int32_t> bbs, ebs;
    for (int32_t i = find_symbol(coff.get(), ".bb"); i >= 0; i = find_symbol(coff.get(), ".bb", i + 1)) bbs.push_back(i);
    for (int32_t i = find_symbol(coff.get(), ".eb"); i >= 0; i = find_symbol(coff.get(), ".eb", i + 1)) ebs.push_back(i);
    ASSERT_EQ(bbs.size(), 4u);
    ASSERT_EQ(ebs.size(), 4u);
    // The .eb entries come innermost first: 12-13, 15-16, 19, then the outer block.
    const int eb_of[] = {3, 0, 1, 2};
    for (int b = 0; b < 4; b++) {
        EXPECT_EQ(sym_at(coff.get(), bbs[b]).n_value, blocks[b].begin) << "block " << b;
        EXPECT_EQ(sym_at(coff.get(), ebs[eb_of[b]]).n_value, blocks[b].end) << "block " << b;
    }
}

TEST_F(Code, StackUsageRecordsBecomeRelocationsAtTheirInstruction) {
    // Only with -sa; a second record on one node is not written.
    stk_analysis_flag = 1;
    // Nodes are counted from the one that opens f: MOVLW, MOVWF, then two nodes each for CALL and
    // GOTO. A change to SetUp's code must be carried over to these steps.
    ocode_t *movlw = sym_get_default_code_section()->ocode->next;
    ocode_t *call = movlw->next->next;
    ocode_t *go = call->next->next;
    code one;
    one.head = movlw;
    ocode_t *saved = movlw->next;
    movlw->next = nullptr;  // the fragment ends with the MOVLW
    insert_in_stk_analysis_lst(one.head, -1, STK_ADJUST, nullptr);
    insert_in_stk_analysis_lst(one.head, 7, STK_ADJUST, nullptr);
    // The link has to be restored before the module is written, or the rest of f would be cut off
    // from its section's list.
    movlw->next = saved;
    // Appends an entry for a chosen node straight to the end of the list. It writes through
    // StkAdjListPtr, so an entry must already exist, which the two inserts above see to. calloc
    // leaves the new entry's next null and so ends the list.
    auto record = [](ocode_t *node, int delta, int kind, sym_record *sym) {
        stk_analysis_entry *e = static_cast<stk_analysis_entry *>(calloc(1, sizeof(stk_analysis_entry)));
        e->inst = node;
        e->delta = delta;
        e->kind = kind;
        e->sym = sym;
        StkAdjListPtr->next = e;
        StkAdjListPtr = e;
    };
    // Records are appended in the order of their instructions in the code: MOVLW, CALL, GOTO.
    record(call, 0, STK_CALL, ext);
    record(go, 0, STK_JUMP, g);  // g gets its index before its code is met
    coff_ptr c = write_and_read();
    ASSERT_NE(c, nullptr);
    const coff_section *code = section_named(c.get(), ".code_prog.o");
    // The five operand relocations plus one for each of the three nodes with a record. The second
    // record on the MOVLW, with delta 7, adds nothing.
    ASSERT_EQ(code->header.s_nreloc, 8);
    EXPECT_EQ(code->relocs[0].r_vaddr, 0u);
    EXPECT_EQ(code->relocs[0].r_type, RELOC_STACK_ADJUST);
    // An adjustment names no symbol, so the index is 0 and the signed delta is carried in
    // r_offset.
    EXPECT_EQ(code->relocs[0].r_symndx, 0u);
    EXPECT_EQ(code->relocs[0].r_offset, -1);
    EXPECT_EQ(code->relocs[1].r_type, RELOC_FILE) << "the MOVWF's operand";
    EXPECT_EQ(code->relocs[2].r_vaddr, 4u);
    EXPECT_EQ(code->relocs[2].r_type, RELOC_STACK_ADJUST);
    EXPECT_EQ(code->relocs[2].r_symndx, uint32_t(find_symbol(c.get(), "ext"))) << "patched when written external";
    EXPECT_EQ(code->relocs[3].r_type, RELOC_CALL) << "a record's relocation comes before the operands'";
    EXPECT_EQ(code->relocs[5].r_vaddr, 8u);
    EXPECT_EQ(code->relocs[5].r_type, RELOC_STACK_JUMP);
    EXPECT_EQ(code->relocs[5].r_symndx, uint32_t(find_symbol(c.get(), "g")));
}

TEST_F(Code, WithoutStackUsageNoRecordIsWritten) {
    stk_analysis_flag = 1;
    insert_in_stk_analysis_lst(sym_get_default_code_section()->ocode->next, -1, STK_ADJUST, nullptr);
    // The record is made while the flag is on, and the flag is cleared before writing. The list is
    // not empty, so it is the flag that must keep the record out of the object.
    stk_analysis_flag = 0;
    coff_ptr c = write_and_read();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(section_named(c.get(), ".code_prog.o")->header.s_nreloc, 5);
}

TEST_F(Code, TheListingShowsEveryNodeWithItsCount) {
    emit_assembly_flag = 1;
    std::string out = write(path());
    EXPECT_NE(out.find("   0(  10): OC_BFUNCT: f"), std::string::npos) << out;
    EXPECT_NE(out.find("   0(  11): movlw 5"), std::string::npos) << out;
    EXPECT_NE(out.find("   1(  11): movwf x, 1"), std::string::npos) << out;
    // The first column counts words, not bytes: the label at address 14 shows 7. Nodes without a
    // word, such as the opening one, show the count of the instruction that follows.
    EXPECT_NE(out.find("   7(  15): OC_LABEL: __tmplbl_0"), std::string::npos) << out;
}

TEST_F(Emitter, ALabelOfBuiltinEnumLabelStandsAtItsStatementsFirstWord) {
    sym_record *f = function("f");
    define(f, 1, 3);
    sym_record *label = sym_temp_label({2, SRC});
    // No label node is placed for this symbol. It is tied to a source position, and its address
    // comes from the first instruction with that line: the second NOP, at 2, and not the third at
    // 4.
    addBuiltinEnumLabelInfo(label, {2, SRC});
    code c;
    c.begin(f);
    c.inst(ikz_NOP());
    c.line = 2;
    c.inst(ikz_NOP());
    c.inst(ikz_NOP());
    c.end(f);
    place_code(c.head);
    coff_ptr k = write_and_read();
    ASSERT_NE(k, nullptr);
    int32_t i = find_symbol(k.get(), "__tmplbl_0");
    ASSERT_GE(i, 0);
    EXPECT_EQ(sym_at(k.get(), i).n_value, 2u);
    EXPECT_EQ(getBuiltinEnumLabelSymbol({2, SRC}), nullptr) << "the record is used up";
}

TEST_F(Emitter, SourceFilesChainAndLinesNameTheFirstEntryOfTheirPath) {
    sym_record *f = function("f");
    const char *b = "/src/b.h";
    sym_begin_function(f, {1, SRC});
    sym_begin_block({1, SRC});
    // Entering the header and then coming back to SRC gives two more .file entries, so SRC has two
    // entries in the table, at positions 0 and 2 of the list checked below.
    sym_enter_file(b, {5, b}, 1);
    sym_enter_file(SRC, {2, SRC}, 1);
    sym_end_block({3, SRC});
    sym_end_function(f, {3, SRC});
    char *dependent = strdup("/src/dep.h");
    dependent_file_list = list_create(sizeof(char *));
    *static_cast<char **>(list_append(dependent_file_list)) = dependent;
    code c;
    c.begin(f);
    ocode_t *n = c.inst(ikz_NOP());
    // The node's position is changed by hand so that this one instruction comes from the header
    // while its neighbours stay in SRC.
    n->pos.line = 6;
    n->pos.file = b;
    c.line = 2;
    c.inst(ikz_NOP());
    c.end(f);
    place_code(c.head);
    coff_ptr k = write_and_read();
    // The list is a global. It is cleared before the first assertion that could leave the test
    // early, so later tests do not see it.
    dependent_file_list = nullptr;
    ASSERT_NE(k, nullptr);
    std::vector<int32_t> files, eofs;
    // The step skips a symbol's auxiliary entries, whose bytes would otherwise be read as names.
    for (uint32_t i = 0; i < k->filehdr.f_nsyms; i += 1 + k->symbols[i].sym.n_numaux) {
        if (name_of(k.get(), i) == ".file") files.push_back(int32_t(i));
        if (name_of(k.get(), i) == ".eof") eofs.push_back(int32_t(i));
    }
    ASSERT_EQ(files.size(), 4u);
    ASSERT_EQ(eofs.size(), 4u);
    const char *paths[] = {SRC, b, SRC, "/src/dep.h"};
    const int flags[] = {0, 1, 1, 1};
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(coff_get_string(k.get(), aux_of(k.get(), files[i]).x_file.x_offset), paths[i]) << i;
        EXPECT_EQ(aux_of(k.get(), files[i]).x_file.x_flags, flags[i]) << i;
        // The .file symbols form a chain through n_value, and 0 ends it. The .eof of a file comes
        // directly before the .file that follows it.
        EXPECT_EQ(sym_at(k.get(), files[i]).n_value, i < 3 ? uint32_t(files[i + 1]) : 0u) << i;
        EXPECT_EQ(eofs[i], i < 3 ? files[i + 1] - 1 : int32_t(k->filehdr.f_nsyms) - 1) << "an .eof before each next .file";
    }
    const coff_section *code = section_named(k.get(), ".code_prog.o");
    ASSERT_EQ(code->header.s_nlnno, 2);
    EXPECT_EQ(code->linenos[0].l_srcndx, uint32_t(files[1]));
    EXPECT_EQ(code->linenos[1].l_srcndx, uint32_t(files[0])) << "the first .file of the path";
}

TEST_F(Emitter, ALongPathKeepsTheBuilderAndItsLineNumbers) {
    // More than 260 characters, both for the object and for the source.
    std::string deep = dir;
    // Six directories of 51 characters with the slash add 306. Splitting them up keeps every
    // single name within what file systems accept while the whole path passes 260.
    for (int i = 0; i < 6; i++) deep += "/" + std::string(50, char('a' + i));
    std::filesystem::create_directories(deep);
    std::string object = deep + "/prog.o";
    std::string source = deep + "/t.c";
    ASSERT_GT(object.size(), 260u);
    sym_enter_file(source.c_str(), {1, source.c_str()}, 1);
    sym_record *f = function("f");
    sym_begin_function(f, {1, source.c_str()});
    sym_begin_block({1, source.c_str()});
    sym_end_block({1, source.c_str()});
    sym_end_function(f, {1, source.c_str()});
    ocode_t *list = ocodeBFunct(f, {1, source.c_str()});
    list = objAppend(list, ocodeInst(ikz_RETURN(0), {1, source.c_str()}));
    list = objAppend(list, ocodeEFunct(f, {1, source.c_str()}));
    place_code(list);
    std::string out = write(object);
    ASSERT_EQ(get_error_count(), 0) << out;
    coff_ptr c(coff_read(object.c_str()));
    ASSERT_NE(c, nullptr);
    const coff_section *code = section_named(c.get(), ".code_prog.o");
    ASSERT_NE(code, nullptr);
    ASSERT_EQ(code->header.s_nlnno, 1);
    // The search starts at 1 to pass over the .file of SRC at index 0.
    int32_t second_file = find_symbol(c.get(), ".file", 1);
    EXPECT_EQ(coff_get_string(c.get(), aux_of(c.get(), second_file).x_file.x_offset), source);
    EXPECT_EQ(code->linenos[0].l_srcndx, uint32_t(second_file));
}

// ---- diagnostics and failures ----

std::vector<int> message_numbers(const std::string &out) {
    std::vector<int> numbers;
    for (size_t at = out.find('['); at != std::string::npos; at = out.find('[', at + 1))
        numbers.push_back(atoi(out.c_str() + at + 1));
    return numbers;
}

TEST_F(Emitter, NearAndAccessMustAgreeAndAWarningStillWritesTheFile) {
    sym_enter_section(UDATA_SCN, "fast", 0, 0, 1, 0, 0);
    // The section is an access section and the variable is far. That mismatch is a warning, so the
    // object must still exist at the end, unlike with the near variable outside an access section
    // in the next test.
    global("far_in_access", ram_char(FAR_RANGE), 7);
    std::string out = write(path());
    EXPECT_EQ(message_numbers(out), std::vector<int>{2001}) << out;
    EXPECT_NE(out.find("t.c:7:"), std::string::npos) << "posted at the declaration: " << out;
    EXPECT_NE(out.find("'far_in_access' declared in access section 'fast'"), std::string::npos) << out;
    EXPECT_TRUE(std::filesystem::exists(path()));
}

TEST_F(Emitter, AnErrorWritesNothing) {
    global("near_outside", ram_char(NEAR_RANGE), 4);
    std::string out = write(path());
    EXPECT_EQ(message_numbers(out), std::vector<int>{1303}) << out;
    EXPECT_NE(out.find("t.c:4:"), std::string::npos) << out;
    EXPECT_EQ(yylineno, 1) << "the position is restored";
    EXPECT_FALSE(std::filesystem::exists(path()));
}

TEST_F(Emitter, AVariableLocatedElsewhereConflicts) {
    sym_record *v = global("v", ram_char(), 9);
    // The location is changed after the declaration has already entered v in the default section,
    // so the two disagree when the module is written.
    v->section_known = 1;
    v->section_name = strdup("other");
    std::string out = write(path());
    EXPECT_EQ(message_numbers(out), std::vector<int>{1520}) << out;
    EXPECT_NE(out.find("'v' in sections 'other' and '.udata_prog.o'"), std::string::npos) << out;
}

TEST_F(Emitter, AFailedWriteIsAnErrorAndLeavesNoFile) {
    // A regular file stands where the path needs a directory. Opening the target then fails
    // whatever the user's permissions are, root's included.
    std::ofstream(path("plain")) << "x";
    std::string target = path("plain") + "/prog.o";
    std::string out = write(target);
    EXPECT_EQ(get_error_count(), 1);
    EXPECT_NE(out.find(":0:Error [1000] unable to write object file '" + target + "': Not a directory\n"),
              std::string::npos)
        << out;
    std::vector<std::string> names;
    // The directory must still hold just that one file, which also rules out a leftover temporary.
    for (const auto &e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"plain"});
}

TEST_F(Emitter, TooManyRelocationsFailWithoutAnObject) {
    // 65536 address bytes in one initialised array.
    sym_record *target = global("target", ram_char());
    // The section header has 16 bits for the number of relocations, so 65535 is the highest count
    // it can hold and this array needs one more.
    sym_record *table = sym_create_symbol("table", array_of(ram_char(), 65536), EXTERNAL_LINKAGE, NO_SCLASS);
    table->is_initialized = 1;
    // tail points to the link to be filled next, so items are added in order without walking the
    // list again.
    init_item **tail = &table->data.var.init;
    for (int i = 0; i < 65536; i++) {
        *tail = address_byte(target, 0, 0);
        tail = &(*tail)->next;
    }
    sym_declare_symbol(table, 1, {1, SRC});
    std::string out = write(path());
    EXPECT_EQ(message_numbers(out), std::vector<int>{1071}) << out;
    EXPECT_NE(out.find("too many relocations in section '.idata_prog.o'"), std::string::npos) << out;
    // Neither the object nor its temporary.
    EXPECT_TRUE(std::filesystem::is_empty(dir));
}

TEST_F(Emitter, TooManyLineNumbersFailWithoutAnObject) {
    // 65536 instructions with a line each in one code section; the other
    // section is within the limit and not named.
    sym_record *f = function("f"), *g = function("g");
    define(f, 1, 3);
    sym_record *other = sym_enter_section(CODE_SCN, "other", 0, 0, 0, 0, 0);
    define(g, 4, 5);
    place_code(function_of(f, 1, std::vector<long>(65536, 2), 3));
    place_code(function_of(g, 4, {4}, 5), other->data.section);
    std::string out = write(path());
    EXPECT_EQ(message_numbers(out), std::vector<int>{1070}) << out;
    EXPECT_NE(out.find("too many line numbers in section '.code_prog.o'"), std::string::npos) << out;
    EXPECT_TRUE(std::filesystem::is_empty(dir));
}

}  // namespace
}  // namespace emitter_test
