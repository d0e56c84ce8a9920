
/* Divides three-bit fields, or takes their remainder, in place; b must not be zero. */
struct bits { unsigned int lo:2; signed int s:3; unsigned int u:3; };
struct bits gb;
#pragma udata access fast
near struct bits ga;
#pragma udata
void sdiv(signed char b) { gb.s /= b; }
void smod(signed char b) { ga.s %= b; }
void udiv(unsigned char b) { gb.u /= b; }
void umod(unsigned char b) { ga.u %= b; }
void pdiv(struct bits *q, signed char b) { q->s /= b; }
