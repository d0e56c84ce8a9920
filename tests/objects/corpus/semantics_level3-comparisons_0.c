/* Compares float, mixed-sign and constant operands in turn; hit keeps only the last result. */
float reading;
signed char delta;
unsigned char raw;
int count;
unsigned int limit;
char hit;
void compare(void)
{
    hit = reading == 1.5;
    hit = reading != 0.0;
    hit = delta < raw;
    hit = count == limit;
    hit = count >= 10;
    hit = raw > 3;
    hit = raw > 3u;
}
