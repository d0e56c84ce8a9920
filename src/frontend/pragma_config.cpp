// Configuration-bit settings: the table of the selected device, the parse of
// #pragma config lines, the settings listing and the configuration sections.
#include "frontend/pragma_config.h"
#include "common/alloc.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/cerror.h"
#include "devices/config_info.h"
#include "devices/mgproc.h"
#include "frontend/cparse_tokens.h"
#include "frontend/initdata.h"
#include "frontend/pragma.h"
#include "frontend/scan.h"
#include "frontend/symtbl.h"
#include "options/options.h"

namespace kz {

config_byte *config_bytes = nullptr;
int number_of_config_bytes = 0;

namespace {

// Frees just the list nodes: byte, setting and value point into the device table, which the
// requests do not own.
void s_free_requests(config_request *request) {
    while (request) {
        config_request *next = request->next;
        free(request);
        request = next;
    }
}

// The text of the held token; a line end has none.
std::string s_token_text() { return at_directive_end() ? std::string() : std::string(yytext()); }

}  // namespace

void pragma_config_initialize() { config_bytes = get_config_bytes(processor, &number_of_config_bytes); }

void pragma_config_help() {
    int count = 0;
    config_byte *bytes = get_config_bytes(processor, &count);
    printf("Configuration settings available for processor %s\n", getDvsProcName(processor));
    for (int i = 0; bytes && i < count; i++) {
        for (const config_setting *s = bytes[i].settings; s && s->name; s++) {
            printf("  %s:\n", s->description);
            for (const config_value *v = s->values; v && v->name; v++) {
                std::string text = std::string(s->name) + " = " + v->name;
                printf("    %-15s\t%s\n", text.c_str(), v->description);
            }
            printf("\n");
        }
    }
}

// The caller owns the returned request, whose value is still null until s_locate_value fills it.
config_request *s_locate_setting(const char *name) {
    for (int i = 0; i < number_of_config_bytes; i++) {
        for (const config_setting *s = config_bytes[i].settings; s && s->description; s++) {
            if (strcmp(s->name, name) != 0) continue;
            config_request *request = zalloc_record<config_request>();
            request->byte = &config_bytes[i];
            request->setting = s;
            return request;
        }
    }
    return nullptr;
}

// Searches only the values of the request's own setting, so a name valid for another setting is
// refused.
bool s_locate_value(config_request *request, const char *name) {
    for (const config_value *v = request->setting->values; v && v->name; v++) {
        if (strcmp(v->name, name) == 0) {
            request->value = v;
            return true;
        }
    }
    return false;
}

int s_parse_pragma_config(pragma_record *record) {
    config_request *list = nullptr;
    for (;;) {
        advance();
        std::string setting = s_token_text();
        config_request *request = s_locate_setting(setting.c_str());
        if (!request) {
            post_directive_error(1224, setting.c_str());
            break;
        }
        advance();
        if (!match('=')) {
            post_directive_error(1002, "=");
            free(request);
            break;
        }
        advance();
        std::string value = s_token_text();
        if (!s_locate_value(request, value.c_str())) {
            post_directive_error(1225, value.c_str(), request->setting->name);
            free(request);
            break;
        }
        advance();
        if (match(',')) {
            // Only complete items are linked, each in front: "A = x, B = y" yields B, then A. The
            // error paths can therefore free request and list separately.
            request->next = list;
            list = request;
            continue;
        }
        if (at_directive_end()) {
            request->next = list;
            record->u.config.requests = request;
            return 1;
        }
        post_directive_error(1002, ",");
        free(request);
        break;
    }
    // Reached only through a break, with requests in the record still unset.
    skip_directive_line();
    s_free_requests(list);
    return 0;
}

void pragma_config_generate_info() {
    sym_record *old_macro = sym_lookup_sym("_configuration", 0);
    section_record *romdata = sym_get_current_romdata_scn();
    for (int i = 0; i < number_of_config_bytes; i++) {
        config_byte &byte = config_bytes[i];
        if (byte.assigned == 0) continue;
        // Tested inside the loop so that the conflict is reported only when a byte was assigned,
        // and only once.
        if (old_macro) {
            post_error_at(old_macro->pos, 1226);
            break;
        }
        char name[300];
        // An address of 0x300001 gives a name starting ".config_300001_".
        snprintf(name, sizeof name, ".config_%lx_%s", static_cast<unsigned long>(byte.address),
                 pathfile(getObjectFileName()).c_str());
        sym_enter_section(ROMDATA_SCN, name, 0, 0, 0, 1, static_cast<int>(byte.address));
        sym_record *sym = sym_config_symbol();
        init_item *item = new_init_item(VALUE_INITIALIZER);
        item->value = byte.value;
        sym->data.var.init = item;
        sym_declare_symbol(sym, 1, NO_POS);
    }
    // Makes the romdata section that was current before the loop current again, without an
    // address.
    if (romdata)
        sym_enter_section(romdata->kind, romdata->name, (romdata->flags & SCN_SHARE) != 0,
                          (romdata->flags & SCN_OVERLAY) != 0, (romdata->flags & SCN_ACCESS) != 0, 0, 0);
}

}  // namespace kz
