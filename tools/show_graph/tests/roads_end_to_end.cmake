# show_graph --non-oriente and --lettres end to end, byte for byte, on a
# classroom's exercise of seven towns joined by roads that go both ways:
# the module's lines are those of the record that holds both directions,
# the same as for the file with every road typed twice; the towns lettered
# in the paths, the passes and the drawing, whose roads have no arrowheads;
# the check of a road typed in both directions. Included by CMakeLists.txt
# after end_to_end.cmake, whose add_show_graph_test(), `data`, `made` and
# `files_script` it uses.
add_show_graph_rows(ShowGraph.PrintsTheModuleLinesOfRoads
  "GivenOnce --non-oriente sept_villes.txt"
  "TypedBothWays sept_villes_deux_sens.txt"
  COMMON DIRECTORY ${data} STDOUT ${data}/sept_villes.out ARGS)
add_show_graph_test(ShowGraph.LettersThePathsOfRoads DIRECTORY ${data} STDOUT ${data}/sept_villes_paths.out
  ARGS --lettres --non-oriente --chemins sept_villes.txt)
add_show_graph_test(ShowGraph.LettersThePassesOfRoads DIRECTORY ${data} STDOUT ${data}/sept_villes_steps.out
  ARGS --non-oriente --etapes --lettres sept_villes.txt)
add_show_graph_test(ShowGraph.DrawsRoadsWithoutArrowheads DIRECTORY ${data} ${files_script}
  STDOUT ${data}/sept_villes.out
  DEFINES -DDOT=${made}/sept_villes.dot -DDOT_EXPECTED=${data}/sept_villes.dot
  ARGS --lettres --non-oriente --dot ${made}/sept_villes.dot sept_villes.txt)
add_show_graph_test(ShowGraph.ChecksARoadGivenInBothDirections DIRECTORY ${data}
  STDOUT ${data}/routes_deux_fois_check.out ARGS --verifier --non-oriente routes_deux_fois.txt)
add_show_graph_test(ShowGraph.SaysThatARoadIsGivenInBothDirections DIRECTORY ${data}
  STDOUT ${data}/routes_deux_fois.out STDERR ${data}/routes_deux_fois.err ARGS --non-oriente routes_deux_fois.txt)
add_show_graph_test(ShowGraph.RefusesLettersWithNames DIRECTORY ${data} STDERR ${data}/lettres_noms.err STATUS 2
  ARGS --lettres --noms negatif_noms.txt sept_villes.txt)
