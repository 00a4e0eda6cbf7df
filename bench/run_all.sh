#!/bin/sh
# Every figure of the README's Speed section, from one run: graphe_bench's
# benchmarks (its own table of the big sizes), then the whole program on the
# benchmarks' big graph, timed from outside: lecture then djikstra with every
# line written and flushed to a file, the same run with the lines discarded
# (the difference is what the flushed lines cost), show_graph's default run
# beside the same calls of the module, and the peak memory of one run. The benchmarks' report goes to standard error as they run; standard
# output gets the section's text alone, ready to paste:
#
#   bench/run_all.sh [BUILD_BENCH_DIR] > speed.md
#
# BUILD_BENCH_DIR defaults to build/release/bench. Takes about ten minutes.
#
# ROAD_SIZE=WIDTHxHEIGHT adds the road graph of a country's size (road_country,
# where Boost.Graph is found; 4900x4900 is about 24 million towns and 58
# million arcs, a few minutes and some 6 GB of memory), written once into
# ROAD_CACHE (build/road_country) and kept there for the next runs, and
# show_graph's whole run on it to a file. Without it the run stays quick.
set -eu

bin=${1:-build/release/bench}
n=1000000
m=4000000
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
trap 'exit 1' INT TERM

now() { date +%s.%N; }
elapsed() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", b - a }'; }
# The CPU time, user and system, of every program this script has waited for
# so far, as `times` wrote it to "$work/times" (its second line); `times`
# runs in this shell, not in the subshell of a command substitution, which
# would count its own children alone.
cpu() { awk 'NR == 2 { split($1, u, /[ms]/); split($2, s, /[ms]/); printf "%.2f", u[1] * 60 + u[2] + s[1] * 60 + s[2] }' "$work/times"; }

# The table graphe_bench prints for the big sizes: the rows after its heading
# line, up to the first line that is not a row.
load_before=$(cut -d' ' -f1 /proc/loadavg 2>/dev/null || echo "?")
"$bin/graphe_bench" | tee "$work/bench.txt" >&2
load_after=$(cut -d' ' -f1 /proc/loadavg 2>/dev/null || echo "?")
awk '/^Figures of this run, Big sizes/ { big = 1; next }
     big && /^\|/ { print; rows = 1; next }
     big && rows { exit }' "$work/bench.txt" > "$work/table.txt"
# And its note on the share of lecture's time that is page faulting.
sed -n '/^Figures of this run, Big sizes/,$ { /^Of lecture/p }' "$work/bench.txt" > "$work/pages.txt"
if [ ! -s "$work/table.txt" ]; then
  echo "graphe_bench printed no table of the big sizes" >&2
  exit 1
fi

"$bin/whole_run" --generate "$n" "$m" "$work/graph.txt"
bytes=$(wc -c < "$work/graph.txt")
peak=$("$bin/peak_memory" "$work/graph.txt" 0 | sed -n 's/^peak resident memory: \([0-9.]*\) MiB.*/\1/p')
times > "$work/times"
c0=$(cpu)
t0=$(now)
"$bin/whole_run" "$work/graph.txt" 0 > "$work/out.txt" 2> "$work/whole_run.txt"
t1=$(now)
times > "$work/times"
c1=$(cpu)
"$bin/whole_run" --discard "$work/graph.txt" 0 2>> "$work/whole_run.txt"
t2=$(now)
times > "$work/times"
c2=$(cpu)
# show_graph's default run on the same file, its output to a file, beside the
# same calls of the module (lectureVerifiee then djikstra) made by whole_run:
# what the tool adds to them. Alternated, three runs each, the best kept.
show_graph=${SHOW_GRAPH:-$bin/../show_graph}
tool_s=""
module_s=""
tool_cpu=""
module_cpu=""
best() { awk -v best="$1" -v t="$2" 'BEGIN { print (best == "" || t < best) ? t : best }'; }
if [ -x "$show_graph" ]; then
  for round in 1 2 3; do
    times > "$work/times"
    c3=$(cpu)
    t3=$(now)
    "$show_graph" "$work/graph.txt" 0 > "$work/tool_out.txt" 2>> "$work/whole_run.txt"
    t4=$(now)
    times > "$work/times"
    c4=$(cpu)
    "$bin/whole_run" --checked "$work/graph.txt" 0 > "$work/module_out.txt" 2>> "$work/whole_run.txt"
    t5=$(now)
    times > "$work/times"
    c5=$(cpu)
    # The same calls with the lines discarded: what the tool's writing of
    # the lines, in blocks to a file, adds to them.
    "$bin/whole_run" --checked --discard "$work/graph.txt" 0 2>> "$work/whole_run.txt"
    t6=$(now)
    times > "$work/times"
    c6=$(cpu)
    quiet_s=$(best "${quiet_s:-}" "$(elapsed "$t5" "$t6")")
    quiet_cpu=$(best "${quiet_cpu:-}" "$(elapsed "$c5" "$c6")")
    tool_s=$(best "$tool_s" "$(elapsed "$t3" "$t4")")
    module_s=$(best "$module_s" "$(elapsed "$t4" "$t5")")
    tool_cpu=$(best "$tool_cpu" "$(elapsed "$c3" "$c4")")
    module_cpu=$(best "$module_cpu" "$(elapsed "$c4" "$c5")")
  done
  if ! cmp -s "$work/tool_out.txt" "$work/module_out.txt"; then
    echo "show_graph and whole_run --checked printed different results" >&2
    exit 1
  fi
