#!/usr/bin/env python3
"""Fills translations/vorendal_LANG.ts from a table of translations kept outside the code, for many texts at
once (Qt Linguist does the same one text at a time).

The table is a Python file that defines TABLE: a list of (source, {"de": ..., "fr": ..., "es": ..., "ja": ...,
"pt_BR": ...}) where source is the English text, or "Context|source" where one context needs other words.
A translation that leaves out the newlines its source starts or ends with gets them. Entries the table does
not know are left as they are; the script names them. Afterwards scripts/update-translations.sh puts the
files back into lupdate's own layout.

Usage: scripts/fill-translations.py TABLE.py [LANG...]"""

import os
import runpy
import sys
import xml.etree.ElementTree as ET

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
LANGUAGES = ["de", "fr", "es", "ja", "pt_BR"]


def with_ends(source, text):
    lead = source[:len(source) - len(source.lstrip("\n"))]
    trail = source[len(source.rstrip("\n")):]
    return lead + text.strip("\n") + trail


def main():
    table = runpy.run_path(sys.argv[1])["TABLE"]
    langs = sys.argv[2:] or LANGUAGES
    by_source = {}
    for source, words in table:
        by_source[source] = words
    missing = set()
    for lang in langs:
        path = os.path.join(ROOT, "translations", "vorendal_%s.ts" % lang)
        tree = ET.parse(path)
        for context in tree.getroot().iter("context"):
            name = context.findtext("name")
            for message in context.iter("message"):
                source = message.findtext("source") or ""
                words = by_source.get(name + "|" + source) or by_source.get(source)
                translation = message.find("translation")
                if not words or lang not in words:
                    if translation.get("type") == "unfinished":
                        missing.add((name, source))
                    continue
                translation.text = with_ends(source, words[lang])
                translation.attrib.pop("type", None)
        with open(path, "wb") as f:
            f.write(b'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
            tree.write(f, encoding="utf-8", xml_declaration=False)
    for name, source in sorted(missing):
        print("not in the table: %s: %r" % (name, source))
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
