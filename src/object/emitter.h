// Building and writing the relocatable object file.
#pragma once

namespace kz {

struct section_record;
struct ocode_t;

// Builds the object from the symbol table and writes it to the path.
void emit_write_object_file(const char *path);

// Takes one function's final code, keeps what the object needs of it (the
// words, relocation targets, line numbers, function and label marks) with
// its section, and frees the nodes. The object written later is the same as
// when the code stays in the section's list; encoding needs neither the
// assembly listing nor stack-usage records, which read the nodes.
void emit_encode_code(const section_record *scn, ocode_t *code);
// Frees the encoded code no object was written from.
void emit_discard_encoded_code();

}  // namespace kz
