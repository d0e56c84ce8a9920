// Widths of constant type codes.
#pragma once

namespace kz {

// Bits of a constant's type code: 16 for int codes, 24 for short long, 32
// for long and float, 8 for every other code.
int nbits_in_type(int type);

}  // namespace kz
