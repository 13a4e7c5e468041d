#!/usr/bin/env bash
# Installs what building and playing Vierkolom needs on Debian 12; with
# --tests, also what its tests, benchmarks and packaging checks need.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkgconf
  qt6-multimedia-dev
  qt6-tools-dev qt6-l10n-tools
  qt6-base-dev qt6-base-dev-tools libgl-dev qt6-translations-l10n
  netbase fonts-dejavu-core
  libavahi-client-dev libdbus-1-dev avahi-daemon dbus-daemon
  libminiupnpc-dev libnatpmp-dev
)
case "${1:-}" in
  "") ;;
  --tests)
    packages+=(
      libbenchmark-dev clang libclang-rt-14-dev
      xvfb xauth xdotool imagemagick x11-utils python3
      desktop-file-utils appstream dpkg-dev file lintian man-db
      iproute2 dbus-bin at-spi2-core python3-dbus
      miniupnpd-nftables nftables miniupnpc natpmpc
    )
    ;;
  *)
    echo "usage: $0 [--tests]" >&2
    exit 2
    ;;
esac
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
