// The configuration-bit tables, checked against every count and rule their
// data must keep, so that a wrong edit of the data fails here.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "devices/config_info.h"

using namespace kz;

namespace {

// Ids 230 to 440 are 211 numbers, and the two left out bring them to 209, the total that several
// tests below expect. When a device is added or dropped, this range and those totals have to
// change together.
bool has_table(int id) {
    return id >= 230 && id <= 440 && id != 286 && id != 332;
}

// A view owns nothing: `bytes` points at the records that get_config_bytes hands out, so a write
// through it changes what later lookups see.
struct device_view {
    int id;
    config_byte *bytes;
    int count;
};

// Collects the devices by asking the lookup itself, in ascending id order, and not by consulting
// has_table. The scan starts below and ends above the range has_table accepts, so a table under a
// stray id in 1 to 447 would show up in the totals.
std::vector<device_view> all_tables() {
    std::vector<device_view> out;
    for (int id = 1; id <= 447; ++id) {
        int count = 0;
        if (config_byte *b = get_config_bytes(id, &count))
            out.push_back({id, b, count});
    }
    return out;
}

// The walk stops at the first record whose name is null and does not look at the description. A
// byte whose array holds nothing but that end record gets no call of `f`, which is how
// count_settings arrives at 0.
template <typename F>
void for_each_setting(const config_byte &b, F f) {
    for (const config_setting *s = b.settings; s->name; ++s)
        f(*s);
}

int count_settings(const config_byte &b) {
    int n = 0;
    for_each_setting(b, [&](const config_setting &) { ++n; });
    return n;
}

int count_values(const config_setting &s) {
    int n = 0;
    for (const config_value *v = s.values; v->name; ++v)
        ++n;
    return n;
}

// Splits at any whitespace, so the joins between the literals of a long list need a blank on one
// side. Repeated words collapse into one, which is why the vocabularies below also have their
// sizes checked.
std::set<std::string> words(const char *list) {
    std::istringstream in(list);
    std::set<std::string> out;
    for (std::string w; in >> w;)
        out.insert(w);
    return out;
}

// The first setting of that exact name over the device's bytes, as
// #pragma config looks it up.
const config_setting *find_setting(int id, const char *name, const config_byte **byte = nullptr) {
    int count = 0;
    config_byte *bytes = get_config_bytes(id, &count);
    // The null test makes a device without a table come out as "not found". The inner loop ends on
    // a null description where for_each_setting ends on a null name; RecordsAndEndRecords checks
    // that both are null in the same record, so the two walks agree.
    for (int i = 0; bytes && i < count; ++i)
        for (const config_setting *s = bytes[i].settings; s->description; ++s)
            if (strcmp(s->name, name) == 0) {
                // Written on a match and otherwise left alone, so after a failed search the
                // caller's pointer still holds its earlier value.
                if (byte)
                    *byte = &bytes[i];
                return s;
            }
    return nullptr;
}

// Compares the names as text, with case and without reading numbers. `s` must not be null, so
// callers assert the result of find_setting first.
const config_value *find_value(const config_setting *s, const char *name) {
    for (const config_value *v = s->values; v->name; ++v)
        if (strcmp(v->name, name) == 0)
            return v;
    return nullptr;
}

// The cast is needed because isdigit is undefined for a negative char. The empty string passes the
// loop and is turned down by the last line.
bool is_numeral(const std::string &s) {
    for (char c : s)
        if (!isdigit(static_cast<unsigned char>(c)))
            return false;
    return !s.empty();
}

}  // namespace

TEST(ConfigTables, WhichDevicesHaveTables) {
    // Starts below zero and runs past the last table, so that negative ids, zero and ids beyond
    // either end are seen to give null.
    for (int id = -5; id <= 460; ++id) {
        // 7 is a marker: a lookup that finds nothing must leave the caller's count as it was, and
        // a count reset to 0 would fail here too.
        int count = 7;
        config_byte *b = get_config_bytes(id, &count);
        EXPECT_EQ(b != nullptr, has_table(id)) << "id " << id;
        if (!b) {
            EXPECT_EQ(count, 7) << "count written for id " << id;
        }
    }
    EXPECT_EQ(all_tables().size(), 209u);
    int count = 0;
    ASSERT_NE(get_config_bytes(330, &count), nullptr);
    EXPECT_GE(count, 4);
    EXPECT_LE(count, 12);
    for (int id : {234, 236}) {
        get_config_bytes(id, &count);
        EXPECT_EQ(count, 4);
    }
}

