"""vorendal-card's manners as a terminal tool: --json on every command, carrying the facts of the text it
prints otherwise; --quiet leaving only what was asked for and errors; progress only on a terminal and
not with --quiet; nothing but text (no escape sequence) in a pipe or with NO_COLOR.

Every command runs on its own copy of one prepared card and of its history, so the text, JSON and quiet
runs of a command start from the same state.

Run: VORENDAL_CARD=/path/to/vorendal-card python3 test_conventions.py [TestClass]"""

import json
import os
import shutil
import subprocess
import tempfile
import unittest

from cardtest import TOOL, Result, make_sound, run_on_terminal, sparse_copy


def seconds(doc):
    return f"{doc['seconds']:.2f} s"


def title(doc):
    return f'"{doc["title"]}"'


def number(key):
    return lambda doc: str(doc[key])


def each(key):
    """Every line of a JSON list, as the text shows it."""
    return lambda doc: doc[key]


def replaced(doc):
    return f"It replaced {doc['replaced']}"


def info_facts(doc):
    return [doc["looperName"]] + [p["title"] for p in doc["presets"]] + [
        f"{p['beats']}/{p['denominator']}" for p in doc["presets"]]


def check_facts(doc):
    facts = [f"read {doc['bytes_read'] / (1 << 20):.1f} MB", "The card is fine" if doc["fine"] else "problems"]
    for p in doc["presets"]:
        facts.append(f'preset {p["number"]} "{p["title"]}": fine' if p["number"] and p["fine"] else str(p["number"]))
    return facts


def history_facts(doc):
    assert doc, "an empty history"
    return [e["words"] for e in doc] + [str(e["id"]) for e in doc]


# command line (in the run's folder; {s}, {bk}, {preset}, {list} name the shared files), what runs before it
# on the same copy, what of the JSON the text must show (strings, or functions of the JSON document giving a
# string or a list of them), and whether the command reports (what it prints stays with --quiet).
CASES = [
    ("list", [], [], [lambda doc: [d["device"] for d in doc["loopers"]]], True),
    ("format", ["new.img", "--size", "200M", "--presets", "2"], [],
     [number("image"), number("presets"), number("slots"), lambda d: f"{d['slot_size_mb']} MB"], False),
    ("info", ["./card.img"], [], [info_facts], True),
    ("load", ["./card.img", "3", "2", "{s}"], [],
     [number("file"), number("preset"), title, number("loop"), seconds], False),
    ("load", ["./card.img", "3", "1", "{s}", "--measures", "6"], [],
     [number("preset"), seconds, lambda d: f"Measures set to {d['measures']}"], False),
    ("save", ["./card.img", "1", "1", "out.wav"], [], [number("file"), number("preset"), title, seconds], False),
    ("erase", ["./card.img", "1", "--yes"], [], [number("preset"), title], False),
    ("set", ["./card.img", "2", "--title", "Chorus", "--measures", "8", "--beats", "3"], [],
     [number("preset"), title, lambda d: f"{d['measures']} measures of {d['beats']}/{d['denominator']}"], False),
    ("backup", ["./card.img", "bk"], [],
     [lambda d: f"Backed up {d['presets']} presets and {d['loops']} loops", number("folder")], False),
    ("restore", ["./card.img", "{bk}", "--yes"], [],
     [each("changes"), lambda d: f"Restored {d['presets_restored']} preset"], False),
    ("copy", ["./card.img", "1", "2"], [], [number("from"), title, number("to"), number("to_card"), replaced],
     False),
    ("copy", ["./card.img", "1", "./new.img", "1"], [["format", "new.img", "--size", "200M", "--presets", "2"]],
     [number("card"), number("to_card"), title], False),
    ("move", ["./card.img", "1", "3"], [], [number("from"), title, number("to")], False),
    ("swap", ["./card.img", "1", "2"], [],
     [lambda d: f'preset {d["a"]} "{d["a_title"]}" and preset {d["b"]} "{d["b_title"]}"'], False),
    ("export", ["./card.img", "1", "p.vpreset"], [], [number("preset"), title, number("file")], False),
    ("import", ["./card.img", "2", "{preset}"], [], [number("file"), number("preset"), title, replaced], False),
    ("apply", ["./card.img", "{list}"], [],
     [each("changes"), lambda d: f"{d['presets_written']} preset written"], False),
    ("apply", ["./card.img", "{list}", "--dry-run"], [], [each("changes"), "--dry-run: nothing was written"],
     True),
    ("setlist", ["./card.img", "sl"], [],
     [lambda d: f"Wrote {d['presets']} presets and {d['loops']} loops", number("setlist_file")], False),
    ("history", ["./card.img"], [], [history_facts], True),
    ("undo", ["./card.img"], [], [lambda d: f"Undid change {d['change']} \"{d['words']}\""], False),
    ("redo", ["./card.img"], [["undo", "./card.img"]], [lambda d: f"Redid change {d['change']} \"{d['words']}\""],
     False),
    ("check", ["./card.img"], [], [check_facts], True),
]

