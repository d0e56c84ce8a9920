// The action templates that both grammars' rules name: the C++ functions
// that rule lines name ("post name(parameters)"). The generated action
// tables call a template with the rule's root node first and the rule's
// parameters after it. Each rule group defines its templates in a .cpp of
// this folder; a grammar's own templates are declared in its folder's
// actions.h, which includes this one.
#pragma once

#include "codegen/grammar/engine/engine.h"
#include "codegen/grammar/engine/reduce.h"
#include "codegen/grammar/shared/core_actions.h"
#include "codegen/grammar/shared/assign_actions.h"
#include "codegen/grammar/shared/arith8_actions.h"
#include "codegen/grammar/shared/arith16_actions.h"
#include "codegen/grammar/shared/branch_actions.h"
#include "codegen/grammar/shared/conditional8_actions.h"
#include "codegen/grammar/shared/arithw_actions.h"
#include "codegen/grammar/shared/conditional24_actions.h"
#include "codegen/grammar/shared/shift_actions.h"
#include "codegen/grammar/shared/members_actions.h"
#include "codegen/grammar/shared/switch_actions.h"
#include "codegen/grammar/shared/arith_assign_actions.h"
#include "codegen/grammar/shared/call_actions.h"
#include "codegen/grammar/shared/bitmasks_actions.h"
#include "codegen/grammar/shared/bitfields_actions.h"
#include "codegen/grammar/shared/mlib_actions.h"
