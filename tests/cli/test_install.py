"""An installation into a temporary prefix: the programs, the resources where the programs look for them
(<bin>/../share/vorendal with assets/ inside), the desktop entry and icons, and the udev rule.

Run: CMAKE_COMMAND=cmake VORENDAL_BUILD_DIR=/path/to/build python3 test_install.py"""

import os
import shutil
import struct
import subprocess
import tempfile
import unittest

from cardtest import run

CMAKE = os.environ.get("CMAKE_COMMAND", "cmake")
BUILD = os.environ["VORENDAL_BUILD_DIR"]
EXPECT_RPCSERVER = os.environ.get("VORENDAL_EXPECT_RPCSERVER", "0") == "1"
ASSETS = ["NebuliteWhite.ico", "Aero.ttf", "SourceCodePro-Regular.ttf", "Halvorn_Pattern_5.png",
          "Halvorn_Pattern_4.png", "Halvorn_logo-02.png"]


class InstallTests(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.prefix = tempfile.mkdtemp(prefix="vorendal-install-")
        p = subprocess.run([CMAKE, "--install", BUILD, "--prefix", cls.prefix], capture_output=True, text=True)
        if p.returncode != 0:
            raise AssertionError(f"cmake --install failed:\n{p.stdout}\n{p.stderr}")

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
        for program in ("vorendal", "vorendal-card", "LooperManager"):
            with self.subTest(program=program):
                self.assertTrue(os.access(self.at("bin", program), os.X_OK))
        for asset in ASSETS:
            with self.subTest(asset=asset):
                self.assertTrue(os.path.isfile(self.at("share", "vorendal", "assets", asset)))
        self.assertEqual(os.access(self.at("share", "vorendal", "RPCServer"), os.X_OK), EXPECT_RPCSERVER)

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

    def test_installed_discovery_program_runs(self):
        p = subprocess.run([self.at("bin", "LooperManager")], capture_output=True, text=True, timeout=60)
        self.assertEqual(p.returncode, 0, p.stderr)
        self.assertIn("List of looper disks found:", p.stdout)

    def test_desktop_entry_and_icons(self):
        with open(self.at("share", "applications", "vorendal.desktop")) as f:
            entry = dict(line.strip().split("=", 1) for line in f if "=" in line)
        self.assertEqual((entry["Type"], entry["Exec"], entry["Icon"]), ("Application", "vorendal", "vorendal"))
        for size in (48, 128, 256):
            with self.subTest(size=size):
                with open(self.at("share", "icons", "hicolor", f"{size}x{size}", "apps", "vorendal.png"), "rb") as f:
                    head = f.read(24)
                self.assertEqual(head[:8], b"\x89PNG\r\n\x1a\n")
                self.assertEqual(struct.unpack(">II", head[16:24]), (size, size))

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
