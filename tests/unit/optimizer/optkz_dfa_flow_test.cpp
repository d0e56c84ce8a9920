// The backward pass, against the reaching definitions and the chains.
#include "optimizer/optkz_dfa_flow.h"

#include "dfa_fixture.h"

namespace optimizer_test {
namespace {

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

}  // namespace
}  // namespace optimizer_test
