#!/bin/sh
# Purchases of the real program, headless, through the developer scene services-buy (it presses
# its buy button after 3 s and the store dialog's Buy 1 s later; the pack is 260 chips and a new
# player has 30).
#   purchase-runs.sh buy QUINDLE DIR    one purchase completes: status 0, 290 chips.
#   purchase-runs.sh crash QUINDLE DIR  the purchase is killed (--crash-at) at each of its
#     steps, then the game starts twice more on the same data folder: the chips are held exactly
#     once (290), or not at all (30) when the kill came before the store wrote the order.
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

crash() {
  for step in purchase-dialog-open:30 purchase-confirmed:30 purchase-order-saved:290 \
              purchase-goods-saved:290 purchase-settled:290; do
    point=${step%%:*}
    want=${step##*:}
    dir=$work/$point
    rm -rf "$dir" && mkdir -p "$dir"
    "$quindle" --headless --scene services-buy --seconds 6 --data-dir "$dir/data" --crash-at "$point" \
      2>"$dir/run1.log"
    rc=$?
    if [ $rc -ne 137 ]; then
      fail "$point: the purchase ended with status $rc instead of being killed there"
      continue
    fi
    for run in 2 3; do
      "$quindle" --headless --scene services --seconds 2 --data-dir "$dir/data" 2>"$dir/run$run.log" ||
        fail "$point: start $run failed"
      got=$(last_chips "$dir/run$run.log")
      [ "$got" = "$want" ] || fail "$point: start $run holds $got chips, not $want"
    done
    if grep -q '"token"' "$dir/data/DesktopStore/orders.json" 2>/dev/null; then
      fail "$point: an order is left unsettled"
    fi
  done
}

case $mode in
  buy) buy ;;
  crash) crash ;;
  *) echo "usage: $0 buy|crash QUINDLE DIR"; exit 2 ;;
esac
[ $failed -eq 0 ] && echo "ok"
exit $failed
