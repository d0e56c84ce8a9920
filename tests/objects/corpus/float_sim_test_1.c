
/* Uses the old value of a postfix step while the stepped object takes the new one. */
float gx, gy, sx;
#pragma udata access fast
near float ax, ay;
#pragma udata
rom float rx = 0;
float id(float v) { return v; }
/* With ax at 1.5, gy and the result are 1.5 and ax ends at 2.5. */
float ainc(void) { gy = ax++; return gy; }
float adec(void) { return id(ax--); }
float ginc(void) { return gx++; }
float gdec(void) { ay = gx--; return ay; }
float sinc(float v) { gy = v++; sx = v; return gy; }
float sdec(float v) { float w = v--; sx = v; return w; }
float pinc(float *p) { return (*p)++; }
float pdec(float *p) { return id((*p)--); }
float rinc(void) { return rx++; }
float rdec(void) { ay = rx--; return ay; }
float *gq;
float pstore(float *p) { gq = &gy; *gq = (*p)++; return gy; }
float aop(void) { return ax++ * 2.0f; }
/* For v = 3 this returns 6 and leaves 2 in sx. */
float sop(float v) { float w = v-- * 2.0f; sx = v; return w; }
