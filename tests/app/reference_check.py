#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Pronosto developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Compares `pronosto --report` with the independent reading in tools/reference_report.py over many
generated results files: three languages and an unknown one, odd but legal values, boxes that hold no
number, and files never saved (a first run). The report must match byte for byte, and so must the exit
status and the error lines on standard error.

Where the reading makes the program's own choices (listed in its header), an agreement shows
consistency, not correctness."""

import random
import subprocess
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))
import reference_report  # noqa: E402

PROGRAM = sys.argv[1]
COUNT = int(sys.argv[2]) if len(sys.argv) > 2 else 150


# What a hand-edited file may hold in a score or penalty box instead of a number.
NOT_NUMBERS = ["x", "1a", "+1", "1 ", " 2", "\u0663", "-1", "0x1", "1.0"]


def score(rng, bad=0.0):
    roll = rng.random()
    if roll < bad:
        return rng.choice(NOT_NUMBERS)
    if roll < bad + 0.12:
        return ""
    if roll < bad + 0.17:
        return "0" + str(rng.randint(0, 9))
    return str(rng.choice([0, 0, 1, 1, 1, 2, 2, 3, 4, 5]))


def game(rng, long_sides=False, complete=False, bad=0.0):
    a, b = score(rng, bad), score(rng, bad)
    if complete:
        a, b = a or "1", b or "0"
    if long_sides and rng.random() < 0.3:
        a = str(rng.randint(0, 10**rng.randint(1, 25)))
        b = rng.choice([a, "0" + a, str(rng.randint(0, 10**rng.randint(1, 25)))])
    if a != "" and b != "" and rng.random() < 0.45:
        b = a                                   # plenty of draws for the shoot-outs
    return f"{a}-{b}"


def key(rng, name):
    return rng.choice([name, name.upper(), name.lower()])


def first_time(rng):
    roll = rng.random()
    if roll < 0.06:
        return []                               # never saved: the flag's default is a first run
    if roll < 0.12:
        return [f"FirstTime={rng.choice(['1', '-1', 'yes', '0x1', '', '2'])}"]
    return [f"{key(rng, 'FirstTime')} = {rng.choice(['0', '0x0', '00', '+0', '-0'])}"]


def results_file(rng):
    complete = rng.random() < 0.6               # a tournament played through to its champion
    bad = 0.04 if rng.random() < 0.3 else 0.0   # a share of boxes that hold no number
    lines = []
    if rng.random() < 0.2:
        lines += ["[My Notes]", "Kept=yes"]
    lang = rng.choice(["0", "1", "2", "7", "0x2", "0X1", " 1 ", "x"])
    lines += [f"[{key(rng, 'PREFERENCES')}]", f"{key(rng, 'Language')}={lang}",
              f"Favorite={rng.randint(0, 40)}", "TimeZone=-0.333333333333333", "GMT=GMTP1C"]
    lines += first_time(rng)
    for L in "ABCDEFGH":
        lines.append(f"[{key(rng, 'GROUP ' + L)}]")
        for m in range(1, 7):
            if rng.random() < 0.05:
                continue                        # a missing entry reads as empty
            lines.append(f"{key(rng, f'Game{m}')}={rng.choice(['', ' '])}{game(rng, complete=complete, bad=bad)}")
    for section, count in (("FINAL 8", 8), ("FINAL 4", 4), ("FINAL 2", 2), ("THIRD", 1), ("FINAL", 1)):
        lines.append(f"[{key(rng, section)}]")
        for m in range(1, count + 1):
            lines.append(f"Game{m}={game(rng, long_sides=section == 'FINAL', complete=complete, bad=bad)}")
            shootout = rng.sample(range(7), 2) if complete and rng.random() < 0.9 else None
            for side in "AB":
                pk = str(shootout["AB".index(side)]) if shootout else \
                    rng.choice(["", str(rng.randint(0, 6)), str(rng.randint(3, 5))])
                if section == "FINAL" and rng.random() < 0.2:
                    pk = "0" * rng.randint(0, 3) + str(rng.randint(0, 10**20))
                if rng.random() < bad:
                    pk = rng.choice(NOT_NUMBERS)
                lines.append(f"{key(rng, f'Game{m}{side}pk')}={pk}")
    return "\n".join(lines) + "\n"


class Expected:
    """What the reference reading gives for one file: exit status, report bytes and error lines
    (None for a first run, whose message is the program's own)."""

    def __init__(self, path):
        self.status, self.report, self.errors = 2, b"", None
        try:
            lines, self.errors = reference_report.report(str(path))
        except reference_report.FirstRun:
            return
        self.status = 0
        self.report = "".join(line + "\r\n" for line in lines).encode("utf-8")


def differences(path, got, want):
    """What differs between the program's run and the reference, as printable lines."""
    out = []
    got_errors = got.stderr.decode("utf-8", "replace").splitlines()
    if got.returncode != want.status:
        out.append(f"status {got.returncode}, reference {want.status}")
    if got.stdout != want.report:
        a = got.stdout.decode("utf-8", "replace").split("\r\n")
        b = want.report.decode("utf-8").split("\r\n")
        for i, (x, y) in enumerate(zip(a, b)):
            if x != y:
                out.append(f"line {i + 1}:\n    program   {x!r}\n    reference {y!r}")
                break
        else:
            out.append(f"lengths {len(a)} and {len(b)}")
    if want.errors is None:
        # A first run: one line that names the file, and no report.
        if len(got_errors) != 1 or not got_errors[0].startswith("pronosto: ") or str(path) not in got_errors[0]:
            out.append(f"first-run message {got_errors!r}")
        return out
    errors = want.errors
    if got_errors != errors:
        at = next((i for i, (x, y) in enumerate(zip(got_errors, errors)) if x != y),
                  min(len(got_errors), len(errors)))
        out.append(f"error lines: {len(got_errors)} and {len(errors)}, first difference at {at + 1}:\n"
                   f"    program   {got_errors[at:at + 1]!r}\n    reference {errors[at:at + 1]!r}")
    return out


def main():
    failures = 0
    with tempfile.TemporaryDirectory() as tmp:
        for seed in range(COUNT):
            rng = random.Random(seed)
            path = Path(tmp) / f"results{seed}.ini"
            path.write_text(results_file(rng), encoding="utf-8")
            want = Expected(path)
            got = subprocess.run([PROGRAM, "--report", "--results", str(path)], capture_output=True,
                                 env={"QT_QPA_PLATFORM": "offscreen", "LC_ALL": "C", "PATH": "/usr/bin:/bin"})
            found = differences(path, got, want)
            if found:
                failures += 1
                if failures <= 3:
                    print(f"seed {seed}:")
                    for line in found:
                        print(f"  {line}")
    print(f"{COUNT - failures} passed, {failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
