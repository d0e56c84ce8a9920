// The device table and geometry queries, checked against every rule the
// table data must keep, so that a wrong edit of the data fails here.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "devices/mgproc.h"

using namespace kz;

namespace {

// Ids run from 1 to 447 with both ends valid, hence id <= kDevices in the loops. The counts per
// set must add up to it: 155 + 11 + 56 + 213 + 12 = 447.
constexpr int kDevices = 447;

std::string upper(std::string s) {
    for (char &c : s)
        c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
    return s;
}

std::string lower(std::string s) {
    for (char &c : s)
        c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
    return s;
}

// Expands {first, last} ranges into a set of ids.
std::set<int> ids_of(std::vector<std::pair<int, int>> ranges) {
    std::set<int> ids;
    for (auto [first, last] : ranges)
        for (int i = first; i <= last; ++i)
            ids.insert(i);
    return ids;
}

// The instruction set each id must have.
int expected_set(int id) {
    static const std::set<int> set2 = ids_of({{219, 229}});
    // The ranges hold 16 + 2 + 5 + 7 + 7 + 10 + 6 + 1 + 2 = 56 ids, the count demanded for set 3
    // below. Both ends belong to a range, so {204, 204} is a single id.
    static const std::set<int> set3 = ids_of({{2, 17}, {20, 21}, {24, 28}, {40, 46}, {50, 56},
                                              {111, 120}, {135, 140}, {204, 204}, {443, 444}});
    static const std::set<int> set5 = ids_of({{129, 134}, {208, 213}});
    // 230 to 442 is 213 ids. None of the three lists reaches into them, so the order of these
    // checks does not alter the answer.
    if (id >= 230 && id <= 442)
        return 4;
    if (set2.count(id))
        return 2;
    if (set3.count(id))
        return 3;
    if (set5.count(id))
        return 5;
    return 1;
}

// Ids of set 4 for which supports_extended_mode gives 0, built once on the first call. The range
// gives 9 ids and the list 37, which makes 46 and leaves 213 - 46 = 167 with support. A number
// listed twice would bring the size below 46.
const std::set<int> &kz_without_extended() {
    static const std::set<int> ids = [] {
        std::set<int> s = ids_of({{230, 238}});
        for (int i : {240, 246, 248, 250, 253, 256, 257, 261, 269, 273, 276, 292, 294, 296, 299, 302,
                      303, 307, 315, 319, 322, 348, 349, 351, 357, 358, 362, 372, 390, 391, 393, 399,
                      400, 404, 414, 441, 442})
            s.insert(i);
        return s;
    }();
    return ids;
}

// Counts how many devices of one set give each result of query. A result that no device gives has
// no key, so comparing whole maps catches an unexpected value as well as a wrong count.
template <typename T>
std::map<T, int> histogram_of(int set, T (*query)(int)) {
    std::map<T, int> h;
    for (int id = 1; id <= kDevices; ++id)
        if (getInstSet(id) == set)
            ++h[query(id)];
    return h;
}

// The lowest general-purpose offset of a device outside the kz set, found
// through isGpr on bank 0.
uint32_t first_gpr_offset(int id) {
    // An offset below the bank size is also an address in bank 0, so isGpr can take it directly.
    // If no offset qualifies, the result is the bank size, one past the last offset.
    uint32_t off = 0;
    while (off < getLocationsPerBank(id) && !isGpr(id, off))
        ++off;
    return off;
}

}  // namespace

TEST(DeviceTable, InstructionSetByIdAndCounts) {
    std::map<int, int> per_set;
    for (int id = 1; id <= kDevices; ++id) {
        EXPECT_EQ(getInstSet(id), expected_set(id)) << "id " << id;
        ++per_set[getInstSet(id)];
    }
    EXPECT_EQ(per_set, (std::map<int, int>{{1, 155}, {2, 11}, {3, 56}, {4, 213}, {5, 12}}));
}

