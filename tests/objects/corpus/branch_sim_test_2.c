
/* Tests OR chains over globals; the volatile v is read just when x is zero. */
unsigned char x, y, z;
volatile unsigned char v;
unsigned char any3(void) { if (x || y || z) return 1; return 0; }
unsigned char any_volatile(void) { if (x || v) return 1; return 0; }
