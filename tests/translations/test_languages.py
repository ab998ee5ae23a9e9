#!/usr/bin/env python3
"""The programs speak the language of the system's locale, as Qt reads it from LANGUAGE, LC_ALL and LANG,
on a computer that may have no C library locale for it (a fresh Debian has none but C and C.UTF-8):
vorendal-card's help and its error lines, and the window's --help. English stays the language without a
translation, and LANGUAGE=en asks for it whatever LANG says (the shell completion reads the help so).

Run: VORENDAL_CARD=... VORENDAL_APP=... python3 test_languages.py"""

import os
import subprocess
import unittest

CARD = os.environ.get("VORENDAL_CARD", "vorendal-card")
APP = os.environ.get("VORENDAL_APP", "vorendal")


def run(program, args, **env):
    """The program's output (stdout and stderr) under a clean environment with only the given locale."""
    clean = {k: v for k, v in os.environ.items() if k not in ("LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES")}
    clean.update(env)
    result = subprocess.run([program] + args, env=clean, capture_output=True, text=True, timeout=60)
    return result.returncode, result.stdout, result.stderr


class CardToolLanguages(unittest.TestCase):
    def test_help_follows_lang(self):
        status, out, _ = run(CARD, ["--help"], LANG="de_DE.UTF-8")
        self.assertEqual(status, 0)
        self.assertTrue(out.startswith("Aufruf: vorendal-card [--verbose] BEFEHL [ARGUMENTE]\n"), out[:200])
        self.assertIn("\nBefehle:\n", out)
        self.assertIn("  load     eine Audiodatei in einen Loop laden\n", out)
        self.assertIn("\nExit-Status:\n", out)

    def test_language_wins_over_lang(self):
        status, out, _ = run(CARD, ["load", "--help"], LANG="C.UTF-8", LANGUAGE="fr")
        self.assertEqual(status, 0)
        self.assertTrue(out.startswith("Utilisation : vorendal-card load CARD PRESET LOOP FILE "), out[:200])
        status, out, _ = run(CARD, ["--help"], LANG="de_DE.UTF-8", LANGUAGE="en")
        self.assertTrue(out.startswith("Usage: vorendal-card [--verbose] COMMAND [ARGUMENTS]\n"), out[:200])
        self.assertIn("\nCommands:\n", out)

    def test_error_lines_are_translated(self):
        missing = "/nonexistent/vorendal-card-test.img"
        status, _, err = run(CARD, ["info", missing], LC_ALL="de_DE.UTF-8")
        self.assertEqual(status, 1)
        self.assertEqual(err, "vorendal-card: %s: kein solches Kartenabbild oder Gerät\n" % missing)
        status, _, err = run(CARD, ["info"], LANGUAGE="ja")
        self.assertEqual(status, 2)
        self.assertIn("vorendal-card info: CARD がありません\n使い方: vorendal-card info CARD", err)

    def test_english_without_a_translation(self):
        for env in ({"LANG": "C.UTF-8"}, {"LANG": "nl_NL.UTF-8"}, {}):
            with self.subTest(env=env):
                status, _, err = run(CARD, ["info", "/nonexistent/x.img"], **env)
                self.assertEqual(status, 1)
                self.assertEqual(err, "vorendal-card: /nonexistent/x.img: no such card image or device\n")

    def test_every_language_has_its_help(self):
        first = {"de": "Aufruf:", "fr": "Utilisation :", "es": "Uso:", "ja": "使い方:", "pt_BR": "Uso:"}
        for lang, word in first.items():
            with self.subTest(lang=lang):
                status, out, _ = run(CARD, ["--help"], LANG=lang + ".UTF-8")
                self.assertEqual(status, 0)
                self.assertTrue(out.startswith(word + " vorendal-card"), out[:100])


class WindowLanguages(unittest.TestCase):
    def test_window_help_follows_lang(self):
        status, out, _ = run(APP, ["--help"], LANG="de_DE.UTF-8")
        self.assertEqual(status, 0)
        self.assertTrue(out.startswith("Aufruf: vorendal [--card PFAD]\n"), out[:200])
        status, out, _ = run(APP, ["--help"], LANG="pt_BR.UTF-8")
        self.assertTrue(out.startswith("Uso: vorendal [--card CAMINHO]\n"), out[:200])
        status, out, _ = run(APP, ["--help"], LANG="C.UTF-8")
        self.assertTrue(out.startswith("Usage: vorendal [--card PATH]\n"), out[:200])


if __name__ == "__main__":
    unittest.main()
