// Build-time generator: turns the configuration-bit data file into the C++
// tables that config_info.cpp compiles in.
//
//   mkconfig <devices.tsv> <config.txt> <output.inc>
//
// The data file defines named settings once (a bit field with its values)
// and lists per device its configuration bytes, each naming the settings it
// holds. The output gives every device, byte and setting arrays of their
// own, named after the device's catalogue name, and stores each distinct
// text once. The generator checks the syntax and the references and fails
// the build on an error; the rules the tables keep are checked by the unit
// tests.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string s_file;
int s_line = 0;

[[noreturn]] void fail(const std::string &what) {
    fprintf(stderr, "%s:%d: %s\n", s_file.c_str(), s_line, what.c_str());
    exit(1);
}

struct value_def {
    std::string name, description;
    unsigned pattern;
};

struct setting_def {
    std::string name, description;
    unsigned mask;
    std::vector<value_def> values;
};

struct byte_def {
    unsigned long address;
    unsigned value;
    std::vector<std::string> setting_keys;
};

struct device_def {
    int id;
    std::string name;
    std::vector<byte_def> bytes;
};

// Splits a line into words; a double-quoted string (with \" and \\) is one word
// and is marked by a leading '"' in the result.
std::vector<std::string> tokens(const std::string &line) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t') {
            ++i;
            continue;
        }
        if (line[i] == '#')
            break;
        std::string t;
        if (line[i] == '"') {
            t = "\"";
            ++i;
            while (i < line.size() && line[i] != '"') {
                if (line[i] == '\\' && i + 1 < line.size())
                    ++i;
                t += line[i++];
            }
            if (i == line.size())
                fail("unterminated string");
            ++i;
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t')
                t += line[i++];
        }
        out.push_back(t);
    }
    return out;
}

unsigned long number(const std::string &text, unsigned long max) {
    char *end = nullptr;
    errno = 0;
    unsigned long v = strtoul(text.c_str(), &end, 0);
    if (text.empty() || text[0] == '"' || text[0] == '-' || *end != '\0' || errno || v > max)
        fail("bad number '" + text + "'");
    return v;
}

std::string text_of(const std::string &token) {
    if (token.empty() || token[0] != '"')
        fail("a quoted text was expected");
    return token.substr(1);
}

std::string c_literal(const std::string &s) {
    std::string out = "\"";
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || c >= 0x7F) {
            char buf[8];
            snprintf(buf, sizeof buf, "\\%03o", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

std::string hex(unsigned long v, int width = 2) {
    char buf[32];
    snprintf(buf, sizeof buf, "0x%0*lX", width, v);
    return buf;
}

std::string lower_hex(unsigned long v) {
    char buf[32];
    snprintf(buf, sizeof buf, "%lx", v);
    return buf;
}

// Names of the devices, indexed by id (index 0 unused).
std::vector<std::string> read_device_names(const std::string &path) {
    std::ifstream in(path);
    if (!in) {
        fprintf(stderr, "%s: cannot open\n", path.c_str());
        exit(1);
    }
    std::vector<std::string> names(1);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream row(line);
        std::string id, name;
        std::getline(row, id, '\t');
        std::getline(row, name, '\t');
        names.push_back(name);
    }
    return names;
}

}  // namespace

