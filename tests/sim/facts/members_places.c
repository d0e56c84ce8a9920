/* Members at every offset of structures in the stack frame (at frame offset
   0 and above it) and behind pointers (to a global and to a local): byte,
   int, short long and long members written and read back, and a member
   changed in place. */
struct mix { unsigned char a; unsigned int i; unsigned short long s; unsigned long l; unsigned char z; };
/* The assertions on gm form a sequence: fill sets it, the ptr functions read it, change alters it,
   and the last ones read the altered members. Reordering them breaks the expected values. */
struct mix gm;
unsigned char gz;

/* The sum widens from left to right, from byte to int to 24 and then 32 bits. For k = 5 it is 5 +
   0x1235 + 0x56789A + 0xBCDEF0ED + 6 = 0xBD357BC7. */
unsigned long frame0(unsigned char k) {
    struct mix m; m.a = k; m.i = 0x1234; m.s = 0x56789A; m.l = 0xBCDEF012; m.z = k + 1;
    m.i += 1; m.l ^= 0xFF;
    return m.a + m.i + m.s + m.l + m.z;
}
/* pad takes the first place in the frame and moves m beyond offset 0; being zero, it joins the sum
   without changing it. */
unsigned long frame_above(unsigned char k) {
    unsigned char pad; struct mix m; pad = 0; m.a = k; m.i = 0x1234; m.s = 0x56789A; m.l = 0xBCDEF012; m.z = k + 1;
    m.i += 1; m.l ^= 0xFF;
    return m.a + m.i + m.s + m.l + m.z + pad;
}
unsigned char frame_a(void) { struct mix m; m.a = 7; m.z = 9; return m.a; }
unsigned char frame_z(void) { unsigned char pad; struct mix m; pad = 0; m.a = 7; m.z = 9; return m.z + pad; }
/* The neighbours hold 0xFF and 0. As s is written after i, a store to s that reached too low would
   spoil 0xBEEF. */
unsigned int frame_i(void) { struct mix m; m.a = 0xFF; m.i = 0xBEEF; m.s = 0; return m.i; }
unsigned short long frame_s(void) { unsigned char pad; struct mix m; pad = 0; m.i = 0; m.s = 0xABCDEF; m.l = 0; return m.s; }
/* All-ones values on both sides of l would show up in the result if the four-byte read were
   shifted. */
unsigned long frame_l(void) { struct mix m; m.s = 0xFFFFFF; m.l = 0x01020304; m.z = 0xFF; return m.l; }
void fill(struct mix *p, unsigned char k) { p->a = k; p->i = 0x1234; p->s = 0x56789A; p->l = 0xBCDEF012; p->z = k + 1; }
unsigned long sum(struct mix *p) { return p->a + p->i + p->s + p->l + p->z; }
/* The three members are updated in place, so the effect outlasts the call: after fill with 0x11, z
   goes from 0x12 to 0x13. */
unsigned long change(struct mix *p) { p->i += 1; p->l ^= 0xFF; p->z++; return sum(p); }
/* The result of change is dropped and m is summed again, which shows that the writes through the
   pointer reached the local itself. For k = 0x21, z ends as 0x23. */
unsigned long local_through(unsigned char k) { unsigned char pad; struct mix m; pad = 0; fill(&m, k); change(&m); return sum(&m) + pad; }
unsigned char ptr_z(struct mix *p) { return p->z; }
unsigned short long ptr_s(struct mix *p) { return p->s; }
unsigned long ptr_l(struct mix *p) { return p->l; }

ASSERT(0x1234 + 1 + 0x56789A + (0xBCDEF012 ^ 0xFF) + 5 + 6, frame0(5))
ASSERT(0x1234 + 1 + 0x56789A + (0xBCDEF012 ^ 0xFF) + 5 + 6, frame_above(5))
ASSERT(7, frame_a())
ASSERT(9, frame_z())
ASSERT(0xBEEF, frame_i())
ASSERT(0xABCDEF, frame_s())
ASSERT(0x01020304, frame_l())
ASSERT(0x1234 + 0x56789A + 0xBCDEF012 + 0x11 + 0x12, (fill(&gm, 0x11), sum(&gm)))
ASSERT(0x12, ptr_z(&gm))
ASSERT(0x56789A, ptr_s(&gm))
ASSERT(0xBCDEF012, ptr_l(&gm))
ASSERT(0x1235 + 0x56789A + (0xBCDEF012 ^ 0xFF) + 0x11 + 0x13, change(&gm))
ASSERT(0x13, gm.z)
ASSERT(0x1235, gm.i)
ASSERT(0x1235 + 0x56789A + (0xBCDEF012 ^ 0xFF) + 0x21 + 0x23, local_through(0x21))

