#!/usr/bin/env python3
"""Random compound assignments x OP= y of arithmetic types, checked against
host gcc (a hand check, not a test: nothing runs it but a person).

Each form is a function that gives x a value, applies one compound
assignment (+=, -=, *=, /=, %=, &=, |=, ^=) with a value y of another or
the same type, and returns x's new value (or the value of the assignment,
stored first). x is an integer of any width and signedness, or a bit-field
of a char or int (of at most 7 bits, which makes it a char of its
signedness) between two other fields, at a place drawn from a global, a
local, a static local, a parameter, an element whose index steps a
counter, a member through a pointer, an object through a pointer stepped
in place, and a field of a global structure; y is an integer or a float,
held in a variable, written as a constant or returned by a call. A form
whose index or pointer is not stepped exactly once, or whose neighbouring
fields change, returns 12345678 instead.

What C gives is worked out on the host: the operation is written out in
host types of the target's widths (int16_t for int, a 32-bit type cut to 24
bits for short long), in the type the target's usual arithmetic
conversions give x and y (with integer promotion on or off, as -Oi+ says),
and its result stored in x's type, and gcc computes it. A form whose C
leaves the result undefined (a division by zero, the least long by -1, a
floating result out of x's range) is left out. The forms are run as one
C-fact file (tests/sim/facts) by build/tests/cfact_runner on each compiler
and option set named; a form the compiler refuses is found by compiling
the forms one by one. The exit status is 1 when anything was reported.

Build the runner first (it builds the compilers too):
    cmake --build build -j3 --target cfact_runner
Then, from the tree's top:
    scripts/random-compound-values.py [--seed N] [--rounds N] [--count N]
        [--compilers extended,traditional] [--keep DIR]
        [--runner PATH] [--bin DIR]
--rounds files of --count forms each (default 10 of 60), seeds from --seed
on (default: from the clock, printed); each compiler runs at its default
setting, at -O- and with -Oi+, the traditional one with -scs and -sco too.
--keep DIR leaves each round's C-fact files and host program there.
"""

import os
import subprocess
import sys

import random_facts

# name: (size, signed, host type of its values)
INTEGERS = {
    "signed char": (1, True, "int8_t"),
    "unsigned char": (1, False, "uint8_t"),
    "int": (2, True, "int16_t"),
    "unsigned int": (2, False, "uint16_t"),
    "short long": (3, True, "int32_t"),
    "unsigned short long": (3, False, "uint32_t"),
    "long": (4, True, "int32_t"),
    "unsigned long": (4, False, "uint32_t"),
}
FIELD_TYPES = ["signed char", "unsigned char", "int", "unsigned int"]
OPERATORS = ["+=", "-=", "*=", "/=", "%=", "&=", "|=", "^="]
PLACES = ["global", "local", "static", "param", "element", "member", "stepped", "field", "value"]
BROKEN = 12345678


def bits_range(bits, is_signed):
    return (-(1 << (bits - 1)), (1 << (bits - 1)) - 1) if is_signed else (0, (1 << bits) - 1)


def common(t, v, promote):
    """The type of x OP y by the target's conversions: "float" or an integer
    type's name. t and v are x's and y's declared types."""
    if t == "float" or v == "float":
        return "float"
    def promoted(name):
        return "int" if promote and INTEGERS[name][0] == 1 else name
    a, b = promoted(t), promoted(v)
    (sa, ga, _), (sb, gb, _) = INTEGERS[a], INTEGERS[b]
    if ga == gb:
        return a if sb < sa else b
    sgn, uns = (a, b) if ga else (b, a)
    return uns if INTEGERS[uns][0] >= INTEGERS[sgn][0] else sgn


def host_cast(name, text):
    """text converted to the integer type name on the host."""
    size, is_signed, host = INTEGERS[name]
    if size == 3:
        return ("S24(%s)" if is_signed else "U24(%s)") % text
    return "(%s)(%s)" % (host, text)


def literal(name, value):
    if name == "float":
        return repr(value)
    size, is_signed, _ = INTEGERS[name]
    if value < 0:
        text = "(%dL - 1)" % (value + 1) if value == -(1 << 31) else "%dL" % value
    else:
        text = "0x%XUL" % value if value >= 1 << 31 else "%dL" % value
    return "(%s)%s" % (name, text)


