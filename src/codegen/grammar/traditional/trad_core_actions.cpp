// The traditional grammar's own core and store actions; see
// trad_core_actions.h.
#include "codegen/grammar/traditional/trad_core_actions.h"

#include "codegen/genkz-8.h"
#include "codegen/genkz.h"
#include "codegen/genlayer.h"
#include "codegen/grammar/shared/core_actions.h"
#include "codegen/grammar/shared/core_emit.h"
#include "codegen/grammar/engine/reduce.h"
#include "codegen/grammar/traditional/trad_frame.h"
#include "codegen/inst.h"
#include "codegen/olayer.h"
#include "common/assert.h"
#include "options/options.h"
#include "frontend/initdata.h"
#include "frontend/symtbl.h"
#include "translate/pcodell.h"

namespace kz {

namespace {

// A null record gives an empty symbol and offset 0. trad_store relies on this for a constant
// source, which has no leaf record.
trad_place s_place_of(int kind, const attrib_record *rec) {
    return {kind, rec ? rec->sym : nullptr, rec ? rec->offset : 0};
}

// A math-library base byte is treated as plain RAM, so byte i of a move lands i bytes after the
// base.
trad_place s_register_place(int reg) { return {SK_RAM, core_register(reg), 0}; }

// Passed to trad_move_bytes when the source is not a constant; the move then never reads its
// value.
const trad_constant s_no_constant{INT_CONST, 0, 0};

}  // namespace

// ---- statements and leaves ----

void trad_init_stack_block(pcodell_t *p) {
    // The leaf's own code must stay in front of the block's code, so its list is extended, not
    // replaced.
    const attrib_record *slot = leaf_rec(0);
    result_rec()->ilist = objAppend(slot->ilist, okzInitializeStackBlock(slot->offset, p->data.expr.init, pos_of(p)));
}

void trad_init_ram_block(pcodell_t *p, int banked) {
    const attrib_record *slot = leaf_rec(0);
    ocode_t *list = slot->ilist;
    if (banked) list = objAppend(list, okzBanksel(slot->sym, slot->offset, pos_of(p)));
    // Each list item is one byte: n advances once per item, so the third item is stored at
    // slot->offset + 2.
    int32_t n = 0;
    for (const init_item *item = p->data.expr.init; item; item = item->next, n++) {
        ocode_t *store = nullptr;
        if (item->type == VALUE_INITIALIZER) {
            store = okzStoreLiteralF(slot->sym, slot->offset + n, banked, INT_CONST, item->value, 0, 0, pos_of(p));
        } else if (item->type == ADDRESS_INITIALIZER) {
            // The address travels as a symbol pointer held in the integer value; item->byte picks
            // which byte of that address is stored.
            store = okzStoreLiteralF(slot->sym, slot->offset + n, banked, RELOC_CONST, reinterpret_cast<intptr_t>(item->sym),
                                     item->offset, item->byte, pos_of(p));
        } else {
            _assert("an initial byte is a value or an address byte", __FILE__, __LINE__);
        }
        list = objAppend(list, store);
    }
    result_rec()->ilist = list;
}

void trad_int_constant(pcodell_t *p, int bits) {
    attrib_record *r = result_rec();
    uint32_t word = p->data.expr.cnst.value.value.int32;
    r->ilist = nullptr;
    // For 8 bits, a constant of -1 becomes 0xFF, that is 255. From 24 bits up nothing is masked,
    // which also keeps the shift below the word size.
    r->icnst = static_cast<int32_t>(bits >= 24 ? word : word & ((1u << bits) - 1));
}

// No code is produced: the null symbol and the offset only describe a place relative to FSR2, and
// a later action such as trad_frame_address_value computes the address.
void trad_frame_address(pcodell_t *p) {
    attrib_record *r = result_rec();
    r->sym = nullptr;
    r->offset = static_cast<int32_t>(p->data.expr.var.sym->data.var.offset);
    r->ilist = nullptr;
}

// The 16-bit sum is built a byte at a time. With FSR2 at 0x0510 and offset -3 (0xFFFD), the low
// bytes give 0x10 + 0xFD = 0x0D with carry, and the high bytes 0x05 + 0xFF + 1 = 0x05, so the
// result is 0x050D.
void trad_frame_address_value(pcodell_t *p, int kind, int banked) {
    attrib_record *r = result_rec();
    const attrib_record *a = leaf_rec(0);
    ocode_t *list = a->ilist;
    if (kind == SK_FRAME0) {
        // At offset 0 the address is FSR2 itself, so both bytes are copied without arithmetic.
        r->ilist = objAppend(list, okzMovFFX(2, FSR2Lsym, 0, r->sym, r->offset, pos_of(p)));
        return;
    }
    int32_t high = (a->offset >> 8) & 0xFF;
    if (banked) list = objAppend(list, okzBanksel(r->sym, r->offset, pos_of(p)));
    list = objAppendInst(list, ikz_opWF(MOVF, FSR2Lsym, 0, 0), pos_of(p));
    // This sets the carry that ADDWFC consumes below. MOVWF and MOVLW leave C alone; an
    // instruction that changes C must not be put between them.
    list = objAppendInst(list, ikz_ADDLW(a->offset & 0xFF), pos_of(p));
    list = objAppendInst(list, ikz_MOVWF(r->sym, r->offset, 0), pos_of(p));
    if (high != 0 || stack_multi_bank_flag) {
        // A parameter's negative offset, or a stack that may cross a bank:
        // the carry (or borrow) goes into the high byte.
        list = objAppendInst(list, ikz_MOVLW(high), pos_of(p));
        list = objAppendInst(list, ikz_opWF(ADDWFC, FSR2Hsym, 0, 0), pos_of(p));
        list = objAppendInst(list, ikz_MOVWF(r->sym, r->offset + 1, 0), pos_of(p));
    } else {
        // With an offset of 0 to 255 and a stack within one bank, no carry can reach the high
        // byte, so FSR2H is copied unchanged.
        list = objAppend(list, okzMovFFX(1, FSR2Hsym, 0, r->sym, r->offset + 1, pos_of(p)));
    }
    r->ilist = list;
}

// ---- values ----

void trad_frame_w_z(pcodell_t *p, int kind) {
    const attrib_record *v = leaf_rec(0);
    // The closing MOVF both loads W and sets Z from the byte, so a test for zero needs no further
    // instruction.
    result_rec()->ilist = objAppend(v->ilist, trad_frame_byte_into_w(kind, v->offset, p));
}

void trad_place_w_carry(pcodell_t *p, int banked) {
    attrib_record *r = result_rec();
    ocode_t *list = leaf_rec(0)->ilist;
    if (banked) list = objAppend(list, okzBanksel(r->sym, r->offset, pos_of(p)));
    // W has to be saved first, because the MOVLW below overwrites it.
    list = objAppendInst(list, ikz_MOVWF(r->sym, r->offset, 0), pos_of(p));
    list = objAppendInst(list, ikz_CLRF(r->sym, r->offset + 1, 0), pos_of(p));
    // MOVLW and CLRF leave C alone, so the carry lands in the high byte.
    list = objAppendInst(list, ikz_MOVLW(0), pos_of(p));
    // W and the high byte are both 0 here, so the sum is just C: W = 0x2C with carry set is stored
    // as 0x012C, or 300.
    r->ilist = objAppendInst(list, ikz_opWF(ADDWFC, r->sym, r->offset + 1, 1), pos_of(p));
}

void trad_frame_into_register(pcodell_t *p, int reg, int n, int kind, int flags) {
    const attrib_record *v = leaf_rec(0);
    ocode_t *code = trad_move_bytes(n, s_register_place(reg), s_place_of(kind, v), s_no_constant, flags, p);
    // The leaf's code runs before the move, which may overwrite W with a frame offset.
    result_rec()->ilist = objAppend(v->ilist, code);
}

void trad_register_through_frame_pointer(pcodell_t *p, int reg, int kind) {
    const attrib_record *v = leaf_rec(0);
    // The two-byte move fills FSR0L and FSR0H with the pointer held in the frame.
    ocode_t *list = objAppend(v->ilist, trad_move_bytes(2, {SK_RAM, FSR0Lsym, 0}, s_place_of(kind, v), s_no_constant, 0, p));
    // The bytes are read through POSTINC0 and then POSTDEC0, which is why FSR0 ends where it
    // began.
    list = objAppend(list, trad_move_bytes(2, s_register_place(reg), {SK_FSR0, nullptr, 0}, s_no_constant, 0, p));
    result_rec()->ilist = list;
}

void trad_register_from_tblptr(pcodell_t *p, int reg, int n) {
    ocode_t *list = leaf_rec(0)->ilist;
    sym_record *base = core_register(reg);
    for (int i = 0; i < n; i++) {
        // Only the reads before the last one advance TBLPTR. TABLAT holds a single byte, so it is
        // copied out after each read.
        list = objAppendInst(list, i < n - 1 ? ikz_TBLRDPOSTINC() : ikz_TBLRD(), pos_of(p));
        list = objAppend(list, okzMovFFX(1, TABLATsym, 0, base, i, pos_of(p)));
    }
    result_rec()->ilist = list;
}

void trad_register_constant(pcodell_t *p, int reg, int n) {
    location dst{LOC_ACCESS, core_register(reg), 0};
    result_rec()->ilist = store_constant_bytes(nullptr, dst, n, INT_CONST, p->data.expr.cnst.value.value.int32, 0, p);
}

void trad_frame_into_destination(pcodell_t *p, int n, int kind, int flags) {
    attrib_record *r = result_rec();
    const attrib_record *v = leaf_rec(0);
    // The destination is taken from the result record, so its symbol, offset and size must be set
    // before this action runs.
    ocode_t *code = trad_move_bytes(n ? n : r->size, s_place_of(SK_RAM, r), s_place_of(kind, v), s_no_constant, flags, p);
    r->ilist = objAppend(v->ilist, code);
}

// ---- stores ----

void trad_store(pcodell_t *p, int n, int dst, int src, int result, int flags, int check) {
    attrib_record *res = result_rec();
    const attrib_record *d = leaf_rec(0);
    // A constant source has no second leaf; its value comes from the right child instead.
    const attrib_record *s = src == SK_CNST ? nullptr : leaf_rec(1);
    assign_check_constant(p, check);
    trad_constant c = s_no_constant;
    if (src == SK_CNST) c.value = static_cast<intptr_t>(RIGHT_CHILD(p)->data.expr.cnst.value.value.int32);
    // The constant's type goes along with it, because trad_move_bytes can split only integer and
    // float constants into known bytes, not an address.
    if (src == SK_GCNST) c = {s->gcnst.type, gcnst_word(s), s->gcnst.offset};
    ocode_t *list = assign_leaves_code(dst, src, d, s);
    // Storing a frame slot into itself yields no move: trad_move_bytes returns null and only the
    // leaves' code remains.
    res->ilist = objAppend(list, trad_move_bytes(n, s_place_of(dst, d), s_place_of(src, s), c, flags, p));
    assign_set_result(res, d, s, result, n, c.value);
}

void trad_member_clear(pcodell_t *p, int kind) {
    assign_check_constant(p, CK_ZERO16);
    // The member node lies two left children down, and its offset m is relative to the structure,
    // not to the frame.
    int32_t m = LEFT_CHILD(LEFT_CHILD(p))->data.expr.member.offset;
    const attrib_record *ptr = leaf_rec(0);
    ocode_t *list = objAppend(ptr->ilist, trad_move_bytes(2, {SK_RAM, FSR0Lsym, 0}, s_place_of(kind, ptr), s_no_constant, 0, p));
    // At offset 0 the two bytes are cleared by walking FSR0 up and back, without loading W.
    if (kind == SK_FRAME && m == 0) {
        list = objAppendInst(list, ikz_CLRF(POSTINC0sym, 0, 0), pos_of(p));
        list = objAppendInst(list, ikz_CLRF(POSTDEC0sym, 0, 0), pos_of(p));
    } else {
        // FSR0 stays at the structure's start while W supplies the offset: m = 4 clears bytes 4
        // and 5. PLUSW0 takes W as a signed byte, so m + 1 may be at most 127.
        for (int32_t i = 0; i < 2; i++) {
            list = objAppendInst(list, ikz_MOVLW(m + i), pos_of(p));
            list = objAppendInst(list, ikz_CLRF(PLUSW0sym, 0, 0), pos_of(p));
        }
    }
    result_rec()->ilist = list;
}

}  // namespace kz
