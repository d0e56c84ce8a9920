// The traditional build's function frames: prologue and epilogue lists with
// and without -ls, the function's whole code, and frames run on the
// simulator across a 256-byte page.
#include "traditional/traditional_fixture.h"
#include "codegen/sim_code.h"

#include "codegen/genkz-call.h"
#include "codegen/genlayer.h"

namespace codegen_test {
namespace {

using TraditionalFrame = TraditionalCodegen;

// Compares prologues, epilogues and whole functions with exact listings, then runs frames on the
// simulator to see where the pointers end up. The prologue pushes the caller's FSR2, copies FSR1
// into it and raises FSR1 over the locals; the epilogue undoes these steps in reverse.
// allocate_frame and deallocate_frame take the stack model as an argument, while
// okzProcessFunction, which puts both around a body, follows stack_multi_bank_flag. A one-byte
// result travels in W, so an epilogue that needs W for a count keeps it in the module's temporary.
struct frame_case {
    const char *what;
    int32_t locals, params, result;
    int multi_bank;
    lines prologue, epilogue;
};

TEST_F(TraditionalFrame, PrologueAndEpilogue) {
    const std::string t = tmp_name();
    const lines save = {"movff FSR2L / POSTINC1", "movff FSR1L / FSR2L"};
    // Both bytes of FSR2 are saved, low byte first, before FSR1 overwrites them.
    const lines save_ls = {"movff FSR2L / POSTINC1", "movff FSR2L + 1 / POSTINC1", "movff FSR1L / FSR2L",
                           "movff FSR1L + 1 / FSR2L + 1"};
    // The step down lands on the saved byte, and INDF1 then reads it without moving, which leaves
    // FSR1 where it stood before the prologue.
    const lines restore = {"movf POSTDEC1, 1, 0", "movff INDF1 / FSR2L"};
    // FSR1 starts just above the saved pair: it steps down to the high byte, reads that while
    // moving to the low byte, and reads the low byte in place.
    const lines restore_ls = {"movf POSTDEC1, 1, 0", "movff POSTDEC1 / FSR2L + 1", "movff INDF1 / FSR2L"};
    auto join = [](lines a, const lines &b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // Entered with the new low byte in W. Carry set means no borrow, and OC_BC 3 goes straight to
    // the last MOVWF. After a borrow, FSR1 is put at the bottom of its page and stepped below it,
    // which takes one from FSR1H, before W supplies the low byte. The step leaves W alone because
    // its destination is the file register.
    const lines borrow = {"OC_BC 3", "clrf FSR1L, 0", "movf POSTDEC1, 1, 0", "movwf FSR1L, 0"};
    // The upward counterpart: one step from 0xFF carries into FSR1H.
    const lines carry = {"OC_BNC 3", "setf FSR1L, 0", "movf POSTINC1, 1, 0", "movwf FSR1L, 0"};
    // Parameters alone are enough to require a frame, but they do not change how far FSR1 is
    // raised. W is saved when the result is one byte and the epilogue loads a count with MOVLW;
    // single steps do not touch W, so one local, or three with -ls, need no temporary.
    const frame_case cases[] = {
        {"no locals, no parameters", 0, 0, 1, 0, {}, {}},
        {"no locals, no parameters, -ls", 0, 0, 2, 1, {}, {}},
        {"parameters only", 0, 3, 0, 0, save, restore},
        {"parameters only, -ls", 0, 3, 0, 1, save_ls, restore_ls},
        {"one local", 1, 0, 1, 0, join(save, {"movf POSTINC1, 1, 0"}), join({"movf POSTDEC1, 1, 0"}, restore)},
        {"two locals, char result kept in W", 2, 0, 1, 0, join(save, {"movlw 2", "addwf FSR1L, 1, 0"}),
         join(join({"movwf " + t + ", 0", "movlw 2", "subwf FSR1L, 0, 0"}, borrow), join({"movf " + t + ", 0, 0"}, restore))},
        {"two locals, int result", 2, 1, 2, 0, join(save, {"movlw 2", "addwf FSR1L, 1, 0"}),
         join(join({"movlw 2", "subwf FSR1L, 0, 0"}, borrow), restore)},
        {"three locals, -ls: single steps both ways", 3, 0, 1, 1,
         join(save_ls, {"movf POSTINC1, 1, 0", "movf POSTINC1, 1, 0", "movf POSTINC1, 1, 0"}),
         join({"movf POSTDEC1, 1, 0", "movf POSTDEC1, 1, 0", "movf POSTDEC1, 1, 0"}, restore_ls)},
        {"five locals, -ls", 5, 0, 0, 1,
         join(save_ls, {"movf POSTINC1, 1, 0", "movf POSTINC1, 1, 0", "movf POSTINC1, 1, 0", "movf POSTINC1, 1, 0",
                        "movf POSTINC1, 1, 0"}),
         join(join({"movlw 5", "subwf FSR1L, 0, 0"}, borrow), restore_ls)},
        {"six locals, -ls: the carry into FSR1H", 6, 2, 1, 1, join(join(save_ls, {"movlw 6", "addwf FSR1L, 0, 0"}), carry),
         join(join({"movwf " + t + ", 0", "movlw 6", "subwf FSR1L, 0, 0"}, borrow),
              join({"movf " + t + ", 0, 0"}, restore_ls))},
        {"120 locals", 120, 120, 4, 0, join(save, {"movlw 120", "addwf FSR1L, 1, 0"}),
         join(join({"movlw 120", "subwf FSR1L, 0, 0"}, borrow), restore)},
    };
    for (const frame_case &c : cases) {
        // The two positions differ, so a node that took the wrong one would show in the line
        // checks below.
        ocode_t *prologue = allocate_frame(c.locals, c.params, c.result, c.multi_bank, {3, "t.c"});
        ocode_t *epilogue = deallocate_frame(c.locals, c.params, c.result, c.multi_bank, {9, "t.c"});
        EXPECT_EQ(listing(prologue), c.prologue) << c.what;
        EXPECT_EQ(listing(epilogue), c.epilogue) << c.what;
        for (ocode_t *n = prologue; n; n = n->next) EXPECT_EQ(n->pos.line, 3) << c.what;
        for (ocode_t *n = epilogue; n; n = n->next) EXPECT_EQ(n->pos.line, 9) << c.what;
        objFree(prologue);
        objFree(epilogue);
        // Releases the temporary that held W, so that the next case uses the same byte again, the
        // one named in t.
        tmp_clear();
    }
    // No stack-usage record, though they were asked for.
    EXPECT_EQ(StkAdjListStartPtr, nullptr);
}

// With neither locals nor parameters the body gets just a RETURN. The second function has one
// local and two parameters, and its epilogue steps FSR1 down over the local before it restores
// FSR2.
TEST_F(TraditionalFrame, TheWholeFunction) {
    ocode_t *body = add(nullptr, ikz_MOVLW(7));
    EXPECT_EQ(listing(okzProcessFunction(body, 0, 0, function("leaf", 1), {3, "t.c"}, {9, "t.c"})),
              (lines{"movlw 7", "return 0"}));
    stack_multi_bank_flag = 1;
    body = add(nullptr, ikz_MOVLW(7));
    EXPECT_EQ(listing(okzProcessFunction(body, 1, 2, function("f", 2), {3, "t.c"}, {9, "t.c"})),
              (lines{"movff FSR2L / POSTINC1", "movff FSR2L + 1 / POSTINC1", "movff FSR1L / FSR2L",
                     "movff FSR1L + 1 / FSR2L + 1", "movf POSTINC1, 1, 0", "movlw 7", "movf POSTDEC1, 1, 0",
                     "movf POSTDEC1, 1, 0", "movff POSTDEC1 / FSR2L + 1", "movff INDF1 / FSR2L", "return 0"}));
    EXPECT_DEATH(okzProcessFunction(nullptr, 0, 0, nullptr, {1, "t.c"}, {1, "t.c"}), "Internal compiler error");
}

// Two locals and a one-byte result force W into a temporary, and after the reset there is no area
// to take it from.
TEST_F(TraditionalFrame, TheWTemporaryNeedsAnArea) {
    tmp_reset_for_tests();
    EXPECT_DEATH(deallocate_frame(2, 0, 1, 0, {1, "t.c"}), "Internal compiler error");
}

// A frame around a body that notes where FSR1 and FSR2 point, run with
// FSR1 at start: the saved frame pointer lies at start, the locals begin
// above it, and FSR1, FSR2 and a result in W are as before afterwards.
struct run_case {
    int32_t locals;
    int multi_bank;
    // Without -ls just the low byte of FSR2 is saved and restored, so caller_frame has to share
    // the page of start, as 0x1A0 does with 0x105. With -ls the cases put it on another page, so
    // that a lost high byte would show.
    uint16_t start, caller_frame;
};

TEST_F(TraditionalFrame, FramesRunOnTheSimulator) {
    sym_record *seen = variable("seen", FAR_RANGE, 4);
    // The starts choose where a page is crossed. From 0x1FE the saved pair fills 0x1FE and 0x1FF,
    // so the frame itself begins on the next page, at 0x200. Six locals from 0x1FA have their
    // frame at 0x1FC and end at 0x202, so the addition carries; from 0x1F0 they end at 0x1F8
    // without a carry.
    const run_case cases[] = {
        {1, 0, 0x105, 0x1A0},   {2, 0, 0x105, 0x1A0},   {120, 0, 0x105, 0x1A0}, {1, 1, 0x1FE, 0x345},
        {3, 1, 0x1FD, 0x345},   {5, 1, 0x1FB, 0x345},   {6, 1, 0x1FA, 0x345},   {6, 1, 0x1F0, 0x345},
        {120, 1, 0x1C0, 0x345}, {120, 1, 0x2F0, 0x3FF}, {119, 1, 0x10F, 0x201},
    };
    // A result of two bytes covers the epilogues that do not keep W.
    for (int result : {1, 2}) {
        for (const run_case &c : cases) {
            std::string what = std::to_string(c.locals) + " locals from " + std::to_string(c.start) +
                               (c.multi_bank ? " with -ls" : "") + ", result of " + std::to_string(result);
            stack_multi_bank_flag = c.multi_bank;
            ocode_t *body = nullptr;
            // FSR1 is noted in the first two bytes of seen and FSR2 in the last two. The marker
            // goes into W after that, so that it stands as the result when the epilogue begins.
            body = objAppend(body, okzMovFFX(1, FSR1Lsym, 0, seen, 0, {1, "t.c"}));
            body = objAppend(body, okzMovFFX(1, FSR1Lsym, 1, seen, 1, {1, "t.c"}));
            body = objAppend(body, okzMovFFX(1, FSR2Lsym, 0, seen, 2, {1, "t.c"}));
            body = objAppend(body, okzMovFFX(1, FSR2Lsym, 1, seen, 3, {1, "t.c"}));
            body = add(body, ikz_MOVLW(0xA5));
            ocode_t *code =
                okzProcessFunction(body, c.locals, 2, function("f", result), {1, "t.c"}, {2, "t.c"});
            // The temporary that keeps W lies in the access bank.
            sim_machine m = sim_with_code(code, {{"seen", 0x080}, {tmp_name(), 0xF70}});
            sim_set_fsr(m, 1, c.start);
            sim_set_fsr(m, 2, c.caller_frame);
            if (sim_run(m)) {
                // The frame begins just above the saved pointer, which takes one byte, or two with
                // -ls. A start of 0x105 gives 0x106, and 120 locals then put FSR1 at 0x17E.
                uint16_t frame = c.start + (c.multi_bank ? 2 : 1);
                EXPECT_EQ(sim_read_data_n(m, 0x082, 2), frame) << what;
                EXPECT_EQ(sim_read_data_n(m, 0x080, 2), frame + c.locals) << what;
                // The saved bytes can still be read after the return, because the epilogue moves
                // FSR1 past them without changing them.
                EXPECT_EQ(sim_read_data(m, c.start), c.caller_frame & 0xFF) << what;
                if (c.multi_bank) {
                    EXPECT_EQ(sim_read_data(m, c.start + 1), c.caller_frame >> 8) << what;
                }
                EXPECT_EQ(sim_fsr(m, 1), c.start) << what;
                EXPECT_EQ(sim_fsr(m, 2), c.caller_frame) << what;
                // With a two-byte result the epilogue may leave its count or the new low byte in
                // W, so W is compared for one byte alone.
                if (result == 1) {
                    EXPECT_EQ(sim_w(m), 0xA5) << what;
                }
            }
            objFree(code);
            tmp_clear();
        }
    }
}

}  // namespace
}  // namespace codegen_test
