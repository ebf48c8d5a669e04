#!/usr/bin/env python3
"""Checks the shipped translations against the sources.

Usage: check_translations.py LUPDATE LRELEASE SOURCE_LIST TS_FILE...

Copies of the .ts files are brought up to date with lupdate from the files named in SOURCE_LIST
(one path a line); the check fails when that adds a text the shipped file lacks (a text of the
sources nobody translated) or when lrelease finds an unfinished or untranslated message. The
shipped files are left untouched.
"""

import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path


def messages(ts: Path) -> set[tuple[str, str]]:
    root = ET.parse(ts).getroot()
    return {(context.findtext("name", ""), message.findtext("source", ""))
            for context in root.iter("context") for message in context.iter("message")}


def main() -> int:
    if len(sys.argv) < 5:
        print(__doc__)
        return 2
    lupdate, lrelease, source_list = sys.argv[1], sys.argv[2], Path(sys.argv[3])
    shipped = [Path(name) for name in sys.argv[4:]]
    sources = [line for line in source_list.read_text(encoding="utf-8").splitlines() if line]
    failures = []
    with tempfile.TemporaryDirectory() as scratch:
        folder = Path(scratch)
        copies = []
        for ts in shipped:
            copy = folder / ts.name
            shutil.copyfile(ts, copy)
            copies.append(copy)
        listing = folder / "sources.lst"
        listing.write_text("\n".join(sources) + "\n", encoding="utf-8")
        run = subprocess.run([lupdate, "-silent", "-no-obsolete", "-locations", "none",
                              f"@{listing}", "-ts", *map(str, copies)],
                             capture_output=True, text=True)
        if run.returncode != 0:
            print(run.stdout + run.stderr)
            return 1
        for ts, copy in zip(shipped, copies):
            missing = messages(copy) - messages(ts)
            for context, source in sorted(missing):
                failures.append(f"{ts.name}: not translated yet: {context}: {source!r}")
            released = subprocess.run([lrelease, str(copy), "-qm", str(copy.with_suffix(".qm"))],
                                      capture_output=True, text=True)
            report = released.stdout + released.stderr
            unfinished = re.search(r"(\d+) unfinished", report)
            untranslated = re.search(r"Ignored (\d+) untranslated", report)
            if released.returncode != 0:
                failures.append(f"{ts.name}: lrelease failed: {report.strip()}")
            if unfinished and int(unfinished.group(1)) > 0:
                failures.append(f"{ts.name}: {unfinished.group(1)} unfinished translations")
            if untranslated and int(untranslated.group(1)) > 0:
                failures.append(f"{ts.name}: {untranslated.group(1)} untranslated texts")
    for failure in failures:
        print(failure)
    if not failures:
        print(f"{len(shipped)} translations hold every text of {len(sources)} files")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
