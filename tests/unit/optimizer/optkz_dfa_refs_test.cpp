// The definitions and uses each node makes, and the keys of the bytes of a
// large function.
#include "optimizer/optkz_dfa_refs.h"

#include <algorithm>
#include <vector>

#include "dfa_fixture.h"

namespace optimizer_test {
namespace {

// Builds small functions with the fixture, splits them into blocks, and compares the definition
// and use maps made from those blocks with expected results. This helper turns a map into text in
// map order, so the order of the references and any repeats count in a comparison. The second test
// defines 300 bytes in a known order, then makes and frees the maps twice over the same blocks.
// Both tests free the maps before the blocks they were made from.
std::string refs_text(const bitset_map *map) {
    std::string out;
    for (uint32_t i = 0; i < map->nrefs; i++) out += (out.empty() ? "" : " ") + ref_text(map->ref[i]);
    return out;
}

TEST_F(Dataflow, DefinitionsAndUsesOfOneNode) {
    const struct {
        const char *what;
        // A plain function pointer, so the lambdas can capture nothing and reach the fixture
        // through their argument.
        void (*build)(Rounds &);
        // References in map order, separated by spaces. A name with +n is one byte of a symbol,
        // and ptr is memory reached through a pointer register.
        const char *defs;
        const char *uses;
    } cases[] = {
        {"MOVF POSTINC0,W", [](Rounds &t) { t.i(ikz_opWF(MOVF, POSTINC0sym, 0, 0)); },
         "FSR0L+0 FSR0L+1 WREG+0 Z N", "FSR0L+0 FSR0L+1 ptr"},
        {"MOVWF INDF2", [](Rounds &t) { t.i(ikz_MOVWF(INDF2sym, 0, 0)); }, "ptr",
         "FSR1L+0 FSR1L+1 FSR2L+0 FSR2L+1 WREG+0"},
        {"MOVFF x,POSTDEC1",
         [](Rounds &t) { t.movff(Optimizer::variable("x"), POSTDEC1sym); }, "FSR1L+0 FSR1L+1 ptr",
         "x+0 FSR1L+0 FSR1L+1"},
        {"MOVFF POSTINC0,x moves FSR0",
         [](Rounds &t) { t.movff(POSTINC0sym, Optimizer::variable("x")); }, "x+0 FSR0L+0 FSR0L+1",
         "FSR0L+0 FSR0L+1 ptr"},
        {"BSF STATUS,0", [](Rounds &t) { t.i(ikz_BSF(STATUSsym, 0, 0)); }, "C", "Z C DC OV N"},
        {"BTFSC STATUS,2", [](Rounds &t) { t.i(ikz_BTFSC(STATUSsym, 0, 2)); }, "", "Z"},
        {"ADDWF WREG,W", [](Rounds &t) { t.i(ikz_opWF(ADDWF, WREGsym, 0, 0)); }, "WREG+0 Z C DC OV N",
         "WREG+0"},
        {"MULWF WREG", [](Rounds &t) { t.i(ikz_MULWF(WREGsym, 0)); }, "PRODL+0 PRODL+1", "WREG+0"},
        {"CALL and its second word",
         [](Rounds &t) {
             sym_record *g = Optimizer::function("g");
             // Both words together count as one call: the second adds no reference, so each list
             // holds call once.
             t.i(ikz_CALL(g, 0, 0));
             t.i(ikz_CALL2(g, 0, 0));
         },
         "call", "call"},
        {"ADDULNK", [](Rounds &t) { t.i(ikz_ADDULNK(2)); }, "FSR2L+0 FSR2L+1 ptr", "FSR2L+0 FSR2L+1"},
        {"a banked read uses BSR", [](Rounds &t) { t.i(ikz_opWF(RLCF, Optimizer::variable("x"), 0, 1)); },
         "C x+0 Z N", "BSR+0 x+0 C"},
        {"a frame slot: INCF [3],W", [](Rounds &t) { t.i(ikz_opWF_idx(INCF, 3, 0)); }, "WREG+0 Z C DC OV N",
         "FSR2L+0 FSR2L+1 ptr"},
        {"PLUSW1 read", [](Rounds &t) { t.i(ikz_opWF(MOVF, PLUSW1sym, 0, 0)); }, "WREG+0 Z N",
         "FSR1L+0 FSR1L+1 FSR1L+0 FSR1L+1 ptr WREG+0"},
        {"a bit test of a banked byte",
         [](Rounds &t) {
             // A bit test only reads, so the definitions are empty; the banked access adds BSR to
             // the uses.
             t.c.add(ocodeBTFBSSymbol(Optimizer::variable("x"), 0, 1, 3, t.L("E"), {1, "t.c"}));
             t.at("E");
         },
         "", "x+0 BSR+0"},
    };
    for (const auto &k : cases) {
        // The framework has already called SetUp once for this test and calls TearDown once more
        // at the end, so both must bear being repeated.
        SetUp();
        k.build(*this);
        // The return adds no reference to either map: the BTFSC case expects no definitions at all
        // and Z as its one use.
        i(ikz_RETURN(0));
        basic_block *list = blocks();
        bitset_map *defs = opt_bitmap_defs(list);
        bitset_map *uses = opt_bitmap_uses(list);
        EXPECT_EQ(refs_text(defs), k.defs) << k.what;
        EXPECT_EQ(refs_text(uses), k.uses) << k.what;
        free_bitset_map(defs);
        free_bitset_map(uses);
        convert_block_branches(list);
        free_basic_blocks(list);
        TearDown();
    }
}

// A function of many bytes and many references: the definitions and uses
// fill several chunks of their maps and the key table grows a few times.
// Each byte keeps one key, numbered in the order of its first definition,
// whatever the maps made and freed before; the backward pass still agrees
// with the chains.
TEST_F(Dataflow, LargeFunctionsKeepTheirKeys) {
    constexpr int bytes = 300;
    sym_record *v = variable("v"), *g = variable("g");
    v->data.var.type->range = NEAR_RANGE;
    g->data.var.type->range = NEAR_RANGE;
    for (int k = 0; k < bytes; k++) {
        i(ikz_MOVLW(k & 0xFF));
        // Stores run from v+299 down to v+0, so keys given in definition order fall as offsets
        // rise; numbering by offset would fail below.
        i(ikz_MOVWF(v, bytes - 1 - k, 0));
    }
    at("L");
    for (int k = 0; k < bytes; k += 3) {
        i(ikz_opWF(MOVF, v, k, 0));
        i(ikz_opWF(ADDWF, g, 0, 1));
        // True at k = 0, 60, 120, 180 and 240, which gives five branches back to L and so a loop
        // of several blocks.
        if (k % 60 == 0) bz("L");
    }
    // A second definition of v+7, first stored at k = 292; it must get the same key again.
    i(ikz_MOVWF(v, 7, 0));
    i(ikz_RETURN(0));
    basic_block *list = blocks();
    for (int round = 0; round < 2; round++) {
        SCOPED_TRACE(round ? "maps made again from reused memory" : "maps made first");
        analysis a = analyse(list);
        std::vector<uint32_t> key_of(bytes, UINT32_MAX);
        uint32_t next_key = NUM_FLAGS;
        for (uint32_t d = 0; d < a.defs->nrefs; d++) {
            const dfa_ref *r = a.defs->ref[d];
            if (r->type != SYM_REF || r->sym != v) continue;
            if (key_of[r->offset] == UINT32_MAX) {
                key_of[r->offset] = r->resource;
                EXPECT_GE(r->resource, next_key) << "v+" << r->offset << " numbered out of order";
                // Only the order is checked, not that keys are consecutive, since other resources
                // such as W are defined in between.
                next_key = r->resource + 1;
            }
            EXPECT_EQ(r->resource, key_of[r->offset]) << "v+" << r->offset << " has two keys";
        }
        std::vector<uint32_t> sorted(key_of);
        // Sorting puts equal keys side by side, and puts the UINT32_MAX of a byte never defined at
        // the end.
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "two bytes share a key";
        EXPECT_EQ(sorted.back() < UINT32_MAX, true) << "every byte is defined";
        // The read of v+k in the loop is supplied by the MOVWF v+k before
        // the loop, and nothing else defines it (v+7 is stored after).
        ocode_t *read = nullptr;
        // The break below leaves only the inner loop; the test of read ends this one.
        for (basic_block *b = list; b && !read; b = b->next)
            for (ocode_t *n = b->bblock; n; n = n->next)
                if (ocode_opcode(n) == MOVF && n->data.inst.ins->operand[0].data.symbol.offset == 3) {
                    read = n;
                    break;
                }
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(chains(read), "v+3<-movwf v + 3, 0");
        expect_flow_agrees(a.list, a.defs, a.uses, 37);
        free_bitset_map(a.defs);
        free_bitset_map(a.uses);
    }
    convert_block_branches(list);
    free_basic_blocks(list);
}

}  // namespace
}  // namespace optimizer_test
