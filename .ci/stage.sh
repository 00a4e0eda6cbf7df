# Sourced by the CI scripts. `stage NAME` ends the stage under way, printing
# its wall time and the CPU time (user and system) of the commands it ran,
# and starts the next; `stage_end` ends the last; `stage_summary` ends it and
# lists every stage in the order they started. A script run by another's
# stage lists its own stages, indented, under that stage. CPU time depends less than wall time on what
# else the machine runs; it counts only the commands that the script waited
# for, not daemons such as wineserver.
stage_name="" stage_started="" stage_cpu="" stage_id=0
if [ -z "${STAGE_LOG:-}" ]; then
  STAGE_LOG=$(mktemp)
  stage_own_log=1
fi
export STAGE_LOG
export STAGE_DEPTH=$((${STAGE_DEPTH:--1} + 1))
stage_clock() { date +%s.%N; }
# The user and system CPU seconds of this shell's waited-for children.
stage_children_cpu() {
  awk -v tck="$(getconf CLK_TCK)" '{ sub(/^.*\) /, ""); printf "%.2f %.2f\n", $14 / tck, $15 / tck }' "/proc/$$/stat"
}
stage_end() {
  [ -n "$stage_name" ] || return 0
  local line
  line=$(awk -v name="$stage_name" -v a="$stage_started" -v b="$(stage_clock)" -v c0="$stage_cpu" \
    -v c1="$(stage_children_cpu)" -v depth="$STAGE_DEPTH" '
    BEGIN { split(c0, s, " "); split(c1, e, " ")
            printf "%7.1f s wall %7.1f s user %6.1f s sys  %*s%s", b - a, e[1] - s[1], e[2] - s[2], 2 * depth, "", name }')
  echo "== took $line"
  # In the list, the line kept for this stage at its start.
  awk -v key="$$.$stage_id" -v line="$line" '$0 == "@" key { $0 = line } { print }' "$STAGE_LOG" >"$STAGE_LOG.new"
  mv "$STAGE_LOG.new" "$STAGE_LOG"
  stage_name=""
}
stage() {
  stage_end
  stage_name=$1
  stage_started=$(stage_clock)
  stage_cpu=$(stage_children_cpu)
  stage_id=$((stage_id + 1))
  echo "@$$.$stage_id" >>"$STAGE_LOG"
  echo "== $1"
}
stage_summary() {
  stage_end
  [ -n "${stage_own_log:-}" ] || return 0
  if [ -s "$STAGE_LOG" ]; then
    echo "== the stages' times:"
    grep -v '^@' "$STAGE_LOG"
  fi
  rm -f "$STAGE_LOG"
}
