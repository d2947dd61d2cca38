#!/usr/bin/env bash
# Builds the fuzz targets (cmake --preset fuzz: clang, libFuzzer, ASan and UBSan) and runs each
# for SECONDS, all at once, each from its seed inputs (fuzz/seeds/TARGET) and a corpus kept in
# build/fuzz/corpus/TARGET. Prints each target's executions, exec/s and whether it found
# anything; a finding is left as build/fuzz/findings/TARGET/crash-* and the script exits 1.
#
# Usage: scripts/fuzz.sh SECONDS [TARGET...]   (targets: script datetime store_open)
set -uo pipefail
seconds=${1:?usage: fuzz.sh SECONDS [TARGET...]}
shift
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(script datetime store_open)
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top" || exit 1
cmake --preset fuzz >/dev/null || exit 1
names=()
for t in "${targets[@]}"; do names+=("${t}_fuzz"); done
cmake --build --preset fuzz -j4 --target "${names[@]}" >build/fuzz-build.log 2>&1 ||
  { tail -30 build/fuzz-build.log; exit 1; }

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
for t in "${targets[@]}"; do
  mkdir -p "build/fuzz/corpus/$t" "build/fuzz/findings/$t"
  (cd "build/fuzz/findings/$t" &&
     "$top/build/fuzz/fuzz/${t}_fuzz" -max_total_time="$seconds" -print_final_stats=1 -timeout=20 \
       -rss_limit_mb=2048 "$top/build/fuzz/corpus/$t" "$top/fuzz/seeds/$t" >"../$t.log" 2>&1
   echo $? >"../$t.status") &
done
wait

status=0
for t in "${targets[@]}"; do
  log=build/fuzz/findings/$t.log
  # "stat::number_of_executed_units: 12345": the count is the line's last field.
  runs=$(awk '/stat::number_of_executed_units/ { print $NF }' "$log")
  rate=$(awk '/exec\/s:/ { for (i = 1; i <= NF; i++) if ($i == "exec/s:") r = $(i + 1) } END { print r }' "$log")
  if [ "$(cat "build/fuzz/findings/$t.status")" = 0 ]; then
    echo "fuzz $t: ${runs:-?} runs in ${seconds} s, ${rate:-?} exec/s, no finding"
  else
    echo "fuzz $t: FINDING after ${runs:-?} runs; see $log and build/fuzz/findings/$t/"
    status=1
  fi
done
exit $status
