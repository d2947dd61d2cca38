#!/usr/bin/env bash
# SDL_mixer, SDL_image and SDL_ttf are opened by the engine when first used: a headless run
# that draws nothing loads none of them, one that takes a screenshot loads the image and font
# libraries but still no sound. Read from the system loader's own report (LD_DEBUG=files).
# Usage: headless_libraries.sh GAME_BINARY
set -uo pipefail
game=$1
work=$(mktemp -d /tmp/headless-libraries.XXXXXX)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
# The media libraries a run's loader report names, sorted, on one line.
loaded() { grep -oE 'libSDL2_(mixer|image|ttf)[-.0-9]*\.so' "$1" | sed -E 's/^libSDL2_([a-z]+).*/\1/' | sort -u | xargs; }

run() {  # NAME ARGS...
  local name=$1; shift
  LD_DEBUG=files "$game" --headless --seed 3 --seconds 3 --store "$work/$name.db" "$@" \
    >"$work/$name.out" 2>"$work/$name.err" || fail "the $name run failed: $(tail -3 "$work/$name.err")"
  grep -q "scene: MainScene" "$work/$name.out" || fail "the $name run did not reach the main menu"
}

run plain
got=$(loaded "$work/plain.err")
[ -z "$got" ] || fail "a headless run without screenshots loaded: $got"

run shot --screenshot "2.5:$work/menu.png"
[ -s "$work/menu.png" ] || fail "no screenshot was written"
got=$(loaded "$work/shot.err")
[ "$got" = "image ttf" ] || fail "a headless screenshot loaded '$got', expected 'image ttf'"

[ "$failures" -eq 0 ] && echo "headless libraries: passed"
exit "$failures"
