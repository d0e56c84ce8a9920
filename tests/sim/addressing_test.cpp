// Operand addressing: the indirect registers of each FSR, the indexed
// literal-offset form [k] beside the banked and the upper access-bank forms,
// the plain access RAM that the same operands reach without the extended
// mode, STATUS as a destination, and the extended-mode FSR instructions.
#include "sim_test_util.h"

using namespace kz;
using namespace kz::simtest;

namespace {

// Registers are reached by data address here, so the same keys set a register before the step and
// name it among the expected values after it.
const uint32_t WREG = sfr("WREG"), STATUS = sfr("STATUS"), BSR = sfr("BSR");

}  // namespace

// PLUSWn adds W as a signed byte and leaves the FSR alone: W = 0xFE is -2, so 0x100 becomes 0x0FE.
// The stepping forms carry and borrow across all twelve bits, so one below 0x000 is 0xFFF. The
// read-modify-write row expects 0x051 in FSR0, one step up from 0x050, although the instruction
// both reads and writes the operand.
TEST(SimAddressing, IndirectRegistersOfEachFsr) {
    // Each row gives the instruction words, the state before, the state expected after, and how
    // many bytes the program counter moves: 2 for a one-word instruction, 4 for a two-word one.
    // Where an indirect register points at another indirect register, a read gives 0 and sets Z,
    // and a write changes neither memory nor the second FSR.
    const std::vector<state_case> cases = {
        {"INDF0 reads at FSR0", {enc(MOVF, acc("INDF0"), 0, 0)},
         join({fsr(0, 0x123), {{0x123, 0x42}}}), join({fsr(0, 0x123), {{WREG, 0x42}}}), 2},
        {"POSTINC0 carries into FSR0H", {enc(MOVWF, acc("POSTINC0"), 0)},
         join({fsr(0, 0x0FF), {{WREG, 0x77}}}), join({fsr(0, 0x100), {{0x0FF, 0x77}}}), 2},
        {"POSTDEC1 reads then steps down", {enc(MOVF, acc("POSTDEC1"), 0, 0)},
         join({fsr(1, 0x200), {{0x200, 0x11}}}), join({fsr(1, 0x1FF), {{WREG, 0x11}}}), 2},
        {"PREINC2 steps up then reads", {enc(MOVF, acc("PREINC2"), 0, 0)},
         join({fsr(2, 0x300), {{0x300, 0x99}, {0x301, 0x22}}}), join({fsr(2, 0x301), {{WREG, 0x22}}}), 2},
        {"PLUSW0 with negative W", {enc(MOVF, acc("PLUSW0"), 0, 0)},
         join({fsr(0, 0x100), {{WREG, 0xFE}, {0x0FE, 0x33}}}), join({fsr(0, 0x100), {{WREG, 0x33}}}), 2},
        {"PLUSW1 with positive W", {enc(MOVWF, acc("PLUSW1"), 0)},
         join({fsr(1, 0x100), {{WREG, 0x05}}}), join({fsr(1, 0x100), {{0x105, 0x05}}}), 2},
        {"PLUSW2 with W = -128", {enc(MOVWF, acc("PLUSW2"), 0)},
         join({fsr(2, 0x200), {{WREG, 0x80}}}), {{0x180, 0x80}}, 2},
        {"read-modify-write through POSTINC0 steps once", {enc(INCF, acc("POSTINC0"), 1, 0)},
         join({fsr(0, 0x050), {{0x050, 0x09}}}), join({fsr(0, 0x051), {{0x050, 0x0A}, {0x051, 0}}}), 2},
        {"POSTDEC0 wraps below address 0", {enc(MOVWF, acc("POSTDEC0"), 0)},
         join({fsr(0, 0x000), {{WREG, 0x5A}}}), join({fsr(0, 0xFFF), {{0x000, 0x5A}}}), 2},
        {"PREINC1 wraps above 0xFFF", {enc(MOVF, acc("PREINC1"), 0, 0)},
         join({fsr(1, 0xFFF), {{0x000, 0x6B}}}), join({fsr(1, 0x000), {{WREG, 0x6B}}}), 2},
        {"INDF0 pointing at INDF0 reads 0", {enc(MOVF, acc("INDF0"), 0, 0)},
         join({fsr(0, sfr("INDF0")), {{WREG, 0x55}}}), {{WREG, 0x00}, {STATUS, SIM_Z}}, 2},
        {"a write through INDF1 at POSTINC0 is dropped", {enc(MOVWF, acc("INDF1"), 0)},
         join({fsr(1, sfr("POSTINC0")), fsr(0, 0x040), {{WREG, 0x12}}}),
         join({fsr(0, 0x040), {{0x040, 0x00}}}), 2},
        {"MOVFF from POSTINC0 to POSTINC1", movff(sfr("POSTINC0"), sfr("POSTINC1")),
         join({fsr(0, 0x100), fsr(1, 0x200), {{0x100, 0xAB}}}),
         join({fsr(0, 0x101), fsr(1, 0x201), {{0x200, 0xAB}}}), 4},
        {"MOVFF takes full addresses, not BSR", movff(0x345, 0x0A1),
         {{BSR, 0x07}, {0x345, 0xC3}}, {{0x0A1, 0xC3}}, 4},
    };
    for (const auto &c : cases) run_state_case(c);
}

