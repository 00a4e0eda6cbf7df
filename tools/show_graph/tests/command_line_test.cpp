/*
 * Checks what the command line parser makes of lists of arguments: the options of a run, the text
 * of the usage or the version, or the line of a fault. Each list goes through parse(), which
 * builds an argv, calls parse_command_line() with both output streams captured, and turns the
 * outcome into a status and strings. Two tables drive the broad tests, one row per case, while the
 * formats, the exercise and the passes have tests of their own. The expected fault lines come from
 * with_hint(), whose prefix and newline must stay the same as those parse() adds.
 */
#include "plan/command_line.h"

#include <gtest/gtest.h>

#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace {

// parse_command_line() on `args` after the program's name: the status that
// ends the run if it does not go on, the options, and the line a fault
// writes on standard error; with what the parser itself writes, nothing.
struct parsed {
  // Empty when the run goes on, 0 for the usage or the version, 2 for a fault.
  std::optional<int> status;
  command_line cl;
  std::string error;
  std::string text;  // the usage or the version
  // What was captured on standard output, then on standard error, joined.
  std::string written;
};

// Takes its list by value, since it puts the program's name in front and hands out writable
// pointers to the strings.
parsed parse(std::vector<std::string> args) {
  args.insert(args.begin(), "show_graph");
  std::vector<char*> argv;
  argv.reserve(args.size() + 1);
  // The pointers lead into the strings of args, so they are taken after the insertion, which can
  // move those strings, and args must not change until the parser returns.
  for (std::string& a : args) argv.push_back(a.data());
  // As for main(), a null pointer ends argv and is left out of the count passed: {"g.txt"} gives a
  // count of 2 and three pointers.
  argv.push_back(nullptr);
  parsed p;
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  const parsed_command_line result = parse_command_line(static_cast<int>(args.size()), argv.data());
  // Text still held in the stream's buffer would otherwise miss the capture and come out later,
  // and the check that the parser writes nothing could pass wrongly.
  std::cout.flush();
  p.written = testing::internal::GetCapturedStdout();
  p.written += testing::internal::GetCapturedStderr();
  // Copied whatever the outcome, so a test must look at status before it relies on the options.
  p.cl = result.options;
  switch (result.outcome) {
    case parse_outcome::run: break;
    case parse_outcome::usage:
    case parse_outcome::version:
      p.status = 0;
      p.text = result.text;
      break;
    case parse_outcome::fault:
      p.status = 2;
      // The parser returns the bare sentence; the program's name and the newline are added here,
      // so that a row compares a whole line.
      p.error = "show_graph : " + result.text + "\n";
      break;
  }
  return p;
}

// The pointer to the help is part of the text expected from the parser itself, unlike the prefix
// and the newline, which parse() adds.
std::string with_hint(const std::string& fault) {
  return "show_graph : " + fault + " (show_graph --help pour l'aide)\n";
}

// One command line that must be accepted, with the options it must give. The file is compared in
// every row, so it is never null.
struct RunCase {
  const char* name;
  std::vector<std::string> args;
  const char* file;
  const char* start;  // null: none given
  bool paths, check;
  const char* dot;  // null: not asked for
};

// The rows that look alike differ in how a dash is read: "-1" after the file is a start, while
// "-g.txt" is a file only because "--" comes before it. The start stays text at this stage, so
// "+007" keeps its sign and its zeros.
const RunCase kRuns[] = {
    {"a file alone", {"g.txt"}, "g.txt", nullptr, false, false, nullptr},
    {"a file and a start", {"g.txt", "3"}, "g.txt", "3", false, false, nullptr},
    {"the start as written", {"g.txt", "+007"}, "g.txt", "+007", false, false, nullptr},
    {"a negative start is not an option", {"g.txt", "-1"}, "g.txt", "-1", false, false, nullptr},
    {"an option before the file", {"--chemins", "g.txt"}, "g.txt", nullptr, true, false, nullptr},
    {"an option after the start", {"g.txt", "2", "--chemins"}, "g.txt", "2", true, false, nullptr},
    {"a file option and its value", {"--dot", "d.dot", "g.txt"}, "g.txt", nullptr, false, false, "d.dot"},
    {"a file option with an equal sign", {"--dot=d.dot", "g.txt"}, "g.txt", nullptr, false, false, "d.dot"},
    {"a file named with a dash after two dashes", {"--", "-g.txt"}, "-g.txt", nullptr, false, false, nullptr},
    {"the check", {"--verifier", "g.txt"}, "g.txt", nullptr, false, true, nullptr},
};

TEST(ParseCommandLine, ReadsWhatARunAsksFor) {
  for (const RunCase& c : kRuns) {
    SCOPED_TRACE(c.name);
    const parsed p = parse(c.args);
    EXPECT_FALSE(p.status.has_value());
    EXPECT_EQ(p.error, "");
    EXPECT_EQ(p.cl.file, c.file);
    EXPECT_EQ(p.cl.start.has_value(), c.start != nullptr);
    // An absent option and an empty one both compare as "" here; the has_value() line before it is
    // what tells them apart.
    EXPECT_EQ(p.cl.start.value_or(""), c.start != nullptr ? c.start : "");
    EXPECT_EQ(p.cl.paths, c.paths);
    EXPECT_EQ(p.cl.check, c.check);
    EXPECT_EQ(p.cl.dot.has_value(), c.dot != nullptr);
    EXPECT_EQ(p.cl.dot.value_or(""), c.dot != nullptr ? c.dot : "");
  }
}

