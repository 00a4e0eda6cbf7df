#include "files/whole_file_write.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "files/file_error.h"
#include "temp_files.h"

#if !defined(_WIN32)
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

const std::string kOld = "digraph ancien {\n  0 -> 1;\n}\n";
const std::string kNew = "digraph graphe {\n  0 -> 1 [label=\"4\"];\n  1 -> 2;\n}\n";

// A new folder of the test's temporary folder, holding `name` with `bytes`
// unless `bytes` is null; returns the file's path.
std::string file_in_new_folder(const std::string& folder, const std::string& name, const std::string* bytes) {
  const std::filesystem::path at = std::filesystem::path(temp_folder()) / folder;
  std::filesystem::remove_all(at);
  std::filesystem::create_directories(at);
  std::string file = (at / name).string();
  if (bytes != nullptr) {
    EXPECT_TRUE(write_file(file, *bytes));
  }
  return file;
}

std::string bytes_of(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The names in the folder of `file`, sorted: a temporary file left behind
// shows among them.
std::vector<std::string> names_beside(const std::string& file) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(file).parent_path())) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// A write of half of kNew, then `then`.
std::function<bool(std::FILE*)> half_then(const std::function<bool()>& then) {
  return [then](std::FILE* out) {
    if (std::fwrite(kNew.data(), 1, kNew.size() / 2, out) != kNew.size() / 2) return false;
    std::fflush(out);
    return then();
  };
}

TEST(TemporaryName, StandsBesideTheFileItReplaces) {
  struct Case {
    const char* file;
    const char* name;
  };
  const Case kCases[] = {
    {"g.svg", ".g.svg.7-0.tmp"},
    {"dessins/g.svg", "dessins/.g.svg.7-0.tmp"},
    {"/tmp/a/page.html", "/tmp/a/.page.html.7-0.tmp"},
    {"./g", "./.g.7-0.tmp"},
#if defined(_WIN32)
    {"C:g.png", "C:.g.png.7-0.tmp"},
    {"dessins\\g.png", "dessins\\.g.png.7-0.tmp"},
#endif
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.file);
    EXPECT_EQ(temporary_name(c.file, "7-0"), c.name);
  }
}

TEST(WriteWholeFile, MakesANewFileWithNothingBesideIt) {
  const std::string file = file_in_new_folder("new", "g.dot", nullptr);
  EXPECT_EQ(write_whole_file(file, kNew), "");
  EXPECT_EQ(bytes_of(file), kNew);
  EXPECT_EQ(names_beside(file), std::vector<std::string>{"g.dot"});
}

TEST(WriteWholeFile, ReplacesAnOldFileWhole) {
  const std::string file = file_in_new_folder("replaced", "g.dot", &kOld);
  EXPECT_EQ(write_whole_file(file, kNew), "");
  EXPECT_EQ(bytes_of(file), kNew);
  EXPECT_EQ(names_beside(file), std::vector<std::string>{"g.dot"});
}

