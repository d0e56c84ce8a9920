// Compiler temporaries: the three areas and their sections, and the saves
// of temporaries that live across calls.
#include "codegen_fixture.h"

#include <sstream>

#include "codegen/genkztmp.h"
#include "codegen/genlayer.h"

namespace codegen_test {
namespace {

// Opens the main area before each test and leaves closing it to the tests that look at what was
// declared. Statements are spelled as short words, which lets the save tests state where each byte
// is written, read and carried over a call.
class Temporaries : public Codegen {
protected:
    // The main area is entered last, after the base fixture has been set up; code() takes its
    // temporary symbol from whichever area is current.
    void SetUp() override {
        Codegen::SetUp();
        f = function("f");
        g = variable("g");
        tmp_enter_main();
    }

    // The section marks after the module's five default ones, and the
    // temporary areas placed: "section:name" and "name[count]".
    static std::vector<std::string> allocated() {
        std::vector<std::string> out;
        int skipped = 0;
        for (sym_record **p = list_first_t<sym_record *>(master_symbol_list); p; p = list_next_t(p)) {
            const sym_record *r = *p;
            // The counter goes up for section changes alone, as && stops at the kind test. The
            // first five marks see 0 to 4 and are dropped; the sixth sees 5 and is kept.
            if (r->kind == SECTION_CHANGE && skipped++ >= 5) out.push_back(std::string("section:") + r->name);
            if (r->kind == VARIABLE && std::string(r->name).rfind("__tmp_", 0) == 0)
                out.push_back(std::string(r->name) + "[" + std::to_string(r->data.var.type->data.array.count) +
                              "]");
        }
        return out;
    }

    // Gives null when no section has the name, which the tests use to show that an unused area
    // left none behind.
    static section_record *section_named(const char *name) {
        for (section_record *s = list_first_t<section_record>(section_set); s; s = list_next_t(s))
            if (std::string(s->name) == name) return s;
        return nullptr;
    }

    // A statement's code from words: Wn writes temporary byte n, Rn reads
    // it, Cn clears it, Sn sets it, Fn copies g into it, Mn copies it into
    // g, P and Q are the markers, X is a call of f.
    ocode_t *code(const std::string &words) {
        ocode_t *list = nullptr;
        std::istringstream in(words);
        std::string w;
        sym_record *t = tmp_get_sym();
        while (in >> w) {
            // P, Q and X carry no number; they get 0, since stoi throws on an empty string.
            int n = w.size() > 1 ? std::stoi(w.substr(1)) : 0;
            switch (w[0]) {
            case 'W': list = add(list, ikz_MOVWF(t, n, 0)); break;
            case 'R': list = add(list, ikz_opWF(MOVF, t, n, 0)); break;
            case 'C': list = add(list, ikz_CLRF(t, n, 0)); break;
            case 'S': list = add(list, ikz_SETF(t, n, 0)); break;
            case 'F': list = objAppend(list, okzMovFFX(1, g, 0, t, n, {1, "t.c"})); break;
            case 'M': list = objAppend(list, okzMovFFX(1, t, n, g, 0, {1, "t.c"})); break;
            // Ln writes byte n from frame slot 2: L1 comes out as movsf 2 / __tmp_0 + 1.
            case 'L': list = objAppend(list, okzMovSF(2, t, n, {1, "t.c"})); break;
            // The markers bracket a call: tmp_save_and_restore puts saves where the push marker
            // stood and restores where the pop marker stood, and takes both out.
            case 'P': list = objAppend(list, ocodePushTemps({2, "t.c"})); break;
            case 'Q': list = objAppend(list, ocodePopTemps({3, "t.c"})); break;
            case 'X': list = objAppend(list, okzCallCMATHKZ(f, {1, "t.c"})); break;
            default: ADD_FAILURE() << w;
            }
        }
        return list;
    }

