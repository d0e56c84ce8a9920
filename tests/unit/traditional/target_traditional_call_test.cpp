// The traditional build's call idioms: reserving and releasing stack bytes
// without extended instructions, and the indirect call through a stub that
// writes PCL.
#include "traditional/traditional_fixture.h"
#include "codegen/sim_code.h"

#include "codegen/genkz-call.h"
#include "codegen/genlayer.h"

namespace codegen_test {
namespace {

using TraditionalCall = TraditionalCodegen;

// Checks the code that reserves and releases stack bytes, and calls through a pointer, in two
// ways: as exact listings and by running it on the simulator. A case here holds a function and not
// finished code, because the builders depend on stack_multi_bank_flag, which the loop sets just
// before it calls the function. A release that needs W as a work register keeps the old value in
// the module's temporary, so the loops clear the temporaries between cases and the same byte is
// used again.
struct stack_case {
    const char *what;
    int multi_bank;
    std::function<ocode_t *()> code;
    lines expected;
};

TEST_F(TraditionalCall, ReservingAndReleasing) {
    const std::string t = tmp_name();
    const lines up1 = {"movf POSTINC1, 1, 0"};
    const lines down1 = {"movf POSTDEC1, 1, 0"};
    // Without -ls, FSR1L is adjusted in place. Across pages the new low byte is computed in W and
    // written last. If the addition carries, FSR1L is set to 0xFF and stepped once, which moves
    // FSR1H on: 5 bytes from 0x1FC leave 0x01 in W, and FSR1 goes to 0x1FF, 0x200 and then 0x201.
    // OC_BNC 3 counts from the branch itself and lands on the final MOVWF, which both paths need.
    // A release mirrors this with CLRF and a step down.
    const stack_case cases[] = {
        {"release 0", 0, [] { return call_pop_argframe(0, {1, "t.c"}); }, {}},
        {"release 1", 0, [] { return call_pop_argframe(1, {1, "t.c"}); }, down1},
        {"release 4", 1, [] { return call_pop_argframe(4, {1, "t.c"}); },
         {"movf POSTDEC1, 1, 0", "movf POSTDEC1, 1, 0", "movf POSTDEC1, 1, 0", "movf POSTDEC1, 1, 0"}},
        {"release 5, W kept", 0, [] { return call_pop_argframe(5, {1, "t.c"}); },
         {"movwf " + t + ", 0", "movlw 5", "subwf FSR1L, 1, 0", "movf " + t + ", 0, 0"}},
        {"release 255 across a page, W kept", 1, [] { return call_pop_argframe(255, {1, "t.c"}); },
         {"movwf " + t + ", 0", "movlw 255", "subwf FSR1L, 0, 0", "OC_BC 3", "clrf FSR1L, 0", "movf POSTDEC1, 1, 0",
          "movwf FSR1L, 0", "movf " + t + ", 0, 0"}},
        {"reserve 0", 1, [] { return okzStackAlloc(0, {1, "t.c"}); }, {}},
        {"reserve 2", 0, [] { return okzStackAlloc(2, {1, "t.c"}); }, {"movf POSTINC1, 1, 0", "movf POSTINC1, 1, 0"}},
        {"reserve 3", 0, [] { return okzStackAlloc(3, {1, "t.c"}); }, {"movlw 3", "addwf FSR1L, 1, 0"}},
        {"reserve 3, -ls", 1, [] { return okzStackAlloc(3, {1, "t.c"}); },
         {"movf POSTINC1, 1, 0", "movf POSTINC1, 1, 0", "movf POSTINC1, 1, 0"}},
        {"reserve 4, -ls", 1, [] { return okzStackAlloc(4, {1, "t.c"}); },
         {"movf POSTINC1, 1, 0", "movf POSTINC1, 1, 0", "movf POSTINC1, 1, 0", "movf POSTINC1, 1, 0"}},
        {"reserve 5", 0, [] { return okzStackAlloc(5, {1, "t.c"}); }, {"movlw 5", "addwf FSR1L, 1, 0"}},
        {"reserve 5 across a page", 1, [] { return okzStackAlloc(5, {1, "t.c"}); },
         {"movlw 5", "addwf FSR1L, 0, 0", "OC_BNC 3", "setf FSR1L, 0", "movf POSTINC1, 1, 0", "movwf FSR1L, 0"}},
    };
    for (const stack_case &c : cases) {
        stack_multi_bank_flag = c.multi_bank;
        ocode_t *code = c.code();
        EXPECT_EQ(listing(code), c.expected) << c.what;
        objFree(code);
        tmp_clear();
    }
    EXPECT_EQ(StkAdjListStartPtr, nullptr);
    // A count MOVLW cannot carry is refused.
    EXPECT_DEATH(call_pop_argframe(256, {1, "t.c"}), "Internal compiler error");
    EXPECT_DEATH(okzStackAlloc(300, {1, "t.c"}), "Internal compiler error");
}

TEST_F(TraditionalCall, ReservingAndReleasingRunOnTheSimulator) {
    struct run {
        int32_t n;
        int multi_bank;
        uint16_t start;
    };
    // Without -ls the runs stay inside one page, since just FSR1L is adjusted: 0x110 + 200 is
    // 0x1D8. With -ls they all cross into the next page, even the single byte that leads from
    // 0x1FF to 0x200.
    const run runs[] = {{1, 0, 0x110}, {3, 0, 0x110}, {4, 0, 0x110}, {5, 0, 0x110}, {200, 0, 0x110},
                        {1, 1, 0x1FF}, {3, 1, 0x1FE}, {5, 1, 0x1FC}, {6, 1, 0x1FC}, {200, 1, 0x1C0}, {255, 1, 0x1FF}};
    sym_record *top = variable("top", FAR_RANGE, 2);
    for (const run &r : runs) {
        std::string what = std::to_string(r.n) + " bytes from " + std::to_string(r.start) + (r.multi_bank ? ", -ls" : "");
        stack_multi_bank_flag = r.multi_bank;
        ocode_t *code = okzStackAlloc(r.n, {1, "t.c"});
        // The pointer is noted between reserve and release, since afterwards it is back at its
        // start and would show nothing.
        code = objAppend(code, okzMovFFX(2, FSR1Lsym, 0, top, 0, {1, "t.c"}));
        // The marker is loaded after the reserve, which may overwrite W, and has to outlive the
        // release.
        code = add(code, ikz_MOVLW(0x3C));
        code = objAppend(code, call_pop_argframe(r.n, {1, "t.c"}));
        sim_machine m = sim_with_code(code, {{"top", 0x080}, {tmp_name(), 0xF70}});
        sim_set_fsr(m, 1, r.start);
        if (sim_run(m)) {
            EXPECT_EQ(sim_read_data_n(m, 0x080, 2), r.start + r.n) << what;
            EXPECT_EQ(sim_fsr(m, 1), r.start) << what;
            EXPECT_EQ(sim_w(m), 0x3C) << what;
        }
        objFree(code);
        tmp_clear();
    }
}

// The code first jumps over the stub to the RCALL, which calls back into it. The stub fills
// PCLATH, and PCLATU where needed, before it writes PCL, because that write takes the latches
// along and jumps to the target. The target's RETURN then uses the address the RCALL pushed. In
// the first case the two-word MOVFF is at word 1, MOVF at 3, MOVWF at 4 and the RCALL at 5, and -5
// counted from word 6 leads back to word 1.
TEST_F(TraditionalCall, IndirectCallsGoThroughAStub) {
    sym_record *near_ptr = variable("np", NEAR_RANGE, 3);
    sym_record *far_ptr = variable("fp", FAR_RANGE, 3);
    struct call_case {
        const char *what;
        int device;
        sym_record *ptr;
        // banked asks for a MOVLB ahead of the MOVF; the MOVFFs carry a full data address and need
        // no bank. three says that the pointer has an upper byte to load into PCLATU.
        int banked, three;
        lines expected;
    };
    // Device 330 has 64 KiB of program memory, 233 twice as much.
    const call_case cases[] = {
        {"two-byte pointer in the access bank", 330, near_ptr, 0, 0,
         {"OC_BRANCH 5", "movff np + 1 / PCLATH", "movf np, 0, 0", "movwf PCL, 0", "rcall -5"}},
        {"three-byte pointer in banked RAM", 330, far_ptr, 1, 1,
         {"OC_BRANCH 8", "movff fp + 2 / PCLATU", "movff fp + 1 / PCLATH", "movlb high( fp )", "movf fp, 0, 1",
          "movwf PCL, 0", "rcall -8"}},
        {"two-byte pointer beyond 64 KiB: PCLATU cleared", 233, far_ptr, 1, 0,
         {"OC_BRANCH 7", "clrf PCLATU, 0", "movff fp + 1 / PCLATH", "movlb high( fp )", "movf fp, 0, 1",
          "movwf PCL, 0", "rcall -7"}},
        {"three-byte pointer beyond 64 KiB", 233, near_ptr, 0, 1,
         {"OC_BRANCH 7", "movff np + 2 / PCLATU", "movff np + 1 / PCLATH", "movf np, 0, 0", "movwf PCL, 0",
          "rcall -7"}},
    };
    for (const call_case &c : cases) {
        // The device has to be set before the code is built: it decides whether a two-byte pointer
        // needs PCLATU cleared.
        SetProcessor(c.device);
        ocode_t *code = okz_call_indirect(c.ptr, 0, c.banked, c.three, {1, "t.c"});
        EXPECT_EQ(listing(code), c.expected) << c.what;
        // The optimizer leaves the stub as it is.
        for (ocode_t *n = code; n; n = n->next) EXPECT_EQ(n->no_optimize, 1) << c.what;
        // It counts as a call of user code.
        EXPECT_EQ(does_make_function_call(code), 1) << c.what;
        objFree(code);
    }
    EXPECT_EQ(StkAdjListStartPtr, nullptr);
}

// The stub calls a function that leaves 0x5A in W and returns behind the
// RCALL, whatever PCLATU held before.
TEST_F(TraditionalCall, IndirectCallsRunOnTheSimulator) {
    sym_record *ptr = variable("ptr", FAR_RANGE, 3);
    constexpr uint32_t target = 0x400;
    for (int device : {330, 233}) {
        for (int three : {0, 1}) {
            // The target 0x400 has an upper byte of 0, so a 1 left standing in PCLATU would send
            // the call to 0x10400.
            for (uint8_t stale_upper : {0, 1}) {
                // On a device of 64 KiB nothing sets PCLATU.
                if (device == 330 && stale_upper) continue;
                std::string what = "device " + std::to_string(device) + (three ? ", 3-byte" : ", 2-byte") +
                                   ", PCLATU " + std::to_string(stale_upper);
                SetProcessor(device);
                ocode_t *code = okz_call_indirect(ptr, 0, 0, three, {1, "t.c"});
                sim_machine m = sim_with_code(code, {{"ptr", 0x090}});
                uint16_t movlw = 0, ret = 0;
                setInstType(&movlw, MOVLW, _KZCXX);
                setOperandOne(&movlw, 0x5A, _KZCXX);
                setInstType(&ret, RETURN, _KZCXX);
                sim_write_words(m, target, {movlw, ret});
                // The pointer is written as three bytes in both forms; the two-byte call loads
                // just the lower two.
                sim_write_data_n(m, 0x090, target, 3);
                sim_write_data(m, 0xFFB, stale_upper);
                if (sim_run(m)) {
                    EXPECT_EQ(sim_w(m), 0x5A) << what;
                    // Depth 0 shows that the target's RETURN used up the entry pushed by the
                    // RCALL.
                    EXPECT_EQ(sim_stack_depth(m), 0) << what;
                }
                objFree(code);
            }
        }
    }
}

}  // namespace
}  // namespace codegen_test
