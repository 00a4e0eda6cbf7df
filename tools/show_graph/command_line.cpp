#include "command_line.h"

#include <CLI/CLI.hpp>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dot_drawing.h"
#include "passes_table.h"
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
    std::string line = columns.make_option(opt, false);
    // The optional value of --etapes, which CLI11 does not know of, in the
    // column of the names.
    const std::string plain = "  --etapes        ";
    if (line.rfind(plain, 0) == 0) line.replace(0, plain.size(), "  --etapes[=liste]");
    text += line;
  }
  return text + "\n" + app->get_footer() + "\n";
}

// What is wrong with an option that CLI11 could not read: a flag was given
// a value, or a file option none.
std::string option_fault(const CLI::Option* opt) {
  return "l'option " + opt->get_name() +
         (opt->get_expected_max() == 0 ? " ne prend pas de valeur" : " attend un nom de fichier") + kHelpHint;
}

// Whether the argument `arg` names `opt` by one of its long names, alone
// ("--dot") or with a value after an equal sign ("--dot=g.dot"), which is
// then set in `value`.
bool names(const CLI::Option* opt, std::string_view arg, std::optional<std::string_view>& value) {
  for (const std::string& name : opt->get_lnames()) {
    const std::string dashed = "--" + name;
    if (arg.substr(0, dashed.size()) != dashed) continue;
    if (arg.size() == dashed.size()) return true;
    if (arg[dashed.size()] == '=') {
      value = arg.substr(dashed.size() + 1);
      return true;
    }
  }
  return false;
}

// The first option, in the order of the arguments before "--", that they
// write in a way CLI11 refuses: a flag given a value ("--chemins=oui") or a
// file option without its file (last, before an option, "--dot=",
// "--dot=-x"); null if none is. Help is left out: "--help=x" still asks for
// it.
const CLI::Option* first_misused(const CLI::App& app, int argc, char** argv) {
  const std::vector<const CLI::Option*> options = app.get_options();
  for (int i = 1; i < argc && std::string_view(argv[i]) != "--"; ++i) {
    for (const CLI::Option* opt : options) {
      std::optional<std::string_view> value;
      if (opt == app.get_help_ptr() || !names(opt, argv[i], value)) continue;
      if (opt->get_expected_max() == 0) {
        if (value && !value->empty()) return opt;
        break;
      }
      if (!value) {
        if (i + 1 == argc) return opt;
        value = argv[++i];
      }
      if (value->empty() || value->front() == '-') return opt;
      break;
    }
  }
  return nullptr;
}