// With a = 0 an operand below 0x60 is an offset from FSR2: 0x180 + 0x05 is 0x185. From 0x60
// upwards it is the access bank again, so 0x60 means 0xF60 and not 0x180 + 0x60 = 0x1E0.
TEST(SimAddressing, LiteralOffsetBesideBankedAndUpperAccess) {
    // Many rows also name the address a wrong decoding would use. In the ADDWF row 0x005 holds
    // 0x99 and must keep it. In the skip row 0x001 is zero but 0x181 is 7, so the skip must not be
    // taken and the counter moves by 2. The sum wraps at twelve bits: 0xFF0 + 0x20 lands on 0x010.
    const std::vector<state_case> cases = {
        {"a = 0, f below 0x60 is FSR2 + f", {enc(ADDWF, 0x05, 1, 0)},
         join({fsr(2, 0x180), {{WREG, 0x01}, {0x185, 0x41}, {0x005, 0x99}}}),
         {{0x185, 0x42}, {0x005, 0x99}}, 2},
        {"f = 0x5F is the last indexed byte", {enc(MOVWF, 0x5F, 0)},
         join({fsr(2, 0x180), {{WREG, 0x3C}}}), {{0x1DF, 0x3C}, {0x05F, 0x00}}, 2},
        {"f = 0x60 is the access bank's 0xF60", {enc(MOVWF, 0x60, 0)},
         join({fsr(2, 0x180), {{WREG, 0x3C}}}), {{0xF60, 0x3C}, {0x1E0, 0x00}}, 2},
        {"a = 1 takes the bank from BSR", {enc(MOVWF, 0x05, 1)},
         join({fsr(2, 0x180), {{BSR, 3}, {WREG, 0x3C}}}), {{0x305, 0x3C}, {0x185, 0x00}}, 2},
        {"bit operations take [k] too", {enc(BSF, 0x02, 3, 0)},
         join({fsr(2, 0x180)}), {{0x182, 0x08}}, 2},
        {"skips test [k]", {enc(TSTFSZ, 0x01, 0), 0x0000},
         join({fsr(2, 0x180), {{0x001, 0x00}, {0x181, 0x07}}}), {}, 2},
        {"[k] wraps at the top of data memory", {enc(MOVWF, 0x20, 0)},
         join({fsr(2, 0xFF0), {{WREG, 0x4D}}}), {{0x010, 0x4D}}, 2},
        {"CLRF [k] sets Z", {enc(CLRF, 0x00, 0)}, join({fsr(2, 0x200), {{0x200, 0x80}}}),
         {{0x200, 0x00}, {STATUS, SIM_Z}}, 2},
    };
    for (const auto &c : cases) run_state_case(c);
}

// Without the extended mode the operands that were [k] are the access RAM
// at 0x00..0x5F, whatever FSR2 holds; the other forms do not change.
TEST(SimAddressing, NonExtendedModeReadsPlainAccessRam) {
    // Passed as the last field of each row here, to run it without the extended mode.
    const bool OFF = false;
    // Several rows reuse the values of the extended-mode test, so only the mode differs. The skip
    // row now tests 0x001, which is zero, and the counter moves by 4 instead of 2.
    const std::vector<state_case> cases = {
        {"a = 0, f below 0x60 is the byte at f", {enc(ADDWF, 0x05, 1, 0)},
         join({fsr(2, 0x180), {{WREG, 0x01}, {0x185, 0x41}, {0x005, 0x99}}}),
         {{0x185, 0x41}, {0x005, 0x9A}}, 2, 1, OFF},
        {"f = 0x5F is the last low access byte", {enc(MOVWF, 0x5F, 0)},
         join({fsr(2, 0x180), {{WREG, 0x3C}}}), {{0x05F, 0x3C}, {0x1DF, 0x00}}, 2, 1, OFF},
        {"f = 0x00 with FSR2 zero too", {enc(MOVF, 0x00, 0, 0)}, {{0x000, 0x77}}, {{WREG, 0x77}}, 2, 1, OFF},
        {"f = 0x60 is still 0xF60", {enc(MOVWF, 0x60, 0)},
         join({fsr(2, 0x180), {{WREG, 0x3C}}}), {{0xF60, 0x3C}, {0x060, 0x00}}, 2, 1, OFF},
        {"a = 1 takes the bank from BSR", {enc(MOVWF, 0x05, 1)},
         join({fsr(2, 0x180), {{BSR, 3}, {WREG, 0x3C}}}), {{0x305, 0x3C}, {0x005, 0x00}}, 2, 1, OFF},
        {"bit operations", {enc(BSF, 0x02, 3, 0)}, fsr(2, 0x180), {{0x002, 0x08}, {0x182, 0x00}}, 2, 1, OFF},
        {"skips test the byte at f", {enc(TSTFSZ, 0x01, 0), 0x0000},
         join({fsr(2, 0x180), {{0x001, 0x00}, {0x181, 0x07}}}), {}, 4, 1, OFF},
        {"PLUSW2 still indexes FSR2 by W", {enc(MOVWF, acc("PLUSW2"), 0)},
         join({fsr(2, 0x200), {{WREG, 0x05}}}), {{0x205, 0x05}}, 2, 1, OFF},
    };
    for (const auto &c : cases) run_state_case(c);
}

