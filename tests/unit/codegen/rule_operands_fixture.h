// The operands of the two-byte rules on the simulator, by the place letters
// of the rule lines: where an operand in memory lies (operand i, 0 left and
// 1 right, each in its own bytes), and the code that leaves one held in
// registers.
#pragma once

#include "emit_fixture.h"

namespace codegen_test {

class RuleOperands : public Emit {
protected:
    void SetUp() override {
        Emit::SetUp();
        h2 = variable("h2", FAR_RANGE, 2);
    }
    // The right operand in banked RAM lies in another bank than the left
    // one, so that each access needs its own bank selected.
    static constexpr uint32_t H2 = 0x6A0;
    static constexpr uint32_t STACK = 0x300;
    // Frame slots of the left and the right operand.
    static constexpr int32_t SLOT[2] = {2, 4};

    static ocode_t *inst(inst_t *i) { return ocodeInst(i, {1, "t.c"}); }

    struct location {
        sym_record *sym = nullptr;
        int32_t offset = 0;
        uint32_t address = 0;
    };
    // A 16-bit value or a byte (lower case) in access RAM, banked RAM, a
    // frame slot, behind FSR0 or behind TBLPTR.
    location where(char place, int i) const {
        switch (place) {
            case 'A':
            case 'a': return {g, 2 * i, G + 2 * i};
            case 'B':
            case 'b': return i == 0 ? location{h, 0, H} : location{h2, 0, H2};
            case 'S':
            case 's': return {nullptr, SLOT[i], FRAME + SLOT[i]};
            case 'F':
            case 'f': return {nullptr, 0, POINTEE};
            case 'T':
            case 't': return {nullptr, 0, ROM_BYTE};
        }
        return {};
    }

    // W (and C for wregC), or the bytes pushed on the software stack (two
    // for marg16, one for marg8).
    static ocode_t *register_code(char place, int value) {
        switch (place) {
            case 'Z':
            case 'w': return inst(ikz_MOVLW(value & 0xFF));
            case 'W':
                return objAppend(inst(value & 0x100 ? ikz_BSF(STATUSsym, 0, 0) : ikz_BCF(STATUSsym, 0, 0)),
                                 inst(ikz_MOVLW(value & 0xFF)));
            case 'M':
            case 'm': {
                ocode_t *code = nullptr;
                for (int i = 0; i < (place == 'M' ? 2 : 1); i++) {
                    code = objAppend(code, inst(ikz_MOVLW((value >> (8 * i)) & 0xFF)));
                    code = objAppend(code, inst(ikz_MOVWF(POSTINC1sym, 0, 0)));
                }
                return code;
            }
        }
        return nullptr;
    }

    // The addresses of the operands' variables, for the simulator.
    address_map operand_addresses() const { return {{"g", G}, {"h", H}, {"h2", H2}}; }

    sym_record *h2 = nullptr;
};

}  // namespace codegen_test
