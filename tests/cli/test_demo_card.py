"""scripts/make-demo-card.sh: the demo card it makes with vorendal-card, and a failing step failing the script.

Run: VORENDAL_CARD=/path/to/vorendal-card VORENDAL_BUILD_DIR=/path/to/build python3 test_demo_card.py"""

import json
import os
import subprocess
import tempfile
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
SCRIPT = os.path.join(ROOT, "scripts", "make-demo-card.sh")
TOOL = os.environ.get("VORENDAL_CARD", "vorendal-card")
BUILD = os.environ.get("VORENDAL_BUILD_DIR", os.path.join(ROOT, "build"))


def make(image):
    return subprocess.run([SCRIPT, image, BUILD], stdin=subprocess.DEVNULL, capture_output=True, text=True,
                          timeout=600)


class DemoCardTests(unittest.TestCase):
    def test_titles_and_loops(self):
        with tempfile.TemporaryDirectory() as d:
            image = os.path.join(d, "demo.img")
            with open(image, "wb") as f:
                f.write(b"an older demo card")
            r = make(image)
            self.assertEqual(r.returncode, 0, r.stderr)
            self.assertEqual(os.path.getsize(image), 1 << 30, "the old file is replaced")
            info = subprocess.run([TOOL, "info", image, "--json"], capture_output=True, text=True, check=True)
            presets = json.loads(info.stdout)["presets"]
            self.assertEqual([p["number"] for p in presets], list(range(11)))
            self.assertEqual([p["title"] for p in presets[1:4]], ["Verse", "Chorus", "Preset 3"])
            recorded = [[l["recorded"] for l in p["loops"]] for p in presets]
            self.assertEqual(recorded[1:3], [[True, False], [True, False]])
            self.assertEqual(sum(map(sum, recorded)), 2)
            # Four seconds, counted in whole sectors of frames; Length counts both channels.
            for p in presets[1:3]:
                self.assertEqual(p["loops"][0]["length"], 2 * (4 * 44100 // 128 * 128))
                self.assertGreater(p["loops"][0]["absMaxVal"], 0)

    def test_a_failing_step_fails_the_script(self):
        with tempfile.TemporaryDirectory() as d:
            image = os.path.join(d, "no", "such", "folder", "demo.img")
            r = make(image)
            self.assertNotEqual(r.returncode, 0, r.stdout)
            self.assertIn("vorendal-card: cannot create", r.stderr)
            self.assertNotIn("Demo card:", r.stdout)


if __name__ == "__main__":
    unittest.main()
