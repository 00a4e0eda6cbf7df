/*
 * Checks the French reason given when a file cannot be read or written. Error codes are first
 * translated directly, then real paths that fail in known ways are passed to why_unreadable and
 * write_whole_file, whose answers are compared with the same wording. A last test reads back what
 * a successful write left on the disk.
 */
#include "files/file_error.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "files/whole_file_write.h"
#include "temp_files.h"

namespace {

struct ReasonCase {
  std::errc error;
  file_use use;
  const char* reason;
};

// The same code can need two wordings: a missing entry is the file itself when reading, but the
// folder when writing, since a write creates its file. Other pairs of codes share one wording,
// such as the two permission errors.
const ReasonCase kReasons[] = {
    {std::errc::no_such_file_or_directory, file_use::reading, "fichier introuvable"},
    {std::errc::no_such_file_or_directory, file_use::writing, "dossier introuvable"},
    {std::errc::is_a_directory, file_use::reading, "c'est un dossier"},
    {std::errc::permission_denied, file_use::writing, "permission refusée"},
    {std::errc::operation_not_permitted, file_use::reading, "permission refusée"},
    {std::errc::no_space_on_device, file_use::writing, "plus de place sur le disque"},
    {std::errc::not_a_directory, file_use::reading, "un élément du chemin n'est pas un dossier"},
    {std::errc::filename_too_long, file_use::writing, "nom de fichier trop long"},
    {std::errc::too_many_symbolic_link_levels, file_use::reading, "trop de liens symboliques dans le chemin"},
    {std::errc::read_only_file_system, file_use::writing, "disque en lecture seule"},
    {std::errc::too_many_files_open, file_use::reading, "trop de fichiers ouverts"},
    {std::errc::too_many_files_open_in_system, file_use::writing, "trop de fichiers ouverts"},
    {std::errc::file_too_large, file_use::writing, "fichier trop gros"},
    {std::errc::io_error, file_use::reading, "erreur d'entrée-sortie"},
    {std::errc::text_file_busy, file_use::writing, "fichier en cours d'utilisation"},
    {std::errc::invalid_argument, file_use::writing, "nom de fichier invalide"},
    {std::errc::not_enough_memory, file_use::reading, "mémoire insuffisante"},
};

TEST(FileErrorReason, SaysEachCommonErrorInFrench) {
  for (const ReasonCase& c : kReasons) {
    const std::error_code error = std::make_error_code(c.error);
    SCOPED_TRACE(error.message());
    EXPECT_EQ(file_error_reason(error, c.use), c.reason);
  }
}

TEST(FileErrorReason, GivesTheSystemsMessageForAnyOtherError) {
  // This code has no wording in the table above, so the text must be the one of the generic
  // category.
  const std::error_code error = std::make_error_code(std::errc::connection_refused);
  EXPECT_EQ(file_error_reason(error, file_use::writing), std::generic_category().message(error.value()));
}

TEST(FileErrorReason, SaysNoCauseForNoError) {
  EXPECT_EQ(file_error_reason(std::error_code(), file_use::reading), "cause inconnue");
}

// A folder of its own in the test's temporary folder, with a file in it.
struct Places {
  std::string folder;
  std::string file;
};

// Each test passes its own name, so the files of one do not disturb another. The check is an
// EXPECT because an ASSERT returns without a value, which a function returning Places cannot do.
Places make_places(const std::string& name) {
  const std::filesystem::path folder = std::filesystem::path(temp_folder()) / name;
  std::filesystem::create_directories(folder);
  const std::string file = (folder / "g.txt").string();
  EXPECT_TRUE(write_file(file, "g 1 nb_arc 0 graphe FIN\n"));
  return {folder.string(), file};
}

struct PlaceCase {
  const char* name;
  std::string path;
  const char* reason;
};

TEST(WhyUnreadable, SaysWhyEachFileCannotBeRead) {
  const Places at = make_places("unreadable");
  // The path with a NUL begins with the name of a file that exists: cut at the NUL as a C string,
  // it would be read without error. The last case has nothing wrong, hence no known cause.
  const std::vector<PlaceCase> cases = {
      {"a missing file", at.folder + "/absent.txt", "fichier introuvable"},
      {"a missing folder", at.folder + "/absent/g.txt", "fichier introuvable"},
      {"a folder", at.folder, "c'est un dossier"},
      {"an empty name", "", "nom de fichier vide"},
      {"a name holding a NUL", at.file + std::string(1, '\0') + "x", "le nom contient un caractère nul"},
#ifndef _WIN32
      {"a file taken for a folder", at.file + "/g.txt", "un élément du chemin n'est pas un dossier"},
#endif
      {"a file that can be read", at.file, "cause inconnue"},
  };
  for (const PlaceCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(why_unreadable(c.path), c.reason);
  }
}

TEST(WriteWholeFile, SaysWhyEachFileCannotBeWritten) {
  const Places at = make_places("unwritable");
  std::vector<PlaceCase> cases = {
      {"a missing folder", at.folder + "/absent/g.dot", "dossier introuvable"},
      {"a folder", at.folder, "c'est un dossier"},
      {"an empty name", "", "nom de fichier vide"},
      {"a name holding a NUL", at.file + std::string(1, '\0') + "x", "le nom contient un caractère nul"},
#ifndef _WIN32
      {"a file taken for a folder", at.file + "/g.dot", "un élément du chemin n'est pas un dossier"},
#endif
  };
  // Writes to this Linux device fail for lack of space although it opens normally. The 19 bytes of
  // the text can wait in a buffer, so the failure may show at the flush or close alone, and must
  // still be reported.
  if (std::filesystem::exists("/dev/full"))
    cases.push_back({"a full disk", "/dev/full", "plus de place sur le disque"});
  for (const PlaceCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(write_whole_file(c.path, "digraph graphe {\n}\n"), c.reason);
  }
}

TEST(WriteWholeFile, ReplacesTheFileWithTheBytesGiven) {
  const Places at = make_places("written");
  // The line end \r\n, the NUL and the byte 0xff would be altered by a text-mode write or a C
  // string. These 22 bytes are also fewer than the 24 that make_places wrote, so a file not cut to
  // its new length would keep two old bytes.
  const std::string bytes = std::string("digraph graphe {\r\n}\n") + '\0' + "\xff";
  EXPECT_EQ(write_whole_file(at.file, bytes), "");
  std::ifstream in(at.file, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), bytes);
}

}  // namespace
