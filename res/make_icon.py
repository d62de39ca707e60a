#!/usr/bin/env python3
"""Draws Sorvane's icon: a folder with a magnifying glass over it.

Writes one 48 x 48, 256-colour image as a BMP-based .ico (colour table,
bottom-up 8-bit pixels, 1-bit transparency mask). Run from anywhere:
    python3 res/make_icon.py            # writes res/Sorvane.ico
"""
import os
import struct
import sys

SIZE = 48

# Palette: index 0 is the (masked) background, the rest the drawing colours,
# padded to 256 entries with a grey ramp.
COLOURS = [
    (0, 0, 0),        # 0 background, transparent through the mask
    (40, 40, 48),     # 1 outline
    (232, 168, 56),   # 2 folder body
    (248, 200, 96),   # 3 folder front, lighter
    (200, 132, 40),   # 4 folder tab, darker
    (70, 78, 92),     # 5 lens rim
    (170, 214, 240),  # 6 lens glass
    (235, 248, 255),  # 7 lens glint
    (120, 72, 40),    # 8 handle
]
PALETTE = COLOURS + [(g, g, g) for g in range(256 - len(COLOURS))]
TRANSPARENT = 0


def draw():
    pixels = [[TRANSPARENT] * SIZE for _ in range(SIZE)]

    def rect(x0, y0, x1, y1, colour):
        for y in range(y0, y1):
            for x in range(x0, x1):
                pixels[y][x] = colour

    def outlined_rect(x0, y0, x1, y1, fill):
        rect(x0, y0, x1, y1, 1)
        rect(x0 + 1, y0 + 1, x1 - 1, y1 - 1, fill)

    # Folder: tab, back, lighter front flap.
    outlined_rect(4, 9, 20, 15, 4)
    outlined_rect(3, 13, 42, 40, 2)
    outlined_rect(3, 19, 42, 40, 3)

    # Handle of the glass, drawn first so that the rim covers its end.
    for step in range(14):
        cx, cy = 33 + step * 0.8, 33 + step * 0.8
        for y in range(SIZE):
            for x in range(SIZE):
                if (x - cx) ** 2 + (y - cy) ** 2 <= 6.5:
                    pixels[y][x] = 8

    # Lens: rim, glass, glint.
    cx, cy = 27.5, 27.5
    for y in range(SIZE):
        for x in range(SIZE):
            d2 = (x - cx) ** 2 + (y - cy) ** 2
            if d2 <= 12.5 ** 2:
                pixels[y][x] = 1
            if d2 <= 11.5 ** 2:
                pixels[y][x] = 5
            if d2 <= 8.5 ** 2:
                pixels[y][x] = 6
            if (x - 24) ** 2 + (y - 24) ** 2 <= 6 and d2 <= 8.5 ** 2:
                pixels[y][x] = 7
    return pixels


def ico_bytes(pixels):
    header = struct.pack('<IiiHHIIiiII', 40, SIZE, SIZE * 2, 1, 8, 0, 0, 0, 0, 256, 0)
    palette = b''.join(struct.pack('BBBB', b, g, r, 0) for (r, g, b) in PALETTE)
    # Rows bottom-up; 48 bytes per 8-bit row is already a multiple of 4.
    xor = b''.join(bytes(row) for row in reversed(pixels))
    mask_row_bytes = ((SIZE + 31) // 32) * 4
    mask = bytearray()
    for row in reversed(pixels):
        bits = bytearray(mask_row_bytes)
        for x, colour in enumerate(row):
            if colour == TRANSPARENT:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    image = header + palette + xor + bytes(mask)
    directory = struct.pack('<HHH', 0, 1, 1)
    entry = struct.pack('<BBBBHHII', SIZE, SIZE, 0, 0, 1, 8, len(image), 6 + 16)
    return directory + entry + image


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), 'Sorvane.ico')
    with open(out, 'wb') as f:
        f.write(ico_bytes(draw()))


if __name__ == '__main__':
    main()
