"""The manual page of vorendal-card (packaging/man/vorendal-card.1, as written, not installed) against the
help the built tool prints, which comes from one table (src/cli/CommandHelp.cpp): the same commands, each
with the synopsis of its usage line, no option on the page that the command does not take, the same
options of the tool itself, the same exit statuses (the help prints the tool's own table of them) and the
same environment variables.

Run: VORENDAL_CARD=/path/to/vorendal-card python3 test_manual_page.py"""

import os
import re
import unittest

from cardtest import run

PAGE = os.environ.get("VORENDAL_MANUAL_PAGE") or os.path.join(
    os.path.dirname(os.path.abspath(__file__)), "..", "..", "packaging", "man", "vorendal-card.1")

# As test_install.py finds options in a text; "part-way" and "1e-07" are not options.
OPTION = re.compile(r"(?<![\w-])--?[a-z][a-z-]*")
# Font macros whose arguments alternate between two fonts and are set without blanks between them.
ALTERNATING = {".BR", ".RB", ".BI", ".IB", ".IR", ".RI"}
# Font macros whose arguments are set as words.
PLAIN = {".B", ".I", ".R", ".SM"}


def arguments(text):
    """A macro line's arguments as troff splits them: at blanks, except in double quotes ("" inside quotes
    is one quote)."""
    args, i = [], 0
    while i < len(text):
        if text[i] in " \t":
            i += 1
        elif text[i] == '"':
            i += 1
            arg = ""
            while i < len(text):
                if text[i] == '"' and text[i + 1:i + 2] == '"':
                    arg, i = arg + '"', i + 2
                elif text[i] == '"':
                    i += 1
                    break
                else:
                    arg, i = arg + text[i], i + 1
            args.append(arg)
        else:
            end = i
            while end < len(text) and text[end] not in " \t":
                end += 1
            args.append(text[i:end])
            i = end
    return args


def unescape(text):
    text = re.sub(r"\\f[BIRP]", "", text)
    return (text.replace("\\-", "-").replace("\\(mu", "x").replace("\\&", "").replace("\\ ", " ")
            .replace("\\e", "\\"))


def render(line):
    """The words a line of the page shows; None for a request that sets no text (.PP, .TP, .SS...)."""
    if not line.startswith("."):
        return unescape(line)
    macro, _, rest = line.partition(" ")
    if macro in ALTERNATING:
        return unescape("".join(arguments(rest)))
    if macro in PLAIN:
        return unescape(" ".join(arguments(rest)))
    return None


def sections(lines, request):
    """{name: [lines]} of the sections that begin with request (.SH or .SS), in the order of the page."""
    parts, name = {}, None
    for line in lines:
        if line.startswith(request + " "):
            name = " ".join(arguments(line[len(request) + 1:]))
            if name in parts:
                raise AssertionError(f"{request} {name} is on the page twice")
            parts[name] = []
        elif name is not None:
            parts[name].append(line)
    return parts


def synopsis(lines):
    """The text of the lines before the first request that sets no text: a subsection's synopsis."""
    words = []
    for line in lines:
        text = render(line)
        if text is None:
            break
        words.append(text)
    return " ".join(" ".join(words).split())


def text(lines):
    """Everything the lines show, a request that sets no text as a line break."""
    return "\n".join(t for t in map(render, lines) if t is not None)


def tagged(lines):
    """The tags of a section's .TP paragraphs, blanks removed ("128 + N" is "128+N"), in the order of the page."""
    return ["".join(render(lines[i + 1]).split()) for i, line in enumerate(lines[:-1]) if line == ".TP"]


def block(top, heading):
    """The first words of the lines of a block of the tool's help ("Exit status:", "Environment:"), up to the
    next blank line."""
    listed = top.split(heading + "\n", 1)[1].split("\n\n", 1)[0]
    return re.findall(r"^  (\S+)", listed, re.MULTILINE)


class Help:
    """What the built tool says of itself."""

    def __init__(self):
        top = run("--help")
        assert top.status == 0, top
        self.top = top.out
        listed = self.top.split("Commands:\n", 1)[1].split("\n\n", 1)[0]
        self.commands = re.findall(r"^  ([a-z]+) ", listed, re.MULTILINE)
        self.usage, self.options = {}, {}
        for command in self.commands:
            r = run(command, "--help")
            assert r.status == 0, r
            usage = r.out.splitlines()[0]
            assert usage.startswith("Usage: "), r.out
            self.usage[command] = usage[len("Usage: "):]
            self.options[command] = set(OPTION.findall(self.usage[command]))


class ManualPageTests(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        with open(PAGE, encoding="utf-8") as f:
            lines = [line.rstrip("\n") for line in f if not line.startswith('.\\"')]
        cls.sections = sections(lines, ".SH")
        cls.subsections = sections(cls.sections["COMMANDS"], ".SS")
        cls.help = Help()

    def test_the_page_documents_every_command_and_no_other(self):
        self.assertGreater(len(self.help.commands), 5, self.help.top)
        self.assertEqual(sorted(self.subsections), sorted(self.help.commands))

    def test_each_synopsis_is_the_usage_line(self):
        for command in self.help.commands:
            with self.subTest(command=command):
                self.assertIn(command, sorted(self.subsections), "no subsection of COMMANDS")
                self.assertEqual(synopsis(self.subsections[command]), self.help.usage[command])

    def test_every_option_named_for_a_command_is_one_it_takes(self):
        commands = "|".join(map(re.escape, self.help.commands))
        # "info --json" in the text of another command is info's option.
        mention = re.compile(rf"(?<![\w-])({commands})[ \t]+(--?[a-z][a-z-]*)")
        for command, lines in self.subsections.items():
            with self.subTest(command=command):
                self.assertIn(command, sorted(self.help.options), "not a command of the tool")
                shown = text(lines)
                for other, option in mention.findall(shown):
                    self.assertIn(option, self.help.options[other], f"{other} {option} in {command}")
                own = set(OPTION.findall(mention.sub("", shown)))
                self.assertLessEqual(own, self.help.options[command])

    def test_the_tool_options_are_those_of_its_help(self):
        listed = self.help.top.split("Options:\n", 1)[1].split("\n\n", 1)[0]
        options = set(OPTION.findall(listed))
        self.assertTrue({"--verbose", "--help", "--version"} <= options, listed)
        self.assertEqual(set(OPTION.findall(text(self.sections["OPTIONS"]))), options)
        self.assertLessEqual(set(OPTION.findall(text(self.sections["SYNOPSIS"]))), options)
        first = self.help.top.splitlines()[0]
        self.assertEqual(synopsis(self.sections["SYNOPSIS"]), first[len("Usage: "):])

    def test_the_exit_statuses_are_those_of_the_help(self):
        statuses = block(self.help.top, "Exit status:")
        self.assertTrue({"0", "1", "2"} <= set(statuses), self.help.top)
        self.assertEqual(tagged(self.sections["EXIT STATUS"]), statuses)

    def test_the_environment_is_that_of_the_help(self):
        variables = block(self.help.top, "Environment:")
        self.assertIn("NO_COLOR", variables)
        self.assertLessEqual(set(variables), set(tagged(self.sections["ENVIRONMENT"])))


if __name__ == "__main__":
    unittest.main()
