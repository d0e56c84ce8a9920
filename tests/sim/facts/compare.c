/* Comparisons of each width as branches and as values: signed and unsigned
   globals against globals, against W and against constants, frame bytes and
   parameters at offset 0 and below the frame pointer, the sign tests of
   values whose signs differ, and AND tests of frame values. */
signed char sc, sd; unsigned char uc; int si, sj; unsigned int ui;

unsigned char lt8s(signed char p, signed char q) { if (p < q) return 1; return 0; }
unsigned char gt8s(signed char p, signed char q) { return p > q; }
unsigned char eq8_one(unsigned char p) { if (p == 1) return 1; return 0; }
unsigned char lt16s(int p, int q) { si = p; sj = q; return si < sj; }
unsigned char gt16s(int p, int q) { si = p; sj = q; if (si > sj) return 1; return 0; }
unsigned char neg16(int p) { si = p; return si < 0; }
unsigned char gt16u_k(unsigned int p) { ui = p; return ui > 300u; }
unsigned char lt16u_k(unsigned int p) { ui = p; return 300u < ui; }
unsigned char eq16(int p, int q) { si = q; return p == si; }
unsigned char and16_lo(int p) { if (p & 0x00F0) return 1; return 0; }
unsigned char and16_hi(int p) { if (p & 0x8000) return 1; return 0; }

ASSERT(1, lt8s(-128, 127))
ASSERT(0, lt8s(127, -128))
ASSERT(0, lt8s(5, 5))
ASSERT(1, lt8s(-2, -1))
ASSERT(1, gt8s(127, -128))
ASSERT(0, gt8s(-1, 0))
ASSERT(1, gt8s(0, -1))
ASSERT(1, eq8_one(1))
ASSERT(0, eq8_one(0))
ASSERT(0, eq8_one(255))
ASSERT(0, lt16s(0x7FFF, -0x8000))
ASSERT(1, lt16s(-0x8000, -0x7FFF))
ASSERT(1, lt16s(-1, 0))
ASSERT(0, lt16s(256, 255))
ASSERT(1, gt16s(0x7FFF, -0x8000))
ASSERT(0, gt16s(-0x8000, -0x7FFF))
ASSERT(0, gt16s(3, 3))
ASSERT(1, neg16(-1))
ASSERT(0, neg16(0))
ASSERT(0, neg16(0x7FFF))
ASSERT(1, gt16u_k(301))
ASSERT(0, gt16u_k(300))
ASSERT(1, gt16u_k(0xFFFF))
ASSERT(1, lt16u_k(301))
ASSERT(0, lt16u_k(44))
ASSERT(1, eq16(0x1234, 0x1234))
ASSERT(0, eq16(0x1234, 0x1235))
ASSERT(0, eq16(0x0034, 0x1234))
ASSERT(1, and16_lo(0x0010))
ASSERT(0, and16_lo(0xFF0F))
ASSERT(1, and16_hi(-1))
ASSERT(0, and16_hi(0x7FFF))
