
/* Spaces members so that e lies at offset 255, f at 256 and z at 300. */
struct big {
    unsigned char a; unsigned int b; unsigned short long c; unsigned long d;
    unsigned char gap[245];
    unsigned char e; unsigned int f; unsigned short long g; unsigned long h;
    unsigned char gap2[35];
    unsigned int z;
};
