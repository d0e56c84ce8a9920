// The actions of the store rules (assignments of 1, 2, 3 and 4 bytes and of
// aggregates, member stores through a pointer variable) and of the integer
// narrowing and widening conversions.
//
// A store rule's pattern has the destination as its first leaf and the
// value stored as its second (none when the value is an I_CNST node). The
// store is described by its width, the kind of place of each side and what
// the rule's left-hand nonterminal hands up.
#pragma once

#include <cstdint>

namespace kz {

struct pcodell_t;
struct ocode_t;

// Where one side of a store lies.
enum store_kind : int {
    SK_RAM,       // access RAM or access-bank registers: the record's sym+offset
    SK_BANKED,    // banked RAM: sym+offset, its bank selected before a file-address access
    SK_STK,       // frame slots [k], k the record's offset
    SK_FSR0,      // data memory at the address in FSR0, which the leaf's code loads
    SK_TBLPTR,    // program memory at the address in TBLPTR, which the leaf's code loads
    SK_W,         // value: the byte in W
    SK_WZE,       // value: the low byte in W, every higher byte zero
    SK_GCNST,     // value: the general constant in the record
    SK_CNST,      // value: the constant of the I_CNST right child
    SK_TABLAT,    // value: the byte in TABLAT
    SK_COMPUTED,  // value: computed straight into the destination, which the in-order action handed down
    SK_PTRVAR,    // destination: data memory at the address held in the pointer variable the leaf names
    SK_ROM16,     // destination: program memory at the near address the leaf names
    SK_ROM24,     // destination: program memory at the far address the leaf names
    SK_FRAME,     // traditional build: the frame bytes at FSR2 plus the record's offset, through PLUSW2
    SK_FRAME0,    // traditional build: the frame bytes at FSR2 itself, through INDF2 or POSTINC2/POSTDEC2
};

// What the result record receives besides the code.
enum store_result : int {
    SR_SOURCE,  // the source's location (sym, offset, size)
    SR_DEST,    // the destination's location
    SR_CODE,    // nothing: the value stays in a register
    SR_GCNST,   // the source's general constant
    SR_ICNST,   // the constant stored
};

// Flags of assign_store.
enum : int {
    SF_W_FIRST = 1,    // the constant's low byte is loaded into W before anything else and left there
    SF_LOAD_W = 2,     // the constant's low byte goes through W whatever its value (W is promised)
    SF_MOVLW_ALL = 4,  // every byte of the constant goes through MOVLW, never CLRF or SETF
};

// The condition a store of an I_CNST value requires of the constant.
enum store_check : int {
    CK_NONE,
    CK_ZERO8,        // low byte 0x00
    CK_FF8,          // low byte 0xFF
    CK_HIGH_ZERO16,  // high byte of 16 bits 0x00
    CK_ZERO16,       // 16 bits 0x0000
    CK_00FF16,
    CK_FF0016,
    CK_FFFF16,
};

// ---- stores ----

struct attrib_record;

// The pieces of a store that do not depend on how its bytes are moved:
// the check of an I_CNST value's condition (an internal error when it does
// not hold), the leaves' code joined in the order the kinds ask (the value
// first when the destination is a pointer register or program memory, or
// the value a general constant), and what the result record receives
// (cvalue: the constant stored, for SR_ICNST).
void assign_check_constant(pcodell_t *p, int check);
ocode_t *assign_leaves_code(int dst, int src, const attrib_record *d, const attrib_record *s);
void assign_set_result(attrib_record *res, const attrib_record *d, const attrib_record *s, int result, int n,
                       intptr_t cvalue);

// Post-order: a store of n bytes (0: an aggregate whose size is the source
// record's) from src into dst, the leaves' code first, then the bytes
// lowest first.
void assign_store(pcodell_t *p, int n, int dst, int src, int result, int flags = 0, int check = CK_NONE);
// In-order: the destination's sym and offset into the record of the value
// still to be computed; the slot form hands down the offset alone.
void assign_hand_down(pcodell_t *p);
void assign_hand_down_slot(pcodell_t *p);
// In-order of an aggregate computed into its destination: the location and
// the size that the destination's indirection node carries.
void assign_hand_down_aggregate(pcodell_t *p);
// In-order of an aggregate computed into a fresh temporary first; its size
// is the destination's indirection node's (from_pointer 0) or the size in
// the destination leaf's record (from_pointer 1).
void assign_aggregate_temp(pcodell_t *p, int from_pointer);
// Post-order: a zero-extended value of src_n bytes (src_kind SK_BANKED or
// SK_TBLPTR) stored into a 4-byte frame slot.
void assign_store_widened(pcodell_t *p, int src_n, int src_kind);
// Post-order: a store of n bytes (1 or 2) into the structure member that
// the pointer variable (ptr_kind SK_STK or SK_BANKED) points at, from src
// (SK_CNST zero or SK_BANKED).
void assign_member_store(pcodell_t *p, int n, int ptr_kind, int src);
// Post-order: the byte member that the banked pointer variable points at,
// read into W.
void assign_member_load(pcodell_t *p);

// ---- conversions ----

// The narrowings and the zero extension of W pass the operand's record
// through (copy_leaf). The other widenings hand their destination down to
// the operand first (pass_destination), then complete it here.

// Post-order: a value computed into the low w bytes of the n-byte
// destination, zero- or sign-extended there.
void assign_zero_extend(pcodell_t *p, int w, int n, int banked);
void assign_sign_extend(pcodell_t *p, int w, int n, int banked);
// Post-order: the byte in W sign-extended into the n-byte destination
// (dst_kind SK_RAM, SK_BANKED or SK_STK).
void assign_sign_extend_w(pcodell_t *p, int n, int dst_kind);

}  // namespace kz
