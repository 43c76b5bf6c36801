#!/usr/bin/env bash
# Runs every test program of a built preset once as a single process, its cases in a shuffled
# order, so that a case which only passes after (or before) another one fails here. ctest runs
# each case in a process of its own and cannot see that.
# Usage: scripts/shuffled-tests.sh [release|debug|asan] [seed]
# The seed (1-99999) is printed first; pass it again to repeat the same orders. Without one, a
# new seed is drawn each run.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-release}"
seed="${2:-$(( (RANDOM * 32768 + RANDOM) % 99999 + 1 ))}"
if ! [[ "$seed" =~ ^[0-9]+$ ]] || (( seed < 1 || seed > 99999 )); then
    echo "shuffled-tests: the seed must be a number from 1 to 99999, not '$seed'" >&2
    exit 2
fi
dir="build/$preset/tests"
shopt -s nullglob
programs=("$dir"/tests_*)
if (( ${#programs[@]} == 0 )); then
    echo "shuffled-tests: no test programs in $dir (build the $preset preset first)" >&2
    exit 2
fi
if [ "$preset" = asan ]; then
    export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
    export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
fi
echo "shuffled-tests: $preset, seed $seed (repeat with: scripts/shuffled-tests.sh $preset $seed)"
failed=()
for program in "${programs[@]}"; do
    # Only the programs: the folder also holds generated sources and CMake's own folders.
    [ -f "$program" ] && [ -x "$program" ] || continue
    name="$(basename "$program")"
    log="$(mktemp)"
    if "$program" --gtest_shuffle --gtest_random_seed="$seed" >"$log" 2>&1; then
        echo "  $name: passed ($(grep -o '[0-9]* tests\? from [0-9]* test suites\? ran' "$log" | head -1))"
    else
        echo "  $name: FAILED"
        # The failed cases, or (when the program died) the case it was running.
        grep -E '^\[  FAILED  \]|Failure$|Sanitizer' "$log" | head -40 | sed 's/^/    /' || true
        grep -q '^\[  FAILED  \]' "$log" || grep '^\[ RUN' "$log" | tail -n 1 | sed 's/^/    died in: /' || true
        failed+=("$name")
    fi
    rm -f "$log"
done
if (( ${#failed[@]} > 0 )); then
    echo "shuffled-tests: ${failed[*]} failed with seed $seed; repeat one with:" >&2
    echo "  $dir/${failed[0]} --gtest_shuffle --gtest_random_seed=$seed" >&2
    exit 1
fi
echo "shuffled-tests: every program passed in shuffled order (seed $seed)"
