// Runs the fuzz target once on each file named on the command line, or on
// each file of a named folder, so that a saved corpus runs as a test. Fails,
// running nothing, on a path that does not exist, a folder that holds no
// file, or a file that cannot be read: a corpus that is not there must not
// pass as one replayed.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size);

namespace {

// The inputs `arg` names: itself if it is a file, the files in it if it is a
// folder. False, with a message, if there are none.
bool inputs_of(const std::filesystem::path& arg, std::vector<std::filesystem::path>& inputs) {
  std::error_code error;
  if (std::filesystem::is_regular_file(arg, error)) {
    inputs.push_back(arg);
    return true;
  }
  if (!std::filesystem::is_directory(arg, error)) {
    std::cerr << "replay: " << arg.string() << " is neither a file nor a folder\n";
    return false;
  }
  const std::size_t before = inputs.size();
  for (const auto& entry : std::filesystem::directory_iterator(arg, error)) {
    if (entry.is_regular_file()) inputs.push_back(entry.path());
  }
  if (error || inputs.size() == before) {
    std::cerr << "replay: the folder " << arg.string() << " holds no input\n";
    return false;
  }
  return true;
}

bool read_file(const std::filesystem::path& path, std::vector<char>& bytes) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  return !file.bad();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: replay FILE_OR_FOLDER...\n";
    return 2;
  }
  std::vector<std::filesystem::path> inputs;
  for (int i = 1; i < argc; ++i) {
    if (!inputs_of(argv[i], inputs)) return 1;
  }
  for (const std::filesystem::path& path : inputs) {
    std::vector<char> bytes;
    if (!read_file(path, bytes)) {
      std::cerr << "replay: cannot read " << path.string() << '\n';
      return 1;
    }
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  }
  std::cerr << "replayed " << inputs.size() << " inputs\n";
  return 0;
}
