
/* Chooses between two assignments by gc, using the conditional operator as a statement. */
unsigned char gc, gd;
int gi;
void sel8(void) { gc ? (void)(gd = 1) : (void)(gd = 2); }
/* -1 sets both bytes of gi. */
void sel16(void) { gc ? (void)(gi = 0x1234) : (void)(gi = -1); }
