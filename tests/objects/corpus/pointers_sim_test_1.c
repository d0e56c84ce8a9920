
/* Takes addresses of far, near, program-memory and frame objects and stores them in global
   pointers, some of which are then read or written through. */
far unsigned int fi;
#pragma udata access acs
near unsigned int ni;
#pragma udata
rom unsigned int ri = 0x1234;
far unsigned int *fp;
far unsigned int *far *fpp;
rom unsigned int *rp;
far rom unsigned int *frp;
unsigned int arr[6];
void take_far(void) { fp = &fi; }
void take_near(void) { fp = &ni; }
void take_element(void) { fp = &arr[4]; }
void take_rom(void) { rp = &ri; frp = &ri; }
unsigned int through_far_rom(void) { frp = &ri; return *frp; }
/* The writes to second and first must leave third alone, so the result is v. */
unsigned int frame(unsigned int v) {
    unsigned int first; unsigned int second; unsigned int third;
    fp = &third; *fp = v;
    fp = &second; *fp = v ^ 0xFFFF;
    fp = &first; *fp = 7;
    return third;
}
unsigned int frame_second(unsigned int v) {
    unsigned int first; unsigned int second;
    fp = &second; *fp = v;
    fp = &first; *fp = 0;
    return second;
}
