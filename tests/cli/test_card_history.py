"""The card's history through vorendal-card, driven as a user would: every writing command taken back by undo
and made again by redo, byte for byte; undo refused after a change behind the tool's back, and --force; a swap
cut off at each of its writes and undone; --no-history; a history that cannot be kept; the history as a table
and JSON; putting a preset back; and the card check. Every test keeps its histories in a data folder of its own
(CardTestCase).

Run: VORENDAL_CARD=/path/to/vorendal-card [VORENDAL_FAILING_WRITES=/path/to/failing_writes.so]
     python3 test_card_history.py [TestClass]"""

import json
import os
import shutil
import subprocess
import unittest

from cardtest import (PARTITION_START, SECTOR, CardTestCase, Snapshot, make_sound, minimum_size, rewrite_header, run,
                      run_on_terminal, slots, sparse_copy)
from test_vorendal_card import preset_on_image

FAILING_WRITES = os.environ.get("VORENDAL_FAILING_WRITES", "")


def loop_sector(image, slot, loop):
    """The first partition sector of a recorded loop's base layer, read from the image."""
    size, first = slots(image)[slot]
    with open(image, "rb") as f:
        h = os.pread(f.fileno(), SECTOR, (PARTITION_START + first) * SECTOR)
    mb, multiplier = int.from_bytes(h[4:8], "big"), int.from_bytes(h[16:20], "big")
    l1 = (mb - 3) // (multiplier + 1) // 3
    position = int.from_bytes(h[28 + 24 * (loop - 1):32 + 24 * (loop - 1)], "big")
    if loop == 1:
        return first + 6144 + (position - 1) * l1 * 2048
    return first + 6144 + 3 * l1 * 2048 + (position - 1) * l1 * multiplier * 2048


def damage_header(image, slot):
    """Spoils the checksum of a preset's header on the image."""
    size, first = slots(image)[slot]
    with open(image, "r+b") as f:
        offset = (PARTITION_START + first) * SECTOR + 40
        byte = os.pread(f.fileno(), 1, offset)
        os.pwrite(f.fileno(), bytes([byte[0] ^ 0xFF]), offset)


class HistoryTestCase(CardTestCase):
    def card(self, name="card.img"):
        """Preset 1 "Intro" with both loops, preset 2 "Verse" with loop 1, preset 3 empty; made with the history
        off, so that the tests' own changes are the only ones in it."""
        image = self.path(name)
        self.ok("format", image, "--size", minimum_size(3), "--presets", 3)
        a, b = self.path("a.wav"), self.path("b.wav")
        if not os.path.exists(a):
            make_sound(a, 0.5, synth=("sine", "330"))
            make_sound(b, 0.8, synth=("square", "220"))
        for args in (["set", image, 1, "--title", "Intro"], ["load", image, 1, 1, a], ["load", image, 1, 2, b],
                     ["set", image, 2, "--title", "Verse", "--beats", 3], ["load", image, 2, 1, b]):
            self.ok(*args, "--no-history")
        return image

    def fresh_history(self, name):
        """A data folder of its own for what follows."""
        folder = self.path(name)
        os.mkdir(folder)
        os.environ["XDG_DATA_HOME"] = folder
        return folder

    def history(self, image):
        r = self.ok("history", image, "--json")
        return json.loads(r.out)

    def assertSameBytes(self, snapshot, path, what):
        self.assertTrue(snapshot.same_bytes(path),
                        f"{what}: the card differs at partition sectors {snapshot.differing_sectors(path)[:10]}")


