// The layer through which code generation builds output code: one builder
// per node kind, the list join, label insertion, freeing, and in-line
// assembly turned into instructions.
//
// Every builder takes the source line and file last and returns one
// unlinked node; lists are joined with objAppend, which links in place and
// returns the head of the first list.
#pragma once

#include <cstdint>

#include "codegen/ocode.h"

namespace kz {

struct hinst;

ocode_t *objBeginFunct(sym_record *function, long line, const char *file);
ocode_t *objEndFunct(sym_record *function, long line, const char *file);
ocode_t *objInst(inst_t *ins, long line, const char *file);
ocode_t *objLabel(sym_record *label, long line, const char *file);
ocode_t *objNop(long line, const char *file);
ocode_t *objPushTemps(long line, const char *file);
ocode_t *objPopTemps(long line, const char *file);

// Branches by a distance in instruction words.
ocode_t *objBranchLiteral(int32_t n, long line, const char *file);
ocode_t *objBZLiteral(int32_t n, long line, const char *file);
ocode_t *objBNZLiteral(int32_t n, long line, const char *file);
ocode_t *objBCLiteral(int32_t n, long line, const char *file);
ocode_t *objBNCLiteral(int32_t n, long line, const char *file);
ocode_t *objBVLiteral(int32_t n, long line, const char *file);
ocode_t *objBNVLiteral(int32_t n, long line, const char *file);
ocode_t *objBNLiteral(int32_t n, long line, const char *file);
ocode_t *objBNNLiteral(int32_t n, long line, const char *file);

// Branches to a label symbol.
ocode_t *objBranchSymbol(sym_record *label, long line, const char *file);
ocode_t *objBZSymbol(sym_record *label, long line, const char *file);
ocode_t *objBNZSymbol(sym_record *label, long line, const char *file);
ocode_t *objBCSymbol(sym_record *label, long line, const char *file);
ocode_t *objBNCSymbol(sym_record *label, long line, const char *file);
ocode_t *objBNSymbol(sym_record *label, long line, const char *file);

// Bit-test branches on sym+off (with the test's access bit) or on frame
// slot [k].
ocode_t *objBTFBSLiteral(sym_record *sym, int32_t off, int access, int bit, int32_t n, long line, const char *file);
ocode_t *objBTFBCLiteral(sym_record *sym, int32_t off, int access, int bit, int32_t n, long line, const char *file);
ocode_t *objBTFBSSymbol(sym_record *sym, int32_t off, int access, int bit, sym_record *label, long line,
                        const char *file);
ocode_t *objBTFBCSymbol(sym_record *sym, int32_t off, int access, int bit, sym_record *label, long line,
                        const char *file);
ocode_t *objBTFBSLiteral_idx(int32_t k, int bit, int32_t n, long line, const char *file);
ocode_t *objBTFBCLiteral_idx(int32_t k, int bit, int32_t n, long line, const char *file);
ocode_t *objBTFBSSymbol_idx(int32_t k, int bit, sym_record *label, long line, const char *file);
ocode_t *objBTFBCSymbol_idx(int32_t k, int bit, sym_record *label, long line, const char *file);

// Links fragment behind the last node of list; returns the joined list's
// head. Either may be null. Appending a list to itself, or a fragment that
// already follows a node of list, is an internal error.
ocode_t *objAppend(ocode_t *list, ocode_t *fragment);
// objAppend of one instruction node built from ins.
ocode_t *objAppendInst(ocode_t *list, inst_t *ins, long line, const char *file);
// Inserts a label node without symbol right before node and returns it;
// when node was a head, the label is the new head.
ocode_t *objInsertLabel(ocode_t *node);
// Frees every node of the list; returns null.
ocode_t *objFree(ocode_t *list);

// The output code of one in-line assembly block: its labels and its
// instructions (marked as in-line assembly), with messages 1250 to 1252 for
// operands and mnemonics the device's instruction set refuses.
ocode_t *objInlineAssembly(hinst *items);

}  // namespace kz
