// The action templates of the 16-bit add, and, or, xor and subtraction
// rules, whose sequence template also serves the 16-bit compares.
#include "codegen/grammar/shared/arith16_actions.h"

#include "codegen/genkz-16.h"
#include "codegen/genkz-8.h"
#include "codegen/genkz.h"
#include "codegen/grammar/engine/reduce.h"
#include "codegen/grammar/shared/sequence_emit.h"
#include "codegen/olayer.h"
#include "translate/pcodell.h"

namespace kz {

namespace {

// A leaf in place 'F' is read through POSTINC0 at offset 0, so its record's own symbol and offset
// are ignored; s_src_off makes the same choice and the two must agree.
sym_record *s_src_sym(const seq::leaf &o) { return o.place == 'F' ? POSTINC0sym : o.rec->sym; }
int32_t s_src_off(const seq::leaf &o) { return o.place == 'F' ? 0 : o.rec->offset; }
int s_banked(char place) { return seq::is_banked(place) ? 1 : 0; }

}  // namespace

// The leaves' joined code is handed to emit as the list the sequence is built on, and what emit
// returns becomes the result's code.
void a16(pcodell_t *p, const char *shape, const char *sequence) {
    seq::operands s = seq::resolve(p, shape);
    result_rec()->ilist = seq::emit(p, s, sequence, seq::joined(s));
}

void a16_opF16(pcodell_t *p, const char *shape) {
    seq::operands s = seq::resolve(p, shape);
    // The operand behind FSR0 is the one combined through POSTINC0.
    const seq::leaf &w = s.x.place == 'F' ? s.y : s.x;
    // With x in 'F' and y elsewhere, w is y and t is x; when neither is in 'F', w stays x and t
    // stays y.
    const seq::leaf &t = s.x.place == 'F' ? s.x : s.y;
    attrib_record *d = result_rec();
    // Only 'A' and 'B' name a destination in memory; any other form passes 1 and a null symbol
    // instead of 2 and the result's symbol.
    bool store = s.form.dest == 'A' || s.form.dest == 'B';
    ocode_t *code =
        okzopF16(s.op->data.expr.cop, store ? 2 : 1, store ? d->sym : nullptr, d->offset, s.form.dest == 'B', w.rec->sym,
                 w.rec->offset, s_banked(w.place), s_src_sym(t), s_src_off(t), s_banked(t.place), pos_of(p));
    d->ilist = objAppend(seq::joined(s), code);
}

void a16_opGconst16(pcodell_t *p, const char *shape) {
    seq::operands s = seq::resolve(p, shape);
    const seq::leaf &c = seq::constant(s);
    // The test compares addresses, so constant() has to return a reference into s itself, not to a
    // copy.
    const seq::leaf &v = &c == &s.x ? s.y : s.x;
    attrib_record *d = result_rec();
    const attrib_record *k = c.rec;
    // For RELOC_CONST the value argument carries the symbol pointer as an integer; other
    // relocation types pass the numeric value.
    intptr_t value = k->gcnst.type == RELOC_CONST ? reinterpret_cast<intptr_t>(k->gcnst.sym) : k->gcnst.value;
    ocode_t *code = okzopGconst16(s.op->data.expr.cop, 2, d->sym, d->offset, s.form.dest == 'B', k->gcnst.type, value,
                                  k->gcnst.offset, v.rec->sym, v.rec->offset, s_banked(v.place), pos_of(p));
    d->ilist = objAppend(seq::joined(s), code);
}

void a16_opLiteral8(pcodell_t *p, const char *shape) {
    seq::operands s = seq::resolve(p, shape);
    const seq::leaf &c = seq::constant(s);
    const seq::leaf &v = &c == &s.x ? s.y : s.x;
    // No destination is passed, so the result record gets code but its symbol and offset are not
    // used.
    ocode_t *code = okzopLiteral16(s.op->data.expr.cop, 1, nullptr, 0, 0, c.rec->icnst, v.rec->sym, v.rec->offset,
                                   s_banked(v.place), pos_of(p));
    result_rec()->ilist = objAppend(seq::joined(s), code);
}

// Hands the result's destination to a leaf, so it must run before that leaf is reduced. The count
// is cumulative: 1 copies the offset, 2 adds the symbol, 3 the size.
void a16_down(pcodell_t *, int leaf, int words) {
    const attrib_record *d = result_rec();
    attrib_record *to = leaf_rec(leaf);
    to->offset = d->offset;
    if (words >= 2) to->sym = d->sym;
    if (words >= 3) to->size = d->size;
}

}  // namespace kz
