
/* Copies a five-byte structure nested at offset 1 of another, from RAM and program memory,
   directly and through pointers, and reads single bytes of it. */
struct inner { unsigned char x[5]; };
struct outer { unsigned char a; struct inner in; unsigned char after[4]; };
far struct outer fo;
far struct inner dst;
far unsigned char guard;
rom struct outer ro = {1, {{2, 3, 4, 5, 6}}, {7, 8, 9, 10}};
void from_far(void) { dst = fo.in; }
void from_pointer(struct outer *p) { dst = p->in; }
void from_rom(void) { dst = ro.in; }
void from_rom_pointer(rom struct outer *q) { dst = q->in; }
unsigned char inner_byte(void) { return fo.in.x[3]; }
unsigned char inner_byte_ptr(struct outer *p) { return p->in.x[4]; }
/* With q at ro this gives 4. */
unsigned char inner_byte_rom(rom struct outer *q) { return q->in.x[2]; }
