
/* Selects long values and five-byte structures with the conditional operator, testing an unsigned
   byte and mixing near and ordinary operands. */
long bx, by, br;
struct S { char b[5]; } s1, s2, s3;
#pragma udata access fast
near long ax, ay, ar;
near struct S n1, n2, n3;
#pragma udata
long c_nz(unsigned char c) { return c ? bx : by; }
long c_lt(unsigned char c) { return c < 5 ? bx : ay; }
long c_gt(unsigned char c) { return c > 5 ? bx + 1 : by - ax; }
void c_eq(unsigned char c) { ar = c == 3 ? ax : ay; }
void c_ne(unsigned char c) { br = c != 0 ? ax : 7; }
/* Zero selects by, an odd value ax, and any other even value bx. */
long c_nested(unsigned char c) { return c ? (c & 1 ? ax : bx) : by; }
void c_struct_b(unsigned char c) { s1 = c ? s2 : s3; }
void c_struct_a(unsigned char c) { n1 = c ? n2 : n3; }
void c_struct_mixed(unsigned char c) { n1 = c ? s2 : n3; }
