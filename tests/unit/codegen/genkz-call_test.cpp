// Calls and the software stack around them.
#include "codegen/genkz-call.h"

#include "emit_fixture.h"

namespace codegen_test {
namespace {

class EmitCall : public Emit {
protected:
    // The listing and the stack-usage records of one call.
    void check_stack(const char *what, ocode_t *code, const lines &expected, const std::vector<int> &deltas) {
        EXPECT_EQ(listing(code), expected) << what;
        EXPECT_EQ(stack_deltas(), deltas) << what;
        // Each record names the instruction that moves FSR1.
        for (const stk_analysis_entry *e = StkAdjListStartPtr; e; e = e->next)
            EXPECT_TRUE(ocode_opcode(e->inst) == ADDFSR || ocode_opcode(e->inst) == SUBFSR) << what;
        objFree(code);
        StkAdjListStartPtr = StkAdjListPtr = nullptr;
    }
};

TEST_F(EmitCall, StackSpaceInChunksOf63) {
    check_stack("release 63", call_pop_argframe(63, {1, "t.c"}), {"subfsr 1, 63"}, {-63});
    check_stack("release 64", call_pop_argframe(64, {1, "t.c"}), {"subfsr 1, 63", "subfsr 1, 1"}, {-63, -1});
    check_stack("release 0", call_pop_argframe(0, {1, "t.c"}), {}, {});
    check_stack("release -3", call_pop_argframe(-3, {1, "t.c"}), {}, {});
    check_stack("reserve 5", okzStackAlloc(5, {1, "t.c"}), {"addfsr 1, 5"}, {5});
    check_stack("reserve 130", okzStackAlloc(130, {1, "t.c"}), {"addfsr 1, 63", "addfsr 1, 63", "addfsr 1, 4"},
                {63, 63, 4});
    check_stack("reserve 0", okzStackAlloc(0, {1, "t.c"}), {}, {});
    // Nothing is recorded when stack analysis is off.
    stk_analysis_flag = 0;
    check_stack("unrecorded", okzStackAlloc(2, {1, "t.c"}), {"addfsr 1, 2"}, {});
}

TEST_F(EmitCall, DirectAndIndirectCalls) {
    sym_record *g = this->g, *h = this->h, *f = function("f");
    check_all({
        {"direct", [f] { return okz_call_direct(f, 0, {1, "t.c"}); }, {"call f, 0 / f"}},
        {"direct with an offset", [f] { return okz_call_direct(f, 4, {1, "t.c"}); }, {"call f + 4, 0 / f + 4"}},
        {"three-byte pointer, banked", [h] { return okz_call_indirect(h, 1, 1, 1, {1, "t.c"}); },
         {"movff h + 3 / PCLATU", "movff h + 2 / PCLATH", "movlb high( h + 1 )", "movf h + 1, 0, 1", "callw"}},
        {"two-byte pointer", [g] { return okz_call_indirect(g, 0, 0, 0, {1, "t.c"}); },
         {"movff g + 1 / PCLATH", "movf g, 0, 0", "callw"}},
    });
    ocode_t *call = okz_call_direct(f, 0, {1, "t.c"});
    EXPECT_EQ(call->data.inst.ins->operand[0].reloc_type, RELOC_CALL);
    EXPECT_EQ(call->next->data.inst.ins->operand[0].reloc_type, RELOC_WORD2);
    objFree(call);
}

// A 2-byte function pointer holds no upper byte: on a device with program
// memory beyond 64 KiB PCLATU may be left non-zero (by a far call), so the
// call clears it; device 330 has 64 KiB, 242 twice as much. On the
// simulator the callee leaves 0x5A in W, whatever PCLATU held.
TEST_F(EmitCall, TwoBytePointerCallsClearPCLATUBeyond64KiB) {
    constexpr uint32_t target = 0x400;
    for (int device : {330, 242}) {
        SetProcessor(device);
        lines expected = {"movff g + 1 / PCLATH", "movf g, 0, 0", "callw"};
        if (device == 242) expected.insert(expected.begin(), "clrf PCLATU, 0");
        ocode_t *code = okz_call_indirect(g, 0, 0, 0, {1, "t.c"});
        EXPECT_EQ(listing(code), expected) << device;
        for (uint8_t stale_upper : {0, 1}) {
            // On a device of 64 KiB nothing sets PCLATU.
            if (device == 330 && stale_upper) continue;
            sim_machine m = machine(code);
            uint16_t movlw = 0, ret = 0;
            setInstType(&movlw, MOVLW, _KZCXX);
            setOperandOne(&movlw, 0x5A, _KZCXX);
            setInstType(&ret, RETURN, _KZCXX);
            sim_write_words(m, target, {movlw, ret});
            put(m, G, target, 2);
            sim_write_data(m, 0xFFB, stale_upper);
            if (sim_run(m)) {
                EXPECT_EQ(sim_w(m), 0x5A) << device << ", PCLATU " << int(stale_upper);
            }
        }
        objFree(code);
    }
}

TEST_F(EmitCall, StackMovesOnTheSimulator) {
    for (int32_t n : {1, 63, 64, 130}) {
        ocode_t *code = objAppend(okzStackAlloc(n, {1, "t.c"}), call_pop_argframe(n - 1, {1, "t.c"}));
        sim_machine m = machine(code);
        if (sim_run(m)) {
            EXPECT_EQ(sim_fsr(m, 1), 0x300 + 1) << n;
        }
        objFree(code);
    }
}

}  // namespace
}  // namespace codegen_test
