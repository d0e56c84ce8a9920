/* Runs each loop form and an if over one char. */
char a;
void f(void)
{
    while (a)
        a--;
    do
        a++;
    while (a < 5);
    for (;;)
        break;
    if (a)
        a = 0;
}
