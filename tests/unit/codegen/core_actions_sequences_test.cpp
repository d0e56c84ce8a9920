// The core rules' instruction sequences: C translated in this process,
// every statement labelled and reduced, and a function's output code shown
// as listing lines (before the optimizer and branch resolution).
#include "translate/translation_fixture.h"

#include <regex>

#include "codegen/genkztmp.h"
#include "codegen/grammar/engine/gencode.h"
#include "codegen/grammar/engine/reduce.h"
#include "codegen/ocode.h"
#include "codegen/olayer.h"

namespace core_test {
namespace {

using namespace kz;
using lines = std::vector<std::string>;

// One row of a table: source is translated whole, and the code of the one function named here is
// compared with expected. The string what is printed only when the two differ.
struct code_case {
    const char *what;
    const char *source;
    const char *function;
    lines expected;  // the function's code between its begin and end nodes
};

// The temporaries and the reducer keep process-wide state, so it is reset on both sides of a test.
// The resets run inside the lifetime of the base fixture: after its SetUp and before its TearDown.
class Core : public translation_test::Translation {
protected:
    void SetUp() override {
        Translation::SetUp();
        tmp_reset_for_tests();
        reduce_reset_for_tests();
    }
    void TearDown() override {
        tmp_reset_for_tests();
        reduce_reset_for_tests();
        Translation::TearDown();
    }

    // The listing of the function's framed code; the return label's number
    // is dropped.
    lines code_of(const std::string &source, const char *function) {
        translation_test::translation t = translate(source);
        EXPECT_EQ(t.errors, 0) << t.output;
        // printOcode writes to standard output, so the listing is captured as text. Generating
        // inside the capture also catches whatever generate_code prints, and the "): " filter
        // below then drops lines that lack that mark.
        std::string out = kz_test::capture_stdout([&] {
            generate_code(t.list);
            bool inside = false;
            // The default code section is walked as one chain. Collection starts after the begin
            // node of the named function and stops at the next end node. A name that never matches
            // gives an empty result, which fails against a non-empty expectation.
            for (const ocode_t *n = sym_get_default_code_section()->ocode; n; n = n->next) {
                if (n->type == OC_BFUNCT && !strcmp(n->data.funct.sym->name, function)) {
                    inside = true;
                    continue;
                }
                if (n->type == OC_EFUNCT && inside) break;
                if (inside) printOcode(n, 1);
            }
        });
        lines result;
        std::istringstream in(out);
        std::string line;
        while (std::getline(in, line)) {
            // A listing line counts from just after its first "): ", and a line without that mark
            // is skipped. Trailing blanks go too, so expected strings need none.
            size_t at = line.find("): ");
            if (at == std::string::npos) continue;
            line = line.substr(at + 3);
            while (!line.empty() && line.back() == ' ') line.pop_back();
            // Only return labels lose their number: "___return_lbl00003" becomes "___return_lbl".
            // Other labels keep theirs, so the conditional test below depends on the numbering
            // starting at 1.
            result.push_back(std::regex_replace(line, std::regex(R"(return_lbl\d+)"), "return_lbl"));
        }
        return result;
    }

