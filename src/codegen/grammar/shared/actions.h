// The action templates of the code-generation grammar: the C++ functions
// that rule lines name ("post name(parameters)"). The generated action
// tables call a template with the rule's root node first and the rule's
// parameters after it. Each rule group defines its templates in a .cpp of
// this folder; no group's actions are built yet, so every rule's post-order
// action is the generated not-built entry.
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
// Defined in the traditional library only: its grammar alone names them.
#include "codegen/grammar/traditional/trad_call_actions.h"
#include "codegen/grammar/traditional/trad_cond_actions.h"
#include "codegen/grammar/traditional/trad_core_actions.h"
#include "codegen/grammar/traditional/trad_store_wide_actions.h"
#include "codegen/grammar/traditional/trad_muldiv16_actions.h"
#include "codegen/grammar/traditional/trad_arithw_actions.h"
#include "codegen/grammar/traditional/trad_assignw_actions.h"
#include "codegen/grammar/traditional/trad_arith_actions.h"
#include "codegen/grammar/traditional/trad_assign16_actions.h"
#include "codegen/grammar/traditional/trad_divmod8_actions.h"
#include "codegen/grammar/traditional/trad_float_actions.h"
#include "codegen/grammar/traditional/trad_shift_actions.h"
