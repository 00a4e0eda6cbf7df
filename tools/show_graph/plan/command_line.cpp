#include "plan/command_line.h"

#include <CLI/CLI.hpp>
#include <cstddef>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/report.h"
#include "files/description_export.h"
#include "files/graph_format.h"
#include "model/wording.h"
#include "plan/limits.h"

namespace {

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
    // A flag's optional value, which CLI11 does not show, in the column of
    // the names.
    const std::string steps = "  --etapes{" + std::string(kPassesForms[0].name) + "}";
    const std::string shown = "  --etapes[=FORME]";
    if (line.rfind(steps, 0) == 0) line.replace(0, steps.size(), shown + std::string(steps.size() - shown.size(), ' '));
    text += line;
  }
  return text + "\n" + app->get_footer() + "\n";
}

// What the usage says of the form `form` of the passes.
std::string form_help(passes_form form) {
  switch (form) {
    case passes_form::table:
      return "le tableau de la classe (en liste au-delà de " + std::to_string(kMaxTableVertices) + " sommets)";
    case passes_form::list: return "une liste, quelle que soit la taille";
    case passes_form::csv: return "le tableau en CSV (RFC 4180), seul sur la sortie standard";
    case passes_form::markdown: return "le tableau en Markdown (GitHub), seul sur la sortie standard";
    case passes_form::latex: return "le tableau en LaTeX (tabular, booktabs), seul sur la sortie standard";
    case passes_form::none: break;
  }
  return "";
}

// The usage of --etapes: each form by its name, the first that of the
// option alone.
std::string steps_help() {
  std::string text = "affiche aussi les étapes de Dijkstra (avec --bellman-ford, ses tours) ; FORME :";
  for (const passes_form_name& f : kPassesForms) {
    text += std::string("\n  ") + f.name + (f.form == kPassesForms[0].form ? " (sans FORME)" : "") + " : " +
            form_help(f.form);
  }
  return text;
}

// "« tableau », « liste » ou « csv »": the names of the forms.
std::string form_names() {
  std::string text;
  const std::size_t count = std::size(kPassesForms);
  for (std::size_t i = 0; i < count; ++i) {
    text += std::string(i == 0 ? "" : i + 1 == count ? " ou " : ", ") + "« " + kPassesForms[i].name + " »";
  }
  return text;
}

// The form named `name` after "--etapes=", if one is.
std::optional<passes_form> form_named(const std::string& name) {
  for (const passes_form_name& f : kPassesForms) {
    if (name == f.name) return f.form;
  }
  return std::nullopt;
}

// "« description », « csv » ou « dimacs »": the names of the formats.
std::string graph_format_names() {
  std::string text;
  const std::size_t count = std::size(kGraphFormats);
  for (std::size_t i = 0; i < count; ++i) {
    text += std::string(i == 0 ? "" : i + 1 == count ? " ou " : ", ") + "« " + kGraphFormats[i].name + " »";
  }
  return text;
}

// The line that refuses a value of --format.
std::string format_fault() { return "l'option --format prend " + graph_format_names() + kHelpHint; }

// What the usage says of --format: each format by its name, and the endings
// of the file names taken for it.
std::string format_help() {
  std::string text = "lit FICHIER dans ce FORMAT (sans --format : d'après la fin de son nom) :";
  for (const graph_format_name& f : kGraphFormats) {
    std::string endings;
    for (const char* const ending : f.endings) {
      if (ending != nullptr) endings += std::string(endings.empty() ? "" : ", ") + ending;
    }
    text += std::string("\n  ") + f.name + " : ";
    switch (f.format) {
      case graph_format::description: text += "un fichier de description (tout autre nom)"; break;
      case graph_format::csv: text += "un tableau de routes, départ, arrivée, distance (" + endings + ")"; break;
      case graph_format::dimacs:
        text += "un graphe du challenge DIMACS, ses places dans un .co (" + endings + ")";
        break;
    }
  }
  return text;
}

