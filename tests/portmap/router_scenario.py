#!/usr/bin/env python3
"""Two home networks and an internet between them, in network namespaces of
this test's own, and two copies of the game playing across them.

  home A (Anna, listening) -- router A (NAT, miniupnpd) -- internet -- router B (NAT) -- home B (Bob)

The namespaces are joined only to each other by veth pairs: none to the
machine's interfaces, no route out. Every program of the test (both copies,
miniupnpd, the probes) runs inside them. The homes use the documentation range
203.0.113.0/24; router A's outer side and the internet carry 11.x addresses,
public-looking as miniupnpd requires and apart from the machine's own ranges.

Usage: router_scenario.py PEER_PROGRAM [CASE...]
Exits 77 (skipped) where it cannot build the networks: not root, no `ip
netns`, no miniupnpd, nft or upnpc.
"""
import os
import queue
import random
import re
import shutil
import socket
import subprocess
import sys
import tempfile
import threading
import time
from contextlib import contextmanager

SKIP = 77
HOME_A, ROUTER_A_IN = "203.0.113.2", "203.0.113.1"
HOME_B, ROUTER_B_IN = "203.0.113.18", "203.0.113.17"
OUTER_A, OUTER_B = "11.1.0.1", "11.2.0.1"
# IPv6 on home A's side only, in the documentation range: Anna's own address
# is what a pinhole opens; the internet reaches it without translation.
HOME_A6, ROUTER_A6_IN = "2001:db8:a::2", "2001:db8:a::1"
OUTER_A6, INTERNET_A6 = "2001:db8:1::1", "2001:db8:1::2"
INTERNET_A, INTERNET_B = "11.1.0.254", "11.2.0.254"
NOTICE_NONE = ":: Geen router gevonden die port"
VISITOR = ":: Er kwam een verbinding binnen die geen Vierkolom speelde"


def skip(why):
    print("SKIPPED: " + why)
    sys.exit(SKIP)


def run(*args, check=True, ns=None, timeout=20):
    cmd = (["ip", "netns", "exec", ns] if ns else []) + list(args)
    r = subprocess.run(cmd, capture_output=True, text=True, timeout=timeout)
    if check and r.returncode != 0:
        raise RuntimeError("%s failed: %s%s" % (" ".join(cmd), r.stdout, r.stderr))
    return r


