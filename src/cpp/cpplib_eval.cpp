// The evaluator of #if and #elif expressions: a recursive-descent parser
// over the scanner's tokens, and the constants the scanner hands it.
#include <cstdint>
#include <cstdlib>
#include <initializer_list>

#include "common/cerror.h"
#include "common/charconst.h"
#include "common/intconst.h"
#include "cpp/cpplib.h"
#include "cpp/cpplib_support.h"
#include "cpp/scan.h"

namespace kz {

// Parses and computes an #if expression by recursive descent, with about one function per
// precedence level, from the comma in s_compound down to single operands in s_primary. s_expr
// reads the first token into curtok; each level asks the next tighter one for its operands and
// folds them into its left value. The functions that read constants and "defined" leave their
// result in the shared val, which s_primary copies. An evaluate flag goes down with each call: at
// 0 the tokens are still parsed, but the value will not be used.
ExprValue val = {SINT, 0, 0.0L};
// The parser's one token of lookahead. A level is entered with its first token here and returns
// with the first token it did not use; s_expr alone is entered one token earlier.
int curtok = -1;

namespace {

int s_expr_depth = 0;

// One operand nested inside another: in parentheses, after a prefix
// operator, or as a branch of ?:. Each is a recursion of the parser, so
// counting them all against one limit keeps any line, however written,
// from exhausting the stack.
struct s_nesting {
    s_nesting() {
        // The test comes before the increment: a constructor that throws gets no destructor call,
        // so the count stays balanced while the enclosing objects unwind.
        if (s_expr_depth >= MAX_EXPR_DEPTH) {
            post_error(1000, "#if expression nested too deeply");
            throw cpp_exit{1};
        }
        s_expr_depth++;
    }
    ~s_nesting() { s_expr_depth--; }
    // A copy would lower the count twice for one increment.
    s_nesting(const s_nesting &) = delete;
    s_nesting &operator=(const s_nesting &) = delete;
};

ExprValue s_make_int(int type, uint32_t v) { return ExprValue{type, v, 0.0L}; }
ExprValue s_truth(bool b) { return s_make_int(SINT, b ? 1u : 0u); }
// Integers of both types are kept as raw 32 bits, and type says how to read them: 0xFFFFFFFF is -1
// as SINT and 4294967295 as UINT.
int32_t s_signed(const ExprValue &v) { return static_cast<int32_t>(v.ival); }

void s_advance() { curtok = cpp_lex(); }
bool s_match(int token) { return curtok == token; }

ExprValue s_compound(int evaluate);
ExprValue s_conditional(int evaluate);
ExprValue s_unary(int evaluate);

ExprValue s_primary(int evaluate) {
    ExprValue v = s_make_int(SINT, 0);
    // An identifier that reaches the parser counts as 0.
    if (s_match(IDENTIFIER)) {
        s_advance();
    } else if (s_match(CONSTANT)) {
        // Copied before advancing, since reading the next token may store another constant in val.
        v = val;
        s_advance();
    } else if (s_match('(')) {
        {
            s_nesting nested;
            // s_expr starts by advancing, which steps over the "(" still in curtok; advancing here
            // as well would lose the first token of the operand.
            v = s_expr(evaluate);
        }
        if (!s_match(')')) s_post_at(s_token_line(), 1002, "')'");
        // The end of the line stays: it ends the directive.
        if (!s_match('\n') && !s_match(0)) s_advance();
    } else {
        s_post_at(s_token_line(), 1002, "constant");
        if (!s_match('\n') && !s_match(0)) s_advance();
    }
    return v;
}

ExprValue s_unary(int evaluate) {
    if (!s_match('+') && !s_match('-') && !s_match('!') && !s_match('~')) return s_primary(evaluate);
    // Operator and line are saved now, because parsing the operand replaces curtok.
    const int op = curtok;
    const long line = s_token_line();
    s_nesting nested;
    s_advance();
    ExprValue v = s_unary(evaluate);
    switch (op) {
    case '-':
        if (v.type == LDOUBLE)
            v.fval = -v.fval;
        else
            v.ival = 0u - v.ival;
        return v;
    case '!': return s_truth(s_is_constant_zero(v));
    case '~':
        if (v.type == LDOUBLE) {
            s_post_at(line, 1140);
            return s_make_int(SINT, 0);
        }
        v.ival = ~v.ival;
        return v;
    default: return v;
    }
}

ExprValue s_multiplicative(int evaluate) {
    ExprValue l = s_unary(evaluate);
    while (s_match('*') || s_match('/') || s_match('%')) {
        int op = curtok;
        // The messages name the operator's line.
        const long line = s_token_line();
        s_advance();
        ExprValue r = s_unary(evaluate);
        s_arithmetic_conversions(l, r);
        // The operand has been parsed and the types converted, so only the arithmetic and its
        // messages are skipped. This keeps the right side of "0 && 1 / 0" from posting 1104.
        if (!evaluate) continue;
        if (op == '%' && l.type == LDOUBLE) {
            s_post_at(line, 1135);
            l = s_make_int(SINT, 0);
            continue;
        }
        if (op == '*') {
            if (l.type == LDOUBLE)
                l.fval *= r.fval;
            else
                l.ival *= r.ival;
            continue;
        }
        // Also true of 0.0. After the message the left operand stands as the result, and parsing
        // goes on.
        if (s_is_constant_zero(r)) {
            s_post_at(line, 1104);
            continue;
        }
        if (l.type == LDOUBLE) {
            l.fval /= r.fval;
        } else if (l.type == UINT) {
            l.ival = op == '/' ? l.ival / r.ival : l.ival % r.ival;
        } else {
            int32_t a = s_signed(l), b = s_signed(r);
            // The quotient 2147483648 does not fit in int32_t, so the division would be undefined;
            // the wrapped quotient and a remainder of 0 are given directly.
            if (a == INT32_MIN && b == -1)
                l.ival = op == '/' ? static_cast<uint32_t>(INT32_MIN) : 0u;
            else
                l.ival = static_cast<uint32_t>(op == '/' ? a / b : a % b);
        }
    }
    return l;
}

ExprValue s_additive(int evaluate) {
    ExprValue l = s_multiplicative(evaluate);
    while (s_match('+') || s_match('-')) {
        int op = curtok;
        s_advance();
        ExprValue r = s_multiplicative(evaluate);
        s_arithmetic_conversions(l, r);
        if (l.type == LDOUBLE)
            l.fval = op == '+' ? l.fval + r.fval : l.fval - r.fval;
        else
            l.ival = op == '+' ? l.ival + r.ival : l.ival - r.ival;
    }
    return l;
}

ExprValue s_shift(int evaluate) {
    ExprValue l = s_additive(evaluate);
    while (s_match(LSHIFT) || s_match(RSHIFT)) {
        int op = curtok;
        const long line = s_token_line();
        s_advance();
        ExprValue r = s_additive(evaluate);
        s_arithmetic_conversions(l, r);
        if (l.type == LDOUBLE) {
            s_post_at(line, 1136);
            continue;
        }
        // Only the low five bits count, which keeps the shift below the operand's width: 1 << 33
        // shifts by 1 and gives 2.
        unsigned count = r.ival & 31u;
        if (op == LSHIFT)
            l.ival <<= count;
        else if (l.type == SINT)
            l.ival = static_cast<uint32_t>(s_signed(l) >> count);
        else
            l.ival >>= count;
    }
    return l;
}

// Looks at the type of a alone, so both operands must have been through s_arithmetic_conversions
// first. With -1 < 1u both are UINT by then, and 4294967295 < 1 is false.
bool s_compare(int op, const ExprValue &a, const ExprValue &b) {
    if (a.type == LDOUBLE) {
        switch (op) {
        case '<': return a.fval < b.fval;
        case '>': return a.fval > b.fval;
        case LE: return a.fval <= b.fval;
        case GE: return a.fval >= b.fval;
        case EQ: return a.fval == b.fval;
        default: return a.fval != b.fval;
        }
    }
    if (a.type == UINT) {
        switch (op) {
        case '<': return a.ival < b.ival;
        case '>': return a.ival > b.ival;
        case LE: return a.ival <= b.ival;
        case GE: return a.ival >= b.ival;
        case EQ: return a.ival == b.ival;
        default: return a.ival != b.ival;
        }
    }
    int32_t x = s_signed(a), y = s_signed(b);
    switch (op) {
    case '<': return x < y;
    case '>': return x > y;
    case LE: return x <= y;
    case GE: return x >= y;
    case EQ: return x == y;
    default: return x != y;
    }
}

// One comparison level: operators of equal precedence, each giving SINT 1 or 0.
template <class Next>
ExprValue s_comparisons(int evaluate, std::initializer_list<int> ops, Next next) {
    ExprValue l = next(evaluate);
    for (;;) {
        int op = curtok;
        bool found = false;
        for (int o : ops) found = found || o == op;
        if (!found) return l;
        s_advance();
        ExprValue r = next(evaluate);
        s_arithmetic_conversions(l, r);
        // The result becomes the next left operand, so 3 > 2 > 1 is computed as 1 > 1 and gives 0.
        l = s_truth(s_compare(op, l, r));
    }
}

ExprValue s_relational(int evaluate) { return s_comparisons(evaluate, {'<', '>', LE, GE}, s_shift); }
ExprValue s_equality(int evaluate) { return s_comparisons(evaluate, {EQ, NE}, s_relational); }

// One level for a single bitwise operator, with next parsing the tighter level. A floating operand
// posts the given message and leaves the converted left value in place.
template <class Next>
ExprValue s_bitwise(int evaluate, int op, int message, Next next) {
    ExprValue l = next(evaluate);
    while (s_match(op)) {
        const long line = s_token_line();
        s_advance();
        ExprValue r = next(evaluate);
        s_arithmetic_conversions(l, r);
        if (l.type == LDOUBLE) {
            s_post_at(line, message);
            continue;
        }
        if (op == '&')
            l.ival &= r.ival;
        else if (op == '^')
            l.ival ^= r.ival;
        else
            l.ival |= r.ival;
    }
    return l;
}

ExprValue s_band(int evaluate) { return s_bitwise(evaluate, '&', 1137, s_equality); }
ExprValue s_bxor(int evaluate) { return s_bitwise(evaluate, '^', 1139, s_band); }
ExprValue s_bor(int evaluate) { return s_bitwise(evaluate, '|', 1138, s_bxor); }

ExprValue s_land(int evaluate) {
    ExprValue l = s_bor(evaluate);
    while (s_match(ANDAND)) {
        s_advance();
        bool left = !s_is_constant_zero(l);
        // A zero on the left settles the result, so the right side is parsed with evaluate at 0;
        // it must still be read to bring curtok past it.
        bool used = evaluate && left;
        ExprValue r = s_bor(used);
        l = s_truth(used && left && !s_is_constant_zero(r));
    }
    return l;
}

ExprValue s_lor(int evaluate) {
    ExprValue l = s_land(evaluate);
    while (s_match(OROR)) {
        s_advance();
        bool left = !s_is_constant_zero(l);
        bool used = evaluate && !left;
        ExprValue r = s_land(used);
        // When used is false, either the left side was nonzero and the answer is 1, or the caller
        // discards the value.
        l = s_truth(!used || !s_is_constant_zero(r));
    }
    return l;
}

ExprValue s_conditional(int evaluate) {
    ExprValue c = s_lor(evaluate);
    while (s_match('?')) {
        s_advance();
        bool zero = s_is_constant_zero(c);
        ExprValue middle;
        {
            // The block ends this count before the right branch takes its own, so the two branches
            // do not add up.
            s_nesting nested;
            middle = s_compound(evaluate && !zero);
        }
        if (!s_match(':')) {
            s_post_at(s_token_line(), 1002, ":");
            return middle;
        }
        s_advance();
        s_nesting nested;
        // The recursion takes any further ?: into the right branch, grouping a ? b : c ? d : e as
        // a ? b : (c ? d : e). At most one branch is evaluated, so 1 ? 2 : 1 / 0 gives 2 without a
        // message.
        ExprValue right = s_conditional(evaluate && zero);
        c = zero ? right : middle;
    }
    return c;
}

ExprValue s_compound(int evaluate) {
    ExprValue v = s_conditional(evaluate);
    while (s_match(',')) {
        s_advance();
        v = s_conditional(evaluate);
    }
    return v;
}

}  // namespace

// Call with curtok on the token before the expression. On return curtok holds the first token
// after it, which the caller has to check, as s_primary does for ")".
ExprValue s_expr(int evaluate) {
    s_advance();
    return s_compound(evaluate);
}

// The scanner has counted the end of the line when it hands over the
// line-end token, which still stands on the line it ends: a message about
// it (an operand missing at the end of the directive) names the
// directive's last line.
long s_token_line() { return s_line_of(curtok); }

int s_is_constant_zero(const ExprValue &v) {
    if (v.type == LDOUBLE) return v.fval == 0.0L;
    return v.ival == 0;
}

// Brings both operands to one type in place: LDOUBLE if either is, else UINT if either is, else
// both stay SINT. Going from SINT to UINT changes no bits, whereas going to LDOUBLE reads them by
// type, so -1 becomes -1.0 and not 4294967295.0.
void s_arithmetic_conversions(ExprValue &a, ExprValue &b) {
    auto to_float = [](ExprValue &v) {
        if (v.type == SINT)
            v.fval = static_cast<long double>(static_cast<int32_t>(v.ival));
        else if (v.type == UINT)
            v.fval = static_cast<long double>(v.ival);
        v.type = LDOUBLE;
    };
    if (a.type == LDOUBLE || b.type == LDOUBLE) {
        to_float(a);
        to_float(b);
    } else if (a.type == UINT || b.type == UINT) {
        a.type = b.type = UINT;
    }
}

void s_integer(const char *text, int decimal) {
    const integer_text read = read_integer_text(text, decimal != 0);
    // An octal constant is read up to a digit 8 or 9, which C refuses.
    if (read.octal_stop) s_post_at(cpp_token_line(), 1045, read.octal_stop, text);
    // A value beyond 32 bits fits no type; the largest unsigned value
    // stands for it.
    if (read.too_large) s_post_at(cpp_token_line(), 2004, text);
    // #if computes in long and unsigned long.
    val = s_make_int(unsigned_at_long_width(read) ? UINT : SINT, read.value);
}

void s_character_constant() {
    std::string s = cpp_yytext;
    // The prefix goes first, so that the next step strips exactly the two quotes: L'ab' becomes
    // 'ab' and then ab.
    if (!s.empty() && s[0] == 'L') s.erase(0, 1);
    if (s.size() >= 2) s = s.substr(1, s.size() - 2);
    if (s.empty()) {
        val = s_make_int(SINT, 0);
        return;
    }
    // The length of the first character or escape sequence: as in the
    // compiler, it alone gives the value, and any more are warned of.
    size_t first = 1;
    if (s[0] != '\\') {
        // Sign-extended through signed char: the byte 0xE9 gives -23 as SINT, while an escape for
        // the same byte gives 233 as UINT.
        val = s_make_int(SINT, static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(s[0]))));
    } else {
        // As in the compiler: a larger escape keeps its low byte.
        uint32_t byte = 0;
        bool in_range = true;
        const char *end = s.data() + s.size();
        // A lone backslash is not passed on; it takes the same path as an escape that cannot be
        // read, giving 1103 and the value 0.
        const char *after = s.size() > 1 ? read_character_escape(s.data(), end, &byte, &in_range) : nullptr;
        if (!after) {
            post_error(1103, s.c_str());
            val = s_make_int(UINT, 0);
            return;
        }
        if (!in_range) s_post_at(cpp_token_line(), 2013);
        val = s_make_int(UINT, byte);
        first = static_cast<size_t>(after - s.data());
    }
    if (first < s.size()) s_post_at(cpp_token_line(), 2005, cpp_yytext.c_str());
}

