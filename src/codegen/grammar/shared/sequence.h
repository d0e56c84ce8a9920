// The instruction-sequence language of the 8- and 16-bit rule templates: the
// shape that says where a rule's operands and result lie, and the sequence of
// byte instructions that computes the result. The rule lines give both as
// strings (a8, a16 and aa16 take a shape and a sequence, the two-operand
// helpers a16_opF16, a16_opGconst16 and a16_opLiteral8 a shape). This
// module reads them into steps; it depends on no code-generation state, so
// the grammar generator links it and refuses a malformed string at build
// time. The emitter of the steps is sequence_emit.
//
// Shape "D=L,R/ORDER": the result's place D, the places of the left and the
// right operand, and the order in which the two leaves' code is joined (LR
// or RL; required with two leaf records; a rule with one leaf record takes
// that record's code, and may leave out "/ORDER"). A leading '^' says that
// the operation is the root's left child (the narrowing rules). Places:
//   A  access RAM or an access-bank register pair (v16ram8, s16ram8, rv16ram8)
//   B  banked RAM (v16ram16, rv16ram16)
//   S  a frame slot [k] (v16stk_i, rv16stk_i)
//   F  data memory behind FSR0       T  program memory behind TBLPTR
//   C  a general constant (gcnst)    N  an I_CNST16 terminal (no record)
//   Z  wregZE   W  wregC   M  marg16   w  wreg
//   a, b, s    a byte in access RAM, banked RAM or a frame slot (under
//   I_C8TO16U; the operands of the 8-bit rules: v8ram8, s8ram8 and pram8;
//   v8ram16 and pram16; v8stk_i and pstk_i)
//   f, t, m    a byte behind FSR0 or TBLPTR, or popped (marg8)
//   k  an 8-bit constant (icnst): the low byte of the record's icnst
//   z, p  a frame byte of the traditional build, which has no indexed
//      operands: at offset 0 (v8stk0, pstk0), named INDF2; at the record's
//      offset (v8stk, pstk), named PLUSW2 once MOVLW x.off has put that
//      offset in W
//   _  no operand (the node has one child)
//   -  (as D) no location: the value is left in W, or only STATUS tells
//      the result (the compares)
//   x  (as D, a8 only) the left operand itself: the result is its byte, its
//      location handed on as far as its place names one (symbol and offset
//      of a or b, the slot of s, p's offset, z's 0)
//   N  (as D, a8 only) the result is a known constant: the low byte of the
//      terminal constant (x | 0xFF, x & 0)
// D is one of A, B, S, -, x and N.
//
// Sequence: instructions separated by ';' (none at all when the rule's code
// is its leaves'). Operands are x and y (the left and the right operand; a
// frame operand is its slot), d (the result), each
// with +1 for the high byte, or a register name (the table `registers`).
// x and y name a file only when their place is A, B, S, a, b or s; d only
// when D is A, B or S (a byte behind FSR0 or TBLPTR is INDF0 or TABLAT). The instructions (the table `instructions`, with
// their operand forms):
//   MOVF ADDWF ADDWFC ANDWF IORWF XORWF SUBWF SUBWFB SUBFWB INCF DECF RLCF
//   COMF f,W|F   the byte operations, into W or into the file
//   OPLO f,W|F   OPHI f,W|F  the node's operation on the low and the high
//                byte (ADDWF/ADDWFC, ANDWF, IORWF, XORWF)
//   MOVWF f, CLRF f, SETF f, NEGF f, MULWF f; BSF f,b, BCF f,b and BTG f,b,
//                where b is a bit number or, of the terminal constant's low
//                byte, c.set (its one bit set) or c.clear (its one bit clear)
//   LO, HI, ADDLO, SUBLO, LITLO  load or combine a byte of the general
//                constant (the shape names a C operand); LITLO combines
//                by the node's operation
//   MOVLW k (0..255, decimal or 0x hex); MOVLW c.k and ANDLW c.k take byte
//                k (0 or 1) of the I_CNST16 terminal (an N operand);
//                MOVLW x.off, MOVLW y.off the low byte of the operand's
//                record offset (its frame offset)
//   OPLW k, ADDLW k, ADDLW -k, MULLW k  the 8-bit constant (a k operand)
//                combined with W: by the node's operation (ADDLW, ANDLW,
//                IORLW, XORLW), added, its negation added, multiplied
//   BS f         the bank selection of f, emitted only when f is in banked RAM
//   BTFSC f,b, BTFSS f,b  skip the next instruction when bit b of f is
//                clear or set
//   BTFBC f,b,+n, BTFBS f,b,+n and BN, BNN, BC, BNC, BZ, BNZ +n  literal
//                branches n nodes ahead (1..127)
//   BNC2         skips the next instruction when C is clear, SKIPC when it
//                is set
//   TBLRD*+ TBLRD*- TBLRD* TBLRD+* TBLWT*+ TBLWT*- TBLWT*  table reads and
//                writes
//   SUBFSR n     lowers FSR1 by n (0..63); SUBFSR r,n lowers FSR r (0..2)
//   MOVFF f,f    a move between two files (no frame slot)
//   MOVSS s,s    slot to slot; MOVSF s,f  a slot to a file
// A suffix (n), a signed count other than 0, makes a stack-usage record of
// that change for the instruction.
//
// Alternatives are separated by "||"; an alternative may begin with guards
// and a colon: =x or =y (the result is that operand's location), =F0 or =TP
// (the result is FSR0L or TBLPTRL), @add, @and, @or, @xor, @andxor, @orxor
// (the node's operation), @neg, @pos, @addr (the general constant is a
// negative or a non-negative 16-bit integer, or an address), @c0z, @c1z
// (byte 0 or 1 of the terminal constant is 0); the first alternative whose
// guards all hold is emitted.
// Requirements come first, separated by blanks or ';', each as !name (add,
// nadd, and, or, xor, andxor: the node's operation; L0, L1 (x), R0, R1, RFFFF (y):
// the terminal constant's value; LBFF (x), RB0, RB1, RBFF (y): the low byte of
// the terminal constant; cnf: the general constant is not a float);
// an unmet one is an internal error.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kz::seq {

