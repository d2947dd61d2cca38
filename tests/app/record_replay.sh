#!/usr/bin/env bash
# A recorded session replays to the same game: a long monkey session is recorded with
# --record, replayed with --script from a fresh store with the arguments its first line
# names, and both runs must end with the same saved store and the same log, line for line.
# Usage: record_replay.sh GAME_BINARY [EVENTS] [SEED]
set -uo pipefail
game=$1
events=${2:-1000}
seed=${3:-11}
work=$(mktemp -d /tmp/record-replay.XXXXXX)
trap 'rm -rf "$work"' EXIT

"$game" --headless --seed "$seed" --monkey "$events" --record "$work/session.txt" --store "$work/first.db" \
  >"$work/first.log" 2>&1 || { echo "the recorded run failed:"; tail -n 20 "$work/first.log"; exit 1; }
first=$(head -n 1 "$work/session.txt")
case "$first" in
  "# args:"*--seconds*) ;;
  *) echo "the recording does not start with its arguments and length: $first"; exit 1 ;;
esac
mapfile -d '' args < <(printf '%s' "${first#\# args:}" | xargs printf '%s\0')
"$game" --headless --store "$work/second.db" --script "$work/session.txt" "${args[@]}" >"$work/second.log" 2>&1 ||
  { echo "the replay failed:"; tail -n 20 "$work/second.log"; exit 1; }

played=$(sed -n 's/^monkey: \([0-9]*\) events played$/\1/p' "$work/first.log")
grep -v '^monkey: ' "$work/first.log" >"$work/first.game.log"; mv "$work/first.game.log" "$work/first.log"
"$game" --dump-store --store "$work/first.db" >"$work/first.store"
"$game" --dump-store --store "$work/second.db" >"$work/second.store"
status=0
if ! diff "$work/first.store" "$work/second.store" >"$work/store.diff"; then
  echo "the replay saved another store:"; head -n 20 "$work/store.diff"; status=1
fi
if ! diff "$work/first.log" "$work/second.log" >"$work/log.diff"; then
  echo "the replay logged otherwise:"; head -n 20 "$work/log.diff"; status=1
fi
lines=$(grep -c . "$work/session.txt")
[ "$status" -eq 0 ] && echo "record_replay: ${played:-?} events, $lines script lines, $(wc -l <"$work/first.log") log lines, same store and log"
exit $status
