#!/usr/bin/env bash
# Builds the Debian package from a finished build and checks it as Debian's
# games team would before an upload: lintian with no error and no warning,
# the programs in /usr/games, manual pages that render without a warning,
# programs that answer --help and --version without a display, one version
# everywhere, and a per-user `cmake --install` that keeps bin/.
#   usage: check_package.sh <build-dir> <source-dir> <version>
set -euo pipefail
build=$(realpath "$1")
source=$(realpath "$2")
version=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

"${CPACK:-cpack}" --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; echo "FAIL: cpack"; exit 1; }
deb=$(ls "$work"/out/vierkolom_*.deb)
echo "package: $(basename "$deb")"

# Lintian, at its default profile; an info or a pedantic hint is no failure.
if ! lintian --fail-on error,warning --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1; then
  fail "lintian"
fi
grep -v "running with root privileges" "$work/lintian.log" || true

dpkg-deb -x "$deb" "$work/root"
for program in vierkolom vierkolom-solve; do
  [ -x "$work/root/usr/games/$program" ] || fail "/usr/games/$program missing"
done
[ ! -e "$work/root/usr/bin" ] || fail "the package still has /usr/bin"
[ "$(dpkg-deb -f "$deb" Recommends)" = "avahi-daemon" ] || fail "Recommends is not avahi-daemon"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the package's version is not $version"

# Every page renders at 80 columns without a warning from man or groff.
for page in vierkolom.6 vierkolom-solve.6; do
  installed="$work/root/usr/share/man/man6/$page.gz"
  [ -f "$installed" ] || { fail "$page.gz not installed"; continue; }
  warnings=$(MANWIDTH=80 man --warnings -l "$installed" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "man $page: $warnings"
done

# The packaged (stripped) programs answer without a display or a network.
for program in vierkolom vierkolom-solve; do
  for option in --help --version; do
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$work/root/usr/games/$program" "$option" 2>"$work/err") ||
      fail "$program $option: exit $?"
    [ -n "$out" ] && [ ! -s "$work/err" ] || fail "$program $option: nothing on stdout or something on stderr"
  done
  [ "$("$work/root/usr/games/$program" --version)" = "$program $version" ] || fail "$program --version"
done

# Every option the programs know is in their manual page.
page_text() { MANWIDTH=200 man -l "$work/root/usr/share/man/man6/$1.6.gz" 2>/dev/null; }
for program in vierkolom vierkolom-solve; do
  for option in $("$work/root/usr/games/$program" --help | grep -o -- '--[a-z][a-z-]*' | sort -u); do
    page_text "$program" | grep -q -- "$option" || fail "$program(6) does not name $option"
  done
done

# One version in the changelog, the AppStream releases and the manual pages.
metainfo="$source/packaging/nl.vierkolom.Vierkolom.metainfo.xml"
head -1 "$source/changelog" | grep -q "^vierkolom ($version) " || fail "changelog's last entry is not $version"
grep -o '<release version="[^"]*"' "$metainfo" | head -1 | grep -q "\"$version\"" ||
  fail "the AppStream file's newest release is not $version"
for version_in_changelog in $(grep -o '^vierkolom ([^)]*)' "$source/changelog" | tr -d '()' | cut -d' ' -f2); do
  grep -q "<release version=\"$version_in_changelog\"" "$metainfo" ||
    fail "no AppStream release for $version_in_changelog"
done
for page in "$source"/packaging/man/*.6; do
  grep -q "^\.TH .*\"Vierkolom $version\"" "$page" || fail "$(basename "$page") does not say Vierkolom $version"
done
# The screenshots named in the AppStream file are the ones docs/screenshots/ holds.
for shot in $(grep -o 'screenshots/[^<]*\.png' "$metainfo"); do
  [ -f "$source/docs/$shot" ] || fail "AppStream names $shot, which docs/ does not have"
done

# For one user, the same build installs into bin/.
cmake --install "$build" --prefix "$work/user" >/dev/null
[ -x "$work/user/bin/vierkolom" ] && [ -x "$work/user/bin/vierkolom-solve" ] || fail "cmake --install: no bin/"
[ ! -e "$work/user/games" ] || fail "cmake --install for one user made games/"

[ "$failures" -eq 0 ] && echo "ok: package, pages and metadata" || exit 1
