/* 16-bit compound assignments x op= y: + & | ^ with frame operands, and
   * / % signed and unsigned on globals, through pointers and on locals, by
   variables and constants (0, 1, -1, powers of two, negative constants,
   0xFFF0), with the value unused and used; signed remainders by negative
   divisors. */
unsigned int gu; int gs; unsigned int gz; int gr;
#pragma udata access fast
near unsigned int na; near int ns;
#pragma udata

/* A global combined with a frame operand at offset 0 and beyond. */
void add_f0(unsigned int y) { gu += y; }
/* Copying y to z makes the operand a local instead of the parameter. Storing z in gz afterwards
   shows that the frame is still addressed correctly after the addition: the facts expect 0x1111 +
   0x0122 = 0x1233 in gu, then 0x0122 in gz. */
void add_f1(unsigned int y) { unsigned int z; z = y; gu += z; gz = z; }
void and_f0(unsigned int y) { gu &= y; }
void or_f0(unsigned int y) { gu |= y; }
/* With 0x0FF0 and 0xFFFF each bit flips, giving 0xF00F, so both bytes have to take part. */
void xor_f1(unsigned int y) { unsigned int z; z = y; gu ^= z; gz = z; }

/* The same on a global in access RAM. */
void nadd_f0(unsigned int y) { na += y; }
void nxor_f1(unsigned int y) { unsigned int z; z = y; na ^= z; gz = z; }
/* 0x0F60 & 0x32C5 is 0x0240: the high bytes give 0x02 and the low bytes 0x40, so swapped or
   skipped bytes would show. */
void nand_f1(unsigned int y) { unsigned int z; z = y; na &= z; gz = z; }
void nor_f0(unsigned int y) { na |= y; }
void nmul(int y) { ns *= y; }
/* The remainder takes the sign of the dividend, whatever the divisor's sign: 700 % -3 is 1 and
   -700 % -3 is -1. A following fact reads ns to see that the result was stored as well as
   returned. */
int nmod(int y) { return ns %= y; }
/* The division has to be unsigned: 0xFFFF / 3 is 0x5555, whereas a signed division would see -1
   and give 0. */
unsigned int nudiv(unsigned int y) { return na /= y; }
int nmod_k(int x) { ns = x; ns %= -16; return ns; }
/* With a 16-bit int the constant 0xFFF0 is unsigned, so ns is converted to unsigned before the
   division. That makes -700 (0xFD44) / 0xFFF0 equal 0 and -10 (0xFFF6) / 0xFFF0 equal 1. */
int ndiv_k(int x) { ns = x; ns /= 0xFFF0; return ns; }
/* The cast turns the same bit pattern into -16 and keeps the division signed, so -700 gives 43
   where ndiv_k gives 0. */
int ndiv_m16(int x) { ns = x; ns /= (int)0xFFF0; return ns; }
/* Only the low 16 bits of the product remain: 0x0010 * 0xFFF0 is 0xFFF00, which is stored as
   0xFF00. */
unsigned int numul_k(unsigned int x) { na = x; na *= 0xFFF0; return na; }

/* A frame value at offset 0 combined with a zero-extended byte. */
unsigned int add_b(unsigned int a, unsigned char c) { a += c; return a; }
/* The byte is zero-extended, so & must clear the high byte: 0x1234 & 0xA5 is 0x0024. For | and ^
   below, the high byte 0x12 stays as it was. */
unsigned int and_b(unsigned int a, unsigned char c) { a &= c; return a; }
unsigned int or_b(unsigned int a, unsigned char c) { a |= c; return a; }
unsigned int xor_b(unsigned int a, unsigned char c) { a ^= c; return a; }

/* Globals by a variable, value unused and used. */
void gmul(int y) { gs *= y; }
/* The product wraps modulo 65536: 0x7FFF * 0xFFFE leaves 2. */
void gumul(unsigned int y) { gu *= y; }
void gdiv(int y) { gs /= y; }
void gudiv(unsigned int y) { gu /= y; }
void gmod(int y) { gs %= y; }
void gumod(unsigned int y) { gu %= y; }
/* In the used forms the result goes to the target, to a second global and to the caller. The facts
   check the returned value and then the target, here -300 both times. */
int used_mul(int y) { gr = (gs *= y); return gr; }
int used_div(int y) { gr = (gs /= y); return gr; }
int used_mod(int y) { gr = (gs %= y); return gr; }
unsigned int used_umod(unsigned int y) { gz = (gu %= y); return gz; }

