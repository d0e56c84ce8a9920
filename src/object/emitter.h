// Building and writing the relocatable object file.
#pragma once

namespace kz {

// Builds the object from the symbol table and writes it to the path.
void emit_write_object_file(const char *path);

}  // namespace kz
