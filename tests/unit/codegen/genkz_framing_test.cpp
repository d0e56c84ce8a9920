// Function framing for the statement list the translation hands over: each
// function's I_BFUNCT and I_EFUNCT statements give the symbol, the frame
// sizes and the positions that frame its code.
#include "translate/translation_fixture.h"

#include "codegen/genkz.h"
#include "codegen/inst.h"
#include "codegen/ocode.h"
#include "codegen/olayer.h"
#include "codegen/stkanalysis.h"

namespace translation_test {
namespace {

// Runs small C sources through the translation, takes the function statements from the resulting
// list and has okzProcessFunction frame a one-instruction body with their data. The real body of
// the source is not generated, so what stands around the single NOP is the frame alone. The
// results are compared as listing text, and with the stack analysis on, the recorded stack steps
// are added up as well.
class Framing : public Translation {
protected:
    // The analysis flag and the list pointers are globals; left set, they would carry one test's
    // stack records into the next.
    void TearDown() override {
        stk_analysis_flag = 0;
        StkAdjListStartPtr = StkAdjListPtr = nullptr;
        Translation::TearDown();
    }

    // The framed code of the first function of the list, around a body of
    // one NOP, as listing lines.
    std::vector<std::string> frame_first_function(const stmt_entry *list) {
        const stmt_entry *begin = find_statement(list, I_BFUNCT);
        const stmt_entry *end = find_statement(begin, I_EFUNCT);
        EXPECT_NE(begin, nullptr);
        EXPECT_NE(end, nullptr);
        // ASSERT macros need a function that returns void, so the checks above are EXPECTs and
        // this return keeps a missing statement from being dereferenced.
        if (!begin || !end) return {};
        const pcodell_t *b = begin->tree;
        const pcodell_t *e = end->tree;
        EXPECT_EQ(b->data.funct.sym, e->data.funct.sym);
        ocode_t *body = ocodeInst(ikz_NOP(), pos_of(b));
        std::string out = kz_test::capture_stdout([&] {
            // Both sizes and the symbol come from the I_EFUNCT statement; I_BFUNCT supplies only
            // the position of the entry code.
            ocode_t *code = okzProcessFunction(body, e->data.funct.frame_size, e->data.funct.param_size,
                                               e->data.funct.sym, pos_of(b), pos_of(e));
            for (const ocode_t *n = code; n; n = n->next) printOcode(n, 1);
        });
        std::vector<std::string> lines;
        size_t at = 0;
        // The instruction text of a listing line starts behind the first "): " and runs to the end
        // of the line. Going on from the line's end keeps a second match in the same line out.
        while ((at = out.find("): ", at)) != std::string::npos) {
            size_t eol = out.find('\n', at);
            std::string line = out.substr(at + 3, eol - at - 3);
            while (!line.empty() && line.back() == ' ') line.pop_back();
            lines.push_back(line);
            at = eol;
        }
        return lines;
    }
};

// The parameters take 3 bytes and c another 3. After the old FSR2L is pushed, FSR2 is set 4 below
// FSR1 (3 parameter bytes and the saved one), which is the first parameter byte, and FSR1 moves up
// 3 over c. At the end FSR1 goes back by 4, 3 locals and the saved byte, so that INDF1 is the old
// FSR2L.
TEST_F(Framing, AFunctionWithParametersAndLocalsGetsItsFrame) {
    stk_analysis_flag = 1;
    StkAdjListStartPtr = StkAdjListPtr = nullptr;
    translation t = translate("int f(char a, int b) {\n  char c[3];\n  c[0] = a;\n  return b;\n}\n");
    EXPECT_EQ(t.errors, 0) << t.output;
    EXPECT_EQ(frame_first_function(t.list),
              (std::vector<std::string>{"movff FSR2L", "word2 POSTINC1", "movff FSR1L", "word2 FSR2L", "subfsr 2, 4",
                                        "addfsr 1, 3", "nop", "subfsr 1, 4", "movff INDF1", "word2 FSR2L",
                                        "return 0"}));
    // Each change of the stack pointer is recorded with its sign, so a sum of 0 means that the
    // exit code takes back what the entry code added.
    int sum = 0;
    for (const stk_analysis_entry *e = StkAdjListStartPtr; e; e = e->next) sum += e->delta;
    EXPECT_EQ(sum, 0);
}

TEST_F(Framing, AFunctionWithoutFrameIsItsBodyAndAReturn) {
    translation t = translate("char g;\nvoid f(void) {\n  g = 1;\n}\n");
    EXPECT_EQ(frame_first_function(t.list), (std::vector<std::string>{"nop", "return 0"}));
}

// The pushes use PREINC1 and leave FSR1 on the last byte written; MOVF POSTINC1 then steps it to a
// free byte for the frame code. On the way out STATUS is popped after W because the MOVF that
// loads W changes the flags, while MOVFF does not.
TEST_F(Framing, AnInterruptFunctionIsFramedWithItsContextSave) {
    translation t = translate("#pragma interruptlow isr\nvoid isr(void) {\n  char c;\n  c = 1;\n}\n");
    EXPECT_EQ(t.errors, 0) << t.output;
    EXPECT_EQ(frame_first_function(t.list),
              (std::vector<std::string>{"movff STATUS",        "word2 PREINC1",  "movff BSR",           "word2 PREINC1",
                                        "movwf PREINC1, 0",    "movff FSR2L + 1", "word2 PREINC1",      "movff FSR1L + 1",
                                        "word2 FSR2L + 1",     "movf POSTINC1, 1, 0", "movff FSR2L",    "word2 POSTINC1",
                                        "movff FSR1L",         "word2 FSR2L",    "subfsr 2, 1",         "addfsr 1, 1",
                                        "nop",                 "subfsr 1, 2",    "movff INDF1",         "word2 FSR2L",
                                        "movf POSTDEC1, 1, 0", "movff POSTDEC1", "word2 FSR2L + 1",     "movf POSTDEC1, 0, 0",
                                        "movff POSTDEC1",      "word2 BSR",      "movff POSTDEC1",      "word2 STATUS",
                                        "retfie 0"}));
}

}  // namespace
}  // namespace translation_test