    sym_record *f = nullptr;
    sym_record *g = nullptr;
};

// tmp_alloc hands out consecutive offsets within a statement, and tmp_clear ends the statement and
// returns the largest need so far. The three statements here take 3, 5 and 1 bytes, so the results
// are 3, 5 and 5.
TEST_F(Temporaries, TheMainAreaIsAsLargeAsTheLargestStatementNeeded) {
    sym_record *t = tmp_get_sym();
    EXPECT_STREQ(t->name, "__tmp_0");
    EXPECT_EQ(tmp_non_default(), 0);
    EXPECT_EQ(tmp_alloc(2), 0);
    EXPECT_EQ(tmp_alloc(1), 2);
    EXPECT_EQ(tmp_clear(), 3);
    EXPECT_EQ(tmp_alloc(5), 0);
    EXPECT_EQ(tmp_clear(), 5);
    EXPECT_EQ(tmp_alloc(1), 0);
    EXPECT_EQ(tmp_clear(), 5);
    tmp_exit_main();
    EXPECT_EQ(allocated(), (std::vector<std::string>{"section:.tmpdata", "__tmp_0[5]"}));
    section_record *s = section_named(".tmpdata");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->kind, TMPDATA_SCN);
    // The main area's section is an overlay; an interrupt's is made with no flags, as the
    // interrupt test below shows.
    EXPECT_EQ(s->flags, SCN_OVERLAY);
    EXPECT_EQ(t->data.var.sclass, STATIC);
}

TEST_F(Temporaries, AModuleWithoutTemporariesDeclaresNone) {
    tmp_clear();
    tmp_exit_main();
    EXPECT_EQ(allocated(), std::vector<std::string>{});
}

TEST_F(Temporaries, AnInterruptHasAnAreaOfItsOwn) {
    sym_record *main_area = tmp_get_sym();
    tmp_alloc(1);
    // Entering the interrupt area sets the main one aside with its open statement: offsets start
    // again at 0 here, and the byte taken from the main area before is still counted after
    // leaving.
    tmp_enter_int();
    EXPECT_EQ(tmp_non_default(), 1);
    sym_record *own = tmp_get_sym();
    EXPECT_NE(own, main_area);
    EXPECT_EQ(tmp_alloc(2), 0);
    EXPECT_EQ(tmp_clear(), 2);
    tmp_exit_int("isr_tmp");
    EXPECT_EQ(tmp_non_default(), 0);
    EXPECT_EQ(tmp_get_sym(), main_area);
    // The main area's statement is still open.
    EXPECT_EQ(tmp_clear(), 1);
    // One that needs none declares nothing.
    tmp_enter_int();
    tmp_clear();
    tmp_exit_int("quiet_tmp");
    tmp_exit_main();
    // An area is placed when it is left, so the interrupt's section comes before the main one,
    // which is left last.
    EXPECT_EQ(allocated(), (std::vector<std::string>{"section:isr_tmp", std::string(own->name) + "[2]",
                                                     "section:.tmpdata", "__tmp_0[1]"}));
    EXPECT_EQ(section_named("isr_tmp")->flags, 0);
    EXPECT_EQ(section_named("quiet_tmp"), nullptr);
}

TEST_F(Temporaries, APragmaAreaServesTheFunctionsUnderIt) {
    tmp_enter_pragmatmp();
    EXPECT_EQ(tmp_non_default(), 1);
    sym_record *own = tmp_get_sym();
    tmp_alloc(4);
    tmp_clear();
    // An interrupt inside takes precedence.
    tmp_enter_int();
    EXPECT_NE(tmp_get_sym(), own);
    tmp_exit_int("isr_tmp");
    EXPECT_EQ(tmp_get_sym(), own);
    // The area is declared under the name given on leaving it, and holds the 4 bytes its one
    // statement took.
    tmp_exit_pragmatmp("mine");
    EXPECT_EQ(tmp_non_default(), 0);
    section_record *s = section_named("mine");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->kind, TMPDATA_SCN);
    EXPECT_EQ(own->data.var.type->data.array.count, 4);
    // Both areas have been left by now, so leaving either once more has no open area to close.
    EXPECT_DEATH(tmp_exit_pragmatmp("mine"), "Internal compiler error");
    EXPECT_DEATH(tmp_exit_int(nullptr), "Internal compiler error");
}

struct save_case {
    const char *what;
    const char *code;
    lines expected;
    // Stack depth changes, +1 for a byte pushed and -1 for a byte popped, in the order they are
    // recorded. That need not be the order of the code: a later call's records can come before an
    // earlier one's.
    std::vector<int> deltas;
};

// GoogleTest finds this overload by argument lookup and prints the description, where it would
// otherwise dump the struct's bytes.
void PrintTo(const save_case &c, std::ostream *os) { *os << c.what; }

class Saves : public Temporaries, public ::testing::WithParamInterface<save_case> {};

TEST_P(Saves, AroundCalls) {
    const save_case &c = GetParam();
    ocode_t *result = tmp_save_and_restore(code(c.code));
    EXPECT_EQ(listing(result), c.expected) << c.what;
    EXPECT_EQ(stack_deltas(), c.deltas) << c.what;
    node_count(result);
    // No marker may be left in the list, even where nothing had to be saved between a pair.
    for (ocode_t *n = result; n; n = n->next) {
        EXPECT_NE(n->type, OC_PUSH_TEMPS);
        EXPECT_NE(n->type, OC_POP_TEMPS);
    }
}

