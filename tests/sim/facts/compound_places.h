/* One compound assignment x OP= y at every place x can be, each checked
   against the value C gives: a global, a local, a static local, a
   parameter, an element whose index steps a counter, a member of a global
   structure, a member through a pointer, an object through a pointer
   stepped in place, the last two with a value that calls, a member through
   the pointer a call returns, and the value of the assignment at several
   of them.

   Each file defines FACT_TYPE (x's type), FACT_VALUE (y's type), FACT_TAG,
   and FACT_APPLY(x, y), the assignment (x /= y, say, or x -= 0.5, which
   leaves y unused), then includes this header, which defines
   FACT_NAME(FACT_TAG, _places)(x0, y, expected): x starts as x0 at each
   place, and the result is 0 when every place ends with the expected value
   (and every value of the assignment is it), otherwise it has a bit for
   each place that does not, in the order of the comments below; bit 15 is
   an index or pointer not stepped exactly once, a call not made exactly
   once, or a neighbour changed.

   With FACT_FIELD defined (a width), FACT_NAME(FACT_TAG, _fields)(x0, y,
   expected) does the same for a bit-field of FACT_TYPE of that width,
   between two others: in a global structure, through a pointer stepped in
   place, and as a value; bit 15 is a neighbouring field changed or the
   pointer not stepped once. */
#include "fact_names.h"

#define CP_(name) FACT_NAME(FACT_TAG, name)
/* A constant 1u is a byte, which a shift by 8 or more empties. */
#define CP_BIT(n) ((unsigned int)1 << (n))

FACT_TYPE CP_(_g);
FACT_TYPE CP_(_a)[3];
FACT_TYPE *CP_(_p);
unsigned char CP_(_i);
struct CP_(_s) { unsigned char pad; FACT_TYPE m; } CP_(_m)[2];

FACT_VALUE CP_(_same)(FACT_VALUE y) { return y; }

/* _m[1], counting the calls. */
struct CP_(_s) *CP_(_at)(void) {
    CP_(_i)++;
    return &CP_(_m)[1];
}

FACT_TYPE CP_(_param)(FACT_TYPE x, FACT_VALUE y) {
    FACT_APPLY(x, y);
    return x;
}

FACT_TYPE CP_(_param_value)(FACT_TYPE x, FACT_VALUE y) { return FACT_APPLY(x, y); }

/* The element a[1] through a[i++], the others kept. */
unsigned char CP_(_element_wrong)(FACT_TYPE x0, FACT_VALUE y, FACT_TYPE expected, unsigned char value) {
    FACT_TYPE r;
    CP_(_a)[0] = 1; CP_(_a)[1] = x0; CP_(_a)[2] = 2;
    CP_(_i) = 1;
    r = value ? (FACT_APPLY(CP_(_a)[CP_(_i)++], y)) : expected;
    if (value && r != expected) return 1;
    if (!value) FACT_APPLY(CP_(_a)[CP_(_i)++], y);
    if (CP_(_i) != 2 || CP_(_a)[0] != 1 || CP_(_a)[2] != 2) return 2;
    return CP_(_a)[1] != expected;
}

/* The member of _m[1] through a pointer stepped in place, or not. */
unsigned char CP_(_through_wrong)(FACT_TYPE x0, FACT_VALUE y, FACT_TYPE expected, unsigned char calls) {
    FACT_TYPE *p;
    CP_(_m)[0].m = 1; CP_(_m)[1].m = x0;
    p = &CP_(_m)[1].m;
    CP_(_p) = p;
    if (calls)
        FACT_APPLY(*CP_(_p)++, CP_(_same)(y));
    else
        FACT_APPLY(*CP_(_p)++, y);
    if (CP_(_p) != p + 1 || CP_(_m)[0].m != 1) return 2;
    return CP_(_m)[1].m != expected;
}

unsigned char CP_(_member_wrong)(struct CP_(_s) *ps, FACT_TYPE x0, FACT_VALUE y, FACT_TYPE expected,
                                 unsigned char calls) {
    CP_(_m)[0].m = 1;
    ps->m = x0;
    if (calls)
        FACT_APPLY(ps->m, CP_(_same)(y));
    else
        FACT_APPLY(ps->m, y);
    if (CP_(_m)[0].m != 1) return 2;
    return ps->m != expected;
}

