// Instruction records and their constructors.
#include "codegen/inst.h"

#include <cctype>
#include <cstdio>
#include <string>

#include "codegen/target.h"
#include "common/alloc.h"
#include "common/assert.h"
#include "common/pool.h"
#include "frontend/symtbl.h"
#include "frontend/type.h"

namespace kz {

namespace {

// The relocation is set to -1, the mark for none, because a fresh record is zero-filled and zero
// does not carry that meaning.
void s_literal(operand &o, int32_t value) {
    o.type = LITERAL_OP;
    o.data.literal = value;
    o.reloc_type = -1;
}

// The symbol pointer is stored as it is, so the symbol has to outlive the record. Constructors
// that end here need a symbol; the assertion stops a null one where the record is made, not where
// it is later read.
void s_symbol(operand &o, sym_record *sym, int32_t off, int reloc) {
    KZ_ASSERT(sym != nullptr);
    o.type = SYMBOL_OP;
    o.data.symbol.sym = sym;
    o.data.symbol.offset = off;
    o.reloc_type = static_cast<int16_t>(reloc);
}

// 0 for a byte in the access bank, 1 for every other byte.
int s_access(const sym_record *sym) {
    // Reads the symbol as a variable. A label must not come here, since its link to its node
    // shares storage with the type. A variable with no type record counts as banked and gets 1.
    const type_record *type = sym->data.var.type;
    return type && type->range == NEAR_RANGE ? 0 : 1;
}

inst_t *s_new(int opcode) {
    inst_t *ins = inst_create();
    ins->opcode = opcode;
    return ins;
}

inst_t *s_lit(int opcode, int32_t value) {
    inst_t *ins = s_new(opcode);
    s_literal(ins->operand[0], value);
    return ins;
}

inst_t *s_sym(int opcode, sym_record *sym, int32_t off, int reloc) {
    inst_t *ins = s_new(opcode);
    s_symbol(ins->operand[0], sym, off, reloc);
    return ins;
}

// f, a
inst_t *s_fa(int opcode, sym_record *sym, int32_t off, int reloc) {
    inst_t *ins = s_sym(opcode, sym, off, reloc);
    s_literal(ins->operand[1], s_access(sym));
    return ins;
}

// f, second literal, a
inst_t *s_fxa(int opcode, sym_record *sym, int32_t off, int reloc, int32_t second) {
    inst_t *ins = s_sym(opcode, sym, off, reloc);
    s_literal(ins->operand[1], second);
    // The access bit goes after the bit number or the destination, in slot 2, while the shorter
    // form of s_fa has it in slot 1. Code that reads the access bit has to know which form the
    // opcode uses.
    s_literal(ins->operand[2], s_access(sym));
    return ins;
}

// [k], 0
inst_t *s_idx(int opcode, int32_t k) {
    // A value outside 0 to 255 wraps: k = -2 is stored as 254 and k = 260 as 4, so the caller has
    // to keep k in range.
    inst_t *ins = s_lit(opcode, k & 0xFF);
    // Access 0 is part of the meaning: in extended mode a low literal address with a clear access
    // bit is taken relative to FSR2, and with the bit set it would name a byte in the selected
    // bank.
    s_literal(ins->operand[1], 0);
    return ins;
}

// [k], second literal, 0
inst_t *s_idx2(int opcode, int32_t k, int32_t second) {
    inst_t *ins = s_lit(opcode, k & 0xFF);
    s_literal(ins->operand[1], second);
    s_literal(ins->operand[2], 0);
    return ins;
}

// Section symbols are named "." followed by the section name.
void s_require_section(const sym_record *section) {
    KZ_ASSERT(section != nullptr && section->name != nullptr && section->name[0] == '.');
}

inst_t *s_scn(int opcode, sym_record *section, int32_t off, int reloc) {
    s_require_section(section);
    return s_sym(opcode, section, off, reloc);
}

// f, sym+off
inst_t *s_fsr_sym(int f, sym_record *sym, int32_t off, int reloc) {
    // Unlike the file-register forms, slot 0 holds the FSR number and the symbol sits in slot 1,
    // so code that looks for a record's symbol has to look past slot 0.
    inst_t *ins = s_lit(LFSR, f);
    s_symbol(ins->operand[1], sym, off, reloc);
    return ins;
}

// The name a symbol operand shows. The listing marks a first operand that
// lost its symbol instead of failing on it.
const char *s_symbol_text(const operand &o, int slot) {
    // Just slot 0 is forgiven. A symbol operand in a later slot, such as the address of an LFSR,
    // must still have its symbol, since its name is read with no check.
    if (slot == 0 && !o.data.symbol.sym) return "(--null--)";
    return o.data.symbol.sym->name;
}

}  // namespace

// Decides in two ways: the opcodes of the extended mode answer at once, and file-register opcodes
// answer by the kind of operand 0. A WORD2 record falls to the default and gives false even when
// it completes a MOVSF or MOVSS, so ask about the first word.
bool inst_is_extended_only(const inst_t *ins) {
    switch (ins->opcode) {
    case ADDFSR:
    case SUBFSR:
    case ADDULNK:
    case SUBULNK:
    case PUSHL:
    case CALLW:
    case MOVSF:
    case MOVSS: return true;
    case ADDWF: case ADDWFC: case ANDWF: case BCF: case BSF: case BTFSC: case BTFSS: case BTG: case CLRF:
    case COMF: case CPFSEQ: case CPFSGT: case CPFSLT: case DCFSNZ: case DECF: case DECFSZ: case INCF:
    case INCFSZ: case INFSNZ: case IORWF: case MOVF: case MOVWF: case MULWF: case NEGF: case RLCF: case RLNCF:
    case RRCF: case RRNCF: case SETF: case SUBFWB: case SUBWF: case SUBWFB: case SWAPF: case TSTFSZ: case XORWF:
        // ikz_MOVWF_idx(3) has a literal in slot 0 and gives true; ikz_MOVWF on a symbol gives
        // false. A MOVLW of 3 also has a literal there, but its opcode is not in the list, so it
        // does not count.
        return !ins->from_inline_asm && ins->operand[0].type == LITERAL_OP;
    default: return false;
    }
}

namespace {

// One record per instruction node, released with the node: a pool.
record_pool s_records = make_record_pool(sizeof(inst_t));

}  // namespace

inst_t *inst_create() { return pool_record<inst_t>(s_records); }

void inst_free(inst_t *ins) { pool_release(s_records, ins); }

void inst_trim_pool() { pool_trim(s_records); }

inst_t *inst_copy(const inst_t *ins) {
    inst_t *copy = inst_create();
    *copy = *ins;
    return copy;
}

const char *inst_print(const inst_t *ins) {
    // Grown as needed, so a symbol name of any length is shown whole.
    static std::string text;
    // One buffer serves every call, so two results cannot be used in the same printf: the second
    // call overwrites the first text.
    text.clear();
    for (const char *p = getInstName(ins->opcode); *p; p++)
        text += static_cast<char>(tolower(static_cast<unsigned char>(*p)));
    char number[32];
    for (int slot = 0; slot < INST_OPERANDS; slot++) {
        const operand &o = ins->operand[slot];
        if (o.type != SYMBOL_OP && o.type != LITERAL_OP) continue;
        text += slot == 0 ? " " : ", ";
        if (o.type == SYMBOL_OP) {
            // The wrapper shows which address byte is meant; the low byte and the section
            // relocations show as the bare name. ikz_LADDRH with offset 2 on a symbol buf gives
            // "movlw high( buf + 2 )".
            bool wrapped = o.reloc_type == RELOC_HIGH || o.reloc_type == RELOC_UPPER;
            if (o.reloc_type == RELOC_HIGH) text += "high( ";
            if (o.reloc_type == RELOC_UPPER) text += "upper( ";
            text += s_symbol_text(o, slot);
            if (o.data.symbol.offset != 0) {
                snprintf(number, sizeof number, " + %ld", static_cast<long>(o.data.symbol.offset));
                text += number;
            }
            if (wrapped) text += " )";
        } else {
            long value = o.data.literal;
            // A call or jump target literal is a word address; it is shown
            // as the byte address.
            if (slot == 0 && (ins->opcode == CALL || ins->opcode == GOTO)) value *= 2;
            snprintf(number, sizeof number, "%ld", value);
            text += number;
        }
    }
    return text.c_str();
}

inst_t *ikz_MOVWF(sym_record *sym, int32_t off, int) { return s_fa(MOVWF, sym, off, RELOC_FILE); }
inst_t *ikz_MULWF(sym_record *sym, int32_t off) { return s_fa(MULWF, sym, off, RELOC_FILE); }
inst_t *ikz_TSTFSZ(sym_record *sym, int32_t off) { return s_fa(TSTFSZ, sym, off, RELOC_FILE); }
inst_t *ikz_CPFSLT(sym_record *sym, int32_t off) { return s_fa(CPFSLT, sym, off, RELOC_FILE); }
inst_t *ikz_CPFSGT(sym_record *sym, int32_t off) { return s_fa(CPFSGT, sym, off, RELOC_FILE); }
inst_t *ikz_CPFSEQ(sym_record *sym, int32_t off) { return s_fa(CPFSEQ, sym, off, RELOC_FILE); }
// From here to ikz_BTG the records carry RELOC_LOW, while the neighbouring forms carry RELOC_FILE.
// Code that compares or matches records by reloc_type has to expect both for file-register
// operands.
inst_t *ikz_SETF(sym_record *sym, int32_t off, int) { return s_fa(SETF, sym, off, RELOC_LOW); }
inst_t *ikz_CLRF(sym_record *sym, int32_t off, int) { return s_fa(CLRF, sym, off, RELOC_LOW); }
inst_t *ikz_NEGF(sym_record *sym, int32_t off) { return s_fa(NEGF, sym, off, RELOC_LOW); }
inst_t *ikz_BCF(sym_record *sym, int32_t off, int b) { return s_fxa(BCF, sym, off, RELOC_LOW, b); }
inst_t *ikz_BSF(sym_record *sym, int32_t off, int b) { return s_fxa(BSF, sym, off, RELOC_LOW, b); }
inst_t *ikz_BTG(sym_record *sym, int32_t off, int b) { return s_fxa(BTG, sym, off, RELOC_LOW, b); }
inst_t *ikz_BTFSC(sym_record *sym, int32_t off, int b) { return s_fxa(BTFSC, sym, off, RELOC_FILE, b); }
inst_t *ikz_BTFSS(sym_record *sym, int32_t off, int b) { return s_fxa(BTFSS, sym, off, RELOC_FILE, b); }
inst_t *ikz_opWF(int opcode, sym_record *sym, int32_t off, int d) {
    return s_fxa(opcode, sym, off, RELOC_FILE, d);
}

inst_t *ikz_SETF_idx(int32_t k) { return s_idx(SETF, k); }
inst_t *ikz_CLRF_idx(int32_t k) { return s_idx(CLRF, k); }
inst_t *ikz_NEGF_idx(int32_t k) { return s_idx(NEGF, k); }
inst_t *ikz_MOVWF_idx(int32_t k) { return s_idx(MOVWF, k); }
inst_t *ikz_MULWF_idx(int32_t k) { return s_idx(MULWF, k); }
inst_t *ikz_TSTFSZ_idx(int32_t k) { return s_idx(TSTFSZ, k); }
inst_t *ikz_CPFSLT_idx(int32_t k) { return s_idx(CPFSLT, k); }
inst_t *ikz_CPFSGT_idx(int32_t k) { return s_idx(CPFSGT, k); }
inst_t *ikz_CPFSEQ_idx(int32_t k) { return s_idx(CPFSEQ, k); }
inst_t *ikz_BCF_idx(int32_t k, int b) { return s_idx2(BCF, k, b); }
inst_t *ikz_BSF_idx(int32_t k, int b) { return s_idx2(BSF, k, b); }
inst_t *ikz_BTG_idx(int32_t k, int b) { return s_idx2(BTG, k, b); }
inst_t *ikz_BTFSC_idx(int32_t k, int b) { return s_idx2(BTFSC, k, b); }
inst_t *ikz_BTFSS_idx(int32_t k, int b) { return s_idx2(BTFSS, k, b); }
inst_t *ikz_opWF_idx(int opcode, int32_t k, int d) { return s_idx2(opcode, k, d & 0xFF); }

// A record that keeps the literal whole still encodes its low 8 bits, so -1
// and 255 encode alike but list and compare apart.
inst_t *ikz_MOVLW(int32_t value) { return s_lit(MOVLW, this_target.movlw_keeps_whole_literal ? value : value & 0xFF); }
// Kept to 8 bits, so -1 and 255 make equal records. ikz_ADDLW and the literal forms after it store
// the value whole, and there the two differ.
inst_t *ikz_PUSHL(int32_t value) { return s_lit(PUSHL, value & 0xFF); }
inst_t *ikz_ADDULNK(int32_t value) { return s_lit(ADDULNK, value & 0xFF); }
inst_t *ikz_SUBULNK(int32_t value) { return s_lit(SUBULNK, value & 0xFF); }
inst_t *ikz_ADDLW(int32_t value) { return s_lit(ADDLW, value); }
inst_t *ikz_SUBLW(int32_t value) { return s_lit(SUBLW, value); }
inst_t *ikz_ANDLW(int32_t value) { return s_lit(ANDLW, value); }
inst_t *ikz_IORLW(int32_t value) { return s_lit(IORLW, value); }
inst_t *ikz_XORLW(int32_t value) { return s_lit(XORLW, value); }
inst_t *ikz_MULLW(int32_t value) { return s_lit(MULLW, value); }
inst_t *ikz_RETLW(int32_t value) { return s_lit(RETLW, value); }
inst_t *ikz_MOVLB(int32_t value) { return s_lit(MOVLB, value); }
inst_t *ikz_opLW(int opcode, int32_t value) { return s_lit(opcode, value); }
inst_t *ikz_RETURN(int s) { return s_lit(RETURN, s); }
inst_t *ikz_RETFIE(int s) { return s_lit(RETFIE, s); }
// The distance counts from the word after the branch, so 0 goes to the next instruction and -1
// back to the branch itself. It is stored signed and unmasked; the reach of the opcode is not
// checked here.
inst_t *ikz_BRA(int32_t offset) { return s_lit(BRA, offset); }
inst_t *ikz_BZ(int32_t offset) { return s_lit(BZ, offset); }
inst_t *ikz_BNZ(int32_t offset) { return s_lit(BNZ, offset); }
inst_t *ikz_BC(int32_t offset) { return s_lit(BC, offset); }
inst_t *ikz_BNC(int32_t offset) { return s_lit(BNC, offset); }
inst_t *ikz_BOV(int32_t offset) { return s_lit(BOV, offset); }
inst_t *ikz_BNOV(int32_t offset) { return s_lit(BNOV, offset); }
inst_t *ikz_BN(int32_t offset) { return s_lit(BN, offset); }
inst_t *ikz_BNN(int32_t offset) { return s_lit(BNN, offset); }
inst_t *ikz_RCALLliteral(int32_t offset) { return s_lit(RCALL, offset); }

inst_t *ikz_ADDFSR(int f, int32_t amount) {
    inst_t *ins = s_lit(ADDFSR, f & 0xFF);
    s_literal(ins->operand[1], amount & 0xFF);
    return ins;
}

inst_t *ikz_SUBFSR(int f, int32_t amount) {
    inst_t *ins = s_lit(SUBFSR, f & 0xFF);
    s_literal(ins->operand[1], amount & 0xFF);
    return ins;
}

// The bytes of an address differ in the relocation alone; the opcode is the same. For a final
// address sym+off of 0x1234 the three load 0x34, 0x12 and 0x00.
inst_t *ikz_LADDRL(sym_record *sym, int32_t off) { return s_sym(MOVLW, sym, off, RELOC_LOW); }
inst_t *ikz_LADDRH(sym_record *sym, int32_t off) { return s_sym(MOVLW, sym, off, RELOC_HIGH); }
inst_t *ikz_LADDRU(sym_record *sym, int32_t off) { return s_sym(MOVLW, sym, off, RELOC_UPPER); }
inst_t *ikz_ADDLWADDRL(sym_record *sym, int32_t off) { return s_sym(ADDLW, sym, off, RELOC_LOW); }
inst_t *ikz_ADDLWADDRH(sym_record *sym, int32_t off) { return s_sym(ADDLW, sym, off, RELOC_HIGH); }
inst_t *ikz_ADDLWADDRU(sym_record *sym, int32_t off) { return s_sym(ADDLW, sym, off, RELOC_UPPER); }
// SUBLW takes W from the literal, so the result is the address byte minus W and not W minus the
// byte.
inst_t *ikz_SUBADDRL(sym_record *sym, int32_t off) { return s_sym(SUBLW, sym, off, RELOC_LOW); }
inst_t *ikz_ANDLWADDRL(sym_record *sym, int32_t off) { return s_sym(ANDLW, sym, off, RELOC_LOW); }
inst_t *ikz_IORLWADDRL(sym_record *sym, int32_t off) { return s_sym(IORLW, sym, off, RELOC_LOW); }
inst_t *ikz_XORLWADDRL(sym_record *sym, int32_t off) { return s_sym(XORLW, sym, off, RELOC_LOW); }
inst_t *ikz_PUSHLADDRL(sym_record *sym, int32_t off) { return s_sym(PUSHL, sym, off, RELOC_LOW); }
inst_t *ikz_PUSHLADDRH(sym_record *sym, int32_t off) { return s_sym(PUSHL, sym, off, RELOC_HIGH); }
inst_t *ikz_PUSHLADDRU(sym_record *sym, int32_t off) { return s_sym(PUSHL, sym, off, RELOC_UPPER); }
// The offset is added before the high byte is taken. With a symbol at 0x1FF, offset 0 selects bank
// 1 and offset 1 selects bank 2, so an object that crosses a bank boundary needs more than one
// selection.
inst_t *ikz_BANKSEL(sym_record *sym, int32_t off) { return s_sym(MOVLB, sym, off, RELOC_HIGH); }

inst_t *ikz_LSCNSIZEL(sym_record *section, int32_t off) { return s_scn(MOVLW, section, off, RELOC_SCNSZ_LOW); }
inst_t *ikz_LSCNSIZEH(sym_record *section, int32_t off) { return s_scn(MOVLW, section, off, RELOC_SCNSZ_HIGH); }
inst_t *ikz_LSCNSIZEU(sym_record *section, int32_t off) { return s_scn(MOVLW, section, off, RELOC_SCNSZ_UPPER); }
inst_t *ikz_LSCNENDL(sym_record *section, int32_t off) { return s_scn(MOVLW, section, off, RELOC_SCNEND_LOW); }
inst_t *ikz_LSCNENDH(sym_record *section, int32_t off) { return s_scn(MOVLW, section, off, RELOC_SCNEND_HIGH); }
inst_t *ikz_LSCNENDU(sym_record *section, int32_t off) { return s_scn(MOVLW, section, off, RELOC_SCNEND_UPPER); }

inst_t *ikz_CALLW() { return s_new(CALLW); }
inst_t *ikz_NOP() { return s_new(NOP); }
inst_t *ikz_TBLRD() { return s_new(TBLRD); }
inst_t *ikz_TBLRDPOSTINC() { return s_new(TBLRDPOSTINC); }
inst_t *ikz_TBLRDPOSTDEC() { return s_new(TBLRDPOSTDEC); }
inst_t *ikz_TBLRDPREINC() { return s_new(TBLRDPREINC); }
inst_t *ikz_TBLWT() { return s_new(TBLWT); }
inst_t *ikz_TBLWTPOSTINC() { return s_new(TBLWTPOSTINC); }
inst_t *ikz_TBLWTPOSTDEC() { return s_new(TBLWTPOSTDEC); }
inst_t *ikz_TBLWTPREINC() { return s_new(TBLWTPREINC); }

inst_t *ikz_CALL(sym_record *sym, int32_t off, int s) {
    inst_t *ins = s_sym(CALL, sym, off, RELOC_CALL);
    s_literal(ins->operand[1], s);
    return ins;
}
// The fast-call bit belongs to the first word, so it is accepted here for a matching argument list
// and dropped. This record has to follow the one from ikz_CALL directly.
inst_t *ikz_CALL2(sym_record *sym, int32_t off, int) { return s_sym(WORD2, sym, off, RELOC_WORD2); }
inst_t *ikz_GOTO(sym_record *sym, int32_t off) { return s_sym(GOTO, sym, off, RELOC_GOTO); }
inst_t *ikz_GOTO2(sym_record *sym, int32_t off) { return s_sym(WORD2, sym, off, RELOC_WORD2); }
inst_t *ikz_LFSR(int f, sym_record *sym, int32_t off) { return s_fsr_sym(f, sym, off, RELOC_LFSR1); }
inst_t *ikz_LFSR2(int, sym_record *sym, int32_t off) { return s_sym(WORD2, sym, off, RELOC_LFSR2); }
inst_t *ikz_LFSRSCNEND(int f, sym_record *section, int32_t off) {
    s_require_section(section);
    return s_fsr_sym(f, section, off, RELOC_SCNEND_LFSR1);
}
inst_t *ikz_LFSRSCNEND2(int, sym_record *section, int32_t off) {
    return s_scn(WORD2, section, off, RELOC_SCNEND_LFSR2);
}
// The source goes into the first word and the destination into the WORD2 that ikz_MOVFF2 makes.
// Each ignores the other half, so passing the same four arguments to both gives a matching pair.
inst_t *ikz_MOVFF(sym_record *src, int32_t src_off, sym_record *, int32_t) {
    return s_sym(MOVFF, src, src_off, RELOC_MOVFF1);
}
inst_t *ikz_MOVFF2(sym_record *, int32_t, sym_record *dst, int32_t dst_off) {
    return s_sym(WORD2, dst, dst_off, RELOC_MOVFF2);
}
inst_t *ikz_MOVSS(int32_t src_k, int32_t) { return s_lit(MOVSS, src_k & 0xFF); }
inst_t *ikz_MOVSS2(int32_t, int32_t dst_k) { return s_lit(WORD2, dst_k & 0xFF); }
inst_t *ikz_MOVSF(int32_t src_k, sym_record *, int32_t) { return s_lit(MOVSF, src_k & 0xFF); }
// A MOVSF ends in a file-register address just as a MOVFF does, so its second word uses the same
// relocation.
inst_t *ikz_MOVSF2(int32_t, sym_record *dst, int32_t dst_off) { return s_sym(WORD2, dst, dst_off, RELOC_MOVFF2); }

}  // namespace kz
