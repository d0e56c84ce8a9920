// The device table and the memory geometry of each device.
#include "devices/mgproc.h"

#include "common/assert.h"

namespace kz {

namespace {

struct device_row {
    const char *name;
    uint16_t type;
    // Must be 1 to 5, because sSet subtracts 1 and indexes s_set_geometry with no check of its
    // own.
    int inst_set;
    int extended;
    uint32_t program_locations;
    uint32_t data_locations;
    uint32_t first_gpr_offset;  // unused on the kz set
};

// Row n - 1 is device id n. The rows come from data/devices.tsv.
const device_row s_devices[] = {
#include "devices/devices_table.inc"
};

// Also the highest valid device id, since an id is a row's position plus 1. Inserting a row
// anywhere but at the end renumbers the devices after it.
constexpr int s_device_count = sizeof(s_devices) / sizeof(s_devices[0]);
static_assert(s_device_count == 447, "the device table has 447 rows");

// Geometry that depends on the instruction set alone.
struct set_geometry {
    uint32_t rom_width;
    uint32_t locations_per_page;
    uint32_t max_rom_addr;
    uint32_t locations_per_bank;
    // The base-2 logarithm of locations_per_bank, which must be a power of two: 128 goes with 7,
    // 32 with 5. getDataBankNumber uses the shift and getDataBankOffset the size, so the two must
    // change together.
    uint32_t bank_shift;
    uint32_t max_ram_addr;
};

// Indexed by instruction set - 1.
const set_geometry s_set_geometry[5] = {
    {14, 2048, 0x1FFF, 128, 7, 0x1FF},        // 1
    {16, 8192, 0xFFFF, 256, 8, 0xFFF},        // 2
    {12, 512, 0x7FF, 32, 5, 0x7F},            // 3
    {8, 0x200000, 0x1FFFFF, 256, 8, 0xFFF},   // 4, the kz set
    {14, 2048, 0x7FFF, 128, 7, 0x7FF},        // 5
};

constexpr int s_kz_set = 4;

// The public queries by id reach the table through here, so this one check covers them. Id 0 fails
// it.
const device_row &sRow(int id) {
    KZ_ASSERT(id >= 1 && id <= s_device_count);
    return s_devices[id - 1];
}

const set_geometry &sSet(int id) {
    return s_set_geometry[sRow(id).inst_set - 1];
}

char sFold(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

bool sSameName(const char *a, const char *b) {
    for (; *a && *b; ++a, ++b)
        if (sFold(*a) != sFold(*b))
            return false;
    // The loop ends when either name does, so this is true only if both ended together; a mere
    // prefix does not match.
    return *a == *b;
}

// Adds the remainder test instead of computing n + d - 1, which could overflow. 2049 over 2048
// gives 1 + 1 = 2, and 0 gives 0.
uint32_t sRoundUpDiv(uint32_t n, uint32_t d) {
    return n / d + (n % d != 0);
}

// The largest value of a geometry column among the devices of the device's
// instruction set.
uint32_t sLargest(int id, uint32_t device_row::*column) {
    int set = sRow(id).inst_set;
    uint32_t largest = 0;
    for (const device_row &row : s_devices)
        if (row.inst_set == set && row.*column > largest) largest = row.*column;
    return largest;
}

}  // namespace

int getInstSet(int id) {
    return sRow(id).inst_set;
}

const char *getDvsProcName(int id) {
    return sRow(id).name;
}

uint16_t getDvsProcType(int id) {
    return sRow(id).type;
}

int supports_extended_mode(int id) {
    return sRow(id).extended;
}

// Ignores ASCII case. On failure *out is left untouched.
int convertDvsProcName(const char *name, int *out) {
    for (int i = 0; i < s_device_count; ++i) {
        if (sSameName(name, s_devices[i].name)) {
            *out = i + 1;
            return 1;
        }
    }
    return 0;
}

// The first row with the code wins if several share it. An unknown code fails the assertion, so
// callers unsure of a code should ask isDvsProcTypeSupported first.
int convertDvsProcType(uint16_t type) {
    for (int i = 0; i < s_device_count; ++i)
        if (s_devices[i].type == type)
            return i + 1;
    KZ_ASSERT(!"no device has this type code");
    return 0;
}

int isDvsProcTypeSupported(uint16_t type) {
    for (int i = 0; i < s_device_count; ++i)
        if (s_devices[i].type == type)
            return 1;
    return 0;
}

uint32_t getRomWidth(int id) {
    return sSet(id).rom_width;
}

uint32_t getRamWidth(int id) {
    // Called only for its check of the id; the result is the same for every device.
    sRow(id);
    return 8;
}

uint32_t getProgramLocations(int id) {
    return sRow(id).program_locations;
}

uint32_t getLocationsPerPage(int id) {
    return sSet(id).locations_per_page;
}

uint32_t getNumberOfPages(int id) {
    return sRoundUpDiv(sRow(id).program_locations, sSet(id).locations_per_page);
}

uint32_t getMaxROMAddr(int id) {
    return sSet(id).max_rom_addr;
}

uint32_t getDataLocations(int id) {
    return sRow(id).data_locations;
}

uint32_t getLocationsPerBank(int id) {
    return sSet(id).locations_per_bank;
}

uint32_t getNumberOfBanks(int id) {
    return sRoundUpDiv(sRow(id).data_locations, sSet(id).locations_per_bank);
}

uint32_t getMaxRAMAddr(int id) {
    return sSet(id).max_ram_addr;
}

uint32_t getLargestProgramLocations(int id) {
    return sLargest(id, &device_row::program_locations);
}

uint32_t getLargestDataLocations(int id) {
    return sLargest(id, &device_row::data_locations);
}

uint32_t getDataBankNumber(int id, uint32_t address) {
    // In a set with 128-location banks, address 0xA5 gives bank 1 here and offset 0x25 from
    // getDataBankOffset.
    return (address >> sSet(id).bank_shift) & 0xFFFFu;
}

uint32_t getDataBankOffset(int id, uint32_t address) {
    return address & (sSet(id).locations_per_bank - 1);
}

int isGpr(int id, uint32_t address) {
    const device_row &row = sRow(id);
    // Every address counts on this set, with no range check.
    if (row.inst_set == s_kz_set)
        return 1;
    // The threshold is relative to the bank, so it applies alike in each one: with a first offset
    // of 0x20 and 128-location banks, 0xA5 qualifies (0x25) and 0x85 does not (0x05).
    return getDataBankOffset(id, address) >= row.first_gpr_offset;
}

}  // namespace kz