class Networks:
    def __init__(self):
        self.tag = "vkpm%d" % (os.getpid() % 100000)
        self.names = {k: self.tag + k for k in ("ha", "ra", "in", "rb", "hb")}
        self.work = tempfile.mkdtemp(prefix="vierkolom-portmap.")
        self.daemon = None
        self.links = {k: ["lo"] for k in self.names}

    def ns(self, key):
        return self.names[key]

    def pair(self, a, b, name_a, name_b):
        run("ip", "link", "add", name_a, "type", "veth", "peer", "name", name_b)
        run("ip", "link", "set", name_a, "netns", self.ns(a))
        run("ip", "link", "set", name_b, "netns", self.ns(b))
        self.links[a].append(name_a)
        self.links[b].append(name_b)

    def address(self, key, dev, cidr):
        # No duplicate address detection: the address is usable at once.
        run("ip", "-n", self.ns(key), "addr", "add", cidr, "dev", dev, *(["nodad"] if ":" in cidr else []))
        run("ip", "-n", self.ns(key), "link", "set", dev, "up")

    def build(self):
        for key in self.names:
            if run("ip", "netns", "add", self.ns(key), check=False).returncode != 0:
                skip("cannot make a network namespace here")
            run("ip", "-n", self.ns(key), "link", "set", "lo", "up")
        t = self.tag
        self.pair("ha", "ra", t + "h", t + "r")
        self.pair("ra", "in", t + "o", t + "i")
        self.pair("rb", "in", t + "p", t + "j")
        self.pair("hb", "rb", t + "k", t + "s")
        self.address("ha", t + "h", HOME_A + "/28")
        self.address("ra", t + "r", ROUTER_A_IN + "/28")
        self.address("ra", t + "o", OUTER_A + "/24")
        self.address("in", t + "i", INTERNET_A + "/24")
        self.address("in", t + "j", INTERNET_B + "/24")
        self.address("rb", t + "p", OUTER_B + "/24")
        self.address("rb", t + "s", ROUTER_B_IN + "/28")
        self.address("hb", t + "k", HOME_B + "/28")
        self.address("ha", t + "h", HOME_A6 + "/64")
        self.address("ra", t + "r", ROUTER_A6_IN + "/64")
        self.address("ra", t + "o", OUTER_A6 + "/64")
        self.address("in", t + "i", INTERNET_A6 + "/64")
        run("ip", "-n", self.ns("ha"), "-6", "route", "add", "default", "via", ROUTER_A6_IN)
        run("ip", "-n", self.ns("ra"), "-6", "route", "add", "default", "via", INTERNET_A6)
        run("ip", "-n", self.ns("in"), "-6", "route", "add", HOME_A6 + "/64", "via", OUTER_A6)
        run("ip", "-n", self.ns("ha"), "route", "add", "default", "via", ROUTER_A_IN)
        run("ip", "-n", self.ns("hb"), "route", "add", "default", "via", ROUTER_B_IN)
        run("ip", "-n", self.ns("ra"), "route", "add", "default", "via", INTERNET_A)
        run("ip", "-n", self.ns("rb"), "route", "add", "default", "via", INTERNET_B)
        # SSDP's multicast goes out of home A towards its router.
        run("ip", "-n", self.ns("ha"), "route", "add", "239.0.0.0/8", "dev", t + "h")
        for key in ("ra", "in", "rb"):
            run("sh", "-c", "echo 1 > /proc/sys/net/ipv4/ip_forward", ns=self.ns(key))
        run("sh", "-c", "echo 1 > /proc/sys/net/ipv6/conf/all/forwarding", ns=self.ns("ra"))
        # Router B: translation only. Router A: translation, a firewall that
        # lets in only what miniupnpd opens, and the chains miniupnpd fills.
        self.nft("rb", """
table ip vknat {
  chain postrouting { type nat hook postrouting priority 100; policy accept; oifname "%sp" masquerade; }
}""" % t)
        self.nft("ra", """
table inet vkfilter {
  chain forward {
    type filter hook forward priority 0; policy drop;
    ct state established,related accept
    iifname "%(t)sr" accept
    jump miniupnpd
  }
  chain miniupnpd { }
}
table inet vknat {
  chain prerouting { type nat hook prerouting priority -100; policy accept; jump prerouting_miniupnpd; }
  chain postrouting { type nat hook postrouting priority 100; policy accept; jump postrouting_miniupnpd; oifname "%(t)so" masquerade; }
  chain prerouting_miniupnpd { }
  chain postrouting_miniupnpd { }
}""" % {"t": t})

    def nft(self, key, rules):
        path = os.path.join(self.work, key + ".nft")
        with open(path, "w") as f:
            f.write(rules)
        run("nft", "-f", path, ns=self.ns(key))

    def check_sealed(self):
        """Before any traffic: each namespace holds only its loopback and the
        test's veth ends, and no address of the machine's own."""
        own = run("ip", "-br", "addr").stdout
        for key in self.names:
            links = [l.split("@")[0].split()[0] for l in run("ip", "-br", "link", ns=self.ns(key)).stdout.splitlines()]
            if sorted(links) != sorted(self.links[key]):
                raise RuntimeError("namespace %s has links %s" % (key, links))
            for word in run("ip", "-br", "addr", ns=self.ns(key)).stdout.split():
                if "/" in word and word.split("/")[0] not in ("127.0.0.1", "::1") and word in own:
                    raise RuntimeError("namespace %s reuses the machine's address %s" % (key, word))

    def start_daemon(self, upnp=True, natpmp=True, secure=True):
        self.stop_daemon()
        t = self.tag
        conf = os.path.join(self.work, "miniupnpd.conf")
        with open(conf, "w") as f:
            f.write("""ext_ifname=%(t)so
listening_ip=%(t)sr
http_port=0
enable_upnp=%(upnp)s
enable_natpmp=%(natpmp)s
secure_mode=%(secure)s
system_uptime=yes
uuid=3f6b1c2e-8a4d-4e7b-9c1a-5d2e7f8a9b0c
allow 1024-65535 203.0.113.0/28 1024-65535
deny 0-65535 0.0.0.0/0 0-65535
upnp_table_name=vkfilter
upnp_nat_table_name=vknat
upnp_forward_chain=miniupnpd
upnp_nat_chain=prerouting_miniupnpd
upnp_nat_postrouting_chain=postrouting_miniupnpd
""" % {"t": t, "upnp": "yes" if upnp else "no", "natpmp": "yes" if natpmp else "no",
       "secure": "yes" if secure else "no"})
        log = open(os.path.join(self.work, "miniupnpd.log"), "a")
        self.daemon = subprocess.Popen(
            ["ip", "netns", "exec", self.ns("ra"), "miniupnpd", "-d", "-f", conf,
             "-P", os.path.join(self.work, "miniupnpd.pid")],
            stdout=log, stderr=subprocess.STDOUT)
        time.sleep(1.0)
        if self.daemon.poll() is not None:
            raise RuntimeError("miniupnpd ended: " + open(log.name).read())

    def stop_daemon(self):
        if self.daemon and self.daemon.poll() is None:
            self.daemon.terminate()
            try:
                self.daemon.wait(5)
            except subprocess.TimeoutExpired:
                self.daemon.kill()
                self.daemon.wait()
        self.daemon = None

    def mappings(self):
        """The TCP mappings router A holds, as upnpc in home A lists them."""
        r = run("upnpc", "-l", ns=self.ns("ha"), check=False, timeout=30)
        return [l for l in r.stdout.splitlines() if " TCP " in l and "->" in l]

    def teardown(self):
        self.stop_daemon()
        for key in self.names:
            subprocess.run(["ip", "netns", "del", self.ns(key)], capture_output=True)
        shutil.rmtree(self.work, ignore_errors=True)


