// The options lie below the front end: the layer check must refuse this
// include of a front-end header (see tests/CMakeLists.txt).
#pragma once

#include "common/list.h"
#include "frontend/symtbl.h"
