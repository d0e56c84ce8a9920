// The traditional build's own options: the default storage class of locals
// and the default ranges, as the option loop leaves them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compiler/cmdline.h"
#include "frontend/symtbl.h"
#include "frontend/type.h"
#include "options/options.h"

namespace kz {
namespace {

// Runs the option loop on short option lists and compares what it leaves behind with tables of
// expected results. The results come back two ways: s_parse returns the status and the printed
// text, while the storage class, the ranges and the memory model stay in globals that the tests
// read after it returns. Those globals outlive a run, so s_parse puts them back to their initial
// values before each parse. The warning texts are matched whole, newline included.
const char *const s_static_overlay =
    "Warning: conflicting local storage classes of 'static' and 'overlay' specified; will use 'overlay'\n";
const char *const s_static_auto =
    "Warning: conflicting local storage classes of 'static' and 'auto' specified; will use 'static'\n";
const char *const s_overlay_auto =
    "Warning: conflicting local storage classes of 'overlay' and 'auto' specified; will use 'overlay'\n";

struct parse_result {
    int status;
    std::string out;
};

// One run of the option loop over the options, from the initial state.
parse_result s_parse(std::vector<std::string> options) {
    // Without this reset a case would start from the choices of the one before it, and the empty
    // option list could not show the defaults.
    default_local_storage_class = AUTO;
    set_default_range(RAM_LOC, FAR_RANGE);
    set_default_range(ROM_LOC, NEAR_RANGE);
    memory_model = 0;
    // The program name takes argv[0], so options.size() below is already the full argc.
    options.insert(options.begin(), "tarnkz-traditional");
    std::vector<char *> argv;
    // The pointers refer into the strings of options, so they are taken after the insert, which
    // may move the strings, and hold until this function returns.
    for (std::string &o : options) argv.push_back(o.data());
    // The closing null is not counted in argc.
    argv.push_back(nullptr);
    EXPECT_EQ(cmd_init(static_cast<int>(options.size()), argv.data()), 1);
    // Capture starts after cmd_init, so r.out holds what the parse itself prints.
    testing::internal::CaptureStdout();
    int status = cmd_parse_args();
    // Buffered text must reach the redirected stdout before the capture is read.
    fflush(stdout);
    parse_result r{status, testing::internal::GetCapturedStdout()};
    cmd_free();
    return r;
}

TEST(TraditionalOptions, StorageClassOfLocalsByOptionOrder) {
    const struct {
        std::vector<std::string> options;
        int sclass;
        std::string out;
    } cases[] = {
        {{}, AUTO, ""},
        {{"-scs"}, STATIC, ""},
        {{"-sco"}, OVERLAY, ""},
        {{"-sca"}, AUTO, ""},
        {{"-Ol"}, STATIC, ""},
        {{"-Ol+"}, STATIC, ""},
        {{"-Ol-"}, AUTO, ""},
        // Overlay outranks static, static outranks auto; the warning depends
        // on the order, the class does not.
        {{"-scs", "-sco"}, OVERLAY, s_static_overlay},
        {{"-sco", "-scs"}, OVERLAY, s_static_overlay},
        {{"-sco", "-Ol+"}, OVERLAY, s_static_overlay},
        {{"-scs", "-sca"}, STATIC, s_static_auto},
        {{"-sca", "-scs"}, STATIC, ""},
        {{"-sca", "-sco"}, OVERLAY, ""},
        {{"-sco", "-sca"}, OVERLAY, s_overlay_auto},
        {{"-scs", "-scs", "-Ol"}, STATIC, ""},
        {{"-sco", "-scs", "-sca"}, OVERLAY, std::string(s_static_overlay) + s_overlay_auto},
        // -Ol- undoes a static choice made before it, nothing else.
        {{"-scs", "-Ol-"}, AUTO, ""},
        {{"-Ol-", "-scs"}, STATIC, ""},
        {{"-sco", "-Ol-"}, OVERLAY, ""},
        {{"-scs", "-Ol-", "-sco"}, OVERLAY, ""},
    };
    for (const auto &c : cases) {
        std::string what;
        for (const std::string &o : c.options) what += o + " ";
        parse_result r = s_parse(c.options);
        EXPECT_EQ(r.status, 1) << what;
        EXPECT_EQ(default_local_storage_class, c.sclass) << what;
        // An exact match, so a missing, repeated or reordered warning fails too.
        EXPECT_EQ(r.out, c.out) << what;
    }
}

// The two ranges move independently: with -Oa+ then -ml, RAM becomes near, ROM becomes far and the
// model becomes 3.
TEST(TraditionalOptions, DefaultRangesLastOptionWins) {
    const struct {
        std::vector<std::string> options;
        int ram_range, rom_range, model;
    } cases[] = {
        {{}, FAR_RANGE, NEAR_RANGE, 0},
        {{"-Oa+"}, NEAR_RANGE, NEAR_RANGE, 0},
        {{"-Oa"}, NEAR_RANGE, NEAR_RANGE, 0},
        {{"-Oa+", "-Oa-"}, FAR_RANGE, NEAR_RANGE, 0},
        {{"-Oa-", "-Oa"}, NEAR_RANGE, NEAR_RANGE, 0},
        {{"-ml"}, FAR_RANGE, FAR_RANGE, 3},
        {{"-ml", "-ms"}, FAR_RANGE, NEAR_RANGE, 0},
        {{"-Oa+", "-ml"}, NEAR_RANGE, FAR_RANGE, 3},
    };
    for (const auto &c : cases) {
        std::string what;
        for (const std::string &o : c.options) what += o + " ";
        parse_result r = s_parse(c.options);
        EXPECT_EQ(r.status, 1) << what;
        EXPECT_EQ(r.out, "") << what;
        EXPECT_EQ(trnGetDefaultRange(RAM_LOC), c.ram_range) << what;
        EXPECT_EQ(trnGetDefaultRange(ROM_LOC), c.rom_range) << what;
        EXPECT_EQ(memory_model, c.model) << what;
    }
    // The last case leaves near RAM, far ROM and model 3, which later tests in the same process
    // would otherwise inherit.
    set_default_range(RAM_LOC, FAR_RANGE);
    set_default_range(ROM_LOC, NEAR_RANGE);
    memory_model = 0;
}

}  // namespace
}  // namespace kz