class UndoRedoTests(HistoryTestCase):
    def test_every_writing_command_is_undone_and_redone_byte_for_byte(self):
        template = self.card("template.img")
        other_template = self.path("other-template.img")
        self.ok("format", other_template, "--size", minimum_size(3), "--presets", 3)
        # A backup that differs from the card, a preset file, and a setlist.
        variant = self.path("variant.img")
        sparse_copy(template, variant)
        self.ok("set", variant, 1, "--title", "Changed", "--measures", 7, "--no-history")
        self.ok("erase", variant, 2, "--yes", "--no-history")
        self.ok("load", variant, 3, 1, self.path("a.wav"), "--no-history")
        self.ok("backup", variant, self.path("bk"))
        self.ok("export", template, 1, self.path("intro.vpreset"))
        setlist = self.path("gig.toml")
        with open(setlist, "w") as f:
            f.write('[[preset]]\nnumber = 3\ntitle = "Bridge"\nmeasures = 4\nloop1 = "a.wav"\n\n'
                    '[[preset]]\nnumber = 1\ntime_signature = "7/8"\nerase = true\n')
        image, other = self.path("card.img"), self.path("other.img")
        # (arguments, the card the command writes)
        cases = [
            (["load", "CARD", 3, 1, self.path("a.wav")], "CARD"),
            (["load", "CARD", 1, 1, self.path("b.wav"), "--volume", "0.5"], "CARD"),
            (["load", "CARD", 2, 1, self.path("a.wav"), "--measures", 3], "CARD"),
            (["erase", "CARD", 1, "--yes"], "CARD"),
            (["set", "CARD", 2, "--title", "Chorus", "--measures", 9, "--beats", 5, "--denominator", 8], "CARD"),
            (["copy", "CARD", 1, 3], "CARD"),
            (["copy", "CARD", 1, "OTHER", 2], "OTHER"),
            (["move", "CARD", 2, 3], "CARD"),
            (["swap", "CARD", 1, 2], "CARD"),
            (["import", "CARD", 3, self.path("intro.vpreset")], "CARD"),
            (["restore", "CARD", self.path("bk"), "--yes"], "CARD"),
            (["apply", "CARD", setlist], "CARD"),
        ]
        for index, (args, written) in enumerate(cases):
            args = [image if a == "CARD" else other if a == "OTHER" else a for a in args]
            target = image if written == "CARD" else other
            with self.subTest(command=" ".join(map(str, args)).replace(self.dir + "/", "")):
                self.fresh_history(f"data-{index}")
                sparse_copy(template, image)
                sparse_copy(other_template, other)
                before = Snapshot(target)
                self.ok(*args)
                after = Snapshot(target)
                self.assertFalse(before.same_bytes(target), "the command changed nothing")
                changes = self.history(target)
                self.assertEqual(len(changes), 1, changes)
                self.assertEqual(changes[0]["state"], "in effect")
                r = self.ok("undo", target)
                self.assertIn(f'Undid change {changes[0]["id"]} "{changes[0]["words"]}"', r.out)
                self.assertSameBytes(before, target, "after undo")
                self.ok("redo", target)
                self.assertSameBytes(after, target, "after redo")
                # And once more: the redo is undone as any change is.
                self.ok("undo", target)
                self.assertSameBytes(before, target, "after the second undo")
                states = [c["state"] for c in self.history(target)]
                self.assertEqual(states[0], "undone", states)

    def test_nothing_to_undo_or_redo(self):
        image = self.card()
        self.refused(["undo", image], 1, "has no history on this computer")
        self.refused(["redo", image], 1, "has no history on this computer")
        self.assertEqual(os.listdir(self.data_home), [], "undo made a history")
        self.ok("set", image, 3, "--title", "New")
        self.refused(["redo", image], 1, "there is nothing to redo")
        self.ok("undo", image)
        self.refused(["undo", image], 1, "there is nothing to undo")

    def test_undo_refused_after_the_card_changed_behind_the_tools_back(self):
        image = self.card()
        before = Snapshot(image)
        self.ok("load", image, 1, 1, self.path("b.wav"))
        # The pedal records over the loop: its audio changes, the tool does not know.
        sector = loop_sector(image, 1, 1)
        with open(image, "r+b") as f:
            os.pwrite(f.fileno(), b"\x7f" * SECTOR * 3, (PARTITION_START + sector + 10) * SECTOR)
        behind = Snapshot(image)
        r = self.refused(["undo", image], 1, 'preset 1 "Intro" changed on the card since')
        self.assertIn("--force", r.err)
        self.assertSameBytes(behind, image, "a refused undo")
        r = self.ok("undo", image, "--force")
        self.assertSameBytes(before, image, "a forced undo")
        changes = self.history(image)
        self.assertEqual([c["operation"] for c in changes], ["load", "undo"], changes)
        # The forced undo is a change of its own: redo takes it back, to what the card held before it.
        self.ok("redo", image)
        self.assertSameBytes(behind, image, "redo of the forced undo")

    def test_a_header_changed_behind_the_tools_back_is_named(self):
        image = self.card()
        self.ok("set", image, 2, "--measures", 4)
        # The pedal's own measures: MidiTicksPerLoop rewritten with a valid checksum.
        rewrite_header(image, 2, 92, 12345)
        behind = Snapshot(image)
        r = self.refused(["undo", image], 1, 'preset 2 "Verse" changed on the card since')
        self.assertIn("--force", r.err)
        self.assertSameBytes(behind, image, "a refused undo")

    def test_restore_a_preset_as_before_a_change(self):
        image = self.card()
        before = {n: preset_on_image(image, n) for n in (1, 2, 3)}
        self.ok("swap", image, 1, 2)
        self.ok("set", image, 3, "--title", "Later")
        changes = self.history(image)
        swap = changes[0]["id"]
        self.refused(["history", image, "2", "--restore", "99"], 1, "holds no change 99")
        self.ok("history", image, "1", "--restore", swap)
        self.assertEqual(preset_on_image(image, 1), before[1])
        self.assertNotEqual(preset_on_image(image, 2), before[2])
        # Preset 1 is no longer what the swap left: putting back every preset of the swap refuses, naming it.
        r = self.refused(["history", image, "--restore", swap], 1, 'preset 1 "Intro" changed on the card since')
        self.assertIn("--force", r.err)
        self.ok("history", image, "2", "--restore", swap)
        self.assertEqual(preset_on_image(image, 2), before[2])
        self.assertEqual([c["operation"] for c in self.history(image)], ["swap", "settings", "restore", "restore"])
        r = run("history", image, "3")
        self.assertEqual(r.status, 2, r)

    def test_undo_shows_progress_on_a_terminal(self):
        image = self.card()
        self.ok("load", image, 3, 1, self.path("a.wav"))
        r = run_on_terminal("undo", image)
        self.assertEqual(r.status, 0, r)
        self.assertIn("100%", r.err)


