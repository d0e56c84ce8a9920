// Zero-filled heap records for the compilers.
#pragma once

#include <cstddef>

namespace kz {

// A zero-filled block; a failed allocation is the fatal message 101.
void *zalloc(size_t size);

template <class T> T *zalloc_record() { return static_cast<T *>(zalloc(sizeof(T))); }

}  // namespace kz
