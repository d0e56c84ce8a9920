// The traditional build's software stack grows upward as the extended
// build's does: a two-byte result pushed goes through POSTINC1, each byte at
// the register itself.
#include "codegen/codegen_fixture.h"
#include "codegen/genkz-16.h"
#include "translate/pcodell.h"

namespace codegen_test {
namespace {

using Push16 = Codegen;

TEST_F(Push16, BytesPushedThroughPostincrement) {
    sym_record *g = variable("g", NEAR_RANGE, 2);
    sym_record *h = variable("h", FAR_RANGE, 2);
    EXPECT_EQ(listing(okzopF16(B_AND, 2, POSTINC1sym, 0, 0, g, 0, 0, h, 0, 0, {1, "t.c"})),
              lines({"movf g, 0, 0", "andwf h, 0, 1", "movwf POSTINC1, 0", "movf g + 1, 0, 0", "andwf h + 1, 0, 1",
                     "movwf POSTINC1, 0"}));
    EXPECT_EQ(listing(okzComplementStack16(3, POSTINC1sym, 0, 0, {1, "t.c"})),
              lines({"movlw 3", "comf PLUSW2, 0, 0", "movwf POSTINC1, 0", "movlw 4", "comf PLUSW2, 0, 0",
                     "movwf POSTINC1, 0"}));
}

}  // namespace
}  // namespace codegen_test