// In the ADDWF row 0x01 + 0x01 is 0x02, which as a plain value would set DC; the addition has no
// digit carry, so STATUS ends at 0. In the IORWF row the value is 0x11: N follows the result and
// is cleared, while C is not a flag of IORWF and stays as written.
TEST(SimAddressing, StatusAsDestination) {
    const std::vector<state_case> cases = {
        // The flags the instruction sets win over the value written; the
        // other bits come from the value.
        {"ADDWF STATUS,F", {enc(ADDWF, acc("STATUS"), 1, 0)}, {{STATUS, SIM_C}, {WREG, 0x01}},
         {{STATUS, 0x00}}, 2},
        {"IORWF STATUS,F keeps the written C", {enc(IORWF, acc("STATUS"), 1, 0)},
         {{STATUS, SIM_N}, {WREG, 0x01}}, {{STATUS, SIM_C}}, 2},
        {"MOVWF STATUS holds five bits", {enc(MOVWF, acc("STATUS"), 0)}, {{WREG, 0xFF}},
         {{STATUS, 0x1F}}, 2},
        {"BSR holds four bits", {enc(MOVLB, 0x35)}, {}, {{BSR, 0x05}}, 2},
        {"MOVWF WREG", {enc(MOVWF, acc("WREG"), 0)}, {{WREG, 0x21}}, {{WREG, 0x21}}, 2},
    };
    for (const auto &c : cases) run_state_case(c);
}

// These rows run in the default mode of a row, since the instructions belong to the extended set.
// FSR arithmetic carries between the bytes and wraps at twelve bits: 0x0F0 + 0x3F is 0x12F, and
// 0xFFF + 1 is 0x000. PUSHL stores first and steps down afterwards, so 0x42 lands at 0x200 and
// FSR2 ends at 0x1FF.
TEST(SimAddressing, ExtendedFsrInstructions) {
    const std::vector<state_case> cases = {
        {"ADDFSR 1,63 carries", {enc(ADDFSR, 1, 0x3F)}, fsr(1, 0x0F0), fsr(1, 0x12F), 2},
        {"ADDFSR 0 wraps", {enc(ADDFSR, 0, 1)}, fsr(0, 0xFFF), fsr(0, 0x000), 2},
        {"SUBFSR 2,1 borrows", {enc(SUBFSR, 2, 1)}, fsr(2, 0x100), fsr(2, 0x0FF), 2},
        {"PUSHL writes at FSR2 and steps down", {enc(PUSHL, 0x42)}, fsr(2, 0x200),
         join({fsr(2, 0x1FF), {{0x200, 0x42}}}), 2},
        {"MOVSF [3] to a file address", movsf(3, 0x234), join({fsr(2, 0x180), {{0x183, 0x5C}}}),
         {{0x234, 0x5C}}, 4},
        {"MOVSS [1] to [4]", movss(1, 4), join({fsr(2, 0x180), {{0x181, 0x66}}}), {{0x184, 0x66}}, 4},
        {"MOVSF [0x7F], the largest offset", movsf(0x7F, 0x010), join({fsr(2, 0x100), {{0x17F, 0x01}}}),
         {{0x010, 0x01}}, 4},
        {"LFSR 1,0xABC", lfsr(1, 0xABC), {}, fsr(1, 0xABC), 4},
        {"LFSR 2,0x0FF", lfsr(2, 0x0FF), fsr(2, 0x555), fsr(2, 0x0FF), 4},
    };
    for (const auto &c : cases) run_state_case(c);
}
