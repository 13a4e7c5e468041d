#!/usr/bin/env python3
"""Draws hand.png, the pointing hand shown over the About dialog's links.

A 32 x 32 picture in two colours on transparency: a black outline around a
white hand whose raised index finger points up and to the left, its tip on the
top-left pixel, which is the cursor's hot spot. The hand is built upright from
simple shapes, turned by 45 degrees and rasterised without smoothing, so the
picture stays two-coloured. Standard library only:

    python3 drawhand.py hand.png
"""
import math
import struct
import sys
import zlib

SIZE = 32
CLEAR, WHITE, BLACK = 0, 1, 2


def capsule(ax, ay, bx, by, r):
    """The points within r of the segment from (ax, ay) to (bx, by)."""
    def inside(x, y):
        dx, dy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
        return math.hypot(x - ax - t * dx, y - ay - t * dy) <= r
    return inside


def box(x0, y0, x1, y1, r=0.0):
    """A rectangle whose corners are rounded with radius r."""
    def inside(x, y):
        cx, cy = min(max(x, x0 + r), x1 - r), min(max(y, y0 + r), y1 - r)
        return math.hypot(x - cx, y - cy) <= r
    return inside


# The upright hand: X to the right, Y downwards, the fingertip at the origin.
# Each part is (shape, parts it merges with): where a part meets one of those
# no line is drawn, everywhere else its edge is outlined. Later parts lie on top.
PALM = box(-3.2, 14.0, 12.6, 27.0, 3.0)
BACK = box(-3.2, 17.5, 12.6, 27.0, 3.0)  # the back of the hand below the knuckles
PARTS = [
    (PALM, []),
    (box(-1.8, 26.0, 11.2, 34.0), []),                 # the cuff
    (box(1.6, 11.0, 6.2, 19.0, 2.2), [BACK]),          # middle finger, bent
    (box(5.4, 12.5, 9.8, 20.0, 2.2), [BACK]),          # ring finger, bent
    (box(9.0, 14.0, 12.6, 21.0, 1.8), [BACK]),         # little finger, bent
    (capsule(-3.6, 23.0, -7.0, 16.5, 2.3), [PALM]),    # thumb
    (capsule(0.0, 1.9, 0.0, 17.0, 2.4), [PALM]),       # index finger, raised
]


def upright(x, y):
    """Where the centre of screen pixel (x, y) lies on the upright hand."""
    px, py = x + 0.5, y + 0.5
    return (px - py) / math.sqrt(2), (px + py) / math.sqrt(2)


def covered(shapes, x, y):
    if not (0 <= x < SIZE and 0 <= y < SIZE):
        return False
    return any(shape(*upright(x, y)) for shape in shapes)


def draw():
    pixels = [[CLEAR] * SIZE for _ in range(SIZE)]
    for shape, merged in PARTS:
        for y in range(SIZE):
            for x in range(SIZE):
                if not covered([shape], x, y):
                    continue
                near = [(x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)]
                edge = any(not covered([shape] + merged, nx, ny) for nx, ny in near)
                pixels[y][x] = BLACK if edge else WHITE
    return pixels


def png(pixels):
    """An indexed PNG: palette transparent, white, black."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    raw = b"".join(b"\0" + bytes(row) for row in pixels)
    return (b"\x89PNG\r\n\x1a\n"
            + chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 3, 0, 0, 0))
            + chunk(b"PLTE", bytes([0, 0, 0, 255, 255, 255, 0, 0, 0]))
            + chunk(b"tRNS", bytes([0]))
            + chunk(b"IDAT", zlib.compress(raw, 9))
            + chunk(b"IEND", b""))


if __name__ == "__main__":
    picture = draw()
    with open(sys.argv[1] if len(sys.argv) > 1 else "hand.png", "wb") as out:
        out.write(png(picture))
    for row in picture:
        print("".join(" .#"[p] for p in row))
