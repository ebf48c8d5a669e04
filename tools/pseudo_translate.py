#!/usr/bin/env python3
"""Writes a pseudo-translation of the game's texts, for testing the layout.

Usage: pseudo_translate.py SOURCE_TS OUTPUT_TS

Every message of SOURCE_TS (any of the shipped .ts files: only the sources are read) gets a
finished translation that is its source with accented letters, about 40 % longer, between
brackets: "New Game" becomes "[Ñéŵ Ĝåɱé ~~~]". Placeholders (%1, %n), line breaks and bullets
are kept, so the texts still work. Plural texts get two forms. Built at build time for the
tests; never shipped.
"""

import math
import re
import sys
import xml.etree.ElementTree as ET

ACCENTED = dict(zip(
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ",
    "åƀçđéƒĝĥîĵķĺɱñöþǫŕšţûṽŵẋýžÅƁÇĐÉƑĜĤÎĴĶĹṀÑÖÞǪŔŠŢÛṼŴẊÝŽ"))
PLACEHOLDER = re.compile(r"%(?:\d+|n)")


def pseudo(text: str) -> str:
    pieces = []
    last = 0
    for match in PLACEHOLDER.finditer(text):
        pieces.append("".join(ACCENTED.get(c, c) for c in text[last:match.start()]))
        pieces.append(match.group(0))
        last = match.end()
    pieces.append("".join(ACCENTED.get(c, c) for c in text[last:]))
    body = "".join(pieces)
    lines = body.split("\n")
    # Each line grows by 40 % of its own length, so that wrapped texts grow too.
    grown = [line + ("~" * math.ceil(len(line) * 0.4) if line else "") for line in lines]
    return "[" + "\n".join(grown) + "]"


def main() -> int:
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    tree = ET.parse(sys.argv[1])
    root = tree.getroot()
    root.set("language", "en")
    for message in root.iter("message"):
        source = message.findtext("source", "")
        translation = message.find("translation")
        if translation is None:
            translation = ET.SubElement(message, "translation")
        for child in list(translation):
            translation.remove(child)
        translation.attrib.pop("type", None)
        if message.get("numerus") == "yes":
            translation.text = None
            for _ in range(2):
                ET.SubElement(translation, "numerusform").text = pseudo(source)
        else:
            translation.text = pseudo(source)
    body = ET.tostring(root, encoding="unicode")
    with open(sys.argv[2], "w", encoding="utf-8") as out:
        out.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n' + body + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
