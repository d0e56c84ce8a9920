// The internal-error routine.
#pragma once

namespace kz {

// When set (the default) the internal-error text names the current source
// file and line; main clears it before the optimizer runs.
extern int show_assert_lineno;

// Programs that use the C library's assertion instead (cppkz, tarnkz) set this.
extern bool assert_uses_c_library;

[[noreturn]] void _assert(const char *expression, const char *file, unsigned line);

}  // namespace kz

// Checks an invariant of the compiler; a failure ends the program at once.
#define KZ_ASSERT(e) ((e) ? (void)0 : ::kz::_assert(#e, __FILE__, __LINE__))
