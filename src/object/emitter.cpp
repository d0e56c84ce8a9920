// The object file writer. Not built yet: no object file is written.
#include "object/emitter.h"

namespace kz {

int emit_assembly_flag = 0;

void emit_write_object_file(const char *path) { (void)path; }

}  // namespace kz
