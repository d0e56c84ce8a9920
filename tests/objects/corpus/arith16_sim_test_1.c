
/* Combines unsigned bytes with 16-bit values, cuts 16-bit results down to a byte, and stores
   results in globals and locals. The byte operands are zero-extended, so their high byte counts as
   0 in every operation. The storing functions return nothing and leave their result in gbr, gar,
   gb1 or ga1, which a caller reads afterwards. */
unsigned char ub1, ub2;
int gb1, gb2, gbr;
#pragma udata access fast
near unsigned char ua1;
near int ga1, gar;
#pragma udata

/* The casts widen both bytes before the addition, so the carry survives: 0xFF + 0xFF gives 0x01FE. */
unsigned int zadd_bb(void) { return (unsigned int)ub1 + (unsigned int)ub2; }
unsigned int zadd_ab(void) { return (unsigned int)ua1 + (unsigned int)ub2; }
unsigned int zor_bb(void) { return (unsigned int)ub1 | (unsigned int)ub2; }
unsigned int zxor_bb(void) { return (unsigned int)ub1 ^ (unsigned int)ub2; }
unsigned int zand_bb(void) { return (unsigned int)ub1 & (unsigned int)ub2; }
unsigned int add_sz(unsigned int x) { return x + ub1; }
unsigned int and_sz(unsigned int x) { return x & ub1; }
unsigned int or_sz(unsigned int x) { return x | ub1; }
unsigned int xor_sz(unsigned int x) { return x ^ ub1; }
unsigned int sub_sz(unsigned int x) { return x - ub1; }
/* The byte is the minuend here, and the result wraps when x is larger: ub1 = 1 and x = 2 give
   0xFFFF. */
unsigned int sub_zs(unsigned int x) { return ub1 - x; }
unsigned int add_gz(void) { return gb1 + ub1; }
unsigned int sub_gz(void) { return gb1 - ub1; }
unsigned int add_sc(unsigned int x) { return x + ((unsigned int)ub1 + (unsigned int)ub2); }
unsigned int sub_sc(unsigned int x) { return x - ((unsigned int)ub1 + (unsigned int)ub2); }
unsigned int or_sc(unsigned int x) { return x | ((unsigned int)ub1 + (unsigned int)ub2); }
unsigned int add_kz(void) { return 0x1234 + ub1; }

/* The high byte of the sum is dropped: 0x12FF + 1 gives 0x00. */
unsigned char low_add(int x, int y) { return (unsigned char)(x + y); }
unsigned char low_xor(int x) { return (unsigned char)(x ^ ga1); }
unsigned char low_and(void) { return (unsigned char)(gb1 & 0x00FF); }

void st_b_ss(int x, int y) { gbr = x + y; }
void st_a_ss(int x, int y) { gar = x - y; }
void st_b_bb(void) { gbr = gb1 ^ gb2; }
void st_a_ab(void) { gar = ga1 - gb2; }
void st_b_sk(int x) { gbr = x + 0x00FF; }
void st_a_ks(int x) { gar = 0xFF00 - x; }
/* The global is both operand and destination, so repeated calls accumulate. */
void inplace_b(int y) { gb1 = gb1 - y; }
void inplace_a(int y) { ga1 = ga1 + y; }
/* Sets the high byte and keeps the low one; a second call changes nothing. */
void inplace_ak(void) { ga1 = ga1 | 0xFF00; }
int local_ss(int x, int y) { int t; t = x - y; return t; }
int local_sg(int x) { int t; t = x & gb1; return t; }
/* Assigning to x changes the callee's own copy, not the caller's variable. */
int local_inplace(int x, int y) { x = x + y; return x; }
int local_inplace_sub(int x, int y) { x = x - y; return x; }
int local_inplace_k(int x) { x = x - 1; return x; }
int local_inplace_z(int x) { x = x + ub1; return x; }
int local_chain(int x, int y) { int t; t = (x + y) + 5; return t; }
