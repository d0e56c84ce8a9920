
/* Computes 16-bit sums, differences and bitwise results whose operands come from parameters,
   ordinary globals, near globals, a pointer target, a program-memory word and constants. No
   function calls another or writes a global, so a result depends on the arguments and on what the
   globals hold at the time. Apart from rt, the globals have no initialiser and must be loaded
   before the functions that read them give a chosen result. Subtraction appears with the operands
   in both orders because, unlike the other operators, it does not commute. */
int gb1, gb2;
unsigned int ugb;
#pragma udata access fast
near int ga1, ga2;
near unsigned int uga;
#pragma udata
rom int rt = 0x1234;

int add_ss(int a, int b) { return a + b; }
int sub_ss(int a, int b) { return a - b; }
int and_ss(int a, int b) { return a & b; }
int or_ss(int a, int b) { return a | b; }
int xor_ss(int a, int b) { return a ^ b; }
unsigned int uadd_ss(unsigned int a, unsigned int b) { return a + b; }
unsigned int usub_ss(unsigned int a, unsigned int b) { return a - b; }
unsigned int uxor_ss(unsigned int a, unsigned int b) { return a ^ b; }

int add_bb(void) { return gb1 + gb2; }
int sub_bb(void) { return gb1 - gb2; }
int and_bb(void) { return gb1 & gb2; }
int or_aa(void) { return ga1 | ga2; }
int sub_aa(void) { return ga1 - ga2; }
int add_ab(void) { return ga1 + gb2; }
int sub_ba(void) { return gb1 - ga2; }
int sub_ab(void) { return ga1 - gb2; }
unsigned int uxor_ab(void) { return uga ^ ugb; }

int add_bs(int y) { return gb1 + y; }
int sub_bs(int y) { return gb1 - y; }
int sub_sb(int x) { return x - gb2; }
int xor_sa(int x) { return x ^ ga2; }
int sub_as(int y) { return ga1 - y; }
int sub_sa(int x) { return x - ga2; }
int or_as(int y) { return ga1 | y; }
unsigned int usub_sb(unsigned int x) { return x - ugb; }

int add_ps(int *p, int y) { return *p + y; }
int sub_ps(int *p, int y) { return *p - y; }
/* The pointer is the first parameter but the second operand: with 3 at p and x = 10 the result is
   7. */
int sub_sp(int *p, int x) { return x - *p; }
int and_ps(int *p, int y) { return *p & y; }

int sub_rs(int y) { return rt - y; }
int add_rs(int y) { return rt + y; }
int sub_sr(int x) { return x - rt; }

int add_0(int x) { return x + 0; }
int add_1(int x) { return x + 1; }
int add_2(int x) { return x + 2; }
int sub_1(int x) { return x - 1; }
int and_00ff(int x) { return x & 0x00FF; }
/* Clears the low byte and keeps the high one: 0x1234 gives 0x1200. */
int and_ff00(int x) { return x & 0xFF00; }
int and_ffff(int x) { return x & 0xFFFF; }
int or_00ff(int x) { return x | 0x00FF; }
int or_ff00(int x) { return x | 0xFF00; }
int xor_ffff(int x) { return x ^ 0xFFFF; }
int xor_ff(int x) { return x ^ 0xFF; }
/* Adding 0xFF00 leaves the low byte alone and lowers the high byte by one, modulo 16 bits: 0x1234
   gives 0x1134. */
int add_ff00(int x) { return x + 0xFF00; }
int sub_ff(int x) { return x - 0xFF; }
/* Subtracting from all ones never borrows, so the result is the complement of x: 0x1234 gives
   0xEDCB. */
unsigned int ursub_ffff(unsigned int x) { return 0xFFFFu - x; }
/* Modulo 16 bits this flips the top bit alone: 0x9000 gives 0x1000. */
unsigned int uadd_8000(unsigned int x) { return x + 0x8000u; }
int add_b_1234(void) { return gb1 + 0x1234; }
int sub_b_1(void) { return gb1 - 1; }
int rsub_b_ff00(void) { return 0xFF00 - gb1; }
int or_a_1200(void) { return ga1 | 0x1200; }
int and_a_12ff(void) { return ga1 & 0x12FF; }
int sub_a_8000(void) { return ga1 - 0x8000; }
int rsub_a_1(void) { return 1 - ga1; }