class CutOffTests(HistoryTestCase):
    def writes_of(self, args):
        count = self.path("count.txt")
        env = dict(os.environ, LD_PRELOAD=FAILING_WRITES, VORENDAL_FAIL_PATH=os.path.realpath(args[1]),
                   VORENDAL_COUNT_WRITES=count)
        r = run(*args, env=env)
        self.assertEqual(r.status, 0, r)
        with open(count) as f:
            return int(f.read())

    @unittest.skipUnless(FAILING_WRITES, "failing writes are made with LD_PRELOAD, on Linux")
    def test_a_swap_cut_off_at_any_write_is_undone(self):
        template = self.card("template.img")
        image = self.path("card.img")
        sparse_copy(template, image)
        self.fresh_history("data-count")
        total = self.writes_of(["swap", image, 1, 2])
        self.assertGreater(total, 3)
        for how in ["KILL_WRITE", "FAIL_FROM"]:
            for n in range(1, total + 1):
                with self.subTest(how=how, write=n):
                    self.fresh_history(f"data-{how}-{n}")
                    sparse_copy(template, image)
                    before = Snapshot(image)
                    env = dict(os.environ, LD_PRELOAD=FAILING_WRITES, VORENDAL_FAIL_PATH=os.path.realpath(image),
                               **{f"VORENDAL_{how}": str(n)})
                    p = subprocess.run([os.environ.get("VORENDAL_CARD", "vorendal-card"), "swap", image, "1", "2"],
                                       env=env, capture_output=True, text=True, timeout=300)
                    self.assertNotEqual(p.returncode, 0, p)
                    if how == "KILL_WRITE":
                        self.assertEqual(p.returncode, -9, p)
                    changes = self.history(image)
                    if not changes:
                        # Cut before the swap began (opening the card rewrites the header of the unnamed preset
                        # 3 as it is): nothing changed.
                        self.assertSameBytes(before, image, "a swap cut before it began")
                        self.refused(["undo", image], 1, "there is nothing to undo")
                        continue
                    if how == "KILL_WRITE":
                        self.assertEqual([c["state"] for c in changes], ["cut off"])
                    r = self.ok("undo", image)
                    if how == "KILL_WRITE":
                        self.assertIn("cut off part-way", r.out)
                    self.assertSameBytes(before, image, "undo of the swap")
                    self.assertEqual(self.ok("check", image).status, 0)

    @unittest.skipUnless(FAILING_WRITES, "failing writes are made with LD_PRELOAD, on Linux")
    def test_a_change_after_a_cut_off_one_says_so(self):
        image = self.card()
        before = {n: preset_on_image(image, n) for n in (1, 2)}
        env = dict(os.environ, LD_PRELOAD=FAILING_WRITES, VORENDAL_FAIL_PATH=os.path.realpath(image),
                   VORENDAL_KILL_WRITE="4")
        p = subprocess.run([os.environ.get("VORENDAL_CARD", "vorendal-card"), "swap", image, "1", "2"], env=env,
                           capture_output=True, text=True, timeout=300)
        self.assertEqual(p.returncode, -9, p)
        cut = self.history(image)[0]
        self.assertEqual(cut["state"], "cut off")
        r = self.ok("set", image, 3, "--title", "Later")
        self.assertIn(f'note: change {cut["id"]} "{cut["words"]}" was cut off part-way', r.err)
        self.assertIn(f"--restore {cut['id']}", r.err)
        self.ok("history", image, "--restore", cut["id"])
        self.assertEqual({n: preset_on_image(image, n) for n in (1, 2)}, before)
        self.assertEqual(self.ok("set", image, 3, "--title", "Again").err, "")


