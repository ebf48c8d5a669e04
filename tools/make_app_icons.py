#!/usr/bin/env python3
"""Render the application icon for installation.

From tools/app_icon.svg (written by make_logo.py) this makes the files that the
install rules and the packages ship:

  packaging/icons/hicolor/scalable/apps/io.github.quillmar.Solitaire.svg
  packaging/icons/hicolor/<N>x<N>/apps/io.github.quillmar.Solitaire.png
      for N in 48, 64, 128, 256 and 512
  packaging/windows/quillmar-solitaire.ico (16 to 256 px, for the Windows
      executable and installer)

It needs rsvg-convert (librsvg2-bin) and, for the .ico, ImageMagick's
convert. Every PNG is rendered from the SVG at its own size, never scaled
from another PNG, so the small sizes stay sharp.

Usage:  python3 tools/make_app_icons.py
"""

import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
APP_ID = "io.github.quillmar.Solitaire"
SOURCE = os.path.join(HERE, "app_icon.svg")
HICOLOR = os.path.join(ROOT, "packaging", "icons", "hicolor")
ICO = os.path.join(ROOT, "packaging", "windows", "quillmar-solitaire.ico")
PNG_SIZES = (48, 64, 128, 256, 512)
ICO_SIZES = (16, 24, 32, 48, 64, 128, 256)


def render(size, out):
    os.makedirs(os.path.dirname(out), exist_ok=True)
    subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), "-o", out, SOURCE],
                   check=True)


def main():
    if not shutil.which("rsvg-convert"):
        sys.exit("rsvg-convert not found (apt-get install librsvg2-bin)")

    scalable = os.path.join(HICOLOR, "scalable", "apps", APP_ID + ".svg")
    os.makedirs(os.path.dirname(scalable), exist_ok=True)
    shutil.copyfile(SOURCE, scalable)
    print("wrote %s" % os.path.relpath(scalable, ROOT))

    for size in PNG_SIZES:
        out = os.path.join(HICOLOR, "%dx%d" % (size, size), "apps", APP_ID + ".png")
        render(size, out)
        print("wrote %s" % os.path.relpath(out, ROOT))

    if not shutil.which("convert"):
        print("ImageMagick convert not found: %s not written" % os.path.relpath(ICO, ROOT))
        return
    os.makedirs(os.path.dirname(ICO), exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        pngs = []
        for size in ICO_SIZES:
            png = os.path.join(tmp, "%d.png" % size)
            render(size, png)
            pngs.append(png)
        # -strip keeps the output the same from run to run (no time stamps).
        subprocess.run(["convert", *pngs, "-strip", ICO], check=True)
    print("wrote %s" % os.path.relpath(ICO, ROOT))


if __name__ == "__main__":
    main()
