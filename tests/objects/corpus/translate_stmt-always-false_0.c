/* Branches on constant zero, so f always leaves a at 2. */
char a;
void f(void)
{
    if (0)
        a = 1;
    if (0)
        a = 1;
    else
        a = 2;
}
