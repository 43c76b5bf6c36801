#!/usr/bin/env bash
# Runs every benchmark of a built preset once, briefly (a smoke run, not a timing check): fails
# when the benchmark program crashes or exits with an error, or when a benchmark reports one.
# The figures it prints mean nothing; docs/perf.md says how to take real ones.
# Usage: scripts/bench-smoke.sh [preset, default release]
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-release}"
bench="build/$preset/bench/quindle_bench"
[ -x "$bench" ] || { echo "bench-smoke: $bench is not built" >&2; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
status=0
"$bench" --benchmark_min_time=0.001 --benchmark_format=console --benchmark_color=false \
  >"$work/out.txt" 2>"$work/log.txt" || status=$?
ran=$(grep -c '^BM_' "$work/out.txt" || true)
expected=$("$bench" --benchmark_list_tests=true 2>/dev/null | grep -c '^BM_' || true)
echo "bench-smoke: $ran of $expected benchmarks ran, exit status $status"
fail=0
[ "$status" -eq 0 ] || { echo "bench-smoke: the benchmark program exited with status $status" >&2; fail=1; }
if grep -a 'ERROR OCCURRED' "$work/out.txt" >&2; then
  echo "bench-smoke: a benchmark reported an error" >&2
  fail=1
fi
[ "$ran" -eq "$expected" ] || { echo "bench-smoke: expected $expected benchmarks" >&2; fail=1; }
if [ "$fail" -ne 0 ]; then
  tail -n 20 "$work/out.txt" >&2
  tail -n 20 "$work/log.txt" >&2
  exit 1
fi
