// A module opened for code generation, output code built by hand, and its
// text after the optimizer's passes.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "codegen/genkz.h"
#include "codegen/genkztmp.h"
#include "codegen/inst.h"
#include "codegen/ocode.h"
#include "codegen/olayer.h"
#include "common/cerror.h"
#include "compiler/main.h"
#include "frontend/symtbl.h"
#include "optimizer/optkz.h"
#include "translate/ptrans.h"
#include "translate/trnkz.h"
#include "translate/trnlayer.h"

namespace optimizer_test {

using namespace kz;

class Optimizer : public ::testing::Test {
public:
    void SetUp() override {
        error_reset_for_tests();
        sym_reset_for_tests();
        tmp_reset_for_tests();
        error_level = 3;
        setObjectFileName("/work/out/prog.o");
        set_default_range(ROM_LOC, NEAR_RANGE);
        SetProcessor(330);
        yyfilename = "t.c";
        yylineno = 1;
        sym_begin_module();
        trnInitialize();
        genInit();
    }
    void TearDown() override {
        opt_varlocate_reset_for_tests();
        error_reset_for_tests();
        sym_reset_for_tests();
        tmp_reset_for_tests();
        setObjectFileName("");
    }

    // A file-scope char variable in banked RAM.
    static sym_record *variable(const char *name) {
        type_record *type = type_copy(char_type);
        type->location = RAM_LOC;
        type->range = FAR_RANGE;
        sym_record *sym = sym_create_symbol(name, type, EXTERNAL_LINKAGE, NO_SCLASS);
        sym_declare_symbol(sym, 1, NO_POS);
        return sym;
    }

    // The same in the access bank.
    static sym_record *near_variable(const char *name) {
        sym_record *sym = variable(name);
        sym->data.var.type->range = NEAR_RANGE;
        return sym;
    }
    // A volatile one in the access bank.
    static sym_record *volatile_variable(const char *name) {
        sym_record *sym = near_variable(name);
        sym->data.var.type->is_volatile = 1;
        return sym;
    }

    // A void function (or one returning the given type); with a section
    // name it counts as generated into it.
    static sym_record *function(const char *name, const char *section = nullptr, const type_record *returns = nullptr) {
        type_record *type = type_create();
        type->kind = FUNCTION_TYPE;
        type->location = ROM_LOC;
        type->range = NEAR_RANGE;
        type->next = type_copy(returns ? returns : void_type);
        sym_record *sym = sym_create_symbol(name, type, EXTERNAL_LINKAGE, NO_SCLASS);
        sym_declare_symbol(sym, 1, NO_POS);
        if (section) {
            sym->section_known = 1;
            sym->section_name = strdup(section);
        }
        return sym;
    }
};

// Builds one list node by node, each at line 1 of "t.c".
struct code {
    ocode_t *head = nullptr;
    ocode_t *add(ocode_t *node) {
        head = objAppend(head, node);
        return node;
    }
    ocode_t *inst(inst_t *ins) { return add(ocodeInst(ins, {1, "t.c"})); }
    void nops(int n) {
        for (int i = 0; i < n; i++) inst(ikz_NOP());
    }
    ocode_t *label(sym_record *sym = nullptr) { return add(ocodeLabel(sym, {1, "t.c"})); }
    ocode_t *begin(sym_record *f) { return add(ocodeBFunct(f, {1, "t.c"})); }
    ocode_t *end(sym_record *f) { return add(ocodeEFunct(f, {1, "t.c"})); }
};

// The list as text: instructions as the listing shows them, a run of NOPs
// as "nop*N", labels as "name:" (a label without symbol "?:", one that the
// object file gets marked "!"), function marks as "{name" and "}".
inline std::string text(const ocode_t *list) {
    std::string out;
    int nops = 0;
    auto put = [&](const std::string &s) {
        if (nops) {
            std::string run = nops == 1 ? "nop" : "nop*" + std::to_string(nops);
            nops = 0;
            out += (out.empty() ? "" : "; ") + run;
        }
        if (!s.empty()) out += (out.empty() ? "" : "; ") + s;
    };
    for (const ocode_t *n = list; n; n = n->next) {
        switch (n->type) {
        case OC_INST:
            if (n->data.inst.ins->opcode == NOP) {
                nops++;
                continue;
            }
            put(inst_print(n->data.inst.ins));
            break;
        case OC_LABEL:
            put(std::string(n->data.label.sym ? n->data.label.sym->name : "?") + ":" +
                (n->data.label.used_in_relocation ? "!" : ""));
            break;
        case OC_BFUNCT: put(std::string("{") + n->data.funct.sym->name); break;
        case OC_EFUNCT: put("}"); break;
        default: put("pseudo " + std::to_string(n->type)); break;
        }
    }
    put("");
    return out;
}

}  // namespace optimizer_test
