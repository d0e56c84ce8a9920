/* Structures of FACT_SIZE bytes (the names tagged FACT_TAG) as the values
   of every operator that yields one, a call, a comma, ?: and an
   assignment, in every place a value goes: assigned to a variable, a
   local and through a pointer, passed, returned, initialising an auto
   local, an arm of ?:, a member read, and dropped (a statement, a cast to
   void, a comma's left operand, the parts of a for). Each function gives
   the checksum of the structure it ends with (sum) or the counter n that
   the operands step, so an operand run too early, too late, twice or on
   the arm not taken shows. mk(s) makes the bytes s, s + 16, s + 32 ...;
   a is mk(1) and b mk(2) after setup. FACT_ARRAY_MEMBERS also reads an
   array member of a conditional's and of a call's value, indexed. */
#include "struct_values_mk.h"
T F(a), F(b), F(r), F(s);
unsigned char F(n);
T (*F(fp))(auto unsigned char);

T F(mk2)(auto unsigned char seed) { return F(mk)(seed + 100); }
unsigned int F(sum)(T *p) {
    unsigned char *q;
    unsigned int s;
    unsigned char i;
    q = (unsigned char *)p;
    s = 0;
    for (i = 0; i != FACT_SIZE; i++) s += (unsigned int)(i + 1) * q[i];
    return s;
}
void F(setup)(void) {
    F(a) = F(mk)(1);
    F(b) = F(mk)(2);
    F(n) = 0;
}

/* A comma over a call: the left operand runs before the argument, and
   before the callee is read. */
unsigned int F(comma_call)(void) { F(setup)(); F(r) = (F(n) = 7, F(mk)(F(n))); return F(sum)(&F(r)); }
unsigned int F(comma_call_local)(void) {
    T l;
    F(setup)();
    l = (F(n) = 9, F(mk)(F(n)));
    return F(sum)(&l);
}
unsigned int F(comma_call_pointer)(void) {
    T *p;
    F(setup)();
    p = &F(s);
    *p = (F(n) = 11, F(mk)(F(n)));
    return F(sum)(&F(s));
}
unsigned int F(comma_callee)(void) {
    F(setup)();
    F(fp) = F(mk2);
    F(r) = (F(fp) = F(mk), F(fp)(13));
    return F(sum)(&F(r));
}
unsigned int F(comma_twice)(void) { F(setup)(); F(r) = (F(n)++, (F(n)++, F(mk)(F(n)))); return F(sum)(&F(r)) + F(n); }
unsigned int F(comma_assigned)(void) {
    F(setup)();
    F(r) = (F(s) = (F(n) = 15, F(mk)(F(n))));
    return F(sum)(&F(r)) + F(sum)(&F(s));
}
/* A comma over ?: runs its left operand before the test. */
unsigned int F(comma_cond)(auto unsigned char c) {
    F(setup)();
    F(n) = !c;
    F(r) = (F(n) = c, F(n) ? F(a) : F(b));
    return F(sum)(&F(r));
}
unsigned int F(comma_cond_call)(auto unsigned char c) {
    F(setup)();
    F(r) = (F(n) = 17, c ? F(mk)(F(n)) : F(b));
    return F(sum)(&F(r));
}

/* ?: whose value nobody reads still runs the arm it chooses, alone. */
unsigned char F(drop)(auto unsigned char c) {
    F(setup)();
    c ? (F(n) += 1, F(a)) : (F(n) += 2, F(b));
    return F(n);
}
unsigned char F(drop_call)(auto unsigned char c) {
    F(setup)();
    c ? F(mk)(F(n)++) : (F(n) += 4, F(mk)(F(n)));
    return F(n);
}
unsigned char F(drop_void)(auto unsigned char c) {
    F(setup)();
    (void)(c ? (F(n) = 5, F(a)) : F(mk)(F(n) = 6));
    return F(n);
}
unsigned char F(drop_nested)(auto unsigned char c, auto unsigned char d) {
    F(setup)();
    c ? (d ? (F(n) = 1, F(a)) : F(mk)(F(n) = 2)) : (F(n) = 3, d ? F(b) : (F(n) += 4, F(a)));
    return F(n);
}
unsigned char F(drop_left)(auto unsigned char c) {
    F(setup)();
    return (c ? (F(n) = 8, F(a)) : F(b), F(n) + 1);
}
unsigned char F(drop_for)(auto unsigned char c) {
    unsigned char k;
    F(setup)();
    for (k = 0, c ? F(a) : (F(n) = 10, F(b)); k != 3; k++, c ? (F(n)++, F(a)) : F(b))
        ;
    return F(n);
}
unsigned char F(drop_void_arms)(auto unsigned char c) {
    F(setup)();
    c ? (void)(F(n) ? F(a) : (F(n) = 12, F(b))) : (void)0;
    return F(n);
}

