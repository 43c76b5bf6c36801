#!/usr/bin/env bash
# Measures the game in a real window under a virtual display (Xvfb), the same way for every
# game binary given, so that two builds (say, one of main and one of a branch) are compared in
# one run on one machine. For each case the game runs for SETTLE + MEASURE seconds; over the
# last MEASURE seconds the script reads the CPU time of the whole process and of its main
# thread (/proc), the frames run (one event pump a frame) and the frames presented (counted by
# a small preloaded library the script compiles).
#
# Needs Xvfb, xdotool, a C compiler and Mesa's software GL; it installs them through
# scripts/install-deps.sh (Debian packages xvfb xdotool x11-utils libgl1-mesa-dri gcc, and
# imagemagick for --shots).
#
# Usage: scripts/window-figures.sh [--settle S] [--measure S] [--shots DIR] [--cases LIST] GAME...
# Cases (default all, comma-separated):
#   lobby           the lobby at rest in the window (a save that has played three rounds)
#   lobby-hidden    the same with the window unmapped (hidden)
#   round           a six-card classic round, calling its balls (--play 0 --cards 6)
#   round-software  the same with SDL's software renderer and no GL at all (SDL_RENDER_DRIVER=software,
#                   SDL_FRAMEBUFFER_ACCELERATION=0)
# With --shots DIR a picture of the window is taken at the end of each measured case (the
# hidden one excepted): DIR/<n>-<case>.png, n the game's place on the command line.
# Prints a table with one row per game and case: the process's cores (CPU seconds a second),
# the main thread's milliseconds a second, frames run a second, frames presented a second, and
# the main thread's milliseconds per frame run.
set -euo pipefail
cd "$(dirname "$0")/.."

settle=8
measure=10
shots=""
cases="lobby,lobby-hidden,round,round-software"
games=()
while [ $# -gt 0 ]; do
  case "$1" in
    --settle) settle="$2"; shift 2 ;;
    --measure) measure="$2"; shift 2 ;;
    --shots) shots="$2"; shift 2 ;;
    --cases) cases="$2"; shift 2 ;;
    -h|--help) sed -n '2,23p' "$0"; exit 0 ;;
    *) games+=("$(realpath "$1")"); shift ;;
  esac
