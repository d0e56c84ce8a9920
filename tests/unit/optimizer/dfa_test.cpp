// The data-flow analysis: bit sets, the definitions and uses each node
// makes, reaching definitions and the use-definition chains.
#include "optimizer/optkz_dfa.h"

#include <algorithm>
#include <vector>

#include "optimizer/optkz_dead.h"
#include "rounds_fixture.h"

namespace optimizer_test {
namespace {

std::string members(const bitset *s) {
    std::string out;
    for (uint32_t i = 0; s && i < 32 * s->nwords; i++)
        if (test_bit(s, i)) out += (out.empty() ? "" : " ") + std::to_string(i);
    return out;
}

bitset *set_of(std::initializer_list<uint32_t> bits) {
    bitset *s = alloc_bitset();
    for (uint32_t b : bits) set_bit(s, b);
    return s;
}

TEST(BitSets, Operations) {
    bitset *a = set_of({1, 40});
    bitset *b = set_of({1, 2});
    union_bitsets(a, b);
    EXPECT_EQ(members(a), "1 2 40");
    intersect_not_bitsets(a, b);
    EXPECT_EQ(members(a), "40");
    intersect_bitsets(a, b);
    EXPECT_EQ(a->nwords, 2u) << "words beyond the other operand are cleared, not dropped";
    EXPECT_EQ(members(a), "");
    intersect_bitsets(a, nullptr);
    EXPECT_EQ(a->nwords, 0u) << "an empty operand empties the set";
    complement_bitset(a, 0);
    EXPECT_EQ(a->nwords, 1u);
    EXPECT_EQ(members(a), "");
    complement_bitset(b, 35);
    EXPECT_EQ(b->nwords, 2u);
    std::string expected;
    for (int i = 0; i < 35; i++)
        if (i != 1 && i != 2) expected += (expected.empty() ? "" : " ") + std::to_string(i);
    EXPECT_EQ(members(b), expected);
    bitset *c = copy_bitset(nullptr);
    EXPECT_EQ(c->nwords, 0u);
    free_bitset(a);
    free_bitset(b);
    free_bitset(c);
}

// A copy is made at the width of its original; it must grow past that width
// keeping its members, and be emptied and filled again, apart from the
// original.
TEST(BitSets, CopiesGrowAndEmptyApartFromTheOriginal) {
    bitset *a = set_of({3, 33});
    bitset *copy = copy_bitset(a);
    EXPECT_EQ(copy->nwords, 2u);
    EXPECT_EQ(members(copy), "3 33");
    set_bit(copy, 200);
    set_bit(copy, 5000);
    EXPECT_EQ(members(copy), "3 33 200 5000");
    EXPECT_EQ(members(a), "3 33") << "the original is untouched";

    bitset *again = copy_bitset(a);
    intersect_bitsets(again, nullptr);
    EXPECT_EQ(again->nwords, 0u);
    set_bit(again, 1);
    EXPECT_EQ(members(again), "1") << "words left from before the emptying are cleared";
    union_bitsets(again, copy);
    EXPECT_EQ(members(again), "1 3 33 200 5000");
    bitset *empty = set_of({});
    union_bitsets(empty, again);
    EXPECT_TRUE(equal_bitsets(empty, again));
    for (bitset *s : {a, copy, again, empty}) free_bitset(s);
}

using Dataflow = Rounds;

// A reference as text: "x+0", a flag letter, "ptr" or "call".
std::string ref_text(const dfa_ref *r) {
    static const char *const flags[] = {"C", "DC", "Z", "OV", "N"};
    switch (r->type) {
    case SYM_REF: return std::string(r->sym->name) + "+" + std::to_string(r->offset);
    case CC_REF: return flags[r->flag];
    case PTR_REF: return "ptr";
    default: return "call";
    }
}

std::string refs_text(const bitset_map *map) {
    std::string out;
    for (uint32_t i = 0; i < map->nrefs; i++) out += (out.empty() ? "" : " ") + ref_text(map->ref[i]);
    return out;
}

TEST_F(Dataflow, DefinitionsAndUsesOfOneNode) {
    const struct {
        const char *what;
        void (*build)(Rounds &);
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
             t.c.add(ocodeBTFBSSymbol(Optimizer::variable("x"), 0, 1, 3, t.L("E"), 1, "t.c"));
             t.at("E");
         },
         "", "x+0 BSR+0"},
    };
    for (const auto &k : cases) {
        SetUp();
        k.build(*this);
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

// The chain of each use of the node, as "use<-def,def" with each defining
// node once.
std::string chains(const ocode_t *node) {
    std::vector<std::string> parts;
    for (const dfa_ref *u = node->uses; u; u = u->next) {
        std::string s = ref_text(u) + "<-";
        const ocode_t *last = nullptr;
        for (const def_link *l = u->chain; l; l = l->next) {
            if (l->ref->oc == last) continue;
            if (last) s += ",";
            last = l->ref->oc;
            s += inst_print(last->data.inst.ins);
        }
        parts.insert(parts.begin(), s);
    }
    std::string out;
    for (const auto &p : parts) out += (out.empty() ? "" : " ") + p;
    return out;
}

// The blocks of a function with its maps, reaching sets and chains.
struct analysis {
    basic_block *list;
    bitset_map *defs, *uses;
};

analysis analyse(basic_block *list) {
    analysis a{list, opt_bitmap_defs(list), nullptr};
    opt_reaching_defs(list, a.defs);
    a.uses = opt_bitmap_uses(list);
    opt_build_chains(a.defs, a.uses);
    return a;
}

void release(analysis &a) {
    free_bitset_map(a.defs);
    free_bitset_map(a.uses);
    convert_block_branches(a.list);
    free_basic_blocks(a.list);
}

TEST_F(Dataflow, ReachingDefinitionsAndChains) {
    sym_record *x = variable("x"), *g = variable("g");
    x->data.var.type->range = NEAR_RANGE;
    g->data.var.type->range = NEAR_RANGE;
    // MOVF x,W in the entry block has no definition of x before it; in the
    // loop, the INCF after the read of x reaches it through the back edge.
    ocode_t *first_read = i(ikz_opWF(MOVF, x, 0, 0));
    at("L");
    ocode_t *loop_read = i(ikz_opWF(MOVF, x, 0, 0));
    i(ikz_MOVWF(g, 0, 0));
    i(ikz_MOVLW(1));
    i(ikz_MOVWF(g, 0, 0));
    i(ikz_MOVWF(INDF0sym, 0, 0));
    ocode_t *inc = i(ikz_opWF(INCF, x, 0, 1));
    bz("L");
    ocode_t *ptr_read = i(ikz_opWF(MOVF, INDF0sym, 0, 0));
    ocode_t *call = i(ikz_CALLW());
    i(ikz_RETURN(0));
    analysis a = analyse(blocks());
    basic_block *list = a.list;
    bitset_map *defs = a.defs;

    EXPECT_EQ(chains(first_read), "x+0<-");
    EXPECT_EQ(chains(loop_read), "x+0<-incf x, 1, 0");
    EXPECT_EQ(chains(inc), "x+0<-incf x, 1, 0");
    // A pointer read reads the global g (the store before the indirect one
    // still reaches: pointer stores kill nothing) but never W.
    EXPECT_EQ(chains(ptr_read), "FSR0L+0<- FSR0L+1<- ptr<-incf x, 1, 0,movwf INDF0, 0,movwf g, 0");
    // A call reads every definition that reaches it, W among them.
    EXPECT_EQ(chains(call), "WREG+0<-movf INDF0, 0, 0 call<-movf INDF0, 0, 0,incf x, 1, 0,movwf INDF0, 0,movwf g, 0");
    // Of the two stores to g in the loop block only the later one leaves it
    // for the block after the loop; the loop's own entry is reached by it
    // too, through the back edge.
    basic_block *after = list;
    while (after && after->bblock != ptr_read) after = after->next;
    ASSERT_NE(after, nullptr);
    uint32_t count = 0;
    const uint32_t *in = opt_block_reaching_defs(defs, after, &count);
    std::vector<const ocode_t *> g_defs;
    for (uint32_t i = 0; i < count; i++)
        if (defs->ref[in[i]]->type == SYM_REF && defs->ref[in[i]]->sym == g) g_defs.push_back(defs->ref[in[i]]->oc);
    ASSERT_EQ(g_defs.size(), 1u);
    EXPECT_STREQ(inst_print(g_defs[0]->data.inst.ins), "movwf g, 0");
    release(a);
}

bool essential(const ocode_t *n) { return n->dce_flags & DCE_ESSENTIAL; }
void mark(ocode_t *n) { n->dce_flags |= DCE_ESSENTIAL; }

// The backward pass must find what the reaching sets and the chains find:
// the definitions reaching each block, and, from each seed node, the
// closure along the chains. Returns how many seeds had closures of more
// than two nodes.
int expect_flow_agrees(basic_block *list, bitset_map *defs, bitset_map *uses, size_t seed_step = 1) {
    dfa_flow *flow = opt_flow_build(list, defs, uses);
    std::vector<uint32_t> found;
    for (basic_block *b = list; b; b = b->next) {
        uint32_t count = 0;
        const uint32_t *in = opt_block_reaching_defs(defs, b, &count);
        opt_flow_defs_reaching(flow, b, found);
        EXPECT_EQ(found, std::vector<uint32_t>(in, in + count)) << "block " << b->number;
    }

    std::vector<ocode_t *> nodes;
    for (basic_block *b = list; b; b = b->next)
        for (ocode_t *n = b->bblock; n; n = n->next) nodes.push_back(n);
    int nontrivial = 0;
    for (size_t s = 0; s < nodes.size(); s += seed_step) {
        ocode_t *seed = nodes[s];
        for (ocode_t *n : nodes) n->dce_flags = 0;
        std::vector<ocode_t *> work{seed};
        seed->dce_flags = DCE_ESSENTIAL;
        while (!work.empty()) {
            ocode_t *n = work.back();
            work.pop_back();
            for (dfa_ref *u = n->uses; u; u = u->next)
                for (def_link *l = u->chain; l; l = l->next)
                    if (!essential(l->ref->oc)) {
                        mark(l->ref->oc);
                        work.push_back(l->ref->oc);
                    }
        }
        std::vector<ocode_t *> by_chains, by_flow;
        for (ocode_t *n : nodes)
            if (essential(n)) by_chains.push_back(n);
        for (ocode_t *n : nodes) n->dce_flags = 0;
        seed->dce_flags = DCE_ESSENTIAL;
        opt_flow_mark_suppliers(flow, essential, mark);
        for (ocode_t *n : nodes)
            if (essential(n)) by_flow.push_back(n);
        EXPECT_EQ(by_flow, by_chains) << "from " << listing(seed);
        nontrivial += by_chains.size() > 2;
    }
    for (ocode_t *n : nodes) n->dce_flags = 0;
    opt_flow_free(flow);
    return nontrivial;
}

// The function mixes what makes chains hard: a loop, stores through FSR0
// and into frame slots (which kill nothing), W and the flags (which a
// pointer read never reads), a call (which reads everything) and a global
// stored on one path only.
TEST_F(Dataflow, BackwardPassAgreesWithChains) {
    sym_record *x = variable("x"), *g = variable("g"), *tmp = sym_temp_symbol(2);
    x->data.var.type->range = NEAR_RANGE;
    g->data.var.type->range = NEAR_RANGE;
    i(ikz_MOVLW(4));
    i(ikz_MOVWF(tmp, 0, 1));
    at("L");
    i(ikz_opWF(MOVF, x, 0, 0));
    i(ikz_MOVWF_idx(2));
    i(ikz_MOVWF(g, 0, 0));
    bz("S");
    i(ikz_MOVLW(1));
    i(ikz_MOVWF(INDF0sym, 0, 0));
    i(ikz_MOVWF(g, 0, 0));
    at("S");
    i(ikz_opWF(INCF, x, 0, 1));
    i(ikz_opWF(MOVF, tmp, 0, 0));
    i(ikz_opWF_idx(INCF, 3, 0));
    bnz("L");
    i(ikz_opWF(MOVF, INDF0sym, 0, 0));
    i(ikz_MOVWF(x, 0, 0));
    i(ikz_CALLW());
    i(ikz_MOVLW(9));
    i(ikz_opWF(MOVF, INDF1sym, 0, 0));
    i(ikz_MOVWF(x, 0, 0));
    i(ikz_opWF(MOVF, tmp, 0, 0));
    i(ikz_RETURN(0));
    analysis a = analyse(blocks());
    EXPECT_GT(expect_flow_agrees(a.list, a.defs, a.uses), 3) << "the fixture should have long closures";
    release(a);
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
        i(ikz_MOVWF(v, bytes - 1 - k, 0));
    }
    at("L");
    for (int k = 0; k < bytes; k += 3) {
        i(ikz_opWF(MOVF, v, k, 0));
        i(ikz_opWF(ADDWF, g, 0, 1));
        if (k % 60 == 0) bz("L");
    }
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
                next_key = r->resource + 1;
            }
            EXPECT_EQ(r->resource, key_of[r->offset]) << "v+" << r->offset << " has two keys";
        }
        std::vector<uint32_t> sorted(key_of);
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "two bytes share a key";
        EXPECT_EQ(sorted.back() < UINT32_MAX, true) << "every byte is defined";
        // The read of v+k in the loop is supplied by the MOVWF v+k before
        // the loop, and nothing else defines it (v+7 is stored after).
        ocode_t *read = nullptr;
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
