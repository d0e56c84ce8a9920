// Reading the shapes and instruction sequences of the 16-bit rule templates
// into steps, and the check of a rule action's strings.
#include "codegen/grammar/shared/sequence.h"

#include <cctype>
#include <cstring>

namespace kz::seq {

const instruction_entry instructions[] = {
    {"MOVF", op::MOVF, form::FILE_DEST, needs::NOTHING},
    {"ADDWF", op::ADDWF, form::FILE_DEST, needs::NOTHING},
    {"ADDWFC", op::ADDWFC, form::FILE_DEST, needs::NOTHING},
    {"ANDWF", op::ANDWF, form::FILE_DEST, needs::NOTHING},
    {"IORWF", op::IORWF, form::FILE_DEST, needs::NOTHING},
    {"XORWF", op::XORWF, form::FILE_DEST, needs::NOTHING},
    {"SUBWF", op::SUBWF, form::FILE_DEST, needs::NOTHING},
    {"SUBWFB", op::SUBWFB, form::FILE_DEST, needs::NOTHING},
    {"SUBFWB", op::SUBFWB, form::FILE_DEST, needs::NOTHING},
    {"INCF", op::INCF, form::FILE_DEST, needs::NOTHING},
    {"DECF", op::DECF, form::FILE_DEST, needs::NOTHING},
    {"RLCF", op::RLCF, form::FILE_DEST, needs::NOTHING},
    {"COMF", op::COMF, form::FILE_DEST, needs::NOTHING},
    {"OPLO", op::OPLO, form::FILE_DEST, needs::NOTHING},
    {"OPHI", op::OPHI, form::FILE_DEST, needs::NOTHING},
    {"MOVWF", op::MOVWF, form::FILE, needs::NOTHING},
    {"CLRF", op::CLRF, form::FILE, needs::NOTHING},
    {"SETF", op::SETF, form::FILE, needs::NOTHING},
    {"NEGF", op::NEGF, form::FILE, needs::NOTHING},
    {"MULWF", op::MULWF, form::FILE, needs::NOTHING},
    {"BS", op::BS, form::FILE, needs::NOTHING},
    {"BSF", op::BSF, form::FILE_BIT, needs::NOTHING},
    {"BCF", op::BCF, form::FILE_BIT, needs::NOTHING},
    {"BTG", op::BTG, form::FILE_BIT, needs::NOTHING},
    {"BTFSC", op::BTFSC, form::FILE_BIT, needs::NOTHING},
    {"BTFSS", op::BTFSS, form::FILE_BIT, needs::NOTHING},
    {"BTFBC", op::BTFBC, form::FILE_BIT_DISTANCE, needs::NOTHING},
    {"BTFBS", op::BTFBS, form::FILE_BIT_DISTANCE, needs::NOTHING},
    {"BN", op::BN, form::DISTANCE, needs::NOTHING},
    {"BNN", op::BNN, form::DISTANCE, needs::NOTHING},
    {"BC", op::BC, form::DISTANCE, needs::NOTHING},
    {"BNC", op::BNC, form::DISTANCE, needs::NOTHING},
    {"BZ", op::BZ, form::DISTANCE, needs::NOTHING},
    {"BNZ", op::BNZ, form::DISTANCE, needs::NOTHING},
    {"MOVLW", op::MOVLW, form::LITERAL, needs::NOTHING},
    {"ANDLW", op::ANDLW_C, form::CONSTANT_BYTE, needs::TERMINAL_CONSTANT},
    {"OPLW", op::OPLW, form::BYTE_CONSTANT, needs::BYTE_CONSTANT},
    {"ADDLW", op::ADDLW, form::BYTE_CONSTANT, needs::BYTE_CONSTANT},
    {"MULLW", op::MULLW, form::BYTE_CONSTANT, needs::BYTE_CONSTANT},
    {"LO", op::LO, form::NONE, needs::GENERAL_CONSTANT},
    {"HI", op::HI, form::NONE, needs::GENERAL_CONSTANT},
    {"ADDLO", op::ADDLO, form::NONE, needs::GENERAL_CONSTANT},
    {"SUBLO", op::SUBLO, form::NONE, needs::GENERAL_CONSTANT},
    {"LITLO", op::LITLO, form::NONE, needs::GENERAL_CONSTANT},
    {"TBLRD*+", op::TBLRD_POSTINC, form::NONE, needs::NOTHING},
    {"TBLRD*-", op::TBLRD_POSTDEC, form::NONE, needs::NOTHING},
    {"TBLRD*", op::TBLRD, form::NONE, needs::NOTHING},
    {"TBLRD+*", op::TBLRD_PREINC, form::NONE, needs::NOTHING},
    {"TBLWT*+", op::TBLWT_POSTINC, form::NONE, needs::NOTHING},
    {"TBLWT*-", op::TBLWT_POSTDEC, form::NONE, needs::NOTHING},
    {"TBLWT*", op::TBLWT, form::NONE, needs::NOTHING},
    {"BNC2", op::BNC2, form::NONE, needs::NOTHING},
    {"SKIPC", op::SKIPC, form::NONE, needs::NOTHING},
    {"SUBFSR", op::SUBFSR, form::SUBFSR, needs::NOTHING},
    {"MOVFF", op::MOVFF, form::FILE_FILE, needs::NOTHING},
    {"MOVSS", op::MOVSS, form::SLOT_SLOT, needs::NOTHING},
    {"MOVSF", op::MOVSF, form::SLOT_FILE, needs::NOTHING},
};
const int instruction_count = sizeof instructions / sizeof instructions[0];

const flag_entry guards[] = {
    {"=x", G_X, needs::NOTHING},
    {"=y", G_Y, needs::NOTHING},
    {"=F0", G_F0, needs::NOTHING},
    {"=TP", G_TP, needs::NOTHING},
    {"@add", G_ADD, needs::NOTHING},
    {"@and", G_AND, needs::NOTHING},
    {"@or", G_OR, needs::NOTHING},
    {"@xor", G_XOR, needs::NOTHING},
    {"@andxor", G_ANDXOR, needs::NOTHING},
    {"@orxor", G_ORXOR, needs::NOTHING},
    {"@neg", G_NEG, needs::GENERAL_CONSTANT},
    {"@pos", G_POS, needs::GENERAL_CONSTANT},
    {"@addr", G_ADDR, needs::GENERAL_CONSTANT},
    {"@c0z", G_C0Z, needs::TERMINAL_CONSTANT},
    {"@c1z", G_C1Z, needs::TERMINAL_CONSTANT},
};
const int guard_count = sizeof guards / sizeof guards[0];

const flag_entry requirements[] = {
    {"!add", R_ADD, needs::NOTHING},
    {"!nadd", R_NADD, needs::NOTHING},
    {"!and", R_AND, needs::NOTHING},
    {"!or", R_OR, needs::NOTHING},
    {"!xor", R_XOR, needs::NOTHING},
    {"!andxor", R_ANDXOR, needs::NOTHING},
    {"!L0", R_L0, needs::LEFT_TERMINAL},
    {"!L1", R_L1, needs::LEFT_TERMINAL},
    {"!R0", R_R0, needs::RIGHT_TERMINAL},
    {"!R1", R_R1, needs::RIGHT_TERMINAL},
    {"!RFFFF", R_RFFFF, needs::RIGHT_TERMINAL},
    {"!cnf", R_CNF, needs::GENERAL_CONSTANT},
    {"!LBFF", R_LBFF, needs::LEFT_TERMINAL},
    {"!RB0", R_RB0, needs::RIGHT_TERMINAL},
    {"!RB1", R_RB1, needs::RIGHT_TERMINAL},
    {"!RBFF", R_RBFF, needs::RIGHT_TERMINAL},
};
const int requirement_count = sizeof requirements / sizeof requirements[0];

const char *const registers[] = {"WREG",     "STATUS", "INDF0", "POSTINC0", "POSTDEC0", "PREINC0", "INDF1", "PLUSW1",
                                 "POSTDEC1", "TABLAT", "PRODL", "PRODH",    "FSR0L",    "TBLPTRL", "TBLPTRH",
                                 "INDF2",    "PLUSW2"};
const int register_count = sizeof registers / sizeof registers[0];

namespace {

const char *const s_operand_places = "ABSFTCNZWMwabsftmkzp_";

// A piece of the text: [begin, end) of the whole string, which columns
// count in.
struct span {
    const std::string *text;
    size_t begin, end;

