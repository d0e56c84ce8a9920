/* Structure members: of structures in the stack frame, behind a pointer,
   and of the values functions return (3 bytes in the A bytes, 6 bytes
   copied into a temporary). */
struct pair { unsigned char a; unsigned char b; };
/* The int lies between two bytes, so an access at a wrong offset or of a wrong width picks up or
   damages a neighbour. */
struct wide { unsigned char a; unsigned int i; unsigned char z; };
struct three { unsigned char a, b, c; };
struct four { unsigned char a, b, c, d; };
struct six { unsigned char a, b, c, d, e, f; };
unsigned char g;
unsigned int gi;

/* g carries s.a out after s.b has been stored. The assertion on g reads what this call left, so it
   must directly follow the one that calls frame_pair. */
unsigned char frame_pair(unsigned char x) { struct pair s; s.a = 1; s.b = x; g = s.a; return s.b; }
unsigned int frame_wide(unsigned int x) { struct wide s; s.a = 3; s.i = x; s.z = 9; g = s.z; return s.i; }
unsigned char through_ptr(struct pair *p) { return p->b; }
unsigned int through_ptr_wide(struct wide *p) { return p->i; }
void store_ptr(struct pair *p, unsigned char v) { p->b = v; }
struct pair gp;
struct wide gw;
struct three make3(unsigned char x) { struct three t; t.a = 1; t.b = x; t.c = 3; return t; }
struct four make4(unsigned char x) { struct four t; t.a = 1; t.b = x; t.c = 3; t.d = 4; return t; }
struct six make6(unsigned char x) { struct six t; t.a = 1; t.b = 2; t.c = 3; t.d = 4; t.e = x; t.f = 6; return t; }
/* The member is selected from the returned value without a named variable; x comes back from the
   middle member, so the constants around it would reveal a wrong offset. */
unsigned char mem3(unsigned char x) { return make3(x).b; }
unsigned char mem4(unsigned char x) { return make4(x).b; }
unsigned char mem6(unsigned char x) { return make6(x).e; }

ASSERT(7, frame_pair(7))
ASSERT(1, g)
ASSERT(0x1234, frame_wide(0x1234))
ASSERT(9, g)
ASSERT(5, (gp.b = 5, through_ptr(&gp)))
ASSERT(0xBEEF, (gw.i = 0xBEEF, through_ptr_wide(&gw)))
ASSERT(8, (store_ptr(&gp, 8), gp.b))
ASSERT(42, mem3(42))
ASSERT(43, mem4(43))
ASSERT(44, mem6(44))
