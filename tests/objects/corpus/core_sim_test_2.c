
/* Returns 16-, 24- and 32-bit globals from ordinary and access memory. */
int gi;
short long gsl;
long gl;
#pragma udata access fast
near int ni;
near long nl;
#pragma udata
int r_gi(void) { return gi; }
short long r_gsl(void) { return gsl; }
long r_gl(void) { return gl; }
int r_ni(void) { return ni; }
long r_nl(void) { return nl; }
