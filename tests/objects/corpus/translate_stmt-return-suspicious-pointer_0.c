/* Returns an int argument from a function of pointer type. */
int *f(int i)
{
    return i;
}
