// #pragma and #line lines, read token by token through the scanner while
// it is in its directive condition.
#include "frontend/pragma.h"
#include "common/alloc.h"

#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/cerror.h"
#include "common/list.h"
#include "common/platform.h"
#include "common/strutil.h"
#include "devices/config_info.h"
#include "devices/mgproc.h"
#include "frontend/cparse.h"
#include "frontend/cparse_tokens.h"
#include "frontend/pragma_config.h"
#include "frontend/scan.h"
#include "frontend/varlocate.h"
#include "options/build.h"
#include "options/options.h"

namespace kz {

const char *const compiler_managed_locations[] = {
    "PROD",   "PRODL", "PRODH", "TABLAT", "TBLPTR", "TBLPTRL", "TBLPTRH", "TBLPTRU", "PCLATH", "PCLATU",
    "STATUS", "WREG",  "BSR",   "FSR0",   "FSR0L",  "FSR0H",   "FSR1",    "FSR1L",   "FSR1H",  "FSR2",
    "FSR2L",  "FSR2H", "PCL",   nullptr};

int yylookahead = -1;

bool match(int tok) {
    if (yylookahead == -1) yylookahead = yylex();
    return yylookahead == tok;
}


void advance() { yylookahead = yylex(); }

void resetlookahead() { yylookahead = -1; }

bool at_directive_end() {
    if (yylookahead == -1) yylookahead = yylex();
    return yylookahead == DIRECTIVE_END_TOKEN || yylookahead <= 0;
}

void skip_directive_line() {
    while (!at_directive_end()) advance();
}

namespace {

void s_vpost_at(long line, const std::string &file, int number, va_list args) {
    long saved_line = yylineno;
    std::string saved_file = yyfilename;
    yylineno = line;
    yyfilename = file;
    try {
        vpost_error(number, args);
    } catch (...) {
        yylineno = saved_line;
        yyfilename = saved_file;
        throw;
    }
    yylineno = saved_line;
    yyfilename = saved_file;
}

}  // namespace

void post_error_at(src_pos pos, int number, ...) {
    va_list args;
    va_start(args, number);
    try {
        s_vpost_at(pos.line, pos.file ? pos.file : "", number, args);
    } catch (...) {
        va_end(args);
        throw;
    }
    va_end(args);
}

void post_directive_error(int number, ...) {
    long line = yylookahead == DIRECTIVE_END_TOKEN ? yylineno - 1 : yylineno;
    va_list args;
    va_start(args, number);
    try {
        s_vpost_at(line, yyfilename, number, args);
    } catch (...) {
        va_end(args);
        throw;
    }
    va_end(args);
}


namespace {

// Whether the held token is the identifier text.
bool s_is_identifier(const char *text) { return match(IDENTIFIER) && strcmp(yytext(), text) == 0; }

// ---- section pragmas ----

// Reads an integer constant's text with C's base prefixes; false for the
// text of another constant (a floating or character constant). A value
// beyond 64 bits reads as the largest one, which no memory holds either.
bool s_integer_text(const char *text, unsigned long long *value) {
    char *end = nullptr;
    errno = 0;
    *value = strtoull(text, &end, 0);
    if (end == text) return false;
    if (errno == ERANGE) *value = ULLONG_MAX;
    for (; *end; end++)
        if (!strchr("uUlL", *end)) return false;
    return true;
}

// Whether address lies among the device's configuration bytes (from the
// first to the last), which may sit in the program-memory address space
// beyond program memory itself.
bool s_in_configuration_space(unsigned long long address) {
    if (generic_processor_flag) return false;
    int count = 0;
    const config_byte *bytes = get_config_bytes(GetProcessor(), &count);
    if (!bytes || count == 0) return false;
    uint32_t first = bytes[0].address, last = bytes[0].address;
    for (int i = 1; i < count; i++) {
        if (bytes[i].address < first) first = bytes[i].address;
        if (bytes[i].address > last) last = bytes[i].address;
    }
    return address >= first && address <= last;
}

// Windows of the program-memory address space beyond program memory that
// the device programmer fills from romdata sections, on every device of the
// family: the user ID bytes and the initial contents of the data EEPROM
// (of its largest size).
struct address_window {
    unsigned long long first, last;
};
const address_window s_romdata_windows[] = {{0x200000, 0x200007}, {0xF00000, 0xF003FF}};

bool s_in_romdata_window(unsigned long long address) {
    for (const address_window &w : s_romdata_windows)
        if (address >= w.first && address <= w.last) return true;
    return false;
}

// A section's address must lie in the memory of its kind: program memory
// for code and romdata (for romdata also a configuration byte, a user ID
// byte or the data EEPROM), data memory
// for idata and udata; of the selected device, or of the family's largest
// device for the generic one. A device without program memory of its own
// addresses it outside, anywhere in the instruction set's range. Else
// message 1229 or 1230 at the pragma's line.
bool s_address_in_memory(const pragma_record *record, const char *text, unsigned long long address) {
    int id = GetProcessor();
    bool program = record->u.section.kind == 1 || record->u.section.kind == 4;
    unsigned long long size = 0;
    if (program) {
        size = generic_processor_flag ? getLargestProgramLocations(id) : getProgramLocations(id);
        if (size == 0) size = static_cast<unsigned long long>(getMaxROMAddr(id)) + 1;
    } else {
        size = generic_processor_flag ? getLargestDataLocations(id) : getDataLocations(id);
    }
    if (address < size) return true;
    if (record->u.section.kind == 4 && (s_in_configuration_space(address) || s_in_romdata_window(address)))
        return true;
    post_error_at({record->line, record->file}, program ? 1229 : 1230, text, record->u.section.name,
                  static_cast<unsigned long>(size - 1));
    return false;
}

int s_section_pragma(pragma_record *record, const char *name) {
    record->kind = SECTION_PRAGMA;
    switch (name[0]) {
    case 'c': record->u.section.kind = 1; break;
    case 'i': record->u.section.kind = 2; break;
    case 'u': record->u.section.kind = 3; break;
    default: record->u.section.kind = 4; break;
    }
    advance();
    if (at_directive_end()) return 1;
    for (;;) {
        if (match(KW_OVERLAY)) {
            if (record->u.section.overlay) post_directive_error(1014, yytext());
            record->u.section.overlay = 1;
        } else if (s_is_identifier("access")) {
            if (record->u.section.access) post_directive_error(1014, yytext());
            record->u.section.access = 1;
        } else {
            break;
        }
        advance();
    }
    if (!match(IDENTIFIER)) {
        post_directive_error(1013);
        skip_directive_line();
        return 0;
    }
    record->u.section.name = kz_strdup(yytext());
    advance();
    std::string address_text;
    unsigned long long address = 0;
    if (match('=')) {
        advance();
        if (match(CONSTANT)) address_text = yytext();
        if (address_text.empty() || !s_integer_text(address_text.c_str(), &address)) {
            post_directive_error(1013);
            skip_directive_line();
            return 0;
        }
        record->u.section.has_address = 1;
        record->u.section.address = static_cast<long>(address);
        advance();
    }
    if (!at_directive_end()) {
        post_directive_error(1013);
        skip_directive_line();
        return 0;
    }
    if (record->u.section.has_address && !s_address_in_memory(record, address_text.c_str(), address)) {
        free(record->u.section.name);
        record->u.section.name = nullptr;
        return 0;
    }
    return 1;
}

// A section name, or none, and nothing after it.
int s_tmpdata_pragma(pragma_record *record) {
    advance();
    if (match(IDENTIFIER)) {
        record->u.tmpdata.name = kz_strdup(yytext());
        advance();
    }
    if (!at_directive_end()) {
        post_directive_error(1013);
        skip_directive_line();
        free(record->u.tmpdata.name);
        record->u.tmpdata.name = nullptr;
        return 0;
    }
    record->kind = TMPDATA_PRAGMA;
    return 1;
}

// ---- interrupt pragmas ----

// __RETVAL0, where the math data are its first bytes: a location the
// compiler manages, another name of MATH_DATA.
bool s_is_math_data_register(const char *name) {
    return !this_build.math_data_section && strcmp(name, "__RETVAL0") == 0;
}

bool s_is_managed_location(const char *name) {
    if (s_is_math_data_register(name)) return true;
    for (int i = 0; compiler_managed_locations[i]; i++)
        if (strcmp(compiler_managed_locations[i], name) == 0) return true;
    return false;
}

// The resources of the save and nosave lists: the names that stand for
// each, its save flag and its nosave flag (-1: the list has no flag for it).
// A save item sets STATUS's save flag only where the build records it.
struct resource {
    const char *names[3];
    int save;
    int nosave;
};

const resource s_resources[] = {
    {{"WREG"}, SAVE_WREG, NOSAVE_WREG},
    {{"BSR"}, SAVE_BSR, NOSAVE_BSR},
    {{"STATUS"}, SAVE_STATUS, NOSAVE_STATUS},
    {{"FSR0", "FSR0L", "FSR0H"}, SAVE_FSR0, NOSAVE_FSR0},
    {{"FSR2", "FSR2L", "FSR2H"}, SAVE_FSR2, -1},
    {{"PROD", "PRODL", "PRODH"}, SAVE_PROD, NOSAVE_PROD},
    {{"TBLPTR", "TBLPTRL", "TBLPTRH"}, SAVE_TBLPTR, NOSAVE_TBLPTR},
    {{"TBLPTRU"}, SAVE_TBLPTRU, NOSAVE_TBLPTRU},
    {{"TABLAT"}, SAVE_TABLAT, NOSAVE_TABLAT},
    {{"PCLATH"}, SAVE_PCLATH, NOSAVE_PCLATH},
    {{"PCLATU"}, SAVE_PCLATU, NOSAVE_PCLATU},
    {{"MATH_DATA"}, SAVE_MATH_DATA, NOSAVE_MATH_DATA},
    {{".tmpdata"}, SAVE_TMPDATA, NOSAVE_TMPDATA},
};

const resource *s_resource_of(const char *name) {
    if (s_is_math_data_register(name)) name = "MATH_DATA";
    for (const resource &r : s_resources)
        for (const char *n : r.names)
            if (n && strcmp(n, name) == 0) return &r;
    return nullptr;
}

// A save item naming a resource the compiler saves anyway.
void s_save_resource(pragma_record *record, const char *name) {
    const resource *r = s_resource_of(name);
    bool silent = memory_model == 0 && (strcmp(name, "TBLPTRU") == 0 || strcmp(name, "PCLATU") == 0);
    if (!silent) post_directive_error(2074, name);
    if (r && (r->save != SAVE_STATUS || this_build.save_status_recorded)) record->u.interrupt.save[r->save] = 1;
}

void s_add_save_item(pragma_record *record, int kind, const char *name) {
    save_item *item = zalloc_record<save_item>();
    item->kind = kind;
    item->name = kz_strdup(name);
    item->next = record->u.interrupt.save_list;
    record->u.interrupt.save_list = item;
}

// One nosave item; section names reach here only as MATH_DATA or .tmpdata.
void s_nosave_resource(pragma_record *record, const char *name) {
    const resource *r = s_resource_of(name);
    if (!r || r->nosave < 0) {
        post_directive_error(2077, name);
        return;
    }
    bool shadowed = r->nosave == NOSAVE_WREG || r->nosave == NOSAVE_BSR || r->nosave == NOSAVE_STATUS;
    if (shadowed && record->u.interrupt.high_priority)
        post_directive_error(2076, name);
    else
        record->u.interrupt.nosave[r->nosave] = 1;
    if (record->u.interrupt.save[r->save]) post_directive_error(1228, name);
}

enum item_result { ITEM_DONE, ITEM_STOP, ITEM_MISSING };

// Reads the string and the closing parenthesis of a section(...) item, the
// "section" and "(" already read. ITEM_STOP after a 1002 message: the
// current token is then the one behind the item.
item_result s_section_item(std::string *name) {
    advance();
    if (!match(STRING_LITERAL)) {
        post_directive_error(1002, "string constant");
        return ITEM_STOP;
    }
    *name = yylval.w[0].str ? yylval.w[0].str : "";
    advance();
    if (!match(')')) {
        post_directive_error(1002, ")");
        return ITEM_STOP;
    }
    advance();
    return ITEM_DONE;
}

// Parses the items of a save or nosave list, the "=" read. Returns
// ITEM_MISSING when an item was missing (the line is then skipped).
item_result s_resource_list(pragma_record *record, bool save) {
    for (;;) {
        advance();
        if (!match(IDENTIFIER)) {
            post_directive_error(1017);
            skip_directive_line();
            return ITEM_MISSING;
        }
        std::string name = yytext();
        advance();
        if (name == "section" && match('(')) {
            std::string section;
            if (s_section_item(&section) == ITEM_STOP) return ITEM_STOP;
            bool managed = section == "MATH_DATA" || section == ".tmpdata";
            if (save) {
                record->u.interrupt.section_item = 1;
                if (managed)
                    s_save_resource(record, section.c_str());
                else
                    s_add_save_item(record, SAVE_ITEM_SECTION, section.c_str());
            } else {
                if (managed)
                    s_nosave_resource(record, section.c_str());
                else
                    post_directive_error(2077, section.c_str());
            }
        } else if (save) {
            if (s_is_managed_location(name.c_str()))
                s_save_resource(record, name.c_str());
            else
                s_add_save_item(record, SAVE_ITEM_SYMBOL, name.c_str());
        } else {
            s_nosave_resource(record, name.c_str());
        }
        if (!match(',')) return ITEM_DONE;
    }
}

int s_interrupt_pragma(pragma_record *record, const char *name) {
    record->u.interrupt.high_priority = strcmp(name, "interrupt") == 0;
    advance();
    if (!match(IDENTIFIER)) {
        post_directive_error(1018);
        skip_directive_line();
        return 0;
    }
    record->kind = INTERRUPT_PRAGMA;
    record->u.interrupt.function = kz_strdup(yytext());
    advance();
    if (match(IDENTIFIER) && strcmp(yytext(), "save") != 0 && strcmp(yytext(), "nosave") != 0) {
        record->u.interrupt.tmp_section = kz_strdup(yytext());
        advance();
    }
    if (s_is_identifier("save")) {
        advance();
        if (at_directive_end()) return 1;
        if (!match('=')) {
            post_directive_error(1002, "=");
            skip_directive_line();
            return 1;
        }
        if (s_resource_list(record, true) == ITEM_MISSING) return 1;
    }
    if (s_is_identifier("nosave")) {
        advance();
        if (at_directive_end()) return 1;
        if (!match('=')) {
            post_directive_error(1002, "=");
            skip_directive_line();
            return 0;
        }
        if (s_resource_list(record, false) == ITEM_MISSING) return 1;
    }
    if (!at_directive_end()) {
        post_directive_error(1020, "interrupt");
        skip_directive_line();
        return 0;
    }
    return 1;
}

// ---- varlocate ----

void s_varlocate_pragma() {
    advance();
    bool bank;
    int bank_number = 0;
    std::string section;
    if (match(CONSTANT)) {
        bank = true;
        bank_number = static_cast<int>(yylval.w[1].num & 0xFF);
    } else if (match(STRING_LITERAL)) {
        bank = false;
        section = yytext();
    } else {
        post_directive_error(1013);
        skip_directive_line();
        return;
    }
    advance();
    while (match(IDENTIFIER)) {
        if (bank)
            opt_varlocate_bank(yytext(), bank_number);
        else
            opt_varlocate_section(yytext(), section.c_str());
        advance();
        if (!match(',')) break;
        advance();
    }
    if (!at_directive_end()) {
        post_directive_error(1013);
        skip_directive_line();
    }
}

int s_pragma(pragma_record *record) {
    if (!match(IDENTIFIER)) {
        skip_directive_line();
        return 0;
    }
    std::string name = yytext();
    const char *n = name.c_str();
    if (name == "list" || name == "nolist") {
        skip_directive_line();
        return 0;
    }
    if (name == "code" || name == "idata" || name == "udata" || name == "romdata")
        return s_section_pragma(record, n);
    if (name == "tmpdata") return s_tmpdata_pragma(record);
    if (name == "interrupt" || name == "interruptlow") return s_interrupt_pragma(record, n);
    if (name == "varlocate") {
        s_varlocate_pragma();
        return 0;
    }
    if (name == "config") {
        if (generic_processor_flag) {
            post_directive_error(1227);
            skip_directive_line();
            return 0;
        }
        record->kind = CONFIG_PRAGMA;
        return s_parse_pragma_config(record);
    }
    post_directive_error(2002, n);
    skip_directive_line();
    return 0;
}

}  // namespace

int pragma_directive(pragma_record *record) {
    *record = pragma_record{};
    record->line = yylineno;
    record->file = kz_strdup(yyfilename.c_str());
    resetlookahead();
    int passed = s_pragma(record);
    resetlookahead();
    if (!passed) {
        free(record->file);
        record->file = nullptr;
    }
    return passed;
}

void line_directive() {
    resetlookahead();
    advance();
    if (!match(CONSTANT)) {
        post_directive_error(1016);
        skip_directive_line();
        resetlookahead();
        return;
    }
    // The line end that follows counts one.
    yylineno = strtol(yytext(), nullptr, 10) - 1;
    advance();
    if (match(STRING_LITERAL)) {
        yyfilename = yylval.w[0].str ? yylval.w[0].str : "";
        advance();
    }
    if (!at_directive_end()) {
        post_directive_error(1020, "#line");
        skip_directive_line();
        resetlookahead();
        return;
    }
    resetlookahead();
    std::string path = full_path(yyfilename);
    char *key = kz_strdup(path.c_str());
    if (hash_find(dependent_file_hash, &key)) {
        free(key);
        return;
    }
    hash_add(dependent_file_hash, &key);
    if (dependent_file_list) *static_cast<char **>(list_append(dependent_file_list)) = kz_strdup(path.c_str());
}

}  // namespace kz
