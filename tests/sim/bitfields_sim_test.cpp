// Bit-fields compiled by the real compiler and run on the simulator: fields
// of every width from 1 to 8 at low, middle and high bit positions, signed
// and unsigned, in access RAM, banked RAM, a stack frame, behind a pointer
// and in program memory; read, tested, complemented (the value and its
// truth), stored from W and from constants (with the value used and not),
// incremented and decremented before and after, and one-bit fields copied
// and complemented into one another. Every
// case starts from a pattern in the structure's bytes and checks all of
// them afterwards against a model, so that a write that disturbs the
// neighbouring bits fails as surely as a wrong field value.
#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "harness.h"

using namespace kz;

namespace {

struct field {
    const char *name;
    int byte, bit, width;
    bool is_signed;
};

// The declaration order lays them out byte by byte from bit 0 upward.
const field fields[] = {
    {"ua", 0, 0, 1, false}, {"ub", 0, 1, 3, false}, {"sc", 0, 4, 1, true}, {"sd", 0, 5, 3, true},
    {"ue", 1, 0, 7, false}, {"uy", 1, 7, 1, false}, {"sf", 2, 0, 2, true},  {"ug", 2, 2, 5, false}, {"uh", 2, 7, 1, false},
    {"ul", 3, 0, 2, false}, {"sm", 3, 2, 6, true},
};
constexpr int BYTES = 4;
using bytes = std::array<uint8_t, BYTES>;

const char *const declarations = R"(
struct f {
    unsigned int ua:1; unsigned int ub:3; signed int sc:1; signed int sd:3;
    unsigned int ue:7; unsigned int uy:1;
    signed int sf:2; unsigned int ug:5; unsigned int uh:1;
    unsigned int ul:2; signed int sm:6;
};
#pragma udata access fast
near struct f ga;
#pragma udata
struct f gb, gs, gp;
struct f *p;
rom struct f gr = {1, 5, 0, 3, 0x25, 1, 1, 17, 1, 2, 21};
)";

uint8_t mask_of(const field &f) { return static_cast<uint8_t>(((1u << f.width) - 1) << f.bit); }

// The field as C reads it, converted to an unsigned char.
uint8_t get(const bytes &b, const field &f) {
    uint32_t m = (1u << f.width) - 1;
    uint32_t raw = (b[f.byte] >> f.bit) & m;
    if (f.is_signed && (raw >> (f.width - 1)) & 1) raw |= ~m;
    return static_cast<uint8_t>(raw);
}
void set(bytes &b, const field &f, uint32_t v) {
    b[f.byte] = static_cast<uint8_t>((b[f.byte] & ~mask_of(f)) | ((v << f.bit) & mask_of(f)));
}

// Where the structure is: the lvalue the functions name, what a function
// does before and after its operation, and whether it is in program memory.
// A field of a frame structure is only stored into here, from W only when
// it has one bit (the other uses reach it through its address in FSR0).
struct place {
    const char *tag;
    const char *lvalue;
    const char *before, *after;
    const char *global;  // the object whose bytes the test sets and checks
    bool rom;
    const char *only;    // the operations done there, when not all
};
const place places[] = {
    {"a", "ga", "", "", "ga", false, nullptr},
    {"b", "gb", "", "", "gb", false, nullptr},
    {"s", "l", "l = gs; ", " gs = l;", "gs", false, " k0 k2 "},
    {"p", "p->", "", "", "gp", false, nullptr},
    {"r", "gr", "", "", "gr", true, nullptr},
};
bool done_at(const place &pl, const char *op, const field &f) {
    if (!pl.only) return true;
    if (f.width == 1 && std::string(op) == "sw") return true;
    return std::string(pl.only).find(std::string(" ") + op + " ") != std::string::npos;
}
std::string member(const place &pl, const field &f) {
    std::string l = pl.lvalue;
    return l.back() == '>' ? l + f.name : l + "." + f.name;
}

