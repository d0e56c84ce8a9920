#!/usr/bin/env python3
# One-off: wrote the first version of the traditional grammar,
# src/codegen/grammar/traditional/trad-*.grm, from the checked rule and nonterminal
# tables in tests/data/grammar. The grammar files are what is maintained now
# (rule actions are added to them by hand); this script is kept only as a
# record of how they came about and is not part of the build. Running it
# again overwrites every trad-*.grm file.
#
#   tools/oneoff_trad_grammar.py [repository root]
import csv
import os
import sys

root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
data = os.path.join(root, "tests", "data", "grammar")
out_dir = os.path.join(root, "src", "codegen", "grammar", "traditional")

# The rule groups: file, first and last rule, what the group holds. The
# groups follow the extended grammar's files where the traditional table
# keeps their rules together (a rule of its own stays with its neighbours).
groups = [
    ("trad-main.grm", 1, 211, "statements, framing, if-else, labels, sequencing; chain rules, constants, moves between locations"),
    ("trad-assign.grm", 212, 581, "stores of every width, narrowing and widening conversions"),
    ("trad-arithmetic8.grm", 582, 948, "8-bit arithmetic, multiplication, division and remainder, increments"),
    ("trad-arithmetic16.grm", 949, 1223, "16-bit arithmetic, multiplication, division and remainder, increments"),
    ("trad-arithmetic24.grm", 1224, 1369, "24-bit arithmetic, multiplication, division and remainder, increments"),
    ("trad-arithmetic32.grm", 1370, 1558, "32-bit arithmetic, multiplication, division and remainder, increments, 32-bit and aggregate ?:"),
    ("trad-float.grm", 1559, 1607, "floating point"),
    ("trad-branch.grm", 1608, 1672, "jumps, tests, logical operators, truth values of conditions"),
    ("trad-conditional8.grm", 1673, 1714, "8-bit comparisons, equality, zero tests and ?:"),
    ("trad-conditional16.grm", 1715, 1810, "16-bit comparisons, equality, zero tests and ?:"),
    ("trad-conditional24.grm", 1811, 1937, "24-bit comparisons, equality, zero tests and ?:"),
    ("trad-conditional32.grm", 1938, 2054, "32-bit comparisons, equality, zero tests and ?:"),
    ("trad-pointers.grm", 2055, 2151, "address nonterminals, address values, dereference leaves"),
    ("trad-arith-assign8.grm", 2152, 2588, "8-bit compound assignment"),
    ("trad-arith-assign16.grm", 2589, 3065, "16-, 24- and 32-bit compound assignment"),
    ("trad-shift8.grm", 3066, 3200, "8-bit shifts, shift assignments, complements"),
    ("trad-shift16.grm", 3201, 3350, "16-bit shifts, shift assignments, complements"),
    ("trad-shift24.grm", 3351, 3409, "24-bit shifts, shift assignments, complements"),
    ("trad-shift32.grm", 3410, 3521, "32-bit shifts, shift assignments, complements"),
    ("trad-members.grm", 3522, 3663, "structure members"),
    ("trad-call.grm", 3664, 3767, "arguments, calls, results, returns"),
    ("trad-bitfields.grm", 3768, 3932, "bit-fields"),
    ("trad-switch.grm", 3933, 3949, "switch dispatch"),
    ("trad-bitmasks.grm", 3950, 3981, "single-bit tests and branches"),
    ("trad-builtin.grm", 3982, 3983, "__builtin_enum_label statements"),
]


def read_tsv(name):
    with open(os.path.join(data, name), newline="") as f:
        return list(csv.DictReader(f, delimiter="\t"))


rules = read_tsv("traditional-rules.tsv")
nts = read_tsv("traditional-nonterminals.tsv")
alternatives = {int(r["rule"]): r for r in read_tsv("traditional-alternatives.tsv")}


def field_width(count):
    width = 1
    while count > 1:
        count //= 2
        width += 1
    return width


def cost_text(r):
    text = "cost " + r["cost"]
    if r["penalty"]:
        text += " if " + r["cond"] + " else " + r["penalty"]
    return text


def rule_line(r):
    n = int(r["rule"])
    if r["action"] == "shared":
        head = "shares %s" % r["ext"]
        note = "  # " + r["text"]
    elif r["action"] == "changed":
        head = "shares-pattern %s" % r["ext"]
        note = "  # " + r["text"] + "; an action of its own, not built yet"
    else:
        head = r["text"]
        note = ""
    line = "%4d  %-22s  %s%s" % (n, head, cost_text(r), note)
    if n in alternatives:
        a = alternatives[n]
        line = "# The %s of the table; another reading: %s.\n" % (a["field"], a["other_reading"]) + line
    return line


chains = sum(1 for r in rules if not r["root"])
leaf_lists = set()
for r in rules:
    pattern = r["text"].split(": ", 1)[1]
    names = [t for t in pattern.replace("(", ",").replace(")", ",").split(",") if t and not t.startswith("I_")]
    leaf_lists.add(tuple(names))

by_number = {int(r["rule"]): r for r in rules}
assert groups[0][1] == 1 and groups[-1][2] == len(rules)
for (_, _, last, _), (_, first, _, _) in zip(groups, groups[1:]):
    assert first == last + 1

for name, first, last, what in groups:
    lines = []
    if name == "trad-main.grm":
        lines += [
            "# The code-generation grammar of the traditional-mode compiler: the main",
            "# file. The rule groups follow in the include files, in rule order; rule",
            "# numbers run through the whole grammar with each include expanded in place.",
            "# README.md in this folder describes the line format. A rule that shares an",
            "# extended rule names it (its text follows as a comment); a rule of its own",
            "# and a rule that shares the pattern only have no action yet.",
            "",
            "grammar traditional",
            "",
            "# What the grammar must add up to; the generator refuses it otherwise.",
            "rules %d" % len(rules),
            "chain-rules %d" % chains,
            "leaf-lists %d" % len(leaf_lists),
            "",
            "# The nonterminals in order of first appearance: number, name, number of",
            "# rules with that left-hand side, width in bits of its rule field.",
        ]
        for nt in nts:
            count = int(nt["rules"])
            lines.append("nonterminal %3s  %-17s %4d  %2d  # %s" % (nt["number"], nt["name"], count, field_width(count), nt["meaning"]))
        lines += ["", "# Rules %d-%d: %s." % (first, last, what)]
    else:
        lines += ["# The traditional grammar, rules %d-%d: %s." % (first, last, what), ""]
    for n in range(first, last + 1):
        lines.append(rule_line(by_number[n]))
    if name == "trad-main.grm":
        lines.append("")
        lines += ["include " + g[0] for g in groups[1:]]
    with open(os.path.join(out_dir, name), "w") as f:
        f.write("\n".join(lines) + "\n")
