/* Structures of FACT_SIZE bytes (5 or more, 2 or more for FACT_FOLDED;
   the names tagged FACT_TAG) whose array member is read through its
   address. A file asks for the family it reads:

   FACT_SHARED: the value lies where a call leaves it, a place every other
   call writes too, while something else runs: the value a call, a comma
   over one, a conditional with a call's arm (the other arm in RAM,
   program memory or far program memory), and, beside them, values in
   program memory and an assignment's. Each is indexed (SHARED_INDEXED) by
   a plain value, a call's member, a call of a function whose own code
   needs temporaries, a bit-field of a call's value, a comma over a call
   and the caller's own arithmetic, all of them 3; the array's address is
   stepped by such an index, passed, stored, and the value's scalar
   member, bit-field and the whole value are read beside a call
   (SHARED_MEMBERS).

   FACT_WHOLE: conditionals that are taken into memory whole, as one arm's
   array has no address of its own (an assignment's value) or none that
   reads like the other's (arms in RAM and program memory inside an arm),
   indexed as above, at element 0 and through *.

   FACT_FOLDED: the array's address stepped by an offset that folds to 0
   (FOLDED below), which is the address itself, of the value of a call, a
   comma over one, conditionals with arms in RAM, program memory and far
   program memory, a call's arm and an assignment's arm, and of an
   assignment.

   FACT_ADDRESSED: the address & takes of the array's element 0, through
   *, indexed by 0, with an offset that folds to 0 and flipped
   (ADDRESSED below), which is the array's address, of the same values.

   FACT_CAST, FACT_CAST_INT, FACT_CAST_BYTES, FACT_CAST_ROM: the array's
   address cast to a pointer to another type, to an integer and back, to a
   pointer to unsigned char, and into program memory (CAST_USES below).

   FACT_COMMA, FACT_COMMA_COND: the array's address, not the value, as a
   comma's right operand, of values that are not conditionals and of
   conditionals (COMMA_FORMS below, FACT_COMMA_STEPPED its second half).

   FACT_BACK: the array reached back from an address past its element by
   a negative constant (BACK_USES below), and the int and long arrays of
   values of a call reached back from their end (FACT_SIZE 5 or more).

   mk(s) makes the bytes s, s + 16, s + 32 ... (struct_values_mk.h); a is
   mk(1) and b mk(2) after setup, so element 3 of the array b (the value's
   byte 4) is 69 for mk(5), 70 for mk(6), 65 in a, 66 in b, 93 in ra and
   103 in fa. The indexes' own values, mk(3) and mkb(3), hold other bytes,
   which show where they were read in the place of the first value's.
   Below 5 bytes the element read is the last, AT (FACT_SIZE - 2), which
   is 90 + AT in ra and 100 + AT in fa; from 5 bytes on AT is 3. */
#include "struct_values_mk.h"
#define BT FACT_NAME(FACT_TAG, _bt)
typedef struct {
    unsigned char lo : 3;
    unsigned char mid : 5;
    unsigned char b[FACT_SIZE - 1];
} BT;
T F(a), F(b), F(r), F(s), *F(p);
BT F(ba);
#if FACT_SIZE >= 5
#define AT 3
rom T F(ra) = {9, {90, 91, 92, 93}};
far rom T F(fa) = {10, {100, 101, 102, 103}};
#elif FACT_SIZE == 4
#define AT 2
rom T F(ra) = {9, {90, 91, 92}};
far rom T F(fa) = {10, {100, 101, 102}};
#elif FACT_SIZE == 3
#define AT 1
rom T F(ra) = {9, {90, 91}};
far rom T F(fa) = {10, {100, 101}};
#else
#define AT 0
rom T F(ra) = {9, {90}};
far rom T F(fa) = {10, {100}};
#endif
unsigned char F(n), F(k), *F(pb);
unsigned int F(w);

