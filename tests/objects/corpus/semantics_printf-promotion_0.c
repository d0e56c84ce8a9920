/* Passes a char as the variable argument of two variadic functions. */
int printf(const rom char *fmt, ...);
void trace(const rom char *fmt, ...);
char key;
void report(void)
{
    printf("%c", key);
    trace("%c", key);
}
