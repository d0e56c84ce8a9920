/* Shifts by zero, which keeps each value; port is volatile, so it is still accessed. */
char c;
int n;
volatile char port;
void shift(void)
{
    c = c << 0;
    n >>= 0;
    port <<= 0;
    port = port >> 0;
}
