// Runs one rule's actions the way the reducer does, on records laid out on
// the attribute stack by the test: the result record below the first
// leaf's, the pre-order action, each leaf "reduced" by a callback that
// fills its record (its code, its location, what a condition leaf makes of
// the labels handed down), the in-order action after the first leaf, the
// post-order action last.
#pragma once

#include <functional>
#include <vector>

#include "codegen/genkz-8.h"
#include "codegen/grammar/shared/actions.h"
#include "codegen/grammar/engine/reduce.h"
#include "emit_fixture.h"
#include "frontend/const.h"
#include "translate/pcodell.h"

namespace codegen_test {

using leaf_reduction = std::function<void(attrib_record *)>;

class Actions : public Emit {
protected:
    void SetUp() override {
        Emit::SetUp();
        marker[0] = sym_create_label("K1");
        marker[1] = sym_create_label("K2");
        marker[2] = sym_create_label("K3");
    }

    // The code of leaf i in the listings: a label named K1, K2 or K3, which
    // shows where the leaf's code stands in the rule's code.
    ocode_t *leaf_code(int i) { return ocodeLabel(marker[i], {7, "u.c"}); }

    // A leaf reduced to a location (sym null for a frame slot at offset k)
    // with its marker code.
    leaf_reduction at(int i, sym_record *sym, int32_t offset) {
        return [this, i, sym, offset](attrib_record *r) {
            r->sym = sym;
            r->offset = offset;
            r->ilist = leaf_code(i);
        };
    }
    // The args leaf of a call or an argument: its marker code only.
    leaf_reduction args(int i) { return at(i, nullptr, 0); }
    // A leaf reduced to an integer or an address constant, with no code.
    static leaf_reduction integer(int32_t value) {
        return [value](attrib_record *r) {
            r->gcnst.type = INT_CONST;
            r->gcnst.value = value;
            r->gcnst.offset = 0;
            r->ilist = nullptr;
        };
    }
    static leaf_reduction address(sym_record *sym, int32_t offset) {
        return [sym, offset](attrib_record *r) {
            r->gcnst.type = RELOC_CONST;
            r->gcnst.sym = sym;
            r->gcnst.offset = offset;
            r->ilist = nullptr;
        };
    }

    // A leaf reduced to a floating-point constant (1.0).
    static leaf_reduction real() {
        return [](attrib_record *r) {
            r->gcnst.type = FLOAT_CONST;
            r->gcnst.value = 0x3F800000;
            r->ilist = nullptr;
        };
    }
    // A leaf whose record, as the parent's actions left it when the leaf's
    // reduction began, is kept in seen; then it gets its marker code.
    leaf_reduction noting(attrib_record &seen, int i) {
        return [this, &seen, i](attrib_record *r) {
            seen = *r;
            r->ilist = leaf_code(i);
        };
    }
    // A conditional-expression node (I_COND8 .. I_CONDSEP) with its else and
    // end labels.
    static pcodell_t *conditional(int opcode, sym_record *else_label, sym_record *end_label) {
        pcodell_t *p = node(opcode);
        p->data.expr.cond.else_label = else_label;
        p->data.expr.cond.end_label = end_label;
        return p;
    }

    // The rule's actions on node p; result holds what the consumer wrote
    // into the result record before the rule's reduction. Returns the
    // result record afterwards.
    attrib_record run(int rule, pcodell_t *p, const attrib_record &result, std::vector<leaf_reduction> leaves) {
        reduce_reset_for_tests();
        attrib_stack[0] = result;
        attrib_stack_tos = &attrib_stack[1];
        for (size_t i = 0; i < leaves.size(); i++) attrib_stack[1 + i] = attrib_record{};
        if (_action_0_tbl[rule]) _action_0_tbl[rule](p);
        for (size_t i = 0; i < leaves.size(); i++) {
            leaves[i](&attrib_stack[1 + i]);
            if (i == 0 && _action_1_tbl[rule]) _action_1_tbl[rule](p);
        }
        _action_2_tbl[rule](p);
        attrib_record out = attrib_stack[0];
        reduce_reset_for_tests();
        return out;
    }
    // The rule's actions on node p for what they check: no result is used.
    void run_rule(int rule, pcodell_t *p, std::vector<leaf_reduction> leaves) {
        objFree(run(rule, p, attrib_record{}, std::move(leaves)).ilist);
    }
    // The listing of the code a rule's actions build, with the markers of
    // the leaves and temporary labels as L1, L2 ..
    lines listing_of(int rule, pcodell_t *p, const attrib_record &result, std::vector<leaf_reduction> leaves) {
        attrib_record out = run(rule, p, result, std::move(leaves));
        lines text = with_label_names(listing(out.ilist));
        for (ocode_t *n = out.ilist; n; n = n->next) {
            EXPECT_EQ(n->pos.line, 7) << "rule " << rule_name(rule).text;
            EXPECT_STREQ(n->pos.file, "u.c") << "rule " << rule_name(rule).text;
        }
        objFree(out.ilist);
        return text;
    }