TEST(DeviceTable, ExtendedModeSupportById) {
    EXPECT_EQ(kz_without_extended().size(), 46u);
    int with = 0;
    for (int id = 1; id <= kDevices; ++id) {
        bool expected = id >= 230 && id <= 442 && !kz_without_extended().count(id);
        EXPECT_EQ(supports_extended_mode(id), expected ? 1 : 0) << "id " << id;
        if (supports_extended_mode(id)) {
            ++with;
            EXPECT_EQ(getInstSet(id), 4);
        }
    }
    EXPECT_EQ(with, 167);
    // The default device of the compilers and the four without LFSR.
    EXPECT_EQ(getInstSet(330), 4);
    EXPECT_EQ(supports_extended_mode(330), 1);
    for (int id = 230; id <= 233; ++id) {
        EXPECT_EQ(getInstSet(id), 4);
        EXPECT_EQ(supports_extended_mode(id), 0);
    }
}

TEST(DeviceTable, NamesAreWellFormedAndUnique) {
    // Holds the names in upper case, so names that differ only in case count as duplicates: the
    // lookup ignores case and could not tell them apart.
    std::set<std::string> folded;
    int with_lower = 0;
    for (int id = 1; id <= kDevices; ++id) {
        std::string name = getDvsProcName(id);
        EXPECT_GE(name.size(), 5u) << name;
        EXPECT_LE(name.size(), 9u) << name;
        bool has_lower = false;
        for (char c : name) {
            EXPECT_TRUE(isdigit(static_cast<unsigned char>(c)) || isalpha(static_cast<unsigned char>(c)))
                << name;
            has_lower |= islower(static_cast<unsigned char>(c)) != 0;
        }
        if (has_lower) {
            ++with_lower;
            EXPECT_TRUE(islower(static_cast<unsigned char>(name[0]))) << name;
        }
        // The lookup test expects this word to be refused in upper, lower and mixed case, so no
        // name may fold to it.
        EXPECT_NE(upper(name), "KZCXX");
        EXPECT_TRUE(folded.insert(upper(name)).second) << "duplicate name " << name;
    }
    EXPECT_EQ(with_lower, 2);
}

TEST(DeviceTable, IdsFollowTheNamesInThreeRuns) {
    for (int id = 1; id <= kDevices; ++id) {
        bool letter = isalpha(static_cast<unsigned char>(getDvsProcName(id)[0])) != 0;
        EXPECT_EQ(letter, id <= 7 || id >= 441) << "id " << id;
    }
    // Sorted order holds only inside a run: stopping at id < last leaves the steps from 7 to 8 and
    // from 440 to 441 uncompared. A new device has to go in at its sorted place.
    for (auto [first, last] : {std::pair{1, 7}, std::pair{8, 440}, std::pair{441, 447}})
        for (int id = first; id < last; ++id)
            EXPECT_LT(upper(getDvsProcName(id)), upper(getDvsProcName(id + 1))) << "ids " << id;
}

TEST(DeviceTable, TypeCodesAreUniqueAndInRange) {
    std::set<uint16_t> codes;
    for (int id = 1; id <= kDevices; ++id) {
        // The code must lead back to its id, which works only while no two ids share a code. The
        // bounds also keep 0 and 0xFFFF free, the two codes that must be reported as unsupported.
        uint16_t code = getDvsProcType(id);
        EXPECT_GE(code, 0x0500) << "id " << id;
        EXPECT_LE(code, 0xF946) << "id " << id;
        EXPECT_TRUE(codes.insert(code).second) << "duplicate code for id " << id;
        EXPECT_EQ(convertDvsProcType(code), id);
        EXPECT_EQ(isDvsProcTypeSupported(code), 1);
    }
    EXPECT_EQ(isDvsProcTypeSupported(0), 0);
    EXPECT_EQ(isDvsProcTypeSupported(0xFFFF), 0);
}

TEST(DeviceTable, NameLookupIgnoresCaseOnly) {
    for (int id = 1; id <= kDevices; ++id) {
        std::string name = getDvsProcName(id);
        for (const std::string &typed : {name, lower(name), upper(name)}) {
            // -5 is no valid id, so a lookup that returns 1 without writing out is caught.
            int out = -5;
            EXPECT_EQ(convertDvsProcName(typed.c_str(), &out), 1) << typed;
            EXPECT_EQ(out, id) << typed;
        }
        // The stored name is the table's, whatever the user typed.
        int out = 0;
        convertDvsProcName(lower(name).c_str(), &out);
        EXPECT_STREQ(getDvsProcName(out), name.c_str());
    }
    std::string some = getDvsProcName(330);
    // Nothing is trimmed and no part of a name is enough: an extra space or letter at either end
    // spoils the match, and so does a missing last letter. A refused name must leave out
    // untouched, which the preset 12345 shows.
    for (const std::string &bad : {" " + some, some + " ", "Vesk" + some, "Vesk " + some, some + "X",
                                   some.substr(0, some.size() - 1), std::string(""),
                                   std::string("KZCXX"), std::string("kzcxx"), std::string("KzCxX"),
                                   some + '\t'}) {
        int out = 12345;
        EXPECT_EQ(convertDvsProcName(bad.c_str(), &out), 0) << "'" << bad << "'";
        EXPECT_EQ(out, 12345);
    }
}

