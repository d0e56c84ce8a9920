// Reading the call graph from a build's objects (ELF relocations) and GCC's
// call-graph files (names and places).
#include "callgraph.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace kz::grm {

namespace {

// Opened as binary so that the bytes of an object arrive unchanged and file offsets can index the
// string directly.
std::string s_read(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw callgraph_error{"cannot read " + path};
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Copies with memcpy because a field may lie at an offset not aligned for T. The bytes are taken
// in the host's order, so the host has to be little-endian like the objects.
template <typename T>
T s_get(const std::string &b, size_t at, const std::string &path) {
    if (at + sizeof(T) > b.size()) throw callgraph_error{path + ": truncated object"};
    T v;
    std::memcpy(&v, b.data() + at, sizeof v);
    return v;
}

// A name that does not demangle, such as main, gives null and is returned as it is. The buffer
// comes from malloc, so it is copied and then released with free.
std::string s_demangle(const std::string &symbol) {
    int status = 0;
    char *d = abi::__cxa_demangle(symbol.c_str(), nullptr, nullptr, &status);
    if (!d) return symbol;
    std::string out = d;
    std::free(d);
    return out;
}

// A function's place as the call-graph file gives it: its definition's, or
// (when the object only declares it) its declaration's.
struct place {
    std::string file;
    int line = 0;
    bool definition = false;
};

// The nodes of a `.ci` file by mangled name. A line reads
//   node: { title: "[source:]MANGLED" label: "NAME\nFILE:LINE:COLUMN" [shape : ellipse] }
// where the ellipse marks a function the object declares but does not define.
std::map<std::string, place> s_places(const std::string &path) {
    std::map<std::string, place> out;
    std::ifstream in(path);
    if (!in) throw callgraph_error{"cannot read " + path + " (build with -fcallgraph-info)"};
    std::string line;
    static const std::string title = "node: { title: \"", label = "\" label: \"";
    while (std::getline(in, line)) {
        // Edges and the lines around the graph do not begin with this title and are skipped.
        if (line.compare(0, title.size(), title) != 0) continue;
        size_t l = line.find(label, title.size());
        if (l == std::string::npos) continue;
        std::string t = line.substr(title.size(), l - title.size());
        size_t colon = t.rfind(':');
        // A title such as "a.cpp:_ZL3foov" carries its source before the last colon. Only the part
        // after it matches the name in the object's symbol table.
        std::string symbol = colon == std::string::npos ? t : t.substr(colon + 1);
        size_t text = l + label.size(), end = line.find('"', text);
        if (end == std::string::npos) continue;
        std::string body = line.substr(text, end - text);
        place p;
        // The file spells the line break as a backslash and an n, two characters, hence the
        // escaped pattern here and the 2 skipped below.
        size_t nl = body.find("\\n");
        if (nl != std::string::npos) {
            std::string where = body.substr(nl + 2);
            size_t c2 = where.rfind(':'), c1 = c2 == std::string::npos ? c2 : where.rfind(':', c2 - 1);
            if (c1 != std::string::npos) {
                p.file = where.substr(0, c1);
                p.line = std::atoi(where.substr(c1 + 1, c2 - c1 - 1).c_str());
            }
        }
        p.definition = line.find("shape : ellipse", end) == std::string::npos;
        place &old = out[symbol];
        // A definition, once stored, is never replaced by a later line for the same name. A mere
        // declaration gives way to whatever comes next.
        if (!old.definition) old = p;
    }
    return out;
}

// ELF64 little-endian constants.
constexpr uint32_t SHT_SYMTAB = 2, SHT_RELA = 4;
constexpr uint8_t STT_OBJECT = 1, STT_FUNC = 2, STT_SECTION = 3, STB_LOCAL = 0;

// The section is an index into the section headers, and 0 means the symbol is undefined in this
// object.
struct symbol_entry {
    std::string name;
    uint8_t bind = 0, type = 0;
    uint16_t section = 0;
};

// A reference not yet resolved: a symbol of the object, by index.
struct pending {
    int node;
    int object;
    std::string symbol;  // an undefined symbol, looked up among the global definitions
    std::vector<int> targets;
};

// Works in two phases. object() adds the nodes of one file and notes its references, and resolve()
// turns them into edges. It has to wait for the last object, since a name may be defined in a file
// read later.
struct reader {
    call_graph &g;
    std::vector<pending> refs;

    void object(const std::string &path, int index) {
        std::string b = s_read(path);
        // The size is tested first, so the header's 64 bytes are there to index. Byte 4 is the
        // class, 2 for 64-bit, and byte 5 the byte order, 1 for little-endian.
        if (b.size() < 64 || b.compare(0, 4, "\x7f" "ELF") != 0 || b[4] != 2 || b[5] != 1)
            throw callgraph_error{path + ": not a 64-bit little-endian ELF object"};
        uint64_t shoff = s_get<uint64_t>(b, 0x28, path);
        uint16_t shentsize = s_get<uint16_t>(b, 0x3A, path), shnum = s_get<uint16_t>(b, 0x3C, path);
        struct section {
            uint32_t type;
            uint64_t offset, size;
            uint32_t link, info;
        };
        std::vector<section> sections(shnum);
        for (uint16_t i = 0; i < shnum; i++) {
            size_t at = shoff + static_cast<size_t>(i) * shentsize;
            sections[i] = {s_get<uint32_t>(b, at + 4, path), s_get<uint64_t>(b, at + 0x18, path),
                           s_get<uint64_t>(b, at + 0x20, path), s_get<uint32_t>(b, at + 0x28, path),
                           s_get<uint32_t>(b, at + 0x2C, path)};
        }
        // "build/a.o" becomes "build/a.ci", so each object needs its call-graph file beside it, or
        // s_places throws.
        std::map<std::string, place> places = s_places(path.substr(0, path.size() - 2) + ".ci");
        std::vector<symbol_entry> symbols;
        std::vector<std::vector<int>> defined_in(shnum);  // the nodes of each section
        std::vector<int> node_of;                          // by symbol index; -1 for none
        std::map<std::string, int> &local = g.local[index];
        for (const section &s : sections) {
            if (s.type != SHT_SYMTAB) continue;
            const section &strings = sections.at(s.link);
            for (uint64_t at = s.offset; at + 24 <= s.offset + s.size; at += 24) {
                symbol_entry e;
                uint32_t name = s_get<uint32_t>(b, at, path);
                e.name = std::string(b.c_str() + strings.offset + name);
                // The high four bits hold the binding and the low four the type: 0x12 is a global
                // (1) function (2).
                uint8_t info = s_get<uint8_t>(b, at + 4, path);
                e.bind = info >> 4;
                e.type = info & 15;
                e.section = s_get<uint16_t>(b, at + 6, path);
                int node = -1;
                // Undefined symbols have section 0, and reserved indices such as the one for
                // absolute symbols lie above the table. Neither becomes a node.
                if ((e.type == STT_FUNC || e.type == STT_OBJECT) && e.section != 0 && e.section < shnum) {
                    node = static_cast<int>(g.nodes.size());
                    cg_node n;
                    n.symbol = e.name;
                    n.is_function = e.type == STT_FUNC;
                    auto p = places.find(e.name);
                    n.name = s_demangle(e.name);
                    if (p != places.end()) {
                        n.file = p->second.file;
                        n.line = p->second.line;
                    }
                    g.nodes.push_back(n);
                    defined_in[e.section].push_back(node);
                    local.emplace(e.name, node);
                    // emplace keeps the first entry, so of a weak definition repeated in several
                    // objects, such as an inline function, the one in the first object read stands
                    // for the name.
                    if (e.bind != STB_LOCAL) g.global.emplace(e.name, node);
                }
                // Both vectors grow for every symbol, with or without a node, because relocations
                // name symbols by their index.
                symbols.push_back(e);
                node_of.push_back(node);
            }
        }
        // A second pass, since a relocation needs the complete symbol table wherever its section
        // stands in the file.
        for (const section &s : sections) {
            if (s.type != SHT_RELA || s.info >= shnum) continue;
            for (uint64_t at = s.offset; at + 24 <= s.offset + s.size; at += 24) {
                uint64_t info = s_get<uint64_t>(b, at + 8, path);
                // The upper half of the field is the symbol's index, the lower half the
                // relocation's type. Index 0 names no symbol.
                size_t sym = info >> 32;
                if (sym == 0 || sym >= symbols.size()) continue;
                const symbol_entry &e = symbols[sym];
                pending r{-1, index, "", {}};
                // A reference through a section symbol tells its target only by the addend, which
                // is not read, so every node of that section becomes a target.
                if (e.type == STT_SECTION && e.section < shnum)
                    r.targets = defined_in[e.section];
                else if (node_of[sym] >= 0)
                    r.targets.push_back(node_of[sym]);
                else if (e.section == 0 && !e.name.empty())
                    r.symbol = e.name;
                else
                    continue;
                // The relocation's offset is not consulted either: each node in the patched
                // section counts as a holder. With two functions in one section, a call in one is
                // noted for both, so edges are exact only with one symbol per section.
                for (int holder : defined_in[s.info]) {
                    r.node = holder;
                    refs.push_back(r);
                }
            }
        }
    }

    void resolve() {
        for (const pending &r : refs) {
            std::vector<int> targets = r.targets;
            if (!r.symbol.empty()) {
                // The object's own definitions come before the global ones. A name found in
                // neither, such as a library function, leaves no edge.
                auto own = g.local[r.object].find(r.symbol);
                auto global = g.global.find(r.symbol);
                if (own != g.local[r.object].end()) targets.push_back(own->second);
                else if (global != g.global.end()) targets.push_back(global->second);
            }
            std::vector<int> &out = g.nodes[r.node].refers;
            // Self references and repeats are dropped, and the rest keep the order in which they
            // were first met.
            for (int t : targets)
                if (t != r.node && std::find(out.begin(), out.end(), t) == out.end()) out.push_back(t);
        }
    }
};

}  // namespace

call_graph read_call_graph(const std::vector<std::string> &dirs) {
    std::vector<std::string> objects;
    for (const std::string &d : dirs) {
        std::error_code ec;
        std::filesystem::recursive_directory_iterator it(d, ec), end;
        if (ec) throw callgraph_error{"cannot read the directory " + d};
        for (; it != end; it.increment(ec)) {
            std::string p = it->path().string();
            if (it->is_regular_file() && p.size() > 2 && p.compare(p.size() - 2, 2, ".o") == 0) objects.push_back(p);
        }
    }
    // Directory iteration has no fixed order. Sorting makes the node numbers, and the choice among
    // repeated global definitions, the same for the same paths.
    std::sort(objects.begin(), objects.end());
    if (objects.empty()) throw callgraph_error{"no objects in the call-graph directories"};
    call_graph g;
    // Sized before any reading, because object() indexes this table by object number and keeps a
    // reference into it while it works.
    g.local.resize(objects.size());
    reader r{g, {}};
    for (size_t i = 0; i < objects.size(); i++) r.object(objects[i], static_cast<int>(i));
    r.resolve();
    return g;
}

// Compares with the start of the demangled name, so "foo" also finds "foobar()", and an empty
// prefix finds every function. The indices come back in ascending order.
std::vector<int> find_functions(const call_graph &g, const std::string &prefix) {
    std::vector<int> out;
    for (size_t i = 0; i < g.nodes.size(); i++)
        if (g.nodes[i].is_function && g.nodes[i].name.rfind(prefix, 0) == 0) out.push_back(static_cast<int>(i));
    return out;
}

}  // namespace kz::grm