unsigned int CP_(_places)(FACT_TYPE x0, FACT_VALUE y, FACT_TYPE expected) {
    FACT_TYPE x, r;
    static FACT_TYPE s;
    unsigned int wrong;
    unsigned char w;
    wrong = 0;
    /* bit 0 a global, 1 its value */
    CP_(_g) = x0; FACT_APPLY(CP_(_g), y); if (CP_(_g) != expected) wrong |= CP_BIT(0);
    CP_(_g) = x0; r = (FACT_APPLY(CP_(_g), y)); if (r != expected || CP_(_g) != expected) wrong |= CP_BIT(1);
    /* 2 a local, 3 its value */
    x = x0; FACT_APPLY(x, y); if (x != expected) wrong |= CP_BIT(2);
    x = x0; r = (FACT_APPLY(x, y)); if (r != expected || x != expected) wrong |= CP_BIT(3);
    /* 4 a static local */
    s = x0; FACT_APPLY(s, y); if (s != expected) wrong |= CP_BIT(4);
    /* 5 a parameter, 6 its value */
    if (CP_(_param)(x0, y) != expected) wrong |= CP_BIT(5);
    if (CP_(_param_value)(x0, y) != expected) wrong |= CP_BIT(6);
    /* 7 an element a[i++], 8 its value */
    w = CP_(_element_wrong)(x0, y, expected, 0); if (w) wrong |= w == 2 ? CP_BIT(15) : CP_BIT(7);
    w = CP_(_element_wrong)(x0, y, expected, 1); if (w) wrong |= w == 2 ? CP_BIT(15) : CP_BIT(8);
    /* 9 a member of a global structure */
    CP_(_m)[1].m = x0; FACT_APPLY(CP_(_m)[1].m, y); if (CP_(_m)[1].m != expected) wrong |= CP_BIT(9);
    /* 10 a member through a pointer, 11 with a value that calls */
    w = CP_(_member_wrong)(&CP_(_m)[1], x0, y, expected, 0); if (w) wrong |= w == 2 ? CP_BIT(15) : CP_BIT(10);
    w = CP_(_member_wrong)(&CP_(_m)[1], x0, y, expected, 1); if (w) wrong |= w == 2 ? CP_BIT(15) : CP_BIT(11);
    /* 12 *p++, 13 with a value that calls */
    w = CP_(_through_wrong)(x0, y, expected, 0); if (w) wrong |= w == 2 ? CP_BIT(15) : CP_BIT(12);
    w = CP_(_through_wrong)(x0, y, expected, 1); if (w) wrong |= w == 2 ? CP_BIT(15) : CP_BIT(13);
    /* 14 a member through the pointer a call returns */
    CP_(_m)[1].m = x0; CP_(_i) = 0; FACT_APPLY(CP_(_at)()->m, y);
    if (CP_(_m)[1].m != expected) wrong |= CP_BIT(14);
    if (CP_(_i) != 1) wrong |= CP_BIT(15);
    return wrong;
}

#ifdef FACT_FIELD
struct CP_(_f) { unsigned char lo : 1; FACT_TYPE f : FACT_FIELD; unsigned char hi : 1; } CP_(_fs)[2];
struct CP_(_f) *CP_(_fp);

/* The fields around f are both set: they must stay so. */
unsigned char CP_(_field_kept)(const struct CP_(_f) *p) { return p->lo == 1 && p->hi == 1; }

unsigned int CP_(_fields)(FACT_TYPE x0, FACT_VALUE y, FACT_TYPE expected) {
    FACT_TYPE r;
    struct CP_(_f) *p;
    unsigned int wrong;
    wrong = 0;
    CP_(_fs)[1].lo = 1; CP_(_fs)[1].hi = 1;
    /* bit 0 a field of a global structure, 1 its value */
    CP_(_fs)[1].f = x0; FACT_APPLY(CP_(_fs)[1].f, y); if (CP_(_fs)[1].f != expected) wrong |= CP_BIT(0);
    CP_(_fs)[1].f = x0; r = (FACT_APPLY(CP_(_fs)[1].f, y)); if (r != expected) wrong |= CP_BIT(1);
    /* 2 through a pointer stepped in place, 3 its value */
    p = &CP_(_fs)[1];
    CP_(_fs)[1].f = x0; CP_(_fp) = p; FACT_APPLY((CP_(_fp)++)->f, y);
    if (CP_(_fs)[1].f != expected) wrong |= CP_BIT(2);
    if (CP_(_fp) != p + 1) wrong |= CP_BIT(15);
    CP_(_fs)[1].f = x0; CP_(_fp) = p; r = (FACT_APPLY((CP_(_fp)++)->f, CP_(_same)(y)));
    if (r != expected || CP_(_fs)[1].f != expected) wrong |= CP_BIT(3);
    if (CP_(_fp) != p + 1) wrong |= CP_BIT(15);
    if (!CP_(_field_kept)(&CP_(_fs)[1])) wrong |= CP_BIT(15);
    return wrong;
}
#undef FACT_FIELD
#endif

#undef CP_
#undef CP_BIT
#undef FACT_TYPE
#undef FACT_VALUE
#undef FACT_TAG
#undef FACT_APPLY
