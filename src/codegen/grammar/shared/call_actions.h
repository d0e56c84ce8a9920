// Actions of the argument chain and the call sequence.
//
// Arguments are pushed on the software stack through POSTINC1 in the order
// of the chain, innermost entry first and each value low byte first, so the
// callee finds its first parameter at frame slot [0]. Every pushed byte gets
// a stack-usage record of +1 on its pushing instruction. A call saves the
// live temporaries first (a marker the temporaries pass replaces), pushes
// the arguments, calls, copies an aggregate result where one is wanted,
// releases what it pushed or reserved, and restores the temporaries.
#pragma once

#include "codegen/grammar/shared/core_actions.h"

namespace kz {

struct pcodell_t;
struct ocode_t;

// How an argument value reaches the stack.
enum {
    ARG_PUSHED,        // marg: the value's own code pushed it
    ARG_ZERO,          // an I_CNST8 whose low byte is 0: CLRF POSTINC1
    ARG_ONES,          // an I_CNST8 whose low byte is 0xFF: SETF POSTINC1
    ARG_GCNST,         // a general constant, byte by byte
    ARG_STACK,         // a frame slot: MOVSF [k+i],POSTINC1
    ARG_W,             // W: MOVWF POSTINC1
    ARG_FSR0,          // behind FSR0: MOVFF POSTINC0 .. INDF0,POSTINC1
    ARG_BANKED,        // a RAM variable: MOVFF K+i,POSTINC1
    ARG_TBLPTR,        // behind TBLPTR: TBLRD*+ .. TBLRD*, MOVFF TABLAT,POSTINC1
    ARG_ZEXT_STACK,    // a zero-extended frame byte: MOVSF [k],POSTINC1; CLRF POSTINC1
    ARG_W_ZE,          // W with a zero high byte: MOVWF POSTINC1; CLRF POSTINC1
    ARG_SLOT_ADDRESS,  // the 16-bit address of a frame slot
    ARG_SLOT_ADDRESS_SHORT,  // the same, FSR2H copied as the high byte when the stack lies in one bank
};

// How the callee is reached.
enum {
    CALLEE_ROM,        // prom24: CALL of the address
    CALLEE_P16_NEAR,   // a 16-bit function pointer in access RAM
    CALLEE_P24_NEAR,   // a 24-bit one in access RAM
    CALLEE_P16_FAR,    // a 16-bit one in banked RAM
    CALLEE_P24_FAR,    // a 24-bit one in banked RAM
};

// What becomes of the call's result.
enum {
    CALL_RESULT_REGISTER,   // none, or left where the function returned it (W, PRODL:PRODH, __RETVAL0)
    CALL_RESULT_DISCARDED,  // an aggregate nobody reads: room reserved, nothing copied
    CALL_RESULT_COPIED,     // an aggregate copied from FSR0 into the destination handed down
    CALL_RESULT_MEMBER,     // an aggregate copied into a fresh temporary whose member is addressed
};

// args: I_NOP, the end of the chain: a cleared record.
void args_end(pcodell_t *p);
// args: I_ARGNOP(args,stmt): the statement's code, nothing pushed.
void args_statement(pcodell_t *p);
// args: I_ARGn(args,X): X's n bytes pushed after the earlier arguments.
void push_argument(pcodell_t *p, int how, int n);
// One pushed byte: the fragment that pushes it, recorded as +1 on its last
// instruction, appended to list.
ocode_t *pushed(ocode_t *list, ocode_t *fragment);
// The n bytes of value v pushed the way `how` says (an ARG_* kind), low
// byte first, each recorded +1, appended to list. A value behind FSR0 or
// TBLPTR is read upward; past_end leaves the pointer past its last byte,
// else on it.
ocode_t *push_value(ocode_t *list, const attrib_record *v, int how, int n, bool past_end, const pcodell_t *p);
// marg: X, an operand pushed for a call: X's n bytes on the stack, a value
// behind a pointer register read to its end.
void push_operand(pcodell_t *p, int how, int n);
// marg: I_CnTOmU(marg): the pushed operand widened by zero bytes.
void widen_operand(pcodell_t *p, int zero_bytes);
// args: I_ARGX(args,X): an aggregate pushed byte by byte from where it
// lies (LOC_FSR0, LOC_BANKED, LOC_TBLPTR).
void push_aggregate(pcodell_t *p, int from);
// In-order of args: I_ARGX(args,rvXram16): the aggregate computed into a
// fresh temporary of its size.
void aggregate_argument_temp(pcodell_t *p);

// Pre-order of every call rule: the temporaries saved first.
void call_save_temps(pcodell_t *p);
// The call sequence through the callee kind, with the result's treatment.
void call_function(pcodell_t *p, int callee, int result);

}  // namespace kz