TEST(WriteWholeFile, LeavesTheOldFileAsItWasWhenAWriteFails) {
  struct Case {
    const char* name;
    int error;
    const char* reason;
  };
  const Case kCases[] = {
      {"a full disk", ENOSPC, "plus de place sur le disque"},
      {"a failing disk", EIO, "erreur d'entrée-sortie"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::string file = file_in_new_folder("failed", "page.html", &kOld);
    const int error = c.error;
    EXPECT_EQ(write_whole_file_by(file, half_then([error] {
                                    errno = error;
                                    return false;
                                  })),
              c.reason);
    EXPECT_EQ(bytes_of(file), kOld);
    EXPECT_EQ(names_beside(file), std::vector<std::string>{"page.html"});
  }
}

TEST(WriteWholeFile, LeavesNoFileWhereTheFirstWriteFails) {
  const std::string file = file_in_new_folder("never", "g.png", nullptr);
  EXPECT_EQ(write_whole_file_by(file,
                                [](std::FILE*) {
                                  errno = ENOSPC;
                                  return false;
                                }),
            "plus de place sur le disque");
  EXPECT_TRUE(names_beside(file).empty());
}

#if !defined(_WIN32)
// A real write refused by the system: a file size limit below the bytes.
TEST(WriteWholeFile, LeavesTheOldFileAsItWasWhenTheFileWouldBeTooLarge) {
  const std::string file = file_in_new_folder("too_large", "g.svg", &kOld);
  rlimit before = {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
  rlimit small = before;
  small.rlim_cur = 16;
  // The signal that the limit sends would end the test.
  void (*const was)(int) = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const std::string why = write_whole_file(file, kNew);
  setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, was);
  EXPECT_EQ(why, "fichier trop gros");
  EXPECT_EQ(bytes_of(file), kOld);
  EXPECT_EQ(names_beside(file), std::vector<std::string>{"g.svg"});
}

// SIGINT or SIGTERM during the write ends the process as ever, the old file
// as it was and the temporary one gone.
TEST(WriteWholeFileDeathTest, RemovesTheTemporaryFileOnASignal) {
  for (const int sig : {SIGINT, SIGTERM}) {
    SCOPED_TRACE(sig);
    const std::string file = file_in_new_folder("signalled", "page.html", &kOld);
    EXPECT_EXIT(write_whole_file_by(file, half_then([sig] { return std::raise(sig) == 0; })),
                testing::KilledBySignal(sig), "");
    EXPECT_EQ(bytes_of(file), kOld);
    EXPECT_EQ(names_beside(file), std::vector<std::string>{"page.html"});
  }
}

TEST(WriteWholeFile, LetsASignalIgnoredBeIgnored) {
  const std::string file = file_in_new_folder("ignored", "g.dot", &kOld);
  void (*const was)(int) = std::signal(SIGINT, SIG_IGN);
  const std::string why = write_whole_file_by(file, half_then([] { return std::raise(SIGINT) == 0; }));
  std::signal(SIGINT, was);
  EXPECT_EQ(why, "");
  EXPECT_EQ(bytes_of(file), kNew.substr(0, kNew.size() / 2));
}

mode_t mode_of(const std::string& file) {
  struct stat st = {};
  EXPECT_EQ(stat(file.c_str(), &st), 0);
  return st.st_mode & 07777;
}

TEST(WriteWholeFile, KeepsTheModeOfTheFileItReplaces) {
  const std::string file = file_in_new_folder("mode", "g.dot", &kOld);
  ASSERT_EQ(chmod(file.c_str(), 0640), 0);
  EXPECT_EQ(write_whole_file(file, kNew), "");
  EXPECT_EQ(mode_of(file), 0640U);
}

TEST(WriteWholeFile, GivesANewFileTheModeTheUmaskLeaves) {
  const std::string file = file_in_new_folder("umask", "g.dot", nullptr);
  const mode_t was = umask(027);
  const std::string why = write_whole_file(file, kNew);
  umask(was);
  EXPECT_EQ(why, "");
  EXPECT_EQ(mode_of(file), 0640U);
}

TEST(WriteWholeFile, LeavesAFileItMayNotWriteAsItWas) {
  if (geteuid() == 0) GTEST_SKIP() << "root may write any file";
  const std::string file = file_in_new_folder("read_only", "g.dot", &kOld);
  ASSERT_EQ(chmod(file.c_str(), 0444), 0);
  EXPECT_EQ(write_whole_file(file, kNew), "permission refusée");
  EXPECT_EQ(bytes_of(file), kOld);
}

TEST(WriteWholeFile, ReplacesTheFileALinkLeadsTo) {
  const std::string file = file_in_new_folder("linked", "g.dot", &kOld);
  const std::string link = (std::filesystem::path(file).parent_path() / "lien.dot").string();
  std::filesystem::create_symlink("g.dot", link);
  EXPECT_EQ(write_whole_file(link, kNew), "");
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(bytes_of(file), kNew);
  EXPECT_EQ(names_beside(file), (std::vector<std::string>{"g.dot", "lien.dot"}));
}

TEST(WriteWholeFile, WritesADeviceInPlace) {
  if (!std::filesystem::exists("/dev/null")) GTEST_SKIP() << "no /dev/null";
  EXPECT_EQ(write_whole_file("/dev/null", kNew), "");
}
#endif

}  // namespace
