// The traditional build's stack idioms of the emission layer: byte pushes
// and pops through POSTDEC1 and PREINC1 without stack-usage records, and
// the initial data of an automatic aggregate, address bytes included.
#include "codegen/codegen_fixture.h"
#include "codegen/genlayer.h"
#include "codegen/target_traditional.h"

namespace codegen_test {
namespace {

using StackMoves = Codegen;

// Has the emission layer build short stack sequences and compares their printed listings with the
// exact instructions expected. One table drives each test: its initializer builds the code, and a
// loop afterwards lists it, so whatever the builders do to global state has happened before the
// loop starts. Pushes and pops run upward or downward over a range of bytes, while the initial
// data of an aggregate is stored relative to FSR2, on a path that depends on offset, value and
// byte count.
TEST_F(StackMoves, PushesAndPopsKeepTheirByteOrderWithoutRecords) {
    sym_record *h = variable("h", FAR_RANGE, 4);
    // okzPush stores its range upward and okzPop fills it downward, so the two undo each other:
    // pushing h + 1 and then h + 2 leaves h + 2 on top, the byte a pop of that range must take
    // first. The reversed pair mirrors this.
    const struct {
        const char *what;
        ocode_t *code;
        lines expected;
    } cases[] = {
        {"push", okzPush(h, 1, 2, {1, "t.c"}), {"movff h + 1 / POSTDEC1", "movff h + 2 / POSTDEC1"}},
        {"push reversed", okzPushRev(h, 0, 2, {1, "t.c"}), {"movff h + 1 / POSTDEC1", "movff h / POSTDEC1"}},
        {"pop", okzPop(h, 0, 3, {1, "t.c"}), {"movff PREINC1 / h + 2", "movff PREINC1 / h + 1", "movff PREINC1 / h"}},
        {"pop reversed", okzPopRev(h, 1, 2, {1, "t.c"}), {"movff PREINC1 / h + 1", "movff PREINC1 / h + 2"}},
    };
    for (const auto &c : cases) EXPECT_EQ(listing(c.code), c.expected) << c.what;
    EXPECT_EQ(StkAdjListStartPtr, nullptr);
}

TEST_F(StackMoves, AutomaticAggregatesGetTheirInitialBytes) {
    sym_record *a = variable("a");
    sym_record *b = variable("b");
    // A lone byte at offset 0 goes through INDF2. At another offset W must hold the offset for
    // PLUSW2, so a value that also needs W is parked at INDF1 first; 0xFF avoids this because SETF
    // needs no value in W. For several bytes FSR2 plus the offset is copied into FSR0, and they
    // are written in ascending order.
    const struct {
        const char *what;
        ocode_t *code;
        lines expected;
    } cases[] = {
        {"one byte at offset 0", okzInitializeStackBlock(0, value_item(0x12), {1, "t.c"}),
         {"movlw 18", "movwf INDF2, 0"}},
        {"zero at offset 0", okzInitializeStackBlock(0, value_item(0), {1, "t.c"}), {"clrf INDF2, 0"}},
        {"all ones at offset 3", okzInitializeStackBlock(3, value_item(0xFF), {1, "t.c"}),
         {"movlw 3", "setf PLUSW2, 0"}},
        {"one byte at offset 3, through the free byte", okzInitializeStackBlock(3, value_item(7), {1, "t.c"}),
         {"movlw 7", "movwf INDF1, 0", "movlw 3", "movff INDF1 / PLUSW2"}},
        {"bytes through FSR0", okzInitializeStackBlock(2, value_item(0, value_item(0xFF, value_item(9))), {1, "t.c"}),
         {"movf FSR2L, 0, 0", "addlw 2", "movwf FSR0L, 0", "movff FSR2L + 1 / FSR0L + 1", "clrf POSTINC0, 0",
          "setf POSTINC0, 0", "movlw 9", "movwf POSTINC0, 0"}},
        // char *p[2] = {&a, &b}: the address bytes are stored.
        {"two addresses", okzInitializeStackBlock(0, address_item(a, 0, 0, address_item(a, 0, 1, address_item(b, 0, 0, address_item(b, 0, 1)))), {1, "t.c"}),
         {"movff FSR2L / FSR0L", "movff FSR2L + 1 / FSR0L + 1", "movlw a", "movwf POSTINC0, 0", "movlw high( a )",
          "movwf POSTINC0, 0", "movlw b", "movwf POSTINC0, 0", "movlw high( b )", "movwf POSTINC0, 0"}},
        {"one address byte at offset 4", okzInitializeStackBlock(4, address_item(b, 1, 2), {1, "t.c"}),
         {"movlw upper( b + 1 )", "movwf INDF1, 0", "movlw 4", "movff INDF1 / PLUSW2"}},
    };
    for (const auto &c : cases) EXPECT_EQ(listing(c.code), c.expected) << c.what;
}

}  // namespace
}  // namespace codegen_test
