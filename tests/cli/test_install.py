"""An installation into a temporary prefix: the programs, the resources where the programs look for them
(<bin>/../share/vorendal with assets/ inside), the sector server in <prefix>/libexec/vorendal, the desktop
entry, icons, AppStream metainfo and manual pages, and the udev rule; the discovery check LooperManager only
with the devcheck component.

Run: CMAKE_COMMAND=cmake VORENDAL_BUILD_DIR=/path/to/build python3 test_install.py"""

import gzip
import os
import re
import shutil
import struct
import subprocess
import tempfile
import unittest
from xml.etree import ElementTree

from cardtest import run

CMAKE = os.environ.get("CMAKE_COMMAND", "cmake")
BUILD = os.environ["VORENDAL_BUILD_DIR"]
EXPECT_RPCSERVER = os.environ.get("VORENDAL_EXPECT_RPCSERVER", "0") == "1"
APP_ID = "org.vorendal.Vorendal"
ASSETS = ["NebuliteWhite.ico", "Aero.ttf", "SourceCodePro-Regular.ttf", "Halvorn_Pattern_5.png",
          "Halvorn_Pattern_4.png", "Halvorn_logo-02.png"]


class InstallTests(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.prefix = tempfile.mkdtemp(prefix="vorendal-install-")
        cls.install()

    @classmethod
    def install(cls, *extra):
        p = subprocess.run([CMAKE, "--install", BUILD, "--prefix", cls.prefix, *extra], capture_output=True,
                           text=True)
        if p.returncode != 0:
            raise AssertionError(f"cmake --install {' '.join(extra)} failed:\n{p.stdout}\n{p.stderr}")

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.prefix, True)

    def at(self, *parts):
        return os.path.join(self.prefix, *parts)

    def clean_env(self):
        env = dict(os.environ)
        env.pop("VORENDAL_RESOURCE_DIR", None)
        return env

    def test_programs_and_resources(self):
        for program in ("vorendal", "vorendal-card"):
            with self.subTest(program=program):
                self.assertTrue(os.access(self.at("bin", program), os.X_OK))
        for asset in ASSETS:
            with self.subTest(asset=asset):
                self.assertTrue(os.path.isfile(self.at("share", "vorendal", "assets", asset)))
        # The sector server is not for users to start: libexec, not bin, and not among the resources.
        self.assertEqual(os.access(self.at("libexec", "vorendal", "RPCServer"), os.X_OK), EXPECT_RPCSERVER)
        self.assertFalse(os.path.exists(self.at("bin", "RPCServer")))
        self.assertFalse(os.path.exists(self.at("share", "vorendal", "RPCServer")))

    def test_discovery_check_only_with_its_component(self):
        self.assertFalse(os.path.exists(self.at("bin", "LooperManager")))
        with tempfile.TemporaryDirectory() as other:
            p = subprocess.run([CMAKE, "--install", BUILD, "--prefix", other, "--component", "devcheck"],
                               capture_output=True, text=True)
            self.assertEqual(p.returncode, 0, p.stderr)
            installed = sorted(os.path.relpath(os.path.join(d, f), other)
                               for d, _, files in os.walk(other) for f in files)
            self.assertEqual(installed, [os.path.join("bin", "LooperManager")])
            p = subprocess.run([os.path.join(other, "bin", "LooperManager")], capture_output=True, text=True,
                               timeout=60)
            self.assertEqual(p.returncode, 0, p.stderr)
            self.assertIn("List of looper disks found:", p.stdout)

    def test_installed_card_tool_finds_its_resources_and_works(self):
        tool = self.at("bin", "vorendal-card")
        r = run("--version", tool=tool, env=self.clean_env())
        self.assertEqual(r.status, 0, r)
        lines = dict(line.split(": ", 1) for line in r.out.splitlines()[1:])
        self.assertEqual(os.path.realpath(lines["resources"]), os.path.realpath(self.at("share", "vorendal")))
        with tempfile.TemporaryDirectory() as d:
            image = os.path.join(d, "card.img")
            self.assertEqual(run("format", image, "--size", "400M", tool=tool).status, 0)
            r = run("info", image, tool=tool)
            self.assertEqual(r.status, 0, r)
            self.assertIn("Preset 10", r.out)

    def test_desktop_entry_and_icons(self):
        self.assertEqual(os.listdir(self.at("share", "applications")), [APP_ID + ".desktop"])
        with open(self.at("share", "applications", APP_ID + ".desktop")) as f:
            entry = dict(line.strip().split("=", 1) for line in f if "=" in line)
        self.assertEqual((entry["Type"], entry["Exec"], entry["Icon"]), ("Application", "vorendal", "vorendal"))
        for size in (48, 128, 256):
            with self.subTest(size=size):
                with open(self.at("share", "icons", "hicolor", f"{size}x{size}", "apps", "vorendal.png"), "rb") as f:
                    head = f.read(24)
                self.assertEqual(head[:8], b"\x89PNG\r\n\x1a\n")
                self.assertEqual(struct.unpack(">II", head[16:24]), (size, size))

    def test_metainfo_names_the_desktop_entry(self):
        path = self.at("share", "metainfo", APP_ID + ".metainfo.xml")
        root = ElementTree.parse(path).getroot()
        self.assertEqual(root.findtext("id"), APP_ID)
        self.assertEqual(root.find("launchable").attrib, {"type": "desktop-id"})
        self.assertEqual(root.findtext("launchable"), APP_ID + ".desktop")
        self.assertTrue(os.path.isfile(self.at("share", "applications", root.findtext("launchable"))))
        # The release comes from the project's version, as vorendal-card --version prints it.
        version = run("--version", tool=self.at("bin", "vorendal-card"), env=self.clean_env()).out.split()[1]
        self.assertEqual(root.find("releases/release").get("version"), version)
        if shutil.which("appstreamcli"):
            p = subprocess.run(["appstreamcli", "validate", "--no-net", path], capture_output=True, text=True)
            self.assertEqual(p.returncode, 0, p.stdout + p.stderr)

    def manual_page(self, page):
        """The page's text with troff's escapes for hyphens and fonts taken out."""
        with gzip.open(self.at("share", "man", "man1", page + ".gz"), "rt") as f:
            text = f.read()
        self.assertTrue(text.startswith('.\\"'), page)
        self.assertIn(".TH " + page[:-2].upper() + " 1", text)
        if shutil.which("groff"):
            # Every warning that groff knows of (-ww), as man would format the page.
            p = subprocess.run(["groff", "-man", "-Tutf8", "-ww", "-z"], input=text, capture_output=True,
                               text=True)
            self.assertEqual((p.returncode, p.stderr), (0, ""), page)
        return re.sub(r"\\f[BIRP]", "", text.replace("\\-", "-"))

    def test_window_help_needs_no_display_and_matches_its_manual_page(self):
        env = self.clean_env()
        for name in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"):
            env.pop(name, None)
        p = subprocess.run([self.at("bin", "vorendal"), "--help"], capture_output=True, text=True, env=env,
                           timeout=60)
        self.assertEqual(p.returncode, 0, p.stderr)
        self.assertTrue(p.stdout.startswith("Usage: vorendal [--card PATH]\n"), p.stdout)
        page = self.manual_page("vorendal.1")
        options = set(re.findall(r"(?<![\w-])--?[a-z][a-z-]*", p.stdout))
        self.assertEqual(options, {"--card", "-h", "--help"})
        for option in options:
            with self.subTest(option=option):
                self.assertIn(option, page)

    def test_card_tool_manual_page_describes_every_command_and_option(self):
        tool = self.at("bin", "vorendal-card")
        page = self.manual_page("vorendal-card.1")
        top = run("--help", tool=tool, env=self.clean_env())
        self.assertEqual(top.status, 0, top)
        commands = re.findall(r"^  ([a-z]+)  ", top.out.split("Commands:")[1].split("\n\n")[0], re.MULTILINE)
        self.assertGreater(len(commands), 5, top.out)
        texts = [top.out]
        for command in commands:
            with self.subTest(command=command):
                self.assertIn(f'.SS "{command}"', page)
                r = run(command, "--help", tool=tool, env=self.clean_env())
                self.assertEqual(r.status, 0, r)
                self.assertTrue(r.out.startswith(f"Usage: vorendal-card {command}"), r.out)
                texts.append(r.out)
        options = set(re.findall(r"(?<![\w-])--?[a-z][a-z-]*", "\n".join(texts)))
        self.assertTrue({"--verbose", "--version", "--size", "--json", "--yes"} <= options, options)
        for option in sorted(options):
            with self.subTest(option=option):
                self.assertIn(option, page)

    def test_udev_rule(self):
        folder = self.at("lib", "udev", "rules.d")
        names = os.listdir(folder)
        self.assertEqual(len(names), 1, names)
        # uaccess is applied by 73-seat-late.rules, and rules are read in the order of their file names.
        self.assertTrue(names[0].endswith(".rules"))
        self.assertLess(names[0], "73-seat-late.rules")
        with open(os.path.join(folder, names[0])) as f:
            rules = [line.strip() for line in f if line.strip() and not line.startswith("#")]
        self.assertEqual(rules, ['SUBSYSTEM=="block", ATTRS{idVendor}=="03eb", TAG+="uaccess"'])


if __name__ == "__main__":
    unittest.main()
