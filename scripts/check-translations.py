#!/usr/bin/env python3
"""Checks that every user-visible text in src/ is translated in all ten catalogues.

To tidy the catalogues after merges (one block per context, doubled entries
folded), run lupdate over them:
  lupdate -recursive -locations none -no-obsolete -extensions cpp,h src -ts translations/*.ts

lupdate collects the texts (tr(), QCoreApplication::translate() and
QT_TRANSLATE_NOOP()) into a scratch catalogue; every (context, source) pair in
it must have a finished, non-empty translation in each translations/*.ts file.
"""
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

CODES = ["zh_TW", "en_US", "ja_JP", "ko_KR", "es_ES", "fr_FR", "de_DE", "ru_RU", "pt_BR", "it_IT"]


def messages(path, duplicates=None):
    tree = ET.parse(path)
    found = {}
    for context in tree.getroot().iter("context"):
        name = context.findtext("name") or ""
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            if (name, source) in found and duplicates is not None:
                duplicates.append((name, source))
            found[(name, source)] = translation
    return found


def main():
    lupdate, source_dir = sys.argv[1], Path(sys.argv[2])
    with tempfile.TemporaryDirectory() as scratch:
        collected = Path(scratch) / "collected.ts"
        subprocess.run([lupdate, "-silent", "-recursive", "-locations", "none",
                        "-extensions", "cpp,h", str(source_dir / "src"), "-ts", str(collected)],
                       check=True)
        wanted = messages(collected)
    failures = []
    for code in CODES:
        catalogue = source_dir / "translations" / f"Kalembrite_{code}.ts"
        doubled = []
        try:
            have = messages(catalogue, doubled)
        except ET.ParseError as error:
            failures.append(f"{catalogue.name}: not well-formed: {error}")
            continue
        # A text entered twice (usually by a merge) keeps only one of its
        # translations in the compiled catalogue, so which one wins is luck.
        for key in doubled:
            failures.append(f"{catalogue.name}: entered twice [{key[0]}] {key[1]!r}")
        for key in sorted(wanted):
            translation = have.get(key)
            if translation is None:
                failures.append(f"{catalogue.name}: missing [{key[0]}] {key[1]!r}")
            elif translation.get("type") in ("unfinished", "obsolete", "vanished") or not (
                    (translation.text or "").strip() or list(translation)):
                failures.append(f"{catalogue.name}: unfinished [{key[0]}] {key[1]!r}")
    for line in failures:
        print(line)
    print(f"{len(wanted)} texts checked in {len(CODES)} catalogues, {len(failures)} problems")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
