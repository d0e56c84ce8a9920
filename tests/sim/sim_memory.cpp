// Data memory with the registers that have a meaning of their own (the
// indirect registers, PCL and its latches, the return-stack registers, the
// registers narrower than a byte), the return stack and program memory.
#include <cstdio>
#include <string>

#include "common/assert.h"
#include "sim_internal.h"

namespace kz {

namespace {

// What a data address is, beyond a plain byte.
enum s_role_kind : uint8_t {
    // Has the value 0, so the zeroed map makes an address plain unless s_build_map gives it
    // another role.
    R_PLAIN,
    // R_INDF to R_PLUSW must stay together and in this range, since s_is_indirect tests them with
    // two comparisons.
    R_INDF,     // the byte at FSRn
    R_POSTINC,  // the byte at FSRn, then FSRn + 1
    R_POSTDEC,  // the byte at FSRn, then FSRn - 1
    R_PREINC,   // FSRn + 1, then the byte at FSRn
    R_PLUSW,    // the byte at FSRn + W (W signed)
    // The three TOS bytes, STKPTR and PCL are views of m.stack, m.stkptr and m.pc; s_peek and
    // s_poke do not use the data array for them.
    R_TOSU,
    R_TOSH,
    R_TOSL,
    R_STKPTR,
    R_PCL,
    R_BITS5,    // PCLATU, TBLPTRU, STATUS: five bits
    R_BITS4,    // FSRnH, BSR: four bits
};

// fsr is 0 for roles that are not indirect, which keeps it a valid index in sim_resolve.
struct s_role {
    uint8_t kind;
    uint8_t fsr;  // for the indirect registers
};

// role is indexed by data address, so an address must be below sim_data_size before it is looked
// up.
struct s_memory_map {
    sim_registers regs;
    s_role role[sim_data_size];
};

// A missing name or an address outside data memory stops here, before it could index the role
// array.
uint32_t s_sfr(const char *name) {
    const auto &table = sim_sfr_addresses();
    auto it = table.find(name);
    KZ_ASSERT(it != table.end());
    KZ_ASSERT(it->second < sim_data_size);
    return it->second;
}

s_memory_map s_build_map() {
    s_memory_map map = {};
    sim_registers &r = map.regs;
    r.tosu = s_sfr("TOSU");
    r.tosh = s_sfr("TOSH");
    r.tosl = s_sfr("TOSL");
    r.stkptr = s_sfr("STKPTR");
    r.pclatu = s_sfr("PCLATU");
    r.pclath = s_sfr("PCLATH");
    r.pcl = s_sfr("PCL");
    r.tblptru = s_sfr("TBLPTRU");
    r.tblptrh = s_sfr("TBLPTRH");
    r.tblptrl = s_sfr("TBLPTRL");
    r.tablat = s_sfr("TABLAT");
    r.prodh = s_sfr("PRODH");
    r.prodl = s_sfr("PRODL");
    r.wreg = s_sfr("WREG");
    r.bsr = s_sfr("BSR");
    r.status = s_sfr("STATUS");
    map.role[r.tosu] = {R_TOSU, 0};
    map.role[r.tosh] = {R_TOSH, 0};
    map.role[r.tosl] = {R_TOSL, 0};
    map.role[r.stkptr] = {R_STKPTR, 0};
    map.role[r.pcl] = {R_PCL, 0};
    map.role[r.pclatu] = {R_BITS5, 0};
    map.role[r.tblptru] = {R_BITS5, 0};
    map.role[r.status] = {R_BITS5, 0};
    map.role[r.bsr] = {R_BITS4, 0};
    // FSRn names the low byte and FSRnH the high one. Only the high byte is narrowed to four bits,
    // which makes a pointer of 12.
    for (int n = 0; n < 3; n++) {
        std::string digit = std::to_string(n);
        auto at = [&](const char *name) { return s_sfr((name + digit).c_str()); };
        r.fsrl[n] = at("FSR");
        r.fsrh[n] = s_sfr(("FSR" + digit + "H").c_str());
        r.indf[n] = at("INDF");
        map.role[r.fsrh[n]] = {R_BITS4, 0};
        map.role[at("INDF")] = {R_INDF, static_cast<uint8_t>(n)};
        map.role[at("POSTINC")] = {R_POSTINC, static_cast<uint8_t>(n)};
        map.role[at("POSTDEC")] = {R_POSTDEC, static_cast<uint8_t>(n)};
        map.role[at("PREINC")] = {R_PREINC, static_cast<uint8_t>(n)};
        map.role[at("PLUSW")] = {R_PLUSW, static_cast<uint8_t>(n)};
    }
    return map;
}

// Built on first use and kept until the program ends, so the reference that sim_regs() hands out
// stays valid.
const s_memory_map &s_map() {
    static const s_memory_map map = s_build_map();
    return map;
}

bool s_is_indirect(uint32_t address) {
    uint8_t k = s_map().role[address].kind;
    return k >= R_INDF && k <= R_PLUSW;
}

// Entry 0 of the stack is not used: sim_push increments the pointer before it writes. An empty
// stack reads as 0.
uint32_t s_tos(const sim_machine &m) { return m.stkptr == 0 ? 0 : m.stack[m.stkptr]; }

// The value of a register as the machine holds it, without side effects.
uint8_t s_peek(const sim_machine &m, uint32_t address) {
    switch (s_map().role[address].kind) {
    case R_INDF: case R_POSTINC: case R_POSTDEC: case R_PREINC: case R_PLUSW:
        return 0;
    case R_TOSU: return static_cast<uint8_t>(s_tos(m) >> 16);
    case R_TOSH: return static_cast<uint8_t>(s_tos(m) >> 8);
    case R_TOSL: return static_cast<uint8_t>(s_tos(m));
    // The number of entries in use, held outside the data array.
    case R_STKPTR: return m.stkptr;
    case R_PCL: return static_cast<uint8_t>(m.pc);
    default: return m.data[address];
    }
}

// A write; for PCL only the plain part (the caller decides where the PC goes).
void s_poke(sim_machine &m, uint32_t address, uint8_t value) {
    // Replaces one byte of the top return address: with 0x012345 on top, writing 0xAB to TOSH
    // makes it 0x01AB45. On an empty stack the write is dropped.
    auto set_tos_byte = [&](int shift) {
        if (m.stkptr == 0) return;
        uint32_t &tos = m.stack[m.stkptr];
        tos = (tos & ~(0xFFu << shift)) | (static_cast<uint32_t>(value) << shift);
        // Keeps the address to 21 bits, so of a byte written to TOSU five bits remain.
        tos &= 0x1FFFFF;
    };
    switch (s_map().role[address].kind) {
    case R_INDF: case R_POSTINC: case R_POSTDEC: case R_PREINC: case R_PLUSW:
        break;
    case R_TOSU: set_tos_byte(16); break;
    case R_TOSH: set_tos_byte(8); break;
    case R_TOSL: set_tos_byte(0); break;
    case R_STKPTR: m.stkptr = value & 0x1F; break;
    // Nothing is stored, because the PC's low byte lives in m.pc and sim_store and sim_write_data
    // have set it themselves.
    case R_PCL: break;
    case R_BITS5: m.data[address] = value & 0x1F; break;
    case R_BITS4: m.data[address] = value & 0x0F; break;
    default: m.data[address] = value; break;
    }
}

}  // namespace

const sim_registers &sim_regs() { return s_map().regs; }

// Joins the two bytes into a 12-bit pointer, FSRnH giving bits 11-8.
uint16_t sim_fsr_value(const sim_machine &m, int n) {
    const sim_registers &r = sim_regs();
    return static_cast<uint16_t>((m.data[r.fsrh[n]] & 0x0F) << 8 | m.data[r.fsrl[n]]);
}

// Drops bits above 11, so callers may pass a sum or difference unchecked: 0xFFF + 1 is stored as
// 0, and 0 - 1 as 0xFFF.
void sim_set_fsr_value(sim_machine &m, int n, uint32_t value) {
    const sim_registers &r = sim_regs();
    m.data[r.fsrl[n]] = static_cast<uint8_t>(value);
    m.data[r.fsrh[n]] = static_cast<uint8_t>((value >> 8) & 0x0F);
}

uint32_t sim_file_address(const sim_machine &m, uint16_t f, uint16_t a) {
    if (a) return (static_cast<uint32_t>(m.data[sim_regs().bsr] & 0x0F) << 8) | f;
    // The upper part of the access bank maps to the last bank: f = 0x80 gives 0xF80. This holds in
    // both modes and whatever BSR contains.
    if (f >= 0x60) return 0xF00u | f;
    return m.extended_mode ? (sim_fsr_value(m, 2) + f) & (sim_data_size - 1) : f;
}

// Must run once for an operand, since a second call would step the FSR again. With FSR1 = 0x1FF,
// POSTINC1 gives 0x1FF and leaves 0x200, PREINC1 gives 0x200, and POSTDEC1 gives 0x1FF and leaves
// 0x1FE.
uint32_t sim_resolve(sim_machine &m, uint32_t address) {
    const s_role role = s_map().role[address];
    uint32_t fsr = sim_fsr_value(m, role.fsr);
    uint32_t effective;
    switch (role.kind) {
    case R_INDF: effective = fsr; break;
    case R_POSTINC: effective = fsr; sim_set_fsr_value(m, role.fsr, fsr + 1); break;
    case R_POSTDEC: effective = fsr; sim_set_fsr_value(m, role.fsr, fsr - 1); break;
    case R_PREINC:
        sim_set_fsr_value(m, role.fsr, fsr + 1);
        // Read back rather than computed, to get the address after the 12-bit wrap.
        effective = sim_fsr_value(m, role.fsr);
        break;
    case R_PLUSW: {
        // W counts as signed: with FSR = 0x100 and W = 0xFE the address is 0x0FE. The FSR itself
        // is unchanged.
        int offset = static_cast<int8_t>(m.data[sim_regs().wreg]);
        effective = static_cast<uint32_t>(static_cast<int>(fsr) + offset) & (sim_data_size - 1);
        break;
    }
    default: return address;
    }
    // An FSR that points at an indirect register is not followed a second time.
    return s_is_indirect(effective) ? sim_nowhere : effective;
}

uint8_t sim_load(sim_machine &m, uint32_t effective) {
    // Has to come first, because sim_nowhere is far outside the role array that s_peek indexes.
    if (effective == sim_nowhere) return 0;
    const sim_registers &r = sim_regs();
    // With the PC at 0x012346 this puts 0x23 in PCLATH and 0x01 in PCLATU, and the load returns
    // 0x46.
    if (effective == r.pcl) {
        m.data[r.pclath] = static_cast<uint8_t>(m.pc >> 8);
        m.data[r.pclatu] = static_cast<uint8_t>((m.pc >> 16) & 0x1F);
    }
    return s_peek(m, effective);
}

void sim_store(sim_machine &m, uint32_t effective, uint8_t value) {
    if (effective == sim_nowhere) return;
    const sim_registers &r = sim_regs();
    if (effective == r.pcl) {
        // The written byte becomes the low part of the target and the latches supply the rest:
        // PCLATU = 0x01, PCLATH = 0x23 and value 0x44 jump to 0x012344.
        uint32_t target = static_cast<uint32_t>(m.data[r.pclatu] & 0x1F) << 16 |
                          static_cast<uint32_t>(m.data[r.pclath]) << 8 | value;
        m.pc = target & sim_pc_mask;
        return;
    }
    s_poke(m, effective, value);
}

void sim_push(sim_machine &m, uint32_t address) {
    if (m.stkptr >= sim_stack_entries) {
        m.fault = "return stack overflow";
        return;
    }
    // The pointer moves first, so the first entry goes to index 1 and m.stkptr is both the depth
    // and the index of the top.
    m.stack[++m.stkptr] = address & sim_pc_mask;
}

uint32_t sim_pop(sim_machine &m) {
    if (m.stkptr == 0) {
        m.fault = "return stack underflow";
        return 0;
    }
    return m.stack[m.stkptr--];
}

// Puts the kind of access, the memory size and the address into m.fault; snprintf cuts the text at
// the buffer's size.
static void s_program_fault(sim_machine &m, const char *what, uint32_t address) {
    char text[120];
    snprintf(text, sizeof text, "%s beyond program memory (0x%X bytes) at byte 0x%06X,", what,
             static_cast<unsigned>(m.program.size()), static_cast<unsigned>(address));
    m.fault = text;
}

uint8_t sim_program_byte(sim_machine &m, uint32_t address) {
    if (address >= m.program.size()) {
        s_program_fault(m, "table read", address);
        return 0;
    }
    return m.program[address];
}

void sim_set_program_byte(sim_machine &m, uint32_t address, uint8_t value) {
    if (address >= m.program.size()) {
        s_program_fault(m, "table write", address);
        return;
    }
    m.program[address] = value;
}

// Joins two bytes with the low one first: 0x34, 0x12 give 0x1234. When it returns false it leaves
// *word and m.fault alone, so the caller must test the result.
bool sim_program_word(const sim_machine &m, uint32_t address, uint16_t *word) {
    // The second test catches address 0xFFFFFFFF, where address + 1 wraps to 0 and would pass the
    // first.
    if (address + 1 >= m.program.size() || address + 1 < address) return false;
    *word = static_cast<uint16_t>(m.program[address] | m.program[address + 1] << 8);
    return true;
}

// ---- the debugger's view (sim.h) ----

uint8_t sim_read_data(const sim_machine &m, uint32_t address) {
    KZ_ASSERT(address < sim_data_size);
    // Goes round sim_load, so looking at PCL does not change the latches. The indirect registers
    // read as 0 and no FSR moves.
    return s_peek(m, address);
}

void sim_write_data(sim_machine &m, uint32_t address, uint8_t value) {
    KZ_ASSERT(address < sim_data_size);
    // Unlike sim_store, this replaces the low byte of the PC and ignores the latches. Bit 0 is
    // cleared to keep the PC even: PC 0x1234 with value 0x57 becomes 0x1256.
    if (address == sim_regs().pcl) m.pc = (m.pc & ~0xFFu) | (value & 0xFEu);
    s_poke(m, address, value);
}

}  // namespace kz