/* lo is s, mid s + 1 and the array s + 2, s + 3 ... in mkb(s). */
BT F(mkb)(auto unsigned char seed) {
    BT t;
    unsigned char i;
    t.lo = seed;
    t.mid = seed + 1;
    for (i = 0; i != FACT_SIZE - 1; i++) t.b[i] = seed + 2 + i;
    return t;
}
/* An ordinary function whose code writes many temporaries. */
unsigned char F(u)(auto unsigned int k) {
    F(w) = k * k + (k + 1) * (k + 2) + (k + 3) * (k + 4) + (k + 5) * (k + 6) + (k + 7) * (k + 8) +
           (k + 9) * (k + 10) + (k + 11) * (k + 12) + (k + 13) * (k + 14) + (k + 15) * (k + 16);
    return k;
}
unsigned char F(elem)(auto unsigned char *e, auto unsigned char i) { return e[i]; }
/* Reads through the address it is given after its own temporaries. */
unsigned char F(elemu)(auto unsigned char *e, auto unsigned char i) {
    unsigned char j;
    j = F(u)(i);
    return e[j];
}
unsigned int F(take2)(T v, auto unsigned char i) { return v.b[i] + 256 * i; }
void F(setup)(void) {
    F(a) = F(mk)(1);
    F(b) = F(mk)(2);
    F(n) = 0;
    F(k) = AT;
    F(p) = &F(s);
}

/* The element at index I of the array of V (which may read c and d), plus
   the count n its operands step; SHARED_INDEXED makes one function of each
   index form, name_plain to name_own, each index 3. */
#define SHARED_AT(name, V, I) \
    unsigned char F(name)(auto unsigned char c, auto unsigned char d) { F(setup)(); return (V).b[I] + F(n); }
