#!/usr/bin/env python3
"""Fills a Qt .ts file (as lupdate writes it) from the catalogue.

Usage: fill_ts.py LANG TS_FILE

LANG names the language file beside this script (de, fr, pt_BR ...). For en, every message
is its own finished translation and the plural ones take their forms from en_plurals.tsv, so
that the English file is complete and says "1 card" where the source alone would say "1 cards". Every message of TS_FILE whose context and source text match a line of en.tsv
gets that line's translation from LANG.tsv: finished where the status is "done", otherwise
marked unfinished. Messages the catalogue does not know are left as they are and listed, as
are catalogue lines with no message in the file (texts the code does not pass to tr yet). The
file is rewritten in place. Exits with 1 when a message could not be filled.
"""

import csv
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

HERE = Path(__file__).resolve().parent
NOT_QT = {"desktop", "metainfo"}


def read(path: Path) -> list[dict[str, str]]:
    with path.open(encoding="utf-8", newline="") as f:
        return list(csv.DictReader(f, delimiter="\t", quoting=csv.QUOTE_NONE))


def unescape(text: str) -> str:
    """The catalogue's \\n and \\t as real characters (no other escapes exist)."""
    out = []
    i = 0
    while i < len(text):
        if text[i] == "\\" and i + 1 < len(text) and text[i + 1] in "nt\\":
            out.append({"n": "\n", "t": "\t", "\\": "\\"}[text[i + 1]])
            i += 2
        else:
            out.append(text[i])
            i += 1
    return "".join(out)


def main() -> int:
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    lang, ts_path = sys.argv[1], Path(sys.argv[2])
    catalogue = read(HERE / "en.tsv")
    english = lang in ("en", "en_plurals")
    if english:
        lang = "en_plurals"
        plural_forms = {row["id"]: row for row in read(HERE / "en_plurals.tsv")}
        translations = {}
        for row in catalogue:
            if row["plural"] == "yes":
                translations[row["id"]] = plural_forms.get(row["id"])
            else:
                translations[row["id"]] = {"translation": row["source"], "status": "done"}
        translations = {k: v for k, v in translations.items() if v is not None}
    else:
        translations = {row["id"]: row for row in read(HERE / f"{lang}.tsv")}
    by_key = {(row["context"], unescape(row["source"])): row for row in catalogue
              if row["context"] not in NOT_QT}

    tree = ET.parse(ts_path)
    root = tree.getroot()
    unknown = []
    untranslated = []
    used = set()
    for context in root.iter("context"):
        name = context.findtext("name", "")
        for message in context.iter("message"):
            source = message.findtext("source", "")
            row = by_key.get((name, source))
            if row is None:
                unknown.append(f"{name}: {source!r}")
                continue
            used.add(row["id"])
            entry = translations.get(row["id"])
            translation = message.find("translation")
            if translation is None:
                translation = ET.SubElement(message, "translation")
            if entry is None or not entry["translation"]:
                untranslated.append(row["id"])
                continue
            for child in list(translation):
                translation.remove(child)
            translation.text = None
            if message.get("numerus") == "yes":
                for form in entry["translation"].split(" | "):
                    ET.SubElement(translation, "numerusform").text = unescape(form)
            else:
                translation.text = unescape(entry["translation"])
            if entry["status"] == "done":
                translation.attrib.pop("type", None)
            else:
                translation.set("type", "unfinished")

    # Everything filled is in the sources: the file keeps no obsolete or vanished texts.
    for context in root.iter("context"):
        for message in context.findall("message"):
            translation = message.find("translation")
            if translation is not None and translation.get("type") in ("obsolete", "vanished"):
                context.remove(message)
    body = ET.tostring(root, encoding="unicode")
    ts_path.write_text('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n' + body + "\n",
                       encoding="utf-8")

    for item in unknown:
        print(f"not in the catalogue: {item}")
    for ident in untranslated:
        print(f"no {lang} translation: {ident}")
    if lang != "en_plurals":
        for row in catalogue:
            if row["context"] not in NOT_QT and row["id"] not in used:
                print(f"no message in {ts_path.name}: {row['id']}")
    return 1 if unknown or untranslated else 0


if __name__ == "__main__":
    sys.exit(main())