/* Globals by constants. */
int gmul_k(int x) { gs = x; gs *= 0; gr = gs; gs = x; gs *= 1; gr += gs; return gr; }
int gmul_m1(int x) { gs = x; gs *= -1; return gs; }
/* 4096 * 8 goes past the largest int, and the fact expects the wrapped value -32768. */
int gmul_8(int x) { gs = x; gs *= 8; return gs; }
int gmul_m4(int x) { gs = x; gs *= -4; return gs; }
int gmul_10(int x) { gs = x; gs *= 10; return gs; }
int gmul_m3(int x) { gs = x; gs *= -3; return gs; }
unsigned int gumul_fff0(unsigned int x) { gu = x; gu *= 0xFFF0; return gu; }
int gdiv_1(int x) { gs = x; gs /= 1; return gs; }
int gdiv_m1(int x) { gs = x; gs /= -1; return gs; }
/* Signed division truncates toward zero: -555 / 4 is -138. A plain arithmetic right shift by 2
   would give -139, so negative dividends need a correction. */
int gdiv_4(int x) { gs = x; gs /= 4; return gs; }
int gdiv_m7(int x) { gs = x; gs /= -7; return gs; }
unsigned int gudiv_16(unsigned int x) { gu = x; gu /= 16; return gu; }
/* With a divisor this large the quotient can only be 0 or 1; 0xFFEF and 0xFFF5 lie on either side
   of the step. */
unsigned int gudiv_fff0(unsigned int x) { gu = x; gu /= 0xFFF0; return gu; }
unsigned int gudiv_10(unsigned int x) { gu = x; gu /= 10; return gu; }
int gmod_1(int x) { gs = x; gs %= 1; return gs; }
int gmod_m1(int x) { gs = x; gs %= -1; return gs; }
/* Masking with 7 is not enough for a negative dividend: -555 & 7 is 5, but the remainder has to be
   -3. */
int gmod_8(int x) { gs = x; gs %= 8; return gs; }
int gmod_m5(int x) { gs = x; gs %= -5; return gs; }
unsigned int gumod_32(unsigned int x) { gu = x; gu %= 32; return gu; }
/* Below the divisor the value comes back unchanged (0xFFEF); from the divisor up, one subtraction
   is enough, so 0xFFF5 gives 5. */
unsigned int gumod_fff0(unsigned int x) { gu = x; gu %= 0xFFF0; return gu; }
unsigned int gumod_7(unsigned int x) { gu = x; gu %= 7; return gu; }

/* Through a pointer, by a variable and by constants. */
void pmul(int *p, int y) { *p *= y; }
/* The facts pass &gs or &gu and read the global afterwards, so the result must be written back
   through p. */
void pdiv(int *p, int y) { *p /= y; }
void pmod(int *p, int y) { *p %= y; }
void pudiv(unsigned int *p, unsigned int y) { *p /= y; }
void pumod(unsigned int *p, unsigned int y) { *p %= y; }
void pmul_k(int *p) { *p *= -3; }
void pdiv_k(int *p) { *p /= -4; }
/* The dividend's sign decides here too: 700 % -6 is 4 and -700 % -6 is -4. */
void pmod_k(int *p) { *p %= -6; }
void pumod_k(unsigned int *p) { *p %= 16; }
/* The returned value and the stored one must agree; for -700 and 6 both are -4. */
int used_pmod(int *p, int y) { return *p %= y; }
unsigned int used_pudiv(unsigned int *p) { return *p /= 3; }

/* Locals and parameters. */
int lmul(int x, int y) { x *= y; return x; }
/* The parameter itself is the target, so the result is written into the frame and read back from
   there for the return. */
int ldiv(int x, int y) { x /= y; return x; }
int lmod(int x, int y) { x %= y; return x; }
unsigned int lumod(unsigned int x, unsigned int y) { x %= y; return x; }
/* z is a second local that is set before the remainder and read after it, so it has to stay in the
   frame while x is reduced; -700 % -9 gives -7. */
