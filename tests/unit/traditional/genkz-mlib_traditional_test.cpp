// The traditional build's multiplication, division and remainder idioms:
// the sequences they emit, and their values on the simulator (non-extended
// mode) with the math-library stand-ins, checked against C.
#include "codegen/genkz-mlib.h"

#include <cstdint>
#include <string>
#include <vector>

#include "codegen/emit_fixture.h"
#include "codegen/genkz-16.h"
#include "mlib_runtime.h"

namespace codegen_test {
namespace {

enum op_kind { MUL, DIV, MOD };

// C's value of x op k on n bytes, the operands taken at that width.
uint32_t c_value(op_kind op, bool is_signed, int n, uint32_t x, uint32_t k) {
    uint32_t mask = n == 4 ? 0xFFFFFFFFu : (1u << (8 * n)) - 1;
    int64_t a = is_signed ? mlib_detail::sign_extend(x & mask, n) : (x & mask);
    int64_t b = is_signed ? mlib_detail::sign_extend(k & mask, n) : (k & mask);
    // The product's low bytes, computed without overflow.
    if (op == MUL) return static_cast<uint32_t>(static_cast<uint64_t>(a) * static_cast<uint64_t>(b)) & mask;
    int64_t r = op == DIV ? a / b : a % b;
    return static_cast<uint32_t>(r) & mask;
}

const char *op_name(op_kind op) { return op == MUL ? "*" : op == DIV ? "/" : "%"; }

// The constants the idioms treat apart, and some they do not.
std::vector<uint32_t> constants(int n) {
    uint32_t top = n == 4 ? 0x80000000u : 1u << (8 * n - 1);
    return {1, 0xFFFFFFFF, 2, 8, 256, 0xFFFFFFF8, 0xFFFFFF00, 0xFFF0, 0xFFFFFFF0, 3, 10, 0xFFFFFFF6, 0x7FFF, top};
}
std::vector<uint32_t> values() {
    return {0, 1, 5, 0xFFFFFFFF, 0xFFFFFFFB, 0x1234, 0xFFFF8001, 0x7FFF, 0x8000, 0xFFF0, 0x00ABCDEF, 0x80000000u};
}

class Mlib : public Emit {
protected:
    void SetUp() override {
        Emit::SetUp();
        y = variable("y", NEAR_RANGE, 4);
    }

    static constexpr uint32_t Y = 0xF98, ROUTINES = 0x1800;

    // The code with the math-library bytes at the harness's addresses and
    // the stand-in routines trapped, in the non-extended mode.
    sim_machine mlib_machine(const ocode_t *code, const place &p) {
        address_map a{{"g", G}, {"h", H}, {"c", C}, {"y", Y}, {tmp_get_sym()->name, TEMPORARIES}};
        for (const auto &[name, address] : harness_math_symbols()) a[name] = address;
        auto routines = mlib_detail::traditional_routines();
        for (size_t i = 0; i < routines.size(); i++) a[routines[i].name] = ROUTINES + 4 * static_cast<uint32_t>(i);
        sim_machine m = sim_with_code(code, a);
        sim_set_extended_mode(m, false);
        for (size_t i = 0; i < routines.size(); i++)
            sim_set_trap(m, ROUTINES + 4 * static_cast<uint32_t>(i), routines[i].fn);
        sim_set_bsr(m, p.banked ? 0 : H >> 8);
        sim_set_fsr(m, 0, POINTEE);
        sim_set_fsr(m, 2, FRAME);
        sim_set_tblptr(m, ROM);
        return m;
    }

// One constant form on every place of x: the value left in x is C's.
template <typename Emitter>
    void check_constant_form(const char *what, op_kind op, bool is_signed, int n, Emitter emit) {
    std::vector<uint32_t> ks = constants(n);
    if (op == MUL) ks.insert(ks.begin(), 0);  // a product of zero stores zero
    for (const place &p : places())
        for (uint32_t k : ks) {
            ocode_t *code = emit(p, k);
            for (uint32_t x : values()) {
                sim_machine m = mlib_machine(code, p);
                put(m, p.address, x, n);
                if (!sim_run(m)) break;
                EXPECT_EQ(get(m, p.address, n), c_value(op, is_signed, n, x, k))
                    << what << (is_signed ? " signed " : " unsigned ") << n << " bytes, " << p.name << ": " << x
                    << " " << op_name(op) << " " << k;
                if (op != MOD) {
                    // Only the masked remainder of wider values leaves a
                    // pointer advanced: a product or quotient behind it is
                    // read from there.
                    EXPECT_EQ(sim_fsr(m, 0), POINTEE) << what << " " << p.name << " k " << k;
                    EXPECT_EQ(sim_tblptr(m), ROM) << what << " " << p.name << " k " << k;
                }
            }
            objFree(code);
        }
}


