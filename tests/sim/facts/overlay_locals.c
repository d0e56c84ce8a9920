/* With -sco locals are overlaid: functions that are never active at once
   may share their bytes, nested calls never do. */
char leaf(char x) { char t = x + 1; return t; }
char mid(char y) { char u = leaf(y); char w = u * 2; return w; }
char one(void) { char a = 3; return a; }
char two(void) { char b = 4; return b; }
char both(void) { char x = one(); char y = two(); return x + y; }
int outer(int v) { int keep = v * 3; int got = mid((char)v); return keep + got; }

ASSERT(42, mid(20))
ASSERT(7, both())
ASSERT(52, outer(10))
