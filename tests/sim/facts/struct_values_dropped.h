/* Structure values whose array member's address is dropped (the names
   tagged FACT_TAG): the address an array of a call's, an assignment's and
   a conditional's value decays to, of the value's own array and of a
   nested structure's, as a statement, cast to void, stepped by 0 and cast
   to another pointer first, as a comma's left and right operand (nested,
   and as the value of a comma that is itself dropped), in the parts of a
   for, in a while's test, before || 1 and && 0, as the arms of a
   conditional whose value is dropped (void or not), and as the right
   operand of && and ||. The value is computed for its effects all the
   same, once: each call of mk and mki counts in calls and leaves its seed
   in last, and an assignment leaves its target holding its source's
   bytes, which setup gives it not; ran tells them. A file defines
   FACT_TAG, FACT_N (the elements of the array q), FACT_BEFORE (the
   members of the outer structure before the inner one, or nothing) and
   FACT_AFTER (those of the inner one after q, or nothing). */
#include "fact_names.h"
#define F(name) FACT_NAME(FACT_TAG, _##name)
#define IN F(in_t)
#define M F(m_t)
typedef struct {
    unsigned char q[FACT_N];
    FACT_AFTER
} IN;
typedef struct {
    FACT_BEFORE
    IN in;
} M;
M F(g), F(h);
IN F(gi), F(hi);
rom M F(rg);
unsigned char F(calls), F(last), F(n);

/* The bytes s, s + 16, s + 32 ..., counted as a call that made them. */
void F(fill)(unsigned char *p, unsigned char size, unsigned char seed) {
    unsigned char i;
    F(calls)++;
    F(last) = seed;
    for (i = 0; i != size; i++) p[i] = seed + 16 * i;
}
M F(mk)(auto unsigned char seed) {
    M v;
    F(fill)((unsigned char *)&v, sizeof v, seed);
    return v;
}
IN F(mki)(auto unsigned char seed) {
    IN v;
    F(fill)((unsigned char *)&v, sizeof v, seed);
    return v;
}
void F(setup)(void) {
    F(fill)((unsigned char *)&F(g), sizeof F(g), 1);
    F(fill)((unsigned char *)&F(h), sizeof F(h), 2);
    F(fill)((unsigned char *)&F(gi), sizeof F(gi), 1);
    F(fill)((unsigned char *)&F(hi), sizeof F(hi), 2);
    F(calls) = 0;
    F(last) = 0;
    F(n) = 0;
}
/* 1 where to holds the bytes of from. */
unsigned char F(same)(unsigned char *to, unsigned char *from, unsigned char size) {
    unsigned char i;
    for (i = 0; i != size; i++)
        if (to[i] != from[i]) return 0;
    return 1;
}
/* What ran: the calls, the last seed, the assignments g = h (128) and
   gi = hi (256), and n (512). */
unsigned int F(ran)(void) {
    return (unsigned int)F(calls) * 16 + F(last) + 128 * F(same)((unsigned char *)&F(g), (unsigned char *)&F(h), sizeof F(g)) +
           256 * F(same)((unsigned char *)&F(gi), (unsigned char *)&F(hi), sizeof F(gi)) + 512 * F(n);
}