/* Arguments. */
unsigned int F(take)(T v) { return F(sum)(&v); }
unsigned int F(take2)(unsigned char u, T v, unsigned char w) { return F(sum)(&v) + u * w; }
unsigned int F(arg_comma)(void) { F(setup)(); return F(take)((F(n) = 19, F(mk)(F(n)))); }
unsigned int F(arg_cond)(auto unsigned char c) {
    F(setup)();
    return F(take)((F(n) = 21, c ? F(mk)(F(n)) : (F(n)++, F(mk)(F(n)))));
}
unsigned int F(arg_second)(auto unsigned char c) {
    F(setup)();
    return F(take2)(3, c ? F(a) : (F(n) = 23, F(mk)(F(n))), 5);
}
unsigned int F(arg_assigned)(void) { F(setup)(); return F(take)(F(s) = (F(n) = 24, F(mk)(F(n)))) + F(sum)(&F(s)); }

/* Returns. */
T F(ret_comma)(void) { return (F(n) = 25, F(mk)(F(n))); }
T F(ret_cond)(auto unsigned char c) { return (F(n) = 27, c ? (F(n)++, F(mk)(F(n))) : F(b)); }
unsigned int F(returned)(auto unsigned char c) {
    F(setup)();
    F(r) = F(ret_comma)();
    F(s) = F(ret_cond)(c);
    return F(sum)(&F(r)) + F(sum)(&F(s));
}

/* Initialisers of auto locals. */
unsigned int F(init_comma)(void) {
    F(setup)();
    {
        auto T l = (F(n) = 29, F(mk)(F(n)));
        return F(sum)(&l);
    }
}
unsigned int F(init_cond)(auto unsigned char c) {
    F(setup)();
    {
        auto T l = c ? (F(n) = 31, F(mk)(F(n))) : (F(n) = 33, F(b));
        return F(sum)(&l) + F(n);
    }
}

/* Arms of ?:. */
unsigned int F(arm_comma)(auto unsigned char c) {
    F(setup)();
    F(r) = c ? (F(n) = 35, F(mk)(F(n))) : (F(n) = 37, c ? F(a) : F(mk)(F(n)));
    return F(sum)(&F(r));
}

/* Members of the values. */
unsigned char F(member_cond)(auto unsigned char c) { F(setup)(); return (c ? F(a) : F(b)).x; }
unsigned char F(member_comma)(void) { F(setup)(); return (F(n) = 39, F(mk)(F(n))).x; }
unsigned char F(member_nested)(auto unsigned char c, auto unsigned char d) {
    F(setup)();
    return (c ? (F(n) = 41, d ? F(mk)(F(n)) : F(a)) : (d ? F(b) : F(mk)(43))).x;
}
unsigned char F(member_assigned)(void) { F(setup)(); return (F(s) = (F(n) = 44, F(mk)(F(n)))).x; }
#ifdef FACT_ARRAY_MEMBERS
unsigned char F(member_array)(auto unsigned char c, auto unsigned char i) {
    F(setup)();
    return (c ? F(a) : (F(n) = 45, F(b))).b[i];
}
unsigned char F(member_array_call)(auto unsigned char c, auto unsigned char i) {
    F(setup)();
    return (c ? F(a) : F(mk)(45)).b[i] + F(mk)(c + 3).b[i];
}
unsigned char F(member_array_size)(void) { return sizeof((F(n) ? F(a) : F(b)).b); }
#endif

/* Members that need the value's address: an element at an index other
   than 0 (computed or constant, either way round), a bit-field, of a
   call's, an assignment's (to a variable and through a pointer), a
   comma's and a conditional's value, with arms in RAM, program memory and
   far program memory. Each call runs once. */
