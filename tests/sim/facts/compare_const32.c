/* Every comparison of 32-bit values with constants (0, 1, -1, the least
   and greatest of the type, 256, a constant of distinct bytes, the sign
   bit), the constant on either side, as branches and as values (the six
   relations packed as in compare32s.c), of a parameter, a local at frame
   offset 0, a banked global and one in access RAM. */
#pragma udata access cmpkacs
near unsigned char cw_r, cw_t;
/* Lives in the same access section as cw_r and cw_t, so the functions that use it reach operand
   and result without changing the bank. Each of them stores its argument here before the first
   comparison, so a value left by an earlier call is never compared. */
near long cc_n_s32;
/* Kept apart from the signed variable because the declared type decides the outcome: the bytes FF
   FF FF FF are below 0 in cc_n_s32 but are the greatest value here. */
near unsigned long cc_n_u32;
#pragma udata cmpk500=0x500
/* The fixed section address 0x500 puts this variable in bank 5 of PIC18 data memory, outside
   access RAM, while the working bytes cw_r and cw_t stay in access RAM. Without the address the
   choice of bank would be left to the linker. */
long cc_a_s32;
/* Shares the section at 0x500 with the signed variable. Two four-byte objects take 8 bytes, far
   less than a 256-byte bank, so the same bank serves both. */
unsigned long cc_a_u32;
#pragma udata

/* Six relations become six bits, the first one highest: < 32, <= 16, > 8, >= 4, == 2, != 1. The
   first copy of cw_t into cw_r also wipes the last call's result; each later step shifts left and
   adds a 0 or 1, so the statement order fixes the weights. For p = -1 the relations give
   1,1,0,0,0,1 and cw_r runs 1, 3, 6, 12, 24, 49. Six bits reach 63 at most, so an unsigned char
   loses nothing. Both working bytes are global, so one call must end before the next begins. */
