// The traditional build's hand-off of translated functions: a call of a
// function with static parameters that is not defined yet waits, as the
// module's end makes the aliases of a function never defined external.
#include "translate/translation_fixture.h"

namespace translation_test {
namespace {

std::vector<std::string> s_handed;

bool record_part(stmt_entry *part) {
    for (stmt_entry *e = part; e; e = e->next)
        if (e->tree->opcode == I_BFUNCT) s_handed.push_back(e->tree->data.funct.sym->name);
    stmtFreeList(part);
    return true;
}

TEST_F(Translation, CallsOfFunctionsWithStaticParametersWaitForTheirDefinition) {
    struct hand_off_case {
        const char *source;
        std::vector<std::string> handed;
    };
    const hand_off_case cases[] = {
        {"char f(static char a) { return a; }\nchar g(void) { return f(1); }\n", {"f", "g"}},
        {"char f(static char a);\nchar g(void) { return f(1); }\nchar h(void) { return 2; }\n", {}},
        {"char f(char a);\nchar g(void) { return f(1); }\n", {"g"}},
    };
    for (const hand_off_case &c : cases) {
        reset_module();
        s_handed.clear();
        kz_test::parse_result parsed = kz_test::parse_text(text_with_device(c.source));
        ASSERT_EQ(parsed.errors, 0) << c.source << parsed.output;
        kz_test::capture_stdout([&] { trnTranslateAST(parsed.ast, record_part); });
        EXPECT_EQ(get_error_count(), 0) << c.source;
        EXPECT_EQ(s_handed, c.handed) << c.source;
    }
}

}  // namespace
}  // namespace translation_test
