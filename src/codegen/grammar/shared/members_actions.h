// Action templates of the structure-member rules. A member of an aggregate
// at a known location is that location plus the member offset and costs no
// code; a member of an aggregate behind FSR0 or TBLPTR moves the pointer
// register on by the member offset.
#pragma once

namespace kz {

struct pcodell_t;

// The pointer register an aggregate is reached through.
enum { MEMBER_FSR0 = 0, MEMBER_NEAR_ROM = 1, MEMBER_FAR_ROM = 2 };

// The member as a variable: the base's location plus the member offset of
// the node's member operator; an aggregate member gets its own size.
void member_variable(pcodell_t *p, int aggregate);
// The member left behind the pointer register, which is bumped by the
// member offset of the node's member operator.
void member_behind(pcodell_t *p, int reg, int aggregate);
// The member's address as a value: the pointer register bumped by the
// node's member offset, then copied into the destination unless the
// destination is the register itself.
void member_address_value(pcodell_t *p, int reg);

}  // namespace kz
