#!/usr/bin/env bash
# Plays the browser build (build/web, made by scripts/web.sh) in headless Chromium, served
# from 127.0.0.1 with the test page beside it (build/web-obj/web-test: test.html and the
# scripts it replays; the published folder has neither): examples/first-patient.txt must log
# "All items used!" and end with one star in the browser's store, the star must survive a
# reload, and the main menu must look as it does in a headless desktop run of the same
# moment. Then scripts/web/checks.py plays it as a tablet (touch sound, landscape and
# portrait, photo, published page, install, second tab, offline), one line per check.
# VET_DESKTOP_GAME names the desktop build to compare with (relative or absolute path).
set -uo pipefail
cd "$(dirname "$0")/.."
web=build/web
test_page=build/web-obj/web-test
desktop=${VET_DESKTOP_GAME:-build/debug/vetclinic}
[ -x "$desktop" ] || desktop=build/release/vetclinic
desktop=$(realpath "$desktop")
if [ ! -f "$web/vetclinic.wasm" ] || [ ! -f "$test_page/test.html" ]; then
  echo "web-test: no browser build in $web (run scripts/web.sh)"; exit 1
fi
browser=$(command -v chromium || command -v chromium-browser) || { echo "web-test: chromium is not installed"; exit 1; }

work=$(mktemp -d /tmp/vetclinic-web-test.XXXXXX)
server=""
cleanup() { [ -n "$server" ] && kill "$server" 2>/dev/null; [ -n "${VET_WEB_KEEP:-}" ] || rm -rf "$work"; }
trap cleanup EXIT
python3 scripts/web/serve.py "$web" --test "$work/out" "$work/port" --also "$test_page" &
server=$!
for _ in $(seq 50); do [ -s "$work/port" ] && break; sleep 0.1; done
port=$(cat "$work/port")

# One page run: waits until the page reports the end of the game (or the time is up).
play() {  # name query seconds [profile to reuse]
  local name=$1 query=$2 limit=$3 profile=${4:-$1}
  [ -n "${4:-}" ] || rm -rf "$work/profile-$profile"
  local started=$(date +%s%N)
  "$browser" --headless=new --no-sandbox --use-angle=swiftshader --enable-unsafe-swiftshader \
    --autoplay-policy=no-user-gesture-required --window-size=1280,720 --user-data-dir="$work/profile-$profile" \
    --remote-debugging-port=0 --enable-logging=stderr --v=0 \
    "http://127.0.0.1:$port/test.html?$query&report=/report" >"$work/$name.browser.log" 2>&1 &
  local browser_pid=$!
  local waited=0
  while [ ! -f "$work/out/game.done" ] && [ "$waited" -lt "$((limit * 10))" ]; do sleep 0.1; waited=$((waited + 1)); done
  kill "$browser_pid" 2>/dev/null; wait "$browser_pid" 2>/dev/null
  mv "$work/out/game.log" "$work/$name.log" 2>/dev/null
  if [ ! -f "$work/out/game.done" ]; then
    echo "web-test: $name did not finish within $limit s; the page said:"
    grep -a "CONSOLE" "$work/$name.browser.log" | tail -n 20
    return 1
  fi
  rm -f "$work/out/game.done"
  echo "web-test: $name ran in $(( ($(date +%s%N) - started) / 1000000 )) ms"
}

failures=0
stars() { grep -aP "\] store: StarsNumber\tint\t1$" "$work/$1.log" >/dev/null; }
play first-patient "script=examples/first-patient.txt&store=fresh" 120 || failures=$((failures + 1))
if [ -f "$work/first-patient.log" ]; then
  grep -q "All items used!" "$work/first-patient.log" || { echo "web-test: no 'All items used!' in the browser's log"; failures=$((failures + 1)); }
  stars first-patient || { echo "web-test: the browser's store does not hold one star"; failures=$((failures + 1)); }
fi
# The same browser profile opened again: the star is still there.
play reload "script=tests/reload.txt" 60 first-patient || failures=$((failures + 1))
[ -f "$work/reload.log" ] && { stars reload || { echo "web-test: the star was lost on reload"; failures=$((failures + 1)); }; }

play main-menu "script=tests/main-menu.txt&store=fresh" 60 || failures=$((failures + 1))
if [ -f "$work/out/main-menu.png" ]; then
  (cd "$work" && "$desktop" --headless --store "$work/desktop.db" --script "$OLDPWD/tests/web/main-menu.txt" --seconds 3.2 >/dev/null)
  python3 scripts/web/pngdiff.py "$work/out/main-menu.png" "$work/main-menu.png" 24 0.01 ||
    { echo "web-test: the browser's main menu differs from the desktop's"; failures=$((failures + 1)); }
  if [ -n "${VET_WEB_SHOTS:-}" ]; then mkdir -p "$VET_WEB_SHOTS" && cp "$work"/out/*.png "$VET_WEB_SHOTS/"; fi
else
  echo "web-test: the page sent no main-menu screenshot"; failures=$((failures + 1))
fi

grep -ah "page: " "$work"/main-menu.log | sed 's/^/web-test: /'

# As a tablet: the checks stop the server for the offline one, so they come last.
if [ -f "$work/main-menu.png" ]; then
  python3 scripts/web/checks.py "http://127.0.0.1:$port" "$work" "$work/main-menu.png" "$server" || failures=$((failures + 1))
  if [ -n "${VET_WEB_SHOTS:-}" ]; then cp "$work"/menu-*.png "$VET_WEB_SHOTS/" 2>/dev/null; fi
else
  echo "web-test: no desktop main menu to compare the tablet's with"; failures=$((failures + 1))
fi
[ "$failures" -eq 0 ] && echo "web-test: passed" || echo "web-test: $failures failures"
exit $(( failures > 0 ))