class Peer:
    """One copy of the game, in a namespace, and what it said."""

    def __init__(self, nets, key, program, name):
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen", LANGUAGE="nl", LC_ALL="C.UTF-8")
        env.pop("VK_NO_GATEWAY", None)
        env["XDG_CONFIG_HOME"] = tempfile.mkdtemp(dir=nets.work)
        env["XDG_RUNTIME_DIR"] = env["XDG_CONFIG_HOME"]
        self.name = name
        self.p = subprocess.Popen(["ip", "netns", "exec", nets.ns(key), program, name], stdin=subprocess.PIPE,
                                  stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, env=env)
        self.lines = queue.Queue()
        self.seen = []
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.p.stdout:
            self.lines.put(line.rstrip("\n"))

    def send(self, command):
        self.p.stdin.write(command + "\n")
        self.p.stdin.flush()

    def wait(self, what, timeout=15.0):
        """The first line said (or said before) that starts with `what` (or
        that `what` accepts, when it is a function)."""
        fits = what if callable(what) else (lambda line: line.startswith(what))
        for line in self.seen:
            if fits(line):
                self.seen.remove(line)
                return line
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            try:
                line = self.lines.get(timeout=max(0.01, deadline - time.monotonic()))
            except queue.Empty:
                break
            if fits(line):
                return line
            self.seen.append(line)
        raise AssertionError("%s never said %r; said %s" % (self.name, what, self.seen[-12:]))

    def close(self):
        if self.p.poll() is None:
            try:
                self.send("quit")
                self.p.wait(5)
            except (BrokenPipeError, subprocess.TimeoutExpired):
                self.p.kill()
                self.p.wait()


@contextmanager
def copies(nets, program, *who):
    """Copies of the game, (name, namespace) each, closed whatever happens."""
    peers = [Peer(nets, key, program, name) for name, key in who]
    try:
        yield peers
    finally:
        for p in peers:
            p.close()


def anna_and_bob(nets, program):
    return copies(nets, program, ("Anna", "ha"), ("Bob", "hb"))


def probe(nets, port, payload):
    """From the internet: a scanner that closes at once, or sends junk."""
    code = ("import socket,sys\n"
            "s=socket.create_connection((sys.argv[1],int(sys.argv[2])),5)\n"
            "s.sendall(sys.argv[3].encode())\n"
            "s.close()\n")
    run(sys.executable, "-c", code, OUTER_A, str(port), payload, ns=nets.ns("in"))


