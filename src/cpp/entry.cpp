/*
 * Hands the command line to kz::cpp_main and returns its result.
 */
#include "cpp/cpplib.h"

int main(int argc, char **argv) { return kz::cpp_main(argc, const_cast<const char **>(argv)); }