int main(int argc, char **argv) {
    if (argc != 4) {
        fprintf(stderr, "usage: mkconfig <devices.tsv> <config.txt> <output.inc>\n");
        return 2;
    }
    const std::vector<std::string> device_names = read_device_names(argv[1]);
    const int max_id = static_cast<int>(device_names.size()) - 1;

    s_file = argv[2];
    std::ifstream in(s_file);
    if (!in)
        fail("cannot open");
    std::map<std::string, setting_def> settings;
    std::vector<device_def> devices;
    std::set<int> seen_ids;
    setting_def *open_setting = nullptr;
    device_def *open_device = nullptr;
    std::string line;
    while (std::getline(in, line)) {
        ++s_line;
        std::vector<std::string> t = tokens(line);
        if (t.empty())
            continue;
        if (open_setting) {
            if (t[0] == "end" && t.size() == 1) {
                if (open_setting->values.empty())
                    fail("setting without values");
                open_setting = nullptr;
            } else if (t.size() == 3) {
                open_setting->values.push_back(
                    {t[0], text_of(t[2]), static_cast<unsigned>(number(t[1], 0xFF))});
            } else {
                fail("expected: <value> <pattern> \"<description>\", or end");
            }
        } else if (open_device) {
            if (t[0] == "end" && t.size() == 1) {
                if (open_device->bytes.empty())
                    fail("device without configuration bytes");
                open_device = nullptr;
            } else if (t[0] == "byte" && t.size() >= 3) {
                byte_def b{number(t[1], 0xFFFFFFFFul), static_cast<unsigned>(number(t[2], 0xFF)), {}};
                std::set<std::string> names;
                for (size_t k = 3; k < t.size(); ++k) {
                    auto s = settings.find(t[k]);
                    if (s == settings.end())
                        fail("unknown setting '" + t[k] + "'");
                    if (!names.insert(s->second.name).second)
                        fail("setting " + s->second.name + " twice in one byte");
                    b.setting_keys.push_back(t[k]);
                }
                open_device->bytes.push_back(b);
            } else {
                fail("expected: byte <address> <default> [<setting> ...], or end");
            }
        } else if (t[0] == "setting" && t.size() == 5) {
            if (settings.count(t[1]))
                fail("setting '" + t[1] + "' defined twice");
            open_setting = &settings[t[1]];
            open_setting->name = t[2];
            open_setting->mask = static_cast<unsigned>(number(t[3], 0xFF));
            open_setting->description = text_of(t[4]);
        } else if (t[0] == "device" && t.size() == 3) {
            int id = static_cast<int>(number(t[1], 0x7FFFFFFF));
            if (id < 1 || id > max_id)
                fail("no device has id " + t[1]);
            if (device_names[id] != t[2])
                fail("device " + t[1] + " is " + device_names[id] + ", not " + t[2]);
            if (!seen_ids.insert(id).second)
                fail("device " + t[1] + " listed twice");
            devices.push_back({id, t[2], {}});
            open_device = &devices.back();
        } else {
            fail("expected: setting <key> <name> <mask> \"<description>\", or device <id> <name>");
        }
    }
    if (open_setting || open_device)
        fail("missing end");

    // Every distinct text once.
    std::map<std::string, int> text_index;
    std::ostringstream texts, body;
    auto text = [&](const std::string &s) {
        auto it = text_index.find(s);
        if (it == text_index.end()) {
            int n = static_cast<int>(text_index.size());
            it = text_index.emplace(s, n).first;
            texts << "const char sT" << n << "[] = " << c_literal(s) << ";\n";
        }
        return "sT" + std::to_string(it->second);
    };

    std::map<int, std::string> table_of;
    for (const device_def &d : devices) {
        const std::string prefix = "Vesk" + d.name;
        std::vector<std::string> byte_rows;
        for (const byte_def &b : d.bytes) {
            const std::string byte_prefix = prefix + "_" + lower_hex(b.address);
            std::vector<std::string> setting_rows;
            for (const std::string &key : b.setting_keys) {
                const setting_def &s = settings.at(key);
                const std::string values_name = byte_prefix + "_" + s.name + "_values";
                body << "const config_value " << values_name << "[] = {\n";
                for (const value_def &v : s.values)
                    body << "    {" << text(v.name) << ", " << text(v.description) << ", " << hex(v.pattern)
                         << "},\n";
                body << "    {nullptr, nullptr, 0},\n};\n";
                setting_rows.push_back("    {" + text(s.name) + ", " + text(s.description) + ", " + hex(s.mask) +
                                       ", " + values_name + "},\n");
            }
            const std::string settings_name = byte_prefix + "_settings";
            body << "const config_setting " << settings_name << "[] = {\n";
            for (const std::string &row : setting_rows)
                body << row;
            body << "    {nullptr, nullptr, 0, nullptr},\n};\n";
            byte_rows.push_back("    {" + hex(b.address, 6) + ", 0, " + hex(b.value) + ", " + settings_name + "},\n");
        }
        body << "config_byte " << prefix << "_config_bytes[] = {\n";
        for (const std::string &row : byte_rows)
            body << row;
        body << "};\n";
        body << "const int " << prefix << "_number_of_config_bytes = " << d.bytes.size() << ";\n\n";
        table_of[d.id] = prefix;
    }
    body << "const device_config s_device_configs[" << max_id + 1 << "] = {\n";
    for (int id = 0; id <= max_id; ++id) {
        auto it = table_of.find(id);
        if (it == table_of.end())
            body << "    {nullptr, nullptr},\n";
        else
            body << "    {" << it->second << "_config_bytes, &" << it->second << "_number_of_config_bytes},\n";
    }
    body << "};\n";

    std::ofstream out(argv[3]);
    out << "// Generated by mkconfig from the configuration-bit data; do not edit.\n\n" << texts.str() << "\n"
        << body.str();
    out.close();
    if (!out) {
        fprintf(stderr, "%s: cannot write\n", argv[3]);
        return 1;
    }
    return 0;
}
