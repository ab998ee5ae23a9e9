"""vorendal-card driven as a user would, on card images it formats itself and sounds made with SoX.

Run: VORENDAL_CARD=/path/to/vorendal-card python3 test_vorendal_card.py [TestClass]"""

import json
import mmap
import os
import re
import shutil
import struct
import subprocess
import time
import unittest

from cardtest import (MB, PARTITION_START, SECTOR, SOX, TOOL, Result, CardTestCase, Snapshot, make_sound, minimum_size, read_wav, run, run_on_terminal,
                      slot_header, slots, sparse_copy, stereo, wav_frames)


class HelpTests(CardTestCase):
    COMMANDS = ["list", "format", "info", "load", "save", "erase", "set", "backup", "restore", "copy", "move", "swap",
                "export", "import", "apply", "setlist", "history", "undo", "redo", "check"]

    def test_the_internal_compression_is_not_in_the_help(self):
        self.assertNotIn("compress", self.ok("--help").out)

    def test_tool_help_names_every_command(self):
        for args in (["--help"], ["-h"], ["help"]):
            r = self.ok(*args)
            self.assertIn("Usage: vorendal-card", r.out)
            for c in self.COMMANDS:
                self.assertIn(f"  {c} ", r.out)

    def test_each_command_has_help(self):
        for c in self.COMMANDS:
            with self.subTest(command=c):
                for r in (self.ok(c, "--help"), self.ok("help", c)):
                    self.assertTrue(r.out.startswith(f"Usage: vorendal-card {c}"), r)
                    self.assertEqual(r.err, "")

    def test_wrong_usage(self):
        cases = [
            ([], "missing COMMAND"),
            (["frobnicate"], 'unknown command "frobnicate"'),
            (["help", "frobnicate"], 'unknown command "frobnicate"'),
            (["info"], "missing CARD"),
            (["info", "a", "b"], 'unexpected argument "b"'),
            (["info", "./x.img", "--colour"], "unknown option --colour"),
            (["format", "./x.img"], "--size is needed"),
            (["format", "./x.img", "--size"], "--size needs a value"),
        ]
        for args, message in cases:
            with self.subTest(args=args):
                r = run(*args)
                self.assertEqual(r.status, 2, r)
                self.assertIn(message, r.err)


