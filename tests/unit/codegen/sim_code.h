// Running a straight piece of output code on the instruction simulator:
// its instruction nodes encoded into program words (operands that are
// literals, or symbols whose data addresses a table gives: the registers
// of sim_sfr_addresses() and the test's variables), its branch nodes
// resolved by counting words to their literal targets or to the labels of
// the same list. Calls, jumps and bit-test branches are not encoded.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "codegen/inst.h"
#include "codegen/ocode.h"
#include "devices/mginst.h"
#include "frontend/symtbl.h"
#include "sim.h"

namespace codegen_test {

using namespace kz;

// Data addresses by symbol name.
using address_map = std::map<std::string, uint32_t>;

// Where the code is placed; it ends with a RETURN.
constexpr uint32_t SIM_CODE = 0x200;

inline uint32_t sim_symbol_value(const operand &op, const address_map &variables) {
    const std::string name = op.data.symbol.sym->name;
    auto sfr = sim_sfr_addresses().find(name);
    auto var = variables.find(name);
    if (sfr == sim_sfr_addresses().end() && var == variables.end()) {
        ADD_FAILURE() << "no address for " << name;
        return 0;
    }
    uint32_t address = (var != variables.end() ? var->second : sfr->second) + op.data.symbol.offset;
    switch (op.reloc_type) {
    case RELOC_LOW:
    case RELOC_FILE: return address & 0xFF;
    case RELOC_HIGH: return (address >> 8) & 0xFF;
    case RELOC_UPPER: return (address >> 16) & 0xFF;
    case RELOC_MOVFF1:
    case RELOC_MOVFF2: return address & 0xFFF;
    default: ADD_FAILURE() << "relocation " << op.reloc_type << " of " << name; return 0;
    }
}

inline int sim_branch_kind(int type) {
    switch (type) {
    case OC_BRANCH: return BRA;
    case OC_BZ: return BZ;
    case OC_BNZ: return BNZ;
    case OC_BC: return BC;
    case OC_BNC: return BNC;
    case OC_BOV: return BOV;
    case OC_BNOV: return BNOV;
    case OC_BN: return BN;
    case OC_BNN: return BNN;
    default: return 0;
    }
}

// The program words of list followed by RETURN 0.
inline std::vector<uint16_t> sim_encode(const ocode_t *list, const address_map &variables) {
    std::map<const sym_record *, int> labels;
    int position = 0;
    for (const ocode_t *n = list; n; n = n->next) {
        if (n->type == OC_LABEL)
            labels[n->data.label.sym] = position;
        else
            position++;
    }
    std::vector<uint16_t> words;
    for (const ocode_t *n = list; n; n = n->next) {
        if (n->type == OC_LABEL) continue;
        uint16_t word = 0;
        int here = static_cast<int>(words.size());
        auto encode = [&](const inst_t *ins) {
            setInstType(&word, ins->opcode, _KZCXX);
            void (*setters[3])(uint16_t *, unsigned, InstSet) = {setOperandOne, setOperandTwo, setOperandThree};
            for (int i = 0; i < 3; i++) {
                const operand &op = ins->operand[i];
                if (op.type == NO_OP) continue;
                unsigned value = op.type == LITERAL_OP ? static_cast<unsigned>(op.data.literal)
                                                       : sim_symbol_value(op, variables);
                setters[i](&word, value, _KZCXX);
            }
        };
        if (n->type == OC_INST) {
            encode(n->data.inst.ins);
        } else if ((n->type == OC_BTFBS || n->type == OC_BTFBC) && n->data.branch.type == LITERAL_BRANCH &&
                   n->data.branch.literal == 2) {
            // A bit-test branch over one instruction is the skip itself:
            // branching when the bit is clear skips when it is clear.
            const auto &d = n->data.branch.data;
            bool clear = n->type == OC_BTFBC;
            inst_t *ins = d.src_type == SRC_IDX ? (clear ? ikz_BTFSC_idx(d.k, d.bit) : ikz_BTFSS_idx(d.k, d.bit))
                                                : (clear ? ikz_BTFSC(d.sym, d.offset, d.bit) : ikz_BTFSS(d.sym, d.offset, d.bit));
            encode(ins);
            free(ins);
        } else if (int kind = sim_branch_kind(n->type)) {
            const auto &b = n->data.branch;
            int target = here;
            if (b.type == LITERAL_BRANCH) {
                target = here + b.literal;
            } else if (b.type == LABEL_BRANCH && labels.count(b.label_sym)) {
                target = labels[b.label_sym];
            } else {
                ADD_FAILURE() << "branch target outside the list";
            }
            setInstType(&word, kind, _KZCXX);
            setOperandOne(&word, static_cast<unsigned>(target - here - 1), _KZCXX);
        } else {
            ADD_FAILURE() << "node type " << n->type << " is not encoded";
        }
        words.push_back(word);
    }
    uint16_t ret = 0;
    setInstType(&ret, RETURN, _KZCXX);
    words.push_back(ret);
    return words;
}

// A machine holding the code at SIM_CODE, with the software stack and the
// frame pointer set up where they touch nothing else. Its program memory is
// small, as a machine is made for every run.
inline sim_machine sim_with_code(const ocode_t *list, const address_map &variables) {
    sim_machine m = sim_create(0x2000);
    sim_write_words(m, SIM_CODE, sim_encode(list, variables));
    sim_set_fsr(m, 1, 0x300);
    sim_set_fsr(m, 2, 0x400);
    return m;
}

// Runs the code to its RETURN; false (with a failure) when it does not get
// there.
inline bool sim_run(sim_machine &m) {
    sim_result r = sim_call(m, SIM_CODE, 20000);
    EXPECT_TRUE(r.ok) << r.message;
    return r.ok;
}

}  // namespace codegen_test
