// Growing the stacks of a generated parser.
#include "common/parsestack.h"

#include <cstring>
#include <new>

namespace kz {

namespace {

// A block of entries entries of size bytes with the used ones copied in.
std::vector<unsigned char> s_moved(const void *stack, size_t size, size_t used, size_t entries) {
    std::vector<unsigned char> block(entries * size);
    // With nothing used the source pointer may be null, which memcpy must not be given even for
    // zero bytes.
    if (used) memcpy(block.data(), stack, used * size);
    return block;
}

}  // namespace

void parser_stacks_release(parser_stacks &stacks) {
    // Swapping with an empty temporary gives the memory back, where clear() would keep the
    // capacity.
    std::vector<unsigned char>().swap(stacks.states);
    std::vector<unsigned char>().swap(stacks.values);
}

bool parser_stacks_grow_bytes(parser_stacks &stacks, void **states, size_t state_size, void **values,
                              size_t value_size, size_t used, size_t *size, size_t limit) {
    // Comparing with half the limit keeps the doubling from passing it: with a limit of 10000, 200
    // becomes 400, 6000 becomes 10000, and 10000 stays, which the next line refuses.
    size_t entries = *size >= limit / 2 ? limit : *size * 2;
    if (entries <= *size) return false;
    try {
        // Both copies are complete before either block is swapped in, so running out of memory on
        // the second leaves the stacks and the caller's pointers as they were.
        std::vector<unsigned char> grown_states = s_moved(*states, state_size, used, entries);
        std::vector<unsigned char> grown_values = s_moved(*values, value_size, used, entries);
        stacks.states.swap(grown_states);
        stacks.values.swap(grown_values);
    } catch (const std::bad_alloc &) {
        return false;
    }
    *states = stacks.states.data();
    *values = stacks.values.data();
    *size = entries;
    return true;
}

}  // namespace kz
