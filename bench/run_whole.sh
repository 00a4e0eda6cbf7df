#!/bin/sh
# Times the whole program on the benchmarks' big graph: lecture then djikstra
# with every line written and flushed to a file, then the same run with the
# lines discarded, whose difference is what the flushed lines cost; and the
# peak memory of one run. The graph is generated into a temporary directory
# removed on exit.
#
#   bench/run_whole.sh [BUILD_BENCH_DIR] [N M]
#
# BUILD_BENCH_DIR defaults to build/release/bench, N M to 1000000 4000000.
set -eu

bin=${1:-build/release/bench}
n=${2:-1000000}
m=${3:-4000000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
trap 'exit 1' INT TERM

now() { date +%s.%N; }
elapsed() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", b - a }'; }

echo "generating $n vertices, $m arcs"
"$bin/whole_run" --generate "$n" "$m" "$work/graph.txt"
echo "description file: $(wc -c < "$work/graph.txt") bytes"

"$bin/peak_memory" "$work/graph.txt" 0

t0=$(now)
"$bin/whole_run" "$work/graph.txt" 0 > "$work/out.txt"
t1=$(now)
"$bin/whole_run" --discard "$work/graph.txt" 0
t2=$(now)

lines=$(wc -l < "$work/out.txt")
if [ "$lines" -ne $((n + 1)) ]; then
  echo "expected $((n + 1)) lines of output, got $lines" >&2
  exit 1
fi
with_output=$(elapsed "$t0" "$t1")
without_output=$(elapsed "$t1" "$t2")
echo "whole run, $lines lines flushed to a file: $with_output s"
echo "whole run, lines discarded:            $without_output s"
echo "the flushed lines cost:                $(elapsed "$without_output" "$with_output") s"
