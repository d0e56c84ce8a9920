/* Uses a plain return in a function of type int. */
int f(void)
{
    return;
}
