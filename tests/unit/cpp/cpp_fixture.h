// Runs the preprocessor's scanner over texts held in memory.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <unistd.h>

#include "common/cerror.h"
#include "cpp/cpplib.h"
#include "cpp/scan.h"

namespace kz {

struct cpp_run_result {
    std::string output;  // with the line markers
    int status;          // -1 when the pass ran to its end, else the stop status
    int errors;
    int warnings;
    std::string messages;  // numbers posted, blank-separated
};

// Starts a fresh pass over `source` as if it were the file "t.c"; the
// caller must call cpp_finish_input before the next one.
struct cpp_memory_input {
    std::string source;
    FILE *in = nullptr;
    char *buffer = nullptr;
    size_t length = 0;
    FILE *out = nullptr;
    std::string error_path;

    static const char *testing_tmpdir() {
        const char *t = getenv("TMPDIR");
        return t && *t ? t : "/tmp";
    }
    // The message numbers posted so far, in order, blank-separated.
    std::string messages() {
        error_uninit();
        std::string list;
        if (FILE *f = fopen(error_path.c_str(), "r")) {
            char line[512];
            while (fgets(line, sizeof line, f)) {
                const char *open = strchr(line, '['), *close = open ? strchr(open, ']') : nullptr;
                if (!open || !close) continue;
                if (!list.empty()) list += ' ';
                list.append(open + 1, close);
            }
            fclose(f);
        }
        remove(error_path.c_str());
        error_init(error_path.c_str());
        return list;
    }

    explicit cpp_memory_input(std::string text) : source(std::move(text)) {
        cpp_reset_for_tests();
        error_reset_for_tests();
        // Shown diagnostics also go to an error file, so that a test can
        // tell which numbers were posted.
        error_path = std::string(testing_tmpdir()) + "/cpp_unit_" + std::to_string(getpid()) + ".err";
        remove(error_path.c_str());
        error_init(error_path.c_str());
        if (source.empty()) source = "\n";
        in = fmemopen(source.data(), source.size(), "r");
        out = open_memstream(&buffer, &length);
        cpp_set_input(in);
        cpp_set_output(out);
        yyfilename = "t.c";
        yylineno = 1;
        macro_new_simple("__LINE__", nullptr, MACRO_LINE);
        macro_new_simple("__FILE__", nullptr, MACRO_FILE);
    }
    std::string output() {
        fflush(out);
        return std::string(buffer, length);
    }
    ~cpp_memory_input() {
        cpp_reset_for_tests();
        error_reset_for_tests();
        remove(error_path.c_str());
        fclose(out);
        free(buffer);
        fclose(in);
    }
};

inline cpp_run_result cpp_run(const std::string &source) {
    cpp_memory_input m(source);
    cpp_run_result r{};
    r.status = -1;
    try {
        while (cpp_lex() != 0) {
        }
    } catch (const cpp_exit &e) {
        r.status = e.status;
    } catch (const abort_compilation &) {
        r.status = 1;
    }
    r.output = m.output();
    r.messages = m.messages();
    r.errors = get_error_count();
    r.warnings = get_warning_count();
    return r;
}

// The output without its line markers.
inline std::string cpp_text(const std::string &source) {
    std::string out = cpp_run(source).output, text;
    size_t pos = 0;
    while (pos < out.size()) {
        size_t end = out.find('\n', pos);
        if (end == std::string::npos) end = out.size() - 1;
        std::string line = out.substr(pos, end - pos + 1);
        if (line.rfind("#line ", 0) != 0) text += line;
        pos = end + 1;
    }
    return text;
}

}  // namespace kz
