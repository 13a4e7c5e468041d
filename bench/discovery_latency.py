#!/usr/bin/env python3
"""Discovery measured across netns.sh's two namespaces.

Time from publishing a game in one namespace until it is found in the other,
alone or behind N games that never resolve (published before it, on the same
side):

    tests/discovery/netns.sh python3 bench/discovery_latency.py build/bench/bench_discovery [runs] [--bad N]

The window's longest stall (a ping every 20 ms) while it listens, stops
listening, takes a caller and closes, with its daemon running, hung (kill -STOP: the bus
takes the calls, nobody answers) and then absent (killed):

    tests/discovery/netns.sh python3 bench/discovery_latency.py build/bench/bench_discovery --stalls
"""
import argparse
import os
import signal
import statistics
import subprocess
import sys
import time


def start(side, binary, *mode):
    return subprocess.Popen(["ip", "netns", "exec", os.environ[f"VK_NS_{side}"], "env",
                             f"DBUS_SYSTEM_BUS_ADDRESS={os.environ[f'VK_BUS_{side}']}", "QT_QPA_PLATFORM=offscreen",
                             binary, *mode], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, bufsize=1)


def wait_line(proc, prefix, name=None, timeout=30):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        line = proc.stdout.readline()
        if not line:
            break
        parts = line.split(maxsplit=2)
        if parts and parts[0] == prefix and (name is None or parts[2].strip() == name):
            return line
    raise SystemExit(f"no '{prefix} {name or ''}' within {timeout} s")


def latency(binary, runs, bad):
    ghosts = None
    if bad:
        ghosts = start("A", binary, "publish-bad", str(bad))
        wait_line(ghosts, "published-bad", timeout=120)
    publisher, browser = start("A", binary, "publish"), start("B", binary, "browse")
    # Both clients running before the first game (and the browser busy with
    # the ghosts, when there are any).
    time.sleep(2)
    times = []
    try:
        for i in range(runs):
            name = f"Speler {i}"
            publisher.stdin.write(name + "\n")
            published = int(wait_line(publisher, "published", name).split()[1])
            found = int(wait_line(browser, "found", name, timeout=300).split()[1])
            times.append((found - published) / 1e6)
            print(f"  {name}: {times[-1]:.0f} ms", flush=True)
            publisher.stdin.write("-\n")
            time.sleep(1.5)  # the withdrawal reaches the other side before the next name
    finally:
        for p in (publisher, browser, ghosts):
            if p:
                p.kill()
    times.sort()
    p99 = times[min(len(times) - 1, int(round(0.99 * (len(times) - 1))))]
    print(f"behind {bad} unresolvable: runs {len(times)}  median {statistics.median(times):.0f} ms  "
          f"p99 {p99:.0f} ms  min {times[0]:.0f} ms  max {times[-1]:.0f} ms")


def stalls(binary, state):
    daemon = int(os.environ["VK_PID_AVAHI_B"])
    window = start("B", binary, "stalls")
    try:
        print(wait_line(window, "ready").strip(), flush=True)
        if state == "hung":
            os.kill(daemon, signal.SIGSTOP)
        elif state == "absent":
            os.kill(daemon, signal.SIGKILL)
        window.stdin.write("go\n")
        window.stdin.flush()
        for _ in range(4):
            print(f"  daemon {state}: {wait_line(window, 'stall').strip()}", flush=True)
        wait_line(window, "closed")
        closed = time.monotonic()
        window.stdin.close()
        window.wait(timeout=30)
        print(f"  daemon {state}: process ended {1000 * (time.monotonic() - closed):.0f} ms after the window closed")
    finally:
        window.kill()
        if state == "hung":
            os.kill(daemon, signal.SIGCONT)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("binary")
    parser.add_argument("runs", nargs="?", type=int, default=20)
    parser.add_argument("--bad", type=int, default=0, help="unresolvable games published first")
    parser.add_argument("--stalls", action="store_true")
    args = parser.parse_args()
    if args.stalls:
        stalls(args.binary, "running")
        stalls(args.binary, "hung")
        stalls(args.binary, "absent")  # last: the daemon does not come back
    else:
        latency(args.binary, args.runs, args.bad)


if __name__ == "__main__":
    main()
