#!/usr/bin/env python3
"""Checks the translation catalogue: en.tsv itself, and every <lang>.tsv against it.

Usage: check.py [LANG ...]   (no argument: every language file beside this script)

Reports each problem on a line of its own and exits with 1 when there is any: a missing or
unknown id, a placeholder lost or added, the wrong number of plural forms, a changed number of
lines in a text that has several, an empty translation, a status other than "done" or
"check: ...". Prints how many lines of each language are done.
"""

import csv
import re
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent

# Plural forms in the order Qt's lrelease expects them.
PLURAL_FORMS = {
    "en_plurals": 2, "de": 2, "nl": 2, "it": 2, "es": 2, "fr": 2, "pt_BR": 2,
    "pl": 3, "ru": 3, "tr": 1, "ja": 1, "zh_CN": 1, "ko": 1,
}

PLACEHOLDER = re.compile(r"%(?:n|L?\d+)")


def read(path: Path) -> list[dict[str, str]]:
    with path.open(encoding="utf-8", newline="") as f:
        return list(csv.DictReader(f, delimiter="\t", quoting=csv.QUOTE_NONE))


def placeholders(text: str) -> list[str]:
    return sorted(PLACEHOLDER.findall(text))


def check_catalogue(rows: list[dict[str, str]]) -> list[str]:
    problems = []
    seen_ids = set()
    seen_keys = set()
    for row in rows:
        if row["id"] in seen_ids:
            problems.append(f"en: id {row['id']} twice")
        seen_ids.add(row["id"])
        key = (row["context"], row["source"])
        if key in seen_keys:
            problems.append(f"en: {row['id']}: context and source already used")
        seen_keys.add(key)
        if (row["plural"] == "yes") != ("%n" in row["source"]):
            problems.append(f"en: {row['id']}: plural column disagrees with %n")
        if not row["comment"]:
            problems.append(f"en: {row['id']}: no comment")
    return problems


def check_language(lang: str, catalogue: dict[str, dict[str, str]]) -> tuple[list[str], int, int]:
    path = HERE / f"{lang}.tsv"
    rows = read(path)
    problems = []
    done = 0
    ids = set()
    forms_wanted = PLURAL_FORMS.get(lang)
    for row in rows:
        ident = row["id"]
        if ident in ids:
            problems.append(f"{lang}: {ident} twice")
        ids.add(ident)
        source = catalogue.get(ident)
        if source is None:
            problems.append(f"{lang}: unknown id {ident}")
            continue
        text = row["translation"] or ""
        status = row["status"] or ""
        if status == "done":
            done += 1
        elif not status.startswith("check"):
            problems.append(f"{lang}: {ident}: status {status!r}")
        if not text.strip():
            problems.append(f"{lang}: {ident}: empty translation")
            continue
        if "\t" in text:
            problems.append(f"{lang}: {ident}: tab in translation")
        forms = text.split(" | ") if source["plural"] == "yes" else [text]
        if source["plural"] == "yes" and forms_wanted and len(forms) != forms_wanted:
            problems.append(f"{lang}: {ident}: {len(forms)} plural forms, {forms_wanted} wanted")
        if source["context"] in ("desktop", "metainfo"):
            continue
        want = placeholders(source["source"])
        for form in forms:
            got = placeholders(form)
            if got != want:
                problems.append(f"{lang}: {ident}: placeholders {got}, source has {want}")
        lines = source["source"].count("\\n")
        if lines and any(form.count("\\n") != lines for form in forms):
            problems.append(f"{lang}: {ident}: {lines} line breaks in the source, not so here")
    for ident in catalogue:
        if ident not in ids and lang != "en_plurals":
            problems.append(f"{lang}: missing {ident}")
    return problems, done, len(rows)


def main() -> int:
    rows = read(HERE / "en.tsv")
    problems = check_catalogue(rows)
    catalogue = {row["id"]: row for row in rows}
    langs = sys.argv[1:] or sorted(p.stem for p in HERE.glob("*.tsv") if p.stem != "en")
    for lang in langs:
        found, done, total = check_language(lang, catalogue)
        problems += found
        print(f"{lang}: {done} of {total} lines done, {len(catalogue)} in the catalogue")
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
