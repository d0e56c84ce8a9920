// #pragma and #line lines: the record a pragma becomes, and the two
// directive parsers that the scanner calls from its directive condition.
#pragma once

#include "common/srcpos.h"

namespace kz {

struct config_request;

enum { SECTION_PRAGMA = 0, INTERRUPT_PRAGMA = 1, CONFIG_PRAGMA = 2, TMPDATA_PRAGMA = 3 };

// Resources of an interrupt's nosave flags, in their order.
enum {
    NOSAVE_WREG,
    NOSAVE_BSR,
    NOSAVE_STATUS,
    NOSAVE_FSR0,
    NOSAVE_PROD,
    NOSAVE_TBLPTR,
    NOSAVE_TBLPTRU,
    NOSAVE_TABLAT,
    NOSAVE_TMPDATA,
    NOSAVE_MATH_DATA,
    NOSAVE_PCLATH,
    NOSAVE_PCLATU,
    NOSAVE_COUNT
};

// Resources of an interrupt's save flags, in their order.
enum {
    SAVE_WREG,
    SAVE_BSR,
    SAVE_STATUS,
    SAVE_FSR0,
    SAVE_FSR2,
    SAVE_PROD,
    SAVE_TBLPTR,
    SAVE_TBLPTRU,
    SAVE_TABLAT,
    SAVE_TMPDATA,
    SAVE_MATH_DATA,
    SAVE_PCLATH,
    SAVE_PCLATU,
    SAVE_COUNT
};

enum { SAVE_ITEM_SYMBOL = 0, SAVE_ITEM_SECTION = 1 };

// One entry of an interrupt's save list; the list is in reverse source order.
struct save_item {
    int kind;    // SAVE_ITEM_SYMBOL or SAVE_ITEM_SECTION
    char *name;  // own copy
    save_item *next;
};

// One parsed #pragma. Zero-filled; it travels whole as the value of one
// PRAGMA token and then as the payload of an H_PRAGMA node.
struct pragma_record {
    int kind;    // SECTION_PRAGMA ..
    long line;   // line of the pragma
    char *file;  // own copy of the source file name
    union {
        struct {
            int kind;         // 1 code, 2 idata, 3 udata, 4 romdata
            char *name;       // own copy; null returns to the default section
            int overlay;
            int share;        // always 0
            int access;
            int has_address;  // an address was given
            long address;
        } section;
        struct {
            char *function;     // own copy
            char *tmp_section;  // section for the function's temporaries, or null
            int high_priority;  // 1 for interrupt, 0 for interruptlow
            int section_item;   // a section(...) item appeared in the save list
            save_item *save_list;
            int nosave[NOSAVE_COUNT];
            int save[SAVE_COUNT];
        } interrupt;
        struct {
            config_request *requests;  // the last parsed first
        } config;
        struct {
            char *name;  // own copy, or null
        } tmpdata;
    } u;
};

// The locations the compiler saves and restores itself, ended by null (and
// __RETVAL0 where the math data lie in it).
extern const char *const compiler_managed_locations[];

// The token read ahead by the directive parsers, -1 when none.
extern int yylookahead;
// Reads a token when none is held; tells whether the held one is tok.
bool match(int tok);
// Reads the next token into the lookahead.
void advance();
// Forgets the lookahead.
void resetlookahead();

// Whether the held token (read first when none is held) ends the directive
// line: its line end, or the end of the input.
bool at_directive_end();
// Reads tokens up to and including the line end.
void skip_directive_line();
// Posts a numbered diagnostic at the directive's line, also when the line
// end behind it has been read already.
void post_directive_error(int number, ...);
// Posts a numbered diagnostic at another position and returns to the
// current one.
void post_error_at(src_pos pos, int number, ...);

// Parses the rest of a #pragma line into record; 1 when the record is to be
// handed to the parser, 0 when nothing is.
int pragma_directive(pragma_record *record);
// Parses the rest of a #line line.
void line_directive();

}  // namespace kz
