// Services of the compiler driver: the device in use and the file names.
#pragma once

#include <string>

#include "common/list.h"

namespace kz {

// The device id in use (1..447; 0 none).
void SetProcessor(int id);
int GetProcessor();

// Full path of the object file and of the source file.
const char *getObjectFileName();
const char *getSourceFilePath();
void setObjectFileName(const std::string &path);
void setSourceFilePath(const std::string &path);

// Directory part of a path, ending in '/'; "./" when it has none.
std::string pathdir(const std::string &path);
// The part after the last '/', or the whole path.
std::string pathfile(const std::string &path);

// Names from #line markers; each record holds one char * to a heap copy.
extern list_header *dependent_file_list;

}  // namespace kz
