// The traditional object names every math byte by its own register: the
// remainder bytes reach it as the A registers, with and without
// optimization.
#include "object/emitter_fixture.h"

#include "optimizer/optkz.h"

namespace emitter_test {
namespace {

using TraditionalMathRegisters = Emitter;

TEST_F(TraditionalMathRegisters, RemainderReferencesReachTheObjectAsTheARegisters) {
    sym_record *x = global("x", ram_char());
    sym_record *y = global("y", ram_char());
    sym_record *z = global("z", ram_char());
    sym_record *f = function("f");
    define(f, 10, 20);
    for (int optimize : {1, 0}) {
        global_optimize_flag = optimize;
        // A 16-bit remainder read byte by byte, and the exponent byte
        // named from AARGB0.
        code c;
        c.begin(f);
        c.inst(ikz_opWF(MOVF, REMB1sym, 0, 0));
        c.inst(ikz_MOVWF(x, 0, 1));
        c.inst(ikz_opWF(MOVF, REMB1sym, 1, 0));
        c.inst(ikz_MOVWF(y, 0, 1));
        c.inst(ikz_opWF(MOVF, AARGB0sym, 1, 0));
        c.inst(ikz_MOVWF(z, 0, 1));
        c.inst(ikz_RETURN(0));
        c.end(f);
        place_code(c.head);
        optimize_assembly();

        const std::string name = optimize ? "on.o" : "off.o";
        coff_ptr obj = write_and_read(name.c_str());
        ASSERT_NE(obj, nullptr);
        const coff_section *code = section_named(obj.get(), ".code_prog.o");
        ASSERT_NE(code, nullptr);
        std::vector<std::string> targets;
        for (uint32_t i = 0; i < code->header.s_nreloc; i++) {
            const coff_reloc &r = code->relocs[i];
            std::string target = name_of(obj.get(), r.r_symndx);
            if (target.rfind("__", 0) != 0) continue;
            targets.push_back(target);
            EXPECT_EQ(r.r_offset, 0) << target;
        }
        EXPECT_EQ(targets, (std::vector<std::string>{"__AARGB5", "__AARGB4", "__AEXP"})) << "-O" << optimize;
        EXPECT_EQ(find_symbol(obj.get(), "__REMB1"), -1) << "no instruction names the remainder register";
    }
    global_optimize_flag = 1;
}

}  // namespace
}  // namespace emitter_test
