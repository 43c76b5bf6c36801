#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer) and
# runs each for a while, seeded with the real files under resources/ and the kept inputs under
# tests/fuzz/. Fails when any target finds a crash, a hang, a leak or a sanitizer report; the
# input is saved as build/fuzz/findings/<target>-<kind>-<hash>.
# Usage: scripts/fuzz.sh [SECONDS per target, default 30] [TARGET...]
# Without clang++ it says so and exits 0, so that CI on a machine without clang still passes.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
seconds="${1:-30}"
shift || true
if ! command -v clang++ >/dev/null; then
  echo "fuzz: clang++ is not installed; the fuzz targets are skipped"
  exit 0
fi
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
build=build/fuzz
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for list in "$build"/fuzz-seeds/*.txt; do targets+=("$(basename "$list" .txt)"); done
fi
mkdir -p "$build/findings"
failed=()
for name in "${targets[@]}"; do
  corpus="$build/corpus/$name"
  mkdir -p "$corpus"
  IFS=';' read -r -a seeds < "$build/fuzz-seeds/$name.txt"
  echo "fuzz: $name for ${seconds}s"
  # -timeout: one input taking 10 s is a hang; -rss_limit_mb: a reader growing past 2 GB is a
  # finding too (the table reader once allocated rows for ever).
  if ! "$build/tests/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
       -max_len=65536 -print_final_stats=1 -artifact_prefix="$build/findings/$name-" \
       "$corpus" "${seeds[@]}" > "$build/fuzz-$name.log" 2>&1; then
    tail -n 40 "$build/fuzz-$name.log"
    failed+=("$name")
  else
    grep -E "^stat::number_of_executed_units|^stat::new_units_added" "$build/fuzz-$name.log" | tr '\n' ' '
    echo
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz: findings in ${failed[*]} (inputs under $build/findings/)" >&2
  exit 1
fi
echo "fuzz: no findings"
