"""The shell completion of vorendal-card (packaging/completions): bash's completion function run on command
lines against the built tool and a small card image, zsh's and fish's files checked where those shells are
installed.

Run: VORENDAL_CARD=/path/to/vorendal-card python3 test_completion.py"""

import os
import shutil
import subprocess
import tempfile
import unittest

TOOL = os.environ["VORENDAL_CARD"]
HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.join(HERE, "..", "..", "packaging", "completions")
BASH = os.path.join(SCRIPTS, "vorendal-card.bash")

# What each place of a command line offers, on a card image with presets 0 (the Blank Canvas) to 3.
CASES = [
    ("vorendal-card lo", ["load"]),
    ("vorendal-card s", ["save", "set", "setlist", "swap"]),
    ("vorendal-card un", ["undo"]),
    ("vorendal-card --ver", ["--verbose", "--version"]),
    ("vorendal-card -v er", ["erase"]),
    ("vorendal-card --q", ["--quiet"]),
    ("vorendal-card -q -v ch", ["check"]),
    # Every command prints its result as JSON on asking.
    ("vorendal-card check ./card.img --j", ["--json"]),
    ("vorendal-card -q format new.img --size 200M --j", ["--json"]),
    ("vorendal-card load ./ca", ["./card.img"]),
    # The card's presets, read from it: 0 (the Blank Canvas) to 3.
    ("vorendal-card load ./card.img ", ["0", "1", "2", "3"]),
    ("vorendal-card load ./card.img 2 ", ["1", "2"]),
    ("vorendal-card load ./card.img 2 1 k", ["keys.flac", "kick.wav"]),
    ("vorendal-card load ./card.img 2 1 kick.wav --no", ["--no-history", "--no-verify"]),
    # A choice of words and numbers: the words.
    ("vorendal-card load ./card.img 2 1 kick.wav --measures ", ["auto"]),
    ("vorendal-card load ./card.img 2 1 kick.wav --measures 4 --v", ["--volume"]),
    ("vorendal-card apply ./card.img s", ["set.toml"]),
    ("vorendal-card apply ./card.img set.toml --dr", ["--dry-run"]),
    ("vorendal-card history ./card.img ", ["0", "1", "2", "3"]),
    ("vorendal-card undo ./card.img --f", ["--force"]),
    ("vorendal-card list --", ["--json", "--help"]),
    # A number is asked for: nothing to offer, not the folder's files.
    ("vorendal-card set ./card.img 1 --measures ", []),
    ("vorendal-card set ./card.img 1 --measures 4 --be", ["--beats"]),
    ("vorendal-card swap ./card.img 1 ", ["0", "1", "2", "3"]),
    # copy's optional second card: a preset of this card, or another card.
    ("vorendal-card copy ./card.img 1 ./c", ["./card.img"]),
    ("vorendal-card copy ./card.img 1 2 ", []),
    ("vorendal-card backup ./card.img ", ["backups/"]),
    ("vorendal-card restore ./card.img b", ["backups/"]),
]


class Fixture(unittest.TestCase):
    """A folder with a card image, two audio files, a setlist and a backup folder."""

    @classmethod
    def setUpClass(cls):
        cls.home = tempfile.mkdtemp(prefix="vorendal-completion-")
        cls.dir = os.path.join(cls.home, "work")
        os.mkdir(cls.dir)
        cls.env = dict(os.environ, PATH=os.path.dirname(os.path.abspath(TOOL)) + os.pathsep + os.environ["PATH"],
                       XDG_DATA_HOME=os.path.join(cls.home, "data"), XDG_CONFIG_HOME=os.path.join(cls.home, "config"))
        subprocess.run([TOOL, "format", "card.img", "--size", "200M", "--presets", "3"], cwd=cls.dir, env=cls.env,
                       check=True, capture_output=True)
        for name in ("kick.wav", "keys.flac", "set.toml"):
            open(os.path.join(cls.dir, name), "w").close()
        os.mkdir(os.path.join(cls.dir, "backups"))

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.home, ignore_errors=True)

    def check_cases(self):
        for line, offered in CASES:
            with self.subTest(line=line):
                got = self.complete(line)
                # Folders are offered with or without their slash, as each shell adds it.
                self.assertEqual(sorted(g.rstrip("/") for g in got), sorted(o.rstrip("/") for o in offered))


class BashCompletion(Fixture):

    def complete(self, line):
        """What bash offers at the end of line (a trailing blank: a new word)."""
        words = line.split(" ")
        script = ('source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _vorendal_card; '
                  'printf "%s\\n" "${COMPREPLY[@]}"')
        r = subprocess.run(["bash", "-c", script, "bash", BASH, *words], cwd=self.dir, env=self.env,
                           capture_output=True, text=True, timeout=120)
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertEqual(r.stderr, "")
        return sorted(w for w in r.stdout.split("\n") if w)

    def test_what_each_place_of_a_command_line_offers(self):
        self.check_cases()

    def test_every_command_of_the_help_is_offered(self):
        top = subprocess.run([TOOL, "--help"], capture_output=True, text=True, env=self.env, check=True).stdout
        listed = top.split("Commands:\n", 1)[1].split("\n\n", 1)[0]
        commands = sorted(line.split()[0] for line in listed.splitlines() if line.startswith("  "))
        self.assertGreater(len(commands), 5)
        self.assertEqual(self.complete("vorendal-card "), commands)

    def test_a_card_that_cannot_be_read_offers_no_presets_and_prints_nothing(self):
        self.assertEqual(self.complete("vorendal-card load ./missing.img "), [])


