#pragma udata buffers
char rx[4];
#pragma code fast = 0x200
void isr(void)
{
}
#pragma tmpdata isr_scratch
#pragma udata
char flag;
