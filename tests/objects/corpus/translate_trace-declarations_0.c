/* Defines a counter, a struct and add, then declares add again. */
static char count;
struct pair { char lo; int hi; } p;
int add(int a, char b)
{
    int sum = a + b;
    return sum;
}
extern int add(int a, char b);