# Refusals: with --json nothing on standard output, the same line on standard error and the same status.
REFUSALS = [
    ["info", "./missing.img"],
    ["load", "./card.img", "9", "1", "{s}"],
    ["save", "./card.img", "2", "2", "out.wav"],
    ["backup", "./card.img", "no/such/folder"],
    ["undo", "./missing.img"],
    ["set", "./card.img", "1"],
    ["format", "new.img", "--size", "1M"],
]

ESCAPE = "\x1b"


class Fixture(unittest.TestCase):
    """A card with presets 1 to 3, loops in presets 1 and 2, a title, a history of changes, a backup from
    before the last change, a preset file and a setlist."""

    @classmethod
    def setUpClass(cls):
        cls.home = tempfile.mkdtemp(prefix="vorendal-conventions-")
        cls.shared = os.path.join(cls.home, "shared")
        cls.data = os.path.join(cls.home, "data")
        os.mkdir(cls.shared)
        cls.files = {"s": os.path.join(cls.shared, "s.wav"), "bk": os.path.join(cls.shared, "bk"),
                     "preset": os.path.join(cls.shared, "p.vpreset"), "list": os.path.join(cls.shared, "gig.toml")}
        make_sound(cls.files["s"], 0.3)
        with open(cls.files["list"], "w") as f:
            f.write('[[preset]]\nnumber = 3\ntitle = "Bridge"\nloop1 = "s.wav"\n')
        cls.card = os.path.join(cls.shared, "card.img")
        for args in (["format", cls.card, "--size", "200M", "--presets", "3"], ["load", cls.card, 1, 1, cls.files["s"]],
                     ["set", cls.card, 1, "--title", "Verse", "--measures", 4], ["load", cls.card, 2, 1, cls.files["s"]],
                     ["backup", cls.card, cls.files["bk"]], ["export", cls.card, 1, cls.files["preset"]],
                     ["set", cls.card, 1, "--title", "Changed"]):
            r = cls.tool(args, cwd=cls.shared, data=cls.data)
            assert r.status == 0, (args, r)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.home, ignore_errors=True)

    @classmethod
    def tool(cls, args, cwd, data, env=None):
        p = subprocess.run([TOOL, *map(str, args)], cwd=cwd, stdin=subprocess.DEVNULL, capture_output=True, text=True,
                           env=dict(os.environ, XDG_DATA_HOME=data, **(env or {})), timeout=300)
        assert "Sanitizer" not in p.stderr and "runtime error:" not in p.stderr, p.stderr
        return Result(p.returncode, p.stdout, p.stderr)

    def fresh(self):
        """A folder of its own with a copy of the card and of its history."""
        folder = tempfile.mkdtemp(prefix="run-", dir=self.home)
        sparse_copy(self.card, os.path.join(folder, "card.img"))
        shutil.copytree(self.data, os.path.join(folder, "data"))
        return folder

    def args(self, args):
        return [a.format(**self.files) for a in args]

    def run_case(self, command, args, before, *options, env=None):
        """The command with options (before the command: the tool's; after: its own) on a fresh copy."""
        folder = self.fresh()
        data = os.path.join(folder, "data")
        for b in before:
            r = self.tool(self.args(b), cwd=folder, data=data)
            self.assertEqual(r.status, 0, (b, r))
        tool_options = [o for o in options if o in ("-q", "--quiet", "-v")]
        own = [o for o in options if o not in tool_options]
        r = self.tool([*tool_options, command, *self.args(args), *own], cwd=folder, data=data, env=env)
        return r


