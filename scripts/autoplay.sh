#!/usr/bin/env bash
# A headless autoplay under a built preset: the bot plays ROUNDS classic rounds of CARDS cards by
# tapping, on the virtual clock. Fails when the game exits with an error, when any error line
# reaches the log (a stalled bot reports one after 120 virtual seconds without progress), or
# when fewer round reports than rounds come out.
# Usage: scripts/autoplay.sh [preset] [rounds] [cards] [stage]
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-release}"
rounds="${2:-3}"
cards="${3:-6}"
stage="${4:-0}"
game="build/$preset/app/quindle"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

status=0
"$game" --headless --data-dir "$work/data" --play "$stage" --cards "$cards" --autoplay "$rounds" \
  --report "$work/report.jsonl" 2>"$work/log.txt" || status=$?
reports=$(grep -c '"round"' "$work/report.jsonl" 2>/dev/null || true)
echo "autoplay ($preset): $reports of $rounds rounds reported, exit status $status"
fail=0
if grep -E '^\[error\]' "$work/log.txt"; then
  echo "autoplay: the log holds error lines" >&2
  fail=1
fi
[ "$status" -eq 0 ] || { echo "autoplay: the game exited with status $status" >&2; fail=1; }
[ "${reports:-0}" -eq "$rounds" ] || { echo "autoplay: expected $rounds round reports" >&2; fail=1; }
if [ "$fail" -ne 0 ]; then
  tail -n 40 "$work/log.txt" >&2
  exit 1
fi
cat "$work/report.jsonl"
