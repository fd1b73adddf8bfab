#!/usr/bin/env bash
# Times the game's first frame against a bare SDL window's: both run in turn
# on one virtual screen with SDL's software renderer, RUNS times each, and the
# medians and their ratio are printed, in-process (start to first present, as
# --stats reports it) and as a whole process (start to exit, the game quitting
# after its first frame).
#   tools/first_frame.sh [RUNS] [warm|cold] [GAME]
# warm (default): the sprite cache is filled once before the counted runs;
# cold: every game run starts with an empty cache. GAME is another build of
# the game to time instead of this tree's release build (an older one, say).
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-11}
mode=${2:-warm}
game=${3:-}
case $mode in warm | cold) ;; *) echo "usage: tools/first_frame.sh [RUNS] [warm|cold] [GAME]" >&2; exit 2 ;; esac
source tools/deps.sh
noodlecart_ensure_packages "${NOODLECART_RUNTIME_PACKAGES[@]}" xvfb xauth
if [ -z "$game" ]; then
  cmake --preset release >/dev/null
  cmake --build --preset release >/dev/null
  game=$PWD/build/release/noodlecart
fi
game=$(realpath "$game")
work=$(mktemp -d)
xvfb=
cleanup() {
  [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
bare=$work/bare_window
cc -O2 -Wall -Wextra -o "$bare" tools/bare_window.c $(pkg-config --cflags --libs sdl2)

# One X server for every run, so that its start is in neither figure; it picks
# a free display number itself and writes it on descriptor 3.
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.05
done
[ -s "$work/display" ] || { echo "first_frame: Xvfb did not start: $(cat "$work/xvfb.log")" >&2; exit 1; }
display=:$(head -n 1 "$work/display")
export DISPLAY=$display SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy
echo "frames 1" >"$work/one_frame.txt"

# run_game: one game run; prints "FIRST WHOLE" in milliseconds.
run_game() {
  [ "$mode" = cold ] && rm -rf "$work/cache"
  local start=$EPOCHREALTIME line
  line=$(XDG_CACHE_HOME=$work/cache "$game" --stats --script "$work/one_frame.txt" \
    --save "$work/save.db" 2>&1 >/dev/null | grep -o 'first frame drawn [0-9.]* ms' || true)
  local end=$EPOCHREALTIME
  [ -n "$line" ] || { echo "first_frame: the game drew no frame" >&2; exit 1; }
  echo "$(awk '{print $4}' <<<"$line") $(bc <<<"($end - $start) * 1000")"
}
run_bare() {
  local start=$EPOCHREALTIME line
  line=$("$bare" || true)
  local end=$EPOCHREALTIME
  [ -n "$line" ] || { echo "first_frame: the bare window drew no frame" >&2; exit 1; }
  echo "$(awk '{print $4}' <<<"$line") $(bc <<<"($end - $start) * 1000")"
}

run_game >/dev/null # the save made, and for warm runs the cache filled
run_bare >/dev/null
: >"$work/game" && : >"$work/bare"
for _ in $(seq "$runs"); do
  run_bare >>"$work/bare"
  run_game >>"$work/game"
done

median() { sort -g | awk '{v[NR]=$1} END {print (NR % 2) ? v[(NR+1)/2] : (v[NR/2] + v[NR/2+1]) / 2}'; }
report() {
  local column=$1 what=$2 game_median bare_median
  game_median=$(awk "{print \$$column}" "$work/game" | median)
  bare_median=$(awk "{print \$$column}" "$work/bare" | median)
  printf '%-28s game %7.1f ms  bare %7.1f ms  ratio %.2f\n' "$what" "$game_median" \
    "$bare_median" "$(bc -l <<<"$game_median / $bare_median")"
}
echo "first frame, $runs runs each, $mode sprite cache:"
report 1 "start to first present"
report 2 "whole process"
