// The action templates the traditional grammar's rules name: the shared
// ones and those of this folder, which the traditional library alone
// defines. The generated action tables of the traditional grammar include
// this header.
#pragma once

#include "codegen/grammar/shared/actions.h"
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