// One command line that ends the run before any graph is read. The usage and the version belong
// here too, with status 0 and an empty error.
struct FaultCase {
  const char* name;
  std::vector<std::string> args;
  int status;
  std::string error;
};

// The rows also fix which outcome wins when several could apply. A request for the usage beats the
// faults beside it, even after the file, with a value of its own, or where another option expects
// its file name. Otherwise the first fault from the left is the one reported: in "--dot -x
// --chemins=oui g.txt" the line is about --dot, not about -x or the value given to --chemins.
const FaultCase kFaults[] = {
    {"the usage", {"--help"}, 0, ""},
    {"the usage wherever it stands", {"g.txt", "-h", "--bogus"}, 0, ""},
    {"the version", {"--version"}, 0, ""},
    {"no argument", {}, 2, with_hint("nombre d'arguments incorrect")},
    {"three arguments", {"g.txt", "0", "0"}, 2, with_hint("nombre d'arguments incorrect")},
    {"an unknown option", {"--chemin", "g.txt"}, 2, with_hint("option inconnue \"--chemin\"")},
    {"an unknown short option", {"-x", "g.txt"}, 2, with_hint("option inconnue \"-x\"")},
    {"a file option at the end", {"g.txt", "--dot"}, 2, with_hint("l'option --dot attend un nom de fichier")},
    {"a file option before another",
     {"g.txt", "--svg", "--chemins"},
     2,
     with_hint("l'option --svg attend un nom de fichier")},
    {"a file option with an empty value", {"g.txt", "--png="}, 2, with_hint("l'option --png attend un nom de fichier")},
    {"a value given to a flag", {"--chemins=oui", "g.txt"}, 2, with_hint("l'option --chemins ne prend pas de valeur")},
    {"a value given to the version", {"--version=x"}, 2, with_hint("l'option --version ne prend pas de valeur")},
    {"a value given to the usage", {"--help=x"}, 0, ""},
    {"a file option before a negative number",
     {"--dot", "-1", "g.txt"},
     2,
     with_hint("l'option --dot attend un nom de fichier")},
    {"a file option before two dashes",
     {"--dot", "--", "g.txt"},
     2,
     with_hint("l'option --dot attend un nom de fichier")},
    {"the first option written wrong",
     {"--dot", "-x", "--chemins=oui", "g.txt"},
     2,
     with_hint("l'option --dot attend un nom de fichier")},
    {"a file option given twice",
     {"--dot", "a.dot", "g.txt", "--dot", "b.dot"},
     2,
     with_hint("l'option --dot est donnée plus d'une fois")},
    {"a file option given twice, once with an equal sign",
     {"--png=a.png", "--png", "b.png", "g.txt"},
     2,
     with_hint("l'option --png est donnée plus d'une fois")},
    {"a flag given twice",
     {"--chemins", "g.txt", "--chemins"},
     2,
     with_hint("l'option --chemins est donnée plus d'une fois")},
    {"the check given twice",
     {"--verifier", "--verifier", "g.txt"},
     2,
     with_hint("l'option --verifier est donnée plus d'une fois")},
    {"the usage before an option given twice", {"--help", "--svg", "a.svg", "--svg", "b.svg"}, 0, ""},
    {"an option given twice before an unknown one",
     {"--chemins", "--chemins", "--bogus", "g.txt"},
     2,
     with_hint("l'option --chemins est donnée plus d'une fois")},
    {"the usage as the file of an option", {"--dot", "-h", "g.txt"}, 0, ""},
    {"the usage as the value of an option", {"--html", "--help", "g.txt"}, 0, ""},
    {"an empty value given to a flag",
     {"--chemins=", "g.txt"},
     2,
     with_hint("l'option --chemins ne prend pas de valeur")},
    {"an empty form of the passes",
     {"--etapes=", "g.txt"},
     2,
     with_hint("l'option --etapes prend « tableau », « liste », « csv », « markdown » ou « latex » après un signe "
               "égal, ou rien")},
    {"another form of the passes",
     {"--etapes=grille", "g.txt"},
     2,
     with_hint("l'option --etapes prend « tableau », « liste », « csv », « markdown » ou « latex » après un signe "
               "égal, ou rien")},
    {"the passes given twice",
     {"--etapes", "--etapes=csv", "g.txt"},
     2,
     with_hint("l'option --etapes est donnée plus d'une fois")},
    {"another format",
     {"--format", "xml", "g.txt"},
     2,
     with_hint("l'option --format prend « description », « csv » ou « dimacs »")},
    {"a format without its name",
     {"g.txt", "--format"},
     2,
     with_hint("l'option --format prend « description », « csv » ou « dimacs »")},
    {"a format before an option",
     {"--format", "--chemins", "g.txt"},
     2,
     with_hint("l'option --format prend « description », « csv » ou « dimacs »")},
    {"an export without its file",
     {"g.csv", "--exporter"},
     2,
     with_hint("l'option --exporter attend un nom de fichier")},
    {"a value given to the exercise",
     {"--html", "p.html", "--exercice=oui", "g.txt"},
     2,
     with_hint("l'option --exercice ne prend pas de valeur")},
};

