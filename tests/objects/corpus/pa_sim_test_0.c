
/* Stores runs of related byte values in globals, then computes from some of the stored copies.
   Results are kept in eight bits, so x = 0xFF gives g2 = 0. */
unsigned char g1, g2, g3, h;
unsigned char t[4];
void set_a(unsigned char x) { g1 = x; g2 = x + 1; g3 = x + 2; h = g1 ^ g2; }
void set_b(unsigned char x) { g1 = x; g2 = x + 1; g3 = x + 2; h = g1 ^ g3; }
void set_c(unsigned char x) { g1 = x; g2 = x + 1; g3 = x + 2; h = g2 + g3; }
unsigned char fill(unsigned char x) { t[0] = x; t[1] = x; t[2] = x; t[3] = x; return t[1] + t[2]; }
unsigned char fill2(unsigned char x) { t[0] = x; t[1] = x; t[2] = x; t[3] = x; return t[0] ^ t[3]; }
/* The smaller argument ends up in h and g2 and the larger in g1; equal arguments take the else
   branch. */
unsigned char pick(unsigned char a, unsigned char b) { if (a < b) { h = a; g1 = b; g2 = a; } else { h = b; g1 = a; g2 = b; } return h; }
