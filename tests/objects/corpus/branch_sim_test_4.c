
/* Stores truth values in 16-, 24- and 32-bit globals, ordinary and near. The result is 0 or 1, so
   the upper bytes must be cleared. */
int gi; short long gsl; long gl;
#pragma udata access fast
near int ni; near short long nsl; near long nl;
#pragma udata
/* A negative a stores 1, not a sign-extended value; b has no effect. */
void neg(signed char a, signed char b) { gi = a < 0; gsl = a < 0; gl = a < 0; ni = a < 0; nsl = a < 0; nl = a < 0; }
void lt(unsigned char a, unsigned char b) { gi = a < b; gsl = a < b; gl = a < b; ni = a < b; nsl = a < b; nl = a < b; }
void eq(unsigned char a, unsigned char b) { gi = a == b; gsl = a == b; gl = a == b; ni = a == b; nsl = a == b; nl = a == b; }
void ne(unsigned char a, unsigned char b) { gi = a != b; gsl = a != b; gl = a != b; ni = a != b; nsl = a != b; nl = a != b; }
void both(unsigned char a, unsigned char b) {
    gi = a && b; gsl = a && b; gl = a && b; ni = a && b; nsl = a && b; nl = a && b;
}
