
/* Reads values through two levels of pointer, in data and program memory, near and far. pp16 and
   pp32 start as null, so they must be set before twice16 or twice32 runs. */
far unsigned int target16;
far unsigned long target32;
far unsigned int *far p16 = &target16;
far unsigned long *far p32 = &target32;
unsigned int **pp16;
unsigned long **pp32;
unsigned int twice16(void) { return **pp16; }
unsigned long twice32(void) { return **pp32; }
rom unsigned char rbytes[4] = {0x11, 0x22, 0x33, 0x44};
rom unsigned char *rom near_table[4] = {&rbytes[0], &rbytes[1], &rbytes[2], &rbytes[3]};
/* Element i points at rbytes[i], so far_twice(&far_table[2]) returns 0x33. */
far rom unsigned char *far rom far_table[4] = {&rbytes[0], &rbytes[1], &rbytes[2], &rbytes[3]};
unsigned char near_twice(rom unsigned char *rom *q) { return **q; }
unsigned char far_twice(far rom unsigned char *far rom *q) { return **q; }
