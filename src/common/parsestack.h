// The stacks of a generated parser, grown on the heap up to a limit.
#pragma once

#include <cstddef>
#include <type_traits>
#include <vector>

namespace kz {

// The heap blocks of one parser's state and value stacks once they have
// outgrown the room the parser starts with. The blocks stay until
// parser_stacks_release, which the parser's caller runs however the parse
// ends, an abort of the compilation from inside an action included.
struct parser_stacks {
    std::vector<unsigned char> states;
    std::vector<unsigned char> values;
};

void parser_stacks_release(parser_stacks &stacks);

// Releases the stacks when it goes out of scope.
struct parser_stacks_guard {
    parser_stacks &stacks;
    ~parser_stacks_guard() { parser_stacks_release(stacks); }
};

// Moves used entries of each stack into blocks of twice size entries, at
// most limit. At the limit, or when memory is exhausted, nothing moves and
// false is returned: the parser then posts "yacc stack overflow" and ends.
bool parser_stacks_grow_bytes(parser_stacks &stacks, void **states, size_t state_size, void **values,
                              size_t value_size, size_t used, size_t *size, size_t limit);

// The generated parser's overflow hook: its stacks' entries are moved as
// bytes, which their types must allow.
template <class State, class Value, class Size>
bool parser_stacks_grow(parser_stacks &stacks, State **states, Size state_bytes, Value **values, Size *size,
                        size_t limit) {
    static_assert(std::is_trivially_copyable_v<State> && std::is_trivially_copyable_v<Value>,
                  "parser stack entries are moved as bytes");
    void *s = *states;
    void *v = *values;
    size_t count = static_cast<size_t>(*size);
    bool grown = parser_stacks_grow_bytes(stacks, &s, sizeof(State), &v, sizeof(Value),
                                          static_cast<size_t>(state_bytes) / sizeof(State), &count, limit);
    *states = static_cast<State *>(s);
    *values = static_cast<Value *>(v);
    *size = static_cast<Size>(count);
    return grown;
}

}  // namespace kz
