// Running a straight piece of output code on the instruction simulator:
// its instruction nodes encoded into program words (operands that are
// literals, or symbols whose data addresses a table gives: the registers
// of sim_sfr_addresses() and the test's variables), its branch nodes
// resolved by counting words to their literal targets or to the labels of
// the same list; a bit-test branch becomes a skip, followed by a BRA unless
// it skips one node. A CALL goes to the program address the table gives its
// routine (a trap, say); jumps are not encoded.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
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
    // A call of a routine whose program address the table gives.
    case RELOC_CALL: return (address >> 1) & 0xFF;
    case RELOC_WORD2: return (address >> 9) & 0xFFF;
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

// A bit-test branch becomes the skip on the opposite bit value and, unless
// it only skips one node, a BRA: two words.
inline bool sim_bit_test(const ocode_t *n) { return n->type == OC_BTFBS || n->type == OC_BTFBC; }
inline int sim_words(const ocode_t *n) {
    if (n->type == OC_LABEL) return 0;
    return sim_bit_test(n) && !(n->data.branch.type == LITERAL_BRANCH && n->data.branch.literal == 2) ? 2 : 1;
}

// The word of one instruction record.
inline uint16_t sim_encode_inst(const inst_t *ins, const address_map &variables) {
    uint16_t word = 0;
    setInstType(&word, ins->opcode, _KZCXX);
    void (*setters[3])(uint16_t *, unsigned, InstSet) = {setOperandOne, setOperandTwo, setOperandThree};
    for (int i = 0; i < 3; i++) {
        const operand &op = ins->operand[i];
        if (op.type == NO_OP) continue;
        unsigned value =
            op.type == LITERAL_OP ? static_cast<unsigned>(op.data.literal) : sim_symbol_value(op, variables);
        setters[i](&word, value, _KZCXX);
    }
    return word;
}

// The skip of a bit-test branch: the one that skips exactly when the branch
// is taken (skip_to_target), or the one that skips the BRA after it when it
// is not.
inline uint16_t sim_bit_skip(const ocode_t *n, const address_map &variables, bool skip_to_target) {
    const auto &b = n->data.branch.data;
    bool skip_when_set = (n->type == OC_BTFBS) == skip_to_target;
    inst_t *ins = b.src_type == SRC_IDX
                      ? (skip_when_set ? ikz_BTFSS_idx(b.k, b.bit) : ikz_BTFSC_idx(b.k, b.bit))
                      : (skip_when_set ? ikz_BTFSS(b.sym, b.offset, b.bit) : ikz_BTFSC(b.sym, b.offset, b.bit));
    uint16_t word = sim_encode_inst(ins, variables);
    inst_free(ins);
    return word;
}

// The program words of list followed by RETURN 0. Literal distances count
// nodes; the words of a node are found through its position.
inline std::vector<uint16_t> sim_encode(const ocode_t *list, const address_map &variables) {
    std::map<const sym_record *, int> labels;
    std::vector<int> word_of_node;  // by the node's count among non-label nodes
    int position = 0;
    for (const ocode_t *n = list; n; n = n->next) {
        if (n->type == OC_LABEL) {
            labels[n->data.label.sym] = position;
        } else {
            word_of_node.push_back(position);
            position += sim_words(n);
        }
    }
    word_of_node.push_back(position);
    // The word a branch node (the index-th non-label node) goes to.
    auto target_of = [&](const ocode_t *n, int index, int here) {
        const auto &b = n->data.branch;
        if (b.type == LITERAL_BRANCH && index + b.literal >= 0 &&
            index + b.literal < static_cast<int>(word_of_node.size()))
            return word_of_node[index + b.literal];
        if (b.type == LABEL_BRANCH && labels.count(b.label_sym)) return labels[b.label_sym];
        ADD_FAILURE() << "branch target outside the list";
        return here;
    };
    std::vector<uint16_t> words;
    int node = 0;
    for (const ocode_t *n = list; n; n = n->next) {
        if (n->type == OC_LABEL) continue;
        uint16_t word = 0;
        int here = static_cast<int>(words.size());
        int index = node++;
        if (sim_bit_test(n)) {
            if (sim_words(n) == 1) {
                words.push_back(sim_bit_skip(n, variables, true));
                continue;
            }
            int target = target_of(n, index, here);
            words.push_back(sim_bit_skip(n, variables, false));
            setInstType(&word, BRA, _KZCXX);
            setOperandOne(&word, static_cast<unsigned>(target - here - 2), _KZCXX);
            words.push_back(word);
            continue;
        }
        if (n->type == OC_INST) {
            word = sim_encode_inst(n->data.inst.ins, variables);
        } else if (int kind = sim_branch_kind(n->type)) {
            int target = target_of(n, index, here);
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
