// A module built by hand in the symbol table, with output code placed in
// its code sections, written by the object builder into a temporary
// directory and read back.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "codegen/genkz.h"
#include "codegen/genkztmp.h"
#include "codegen/inst.h"
#include "codegen/ocode.h"
#include "codegen/olayer.h"
#include "codegen/stkanalysis.h"
#include "common/cerror.h"
#include "compiler/main.h"
#include "frontend/symtbl.h"
#include "object/coffutil.h"
#include "object/emitter.h"
#include "options/options.h"
#include "translate/ptrans.h"
#include "translate/trnkz_init.h"
#include "translate/trnlayer.h"

namespace emitter_test {

using namespace kz;
using bytes_t = std::vector<uint8_t>;

// The source file every record of the module names.
constexpr const char *SRC = "/src/t.c";

inline bytes_t read_bytes(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    return bytes_t(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Little-endian fields of the file, read without the library.
inline uint32_t u16(const bytes_t &b, size_t at) { return b.at(at) | b.at(at + 1) << 8; }
inline uint32_t u32(const bytes_t &b, size_t at) { return u16(b, at) | u16(b, at + 2) << 16; }

struct coff_deleter {
    void operator()(Coff *c) const { coff_free(c); }
};
using coff_ptr = std::unique_ptr<Coff, coff_deleter>;

// Builds one code list node by node at line `line` of SRC.
struct code {
    ocode_t *head = nullptr;
    long line = 1;
    ocode_t *add(ocode_t *node) {
        head = objAppend(head, node);
        return node;
    }
    ocode_t *inst(inst_t *ins) { return add(ocodeInst(ins, {line, SRC})); }
    ocode_t *begin(sym_record *f) { return add(ocodeBFunct(f, {line, SRC})); }
    ocode_t *end(sym_record *f) { return add(ocodeEFunct(f, {line, SRC})); }
    // A label that a relocation names, as branch resolution leaves it.
    ocode_t *label(sym_record *sym) {
        ocode_t *n = add(ocodeLabel(sym, {line, SRC}));
        n->data.label.used_in_relocation = 1;
        return n;
    }
};

class Emitter : public ::testing::Test {
protected:
    std::string dir;

    void SetUp() override {
        char templ[] = "/tmp/kz-emit-XXXXXX";
        ASSERT_NE(mkdtemp(templ), nullptr);
        dir = templ;
        error_reset_for_tests();
        sym_reset_for_tests();
        tmp_reset_for_tests();
        error_level = 3;
        setObjectFileName(dir + "/prog.o");
        set_default_range(ROM_LOC, NEAR_RANGE);
        SetProcessor(330);
        generic_processor_flag = 0;
        stk_analysis_flag = 0;
        emit_assembly_flag = 0;
        StkAdjListStartPtr = StkAdjListPtr = nullptr;
        dependent_file_list = nullptr;
        yyfilename = SRC;
        yylineno = 1;
        sym_begin_module();
        trnInitialize();
        genInit();
        sym_enter_file(SRC, {0, SRC}, 0);
    }
    void TearDown() override {
        error_reset_for_tests();
        sym_reset_for_tests();
        tmp_reset_for_tests();
        setObjectFileName("");
        generic_processor_flag = 1;
        stk_analysis_flag = 0;
        emit_assembly_flag = 0;
        StkAdjListStartPtr = StkAdjListPtr = nullptr;
        std::filesystem::remove_all(dir);
    }

    std::string path(const char *name = "prog.o") const { return dir + "/" + name; }

    // Writes the module; the output on standard output (diagnostics).
    std::string write(const std::string &to) {
        testing::internal::CaptureStdout();
        emit_write_object_file(to.c_str());
        return testing::internal::GetCapturedStdout();
    }
    // Writes and reads back the module through the library.
    coff_ptr write_and_read(const char *name = "prog.o") {
        std::string out = write(path(name));
        EXPECT_EQ(get_error_count(), 0) << out;
        coff_ptr c(coff_read(path(name).c_str()));
        EXPECT_NE(c, nullptr);
        return c;
    }

    // ---- types ----
    static type_record *in_space(type_record *t, int location, int range) {
        t->location = location;
        t->range = range;
        return t;
    }
    static type_record *ram_char(int range = FAR_RANGE) { return in_space(type_copy(char_type), RAM_LOC, range); }
    static type_record *ram_int() { return in_space(type_copy(int_type), RAM_LOC, FAR_RANGE); }
    static type_record *array_of(type_record *element, long count) {
        type_record *a = type_create();
        a->kind = ARRAY_TYPE;
        a->location = element->location;
        a->range = element->range;
        a->data.array.count = count;
        a->next = element;
        return a;
    }
    static type_record *pointer_to(type_record *target, int location = RAM_LOC, int range = FAR_RANGE) {
        type_record *p = type_create();
        p->kind = POINTER_TYPE;
        p->location = location;
        p->range = range;
        p->next = target;
        return p;
    }
    static type_record *function_type(type_record *returns) {
        type_record *t = type_create();
        t->kind = FUNCTION_TYPE;
        t->location = ROM_LOC;
        t->range = NEAR_RANGE;
        t->is_prototyped = 1;
        t->next = returns;
        return t;
    }

    // ---- symbols ----
    // A file-scope object defined without initialiser at line `line`.
    static sym_record *global(const char *name, type_record *type, long line = 1) {
        sym_record *sym = sym_create_symbol(name, type, EXTERNAL_LINKAGE, NO_SCLASS);
        sym->is_tentative = 1;
        sym_declare_symbol(sym, 1, {line, SRC});
        return sym;
    }
    // The same with initial bytes.
    static sym_record *initialised(const char *name, type_record *type, std::vector<uint8_t> bytes, long line = 1) {
        sym_record *sym = sym_create_symbol(name, type, EXTERNAL_LINKAGE, NO_SCLASS);
        sym->is_initialized = 1;
        init_item **tail = &sym->data.var.init;
        for (uint8_t b : bytes) {
            init_item *item = new_init_item(VALUE_INITIALIZER);
            item->value = b;
            *tail = item;
            tail = &item->next;
        }
        sym_declare_symbol(sym, 1, {line, SRC});
        return sym;
    }
    static init_item *address_byte(sym_record *sym, int32_t offset, int byte) {
        init_item *item = new_init_item(ADDRESS_INITIALIZER);
        item->sym = sym;
        item->offset = offset;
        item->byte = byte;
        return item;
    }
    // An external object, declared but not defined here.
    static sym_record *external(const char *name, type_record *type) {
        sym_record *sym = sym_create_symbol(name, type, EXTERNAL_LINKAGE, EXTERN);
        sym_declare_symbol(sym, 1, {1, SRC});
        return sym;
    }
    static sym_record *function(const char *name) {
        sym_record *sym = sym_create_symbol(name, function_type(type_copy(void_type)), EXTERNAL_LINKAGE, NO_SCLASS);
        sym_declare_symbol(sym, 1, {1, SRC});
        return sym;
    }
    // The function's definition in the master list: .bf at `begin`, its
    // outermost block, .ef at `end`.
    static void define(sym_record *f, long begin, long end) {
        sym_begin_function(f, {begin, SRC});
        sym_begin_block({begin, SRC});
        sym_end_block({end, SRC});
        sym_end_function(f, {end, SRC});
    }
    static void place_code(ocode_t *list, section_record *scn = nullptr) {
        (scn ? scn : sym_get_default_code_section())->ocode = list;
    }
};

// ---- reading the symbol table ----

inline std::string name_of(const Coff *c, uint32_t index) { return coff_get_name(c, c->symbols[index].sym.n_name); }

// The index of the first symbol of that name from `from` on, or -1.
inline int32_t find_symbol(const Coff *c, const std::string &name, uint32_t from = 0) {
    for (uint32_t i = 0; i < c->filehdr.f_nsyms; i += 1 + c->symbols[i].sym.n_numaux)
        if (i >= from && name_of(c, i) == name) return int32_t(i);
    return -1;
}

inline const coff_syment &sym_at(const Coff *c, int32_t index) { return c->symbols[index].sym; }
inline const coff_auxent &aux_of(const Coff *c, int32_t index) { return c->symbols[index + 1].aux; }

// The names of the symbols in table order (auxiliary entries passed over).
inline std::vector<std::string> symbol_names(const Coff *c) {
    std::vector<std::string> names;
    for (uint32_t i = 0; i < c->filehdr.f_nsyms; i += 1 + c->symbols[i].sym.n_numaux) names.push_back(name_of(c, i));
    return names;
}

inline const coff_section *section_named(const Coff *c, const std::string &name) {
    for (uint32_t i = 0; i < c->filehdr.f_nscns; i++)
        if (coff_get_name(c, c->sections[i].header.s_name) == name) return &c->sections[i];
    return nullptr;
}

inline uint16_t word_at(const coff_section *s, uint32_t byte) { return uint16_t(s->data[byte] | s->data[byte + 1] << 8); }

}  // namespace emitter_test
