#!/usr/bin/env bash
# How the planned outcomes come out on the play screen: for each stage, the bot plays ROUNDS
# rounds of CARDS cards headless with --autoplay-plain (every called number daubed by a tap, no
# power-ups, no extra ball, no rocket), each stage on a fresh data folder, and the rounds'
# reports are counted per mode: of the cards the planner meant to win (planned bingos above 0),
# how many won at least one bingo; of those it meant to lose, how many won anyway; and how many
# cards got exactly their planned number of bingos (classic plans up to three a card).
# Prints a Markdown table. The planner draws from the cryptographic generator, so the figures
# vary a little from run to run.
# Usage: scripts/plan-outcomes.sh [preset] [rounds] [cards] [stage ...]
#   default: release 40 6, stage 0 (classic) and the stage of each special mode.
#   JOBS=N (default 2, at most 4) stages play at once; KEEP=DIR keeps each stage's report and
#   log there (DIR/stage-S/).
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-release}"
rounds="${2:-40}"
cards="${3:-6}"
shift $(( $# < 3 ? $# : 3 ))
stages=("$@")
[ ${#stages[@]} -gt 0 ] || stages=(0 1 2 4 5 6 7 9 10 11 12 13 15 16 17 18 19 20 21 22 23 24)
jobs="${JOBS:-2}"
[ "$jobs" -ge 1 ] && [ "$jobs" -le 4 ] || { echo "JOBS must be 1 to 4" >&2; exit 2; }
game="build/$preset/app/quindle"
[ -x "$game" ] || { echo "no $game: build the $preset preset first" >&2; exit 2; }
command -v jq >/dev/null || { echo "plan-outcomes needs jq" >&2; exit 2; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
keep="${KEEP:-}"

play_stage() {
  local stage="$1" dir="$work/stage-$1"
  mkdir -p "$dir"
  if ! "$game" --headless --data-dir "$dir/data" --play "$stage" --cards "$cards" --autoplay "$rounds" \
      --autoplay-cards "$cards" --autoplay-plain --report "$dir/report.jsonl" 2>"$dir/log.txt"; then
    echo "plan-outcomes: stage $stage failed; the end of its log:" >&2
    tail -n 20 "$dir/log.txt" >&2
    return 1
  fi
}
export -f play_stage
export game work rounds cards
printf '%s\n' "${stages[@]}" | xargs -P "$jobs" -I{} bash -c 'play_stage {}'

echo "| stage | mode | rounds | planned winners that won | planned losers that won | cards with the planned bingos |"
echo "|---|---|---|---|---|---|"
for stage in "${stages[@]}"; do
  jq -rs --arg stage "$stage" '
    def pct(a; b): if b == 0 then "-" else "\((a * 100 / b) | round) %" end;
    [.[] | . as $r | range(0; .cards) | {planned: $r.planned[.], won: ($r.bingos[.] > 0),
                                         exact: ($r.bingos[.] == $r.planned[.])}] as $cards
    | ($cards | map(select(.planned > 0))) as $w
    | ($cards | map(select(.planned == 0))) as $l
    | ($w | map(select(.won)) | length) as $ww
    | ($l | map(select(.won)) | length) as $lw
    | ($cards | map(select(.exact)) | length) as $ex
    | "| \($stage) | \(.[0].mode) | \(length) | \($ww) of \($w | length) (\(pct($ww; $w | length))) | \($lw) of \($l | length) (\(pct($lw; $l | length))) | \($ex) of \($cards | length) (\(pct($ex; $cards | length))) |"
  ' "$work/stage-$stage/report.jsonl"
done
if [ -n "$keep" ]; then
  mkdir -p "$keep"
  for stage in "${stages[@]}"; do
    mkdir -p "$keep/stage-$stage"
    cp "$work/stage-$stage/report.jsonl" "$work/stage-$stage/log.txt" "$keep/stage-$stage/"
  done
fi
