// The meaning of each instruction: results, the STATUS flags each one sets,
// skips, branches, calls and returns, the table and the extended-mode
// instructions.
#include "common/assert.h"
#include "sim_internal.h"

namespace kz {

namespace {

// Masks of affected flags for s_set_flags: ALL for additions and subtractions, ZN for logic and
// moves.
constexpr uint8_t ALL = SIM_C | SIM_DC | SIM_Z | SIM_OV | SIM_N;
constexpr uint8_t ZN = SIM_Z | SIM_N;
// The table pointer has 21 bits. Stepping back from 0 gives 0x1FFFFF, and stepping forward from
// there gives 0.
constexpr uint32_t TBLPTR_MASK = 0x1FFFFF;

// A result and the flags it raises.
struct s_alu {
    // The low eight bits of the result; what was carried out survives only in flags.
    uint8_t value;
    uint8_t flags;
};

// Z and N depend on the result byte alone, N being a copy of its bit 7.
uint8_t s_zn(uint8_t r) { return (r == 0 ? SIM_Z : 0) | (r & 0x80 ? SIM_N : 0); }

// a + b + carry, with all five flags.
s_alu s_add(uint8_t a, uint8_t b, unsigned carry) {
    // The sum is kept wider than a byte so that the carry out of bit 7 is still visible in the
    // test for C.
    unsigned sum = a + b + carry;
    uint8_t r = static_cast<uint8_t>(sum);
    uint8_t flags = s_zn(r);
    if (sum > 0xFF) flags |= SIM_C;
    // DC is the carry out of bit 3, found by adding the low nibbles alone: 0x0F + 0x01 gives 0x10
    // and sets it.
    if ((a & 0x0F) + (b & 0x0F) + carry > 0x0F) flags |= SIM_DC;
    // OV is set when both operands have the same sign and the result has the other: 0x7F + 0x01 =
    // 0x80 sets OV and N but leaves C clear.
    if ((a ^ r) & (b ^ r) & 0x80) flags |= SIM_OV;
    return {r, flags};
}

// a - b - borrow as a + ~b + !borrow, so C and DC mean "no borrow".
s_alu s_sub(uint8_t a, uint8_t b, unsigned borrow) {
    // 5 - 3 becomes 0x05 + 0xFC + 1 = 0x102: value 2, C set. 3 - 5 becomes 0x03 + 0xFA + 1 = 0xFE:
    // C clear, N set.
    return s_add(a, static_cast<uint8_t>(~b), borrow ? 0 : 1);
}

// A reference into the data array, so assigning to it changes WREG itself, and file operations
// that address WREG see the same byte.
uint8_t &s_w(sim_machine &m) { return sim_reg(m, sim_regs().wreg); }
uint8_t &s_status(sim_machine &m) { return sim_reg(m, sim_regs().status); }
unsigned s_carry(sim_machine &m) { return s_status(m) & SIM_C ? 1 : 0; }

// Flags are written after the result, so they win when STATUS is the
// destination.
void s_set_flags(sim_machine &m, uint8_t affected, uint8_t flags) {
    // Bits outside affected keep their old value, and bits raised in flags but not listed in
    // affected are ignored.
    s_status(m) = static_cast<uint8_t>((s_status(m) & ~affected) | (flags & affected));
}

// Reads the low bits of value as a two's complement number. With 11 bits, 0x7FF has its top bit
// 0x400 set and becomes 0x7FF - 0x800 = -1; 0x3FF stays 1023.
int s_sign_extend(unsigned value, int bits) {
    int v = static_cast<int>(value & ((1u << bits) - 1));
    return v & (1 << (bits - 1)) ? v - (1 << bits) : v;
}

// The offset counts words from the next instruction, which m.pc already addresses. A branch at
// 0x100 with offset -1 goes from 0x102 back to 0x100, to itself.
void s_branch(sim_machine &m, int offset_words) {
    m.pc = static_cast<uint32_t>(static_cast<int64_t>(m.pc) + 2 * offset_words) & sim_pc_mask;
}

// Skips the next instruction, both words of a two-word one.
void s_skip(sim_machine &m) {
    uint16_t next;
    // The next word has to be decoded to learn its length. When it lies outside program memory,
    // sim_program_word returns false without a fault and the skip is two bytes.
    bool two = sim_program_word(m, m.pc, &next) && sim_has_word2(sim_decode(next).kind);
    m.pc = (m.pc + (two ? 4 : 2)) & sim_pc_mask;
}

// Serves RETURN, RETFIE, RETLW, ADDULNK and SUBULNK. With fast set, W, STATUS and BSR come back
// from the shadow registers.
void s_return(sim_machine &m, bool fast) {
    uint32_t target = sim_pop(m);
    // On underflow sim_pop gives 0, which must not become the PC, and the registers must not be
    // restored.
    if (!m.fault.empty()) return;
    m.pc = target;
    if (fast) {
        s_w(m) = m.shadow_w;
        s_status(m) = m.shadow_status;
        sim_reg(m, sim_regs().bsr) = m.shadow_bsr;
    }
}

void s_call(sim_machine &m, uint32_t target, bool fast) {
    // m.pc is already the address after the call, both words of a CALL included, so it is the
    // return address.
    sim_push(m, m.pc);
    // After an overflow the PC and the shadow registers stay as they were.
    if (!m.fault.empty()) return;
    // There is one set of shadow registers, shared with sim_interrupt: a later fast call or
    // high-priority interrupt overwrites what is saved here.
    if (fast) {
        m.shadow_w = s_w(m);
        m.shadow_status = s_status(m);
        m.shadow_bsr = sim_reg(m, sim_regs().bsr);
    }
    m.pc = target & sim_pc_mask;
}

// TBLRD and TBLWT: step -1, 0 or 1; pre: change the pointer before the access.
void s_table(sim_machine &m, bool write, int step, bool pre) {
    // The pointer is worked on in a local copy and written back at the end, so an access that
    // faults leaves TBLPTR unchanged, even in the pre-increment form.
    uint32_t ptr = sim_tblptr(m);
    if (pre) ptr = (ptr + step) & TBLPTR_MASK;
    uint8_t &tablat = sim_reg(m, sim_regs().tablat);
    if (write)
        sim_set_program_byte(m, ptr, tablat);
    else
        tablat = sim_program_byte(m, ptr);
    // Must come before the write-back of the pointer. By now a failed read has put 0 in TABLAT.
    if (!m.fault.empty()) return;
    if (!pre) ptr = (ptr + step) & TBLPTR_MASK;
    sim_set_tblptr(m, ptr);
}

// The largest product, 255 * 255 = 0xFE01, fits the pair: PRODH gets 0xFE and PRODL 0x01. No flag
// changes.
void s_set_prod(sim_machine &m, unsigned product) {
    sim_reg(m, sim_regs().prodl) = static_cast<uint8_t>(product);
    sim_reg(m, sim_regs().prodh) = static_cast<uint8_t>(product >> 8);
}

// Corrects W to two decimal digits after an addition of packed BCD bytes. 0x9A becomes 0xA0 by the
// first step and 0x100 by the second, so the result is 0x00 with C set.
uint8_t s_daw(sim_machine &m) {
    // Wider than a byte, so that a carry out of the upper digit reaches bit 8 and is seen below.
    unsigned v = s_w(m);
    uint8_t status = s_status(m);
    if ((v & 0x0F) > 9 || (status & SIM_DC)) v += 0x06;
    // The upper digit is tested after the low correction, whose carry may have raised it. The mask
    // 0x1F keeps bit 8 in the test: 0xFA + 0x06 = 0x100 still counts as above 9.
    if (((v >> 4) & 0x1F) > 9 || (status & SIM_C)) v += 0x60;
    // A carry that was already set stays set; this instruction does not clear C.
    bool carry = (status & SIM_C) || v > 0xFF;
    s_set_flags(m, SIM_C, carry ? SIM_C : 0);
    return static_cast<uint8_t>(v);
}

// A byte operation on file register f: the result goes to f (d = 1) or W.
void s_file_op(sim_machine &m, const sim_insn &in) {
    // Resolved once, because resolving may change an FSR. The load and the store then use the same
    // byte, so an operation on POSTINC0 steps FSR0 once.
    uint32_t ea = sim_resolve(m, sim_file_address(m, in.one, in.three));
    // Loading PCL also latches the PC's upper bytes, so ADDWF with PCL as f and d = 1 jumps
    // relative to the current PC when the result is stored.
    uint8_t f = sim_load(m, ea);
    uint8_t w = s_w(m);
    unsigned c = s_carry(m);
    s_alu res = {0, 0};
    uint8_t affected = 0;
    bool skip = false;
    switch (in.kind) {
    case SIM_ADDWF: res = s_add(f, w, 0); affected = ALL; break;
    case SIM_ADDWFC: res = s_add(f, w, c); affected = ALL; break;
    case SIM_SUBWF: res = s_sub(f, w, 0); affected = ALL; break;
    // C set means no borrow, so the borrow passed in is the inverse of C. SUBFWB below does the
    // same with the operands exchanged.
    case SIM_SUBWFB: res = s_sub(f, w, !c); affected = ALL; break;
    case SIM_SUBFWB: res = s_sub(w, f, !c); affected = ALL; break;
    // INCF and DECF go through the adder and touch all five flags, unlike DECFSZ, DCFSNZ, INCFSZ
    // and INFSNZ below, which touch none.
    case SIM_INCF: res = s_add(f, 1, 0); affected = ALL; break;
    case SIM_DECF: res = s_sub(f, 1, 0); affected = ALL; break;
    case SIM_ANDWF: res.value = f & w; affected = ZN; break;
    case SIM_IORWF: res.value = f | w; affected = ZN; break;
    case SIM_XORWF: res.value = f ^ w; affected = ZN; break;
    case SIM_COMF: res.value = static_cast<uint8_t>(~f); affected = ZN; break;
    case SIM_MOVF: res.value = f; affected = ZN; break;
    // affected stays 0, so a swap leaves STATUS alone.
    case SIM_SWAPF: res.value = static_cast<uint8_t>(f << 4 | f >> 4); break;
    case SIM_RLCF:
        // The old C enters at bit 0 and the old bit 7 becomes C: f = 0x81 with C = 0 gives 0x02
        // and sets C.
        res.value = static_cast<uint8_t>(f << 1 | c);
        res.flags = f & 0x80 ? SIM_C : 0;
        affected = SIM_C | ZN;
        break;
    case SIM_RRCF:
        // The old C enters at bit 7 and the old bit 0 becomes C: f = 0x01 with C = 1 gives 0x80
        // and sets C.
        res.value = static_cast<uint8_t>(f >> 1 | c << 7);
        res.flags = f & 0x01 ? SIM_C : 0;
        affected = SIM_C | ZN;
        break;
    case SIM_RLNCF: res.value = static_cast<uint8_t>(f << 1 | f >> 7); affected = ZN; break;
    case SIM_RRNCF: res.value = static_cast<uint8_t>(f >> 1 | f << 7); affected = ZN; break;
    // The skip depends on the wrapped byte, not on STATUS: DECFSZ skips when f was 1, while f = 0
    // becomes 0xFF and does not skip.
    case SIM_DECFSZ: res.value = static_cast<uint8_t>(f - 1); skip = res.value == 0; break;
    case SIM_DCFSNZ: res.value = static_cast<uint8_t>(f - 1); skip = res.value != 0; break;
    case SIM_INCFSZ: res.value = static_cast<uint8_t>(f + 1); skip = res.value == 0; break;
    case SIM_INFSNZ: res.value = static_cast<uint8_t>(f + 1); skip = res.value != 0; break;
    default: KZ_ASSERT(false && "not a byte operation with a destination");
    }
    // Computes Z and N from the result for the logic, move and rotate cases. For the adder cases
    // it repeats the same two bits and keeps C, DC and OV.
    if (affected & SIM_Z) res.flags = static_cast<uint8_t>((res.flags & ~ZN) | s_zn(res.value));
    if (in.two)
        sim_store(m, ea, res.value);
    else
        s_w(m) = res.value;
    if (affected) s_set_flags(m, affected, res.flags);
    if (skip) s_skip(m);
}

// The f,a operations: the access bit is operand two.
void s_file_a_op(sim_machine &m, const sim_insn &in) {
    uint32_t ea = sim_resolve(m, sim_file_address(m, in.one, in.two));
    uint8_t w = s_w(m);
    switch (in.kind) {
    // These three write without loading first. A load of PCL would overwrite PCLATH and PCLATU,
    // which the store needs for its jump target. CLRF sets Z after the store, so clearing STATUS
    // leaves Z set.
    case SIM_CLRF: sim_store(m, ea, 0); s_set_flags(m, SIM_Z, SIM_Z); return;
    case SIM_SETF: sim_store(m, ea, 0xFF); return;
    case SIM_MOVWF: sim_store(m, ea, w); return;
    default: break;
    }
    uint8_t f = sim_load(m, ea);
    switch (in.kind) {
    case SIM_NEGF: {
        // Negation is 0 - f with the subtraction flags: f = 0 gives 0 with Z and C set, and f =
        // 0x80 gives 0x80 with OV set.
        s_alu res = s_sub(0, f, 0);
        sim_store(m, ea, res.value);
        s_set_flags(m, ALL, res.flags);
        return;
    }
    case SIM_MULWF: s_set_prod(m, static_cast<unsigned>(w) * f); return;
    // The compares are unsigned, f against W, and change no flag.
    case SIM_CPFSEQ: if (f == w) s_skip(m); return;
    case SIM_CPFSGT: if (f > w) s_skip(m); return;
    case SIM_CPFSLT: if (f < w) s_skip(m); return;
    case SIM_TSTFSZ: if (f == 0) s_skip(m); return;
    default: KZ_ASSERT(false && "not an f,a operation");
    }
}

// BCF, BSF, BTG, BTFSC, BTFSS: b is operand two, the access bit three.
void s_bit_op(sim_machine &m, const sim_insn &in) {
    uint32_t ea = sim_resolve(m, sim_file_address(m, in.one, in.three));
    uint8_t f = sim_load(m, ea);
    // b is a three-bit field, so the shift stays within the byte: b = 5 gives 0x20.
    uint8_t bit = static_cast<uint8_t>(1u << in.two);
    switch (in.kind) {
    case SIM_BCF: sim_store(m, ea, f & ~bit); break;
    case SIM_BSF: sim_store(m, ea, f | bit); break;
    case SIM_BTG: sim_store(m, ea, f ^ bit); break;
    // The two tests do not write f back; the resolve above has still applied the FSR change of an
    // indirect operand.
    case SIM_BTFSC: if (!(f & bit)) s_skip(m); break;
    case SIM_BTFSS: if (f & bit) s_skip(m); break;
    default: KZ_ASSERT(false && "not a bit operation");
    }
}

// The literal operations on W.
void s_literal_op(sim_machine &m, const sim_insn &in) {
    uint8_t k = static_cast<uint8_t>(in.one);
    // A reference to WREG, so the operators below change the register in place.
    uint8_t &w = s_w(m);
    s_alu res = {0, 0};
    switch (in.kind) {
    case SIM_ADDLW: res = s_add(w, k, 0); break;
    // The literal is the minuend: SUBLW 5 with W = 3 leaves 2 and sets C.
    case SIM_SUBLW: res = s_sub(k, w, 0); break;
    case SIM_ANDLW: w &= k; s_set_flags(m, ZN, s_zn(w)); return;
    case SIM_IORLW: w |= k; s_set_flags(m, ZN, s_zn(w)); return;
    case SIM_XORLW: w ^= k; s_set_flags(m, ZN, s_zn(w)); return;
    case SIM_MOVLW: w = k; return;
    case SIM_MULLW: s_set_prod(m, static_cast<unsigned>(w) * k); return;
    default: KZ_ASSERT(false && "not a literal operation");
    }
    w = res.value;
    s_set_flags(m, ALL, res.flags);
}

// Each flag has a pair of branches, one for set and one for clear. The status bit is turned into a
// bool, so its position does not matter.
bool s_conditional_branch_taken(uint8_t status, int kind) {
    switch (kind) {
    case SIM_BC: return status & SIM_C;
    case SIM_BNC: return !(status & SIM_C);
    case SIM_BZ: return status & SIM_Z;
    case SIM_BNZ: return !(status & SIM_Z);
    case SIM_BN: return status & SIM_N;
    case SIM_BNN: return !(status & SIM_N);
    case SIM_BOV: return status & SIM_OV;
    case SIM_BNOV: return !(status & SIM_OV);
    default: KZ_ASSERT(false && "not a conditional branch"); return false;
    }
}

// A copy from one data address to another, each resolved once.
void s_move(sim_machine &m, uint32_t from, uint32_t to) {
    // The source is resolved and loaded before the destination is resolved. With POSTINC0 on both
    // sides and FSR0 = 0x100, the byte at 0x100 goes to 0x101 and FSR0 ends at 0x102.
    uint8_t value = sim_load(m, sim_resolve(m, from));
    sim_store(m, sim_resolve(m, to), value);
}

// A byte of the frame that FSR2 points at. The sum wraps at the end of data memory, which needs
// sim_data_size to be a power of two.
uint32_t s_frame_address(sim_machine &m, unsigned offset) {
    return (sim_fsr_value(m, 2) + offset) & (sim_data_size - 1);
}

// The instructions that exist only in the extended mode.
bool s_is_extended_only(int kind) {
    switch (kind) {
    case SIM_ADDFSR: case SIM_SUBFSR: case SIM_ADDULNK: case SIM_SUBULNK: case SIM_PUSHL:
    case SIM_MOVSF: case SIM_MOVSS: case SIM_CALLW:
        return true;
    default: return false;
    }
}

}  // namespace

// Dispatches on the kind to a helper or does the work in place. Since m.pc is already advanced, an
// instruction that does not jump leaves it alone.
void sim_execute(sim_machine &m, const sim_insn &in, uint16_t second) {
    const sim_registers &r = sim_regs();
    // Tested before the dispatch, so a rejected instruction has changed no register or memory.
    if (!m.extended_mode && s_is_extended_only(in.kind)) {
        m.fault = "extended instruction in the non-extended mode";
        return;
    }
    switch (in.kind) {
    case SIM_ADDWF: case SIM_ADDWFC: case SIM_SUBWF: case SIM_SUBWFB: case SIM_SUBFWB:
    case SIM_INCF: case SIM_DECF: case SIM_ANDWF: case SIM_IORWF: case SIM_XORWF:
    case SIM_COMF: case SIM_MOVF: case SIM_SWAPF: case SIM_RLCF: case SIM_RRCF:
    case SIM_RLNCF: case SIM_RRNCF: case SIM_DECFSZ: case SIM_DCFSNZ: case SIM_INCFSZ:
    case SIM_INFSNZ:
        s_file_op(m, in);
        return;
    case SIM_CLRF: case SIM_SETF: case SIM_MOVWF: case SIM_NEGF: case SIM_MULWF:
    case SIM_CPFSEQ: case SIM_CPFSGT: case SIM_CPFSLT: case SIM_TSTFSZ:
        s_file_a_op(m, in);
        return;
    case SIM_BCF: case SIM_BSF: case SIM_BTG: case SIM_BTFSC: case SIM_BTFSS:
        s_bit_op(m, in);
        return;
    case SIM_ADDLW: case SIM_SUBLW: case SIM_ANDLW: case SIM_IORLW: case SIM_XORLW:
    case SIM_MOVLW: case SIM_MULLW:
        s_literal_op(m, in);
        return;
    // BSR holds four bits; the rest of the literal is dropped.
    case SIM_MOVLB: sim_reg(m, r.bsr) = in.one & 0x0F; return;
    case SIM_DAW: s_w(m) = s_daw(m); return;

    case SIM_BC: case SIM_BNC: case SIM_BZ: case SIM_BNZ: case SIM_BN: case SIM_BNN:
    case SIM_BOV: case SIM_BNOV:
        if (s_conditional_branch_taken(s_status(m), in.kind)) s_branch(m, s_sign_extend(in.one, 8));
        return;
    case SIM_BRA: s_branch(m, s_sign_extend(in.one, 11)); return;
    case SIM_RCALL:
        sim_push(m, m.pc);
        // After a stack overflow the branch must not be taken.
        if (m.fault.empty()) s_branch(m, s_sign_extend(in.one, 11));
        return;
    // The second word supplies bits 19-8 of the word address, and the last shift turns words into
    // bytes: one = 0x34 and second = 0x012 give 0x1234, so byte 0x2468.
    case SIM_CALL: s_call(m, (static_cast<uint32_t>(second) << 8 | in.one) << 1, in.two); return;
    case SIM_GOTO: m.pc = ((static_cast<uint32_t>(second) << 8 | in.one) << 1) & sim_pc_mask; return;
    case SIM_CALLW: {
        // The target is PCLATU, PCLATH and W from top to bottom. The latches are read straight
        // from the data array, without the side effects of a load.
        uint32_t target = static_cast<uint32_t>(m.data[r.pclatu] & 0x1F) << 16 |
                          static_cast<uint32_t>(m.data[r.pclath]) << 8 | s_w(m);
        s_call(m, target, false);
        return;
    }
    // Both are modelled alike: operand one is the s bit, which selects the restore from the shadow
    // registers.
    case SIM_RETURN: case SIM_RETFIE: s_return(m, in.one); return;
    case SIM_RETLW: s_w(m) = static_cast<uint8_t>(in.one); s_return(m, false); return;
    case SIM_PUSH: sim_push(m, m.pc); return;
    // Discards the top entry; the PC stays, and an empty stack faults.
    case SIM_POP: sim_pop(m); return;

    case SIM_LFSR:
        // The register arrays have three entries, so number 3 has to stop here before it is used
        // as an index.
        if (in.one > 2) {
            m.fault = "LFSR of FSR3, which does not exist";
            return;
        }
        // Joins the two parts of the literal: two = 0x1 and second = 0x23 load 0x123.
        sim_set_fsr_value(m, in.one, static_cast<uint32_t>(in.two) << 8 | (second & 0xFF));
        return;
    case SIM_MOVFF: s_move(m, in.one, second); return;
    case SIM_MOVSF: s_move(m, s_frame_address(m, in.one), second); return;
    // Both addresses are computed before the move starts, so an FSR2 change made by resolving the
    // source does not shift the destination.
    case SIM_MOVSS: s_move(m, s_frame_address(m, in.one), s_frame_address(m, second & 0x7F)); return;

    // From sim_decode the FSR number is 0 to 2 here, because words with number 3 decode as ADDULNK
    // or SUBULNK. sim_set_fsr_value wraps the result to 12 bits.
    case SIM_ADDFSR: sim_set_fsr_value(m, in.one, sim_fsr_value(m, in.one) + in.two); return;
    case SIM_SUBFSR: sim_set_fsr_value(m, in.one, sim_fsr_value(m, in.one) - in.two); return;
    case SIM_ADDULNK:
        // FSR2 changes before the return, and the return address comes from the return stack, so
        // the two do not affect each other.
        sim_set_fsr_value(m, 2, sim_fsr_value(m, 2) + in.one);
        s_return(m, false);
        return;
    case SIM_SUBULNK:
        sim_set_fsr_value(m, 2, sim_fsr_value(m, 2) - in.one);
        s_return(m, false);
        return;
    case SIM_PUSHL:
        // Stores at FSR2 first and then decrements, so the stack grows downward and FSR2 ends up
        // at the next free byte. Going through INDF2 drops the store when FSR2 points at an
        // indirect register.
        sim_store(m, sim_resolve(m, r.indf[2]), static_cast<uint8_t>(in.one));
        sim_set_fsr_value(m, 2, sim_fsr_value(m, 2) - 1u);
        return;

    case SIM_TBLRD: s_table(m, false, 0, false); return;
    case SIM_TBLRDPOSTINC: s_table(m, false, 1, false); return;
    case SIM_TBLRDPOSTDEC: s_table(m, false, -1, false); return;
    case SIM_TBLRDPREINC: s_table(m, false, 1, true); return;
    case SIM_TBLWT: s_table(m, true, 0, false); return;
    case SIM_TBLWTPOSTINC: s_table(m, true, 1, false); return;
    case SIM_TBLWTPOSTDEC: s_table(m, true, -1, false); return;
    case SIM_TBLWTPREINC: s_table(m, true, 1, true); return;

    case SIM_NOP: case SIM_CLRWDT: return;
    case SIM_SLEEP: case SIM_RESET: case SIM_HALT: case SIM_LOG: case SIM_PAUSE:
    case SIM_STOP: case SIM_TRAP: case SIM_TRET:
        m.fault = "instruction not modelled by the simulator";
        return;
    // Reached when the PC lands on a second word, for instance after a jump into the middle of a
    // CALL.
    case SIM_WORD2: m.fault = "raw second word of a two-word instruction"; return;
    default: m.fault = "undefined instruction word"; return;
    }
}

}  // namespace kz
