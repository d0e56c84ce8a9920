/* Reads a program-memory table by index; i must be 0 or 1. */
const rom char table[2] = { 1, 2 };
char pick(char i)
{
    return table[i];
}
void main(void)
{
    pick(1);
}
