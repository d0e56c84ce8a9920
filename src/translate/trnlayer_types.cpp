// The basic type objects shared by translation and the symbol table.
#include "translate/trnlayer.h"

namespace kz {

type_record *char_type = nullptr;
type_record *unsigned_char_type = nullptr;
type_record *int_type = nullptr;
type_record *short_int_type = nullptr;
type_record *short_long_int_type = nullptr;
type_record *long_int_type = nullptr;
type_record *float_type = nullptr;
type_record *double_type = nullptr;
type_record *long_double_type = nullptr;
type_record *void_type = nullptr;
type_record *default_function_type = nullptr;
type_record *void_function_type = nullptr;
sym_record *VoidSym = nullptr;

}  // namespace kz
