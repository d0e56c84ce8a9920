// Random functions of loads, stores, bank selections, skips and forward
// branches, run on the simulator unoptimized and at every optimization
// setting: the data memory and W must end the same (the status flags may
// differ, as MOVF sets flags that MOVFF leaves alone, and so may BSR, whose
// last selection dead-code removal drops when no access follows it). The seed is fixed, so
// a failure repeats; its message names the function's number.
#include <random>
#include <vector>

#include "../codegen/sim_code.h"
#include "optimizer/optkz.h"
#include "optimizer_fixture.h"

namespace optimizer_test {
namespace {

using codegen_test::address_map;
using codegen_test::SIM_CODE;

constexpr uint32_t FRAME = 0x400;
constexpr uint32_t STATUS_ADDRESS = 0xFD8;
constexpr uint32_t BSR_ADDRESS = 0xFE0;

struct variable_place {
    const char *name;
    uint32_t address;
    bool near;
    const char *section;  // known to lie in this section, or none
};
const variable_place places[] = {
    {"a", 0xF80, true, nullptr},   {"b", 0x2A0, false, "udata_b"}, {"c", 0x2A1, false, "udata_b"},
    {"d", 0x2A2, false, nullptr},  {"r", 0x3B0, false, nullptr},  {"e", 0xF81, true, nullptr},
};
constexpr int PLACES = sizeof places / sizeof places[0];

struct generator {
    std::mt19937 random;
    std::vector<sym_record *> vars;
    int pick(int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); }
    sym_record *var() { return vars[pick(PLACES)]; }
    int access(sym_record *v) { return v->data.var.type->range == NEAR_RANGE ? 0 : 1; }
    int32_t literal() {
        static const int32_t values[] = {0, 1, 2, 5, 0x7F, 0x80, 0xFF};
        return values[pick(7)];
    }
};

// The function: count instructions, labels before some of them, branches
// only forward so that every run ends.
void build(generator &g, code &c, sym_record *f) {
    int count = 10 + g.pick(30);
    std::vector<sym_record *> labels;
    std::vector<int> label_at;
    for (int i = 0, n = 1 + g.pick(10); i < n; i++) {
        labels.push_back(sym_temp_label({1, "t.c"}));
        label_at.push_back(1 + g.pick(count));
    }
    c.begin(f);
    for (int i = 0; i <= count; i++) {
        for (size_t l = 0; l < labels.size(); l++)
            if (label_at[l] == i) c.label(labels[l]);
        if (i == count) break;
        auto target = [&]() -> sym_record * {
            std::vector<sym_record *> later;
            for (size_t l = 0; l < labels.size(); l++)
                if (label_at[l] > i) later.push_back(labels[l]);
            return later.empty() ? nullptr : later[g.pick(static_cast<int>(later.size()))];
        };
        sym_record *v = g.var(), *w = g.var();
        // As generated code does, a banked access follows a selection of
        // its bank (often a redundant one); the optimizer may take BSR to
        // hold that bank.
        auto bank = [&](sym_record *s) {
            if (g.access(s)) c.inst(ikz_BANKSEL(s, 0));
        };
        switch (g.pick(14)) {
        case 0: c.inst(ikz_MOVLW(g.literal())); break;
        case 1: {
            static const int ops[] = {ADDLW, ANDLW, IORLW, XORLW};
            c.inst(ikz_opLW(ops[g.pick(4)], g.literal()));
            break;
        }
        case 2:
            bank(v);
            c.inst(ikz_MOVWF(v, 0, g.access(v)));
            break;
        case 3: {
            bank(v);
            static const int ops[] = {MOVF, ADDWF, INCF, DECF, SUBWF, COMF};
            c.inst(ikz_opWF(ops[g.pick(6)], v, 0, g.pick(2)));
            break;
        }
        case 4:
        case 5: c.inst(ikz_BANKSEL(v, 0)); break;
        case 6: {
            sym_record *from = g.pick(4) == 0 ? WREGsym : g.pick(5) == 0 ? PLUSW2sym : v;
            sym_record *to = from != WREGsym && g.pick(2) == 0 ? WREGsym : w;
            c.inst(ikz_MOVFF(from, 0, to, 0));
            c.inst(ikz_MOVFF2(from, 0, to, 0));
            break;
        }
        case 7:
        case 8:
            // A skip, often over a branch as generated tests give them.
            if (g.pick(2)) {
                c.inst(ikz_TSTFSZ(g.vars[0], 0));
            } else {
                bank(v);
                c.inst(g.pick(2) ? ikz_CPFSEQ(v, 0) : ikz_opWF(INCFSZ, v, 0, 1));
            }
            if (sym_record *t = g.pick(2) ? target() : nullptr) c.add(ocodeBranchSymbol(t, {1, "t.c"}));
            break;
        case 9:
        case 10:
            if (sym_record *t = target()) {
                static ocode_t *(*const branches[])(sym_record *, src_pos) = {
                    ocodeBZSymbol, ocodeBNZSymbol, ocodeBCSymbol, ocodeBNCSymbol, ocodeBNSymbol};
                c.add(branches[g.pick(5)](t, {1, "t.c"}));
            }
            break;
        case 11:
            if (sym_record *t = target()) c.add(ocodeBranchSymbol(t, {1, "t.c"}));
            break;
        case 12:
            if (g.pick(4) == 0) {
                if (g.pick(2)) c.inst(ikz_MOVLW(g.literal()));
                c.inst(ikz_RETURN(0));
            }
            break;
        default: c.inst(ikz_ADDLW(g.literal())); break;
        }
    }
    c.inst(ikz_RETURN(0));
    c.end(f);
}

class RandomCode : public Optimizer {
public:
    void SetUp() override {
        Optimizer::SetUp();
        for (const variable_place &p : places) {
            sym_record *s = variable(p.name);
            if (p.near) s->data.var.type->range = NEAR_RANGE;
            if (p.section) {
                s->section_known = 1;
                s->section_name = strdup(p.section);
            }
            g.vars.push_back(s);
        }
    }