class NoHistoryTests(HistoryTestCase):
    def test_no_history_writes_and_records_nothing(self):
        image = self.card()
        before = Snapshot(image)
        for args in (["load", image, 3, 1, self.path("a.wav")], ["set", image, 3, "--title", "X"],
                     ["swap", image, 1, 2], ["erase", image, 1, "--yes"]):
            self.ok(*args, "--no-history")
        self.assertFalse(before.same_bytes())
        self.assertEqual(os.listdir(self.data_home), [])
        self.assertEqual(self.history(image), [])
        self.assertIn("No change of", self.ok("history", image).out)
        self.assertEqual(os.listdir(self.data_home), [])
        r = run("set", image, 3, "--title", "Y", "--no-history", "--history-limit", "1G")
        self.assertEqual(r.status, 2, r)
        r = run("set", image, 3, "--title", "Y", "--history-limit", "lots")
        self.assertEqual(r.status, 2, r)

    def test_a_history_that_cannot_be_kept_refuses_the_change(self):
        image = self.card()
        # The data folder is a file: no history can be made there.
        blocked = self.path("blocked")
        with open(blocked, "w") as f:
            f.write("not a folder\n")
        os.environ["XDG_DATA_HOME"] = blocked
        before = Snapshot(image)
        for args in (["load", image, 3, 1, self.path("a.wav")], ["set", image, 1, "--title", "X"],
                     ["swap", image, 1, 2], ["erase", image, 1, "--yes"]):
            with self.subTest(command=args[0]):
                r = self.refused(args, 1, "cannot be opened")
                self.assertIn("nothing was written", r.err)
                self.assertIn("--no-history writes without it", r.err)
                self.assertSameBytes(before, image, args[0])
        self.ok("set", image, 1, "--title", "X", "--no-history")

    def test_history_limit(self):
        image = self.card()
        self.ok("load", image, 1, 1, self.path("b.wav"), "--history-limit", "1M")
        self.ok("load", image, 1, 2, self.path("a.wav"), "--history-limit", "1K")
        # The newest change is never forgotten.
        changes = self.history(image)
        self.assertEqual(changes[-1]["words"], "Loaded a.wav into Intro loop 2", changes)


class HistoryListingTests(HistoryTestCase):
    def test_table_and_json(self):
        image = self.card()
        self.ok("set", image, 3, "--title", "Bridge")
        self.ok("load", image, 3, 1, self.path("a.wav"))
        self.ok("undo", image)
        changes = self.history(image)
        self.assertEqual([c["state"] for c in changes], ["in effect", "undone", "in effect"])
        for c in changes:
            self.assertEqual(set(c), {"id", "time", "operation", "words", "presets", "state", "undoes", "redoes"})
        self.assertEqual(changes[1]["words"], "Loaded a.wav into Bridge loop 1")
        self.assertEqual(changes[1]["presets"], [3])
        self.assertEqual(changes[2]["undoes"], changes[1]["id"])
        table = self.ok("history", image).out.splitlines()
        self.assertEqual(table[0].split(), ["CHANGE", "TIME", "PRESETS", "STATE", "WHAT"])
        self.assertEqual(len(table), 4)
        self.assertIn("Undo: Loaded a.wav into Bridge loop 1", table[3])
        for args, message in ((["history", image, "--force"], "--force goes with --restore"),
                              (["history", image, "--restore", "1", "--json"], "does not go with --restore"),
                              (["history", image, "--restore", "x"], "must be a whole number")):
            with self.subTest(args=args[2:]):
                r = run(*args)
                self.assertEqual(r.status, 2, r)
                self.assertIn(message, r.err)

    def test_compression_runs_after_the_command(self):
        image = self.card()
        make_sound(self.path("long.wav"), 3.0)
        self.ok("load", image, 1, 1, self.path("long.wav"))
        self.ok("load", image, 1, 1, self.path("a.wav"))
        blobs = []
        import time
        deadline = time.monotonic() + 60
        while time.monotonic() < deadline:
            blobs = [name for _, _, files in os.walk(self.data_home) for name in files
                     if name.endswith((".raw", ".flac"))]
            if blobs and all(b.endswith(".flac") for b in blobs):
                break
            time.sleep(0.1)
        self.assertTrue(blobs and all(b.endswith(".flac") for b in blobs), blobs)
        self.ok("undo", image)


