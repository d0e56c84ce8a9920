// Growing heap strings and white-space trimming.
#pragma once

namespace kz {

// Appends text to a malloc'ed string that grows in 512-byte blocks; with a
// null string starts a new one. The result may move; the caller frees it.
char *strcatdyn(char *string, const char *text);

// Removes white space from both ends in place and returns the text.
char *strstrip(char *text);

// strdup that treats a failed allocation as an internal error.
char *kz_strdup(const char *s);

}  // namespace kz
