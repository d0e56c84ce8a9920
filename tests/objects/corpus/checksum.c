/* Checksums over a buffer: an 8-bit sum, a 16-bit Fletcher sum and a
   running CRC-8 (polynomial 0x07). */
unsigned char buffer[32];
unsigned char length;

unsigned char sum8(void)
{
    unsigned char i, s = 0;
    for (i = 0; i < length; i++)
        s += buffer[i];
    return s;
}

unsigned int fletcher16(void)
{
    unsigned char i, a = 0, b = 0;
    for (i = 0; i < length; i++) {
        a += buffer[i];
        b += a;
    }
    return ((unsigned int)b << 8) | a;
}

unsigned char crc8(void)
{
    unsigned char i, bit, crc = 0;
    for (i = 0; i < length; i++) {
        crc ^= buffer[i];
        for (bit = 0; bit < 8; bit++) {
            if (crc & 0x80)
                crc = (crc << 1) ^ 0x07;
            else
                crc = crc << 1;
        }
    }
    return crc;
}
