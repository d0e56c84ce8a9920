
/* Copies a five-byte structure between access and banked memory, and through fp, which starts out
   pointing at fb. */
struct five { unsigned char b[5]; };
#pragma udata access acs
near struct five na;
#pragma udata
far struct five fa, fb;
far struct five *fp = &fb;
void acs_to_banked(void) { fa = na; }
void banked_to_banked(void) { fb = fa; }
void banked_to_acs(void) { na = fb; }
void through_pointer(void) { *fp = fa; }