TEST(ConfigTables, RecordsStayInPlaceAndChangesPersist) {
    int c1 = 0, c2 = 0;
    config_byte *a = get_config_bytes(330, &c1);
    config_byte *b = get_config_bytes(330, &c2);
    EXPECT_EQ(a, b);
    EXPECT_EQ(c1, c2);
    // Both fields are saved because the records are shared by the whole process.
    // RecordsAndEndRecords expects every `assigned` to be 0, and SettingRulesAndIrregularities
    // reads `value`, so a change left behind could break them.
    uint8_t value = a[0].value, assigned = a[0].assigned;
    // The operand of ~ is widened to int first: for 0x0F the result is -16, and the cast brings it
    // back to 0xF0. The comparison below needs the same cast, since a uint8_t never equals a
    // negative int.
    a[0].value = static_cast<uint8_t>(~value);
    a[0].assigned = 0x5A;
    config_byte *again = get_config_bytes(330, &c2);
    EXPECT_EQ(again[0].value, static_cast<uint8_t>(~value));
    EXPECT_EQ(again[0].assigned, 0x5A);
    a[0].value = value;
    a[0].assigned = assigned;
}

TEST(ConfigTables, SizesAndShapes) {
    // Each map is a histogram from a size to how many records have it. Devices, bytes and settings
    // each fall into one slot, so the slots of a map add up to the number of records counted.
    std::map<int, int> bytes_per_device, settings_per_byte, values_per_setting;
    int bytes = 0, settings = 0, values = 0;
    for (const device_view &d : all_tables()) {
        ++bytes_per_device[d.count];
        bytes += d.count;
        for (int i = 0; i < d.count; ++i) {
            int n = count_settings(d.bytes[i]);
            ++settings_per_byte[n];
            settings += n;
            for_each_setting(d.bytes[i], [&](const config_setting &s) {
                int v = count_values(s);
                ++values_per_setting[v];
                values += v;
            });
        }
    }
    // The slots add up to 209 devices, and size times slot gives 2*4 + 12*5 + 55*6 + 28*8 + 8*10 +
    // 64*11 + 40*12 = 1886, the byte total below. The other two maps tie in with the settings and
    // values totals in the same way, so an edit of the data moves a map and a total together.
    EXPECT_EQ(bytes_per_device, (std::map<int, int>{{4, 2}, {5, 12}, {6, 55}, {8, 28}, {10, 8}, {11, 64}, {12, 40}}));
    EXPECT_EQ(settings_per_byte,
              (std::map<int, int>{{0, 32}, {1, 376}, {2, 469}, {3, 534}, {4, 333}, {5, 102}, {6, 22}, {8, 18}}));
    EXPECT_EQ(values_per_setting, (std::map<int, int>{{2, 4230}, {3, 25}, {4, 332}, {8, 122}, {10, 76}, {11, 8},
                                                      {12, 14}, {13, 8}, {16, 203}, {32, 8}, {64, 8}}));
    EXPECT_EQ(bytes, 1886);
    EXPECT_EQ(settings, 5034);
    EXPECT_EQ(values, 15975);
}

TEST(ConfigTables, RecordsAndEndRecords) {
    // Sets of addresses: if two records shared an array, its set would end up smaller than the
    // number of records counted.
    std::set<const void *> byte_arrays, setting_arrays, value_arrays;
    size_t nbytes = 0, nsettings = 0;
    for (const device_view &d : all_tables()) {
        byte_arrays.insert(d.bytes);
        for (int i = 0; i < d.count; ++i) {
            const config_byte &b = d.bytes[i];
            EXPECT_EQ(b.assigned, 0) << d.id;
            ASSERT_NE(b.settings, nullptr);
            setting_arrays.insert(b.settings);
            ++nbytes;
            const config_setting *s = b.settings;
            // Goes on while either text is present, so a record with just one of them filled in is
            // caught by the assertions inside instead of passing for the end of the list.
            for (; s->name || s->description; ++s) {
                ASSERT_NE(s->name, nullptr) << d.id;
                ASSERT_NE(s->description, nullptr) << d.id;
                EXPECT_NE(s->name[0], '\0');
                ASSERT_NE(s->values, nullptr);
                value_arrays.insert(s->values);
                ++nsettings;
                const config_value *v = s->values;
                for (; v->name || v->description; ++v) {
                    ASSERT_NE(v->name, nullptr) << s->name;
                    ASSERT_NE(v->description, nullptr) << s->name;
                    EXPECT_NE(v->name[0], '\0');
                }
                EXPECT_EQ(v->pattern, 0);
                // `v` now stands on the end record, so the difference is the number of values. A
                // setting needs at least two, or there would be nothing to choose.
                EXPECT_GE(v - s->values, 2) << d.id << " " << s->name;
            }
            EXPECT_EQ(s->mask, 0);
            EXPECT_EQ(s->values, nullptr);
        }
    }
    // Every device, byte and setting has arrays of its own.
    EXPECT_EQ(byte_arrays.size(), 209u);
    EXPECT_EQ(setting_arrays.size(), nbytes);
    EXPECT_EQ(value_arrays.size(), nsettings);
}

