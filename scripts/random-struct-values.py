#!/usr/bin/env python3
"""Random forms of structure values whose array member's address is stepped
by an offset that folds away or cast, checked against host gcc (a hand
check, not a test: nothing runs it but a person).

Each form is a function that reads an element through the address an array
member of a structure value decays to, after a sum or difference that the
translator folds (0 on either side, a constant expression of 0, a product
by 0, or none at all, as a control; the address itself perhaps after a
comma or a conditional with a constant test first, or as the right operand
of a comma whose left one counts, alone, inside another or, up to 8 bytes,
as an arm of a conditional), perhaps cast before or after (to a pointer to
unsigned char or to unsigned short, plain or const, or to one through
unsigned long, and, where the array lies in program memory, to a pointer
into program memory, near where it lies near, or far; a pointer to
unsigned short reads the element's byte pair, of which the form returns the
low byte), perhaps as the address & takes of its element 0 (`&*`, `&[0]`,
`&0[]`), used through `*`, a constant index, a variable index, an index
that calls, a comma over a call, a step by a calling offset, a step back by
a variable, passed to a function or stored first, or dropped as a comma's
left operand, cast to void or not (the form's element is then 0). The
values are those of calls of 2 to 16 bytes, commas over them, conditionals
whose arms lie in RAM, program memory or far program memory or are calls or
assignments, and assignments. Each function returns the element plus a
counter its operands step, so an operand run twice or not at all shows too.

The same C, with `rom` and `far` mapped away, is compiled by the host's gcc
and run to give the expected values; the forms are then run as one C-fact
file (tests/sim/facts) by build/tests/cfact_runner on each compiler and
option set named. A form the compiler refuses (an internal error, say) is
found by compiling the forms one by one, and reported with the compiler's
message; a value that differs is reported with both values. The exit status
is 1 when anything was reported.

Build the runner first (it builds the compilers too):
    cmake --build build -j6 --target cfact_runner
Then, from the tree's top:
    scripts/random-struct-values.py [--seed N] [--rounds N] [--count N]
        [--compilers extended,traditional] [--keep DIR]
        [--runner PATH] [--bin DIR]
--rounds files of --count forms each (default 10 of 60, some 6 s a round),
seeds from --seed on (default: from the clock, printed); each compiler runs
at its default setting, at -O- and with -Oi+, the traditional one with -scs
and -sco too. --keep DIR leaves each round's C-fact file and host program
there. --runner and --bin name another build's runner and the compilers it
runs (build/tests/cfact_runner and build/bin by default).
"""

import os
import re
import subprocess
import sys

import random_facts

SIZES = [2, 3, 4, 5, 8, 16]


def prelude():
    """The declarations every form reads: for each size S a structure TS of a
    byte x and the array b, the objects aS, bS, rS, sS (and pS pointing at
    sS), raS in program memory and faS in far program memory, and mkS(s),
    whose bytes are s, s + 16, s + 32 ...; the counter n, the index k, c
    and d for the conditionals, and functions that count, write
    temporaries, read through an address they are given, and set it all
    afresh (each form begins with it, so that no form sees what another
    left: a form the compiler refuses is left out of the run)."""
    out = ["unsigned char c, d, k, n;", "const unsigned char *pb;", "const unsigned short *pw;",
           "unsigned int w, got;"]
    for s in SIZES:
        out.append("typedef struct { unsigned char x; unsigned char b[%d]; } T%d;" % (s - 1, s))
        out.append("T%d a%d, b%d, r%d, s%d, *p%d;" % ((s,) * 6))
        out.append("rom T%d ra%d = {9, {%s}};" % (s, s, ", ".join(str(90 + i) for i in range(s - 1))))
        out.append("far rom T%d fa%d = {10, {%s}};" % (s, s, ", ".join(str(100 + i) for i in range(s - 1))))
        out.append("T%d mk%d(unsigned char seed) {" % (s, s))
        out.append("    T%d t;" % s)
        out.append("    unsigned char *q;")
        out.append("    unsigned char i;")
        out.append("    q = (unsigned char *)&t;")
        out.append("    for (i = 0; i != %d; i++) q[i] = seed + 16 * i;" % s)
        out.append("    return t;")
        out.append("}")
    out.append("unsigned char cnt(unsigned char v) { n++; return v; }")
    out.append("unsigned char u(unsigned int v) {")
    out.append("    w = v * v + (v + 1) * (v + 2) + (v + 3) * (v + 4) + (v + 5) * (v + 6) + (v + 7) * (v + 8);")
    out.append("    return v;")
    out.append("}")
    out.append("unsigned char elem(const unsigned char *e, unsigned char i) { return e[i]; }")
    out.append("unsigned short elemw(const unsigned short *e, unsigned char i) { return e[i]; }")
    out.append("void setup(void) {")
    for s in SIZES:
        out.append("    a%d = mk%d(1); b%d = mk%d(2); r%d = mk%d(13); s%d = mk%d(14); p%d = &s%d;" % ((s,) * 10))
    out.append("    n = 0; k = 0; c = 0; d = 0; pb = 0; pw = 0;")
    out.append("}")
    return "\n".join(out) + "\n"