    sym_record *y = nullptr;
};

TEST_F(Mlib, SixteenBitConstantFormsGiveCsValues) {
    for (bool s : {false, true}) {
        check_constant_form(
            "okzDIV16A_Iconst", DIV, s, 2,
            [s](const place &p, uint32_t k) {
                return okzDIV16A_Iconst(s, p.sym, p.off, p.banked, static_cast<int32_t>(k), {1, "t.c"});
            });
        check_constant_form(
            "okzMOD16A_Iconst", MOD, s, 2,
            [s](const place &p, uint32_t k) {
                return okzMOD16A_Iconst(s, p.sym, p.off, p.banked, static_cast<int32_t>(k), {1, "t.c"});
            });
        check_constant_form(
            "okzMUL16A_Iconst", MUL, s, 2,
            [](const place &p, uint32_t k) {
                return okzMUL16A_Iconst(p.sym, p.off, p.banked, static_cast<int32_t>(k), {1, "t.c"});
            });
    }
}

TEST_F(Mlib, WideConstantFormsGiveCsValues) {
    for (int n : {3, 4})
        for (bool s : {false, true}) {
            check_constant_form(
                "okzDIVLongA_Iconst", DIV, s, n,
                [s, n](const place &p, uint32_t k) {
                    return okzDIVLongA_Iconst(s, n, p.sym, p.off, p.banked, static_cast<int32_t>(k), {1, "t.c"});
                });
            check_constant_form(
                "okzMODLongA_Iconst", MOD, s, n,
                [s, n](const place &p, uint32_t k) {
                    return okzMODLongA_Iconst(s, n, nullptr, 0, 0, p.sym, p.off, p.banked,
                                              static_cast<int32_t>(k), {1, "t.c"});
                });
            check_constant_form(
                "okzMULLongA_Iconst", MUL, s, n,
                [n](const place &p, uint32_t k) {
                    return okzMULLongA_Iconst(n, p.sym, p.off, p.banked, static_cast<int32_t>(k), {1, "t.c"});
                });
        }
}

// The remainder also lands in a separate destination, banked or not, on
// every path.
TEST_F(Mlib, WideRemainderCopiedToItsDestination) {
    for (const place &p : places()) {
        if (p.sym == h) continue;  // h holds the destination
        for (bool s : {false, true})
            for (uint32_t k : {1u, 0xFFFFFFFFu, 8u, 256u, 10u, 0xFFFFFFF0u}) {
                ocode_t *code = okzMODLongA_Iconst(s, 4, h, 4, 1, p.sym, p.off, p.banked, static_cast<int32_t>(k),
                                                   {1, "t.c"});
                for (uint32_t x : {0x12345678u, 0xFFFFFF85u}) {
                    sim_machine m = mlib_machine(code, p);
                    sim_set_bsr(m, 0);
                    put(m, p.address, x, 4);
                    if (!sim_run(m)) break;
                    uint32_t want = c_value(MOD, s, 4, x, k);
                    EXPECT_EQ(get(m, p.address, 4), want) << p.name << " " << x << " % " << k;
                    EXPECT_EQ(get(m, H + 4, 4), want) << p.name << " copy of " << x << " % " << k;
                }
                objFree(code);
            }
    }
}

// x op= y with y a variable: every place of x, y in RAM, in B and (for the
// product) in A.
TEST_F(Mlib, VariableFormsGiveCsValues) {
    const std::vector<std::pair<uint32_t, uint32_t>> pairs{
        {1000, 7}, {0xFFFFFC18, 7}, {1000, 0xFFFFFFF9}, {0xFFFFFC18, 0xFFFFFFF9}, {0x8000, 0xFFF0}, {5, 0x80008000u}};
    for (int n : {2, 3, 4})
        for (bool s : {false, true})
            for (op_kind op : {MUL, DIV, MOD})
                for (const place &p : places())
                    for (int where = 0; where < 3; where++) {
                        // y in RAM, in B, in A (the product only).
                        if (where == 2 && op != MUL) continue;
                        sym_record *a = n == 2 ? AARGB1sym : n == 3 ? AARGB2sym : AARGB3sym;
                        sym_record *b = n == 2 ? BARGB1sym : n == 3 ? BARGB2sym : BARGB3sym;
                        sym_record *ys = where == 0 ? y : where == 1 ? b : a;
                        uint32_t y_at = where == 0 ? Y : harness_math_symbols().at(ys->name);
                        ocode_t *code = n == 2 ? (op == MUL   ? okzMUL16A(p.sym, p.off, ys, 0, {1, "t.c"})
                                                  : op == DIV ? okzDIV16A(s, p.sym, p.off, ys, 0, {1, "t.c"})
                                                              : okzMOD16A(s, 0, p.sym, p.off, ys, 0, {1, "t.c"}))
                                               : (op == MUL   ? okzMULLongA(n, p.sym, p.off, ys, 0, {1, "t.c"})
                                                  : op == DIV ? okzDIVLongA(s, n, p.sym, p.off, ys, 0, {1, "t.c"})
                                                              : okzMODLongA(s, n, 0, p.sym, p.off, ys, 0, {1, "t.c"}));
                        for (auto [x, k] : pairs) {
                            sim_machine m = mlib_machine(code, p);
                            put(m, p.address, x, n);
                            put(m, y_at, k, n);
                            if (!sim_run(m)) break;
                            EXPECT_EQ(get(m, p.address, n), c_value(op, s, n, x, k))
                                << n << " bytes " << (s ? "signed " : "unsigned ") << p.name << " y " << where
                                << ": " << x << " " << op_name(op) << " " << k;
                            expect_pointers_restored(m);
                        }
                        objFree(code);
                    }
}

// The operations on the registers leave their results in the groups.
TEST_F(Mlib, RegisterFormsLeaveTheirResultsInTheGroups) {
    for (int n : {3, 4})
        for (bool s : {false, true})
            for (auto [x, k] : std::vector<std::pair<uint32_t, uint32_t>>{{1000, 7}, {0xFFFFFC18, 0xFFFFFFF9},
                                                                          {0x123456, 0xFFFFFF10}}) {
                const place ram = places()[0];
                struct form {
                    op_kind op;
                    ocode_t *code;
                    uint32_t result;
                };
                std::vector<form> forms{
                    {MUL, okzMULLong(n, g, 0, y, 0, {1, "t.c"}), harness_math_a(2 * n)},
                    {DIV, okzDIVLong(s, n, g, 0, y, 0, {1, "t.c"}), harness_math_a(n)},
                    {MOD, okzMODLong(s, n, g, 0, y, 0, {1, "t.c"}), harness_math_rem(n)},
                };
                for (form &f : forms) {
                    sim_machine m = mlib_machine(f.code, ram);
                    put(m, G, x, n);
                    put(m, Y, k, n);
                    if (sim_run(m)) {
                        EXPECT_EQ(get(m, f.result, n), c_value(f.op, s, n, x, k))
                            << n << " bytes " << (s ? "signed " : "unsigned ") << x << " " << op_name(f.op) << " "
                            << k;
                    }
                    objFree(f.code);
                }
            }
}

TEST_F(Mlib, Sequences) {
    sym_record *g = this->g, *h = this->h, *y = this->y;
    check_all({
        // A power of two as an unsigned remainder is a mask: no call.
        {"unsigned x %= 8",
         [h] {
             return okzMOD16A_Iconst(0, h, 0, 1, 8, {1, "t.c"});
         },
         {"movlb high( h )", "movlw 7", "andwf h, 1, 1", "clrf h + 1, 1"}},
        // 0xFFF0 is a divisor of 65520 to an unsigned operation: no sign
        // fix-up of the remainder.
        {"unsigned x %= 0xFFF0",
         [g] {
             return okzMOD16A_Iconst(0, g, 0, 0, 0xFFF0, {1, "t.c"});
         },
         {"movlw 240", "movwf __BARGB1, 0", "setf __BARGB1 + 1, 0", "movff g / __AARGB1", "movff g + 1 / __AARGB1 + 1",
          "call FXD1616U, 0 / FXD1616U", "movff __REMB1 / g", "movff __REMB1 + 1 / g + 1"}},
        {"signed x /= 8",
         [g] {
             return okzDIV16A_Iconst(1, g, 0, 0, 8, {1, "t.c"});
         },
         {"movlw 8", "movwf __BARGB1, 0", "clrf __BARGB1 + 1, 0", "movff g / __AARGB1", "movff g + 1 / __AARGB1 + 1",
          "call FXD1616S, 0 / FXD1616S", "movff __AARGB1 / g", "movff __AARGB1 + 1 / g + 1"}},
        {"signed x /= -1",
         [g] {
             return okzDIV16A_Iconst(1, g, 0, 0, -1, {1, "t.c"});
         },
         {"negf g, 0", "comf g + 1, 1, 0", "movlw 0", "addwfc g + 1, 1, 0"}},
        {"signed x %= -1",
         [g] {
             return okzMOD16A_Iconst(1, g, 0, 0, -1, {1, "t.c"});
         },
         {"clrf g, 0", "clrf g + 1, 0"}},
        // A zero divisor goes to the routine, as a variable holding zero
        // would.
        {"x / 0",
         [g] {
             return okzDIV16A_Iconst(1, g, 0, 0, 0, {1, "t.c"});
         },
         {"clrf __BARGB1, 0", "clrf __BARGB1 + 1, 0", "movff g / __AARGB1", "movff g + 1 / __AARGB1 + 1",
          "call FXD1616S, 0 / FXD1616S", "movff __AARGB1 / g", "movff __AARGB1 + 1 / g + 1"}},
        {"unsigned x % 0",
         [g] {
             return okzMOD16A_Iconst(0, g, 0, 0, 0, {1, "t.c"});
         },
         {"clrf __BARGB1, 0", "clrf __BARGB1 + 1, 0", "movff g / __AARGB1", "movff g + 1 / __AARGB1 + 1",
          "call FXD1616U, 0 / FXD1616U", "movff __REMB1 / g", "movff __REMB1 + 1 / g + 1"}},
        // A signed remainder by a variable: the divisor's sign kept in
        // TABLAT over the call, the fix-up skipped when it is clear.
        {"signed x %= y",
         [g, y] {
             return okzMOD16A(1, 0, g, 0, y, 0, {1, "t.c"});
         },
         {"movff y / __BARGB1", "movff y + 1 / __BARGB1 + 1", "movff g / __AARGB1", "movff g + 1 / __AARGB1 + 1",
          "movff __BARGB1 + 1 / TABLAT", "call FXD1616S, 0 / FXD1616S", "OC_BTFBC TABLAT+0, 7, 0 --> 6",
          "comf __REMB1, 1, 0", "comf __REMB1 + 1, 1, 0", "incf __REMB1, 1, 0", "movlw 0", "addwfc __REMB1 + 1, 1, 0",
          "movff __REMB1 / g", "movff __REMB1 + 1 / g + 1"}},
        // A 24-bit -16 is negative at its width: the fix-up without a test.
        {"signed 24-bit x %= -16",
         [g] {
             return okzMODLongA_Iconst(1, 3, nullptr, 0, 0, g, 0, 0, 0xFFFFF0, {1, "t.c"});
         },
         {"movlw 240", "movwf __BARGB2, 0", "setf __BARGB2 + 1, 0", "setf __BARGB2 + 2, 0", "movff g / __AARGB2",
          "movff g + 1 / __AARGB2 + 1", "movff g + 2 / __AARGB2 + 2", "call FXD2424S, 0 / FXD2424S",
          "comf __REMB2, 1, 0", "comf __REMB2 + 1, 1, 0", "comf __REMB2 + 2, 1, 0", "incf __REMB2, 1, 0", "movlw 0",
          "addwfc __REMB2 + 1, 1, 0", "addwfc __REMB2 + 2, 1, 0", "movff __REMB2 / g", "movff __REMB2 + 1 / g + 1",
          "movff __REMB2 + 2 / g + 2"}},
        {"signed 24-bit remainder on the registers",
         [g, y] {
             return okzMODLong(1, 3, g, 0, y, 0, {1, "t.c"});
         },
         {"movff g / __AARGB2", "movff g + 1 / __AARGB2 + 1", "movff g + 2 / __AARGB2 + 2", "movff y / __BARGB2",
          "movff y + 1 / __BARGB2 + 1", "movff y + 2 / __BARGB2 + 2", "movff __BARGB2 + 2 / TABLAT",
          "call FXD2424S, 0 / FXD2424S", "OC_BTFBC TABLAT+0, 7, 0 --> 7", "movlw 0", "negf __REMB2, 0",
          "comf __REMB2 + 1, 1, 0", "addwfc __REMB2 + 1, 1, 0", "comf __REMB2 + 2, 1, 0", "addwfc __REMB2 + 2, 1, 0"}},
        // The first operand already in B: the second goes into A.
        {"24-bit product, x in B",
         [y] {
             return okzMULLong(3, BARGB2sym, 0, y, 0, {1, "t.c"});
         },
         {"movff y / __AARGB2", "movff y + 1 / __AARGB2 + 1", "movff y + 2 / __AARGB2 + 2",
          "call FXM2424U, 0 / FXM2424U"}},
        // In program memory the constant product works on a copy in A.
        {"x *= 10 in program memory",
         [] {
             return okzMUL16A_Iconst(TBLPTRDEREFsym, 0, 0, 10, {1, "t.c"});
         },
         {"tblrdpostinc", "movff TABLAT / __AARGB1", "tblrdpostdec", "movff TABLAT / __AARGB1 + 1", "movlw 10",
          "mulwf __AARGB1 + 1, 0", "movff PRODL / __AARGB1 + 1", "movlw 10", "mulwf __AARGB1, 0",
          "movff PRODL / __AARGB1", "movf PRODL + 1, 0, 0", "addwf __AARGB1 + 1, 1, 0", "movff __AARGB1 / TABLAT",
          "tblwtpostinc", "movff __AARGB1 + 1 / TABLAT", "tblwtpostdec"}},
    });
}

// ++ and -- of a float in program memory, through routines that change
// TBLPTR: the value written back at the float, the old value of a postfix
// step in its destination (A itself included, which the routine overwrites),
// TBLPTR and FSR1 where they began.
TEST_F(Mlib, ProgramMemoryFloatSteps) {
    const uint32_t STACK = 0x300;
    const uint32_t A = harness_math_a(3);
    struct step {
        const char *what;
        float delta;
        bool postfix;
        sym_record *dst;
        uint32_t dst_address;
    } steps[] = {
        {"++x", 1.0f, false, nullptr, 0},          {"--x", -1.0f, false, nullptr, 0},
        {"x++ into g", 1.0f, true, g, G},          {"x-- into g", -1.0f, true, g, G},
        {"x++ into A", 1.0f, true, AARGB2sym, A},  {"x-- into A", -1.0f, true, AARGB2sym, A},
    };
    for (const step &st : steps)
        for (float x : {2.5f, -0.5f, 1e6f}) {
            ocode_t *code = !st.postfix ? (st.delta > 0 ? okzPreIncROMFloat({1, "t.c"}) : okzPreDecROMFloat({1, "t.c"}))
                            : st.delta > 0 ? okzPstIncROMFloat(st.dst, 0, {1, "t.c"})
                                           : okzPstDecROMFloat(st.dst, 0, {1, "t.c"});
            sim_machine m = mlib_machine(code, places().front());
            sim_set_fsr(m, 1, STACK);
            put(m, ROM_BYTE, mlib_detail::float_bits(x), 4);
            ASSERT_TRUE(sim_run(m)) << st.what;
            uint32_t stepped = mlib_detail::float_bits(x + st.delta);
            EXPECT_EQ(get(m, ROM_BYTE, 4), stepped) << st.what << " " << x;
            EXPECT_EQ(get(m, st.postfix ? st.dst_address : A, 4), st.postfix ? mlib_detail::float_bits(x) : stepped)
                << st.what << " " << x;
            EXPECT_EQ(sim_tblptr(m), ROM) << st.what;
            EXPECT_EQ(sim_fsr(m, 1), STACK) << st.what;
            objFree(code);
        }
}

}  // namespace
}  // namespace codegen_test
