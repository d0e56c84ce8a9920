/* The operands of the constant expressions of array bounds, enumerators
   and bit-field widths are taken as a statement takes them: an object's
   value, an array or a function decayed to its address. So sizeof gives
   there what it gives in a statement, a case label or an initialiser: an
   array, a string literal's too, keeps its size under sizeof alone. */
int k[3];
int *p;
long l;
struct S { int a; char b[5]; } s, *ps;
int f(void);

char through_array[sizeof *k];
char array_plus_zero[sizeof (k + 0)];
char one_plus_array[sizeof (1 + k)];
char element_of_sum[sizeof *(k + 1)];
char member_element[sizeof *s.b];
char member_sum[sizeof (ps->b + 1)];
char string_plus_one[sizeof ("abc" + 1)];
char string_element[sizeof *"abc"];
char string_whole[sizeof "abc"];
char array_whole[sizeof k];
char comma_array[sizeof (l, k)];
char comma_string[sizeof (l, "abc")];
char array_cast[sizeof ((long)k)];
char difference[sizeof (k - p)];
char function_address[sizeof (f == 0) + sizeof &f];
char compared[sizeof (k == p)];

ASSERT(2, sizeof through_array)
ASSERT(2, sizeof array_plus_zero)
ASSERT(2, sizeof one_plus_array)
ASSERT(2, sizeof element_of_sum)
ASSERT(1, sizeof member_element)
ASSERT(2, sizeof member_sum)
ASSERT(2, sizeof string_plus_one)
ASSERT(1, sizeof string_element)
ASSERT(4, sizeof string_whole)
ASSERT(6, sizeof array_whole)
ASSERT(2, sizeof comma_array)
ASSERT(2, sizeof comma_string)
ASSERT(4, sizeof array_cast)
ASSERT(2, sizeof difference)
ASSERT(sizeof (p == 0) + 2, sizeof function_address)
ASSERT(sizeof (p == p), sizeof compared)

enum sizes { THROUGH = sizeof *k, SUM = sizeof (k + 0), STRING = sizeof ("abc" + 1), WHOLE = sizeof "abc",
             COMMA = sizeof (l, k) };
ASSERT(2, THROUGH)
ASSERT(2, SUM)
ASSERT(2, STRING)
ASSERT(4, WHOLE)
ASSERT(2, COMMA)

/* A width of 5 keeps 31 of 255; the refused operands made it 1. */
struct bits { unsigned char f : sizeof *s.b + sizeof (k + 0) * 2; } b;
unsigned char bits_kept(void) { b.f = 255; return b.f; }
ASSERT(31, bits_kept())

unsigned char local_bound(void) { char x[sizeof *k + sizeof (k + 1)]; return sizeof x; }
ASSERT(4, local_bound())

/* A pointer constant plus an integer steps by the size of what it points
   at, as it does in a statement (and as the difference already did). */
char stepped[(int)((int *)0 + 1)];
char stepped_structure[(unsigned)(2 + (struct S *)0)];
char stepped_back[(int)((long *)8 - 1)];
enum { STEPPED = (int)((int *)0 + 3) };
unsigned stepped_in_statement(void) { return (unsigned)((struct S *)0 + 2); }
ASSERT(2, sizeof stepped)
ASSERT(14, sizeof stepped_structure)
ASSERT(4, sizeof stepped_back)
ASSERT(6, STEPPED)
ASSERT(14, stepped_in_statement())

/* The same forms in a case label and a static initialiser, which the tree
   grammar builds, give the same sizes. */
unsigned char kind_of(unsigned char n)
{
    static unsigned char first = sizeof *k + sizeof ("abc" + 1);
    switch (n) {
    case sizeof (k + 0) + 1: return first;
    case sizeof k: return 6;
    }
    return 0;
}
ASSERT(4, kind_of(3))
ASSERT(6, kind_of(6))
