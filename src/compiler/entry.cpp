/*
 * Hands the process arguments to the driver and returns its status.
 */
#include "compiler/main.h"

int main(int argc, char **argv) { return kz::compiler_main(argc, argv); }