TEST(ConfigTables, NamesAndTexts) {
    const std::set<std::string> setting_vocabulary = words(
        "ADDRBW BBSIZ BOR BOREN BORV BW CCP2MUX CCP2MX CP CP0 CP1 CP2 CP3 CP4 CP5 CP6 CP7 CPB CPD CPUDIV DATABW "
        "DEBUG DSBOREN DSWDTEN DSWDTOSC DSWDTPS EASHFT EBTR EBTR0 EBTR1 EBTR2 EBTR3 EBTR4 EBTR5 EBTR6 EBTR7 EBTRB "
        "ECCPMX ETHLED EXCLKMX FCMEN FLTAMX FOSC FOSC2 FSCM HFOFST HPOL ICPORT ICPRT IESO IOL1WAY LPOL LPT1OSC LVP "
        "MCLRE MODE MSSP7B_EN MSSPMSK OSC OSCS PBAD PBADEN PCLKEN PLLDIV PLLEN PM PMPMX PWM4MX PWMPIN PWRT PWRTEN "
        "RTCOSC RTCSOSC SSPMX STVR STVREN T1DIG T1OSCMX USBDIV VREGEN WAIT WDPS WDT WDTEN WDTPS WINEN WPCFG WPDIS "
        "WPEND WPFP WRT0 WRT1 WRT2 WRT3 WRT4 WRT5 WRT6 WRT7 WRTB WRTC WRTD XINST");
    std::set<std::string> value_vocabulary = words(
        "0 1 2 3 4 5 6 8 10 12 16 18 19 20 21 22 25 27 28 30 32 42 43 45 46 64 128 256 512 1024 2048 4096 8192 "
        "16384 32768 "
        "ADDR12BIT ADDR16BIT ADDR20BIT ADDR8BIT ALTERNATE ANA B3 BB1K BB256 BB2K BB4K BB512 BB8K BOACTIVE BOHW C1 "
        "CLKDIV2 CLKDIV3 CLKDIV4 DATA16BIT DATA8BIT DEFAULT DIG EC ECCLKOUTH ECCLKOUTL ECCLKOUTM ECH ECIO ECIO6 "
        "ECIOPLL ECIOSWPLL ECIO_EC ECL ECM ECPLL ECPLLIO_EC ECPLL_EC EC_EC EM ERC ERCCLKOUT G2 HIGH HS HSPLL "
        "HSPLL_HS HSSWPLL INTIO1 INTIO2 INTIO67 INTIO7 INTOSC INTOSCIO_EC INTOSCO INTOSCPLL INTOSCPLLO INTOSCREF "
        "INTOSC_EC INTOSC_HS INTOSC_XT IRC IRCCLKOUT IRCIO IRCIO67 IRCIO7 K131 K32 K524 LOW LP M134 M2 M33 M536 M8 "
        "MC MM MP MPB MSK5 MSK7 NOCLKDIV NOSLP OFF ON ON_ACTIVE OSC1 OSC1_PLL2 OSC2_PLL2 OSC2_PLL3 OSC3_PLL3 "
        "OSC3_PLL4 OSC4_PLL6 PAGE_WPFP PORTB PORTBE PORTC PORTE PORTH RA5 RA7 RB3 RB5 RC RC1 RC2 RC3 RC7 RCIO RCIO6 "
        "RD0 RD1 RD4 RD5 RE7 SBORDIS SBORENCTRL SOFT T1OSCREF XM12 XM16 XM20 XT XTPLL_XT XT_XT");
    for (int i = 0; i < 64; ++i)
        value_vocabulary.insert("PAGE_" + std::to_string(i));
    // A word typed twice in the list above would vanish in the set; the size check shows it. The
    // 225 values include the 64 names PAGE_0 to PAGE_63 added by the loop.
    ASSERT_EQ(setting_vocabulary.size(), 102u);
    ASSERT_EQ(value_vocabulary.size(), 225u);

    std::set<std::string> setting_names, value_names;
    std::map<std::string, const char *> storage;  // each distinct text is stored once
    size_t longest = 0;
    // Remembers the first address seen for each content. EXPECT_EQ on two char pointers compares
    // addresses, not characters, so an equal text at a second address fails. Names and
    // descriptions go through the same map, so a text used as both must also be one string.
    auto text = [&](const char *t) {
        auto [it, fresh] = storage.emplace(t, t);
        EXPECT_EQ(it->second, t) << "text stored twice: \"" << t << "\"";
    };
    for (const device_view &d : all_tables())
        for (int i = 0; i < d.count; ++i)
            for_each_setting(d.bytes[i], [&](const config_setting &s) {
                setting_names.insert(s.name);
                text(s.name);
                text(s.description);
                longest = std::max(longest, strlen(s.description));
                std::string n = s.name;
                EXPECT_GE(n.size(), 2u) << n;
                EXPECT_LE(n.size(), 9u) << n;
                EXPECT_TRUE(isupper(static_cast<unsigned char>(n[0]))) << n;
                for (const config_value *v = s.values; v->name; ++v) {
                    value_names.insert(v->name);
                    text(v->name);
                    text(v->description);
                    longest = std::max(longest, strlen(v->description));
                    std::string vn = v->name;
                    EXPECT_GE(vn.size(), 1u);
                    EXPECT_LE(vn.size(), 11u) << vn;
                    for (char c : vn)
                        EXPECT_TRUE(isupper(static_cast<unsigned char>(c)) || isdigit(static_cast<unsigned char>(c)) ||
                                    c == '_')
                            << vn;
                }
                for (char c : n)
                    EXPECT_TRUE(isupper(static_cast<unsigned char>(c)) || isdigit(static_cast<unsigned char>(c)) ||
                                c == '_')
                        << n;
            });
    // Equality works both ways: a name missing from the vocabulary fails, and so does a vocabulary
    // word that no device uses any more.
    EXPECT_EQ(setting_names, setting_vocabulary);
    EXPECT_EQ(value_names, value_vocabulary);
    int numerals = 0;
    for (const std::string &v : value_names)
        numerals += is_numeral(v);
    EXPECT_EQ(numerals, 35);
    EXPECT_EQ(storage.size(), 1194u);
    EXPECT_EQ(longest, 154u);
}

