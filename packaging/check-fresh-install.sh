#!/usr/bin/env bash
# Checks the Debian package the way a new player meets it: a fresh Debian 12
# system (debootstrap, as root), the package installed with apt, and the game
# started through its desktop entry under Xvfb. Leaves a screenshot behind.
#   usage: packaging/check-fresh-install.sh build/vierkolom_1.0.0_amd64.deb [root-dir]
# The X display inside is $VK_DISPLAY (default :77); the chroot shares the
# host's processes, so only what this script started is ended, by its id.
set -euo pipefail
deb=$(realpath "$1")
root=${2:-/tmp/vierkolom-fresh}
[ "$(id -u)" -eq 0 ] || { echo "run as root (debootstrap and chroot)"; exit 2; }
command -v debootstrap >/dev/null || apt-get install -y -qq debootstrap

[ -x "$root/usr/bin/apt-get" ] || debootstrap --variant=minbase bookworm "$root" http://deb.debian.org/debian
cp /etc/resolv.conf "$root/etc/resolv.conf"
cp "$deb" "$root/tmp/vierkolom.deb"
mount -t proc proc "$root/proc"
trap 'umount "$root/proc" || true' EXIT

# A player's PATH, as Debian's /etc/profile gives it: /usr/games is on it.
chroot "$root" env PATH=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games DISPLAY="${VK_DISPLAY:-:77}" bash -euc '
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    /tmp/vierkolom.deb xvfb xauth imagemagick xdotool libglib2.0-bin procps >/dev/null
  # Both programs in /usr/games, answering in a terminal before any display exists.
  [ "$(command -v vierkolom)" = /usr/games/vierkolom ] || { echo "vierkolom is not /usr/games/vierkolom"; exit 1; }
  [ "$(command -v vierkolom-solve)" = /usr/games/vierkolom-solve ] || { echo "vierkolom-solve is not in /usr/games"; exit 1; }
  env -u DISPLAY vierkolom --version
  env -u DISPLAY vierkolom --help >/dev/null
  echo 4 | vierkolom-solve --move 7
  for f in copyright changelog.gz; do [ -f /usr/share/doc/vierkolom/$f ] || { echo "no /usr/share/doc/vierkolom/$f"; exit 1; }; done
  for p in vierkolom vierkolom-solve; do [ -f /usr/share/man/man6/$p.6.gz ] || { echo "no manual page for $p"; exit 1; }; done
  Xvfb "$DISPLAY" -screen 0 1024x768x24 >/dev/null 2>&1 &
  xvfb=$!
  trap "kill \$xvfb 2>/dev/null || true" EXIT
  for i in $(seq 50); do xdotool getactivewindow >/dev/null 2>&1 && break; xdpyinfo >/dev/null 2>&1 && break; sleep 0.2; done
  gio launch /usr/share/applications/nl.vierkolom.Vierkolom.desktop >/dev/null 2>&1 &
  for i in $(seq 100); do xdotool search --name "^Naam" >/dev/null 2>&1 && break; sleep 0.2; done
  xdotool search --name "^Naam" >/dev/null || { echo "the name prompt did not appear"; exit 1; }
  xdotool key Return
  for i in $(seq 100); do xdotool search --name "^Vierkolom$" >/dev/null 2>&1 && break; sleep 0.2; done
  sleep 0.5
  import -window root /tmp/fresh-install.png
  # The strip left of the first column of holes is the blue board.
  wid=$(xdotool search --name "^Vierkolom$" | head -1)
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  pixel=$(convert /tmp/fresh-install.png -format "%[pixel:p{$((X + 3)),$((Y + 60))}]" info:)
  game=$(xdotool getwindowpid "$wid")
  kill "$game" 2>/dev/null || true
  case "$pixel" in srgb\(0,0,255\)|blue) echo "ok: installed, started from the desktop entry, board shown";;
    *) echo "unexpected colour $pixel where the board should be"; exit 1;; esac
'
cp "$root/tmp/fresh-install.png" ./fresh-install.png
echo "screenshot: $(pwd)/fresh-install.png"
