// The command line: the trace-transport macros, and the options that take
// a value as the shell knows them.
#include <gtest/gtest.h>
#include <popt.h>

#include <set>
#include <string>

#include "common/compiler_options.h"
#include "compiler/cmdline.h"
#include "options/options.h"

namespace kz {
namespace {

TEST(TraceTransportMacros, NameAndOptionsBecomeDefinitions) {
    command_line_defines.clear();
    processAndAddInstrumentedTraceMacros(" UART ( fast, 9600 ,\xc3\xa9x ) ");
    ASSERT_EQ(command_line_defines.size(), 4u);
    EXPECT_EQ(command_line_defines[0], "__IT_TRANSPORTUART");
    EXPECT_EQ(command_line_defines[1], "__IT_TRANSPORT_OPTIONfast");
    EXPECT_EQ(command_line_defines[2], "__IT_TRANSPORT_OPTION9600");
    // white space and the non-ASCII bytes are dropped, the rest kept
    EXPECT_EQ(command_line_defines[3], "__IT_TRANSPORT_OPTIONx");
    command_line_defines.clear();
    processAndAddInstrumentedTraceMacros("I2C");
    ASSERT_EQ(command_line_defines.size(), 1u);
    EXPECT_EQ(command_line_defines[0], "__IT_TRANSPORTI2C");
    command_line_defines.clear();
}

// The shell tells a source file from an option's value by the list of the
// options that take one; it must be this table's.
TEST(OptionsWithValues, TheShellKnowsEveryOptionThatTakesAValue) {
    auto key = [](const char *long_name, char short_name, bool one_dash) {
        return std::string(long_name ? long_name : "") + "/" + std::string(1, short_name) + (one_dash ? "/1" : "/2");
    };
    std::set<std::string> table, listed;
    for (const struct poptOption *row = cmd_options_table(); row->longName || row->shortName; row++) {
        unsigned kind = row->argInfo & POPT_ARG_MASK;
        if (kind == POPT_ARG_STRING || kind == POPT_ARG_INT)
            table.insert(key(row->longName, row->shortName, (row->argInfo & POPT_ARGFLAG_ONEDASH) != 0));
    }
    for (size_t i = 0; i < compiler_options_with_values_count; i++) {
        const option_with_value &o = compiler_options_with_values[i];
        listed.insert(key(o.long_name, o.short_name, o.one_dash));
    }
    EXPECT_EQ(table, listed);
    EXPECT_TRUE(table.count(key("fo", 0, true)));
}

}  // namespace
}  // namespace kz
