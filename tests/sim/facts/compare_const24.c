/* Every comparison of 24-bit values with constants (0, 1, -1, the least
   and greatest of the type, 256, a constant of distinct bytes, the sign
   bit), the constant on either side, as branches and as values (the six
   relations packed as in compare24s.c), of a parameter, a local at frame
   offset 0, a banked global and one in access RAM. */
#pragma udata access cmpkacs
near unsigned char cw_r, cw_t;
/* The near qualifier goes with the access section opened above: the compiler may then address the
   variable without selecting a bank, which makes it a different kind of operand from cc_a_s24. The
   functions that use it store p here first and then compare the variable itself, so whatever an
   earlier call left in it has no effect. */
near short long cc_n_s24;
/* Unsigned partner of cc_n_s24. The type decides the order of the upper half of the range:
   0xFFFFFF must rank above 1 here, while the same three bytes in cc_n_s24 are -1 and rank below
   it. */
near unsigned short long cc_n_u24;
#pragma udata cmpk500=0x500
/* It has no near qualifier and sits in a section fixed at 0x500, outside access RAM, so reaching
   it needs bank 5 to be selected. Moving it to an access section would turn the functions that use
   it into repeats of the cc_n_s24 ones. */
short long cc_a_s24;
/* Shares the section at 0x500 with cc_a_s24. At three bytes each, the two variables fit together
   in one 256-byte bank, so both are reached through the same bank selection. */
unsigned short long cc_a_u24;
#pragma udata

/* Each relation is first stored in cw_t as 0 or 1, then shifted into cw_r, so the first one tested
   ends in bit 5 and the last in bit 0. The first step assigns cw_r without a shift, which drops
   what the previous call left there. For p = -1 cw_r runs 1, 3, 6, 12, 24, 49; for 0 it runs 0, 1,
   2, 5, 11, 22; for 1 it runs 0, 0, 1, 3, 6, 13. Six bits fit in the byte, so the shifts lose
   nothing. The order of the steps fixes the code and must stay as it is. */
