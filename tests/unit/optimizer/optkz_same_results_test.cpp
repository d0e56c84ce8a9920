// Hand-written functions in the shapes code generation gives them, run on
// the simulator once unoptimized, once with the default optimization and
// once with each pass switched off on its own: every run must leave the
// same results behind, and no optimized function may be longer.
#include <array>
#include <functional>
#include <vector>

#include "../codegen/sim_code.h"
#include "optimizer/optkz.h"
#include "optimizer_fixture.h"

namespace optimizer_test {
namespace {

using codegen_test::address_map;
using codegen_test::SIM_CODE;

// Data addresses of the simulator: a in the access bank, the rest in banks
// 2 and 3; the frame pointer FSR2 points at FRAME.
constexpr uint32_t A = 0xF80, B = 0x2A0, C = 0x2A1, I = 0x2A2, SUM = 0x2A3, R = 0x3B0, FRAME = 0x400;

struct vars {
    sym_record *a, *b, *c, *i, *sum, *r;
};

// One function's code as it is built: instructions, branches to labels
// made fresh for every build, and branches by a literal distance.
struct builder {
    code c;
    std::map<std::string, sym_record *> labels;
    sym_record *L(const std::string &name) {
        auto it = labels.find(name);
        return it != labels.end() ? it->second : labels[name] = sym_temp_label({1, "t.c"});
    }
    void i(inst_t *ins) { c.inst(ins); }
    void at(const std::string &name) { c.label(L(name)); }
    void bra(const std::string &name) { c.add(ocodeBranchSymbol(L(name), {1, "t.c"})); }
    void bz(const std::string &name) { c.add(ocodeBZSymbol(L(name), {1, "t.c"})); }
    void bnc(const std::string &name) { c.add(ocodeBNCSymbol(L(name), {1, "t.c"})); }
    void movff(sym_record *src, sym_record *dst) {
        i(ikz_MOVFF(src, 0, dst, 0));
        i(ikz_MOVFF2(src, 0, dst, 0));
    }
};

struct program {
    const char *name;
    std::function<void(builder &, const vars &)> body;
};

const program programs[] = {
    {"the larger of two banked bytes",
     [](builder &p, const vars &v) {
         p.i(ikz_BANKSEL(v.b, 0));
         p.i(ikz_opWF(MOVF, v.c, 0, 0));
         p.i(ikz_BANKSEL(v.b, 0));
         p.i(ikz_opWF(SUBWF, v.b, 0, 0));
         p.bnc("C");
         p.movff(v.b, v.r);
         p.bra("END");
         p.at("C");
         p.movff(v.c, v.r);
         p.bra("END");
         p.at("END");
         p.i(ikz_RETURN(0));
     }},
    {"a counting loop",
     [](builder &p, const vars &v) {
         p.i(ikz_BANKSEL(v.sum, 0));
         p.i(ikz_CLRF(v.sum, 0, 1));
         p.movff(v.a, v.i);
         p.at("LOOP");
         p.i(ikz_BANKSEL(v.i, 0));
         p.i(ikz_opWF(MOVF, v.i, 0, 1));
         p.bz("END");
         p.i(ikz_BANKSEL(v.i, 0));
         p.i(ikz_opWF(MOVF, v.i, 0, 0));
         p.i(ikz_BANKSEL(v.sum, 0));
         p.i(ikz_opWF(ADDWF, v.sum, 0, 1));
         p.i(ikz_BANKSEL(v.i, 0));
         p.i(ikz_opWF(DECF, v.i, 0, 1));
         p.bra("LOOP");
         p.at("END");
         p.movff(v.sum, WREGsym);
         p.i(ikz_RETURN(0));
     }},
    {"a skip over a branch, two stores with one tail",
     [](builder &p, const vars &v) {
         p.i(ikz_TSTFSZ(v.a, 0));
         p.bra("NZ");
         p.i(ikz_MOVLW(2));
         p.i(ikz_BANKSEL(v.r, 0));
         p.i(ikz_MOVWF(v.r, 0, 1));
         p.bra("END");
         p.at("NZ");
         p.i(ikz_MOVLW(1));
         p.i(ikz_BANKSEL(v.r, 0));
         p.i(ikz_MOVWF(v.r, 0, 1));
         p.bra("END");
         p.at("END");
         p.movff(v.r, WREGsym);
         p.i(ikz_RETURN(0));
     }},
    {"W known across loads and frame slots",
     [](builder &p, const vars &v) {
         p.i(ikz_MOVLW(0));
         p.movff(PLUSW2sym, v.r);
         p.i(ikz_MOVLW(0));
         p.i(ikz_opWF(ADDWF, PLUSW2sym, 0, 0));
         p.i(ikz_BANKSEL(v.c, 0));
         p.i(ikz_MOVWF(v.c, 0, 1));
         p.i(ikz_MOVLW(5));
         p.i(ikz_opWF(ADDWF, v.a, 0, 1));
         p.i(ikz_MOVLW(5));
         p.i(ikz_opWF(ADDWF, v.a, 0, 1));
         p.movff(WREGsym, v.b);
         p.i(ikz_MOVLW(3));
         p.i(ikz_RETURN(0));
     }},
    {"literal branches, branches to branches, a load of W before a branch and a return behind a branch",
     [](builder &p, const vars &v) {
         p.i(ikz_opWF(MOVF, v.a, 0, 0));
         p.c.add(ocodeBZLiteral(3, {1, "t.c"}));
         p.i(ikz_MOVLW(7));
         p.bra("ONE");
         p.i(ikz_MOVLW(9));
         p.at("ONE");
         p.bra("TWO");
         p.at("TWO");
         p.i(ikz_BANKSEL(v.r, 0));
         p.i(ikz_MOVWF(v.r, 0, 1));
         // The branch tests r; loading a into W must not set the flags.
         p.i(ikz_opWF(MOVF, v.r, 0, 1));
         p.movff(v.a, WREGsym);
         p.bz("Z");
         p.bra("OUT");
         p.at("Z");
         p.i(ikz_opWF(INCF, v.r, 0, 1));
         p.at("OUT");
         p.bra("RET");
         p.i(ikz_MOVLW(0x55));
         p.at("RET");
         p.i(ikz_RETURN(0));
     }},
};

// The optimization settings: the default, -O-, and each pass off alone.
struct setting {
    const char *name;
    int *flag;  // the one switched off; none for the default
    int global;
};
const setting settings[] = {
    {"-O-", nullptr, 0},
    {"default", nullptr, 1},
    {"-Ob-", &do_branch_optimizations, 1},
    {"-On-", &do_banking_optimizations, 1},
    {"-Ow-", &do_wreg_tracking, 1},
    {"-Os-", &do_code_straightening, 1},
    {"-Ot-", &do_tail_merging, 1},
    {"-Ou-", &do_unreachable_code_removal, 1},
    {"-Op-", &do_copy_propagation, 1},
    {"-Or-", &do_redundant_store_elimination, 1},
    {"-Od-", &do_dead_code_removal, 1},
};

// The inputs: a, b, c and the frame slot.
const std::array<uint8_t, 4> inputs[] = {{0, 3, 5, 0x42}, {1, 5, 3, 0}, {5, 200, 200, 0x80}, {22, 0, 255, 1}};

class SameResults : public Optimizer {
public:
    void SetUp() override {
        Optimizer::SetUp();
        auto banked = [](const char *name) {
            sym_record *s = variable(name);
            s->section_known = 1;
            s->section_name = strdup("udata_prog");
            return s;
        };
        v.a = variable("a");
        v.a->data.var.type->range = NEAR_RANGE;
        v.b = banked("b");
        v.c = banked("c");
        v.i = banked("i");
        v.sum = banked("sum");
        v.r = variable("r");
    }

