/*
 * Checks that reading a graph file with a progress line gives the same result as the plain reader.
 * One test reads each text twice, through lectureVerifiee() and through read_showing_progress(),
 * and compares the echo on cout, the graph record and the findings. The other gives names that
 * cannot be read and expects a reason, an untouched record and no output at all. A fake clock
 * makes the drawing independent of real time.
 */
#include "files/reading_progress.h"

#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>

#include "check_text.h"
#include "console_capture.h"
#include "support.h"
#include "temp_files.h"

namespace {

using std::chrono::seconds;
using time_point = std::chrono::steady_clock::time_point;

// A progress drawn into `out` on a clock that moves a second at each
// reading, so that every check draws.
progress drawn_every_time(std::ostringstream& out, time_point& now) {
  // The lambda holds `now` by reference and p.out points to `out`, so both must outlive the
  // progress returned.
  progress p;
  p.out = &out;
  p.now = [&now] { return now += seconds(1); };
  p.start = now;
  return p;
}

void expect_same_check(const verification& got, const verification& want) {
  EXPECT_EQ(check_text(got), check_text(want));
}

// The arcs of a file several chunks long: 40000 arcs of some 12 bytes.
std::string many_arcs() {
  std::string text = "beaucoup 1000\nnb_arc 40000\ngraphe\n";
  // Values run from -3 to 93, so negative ones occur too; some 480 kB in all, enough to need
  // several reads.
  for (int k = 0; k < 40000; ++k) {
    text += std::to_string(k % 1000) + " " + std::to_string(k % 97 - 3) + " " + std::to_string((k * 7) % 1003) + "\n";
  }
  return text + "FIN\n";
}

TEST(ReadShowingProgress, ReadsAFileAsLectureVerifiee) {
  const std::string kTexts[] = {
      "exemple 5\nnb_arc 7\ngraphe\n0 4 1\n0 1 2\n1 5 3\n2 2 1\n2 8 3\n3 3 4\n4 1 0\nFIN\n",
      "g 4\r\nnb_arc 6\r\ngraphe\r\n0 1O 1\r\n1 -2 2\r\n2 3 4\r\n",
      "un deux trois 3 nb_arc x graphe 0 1 1 FIN apres",
      "",
      many_arcs(),
  };
  for (const std::string& text : kTexts) {
    SCOPED_TRACE(text.substr(0, 40));
    const std::string path = write_temp_file(text);
    graphe want;
    verification want_check;
    // The plain reader runs first and sets the reference, its echo captured apart from the second
    // one.
    const captured_output want_echo = capture_cout([&] { want_check = lectureVerifiee(want, path); });
    std::ostringstream line;
    time_point now;
    progress p = drawn_every_time(line, now);
    graphe got;
    verification got_check;
    std::string why;
    const captured_output got_echo = capture_cout([&] { got_check = read_showing_progress(got, path, p, why); });
    EXPECT_EQ(got_echo.text, want_echo.text);
    expect_same_record(got, want);
    expect_same_check(got_check, want_check);
    // The last line drawn says the whole file is read.
    const std::string drawn = line.str();
    // Each drawing starts with a carriage return, so the text after the last one is the final
    // state. Without any, npos + 1 wraps to 0 and the whole string is taken.
    const std::string last = drawn.substr(drawn.rfind('\r') + 1);
    EXPECT_EQ(last.rfind("lecture de ", 0), 0U) << drawn;
    EXPECT_NE(last.find(" (100 %)"), std::string::npos) << drawn;
    liberer(got);
    liberer(want);
  }
}

TEST(ReadShowingProgress, SaysWhyAFileCannotBeReadWithoutReadingIt) {
  struct unreadable {
    std::string name;
    const char* why;
  };
  // The name with a null character needs its explicit length of 3, or the string would end at "a".
  const unreadable kNames[] = {{temp_folder() + "/nulle_part.txt", "fichier introuvable"},
                               {temp_folder(), "c'est un dossier"},
                               {std::string("a\0b", 3), "le nom contient un caractère nul"},
                               {"", "nom de fichier vide"}};
  for (const unreadable& u : kNames) {
    SCOPED_TRACE(u.name);
    std::ostringstream line;
    time_point now;
    progress p = drawn_every_time(line, now);
    graphe got;
    verification got_check;
    std::string why;
    const captured_output echo = capture_cout([&] { got_check = read_showing_progress(got, u.name, p, why); });
    EXPECT_FALSE(got_check.ouvert);
    EXPECT_EQ(why, u.why);
    // The record must equal a fresh graphe, and neither cout nor the progress line may receive a
    // byte.
    expect_same_record(got, graphe{});
    EXPECT_EQ(echo.text, "");
    EXPECT_EQ(line.str(), "");
  }
}

}  // namespace