void s_float(const char *text) {
    // The condition is still computed with the value, as it was written.
    s_post_at(cpp_token_line(), 1046, text);
    val.type = LDOUBLE;
    val.ival = 0;
    // strtod stops at the first character that is no part of the number, so a suffix is ignored:
    // 1.5f gives 1.5.
    val.fval = static_cast<long double>(strtod(text, nullptr));
}

void s_defined() {
    // Set first, so that the early returns below leave a plain 0. Tokens are read into t with
    // cpp_lex, and curtok is not touched.
    val = s_make_int(SINT, 0);
    int t = cpp_lex();
    std::string name;
    if (t == '(') {
        t = cpp_lex();
        if (t != IDENTIFIER) {
            s_post_at(s_line_of(t), 1030, "'defined'");
            s_give_back_line_end(t);
            return;
        }
        // Saved before the next cpp_lex, which replaces cpp_yytext.
        name = cpp_yytext;
        t = cpp_lex();
        if (t != ')') {
            s_post_at(s_line_of(t), 1031, ')');
            s_give_back_line_end(t);
        }
    } else if (t == IDENTIFIER) {
        name = cpp_yytext;
    } else {
        s_post_at(s_line_of(t), 1031, '(');
        s_give_back_line_end(t);
        return;
    }
    // Also reached when only the ")" is missing: after its message, the name that was read still
    // decides the value.
    val.ival = macro_find(name) ? 1u : 0u;
}

}  // namespace kz
