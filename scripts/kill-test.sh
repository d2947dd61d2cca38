#!/usr/bin/env bash
# Kills the game with SIGKILL at random moments while it awards stars, N times, and checks
# after each kill that the saved store still opens (--dump-store reads it and runs its
# integrity check) and that no saved count went down: "StarsNumber" and "appStartedNumber"
# never fall, and an unlocked hospital never turns locked again.
#
# Usage: scripts/kill-test.sh N [GAME_BINARY]
#   The game runs the five-stars example again and again, each lane on its own store that
#   lives across its kills. Half the kills come at a random moment of the run; the others just
#   after a patient is cured ("All items used!"), while the high five and its star are due.
#   Default binary: build/release/vetclinic (built if missing). Prints runs, kills and seconds.
set -uo pipefail
n=${1:?usage: kill-test.sh N [GAME_BINARY]}
top=$(cd "$(dirname "$0")/.." && pwd)
game=${2:-$top/build/release/vetclinic}
if [ ! -x "$game" ]; then
  (cd "$top" && cmake --preset release >/dev/null && cmake --build --preset release -j4 --target vetclinic >/dev/null) ||
    { echo "kill-test: cannot build $game"; exit 1; }
fi
example=$top/examples/five-stars.txt
read -r -a args <<<"$(head -n 1 "$example" | sed 's/^# args://')"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
work=$(mktemp -d /tmp/kill-test.XXXXXX)
trap 'rm -rf "$work"' EXIT
cores=$(nproc)
lanes=$(( n < cores / 2 ? n : cores / 2 ))
[ "$lanes" -ge 1 ] || lanes=1
start=$(date +%s.%N)

# value KEY DUMPFILE: the saved value, empty when absent.
value() { awk -F'\t' -v k="$1" '$1 == k { print $3; exit }' "$2"; }

lane() {
  local id=$1 runs=$2 store="$work/lane$1.db" kills=0 failures=0
  for ((run = 0; run < runs; run++)); do
    local before="$work/lane$id.before" after="$work/lane$id.after" log="$work/lane$id.log"
    if [ -e "$store" ]; then "$game" --dump-store --store "$store" >"$before" 2>&1 || true; else : >"$before"; fi
    "$game" --headless --store "$store" --script "$example" "${args[@]}" >"$log" 2>&1 &
    local pid=$!
    if (( RANDOM % 2 == 0 )); then
      sleep "$(awk -v f="$full" -v r="$RANDOM" 'BEGIN { printf "%.3f", f * r / 32768 }')"
    else
      local cured=$(( RANDOM % 5 + 1 ))
      while kill -0 "$pid" 2>/dev/null && [ "$(grep -c 'All items used!' "$log")" -lt "$cured" ]; do sleep 0.002; done
      sleep "$(awk -v r="$RANDOM" 'BEGIN { printf "%.4f", 0.25 * r / 32768 }')"
    fi
    if kill -9 "$pid" 2>/dev/null; then kills=$((kills + 1)); fi
    wait "$pid" 2>/dev/null
    if ! "$game" --dump-store --store "$store" >"$after" 2>&1; then
      echo "lane $id run $run: the store does not open after the kill: $(head -n 2 "$after")"
      failures=$((failures + 1)); continue
    fi
    for key in StarsNumber appStartedNumber; do
      local was=$(value "$key" "$before") now=$(value "$key" "$after")
      if [ -n "$was" ] && { [ -z "$now" ] || [ "$now" -lt "$was" ]; }; then
        echo "lane $id run $run: $key went from $was to '${now}'"; failures=$((failures + 1))
      fi
    done
    for h in 2 3 4 5 6 7 8; do
      local was=$(value "OtkljucanaBolnica$h" "$before") now=$(value "OtkljucanaBolnica$h" "$after")
      if [ -n "$was" ] && [ "$was" != "0" ] && [ "$now" != "$was" ]; then
        echo "lane $id run $run: hospital $h went from '$was' to '$now'"; failures=$((failures + 1))
      fi
    done
  done
  echo "$runs $kills $failures $(value StarsNumber "$work/lane$id.after")" >"$work/lane$id.result"
}

# Real seconds of one whole run, unkilled: the random kills fall inside it.
t0=$(date +%s.%N)
"$game" --headless --store "$work/measure.db" --script "$example" "${args[@]}" >"$work/measure.log" 2>&1 ||
  { echo "kill-test: the example does not run:"; tail -n 5 "$work/measure.log"; exit 1; }
full=$(awk -v a="$(date +%s.%N)" -v b="$t0" 'BEGIN { printf "%.3f", a - b }')

for ((l = 0; l < lanes; l++)); do
  runs=$(( n / lanes + (l < n % lanes ? 1 : 0) ))
  lane "$l" "$runs" &
done
wait
total_runs=0 total_kills=0 total_failures=0 stars=0
for ((l = 0; l < lanes; l++)); do
  read -r r k f s <"$work/lane$l.result"
  total_runs=$((total_runs + r)); total_kills=$((total_kills + k)); total_failures=$((total_failures + f))
  stars=$((stars + ${s:-0}))
done
seconds=$(awk -v a="$(date +%s.%N)" -v b="$start" 'BEGIN { printf "%.1f", a - b }')
printf 'kill-test: %d runs, %d kills, %d stars saved, %d failures, %.1f s\n' \
  "$total_runs" "$total_kills" "$stars" "$total_failures" "$seconds"
# A run that always finished before its kill would check nothing.
[ "$total_failures" -eq 0 ] && [ "$total_kills" -gt 0 ]
