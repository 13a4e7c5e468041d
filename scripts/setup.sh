#!/usr/bin/env bash
# Installs what building, playing and testing Vierkolom needs on Debian 12.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkgconf
  qt6-tools-dev qt6-l10n-tools
  qt6-base-dev qt6-base-dev-tools libgl-dev qt6-translations-l10n
  libbenchmark-dev clang libclang-rt-14-dev
  xvfb xauth xdotool imagemagick x11-utils
  netbase fonts-dejavu-core python3
  desktop-file-utils appstream dpkg-dev file lintian man-db
  libavahi-client-dev libdbus-1-dev avahi-daemon dbus-daemon iproute2
  dbus-bin at-spi2-core python3-dbus
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
