/* Initialises automatic arrays and a struct with fewer values than they hold; the rest become
   zero. */
struct point { char x, y; int w; };

void f(void)
{
    int a[4] = {1, 2};
    char s[4] = "hi";
    struct point p = {5};
    long l = 7;
}
