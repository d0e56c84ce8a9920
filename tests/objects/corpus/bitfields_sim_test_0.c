
/* Packs signed and unsigned bit-fields in groups of eight bits, with instances in access RAM,
   ordinary RAM and program memory. */
struct f {
    unsigned int ua:1; unsigned int ub:3; signed int sc:1; signed int sd:3;
    unsigned int ue:7; unsigned int uy:1;
    signed int sf:2; unsigned int ug:5; unsigned int uh:1;
    unsigned int ul:2; signed int sm:6;
};
#pragma udata access fast
near struct f ga;
#pragma udata
struct f gb, gs, gp;
struct f *p;
/* Values follow field order, so ue holds 0x25 and sm holds 21. */
rom struct f gr = {1, 5, 0, 3, 0x25, 1, 1, 17, 1, 2, 21};
