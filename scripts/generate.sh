# Generators of firmware-style C sources, the same for the same arguments on
# every run. Sourced by scripts/bench.sh and scripts/objects.sh:
#   generate_header FILE         device.h, the header every module includes
#   generate_module LINES FILE [EVERY]   a module of about LINES lines, a
#                                new code section every EVERY functions
#                                (default 100; 0: all in one section)
#   generate_switch CASES FILE   one function: a switch of CASES cases
#   generate_ifs COUNT FILE      one function: COUNT if statements in a row
#   generate_chain KIND TERMS F  one function: a sum of TERMS terms (char or
#                                int), an else-if chain of TERMS arms (elseif),
#                                or TERMS indexes nested in one another (index;
#                                callindex: after a function that reads a
#                                member of a call's structure value)
#   generate_macro_chain KIND N F  N macros, each expanding to the one
#                                before it, and one use of the last
#   generate_grow KIND COUNT F   one function of COUNT if statements nested
#                                in one another (nestedif), COUNT distinct
#                                string literals (strings), COUNT blocks
#                                nested in one another (blocks), or COUNT
#                                statements that are all the same code
#                                (repeat, addto, members, charsum; repeat2
#                                in two functions)

# The shared header: configuration macros, the device structure and the
# prototypes of a few library routines.
generate_header() {
  cat > "$1" <<'EOF'
#define LIMIT 1200
#define SCALE 37L
#define FLAG_ERR 0x04
#define FLAG_BUSY 0x01
#define TABLE_SIZE 16
#define CLAMP(v, lo, hi) ((v) < (lo) ? (lo) : (v) > (hi) ? (hi) : (v))
#define LOW(v) ((unsigned char)((v) & 0xFF))
struct channel {
    unsigned char mode;
    unsigned char flags;
    int offset;
    int count;
    long total;
    unsigned char buffer[8];
};
extern volatile unsigned char port_a;
extern volatile unsigned char port_b;
void delay_cycles(unsigned char n);
int read_sensor(unsigned char which);
EOF
}

# Functions with locals, arithmetic on char, int and long, if, while, for
# and switch, structures through pointers, initialised tables, macros and a
# code section every 100 functions (or every EVERY).
generate_module() {
  awk -v target="$1" -v every="${3:-100}" 'BEGIN {
    srand(20261217)
    print "#include \"device.h\""
    print "volatile unsigned char port_a;"
    print "volatile unsigned char port_b;"
    print "static struct channel channels[4];"
    lines = 4
    for (n = 0; lines < target; n++) {
      # A new code section every 100 functions: one section of the object
      # holds at most 65535 line-number entries, about 8,000 source lines.
      if (every > 0 && n > 0 && n % every == 0) {
        printf "#pragma code code_%d\n", n / every
        lines++
      }
      printf "static const unsigned char table_%d[TABLE_SIZE] = {", n
      for (i = 0; i < 16; i++) printf "%s%d", (i ? ", " : " "), int(rand() * 256)
      print " };"
      printf "int step_%d(struct channel *c, unsigned char a, int b)\n{\n", n
      print "    unsigned char i;"
      print "    int acc;"
      print "    long wide;"
      printf "    acc = b + %d;\n", int(rand() * 100)
      print "    wide = (long)acc * SCALE;"
      print "    for (i = 0; i < TABLE_SIZE; i++) {"
      printf "        acc += table_%d[i] ^ a;\n", n
      print "        if (acc > LIMIT)"
      print "            acc -= c->offset;"
      print "        else"
      printf "            acc += %d;\n", int(rand() * 50)
      print "    }"
      print "    while (a != 0) {"
      printf "        a >>= %d;\n", 1 + int(rand() * 3)
      print "        wide += a;"
      print "        port_a = LOW(wide);"
      print "    }"
      print "    switch (c->mode) {"
      print "    case 0: c->count++; break;"
      printf "    case 1: c->count += acc; c->buffer[%d] = a; break;\n", int(rand() * 8)
      printf "    case 2: c->flags |= FLAG_BUSY; delay_cycles(%d); break;\n", 1 + int(rand() * 200)
      print "    default: c->flags |= FLAG_ERR; break;"
      print "    }"
      if (n > 0) printf "    acc += step_%d(c + 1, a, acc);\n", n - 1
      else print "    acc += read_sensor(a);"
      print "    c->total = wide + CLAMP(acc, -LIMIT, LIMIT);"
      print "    return acc + (int)(wide >> 8);"
      print "}"
      lines += 30
    }
    print "void run_all(void)"
    print "{"
    print "    unsigned char k;"
    print "    for (k = 0; k < 4; k++)"
    printf "        channels[k].count = step_%d(&channels[k], port_b, k);\n", n - 1
    print "}"
  }' > "$2"
}

# A state machine: each case tests the event, picks the next state and
# updates an accumulator and a global.
generate_switch() {
  awk -v n="$1" 'BEGIN {
    print "unsigned int state;"
    print "int out;"
    print "int machine(unsigned char ev, int acc)"
    print "{"
    print "    switch (state) {"
    for (i = 0; i < n; i++)
      printf "    case %d: if (ev == %d) state = %d; acc += %d; break;\n", i, i % 7, (i * 13 + 5) % n, i % 37
    print "    default: state = 0; break;"
    print "    }"
    print "    return acc;"
    print "}"
  }' > "$2"
}

# A run of if statements, each with an else, on a parameter.
generate_ifs() {
  awk -v n="$1" 'BEGIN {
    print "int out;"
    print "unsigned char port;"
    print "int chain(unsigned char ev, int acc)"
    print "{"
    for (i = 0; i < n; i++)
      printf "    if (ev == %d) { acc += %d; port = %d; } else out = acc + %d;\n", i % 251, i % 37, i % 200, i
    print "    return acc;"
    print "}"
  }' > "$2"
}

