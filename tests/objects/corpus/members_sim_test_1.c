
/* Stores one long into members of several widths, in near, far and stack instances of a structure,
   and reads them back. */
struct small {
    unsigned char a; unsigned int b; unsigned short long c; unsigned long d;
    unsigned char gap[74];
    unsigned char y; unsigned int z;
};
#pragma udata access acs
near struct small ns;
#pragma udata
far struct small fs;
far unsigned long out_d;
far unsigned int out_z;
far unsigned char out_a, out_y;
/* Each member keeps the low bytes that fit: 0x12345678 leaves 0x78 in a, 0x5678 in b and 0x345678
   in c. */
void set_near(unsigned long v) { ns.a = v; ns.b = v; ns.c = v; ns.d = v; ns.y = v; ns.z = v; }
void set_far(unsigned long v) { fs.a = v; fs.b = v; fs.c = v; fs.d = v; fs.y = v; fs.z = v; }
unsigned long near_d(void) { return ns.d; }
unsigned short long near_c(void) { return ns.c; }
unsigned int near_z(void) { return ns.z; }
unsigned long far_d(void) { return fs.d; }
unsigned short long far_c(void) { return fs.c; }
unsigned int far_z(void) { return fs.z; }
/* The local s is gone after the return, so its members are copied out first. */
unsigned long frame(unsigned long v) {
    struct small s;
    s.a = 0x5A; s.b = v; s.c = v; s.d = v; s.y = 0xA5; s.z = v;
    out_a = s.a; out_y = s.y; out_z = s.z; out_d = s.d;
    return s.c;
}
