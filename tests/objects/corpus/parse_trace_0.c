/* Returns a + 1 for a nonzero byte and 0 for zero. */
typedef unsigned char byte;
int f(byte a)
{
    if (a)
        return a + 1;
    return 0;
}