TEST(ConfigTables, AddressRules) {
    int in_config_space = 0, in_program_memory = 0;
    for (const device_view &d : all_tables()) {
        // Strictly ascending addresses also rule out two records for the same byte within a
        // device.
        for (int i = 1; i < d.count; ++i)
            EXPECT_LT(d.bytes[i - 1].address, d.bytes[i].address) << "device " << d.id;
        // Both start true and survive only if every byte of the device lies in the range
        // concerned; one byte outside clears the flag for good.
        bool space = true, flash = true;
        // The multiple of 0x2000 just above the first byte.
        uint32_t top = (d.bytes[0].address / 0x2000 + 1) * 0x2000;
        for (int i = 0; i < d.count; ++i) {
            uint32_t a = d.bytes[i].address;
            space &= a >= 0x300000 && a <= 0x30000D;
            // With a first byte at 0x7FF8, 0x7FF8 / 0x2000 is 3, so `top` is 0x8000 and the window
            // runs from 0x7FF8 to 0x7FFF. It has room for eight bytes, which is the upper limit
            // checked below.
            flash &= a >= top - 8 && a < top;
        }
        // On two bools, != is an exclusive or: a device must fit one of the two places, and
        // neither both nor none.
        EXPECT_TRUE(space != flash) << "device " << d.id;
        if (space) {
            ++in_config_space;
            EXPECT_GE(d.count, 4);
            EXPECT_LE(d.count, 12);
        } else if (flash) {
            ++in_program_memory;
            EXPECT_GE(d.count, 5) << d.id;
            EXPECT_LE(d.count, 8) << d.id;
        }
    }
    EXPECT_EQ(in_config_space, 132);
    EXPECT_EQ(in_program_memory, 77);
}

