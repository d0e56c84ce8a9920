// The store of a floating-point constant.
#include "codegen/genkz-float.h"

#include "emit_fixture.h"

namespace codegen_test {
namespace {

using EmitFloat = Emit;

// A zero byte is stored with CLRF and a 0xFF byte with SETF, which leave W alone; the other bytes
// here go through W with MOVLW and MOVWF. The lowest byte comes first: 0x3F800000 clears g and g +
// 1, then puts 0x80 (128) in g + 2 and 0x3F (63) in g + 3.
TEST_F(EmitFloat, TheFourBytesOfTheBitPattern) {
    sym_record *g = this->g, *h = this->h;
    check_all({
        {"1.0", [g] { return okzMovLiteralFloat(g, 0, 0, 0x3F800000, {1, "t.c"}); },
         {"clrf g, 0", "clrf g + 1, 0", "movlw 128", "movwf g + 2, 0", "movlw 63", "movwf g + 3, 0"}},
        {"0.0", [h] { return okzMovLiteralFloat(h, 2, 1, 0, {1, "t.c"}); },
         {"clrf h + 2, 1", "clrf h + 3, 1", "clrf h + 4, 1", "clrf h + 5, 1"}},
        // -1.5 is 0xBFC00000; a NaN with all its low bits set.
        {"-1.5", [g] { return okzMovLiteralFloat(g, 0, 0, 0xBFC00000, {1, "t.c"}); },
         {"clrf g, 0", "clrf g + 1, 0", "movlw 192", "movwf g + 2, 0", "movlw 191", "movwf g + 3, 0"}},
        {"a NaN", [g] { return okzMovLiteralFloat(g, 0, 0, 0x7FFFFFFF, {1, "t.c"}); },
         {"setf g, 0", "setf g + 1, 0", "setf g + 2, 0", "movlw 127", "movwf g + 3, 0"}},
    });
}

}  // namespace
}  // namespace codegen_test
