// Standard input as a description file: the name that stands for it on the
// command line, and the stream, read as a file is read.
#pragma once

#include <istream>
#include <string>

// The FICHIER argument that means standard input.
inline const std::string kStandardInput = "-";

// std::cin, in binary mode where the system tells text from binary (Windows),
// so that its bytes reach the reader as they are in the file.
std::istream& standard_input();
