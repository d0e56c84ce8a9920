
/* Returns a six-byte structure, floating constants and an array element; the parameters affect no
   result. */
struct six { unsigned char b[6]; };
struct six gs6;
struct six r_six(void) { return gs6; }
struct six r_six1(unsigned char x) { return gs6; }
struct six r_six8(long a, long b) { return gs6; }
float r_float(void) { return 1.5; }
double r_neg(void) { return -2.0; }
long a3[3];
long r_element(void) { return a3[2]; }

