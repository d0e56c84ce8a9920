/* Divides a signed int by an unsigned one; i is converted to unsigned first. */
int i;
unsigned u;
void f(void)
{
    i /= u;
    i %= u;
    i /= 3;
}
