// The C parser: set-up, the parse of the preprocessed file into a syntax
// tree, and its release.
#pragma once

#include <cstdio>

#include "frontend/pcodehl.h"

namespace kz {

// The scanner's input stream: the preprocessed file, opened by main.
extern FILE *yyin;

int yyinitparse();
// 0 when the input was accepted, 1 when the parse ended early.
int yyparse();
void yyuninitparse();
// Root of the syntax tree, or null.
pcodehl *hl_get_ast();

}  // namespace kz
