// A small program in the shape of the compiler's code generator, whose call
// graph explain_test.sh reads: the entry of a rule's action, a template, an
// emission helper that reaches the constructors directly, through a table
// of them and through a pointer its caller passes, and a library call.
#include <algorithm>

namespace kz {

struct inst_t {
    int code;
};
struct pcodell_t {
    int cop;
};

inst_t *ikz_MOVF(int f) { return new inst_t{f}; }
inst_t *ikz_ADDWF(int f) { return new inst_t{f + 1}; }
inst_t *ikz_IORWF(int f) { return new inst_t{f + 2}; }
inst_t *ikz_XORWF(int f) { return new inst_t{f + 3}; }

namespace {

using constructor = inst_t *(*)(int);

inst_t *s_through(constructor make, int f) { return make(f); }

// The operation's constructor, from a table.
inst_t *s_operation(int cop, int f) {
    static const constructor table[] = {ikz_ADDWF, ikz_IORWF};
    return table[cop & 1](f);
}

bool s_less(int a, int b) { return a < b; }

}  // namespace

inst_t *okz_op(int cop, int f) {
    int v[2] = {f, cop};
    std::sort(v, v + 2, s_less);
    s_operation(cop, v[0]);
    return s_through(ikz_XORWF, ikz_MOVF(f)->code);
}

void aa_fixture(pcodell_t *p, int f) { okz_op(p->cop, f); }

namespace {

void post_2686(pcodell_t *p) { aa_fixture(p, 2); }

}  // namespace

}  // namespace kz

int main() {
    kz::pcodell_t p{1};
    kz::post_2686(&p);
}
