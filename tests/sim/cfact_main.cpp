// The C-fact runner: `cfact_runner [gtest options] --compiler=<extended |
// traditional> [--option=OPTION ...] <file.c>` compiles the file with that compiler, runs each of
// its ASSERT lines on the simulator and fails, naming every ASSERT that does
// not hold. One compiler run and one load per file.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "cfact.h"

namespace {

std::string s_path;
kz::harness_compiler s_compiler = kz::HARNESS_EXTENDED;
std::vector<std::string> s_options;  // given to the compiler before the file

TEST(CFacts, EveryAssertHolds) { kz::cfact_run(s_path, s_compiler, s_options); }

}  // namespace

int main(int argc, char **argv) {
    testing::InitGoogleTest(&argc, argv);
    bool have_compiler = false;
    for (int i = 1; i < argc; i++) {
        const char *prefix = "--compiler=";
        const char *option = "--option=";
        if (strncmp(argv[i], option, strlen(option)) == 0) {
            s_options.push_back(argv[i] + strlen(option));
        } else if (strncmp(argv[i], prefix, strlen(prefix)) == 0) {
            have_compiler = kz::harness_compiler_named(argv[i] + strlen(prefix), s_compiler);
            if (!have_compiler) {
                fprintf(stderr, "cfact_runner: unknown compiler '%s'\n", argv[i] + strlen(prefix));
                return 2;
            }
        } else if (s_path.empty()) {
            s_path = argv[i];
        } else {
            fprintf(stderr, "cfact_runner: more than one file\n");
            return 2;
        }
    }
    if (!have_compiler || s_path.empty()) {
        fprintf(stderr, "usage: cfact_runner --compiler=<extended|traditional> [--option=OPTION ...] file.c\n");
        return 2;
    }
    return RUN_ALL_TESTS();
}
