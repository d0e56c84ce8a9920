// The command line: the trace-transport macros.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace kz
