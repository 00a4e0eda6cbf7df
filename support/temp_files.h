// Temporary files of the tests, fuzzers and benchmarks, in one folder of
// this process: CTest runs test processes side by side.
#pragma once

#include <string>

// The folder, made on first use and removed with everything in it when the
// process ends; empty if it cannot be made.
const std::string& temp_folder();

// Writes `contents` to a new file of temp_folder() and returns its path;
// empty if the file cannot be written.
std::string write_temp_file(const std::string& contents);

// Writes `contents` to `path`; false if the file cannot be written.
bool write_file(const std::string& path, const std::string& contents);
