#!/usr/bin/env python3
"""Names every GoogleTest case of a test run that did not run: one line "skipped: Suite.Name (reason)" for
each case that skipped itself (GTEST_SKIP), "disabled: Suite.Name" for each one disabled by its name.

Each GoogleTest program is one CTest test (tests/CMakeLists.txt, vorendal_add_gtest) run with --gtest_brief=1,
which prints failures only: a skipped case shows nowhere in CTest's output. Every program writes its results
to BUILD/gtest-results/PROGRAM.xml, and scripts/run-tests.sh runs this after each ctest run.

Usage: scripts/list-skipped-tests.py RESULTS-DIR"""

import os
import re
import sys
import xml.etree.ElementTree as ElementTree


def reason(skipped):
    """The reason a case gave for skipping, on one line: the message without the file:line GoogleTest puts
    before it."""
    lines = [l.strip() for l in (skipped.get("message") or skipped.text or "").splitlines()]
    if lines and re.match(r"^\S+:\d+$", lines[0]):
        lines = lines[1:]
    if lines and lines[0] == "Skipped":
        lines = lines[1:]
    return " ".join(l for l in lines if l)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    folder = sys.argv[1]
    files = sorted(f for f in os.listdir(folder) if f.endswith(".xml")) if os.path.isdir(folder) else []
    skipped, disabled, cases = [], [], 0
    for name in files:
        path = os.path.join(folder, name)
        try:
            root = ElementTree.parse(path).getroot()
        except ElementTree.ParseError as e:
            # A program that crashed leaves no results, or half of them; CTest tells of the crash.
            print(f"list-skipped-tests: {path} cannot be read: {e}")
            continue
        for case in root.iter("testcase"):
            cases += 1
            full = f"{case.get('classname')}.{case.get('name')}"
            mark = case.find("skipped")
            if case.get("result") == "skipped" or mark is not None:
                why = reason(mark) if mark is not None else ""
                skipped.append(f"skipped: {full}" + (f" ({why})" if why else ""))
            elif "DISABLED_" in full and case.get("status") == "notrun":
                disabled.append(f"disabled: {full}")
    for line in skipped + disabled:
        print(line)
    print(f"GoogleTest: {len(skipped)} of {cases} cases skipped, {len(disabled)} disabled "
          f"({len(files)} programs' results in {folder})")


if __name__ == "__main__":
    main()
