// A traditional-grammar header that includes the engine, the shared
// templates and a header of its own folder, which the layer check lets
// pass, and the extended grammar's header, which it must refuse (see
// tests/CMakeLists.txt).
#pragma once

#include "codegen/grammar/engine/reduce.h"
#include "codegen/grammar/extended/actions.h"
#include "codegen/grammar/shared/core_actions.h"
#include "codegen/grammar/traditional/trad_frame.h"