// One operation: its C statement (L the field, v the parameter, r the
// result), what it does to the model and what it returns.
struct operation {
    const char *tag;
    const char *statement;
    bool writes;
    std::function<uint8_t(bytes &, const field &, uint8_t v)> model;
};
const std::vector<operation> &operations() {
    static const std::vector<operation> ops = {
        {"rd", "r = L;", false, [](bytes &b, const field &f, uint8_t) { return get(b, f); }},
        {"ts", "if (L) r = 1;", false, [](bytes &b, const field &f, uint8_t) -> uint8_t { return get(b, f) != 0; }},
        {"nt", "if (!L) r = 1;", false, [](bytes &b, const field &f, uint8_t) -> uint8_t { return get(b, f) == 0; }},
        {"ln", "r = !L;", false, [](bytes &b, const field &f, uint8_t) -> uint8_t { return get(b, f) == 0; }},
        {"tn", "r = (L != 0);", false, [](bytes &b, const field &f, uint8_t) -> uint8_t { return get(b, f) != 0; }},
        {"sw", "L = v;", true, [](bytes &b, const field &f, uint8_t v) -> uint8_t { set(b, f, v); return 0; }},
        {"sv", "r = (L = v);", true, [](bytes &b, const field &f, uint8_t v) { set(b, f, v); return get(b, f); }},
        {"k0", "L = 0;", true, [](bytes &b, const field &f, uint8_t) -> uint8_t { set(b, f, 0); return 0; }},
        {"k1", "r = (L = 0xFF);", true, [](bytes &b, const field &f, uint8_t) { set(b, f, 0xFF); return get(b, f); }},
        {"k2", "L = 0x5A;", true, [](bytes &b, const field &f, uint8_t) -> uint8_t { set(b, f, 0x5A); return 0; }},
        {"k3", "r = (L = 0x25);", true, [](bytes &b, const field &f, uint8_t) { set(b, f, 0x25); return get(b, f); }},
        {"pi", "r = ++L;", true, [](bytes &b, const field &f, uint8_t) { set(b, f, get(b, f) + 1); return get(b, f); }},
        {"pd", "r = --L;", true, [](bytes &b, const field &f, uint8_t) { set(b, f, get(b, f) - 1); return get(b, f); }},
        {"qi", "r = L++;", true,
         [](bytes &b, const field &f, uint8_t) { uint8_t old = get(b, f); set(b, f, old + 1); return old; }},
        {"qd", "r = L--;", true,
         [](bytes &b, const field &f, uint8_t) { uint8_t old = get(b, f); set(b, f, old - 1); return old; }},
        {"si", "L++;", true, [](bytes &b, const field &f, uint8_t) -> uint8_t { set(b, f, get(b, f) + 1); return 0; }},
        {"sd", "--L;", true, [](bytes &b, const field &f, uint8_t) -> uint8_t { set(b, f, get(b, f) - 1); return 0; }},
        {"ti", "if (++L) r = 1;", true,
         [](bytes &b, const field &f, uint8_t) -> uint8_t { set(b, f, get(b, f) + 1); return get(b, f) != 0; }},
        {"ct", "if (~L) r = 1;", false,
         [](bytes &b, const field &f, uint8_t) -> uint8_t { return static_cast<uint8_t>(~get(b, f)) != 0; }},
        {"cn", "if (!~L) r = 1;", false,
         [](bytes &b, const field &f, uint8_t) -> uint8_t { return static_cast<uint8_t>(~get(b, f)) == 0; }},
        {"cv", "r = ~L;", false, [](bytes &b, const field &f, uint8_t) -> uint8_t { return ~get(b, f); }},
        {"tq", "if (L--) r = 1;", true,
         [](bytes &b, const field &f, uint8_t) -> uint8_t { uint8_t old = get(b, f); set(b, f, old - 1); return old != 0; }},
    };
    return ops;
}

std::string function_name(const operation &op, const place &pl, const field &f) {
    return std::string(op.tag) + "_" + pl.tag + "_" + f.name;
}

std::string function_text(const std::string &name, const place &pl, const std::string &statement) {
    return "unsigned char " + name + "(unsigned char v) { unsigned char r; struct f l; r = 0; " + pl.before +
           statement + pl.after + " return r; }\n";
}

std::string replace_all(std::string s, const std::string &from, const std::string &to) {
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) s.replace(at, from.size(), to);
    return s;
}

// The structure's bytes in the simulator, wherever it lives.
struct object_access {
    harness_program &program;
    const char *name;
    bool rom;
    bytes read() const {
        uint32_t value = rom ? harness_read_rom(program, name, BYTES) : harness_read(program, name, BYTES);
        bytes b;
        for (int i = 0; i < BYTES; i++) b[i] = static_cast<uint8_t>(value >> (8 * i));
        return b;
    }
    void write(const bytes &b) const {
        uint32_t value = 0;
        for (int i = 0; i < BYTES; i++) value |= static_cast<uint32_t>(b[i]) << (8 * i);
        if (rom)
            harness_write_rom(program, name, value, BYTES);
        else
            harness_write(program, name, value, BYTES);
    }
};

const bytes patterns[] = {{0x00, 0x00, 0x00, 0x00}, {0xFF, 0xFF, 0xFF, 0xFF}, {0xA5, 0x5A, 0x3C, 0xC3}, {0x5A, 0xA5, 0xC3, 0x3C}};
const uint8_t arguments[] = {0x00, 0x01, 0x02, 0x7F, 0x80, 0xA5, 0xFF};

// Each table by both compilers.
class BitfieldsSim : public testing::TestWithParam<harness_compiler> {};

