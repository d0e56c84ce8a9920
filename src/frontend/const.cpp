// Reading, converting and incrementing constants.
#include "frontend/const.h"

#include <cmath>

#include "common/assert.h"

namespace kz {

namespace {

int32_t s_sign_extend(uint32_t value, int bits) {
    uint32_t sign = 1u << (bits - 1);
    uint32_t mask = bits == 32 ? 0xFFFFFFFFu : (1u << bits) - 1;
    value &= mask;
    return static_cast<int32_t>((value ^ sign) - sign);
}

// A float truncated toward zero, as a 64-bit integer. NaN gives 0 and values
// beyond the 64-bit range saturate, so the conversion is always defined.
int64_t s_float_to_int64(float f) {
    if (std::isnan(f)) return 0;
    double d = std::trunc(static_cast<double>(f));
    if (d >= 9223372036854775807.0) return INT64_MAX;
    if (d <= -9223372036854775808.0) return INT64_MIN;
    return static_cast<int64_t>(d);
}

float s_float_of(uint32_t value) { return std::bit_cast<float>(value); }

// The value read as an integer by its type code: signed codes 0, 2
// and 4 sign-extended, unsigned codes 1 and 3 zero-extended, 5 to 7 the
// whole word (code 6 signed), a float truncated toward zero with its low 32
// bits taken.
int64_t s_integer_value(int type, uint32_t value) {
    switch (type) {
    case CONST_SCHAR: return s_sign_extend(value, 8);
    case CONST_UCHAR: return value & 0xFFu;
    case CONST_INT: return s_sign_extend(value, 16);
    case CONST_UINT: return value & 0xFFFFu;
    case CONST_SHORT_LONG: return s_sign_extend(value, 24);
    case CONST_USHORT_LONG:
    case CONST_ULONG: return value;
    case CONST_LONG: return static_cast<int32_t>(value);
    case CONST_FLOAT: return static_cast<uint32_t>(static_cast<uint64_t>(s_float_to_int64(s_float_of(value))));
    default: KZ_ASSERT(0 && "constant type code"); return 0;
    }
}

// The value stored in the width of a code.
uint32_t s_store(int type, int64_t v) {
    uint32_t word = static_cast<uint32_t>(static_cast<uint64_t>(v));
    switch (type) {
    case CONST_SCHAR:
    case CONST_UCHAR: return word & 0xFFu;
    case CONST_INT:
    case CONST_UINT: return word & 0xFFFFu;
    case CONST_SHORT_LONG:
    case CONST_USHORT_LONG: return word & 0xFFFFFFu;
    case CONST_LONG:
    case CONST_ULONG: return word;
    default: KZ_ASSERT(0 && "constant type code"); return 0;
    }
}

}  // namespace

int32_t get_signed_constant_value(int type, uint32_t value) {
    return static_cast<int32_t>(static_cast<uint32_t>(s_integer_value(type, value)));
}

uint32_t get_unsigned_constant_value(int type, uint32_t value) {
    switch (type) {
    case CONST_SCHAR:
    case CONST_UCHAR: return value & 0xFFu;
    case CONST_INT:
    case CONST_UINT: return value & 0xFFFFu;
    case CONST_SHORT_LONG:
    case CONST_USHORT_LONG:
    case CONST_LONG:
    case CONST_ULONG: return value;
    case CONST_FLOAT: return static_cast<uint32_t>(static_cast<uint64_t>(s_float_to_int64(s_float_of(value))));
    default: KZ_ASSERT(0 && "constant type code"); return 0;
    }
}

float get_float_constant_value(int type, uint32_t value) {
    KZ_ASSERT(type == CONST_FLOAT);
    return s_float_of(value);
}

void do_convert_constant_type(const_record *cnst, int new_type) {
    int old_type = cnst->type;
    uint32_t word = cnst->value.value.int32;
    KZ_ASSERT(old_type >= CONST_SCHAR && old_type <= CONST_FLOAT);
    KZ_ASSERT(new_type >= CONST_SCHAR && new_type <= CONST_FLOAT);
    if (new_type == CONST_FLOAT) {
        if (old_type != CONST_FLOAT) {
            float f = static_cast<float>(s_integer_value(old_type, word));
            cnst->value.value.int32 = std::bit_cast<uint32_t>(f);
        }
        cnst->type = CONST_FLOAT;
        return;
    }
    int64_t v = s_integer_value(old_type, word);
    cnst->type = new_type;
    cnst->value.value.int32 = s_store(new_type, v);
}

void const_inc(const_record *cnst) {
    uint32_t word = cnst->value.value.int32;
    int type = cnst->type;
    if (type == CONST_FLOAT) {
        cnst->value.value.int32 = std::bit_cast<uint32_t>(s_float_of(word) + 1.0f);
        return;
    }
    KZ_ASSERT(type >= CONST_SCHAR && type <= CONST_ULONG);
    // The largest value of each code, and the code that holds one more.
    static const int64_t s_largest[] = {0x7F, 0xFF, 0x7FFF, 0xFFFF, 0x7FFFFF, 0xFFFFFF, 0x7FFFFFFF, 0xFFFFFFFF};
    int64_t v = s_integer_value(type, word);
    if (v == s_largest[type] && type != CONST_ULONG) type++;
    cnst->type = type;
    cnst->value.value.int32 = s_store(type, v + 1);
}

}  // namespace kz
