#!/usr/bin/env bash
# The long monkey run: N random events (taps, drags, back keys, pauses aimed at each screen's
# own buttons and pieces) over many seeded sessions of the game, in parallel lanes. A session
# ends when its events are played or when the monkey finds its way out of the game (the exit
# button behind the parent gate); the lane then starts the next seed. A session fails on a
# non-zero exit (the sanitizer build stops at a sanitizer report), on sanitizer output, or on
# an error line in its log; its seed and log are then kept in build/monkey-failures/. The
# summary says how deep the sessions went: patients cured ("All items used!"), mini-games
# finished ("Game finished!"; the teeth game logs no line of its own) and arcade games over.
#
# Usage: scripts/monkey.sh N [GAME_BINARY] [EVENTS_PER_SESSION]
#   Default binary: build/debug/vetclinic, the sanitizer build (built if missing).
#   LANES=K sets how many sessions run at once (default: the cores less two, at most 12).
#   A failing seed replays as: GAME --headless --seed SEED --monkey EVENTS --record rec.txt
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
trap 'rm -rf "$work"' EXIT
keep=$top/build/monkey-failures
cores=$(nproc)
lanes=${LANES:-$(( cores > 2 ? cores - 2 : 1 ))}
[ "$lanes" -le 12 ] || lanes=12
start=$(date +%s.%N)
errors='cannot |can.t |could not |couldn.t |no scene named|unknown error|not a readable|no sound file|no art listed|no sounds listed'

# lane ID SHARE: sessions with seeds ID+1, ID+1+lanes, ... until SHARE events are played.
lane() {
  local id=$1 share=$2 played=0 sessions=0 failed=0 loads=0 cures=0 ends=0 overs=0 seed=$(( $1 + 1 ))
  local dir="$work/lane$id"
  mkdir -p "$dir"
  while [ "$played" -lt "$share" ]; do
    local events=$(( share - played < per ? share - played : per ))
    "$game" --headless --seed "$seed" --monkey "$events" --store "$dir/store.db" >"$dir/log" 2>&1
    local status=$? why=""
    local got=$(sed -n 's/^monkey: \([0-9]*\) events played$/\1/p' "$dir/log")
    if [ "$status" -ne 0 ]; then why="exit status $status"
    elif grep -qE 'runtime error:|AddressSanitizer|LeakSanitizer' "$dir/log"; then why="sanitizer report"
    elif grep -qiE "$errors" "$dir/log"; then why="error line: $(grep -iE "$errors" "$dir/log" | head -n 1)"
    elif [ -z "$got" ]; then why="no count of events played"
    fi
    if [ -n "$why" ]; then
      mkdir -p "$keep" && cp "$dir/log" "$keep/seed-$seed.log"
      echo "monkey: seed $seed ($events events): $why (log: $keep/seed-$seed.log)"
      failed=$((failed + 1))
      got=${got:-$events}
    fi
    played=$((played + got)); sessions=$((sessions + 1))
    loads=$((loads + $(grep -c 'scene: ' "$dir/log")))
    cures=$((cures + $(grep -c '] All items used!$' "$dir/log")))
    ends=$((ends + $(grep -c '] Game finished!$' "$dir/log")))
    overs=$((overs + $(grep -c '] game over: ' "$dir/log")))
    seed=$((seed + lanes))
    rm -f "$dir/store.db"*
  done
  echo "$played $sessions $failed $loads $cures $ends $overs" >"$work/lane$id.result"
}

for ((l = 0; l < lanes; l++)); do
  lane "$l" $(( n / lanes + (l < n % lanes ? 1 : 0) )) &
done
wait
played=0 sessions=0 failed=0 loads=0 cures=0 ends=0 overs=0
for ((l = 0; l < lanes; l++)); do
  read -r p s f d c e o <"$work/lane$l.result"
  played=$((played + p)); sessions=$((sessions + s)); failed=$((failed + f)); loads=$((loads + d))
  cures=$((cures + c)); ends=$((ends + e)); overs=$((overs + o))
done
seconds=$(awk -v a="$(date +%s.%N)" -v b="$start" 'BEGIN { printf "%.1f", a - b }')
printf 'monkey: %d events in %d sessions (%d scene loads), %d failed, %s s\n' "$played" "$sessions" "$loads" "$failed" "$seconds"
printf 'monkey: %d patients cured, %d mini-games finished, %d arcade games over\n' "$cures" "$ends" "$overs"
[ "$failed" -eq 0 ]
