// Expression statements that only read a volatile object, compiled at every
// optimization setting: the read is made. The objects are linked at the
// address of POSTINC0, whose read steps FSR0, so the simulator counts the
// reads as C defines them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness.h"
#include "image.h"

using namespace kz;

namespace {

const char *const source = R"(
extern volatile near unsigned char RXA;
extern volatile unsigned char RXB;
extern volatile near unsigned int RXW;
unsigned char plain;
void one(void) { RXA; }
void cast(void) { (void)RXA; RXA; }
void banked(void) { RXB; (void)RXB; }
void wide(void) { RXW; }
void drain(unsigned char n) { while (n--) RXA; }
void none(void) { plain; (void)plain; }
unsigned char used(void) { return RXA + RXA; }
struct port { volatile unsigned char rx; unsigned char ctl; };
extern near struct port UA;
struct link { unsigned char id; struct port p[2]; };
extern near struct link LK;
void member(void) { UA.rx; UA.rx; }
void nested(void) { LK.p[0].rx; }
)";

TEST(VolatileSim, ReadOnlyStatementsReadTheObjectAtEverySetting) {
    harness_options every;
    every.each_optimization = true;
    const uint32_t postinc0 = sim_sfr_addresses().at("POSTINC0");
    every.extra_symbols = {{"RXA", postinc0}, {"RXB", postinc0}, {"RXW", postinc0}, {"UA", postinc0},
                           {"LK", postinc0 - 1}};
    harness_program p = harness_build(source, every);
    ASSERT_TRUE(p.ok) << p.error;
    std::vector<harness_program *> builds = {&p};
    for (harness_program &v : p.variants) builds.push_back(&v);

    const struct {
        const char *function;
        std::vector<harness_arg> args;
        int reads;  // of the byte at POSTINC0
    } cases[] = {
        {"one", {}, 1},   {"cast", {}, 2},         {"banked", {}, 2}, {"wide", {}, 1},
        {"drain", {arg8(0)}, 0}, {"drain", {arg8(5)}, 5}, {"none", {}, 0}, {"used", {}, 2},
        // a volatile member of an aggregate that is not itself volatile
        {"member", {}, 2}, {"nested", {}, 1},
    };
    for (const auto &c : cases) {
        for (harness_program *b : builds) sim_set_fsr(b->machine, 0, 0x200);
        harness_result r = harness_call(p, c.function, c.args, c.function == std::string("used") ? 1 : 0);
        ASSERT_TRUE(r.ok) << c.function << ": " << r.message;
        for (harness_program *b : builds)
            EXPECT_EQ(sim_fsr(b->machine, 0), 0x200 + c.reads)
                << c.function << (c.args.empty() ? "" : "(n)") << " at " << (b->setting.empty() ? "default" : b->setting);
    }
}

}  // namespace
