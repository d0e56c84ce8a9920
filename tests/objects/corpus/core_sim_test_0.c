
/* Returns constants of 8 to 32 bits, among them the limits of several types and values with zero
   or all-ones bytes. */
unsigned char uc_zero(void) { return 0; }
unsigned char uc_max(void) { return 255; }
unsigned char uc_mid(void) { return 0x5A; }
signed char sc_min(void) { return -128; }
signed char sc_m1(void) { return -1; }
int i_zero(void) { return 0; }
int i_m1(void) { return -1; }
int i_00ff(void) { return 0x00FF; }
/* In a 16-bit int this bit pattern is -256. */
int i_ff00(void) { return 0xFF00; }
int i_min(void) { return -32768; }
unsigned int ui_mixed(void) { return 0x1234; }
short long sl_min(void) { return -8388608; }
short long sl_mixed(void) { return 0x12FF00; }
unsigned short long usl_max(void) { return 0xFFFFFF; }
long l_high(void) { return 0x12000000; }
/* Written as a subtraction because 2147483648 does not fit a signed 32-bit long. */
long l_min(void) { return -2147483647 - 1; }
long l_m1(void) { return -1; }
unsigned long ul_mixed(void) { return 0x89ABCDEF; }
