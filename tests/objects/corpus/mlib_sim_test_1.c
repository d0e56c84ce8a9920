
/* Divides stack addresses by d, which must be nonzero; addr and addr0 return such addresses
   undivided. */
unsigned int quot(unsigned int d) { char v[6]; v[0] = 0; return (unsigned int)&v[3] / d; }
unsigned int addr(unsigned int d) { char v[6]; v[0] = 0; return (unsigned int)&v[3]; }
unsigned int quot0(unsigned int d) { return (unsigned int)&d / d; }
unsigned int addr0(unsigned int d) { return (unsigned int)&d; }