/* Members of structures in access RAM and in program memory, directly and
   through pointers, and of frame copies of a structure. */
#pragma udata access fast
near struct mix na;
#pragma udata
/* The initializers follow the member order, and their bytes differ from one another, so a read at
   a wrong offset gives a different value. */
rom struct mix rm = {1, 0x2345, 0x6789AB, 0xCDEF0123, 0x45};
struct mix bm;
/* na keeps its contents between assertions: np_z later reads the 9 stored here, and np_l raises
   the value left by na_l to 0x11223345. */
unsigned char na_z(void) { na.a = 3; na.z = 9; return na.z; }
unsigned long na_l(void) { na.l = 0x11223344; return na.l; }
unsigned char rm_z(void) { return rm.z; }
unsigned long rm_l(void) { return rm.l; }
unsigned short long rm_s(void) { return rm.s; }
unsigned int rm_i(rom struct mix *p) { return p->i; }
unsigned char rm_pz(rom struct mix *p) { return p->z; }
unsigned long rm_pl(rom struct mix *p) { return p->l; }
unsigned char np_z(near struct mix *p) { return p->z; }
unsigned long np_l(near struct mix *p) { p->l += 1; return p->l; }
/* The write goes through p but the read goes to na directly, so the result is 0x7777 only when p
   points to na. */
unsigned int np_i(near struct mix *p) { p->i = 0x7777; return na.i; }
unsigned char local_copy(void) { struct mix m; m = bm; return m.z; }
unsigned long local_copy_l(void) { unsigned char pad; struct mix m; pad = 0; m = bm; return m.l + pad; }
/* The whole structure travels to the frame and back with z replaced, so the other members of bm
   keep their values. */
unsigned char copy_back(unsigned char v) { struct mix m; m = bm; m.z = v; bm = m; return bm.z; }
ASSERT(9, na_z())
ASSERT(0x11223344, na_l())
ASSERT(0x45, rm_z())
ASSERT(0xCDEF0123, rm_l())
ASSERT(0x6789AB, rm_s())
ASSERT(0x2345, rm_i(&rm))
ASSERT(0x45, rm_pz(&rm))
ASSERT(0xCDEF0123, rm_pl(&rm))
ASSERT(9, np_z(&na))
ASSERT(0x11223345, np_l(&na))
ASSERT(0x7777, np_i(&na))
ASSERT(0x5A, (bm.z = 0x5A, local_copy()))
ASSERT(0x01020304, (bm.l = 0x01020304, local_copy_l()))
ASSERT(0x66, copy_back(0x66))

/* Nested structures and arrays of structures in the frame and behind
   pointers, the address of an inner structure, and an inner copy. */
struct in { unsigned char x; unsigned int y; };
/* i and j have the same type, so only their offsets tell them apart; the functions below store
   different values in the two. */
struct out { unsigned char a; struct in i; struct in j; unsigned long l; };
struct out go;
/* For v = 0x1234, o.j.y is 0x1235 and o.i.x is 2, giving 0x1237. */
unsigned int nest_frame(unsigned int v) { struct out o; o.a = 1; o.i.x = 2; o.i.y = v; o.j.x = 3; o.j.y = v + 1; o.l = 5; return o.j.y + o.i.x; }
unsigned char nest_frame_x(void) { unsigned char pad; struct out o; pad = 0; o.i.x = 0x21; o.j.x = 0x43; return o.j.x + pad; }
/* k has to be 0 to 2. The element is chosen at run time and indexed twice, once for each member: k
   = 1 gives 20 + 2 = 22. */
unsigned int arr_frame(unsigned char k) { struct in a[3]; a[0].y = 10; a[1].y = 20; a[2].y = 30; a[0].x = 1; a[1].x = 2; a[2].x = 3; return a[k].y + a[k].x; }
unsigned int nest_ptr(struct out *p) { p->j.y += 7; return p->j.y; }
/* The result points into *p and not to a copy, so it is valid only as long as the structure p
   points to. */
struct in *inner(struct out *p) { return &p->j; }
unsigned int via_inner(void) { go.j.y = 100; return inner(&go)->y; }
/* The cast keeps the low byte of 0x1234, so the sum is 9 + 0x34 = 0x3D. */
unsigned char copy_in(void) { struct out o; struct in t; o.j.x = 9; o.j.y = 0x1234; t = o.j; return t.x + (unsigned char)t.y; }
ASSERT(0x1237, nest_frame(0x1234))
ASSERT(0x43, nest_frame_x())
ASSERT(11, arr_frame(0))
ASSERT(22, arr_frame(1))
ASSERT(33, arr_frame(2))
ASSERT(17, (go.j.y = 10, nest_ptr(&go)))
ASSERT(100, via_inner())
ASSERT(0x3D, copy_in())