class Form:
    def __init__(self, rng, k):
        self.k = k
        r = rng
        self.op = r.choice(OPERATORS)
        self.place = r.choice(PLACES)
        self.t = r.choice(FIELD_TYPES if self.place == "field" else list(INTEGERS))
        size, is_signed, _ = INTEGERS[self.t]
        self.width = 8 * size
        # The type x's value has: a bit-field's is a char of its signedness.
        self.xt = self.t
        if self.place == "field":
            self.width = r.randint(1, 7)
            self.xt = "signed char" if is_signed else "unsigned char"
        floating = self.op in ("+=", "-=", "*=", "/=") and r.random() < 0.35
        self.v = "float" if floating else r.choice(list(INTEGERS))
        self.x = self.pick(rng, self.width, is_signed)
        if floating:
            self.y = r.choice([r.randint(-64, 64) / 8, r.randint(-4000, 4000) / 16, r.choice([0.5, 1.0, -1.0, 1.5])])
        else:
            vs, vg, _ = INTEGERS[self.v]
            self.y = self.pick(rng, 8 * vs, vg)
        self.form = r.choice(["variable", "constant", "call"])

    @staticmethod
    def pick(r, bits, is_signed):
        low, high = bits_range(bits, is_signed)
        edge = [low, high, 0, 1, -1, 2, -2, 3, 7, 100, -100, 255, 256, 300, -300, 32767, 65535, 70000, -70000]
        edge = [e for e in edge if low <= e <= high]
        return r.choice(edge) if r.random() < 0.3 else r.randint(low, high)

    def defined(self, promote):
        c = common(self.xt, self.v, promote)
        if self.op in ("/=", "%=") and self.y == 0:
            return False
        if c in ("long",) and self.op in ("/=", "%=") and self.x == -(1 << 31) and self.y == -1:
            return False
        return True

    def host(self, promote):
        """A host function computing x's new value, or None for a form whose C
        is undefined; a floating result out of x's range prints as such."""
        if not self.defined(promote):
            return None
        c = common(self.xt, self.v, promote)
        size, is_signed, host = INTEGERS[self.t]
        op = self.op[0]
        yv = literal("float", self.y) if self.v == "float" else str(self.y)
        out = ["long e%d(void) {" % self.k]
        if self.place == "field":
            out.append("    struct { %s f : %d; } s; s.f = %d;" % ("int" if is_signed else "unsigned", self.width,
                                                                  self.x))
            xv = "s.f"
        else:
            out.append("    %s x = %d;" % (host, self.x) if self.x != -(1 << 31) else
                       "    %s x = INT32_MIN;" % host)
            xv = "x"
        if c == "float":
            out.append("    float r = (float)%s %s (float)%s;" % (xv, op, yv))
            low, high = bits_range(self.width, is_signed)
            out.append("    if (!(r > %d.0 - 1 && r < %d.0 + 1)) return SKIP;" % (low, high))
            value = "(long long)r"
        else:
            value = "%s %s %s" % (host_cast(c, xv), op, host_cast(c, str(self.y) + "LL"))
        if self.place == "field":
            out.append("    s.f = %s;" % value)
            out.append("    return s.f;")
        else:
            out.append("    x = %s;" % host_cast(self.t, value))
            out.append("    return x;")
        out.append("}")
        return "\n".join(out)

    def target(self):
        k, t, v, op = self.k, self.t, self.v, self.op
        # Each form's data in a section of its own: together they would
        # not fit in one bank.
        out = ["#pragma udata u%d" % k]
        yv = literal(v, self.y)
        if self.form == "call":
            out.append("%s y%d(void) { return %s; }" % (v, k, yv))
            y = "y%d()" % k
        elif self.form == "constant":
            y = yv
        else:
            y = "y"
        decl_y = "    %s y; y = %s;" % (v, yv) if self.form == "variable" else ""
        x0 = literal(t, self.x)
        p = self.place
        if p == "global":
            out.append("%s g%d;" % (t, k))
            out.append("long t%d(void) {%s g%d = %s; g%d %s %s; return g%d; }" % (k, decl_y, k, x0, k, op, y, k))
        elif p in ("local", "static"):
            st = "static " if p == "static" else ""
            out.append("long t%d(void) { %s%s x;%s x = %s; x %s %s; return x; }" % (k, st, t, decl_y, x0, op, y))
        elif p == "value":
            out.append("long t%d(void) { %s x, r;%s x = %s; r = (x %s %s); if (r != x) return %d; return r; }" %
                       (k, t, decl_y, x0, op, y, BROKEN))
        elif p == "param":
            py = "y" if self.form == "variable" else y
            params = "%s x, %s y" % (t, v) if self.form == "variable" else "%s x" % t
            args = "%s, %s" % (x0, yv) if self.form == "variable" else x0
            out.append("%s h%d(%s) { x %s %s; return x; }" % (t, k, params, op, py))
            out.append("long t%d(void) { return h%d(%s); }" % (k, k, args))
        elif p == "element":
            out.append("%s a%d[3]; unsigned char i%d;" % (t, k, k))
            out.append("long t%d(void) {%s a%d[0] = 0; a%d[2] = 0; a%d[1] = %s; i%d = 1; a%d[i%d++] %s %s; "
                       "if (i%d != 2 || a%d[0] || a%d[2]) return %d; return a%d[1]; }" %
                       (k, decl_y, k, k, k, x0, k, k, k, op, y, k, k, k, BROKEN, k))
        elif p == "member":
            out.append("struct m%d { unsigned char pad; %s m; } o%d;" % (k, t, k))
            out.append("long t%d(void) { struct m%d *p;%s p = &o%d; p->m = %s; p->m %s %s; return o%d.m; }" %
                       (k, k, decl_y, k, x0, op, y, k))
        elif p == "stepped":
            out.append("%s b%d[2]; %s *q%d;" % (t, k, t, k))
            out.append("long t%d(void) {%s b%d[0] = %s; b%d[1] = 0; q%d = b%d; *q%d++ %s %s; "
                       "if (q%d != b%d + 1 || b%d[1]) return %d; return b%d[0]; }" %
                       (k, decl_y, k, x0, k, k, k, k, op, y, k, k, k, BROKEN, k))
        else:
            out.append("struct f%d { unsigned char lo : 1; %s f : %d; unsigned char hi : 1; } o%d;" %
                       (k, t, self.width, k))
            out.append("long t%d(void) {%s o%d.lo = 1; o%d.hi = 1; o%d.f = %s; o%d.f %s %s; "
                       "if (!o%d.lo || !o%d.hi) return %d; return o%d.f; }" %
                       (k, decl_y, k, k, k, x0, k, op, y, k, k, BROKEN, k))
        return "\n".join(out)