def reaches6(nets, port, payload):
    """From the internet, over IPv6 to Anna's own address: whether the
    connection is made (the router's firewall drops what no pinhole lets in)."""
    code = ("import socket,sys\n"
            "try:\n"
            "    s=socket.create_connection((sys.argv[1],int(sys.argv[2])),2)\n"
            "except OSError:\n"
            "    sys.exit(1)\n"
            "s.sendall(sys.argv[3].encode())\n"
            "s.close()\n")
    return run(sys.executable, "-c", code, HOME_A6, str(port), payload, ns=nets.ns("in"), check=False).returncode == 0


def pinholes(nets, port):
    """Router A's firewall rules that let the internet in to `port`."""
    rules = run("nft", "list", "chain", "inet", "vkfilter", "miniupnpd", ns=nets.ns("ra")).stdout
    return [l for l in rules.splitlines() if "dport %d " % port in l]


def until(what, timeout=10.0):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if what():
            return True
        time.sleep(0.1)
    return False


def mapped(nets, port):
    return [m for m in nets.mappings() if ("%d->%s:" % (port, HOME_A)) in m.replace(" ", "")]


def play_a_little(anna, bob):
    """Names both ways, a move each, a chat line each way."""
    anna.wait("OPPONENT Bob")
    bob.wait("OPPONENT Anna")
    bob.send("move 4")
    anna.wait("BOARD 1")
    anna.send("move 3")
    bob.wait("BOARD 2")
    bob.send("chat hallo Anna")
    anna.wait("LOG Bob: hallo Anna")
    anna.send("chat hoi Bob")
    bob.wait("LOG Anna: hoi Bob")


def case_upnp(nets, program):
    nets.start_daemon()
    with anna_and_bob(nets, program) as (anna, bob):
        started = time.monotonic()
        anna.send("listen 4000")
        anna.wait("STATUS Status: Zoeken naar een connectie", 5)
        anna.wait("STATUS Status: Zoeken naar een connectie: van buiten %s op port 4000, hier " % OUTER_A)
        anna.wait("LOG :: De router heeft de port geopend: van buiten ben je te bereiken op %s op port 4000" % OUTER_A)
        print("external address shown after %.2f s" % (time.monotonic() - started))
        assert mapped(nets, 4000), nets.mappings()
        bob.send("connect %s 4000" % OUTER_A)
        play_a_little(anna, bob)
        assert until(lambda: not mapped(nets, 4000)), "the mapping outlived the accept: %s" % nets.mappings()


def case_natpmp(nets, program):
    nets.start_daemon(upnp=False)
    with anna_and_bob(nets, program) as (anna, bob):
        started = time.monotonic()
        anna.send("listen 4010")
        anna.wait("LOG :: De router heeft de port geopend: van buiten ben je te bereiken op %s op port 4010" % OUTER_A)
        print("external address by NAT-PMP after %.2f s" % (time.monotonic() - started))
        bob.send("connect %s 4010" % OUTER_A)
        play_a_little(anna, bob)


def case_no_gateway(nets, program):
    nets.stop_daemon()
    with copies(nets, program, ("Anna", "ha")) as (anna,):
        started = time.monotonic()
        anna.send("listen 4020")
        line = anna.wait("LOG " + NOTICE_NONE, 15)
        print("notice after %.2f s: %s" % (time.monotonic() - started, line))
        assert "Laat de ander zoeken" in line and "IPv6" in line, line
        # Listening goes on for the home network.
        with copies(nets, program, ("Bob", "ha")) as (local,):
            local.send("connect 127.0.0.1 4020")
            anna.wait("OPPONENT Bob")


def case_port_taken(nets, program):
    # Another host of home A already has outer port 4030.
    nets.start_daemon(secure=False)
    run("upnpc", "-a", "203.0.113.9", "4030", "4030", "TCP", ns=nets.ns("ha"), timeout=30)
    with anna_and_bob(nets, program) as (anna, bob):
        anna.send("listen 4030")
        line = anna.wait("LOG :: Port 4030 is op de router al in gebruik door een andere computer")
        # The port given, named before anything the line may add (the pinhole).
        given = int(re.search(r"de router gaf port (\d+)", line).group(1))
        assert given != 4030, line
        anna.wait("STATUS Status: Zoeken naar een connectie: van buiten %s op port %d, hier " % (OUTER_A, given))
        bob.send("connect %s %d" % (OUTER_A, given))
        play_a_little(anna, bob)


