// The basic type objects shared by translation and the symbol table.
#include "translate/trnlayer.h"

namespace kz {

type_record *char_type = nullptr;

}  // namespace kz
