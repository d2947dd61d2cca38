#!/usr/bin/env bash
# Serves the browser build (build/web, made by scripts/web.sh) to the tablets and phones of
# this network, each file with its type and compressed (brotli or gzip, made by the build).
#   bash scripts/web-serve.sh [PORT]                     plain http on every address of this machine
#   bash scripts/web-serve.sh PORT CERT.pem KEY.pem      https with that certificate
# VET_WEB_BIND=127.0.0.1 serves this machine only.
# Plain http plays the game. Installing it on the home screen and playing offline need https
# (or localhost): the browser allows a service worker nowhere else. See README.md.
set -euo pipefail
cd "$(dirname "$0")/.."
port=${1:-8000}
[ -f build/web/vetclinic.wasm ] || { echo "web-serve: no browser build in build/web (run scripts/web.sh)"; exit 1; }
scheme=http
tls=()
if [ $# -ge 3 ]; then scheme=https; tls=(--cert "$2" --key "$3"); fi
addresses=${VET_WEB_BIND:-$(hostname -I 2>/dev/null)}
for address in $addresses; do
  case $address in *:*) continue ;; esac
  echo "web-serve: open $scheme://$address:$port/ on the tablet"
done
exec python3 scripts/web/serve.py build/web --bind "${VET_WEB_BIND:-0.0.0.0}" --port "$port" "${tls[@]}"
