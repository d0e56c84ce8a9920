/* Passes and assigns values between char, int pointer and pointer to const int. */
unsigned char level;
char out;
int *ip;
const int *cip;
void show(int *p);
void update(void)
{
    show(out);
    show(cip);
    ip = cip;
    cip = ip;
    out = missing(out);
    out = -level;
}
