#!/usr/bin/env bash
# Kills the game with SIGKILL at random moments while it awards stars, N times, and checks
# after each kill that the saved store still opens (--dump-store reads it and runs its
# integrity check) and that every saved key that only grows or changes by the game's rules
# kept to them: "StarsNumber", "appStartedNumber" and the arcade bests never fall, an
# unlocked hospital never turns locked again, a played unlock animation stays played, the
# daily-reward day stays a calendar day and moves on by one at most, and the leave time
# ("VremeQuit") never goes back.
#
# Usage: scripts/kill-test.sh N [GAME_BINARY]
#   The game runs the five-stars example again and again, each lane on its own store that
#   lives across its kills. Half the kills come at a random moment of the run; the others just
#   after a patient is cured ("All items used!"), while the high five and its star are due.
#   Default binary: build/release/vetclinic (built if missing). Prints runs, kills (and how
#   many came after a cure), keys checked and seconds.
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

# check_rules BEFORE AFTER: one line for each saved key that broke its rule across a kill.
check_rules() {
  awk -F'\t' '
    FILENAME == ARGV[1] { was[$1] = $3; next }
    { now[$1] = $3 }
    END {
      for (k in was) {
        w = was[k]; n = (k in now) ? now[k] : ""
        grows = (k == "StarsNumber" || k == "appStartedNumber" || k ~ /^ArcadeBest/)
        if (grows && (n == "" || n + 0 < w + 0)) printf "%s went down from %s to \"%s\"\n", k, w, n
        if (k ~ /^OtkljucanaBolnica/ && w != "0" && n != w) printf "%s was unlocked (%s) and is now \"%s\"\n", k, w, n
        if (k ~ /^World.UnlockAnimationPlayed$/ && w == "7" && n != "7") printf "%s was played and is now \"%s\"\n", k, n
        if (k == "LevelReward" && n != w && n != w + 1 && n != "1" && n != "0")
          printf "LevelReward jumped from %s to \"%s\"\n", w, n
        if (k == "VremeQuit" && (n == "" || n < w)) printf "VremeQuit went back from %s to \"%s\"\n", w, n
      }
      for (k in now) {
        if (k == "LevelReward" && (now[k] !~ /^[0-7]$/)) printf "LevelReward is no calendar day: %s\n", now[k]
        if (k == "VremeQuit" && now[k] !~ /^[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9] [0-9][0-9]:[0-9][0-9]:[0-9][0-9]$/)
          printf "VremeQuit is no time: %s\n", now[k]
      }
    }' "$1" "$2"
}

lane() {
  local id=$1 runs=$2 store="$work/lane$1.db" kills=0 failures=0 aftercure=0 checked=0
  for ((run = 0; run < runs; run++)); do
    local before="$work/lane$id.before" after="$work/lane$id.after" log="$work/lane$id.log"
    if [ -e "$store" ]; then "$game" --dump-store --store "$store" >"$before" 2>&1 || true; else : >"$before"; fi
    "$game" --headless --store "$store" --script "$example" "${args[@]}" >"$log" 2>&1 &
    local pid=$!
    if (( RANDOM % 2 == 0 )); then
      sleep "$(awk -v f="$full" -v r="$RANDOM" 'BEGIN { printf "%.3f", f * r / 32768 }')"
    else
      local cured=$(( RANDOM % 5 + 1 )) seen=0
      # The log may not exist for the first moments of the run: no count is 0 cures.
      while kill -0 "$pid" 2>/dev/null; do
        seen=$(grep -c 'All items used!' "$log" 2>/dev/null); seen=${seen:-0}
        [ "$seen" -ge "$cured" ] && break
        sleep 0.002
      done
      [ "$seen" -ge "$cured" ] && aftercure=$((aftercure + 1))
      sleep "$(awk -v r="$RANDOM" 'BEGIN { printf "%.4f", 0.25 * r / 32768 }')"
    fi
    if kill -9 "$pid" 2>/dev/null; then kills=$((kills + 1)); fi
    wait "$pid" 2>/dev/null
    if ! "$game" --dump-store --store "$store" >"$after" 2>&1; then
      echo "lane $id run $run: the store does not open after the kill: $(head -n 2 "$after")"
      failures=$((failures + 1)); continue
    fi
    local complaint
    complaint=$(check_rules "$before" "$after")
    checked=$((checked + $(wc -l <"$after")))
    if [ -n "$complaint" ]; then
      echo "$complaint" | sed "s/^/lane $id run $run: /"
      failures=$((failures + $(echo "$complaint" | wc -l)))
    fi
  done
  echo "$runs $kills $failures $(value StarsNumber "$work/lane$id.after") $aftercure $checked" >"$work/lane$id.result"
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
total_runs=0 total_kills=0 total_failures=0 stars=0 total_aftercure=0 total_checked=0
for ((l = 0; l < lanes; l++)); do
  read -r r k f s a c <"$work/lane$l.result"
  total_runs=$((total_runs + r)); total_kills=$((total_kills + k)); total_failures=$((total_failures + f))
  stars=$((stars + ${s:-0})); total_aftercure=$((total_aftercure + ${a:-0})); total_checked=$((total_checked + ${c:-0}))
done
seconds=$(awk -v a="$(date +%s.%N)" -v b="$start" 'BEGIN { printf "%.1f", a - b }')
printf 'kill-test: %d runs, %d kills (%d after a cure), %d saved values checked, %d stars saved, %d failures, %.1f s\n' \
  "$total_runs" "$total_kills" "$total_aftercure" "$total_checked" "$stars" "$total_failures" "$seconds"
# A run that always finished before its kill would check nothing.
[ "$total_failures" -eq 0 ] && [ "$total_kills" -gt 0 ]
