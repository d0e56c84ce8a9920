/* Adds, compares and negates char-sized operands, storing each result in an int. */
char a, b;
int r;
void mix(void)
{
    r = a + b;
    r = a < b;
    r = -(unsigned char)200;
}
