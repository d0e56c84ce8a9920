// One function built by hand and run through the optimization rounds with
// a chosen set of passes, and its code as text with the branch targets
// named.
#pragma once

#include <map>
#include <string>

#include "optimizer/optkz_block.h"
#include "optimizer_fixture.h"
#include "options/options.h"

namespace optimizer_test {

// The list as text: instructions as the listing shows them, labels as
// "L1:", "L2:" ... in list order (a named label by its name), branch
// pseudo-instructions in capitals with their target ("BZ L2", "BRA #3" for a
// block), a bit test with its operand ("BTFBS x.3 L1"), function marks as
// "{name" and "}".
inline std::string listing(const ocode_t *list) {
    static const char *const kinds[] = {"BRA", "BZ", "BNZ", "BC", "BNC", "BOV", "BNOV", "BN", "BNN", "BTFBS", "BTFBC"};
    std::map<const ocode_t *, std::string> names;
    int next = 1;
    for (const ocode_t *n = list; n; n = n->next)
        if (n->type == OC_LABEL)
            names[n] = n->data.label.sym ? n->data.label.sym->name : "L" + std::to_string(next++);
    std::string out;
    for (const ocode_t *n = list; n; n = n->next) {
        std::string s;
        switch (n->type) {
        case OC_INST: s = inst_print(n->data.inst.ins); break;
        case OC_LABEL: s = names[n] + ":"; break;
        case OC_BFUNCT: s = std::string("{") + n->data.funct.sym->name; break;
        case OC_EFUNCT: s = "}"; break;
        default: {
            if (n->type < OC_BRANCH || n->type > OC_BTFBC) {
                s = "node " + std::to_string(n->type);
                break;
            }
            s = kinds[n->type - OC_BRANCH];
            const auto &b = n->data.branch;
            if (n->type >= OC_BTFBS) {
                s += b.data.src_type == SRC_IDX ? " [" + std::to_string(b.data.k) + "]"
                                                : std::string(" ") + b.data.sym->name;
                s += "." + std::to_string(b.data.bit);
            }
            switch (b.type) {
            case LABEL_BRANCH: s += std::string(" ") + b.label_sym->name; break;
            case BLABEL_BRANCH: s += " " + (names.count(b.target_label) ? names[b.target_label] : "L?"); break;
            case BLOCK_BRANCH: s += " #" + std::to_string(b.block->number); break;
            default: s += " " + std::to_string(b.literal); break;
            }
        }
        }
        out += (out.empty() ? "" : "; ") + s;
    }
    return out;
}

// Passes named by letters, as the -O options name them.
enum : unsigned {
    P_BRANCH = 1,     // b
    P_BANKING = 2,    // n
    P_WREG = 4,       // w
    P_STRAIGHT = 8,   // s
    P_TAIL = 16,      // t
    P_UNREACH = 32,   // u
    P_COPY = 64,      // p
    P_RSTORE = 128,   // r
    P_DEAD = 256,     // d
};

class Rounds : public Optimizer {
public:
    void SetUp() override {
        Optimizer::SetUp();
        c = code{};
        labels.clear();
        counter = 1;
        f = function("f", ".code_prog.o");
        c.begin(f);
    }
    void TearDown() override {
        set_passes(~0u);
        Optimizer::TearDown();
    }
    static void set_passes(unsigned passes) {
        do_branch_optimizations = (passes & P_BRANCH) != 0;
        do_banking_optimizations = (passes & P_BANKING) != 0;
        do_wreg_tracking = (passes & P_WREG) != 0;
        do_code_straightening = (passes & P_STRAIGHT) != 0;
        do_tail_merging = (passes & P_TAIL) != 0;
        do_unreachable_code_removal = (passes & P_UNREACH) != 0;
        do_copy_propagation = (passes & P_COPY) != 0;
        do_redundant_store_elimination = (passes & P_RSTORE) != 0;
        do_dead_code_removal = (passes & P_DEAD) != 0;
    }
    // A label symbol by name, made on first use.
    sym_record *L(const char *name) {
        auto it = labels.find(name);
        if (it != labels.end()) return it->second;
        return labels[name] = sym_create_label(name);
    }
    ocode_t *at(const char *name) { return c.label(L(name)); }
    void bra(const char *name) { c.add(ocodeBranchSymbol(L(name), {1, "t.c"})); }
    void bz(const char *name) { c.add(ocodeBZSymbol(L(name), {1, "t.c"})); }
    void bnz(const char *name) { c.add(ocodeBNZSymbol(L(name), {1, "t.c"})); }
    void bc(const char *name) { c.add(ocodeBCSymbol(L(name), {1, "t.c"})); }
    ocode_t *i(inst_t *ins) { return c.inst(ins); }
    void movff(sym_record *src, sym_record *dst) {
        i(ikz_MOVFF(src, 0, dst, 0));
        i(ikz_MOVFF2(src, 0, dst, 0));
    }
    // Ends the function and runs the rounds with the given passes; the
    // function's code as text.
    std::string run(unsigned passes) {
        c.end(f);
        set_passes(passes);
        function_entry e{};
        e.sym = f;
        e.bfunct = c.head;
        optimize_function(&e);
        return listing(c.head);
    }
    // Ends the function, splits it into blocks, runs one pass over them and
    // joins them again; the function's code as text.
    template <class F> std::string on_blocks(F pass) {
        basic_block *list = blocks();
        pass(list);
        convert_block_branches(list);
        free_basic_blocks(list);
        return listing(c.head);
    }
    // Ends the function and splits it into blocks.
    basic_block *blocks() {
        c.end(f);
        ocode_enumerate(c.head);
        return calculate_basic_blocks(c.head, &counter);
    }
    sym_record *f = nullptr;
    code c;
    int counter = 1;
    std::map<std::string, sym_record *> labels;
};

}  // namespace optimizer_test
