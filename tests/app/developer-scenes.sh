#!/bin/sh
# Every developer scene that `quindle --help` lists starts headless, runs a second and ends with
# status 0 and no error line: a scene a layer lists must load. A scene whose help starts with
# ":" needs an option; the table below gives one.
#   developer-scenes.sh QUINDLE DIR
set -u
quindle=$1
work=$2
failed=0
rm -rf "$work" && mkdir -p "$work"

# The option a scene without a default is started with.
with_option() {
  case $1 in
    dialog) echo dialog:settings ;;
    meta) echo meta:chipsshop ;;
    *) echo "$1" ;;
  esac
}

"$quindle" --help >"$work/help.txt" || { echo "FAIL: --help ended with status $?"; exit 1; }
names=$(sed -n '/^Developer scenes/,/^$/p' "$work/help.txt" | grep -E '^  [a-z]' | awk '{print $1}')
[ -n "$names" ] || { echo "FAIL: --help lists no developer scene"; exit 1; }
for name in $names; do
  scene=$(with_option "$name")
  log=$work/$name.log
  "$quindle" --headless --seconds 1 --scene "$scene" --data-dir "$work/data-$name" >"$log" 2>&1
  rc=$?
  if [ $rc -ne 0 ]; then
    echo "FAIL: --scene $scene ended with status $rc"
    failed=1
  fi
  if grep -E '^\[(error|fatal)\]' "$log"; then
    echo "FAIL: --scene $scene logged the error lines above"
    failed=1
  fi
done
[ $failed -eq 0 ] && echo "every developer scene started:" $names
exit $failed