    std::string str() const { return text->substr(begin, end - begin); }
    bool empty() const { return begin == end; }
    char at(size_t i) const { return (*text)[begin + i]; }
    size_t size() const { return end - begin; }
    span trimmed() const {
        span s = *this;
        while (s.begin < s.end && (*text)[s.begin] == ' ') s.begin++;
        while (s.end > s.begin && (*text)[s.end - 1] == ' ') s.end--;
        return s;
    }
    span sub(size_t from, size_t to) const { return {text, begin + from, begin + to}; }
    size_t find(const char *what, size_t from = 0) const {
        size_t at = text->find(what, begin + from);
        return at == std::string::npos || at + std::strlen(what) > end ? std::string::npos : at - begin;
    }
    bool is(const char *what) const { return str() == what; }
};

// The parse stops at the first fault; it is thrown to the entry point.
struct fault {
    std::string what;
    size_t offset;
};

[[noreturn]] void s_fail(const span &at, const std::string &what) { throw fault{what, at.begin}; }

std::vector<span> s_split(const span &s, const char *sep) {
    std::vector<span> out;
    size_t at = 0, len = std::strlen(sep);
    for (;;) {
        size_t next = s.find(sep, at);
        if (next == std::string::npos) {
            out.push_back(s.sub(at, s.size()).trimmed());
            return out;
        }
        out.push_back(s.sub(at, next).trimmed());
        at = next + len;
    }
}

// An unsigned decimal number, or hexadecimal after 0x, within [low, high].
int s_number(const span &s, int low, int high, const char *what) {
    std::string t = s.str();
    bool hex = t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X');
    size_t digits = hex ? 2 : 0;
    if (t.size() == digits || t.size() > digits + 8) s_fail(s, std::string("malformed ") + what + " '" + t + "'");
    for (size_t i = digits; i < t.size(); i++)
        if (!(hex ? std::isxdigit(static_cast<unsigned char>(t[i])) : std::isdigit(static_cast<unsigned char>(t[i]))))
            s_fail(s, std::string("malformed ") + what + " '" + t + "'");
    if (!hex && t.size() > 1 && t[0] == '0') s_fail(s, std::string("malformed ") + what + " '" + t + "'");
    long v = std::stol(t, nullptr, hex ? 16 : 10);
    if (v < low || v > high)
        s_fail(s, std::string(what) + " '" + t + "' outside " + std::to_string(low) + ".." + std::to_string(high));
    return static_cast<int>(v);
}

const char *s_form_text(form f) {
    switch (f) {
        case form::FILE_DEST: return "f,W|F";
        case form::FILE: return "f";
        case form::FILE_BIT: return "f,b";
        case form::FILE_BIT_DISTANCE: return "f,b,+n";
        case form::DISTANCE: return "+n";
        case form::LITERAL: return "k, c.k or x.off";
        case form::CONSTANT_BYTE: return "c.k";
        case form::NONE: return "no operands";
        case form::SUBFSR: return "n or r,n";
        case form::FILE_FILE: return "f,f";
        case form::SLOT_SLOT: return "s,s";
        case form::SLOT_FILE: return "s,f";
        case form::BYTE_CONSTANT: return "k or -k";
    }
    return "";
}

size_t s_operand_count(form f) {
    switch (f) {
        case form::NONE: return 0;
        case form::FILE: case form::DISTANCE: case form::LITERAL: case form::CONSTANT_BYTE: case form::BYTE_CONSTANT:
            return 1;
        case form::FILE_BIT_DISTANCE: return 3;
        default: return 2;
    }
}

struct reader {
    const std::string &text;
    const shape *against;

