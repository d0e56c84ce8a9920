
/* Applies float arithmetic, comparisons, compound assignment and stepping by one to parameters,
   globals, locals and pointer targets. */
float gf;
#pragma udata access fast
near float af;
#pragma udata
float add(float a, float b) { return a + b; }
float sub(float a, float b) { return a - b; }
float mul(float a, float b) { return a * b; }
float div(float a, float b) { return a / b; }
int lt(float a, float b) { return a < b; }
int gt(float a, float b) { return a > b; }
int le(float a, float b) { return a <= b; }
int ge(float a, float b) { return a >= b; }
int eq(float a, float b) { return a == b; }
int ne(float a, float b) { return a != b; }
/* Zero of either sign counts as false and gives 0. */
char nz(float a) { if (a) return 1; return 0; }
/* The sum stays in gf, so the next call starts from it. */
float addg(float b) { return gf += b; }
float subg(float b) { return gf -= b; }
float mula(float b) { return af *= b; }
float divp(float *p, float b) { *p /= b; return *p; }
/* Works on a local copy, so a is left as it was. */
float adds(float a, float b) { float v = a; v += b; return v; }
float preinc(void) { return ++gf; }
float predec(void) { return --af; }
void pstinc(void) { gf++; }
void pstdecp(float *p) { (*p)--; }
float incs(float a) { float v = a; ++v; return v; }