int lmod_k(int x) { int z; z = 0; x %= -9; gz = z; return x; }
unsigned int ludiv_k(unsigned int x) { x /= 0xFFF0; return x; }
ASSERT(0x0001, (gu = 0xFFFF, add_f0(2), gu))
ASSERT(0x1233, (gu = 0x1111, add_f1(0x0122), gu))
ASSERT(0x0122, gz)
ASSERT(0x0240, (gu = 0x0F60, and_f0(0x32C5), gu))
ASSERT(0x3F65, (gu = 0x0F60, or_f0(0x3005), gu))
ASSERT(0xF00F, (gu = 0x0FF0, xor_f1(0xFFFF), gu))
ASSERT(0x0001, (na = 0xFFFF, nadd_f0(2), na))
ASSERT(0xF00F, (na = 0x0FF0, nxor_f1(0xFFFF), na))
ASSERT(0x0240, (na = 0x0F60, nand_f1(0x32C5), na))
ASSERT(0x3F65, (na = 0x0F60, nor_f0(0x3005), na))
ASSERT(-21000, (ns = 700, nmul(-30), ns))
ASSERT(1, (ns = 700, nmod(-3)))
ASSERT(-1, (ns = -700, nmod(-3)))
ASSERT(-1, ns)
ASSERT(0x5555, (na = 0xFFFF, nudiv(3)))
ASSERT(0x5555, na)
ASSERT(-12, nmod_k(-700))
ASSERT(12, nmod_k(700))
ASSERT(0, ndiv_k(-700))
ASSERT(1, ndiv_k(-10))
ASSERT(43, ndiv_m16(-700))
ASSERT(0xFF00, numul_k(0x0010))
ASSERT(0x0100, add_b(0x00FF, 1))
ASSERT(0x0000, add_b(0xFFFF, 1))
ASSERT(0x0024, and_b(0x1234, 0xA5))
ASSERT(0x12B5, or_b(0x1234, 0x81))
ASSERT(0x1291, xor_b(0x1234, 0xA5))
ASSERT(-21000, (gs = 700, gmul(-30), gs))
ASSERT(2, (gu = 0x7FFF, gumul(0xFFFE), gu))
ASSERT(-233, (gs = 700, gdiv(-3), gs))
ASSERT(0x5555, (gu = 0xFFFF, gudiv(3), gu))
ASSERT(1, (gs = 700, gmod(-3), gs))
ASSERT(-1, (gs = -700, gmod(-3), gs))
ASSERT(-1, (gs = -700, gmod(3), gs))
ASSERT(0x000F, (gu = 0xFFFF, gumod(0xFFF0), gu))
ASSERT(-300, (gs = 100, used_mul(-3)))
ASSERT(-300, gs)
ASSERT(-33, (gs = 100, used_div(-3)))
ASSERT(-33, gs)
ASSERT(-1, (gs = -100, used_mod(-3)))
ASSERT(-1, gs)
ASSERT(4, (gu = 1000, used_umod(12)))
ASSERT(4, gu)
ASSERT(1234, gmul_k(1234))
ASSERT(-1234, gmul_m1(1234))
ASSERT(-800, gmul_8(-100))
ASSERT(400, gmul_m4(-100))
ASSERT(-32768, gmul_8(4096))
ASSERT(-1230, gmul_10(-123))
ASSERT(-3000, gmul_m3(1000))
ASSERT(0xFF00, gumul_fff0(0x0010))
ASSERT(0xFFF0, gumul_fff0(1))
ASSERT(-555, gdiv_1(-555))
ASSERT(555, gdiv_m1(-555))
ASSERT(-138, gdiv_4(-555))
ASSERT(79, gdiv_m7(-555))
ASSERT(0x0FFF, gudiv_16(0xFFFF))
ASSERT(1, gudiv_fff0(0xFFF5))
ASSERT(0, gudiv_fff0(0xFFEF))
ASSERT(6553, gudiv_10(65535))
ASSERT(0, gmod_1(-555))
ASSERT(0, gmod_m1(-555))
ASSERT(-3, gmod_8(-555))
ASSERT(3, gmod_8(555))
ASSERT(-2, gmod_m5(-557))
ASSERT(2, gmod_m5(557))
ASSERT(0x1F, gumod_32(0xFFFF))
ASSERT(0x5, gumod_fff0(0xFFF5))
ASSERT(0xFFEF, gumod_fff0(0xFFEF))
ASSERT(0, gumod_7(65534))
ASSERT(-21000, (gs = 700, pmul(&gs, -30), gs))
ASSERT(-233, (gs = 700, pdiv(&gs, -3), gs))
ASSERT(1, (gs = 700, pmod(&gs, -3), gs))
ASSERT(-1, (gs = -700, pmod(&gs, -3), gs))
ASSERT(0x5555, (gu = 0xFFFF, pudiv(&gu, 3), gu))
ASSERT(0x000F, (gu = 0xFFFF, pumod(&gu, 0xFFF0), gu))
ASSERT(-2100, (gs = 700, pmul_k(&gs), gs))
ASSERT(-175, (gs = 700, pdiv_k(&gs), gs))
ASSERT(4, (gs = 700, pmod_k(&gs), gs))
ASSERT(-4, (gs = -700, pmod_k(&gs), gs))
ASSERT(0xF, (gu = 0xFFFF, pumod_k(&gu), gu))
ASSERT(-4, (gs = -700, used_pmod(&gs, 6)))
ASSERT(-4, gs)
ASSERT(0x5555, (gu = 0xFFFF, used_pudiv(&gu)))
ASSERT(0x5555, gu)
ASSERT(-21000, lmul(700, -30))
ASSERT(-233, ldiv(700, -3))
ASSERT(-1, lmod(-700, -3))
ASSERT(1, lmod(700, -3))
ASSERT(0x000F, lumod(0xFFFF, 0xFFF0))
ASSERT(-7, lmod_k(-700))
ASSERT(7, lmod_k(700))
ASSERT(1, ludiv_k(0xFFF0))
