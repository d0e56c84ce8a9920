// The device table and the memory geometry of each device.
//
// A device id is 1..447 (0 names no device). The table is constant data:
// there is no current device here and nothing to initialise. Every id-keyed
// query treats an id outside 1..447 as a broken invariant of the caller and
// ends the program through the internal-error routine.
#pragma once

#include <cstdint>

namespace kz {

// ---- device table ----

// The device's instruction set, 1..5 (4 is the kz set).
int getInstSet(int id);
// The device's name as the table holds it; owned by the table, valid for the
// whole run.
const char *getDvsProcName(int id);
// The device's 16-bit type code, written into the object header.
uint16_t getDvsProcType(int id);
// 1 when the device supports the extended instruction mode, else 0.
int supports_extended_mode(int id);
// 1, with the id stored through out, when name equals a device's name with
// the case of ASCII letters ignored (whole string, nothing trimmed); else 0
// with out left unchanged.
int convertDvsProcName(const char *name, int *out);
// The id of the device with this type code (internal error when none has it).
int convertDvsProcType(uint16_t type);
// 1 when some device has this type code, else 0.
int isDvsProcTypeSupported(uint16_t type);

// ---- memory geometry ----

// Bits per program location: 8 on the kz set (byte-addressed), else the
// instruction-word width.
uint32_t getRomWidth(int id);
// Bits per data location: always 8.
uint32_t getRamWidth(int id);
uint32_t getProgramLocations(int id);
uint32_t getLocationsPerPage(int id);
// Program locations divided by locations per page, rounded up.
uint32_t getNumberOfPages(int id);
// The instruction set's highest program address (not the device's last one).
uint32_t getMaxROMAddr(int id);
uint32_t getDataLocations(int id);
uint32_t getLocationsPerBank(int id);
// Data locations divided by locations per bank, rounded up.
uint32_t getNumberOfBanks(int id);
// The instruction set's highest data address.
uint32_t getMaxRAMAddr(int id);
// The largest program and data memories of the devices of the device's
// instruction set: what code for no device in particular may use.
uint32_t getLargestProgramLocations(int id);
uint32_t getLargestDataLocations(int id);
// The address shifted right by the bank shift; only the low 16 bits.
uint32_t getDataBankNumber(int id, uint32_t address);
// The address within its bank.
uint32_t getDataBankOffset(int id, uint32_t address);
// 1 when the address is general-purpose memory: always on the kz set, else
// when its offset within the bank is at least the device's first
// general-purpose offset. Addresses are never compared with any limit.
int isGpr(int id, uint32_t address);

}  // namespace kz