TEST(DeviceGeometry, PerSetConstants) {
    struct expect {
        uint32_t rom_width, per_page, max_rom, per_bank, max_ram;
    };
    // These values depend on the set alone. The highest program address ends a whole number of
    // pages: for set 1, 0x1FFF + 1 = 8192 is 4 pages of 2048.
    const std::map<int, expect> by_set = {
        {4, {8, 0x200000, 0x1FFFFF, 256, 0xFFF}}, {2, {16, 8192, 0xFFFF, 256, 0xFFF}},
        {1, {14, 2048, 0x1FFF, 128, 0x1FF}},     {5, {14, 2048, 0x7FFF, 128, 0x7FF}},
        {3, {12, 512, 0x7FF, 32, 0x7F}},
    };
    for (int id = 1; id <= kDevices; ++id) {
        const expect &e = by_set.at(getInstSet(id));
        EXPECT_EQ(getRomWidth(id), e.rom_width) << id;
        EXPECT_EQ(getRamWidth(id), 8u) << id;
        EXPECT_EQ(getLocationsPerPage(id), e.per_page) << id;
        EXPECT_EQ(getMaxROMAddr(id), e.max_rom) << id;
        EXPECT_EQ(getLocationsPerBank(id), e.per_bank) << id;
        EXPECT_EQ(getMaxRAMAddr(id), e.max_ram) << id;
        uint32_t p = getProgramLocations(id), d = getDataLocations(id);
        // Both counts round up. 6144 locations in pages of 2048 give (6144 + 2047) / 2048 = 3,
        // 3968 in banks of 256 give 4223 / 256 = 16, and 0 program locations give 0 pages.
        EXPECT_EQ(getNumberOfPages(id), (p + e.per_page - 1) / e.per_page) << id;
        EXPECT_EQ(getNumberOfBanks(id), (d + e.per_bank - 1) / e.per_bank) << id;
        EXPECT_GE(getNumberOfBanks(id), 1u) << id;
        EXPECT_LE(getNumberOfBanks(id), 32u) << id;
        // The bank split puts every address back together.
        for (uint32_t a : {0u, 0x47u, 0x19Fu, 0x1A0u, d - 1, 0xFFFFu}) {
            // Bank sizes are powers of two, so the number of trailing zeros is the shift: 128
            // gives 7. Then 0x1A0 = 416 splits into bank 416 >> 7 = 3 and offset 416 % 128 = 32.
            uint32_t shift = __builtin_ctz(e.per_bank);
            EXPECT_EQ(getDataBankNumber(id, a), (a >> shift) & 0xFFFF);
            EXPECT_EQ(getDataBankOffset(id, a), a % e.per_bank);
        }
    }
}

