/* Procedural abstraction over functions whose locals are static (-scs) or
   overlaid (-sco): the same statements on globals, one of them a call of a
   function with a local of its own, stand twice in each of two functions,
   so that they become procedures both functions call. Each function's
   locals keep their values across the procedures and the call in them. */
unsigned char g1, g2, g3, g4;
unsigned int w1, w2;
unsigned char twice(unsigned char v) { unsigned char t; t = v + v; return t; }
#define SHARED g1 = g1 + 3; g2 = g2 ^ 0x5A; g3 = twice(g3); g4 = g4 + g1; w1 = w1 + g2; w2 = w2 + w1;
unsigned char first(unsigned char a)
{
    unsigned char keep, other;
    keep = a * 2;
    other = a + 1;
    SHARED
    keep = keep + other;
    SHARED
    return keep + g4;
}
unsigned char second(unsigned char a)
{
    unsigned char mine, more;
    mine = a ^ 0x0F;
    more = a;
    SHARED
    mine = mine + more;
    SHARED
    return mine - g2;
}
unsigned int both(unsigned char a)
{
    unsigned char x, y;
    x = first(a);
    y = second(x);
    return (unsigned int)x + (unsigned int)y + w2;
}
unsigned int run(unsigned char a)
{
    g1 = 1;
    g2 = 2;
    g3 = 3;
    g4 = 4;
    w1 = 100;
    w2 = 200;
    return both(a);
}

ASSERT(1197, run(0))
ASSERT(1212, run(5))
ASSERT(1290, run(0x7F))
ASSERT(1162, run(0xFF))
ASSERT(13, g1)
ASSERT(2, g2)
ASSERT(48, g3)
ASSERT(38, g4)
ASSERT(280, w1)
ASSERT(1136, w2)