def host_values(forms, promote, work):
    source = os.path.join(work, "host%d.c" % promote)
    program = os.path.join(work, "host%d" % promote)
    with open(source, "w") as f:
        f.write("#include <stdint.h>\n#include <stdio.h>\n#define SKIP 0x7FFFFFFFL\n")
        f.write("#define S24(v) ((int32_t)((uint32_t)(long long)(v) << 8) >> 8)\n")
        f.write("#define U24(v) ((uint32_t)(long long)(v) & 0xFFFFFFu)\n")
        calls = []
        for form in forms:
            text = form.host(promote)
            if text:
                f.write(text + "\n")
                calls.append('    printf("%%ld\\n", e%d());' % form.k)
            else:
                calls.append('    printf("%ld\\n", SKIP);')
        f.write("int main(void) {\n" + "\n".join(calls) + "\n    return 0;\n}\n")
    subprocess.run(["gcc", "-std=gnu99", "-w", "-O1", "-fwrapv", "-o", program, source], check=True)
    out = subprocess.run([program], check=True, capture_output=True, text=True).stdout.split()
    return [None if int(v) == 0x7FFFFFFF else int(v) for v in out]


def items(forms, options, work, cache={}):
    """Each form's text, call and value under the options: with -Oi+ or
    without, computed once a round each."""
    promote = 1 if "-Oi+" in options else 0
    if cache.get("forms") is not forms:
        cache.clear()
        cache["forms"] = forms
    if promote not in cache:
        cache[promote] = host_values(forms, promote, work)
    return [(form.target(), "t%d()" % form.k, value) for form, value in zip(forms, cache[promote])]


def main():
    return random_facts.main(__file__, __doc__, lambda rng, count: [Form(rng, k) for k in range(count)], items)


if __name__ == "__main__":
    sys.exit(main())