#define SHARED_INDEXED(name, V)                \
    SHARED_AT(name##_plain, V, F(k))           \
    SHARED_AT(name##_call, V, F(mk)(3).x)      \
    SHARED_AT(name##_temps, V, F(u)(3) % 7)    \
    SHARED_AT(name##_bits, V, F(mkb)(3).lo)    \
    SHARED_AT(name##_comma, V, (F(mk)(3), 3))  \
    SHARED_AT(name##_own, V, F(k) * (F(k) + 3) % 5)

/* The element E reads (which may read c), plus the count n its operands
   step. */
#define FORM_AT(name, E) \
    unsigned char F(name)(auto unsigned char c) { F(setup)(); return E + F(n); }

#ifdef FACT_SHARED
SHARED_INDEXED(call, F(mk)(5))
SHARED_INDEXED(comma, (F(n) += 16, F(mk)(5)))
SHARED_INDEXED(cond_first, (c ? F(mk)(5) : F(a)))
SHARED_INDEXED(cond_second, (c ? F(a) : F(mk)(5)))
SHARED_INDEXED(cond_both, (c ? F(mk)(5) : F(mk)(6)))
SHARED_INDEXED(comma_cond, (F(n) += 16, c ? F(a) : F(mk)(5)))
SHARED_INDEXED(cond_nested, (c ? F(a) : (d ? F(mk)(5) : F(b))))
SHARED_INDEXED(rom_call, (c ? F(ra) : F(mk)(5)))
SHARED_INDEXED(call_far, (c ? F(mk)(5) : F(fa)))
SHARED_INDEXED(rom_far, (c ? F(ra) : F(fa)))
SHARED_INDEXED(assigned, (F(r) = F(mk)(5)))
SHARED_INDEXED(assigned_through, (*F(p) = F(mk)(5)))

/* With I an index that calls (3): the address stepped by it (either way
   round, and stepped back), passed beside it and to a function whose own
   temporaries come first (element 3), stored and then indexed by it; a
   scalar member read beside it (5 for mk(5), 1 in a); the whole value
   passed beside it (element 3 and 256 * 3). */
#define SHARED_MEMBERS(name, V, I)                                                                        \
    unsigned char F(name##_step)(auto unsigned char c) { F(setup)(); return *((V).b + (I)); }          \
    unsigned char F(name##_flipped)(auto unsigned char c) { F(setup)(); return (I)[(V).b]; }           \
    unsigned char F(name##_back)(auto unsigned char c) { F(setup)(); return *((V).b + 3 - ((I) - 3)); } \
    unsigned char F(name##_passed)(auto unsigned char c) { F(setup)(); return F(elem)((V).b, I); }     \
    unsigned char F(name##_passed_temps)(auto unsigned char c) { F(setup)(); return F(elemu)((V).b, 3); } \
    unsigned char F(name##_stored)(auto unsigned char c) { F(setup)(); return (F(pb) = (V).b, F(pb)[I]); } \
    unsigned char F(name##_scalar)(auto unsigned char c) { F(setup)(); return (V).x + (I); }           \
    unsigned int F(name##_whole)(auto unsigned char c) { F(setup)(); return F(take2)(V, I); }

SHARED_MEMBERS(call_call, F(mk)(5), F(mk)(3).x)
SHARED_MEMBERS(call_temps, F(mk)(5), F(u)(3) % 7)
SHARED_MEMBERS(cond_call, (c ? F(a) : F(mk)(5)), F(mk)(3).x)
SHARED_MEMBERS(cond_temps, (c ? F(mk)(5) : F(a)), F(u)(3) % 7)
#undef SHARED_MEMBERS

/* A bit-field of such a value read beside a call (mkb(5)'s mid is 6,
   ba's 4), and its array indexed by one (mkb(5)'s element 3 is 10). */
unsigned char F(bits_call)(auto unsigned char c) { F(setup)(); F(ba) = F(mkb)(3); return (c ? F(ba) : F(mkb)(5)).mid + F(mk)(3).x; }
unsigned char F(bits_temps)(auto unsigned char c) { F(setup)(); F(ba) = F(mkb)(3); return (F(u)(3) % 7) * (c ? F(ba) : F(mkb)(5)).mid; }
unsigned char F(bits_indexed)(auto unsigned char c) { F(setup)(); F(ba) = F(mkb)(3); return (c ? F(ba) : F(mkb)(5)).b[F(mkb)(3).lo]; }
#endif

#ifdef FACT_WHOLE
SHARED_INDEXED(cond_assigned, (c ? F(a) : (F(r) = F(b))))
SHARED_INDEXED(cond_assigned_call, (c ? (*F(p) = F(mk)(5)) : F(b)))
SHARED_INDEXED(nested_rom, (c ? F(a) : (d ? F(b) : F(ra))))
SHARED_INDEXED(nested_first, (c ? (d ? F(a) : F(ra)) : F(b)))
SHARED_INDEXED(nested_far, (c ? (d ? F(a) : F(fa)) : F(b)))

/* Element 0, indexed and through *: mk(5)'s byte 1 is 21, a's 17, b's 18,
   ra's 90, fa's 100. */
unsigned char F(cond_assigned_first)(auto unsigned char c) { F(setup)(); return (c ? F(a) : (F(r) = F(b))).b[0]; }
unsigned char F(cond_assigned_star)(auto unsigned char c) { F(setup)(); return *(c ? (*F(p) = F(mk)(5)) : F(b)).b; }
unsigned char F(nested_rom_star)(auto unsigned char c, auto unsigned char d) { F(setup)(); return *(c ? F(a) : (d ? F(b) : F(ra))).b; }
unsigned char F(nested_far_first)(auto unsigned char c, auto unsigned char d) { F(setup)(); return (c ? (d ? F(a) : F(fa)) : F(b)).b[0]; }
#endif

#ifdef FACT_FOLDED
/* The address stepped by 0 as the translator folds it, added on either
   side, a constant expression and a product by 0 (FOLDED), is the
   array's address itself: read through * (element 0), and at index AT as
   a constant, a variable, a call's member, a comma over a call, a step by
   a call's member and a step by AT and back by a variable
   (FOLDED_USES); name_right_star to name_product_back. */
#define FOLDED_USES(name, P)                          \
    FORM_AT(name##_star, *(P))                      \
    FORM_AT(name##_const, (P)[AT])                  \
    FORM_AT(name##_var, (P)[F(k)])                  \
    FORM_AT(name##_call, (P)[F(mk)(AT).x])          \
    FORM_AT(name##_comma, (P)[(F(mk)(3), AT)])      \
    FORM_AT(name##_step, *(P + F(mk)(AT).x))        \
    FORM_AT(name##_back, (P + AT - F(k))[AT])
#define FOLDED(name, V)                               \
    FOLDED_USES(name##_right, (V).b + 0)              \
    FOLDED_USES(name##_left, 0 + (V).b)               \
    FOLDED_USES(name##_expr, (V).b + (2 - 2))         \
    FOLDED_USES(name##_product, (V).b + 0 * F(k))

FOLDED(call, F(mk)(5))
FOLDED(comma, (F(n) += 16, F(mk)(5)))
FOLDED(ram, (c ? F(a) : F(b)))
FOLDED(rom, (c ? F(ra) : F(a)))
FOLDED(far, (c ? F(a) : F(fa)))
FOLDED(cond_call, (c ? F(mk)(5) : F(b)))
FOLDED(cond_assigned, (c ? F(b) : (F(r) = F(a))))
FOLDED(assigned, (F(r) = F(mk)(5)))
#undef FOLDED_USES
#undef FOLDED
#endif

#ifdef FACT_ADDRESSED
/* The address of element 0 (ADDRESSED: &*, &[0], &* over a step by 0 and
   &0[]), read through * (element 0), at index AT as a constant, a
   variable and a call's member, and stepped by a call's member
   (ADDRESSED_USES); for values in RAM also passed to a function that
   reads element AT (ADDRESSED_PASSED); name_star_read to
   name_flipped_passed. */
#define ADDRESSED_USES(name, P)                      \
    FORM_AT(name##_read, *(P))                  \
    FORM_AT(name##_const, (P)[AT])              \
    FORM_AT(name##_var, (P)[F(k)])              \
    FORM_AT(name##_call, (P)[F(mk)(AT).x])      \
    FORM_AT(name##_step, *(P + F(mk)(AT).x))
#define ADDRESSED_PASSED(name, P) ADDRESSED_USES(name, P) FORM_AT(name##_passed, F(elem)(P, AT))
#define ADDRESSED(name, V, USES)         \
    USES(name##_star, &*(V).b)           \
    USES(name##_first, &(V).b[0])        \
    USES(name##_folded, &*((V).b + 0))   \
    USES(name##_flipped, &0 [(V).b])

ADDRESSED(call, F(mk)(5), ADDRESSED_PASSED)
ADDRESSED(comma, (F(n) += 16, F(mk)(5)), ADDRESSED_PASSED)
ADDRESSED(ram, (c ? F(a) : F(b)), ADDRESSED_PASSED)
ADDRESSED(rom, (c ? F(ra) : F(a)), ADDRESSED_USES)
ADDRESSED(far, (c ? F(a) : F(fa)), ADDRESSED_USES)
ADDRESSED(cond_call, (c ? F(mk)(5) : F(b)), ADDRESSED_PASSED)
ADDRESSED(cond_assigned, (c ? F(b) : (F(r) = F(a))), ADDRESSED_PASSED)
ADDRESSED(assigned, (F(r) = F(mk)(5)), ADDRESSED_PASSED)
ADDRESSED(object, F(a), ADDRESSED_PASSED)
#undef ADDRESSED_USES
#undef ADDRESSED_PASSED
#undef ADDRESSED
#endif

#if defined(FACT_CAST) || defined(FACT_CAST_INT) || defined(FACT_CAST_BYTES) || defined(FACT_CAST_ROM)
/* The array's address cast, and read through the cast address
   (CAST_USES): through *, at index I as a constant, as the variable j
   and as a call's member, and after a step by 0; passed, and stored and
   then indexed by a call's member; and name_size is sizeof the cast
   address times 256 plus its __builtin_ittype, the operand unevaluated:
   545 for a pointer to data, 802 for one to far program memory. VIEW is
   unsigned short from 3 bytes on, whose element I = VAT (0 below 5
   bytes, 1 from 5 on) is the array's bytes 2 * VAT and 2 * VAT + 1, and
   signed char at 2 bytes; a pointer to unsigned char reads element AT.
   The element is read before n, which the operands may step. CASTS
   makes the casts of the values of a call, a comma over one,
   conditionals with arms in RAM, in RAM and program memory, in program
   memory and far program memory, a call's arm and an assignment's arm,
   of assignments to a variable and through a pointer, and of a plain
   object. */
#if FACT_SIZE >= 3
#define VIEW unsigned short
#else
#define VIEW signed char
#endif
#if FACT_SIZE >= 5
#define VAT 1
#else
#define VAT 0
#endif
unsigned char F(j);
unsigned int F(got);
const VIEW *F(pv);
const unsigned char *F(pc);
VIEW F(view)(auto const VIEW *e, auto unsigned char i) { return e[i]; }
unsigned char F(celem)(auto const unsigned char *e, auto unsigned char i) { return e[i]; }

#define CAST_AT(name, I, E)                      \
    unsigned int F(name)(auto unsigned char c) { \
        F(setup)();                              \
        F(j) = I;                                \
        F(got) = E;                              \
        return F(got) + F(n);                    \
    }
#define CAST_READS(name, P, I)                     \
    CAST_AT(name##_star, I, *(P))                  \
    CAST_AT(name##_const, I, (P)[I])               \
    CAST_AT(name##_var, I, (P)[F(j)])              \
    CAST_AT(name##_call, I, (P)[F(mk)(I).x])       \
    CAST_AT(name##_folded, I, ((P) + 0)[I])        \
    unsigned int F(name##_size)(auto unsigned char c) { return sizeof(P) * 256 + __builtin_ittype(P); }
#define CAST_USES(name, P, I, PASS, STORED)    \
    CAST_READS(name, P, I)                     \
    CAST_AT(name##_passed, I, PASS((P), F(j))) \
    CAST_AT(name##_stored, I, (STORED = (P), STORED[F(mk)(I).x]))

#ifndef FACT_CAST_ROM
/* FACT_CAST: to a pointer to VIEW and to const VIEW; FACT_CAST_INT: to
   an integer and back, through unsigned int and through unsigned long;
   FACT_CAST_BYTES: to a pointer to unsigned char, the array's own
   element, and to const unsigned char. */
#if defined(FACT_CAST)
#define CASTS(name, V)                                         \
    CAST_USES(name##_view, (VIEW *)(V).b, VAT, F(view), F(pv)) \
    CAST_USES(name##_constview, (const VIEW *)(V).b, VAT, F(view), F(pv))
#elif defined(FACT_CAST_INT)
#define CASTS(name, V)                                                      \
    CAST_USES(name##_int, (VIEW *)(unsigned int)(V).b, VAT, F(view), F(pv)) \
    CAST_USES(name##_long, (VIEW *)(unsigned long)(V).b, VAT, F(view), F(pv))
#else
#define CASTS(name, V)                                                  \
    CAST_USES(name##_char, (unsigned char *)(V).b, AT, F(celem), F(pc)) \
    CAST_USES(name##_constchar, (const unsigned char *)(V).b, AT, F(celem), F(pc))
#endif
CASTS(call, F(mk)(5))
CASTS(comma, (F(n) += 16, F(mk)(5)))
CASTS(ram, (c ? F(a) : F(b)))
CASTS(ram_rom, (c ? F(a) : F(ra)))
CASTS(rom_far, (c ? F(ra) : F(fa)))
CASTS(cond_call, (c ? F(mk)(5) : F(b)))
CASTS(cond_assigned, (c ? F(b) : (F(r) = F(a))))
CASTS(assigned, (F(r) = F(mk)(5)))
CASTS(through, (*F(p) = F(mk)(5)))
CASTS(object, F(a))
#undef CASTS
#else
/* FACT_CAST_ROM: the array of a value in program memory (a conditional
   whose first arm lies there, a comma over one, a plain object) cast to a
   pointer into program memory, read as above but neither passed nor
   stored: to rom VIEW, far rom VIEW and const far rom unsigned char
   (ROM_CASTS), the last two alone (FAR_ROM_CASTS) where the array lies in
   far program memory, which a near pointer does not reach. A value
   without an address is taken into RAM to be read, where such a pointer
   then points, as the array's own address does. */
#define FAR_ROM_CASTS(name, V)                             \
    CAST_READS(name##_farview, (far rom VIEW *)(V).b, VAT) \
    CAST_READS(name##_farchar, (const far rom unsigned char *)(V).b, AT)
#define ROM_CASTS(name, V)                                 \
    CAST_READS(name##_romview, (rom VIEW *)(V).b, VAT)     \
    FAR_ROM_CASTS(name, V)
ROM_CASTS(rom_far, (c ? F(ra) : F(fa)))
ROM_CASTS(rom_ram, (c ? F(ra) : F(a)))
ROM_CASTS(rom_comma, (F(n) += 16, c ? F(ra) : F(fa)))
ROM_CASTS(rom_object, F(ra))
FAR_ROM_CASTS(far_rom, (c ? F(fa) : F(ra)))
FAR_ROM_CASTS(far_object, F(fa))
#undef FAR_ROM_CASTS
#undef ROM_CASTS
#endif
#undef CAST_AT
#undef CAST_READS
#undef CAST_USES
#undef VIEW
#undef VAT
#endif

#if defined(FACT_COMMA) || defined(FACT_COMMA_COND)
/* The array's address as a comma's right operand (COMMA_FORMS; with
   FACT_COMMA_STEPPED the second half): (n += 16, address); a comma over
   a comma whose left operand is another call's array and whose own left
   operand calls u; such a comma as the arm of a conditional that d picks
   (the other arm is the address alone); such a comma cast to unsigned
   char *; and a comma over the address cast so, over the address stepped
   by 0, the comma stepped by 0, and the comma stepped by k and back by
   AT. Each is read (COMMA_USES) through * (element 0), at element AT as a
   constant, the variable k, a call's member and a call whose own code
   needs temporaries, stepped by a call's member, passed (to elem and to
   elemu), and stored and indexed by a call's member; name_size is sizeof
   the address times 256 plus its __builtin_ittype, the operand
   unevaluated (545, n not stepped). The element is read before n, which
   the commas step. FACT_COMMA makes the forms of the values of a call, a
   comma over one, assignments to a variable and through a pointer, and a
   plain object; FACT_COMMA_COND those of conditionals with arms in RAM,
   in program memory and far program memory, a call's arm and an
   assignment's arm. */
unsigned int F(element);
#define COMMA_AT(name, E)                                              \
    unsigned int F(name)(auto unsigned char c, auto unsigned char d) { \
        F(setup)();                                                    \
        F(element) = E;                                                \
        return F(element) + F(n);                                      \
    }
#define COMMA_USES(name, P)                                    \
    COMMA_AT(name##_star, *(P))                                \
    COMMA_AT(name##_const, (P)[AT])                            \
    COMMA_AT(name##_var, (P)[F(k)])                            \
    COMMA_AT(name##_call, (P)[F(mk)(AT).x])                    \
    COMMA_AT(name##_temps, (P)[F(u)(AT)])                      \
    COMMA_AT(name##_step, *(F(mk)(AT).x + (P)))                \
    COMMA_AT(name##_passed, F(elem)((P), F(k)))                \
    COMMA_AT(name##_passed_temps, F(elemu)((P), AT))           \
    COMMA_AT(name##_stored, (F(pb) = (P), F(pb)[F(mk)(AT).x])) \
    COMMA_AT(name##_size, sizeof(P) * 256 + __builtin_ittype(P))
#ifndef FACT_COMMA_STEPPED
#define COMMA_FORMS(name, V)                                           \
    COMMA_USES(name##_plain, (F(n) += 16, (V).b))                      \
    COMMA_USES(name##_nested, (F(n) += F(u)(16), (F(mk)(3).b, (V).b))) \
    COMMA_USES(name##_arm, (d ? (F(n) += 16, (V).b) : (V).b))          \
    COMMA_USES(name##_cast, (unsigned char *)(F(n) += 16, (V).b))
#else
#define COMMA_FORMS(name, V)                                         \
    COMMA_USES(name##_of_cast, (F(n) += 16, (unsigned char *)(V).b)) \
    COMMA_USES(name##_inside, (F(n) += 16, (V).b + 0))               \
    COMMA_USES(name##_folded, (F(n) += 16, (V).b) + 0)               \
    COMMA_USES(name##_stepped, (F(n) += 16, (V).b) + F(k) - AT)
#endif
#ifdef FACT_COMMA
COMMA_FORMS(call, F(mk)(5))
COMMA_FORMS(comma, (F(n) += 16, F(mk)(5)))
COMMA_FORMS(assigned, (F(r) = F(mk)(5)))
COMMA_FORMS(through, (*F(p) = F(mk)(5)))
COMMA_FORMS(object, F(a))
#else
COMMA_FORMS(ram, (c ? F(a) : F(b)))
COMMA_FORMS(rom_far, (c ? F(ra) : F(fa)))
COMMA_FORMS(cond_call, (c ? F(mk)(5) : F(b)))
COMMA_FORMS(cond_assigned, (c ? F(b) : (F(r) = F(a))))
#endif
#undef COMMA_AT
#undef COMMA_USES
#undef COMMA_FORMS
#endif

#ifdef FACT_BACK
/* Element AT, and element 0, of the array reached back by a negative
   constant (BACK_USES): from one past AT by -1, from the array's end by
   AT - (FACT_SIZE - 1) (-1, -4, -12 for 5, 8, 16 bytes) and by
   1 - FACT_SIZE (element 0), from &b[AT + 1] by -1, by -1 as a signed
   char and as a long, and through * of the address one past AT less 1;
   of the values of a call, a comma over one, a conditional with a call's
   arm, an assignment and a plain object; name_next to name_minus. */
#define BACK_USES(name, V)                                              \
    FORM_AT(name##_next, ((V).b + AT + 1)[-1])                          \
    FORM_AT(name##_end, ((V).b + FACT_SIZE - 1)[AT - (FACT_SIZE - 1)])  \
    FORM_AT(name##_first, ((V).b + FACT_SIZE - 1)[1 - FACT_SIZE])       \
    FORM_AT(name##_element, (&(V).b[AT + 1])[-1])                       \
    FORM_AT(name##_schar, ((V).b + AT + 1)[(signed char)-1])            \
    FORM_AT(name##_long, ((V).b + AT + 1)[-1L])                         \
    FORM_AT(name##_minus, *((V).b + AT + 1 - 1))
BACK_USES(call, F(mk)(5))
BACK_USES(comma, (F(n) += 16, F(mk)(5)))
BACK_USES(cond_call, (c ? F(a) : F(mk)(5)))
BACK_USES(assigned, (F(r) = F(mk)(5)))
BACK_USES(object, F(a))
#undef BACK_USES

/* Values of a call whose arrays are of int (WN elements) and of long (LN):
   mkw(s) holds s * 100 + i in element i, mkl(s) s * 100000 + i. Each array
   is read back from its end by -1 (element WN - 1, LN - 1) and from its
   last element's address, for long one past it, to element 0. */
#define WN ((FACT_SIZE - 1) / 2)
#define LN ((FACT_SIZE - 1) / 4)
#define WT FACT_NAME(FACT_TAG, _wt)
#define LT FACT_NAME(FACT_TAG, _lt)
typedef struct {
    unsigned char x;
    int w[WN];
} WT;
typedef struct {
    unsigned char x;
    long l[LN];
} LT;
WT F(mkw)(auto unsigned char seed) {
    WT t;
    unsigned char i;
    t.x = seed;
    for (i = 0; i != WN; i++) t.w[i] = (int)seed * 100 + i;
    return t;
}
LT F(mkl)(auto unsigned char seed) {
    LT t;
    unsigned char i;
    t.x = seed;
    for (i = 0; i != LN; i++) t.l[i] = seed * 100000L + i;
    return t;
}
int F(w_end)(void) { return (F(mkw)(5).w + WN)[-1]; }
int F(w_first)(void) { return (&F(mkw)(5).w[WN - 1])[1 - WN]; }
long F(l_end)(void) { return (F(mkl)(5).l + LN)[-1]; }
long F(l_first)(void) { return (&F(mkl)(5).l[LN - 1] + 1)[-LN]; }
#undef WN
#undef LN
#undef WT
#undef LT
#endif

#undef AT
#undef SHARED_AT
#undef SHARED_INDEXED
#undef FORM_AT
#undef T
#undef BT
#undef F
#undef FACT_SIZE
#undef FACT_TAG
#undef FACT_SHARED
#undef FACT_WHOLE
#undef FACT_FOLDED
#undef FACT_ADDRESSED
#undef FACT_CAST
#undef FACT_CAST_INT
#undef FACT_CAST_BYTES
#undef FACT_CAST_ROM
#undef FACT_COMMA
#undef FACT_COMMA_COND
#undef FACT_COMMA_STEPPED
#undef FACT_BACK
