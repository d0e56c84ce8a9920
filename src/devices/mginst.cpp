// The instruction-set library: kind names, the kz encoding tables, the
// dispatchers over the five sets, mnemonic lookup, the validity test and
// the disassembler.
#include "devices/mginst.h"

#include <array>
#include <cstdio>
#include <cstring>

#include "common/assert.h"

namespace kz {

#define KZ_REFUSE(what) ::kz::_assert(what, __FILE__, __LINE__)

// ---------------------------------------------------------------------------
// Kind names
// ---------------------------------------------------------------------------

static const char *const s_inst_names[] = {
    nullptr,
    "ADDFSR", "ADDLW", "ADDULNK", "ADDWF", "ADDWFC", "ANDLW", "ANDWF", "ASRF", "BC", "BCF",
    "BN", "BNC", "BNN", "BNOV", "BNZ", "BOV", "BRA", "BRW", "BSF", "BTFSC",
    "BTFSS", "BTG", "BZ", "CALL", "CALLW", "CLRF", "CLRW", "CLRWDT", "COMF", "CPFSEQ",
    "CPFSGT", "CPFSLT", "DAW", "DCFSNZ", "DECF", "DECFSZ", "GOTO", "HALT", "TOLK_IRQ", "TOLK_POP",
    "TOLK_PUSH", "TOLK_RET", "INCF", "INCFSZ", "INFSNZ", "IORLW", "IORWF", "LCALL", "LFSR", "LOG",
    "LSLF", "LSRF", "MOVF", "MOVFF", "MOVFP", "MOVI_OFF", "MOVI_OP", "MOVLB", "MOVLP", "MOVLR",
    "MOVLW", "MOVPF", "MOVSF", "MOVSS", "MOVWF", "MULLW", "MULWF", "NEGF", "NEGW", "NOP",
    "OPTION", "PAUSE", "POP", "PUSH", "PUSHL", "RCALL", "RESET", "RETFIE", "RETLW", "RETURN",
    "RLCF", "RLF", "RLNCF", "RRCF", "RRF", "RRNCF", "SETF", "SLEEP", "STOP", "SUBFSR",
    "SUBFWB", "SUBLW", "SUBULNK", "SUBWF", "SUBWFB", "SWAPF", "TABLRD", "TABLWT", "TBLRD",
    "TBLRDPOSTDEC", "TBLRDPOSTINC", "TBLRDPREINC", "TBLWT", "TBLWTPOSTDEC", "TBLWTPOSTINC",
    "TBLWTPREINC", "TLRD", "TLWT", "TRAP", "TRET", "TRIS", "TSTFSZ", "WORD2", "XORLW", "XORWF",
    "BANKSEL", "PAGESEL",
};
static_assert(sizeof(s_inst_names) / sizeof(s_inst_names[0]) == PAGESEL + 1);

const char *getInstName(InstType kind) {
    if (kind < ADDFSR || kind > PAGESEL) KZ_REFUSE("instruction kind out of range");
    return s_inst_names[kind];
}

// Whole-string comparison ignoring the case of ASCII letters only, so the
// answer does not depend on the host's locale.
static bool s_equal_nocase(const char *a, const char *b) {
    for (;; a++, b++) {
        unsigned char ca = static_cast<unsigned char>(*a), cb = static_cast<unsigned char>(*b);
        if (ca >= 'a' && ca <= 'z') ca = static_cast<unsigned char>(ca - 'a' + 'A');
        if (cb >= 'a' && cb <= 'z') cb = static_cast<unsigned char>(cb - 'a' + 'A');
        if (ca != cb) return false;
        if (ca == 0) return true;
    }
}

// ---------------------------------------------------------------------------
// The kz set
// ---------------------------------------------------------------------------

namespace {

// Operand layouts of the kz set. The common ones are shared by many kinds;
// the others belong to one or two kinds each.
enum kz_layout : uint8_t {
    L_FDA,    // f bits 7-0, d bit 9, a bit 8
    L_FBA,    // f bits 7-0, b bits 11-9, a bit 8
    L_FA,     // f bits 7-0, a bit 8
    L_K8,     // 8-bit literal
    L_REL8,   // 8-bit branch offset in words
    L_REL11,  // 11-bit branch offset in words
    L_S,      // one-bit flag in bit 0
    L_NONE,
    L_FSR,    // ADDFSR, SUBFSR: FSR number bits 7-6, k bits 5-0
    L_ULNK,   // ADDULNK, SUBULNK: k bits 5-0
    L_CALL,   // word address bits 7-0, s bit 8; bits 19-8 in the second word
    L_GOTO,   // word address bits 7-0; bits 19-8 in the second word
    L_LFSR,   // FSR number bits 5-4, literal bits 11-8 in bits 3-0; bits 7-0 in the second word
    L_MOVFF,  // 12-bit source; the destination lies in the second word
    L_MOVS,   // MOVSF, MOVSS: 7-bit source offset; the destination lies in the second word
    L_WORD2,  // 12-bit value
};

// One operand of a layout. An operand may be present without bits in the
// first word (its value lies in the second word): width 0. The role is what
// a value written for the operand stands for.
struct kz_field {
    uint8_t present;
    uint8_t shift;
    uint8_t width;
    uint8_t role;
};

struct kz_layout_info {
    kz_field operand[3];
    int8_t reloc_two;  // relocation of operand two (operand three never has one)
    uint8_t word2_arg;  // operand continuing into the second word, 0 for one-word kinds
};

constexpr kz_field F(int shift, int width, operand_role role) {
    return {1, static_cast<uint8_t>(shift), static_cast<uint8_t>(width), static_cast<uint8_t>(role)};
}
constexpr kz_field NO = {0, 0, 0, ROLE_NONE};
constexpr kz_field IN_WORD2(operand_role role) { return {1, 0, 0, static_cast<uint8_t>(role)}; }

constexpr kz_layout_info s_kz_layouts[] = {
    /* L_FDA   */ {{F(0, 8, ROLE_FILE), F(9, 1, ROLE_DESTINATION), F(8, 1, ROLE_ACCESS)}, -1, 0},
    /* L_FBA   */ {{F(0, 8, ROLE_FILE), F(9, 3, ROLE_BIT), F(8, 1, ROLE_ACCESS)}, -1, 0},
    /* L_FA    */ {{F(0, 8, ROLE_FILE), F(8, 1, ROLE_ACCESS), NO}, -1, 0},
    /* L_K8    */ {{F(0, 8, ROLE_LITERAL8), NO, NO}, -1, 0},
    /* L_REL8  */ {{F(0, 8, ROLE_BRANCH8), NO, NO}, -1, 0},
    /* L_REL11 */ {{F(0, 11, ROLE_BRANCH11), NO, NO}, -1, 0},
    /* L_S     */ {{F(0, 1, ROLE_FLAG), NO, NO}, -1, 0},
    /* L_NONE  */ {{NO, NO, NO}, -1, 0},
    /* L_FSR   */ {{F(6, 2, ROLE_FSR_OR_ULNK), F(0, 6, ROLE_LITERAL6), NO}, -1, 0},
    /* L_ULNK  */ {{F(0, 6, ROLE_LITERAL6), NO, NO}, -1, 0},
    /* L_CALL  */ {{F(0, 8, ROLE_PROGRAM_ADDRESS), F(8, 1, ROLE_FLAG), NO}, -1, 1},
    /* L_GOTO  */ {{F(0, 8, ROLE_PROGRAM_ADDRESS), NO, NO}, -1, 1},
    /* L_LFSR  */ {{F(4, 2, ROLE_FSR), F(0, 4, ROLE_LITERAL12), NO}, RELOC_LFSR1, 2},
    /* L_MOVFF */ {{F(0, 12, ROLE_DATA_ADDRESS), IN_WORD2(ROLE_DATA_ADDRESS), NO}, -1, 2},
    /* L_MOVS  */ {{F(0, 7, ROLE_STACK_OFFSET), IN_WORD2(ROLE_DATA_ADDRESS), NO}, -1, 2},
    /* L_WORD2 */ {{F(0, 12, ROLE_LITERAL12), NO, NO}, -1, 0},
};

struct kz_row {
    InstType kind;
    uint16_t opcode;
    uint16_t mask;
    kz_layout layout;
    int8_t reloc_one;    // relocation of operand one, -1 for none
    int8_t reloc_word2;  // relocation of the second word, -1 for none
    bool extended;       // belongs to the extended instruction mode
};

constexpr int8_t N = -1;

// The 90 kinds of the set, in decode order: a word is the first row whose
// opcode equals the word under the row's mask. The patterns are disjoint but
// for the ULNK forms, which are ADDFSR and SUBFSR with FSR number 3; they
// come first so that ADDFSR and SUBFSR decode only with FSR 0 to 2.
constexpr kz_row s_kz_rows[] = {
    {ADDULNK, 0xE8C0, 0xFFC0, L_ULNK, N, N, true},
    {SUBULNK, 0xE9C0, 0xFFC0, L_ULNK, N, N, true},
    {ADDFSR, 0xE800, 0xFF00, L_FSR, N, N, true},
    {ADDLW, 0x0F00, 0xFF00, L_K8, RELOC_FILE, N, false},
    {ADDWF, 0x2400, 0xFC00, L_FDA, RELOC_FILE, N, false},
    {ADDWFC, 0x2000, 0xFC00, L_FDA, RELOC_FILE, N, false},
    {ANDLW, 0x0B00, 0xFF00, L_K8, RELOC_FILE, N, false},
    {ANDWF, 0x1400, 0xFC00, L_FDA, RELOC_FILE, N, false},
    {BC, 0xE200, 0xFF00, L_REL8, RELOC_CONDBRA, N, false},
    {BCF, 0x9000, 0xF000, L_FBA, RELOC_FILE, N, false},
    {BN, 0xE600, 0xFF00, L_REL8, RELOC_CONDBRA, N, false},
    {BNC, 0xE300, 0xFF00, L_REL8, RELOC_CONDBRA, N, false},
    {BNN, 0xE700, 0xFF00, L_REL8, RELOC_CONDBRA, N, false},
    {BNOV, 0xE500, 0xFF00, L_REL8, RELOC_CONDBRA, N, false},
    {BNZ, 0xE100, 0xFF00, L_REL8, RELOC_CONDBRA, N, false},
    {BOV, 0xE400, 0xFF00, L_REL8, RELOC_CONDBRA, N, false},
    {BRA, 0xD000, 0xF800, L_REL11, RELOC_BRA, N, false},
    {BSF, 0x8000, 0xF000, L_FBA, RELOC_FILE, N, false},
    {BTFSC, 0xB000, 0xF000, L_FBA, RELOC_FILE, N, false},
    {BTFSS, 0xA000, 0xF000, L_FBA, RELOC_FILE, N, false},
    {BTG, 0x7000, 0xF000, L_FBA, RELOC_FILE, N, false},
    {BZ, 0xE000, 0xFF00, L_REL8, RELOC_CONDBRA, N, false},
    {CALL, 0xEC00, 0xFE00, L_CALL, RELOC_CALL, RELOC_WORD2, false},
    {CALLW, 0x0014, 0xFFFF, L_NONE, N, N, true},
    {CLRF, 0x6A00, 0xFE00, L_FA, RELOC_FILE, N, false},
    {CLRWDT, 0x0004, 0xFFFF, L_NONE, N, N, false},
    {COMF, 0x1C00, 0xFC00, L_FDA, RELOC_FILE, N, false},
    {CPFSEQ, 0x6200, 0xFE00, L_FA, RELOC_FILE, N, false},
    {CPFSGT, 0x6400, 0xFE00, L_FA, RELOC_FILE, N, false},
    {CPFSLT, 0x6000, 0xFE00, L_FA, RELOC_FILE, N, false},
    {DAW, 0x0007, 0xFFFF, L_NONE, N, N, false},
    {DCFSNZ, 0x4C00, 0xFC00, L_FDA, RELOC_FILE, N, false},
    {DECF, 0x0400, 0xFC00, L_FDA, RELOC_FILE, N, false},
    {DECFSZ, 0x2C00, 0xFC00, L_FDA, RELOC_FILE, N, false},
    {GOTO, 0xEF00, 0xFF00, L_GOTO, RELOC_GOTO, RELOC_WORD2, false},
    {HALT, 0x0001, 0xFFFF, L_NONE, N, N, false},
    {INCF, 0x2800, 0xFC00, L_FDA, RELOC_FILE, N, false},
    {INCFSZ, 0x3C00, 0xFC00, L_FDA, RELOC_FILE, N, false},
    {INFSNZ, 0x4800, 0xFC00, L_FDA, RELOC_FILE, N, false},
    {IORLW, 0x0900, 0xFF00, L_K8, RELOC_FILE, N, false},
    {IORWF, 0x1000, 0xFC00, L_FDA, RELOC_FILE, N, false},
    {LFSR, 0xEE00, 0xFFC0, L_LFSR, N, RELOC_LFSR2, false},
    {LOG, 0x0021, 0xFFFF, L_NONE, N, N, false},
    {MOVF, 0x5000, 0xFC00, L_FDA, RELOC_FILE, N, false},
    {MOVFF, 0xC000, 0xF000, L_MOVFF, RELOC_MOVFF1, RELOC_MOVFF2, false},
    {MOVLB, 0x0100, 0xFF00, L_K8, RELOC_MOVLB, N, false},
    {MOVLW, 0x0E00, 0xFF00, L_K8, RELOC_FILE, N, false},
    {MOVSF, 0xEB00, 0xFF80, L_MOVS, N, RELOC_MOVFF2, true},
    {MOVSS, 0xEB80, 0xFF80, L_MOVS, N, N, true},
    {MOVWF, 0x6E00, 0xFE00, L_FA, RELOC_FILE, N, false},
    {MULLW, 0x0D00, 0xFF00, L_K8, RELOC_FILE, N, false},
    {MULWF, 0x0200, 0xFE00, L_FA, RELOC_FILE, N, false},
    {NEGF, 0x6C00, 0xFE00, L_FA, RELOC_FILE, N, false},
    {NOP, 0x0000, 0xFFFF, L_NONE, N, N, false},
    {PAUSE, 0x0022, 0xFFFF, L_NONE, N, N, false},
    {POP, 0x0006, 0xFFFF, L_NONE, N, N, false},
    {PUSH, 0x0005, 0xFFFF, L_NONE, N, N, false},
    {PUSHL, 0xEA00, 0xFF00, L_K8, RELOC_LOW, N, true},
    {RCALL, 0xD800, 0xF800, L_REL11, RELOC_BRA, N, false},
    {RESET, 0x00FF, 0xFFFF, L_NONE, N, N, false},
    {RETFIE, 0x0010, 0xFFFE, L_S, N, N, false},
    {RETLW, 0x0C00, 0xFF00, L_K8, RELOC_FILE, N, false},
    {RETURN, 0x0012, 0xFFFE, L_S, N, N, false},
    {RLCF, 0x3400, 0xFC00, L_FDA, RELOC_FILE, N, false},
    {RLNCF, 0x4400, 0xFC00, L_FDA, RELOC_FILE, N, false},
    {RRCF, 0x3000, 0xFC00, L_FDA, RELOC_FILE, N, false},
    {RRNCF, 0x4000, 0xFC00, L_FDA, RELOC_FILE, N, false},
    {SETF, 0x6800, 0xFE00, L_FA, RELOC_FILE, N, false},
    {SLEEP, 0x0003, 0xFFFF, L_NONE, N, N, false},
    {STOP, 0x0020, 0xFFFF, L_NONE, N, N, false},
    {SUBFSR, 0xE900, 0xFF00, L_FSR, N, N, true},
    {SUBFWB, 0x5400, 0xFC00, L_FDA, RELOC_FILE, N, false},
    {SUBLW, 0x0800, 0xFF00, L_K8, RELOC_FILE, N, false},
    {SUBWF, 0x5C00, 0xFC00, L_FDA, RELOC_FILE, N, false},
    {SUBWFB, 0x5800, 0xFC00, L_FDA, RELOC_FILE, N, false},
    {SWAPF, 0x3800, 0xFC00, L_FDA, RELOC_FILE, N, false},
    {TBLRD, 0x0008, 0xFFFF, L_NONE, N, N, false},
    {TBLRDPOSTDEC, 0x000A, 0xFFFF, L_NONE, N, N, false},
    {TBLRDPOSTINC, 0x0009, 0xFFFF, L_NONE, N, N, false},
    {TBLRDPREINC, 0x000B, 0xFFFF, L_NONE, N, N, false},
    {TBLWT, 0x000C, 0xFFFF, L_NONE, N, N, false},
    {TBLWTPOSTDEC, 0x000E, 0xFFFF, L_NONE, N, N, false},
    {TBLWTPOSTINC, 0x000D, 0xFFFF, L_NONE, N, N, false},
    {TBLWTPREINC, 0x000F, 0xFFFF, L_NONE, N, N, false},
    {TRAP, 0x00E0, 0xFFFF, L_NONE, N, N, false},
    {TRET, 0x00E1, 0xFFFF, L_NONE, N, N, false},
    {TSTFSZ, 0x6600, 0xFE00, L_FA, RELOC_FILE, N, false},
    {WORD2, 0xF000, 0xF000, L_WORD2, N, N, false},
    {XORLW, 0x0A00, 0xFF00, L_K8, RELOC_FILE, N, false},
    {XORWF, 0x1800, 0xFC00, L_FDA, RELOC_FILE, N, false},
};
constexpr int s_kz_row_count = sizeof(s_kz_rows) / sizeof(s_kz_rows[0]);
static_assert(s_kz_row_count == 90);

// Row of each kind, -1 for the kinds the set lacks.
constexpr std::array<int8_t, PAGESEL + 1> s_make_kz_index() {
    std::array<int8_t, PAGESEL + 1> index{};
    for (auto &i : index) i = -1;
    for (int r = 0; r < s_kz_row_count; r++) index[s_kz_rows[r].kind] = static_cast<int8_t>(r);
    return index;
}
constexpr std::array<int8_t, PAGESEL + 1> s_kz_index = s_make_kz_index();

}  // namespace

// Returns the row of a kind of the kz set; a kind the set lacks is refused.
static const kz_row &s_kz_row_of_kind(InstType kind) {
    if (kind < 0 || kind > PAGESEL || s_kz_index[kind] < 0)
        KZ_REFUSE("instruction kind not in the kz set");
    return s_kz_rows[s_kz_index[kind]];
}

namespace {

// The rows whose pattern a word's high byte allows, in decode order, so that
// a decode scans a handful of rows in place of all of them: the rows of high
// byte h are s_kz_by_high.row[s_kz_by_high.start[h] .. start[h + 1]).
constexpr int s_kz_high_entries() {
    int n = 0;
    for (unsigned h = 0; h < 256; h++)
        for (const kz_row &r : s_kz_rows)
            if ((h & (r.mask >> 8)) == (r.opcode >> 8u)) n++;
    return n;
}

struct kz_high_index {
    std::array<uint16_t, 257> start;
    std::array<uint8_t, s_kz_high_entries()> row;
};

constexpr kz_high_index s_make_kz_by_high() {
    kz_high_index index{};
    int n = 0;
    for (unsigned h = 0; h < 256; h++) {
        index.start[h] = static_cast<uint16_t>(n);
        for (int r = 0; r < s_kz_row_count; r++)
            if ((h & (s_kz_rows[r].mask >> 8)) == (s_kz_rows[r].opcode >> 8u)) index.row[n++] = static_cast<uint8_t>(r);
    }
    index.start[256] = static_cast<uint16_t>(n);
    return index;
}
constexpr kz_high_index s_kz_by_high = s_make_kz_by_high();

}  // namespace

// The first row that matches the word, or nullptr.
static const kz_row *s_kz_find_row(unsigned word) {
    word &= 0xFFFFu;
    unsigned high = word >> 8;
    for (int i = s_kz_by_high.start[high]; i < s_kz_by_high.start[high + 1]; i++) {
        const kz_row &r = s_kz_rows[s_kz_by_high.row[i]];
        if ((word & r.mask) == r.opcode) return &r;
    }
    return nullptr;
}

static const kz_row &s_kz_decode(unsigned word) {
    const kz_row *r = s_kz_find_row(word);
    if (!r) KZ_REFUSE("word encodes no instruction of the kz set");
    return *r;
}

static const kz_field &s_kz_field(const kz_row &r, int index) {
    return s_kz_layouts[r.layout].operand[index];
}

static uint16_t s_kz_get_operand(unsigned word, int index) {
    const kz_field &f = s_kz_field(s_kz_decode(word), index);
    if (!f.present || f.width == 0) return 0;
    return static_cast<uint16_t>(((word & 0xFFFFu) >> f.shift) & ((1u << f.width) - 1u));
}

static void s_kz_set_operand(uint16_t *word, unsigned value, int index) {
    const kz_field &f = s_kz_field(s_kz_decode(*word), index);
    if (!f.present || f.width == 0) return;
    unsigned field = ((1u << f.width) - 1u) << f.shift;
    *word = static_cast<uint16_t>((*word & ~field) | ((value << f.shift) & field));
}

static InstType getInstType_KZCXX(unsigned word) { return s_kz_decode(word).kind; }

static uint16_t getOperandOne_KZCXX(unsigned word) { return s_kz_get_operand(word, 0); }
static uint16_t getOperandTwo_KZCXX(unsigned word) { return s_kz_get_operand(word, 1); }
static uint16_t getOperandThree_KZCXX(unsigned word) { return s_kz_get_operand(word, 2); }

static void setInstType_KZCXX(uint16_t *word, InstType kind) {
    const kz_row &r = s_kz_row_of_kind(kind);
    *word = static_cast<uint16_t>((*word & ~r.mask) | r.opcode);
}

static void setOperandOne_KZCXX(uint16_t *word, unsigned value) { s_kz_set_operand(word, value, 0); }
static void setOperandTwo_KZCXX(uint16_t *word, unsigned value) { s_kz_set_operand(word, value, 1); }
static void setOperandThree_KZCXX(uint16_t *word, unsigned value) { s_kz_set_operand(word, value, 2); }

static int hasOperandOne_KZCXX(InstType kind) { return s_kz_field(s_kz_row_of_kind(kind), 0).present; }
static int hasOperandTwo_KZCXX(InstType kind) { return s_kz_field(s_kz_row_of_kind(kind), 1).present; }
static int hasOperandThree_KZCXX(InstType kind) { return s_kz_field(s_kz_row_of_kind(kind), 2).present; }

// Two kinds share a layout with others but not the meaning of an operand:
// MOVLB's literal is a bank number, and MOVSS's destination is an offset
// like its source.
static int getOperandRole_KZCXX(InstType kind, int index) {
    const kz_row &r = s_kz_row_of_kind(kind);
    const kz_field &f = s_kz_field(r, index);
    if (!f.present) return ROLE_NONE;
    if (kind == MOVLB) return ROLE_BANK;
    if (kind == MOVSS && index == 1) return ROLE_STACK_OFFSET;
    return f.role;
}

static int getWord2Arg_KZCXX(InstType kind) {
    return s_kz_layouts[s_kz_row_of_kind(kind).layout].word2_arg;
}
static int hasWord2_KZCXX(InstType kind) { return getWord2Arg_KZCXX(kind) > 0; }

static int getOperandOneReloct_KZCXX(InstType kind) { return s_kz_row_of_kind(kind).reloc_one; }
static int getOperandTwoReloct_KZCXX(InstType kind) {
    return s_kz_layouts[s_kz_row_of_kind(kind).layout].reloc_two;
}
static int getOperandThreeReloct_KZCXX(InstType kind) {
    s_kz_row_of_kind(kind);
    return -1;
}
static int getWord2Reloct_KZCXX(InstType kind) { return s_kz_row_of_kind(kind).reloc_word2; }

static int isOpcodeValid_KZCXX(unsigned word, int extended) {
    const kz_row *r = s_kz_find_row(word);
    return r && (!r->extended || extended) ? 1 : 0;
}

static int mnemonic2type_KZCXX(const char *text, InstType *kind, int extended) {
    for (const kz_row &r : s_kz_rows) {
        if (r.extended && !extended) continue;
        if (s_equal_nocase(text, s_inst_names[r.kind])) {
            *kind = r.kind;
            return 1;
        }
    }
    return 0;
}

// ---- disassembly ----

namespace {

// A disassembly line under construction in a set's two buffers: the line
// and the text of one operand.
struct disasm_line {
    char *line;
    char *operand;
    size_t size;
};

}  // namespace

static void s_line_start(disasm_line &d, InstType kind) {
    snprintf(d.line, d.size, "%-10s", s_inst_names[kind]);
}

static void s_line_append(disasm_line &d, const char *format, unsigned long value, bool first) {
    snprintf(d.operand, d.size, format, value);
    size_t used = strlen(d.line);
    snprintf(d.line + used, d.size - used, "%s%s", first ? "" : ",", d.operand);
}

// A hexadecimal operand; the first one of the line has no comma before it.
static void s_line_hex(disasm_line &d, unsigned long value, bool first) {
    s_line_append(d, "0x%lx", value, first);
}

static void s_line_text(disasm_line &d, const char *text, bool first) {
    size_t used = strlen(d.line);
    snprintf(d.line + used, d.size - used, "%s%s", first ? "" : ",", text);
}

static char s_kz_line[80];
static char s_kz_operand[80];

static const char *disasm_KZCXX(unsigned long address, unsigned word, unsigned next,
                                unsigned char *count, int extended) {
    disasm_line d = {s_kz_line, s_kz_operand, sizeof(s_kz_line)};
    const kz_row &r = s_kz_decode(word);
    s_line_start(d, r.kind);
    *count = 1;
    unsigned long one = getOperandOne_KZCXX(word);
    unsigned long two = getOperandTwo_KZCXX(word);
    unsigned long three = getOperandThree_KZCXX(word);
    // The second word of a two-word kind counts only when it is a valid
    // WORD2 word under the same flag.
    bool has_next = isOpcodeValid_KZCXX(next, extended) && getInstType_KZCXX(next) == WORD2;
    unsigned long next_value = has_next ? getOperandOne_KZCXX(next) : 0;
    // Under the extended mode a file-register operand in the access bank's
    // low part is an offset from FSR2.
    unsigned long access = r.layout == L_FA ? two : three;
    bool indexed = extended && access == 0 && one < 0x60;
    switch (r.layout) {
    case L_NONE:
        break;
    case L_K8:
    case L_S:
    case L_ULNK:
    case L_WORD2:
        s_line_hex(d, one, true);
        break;
    case L_REL8:
    case L_REL11: {
        int bits = r.layout == L_REL8 ? 8 : 11;
        long offset = static_cast<long>(one);
        if (offset & (1L << (bits - 1))) offset -= 1L << bits;
        uint32_t target = static_cast<uint32_t>(address + 2 + 2 * offset);
        s_line_hex(d, target, true);
        break;
    }
    case L_FDA:
    case L_FBA:
        if (indexed) {
            s_line_append(d, "[0x%lx]", one, true);
            s_line_hex(d, two, false);
        } else {
            s_line_hex(d, one, true);
            s_line_hex(d, two, false);
            s_line_hex(d, three, false);
        }
        break;
    case L_FA:
        if (indexed) {
            s_line_append(d, "[0x%lx]", one, true);
        } else {
            s_line_hex(d, one, true);
            s_line_hex(d, two, false);
        }
        break;
    case L_FSR:
        s_line_hex(d, one, true);
        s_line_hex(d, two, false);
        break;
    case L_CALL:
    case L_GOTO:
        if (has_next) {
            s_line_hex(d, 2 * ((next_value << 8) | one), true);
            *count = 2;
        } else {
            s_line_text(d, "???", true);
        }
        if (r.layout == L_CALL) s_line_hex(d, two, false);
        break;
    case L_LFSR:
    case L_MOVFF:
    case L_MOVS:
        if (r.layout == L_MOVS)
            s_line_append(d, "[0x%lx]", one, true);
        else
            s_line_hex(d, one, true);
        if (!has_next) {
            s_line_text(d, "???", false);
        } else {
            *count = 2;
            if (r.kind == LFSR)
                s_line_hex(d, (two << 8) | (next_value & 0xFF), false);
            else if (r.kind == MOVSS)
                s_line_append(d, "[0x%lx]", next_value & 0x7F, false);
            else
                s_line_hex(d, next_value, false);
        }
        break;
    }
    return d.line;
}

// ---------------------------------------------------------------------------
// The other four sets
// ---------------------------------------------------------------------------
//
// Of these sets only the kinds are kept: their encodings are not built, so
// every question that needs an opcode, a mask or an operand field is an
// internal error. None of them has a two-word kind.

namespace {

struct other_set {
    const InstType *kinds;  // in kind order
    int count;
};

constexpr InstType s_kxcxx_kinds[] = {
    ADDLW, ADDWF, ANDLW, ANDWF, BCF, BSF, BTFSC, BTFSS, CALL, CLRF, CLRW, CLRWDT, COMF,
    DECF, DECFSZ, GOTO, INCF, INCFSZ, IORLW, IORWF, MOVF, MOVLW, MOVWF, NOP, OPTION, RETFIE,
    RETLW, RETURN, RLF, RRF, SLEEP, SUBLW, SUBWF, SWAPF, TRIS, XORLW, XORWF,
};
constexpr InstType s_kycxx_kinds[] = {
    ADDLW, ADDWF, ADDWFC, ANDLW, ANDWF, BCF, BSF, BTFSC, BTFSS, BTG, CALL, CLRF, CLRWDT,
    COMF, CPFSEQ, CPFSGT, CPFSLT, DAW, DCFSNZ, DECF, DECFSZ, GOTO, INCF, INCFSZ, INFSNZ,
    IORLW, IORWF, LCALL, LOG, MOVFP, MOVLB, MOVLR, MOVLW, MOVPF, MOVWF, MULLW, MULWF, NEGW,
    NOP, PAUSE, RETFIE, RETLW, RETURN, RLCF, RLNCF, RRCF, RRNCF, SETF, SLEEP, STOP, SUBLW,
    SUBWF, SUBWFB, SWAPF, TABLRD, TABLWT, TLRD, TLWT, TSTFSZ, XORLW, XORWF,
};
constexpr InstType s_kxc5x_kinds[] = {
    ADDWF, ANDLW, ANDWF, BCF, BSF, BTFSC, BTFSS, CALL, CLRF, CLRW, CLRWDT, COMF, DECF,
    DECFSZ, GOTO, INCF, INCFSZ, IORLW, IORWF, MOVF, MOVLW, MOVWF, NOP, OPTION, RETLW, RLF,
    RRF, SLEEP, SUBWF, SWAPF, TRIS, XORLW, XORWF,
};
constexpr InstType s_kxexx_kinds[] = {
    ADDFSR, ADDLW, ADDWF, ADDWFC, ANDLW, ANDWF, ASRF, BCF, BRA, BRW, BSF, BTFSC, BTFSS,
    CALL, CALLW, CLRF, CLRW, CLRWDT, COMF, DECF, DECFSZ, GOTO, TOLK_IRQ, TOLK_POP, TOLK_PUSH,
    TOLK_RET, INCF, INCFSZ, IORLW, IORWF, LSLF, LSRF, MOVF, MOVI_OFF, MOVI_OP, MOVLB, MOVLP,
    MOVLW, MOVWF, NOP, OPTION, RESET, RETFIE, RETLW, RETURN, RLF, RRF, SLEEP, SUBLW, SUBWF,
    SUBWFB, SWAPF, TRIS, XORLW, XORWF,
};

#define KZ_OTHER_SET(kinds) {kinds, static_cast<int>(sizeof(kinds) / sizeof(kinds[0]))}
constexpr other_set s_kxcxx = KZ_OTHER_SET(s_kxcxx_kinds);
constexpr other_set s_kycxx = KZ_OTHER_SET(s_kycxx_kinds);
constexpr other_set s_kxc5x = KZ_OTHER_SET(s_kxc5x_kinds);
constexpr other_set s_kxexx = KZ_OTHER_SET(s_kxexx_kinds);
#undef KZ_OTHER_SET
static_assert(s_kxcxx.count == 37 && s_kycxx.count == 61 && s_kxc5x.count == 33 &&
              s_kxexx.count == 55);

}  // namespace

static bool s_other_has_kind(const other_set &s, InstType kind) {
    for (int i = 0; i < s.count; i++)
        if (s.kinds[i] == kind) return true;
    return false;
}

static void s_other_check_kind(const other_set &s, InstType kind) {
    if (!s_other_has_kind(s, kind)) KZ_REFUSE("instruction kind not in the instruction set");
}

// Asked of a set whose encoding this library does not hold.
[[noreturn]] static void s_other_no_encoding() {
    KZ_REFUSE("only the kz instruction set is encoded");
}

// A per-kind question that needs the encoding: a kind outside the set is
// refused as such, any other for want of the encoding.
[[noreturn]] static void s_other_kind_encoding(const other_set &s, InstType kind) {
    s_other_check_kind(s, kind);
    s_other_no_encoding();
}

static int s_other_word2_arg(const other_set &s, InstType kind) {
    s_other_check_kind(s, kind);
    return 0;
}

static int s_other_word2_reloct(const other_set &s, InstType kind) {
    s_other_check_kind(s, kind);
    return -1;
}

static int s_other_mnemonic2type(const other_set &s, const char *text, InstType *kind) {
    for (int i = 0; i < s.count; i++) {
        if (s_equal_nocase(text, s_inst_names[s.kinds[i]])) {
            *kind = s.kinds[i];
            return 1;
        }
    }
    return 0;
}

// ---------------------------------------------------------------------------
// Dispatchers
// ---------------------------------------------------------------------------

// The table of a set other than the kz set; an unknown set is refused.
static const other_set &s_other(InstSet set) {
    switch (set) {
    case _KXCXX: return s_kxcxx;
    case _KYCXX: return s_kycxx;
    case _KXC5X: return s_kxc5x;
    case _KXEXX: return s_kxexx;
    default: KZ_REFUSE("unknown instruction set");
    }
}

// A word operation on a set other than the kz set: an unknown set is refused
// as such, a known one for want of its encoding.
[[noreturn]] static void s_other_word_encoding(InstSet set) {
    s_other(set);
    s_other_no_encoding();
}

InstType getInstType(unsigned word, InstSet set) {
    if (set == _KZCXX) return getInstType_KZCXX(word);
    s_other_word_encoding(set);
}

uint16_t getOperandOne(unsigned word, InstSet set) {
    if (set == _KZCXX) return getOperandOne_KZCXX(word);
    s_other_word_encoding(set);
}

uint16_t getOperandTwo(unsigned word, InstSet set) {
    if (set == _KZCXX) return getOperandTwo_KZCXX(word);
    s_other_word_encoding(set);
}

uint16_t getOperandThree(unsigned word, InstSet set) {
    if (set == _KZCXX) return getOperandThree_KZCXX(word);
    s_other_word_encoding(set);
}

uint16_t getOperand(unsigned word, InstSet set, int index) {
    switch (index) {
    case 0: return getOperandOne(word & 0xFFFFu, set);
    case 1: return getOperandTwo(word & 0xFFFFu, set);
    case 2: return getOperandThree(word & 0xFFFFu, set);
    default: KZ_REFUSE("operand index out of range");
    }
}

void setInstType(uint16_t *word, InstType kind, InstSet set) {
    if (set == _KZCXX) return setInstType_KZCXX(word, kind);
    s_other_kind_encoding(s_other(set), kind);
}

void setOperandOne(uint16_t *word, unsigned value, InstSet set) {
    if (set == _KZCXX) return setOperandOne_KZCXX(word, value);
    s_other_word_encoding(set);
}

void setOperandTwo(uint16_t *word, unsigned value, InstSet set) {
    if (set == _KZCXX) return setOperandTwo_KZCXX(word, value);
    s_other_word_encoding(set);
}

void setOperandThree(uint16_t *word, unsigned value, InstSet set) {
    if (set == _KZCXX) return setOperandThree_KZCXX(word, value);
    s_other_word_encoding(set);
}

int hasOperandOne(InstType kind, InstSet set) {
    if (set == _KZCXX) return hasOperandOne_KZCXX(kind);
    s_other_kind_encoding(s_other(set), kind);
}

int hasOperandTwo(InstType kind, InstSet set) {
    if (set == _KZCXX) return hasOperandTwo_KZCXX(kind);
    s_other_kind_encoding(s_other(set), kind);
}

int hasOperandThree(InstType kind, InstSet set) {
    if (set == _KZCXX) return hasOperandThree_KZCXX(kind);
    s_other_kind_encoding(s_other(set), kind);
}

int hasOperand(InstType kind, InstSet set, int index) {
    switch (index) {
    case 0: return hasOperandOne(kind, set);
    case 1: return hasOperandTwo(kind, set);
    case 2: return hasOperandThree(kind, set);
    default: KZ_REFUSE("operand index out of range");
    }
}

int hasWord2(InstType kind, InstSet set) {
    if (set == _KZCXX) return hasWord2_KZCXX(kind);
    return s_other_word2_arg(s_other(set), kind) > 0;
}

int getOperandOneReloct(InstType kind, InstSet set) {
    if (set == _KZCXX) return getOperandOneReloct_KZCXX(kind);
    s_other_kind_encoding(s_other(set), kind);
}

int getOperandTwoReloct(InstType kind, InstSet set) {
    if (set == _KZCXX) return getOperandTwoReloct_KZCXX(kind);
    s_other_kind_encoding(s_other(set), kind);
}

int getOperandThreeReloct(InstType kind, InstSet set) {
    if (set == _KZCXX) return getOperandThreeReloct_KZCXX(kind);
    s_other_kind_encoding(s_other(set), kind);
}

int getOperandReloct(InstType kind, InstSet set, int index) {
    switch (index) {
    case 0: return getOperandOneReloct(kind, set);
    case 1: return getOperandTwoReloct(kind, set);
    case 2: return getOperandThreeReloct(kind, set);
    default: KZ_REFUSE("operand index out of range");
    }
}

int getOperandRole(InstType kind, InstSet set, int index) {
    if (index < 0 || index > 2) KZ_REFUSE("operand index out of range");
    if (set == _KZCXX) return getOperandRole_KZCXX(kind, index);
    s_other_kind_encoding(s_other(set), kind);
}

int getWord2Reloct(InstType kind, InstSet set) {
    if (set == _KZCXX) return getWord2Reloct_KZCXX(kind);
    return s_other_word2_reloct(s_other(set), kind);
}

int getWord2Arg(InstType kind, InstSet set) {
    if (set == _KZCXX) return getWord2Arg_KZCXX(kind);
    return s_other_word2_arg(s_other(set), kind);
}

int isOpcodeValid(unsigned word, InstSet set, int extended) {
    if (set == _KZCXX) return isOpcodeValid_KZCXX(word, extended);
    s_other_word_encoding(set);
}

const char *disasm(unsigned long address, unsigned word, unsigned next, unsigned char *count,
                   InstSet set, int extended) {
    if (set == _KZCXX) return disasm_KZCXX(address, word, next, count, extended);
    s_other_word_encoding(set);
}

int mnemonic2type(const char *text, InstType *kind, InstSet set, int extended) {
    if (set == _KZCXX) return mnemonic2type_KZCXX(text, kind, extended);
    return s_other_mnemonic2type(s_other(set), text, kind);
}

}  // namespace kz
