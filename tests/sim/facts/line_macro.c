/* __LINE__ is the number of the line it stands on, also as the last token
   of the line (whose end the preprocessor reads to see the name end): in
   code, through a macro, and in #if. */
#define HERE __LINE__
unsigned short at_end = __LINE__
;
unsigned short through_macro = HERE
;
#if 9 == __LINE__
unsigned char in_if = 1;
#else
unsigned char in_if = 0;
#endif

ASSERT(5, at_end)
ASSERT(7, through_macro)
ASSERT(1, in_if)
