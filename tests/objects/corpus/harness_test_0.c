
/* Loops forever, calls itself without returning, or leaves FSR1 advanced by one. */
void spin(void)
{
    _asm
    again:
        bra again
    _endasm
}
void deep(void)
{
    _asm
    down:
        rcall down
    _endasm
}
void skew(void)
{
    _asm
        movf POSTINC1, 1, 0
    _endasm
}
