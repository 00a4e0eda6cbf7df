#include "command_line.h"

#include <CLI/CLI.hpp>
#include <cctype>
#include <cstddef>
#include <string_view>
#include <vector>

#include "dot_drawing.h"
#include "report.h"

namespace {

const char* const kHelpHint = " (show_graph --help pour l'aide)";

// The usage as CLI11 lays it out, each option and its description in two
// columns, under French headings.
std::string french_help(const CLI::App* app, const std::string& name, CLI::AppFormatMode /*mode*/) {
  const CLI::Formatter columns;
  std::string text = "usage : " + name + " [OPTIONS] FICHIER [SOMMET]\n" + app->get_description() + "\n";
  text += "\nArguments :\n";
  for (const CLI::Option* opt : app->get_options([](const CLI::Option* o) { return o->get_positional(); })) {
    text += columns.make_option(opt, true);
  }
  text += "\nOptions :\n";
  for (const CLI::Option* opt : app->get_options([](const CLI::Option* o) { return o->nonpositional(); })) {
    text += columns.make_option(opt, false);
  }
  return text + "\n" + app->get_footer() + "\n";
}

// The option an error of CLI11 is about: the one whose long name, without
// its dashes, stands as a word in the error's English message ("--dot: 1
// required SORTIE missing", "chemins was given a disallowed flag override");
// null for an error about no option of ours.
const CLI::Option* option_of(const CLI::App* app, const CLI::Error& e) {
  const std::string_view what = e.what();
  const auto word_char = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; };
  for (const CLI::Option* opt : app->get_options()) {
    for (const std::string& name : opt->get_lnames()) {
      for (std::size_t at = what.find(name); at != std::string_view::npos; at = what.find(name, at + 1)) {
        const std::size_t end = at + name.size();
        if ((at == 0 || !word_char(what[at - 1])) && (end == what.size() || !word_char(what[end]))) return opt;
      }
    }
  }
  return nullptr;
}

// What is wrong with an option that CLI11 could not read: a flag was given
// a value, or a file option none.
std::string option_fault(const CLI::Option* opt) {
  return "l'option " + opt->get_name() +
         (opt->get_expected_max() == 0 ? " ne prend pas de valeur" : " attend un nom de fichier") + kHelpHint;
}

// The line CLI11 writes on standard error for an error it found.
std::string french_failure(const CLI::App* app, const CLI::Error& e) {
  const CLI::Option* const opt = option_of(app, e);
  return "show_graph : " +
         (opt != nullptr ? option_fault(opt) : std::string("ligne de commande incorrecte") + kHelpHint) + "\n";
}

// A value of a file option that begins with a dash is the next option, not a
// file: "--dot --chemins" lacks the file. A file with such a name is written
// "./-name".
std::string not_an_option(std::string& value) {
  return !value.empty() && value[0] == '-' ? "un nom de fichier est attendu" : "";
}

// One of the ways the arguments CLI11 left over can be wrong: the first
// unknown option, or else too many arguments. Empty if none is left ("--"
// is left over as it is, and means nothing more).
std::string leftover_fault(const std::vector<std::string>& leftover) {
  bool extra = false;
  for (const std::string& arg : leftover) {
    if (arg == "--") continue;
    const bool number = arg.size() > 1 && arg[0] == '-' && arg[1] >= '0' && arg[1] <= '9';
    if (arg.size() > 1 && arg[0] == '-' && !number) return "option inconnue " + quoted(arg);
    extra = true;
  }
  return extra ? "nombre d'arguments incorrect" : "";
}

}  // namespace

std::optional<int> parse_command_line(int argc, char** argv, command_line& out) {
  CLI::App app(
      "Lit le graphe décrit dans FICHIER, affiche ses matrices d'adjacence et de valeurs,\n"
      "puis le coût du meilleur chemin de SOMMET (0 par défaut) à chaque sommet.",
      "show_graph");
  app.footer(
      "Un FICHIER qui commence par un tiret se donne après -- (show_graph -- -graphe.txt).\n"
      "Le dessin (--dot, --svg, --png) est refusé au-delà de " +
      std::to_string(kMaxDrawnVertices) + " sommets ou de " + std::to_string(kMaxDrawnArcs) +
      " arcs.\n"
      "Statut de sortie : 0 si tout va bien, 1 si --verifier trouve une erreur,\n"
      "2 si show_graph ne peut pas faire ce qui est demandé.");
  app.formatter_fn(french_help);
  app.failure_message(french_failure);
  app.allow_extras();
  // On Windows CLI11 would take "/name" for an option, and an absolute file
  // name of a Unix-like shell (MSYS, wine) begins with a slash.
  app.allow_windows_style_options(false);
  app.set_help_flag("-h,--help", "affiche cette aide");
  app.set_version_flag("--version", "show_graph " SHOW_GRAPH_VERSION, "affiche la version");

  app.add_option("FICHIER", out.file, "le fichier qui décrit le graphe")->type_name("");
  CLI::Option* const start = app.add_option("SOMMET", out.start, "le sommet de départ (0 par défaut)")->type_name("");
  app.add_flag("--chemins", out.paths, "affiche aussi le meilleur chemin de chaque sommet atteint")
      ->disable_flag_override();
  app.add_flag("--verifier", out.check, "vérifie FICHIER et n'affiche que ses erreurs et avertissements")
      ->disable_flag_override();
  const CLI::Validator file_name(not_an_option, "");
  const auto add_file_option = [&](const char* name, std::string& file, const char* help) {
    return app.add_option(name, file, help)
        ->type_name("SORTIE")
        ->check(file_name)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  };
  CLI::Option* const dot =
      add_file_option("--dot", out.dot_file, "écrit le dessin du graphe en langage DOT (Graphviz)");
  CLI::Option* const svg = add_file_option("--svg", out.svg_file, "dessine le graphe en SVG");
  CLI::Option* const png = add_file_option("--png", out.png_file, "dessine le graphe en PNG");

  // CLI11 reads "--dot=" as "--dot" and takes the next argument for its file,
  // which may be the graph file itself.
  for (int i = 1; i < argc && std::string_view(argv[i]) != "--"; ++i) {
    for (const CLI::Option* opt : {dot, svg, png}) {
      if (argv[i] == opt->get_name() + "=") return fail(option_fault(opt));
    }
  }
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return app.exit(e) == 0 ? 0 : kStatusFailed;
  }
  out.start_given = start->count() > 0;
  out.dot = dot->count() > 0;
  out.svg = svg->count() > 0;
  out.png = png->count() > 0;

  if (const std::string fault = leftover_fault(app.remaining()); !fault.empty()) return fail(fault + kHelpHint);
  if (app.count("FICHIER") == 0) return fail(std::string("nombre d'arguments incorrect") + kHelpHint);
  if (out.check && (out.start_given || out.paths || out.dot || out.svg || out.png)) {
    return fail(std::string("--verifier ne prend que FICHIER, sans SOMMET ni autre option") + kHelpHint);
  }
  return std::nullopt;
}
