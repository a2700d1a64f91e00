#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Pronosto developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes the twenty venue drawings (353x241 SVG) into assets/svg/venues/.

Every picture comes from the same template: a sky, a backdrop (hills, sea,
town, volcano, snow), a stadium seen from above at an angle, and a name plate's
band, on which the venue viewer writes the caption in the program's language.
The stadium is built in a small 3D model (x across, d in depth, z up) that is
projected orthographically, so bowls, roofs and domes stay consistent; the
VENUES table only picks the shape and colours of each one.

Usage: make_venue_svgs.py [output folder]
Deterministic: the same table always gives the same files.
"""
import math
import os
import random
import sys

W, H = 353, 241
CX, CY = 176.5, 124.0          # centre of the stadium's rim on the picture
A = 120.0                      # half length of the rim (x)
B = 88.0                       # half width of the rim (depth)
ELEV = math.radians(28)        # viewing angle above the ground
SE, CE = math.sin(ELEV), math.cos(ELEV)
PITCH_Z = -13.0                # the playing field lies below the rim
GROUND_Z = -26.0               # outer wall foot
PLATE_Y = 203                  # top of the name plate

# name, city, country, sky, backdrop, roof, roof colour, upper seats, lower seats, wall, athletics track, floodlights
VENUES = [
    ("Busan Stadium", "Busan", "South Korea", "day", ["mountains", "sea"], "ring", "#f4f6f8", "#2f6fb5", "#e04848", "#d9dde2", True, False),
    ("Daegu World Cup Stadium", "Daegu", "South Korea", "sunset", ["mountains"], "sides", "#eef1f4", "#d9463e", "#f39a2c", "#cfd4da", True, True),
    ("Daejeon World Cup Stadium", "Daejeon", "South Korea", "morning", ["mountains", "trees"], "ring", "#dfe8f0", "#7b4fa8", "#f2c230", "#c9c2b8", False, False),
    ("Gwangju World Cup Stadium", "Gwangju", "South Korea", "day", ["mountains", "trees"], "sides", "#f1f3f5", "#2e9e4f", "#f2c230", "#d8d2c6", True, False),
    ("Incheon Munhak Stadium", "Incheon", "South Korea", "day", ["city", "sea"], "masts", "#ffffff", "#1f5fa8", "#5fb3e6", "#cfd6de", True, False),
    ("Jeonju World Cup Stadium", "Jeonju", "South Korea", "dusk", ["mountains", "trees"], "masts", "#f4f1ea", "#f28c28", "#2e9e4f", "#c8bfb2", False, True),
    ("Jeju World Cup Stadium", "Seogwipo", "South Korea", "day", ["volcano_wide", "sea"], "crescent", "#f5f5f2", "#1b9aaa", "#f2c230", "#d6d0c4", False, False),
    ("Seoul World Cup Stadium", "Seoul", "South Korea", "sunset", ["mountains", "city"], "masts", "#f7f3ea", "#d6333a", "#f5b43c", "#d2cbc0", False, True),
    ("Suwon World Cup Stadium", "Suwon", "South Korea", "morning", ["hills", "trees"], "sides", "#e8eef5", "#1f5fa8", "#8fc8ef", "#d4d8dd", False, False),
    ("Ulsan Munsu Football Stadium", "Ulsan", "South Korea", "day", ["hills", "sea"], "ring", "#eef2f5", "#f28c28", "#d6333a", "#d8d4cc", False, False),
    ("Ibaraki Prefectural Kashima Soccer Stadium", "Ibaraki", "Japan", "day", ["sea", "trees"], "ring", "#e9edf1", "#c8202f", "#f0f0f0", "#cfd3d8", False, False),
    ("Kobe Wing Stadium", "Kobe", "Japan", "dusk", ["mountains", "city", "sea"], "sides", "#dfe6ee", "#2a7bc0", "#f28c28", "#c6ccd4", False, True),
    ("Miyagi Stadium", "Miyagi", "Japan", "day", ["mountains", "trees"], "crescent", "#f3f5f7", "#2f6fb5", "#3aa55a", "#d6d9dc", True, False),
    ("Niigata Stadium Big Swan", "Niigata", "Japan", "sunset", ["hills", "trees"], "petals", "#ffffff", "#f28c28", "#1f5fa8", "#dcdfe3", True, False),
    ("Oita Stadium Big Eye", "Oita", "Japan", "day", ["mountains"], "eye", "#dfe5ea", "#1f5fa8", "#2e9e4f", "#c9ced4", True, False),
    ("Nagai Stadium", "Osaka", "Japan", "sunset", ["city"], "ring", "#f1ede6", "#d6333a", "#2a7bc0", "#d4cdc2", True, True),
    ("Saitama Stadium 2002", "Saitama", "Japan", "day", ["trees", "city"], "sides", "#f4f6f8", "#d6333a", "#f2f2f2", "#d0d4da", False, False),
    ("Sapporo Dome", "Sapporo", "Japan", "night", ["snow_hills", "snow"], "dome", "#c8d0d9", "#2f6fb5", "#2f6fb5", "#aab4bf", False, False),
    ("Shizuoka Stadium Ecopa", "Shizuoka", "Japan", "morning", ["volcano", "hills"], "crescent", "#f6f6f2", "#2e9e4f", "#9ccc3a", "#d8d3c8", True, False),
    ("International Stadium Yokohama", "Yokohama", "Japan", "dusk", ["city", "sea", "bridge"], "ring", "#f2f4f6", "#1f5fa8", "#f2f2f2", "#cfd5dc", True, True),
]

SKIES = {
    # top, middle, bottom colours
    "day": ("#4fa8e8", "#8fd0f7", "#d6f0ff"),
    "morning": ("#6fb8ec", "#b5dcf2", "#fbe8c8"),
    "sunset": ("#4a6fb5", "#f29a62", "#ffd98a"),
    "dusk": ("#1f2d5c", "#5d4f93", "#f0875d"),
    "night": ("#17254a", "#2f4a7d", "#7f9cc6"),
}


def f(v):
    """Compact coordinate text."""
    s = "%.1f" % v
    return s[:-2] if s.endswith(".0") else s


def proj(x, d, z):
    return (CX + x, CY + d * SE - z * CE)


def ring_pts(r, z, t0=0.0, t1=360.0, n=72, rfun=None):
    """Points of the horizontal ellipse of relative size r at height z, angles t0..t1 (degrees)."""
    pts = []
    for i in range(n + 1):
        t = math.radians(t0 + (t1 - t0) * i / n)
        rr = rfun(t) if rfun else r
        pts.append(proj(A * rr * math.cos(t), B * rr * math.sin(t), z))
    return pts


def poly(pts, **attrs):
    d = "M" + " L".join(f(x) + "," + f(y) for x, y in pts) + " Z"
    return path(d, **attrs)


def polyline(pts, **attrs):
    d = "M" + " L".join(f(x) + "," + f(y) for x, y in pts)
    return path(d, **attrs)


def path(d, **attrs):
    a = " ".join('%s="%s"' % (k.replace("_", "-"), v) for k, v in attrs.items())
    return '<path d="%s" %s/>' % (d, a)


def ellipse(r, z, **attrs):
    cx, cy = proj(0, 0, z)
    a = " ".join('%s="%s"' % (k.replace("_", "-"), v) for k, v in attrs.items())
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" %s/>' % (f(cx), f(cy), f(A * r), f(B * r * SE), a)


def mix(c1, c2, t):
    """Blend two #rrggbb colours."""
    a = [int(c1[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(c2[i:i + 2], 16) for i in (1, 3, 5)]
    return "#%02x%02x%02x" % tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(3))


def ridge(rng, x0, x1, base, amp, rough, steps=6):
    """A hill line by midpoint displacement, as points from x0 to x1."""
    pts = [(x0, base - rng.uniform(0.2, 1) * amp), (x1, base - rng.uniform(0.2, 1) * amp)]
    disp = amp
    for _ in range(steps):
        new = []
        for (xa, ya), (xb, yb) in zip(pts, pts[1:]):
            new.append((xa, ya))
            my = (ya + yb) / 2 + rng.uniform(-disp, disp) * 0.5
            new.append(((xa + xb) / 2, min(base - 2, max(base - amp * 1.4, my))))
        new.append(pts[-1])
        pts = new
        disp *= rough
    return pts


# ---------------------------------------------------------------- sky and land

def sky(out, kind, rng):
    top, mid, bot = SKIES[kind]
    out.append('<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">'
               '<stop offset="0" stop-color="%s"/><stop offset="0.55" stop-color="%s"/>'
               '<stop offset="1" stop-color="%s"/></linearGradient>' % (top, mid, bot))
    out.append('<rect width="%d" height="%d" fill="url(#sky)"/>' % (W, H))
    if kind in ("dusk", "night"):
        for _ in range(28):
            x, y = rng.uniform(0, W), rng.uniform(0, 70)
            out.append('<circle cx="%s" cy="%s" r="%s" fill="#fff" opacity="%s"/>'
                       % (f(x), f(y), f(rng.uniform(0.4, 1.0)), f(rng.uniform(0.4, 0.9))))
        out.append('<circle cx="302" cy="30" r="13" fill="#fff6d8"/>'
                   '<circle cx="309" cy="25" r="12" fill="%s"/>' % mix(top, mid, 25.0 / H / 0.55))
    elif kind == "sunset":
        out.append('<circle cx="62" cy="92" r="24" fill="#ffcf6b" opacity="0.9"/>'
                   '<circle cx="62" cy="92" r="36" fill="#ffe2a0" opacity="0.25"/>')
    else:
        sx = 300 if kind == "day" else 56
        out.append('<circle cx="%d" cy="32" r="26" fill="#fff6c4" opacity="0.35"/>'
                   '<circle cx="%d" cy="32" r="16" fill="#ffe066"/>' % (sx, sx))
    if kind != "night":
        for cx, cy in ((rng.uniform(20, 120), rng.uniform(18, 40)), (rng.uniform(180, 280), rng.uniform(14, 34))):
            op = "0.9" if kind in ("day", "morning") else "0.45"
            g = ['<g fill="#ffffff" opacity="%s">' % op]
            for dx, dy, rx, ry in ((0, 0, 22, 8), (-14, 3, 13, 6), (15, 3, 14, 6), (4, -5, 12, 7)):
                g.append('<ellipse cx="%s" cy="%s" rx="%d" ry="%d"/>' % (f(cx + dx), f(cy + dy), rx, ry))
            g.append("</g>")
            out.append("".join(g))


def backdrop(out, items, kind, rng):
    horizon = 132
    haze = SKIES[kind][2]
    dark = kind in ("dusk", "night")
    if "mountains" in items:
        far = ridge(rng, -5, W + 5, 118, 46, 0.55)
        out.append(poly([(-5, horizon)] + far + [(W + 5, horizon)], fill=mix("#6f8fb0", haze, 0.35)))
        near = ridge(rng, -5, W + 5, 124, 28, 0.5)
        out.append(poly([(-5, horizon)] + near + [(W + 5, horizon)],
                        fill=mix("#4f8a5a", "#2a3550", 0.55) if dark else mix("#4f8a5a", haze, 0.2)))
    if "hills" in items:
        near = ridge(rng, -5, W + 5, 126, 20, 0.45)
        out.append(poly([(-5, horizon)] + near + [(W + 5, horizon)],
                        fill=mix("#6aa95a", "#3a3a5a", 0.45) if dark else mix("#6aa95a", haze, 0.25)))
    if "snow_hills" in items:
        near = ridge(rng, -5, W + 5, 124, 30, 0.5)
        out.append(poly([(-5, horizon)] + near + [(W + 5, horizon)], fill="#b7c6da"))
    if "volcano" in items:
        # a lone snow-capped cone on the left
        out.append(poly([(-20, horizon), (70, 52), (96, 52), (200, horizon)], fill=mix("#5d7fa6", haze, 0.3)))
        out.append(poly([(70, 52), (96, 52), (110, 68), (100, 64), (92, 71), (83, 63), (74, 70), (60, 66)], fill="#ffffff"))
    if "volcano_wide" in items:
        out.append(path("M-10,%d C40,96 90,78 130,76 C170,78 230,100 290,%d Z" % (horizon, horizon),
                        fill=mix("#5d8a78", haze, 0.3)))
    if "city" in items:
        x = rng.uniform(-6, 4)
        while x < W:
            w = rng.uniform(9, 22)
            h = rng.uniform(16, 58) if not (110 < x < 240) else rng.uniform(10, 30)
            col = mix("#7d93ad", haze, 0.3) if not dark else "#34406a"
            out.append('<rect x="%s" y="%s" width="%s" height="%s" fill="%s"/>' % (f(x), f(horizon - h), f(w), f(h), col))
            win = "#ffd76a" if dark else "#cfe4f5"
            for wy in range(int(horizon - h) + 4, horizon - 4, 6):
                for wx in range(int(x) + 2, int(x + w) - 3, 5):
                    if rng.random() < (0.55 if dark else 0.8):
                        out.append('<rect x="%d" y="%d" width="2" height="3" fill="%s" opacity="0.8"/>' % (wx, wy, win))
            x += w + rng.uniform(1, 5)
    if "sea" in items:
        out.append('<rect x="0" y="116" width="%d" height="20" fill="%s"/>' % (W, "#2d5d8a" if dark else "#3f8fd0"))
        for _ in range(14):
            x, y = rng.uniform(0, W), rng.uniform(119, 133)
            out.append('<rect x="%s" y="%s" width="%s" height="1" fill="#ffffff" opacity="0.45"/>' % (f(x), f(y), f(rng.uniform(6, 18))))
    if "bridge" in items:
        g = ['<g stroke="#e8eef5" stroke-width="1" fill="none" opacity="0.9">']
        g.append('<path d="M0,114 L353,114" stroke-width="2.5"/>')
        for tx in (38, 318):
            g.append('<path d="M%d,114 L%d,78" stroke-width="3"/>' % (tx, tx))
            for k in range(1, 7):
                g.append('<path d="M%d,%d L%d,114"/>' % (tx, 80 + k * 2, tx - k * 6))
                g.append('<path d="M%d,%d L%d,114"/>' % (tx, 80 + k * 2, tx + k * 6))
        g.append("</g>")
        out.append("".join(g))


def ground(out, items, kind):
    snow = "snow" in items
    top, bot = ("#eef3f9", "#c7d4e4") if snow else ("#6cbf55", "#3f8f3c")
    if kind in ("dusk", "night") and not snow:
        top, bot = "#4d8f4a", "#2f6a34"
    out.append('<linearGradient id="land" x1="0" y1="0" x2="0" y2="1">'
               '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>' % (top, bot))
    out.append('<path d="M0,134 Q90,128 176,133 T353,132 L353,241 L0,241 Z" fill="url(#land)"/>')
    # paved plaza around the stadium
    plaza = "#dfe5ec" if snow else "#e4dccb"
    out.append(ellipse(1.28, GROUND_Z, fill=plaza))
    out.append(ellipse(1.28, GROUND_Z, fill="none", stroke="#ffffff", stroke_width="1.5", opacity="0.6"))


def trees(out, rng, snow, dark):
    spots = [(rng.uniform(6, 34), rng.uniform(150, 196)) for _ in range(4)]
    spots += [(rng.uniform(320, 348), rng.uniform(150, 196)) for _ in range(4)]
    for x, y in sorted(spots, key=lambda p: p[1]):
        r = rng.uniform(6, 9)
        leaf = "#2f7d3a" if not dark else "#25603a"
        out.append('<rect x="%s" y="%s" width="2.4" height="7" fill="#6b4a2b"/>' % (f(x - 1.2), f(y)))
        out.append('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (f(x), f(y - r * 0.6), f(r), leaf))
        out.append('<circle cx="%s" cy="%s" r="%s" fill="%s" opacity="0.9"/>'
                   % (f(x - r * 0.3), f(y - r * 0.9), f(r * 0.45), "#ffffff" if snow else "#5fb35a"))


# ---------------------------------------------------------------- the stadium

def stand_z(r, inner):
    """Seats slope down from the rim (r=1) to the field edge (r=inner)."""
    return PITCH_Z * (1 - r) / (1 - inner)


def floodlight(out, t, front):
    if (math.sin(math.radians(t)) > 0) != front:
        return
    x, d = A * 1.18 * math.cos(math.radians(t)), B * 1.18 * math.sin(math.radians(t))
    bx, by = proj(x, d, GROUND_Z)
    tx, ty = proj(x, d, 62)
    out.append('<path d="M%s,%s L%s,%s" stroke="#5b6570" stroke-width="2.2"/>' % (f(bx), f(by), f(tx), f(ty)))
    out.append('<circle cx="%s" cy="%s" r="14" fill="url(#glow)"/>' % (f(tx), f(ty - 2)))
    out.append('<rect x="%s" y="%s" width="12" height="6" rx="1" fill="#fffbe0" stroke="#5b6570" stroke-width="1"/>'
               % (f(tx - 6), f(ty - 5)))


def mast(out, t, front, colour):
    if (math.sin(math.radians(t)) > 0) != front:
        return
    if math.sin(math.radians(t)) > 0.5:
        return  # a mast right in front would hide the field
    c, s = math.cos(math.radians(t)), math.sin(math.radians(t))
    bx, by = proj(A * 1.06 * c, B * 1.06 * s, GROUND_Z)
    tx, ty = proj(A * 1.06 * c, B * 1.06 * s, 58)
    out.append('<path d="M%s,%s L%s,%s" stroke="#8a96a3" stroke-width="2"/>' % (f(bx), f(by), f(tx), f(ty)))
    for dt in (-12, 0, 12):
        cx, cy = proj(A * 0.86 * math.cos(math.radians(t + dt)), B * 0.86 * math.sin(math.radians(t + dt)), 11)
        out.append('<path d="M%s,%s L%s,%s" stroke="#9aa6b2" stroke-width="0.7"/>' % (f(tx), f(ty), f(cx), f(cy)))


def wall(out, colour, z_top=0.0):
    front = ring_pts(1.0, z_top, 0, 180, 48)
    base = ring_pts(1.0, GROUND_Z, 180, 0, 48)
    out.append('<linearGradient id="wall" x1="0" y1="0" x2="1" y2="0">'
               '<stop offset="0" stop-color="%s"/><stop offset="0.45" stop-color="%s"/>'
               '<stop offset="1" stop-color="%s"/></linearGradient>'
               % (mix(colour, "#000000", 0.35), mix(colour, "#ffffff", 0.3), mix(colour, "#000000", 0.3)))
    out.append(ellipse(1.05, GROUND_Z + 1, fill="#000000", opacity="0.18"))
    out.append(poly(front + base, fill="url(#wall)"))
    # pillars and a glazed band
    for i in range(1, 24):
        t = 180.0 * i / 24
        p0 = proj(A * math.cos(math.radians(t)), B * math.sin(math.radians(t)), z_top)
        p1 = proj(A * math.cos(math.radians(t)), B * math.sin(math.radians(t)), GROUND_Z)
        out.append('<path d="M%s,%s L%s,%s" stroke="%s" stroke-width="1.2" opacity="0.55"/>'
                   % (f(p0[0]), f(p0[1]), f(p1[0]), f(p1[1]), mix(colour, "#000000", 0.45)))
    band_top = ring_pts(1.0, z_top - 9, 0, 180, 48)
    band_bot = ring_pts(1.0, z_top - 15, 180, 0, 48)
    out.append(poly(band_top + band_bot, fill="#5d7f9e", opacity="0.55"))


def bowl(out, upper, lower, track):
    inner = 0.60 if track else 0.64
    out.append(ellipse(1.0, 0, fill=upper))
    # rows of seats on the upper tier
    for r in (0.97, 0.93, 0.89):
        out.append(ellipse(r, stand_z(r, inner), fill="none", stroke="#ffffff", stroke_width="0.7",
                           stroke_dasharray="2 1.5", opacity="0.35"))
    out.append(ellipse(0.85, stand_z(0.85, inner), fill=mix(upper, "#000000", 0.45)))
    out.append(ellipse(0.835, stand_z(0.835, inner), fill=lower))
    for r in (0.80, 0.76, 0.72):
        out.append(ellipse(r, stand_z(r, inner), fill="none", stroke="#ffffff", stroke_width="0.7",
                           stroke_dasharray="2 1.5", opacity="0.35"))
    if track:
        out.append(ellipse(0.69, stand_z(0.69, inner) - 1, fill="#3d4650"))
        out.append(ellipse(0.685, PITCH_Z, fill="#c9623f"))
        for r in (0.665, 0.645, 0.625):
            out.append(ellipse(r, PITCH_Z, fill="none", stroke="#f1d2c4", stroke_width="0.5", opacity="0.8"))
        out.append(ellipse(0.605, PITCH_Z, fill="#4aa845"))
    else:
        out.append(ellipse(0.655, stand_z(0.655, inner) - 1, fill="#3d4650"))
        out.append(ellipse(0.645, PITCH_Z, fill="#4aa845"))
    pitch(out)


def pitch(out, clip=None):
    L, Wd = A * 0.41, B * 0.36
    x0, y0 = proj(-L, -Wd, PITCH_Z)
    x1, y1 = proj(L, Wd, PITCH_Z)
    g = ['<g%s>' % (' clip-path="url(#%s)"' % clip if clip else "")]
    g.append('<rect x="%s" y="%s" width="%s" height="%s" fill="#58b84f"/>' % (f(x0), f(y0), f(x1 - x0), f(y1 - y0)))
    n = 10
    for i in range(0, n, 2):
        g.append('<rect x="%s" y="%s" width="%s" height="%s" fill="#4ea646"/>'
                 % (f(x0 + (x1 - x0) * i / n), f(y0), f((x1 - x0) / n), f(y1 - y0)))
    g.append('<g fill="none" stroke="#ffffff" stroke-width="0.9" opacity="0.95">')
    g.append('<rect x="%s" y="%s" width="%s" height="%s"/>' % (f(x0), f(y0), f(x1 - x0), f(y1 - y0)))
    mx = (x0 + x1) / 2
    my = (y0 + y1) / 2
    g.append('<path d="M%s,%s L%s,%s"/>' % (f(mx), f(y0), f(mx), f(y1)))
    cr = A * 0.075
    g.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s"/>' % (f(mx), f(my), f(cr), f(cr * SE)))
    bw, bh = A * 0.12, B * 0.2 * SE
    for xe, s in ((x0, 1), (x1, -1)):
        g.append('<rect x="%s" y="%s" width="%s" height="%s"/>' % (f(xe if s > 0 else xe - bw), f(my - bh), f(bw), f(2 * bh)))
    g.append("</g></g>")
    out.append("".join(g))


def ring_roof(out, colour, t0=0, t1=360, rin=0.82, rout=1.04, z=11.0, zin=None, rfun=None, supports=True):
    n = max(8, int(abs(t1 - t0) / 5))
    outer = ring_pts(rout, z, t0, t1, n, rfun)
    if zin is None:
        inner = ring_pts(rin, z, t1, t0, n)
    else:
        inner = []
        for i in range(n + 1):
            t = t1 + (t0 - t1) * i / n
            zz = zin(t)
            inner.append(proj(A * rin * math.cos(math.radians(t)), B * rin * math.sin(math.radians(t)), zz))
    full = abs(t1 - t0) >= 360
    shade = mix(colour, "#6d7f94", 0.45)
    if supports:
        for i in range(0, 36):
            t = 10 * i + 5
            if not (math.sin(math.radians(t)) > 0.05) or not (t0 <= t <= t1 or full):
                continue
            p0 = proj(A * math.cos(math.radians(t)), B * math.sin(math.radians(t)), 0)
            p1 = proj(A * math.cos(math.radians(t)), B * math.sin(math.radians(t)), z)
            out.append('<path d="M%s,%s L%s,%s" stroke="#8d99a6" stroke-width="1.4"/>' % (f(p0[0]), f(p0[1]), f(p1[0]), f(p1[1])))
    if full:
        d = "M" + " L".join(f(x) + "," + f(y) for x, y in outer) + " Z M" + " L".join(f(x) + "," + f(y) for x, y in inner) + " Z"
        out.append(path(d, fill=colour, fill_rule="evenodd", stroke=shade, stroke_width="0.8", opacity="0.93"))
    else:
        out.append(poly(outer + inner, fill=colour, stroke=shade, stroke_width="0.8", opacity="0.95"))
    # membrane ribs
    ribs = []
    step = 7.5
    t = t0
    while t <= t1 + 0.01:
        rr = rfun(math.radians(t)) if rfun else rout
        zz = zin(t) if zin else z
        p0 = proj(A * rin * math.cos(math.radians(t)), B * rin * math.sin(math.radians(t)), zz)
        p1 = proj(A * rr * math.cos(math.radians(t)), B * rr * math.sin(math.radians(t)), z)
        ribs.append("M%s,%s L%s,%s" % (f(p0[0]), f(p0[1]), f(p1[0]), f(p1[1])))
        t += step
    out.append(path(" ".join(ribs), fill="none", stroke=shade, stroke_width="0.6", opacity="0.7"))


def dome(out, colour, eye):
    """An ellipsoid cap over the rim; with eye, an oval opening at the top shows the field."""
    Hd = 52.0
    top_ry = math.hypot(B * SE, Hd * CE)
    cx, cy = proj(0, 0, 0)
    out.append('<radialGradient id="domeg" cx="0.38" cy="0.25" r="0.8">'
               '<stop offset="0" stop-color="#ffffff"/><stop offset="0.55" stop-color="%s"/>'
               '<stop offset="1" stop-color="%s"/></radialGradient>' % (colour, mix(colour, "#1c2733", 0.45)))
    d = "M%s,%s A%s,%s 0 0 1 %s,%s A%s,%s 0 0 1 %s,%s Z" % (
        f(cx - A), f(cy), f(A), f(top_ry), f(cx + A), f(cy), f(A), f(B * SE), f(cx - A), f(cy))
    out.append(path(d, fill="url(#domeg)", stroke=mix(colour, "#1c2733", 0.5), stroke_width="1"))

    def pt(phi, lam):
        return proj(A * math.cos(phi) * math.cos(lam), B * math.cos(phi) * math.sin(lam), Hd * math.sin(phi))

    def visible(phi, lam):
        n = (math.cos(phi) * math.cos(lam) / A, math.cos(phi) * math.sin(lam) / B, math.sin(phi) / Hd)
        return n[1] * SE + n[2] * CE > 0

    eye_phi = math.radians(56)
    top = eye_phi if eye else math.radians(89)
    lines = []

    def trace(points):
        """Keeps the visible runs of a curve over the cap as separate strokes."""
        seg = []
        for phi, lam in points:
            if visible(phi, lam):
                seg.append(pt(phi, lam))
            elif len(seg) > 1:
                lines.append(seg)
                seg = []
            else:
                seg = []
        if len(seg) > 1:
            lines.append(seg)

    for k in range(16):
        lam = math.radians(k * 360 / 16 + 11.25)
        trace((top * i / 24, lam) for i in range(25))
    for deg in (18, 36) + (() if eye else (60,)):
        phi = math.radians(deg)
        trace((phi, math.radians(i * 3)) for i in range(121))
    d = " ".join("M" + " L".join(f(x) + "," + f(y) for x, y in s) for s in lines)
    out.append(path(d, fill="none", stroke=mix(colour, "#1c2733", 0.35), stroke_width="0.8", opacity="0.7"))
    if eye:
        ecx, ecy = proj(0, 0, Hd * math.sin(eye_phi))
        erx, ery = A * math.cos(eye_phi), B * math.cos(eye_phi) * SE
        out.append('<clipPath id="eyeclip"><ellipse cx="%s" cy="%s" rx="%s" ry="%s"/></clipPath>'
                   % (f(ecx), f(ecy), f(erx), f(ery)))
        out.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#2d3a48"/>' % (f(ecx), f(ecy), f(erx), f(ery)))
        # the field seen through the opening, shifted by the opening's height
        g = []
        pitch(g)
        shift = ecy - proj(0, 0, PITCH_Z)[1] + ery * 0.35
        out.append('<g clip-path="url(#eyeclip)"><g transform="translate(0,%s) scale(1,1)">%s</g>'
                   '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="none" stroke="#1c2733" stroke-width="6" opacity="0.5"/></g>'
                   % (f(shift), "".join(g), f(ecx), f(ecy + 2), f(erx), f(ery)))
        out.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="none" stroke="%s" stroke-width="2.2"/>'
                   % (f(ecx), f(ecy), f(erx), f(ery), mix(colour, "#ffffff", 0.4)))
    # a lit glass band at the foot of the dome
    band = ring_pts(1.0, 0, 0, 180, 48) + ring_pts(1.0, -6, 180, 0, 48)
    out.append(poly(band, fill="#ffd98a", opacity="0.55"))


def stadium(out, v, rng):
    name, city, country, kind, items, roof, roofc, upper, lower, wallc, track, lights = v
    if lights:
        out.append('<radialGradient id="glow"><stop offset="0" stop-color="#fffbe0" stop-opacity="0.95"/>'
                   '<stop offset="1" stop-color="#fffbe0" stop-opacity="0"/></radialGradient>')
        for t in (212, 328):
            floodlight(out, t, False)
    if roof == "masts":
        for t in range(0, 360, 45):
            mast(out, t + 22.5, False, roofc)
    wall(out, wallc)
    if roof in ("dome", "eye"):
        dome(out, roofc, roof == "eye")
    else:
        bowl(out, upper, lower, track)
        if roof == "ring" or roof == "masts":
            ring_roof(out, roofc)
        elif roof == "petals":
            ring_roof(out, roofc, rout=1.0, rfun=lambda t: 1.02 + 0.07 * abs(math.sin(4 * t)))
        elif roof == "sides":
            ring_roof(out, roofc, 200, 340, rin=0.78, z=12)
            ring_roof(out, roofc, 25, 155, rin=0.84, z=10)
        elif roof == "crescent":
            ring_roof(out, roofc, 190, 350, rin=0.74, rout=1.05, z=10,
                      zin=lambda t: 14 + 26 * math.sin(math.pi * (t - 190) / 160))
            # the arch that carries the canopy
            arch = []
            for i in range(33):
                t = 190 + 160 * i / 32
                arch.append(proj(A * 0.74 * math.cos(math.radians(t)), B * 0.74 * math.sin(math.radians(t)),
                                 14 + 26 * math.sin(math.pi * (t - 190) / 160)))
            out.append(polyline(arch, fill="none", stroke="#8d99a6", stroke_width="2.2"))
    if roof == "masts":
        for t in range(0, 360, 45):
            mast(out, t + 22.5, True, roofc)


def plate(out):
    """The name plate's band, without words: the venue viewer writes the stadium's name and its
    city in the program's language on it (a caption drawn here would be English in every one)."""
    out.append('<rect x="0" y="%d" width="%d" height="%d" fill="#0f2a45"/>' % (PLATE_Y, W, H - PLATE_Y))
    out.append('<rect x="0" y="%d" width="%d" height="2" fill="#f2c230"/>' % (PLATE_Y, W))


def venue_svg(v):
    name, city, country, kind, items, roof = v[:6]
    rng = random.Random(city)
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           '<!-- %s (%s). Made by tools/make_venue_svgs.py; edit the script, not this file. -->' % (name, city),
           '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">' % (W, H, W, H)]
    sky(out, kind, rng)
    backdrop(out, items, kind, rng)
    ground(out, items, kind)
    trees(out, rng, "snow" in items, kind in ("dusk", "night"))
    stadium(out, v, rng)
    if "snow" in items:
        for _ in range(60):
            out.append('<circle cx="%s" cy="%s" r="%s" fill="#ffffff" opacity="0.85"/>'
                       % (f(rng.uniform(0, W)), f(rng.uniform(0, PLATE_Y)), f(rng.uniform(0.6, 1.5))))
    plate(out)
    out.append("</svg>")
    return "\n".join(out) + "\n"


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    dest = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "assets", "svg", "venues")
    os.makedirs(dest, exist_ok=True)
    for v in VENUES:
        with open(os.path.join(dest, v[1].lower() + ".svg"), "w", encoding="utf-8") as fh:
            fh.write(venue_svg(v))


if __name__ == "__main__":
    main()
