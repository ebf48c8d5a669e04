#!/usr/bin/env python3
"""Draw the Quillmar octopus and the window icon made from it.

The octopus is a pure silhouette: the game paints it in a single colour, so
only its coverage matters.  The eyes and the smile are holes in the head
(sub-paths wound the other way round under the non-zero fill rule), with a
small highlight island inside each eye.  The tentacles are tapered shapes
whose heading turns ever faster towards the tip, so each ends in a curl.

Writes assets/images/Octopus.svg and, when rsvg-convert is available,
assets/images/app_icon.png (256 x 256, white octopus on a rounded square).

Usage:  python3 tools/make_logo.py
"""

import math
import os
import shutil
import subprocess

HERE = os.path.dirname(os.path.abspath(__file__))
OUT_DIR = os.path.join(os.path.dirname(HERE), "assets", "images")


CX = 100.0
ICON_BG = "#0A4D68"
K = 0.5523  # cubic Bezier handle length for a quarter ellipse
MARGIN = 4
# running bounding box (x0, y0, x1, y1) of everything drawn; starts as the head
BOUNDS = [30.0, 14.0, 170.0, 148.0]


def fmt(v):
    return ("%.1f" % v).rstrip("0").rstrip(".")


def ellipse(cx, cy, rx, ry, clockwise):
    """Closed ellipse sub-path; clockwise as seen on screen (y pointing down)."""
    top, right = (cx, cy - ry), (cx + rx, cy)
    bottom, left = (cx, cy + ry), (cx - rx, cy)
    kx, ky = rx * K, ry * K
    if clockwise:
        segs = [
            ((cx + kx, cy - ry), (cx + rx, cy - ky), right),
            ((cx + rx, cy + ky), (cx + kx, cy + ry), bottom),
            ((cx - kx, cy + ry), (cx - rx, cy + ky), left),
            ((cx - rx, cy - ky), (cx - kx, cy - ry), top),
        ]
    else:
        segs = [
            ((cx - kx, cy - ry), (cx - rx, cy - ky), left),
            ((cx - rx, cy + ky), (cx - kx, cy + ry), bottom),
            ((cx + kx, cy + ry), (cx + rx, cy + ky), right),
            ((cx + rx, cy - ky), (cx + kx, cy - ry), top),
        ]
    d = "M%s %s" % (fmt(top[0]), fmt(top[1]))
    for c1, c2, p in segs:
        d += "C%s %s %s %s %s %s" % tuple(fmt(v) for v in (*c1, *c2, *p))
    return d + "Z"


def head_path():
    # the mantle, drawn clockwise
    d = ("M100 14C142 14 170 44 170 86C170 116 156 134 136 142"
         "C114 148 86 148 64 142C44 134 30 116 30 86C30 44 58 14 100 14Z")
    # eyes: holes (anticlockwise) with a highlight island (clockwise)
    for ex in (76, 124):
        d += ellipse(ex, 80, 11, 14, clockwise=False)
        d += ellipse(ex + 3.5, 74, 4, 4.5, clockwise=True)
    # smile: a crescent hole, running left, under, right and back over
    d += "M84 101C90 116 110 116 116 101C110 106 90 106 84 101Z"
    return d


def tentacle(x0, y0, heading_deg, length, curl_deg, w0, wt, wave_deg=0.0, steps=56):
    """A tapered tentacle as a closed outline.

    heading_deg: start direction, 0 = straight down, positive = to the right.
    curl_deg:    how far the heading has turned by the tip (mostly near it).
    wave_deg:    a gentle bend the other way along the middle of the arm.
    """
    a0 = math.radians(heading_deg)
    curl = math.radians(curl_deg)
    wave = math.radians(wave_deg)
    ds = length / steps
    x, y = x0, y0
    left, right = [], []
    theta = a0
    for i in range(steps + 1):
        s = i / steps
        theta = a0 + curl * s ** 5 - wave * math.sin(math.pi * s)
        w = (w0 + (wt - w0) * s) / 2
        nx, ny = math.cos(theta), -math.sin(theta)
        left.append((x + nx * w, y + ny * w))
        right.append((x - nx * w, y - ny * w))
        x += math.sin(theta) * ds
        y += math.cos(theta) * ds
    # rounded tip: half circle from the left edge, over the front, to the right
    tip = []
    cxp = (left[-1][0] + right[-1][0]) / 2
    cyp = (left[-1][1] + right[-1][1]) / 2
    r = wt / 2
    forward = math.atan2(math.cos(theta), math.sin(theta))
    for j in range(1, 8):
        a = forward - math.pi / 2 + math.pi * j / 8
        tip.append((cxp + r * math.cos(a), cyp + r * math.sin(a)))
    pts = left + tip + right[::-1]
    for px, py in pts:
        BOUNDS[0] = min(BOUNDS[0], px)
        BOUNDS[1] = min(BOUNDS[1], py)
        BOUNDS[2] = max(BOUNDS[2], px)
        BOUNDS[3] = max(BOUNDS[3], py)
    d = "M" + " ".join("%s %s" % (fmt(px), fmt(py)) for px, py in pts) + "Z"
    return d