TEST(DeviceGeometry, SizeHistograms) {
    using H = std::map<uint32_t, int>;
    // The counts add up to the devices of the set, here 213, so changing one device's size alters
    // two entries.
    EXPECT_EQ(histogram_of(4, getProgramLocations),
              (H{{0, 2}, {4096, 6}, {8184, 2}, {8192, 20}, {12288, 2}, {16376, 4}, {16384, 40},
                 {24576, 2}, {32760, 6}, {32768, 39}, {49152, 11}, {65528, 11}, {65536, 25},
                 {81920, 2}, {98296, 7}, {98304, 6}, {131064, 9}, {131072, 6}, {2097152, 13}}));
    EXPECT_EQ(histogram_of(4, getDataLocations),
              (H{{256, 7}, {512, 17}, {640, 2}, {768, 34}, {1024, 12}, {1408, 2}, {1536, 20},
                 {2048, 14}, {3328, 14}, {3840, 8}, {3936, 75}, {3968, 8}}));
    // Follows from the data sizes in banks of 256: 640 and 768 both need 3, hence 2 + 34 = 36, and
    // 3936 and 3968 both need 16, hence 75 + 8 = 83.
    EXPECT_EQ(histogram_of(4, getNumberOfBanks),
              (H{{1, 7}, {2, 17}, {3, 36}, {4, 12}, {6, 22}, {8, 14}, {13, 14}, {15, 8}, {16, 83}}));
    // One page of 2097152 holds even the largest program memory of this set, so only the two
    // devices with none differ.
    EXPECT_EQ(histogram_of(4, getNumberOfPages), (H{{0, 2}, {1, 211}}));

    EXPECT_EQ(histogram_of(1, getProgramLocations),
              (H{{512, 8}, {1024, 32}, {2048, 46}, {4096, 45}, {6144, 2}, {8192, 22}}));
    EXPECT_EQ(histogram_of(1, getDataLocations), (H{{128, 1}, {256, 74}, {512, 80}}));
    EXPECT_EQ(histogram_of(1, first_gpr_offset), (H{{0x0C, 6}, {0x20, 139}, {0x40, 10}}));

    EXPECT_EQ(histogram_of(2, getProgramLocations), (H{{2048, 3}, {4096, 2}, {8192, 2}, {16384, 4}}));
    EXPECT_EQ(histogram_of(2, getDataLocations), (H{{1024, 6}, {2048, 5}}));
    EXPECT_EQ(histogram_of(2, first_gpr_offset), (H{{0x20, 11}}));

    EXPECT_EQ(histogram_of(3, getProgramLocations),
              (H{{256, 3}, {384, 1}, {512, 20}, {1024, 20}, {2048, 12}}));
    EXPECT_EQ(histogram_of(3, getDataLocations), (H{{32, 27}, {64, 10}, {80, 1}, {128, 17}, {256, 1}}));
    EXPECT_EQ(histogram_of(3, first_gpr_offset),
              (H{{0x07, 16}, {0x08, 29}, {0x09, 1}, {0x0A, 3}, {0x0D, 3}, {0x10, 4}}));

    EXPECT_EQ(histogram_of(5, getProgramLocations), (H{{4096, 4}, {8192, 4}, {16384, 4}}));
    EXPECT_EQ(histogram_of(5, getDataLocations), (H{{4096, 12}}));
    EXPECT_EQ(histogram_of(5, getNumberOfBanks), (H{{32, 12}}));
    EXPECT_EQ(histogram_of(5, first_gpr_offset), (H{{0x20, 12}}));
}

TEST(DeviceGeometry, TellingDevices) {
    for (int id : {234, 236}) {
        EXPECT_EQ(getProgramLocations(id), 0u);
        EXPECT_EQ(getNumberOfPages(id), 0u);
    }
    EXPECT_EQ(getProgramLocations(330), 65536u);
    EXPECT_EQ(getNumberOfPages(330), 1u);
    EXPECT_EQ(getDataLocations(330), 3968u);
    EXPECT_EQ(getNumberOfBanks(330), 16u);
}

