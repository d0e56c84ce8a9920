/*
 * Backs zalloc_record with calloc, turning a null result into message 101.
 */
#include "common/alloc.h"

#include <cstdlib>

#include "common/cerror.h"

namespace kz {

void *zalloc(size_t size) {
    void *p = calloc(1, size);
    if (!p) post_error(101);
    return p;
}

}  // namespace kz