unsigned char vrp_s32_k0(long p) { cw_t = p < (long)0; cw_r = cw_t; cw_t = p <= (long)0; cw_r = (cw_r << 1) | cw_t; cw_t = p > (long)0; cw_r = (cw_r << 1) | cw_t; cw_t = p >= (long)0; cw_r = (cw_r << 1) | cw_t; cw_t = p == (long)0; cw_r = (cw_r << 1) | cw_t; cw_t = p != (long)0; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* Builds the same weights with branches. cw_r must start at 0, because a taken branch only ORs its
   bit in and cw_r still holds the previous result. With the constant on the left the order
   relations turn round: p = -1 makes 0 > p, 0 >= p and 0 != p true, giving 8 + 4 + 1 = 13 where
   vrp_s32_k0 gives 49. Equality reads the same from both sides, so p = 0 gives 22 in both. */
unsigned char blp_s32_k0(long p) { cw_r = 0; if ((long)0 < p) cw_r |= 32; if ((long)0 <= p) cw_r |= 16; if ((long)0 > p) cw_r |= 8; if ((long)0 >= p) cw_r |= 4; if ((long)0 == p) cw_r |= 2; if ((long)0 != p) cw_r |= 1; return cw_r; }
/* Being the sole local keeps x at frame offset 0; another local could move it and change which
   operand address is exercised. For x = 0 the relations give 0,1,0,1,1,0, and cw_r runs 0, 1, 2,
   5, 11, 22. */
unsigned char vrl_s32_k0(long p) { long x; x = p; cw_t = x < (long)0; cw_r = cw_t; cw_t = x <= (long)0; cw_r = (cw_r << 1) | cw_t; cw_t = x > (long)0; cw_r = (cw_r << 1) | cw_t; cw_t = x >= (long)0; cw_r = (cw_r << 1) | cw_t; cw_t = x == (long)0; cw_r = (cw_r << 1) | cw_t; cw_t = x != (long)0; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* Comparing x rather than p is the point here: the copy makes the operand a frame local. With x =
   1 the branches for 0 < x, 0 <= x and 0 != x are taken, so cw_r runs 32, 48, 49. */
unsigned char bll_s32_k0(long p) { long x; x = p; cw_r = 0; if ((long)0 < x) cw_r |= 32; if ((long)0 <= x) cw_r |= 16; if ((long)0 > x) cw_r |= 8; if ((long)0 >= x) cw_r |= 4; if ((long)0 == x) cw_r |= 2; if ((long)0 != x) cw_r |= 1; return cw_r; }
/* The argument goes to the banked global first, and the six comparisons then read it from there.
   For p = -2147483648 the bytes, highest first, are 80 00 00 00, so the top byte alone tells it
   from 0; the sign makes it less, and the result is 49. */
unsigned char vrg_s32_k0(long p) { cc_a_s32 = p; cw_t = cc_a_s32 < (long)0; cw_r = cw_t; cw_t = cc_a_s32 <= (long)0; cw_r = (cw_r << 1) | cw_t; cw_t = cc_a_s32 > (long)0; cw_r = (cw_r << 1) | cw_t; cw_t = cc_a_s32 >= (long)0; cw_r = (cw_r << 1) | cw_t; cw_t = cc_a_s32 == (long)0; cw_r = (cw_r << 1) | cw_t; cw_t = cc_a_s32 != (long)0; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* The store into cc_a_s32 has to come before the tests, or they would judge the previous call's
   argument. For 0x7FFFFFFF the sign bit is clear and the value is not zero, so 0 < cc_a_s32 holds
   and the result is 49. */
unsigned char blg_s32_k0(long p) { cc_a_s32 = p; cw_r = 0; if ((long)0 < cc_a_s32) cw_r |= 32; if ((long)0 <= cc_a_s32) cw_r |= 16; if ((long)0 > cc_a_s32) cw_r |= 8; if ((long)0 >= cc_a_s32) cw_r |= 4; if ((long)0 == cc_a_s32) cw_r |= 2; if ((long)0 != cc_a_s32) cw_r |= 1; return cw_r; }
/* Operand, relation byte and result byte are all in access RAM here. For p = 1 the first two
   relations are 0, so cw_r stays 0 until > supplies a 1, then runs 1, 3, 6, 13. */
unsigned char vrn_s32_k0(long p) { cc_n_s32 = p; cw_t = cc_n_s32 < (long)0; cw_r = cw_t; cw_t = cc_n_s32 <= (long)0; cw_r = (cw_r << 1) | cw_t; cw_t = cc_n_s32 > (long)0; cw_r = (cw_r << 1) | cw_t; cw_t = cc_n_s32 >= (long)0; cw_r = (cw_r << 1) | cw_t; cw_t = cc_n_s32 == (long)0; cw_r = (cw_r << 1) | cw_t; cw_t = cc_n_s32 != (long)0; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* For p = 0 the strict relations and != fail, and the branches taken add 16, 4 and 2, so cw_r ends
   at 22. Swapping the operands leaves this case unchanged. */
unsigned char bln_s32_k0(long p) { cc_n_s32 = p; cw_r = 0; if ((long)0 < cc_n_s32) cw_r |= 32; if ((long)0 <= cc_n_s32) cw_r |= 16; if ((long)0 > cc_n_s32) cw_r |= 8; if ((long)0 >= cc_n_s32) cw_r |= 4; if ((long)0 == cc_n_s32) cw_r |= 2; if ((long)0 != cc_n_s32) cw_r |= 1; return cw_r; }
/* With 1 the forms change places: the constant on the right is tested by branches and the constant
   on the left by values. Over integers p < 1 holds for the same values as p <= 0, and p >= 1 for
   the same as p > 0. For p = 0 the result is 32 + 16 + 1 = 49. */
unsigned char brp_s32_k1(long p) { cw_r = 0; if (p < (long)1) cw_r |= 32; if (p <= (long)1) cw_r |= 16; if (p > (long)1) cw_r |= 8; if (p >= (long)1) cw_r |= 4; if (p == (long)1) cw_r |= 2; if (p != (long)1) cw_r |= 1; return cw_r; }
/* For p = 2 both 1 < p and 1 <= p yield 1, the next three relations yield 0 and != yields 1, so
   the packed bits 110001 make 49. */
unsigned char vlp_s32_k1(long p) { cw_t = (long)1 < p; cw_r = cw_t; cw_t = (long)1 <= p; cw_r = (cw_r << 1) | cw_t; cw_t = (long)1 > p; cw_r = (cw_r << 1) | cw_t; cw_t = (long)1 >= p; cw_r = (cw_r << 1) | cw_t; cw_t = (long)1 == p; cw_r = (cw_r << 1) | cw_t; cw_t = (long)1 != p; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* For x = -2147483648 the sign settles the order and the result is 49. Read as unsigned, the same
   bytes would be 0x80000000, far above 1, and would give 13. */
unsigned char brl_s32_k1(long p) { long x; x = p; cw_r = 0; if (x < (long)1) cw_r |= 32; if (x <= (long)1) cw_r |= 16; if (x > (long)1) cw_r |= 8; if (x >= (long)1) cw_r |= 4; if (x == (long)1) cw_r |= 2; if (x != (long)1) cw_r |= 1; return cw_r; }
/* When x equals the constant, both strict relations yield 0 and both inclusive ones yield 1. The
   bits 010110 make 22, which shows that <= and >= each include the equal case. */
unsigned char vll_s32_k1(long p) { long x; x = p; cw_t = (long)1 < x; cw_r = cw_t; cw_t = (long)1 <= x; cw_r = (cw_r << 1) | cw_t; cw_t = (long)1 > x; cw_r = (cw_r << 1) | cw_t; cw_t = (long)1 >= x; cw_r = (cw_r << 1) | cw_t; cw_t = (long)1 == x; cw_r = (cw_r << 1) | cw_t; cw_t = (long)1 != x; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* For p = 0x7FFFFFFF the >, >= and != branches are taken, and cw_r runs 8, 12, 13. The low byte FF
   plays no part in the order, as the higher bytes already exceed those of 1. */
unsigned char brg_s32_k1(long p) { cc_a_s32 = p; cw_r = 0; if (cc_a_s32 < (long)1) cw_r |= 32; if (cc_a_s32 <= (long)1) cw_r |= 16; if (cc_a_s32 > (long)1) cw_r |= 8; if (cc_a_s32 >= (long)1) cw_r |= 4; if (cc_a_s32 == (long)1) cw_r |= 2; if (cc_a_s32 != (long)1) cw_r |= 1; return cw_r; }
/* 0 and 1 differ only in the lowest bit of the lowest byte. For p = 0 the upper three bytes tie
   and the low byte decides: 1 > p, 1 >= p and 1 != p give 13. */
unsigned char vlg_s32_k1(long p) { cc_a_s32 = p; cw_t = (long)1 < cc_a_s32; cw_r = cw_t; cw_t = (long)1 <= cc_a_s32; cw_r = (cw_r << 1) | cw_t; cw_t = (long)1 > cc_a_s32; cw_r = (cw_r << 1) | cw_t; cw_t = (long)1 >= cc_a_s32; cw_r = (cw_r << 1) | cw_t; cw_t = (long)1 == cc_a_s32; cw_r = (cw_r << 1) | cw_t; cw_t = (long)1 != cc_a_s32; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* For p = 2 the operand is one step above the constant, so both p < 1 and p <= 1 must fail. The
   three branches that remain true give 8 + 4 + 1 = 13. */
unsigned char brn_s32_k1(long p) { cc_n_s32 = p; cw_r = 0; if (cc_n_s32 < (long)1) cw_r |= 32; if (cc_n_s32 <= (long)1) cw_r |= 16; if (cc_n_s32 > (long)1) cw_r |= 8; if (cc_n_s32 >= (long)1) cw_r |= 4; if (cc_n_s32 == (long)1) cw_r |= 2; if (cc_n_s32 != (long)1) cw_r |= 1; return cw_r; }
/* The least long lies below 1, so with the constant on the left the result is 13. The top byte 80
   must count as negative; taken as a plain large byte it would turn the answer into 49. */
unsigned char vln_s32_k1(long p) { cc_n_s32 = p; cw_t = (long)1 < cc_n_s32; cw_r = cw_t; cw_t = (long)1 <= cc_n_s32; cw_r = (cw_r << 1) | cw_t; cw_t = (long)1 > cc_n_s32; cw_r = (cw_r << 1) | cw_t; cw_t = (long)1 >= cc_n_s32; cw_r = (cw_r << 1) | cw_t; cw_t = (long)1 == cc_n_s32; cw_r = (cw_r << 1) | cw_t; cw_t = (long)1 != cc_n_s32; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* -1 has the bytes FF FF FF FF, so -2 differs from it only in a low byte of FE. Both are negative
   and the sign cannot separate them; the low byte makes p = -2 the lesser, with result 49. */
unsigned char vrp_s32_k2(long p) { cw_t = p < (long)-1L; cw_r = cw_t; cw_t = p <= (long)-1L; cw_r = (cw_r << 1) | cw_t; cw_t = p > (long)-1L; cw_r = (cw_r << 1) | cw_t; cw_t = p >= (long)-1L; cw_r = (cw_r << 1) | cw_t; cw_t = p == (long)-1L; cw_r = (cw_r << 1) | cw_t; cw_t = p != (long)-1L; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* -1 < p holds for the same integers as 0 <= p, so the sign bit alone answers it. p = 0 therefore
   gives 32 + 16 + 1 = 49, although each byte of 0 is smaller than the matching byte of -1. */
unsigned char blp_s32_k2(long p) { cw_r = 0; if ((long)-1L < p) cw_r |= 32; if ((long)-1L <= p) cw_r |= 16; if ((long)-1L > p) cw_r |= 8; if ((long)-1L >= p) cw_r |= 4; if ((long)-1L == p) cw_r |= 2; if ((long)-1L != p) cw_r |= 1; return cw_r; }
/* 0x7FFFFFFF agrees with -1 in its lower three bytes and differs only in the sign bit of the top
   byte, 7F against FF. That bit makes x the greater, so cw_r ends at 13. */
unsigned char vrl_s32_k2(long p) { long x; x = p; cw_t = x < (long)-1L; cw_r = cw_t; cw_t = x <= (long)-1L; cw_r = (cw_r << 1) | cw_t; cw_t = x > (long)-1L; cw_r = (cw_r << 1) | cw_t; cw_t = x >= (long)-1L; cw_r = (cw_r << 1) | cw_t; cw_t = x == (long)-1L; cw_r = (cw_r << 1) | cw_t; cw_t = x != (long)-1L; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* Equality with -1 needs all four bytes to be FF. For x = -1 the <=, >= and == branches are taken,
   and cw_r runs 16, 20, 22. */
unsigned char bll_s32_k2(long p) { long x; x = p; cw_r = 0; if ((long)-1L < x) cw_r |= 32; if ((long)-1L <= x) cw_r |= 16; if ((long)-1L > x) cw_r |= 8; if ((long)-1L >= x) cw_r |= 4; if ((long)-1L == x) cw_r |= 2; if ((long)-1L != x) cw_r |= 1; return cw_r; }
/* For p = -2147483648 both sides are negative, so the order comes from the bits below the sign:
   all clear in the operand, all set in the constant. That makes the operand less, with result 49. */
unsigned char vrg_s32_k2(long p) { cc_a_s32 = p; cw_t = cc_a_s32 < (long)-1L; cw_r = cw_t; cw_t = cc_a_s32 <= (long)-1L; cw_r = (cw_r << 1) | cw_t; cw_t = cc_a_s32 > (long)-1L; cw_r = (cw_r << 1) | cw_t; cw_t = cc_a_s32 >= (long)-1L; cw_r = (cw_r << 1) | cw_t; cw_t = cc_a_s32 == (long)-1L; cw_r = (cw_r << 1) | cw_t; cw_t = cc_a_s32 != (long)-1L; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* For p = -2 the constant is the greater side by one, so -1 > p, -1 >= p and -1 != p add 8, 4 and
   1 to make 13. */
unsigned char blg_s32_k2(long p) { cc_a_s32 = p; cw_r = 0; if ((long)-1L < cc_a_s32) cw_r |= 32; if ((long)-1L <= cc_a_s32) cw_r |= 16; if ((long)-1L > cc_a_s32) cw_r |= 8; if ((long)-1L >= cc_a_s32) cw_r |= 4; if ((long)-1L == cc_a_s32) cw_r |= 2; if ((long)-1L != cc_a_s32) cw_r |= 1; return cw_r; }
/* For p = 0 the first two relations yield 0 and the packed bits are 001101, or 13. An unsigned
   reading would call 0 the smaller side and give 49. */
unsigned char vrn_s32_k2(long p) { cc_n_s32 = p; cw_t = cc_n_s32 < (long)-1L; cw_r = cw_t; cw_t = cc_n_s32 <= (long)-1L; cw_r = (cw_r << 1) | cw_t; cw_t = cc_n_s32 > (long)-1L; cw_r = (cw_r << 1) | cw_t; cw_t = cc_n_s32 >= (long)-1L; cw_r = (cw_r << 1) | cw_t; cw_t = cc_n_s32 == (long)-1L; cw_r = (cw_r << 1) | cw_t; cw_t = cc_n_s32 != (long)-1L; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* For p = 0x7FFFFFFF the constant is less, and the first two branches and the last one give 49.
   The operand's sign bit is clear, which is enough to place it above -1. */
unsigned char bln_s32_k2(long p) { cc_n_s32 = p; cw_r = 0; if ((long)-1L < cc_n_s32) cw_r |= 32; if ((long)-1L <= cc_n_s32) cw_r |= 16; if ((long)-1L > cc_n_s32) cw_r |= 8; if ((long)-1L >= cc_n_s32) cw_r |= 4; if ((long)-1L == cc_n_s32) cw_r |= 2; if ((long)-1L != cc_n_s32) cw_r |= 1; return cw_r; }
/* The constant is written as a subtraction because 2147483648 does not fit a 32-bit long and a
   minus sign is not part of a literal. Nothing lies below this value, so the < branch is never
   taken and the >= branch always is. That leaves two possible results: 22 for the constant itself
   and 13 for any other p. */
unsigned char brp_s32_k3(long p) { cw_r = 0; if (p < (long)(-2147483647L - 1)) cw_r |= 32; if (p <= (long)(-2147483647L - 1)) cw_r |= 16; if (p > (long)(-2147483647L - 1)) cw_r |= 8; if (p >= (long)(-2147483647L - 1)) cw_r |= 4; if (p == (long)(-2147483647L - 1)) cw_r |= 2; if (p != (long)(-2147483647L - 1)) cw_r |= 1; return cw_r; }
/* With the least value on the left, constant <= p always yields 1 and constant > p always yields
   0, so the result is 22 or 49. For p = -2147483647, one step up, it is 49. */
unsigned char vlp_s32_k3(long p) { cw_t = (long)(-2147483647L - 1) < p; cw_r = cw_t; cw_t = (long)(-2147483647L - 1) <= p; cw_r = (cw_r << 1) | cw_t; cw_t = (long)(-2147483647L - 1) > p; cw_r = (cw_r << 1) | cw_t; cw_t = (long)(-2147483647L - 1) >= p; cw_r = (cw_r << 1) | cw_t; cw_t = (long)(-2147483647L - 1) == p; cw_r = (cw_r << 1) | cw_t; cw_t = (long)(-2147483647L - 1) != p; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* 0 differs from 0x80000000 in the sign bit alone. For x = 0 a test that looked at just the lower
   three bytes would see equality and give 22; the full signed comparison gives 13. */
unsigned char brl_s32_k3(long p) { long x; x = p; cw_r = 0; if (x < (long)(-2147483647L - 1)) cw_r |= 32; if (x <= (long)(-2147483647L - 1)) cw_r |= 16; if (x > (long)(-2147483647L - 1)) cw_r |= 8; if (x >= (long)(-2147483647L - 1)) cw_r |= 4; if (x == (long)(-2147483647L - 1)) cw_r |= 2; if (x != (long)(-2147483647L - 1)) cw_r |= 1; return cw_r; }
/* For x equal to the least value, the relations yield 0,1,0,1,1,0 and the result is 22. The fourth
   bit, constant >= x, is set in this one case, because no x is smaller than the constant. */
unsigned char vll_s32_k3(long p) { long x; x = p; cw_t = (long)(-2147483647L - 1) < x; cw_r = cw_t; cw_t = (long)(-2147483647L - 1) <= x; cw_r = (cw_r << 1) | cw_t; cw_t = (long)(-2147483647L - 1) > x; cw_r = (cw_r << 1) | cw_t; cw_t = (long)(-2147483647L - 1) >= x; cw_r = (cw_r << 1) | cw_t; cw_t = (long)(-2147483647L - 1) == x; cw_r = (cw_r << 1) | cw_t; cw_t = (long)(-2147483647L - 1) != x; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* -2147483647 has the bytes 80 00 00 01. It shares the sign and upper bytes with the constant, so
   the low byte alone puts it above, and the branches for >, >= and != give 13. */
unsigned char brg_s32_k3(long p) { cc_a_s32 = p; cw_r = 0; if (cc_a_s32 < (long)(-2147483647L - 1)) cw_r |= 32; if (cc_a_s32 <= (long)(-2147483647L - 1)) cw_r |= 16; if (cc_a_s32 > (long)(-2147483647L - 1)) cw_r |= 8; if (cc_a_s32 >= (long)(-2147483647L - 1)) cw_r |= 4; if (cc_a_s32 == (long)(-2147483647L - 1)) cw_r |= 2; if (cc_a_s32 != (long)(-2147483647L - 1)) cw_r |= 1; return cw_r; }
/* 0x7FFFFFFF has every bit opposite to the constant's. The sign decides the order, so the constant
   is the lesser side and the result is 49. */
unsigned char vlg_s32_k3(long p) { cc_a_s32 = p; cw_t = (long)(-2147483647L - 1) < cc_a_s32; cw_r = cw_t; cw_t = (long)(-2147483647L - 1) <= cc_a_s32; cw_r = (cw_r << 1) | cw_t; cw_t = (long)(-2147483647L - 1) > cc_a_s32; cw_r = (cw_r << 1) | cw_t; cw_t = (long)(-2147483647L - 1) >= cc_a_s32; cw_r = (cw_r << 1) | cw_t; cw_t = (long)(-2147483647L - 1) == cc_a_s32; cw_r = (cw_r << 1) | cw_t; cw_t = (long)(-2147483647L - 1) != cc_a_s32; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* cc_n_s32 <= constant and cc_n_s32 == constant are true for the same single value. For that value
   cw_r runs 16, 20, 22; for anything else neither branch is taken. */
unsigned char brn_s32_k3(long p) { cc_n_s32 = p; cw_r = 0; if (cc_n_s32 < (long)(-2147483647L - 1)) cw_r |= 32; if (cc_n_s32 <= (long)(-2147483647L - 1)) cw_r |= 16; if (cc_n_s32 > (long)(-2147483647L - 1)) cw_r |= 8; if (cc_n_s32 >= (long)(-2147483647L - 1)) cw_r |= 4; if (cc_n_s32 == (long)(-2147483647L - 1)) cw_r |= 2; if (cc_n_s32 != (long)(-2147483647L - 1)) cw_r |= 1; return cw_r; }
/* For p = 0 the constant is less, so the first two relations and the last yield 1 and the shifts
   give 49. The bit of weight 8 stays 0 whatever p is. */
unsigned char vln_s32_k3(long p) { cc_n_s32 = p; cw_t = (long)(-2147483647L - 1) < cc_n_s32; cw_r = cw_t; cw_t = (long)(-2147483647L - 1) <= cc_n_s32; cw_r = (cw_r << 1) | cw_t; cw_t = (long)(-2147483647L - 1) > cc_n_s32; cw_r = (cw_r << 1) | cw_t; cw_t = (long)(-2147483647L - 1) >= cc_n_s32; cw_r = (cw_r << 1) | cw_t; cw_t = (long)(-2147483647L - 1) == cc_n_s32; cw_r = (cw_r << 1) | cw_t; cw_t = (long)(-2147483647L - 1) != cc_n_s32; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* 0x7FFFFFFF fits a long, so the cast keeps the value and changes only the type. Without it p
   would be converted to unsigned long, and a negative p would count as greater. No long exceeds
   this constant: p <= yields 1 and p > yields 0 for every p, so the result is 49 or, at the
   constant itself, 22. */
unsigned char vrp_s32_k4(long p) { cw_t = p < (long)0x7FFFFFFFUL; cw_r = cw_t; cw_t = p <= (long)0x7FFFFFFFUL; cw_r = (cw_r << 1) | cw_t; cw_t = p > (long)0x7FFFFFFFUL; cw_r = (cw_r << 1) | cw_t; cw_t = p >= (long)0x7FFFFFFFUL; cw_r = (cw_r << 1) | cw_t; cw_t = p == (long)0x7FFFFFFFUL; cw_r = (cw_r << 1) | cw_t; cw_t = p != (long)0x7FFFFFFFUL; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* The greatest long on the left makes constant < p impossible and constant >= p certain, so the
   results are 13 and 22. For p = 0x7FFFFFFE cw_r runs 8, 12, 13. */
unsigned char blp_s32_k4(long p) { cw_r = 0; if ((long)0x7FFFFFFFUL < p) cw_r |= 32; if ((long)0x7FFFFFFFUL <= p) cw_r |= 16; if ((long)0x7FFFFFFFUL > p) cw_r |= 8; if ((long)0x7FFFFFFFUL >= p) cw_r |= 4; if ((long)0x7FFFFFFFUL == p) cw_r |= 2; if ((long)0x7FFFFFFFUL != p) cw_r |= 1; return cw_r; }
/* For x = -2147483648 every bit differs from the constant, and the sign bit is the one that
   counts. x is less, so the result is 49, the same as for any other x below the constant. */
unsigned char vrl_s32_k4(long p) { long x; x = p; cw_t = x < (long)0x7FFFFFFFUL; cw_r = cw_t; cw_t = x <= (long)0x7FFFFFFFUL; cw_r = (cw_r << 1) | cw_t; cw_t = x > (long)0x7FFFFFFFUL; cw_r = (cw_r << 1) | cw_t; cw_t = x >= (long)0x7FFFFFFFUL; cw_r = (cw_r << 1) | cw_t; cw_t = x == (long)0x7FFFFFFFUL; cw_r = (cw_r << 1) | cw_t; cw_t = x != (long)0x7FFFFFFFUL; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* For x = 0 the constant is the greater side and the result is 13. The <= branch is taken here
   only when x equals the constant, since no long is larger. */
unsigned char bll_s32_k4(long p) { long x; x = p; cw_r = 0; if ((long)0x7FFFFFFFUL < x) cw_r |= 32; if ((long)0x7FFFFFFFUL <= x) cw_r |= 16; if ((long)0x7FFFFFFFUL > x) cw_r |= 8; if ((long)0x7FFFFFFFUL >= x) cw_r |= 4; if ((long)0x7FFFFFFFUL == x) cw_r |= 2; if ((long)0x7FFFFFFFUL != x) cw_r |= 1; return cw_r; }
/* 0x7FFFFFFE and the constant agree in the upper three bytes, and their low bytes FE and FF differ
   in one bit. That bit makes cc_a_s32 less, so the result is 49 and not 22. */
unsigned char vrg_s32_k4(long p) { cc_a_s32 = p; cw_t = cc_a_s32 < (long)0x7FFFFFFFUL; cw_r = cw_t; cw_t = cc_a_s32 <= (long)0x7FFFFFFFUL; cw_r = (cw_r << 1) | cw_t; cw_t = cc_a_s32 > (long)0x7FFFFFFFUL; cw_r = (cw_r << 1) | cw_t; cw_t = cc_a_s32 >= (long)0x7FFFFFFFUL; cw_r = (cw_r << 1) | cw_t; cw_t = cc_a_s32 == (long)0x7FFFFFFFUL; cw_r = (cw_r << 1) | cw_t; cw_t = cc_a_s32 != (long)0x7FFFFFFFUL; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* At p = 0x7FFFFFFF only the inclusive relations and == hold, giving 16 + 4 + 2 = 22. The match
   needs a top byte of 7F and three bytes of FF. */
unsigned char blg_s32_k4(long p) { cc_a_s32 = p; cw_r = 0; if ((long)0x7FFFFFFFUL < cc_a_s32) cw_r |= 32; if ((long)0x7FFFFFFFUL <= cc_a_s32) cw_r |= 16; if ((long)0x7FFFFFFFUL > cc_a_s32) cw_r |= 8; if ((long)0x7FFFFFFFUL >= cc_a_s32) cw_r |= 4; if ((long)0x7FFFFFFFUL == cc_a_s32) cw_r |= 2; if ((long)0x7FFFFFFFUL != cc_a_s32) cw_r |= 1; return cw_r; }
/* For p = 0 the relations yield 1,1,0,0,0,1, which pack to 49. Here < and != agree for every p,
   because a value that differs from the greatest long can only be below it. */
unsigned char vrn_s32_k4(long p) { cc_n_s32 = p; cw_t = cc_n_s32 < (long)0x7FFFFFFFUL; cw_r = cw_t; cw_t = cc_n_s32 <= (long)0x7FFFFFFFUL; cw_r = (cw_r << 1) | cw_t; cw_t = cc_n_s32 > (long)0x7FFFFFFFUL; cw_r = (cw_r << 1) | cw_t; cw_t = cc_n_s32 >= (long)0x7FFFFFFFUL; cw_r = (cw_r << 1) | cw_t; cw_t = cc_n_s32 == (long)0x7FFFFFFFUL; cw_r = (cw_r << 1) | cw_t; cw_t = cc_n_s32 != (long)0x7FFFFFFFUL; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* For p = -2147483648 the branches constant > operand, >= and != are taken, giving 13. Compared as
   unsigned, 0x80000000 would lie just above the constant and give 49. */
unsigned char bln_s32_k4(long p) { cc_n_s32 = p; cw_r = 0; if ((long)0x7FFFFFFFUL < cc_n_s32) cw_r |= 32; if ((long)0x7FFFFFFFUL <= cc_n_s32) cw_r |= 16; if ((long)0x7FFFFFFFUL > cc_n_s32) cw_r |= 8; if ((long)0x7FFFFFFFUL >= cc_n_s32) cw_r |= 4; if ((long)0x7FFFFFFFUL == cc_n_s32) cw_r |= 2; if ((long)0x7FFFFFFFUL != cc_n_s32) cw_r |= 1; return cw_r; }
/* 256 has the bytes 00 00 01 00, so its low byte is zero and the next one carries the value. 255
   has the larger low byte, FF, yet the second byte is 00 against 01 and outranks it, so p = 255
   gives 49. */
unsigned char brp_s32_k5(long p) { cw_r = 0; if (p < (long)256) cw_r |= 32; if (p <= (long)256) cw_r |= 16; if (p > (long)256) cw_r |= 8; if (p >= (long)256) cw_r |= 4; if (p == (long)256) cw_r |= 2; if (p != (long)256) cw_r |= 1; return cw_r; }
/* For p = 257 the second bytes tie at 01 and the low byte, 01 against 00, decides. The constant is
   less, so the result is 49. */
unsigned char vlp_s32_k5(long p) { cw_t = (long)256 < p; cw_r = cw_t; cw_t = (long)256 <= p; cw_r = (cw_r << 1) | cw_t; cw_t = (long)256 > p; cw_r = (cw_r << 1) | cw_t; cw_t = (long)256 >= p; cw_r = (cw_r << 1) | cw_t; cw_t = (long)256 == p; cw_r = (cw_r << 1) | cw_t; cw_t = (long)256 != p; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* 0 and 256 have the same low byte, so for x = 0 only the second byte tells them apart. It makes x
   the lesser, and the branches add 32, 16 and 1. */
unsigned char brl_s32_k5(long p) { long x; x = p; cw_r = 0; if (x < (long)256) cw_r |= 32; if (x <= (long)256) cw_r |= 16; if (x > (long)256) cw_r |= 8; if (x >= (long)256) cw_r |= 4; if (x == (long)256) cw_r |= 2; if (x != (long)256) cw_r |= 1; return cw_r; }
/* For x = -2147483648 the constant is greater and the result is 13. The two lowest bytes of x, 00
   00, against 01 00 would point the same way, but the sign outranks them. */
unsigned char vll_s32_k5(long p) { long x; x = p; cw_t = (long)256 < x; cw_r = cw_t; cw_t = (long)256 <= x; cw_r = (cw_r << 1) | cw_t; cw_t = (long)256 > x; cw_r = (cw_r << 1) | cw_t; cw_t = (long)256 >= x; cw_r = (cw_r << 1) | cw_t; cw_t = (long)256 == x; cw_r = (cw_r << 1) | cw_t; cw_t = (long)256 != x; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* At p = 256 each byte has to match, the zero low byte included. The <=, >= and == branches then
   give 22. */
unsigned char brg_s32_k5(long p) { cc_a_s32 = p; cw_r = 0; if (cc_a_s32 < (long)256) cw_r |= 32; if (cc_a_s32 <= (long)256) cw_r |= 16; if (cc_a_s32 > (long)256) cw_r |= 8; if (cc_a_s32 >= (long)256) cw_r |= 4; if (cc_a_s32 == (long)256) cw_r |= 2; if (cc_a_s32 != (long)256) cw_r |= 1; return cw_r; }
/* For p = 0x7FFFFFFF the top byte 7F against 00 already makes the constant the lesser side, so the
   packed bits are 110001, or 49. */
unsigned char vlg_s32_k5(long p) { cc_a_s32 = p; cw_t = (long)256 < cc_a_s32; cw_r = cw_t; cw_t = (long)256 <= cc_a_s32; cw_r = (cw_r << 1) | cw_t; cw_t = (long)256 > cc_a_s32; cw_r = (cw_r << 1) | cw_t; cw_t = (long)256 >= cc_a_s32; cw_r = (cw_r << 1) | cw_t; cw_t = (long)256 == cc_a_s32; cw_r = (cw_r << 1) | cw_t; cw_t = (long)256 != cc_a_s32; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* For p = 257 the operand is one above the constant: p <= 256 must fail while p >= 256 holds. The
   taken branches add 8, 4 and 1 to make 13. */
unsigned char brn_s32_k5(long p) { cc_n_s32 = p; cw_r = 0; if (cc_n_s32 < (long)256) cw_r |= 32; if (cc_n_s32 <= (long)256) cw_r |= 16; if (cc_n_s32 > (long)256) cw_r |= 8; if (cc_n_s32 >= (long)256) cw_r |= 4; if (cc_n_s32 == (long)256) cw_r |= 2; if (cc_n_s32 != (long)256) cw_r |= 1; return cw_r; }
/* For p = 255 the result is 13, as 256 is the greater side. Comparing low bytes alone would set 00
   against FF and give 49, so this case depends on the second byte. */
unsigned char vln_s32_k5(long p) { cc_n_s32 = p; cw_t = (long)256 < cc_n_s32; cw_r = cw_t; cw_t = (long)256 <= cc_n_s32; cw_r = (cw_r << 1) | cw_t; cw_t = (long)256 > cc_n_s32; cw_r = (cw_r << 1) | cw_t; cw_t = (long)256 >= cc_n_s32; cw_r = (cw_r << 1) | cw_t; cw_t = (long)256 == cc_n_s32; cw_r = (cw_r << 1) | cw_t; cw_t = (long)256 != cc_n_s32; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* The constant's bytes 01 23 45 67 all differ, so a byte matched against the wrong position would
   not pass for equal. p = 0x1234567 gives 22 only when each byte meets its own counterpart; p =
   0x1234566 is one below and gives 49. */
unsigned char vrp_s32_k6(long p) { cw_t = p < (long)0x1234567UL; cw_r = cw_t; cw_t = p <= (long)0x1234567UL; cw_r = (cw_r << 1) | cw_t; cw_t = p > (long)0x1234567UL; cw_r = (cw_r << 1) | cw_t; cw_t = p >= (long)0x1234567UL; cw_r = (cw_r << 1) | cw_t; cw_t = p == (long)0x1234567UL; cw_r = (cw_r << 1) | cw_t; cw_t = p != (long)0x1234567UL; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* For p = 0x1234568 the upper three bytes tie and the low byte 68 exceeds 67. The constant is
   less, so the first two branches and the last give 49. */
unsigned char blp_s32_k6(long p) { cw_r = 0; if ((long)0x1234567UL < p) cw_r |= 32; if ((long)0x1234567UL <= p) cw_r |= 16; if ((long)0x1234567UL > p) cw_r |= 8; if ((long)0x1234567UL >= p) cw_r |= 4; if ((long)0x1234567UL == p) cw_r |= 2; if ((long)0x1234567UL != p) cw_r |= 1; return cw_r; }
/* For x = -2147483648 the top byte is 80 against 01. As a signed value x is less and the result is
   49; as plain bytes 80 would be the larger and give 13. */
unsigned char vrl_s32_k6(long p) { long x; x = p; cw_t = x < (long)0x1234567UL; cw_r = cw_t; cw_t = x <= (long)0x1234567UL; cw_r = (cw_r << 1) | cw_t; cw_t = x > (long)0x1234567UL; cw_r = (cw_r << 1) | cw_t; cw_t = x >= (long)0x1234567UL; cw_r = (cw_r << 1) | cw_t; cw_t = x == (long)0x1234567UL; cw_r = (cw_r << 1) | cw_t; cw_t = x != (long)0x1234567UL; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* For x = 0 each byte of the constant is larger than the matching byte of x. The branches constant
   > x, >= and != are taken, and cw_r runs 8, 12, 13. */
unsigned char bll_s32_k6(long p) { long x; x = p; cw_r = 0; if ((long)0x1234567UL < x) cw_r |= 32; if ((long)0x1234567UL <= x) cw_r |= 16; if ((long)0x1234567UL > x) cw_r |= 8; if ((long)0x1234567UL >= x) cw_r |= 4; if ((long)0x1234567UL == x) cw_r |= 2; if ((long)0x1234567UL != x) cw_r |= 1; return cw_r; }
/* For p = 0x7FFFFFFF both sides are positive and the top byte, 7F against 01, settles the order at
   once: cc_a_s32 is greater and the result is 13. */
unsigned char vrg_s32_k6(long p) { cc_a_s32 = p; cw_t = cc_a_s32 < (long)0x1234567UL; cw_r = cw_t; cw_t = cc_a_s32 <= (long)0x1234567UL; cw_r = (cw_r << 1) | cw_t; cw_t = cc_a_s32 > (long)0x1234567UL; cw_r = (cw_r << 1) | cw_t; cw_t = cc_a_s32 >= (long)0x1234567UL; cw_r = (cw_r << 1) | cw_t; cw_t = cc_a_s32 == (long)0x1234567UL; cw_r = (cw_r << 1) | cw_t; cw_t = cc_a_s32 != (long)0x1234567UL; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* At p = 0x1234567 all four bytes read back from the banked global match, and the <=, >= and ==
   branches give 22. A single differing byte would set the != bit instead of the == bit. */
unsigned char blg_s32_k6(long p) { cc_a_s32 = p; cw_r = 0; if ((long)0x1234567UL < cc_a_s32) cw_r |= 32; if ((long)0x1234567UL <= cc_a_s32) cw_r |= 16; if ((long)0x1234567UL > cc_a_s32) cw_r |= 8; if ((long)0x1234567UL >= cc_a_s32) cw_r |= 4; if ((long)0x1234567UL == cc_a_s32) cw_r |= 2; if ((long)0x1234567UL != cc_a_s32) cw_r |= 1; return cw_r; }
/* For p = 0x1234568 the relations yield 0,0,1,1,0,1. cw_r stays 0 through the first two steps and
   then runs 1, 3, 6, 13. */
unsigned char vrn_s32_k6(long p) { cc_n_s32 = p; cw_t = cc_n_s32 < (long)0x1234567UL; cw_r = cw_t; cw_t = cc_n_s32 <= (long)0x1234567UL; cw_r = (cw_r << 1) | cw_t; cw_t = cc_n_s32 > (long)0x1234567UL; cw_r = (cw_r << 1) | cw_t; cw_t = cc_n_s32 >= (long)0x1234567UL; cw_r = (cw_r << 1) | cw_t; cw_t = cc_n_s32 == (long)0x1234567UL; cw_r = (cw_r << 1) | cw_t; cw_t = cc_n_s32 != (long)0x1234567UL; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* For p = 0x1234566 the low byte 66 is below 67 after three ties, so the constant is the greater
   side: 8 + 4 + 1 = 13. */
unsigned char bln_s32_k6(long p) { cc_n_s32 = p; cw_r = 0; if ((long)0x1234567UL < cc_n_s32) cw_r |= 32; if ((long)0x1234567UL <= cc_n_s32) cw_r |= 16; if ((long)0x1234567UL > cc_n_s32) cw_r |= 8; if ((long)0x1234567UL >= cc_n_s32) cw_r |= 4; if ((long)0x1234567UL == cc_n_s32) cw_r |= 2; if ((long)0x1234567UL != cc_n_s32) cw_r |= 1; return cw_r; }

/* Each check gives the expected number first and the call second. Three results occur: 49 when the
   left operand is less, 22 when both are equal, 13 when it is greater. An argument below the
   constant therefore expects 49 with the constant on the right and 13 with it on the left. Each
   constant is tried at itself, at its neighbours, at both ends of the signed range and at 0. The
   least value has no lower neighbour here and the greatest no upper one, since that step would
   overflow a long. */
ASSERT(49, vrp_s32_k0((long)-1L))
ASSERT(22, vrp_s32_k0((long)0))
ASSERT(13, vrp_s32_k0((long)1))
ASSERT(49, vrp_s32_k0((long)(-2147483647L - 1)))
ASSERT(13, vrp_s32_k0((long)0x7FFFFFFFUL))
ASSERT(13, blp_s32_k0((long)-1L))
ASSERT(22, blp_s32_k0((long)0))
ASSERT(49, blp_s32_k0((long)1))
ASSERT(13, blp_s32_k0((long)(-2147483647L - 1)))
ASSERT(49, blp_s32_k0((long)0x7FFFFFFFUL))
ASSERT(49, vrl_s32_k0((long)-1L))
ASSERT(22, vrl_s32_k0((long)0))
ASSERT(13, vrl_s32_k0((long)1))
ASSERT(49, vrl_s32_k0((long)(-2147483647L - 1)))
ASSERT(13, vrl_s32_k0((long)0x7FFFFFFFUL))
ASSERT(13, bll_s32_k0((long)-1L))
ASSERT(22, bll_s32_k0((long)0))
ASSERT(49, bll_s32_k0((long)1))
ASSERT(13, bll_s32_k0((long)(-2147483647L - 1)))
ASSERT(49, bll_s32_k0((long)0x7FFFFFFFUL))
ASSERT(49, vrg_s32_k0((long)-1L))
ASSERT(22, vrg_s32_k0((long)0))
ASSERT(13, vrg_s32_k0((long)1))
ASSERT(49, vrg_s32_k0((long)(-2147483647L - 1)))
ASSERT(13, vrg_s32_k0((long)0x7FFFFFFFUL))
ASSERT(13, blg_s32_k0((long)-1L))
ASSERT(22, blg_s32_k0((long)0))
ASSERT(49, blg_s32_k0((long)1))
ASSERT(13, blg_s32_k0((long)(-2147483647L - 1)))
ASSERT(49, blg_s32_k0((long)0x7FFFFFFFUL))
ASSERT(49, vrn_s32_k0((long)-1L))
ASSERT(22, vrn_s32_k0((long)0))
ASSERT(13, vrn_s32_k0((long)1))
ASSERT(49, vrn_s32_k0((long)(-2147483647L - 1)))
ASSERT(13, vrn_s32_k0((long)0x7FFFFFFFUL))
ASSERT(13, bln_s32_k0((long)-1L))
ASSERT(22, bln_s32_k0((long)0))
ASSERT(49, bln_s32_k0((long)1))
ASSERT(13, bln_s32_k0((long)(-2147483647L - 1)))
ASSERT(49, bln_s32_k0((long)0x7FFFFFFFUL))
ASSERT(49, brp_s32_k1((long)0))
ASSERT(22, brp_s32_k1((long)1))
ASSERT(13, brp_s32_k1((long)2))
ASSERT(49, brp_s32_k1((long)(-2147483647L - 1)))
ASSERT(13, brp_s32_k1((long)0x7FFFFFFFUL))
ASSERT(13, vlp_s32_k1((long)0))
ASSERT(22, vlp_s32_k1((long)1))
ASSERT(49, vlp_s32_k1((long)2))
ASSERT(13, vlp_s32_k1((long)(-2147483647L - 1)))
ASSERT(49, vlp_s32_k1((long)0x7FFFFFFFUL))
ASSERT(49, brl_s32_k1((long)0))
ASSERT(22, brl_s32_k1((long)1))
ASSERT(13, brl_s32_k1((long)2))
ASSERT(49, brl_s32_k1((long)(-2147483647L - 1)))
ASSERT(13, brl_s32_k1((long)0x7FFFFFFFUL))
ASSERT(13, vll_s32_k1((long)0))
ASSERT(22, vll_s32_k1((long)1))
ASSERT(49, vll_s32_k1((long)2))
ASSERT(13, vll_s32_k1((long)(-2147483647L - 1)))
ASSERT(49, vll_s32_k1((long)0x7FFFFFFFUL))
ASSERT(49, brg_s32_k1((long)0))
ASSERT(22, brg_s32_k1((long)1))
ASSERT(13, brg_s32_k1((long)2))
ASSERT(49, brg_s32_k1((long)(-2147483647L - 1)))
ASSERT(13, brg_s32_k1((long)0x7FFFFFFFUL))
ASSERT(13, vlg_s32_k1((long)0))
ASSERT(22, vlg_s32_k1((long)1))
ASSERT(49, vlg_s32_k1((long)2))
ASSERT(13, vlg_s32_k1((long)(-2147483647L - 1)))
ASSERT(49, vlg_s32_k1((long)0x7FFFFFFFUL))
ASSERT(49, brn_s32_k1((long)0))
ASSERT(22, brn_s32_k1((long)1))
ASSERT(13, brn_s32_k1((long)2))
ASSERT(49, brn_s32_k1((long)(-2147483647L - 1)))
ASSERT(13, brn_s32_k1((long)0x7FFFFFFFUL))
ASSERT(13, vln_s32_k1((long)0))
ASSERT(22, vln_s32_k1((long)1))
ASSERT(49, vln_s32_k1((long)2))
ASSERT(13, vln_s32_k1((long)(-2147483647L - 1)))
ASSERT(49, vln_s32_k1((long)0x7FFFFFFFUL))
ASSERT(49, vrp_s32_k2((long)-2L))
ASSERT(22, vrp_s32_k2((long)-1L))
ASSERT(13, vrp_s32_k2((long)0))
ASSERT(49, vrp_s32_k2((long)(-2147483647L - 1)))
ASSERT(13, vrp_s32_k2((long)0x7FFFFFFFUL))
ASSERT(13, blp_s32_k2((long)-2L))
ASSERT(22, blp_s32_k2((long)-1L))
ASSERT(49, blp_s32_k2((long)0))
ASSERT(13, blp_s32_k2((long)(-2147483647L - 1)))
ASSERT(49, blp_s32_k2((long)0x7FFFFFFFUL))
ASSERT(49, vrl_s32_k2((long)-2L))
ASSERT(22, vrl_s32_k2((long)-1L))
ASSERT(13, vrl_s32_k2((long)0))
ASSERT(49, vrl_s32_k2((long)(-2147483647L - 1)))
ASSERT(13, vrl_s32_k2((long)0x7FFFFFFFUL))
ASSERT(13, bll_s32_k2((long)-2L))
ASSERT(22, bll_s32_k2((long)-1L))
ASSERT(49, bll_s32_k2((long)0))
ASSERT(13, bll_s32_k2((long)(-2147483647L - 1)))
ASSERT(49, bll_s32_k2((long)0x7FFFFFFFUL))
ASSERT(49, vrg_s32_k2((long)-2L))
ASSERT(22, vrg_s32_k2((long)-1L))
ASSERT(13, vrg_s32_k2((long)0))
ASSERT(49, vrg_s32_k2((long)(-2147483647L - 1)))
ASSERT(13, vrg_s32_k2((long)0x7FFFFFFFUL))
ASSERT(13, blg_s32_k2((long)-2L))
ASSERT(22, blg_s32_k2((long)-1L))
ASSERT(49, blg_s32_k2((long)0))
ASSERT(13, blg_s32_k2((long)(-2147483647L - 1)))
ASSERT(49, blg_s32_k2((long)0x7FFFFFFFUL))
ASSERT(49, vrn_s32_k2((long)-2L))
ASSERT(22, vrn_s32_k2((long)-1L))
ASSERT(13, vrn_s32_k2((long)0))
ASSERT(49, vrn_s32_k2((long)(-2147483647L - 1)))
ASSERT(13, vrn_s32_k2((long)0x7FFFFFFFUL))
ASSERT(13, bln_s32_k2((long)-2L))
ASSERT(22, bln_s32_k2((long)-1L))
ASSERT(49, bln_s32_k2((long)0))
ASSERT(13, bln_s32_k2((long)(-2147483647L - 1)))
ASSERT(49, bln_s32_k2((long)0x7FFFFFFFUL))
ASSERT(22, brp_s32_k3((long)(-2147483647L - 1)))
ASSERT(13, brp_s32_k3((long)-2147483647L))
ASSERT(13, brp_s32_k3((long)0x7FFFFFFFUL))
ASSERT(13, brp_s32_k3((long)0))
ASSERT(22, vlp_s32_k3((long)(-2147483647L - 1)))
ASSERT(49, vlp_s32_k3((long)-2147483647L))
ASSERT(49, vlp_s32_k3((long)0x7FFFFFFFUL))
ASSERT(49, vlp_s32_k3((long)0))
ASSERT(22, brl_s32_k3((long)(-2147483647L - 1)))
ASSERT(13, brl_s32_k3((long)-2147483647L))
ASSERT(13, brl_s32_k3((long)0x7FFFFFFFUL))
ASSERT(13, brl_s32_k3((long)0))
ASSERT(22, vll_s32_k3((long)(-2147483647L - 1)))
ASSERT(49, vll_s32_k3((long)-2147483647L))
ASSERT(49, vll_s32_k3((long)0x7FFFFFFFUL))
ASSERT(49, vll_s32_k3((long)0))
ASSERT(22, brg_s32_k3((long)(-2147483647L - 1)))
ASSERT(13, brg_s32_k3((long)-2147483647L))
ASSERT(13, brg_s32_k3((long)0x7FFFFFFFUL))
ASSERT(13, brg_s32_k3((long)0))
ASSERT(22, vlg_s32_k3((long)(-2147483647L - 1)))
ASSERT(49, vlg_s32_k3((long)-2147483647L))
ASSERT(49, vlg_s32_k3((long)0x7FFFFFFFUL))
ASSERT(49, vlg_s32_k3((long)0))
ASSERT(22, brn_s32_k3((long)(-2147483647L - 1)))
ASSERT(13, brn_s32_k3((long)-2147483647L))
ASSERT(13, brn_s32_k3((long)0x7FFFFFFFUL))
ASSERT(13, brn_s32_k3((long)0))
ASSERT(22, vln_s32_k3((long)(-2147483647L - 1)))
ASSERT(49, vln_s32_k3((long)-2147483647L))
ASSERT(49, vln_s32_k3((long)0x7FFFFFFFUL))
ASSERT(49, vln_s32_k3((long)0))
ASSERT(49, vrp_s32_k4((long)0x7FFFFFFEUL))
ASSERT(22, vrp_s32_k4((long)0x7FFFFFFFUL))
ASSERT(49, vrp_s32_k4((long)(-2147483647L - 1)))
ASSERT(49, vrp_s32_k4((long)0))
ASSERT(13, blp_s32_k4((long)0x7FFFFFFEUL))
ASSERT(22, blp_s32_k4((long)0x7FFFFFFFUL))
ASSERT(13, blp_s32_k4((long)(-2147483647L - 1)))
ASSERT(13, blp_s32_k4((long)0))
ASSERT(49, vrl_s32_k4((long)0x7FFFFFFEUL))
ASSERT(22, vrl_s32_k4((long)0x7FFFFFFFUL))
ASSERT(49, vrl_s32_k4((long)(-2147483647L - 1)))
ASSERT(49, vrl_s32_k4((long)0))
ASSERT(13, bll_s32_k4((long)0x7FFFFFFEUL))
ASSERT(22, bll_s32_k4((long)0x7FFFFFFFUL))
ASSERT(13, bll_s32_k4((long)(-2147483647L - 1)))
ASSERT(13, bll_s32_k4((long)0))
ASSERT(49, vrg_s32_k4((long)0x7FFFFFFEUL))
ASSERT(22, vrg_s32_k4((long)0x7FFFFFFFUL))
ASSERT(49, vrg_s32_k4((long)(-2147483647L - 1)))
ASSERT(49, vrg_s32_k4((long)0))
ASSERT(13, blg_s32_k4((long)0x7FFFFFFEUL))
ASSERT(22, blg_s32_k4((long)0x7FFFFFFFUL))
ASSERT(13, blg_s32_k4((long)(-2147483647L - 1)))
ASSERT(13, blg_s32_k4((long)0))
ASSERT(49, vrn_s32_k4((long)0x7FFFFFFEUL))
ASSERT(22, vrn_s32_k4((long)0x7FFFFFFFUL))
ASSERT(49, vrn_s32_k4((long)(-2147483647L - 1)))
ASSERT(49, vrn_s32_k4((long)0))
ASSERT(13, bln_s32_k4((long)0x7FFFFFFEUL))
ASSERT(22, bln_s32_k4((long)0x7FFFFFFFUL))
ASSERT(13, bln_s32_k4((long)(-2147483647L - 1)))
ASSERT(13, bln_s32_k4((long)0))
ASSERT(49, brp_s32_k5((long)255))
ASSERT(22, brp_s32_k5((long)256))
ASSERT(13, brp_s32_k5((long)257))
ASSERT(49, brp_s32_k5((long)(-2147483647L - 1)))
ASSERT(13, brp_s32_k5((long)0x7FFFFFFFUL))
ASSERT(49, brp_s32_k5((long)0))
ASSERT(13, vlp_s32_k5((long)255))
ASSERT(22, vlp_s32_k5((long)256))
ASSERT(49, vlp_s32_k5((long)257))
ASSERT(13, vlp_s32_k5((long)(-2147483647L - 1)))
ASSERT(49, vlp_s32_k5((long)0x7FFFFFFFUL))
ASSERT(13, vlp_s32_k5((long)0))
ASSERT(49, brl_s32_k5((long)255))
ASSERT(22, brl_s32_k5((long)256))
ASSERT(13, brl_s32_k5((long)257))
ASSERT(49, brl_s32_k5((long)(-2147483647L - 1)))
ASSERT(13, brl_s32_k5((long)0x7FFFFFFFUL))
ASSERT(49, brl_s32_k5((long)0))
ASSERT(13, vll_s32_k5((long)255))
ASSERT(22, vll_s32_k5((long)256))
ASSERT(49, vll_s32_k5((long)257))
ASSERT(13, vll_s32_k5((long)(-2147483647L - 1)))
ASSERT(49, vll_s32_k5((long)0x7FFFFFFFUL))
ASSERT(13, vll_s32_k5((long)0))
ASSERT(49, brg_s32_k5((long)255))
ASSERT(22, brg_s32_k5((long)256))
ASSERT(13, brg_s32_k5((long)257))
ASSERT(49, brg_s32_k5((long)(-2147483647L - 1)))
ASSERT(13, brg_s32_k5((long)0x7FFFFFFFUL))
ASSERT(49, brg_s32_k5((long)0))
ASSERT(13, vlg_s32_k5((long)255))
ASSERT(22, vlg_s32_k5((long)256))
ASSERT(49, vlg_s32_k5((long)257))
ASSERT(13, vlg_s32_k5((long)(-2147483647L - 1)))
ASSERT(49, vlg_s32_k5((long)0x7FFFFFFFUL))
ASSERT(13, vlg_s32_k5((long)0))
ASSERT(49, brn_s32_k5((long)255))
ASSERT(22, brn_s32_k5((long)256))
ASSERT(13, brn_s32_k5((long)257))
ASSERT(49, brn_s32_k5((long)(-2147483647L - 1)))
ASSERT(13, brn_s32_k5((long)0x7FFFFFFFUL))
ASSERT(49, brn_s32_k5((long)0))
ASSERT(13, vln_s32_k5((long)255))
ASSERT(22, vln_s32_k5((long)256))
ASSERT(49, vln_s32_k5((long)257))
ASSERT(13, vln_s32_k5((long)(-2147483647L - 1)))
ASSERT(49, vln_s32_k5((long)0x7FFFFFFFUL))
ASSERT(13, vln_s32_k5((long)0))
ASSERT(49, vrp_s32_k6((long)0x1234566UL))
ASSERT(22, vrp_s32_k6((long)0x1234567UL))
ASSERT(13, vrp_s32_k6((long)0x1234568UL))
ASSERT(49, vrp_s32_k6((long)(-2147483647L - 1)))
ASSERT(13, vrp_s32_k6((long)0x7FFFFFFFUL))
ASSERT(49, vrp_s32_k6((long)0))
ASSERT(13, blp_s32_k6((long)0x1234566UL))
ASSERT(22, blp_s32_k6((long)0x1234567UL))
ASSERT(49, blp_s32_k6((long)0x1234568UL))
ASSERT(13, blp_s32_k6((long)(-2147483647L - 1)))
ASSERT(49, blp_s32_k6((long)0x7FFFFFFFUL))
ASSERT(13, blp_s32_k6((long)0))
ASSERT(49, vrl_s32_k6((long)0x1234566UL))
ASSERT(22, vrl_s32_k6((long)0x1234567UL))
ASSERT(13, vrl_s32_k6((long)0x1234568UL))
ASSERT(49, vrl_s32_k6((long)(-2147483647L - 1)))
ASSERT(13, vrl_s32_k6((long)0x7FFFFFFFUL))
ASSERT(49, vrl_s32_k6((long)0))
ASSERT(13, bll_s32_k6((long)0x1234566UL))
ASSERT(22, bll_s32_k6((long)0x1234567UL))
ASSERT(49, bll_s32_k6((long)0x1234568UL))
ASSERT(13, bll_s32_k6((long)(-2147483647L - 1)))
ASSERT(49, bll_s32_k6((long)0x7FFFFFFFUL))
ASSERT(13, bll_s32_k6((long)0))
ASSERT(49, vrg_s32_k6((long)0x1234566UL))
ASSERT(22, vrg_s32_k6((long)0x1234567UL))
ASSERT(13, vrg_s32_k6((long)0x1234568UL))
ASSERT(49, vrg_s32_k6((long)(-2147483647L - 1)))
ASSERT(13, vrg_s32_k6((long)0x7FFFFFFFUL))
ASSERT(49, vrg_s32_k6((long)0))
ASSERT(13, blg_s32_k6((long)0x1234566UL))
ASSERT(22, blg_s32_k6((long)0x1234567UL))
ASSERT(49, blg_s32_k6((long)0x1234568UL))
ASSERT(13, blg_s32_k6((long)(-2147483647L - 1)))
ASSERT(49, blg_s32_k6((long)0x7FFFFFFFUL))
ASSERT(13, blg_s32_k6((long)0))
ASSERT(49, vrn_s32_k6((long)0x1234566UL))
ASSERT(22, vrn_s32_k6((long)0x1234567UL))
ASSERT(13, vrn_s32_k6((long)0x1234568UL))
ASSERT(49, vrn_s32_k6((long)(-2147483647L - 1)))
ASSERT(13, vrn_s32_k6((long)0x7FFFFFFFUL))
ASSERT(49, vrn_s32_k6((long)0))
ASSERT(13, bln_s32_k6((long)0x1234566UL))
ASSERT(22, bln_s32_k6((long)0x1234567UL))
ASSERT(49, bln_s32_k6((long)0x1234568UL))
ASSERT(13, bln_s32_k6((long)(-2147483647L - 1)))
ASSERT(49, bln_s32_k6((long)0x7FFFFFFFUL))
ASSERT(13, bln_s32_k6((long)0))

unsigned char vrp_u32_k0(unsigned long p) { cw_t = p < (unsigned long)0; cw_r = cw_t; cw_t = p <= (unsigned long)0; cw_r = (cw_r << 1) | cw_t; cw_t = p > (unsigned long)0; cw_r = (cw_r << 1) | cw_t; cw_t = p >= (unsigned long)0; cw_r = (cw_r << 1) | cw_t; cw_t = p == (unsigned long)0; cw_r = (cw_r << 1) | cw_t; cw_t = p != (unsigned long)0; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* Operand, constant and storage are unsigned long in this group, and 0 is the least value: 0 <= p
   is always true and 0 > p never, so only 49 and 22 can result. For p = 0xFFFFFFFF the taken
   branches give 49, while the same bytes passed as signed -1 to blp_s32_k0 give 13. */
unsigned char blp_u32_k0(unsigned long p) { cw_r = 0; if ((unsigned long)0 < p) cw_r |= 32; if ((unsigned long)0 <= p) cw_r |= 16; if ((unsigned long)0 > p) cw_r |= 8; if ((unsigned long)0 >= p) cw_r |= 4; if ((unsigned long)0 == p) cw_r |= 2; if ((unsigned long)0 != p) cw_r |= 1; return cw_r; }
/* x < 0 yields 0 for every unsigned x, so cw_r starts at 0. x <= 0 says the same as x == 0, and x
   > 0 the same as x != 0. For x = 1 the bits 001101 make 13. */
unsigned char vrl_u32_k0(unsigned long p) { unsigned long x; x = p; cw_t = x < (unsigned long)0; cw_r = cw_t; cw_t = x <= (unsigned long)0; cw_r = (cw_r << 1) | cw_t; cw_t = x > (unsigned long)0; cw_r = (cw_r << 1) | cw_t; cw_t = x >= (unsigned long)0; cw_r = (cw_r << 1) | cw_t; cw_t = x == (unsigned long)0; cw_r = (cw_r << 1) | cw_t; cw_t = x != (unsigned long)0; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* For x = 0 the <=, >= and == branches are taken, giving 22. The branch of weight 4, 0 >= x, is
   taken in this case alone, since no unsigned x is below 0. */
unsigned char bll_u32_k0(unsigned long p) { unsigned long x; x = p; cw_r = 0; if ((unsigned long)0 < x) cw_r |= 32; if ((unsigned long)0 <= x) cw_r |= 16; if ((unsigned long)0 > x) cw_r |= 8; if ((unsigned long)0 >= x) cw_r |= 4; if ((unsigned long)0 == x) cw_r |= 2; if ((unsigned long)0 != x) cw_r |= 1; return cw_r; }
/* For p = 0xFFFFFFFF the set top bit is part of the magnitude and not a sign, so cc_a_u32 > 0
   holds and the result is 13. In vrg_s32_k0 the same bytes give 49. */
unsigned char vrg_u32_k0(unsigned long p) { cc_a_u32 = p; cw_t = cc_a_u32 < (unsigned long)0; cw_r = cw_t; cw_t = cc_a_u32 <= (unsigned long)0; cw_r = (cw_r << 1) | cw_t; cw_t = cc_a_u32 > (unsigned long)0; cw_r = (cw_r << 1) | cw_t; cw_t = cc_a_u32 >= (unsigned long)0; cw_r = (cw_r << 1) | cw_t; cw_t = cc_a_u32 == (unsigned long)0; cw_r = (cw_r << 1) | cw_t; cw_t = cc_a_u32 != (unsigned long)0; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* For p = 1 only the lowest bit of the lowest byte is set, so telling the operand from 0 takes all
   four bytes. 0 < p, 0 <= p and 0 != p then give 49. */
unsigned char blg_u32_k0(unsigned long p) { cc_a_u32 = p; cw_r = 0; if ((unsigned long)0 < cc_a_u32) cw_r |= 32; if ((unsigned long)0 <= cc_a_u32) cw_r |= 16; if ((unsigned long)0 > cc_a_u32) cw_r |= 8; if ((unsigned long)0 >= cc_a_u32) cw_r |= 4; if ((unsigned long)0 == cc_a_u32) cw_r |= 2; if ((unsigned long)0 != cc_a_u32) cw_r |= 1; return cw_r; }
/* For p = 0 the shifts carry cw_r through 0, 1, 2, 5, 11 and 22. The >= relation yields 1 whatever
   is stored in cc_n_u32. */
unsigned char vrn_u32_k0(unsigned long p) { cc_n_u32 = p; cw_t = cc_n_u32 < (unsigned long)0; cw_r = cw_t; cw_t = cc_n_u32 <= (unsigned long)0; cw_r = (cw_r << 1) | cw_t; cw_t = cc_n_u32 > (unsigned long)0; cw_r = (cw_r << 1) | cw_t; cw_t = cc_n_u32 >= (unsigned long)0; cw_r = (cw_r << 1) | cw_t; cw_t = cc_n_u32 == (unsigned long)0; cw_r = (cw_r << 1) | cw_t; cw_t = cc_n_u32 != (unsigned long)0; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* For p = 0xFFFFFFFF the operand is as far from 0 as the type allows, and the result is still 49,
   the same as for p = 1: the bits record the order, not the distance. */
unsigned char bln_u32_k0(unsigned long p) { cc_n_u32 = p; cw_r = 0; if ((unsigned long)0 < cc_n_u32) cw_r |= 32; if ((unsigned long)0 <= cc_n_u32) cw_r |= 16; if ((unsigned long)0 > cc_n_u32) cw_r |= 8; if ((unsigned long)0 >= cc_n_u32) cw_r |= 4; if ((unsigned long)0 == cc_n_u32) cw_r |= 2; if ((unsigned long)0 != cc_n_u32) cw_r |= 1; return cw_r; }
/* p < 1 is true for 0 alone, and p >= 1 for any nonzero p. For p = 0 the branches add 32, 16 and 1
   to make 49. The < branch can be taken here, unlike a test against 0. */
unsigned char brp_u32_k1(unsigned long p) { cw_r = 0; if (p < (unsigned long)1) cw_r |= 32; if (p <= (unsigned long)1) cw_r |= 16; if (p > (unsigned long)1) cw_r |= 8; if (p >= (unsigned long)1) cw_r |= 4; if (p == (unsigned long)1) cw_r |= 2; if (p != (unsigned long)1) cw_r |= 1; return cw_r; }
/* For p = 0xFFFFFFFF the constant is less and the result is 49. A signed reading would take p as
   -1, below 1, and give 13. */
unsigned char vlp_u32_k1(unsigned long p) { cw_t = (unsigned long)1 < p; cw_r = cw_t; cw_t = (unsigned long)1 <= p; cw_r = (cw_r << 1) | cw_t; cw_t = (unsigned long)1 > p; cw_r = (cw_r << 1) | cw_t; cw_t = (unsigned long)1 >= p; cw_r = (cw_r << 1) | cw_t; cw_t = (unsigned long)1 == p; cw_r = (cw_r << 1) | cw_t; cw_t = (unsigned long)1 != p; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* For x = 2 the operand is just past the constant, so x <= 1 fails and the >, >= and != branches
   give 13. */
unsigned char brl_u32_k1(unsigned long p) { unsigned long x; x = p; cw_r = 0; if (x < (unsigned long)1) cw_r |= 32; if (x <= (unsigned long)1) cw_r |= 16; if (x > (unsigned long)1) cw_r |= 8; if (x >= (unsigned long)1) cw_r |= 4; if (x == (unsigned long)1) cw_r |= 2; if (x != (unsigned long)1) cw_r |= 1; return cw_r; }
/* For x = 0 the third relation, 1 > x, yields its only 1, as no other unsigned value is below 1.
   The fourth and sixth add theirs and the result is 13. */
unsigned char vll_u32_k1(unsigned long p) { unsigned long x; x = p; cw_t = (unsigned long)1 < x; cw_r = cw_t; cw_t = (unsigned long)1 <= x; cw_r = (cw_r << 1) | cw_t; cw_t = (unsigned long)1 > x; cw_r = (cw_r << 1) | cw_t; cw_t = (unsigned long)1 >= x; cw_r = (cw_r << 1) | cw_t; cw_t = (unsigned long)1 == x; cw_r = (cw_r << 1) | cw_t; cw_t = (unsigned long)1 != x; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* At p = 1 the two strict branches are skipped and the inclusive ones taken; with == added, cw_r
   runs 16, 20, 22. */
unsigned char brg_u32_k1(unsigned long p) { cc_a_u32 = p; cw_r = 0; if (cc_a_u32 < (unsigned long)1) cw_r |= 32; if (cc_a_u32 <= (unsigned long)1) cw_r |= 16; if (cc_a_u32 > (unsigned long)1) cw_r |= 8; if (cc_a_u32 >= (unsigned long)1) cw_r |= 4; if (cc_a_u32 == (unsigned long)1) cw_r |= 2; if (cc_a_u32 != (unsigned long)1) cw_r |= 1; return cw_r; }
/* For p = 2 the relations yield 1,1,0,0,0,1. The first copy sets cw_r to 1 and five shifts carry
   that bit up to weight 32, giving 49 in all. */
unsigned char vlg_u32_k1(unsigned long p) { cc_a_u32 = p; cw_t = (unsigned long)1 < cc_a_u32; cw_r = cw_t; cw_t = (unsigned long)1 <= cc_a_u32; cw_r = (cw_r << 1) | cw_t; cw_t = (unsigned long)1 > cc_a_u32; cw_r = (cw_r << 1) | cw_t; cw_t = (unsigned long)1 >= cc_a_u32; cw_r = (cw_r << 1) | cw_t; cw_t = (unsigned long)1 == cc_a_u32; cw_r = (cw_r << 1) | cw_t; cw_t = (unsigned long)1 != cc_a_u32; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* For p = 0xFFFFFFFF the branches >, >= and != are taken and cw_r runs 8, 12, 13. The unsigned
   type of cc_n_u32 is what keeps this from being 49. */
unsigned char brn_u32_k1(unsigned long p) { cc_n_u32 = p; cw_r = 0; if (cc_n_u32 < (unsigned long)1) cw_r |= 32; if (cc_n_u32 <= (unsigned long)1) cw_r |= 16; if (cc_n_u32 > (unsigned long)1) cw_r |= 8; if (cc_n_u32 >= (unsigned long)1) cw_r |= 4; if (cc_n_u32 == (unsigned long)1) cw_r |= 2; if (cc_n_u32 != (unsigned long)1) cw_r |= 1; return cw_r; }
/* At p = 1 both inclusive relations and == yield 1, and the bits 010110 make 22. The != relation
   is shifted in last and leaves the lowest bit 0. */
unsigned char vln_u32_k1(unsigned long p) { cc_n_u32 = p; cw_t = (unsigned long)1 < cc_n_u32; cw_r = cw_t; cw_t = (unsigned long)1 <= cc_n_u32; cw_r = (cw_r << 1) | cw_t; cw_t = (unsigned long)1 > cc_n_u32; cw_r = (cw_r << 1) | cw_t; cw_t = (unsigned long)1 >= cc_n_u32; cw_r = (cw_r << 1) | cw_t; cw_t = (unsigned long)1 == cc_n_u32; cw_r = (cw_r << 1) | cw_t; cw_t = (unsigned long)1 != cc_n_u32; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* 0xFFFFFFFF is the greatest unsigned long, so p > constant yields 0 and p <= constant yields 1
   for every p. The bytes are those of the signed -1 used in vrp_s32_k2, but p = 0 is now below the
   constant and gives 49 where the signed function gives 13. */
unsigned char vrp_u32_k2(unsigned long p) { cw_t = p < (unsigned long)0xFFFFFFFFUL; cw_r = cw_t; cw_t = p <= (unsigned long)0xFFFFFFFFUL; cw_r = (cw_r << 1) | cw_t; cw_t = p > (unsigned long)0xFFFFFFFFUL; cw_r = (cw_r << 1) | cw_t; cw_t = p >= (unsigned long)0xFFFFFFFFUL; cw_r = (cw_r << 1) | cw_t; cw_t = p == (unsigned long)0xFFFFFFFFUL; cw_r = (cw_r << 1) | cw_t; cw_t = p != (unsigned long)0xFFFFFFFFUL; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* For p = 0xFFFFFFFE only the lowest bit differs. The constant is the greater side, so 8 + 4 + 1 =
   13. The branch for constant < p is never taken. */
unsigned char blp_u32_k2(unsigned long p) { cw_r = 0; if ((unsigned long)0xFFFFFFFFUL < p) cw_r |= 32; if ((unsigned long)0xFFFFFFFFUL <= p) cw_r |= 16; if ((unsigned long)0xFFFFFFFFUL > p) cw_r |= 8; if ((unsigned long)0xFFFFFFFFUL >= p) cw_r |= 4; if ((unsigned long)0xFFFFFFFFUL == p) cw_r |= 2; if ((unsigned long)0xFFFFFFFFUL != p) cw_r |= 1; return cw_r; }
/* At x = 0xFFFFFFFF the result is 22. x >= constant is true in this case alone, so the bits for >=
   and == are set together or not at all. */
unsigned char vrl_u32_k2(unsigned long p) { unsigned long x; x = p; cw_t = x < (unsigned long)0xFFFFFFFFUL; cw_r = cw_t; cw_t = x <= (unsigned long)0xFFFFFFFFUL; cw_r = (cw_r << 1) | cw_t; cw_t = x > (unsigned long)0xFFFFFFFFUL; cw_r = (cw_r << 1) | cw_t; cw_t = x >= (unsigned long)0xFFFFFFFFUL; cw_r = (cw_r << 1) | cw_t; cw_t = x == (unsigned long)0xFFFFFFFFUL; cw_r = (cw_r << 1) | cw_t; cw_t = x != (unsigned long)0xFFFFFFFFUL; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* For x = 0 the constant > x branch and the two others that hold give 13. Taking the constant as
   signed -1 would reverse the order and give 49. */
unsigned char bll_u32_k2(unsigned long p) { unsigned long x; x = p; cw_r = 0; if ((unsigned long)0xFFFFFFFFUL < x) cw_r |= 32; if ((unsigned long)0xFFFFFFFFUL <= x) cw_r |= 16; if ((unsigned long)0xFFFFFFFFUL > x) cw_r |= 8; if ((unsigned long)0xFFFFFFFFUL >= x) cw_r |= 4; if ((unsigned long)0xFFFFFFFFUL == x) cw_r |= 2; if ((unsigned long)0xFFFFFFFFUL != x) cw_r |= 1; return cw_r; }
/* For p = 0xFFFFFFFE the upper three bytes tie at FF and the low byte FE is less, so the relations
   1,1,0,0,0,1 pack to 49. */
unsigned char vrg_u32_k2(unsigned long p) { cc_a_u32 = p; cw_t = cc_a_u32 < (unsigned long)0xFFFFFFFFUL; cw_r = cw_t; cw_t = cc_a_u32 <= (unsigned long)0xFFFFFFFFUL; cw_r = (cw_r << 1) | cw_t; cw_t = cc_a_u32 > (unsigned long)0xFFFFFFFFUL; cw_r = (cw_r << 1) | cw_t; cw_t = cc_a_u32 >= (unsigned long)0xFFFFFFFFUL; cw_r = (cw_r << 1) | cw_t; cw_t = cc_a_u32 == (unsigned long)0xFFFFFFFFUL; cw_r = (cw_r << 1) | cw_t; cw_t = cc_a_u32 != (unsigned long)0xFFFFFFFFUL; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* At p = 0xFFFFFFFF the branches add 16, 4 and 2 to make 22. The <= branch is taken for no other
   p, as nothing lies above the constant. */
unsigned char blg_u32_k2(unsigned long p) { cc_a_u32 = p; cw_r = 0; if ((unsigned long)0xFFFFFFFFUL < cc_a_u32) cw_r |= 32; if ((unsigned long)0xFFFFFFFFUL <= cc_a_u32) cw_r |= 16; if ((unsigned long)0xFFFFFFFFUL > cc_a_u32) cw_r |= 8; if ((unsigned long)0xFFFFFFFFUL >= cc_a_u32) cw_r |= 4; if ((unsigned long)0xFFFFFFFFUL == cc_a_u32) cw_r |= 2; if ((unsigned long)0xFFFFFFFFUL != cc_a_u32) cw_r |= 1; return cw_r; }
/* For p = 0 the operand is less and the result is 49. < and != agree for every stored value,
   because whatever differs from the greatest value is below it. */
unsigned char vrn_u32_k2(unsigned long p) { cc_n_u32 = p; cw_t = cc_n_u32 < (unsigned long)0xFFFFFFFFUL; cw_r = cw_t; cw_t = cc_n_u32 <= (unsigned long)0xFFFFFFFFUL; cw_r = (cw_r << 1) | cw_t; cw_t = cc_n_u32 > (unsigned long)0xFFFFFFFFUL; cw_r = (cw_r << 1) | cw_t; cw_t = cc_n_u32 >= (unsigned long)0xFFFFFFFFUL; cw_r = (cw_r << 1) | cw_t; cw_t = cc_n_u32 == (unsigned long)0xFFFFFFFFUL; cw_r = (cw_r << 1) | cw_t; cw_t = cc_n_u32 != (unsigned long)0xFFFFFFFFUL; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* Of the three results, 49 cannot occur here, as the constant is never the lesser side. p = 0 and
   p = 0xFFFFFFFE both give 13, the two ends of the range below it. */
unsigned char bln_u32_k2(unsigned long p) { cc_n_u32 = p; cw_r = 0; if ((unsigned long)0xFFFFFFFFUL < cc_n_u32) cw_r |= 32; if ((unsigned long)0xFFFFFFFFUL <= cc_n_u32) cw_r |= 16; if ((unsigned long)0xFFFFFFFFUL > cc_n_u32) cw_r |= 8; if ((unsigned long)0xFFFFFFFFUL >= cc_n_u32) cw_r |= 4; if ((unsigned long)0xFFFFFFFFUL == cc_n_u32) cw_r |= 2; if ((unsigned long)0xFFFFFFFFUL != cc_n_u32) cw_r |= 1; return cw_r; }
/* p < 256 is true exactly when the upper three bytes are all zero. 255 is the last such value and
   gives 32 + 16 + 1 = 49, although its low byte FF is above the constant's 00. */
unsigned char brp_u32_k3(unsigned long p) { cw_r = 0; if (p < (unsigned long)256) cw_r |= 32; if (p <= (unsigned long)256) cw_r |= 16; if (p > (unsigned long)256) cw_r |= 8; if (p >= (unsigned long)256) cw_r |= 4; if (p == (unsigned long)256) cw_r |= 2; if (p != (unsigned long)256) cw_r |= 1; return cw_r; }
/* For p = 0 the low bytes are equal, so the second byte, 01 in the constant, has to make 256 the
   greater side. The bits 001101 give 13. */
unsigned char vlp_u32_k3(unsigned long p) { cw_t = (unsigned long)256 < p; cw_r = cw_t; cw_t = (unsigned long)256 <= p; cw_r = (cw_r << 1) | cw_t; cw_t = (unsigned long)256 > p; cw_r = (cw_r << 1) | cw_t; cw_t = (unsigned long)256 >= p; cw_r = (cw_r << 1) | cw_t; cw_t = (unsigned long)256 == p; cw_r = (cw_r << 1) | cw_t; cw_t = (unsigned long)256 != p; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* For x = 257 the bytes 01 01 in the lower half tie with 01 00 in the second place and win in the
   last, so x is greater: 8 + 4 + 1 = 13. */
unsigned char brl_u32_k3(unsigned long p) { unsigned long x; x = p; cw_r = 0; if (x < (unsigned long)256) cw_r |= 32; if (x <= (unsigned long)256) cw_r |= 16; if (x > (unsigned long)256) cw_r |= 8; if (x >= (unsigned long)256) cw_r |= 4; if (x == (unsigned long)256) cw_r |= 2; if (x != (unsigned long)256) cw_r |= 1; return cw_r; }
/* For x = 0xFFFFFFFF the constant is less and the result is 49. In the signed function with 256,
   vll_s32_k5, these bytes would be -1 and give 13. */
unsigned char vll_u32_k3(unsigned long p) { unsigned long x; x = p; cw_t = (unsigned long)256 < x; cw_r = cw_t; cw_t = (unsigned long)256 <= x; cw_r = (cw_r << 1) | cw_t; cw_t = (unsigned long)256 > x; cw_r = (cw_r << 1) | cw_t; cw_t = (unsigned long)256 >= x; cw_r = (cw_r << 1) | cw_t; cw_t = (unsigned long)256 == x; cw_r = (cw_r << 1) | cw_t; cw_t = (unsigned long)256 != x; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* For p = 0 the <, <= and != branches are taken and cw_r runs 32, 48, 49. Only the second byte of
   cc_a_u32 differs from the constant. */
unsigned char brg_u32_k3(unsigned long p) { cc_a_u32 = p; cw_r = 0; if (cc_a_u32 < (unsigned long)256) cw_r |= 32; if (cc_a_u32 <= (unsigned long)256) cw_r |= 16; if (cc_a_u32 > (unsigned long)256) cw_r |= 8; if (cc_a_u32 >= (unsigned long)256) cw_r |= 4; if (cc_a_u32 == (unsigned long)256) cw_r |= 2; if (cc_a_u32 != (unsigned long)256) cw_r |= 1; return cw_r; }
/* At p = 256 the low byte of the global is 00 and the next is 01, matching the constant, so the
   relations pack to 22. A match on the low byte alone would also accept 0. */
unsigned char vlg_u32_k3(unsigned long p) { cc_a_u32 = p; cw_t = (unsigned long)256 < cc_a_u32; cw_r = cw_t; cw_t = (unsigned long)256 <= cc_a_u32; cw_r = (cw_r << 1) | cw_t; cw_t = (unsigned long)256 > cc_a_u32; cw_r = (cw_r << 1) | cw_t; cw_t = (unsigned long)256 >= cc_a_u32; cw_r = (cw_r << 1) | cw_t; cw_t = (unsigned long)256 == cc_a_u32; cw_r = (cw_r << 1) | cw_t; cw_t = (unsigned long)256 != cc_a_u32; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* For p = 0xFFFFFFFF the highest byte, FF against 00, settles the order. The operand is greater
   and the result is 13, with no sign to turn it round. */
unsigned char brn_u32_k3(unsigned long p) { cc_n_u32 = p; cw_r = 0; if (cc_n_u32 < (unsigned long)256) cw_r |= 32; if (cc_n_u32 <= (unsigned long)256) cw_r |= 16; if (cc_n_u32 > (unsigned long)256) cw_r |= 8; if (cc_n_u32 >= (unsigned long)256) cw_r |= 4; if (cc_n_u32 == (unsigned long)256) cw_r |= 2; if (cc_n_u32 != (unsigned long)256) cw_r |= 1; return cw_r; }
/* For p = 257 the constant is less by one, and 256 < operand, 256 <= operand and != yield the 1
   bits that make 49. */
unsigned char vln_u32_k3(unsigned long p) { cc_n_u32 = p; cw_t = (unsigned long)256 < cc_n_u32; cw_r = cw_t; cw_t = (unsigned long)256 <= cc_n_u32; cw_r = (cw_r << 1) | cw_t; cw_t = (unsigned long)256 > cc_n_u32; cw_r = (cw_r << 1) | cw_t; cw_t = (unsigned long)256 >= cc_n_u32; cw_r = (cw_r << 1) | cw_t; cw_t = (unsigned long)256 == cc_n_u32; cw_r = (cw_r << 1) | cw_t; cw_t = (unsigned long)256 != cc_n_u32; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* This constant has its top bit clear, so signed and unsigned comparisons agree for any p whose
   top bit is clear too. They part at p = 0xFFFFFFFF: here p is greater and gives 13, while the
   signed vrp_s32_k6 would see -1 and give 49. */
unsigned char vrp_u32_k4(unsigned long p) { cw_t = p < (unsigned long)0x1234567UL; cw_r = cw_t; cw_t = p <= (unsigned long)0x1234567UL; cw_r = (cw_r << 1) | cw_t; cw_t = p > (unsigned long)0x1234567UL; cw_r = (cw_r << 1) | cw_t; cw_t = p >= (unsigned long)0x1234567UL; cw_r = (cw_r << 1) | cw_t; cw_t = p == (unsigned long)0x1234567UL; cw_r = (cw_r << 1) | cw_t; cw_t = p != (unsigned long)0x1234567UL; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* For p = 0x1234566 the low byte 66 falls one short of 67, so the constant is the greater side and
   the branches give 13. */
unsigned char blp_u32_k4(unsigned long p) { cw_r = 0; if ((unsigned long)0x1234567UL < p) cw_r |= 32; if ((unsigned long)0x1234567UL <= p) cw_r |= 16; if ((unsigned long)0x1234567UL > p) cw_r |= 8; if ((unsigned long)0x1234567UL >= p) cw_r |= 4; if ((unsigned long)0x1234567UL == p) cw_r |= 2; if ((unsigned long)0x1234567UL != p) cw_r |= 1; return cw_r; }
/* For x = 0x1234568 the first three bytes tie and 68 against 67 makes x the greater, so cw_r ends
   at 13 after two leading zeros. */
unsigned char vrl_u32_k4(unsigned long p) { unsigned long x; x = p; cw_t = x < (unsigned long)0x1234567UL; cw_r = cw_t; cw_t = x <= (unsigned long)0x1234567UL; cw_r = (cw_r << 1) | cw_t; cw_t = x > (unsigned long)0x1234567UL; cw_r = (cw_r << 1) | cw_t; cw_t = x >= (unsigned long)0x1234567UL; cw_r = (cw_r << 1) | cw_t; cw_t = x == (unsigned long)0x1234567UL; cw_r = (cw_r << 1) | cw_t; cw_t = x != (unsigned long)0x1234567UL; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* For x = 0xFFFFFFFF each byte of x exceeds its counterpart in 01 23 45 67. The constant is less,
   and the branches add 32, 16 and 1 to make 49. */
unsigned char bll_u32_k4(unsigned long p) { unsigned long x; x = p; cw_r = 0; if ((unsigned long)0x1234567UL < x) cw_r |= 32; if ((unsigned long)0x1234567UL <= x) cw_r |= 16; if ((unsigned long)0x1234567UL > x) cw_r |= 8; if ((unsigned long)0x1234567UL >= x) cw_r |= 4; if ((unsigned long)0x1234567UL == x) cw_r |= 2; if ((unsigned long)0x1234567UL != x) cw_r |= 1; return cw_r; }
/* For p = 0 the operand is less at the top byte already, 00 against 01, and the relations
   1,1,0,0,0,1 pack to 49. */
unsigned char vrg_u32_k4(unsigned long p) { cc_a_u32 = p; cw_t = cc_a_u32 < (unsigned long)0x1234567UL; cw_r = cw_t; cw_t = cc_a_u32 <= (unsigned long)0x1234567UL; cw_r = (cw_r << 1) | cw_t; cw_t = cc_a_u32 > (unsigned long)0x1234567UL; cw_r = (cw_r << 1) | cw_t; cw_t = cc_a_u32 >= (unsigned long)0x1234567UL; cw_r = (cw_r << 1) | cw_t; cw_t = cc_a_u32 == (unsigned long)0x1234567UL; cw_r = (cw_r << 1) | cw_t; cw_t = cc_a_u32 != (unsigned long)0x1234567UL; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* At p = 0x1234567 the == branch needs all four byte positions to match, and with <= and >= it
   gives 22. Adding 1 to p turns this into 49. */
unsigned char blg_u32_k4(unsigned long p) { cc_a_u32 = p; cw_r = 0; if ((unsigned long)0x1234567UL < cc_a_u32) cw_r |= 32; if ((unsigned long)0x1234567UL <= cc_a_u32) cw_r |= 16; if ((unsigned long)0x1234567UL > cc_a_u32) cw_r |= 8; if ((unsigned long)0x1234567UL >= cc_a_u32) cw_r |= 4; if ((unsigned long)0x1234567UL == cc_a_u32) cw_r |= 2; if ((unsigned long)0x1234567UL != cc_a_u32) cw_r |= 1; return cw_r; }
/* For p = 0x1234566 the operand is one below the constant: < and <= yield 1, > and >= yield 0, and
   with != the result is 49. */
unsigned char vrn_u32_k4(unsigned long p) { cc_n_u32 = p; cw_t = cc_n_u32 < (unsigned long)0x1234567UL; cw_r = cw_t; cw_t = cc_n_u32 <= (unsigned long)0x1234567UL; cw_r = (cw_r << 1) | cw_t; cw_t = cc_n_u32 > (unsigned long)0x1234567UL; cw_r = (cw_r << 1) | cw_t; cw_t = cc_n_u32 >= (unsigned long)0x1234567UL; cw_r = (cw_r << 1) | cw_t; cw_t = cc_n_u32 == (unsigned long)0x1234567UL; cw_r = (cw_r << 1) | cw_t; cw_t = cc_n_u32 != (unsigned long)0x1234567UL; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* For p = 0x1234568 the constant is one below the operand, so the first two branches and the last
   are taken and cw_r runs 32, 48, 49. */
unsigned char bln_u32_k4(unsigned long p) { cc_n_u32 = p; cw_r = 0; if ((unsigned long)0x1234567UL < cc_n_u32) cw_r |= 32; if ((unsigned long)0x1234567UL <= cc_n_u32) cw_r |= 16; if ((unsigned long)0x1234567UL > cc_n_u32) cw_r |= 8; if ((unsigned long)0x1234567UL >= cc_n_u32) cw_r |= 4; if ((unsigned long)0x1234567UL == cc_n_u32) cw_r |= 2; if ((unsigned long)0x1234567UL != cc_n_u32) cw_r |= 1; return cw_r; }
/* 0x80000000 has only the top bit set, so p < constant is true exactly when p has that bit clear.
   0x7FFFFFFF is the last such value and gives 49. A signed comparison would take the constant as
   the least value of the type and call 0x7FFFFFFF greater, giving 13. */
unsigned char brp_u32_k5(unsigned long p) { cw_r = 0; if (p < (unsigned long)0x80000000UL) cw_r |= 32; if (p <= (unsigned long)0x80000000UL) cw_r |= 16; if (p > (unsigned long)0x80000000UL) cw_r |= 8; if (p >= (unsigned long)0x80000000UL) cw_r |= 4; if (p == (unsigned long)0x80000000UL) cw_r |= 2; if (p != (unsigned long)0x80000000UL) cw_r |= 1; return cw_r; }
/* For p = 0x80000001 the top bits are equal and the lowest bit decides: the constant is less and
   the result is 49. */
unsigned char vlp_u32_k5(unsigned long p) { cw_t = (unsigned long)0x80000000UL < p; cw_r = cw_t; cw_t = (unsigned long)0x80000000UL <= p; cw_r = (cw_r << 1) | cw_t; cw_t = (unsigned long)0x80000000UL > p; cw_r = (cw_r << 1) | cw_t; cw_t = (unsigned long)0x80000000UL >= p; cw_r = (cw_r << 1) | cw_t; cw_t = (unsigned long)0x80000000UL == p; cw_r = (cw_r << 1) | cw_t; cw_t = (unsigned long)0x80000000UL != p; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* For x = 0 the lower three bytes match the constant's and only the top bit differs. As magnitude
   it makes x less, 49; as a sign it would make x greater. */
unsigned char brl_u32_k5(unsigned long p) { unsigned long x; x = p; cw_r = 0; if (x < (unsigned long)0x80000000UL) cw_r |= 32; if (x <= (unsigned long)0x80000000UL) cw_r |= 16; if (x > (unsigned long)0x80000000UL) cw_r |= 8; if (x >= (unsigned long)0x80000000UL) cw_r |= 4; if (x == (unsigned long)0x80000000UL) cw_r |= 2; if (x != (unsigned long)0x80000000UL) cw_r |= 1; return cw_r; }
/* For x = 0xFFFFFFFF both sides have the top bit set, so the order rests on the bits below it, all
   clear in the constant. The constant is less and the result is 49. */
unsigned char vll_u32_k5(unsigned long p) { unsigned long x; x = p; cw_t = (unsigned long)0x80000000UL < x; cw_r = cw_t; cw_t = (unsigned long)0x80000000UL <= x; cw_r = (cw_r << 1) | cw_t; cw_t = (unsigned long)0x80000000UL > x; cw_r = (cw_r << 1) | cw_t; cw_t = (unsigned long)0x80000000UL >= x; cw_r = (cw_r << 1) | cw_t; cw_t = (unsigned long)0x80000000UL == x; cw_r = (cw_r << 1) | cw_t; cw_t = (unsigned long)0x80000000UL != x; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* At p = 0x80000000 the operand equals the constant, and the <=, >= and == branches give 22. The
   == test needs the top bit set and the other 31 bits clear. */
unsigned char brg_u32_k5(unsigned long p) { cc_a_u32 = p; cw_r = 0; if (cc_a_u32 < (unsigned long)0x80000000UL) cw_r |= 32; if (cc_a_u32 <= (unsigned long)0x80000000UL) cw_r |= 16; if (cc_a_u32 > (unsigned long)0x80000000UL) cw_r |= 8; if (cc_a_u32 >= (unsigned long)0x80000000UL) cw_r |= 4; if (cc_a_u32 == (unsigned long)0x80000000UL) cw_r |= 2; if (cc_a_u32 != (unsigned long)0x80000000UL) cw_r |= 1; return cw_r; }
/* For p = 0x7FFFFFFF every bit is the opposite of the constant's, but the numbers are neighbours.
   The constant is the greater by one, so the relations pack to 13. */
unsigned char vlg_u32_k5(unsigned long p) { cc_a_u32 = p; cw_t = (unsigned long)0x80000000UL < cc_a_u32; cw_r = cw_t; cw_t = (unsigned long)0x80000000UL <= cc_a_u32; cw_r = (cw_r << 1) | cw_t; cw_t = (unsigned long)0x80000000UL > cc_a_u32; cw_r = (cw_r << 1) | cw_t; cw_t = (unsigned long)0x80000000UL >= cc_a_u32; cw_r = (cw_r << 1) | cw_t; cw_t = (unsigned long)0x80000000UL == cc_a_u32; cw_r = (cw_r << 1) | cw_t; cw_t = (unsigned long)0x80000000UL != cc_a_u32; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* For p = 0x80000001 the branches >, >= and != are taken, giving 13. The operand has the top bit
   set like the constant and exceeds it by its low byte. */
unsigned char brn_u32_k5(unsigned long p) { cc_n_u32 = p; cw_r = 0; if (cc_n_u32 < (unsigned long)0x80000000UL) cw_r |= 32; if (cc_n_u32 <= (unsigned long)0x80000000UL) cw_r |= 16; if (cc_n_u32 > (unsigned long)0x80000000UL) cw_r |= 8; if (cc_n_u32 >= (unsigned long)0x80000000UL) cw_r |= 4; if (cc_n_u32 == (unsigned long)0x80000000UL) cw_r |= 2; if (cc_n_u32 != (unsigned long)0x80000000UL) cw_r |= 1; return cw_r; }
/* For p = 0 the constant is greater and the bits 001101 give 13. The top bit of the constant
   counts as 2147483648 here, not as a minus sign. */
unsigned char vln_u32_k5(unsigned long p) { cc_n_u32 = p; cw_t = (unsigned long)0x80000000UL < cc_n_u32; cw_r = cw_t; cw_t = (unsigned long)0x80000000UL <= cc_n_u32; cw_r = (cw_r << 1) | cw_t; cw_t = (unsigned long)0x80000000UL > cc_n_u32; cw_r = (cw_r << 1) | cw_t; cw_t = (unsigned long)0x80000000UL >= cc_n_u32; cw_r = (cw_r << 1) | cw_t; cw_t = (unsigned long)0x80000000UL == cc_n_u32; cw_r = (cw_r << 1) | cw_t; cw_t = (unsigned long)0x80000000UL != cc_n_u32; cw_r = (cw_r << 1) | cw_t; return cw_r; }

/* The three results mean the same as in the signed checks, but the ends of the range are now 0 and
   0xFFFFFFFF. 0 has no lower neighbour in the list and 0xFFFFFFFF no upper one: unsigned
   arithmetic would wrap from one to the other. The arguments around 0x80000000 straddle the point
   where the top bit changes, so 0x7FFFFFFF expects 49 from the constant-on-right functions and
   0x80000001 expects 13; a comparison done as signed would fail the first of these. */
ASSERT(22, vrp_u32_k0((unsigned long)0))
ASSERT(13, vrp_u32_k0((unsigned long)1))
ASSERT(13, vrp_u32_k0((unsigned long)0xFFFFFFFFUL))
ASSERT(22, blp_u32_k0((unsigned long)0))
ASSERT(49, blp_u32_k0((unsigned long)1))
ASSERT(49, blp_u32_k0((unsigned long)0xFFFFFFFFUL))
ASSERT(22, vrl_u32_k0((unsigned long)0))
ASSERT(13, vrl_u32_k0((unsigned long)1))
ASSERT(13, vrl_u32_k0((unsigned long)0xFFFFFFFFUL))
ASSERT(22, bll_u32_k0((unsigned long)0))
ASSERT(49, bll_u32_k0((unsigned long)1))
ASSERT(49, bll_u32_k0((unsigned long)0xFFFFFFFFUL))
ASSERT(22, vrg_u32_k0((unsigned long)0))
ASSERT(13, vrg_u32_k0((unsigned long)1))
ASSERT(13, vrg_u32_k0((unsigned long)0xFFFFFFFFUL))
ASSERT(22, blg_u32_k0((unsigned long)0))
ASSERT(49, blg_u32_k0((unsigned long)1))
ASSERT(49, blg_u32_k0((unsigned long)0xFFFFFFFFUL))
ASSERT(22, vrn_u32_k0((unsigned long)0))
ASSERT(13, vrn_u32_k0((unsigned long)1))
ASSERT(13, vrn_u32_k0((unsigned long)0xFFFFFFFFUL))
ASSERT(22, bln_u32_k0((unsigned long)0))
ASSERT(49, bln_u32_k0((unsigned long)1))
ASSERT(49, bln_u32_k0((unsigned long)0xFFFFFFFFUL))
ASSERT(49, brp_u32_k1((unsigned long)0))
ASSERT(22, brp_u32_k1((unsigned long)1))
ASSERT(13, brp_u32_k1((unsigned long)2))
ASSERT(13, brp_u32_k1((unsigned long)0xFFFFFFFFUL))
ASSERT(13, vlp_u32_k1((unsigned long)0))
ASSERT(22, vlp_u32_k1((unsigned long)1))
ASSERT(49, vlp_u32_k1((unsigned long)2))
ASSERT(49, vlp_u32_k1((unsigned long)0xFFFFFFFFUL))
ASSERT(49, brl_u32_k1((unsigned long)0))
ASSERT(22, brl_u32_k1((unsigned long)1))
ASSERT(13, brl_u32_k1((unsigned long)2))
ASSERT(13, brl_u32_k1((unsigned long)0xFFFFFFFFUL))
ASSERT(13, vll_u32_k1((unsigned long)0))
ASSERT(22, vll_u32_k1((unsigned long)1))
ASSERT(49, vll_u32_k1((unsigned long)2))
ASSERT(49, vll_u32_k1((unsigned long)0xFFFFFFFFUL))
ASSERT(49, brg_u32_k1((unsigned long)0))
ASSERT(22, brg_u32_k1((unsigned long)1))
ASSERT(13, brg_u32_k1((unsigned long)2))
ASSERT(13, brg_u32_k1((unsigned long)0xFFFFFFFFUL))
ASSERT(13, vlg_u32_k1((unsigned long)0))
ASSERT(22, vlg_u32_k1((unsigned long)1))
ASSERT(49, vlg_u32_k1((unsigned long)2))
ASSERT(49, vlg_u32_k1((unsigned long)0xFFFFFFFFUL))
ASSERT(49, brn_u32_k1((unsigned long)0))
ASSERT(22, brn_u32_k1((unsigned long)1))
ASSERT(13, brn_u32_k1((unsigned long)2))
ASSERT(13, brn_u32_k1((unsigned long)0xFFFFFFFFUL))
ASSERT(13, vln_u32_k1((unsigned long)0))
ASSERT(22, vln_u32_k1((unsigned long)1))
ASSERT(49, vln_u32_k1((unsigned long)2))
ASSERT(49, vln_u32_k1((unsigned long)0xFFFFFFFFUL))
ASSERT(49, vrp_u32_k2((unsigned long)0xFFFFFFFEUL))
ASSERT(22, vrp_u32_k2((unsigned long)0xFFFFFFFFUL))
ASSERT(49, vrp_u32_k2((unsigned long)0))
ASSERT(13, blp_u32_k2((unsigned long)0xFFFFFFFEUL))
ASSERT(22, blp_u32_k2((unsigned long)0xFFFFFFFFUL))
ASSERT(13, blp_u32_k2((unsigned long)0))
ASSERT(49, vrl_u32_k2((unsigned long)0xFFFFFFFEUL))
ASSERT(22, vrl_u32_k2((unsigned long)0xFFFFFFFFUL))
ASSERT(49, vrl_u32_k2((unsigned long)0))
ASSERT(13, bll_u32_k2((unsigned long)0xFFFFFFFEUL))
ASSERT(22, bll_u32_k2((unsigned long)0xFFFFFFFFUL))
ASSERT(13, bll_u32_k2((unsigned long)0))
ASSERT(49, vrg_u32_k2((unsigned long)0xFFFFFFFEUL))
ASSERT(22, vrg_u32_k2((unsigned long)0xFFFFFFFFUL))
ASSERT(49, vrg_u32_k2((unsigned long)0))
ASSERT(13, blg_u32_k2((unsigned long)0xFFFFFFFEUL))
ASSERT(22, blg_u32_k2((unsigned long)0xFFFFFFFFUL))
ASSERT(13, blg_u32_k2((unsigned long)0))
ASSERT(49, vrn_u32_k2((unsigned long)0xFFFFFFFEUL))
ASSERT(22, vrn_u32_k2((unsigned long)0xFFFFFFFFUL))
ASSERT(49, vrn_u32_k2((unsigned long)0))
ASSERT(13, bln_u32_k2((unsigned long)0xFFFFFFFEUL))
ASSERT(22, bln_u32_k2((unsigned long)0xFFFFFFFFUL))
ASSERT(13, bln_u32_k2((unsigned long)0))
ASSERT(49, brp_u32_k3((unsigned long)255))
ASSERT(22, brp_u32_k3((unsigned long)256))
ASSERT(13, brp_u32_k3((unsigned long)257))
ASSERT(49, brp_u32_k3((unsigned long)0))
ASSERT(13, brp_u32_k3((unsigned long)0xFFFFFFFFUL))
ASSERT(13, vlp_u32_k3((unsigned long)255))
ASSERT(22, vlp_u32_k3((unsigned long)256))
ASSERT(49, vlp_u32_k3((unsigned long)257))
ASSERT(13, vlp_u32_k3((unsigned long)0))
ASSERT(49, vlp_u32_k3((unsigned long)0xFFFFFFFFUL))
ASSERT(49, brl_u32_k3((unsigned long)255))
ASSERT(22, brl_u32_k3((unsigned long)256))
ASSERT(13, brl_u32_k3((unsigned long)257))
ASSERT(49, brl_u32_k3((unsigned long)0))
ASSERT(13, brl_u32_k3((unsigned long)0xFFFFFFFFUL))
ASSERT(13, vll_u32_k3((unsigned long)255))
ASSERT(22, vll_u32_k3((unsigned long)256))
ASSERT(49, vll_u32_k3((unsigned long)257))
ASSERT(13, vll_u32_k3((unsigned long)0))
ASSERT(49, vll_u32_k3((unsigned long)0xFFFFFFFFUL))
ASSERT(49, brg_u32_k3((unsigned long)255))
ASSERT(22, brg_u32_k3((unsigned long)256))
ASSERT(13, brg_u32_k3((unsigned long)257))
ASSERT(49, brg_u32_k3((unsigned long)0))
ASSERT(13, brg_u32_k3((unsigned long)0xFFFFFFFFUL))
ASSERT(13, vlg_u32_k3((unsigned long)255))
ASSERT(22, vlg_u32_k3((unsigned long)256))
ASSERT(49, vlg_u32_k3((unsigned long)257))
ASSERT(13, vlg_u32_k3((unsigned long)0))
ASSERT(49, vlg_u32_k3((unsigned long)0xFFFFFFFFUL))
ASSERT(49, brn_u32_k3((unsigned long)255))
ASSERT(22, brn_u32_k3((unsigned long)256))
ASSERT(13, brn_u32_k3((unsigned long)257))
ASSERT(49, brn_u32_k3((unsigned long)0))
ASSERT(13, brn_u32_k3((unsigned long)0xFFFFFFFFUL))
ASSERT(13, vln_u32_k3((unsigned long)255))
ASSERT(22, vln_u32_k3((unsigned long)256))
ASSERT(49, vln_u32_k3((unsigned long)257))
ASSERT(13, vln_u32_k3((unsigned long)0))
ASSERT(49, vln_u32_k3((unsigned long)0xFFFFFFFFUL))
ASSERT(49, vrp_u32_k4((unsigned long)0x1234566UL))
ASSERT(22, vrp_u32_k4((unsigned long)0x1234567UL))
ASSERT(13, vrp_u32_k4((unsigned long)0x1234568UL))
ASSERT(49, vrp_u32_k4((unsigned long)0))
ASSERT(13, vrp_u32_k4((unsigned long)0xFFFFFFFFUL))
ASSERT(13, blp_u32_k4((unsigned long)0x1234566UL))
ASSERT(22, blp_u32_k4((unsigned long)0x1234567UL))
ASSERT(49, blp_u32_k4((unsigned long)0x1234568UL))
ASSERT(13, blp_u32_k4((unsigned long)0))
ASSERT(49, blp_u32_k4((unsigned long)0xFFFFFFFFUL))
ASSERT(49, vrl_u32_k4((unsigned long)0x1234566UL))
ASSERT(22, vrl_u32_k4((unsigned long)0x1234567UL))
ASSERT(13, vrl_u32_k4((unsigned long)0x1234568UL))
ASSERT(49, vrl_u32_k4((unsigned long)0))
ASSERT(13, vrl_u32_k4((unsigned long)0xFFFFFFFFUL))
ASSERT(13, bll_u32_k4((unsigned long)0x1234566UL))
ASSERT(22, bll_u32_k4((unsigned long)0x1234567UL))
ASSERT(49, bll_u32_k4((unsigned long)0x1234568UL))
ASSERT(13, bll_u32_k4((unsigned long)0))
ASSERT(49, bll_u32_k4((unsigned long)0xFFFFFFFFUL))
ASSERT(49, vrg_u32_k4((unsigned long)0x1234566UL))
ASSERT(22, vrg_u32_k4((unsigned long)0x1234567UL))
ASSERT(13, vrg_u32_k4((unsigned long)0x1234568UL))
ASSERT(49, vrg_u32_k4((unsigned long)0))
ASSERT(13, vrg_u32_k4((unsigned long)0xFFFFFFFFUL))
ASSERT(13, blg_u32_k4((unsigned long)0x1234566UL))
ASSERT(22, blg_u32_k4((unsigned long)0x1234567UL))
ASSERT(49, blg_u32_k4((unsigned long)0x1234568UL))
ASSERT(13, blg_u32_k4((unsigned long)0))
ASSERT(49, blg_u32_k4((unsigned long)0xFFFFFFFFUL))
ASSERT(49, vrn_u32_k4((unsigned long)0x1234566UL))
ASSERT(22, vrn_u32_k4((unsigned long)0x1234567UL))
ASSERT(13, vrn_u32_k4((unsigned long)0x1234568UL))
ASSERT(49, vrn_u32_k4((unsigned long)0))
ASSERT(13, vrn_u32_k4((unsigned long)0xFFFFFFFFUL))
ASSERT(13, bln_u32_k4((unsigned long)0x1234566UL))
ASSERT(22, bln_u32_k4((unsigned long)0x1234567UL))
ASSERT(49, bln_u32_k4((unsigned long)0x1234568UL))
ASSERT(13, bln_u32_k4((unsigned long)0))
ASSERT(49, bln_u32_k4((unsigned long)0xFFFFFFFFUL))
ASSERT(49, brp_u32_k5((unsigned long)0x7FFFFFFFUL))
ASSERT(22, brp_u32_k5((unsigned long)0x80000000UL))
ASSERT(13, brp_u32_k5((unsigned long)0x80000001UL))
ASSERT(49, brp_u32_k5((unsigned long)0))
ASSERT(13, brp_u32_k5((unsigned long)0xFFFFFFFFUL))
ASSERT(13, vlp_u32_k5((unsigned long)0x7FFFFFFFUL))
ASSERT(22, vlp_u32_k5((unsigned long)0x80000000UL))
ASSERT(49, vlp_u32_k5((unsigned long)0x80000001UL))
ASSERT(13, vlp_u32_k5((unsigned long)0))
ASSERT(49, vlp_u32_k5((unsigned long)0xFFFFFFFFUL))
ASSERT(49, brl_u32_k5((unsigned long)0x7FFFFFFFUL))
ASSERT(22, brl_u32_k5((unsigned long)0x80000000UL))
ASSERT(13, brl_u32_k5((unsigned long)0x80000001UL))
ASSERT(49, brl_u32_k5((unsigned long)0))
ASSERT(13, brl_u32_k5((unsigned long)0xFFFFFFFFUL))
ASSERT(13, vll_u32_k5((unsigned long)0x7FFFFFFFUL))
ASSERT(22, vll_u32_k5((unsigned long)0x80000000UL))
ASSERT(49, vll_u32_k5((unsigned long)0x80000001UL))
ASSERT(13, vll_u32_k5((unsigned long)0))
ASSERT(49, vll_u32_k5((unsigned long)0xFFFFFFFFUL))
ASSERT(49, brg_u32_k5((unsigned long)0x7FFFFFFFUL))
ASSERT(22, brg_u32_k5((unsigned long)0x80000000UL))
ASSERT(13, brg_u32_k5((unsigned long)0x80000001UL))
ASSERT(49, brg_u32_k5((unsigned long)0))
ASSERT(13, brg_u32_k5((unsigned long)0xFFFFFFFFUL))
ASSERT(13, vlg_u32_k5((unsigned long)0x7FFFFFFFUL))
ASSERT(22, vlg_u32_k5((unsigned long)0x80000000UL))
ASSERT(49, vlg_u32_k5((unsigned long)0x80000001UL))
ASSERT(13, vlg_u32_k5((unsigned long)0))
ASSERT(49, vlg_u32_k5((unsigned long)0xFFFFFFFFUL))
ASSERT(49, brn_u32_k5((unsigned long)0x7FFFFFFFUL))
ASSERT(22, brn_u32_k5((unsigned long)0x80000000UL))
ASSERT(13, brn_u32_k5((unsigned long)0x80000001UL))
ASSERT(49, brn_u32_k5((unsigned long)0))
ASSERT(13, brn_u32_k5((unsigned long)0xFFFFFFFFUL))
ASSERT(13, vln_u32_k5((unsigned long)0x7FFFFFFFUL))
ASSERT(22, vln_u32_k5((unsigned long)0x80000000UL))
ASSERT(49, vln_u32_k5((unsigned long)0x80000001UL))
ASSERT(13, vln_u32_k5((unsigned long)0))
ASSERT(49, vln_u32_k5((unsigned long)0xFFFFFFFFUL))

