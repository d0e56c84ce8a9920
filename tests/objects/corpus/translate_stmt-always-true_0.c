/* Branches on a constant one, so f always leaves a at 1. */
char a;
void f(void)
{
    if (1)
        a = 1;
    else
        a = 2;
}