// A byte is saved when it was written before the push marker and is read after the pop marker with
// no write in between. In W0 W1 P X Q R0 that is byte 0 alone, as nothing reads byte 1 later.
// Pushes go by rising offset through POSTINC1, which leaves FSR1 at the next free byte; a pop
// first steps back with movf POSTDEC1, then copies from INDF1, and pops go by falling offset to
// match. A byte that an enclosing pair saves is not saved again by the nested one.
INSTANTIATE_TEST_SUITE_P(
    Temporaries, Saves,
    ::testing::Values(
        save_case{"byte 0 live, byte 1 dead after the call", "W0 W1 P X Q R0",
                  {"movwf __tmp_0, 1", "movwf __tmp_0 + 1, 1", "movff __tmp_0 / POSTINC1", "call f, 0 / f",
                   "movf POSTDEC1, 1, 0", "movff INDF1 / __tmp_0", "movf __tmp_0, 0, 1"},
                  {+1, -1}},
        save_case{"two bytes live: pushed upward, popped downward", "W0 F1 P X Q M1 R0",
                  {"movwf __tmp_0, 1", "movff g / __tmp_0 + 1", "movff __tmp_0 / POSTINC1",
                   "movff __tmp_0 + 1 / POSTINC1", "call f, 0 / f", "movf POSTDEC1, 1, 0",
                   "movff INDF1 / __tmp_0 + 1", "movf POSTDEC1, 1, 0", "movff INDF1 / __tmp_0",
                   "movff __tmp_0 + 1 / g", "movf __tmp_0, 0, 1"},
                  {+1, +1, -1, -1}},
        save_case{"rewritten before being read", "W0 W1 W2 W3 P X Q C0 S1 F2 W3 R0 R1 R2 R3",
                  {"movwf __tmp_0, 1", "movwf __tmp_0 + 1, 1", "movwf __tmp_0 + 2, 1", "movwf __tmp_0 + 3, 1",
                   "call f, 0 / f", "clrf __tmp_0, 1", "setf __tmp_0 + 1, 1", "movff g / __tmp_0 + 2",
                   "movwf __tmp_0 + 3, 1", "movf __tmp_0, 0, 1", "movf __tmp_0 + 1, 0, 1", "movf __tmp_0 + 2, 0, 1",
                   "movf __tmp_0 + 3, 0, 1"},
                  {}},
        save_case{"live bytes in several words, the last offset of the set among them",
                  "W5 W4127 W31 W40 P X Q R40 R4127 R31 R5",
                  {"movwf __tmp_0 + 5, 1", "movwf __tmp_0 + 4127, 1", "movwf __tmp_0 + 31, 1",
                   "movwf __tmp_0 + 40, 1", "movff __tmp_0 + 5 / POSTINC1", "movff __tmp_0 + 31 / POSTINC1",
                   "movff __tmp_0 + 40 / POSTINC1", "movff __tmp_0 + 4127 / POSTINC1", "call f, 0 / f",
                   "movf POSTDEC1, 1, 0", "movff INDF1 / __tmp_0 + 4127", "movf POSTDEC1, 1, 0",
                   "movff INDF1 / __tmp_0 + 40", "movf POSTDEC1, 1, 0", "movff INDF1 / __tmp_0 + 31",
                   "movf POSTDEC1, 1, 0", "movff INDF1 / __tmp_0 + 5", "movf __tmp_0 + 40, 0, 1",
                   "movf __tmp_0 + 4127, 0, 1", "movf __tmp_0 + 31, 0, 1", "movf __tmp_0 + 5, 0, 1"},
                  {+1, +1, +1, +1, -1, -1, -1, -1}},
        save_case{"read after but never written before", "P X Q R0", {"call f, 0 / f", "movf __tmp_0, 0, 1"}, {}},
        save_case{"written from a frame slot by MOVSF", "L1 P X Q R1",
                  {"movsf 2 / __tmp_0 + 1", "movff __tmp_0 + 1 / POSTINC1", "call f, 0 / f",
                   "movf POSTDEC1, 1, 0", "movff INDF1 / __tmp_0 + 1", "movf __tmp_0 + 1, 0, 1"},
                  {+1, -1}},
        save_case{"the call's result copied into a byte written before: the byte is not put back over it",
                  "W0 W1 P X F0 Q R0 R1",
                  {"movwf __tmp_0, 1", "movwf __tmp_0 + 1, 1", "movff __tmp_0 + 1 / POSTINC1", "call f, 0 / f",
                   "movff g / __tmp_0", "movf POSTDEC1, 1, 0", "movff INDF1 / __tmp_0 + 1", "movf __tmp_0, 0, 1",
                   "movf __tmp_0 + 1, 0, 1"},
                  {+1, -1}},
        save_case{"only markers", "P Q", {}, {}},
        save_case{"no markers", "W0 R0", {"movwf __tmp_0, 1", "movf __tmp_0, 0, 1"}, {}},
        save_case{"a live byte read after a later write of another",
                  "W0 P X Q W1 R1 R0",
                  {"movwf __tmp_0, 1", "movff __tmp_0 / POSTINC1", "call f, 0 / f", "movf POSTDEC1, 1, 0",
                   "movff INDF1 / __tmp_0", "movwf __tmp_0 + 1, 1", "movf __tmp_0 + 1, 0, 1", "movf __tmp_0, 0, 1"},
                  {+1, -1}},
        save_case{"a call nested in an argument of another", "W0 P W1 P X Q R1 X Q R0",
                  {"movwf __tmp_0, 1", "movff __tmp_0 / POSTINC1", "movwf __tmp_0 + 1, 1",
                   "movff __tmp_0 + 1 / POSTINC1", "call f, 0 / f", "movf POSTDEC1, 1, 0",
                   "movff INDF1 / __tmp_0 + 1", "movf __tmp_0 + 1, 0, 1", "call f, 0 / f", "movf POSTDEC1, 1, 0",
                   "movff INDF1 / __tmp_0", "movf __tmp_0, 0, 1"},
                  // the nested call's records come first
                  {+1, -1, +1, -1}},
        save_case{"two calls in a row", "W0 P X Q W1 P X Q R1 R0",
                  {"movwf __tmp_0, 1", "movff __tmp_0 / POSTINC1", "call f, 0 / f", "movf POSTDEC1, 1, 0",
                   "movff INDF1 / __tmp_0", "movwf __tmp_0 + 1, 1", "movff __tmp_0 / POSTINC1",
                   "movff __tmp_0 + 1 / POSTINC1", "call f, 0 / f", "movf POSTDEC1, 1, 0",
                   "movff INDF1 / __tmp_0 + 1", "movf POSTDEC1, 1, 0", "movff INDF1 / __tmp_0",
                   "movf __tmp_0 + 1, 0, 1", "movf __tmp_0, 0, 1"},
                  // the later call's records come first
                  {+1, +1, -1, -1, +1, -1}},
        save_case{"three calls in a row, each saving what the calls after it read",
                  "W0 W1 W2 P X Q R0 P X Q R1 P X Q R2",
                  {"movwf __tmp_0, 1", "movwf __tmp_0 + 1, 1", "movwf __tmp_0 + 2, 1", "movff __tmp_0 / POSTINC1",
                   "movff __tmp_0 + 1 / POSTINC1", "movff __tmp_0 + 2 / POSTINC1", "call f, 0 / f",
                   "movf POSTDEC1, 1, 0", "movff INDF1 / __tmp_0 + 2", "movf POSTDEC1, 1, 0",
                   "movff INDF1 / __tmp_0 + 1", "movf POSTDEC1, 1, 0", "movff INDF1 / __tmp_0", "movf __tmp_0, 0, 1",
                   "movff __tmp_0 + 1 / POSTINC1", "movff __tmp_0 + 2 / POSTINC1", "call f, 0 / f",
                   "movf POSTDEC1, 1, 0", "movff INDF1 / __tmp_0 + 2", "movf POSTDEC1, 1, 0",
                   "movff INDF1 / __tmp_0 + 1", "movf __tmp_0 + 1, 0, 1", "movff __tmp_0 + 2 / POSTINC1",
                   "call f, 0 / f", "movf POSTDEC1, 1, 0", "movff INDF1 / __tmp_0 + 2", "movf __tmp_0 + 2, 0, 1"},
                  // the last call's records come first
                  {+1, -1, +1, +1, -1, -1, +1, +1, +1, -1, -1, -1}},
        save_case{"a call after another, with a call nested in its argument",
                  "W0 W1 P X Q R0 P W2 P X Q R2 X Q R1",
                  // the nested call leaves byte 1 to the call around it
                  {"movwf __tmp_0, 1", "movwf __tmp_0 + 1, 1", "movff __tmp_0 / POSTINC1",
                   "movff __tmp_0 + 1 / POSTINC1", "call f, 0 / f", "movf POSTDEC1, 1, 0",
                   "movff INDF1 / __tmp_0 + 1", "movf POSTDEC1, 1, 0", "movff INDF1 / __tmp_0", "movf __tmp_0, 0, 1",
                   "movff __tmp_0 + 1 / POSTINC1", "movwf __tmp_0 + 2, 1", "movff __tmp_0 + 2 / POSTINC1",
                   "call f, 0 / f", "movf POSTDEC1, 1, 0", "movff INDF1 / __tmp_0 + 2", "movf __tmp_0 + 2, 0, 1",
                   "call f, 0 / f", "movf POSTDEC1, 1, 0", "movff INDF1 / __tmp_0 + 1", "movf __tmp_0 + 1, 0, 1"},
                  {+1, -1, +1, -1, +1, +1, -1, -1}},
        save_case{"the statement ends with the pop marker", "W0 P X Q", {"movwf __tmp_0, 1", "call f, 0 / f"}, {}}));