def case_scanners(nets, program):
    nets.start_daemon()
    with anna_and_bob(nets, program) as (anna, bob):
        anna.send("listen 4040")
        anna.wait("LOG :: De router heeft de port geopend")
        probe(nets, 4040, "")
        anna.wait("LOG " + VISITOR)
        probe(nets, 4040, "GET / HTTP/1.0\r\n\r\n")
        anna.wait("LOG " + VISITOR)
        assert mapped(nets, 4040), "a visitor took the mapping with it"
        bob.send("connect %s 4040" % OUTER_A)
        play_a_little(anna, bob)


def case_invitation(nets, program):
    nets.start_daemon()
    with anna_and_bob(nets, program) as (anna, bob):
        anna.send("listen 4050")
        anna.wait("LOG :: De router heeft de port geopend")
        anna.send("invite")
        link = anna.wait("INVITE").split(" ", 1)[1]
        assert link == "vierkolom://%s:4050" % OUTER_A, link
        bob.send("paste " + link)
        dialog = bob.wait("DIALOG")
        assert dialog == "DIALOG %s 4050" % OUTER_A, dialog
        play_a_little(anna, bob)


def case_removed(nets, program):
    nets.start_daemon()
    with copies(nets, program, ("Anna", "ha")) as (anna,):
        anna.send("listen 4060")
        anna.wait("LOG :: De router heeft de port geopend")
        assert mapped(nets, 4060)
        anna.send("stop")
        assert until(lambda: not mapped(nets, 4060)), "Stop met zoeken left %s" % nets.mappings()
        anna.send("listen 4061")
        anna.wait("LOG :: De router heeft de port geopend")
        assert mapped(nets, 4061)
        anna.send("quit")
        anna.wait("GONE", 5)
        assert not mapped(nets, 4061), "closing the window left %s" % nets.mappings()


def case_pinhole(nets, program):
    nets.start_daemon()
    with copies(nets, program, ("Anna", "ha")) as (anna,):
        assert not pinholes(nets, 4070), "a pinhole before anyone asked"
        anna.send("listen 4070")
        anna.wait(lambda line: line.startswith("LOG :: De router heeft de port geopend") and
                  line.endswith("Over IPv6 ook bereikbaar op [%s]:4070." % HOME_A6))
        assert pinholes(nets, 4070), "no pinhole in the firewall"
        # A visitor over IPv6 comes through the pinhole, and is sent away as any.
        assert reaches6(nets, 4070, "GET / HTTP/1.0\r\n\r\n"), "the pinhole does not let the internet in"
        anna.wait("LOG " + VISITOR)
        anna.send("stop")
        assert until(lambda: not pinholes(nets, 4070)), "Stop met zoeken left the pinhole open"


CASES = {"upnp": case_upnp, "pinhole": case_pinhole, "no-gateway": case_no_gateway, "scanners": case_scanners, "removed": case_removed,
         "natpmp": case_natpmp, "port-taken": case_port_taken, "invitation": case_invitation}


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    program = sys.argv[1]
    wanted = sys.argv[2:] or list(CASES)
    if os.geteuid() != 0:
        skip("needs root to make network namespaces")
    for tool in ("ip", "nft", "miniupnpd", "upnpc"):
        if not shutil.which(tool):
            skip("no %s (packages iproute2, nftables, miniupnpd-nftables, miniupnpc)" % tool)
    if subprocess.run(["ip", "netns", "list"], capture_output=True).returncode != 0:
        skip("ip netns is not available here")
    nets = Networks()
    failed = []
    try:
        nets.build()
        nets.check_sealed()
        for name in wanted:
            try:
                CASES[name](nets, program)
                print("PASS   : " + name)
            except Exception as e:  # every case runs; each failure is named
                failed.append(name)
                print("FAIL!  : %s: %s" % (name, e))
    finally:
        log = os.path.join(nets.work, "miniupnpd.log")
        if failed and os.path.exists(log):
            print("--- miniupnpd ---\n" + open(log).read()[-3000:])
        nets.teardown()
    print("%d passed, %d failed" % (len(wanted) - len(failed), len(failed)))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
