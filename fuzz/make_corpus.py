#!/usr/bin/env python3
"""Writes the fuzzer's seed inputs into corpus/: valid packets of every kind,
the other forms a sender may use, and a few cut or damaged streams."""
import os
import struct

TAG = b"VKIN1000"


def integer(v):
    if -128 <= v <= 127:
        return b"\x02" + struct.pack("<b", v)
    if -32768 <= v <= 32767:
        return b"\x03" + struct.pack("<h", v)
    return b"\x04" + struct.pack("<i", v)


def string(s):
    if len(s) <= 255:
        return b"\x06" + bytes([len(s)]) + s
    return b"\x0c" + struct.pack("<I", len(s)) + s


def packet(kind, text=b"", column=0, sender=0, socket=0, tag=None):
    return (b"\x01" + (tag if tag is not None else string(TAG)) + integer(sender) + integer(kind)
            + integer(socket) + string(text) + integer(column) + b"\x00")


MOVE, QUIT, NEWGAME, CHAT, NAME = range(5)

seeds = {
    "move": packet(MOVE, column=4),
    "chat": packet(CHAT, b"hoi"),
    "chat_long": packet(CHAT, bytes(i % 256 for i in range(300))),
    "name": packet(NAME, b"Ann", sender=1, socket=1234),
    "quit": packet(QUIT),
    "newgame": packet(NEWGAME),
    "big_ints": packet(MOVE, column=-1, sender=100000, socket=-200),
    "long_tag": packet(MOVE, column=3, tag=b"\x0c" + struct.pack("<I", len(TAG)) + TAG),
    "wide_ints": b"\x01" + string(TAG) + b"\x04\x01\x00\x00\x00\x03\x03\x00\x02\x00"
                 + b"\x0c\x02\x00\x00\x00hi" + b"\x04\x05\x00\x00\x00\x00",
    "mixed": packet(MOVE, column=4) + packet(CHAT, b"hoi") + packet(NAME, b"Bob") + packet(NEWGAME)
             + packet(MOVE, column=1),
    "cut": packet(CHAT, b"hoi") + packet(MOVE, column=4)[:15],
    "foreign": packet(CHAT, b"hoi") + packet(MOVE, column=4, tag=string(b"vkin1000")),
    "no_list_end": packet(MOVE, column=4)[:-1] + packet(CHAT, b"x"),
}

corpus = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus")
os.makedirs(corpus, exist_ok=True)
for name, data in seeds.items():
    with open(os.path.join(corpus, name), "wb") as f:
        f.write(data)
