#!/usr/bin/env python3
"""Compares `pronosto --report` with the independent reading in tools/reference_report.py, byte for byte,
over many generated results files: three languages and an unknown one, odd but legal values."""

import random
import subprocess
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))
import reference_report  # noqa: E402

PROGRAM = sys.argv[1]
COUNT = int(sys.argv[2]) if len(sys.argv) > 2 else 150


def score(rng):
    roll = rng.random()
    if roll < 0.12:
        return ""
    if roll < 0.17:
        return "0" + str(rng.randint(0, 9))
    return str(rng.choice([0, 0, 1, 1, 1, 2, 2, 3, 4, 5]))


def game(rng, long_sides=False, complete=False):
    a, b = score(rng), score(rng)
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


def results_file(rng):
    complete = rng.random() < 0.6               # a tournament played through to its champion
    lines = []
    if rng.random() < 0.2:
        lines += ["[My Notes]", "Kept=yes"]
    lang = rng.choice(["0", "1", "2", "7", "0x2", "0X1", " 1 ", "x"])
    lines += [f"[{key(rng, 'PREFERENCES')}]", f"{key(rng, 'Language')}={lang}",
              f"Favorite={rng.randint(0, 40)}", "TimeZone=-0.333333333333333", "GMT=GMTP1C",
              f"{key(rng, 'FirstTime')} = {rng.choice(['0', '0x0', '00'])}"]
    for L in "ABCDEFGH":
        lines.append(f"[{key(rng, 'GROUP ' + L)}]")
        for m in range(1, 7):
            if rng.random() < 0.05:
                continue                        # a missing entry reads as empty
            lines.append(f"{key(rng, f'Game{m}')}={rng.choice(['', ' '])}{game(rng, complete=complete)}")
    for section, count in (("FINAL 8", 8), ("FINAL 4", 4), ("FINAL 2", 2), ("THIRD", 1), ("FINAL", 1)):
        lines.append(f"[{key(rng, section)}]")
        for m in range(1, count + 1):
            lines.append(f"Game{m}={game(rng, long_sides=section == 'FINAL', complete=complete)}")
            shootout = rng.sample(range(7), 2) if complete and rng.random() < 0.9 else None
            for side in "AB":
                pk = str(shootout["AB".index(side)]) if shootout else \
                    rng.choice(["", str(rng.randint(0, 6)), str(rng.randint(3, 5))])
                if section == "FINAL" and rng.random() < 0.2:
                    pk = "0" * rng.randint(0, 3) + str(rng.randint(0, 10**20))
                lines.append(f"{key(rng, f'Game{m}{side}pk')}={pk}")
    return "\n".join(lines) + "\n"


def main():
    failures = 0
    with tempfile.TemporaryDirectory() as tmp:
        for seed in range(COUNT):
            rng = random.Random(seed)
            path = Path(tmp) / f"results{seed}.ini"
            path.write_text(results_file(rng), encoding="utf-8")
            expected_lines, _ = reference_report.report(str(path))
            expected = "".join(line + "\r\n" for line in expected_lines).encode("utf-8")
            got = subprocess.run([PROGRAM, "--report", "--results", str(path)], capture_output=True,
                                 env={"QT_QPA_PLATFORM": "offscreen", "LC_ALL": "C", "PATH": "/usr/bin:/bin"})
            if got.returncode != 0 or got.stdout != expected:
                failures += 1
                if failures <= 3:
                    print(f"seed {seed}: status {got.returncode}")
                    a = got.stdout.decode("utf-8", "replace").split("\r\n")
                    b = expected.decode("utf-8").split("\r\n")
                    for i, (x, y) in enumerate(zip(a, b)):
                        if x != y:
                            print(f"  line {i + 1}:\n    program   {x!r}\n    reference {y!r}")
                            break
                    else:
                        print(f"  lengths {len(a)} and {len(b)}")
    print(f"{COUNT - failures} passed, {failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
