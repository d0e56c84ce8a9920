// The default range of program-memory objects and functions.
#include "frontend/type.h"
#include "translate/ptrans.h"

namespace kz {

namespace {
int s_default_rom_range = NEAR_RANGE;
}  // namespace

void set_default_rom_range(int range) { s_default_rom_range = range; }
int get_default_rom_range() { return s_default_rom_range; }

}  // namespace kz