unsigned int F(stmt_call)(void) { F(setup)(); F(mk)(3).in.q; return F(ran)(); }
unsigned int F(stmt_inner)(void) { F(setup)(); F(mki)(4).q; return F(ran)(); }
unsigned int F(stmt_assign)(void) {
    F(setup)();
    (F(g) = F(h)).in.q;
    (F(gi) = F(hi)).q;
    return F(ran)();
}
unsigned int F(stmt_cond)(auto unsigned char c) { F(setup)(); (c ? F(mk)(5) : F(mk)(6)).in.q; return F(ran)(); }
unsigned int F(stmt_cond_assign)(auto unsigned char c) {
    F(setup)();
    (c ? F(mk)(7) : F(h)).in.q;
    (c ? F(gi) : (F(gi) = F(hi))).q;
    return F(ran)();
}
unsigned int F(stmt_cond_rom)(auto unsigned char c) { F(setup)(); (c ? F(g) : (F(n) = 1, F(rg))).in.q; return F(ran)(); }
unsigned int F(stmt_comma_value)(void) { F(setup)(); (F(n)++, F(mk)(8)).in.q; return F(ran)(); }
unsigned int F(stmt_member)(void) { F(setup)(); F(mk)(9).in; return F(ran)(); }
unsigned int F(void_call)(void) { F(setup)(); (void)F(mk)(10).in.q; return F(ran)(); }
unsigned int F(void_assign)(void) { F(setup)(); (void)(F(gi) = F(hi)).q; (void)(F(g) = F(h)).in.q; return F(ran)(); }
unsigned int F(void_stepped)(void) { F(setup)(); (void)(F(mk)(11).in.q + 0); return F(ran)(); }
unsigned int F(stmt_stepped)(void) { F(setup)(); F(mki)(12).q + 0; return F(ran)(); }
unsigned int F(stmt_cast)(auto unsigned char c) {
    F(setup)();
    (unsigned char *)(c ? F(mk)(13) : F(h)).in.q;
    (unsigned char *)(c ? F(gi) : (F(gi) = F(hi))).q;
    return F(ran)();
}
unsigned int F(comma_left)(void) { F(setup)(); return (F(mk)(14).in.q, F(ran)()); }
unsigned int F(comma_void_left)(void) { F(setup)(); return ((void)(F(g) = F(h)).in.q, F(ran)()); }
unsigned int F(comma_right)(void) { F(setup)(); (F(n) = 1, F(mk)(F(n) + 14).in.q); return F(ran)(); }
unsigned int F(comma_nested)(void) {
    F(setup)();
    ((F(n)++, (F(g) = F(h)).in.q), F(n)++);
    return F(ran)();
}
unsigned int F(comma_both)(auto unsigned char c) {
    F(setup)();
    (F(mki)(16).q, (c ? F(mk)(17) : F(mk)(18)).in.q);
    return F(ran)();
}
unsigned int F(for_parts)(auto unsigned char c) {
    unsigned char k;
    F(setup)();
    for (F(mk)(1).in.q, k = 0; k != c; k++, F(mki)(k).q)
        ;
    return F(ran)();
}
unsigned int F(for_alone)(auto unsigned char c) {
    unsigned char k;
    F(setup)();
    k = 0;
    for ((F(g) = F(h)).in.q; k != c; F(mk)(k).in.q) k++;
    return F(ran)();
}
unsigned int F(while_comma)(auto unsigned char c) {
    unsigned char k;
    F(setup)();
    k = 0;
    while ((F(mki)(k).q, k != c)) k++;
    return F(ran)();
}
unsigned int F(or_constant)(void) {
    unsigned char v;
    F(setup)();
    v = (F(mk)(19).in.q || 1);
    return F(ran)() + 4096 * v;
}
unsigned int F(and_constant)(void) {
    unsigned char v;
    F(setup)();
    v = ((F(gi) = F(hi)).q && 0);
    F(g) = F(h);
    return F(ran)() + 4096 * v;
}
unsigned int F(void_arms)(auto unsigned char c) {
    F(setup)();
    c ? (void)F(mk)(20).in.q : (void)((F(g) = F(h)).in.q, (F(gi) = F(hi)).q);
    return F(ran)();
}
unsigned int F(arms)(auto unsigned char c) { F(setup)(); c ? F(mk)(21).in.q : F(mki)(22).q; return F(ran)(); }
unsigned int F(and_right)(auto unsigned char c) { F(setup)(); c && F(mk)(23).in.q; return F(ran)(); }
unsigned int F(or_right)(auto unsigned char c) {
    F(setup)();
    c || (F(mki)(24).q, (F(g) = F(h)).in.q, (F(gi) = F(hi)).q);
    return F(ran)();
}
#undef IN
#undef M
#undef F
#undef FACT_TAG
#undef FACT_N
#undef FACT_BEFORE
#undef FACT_AFTER