TEST(ParseCommandLine, ReadsTheFormatOfTheFileItsCoordinatesAndItsExport) {
  parsed p = parse({"--format", "csv", "routes.txt", "--exporter", "g.txt"});
  EXPECT_FALSE(p.status.has_value());
  EXPECT_EQ(p.cl.format, graph_format::csv);
  // The option decides here, as the name routes.txt does not say csv.
  EXPECT_EQ(format_of(p.cl), graph_format::csv);
  EXPECT_EQ(p.cl.exported, "g.txt");
  p = parse({"--verifier", "--coordonnees", "usa.co", "usa.gr"});
  EXPECT_FALSE(p.status.has_value()) << p.error;
  // The format field holds only what was asked for, so it stays empty here; format_of() is what
  // settles on a format, and callers need it rather than the field.
  EXPECT_EQ(p.cl.format, std::nullopt);
  EXPECT_EQ(format_of(p.cl), graph_format::dimacs);
  EXPECT_EQ(p.cl.places, "usa.co");
  // The reverse case: a format given by name prevails over the ending .csv of the file.
  EXPECT_EQ(format_of(parse({"--format=description", "routes.csv"}).cl), graph_format::description);
}

TEST(ParseCommandLine, ReadsTheExerciseBesideItsPage) {
  const parsed p = parse({"--html", "p.html", "--exercice", "g.txt", "2"});
  // Stops at a refused command line and shows its error, since the options below would mean
  // nothing.
  ASSERT_FALSE(p.status.has_value()) << p.error;
  EXPECT_TRUE(p.cl.exercise);
  EXPECT_EQ(p.cl.html, std::optional<std::string>("p.html"));
  EXPECT_EQ(p.cl.file, "g.txt");
  EXPECT_EQ(p.cl.start, std::optional<std::string>("2"));
  // The page alone must not turn the exercise on.
  EXPECT_FALSE(parse({"--html", "p.html", "g.txt"}).cl.exercise);
}

// Each form of the passes by its name, and --etapes alone for the first.
TEST(ParseCommandLine, ReadsEachFormOfThePasses) {
  struct form_case {
    std::vector<std::string> args;
    passes_form form;
  };
  // The form is joined to the option by an equal sign. After a bare --etapes, the next argument is
  // therefore the file and not a form, which the check of the file below confirms.
  const form_case cases[] = {
      {{"g.txt"}, passes_form::none},
      {{"--etapes", "g.txt"}, passes_form::table},
      {{"g.txt", "--etapes=tableau"}, passes_form::table},
      {{"--etapes=liste", "g.txt"}, passes_form::list},
      {{"--etapes=csv", "g.txt", "2"}, passes_form::csv},
  };
  for (const form_case& c : cases) {
    SCOPED_TRACE(c.args.front());
    const parsed p = parse(c.args);
    ASSERT_FALSE(p.status.has_value()) << p.error;
    EXPECT_EQ(p.cl.passes, c.form);
    EXPECT_EQ(p.cl.file, "g.txt");
  }
}

TEST(ParseCommandLine, EndsTheRunWithItsStatusAndOneLine) {
  for (const FaultCase& c : kFaults) {
    SCOPED_TRACE(c.name);
    const parsed p = parse(c.args);
    // The status is dereferenced just after, which an empty optional does not allow, so a command
    // line wrongly accepted ends the test here.
    ASSERT_TRUE(p.status.has_value());
    EXPECT_EQ(*p.status, c.status);
    EXPECT_EQ(p.error, c.error);
    // Text and error exclude each other: status 0 must bring a text to print, and a fault must
    // bring none.
    EXPECT_EQ(p.text.empty(), c.status != 0);
    EXPECT_EQ(p.written, "");
  }
}

// The usage and the version come back whole, for the caller to print.
TEST(ParseCommandLine, ReturnsTheUsageAndTheVersion) {
  const parsed usage = parse({"g.txt", "-h"});
  // Searching backwards from position 0 can match only at the very start, so a result of 0 means
  // that the usage begins with this line.
  EXPECT_EQ(usage.text.rfind("usage : show_graph [OPTIONS] FICHIER [SOMMET]\n", 0), 0U);
  EXPECT_EQ(usage.text.back(), '\n');
  // The usage must not depend on the spelling of the request or on the arguments around it.
  EXPECT_EQ(parse({"--help"}).text, usage.text);
  // The macro must be a string literal, because the compiler joins it to the literals on both
  // sides.
  EXPECT_EQ(parse({"--version"}).text, "show_graph " SHOW_GRAPH_VERSION "\n");
}

}  // namespace
