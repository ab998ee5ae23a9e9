"""Setlists through vorendal-card, driven as a user would: a card written out with `setlist` and applied onto a
freshly formatted card of the same size gives the same titles, measures, time signatures and loop bytes (read
here from the images); every refusal leaves the card byte for byte as it was; --dry-run writes nothing; an
applied setlist is one change that undo takes back. And `load --measures auto` on click tracks and a drone.

Run: VORENDAL_CARD=/path/to/vorendal-card python3 test_setlists.py [TestClass]"""

import json
import os
import unittest

from cardtest import CardTestCase, Snapshot, make_sound, minimum_size, run, run_on_terminal, slot_header, sox
from test_vorendal_card import preset_on_image


def click_track(path, bpm, beats):
    """A click each beat, `beats` beats long: 50 ms of 1 kHz, then silence to the next beat."""
    period = 60.0 / bpm
    sox("-n", "-r", 44100, "-b", 24, "-c", 2, "-t", "wavpcm", path, "synth", "0.05", "sine", "1000", "gain", "-3",
        "pad", "0", f"{period - 0.05:.6f}", "repeat", beats - 1)


class SetlistTests(CardTestCase):
    def card(self, name="card.img"):
        """Three presets: 1 "Intro" with both loops, 4 measures of 7/8; 2 "Verse" with loop 1, 3/4; 3 empty."""
        image = self.path(name)
        self.ok("format", image, "--size", minimum_size(3), "--presets", 3)
        a, b = self.path("a.wav"), self.path("b.wav")
        if not os.path.exists(a):
            make_sound(a, 0.5, synth=("sine", "330"))
            make_sound(b, 0.8, synth=("square", "220"))
        for args in (["set", image, 1, "--title", "Intro", "--measures", 4, "--beats", 7, "--denominator", 8],
                     ["load", image, 1, 1, a], ["load", image, 1, 2, b, "--volume", "0.7"],
                     ["set", image, 2, "--title", "Verse", "--beats", 3], ["load", image, 2, 1, b]):
            self.ok(*args, "--no-history")
        return image

    def fields(self, image, n):
        """What a setlist carries of a preset, read from the image: title, measures, time signature, loop bytes."""
        h = slot_header(image, n)
        return {"SlotName": h["SlotName"], "MidiTicksPerLoop": h["MidiTicksPerLoop"],
                "MidiBeatsPerMeasure": h["MidiBeatsPerMeasure"], "bases": preset_on_image(image, n)["bases"],
                "Length": h["Length"]}

    def write(self, name, text):
        path = self.path(name)
        with open(path, "w") as f:
            f.write(text)
        return path

    def test_round_trip(self):
        source = self.card("source.img")
        r = self.ok("setlist", source, self.path("out"))
        self.assertIn("into", r.out)
        names = sorted(os.listdir(self.path("out")))
        self.assertEqual(names, ["preset-01-loop-1.wav", "preset-01-loop-2.wav", "preset-02-loop-1.wav", "setlist.toml"])
        with open(self.path("out/setlist.toml")) as f:
            text = f.read()
        self.assertIn('multiplier = "x1"', text)
        target = self.path("target.img")
        self.ok("format", target, "--size", minimum_size(3), "--presets", 3)
        self.ok("apply", target, self.path("out/setlist.toml"))
        for n in (1, 2, 3):
            with self.subTest(preset=n):
                self.assertEqual(self.fields(target, n), self.fields(source, n))
        info = json.loads(self.ok("info", target, "--json").out)
        self.assertEqual([p["title"] for p in info["presets"][1:]], ["Intro", "Verse", "Preset 3"])
        # Written out again, the target gives the same setlist.
        self.ok("setlist", target, self.path("again"))
        with open(self.path("again/setlist.toml")) as f:
            again = f.read()
        self.assertEqual(again.split("\n[[preset]]", 1)[1], text.split("\n[[preset]]", 1)[1])
        self.refused(["setlist", target, self.path("again")], 1, "already exists")
        self.refused(["setlist", target, self.path("no/such/folder")], 1, "cannot make the folder")

    def test_an_applied_setlist_is_one_change(self):
        image = self.card()
        before = Snapshot(image)
        setlist = self.write("gig.toml", '[[preset]]\nnumber = 3\ntitle = "Bridge"\nloop1 = "a.wav"\n'
                                         'loop1_volume = 0.5\n\n[[preset]]\nnumber = 2\nerase = true\n'
                                         'time_signature = "4/4"\n')
        r = self.ok("apply", image, setlist)
        self.assertIn('preset 3 "Preset 3": title "Preset 3" -> "Bridge"', r.out)
        after = Snapshot(image)
        changes = json.loads(self.ok("history", image, "--json").out)
        self.assertEqual([c["operation"] for c in changes], ["setlist"], changes)
        self.assertEqual(changes[0]["presets"], [2, 3])
        self.ok("undo", image)
        self.assertTrue(before.same_bytes())
        self.ok("redo", image)
        self.assertTrue(after.same_bytes())

    def test_dry_run_writes_nothing(self):
        image = self.card()
        setlist = self.write("gig.toml", '[[preset]]\nnumber = 3\ntitle = "Bridge"\nloop1 = "a.wav"\n')
        before = Snapshot(image)
        r = self.ok("apply", image, setlist, "--dry-run")
        self.assertIn('preset 3 "Preset 3": title "Preset 3" -> "Bridge"; loop 1 <- a.wav (0:00.5)', r.out)
        self.assertIn("--dry-run: nothing was written", r.out)
        self.assertTrue(before.unchanged())
        self.assertEqual(os.listdir(self.data_home), [])
        r = run("apply", image, setlist, "--dry-run", "--no-verify")
        self.assertEqual(r.status, 2, r)

    def test_progress_overall_and_per_file(self):
        image = self.card()
        setlist = self.write("gig.toml", '[[preset]]\nnumber = 3\nloop1 = "a.wav"\n\n'
                                         '[[preset]]\nnumber = 2\nloop1 = "a.wav"\n')
        r = run_on_terminal("apply", image, setlist)
        self.assertEqual(r.status, 0, r)
        self.assertIn('Preset 3 "Preset 3" (1 of 2)', r.err)
        self.assertIn('Preset 2 "Verse" (2 of 2)', r.err)
        self.assertIn("100%", r.err)

    def test_refusals_leave_the_card_as_it_was(self):
        image = self.card()
        # (setlist text, what the one line says)
        cases = [
            ('[[preset]]\nnumber = 1\ncolour = "red"\n', "colour"),
            ('[[preset]]\nnumber = 1\nloop1 = "missing.wav"\n', "missing.wav"),
            ('[[preset]]\nnumber = 1\ntitle = "A"\n\n[[preset]]\nnumber = 1\ntitle = "B"\n', "preset 1"),
            ('[[preset]]\nnumber = 9\ntitle = "A"\n', "9"),
            ('[[preset]]\nnumber = 1\ntime_signature = "5/3"\n', "time_signature"),
            ('[[preset]]\nnumber = 1\nmultiplier = "x4"\n', "multiplier"),
            ('[[preset]]\nnumber = 1\nloop1 = "notes.txt"\n', "notes.txt"),
            ('[[preset]\nnumber = 1\n', "gig.toml"),
        ]
        self.write("notes.txt", "not audio\n")
        for text, message in cases:
            with self.subTest(setlist=text.replace("\n", " ")):
                setlist = self.write("gig.toml", text)
                before = Snapshot(image)
                r = run("apply", image, setlist)
                self.assertEqual(r.status, 1, r)
                self.assertIn(message, r.err)
                self.assertEqual(r.err.count("\n"), 1, r)
                self.assertTrue(r.err.startswith("vorendal-card: "), r)
                self.assertTrue(before.same_bytes(), "a refused setlist changed the card")
        # Every problem, one line each.
        setlist = self.write("gig.toml", '[[preset]]\nnumber = 1\ncolour = "red"\n\n'
                                         '[[preset]]\nnumber = 2\nshade = "blue"\n')
        r = run("apply", image, setlist)
        self.assertEqual(r.status, 1, r)
        self.assertEqual(r.err.count("\n"), 2, r)
        self.refused(["apply", image, self.path("none.toml")], 1, "cannot be read")
        self.assertEqual(json.loads(self.ok("history", image, "--json").out), [])