// ---- shapes ----
enum class join_order : uint8_t { NONE, LR, RL };

struct shape {
    bool narrowing = false;  // '^': the operation is the root's left child
    char dest = '-';
    char left = '_', right = '_';
    join_order order = join_order::NONE;
};

// A terminal constant and the missing operand have no leaf record.
inline bool has_record(char place) { return place != 'N' && place != '_'; }
inline bool is_ram(char place) { return place == 'A' || place == 'B' || place == 'a' || place == 'b'; }
inline bool is_slot(char place) { return place == 'S' || place == 's'; }
inline bool is_banked(char place) { return place == 'B' || place == 'b'; }

// ---- steps ----
enum class op : uint8_t {
    // f,W|F
    MOVF, ADDWF, ADDWFC, ANDWF, IORWF, XORWF, SUBWF, SUBWFB, SUBFWB, INCF, DECF, RLCF, COMF, OPLO, OPHI,
    // f
    MOVWF, CLRF, SETF, NEGF, MULWF, BS,
    // f,b
    BSF, BCF, BTG, BTFSC, BTFSS,
    // f,b,+n
    BTFBC, BTFBS,
    // +n
    BN, BNN, BC, BNC, BZ, BNZ,
    // k; c.k (MOVLW_C is MOVLW with c.k); x.off, y.off (MOVLW_OFF)
    MOVLW, MOVLW_C, ANDLW_C, MOVLW_OFF,
    // k or -k of the 8-bit constant
    OPLW, ADDLW, MULLW,
    // no operands
    LO, HI, ADDLO, SUBLO, LITLO, TBLRD_POSTINC, TBLRD_POSTDEC, TBLRD, TBLRD_PREINC, TBLWT_POSTINC, TBLWT_POSTDEC,
    TBLWT, BNC2, SKIPC,
    // [r,]n
    SUBFSR,
    // f,f
    MOVFF, MOVSS, MOVSF,
};

// The registers a sequence may name, in the order of `registers`.
enum class reg : uint8_t {
    WREG, STATUS, INDF0, POSTINC0, POSTDEC0, PREINC0, INDF1, PLUSW1, POSTDEC1, TABLAT, PRODL, PRODH, FSR0L, TBLPTRL,
    TBLPTRH, INDF2, PLUSW2,
};

