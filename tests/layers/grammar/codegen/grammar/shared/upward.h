// The shared templates stand on the engine, below both grammars: the layer
// check must refuse this include of a grammar's header.
#pragma once

#include "codegen/grammar/engine/engine.h"
#include "codegen/grammar/traditional/actions.h"
