// The action templates the extended grammar's rules name. Every one of
// them is named by traditional rules too, so all are shared; a template
// that only extended rules name would be declared here and defined in a
// .cpp of this folder. The generated action tables of the extended
// grammar include this header.
#pragma once

#include "codegen/grammar/shared/actions.h"
