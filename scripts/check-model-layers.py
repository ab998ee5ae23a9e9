#!/usr/bin/env python3
"""Checks that the model library's folders use each other only downwards, and draws the layers.

Each folder of src/model may include the headers of the folders it sits on and of no other: a file of
`card` that included a header of `history` would tie the card library to the history and break the order
in which they are built and tested. A folder that is not in LAYERS fails the check until it is given its
place here.

Usage: scripts/check-model-layers.py [MODEL_DIR] [--draw]"""

import os
import re
import sys

# Each folder and the folders it may use (what those use comes with them).
LAYERS = {
    "support": set(),
    "audio": {"support"},
    "card": {"support"},
    "overview": {"card"},
    "history": {"card"},
    "tempo": {"audio"},
    "operations": {"audio", "overview", "history", "tempo"},
    "setlist": {"operations"},
}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def below(folder):
    """Every folder `folder` may use, directly or through the folders it sits on."""
    seen, todo = set(), list(LAYERS.get(folder, ()))
    while todo:
        f = todo.pop()
        if f not in seen:
            seen.add(f)
            todo.extend(LAYERS[f])
    return seen


def draw():
    """The layers from the top down, each with what it sits on."""
    depth = {}

    def level(f):
        if f not in depth:
            depth[f] = 1 + max((level(g) for g in LAYERS[f]), default=-1)
        return depth[f]

    rows = {}
    for f in LAYERS:
        rows.setdefault(level(f), []).append(f)
    lines = []
    for d in sorted(rows, reverse=True):
        for f in sorted(rows[d]):
            uses = ", ".join(sorted(LAYERS[f])) or "-"
            lines.append(f"{'  ' * (max(rows) - d)}{f:<12} on {uses}")
    return "\n".join(lines)


def main(argv):
    args = [a for a in argv if not a.startswith("--")]
    model = args[0] if args else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src", "model")
    folders = sorted(d for d in os.listdir(model) if os.path.isdir(os.path.join(model, d)))
    home = {}
    for folder in folders:
        for name in os.listdir(os.path.join(model, folder)):
            if name.endswith(".h"):
                if name in home:
                    print(f"{name} is in both {home[name]} and {folder}")
                    return 1
                home[name] = folder

    faults = []
    for folder in folders:
        if folder not in LAYERS:
            faults.append(f"{folder}: a folder without a place among the layers (add it to LAYERS)")
            continue
        allowed = below(folder) | {folder}
        for name in sorted(os.listdir(os.path.join(model, folder))):
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(model, folder, name)
            with open(path, encoding="utf-8") as f:
                text = f.read()
            for included in INCLUDE.findall(text):
                other = home.get(os.path.basename(included))
                if other is not None and other not in allowed:
                    faults.append(f"{folder}/{name} includes {included} of {other}, which sits above it")
    if "--draw" in argv or faults:
        print(draw())
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