class JsonTests(Fixture):
    def test_every_command_has_json_carrying_the_facts_of_its_text(self):
        covered = set()
        for command, args, before, facts, _ in CASES:
            with self.subTest(command=[command, *args]):
                text = self.run_case(command, args, before)
                self.assertEqual(text.status, 0, text)
                as_json = self.run_case(command, args, before, "--json")
                self.assertEqual(as_json.status, 0, as_json)
                self.assertEqual(as_json.err, text.err)
                doc = json.loads(as_json.out)
                self.assertTrue(doc or command == "history", as_json.out)
                shown = []
                for fact in facts:
                    value = fact if isinstance(fact, str) else fact(doc)
                    shown += value if isinstance(value, list) else [value]
                for value in shown:
                    self.assertIn(value, text.out, as_json.out)
                # Into a pipe nothing but text.
                self.assertNotIn(ESCAPE, text.out + text.err + as_json.out + as_json.err)
                covered.add(command)
        help_text = subprocess.run([TOOL, "--help"], capture_output=True, text=True, check=True).stdout
        listed = help_text.split("Commands:\n", 1)[1].split("\n\n", 1)[0]
        self.assertEqual(covered, {line.split()[0] for line in listed.splitlines()})

    def test_keys_are_lower_snake_case_and_numbers_are_numbers(self):
        # info and history keep the members they have always had; every other command's are new.
        for command, args, before, _, _ in CASES:
            if command in ("info", "history"):
                continue
            with self.subTest(command=[command, *args]):
                doc = json.loads(self.run_case(command, args, before, "--json").out)
                for key, value in doc.items():
                    self.assertRegex(key, r"^[a-z]+(_[a-z]+)*$")
                    if isinstance(value, list):  # check's presets
                        continue
                    if key in ("preset", "loop", "from", "to", "a", "b", "presets", "loops", "slots", "measures",
                               "change", "bytes_read", "seconds", "presets_written", "presets_restored"):
                        self.assertIsInstance(value, (int, float), key)
                        self.assertNotIsInstance(value, bool, key)

    def test_a_refusal_prints_no_json_and_the_same_line(self):
        for args in REFUSALS:
            with self.subTest(args=args):
                text = self.run_case(args[0], args[1:], [])
                self.assertIn(text.status, (1, 2), text)
                as_json = self.run_case(args[0], args[1:], [], "--json")
                self.assertEqual((as_json.status, as_json.out, as_json.err), (text.status, "", text.err))

    def test_a_card_with_problems_is_reported_in_json_with_status_1(self):
        folder = self.fresh()
        image = os.path.join(folder, "card.img")
        with open(image, "r+b") as f:  # the slots-info block's checksum no longer matches
            f.seek((131072 + 128) * 512 + 300)
            f.write(b"\xff\xff")
        text = self.tool(["check", "./card.img"], cwd=folder, data=os.path.join(folder, "data"))
        r = self.tool(["check", "./card.img", "--json"], cwd=folder, data=os.path.join(folder, "data"))
        self.assertEqual((text.status, r.status), (1, 1), r)
        doc = json.loads(r.out)
        self.assertFalse(doc["fine"])
        self.assertTrue(doc["card_problems"], doc)
        for problem in doc["card_problems"]:
            self.assertIn(f"card: {problem}", text.out)


