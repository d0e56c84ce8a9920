/* sizeof of a conditional whose condition is a variable, in the constant
   expressions of array bounds, enumerators and bit-field widths: the
   operand is not evaluated, and its size is that of the conditional's
   type (arrays decayed, the usual conversions between arithmetic arms,
   a null pointer constant taking the other arm's pointer type). A
   condition that folds still picks its arm (below). */
char c, d;
long l;
int *ip, *jp;
void *vp;
far rom char *fp;
struct S { char m[5]; } s1, s2;
char ab[7], cd[7];

char pointer_arms[sizeof (c ? ip : vp)];
char through_pointer[sizeof *(c ? ip : jp)];
char decayed_arrays[sizeof (c ? ab : cd)];
char whole_structs[sizeof (c ? s1 : s2)];
char converted_arms[sizeof (c ? 'a' : 1L)];
char null_arm[sizeof (c ? 0 : fp)];
char nested[sizeof (c ? 1 : (d ? 2L : 3))];
char nested_structs[sizeof (c ? (d ? s1 : s2) : s2)];
char same_arms[sizeof (c ? c : c)];
char folded[sizeof l ? 3 : 4];
char folded_to_conditional[0 ? 1 : sizeof (c ? l : c)];

ASSERT(2, sizeof pointer_arms)
ASSERT(2, sizeof through_pointer)
ASSERT(2, sizeof decayed_arrays)
ASSERT(5, sizeof whole_structs)
ASSERT(4, sizeof converted_arms)
ASSERT(3, sizeof null_arm)
ASSERT(4, sizeof nested)
ASSERT(5, sizeof nested_structs)
ASSERT(sizeof (c ? c : c), sizeof same_arms)   /* whatever promotion makes of it, as in a statement */
ASSERT(3, sizeof folded)
ASSERT(4, sizeof folded_to_conditional)

enum sizes { POINTER = sizeof (c ? vp : ip), STRUCT = sizeof (c ? s2 : s1), LONG = sizeof (c ? l : 1) };
ASSERT(2, POINTER)
ASSERT(5, STRUCT)
ASSERT(4, LONG)

/* A width of 8 keeps all of 255; the condition's size would make it 2. */
struct bits { unsigned char f : sizeof (c ? l : c) * 2; } b;
unsigned char bits_kept(void) { b.f = 255; return b.f; }
ASSERT(255, bits_kept())

unsigned char local_bound(void) { char x[sizeof (c ? s1 : s2) + sizeof *(c ? ip : jp)]; return sizeof x; }
ASSERT(7, local_bound())

/* A condition that folds picks its arm, and the value is still the
   conditional's: the arms' usual conversions, arrays decayed, a null
   pointer constant taking the other arm's type. The other arm is not
   evaluated. */
char folded_strings[sizeof (1 ? "ab" : "c")];
char folded_arrays[sizeof (0 ? ab : cd)];
char folded_widened[sizeof (1 ? c : l)];
char folded_null[sizeof (1 ? 0 : fp)];
char folded_structs[sizeof (1 ? s1 : s2)];
char folded_unsigned[(1 ? -1 : 0ul) > 0];
ASSERT(2, sizeof folded_strings)
ASSERT(2, sizeof folded_arrays)
ASSERT(4, sizeof folded_widened)
ASSERT(3, sizeof folded_null)
ASSERT(5, sizeof folded_structs)
ASSERT(1, sizeof folded_unsigned)

enum folded { F_UNSIGNED = (1 ? -1 : 0ul) > 0, F_WIDE = sizeof (0 ? l : c) };
ASSERT(1, F_UNSIGNED)
ASSERT(4, F_WIDE)

unsigned char local_folded(void) { char x[(1 ? 1 : d++) + sizeof (1 ? c : l)]; return sizeof x; }
ASSERT(5, local_folded())
ASSERT(0, d)