def tentacle_paths():
    # (offset from the centre, start heading, length, curl, root width)
    layout = [
        (8, 2, 94, 250, 14, 14),
        (25, 13, 88, 255, 13, 16),
        (41, 27, 80, 260, 12, 18),
        (56, 46, 70, 265, 11, 20),
    ]
    paths = []
    for off, head, length, curl, w, wave in layout:
        # right-hand tentacles curl outwards (their tips turn right, then up);
        # the left-hand ones are their mirror images
        paths.append(tentacle(CX + off, 122, head, length, curl, w, 5.5, wave))
        paths.append(tentacle(CX - off, 122, -head, length, -curl, w, 5.5, -wave))
    return paths


def octopus_group(fill):
    parts = ['<g fill="%s">' % fill]
    for d in tentacle_paths():
        parts.append('<path d="%s"/>' % d)
    parts.append('<path fill-rule="nonzero" d="%s"/>' % head_path())
    parts.append("</g>")
    return "\n".join(parts)


def view_box():
    """Square box around the drawing, centred on it."""
    half = max(CX - BOUNDS[0], BOUNDS[2] - CX) + MARGIN
    top, bottom = BOUNDS[1] - MARGIN, BOUNDS[3] + MARGIN
    side = math.ceil(max(2 * half, bottom - top))
    x0 = CX - side / 2
    y0 = (top + bottom) / 2 - side / 2
    return x0, y0, side, side


def octopus_svg():
    group = octopus_group("#0A4D68")
    x0, y0, w, h = view_box()
    return ('<svg xmlns="http://www.w3.org/2000/svg" version="1.1" '
            'width="%s" height="%s" viewBox="%s %s %s %s">\n%s\n</svg>\n'
            % (fmt(w), fmt(h), fmt(x0), fmt(y0), fmt(w), fmt(h), group))


def icon_svg():
    group = octopus_group("#FFFFFF")
    x0, y0, w, h = view_box()
    size = 256
    pad = 24
    scale = (size - 2 * pad) / max(w, h)
    ox = (size - w * scale) / 2 - x0 * scale
    oy = (size - h * scale) / 2 - y0 * scale
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
            '<rect x="4" y="4" width="%d" height="%d" rx="52" fill="%s"/>\n'
            '<g transform="translate(%s %s) scale(%s)">\n%s\n</g>\n</svg>\n'
            % (size, size, size, size, size - 8, size - 8, ICON_BG,
               fmt(ox), fmt(oy), "%.4f" % scale, group))


def main():
    os.makedirs(OUT_DIR, exist_ok=True)
    svg_path = os.path.join(OUT_DIR, "Octopus.svg")
    with open(svg_path, "w", encoding="utf-8") as f:
        f.write(octopus_svg())
    print("wrote %s (%d bytes)" % (svg_path, os.path.getsize(svg_path)))
    if shutil.which("rsvg-convert"):
        icon_src = os.path.join(HERE, "app_icon.svg")
        with open(icon_src, "w", encoding="utf-8") as f:
            f.write(icon_svg())
        png = os.path.join(OUT_DIR, "app_icon.png")
        subprocess.run(["rsvg-convert", "-w", "256", "-h", "256", "-o", png, icon_src], check=True)
        print("wrote %s (%d bytes)" % (png, os.path.getsize(png)))
    else:
        print("rsvg-convert not found: app_icon.png not written")


if __name__ == "__main__":
    main()