class QuietTests(Fixture):
    def test_quiet_leaves_what_was_asked_for(self):
        for command, args, before, _, reports in CASES:
            for quiet in ("-q", "--quiet"):
                with self.subTest(command=[command, *args], option=quiet):
                    r = self.run_case(command, args, before, quiet)
                    self.assertEqual(r.status, 0, r)
                    self.assertEqual(r.err, "")
                    if command == "check":
                        self.assertEqual(r.out, "")  # a fine card: nothing is wrong
                    elif reports:
                        self.assertEqual(r.out, self.run_case(command, args, before).out)
                    else:
                        self.assertEqual(r.out, "")

    def test_quiet_json_still_prints_the_json(self):
        r = self.run_case("load", ["./card.img", "3", "1", "{s}"], [], "-q", "--json")
        self.assertEqual(r.status, 0, r)
        self.assertEqual(json.loads(r.out)["preset"], 3)

    def test_errors_still_go_to_standard_error(self):
        for args in REFUSALS:
            with self.subTest(args=args):
                loud = self.run_case(args[0], args[1:], [])
                quiet = self.run_case(args[0], args[1:], [], "-q")
                self.assertEqual((quiet.status, quiet.out, quiet.err), (loud.status, loud.out, loud.err))
                self.assertTrue(quiet.err.startswith("vorendal-card"), quiet)

    def test_a_question_is_still_asked_with_what_it_is_about(self):
        # With -q or --json the closing lines go, but restore still shows what it will change with its question,
        # on the terminal (standard error), and erase still asks.
        for options, command, args, answer in (
                (["-q"], "restore", ["./card.img", "{bk}"], "y"),
                (["--json"], "restore", ["./card.img", "{bk}"], "y"),
                (["-q"], "erase", ["./card.img", "1"], "n")):
            with self.subTest(options=options, command=command):
                folder = self.fresh()
                env = dict(os.environ, XDG_DATA_HOME=os.path.join(folder, "data"))
                tool_options = [o for o in options if o == "-q"]
                own = [o for o in options if o != "-q"]
                r = run_on_terminal(*tool_options, command, *self.args(args), *own, answer=answer, env=env, cwd=folder)
                self.assertIn("[y/N]", r.err)
                if command == "restore":
                    self.assertEqual(r.status, 0, r)
                    self.assertIn("changes:", r.err)
                    self.assertIn('"Changed"', r.err)
                    if own:
                        doc = json.loads(r.out)
                        self.assertGreaterEqual(doc["presets_restored"], 1)
                        for line in doc["changes"]:
                            self.assertIn(line, r.err)
                    else:
                        self.assertEqual(r.out, "")
                else:
                    self.assertEqual(r.status, 1, r)
                    self.assertIn("erase cancelled", r.err)

    def test_check_with_quiet_prints_only_the_problems(self):
        folder = self.fresh()
        data = os.path.join(folder, "data")
        with open(os.path.join(folder, "card.img"), "r+b") as f:
            f.seek((131072 + 128) * 512 + 300)
            f.write(b"\xff\xff")
        loud = self.tool(["check", "./card.img"], cwd=folder, data=data)
        quiet = self.tool(["-q", "check", "./card.img"], cwd=folder, data=data)
        self.assertEqual((loud.status, quiet.status), (1, 1))
        # Without the closing line ("The card has problems: read ... MB ...") and the presets that are fine.
        problems = [line for line in loud.out.splitlines()[:-1] if not line.endswith(": fine")]
        self.assertTrue(problems, loud.out)
        self.assertEqual(quiet.out.splitlines(), problems)


# Commands that show progress on a terminal (standard error).
PROGRESS = [
    ("load", ["./card.img", "3", "1", "{s}"]),
    ("check", ["./card.img"]),
    ("copy", ["./card.img", "1", "3"]),
    ("export", ["./card.img", "1", "p.vpreset"]),
]


class ProgressTests(Fixture):
    def on_terminal(self, command, args, *tool_options, env=None):
        folder = self.fresh()
        env = dict(os.environ, XDG_DATA_HOME=os.path.join(folder, "data"), **(env or {}))
        return run_on_terminal(*tool_options, command, *self.args(args), env=env, cwd=folder)

    def test_progress_on_a_terminal_only(self):
        for command, args in PROGRESS:
            with self.subTest(command=command):
                r = self.on_terminal(command, args)
                self.assertEqual(r.status, 0, r)
                self.assertIn("100%", r.err)
                self.assertIn(ESCAPE + "[K", r.err)  # the bar clears its line
                piped = self.run_case(command, args, [])
                self.assertEqual(piped.status, 0, piped)
                self.assertEqual(piped.err, "")
                for quiet in ("-q", "--quiet"):
                    r = self.on_terminal(command, args, quiet)
                    self.assertEqual(r.status, 0, r)
                    self.assertNotIn("%", r.err)
                    self.assertEqual(r.err.strip(), "")

    def test_no_color_sends_the_terminal_text_only(self):
        for value, escapes in (("1", False), ("", True), ("anything", False)):
            with self.subTest(NO_COLOR=value):
                r = self.on_terminal("load", ["./card.img", "3", "1", "{s}"], env={"NO_COLOR": value})
                self.assertEqual(r.status, 0, r)
                self.assertIn("100%", r.err)
                self.assertEqual(ESCAPE in r.err, escapes, repr(r.err))



if __name__ == "__main__":
    unittest.main()
