#!/usr/bin/env python3
"""Draws the member's cast thumbnail into Thumbnail.bmp (80 x 60, 24-bit): a small browser
window whose dark page leaves room for the word the member writes over its centre."""
import math
import struct
import sys

W, H = 80, 60
img = [[(0, 0, 0)] * W for _ in range(H)]


def fill(x0, y0, x1, y1, c):
    for y in range(max(0, y0), min(H, y1)):
        for x in range(max(0, x0), min(W, x1)):
            img[y][x] = c


# Window frame, title bar and tool strip.
fill(0, 0, W, H, (90, 90, 100))
fill(1, 1, W - 1, 8, (30, 70, 160))
fill(W - 8, 2, W - 2, 7, (200, 60, 50))
fill(1, 8, W - 1, 15, (200, 200, 205))
for k in range(4):
    fill(3 + 7 * k, 9, 8 + 7 * k, 14, (40, 140, 60) if k < 2 else (110, 110, 120))
fill(32, 10, W - 4, 13, (250, 250, 250))
# The page: a deep blue field with a globe of meridians and parallels.
fill(1, 15, W - 1, H - 5, (10, 30, 80))
cx, cy, r = W / 2, 36.5, 16
for y in range(15, H - 5):
    for x in range(1, W - 1):
        dx, dy = x + 0.5 - cx, y + 0.5 - cy
        d = math.hypot(dx, dy)
        if d <= r:
            shade = 1 - d / r * 0.5
            c = (int(20 * shade), int(90 * shade), int(170 * shade))
            lat = abs(math.asin(max(-1, min(1, dy / r))) * 180 / math.pi)
            lon_r = math.sqrt(max(r * r - dy * dy, 1e-9))
            lon = math.asin(max(-1, min(1, dx / lon_r))) * 180 / math.pi
            if min(lat % 30, 30 - lat % 30) < 2.5 or min(abs(lon) % 45, 45 - abs(lon) % 45) < 3:
                c = (60, 150, 220)
            img[y][x] = c
# Status bar.
fill(1, H - 5, W - 1, H - 1, (200, 200, 205))
fill(3, H - 4, 30, H - 2, (130, 130, 140))

row = W * 3
pad = (4 - row % 4) % 4
pixels = b"".join(bytes(v for (r_, g, b) in img[y] for v in (b, g, r_)) + b"\0" * pad
                  for y in reversed(range(H)))
header = struct.pack("<2sIHHI", b"BM", 54 + len(pixels), 0, 0, 54)
info = struct.pack("<IiiHHIIiiII", 40, W, H, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
with open(sys.argv[1] if len(sys.argv) > 1 else "Thumbnail.bmp", "wb") as f:
    f.write(header + info + pixels)
