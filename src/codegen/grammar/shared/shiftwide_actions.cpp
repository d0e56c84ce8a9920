// The action templates of the 24- and 32-bit shift and complement rules.
// The shifts go through the multi-byte idioms of genkz-24; a count in a
// frame slot is read through PLUSW2, as the idioms load any count.
#include "codegen/genkz-24.h"
#include "codegen/genkz-32.h"
#include "codegen/genkz.h"
#include "codegen/genlayer.h"
#include "codegen/grammar/shared/core_emit.h"
#include "codegen/grammar/engine/reduce.h"
#include "codegen/grammar/shared/shift_actions.h"
#include "codegen/grammar/shared/shift_emit.h"
#include "codegen/inst.h"
#include "codegen/olayer.h"
#include "common/assert.h"
#include "devices/mginst.h"
#include "translate/pcodell.h"

namespace kz {

namespace {

// A location as the idioms take it; W is a register of its own.
wide_location s_where(const attrib_record *r, int place) {
    if (place == SH_WREG) return {WREGsym, 0, 0};
    return wide_location_of(r, place);
}

bool s_pointer(int place) { return place == LOC_FSR0 || place == LOC_TBLPTR; }

// The leaves' code: a pointer's last, so that nothing moves it before the
// rule's own code; otherwise the operand's first.
ocode_t *s_leaves(int splace) {
    const attrib_record *x = leaf_rec(0), *c = leaf_rec(1);
    return s_pointer(splace) ? objAppend(c->ilist, x->ilist) : objAppend(x->ilist, c->ilist);
}

}  // namespace

void shw_value(pcodell_t *p, int left, int n, int dplace, int splace, int cplace) {
    const attrib_record *x = leaf_rec(0), *c = leaf_rec(1);
    const attrib_record *d = result_rec();
    rule_emitter e{p, s_leaves(splace)};
    wide_location s = s_where(x, splace), k = s_where(c, cplace);
    int dbanked = dplace == LOC_BANKED;
    e.add(left ? okzSHLLong(n, d->sym, d->offset, dbanked, s.sym, s.off, s.banked, k.sym, k.off, k.banked, pos_of(p))
               : okzSHRLong(n, 0, d->sym, d->offset, dbanked, s.sym, s.off, s.banked, k.sym, k.off, k.banked,
                            pos_of(p)));
    result_rec()->ilist = e.list;
}

namespace {

// Bytes moved by m places toward the low end (right) or the high end, the
// vacated ones cleared; from and to may be the same variable.
void s_byte_moves(rule_emitter &e, bool left, int n, const fbyte &from, const fbyte &to, int m) {
    if (left) {
        for (int i = n - 1; i >= m; i--) e.move(from.at(i - m), to.at(i));
        for (int i = 0; i < m; i++) e.clrf(to.at(i));
    } else {
        for (int i = 0; i + m < n; i++) e.move(from.at(i + m), to.at(i));
        for (int i = n - m; i < n; i++) e.clrf(to.at(i));
    }
}

}  // namespace

void shw_bytes(pcodell_t *p, int left, int n, int dplace, int splace, int count) {
    check_count(p, shift_count(p) == static_cast<uint32_t>(count),
                "RIGHT_CHILD(p)->data.expr.cnst.value.value.int8== " + std::to_string(count));
    const attrib_record *x = leaf_rec(0), *d = result_rec();
    rule_emitter e{p, x->ilist};
    s_byte_moves(e, left, n, ram_byte(x->sym, x->offset, splace == LOC_BANKED),
                 ram_byte(d->sym, d->offset, dplace == LOC_BANKED), count / 8);
    result_rec()->ilist = e.list;
}

void shw_assign(pcodell_t *p, int left, int n, int place, int cplace) {
    const attrib_record *x = leaf_rec(0), *c = leaf_rec(1);
    attrib_record *result = result_rec();
    rule_emitter e{p, s_leaves(place)};
    wide_location o = s_where(x, place);
    src_pos pos = pos_of(p);
    if (cplace == SH_ICNST) {
        e.add(left ? okzSHLLongA_Iconst(n, o.sym, o.off, o.banked, c->icnst, pos)
                   : okzSHRLongA_Iconst(0, n, o.sym, o.off, o.banked, c->icnst, pos));
    } else {
        wide_location k = s_where(c, cplace);
        e.add(left ? okzSHLLongA(n, 1, o.sym, o.off, o.banked, k.sym, k.off, k.banked, pos)
                   : okzSHRLongA(0, n, 1, o.sym, o.off, o.banked, k.sym, k.off, k.banked, pos));
    }
    if (!s_pointer(place)) {
        result->sym = x->sym;
        result->offset = x->offset;
    }
    result->ilist = e.list;
}

void shw_assign_bytes(pcodell_t *p, int left, int n, int place, int count) {
    const attrib_record *x = leaf_rec(0);
    attrib_record *result = result_rec();
    KZ_ASSERT(shift_count(p) == static_cast<uint32_t>(count));
    rule_emitter e{p, x->ilist};
    fbyte v = ram_byte(x->sym, x->offset, place == LOC_BANKED);
    s_byte_moves(e, left, n, v, v, count / 8);
    result->sym = x->sym;
    result->offset = x->offset;
    result->ilist = e.list;
}

void comw(pcodell_t *p, int n, int dplace, int splace) {
    const attrib_record *x = leaf_rec(0), *d = result_rec();
    rule_emitter e{p, x->ilist};
    fbyte to = ram_byte(d->sym, d->offset, dplace == LOC_BANKED);
    if (splace == SH_INPLACE) {
        for (int i = 0; i < n; i++) e.op(COMF, to.at(i), 1);
    } else if (splace == LOC_TBLPTR) {
        for (int i = 0; i < n; i++) {
            e.add(i < n - 1 ? ikz_TBLRDPOSTINC() : ikz_TBLRD());
            e.op(COMF, reg_byte(TABLATsym), 0);
            e.movwf(to.at(i));
        }
    } else {
        KZ_ASSERT(n == 4);
        wide_location s = s_where(x, splace);
        e.add(okzCom32(d->sym, d->offset, dplace == LOC_BANKED, s.sym, s.off, s.banked, pos_of(p)));
    }
    result_rec()->ilist = e.list;
}

}  // namespace kz
