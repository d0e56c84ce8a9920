// What the two compilers, tarnkz-extended and tarnkz-traditional, do
// differently in the passes below code generation (and in the driver), as
// values that say what differs. build_extended.cpp and build_traditional.cpp
// each define this_build; each is linked into its own compiler alone.
#pragma once

namespace kz {

struct build_description {
    // The macro the preprocessor is given (without -d).
    const char *predefined_macro;
    // The extended instructions (ADDFSR, SUBFSR, ADDULNK, SUBULNK, CALLW,
    // PUSHL, MOVSF, MOVSS) and the frame-slot operands of the literal-offset
    // forms exist: in-line assembly knows their mnemonics, and code may
    // contain them. Without them their names are plain words.
    bool extended_instruction_set;
    // The runtime library's math data are the section MATH_DATA, an access
    // section every module enters first, which an interrupt saves as a
    // section; otherwise they are the bytes 0 to 3 of __RETVAL0, which the
    // interrupt pragmas name too and an interrupt pushes like a register.
    bool math_data_section;
    // A save=STATUS item sets STATUS's save flag, so that it meets a
    // nosave=STATUS with message 1228.
    bool save_status_recorded;
    // Every temporary lies in access RAM: the temporary-data sections are
    // access sections and the temporaries near.
    bool temporaries_in_access_ram;
    // Data are reached far: data without a range of their own are far
    // whatever -Oa chose, and so are arrays of data, objects whose address
    // is taken and a function's result. Otherwise a near object keeps its
    // range and is reached in the access bank.
    bool far_data;
    // The float additions count among the commutative operators, and the
    // traces name them so (I_copF and I_copFA rather than I_ADDF and
    // I_ADDFA).
    bool float_addition_commutative;
    // A folded remainder of two unsigned short long constants keeps 24 bits.
    bool short_long_remainder_in_24_bits;
};

extern const build_description this_build;

}  // namespace kz
