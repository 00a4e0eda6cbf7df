// Why a file cannot be read or written, in the words show_graph's lines use.
#pragma once

#include <fstream>
#include <string>
#include <system_error>

// What show_graph was doing with a file: a missing file means the file
// itself when reading, and its folder when writing.
enum class file_use { reading, writing };

// file_error_reason()
//
// The French reason for the system error `error` met while `use`-ing a file:
// "fichier introuvable" (reading) or "dossier introuvable" (writing) for a
// name that leads nowhere, "c'est un dossier", "permission refusée", "plus de
// place sur le disque" and so on; for an error without a French reason of its
// own, the system's message; "cause inconnue" for no error at all.
std::string file_error_reason(std::error_code error, file_use use);

// open_for_reading()
//
// Opens the file named `file` into `opened` and reads its first byte
// ahead, once; returns true if it can be read. Otherwise sets `why` to the
// reason, as file_error_reason() says it: an empty name, a name holding a
// NUL character, a folder, or the error the system gave at that open or
// that first read, kept so that the file need not be opened again to say it.
bool open_for_reading(const std::string& file, std::filebuf& opened, std::string& why);

// why_unreadable()
//
// Why the file named `file` cannot be read, as open_for_reading() says it;
// "cause inconnue" if it can be read now.
std::string why_unreadable(const std::string& file);

// name_fault()
//
// Why `file` cannot name a file at all: "nom de fichier vide", "le nom
// contient un caractère nul" (the name goes to the system as a C string, which
// a NUL would end early); empty when it can.
std::string name_fault(const std::string& file);

// file_error_reason_for()
//
// file_error_reason() of `error`, met on the file named `file`, or "c'est un
// dossier" when `file` is a folder: Windows refuses to open a folder with
// "permission denied", and POSIX systems open it for reading and fail only on
// the first read.
std::string file_error_reason_for(const std::string& file, std::error_code error, file_use use);
