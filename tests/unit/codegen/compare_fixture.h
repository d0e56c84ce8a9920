// Compares, equality tests and tests for non-zero of one width, run as
// tables: each row names a rule, the kinds of its two operands and the
// sequence its actions build, with the leaves' code (K1, K2) where the rule
// places it and the stack-usage deltas the sequence records.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "action_fixture.h"
#include "translate/pcodell.h"

namespace codegen_test {

class Compares : public Actions {
protected:
    // The operands of the tables: K1 and K2 at their own places. A value in
    // W has only its code.
    enum kind { RAM8, RAM16, STK, SFR, FSR0, TBLPTR, MARG, W, NONE };
    leaf_reduction operand(kind k, int i) {
        switch (k) {
        case RAM8: return at(i, g, 1);
        case RAM16: return at(i, h, 2);
        case STK: return at(i, nullptr, i == 0 ? 3 : 5);
        case SFR: return at(i, PRODLsym, 0);
        default: return at(i, nullptr, 0);
        }
    }

    struct row {
        int rule;
        kind left, right;  // NONE: a constant node (with `constant`) or a constant
                           // leaf (`constant_leaf`)
        lines expected;
        leaf_reduction constant_leaf = nullptr;
        uint32_t constant = 0;
        std::vector<int> stack = {};  // the stack-usage deltas recorded
    };

    // Each row's rule on a node of the compare operator `opcode`, whose
    // constant child (where the pattern has one) is made by constant_node.
    void check_rows(int opcode, const std::function<pcodell_t *(uint32_t)> &constant_node,
                    const std::vector<row> &rows) {
        for (const row &r : rows) {
            StkAdjListStartPtr = StkAdjListPtr = nullptr;
            std::vector<leaf_reduction> leaves;
            pcodell_t *left = nullptr, *right = nullptr;
            if (r.left != NONE)
                leaves.push_back(operand(r.left, 0));
            else if (r.constant_leaf)
                leaves.push_back(r.constant_leaf);
            else
                left = constant_node(r.constant);
            if (r.right != NONE)
                leaves.push_back(operand(r.right, static_cast<int>(leaves.size())));
            else if (r.constant_leaf)
                leaves.push_back(r.constant_leaf);
            else if (r.left != NONE)
                right = constant_node(r.constant);
            pcodell_t *p = node(opcode, left, right);
            EXPECT_EQ(listing_of(r.rule, p, attrib_record{}, leaves), r.expected) << "rule " << rule_name(r.rule).text;
            EXPECT_EQ(stack_deltas(), r.stack) << "rule " << rule_name(r.rule).text;
        }
    }
};

}  // namespace codegen_test
