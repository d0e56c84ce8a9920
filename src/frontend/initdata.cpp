// Making initial-data items.
#include "frontend/initdata.h"

#include "common/alloc.h"

namespace kz {

init_item *new_init_item(int type) {
    init_item *item = zalloc_record<init_item>();
    item->type = type;
    return item;
}

}  // namespace kz
