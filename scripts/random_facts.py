"""What the random hand checks against host gcc share (random-struct-values.py,
random-compound-values.py): rounds of random forms, each round run as one
C-fact file (tests/sim/facts) by cfact_runner on each compiler and option
set, the forms a compiler refuses found by compiling them one by one, and
the command line of it all.

A check gives main() two functions: make_forms(rng, count), a round's
forms, and items(forms, options, work), for the options of one run each
form's (text, call, value): its C definitions, the call whose value the
ASSERT compares, and the value the host's gcc gave (None leaves the form
out of that run). Reports name the form's text; the exit status is 1 when
anything was reported.
"""

import argparse
import os
import random
import re
import subprocess
import sys
import tempfile
import time

OPTIONS = {
    "extended": [[], ["-O-"], ["-Oi+"]],
    "traditional": [[], ["-O-"], ["-scs"], ["-sco"], ["-Oi+"]],
}


def fact_file(prelude, items, path):
    """Writes the C-fact file; returns the item of each ASSERT's line."""
    lines = {}
    with open(path, "w") as f:
        f.write(prelude)
        n = prelude.count("\n")
        for text, _, _ in items:
            f.write(text + "\n")
            n += text.count("\n") + 1
        for item in items:
            n += 1
            lines[n] = item
            f.write("ASSERT(%d, %s)\n" % (item[2], item[1]))
    return lines


def compile_alone(bin_dir, compiler, options, prelude, text, work):
    path = os.path.join(work, "alone.c")
    with open(path, "w") as f:
        f.write(prelude + text + "\n")
    r = subprocess.run([os.path.join(bin_dir, "tarnkz-" + compiler)] + options + [path, "-fo",
                        os.path.join(work, "alone.o")], capture_output=True, text=True, cwd=work)
    return r.returncode, (r.stdout + r.stderr).strip().splitlines()


def check(args, compiler, options, prelude, items, work):
    """The reports of one compiler and option set."""
    reports = []
    alive = [item for item in items if item[2] is not None]
    for _ in range(2):
        path = os.path.join(work, "facts.c")
        lines = fact_file(prelude, alive, path)
        r = subprocess.run([args.runner, "--compiler=" + compiler] + ["--option=" + o for o in options] + [path],
                           capture_output=True, text=True, cwd=work)
        if "the compiler ended with status" not in r.stdout:
            for m in re.finditer(r"facts\.c:(\d+): Failure\nFailed\nASSERT\(.*\): expected (-?\d+) "
                                 r"\(\S+\), actual (-?\d+)", r.stdout):
                text = lines[int(m.group(1))][0]
                reports.append("wrong value (%s, not %s): %s" % (m.group(3), m.group(2), text))
            if r.returncode != 0 and not reports:
                reports.append("the runner failed:\n" + r.stdout[-2000:])
            return reports
        refused = []
        for item in alive:
            status, message = compile_alone(args.bin, compiler, options, prelude, item[0], work)
            if status != 0:
                refused.append(item)
                tail = [m for m in message if "Fatal" in m or "rror" in m][-1:] or message[-1:]
                reports.append("refused (%s): %s" % (" ".join(tail), item[0]))
        alive = [item for item in alive if item not in refused]
        if not refused:
            reports.append("the file as a whole failed to compile:\n" + r.stdout[-2000:])
            return reports
    return reports


def main(script, doc, make_forms, items, prelude="", count=60):
    top = os.path.dirname(os.path.dirname(os.path.abspath(script)))
    ap = argparse.ArgumentParser(description=doc.split("\n\n")[0])
    ap.add_argument("--seed", type=int, default=int(time.time()))
    ap.add_argument("--rounds", type=int, default=10)
    ap.add_argument("--count", type=int, default=count)
    ap.add_argument("--compilers", default="extended,traditional")
    ap.add_argument("--runner", default=os.path.join(top, "build", "tests", "cfact_runner"))
    ap.add_argument("--bin", default=os.path.join(top, "build", "bin"),
                    help="the compilers that refused forms are looked for with (the runner's own)")
    ap.add_argument("--keep", help="a directory to leave each round's files in")
    args = ap.parse_args()
    if not os.access(args.runner, os.X_OK):
        sys.exit("%s: no runner at %s (cmake --build build -j3 --target cfact_runner)" % (script, args.runner))
    found = 0
    print("seed %d" % args.seed)
    for round_ in range(args.rounds):
        rng = random.Random(args.seed + round_)
        forms = make_forms(rng, args.count)
        with tempfile.TemporaryDirectory() as tmp:
            work = args.keep and os.path.join(args.keep, "round%d" % (args.seed + round_)) or tmp
            os.makedirs(work, exist_ok=True)
            for compiler in args.compilers.split(","):
                for options in OPTIONS[compiler]:
                    for report in check(args, compiler, options, prelude, items(forms, options, work), work):
                        found += 1
                        print("seed %d, tarnkz-%s %s: %s" % (args.seed + round_, compiler, " ".join(options),
                                                             report))
        sys.stdout.flush()
    print("%d forms in %d rounds, %d reports" % (args.rounds * args.count, args.rounds, found))
    return 1 if found else 0
