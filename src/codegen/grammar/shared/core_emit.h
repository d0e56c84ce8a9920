// Byte-level emission over the locations the grammar's nonterminals name:
// a symbol in access or banked RAM, a frame slot [k], or the byte behind a
// pointer register. The core rules build their moves, loads and constant
// stores from these; other rule groups may use them for the same idioms.
#pragma once

#include <cstdint>

namespace kz {

struct attrib_record;
struct ocode_t;
struct pcodell_t;
struct sym_record;

struct location {
    int where;  // LOC_ACCESS .. LOC_TBLPTR
    sym_record *sym;
    int32_t offset;  // from sym; for LOC_STACK the literal offset k
};

// The location a record holds, of the kind its nonterminal names; the
// pointer-register kinds take INDF0 and TBLPTRL.
location location_of(const attrib_record *record, int where);

// A location as the multi-byte idioms (okzcopLong, okzSUBLong ...) take it:
// a RAM symbol with its offset and banked flag, INDF0 for the value behind
// FSR0, the TBLPTR marker for the one in program memory, or INDF2 with the
// frame offset.
struct wide_location {
    sym_record *sym;
    int32_t off;
    int banked;
};

// The wide_location of a record of the kind where (LOC_ACCESS .. LOC_TBLPTR).
wide_location wide_location_of(const attrib_record *record, int where);

// The value word of a record's general constant: the integer or float word,
// or the address symbol of an address constant.
intptr_t gcnst_word(const attrib_record *record);

// Byte i of the location into W (MOVF ..,W, so Z follows the byte).
ocode_t *load_w_byte(const location &src, int32_t i, const pcodell_t *p);
// W into byte 0 of the location; high gives byte 1 (W_ONLY .. W_HIGH_ZERO).
ocode_t *store_w(const location &dst, int high, const pcodell_t *p);
// n bytes from src to dst, lowest first: MOVFF, MOVSF, MOVSS, or MOVF and
// MOVWF into a frame slot.
ocode_t *move_bytes(const location &src, const location &dst, int32_t n, const pcodell_t *p);
// Bytes 0 .. n-1 of a general constant into a RAM location (one BANKSEL for
// a banked one), appended to list; byte 3 of an address is 0.
ocode_t *store_constant_bytes(ocode_t *list, const location &dst, int n, int kind, intptr_t value, int32_t value_off,
                              const pcodell_t *p);

}  // namespace kz
