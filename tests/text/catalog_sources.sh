#!/usr/bin/env bash
# Qt's own extractor finds no text outside the catalog: lupdate reads the
# program's sources (window designs, and Caption(window, key) taken as Qt's
# translate(context, source)) into a scratch file, and every key it finds
# must be in the reference file, translations/vierkolom_nl.ts. A text typed
# straight into a design or a tr() call, or a key the catalog lacks, fails.
# Usage: catalog_sources.sh <lupdate> <source folder>
set -euo pipefail
lupdate=$1
src=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$src"
"$lupdate" -silent -no-obsolete -locations none -tr-function-alias translate+=Caption \
  app board game net controls text platform -ts "$scratch/found.ts" 2>"$scratch/lupdate.err" || {
  cat "$scratch/lupdate.err" >&2
  exit 1
}
exec python3 - "$scratch/found.ts" translations/vierkolom_nl.ts <<'PY'
import sys
import xml.etree.ElementTree as ET

def messages(path):
    out = set()
    for ctx in ET.parse(path).getroot().iter("context"):
        name = ctx.findtext("name")
        for m in ctx.iter("message"):
            out.add((name, m.findtext("source"), m.findtext("comment") or ""))
    return out

found, catalog = messages(sys.argv[1]), messages(sys.argv[2])
keys = {(c, s) for c, s, _ in catalog}
# A design names a key without the object that picks its text (":byline" on
# two labels): any text of that window for that key will do.
outside = sorted(m for m in found if m not in catalog and not (m[2] == "" and m[:2] in keys))
for context, source, object in outside:
    print(f"not in the catalog: {context} {source!r}" + (f" ({object})" if object else ""))
print(f"{len(found)} texts found by lupdate, {len(outside)} outside the catalog")
sys.exit(1 if outside or not found else 0)
PY
