/*
 * Checks that a write replaces a file whole or leaves it as it was. The tests call
 * write_whole_file(), or write_whole_file_by() with a writer that fails or raises a signal, then
 * compare the reason returned (empty on success), the bytes at the path and the names in its
 * folder. Tests on ordinary files start from a folder emptied for them, so that an extra name can
 * only be one the write left. The POSIX cases that change a limit, a signal's action or the umask
 * put it back before checking the result, or make the change in a child process that ends with it.
 */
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
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#endif

namespace {

const std::string kOld = "digraph ancien {\n  0 -> 1;\n}\n";
// The reason expected by both size limit tests, whether SIGXFSZ is ignored or left to its default.
const char* const kSizeLimit = "fichier trop grand pour la limite de ce processus";
// 51 bytes, more than the limit of 16 set by the size tests; half_then() writes the first 25 of
// them. It differs from kOld within the first line, so a partial write cannot pass for the old
// file.
const std::string kNew = "digraph graphe {\n  0 -> 1 [label=\"4\"];\n  1 -> 2;\n}\n";

// A new folder of the test's temporary folder, holding `name` with `bytes`
// unless `bytes` is null; returns the file's path.
std::string file_in_new_folder(const std::string& folder, const std::string& name, const std::string* bytes) {
  const std::filesystem::path at = std::filesystem::path(temp_folder()) / folder;
  // The same folder may remain from an earlier run or from the previous turn of a loop, and its
  // files would show up in names_beside().
  std::filesystem::remove_all(at);
  std::filesystem::create_directories(at);
  std::string file = (at / name).string();
  if (bytes != nullptr) {
    // An EXPECT and not an ASSERT, because gtest's ASSERT macros return without a value and do not
    // compile in a function that returns a string.
    EXPECT_TRUE(write_file(file, *bytes));
  }
  return file;
}

// Read in binary, so that line ends compare as they were written. A file that cannot be opened
// gives an empty string, which equals neither kOld nor kNew.
std::string bytes_of(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The names in the folder of `file`, sorted: a temporary file left behind
// shows among them.
std::vector<std::string> names_beside(const std::string& file) {
  // Only the folder itself is read, not its subfolders, whose own names are listed like those of
  // files. The order of a directory_iterator is unspecified, hence the sort before any comparison.
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(file).parent_path())) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// A write of half of kNew, then `then`.
std::function<bool(std::FILE*)> half_then(const std::function<bool()>& then) {
  // `then` is captured by copy, since the function returned outlives the argument it was built
  // from.
  return [then](std::FILE* out) {
    if (std::fwrite(kNew.data(), 1, kNew.size() / 2, out) != kNew.size() / 2) return false;
    // Without the flush the 25 bytes could still sit in the stdio buffer, and the failure or the
    // signal would come before anything had reached the file. `then` runs last, so that the errno
    // it sets is not changed by the flush.
    std::fflush(out);
    return then();
  };
}

// The folder part is kept as written, even "./", and the last component becomes a dot, the name, a
// dot, the unique part and ".tmp". On Windows a backslash or a drive's colon ends the folder part
// too.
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
    EXPECT_EQ(temporary_name(c.file, "7-0", 255), c.name);
  }
}

