#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Pronosto developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""A second, independent reading of how Pronosto turns a results file into its report.

Written apart from the C++ program, from the program's rules alone: the results file, the group
tables with their tie-breaks, the knockout tree and the report layout. Only the texts of the three
languages are taken from the program's own table (src/lang/languagetables.h), so that a typing slip
there is not repeated here by hand. Used by tests/app/reference_check.py to compare reports, exit
statuses and error lines with `pronosto --report`.

Where the rules leave a choice open, this reading makes the program's own choice, so on those points
an agreement shows that the two are consistent, not that either is right:
  - a knockout side whose team changes (a 1/4-final, 1/2-final or final name slot given another
    team) decides its match again from the boxes it holds (Model.write, the name-slot branch);
  - the final's side 2 is read whole from the results file, where every other game keeps only two
    characters of it (split, whole=True);
  - a side still showing the placeholder never goes through, whatever its boxes hold (open_side);
  - a knockout box that holds no number counts as empty, and each message is reported once per
    edit however often the nested handlers read the box, once for the whole load of a results
    file, with the value cut to a readable 40 UTF-16 units (Model.report, readable, load).

    reference_report.py RESULTS.ini     prints the report (UTF-8, CR LF) to standard output and each
                                        error message on a line of standard error; a file never
                                        saved (a first run) gives no report and exit status 2
