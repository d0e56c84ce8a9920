// Reaching definitions and the use-definition chains.
#include "optimizer/optkz_dfa_chains.h"

#include <vector>

#include "dfa_fixture.h"
#include "optimizer/optkz_dfa_reach.h"

namespace optimizer_test {
namespace {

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

}  // namespace
}  // namespace optimizer_test
