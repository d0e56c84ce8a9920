// Action templates of the switch dispatch and of the statements marked by
// __builtin_enum_label.
#pragma once

namespace kz {

struct pcodell_t;

// The dispatch on a byte in W: one XORLW and BZ per case, each literal the
// XOR of the case value with the one before, then a branch to the default
// (or exit) label. With z_from_w the first XORLW 0 is left out, as Z already
// follows W.
void switch8(pcodell_t *p, int z_from_w);
// The dispatch on an n-byte value (2 to 4) of the leaf, at the kind of
// location `where` (LOC_ACCESS, LOC_BANKED, LOC_FSR0, LOC_TBLPTR).
void switch_wide(pcodell_t *p, int n, int where);
// The marked statement's code; its first instruction gets the label.
void enum_label_statement(pcodell_t *p);

}  // namespace kz
