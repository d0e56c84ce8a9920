// A front-end header that includes the options, a layer below it: the
// layer check must let it pass (see tests/CMakeLists.txt).
#pragma once

#include "options/options.h"
