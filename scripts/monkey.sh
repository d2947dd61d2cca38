#!/usr/bin/env bash
# The long monkey run: N random events (taps, drags, back keys, pauses aimed at each screen's
# own buttons and pieces) over many seeded sessions of the game, run in parallel. A session
# fails on a non-zero exit (a crash, a sanitizer report stops the sanitizer build), on
# sanitizer output, or on an error line in its log; its seed and log are then kept.
#
# Usage: scripts/monkey.sh N [GAME_BINARY] [EVENTS_PER_SESSION]
#   Default binary: build/debug/vetclinic, the sanitizer build (built if missing).
#   Replay a failing session: GAME --headless --seed SEED --monkey EVENTS --record rec.txt
set -uo pipefail
n=${1:?usage: monkey.sh N [GAME_BINARY] [EVENTS_PER_SESSION]}
top=$(cd "$(dirname "$0")/.." && pwd)
game=${2:-$top/build/debug/vetclinic}
per=${3:-5000}
if [ ! -x "$game" ]; then
  (cd "$top" && cmake --preset debug >/dev/null && cmake --build --preset debug -j4 --target vetclinic >/dev/null) ||
    { echo "monkey: cannot build $game"; exit 1; }
fi
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
work=$(mktemp -d /tmp/monkey.XXXXXX)
keep=$top/build/monkey-failures
sessions=$(( (n + per - 1) / per ))
cores=$(nproc)
lanes=$(( cores > 2 ? cores - 2 : 1 ))
[ "$lanes" -le 12 ] || lanes=12
start=$(date +%s.%N)
errors='cannot |can.t |could not |couldn.t |no scene named|unknown error|not a readable|no sound file|no art listed|no sounds listed'

session() {
  local seed=$1 events=$2 dir="$work/s$1"
  mkdir -p "$dir"
  "$game" --headless --seed "$seed" --monkey "$events" --store "$dir/store.db" >"$dir/log" 2>&1
  local status=$? why=""
  if [ "$status" -ne 0 ]; then why="exit status $status"
  elif grep -qE 'runtime error:|AddressSanitizer|LeakSanitizer' "$dir/log"; then why="sanitizer report"
  elif grep -qiE "$errors" "$dir/log"; then why="error line: $(grep -iE "$errors" "$dir/log" | head -n 1)"
  fi
  if [ -n "$why" ]; then
    mkdir -p "$keep" && cp "$dir/log" "$keep/seed-$seed.log"
    echo "monkey: seed $seed ($events events): $why (log in $keep/seed-$seed.log)"
    echo fail >"$dir/result"
  else
    echo ok >"$dir/result"
    rm -f "$dir/store.db"*
  fi
}

export -f session
export game work keep errors
for ((s = 1; s <= sessions; s++)); do
  events=$(( s < sessions ? per : n - per * (sessions - 1) ))
  echo "$s $events"
done | xargs -P "$lanes" -n 2 bash -c 'session "$0" "$1"'

failed=$(grep -l fail "$work"/s*/result 2>/dev/null | wc -l)
loads=$(cat "$work"/s*/log | grep -c "scene: ")
seconds=$(awk -v a="$(date +%s.%N)" -v b="$start" 'BEGIN { printf "%.1f", a - b }')
printf 'monkey: %d events in %d sessions (%d scene loads), %d failed, %s s\n' "$n" "$sessions" "$loads" "$failed" "$seconds"
rm -rf "$work"
[ "$failed" -eq 0 ]
