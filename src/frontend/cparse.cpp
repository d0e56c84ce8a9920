// The C parser. Not built yet: the parse accepts every input and builds no
// tree, so that the driver runs the later passes in order.
#include "frontend/cparse.h"

namespace kz {

FILE *yyin = nullptr;

int yyinitparse() { return 0; }

int yyparse() { return 0; }

void yyuninitparse() {}

pcodehl *hl_get_ast() { return nullptr; }

}  // namespace kz
