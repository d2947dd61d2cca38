#!/usr/bin/env bash
# The patient layout generator writes its header from a copy of the art as committed, and
# refuses, naming the file, when a piece picture is not the one its tables draw.
set -euo pipefail
src=$(cd "$(dirname "$0")/../../../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/tools" "$work/content/art"
cp -r "$src/tools/artgen" "$work/tools/"
cp -r "$src/content/art/patients" "$src/content/art/palette.md" "$work/content/art/"
gen="$work/tools/artgen/patients/layout_data.py"

python3 -B "$gen" "$work/out/PatientLayout.h"
grep -q 'inline constexpr Layout kBear{' "$work/out/PatientLayout.h" || { echo "no bear layout written"; exit 1; }
grep -q '\.earLeft = {{-69, -252, 118, 136}, -70, -220, true, 1, true}' "$work/out/PatientLayout.h" ||
  { echo "the cat's left ear is not where patients.py cuts it"; exit 1; }

# A picture edited by hand (or a table changed without the art written again).
sed -i 's/width="118"/width="120"/' "$work/content/art/patients/cat_ear_left.svg"
rm "$work/out/PatientLayout.h"
if python3 -B "$gen" "$work/out/PatientLayout.h" 2>"$work/err"; then
  echo "a stale piece picture was accepted"; exit 1
fi
grep -q 'content/art/patients/cat_ear_left.svg' "$work/err" || { echo "the stale picture is not named:"; cat "$work/err"; exit 1; }
[ ! -e "$work/out/PatientLayout.h" ] || { echo "a header was written from stale art"; exit 1; }
echo "layout_data: header written from the art, stale art refused"
