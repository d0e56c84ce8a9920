// Two-byte emission helpers.
#include "codegen/genkz-16.h"

#include "codegen/genkz-24.h"
#include "codegen/genkz-8.h"
#include "codegen/genkz.h"
#include "codegen/genkztmp.h"
#include "codegen/genlayer.h"
#include "codegen/inst.h"
#include "codegen/olayer.h"
#include "codegen/target.h"
#include "common/assert.h"
#include "codegen/stkanalysis.h"
#include "translate/pcodell.h"

namespace kz {

namespace {

// The last argument of ikz_opWF is the PIC18 destination bit: 0 leaves the result in W, 1 writes
// it back to the register. MOVF changes only Z and N, so it may stand between the two bytes of an
// addition or subtraction without losing the carry.
inst_t *s_movf_w(sym_record *sym, int32_t off) { return ikz_opWF(MOVF, sym, off, 0); }
inst_t *s_op_f(int opcode, sym_record *sym, int32_t off) { return ikz_opWF(opcode, sym, off, 1); }

// The offset of byte i of dst: a push destination takes every byte at its
// own offset. The software stack grows upward in both builds, so a byte is
// pushed through POSTINC1.
int32_t s_dst_byte(sym_record *dst, int32_t dst_off, int i) { return dst == POSTINC1sym ? dst_off : dst_off + i; }

// dst = src op constant (low and high bytes from kind, value, value_off);
// low_is_src: byte 0 of the result is the source byte itself.
ocode_t *s_op_const16(int cop, int size, sym_record *dst, int32_t dst_off, int dst_banked, int kind, intptr_t value,
                      int32_t value_off, bool low_is_src, sym_record *src, int32_t src_off, int src_banked,
                      src_pos pos) {
    KZ_ASSERT(size == 1 || size == 2);
    // In place, the operation writes its result straight to the source register (d = 1) and no
    // store follows. Otherwise the result goes to W and is stored by the MOVWF below, or stays in
    // W when there is no dst.
    bool same = dst && dst == src && dst_off == src_off;
    int d = same ? 1 : 0;
    ocode_t *list = nullptr;
    for (int i = 0; i < size; i++) {
        if (i == 0 && low_is_src) {
            // With low_is_src no constant is loaded for byte 0 and no operation is emitted; the
            // source byte is just read into W, ready for the store or as the result.
            list = okzBankselIf(list, src_banked, src, src_off, pos);
            list = objAppendInst(list, s_movf_w(src, src_off), pos);
        } else {
            // The constant goes into W first and the source is the file operand. MOVLW and a bank
            // select leave the flags alone, so the carry of byte 0 is still there when byte 1 is
            // computed.
            ocode_t *load = i == 0 ? okzLoadLiteralW(kind, value, value_off, pos)
                                   : okzLoadLiteralHighW(kind, value, value_off, pos);
            list = objAppend(list, load);
            list = okzBankselIf(list, src_banked, src, src_off, pos);
            list = objAppend(list, okzopWFByte(cop, i, src, src_off + i, d, pos));
        }
        if (dst && !same) {
            // Source and destination may lie in different banks, so each is selected again before
            // its own access in every round.
            list = okzBankselIf(list, dst_banked, dst, dst_off + i, pos);
            list = objAppend(list, okzMovWF(dst, dst_off + i, 0, pos));
        }
    }
    return list;
}

// The places the multiplication by a constant reads and writes, in the
// order the sequences below use them. In RAM they are the low byte x and
// the high byte x+1; behind FSR0 the pointer moves between the two bytes
// and ends at the low byte.
struct mul16_places {
    // Indexed by the enumerators below, one symbol and offset for each kind of access. The offsets
    // are all 0 behind FSR0, where the register name itself moves the pointer.
    sym_record *sym[6];
    int32_t off[6];
};
// Enumerators in the order of access for a general factor. HI_ADD is used a second time after
// LO_STORE, for the high byte of the last product, so the pointer has to stand on the high byte at
// both moments.
enum { HI_MUL, HI_STORE, LO_READ, HI_ADD, LO_MUL, LO_STORE };

// Both bytes are addressed directly, so the order of accesses does not matter here.
mul16_places s_ram_places(sym_record *x, int32_t off) {
    return {{x, x, x, x, x, x}, {off + 1, off + 1, off, off + 1, off, off}};
}

// The pointer starts at x. PREINC0 reads x+1, POSTDEC0 stores it and returns to x, POSTINC0 reads
// x, POSTDEC0 adds to x+1, INDF0 reads x and POSTINC0 stores it, after which the second HI_ADD
// steps back to x. The shorter sequences leave out accesses only in groups that keep the pointer
// right; a single access added or dropped would shift all later ones by a byte.
mul16_places s_fsr0_places() {
    return {{PREINC0sym, POSTDEC0sym, POSTINC0sym, POSTDEC0sym, INDF0sym, POSTINC0sym}, {0, 0, 0, 0, 0, 0}};
}

// x *= kl + 256 kh for a factor that is neither 0 nor a power of two nor
// minus one.
ocode_t *s_mul16_const(const mul16_places &p, uint8_t kl, uint8_t kh, src_pos pos) {
    // Modulo 2^16 the product is xl*kl + 256*(xh*kl + xl*kh); the carry out of the high byte is
    // dropped. For x = 0x0203 and k = 0x0305 the high byte becomes 2*5 + 3*3 = 19 and the low
    // product is 15, giving 0x130F. No bank is selected here, so for a banked x the caller must do
    // it first.
    ocode_t *list = nullptr;
    auto add = [&](inst_t *ins) { list = objAppendInst(list, ins, pos); };
    auto movff_prodl = [&](int place) {
        list = objAppend(list, okzMovFFX(1, PRODLsym, 0, p.sym[place], p.off[place], pos));
    };
    // The high byte gains the low byte times kh.
    auto add_low_times_kh = [&]() {
        // A factor of 1 needs no MULWF, which also leaves PROD untouched; okzMUL16A_Iconst relies
        // on this for the factor 0x0101.
        if (kh == 1) {
            add(s_movf_w(p.sym[LO_READ], p.off[LO_READ]));
        } else {
            add(ikz_MOVLW(kh));
            add(ikz_MULWF(p.sym[LO_READ], p.off[LO_READ]));
            add(s_movf_w(PRODLsym, 0));
        }
        add(s_op_f(ADDWF, p.sym[HI_ADD], p.off[HI_ADD]));
    };
    // With kl = 1 the low byte keeps its value and only the high byte changes: 0x0203 times 0x0301
    // gives 2 + 3*3 = 11 in the high byte, so 0x0B03.
    if (kl == 1) {
        add_low_times_kh();
    } else if (kl == 0) {
        // With kl = 0 the old high byte is shifted out of the result altogether. The low byte must
        // be multiplied before it is cleared.
        add(ikz_MOVLW(kh));
        add(ikz_MULWF(p.sym[LO_READ], p.off[LO_READ]));
        movff_prodl(HI_ADD);
        add(ikz_CLRF(p.sym[LO_MUL], p.off[LO_MUL], 0));
    } else {
        // The high byte is multiplied first, while the low byte keeps its old value for both of
        // its own products. Storing the low byte earlier would spoil the xl*kh term.
        add(ikz_MOVLW(kl));
        add(ikz_MULWF(p.sym[HI_MUL], p.off[HI_MUL]));
        movff_prodl(HI_STORE);
        if (kh != 0) add_low_times_kh();
        add(ikz_MOVLW(kl));
        add(ikz_MULWF(p.sym[LO_MUL], p.off[LO_MUL]));
        movff_prodl(LO_STORE);
        // Offset 1 from PRODL is PRODH, the part of the low product that carries over into the
        // high byte.
        add(s_movf_w(PRODLsym, 1));
        add(s_op_f(ADDWF, p.sym[HI_ADD], p.off[HI_ADD]));
    }
    return list;
}

// x *= k behind TBLPTR for a low factor byte of 0 or 1, through TABLAT.
ocode_t *s_mul16_tblptr(uint8_t kl, uint8_t kh, src_pos pos) {
    ocode_t *list = nullptr;
    auto add = [&](inst_t *ins) { list = objAppendInst(list, ins, pos); };
    // The low byte is read and TBLPTR steps to the high byte, which is the one rewritten next.
    add(ikz_TBLRDPOSTINC());
    if (kl == 0) {
        add(ikz_MOVLW(kh));
        add(ikz_MULWF(TABLATsym, 0));
        list = objAppend(list, okzMovFFX(1, PRODLsym, 0, TABLATsym, 0, pos));
        add(ikz_TBLWTPOSTDEC());
        add(ikz_CLRF(TABLATsym, 0, 0));
        add(ikz_TBLWT());
        return list;
    }
    // The low byte, or its product, must leave TABLAT for W or PROD before the next table read
    // brings the high byte into it. The low byte in memory is not written, since kl = 1 leaves it
    // unchanged.
    if (kh == 1) {
        add(s_movf_w(TABLATsym, 0));
    } else {
        add(ikz_MOVLW(kh));
        add(ikz_MULWF(TABLATsym, 0));
    }
    add(ikz_TBLRD());
    if (kh != 1) add(s_movf_w(PRODLsym, 0));
    add(s_op_f(ADDWF, TABLATsym, 0));
    add(ikz_TBLWTPOSTDEC());
    return list;
}

// Both bytes of x cleared.
ocode_t *s_clear16(sym_record *dst, int32_t dst_off, int dst_banked, src_pos pos) {
    ocode_t *list = nullptr;
    auto add = [&](inst_t *ins) { list = objAppendInst(list, ins, pos); };
    if (dst == INDF0sym) {
        add(ikz_CLRF(POSTINC0sym, 0, 0));
        add(ikz_CLRF(POSTDEC0sym, 0, 0));
    } else if (dst == TBLPTRDEREFsym) {
        // One cleared TABLAT serves both writes, because a table write does not alter it.
        add(ikz_CLRF(TABLATsym, 0, 0));
        add(ikz_TBLWTPOSTINC());
        add(ikz_TBLWTPOSTDEC());
    } else {
        list = okzBankselIf(list, dst_banked, dst, dst_off, pos);
        add(ikz_CLRF(dst, dst_off, 0));
        add(ikz_CLRF(dst, dst_off + 1, 0));
    }
    return list;
}

// One byte of y into W for an in-place operation on RAM: the source
// pointers step on to the next byte.
ocode_t *s_load_source_byte(sym_record *y, int32_t y_off, int y_banked, int i, src_pos pos) {
    // Called with i = 0 and then 1, this leaves the pointer two bytes further on, past the source
    // value. The index i matters only for a source in RAM.
    if (y == INDF0sym) return ocodeInst(s_movf_w(POSTINC0sym, 0), pos);
    if (y == TBLPTRDEREFsym) {
        ocode_t *list = ocodeInst(ikz_TBLRDPOSTINC(), pos);
        return objAppendInst(list, s_movf_w(TABLATsym, 0), pos);
    }
    ocode_t *list = okzBankselIf(nullptr, y_banked, y, y_off, pos);
    return objAppendInst(list, s_movf_w(y, y_off + i), pos);
}

// x op= y for op an operator kind or OP_SUB.
ocode_t *s_inplace16(int op, sym_record *dst, int32_t dst_off, int dst_banked, sym_record *src, int32_t src_off,
                     int src_banked, src_pos pos) {
    ocode_t *list = nullptr;
    if (dst == INDF0sym || dst == TBLPTRDEREFsym) {
        // The source bank is selected once for both bytes: the destination is reached through FSR0
        // or TABLAT, which need no bank select and so cannot disturb it.
        list = okzBankselIf(list, src_banked, src, src_off, pos);
        for (int i = 0; i < 2; i++) {
            list = objAppendInst(list, s_movf_w(src, src_off + i), pos);
            if (dst == INDF0sym) {
                list = objAppend(list, okzopWFByte(op, i, i == 0 ? POSTINC0sym : POSTDEC0sym, 0, 1, pos));
            } else {
                // The source byte already waits in W while the target byte is fetched. The plain
                // TBLRD keeps the pointer in place, so the write returns to the same address and
                // only then steps.
                list = objAppendInst(list, ikz_TBLRD(), pos);
                list = objAppend(list, okzopWFByte(op, i, TABLATsym, 0, 1, pos));
                list = objAppendInst(list, i == 0 ? ikz_TBLWTPOSTINC() : ikz_TBLWTPOSTDEC(), pos);
            }
        }
        return list;
    }
    for (int i = 0; i < 2; i++) {
        // Loading the source may select another bank, hence the destination's bank is selected
        // again for each byte. None of the instructions in between changes the carry left by the
        // low byte.
        list = objAppend(list, s_load_source_byte(src, src_off, src_banked, i, pos));
        list = okzBankselIf(list, dst_banked, dst, dst_off, pos);
        list = objAppend(list, okzopWFByte(op, i, dst, dst_off + i, 1, pos));
    }
    return list;
}

// x op= k for op an operator kind or OP_SUB, byte by byte with the carry
// (borrow) pending once an instruction that makes one has been emitted.
ocode_t *s_inplace16_const(int op, sym_record *dst, int32_t dst_off, int dst_banked, int32_t k, src_pos pos) {
    uint16_t value = static_cast<uint16_t>(k);
    // The constants that leave x as it is: all ones for AND, zero for the other operators.
    bool nothing = (op == B_AND && value == 0xFFFF) || (op != B_AND && value == 0);
    if (nothing) return nullptr;
    ocode_t *list = nullptr;
    bool pending = false;
    for (int i = 0; i < 2; i++) {
        uint8_t c = static_cast<uint8_t>(value >> (8 * i));
        int bit;
        // While no carry is pending the byte may be treated as if it were the first. If the low
        // byte of x += 0x0200 is left unchanged, the high byte is added with index 0, without a
        // carry in; after a real low-byte addition it must take the carry even when its own
        // constant is 0.
        int form = okzByteOpForm(op, c, pending ? BYTE_CARRY_IN : BYTE_INC_DEC, &bit);
        sym_record *target = dst == INDF0sym         ? (i == 0 ? POSTINC0sym : POSTDEC0sym)
                             : dst == TBLPTRDEREFsym ? TABLATsym
                                                     : dst;
        // Only a RAM operand is addressed by offset; POSTINC0, POSTDEC0 and TABLAT stand for the
        // current byte by themselves.
        int32_t target_off = target == dst ? dst_off + i : 0;
        if (form == BYTE_NO_CHANGE) {
            // Only the pointers need stepping over the byte.
            if (dst == INDF0sym) list = objAppendInst(list, s_op_f(MOVF, target, 0), pos);
            if (dst == TBLPTRDEREFsym)
                list = objAppendInst(list, i == 0 ? ikz_TBLRDPOSTINC() : ikz_TBLRDPOSTDEC(), pos);
            continue;
        }
        if (form == BYTE_GENERAL) list = objAppendInst(list, ikz_MOVLW(c), pos);
        // CLRF and SETF ignore the old value, so for them the table read is saved; the other forms
        // modify the byte in TABLAT and need it loaded.
        if (dst == TBLPTRDEREFsym && form != CLRF && form != SETF) list = objAppendInst(list, ikz_TBLRD(), pos);
        if (target == dst) list = okzBankselIf(list, dst_banked, dst, dst_off, pos);
        if (form == BYTE_GENERAL)
            list = objAppend(list, okzopWFByte(op, pending ? 1 : 0, target, target_off, 1, pos));
        else
            list = objAppend(list, okzByteOpInst(form, bit, target, target_off, pos));
        if (dst == TBLPTRDEREFsym)
            list = objAppendInst(list, i == 0 ? ikz_TBLWTPOSTINC() : ikz_TBLWTPOSTDEC(), pos);
        // On PIC18, INCF and DECF set the carry just as an addition or subtraction does, so the
        // high byte has to take it in after them too.
        if (form == BYTE_GENERAL || form == INCF || form == DECF) pending = true;
    }
    return list;
}

// The loop of a shift by W: BZ over it unless skipped, then the body.
ocode_t *s_guarded_loop(ocode_t *list, bool test, int words, ocode_t *body, src_pos pos) {
    // Branch distances in these helpers count words from the branch instruction itself. The target
    // words + 1 is thus the first instruction after a body of that many words. The caller must
    // have set Z from the count, with nothing in between that changes it.
    if (test) list = objAppend(list, ocodeBZLiteral(words + 1, pos));
    return objAppend(list, body);
}

// The count into W unless it is there.
ocode_t *s_count_into_w(sym_record *count, int32_t count_off, int count_banked, src_pos pos) {
    return count == WREGsym ? nullptr : okzLoadW(count, count_off, count_banked, pos);
}

}  // namespace

ocode_t *okzComplementStack16(int32_t k, sym_record *dst, int32_t dst_off, int, src_pos pos) {
    ocode_t *list = nullptr;
    for (int i = 0; i < 2; i++) {
        sym_record *slot = INDF2sym;
        if (k == 0) {
            // Up to the high byte and back: FSR2 ends where it was.
            slot = i == 0 ? POSTINC2sym : POSTDEC2sym;
        } else {
            // PLUSW2 adds W to FSR2 as a signed byte, so a negative slot works when masked to 8
            // bits: k = -4 gives 0xFC for the low byte and 0xFD for the high one. W is loaded
            // again for the second byte because COMF leaves its result there.
            list = objAppendInst(list, ikz_MOVLW((k + i) & 0xFF), pos);
            slot = PLUSW2sym;
        }
        list = objAppendInst(list, ikz_opWF(COMF, slot, 0, 0), pos);
        list = objAppend(list, okzMovWF(dst, s_dst_byte(dst, dst_off, i), 0, pos));
    }
    return list;
}

ocode_t *okzopLiteral16(int cop, int size, sym_record *dst, int32_t dst_off, int dst_banked, int32_t k, sym_record *src,
                        int32_t src_off, int src_banked, src_pos pos) {
    // Masking with 0x00FF returns the low byte as it is, so it is only copied; the high byte still
    // goes through the general path.
    bool low_is_src = cop == B_AND && static_cast<uint16_t>(k) == 0xFF;
    return s_op_const16(cop, size, dst, dst_off, dst_banked, INT_CONST, k, 0, low_is_src, src, src_off, src_banked,
                        pos);
}

ocode_t *okzopGconst16(int cop, int size, sym_record *dst, int32_t dst_off, int dst_banked, int kind, intptr_t value,
                       int32_t value_off, sym_record *src, int32_t src_off, int src_banked, src_pos pos) {
    // OR with a constant such as 0x1200 leaves the low byte alone. The test is limited to
    // INT_CONST, the kind for which value is read here as a plain number.
    bool low_is_src = cop == B_OR && kind == INT_CONST && static_cast<uint8_t>(value) == 0;
    return s_op_const16(cop, size, dst, dst_off, dst_banked, kind, value, value_off, low_is_src, src, src_off,
                        src_banked, pos);
}

ocode_t *okzopF16(int cop, int size, sym_record *dst, int32_t dst_off, int dst_banked, sym_record *a, int32_t a_off,
                  int a_banked, sym_record *b, int32_t b_off, int b_banked, src_pos pos) {
    KZ_ASSERT(size == 1 || size == 2);
    // FSR0 must not change while it is being read through.
    bool into_fsr0 = (a == POSTINC0sym || b == POSTINC0sym) && (dst == FSR0Lsym || dst == FSR0Hsym);
    ocode_t *list = nullptr;
    for (int i = 0; i < size; i++) {
        list = objAppend(list, okzLoadW(a, a_off + i, a_banked, pos));
        list = okzBankselIf(list, b_banked, b, b_off, pos);
        // POSTINC0 moves to the next byte by itself, so its offset must not grow with i.
        list = objAppend(list, okzopWFByte(cop, i, b, b == POSTINC0sym ? b_off : b_off + i, 0, pos));
        if (!dst) continue;
        if (into_fsr0) {
            // The low result waits in the scratch byte at FSR1, since writing FSR0L now would
            // redirect the read of the second byte. In the second round both bytes have been read,
            // and offset 1 from FSR0L writes FSR0H directly; the waiting low byte follows after
            // the loop.
            list = objAppend(list, okzMovWF(i == 0 ? INDF1sym : FSR0Lsym, i, 0, pos));
        } else {
            int32_t o = s_dst_byte(dst, dst_off, i);
            list = okzBankselIf(list, dst_banked, dst, o, pos);
            list = objAppend(list, okzMovWF(dst, o, 0, pos));
        }
    }
    if (into_fsr0) list = objAppend(list, okzMovFFX(1, INDF1sym, 0, FSR0Lsym, 0, pos));
    return list;
}

ocode_t *okzMul16(sym_record *dst, int32_t dst_off, int dst_banked, sym_record *a, int32_t a_off, sym_record *b,
                  int32_t b_off, src_pos pos) {
    ocode_t *list = nullptr;
    auto add = [&](inst_t *ins) { list = objAppendInst(list, ins, pos); };
    auto movff = [&](sym_record *s, int32_t so, sym_record *d, int32_t dof) {
        list = objAppend(list, okzMovFFX(1, s, so, d, dof, pos));
    };
    // MOVFF carries full register addresses, so b is copied to W without a bank select. MULWF does
    // depend on the bank: a banked operand a must have its bank selected on entry, and it is
    // selected again after dst's bank has been used.
    auto banksel = [&](sym_record *s, int32_t o) { list = okzBankselIf(list, dst_banked, s, o, pos); };
    auto add_w_to = [&](sym_record *s, int32_t o) {
        banksel(s, o);
        add(s_op_f(ADDWF, s, o));
    };
    if (dst == b && dst_off == b_off) {
        // The product overwrites B: its high byte first, while B's low byte
        // is still needed.
        movff(b, b_off + 1, WREGsym, 0);
        // High byte = bh*al + bl*ah + the high half of bl*al. For a = 0x0102 and b = 0x0304 that
        // is 3*2 + 4*1 + 0 = 10 with low byte 4*2 = 8, giving 0x0A08. The low byte of b is read
        // for the last time just before its place is overwritten.
        add(ikz_MULWF(a, a_off));
        movff(PRODLsym, 0, b, b_off + 1);
        movff(b, b_off, WREGsym, 0);
        add(ikz_MULWF(a, a_off + 1));
        add(s_movf_w(PRODLsym, 0));
        add_w_to(b, b_off + 1);
        movff(b, b_off, WREGsym, 0);
        banksel(a, a_off);
        add(ikz_MULWF(a, a_off));
        movff(PRODLsym, 0, b, b_off);
        add(s_movf_w(PRODLsym, 1));
        add_w_to(b, b_off + 1);
    } else if (dst == a && dst_off == a_off) {
        // Mirror image of the case above: the high byte of a is used up first and then collects
        // the sum, while its low byte survives until the last product. One bank covers a and dst
        // here, so no bank select is needed in between.
        movff(b, b_off, WREGsym, 0);
        add(ikz_MULWF(a, a_off + 1));
        movff(PRODLsym, 0, a, a_off + 1);
        movff(b, b_off + 1, WREGsym, 0);
        add(ikz_MULWF(a, a_off));
        add(s_movf_w(PRODLsym, 0));
        add(s_op_f(ADDWF, a, a_off + 1));
        movff(b, b_off, WREGsym, 0);
        add(ikz_MULWF(a, a_off));
        movff(PRODLsym, 0, a, a_off);
        add(s_movf_w(PRODLsym, 1));
        add(s_op_f(ADDWF, a, a_off + 1));
    } else if (dst == PRODLsym) {
        // The partial product waits on the software stack while PROD takes
        // the other products: pushed through POSTINC1, its high byte in the
        // scratch byte above it, and popped back into PROD at the end.
        movff(b, b_off, WREGsym, 0);
        add(ikz_MULWF(a, a_off));
        movff(PRODLsym, 0, POSTINC1sym, 0);
        // Tells the stack analysis about the byte pushed through POSTINC1; the entry of -1 below
        // must balance it.
        insert_in_stk_analysis_lst(list, +1, STK_ADJUST, nullptr);
        movff(PRODLsym, 1, INDF1sym, 0);
        // MULWF and MOVFF leave W unchanged, so the low byte of b is still in it.
        add(ikz_MULWF(a, a_off + 1));
        add(s_movf_w(PRODLsym, 0));
        add(s_op_f(ADDWF, INDF1sym, 0));
        movff(b, b_off + 1, WREGsym, 0);
        add(ikz_MULWF(a, a_off));
        add(s_movf_w(PRODLsym, 0));
        add(s_op_f(ADDWF, INDF1sym, 0));
        // POSTDEC1 reads the high byte at the top and steps down to the low byte, which INDF1 then
        // delivers. FSR1 ends where it began.
        movff(POSTDEC1sym, 0, PRODLsym, 1);
        insert_in_stk_analysis_lst(list, -1, STK_ADJUST, nullptr);
        movff(INDF1sym, 0, PRODLsym, 0);
    } else {
        // Here dst must share no byte with a or b: both of its bytes are written while the high
        // bytes of a and b are still to be read.
        movff(b, b_off, WREGsym, 0);
        add(ikz_MULWF(a, a_off));
        movff(PRODLsym, 0, dst, dst_off);
        movff(PRODLsym, 1, dst, dst_off + 1);
        add(ikz_MULWF(a, a_off + 1));
        add(s_movf_w(PRODLsym, 0));
        add_w_to(dst, dst_off + 1);
        movff(b, b_off + 1, WREGsym, 0);
        banksel(a, a_off);
        add(ikz_MULWF(a, a_off));
        add(s_movf_w(PRODLsym, 0));
        add_w_to(dst, dst_off + 1);
    }
    return list;
}

ocode_t *okzcop16A(int cop, sym_record *dst, int32_t dst_off, int dst_banked, sym_record *src, int32_t src_off,
                   int src_banked, src_pos pos) {
    return s_inplace16(cop, dst, dst_off, dst_banked, src, src_off, src_banked, pos);
}

ocode_t *okzSUB16A(sym_record *dst, int32_t dst_off, int dst_banked, sym_record *src, int32_t src_off, int src_banked,
                   src_pos pos) {
    return s_inplace16(OP_SUB, dst, dst_off, dst_banked, src, src_off, src_banked, pos);
}

ocode_t *okzcop16A_Iconst(int cop, sym_record *dst, int32_t dst_off, int dst_banked, int32_t k, src_pos pos) {
    return s_inplace16_const(cop, dst, dst_off, dst_banked, k, pos);
}

ocode_t *okzSUB16A_Iconst(sym_record *dst, int32_t dst_off, int dst_banked, int32_t k, src_pos pos) {
    return s_inplace16_const(OP_SUB, dst, dst_off, dst_banked, k, pos);
}

ocode_t *okzMUL16A_Iconst(sym_record *dst, int32_t dst_off, int dst_banked, int32_t k, src_pos pos) {
    uint16_t factor = static_cast<uint16_t>(k);
    if (factor == 0) return okzMOV16_Gconst(dst, dst_off, dst_banked, INT_CONST, 0, 0, pos);
    int e = log2(factor);
    if (e >= 0) return okzSHL16A_Iconst(dst, dst_off, dst_banked, e, pos);
    // Minus a power of two becomes a negation and a shift: 0xFFFC gives 4, so f = 2 and x turns
    // into (-x) << 2. For 0xFFFF f is 0 and the shift adds nothing, leaving the negation alone.
    int f = log2(static_cast<uint16_t>(-factor));
    if (f >= 0) {
        ocode_t *list = okzNegate16(dst, dst_off, dst_banked, pos);
        return objAppend(list, okzSHL16A_Iconst(dst, dst_off, dst_banked, f, pos));
    }
    uint8_t kl = static_cast<uint8_t>(factor), kh = static_cast<uint8_t>(factor >> 8);
    if (dst == INDF0sym) return s_mul16_const(s_fsr0_places(), kl, kh, pos);
    if (dst == TBLPTRDEREFsym && kl <= 1) return s_mul16_tblptr(kl, kh, pos);
    // A value in PROD would be overwritten by the first MULWF. The factor 0x0101 is the exception,
    // as it takes just a MOVF and an ADDWF.
    if (dst == TBLPTRDEREFsym || (dst == PRODLsym && factor != 0x0101)) {
        // The products pass through PROD, and the value in program memory
        // has no file register: multiply a copy, in the A bytes of the math
        // library where the target model says so (no caller of a constant
        // multiplication holds a value in them), else in a fresh temporary
        // (FSR0H would keep only four bits of the high byte).
        bool math = this_target.constant_product_in_math_registers;
        sym_record *tmp = math ? AARGB1sym : tmp_get_sym();
        int32_t t = math ? 0 : tmp_alloc(2);
        ocode_t *list = okzMOV16(tmp, t, dst, dst_off, pos);
        if (!math) list = objAppend(list, okzBanksel(tmp, t, pos));
        list = objAppend(list, s_mul16_const(s_ram_places(tmp, t), kl, kh, pos));
        return objAppend(list, okzMOV16(dst, dst_off, tmp, t, pos));
    }
    ocode_t *list = okzBankselIf(nullptr, dst_banked, dst, dst_off, pos);
    return objAppend(list, s_mul16_const(s_ram_places(dst, dst_off), kl, kh, pos));
}

ocode_t *okzSHL16A(sym_record *dst, int32_t dst_off, int dst_banked, sym_record *count, int32_t count_off,
                   int count_banked, int count_not_zero, src_pos pos) {
    ocode_t *list = s_count_into_w(count, count_off, count_banked, pos);
    // Sets Z from the count, wherever W was loaded from, for the BZ in s_guarded_loop. With
    // count_not_zero the test is dropped, and then a zero count would wrap to 255 and run the loop
    // 256 times.
    if (!count_not_zero) list = objAppendInst(list, s_movf_w(WREGsym, 0), pos);
    ocode_t *body = nullptr;
    auto add = [&](inst_t *ins) { body = objAppendInst(body, ins, pos); };
    int words;
    if (dst == INDF0sym) {
        // The carry must be cleared in each pass, because RLCF shifts it into bit 0 and the DECF
        // that counts the passes changes it. The low byte goes first so that its top bit reaches
        // the high byte through the carry.
        add(ikz_BCF(STATUSsym, 0, 0));
        add(s_op_f(RLCF, POSTINC0sym, 0));
        add(s_op_f(RLCF, POSTDEC0sym, 0));
        words = 5;
    } else if (dst == TBLPTRDEREFsym) {
        add(ikz_BCF(STATUSsym, 0, 0));
        add(ikz_TBLRD());
        add(s_op_f(RLCF, TABLATsym, 0));
        add(ikz_TBLWTPOSTINC());
        add(ikz_TBLRD());
        add(s_op_f(RLCF, TABLATsym, 0));
        add(ikz_TBLWTPOSTDEC());
        words = 9;
    } else {
        body = okzBankselIf(body, dst_banked, dst, dst_off, pos);
        add(ikz_BCF(STATUSsym, 0, 0));
        add(s_op_f(RLCF, dst, dst_off));
        add(s_op_f(RLCF, dst, dst_off + 1));
        words = dst_banked ? 6 : 5;
    }
    add(s_op_f(DECF, WREGsym, 0));
    // The branch goes back to the BCF. In RAM with a bank select the body has 6 words, but -4
    // still lands on the BCF and passes over the select, which is needed only once.
    body = objAppend(body, ocodeBNZLiteral(words == 9 ? -8 : -4, pos));
    return s_guarded_loop(list, !count_not_zero, words, body, pos);
}

ocode_t *okzSHL16A_Iconst(sym_record *dst, int32_t dst_off, int dst_banked, int32_t k, src_pos pos) {
    uint16_t count = static_cast<uint16_t>(k);
    if (count == 0) return nullptr;
    if (count >= 16) return s_clear16(dst, dst_off, dst_banked, pos);
    // Other counts run the loop; its zero test is left out since the count is known to be 1 to 15.
    if (count != 8) {
        ocode_t *list = ocodeInst(ikz_MOVLW(count), pos);
        return objAppend(list, okzSHL16A(dst, dst_off, dst_banked, WREGsym, 0, 0, 1, pos));
    }
    // The low byte moves up and a zero comes in.
    ocode_t *list = nullptr;
    auto add = [&](inst_t *ins) { list = objAppendInst(list, ins, pos); };
    if (dst == INDF0sym) {
        // The low byte must be read before it is cleared; the three accesses take FSR0 up to the
        // high byte and back.
        add(s_movf_w(POSTINC0sym, 0));
        add(ikz_MOVWF(POSTDEC0sym, 0, 0));
        add(ikz_CLRF(INDF0sym, 0, 0));
    } else if (dst == TBLPTRDEREFsym) {
        add(ikz_TBLRDPOSTINC());
        add(ikz_TBLWTPOSTDEC());
        add(ikz_CLRF(TABLATsym, 0, 0));
        add(ikz_TBLWT());
    } else {
        list = okzMovFFX(1, dst, dst_off, dst, dst_off + 1, pos);
        list = okzBankselIf(list, dst_banked, dst, dst_off, pos);
        add(ikz_CLRF(dst, dst_off, 0));
    }
    return list;
}

ocode_t *okzSHR16A(int is_signed, sym_record *dst, int32_t dst_off, int dst_banked, sym_record *count,
                   int32_t count_off, int count_banked, src_pos pos) {
    ocode_t *list = s_count_into_w(count, count_off, count_banked, pos);
    // Besides reducing the count modulo 16, ANDLW sets Z for the BZ that skips the loop when the
    // result is 0.
    list = objAppendInst(list, ikz_ANDLW(15), pos);
    ocode_t *body = nullptr;
    auto add = [&](inst_t *ins) { body = objAppendInst(body, ins, pos); };
    // Signed shifts count in the scratch byte at FSR1, as W takes the sign.
    sym_record *counter = is_signed ? INDF1sym : WREGsym;
    if (is_signed) add(ikz_MOVWF(INDF1sym, 0, 0));
    int back;
    if (dst == INDF0sym) {
        if (is_signed) {
            // Only the carry matters here: RLCF moves the sign bit into it, and the rotated byte
            // in W is discarded. RRCF then brings the sign back in at the top: 0x8003 shifted by
            // one gives 0xC0 for the high byte and 0x01 for the low.
            add(ikz_opWF(RLCF, PREINC0sym, 0, 0));
        } else {
            // A dummy access that only moves FSR0 to the high byte. It has to be repeated in each
            // pass, so the unsigned loop branches back one word further than the signed one, which
            // starts again at its RLCF and not at the store of the counter.
            add(s_op_f(MOVF, PREINC0sym, 0));
            add(ikz_BCF(STATUSsym, 0, 0));
        }
        add(s_op_f(RRCF, POSTDEC0sym, 0));
        add(s_op_f(RRCF, INDF0sym, 0));
        back = is_signed ? -4 : -5;
    } else if (dst == TBLPTRDEREFsym) {
        if (!is_signed) add(ikz_BCF(STATUSsym, 0, 0));
        add(ikz_TBLRDPREINC());
        if (is_signed) add(ikz_opWF(RLCF, TABLATsym, 0, 0));
        add(s_op_f(RRCF, TABLATsym, 0));
        add(ikz_TBLWTPOSTDEC());
        add(ikz_TBLRD());
        add(s_op_f(RRCF, TABLATsym, 0));
        add(ikz_TBLWT());
        back = -8;
    } else {
        // Placed ahead of the BZ and outside the loop; a bank select does not affect the Z flag
        // set by ANDLW.
        list = okzBankselIf(list, dst_banked, dst, dst_off, pos);
        add(is_signed ? ikz_opWF(RLCF, dst, dst_off + 1, 0) : ikz_BCF(STATUSsym, 0, 0));
        add(s_op_f(RRCF, dst, dst_off + 1));
        add(s_op_f(RRCF, dst, dst_off));
        back = -4;
    }
    add(s_op_f(DECF, counter, 0));
    body = objAppend(body, ocodeBNZLiteral(back, pos));
    int words = 0;
    // Counting nodes gives words only while each instruction of the body takes one word. A
    // two-word MOVFF added to the body would make the BZ land too early and would also upset the
    // fixed back distances above.
    for (const ocode_t *n = body; n; n = n->next) words++;
    return s_guarded_loop(list, true, words, body, pos);
}

ocode_t *okzSHR16A_Iconst(int is_signed, sym_record *dst, int32_t dst_off, int dst_banked, int32_t k, src_pos pos) {
    uint16_t count = static_cast<uint16_t>(k);
    if (count >= 16) return s_clear16(dst, dst_off, dst_banked, pos);
    // The count is 0 to 15 here, so the ANDLW in okzSHR16A leaves it unchanged, and a count of 0
    // is skipped at run time by the BZ.
    ocode_t *list = ocodeInst(ikz_MOVLW(count), pos);
    return objAppend(list, okzSHR16A(is_signed, dst, dst_off, dst_banked, WREGsym, 0, 0, pos));
}

ocode_t *okzMOV16(sym_record *dst, int32_t dst_off, sym_record *src, int32_t src_off, src_pos pos) {
    if (dst == src && dst_off == src_off) return nullptr;
    ocode_t *list = nullptr;
    auto movff = [&](sym_record *s, int32_t so, sym_record *d, int32_t dof) {
        list = objAppend(list, okzMovFFX(1, s, so, d, dof, pos));
    };
    if (dst == INDF0sym) {
        movff(src, src_off, POSTINC0sym, 0);
        movff(src, src_off + 1, POSTDEC0sym, 0);
    } else if (dst == TBLPTRDEREFsym) {
        for (int i = 0; i < 2; i++) {
            // TABLAT holds one byte at a time, so each copy must be written out before the next
            // one arrives. The write after the high byte steps TBLPTR back to the low byte.
            movff(src, src_off + i, TABLATsym, 0);
            list = objAppendInst(list, i == 0 ? ikz_TBLWTPOSTINC() : ikz_TBLWTPOSTDEC(), pos);
        }
    } else if (src == INDF0sym) {
        movff(POSTINC0sym, 0, dst, dst_off);
        movff(POSTDEC0sym, 0, dst, dst_off + 1);
    } else if (src == TBLPTRDEREFsym) {
        for (int i = 0; i < 2; i++) {
            list = objAppendInst(list, i == 0 ? ikz_TBLRDPOSTINC() : ikz_TBLRDPOSTDEC(), pos);
            movff(TABLATsym, 0, dst, dst_off + i);
        }
    } else {
        list = okzMovFFX(2, src, src_off, dst, dst_off, pos);
    }
    return list;
}

ocode_t *okzMOV16_Gconst(sym_record *dst, int32_t dst_off, int dst_banked, int kind, intptr_t value, int32_t value_off,
                         src_pos pos) {
    ocode_t *list = nullptr;
    auto store = [&](sym_record *d, int32_t o, int i) {
        list = objAppend(list, okzStoreLiteralF(d, o, 0, kind, value, value_off, i, pos));
    };
    if (dst == INDF0sym) {
        store(POSTINC0sym, 0, 0);
        store(POSTDEC0sym, 0, 1);
    } else if (dst == TBLPTRDEREFsym) {
        store(TABLATsym, 0, 0);
        list = objAppendInst(list, ikz_TBLWTPOSTINC(), pos);
        store(TABLATsym, 0, 1);
        list = objAppendInst(list, ikz_TBLWTPOSTDEC(), pos);
    } else {
        // One select serves both bytes of a RAM destination, so they must lie in the same bank.
        list = okzBankselIf(list, dst_banked, dst, dst_off, pos);
        store(dst, dst_off, 0);
        store(dst, dst_off + 1, 1);
    }
    return list;
}

ocode_t *okzNegate16(sym_record *sym, int32_t off, int banked, src_pos pos) {
    // low = -low; high = ~high + the carry of the low byte's negation.
    ocode_t *list = nullptr;
    auto add = [&](inst_t *ins) { list = objAppendInst(list, ins, pos); };
    if (sym == INDF0sym) {
        // NEGF sets the carry only when the low byte was 0, and COMF and MOVLW preserve it for
        // ADDWFC. So 0x0100 gives low 0 with carry and high 0xFE + 1, that is 0xFF00, while 0x0001
        // gives 0xFFFF. The high byte is touched twice, hence INDF0 first and POSTDEC0 only for
        // the last access.
        add(ikz_NEGF(POSTINC0sym, 0));
        add(s_op_f(COMF, INDF0sym, 0));
        add(ikz_MOVLW(0));
        add(s_op_f(ADDWFC, POSTDEC0sym, 0));
    } else if (sym == TBLPTRDEREFsym) {
        add(ikz_TBLRD());
        add(ikz_NEGF(TABLATsym, 0));
        add(ikz_TBLWTPOSTINC());
        add(ikz_TBLRD());
        add(s_op_f(COMF, TABLATsym, 0));
        add(ikz_MOVLW(0));
        add(s_op_f(ADDWFC, TABLATsym, 0));
        add(ikz_TBLWTPOSTDEC());
    } else {
        list = okzBankselIf(list, banked, sym, off, pos);
        add(ikz_NEGF(sym, off));
        add(s_op_f(COMF, sym, off + 1));
        add(ikz_MOVLW(0));
        add(s_op_f(ADDWFC, sym, off + 1));
    }
    return list;
}

ocode_t *okzEqual16_Gconst(sym_record *sym, int32_t off, int banked, int kind, intptr_t value, int32_t value_off,
                           src_pos pos) {
    return okzEqual_Gconst(2, sym, off, banked, kind, value, value_off, pos);
}

ocode_t *okzAddToRegister(sym_record *low, int n, uint32_t k, src_pos pos) {
    int first = 0;
    while (first < n && static_cast<uint8_t>(k >> (8 * first)) == 0) first++;
    // All the bytes that would be added are zero. Bits of k above the low n bytes are ignored, and
    // n must not exceed 4, the bytes of k.
    if (first == n) return nullptr;
    ocode_t *list = nullptr;
    for (int i = first; i < n; i++) {
        uint8_t byte = static_cast<uint8_t>(k >> (8 * i));
        // Adding 0x0100 to two bytes thus takes a single INCF of the high byte. For k = 1 the INCF
        // is followed by MOVLW 0 and ADDWFC, as a low byte of 0xFF carries into the next.
        if (i == first && byte == 1) {
            list = objAppendInst(list, s_op_f(INCF, low, i), pos);
            continue;
        }
        // Above the first byte even a zero byte is added, to pass the carry on. MOVLW does not
        // disturb that carry.
        list = objAppendInst(list, ikz_MOVLW(byte), pos);
        list = objAppendInst(list, s_op_f(i == first ? ADDWF : ADDWFC, low, i), pos);
    }
    return list;
}

ocode_t *okzBumpRamPointer(int32_t k, src_pos pos) {
    // One step up is the post-increment of a dummy read.
    if (static_cast<uint16_t>(k) == 1) return ocodeInst(s_op_f(MOVF, POSTINC0sym, 0), pos);
    return okzAddToRegister(FSR0Lsym, 2, static_cast<uint32_t>(k), pos);
}

ocode_t *okzBumpNearRomPointer(int32_t k, src_pos pos) {
    // With n = 2 a negative k works by wrapping: -2 adds the bytes 0xFE and 0xFF, and a carry out
    // of TBLPTRH is dropped.
    return okzAddToRegister(TBLPTRLsym, 2, static_cast<uint32_t>(k), pos);
}

}  // namespace kz
