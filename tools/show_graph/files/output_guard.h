// The outputs a run may write: never the file it reads, never a file of
// another kind than theirs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "files/file_kind.h"

// What an output file holds.
enum class output_kind { dot, svg, png, page, description, names };

// One output a run is asked for: its option, its file and its kind.
struct named_output {
  const char* option;  // "--dot"
  std::string file;
  output_kind kind;
};

// What the system says of a file, as far as comparing two files and
// replacing one goes.
struct file_facts {
  file_kind kind = file_kind::absent;  // what the name leads to, through its links
  bool known = false;                  // `device` and `index` are known
  uint64_t device = 0;                 // the device and the index in it (inode) of the file:
  uint64_t index = 0;                  // two names with the same are one file
  uint64_t size = 0;                   // its bytes, for a regular file
};

// The first bytes of a file, or why they could not be read.
struct file_head {
  std::string bytes;
  std::string unreadable{};  // the reason, as file_error_reason() says it; empty if read
};

// holds_kind()
//
// Whether `head`, the first bytes of a file, begins a file of `kind`: a PNG
// signature; for the texts, after an optional UTF-8 byte order mark and
// blanks, "<!DOCTYPE html" or "<html" for a page, "<?xml", "<svg" or
// "<!DOCTYPE svg" for an SVG (case aside in the DOCTYPE and the element
// names), and for DOT a graph heading after blanks and comments: an optional
// "strict", "graph" or "digraph", an optional name, then "{"; for a
// description file, the word "nb_arc" among its words; for a names file, a
// first line (blank ones and those of '#' aside) that begins with a
// vertex's number and a tab.
bool holds_kind(const std::string& head, output_kind kind);

// The kind in the words of the line that refuses to replace another file:
// "un dessin DOT", "un dessin SVG", "une image PNG", "une page HTML", "un
// fichier de description", "un fichier des noms".
const char* kind_words(output_kind kind);

// output_refusal()
//
// The line that refuses the outputs `outputs` of a run that reads `input`
// (kStandardInput for standard input) with `input_facts`, whose standard
// output and standard error are `stdout_facts` and `stderr_facts`, each
// output having `facts` and, where it is a regular file that is not empty,
// `heads` (its first bytes, or why they cannot be read); empty when none.
// Refused: an output that is the regular file read; one that is neither a
// regular file, nor absent, nor written in place (written_in_place(): a
// character device, a FIFO, a socket), such as a block device or a folder;
// one that is the regular file standard output or standard error go to; one
// that is the file of an output before it, the end of its links (a dangling
// one included) compared where the file is not there yet; one that is not
// empty and holds another kind of file than its own, or whose first bytes
// cannot be read to tell. What is written in place (/dev/null, /dev/stdout
// on a terminal or a pipe) holds nothing that a write would destroy: it is
// not refused, named twice or not.
std::string output_refusal(const std::vector<named_output>& outputs, const std::vector<file_facts>& facts,
                           const std::vector<file_head>& heads, const file_facts& input_facts, const std::string& input,
                           const file_facts& stdout_facts, const file_facts& stderr_facts);

// The facts of the file named `file`, following its links; nothing known for
// a name that leads nowhere.
file_facts facts_of(const std::string& file);

// The facts of the file open as standard input (0), output (1) or error (2).
file_facts facts_of_stream(int fd);

// The first `most` bytes of the file named `file`, fewer if it has fewer, or
// why they cannot be read.
file_head head_of(const std::string& file, std::size_t most);

// output_refusal() of the outputs `outputs` of a run that reads `input`, as
// the system sees them now; empty when the run may go on.
std::string output_refusal(const std::vector<named_output>& outputs, const std::string& input);
