// The core rules' actions: statements, framing, if-else, labels,
// sequencing, the chain rules, constants and the moves between locations.
#include "codegen/grammar/shared/core_actions.h"

#include "codegen/grammar/shared/core_emit.h"
#include "codegen/grammar/engine/reduce.h"
#include "codegen/genkz-8.h"
#include "codegen/genkz.h"
#include "codegen/genlayer.h"
#include "codegen/inst.h"
#include "codegen/olayer.h"
#include "common/assert.h"
#include "frontend/const.h"
#include "frontend/symtbl.h"
#include "frontend/type.h"
#include "translate/pcodell.h"

namespace kz {

// Builds the instruction list for each matched grammar rule: an action takes the code its leaves
// have already produced, appends its own instructions, and leaves the list in the result record,
// with the value's symbol, offset, size or constant where a parent rule needs them. The
// destination actions work the other way round, filling the leaf's record so that the leaf's code
// knows where to put its value. Lists are joined in execution order, so a leaf's code comes before
// the instructions that use its value. Byte moves and stores are left to the core_emit helpers,
// which take a location made from a record and a place kind.
sym_record *core_register(int reg) {
    switch (reg) {
    case REG_PRODL: return PRODLsym;
    case REG_TABLAT: return TABLATsym;
    case REG_RETVAL: return RETVALsym;
    case REG_AARGB0: return AARGB0sym;
    case REG_AARGB1: return AARGB1sym;
    case REG_AARGB2: return AARGB2sym;
    case REG_AARGB3: return AARGB3sym;
    case REG_AARGB5: return AARGB5sym;
    case REG_AARGB7: return AARGB7sym;
    case REG_BARGB0: return BARGB0sym;
    case REG_BARGB1: return BARGB1sym;
    case REG_BARGB2: return BARGB2sym;
    case REG_BARGB3: return BARGB3sym;
    case REG_REMB0: return REMB0sym;
    case REG_REMB1: return REMB1sym;
    case REG_REMB2: return REMB2sym;
    case REG_REMB3: return REMB3sym;
    default: KZ_ASSERT(0 && "special register"); return nullptr;
    }
}

// ---- statements, framing, if-else, labels, sequencing ----

void function_begin(pcodell_t *p) { result_rec()->ilist = ocodeBFunct(p->data.funct.sym, pos_of(p)); }

void function_end(pcodell_t *p) { result_rec()->ilist = ocodeEFunct(p->data.funct.sym, pos_of(p)); }

void inline_assembly(pcodell_t *p) { result_rec()->ilist = objInlineAssembly(p->data.asm_.hinst); }

void pragma_statement(pcodell_t *p) { result_rec()->ilist = obj_pragma(p->data.pragma, pos_of(p)); }

// A null list stands for no code, and the appending actions accept it as an empty start.
void no_code(pcodell_t *) { result_rec()->ilist = nullptr; }

// The slot's own code goes first, and its record supplies the frame offset at which the
// initializer is laid down.
void init_stack_block(pcodell_t *p) {
    attrib_record *r = result_rec();
    const attrib_record *slot = leaf_rec(0);
    r->ilist = objAppend(slot->ilist, okz_initialize_stack_block_idx(slot->offset, p->data.expr.init, pos_of(p)));
}

// The branch is taken when the test fails, so it is the opposite of the condition: a test that
// leaves C set when it holds is given OC_BNC. The then arm follows by falling through.
void if_else(pcodell_t *p, int else_branch) {
    sym_record *else_label = p->data.expr.cond.else_label;
    ocode_t *branch = nullptr;
    switch (else_branch) {
    case OC_BNC: branch = ocodeBNCSymbol(else_label, pos_of(p)); break;
    case OC_BC: branch = ocodeBCSymbol(else_label, pos_of(p)); break;
    case OC_BNZ: branch = ocodeBNZSymbol(else_label, pos_of(p)); break;
    case OC_BZ: branch = ocodeBZSymbol(else_label, pos_of(p)); break;
    default: KZ_ASSERT(0 && "branch to the else label"); break;
    }
    ocode_t *list = objAppend(leaf_rec(0)->ilist, branch);
    list = objAppend(list, leaf_rec(1)->ilist);
    result_rec()->ilist = objAppend(list, leaf_rec(2)->ilist);
}

// The branch after leaf 0 jumps over the code of leaves 1 and 2; without it the then arm would run
// on into the else arm.
void if_else_arms(pcodell_t *p) {
    ocode_t *list = objAppend(leaf_rec(0)->ilist, ocodeBranchSymbol(p->data.expr.cond.end_label, pos_of(p)));
    list = objAppend(list, leaf_rec(1)->ilist);
    result_rec()->ilist = objAppend(list, leaf_rec(2)->ilist);
}

void label_definition(pcodell_t *p) { result_rec()->ilist = ocodeLabel(p->data.label.sym, pos_of(p)); }

// Both leaves' code runs, but the value is that of leaf 1. Fields not named in keep stay as they
// are in the result record, which matters when it already holds a destination.
void sequence(pcodell_t *, int keep) {
    attrib_record *r = result_rec();
    const attrib_record *value = leaf_rec(1);
    r->ilist = objAppend(leaf_rec(0)->ilist, value->ilist);
    if (keep & KEEP_SYM) r->sym = value->sym;
    if (keep & KEEP_OFFSET) r->offset = value->offset;
    // This comes after KEEP_OFFSET, so zero wins if both flags are given.
    if (keep & ZERO_OFFSET) r->offset = 0;
    if (keep & KEEP_SIZE) r->size = value->size;
    if (keep & KEEP_ICNST) r->icnst = value->icnst;
    if (keep & KEEP_GCNST) r->gcnst = value->gcnst;
}

// The whole record is taken over, location and constant included, whereas leaf_code leaves every
// field but the list alone.
void copy_leaf(pcodell_t *) { *result_rec() = *leaf_rec(0); }

void discard_value(pcodell_t *p, int n, int from) {
    const attrib_record *v = leaf_rec(0);
    *result_rec() = *v;
    // Reading a volatile object is a side effect of its own: it may clear a
    // flag or take a byte from a receive buffer. Only an indirection reads:
    // the value of an assignment or of an operator is its result, which was
    // made already. A member of a volatile aggregate in RAM is known by the
    // aggregate's symbol.
    if (p->opcode < I_IND8RAM8 || p->opcode > I_INDXRAM16) return;
    // data.var is looked at only once the symbol is known to be a VARIABLE, and only for the two
    // RAM kinds.
    const type_record *object = (from == LOC_ACCESS || from == LOC_BANKED) && v->sym && v->sym->kind == VARIABLE
                                    ? v->sym->data.var.type
                                    : nullptr;
    // Either one is enough: a plain member of a volatile aggregate is still read.
    if (!(p->type && p->type->is_volatile) && !(object && object->is_volatile)) return;
    int32_t bytes = n ? n : p->size;
    // One bank selection serves all the bytes, so the loop passes LOC_ACCESS for a banked value to
    // keep load_w_byte from selecting the bank again. Two banked bytes give one BANKSEL and two
    // loads.
    ocode_t *reads = from == LOC_BANKED ? okzBanksel(v->sym, v->offset, pos_of(p)) : nullptr;
    for (int32_t i = 0; i < bytes; i++) {
        if (from == LOC_FSR0)
            // Stepping FSR0 reaches each byte; the pointer is dead after it.
            reads = objAppend(reads, okzLoadW(i + 1 < bytes ? POSTINC0sym : INDF0sym, 0, 0, pos_of(p)));
        else
            reads = objAppend(reads, load_w_byte(location_of(v, from == LOC_BANKED ? LOC_ACCESS : from), i, p));
    }
    result_rec()->ilist = objAppend(v->ilist, reads);
}

void leaf_code(pcodell_t *) { result_rec()->ilist = leaf_rec(0)->ilist; }

// ---- constants ----

int32_t typed_constant(const pcodell_t *typed, uint32_t word, int bits) {
    // bits must be below 32, since a shift by the full width is undefined; int_constant therefore
    // passes 32-bit words through without calling this.
    uint32_t mask = (1u << bits) - 1;
    bool is_signed = typed->type && typed->type->kind == BASIC_TYPE && typed->type->is_signed;
    word &= mask;
    // For bits = 8, the word 0x1F0 is first cut to 0xF0; bit 7 is set, so a signed type gives
    // 0xFFFFFFF0, which is -16, and an unsigned one gives 240.
    if (is_signed && (word >> (bits - 1)) & 1) word |= ~mask;
    return static_cast<int32_t>(word);
}

void int_constant(pcodell_t *p, int bits) {
    attrib_record *r = result_rec();
    uint32_t word = p->data.expr.cnst.value.value.int32;
    r->ilist = nullptr;
    r->icnst = bits == 32 ? static_cast<int32_t>(word) : typed_constant(p, word, bits);
}

void float_constant(pcodell_t *p) {
    attrib_record *r = result_rec();
    r->ilist = nullptr;
    r->gcnst.type = FLOAT_CONST;
    // The float travels as its raw 32-bit word; FLOAT_CONST tells later actions not to take it for
    // an integer.
    r->gcnst.value = static_cast<int32_t>(p->data.expr.cnst.value.value.int32);
}

void gcnst_of_icnst(pcodell_t *) {
    attrib_record *r = result_rec();
    const attrib_record *k = leaf_rec(0);
    r->ilist = k->ilist;
    r->gcnst.type = INT_CONST;
    r->gcnst.value = k->icnst;
}

// Only the low byte of the constant reaches W. Addresses are accepted as well as integers, but a
// float is refused.
void w_of_gcnst(pcodell_t *p) {
    const attrib_record *k = leaf_rec(0);
    KZ_ASSERT(k->gcnst.type != FLOAT_CONST);
    result_rec()->ilist = objAppend(k->ilist, okzLoadLiteralW(k->gcnst.type, gcnst_word(k), k->gcnst.offset, pos_of(p)));
}

void wregze_of_constant(pcodell_t *p) {
    uint32_t word = p->data.expr.cnst.value.value.int16;
    // One MOVLW can carry only the low byte, so the high byte has to be zero: 0x0041 loads 0x41,
    // while 0x0141 stops at the assertion.
    KZ_ASSERT((word & 0xFF00) == 0);
    result_rec()->ilist = ocodeInst(ikz_MOVLW(static_cast<int32_t>(word)), pos_of(p));
}

void store_float(pcodell_t *p, int where) {
    attrib_record *r = result_rec();
    r->ilist = store_constant_bytes(nullptr, location_of(r, where), 4, FLOAT_CONST,
                                    static_cast<int32_t>(p->data.expr.cnst.value.value.int32), 0, p);
}

// The result record holds the destination on entry. A frame slot is written here byte by byte; RAM
// destinations go to store_constant_bytes.
void store_gcnst(pcodell_t *p, int n, int where) {
    attrib_record *r = result_rec();
    const attrib_record *k = leaf_rec(0);
    if (where == LOC_STACK) {
        // Only 16-bit integer or address constants go to a frame slot.
        KZ_ASSERT(k->gcnst.type != FLOAT_CONST && n == 2);
        ocode_t *list = k->ilist;
        for (int i = 0; i < n; i++) {
            int32_t slot = r->offset + i;
            // Bytes of 0xFF and 0 are written by a single instruction without W. The integer
            // 0x12FF gives SETF for slot k, then 0x12 through W for slot k + 1. An address takes
            // the W path for both bytes, because its gcnst word is a symbol and not a number that
            // can be tested.
            if (k->gcnst.type == INT_CONST && ((k->gcnst.value >> (8 * i)) & 0xFF) == 0xFF) {
                list = objAppendInst(list, ikz_SETF_idx(slot), pos_of(p));
            } else if (k->gcnst.type == INT_CONST && ((k->gcnst.value >> (8 * i)) & 0xFF) == 0) {
                list = objAppendInst(list, ikz_CLRF_idx(slot), pos_of(p));
            } else {
                list = objAppend(list, i == 0 ? okzLoadLiteralW(k->gcnst.type, gcnst_word(k), k->gcnst.offset, pos_of(p))
                                              : okzLoadLiteralHighW(k->gcnst.type, gcnst_word(k), k->gcnst.offset, pos_of(p)));
                list = objAppendInst(list, ikz_MOVWF_idx(slot), pos_of(p));
            }
        }
        r->ilist = list;
        return;
    }
    r->ilist = store_constant_bytes(k->ilist, location_of(r, where), n, k->gcnst.type, gcnst_word(k), k->gcnst.offset, p);
}

// ---- destinations ----

void pass_destination(pcodell_t *, int with_size) {
    // The result record is read here, not written: its location must be filled in before this
    // runs, and the leaf's code is generated afterwards.
    const attrib_record *r = result_rec();
    attrib_record *leaf = leaf_rec(0);
    leaf->sym = r->sym;
    leaf->offset = r->offset;
    // An aggregate needs its size too, because move_value reads it from the result record when n
    // is 0.
    if (with_size) leaf->size = r->size;
}

void temp_destination(pcodell_t *, int n) { sAllocTempStorage(leaf_rec(0), n); }

// ---- moves ----

void load_w_z(pcodell_t *p, int from) {
    const attrib_record *v = leaf_rec(0);
    result_rec()->ilist = objAppend(v->ilist, load_w_byte(location_of(v, from), 0, p));
}

// The result record must already name the destination. With W_HIGH_CARRY, C has to survive from
// the leaf's code to this store.
void place_w(pcodell_t *p, int where, int high) {
    attrib_record *r = result_rec();
    r->ilist = objAppend(leaf_rec(0)->ilist, store_w(location_of(r, where), high, p));
}

void move_value(pcodell_t *p, int n, int from, int where) {
    attrib_record *r = result_rec();
    const attrib_record *v = leaf_rec(0);
    r->ilist = objAppend(v->ilist, move_bytes(location_of(v, from), location_of(r, where), n ? n : r->size, p));
}

// The result record's earlier location is dropped: afterwards the value is known by the register's
// symbol at offset 0, and parent rules read it as access RAM.
void into_register(pcodell_t *p, int reg, int n, int from) {
    attrib_record *r = result_rec();
    const attrib_record *v = leaf_rec(0);
    location dst{LOC_ACCESS, core_register(reg), 0};
    r->ilist = objAppend(v->ilist, move_bytes(location_of(v, from), dst, n, p));
    r->sym = dst.sym;
    r->offset = 0;
}

// Unless high is W_ONLY, the byte just above the register is overwritten as well.
void w_into_register(pcodell_t *p, int reg, int high) {
    attrib_record *r = result_rec();
    location dst{LOC_ACCESS, core_register(reg), 0};
    r->ilist = objAppend(leaf_rec(0)->ilist, store_w(dst, high, p));
    r->sym = dst.sym;
    r->offset = 0;
}

// No move is emitted, so the leaf's code must already have left the value in that register.
void register_value(pcodell_t *, int reg) {
    attrib_record *r = result_rec();
    r->ilist = leaf_rec(0)->ilist;
    r->sym = core_register(reg);
    r->offset = 0;
}

}  // namespace kz
