/*
 * Hands the command line to shell_main and returns its status.
 */
#include "shell/main.h"

int main(int argc, char **argv) { return kz::shell_main(argc, argv); }
