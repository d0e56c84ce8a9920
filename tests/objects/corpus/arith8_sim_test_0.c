
/*
 * Declares signed and unsigned byte variables in access RAM, ordinary RAM and program memory.
 */
#pragma udata access acc
near unsigned char ga;
near signed char gs;
#pragma udata
unsigned char ba;
signed char bs;
unsigned char pv;
rom unsigned char rv;
