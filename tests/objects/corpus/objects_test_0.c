
/* Defines objects with and without initial values in RAM, program memory and named sections. */
char counter;
int table_size = 0x1234;
char buffer[8];
char *cursor = &buffer[2];
extern char remote;
/* remote is declared extern, so the linker supplies this address. */
char *remote_ref = &remote;
const rom char digits[4] = { '0', '1', '2', '3' };
rom char reserved[5];
#pragma udata access fast
near char flag;
#pragma udata
#pragma idata named_init
char named = 7;
#pragma idata
#pragma romdata consts
const rom int k = 0x0102;
#pragma romdata
const rom char *const rom greeting = "hi";