typedef struct {
    unsigned char lo : 3;
    unsigned char mid : 5;
#if FACT_SIZE > 1
    unsigned char b[FACT_SIZE - 1];
#endif
} FACT_NAME(FACT_TAG, _bt);
#define BT FACT_NAME(FACT_TAG, _bt)
rom T F(ra) = {9};
#if FACT_SIZE > 1
rom T F(rv) = {9, {7}};
#endif
far rom T F(fa) = {10};
BT F(ba);
rom BT F(rb) = {3, 17};
BT F(mkb)(auto unsigned char seed) {
    BT t;
    t.lo = seed;
    t.mid = seed + 1;
#if FACT_SIZE > 1
    t.b[0] = seed + 2;
#endif
    return t;
}
unsigned char F(bit_call)(auto unsigned char seed) { return F(mkb)(seed).mid; }
unsigned char F(bit_call_once)(void) {
    unsigned char v;
    F(setup)();
    v = F(mkb)(++F(n)).lo;
    return v + 16 * F(n);
}
unsigned char F(bit_comma)(void) { F(setup)(); return (F(n) = 4, F(mkb)(F(n))).mid; }
unsigned char F(bit_cond_call)(auto unsigned char c) { return (c ? F(mkb)(2) : F(ba)).mid; }
unsigned char F(bit_assigned)(void) {
    BT l;
    unsigned char v;
    l = F(mkb)(5);
    v = (F(ba) = l).mid;
    return v + F(ba).lo;
}
unsigned char F(bit_rom)(auto unsigned char c) { F(ba) = F(mkb)(6); return (c ? F(rb) : F(rb)).mid + (c ? F(rb) : F(ba)).lo; }
#if FACT_SIZE > 1
unsigned char F(index_call)(auto unsigned char i) { return F(mk)(3).b[i]; }
unsigned char F(index_call_last)(void) { return F(mk)(3).b[FACT_SIZE - 2]; }
unsigned char F(index_flipped)(auto unsigned char i) { return i[F(mk)(4).b]; }
unsigned char F(index_call_once)(auto unsigned char i) {
    unsigned char v;
    F(setup)();
    v = F(mk)(++F(n)).b[i];
    return v + F(n);
}
unsigned char F(index_comma)(auto unsigned char i) { F(setup)(); return (F(n) = 7, F(mk)(F(n))).b[i]; }
unsigned char F(index_assigned)(auto unsigned char i) {
    unsigned char v;
    F(setup)();
    v = (F(r) = F(a)).b[i];
    return v + F(r).b[i];
}
unsigned char F(index_assigned_last)(void) { F(setup)(); return (F(r) = F(b)).b[FACT_SIZE - 2]; }
unsigned char F(index_assigned_call)(auto unsigned char i) { return (F(r) = F(mk)(5)).b[i]; }
unsigned char F(index_through)(auto unsigned char i) {
    T *p;
    unsigned char v;
    F(setup)();
    p = &F(s);
    v = (*p++ = F(b)).b[i];
    return v + (p == &F(s) + 1) + F(s).b[i];
}
unsigned char F(index_cond)(auto unsigned char c, auto unsigned char i) {
    F(setup)();
    return (c ? F(a) : (F(n) = 45, F(b))).b[i] + F(n);
}
unsigned char F(index_cond_last)(auto unsigned char c) { F(setup)(); return (c ? F(a) : F(b)).b[FACT_SIZE - 2]; }
unsigned char F(index_rom)(auto unsigned char c, auto unsigned char i) {
    F(setup)();
    return (c ? F(ra) : F(a)).b[i] + (c ? F(a) : F(fa)).x + (c ? F(fa) : F(ra)).b[i];
}
unsigned char F(index_rom_last)(auto unsigned char c) { F(setup)(); return (c ? F(b) : F(ra)).b[FACT_SIZE - 2]; }
unsigned char F(index_rom_call)(auto unsigned char c, auto unsigned char i) {
    return (c ? F(ra) : F(mk)(8)).b[i] + (c ? F(mk)(9) : F(fa)).b[i];
}

/* The address such an array member decays to, used otherwise than read
   through at element 0: stepped and read through, passed, stored, cast to
   an integer and back, compared with null and tested; it points into the
   value until the end of the expression. */
unsigned char F(elem)(auto unsigned char *q, auto unsigned char i) { return q[i]; }
unsigned char F(ptr_call)(auto unsigned char i) { return *(F(mk)(3).b + i); }
unsigned char F(ptr_call_once)(auto unsigned char i) {
    unsigned char v;
    F(setup)();
    v = *(F(mk)(++F(n)).b + i);
    return v + F(n);
}
unsigned char F(ptr_call_passed)(auto unsigned char i) { return F(elem)(F(mk)(5).b, i); }
unsigned char F(ptr_call_stored)(auto unsigned char i) {
    unsigned char *q;
    return (q = F(mk)(6).b + i, *q);
}
unsigned char F(ptr_call_integer)(void) { return *(unsigned char *)(unsigned long)F(mk)(8).b; }
unsigned char F(ptr_call_tested)(void) { return (F(mk)(9).b != 0) + 2 * !F(mk)(9).b + 4 * (F(mk)(9).b ? 1 : 0); }
unsigned int F(ptr_assigned)(auto unsigned char i) {
    F(setup)();
    return (unsigned int)*((F(r) = F(a)).b + i) + F(elem)((F(s) = F(b)).b, i) + 256 * *(unsigned char *)(unsigned long)(F(r) = F(b)).b;
}
unsigned char F(ptr_cond)(auto unsigned char c, auto unsigned char i) { F(setup)(); return *((c ? F(a) : F(b)).b + i); }
unsigned int F(ptr_rom)(auto unsigned char c, auto unsigned char i) {
    F(setup)();
    return *(unsigned char *)(unsigned long)(c ? F(ra) : F(a)).b + 256 * *(c ? F(a) : F(ra)).b +
           F(elem)((c ? F(fa) : F(b)).b, i);
}
/* A conditional whose type lies in program memory (its first arm's) has
   no RAM address to give a pointer to RAM data: the value is taken into
   memory first. */
unsigned int F(ptr_rom_cast)(auto unsigned char c) {
    F(setup)();
    return *(unsigned char *)(c ? F(rv) : F(a)).b + 256 * ((unsigned char *)(c ? F(rv) : F(a)).b)[0];
}
#endif
#undef BT

#undef T
#undef F
#undef FACT_SIZE
#undef FACT_TAG
#undef FACT_ARRAY_MEMBERS
