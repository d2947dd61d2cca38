#!/usr/bin/env bash
# Cuts the power under the settings store N times (default 10000) in the engine tests of the
# debug build (ASan and UBSan on, as the test suite runs them): a file layer drops or tears every write not yet synced at a random write or
# sync, the store is opened again, and every saved value is checked against its last write
# that returned saved; then N/2 runs with one I/O error each, after which nothing may be lost.
# Prints runs, writes, cuts, writes dropped or torn, values gone back, errors and values lost.
#
# Usage: scripts/power-loss.sh [N]
set -uo pipefail
n=${1:-10000}
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top" || exit 1
(cmake --preset debug >/dev/null && cmake --build --preset debug -j3 --target engine_tests >/dev/null) ||
  { echo "power-loss: cannot build the engine tests"; exit 1; }
start=$(date +%s.%N)
VET_POWER_CUTS=$n build/debug/tests/engine_tests --gtest_filter='SettingsStorePowerLoss.*:SettingsStoreIoErrors.*' >build/power-loss.log 2>&1
status=$?
grep -E '^power loss:|^io errors:|Failure|after cut|^run ' build/power-loss.log | head -20
awk -v a="$(date +%s.%N)" -v b="$start" 'BEGIN { printf "power-loss: %.1f s\n", a - b }'
exit $status