// More calls in one statement than the machine stack would hold frames
// for, were each handled inside the one before it.
TEST_F(Temporaries, TensOfThousandsOfCallsInAStatementSaveWhatLivesAcrossEach) {
    constexpr int CALLS = 50000;
    // Byte 0 is written once and read after the last call, so it lives across each of the 50000
    // calls and each has to save and restore it.
    std::string words = "W0";
    for (int i = 0; i < CALLS; i++) words += " P X Q";
    words += " R0";
    ocode_t *result = tmp_save_and_restore(code(words));
    int saves = 0, restores = 0, calls = 0, others = 0;
    for (const std::string &line : listing(result)) {
        // The movf that steps the pointer back before a restore goes uncounted; whatever else is
        // not a save, a restore or a call lands in others.
        if (line == "movff __tmp_0 / POSTINC1") saves++;
        else if (line == "movff INDF1 / __tmp_0") restores++;
        else if (line == "call f, 0 / f") calls++;
        else if (line != "movf POSTDEC1, 1, 0") others++;
    }
    EXPECT_EQ(others, 2);  // the write and the read
    EXPECT_EQ(calls, CALLS);
    EXPECT_EQ(saves, CALLS);
    EXPECT_EQ(restores, CALLS);
    // One +1 and one -1 for each call, which cancel out to a sum of 0.
    EXPECT_EQ(stack_deltas().size(), 2u * CALLS);
    EXPECT_EQ(stack_sum(), 0);
}

