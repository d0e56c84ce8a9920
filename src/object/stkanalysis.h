// The stack-usage records are collected by code generation, in
// codegen/stkanalysis.h; this name stays for the code that knew them here.
#pragma once

#include "codegen/stkanalysis.h"
