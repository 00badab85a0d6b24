#!/usr/bin/env python3
"""Writes TreeThumbnail.bmp: the member's cast thumbnail, 80 x 60, 24 bits per pixel.

A dark panel with a small tree of nodes (so the near-white brand word stays legible).
Run it again only to change the picture: the bitmap is checked in.
"""
import struct
from pathlib import Path

W, H = 80, 60
BACK = (40, 52, 72)      # RGB
LINE = (120, 140, 170)
NODE = (230, 180, 60)
LEAF = (110, 190, 120)

pixels = [[BACK] * W for _ in range(H)]


def box(x0, y0, x1, y1, colour):
    for y in range(max(0, y0), min(H, y1)):
        for x in range(max(0, x0), min(W, x1)):
            pixels[y][x] = colour


# Frame.
box(0, 0, W, 1, LINE); box(0, H - 1, W, H, LINE); box(0, 0, 1, H, LINE); box(W - 1, 0, W, H, LINE)
# A root with two branches, each with leaves, as a tree view draws them.
rows = [(6, 0, NODE), (16, 1, NODE), (24, 2, LEAF), (32, 2, LEAF), (42, 1, NODE), (50, 2, LEAF)]
for y, level, colour in rows:
    x = 8 + 12 * level
    if level:
        box(x - 8, y + 2, x, y + 3, LINE)           # the line to the node
    box(x, y, x + 5, y + 5, colour)                 # the node's picture
    box(x + 8, y + 1, x + 8 + 30 - 6 * level, y + 4, LINE)  # its text
box(8 + 4 - 2, 11, 8 + 3, 45, LINE)                # the root's vertical line
box(8 + 12 + 4 - 2, 21, 8 + 12 + 3, 35, LINE)      # the first branch's

stride = (W * 3 + 3) & ~3
body = bytearray()
for row in reversed(pixels):  # bottom-up
    line = bytearray()
    for r, g, b in row:
        line += bytes((b, g, r))
    body += line + bytes(stride - len(line))
header = struct.pack("<IiiHHIIiiII", 40, W, H, 1, 24, 0, len(body), 2835, 2835, 0, 0)
file_header = struct.pack("<2sIHHI", b"BM", 14 + len(header) + len(body), 0, 0, 14 + len(header))
Path(__file__).with_name("TreeThumbnail.bmp").write_bytes(file_header + header + body)