class TempoTests(CardTestCase):
    def test_measures_from_the_tempo(self):
        image = self.path("card.img")
        self.ok("format", image, "--size", "150M", "--presets", 2)
        # (bpm, beats per measure, bars)
        for bpm, beats, bars in [(120, 4, 2), (90, 3, 2), (140, 4, 4)]:
            with self.subTest(bpm=bpm, beats=beats, bars=bars):
                track = self.path(f"click-{bpm}.wav")
                click_track(track, bpm, beats * bars)
                self.ok("set", image, 1, "--beats", beats, "--measures", 0)
                r = self.ok("load", image, 1, 1, track, "--measures", "auto")
                self.assertIn(f"measures set to {bars}", r.out)
                self.assertEqual(json.loads(self.ok("info", image, "--json").out)["presets"][1]["measures"], bars)

    def test_a_drone_leaves_the_measures_alone(self):
        image = self.path("card.img")
        self.ok("format", image, "--size", "150M", "--presets", 2)
        self.ok("set", image, 1, "--measures", 3)
        drone = self.path("drone.wav")
        make_sound(drone, 4.0, synth=("sine", "110"))
        r = self.ok("load", image, 1, 1, drone, "--measures", "auto")
        self.assertIn("no measures are suggested", r.out)
        self.assertIn("The measures stay at 3", r.out)
        self.assertEqual(json.loads(self.ok("info", image, "--json").out)["presets"][1]["measures"], 3)
        r = run("load", image, 1, 2, drone, "--measures", "auto")
        self.assertEqual(r.status, 2, r)
        # The load and its measures are one change.
        self.ok("load", image, 1, 1, drone, "--measures", 8)
        self.ok("undo", image)
        self.assertEqual(json.loads(self.ok("info", image, "--json").out)["presets"][1]["measures"], 3)


if __name__ == "__main__":
    unittest.main()
