#include "files/file_error.h"

#include <cerrno>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <ios>
#include <string>
#include <system_error>

namespace {

struct reason_row {
  std::errc error;
  const char* reason;
};

// The errors a file name or a disk gives most often; any other is said in
// the system's words.
const reason_row kReasons[] = {
    {std::errc::is_a_directory, "c'est un dossier"},
    {std::errc::permission_denied, "permission refusée"},
    {std::errc::operation_not_permitted, "permission refusée"},
    {std::errc::no_space_on_device, "plus de place sur le disque"},
    {std::errc::not_a_directory, "un élément du chemin n'est pas un dossier"},
    {std::errc::filename_too_long, "nom de fichier trop long"},
    {std::errc::too_many_symbolic_link_levels, "trop de liens symboliques dans le chemin"},
    {std::errc::read_only_file_system, "disque en lecture seule"},
    {std::errc::too_many_files_open, "trop de fichiers ouverts"},
    {std::errc::too_many_files_open_in_system, "trop de fichiers ouverts"},
    {std::errc::file_too_large, "fichier trop gros"},
    {std::errc::io_error, "erreur d'entrée-sortie"},
    {std::errc::text_file_busy, "fichier en cours d'utilisation"},
    {std::errc::invalid_argument, "nom de fichier invalide"},
    {std::errc::not_enough_memory, "mémoire insuffisante"},
};

const char* const kEmptyName = "nom de fichier vide";
const char* const kNulInName = "le nom contient un caractère nul";

// The error errno holds, read right after the call that failed: a later
// call may change it. Some C libraries leave it at 0 for a failed write.
std::error_code last_error() { return {errno, std::generic_category()}; }

// Whether `file` names a folder. On Windows the name is converted to wide
// characters, which can fail; it is then taken for no folder.
bool is_folder(const std::string& file) {
  try {
    std::error_code ignored;
    return std::filesystem::is_directory(std::filesystem::path(file), ignored);
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

std::string file_error_reason(std::error_code error, file_use use) {
  if (!error) return "cause inconnue";
  if (error == std::errc::no_such_file_or_directory) {
    return use == file_use::reading ? "fichier introuvable" : "dossier introuvable";
  }
#ifdef EDQUOT
  if (error == std::error_condition(EDQUOT, std::generic_category())) return "quota de disque dépassé";
#endif
  for (const reason_row& row : kReasons) {
    if (error == row.error) return row.reason;
  }
  return error.message();
}

std::string name_fault(const std::string& file) {
  if (file.empty()) return kEmptyName;
  if (file.find('\0') != std::string::npos) return kNulInName;
  return "";
}

std::string file_error_reason_for(const std::string& file, std::error_code error, file_use use) {
  return file_error_reason(is_folder(file) ? std::make_error_code(std::errc::is_a_directory) : error, use);
}

bool open_for_reading(const std::string& file, std::filebuf& opened, std::string& why) {
  // The name goes to the system as a C string: a NUL would end it early.
  if (std::string fault = name_fault(file); !fault.empty()) {
    why = fault;
    return false;
  }
  errno = 0;
  if (opened.open(file, std::ios::in | std::ios::binary) == nullptr) {
    why = file_error_reason_for(file, last_error(), file_use::reading);
    return false;
  }
  // A folder opens for reading on POSIX systems and fails at its first read,
  // which the C++ library reports by an exception, errno telling why.
  errno = 0;
  bool read = true;
  try {
    read = !std::filebuf::traits_type::eq_int_type(opened.sgetc(), std::filebuf::traits_type::eof()) || errno == 0;
  } catch (const std::ios_base::failure&) {
    read = false;
  }
  if (read) return true;
  const std::error_code error = last_error();
  opened.close();
  why = file_error_reason_for(file, error, file_use::reading);
  return false;
}

std::string why_unreadable(const std::string& file) {
  std::filebuf opened;
  std::string why;
  return open_for_reading(file, opened, why) ? "cause inconnue" : why;
}
