// The kind of file a name leads to, and what an output may do with it.
#pragma once

// What a name leads to, its links followed.
enum class file_kind {
  absent,            // nothing yet
  regular,           // a file of bytes, which a rename can replace
  directory,         // a folder
  character_device,  // a terminal, /dev/null, /dev/full
  fifo,              // a named pipe, or the pipe of /dev/stdout
  socket,            // a local socket
  block_device,      // a disk or a partition, a loop device
  other,             // anything else the system has
};

// file_kind_of_mode()
//
// The kind of a file whose mode, as stat() gives it (st_mode), is `mode`.
file_kind file_kind_of_mode(unsigned long mode);

// written_in_place()
//
// Whether an output of kind `kind` is written in place, without a temporary
// file beside it: a character device, a FIFO or a socket passes on what it is
// given and keeps nothing that a write destroys, and none can be renamed
// over. A block device holds a disk's bytes, which a write destroys; it and
// any other kind but a regular file and a name that leads nowhere yet are
// refused (non_regular_refusal()).
bool written_in_place(file_kind kind);

// non_regular_refusal()
//
// Why an output is not written to a file of kind `kind`, one that is neither
// regular, absent, nor written in place: "c'est un dossier", "c'est un
// périphérique en mode bloc (un disque, une partition)", "ce n'est pas un
// fichier ordinaire"; empty for the other kinds.
const char* non_regular_refusal(file_kind kind);