    // Builds the function and runs the optimizer with the setting; the
    // function's program words.
    std::vector<uint16_t> compile(const program &prog, const setting &s, int *words) {
        // Returning char, so that W is a result that must survive.
        sym_record *f = function(("f" + std::to_string(count++)).c_str(), ".code_prog.o", char_type);
        builder p;
        p.c.begin(f);
        prog.body(p, v);
        p.c.end(f);
        section_record *scn = sym_get_default_code_section();
        scn->ocode = p.c.head;
        global_optimize_flag = s.global;
        if (s.flag) *s.flag = 0;
        optimize_assembly();
        global_optimize_flag = 1;
        if (s.flag) *s.flag = 1;
        // The body without the function's marks.
        ocode_t *first = scn->ocode;
        EXPECT_EQ(first->type, OC_BFUNCT);
        ocode_t *end = first;
        while (end->next) end = end->next;
        EXPECT_EQ(end->type, OC_EFUNCT);
        ocode_t *body = first->next;
        end->prev->next = nullptr;
        *words = 0;
        for (ocode_t *n = body; n; n = n->next) {
            EXPECT_TRUE(n->type == OC_INST || n->type == OC_LABEL) << prog.name << " " << s.name;
            if (n->type == OC_INST) ++*words;
        }
        address_map addresses{{"a", A}, {"b", B}, {"c", C}, {"i", I}, {"sum", SUM}, {"r", R}};
        std::vector<uint16_t> program_words = codegen_test::sim_encode(body, addresses);
        end->prev->next = end;
        scn->ocode = nullptr;
        return program_words;
    }

    // What a run leaves behind: the variables and W.
    static std::vector<int> run(const std::vector<uint16_t> &words, const std::array<uint8_t, 4> &in) {
        sim_machine m = sim_create(0x2000);
        sim_write_words(m, SIM_CODE, words);
        sim_set_fsr(m, 1, 0x300);
        sim_set_fsr(m, 2, FRAME);
        sim_write_data(m, A, in[0]);
        sim_write_data(m, B, in[1]);
        sim_write_data(m, C, in[2]);
        sim_write_data(m, FRAME, in[3]);
        if (!codegen_test::sim_run(m)) return {};
        std::vector<int> out;
        for (uint32_t where : {A, B, C, I, SUM, R, FRAME}) out.push_back(sim_read_data(m, where));
        out.push_back(sim_w(m));
        return out;
    }

    vars v{};
    int count = 0;
};

TEST_F(SameResults, EveryOptimizationSettingComputesWhatTheUnoptimizedCodeDoes) {
    for (const program &prog : programs) {
        int plain_words = 0;
        std::vector<uint16_t> plain = compile(prog, settings[0], &plain_words);
        int default_words = 0;
        for (const setting &s : settings) {
            int words = 0;
            std::vector<uint16_t> optimized = compile(prog, s, &words);
            if (s.flag == nullptr && s.global) default_words = words;
            EXPECT_LE(words, plain_words) << prog.name << " " << s.name;
            for (const auto &in : inputs)
                EXPECT_EQ(run(optimized, in), run(plain, in))
                    << prog.name << " with " << s.name << ", a = " << int(in[0]) << ", b = " << int(in[1])
                    << ", c = " << int(in[2]);
        }
        EXPECT_LT(default_words, plain_words) << prog.name << ": the default optimization shortens it";
    }
}

}  // namespace
}  // namespace optimizer_test
