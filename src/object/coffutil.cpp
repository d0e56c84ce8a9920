// The COFF library. Records are converted to and from the file's packed
// little-endian form one field at a time (see s_code_*): one description of
// each record serves writing and reading, and no host structure is ever
// copied to or from the file as a whole.
#include "object/coffutil.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <type_traits>
#include <vector>

#include "common/assert.h"
#include "common/platform.h"
#include "common/termination.h"

namespace kz {

namespace {

// Builds, lays out, writes, reads and prints COFF files held in a Coff record. The coff_add
// functions fill arrays that s_reserve grows; coff_preWrite then turns the counts into file
// offsets, and coff_write emits the parts in that same order, so it has to run after
// coff_preWrite. coff_read goes the other way and checks offsets and counts against the file size
// before it allocates. The s_code functions serve both directions, and coff_has_aux picks the
// layout of auxiliary entries for writing, reading and printing alike.
void s_out_of_memory() { printf("Out of memory.\n"); }

// ---- field-by-field conversion ----

// A view of one record's bytes in the file, and the direction of
// conversion, fixed when compiled so that each direction is a plain run of
// stores or loads.
template <bool Store> struct s_codec_of {
    // The first byte of the record; field offsets count from here.
    uint8_t *bytes;
    static constexpr bool store = Store;  // record -> bytes when set, bytes -> record otherwise
};
using s_storing = s_codec_of<true>;
using s_loading = s_codec_of<false>;

// The type of the field fixes its width in the file, so changing a member's type changes the
// format. A 16-bit 0x1234 at offset 2 is stored as 34 in byte 2 and 12 in byte 3, on a host of
// either byte order.
template <class K, class T> void s_field(const K &k, size_t offset, T &value) {
    using U = std::make_unsigned_t<T>;
    if constexpr (K::store) {
        // Shifting is done on the unsigned form, so a negative value keeps its bit pattern: -2 in
        // 16 bits becomes FE FF and reads back as -2.
        U u = static_cast<U>(value);
        for (size_t i = 0; i < sizeof(T); i++) k.bytes[offset + i] = static_cast<uint8_t>(u >> (8 * i));
    } else {
        U u = 0;
        for (size_t i = 0; i < sizeof(T); i++) u = static_cast<U>(u | (U(k.bytes[offset + i]) << (8 * i)));
        value = static_cast<T>(u);
    }
}

// Copied as raw bytes, since the field may hold a name without a terminator or an offset into the
// string table.
template <class K> void s_name_field(const K &k, size_t offset, char (&name)[8]) {
    if constexpr (K::store)
        memcpy(k.bytes + offset, name, 8);
    else
        memcpy(name, k.bytes + offset, 8);
}

// The offsets written here are the file's layout and do not depend on padding in the host
// structure. A number changed here changes what is written and what is read together.
template <class K> void s_code(const K &k, coff_filehdr &h) {
    s_field(k, 0, h.f_magic);
    s_field(k, 2, h.f_nscns);
    s_field(k, 4, h.f_timdat);
    s_field(k, 8, h.f_symptr);
    s_field(k, 12, h.f_nsyms);
    s_field(k, 16, h.f_opthdr);
    s_field(k, 18, h.f_flags);
}

// vstamp starts at offset 2, which is unaligned for its four bytes; the bytewise conversion does
// not mind.
template <class K> void s_code(const K &k, coff_opthdr &h) {
    s_field(k, 0, h.magic);
    s_field(k, 2, h.vstamp);
    s_field(k, 6, h.proc_type);
    s_field(k, 10, h.rom_width_bits);
    s_field(k, 14, h.ram_width_bits);
}

// The two counts at 32 and 34 have 16 bits each, which is why coff_add_reloc and coff_add_lineno
// stop at 0xFFFF entries.
template <class K> void s_code(const K &k, coff_scnhdr &h) {
    s_name_field(k, 0, h.s_name);
    s_field(k, 8, h.s_paddr);
    s_field(k, 12, h.s_vaddr);
    s_field(k, 16, h.s_size);
    s_field(k, 20, h.s_scnptr);
    s_field(k, 24, h.s_relptr);
    s_field(k, 28, h.s_lnnoptr);
    s_field(k, 32, h.s_nreloc);
    s_field(k, 34, h.s_nlnno);
    s_field(k, 36, h.s_flags);
}

template <class K> void s_code(const K &k, coff_reloc &r) {
    s_field(k, 0, r.r_vaddr);
    s_field(k, 4, r.r_symndx);
    s_field(k, 8, r.r_offset);
    s_field(k, 10, r.r_type);
}

template <class K> void s_code(const K &k, coff_lineno &l) {
    s_field(k, 0, l.l_srcndx);
    s_field(k, 4, l.l_lnno);
    s_field(k, 6, l.l_paddr);
    s_field(k, 10, l.l_flags);
    s_field(k, 12, l.l_fcnndx);
}

template <class K> void s_code(const K &k, coff_syment &s) {
    s_name_field(k, 0, s.n_name);
    s_field(k, 8, s.n_value);
    s_field(k, 12, s.n_scnum);
    s_field(k, 14, s.n_type);
    s_field(k, 18, s.n_sclass);
    s_field(k, 19, s.n_numaux);
}

// The kind comes from the symbol that owns the entry, as the entry itself does not tell its
// layout. Bytes between the listed fields are not touched; they stay 0 because the output buffer
// and the symbol array are zero-filled beforehand.
template <class K> void s_code_aux(const K &k, coff_auxent &a, int kind) {
    switch (kind) {
    case COFF_AUX_FILE:
        s_field(k, 0, a.x_file.x_offset);
        s_field(k, 4, a.x_file.x_incline);
        s_field(k, 8, a.x_file.x_flags);
        break;
    case COFF_AUX_SCN:
        s_field(k, 0, a.x_scn.x_scnlen);
        s_field(k, 4, a.x_scn.x_nreloc);
        s_field(k, 6, a.x_scn.x_nlinno);
        break;
    case COFF_AUX_TAG:
        s_field(k, 6, a.x_tag.x_size);
        s_field(k, 12, a.x_tag.x_endndx);
        break;
    case COFF_AUX_EOS:
        s_field(k, 0, a.x_eos.x_tagndx);
        s_field(k, 6, a.x_eos.x_size);
        break;
    case COFF_AUX_FCN:
        s_field(k, 0, a.x_fcn.x_tagndx);
        s_field(k, 4, a.x_fcn.x_size);
        s_field(k, 8, a.x_fcn.x_lnnoptr);
        s_field(k, 12, a.x_fcn.x_endndx);
        s_field(k, 16, a.x_fcn.x_actscnum);
        break;
    case COFF_AUX_ARR:
        s_field(k, 0, a.x_arr.x_tagndx);
        s_field(k, 4, a.x_arr.x_lnno);
        s_field(k, 6, a.x_arr.x_size);
        // The six dimensions stand at offsets 8, 10, 12, 14, 16 and 18.
        for (int i = 0; i < 6; i++) s_field(k, 8 + 2 * i, a.x_arr.x_dimen[i]);
        break;
    case COFF_AUX_EOBF:
        s_field(k, 0, a.x_eobf.x_srcndx);
        s_field(k, 4, a.x_eobf.x_lnno);
        break;
    case COFF_AUX_BOBF:
        s_field(k, 0, a.x_bobf.x_srcndx);
        s_field(k, 4, a.x_bobf.x_lnno);
        s_field(k, 12, a.x_bobf.x_endndx);
        break;
    case COFF_AUX_VAR:
        s_field(k, 0, a.x_var.x_tagndx);
        s_field(k, 6, a.x_var.x_size);
        break;
    case COFF_AUX_FIELD:
        s_field(k, 6, a.x_field.x_size);
        break;
    default:  // no layout the format knows: the entry's bytes are all 0
        break;
    }
}

// Converts a whole symbol table: each symbol, then its auxiliary entries in
// the layout that the symbol selects.
template <class K> void s_code_symbols(uint8_t *bytes, coff_symentry *entries, uint32_t count) {
    // Symbols and auxiliary entries share one index space. A symbol at index 3 with n_numaux 2
    // owns entries 4 and 5, and the next symbol is at 6.
    uint32_t i = 0;
    while (i < count) {
        K k{bytes + size_t(i) * COFF_SYMESZ};
        coff_syment &sym = entries[i].sym;
        s_code(k, sym);
        // Asked only after s_code, because in loading the class, type and count have just been
        // filled in.
        int kind = coff_has_aux(&sym);
        uint32_t naux = sym.n_numaux;
        i++;
        // The test against count stops at the end of the table even if the last symbol claims more
        // entries than are left.
        for (uint32_t a = 0; a < naux && i < count; a++, i++) {
            K ka{bytes + size_t(i) * COFF_SYMESZ};
            s_code_aux(ka, entries[i].aux, kind);
        }
    }
}

// The record is taken by value because s_code wants a reference it could also write through.
template <class Rec> void s_store(std::vector<uint8_t> &out, size_t size, Rec rec) {
    size_t at = out.size();
    out.resize(at + size);
    s_code(s_storing{out.data() + at}, rec);
}

// Assembled from single bytes, so neither alignment nor the byte order of the host matters.
uint32_t s_get32(const uint8_t *b) {
    return uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
}

void s_put32(uint8_t *b, uint32_t v) {
    for (int i = 0; i < 4; i++) b[i] = static_cast<uint8_t>(v >> (8 * i));
}

// ---- growing arrays ----

// Makes room for `count` live elements and `more` behind them, doubling the
// allocation; everything behind the live ones is zeroed. The capacity may be
// 0 for an array that the caller allocated itself.
template <class T> bool s_reserve(T *&array, uint32_t &capacity, uint64_t count, uint64_t more) {
    // The sum is formed in 64 bits so that two large 32-bit numbers cannot wrap. With capacity 8,
    // count 8 and more 1, needed is 9, the capacity becomes 16 and elements 8 to 15 are zeroed.
    uint64_t needed = count + more;
    if (needed <= capacity) return true;
    uint64_t cap = 8;
    while (cap < needed) cap *= 2;
    // The capacity is kept in 32 bits. If the clamped value no longer covers the need, the request
    // is treated like a failed allocation.
    if (cap > UINT32_MAX) cap = UINT32_MAX;
    void *p = cap < needed ? nullptr : realloc(array, size_t(cap) * sizeof(T));
    // On failure array and capacity are unchanged, so the record keeps its old contents and can
    // still be freed.
    if (!p) {
        s_out_of_memory();
        return false;
    }
    array = static_cast<T *>(p);
    memset(static_cast<void *>(array + count), 0, size_t(cap - count) * sizeof(T));
    capacity = static_cast<uint32_t>(cap);
    return true;
}

// The arrays of a section's relocations and line-number entries, and the
// source's functions that make them.
const coff_reloc *s_array(const coff_section &s, const coff_reloc *) { return s.relocs; }
// The unnamed pointer is never read; its type alone selects the overload for relocations or line
// numbers.
const coff_lineno *s_array(const coff_section &s, const coff_lineno *) { return s.linenos; }
uint32_t s_count(const coff_scnhdr &h, const coff_reloc *) { return h.s_nreloc; }
uint32_t s_count(const coff_scnhdr &h, const coff_lineno *) { return h.s_nlnno; }
// The return type is deduced because the two makers are functions of different types.
auto s_maker(const coff_record_source &source, const coff_reloc *) { return source.relocs; }
auto s_maker(const coff_record_source &source, const coff_lineno *) { return source.linenos; }

// Hands the relocations or line-number entries (Rec) of section i to
// visit in order, as (entries, count, index of the first): the section's
// array in one piece, or pieces made by the record's source.
template <class Rec, class Visit> void s_each(const Coff *c, uint32_t i, Visit visit) {
    const coff_section &s = c->sections[i];
    const Rec *tag = nullptr;
    uint32_t n = s_count(s.header, tag);
    // With no entries visit is not called at all.
    if (n == 0) return;
    // An array in the section takes precedence over the source.
    if (const Rec *array = s_array(s, tag)) {
        visit(array, n, uint32_t(0));
        return;
    }
    auto make = s_maker(c->source, tag);
    // Entries that are counted but have neither an array nor a maker are passed over without a
    // visit.
    if (!make) return;
    // Limits the memory for made entries. 10000 entries arrive as pieces of 4096, 4096 and 1808,
    // with first at 0, 4096 and 8192.
    constexpr uint32_t PIECE = 4096;
    // The buffer is reused for the next piece, so visit must not keep the pointer it is given.
    std::vector<Rec> piece(std::min(PIECE, n));
    for (uint32_t first = 0; first < n; first += PIECE) {
        uint32_t count = std::min(PIECE, n - first);
        make(c->source.context, i, first, count, piece.data());
        visit(static_cast<const Rec *>(piece.data()), count, first);
    }
}

// Converts count records of one kind into the file's form, one after the
// other, at the end of out.
template <class Rec> void s_store_all(std::vector<uint8_t> &out, size_t size, const Rec *records, uint32_t count) {
    size_t at = out.size();
    // Grown once for the whole piece; each record then lands at its own multiple of size.
    out.resize(at + size * count);
    for (uint32_t j = 0; j < count; j++) {
        Rec rec = records[j];
        s_code(s_storing{out.data() + at + size * j}, rec);
    }
}

// ---- writing ----

// The directory part of a path, with its trailing '/', or empty.
std::string s_directory_of(const std::string &path) {
    // "out/a.o" gives "out/", while "a.o" gives the empty string, which puts the temporary into
    // the current directory.
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

// ---- life ----

Coff *coff_create() {
    // Zero-filled, so the arrays start as null with capacity 0, the state from which s_reserve can
    // grow them.
    Coff *c = static_cast<Coff *>(calloc(1, sizeof(Coff)));
    if (!c) s_out_of_memory();
    return c;
}

// Frees what the section owns but not the section, which lives inside the array of the record. The
// pointers are cleared, so a second call frees nothing; the counts in the header stay as they
// were.
void coff_free_section(coff_section *s) {
    if (!s) return;
    free(s->relocs);
    free(s->linenos);
    free(s->data);
    s->relocs = nullptr;
    s->linenos = nullptr;
    s->data = nullptr;
    s->relocs_capacity = s->linenos_capacity = s->data_capacity = 0;
}

void coff_free(Coff *c) {
    if (!c) return;
    if (c->sections) {
        // f_nscns says how many sections may own arrays. s_read raises it section by section so
        // that a partly read record is released correctly.
        for (uint32_t i = 0; i < c->filehdr.f_nscns; i++) coff_free_section(&c->sections[i]);
        free(c->sections);
    }
    free(c->symbols);
    free(c->strings);
    free(c->path);
    free(c);
}

// ---- layout ----

int coff_has_raw_data(const coff_scnhdr *hdr) {
    // Uninitialized data and activation records have a size but take no bytes in the file.
    return hdr->s_size != 0 && !(hdr->s_flags & (COFF_SCN_UDATA | COFF_SCN_ACTREC));
}

// Call this once all sections, entries and symbols have been added: anything added later shifts
// the offsets computed here.
void coff_preWrite(Coff *c) {
    uint32_t n = c->filehdr.f_nscns;
    // The first pass only sums up lengths, as each kind of part lies together for all sections and
    // its start depends on the total of the kinds before it.
    uint32_t raw_length = 0, reloc_length = 0, line_length = 0;
    for (uint32_t i = 0; i < n; i++) {
        const coff_scnhdr &h = c->sections[i].header;
        if (coff_has_raw_data(&h)) raw_length += h.s_size;
        reloc_length += COFF_RELSZ * h.s_nreloc;
        line_length += COFF_LINESZ * h.s_nlnno;
    }
    // Two sections with 10 and 6 raw bytes start at raw_start and raw_start + 10, and the
    // relocations begin at raw_start + 16.
    uint32_t raw_start = COFF_FILHSZ + COFF_OPTHSZ + COFF_SCNHSZ * n;
    uint32_t reloc_start = raw_start + raw_length;
    uint32_t line_start = reloc_start + reloc_length;
    uint32_t symbol_start = line_start + line_length;

    c->filehdr.f_timdat = static_cast<uint32_t>(time(nullptr));
    // Offset 0 marks a file without symbols, whose string table follows the parts of the sections.
    c->filehdr.f_symptr = c->filehdr.f_nsyms ? symbol_start : 0;
    c->filehdr.f_opthdr = COFF_OPTHSZ;

    uint32_t raw = raw_start, reloc = reloc_start, line = line_start;
    for (uint32_t i = 0; i < n; i++) {
        coff_scnhdr &h = c->sections[i].header;
        bool has_raw = coff_has_raw_data(&h);
        // A 0 here is also what makes coff_write skip the raw data of the section.
        h.s_scnptr = has_raw ? raw : 0;
        h.s_relptr = h.s_nreloc ? reloc : 0;
        h.s_lnnoptr = h.s_nlnno ? line : 0;
        // The running offsets advance in section order, the order in which coff_write emits the
        // parts.
        line += COFF_LINESZ * h.s_nlnno;
        reloc += COFF_RELSZ * h.s_nreloc;
        if (has_raw) raw += h.s_size;
    }
    // Has to follow the loop, since it builds on the s_lnnoptr values set there.
    coff_fixupAuxFcns(c);
    c->filehdr.f_magic = COFF_MAGIC;
}

// Sets x_lnnoptr of each function to the file offset of its first line-number entry. A function
// without such an entry keeps the value it had.
void coff_fixupAuxFcns(Coff *c) {
    uint32_t nscns = c->filehdr.f_nscns;
    if (nscns == 0) return;
    uint32_t nsyms = c->filehdr.f_nsyms;
    // One pass over the symbols marks the functions to fix, one pass over
    // each section's entries finds each function's first entry there.
    enum : uint8_t { OTHER = 0, WANTED = 1, FOUND = 2 };
    std::vector<uint8_t> state(nsyms, OTHER);
    // Steps from symbol to symbol, so an auxiliary entry is not mistaken for one.
    for (uint32_t i = 0; i < nsyms; i += 1 + c->symbols[i].sym.n_numaux) {
        const coff_syment &sym = c->symbols[i].sym;
        // The second test makes sure that entry i + 1, which is written below, exists.
        if (coff_has_aux(&sym) != COFF_AUX_FCN || i + 1 >= nsyms) continue;
        // A function that lies in no section of the file (one declared with
        // a body whose code was never placed) has no line numbers to point at.
        if (sym.n_scnum < 1 || uint32_t(sym.n_scnum) > nscns) continue;
        state[i] = WANTED;
    }
    for (uint32_t k = 0; k < nscns; k++) {
        const coff_scnhdr &h = c->sections[k].header;
        s_each<coff_lineno>(c, k, [&](const coff_lineno *l, uint32_t count, uint32_t first) {
            for (uint32_t j = 0; j < count; j++) {
                uint32_t f = l[j].l_fcnndx;
                // l_fcnndx is checked against nsyms before it is used as an index. Section numbers
                // in symbols start at 1, hence k + 1.
                if (f >= nsyms || state[f] != WANTED || uint32_t(c->symbols[f].sym.n_scnum) != k + 1) continue;
                // The auxiliary entry stands directly behind its symbol. Entry 3 of a piece that
                // starts at 4096 is entry 4099 of the section.
                c->symbols[f + 1].aux.x_fcn.x_lnnoptr = h.s_lnnoptr + COFF_LINESZ * (first + j);
                // Keeps the later entries of the same function from replacing the first one's
                // offset.
                state[f] = FOUND;
            }
        });
    }
}

// ---- writing ----

int coff_write(Coff *c) {
    // Returns 1 on success and 0 on failure, with the reason in errno. The headers are written as
    // they stand, so coff_preWrite must have set the offsets.
    if (!c || !c->path) {
        errno = EINVAL;
        return 0;
    }
    // A copy of its own, used to test the ending and to find the directory.
    const std::string target = c->path;
    const char *path = c->path;
    // A target that names a directory cannot be a file; a temporary in it
    // would be harmless but pointless.
    if (target.empty() || target.back() == '/') {
        errno = target.empty() ? ENOENT : EISDIR;
        return 0;
    }

    // A regular file is replaced by a complete one, written beside it under
    // a temporary name; a device or a FIFO is written through, never
    // replaced, and a symbolic link is refused.
    const bool through = output_written_through(target);
    // The same directory means the same file system, which rename needs to replace the target in
    // one step.
    std::string temp_name = s_directory_of(target) + ".coff-XXXXXX";
    std::vector<char> temp(temp_name.begin(), temp_name.end());
    // mkstemp fills in the name in place, so it needs a writable and terminated buffer.
    temp.push_back('\0');
    // Failing to create the file is the failed open: no message, the caller reports it.
    // A signal that ends the program meanwhile removes the temporary. The
    // registration ends after the reason is set, and keeps it.
    struct registration {
        // Stays -1 when the target is written through and there is no temporary to remove.
        int handle = -1;
        ~registration() {
            int reason = errno;
            termination_forget(handle);
            errno = reason;
        }
    } temporary;
    int fd;
    int open_error = 0;
    if (through) {
        fd = open_output_file(target, false);
        open_error = errno;
    } else {
        sigset_t saved;
        // Signals are held back between creating the file and registering it; otherwise one
        // arriving in between could end the program and leave the temporary behind.
        termination_block(&saved);
        fd = mkstemp(temp.data());
        // Saved at once, because the calls that follow may change errno.
        open_error = errno;
        if (fd >= 0) temporary.handle = termination_remove_on_signal(temp.data(), REMOVE_FILE);
        termination_unblock(&saved);
    }
    if (fd < 0) {
        errno = open_error;
        return 0;
    }
    if (!through) {
        // The mask can only be read by setting it, so it is set to 0 and put back. mkstemp creates
        // a file private to its owner; with a mask of 022 the mode becomes 0644, as for an
        // ordinarily created file.
        mode_t mask = umask(0);
        umask(mask);
        fchmod(fd, 0666 & ~mask);
    }

    uint32_t nscns = c->filehdr.f_nscns;
    std::vector<uint8_t> part;
    // The reason of the first failure, which the caller reads in errno.
    int error = 0;
    // Writes the collected bytes and empties the buffer for the next part. On failure error holds
    // the reason, and the caller must give up through fail.
    auto put_part = [&](const char *what) {
        error = write_all(fd, part.data(), part.size());
        if (error == 0) {
            part.clear();
            return true;
        }
        printf("File '%s' could not write COFF %s.\n", path, what);
        return false;
    };
    // errno is set last because close and unlink may overwrite it. A target written through is not
    // removed.
    auto fail = [&]() {
        close(fd);
        if (!through) unlink(temp.data());
        errno = error;
        return 0;
    };

    s_store(part, COFF_FILHSZ, c->filehdr);
    if (!put_part("file header")) return fail();
    s_store(part, COFF_OPTHSZ, c->opthdr);
    if (!put_part("optional file header")) return fail();
    // All headers go into one buffer and are written together.
    for (uint32_t i = 0; i < nscns; i++) s_store(part, COFF_SCNHSZ, c->sections[i].header);
    if (!put_part("section header")) return fail();
    for (uint32_t i = 0; i < nscns; i++) {
        const coff_section &s = c->sections[i];
        // Matches coff_preWrite, which leaves s_scnptr at 0 for a section without bytes in the
        // file.
        if (!s.header.s_scnptr || !s.header.s_size) continue;
        // A section whose contents were never given is written as zeros, so
        // that every later offset holds; a buffer holds s_size bytes.
        // Each section is written on its own, so the buffer holds one
        // section's part and not the whole file's.
        if (s.data)
            part.insert(part.end(), s.data, s.data + s.header.s_size);
        else
            part.resize(part.size() + s.header.s_size, 0);
        if (!put_part("raw data")) return fail();
    }
    // Each section's records in pieces, a piece converted and written at a
    // time.
    auto put_records = [&](auto kind, uint32_t size, const char *what) {
        using Rec = decltype(kind);
        for (uint32_t i = 0; i < nscns; i++) {
            bool written = true;
            s_each<Rec>(c, i, [&](const Rec *records, uint32_t count, uint32_t) {
                s_store_all(part, size, records, count);
                // s_each cannot be stopped from within, so once a write has failed the flag keeps
                // the remaining pieces from being written.
                written = written && put_part(what);
            });
            if (!written || !put_part(what)) return false;
        }
        return true;
    };
    // The relocations of all sections precede all line numbers, as the offsets from coff_preWrite
    // assume.
    if (!put_records(coff_reloc{}, COFF_RELSZ, "relocation entries")) return fail();
    if (!put_records(coff_lineno{}, COFF_LINESZ, "line numbers")) return fail();
    if (c->filehdr.f_nsyms) {
        // The new bytes are 0, which fills the gaps in auxiliary entries. The table is converted
        // in one piece because the layout of an entry depends on the symbol before it.
        part.resize(size_t(c->filehdr.f_nsyms) * COFF_SYMESZ);
        s_code_symbols<s_storing>(part.data(), c->symbols, c->filehdr.f_nsyms);
        if (!put_part("symbol table")) return fail();
    }
    // Every file ends with a string table; a record that never got one
    // writes the empty table.
    uint8_t empty_table[4] = {4, 0, 0, 0};
    const uint8_t *table = c->strings ? c->strings : empty_table;
    // The length word counts itself, so an empty table has length 4.
    uint32_t table_length = s_get32(table);
    if (table_length) {
        part.assign(table, table + table_length);
        if (!put_part("string table")) return fail();
    }
    // The file is complete only once it is closed without error; only then
    // does it replace the target. A target that cannot be replaced (a
    // directory stands there) is the failed open again.
    if (close(fd) != 0) {
        // Kept aside because unlink may change errno.
        error = errno;
        if (!through) unlink(temp.data());
        errno = error;
        return 0;
    }
    if (through) return 1;
    // Up to this point an existing target is untouched, so a failed write leaves the old file as
    // it was.
    if (rename(temp.data(), path) != 0) {
        error = errno;
        unlink(temp.data());
        errno = error;
        return 0;
    }
    return 1;
}

// ---- reading ----

namespace {

// The file being read, with its size so that no count or offset read from it
// can make the reader allocate or read beyond it.
struct s_reader {
    FILE *f;
    // Stays 0 when the size cannot be found out, and then every read of at least one byte fails.
    uint64_t size;
};

bool s_read_at(const s_reader &r, uint64_t offset, void *out, uint64_t n) {
    // The remainder is formed by subtraction, which cannot wrap once the first test has passed.
    // With size 100 and offset 90, a read of 20 fails because only 10 bytes are left.
    if (offset > r.size || n > r.size - offset) return false;
    if (n == 0) return true;
    if (fseeko(r.f, off_t(offset), SEEK_SET) != 0) return false;
    return fread(out, 1, size_t(n), r.f) == n;
}

template <class Rec> bool s_read_record(const s_reader &r, uint64_t offset, uint32_t size, Rec &rec) {
    // Holds one record of the largest size read through here, so size must not exceed COFF_SCNHSZ.
    uint8_t bytes[COFF_SCNHSZ];
    if (!s_read_at(r, offset, bytes, size)) return false;
    s_code(s_loading{bytes}, rec);
    return true;
}

// Reads count records of the given size into a growing array.
template <class Rec>
bool s_read_array(const s_reader &r, uint64_t offset, uint32_t size, uint32_t count, Rec *&array,
                  uint32_t &capacity, bool &out_of_memory) {
    uint64_t bytes = uint64_t(size) * count;
    // Tested before anything is allocated, so a false count in the file fails here instead of
    // asking for a huge array.
    if (offset > r.size || bytes > r.size - offset) return false;
    if (!s_reserve(array, capacity, 0, count)) {
        // Tells the caller that a message has been printed already, so that it does not blame the
        // file as well.
        out_of_memory = true;
        return false;
    }
    std::vector<uint8_t> raw(static_cast<size_t>(bytes));
    if (!s_read_at(r, offset, raw.data(), bytes)) return false;
    for (uint32_t i = 0; i < count; i++) s_code(s_loading{raw.data() + size_t(size) * i}, array[i]);
    return true;
}

// Where the string table of a file without symbols lies: behind everything
// that the section headers place (the string table is always the last part).
uint64_t s_end_of_sections(const s_reader &r, const coff_filehdr &h) {
    // Starts behind the section headers, which is the answer for a file whose sections have no
    // parts.
    uint64_t end = COFF_FILHSZ + uint64_t(h.f_opthdr) + uint64_t(COFF_SCNHSZ) * h.f_nscns;
    for (uint32_t i = 0; i < h.f_nscns; i++) {
        coff_scnhdr s{};
        // With an unreadable header the end of the file is returned, which s_read_strings takes as
        // having no table; s_read then reports the header when it reads the sections.
        if (!s_read_record(r, COFF_FILHSZ + uint64_t(h.f_opthdr) + uint64_t(COFF_SCNHSZ) * i, COFF_SCNHSZ, s))
            return r.size;
        // The highest end is sought, since nothing here relies on the parts lying in a given
        // order.
        if (s.s_scnptr && s.s_size) end = std::max<uint64_t>(end, uint64_t(s.s_scnptr) + s.s_size);
        if (s.s_relptr) end = std::max<uint64_t>(end, uint64_t(s.s_relptr) + uint64_t(COFF_RELSZ) * s.s_nreloc);
        if (s.s_lnnoptr)
            end = std::max<uint64_t>(end, uint64_t(s.s_lnnoptr) + uint64_t(COFF_LINESZ) * s.s_nlnno);
    }
    return end;
}

// Reads the string table at offset. A file that ends right there has no
// table, and a length word of 0 says the same: both read as the empty table.
bool s_read_strings(const s_reader &r, Coff *c, uint64_t offset, const char *path, bool &out_of_memory) {
    uint32_t length = 4;
    if (offset != r.size) {
        uint8_t word[4];
        if (!s_read_at(r, offset, word, 4)) {
            printf("File '%s', could not read COFF string table length.\n", path);
            return false;
        }
        // A length word of 0 becomes 4, the length of a table that holds only the word itself.
        length = s_get32(word) ? s_get32(word) : 4;
        if (length < 4 || offset + length > r.size) {
            printf("File '%s', could not read COFF string table.\n", path);
            return false;
        }
    }
    if (!s_reserve(c->strings, c->strings_capacity, 0, length)) {
        out_of_memory = true;
        return false;
    }
    // A table of length 4 has nothing behind its length word, so there is nothing to read.
    if (length > 4 && !s_read_at(r, offset, c->strings, length)) {
        printf("File '%s', could not read COFF string table.\n", path);
        return false;
    }
    // Needed for the empty table, which was not read from the file and has no length word yet.
    s_put32(c->strings, length);
    return true;
}

Coff *s_read(const s_reader &r, const char *path) {
    // Takes the parts in the order headers, strings, symbols, sections. The first failure frees
    // the whole record, so the caller gets either a complete record or null.
    Coff *c = coff_create();
    if (!c) return nullptr;
    if (!coff_set_path(c, path)) {
        coff_free(c);
        return nullptr;
    }
    // On any failure: the message (none when an allocation has already
    // said "Out of memory."), and the record goes.
    bool oom = false;
    auto fail = [&](const char *message) -> Coff * {
        if (message && !oom) printf(message, path);
        coff_free(c);
        return nullptr;
    };

    // A reference into the record: changes to f_nscns below are seen by coff_free.
    coff_filehdr &h = c->filehdr;
    if (!s_read_record(r, 0, COFF_FILHSZ, h)) return fail("File '%s', could not read COFF file header.\n");
    if (h.f_magic != COFF_MAGIC) return fail("File '%s', does not appear to be a valid COFF file.\n");
    if (h.f_opthdr == COFF_OPTHSZ) {
        if (!s_read_record(r, COFF_FILHSZ, COFF_OPTHSZ, c->opthdr))
            return fail("File '%s', could not read COFF optional file header.\n");
    } else {
        // Only a notice; reading goes on. The section headers are still found, as their position
        // is computed from the f_opthdr given in the file.
        printf("File '%s', missing COFF optional file header.\n", path);
    }

    // Without symbols f_symptr is 0: the string table then follows the
    // sections' parts instead of the symbol table.
    uint64_t table_at =
        h.f_nsyms ? uint64_t(h.f_symptr) + uint64_t(COFF_SYMESZ) * h.f_nsyms : s_end_of_sections(r, h);
    // The offset used here depends on the real f_nscns, so this has to stay ahead of the line that
    // sets it to 0.
    if (!s_read_strings(r, c, table_at, path, oom)) return fail(nullptr);

    if (h.f_nsyms) {
        uint64_t bytes = uint64_t(COFF_SYMESZ) * h.f_nsyms;
        if (h.f_symptr > r.size || bytes > r.size - h.f_symptr)
            return fail("File '%s', could not read symbol table.\n");
        if (!s_reserve(c->symbols, c->symbols_capacity, 0, h.f_nsyms)) {
            oom = true;
            return fail(nullptr);
        }
        std::vector<uint8_t> raw(static_cast<size_t>(bytes));
        if (!s_read_at(r, h.f_symptr, raw.data(), bytes)) return fail("File '%s', could not read symbol table.\n");
        // Entries the conversion does not fill completely keep zeros, because s_reserve cleared
        // the new array.
        s_code_symbols<s_loading>(raw.data(), c->symbols, h.f_nsyms);
    }

    uint32_t nscns = h.f_nscns;
    h.f_nscns = 0;  // counts the sections that hold their arrays, for coff_free
    if (nscns && !s_reserve(c->sections, c->sections_capacity, 0, nscns)) {
        oom = true;
        return fail(nullptr);
    }
    for (uint32_t i = 0; i < nscns; i++) {
        coff_section &s = c->sections[i];
        // Raised before the section is read, so that a failure within it still frees what it has
        // allocated.
        h.f_nscns = uint16_t(i + 1);
        coff_scnhdr &sh = s.header;
        if (!s_read_record(r, COFF_FILHSZ + uint64_t(h.f_opthdr) + uint64_t(COFF_SCNHSZ) * i, COFF_SCNHSZ, sh))
            return fail("File '%s', could not read section header.\n");
        // A section with a size but no file offset keeps a null data pointer.
        if (sh.s_size && sh.s_scnptr) {
            if (sh.s_scnptr > r.size || sh.s_size > r.size - sh.s_scnptr)
                return fail("File '%s', could not read raw data.\n");
            if (!s_reserve(s.data, s.data_capacity, 0, sh.s_size)) {
                oom = true;
                return fail(nullptr);
            }
            if (!s_read_at(r, sh.s_scnptr, s.data, sh.s_size)) return fail("File '%s', could not read raw data.\n");
        }
        // The arrays are read whenever the header counts entries (a section
        // of size 0 too), so that the record never counts entries it lacks.
        if (sh.s_nlnno &&
            !s_read_array(r, sh.s_lnnoptr, COFF_LINESZ, sh.s_nlnno, s.linenos, s.linenos_capacity, oom))
            return fail("File '%s', could not read line numbers.\n");
        if (sh.s_nreloc &&
            !s_read_array(r, sh.s_relptr, COFF_RELSZ, sh.s_nreloc, s.relocs, s.relocs_capacity, oom))
            return fail("File '%s', could not read relocation info.\n");
    }
    return c;
}

}  // namespace

Coff *coff_read(const char *path) {
    FILE *f = fopen(path, "rb");
    if (!f) {
        printf("Could not open file '%s'.\n", path);
        return nullptr;
    }
    s_reader r{f, 0};
    // Leaves the position at the end of the file, which does no harm since s_read_at seeks before
    // every read.
    if (fseeko(f, 0, SEEK_END) == 0) {
        off_t end = ftello(f);
        if (end > 0) r.size = uint64_t(end);
    }
    Coff *c = s_read(r, path);
    fclose(f);
    return c;
}

// ---- filling ----

int coff_set_path(Coff *c, const char *path) {
    // Copied before the old path is freed, so path may be c->path itself and a failed copy keeps
    // the old one.
    char *copy = strdup(path);
    if (!copy) {
        s_out_of_memory();
        return 0;
    }
    free(c->path);
    c->path = copy;
    return 1;
}

// Returns the offset of the new string, or 0 on failure; 0 cannot be a real offset because the
// first string stands at 4. Adding "main" to an empty table returns 4 and makes the length 9.
// Equal strings are not merged. text must not lie in the table, which may move as it grows.
uint32_t coff_add_string(Coff *c, const char *text) {
    uint32_t length = c->strings ? s_get32(c->strings) : 4;
    size_t n = strlen(text) + 1;
    if (uint64_t(length) + n > UINT32_MAX) return 0;
    if (!s_reserve(c->strings, c->strings_capacity, length, n)) return 0;
    memcpy(c->strings + length, text, n);
    // Sets the length word of a new table as well, whose first four bytes are undefined until now.
    s_put32(c->strings, length + uint32_t(n));
    return length;
}

namespace {

// A short name is stored in the field and padded with zeros. A longer one goes to the string
// table, and the field gets four zero bytes and the offset, low byte first: offset 300 gives 0 0 0
// 0 2C 01 00 00.
int s_set_name(Coff *c, char (&field)[8], const char *name, size_t inline_limit) {
    size_t n = strlen(name);
    if (n <= inline_limit) {
        memset(field, 0, 8);
        memcpy(field, name, n);
        return 1;
    }
    // Done before the field is changed, so a failure leaves the old name in place.
    uint32_t offset = coff_add_string(c, name);
    if (!offset) return 0;
    memset(field, 0, 8);
    for (int i = 0; i < 4; i++) field[4 + i] = static_cast<char>(offset >> (8 * i));
    return 1;
}

}  // namespace

// Up to 7 characters fit inline, which keeps a terminating zero in the 8 bytes.
int coff_set_symbol_name(Coff *c, coff_syment *sym, const char *name) {
    if (!s_set_name(c, sym->n_name, name, 7)) return 0;
    // Eight zero bytes would read as offset 0. With byte 1 set the first four are no longer all 0,
    // and the name still ends at byte 0.
    if (!*name) sym->n_name[1] = 1;  // an empty inline name, told apart from an offset
    return 1;
}

// Names of more than 6 characters go to the string table. An empty name leaves the field all zero;
// it reads as offset 0, for which coff_get_string gives the empty string.
int coff_set_section_name(Coff *c, coff_scnhdr *hdr, const char *name) {
    return s_set_name(c, hdr->s_name, name, 6);
}

// Returns the number of the section counted from 1, as symbols use it in n_scnum, or 0 on failure.
int coff_add_section(Coff *c, const char *name, uint32_t flags) {
    uint32_t n = c->filehdr.f_nscns;
    if (n >= 0xFFFF) return 0;
    // Growing may move the array, so pointers to sections obtained earlier are no longer valid
    // afterwards.
    if (!s_reserve(c->sections, c->sections_capacity, n, 1)) return 0;
    coff_section &s = c->sections[n];
    // s_reserve clears elements only when it grows, so the slot is cleared here in any case.
    memset(static_cast<void *>(&s), 0, sizeof s);
    if (!coff_set_section_name(c, &s.header, name)) return 0;
    s.header.s_flags = flags;
    // Counted last: if the name cannot be stored, the record has no half-made section.
    c->filehdr.f_nscns = static_cast<uint16_t>(n + 1);
    return int(n + 1);
}

// A null bytes appends n zeros. Returns 0 and leaves the section unchanged when the new size would
// not fit in 32 bits or memory runs out.
int coff_append_data(coff_section *s, const void *bytes, uint32_t n) {
    uint64_t size = uint64_t(s->header.s_size) + n;
    if (size > UINT32_MAX || !s_reserve(s->data, s->data_capacity, s->header.s_size, n)) return 0;
    if (bytes)
        memcpy(s->data + s->header.s_size, bytes, n);
    else
        memset(s->data + s->header.s_size, 0, n);
    s->header.s_size = uint32_t(size);
    return 1;
}

int coff_add_reloc(coff_section *s, uint32_t vaddr, uint32_t symndx, int16_t offset, uint16_t type) {
    uint32_t n = s->header.s_nreloc;
    // The count has 16 bits in the header, so entry 65536 is refused instead of letting it wrap to
    // 0.
    if (n >= 0xFFFF || !s_reserve(s->relocs, s->relocs_capacity, n, 1)) return 0;
    s->relocs[n] = coff_reloc{vaddr, symndx, offset, type};
    s->header.s_nreloc = static_cast<uint16_t>(n + 1);
    return 1;
}

int coff_add_lineno(coff_section *s, uint32_t srcndx, uint16_t lnno, uint32_t paddr, uint32_t fcnndx) {
    uint32_t n = s->header.s_nlnno;
    if (n >= 0xFFFF || !s_reserve(s->linenos, s->linenos_capacity, n, 1)) return 0;
    // l_flags is set to 0; callers have no way to pass one.
    s->linenos[n] = coff_lineno{srcndx, lnno, paddr, 0, fcnndx};
    s->header.s_nlnno = static_cast<uint16_t>(n + 1);
    return 1;
}

// Returns the index of the symbol, which relocations and line numbers refer to, or -1. Its
// auxiliary entries have to be added before the next symbol.
int32_t coff_add_symbol(Coff *c, const char *name, uint32_t value, int16_t scnum, uint32_t type, uint8_t sclass) {
    uint32_t n = c->filehdr.f_nsyms;
    // The index is returned as a signed 32-bit number, which limits how many entries there can be.
    if (n >= uint32_t(INT32_MAX) || !s_reserve(c->symbols, c->symbols_capacity, n, 1)) return -1;
    // Built apart from the table, so that a name that cannot be stored does not add a symbol.
    coff_syment sym{};
    if (!coff_set_symbol_name(c, &sym, name)) return -1;
    sym.n_value = value;
    sym.n_scnum = scnum;
    sym.n_type = type;
    sym.n_sclass = sclass;
    c->symbols[n].sym = sym;
    c->filehdr.f_nsyms = n + 1;
    return int32_t(n);
}

int32_t coff_add_aux(Coff *c, uint32_t symbol_index) {
    uint32_t n = c->filehdr.f_nsyms;
    KZ_ASSERT(symbol_index < n);
    // Entries must directly follow their symbol. For symbol 5 with one auxiliary entry the table
    // has to hold exactly 7 entries, or another symbol has come in between.
    KZ_ASSERT(symbol_index + 1u + c->symbols[symbol_index].sym.n_numaux == n);
    // n_numaux is one byte in the file, so a symbol can have 255 auxiliary entries at most.
    if (c->symbols[symbol_index].sym.n_numaux == 0xFF) return -1;
    if (n >= uint32_t(INT32_MAX) || !s_reserve(c->symbols, c->symbols_capacity, n, 1)) return -1;
    memset(static_cast<void *>(&c->symbols[n]), 0, sizeof c->symbols[n]);
    // Raised only once the entry has its place. The symbol is indexed anew because s_reserve may
    // have moved the array.
    c->symbols[symbol_index].sym.n_numaux++;
    c->filehdr.f_nsyms = n + 1;
    return int32_t(n);
}

// ---- names ----

int coff_name_offset(const char name[8], uint32_t *offset) {
    // Four leading zero bytes mark a name kept in the string table. For an inline name 0 is
    // returned and offset is left unset.
    if (name[0] || name[1] || name[2] || name[3]) return 0;
    *offset = s_get32(reinterpret_cast<const uint8_t *>(name) + 4);
    return 1;
}

// 0 means that there is no table at all; an empty one has length 4.
uint32_t coff_string_table_length(const Coff *c) { return c && c->strings ? s_get32(c->strings) : 0; }

std::string coff_get_string(const Coff *c, uint32_t offset) {
    uint32_t length = coff_string_table_length(c);
    // Offsets below 4 would point into the length word.
    if (offset < 4 || offset >= length) return std::string();
    const char *s = reinterpret_cast<const char *>(c->strings) + offset;
    // The search for the terminator is bounded by the table, so a last string without one ends
    // with the table.
    return std::string(s, strnlen(s, length - offset));
}

std::string coff_get_name(const Coff *c, const char name[8]) {
    uint32_t offset;
    if (coff_name_offset(name, &offset)) return coff_get_string(c, offset);
    // A name that fills all 8 bytes has no terminator, hence the limit.
    return std::string(name, strnlen(name, 8));
}

// ---- predicates ----

int coff_is_array(const coff_syment *sym) {
    // The type holds a base in its low 5 bits and nine groups of 3 bits above it, 32 bits in all.
    // An array derivation in any group counts: 0x62 has 3 in the lowest group, so it matches.
    for (int group = 0; group < 9; group++)
        if (((sym->n_type >> (5 + 3 * group)) & 7) == 3) return 1;
    return 0;
}

// Looks at the lowest group only, unlike coff_is_array. 0x44 matches because bits 5 to 7 hold 2; a
// 2 in a higher group does not count.
int coff_is_function(const coff_syment *sym) { return ((sym->n_type >> 5) & 7) == 2; }

int coff_is_tag(const coff_syment *sym) {
    return sym->n_sclass == COFF_C_STRTAG || sym->n_sclass == COFF_C_UNTAG || sym->n_sclass == COFF_C_ENTAG;
}

int coff_is_sue_var(const coff_syment *sym) {
    // Only the base is looked at, so derived types over such a base match too.
    uint32_t basic = sym->n_type & 0x1F;
    return basic == 8 || basic == 9 || basic == 10;
}

int coff_isScn(const coff_syment *sym) { return sym->n_sclass == COFF_C_SECTION; }

int coff_isRelocatable(const coff_syment *sym) {
    // Numbers of real sections start at 1; a symbol with 0 or less lies in none.
    if (sym->n_scnum <= 0) return 0;
    switch (sym->n_sclass) {
    case COFF_C_EXT:
    case COFF_C_STAT:
    case COFF_C_LABEL:
    case COFF_C_BLOCK:
    case COFF_C_FCN:
        return 1;
    default:
        return 0;
    }
}

namespace {

bool s_inline_name_is(const coff_syment *sym, const char *name) {
    // Compares the field itself. A name in the string table begins with a zero byte and so cannot
    // match.
    return strncmp(sym->n_name, name, 8) == 0;
}

}  // namespace

// The order of the tests decides when several apply. An array of structs gets the array layout and
// not the variable one, and a struct field that is an array gets the field layout because the
// storage class is tested before the type.
int coff_has_aux(const coff_syment *sym) {
    if (sym->n_numaux == 0) return COFF_AUX_NONE;
    if (sym->n_sclass == COFF_C_FILE) return COFF_AUX_FILE;
    if (sym->n_sclass == COFF_C_EOS) return COFF_AUX_EOS;
    if (sym->n_sclass == COFF_C_FIELD) return COFF_AUX_FIELD;
    if (coff_is_array(sym)) return COFF_AUX_ARR;
    if (coff_is_function(sym)) return COFF_AUX_FCN;
    if (s_inline_name_is(sym, ".bf") || s_inline_name_is(sym, ".bb")) return COFF_AUX_BOBF;
    if (s_inline_name_is(sym, ".ef") || s_inline_name_is(sym, ".eb")) return COFF_AUX_EOBF;
    if (coff_is_tag(sym)) return COFF_AUX_TAG;
    if (coff_is_sue_var(sym)) return COFF_AUX_VAR;
    if (coff_isScn(sym)) return COFF_AUX_SCN;
    return COFF_AUX_NONE;
}

// The bit records that relocations are absent, so the answer is its negation; the tests for line
// numbers and local symbols work the same way.
int coff_hasRelocation(const coff_filehdr *hdr) { return !(hdr->f_flags & COFF_F_RELFLG); }
// Returns the masked bit itself, so test it for nonzero and not for 1.
int coff_isExecutable(const coff_filehdr *hdr) { return hdr->f_flags & COFF_F_EXEC; }
int coff_hasLineNumbers(const coff_filehdr *hdr) { return !(hdr->f_flags & COFF_F_LNNO); }
int coff_hasLocalSymbols(const coff_filehdr *hdr) { return !(hdr->f_flags & COFF_F_LSYMS); }

// The first matching bit wins when several are set. Temporary data is reported as COFF_KIND_UDATA,
// because set_scn_flags stores both kinds under the same bit.
int getScnType(const coff_scnhdr *hdr) {
    uint32_t f = hdr->s_flags;
    if (f & COFF_SCN_CODE) return COFF_KIND_CODE;
    if (f & COFF_SCN_IDATA) return COFF_KIND_IDATA;
    if (f & COFF_SCN_UDATA) return COFF_KIND_UDATA;
    if (f & COFF_SCN_ROMDATA) return COFF_KIND_ROMDATA;
    if (f & COFF_SCN_ACTREC) return COFF_KIND_ACTREC;
    return COFF_KIND_NONE;
}

int isScnActRec(const coff_scnhdr *hdr) { return (hdr->s_flags & COFF_SCN_ACTREC) != 0; }
int isScnAbs(const coff_scnhdr *hdr) { return (hdr->s_flags & COFF_SCN_ABS) != 0; }
int isScnShared(const coff_scnhdr *hdr) { return (hdr->s_flags & COFF_SCN_SHARED) != 0; }
int isScnOverlay(const coff_scnhdr *hdr) { return (hdr->s_flags & COFF_SCN_OVERLAY) != 0; }

// Replaces all flags of the header rather than adding to them. A kind outside the list leaves only
// the attribute bits.
void set_scn_flags(coff_scnhdr *hdr, int kind, int absolute, int shared, int overlay, int access) {
    uint32_t f = 0;
    if (absolute) f |= COFF_SCN_ABS;
    if (shared) f |= COFF_SCN_SHARED;
    if (overlay) f |= COFF_SCN_OVERLAY;
    if (access) f |= COFF_SCN_ACCESS;
    switch (kind) {
    case COFF_KIND_CODE: f |= COFF_SCN_CODE; break;
    case COFF_KIND_IDATA: f |= COFF_SCN_IDATA; break;
    case COFF_KIND_UDATA:
    case COFF_KIND_TMPDATA: f |= COFF_SCN_UDATA; break;
    case COFF_KIND_ROMDATA: f |= COFF_SCN_ROMDATA; break;
    case COFF_KIND_ACTREC: f |= COFF_SCN_ACTREC; break;
    default: break;
    }
    hdr->s_flags = f;
}

// ---- the text dump ----

const char *hexPrint(uint32_t value, int bytes) {
    // Shared by all calls: the result holds only until the next one, so two values cannot be
    // formatted in the same printf.
    static char buffer[16];
    if (bytes < 1 || bytes > 4) return "<NaN>";
    // Four bytes are treated apart because shifting a 32-bit value by 32 is undefined. For 2 bytes
    // the mask is 0xFFFF, and 0x12 prints as 0x0012.
    uint32_t mask = bytes == 4 ? 0xFFFFFFFFu : (1u << (8 * bytes)) - 1;
    snprintf(buffer, sizeof buffer, "0x%0*X", 2 * bytes, value & mask);
    return buffer;
}

namespace {

// Completes the line that coff_print began with the index, so even an entry without a known layout
// prints the newline.
void s_print_aux(const coff_auxent &a, int kind) {
    switch (kind) {
    case COFF_AUX_FILE:
        printf("Aux File: x_offset=%lu x_incline=%lu x_flags=%d\n", (unsigned long)a.x_file.x_offset,
               (unsigned long)a.x_file.x_incline, a.x_file.x_flags);
        break;
    case COFF_AUX_SCN:
        printf("Aux Scn: x_scnlen=%lu x_nreloc=%hu x_nlinno=%hu\n", (unsigned long)a.x_scn.x_scnlen,
               a.x_scn.x_nreloc, a.x_scn.x_nlinno);
        break;
    case COFF_AUX_TAG:
        printf("Aux Tag: x_size=%hu x_endndx=%lu\n", a.x_tag.x_size, (unsigned long)a.x_tag.x_endndx);
        break;
    case COFF_AUX_EOS:
        printf("Aux Eos: x_tagndx=%lu x_size=%hu\n", (unsigned long)a.x_eos.x_tagndx, a.x_eos.x_size);
        break;
    case COFF_AUX_FCN:
        printf("Aux Fcn:  x_tagndx=%lu x_size=%lu", (unsigned long)a.x_fcn.x_tagndx,
               (unsigned long)a.x_fcn.x_size);
        printf(" x_lnnoptr=%s", hexPrint(a.x_fcn.x_lnnoptr, 4));
        printf(" x_endndx=%lu x_actscnum=%hu\n", (unsigned long)a.x_fcn.x_endndx, a.x_fcn.x_actscnum);
        break;
    case COFF_AUX_ARR:
        printf("Aux Arr: x_tagndx=%lu x_lnno=%hu x_size=%hu x_dimen=", (unsigned long)a.x_arr.x_tagndx,
               a.x_arr.x_lnno, a.x_arr.x_size);
        for (int i = 0; i < 6; i++) printf("%s%hu", i ? "," : "", a.x_arr.x_dimen[i]);
        printf("\n");
        break;
    case COFF_AUX_EOBF:
        printf("Aux Eobf: x_srcndx=%lu x_lnno=%hu\n", (unsigned long)a.x_eobf.x_srcndx, a.x_eobf.x_lnno);
        break;
    case COFF_AUX_BOBF:
        printf("Aux Bobf: x_srcndx=%lu x_lnno=%hu x_endndx=%lu\n", (unsigned long)a.x_bobf.x_srcndx,
               a.x_bobf.x_lnno, (unsigned long)a.x_bobf.x_endndx);
        break;
    case COFF_AUX_VAR:
        printf("Aux Var: x_tagndx=%lu x_size=%hu\n", (unsigned long)a.x_var.x_tagndx, a.x_var.x_size);
        break;
    case COFF_AUX_FIELD:
        printf("Aux Field: x_size=%hu\n", a.x_field.x_size);
        break;
    default:
        printf("\n");
        break;
    }
}

// index counts from 0, one less than the section number that symbols use.
void s_print_section(const Coff *c, uint32_t index) {
    const coff_section &s = c->sections[index];
    const coff_scnhdr &h = s.header;
    printf("Section Header:\n");
    printf("s_name = %s\n", coff_get_name(c, h.s_name).c_str());
    printf("s_paddr = %s\n", hexPrint(h.s_paddr, 4));
    printf("s_vaddr = %s\n", hexPrint(h.s_vaddr, 4));
    printf("s_size = %lu\n", (unsigned long)h.s_size);
    printf("s_scnptr = %s\n", hexPrint(h.s_scnptr, 4));
    printf("s_relptr = %s\n", hexPrint(h.s_relptr, 4));
    printf("s_lnnoptr = %s\n", hexPrint(h.s_lnnoptr, 4));
    printf("s_nreloc = %hu\n", h.s_nreloc);
    printf("s_nlnno = %hu\n", h.s_nlnno);
    printf("s_flags = %s\n\n", hexPrint(h.s_flags, 4));
    // Goes through s_each, so entries made by the source are printed just like those in an array.
    s_each<coff_lineno>(c, index, [](const coff_lineno *lines, uint32_t count, uint32_t) {
        for (uint32_t i = 0; i < count; i++) {
            const coff_lineno &l = lines[i];
            printf("Line Number: l_srcndx=%lu l_lnno=%hu", (unsigned long)l.l_srcndx, l.l_lnno);
            printf(" l_paddr=%s", hexPrint(l.l_paddr, 4));
            // A printf of its own, since hexPrint would overwrite the l_paddr text of the call
            // before.
            printf(" l_flags=%s l_fcnndx=%lu\n", hexPrint(l.l_flags, 2), (unsigned long)l.l_fcnndx);
        }
    });
    if (h.s_nlnno) printf("\n");
    s_each<coff_reloc>(c, index, [](const coff_reloc *relocs, uint32_t count, uint32_t) {
        for (uint32_t i = 0; i < count; i++) {
            const coff_reloc &r = relocs[i];
            printf("Relocation: r_vaddr=%s", hexPrint(r.r_vaddr, 4));
            printf(" r_symndx=%lu r_offset=%hd r_type=%hu\n", (unsigned long)r.r_symndx, r.r_offset, r.r_type);
        }
    });
    if (h.s_nreloc) printf("\n");
    printf("Raw Data:\n");
    // A section without a buffer prints only the heading, whatever its size.
    if (s.data) {
        for (uint32_t i = 0; i < h.s_size; i++) {
            printf("%02X", s.data[i]);
            // 32 bytes make a line, with a space after every fourth. 34 bytes give one full line
            // and a second one with 2 bytes.
            if (i % 32 == 31)
                printf("\n");
            else if (i % 4 == 3)
                printf(" ");
        }
        // Ends a last line that is not full; a full one has had its newline in the loop.
        if (h.s_size % 32) printf("\n");
    }
    printf("\n");
}

}  // namespace

void coff_print(const Coff *c) {
    if (!c) return;
    if (c->path)
        printf("CoffFile: '%s'\n\n", c->path);
    else
        printf("CoffFile: <unnamed>\n\n");

    const coff_filehdr &h = c->filehdr;
    time_t when = time_t(h.f_timdat);
    // ctime may return null for a time it cannot convert; the empty text is printed then.
    const char *text = ctime(&when);
    printf("File Header:\n");
    printf("f_magic = %s\n", hexPrint(h.f_magic, 2));
    printf("f_nscns = %hu\n", h.f_nscns);
    // The first 19 characters run from the weekday to the seconds, which drops the year and the
    // newline that ctime adds.
    printf("f_timdat = %lu %.19s\n", (unsigned long)h.f_timdat, text ? text : "");
    printf("f_symptr = %s\n", hexPrint(h.f_symptr, 4));
    printf("f_nsyms = %lu\n", (unsigned long)h.f_nsyms);
    printf("f_opthdr = %hu\n", h.f_opthdr);
    printf("f_flags = %s\n\n", hexPrint(h.f_flags, 2));

    const coff_opthdr &o = c->opthdr;
    printf("Optional Header:\n");
    printf("magic = %hu\n", o.magic);
    printf("vstamp = %lu\n", (unsigned long)o.vstamp);
    printf("proc_type = %s\n", hexPrint(o.proc_type, 4));
    printf("rom_width_bits = %lu\n", (unsigned long)o.rom_width_bits);
    printf("ram_width_bits = %lu\n\n", (unsigned long)o.ram_width_bits);

    for (uint32_t i = 0; c->sections && i < h.f_nscns; i++) s_print_section(c, i);

    printf("Symbol Table:\n");
    for (uint32_t i = 0; c->symbols && i < h.f_nsyms;) {
        const coff_syment &s = c->symbols[i].sym;
        printf("Index[%d]=", int(i));
        printf(" n_name=%s n_value=%s", coff_get_name(c, s.n_name).c_str(), hexPrint(s.n_value, 4));
        printf(" n_scnum=%hd n_type=%s", s.n_scnum, hexPrint(s.n_type, 2));
        printf(" n_sclass=%d n_numaux=%d\n", s.n_sclass, s.n_numaux);
        // Worked out from the symbol before i moves on, as the entries that follow do not describe
        // themselves.
        int kind = coff_has_aux(&s);
        uint32_t naux = s.n_numaux;
        i++;
        // Stops at f_nsyms too, in case the last symbol claims more entries than the table has.
        for (uint32_t a = 0; a < naux && i < h.f_nsyms; a++, i++) {
            printf("Index[%d]=", int(i));
            s_print_aux(c->symbols[i].aux, kind);
        }
    }
    printf("\n");

    printf("String Table:\n");
    uint32_t length = coff_string_table_length(c);
    // Starts behind the 4-byte length word.
    for (uint32_t offset = 4; offset < length;) {
        std::string s = coff_get_string(c, offset);
        printf("Offset[%d]= %s\n", int(offset), s.c_str());
        // One more than the size, for the terminator: "main" at 4 is followed by the string at 9.
        // An empty string still advances by 1, so the loop ends.
        offset += uint32_t(s.size()) + 1;
    }
    printf("\n");
}

}  // namespace kz
