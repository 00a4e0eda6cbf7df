# show_graph --html end to end: the page is written, whole, and the run's
# standard output and status are those of the run without it. Included by
# CMakeLists.txt after end_to_end.cmake, whose add_show_graph_test(), `data`,
# `examples`, `made`, `files_script` and refused graph it uses. The browser
# tests of show_graph_browser_tests open such pages.
add_show_graph_test(ShowGraph.WritesThePageOfTheSample NEEDS_GRAPHVIZ DIRECTORY ${examples} ${files_script}
  STDOUT ${data}/sample_from_0.out
  DEFINES -DHTML=${made}/exemple.html -DHTML_VERTICES=5 "-DHTML_HOLDS=<h1>exemple.txt</h1>;<script>"
  ARGS --html ${made}/exemple.html exemple.txt)
add_show_graph_test(ShowGraph.WritesThePageBesideThePassesAndTheDrawing NEEDS_GRAPHVIZ DIRECTORY ${examples}
  ${files_script} STDOUT ${data}/sample_steps.out
  DEFINES -DHTML=${made}/with_steps.html -DHTML_VERTICES=5 -DPNG=${made}/with_steps.png
  ARGS --etapes --html ${made}/with_steps.html --png ${made}/with_steps.png exemple.txt)
add_show_graph_test(ShowGraph.WritesThePageOfAFileWithFindings NEEDS_GRAPHVIZ DIRECTORY ${examples} ${files_script}
  STDOUT ${data}/fautes.out STDERR ${data}/fautes.err
  DEFINES -DHTML=${made}/fautes.html -DHTML_VERTICES=4
  "-DHTML_HOLDS=<h2 id=\"titre-constats\">Vérification du fichier</h2>;3 erreurs et 2 avertissements"
  ARGS --html ${made}/fautes.html fautes.txt)
# A comparison past its budget is said on the page as on the console.
add_show_graph_test(ShowGraph.WritesThePageOfAComparisonPastItsBudget NEEDS_GRAPHVIZ DIRECTORY ${data} ${files_script}
  STDOUT ${data}/comparaison_trop_longue.out STDERR ${data}/comparaison_trop_longue.err
  DEFINES -DHTML=${made}/comparaison.html -DHTML_VERTICES=60
  "-DHTML_HOLDS=les coûts exacts demanderaient trop de calcul"
  ARGS --html ${made}/comparaison.html comparaison_trop_longue.txt 59)
# Above 300 vertices the page draws the best-path tree, here the start alone.
add_show_graph_test(ShowGraph.WritesThePageOfTheTreeOfAGraphTooBigToDraw NEEDS_GRAPHVIZ ${files_script}
  STDOUT ${wide_output} DEFINES -DHTML=${made}/wide.html -DHTML_VERTICES=1
  "-DHTML_HOLDS=Le dessin ne montre que l'arbre des meilleurs chemins."
  ARGS --html ${made}/wide.html ${wide_input})
add_show_graph_test(ShowGraph.WritesThePageWithoutADrawingInThisBuild WITHOUT_GRAPHVIZ DIRECTORY ${examples}
  ${files_script} STDOUT ${data}/sample_from_0.out
  DEFINES -DHTML=${made}/sans_dessin.html -DHTML_VERTICES=0 "-DHTML_HOLDS=<p class=\"sans-dessin\">Pas de dessin"
  ARGS --html ${made}/sans_dessin.html exemple.txt)
# The page is drawn before it is written: with Graphviz's leaks left aside.
add_show_graph_test(ShowGraph.SaysThatThePageCannotBeWritten DIRECTORY ${examples} STDOUT ${data}/sample_from_0.out
  STDERR ${data}/page_not_written.err STATUS 2 ARGS --html no_such_folder/page.html exemple.txt)
set_tests_properties(ShowGraph.SaysThatThePageCannotBeWritten PROPERTIES ENVIRONMENT
  "ASAN_OPTIONS=fast_unwind_on_malloc=0;LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_SOURCE_DIR}/graphviz_leaks.supp:print_suppressions=0")
# The exercise: the same page, with what each pass asks in its data; refused
# past the size of a table to fill in, and without the page it makes.
add_show_graph_test(ShowGraph.WritesTheExerciseOfTheSample NEEDS_GRAPHVIZ DIRECTORY ${examples} ${files_script}
  STDOUT ${data}/sample_from_0.out
  DEFINES -DHTML=${made}/exercice.html -DHTML_VERTICES=5
  "-DHTML_HOLDS=<title>exemple.txt : exercice</title>;id=\"donnees-etapes\" data-chiffre>;<form class=\"question-baisses\""
  ARGS --html ${made}/exercice.html --exercice exemple.txt)
add_show_graph_test(ShowGraph.RefusesAnExerciseTooBigToFillIn DIRECTORY ${data} STDERR ${data}/exercise_too_big.err
  STATUS 2 ARGS --html ${made}/trop_grand.html --exercice chain31.txt)
add_show_graph_test(ShowGraph.RefusesTheExerciseWithoutItsPage STDERR ${data}/exercise_alone.err STATUS 2
  ARGS --exercice ${sample})