// What is wrong with an option that CLI11 could not read: a flag was given
// a value, a file option none, or --format (`format`) none.
std::string option_fault(const CLI::Option* opt, const CLI::Option* format) {
  if (opt == format) return format_fault();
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
// write in a way CLI11 refuses: a flag but `valued_flag` given a value ("--chemins=oui") or a
// file option without its file (last, before an option, "--dot=",
// "--dot=-x"); null if none is. Help is left out: "--help=x" still asks for
// it.
const CLI::Option* first_misused(const CLI::App& app, const CLI::Option* valued_flag, int argc, char** argv) {
  const std::vector<const CLI::Option*> options = app.get_options();
  for (int i = 1; i < argc && std::string_view(argv[i]) != "--"; ++i) {
    for (const CLI::Option* opt : options) {
      std::optional<std::string_view> value;
      if (opt == app.get_help_ptr() || opt == valued_flag || !names(opt, argv[i], value)) continue;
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

parsed_command_line fault(const std::string& text) { return {parse_outcome::fault, {}, text}; }

}  // namespace

parsed_command_line parse_command_line(int argc, char** argv) {
  parsed_command_line parsed;
  command_line& out = parsed.options;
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

  std::string start_text;
  app.add_option("FICHIER", out.file, "le fichier qui décrit le graphe (- : l'entrée standard)")->type_name("");
  CLI::Option* const start = app.add_option("SOMMET", start_text, "le sommet de départ (0 par défaut)")->type_name("");
  app.add_flag("--chemins", out.paths, "affiche aussi le meilleur chemin de chaque sommet atteint")
      ->disable_flag_override();
  // "--etapes" alone stands for its first form, "--etapes=FORME" names one.
  std::string form;
  CLI::Option* const steps = app.add_flag("--etapes{" + std::string(kPassesForms[0].name) + "}", form, steps_help());
  app.add_flag("--bellman-ford", out.exact, "affiche les coûts exacts, valeurs négatives comprises")
      ->disable_flag_override();
  app.add_flag("--verifier", out.check, "vérifie FICHIER et n'affiche que ses erreurs et avertissements")
      ->disable_flag_override();
  const CLI::Validator file_name(not_an_option, "");
  // A file option given twice is accepted by CLI11, which would otherwise
  // refuse it without naming it, and refused below, named.
  std::string dot_file, svg_file, png_file, html_file;
  const auto add_file_option = [&](const char* name, std::string& file, const char* help) {
    return app.add_option(name, file, help)
        ->type_name("SORTIE")
        ->check(file_name)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  };
  CLI::Option* const dot = add_file_option("--dot", dot_file, "écrit le dessin du graphe en langage DOT (Graphviz)");
  CLI::Option* const svg = add_file_option("--svg", svg_file, "dessine le graphe en SVG");
  CLI::Option* const png = add_file_option("--png", png_file, "dessine le graphe en PNG");
  app.add_flag("--arbre", out.tree, "ne dessine que l'arbre des meilleurs chemins depuis SOMMET")
      ->disable_flag_override();
  CLI::Option* const html = add_file_option("--html", html_file, "écrit une page HTML qui montre les étapes une à une");
  std::string names_file;
  CLI::Option* const noms =
      add_file_option("--noms", names_file, "nomme les sommets et les place d'après NOMS")->type_name("NOMS");
  app.add_flag("--lettres", out.letters, "nomme les sommets A, B, ... Z, AA, AB...")->disable_flag_override();
  app.add_flag("--non-oriente", out.both_ways, "lit chaque arc comme une route dans les deux sens")
      ->disable_flag_override();
  app.add_flag("--exercice", out.exercise, "fait de la page de --html un exercice : chaque étape à trouver")
      ->disable_flag_override();
  std::string format_name, places_file, exported_file;
  const std::string formats = format_help();
  CLI::Option* const format = add_file_option("--format", format_name, formats.c_str())->type_name("FORMAT");
  CLI::Option* const coordonnees =
      add_file_option("--coordonnees", places_file,
                      "les places des sommets d'un graphe DIMACS (sans elle : le .co à côté du .gr)")
          ->type_name("CO");
  CLI::Option* const exporter = add_file_option(
      "--exporter", exported_file, "écrit le graphe lu en fichier de description, et ses noms à côté (SORTIE_noms)");
  std::string target_text;
  CLI::Option* const vers =
      add_file_option("--vers", target_text,
                      "n'affiche que le coût et le meilleur chemin de SOMMET à CIBLE (un numéro ou un nom)")
          ->type_name("CIBLE");

  // The usage, wherever -h or --help stands: before a file option, which
  // would take it for its file, too.
  for (int i = 1; i < argc && std::string_view(argv[i]) != "--"; ++i) {
    std::optional<std::string_view> value;
    if (std::string_view(argv[i]) == "-h" || names(app.get_help_ptr(), argv[i], value)) {
      return {parse_outcome::usage, {}, app.help()};
    }
  }
  // CLI11 reads "--dot=" as "--dot" and takes the next argument for its file,
  // which may be the graph file itself; it reads "--chemins=" as "--chemins".
  const std::string steps_fault = "l'option --etapes prend " + form_names() + " après un signe égal, ou rien";
  for (int i = 1; i < argc && std::string_view(argv[i]) != "--"; ++i) {
    for (const CLI::Option* opt : app.get_options()) {
      if (!opt->nonpositional() || argv[i] != opt->get_name() + "=") continue;
      return fault(opt == steps ? steps_fault + kHelpHint : option_fault(opt, format));
    }
  }
  std::vector<char*> read(argv, argv + argc);

  // CLI11's errors are told apart by their types, never by their English
  // texts; the option at fault is found in the arguments.
  try {
    app.parse(static_cast<int>(read.size()), read.data());
  } catch (const CLI::CallForVersion& e) {
    return {parse_outcome::version, {}, std::string(e.what()) + "\n"};
  } catch (const CLI::Success&) {
    return {parse_outcome::usage, {}, app.help()};
  } catch (const CLI::ParseError& e) {
    const bool misread = dynamic_cast<const CLI::ArgumentMismatch*>(&e) != nullptr ||
                         dynamic_cast<const CLI::ValidationError*>(&e) != nullptr ||
                         dynamic_cast<const CLI::ConversionError*>(&e) != nullptr;
    const CLI::Option* const opt =
        misread ? first_misused(app, steps, static_cast<int>(read.size()), read.data()) : nullptr;
    return fault(opt != nullptr ? option_fault(opt, format) : std::string("ligne de commande incorrecte") + kHelpHint);
  }
  if (start->count() > 0) out.start = start_text;
  const auto given = [](const CLI::Option* opt, const std::string& file) {
    return opt->count() > 0 ? std::optional<std::string>(file) : std::nullopt;
  };
  out.dot = given(dot, dot_file);
  out.svg = given(svg, svg_file);
  out.png = given(png, png_file);
  out.html = given(html, html_file);
  out.names = given(noms, names_file);
  out.places = given(coordonnees, places_file);
  out.exported = given(exporter, exported_file);
  out.target = given(vers, target_text);

  // Given twice, an option would be half done: the last file taken, the
  // first forgotten.
  if (const CLI::Option* const opt = first_repeated(app)) {
    return fault("l'option " + opt->get_name() + " est donnée plus d'une fois" + kHelpHint);
  }
  if (steps->count() > 0) {
    const std::optional<passes_form> named = form_named(form);
    if (!named) return fault(steps_fault + kHelpHint);
    out.passes = *named;
  }
  if (format->count() > 0) {
    out.format = format_named(format_name);
    if (!out.format) return fault(format_fault());
  }
  if (const std::string wrong = leftover_fault(app.remaining()); !wrong.empty()) return fault(wrong + kHelpHint);
  if (app.count("FICHIER") == 0) return fault(std::string("nombre d'arguments incorrect") + kHelpHint);
  return parsed;
}

bool draws_files(const command_line& cl) { return cl.dot || cl.svg || cl.png; }

graph_format format_of(const command_line& cl) { return cl.format.value_or(format_of_name(cl.file)); }

std::vector<named_output> outputs_of(const command_line& cl) {
  std::vector<named_output> outputs;
  if (cl.dot) outputs.push_back({"--dot", *cl.dot, output_kind::dot});
  if (cl.svg) outputs.push_back({"--svg", *cl.svg, output_kind::svg});
  if (cl.png) outputs.push_back({"--png", *cl.png, output_kind::png});
  if (cl.html) outputs.push_back({"--html", *cl.html, output_kind::page});
  if (cl.exported) {
    outputs.push_back({"--exporter", *cl.exported, output_kind::description});
    if ((cl.names || cl.letters || format_of(cl) != graph_format::description) && names_beside(*cl.exported)) {
      outputs.push_back({"--exporter", names_file_beside(*cl.exported), output_kind::names});
    }
  }
  return outputs;
}