"""

import re
import unicodedata
import sys
from pathlib import Path

PLACEHOLDER = "xxxxxxxxxx"
ROOT = Path(__file__).resolve().parent.parent

# --- Texts of the three languages, read from the program's table -------------------------------------


def _tables():
    text = (ROOT / "src/lang/languagetables.h").read_text(encoding="utf-8")

    def rows(name):
        body = re.search(name + r"\s*=\s*\{\{(.*?)\n\}\};", text, re.S).group(1)
        return [re.findall(r'u"((?:[^"\\]|\\.)*)"', line) for line in body.split("\n") if 'u"' in line]

    def single(name):
        return re.findall(r'u"((?:[^"\\]|\\.)*)"', re.search(name + r"\s*=\s*\{(.*?)\};", text, re.S).group(1))

    teams = [r[:3] for r in rows("TeamNameTable")]
    headings = [r[:3] for r in rows("HeadingTable")]
    group_word = single("GroupWordTable")
    return teams, headings, group_word


TEAMS, HEADINGS, GROUP_WORD = _tables()
ENGLISH = [""] + [t[0] for t in TEAMS]

# --- The tournament's fixed data -------------------------------------------------------------------

LISTING = [[11, 8, 23, 31], [18, 24, 25, 27], [3, 5, 6, 30], [19, 20, 26, 32],
           [4, 12, 13, 22], [1, 10, 17, 28], [7, 9, 14, 16], [2, 15, 21, 29]]
FIXTURES = [
    [(11, 23), (31, 8), (8, 23), (11, 31), (8, 11), (23, 31)],
    [(18, 25), (27, 24), (27, 18), (25, 24), (25, 27), (24, 18)],
    [(3, 30), (5, 6), (3, 5), (6, 30), (6, 3), (30, 5)],
    [(26, 19), (32, 20), (26, 32), (20, 19), (20, 26), (19, 32)],
    [(13, 4), (12, 22), (12, 13), (4, 22), (22, 13), (4, 12)],
    [(1, 17), (10, 28), (28, 17), (1, 10), (28, 1), (17, 10)],
    [(7, 16), (14, 9), (14, 7), (16, 9), (16, 14), (9, 7)],
    [(15, 2), (21, 29), (21, 15), (29, 2), (29, 15), (2, 21)],
]
# group -> (winner slot, runner-up slot) as "Final8" + match + side
SEEDS = [("Final821", "Final832"), ("Final841", "Final812"), ("Final861", "Final872"), ("Final881", "Final852"),
         ("Final811", "Final842"), ("Final831", "Final822"), ("Final851", "Final882"), ("Final871", "Final862")]
INITIAL_F8 = {"Final811": 4, "Final812": 24, "Final821": 18, "Final822": 12, "Final831": 7, "Final832": 20,
              "Final841": 19, "Final842": 9, "Final851": 11, "Final852": 10, "Final861": 1, "Final862": 8,
              "Final871": 3, "Final872": 15, "Final881": 2, "Final882": 5}
STAGES = [("Final8", 8), ("Final4", 4), ("Final2", 2), ("Third", 1), ("Final", 1)]
# match prefix -> the winner's box in the next stage
NEXT = {"Final81": "Final421", "Final82": "Final411", "Final83": "Final441", "Final84": "Final431",
        "Final85": "Final422", "Final86": "Final412", "Final87": "Final442", "Final88": "Final432",
        "Final41": "Final221", "Final42": "Final211", "Final43": "Final212", "Final44": "Final222",
        "Final21": "Final11", "Final22": "Final12"}
COLUMNS = ["Pts", "P", "W", "T", "L", "GF", "GA", "PM"]


class BadNumber(Exception):
    pass


class FirstRun(Exception):
    pass


# --- The model -------------------------------------------------------------------------------------


class Model:
    def __init__(self, names):
        self.names = names          # TeamNames of the current language, index 0..32
        self.text = {}
        self.enabled = {}
        self.shown = {}
        self.errors = []
        self.depth = 0              # nesting of writes: an edit is the outermost one
        self.reported = set()       # the messages already given during the current edit
        for g in range(8):
            L = "ABCDEFGH"[g]
            for m in range(6):
                for s in range(2):
                    self.text[f"G{L}{m + 1}{s + 1}"] = ""
                    self.text[f"G{L}{m + 1}{s + 1}Lbl"] = names[FIXTURES[g][m][s]]
            for p in range(4):
                self.text[f"G{L}Name{p + 1}"] = ENGLISH[LISTING[g][p]]
                for c in COLUMNS:
                    self.text[f"G{L}{c}{p + 1}"] = ""
        for prefix, count in STAGES:
            for m in range(1, count + 1):
                for s in (1, 2):
                    box = f"{prefix}{m}{s}"
                    self.text[box] = ""
                    self.text[box + "pk"] = ""
                    self.text[box + "Lbl"] = ENGLISH[INITIAL_F8[box]] if prefix == "Final8" else PLACEHOLDER
                    self.enabled[box] = prefix == "Final8"
                    self.shown[box + "pk"] = False
        self.text["Champion"] = PLACEHOLDER
        self.third_open = False
        self.final_open = False

    def report(self, message):
        if message in self.reported:
            return
        self.reported.add(message)
        self.errors.append(message)

    # The write rule: an equal text does nothing; a different one runs the box's handler at once.
    def write(self, slot, value):
        if self.text[slot] == value:
            return
        self.depth += 1
        try:
            self.handle(slot, value)
        finally:
            self.depth -= 1
            if self.depth == 0:
                self.reported.clear()

    def handle(self, slot, value):
        self.text[slot] = value
        if re.fullmatch(r"G[A-H]\d\d", slot):
            self.group_change("ABCDEFGH".index(slot[1]))
        elif re.fullmatch(r"Final[842]\d\d(pk)?", slot):
            self.decide(slot[:7])
        elif re.fullmatch(r"Third1\d(pk)?", slot):
            self.third_change()
        elif re.fullmatch(r"Final1\d(pk)?", slot):
            self.final_change()
        elif re.fullmatch(r"Final[42]\dLbl|Final[42]\d\dLbl", slot):
            self.decide(slot[:7])       # a side whose team changes is decided again
        elif slot in ("Final11Lbl", "Final12Lbl"):
            self.final_change()

    # Group tables -------------------------------------------------------------------------------
    @staticmethod
    def order(rows, keys, on_equal=None):
        for i in range(len(rows) - 1):
            for j in range(i + 1, len(rows)):
                a, b = keys(rows[j]), keys(rows[i])
                if a > b:
                    rows[i], rows[j] = rows[j], rows[i]
                elif a == b and on_equal:
                    on_equal(rows[i], rows[j])

    @staticmethod
    def number(text):
        if not re.fullmatch(r"[0-9]+", text) or int(text) > 2147483647:
            raise BadNumber(text)
        return int(text)

    def group_change(self, g):
        L = "ABCDEFGH"[g]
        rows = [dict(name=self.names[t], pts=0, p=0, w=0, t=0, l=0, gf=0, ga=0, opp=[], flag=False,
                     tp=0, td=0, tg=0) for t in LISTING[g]]
        for m in range(1, 7):
            s1, s2 = self.text[f"G{L}{m}1"], self.text[f"G{L}{m}2"]
            if s1 == "" or s2 == "":
                continue
            r1 = next(r for r in rows if r["name"] == self.text[f"G{L}{m}1Lbl"])
            r2 = next(r for r in rows if r["name"] == self.text[f"G{L}{m}2Lbl"])
            try:
                x = self.number(s1)
                y = self.number(s2)
            except BadNumber as e:
                self.report(f"'{readable(e.args[0])}' is not a valid integer value")
                return
            for r, own, other, opp in ((r1, x, y, r2), (r2, y, x, r1)):
                r["pts"] += 3 if own > other else 1 if own == other else 0
                r["w"] += own > other
                r["t"] += own == other
                r["l"] += own < other
                r["p"] += 1
                r["gf"] += own
                r["ga"] += other
                r["opp"].append((opp["name"], own, other))
            self.order(rows, lambda r: (r["pts"], r["gf"] - r["ga"], r["gf"]))
            self.write_table(L, rows)
        self.final_ranking(rows)
        self.write_table(L, rows)
        winner, runner = SEEDS[g]
        before = [self.text[winner + "Lbl"], self.text[runner + "Lbl"]]
        self.write(winner + "Lbl", rows[0]["name"])
        self.write(runner + "Lbl", rows[1]["name"])
        for slot, old in ((winner, before[0]), (runner, before[1])):
            if old != self.text[slot + "Lbl"]:
                self.write(slot[:7] + "1", "")
                self.write(slot[:7] + "2", "")

    def final_ranking(self, rows):
        def mark(a, b):
            a["flag"] = b["flag"] = True
        self.order(rows, lambda r: (r["pts"], r["gf"] - r["ga"], r["gf"]), mark)
        if not any(r["flag"] for r in rows):
            return
        first = second = -1
        for i in range(3):
            if rows[i]["flag"]:
                for j in range(i + 1, 4):
                    if rows[j]["flag"] and rows[j]["pts"] != rows[i]["pts"]:
                        first, second = max(rows[i]["pts"], rows[j]["pts"]), min(rows[i]["pts"], rows[j]["pts"])
                        break
        if first == -1:
            first = next(r["pts"] for r in rows if r["flag"])
        for value in (first, second):
            if value < 0:
                continue
            places = [k for k in range(4) if rows[k]["flag"] and rows[k]["pts"] == value]
            block = [rows[k] for k in places]
            for t in block:
                for u in block:
                    hit = next((o for o in t["opp"] if o[0] == u["name"]), None)
                    if hit:
                        t["tp"] += 3 if hit[1] > hit[2] else 1 if hit[1] == hit[2] else 0
                        t["td"] += hit[1] - hit[2]
                        t["tg"] += hit[1]
            self.order(block, lambda r: (r["tp"], r["td"], r["tg"]))
            for k, r in zip(places, block):
                rows[k] = r
                r["flag"] = False

    def write_table(self, L, rows):
        for p, r in enumerate(rows, 1):
            d = r["gf"] - r["ga"]
            values = [r["pts"], r["p"], r["w"], r["t"], r["l"], r["gf"], r["ga"]]
            self.text[f"G{L}Name{p}"] = r["name"]
            for c, v in zip(COLUMNS, values):
                self.text[f"G{L}{c}{p}"] = str(v)
            self.text[f"G{L}PM{p}"] = f"+{d}" if 1 <= d <= 9 else str(d)

    # Knockout -----------------------------------------------------------------------------------
    def entered(self, slot):
        t = self.text[slot]
        if t == "":
            return False
        if re.fullmatch(r"[0-9]+", t):
            return True
        self.report(f"'{readable(t)}' is not a valid integer value")
        return False

    def value(self, slot):
        return int(self.text[slot])

    def open_side(self, m):
        return PLACEHOLDER in (self.text[m + "1Lbl"], self.text[m + "2Lbl"])

    def disable_next(self, box):
        self.enabled[box] = False
        self.write(box, "")
        self.write(box + "Lbl", PLACEHOLDER)

    def win(self, m, side, nxt):
        self.enabled[nxt] = True
        self.write(nxt + "Lbl", self.text[f"{m}{side}Lbl"])

    def clear_pk(self, m):
        self.write(m + "1pk", "")
        self.write(m + "2pk", "")

    def show_pk(self, m, shown):
        self.shown[m + "1pk"] = self.shown[m + "2pk"] = shown

    def decide(self, m):
        nxt = NEXT[m]
        if self.entered(m + "1") and self.entered(m + "2"):
            if self.value(m + "1") != self.value(m + "2") or self.shown[m + "1pk"]:
                self.set_winner(m, nxt)
            else:
                self.disable_next(nxt)
                self.show_pk(m, True)
        else:
            self.clear_pk(m)
            self.show_pk(m, False)
            self.set_winner(m, nxt)
        if m in ("Final21", "Final22"):
            self.loser_to_third(m, "Third1" + m[-1])

    def set_winner(self, m, nxt):
        if not (self.entered(m + "1") and self.entered(m + "2")) or self.open_side(m):
            self.disable_next(nxt)
            return
        a, b = self.value(m + "1"), self.value(m + "2")
        if a != b:
            self.clear_pk(m)
            self.show_pk(m, False)
            self.win(m, 1 if a > b else 2, nxt)
        elif not (self.entered(m + "1pk") and self.entered(m + "2pk")):
            self.disable_next(nxt)
        elif self.value(m + "1pk") != self.value(m + "2pk"):
            self.win(m, 1 if self.value(m + "1pk") > self.value(m + "2pk") else 2, nxt)
        else:
            self.disable_next(nxt)

    def loser_to_third(self, m, box):
        loser = None
        if self.entered(m + "1") and self.entered(m + "2") and not self.open_side(m):
            a, b = self.value(m + "1"), self.value(m + "2")
            if a != b:
                loser = 2 if a > b else 1
            elif self.entered(m + "1pk") and self.entered(m + "2pk") and self.value(m + "1pk") != self.value(m + "2pk"):
                loser = 2 if self.value(m + "1pk") > self.value(m + "2pk") else 1
        if loser:
            self.enabled[box] = True
            self.write(box + "Lbl", self.text[f"{m}{loser}Lbl"])
        else:
            self.enabled[box] = False
            self.write(box, "")
            self.write(box + "Lbl", PLACEHOLDER)

    def third_change(self):
        if self.entered("Third11") and self.entered("Third12"):
            if self.value("Third11") != self.value("Third12"):
                self.clear_third_pk()
                self.third_open = False
                self.show_pk("Third1", False)
            elif not self.third_open:
                self.third_open = True
                self.show_pk("Third1", True)
            elif self.entered("Third11pk") and self.entered("Third12pk"):
                pass                    # the side with more penalties goes bold, which no report shows
        else:
            self.clear_third_pk()
            self.third_open = False
            self.show_pk("Third1", False)

    def clear_third_pk(self):
        self.write("Third11pk", "")
        self.write("Third12pk", "")

    def final_change(self):
        if self.entered("Final11") and self.entered("Final12"):
            if self.value("Final11") == self.value("Final12") and not self.final_open:
                self.write("Champion", PLACEHOLDER)
                self.final_open = True
                self.show_pk("Final1", True)
            else:
                self.champion()
        else:
            self.write("Final11pk", "")
            self.write("Final12pk", "")
            self.final_open = False
            self.show_pk("Final1", False)
            self.champion()

    def champion(self):
        if not (self.entered("Final11") and self.entered("Final12")) or self.open_side("Final1"):
            self.write("Champion", PLACEHOLDER)
            return
        a, b = self.value("Final11"), self.value("Final12")
        if a != b:
            self.write("Final11pk", "")
            self.write("Final12pk", "")
            self.final_open = False
            self.show_pk("Final1", False)
            self.write("Champion", self.text["Final11Lbl" if a > b else "Final12Lbl"])
        elif self.entered("Final11pk") and self.entered("Final12pk") and \
                self.value("Final11pk") != self.value("Final12pk"):
            self.write("Champion", self.text["Final11Lbl" if self.value("Final11pk") > self.value("Final12pk")
                                             else "Final12Lbl"])
        else:
            self.write("Champion", PLACEHOLDER)


# --- The results file ------------------------------------------------------------------------------


def read_ini(path):
    sections = {}
    current = None
    for raw in Path(path).read_bytes().decode("utf-8", "replace").splitlines():
        line = raw.strip()
        if line.startswith("[") and "]" in line:
            current = sections.setdefault(line[1:line.index("]")].strip().upper(), {})
        elif current is not None and "=" in line:
            key, value = line.split("=", 1)
            current.setdefault(key.strip().upper(), value.strip())
    return sections


def read_int(text, default):
    if re.fullmatch(r"[+-]?[0-9]+", text):
        v = int(text)
    elif re.fullmatch(r"0[xX][0-9a-fA-F]+", text):
        v = int(text[2:], 16)
    else:
        return default
    return v if -2**31 <= v < 2**31 else default


def split(value, whole=False):
    p = value.find("-") + 1
    side1 = value[:p - 1] if p > 1 else ""
    rest = value[p:]
    return side1, rest if whole else rest[:2]


def load(path):
    ini = read_ini(path)
    prefs = ini.get("PREFERENCES", {})
    if read_int(prefs.get("FIRSTTIME", ""), 1) != 0:
        raise FirstRun(path)
    language = read_int(prefs.get("LANGUAGE", ""), 0)
    column = language if language in (1, 2) else 0
    names = [""] + [t[column] for t in TEAMS]
    model = Model(names)
    model.depth += 1  # the whole load is one batch of messages
    for g in range(8):
        L = "ABCDEFGH"[g]
        sec = ini.get(f"GROUP {L}", {})
        for m in range(1, 7):
            a, b = split(sec.get(f"GAME{m}", ""))
            model.write(f"G{L}{m}1", a)
            model.write(f"G{L}{m}2", b)
    for (prefix, count), section in zip(STAGES, ["FINAL 8", "FINAL 4", "FINAL 2", "THIRD", "FINAL"]):
        sec = ini.get(section, {})
        for m in range(1, count + 1):
            a, b = split(sec.get(f"GAME{m}", ""), whole=(section == "FINAL"))
            model.write(f"{prefix}{m}1", a)
            model.write(f"{prefix}{m}2", b)
        for m in range(1, count + 1):
            model.write(f"{prefix}{m}1pk", sec.get(f"GAME{m}APK", ""))
            model.write(f"{prefix}{m}2pk", sec.get(f"GAME{m}BPK", ""))
    model.depth -= 1
    model.reported.clear()
    # Relabelling: name slots no computation rewrote still show English names.
    if column:
        for slot, value in list(model.text.items()):
            if (re.fullmatch(r"G[A-H]Name\d|(Final\d|Third)\d\dLbl|Final1\dLbl", slot) or slot == "Champion") \
                    and value in ENGLISH[1:]:
                model.text[slot] = names[ENGLISH.index(value)]
    return model, column, language


def readable(value, shown=40):
    """The beginning of a bad value as a message shows it: 40 UTF-16 units (a pair never split),
    control characters replaced, "..." when cut."""
    units = 0
    out = []
    for c in value:
        width = 2 if ord(c) > 0xFFFF else 1
        if units + width > shown:
            break
        units += width
        out.append("\uFFFD" if unicodedata.category(c) == "Cc" else c)
    text = "".join(out)
    cut = sum(2 if ord(c) > 0xFFFF else 1 for c in value) > shown
    return text + "..." if cut else text


# --- The report ------------------------------------------------------------------------------------


def upper(text):
    return "".join(c.upper() if "a" <= c <= "z" else c for c in text)


def report(path):
    model, column, language = load(path)
    t = model.text
    head = [h[column] for h in HEADINGS]
    title = {1: "Pronosto - Corea/Japón", 2: "Pronosto - Corée du Sud/Japon"}.get(language, "Pronosto - Korea/Japan")
    lines = [title, "-" * len(title), ""]

    def match(a, b, pk=None):
        line = f"{t[a + 'Lbl']:>15} - {t[b + 'Lbl']:<15}: {t[a]:>2} - {t[b]:<2}"
        if pk and t[a + "pk"] and t[b + "pk"]:
            line += f" pen.({t[a + 'pk']}-{t[b + 'pk']})"
        return line

    for g in range(8):
        L = "ABCDEFGH"[g]
        lines += [upper(GROUP_WORD[column] + L) + ":", ""]
        lines += [match(f"G{L}{m}1", f"G{L}{m}2") for m in range(1, 7)]
        lines += ["", ""]
        lines.append(f"{head[0]:>22}{head[1]:>2}{head[2]:>2}{head[3]:>2}{head[4]:>2}{head[5]:>3}{head[6]:>3}{head[7]:>4}")
        lines.append(f"{'---':>22}{'-':>2}{'-':>2}{'-':>2}{'-':>2}{'--':>3}{'--':>3}{'---':>4}")
        for p in range(1, 5):
            v = [t[f"G{L}{c}{p}"] for c in COLUMNS]
            lines.append(f"{p}. {t[f'G{L}Name{p}']:<15}{v[0]:>3}{v[1]:>3}{v[2]:>2}{v[3]:>2}{v[4]:>2}{v[5]:>3}{v[6]:>3}{v[7]:>4}")
        lines += ["", "", ""]
    ending = "es" if column == 1 else "s"
    stage_names = [f"1/8 {head[8]}{ending}", f"1/4 {head[8]}{ending}", f"1/2 {head[8]}{ending}", head[9], head[8]]
    for (prefix, count), name in zip(STAGES, stage_names):
        lines += [upper(name) + ":", ""]
        lines += [match(f"{prefix}{m}1", f"{prefix}{m}2", pk=True) for m in range(1, count + 1)]
        lines += ["", ""]
    lines += [f"{head[10]}: {upper(t['Champion'])}", ""]
    return lines, model.errors


if __name__ == "__main__":
    try:
        out, errors = report(sys.argv[1])
    except FirstRun:
        print(f"{sys.argv[1]}: no saved results (a first run)", file=sys.stderr)
        sys.exit(2)
    sys.stdout.buffer.write("".join(line + "\r\n" for line in out).encode("utf-8"))
    for e in errors:
        print(e, file=sys.stderr)