done
[ ${#games[@]} -gt 0 ] || { echo "usage: $0 [--settle S] [--measure S] [--shots DIR] [--cases LIST] GAME..." >&2; exit 2; }

extra=(xvfb xdotool x11-utils libgl1-mesa-dri gcc)
[ -n "$shots" ] && extra+=(imagemagick)
scripts/install-deps.sh "${extra[@]}"
[ -n "$shots" ] && mkdir -p "$shots"

work="$(mktemp -d)"
xvfb_pid=""
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Counts frames run (the SDL_PollEvent call that finds the queue empty ends each frame's event
# pump) and frames presented (SDL_RenderPresent calls) in a mapped file the script reads.
cat >"$work/counters.c" <<'SOURCE'
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdint.h>
#include <stdlib.h>
#include <sys/mman.h>
#include <unistd.h>
static volatile uint64_t* counters; /* [0] frames run, [1] frames presented */
static void Map(void) {
  static uint64_t unused[2];
  const char* path = getenv("FRAME_COUNTERS");
  int fd = path ? open(path, O_RDWR) : -1;
  void* map = fd >= 0 ? mmap(0, 16, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0) : MAP_FAILED;
  counters = map == MAP_FAILED ? unused : (volatile uint64_t*)map;
}
int SDL_PollEvent(void* event) {
  static int (*real)(void*);
  if (!real) real = (int (*)(void*))dlsym(RTLD_NEXT, "SDL_PollEvent");
  if (!counters) Map();
  int got = real(event);
  if (!got) ++counters[0];
  return got;
}
void SDL_RenderPresent(void* renderer) {
  static void (*real)(void*);
  if (!real) real = (void (*)(void*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
  if (!counters) Map();
  ++counters[1];
  real(renderer);
}
SOURCE
gcc -shared -fPIC -O2 -o "$work/counters.so" "$work/counters.c" -ldl

display=""
for n in $(seq 70 99); do
  if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "no free X display number" >&2; exit 1; }
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
sleep 1
export DISPLAY="$display"

# A save that has played three rounds: no terms, tutorial or first-run popups over the lobby.
"${games[0]}" --headless --data-dir "$work/seed" --autoplay 3 --autoplay-lobby --seed 7 \
  --report "$work/seed-report.jsonl" >"$work/seed.log" 2>&1

ticks=$(getconf CLK_TCK)
cpu_of() {  # utime + stime of a /proc stat file, in clock ticks
  awk '{ sub(/^.*\) /, ""); print $12 + $13 }' "$1" 2>/dev/null || echo 0
}
count_of() { od -An -t u8 -j "$2" -N 8 "$1" | tr -d ' '; }  # counter file, byte offset

run_case() {  # game index, game, case
  local index="$1" game="$2" name="$3"
  local label="$index: ${game#"$PWD"/}"
  local data="$work/data-$index-$name"
  rm -rf "$data"
  cp -r "$work/seed" "$data"
  local args=(--data-dir "$data" --seconds $((settle + measure + 3)))
  local env=()
  case "$name" in
    lobby|lobby-hidden) args+=(--scene lobby) ;;
    round) args+=(--play 0 --cards 6) ;;
    round-software) args+=(--play 0 --cards 6); env+=(SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0) ;;
    *) echo "unknown case $name" >&2; return 1 ;;
  esac
  local counter="$work/counter-$index-$name"
  head -c 16 /dev/zero >"$counter"
  env "${env[@]}" FRAME_COUNTERS="$counter" LD_PRELOAD="$work/counters.so" \
    "$game" "${args[@]}" >"$work/game-$index-$name.log" 2>&1 &
  game_pid=$!
  if [ "$name" = lobby-hidden ]; then
    local window
    window=$(xdotool search --sync --onlyvisible --name Quindle | head -n 1)
    sleep 1
    xdotool windowunmap "$window"
  fi
  sleep "$settle"
  local t1 p1 m1 f1 s1 t2 p2 m2 f2 s2
  t1=$(date +%s.%N); p1=$(cpu_of "/proc/$game_pid/stat"); m1=$(cpu_of "/proc/$game_pid/task/$game_pid/stat")
  f1=$(count_of "$counter" 0); s1=$(count_of "$counter" 8)
  sleep "$measure"
  t2=$(date +%s.%N); p2=$(cpu_of "/proc/$game_pid/stat"); m2=$(cpu_of "/proc/$game_pid/task/$game_pid/stat")
  f2=$(count_of "$counter" 0); s2=$(count_of "$counter" 8)
  if [ -n "$shots" ] && [ "$name" != lobby-hidden ]; then
    local window
    window=$(xdotool search --onlyvisible --name Quindle | head -n 1)
    import -window "$window" "$shots/$index-$name.png" 2>/dev/null || echo "no picture of $name" >&2
  fi
  wait "$game_pid" || true
  game_pid=""
  awk -v game="$label" -v name="$name" -v t1="$t1" -v t2="$t2" -v p=$((p2 - p1)) -v m=$((m2 - m1)) \
      -v f=$((f2 - f1)) -v s=$((s2 - s1)) -v hz="$ticks" 'BEGIN {
    t = t2 - t1
    printf "| %s | %s | %.3f | %.1f | %.1f | %.1f | %.2f |\n", game, name, p / hz / t, m * 1000 / hz / t,
      f / t, s / t, (f > 0 ? m * 1000 / hz / f : 0) }'
}

echo "settle ${settle} s, measure ${measure} s, display $display, $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
echo "| game | case | process cores | main thread ms/s | frames run/s | presented/s | main ms/frame |"
echo "|---|---|---|---|---|---|---|"
IFS=, read -r -a case_list <<<"$cases"
for name in "${case_list[@]}"; do
  for i in "${!games[@]}"; do
    run_case "$((i + 1))" "${games[$i]}" "$name"
  done
done
