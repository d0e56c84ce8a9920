#include "harness.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "link.h"
#include "object/coffutil.h"

extern char **environ;

namespace kz {

namespace {

std::string read_file(const std::string &path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The environment the compilers run in: the harness's own with the
// sanitizers' leak check off. The tables and the C-fact files run the
// compilers by the thousand for the bytes and values of their code, and a
// compiler's leak check at exit, which symbolizes the records it keeps until
// then to match them with the suppressions, would take most of each run.
// The compilers' leaks are looked for where each is run as a user runs it:
// the end-to-end cases and the objects at each compiler's default setting
// (scripts/objects.sh). The harness's own process keeps the check.
char **compiler_environment() {
    static std::vector<std::string> entries;
    static std::vector<char *> pointers;
    if (pointers.empty()) {
        const std::string name = "ASAN_OPTIONS=";
        std::string options;
        for (char **e = environ; *e; e++) {
            if (strncmp(*e, name.c_str(), name.size()) == 0)
                options = *e + name.size();
            else
                entries.push_back(*e);
        }
        // The last setting of a flag holds.
        entries.push_back(name + options + (options.empty() ? "" : ":") + "detect_leaks=0");
        for (std::string &e : entries) pointers.push_back(e.data());
        pointers.push_back(nullptr);
    }
    return pointers.data();
}

// Runs the program in dir with standard output and error in one file;
// returns the exit status (-1 when it could not start) and the output.
int run_captured(const std::vector<std::string> &argv, const std::string &dir, std::string &output) {
    std::string log = dir + "/compiler.out";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    std::vector<char *> args;
    for (const std::string &a : argv) args.push_back(const_cast<char *>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid;
    int rc = posix_spawn(&pid, argv[0].c_str(), &actions, nullptr, args.data(), compiler_environment());
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        output = "cannot start " + argv[0] + ": " + std::strerror(rc);
        return -1;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    output = read_file(log);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// The compiler runs in its own directory so that its preprocessed, error
// and object files meet nobody else's.
struct temp_dir {
    std::string path;
    temp_dir() {
        char templ[] = "/tmp/kz-harness-XXXXXX";
        if (mkdtemp(templ)) path = templ;
    }
    ~temp_dir() {
        if (!path.empty()) std::filesystem::remove_all(path);
    }
};


harness_program s_build(const std::string &source, const harness_options &options);
std::vector<harness_arg> resolved(const harness_program &build, const std::vector<harness_arg> &args);
harness_result s_call(harness_program &program, const std::string &function, const std::vector<harness_arg> &args,
                      int result_bytes, uint64_t budget);

}  // namespace

const char *harness_compiler_name(harness_compiler compiler) {
    return compiler == HARNESS_TRADITIONAL ? "traditional" : "extended";
}

bool harness_compiler_named(const std::string &name, harness_compiler &compiler) {
    for (harness_compiler c : {HARNESS_EXTENDED, HARNESS_TRADITIONAL})
        if (name == harness_compiler_name(c)) {
            compiler = c;
            return true;
        }
    return false;
}

const std::vector<std::string> &harness_optimization_settings() {
    static const std::vector<std::string> settings = {"-O-",  "-Ob-", "-On-", "-Ow-",  "-Os-",
                                                      "-Ot-", "-Ou-", "-Op-", "-Or-",  "-Od-",
                                                      "-Opa-", "-pa 1"};
    return settings;
}

bool harness_each_optimization() {
    const char *value = getenv("KZ_SIM_EACH_OPTIMIZATION");
    return value && *value && strcmp(value, "0") != 0;
}

// The settings the variants are built at: every one, or those that
// KZ_SIM_EACH_OPTIMIZATION names when its value is a list of settings
// (options beginning with '-', separated by commas: "-O-,-Od-").
static std::vector<std::string> s_variant_settings(const harness_options &options) {
    const char *value = getenv("KZ_SIM_EACH_OPTIMIZATION");
    if (options.each_optimization || !value || value[0] != '-') return harness_optimization_settings();
    std::vector<std::string> settings;
    std::string list = value;
    for (size_t at = 0; at <= list.size();) {
        size_t comma = std::min(list.find(',', at), list.size());
        if (comma > at) settings.push_back(list.substr(at, comma - at));
        at = comma + 1;
    }
    return settings;
}

harness_program harness_build(const std::string &source, const harness_options &options) {
    harness_program program = s_build(source, options);
    if (!program.ok || !(options.each_optimization || harness_each_optimization())) return program;
    for (const std::string &setting : s_variant_settings(options)) {
        harness_options other = options;
        // A setting of several options, in their order, before the others.
        std::vector<std::string> words;
        for (size_t at = 0; at <= setting.size();) {
            size_t blank = std::min(setting.find(' ', at), setting.size());
            words.push_back(setting.substr(at, blank - at));
            at = blank + 1;
        }
        other.compiler_options.insert(other.compiler_options.begin(), words.begin(), words.end());
        harness_program variant = s_build(source, other);
        variant.setting = setting;
        if (!variant.ok)
            ADD_FAILURE() << "at " << setting << ": " << variant.error;
        else
            program.variants.push_back(std::move(variant));
    }
    program.seen.assign(program.machine.data, program.machine.data + sim_data_size);
    return program;
}

uint32_t harness_address(const harness_program &program, const std::string &name) {
    auto it = program.image.symbols.find(name);
    if (it == program.image.symbols.end()) {
        ADD_FAILURE() << "the program defines no symbol " << name;
        return 0;
    }
    return it->second;
}

namespace {

// The value an argument or a stored value has in this build.
uint32_t value_in(const harness_program &build, const harness_arg &a) {
    return a.symbol.empty() ? a.value : a.value + harness_address(build, a.symbol);
}

uint32_t rom_bytes(const harness_program &build, uint32_t at, int bytes) {
    uint32_t value = 0;
    for (int i = 0; i < bytes; i++) value |= static_cast<uint32_t>(sim_read_program(build.machine, at + i)) << (8 * i);
    return value;
}

void put_rom_bytes(harness_program &build, uint32_t at, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; i++) sim_write_program(build.machine, at + i, static_cast<uint8_t>(value >> (8 * i)));
}

// A pointer's value as an offset from the symbol's address in its build.
uint32_t offset_from(const harness_program &build, uint32_t value, const std::string &symbol, int bytes) {
    return harness_truncate(int64_t(value) - harness_address(build, symbol), bytes);
}

// Reads in the default build and in every other one, where a different
// value fails the test; what names the read in the failure.
template <typename Read>
uint32_t read_in_each(const harness_program &program, const std::string &what, Read read) {
    uint32_t value = read(program);
    for (const harness_program &v : program.variants)
        EXPECT_EQ(read(v), value) << what << " at " << v.setting << " differs from the default optimization";
    return value;
}

template <typename Put>
void put_in_each(harness_program &program, Put put) {
    put(program);
    for (harness_program &v : program.variants) put(v);
}

}  // namespace

uint32_t harness_read(const harness_program &program, const std::string &name, int bytes, uint32_t offset) {
    return read_in_each(program, name, [&](const harness_program &build) {
        return sim_read_data_n(build.machine, harness_address(build, name) + offset, bytes);
    });
}

namespace {

void write_data(harness_program &program, const std::string &name, const harness_arg &value, uint32_t offset) {
    put_in_each(program, [&](harness_program &build) {
        sim_write_data_n(build.machine, harness_address(build, name) + offset, value_in(build, value), value.bytes);
    });
    // Each build has its bytes already: the next call must not copy the
    // default build's over them (an address differs from build to build).
    if (program.seen.empty()) return;
    uint32_t at = harness_address(program, name) + offset;
    for (int i = 0; i < value.bytes && at + i < sim_data_size; i++) program.seen[at + i] = program.machine.data[at + i];
}

}  // namespace

void harness_write(harness_program &program, const std::string &name, uint32_t value, int bytes, uint32_t offset) {
    write_data(program, name, harness_arg{value, bytes}, offset);
}

void harness_write(harness_program &program, const std::string &name, const harness_arg &value) {
    write_data(program, name, value, 0);
}

uint32_t harness_read_address(const harness_program &program, const std::string &name, const std::string &symbol,
                              int bytes) {
    return read_in_each(program, name + " less the address of " + symbol, [&](const harness_program &build) {
        return offset_from(build, sim_read_data_n(build.machine, harness_address(build, name), bytes), symbol, bytes);
    });
}

uint32_t harness_read_rom(const harness_program &program, const std::string &name, int bytes, uint32_t offset) {
    return read_in_each(program, name + " in program memory", [&](const harness_program &build) {
        return rom_bytes(build, harness_address(build, name) + offset, bytes);
    });
}

uint32_t harness_read_rom_address(const harness_program &program, const std::string &name, const std::string &symbol,
                                  int bytes) {
    return read_in_each(program, name + " in program memory less the address of " + symbol,
                        [&](const harness_program &build) {
                            return offset_from(build, rom_bytes(build, harness_address(build, name), bytes), symbol,
                                               bytes);
                        });
}

void harness_write_rom(harness_program &program, const std::string &name, uint32_t value, int bytes, uint32_t offset) {
    put_in_each(program, [&](harness_program &build) {
        put_rom_bytes(build, harness_address(build, name) + offset, value, bytes);
    });
}

void harness_write_rom(harness_program &program, const std::string &name, const harness_arg &value) {
    put_in_each(program, [&](harness_program &build) {
        put_rom_bytes(build, harness_address(build, name), value_in(build, value), value.bytes);
    });
}

namespace {

// Calls in every build; with a symbol, a result is taken as an offset from
// its address in the build that gave it.
harness_result call_in_each(harness_program &program, const std::string &function,
                            const std::vector<harness_arg> &args, int result_bytes, uint64_t budget,
                            const std::string &symbol) {
    auto call = [&](harness_program &build) {
        harness_result r = s_call(build, function, resolved(build, args), result_bytes, budget);
        if (r.ok && !symbol.empty()) r.value = offset_from(build, r.value, symbol, result_bytes);
        return r;
    };
    if (!program.variants.empty()) {
        for (uint32_t a = 0; a < sim_data_size; a++)
            if (program.machine.data[a] != program.seen[a])
                for (harness_program &v : program.variants) v.machine.data[a] = program.machine.data[a];
    }
    harness_result result = call(program);
    if (!program.variants.empty()) program.seen.assign(program.machine.data, program.machine.data + sim_data_size);
    for (harness_program &v : program.variants) {
        harness_result other = call(v);
        EXPECT_TRUE(other.ok == result.ok && other.value == result.value && other.bytes == result.bytes)
            << function << " at " << v.setting << " gives " << (other.ok ? "" : "a failure: ") << other.message
            << " 0x" << std::hex << other.value << " where the default optimization gives "
            << (result.ok ? "" : "a failure: ") << result.message << " 0x" << result.value;
    }
    return result;
}

}  // namespace

harness_result harness_call(harness_program &program, const std::string &function,
                            const std::vector<harness_arg> &args, int result_bytes, uint64_t budget) {
    return call_in_each(program, function, args, result_bytes, budget, "");
}

harness_result harness_call_address(harness_program &program, const std::string &function,
                                    const std::vector<harness_arg> &args, int result_bytes, const std::string &symbol,
                                    uint64_t budget) {
    return call_in_each(program, function, args, result_bytes, budget, symbol);
}

namespace {

harness_program s_build(const std::string &source, const harness_options &options) {
    harness_program program;
    program.compiler = options.compiler;
    program.math_base = options.math_base;
    program.machine = sim_create();
    sim_set_extended_mode(program.machine, options.compiler == HARNESS_EXTENDED);
    temp_dir dir;
    if (dir.path.empty()) {
        program.error = "cannot create a temporary directory";
        return program;
    }
    std::vector<std::string> objects;
    for (size_t m = 0; m <= options.other_modules.size(); m++) {
        const std::string base = dir.path + "/" + (m == 0 ? std::string("prog") : "module" + std::to_string(m));
        std::ofstream(base + ".c") << (m == 0 ? source : options.other_modules[m - 1]);
        std::vector<std::string> argv = {std::string(KZ_BIN_DIR) + "/tarnkz-" + harness_compiler_name(options.compiler)};
        argv.insert(argv.end(), options.compiler_options.begin(), options.compiler_options.end());
        argv.push_back(base + ".c");
        argv.push_back("-fo");
        argv.push_back(base + ".o");
        // The error file lands beside the source's base name in the current
        // directory; the compiler's own output carries the same messages.
        std::string cwd = std::filesystem::current_path().string();
        std::filesystem::current_path(dir.path);
        std::string output;
        int status = run_captured(argv, dir.path, output);
        std::filesystem::current_path(cwd);
        program.compiler_output += output;
        if (status != 0 || !std::filesystem::exists(base + ".o")) {
            program.error = "the compiler ended with status " + std::to_string(status) +
                            (options.other_modules.empty() ? "" : " on module " + std::to_string(m + 1)) + ":\n" +
                            program.compiler_output;
            return program;
        }
        objects.push_back(base + ".o");
    }
    std::map<std::string, uint32_t> extra = options.extra_symbols;
    for (const auto &r : sim_sfr_addresses()) extra.insert(r);
    // The runtime library defines the math-library bytes in its MATH_DATA
    // section, which joins the modules' (empty) sections of that name: so
    // an interrupt handler's save of MATH_DATA covers them, as it would in a
    // real link. The remainder names are left undefined: the optimizer
    // rewrites every reference to them onto the A bytes, at every setting,
    // so an object that still names one fails the link.
    std::vector<sim_link_section> supplied;
    if (options.compiler == HARNESS_EXTENDED) {
        extra.insert({"__RETVAL0", harness_retval_address});
    } else {
        sim_link_section math{"MATH_DATA", COFF_SCN_UDATA | COFF_SCN_ACCESS, options.math_base, harness_math_size, {}};
        for (const auto &[name, address] : harness_math_symbols())
            if (name.rfind("__REMB", 0) != 0) math.symbols[name] = address - harness_math_base;
        supplied.push_back(math);
    }
    extra.insert({"_stack", harness_stack_base});
    // The software stack's banks (a large stack grows on from its first
    // one, past the return-value bytes) are no place for the program's data.
    supplied.push_back(
        {"harness_stack", COFF_SCN_UDATA, harness_stack_base, harness_stack_end - harness_stack_base, {}});
    std::string error;
    if (!sim_link(objects, extra, program.image, error, supplied)) {
        program.error = "the link failed: " + error;
        return program;
    }
    sim_result loaded = sim_load(program.machine, program.image);
    if (!loaded.ok) {
        program.error = "the load failed: " + loaded.message;
        return program;
    }
    program.ok = true;
    return program;
}

// The arguments as this build passes them: an address argument's symbol
// looked up in its own image.
std::vector<harness_arg> resolved(const harness_program &build, const std::vector<harness_arg> &args) {
    std::vector<harness_arg> out = args;
    if (!build.ok) return out;
    for (harness_arg &a : out) a = {value_in(build, a), a.bytes};
    return out;
}

harness_result s_call(harness_program &program, const std::string &function, const std::vector<harness_arg> &args,
                      int result_bytes, uint64_t budget) {
    harness_result result{false, "", 0, 0, {}};
    if (!program.ok) {
        result.message = "the program was not built: " + program.error;
        return result;
    }
    auto entry = program.image.symbols.find(function);
    if (entry == program.image.symbols.end()) {
        result.message = "the program defines no function " + function;
        return result;
    }
    sim_machine &m = program.machine;
    // Each call starts as from start-up code: an empty return stack, whatever
    // a failed call before it left there.
    m.stkptr = 0;
    // The caller's side of the convention, the same in both builds: the
    // arguments pushed through POSTINC1 in the order the callee's frame
    // expects them (the last C argument at the lowest address, so the first
    // lies nearest the frame pointer the callee saves above them), each low
    // byte first; FSR2 in the stack's bank.
    uint32_t at = harness_stack_base;
    int arg_bytes = 0;
    for (const harness_arg &a : args) arg_bytes += a.bytes;
    if (result_bytes > 4 && result_bytes > arg_bytes) at += result_bytes - arg_bytes;
    uint32_t frame = at;
    for (auto a = args.rbegin(); a != args.rend(); ++a) {
        sim_write_data_n(m, at, a->value, a->bytes);
        at += a->bytes;
    }
    sim_set_fsr(m, 1, static_cast<uint16_t>(at));
    sim_set_fsr(m, 2, static_cast<uint16_t>(frame));
    sim_result run = sim_call(m, entry->second, budget);
    result.steps = run.steps;
    if (!run.ok) {
        result.message = function + ": " + run.message;
        return result;
    }
    if (sim_fsr(m, 1) != at || sim_fsr(m, 2) != frame) {
        std::ostringstream s;
        s << function << " returned with FSR1 0x" << std::hex << sim_fsr(m, 1) << " and FSR2 0x" << sim_fsr(m, 2)
          << " where the call had 0x" << at << " and 0x" << frame;
        result.message = s.str();
        return result;
    }
    switch (result_bytes) {
    case 0: break;
    case 1: result.value = sim_w(m); break;
    case 2: result.value = sim_prod(m); break;
    case 3:
    case 4:
        result.value = sim_read_data_n(
            m,
            program.compiler == HARNESS_EXTENDED ? harness_retval_address
                                                 : harness_math_a(result_bytes, program.math_base),
            result_bytes);
        break;
    default:
        for (int i = 0; i < result_bytes; i++) result.bytes.push_back(sim_read_data(m, sim_fsr(m, 0) + i));
        break;
    }
    result.ok = true;
    return result;
}

}  // namespace

}  // namespace kz
