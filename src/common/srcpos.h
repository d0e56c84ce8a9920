// A position in the source: the line and the name of the file it lies in.
#pragma once

namespace kz {

// A plain value, passed by value. The file name is never owned here: it
// belongs to whoever made it (most are the interned names of the tree
// nodes), and a record that keeps a private copy keeps it as its own field.
struct src_pos {
    long line;
    const char *file;
};

}  // namespace kz
