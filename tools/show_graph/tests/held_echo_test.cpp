#include "files/held_echo.h"

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <streambuf>
#include <string>

#include "console/progress.h"
#include "files/reading_progress.h"
#include "main.h"
#include "temp_files.h"

namespace {

// The echo of a word several times longer than what is held of it, the
// label alone or a vertex count, read from a file that can be read again
// and from one that cannot: held whole from the second only, and written
// the same from both.
TEST(HeldEcho, HoldsALongWordOnlyWhereTheInputCannotBeReadAgain) {
  const std::string word(5 * kHeldEchoBytes + 123, '7');
  const std::string kTexts[] = {word + "\n", "g " + word + " nb_arc 0 graphe FIN\n"};
  for (const std::string& text : kTexts) {
    const std::string path = write_temp_file(text);
    for (const bool seekable : {true, false}) {
      SCOPED_TRACE(text.substr(0, 3) + (seekable ? ", a file" : ", as from a pipe"));
      std::filebuf file;
      ASSERT_NE(file.open(path, std::ios::in | std::ios::binary), nullptr);
      // A buffer that cannot seek, over the same file.
      struct pipe_buf : std::streambuf {
        explicit pipe_buf(std::streambuf& from) : in(from) {}
        std::streambuf& in;
        int_type underflow() override { return in.sgetc(); }
        int_type uflow() override { return in.sbumpc(); }
        std::streamsize xsgetn(char* s, std::streamsize n) override { return in.sgetn(s, n); }
      } pipe(file);
      read_source source;
      source.from = seekable ? static_cast<std::streambuf*>(&file) : &pipe;
      source.origin = source.from->pubseekoff(0, std::ios::cur, std::ios::in);
      held_echo echo(source);
      graphe dj;
      std::istream in(source.from);
      std::streambuf* const console = std::cout.rdbuf(&echo);
      const verification v = lectureVerifiee(dj, in);
      std::cout.rdbuf(console);
      EXPECT_EQ(echo.lines, 1U);
      if (seekable) {
        EXPECT_EQ(echo.held, kHeldEchoBytes);
      } else {
        EXPECT_EQ(echo.dropped, 0U);
      }
      std::ostringstream out;
      write_held_echo(echo, v, out);
      EXPECT_TRUE(out.str() == " Nombre de sommet : " + word + "\n") << out.str().substr(0, 40);
      EXPECT_TRUE(echo.pieces.empty());
      liberer(dj);
    }
  }
}

}  // namespace