fi
cat "$work/whole_run.txt" >&2
lines=$(wc -l < "$work/out.txt")
if [ "$lines" -ne $((n + 1)) ]; then
  echo "expected $((n + 1)) lines of output, got $lines" >&2
  exit 1
fi
with_output=$(elapsed "$t0" "$t1")
without_output=$(elapsed "$t1" "$t2")
with_output_cpu=$(elapsed "$c0" "$c1")
without_output_cpu=$(elapsed "$c1" "$c2")

mb=$(awk -v b="$bytes" 'BEGIN { printf "%.0f", b / 1e6 }')
cat <<TEXT
One run of \`bench/run_all.sh\` ($(nproc) cores, load average $load_before before the benchmarks and
$load_after after, $(date -u +%Y-%m-%d)): \`graphe_bench\` (Google Benchmark), then the whole program
from outside, on a generated graph of 1,000,000 vertices and 4,000,000 arcs in random order (a $mb MB
file), each figure beside a plain way of doing the same thing, or another library, in the same run;
the plain ways too slow at that size are compared at a smaller one. Times are wall time per call,
then the CPU time of the whole process (user and system, every thread); "median of 5" rows are the
median of five single calls. With fresh pages every block of 128 KiB or
more is mapped anew at each call, as in a program's single call; with memory reused, the blocks an
earlier call freed (glibc's \`mallopt\`).

TEXT
cat "$work/table.txt"
echo "| \`lecture\` + \`djikstra\`, the million flushed lines to a file | $with_output s, CPU $with_output_cpu s | of which $(elapsed "$without_output" "$with_output") s are the flushed lines (CPU $(elapsed "$without_output_cpu" "$with_output_cpu") s) |"
if [ -n "$tool_s" ]; then
  echo "| \`show_graph\` on that file, its output to a file (best of 3) | $tool_s s, CPU $tool_cpu s | \`lectureVerifiee\` + \`djikstra\` through the module alone: $module_s s, CPU $module_cpu s (show_graph/module = $(awk -v a="$tool_s" -v b="$module_s" 'BEGIN { printf "%.3f", a / b }')) |"
  echo "| \`show_graph\` on that file, its lines in blocks to a file (best of 3) | $tool_s s, CPU $tool_cpu s | \`lectureVerifiee\` + \`djikstra\` in one process, the lines discarded: $quiet_s s, CPU $quiet_cpu s (show_graph/module = $(awk -v a="$tool_s" -v b="$quiet_s" 'BEGIN { printf "%.3f", a / b }')) |"
fi
echo
echo "Peak memory of \`lecture\` + \`djikstra\` on that graph: $peak MiB. $(cat "$work/pages.txt")"

# The road graph of a country's size, where asked for.
if [ -n "${ROAD_SIZE:-}" ] && [ -x "$bin/road_country" ]; then
  cache=${ROAD_CACHE:-build/road_country}
  mkdir -p "$cache"
  width=${ROAD_SIZE%x*}
  height=${ROAD_SIZE#*x}
  "$bin/road_country" "$cache" "$width" "$height" > "$work/road.txt"
  times > "$work/times"
  c7=$(cpu)
  t7=$(now)
  "$show_graph" "$cache/road_${width}x${height}.txt" 0 > "$work/road_out.txt" 2>> "$work/whole_run.txt"
  t8=$(now)
  times > "$work/times"
  c8=$(cpu)
  rm -f "$work/road_out.txt"
  echo
  echo "The road graph of a country's size (\`bench/road_country\`, ${ROAD_SIZE}), one process, the module beside Boost.Graph:"
  echo
  grep -v '^ Nombre de sommet' "$work/road.txt" | sed 's/^/    /'
  echo
  echo "\`show_graph\` on its description file, its lines to a file: $(elapsed "$t7" "$t8") s, CPU $(elapsed "$c7" "$c8") s."
fi
