// C constants: a type code and one 32-bit value word read by that code.
#pragma once

#include <bit>
#include <cstdint>

namespace kz {

// Type codes of a constant.
enum {
    CONST_SCHAR = 0,
    CONST_UCHAR = 1,
    CONST_INT = 2,
    CONST_UINT = 3,
    CONST_SHORT_LONG = 4,  // 24 bits
    CONST_USHORT_LONG = 5,
    CONST_LONG = 6,
    CONST_ULONG = 7,
    CONST_FLOAT = 8  // IEEE single precision; double is the same type
};

static_assert(std::endian::native == std::endian::little,
              "the narrow views of a constant's value word read its low bytes");

// The value word seen at the widths the code generator reads: int8 is the
// low byte, int16 the low 16 bits, int24 and int32 the whole word. Bits
// above a type's width carry no meaning; readers mask or sign-extend by the
// type code.
union const_word {
    uint8_t int8;
    uint16_t int16;
    uint32_t int24;
    uint32_t int32;
};

struct const_value {
    const_word value;
};

struct const_record {
    int type;  // one of the CONST_ codes
    const_value value;
};

int32_t get_signed_constant_value(int type, uint32_t value);
uint32_t get_unsigned_constant_value(int type, uint32_t value);
float get_float_constant_value(int type, uint32_t value);

// Converts the record in place; a value that does not fit is cut silently.
void do_convert_constant_type(const_record *cnst, int new_type);

// Adds 1 in place, widening the type code when the value was the largest of
// its type.
void const_inc(const_record *cnst);

}  // namespace kz
