// The compiler driver's services for the other passes.
#include "compiler/main.h"

namespace kz {

list_header *dependent_file_list = nullptr;

namespace {
int sProc = 0;
std::string s_ofile;
std::string s_sfile;
}  // namespace

void SetProcessor(int id) { sProc = id; }
int GetProcessor() { return sProc; }

const char *getObjectFileName() { return s_ofile.c_str(); }
const char *getSourceFilePath() { return s_sfile.c_str(); }
void setObjectFileName(const std::string &path) { s_ofile = path; }
void setSourceFilePath(const std::string &path) { s_sfile = path; }

std::string pathdir(const std::string &path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return "./";
    return path.substr(0, slash + 1);
}

std::string pathfile(const std::string &path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace kz
