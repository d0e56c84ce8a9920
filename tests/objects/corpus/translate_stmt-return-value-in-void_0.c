/* Gives a value to the return statement of a void function. */
void f(void)
{
    return 1;
}
