#include "temp_files.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>

namespace {

struct temp_dir {
  std::string path;
  temp_dir() {
    std::error_code error;
    std::random_device seed;
    const std::filesystem::path made = std::filesystem::temp_directory_path(error) /
                                       ("graphe_" + std::to_string(seed()) + "_" + std::to_string(seed()));
    if (!error && std::filesystem::create_directories(made, error)) path = made.string();
  }
  ~temp_dir() {
    std::error_code ignored;
    if (!path.empty()) std::filesystem::remove_all(path, ignored);
  }
  temp_dir(const temp_dir&) = delete;
  temp_dir& operator=(const temp_dir&) = delete;
};

}  // namespace

const std::string& temp_folder() {
  static const temp_dir dir;
  return dir.path;
}

std::string write_temp_file(const std::string& contents) {
  static int count = 0;
  const std::string& dir = temp_folder();
  if (dir.empty()) return {};
  const std::string path = (std::filesystem::path(dir) / ("input_" + std::to_string(count++) + ".txt")).string();
  return write_file(path, contents) ? path : std::string();
}

bool write_file(const std::string& path, const std::string& contents) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
  out.close();
  return !out.fail();
}
