#!/usr/bin/python3
"""What a screen reader finds of one program over AT-SPI, from outside it.

    helper_atspi_tree.py <pid> <name>

Finds the program with that process id among the applications the desktop's
accessibility registry knows, looks in it for the first object called <name>,
and prints that object and everything below it, one line each:

    <depth> <role> | <name> | <states>

with the states a player hears of (enabled, focusable, focused, selected,
read-only). Exits 1, saying why, when the program or the object is not found.
Only python3-dbus; every call is bounded by D-Bus's own timeout.
"""
import sys

import dbus

ACCESSIBLE = "org.a11y.atspi.Accessible"
STATES = {8: "enabled", 11: "focusable", 12: "focused", 23: "selected", 43: "read-only"}


def main(pid, wanted):
    address = dbus.SessionBus().get_object("org.a11y.Bus", "/org/a11y/bus").GetAddress(dbus_interface="org.a11y.Bus")
    bus = dbus.bus.BusConnection(address)

    def call(ref, method):
        return getattr(bus.get_object(ref[0], ref[1], introspect=False), method)(dbus_interface=ACCESSIBLE)

    def name(ref):
        return str(bus.get_object(ref[0], ref[1], introspect=False).Get(
            ACCESSIBLE, "Name", dbus_interface="org.freedesktop.DBus.Properties"))

    def states(ref):
        low, high = call(ref, "GetState")
        bits = int(low) | int(high) << 32
        return ",".join(word for bit, word in sorted(STATES.items()) if bits >> bit & 1)

    daemon = bus.get_object("org.freedesktop.DBus", "/org/freedesktop/DBus")
    apps = [ref for ref in call(("org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root"), "GetChildren")
            if int(daemon.GetConnectionUnixProcessID(ref[0], dbus_interface="org.freedesktop.DBus")) == pid]
    if not apps:
        sys.exit(f"no application of process {pid} on the accessibility bus")

    def find(ref, depth=0):
        if name(ref) == wanted:
            return ref
        if depth > 12:
            return None
        for child in call(ref, "GetChildren"):
            found = find(child, depth + 1)
            if found:
                return found
        return None

    top = find(apps[0])
    if not top:
        sys.exit(f"no object called {wanted!r} in process {pid}")

    def show(ref, depth):
        print(f"{depth} {call(ref, 'GetRoleName')} | {name(ref)} | {states(ref)}")
        for child in call(ref, "GetChildren"):
            show(child, depth + 1)

    show(top, 0)


if __name__ == "__main__":
    main(int(sys.argv[1]), sys.argv[2])
