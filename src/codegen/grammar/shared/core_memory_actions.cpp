// The core rules' actions on memory: the address nonterminals with their
// constant offsets, address values, the dereference leaves, values read
// through a pointer register, and call results and returns.
#include "codegen/genkz-8.h"
#include "codegen/genkz.h"
#include "codegen/genkzptr.h"
#include "codegen/genlayer.h"
#include "codegen/grammar/shared/core_actions.h"
#include "codegen/grammar/shared/core_emit.h"
#include "codegen/grammar/engine/reduce.h"
#include "codegen/inst.h"
#include "codegen/olayer.h"
#include "common/assert.h"
#include "frontend/symtbl.h"
#include "translate/pcodell.h"

namespace kz {

namespace {

// Frame slots are literal offsets 0 to 95 from FSR2; a variable's own
// offset is kept to that range the way truncating division does.
constexpr int32_t FRAME_SLOTS = 96;

ocode_t *add(ocode_t *list, inst_t *ins, const pcodell_t *p) { return objAppendInst(list, ins, pos_of(p)); }

}  // namespace

// ---- addresses and dereference leaves ----

void address_of_symbol(pcodell_t *p) {
    attrib_record *r = result_rec();
    r->sym = p->data.expr.var.sym;
    r->offset = 0;
    r->ilist = nullptr;
}

void address_of_slot(pcodell_t *p) {
    attrib_record *r = result_rec();
    long offset = p->data.expr.var.sym->data.var.offset;
    KZ_ASSERT(offset >= 0);
    r->sym = nullptr;
    r->offset = static_cast<int32_t>(offset % FRAME_SLOTS);
    r->ilist = nullptr;
}

void address_constant(pcodell_t *) {
    attrib_record *r = result_rec();
    const attrib_record *a = leaf_rec(0);
    r->gcnst.type = RELOC_CONST;
    r->gcnst.sym = a->sym;
    r->gcnst.offset = a->offset;
    r->ilist = a->ilist;
}

namespace {

// The constant that steps an address, as a number of bytes: a constant of
// a signed type counts down when its top bit is set, however its leaf
// recorded it (the traditional constants are recorded zero-extended), so
// the sum names the byte the address arithmetic reaches at the address's
// width rather than one 2 ** width above it.
int32_t address_step(const pcodell_t *p, int address_leaf, int32_t icnst) {
    const pcodell_t *constant = address_leaf ? p->left : p->right;
    return typed_constant(constant, static_cast<uint32_t>(icnst), p->opcode == I_cop24 ? 24 : 16);
}

}  // namespace

void address_plus(pcodell_t *p, int address_leaf, int frame) {
    KZ_ASSERT(p->data.expr.cop == B_ADD);
    attrib_record *r = result_rec();
    const attrib_record *a = leaf_rec(address_leaf);
    const attrib_record *k = leaf_rec(1 - address_leaf);
    int32_t offset = a->offset + address_step(p, address_leaf, k->icnst);
    ocode_t *code = objAppend(k->ilist, a->ilist);
    // A frame address keeps its whole offset: one past the end of a full
    // frame is FSR2 + 96, and a sum on the way to a slot may leave 0 to 95
    // before a later constant brings it back. Only a slot that is read or
    // written must lie in that range, and in a valid program it does.
    r->sym = frame ? nullptr : a->sym;
    r->offset = offset;
    r->ilist = code;
}

void pointer_into(pcodell_t *, int where) {
    attrib_record *leaf = leaf_rec(0);
    leaf->sym = where == LOC_FSR0 ? FSR0Lsym : TBLPTRLsym;
    leaf->offset = 0;
}

void through_pointer(pcodell_t *p, int aggregate) {
    attrib_record *r = result_rec();
    r->ilist = leaf_rec(0)->ilist;
    if (aggregate) r->size = p->size;
}

void at_address(pcodell_t *p, int aggregate) {
    attrib_record *r = result_rec();
    *r = *leaf_rec(0);
    if (aggregate) r->size = p->size;
}

// ---- address values and values read through a pointer register ----

void address_value(pcodell_t *p, int n, int where) {
    attrib_record *r = result_rec();
    const attrib_record *a = leaf_rec(0);
    ocode_t *list = where == LOC_BANKED ? okzBanksel(r->sym, r->offset, pos_of(p)) : nullptr;
    list = objAppend(list, okzLoadAddressF(n, r->sym, r->offset, 0, a->sym, a->offset, pos_of(p)));
    r->ilist = objAppend(a->ilist, list);
}

void slot_address_value(pcodell_t *p, int where) {
    attrib_record *r = result_rec();
    const attrib_record *a = leaf_rec(0);
    r->ilist = objAppend(a->ilist, okzLoadStackSymAddress(a->offset, r->sym, r->offset, where == LOC_BANKED, pos_of(p)));
}

void read_through(pcodell_t *p, int n, int from, int where) {
    attrib_record *r = result_rec();
    uint32_t count = n ? static_cast<uint32_t>(n) : static_cast<uint32_t>(r->size);
    bool fsr0 = from == LOC_FSR0;
    ocode_t *list = nullptr;
    if (r->sym == (fsr0 ? FSR0Lsym : TBLPTRLsym) && (count == 2 || count == 3)) {
        // A pointer read into the register it is read through: the low byte
        // waits in W until the other bytes are out.
        if (where == LOC_BANKED) list = okzBanksel(r->sym, r->offset, pos_of(p));
        if (fsr0) {
            KZ_ASSERT(count == 2);
            list = add(list, ikz_opWF(MOVF, POSTINC0sym, 0, 0), p);
            list = objAppend(list, okzMovFFX(1, INDF0sym, 0, r->sym, r->offset + 1, pos_of(p)));
        } else {
            list = add(list, ikz_TBLRDPOSTINC(), p);
            list = add(list, ikz_opWF(MOVF, TABLATsym, 0, 0), p);
            if (count == 3) {
                // The middle byte is parked in INDF1 until TBLPTRU is read.
                list = add(list, ikz_TBLRDPOSTINC(), p);
                list = objAppend(list, okzMovFFX(1, TABLATsym, 0, INDF1sym, 0, pos_of(p)));
            }
            list = add(list, ikz_TBLRD(), p);
            list = objAppend(list, okzMovFFX(1, TABLATsym, 0, r->sym, r->offset + count - 1, pos_of(p)));
            if (count == 3) list = objAppend(list, okzMovFFX(1, INDF1sym, 0, r->sym, r->offset + 1, pos_of(p)));
        }
        list = add(list, ikz_MOVWF(r->sym, r->offset, 0), p);
    } else {
        for (uint32_t i = 0; i < count; i++) {
            bool last = i + 1 == count;
            sym_record *src = INDF0sym;
            if (fsr0) {
                if (!last) src = POSTINC0sym;
            } else {
                list = add(list, last ? ikz_TBLRD() : ikz_TBLRDPOSTINC(), p);
                src = TABLATsym;
            }
            list = objAppend(list, okzMovFFX(1, src, 0, r->sym, r->offset + static_cast<int32_t>(i), pos_of(p)));
        }
    }
    r->ilist = objAppend(leaf_rec(0)->ilist, list);
}

// ---- call results and returns ----

void result_location(pcodell_t *, int reg) {
    attrib_record *r = result_rec();
    *r = *leaf_rec(0);
    r->sym = core_register(reg);
    r->offset = 0;
}

void member_of_result(pcodell_t *p) {
    attrib_record *r = result_rec();
    *r = *leaf_rec(0);
    r->offset += p->data.expr.member.offset;
}

void copy_from_register(pcodell_t *p, int reg, int n) {
    attrib_record *r = result_rec();
    location src{LOC_ACCESS, core_register(reg), 0};
    r->ilist = objAppend(leaf_rec(0)->ilist, move_bytes(src, location_of(r, LOC_ACCESS), n, p));
}

void load_retval(pcodell_t *p, int n, int from) {
    attrib_record *r = result_rec();
    const attrib_record *v = leaf_rec(0);
    location dst{LOC_ACCESS, RETVALsym, 0};
    ocode_t *list = v->ilist;
    if (from == LOC_FSR0) {
        for (int i = 0; i < n; i++) list = objAppend(list, okzMovFFX(1, POSTINC0sym, 0, RETVALsym, i, pos_of(p)));
    } else if (from == LOC_TBLPTR) {
        for (int i = 0; i < n; i++) {
            list = add(list, ikz_TBLRDPOSTINC(), p);
            list = objAppend(list, okzMovFFX(1, TABLATsym, 0, RETVALsym, i, pos_of(p)));
        }
    } else {
        list = objAppend(list, move_bytes(location_of(v, from), dst, n, p));
    }
    r->ilist = list;
}

void load_retval_constant(pcodell_t *p, int n) {
    const attrib_record *k = leaf_rec(0);
    KZ_ASSERT(k->gcnst.type == INT_CONST || k->gcnst.type == FLOAT_CONST || k->gcnst.type == RELOC_CONST);
    location dst{LOC_BANKED, RETVALsym, 0};
    result_rec()->ilist = store_constant_bytes(k->ilist, dst, n, k->gcnst.type, gcnst_word(k), k->gcnst.offset, p);
}

void return_value(pcodell_t *p, int load) {
    const attrib_record *v = leaf_rec(0);
    ocode_t *list = v->ilist;
    if (load == RETURN_PRODL_IN_W) list = objAppend(list, okzLoadW(PRODLsym, 0, 0, pos_of(p)));
    if (load == RETURN_ICNST_IN_W) list = add(list, ikz_MOVLW(v->icnst), p);
    result_rec()->ilist = objAppend(list, ocodeBranchSymbol(p->data.jmp.label, pos_of(p)));
}

void return_constant(pcodell_t *p, int n) {
    // Two bytes go to PRODL:PRODH in the access bank, more to __RETVAL0.
    location dst = n == 2 ? location{LOC_ACCESS, PRODLsym, 0} : location{LOC_BANKED, RETVALsym, 0};
    ocode_t *list = store_constant_bytes(nullptr, dst, n, INT_CONST,
                                         static_cast<int32_t>(p->left->data.expr.cnst.value.value.int32), 0, p);
    result_rec()->ilist = objAppend(list, ocodeBranchSymbol(p->data.jmp.label, pos_of(p)));
}

void return_aggregate_temp(pcodell_t *p) {
    attrib_record *value = leaf_rec(0);
    sAllocTempStorage(value, p->data.jmp.size);
    value->size = p->data.jmp.size;
}

void return_aggregate(pcodell_t *p) {
    const attrib_record *v = leaf_rec(0);
    int32_t s = v->size;
    KZ_ASSERT(s == p->data.jmp.size);
    int32_t m = s < p->data.jmp.param_size ? s : p->data.jmp.param_size;
    // FSR0 from the frame pointer, moved to frame byte m - 1: the value ends
    // there, in the parameters or reaching into the room the caller reserved.
    ocode_t *list = objAppend(v->ilist, okzMovFFX(2, FSR2Lsym, 0, FSR0Lsym, 0, pos_of(p)));
    if (m == 0) list = add(list, ikz_SUBFSR(0, 1), p);
    for (int32_t rest = m - 1; rest > 0; rest -= 63) list = add(list, ikz_ADDFSR(0, rest < 64 ? rest : 63), p);
    for (int32_t i = s - 1; i >= 1; i--) list = objAppend(list, okzMovFFX(1, v->sym, v->offset + i, POSTDEC0sym, 0, pos_of(p)));
    if (s > 0) list = objAppend(list, okzMovFFX(1, v->sym, v->offset, INDF0sym, 0, pos_of(p)));
    result_rec()->ilist = objAppend(list, ocodeBranchSymbol(p->data.jmp.label, pos_of(p)));
}

}  // namespace kz
