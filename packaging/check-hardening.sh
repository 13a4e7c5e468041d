#!/usr/bin/env bash
# Checks that programs carry Debian's hardening the way lintian judges a
# package (hardening-no-relro, hardening-no-bindnow,
# hardening-no-fortify-functions), and the stack protector besides:
# read-only relocations, immediate binding, and no C library function that has
# a fortified (_chk) form used only in its plain form. Which functions have
# such a form is lintian's own list, where lintian is installed.
#   usage: packaging/check-hardening.sh <program>...
set -euo pipefail
[ $# -gt 0 ] || { echo "usage: $0 <program>..."; exit 2; }
fortifiable=/usr/share/lintian/data/binaries/hardened-functions
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
for program in "$@"; do
  name=$(basename "$program")
  readelf -lW "$program" | grep -q GNU_RELRO || fail "$name: no read-only relocations (-z relro)"
  readelf -dW "$program" | grep -Eq '\(FLAGS_1\).* NOW' || fail "$name: not bound at start (-z now)"
  # The functions the program takes from a library, without their versions.
  imported=$(readelf --dyn-syms -W "$program" | awk '$7 == "UND" { sub(/@.*/, "", $8); print $8 }' | sort -u)
  grep -qx '__stack_chk_fail' <<<"$imported" || fail "$name: no stack protector (-fstack-protector-strong)"
  if [ -r "$fortifiable" ]; then
    known=$(grep -v '^#' "$fortifiable" | grep -v '^$' | sort -u)
    plain=$(comm -12 <(echo "$known") <(echo "$imported"))
    checked=$(comm -12 <(echo "$known") <(sed -n 's/^__\(.*\)_chk$/\1/p' <<<"$imported" | sort -u))
    if [ -n "$plain" ] && [ -z "$checked" ]; then
      fail "$name: no fortified function (_FORTIFY_SOURCE), only plain ones: $(echo $plain)"
    fi
  else
    echo "note: $fortifiable missing (lintian): fortified functions not checked"
  fi
done
[ "$failures" -eq 0 ] && echo "hardened: $*"
exit $((failures > 0))
