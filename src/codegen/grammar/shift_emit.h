// The instruction builder the shift and complement actions share: one file
// operand type for a byte in RAM, a register or a frame slot, and the few
// instructions the shift sequences are made of, each stamped with the rule
// root's line and file as it is appended.
#pragma once

#include <cstdint>
#include <string>

#include "codegen/ocode.h"

namespace kz {

struct attrib_record;
struct pcodell_t;
struct sym_record;

// A file operand: sym+off, or the frame slot [off] when slot is set. A
// banked one needs a bank selection before it is addressed directly.
struct fbyte {
    sym_record *sym = nullptr;
    int32_t off = 0;
    bool slot = false;
    bool banked = false;
    int32_t base = 0;  // the offset of the value's low byte: one value's bytes share a bank

    fbyte at(int32_t i) const {
        fbyte b = *this;
        b.off += i;
        return b;
    }
    bool operator==(const fbyte &o) const { return sym == o.sym && off == o.off && slot == o.slot; }
};

inline fbyte reg_byte(sym_record *sym, int32_t off = 0) { return {sym, off, false, false, off}; }
inline fbyte slot_byte(int32_t k) { return {nullptr, k, true, false, k}; }
inline fbyte ram_byte(sym_record *sym, int32_t off, bool banked) { return {sym, off, false, banked, off}; }

// The low byte of the right child's constant, the count of a shift.
uint32_t shift_count(const pcodell_t *p);
// The internal error of a rule whose count is not the one it was chosen
// for; the text names the check, as "RIGHT_CHILD(p)->... == 3".
void check_count(const pcodell_t *p, bool holds, const std::string &text);
// check_count of the count equal to k, or (k < 0) of at least -k.
void check_count_is(const pcodell_t *p, int k);

// The instructions of one rule. A banked operand addressed directly gets
// a bank selection before its first access; the selection is remembered
// until another banked value is addressed.
struct sh_emit {
    const pcodell_t *p;
    ocode_t *list = nullptr;
    sym_record *bank_sym = nullptr;
    int32_t bank_base = 0;

    void add(ocode_t *code);
    void add(inst_t *ins);
    // A stack-usage record of kind 0 (a change of FSR1) for the last
    // instruction appended.
    void stack_change(int delta);

    void banksel(const fbyte &f);
    // BANKSEL of f when it is banked and its bank is not the one selected.
    void reach(const fbyte &f);
    void op(int opcode, const fbyte &f, int d);
    void movwf(const fbyte &f);
    void clrf(const fbyte &f);
    void setf(const fbyte &f);
    void bcf(const fbyte &f, int bit);
    void bsf(const fbyte &f, int bit);
    void clear_carry();
    void literal(int opcode, int32_t value);  // MOVLW, ANDLW, IORLW, XORLW, MULLW
    // One byte from a file operand to another, W left alone: MOVFF, MOVSF
    // or MOVSS.
    void move(const fbyte &from, const fbyte &to);
    // BZ, BNZ, BNN, BNC, BRA by a literal distance.
    void branch(int kind, int32_t n);
};

// The kinds of branch sh_emit::branch takes.
enum { SH_BRA, SH_BZ, SH_BNZ, SH_BNN, SH_BNC, SH_BC, SH_BN };

}  // namespace kz
