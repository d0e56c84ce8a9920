// Action templates of the traditional 24- and 32-bit compound
// multiplication, division and remainder assignments, through the
// math-library routines or in place by a constant, and of the 32-bit frame
// variable at offset 0 combined with a RAM variable. They are compiled into
// the traditional compiler's library alone.
#pragma once

namespace kz {

struct pcodell_t;

// What the rule's result is: the variable itself (its location copied
// from the lvalue's address), only the code (a math-library or
// pointer-register result, or a statement), or the remainder by a constant
// also copied into the place the parent chose, in access or banked RAM.
enum { TAW_OBJECT, TAW_NONE, TAW_COPY, TAW_COPY_BANKED };

// x op= y of n bytes for the root's *=, /= or %=. places is "L,R": the
// lvalue L, A (an access-RAM address), K (a banked address), F (behind
// FSR0) or T (behind TBLPTR); the operand R, a, b, B or S as for
// trad_aw_through_routine, or k (a constant, in place where it can be).
// The lvalue's pointer register is loaded last, just before the service.
void trad_aaw_routine(pcodell_t *p, int n, const char *places, int result);

// The 32-bit frame variable at offset 0 op= a 32-bit access-RAM variable:
// FSR2 walks the four bytes and comes back to the frame base.
void trad_aaw_frame0_with_ram(pcodell_t *p);

}  // namespace kz