// One program per place, so that the traditional code of every operation
// fits the program memory.
TEST_P(BitfieldsSim, EveryOperationOnEveryFieldInEveryPlace) {
    for (const place &pl : places) {
        std::string source = declarations;
        for (const field &f : fields)
            for (const operation &op : operations())
                if (done_at(pl, op.tag, f))
                    source += function_text(function_name(op, pl, f), pl, replace_all(op.statement, "L", member(pl, f)));
        harness_program program = harness_build(source, harness_options_of(GetParam()));
        ASSERT_TRUE(program.ok) << pl.tag << ": " << program.error;
        harness_write(program, "p", arg_address("gp"));

        object_access object{program, pl.global, pl.rom};
        for (const field &f : fields)
            for (const operation &op : operations()) {
                if (!done_at(pl, op.tag, f)) continue;
                std::string name = function_name(op, pl, f);
                for (const bytes &pattern : patterns)
                    for (uint8_t v : arguments) {
                        if (v != arguments[0] && std::string(op.statement).find('v') == std::string::npos) break;
                        object.write(pattern);
                        bytes expected = pattern;
                        uint8_t result = op.model(expected, f, v);
                        harness_result r = harness_call(program, name, {arg8(v)}, 1);
                        ASSERT_TRUE(r.ok) << name << ": " << r.message;
                        std::string what = name + "(" + std::to_string(v) + ") on " +
                                           std::to_string(pattern[f.byte]) + " in byte " + std::to_string(f.byte);
                        EXPECT_EQ(r.value, result) << what;
                        bytes after = object.read();
                        for (int i = 0; i < BYTES; i++) EXPECT_EQ(after[i], expected[i]) << what << ": byte " << i;
                    }
            }
    }
}

// One-bit fields copied into one-bit fields, plain, negated and
// complemented, with the value used and not: between the structures in
// access RAM, banked RAM, behind a pointer and in program memory, within
// one byte, across bytes, and a field onto itself.
TEST_P(BitfieldsSim, OneBitCopiesBetweenPlaces) {
    const place *copy_places[] = {&places[0], &places[1], &places[3], &places[4]};
    const field &low = fields[0], &high = fields[8], &sign = fields[2];  // ua (bit 0), uh (byte 2 bit 7), sc (signed)
    struct copy {
        const char *tag, *statement;
        bool negate, value_used;
    };
    const copy copies[] = {
        {"cp", "D = S;", false, false},   {"cv", "r = (D = S);", false, true}, {"ng", "D = !S;", true, false},
        {"nv", "r = (D = !S);", true, true}, {"co", "D = ~S;", true, false},
    };
    struct pairing {
        const field *dst, *src;
    };
    const pairing pairings[] = {{&low, &high}, {&high, &low}, {&low, &low}, {&sign, &low}, {&low, &sign}};
    struct job {
        std::string name;
        const place *dst, *src;
        pairing fields;
        const copy *c;
    };
    std::vector<job> jobs;
    std::string source = declarations;
    for (const place *d : copy_places)
        for (const place *sp : copy_places)
            for (const pairing &pr : pairings)
                for (const copy &c : copies) {
                    // Between two pointer registers a complement is computed
                    // in W, by rules of another group.
                    bool both_pointers = (d->tag[0] == 'p' || d->rom) && (sp->tag[0] == 'p' || sp->rom);
                    if (both_pointers && c.tag == std::string("co")) continue;
                    std::string name = std::string(c.tag) + "_" + d->tag + pr.dst->name + "_" + sp->tag + pr.src->name;
                    std::string st = replace_all(replace_all(c.statement, "D", member(*d, *pr.dst)), "S", member(*sp, *pr.src));
                    source += function_text(name, places[0], st);
                    jobs.push_back({name, d, sp, pr, &c});
                }
    harness_program program = harness_build(source, harness_options_of(GetParam()));
    ASSERT_TRUE(program.ok) << program.error;
    harness_write(program, "p", arg_address("gp"));
    for (const job &j : jobs) {
        object_access dst{program, j.dst->global, j.dst->rom};
        object_access src{program, j.src->global, j.src->rom};
        bool same = j.dst == j.src;
        for (const bytes &pd : patterns)
            for (const bytes &ps : patterns) {
                if (same && &ps != &pd) continue;
                dst.write(pd);
                if (!same) src.write(ps);
                bytes ed = pd;
                uint8_t bit = get(same ? pd : ps, *j.fields.src) & 1;
                if (j.c->negate) bit ^= 1;
                set(ed, *j.fields.dst, bit);
                uint8_t expected = j.c->value_used ? get(ed, *j.fields.dst) : 0;
                harness_result r = harness_call(program, j.name, {arg8(0)}, 1);
                ASSERT_TRUE(r.ok) << j.name << ": " << r.message;
                std::string what = j.name + " from " + std::to_string(ps[0]) + " into " + std::to_string(pd[0]);
                EXPECT_EQ(r.value, expected) << what;
                bytes after = dst.read();
                for (int i = 0; i < BYTES; i++) EXPECT_EQ(after[i], ed[i]) << what << ": byte " << i;
                if (!same) {
                    bytes left = src.read();
                    for (int i = 0; i < BYTES; i++) EXPECT_EQ(left[i], ps[i]) << what << ": source byte " << i;
                }
            }
    }
}

INSTANTIATE_TEST_SUITE_P(BothCompilers, BitfieldsSim, testing::Values(HARNESS_EXTENDED, HARNESS_TRADITIONAL),
                         [](const testing::TestParamInfo<harness_compiler> &info) {
                             return std::string(harness_compiler_name(info.param));
                         });

}  // namespace