# One function whose return statement is a left-deep sum of TERMS terms:
#   char    c + c + ... of a char variable (8-bit additions in W);
#   int     y + (x ^ 1) + y + (x ^ 3) + ... of two int parameters (each
#           partial sum in a compiler temporary of its own);
# or, as a dispatcher's code has it,
#   elseif  one if and TERMS - 1 else-if arms on an int parameter, each
#           storing to a global: every arm's branch goes to the chain's end.
generate_chain() {
  awk -v kind="$1" -v n="$2" 'BEGIN {
    if (kind == "elseif") {
      print "int r;"
      printf "void chain(int x)\n{\n    if (x == 0) r = 1;\n"
      for (i = 1; i < n; i++) printf "    else if (x == %d) r = %d;\n", i, i % 7
      print "}"
      exit
    }
    if (kind == "index" || kind == "callindex") {
      if (kind == "callindex") {
        print "struct five { unsigned char c; unsigned char b[4]; };"
        print "struct five get5(void);"
        print "unsigned char first(void) { return get5().c; }"
      }
      print "unsigned char p[16];"
      printf "unsigned char chain(unsigned char x)\n{\n    return "
      for (i = 0; i < n; i++) printf "%s", (i % 16 ? "p[" : "\n        p[")
      printf "x & 15"
      for (i = 0; i < n; i++) printf "%s", (i % 16 ? "]" : "\n        ]")
      print ";\n}"
      exit
    }
    if (kind == "char") {
      print "char c;"
      printf "char chain(void)\n{\n    return c"
      for (i = 1; i < n; i++) printf "%s", (i % 16 ? " + c" : "\n        + c")
    } else {
      printf "int chain(int x, int y)\n{\n    return y"
      for (i = 1; i < n; i++) {
        if (i % 8 == 0) printf "\n       "
        if (i % 2) printf " + (x ^ %d)", i
        else printf " + y"
      }
    }
    print ";\n}"
  }' > "$3"
}

# N macros, each but the first naming the one before it, and one use of
# the last, which expands the whole chain at once:
#   object    #define M_k (M_j + 1), used as M_N;
#   function  #define F_k(x) F_j(x)+1, used as F_N(1);
#   argument  the object chain, used as the argument of a call, ID(M_N),
#             so that it is expanded ahead of its substitution.
generate_macro_chain() {
  awk -v kind="$1" -v n="$2" 'BEGIN {
    if (kind == "function") {
      print "#define F_0(x) (x)"
      for (i = 1; i <= n; i++) printf "#define F_%d(x) F_%d(x)+1\n", i, i - 1
      printf "int v = F_%d(1);\n", n
      exit
    }
    print "#define M_0 0"
    for (i = 1; i <= n; i++) printf "#define M_%d (M_%d + 1)\n", i, i - 1
    if (kind == "argument") {
      print "#define ID(x) x"
      printf "int v = ID(M_%d);\n", n
    } else {
      printf "int v = M_%d;\n", n
    }
  }' > "$3"
}

# Inputs whose size is one count, for the compilers' growth with it:
#   nestedif  COUNT if statements each inside the one before, each stepping
#             a global: the function ends in the closing of all of them;
#   strings   COUNT string literals of one length, each read once and
#             none the same;
#   blocks    COUNT blocks each inside the one before, each declaring a
#             static local that the block adds to a global;
# or COUNT statements whose code is all the same, one block of one short
# sequence repeated, which procedural abstraction matches at every length:
#   repeat    r++; of a char global;
#   repeat2   the same, half of them in each of two functions;
#   addto     r += p; of a char parameter;
#   members   r += v.mK; each member of a union of COUNT char members once;
#   charsum   the char sum of generate_chain, of COUNT terms.
generate_grow() {
  if [ "$1" = charsum ]; then
    generate_chain char "$2" "$3"
    return
  fi
  awk -v kind="$1" -v n="$2" 'BEGIN {
    if (kind == "repeat" || kind == "repeat2" || kind == "addto" || kind == "members") {
      if (kind == "members") {
        printf "union u {"
        for (i = 0; i < n; i++) printf "%s unsigned char m%d;", (i % 8 ? "" : "\n   "), i
        print "\n} v;"
      }
      print "unsigned char r;"
      printf "void repeat(%s)\n{\n", (kind == "addto" ? "unsigned char p" : "void")
      for (i = 0; i < n; i++) {
        if (kind == "repeat2" && i == int(n / 2)) print "}\nvoid again(void)\n{"
        if (kind == "addto") print "    r += p;"
        else if (kind == "members") printf "    r += v.m%d;\n", i
        else print "    r++;"
      }
      print "}"
      exit
    }
    if (kind == "nestedif") {
      print "unsigned char r;"
      printf "void nest(unsigned char x)\n{\n"
      for (i = 0; i < n; i++) printf "    if (x != %d) { r++;\n", i % 251
      for (i = 0; i < n; i++) printf "%s", (i % 32 ? "}" : "\n    }")
      print "\n}"
    } else if (kind == "strings") {
      print "unsigned char r;"
      printf "void strings(unsigned char i)\n{\n"
      for (i = 0; i < n; i++) printf "    r = \"message number %06d\"[i];\n", i
      print "}"
    } else {
      print "unsigned char r;"
      printf "void nest(void)\n{\n"
      for (i = 0; i < n; i++) printf "    { static unsigned char v%d = %d; r += v%d;\n", i, i % 7, i
      for (i = 0; i < n; i++) printf "%s", (i % 32 ? "}" : "\n    }")
      print "\n}"
    }
  }' > "$3"
}