class FormatTests(CardTestCase):
    def test_sizes_and_preset_counts(self):
        # (presets, size): at the documented minimum, a round size, a binary suffix.
        cases = [(1, str(minimum_size(1))), (3, str(minimum_size(3))), (6, str(minimum_size(6))),
                 (10, str(minimum_size(10))), (10, "1G"), (62, "2g"), (2, "128M")]
        for presets, size in cases:
            with self.subTest(presets=presets, size=size):
                name = f"p{presets}-{size}.img"
                image = self.format(name, size, presets)
                expected = int(size[:-1]) << {"M": 20, "G": 30, "g": 30}[size[-1]] if size[-1] in "MGg" else int(size)
                self.assertEqual(os.path.getsize(image), expected)
                self.assertLess(os.stat(image).st_blocks * 512, 1 * MB, "the image is not sparse")
                card = self.info(image)
                self.assertEqual([p["number"] for p in card["presets"]], list(range(presets + 1)))
                self.assertEqual(card["presets"][0]["title"], "Blank Canvas")
                self.assertEqual([p["title"] for p in card["presets"][1:]], [f"Preset {n}" for n in range(1, presets + 1)])
                self.assertFalse(any(l["recorded"] for p in card["presets"] for l in p["loops"]))
                # Every slot, read from the image itself, gives each loop layer at least 1 MB.
                self.assertEqual(len(slots(image)), presets + 1)
                for n in range(presets + 1):
                    h = slot_header(image, n)
                    self.assertEqual(h["HEAD"], b"HEAD")
                    self.assertGreaterEqual((h["MBLength"] - 3) // (h["Multiplier"] + 1) // 3, 1, (n, h))
                    label = card["presets"][n]["multiplier"]
                    self.assertEqual(label, f"x{h['Multiplier']}")
                os.remove(image)

    def test_one_mb_below_the_minimum_is_refused(self):
        for presets in (1, 6, 10, 62):
            with self.subTest(presets=presets):
                image = self.path(f"small{presets}.img")
                r = self.refused(["format", image, "--size", minimum_size(presets) - MB, "--presets", presets], 1,
                                 "is too small")
                self.assertIn(f"give at least {minimum_size(presets)} bytes", r.err)
                self.assertFalse(os.path.exists(image))

    def test_version_number(self):
        image = self.format("v.img", "400M", 10, "--version-num", "7")
        self.assertEqual(self.info(image)["versionNum"], 7)

    def test_refusals(self):
        existing = self.path("existing.img")
        with open(existing, "wb") as f:
            f.write(b"keep me")
        cases = [
            (["format", existing, "--size", "400M"], 1, "already exists"),
            (["format", self.path("a.img"), "--size", "12Q"], 2, "--size must be a number"),
            (["format", self.path("a.img"), "--size", "-5M"], 2, "--size must be a number"),
            (["format", self.path("a.img"), "--size", "1G", "--presets", "0"], 2, "--presets must be from 1 to 62"),
            (["format", self.path("a.img"), "--size", "4G", "--presets", "63"], 2, "--presets must be from 1 to 62"),
            (["format", self.path("a.img"), "--size", "3T", "--presets", "1"], 1, "larger than the card format can address"),
            (["format", self.path("no/such/dir/a.img"), "--size", "1G"], 1, "cannot create"),
        ]
        for args, status, message in cases:
            with self.subTest(args=args[3:]):
                self.refused(args, status, message)
        with open(existing, "rb") as f:
            self.assertEqual(f.read(), b"keep me")
        self.assertFalse(os.path.exists(self.path("a.img")))


class TransferTests(CardTestCase):
    def test_load_and_save_round_trips(self):
        image = self.format()
        # (name, preset, loop, bits, channels, seconds, volume): saved samples must equal the source's
        # (16-bit samples come back shifted into 24 bits), scaled by the volume.
        cases = [
            ("stereo24", 1, 1, 24, 2, 1.0, None),
            ("mono16", 2, 2, 16, 1, 0.5, None),
            ("stereo16", 7, 2, 16, 2, 0.3, None),
            ("half", 3, 1, 24, 2, 0.4, "0.5"),
        ]
        for name, preset, loop, bits, channels, seconds, volume in cases:
            with self.subTest(case=name):
                source = self.path(f"{name}.wav")
                make_sound(source, seconds, bits, channels, synth=("sine", "330", "sine", "550")[: 2 * channels])
                args = ["load", image, preset, loop, source] + (["--volume", volume] if volume else [])
                r = self.ok(*args)
                self.assertIn(f"into preset {preset}", r.out)
                saved = self.path(f"{name}-saved.wav")
                self.ok("save", image, preset, loop, saved)

                ch, rate, sbits, src = read_wav(source)
                src = stereo([s << (24 - bits) for s in src], ch)
                sch, srate, savedbits, out = read_wav(saved)
                self.assertEqual((sch, srate, savedbits), (2, 44100, 24))
                frames = wav_frames(source) // 128 * 128
                self.assertEqual(len(out), 2 * frames)
                factor = float(volume) if volume else 1.0
                worst = max(abs(o - s * factor) for o, s in zip(out, src[: 2 * frames]))
                self.assertLessEqual(worst, 0 if factor == 1.0 else 1.0)

                p = self.info(image)["presets"][preset]
                l = p["loops"][loop - 1]
                self.assertTrue(l["recorded"])
                self.assertEqual(l["length"], 2 * frames)
                # The peak is measured over the converted file, at least over the frames that went onto the card.
                self.assertGreaterEqual(l["absMaxVal"], max(abs(s) for s in out))
                self.assertLessEqual(l["absMaxVal"], max(abs(s) for s in src) * factor + 1)
                self.assertEqual(slot_header(image, preset)["Length"][loop - 1], 2 * frames)

    def test_resampled_source(self):
        image = self.format()
        source = self.path("48k.wav")
        make_sound(source, 0.5, 24, 2, rate=48000, synth=("sine", "440", "sine", "660"))
        self.ok("load", image, 1, 1, source)
        saved = self.path("48k-saved.wav")
        self.ok("save", image, 1, 1, saved)
        self.assertEqual(wav_frames(saved), 22050 // 128 * 128)

    def test_refused_inputs_leave_the_card_alone(self):
        image = self.format("small.img", str(minimum_size(1)), 1)
        long = self.path("long.wav")
        make_sound(long, 4.0)
        short = self.path("short.wav")
        make_sound(short, 0.2)
        notaudio = self.path("notes.txt")
        with open(notaudio, "w") as f:
            f.write("not audio\n")
        blank = self.path("blank.img")
        with open(blank, "wb") as f:
            f.truncate(200 * MB)
        # Refused before the card is opened for writing: nothing is written at all.
        cases = [
            (["info", self.path("missing.img")], 1, "no such card image"),
            (["info", blank], 1, "is not a Vorendal looper card"),
            (["load", image, 2, 1, short], 1, "there is no preset 2"),
            (["load", image, 0, 1, short], 1, "preset 0 is the Blank Canvas"),
            (["load", image, "one", 1, short], 2, "PRESET must be a whole number"),
            (["load", image, 1, 3, short], 2, "LOOP must be 1 or 2"),
            (["load", image, 1, 1, self.path("missing.wav")], 1, "no such file"),
            (["load", image, 1, 1, short, "--volume", "1.5"], 2, "--volume must be a number from 0 to 1"),
            (["load", image, 1, 1, short, "--volume", "loud"], 2, "--volume must be a number from 0 to 1"),
            (["save", image, 1, 1, self.path("out.wav")], 1, "holds no audio in loop 1"),
            (["save", image, 1, 2, self.path("out.wav")], 1, "holds no audio in loop 2"),
            (["erase", image, 5, "--yes"], 1, "there is no preset 5"),
            (["backup", image, self.dir], 1, "already exists"),
        ]
        for args, status, message in cases:
            with self.subTest(args=args):
                before = Snapshot(image)
                self.refused(args, status, message)
                self.assertTrue(before.unchanged())
        self.assertFalse(os.path.exists(self.path("out.wav")))
        # A bare name is a device name, even when a file of that name is at hand.
        r = run("info", "small.img", cwd=self.dir)
        self.assertEqual(r.status, 1, r)
        self.assertEqual(r.err, "vorendal-card: there is no device small.img; for the image file in this folder "
                                "write ./small.img\n")
        # Refused by the load itself, after the card was opened as the window opens it (which rewrites
        # the unnamed presets' headers as they are): the card's bytes stay the same.
        cases = [
            (["load", image, 1, 1, long], "File Too Long: This file is too long to load onto the looper."),
            (["load", image, 1, 1, notaudio], "Load Audio Error: The file could not be read as audio"),
        ]
        for args, message in cases:
            with self.subTest(args=args):
                with open(image, "rb") as f:
                    before = f.read()
                self.refused(args, 1, message)
                with open(image, "rb") as f:
                    self.assertEqual(f.read(), before)

    def test_info_shows_how_long_each_loop_plays(self):
        image = self.format()
        source = self.path("s.wav")
        make_sound(source, 1.5)
        self.ok("load", image, 2, 1, source)
        frames = wav_frames(source) // 128 * 128
        card = self.info(image)
        loops = card["presets"][2]["loops"]
        self.assertAlmostEqual(loops[0]["seconds"], frames / 44100, places=9)
        self.assertEqual([l["seconds"] for p in card["presets"] for l in p["loops"]].count(0), 21)
        # The table shows it as minutes, seconds and tenths, with the peak; an empty loop as "-".
        row = [l for l in self.ok("info", image).out.splitlines() if l.split()[:1] == ["2"]]
        self.assertRegex(row[0], rf"  0:01\.5, peak {loops[0]['absMaxVal']} +-$")
        # An erased loop keeps its length on the card but plays for no time.
        self.ok("erase", image, 2, "--yes")
        loops = self.info(image)["presets"][2]["loops"]
        self.assertEqual((loops[0]["recorded"], loops[0]["length"], loops[0]["seconds"]), (False, 2 * frames, 0))
        row = [l for l in self.ok("info", image).out.splitlines() if l.split()[:1] == ["2"]]
        self.assertRegex(row[0], r" off +- +-$")

    def test_zero_volume_is_the_dialogs_floor(self):
        image = self.format()
        source = self.path("loud.wav")
        make_sound(source, 0.3)
        self.ok("load", image, 1, 1, source, "--volume", "0")
        # 1e-07 (-140 dB) of a -3 dB sine is at most one 24-bit step, but the loop is recorded.
        loop = self.info(image)["presets"][1]["loops"][0]
        self.assertTrue(loop["recorded"])
        self.assertLessEqual(loop["absMaxVal"], 1)


class EditTests(CardTestCase):
    def test_set(self):
        image = self.format()
        # (options, expected title, measures, beats, denominator)
        cases = [
            (["--title", "Verse"], "Verse", 0, 4, 4),
            (["--measures", "2"], "Verse", 2, 4, 4),
            (["--beats", "3", "--denominator", "8"], "Verse", 2, 3, 8),
            (["--measures", "1000000", "--beats", "12", "--denominator", "16"], "Verse", 1000000, 12, 16),
            (["--measures", "0", "--beats", "1", "--denominator", "2"], "Verse", 0, 1, 2),
            (["--title", "Grøøve Ünï"], "Grøøve Ünï", 0, 1, 2),
            (["--title", ""], "Preset 4", 0, 1, 2),
        ]
        for options, title, measures, beats, denominator in cases:
            with self.subTest(options=options):
                self.ok("set", image, 4, *options)
                p = self.info(image)["presets"][4]
                self.assertEqual((p["title"], p["measures"], p["beats"], p["denominator"]),
                                 (title, measures, beats, denominator))
                h = slot_header(image, 4)
                self.assertEqual(h["MidiBeatsPerMeasure"], beats)
                self.assertEqual(h["MidiTicksPerLoop"], measures * beats * (96 // denominator))
                stored = title.encode() if title != "Preset 4" else b""
                self.assertEqual(h["SlotName"], stored.ljust(16, b"\0"))
        # The other presets are untouched.
        self.assertEqual(self.info(image)["presets"][3]["title"], "Preset 3")

    def test_set_refuses_values_the_window_does_not_allow(self):
        image = self.format()
        cases = [
            ([], "needs at least one of"),
            (["--measures", "-1"], "--measures must be from 0 to 1000000"),
            (["--measures", "1000001"], "--measures must be from 0 to 1000000"),
            (["--beats", "0"], "--beats must be from 1 to 12"),
            (["--beats", "13"], "--beats must be from 1 to 12"),
            (["--denominator", "3"], "--denominator must be 2, 4, 8 or 16"),
            (["--denominator", "32"], "--denominator must be from 2 to 16"),
            (["--title", "seventeen letters"], "at most 16 bytes"),
            (["--title", "Grøøve Ünïcø"], "at most 16 bytes"),
            (["--tempo", "120"], "unknown option --tempo"),
        ]
        before = Snapshot(image)
        for options, message in cases:
            with self.subTest(options=options):
                self.refused(["set", image, 2, *options], 2, message)
        self.assertTrue(before.unchanged())

    def test_erase(self):
        image = self.format()
        source = self.path("s.wav")
        make_sound(source, 0.5)
        for loop in (1, 2):
            self.ok("load", image, 6, loop, source)
        self.ok("set", image, 6, "--title", "Chorus", "--measures", "3")

        # Without a terminal erase needs --yes.
        before = Snapshot(image)
        self.refused(["erase", image, 6], 1, "give --yes when standard input is not a terminal")
        self.assertTrue(before.unchanged())

        r = self.ok("erase", image, 6, "--yes")
        self.assertIn('Erased the audio of preset 6 "Chorus"', r.out)
        p = self.info(image)["presets"][6]
        self.assertEqual([l["recorded"] for l in p["loops"]], [False, False])
        self.assertEqual((p["title"], p["measures"]), ("Chorus", 3))
        h = slot_header(image, 6)
        self.assertEqual(h["VarispeedNote"], [24, 24])
        self.assertEqual(h["VarispeedSettingsValid"], 0)
        r = self.refused(["save", image, 6, 1, self.path("gone.wav")], 1, "holds no audio")

    def test_erase_asks_on_a_terminal(self):
        image = self.format()
        source = self.path("s.wav")
        make_sound(source, 0.3)
        self.ok("load", image, 2, 1, source)
        before = Snapshot(image)
        for answer in ("n", ""):
            with self.subTest(answer=answer):
                r = run_on_terminal("erase", image, 2, answer=answer)
                self.assertEqual(r.status, 1, r)
                self.assertIn('Erase the audio of preset 2 "Preset 2"? This cannot be undone. [y/N]', r.err)
                self.assertIn("erase cancelled; nothing was written", r.err)
                self.assertTrue(before.unchanged())
        r = run_on_terminal("erase", image, 2, answer="y")
        self.assertEqual(r.status, 0, r)
        self.assertFalse(self.info(image)["presets"][2]["loops"][0]["recorded"])


class ReadOnlyTests(CardTestCase):
    def test_reading_commands_do_not_write(self):
        image = self.format()
        source = self.path("s.wav")
        make_sound(source, 0.3)
        self.ok("load", image, 1, 1, source)
        self.ok("set", image, 1, "--title", "Named")
        # The other presets stay unnamed: opening the card for writing rewrites their headers. That
        # is seen here, so the checks below can tell.
        before = Snapshot(image)
        self.ok("set", image, 1, "--title", "Named")
        self.assertFalse(before.unchanged())

        before = Snapshot(image)
        setlist = self.path("gig.toml")
        with open(setlist, "w") as f:
            f.write('[[preset]]\nnumber = 2\ntitle = "Later"\nloop1 = "s.wav"\n')
        for args in (["info", image], ["info", image, "--json"], ["save", image, 1, 1, self.path("o.wav")],
                     ["backup", image, self.path("bk")], ["setlist", image, self.path("sl")], ["check", image],
                     ["history", image], ["history", image, "--json"], ["apply", image, setlist, "--dry-run"]):
            with self.subTest(command=args[0]):
                self.ok(*args)
                self.assertTrue(before.unchanged())

    def test_progress_bar_only_on_a_terminal(self):
        image = self.format()
        source = self.path("s.wav")
        make_sound(source, 2.0)
        r = run_on_terminal("load", image, 1, 1, source)
        self.assertEqual(r.status, 0, r)
        self.assertIn("Loading Audio Onto Looper...", r.err)
        self.assertIn("100%", r.err)
        r = run("load", image, 1, 2, source)
        self.assertEqual(r.status, 0, r)
        self.assertEqual(r.err, "")


class BackupRestoreTests(CardTestCase):
    def make_source_card(self, name="a.img", size="400M"):
        image = self.format(name, size)
        sounds = {
            "chords": (1.0, 24, 2, ("pluck", "C4", "pluck", "G4")),
            "bass": (0.6, 16, 1, ("sine", "55")),
            "pad": (0.8, 24, 2, ("sine", "220", "sine", "330")),
        }
        for n, (seconds, bits, channels, synth) in sounds.items():
            make_sound(self.path(n + ".wav"), seconds, bits, channels, synth=synth)
        self.ok("load", image, 1, 1, self.path("chords.wav"))
        self.ok("load", image, 1, 2, self.path("bass.wav"))
        self.ok("load", image, 4, 2, self.path("pad.wav"), "--volume", "0.7")
        self.ok("set", image, 1, "--title", "Verse", "--measures", "2", "--beats", "3", "--denominator", "8")
        self.ok("set", image, 4, "--title", "Bridge", "--measures", "8")
        self.ok("set", image, 9, "--beats", "7")
        return image

    def backup(self, image, name):
        folder = self.path(name)
        self.ok("backup", image, folder)
        with open(os.path.join(folder, "card.json")) as f:
            return folder, json.load(f)

    def test_backup_restore_backup_round_trip(self):
        source = self.make_source_card()
        first, description = self.backup(source, "first")
        self.assertEqual(sorted(os.listdir(first)),
                         ["card.json", "preset-01-loop-1.wav", "preset-01-loop-2.wav", "preset-04-loop-2.wav"])
        files = [[l.pop("file", None) for l in p["loops"]] for p in description["presets"]]
        self.assertEqual(files[1], ["preset-01-loop-1.wav", "preset-01-loop-2.wav"])
        self.assertEqual(files[4], [None, "preset-04-loop-2.wav"])
        self.assertEqual(sum(f is not None for pair in files for f in pair), 3)
        # Apart from the file names, card.json is what info --json shows.
        self.assertEqual(description, self.info(source))

        # Onto a fresh card, where preset 2 has been named since.
        target = self.format("b.img")
        self.ok("set", target, 2, "--title", "Leftover")
        r = self.ok("restore", target, first, "--yes")
        self.assertIn('preset 2: title "Leftover" -> "Preset 2"', r.out)
        self.assertIn('preset 1: title "Preset 1" -> "Verse"; time signature 4/4 -> 3/8; measures 0 -> 2', r.out)

        second, again = self.backup(target, "second")
        with open(os.path.join(first, "card.json")) as f:
            self.assertEqual(again, json.load(f))
        self.assertEqual(slot_header(target, 2)["SlotName"], b"\0" * 16)
        for name in ("preset-01-loop-1.wav", "preset-01-loop-2.wav", "preset-04-loop-2.wav"):
            with self.subTest(wav=name):
                self.assertEqual(read_wav(os.path.join(first, name)), read_wav(os.path.join(second, name)))

        # Restoring the same backup again changes nothing but the loops, which are always written.
        r = self.ok("restore", target, first, "--yes")
        self.assertNotIn("title", r.out)
        self.assertIn("preset 1: loop 1 <- preset-01-loop-1.wav", r.out)

    def test_restore_erases_loops_the_backup_does_not_have(self):
        source = self.make_source_card()
        folder, _ = self.backup(source, "bk")
        target = self.format("b.img")
        make_sound(self.path("extra.wav"), 0.3)
        self.ok("load", target, 4, 1, self.path("extra.wav"))
        self.ok("load", target, 5, 2, self.path("extra.wav"))
        r = self.ok("restore", target, folder, "--yes")
        self.assertIn("preset 4: erase its audio (loop 1 is empty in the backup); title", r.out)
        self.assertIn("preset 5: erase its audio (loop 2 is empty in the backup)", r.out)
        presets = self.info(target)["presets"]
        self.assertEqual([l["recorded"] for l in presets[4]["loops"]], [False, True])
        self.assertEqual([l["recorded"] for l in presets[5]["loops"]], [False, False])
        self.ok("save", target, 4, 2, self.path("pad.wav"))
        self.assertEqual(read_wav(self.path("pad.wav")), read_wav(os.path.join(folder, "preset-04-loop-2.wav")))

    def test_refused_restores_write_nothing(self):
        # 1G: preset 6, which starts with multiplier 6, holds 11.9 s in loop 1 here, 2.97 s on the small card.
        source = self.make_source_card(size="1G")
        make_sound(self.path("long.wav"), 4.0)
        self.ok("load", source, 6, 1, self.path("long.wav"))
        good, description = self.backup(source, "good")

        def variant(name, edit):
            folder = self.path(name)
            shutil.copytree(good, folder)
            edit(folder)
            return folder

        def drop(folder, file):
            os.remove(os.path.join(folder, file))

        def garble(folder, file):
            with open(os.path.join(folder, file), "wb") as f:
                f.write(b"RIFF....not a wave file")

        def rewrite(folder, change):
            path = os.path.join(folder, "card.json")
            with open(path) as f:
                d = json.load(f)
            change(d)
            with open(path, "w") as f:
                json.dump(d, f)

        def more_presets(d):
            d["presets"].append(dict(d["presets"][-1], number=11))

        small = self.format("small.img", str(minimum_size(10)), 10)
        target = self.format("target.img", "1G")
        # Each problem sits in a preset after ones that would restore fine.
        cases = [
            (small, good, "preset 6 loop 1", "does not fit"),
            (target, variant("missing", lambda f: drop(f, "preset-04-loop-2.wav")), "preset 4 loop 2", "is missing"),
            (target, variant("garbled", lambda f: garble(f, "preset-06-loop-1.wav")), "preset 6 loop 1", "cannot be read"),
            (target, variant("extra", lambda f: rewrite(f, more_presets)), "the backup holds preset 11", "has presets 1 to 10"),
            (target, variant("badbeats", lambda f: rewrite(f, lambda d: d["presets"][5].update(beats=13))),
             "preset 5: beats", "from 1 to 12"),
            (target, variant("nojson", lambda f: drop(f, "card.json")), "card.json cannot be read", ""),
            (target, variant("escape", lambda f: rewrite(f, lambda d: d["presets"][1]["loops"][0].update(file="../a.img"))),
             "preset 1 loop 1", "must name a WAV file in the backup folder"),
        ]
        for card, folder, where, why in cases:
            with self.subTest(backup=os.path.basename(folder), card=os.path.basename(card)):
                before = Snapshot(card)
                r = self.refused(["restore", card, folder, "--yes"], 1, where)
                self.assertIn(why, r.err)
                self.assertTrue(before.unchanged())

    def test_restore_asks(self):
        source = self.make_source_card()
        folder, _ = self.backup(source, "bk")
        target = self.format("t.img")
        before = Snapshot(target)
        r = self.refused(["restore", target, folder], 1, "give --yes when standard input is not a terminal")
        self.assertIn("preset 1: title \"Preset 1\" -> \"Verse\"", r.out)
        self.assertTrue(before.unchanged())
        r = run_on_terminal("restore", target, folder, answer="n")
        self.assertEqual(r.status, 1, r)
        self.assertIn("restore cancelled; nothing was written", r.err)
        self.assertTrue(before.unchanged())
        r = run_on_terminal("restore", target, folder, answer="yes")
        self.assertEqual(r.status, 0, r)
        self.assertEqual(self.info(target)["presets"][1]["title"], "Verse")




def file_hash(path):
    import hashlib
    h = hashlib.sha1()
    with open(path, "rb") as f:
        for block in iter(lambda: f.read(1 << 20), b""):
            h.update(block)
    return h.hexdigest()


def as_nobody():
    """Runs the child as the unprivileged user nobody (permissions stop it as they stop any user)."""
    os.setgid(65534)
    os.setgroups([])
    os.setuid(65534)


class SafetyTests(CardTestCase):
    def small_card(self, name="card.img", presets=2):
        return self.format(name, str(minimum_size(presets)), presets)

    def test_source_that_grows_in_conversion_is_refused_before_writing(self):
        # 60 s at 22.05 kHz passes every check on the source and doubles when converted to 44.1 kHz.
        image = self.format("card.img", "300M", 2)
        source = self.path("slow.wav")
        make_sound(source, 60, 16, 2, rate=22050)
        before = file_hash(image)
        r = run("load", image, 1, 1, source)
        self.assertEqual(r.status, 1, r)
        self.assertIn("File Too Long", r.err, r)
        self.assertEqual(r.err.count("\n"), 1, r)
        self.assertEqual(file_hash(image), before)

    def test_read_back_and_no_verify(self):
        for command in ("load", "restore"):
            with self.subTest(command=command):
                self.assertIn("--no-verify", self.ok(command, "--help").out)
        image = self.small_card()
        source = self.path("s.wav")
        make_sound(source, 1.0)
        r = run_on_terminal("load", image, 1, 1, source)
        self.assertEqual(r.status, 0, r)
        self.assertIn("Verifying Audio On Looper...", r.err)
        r = run_on_terminal("load", image, 1, 2, source, "--no-verify")
        self.assertEqual(r.status, 0, r)
        self.assertNotIn("Verifying Audio On Looper...", r.err)
        for loop in (1, 2):
            out = self.path(f"out{loop}.wav")
            self.ok("save", image, 1, loop, out)
            self.assertEqual(wav_frames(out), 44100 // 128 * 128)

    def test_restore_and_import_without_read_back(self):
        # --no-verify writes the same as without it but reads nothing back: the cards end byte for byte the
        # same either way, holding what the backup or the preset file holds, and only the run that verifies
        # shows the read-back's progress.
        source = self.small_card("source.img", presets=3)
        a, b = self.path("a.wav"), self.path("b.wav")
        make_sound(a, 0.5, synth=("sine", "330"))
        make_sound(b, 0.3, 16, 1, synth=("square", "220"))
        self.ok("load", source, 1, 1, a)
        self.ok("load", source, 1, 2, b)
        self.ok("load", source, 3, 2, a, "--volume", "0.5")
        self.ok("set", source, 1, "--title", "Verse", "--measures", 2, "--beats", 3)
        self.ok("set", source, 3, "--title", "Outro")
        self.ok("backup", source, self.path("bk"))
        self.ok("export", source, 1, self.path("verse.vpreset"))
        cases = [
            # (command, its arguments after the card, the presets written: {preset on the card: preset of source})
            ("restore", [self.path("bk"), "--yes"], {1: 1, 2: 2, 3: 3}),
            ("import", [2, self.path("verse.vpreset")], {2: 1}),
        ]
        for command, args, presets in cases:
            with self.subTest(command=command):
                cards = {}
                for verify in (True, False):
                    card = self.small_card(f"{command}-{'verified' if verify else 'unverified'}.img", presets=3)
                    r = run_on_terminal(command, card, *args, *([] if verify else ["--no-verify"]))
                    self.assertEqual(r.status, 0, r)
                    self.assertEqual("Verifying" in r.err, verify, r.err)
                    for written, read in presets.items():
                        now, then = preset_on_image(card, written), preset_on_image(source, read)
                        self.assertEqual((now["preset"], now["bases"]), (then["preset"], then["bases"]),
                                         (verify, written))
                    cards[verify] = card
                self.assertEqual(file_hash(cards[True]), file_hash(cards[False]))

    def test_ctrl_c_during_a_load(self):
        # SoX is held in the conversion until the signal has come: Ctrl+C (SIGINT) or SIGTERM stops SoX and
        # the load, the card is as it was, the tool says so and ends with 128 + the signal's number, and its
        # temporary folder is gone.
        import signal
        image = self.small_card()
        source = self.path("s.wav")
        make_sound(source, 1.0)
        bin_dir = self.path("bin")
        os.mkdir(bin_dir)
        marker = self.path("converting")
        fake = os.path.join(bin_dir, "sox")
        with open(fake, "w") as f:
            f.write(f"""#!/bin/sh
case "$1" in --*) exec {SOX} "$@";; esac
touch {marker}
exec sleep 60
""")
        os.chmod(fake, 0o755)
        for signum in (signal.SIGINT, signal.SIGTERM):
            with self.subTest(signal=signum.name):
                tmp = self.path(f"tmp-{signum.name}")
                os.mkdir(tmp)
                if os.path.exists(marker):
                    os.remove(marker)
                before = file_hash(image)
                env = dict(os.environ, PATH=bin_dir + os.pathsep + os.environ["PATH"], TMPDIR=tmp)
                p = subprocess.Popen([TOOL, "load", image, "1", "1", source], env=env, stdin=subprocess.DEVNULL,
                                     stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
                deadline = time.monotonic() + 60
                while not os.path.exists(marker) and p.poll() is None and time.monotonic() < deadline:
                    time.sleep(0.05)
                self.assertIsNone(p.poll(), "the load ended before its conversion began")
                self.assertEqual(len([n for n in os.listdir(tmp) if n.startswith("vorendal-card-")]), 1)
                p.send_signal(signum)
                out, err = p.communicate(timeout=60)
                self.assertEqual(p.returncode, 128 + signum, err)
                self.assertIn("vorendal-card: interrupted", err)
                self.assertEqual(file_hash(image), before)
                self.assertEqual(os.listdir(tmp), [])

    def test_leftover_folders_of_killed_runs_go(self):
        # A folder of a run that was killed (its lock names a process that is gone) is removed at the next
        # start; a folder whose owner still runs, and folders of other kinds, are left alone.
        import socket
        image = self.small_card()
        tmp = self.path("tmp")
        os.mkdir(tmp)

        def folder(name, pid, program="vorendal-card"):
            os.mkdir(os.path.join(tmp, name))
            with open(os.path.join(tmp, name, "owner.lock"), "w") as f:
                f.write(f"{pid}\n{program}\n{socket.gethostname()}\n")
            with open(os.path.join(tmp, name, "converted.wav"), "wb") as f:
                f.write(b"\0" * 4096)

        sleeper = subprocess.Popen(["sleep", "60"])
        self.addCleanup(lambda: (sleeper.kill(), sleeper.wait()))
        dead = subprocess.Popen(["true"])
        dead.wait()
        folder("vorendal-card-Abc123", dead.pid)
        folder("vorendal-card-Def456", sleeper.pid, "sleep")
        folder("vorendal-Ghi789", dead.pid)
        folder("other-Jkl012", dead.pid)
        self.assertEqual(run("info", image, env=dict(os.environ, TMPDIR=tmp)).status, 0)
        self.assertEqual(sorted(os.listdir(tmp)), ["other-Jkl012", "vorendal-Ghi789", "vorendal-card-Def456"])

    def test_read_only_image(self):
        image = self.small_card()
        source = self.path("s.wav")
        make_sound(source, 0.3)
        self.ok("load", image, 1, 1, source)
        # A title of its own: a preset titled with its slot's default takes the default of the slot it goes to.
        self.ok("set", image, 1, "--title", "Take")
        self.ok("backup", image, self.path("bk"))
        self.ok("export", image, 1, self.path("p1.vpreset"))
        # A card this user may write, to copy from and onto.
        other = self.small_card("other.img")
        self.ok("load", other, 1, 2, source)
        os.chmod(image, 0o444)
        preexec = None
        if os.geteuid() == 0:
            # Root may write any file: run as a user whom the permissions stop.
            preexec = as_nobody
            os.chmod(self.dir, 0o755)
            os.makedirs(self.path("out"), mode=0o777)
            os.chmod(self.path("out"), 0o777)
            for f in (source, self.path("p1.vpreset")):
                os.chmod(f, 0o644)
            os.chmod(other, 0o666)
            for root, dirs, files in os.walk(self.path("bk")):
                os.chmod(root, 0o755)
                for f in files:
                    os.chmod(os.path.join(root, f), 0o644)
            # The card histories of that user: a data folder it may write.
            data = self.path("nobody-data")
            os.makedirs(data, mode=0o777)
            os.chmod(data, 0o777)
            os.environ["XDG_DATA_HOME"] = data
        else:
            os.makedirs(self.path("out"))
        before = file_hash(image)
        preset = preset_on_image(image, 1)

        def tool(*args):
            p = subprocess.run([TOOL, *map(str, args)], stdin=subprocess.DEVNULL, capture_output=True, text=True,
                               timeout=300, preexec_fn=preexec)
            self.assertNotIn("Sanitizer", p.stderr)
            return Result(p.returncode, p.stdout, p.stderr)

        # The commands that only read it work; copy writes the other card only.
        for args in (["info", image], ["info", image, "--json"], ["save", image, 1, 1, self.path("out/o.wav")],
                     ["backup", image, self.path("out/bk")], ["export", image, 1, self.path("out/p.vpreset")],
                     ["copy", image, 1, other, 2]):
            with self.subTest(command=args[0]):
                r = tool(*args)
                self.assertEqual(r.status, 0, r)
        self.assertEqual(wav_frames(self.path("out/o.wav")), 13230 // 128 * 128)
        self.assertEqual(sorted(os.listdir(self.path("out/bk"))), sorted(os.listdir(self.path("bk"))))
        copied = preset_on_image(other, 2)
        self.assertEqual((copied["preset"], copied["bases"]), (preset["preset"], preset["bases"]))
        # The preset file exported from the read-only card holds the preset: imported onto a card of its own,
        # it is the same byte for byte.
        check = self.small_card("check.img")
        self.ok("import", check, 2, self.path("out/p.vpreset"))
        imported = preset_on_image(check, 2)
        self.assertEqual((imported["preset"], imported["bases"]), (preset["preset"], preset["bases"]))

        # Every command that writes to it refuses, before it writes anything: onto it from another card too.
        message = f"{image} is read-only for this user; nothing was written"
        notaudio = self.path("notes.txt")
        with open(notaudio, "w") as f:
            f.write("not audio\n")
        os.chmod(notaudio, 0o644)
        other_before = file_hash(other)
        for args in (["load", image, 1, 2, source], ["load", image, 1, 2, notaudio], ["erase", image, 1, "--yes"],
                     ["erase", image, 1], ["set", image, 1, "--title", "X"], ["restore", image, self.path("bk"), "--yes"],
                     ["copy", image, 1, 2], ["copy", other, 1, image, 2], ["move", image, 1, 2], ["swap", image, 1, 2],
                     ["import", image, 2, self.path("p1.vpreset")]):
            with self.subTest(command=args):
                r = tool(*args)
                self.assertEqual(r.status, 1, r)
                self.assertEqual(r.err, f"vorendal-card: {message}\n")
        self.assertEqual(file_hash(image), before)
        self.assertEqual(file_hash(other), other_before)

    def test_damaged_blocks(self):
        # One byte of a block turned over, so that its checksum no longer matches. Without its superblock or
        # its slots-info block there is no card to work on: every command refuses. A damaged slot header is
        # read as it is by the commands that only read the card, but never carried elsewhere (export, copy onto
        # another card), where it would get a valid checksum; every command that would write to this card
        # refuses, whichever preset it names, and writes nothing.
        source = self.path("s.wav")
        make_sound(source, 0.2)
        template = self.small_card("template.img")
        self.ok("load", template, 1, 1, source)
        self.ok("backup", template, self.path("bk"))
        self.ok("export", template, 1, self.path("p1.vpreset"))
        other_template = self.small_card("other-template.img")
        self.ok("load", other_template, 1, 2, source)
        pointers = slots(template)
        blocks = [
            # (block, offset of the byte, whether the commands that only read work)
            ("superblock", PARTITION_START * SECTOR + 100, False),
            ("slots-info", (PARTITION_START + 128) * SECTOR + 300, False),
            ("header of preset 1", (PARTITION_START + pointers[1][1]) * SECTOR + 40, True),
            ("header of preset 2", (PARTITION_START + pointers[2][1]) * SECTOR + 40, True),
            ("header of the Blank Canvas", (PARTITION_START + pointers[0][1]) * SECTOR + 40, True),
        ]
        image, other = self.path("damaged.img"), self.path("other.img")
        wav, folder, preset_file = self.path("o.wav"), self.path("bk-out"), self.path("x.vpreset")
        # (arguments, what a success leaves besides the output: a file, or the other card written, and whether
        # it carries preset 1 elsewhere)
        reading = [
            (["info", image], None, False),
            (["info", image, "--json"], None, False),
            (["save", image, 1, 1, wav], wav, False),
            (["backup", image, folder], folder, False),
            (["export", image, 1, preset_file], preset_file, True),
            (["copy", image, 1, other, 2], other, True),
        ]
        writing = [
            ["load", image, 1, 2, source],
            ["erase", image, 1, "--yes"],
            ["set", image, 1, "--title", "X"],
            ["restore", image, self.path("bk"), "--yes"],
            ["copy", image, 1, 2],
            ["copy", other, 1, image, 2],
            ["move", image, 1, 2],
            ["swap", image, 1, 2],
            ["import", image, 2, self.path("p1.vpreset")],
        ]
        damaged = self.path("damaged-template.img")
        for block, offset, readable in blocks:
            sparse_copy(template, damaged)
            with open(damaged, "r+b") as f:
                byte = os.pread(f.fileno(), 1, offset)
                os.pwrite(f.fileno(), bytes([byte[0] ^ 0xFF]), offset)
            carries_damage = block == "header of preset 1"
            commands = [(args, made, readable and not (carries and carries_damage)) for args, made, carries in reading]
            commands += [(args, None, False) for args in writing]
            for args, made, works in commands:
                with self.subTest(block=block, command=" ".join(map(str, args)).replace(self.dir + "/", "")):
                    sparse_copy(damaged, image)
                    sparse_copy(other_template, other)
                    before, other_before = Snapshot(image), Snapshot(other)
                    r = run(*args)
                    self.assertEqual(r.status, 0 if works else 1, r)
                    self.assertTrue(before.unchanged(), f"{args[0]} changed the damaged card")
                    self.assertTrue(other_before.unchanged() or works, f"{args[0]} changed the other card")
                    if readable and not works and args[0] in ("export", "copy") and args[1] == image:
                        self.assertIn("is damaged (its checksum does not match)", r.err)
                    if works:
                        if made == other:
                            self.assertFalse(other_before.unchanged(), "the copy did not reach the other card")
                        elif made:
                            self.assertTrue(os.path.exists(made), made)
                        if args[1:] == [image, "--json"]:
                            self.assertEqual(len(json.loads(r.out)["presets"]), 3)
                    else:
                        self.assertTrue(r.err.startswith("vorendal-card: "), r)
                        self.assertEqual(r.err.count("\n"), 1, r)
                        self.assertTrue(other_before.unchanged(), "the other card was written")
                        for path in (wav, folder, preset_file):
                            self.assertFalse(os.path.exists(path), path)
                    if os.path.isdir(folder):
                        shutil.rmtree(folder)
                    for path in (wav, preset_file):
                        if os.path.exists(path):
                            os.remove(path)

    def test_image_cut_inside_a_loop(self):
        image = self.small_card()
        source = self.path("s.wav")
        make_sound(source, 2.0)
        self.ok("load", image, 1, 1, source)
        first = slots(image)[1][1]
        layer_start = first + 6144
        os.truncate(image, (PARTITION_START + layer_start + 100) * SECTOR)
        out = self.path("keep.wav")
        with open(out, "wb") as f:
            f.write(b"the user's own file")
        r = run("save", image, 1, 1, out)
        self.assertEqual(r.status, 1, r)
        self.assertEqual(r.err.count("\n"), 1, r)
        with open(out, "rb") as f:
            self.assertEqual(f.read(), b"the user's own file")
        self.assertEqual(sorted(os.listdir(self.dir)), ["card.img", "keep.wav", "s.wav"])
        r = run("backup", image, self.path("bk"))
        self.assertEqual(r.status, 1, r)
        self.assertFalse(os.path.exists(self.path("bk")))


def outside_slots_equal(image, other, written):
    """Whether two images hold the same bytes everywhere but in the given slots."""
    ranges = sorted(((PARTITION_START + first) * SECTOR, (PARTITION_START + first + size * 2048) * SECTOR)
                    for n, (size, first) in enumerate(slots(image)) if n in written)
    with open(image, "rb") as fa, open(other, "rb") as fb:
        a, b = mmap.mmap(fa.fileno(), 0, access=mmap.ACCESS_READ), mmap.mmap(fb.fileno(), 0, access=mmap.ACCESS_READ)
        with a, b:
            if len(a) != len(b):
                return False
            pos = 0
            for lo, hi in ranges + [(len(a), len(a))]:
                if a[pos:lo] != b[pos:lo]:
                    return False
                pos = max(pos, hi)
            return True


def preset_on_image(image, slot):
    """A preset as the image holds it, read here: the header's preset bytes (Flags to the loops, SlotName to
    FadeLength), the slot's own bytes (HEAD, MBLength, ThisAddress, StartedAs) and each recorded loop's base."""
    size, first = slots(image)[slot]
    with open(image, "rb") as f:
        f.seek((PARTITION_START + first) * SECTOR)
        h = f.read(SECTOR)
        mb, multiplier = struct.unpack(">II", h[4:8] + h[16:20])
        flags = struct.unpack(">I", h[12:16])[0]
        l1 = (mb - 3) // (multiplier + 1) // 3
        bases = []
        for i in range(2):
            length, _, position = struct.unpack(">III", h[20 + 24 * i:32 + 24 * i])
            if not (flags >> 6) & 1 or position == 0:
                bases.append(None)
                continue
            layer = first + 6144 + (position - 1) * l1 * 2048 if i == 0 else \
                first + 6144 + 3 * l1 * 2048 + (position - 1) * l1 * multiplier * 2048
            f.seek((PARTITION_START + layer) * SECTOR)
            bases.append(f.read((length + 127) // 128 * SECTOR))
    return {"preset": h[12:68] + h[72:508], "slot": h[:12] + h[68:72], "bases": bases}


class PresetTests(CardTestCase):
    def card_with_presets(self, name="card.img", size="200M", presets=4):
        """Preset 1 "Intro" with both loops (x2), preset 2 "Verse" with loop 1 only (x1)."""
        image = self.format(name, size, presets)
        a, b = self.path("a.wav"), self.path("b.wav")
        make_sound(a, 0.5, synth=("sine", "330"))
        make_sound(b, 0.8, synth=("square", "220"))
        self.ok("set", image, 2, "--title", "Verse", "--beats", 3)
        self.ok("load", image, 2, 1, b)
        self.ok("set", image, 1, "--title", "Intro", "--measures", 2)
        self.ok("load", image, 1, 1, a)
        self.ok("load", image, 1, 2, b)
        return image

    def test_operations_move_every_preset_byte(self):
        # (name, commands, {destination (card, slot): source (card, slot)}, slots erased afterwards)
        cases = [
            ("copy within a card", [["copy", "A", 1, 3]], {("A", 3): ("A", 1), ("A", 1): ("A", 1)}, []),
            ("copy onto another card", [["copy", "A", 1, "B", 2]], {("B", 2): ("A", 1)}, []),
            ("swap", [["swap", "A", 1, 2]], {("A", 1): ("A", 2), ("A", 2): ("A", 1)}, []),
            ("move", [["move", "A", 2, 4]], {("A", 4): ("A", 2)}, [("A", 2)]),
            ("export and import", [["export", "A", 1, "FILE"], ["import", "B", 3, "FILE"]], {("B", 3): ("A", 1)}, []),
        ]
        for index, (name, commands, moves, erased) in enumerate(cases):
            with self.subTest(name):
                cards = {"A": self.card_with_presets(f"a{index}.img"), "B": self.format(f"b{index}.img", "150M", 3)}
                before = {(c, n): preset_on_image(cards[c], n) for c in cards for n in range(1, len(slots(cards[c])))}
                for command in commands:
                    args = [cards.get(a, a) if isinstance(a, str) else a for a in command]
                    args = [self.path(f"intro{index}.vpreset") if a == "FILE" else a for a in args]
                    r = self.ok(*args)
                    self.assertEqual(r.err, "")
                for (card, slot), source in moves.items():
                    now = preset_on_image(cards[card], slot)
                    self.assertEqual(now["preset"], before[source]["preset"], (card, slot))
                    self.assertEqual(now["slot"], before[(card, slot)]["slot"], (card, slot))
                    self.assertEqual(now["bases"], before[source]["bases"], (card, slot))
                for card, slot in erased:
                    self.assertEqual(self.info(cards[card])["presets"][slot]["loops"][0]["recorded"], False)
                for c in cards.values():
                    os.remove(c)

    def test_what_a_write_replaced_is_printed(self):
        image = self.card_with_presets()
        r = self.ok("copy", image, 2, 3)
        self.assertEqual(r.out, f'Copied preset 2 "Verse" onto preset 3 of {image}\n')
        r = self.ok("copy", image, 1, 3)
        self.assertEqual(r.out, f'Copied preset 1 "Intro" onto preset 3 of {image}\n'
                                f'It replaced preset 3 "Verse" (loop 1 0:00.8)\n')
        self.ok("export", image, 2, self.path("v.vpreset"))
        r = self.ok("import", image, 3, self.path("v.vpreset"))
        self.assertIn('It replaced preset 3 "Intro" (loop 1 0:00.5, loop 2 0:00.8)', r.out)
        self.assertEqual(self.info(image)["presets"][3]["title"], "Verse")

    def test_refusals_write_nothing(self):
        image = self.format("card.img", "150M", 2)
        small = self.format("small.img", str(minimum_size(3)), 3)
        long_sound = self.path("long.wav")
        make_sound(long_sound, 8.0)
        self.ok("load", image, 1, 1, long_sound)
        text = self.path("notes.vpreset")
        with open(text, "w") as f:
            f.write("not a preset\n")
        cases = [
            (["copy", image, 1, small, 1], "does not fit preset 1 of"),
            (["copy", image, 1, small, 2], "loop 1 (8.00 s)"),
            (["copy", image, 0, 2], "Blank Canvas"),
            (["copy", image, 1, 0], "Blank Canvas"),
            (["copy", image, 1, 9], "there is no preset 9"),
            (["copy", image, 2, 2], "cannot be copied onto itself"),
            (["copy", image, 2, image, 2], "cannot be copied onto itself"),
            (["swap", image, 2, 2], "cannot be swapped with itself"),
            (["move", image, 1, 7], "there is no preset 7"),
            (["import", image, 2, text], "is not a preset file Vorendal can read"),
            (["import", image, 2, self.path("none.vpreset")], "no such file"),
            (["export", image, 1, self.path("no/such/folder.vpreset")], "its folder does not exist"),
            (["export", image, 9, self.path("x.vpreset")], "there is no preset 9"),
        ]
        past = 1_000_000_000 * 10**9
        for args, message in cases:
            with self.subTest(args=args[0:1] + args[2:]):
                # Any write, even of the same bytes, moves the modification time out of the past.
                for card in (image, small):
                    os.utime(card, ns=(past, past))
                self.refused(args, 1, message)
                for card in (image, small):
                    self.assertEqual(os.stat(card).st_mtime_ns, past, card)
                self.assertFalse(os.path.exists(self.path("x.vpreset")))

    def test_progress_and_no_verify(self):
        for command in ("copy", "move", "swap", "import"):
            with self.subTest(command=command):
                self.assertIn("--no-verify", self.ok(command, "--help").out)
        image = self.card_with_presets()
        r = run_on_terminal("copy", image, 1, 3)
        self.assertEqual(r.status, 0, r)
        self.assertIn("Writing loop 2 of preset 3...", r.err)
        self.assertIn("Verifying loop 2 of preset 3...", r.err)
        r = run_on_terminal("swap", image, 1, 2, "--no-verify")
        self.assertEqual(r.status, 0, r)
        self.assertIn("Writing loop 1 of preset 2...", r.err)
        self.assertNotIn("Verifying", r.err)
        self.assertEqual(preset_on_image(image, 2)["bases"], preset_on_image(image, 3)["bases"])


APP = os.environ.get("VORENDAL_APP", "vorendal")
FAILING_WRITES = os.environ.get("VORENDAL_FAILING_WRITES", "")


class WriterTests(CardTestCase):
    """One writer per card, and what a card whose writes fail part-way is left holding."""

    def card(self, name="card.img"):
        """Preset 1 "Intro" with both loops, preset 2 "Verse" with loop 1, preset 3 empty."""
        image = self.format(name, str(minimum_size(3)), 3)
        a, b = self.path("a.wav"), self.path("b.wav")
        if not os.path.exists(a):
            make_sound(a, 0.5, synth=("sine", "330"))
            make_sound(b, 0.8, synth=("square", "220"))
        self.ok("set", image, 1, "--title", "Intro")
        self.ok("load", image, 1, 1, a)
        self.ok("load", image, 1, 2, b)
        self.ok("set", image, 2, "--title", "Verse")
        self.ok("load", image, 2, 1, b)
        return image

    def test_a_writing_command_refuses_while_the_window_has_the_card_open(self):
        image = self.card()
        log = open(self.path("window.log"), "w")
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen", HOME=self.dir, XDG_CONFIG_HOME=self.path("config"))
        window = subprocess.Popen([APP, "--card", image], stdout=log, stderr=subprocess.STDOUT, env=env)
        self.addCleanup(lambda: (window.poll() is None and window.kill(), window.wait(), log.close()))
        def window_log():
            with open(self.path("window.log")) as f:
                return f.read()

        # The window has taken the card once it has built its model of it and logs the looper on a line of its
        # own (its earlier lines while reading the card begin with the same name).
        deadline = time.monotonic() + 120
        while not re.search(r"^LooperHW\(Vorendal Looper\)$", window_log(), re.MULTILINE):
            if window.poll() is not None:
                self.fail(f"the window ended: {window_log()}")
            self.assertLess(time.monotonic(), deadline, "the window did not open the card")
            time.sleep(0.1)
        before = Snapshot(image)
        for args in (["set", image, 1, "--title", "X"], ["erase", image, 2, "--yes"],
                     ["copy", image, 1, 3], ["load", image, 3, 1, self.path("a.wav")]):
            with self.subTest(command=args[0]):
                r = run(*args)
                self.assertEqual(r.status, 1, r)
                self.assertEqual(r.err.count("\n"), 1, r)
                self.assertIn(f"is open in another program (vorendal, process {window.pid}); nothing was written",
                              r.err)
        self.assertTrue(before.unchanged())
        # Reading still works.
        self.assertEqual(self.info(image)["presets"][1]["title"], "Intro")
        window.terminate()
        window.wait(timeout=60)
        self.ok("set", image, 1, "--title", "X")

    def test_a_change_while_a_load_is_writing_is_refused(self):
        image = self.card()
        # A SoX that says when it has begun converting, and converts only when told to go on.
        bin_dir, began, go = self.path("bin"), self.path("converting"), self.path("go")
        os.mkdir(bin_dir)
        with open(os.path.join(bin_dir, "sox"), "w") as f:
            f.write(f'#!/bin/sh\nif [ "$1" = "--i" ]; then exec "{SOX}" "$@"; fi\n'
                    f'touch "{began}"\nwhile [ ! -e "{go}" ]; do sleep 0.05; done\nexec "{SOX}" "$@"\n')
        os.chmod(os.path.join(bin_dir, "sox"), 0o755)
        env = dict(os.environ, PATH=bin_dir + os.pathsep + os.environ["PATH"])
        load = subprocess.Popen([TOOL, "load", image, "3", "1", self.path("b.wav")], stdin=subprocess.DEVNULL,
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, env=env)
        self.addCleanup(lambda: (load.poll() is None and load.kill(), load.communicate()))
        deadline = time.monotonic() + 120
        while not os.path.exists(began):
            if load.poll() is not None:
                self.fail(f"the load ended before converting: {load.communicate()}")
            self.assertLess(time.monotonic(), deadline)
            time.sleep(0.05)
        r = run("set", image, 3, "--title", "Meanwhile")
        with open(go, "w"):
            pass
        self.assertEqual(r.status, 1, r)
        self.assertIn(f"is open in another program (vorendal-card, process {load.pid})", r.err)
        out, err = load.communicate(timeout=300)
        self.assertEqual(load.returncode, 0, err)
        preset = self.info(image)["presets"][3]
        self.assertEqual(preset["title"], "Preset 3")
        self.assertTrue(preset["loops"][0]["recorded"])

    def card_args(self, args, image):
        return [image if a == "CARD" else a for a in args]

    def writes_of(self, args, image):
        """How many writes a command makes to the image (run on a copy)."""
        copy, count = self.path("count.img"), self.path("count.txt")
        sparse_copy(image, copy)
        if os.path.exists(count):
            os.remove(count)
        env = dict(os.environ, LD_PRELOAD=FAILING_WRITES, VORENDAL_FAIL_PATH=os.path.realpath(copy),
                   VORENDAL_COUNT_WRITES=count)
        r = run(*self.card_args(args, copy), env=env)
        self.assertEqual(r.status, 0, r)
        if not os.path.exists(count):
            return 0  # nothing was written
        with open(count) as f:
            return int(f.read())

    @unittest.skipUnless(FAILING_WRITES, "failing writes are made with LD_PRELOAD, on Linux")
    def test_a_card_failing_part_way(self):
        template = self.card("template.img")
        self.ok("backup", template, self.path("bk"))
        self.ok("export", template, 1, self.path("intro.vpreset"))
        self.ok("set", template, 1, "--title", "Changed", "--measures", 7)
        self.ok("erase", template, 2, "--yes")
        image = self.path("card.img")
        # (arguments, the presets they write)
        cases = [
            (["load", "CARD", 2, 2, self.path("a.wav")], {2}),
            (["swap", "CARD", 1, 2], {1, 2}),
            (["import", "CARD", 3, self.path("intro.vpreset")], {3}),
            (["restore", "CARD", self.path("bk"), "--yes"], {1, 2}),
        ]
        for args, written in cases:
            total = self.writes_of(args, template)
            self.assertGreater(total, 2, args)
            done = self.path("done.img")
            sparse_copy(template, done)
            self.ok(*self.card_args(args, done))
            after = {n: preset_on_image(done, n) for n in range(1, 4)}
            # The first header, the first audio, one in the middle, the last, and every write from the second
            # on (putting the header back fails too).
            for fail in [("WRITE", 1), ("WRITE", 2), ("WRITE", total // 2), ("WRITE", total), ("FROM", 2)]:
                with self.subTest(command=args[0], fail=fail):
                    sparse_copy(template, image)
                    before = {n: preset_on_image(image, n) for n in range(1, 4)}
                    env = dict(os.environ, LD_PRELOAD=FAILING_WRITES, VORENDAL_FAIL_PATH=os.path.realpath(image),
                               **{f"VORENDAL_FAIL_{fail[0]}": str(fail[1])})
                    r = run(*self.card_args(args, image), env=env)
                    self.assertEqual(r.status, 1, r)
                    self.assertEqual(r.err.count("\n"), 1, r)
                    self.assertTrue(r.err.startswith("vorendal-card: "), r)
                    self.assertIn("Input/output error", r.err)
                    self.assertRegex(r.err, "[Pp]reset [123]")
                    # Every loop of the presets written is as before, as the command would leave it, or empty;
                    # every other preset is as before; a fresh open of the card works.
                    for n in range(1, 4):
                        now = preset_on_image(image, n)
                        if n not in written:
                            self.assertEqual(now, before[n], n)
                            continue
                        for i in range(2):
                            self.assertIn(now["bases"][i], (before[n]["bases"][i], after[n]["bases"][i], None, b""),
                                          (n, i + 1))
                    self.assertEqual(run("info", image).status, 0)
                    self.assertTrue(outside_slots_equal(image, template, written))


if __name__ == "__main__":
    unittest.main()
