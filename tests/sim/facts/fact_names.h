/* The names of the headers that a family of C-fact files shares (one file
   a width or signedness, the helpers written once in the header): each
   file defines FACT_TYPE, the C type, and FACT_TAG, the tag its names
   carry (s16, u24), and whatever else the header's comment asks for,
   includes the header, and keeps its own ASSERTs after it. FACT_NAME(a, b)
   and FACT_NAME3(a, b, c) paste their arguments after expanding them:
   FACT_NAME(FACT_TAG, _add_g) is s16_add_g where FACT_TAG is s16. */
#ifndef FACT_NAMES_H
#define FACT_NAMES_H
#define FACT_PASTE(a, b) a##b
#define FACT_NAME(a, b) FACT_PASTE(a, b)
#define FACT_PASTE3(a, b, c) a##b##c
#define FACT_NAME3(a, b, c) FACT_PASTE3(a, b, c)
#endif