// A unique part as long as a process id of 7 digits makes it.
TEST(TemporaryName, FitsWhereTheNameFits) {
  struct Case {
    const char* name;
    std::string file;
    std::size_t room;
    std::string temporary;
  };
  // 14 bytes, or 15 with the leading dot, which leaves the name what remains of the room: 255 - 15
  // = 240 and 143 - 15 = 128. In the small cases, room 16 leaves 1 byte, too few for "é"; room 17
  // leaves 2, the "x" and half of "é", so only "x" stays; room 18 leaves 3, just enough for "xé".
  const std::string u = ".4194304-0.tmp";
  const std::string long_name = std::string(240, 'a') + ".svg";
  const std::vector<Case> cases = {
      {"a name that leaves room", "d/" + std::string(240, 'a'), 255, "d/." + std::string(240, 'a') + u},
      {"a name of 244 bytes", "d/" + long_name, 255, "d/." + std::string(240, 'a') + u},
      {"a name of the longest", std::string(255, 'b'), 255, "." + std::string(240, 'b') + u},
      {"a file system of shorter names", "d/" + long_name, 143, "d/." + std::string(128, 'a') + u},
      // "é" is 0xC3 0xA9: a cut between them falls before the character.
      {"a cut inside a character", "é" + std::string(20, 'e'), 16, "." + u},
      {"a cut inside a character after another", "xé" + std::string(20, 'e'), 17, ".x" + u},
      {"a cut after a character", "xé" + std::string(20, 'e'), 18, ".xé" + u},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string made = temporary_name(c.file, "4194304-0", c.room);
    EXPECT_EQ(made, c.temporary);
    // The room limits the last component alone, so the folder part and its slash are taken off
    // before the comparison; a path without a slash counts whole.
    const std::size_t slash = made.rfind('/');
    EXPECT_LE(made.size() - (slash == std::string::npos ? 0 : slash + 1), c.room);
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

// Each writer puts out half of kNew, sets errno and returns false, and the reason returned is the
// French wording of that errno. The old bytes and the single name show that the half written
// neither reached the path nor stayed beside it.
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
  // With no old file to keep, a failure must leave the folder empty, without even a g.png of zero
  // bytes.
  EXPECT_TRUE(names_beside(file).empty());
}

#if !defined(_WIN32)
// A real write refused by the system: a file size limit below the bytes.
TEST(WriteWholeFile, LeavesTheOldFileAsItWasWhenTheFileWouldBeTooLarge) {
  const std::string file = file_in_new_folder("too_large", "g.svg", &kOld);
  rlimit before = {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
  // Starts from the current values so that only the soft limit changes: a process may raise that
  // again up to its hard limit, whereas a lowered hard limit could not be raised back without
  // privilege.
  rlimit small = before;
  small.rlim_cur = 16;
  // The signal that the limit sends would end the test.
  void (*const was)(int) = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const std::string why = write_whole_file(file, kNew);
  // Put back before the expectations, because later tests in this same process write files longer
  // than 16 bytes.
  setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, was);
  EXPECT_EQ(why, kSizeLimit);
  EXPECT_EQ(bytes_of(file), kOld);
  EXPECT_EQ(names_beside(file), std::vector<std::string>{"g.svg"});
}

// The limit's signal left to its default, which would end the process and
// leave the temporary file: the write fails instead and says why, in a child
// process, whose limit ends with it.
TEST(WriteWholeFileDeathTest, SaysThatTheFilePassesTheSizeLimitAndGoesOn) {
  const std::string file = file_in_new_folder("size_limit", "g.svg", &kOld);
  // Runs in the child that EXPECT_EXIT starts. Its exit code tells the cases apart: 3 if the limit
  // could not be set up, 1 if the write gave another reason, 0 if it gave the expected one. _Exit
  // ends the child at once, without the exit handlers it shares with the parent.
  const auto write_under_a_limit = [&file] {
    rlimit small = {};
    if (getrlimit(RLIMIT_FSIZE, &small) != 0) std::_Exit(3);
    small.rlim_cur = 16;
    // Set explicitly, since an ignored signal is inherited from the process that started the tests
    // and would make this case the same as the previous test.
    std::signal(SIGXFSZ, SIG_DFL);
    if (setrlimit(RLIMIT_FSIZE, &small) != 0) std::_Exit(3);
    const std::string why = write_whole_file(file, kNew);
    std::_Exit(why == kSizeLimit ? 0 : 1);
  };
  EXPECT_EXIT(write_under_a_limit(), testing::ExitedWithCode(0), "");
  // Checked in the parent, after the child has ended: the file on disk is common to both.
  EXPECT_EQ(bytes_of(file), kOld);
  EXPECT_EQ(names_beside(file), std::vector<std::string>{"g.svg"});
}

// SIGINT or SIGTERM during the write ends the process as ever, the old file
// as it was and the temporary one gone.
TEST(WriteWholeFileDeathTest, RemovesTheTemporaryFileOnASignal) {
  for (const int sig : {SIGINT, SIGTERM}) {
    SCOPED_TRACE(sig);
    const std::string file = file_in_new_folder("signalled", "page.html", &kOld);
    // KilledBySignal asks that the child die of the signal itself and not exit with a code, which
    // a calling shell would see as something else. If the signal did not end it, raise() would
    // return 0, the writer would succeed and the death test would fail.
    EXPECT_EXIT(write_whole_file_by(file, half_then([sig] { return std::raise(sig) == 0; })),
                testing::KilledBySignal(sig), "");
    EXPECT_EQ(bytes_of(file), kOld);
    EXPECT_EQ(names_beside(file), std::vector<std::string>{"page.html"});
  }
}

TEST(WriteWholeFile, LetsASignalIgnoredBeIgnored) {
  const std::string file = file_in_new_folder("ignored", "g.dot", &kOld);
  void (*const was)(int) = std::signal(SIGINT, SIG_IGN);
  // With SIGINT ignored, raise() returns 0 and the writer reports success, so the half it wrote
  // counts as the whole new content and replaces the old file.
  const std::string why = write_whole_file_by(file, half_then([] { return std::raise(SIGINT) == 0; }));
  std::signal(SIGINT, was);
  EXPECT_EQ(why, "");
  EXPECT_EQ(bytes_of(file), kNew.substr(0, kNew.size() / 2));
}

mode_t mode_of(const std::string& file) {
  struct stat st = {};
  EXPECT_EQ(stat(file.c_str(), &st), 0);
  // Keeps the permission bits with setuid, setgid and sticky, and drops the file type, which
  // st_mode also holds.
  return st.st_mode & 07777;
}

TEST(WriteWholeFile, KeepsTheModeOfTheFileItReplaces) {
  const std::string file = file_in_new_folder("mode", "g.dot", &kOld);
  // Not what a new file gets under the common umask 022, which would be 0644, so the mode shows
  // that it was carried over from the old file.
  ASSERT_EQ(chmod(file.c_str(), 0640), 0);
  EXPECT_EQ(write_whole_file(file, kNew), "");
  EXPECT_EQ(mode_of(file), 0640U);
}

TEST(WriteWholeFile, GivesANewFileTheModeTheUmaskLeaves) {
  const std::string file = file_in_new_folder("umask", "g.dot", nullptr);
  // A file asked for with 0666 loses the bits of 027: group write and all rights of others, which
  // leaves 0640. The umask belongs to the whole process, so it is put back before the
  // expectations.
  const mode_t was = umask(027);
  const std::string why = write_whole_file(file, kNew);
  umask(was);
  EXPECT_EQ(why, "");
  EXPECT_EQ(mode_of(file), 0640U);
}

TEST(WriteWholeFile, LeavesAFileItMayNotWriteAsItWas) {
  // Permission bits do not stop root, so the refusal could not be seen.
  if (geteuid() == 0) GTEST_SKIP() << "root may write any file";
  const std::string file = file_in_new_folder("read_only", "g.dot", &kOld);
  ASSERT_EQ(chmod(file.c_str(), 0444), 0);
  // A rename over the file would need the right to write in the folder only, which this process
  // has; the refusal must therefore come from the mode of the file itself.
  EXPECT_EQ(write_whole_file(file, kNew), "permission refusée");
  EXPECT_EQ(bytes_of(file), kOld);
}

TEST(WriteWholeFile, ReplacesTheFileALinkLeadsTo) {
  const std::string file = file_in_new_folder("linked", "g.dot", &kOld);
  const std::string link = (std::filesystem::path(file).parent_path() / "lien.dot").string();
  // A relative target is read from the folder of the link, not from the current folder of the
  // process.
  std::filesystem::create_symlink("g.dot", link);
  EXPECT_EQ(write_whole_file(link, kNew), "");
  // The link must survive: replacing it by an ordinary file would leave g.dot with its old bytes.
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(bytes_of(file), kNew);
  EXPECT_EQ(names_beside(file), (std::vector<std::string>{"g.dot", "lien.dot"}));
}

TEST(WriteWholeFile, MakesTheFileADanglingLinkLeadsTo) {
  const std::string file = file_in_new_folder("dangling", "t.svg", nullptr);
  const std::filesystem::path folder = std::filesystem::path(file).parent_path();
  std::filesystem::create_directories(folder / "sous");
  std::filesystem::create_symlink("t.svg", folder / "l.svg");
  // Each target read from the folder of its own link.
  std::filesystem::create_symlink("../u.svg", folder / "sous" / "lu.svg");
  // The chain goes from llu.svg to sous/lu.svg, whose "../u.svg", read from sous, is u.svg in the
  // top folder. Read from the folder of llu.svg it would fall outside the test's folder.
  std::filesystem::create_symlink("sous/lu.svg", folder / "llu.svg");
  for (const char* link : {"l.svg", "llu.svg"}) {
    SCOPED_TRACE(link);
    EXPECT_EQ(write_whole_file((folder / link).string(), kNew), "");
    EXPECT_TRUE(std::filesystem::is_symlink(folder / link));
  }
  EXPECT_EQ(bytes_of(file), kNew);
  EXPECT_EQ(bytes_of((folder / "u.svg").string()), kNew);
  EXPECT_EQ(names_beside(file), (std::vector<std::string>{"l.svg", "llu.svg", "sous", "t.svg", "u.svg"}));
}

TEST(WriteWholeFile, SaysThatALoopOfLinksLeadsNowhere) {
  const std::string file = file_in_new_folder("link_loop", "a.svg", nullptr);
  const std::filesystem::path folder = std::filesystem::path(file).parent_path();
  // The path a.svg was returned without being created, which leaves the name free for the link.
  std::filesystem::create_symlink("b.svg", folder / "a.svg");
  std::filesystem::create_symlink("a.svg", folder / "b.svg");
  EXPECT_EQ(write_whole_file(file, kNew), "trop de liens symboliques dans le chemin");
  EXPECT_EQ(names_beside(file), (std::vector<std::string>{"a.svg", "b.svg"}));
}

TEST(WriteWholeFile, WritesTheLongestNamesTheSystemTakes) {
  // 255 bytes fill the longest name of the usual file systems, so the temporary name, which adds
  // to it, has to be cut. At 244 the additions pass 255 as soon as the unique part is longer than
  // 5 bytes: 244, two dots, 6 and ".tmp" make 256.
  for (const std::size_t length : {std::size_t{244}, std::size_t{255}}) {
    SCOPED_TRACE(length);
    const std::string name = std::string(length - 4, 'g') + ".svg";
    const std::string file = file_in_new_folder("long_name", name, &kOld);
    EXPECT_EQ(write_whole_file(file, kNew), "");
    EXPECT_EQ(bytes_of(file), kNew);
    EXPECT_EQ(names_beside(file), std::vector<std::string>{name});
  }
}

TEST(WriteWholeFile, WritesADeviceInPlace) {
  if (!std::filesystem::exists("/dev/null")) GTEST_SKIP() << "no /dev/null";
  // The device discards what it receives, so the reason returned is all there is to check.
  EXPECT_EQ(write_whole_file("/dev/null", kNew), "");
}

TEST(WriteWholeFile, WritesAFifoInPlace) {
  const std::string fifo = file_in_new_folder("fifo", "tube", nullptr);
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // Its reader, there before the write, so that opening it does not wait.
  const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  // Nothing reads during the write: the 51 bytes wait in the pipe's buffer until the read below.
  EXPECT_EQ(write_whole_file(fifo, kNew), "");
  // One byte more than kNew, so that a byte written in excess would be read and break the
  // comparison.
  std::string got(kNew.size() + 1, '\0');
  const ssize_t length = read(reader, &got[0], got.size());
  close(reader);
  // read() gives -1 on failure, taken here as no bytes, so that the comparison fails instead of
  // using a negative length.
  EXPECT_EQ(got.substr(0, length > 0 ? static_cast<std::size_t>(length) : 0), kNew);
  EXPECT_EQ(names_beside(fifo), std::vector<std::string>{"tube"});
}

// A block device of a major number kept for local use, which no driver has,
// so that nothing is written to a disk even where the refusal fails; made
// where the system lets this process make one.
TEST(WriteWholeFile, RefusesABlockDevice) {
  const std::string disk = file_in_new_folder("block", "disque", nullptr);
  if (mknod(disk.c_str(), S_IFBLK | 0600, makedev(240, 0)) != 0) GTEST_SKIP() << "no block device can be made here";
  EXPECT_EQ(write_whole_file(disk, kNew), "c'est un périphérique en mode bloc (un disque, une partition)");
  struct stat st = {};
  ASSERT_EQ(stat(disk.c_str(), &st), 0);
  // Still a block device: the refusal must not have put an ordinary file in its place.
  EXPECT_TRUE(S_ISBLK(st.st_mode));
  EXPECT_EQ(names_beside(disk), std::vector<std::string>{"disque"});
}
#endif

}  // namespace
