/* Declares one local with overlay storage and does nothing else. */
void f(void)
{
    overlay int a;
}