    span whole() const { return {&text, 0, text.size()}; }

    // What a name asks of the shape; `at` is where the name stands.
    void need(needs n, const span &at, const std::string &name) const {
        if (!against) return;
        const shape &s = *against;
        switch (n) {
            case needs::NOTHING: return;
            case needs::GENERAL_CONSTANT:
                if (s.left != 'C' && s.right != 'C') s_fail(at, "'" + name + "' needs a general constant (place C)");
                return;
            case needs::TERMINAL_CONSTANT:
                if (s.left != 'N' && s.right != 'N') s_fail(at, "'" + name + "' needs a terminal constant (place N)");
                return;
            case needs::LEFT_TERMINAL:
                if (s.left != 'N') s_fail(at, "'" + name + "' needs a terminal constant on the left (place N)");
                return;
            case needs::RIGHT_TERMINAL:
                if (s.right != 'N') s_fail(at, "'" + name + "' needs a terminal constant on the right (place N)");
                return;
            case needs::BYTE_CONSTANT:
                if (s.left != 'k' && s.right != 'k') s_fail(at, "'" + name + "' needs an 8-bit constant (place k)");
                return;
        }
    }

    operand file(const span &at) const {
        operand o;
        span name = at;
        if (name.size() > 2 && name.sub(name.size() - 2, name.size()).is("+1")) {
            o.plus = 1;
            name = name.sub(0, name.size() - 2);
        }
        if (name.is("x") || name.is("y") || name.is("d")) {
            o.name = name.at(0);
            if (against) {
                char place = o.name == 'x' ? against->left : o.name == 'y' ? against->right : against->dest;
                if (o.name == 'd' ? place != 'A' && place != 'B' && place != 'S' : !is_ram(place) && !is_slot(place))
                    s_fail(at, std::string("'") + o.name + "' names no file: its place is '" + place + "'");
            }
            return o;
        }
        for (int i = 0; i < register_count; i++)
            if (name.is(registers[i])) {
                o.name = 'r';
                o.r = static_cast<reg>(i);
                return o;
            }
        s_fail(at, "unknown operand '" + at.str() + "'");
    }

