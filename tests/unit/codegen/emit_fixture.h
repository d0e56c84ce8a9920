// What the tests of the emission helpers share: variables in access and in
// banked RAM with their simulator addresses, a table row of one helper call
// and the listing it must give, and the byte operand kinds set up and read
// back on the simulator.
#pragma once

#include <functional>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "codegen_fixture.h"
#include "sim_code.h"

namespace codegen_test {

// One helper call and the listing it gives; temporary labels are shown as
// L1, L2 .. in order of first appearance, the temporaries' symbol as T.
struct emit_case {
    const char *what;
    std::function<ocode_t *()> code;
    lines expected;
};

inline lines with_label_names(lines text) {
    std::map<std::string, std::string> names;
    std::regex label(R"(__tmplbl_\d+)");
    for (std::string &line : text) {
        std::smatch m;
        while (std::regex_search(line, m, label)) {
            auto [it, added] = names.emplace(m.str(), "L" + std::to_string(names.size() + 1));
            line.replace(m.position(), m.length(), it->second);
        }
        line = std::regex_replace(line, std::regex(R"(__tmp_\d+)"), "T");
    }
    return text;
}

// An address constant's value: its symbol.
inline intptr_t address_of(sym_record *sym) { return reinterpret_cast<intptr_t>(sym); }

// The number of program words of a list: every node but labels.
inline int words(const ocode_t *list) {
    int count = 0;
    for (; list; list = list->next)
        if (list->type != OC_LABEL) count++;
    return count;
}

class Emit : public Codegen {
protected:
    void SetUp() override {
        Codegen::SetUp();
        g = variable("g", NEAR_RANGE, 8);
        h = variable("h", FAR_RANGE, 8);
        c = variable("c", NEAR_RANGE, 1);
        tmp_enter_main();
    }
    void check(const emit_case &row) {
        ocode_t *code = row.code();
        EXPECT_EQ(with_label_names(listing(code)), row.expected) << row.what;
        for (ocode_t *n = code; n; n = n->next) {
            EXPECT_EQ(n->pos.line, 1) << row.what;
            EXPECT_STREQ(n->pos.file, "t.c") << row.what;
        }
        node_count(code);
        objFree(code);
    }
    void check_all(const std::vector<emit_case> &rows) {
        for (const emit_case &row : rows) check(row);
    }

    // Simulator addresses: g in the access bank, h in bank 2, c (a count)
    // in the access bank, the temporaries in bank 5; the byte FSR0 points
    // at, the frame, program memory behind TBLPTR.
    static constexpr uint32_t G = 0xF80, H = 0x2A0, C = 0xF90, TEMPORARIES = 0x500, POINTEE = 0x150, FRAME = 0x400,
                              ROM = 0x1000;

    sim_machine machine(const ocode_t *code) {
        address_map addresses{{"g", G}, {"h", H}, {"c", C}, {tmp_get_sym()->name, TEMPORARIES}};
        sim_machine m = sim_with_code(code, addresses);
        sim_set_bsr(m, H >> 8);
        sim_set_fsr(m, 0, POINTEE);
        sim_set_fsr(m, 2, FRAME);
        sim_set_tblptr(m, ROM);
        return m;
    }
    // n bytes (low first) at a data address, or in program memory at ROM
    // when the address is ROM_BYTE.
    static constexpr uint32_t ROM_BYTE = ~0u;
    static void put(sim_machine &m, uint32_t where, uint32_t value, int n = 1) {
        for (int i = 0; i < n; i++) {
            uint8_t byte = static_cast<uint8_t>(value >> (8 * i));
            if (where == ROM_BYTE)
                sim_write_program(m, ROM + i, byte);
            else
                sim_write_data(m, where + i, byte);
        }
    }
    static uint32_t get(const sim_machine &m, uint32_t where, int n = 1) {
        uint32_t value = 0;
        for (int i = 0; i < n; i++) {
            uint8_t byte = where == ROM_BYTE ? sim_read_program(m, ROM + i) : sim_read_data(m, where + i);
            value |= static_cast<uint32_t>(byte) << (8 * i);
        }
        return value;
    }

    // A multi-byte operand on the simulator: how the helpers name it and
    // where it lives (banked ones start with another bank selected).
    struct place {
        const char *name;
        sym_record *sym;
        int32_t off;
        int banked;
        uint32_t address;
    };
    std::vector<place> places() const {
        return {{"access RAM", g, 0, 0, G}, {"banked RAM", h, 0, 1, H}, {"behind FSR0", INDF0sym, 0, 0, POINTEE},
                {"program memory", TBLPTRDEREFsym, 0, 0, ROM_BYTE}};
    }
    // A machine for code on a place: another bank selected than a banked
    // place's, which the code must select itself.
    sim_machine machine_for(const ocode_t *code, const place &p) {
        sim_machine m = machine(code);
        if (p.banked) sim_set_bsr(m, 0);
        return m;
    }
    // The pointers FSR0 and TBLPTR back where they started.
    static void expect_pointers_restored(const sim_machine &m) {
        EXPECT_EQ(sim_fsr(m, 0), POINTEE);
        EXPECT_EQ(sim_tblptr(m), ROM);
    }

    sym_record *g = nullptr;
    sym_record *h = nullptr;
    sym_record *c = nullptr;
};

}  // namespace codegen_test