// The first option of `app`, in the order of its usage, that the arguments
// give more than once; null if none is.
const CLI::Option* first_repeated(const CLI::App& app) {
  for (const CLI::Option* opt : app.get_options()) {
    if (opt->nonpositional() && opt->count() > 1) return opt;
  }
  return nullptr;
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
      " arcs ;\n"
      "celui de l'arbre (--arbre), au-delà de " +
      std::to_string(kMaxTreeVertices) +
      " sommets atteints.\n"
      "Statut de sortie : 0 si tout va bien, 1 si --verifier trouve une erreur,\n"
      "2 si show_graph ne peut pas faire ce qui est demandé.");
  app.formatter_fn(french_help);
  app.allow_extras();
  // On Windows CLI11 would take "/name" for an option, and an absolute file
  // name of a Unix-like shell (MSYS, wine) begins with a slash.
  app.allow_windows_style_options(false);
  app.set_help_flag("-h,--help", "affiche cette aide");
  app.set_version_flag("--version", "show_graph " SHOW_GRAPH_VERSION, "affiche la version");

  app.add_option("FICHIER", out.file, "le fichier qui décrit le graphe (- : l'entrée standard)")->type_name("");
  CLI::Option* const start = app.add_option("SOMMET", out.start, "le sommet de départ (0 par défaut)")->type_name("");
  app.add_flag("--chemins", out.paths, "affiche aussi le meilleur chemin de chaque sommet atteint")
      ->disable_flag_override();
  app.add_flag(
         "--etapes", out.steps,
         "affiche aussi les étapes de Dijkstra (en liste au-delà de " + std::to_string(kMaxTableVertices) + " sommets)")
      ->disable_flag_override();
  app.add_flag("--bellman-ford", out.exact, "affiche les coûts exacts, valeurs négatives comprises")
      ->disable_flag_override();
  app.add_flag("--verifier", out.check, "vérifie FICHIER et n'affiche que ses erreurs et avertissements")
      ->disable_flag_override();
  const CLI::Validator file_name(not_an_option, "");
  // A file option given twice is accepted by CLI11, which would otherwise
  // refuse it without naming it, and refused below, named.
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
  app.add_flag("--arbre", out.tree, "ne dessine que l'arbre des meilleurs chemins depuis SOMMET")
      ->disable_flag_override();
  CLI::Option* const html =
      add_file_option("--html", out.html_file, "écrit une page HTML qui montre les étapes une à une");

  // CLI11 reads "--dot=" as "--dot" and takes the next argument for its file,
  // which may be the graph file itself.
  for (int i = 1; i < argc && std::string_view(argv[i]) != "--"; ++i) {
    for (const CLI::Option* opt : {dot, svg, png, html}) {
      if (argv[i] == opt->get_name() + "=") return fail(option_fault(opt));
    }
  }
  // "--etapes=liste" and "--etapes=tableau" choose the form of the passes,
  // and stand for "--etapes" in what CLI11 reads; a value given in any other
  // way is refused.
  std::vector<std::string> args(argv, argv + argc);
  for (std::size_t i = 1; i < args.size() && args[i] != "--"; ++i) {
    if (args[i].rfind("--etapes=", 0) != 0) continue;
    const std::string form = args[i].substr(std::string("--etapes=").size());
    if (form != "liste" && form != "tableau") {
      return fail("l'option --etapes prend « liste » ou « tableau » après un signe égal, ou rien" +
                  std::string(kHelpHint));
    }
    out.steps_list = form == "liste";
    args[i] = "--etapes";
  }
  std::vector<char*> read(args.size());
  for (std::size_t i = 0; i < args.size(); ++i) read[i] = args[i].data();

  // CLI11's errors are told apart by their types, never by their English
  // texts; the option at fault is found in the arguments.
  try {
    app.parse(static_cast<int>(read.size()), read.data());
  } catch (const CLI::Success& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    const bool misread = dynamic_cast<const CLI::ArgumentMismatch*>(&e) != nullptr ||
                         dynamic_cast<const CLI::ValidationError*>(&e) != nullptr ||
                         dynamic_cast<const CLI::ConversionError*>(&e) != nullptr;
    const CLI::Option* const opt = misread ? first_misused(app, static_cast<int>(read.size()), read.data()) : nullptr;
    return fail(opt != nullptr ? option_fault(opt) : std::string("ligne de commande incorrecte") + kHelpHint);
  }
  out.start_given = start->count() > 0;
  out.dot = dot->count() > 0;
  out.svg = svg->count() > 0;
  out.png = png->count() > 0;
  out.html = html->count() > 0;

  // Given twice, an option would be half done: the last file taken, the
  // first forgotten.
  if (const CLI::Option* const opt = first_repeated(app)) {
    return fail("l'option " + opt->get_name() + " est donnée plus d'une fois" + kHelpHint);
  }
  if (const std::string fault = leftover_fault(app.remaining()); !fault.empty()) return fail(fault + kHelpHint);
  if (app.count("FICHIER") == 0) return fail(std::string("nombre d'arguments incorrect") + kHelpHint);
  if (out.check && (out.start_given || out.paths || out.steps || out.exact || out.dot || out.svg || out.png ||
                    out.tree || out.html)) {
    return fail(std::string("--verifier ne prend que FICHIER, sans SOMMET ni autre option") + kHelpHint);
  }
  if (out.tree && !(out.dot || out.svg || out.png || out.html)) {
    return fail(std::string("--arbre va avec --dot, --svg, --png ou --html") + kHelpHint);
  }
  return std::nullopt;
}
