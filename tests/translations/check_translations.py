#!/usr/bin/env python3
"""The translations (translations/vorendal_LANG.ts) are complete and in step with the code.

lupdate run over the sources into a temporary copy of each file must find every text of the code already
there, translated: a text added or changed in the code would come out unfinished, a text that left the code
vanished (obsolete), and both fail. lrelease of each committed file must report no unfinished entry. Each
translation must keep its source's placeholders (%1, %2, ... and {}), the newlines it starts and ends with,
and the keyboard mnemonic (&) of a menu entry.

Run: LUPDATE=... LRELEASE=... python3 check_translations.py (VORENDAL_SOURCE_DIR names the source tree)"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

SOURCE_DIR = os.path.abspath(os.environ.get("VORENDAL_SOURCE_DIR") or os.path.join(
    os.path.dirname(os.path.abspath(__file__)), "..", ".."))
LUPDATE = os.environ.get("LUPDATE", "/usr/lib/qt6/bin/lupdate")
LRELEASE = os.environ.get("LRELEASE", "/usr/lib/qt6/bin/lrelease")
LANGUAGES = ["de", "fr", "es", "ja", "pt_BR"]
CODE = ["src/model", "src/ui", "src/cli"]
PLACEHOLDER = re.compile(r"%L?\d+|%n|\{\}")
# An ampersand that marks a mnemonic: not "&&", not one followed by a blank.
MNEMONIC = re.compile(r"(?<!&)&(?![&\s])")


def ts_path(lang):
    return os.path.join(SOURCE_DIR, "translations", "vorendal_%s.ts" % lang)


def messages(path):
    """(context, source, translation element) of every message of a .ts file."""
    root = ET.parse(path).getroot()
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            yield name, message.findtext("source") or "", message.find("translation")


def texts(translation):
    """The translated texts of an entry: one, or one per plural form."""
    forms = translation.findall("numerusform")
    return [f.text or "" for f in forms] if forms else [translation.text or ""]


class TranslationTests(unittest.TestCase):
    def test_code_and_translations_agree(self):
        """lupdate over the code adds nothing to the committed files and marks nothing vanished."""
        with tempfile.TemporaryDirectory() as tmp:
            copies = []
            for lang in LANGUAGES:
                copy = os.path.join(tmp, os.path.basename(ts_path(lang)))
                shutil.copyfile(ts_path(lang), copy)
                copies.append(copy)
            run = subprocess.run([LUPDATE, "-locations", "none", "-source-language", "en"] + CODE +
                                 ["-ts"] + copies, cwd=SOURCE_DIR, capture_output=True, text=True)
            self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
            for copy in copies:
                with self.subTest(file=os.path.basename(copy)):
                    problems = []
                    for context, source, translation in messages(copy):
                        kind = translation.get("type")
                        if kind == "unfinished":
                            problems.append("new or unfinished: %s: %r" % (context, source))
                        elif kind in ("vanished", "obsolete"):
                            problems.append("no longer in the code: %s: %r" % (context, source))
                    self.assertEqual(problems, [], "\n".join(
                        ["scripts/update-translations.sh, then translate:"] + problems))

    def test_lrelease_finds_nothing_unfinished(self):
        with tempfile.TemporaryDirectory() as tmp:
            for lang in LANGUAGES:
                with self.subTest(lang=lang):
                    qm = os.path.join(tmp, "vorendal_%s.qm" % lang)
                    run = subprocess.run([LRELEASE, ts_path(lang), "-qm", qm], capture_output=True, text=True)
                    out = run.stdout + run.stderr
                    self.assertEqual(run.returncode, 0, out)
                    self.assertRegex(out, r"Generated \d+ translation\(s\) \(\d+ finished and 0 unfinished\)")
                    self.assertNotIn("untranslated", out)
                    self.assertGreater(os.path.getsize(qm), 100)

    def test_translations_keep_placeholders_newlines_and_mnemonics(self):
        for lang in LANGUAGES:
            problems = []
            for context, source, translation in messages(ts_path(lang)):
                for text in texts(translation):
                    where = "%s: %s: %r -> %r" % (lang, context, source, text)
                    if sorted(PLACEHOLDER.findall(source)) != sorted(PLACEHOLDER.findall(text)):
                        problems.append("placeholders differ: " + where)
                    lead = len(source) - len(source.lstrip("\n"))
                    trail = len(source) - len(source.rstrip("\n"))
                    if (len(text) - len(text.lstrip("\n")), len(text) - len(text.rstrip("\n"))) != (lead, trail):
                        problems.append("newlines at the ends differ: " + where)
                    if bool(MNEMONIC.search(source)) != bool(MNEMONIC.search(text)):
                        problems.append("mnemonic (&) differs: " + where)
            with self.subTest(lang=lang):
                self.assertEqual(problems, [], "\n".join(problems))


if __name__ == "__main__":
    unittest.main()
