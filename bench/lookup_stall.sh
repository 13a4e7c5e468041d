#!/usr/bin/env bash
# Runs bench_lookup where name look-ups hang as on a network whose DNS server
# never answers: in private user, network, mount and UTS namespaces (no root
# needed), /etc/resolv.conf names a server on 127.0.0.1 that reads every query
# and answers none, and the host is called vk-bench.example, which only DNS
# could know. The system's resolver then gives up after its own time-outs.
#
# Usage: bench/lookup_stall.sh [build/bench/bench_lookup] [benchmark options...]
set -euo pipefail
bench="$(realpath "${1:-build/bench/bench_lookup}")"
shift || true
command -v unshare >/dev/null || { echo "SKIPPED: no unshare"; exit 77; }
work="$(mktemp -d /tmp/vierkolom-lookup.XXXXXX)"
trap 'rm -rf "$work"' EXIT
echo "nameserver 127.0.0.1" > "$work/resolv.conf"
cat > "$work/drop.py" <<'PY'
import socket
s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
s.bind(("127.0.0.1", 53))
print("dropping DNS queries", flush=True)
while True:
    s.recvfrom(4096)
PY
unshare -rnmu bash -c '
  set -euo pipefail
  ip link set lo up
  mount --bind "$1/resolv.conf" /etc/resolv.conf
  hostname vk-bench.example
  python3 "$1/drop.py" & dropper=$!
  trap "kill $dropper" EXIT
  sleep 1
  shift
  "$@"
' lookup "$work" "$bench" "$@"
