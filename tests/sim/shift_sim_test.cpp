// Shifts and complements of 8, 16, 24 and 32 bits compiled by the real
// compiler and run on the simulator: x << n, x >> n, x <<= n, x >>= n and ~x
// with the operand in a parameter, in banked and in access RAM, behind a
// pointer, in program memory and computed, the result returned, stored to a
// global or to a local; by every constant count below the width and by run-time
// counts. Right shifts are logical whatever the operand's signedness. Every
// table runs through both compilers; one compiler run per width and form,
// every case on one load.
#include <gtest/gtest.h>

#include <functional>

#include "harness.h"

using namespace kz;

namespace {

struct width {
    int bits;
    const char *type;  // the unsigned type
    const char *signed_type;
};
const width widths[] = {{8, "unsigned char", "signed char"},
                        {16, "unsigned int", "int"},
                        {24, "unsigned short long", "short long"},
                        {32, "unsigned long", "long"}};

uint32_t mask_of(int bits) { return bits == 32 ? 0xFFFFFFFFu : (1u << bits) - 1; }

// Values with the top and the bottom bits set, and patterns across the
// byte boundaries.
std::vector<uint32_t> values_of(int bits) {
    uint32_t m = mask_of(bits), top = 1u << (bits - 1);
    return {0, 1, top, m, top | 1, 0xA55A3CC3u & m, 0x5AC3A55Au & m};
}

uint32_t shifted(int bits, bool left, uint32_t x, uint32_t n) {
    if (n >= static_cast<uint32_t>(bits)) return 0;
    uint64_t v = left ? static_cast<uint64_t>(x) << n : static_cast<uint64_t>(x) >> n;
    return static_cast<uint32_t>(v) & mask_of(bits);
}

// Where the operand is, and what becomes of the result. Each form is a
// function body in which `a` is the parameter holding the value (or q a
// pointer to it in program memory) and the shift's count is a constant or
// the parameter n.
struct form {
    const char *name;
    const char *body;  // E(X) is the shift (or the complement) of X; the assignment forms use OP= N
    bool rom;          // the value is passed as a pointer into program memory
};

// Value forms: the shift (or complement) of an operand, returned or stored.
const form value_forms[] = {
    {"param", "return E(a);", false},
    {"sparam", "return E((S)a);", false},
    {"banked", "gb = a; return E(gb);", false},
    {"access", "ga = a; return E(ga);", false},
    {"pointer", "gb = a; pb = &gb; return E(*pb);", false},
    {"pointer_to_local", "T x; gb = a; pb = &gb; x = E(*pb); return x;", false},
    {"pointer_to_banked", "gb = a; pb = &gb; gb2 = E(*pb); return gb2;", false},
    {"computed", "return E((T)(a ^ zero));", false},
    {"to_banked", "gb = a; gb2 = E(gb); return gb2;", false},
    {"to_access", "ga = a; ga2 = E(ga); return ga2;", false},
    {"in_place_banked", "gb = a; gb = E(gb); return gb;", false},
    {"from_param_to_banked", "gb2 = E(a); return gb2;", false},
    {"to_local", "T x; x = E(a); return x;", false},
    {"local_in_place", "T x; x = a; x = E(x); return x;", false},
    {"rom", "return E(*q);", true},
    {"rom_to_banked", "gb2 = E(*q); return gb2;", true},
    {"rom_to_local", "T x; x = E(*q); return x;", true},
};

// Assignment forms: the shift-assign of an lvalue, whose new value is
// returned from the lvalue (or as the expression's value).
const form assign_forms[] = {
    {"a_param", "a OP= N; return a;", false},
    {"a_banked", "gb = a; gb OP= N; return gb;", false},
    {"a_access", "ga = a; ga OP= N; return ga;", false},
    {"a_volatile", "gv = a; gv OP= N; return gv;", false},
    {"a_pointer", "T x; gb = a; pb = &gb; x = (*pb OP= N); return x;", false},
    {"a_pointer_statement", "gb = a; pb = &gb; *pb OP= N; return gb;", false},
    {"a_local", "T x; x = a; x OP= N; return x;", false},
    {"a_value", "gb = a; return gb OP= N;", false},
};

std::string replace_all(std::string s, const std::string &from, const std::string &to) {
    for (size_t at = 0; (at = s.find(from, at)) != std::string::npos; at += to.size()) s.replace(at, from.size(), to);
    return s;
}

std::string globals(const width &w) {
    std::string t = w.type;
    return "#pragma udata access fast\nnear " + t + " ga, ga2;\n#pragma udata\n" + t +
           " gb, gb2, zero, *pb;\nvolatile " + t + " gv;\n";
}

struct call_case {
    std::string function;
    bool rom;
    bool variable;
    std::function<uint32_t(uint32_t, uint32_t)> expected;  // of the value and the count
    std::vector<uint32_t> counts;                          // for a variable count
};

// Calls every function on every value (and count); the rom forms read the
// value from a table in program memory.
void run_cases(harness_compiler compiler, const width &w, const std::string &source,
               const std::vector<call_case> &cases) {
    std::vector<uint32_t> values = values_of(w.bits);
    std::string src = source;
    int bytes = w.bits / 8;
    src += std::string("rom ") + w.type + " table[] = {";
    for (uint32_t v : values) src += std::to_string(v) + "u, ";
    src += "};\n";
    harness_program program = harness_build(src, harness_options_of(compiler));
    ASSERT_TRUE(program.ok) << program.error;
    for (const call_case &c : cases) {
        std::vector<uint32_t> counts = c.variable ? c.counts : std::vector<uint32_t>{0};
        for (size_t i = 0; i < values.size(); i++)
            for (uint32_t n : counts) {
                std::vector<harness_arg> args;
                if (c.rom)
                    args.push_back(arg_address("table", static_cast<uint32_t>(i * bytes)));
                else
                    args.push_back({values[i], bytes});
                if (c.variable) args.push_back(arg8(n));
                harness_result r = harness_call(program, c.function, args, bytes);
                ASSERT_TRUE(r.ok) << c.function << ": " << r.message;
                EXPECT_EQ(r.value, c.expected(values[i], n))
                    << c.function << "(0x" << std::hex << values[i] << ", " << std::dec << n << ")";
            }
    }
}

std::string function_of(const width &w, const std::string &name, const form &f, const std::string &body,
                        bool variable) {
    std::string params = f.rom ? std::string("rom ") + w.type + " *q" : std::string(w.type) + " a";
    if (variable) params += ", unsigned char n";
    std::string b = replace_all(body, "S", w.signed_type);
    b = replace_all(b, "T x", std::string(w.type) + " x");
    b = replace_all(b, "(T)", std::string("(") + w.type + ")");
    return std::string(w.type) + " " + name + "(" + params + ") { " + b + " }\n";
}

// E(X) in a form's body replaced by X op count (or by what op gives).
std::string expanded(const std::string &body, const std::string &op, const std::string &count) {
    std::string b = body;
    size_t at;
    while ((at = b.find("E(")) != std::string::npos) {
        int depth = 0;
        size_t end = at + 1;
        for (; end < b.size(); end++) {
            if (b[end] == '(') depth++;
            if (b[end] == ')' && --depth == 0) break;
        }
        std::string x = b.substr(at + 2, end - at - 2);
        b.replace(at, end - at + 1, count.empty() ? op + "(" + x + ")" : "(" + x + ") " + op + " " + count);
    }
    return b;
}

// The shifts of a width in each form, by every constant count below the
// width (and 8 and 9 for a byte) and by a run-time count (0, 1, the width
// less 1; 8 and 255 for a byte); body gives a form's function body for a
// direction and a count.
using body_of = std::function<std::string(const form &, bool left, const std::string &count)>;
template <size_t N>
void shifts(harness_compiler compiler, const width &w, const form (&forms)[N], const body_of &body) {
    std::vector<uint32_t> constants;
    for (int k = 0; k < w.bits; k++) constants.push_back(k);
    if (w.bits == 8) constants.insert(constants.end(), {8, 9});
    std::vector<uint32_t> run_time = {0, 1, static_cast<uint32_t>(w.bits - 1)};
    if (w.bits == 8) run_time.insert(run_time.end(), {8, 255});
    int bits = w.bits;
    // One program per direction: both would not fit in program memory
    // unoptimized at 32 bits.
    for (bool left : {true, false}) {
        std::string src = globals(w);
        std::vector<call_case> cases;
        for (const form &f : forms) {
            std::string prefix = std::string(left ? "shl_" : "shr_") + f.name + "_";
            for (uint32_t k : constants) {
                // The translator drops a shift by the constant 0 but of a
                // volatile operand; elsewhere it is a plain copy.
                if (k == 0 && std::string(f.name) != "a_volatile") continue;
                src += function_of(w, prefix + std::to_string(k), f, body(f, left, std::to_string(k)), false);
                cases.push_back({prefix + std::to_string(k),
                                 f.rom,
                                 false,
                                 [bits, left, k](uint32_t x, uint32_t) { return shifted(bits, left, x, k); },
                                 {}});
            }
            src += function_of(w, prefix + "n", f, body(f, left, "n"), true);
            cases.push_back({prefix + "n", f.rom, true,
                             [bits, left](uint32_t x, uint32_t n) { return shifted(bits, left, x, n); }, run_time});
        }
        run_cases(compiler, w, src, cases);
    }
}

void value_shifts(harness_compiler compiler, const width &w) {
    shifts(compiler, w, value_forms, [](const form &f, bool left, const std::string &count) {
        return expanded(f.body, left ? "<<" : ">>", count);
    });
}

void assign_shifts(harness_compiler compiler, const width &w) {
    shifts(compiler, w, assign_forms, [](const form &f, bool left, const std::string &count) {
        return replace_all(f.body, "OP= N", std::string(left ? "<<= " : ">>= ") + count);
    });
}

void complements(harness_compiler compiler, const width &w) {
    std::string src = globals(w);
    std::vector<call_case> cases;
    uint32_t m = mask_of(w.bits);
    auto expected = [m](uint32_t x, uint32_t) { return ~x & m; };
    for (const form &f : value_forms) {
        std::string name = std::string("com_") + f.name;
        src += function_of(w, name, f, expanded(f.body, "~", ""), false);
        cases.push_back({name, f.rom, false, expected, {}});
    }
    // A complement of a complement, and of a shift, computed in place.
    src += std::string(w.type) + " com_com(" + w.type + " a) { gb = ~(" + w.type + ")~a; return gb; }\n";
    src += std::string(w.type) + " com_shl(" + w.type + " a) { gb = ~(" + w.type + ")(a << 3); return gb; }\n";
    cases.push_back({"com_com", false, false, [m](uint32_t x, uint32_t) { return x & m; }, {}});
    int bits = w.bits;
    cases.push_back(
        {"com_shl", false, false, [m, bits](uint32_t x, uint32_t) { return ~shifted(bits, true, x, 3) & m; }, {}});
    run_cases(compiler, w, src, cases);
}

// Each table by both compilers.
struct shift_param {
    harness_compiler compiler;
    int width;  // index into widths
};
class ShiftSim : public testing::TestWithParam<shift_param> {};

TEST_P(ShiftSim, ValueShifts) { value_shifts(GetParam().compiler, widths[GetParam().width]); }
TEST_P(ShiftSim, ShiftAssignments) { assign_shifts(GetParam().compiler, widths[GetParam().width]); }
TEST_P(ShiftSim, Complements) { complements(GetParam().compiler, widths[GetParam().width]); }

INSTANTIATE_TEST_SUITE_P(Widths, ShiftSim,
                         testing::Values(shift_param{HARNESS_EXTENDED, 0}, shift_param{HARNESS_EXTENDED, 1},
                                         shift_param{HARNESS_EXTENDED, 2}, shift_param{HARNESS_EXTENDED, 3},
                                         shift_param{HARNESS_TRADITIONAL, 0}, shift_param{HARNESS_TRADITIONAL, 1},
                                         shift_param{HARNESS_TRADITIONAL, 2}, shift_param{HARNESS_TRADITIONAL, 3}),
                         [](const testing::TestParamInfo<shift_param> &info) {
                             return std::string(harness_compiler_name(info.param.compiler)) + "_bits" +
                                    std::to_string(widths[info.param.width].bits);
                         });

// Shift assignments of values in program memory, by both compilers: x <<= n
// and x >>= n where x is a program-memory global or a member of one, or is
// reached through a program-memory pointer (TBLPTR), by constant counts and
// by counts in a parameter, a local, a global, behind a pointer and computed
// into W, count 0 included. The value left in program memory and the value
// the function returns are both checked against C (the simulator's TBLWT
// writes program memory). One compiler run per width, compiler, setting and
// direction.

// Where the shifted value lies in program memory: a global of its own, a
// cell a parameter q points at, the member v (at offset 1) of a structure,
// directly or through a parameter qs.
enum rom_place { ROM_GLOBAL, ROM_POINTER, ROM_MEMBER, ROM_MEMBER_POINTER };
struct rom_object {
    const char *name;       // the program-memory object
    uint32_t offset;        // of the value in it
    const char *parameter;  // the pointer parameter, with T for the value's type; empty: none
};
const rom_object rom_objects[] = {
    {"gr", 0, ""}, {"cell", 0, "rom T *q"}, {"rw", 1, ""}, {"rw", 1, "rom struct wrap *qs"}};

// The forms: a function body in which OP is the shift-assignment operator
// and n is the count's parameter. A form with a constant count has K for it.
struct rom_form {
    const char *name;
    const char *body;
    rom_place place;
    bool constant;  // the count is the constant K; otherwise the parameter n feeds it
};
const rom_form rom_forms[] = {
    {"global_const", "gr OP K; return gr;", ROM_GLOBAL, true},
    {"pointer_const", "*q OP K; return *q;", ROM_POINTER, true},
    {"global_param", "gr OP n; return gr;", ROM_GLOBAL, false},
    {"pointer_param", "*q OP n; return *q;", ROM_POINTER, false},
    {"pointer_local", "unsigned char pad, m; pad = 0; m = n; *q OP m; return *q;", ROM_POINTER, false},
    {"pointer_local0", "unsigned char m; m = n; *q OP m; return *q;", ROM_POINTER, false},
    {"pointer_global", "gn = n; *q OP gn; return *q;", ROM_POINTER, false},
    {"pointer_through", "gn = n; pn = &gn; *q OP *pn; return *q;", ROM_POINTER, false},
    {"pointer_w", "*q OP (unsigned char)(n ^ zero); return *q;", ROM_POINTER, false},
    {"global_w", "gr OP (unsigned char)(n ^ zero); return gr;", ROM_GLOBAL, false},
    {"pointer_value", "return *q OP n;", ROM_POINTER, false},
    {"member_param", "rw.v OP n; return rw.v;", ROM_MEMBER, false},
    {"member_const", "rw.v OP K; return rw.v;", ROM_MEMBER, true},
    {"member_pointer", "unsigned char m; m = n; qs->v OP m; return qs->v;", ROM_MEMBER_POINTER, false},
};

struct rom_case {
    std::string function;
    const rom_form *f;
    uint32_t count;  // the constant, or the argument n
};

void rom_shifts(harness_compiler compiler, int bytes) {
    const int bits = bytes * 8;
    const std::string type = harness_unsigned_type(bytes);
    const uint32_t m = mask_of(bits), top = 1u << (bits - 1);
    const std::vector<uint32_t> values = {0, 1, top, m, top | 1, 0xA55A3CC3u & m};
    std::vector<uint32_t> counts = {0, 1, 2, 3, 4, 5, 7};
    if (bits == 8) counts.insert(counts.end(), {8, 9, 12, 15});
    else counts.insert(counts.end(), {8, 9, static_cast<uint32_t>(bits - 1)});
    if (bits >= 24) counts.insert(counts.end(), {16, 17});

    for (const char *setting : {"", "-O-"}) {
        for (bool left : {true, false}) {
            std::string src = "rom " + type + " gr;\nrom " + type + " cell;\nstruct wrap { unsigned char pad; " + type +
                              " v; };\nrom struct wrap rw;\nunsigned char gn, zero, *pn;\n";
            std::vector<rom_case> cases;
            for (const rom_form &f : rom_forms) {
                std::string params = replace_all(rom_objects[f.place].parameter, "T", type);
                if (!f.constant) params += std::string(params.empty() ? "" : ", ") + "unsigned char n";
                if (params.empty()) params = "void";
                std::string body = replace_all(f.body, "OP", left ? "<<=" : ">>=");
                for (uint32_t k : counts) {
                    std::string name = std::string(left ? "shl_" : "shr_") + f.name + (f.constant ? "_" + std::to_string(k) : "");
                    if (f.constant || k == counts.front())
                        src += type + " " + name + "(" + params + ") { " +
                               replace_all(body, "K", std::to_string(k)) + " }\n";
                    cases.push_back({name, &f, k});
                }
            }
            harness_options options = harness_options_of(compiler);
            if (*setting) options.compiler_options.push_back(setting);
            harness_program program = harness_build(src, options);
            ASSERT_TRUE(program.ok) << setting << ": " << program.error;
            for (const rom_case &c : cases)
                for (uint32_t x : values) {
                    const rom_object &o = rom_objects[c.f->place];
                    harness_write_rom(program, o.name, x, bytes, o.offset);
                    std::vector<harness_arg> args;
                    if (*o.parameter) args.push_back(arg_address(o.name));
                    if (!c.f->constant) args.push_back(arg8(c.count));
                    harness_result r = harness_call(program, c.function, args, bytes);
                    std::string what = std::string(setting) + " " + c.function + "(" + std::to_string(x) + ", " +
                                       std::to_string(c.count) + ")";
                    ASSERT_TRUE(r.ok) << what << ": " << r.message;
                    uint32_t want = shifted(bits, left, x, c.count);
                    EXPECT_EQ(r.value, want) << what;
                    EXPECT_EQ(harness_read_rom(program, o.name, bytes, o.offset), want) << what << " leaves " << o.name;
                }
        }
    }
}

struct rom_shift_param {
    harness_compiler compiler;
    int bytes;
};

class RomShiftSim : public testing::TestWithParam<rom_shift_param> {};

TEST_P(RomShiftSim, ShiftAssignmentsInProgramMemory) { rom_shifts(GetParam().compiler, GetParam().bytes); }

INSTANTIATE_TEST_SUITE_P(Widths, RomShiftSim,
                         testing::Values(rom_shift_param{HARNESS_EXTENDED, 1}, rom_shift_param{HARNESS_EXTENDED, 2},
                                         rom_shift_param{HARNESS_EXTENDED, 3}, rom_shift_param{HARNESS_EXTENDED, 4},
                                         rom_shift_param{HARNESS_TRADITIONAL, 1},
                                         rom_shift_param{HARNESS_TRADITIONAL, 2},
                                         rom_shift_param{HARNESS_TRADITIONAL, 3},
                                         rom_shift_param{HARNESS_TRADITIONAL, 4}),
                         [](const testing::TestParamInfo<rom_shift_param> &info) {
                             return std::string(harness_compiler_name(info.param.compiler)) + "_bits" +
                                    std::to_string(info.param.bytes * 8);
                         });

}  // namespace
