// An interrupt function with its pragma record, framed around a body, for
// the tests of interrupt context saving in both builds; Base opens the
// module as the build's code generator does.
#pragma once

#include <string>

#include "codegen/codegen_fixture.h"
#include "common/alloc.h"
#include "translate/trnlayer_pragma.h"

namespace codegen_test {

template <class Base> class InterruptFixture : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        g = Codegen::variable("g");
        isr = Codegen::function("isr");
        user = Codegen::function("user");
        entry = zalloc_record<interrupt_entry>();
        entry->function = isr;
        entry->priority = 1;
        entry->tmp_section = const_cast<char *>("isr_tmp");
        isr->interrupt = entry;
    }

    // The framed code of a body; output receives what was shown.
    lines frame(ocode_t *body, int32_t auto_size = 0) {
        testing::internal::CaptureStdout();
        ocode_t *code = okzProcessFunction(body, auto_size, 0, isr, {20, "t.c"}, {30, "t.c"});
        output = testing::internal::GetCapturedStdout();
        framed = code;
        return listing(code);
    }

    // The locations pushed by the save code, in order.
    static lines saved(const lines &code) {
        lines pushed;
        for (const std::string &l : code) {
            if (l == "movf POSTINC1, 1, 0") break;
            size_t at = l.find(" / PREINC1");
            if (at != std::string::npos) pushed.push_back(l.substr(6, at - 6));
            if (l == "movwf PREINC1, 0") pushed.push_back("WREG");
        }
        return pushed;
    }

    void add_save_item(int kind, sym_record *sym, int size) {
        save_node *node = zalloc_record<save_node>();
        node->kind = kind;
        node->sym = sym;
        node->size = size;
        save_node **tail = &entry->save_list;
        while (*tail) {
            node->prev = *tail;
            tail = &(*tail)->next;
        }
        *tail = node;
    }

    sym_record *g = nullptr;
    sym_record *isr = nullptr;
    sym_record *user = nullptr;
    interrupt_entry *entry = nullptr;
    std::string output;
    ocode_t *framed = nullptr;
};

inline ocode_t *call(sym_record *f) { return add(add(nullptr, ikz_CALL(f, 0, 0)), ikz_CALL2(f, 0, 0)); }

// An instruction whose file operand is a literal address, as in-line
// assembly writes it.
inline inst_t *at_address(inst_t *ins, int32_t address) {
    ins->operand[0] = operand{};
    ins->operand[0].type = LITERAL_OP;
    ins->operand[0].data.literal = address;
    return ins;
}

}  // namespace codegen_test
