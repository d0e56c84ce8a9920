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
// L1, L2 .. in order of first appearance.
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
    }
    return text;
}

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
        g = variable("g", NEAR_RANGE, 4);
        h = variable("h", FAR_RANGE, 4);
        c = variable("c", NEAR_RANGE, 1);
    }
    void check(const emit_case &row) {
        ocode_t *code = row.code();
        EXPECT_EQ(with_label_names(listing(code)), row.expected) << row.what;
        for (ocode_t *n = code; n; n = n->next) {
            EXPECT_EQ(n->line, 1) << row.what;
            EXPECT_STREQ(n->file, "t.c") << row.what;
        }
        node_count(code);
        objFree(code);
    }
    void check_all(const std::vector<emit_case> &rows) {
        for (const emit_case &row : rows) check(row);
    }

    // Simulator addresses: g in the access bank, h in bank 2, c (a count)
    // in the access bank; the byte FSR0 points at, the frame, program
    // memory behind TBLPTR.
    static constexpr uint32_t G = 0xF80, H = 0x2A0, C = 0xF90, POINTEE = 0x150, FRAME = 0x400, ROM = 0x1000;
    const address_map addresses{{"g", G}, {"h", H}, {"c", C}};

    sim_machine machine(const ocode_t *code) {
        sim_machine m = sim_with_code(code, addresses);
        sim_set_bsr(m, H >> 8);
        sim_set_fsr(m, 0, POINTEE);
        sim_set_fsr(m, 2, FRAME);
        sim_set_tblptr(m, ROM);
        return m;
    }
    // A byte at a data address, or in program memory when the address is
    // ROM_BYTE.
    static constexpr uint32_t ROM_BYTE = ~0u;
    static void put(sim_machine &m, uint32_t where, uint8_t value) {
        if (where == ROM_BYTE)
            sim_write_program(m, ROM, value);
        else
            sim_write_data(m, where, value);
    }
    static uint8_t get(const sim_machine &m, uint32_t where) {
        return where == ROM_BYTE ? sim_read_program(m, ROM) : sim_read_data(m, where);
    }

    sym_record *g = nullptr;
    sym_record *h = nullptr;
    sym_record *c = nullptr;
};

}  // namespace codegen_test
