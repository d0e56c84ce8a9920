#include "codegen/grammar/shared/mlib_actions.h"

#include "codegen/genkz-call.h"
#include "codegen/genkz.h"
#include "codegen/genlayer.h"
#include "codegen/grammar/engine/reduce.h"
#include "codegen/inst.h"
#include "codegen/olayer.h"
#include "codegen/stkanalysis.h"
#include "common/assert.h"
#include "translate/pcodell.h"

namespace kz {

namespace {

ocode_t *add(ocode_t *list, inst_t *ins, const pcodell_t *p) {
  return objAppend(list, ocodeInst(ins, pos_of(p)));
}

// A fragment that reads through POSTDEC1, recorded -1, appended to list.
ocode_t *popped(ocode_t *list, ocode_t *fragment) {
  insert_in_stk_analysis_lst(fragment, -1, STK_ADJUST, nullptr);
  return objAppend(list, fragment);
}

ocode_t *movff(sym_record *src, int32_t src_off, sym_record *dst,
               int32_t dst_off, const pcodell_t *p) {
  return okzMovFFX(1, src, src_off, dst, dst_off, pos_of(p));
}

// The result byte i, read from src (POSTDEC1 or INDF1), into byte i of the
// place: a RAM byte at sym+off, frame slot [off], or the byte behind FSR0 or
// TBLPTR (the pointer then steps down to the next lower byte unless i is 0).
ocode_t *store_result_byte(ocode_t *list, sym_record *src, int where,
                           sym_record *sym, int32_t off, int i,
                           const pcodell_t *p) {
  bool record = src == POSTDEC1sym;
  ocode_t *f = nullptr;
  switch (where) {
  case LOC_ACCESS:
  case LOC_BANKED:
    f = movff(src, 0, sym, off + i, p);
    break;
  case LOC_STACK:
    f = ocodeInst(ikz_opWF(MOVF, src, 0, 0), pos_of(p));
    list = record ? popped(list, f) : objAppend(list, f);
    return add(list, ikz_MOVWF_idx((off + i) & 0xFF), p);
  case LOC_FSR0:
    f = movff(src, 0, i ? POSTDEC0sym : INDF0sym, 0, p);
    break;
  case LOC_TBLPTR:
    f = movff(src, 0, TABLATsym, 0, p);
    list = record ? popped(list, f) : objAppend(list, f);
    return add(list, i ? ikz_TBLWTPOSTDEC() : ikz_TBLWT(), p);
  default:
    KZ_ASSERT(0 && "a result place");
  }
  return record ? popped(list, f) : objAppend(list, f);
}

// The n-byte result on top of the stack popped into the place, high byte
// first; FSR1 ends n bytes lower.
ocode_t *pop_result(ocode_t *list, int where, sym_record *sym, int32_t off,
                    int n, const pcodell_t *p) {
  if (n == 1) {
    list = objAppend(list, call_pop_argframe(1, pos_of(p)));
  } else {
    list = popped(
        list, ocodeInst(ikz_opWF(MOVF, POSTDEC1sym, 0, 1), pos_of(p)));
    for (int i = n - 1; i >= 1; i--)
      list = store_result_byte(list, POSTDEC1sym, where, sym, off, i, p);
  }
  return store_result_byte(list, INDF1sym, where, sym, off, 0, p);
}

ocode_t *call_routine(ocode_t *list, sym_record *routine, const pcodell_t *p) {
  ocode_t *c = okz_call_direct(routine, 0, pos_of(p));
  insert_in_stk_analysis_lst(c, 0, STK_CALL, routine);
  return objAppend(list, c);
}

// W pushed: MOVWF POSTINC1, recorded +1.
ocode_t *push_w(ocode_t *list, const pcodell_t *p) {
  return pushed(list, ocodeInst(ikz_MOVWF(POSTINC1sym, 0, 0), pos_of(p)));
}

// The ARG_* push form of an lvalue place.
int push_kind(int where) {
  switch (where) {
  case LOC_ACCESS:
  case LOC_BANKED:
    return ARG_BANKED;
  case LOC_STACK:
    return ARG_STACK;
  case LOC_FSR0:
    return ARG_FSR0;
  case LOC_TBLPTR:
    return ARG_TBLPTR;
  default:
    KZ_ASSERT(0 && "an lvalue place");
    return ARG_BANKED;
  }
}

} // namespace

void mlib_discard(pcodell_t *p, int n) {
  result_rec()->ilist =
      objAppend(leaf_rec(0)->ilist, call_pop_argframe(n, pos_of(p)));
}

void mlib_result_w(pcodell_t *p) {
  ocode_t *list =
      objAppend(leaf_rec(0)->ilist, call_pop_argframe(1, pos_of(p)));
  result_rec()->ilist = add(list, ikz_opWF(MOVF, INDF1sym, 0, 0), p);
}

void mlib_result(pcodell_t *p, int where, int n) {
  attrib_record *d = result_rec();
  d->ilist = pop_result(leaf_rec(0)->ilist, where, d->sym, d->offset, n, p);
}

void mlib_call(pcodell_t *p, sym_record *routine) {
  ocode_t *list = objAppend(leaf_rec(1)->ilist, leaf_rec(0)->ilist);
  result_rec()->ilist = call_routine(list, routine, p);
}

namespace {

ocode_t *call_and_pop(ocode_t *list, const attrib_record *lv, int where,
                      int n, sym_record *routine, const pcodell_t *p) {
  list = call_routine(list, routine, p);
  return pop_result(list, where, lv->sym, lv->offset, n, p);
}

// The lvalue, whose code list is given, pushed as the left operand of the
// routine and the result popped back into it; the result record becomes the
// lvalue.
void update_in_place(ocode_t *list, const pcodell_t *p, int where, int n,
                     sym_record *routine) {
  attrib_record *lv = leaf_rec(0);
  bool through_pointer = where == LOC_FSR0 || where == LOC_TBLPTR;
  list = push_value(list, lv, push_kind(where), n, false, p);
  list = call_and_pop(list, lv, where, n, routine, p);
  attrib_record *d = result_rec();
  sym_record *sym = lv->sym;
  int32_t off = lv->offset;
  *d = attrib_record{};
  if (!through_pointer) {
    d->sym = sym;
    d->offset = off;
  }
  d->ilist = list;
}

// A float constant's four bytes pushed with MOVLW and MOVWF, low first.
ocode_t *push_float_literal(ocode_t *list, uint32_t bits, const pcodell_t *p) {
  for (int i = 0; i < 4; i++) {
    list = add(list, ikz_MOVLW((bits >> (8 * i)) & 0xFF), p);
    list = push_w(list, p);
  }
  return list;
}

} // namespace

void mlib_compound(pcodell_t *p, int where, int n, sym_record *routine) {
  const attrib_record *lv = leaf_rec(0), *b = leaf_rec(1);
  // A pointer register is loaded after the right operand's code has run.
  bool through_pointer = where == LOC_FSR0 || where == LOC_TBLPTR;
  update_in_place(through_pointer ? objAppend(b->ilist, lv->ilist)
                                  : objAppend(lv->ilist, b->ilist),
                  p, where, n, routine);
}

void mlib_bitfield_compound(pcodell_t *p, int where, sym_record *routine) {
  attrib_record *lv = leaf_rec(0);
  const attrib_record *b = leaf_rec(1);
  bool through_pointer = where == LOC_FSR0 || where == LOC_TBLPTR;
  ocode_t *list = through_pointer ? objAppend(b->ilist, lv->ilist)
                                  : objAppend(lv->ilist, b->ilist);
  int pos = lv->bit_offset & 7, width = lv->bit_size;
  KZ_ASSERT(width >= 1 && width <= 8);
  uint32_t m = (1u << width) - 1, mp = (m << pos) & 0xFF;
  sym_record *v = where == LOC_FSR0     ? INDF0sym
                  : where == LOC_TBLPTR ? TABLATsym
                                        : lv->sym;
  int32_t off = through_pointer ? 0 : lv->offset;
  if (where == LOC_BANKED)
    list = objAppend(list, okzBanksel(v, off, pos_of(p)));
  if (where == LOC_TBLPTR)
    list = add(list, ikz_TBLRD(), p);
  list = add(list, ikz_opWF(MOVF, v, off, 0), p);
  list = add(list, ikz_ANDLW(mp), p);
  for (int i = 0; i < pos; i++)
    list = add(list, ikz_opWF(RRNCF, WREGsym, 0, 0), p);
  if (lv->bit_signed & 1) {
    // The top bit of the field clear: the sign extension is skipped.
    list = objAppend(
        list, ocodeBTFBCLiteral(WREGsym, 0, 0, width - 1, 2, pos_of(p)));
    list = add(list, ikz_IORLW(~m & 0xFF), p);
  }
  list = push_w(list, p);
  list = call_routine(list, routine, p);
  list = objAppend(list, call_pop_argframe(1, pos_of(p)));
  for (int i = 0; i < pos; i++)
    list = add(list, ikz_opWF(RLNCF, INDF1sym, 0, 1), p);
  list = add(list, ikz_MOVLW(mp), p);
  list = add(list, ikz_opWF(ANDWF, INDF1sym, 0, 1), p);
  list = add(list, ikz_MOVLW(~mp & 0xFF), p);
  list = add(list, ikz_opWF(ANDWF, v, off, 1), p);
  list = add(list, ikz_opWF(MOVF, INDF1sym, 0, 0), p);
  list = add(list, ikz_opWF(IORWF, v, off, 1), p);
  if (where == LOC_TBLPTR)
    list = add(list, ikz_TBLWT(), p);
  attrib_record *d = result_rec();
  attrib_record field = *lv;
  *d = attrib_record{};
  if (!through_pointer) {
    d->sym = field.sym;
    d->offset = field.offset;
  }
  d->bit_offset = field.bit_offset;
  d->bit_size = field.bit_size;
  d->bit_signed = field.bit_signed;
  d->ilist = list;
}

void mlib_convert(pcodell_t *p, sym_record *routine) {
  result_rec()->ilist = objAppend(
      leaf_rec(0)->ilist, okz_call_direct(routine, 0, pos_of(p)));
}

void mlib_float_nonzero(pcodell_t *p) {
  ocode_t *list = push_float_literal(leaf_rec(0)->ilist, 0, p);
  list = call_routine(list, __eqFPsym, p);
  result_rec()->ilist = add(list, ikz_XORLW(1), p);
}

void mlib_float_step(pcodell_t *p, int where, sym_record *routine,
                     int value) {
  constexpr uint32_t one = 0x3F800000; // 1.0f
  const attrib_record *x = leaf_rec(0);
  if (value == FSTEP_IN_PLACE) {
    update_in_place(push_float_literal(x->ilist, one, p), p, where, 4,
                    routine);
    return;
  }
  KZ_ASSERT(value == FSTEP_OLD_VALUE);
  // The old value goes into R, the place the parent named in the result
  // record, which keeps naming it. A banked x is copied with MOVFF before
  // anything is pushed; every other kind reads each byte into W once and
  // stores it both on the stack and into R, whose bank is selected first.
  attrib_record *d = result_rec();
  ocode_t *list = x->ilist;
  if (where == LOC_BANKED) {
    list = objAppend(list, okzMovFFX(4, x->sym, x->offset, d->sym, d->offset,
                                     pos_of(p)));
    list = push_float_literal(list, one, p);
    list = push_value(list, x, ARG_BANKED, 4, false, p);
  } else {
    list = objAppend(list, okzBanksel(d->sym, d->offset, pos_of(p)));
    list = push_float_literal(list, one, p);
    for (int i = 0; i < 4; i++) {
      bool last = i == 3;
      switch (where) {
      case LOC_ACCESS:
        list = add(list, ikz_opWF(MOVF, x->sym, x->offset + i, 0), p);
        break;
      case LOC_STACK:
        list = add(list, ikz_opWF_idx(MOVF, (x->offset + i) & 0xFF, 0), p);
        break;
      case LOC_FSR0:
        list = add(list,
                   ikz_opWF(MOVF, last ? INDF0sym : POSTINC0sym, 0, 0), p);
        break;
      case LOC_TBLPTR:
        list = add(list, last ? ikz_TBLRD() : ikz_TBLRDPOSTINC(), p);
        list = add(list, ikz_opWF(MOVF, TABLATsym, 0, 0), p);
        break;
      default:
        KZ_ASSERT(0 && "a float lvalue place");
      }
      list = push_w(list, p);
      list = add(list, ikz_MOVWF(d->sym, d->offset + i, 0), p);
    }
  }
  d->ilist = call_and_pop(list, x, where, 4, routine, p);
}

} // namespace kz
