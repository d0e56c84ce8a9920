// The instruction list of one rule's action, which every action template
// builds its code in: each node appended is stamped with the rule root's
// line and file. Beside the plain appends it holds the instruction idioms
// the templates share, over one file operand type for a byte in RAM, a
// register or a frame slot. What only one group of rules needs stays with
// that group, as helpers that take the emitter.
#pragma once

#include "common/srcpos.h"

#include <cstdint>

namespace kz {

struct attrib_record;
struct inst_t;
struct ocode_t;
struct pcodell_t;
struct sym_record;

// The destination of a byte-oriented file instruction.
enum { TO_W = 0, TO_F = 1 };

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

struct rule_emitter {
    const pcodell_t *p;
    ocode_t *list = nullptr;
    // The bank the last bank selection chose (the symbol and the offset of
    // its value's low byte): reach() selects it again only for another.
    sym_record *bank_sym = nullptr;
    int32_t bank_base = 0;

    void add(ocode_t *code);
    void add(inst_t *ins);
    // The list becomes the result's code.
    void finish();

    // ---- banks ----
    void banksel(sym_record *sym, int32_t off);
    void banksel(const attrib_record *r);
    void banksel(const fbyte &f);
    // BANKSEL of f when it is banked and its bank is not the one selected.
    void reach(const fbyte &f);

    // ---- file instructions ----
    // opcode on f with destination d (TO_W, TO_F), its bank reached first.
    void op(int opcode, const fbyte &f, int d);
    // opcode on the register or the byte sym+off, addressed as it is.
    void op(int opcode, sym_record *sym, int32_t off = 0, int d = TO_W);
    // opcode on frame slot [k].
    void slot(int opcode, int32_t k, int d = TO_W);
    // MOVWF, CLRF, SETF, BCF and BSF of f, its bank reached first.
    void movwf(const fbyte &f);
    void clrf(const fbyte &f);
    void setf(const fbyte &f);
    void bcf(const fbyte &f, int bit);
    void bsf(const fbyte &f, int bit);
    // One byte from a file operand to another: MOVFF, MOVSF or MOVSS, which
    // leave W alone; from a file register into a slot, MOVF and MOVWF
    // through W.
    void move(const fbyte &from, const fbyte &to);
    void movff(sym_record *from, int32_t from_off, sym_record *to, int32_t to_off);

    // ---- W and STATUS ----
    // MOVLW of the low byte of k (a frame offset, negative for a parameter,
    // passed as its byte).
    void movlw(int32_t k);
    // MOVLW of the value as given (the traditional record keeps it whole),
    // or ANDLW, IORLW, XORLW, MULLW of its low byte.
    void literal(int opcode, int32_t value);
    // BSF or BCF of STATUS C.
    void carry(bool set);

    // ---- branches, labels, calls ----
    // A branch by a literal distance (ocodeBZLiteral ...).
    void branch(ocode_t *(*make)(int32_t, src_pos), int32_t n);
    // A branch to a label (ocodeBNZSymbol ...).
    void branch_to(ocode_t *(*make)(sym_record *, src_pos), sym_record *label);
    void place(sym_record *label);
    sym_record *new_label() const;
    // A call of a math-library routine.
    void call(sym_record *routine);

    // ---- the software stack ----
    // A stack-usage record of a change of FSR1 by delta for the last
    // instruction appended.
    void stack(int delta);
    // SUBFSR 1,n and its record.
    void pop(int32_t n);
};

}  // namespace kz
