#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Pronosto developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes the 32 small flag icons (16x16 SVG) of the menu into assets/svg/menu/.

Each flag is a simple approximation drawn on a 14x12 field (stripes, crosses,
discs, stars) with a thin outline so that white flags stay visible on a light
menu, and a soft highlight. Stripe edges are snapped to whole pixels, which
keeps them crisp at 16 pixels.

Usage: make_flag_svgs.py [output folder]
"""
import math
import os
import sys

FW, FH = 14, 12  # the flag's field inside the 16x16 icon, placed at (1, 2)


def hstripes(colours, weights=None):
    weights = weights or [1] * len(colours)
    total = float(sum(weights))
    out, acc = [], 0
    for c, w in zip(colours, weights):
        y0 = round(FH * acc / total)
        acc += w
        y1 = round(FH * acc / total)
        out.append('<rect x="0" y="%d" width="%d" height="%d" fill="%s"/>' % (y0, FW, y1 - y0, c))
    return out


def vstripes(colours, weights=None):
    weights = weights or [1] * len(colours)
    total = float(sum(weights))
    out, acc = [], 0
    for c, w in zip(colours, weights):
        x0 = round(FW * acc / total)
        acc += w
        x1 = round(FW * acc / total)
        out.append('<rect x="%d" y="0" width="%d" height="%d" fill="%s"/>' % (x0, x1 - x0, FH, c))
    return out


def bg(colour):
    return ['<rect width="%d" height="%d" fill="%s"/>' % (FW, FH, colour)]


def rect(x, y, w, h, colour):
    return ['<rect x="%s" y="%s" width="%s" height="%s" fill="%s"/>' % (x, y, w, h, colour)]


def circle(cx, cy, r, colour):
    return ['<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (cx, cy, r, colour)]


def star(cx, cy, r, colour, rot=-90):
    pts = []
    for i in range(10):
        rr = r if i % 2 == 0 else r * 0.42
        a = math.radians(rot + 36 * i)
        pts.append("%.2f,%.2f" % (cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return ['<polygon points="%s" fill="%s"/>' % (" ".join(pts), colour)]


def nordic(field, cross):
    return bg(field) + rect(4, 0, 2, FH, cross) + rect(0, 5, FW, 2, cross)


RED, WHITE = "#d52b1e", "#ffffff"

FLAGS = {
    "Argentina": hstripes(["#75aadb", WHITE, "#75aadb"]) + circle(7, 6, 1.6, "#f6b40e"),
    "Belgium": vstripes(["#1a1a1a", "#fdda24", "#ef3340"]),
    "Brazil": bg("#009c3b") + ['<polygon points="1.2,6 7,1.2 12.8,6 7,10.8" fill="#ffdf00"/>']
    + circle(7, 6, 2.7, "#002776") + ['<path d="M4.5,5.6 Q7,4.9 9.6,6.4" stroke="#ffffff" stroke-width="0.7" fill="none"/>'],
    "Cameroon": vstripes(["#007a5e", "#ce1126", "#fcd116"]) + star(7, 6, 2.3, "#fcd116"),
    "China": bg("#de2910") + star(3.2, 3.2, 2.4, "#ffde00") + circle(6.4, 1.4, 0.55, "#ffde00")
    + circle(7.4, 2.9, 0.55, "#ffde00") + circle(7.4, 4.6, 0.55, "#ffde00") + circle(6.4, 6, 0.55, "#ffde00"),
    "Costa Rica": hstripes(["#002b7f", WHITE, "#ce1126", WHITE, "#002b7f"], [1, 1, 2, 1, 1]),
    "Croatia": hstripes(["#ff0000", WHITE, "#171796"])
    + rect(5, 3, 4, 5, WHITE) + rect(5, 3, 1, 1, "#ff0000") + rect(7, 3, 1, 1, "#ff0000") + rect(6, 4, 1, 1, "#ff0000")
    + rect(8, 4, 1, 1, "#ff0000") + rect(5, 5, 1, 1, "#ff0000") + rect(7, 5, 1, 1, "#ff0000") + rect(6, 6, 1, 1, "#ff0000")
    + rect(8, 6, 1, 1, "#ff0000") + ['<path d="M5,7 L9,7 L7,8.6 Z" fill="#ff0000"/>'],
    "Denmark": nordic("#c8102e", WHITE),
    "Ecuador": hstripes(["#ffdd00", "#034ea2", "#ed1c24"], [2, 1, 1]) + circle(7, 6, 1.3, "#8a6a3a"),
    "England": bg(WHITE) + rect(6, 0, 2, FH, "#ce1124") + rect(0, 5, FW, 2, "#ce1124"),
    "France": vstripes(["#0055a4", WHITE, "#ef4135"]),
    "Germany": hstripes(["#1a1a1a", "#dd0000", "#ffce00"]),
    "Ireland": vstripes(["#169b62", WHITE, "#ff883e"]),
    "Italy": vstripes(["#009246", WHITE, "#ce2b37"]),
    "Japan": bg(WHITE) + circle(7, 6, 3.3, "#bc002d"),
    "Mexico": vstripes(["#006847", WHITE, "#ce1126"]) + circle(7, 6, 1.5, "#9c7a3c"),
    "Nigeria": vstripes(["#008751", WHITE, "#008751"]),
    "Paraguay": hstripes([RED, WHITE, "#0038a8"]) + ['<circle cx="7" cy="6" r="1.4" fill="none" stroke="#3a7d2c" stroke-width="0.8"/>'],
    "Poland": hstripes([WHITE, "#dc143c"]),
    "Portugal": vstripes(["#006600", "#ff0000"], [2, 3]) + circle(5.6, 6, 2.5, "#ffcc00")
    + rect(4.6, 4.8, 2, 2.6, WHITE) + rect(5.1, 5.3, 1, 1.6, "#d0103a"),
    "Russia": hstripes([WHITE, "#0039a6", RED]),
    "Saudi Arabia": bg("#006c35")
    + ['<path d="M3,5 Q4,3.4 5,5 T7,5 T9,5 T11,5" stroke="#ffffff" stroke-width="0.9" fill="none"/>',
       '<path d="M3,8.5 L10.5,8.5" stroke="#ffffff" stroke-width="0.9"/>',
       '<path d="M10.5,7.8 L10.5,9.2" stroke="#ffffff" stroke-width="0.8"/>'],
    "Senegal": vstripes(["#00853f", "#fdef42", "#e31b23"]) + star(7, 6, 2.2, "#00853f"),
    "Slovenia": hstripes([WHITE, "#005da4", "#ed1c24"])
    + ['<path d="M2.5,2.5 L5.5,2.5 L5.5,5.4 Q4,7 2.5,5.4 Z" fill="#005da4" stroke="#ed1c24" stroke-width="0.5"/>',
       '<path d="M2.9,5 L3.7,3.8 L4.2,4.5 L4.6,3.8 L5.1,5 Z" fill="#ffffff"/>'],
    "South Africa": ['<clipPath id="f"><rect width="%d" height="%d"/></clipPath><g clip-path="url(#f)">' % (FW, FH)]
    + rect(0, 0, FW, 6, "#e03c31") + rect(0, 6, FW, 6, "#001489")
    + ['<path d="M-1,-1 L6,6 L-1,13 M6,6 L15,6" stroke="#ffffff" stroke-width="4.6" fill="none"/>',
       '<path d="M-1,-1 L6,6 L-1,13 M6,6 L15,6" stroke="#007749" stroke-width="2.6" fill="none"/>',
       '<polygon points="0,1.6 4.4,6 0,10.4" fill="#ffb612"/>',
       '<polygon points="0,3 3,6 0,9" fill="#1a1a1a"/>', "</g>"],
    "South Korea": bg(WHITE)
    + ['<path d="M4.3,6 A2.7,2.7 0 0 1 9.7,6 Z" fill="#cd2e3a"/>', '<path d="M4.3,6 A2.7,2.7 0 0 0 9.7,6 Z" fill="#0047a0"/>']
    + circle(5.65, 6, 1.35, "#cd2e3a") + circle(8.35, 6, 1.35, "#0047a0")
    + ['<g fill="#1a1a1a">'
       '<rect x="1.2" y="1.6" width="2.2" height="1" transform="rotate(35 2.3 2.1)"/>'
       '<rect x="10.6" y="1.6" width="2.2" height="1" transform="rotate(-35 11.7 2.1)"/>'
       '<rect x="1.2" y="9.4" width="2.2" height="1" transform="rotate(-35 2.3 9.9)"/>'
       '<rect x="10.6" y="9.4" width="2.2" height="1" transform="rotate(35 11.7 9.9)"/></g>'],
    "Spain": hstripes(["#aa151b", "#f1bf00", "#aa151b"], [1, 2, 1]) + rect(3, 4.5, 2, 3, "#aa151b"),
    "Sweden": nordic("#006aa7", "#fecc00"),
    "Tunisia": bg("#e70013") + circle(7, 6, 3.4, WHITE) + circle(7.3, 6, 2.5, "#e70013")
    + circle(8.1, 6, 2.0, WHITE) + star(8.3, 6, 1.3, "#e70013", rot=180),
    "Turkey": bg("#e30a17") + circle(5.4, 6, 3.3, WHITE) + circle(6.3, 6, 2.65, "#e30a17") + star(9.7, 6, 1.7, WHITE, rot=180),
    "Uruguay": hstripes([WHITE, "#0038a8"] * 4 + [WHITE]) + rect(0, 0, 6, 7, WHITE) + circle(3, 3.4, 1.9, "#fcd116"),
    "USA": hstripes(["#b22234", WHITE] * 3 + ["#b22234"]) + rect(0, 0, 7, 7, "#3c3b6e")
    + ['<g fill="#ffffff">' + "".join('<circle cx="%s" cy="%s" r="0.45"/>' % (x, y)
                                     for x, y in ((1.5, 1.5), (3.5, 1.5), (5.5, 1.5), (2.5, 3.5), (4.5, 3.5),
                                                  (1.5, 5.5), (3.5, 5.5), (5.5, 5.5))) + "</g>"],
}


def icon(parts):
    return "\n".join([
        '<?xml version="1.0" encoding="UTF-8"?>',
        '<!-- Made by tools/make_flag_svgs.py; edit the script, not this file. -->',
        '<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16">',
        '<defs><linearGradient id="shine" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="#ffffff" stop-opacity="0.35"/>'
        '<stop offset="0.5" stop-color="#ffffff" stop-opacity="0"/>'
        '<stop offset="1" stop-color="#000000" stop-opacity="0.12"/></linearGradient></defs>',
        '<g transform="translate(1,2)">'] + parts + [
        '<rect width="%d" height="%d" fill="url(#shine)"/>' % (FW, FH),
        '</g>',
        '<rect x="0.5" y="1.5" width="15" height="13" fill="none" stroke="#2b2b2b" stroke-opacity="0.55"/>',
        '</svg>', ""])


def file_name(country):
    return "flag_" + country.lower().replace(" ", "_") + ".svg"


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    dest = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "assets", "svg", "menu")
    os.makedirs(dest, exist_ok=True)
    assert len(FLAGS) == 32, len(FLAGS)
    for country, parts in FLAGS.items():
        with open(os.path.join(dest, file_name(country)), "w", encoding="utf-8") as fh:
            fh.write(icon(parts))


if __name__ == "__main__":
    main()
