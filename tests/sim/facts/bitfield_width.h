/* A bit-field f of FACT_TYPE, FACT_WIDTH bits wide, in struct FACT_TAG
   in the stack frame, with FACT_LO bits of the field lo below it and
   FACT_HI bits of hi above it (none where 0): in a structure at frame
   offset 0 and in one above it (the functions <op><tag>z and <op><tag>o,
   as stb1z): a computed value and a constant stored and read back (st,
   sk: cut to the field, sign-extended), the neighbours, filled with ones
   first, left alone (gl and gh hold them after), the value of the
   assignment (av), and ++/-- whose old value is used (pi, pd: the old
   value in gold). The file declares gl, gh and gold; this header
   undefines FACT_TYPE and FACT_TAG, bitfield_widths.h the rest. */
#include "fact_names.h"
#define T FACT_TYPE
#define F(op, at) FACT_NAME3(op, FACT_TAG, at)
struct FACT_TAG {
#if FACT_LO
    unsigned char lo : FACT_LO;
#endif
    T f : FACT_WIDTH;
#if FACT_HI
    unsigned char hi : FACT_HI;
#endif
};
#if FACT_LO && FACT_HI
#define FILL s.lo = 0xFF; s.hi = 0xFF;
#define SEEN gl = s.lo; gh = s.hi;
#elif FACT_LO
#define FILL s.lo = 0xFF;
#define SEEN gl = s.lo; gh = 0;
#elif FACT_HI
#define FILL s.hi = 0xFF;
#define SEEN gl = 0; gh = s.hi;
#else
#define FILL
#define SEEN gl = 0; gh = 0;
#endif
T F(st, z)(unsigned char v) { struct FACT_TAG s; FILL s.f = v; SEEN return s.f; }
T F(sk, z)(void) { struct FACT_TAG s; FILL s.f = 90; SEEN return s.f; }
T F(av, z)(unsigned char v) { struct FACT_TAG s; FILL return s.f = v; }
T F(pi, z)(unsigned char v) { struct FACT_TAG s; FILL s.f = v; gold = s.f++; SEEN return s.f; }
T F(pd, z)(unsigned char v) { struct FACT_TAG s; FILL s.f = v; gold = s.f--; SEEN return s.f; }
T F(st, o)(unsigned char v) { unsigned char pad; struct FACT_TAG s; pad = 1; FILL s.f = v; SEEN return s.f; }
T F(sk, o)(void) { unsigned char pad; struct FACT_TAG s; pad = 1; FILL s.f = 90; SEEN return s.f; }
T F(av, o)(unsigned char v) { unsigned char pad; struct FACT_TAG s; pad = 1; FILL return s.f = v; }
T F(pi, o)(unsigned char v) { unsigned char pad; struct FACT_TAG s; pad = 1; FILL s.f = v; gold = s.f++; SEEN return s.f; }
T F(pd, o)(unsigned char v) { unsigned char pad; struct FACT_TAG s; pad = 1; FILL s.f = v; gold = s.f--; SEEN return s.f; }
#undef T
#undef F
#undef FILL
#undef SEEN
#undef FACT_TYPE
#undef FACT_TAG
