// A module opened for code generation, as the translation pass opens it,
// and helpers that show output code as text.
#pragma once

#include <gtest/gtest.h>

#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "codegen/genkz.h"
#include "codegen/genkztmp.h"
#include "codegen/inst.h"
#include "codegen/ocode.h"
#include "codegen/olayer.h"
#include "codegen/stkanalysis.h"
#include "common/cerror.h"
#include "compiler/main.h"
#include "frontend/initdata.h"
#include "frontend/symtbl.h"
#include "translate/ptrans.h"
#include "translate/trnkz.h"
#include "translate/trnlayer.h"

namespace codegen_test {

using namespace kz;

class Codegen : public ::testing::Test {
protected:
    void SetUp() override {
        error_reset_for_tests();
        sym_reset_for_tests();
        tmp_reset_for_tests();
        error_level = 3;
        setObjectFileName("/work/out/prog.o");
        set_default_range(ROM_LOC, NEAR_RANGE);
        SetProcessor(330);
        memory_model = 0;
        lfsr_valid = 1;
        stack_multi_bank_flag = 0;
        stk_analysis_flag = 1;
        StkAdjListStartPtr = StkAdjListPtr = nullptr;
        yyfilename = "t.c";
        yylineno = 1;
        sym_begin_module();
        trnInitialize();
        genInit();
    }
    void TearDown() override {
        error_reset_for_tests();
        sym_reset_for_tests();
        tmp_reset_for_tests();
        setObjectFileName("");
        stk_analysis_flag = 0;
        lfsr_valid = 0;
        StkAdjListStartPtr = StkAdjListPtr = nullptr;
    }

    // A file-scope char variable; near ones lie in the access bank.
    static sym_record *variable(const char *name, int range = FAR_RANGE, int size = 1) {
        type_record *type = type_copy(char_type);
        type->location = RAM_LOC;
        type->range = range;
        if (size > 1) {
            type_record *array = type_create();
            array->kind = ARRAY_TYPE;
            array->location = RAM_LOC;
            array->range = range;
            array->data.array.count = size;
            array->next = type;
            type = array;
        }
        sym_record *sym = sym_create_symbol(name, type, EXTERNAL_LINKAGE, NO_SCLASS);
        sym_declare_symbol(sym, 1, NO_POS);
        return sym;
    }

    // A function symbol returning a type of the given size (0 void, 1 char,
    // 2 int, 4 long).
    static sym_record *function(const char *name, int return_size = 0) {
        type_record *returns = type_copy(return_size == 0   ? void_type
                                         : return_size == 1 ? char_type
                                         : return_size == 2 ? int_type
                                                            : long_int_type);
        type_record *type = type_create();
        type->kind = FUNCTION_TYPE;
        type->location = ROM_LOC;
        type->range = NEAR_RANGE;
        type->is_prototyped = 1;
        type->next = returns;
        sym_record *sym = sym_create_symbol(name, type, EXTERNAL_LINKAGE, NO_SCLASS);
        sym_declare_symbol(sym, 1, {3, "t.c"});  // declared at line 3
        return sym;
    }

    // The stack-usage deltas recorded so far, in order.
    static std::vector<int> stack_deltas() {
        std::vector<int> deltas;
        for (const stk_analysis_entry *e = StkAdjListStartPtr; e; e = e->next) deltas.push_back(e->delta);
        return deltas;
    }
    static int stack_sum() {
        int sum = 0;
        for (int d : stack_deltas()) sum += d;
        return sum;
    }
};

// Appends one instruction node at line 1 of "t.c".
inline ocode_t *add(ocode_t *list, inst_t *ins) { return objAppendInst(list, ins, {1, "t.c"}); }

// The listing lines of a list (printOcode without the line column and the
// padding); a WORD2 line joins its first word's line after " / ".
inline std::vector<std::string> listing(const ocode_t *list) {
    testing::internal::CaptureStdout();
    for (const ocode_t *n = list; n; n = n->next) printOcode(n, 1);
    std::string out = testing::internal::GetCapturedStdout();
    std::vector<std::string> lines;
    std::istringstream in(out);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        size_t start = line.find("): ");
        if (start != std::string::npos) line = line.substr(start + 3);
        while (!line.empty() && line.back() == ' ') line.pop_back();
        if (line.rfind("word2 ", 0) == 0 && !lines.empty())
            lines.back() += " / " + line.substr(6);
        else
            lines.push_back(line);
    }
    return lines;
}

using lines = std::vector<std::string>;

// The numbers of the diagnostics in captured output, in order.
inline std::vector<int> numbers(const std::string &output) {
    std::vector<int> found;
    std::regex number(R"(\[(\d+)\])");
    for (auto it = std::sregex_iterator(output.begin(), output.end(), number); it != std::sregex_iterator(); ++it)
        found.push_back(std::stoi((*it)[1]));
    return found;
}

// Initial-data items of an automatic aggregate: a byte, or byte `byte` of
// the address of sym + offset; linked in front of next.
inline init_item *value_item(uint8_t v, init_item *next = nullptr) {
    init_item *i = new_init_item(VALUE_INITIALIZER);
    i->value = v;
    i->next = next;
    return i;
}

inline init_item *address_item(sym_record *sym, int32_t offset, int byte, init_item *next = nullptr) {
    init_item *i = new_init_item(ADDRESS_INITIALIZER);
    i->sym = sym;
    i->offset = offset;
    i->byte = byte;
    i->next = next;
    return i;
}

// The number of nodes of a list, checking the links both ways.
inline int node_count(ocode_t *list) { return ocode_enumerate(list); }

}  // namespace codegen_test