TEST(DeviceGeometry, AddressSplitAndGeneralPurpose) {
    // kz set: every address is general-purpose, none is compared with a limit.
    EXPECT_EQ(getDataBankNumber(330, 0xF80), 15u);
    EXPECT_EQ(getDataBankOffset(330, 0xF80), 0x80u);
    // The bank number is cut to 16 bits: 0xFFFFFFFF >> 8 is 0xFFFFFF, which leaves 0xFFFF.
    EXPECT_EQ(getDataBankNumber(330, 0xFFFFFFFFu), 0xFFFFu);
    EXPECT_EQ(getDataBankOffset(330, 0xFFFFFFFFu), 0xFFu);
    EXPECT_EQ(getDataBankNumber(330, 0x1000), 16u);
    EXPECT_EQ(getDataBankOffset(330, 0x1000), 0u);
    for (uint32_t a : {0u, 0xF80u, 0xFFFu, 0x1000u, 0xFFFFFFFFu})
        EXPECT_EQ(isGpr(330, a), 1) << a;

    // The two devices are picked by property, not by id. 0 means not found yet, and the asserts
    // after the loop must stop the test then, because id 0 is an internal error in the queries.
    int kx = 0, kx5 = 0;
    for (int id = 1; id <= kDevices && (!kx || !kx5); ++id) {
        if (!kx && getInstSet(id) == 1 && first_gpr_offset(id) == 0x20)
            kx = id;
        if (!kx5 && getInstSet(id) == 3)
            kx5 = id;
    }
    ASSERT_NE(kx, 0);
    ASSERT_NE(kx5, 0);
    EXPECT_EQ(getDataBankNumber(kx, 0x1A0), 3u);
    EXPECT_EQ(getDataBankOffset(kx, 0x1A0), 0x20u);
    EXPECT_EQ(isGpr(kx, 0x1A0), 1);
    // One address lower the answer flips: 0x19F is 3 * 128 + 0x1F, just under the 0x20 where the
    // general-purpose area starts.
    EXPECT_EQ(getDataBankNumber(kx, 0x19F), 3u);
    EXPECT_EQ(getDataBankOffset(kx, 0x19F), 0x1Fu);
    EXPECT_EQ(isGpr(kx, 0x19F), 0);
    EXPECT_EQ(getDataBankNumber(kx5, 0x47), 2u);
    EXPECT_EQ(getDataBankOffset(kx5, 0x47), 7u);
}

// The pairs repeat the highest keys of SizeHistograms, program size first, so a larger device
// means an edit in both tests.
TEST(DeviceGeometry, LargestMemoriesOfEachSet) {
    // The largest of each set's devices, whichever device of the set asks.
    const std::map<int, std::pair<uint32_t, uint32_t>> by_set = {
        {4, {2097152, 3968}}, {1, {8192, 512}}, {2, {16384, 2048}}, {3, {2048, 256}}, {5, {16384, 4096}},
    };
    for (int id = 1; id <= kDevices; ++id) {
        const auto &largest = by_set.at(getInstSet(id));
        EXPECT_EQ(getLargestProgramLocations(id), largest.first) << id;
        EXPECT_EQ(getLargestDataLocations(id), largest.second) << id;
    }
}

// Each EXPECT_DEATH runs its call in a child process and passes if that process dies with the text
// on stderr, so the test itself survives the errors.
TEST(DeviceTableDeathTest, BadIdsAreInternalErrors) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const char *internal = "Internal compiler error";
    for (int id : {0, -1, 448}) {
        EXPECT_DEATH(getInstSet(id), internal);
        EXPECT_DEATH(getDvsProcName(id), internal);
        EXPECT_DEATH(getDvsProcType(id), internal);
        EXPECT_DEATH(supports_extended_mode(id), internal);
        EXPECT_DEATH(getRomWidth(id), internal);
        EXPECT_DEATH(getRamWidth(id), internal);
        EXPECT_DEATH(getProgramLocations(id), internal);
        EXPECT_DEATH(getLocationsPerPage(id), internal);
        EXPECT_DEATH(getNumberOfPages(id), internal);
        EXPECT_DEATH(getMaxROMAddr(id), internal);
        EXPECT_DEATH(getDataLocations(id), internal);
        EXPECT_DEATH(getLocationsPerBank(id), internal);
        EXPECT_DEATH(getNumberOfBanks(id), internal);
        EXPECT_DEATH(getMaxRAMAddr(id), internal);
        EXPECT_DEATH(getDataBankNumber(id, 0), internal);
        EXPECT_DEATH(getDataBankOffset(id, 0), internal);
        EXPECT_DEATH(isGpr(id, 0), internal);
        EXPECT_DEATH(getLargestProgramLocations(id), internal);
        EXPECT_DEATH(getLargestDataLocations(id), internal);
    }
    // isDvsProcTypeSupported answers 0 for this code, while the conversion dies on it, so a caller
    // with an unchecked code has to ask first.
    EXPECT_DEATH(convertDvsProcType(0), internal);
    // Ids 1 and 447 answer every query.
    for (int id : {1, 447}) {
        EXPECT_NE(getDvsProcName(id), nullptr);
        EXPECT_GE(getNumberOfBanks(id), 1u);
        isGpr(id, 0);
    }
}
