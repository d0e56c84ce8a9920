// The action templates of the code-generation grammar: the C++ functions
// that rule lines name ("post name(parameters)"). The generated action
// tables call a template with the rule's root node first and the rule's
// parameters after it. Each rule group defines its templates in a .cpp of
// this folder; no group's actions are built yet, so every rule's post-order
// action is the generated not-built entry.
#pragma once

#include "codegen/grammar/engine.h"
#include "codegen/grammar/reduce.h"
#include "codegen/grammar/core_actions.h"
#include "codegen/grammar/assign_actions.h"
#include "codegen/grammar/arith8_actions.h"
#include "codegen/grammar/arith16_actions.h"
#include "codegen/grammar/branch_actions.h"
#include "codegen/grammar/conditional8_actions.h"
#include "codegen/grammar/arithw_actions.h"
#include "codegen/grammar/conditional24_actions.h"
#include "codegen/grammar/shift_actions.h"
#include "codegen/grammar/members_actions.h"
#include "codegen/grammar/switch_actions.h"
#include "codegen/grammar/arith_assign_actions.h"
#include "codegen/grammar/call_actions.h"
#include "codegen/grammar/bitmasks_actions.h"
#include "codegen/grammar/bitfields_actions.h"
#include "codegen/grammar/mlib_actions.h"
// Defined in the traditional library only: its grammar alone names them.
#include "codegen/grammar/trad_call_actions.h"
#include "codegen/grammar/trad_cond_actions.h"
#include "codegen/grammar/trad_core_actions.h"
#include "codegen/grammar/trad_store_wide_actions.h"
#include "codegen/grammar/trad_muldiv16_actions.h"
#include "codegen/grammar/trad_arithw_actions.h"
#include "codegen/grammar/trad_assignw_actions.h"
#include "codegen/grammar/trad_arith_actions.h"
#include "codegen/grammar/trad_assign16_actions.h"
#include "codegen/grammar/trad_divmod8_actions.h"
#include "codegen/grammar/trad_float_actions.h"
#include "codegen/grammar/trad_shift_actions.h"
