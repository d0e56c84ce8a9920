// The tree grammar's services for the rest of the compiler.
#pragma once

namespace kz {

// The default range of objects and functions in program memory: NEAR_RANGE
// unless the large memory model asked for FAR_RANGE.
void set_default_rom_range(int range);
int get_default_rom_range();

}  // namespace kz
