#!/usr/bin/env bash
# Runs a command beside a small local network of its own: two network
# namespaces joined by a veth pair, each with its own system D-Bus and its own
# avahi-daemon, so that two copies of the program find each other by DNS-SD as
# on a home network. Everything is taken down again, also on failure.
#
# Usage: netns.sh <command> [<argument>...]
# The command finds in its environment:
#   VK_NS_A, VK_NS_B      the namespaces' names
#   VK_BUS_A, VK_BUS_B    their system bus addresses (for DBUS_SYSTEM_BUS_ADDRESS)
#   VK_ADDR_A, VK_ADDR_B  their IPv4 addresses
#   VK_PID_AVAHI_A, VK_PID_AVAHI_B  the daemons' process ids
# Exits 77 (skipped) when it cannot build the network: not root, no `ip netns`,
# no dbus-daemon or avahi-daemon.
set -euo pipefail

skip() { echo "SKIPPED: $*"; exit 77; }
[ "$(id -u)" -eq 0 ] || skip "needs root to make network namespaces"
command -v ip >/dev/null || skip "no ip (iproute2)"
command -v dbus-daemon >/dev/null || skip "no dbus-daemon"
command -v avahi-daemon >/dev/null || skip "no avahi-daemon"
ip netns list >/dev/null 2>&1 || skip "ip netns is not available here"

tag="vk$$"
work="$(mktemp -d "/tmp/vierkolom-netns.XXXXXX")"
ns_a="${tag}a" ns_b="${tag}b"
pids=()
made_run_dir=""

cleanup() {
  local status=$?
  for pid in "${pids[@]}"; do
    kill -CONT "$pid" 2>/dev/null || true
    kill "$pid" 2>/dev/null || true
  done
  for pid in "${pids[@]}"; do
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$pid" 2>/dev/null || true
  done
  ip netns del "$ns_a" 2>/dev/null || true
  ip netns del "$ns_b" 2>/dev/null || true
  [ -z "$made_run_dir" ] || rmdir /run/avahi-daemon 2>/dev/null || true
  rm -rf "$work"
  exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

ip netns add "$ns_a" || skip "cannot make a network namespace here"
ip netns add "$ns_b"
# A private range, picked at random so that two runs at once do not meet.
net="10.$((RANDOM % 200 + 40)).$((RANDOM % 250 + 1))"
ip link add "${tag}x" type veth peer name "${tag}y"
ip link set "${tag}x" netns "$ns_a"
ip link set "${tag}y" netns "$ns_b"
for side in a b; do
  ns="${tag}${side}"
  dev="${tag}x"; [ "$side" = b ] && dev="${tag}y"
  host=1; [ "$side" = b ] && host=2
  ip -n "$ns" link set lo up
  ip -n "$ns" addr add "$net.$host/24" dev "$dev"
  ip -n "$ns" link set "$dev" up multicast on

  dir="$work/$side"
  mkdir -p "$dir"
  cat > "$dir/bus.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>system</type>
  <listen>unix:path=$dir/bus.sock</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/>
    <allow own="*"/>
    <allow send_destination="*"/>
    <allow receive_sender="*"/>
  </policy>
</busconfig>
CONF
  cat > "$dir/avahi.conf" <<CONF
[server]
host-name=vierkolom-$side
use-ipv4=yes
use-ipv6=yes
allow-interfaces=$dev
enable-dbus=yes
[wide-area]
enable-wide-area=no
[publish]
publish-hinfo=no
publish-workstation=no
publish-aaaa-on-ipv4=no
publish-a-on-ipv6=no
[reflector]
[rlimits]
CONF
  ip netns exec "$ns" dbus-daemon --config-file="$dir/bus.conf" --nofork --nopidfile >"$dir/bus.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do [ -S "$dir/bus.sock" ] && break; sleep 0.05; done
  [ -S "$dir/bus.sock" ] || { echo "the D-Bus daemon in $ns did not start:"; cat "$dir/bus.log"; exit 1; }

  # avahi-daemon keeps its pid file and socket in /run/avahi-daemon: each gets
  # its own, in the mount namespace that `ip netns exec` makes for it.
  if [ ! -d /run/avahi-daemon ]; then mkdir -p /run/avahi-daemon; made_run_dir=1; fi
  ip netns exec "$ns" env DBUS_SYSTEM_BUS_ADDRESS="unix:path=$dir/bus.sock" sh -c \
    'mount -t tmpfs vierkolom /run/avahi-daemon && exec avahi-daemon --no-chroot --no-drop-root --no-rlimits -f "$1"' \
    avahi "$dir/avahi.conf" >"$dir/avahi.log" 2>&1 &
  pids+=($!)
  printf -v "pid_$side" %s "$!"
done

export VK_NS_A="$ns_a" VK_NS_B="$ns_b"
export VK_BUS_A="unix:path=$work/a/bus.sock" VK_BUS_B="unix:path=$work/b/bus.sock"
export VK_ADDR_A="$net.1" VK_ADDR_B="$net.2"
export VK_PID_AVAHI_A="$pid_a" VK_PID_AVAHI_B="$pid_b"
# Both daemons up and on the bus before the command starts.
for side in a b; do
  for _ in $(seq 100); do grep -q "Server startup complete" "$work/$side/avahi.log" && break; sleep 0.05; done
  grep -q "Server startup complete" "$work/$side/avahi.log" || {
    echo "avahi-daemon $side did not start:"; cat "$work/$side/avahi.log"; exit 1; }
done
"$@"
