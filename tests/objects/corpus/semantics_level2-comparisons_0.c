/* Compares a float with a constant and a signed char with an unsigned one. */
float reading;
signed char delta;
unsigned char raw;
char hit;
void compare(void)
{
    hit = reading == 1.5;
    hit = delta < raw;
}
