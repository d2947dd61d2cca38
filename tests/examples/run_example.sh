#!/usr/bin/env bash
# Runs one example script headless from a fresh store and checks the promise its
# comment lines make:
#   # args: --seed N --seconds S ...   the command line (first line of the file)
#   # expect log: REGEX                a log line matches (grep -E)
#   # expect log count N: REGEX        exactly N log lines match
#   # expect store: KEY OP VALUE       after the run the store holds KEY with OP one
#                                      of = >= <= (>= and <= compare numbers)
# Usage: run_example.sh GAME_BINARY EXAMPLE_FILE
set -uo pipefail
game=$1
example=$2
name=$(basename "$example" .txt)

first=$(head -n 1 "$example")
case "$first" in
  "# args:"*) ;;
  *) echo "$name: the first line must be '# args: ...'"; exit 1 ;;
esac
# Split the args line the way a shell would (quotes group words), without running it.
mapfile -d '' args < <(printf '%s' "${first#\# args:}" | xargs printf '%s\0')

work=$(mktemp -d "/tmp/example-$name.XXXXXX")
trap 'rm -rf "$work"' EXIT
store="$work/store.db"
log="$work/log.txt"

"$game" --headless --store "$store" --script "$example" "${args[@]}" >"$log" 2>&1
status=$?
if [ "$status" -ne 0 ]; then
  echo "$name: the run exited with status $status; its last lines:"
  tail -n 20 "$log"
  exit 1
fi
"$game" --dump-store --store "$store" >"$work/store.txt" 2>&1 || {
  echo "$name: --dump-store failed:"; cat "$work/store.txt"; exit 1; }

failures=0
checks=0
fail() { echo "$name: $*"; failures=$((failures + 1)); }

while IFS= read -r line; do
  case "$line" in
    "# expect log count "*)
      rest=${line#\# expect log count }
      want=${rest%%:*}
      regex=${rest#*: }
      checks=$((checks + 1))
      got=$(grep -Ec -- "$regex" "$log")
      [ "$got" = "$want" ] || fail "expected $want log lines matching '$regex', found $got"
      ;;
    "# expect log: "*)
      regex=${line#\# expect log: }
      checks=$((checks + 1))
      grep -Eq -- "$regex" "$log" || fail "no log line matches '$regex'"
      ;;
    "# expect store: "*)
      read -r key op value <<<"${line#\# expect store: }"
      checks=$((checks + 1))
      actual=$(awk -F'\t' -v k="$key" '$1 == k { print $3; exit }' "$work/store.txt")
      if ! grep -q -P "^\Q$key\E\t" "$work/store.txt"; then
        fail "the store has no key $key"
        continue
      fi
      case "$op" in
        "=") [ "$actual" = "$value" ] || fail "store $key is '$actual', expected '$value'" ;;
        ">=") awk -v a="$actual" -v b="$value" 'BEGIN { exit !(a + 0 >= b + 0) }' ||
                fail "store $key is $actual, expected at least $value" ;;
        "<=") awk -v a="$actual" -v b="$value" 'BEGIN { exit !(a + 0 <= b + 0) }' ||
                fail "store $key is $actual, expected at most $value" ;;
        *) fail "unknown comparison '$op' in: $line" ;;
      esac
      ;;
  esac
done <"$example"

if [ "$checks" -eq 0 ]; then
  echo "$name: the example promises nothing (no '# expect' lines)"
  exit 1
fi
if [ "$failures" -ne 0 ]; then
  echo "--- last lines of the log ---"
  tail -n 30 "$log"
  exit 1
fi
echo "$name: $checks checks passed"
