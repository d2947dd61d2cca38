#!/usr/bin/env bash
# The executable on hostile input: a folder as a script and odd numbers stop it with one line
# and status 2; --dump-store on a damaged file reports it with status 1 and changes nothing;
# a run on a file with a damaged header moves it aside and keeps what it saves; --version only
# prints the version.
# Usage: main_errors.sh GAME_BINARY
set -uo pipefail
game=$1
work=$(mktemp -d /tmp/main-errors.XXXXXX)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# expect_exit STATUS ARGS...: the run exits with STATUS and writes exactly one line.
expect_exit() {
  local want=$1; shift
  "$game" "$@" >"$work/out" 2>"$work/err"
  local got=$?
  [ "$got" -eq "$want" ] || fail "'$*' exited $got, expected $want"
  [ "$(wc -l <"$work/err")" -eq 1 ] || fail "'$*' wrote $(wc -l <"$work/err") error lines: $(cat "$work/err")"
}

mkdir "$work/folder"
expect_exit 2 --headless --seconds 1 --store "$work/a.db" --script "$work/folder"
expect_exit 2 --headless --seconds 0x10 --store "$work/a.db"
expect_exit 2 --headless --seconds " 5" --store "$work/a.db"
printf '1 down 5\n' >"$work/bad.txt"
expect_exit 2 --headless --seconds 1 --store "$work/a.db" --script "$work/bad.txt"
[ -e "$work/a.db" ] && fail "a refused command line must not create the store"

# A healthy store with a star, then one byte of its header changed.
"$game" --dump-store --store "$work/s.db" --set StarsNumber=3 >/dev/null || fail "could not prepare a store"
python3 - "$work/s.db" <<'PY'
import sys
p = sys.argv[1]
b = bytearray(open(p, 'rb').read())
b[47] = (b[47] + 1) % 256
open(p, 'wb').write(bytes(b))
PY
before=$(ls "$work" | sort; sha256sum "$work/s.db")
expect_exit 1 --dump-store --store "$work/s.db"
grep -q "is not a readable settings store" "$work/err" || fail "the dump does not say what is wrong: $(cat "$work/err")"
after=$(ls "$work" | sort; sha256sum "$work/s.db")
[ "$before" = "$after" ] || fail "--dump-store changed the folder or the file"

# The game itself moves the damaged file aside and saves into a fresh one.
"$game" --headless --seconds 0.2 --store "$work/s.db" >"$work/log" 2>&1 || fail "the run on a damaged file failed"
grep -q "moved aside to" "$work/log" || fail "the run did not move the damaged file aside"
ls "$work" | grep -q '^s.db.broken-' || fail "no s.db.broken-* file"
"$game" --dump-store --store "$work/s.db" >"$work/dump" || fail "the fresh store cannot be read"
grep -q $'^StarsNumber\tint\t0$' "$work/dump" || fail "the fresh store does not hold the game's keys"

# --log-level: error keeps the game's own messages out of a run's log; debug adds where the data is.
"$game" --headless --seconds 0.5 --store "$work/q.db" --log-level error >"$work/quiet" 2>&1 || fail "the quiet run failed"
grep -q "scene: " "$work/quiet" && fail "--log-level error still logs the scene lines"
"$game" --headless --seconds 0.5 --store "$work/q.db" >"$work/info" 2>&1 || fail "the info run failed"
grep -q "scene: " "$work/info" || fail "--log-level info (the default) does not log the scene lines"
grep -q "data: " "$work/info" && fail "the default run logs the data folder, a debug line"
"$game" --headless --seconds 0.5 --store "$work/q.db" --log-level debug >"$work/debug" 2>&1 || fail "the debug run failed"
grep -q "data: /" "$work/debug" || fail "--log-level debug does not log the data folder"

# --version answers at once, even among other options, and starts nothing: no store, no data folder.
mkdir "$work/home"
HOME="$work/home" XDG_DATA_HOME= "$game" --headless --version --seconds 5 >"$work/version" 2>"$work/version.err"
status=$?
[ "$status" -eq 0 ] || fail "--version exited $status"
grep -qxE 'vetclinic [0-9]+\.[0-9]+\.[0-9]+' "$work/version" || fail "--version printed: $(cat "$work/version")"
[ -s "$work/version.err" ] && fail "--version wrote to stderr: $(cat "$work/version.err")"
[ -z "$(ls -A "$work/home")" ] || fail "--version made files in the home folder: $(ls -A "$work/home")"

[ "$failures" -eq 0 ] && echo "main_errors: all checks passed"
exit $((failures > 0))