class ZshCompletion(Fixture):
    """zsh completes vorendal-card with the same function through its bash emulation (bashcompinit), which
    hands zsh every candidate and leaves matching them against the word to zsh."""

    def setUp(self):
        if not shutil.which("zsh"):
            self.skipTest("zsh is not installed")

    def complete(self, line):
        words = line.split(" ")
        # As zsh's completion calls it: PREFIX is the word being completed, which compgen -f and -d read.
        script = ("autoload -U +X compinit && compinit -u -d $1.zcompdump; autoload -U +X bashcompinit && "
                  "bashcompinit; source $2; shift 2; PREFIX=${argv[-1]}; emulate -L sh; "
                  "setopt kshglob noshglob braceexpand; "
                  'COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _vorendal_card; printf "%s\\n" "${COMPREPLY[@]}"')
        r = subprocess.run(["zsh", "-f", "-c", script, "zsh", os.path.join(self.home, "z"), BASH, *words],
                           cwd=self.dir, env=self.env, capture_output=True, text=True, timeout=120)
        self.assertEqual(r.returncode, 0, r.stderr)
        return sorted(w for w in r.stdout.split("\n") if w and w.startswith(words[-1]))

    def test_what_each_place_of_a_command_line_offers(self):
        self.check_cases()

    def test_the_zsh_file_is_sound(self):
        r = subprocess.run(["zsh", "-n", os.path.join(SCRIPTS, "_vorendal-card")], capture_output=True, text=True)
        self.assertEqual(r.returncode, 0, r.stderr)


class FishCompletion(Fixture):
    """fish asks the bash completion through bash; its own `complete -C` gives what the user sees."""

    def setUp(self):
        if not shutil.which("fish"):
            self.skipTest("fish is not installed")

    def complete(self, line):
        script = f"source {os.path.join(SCRIPTS, 'vorendal-card.fish')}; complete -C '{line}'"
        r = subprocess.run(["fish", "--no-config", "-c", script], cwd=self.dir, env=self.env, capture_output=True,
                           text=True, timeout=120)
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertEqual(r.stderr, "")
        return sorted(w.split("\t")[0] for w in r.stdout.split("\n") if w)

    def test_what_each_place_of_a_command_line_offers(self):
        self.check_cases()


class InstalledCompletion(unittest.TestCase):
    """An installation puts each shell's file where that shell looks, and the installed files complete with the
    installed tool."""

    @classmethod
    def setUpClass(cls):
        if not os.environ.get("VORENDAL_BUILD_DIR"):
            raise unittest.SkipTest("VORENDAL_BUILD_DIR is not set")
        cls.prefix = tempfile.mkdtemp(prefix="vorendal-completion-install-")
        r = subprocess.run([os.environ.get("CMAKE_COMMAND", "cmake"), "--install", os.environ["VORENDAL_BUILD_DIR"],
                            "--prefix", cls.prefix], capture_output=True, text=True)
        if r.returncode != 0:
            raise AssertionError(f"cmake --install failed:\n{r.stdout}\n{r.stderr}")
        cls.env = dict(os.environ, PATH=os.path.join(cls.prefix, "bin") + os.pathsep + os.environ["PATH"])

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.prefix, True)

    def test_each_shell_finds_its_file_and_completes_a_command(self):
        share = os.path.join(self.prefix, "share")
        bash_file = os.path.join(share, "bash-completion", "completions", "vorendal-card")
        zsh_file = os.path.join(share, "zsh", "vendor-completions", "_vorendal-card")
        fish_file = os.path.join(share, "fish", "vendor_completions.d", "vorendal-card.fish")
        for path in (bash_file, zsh_file, fish_file):
            self.assertTrue(os.path.isfile(path), path)
        script = ('source "$1"; COMP_WORDS=(vorendal-card lo); COMP_CWORD=1; _vorendal_card; '
                  'printf "%s\\n" "${COMPREPLY[@]}"')
        r = subprocess.run(["bash", "-c", script, "bash", bash_file], env=self.env, capture_output=True, text=True)
        self.assertEqual(r.stdout.split(), ["load"], r.stderr)
        if shutil.which("fish"):
            # The installed fish file finds the bash one from its own folder.
            r = subprocess.run(["fish", "--no-config", "-c", f"source {fish_file}; complete -C 'vorendal-card lo'"],
                               env=self.env, capture_output=True, text=True)
            self.assertEqual([w.split("\t")[0] for w in r.stdout.split("\n") if w], ["load"], r.stderr)


if __name__ == "__main__":
    unittest.main()
