// Switch statements on the simulator: 8-, 16-, 24- and 32-bit control
// values taken from a parameter, from globals in access and in banked RAM,
// from behind data and program-memory pointers and from W, with dense and
// sparse case lists, with and without default, with fall-through. Every
// control value of a table is run through every function on one load. And
// the label a __builtin_enum_label places on its statement.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness.h"

using namespace kz;

namespace {

uint32_t width_mask(int bytes) { return bytes >= 4 ? 0xFFFFFFFFu : (1u << (8 * bytes)) - 1; }

// One case list: the case values in source order; a case whose index is in
// `falls` stores its number in the global ft and falls into the next case,
// every other case returns its number (index + 1). The default returns 99;
// without one the function returns 0 after the switch.
struct case_list {
    const char *name;
    std::vector<uint32_t> values;
    std::vector<int> falls;
    bool has_default;
};

bool falls_through(const case_list &l, size_t i) {
    for (int f : l.falls)
        if (static_cast<size_t>(f) == i) return true;
    return false;
}

std::string switch_body(const case_list &l, const std::string &control) {
    std::string s = "switch (" + control + ") {";
    for (size_t i = 0; i < l.values.size(); i++) {
        s += " case " + std::to_string(l.values[i]) + "ul:";
        if (falls_through(l, i))
            s += " ft = " + std::to_string(i + 1) + ";";
        else
            s += " return " + std::to_string(i + 1) + ";";
    }
    if (l.has_default) s += " default: return 99;";
    return s + " } return 0;";
}

// What the function returns for the control value v, and what it leaves in
// ft (which is cleared before the call).
struct outcome {
    uint32_t result, ft;
};
outcome expected(const case_list &l, uint32_t v, int bytes) {
    uint32_t m = width_mask(bytes);
    for (size_t i = 0; i < l.values.size(); i++) {
        if ((l.values[i] & m) != (v & m)) continue;
        uint32_t ft = 0;
        size_t j = i;
        while (j < l.values.size() && falls_through(l, j)) ft = static_cast<uint32_t>(++j);
        // A fall-through off the last case leaves the switch.
        return {j < l.values.size() ? static_cast<uint32_t>(j + 1) : 0u, ft};
    }
    return {l.has_default ? 99u : 0u, 0};
}

std::vector<case_list> case_lists(int bytes) {
    std::vector<case_list> lists = {
        {"dense", {0, 1, 2, 3, 4, 5, 6, 7}, {}, true},
        {"fall", {3, 2, 1, 9}, {0, 1}, false},
    };
    std::vector<uint32_t> sparse = {0x80, 0x7F, 0xFF, 0};
    if (bytes >= 2) sparse = {0x100, 0x8000, 0xFFFF, 0x7FFF, 0x00FF, 1};
    if (bytes >= 3) sparse.insert(sparse.end(), {0x10000, 0xFFFFFF, 0x800000});
    if (bytes >= 4) sparse.insert(sparse.end(), {0x80000000u, 0xFFFFFFFFu, 0x01000000, 0x00FF00FF});
    lists.push_back({"sparse", sparse, {}, true});
    lists.push_back({"sparse_nodef", sparse, {2}, false});
    lists.push_back({"one", {sparse[1]}, {}, true});
    lists.push_back({"none", {}, {}, false});
    return lists;
}

// The control values tried: every case value of every list, its
// neighbours, and the edges of the width.
std::vector<uint32_t> control_values(int bytes) {
    std::vector<uint32_t> v;
    for (const case_list &l : case_lists(bytes))
        for (uint32_t c : l.values)
            for (uint32_t d : {c, c + 1, c - 1}) v.push_back(d & width_mask(bytes));
    v.push_back(width_mask(bytes));
    v.push_back(width_mask(bytes) >> 1);
    return v;
}

// Where a function finds its control value.
enum place { PARAMETER, ACCESS_GLOBAL, BANKED_GLOBAL, THROUGH_RAM_POINTER, THROUGH_ROM_POINTER, THROUGH_FAR_ROM, IN_W };
const place places[] = {PARAMETER,           ACCESS_GLOBAL,       BANKED_GLOBAL, THROUGH_RAM_POINTER,
                        THROUGH_ROM_POINTER, THROUGH_FAR_ROM,     IN_W};
const char *const place_names[] = {"param", "near", "far", "ptr", "rom", "farrom", "w"};

std::string function_name(int bytes, const case_list &l, place where) {
    return std::string("sw") + std::to_string(bytes * 8) + "_" + l.name + "_" + place_names[where];
}

// Each table by both compilers.
class SwitchSim : public testing::TestWithParam<harness_compiler> {};

TEST_P(SwitchSim, EveryWidthCaseListAndPlaceOfTheControlValue) {
    std::string s = "unsigned char ft, zero;\n";
    for (int bytes = 1; bytes <= 4; bytes++) {
        std::string t = harness_unsigned_type(bytes), n = std::to_string(bytes * 8);
        s += "far " + t + " f" + n + "; " + t + " *p" + n + ";\n";
        s += "#pragma udata access acs" + n + "\nnear " + t + " a" + n + ";\n#pragma udata\n";
        // The control values in program memory, reached by index through a
        // near and a far program-memory pointer.
        std::vector<uint32_t> values = control_values(bytes);
        s += "rom " + t + " r" + n + "[" + std::to_string(values.size()) + "] = {";
        for (size_t i = 0; i < values.size(); i++) s += (i ? ", " : "") + std::to_string(values[i]) + "ul";
        s += "};\n";
        for (const case_list &l : case_lists(bytes))
            for (place where : places) {
                if (where == IN_W && bytes != 1) continue;
                std::string f = function_name(bytes, l, where);
                switch (where) {
                case PARAMETER: s += "unsigned char " + f + "(" + t + " v) { " + switch_body(l, "v") + " }\n"; break;
                case ACCESS_GLOBAL:
                    s += "unsigned char " + f + "(" + t + " v) { a" + n + " = v; " + switch_body(l, "a" + n) + " }\n";
                    break;
                case BANKED_GLOBAL:
                    s += "unsigned char " + f + "(" + t + " v) { f" + n + " = v; " + switch_body(l, "f" + n) + " }\n";
                    break;
                case THROUGH_RAM_POINTER:
                    s += "unsigned char " + f + "(" + t + " v) { f" + n + " = v; p" + n + " = &f" + n + "; " +
                         switch_body(l, "*p" + n) + " }\n";
                    break;
                case THROUGH_ROM_POINTER:
                    s += "unsigned char " + f + "(rom " + t + " *q) { " + switch_body(l, "*q") + " }\n";
                    break;
                case THROUGH_FAR_ROM:
                    s += "unsigned char " + f + "(far rom " + t + " *q) { " + switch_body(l, "*q") + " }\n";
                    break;
                case IN_W:
                    s += "unsigned char " + f + "(" + t + " v) { " + switch_body(l, "(unsigned char)(v ^ zero)") +
                         " }\n";
                    break;
                }
            }
    }
    harness_program program = harness_build(s, harness_options_of(GetParam()));
    ASSERT_TRUE(program.ok) << program.error;
    for (int bytes = 1; bytes <= 4; bytes++) {
        std::vector<uint32_t> values = control_values(bytes);
        std::string rom = "r" + std::to_string(bytes * 8);
        for (const case_list &l : case_lists(bytes))
            for (place where : places) {
                if (where == IN_W && bytes != 1) continue;
                std::string f = function_name(bytes, l, where);
                for (size_t i = 0; i < values.size(); i++) {
                    uint32_t v = values[i];
                    harness_arg arg{v, bytes};
                    if (where == THROUGH_ROM_POINTER) arg = arg_address(rom, static_cast<uint32_t>(i * bytes));
                    if (where == THROUGH_FAR_ROM) arg = arg_address(rom, static_cast<uint32_t>(i * bytes), 3);
                    harness_write(program, "ft", 0, 1);
                    harness_result r = harness_call(program, f, {arg}, 1);
                    ASSERT_TRUE(r.ok) << f << ": " << r.message;
                    outcome want = expected(l, v, bytes);
                    EXPECT_EQ(r.value, want.result) << f << "(" << v << ")";
                    EXPECT_EQ(harness_read(program, "ft", 1), want.ft) << f << "(" << v << ")";
                }
            }
    }
}

}  // namespace

// A statement marked by __builtin_enum_label: its label lands on the
// statement's first instruction, after the code of the statement before it
// and inside the function.
TEST_P(SwitchSim, EnumLabelsMarkTheirStatement) {
    harness_program program = harness_build(
        "unsigned char g, h;\n"
        "void mark(unsigned char v) {\n"
        "    g = 1;\n"
        "    __builtin_enum_label(\"here_\", 3);\n"
        "    h = v;\n"
        "}\n"
        "void after(void) { }\n",
        harness_options_of(GetParam()));
    ASSERT_TRUE(program.ok) << program.error;
    harness_result r = harness_call(program, "mark", {arg8(0x5A)}, 0);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(harness_read(program, "h", 1), 0x5Au);
    uint32_t mark = harness_address(program, "mark"), here = harness_address(program, "here_3");
    EXPECT_GT(here, mark);
    EXPECT_LT(here, harness_address(program, "after"));
}

INSTANTIATE_TEST_SUITE_P(BothCompilers, SwitchSim, testing::Values(HARNESS_EXTENDED, HARNESS_TRADITIONAL),
                         [](const testing::TestParamInfo<harness_compiler> &info) {
                             return std::string(harness_compiler_name(info.param));
                         });
