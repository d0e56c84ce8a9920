// Code generation outside the grammar folders calls the engine's entry
// points alone: the layer check must refuse this include of a template.
#pragma once

#include "codegen/grammar/engine/gencode.h"
#include "codegen/grammar/traditional/trad_core_actions.h"
