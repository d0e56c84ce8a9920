/* The bit-fields of bitfield_width.h unsigned, in struct FACT_UNSIGNED,
   and signed, in struct FACT_SIGNED, each FACT_WIDTH bits wide between
   FACT_LO bits below and FACT_HI bits above it. */
#define FACT_TYPE unsigned char
#define FACT_TAG FACT_UNSIGNED
#include "bitfield_width.h"
#define FACT_TYPE signed char
#define FACT_TAG FACT_SIGNED
#include "bitfield_width.h"
#undef FACT_UNSIGNED
#undef FACT_SIGNED
#undef FACT_LO
#undef FACT_WIDTH
#undef FACT_HI