    // The listing of a call's code, with its temporaries markers named.
    static lines with_markers(ocode_t *list) {
        lines out;
        for (ocode_t *start = list; start;) {
            ocode_t *prev = nullptr, *m = start;
            for (; m && m->type != OC_PUSH_TEMPS && m->type != OC_POP_TEMPS; m = m->next) prev = m;
            if (prev) {
                prev->next = nullptr;
                lines part = listing(start);
                prev->next = m;
                out.insert(out.end(), part.begin(), part.end());
            }
            if (!m) break;
            out.push_back(m->type == OC_PUSH_TEMPS ? "OC_PUSH_TEMPS" : "OC_POP_TEMPS");
            start = m->next;
        }
        return with_label_names(out);
    }
    // A node of the rule's root operator at line 7 of "u.c"; constant kids
    // where the pattern has constant nodes.
    static pcodell_t *node(int opcode, pcodell_t *left = nullptr, pcodell_t *right = nullptr) {
        return pcodell_create(opcode, left, right, {7, "u.c"});
    }
    // A call node with its argument bytes and return size.
    static pcodell_t *call(int opcode, int32_t arg_size, int32_t ret_size) {
        pcodell_t *p = node(opcode);
        p->data.call.arg_size = arg_size;
        p->size = ret_size;
        return p;
    }
    // An argument node of n bytes.
    static pcodell_t *arg(int opcode, int32_t n, pcodell_t *right = nullptr) {
        pcodell_t *p = node(opcode, nullptr, right);
        p->size = n;
        return p;
    }
    static pcodell_t *cnst8(int value) {
        pcodell_t *c = pcodell_create(I_CNST8, nullptr, nullptr, {7, "u.c"});
        c->data.expr.cnst.type = CONST_UCHAR;
        c->data.expr.cnst.value.value.int32 = static_cast<uint32_t>(value) & 0xFF;
        return c;
    }

    sym_record *marker[3] = {};
};

// Tables of one rule's actions run on given leaf records, for rules whose
// leaves need no in-order action: the listing the actions give, with the
// leaves' own code shown as <0>, <1>. Base is the fixture of the rules.
template <class Base>
class Sequences : public Base {
protected:
    // The listing of the rule's pre- and post-order actions on node p;
    // result is what the consumer wrote into the result record before the
    // reduction, leaves the leaves' records, left to right.
    static lines sequence_listing(int rule, pcodell_t *p, const attrib_record &result,
                                  const std::vector<attrib_record> &leaves) {
        attrib_stack[0] = result;
        for (size_t i = 0; i < leaves.size(); i++) {
            attrib_stack[1 + i] = leaves[i];
            attrib_stack[1 + i].ilist = ocodeInst(ikz_MOVLW(0xA0 + static_cast<int>(i)), {1, "t.c"});
        }
        attrib_stack_tos = &attrib_stack[1];
        if (_action_0_tbl[rule]) _action_0_tbl[rule](p);
        _action_2_tbl[rule](p);
        attrib_stack_tos = &attrib_stack[0];
        lines text = with_label_names(listing(attrib_stack[0].ilist));
        for (std::string &line : text)
            for (int i = 0; i < 2; i++)
                if (line == "movlw " + std::to_string(0xA0 + i)) line = "<" + std::to_string(i) + ">";
        objFree(attrib_stack[0].ilist);
        return text;
    }
    // A record in a place: sym null for the frame slot at the offset.
    static attrib_record at(sym_record *sym, int32_t offset) {
        attrib_record r{};
        r.sym = sym;
        r.offset = offset;
        return r;
    }
    static attrib_record slot(int32_t k) { return at(nullptr, k); }
    static attrib_record none() { return attrib_record{}; }
};

}  // namespace codegen_test