    void check(const std::vector<code_case> &table) {
        for (const code_case &c : table) EXPECT_EQ(code_of(c.source, c.function), c.expected) << c.what;
    }
};

// A movff is listed as two lines, the source and then word2 with the destination. Ints come back
// in PRODL and the byte after it, wider values in __RETVAL0 upward. In the frame rows, three
// parameter bytes plus the saved FSR2L make 4, so "subfsr 2, 4" puts FSR2 on the lowest parameter
// byte. The last parameter lies lowest, which is why the int a after char c is read from slots 0
// and 1.
TEST_F(Core, ReturnsLoadTheReturnRegistersAndBranchToTheEpilogue) {
    check({
        {"a banked int through prod: v16ram16", "int gi;\nint f(void) { return gi; }\n", "f",
         {"movff gi", "word2 PRODL", "movff gi + 1", "word2 PRODL + 1", "OC_BRANCH ___return_lbl", "OC_LABEL: ___return_lbl",
          "return 0"}},
        {"a long constant with zero low bytes", "long f(void) { return 0x12000000; }\n", "f",
         {"movlb high( __RETVAL0 )", "clrf __RETVAL0, 1", "clrf __RETVAL0 + 1, 1", "clrf __RETVAL0 + 2, 1", "movlw 18",
          "movwf __RETVAL0 + 3, 1", "OC_BRANCH ___return_lbl", "OC_LABEL: ___return_lbl", "return 0"}},
        {"a 24-bit constant", "short long f(void) { return -2; }\n", "f",
         {"movlb high( __RETVAL0 )", "movlw 254", "movwf __RETVAL0, 1", "setf __RETVAL0 + 1, 1", "setf __RETVAL0 + 2, 1",
          "OC_BRANCH ___return_lbl", "OC_LABEL: ___return_lbl", "return 0"}},
        {"an int constant whose high byte is zero goes through W", "int f(void) { return 0x00FF; }\n", "f",
         {"movlw 255", "movwf PRODL, 0", "clrf PRODL + 1, 0", "OC_BRANCH ___return_lbl", "OC_LABEL: ___return_lbl", "return 0"}},
        {"a 24-bit parameter by MOVSF", "short long f(short long a) { return a; }\n", "f",
         {"movff FSR2L", "word2 POSTINC1", "movff FSR1L", "word2 FSR2L", "subfsr 2, 4", "movsf 0", "word2 __RETVAL0", "movsf 1",
          "word2 __RETVAL0 + 1", "movsf 2", "word2 __RETVAL0 + 2", "OC_BRANCH ___return_lbl", "OC_LABEL: ___return_lbl",
          "subfsr 1, 1", "movff INDF1", "word2 FSR2L", "return 0"}},
        {"an int parameter into PRODL:PRODH", "int f(char c, int a) { return a; }\n", "f",
         {"movff FSR2L", "word2 POSTINC1", "movff FSR1L", "word2 FSR2L", "subfsr 2, 4", "movsf 0", "word2 PRODL", "movsf 1",
          "word2 PRODL + 1", "OC_BRANCH ___return_lbl", "OC_LABEL: ___return_lbl", "subfsr 1, 1", "movff INDF1", "word2 FSR2L",
          "return 0"}},
    });
}

// Element 2 of the int array is at 2 * 2 = 4 bytes. In the frame, slot 0 holds the saved FSR2L and
// the long array starts at slot 1, so a[1] is at 1 + 4 = 5. The epilogue steps back 13: 12 array
// bytes and the one saved byte.
TEST_F(Core, ConstantAddressesFoldIntoTheOperand) {
    check({
        {"an array element of a banked array", "int a[4];\nint f(void) { return a[2]; }\n", "f",
         {"movff a + 4", "word2 PRODL", "movff a + 5", "word2 PRODL + 1", "OC_BRANCH ___return_lbl", "OC_LABEL: ___return_lbl",
          "return 0"}},
        {"an element of an automatic array is a frame slot", "long f(void) { long a[3]; return a[1]; }\n", "f",
         {"movff FSR2L", "word2 POSTINC1", "movff FSR1L", "word2 FSR2L", "subfsr 2, 1", "addfsr 1, 12", "movsf 5",
          "word2 __RETVAL0", "movsf 6", "word2 __RETVAL0 + 1", "movsf 7", "word2 __RETVAL0 + 2", "movsf 8", "word2 __RETVAL0 + 3",
          "OC_BRANCH ___return_lbl", "OC_LABEL: ___return_lbl", "subfsr 1, 13", "movff INDF1", "word2 FSR2L", "return 0"}},
    });
}

// The movf loads gc only to set Z, and BZ skips the first arm when gc is 0. Both arms select the
// bank of gd themselves, since control may reach either one without the other.
TEST_F(Core, AVoidConditionalIsAnIfElseOnTheStatusFlags) {
    check({
        {"Z clear when true: BZ to the else label", "unsigned char gc, gd;\nvoid f(void) { gc ? (void)(gd = 1) : (void)(gd = 2); }\n",
         "f",
         {"movlb high( gc )", "movf gc, 0, 1", "OC_BZ ___?:_lbl00002", "movlb high( gd )", "movlw 1", "movwf gd, 1",
          "OC_BRANCH ___?:_lbl00001", "OC_LABEL: ___?:_lbl00002", "movlb high( gd )", "movlw 2", "movwf gd, 1",
          "OC_LABEL: ___?:_lbl00001", "OC_LABEL: ___return_lbl", "return 0"}},
    });
}

}  // namespace
}  // namespace core_test
