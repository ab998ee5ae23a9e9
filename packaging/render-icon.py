#!/usr/bin/python3
"""Renders the desktop icon packaging/icons/hicolor/SIZExSIZE/apps/vorendal.png from the application icon
assets/NebuliteWhite.ico: its white mark on a dark rounded square, so that it shows on light and dark desktops
alike. The PNGs are committed; run this only when the icon changes. Needs Python 3 with Pillow (Debian:
python3-pil)."""

import io
import os
import struct

from PIL import Image, ImageDraw

HERE = os.path.dirname(os.path.abspath(__file__))
ICO = os.path.join(HERE, "..", "assets", "NebuliteWhite.ico")
SIZES = (48, 128, 256)
BACKGROUND = (28, 30, 48, 255)


def largest_image(path):
    with open(path, "rb") as f:
        data = f.read()
    _, _, count = struct.unpack("<HHH", data[:6])
    best = None
    for i in range(count):
        width, _, _, _, _, _, size, offset = struct.unpack("<BBBBHHII", data[6 + 16 * i:22 + 16 * i])
        width = width or 256
        if best is None or width > best[0]:
            best = (width, data[offset:offset + size])
    return Image.open(io.BytesIO(best[1])).convert("RGBA")


def render(mark, size):
    scale = 4
    big = size * scale
    canvas = Image.new("RGBA", (big, big), (0, 0, 0, 0))
    ImageDraw.Draw(canvas).rounded_rectangle((0, 0, big - 1, big - 1), radius=big // 5, fill=BACKGROUND)
    inner = int(big * 0.82)
    m = mark.resize((inner, inner), Image.LANCZOS)
    canvas.alpha_composite(m, ((big - inner) // 2, (big - inner) // 2))
    return canvas.resize((size, size), Image.LANCZOS)


def main():
    mark = largest_image(ICO)
    for size in SIZES:
        folder = os.path.join(HERE, "icons", "hicolor", f"{size}x{size}", "apps")
        os.makedirs(folder, exist_ok=True)
        render(mark, size).save(os.path.join(folder, "vorendal.png"), optimize=True)


if __name__ == "__main__":
    main()
