#!/bin/sh
# Purchases of the real program, headless, through the developer scene services-buy (it presses
# its buy button after 3 s and the store dialog's Buy 1 s later; the pack is 260 chips and a new
# player has 30).
#   purchase-runs.sh buy QUINDLE DIR    one purchase completes: status 0, 290 chips.
set -u
mode=$1
quindle=$2
work=$3
failed=0

fail() {
  echo "FAIL: $*"
  failed=1
}

# The chips balance the scene showed last in a run's log.
last_chips() {
  grep -o 'ServicesDemo: chips [0-9]*' "$1" | tail -n 1 | cut -d' ' -f3
}

buy() {
  dir=$work/buy
  rm -rf "$dir" && mkdir -p "$dir"
  "$quindle" --headless --scene services-buy --seconds 6 --data-dir "$dir/data" 2>"$dir/run.log"
  rc=$?
  [ $rc -eq 0 ] || fail "services-buy ended with status $rc"
  grep -q 'ServicesDemo: Bought 260 chips' "$dir/run.log" || fail "services-buy bought nothing"
  [ "$(last_chips "$dir/run.log")" = 290 ] || fail "services-buy ends with $(last_chips "$dir/run.log") chips, not 290"
  if grep -q '^\[error\]' "$dir/run.log"; then fail "services-buy logged errors"; fi
}

case $mode in
  buy) buy ;;
  *) echo "usage: $0 buy QUINDLE DIR"; exit 2 ;;
esac
[ $failed -eq 0 ] && echo "ok"
exit $failed
