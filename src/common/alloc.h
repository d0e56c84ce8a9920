// Zero-filled heap records for the compilers.
#pragma once

#include <cstddef>

namespace kz {

// Under the address sanitizer the compilers' slabs and pools hand out heap
// blocks of their own instead, so that a use after release, an overrun and
// a lost record are still found.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool records_on_heap = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool records_on_heap = true;
#else
constexpr bool records_on_heap = false;
#endif
#else
constexpr bool records_on_heap = false;
#endif

// A zero-filled block; a failed allocation is the fatal message 101.
void *zalloc(size_t size);

template <class T> T *zalloc_record() { return static_cast<T *>(zalloc(sizeof(T))); }

}  // namespace kz
