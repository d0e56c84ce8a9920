// Whole runs: loading an image, calls to the sentinel, the step budget,
// every way a run fails and what its message says, traps, and table reads
// and writes.
#include "sim_test_util.h"

using namespace kz;
using namespace kz::simtest;

namespace {

// The little-endian bytes of words placed from address on.
void put_words(std::map<uint32_t, uint8_t> &program, uint32_t address, const std::vector<uint16_t> &words) {
    for (uint16_t w : words) {
        program[address++] = static_cast<uint8_t>(w);
        program[address++] = static_cast<uint8_t>(w >> 8);
    }
}

}  // namespace

TEST(SimRun, LoadPlacesCodeDataAndConfigurationBytes) {
    sim_image image;
    put_words(image.program, 0x200, {enc(MOVF, 0x80, 0, 1), enc(ADDLW, 1), enc(RETURN, 0)});
    image.program[0x300001] = 0x4C;
    image.data[0x080] = 0x29;
    image.symbols["_next"] = 0x200;
    sim_machine m = sim_create();
    sim_result r = sim_load(m, image);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(m.config.at(0x300001), 0x4C);
    r = sim_call(m, image.symbols.at("_next"), 10);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(sim_w(m), 0x2A);
    EXPECT_EQ(r.steps, 3u);
    EXPECT_EQ(r.pc, sim_return_sentinel);
    EXPECT_EQ(sim_stack_depth(m), 0);
}

TEST(SimRun, LoadRefusesBytesThatLieNowhere) {
    const struct {
        uint32_t program_at, data_at;
        const char *message;
    } rows[] = {
        {0x10000, 0x000, "image program byte at 0x010000 lies outside program memory (0x10000 bytes)"},
        {0x2FFFFF, 0x000, "image program byte at 0x2FFFFF lies outside program memory (0x10000 bytes)"},
        {0x0000, 0x1000, "image data byte at 0x1000 lies outside data memory"},
    };
    for (const auto &row : rows) {
        sim_image image;
        image.program[row.program_at] = 0x12;
        image.data[row.data_at] = 0x34;
        sim_machine m = sim_create();
        sim_result r = sim_load(m, image);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.message, row.message);
        EXPECT_EQ(sim_read_program(m, 0), 0);  // nothing placed
        EXPECT_EQ(sim_read_data(m, 0), 0);
    }
}

TEST(SimRun, MultiByteValuesAreLittleEndian) {
    sim_machine m = sim_create();
    sim_write_data_n(m, 0x1FE, 0x12345678, 4);
    EXPECT_EQ(sim_read_data(m, 0x1FE), 0x78);
    EXPECT_EQ(sim_read_data(m, 0x201), 0x12);
    EXPECT_EQ(sim_read_data_n(m, 0x1FE, 4), 0x12345678u);
    EXPECT_EQ(sim_read_data_n(m, 0x1FF, 3), 0x123456u);
}

TEST(SimRun, StepBudget) {
    sim_machine m = machine_with({enc(MOVLW, 7), enc(RETURN, 0)});
    EXPECT_TRUE(sim_call(m, CODE, 2).ok);
    sim_result r = sim_call(m, CODE, 1);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.steps, 1u);
    EXPECT_EQ(r.message, "step budget of 1 exhausted at 0x000102 (word 0x0012: RETURN    0x0)");

    m = machine_with({enc(BRA, 0x7FF)});
    r = sim_call(m, CODE, 100);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.steps, 100u);
    EXPECT_EQ(sim_steps(m), 100u);
    EXPECT_EQ(r.message, "step budget of 100 exhausted at 0x000100 (word 0xD7FF: BRA       0x100)");
}