    // Whether an operand is a frame slot: 1, 0, or -1 when the shape is not
    // known.
    int slot(const operand &o) const {
        if (o.name == 'r') return 0;
        if (!against) return -1;
        return is_slot(o.name == 'x' ? against->left : o.name == 'y' ? against->right : against->dest) ? 1 : 0;
    }

    void want_slot(const operand &o, const span &at, bool wanted) const {
        int s = slot(o);
        if (s >= 0 && s != (wanted ? 1 : 0))
            s_fail(at, "'" + at.str() + (wanted ? "' is no frame slot" : "' is a frame slot"));
    }

    int distance(const span &at) const {
        if (at.empty() || at.at(0) != '+') s_fail(at, "a distance '+n' expected, not '" + at.str() + "'");
        return s_number(at.sub(1, at.size()), 1, 127, "distance");
    }

    int constant_byte(const span &at, const std::string &mnemonic) const {
        if (!(at.is("c.0") || at.is("c.1"))) s_fail(at, "a constant byte 'c.0' or 'c.1' expected, not '" + at.str() + "'");
        need(needs::TERMINAL_CONSTANT, at, mnemonic + " " + at.str());
        return at.at(2) - '0';
    }

    step instruction(span text) const {
        step st;
        size_t open = text.find("(");
        if (open != std::string::npos) {
            span count = text.sub(open + 1, text.size());
            if (count.empty() || count.at(count.size() - 1) != ')')
                s_fail(count, "a stack-usage count '(n)' closes the instruction");
            count = count.sub(0, count.size() - 1);
            bool minus = !count.empty() && count.at(0) == '-';
            if (!count.empty() && (count.at(0) == '-' || count.at(0) == '+')) count = count.sub(1, count.size());
            st.record = s_number(count, 1, 127, "stack-usage count") * (minus ? -1 : 1);
            text = text.sub(0, open).trimmed();
        }
        size_t blank = text.find(" ");
        span mnemonic = blank == std::string::npos ? text : text.sub(0, blank);
        span rest = blank == std::string::npos ? text.sub(text.size(), text.size()) : text.sub(blank, text.size()).trimmed();
        const instruction_entry *e = nullptr;
        for (int i = 0; i < instruction_count; i++)
            if (mnemonic.is(instructions[i].name)) e = &instructions[i];
        if (!e) s_fail(mnemonic, "unknown instruction '" + mnemonic.str() + "'");
        std::vector<span> a = rest.empty() ? std::vector<span>() : s_split(rest, ",");
        size_t want = s_operand_count(e->operands);
        bool counted = a.size() == want || (e->operands == form::SUBFSR && a.size() == 1);
        for (const span &arg : a)
            if (arg.empty()) counted = false;
        if (!counted) s_fail(mnemonic, "'" + mnemonic.str() + "' takes " + s_form_text(e->operands));
        st.code = e->code;
        switch (e->operands) {
            case form::FILE_DEST:
                st.f = file(a[0]);
                if (!a[1].is("W") && !a[1].is("F")) s_fail(a[1], "'W' or 'F' expected, not '" + a[1].str() + "'");
                st.value = a[1].is("F") ? 1 : 0;
                break;
            case form::FILE: st.f = file(a[0]); break;
            case form::FILE_BIT:
            case form::FILE_BIT_DISTANCE:
                st.f = file(a[0]);
                if (e->operands == form::FILE_BIT && (a[1].is("c.set") || a[1].is("c.clear"))) {
                    need(needs::TERMINAL_CONSTANT, a[1], a[1].str());
                    st.value = a[1].is("c.set") ? BIT_SET : BIT_CLEAR;
                } else {
                    st.value = s_number(a[1], 0, 7, "bit");
                }
                if (e->operands == form::FILE_BIT_DISTANCE) st.distance = distance(a[2]);
                break;
            case form::DISTANCE: st.distance = distance(a[0]); break;
            case form::LITERAL:
                if (a[0].is("x.off") || a[0].is("y.off")) {
                    st.code = op::MOVLW_OFF;
                    st.f.name = a[0].at(0);
                    char place = !against ? 0 : st.f.name == 'x' ? against->left : against->right;
                    if (against && !has_record(place))
                        s_fail(a[0], "'" + a[0].str() + "' needs an operand with a record, not '" + place + "'");
                } else if (a[0].size() >= 2 && a[0].at(0) == 'c' && a[0].at(1) == '.') {
                    st.code = op::MOVLW_C;
                    st.value = constant_byte(a[0], mnemonic.str());
                } else {
                    st.value = s_number(a[0], 0, 255, "literal");
                }
                break;
            case form::CONSTANT_BYTE: st.value = constant_byte(a[0], mnemonic.str()); break;
            case form::BYTE_CONSTANT:
                if (!a[0].is("k") && !a[0].is("-k")) s_fail(a[0], "'k' or '-k' expected, not '" + a[0].str() + "'");
                if (a[0].is("-k") && st.code != op::ADDLW) s_fail(a[0], "only ADDLW takes '-k'");
                st.value = a[0].is("-k") ? 1 : 0;
                break;
            case form::NONE: break;
            case form::SUBFSR:
                st.distance = a.size() == 2 ? s_number(a[0], 0, 2, "FSR number") : 1;
                st.value = s_number(a.back(), 0, 63, "amount");
                break;
            case form::FILE_FILE:
            case form::SLOT_SLOT:
            case form::SLOT_FILE:
                st.f = file(a[0]);
                st.g = file(a[1]);
                want_slot(st.f, a[0], e->operands != form::FILE_FILE);
                want_slot(st.g, a[1], e->operands == form::SLOT_SLOT);
                break;
        }
        need(e->need, mnemonic, mnemonic.str());
        return st;
    }