TEST_F(Temporaries, TheMarkersMayStandAtEitherEndOfTheStatement) {
    ocode_t *code = tmp_save_and_restore(this->code("P X Q"));
    EXPECT_EQ(listing(code), lines{"call f, 0 / f"});
    // The first node was the push marker; with it gone, the call heads the list and must have no
    // link back to it.
    EXPECT_EQ(code->prev, nullptr);
    EXPECT_EQ(tmp_save_and_restore(nullptr), nullptr);
    // A statement of markers alone leaves no node, so the result is null, as it is for an empty
    // statement.
    EXPECT_EQ(tmp_save_and_restore(this->code("P Q")), nullptr);
}

TEST_F(Temporaries, APushMarkerWithoutItsPopIsAnInternalError) {
    // The read follows the push marker with no pop marker before it, so there is no place for the
    // restore.
    EXPECT_DEATH(tmp_save_and_restore(code("W0 P X R0")), "Internal compiler error");
}

// The message names the code's own line, not the line the scanner reached.
TEST_F(Temporaries, AnOffsetBeyondTheSetEndsTheCompilationWithAnError) {
    live_temp_set set{};
    gen_temp(4127, &set, {3, "t.c"});
    // Each word holds 32 offsets: 4127 is 128 * 32 + 31, the top bit of word 128 and the last
    // offset the set takes.
    EXPECT_EQ(set.words[128], 1u << 31);
    kill_temp(4127, &set, {3, "t.c"});
    EXPECT_EQ(set.words[128], 0u);
    // The scanner's line is set to 40 and the position passed is 3, so a message that took its
    // line from the scanner would read 40.
    yylineno = 40;
    testing::internal::CaptureStdout();
    bool ended = false;
    // 4128 is the first offset refused. The error arrives as an exception, which is caught here so
    // that the capture is ended and the output can be checked.
    try {
        gen_temp(4128, &set, {3, "t.c"});
    } catch (const abort_compilation &) {
        ended = true;
    }
    std::string output = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(ended);
    EXPECT_NE(output.find("t.c:3:Error [1511] ran out of internal memory for temps"), std::string::npos) << output;
    EXPECT_EQ(get_error_count(), 1);
}

}  // namespace
}  // namespace codegen_test