struct operand {
    char name = 0;  // 'x', 'y', 'd', or 'r' for a register
    reg r = reg::WREG;
    int plus = 0;   // 1 for the high byte
};

struct step {
    op code = op::MOVF;
    operand f, g;      // the file operands (g: MOVFF, MOVSS and MOVSF's second)
    int value = 0;     // to F (1) or W (0); the bit (BIT_SET, BIT_CLEAR: c.set, c.clear); the literal;
                       // the constant's byte; SUBFSR's amount; 1 for -k
    int distance = 0;  // of a literal branch; SUBFSR's register
    int record = 0;    // the stack-usage change, 0 for none
};

// The bits c.set and c.clear.
enum : int { BIT_SET = -1, BIT_CLEAR = -2 };

// Guards and requirements, as bits.
enum : uint32_t {
    G_X = 1u << 0, G_Y = 1u << 1, G_F0 = 1u << 2, G_TP = 1u << 3, G_ADD = 1u << 4, G_AND = 1u << 5, G_OR = 1u << 6,
    G_XOR = 1u << 7, G_ANDXOR = 1u << 8, G_ORXOR = 1u << 9, G_NEG = 1u << 10, G_POS = 1u << 11, G_ADDR = 1u << 12,
    G_C0Z = 1u << 13, G_C1Z = 1u << 14,
};
enum : uint32_t {
    R_ADD = 1u << 0, R_NADD = 1u << 1, R_AND = 1u << 2, R_OR = 1u << 3, R_ANDXOR = 1u << 4, R_L0 = 1u << 5,
    R_L1 = 1u << 6, R_R0 = 1u << 7, R_R1 = 1u << 8, R_RFFFF = 1u << 9, R_CNF = 1u << 10, R_LBFF = 1u << 11,
    R_XOR = 1u << 12, R_RB0 = 1u << 13, R_RB1 = 1u << 14, R_RBFF = 1u << 15,
};

struct alternative {
    uint32_t guards = 0;  // all must hold
    std::vector<step> steps;
};

struct program {
    uint32_t requirements = 0;
    std::vector<alternative> alternatives;
};

// ---- the legend's tables ----
enum class form : uint8_t {
    FILE_DEST, FILE, FILE_BIT, FILE_BIT_DISTANCE, DISTANCE, LITERAL, CONSTANT_BYTE, NONE, SUBFSR, FILE_FILE,
    SLOT_SLOT, SLOT_FILE, BYTE_CONSTANT,
};
// What a name asks of the shape.
enum class needs : uint8_t { NOTHING, GENERAL_CONSTANT, TERMINAL_CONSTANT, LEFT_TERMINAL, RIGHT_TERMINAL, BYTE_CONSTANT };

struct instruction_entry {
    const char *name;
    op code;
    form operands;
    needs need;
};
struct flag_entry {
    const char *name;
    uint32_t bit;
    needs need;
};

extern const instruction_entry instructions[];
extern const int instruction_count;
extern const flag_entry guards[];
extern const int guard_count;
extern const flag_entry requirements[];
extern const int requirement_count;
extern const char *const registers[];  // by reg
extern const int register_count;

// ---- reading ----
// The first fault found: what is wrong and the column (from 1) in the text
// where it starts.
struct error {
    std::string what;
    int column = 0;
};

bool parse_shape(const std::string &text, shape &out, error &err);
// Reads a sequence. With a shape, also checks that every operand, guard and
// requirement finds what it needs among the shape's places.
bool parse_sequence(const std::string &text, const shape *against, program &out, error &err);

// Checks the shape and sequence arguments of a rule's action, a call
// "name(parameters)" as the rule line gives it. Returns the fault, naming
// the template, the string and the column, or "" when there is none or the
// action calls no template that takes these strings.
std::string check_action(const std::string &action);
// The shape and the sequence (empty for a template that takes none) of an
// action that calls one of these templates; false for any other action.
bool action_strings(const std::string &action, std::string &shape_text, std::string &sequence_text);

}  // namespace kz::seq
