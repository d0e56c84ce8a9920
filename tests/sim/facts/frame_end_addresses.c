/* Addresses one past the end of locals that fill the frame to its last
   byte: the extended frame's 96 bytes hold the parameters, the saved frame
   pointer and the locals, so a 95-byte array alone ends at offset 96, as
   do arrays after a parameter, int arrays after a byte and a structure's
   last member. The end address is taken, subtracted, compared, stepped
   back from, passed, walked up to and used as an operand. */
struct tail { char head[93]; char t[2]; };

int diff(char *e, char *s) { return e - s; }

int end_minus_start(void) { char a[95]; return (a + sizeof a) - a; }
int end_element(void) { char a[95]; return &a[95] - a; }
int last_plus_one(void) { char a[95]; return (&a[94] + 1) - a; }
int end_minus_one(void) { char a[95]; return (a + sizeof a - 1) - a; }
int end_stored(void) { char *e; char a[93]; e = a + sizeof a; return e - a; }
int end_passed(void) { char a[95]; return diff(a + sizeof a, a); }
int end_compared(void) { char a[95]; return (a + sizeof a > a) + 2 * (a + sizeof a == &a[94] + 1) + 4 * (&a[95] != a); }
/* The bytes before the end, read back through the end address. */
int before_end(void) { char a[95]; a[94] = 7; a[0] = 3; return (a + sizeof a)[-1] * 10 + (a + sizeof a)[-95]; }
int walked(void) {
    char *p; int n, s; char a[89];
    for (p = a, n = 0; p != a + sizeof a; p++, n++) *p = n;
    for (p = a, s = 0; p != a + sizeof a; p++) s += *p;
    return n * 100 + (s == 3916);  /* 0 + 1 + ... + 88 */
}
/* The end address as a library routine's operand, a comma's value, a
   conditional's arm and beside another address. */
char *kept;
int end_divided(void) { char a[95]; kept = a; return (unsigned)(a + sizeof a) / 3u == ((unsigned)a + 95u) / 3u; }
int end_of_comma(void) { int n; char a[93]; n = 0; return ((n = 1), a + sizeof a) - a + n; }
int end_chosen(int c) { char *p; char a[91]; p = c ? a + sizeof a : a; return p - a; }
int ends_apart(void) { char a[95]; return (a + sizeof a) - (a + 1); }
int after_params(char x, char y) { char a[93]; return (a + sizeof a) - a + x + y; }
int ints_after_byte(void) { char pad; int w[47]; pad = 0; return ((w + 47) - w) * 100 + ((char *)(w + 47) - (char *)w) + pad; }
int member_end(void) { struct tail s; return (s.t + sizeof s.t) - s.head; }

ASSERT(95, end_minus_start())
ASSERT(95, end_element())
ASSERT(95, last_plus_one())
ASSERT(94, end_minus_one())
ASSERT(93, end_stored())
ASSERT(95, end_passed())
ASSERT(7, end_compared())
ASSERT(73, before_end())
ASSERT(8901, walked())
ASSERT(1, end_divided())
ASSERT(94, end_of_comma())
ASSERT(91, end_chosen(1))
ASSERT(0, end_chosen(0))
ASSERT(94, ends_apart())
ASSERT(96, after_params(1, 2))
ASSERT(4794, ints_after_byte())
ASSERT(95, member_end())
