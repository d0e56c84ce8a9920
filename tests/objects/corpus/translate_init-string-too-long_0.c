/* Initialises a five-char array from a six-letter string literal. */
char s[5] = "abcdef";