TEST(SimRun, FailuresNameTheAddressAndTheWord) {
    const struct {
        const char *name;
        std::vector<uint16_t> words;
        uint32_t program_size;
        const char *message;
    } rows[] = {
        {"undefined word", {0x0002}, 0x10000, "undefined instruction word at 0x000100 (word 0x0002)"},
        {"LFSR with bits 7-6 set", {0xEE40, 0xF000}, 0x10000,
         "undefined instruction word at 0x000100 (word 0xEE40)"},
        {"second word reached by a branch", code({{enc(BRA, 1)}, movff(0x10, 0x20)}), 0x10000,
         "raw second word of a two-word instruction at 0x000104 (word 0xF020: WORD2     0x20)"},
        {"first word without its second", {enc(MOVFF, 0x10), 0x0000}, 0x10000,
         "two-word instruction without its second word at 0x000100 (word 0xC010: MOVFF     0x10,???)"},
        {"second word beyond the end", {0x0000, 0x0000, 0x0000, 0x0000, enc(CALL, 0)}, 0x10A,
         "second word beyond program memory at 0x000108 (word 0xEC00: CALL      ???,0x0)"},
        {"running off the end", {0x0000, 0x0000}, 0x104,
         "instruction fetch beyond program memory (0x104 bytes) at 0x000104"},
        {"table read beyond the end", {enc(TBLRDPOSTINC)}, 0x104,
         "table read beyond program memory (0x104 bytes) at byte 0x000104, at 0x000100 "
         "(word 0x0009: TBLRDPOSTINC)"},
        {"table write beyond the end", {enc(TBLWT)}, 0x104,
         "table write beyond program memory (0x104 bytes) at byte 0x000104, at 0x000100 (word 0x000C: TBLWT)"},
        {"LFSR of FSR3", {enc(LFSR, 3, 0), word2(0)}, 0x10000,
         "LFSR of FSR3, which does not exist at 0x000100 (word 0xEE30: LFSR      0x3,0x0)"},
        {"SLEEP", {enc(SLEEP)}, 0x10000,
         "instruction not modelled by the simulator at 0x000100 (word 0x0003: SLEEP)"},
        {"RESET", {enc(RESET)}, 0x10000,
         "instruction not modelled by the simulator at 0x000100 (word 0x00FF: RESET)"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        sim_machine m = sim_create(row.program_size);
        sim_write_words(m, CODE, row.words);
        sim_set_tblptr(m, 0x104);
        sim_result r = sim_call(m, CODE, 100);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.message, row.message);
    }
}

// Without the extended mode each extended instruction fails the run where
// it stands and changes nothing: no FSR moves, no call or return happens.
TEST(SimRun, ExtendedInstructionsFailWithoutTheExtendedMode) {
    const struct {
        const char *mnemonic;
        std::vector<uint16_t> words;
    } rows[] = {
        {"ADDFSR", {enc(ADDFSR, 1, 4)}},    {"SUBFSR", {enc(SUBFSR, 2, 1)}},
        {"ADDULNK", {enc(ADDULNK, 3)}},     {"SUBULNK", {enc(SUBULNK, 3)}},
        {"PUSHL", {enc(PUSHL, 0x42)}},      {"MOVSF", movsf(3, 0x234)},
        {"MOVSS", movss(1, 4)},             {"CALLW", {enc(CALLW)}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.mnemonic);
        sim_machine m = machine_with(code({{enc(MOVLW, 0x10)}, row.words, {enc(RETURN, 0)}}));
        sim_set_extended_mode(m, false);
        sim_set_fsr(m, 1, 0x120);
        sim_set_fsr(m, 2, 0x180);
        sim_result r = sim_call(m, CODE, 100);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.message.rfind("extended instruction in the non-extended mode at 0x000102 (word 0x", 0), 0u)
            << r.message;
        EXPECT_NE(r.message.find(row.mnemonic), std::string::npos) << r.message;
        EXPECT_EQ(r.pc, CODE + 2);
        EXPECT_EQ(sim_fsr(m, 1), 0x120);
        EXPECT_EQ(sim_fsr(m, 2), 0x180);
        EXPECT_EQ(sim_read_data(m, 0x180), 0);
        EXPECT_EQ(sim_stack_depth(m), 1) << "only the call's own return address";
    }
}

