#!/usr/bin/python3
"""Draws the window's images into assets/: the two background patterns, the maker's logo and the
application icon. The images are committed; run this only to change them. Deterministic (fixed seeds).

Needs Python 3 with Pillow (Debian: python3 python3-pil) and assets/Aero.ttf (scripts/fetch-fonts.sh)
for the logo's lettering.

  Halvorn_Pattern_5.png  719 x 521, window background, tiled; dark so that white text stays readable
  Halvorn_Pattern_4.png  521 x 521, background of the volume dialog
  Halvorn_logo-02.png    300 x 100, light mark and lettering on a transparent background
  NebuliteWhite.ico      application icon, a white mark, 16 to 256 pixels

Each image shown in the window also comes at twice the size (NAME@2x.png), the same drawing with the same
seed, for screens scaled to 150 % and more.
"""

import math
import os
import random
import sys

from PIL import Image, ImageDraw, ImageFont

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ASSETS = os.path.join(ROOT, "assets")
SUPERSAMPLE = 3


def torus_offsets(width, height):
    return [(dx, dy) for dx in (-width, 0, width) for dy in (-height, 0, height)]


def constellation(width, height, seed, base, line, dot, points, reach, scale=1):
    """A seamless tile: scattered points joined to their near neighbours by faint lines. Every shape is
    drawn at its wrapped positions too, so the right edge continues the left and the bottom the top."""
    rng = random.Random(seed)
    k = SUPERSAMPLE * scale
    w, h = width * k, height * k
    image = Image.new("RGB", (w, h), base)
    draw = ImageDraw.Draw(image, "RGBA")
    pts = [(rng.uniform(0, w), rng.uniform(0, h)) for _ in range(points)]
    limit = reach * k

    def wrapped_delta(a, b, size):
        d = b - a
        if d > size / 2:
            d -= size
        elif d < -size / 2:
            d += size
        return d

    # Faint filled triangles between mutually close points give the tile some depth.
    for i, (x, y) in enumerate(pts):
        near = []
        for j, (u, v) in enumerate(pts):
            if j == i:
                continue
            dx, dy = wrapped_delta(x, u, w), wrapped_delta(y, v, h)
            dist = math.hypot(dx, dy)
            if dist < limit:
                near.append((dist, dx, dy))
        near.sort()
        if len(near) >= 2 and rng.random() < 0.35:
            (_, ax, ay), (_, bx, by) = near[0], near[1]
            shade = (line[0], line[1], line[2], rng.randint(6, 14))
            for ox, oy in torus_offsets(w, h):
                draw.polygon([(x + ox, y + oy), (x + ax + ox, y + ay + oy), (x + bx + ox, y + by + oy)],
                             fill=shade)
        for dist, dx, dy in near[:3]:
            alpha = int(line[3] * (1 - dist / limit))
            for ox, oy in torus_offsets(w, h):
                draw.line([(x + ox, y + oy), (x + dx + ox, y + dy + oy)], fill=line[:3] + (alpha,),
                          width=k)
    for x, y in pts:
        r = rng.uniform(1.0, 2.2) * k
        for ox, oy in torus_offsets(w, h):
            draw.ellipse([x + ox - r, y + oy - r, x + ox + r, y + oy + r], fill=dot)
    return image.resize((width * scale, height * scale), Image.LANCZOS)


def logo(font_path, scale=1):
    w, h = 300 * SUPERSAMPLE * scale, 100 * SUPERSAMPLE * scale
    image = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    draw = ImageDraw.Draw(image)
    light = (236, 238, 240, 255)
    green = (145, 202, 100, 255)
    # Mark: a hexagon outline holding an H made of two uprights and a green bar.
    cx, cy, r = h / 2, h / 2, h * 0.44
    hexagon = [(cx + r * math.cos(math.radians(60 * k + 30)), cy + r * math.sin(math.radians(60 * k + 30)))
               for k in range(6)]
    draw.line(hexagon + [hexagon[0]], fill=light, width=int(h * 0.06), joint="curve")
    bar_w, bar_h = h * 0.09, h * 0.42
    for x in (cx - h * 0.16, cx + h * 0.16 - bar_w):
        draw.rectangle([x, cy - bar_h / 2, x + bar_w, cy + bar_h / 2], fill=light)
    draw.rectangle([cx - h * 0.16, cy - h * 0.04, cx + h * 0.16, cy + h * 0.04], fill=green)
    # Lettering.
    font = ImageFont.truetype(font_path, int(h * 0.30))
    text_x = h * 1.05
    draw.text((text_x, cy - h * 0.06), "HALVORN", font=font, fill=light, anchor="ls")
    small = ImageFont.truetype(font_path, int(h * 0.13))
    draw.text((text_x + h * 0.02, cy + h * 0.22), "AUDIO DEVICES", font=small, fill=green, anchor="ls")
    return image.resize((300 * scale, 100 * scale), Image.LANCZOS)


def icon():
    size = 256 * 4
    image = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    draw = ImageDraw.Draw(image)
    white = (255, 255, 255, 255)
    c = size / 2
    # A tilted orbit around a four-pointed star.
    tilt = math.radians(-25)
    def ellipse(a, b):
        points = []
        for k in range(360):
            t = math.radians(k)
            x, y = a * math.cos(t), b * math.sin(t)
            points.append((c + x * math.cos(tilt) - y * math.sin(tilt), c + x * math.sin(tilt) + y * math.cos(tilt)))
        return points

    band = size * 0.045
    draw.polygon(ellipse(size * 0.46, size * 0.20), fill=white)
    draw.polygon(ellipse(size * 0.46 - band, size * 0.20 - band), fill=(0, 0, 0, 0))
    star = []
    for k in range(8):
        radius = size * (0.36 if k % 2 == 0 else 0.085)
        t = math.radians(45 * k - 90)
        star.append((c + radius * math.cos(t), c + radius * math.sin(t)))
    draw.polygon(star, fill=white)
    return image.resize((256, 256), Image.LANCZOS)


def main():
    os.makedirs(ASSETS, exist_ok=True)
    font_path = os.path.join(ASSETS, "Aero.ttf")
    if not os.path.exists(font_path):
        sys.exit("assets/Aero.ttf is missing: run scripts/fetch-fonts.sh first")

    for scale, suffix in ((1, ""), (2, "@2x")):
        constellation(719, 521, seed=5, base=(24, 27, 31), line=(150, 170, 185, 60), dot=(120, 135, 148, 110),
                      points=90, reach=120, scale=scale).save(
                          os.path.join(ASSETS, "Halvorn_Pattern_5%s.png" % suffix), optimize=True)
        constellation(521, 521, seed=4, base=(30, 33, 38), line=(145, 202, 100, 45), dot=(150, 165, 150, 100),
                      points=60, reach=110, scale=scale).save(
                          os.path.join(ASSETS, "Halvorn_Pattern_4%s.png" % suffix), optimize=True)
        logo(font_path, scale).save(os.path.join(ASSETS, "Halvorn_logo-02%s.png" % suffix), optimize=True)
    icon().save(os.path.join(ASSETS, "NebuliteWhite.ico"),
                sizes=[(16, 16), (24, 24), (32, 32), (48, 48), (64, 64), (128, 128), (256, 256)])
    print("Images written to", ASSETS)


if __name__ == "__main__":
    main()
