// A front-end header that includes one of code generation, a layer above
// it: the layer check must refuse it (see tests/CMakeLists.txt).
#pragma once

#include "codegen/genkz.h"
#include "common/assert.h"