    // The function with the given seed, compiled at a setting: its words.
    std::vector<uint16_t> compile(unsigned seed, int global, int *off) {
        g.random.seed(seed);
        // Returning char, so that W is a result that must survive.
        sym_record *f = function(("f" + std::to_string(count++)).c_str(), ".code_prog.o", char_type);
        code c;
        build(g, c, f);
        section_record *scn = sym_get_default_code_section();
        scn->ocode = c.head;
        global_optimize_flag = global;
        if (off) *off = 0;
        optimize_assembly();
        global_optimize_flag = 1;
        if (off) *off = 1;
        ocode_t *first = scn->ocode, *end = first;
        while (end->next) end = end->next;
        end->prev->next = nullptr;
        address_map addresses;
        for (const variable_place &p : places) addresses[p.name] = p.address;
        std::vector<uint16_t> words = codegen_test::sim_encode(first->next, addresses);
        end->prev->next = end;
        scn->ocode = nullptr;
        return words;
    }

    // Data memory and W after a run from the given inputs.
    static std::vector<uint8_t> run(const std::vector<uint16_t> &words, unsigned inputs) {
        sim_machine m = sim_create(0x2000);
        sim_write_words(m, SIM_CODE, words);
        sim_set_fsr(m, 1, 0x300);
        sim_set_fsr(m, 2, FRAME);
        std::mt19937 random(inputs);
        for (const variable_place &p : places) sim_write_data(m, p.address, static_cast<uint8_t>(random()));
        for (uint32_t k = 0; k < 256; k++) sim_write_data(m, FRAME - 128 + k, static_cast<uint8_t>(random()));
        sim_set_w(m, static_cast<uint8_t>(random()));
        if (!codegen_test::sim_run(m)) return {};
        std::vector<uint8_t> out(m.data, m.data + sim_data_size);
        out[STATUS_ADDRESS] = 0;
        out[BSR_ADDRESS] = 0;
        return out;
    }

    generator g;
    int count = 0;
};

TEST_F(RandomCode, OptimizedRunsLeaveWhatUnoptimizedRunsLeave) {
    int *const settings[] = {nullptr,
                             &do_branch_optimizations,
                             &do_banking_optimizations,
                             &do_wreg_tracking,
                             &do_code_straightening,
                             &do_tail_merging,
                             &do_unreachable_code_removal,
                             &do_copy_propagation,
                             &do_redundant_store_elimination,
                             &do_dead_code_removal};
    int failures = 0;
    for (unsigned seed = 1; seed <= 300 && failures < 5; seed++) {
        std::vector<uint16_t> plain = compile(seed, 0, nullptr);
        for (int *off : settings) {
            std::vector<uint16_t> optimized = compile(seed, 1, off);
            for (unsigned inputs = 1; inputs <= 3; inputs++) {
                if (run(optimized, inputs) == run(plain, inputs)) continue;
                ADD_FAILURE() << "function " << seed << ", inputs " << inputs
                              << (off ? ", one pass off" : ", default optimization");
                failures++;
                break;
            }
        }
    }
}

}  // namespace
}  // namespace optimizer_test