class CheckTests(HistoryTestCase):
    def test_a_sound_card(self):
        image = self.card()
        before = Snapshot(image)
        r = self.ok("check", image)
        self.assertIn('preset 1 "Intro": fine', r.out)
        self.assertIn('preset 3 "Preset 3": fine', r.out)
        self.assertIn("The card is fine", r.out)
        self.assertTrue(before.unchanged())
        self.assertEqual(os.listdir(self.data_home), [], "the check made a history")
        r = run_on_terminal("check", image)
        self.assertEqual(r.status, 0, r)
        self.assertIn("%", r.err)

    def test_damaged_cards(self):
        template = self.card("template.img")
        pointers = slots(template)
        first = pointers[1][1]

        def flip(offset):
            def damage(image):
                with open(image, "r+b") as f:
                    byte = os.pread(f.fileno(), 1, offset)
                    os.pwrite(f.fileno(), bytes([byte[0] ^ 0xFF]), offset)
            return damage

        def loop_past_layer(image):
            # Loop 1 of preset 1 claims 4 MB of samples; its layer holds 2 MB.
            rewrite_header(image, 1, 20, 4 * 1024 * 1024 // 4)

        def cut_inside_loop(image):
            os.truncate(image, (PARTITION_START + loop_sector(image, 1, 2) + 100) * SECTOR)

        # (damage, what the report names)
        cases = [
            ("superblock", flip(PARTITION_START * SECTOR + 100), "superblock"),
            ("slots-info", flip((PARTITION_START + 128) * SECTOR + 300), "table of preset slots"),
            ("header of preset 1", flip((PARTITION_START + first) * SECTOR + 40), "preset 1"),
            ("header of preset 2", flip((PARTITION_START + pointers[2][1]) * SECTOR + 40), "preset 2"),
            ("a loop running past its layer", loop_past_layer, "preset 1"),
            ("an image cut inside a loop", cut_inside_loop, "loop 2 lies past the end of the card"),
        ]
        image = self.path("card.img")
        for name, damage, named in cases:
            with self.subTest(name):
                sparse_copy(template, image)
                damage(image)
                before = Snapshot(image)
                r = run("check", image)
                self.assertEqual(r.status, 1, r)
                self.assertIn(named, r.out if named.startswith("preset") else r.out.lower(), r)
                self.assertIn("The card has problems", r.out)
                self.assertTrue(before.unchanged(), "the check wrote to the card")
                if named.startswith("preset"):
                    other = "preset 2" if named == "preset 1" else "preset 1"
                    self.assertRegex(r.out, rf'{other} "[^"]*": fine')
        self.refused(["check", self.path("none.img")], 1, "no such card image or device")

    def test_the_report_names_what_the_history_can_put_back(self):
        image = self.card()
        self.ok("set", image, 1, "--title", "Intro 2")
        # The header of preset 1 damaged after the change.
        damage_header(image, 1)
        r = run("check", image)
        self.assertEqual(r.status, 1, r)
        self.assertIn("vorendal-card", r.out)

    def test_the_report_speaks_the_users_language_and_its_json_stays_english(self):
        image = self.card()
        self.ok("set", image, 1, "--title", "Intro 2")
        damage_header(image, 1)

        def language(lang, *args):
            env = {k: v for k, v in os.environ.items() if k not in ("LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES")}
            env.update(LANG=lang, LANGUAGE=lang.split("_")[0])
            r = run("check", image, *args, env=env)
            self.assertEqual(r.status, 1, r)
            return r.out

        german = language("de_DE.UTF-8")
        self.assertIn("Preset 1 „Intro 2“: sein Kopf ist beschädigt: seine Prüfsumme stimmt nicht\n", german)
        self.assertIn("Preset 1 „Intro 2“: der Verlauf auf diesem Computer enthält es, wie es vor Änderung 1 (", german)
        self.assertIn(f"'vorendal-card history {image} --restore 1 1' stellt das zurück\n", german)
        self.assertIn("Preset 2 „Verse“: in Ordnung\n", german)
        self.assertNotIn("fine", german)

        def report(lang):
            found = json.loads(language(lang, "--json"))
            del found["seconds"]
            return found

        english = report("en_US.UTF-8")
        self.assertEqual(report("de_DE.UTF-8"), english)
        intro = english["presets"][1]
        self.assertEqual(intro["problems"], ["its header is damaged: its checksum does not match"])
        self.assertTrue(intro["put_back"].startswith("this computer's history holds it as it was before change 1 ("),
                        intro)


if __name__ == "__main__":
    unittest.main()
