#!/usr/bin/env python3
# One-off: wrote the first version of src/devices/data/devices.tsv (fixed
# seed). The data file is what is maintained now; this script is kept only
# as a record of how the invented rows came about and is not part of the build.
import random

rnd = random.Random(4471)

# (first id, last id, instruction set, name prefix)
blocks = [
    (8, 17, 3, "10L"), (18, 19, 1, "10M"), (20, 21, 3, "12L"), (22, 23, 1, "12M"),
    (24, 28, 3, "13L"), (29, 39, 1, "13M"), (40, 46, 3, "14L"), (47, 49, 1, "14M"),
    (50, 56, 3, "15L"), (57, 110, 1, "16M"), (111, 120, 3, "16N"), (121, 128, 1, "16P"),
    (129, 134, 5, "16R"), (135, 140, 3, "16S"), (141, 203, 1, "17M"), (204, 204, 3, "17N"),
    (205, 207, 1, "17P"), (208, 213, 5, "17R"), (214, 218, 1, "17S"), (219, 229, 2, "21H"),
    (230, 440, 4, None),
]
letters = {1: ("HQ5010", 1), 2: ("KL3001", 3), 3: ("KL3002A", 3), 4: ("KL3010", 3),
           5: ("KL3020", 3), 6: ("KL3021", 3), 7: ("KL3035", 3),
           441: ("KZ4452", 4), 442: ("KZ4458", 4), 443: ("QL5207", 3), 444: ("QL5212", 3),
           445: ("RM7001", 1), 446: ("rm7004", 1), 447: ("rx7100", 1)}

used = set(n.upper() for n, _ in letters.values())
rows = {}
for i, (n, s) in letters.items():
    rows[i] = [n, s]

def fresh(make):
    while True:
        n = make()
        if n.upper() not in used and 5 <= len(n) <= 9:
            used.add(n.upper())
            return n

def kz_name():
    fam = rnd.choice(["4K", "4K", "4K", "4KJ", "4KL", "4KQ", "4KV", "6K", "6KJ"])
    digits = "".join(rnd.choice("0123456789") for _ in range(rnd.choice([2, 3, 4, 4])))
    tail = rnd.choice(["", "", "", "A", "T", "LF"])
    return fam + digits + tail

for first, last, s, prefix in blocks:
    count = last - first + 1
    if prefix:
        names = [fresh(lambda: prefix + "".join(rnd.choice("0123456789") for _ in range(rnd.choice([2, 3, 3, 4])))
                       + rnd.choice(["", "", "A", "B"])) for _ in range(count)]
    else:
        names = [fresh(kz_name) for _ in range(count)]
    names.sort(key=str.upper)
    for k, n in enumerate(names):
        rows[first + k] = [n, s]

def by_id(ids, values):
    vals = []
    for v, c in values:
        vals += [v] * c
    assert len(vals) == len(ids), (len(vals), len(ids))
    return vals

geo = {
    1: ([(512, 8), (1024, 32), (2048, 46), (4096, 45), (6144, 2), (8192, 22)],
        [(128, 1), (256, 74), (512, 80)], [(0x0C, 6), (0x20, 139), (0x40, 10)]),
    2: ([(2048, 3), (4096, 2), (8192, 2), (16384, 4)], [(1024, 6), (2048, 5)], [(0x20, 11)]),
    3: ([(256, 3), (384, 1), (512, 20), (1024, 20), (2048, 12)],
        [(32, 27), (64, 10), (80, 1), (128, 17), (256, 1)],
        [(7, 16), (8, 29), (9, 1), (0x0A, 3), (0x0D, 3), (0x10, 4)]),
    5: ([(4096, 4), (8192, 4), (16384, 4)], [(4096, 12)], [(0x20, 12)]),
    4: ([(0, 2), (4096, 6), (8184, 2), (8192, 20), (12288, 2), (16376, 4), (16384, 40),
         (24576, 2), (32760, 6), (32768, 39), (49152, 11), (65528, 11), (65536, 25),
         (81920, 2), (98296, 7), (98304, 6), (131064, 9), (131072, 6), (2097152, 13)],
        [(256, 7), (512, 17), (640, 2), (768, 34), (1024, 12), (1408, 2), (1536, 20),
         (2048, 14), (3328, 14), (3840, 8), (3936, 75), (3968, 8)], None),
}

def pair(progs, datas):
    # Bigger program memories tend to come with bigger data memories.
    progs = sorted(progs)
    datas = sorted(datas)
    n = len(progs)
    order = sorted(range(n), key=lambda k: k + rnd.gauss(0, n / 6))
    return [(progs[k], datas[order[k]]) for k in range(n)]

for s in (1, 2, 3, 5, 4):
    ids = sorted(i for i in rows if rows[i][1] == s)
    progs, datas, gprs = geo[s]
    pv = by_id(ids, progs)
    dv = by_id(ids, datas)
    if s == 4:
        fixed = {234: (0, None), 236: (0, None), 330: (65536, 3968)}
        pv.remove(0); pv.remove(0); pv.remove(65536)
        dv.remove(3968)
        # the two devices without program memory take small data memories
        dv.sort()
        d234, d236 = dv.pop(0), dv.pop(0)
        fixed[234] = (0, d234); fixed[236] = (0, d236)
        rest = [i for i in ids if i not in fixed]
        pairs = pair(pv, dv)
        rnd.shuffle(pairs)
        for i, p in zip(rest, pairs):
            rows[i] += [p[0], p[1], None]
        for i, p in fixed.items():
            rows[i] += [p[0], p[1], None]
    else:
        gv = by_id(ids, gprs)
        pairs = pair(pv, dv)
        rnd.shuffle(pairs)
        rnd.shuffle(gv)
        for i, p, g in zip(ids, pairs, gv):
            rows[i] += [p[0], p[1], g]

noext = set(list(range(230, 239)) + [240, 246, 248, 250, 253, 256, 257, 261, 269, 273, 276, 292, 294,
            296, 299, 302, 303, 307, 315, 319, 322, 348, 349, 351, 357, 358, 362, 372, 390,
            391, 393, 399, 400, 404, 414, 441, 442])

codes = set([0x0500, 0xF946])
while len(codes) < 447:
    codes.add(rnd.randrange(0x0501, 0xF946))
codes = sorted(codes)
# codes rise with the id inside each instruction set's block, loosely
ids = list(range(1, 448))
rnd.shuffle(ids)
code_of = dict(zip(sorted(ids, key=lambda i: (rows[i][1], i + rnd.gauss(0, 20))), codes))

with open("src/devices/data/devices.tsv", "w") as f:
    f.write("# The device table: one row per device id, in id order.\n")
    f.write("# id: 1..447.  name: as users type it after -p.  type: the 16-bit device type\n")
    f.write("# code of the object header.  set: instruction set 1..5.  ext: 1 when the\n")
    f.write("# device supports the extended instruction mode.  program: program-memory\n")
    f.write("# locations.  data: data-memory bytes.  gpr: lowest general-purpose offset\n")
    f.write("# within a bank (\"-\" on set 4, where every data address is general-purpose).\n")
    f.write("#id\tname\ttype\tset\text\tprogram\tdata\tgpr\n")
    for i in range(1, 448):
        n, s, p, d, g = rows[i]
        ext = 1 if s == 4 and i not in noext else 0
        gs = "-" if g is None else "0x%02X" % g
        f.write("%d\t%s\t0x%04X\t%d\t%d\t%d\t%d\t%s\n" % (i, n, code_of[i], s, ext, p, d, gs))
