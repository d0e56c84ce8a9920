/* Leaves the type out of two declarations and checks through array sizes that each is two bytes
   wide. */
const limit = 100;
static counter;
unsigned ticks;
char limit_is_int[sizeof limit == 2];
char counter_is_int[sizeof counter == 2];
char ticks_is_int[sizeof ticks == 2];
void use(void)
{
    counter = limit;
}
