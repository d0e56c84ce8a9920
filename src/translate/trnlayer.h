// The C-semantics layer's basic type objects.
#pragma once

#include "frontend/type.h"

namespace kz {

// The plain char type of the module, made when translation opens the module.
extern type_record *char_type;

}  // namespace kz