unsigned char vrp_s24_k0(short long p) { cw_t = p < (short long)0; cw_r = cw_t; cw_t = p <= (short long)0; cw_r = (cw_r << 1) | cw_t; cw_t = p > (short long)0; cw_r = (cw_r << 1) | cw_t; cw_t = p >= (short long)0; cw_r = (cw_r << 1) | cw_t; cw_t = p == (short long)0; cw_r = (cw_r << 1) | cw_t; cw_t = p != (short long)0; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* Gives each relation its own bit through an if, with the same weights that the shifts in
   vrp_s24_k0 produce: 32 for <, 16 for <=, 8 for >, 4 for >=, 2 for ==, 1 for !=. Clearing cw_r
   first is essential, because |= would otherwise keep bits from an earlier call. With the constant
   on the left the relations read from the constant's side, so p = 1 makes 0 < p true and gives 32
   + 16 + 1 = 49, where vrp_s24_k0 gives 13. */
unsigned char blp_s24_k0(short long p) { cw_r = 0; if ((short long)0 < p) cw_r |= 32; if ((short long)0 <= p) cw_r |= 16; if ((short long)0 > p) cw_r |= 8; if ((short long)0 >= p) cw_r |= 4; if ((short long)0 == p) cw_r |= 2; if ((short long)0 != p) cw_r |= 1; return cw_r; }
/* Copies p into x so that the operand is a local and not the parameter. Keep x as the sole local,
   since declaring another before it could move it away from frame offset 0. The result must match
   vrp_s24_k0 for the same p, for example 49 for -8388608. */
unsigned char vrl_s24_k0(short long p) { short long x; x = p; cw_t = x < (short long)0; cw_r = cw_t; cw_t = x <= (short long)0; cw_r = (cw_r << 1) | cw_t; cw_t = x > (short long)0; cw_r = (cw_r << 1) | cw_t; cw_t = x >= (short long)0; cw_r = (cw_r << 1) | cw_t; cw_t = x == (short long)0; cw_r = (cw_r << 1) | cw_t; cw_t = x != (short long)0; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* A local on the right of the constant, tested by branches. For x = -8388608 the relations 0 > x,
   0 >= x and 0 != x hold, giving 8 + 4 + 1 = 13. The negation of that x does not fit in 24 bits,
   so the answer can't be found by negating x and looking at its sign. */
unsigned char bll_s24_k0(short long p) { short long x; x = p; cw_r = 0; if ((short long)0 < x) cw_r |= 32; if ((short long)0 <= x) cw_r |= 16; if ((short long)0 > x) cw_r |= 8; if ((short long)0 >= x) cw_r |= 4; if ((short long)0 == x) cw_r |= 2; if ((short long)0 != x) cw_r |= 1; return cw_r; }
/* The store to cc_a_s24 has to come before the first relation, as each of the six reads the global
   again. For 0x7FFFFF only >, >= and != hold, so cw_r ends at 13. */
unsigned char vrg_s24_k0(short long p) { cc_a_s24 = p; cw_t = cc_a_s24 < (short long)0; cw_r = cw_t; cw_t = cc_a_s24 <= (short long)0; cw_r = (cw_r << 1) | cw_t; cw_t = cc_a_s24 > (short long)0; cw_r = (cw_r << 1) | cw_t; cw_t = cc_a_s24 >= (short long)0; cw_r = (cw_r << 1) | cw_t; cw_t = cc_a_s24 == (short long)0; cw_r = (cw_r << 1) | cw_t; cw_t = cc_a_s24 != (short long)0; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* Three pairs of relations are opposites: < and >=, <= and >, == and !=. One of each pair must
   hold, so a consistent code has exactly three bits set, as 49, 22 and 13 do. For cc_a_s24 = 0 the
   bits are 16 + 4 + 2 = 22. */
unsigned char blg_s24_k0(short long p) { cc_a_s24 = p; cw_r = 0; if ((short long)0 < cc_a_s24) cw_r |= 32; if ((short long)0 <= cc_a_s24) cw_r |= 16; if ((short long)0 > cc_a_s24) cw_r |= 8; if ((short long)0 >= cc_a_s24) cw_r |= 4; if ((short long)0 == cc_a_s24) cw_r |= 2; if ((short long)0 != cc_a_s24) cw_r |= 1; return cw_r; }
/* Against zero, a signed value is below exactly when its top bit is set, whatever the lower bits
   are. So -1 (0xFFFFFF) and -8388608 (0x800000) both give 49, although their lower two bytes are
   opposites. */
unsigned char vrn_s24_k0(short long p) { cc_n_s24 = p; cw_t = cc_n_s24 < (short long)0; cw_r = cw_t; cw_t = cc_n_s24 <= (short long)0; cw_r = (cw_r << 1) | cw_t; cw_t = cc_n_s24 > (short long)0; cw_r = (cw_r << 1) | cw_t; cw_t = cc_n_s24 >= (short long)0; cw_r = (cw_r << 1) | cw_t; cw_t = cc_n_s24 == (short long)0; cw_r = (cw_r << 1) | cw_t; cw_t = cc_n_s24 != (short long)0; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* The strict test 0 < cc_n_s24 needs more than the sign bit, since zero also has that bit clear: 0
   gives 22 while 1 gives 49. The value 1 differs from zero in the low byte alone. */
unsigned char bln_s24_k0(short long p) { cc_n_s24 = p; cw_r = 0; if ((short long)0 < cc_n_s24) cw_r |= 32; if ((short long)0 <= cc_n_s24) cw_r |= 16; if ((short long)0 > cc_n_s24) cw_r |= 8; if ((short long)0 >= cc_n_s24) cw_r |= 4; if ((short long)0 == cc_n_s24) cw_r |= 2; if ((short long)0 != cc_n_s24) cw_r |= 1; return cw_r; }
/* The constant 1 switches the pairing: branches now have the constant on the right, and the
   stored-value form has it on the left, the reverse of the k0 functions. Between integers p < 1
   means the same as p <= 0, so p = 0 must give 32 + 16 + 1 = 49, p = 1 gives 16 + 4 + 2 = 22 and p
   = 2 gives 8 + 4 + 1 = 13. */
unsigned char brp_s24_k1(short long p) { cw_r = 0; if (p < (short long)1) cw_r |= 32; if (p <= (short long)1) cw_r |= 16; if (p > (short long)1) cw_r |= 8; if (p >= (short long)1) cw_r |= 4; if (p == (short long)1) cw_r |= 2; if (p != (short long)1) cw_r |= 1; return cw_r; }
/* Stored-value form with 1 on the left. For p = 2 the relations yield 1, 1, 0, 0, 0, 1, so cw_r
   ends at 49; for p = 0 they yield 0, 0, 1, 1, 0, 1 and it ends at 13. These are the codes of
   brp_s24_k1 swapped. */
unsigned char vlp_s24_k1(short long p) { cw_t = (short long)1 < p; cw_r = cw_t; cw_t = (short long)1 <= p; cw_r = (cw_r << 1) | cw_t; cw_t = (short long)1 > p; cw_r = (cw_r << 1) | cw_t; cw_t = (short long)1 >= p; cw_r = (cw_r << 1) | cw_t; cw_t = (short long)1 == p; cw_r = (cw_r << 1) | cw_t; cw_t = (short long)1 != p; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* For x = -8388608 the difference x - 1 does not fit in 24 bits and wraps to 0x7FFFFF, which looks
   positive. A comparison that trusted the sign of that difference would give 13; the right code is
   49. */
unsigned char brl_s24_k1(short long p) { short long x; x = p; cw_r = 0; if (x < (short long)1) cw_r |= 32; if (x <= (short long)1) cw_r |= 16; if (x > (short long)1) cw_r |= 8; if (x >= (short long)1) cw_r |= 4; if (x == (short long)1) cw_r |= 2; if (x != (short long)1) cw_r |= 1; return cw_r; }
/* The same overflow seen from the other side: 1 - (-8388608) wraps to 0x800001, which looks
   negative, yet 1 is the greater operand. The relations 1 > x, 1 >= x and 1 != x must hold, so the
   code is 13. */
unsigned char vll_s24_k1(short long p) { short long x; x = p; cw_t = (short long)1 < x; cw_r = cw_t; cw_t = (short long)1 <= x; cw_r = (cw_r << 1) | cw_t; cw_t = (short long)1 > x; cw_r = (cw_r << 1) | cw_t; cw_t = (short long)1 >= x; cw_r = (cw_r << 1) | cw_t; cw_t = (short long)1 == x; cw_r = (cw_r << 1) | cw_t; cw_t = (short long)1 != x; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* The relation <= 1 has to accept both 0 and 1, while < 1 accepts 0 but not 1. Bit 32 therefore
   tells the two inputs apart (49 against 22), and bit 16 is set for both. */
unsigned char brg_s24_k1(short long p) { cc_a_s24 = p; cw_r = 0; if (cc_a_s24 < (short long)1) cw_r |= 32; if (cc_a_s24 <= (short long)1) cw_r |= 16; if (cc_a_s24 > (short long)1) cw_r |= 8; if (cc_a_s24 >= (short long)1) cw_r |= 4; if (cc_a_s24 == (short long)1) cw_r |= 2; if (cc_a_s24 != (short long)1) cw_r |= 1; return cw_r; }
/* For 0x7FFFFF the first two relations and the last hold, so cw_r runs 1, 3, 6, 12, 24, 49. Each
   read of cc_a_s24 sees the value stored on entry, as nothing in between writes to it. */
unsigned char vlg_s24_k1(short long p) { cc_a_s24 = p; cw_t = (short long)1 < cc_a_s24; cw_r = cw_t; cw_t = (short long)1 <= cc_a_s24; cw_r = (cw_r << 1) | cw_t; cw_t = (short long)1 > cc_a_s24; cw_r = (cw_r << 1) | cw_t; cw_t = (short long)1 >= cc_a_s24; cw_r = (cw_r << 1) | cw_t; cw_t = (short long)1 == cc_a_s24; cw_r = (cw_r << 1) | cw_t; cw_t = (short long)1 != cc_a_s24; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* The branches are independent, because each sets a bit of its own, so their order does not affect
   the code. In the stored-value functions the order does matter. For 2 the bits are 8 + 4 + 1 =
   13. */
unsigned char brn_s24_k1(short long p) { cc_n_s24 = p; cw_r = 0; if (cc_n_s24 < (short long)1) cw_r |= 32; if (cc_n_s24 <= (short long)1) cw_r |= 16; if (cc_n_s24 > (short long)1) cw_r |= 8; if (cc_n_s24 >= (short long)1) cw_r |= 4; if (cc_n_s24 == (short long)1) cw_r |= 2; if (cc_n_s24 != (short long)1) cw_r |= 1; return cw_r; }
/* Equality must look at all three bytes: 0 and 2 share the two upper zero bytes with 1 and differ
   from it in the low byte only. Equal operands give 0, 1, 0, 1, 1, 0, which packs to 22. */
unsigned char vln_s24_k1(short long p) { cc_n_s24 = p; cw_t = (short long)1 < cc_n_s24; cw_r = cw_t; cw_t = (short long)1 <= cc_n_s24; cw_r = (cw_r << 1) | cw_t; cw_t = (short long)1 > cc_n_s24; cw_r = (cw_r << 1) | cw_t; cw_t = (short long)1 >= cc_n_s24; cw_r = (cw_r << 1) | cw_t; cw_t = (short long)1 == cc_n_s24; cw_r = (cw_r << 1) | cw_t; cw_t = (short long)1 != cc_n_s24; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* The constant -1 is 0xFFFFFF, and its upper neighbour 0 differs from it in all three bytes. For p
   = 0 the signed order must give 13; reading the bytes as unsigned would put 0 below 0xFFFFFF and
   give 49. */
unsigned char vrp_s24_k2(short long p) { cw_t = p < (short long)-1L; cw_r = cw_t; cw_t = p <= (short long)-1L; cw_r = (cw_r << 1) | cw_t; cw_t = p > (short long)-1L; cw_r = (cw_r << 1) | cw_t; cw_t = p >= (short long)-1L; cw_r = (cw_r << 1) | cw_t; cw_t = p == (short long)-1L; cw_r = (cw_r << 1) | cw_t; cw_t = p != (short long)-1L; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* For p = 0 the relations -1 < p, -1 <= p and -1 != p hold, giving 32 + 16 + 1 = 49. For p = -2
   (0xFFFFFE) the constant is the greater and the code is 8 + 4 + 1 = 13. */
unsigned char blp_s24_k2(short long p) { cw_r = 0; if ((short long)-1L < p) cw_r |= 32; if ((short long)-1L <= p) cw_r |= 16; if ((short long)-1L > p) cw_r |= 8; if ((short long)-1L >= p) cw_r |= 4; if ((short long)-1L == p) cw_r |= 2; if ((short long)-1L != p) cw_r |= 1; return cw_r; }
/* For x = 0x7FFFFF the difference x - (-1) is 8388608, one more than the type can hold, and it
   wraps to a negative value. The code must still be 13, so the sign of the difference can't be
   used alone. */
unsigned char vrl_s24_k2(short long p) { short long x; x = p; cw_t = x < (short long)-1L; cw_r = cw_t; cw_t = x <= (short long)-1L; cw_r = (cw_r << 1) | cw_t; cw_t = x > (short long)-1L; cw_r = (cw_r << 1) | cw_t; cw_t = x >= (short long)-1L; cw_r = (cw_r << 1) | cw_t; cw_t = x == (short long)-1L; cw_r = (cw_r << 1) | cw_t; cw_t = x != (short long)-1L; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* Between integers -1 < x means the same as 0 <= x, so the strict test here depends on the sign
   bit alone. It holds for 0 and 0x7FFFFF (49) and fails for -1 (22) and -2 (13). */
unsigned char bll_s24_k2(short long p) { short long x; x = p; cw_r = 0; if ((short long)-1L < x) cw_r |= 32; if ((short long)-1L <= x) cw_r |= 16; if ((short long)-1L > x) cw_r |= 8; if ((short long)-1L >= x) cw_r |= 4; if ((short long)-1L == x) cw_r |= 2; if ((short long)-1L != x) cw_r |= 1; return cw_r; }
/* The relation > -1 is the exact opposite of < 0, and <= -1 is the same as < 0. So -1 itself sets
   bit 16 but not bit 8, and with >= and == the code comes to 16 + 4 + 2 = 22. */
unsigned char vrg_s24_k2(short long p) { cc_a_s24 = p; cw_t = cc_a_s24 < (short long)-1L; cw_r = cw_t; cw_t = cc_a_s24 <= (short long)-1L; cw_r = (cw_r << 1) | cw_t; cw_t = cc_a_s24 > (short long)-1L; cw_r = (cw_r << 1) | cw_t; cw_t = cc_a_s24 >= (short long)-1L; cw_r = (cw_r << 1) | cw_t; cw_t = cc_a_s24 == (short long)-1L; cw_r = (cw_r << 1) | cw_t; cw_t = cc_a_s24 != (short long)-1L; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* For -8388608 the code is 13, as -1 is the greater operand. Both have the top bit set, so the
   sign does not separate them and the remaining bits have to decide. */
unsigned char blg_s24_k2(short long p) { cc_a_s24 = p; cw_r = 0; if ((short long)-1L < cc_a_s24) cw_r |= 32; if ((short long)-1L <= cc_a_s24) cw_r |= 16; if ((short long)-1L > cc_a_s24) cw_r |= 8; if ((short long)-1L >= cc_a_s24) cw_r |= 4; if ((short long)-1L == cc_a_s24) cw_r |= 2; if ((short long)-1L != cc_a_s24) cw_r |= 1; return cw_r; }
/* For -2 the relations give 1, 1, 0, 0, 0, 1 and cw_r ends at 49. Only the lowest bit separates
   0xFFFFFE from 0xFFFFFF, so a test that skipped the low byte would call them equal and give 22. */
unsigned char vrn_s24_k2(short long p) { cc_n_s24 = p; cw_t = cc_n_s24 < (short long)-1L; cw_r = cw_t; cw_t = cc_n_s24 <= (short long)-1L; cw_r = (cw_r << 1) | cw_t; cw_t = cc_n_s24 > (short long)-1L; cw_r = (cw_r << 1) | cw_t; cw_t = cc_n_s24 >= (short long)-1L; cw_r = (cw_r << 1) | cw_t; cw_t = cc_n_s24 == (short long)-1L; cw_r = (cw_r << 1) | cw_t; cw_t = cc_n_s24 != (short long)-1L; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* Equality with -1 needs all 24 bits set. The value 0x7FFFFF misses only the top bit, yet it must
   set the != bit and the two "constant is less" bits: 32 + 16 + 1 = 49. */
unsigned char bln_s24_k2(short long p) { cc_n_s24 = p; cw_r = 0; if ((short long)-1L < cc_n_s24) cw_r |= 32; if ((short long)-1L <= cc_n_s24) cw_r |= 16; if ((short long)-1L > cc_n_s24) cw_r |= 8; if ((short long)-1L >= cc_n_s24) cw_r |= 4; if ((short long)-1L == cc_n_s24) cw_r |= 2; if ((short long)-1L != cc_n_s24) cw_r |= 1; return cw_r; }
/* The constant is the least signed value, so p < constant can't hold and p >= constant holds for
   each p. Bit 32 stays clear and bit 4 is set whatever the input, which leaves two possible codes:
   22 for the constant itself and 13 for anything above it. */
unsigned char brp_s24_k3(short long p) { cw_r = 0; if (p < (short long)-8388608L) cw_r |= 32; if (p <= (short long)-8388608L) cw_r |= 16; if (p > (short long)-8388608L) cw_r |= 8; if (p >= (short long)-8388608L) cw_r |= 4; if (p == (short long)-8388608L) cw_r |= 2; if (p != (short long)-8388608L) cw_r |= 1; return cw_r; }
/* With the least value on the left, constant <= p holds for each p and constant > p for none. The
   outcomes are 22 for p = -8388608 and 49 for the rest: -8388607 gives 1, 1, 0, 0, 0, 1. */
unsigned char vlp_s24_k3(short long p) { cw_t = (short long)-8388608L < p; cw_r = cw_t; cw_t = (short long)-8388608L <= p; cw_r = (cw_r << 1) | cw_t; cw_t = (short long)-8388608L > p; cw_r = (cw_r << 1) | cw_t; cw_t = (short long)-8388608L >= p; cw_r = (cw_r << 1) | cw_t; cw_t = (short long)-8388608L == p; cw_r = (cw_r << 1) | cw_t; cw_t = (short long)-8388608L != p; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* Here x <= constant amounts to x == constant, and x > constant to x != constant. Bits 16 and 2
   therefore agree, as do bits 8 and 1: equal gives 22, and 0 gives 8 + 4 + 1 = 13. */
unsigned char brl_s24_k3(short long p) { short long x; x = p; cw_r = 0; if (x < (short long)-8388608L) cw_r |= 32; if (x <= (short long)-8388608L) cw_r |= 16; if (x > (short long)-8388608L) cw_r |= 8; if (x >= (short long)-8388608L) cw_r |= 4; if (x == (short long)-8388608L) cw_r |= 2; if (x != (short long)-8388608L) cw_r |= 1; return cw_r; }
/* For x = 0x7FFFFF the two operands are as far apart as the type allows. The difference constant -
   x wraps to 1, which looks positive, but the constant is the lesser operand and the code must be
   49. */
unsigned char vll_s24_k3(short long p) { short long x; x = p; cw_t = (short long)-8388608L < x; cw_r = cw_t; cw_t = (short long)-8388608L <= x; cw_r = (cw_r << 1) | cw_t; cw_t = (short long)-8388608L > x; cw_r = (cw_r << 1) | cw_t; cw_t = (short long)-8388608L >= x; cw_r = (cw_r << 1) | cw_t; cw_t = (short long)-8388608L == x; cw_r = (cw_r << 1) | cw_t; cw_t = (short long)-8388608L != x; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* For 0 the difference from the constant is 8388608, which does not fit and wraps back to
   0x800000. The sign of that pattern would suggest that 0 is below the least value; the expected
   13 says it is above. */
unsigned char brg_s24_k3(short long p) { cc_a_s24 = p; cw_r = 0; if (cc_a_s24 < (short long)-8388608L) cw_r |= 32; if (cc_a_s24 <= (short long)-8388608L) cw_r |= 16; if (cc_a_s24 > (short long)-8388608L) cw_r |= 8; if (cc_a_s24 >= (short long)-8388608L) cw_r |= 4; if (cc_a_s24 == (short long)-8388608L) cw_r |= 2; if (cc_a_s24 != (short long)-8388608L) cw_r |= 1; return cw_r; }
/* The value -8388607 is 0x800001, so it matches the constant in its two upper bytes and differs in
   the low one. The first relation has to see that byte to give 1 and lead to 49 and not to 22. */
unsigned char vlg_s24_k3(short long p) { cc_a_s24 = p; cw_t = (short long)-8388608L < cc_a_s24; cw_r = cw_t; cw_t = (short long)-8388608L <= cc_a_s24; cw_r = (cw_r << 1) | cw_t; cw_t = (short long)-8388608L > cc_a_s24; cw_r = (cw_r << 1) | cw_t; cw_t = (short long)-8388608L >= cc_a_s24; cw_r = (cw_r << 1) | cw_t; cw_t = (short long)-8388608L == cc_a_s24; cw_r = (cw_r << 1) | cw_t; cw_t = (short long)-8388608L != cc_a_s24; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* Although < can't be true and >= can't be false, both are still written out, so that a compiler
   which decides them at translation time is held to the same two bits: 32 clear and 4 set. */
unsigned char brn_s24_k3(short long p) { cc_n_s24 = p; cw_r = 0; if (cc_n_s24 < (short long)-8388608L) cw_r |= 32; if (cc_n_s24 <= (short long)-8388608L) cw_r |= 16; if (cc_n_s24 > (short long)-8388608L) cw_r |= 8; if (cc_n_s24 >= (short long)-8388608L) cw_r |= 4; if (cc_n_s24 == (short long)-8388608L) cw_r |= 2; if (cc_n_s24 != (short long)-8388608L) cw_r |= 1; return cw_r; }
/* For 0 the steps give 1, 1, 0, 0, 0, 1 and the code 49. Only the top bit separates 0 from
   0x800000, so an equality test that left that bit out would give 22 instead. */
unsigned char vln_s24_k3(short long p) { cc_n_s24 = p; cw_t = (short long)-8388608L < cc_n_s24; cw_r = cw_t; cw_t = (short long)-8388608L <= cc_n_s24; cw_r = (cw_r << 1) | cw_t; cw_t = (short long)-8388608L > cc_n_s24; cw_r = (cw_r << 1) | cw_t; cw_t = (short long)-8388608L >= cc_n_s24; cw_r = (cw_r << 1) | cw_t; cw_t = (short long)-8388608L == cc_n_s24; cw_r = (cw_r << 1) | cw_t; cw_t = (short long)-8388608L != cc_n_s24; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* The constant 0x7FFFFF is 8388607, the greatest signed value; it fits the type, so the cast keeps
   it unchanged. No p can be greater, so > always adds 0 and <= always adds 1. That leaves 22 for
   the constant itself and 49 for every lesser p. */
unsigned char vrp_s24_k4(short long p) { cw_t = p < (short long)0x7FFFFFUL; cw_r = cw_t; cw_t = p <= (short long)0x7FFFFFUL; cw_r = (cw_r << 1) | cw_t; cw_t = p > (short long)0x7FFFFFUL; cw_r = (cw_r << 1) | cw_t; cw_t = p >= (short long)0x7FFFFFUL; cw_r = (cw_r << 1) | cw_t; cw_t = p == (short long)0x7FFFFFUL; cw_r = (cw_r << 1) | cw_t; cw_t = p != (short long)0x7FFFFFUL; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* With the greatest value on the left, constant < p can't hold and constant >= p always does. Bit
   32 stays clear and bit 4 is set, so p = 0 gives 8 + 4 + 1 = 13 and p = 0x7FFFFF gives 22. */
unsigned char blp_s24_k4(short long p) { cw_r = 0; if ((short long)0x7FFFFFUL < p) cw_r |= 32; if ((short long)0x7FFFFFUL <= p) cw_r |= 16; if ((short long)0x7FFFFFUL > p) cw_r |= 8; if ((short long)0x7FFFFFUL >= p) cw_r |= 4; if ((short long)0x7FFFFFUL == p) cw_r |= 2; if ((short long)0x7FFFFFUL != p) cw_r |= 1; return cw_r; }
/* For x = -8388608 the difference x - 0x7FFFFF wraps to 1 and looks positive. The relation x <
   constant must still give 1 as the first step, which leads to 49. */
unsigned char vrl_s24_k4(short long p) { short long x; x = p; cw_t = x < (short long)0x7FFFFFUL; cw_r = cw_t; cw_t = x <= (short long)0x7FFFFFUL; cw_r = (cw_r << 1) | cw_t; cw_t = x > (short long)0x7FFFFFUL; cw_r = (cw_r << 1) | cw_t; cw_t = x >= (short long)0x7FFFFFUL; cw_r = (cw_r << 1) | cw_t; cw_t = x == (short long)0x7FFFFFUL; cw_r = (cw_r << 1) | cw_t; cw_t = x != (short long)0x7FFFFFUL; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* For the same extreme input the constant minus x wraps to 0xFFFFFF, that is -1, although the
   constant is the greater operand. The branches for >, >= and != must be taken: 13. */
unsigned char bll_s24_k4(short long p) { short long x; x = p; cw_r = 0; if ((short long)0x7FFFFFUL < x) cw_r |= 32; if ((short long)0x7FFFFFUL <= x) cw_r |= 16; if ((short long)0x7FFFFFUL > x) cw_r |= 8; if ((short long)0x7FFFFFUL >= x) cw_r |= 4; if ((short long)0x7FFFFFUL == x) cw_r |= 2; if ((short long)0x7FFFFFUL != x) cw_r |= 1; return cw_r; }
/* Since nothing lies above the constant, >= amounts to == and < amounts to !=. Bits 4 and 2 agree,
   and so do bits 32 and 1: 0x7FFFFE gives 49 and 0x7FFFFF gives 22. */
unsigned char vrg_s24_k4(short long p) { cc_a_s24 = p; cw_t = cc_a_s24 < (short long)0x7FFFFFUL; cw_r = cw_t; cw_t = cc_a_s24 <= (short long)0x7FFFFFUL; cw_r = (cw_r << 1) | cw_t; cw_t = cc_a_s24 > (short long)0x7FFFFFUL; cw_r = (cw_r << 1) | cw_t; cw_t = cc_a_s24 >= (short long)0x7FFFFFUL; cw_r = (cw_r << 1) | cw_t; cw_t = cc_a_s24 == (short long)0x7FFFFFUL; cw_r = (cw_r << 1) | cw_t; cw_t = cc_a_s24 != (short long)0x7FFFFFUL; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* The value 0x7FFFFE differs from the constant in the lowest bit only. That bit must be enough to
   turn 22 into 13, so the two matching upper bytes can't settle the result. */
unsigned char blg_s24_k4(short long p) { cc_a_s24 = p; cw_r = 0; if ((short long)0x7FFFFFUL < cc_a_s24) cw_r |= 32; if ((short long)0x7FFFFFUL <= cc_a_s24) cw_r |= 16; if ((short long)0x7FFFFFUL > cc_a_s24) cw_r |= 8; if ((short long)0x7FFFFFUL >= cc_a_s24) cw_r |= 4; if ((short long)0x7FFFFFUL == cc_a_s24) cw_r |= 2; if ((short long)0x7FFFFFUL != cc_a_s24) cw_r |= 1; return cw_r; }
/* Adding one to the constant to turn <= into < would wrap to -8388608 and make the relation false
   for each input. The second step must give 1 throughout, as in 0, 1, 2, 5, 11, 22 for the equal
   case. */
unsigned char vrn_s24_k4(short long p) { cc_n_s24 = p; cw_t = cc_n_s24 < (short long)0x7FFFFFUL; cw_r = cw_t; cw_t = cc_n_s24 <= (short long)0x7FFFFFUL; cw_r = (cw_r << 1) | cw_t; cw_t = cc_n_s24 > (short long)0x7FFFFFUL; cw_r = (cw_r << 1) | cw_t; cw_t = cc_n_s24 >= (short long)0x7FFFFFUL; cw_r = (cw_r << 1) | cw_t; cw_t = cc_n_s24 == (short long)0x7FFFFFUL; cw_r = (cw_r << 1) | cw_t; cw_t = cc_n_s24 != (short long)0x7FFFFFUL; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* For -8388608 the top bit alone puts the operand below the constant, and the lower bits, all 0
   against all 1, do not change that. The code is 8 + 4 + 1 = 13. */
unsigned char bln_s24_k4(short long p) { cc_n_s24 = p; cw_r = 0; if ((short long)0x7FFFFFUL < cc_n_s24) cw_r |= 32; if ((short long)0x7FFFFFUL <= cc_n_s24) cw_r |= 16; if ((short long)0x7FFFFFUL > cc_n_s24) cw_r |= 8; if ((short long)0x7FFFFFUL >= cc_n_s24) cw_r |= 4; if ((short long)0x7FFFFFUL == cc_n_s24) cw_r |= 2; if ((short long)0x7FFFFFUL != cc_n_s24) cw_r |= 1; return cw_r; }
/* The constant 256 is 0x000100, with its only set bit in the middle byte. p = 255 is 0x0000FF: its
   low byte is greater than the constant's, yet the middle byte ranks higher and makes p the
   lesser, so the code is 49. */
unsigned char brp_s24_k5(short long p) { cw_r = 0; if (p < (short long)256) cw_r |= 32; if (p <= (short long)256) cw_r |= 16; if (p > (short long)256) cw_r |= 8; if (p >= (short long)256) cw_r |= 4; if (p == (short long)256) cw_r |= 2; if (p != (short long)256) cw_r |= 1; return cw_r; }
/* For p = 257 (0x000101) the upper two bytes match those of 256 and the low byte decides: 256 < p
   gives 1 in the first step and cw_r ends at 49. For p = 255 it ends at 13. */
unsigned char vlp_s24_k5(short long p) { cw_t = (short long)256 < p; cw_r = cw_t; cw_t = (short long)256 <= p; cw_r = (cw_r << 1) | cw_t; cw_t = (short long)256 > p; cw_r = (cw_r << 1) | cw_t; cw_t = (short long)256 >= p; cw_r = (cw_r << 1) | cw_t; cw_t = (short long)256 == p; cw_r = (cw_r << 1) | cw_t; cw_t = (short long)256 != p; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* For x = -8388608 the difference x - 256 wraps to 0x7FFF00 and looks positive. The operand is
   still the lesser one, so <, <= and != must hold and give 49. */
unsigned char brl_s24_k5(short long p) { short long x; x = p; cw_r = 0; if (x < (short long)256) cw_r |= 32; if (x <= (short long)256) cw_r |= 16; if (x > (short long)256) cw_r |= 8; if (x >= (short long)256) cw_r |= 4; if (x == (short long)256) cw_r |= 2; if (x != (short long)256) cw_r |= 1; return cw_r; }
/* Subtracting the other way round, 256 - (-8388608) wraps to 0x800100 and looks negative. The
   relations 256 > x and 256 >= x must hold nevertheless, so the steps are 0, 0, 1, 1, 0, 1 and the
   code is 13. */
unsigned char vll_s24_k5(short long p) { short long x; x = p; cw_t = (short long)256 < x; cw_r = cw_t; cw_t = (short long)256 <= x; cw_r = (cw_r << 1) | cw_t; cw_t = (short long)256 > x; cw_r = (cw_r << 1) | cw_t; cw_t = (short long)256 >= x; cw_r = (cw_r << 1) | cw_t; cw_t = (short long)256 == x; cw_r = (cw_r << 1) | cw_t; cw_t = (short long)256 != x; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* The values 0 and 256 have the same low byte and the same top byte. The middle byte alone must
   therefore set the !=, < and <= bits for an input of 0: 32 + 16 + 1 = 49. */
unsigned char brg_s24_k5(short long p) { cc_a_s24 = p; cw_r = 0; if (cc_a_s24 < (short long)256) cw_r |= 32; if (cc_a_s24 <= (short long)256) cw_r |= 16; if (cc_a_s24 > (short long)256) cw_r |= 8; if (cc_a_s24 >= (short long)256) cw_r |= 4; if (cc_a_s24 == (short long)256) cw_r |= 2; if (cc_a_s24 != (short long)256) cw_r |= 1; return cw_r; }
/* For 0 the constant is the greater operand and the code is 13. A test that looked at the low byte
   only would see zero against zero and report 22. */
unsigned char vlg_s24_k5(short long p) { cc_a_s24 = p; cw_t = (short long)256 < cc_a_s24; cw_r = cw_t; cw_t = (short long)256 <= cc_a_s24; cw_r = (cw_r << 1) | cw_t; cw_t = (short long)256 > cc_a_s24; cw_r = (cw_r << 1) | cw_t; cw_t = (short long)256 >= cc_a_s24; cw_r = (cw_r << 1) | cw_t; cw_t = (short long)256 == cc_a_s24; cw_r = (cw_r << 1) | cw_t; cw_t = (short long)256 != cc_a_s24; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* For 0x7FFFFF all three bytes are greater than those of 256, so any order of looking at them
   gives 13. The 255 case is the one that depends on the high bytes ranking first. */
unsigned char brn_s24_k5(short long p) { cc_n_s24 = p; cw_r = 0; if (cc_n_s24 < (short long)256) cw_r |= 32; if (cc_n_s24 <= (short long)256) cw_r |= 16; if (cc_n_s24 > (short long)256) cw_r |= 8; if (cc_n_s24 >= (short long)256) cw_r |= 4; if (cc_n_s24 == (short long)256) cw_r |= 2; if (cc_n_s24 != (short long)256) cw_r |= 1; return cw_r; }
/* Equality must join the results of all bytes: 257 matches 256 in the top and middle bytes, and 0
   matches it in the top and low bytes. Neither may pass for equal, so bit 2 stays clear in both
   (codes 49 and 13). */
unsigned char vln_s24_k5(short long p) { cc_n_s24 = p; cw_t = (short long)256 < cc_n_s24; cw_r = cw_t; cw_t = (short long)256 <= cc_n_s24; cw_r = (cw_r << 1) | cw_t; cw_t = (short long)256 > cc_n_s24; cw_r = (cw_r << 1) | cw_t; cw_t = (short long)256 >= cc_n_s24; cw_r = (cw_r << 1) | cw_t; cw_t = (short long)256 == cc_n_s24; cw_r = (cw_r << 1) | cw_t; cw_t = (short long)256 != cc_n_s24; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* The bytes of 0x12345 are 0x01, 0x23 and 0x45 from the top, so a mix-up in their order changes
   the constant and shows up in the tests next to it. 0x12344 gives 49, 0x12345 gives 22 and
   0x12346 gives 13. */
unsigned char vrp_s24_k6(short long p) { cw_t = p < (short long)0x12345UL; cw_r = cw_t; cw_t = p <= (short long)0x12345UL; cw_r = (cw_r << 1) | cw_t; cw_t = p > (short long)0x12345UL; cw_r = (cw_r << 1) | cw_t; cw_t = p >= (short long)0x12345UL; cw_r = (cw_r << 1) | cw_t; cw_t = p == (short long)0x12345UL; cw_r = (cw_r << 1) | cw_t; cw_t = p != (short long)0x12345UL; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* Constant on the left, so the two ordered codes trade places: p = 0x12344 leaves the constant
   greater and gives 8 + 4 + 1 = 13, while p = 0x12346 gives 32 + 16 + 1 = 49. */
unsigned char blp_s24_k6(short long p) { cw_r = 0; if ((short long)0x12345UL < p) cw_r |= 32; if ((short long)0x12345UL <= p) cw_r |= 16; if ((short long)0x12345UL > p) cw_r |= 8; if ((short long)0x12345UL >= p) cw_r |= 4; if ((short long)0x12345UL == p) cw_r |= 2; if ((short long)0x12345UL != p) cw_r |= 1; return cw_r; }
/* For x = -8388608 the difference x - 0x12345 wraps to 0x7EDCBB and looks positive. The signed
   order still puts x below the constant, so cw_r must run 1, 3, 6, 12, 24, 49. */
unsigned char vrl_s24_k6(short long p) { short long x; x = p; cw_t = x < (short long)0x12345UL; cw_r = cw_t; cw_t = x <= (short long)0x12345UL; cw_r = (cw_r << 1) | cw_t; cw_t = x > (short long)0x12345UL; cw_r = (cw_r << 1) | cw_t; cw_t = x >= (short long)0x12345UL; cw_r = (cw_r << 1) | cw_t; cw_t = x == (short long)0x12345UL; cw_r = (cw_r << 1) | cw_t; cw_t = x != (short long)0x12345UL; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* The reverse difference, 0x12345 - (-8388608), wraps to 0x812345 and looks negative. The constant
   is still the greater operand, and the branches for >, >= and != bring the code to 13. */
unsigned char bll_s24_k6(short long p) { short long x; x = p; cw_r = 0; if ((short long)0x12345UL < x) cw_r |= 32; if ((short long)0x12345UL <= x) cw_r |= 16; if ((short long)0x12345UL > x) cw_r |= 8; if ((short long)0x12345UL >= x) cw_r |= 4; if ((short long)0x12345UL == x) cw_r |= 2; if ((short long)0x12345UL != x) cw_r |= 1; return cw_r; }
/* Read as unsigned, 0x800000 would be above 0x012345 and give 13. The variable and the constant
   are both signed, so the code for that bit pattern is 49. */
unsigned char vrg_s24_k6(short long p) { cc_a_s24 = p; cw_t = cc_a_s24 < (short long)0x12345UL; cw_r = cw_t; cw_t = cc_a_s24 <= (short long)0x12345UL; cw_r = (cw_r << 1) | cw_t; cw_t = cc_a_s24 > (short long)0x12345UL; cw_r = (cw_r << 1) | cw_t; cw_t = cc_a_s24 >= (short long)0x12345UL; cw_r = (cw_r << 1) | cw_t; cw_t = cc_a_s24 == (short long)0x12345UL; cw_r = (cw_r << 1) | cw_t; cw_t = cc_a_s24 != (short long)0x12345UL; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* For 0 each byte of the constant is the greater one, so the constant wins at any byte and the
   code is 13. The neighbours of the constant are harder, as their two upper bytes match. */
unsigned char blg_s24_k6(short long p) { cc_a_s24 = p; cw_r = 0; if ((short long)0x12345UL < cc_a_s24) cw_r |= 32; if ((short long)0x12345UL <= cc_a_s24) cw_r |= 16; if ((short long)0x12345UL > cc_a_s24) cw_r |= 8; if ((short long)0x12345UL >= cc_a_s24) cw_r |= 4; if ((short long)0x12345UL == cc_a_s24) cw_r |= 2; if ((short long)0x12345UL != cc_a_s24) cw_r |= 1; return cw_r; }
/* For 0x12346 the relations give 0, 0, 1, 1, 0, 1. The step from the neighbour below to the one
   above changes all bits of the code except the lowest, which both unequal cases set. */
unsigned char vrn_s24_k6(short long p) { cc_n_s24 = p; cw_t = cc_n_s24 < (short long)0x12345UL; cw_r = cw_t; cw_t = cc_n_s24 <= (short long)0x12345UL; cw_r = (cw_r << 1) | cw_t; cw_t = cc_n_s24 > (short long)0x12345UL; cw_r = (cw_r << 1) | cw_t; cw_t = cc_n_s24 >= (short long)0x12345UL; cw_r = (cw_r << 1) | cw_t; cw_t = cc_n_s24 == (short long)0x12345UL; cw_r = (cw_r << 1) | cw_t; cw_t = cc_n_s24 != (short long)0x12345UL; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* Last of the signed functions. For 0x12345 in access RAM the branches for <=, >= and == are taken
   and give 16 + 4 + 2 = 22, the one code that does not depend on the side the constant is on. */
unsigned char bln_s24_k6(short long p) { cc_n_s24 = p; cw_r = 0; if ((short long)0x12345UL < cc_n_s24) cw_r |= 32; if ((short long)0x12345UL <= cc_n_s24) cw_r |= 16; if ((short long)0x12345UL > cc_n_s24) cw_r |= 8; if ((short long)0x12345UL >= cc_n_s24) cw_r |= 4; if ((short long)0x12345UL == cc_n_s24) cw_r |= 2; if ((short long)0x12345UL != cc_n_s24) cw_r |= 1; return cw_r; }

/* The expected codes are 49 when the left operand is less, 22 when the two are equal and 13 when
   the left one is greater. With the constant on the left, an input above it therefore expects 49.
   Each function is tried with the constant, its neighbours within the type, both ends of the range
   and zero, and a value that falls under two of these headings appears once. So k0 has five inputs
   per function, k3 has four and k5 has six. A function's place of storage must not change its
   expected code. */
ASSERT(49, vrp_s24_k0((short long)-1L))
ASSERT(22, vrp_s24_k0((short long)0))
ASSERT(13, vrp_s24_k0((short long)1))
ASSERT(49, vrp_s24_k0((short long)-8388608L))
ASSERT(13, vrp_s24_k0((short long)0x7FFFFFUL))
ASSERT(13, blp_s24_k0((short long)-1L))
ASSERT(22, blp_s24_k0((short long)0))
ASSERT(49, blp_s24_k0((short long)1))
ASSERT(13, blp_s24_k0((short long)-8388608L))
ASSERT(49, blp_s24_k0((short long)0x7FFFFFUL))
ASSERT(49, vrl_s24_k0((short long)-1L))
ASSERT(22, vrl_s24_k0((short long)0))
ASSERT(13, vrl_s24_k0((short long)1))
ASSERT(49, vrl_s24_k0((short long)-8388608L))
ASSERT(13, vrl_s24_k0((short long)0x7FFFFFUL))
ASSERT(13, bll_s24_k0((short long)-1L))
ASSERT(22, bll_s24_k0((short long)0))
ASSERT(49, bll_s24_k0((short long)1))
ASSERT(13, bll_s24_k0((short long)-8388608L))
ASSERT(49, bll_s24_k0((short long)0x7FFFFFUL))
ASSERT(49, vrg_s24_k0((short long)-1L))
ASSERT(22, vrg_s24_k0((short long)0))
ASSERT(13, vrg_s24_k0((short long)1))
ASSERT(49, vrg_s24_k0((short long)-8388608L))
ASSERT(13, vrg_s24_k0((short long)0x7FFFFFUL))
ASSERT(13, blg_s24_k0((short long)-1L))
ASSERT(22, blg_s24_k0((short long)0))
ASSERT(49, blg_s24_k0((short long)1))
ASSERT(13, blg_s24_k0((short long)-8388608L))
ASSERT(49, blg_s24_k0((short long)0x7FFFFFUL))
ASSERT(49, vrn_s24_k0((short long)-1L))
ASSERT(22, vrn_s24_k0((short long)0))
ASSERT(13, vrn_s24_k0((short long)1))
ASSERT(49, vrn_s24_k0((short long)-8388608L))
ASSERT(13, vrn_s24_k0((short long)0x7FFFFFUL))
ASSERT(13, bln_s24_k0((short long)-1L))
ASSERT(22, bln_s24_k0((short long)0))
ASSERT(49, bln_s24_k0((short long)1))
ASSERT(13, bln_s24_k0((short long)-8388608L))
ASSERT(49, bln_s24_k0((short long)0x7FFFFFUL))
ASSERT(49, brp_s24_k1((short long)0))
ASSERT(22, brp_s24_k1((short long)1))
ASSERT(13, brp_s24_k1((short long)2))
ASSERT(49, brp_s24_k1((short long)-8388608L))
ASSERT(13, brp_s24_k1((short long)0x7FFFFFUL))
ASSERT(13, vlp_s24_k1((short long)0))
ASSERT(22, vlp_s24_k1((short long)1))
ASSERT(49, vlp_s24_k1((short long)2))
ASSERT(13, vlp_s24_k1((short long)-8388608L))
ASSERT(49, vlp_s24_k1((short long)0x7FFFFFUL))
ASSERT(49, brl_s24_k1((short long)0))
ASSERT(22, brl_s24_k1((short long)1))
ASSERT(13, brl_s24_k1((short long)2))
ASSERT(49, brl_s24_k1((short long)-8388608L))
ASSERT(13, brl_s24_k1((short long)0x7FFFFFUL))
ASSERT(13, vll_s24_k1((short long)0))
ASSERT(22, vll_s24_k1((short long)1))
ASSERT(49, vll_s24_k1((short long)2))
ASSERT(13, vll_s24_k1((short long)-8388608L))
ASSERT(49, vll_s24_k1((short long)0x7FFFFFUL))
ASSERT(49, brg_s24_k1((short long)0))
ASSERT(22, brg_s24_k1((short long)1))
ASSERT(13, brg_s24_k1((short long)2))
ASSERT(49, brg_s24_k1((short long)-8388608L))
ASSERT(13, brg_s24_k1((short long)0x7FFFFFUL))
ASSERT(13, vlg_s24_k1((short long)0))
ASSERT(22, vlg_s24_k1((short long)1))
ASSERT(49, vlg_s24_k1((short long)2))
ASSERT(13, vlg_s24_k1((short long)-8388608L))
ASSERT(49, vlg_s24_k1((short long)0x7FFFFFUL))
ASSERT(49, brn_s24_k1((short long)0))
ASSERT(22, brn_s24_k1((short long)1))
ASSERT(13, brn_s24_k1((short long)2))
ASSERT(49, brn_s24_k1((short long)-8388608L))
ASSERT(13, brn_s24_k1((short long)0x7FFFFFUL))
ASSERT(13, vln_s24_k1((short long)0))
ASSERT(22, vln_s24_k1((short long)1))
ASSERT(49, vln_s24_k1((short long)2))
ASSERT(13, vln_s24_k1((short long)-8388608L))
ASSERT(49, vln_s24_k1((short long)0x7FFFFFUL))
ASSERT(49, vrp_s24_k2((short long)-2L))
ASSERT(22, vrp_s24_k2((short long)-1L))
ASSERT(13, vrp_s24_k2((short long)0))
ASSERT(49, vrp_s24_k2((short long)-8388608L))
ASSERT(13, vrp_s24_k2((short long)0x7FFFFFUL))
ASSERT(13, blp_s24_k2((short long)-2L))
ASSERT(22, blp_s24_k2((short long)-1L))
ASSERT(49, blp_s24_k2((short long)0))
ASSERT(13, blp_s24_k2((short long)-8388608L))
ASSERT(49, blp_s24_k2((short long)0x7FFFFFUL))
ASSERT(49, vrl_s24_k2((short long)-2L))
ASSERT(22, vrl_s24_k2((short long)-1L))
ASSERT(13, vrl_s24_k2((short long)0))
ASSERT(49, vrl_s24_k2((short long)-8388608L))
ASSERT(13, vrl_s24_k2((short long)0x7FFFFFUL))
ASSERT(13, bll_s24_k2((short long)-2L))
ASSERT(22, bll_s24_k2((short long)-1L))
ASSERT(49, bll_s24_k2((short long)0))
ASSERT(13, bll_s24_k2((short long)-8388608L))
ASSERT(49, bll_s24_k2((short long)0x7FFFFFUL))
ASSERT(49, vrg_s24_k2((short long)-2L))
ASSERT(22, vrg_s24_k2((short long)-1L))
ASSERT(13, vrg_s24_k2((short long)0))
ASSERT(49, vrg_s24_k2((short long)-8388608L))
ASSERT(13, vrg_s24_k2((short long)0x7FFFFFUL))
ASSERT(13, blg_s24_k2((short long)-2L))
ASSERT(22, blg_s24_k2((short long)-1L))
ASSERT(49, blg_s24_k2((short long)0))
ASSERT(13, blg_s24_k2((short long)-8388608L))
ASSERT(49, blg_s24_k2((short long)0x7FFFFFUL))
ASSERT(49, vrn_s24_k2((short long)-2L))
ASSERT(22, vrn_s24_k2((short long)-1L))
ASSERT(13, vrn_s24_k2((short long)0))
ASSERT(49, vrn_s24_k2((short long)-8388608L))
ASSERT(13, vrn_s24_k2((short long)0x7FFFFFUL))
ASSERT(13, bln_s24_k2((short long)-2L))
ASSERT(22, bln_s24_k2((short long)-1L))
ASSERT(49, bln_s24_k2((short long)0))
ASSERT(13, bln_s24_k2((short long)-8388608L))
ASSERT(49, bln_s24_k2((short long)0x7FFFFFUL))
ASSERT(22, brp_s24_k3((short long)-8388608L))
ASSERT(13, brp_s24_k3((short long)-8388607L))
ASSERT(13, brp_s24_k3((short long)0x7FFFFFUL))
ASSERT(13, brp_s24_k3((short long)0))
ASSERT(22, vlp_s24_k3((short long)-8388608L))
ASSERT(49, vlp_s24_k3((short long)-8388607L))
ASSERT(49, vlp_s24_k3((short long)0x7FFFFFUL))
ASSERT(49, vlp_s24_k3((short long)0))
ASSERT(22, brl_s24_k3((short long)-8388608L))
ASSERT(13, brl_s24_k3((short long)-8388607L))
ASSERT(13, brl_s24_k3((short long)0x7FFFFFUL))
ASSERT(13, brl_s24_k3((short long)0))
ASSERT(22, vll_s24_k3((short long)-8388608L))
ASSERT(49, vll_s24_k3((short long)-8388607L))
ASSERT(49, vll_s24_k3((short long)0x7FFFFFUL))
ASSERT(49, vll_s24_k3((short long)0))
ASSERT(22, brg_s24_k3((short long)-8388608L))
ASSERT(13, brg_s24_k3((short long)-8388607L))
ASSERT(13, brg_s24_k3((short long)0x7FFFFFUL))
ASSERT(13, brg_s24_k3((short long)0))
ASSERT(22, vlg_s24_k3((short long)-8388608L))
ASSERT(49, vlg_s24_k3((short long)-8388607L))
ASSERT(49, vlg_s24_k3((short long)0x7FFFFFUL))
ASSERT(49, vlg_s24_k3((short long)0))
ASSERT(22, brn_s24_k3((short long)-8388608L))
ASSERT(13, brn_s24_k3((short long)-8388607L))
ASSERT(13, brn_s24_k3((short long)0x7FFFFFUL))
ASSERT(13, brn_s24_k3((short long)0))
ASSERT(22, vln_s24_k3((short long)-8388608L))
ASSERT(49, vln_s24_k3((short long)-8388607L))
ASSERT(49, vln_s24_k3((short long)0x7FFFFFUL))
ASSERT(49, vln_s24_k3((short long)0))
ASSERT(49, vrp_s24_k4((short long)0x7FFFFEUL))
ASSERT(22, vrp_s24_k4((short long)0x7FFFFFUL))
ASSERT(49, vrp_s24_k4((short long)-8388608L))
ASSERT(49, vrp_s24_k4((short long)0))
ASSERT(13, blp_s24_k4((short long)0x7FFFFEUL))
ASSERT(22, blp_s24_k4((short long)0x7FFFFFUL))
ASSERT(13, blp_s24_k4((short long)-8388608L))
ASSERT(13, blp_s24_k4((short long)0))
ASSERT(49, vrl_s24_k4((short long)0x7FFFFEUL))
ASSERT(22, vrl_s24_k4((short long)0x7FFFFFUL))
ASSERT(49, vrl_s24_k4((short long)-8388608L))
ASSERT(49, vrl_s24_k4((short long)0))
ASSERT(13, bll_s24_k4((short long)0x7FFFFEUL))
ASSERT(22, bll_s24_k4((short long)0x7FFFFFUL))
ASSERT(13, bll_s24_k4((short long)-8388608L))
ASSERT(13, bll_s24_k4((short long)0))
ASSERT(49, vrg_s24_k4((short long)0x7FFFFEUL))
ASSERT(22, vrg_s24_k4((short long)0x7FFFFFUL))
ASSERT(49, vrg_s24_k4((short long)-8388608L))
ASSERT(49, vrg_s24_k4((short long)0))
ASSERT(13, blg_s24_k4((short long)0x7FFFFEUL))
ASSERT(22, blg_s24_k4((short long)0x7FFFFFUL))
ASSERT(13, blg_s24_k4((short long)-8388608L))
ASSERT(13, blg_s24_k4((short long)0))
ASSERT(49, vrn_s24_k4((short long)0x7FFFFEUL))
ASSERT(22, vrn_s24_k4((short long)0x7FFFFFUL))
ASSERT(49, vrn_s24_k4((short long)-8388608L))
ASSERT(49, vrn_s24_k4((short long)0))
ASSERT(13, bln_s24_k4((short long)0x7FFFFEUL))
ASSERT(22, bln_s24_k4((short long)0x7FFFFFUL))
ASSERT(13, bln_s24_k4((short long)-8388608L))
ASSERT(13, bln_s24_k4((short long)0))
ASSERT(49, brp_s24_k5((short long)255))
ASSERT(22, brp_s24_k5((short long)256))
ASSERT(13, brp_s24_k5((short long)257))
ASSERT(49, brp_s24_k5((short long)-8388608L))
ASSERT(13, brp_s24_k5((short long)0x7FFFFFUL))
ASSERT(49, brp_s24_k5((short long)0))
ASSERT(13, vlp_s24_k5((short long)255))
ASSERT(22, vlp_s24_k5((short long)256))
ASSERT(49, vlp_s24_k5((short long)257))
ASSERT(13, vlp_s24_k5((short long)-8388608L))
ASSERT(49, vlp_s24_k5((short long)0x7FFFFFUL))
ASSERT(13, vlp_s24_k5((short long)0))
ASSERT(49, brl_s24_k5((short long)255))
ASSERT(22, brl_s24_k5((short long)256))
ASSERT(13, brl_s24_k5((short long)257))
ASSERT(49, brl_s24_k5((short long)-8388608L))
ASSERT(13, brl_s24_k5((short long)0x7FFFFFUL))
ASSERT(49, brl_s24_k5((short long)0))
ASSERT(13, vll_s24_k5((short long)255))
ASSERT(22, vll_s24_k5((short long)256))
ASSERT(49, vll_s24_k5((short long)257))
ASSERT(13, vll_s24_k5((short long)-8388608L))
ASSERT(49, vll_s24_k5((short long)0x7FFFFFUL))
ASSERT(13, vll_s24_k5((short long)0))
ASSERT(49, brg_s24_k5((short long)255))
ASSERT(22, brg_s24_k5((short long)256))
ASSERT(13, brg_s24_k5((short long)257))
ASSERT(49, brg_s24_k5((short long)-8388608L))
ASSERT(13, brg_s24_k5((short long)0x7FFFFFUL))
ASSERT(49, brg_s24_k5((short long)0))
ASSERT(13, vlg_s24_k5((short long)255))
ASSERT(22, vlg_s24_k5((short long)256))
ASSERT(49, vlg_s24_k5((short long)257))
ASSERT(13, vlg_s24_k5((short long)-8388608L))
ASSERT(49, vlg_s24_k5((short long)0x7FFFFFUL))
ASSERT(13, vlg_s24_k5((short long)0))
ASSERT(49, brn_s24_k5((short long)255))
ASSERT(22, brn_s24_k5((short long)256))
ASSERT(13, brn_s24_k5((short long)257))
ASSERT(49, brn_s24_k5((short long)-8388608L))
ASSERT(13, brn_s24_k5((short long)0x7FFFFFUL))
ASSERT(49, brn_s24_k5((short long)0))
ASSERT(13, vln_s24_k5((short long)255))
ASSERT(22, vln_s24_k5((short long)256))
ASSERT(49, vln_s24_k5((short long)257))
ASSERT(13, vln_s24_k5((short long)-8388608L))
ASSERT(49, vln_s24_k5((short long)0x7FFFFFUL))
ASSERT(13, vln_s24_k5((short long)0))
ASSERT(49, vrp_s24_k6((short long)0x12344UL))
ASSERT(22, vrp_s24_k6((short long)0x12345UL))
ASSERT(13, vrp_s24_k6((short long)0x12346UL))
ASSERT(49, vrp_s24_k6((short long)-8388608L))
ASSERT(13, vrp_s24_k6((short long)0x7FFFFFUL))
ASSERT(49, vrp_s24_k6((short long)0))
ASSERT(13, blp_s24_k6((short long)0x12344UL))
ASSERT(22, blp_s24_k6((short long)0x12345UL))
ASSERT(49, blp_s24_k6((short long)0x12346UL))
ASSERT(13, blp_s24_k6((short long)-8388608L))
ASSERT(49, blp_s24_k6((short long)0x7FFFFFUL))
ASSERT(13, blp_s24_k6((short long)0))
ASSERT(49, vrl_s24_k6((short long)0x12344UL))
ASSERT(22, vrl_s24_k6((short long)0x12345UL))
ASSERT(13, vrl_s24_k6((short long)0x12346UL))
ASSERT(49, vrl_s24_k6((short long)-8388608L))
ASSERT(13, vrl_s24_k6((short long)0x7FFFFFUL))
ASSERT(49, vrl_s24_k6((short long)0))
ASSERT(13, bll_s24_k6((short long)0x12344UL))
ASSERT(22, bll_s24_k6((short long)0x12345UL))
ASSERT(49, bll_s24_k6((short long)0x12346UL))
ASSERT(13, bll_s24_k6((short long)-8388608L))
ASSERT(49, bll_s24_k6((short long)0x7FFFFFUL))
ASSERT(13, bll_s24_k6((short long)0))
ASSERT(49, vrg_s24_k6((short long)0x12344UL))
ASSERT(22, vrg_s24_k6((short long)0x12345UL))
ASSERT(13, vrg_s24_k6((short long)0x12346UL))
ASSERT(49, vrg_s24_k6((short long)-8388608L))
ASSERT(13, vrg_s24_k6((short long)0x7FFFFFUL))
ASSERT(49, vrg_s24_k6((short long)0))
ASSERT(13, blg_s24_k6((short long)0x12344UL))
ASSERT(22, blg_s24_k6((short long)0x12345UL))
ASSERT(49, blg_s24_k6((short long)0x12346UL))
ASSERT(13, blg_s24_k6((short long)-8388608L))
ASSERT(49, blg_s24_k6((short long)0x7FFFFFUL))
ASSERT(13, blg_s24_k6((short long)0))
ASSERT(49, vrn_s24_k6((short long)0x12344UL))
ASSERT(22, vrn_s24_k6((short long)0x12345UL))
ASSERT(13, vrn_s24_k6((short long)0x12346UL))
ASSERT(49, vrn_s24_k6((short long)-8388608L))
ASSERT(13, vrn_s24_k6((short long)0x7FFFFFUL))
ASSERT(49, vrn_s24_k6((short long)0))
ASSERT(13, bln_s24_k6((short long)0x12344UL))
ASSERT(22, bln_s24_k6((short long)0x12345UL))
ASSERT(49, bln_s24_k6((short long)0x12346UL))
ASSERT(13, bln_s24_k6((short long)-8388608L))
ASSERT(49, bln_s24_k6((short long)0x7FFFFFUL))
ASSERT(13, bln_s24_k6((short long)0))

unsigned char vrp_u24_k0(unsigned short long p) { cw_t = p < (unsigned short long)0; cw_r = cw_t; cw_t = p <= (unsigned short long)0; cw_r = (cw_r << 1) | cw_t; cw_t = p > (unsigned short long)0; cw_r = (cw_r << 1) | cw_t; cw_t = p >= (unsigned short long)0; cw_r = (cw_r << 1) | cw_t; cw_t = p == (unsigned short long)0; cw_r = (cw_r << 1) | cw_t; cw_t = p != (unsigned short long)0; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* From here on the operands and constants are unsigned. Zero is now the least value, so 0 <= p
   always holds and 0 > p never does: bit 16 is set and bit 8 is clear for each p. That leaves 22
   for p = 0 and 32 + 16 + 1 = 49 for anything else. The functions with an even number after the k
   store the relations when the constant is on the right and branch when it is on the left; the odd
   ones do the reverse, as in the signed set. */
unsigned char blp_u24_k0(unsigned short long p) { cw_r = 0; if ((unsigned short long)0 < p) cw_r |= 32; if ((unsigned short long)0 <= p) cw_r |= 16; if ((unsigned short long)0 > p) cw_r |= 8; if ((unsigned short long)0 >= p) cw_r |= 4; if ((unsigned short long)0 == p) cw_r |= 2; if ((unsigned short long)0 != p) cw_r |= 1; return cw_r; }
/* For unsigned x, x < 0 always gives 0 and x >= 0 always gives 1, so the first step leaves cw_r at
   0. An input of 1 then runs 0, 0, 1, 3, 6, 13. */
unsigned char vrl_u24_k0(unsigned short long p) { unsigned short long x; x = p; cw_t = x < (unsigned short long)0; cw_r = cw_t; cw_t = x <= (unsigned short long)0; cw_r = (cw_r << 1) | cw_t; cw_t = x > (unsigned short long)0; cw_r = (cw_r << 1) | cw_t; cw_t = x >= (unsigned short long)0; cw_r = (cw_r << 1) | cw_t; cw_t = x == (unsigned short long)0; cw_r = (cw_r << 1) | cw_t; cw_t = x != (unsigned short long)0; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* Here 0 < x amounts to x != 0, and 0 >= x to x == 0, so bits 32 and 1 agree, and so do bits 4 and
   2. For x = 0xFFFFFF the code is 49; a signed reading would take x for -1 and give 13. */
unsigned char bll_u24_k0(unsigned short long p) { unsigned short long x; x = p; cw_r = 0; if ((unsigned short long)0 < x) cw_r |= 32; if ((unsigned short long)0 <= x) cw_r |= 16; if ((unsigned short long)0 > x) cw_r |= 8; if ((unsigned short long)0 >= x) cw_r |= 4; if ((unsigned short long)0 == x) cw_r |= 2; if ((unsigned short long)0 != x) cw_r |= 1; return cw_r; }
/* The value 0xFFFFFF must end at 13, as it is the greatest unsigned value. The same bytes in
   cc_a_s24 are -1, and vrg_s24_k0 gives 49 for them. */
unsigned char vrg_u24_k0(unsigned short long p) { cc_a_u24 = p; cw_t = cc_a_u24 < (unsigned short long)0; cw_r = cw_t; cw_t = cc_a_u24 <= (unsigned short long)0; cw_r = (cw_r << 1) | cw_t; cw_t = cc_a_u24 > (unsigned short long)0; cw_r = (cw_r << 1) | cw_t; cw_t = cc_a_u24 >= (unsigned short long)0; cw_r = (cw_r << 1) | cw_t; cw_t = cc_a_u24 == (unsigned short long)0; cw_r = (cw_r << 1) | cw_t; cw_t = cc_a_u24 != (unsigned short long)0; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* The input 1 has two zero bytes above a low byte of 1. The nonzero test has to include that low
   byte, or the code would be 22 in place of 49. */
unsigned char blg_u24_k0(unsigned short long p) { cc_a_u24 = p; cw_r = 0; if ((unsigned short long)0 < cc_a_u24) cw_r |= 32; if ((unsigned short long)0 <= cc_a_u24) cw_r |= 16; if ((unsigned short long)0 > cc_a_u24) cw_r |= 8; if ((unsigned short long)0 >= cc_a_u24) cw_r |= 4; if ((unsigned short long)0 == cc_a_u24) cw_r |= 2; if ((unsigned short long)0 != cc_a_u24) cw_r |= 1; return cw_r; }
/* For 0 the relations that allow equality give 1 and the strict ones give 0: 0, 1, 0, 1, 1, 0,
   which packs to 22. The first of these stays 0 for all other inputs too. */
unsigned char vrn_u24_k0(unsigned short long p) { cc_n_u24 = p; cw_t = cc_n_u24 < (unsigned short long)0; cw_r = cw_t; cw_t = cc_n_u24 <= (unsigned short long)0; cw_r = (cw_r << 1) | cw_t; cw_t = cc_n_u24 > (unsigned short long)0; cw_r = (cw_r << 1) | cw_t; cw_t = cc_n_u24 >= (unsigned short long)0; cw_r = (cw_r << 1) | cw_t; cw_t = cc_n_u24 == (unsigned short long)0; cw_r = (cw_r << 1) | cw_t; cw_t = cc_n_u24 != (unsigned short long)0; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* The branch for 0 <= cc_n_u24 is taken for each input and the one for 0 > cc_n_u24 for none. They
   are still part of the code: without the first, the equal case would come to 6 and not to 22. */
unsigned char bln_u24_k0(unsigned short long p) { cc_n_u24 = p; cw_r = 0; if ((unsigned short long)0 < cc_n_u24) cw_r |= 32; if ((unsigned short long)0 <= cc_n_u24) cw_r |= 16; if ((unsigned short long)0 > cc_n_u24) cw_r |= 8; if ((unsigned short long)0 >= cc_n_u24) cw_r |= 4; if ((unsigned short long)0 == cc_n_u24) cw_r |= 2; if ((unsigned short long)0 != cc_n_u24) cw_r |= 1; return cw_r; }
/* For unsigned p, p < 1 holds for 0 alone, so it amounts to p == 0. That input gives 32 + 16 + 1 =
   49, and p = 0xFFFFFF gives 13 because it is not negative here. */
unsigned char brp_u24_k1(unsigned short long p) { cw_r = 0; if (p < (unsigned short long)1) cw_r |= 32; if (p <= (unsigned short long)1) cw_r |= 16; if (p > (unsigned short long)1) cw_r |= 8; if (p >= (unsigned short long)1) cw_r |= 4; if (p == (unsigned short long)1) cw_r |= 2; if (p != (unsigned short long)1) cw_r |= 1; return cw_r; }
/* 1 <= p amounts to p != 0 and 1 > p to p == 0. For p = 0 the steps are 0, 0, 1, 1, 0, 1 and the
   code is 13; for p = 1 it is 22. */
unsigned char vlp_u24_k1(unsigned short long p) { cw_t = (unsigned short long)1 < p; cw_r = cw_t; cw_t = (unsigned short long)1 <= p; cw_r = (cw_r << 1) | cw_t; cw_t = (unsigned short long)1 > p; cw_r = (cw_r << 1) | cw_t; cw_t = (unsigned short long)1 >= p; cw_r = (cw_r << 1) | cw_t; cw_t = (unsigned short long)1 == p; cw_r = (cw_r << 1) | cw_t; cw_t = (unsigned short long)1 != p; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* For x = 0 the subtraction x - 1 borrows and wraps to 0xFFFFFF. In unsigned order the borrow, not
   the sign of the result, marks x as the lesser operand, so the code is 49. */
unsigned char brl_u24_k1(unsigned short long p) { unsigned short long x; x = p; cw_r = 0; if (x < (unsigned short long)1) cw_r |= 32; if (x <= (unsigned short long)1) cw_r |= 16; if (x > (unsigned short long)1) cw_r |= 8; if (x >= (unsigned short long)1) cw_r |= 4; if (x == (unsigned short long)1) cw_r |= 2; if (x != (unsigned short long)1) cw_r |= 1; return cw_r; }
/* For x = 0xFFFFFF the constant is the lesser operand and the code is 49. Had x been declared as
   signed, the same input would be -1 and the steps would end at 13. */
unsigned char vll_u24_k1(unsigned short long p) { unsigned short long x; x = p; cw_t = (unsigned short long)1 < x; cw_r = cw_t; cw_t = (unsigned short long)1 <= x; cw_r = (cw_r << 1) | cw_t; cw_t = (unsigned short long)1 > x; cw_r = (cw_r << 1) | cw_t; cw_t = (unsigned short long)1 >= x; cw_r = (cw_r << 1) | cw_t; cw_t = (unsigned short long)1 == x; cw_r = (cw_r << 1) | cw_t; cw_t = (unsigned short long)1 != x; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* The inputs 0, 1 and 2 differ in the low byte only, with both upper bytes zero in each. They must
   still give three different codes: 49, 22 and 13. */
unsigned char brg_u24_k1(unsigned short long p) { cc_a_u24 = p; cw_r = 0; if (cc_a_u24 < (unsigned short long)1) cw_r |= 32; if (cc_a_u24 <= (unsigned short long)1) cw_r |= 16; if (cc_a_u24 > (unsigned short long)1) cw_r |= 8; if (cc_a_u24 >= (unsigned short long)1) cw_r |= 4; if (cc_a_u24 == (unsigned short long)1) cw_r |= 2; if (cc_a_u24 != (unsigned short long)1) cw_r |= 1; return cw_r; }
/* For 2 the first, second and last relations hold, so cw_r runs 1, 3, 6, 12, 24, 49. The store on
   entry is what replaces the operand left by the previous call that used cc_a_u24. */
unsigned char vlg_u24_k1(unsigned short long p) { cc_a_u24 = p; cw_t = (unsigned short long)1 < cc_a_u24; cw_r = cw_t; cw_t = (unsigned short long)1 <= cc_a_u24; cw_r = (cw_r << 1) | cw_t; cw_t = (unsigned short long)1 > cc_a_u24; cw_r = (cw_r << 1) | cw_t; cw_t = (unsigned short long)1 >= cc_a_u24; cw_r = (cw_r << 1) | cw_t; cw_t = (unsigned short long)1 == cc_a_u24; cw_r = (cw_r << 1) | cw_t; cw_t = (unsigned short long)1 != cc_a_u24; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* The value 0xFFFFFF sets bits 8, 4 and 1 for a total of 13. In brn_s24_k1 those bytes would mean
   -1 and set 32, 16 and 1, so the type of the variable carries the difference. */
unsigned char brn_u24_k1(unsigned short long p) { cc_n_u24 = p; cw_r = 0; if (cc_n_u24 < (unsigned short long)1) cw_r |= 32; if (cc_n_u24 <= (unsigned short long)1) cw_r |= 16; if (cc_n_u24 > (unsigned short long)1) cw_r |= 8; if (cc_n_u24 >= (unsigned short long)1) cw_r |= 4; if (cc_n_u24 == (unsigned short long)1) cw_r |= 2; if (cc_n_u24 != (unsigned short long)1) cw_r |= 1; return cw_r; }
/* The first relation separates 2 from 1, and the second separates 1 from 0. Together they are
   enough to tell the three outcomes apart, and the other four must agree with them: 49, 22 and 13. */
unsigned char vln_u24_k1(unsigned short long p) { cc_n_u24 = p; cw_t = (unsigned short long)1 < cc_n_u24; cw_r = cw_t; cw_t = (unsigned short long)1 <= cc_n_u24; cw_r = (cw_r << 1) | cw_t; cw_t = (unsigned short long)1 > cc_n_u24; cw_r = (cw_r << 1) | cw_t; cw_t = (unsigned short long)1 >= cc_n_u24; cw_r = (cw_r << 1) | cw_t; cw_t = (unsigned short long)1 == cc_n_u24; cw_r = (cw_r << 1) | cw_t; cw_t = (unsigned short long)1 != cc_n_u24; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* The constant 0xFFFFFF is the greatest unsigned value, while the signed k2 functions use the same
   bytes as -1. No p is above it, so > always gives 0 and <= always gives 1. p = 0 is below it and
   gives 49; a signed order would give 13. */
unsigned char vrp_u24_k2(unsigned short long p) { cw_t = p < (unsigned short long)0xFFFFFFUL; cw_r = cw_t; cw_t = p <= (unsigned short long)0xFFFFFFUL; cw_r = (cw_r << 1) | cw_t; cw_t = p > (unsigned short long)0xFFFFFFUL; cw_r = (cw_r << 1) | cw_t; cw_t = p >= (unsigned short long)0xFFFFFFUL; cw_r = (cw_r << 1) | cw_t; cw_t = p == (unsigned short long)0xFFFFFFUL; cw_r = (cw_r << 1) | cw_t; cw_t = p != (unsigned short long)0xFFFFFFUL; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* Constant < p can't hold and constant >= p always does, so bit 32 stays clear and bit 4 is set. p
   = 0xFFFFFE gives 8 + 4 + 1 = 13, and the constant itself gives 22. */
unsigned char blp_u24_k2(unsigned short long p) { cw_r = 0; if ((unsigned short long)0xFFFFFFUL < p) cw_r |= 32; if ((unsigned short long)0xFFFFFFUL <= p) cw_r |= 16; if ((unsigned short long)0xFFFFFFUL > p) cw_r |= 8; if ((unsigned short long)0xFFFFFFUL >= p) cw_r |= 4; if ((unsigned short long)0xFFFFFFUL == p) cw_r |= 2; if ((unsigned short long)0xFFFFFFUL != p) cw_r |= 1; return cw_r; }
/* Here x >= constant amounts to x == constant, and x < constant to x != constant. For 0xFFFFFE,
   one short of the constant, the steps are 1, 1, 0, 0, 0, 1 and the code is 49. */
unsigned char vrl_u24_k2(unsigned short long p) { unsigned short long x; x = p; cw_t = x < (unsigned short long)0xFFFFFFUL; cw_r = cw_t; cw_t = x <= (unsigned short long)0xFFFFFFUL; cw_r = (cw_r << 1) | cw_t; cw_t = x > (unsigned short long)0xFFFFFFUL; cw_r = (cw_r << 1) | cw_t; cw_t = x >= (unsigned short long)0xFFFFFFUL; cw_r = (cw_r << 1) | cw_t; cw_t = x == (unsigned short long)0xFFFFFFUL; cw_r = (cw_r << 1) | cw_t; cw_t = x != (unsigned short long)0xFFFFFFUL; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* Equality needs all 24 bits set. 0xFFFFFE has just the lowest bit clear, which must be enough to
   take the > and != branches and skip the == one: 13 and not 22. */
unsigned char bll_u24_k2(unsigned short long p) { unsigned short long x; x = p; cw_r = 0; if ((unsigned short long)0xFFFFFFUL < x) cw_r |= 32; if ((unsigned short long)0xFFFFFFUL <= x) cw_r |= 16; if ((unsigned short long)0xFFFFFFUL > x) cw_r |= 8; if ((unsigned short long)0xFFFFFFUL >= x) cw_r |= 4; if ((unsigned short long)0xFFFFFFUL == x) cw_r |= 2; if ((unsigned short long)0xFFFFFFUL != x) cw_r |= 1; return cw_r; }
/* Adding one to the constant to turn <= into < would wrap to 0, and no unsigned value is below 0.
   The second step must still add a 1 for each input, as in 49 (binary 110001) and 22 (binary
   010110). */
unsigned char vrg_u24_k2(unsigned short long p) { cc_a_u24 = p; cw_t = cc_a_u24 < (unsigned short long)0xFFFFFFUL; cw_r = cw_t; cw_t = cc_a_u24 <= (unsigned short long)0xFFFFFFUL; cw_r = (cw_r << 1) | cw_t; cw_t = cc_a_u24 > (unsigned short long)0xFFFFFFUL; cw_r = (cw_r << 1) | cw_t; cw_t = cc_a_u24 >= (unsigned short long)0xFFFFFFUL; cw_r = (cw_r << 1) | cw_t; cw_t = cc_a_u24 == (unsigned short long)0xFFFFFFUL; cw_r = (cw_r << 1) | cw_t; cw_t = cc_a_u24 != (unsigned short long)0xFFFFFFUL; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* For 0 all bits differ from those of the constant. The constant is the greater operand in
   unsigned order, so the code is 13; taken as -1 it would be the lesser and give 49. */
unsigned char blg_u24_k2(unsigned short long p) { cc_a_u24 = p; cw_r = 0; if ((unsigned short long)0xFFFFFFUL < cc_a_u24) cw_r |= 32; if ((unsigned short long)0xFFFFFFUL <= cc_a_u24) cw_r |= 16; if ((unsigned short long)0xFFFFFFUL > cc_a_u24) cw_r |= 8; if ((unsigned short long)0xFFFFFFUL >= cc_a_u24) cw_r |= 4; if ((unsigned short long)0xFFFFFFUL == cc_a_u24) cw_r |= 2; if ((unsigned short long)0xFFFFFFUL != cc_a_u24) cw_r |= 1; return cw_r; }
/* Just two codes can come out, 49 and 22, because bit 8 of the weights can't be set. A 13 from
   this function would mean that some value had been ranked above the greatest one. */
unsigned char vrn_u24_k2(unsigned short long p) { cc_n_u24 = p; cw_t = cc_n_u24 < (unsigned short long)0xFFFFFFUL; cw_r = cw_t; cw_t = cc_n_u24 <= (unsigned short long)0xFFFFFFUL; cw_r = (cw_r << 1) | cw_t; cw_t = cc_n_u24 > (unsigned short long)0xFFFFFFUL; cw_r = (cw_r << 1) | cw_t; cw_t = cc_n_u24 >= (unsigned short long)0xFFFFFFUL; cw_r = (cw_r << 1) | cw_t; cw_t = cc_n_u24 == (unsigned short long)0xFFFFFFUL; cw_r = (cw_r << 1) | cw_t; cw_t = cc_n_u24 != (unsigned short long)0xFFFFFFUL; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* Both operands have the top bit set when the input is 0xFFFFFE, so signed and unsigned order
   agree there. The input 0 is the one that shows whether the comparison is unsigned: it must give
   13. */
unsigned char bln_u24_k2(unsigned short long p) { cc_n_u24 = p; cw_r = 0; if ((unsigned short long)0xFFFFFFUL < cc_n_u24) cw_r |= 32; if ((unsigned short long)0xFFFFFFUL <= cc_n_u24) cw_r |= 16; if ((unsigned short long)0xFFFFFFUL > cc_n_u24) cw_r |= 8; if ((unsigned short long)0xFFFFFFUL >= cc_n_u24) cw_r |= 4; if ((unsigned short long)0xFFFFFFUL == cc_n_u24) cw_r |= 2; if ((unsigned short long)0xFFFFFFUL != cc_n_u24) cw_r |= 1; return cw_r; }
/* Unsigned k3 is 256, whereas signed k3 is the least value, so the numbers after the k can't be
   matched between the two sets beyond k1. p = 255 (0x0000FF) gives 49, since the middle byte
   outranks its greater low byte. */
unsigned char brp_u24_k3(unsigned short long p) { cw_r = 0; if (p < (unsigned short long)256) cw_r |= 32; if (p <= (unsigned short long)256) cw_r |= 16; if (p > (unsigned short long)256) cw_r |= 8; if (p >= (unsigned short long)256) cw_r |= 4; if (p == (unsigned short long)256) cw_r |= 2; if (p != (unsigned short long)256) cw_r |= 1; return cw_r; }
/* For p = 0xFFFFFF the relation 256 < p holds and cw_r ends at 49. In signed order those bytes
   would be below 256, and the result would be 13. */
unsigned char vlp_u24_k3(unsigned short long p) { cw_t = (unsigned short long)256 < p; cw_r = cw_t; cw_t = (unsigned short long)256 <= p; cw_r = (cw_r << 1) | cw_t; cw_t = (unsigned short long)256 > p; cw_r = (cw_r << 1) | cw_t; cw_t = (unsigned short long)256 >= p; cw_r = (cw_r << 1) | cw_t; cw_t = (unsigned short long)256 == p; cw_r = (cw_r << 1) | cw_t; cw_t = (unsigned short long)256 != p; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* For x = 257 the upper two bytes equal those of the constant, so the low byte, 0x01 against 0x00,
   has to supply the bits 8 + 4 + 1 = 13. */
unsigned char brl_u24_k3(unsigned short long p) { unsigned short long x; x = p; cw_r = 0; if (x < (unsigned short long)256) cw_r |= 32; if (x <= (unsigned short long)256) cw_r |= 16; if (x > (unsigned short long)256) cw_r |= 8; if (x >= (unsigned short long)256) cw_r |= 4; if (x == (unsigned short long)256) cw_r |= 2; if (x != (unsigned short long)256) cw_r |= 1; return cw_r; }
/* For x = 0 the low bytes of both operands are zero, and the middle byte makes the constant the
   greater one. The steps 0, 0, 1, 1, 0, 1 give 13. */
unsigned char vll_u24_k3(unsigned short long p) { unsigned short long x; x = p; cw_t = (unsigned short long)256 < x; cw_r = cw_t; cw_t = (unsigned short long)256 <= x; cw_r = (cw_r << 1) | cw_t; cw_t = (unsigned short long)256 > x; cw_r = (cw_r << 1) | cw_t; cw_t = (unsigned short long)256 >= x; cw_r = (cw_r << 1) | cw_t; cw_t = (unsigned short long)256 == x; cw_r = (cw_r << 1) | cw_t; cw_t = (unsigned short long)256 != x; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* Below 256 means that both upper bytes are zero, whatever the low byte holds. So 0 and 255, the
   two ends of that range, both give 49. */
unsigned char brg_u24_k3(unsigned short long p) { cc_a_u24 = p; cw_r = 0; if (cc_a_u24 < (unsigned short long)256) cw_r |= 32; if (cc_a_u24 <= (unsigned short long)256) cw_r |= 16; if (cc_a_u24 > (unsigned short long)256) cw_r |= 8; if (cc_a_u24 >= (unsigned short long)256) cw_r |= 4; if (cc_a_u24 == (unsigned short long)256) cw_r |= 2; if (cc_a_u24 != (unsigned short long)256) cw_r |= 1; return cw_r; }
/* 256 <= cc_a_u24 holds as soon as one of the upper two bytes is nonzero, but the strict relation
   in the first step also needs the low byte: 256 gives 22 and 257 gives 49. */
unsigned char vlg_u24_k3(unsigned short long p) { cc_a_u24 = p; cw_t = (unsigned short long)256 < cc_a_u24; cw_r = cw_t; cw_t = (unsigned short long)256 <= cc_a_u24; cw_r = (cw_r << 1) | cw_t; cw_t = (unsigned short long)256 > cc_a_u24; cw_r = (cw_r << 1) | cw_t; cw_t = (unsigned short long)256 >= cc_a_u24; cw_r = (cw_r << 1) | cw_t; cw_t = (unsigned short long)256 == cc_a_u24; cw_r = (cw_r << 1) | cw_t; cw_t = (unsigned short long)256 != cc_a_u24; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* For 256 itself the three relations that allow equality are taken: 16 + 4 + 2 = 22. Dropping the
   middle byte from the comparison would also give 22 for an input of 0, where 49 is right. */
unsigned char brn_u24_k3(unsigned short long p) { cc_n_u24 = p; cw_r = 0; if (cc_n_u24 < (unsigned short long)256) cw_r |= 32; if (cc_n_u24 <= (unsigned short long)256) cw_r |= 16; if (cc_n_u24 > (unsigned short long)256) cw_r |= 8; if (cc_n_u24 >= (unsigned short long)256) cw_r |= 4; if (cc_n_u24 == (unsigned short long)256) cw_r |= 2; if (cc_n_u24 != (unsigned short long)256) cw_r |= 1; return cw_r; }
/* For 255 the constant is the greater by one, although the subtraction 256 - 255 has to borrow
   from the middle byte. The code is 13, with >, >= and != giving 1. */
unsigned char vln_u24_k3(unsigned short long p) { cc_n_u24 = p; cw_t = (unsigned short long)256 < cc_n_u24; cw_r = cw_t; cw_t = (unsigned short long)256 <= cc_n_u24; cw_r = (cw_r << 1) | cw_t; cw_t = (unsigned short long)256 > cc_n_u24; cw_r = (cw_r << 1) | cw_t; cw_t = (unsigned short long)256 >= cc_n_u24; cw_r = (cw_r << 1) | cw_t; cw_t = (unsigned short long)256 == cc_n_u24; cw_r = (cw_r << 1) | cw_t; cw_t = (unsigned short long)256 != cc_n_u24; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* The same constant as in the signed k6 functions, and positive in both types. The input 0xFFFFFF
   shows the difference: it is above the constant here and gives 13, while as a signed -1 it would
   give 49. */
unsigned char vrp_u24_k4(unsigned short long p) { cw_t = p < (unsigned short long)0x12345UL; cw_r = cw_t; cw_t = p <= (unsigned short long)0x12345UL; cw_r = (cw_r << 1) | cw_t; cw_t = p > (unsigned short long)0x12345UL; cw_r = (cw_r << 1) | cw_t; cw_t = p >= (unsigned short long)0x12345UL; cw_r = (cw_r << 1) | cw_t; cw_t = p == (unsigned short long)0x12345UL; cw_r = (cw_r << 1) | cw_t; cw_t = p != (unsigned short long)0x12345UL; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* For p = 0x12346 the top and middle bytes match 0x01 and 0x23, and the low byte 0x46 against 0x45
   decides. The constant is the lesser, so the bits are 32 + 16 + 1 = 49. */
unsigned char blp_u24_k4(unsigned short long p) { cw_r = 0; if ((unsigned short long)0x12345UL < p) cw_r |= 32; if ((unsigned short long)0x12345UL <= p) cw_r |= 16; if ((unsigned short long)0x12345UL > p) cw_r |= 8; if ((unsigned short long)0x12345UL >= p) cw_r |= 4; if ((unsigned short long)0x12345UL == p) cw_r |= 2; if ((unsigned short long)0x12345UL != p) cw_r |= 1; return cw_r; }
/* For x = 0x12344 the low byte is one short of 0x45 and the steps give 1, 1, 0, 0, 0, 1. The code
   49 depends on the upper bytes being found equal first. */
unsigned char vrl_u24_k4(unsigned short long p) { unsigned short long x; x = p; cw_t = x < (unsigned short long)0x12345UL; cw_r = cw_t; cw_t = x <= (unsigned short long)0x12345UL; cw_r = (cw_r << 1) | cw_t; cw_t = x > (unsigned short long)0x12345UL; cw_r = (cw_r << 1) | cw_t; cw_t = x >= (unsigned short long)0x12345UL; cw_r = (cw_r << 1) | cw_t; cw_t = x == (unsigned short long)0x12345UL; cw_r = (cw_r << 1) | cw_t; cw_t = x != (unsigned short long)0x12345UL; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* For x = 0 the relations 0x12345 > x, >= and != hold and give 13. No bit of x is set, so the
   answer rests on the constant alone. */
unsigned char bll_u24_k4(unsigned short long p) { unsigned short long x; x = p; cw_r = 0; if ((unsigned short long)0x12345UL < x) cw_r |= 32; if ((unsigned short long)0x12345UL <= x) cw_r |= 16; if ((unsigned short long)0x12345UL > x) cw_r |= 8; if ((unsigned short long)0x12345UL >= x) cw_r |= 4; if ((unsigned short long)0x12345UL == x) cw_r |= 2; if ((unsigned short long)0x12345UL != x) cw_r |= 1; return cw_r; }
/* The six reads of cc_a_u24 are separate, so each relation is worked out from memory and does not
   lean on the result of the one before. For the equal input they must agree on 0, 1, 0, 1, 1, 0,
   or 22. */
unsigned char vrg_u24_k4(unsigned short long p) { cc_a_u24 = p; cw_t = cc_a_u24 < (unsigned short long)0x12345UL; cw_r = cw_t; cw_t = cc_a_u24 <= (unsigned short long)0x12345UL; cw_r = (cw_r << 1) | cw_t; cw_t = cc_a_u24 > (unsigned short long)0x12345UL; cw_r = (cw_r << 1) | cw_t; cw_t = cc_a_u24 >= (unsigned short long)0x12345UL; cw_r = (cw_r << 1) | cw_t; cw_t = cc_a_u24 == (unsigned short long)0x12345UL; cw_r = (cw_r << 1) | cw_t; cw_t = cc_a_u24 != (unsigned short long)0x12345UL; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* For 0xFFFFFF the code is 49, the same as for 0x12346: how far the operand lies above the
   constant has no effect on it, only the direction. */
unsigned char blg_u24_k4(unsigned short long p) { cc_a_u24 = p; cw_r = 0; if ((unsigned short long)0x12345UL < cc_a_u24) cw_r |= 32; if ((unsigned short long)0x12345UL <= cc_a_u24) cw_r |= 16; if ((unsigned short long)0x12345UL > cc_a_u24) cw_r |= 8; if ((unsigned short long)0x12345UL >= cc_a_u24) cw_r |= 4; if ((unsigned short long)0x12345UL == cc_a_u24) cw_r |= 2; if ((unsigned short long)0x12345UL != cc_a_u24) cw_r |= 1; return cw_r; }
/* Swapping two bytes of the constant, for example to 0x014523, would leave 0x12345 below it and
   turn the expected 22 into 49. A constant such as 0 or 0xFFFFFF could not show that. */
unsigned char vrn_u24_k4(unsigned short long p) { cc_n_u24 = p; cw_t = cc_n_u24 < (unsigned short long)0x12345UL; cw_r = cw_t; cw_t = cc_n_u24 <= (unsigned short long)0x12345UL; cw_r = (cw_r << 1) | cw_t; cw_t = cc_n_u24 > (unsigned short long)0x12345UL; cw_r = (cw_r << 1) | cw_t; cw_t = cc_n_u24 >= (unsigned short long)0x12345UL; cw_r = (cw_r << 1) | cw_t; cw_t = cc_n_u24 == (unsigned short long)0x12345UL; cw_r = (cw_r << 1) | cw_t; cw_t = cc_n_u24 != (unsigned short long)0x12345UL; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* The inputs one below and one above the constant give 13 and 49, so between them they set all
   bits but those for 2, which the equal input sets together with 16 and 4. */
unsigned char bln_u24_k4(unsigned short long p) { cc_n_u24 = p; cw_r = 0; if ((unsigned short long)0x12345UL < cc_n_u24) cw_r |= 32; if ((unsigned short long)0x12345UL <= cc_n_u24) cw_r |= 16; if ((unsigned short long)0x12345UL > cc_n_u24) cw_r |= 8; if ((unsigned short long)0x12345UL >= cc_n_u24) cw_r |= 4; if ((unsigned short long)0x12345UL == cc_n_u24) cw_r |= 2; if ((unsigned short long)0x12345UL != cc_n_u24) cw_r |= 1; return cw_r; }
/* The constant 0x800000 has only the top bit set. As unsigned it is the middle of the range, with
   0x7FFFFF just below it, so that input gives 49; in signed order the constant would be the least
   value and the code would be 13. */
unsigned char brp_u24_k5(unsigned short long p) { cw_r = 0; if (p < (unsigned short long)0x800000UL) cw_r |= 32; if (p <= (unsigned short long)0x800000UL) cw_r |= 16; if (p > (unsigned short long)0x800000UL) cw_r |= 8; if (p >= (unsigned short long)0x800000UL) cw_r |= 4; if (p == (unsigned short long)0x800000UL) cw_r |= 2; if (p != (unsigned short long)0x800000UL) cw_r |= 1; return cw_r; }
/* For p = 0 the constant is the greater and the steps 0, 0, 1, 1, 0, 1 give 13. vlp_s24_k3 uses
   the same bit pattern for its constant and gives 49 for 0, as the pattern is negative there. */
unsigned char vlp_u24_k5(unsigned short long p) { cw_t = (unsigned short long)0x800000UL < p; cw_r = cw_t; cw_t = (unsigned short long)0x800000UL <= p; cw_r = (cw_r << 1) | cw_t; cw_t = (unsigned short long)0x800000UL > p; cw_r = (cw_r << 1) | cw_t; cw_t = (unsigned short long)0x800000UL >= p; cw_r = (cw_r << 1) | cw_t; cw_t = (unsigned short long)0x800000UL == p; cw_r = (cw_r << 1) | cw_t; cw_t = (unsigned short long)0x800000UL != p; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* In unsigned order x < constant holds exactly when the top bit of x is clear, which is the case
   for 0 and 0x7FFFFF. Both give 49 although their lower 23 bits are opposites. */
unsigned char brl_u24_k5(unsigned short long p) { unsigned short long x; x = p; cw_r = 0; if (x < (unsigned short long)0x800000UL) cw_r |= 32; if (x <= (unsigned short long)0x800000UL) cw_r |= 16; if (x > (unsigned short long)0x800000UL) cw_r |= 8; if (x >= (unsigned short long)0x800000UL) cw_r |= 4; if (x == (unsigned short long)0x800000UL) cw_r |= 2; if (x != (unsigned short long)0x800000UL) cw_r |= 1; return cw_r; }
/* For x = 0x800001 the top bits match and the lowest bit decides: the constant is the lesser and
   the code is 49. Testing the top bit alone can't tell this input from the constant, which gives
   22. */
unsigned char vll_u24_k5(unsigned short long p) { unsigned short long x; x = p; cw_t = (unsigned short long)0x800000UL < x; cw_r = cw_t; cw_t = (unsigned short long)0x800000UL <= x; cw_r = (cw_r << 1) | cw_t; cw_t = (unsigned short long)0x800000UL > x; cw_r = (cw_r << 1) | cw_t; cw_t = (unsigned short long)0x800000UL >= x; cw_r = (cw_r << 1) | cw_t; cw_t = (unsigned short long)0x800000UL == x; cw_r = (cw_r << 1) | cw_t; cw_t = (unsigned short long)0x800000UL != x; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* From 0x7FFFFF to 0x800000 all 24 bits change for a step of one. The codes must still go from 49
   to 22, and on to 13 for 0x800001. */
unsigned char brg_u24_k5(unsigned short long p) { cc_a_u24 = p; cw_r = 0; if (cc_a_u24 < (unsigned short long)0x800000UL) cw_r |= 32; if (cc_a_u24 <= (unsigned short long)0x800000UL) cw_r |= 16; if (cc_a_u24 > (unsigned short long)0x800000UL) cw_r |= 8; if (cc_a_u24 >= (unsigned short long)0x800000UL) cw_r |= 4; if (cc_a_u24 == (unsigned short long)0x800000UL) cw_r |= 2; if (cc_a_u24 != (unsigned short long)0x800000UL) cw_r |= 1; return cw_r; }
/* For 0xFFFFFF the difference 0x800000 - 0xFFFFFF borrows, which marks the constant as the lesser
   operand: 49. For 0x7FFFFF the difference is 1 with no borrow, so the code is 13. */
unsigned char vlg_u24_k5(unsigned short long p) { cc_a_u24 = p; cw_t = (unsigned short long)0x800000UL < cc_a_u24; cw_r = cw_t; cw_t = (unsigned short long)0x800000UL <= cc_a_u24; cw_r = (cw_r << 1) | cw_t; cw_t = (unsigned short long)0x800000UL > cc_a_u24; cw_r = (cw_r << 1) | cw_t; cw_t = (unsigned short long)0x800000UL >= cc_a_u24; cw_r = (cw_r << 1) | cw_t; cw_t = (unsigned short long)0x800000UL == cc_a_u24; cw_r = (cw_r << 1) | cw_t; cw_t = (unsigned short long)0x800000UL != cc_a_u24; cw_r = (cw_r << 1) | cw_t; return cw_r; }
/* Equality with the constant needs the top bit set and the other 23 clear. 0 fails on the first
   condition and gives 49; 0xFFFFFF fails on the second and gives 13. */
unsigned char brn_u24_k5(unsigned short long p) { cc_n_u24 = p; cw_r = 0; if (cc_n_u24 < (unsigned short long)0x800000UL) cw_r |= 32; if (cc_n_u24 <= (unsigned short long)0x800000UL) cw_r |= 16; if (cc_n_u24 > (unsigned short long)0x800000UL) cw_r |= 8; if (cc_n_u24 >= (unsigned short long)0x800000UL) cw_r |= 4; if (cc_n_u24 == (unsigned short long)0x800000UL) cw_r |= 2; if (cc_n_u24 != (unsigned short long)0x800000UL) cw_r |= 1; return cw_r; }
/* Last of the unsigned functions. For the constant itself the steps are 0, 1, 0, 1, 1, 0 and the
   code is 22, although the operand's top bit is set and its signed reading would be negative. */
unsigned char vln_u24_k5(unsigned short long p) { cc_n_u24 = p; cw_t = (unsigned short long)0x800000UL < cc_n_u24; cw_r = cw_t; cw_t = (unsigned short long)0x800000UL <= cc_n_u24; cw_r = (cw_r << 1) | cw_t; cw_t = (unsigned short long)0x800000UL > cc_n_u24; cw_r = (cw_r << 1) | cw_t; cw_t = (unsigned short long)0x800000UL >= cc_n_u24; cw_r = (cw_r << 1) | cw_t; cw_t = (unsigned short long)0x800000UL == cc_n_u24; cw_r = (cw_r << 1) | cw_t; cw_t = (unsigned short long)0x800000UL != cc_n_u24; cw_r = (cw_r << 1) | cw_t; return cw_r; }

/* The codes have the same meaning as in the signed tests: 49 for a lesser left operand, 22 for
   equal ones, 13 for a greater left operand. Zero is now also the low end of the range, so k0 and
   k2 need three inputs per function, k1 needs four and the others five. Inputs on opposite sides
   of 0x800000 are the ones that tell unsigned order from signed: 0xFFFFFF against 1, 0 against
   0xFFFFFF, and 0x7FFFFF against 0x800000 would all swap 49 and 13 if the operands were compared
   as signed. */
ASSERT(22, vrp_u24_k0((unsigned short long)0))
ASSERT(13, vrp_u24_k0((unsigned short long)1))
ASSERT(13, vrp_u24_k0((unsigned short long)0xFFFFFFUL))
ASSERT(22, blp_u24_k0((unsigned short long)0))
ASSERT(49, blp_u24_k0((unsigned short long)1))
ASSERT(49, blp_u24_k0((unsigned short long)0xFFFFFFUL))
ASSERT(22, vrl_u24_k0((unsigned short long)0))
ASSERT(13, vrl_u24_k0((unsigned short long)1))
ASSERT(13, vrl_u24_k0((unsigned short long)0xFFFFFFUL))
ASSERT(22, bll_u24_k0((unsigned short long)0))
ASSERT(49, bll_u24_k0((unsigned short long)1))
ASSERT(49, bll_u24_k0((unsigned short long)0xFFFFFFUL))
ASSERT(22, vrg_u24_k0((unsigned short long)0))
ASSERT(13, vrg_u24_k0((unsigned short long)1))
ASSERT(13, vrg_u24_k0((unsigned short long)0xFFFFFFUL))
ASSERT(22, blg_u24_k0((unsigned short long)0))
ASSERT(49, blg_u24_k0((unsigned short long)1))
ASSERT(49, blg_u24_k0((unsigned short long)0xFFFFFFUL))
ASSERT(22, vrn_u24_k0((unsigned short long)0))
ASSERT(13, vrn_u24_k0((unsigned short long)1))
ASSERT(13, vrn_u24_k0((unsigned short long)0xFFFFFFUL))
ASSERT(22, bln_u24_k0((unsigned short long)0))
ASSERT(49, bln_u24_k0((unsigned short long)1))
ASSERT(49, bln_u24_k0((unsigned short long)0xFFFFFFUL))
ASSERT(49, brp_u24_k1((unsigned short long)0))
ASSERT(22, brp_u24_k1((unsigned short long)1))
ASSERT(13, brp_u24_k1((unsigned short long)2))
ASSERT(13, brp_u24_k1((unsigned short long)0xFFFFFFUL))
ASSERT(13, vlp_u24_k1((unsigned short long)0))
ASSERT(22, vlp_u24_k1((unsigned short long)1))
ASSERT(49, vlp_u24_k1((unsigned short long)2))
ASSERT(49, vlp_u24_k1((unsigned short long)0xFFFFFFUL))
ASSERT(49, brl_u24_k1((unsigned short long)0))
ASSERT(22, brl_u24_k1((unsigned short long)1))
ASSERT(13, brl_u24_k1((unsigned short long)2))
ASSERT(13, brl_u24_k1((unsigned short long)0xFFFFFFUL))
ASSERT(13, vll_u24_k1((unsigned short long)0))
ASSERT(22, vll_u24_k1((unsigned short long)1))
ASSERT(49, vll_u24_k1((unsigned short long)2))
ASSERT(49, vll_u24_k1((unsigned short long)0xFFFFFFUL))
ASSERT(49, brg_u24_k1((unsigned short long)0))
ASSERT(22, brg_u24_k1((unsigned short long)1))
ASSERT(13, brg_u24_k1((unsigned short long)2))
ASSERT(13, brg_u24_k1((unsigned short long)0xFFFFFFUL))
ASSERT(13, vlg_u24_k1((unsigned short long)0))
ASSERT(22, vlg_u24_k1((unsigned short long)1))
ASSERT(49, vlg_u24_k1((unsigned short long)2))
ASSERT(49, vlg_u24_k1((unsigned short long)0xFFFFFFUL))
ASSERT(49, brn_u24_k1((unsigned short long)0))
ASSERT(22, brn_u24_k1((unsigned short long)1))
ASSERT(13, brn_u24_k1((unsigned short long)2))
ASSERT(13, brn_u24_k1((unsigned short long)0xFFFFFFUL))
ASSERT(13, vln_u24_k1((unsigned short long)0))
ASSERT(22, vln_u24_k1((unsigned short long)1))
ASSERT(49, vln_u24_k1((unsigned short long)2))
ASSERT(49, vln_u24_k1((unsigned short long)0xFFFFFFUL))
ASSERT(49, vrp_u24_k2((unsigned short long)0xFFFFFEUL))
ASSERT(22, vrp_u24_k2((unsigned short long)0xFFFFFFUL))
ASSERT(49, vrp_u24_k2((unsigned short long)0))
ASSERT(13, blp_u24_k2((unsigned short long)0xFFFFFEUL))
ASSERT(22, blp_u24_k2((unsigned short long)0xFFFFFFUL))
ASSERT(13, blp_u24_k2((unsigned short long)0))
ASSERT(49, vrl_u24_k2((unsigned short long)0xFFFFFEUL))
ASSERT(22, vrl_u24_k2((unsigned short long)0xFFFFFFUL))
ASSERT(49, vrl_u24_k2((unsigned short long)0))
ASSERT(13, bll_u24_k2((unsigned short long)0xFFFFFEUL))
ASSERT(22, bll_u24_k2((unsigned short long)0xFFFFFFUL))
ASSERT(13, bll_u24_k2((unsigned short long)0))
ASSERT(49, vrg_u24_k2((unsigned short long)0xFFFFFEUL))
ASSERT(22, vrg_u24_k2((unsigned short long)0xFFFFFFUL))
ASSERT(49, vrg_u24_k2((unsigned short long)0))
ASSERT(13, blg_u24_k2((unsigned short long)0xFFFFFEUL))
ASSERT(22, blg_u24_k2((unsigned short long)0xFFFFFFUL))
ASSERT(13, blg_u24_k2((unsigned short long)0))
ASSERT(49, vrn_u24_k2((unsigned short long)0xFFFFFEUL))
ASSERT(22, vrn_u24_k2((unsigned short long)0xFFFFFFUL))
ASSERT(49, vrn_u24_k2((unsigned short long)0))
ASSERT(13, bln_u24_k2((unsigned short long)0xFFFFFEUL))
ASSERT(22, bln_u24_k2((unsigned short long)0xFFFFFFUL))
ASSERT(13, bln_u24_k2((unsigned short long)0))
ASSERT(49, brp_u24_k3((unsigned short long)255))
ASSERT(22, brp_u24_k3((unsigned short long)256))
ASSERT(13, brp_u24_k3((unsigned short long)257))
ASSERT(49, brp_u24_k3((unsigned short long)0))
ASSERT(13, brp_u24_k3((unsigned short long)0xFFFFFFUL))
ASSERT(13, vlp_u24_k3((unsigned short long)255))
ASSERT(22, vlp_u24_k3((unsigned short long)256))
ASSERT(49, vlp_u24_k3((unsigned short long)257))
ASSERT(13, vlp_u24_k3((unsigned short long)0))
ASSERT(49, vlp_u24_k3((unsigned short long)0xFFFFFFUL))
ASSERT(49, brl_u24_k3((unsigned short long)255))
ASSERT(22, brl_u24_k3((unsigned short long)256))
ASSERT(13, brl_u24_k3((unsigned short long)257))
ASSERT(49, brl_u24_k3((unsigned short long)0))
ASSERT(13, brl_u24_k3((unsigned short long)0xFFFFFFUL))
ASSERT(13, vll_u24_k3((unsigned short long)255))
ASSERT(22, vll_u24_k3((unsigned short long)256))
ASSERT(49, vll_u24_k3((unsigned short long)257))
ASSERT(13, vll_u24_k3((unsigned short long)0))
ASSERT(49, vll_u24_k3((unsigned short long)0xFFFFFFUL))
ASSERT(49, brg_u24_k3((unsigned short long)255))
ASSERT(22, brg_u24_k3((unsigned short long)256))
ASSERT(13, brg_u24_k3((unsigned short long)257))
ASSERT(49, brg_u24_k3((unsigned short long)0))
ASSERT(13, brg_u24_k3((unsigned short long)0xFFFFFFUL))
ASSERT(13, vlg_u24_k3((unsigned short long)255))
ASSERT(22, vlg_u24_k3((unsigned short long)256))
ASSERT(49, vlg_u24_k3((unsigned short long)257))
ASSERT(13, vlg_u24_k3((unsigned short long)0))
ASSERT(49, vlg_u24_k3((unsigned short long)0xFFFFFFUL))
ASSERT(49, brn_u24_k3((unsigned short long)255))
ASSERT(22, brn_u24_k3((unsigned short long)256))
ASSERT(13, brn_u24_k3((unsigned short long)257))
ASSERT(49, brn_u24_k3((unsigned short long)0))
ASSERT(13, brn_u24_k3((unsigned short long)0xFFFFFFUL))
ASSERT(13, vln_u24_k3((unsigned short long)255))
ASSERT(22, vln_u24_k3((unsigned short long)256))
ASSERT(49, vln_u24_k3((unsigned short long)257))
ASSERT(13, vln_u24_k3((unsigned short long)0))
ASSERT(49, vln_u24_k3((unsigned short long)0xFFFFFFUL))
ASSERT(49, vrp_u24_k4((unsigned short long)0x12344UL))
ASSERT(22, vrp_u24_k4((unsigned short long)0x12345UL))
ASSERT(13, vrp_u24_k4((unsigned short long)0x12346UL))
ASSERT(49, vrp_u24_k4((unsigned short long)0))
ASSERT(13, vrp_u24_k4((unsigned short long)0xFFFFFFUL))
ASSERT(13, blp_u24_k4((unsigned short long)0x12344UL))
ASSERT(22, blp_u24_k4((unsigned short long)0x12345UL))
ASSERT(49, blp_u24_k4((unsigned short long)0x12346UL))
ASSERT(13, blp_u24_k4((unsigned short long)0))
ASSERT(49, blp_u24_k4((unsigned short long)0xFFFFFFUL))
ASSERT(49, vrl_u24_k4((unsigned short long)0x12344UL))
ASSERT(22, vrl_u24_k4((unsigned short long)0x12345UL))
ASSERT(13, vrl_u24_k4((unsigned short long)0x12346UL))
ASSERT(49, vrl_u24_k4((unsigned short long)0))
ASSERT(13, vrl_u24_k4((unsigned short long)0xFFFFFFUL))
ASSERT(13, bll_u24_k4((unsigned short long)0x12344UL))
ASSERT(22, bll_u24_k4((unsigned short long)0x12345UL))
ASSERT(49, bll_u24_k4((unsigned short long)0x12346UL))
ASSERT(13, bll_u24_k4((unsigned short long)0))
ASSERT(49, bll_u24_k4((unsigned short long)0xFFFFFFUL))
ASSERT(49, vrg_u24_k4((unsigned short long)0x12344UL))
ASSERT(22, vrg_u24_k4((unsigned short long)0x12345UL))
ASSERT(13, vrg_u24_k4((unsigned short long)0x12346UL))
ASSERT(49, vrg_u24_k4((unsigned short long)0))
ASSERT(13, vrg_u24_k4((unsigned short long)0xFFFFFFUL))
ASSERT(13, blg_u24_k4((unsigned short long)0x12344UL))
ASSERT(22, blg_u24_k4((unsigned short long)0x12345UL))
ASSERT(49, blg_u24_k4((unsigned short long)0x12346UL))
ASSERT(13, blg_u24_k4((unsigned short long)0))
ASSERT(49, blg_u24_k4((unsigned short long)0xFFFFFFUL))
ASSERT(49, vrn_u24_k4((unsigned short long)0x12344UL))
ASSERT(22, vrn_u24_k4((unsigned short long)0x12345UL))
ASSERT(13, vrn_u24_k4((unsigned short long)0x12346UL))
ASSERT(49, vrn_u24_k4((unsigned short long)0))
ASSERT(13, vrn_u24_k4((unsigned short long)0xFFFFFFUL))
ASSERT(13, bln_u24_k4((unsigned short long)0x12344UL))
ASSERT(22, bln_u24_k4((unsigned short long)0x12345UL))
ASSERT(49, bln_u24_k4((unsigned short long)0x12346UL))
ASSERT(13, bln_u24_k4((unsigned short long)0))
ASSERT(49, bln_u24_k4((unsigned short long)0xFFFFFFUL))
ASSERT(49, brp_u24_k5((unsigned short long)0x7FFFFFUL))
ASSERT(22, brp_u24_k5((unsigned short long)0x800000UL))
ASSERT(13, brp_u24_k5((unsigned short long)0x800001UL))
ASSERT(49, brp_u24_k5((unsigned short long)0))
ASSERT(13, brp_u24_k5((unsigned short long)0xFFFFFFUL))
ASSERT(13, vlp_u24_k5((unsigned short long)0x7FFFFFUL))
ASSERT(22, vlp_u24_k5((unsigned short long)0x800000UL))
ASSERT(49, vlp_u24_k5((unsigned short long)0x800001UL))
ASSERT(13, vlp_u24_k5((unsigned short long)0))
ASSERT(49, vlp_u24_k5((unsigned short long)0xFFFFFFUL))
ASSERT(49, brl_u24_k5((unsigned short long)0x7FFFFFUL))
ASSERT(22, brl_u24_k5((unsigned short long)0x800000UL))
ASSERT(13, brl_u24_k5((unsigned short long)0x800001UL))
ASSERT(49, brl_u24_k5((unsigned short long)0))
ASSERT(13, brl_u24_k5((unsigned short long)0xFFFFFFUL))
ASSERT(13, vll_u24_k5((unsigned short long)0x7FFFFFUL))
ASSERT(22, vll_u24_k5((unsigned short long)0x800000UL))
ASSERT(49, vll_u24_k5((unsigned short long)0x800001UL))
ASSERT(13, vll_u24_k5((unsigned short long)0))
ASSERT(49, vll_u24_k5((unsigned short long)0xFFFFFFUL))
ASSERT(49, brg_u24_k5((unsigned short long)0x7FFFFFUL))
ASSERT(22, brg_u24_k5((unsigned short long)0x800000UL))
ASSERT(13, brg_u24_k5((unsigned short long)0x800001UL))
ASSERT(49, brg_u24_k5((unsigned short long)0))
ASSERT(13, brg_u24_k5((unsigned short long)0xFFFFFFUL))
ASSERT(13, vlg_u24_k5((unsigned short long)0x7FFFFFUL))
ASSERT(22, vlg_u24_k5((unsigned short long)0x800000UL))
ASSERT(49, vlg_u24_k5((unsigned short long)0x800001UL))
ASSERT(13, vlg_u24_k5((unsigned short long)0))
ASSERT(49, vlg_u24_k5((unsigned short long)0xFFFFFFUL))
ASSERT(49, brn_u24_k5((unsigned short long)0x7FFFFFUL))
ASSERT(22, brn_u24_k5((unsigned short long)0x800000UL))
ASSERT(13, brn_u24_k5((unsigned short long)0x800001UL))
ASSERT(49, brn_u24_k5((unsigned short long)0))
ASSERT(13, brn_u24_k5((unsigned short long)0xFFFFFFUL))
ASSERT(13, vln_u24_k5((unsigned short long)0x7FFFFFUL))
ASSERT(22, vln_u24_k5((unsigned short long)0x800000UL))
ASSERT(49, vln_u24_k5((unsigned short long)0x800001UL))
ASSERT(13, vln_u24_k5((unsigned short long)0))
ASSERT(49, vln_u24_k5((unsigned short long)0xFFFFFFUL))

