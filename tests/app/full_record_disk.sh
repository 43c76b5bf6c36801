#!/bin/sh
# The game with its Record folder on a disk that fills up: a 4 KB tmpfs, mounted in a mount
# namespace of its own, that has room for one save file and nothing more.
# 1. Full before the start: the start-up check refuses the folder (status 1, the reason given).
# 2. Room for the first save of the run only: the round is played, every later save fails, and
#    the run ends with status 1 and one line saying its progress could not be saved.
# Exits 77 (skipped) where mount namespaces or tmpfs mounts are not allowed.
# Usage: full_record_disk.sh GAME WORKDIR
set -u
game=$1
work=$2
if [ "${FULL_RECORD_DISK_INSIDE:-}" != 1 ]; then
  unshare -m true 2>/dev/null || { echo "no mount namespaces here: skipped"; exit 77; }
  FULL_RECORD_DISK_INSIDE=1 exec unshare -m sh "$0" "$@"
fi
rm -rf "$work"
mkdir -p "$work/full/Record" "$work/one/Record"
for d in full one; do
  mount -t tmpfs -o size=4k tmpfs "$work/$d/Record" 2>/dev/null || { echo "no tmpfs mounts here: skipped"; exit 77; }
done
fail=0

head -c 4096 /dev/zero > "$work/full/Record/filler" 2>/dev/null
"$game" --headless --frames 5 --data-dir "$work/full" 2>"$work/full.log"
status=$?
if [ "$status" -ne 1 ] || ! grep -q "Record cannot be written: No space left on device" "$work/full.log"; then
  echo "a full Record folder at the start: status $status"; cat "$work/full.log"; fail=1
fi

"$game" --headless --data-dir "$work/one" --play 0 --cards 6 --autoplay 1 --report "$work/one.jsonl" 2>"$work/one.log"
status=$?
lines=$(grep -c "progress of this run could not be saved (No space left on device)" "$work/one.log")
if [ "$status" -ne 1 ] || [ "$lines" -ne 1 ] || [ "$(grep -c '"round"' "$work/one.jsonl")" -ne 1 ]; then
  echo "a Record folder that fills during the run: status $status, $lines closing lines"; tail -n 5 "$work/one.log"
  fail=1
fi
[ -s "$work/one/Record/GameData.sav" ] || { echo "the first save of the run is missing"; fail=1; }
umount "$work/full/Record" "$work/one/Record"
[ "$fail" -eq 0 ] && echo "full Record folder: refused at the start, reported at the end of a run"
exit "$fail"
