#!/usr/bin/env python3
"""Time from publishing a game in one namespace until it is found in the other:
run beside netns.sh's network.

    tests/discovery/netns.sh python3 bench/discovery_latency.py build/bench/bench_discovery [runs]
"""
import os
import statistics
import subprocess
import sys
import time


def start(side, binary, mode):
    return subprocess.Popen(["ip", "netns", "exec", os.environ[f"VK_NS_{side}"], "env",
                             f"DBUS_SYSTEM_BUS_ADDRESS={os.environ[f'VK_BUS_{side}']}", "QT_QPA_PLATFORM=offscreen",
                             binary, mode], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, bufsize=1)


def wait_line(proc, prefix, name, timeout=30):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        line = proc.stdout.readline()
        if not line:
            break
        parts = line.split(maxsplit=2)
        if parts[0] == prefix and parts[2].strip() == name:
            return int(parts[1])
    raise SystemExit(f"no '{prefix} {name}' within {timeout} s")


def main(binary, runs):
    publisher, browser = start("A", binary, "publish"), start("B", binary, "browse")
    time.sleep(2)  # both clients running before the first game
    times = []
    try:
        for i in range(runs):
            name = f"Speler {i}"
            publisher.stdin.write(name + "\n")
            published = wait_line(publisher, "published", name)
            found = wait_line(browser, "found", name)
            times.append((found - published) / 1e6)
            publisher.stdin.write("-\n")
            time.sleep(1.5)  # the withdrawal reaches the other side before the next name
    finally:
        publisher.kill()
        browser.kill()
    times.sort()
    p99 = times[min(len(times) - 1, int(round(0.99 * (len(times) - 1))))]
    print(f"runs {len(times)}  median {statistics.median(times):.0f} ms  p99 {p99:.0f} ms  "
          f"min {times[0]:.0f} ms  max {times[-1]:.0f} ms")


if __name__ == "__main__":
    main(sys.argv[1], int(sys.argv[2]) if len(sys.argv) > 2 else 20)