class Form:
    def __init__(self, rng):
        self.rng = rng
        self.size = rng.choice(SIZES)
        self.c = rng.randint(0, 1)
        self.d = rng.randint(0, 1)
        self.index = rng.randint(0, self.size - 2)
        # A pointer to RAM data can be given the array of a value alone: an
        # object in program memory has no RAM address, while a value with
        # any other leaf is taken into memory.
        self.in_ram = False
        # The pointer the address is read through: to unsigned short (wide)
        # or not, into program memory (rom) or not.
        self.wide = False
        self.rom = False
        self.value, space = self.operand(2)
        address = "(%s).b" % self.value
        if self.rng.random() < 0.5:
            address = self.fold(self.cast(address, space, True))
        else:
            address = self.cast(self.fold(address), space, False)
        if self.wide:
            self.index = self.rng.randint(0, (self.size - 1) // 2 - 1)
        self.text = self.use(address)

    def seed(self):
        return self.rng.randint(3, 12)

    def mk(self, size=None):
        return "mk%d(%d)" % (size or self.size, self.seed())

    # Each operand comes with the space its type lies in, "ram", "rom" or
    # "far" (a conditional's is its first arm's).
    def arm(self, depth):
        s = self.size
        r = self.rng
        arms = ["a%d" % s, "b%d" % s, "ra%d" % s, "fa%d" % s, self.mk(), self.mk(),
                "(r%d = b%d)" % (s, s), "(*p%d = %s)" % (s, self.mk()), "(n++, %s)" % self.mk()]
        if depth > 0 and r.random() < 0.25:
            (first, space), (second, _) = self.arm(depth - 1), self.arm(depth - 1)
            return "(d ? %s : %s)" % (first, second), space
        return self.leaf(r.choice(arms))

    def leaf(self, text):
        if not re.fullmatch(r"[rf]a\d+", text):
            self.in_ram = True
        return text, {"r": "rom", "f": "far"}.get(text[0], "ram")

    def operand(self, depth):
        s = self.size
        kind = self.rng.choice(["call", "call", "comma", "cond", "cond", "cond", "assign", "object"])
        if kind != "cond" and kind != "object":
            self.in_ram = True
        if kind == "call":
            return self.mk(), "ram"
        if kind == "comma":
            return "(n += 16, %s)" % self.mk(), "ram"
        if kind == "cond":
            (first, space), (second, _) = self.arm(depth - 1), self.arm(depth - 1)
            return "(c ? %s : %s)" % (first, second), space
        if kind == "assign":
            return self.rng.choice(["(r%d = %s)" % (s, self.mk()), "(r%d = a%d)" % (s, s),
                                    "(*p%d = %s)" % (s, self.mk())]), "ram"
        return self.leaf(self.rng.choice(["a%d" % s, "ra%d" % s, "fa%d" % s, "*p%d" % s]))

    def cast(self, a, space, into_program_memory):
        """The address a cast, or a itself, as a control. A cast to a pointer
        to RAM data or to an integer is made of an array that lies in RAM or
        is taken there (in_ram); one into program memory of an array whose
        type lies there (space), near where that is near, and before the
        fold alone (into_program_memory). A value in program memory without
        an address is read where it is taken into memory, in RAM, and so is
        its address cast into program memory; but an address that the
        fold's operators took into memory first (a conditional of
        addresses, a product by 0 that calls) points into RAM already,
        where a pointer into program memory does not reach."""
        r = self.rng
        if r.random() < 0.3:
            return a
        element = "unsigned char"
        if self.size >= 3 and r.random() < 0.5:
            element = "unsigned short"
            self.wide = True
        casts = []
        if self.in_ram:
            casts += ["(%s *)" % element, "(const %s *)" % element, "(%s *)(unsigned long)" % element]
        if space != "ram" and into_program_memory:
            casts += ["(far rom %s *)" % element, "(const far rom %s *)" % element]
            if space == "rom":
                casts.append("(rom %s *)" % element)
        if not casts:
            self.wide = False
            return a
        cast = r.choice(casts)
        self.rom = "rom" in cast
        return "%s(%s)" % (cast, a)

    def fold(self, a):
        if self.rng.random() < 0.3:
            wrapped = ["(0, %s)" % a, "(1 ? %s : %s)" % (a, a), "(0 ? %s : %s)" % (a, a), "(n++, %s)" % a,
                       "(cnt(1), (n += 16, %s))" % a]
            # An arm's value taken into memory beside the other's: two of
            # 16 bytes may not fit the frame or the temporaries.
            if self.size <= 8:
                wrapped.append("(d ? (n++, %s) : %s)" % (a, a))
            a = self.rng.choice(wrapped)
        zero = self.rng.choice(["0", "(2 - 2)", "0 * k", "k * 0", "(1 ? 0 : 1)", "(sizeof(T2) - 2)",
                                "0 * cnt(1)", "(unsigned char)0", "0L"])
        return self.rng.choice(["%s + %s" % (a, zero), "%s + %s" % (zero, a), "%s - %s" % (a, zero),
                                "%s + %s + %s" % (zero, a, zero), "(%s + %s) - %s" % (a, zero, zero), a])

    def calling_index(self):
        i = self.index
        return self.rng.choice(["mk%d(%d).x" % (self.rng.choice(SIZES), i), "cnt(%d)" % i, "u(%d) %% 7" % i,
                                "(%s, %d)" % (self.mk(self.rng.choice(SIZES)), i),
                                "mk%d(%d).b[0] %% 16" % (self.rng.choice(SIZES), i)])

    def use(self, p):
        i = self.index
        # The address of element 0 is the address itself.
        if self.rng.random() < 0.2:
            p = self.rng.choice(["&*(%s)", "&(%s)[0]", "&0[%s]"]) % p
        kinds = ["star", "const", "var", "call", "call", "step", "flipped", "back", "dropped"]
        kind = self.rng.choice(kinds + (["passed", "stored"] if self.in_ram and not self.rom else []))
        if kind == "star":
            self.index = 0
            return "*(%s)" % p
        if kind == "const":
            return "(%s)[%d]" % (p, i)
        if kind == "var":
            return "(%s)[k]" % p
        if kind == "call":
            return "(%s)[%s]" % (p, self.calling_index())
        if kind == "step":
            return "*(%s + %s)" % (p, self.calling_index())
        if kind == "dropped":
            return self.rng.choice(["(%s, 0)", "((void)(%s), 0)"]) % p
        if kind == "back":
            return "((%s) - k)[%d]" % (p, 2 * i)
        if kind == "flipped":
            return "(%s)[%s]" % (self.calling_index(), p)
        if kind == "passed":
            return "%s(%s, %s)" % ("elemw" if self.wide else "elem", p,
                                   self.rng.choice([str(i), "k", self.calling_index()]))
        return "(%s = %s, %s[%s])" % ("pw" if self.wide else "pb", p, "pw" if self.wide else "pb",
                                      self.rng.choice([str(i), "k", self.calling_index()]))

    def function(self, name):
        # The element is read before n, which its operands may step.
        return "unsigned char %s(void) { setup(); k = %d; c = %d; d = %d; got = %s; return got + n; }" % (
            name, self.index, self.c, self.d, self.text)


def host_values(forms, work):
    source = os.path.join(work, "host.c")
    program = os.path.join(work, "host")
    with open(source, "w") as f:
        f.write("#include <stdio.h>\n#define rom\n#define far\n")
        f.write(prelude())
        for i, form in enumerate(forms):
            f.write(form.function("t%d" % i) + "\n")
        f.write("int main(void) {\n")
        for i in range(len(forms)):
            f.write('    printf("%%d\\n", t%d());\n' % i)
        f.write("    return 0;\n}\n")
    subprocess.run(["gcc", "-std=gnu99", "-w", "-O1", "-o", program, source], check=True)
    out = subprocess.run([program], check=True, capture_output=True, text=True).stdout.split()
    return [int(v) for v in out]


def items(forms, options, work, cache={}):
    """Each form's text, call and value; the host's values are the same for
    every option set, and are computed once a round."""
    if cache.get("forms") is not forms:
        cache["forms"], cache["values"] = forms, host_values(forms, work)
    return [(form.function("t%d" % i), "t%d()" % i, value) for i, (form, value) in
            enumerate(zip(forms, cache["values"]))]


def main():
    return random_facts.main(__file__, __doc__, lambda rng, count: [Form(rng) for _ in range(count)], items,
                             prelude())


if __name__ == "__main__":
    sys.exit(main())
