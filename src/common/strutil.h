// Growing heap strings, white-space trimming and macro names.
#pragma once

#include <string_view>

namespace kz {

// Appends text to a malloc'ed string that grows in 512-byte blocks; with a
// null string starts a new one. The result may move; the caller frees it.
char *strcatdyn(char *string, const char *text);

// Removes white space from both ends in place and returns the text.
char *strstrip(char *text);

// strdup that treats a failed allocation as an internal error.
char *kz_strdup(const char *s);

// Whether a macro definition of the command line, "name[=text]", names a
// macro: the text before its first '=' is an identifier (a letter or an
// underscore, then letters, digits and underscores). Any other name could
// never be expanded.
bool definition_names_macro(std::string_view definition);

}  // namespace kz
