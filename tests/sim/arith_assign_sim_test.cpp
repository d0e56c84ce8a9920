// Compound assignments compiled by the real compiler and run on the
// simulator: every operator at 8, 16, 24 and 32 bits on an object in the
// stack frame, in access RAM, in banked RAM and behind a pointer, by a
// variable and by constants (among them the ones the rules treat
// specially), with the value of the assignment used and not used, against
// the value C gives. One compiler run per width, every case on one load.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "harness.h"

using namespace kz;

namespace {

// Where the assigned object lives: behind a pointer the assignment is
// either the function's value or its only statement.
enum place { FRAME, ACCESS, BANKED, POINTER, POINTER_STMT };
const char *const place_names[] = {"frame", "access", "banked", "pointer", "pointer_stmt"};
const place places[] = {FRAME, ACCESS, BANKED, POINTER, POINTER_STMT};

struct width {
    int bytes;
    const char *signed_type, *unsigned_type;
    std::vector<uint32_t> edges;      // values of x and y
    std::vector<uint32_t> constants;  // right operands written as constants
};

const width widths[] = {
    {1, "signed char", "unsigned char", {0x00, 0x01, 0x7F, 0x80, 0xFF, 0x5A}, {0, 1, 0xFF, 2, 0x10, 0x80, 0xF7, 0x05}},
    {2, "int", "unsigned int", {0x0000, 0x0001, 0x7FFF, 0x8000, 0xFFFF, 0x00FF, 0xFF00, 0x1234},
     {0, 1, 0xFFFF, 2, 0x100, 0x8000, 0xFF00, 0x00FF, 0xFFF7, 0x1234}},
    {3, "short long", "unsigned short long", {0x000000, 0x000001, 0x7FFFFF, 0x800000, 0xFFFFFF, 0x00FFFF, 0x123456},
     {0, 1, 0xFFFFFF, 0x100, 0x10000, 0x800000, 0xFF00FF, 0x123456}},
    {4, "long", "unsigned long", {0x00000000, 0x00000001, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF, 0x0000FFFF, 0x12345678},
     {0, 1, 0xFFFFFFFF, 0x100, 0x1000000, 0x80000000, 0xFFFF0000, 0x12345678}},
};

// One compiled function: x op= y (or the constant) on the object at its
// place, returning x afterwards (value not used) or the assignment's value.
struct function_case {
    std::string name;
    place where;
    bool is_signed;
    std::string op;
    bool constant;
    uint32_t k;
    bool value_used;
};

int64_t s_signed(uint32_t v, int bytes) {
    int shift = 64 - 8 * bytes;
    return static_cast<int64_t>(static_cast<uint64_t>(v) << shift) >> shift;
}

// What C gives for x op= y in an object of the width.
uint32_t c_result(const std::string &op, uint32_t x, uint32_t y, int bytes, bool is_signed) {
    int64_t a = is_signed ? s_signed(x, bytes) : x, b = is_signed ? s_signed(y, bytes) : y;
    int64_t r = 0;
    if (op == "+=") r = a + b;
    if (op == "-=") r = a - b;
    if (op == "&=") r = a & b;
    if (op == "|=") r = a | b;
    if (op == "^=") r = a ^ b;
    if (op == "*=") r = a * b;
    if (op == "/=") r = a / b;
    if (op == "%=") r = a % b;
    return harness_truncate(r, bytes);
}

std::string s_literal(uint32_t k, int bytes, bool is_signed) {
    if (is_signed) return "(" + std::to_string(s_signed(k, bytes)) + ")";
    return std::to_string(k) + "u";
}

// The functions of one width and their source: the five operators of every
// width by a variable and by each constant, at every place, signed in the
// frame, in banked RAM and behind the pointer as a statement, unsigned in
// access RAM and behind the pointer as a value; for
// bytes also multiplication by a variable and by constants, division and
// modulus by the constants the rules compile in place.
struct program_text {
    std::string source;                    // the globals
    std::vector<std::string> definitions;  // one per function
    std::vector<function_case> functions;
};

program_text s_program(const width &w, place only) {
    program_text out;
    const char *types[2] = {w.unsigned_type, w.signed_type};
    std::string &s = out.source;
    for (int sign = 0; sign < 2; sign++) {
        std::string t = types[sign];
        std::string tag = sign ? "s" : "u";
        s += t + " b" + tag + ";\n#pragma udata access fast\nnear " + t + " a" + tag + ";\n#pragma udata\n";
    }
    auto add = [&](place where, bool is_signed, const std::string &op, bool constant, uint32_t k) {
        for (int used = 0; used < 2; used++) {
            if ((where == POINTER && !used) || (where == POINTER_STMT && used)) continue;
            function_case f{"", where, is_signed, op, constant, k, used == 1};
            static const char *const op_names[] = {"add", "sub", "and", "or", "xor", "mul", "div", "mod"};
            static const std::string ops[] = {"+=", "-=", "&=", "|=", "^=", "*=", "/=", "%="};
            int o = 0;
            while (ops[o] != op) o++;
            f.name = std::string(op_names[o]) + "_" + place_names[where] + (is_signed ? "_s" : "_u") +
                     (constant ? "_k" + std::to_string(k) : "_v") + (used ? "_used" : "");
            std::string t = is_signed ? w.signed_type : w.unsigned_type;
            std::string tag = is_signed ? "s" : "u";
            bool pointer = where == POINTER || where == POINTER_STMT;
            std::string x = where == FRAME ? "x" : where == ACCESS ? "a" + tag : where == BANKED ? "b" + tag : "*p";
            std::string params;
            if (where == FRAME) params = t + " x";
            if (pointer) params = t + " *p";
            if (!constant) params += (params.empty() ? "" : ", ") + t + " y";
            if (params.empty()) params = "void";
            std::string y = constant ? s_literal(k, w.bytes, is_signed) : "y";
            std::string d;
            if (where == POINTER_STMT)
                d = "void " + f.name + "(" + params + ") {\n    " + x + " " + op + " " + y + ";\n}\n";
            else
                d = t + " " + f.name + "(" + params + ") {\n    " +
                    (used ? "return " + x + " " + op + " " + y + ";\n}\n"
                          : x + " " + op + " " + y + "; return " + x + ";\n}\n");
            out.definitions.push_back(d);
            out.functions.push_back(f);
        }
    };
    for (place where : places) {
        if (where != only) continue;
        bool is_signed = where == FRAME || where == BANKED || where == POINTER_STMT;
        for (const char *op : {"+=", "-=", "&=", "|=", "^="}) {
            add(where, is_signed, op, false, 0);
            for (uint32_t k : w.constants) add(where, is_signed, op, true, k);
        }
        if (w.bytes != 1) continue;
        for (bool sign : {false, true}) {
            add(where, sign, "*=", false, 0);
            for (uint32_t k : {1u, 2u, 4u, 8u, 16u, 0x80u, 0xFFu, 0xFEu, 0xF8u, 3u}) add(where, sign, "*=", true, k);
            for (uint32_t k : sign ? std::vector<uint32_t>{1, 0xFF} : std::vector<uint32_t>{1, 2, 16, 0x80})
                add(where, sign, "/=", true, k);
            for (uint32_t k : sign ? std::vector<uint32_t>{1, 0xFF} : std::vector<uint32_t>{1, 2, 16, 0x80})
                add(where, sign, "%=", true, k);
        }
    }
    // Multiply and divide assignments by the constants compiled without a
    // library call.
    if (w.bytes == 2 && only == BANKED) {
        add(BANKED, true, "*=", true, 2);
        add(BANKED, true, "*=", true, 4);
        add(BANKED, false, "/=", true, 0x100);
    }
    if (w.bytes == 4 && only == BANKED) {
        add(BANKED, true, "*=", true, 0xFFFFFFFF);
        add(BANKED, false, "*=", true, 0x100);
        add(BANKED, false, "/=", true, 0x100);
    }
    if (w.bytes == 4 && only == ACCESS) add(ACCESS, false, "/=", true, 0x100);
    return out;
}

struct table {
    int width;
    place where;
};

class ArithAssignSim : public testing::TestWithParam<table> {};

TEST_P(ArithAssignSim, EveryOperatorAgainstC) {
    const width &w = widths[GetParam().width];
    program_text text = s_program(w, GetParam().where);
    std::string source = text.source;
    for (const std::string &d : text.definitions) source += d;
    harness_program program = harness_build(source);
    ASSERT_TRUE(program.ok) << program.error;
    int n = w.bytes;
    for (const function_case &f : text.functions) {
        std::string tag = f.is_signed ? "s" : "u";
        std::string global = f.where == ACCESS ? "a" + tag : "b" + tag;
        for (uint32_t x : w.edges) {
            std::vector<uint32_t> ys = f.constant ? std::vector<uint32_t>{f.k} : w.edges;
            for (uint32_t y : ys) {
                std::vector<harness_arg> args;
                harness_arg xa = {x, n}, ya = {y, n};
                if (f.where == FRAME) args.push_back(xa);
                if (f.where != FRAME) harness_write(program, global, x, n);
                bool stmt = f.where == POINTER_STMT;
                if (f.where == POINTER || stmt) args.push_back(arg_address(global));
                if (!f.constant) args.push_back(ya);
                harness_result r = harness_call(program, f.name, args, stmt ? 0 : n);
                ASSERT_TRUE(r.ok) << f.name << ": " << r.message;
                uint32_t expected = c_result(f.op, x, y, n, f.is_signed);
                if (!stmt) {
                    EXPECT_EQ(r.value, expected) << f.name << " x " << x << " y " << y;
                }
                if (f.where != FRAME) {
                    EXPECT_EQ(harness_read(program, global, n), expected) << f.name << " x " << x << " y " << y;
                }
            }
        }
    }
}

std::vector<table> s_tables() {
    std::vector<table> out;
    for (int i = 0; i < 4; i++)
        for (place where : places) out.push_back({i, where});
    return out;
}

INSTANTIATE_TEST_SUITE_P(WidthsAndPlaces, ArithAssignSim, testing::ValuesIn(s_tables()),
                         [](const testing::TestParamInfo<table> &info) {
                             return std::to_string(8 * widths[info.param.width].bytes) + "bit_" +
                                    place_names[info.param.where];
                         });

}  // namespace