TEST(ConfigTables, SettingRulesAndIrregularities) {
    int duplicate_patterns = 0, incomplete = 0, off_pattern_defaults = 0;
    std::set<int> overlapping_devices;
    for (const device_view &d : all_tables()) {
        // Kept per device, not per byte. As a name occurs once in a whole device, the first match
        // that find_setting returns is also the only one.
        std::set<std::string> names;
        for (int i = 0; i < d.count; ++i) {
            const config_byte &b = d.bytes[i];
            uint8_t used = 0;
            for_each_setting(b, [&](const config_setting &s) {
                EXPECT_TRUE(names.insert(s.name).second) << "device " << d.id << " repeats " << s.name;
                // Settings of one byte that share mask bits are recorded, not refused; the number
                // of devices where it happens is fixed at the end of the test.
                if (used & s.mask)
                    overlapping_devices.insert(d.id);
                used |= s.mask;
                std::set<std::string> value_names;
                std::set<uint8_t> patterns;
                // `previous` starts at -1 so that a first pattern of 0 passes. Later patterns may
                // repeat but not fall, and repeats are counted below.
                int n = 0, previous = -1;
                bool default_listed = false;
                for (const config_value *v = s.values; v->name; ++v, ++n) {
                    EXPECT_TRUE(value_names.insert(v->name).second) << s.name << "=" << v->name;
                    EXPECT_EQ(v->pattern & ~s.mask, 0) << s.name << "=" << v->name;
                    EXPECT_GE(v->pattern, previous) << s.name << "=" << v->name;
                    previous = v->pattern;
                    patterns.insert(v->pattern);
                    // Patterns stand in their place within the byte and are not shifted down: with
                    // mask 0x0C and value 0x0F the default is 0x0C, and a value with that very
                    // pattern must be listed to match.
                    default_listed |= (b.value & s.mask) == v->pattern;
                }
                duplicate_patterns += patterns.size() != static_cast<size_t>(n);
                // A mask of k set bits allows 2^k patterns. For 0x0C that is 4, so a setting
                // listing three distinct ones counts as incomplete.
                incomplete += patterns.size() != (size_t{1} << __builtin_popcount(s.mask));
                off_pattern_defaults += !default_listed;
            });
        }
    }
    // These exceptions are part of the data, so they are pinned as exact counts: an edit that adds
    // or removes one shows up here even though no single setting is refused for it.
    EXPECT_EQ(duplicate_patterns, 6);
    EXPECT_EQ(incomplete, 162);
    EXPECT_EQ(off_pattern_defaults, 26);
    EXPECT_EQ(overlapping_devices.size(), 2u);
}

TEST(ConfigTables, DefaultDeviceSettings) {
    // The settings that pragma examples use on the compilers' default device.
    const config_byte *byte = nullptr;
    const config_setting *osc = find_setting(330, "OSC", &byte);
    ASSERT_NE(osc, nullptr);
    EXPECT_EQ(byte->address, 0x300001u);
    EXPECT_NE(find_value(osc, "HS"), nullptr);
    const config_setting *wdt = find_setting(330, "WDT");
    ASSERT_NE(wdt, nullptr);
    EXPECT_NE(find_value(wdt, "OFF"), nullptr);
    const config_setting *wdtps = find_setting(330, "WDTPS");
    ASSERT_NE(wdtps, nullptr);
    EXPECT_NE(find_value(wdtps, "32768"), nullptr);
    // 0x8000 is the same number as 32768, yet it is not found, because value names are compared as
    // text.
    EXPECT_EQ(find_value(wdtps, "0x8000"), nullptr);
    // `byte` is used again here. The assertion on `bor` has to come before the address is read,
    // since a failed search would leave it pointing at the byte that held OSC.
    const config_setting *bor = find_setting(330, "BOR", &byte);
    ASSERT_NE(bor, nullptr);
    EXPECT_EQ(byte->address, 0x300002u);
    EXPECT_NE(find_value(bor, "OFF"), nullptr);
    // Names are matched exactly.
    for (const char *bad : {"osc", "Osc", " OSC", "OSC ", "OSC1", "OS"})
        EXPECT_EQ(find_setting(330, bad), nullptr) << bad;
    // Values follow the same rule as settings: the lower-case spelling of the HS found above has
    // no match.
    EXPECT_EQ(find_value(osc, "hs"), nullptr);
}
