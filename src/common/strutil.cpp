// Growing heap strings, white-space trimming and macro names.
#include "common/strutil.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

#include "common/assert.h"

namespace kz {

// Handles text with functions that share no state: two allocate and assert on failure, handing the
// caller a malloc'ed string, one trims in place, and one only inspects a view.
char *strcatdyn(char *string, const char *text) {
    size_t blocks;
    if (!string) {
        string = static_cast<char *>(malloc(512));
        KZ_ASSERT(string != nullptr);
        string[0] = '\0';
        blocks = 1;
    } else {
        // The capacity is stored nowhere and is worked out from the length, so the string must
        // come from this function: length 511 gives one block, 512 gives two, since the terminator
        // needs byte 513.
        blocks = strlen(string) / 512 + 1;
    }
    size_t need = strlen(string) + strlen(text) + 1;
    while (blocks * 512 < need) {
        blocks++;
        char *grown = static_cast<char *>(realloc(string, blocks * 512));
        KZ_ASSERT(grown != nullptr);
        string = grown;
    }
    strcat(string, text);
    return string;
}

char *strstrip(char *text) {
    char *p = text;
    while (*p && isspace(static_cast<unsigned char>(*p))) p++;
    // The length plus one moves the terminator too; memmove is needed because the two ranges may
    // overlap.
    if (p != text) memmove(text, p, strlen(p) + 1);
    size_t n = strlen(text);
    while (n > 0 && isspace(static_cast<unsigned char>(text[n - 1]))) text[--n] = '\0';
    return text;
}

char *kz_strdup(const char *s) {
    char *copy = strdup(s ? s : "");
    KZ_ASSERT(copy != nullptr);
    return copy;
}

bool definition_names_macro(std::string_view definition) {
    std::string_view name = definition.substr(0, definition.find('='));
    // The letters of the scanners' identifiers, in any locale.
    auto letter = [](char c) { return c == '_' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (name.empty() || !letter(name[0])) return false;
    for (char c : name)
        if (!letter(c) && !digit(c)) return false;
    return true;
}

}  // namespace kz
