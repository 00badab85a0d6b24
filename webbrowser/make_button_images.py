#!/usr/bin/env python3
"""Draws the seven 24 x 24 tool-bar pictures into ButtonImages.bmp (a 168 x 24, 24-bit strip whose
magenta pixels are transparent): back, forward, stop, home, reload, find, print."""
import math
import struct
import sys

W, H, N = 24, 24, 7
MAGENTA = (255, 0, 255)
img = [[MAGENTA] * (W * N) for _ in range(H)]


def put(k, x, y, c):
    if 0 <= x < W and 0 <= y < H:
        img[y][k * W + x] = c


def fill(k, inside, c):
    for y in range(H):
        for x in range(W):
            if inside(x + 0.5, y + 0.5):
                put(k, x, y, c)


def disc(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def ring(cx, cy, r0, r1, a0=0.0, a1=360.0):
    def inside(x, y):
        d = math.hypot(x - cx, y - cy)
        a = math.degrees(math.atan2(cy - y, x - cx)) % 360
        return r0 <= d <= r1 and (a0 <= a <= a1 if a0 <= a1 else (a >= a0 or a <= a1))
    return inside


def rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def poly(pts):
    def inside(x, y):
        c = False
        for i in range(len(pts)):
            (x0, y0), (x1, y1) = pts[i], pts[i - 1]
            if (y0 > y) != (y1 > y) and x < (x1 - x0) * (y - y0) / (y1 - y0) + x0:
                c = not c
        return c
    return inside


def line(x0, y0, x1, y1, w):
    def inside(x, y):
        dx, dy = x1 - x0, y1 - y0
        t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy)))
        return math.hypot(x - x0 - t * dx, y - y0 - t * dy) <= w / 2
    return inside


GREEN, DARK_GREEN, WHITE = (40, 170, 60), (20, 110, 35), (255, 255, 255)
GREY, DARK, RED = (150, 150, 150), (70, 70, 70), (210, 30, 30)


def page(k):
    fill(k, poly([(5, 2), (15, 2), (20, 7), (20, 22), (5, 22)]), DARK)
    fill(k, poly([(6, 3), (14.5, 3), (19, 7.5), (19, 21), (6, 21)]), WHITE)
    fill(k, poly([(14, 3), (14, 8), (19, 8)]), GREY)


# 0 back, 1 forward: an arrow on a green disc
for k, sign in ((0, -1), (1, 1)):
    fill(k, disc(12, 12, 11), DARK_GREEN)
    fill(k, disc(12, 12, 10), GREEN)
    fill(k, poly([(12 + sign * 7, 12), (12, 12 - 6), (12, 12 - 2.5), (12 - sign * 6, 12 - 2.5),
                  (12 - sign * 6, 12 + 2.5), (12, 12 + 2.5), (12, 12 + 6)]), WHITE)
# 2 stop: a page with a red cross
page(2)
fill(2, line(8, 9, 17, 19, 3.2), RED)
fill(2, line(17, 9, 8, 19, 3.2), RED)
# 3 home: a house
fill(3, poly([(12, 2), (23, 12), (1, 12)]), (170, 40, 30))
fill(3, rect(4, 12, 20, 22), (230, 200, 140))
fill(3, rect(10, 15, 14, 22), (120, 70, 30))
fill(3, rect(16, 14, 19, 17), (120, 170, 230))
# 4 reload: a page with green circling arrows
page(4)
fill(4, ring(12.5, 13.5, 4, 6.5, 110, 40), GREEN)
fill(4, poly([(16, 6.5), (21, 11.5), (14.5, 12.5)]), GREEN)
# 5 find: a magnifying glass
fill(5, disc(10, 10, 7), (200, 225, 250))
fill(5, ring(10, 10, 6, 8.2), DARK)
fill(5, line(15.5, 15.5, 21, 21, 4), (120, 70, 30))
# 6 print: a printer
fill(6, rect(6, 2, 18, 10), WHITE)
fill(6, rect(6, 2, 18, 2.9), DARK)
fill(6, rect(2, 9, 22, 18), GREY)
fill(6, rect(2, 9, 22, 9.9), DARK)
fill(6, rect(6, 15, 18, 22), WHITE)
fill(6, rect(8, 17, 16, 17.9), DARK)
fill(6, rect(8, 19.5, 16, 20.4), DARK)
fill(6, disc(19, 12, 1.2), GREEN)

row = W * N * 3
pad = (4 - row % 4) % 4
pixels = b"".join(bytes(b for (r, g, b_) in img[y] for b in (b_, g, r)) + b"\0" * pad
                  for y in reversed(range(H)))
header = struct.pack("<2sIHHI", b"BM", 54 + len(pixels), 0, 0, 54)
info = struct.pack("<IiiHHIIiiII", 40, W * N, H, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
with open(sys.argv[1] if len(sys.argv) > 1 else "ButtonImages.bmp", "wb") as f:
    f.write(header + info + pixels)
