// The extended grammar against the trees translation builds: every
// statement of a module that uses the C constructs of each rule group has a
// derivation of stmt whose rules all meet their conditions, so that the
// reducer will find a rule for it.
#include "codegen/grammar/engine/engine.h"
#include "translate/translation_fixture.h"

namespace translation_test {
namespace {

// C source that the test below translates, so it must stay free of translation errors. Operands
// vary in storage (near, far, rom, plain globals, locals, pointers, bit fields) and in width,
// because rules differ by both. Some constants and shapes are there to meet rule conditions: ga is
// assigned 5, 0 and 0xFF since storing 0 or 0xFF has its own rules, f1 and f3 are one and three
// bits wide, and switch (i) has a single case where switch (a) has two.
const char *const module_text = R"(
near unsigned char na; near int ni; near long nl;
unsigned char ga, gb; int gi, gj; unsigned int gu; long gl; unsigned long gul; short long gs; float gf;
rom unsigned char rc = 1; rom int ri = 2; rom long rl = 3;
far rom char frc = 4;
struct S { unsigned char a; int b; long c; unsigned f1 : 1; unsigned f3 : 3; } gst, *gp;
unsigned char garr[10];
unsigned char *pc; int *pi; const rom char *rpc;
int g(int x, char y);
long h(long z);
float fl(float w);
struct S sf(void);

void f(void) {
    char a, b; int i, j; long l, m; short long s; float x, y; unsigned char u; struct S st; unsigned char arr[4];
    a = b; a = ga; ga = a; ga = 5; ga = 0; ga = 0xFF; i = gi; gi = i; gi = 0x1234; l = gl; gl = l; s = gs;
    x = gf; gf = x; st = gst; gst = st;
    a = b + 1; a = b - ga; a = b & 0x0F; a = b | 0x80; a = b ^ ga; a = b * 3; a = b / 4; a = b % 8;
    a = b / ga; a = b % ga; a = b * ga;
    i = j + gi; i = j - 1; i = j * gi; i = j / gi; i = j % gi; i = j & 0xFF00; i = j | 1; i = j ^ gi;
    l = m + gl; l = m - gl; l = m * gl; l = m / gl; l = m % gl; l = m & 0xFF; l = m | gl;
    s = s + gs; s = s * gs; s = s / gs;
    x = y + gf; x = y - gf; x = y * gf; x = y / gf; x = i; i = x; a = x; l = x; x = l; x = a;
    a <<= 1; a >>= 3; ga <<= b; i <<= 2; i >>= a; gi <<= 4; l <<= 8; l >>= b; s <<= 1;
    a = b << 2; i = j >> 3; l = m << b;
    a += b; a -= 1; a *= 2; a /= 2; a %= 3; a &= ga; a |= 4; a ^= b; ga += 3; gi += j; gi -= 1;
    gl += l; gl -= 5; gl *= l; gf += x; gf *= y; x -= y; x /= y;
    a++; a--; ++a; --a; ga++; gi++; ++gi; gl++; --gl; gs++; x++; gf--; --x; pc++; pi++; rpc++;
    b = a++; i = j++; l = m--; x = y++;
    if (a) b = 1; if (a == b) b = 2; if (a < b) b = 3; if (a > ga) b = 4; if (u < 10) b = 5; if (u >= 10) b = 6;
    if (i == j) b = 7; if (i < j) b = 8; if (i > 100) b = 9; if (gu < 3) b = 10; if (l == m) b = 1;
    if (l < m) b = 1; if (s > gs) b = 1; if (x < y) b = 1; if (x == y) b = 1; if (x) b = 1; if (!a) b = 1;
    if (a && b) b = 1; if (a || b) b = 1; if (i && !j) b = 1;
    a = (b > 3); a = !b; a = b ? 1 : 2; i = a ? j : gi; l = a ? m : gl;
    while (a) a--;
    do { a++; } while (a < 10);
    for (i = 0; i < 10; i++) garr[i] = 0;
    switch (a) { case 1: b = 1; break; case 2: b = 2; break; default: b = 0; }
    switch (i) { case 100: b = 1; break; }
    switch (l) { case 1: b = 1; break; }
    a = garr[3]; garr[2] = a; a = arr[b]; arr[1] = 7; a = *pc; *pc = a; *pc = 5; i = *pi; *pi = i; *pi = 0x1234;
    a = *rpc; a = rc; i = ri; l = rl; a = frc;
    a = gst.a; gst.a = a; i = gst.b; gst.b = i; l = gst.c; gst.c = l; a = gp->a; gp->a = 5; gp->b = 0; i = gp->b;
    a = st.a; st.b = i;
    gst.f1 = 1; gst.f1 = a; a = gst.f1; gst.f3 = 5; gst.f3 = a; a = gst.f3; if (gst.f1) b = 1; gp->f1 = 0;
    a = gp->f3; gst.f3++;
    i = g(i, a); g(1, 2); l = h(l); x = fl(x); st = sf();
    pc = &ga; pi = &gi; pc = garr; pc = arr; pc = &arr[2];
    na = a; a = na; ni = i; i = ni; nl = l; na++; ni += 2; if (na) b = 1;
    a = ~b; i = ~j; l = ~m; i = -j; a = -b; l = -m;
    i = a; i = u; l = i; l = a; gu = u; gul = gu; a = i; a = l; i = l; s = i; i = s;
}
int r1(void) { return gi; }
char r2(void) { return ga; }
long r3(void) { return gl; }
float r4(void) { return gf; }
struct S r5(void) { return gst; }
void r6(int p, char q) { gi = p; ga = q; }
)";

// Translates the module, labels each statement tree and reads the result for stmt at its root. The
// cost limit of 1000 works because a failed condition adds a large penalty instead of removing the
// rule: 1000 for the one-bit field rule on a wider field, 10000 for a constant of the wrong value.
// A statement whose honest cost reached 1000 would fail too.
TEST_F(Translation, EveryStatementOfAModuleHasADerivation) {
    translation t = translate(module_text);
    ASSERT_EQ(t.errors, 0) << t.output;
    int statements = 0;
    for (stmt_entry *e = t.list; e; e = e->next) {
        // The matcher has no terminal for I_SECTION; _label would end the whole test process with
        // "Bad terminal I_SECTION".
        if (e->tree->opcode == I_SECTION) continue;
        // Labelling fills the state that both checks below read, so it has to come first.
        _label(e->tree);
        statements++;
        // A copy cut off from its successor makes dump print this statement alone, while the real
        // list stays linked for the loop.
        stmt_entry one = *e;
        one.next = nullptr;
        // Rule 0 means that nothing was recorded for stmt.
        EXPECT_NE(_rule(e->tree->state, NT_stmt), 0) << "no derivation of\n" << dump(&one);
        // No rule on the way was taken against its condition.
        EXPECT_LT(e->tree->state->cost[NT_stmt], 1000) << "only a penalised derivation of\n" << dump(&one);
    }
    // An empty or shortened list would pass the loop unnoticed. Sections are not counted, and
    // cutting statements from the module text can bring the count down to this floor.
    EXPECT_GT(statements, 300);
}

}  // namespace
}  // namespace translation_test