TEST(SimRun, TrapRunsInPlaceOfTheRoutineAndReturns) {
    // The caller passes W to a routine at 0x400 that only the trap gives a
    // meaning: it doubles W. The trap counts as one step.
    sim_machine m = machine_with(code({{enc(MOVLW, 0x21)}, call(0x400), {enc(MOVWF, 0x70, 0), enc(RETURN, 0)}}));
    int runs = 0;
    sim_set_trap(m, 0x400, [&](sim_machine &t) {
        runs++;
        EXPECT_EQ(sim_pc(t), 0x400u);
        EXPECT_EQ(sim_stack_depth(t), 2);
        sim_set_w(t, static_cast<uint8_t>(sim_w(t) * 2));
    });
    sim_result r = sim_call(m, CODE, 10);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(r.steps, 5u);
    EXPECT_EQ(sim_read_data(m, 0xF70), 0x42);

    // Called directly, and replaced by a later trap at the same address.
    sim_set_trap(m, 0x400, [](sim_machine &t) { sim_set_w(t, 0x99); });
    r = sim_call(m, 0x400, 10);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(r.steps, 1u);
    EXPECT_EQ(sim_w(m), 0x99);

    // A trap reached without a return address underflows.
    sim_set_pc(m, 0x400);
    r = sim_step(m);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, "return stack underflow on return from the trap at 0x000400");
}

TEST(SimRun, TableReadsAndWrites) {
    const uint32_t TABLAT = sfr("TABLAT");
    auto tblptr = [](uint32_t v) {
        return bytes{{sfr("TBLPTRL"), static_cast<uint8_t>(v)}, {sfr("TBLPTRH"), static_cast<uint8_t>(v >> 8)},
                     {sfr("TBLPTRU"), static_cast<uint8_t>(v >> 16)}};
    };
    // The bytes read are those of the code itself: the low byte of the word
    // at 0x100 is the instruction's own opcode, its high byte 0.
    const std::vector<state_case> cases = {
        {"TBLRD*", {enc(TBLRD)}, tblptr(0x100), join({tblptr(0x100), {{TABLAT, 0x08}}}), 2},
        {"TBLRD*+", {enc(TBLRDPOSTINC)}, tblptr(0x100), join({tblptr(0x101), {{TABLAT, 0x09}}}), 2},
        {"TBLRD*-", {enc(TBLRDPOSTDEC)}, tblptr(0x100), join({tblptr(0x0FF), {{TABLAT, 0x0A}}}), 2},
        {"TBLRD+*", {enc(TBLRDPREINC)}, tblptr(0x0FF), join({tblptr(0x100), {{TABLAT, 0x0B}}}), 2},
        {"TBLRD*+ carries into TBLPTRU", {enc(TBLRDPOSTINC)}, join({tblptr(0x00FFFF), {{TABLAT, 0x77}}}),
         join({tblptr(0x010000), {{TABLAT, 0x00}}}), 2},
    };
    for (const auto &c : cases) run_state_case(c);

    // Table writes change program memory directly.
    sim_machine m = machine_with({enc(TBLWTPOSTINC), enc(TBLWTPREINC), enc(TBLWTPOSTDEC), enc(TBLWT)});
    sim_set_tblptr(m, 0x800);
    sim_write_data(m, TABLAT, 0x5E);
    for (int i = 0; i < 4; i++) ASSERT_TRUE(sim_step(m).ok);
    EXPECT_EQ(sim_read_program(m, 0x800), 0x5E);
    EXPECT_EQ(sim_read_program(m, 0x802), 0x5E);
    EXPECT_EQ(sim_read_program(m, 0x801), 0x5E);
    EXPECT_EQ(sim_read_program(m, 0x803), 0x00);
    EXPECT_EQ(sim_tblptr(m), 0x801u);
}