    // Guards up to the colon, written together ("=x@add:").
    uint32_t guard_list(const span &g) const {
        uint32_t bits = 0;
        size_t at = 0;
        while (at < g.size()) {
            size_t next = at + 1;
            while (next < g.size() && g.at(next) != '=' && g.at(next) != '@') next++;
            span one = g.sub(at, next);
            const flag_entry *e = nullptr;
            for (int i = 0; i < guard_count; i++)
                if (one.is(guards[i].name)) e = &guards[i];
            if (!e) s_fail(one, "unknown guard '" + one.str() + "'");
            need(e->need, one, e->name);
            bits |= e->bit;
            at = next;
        }
        return bits;
    }

    alternative alternative_of(span text) const {
        alternative alt;
        if (!text.empty() && (text.at(0) == '=' || text.at(0) == '@')) {
            size_t colon = text.find(":");
            if (colon == std::string::npos) s_fail(text, "the guards end with ':'");
            alt.guards = guard_list(text.sub(0, colon));
            text = text.sub(colon + 1, text.size()).trimmed();
        }
        for (const span &ins : s_split(text, ";"))
            if (!ins.empty()) alt.steps.push_back(instruction(ins));
        return alt;
    }

    program sequence() const {
        program out;
        span rest = whole().trimmed();
        // Requirements, each ended by a blank or a ';'.
        while (!rest.empty() && rest.at(0) == '!') {
            size_t end = 1;
            while (end < rest.size() && rest.at(end) != ' ' && rest.at(end) != ';') end++;
            span one = rest.sub(0, end);
            const flag_entry *e = nullptr;
            for (int i = 0; i < requirement_count; i++)
                if (one.is(requirements[i].name)) e = &requirements[i];
            if (!e) s_fail(one, "unknown requirement '" + one.str() + "'");
            need(e->need, one, e->name);
            out.requirements |= e->bit;
            rest = rest.sub(end < rest.size() ? end + 1 : end, rest.size()).trimmed();
        }
        for (const span &alt : s_split(rest, "||")) out.alternatives.push_back(alternative_of(alt));
        return out;
    }
};

bool s_report(const fault &f, error &err) {
    err.what = f.what;
    err.column = static_cast<int>(f.offset) + 1;
    return false;
}

// The templates that take a shape (always their first argument) and, when
// `sequence_arg` is not -1, a sequence at that argument; `args` counts the
// arguments as the rule line gives them, without the root node that the
// generated call passes first.
struct template_entry {
    const char *name;
    int args;
    int sequence_arg;
};
const template_entry s_templates[] = {
    {"a8", 2, 1}, {"a16", 2, 1}, {"aa16", 2, 1}, {"a16_opF16", 1, -1}, {"a16_opGconst16", 1, -1}, {"a16_opLiteral8", 1, -1},
};

// The call's arguments, split at the commas outside string literals.
std::vector<std::string> s_arguments(const std::string &inside) {
    std::vector<std::string> out;
    std::string current;
    bool quoted = false;
    for (char c : inside) {
        if (c == '"') quoted = !quoted;
        if (c == ',' && !quoted) {
            out.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    out.push_back(current);
    for (std::string &a : out) a = span{&a, 0, a.size()}.trimmed().str();
    return out;
}

// The text of a string literal argument, or false when it is none.
bool s_literal(const std::string &arg, std::string &text) {
    if (arg.size() < 2 || arg.front() != '"' || arg.back() != '"') return false;
    text = arg.substr(1, arg.size() - 2);
    return text.find_first_of("\"\\") == std::string::npos;
}

}  // namespace

bool parse_shape(const std::string &text, shape &out, error &err) {
    out = shape();
    span t{&text, 0, text.size()};
    try {
        size_t i = 0;
        if (t.size() > 0 && t.at(0) == '^') {
            out.narrowing = true;
            i = 1;
        }
        auto place = [&](const char *allowed, const char *what) {
            if (i >= t.size()) s_fail(t.sub(i, i), std::string(what) + " expected");
            char c = t.at(i);
            if (!std::strchr(allowed, c)) s_fail(t.sub(i, i + 1), std::string("unknown ") + what + " '" + c + "'");
            i++;
            return c;
        };
        auto punct = [&](char c) {
            if (i >= t.size() || t.at(i) != c) s_fail(t.sub(i, i), std::string("'") + c + "' expected");
            i++;
        };
        out.dest = place("-ABSxN", "result place");
        punct('=');
        out.left = place(s_operand_places, "operand place");
        punct(',');
        out.right = place(s_operand_places, "operand place");
        if (i < t.size()) {
            punct('/');
            span o = t.sub(i, t.size());
            if (o.is("LR"))
                out.order = join_order::LR;
            else if (o.is("RL"))
                out.order = join_order::RL;
            else if (!o.empty())
                s_fail(o, "the order is LR or RL, not '" + o.str() + "'");
        }
        if (has_record(out.left) && has_record(out.right) && out.order == join_order::NONE)
            s_fail(t.sub(t.size(), t.size()), "two leaf records need the order /LR or /RL");
    } catch (const fault &f) {
        return s_report(f, err);
    }
    return true;
}

bool parse_sequence(const std::string &text, const shape *against, program &out, error &err) {
    try {
        out = reader{text, against}.sequence();
    } catch (const fault &f) {
        return s_report(f, err);
    }
    return true;
}

namespace {

// The template a rule's action calls and its arguments, when it is one that
// takes these strings.
const template_entry *s_call(const std::string &action, std::string &name, std::vector<std::string> &args) {
    size_t open = action.find('(');
    if (action.empty() || action[0] == '{' || open == std::string::npos || action.back() != ')') return nullptr;
    name = action.substr(0, open);
    while (!name.empty() && name.back() == ' ') name.pop_back();
    const template_entry *t = nullptr;
    for (const template_entry &e : s_templates)
        if (name == e.name) t = &e;
    if (t) args = s_arguments(action.substr(open + 1, action.size() - open - 2));
    return t;
}

}  // namespace

std::string check_action(const std::string &action) {
    std::string name;
    std::vector<std::string> args;
    const template_entry *t = s_call(action, name, args);
    if (!t) return "";
    if (static_cast<int>(args.size()) != t->args)
        return name + " takes " + (t->sequence_arg < 0 ? "a shape" : "a shape and a sequence");
    std::string shape_text, sequence_text;
    if (!s_literal(args[0], shape_text)) return "the shape of " + name + " is a string literal";
    shape s;
    error err;
    if (!parse_shape(shape_text, s, err))
        return name + " shape \"" + shape_text + "\": " + err.what + " at column " + std::to_string(err.column);
    if (s.dest == 'x' && name != "a8") return name + " shape \"" + shape_text + "\": only a8 hands on its left operand (x)";
    if (s.dest == 'N' && (name != "a8" || (s.left != 'N' && s.right != 'N')))
        return name + " shape \"" + shape_text + "\": only a8 hands on a terminal constant (N), and only one it has";
    if (t->sequence_arg < 0) return "";
    if (!s_literal(args[t->sequence_arg], sequence_text)) return "the sequence of " + name + " is a string literal";
    program p;
    if (!parse_sequence(sequence_text, &s, p, err))
        return name + " sequence \"" + sequence_text + "\": " + err.what + " at column " + std::to_string(err.column);
    return "";
}

bool action_strings(const std::string &action, std::string &shape_text, std::string &sequence_text) {
    std::string name;
    std::vector<std::string> args;
    const template_entry *t = s_call(action, name, args);
    shape_text.clear();
    sequence_text.clear();
    if (!t || static_cast<int>(args.size()) != t->args || !s_literal(args[0], shape_text)) return false;
    if (t->sequence_arg >= 0 && !s_literal(args[t->sequence_arg], sequence_text)) return false;
    return true;
}

}  // namespace kz::seq
