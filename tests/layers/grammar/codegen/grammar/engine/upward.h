// The engine stands on the rest of code generation alone: the layer check
// must refuse this include of the shared templates.
#pragma once

#include "codegen/genkz.h"
#include "codegen/grammar/shared/actions.h"
