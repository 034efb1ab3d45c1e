#!/usr/bin/env python3
"""Draws the dice board's pictures as SVG: the "dicecommon" archive (die faces
and spin frames, coins, the cells, the token, the board's buttons and the
windows' shine) into content/art/thumb/dicecommon/, and the single pictures
(the board's background, the room menu's dice button) into
content/art/resources/Dice/.

Like the other scripts here, the pictures are written once and committed as
art sources; tools/ui_art/generate.py draws them too.

    python3 tools/ui_art/dice_art.py            # rewrite the pictures
    python3 tools/ui_art/dice_art.py --check    # exit 1 if a committed picture differs

Nine-sliced pictures get a sidecar <name>.json with their borders (left,
bottom, right, top, in pixels). Standard library only.
"""
import json
import math
import os
import random
import sys

from common import (BLUE, BLUSH, CREAM, GOLD, INK, LAVENDER, LAVENDER_DARK, LILAC, OUTLINE, PAPER, PINK, RESOURCES,
                    ROSE, ROSE_DARK, SKY, document, main, rgrad, round_button, vgrad)
# common has put tools/catalogue on the path
from svg import fmt, heart_d, light_of, mix, outline_of, poly, shade_of, smooth, star_pts

ART = os.path.dirname(RESOURCES)
ATLAS = 'thumb/dicecommon'
SINGLE = 'resources/Dice'

# the board's own tones
MINT = '#BFEBD6'
BUTTER = '#FFE9A8'
PEACH = '#FAD3B8'
AQUA = '#BDE8EE'
COIN = '#F9CF57'
COIN_DARK = '#D9A133'
COIN_LIGHT = '#FFE89A'
COIN_INK = '#A8732A'
BLUE_DARK = '#7AAAD6'


# ----------------------------------------------------------------- helpers
def attrs(fill, stroke=None, width=0, opacity=None, extra=''):
    a = ' fill="%s"' % fill
    if stroke:
        a += ' stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (stroke, fmt(width))
    if opacity is not None:
        a += ' opacity="%s"' % fmt(opacity)
    return a + extra


def rect(x, y, w, h, r, fill, stroke=None, width=0, opacity=None, extra=''):
    return '<rect x="%s" y="%s" width="%s" height="%s" rx="%s"%s/>' % (
        fmt(x), fmt(y), fmt(w), fmt(h), fmt(r), attrs(fill, stroke, width, opacity, extra))


def circle(cx, cy, r, fill, stroke=None, width=0, opacity=None):
    return '<circle cx="%s" cy="%s" r="%s"%s/>' % (fmt(cx), fmt(cy), fmt(r), attrs(fill, stroke, width, opacity))


def ellipse(cx, cy, rx, ry, fill, stroke=None, width=0, opacity=None):
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s"%s/>' % (
        fmt(cx), fmt(cy), fmt(rx), fmt(ry), attrs(fill, stroke, width, opacity))


def path(d, fill, stroke=None, width=0, opacity=None, extra=''):
    return '<path d="%s"%s/>' % (d, attrs(fill, stroke, width, opacity, extra))


def group(body, transform):
    return '<g transform="%s">%s</g>' % (transform, body)


def sparkle(cx, cy, r, fill='#FFFFFF', opacity=1.0, thin=0.26):
    k = r * thin
    d = 'M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z' % tuple(fmt(v) for v in (
        cx, cy - r, cx + k, cy - k, cx + r, cy, cx + k, cy + k, cx, cy + r, cx - k, cy + k, cx - r, cy,
        cx - k, cy - k, cx, cy - r))
    return path(d, fill, opacity=opacity)


def star(cx, cy, r, fill=GOLD, stroke=None, width=0):
    return path(smooth(star_pts(cx, cy, r, r * 0.5), tension=0.35), fill, stroke or outline_of(fill), width or r * 0.12)


def heart(cx, cy, s, fill, stroke=None, width=0):
    return path(heart_d(cx, cy, s), fill, stroke, width)


def gloss(x, y, w, h, opacity=0.55):
    return rect(x, y, w, h, h / 2, '#FFFFFF', opacity=opacity)


# ----------------------------------------------------------------- the die
PIPS = {
    1: [(0, 0)],
    2: [(-1, -1), (1, 1)],
    3: [(-1, -1), (0, 0), (1, 1)],
    4: [(-1, -1), (1, -1), (-1, 1), (1, 1)],
    5: [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)],
    6: [(-1, -1), (1, -1), (-1, 0), (1, 0), (-1, 1), (1, 1)],
}


def die_body(cx, cy, size, face, fill='url(#die)'):
    """A soft white die seen from the front: a shade rim, the face, a gloss and
    rose pips (one is a heart)."""
    h = size / 2
    r = size * 0.24
    out = rect(cx - h, cy - h + size * 0.07, size, size, r, '#E7CFDD')
    out += rect(cx - h, cy - h, size, size, r, fill, INK, size * 0.035)
    out += gloss(cx - h * 0.62, cy - h * 0.84, size * 0.5, size * 0.08, 0.85)
    step = size * 0.25
    if face == 1:
        out += heart(cx, cy + size * 0.02, size * 0.2, ROSE, ROSE_DARK, size * 0.02)
    else:
        for px, py in PIPS[face]:
            x, y = cx + px * step, cy + py * step
            out += circle(x, y, size * 0.085, ROSE)
            out += circle(x - size * 0.025, y - size * 0.03, size * 0.028, '#FFFFFF', opacity=0.7)
    return out


def die_defs():
    return vgrad('die', [(0, '#FFFFFF'), (1, '#FCEAF2')])


def die_face(face):
    s = 160
    return document(s, s, die_body(80, 76, 124, face), die_defs())


def die_spin(frame):
    """One frame of the tumbling die: turned, a little squashed, with motion swooshes."""
    s = 160
    angle = [12, 38, 64, -24, 8, 52][frame - 1]
    face = [3, 5, 2, 6, 4, 1][frame - 1]
    squash = [1.0, 0.92, 0.86, 0.9, 0.97, 0.88][frame - 1]
    body = ''
    # swooshes behind the die, on the side it comes from
    for i, (rad, op) in enumerate(((66, 0.55), (72, 0.35))):
        a0 = math.radians(angle + 110 + i * 8)
        a1 = math.radians(angle + 200 + i * 8)
        x0, y0 = 80 + rad * math.cos(a0), 78 + rad * math.sin(a0)
        x1, y1 = 80 + rad * math.cos(a1), 78 + rad * math.sin(a1)
        body += path('M%s %s A%s %s 0 0 1 %s %s' % tuple(fmt(v) for v in (x0, y0, rad, rad, x1, y1)),
                     'none', PINK, 7 - i * 2, op)
    die = die_body(0, 0, 112, face)
    body += group(die, 'translate(80 78) rotate(%s) scale(1 %s)' % (fmt(angle), fmt(squash)))
    body += sparkle(26 + frame * 3, 30, 9, GOLD, 0.9)
    body += sparkle(136, 128 - frame * 4, 7, '#FFFFFF', 0.95)
    return document(s, s, body, die_defs())


# ----------------------------------------------------------------- coins
def coin_front(cx, cy, r):
    """A coin seen from the front: a rim, a face with a heart, a gloss."""
    out = circle(cx, cy + r * 0.12, r, COIN_DARK)
    out += circle(cx, cy, r, COIN, COIN_INK, max(2.5, r * 0.09))
    out += circle(cx, cy, r * 0.72, COIN_LIGHT, COIN_DARK, max(1.5, r * 0.05))
    out += heart(cx, cy + r * 0.04, r * 0.36, COIN, COIN_DARK, max(1.2, r * 0.04))
    out += path('M%s %s Q%s %s %s %s' % tuple(fmt(v) for v in (
        cx - r * 0.6, cy - r * 0.28, cx - r * 0.45, cy - r * 0.7, cx - r * 0.02, cy - r * 0.78)),
        'none', '#FFFFFF', max(2, r * 0.12), 0.8)
    return out


def coin_flat(cx, cy, rx):
    """A coin lying down: its edge, then its face."""
    ry = rx * 0.38
    t = rx * 0.22
    out = path('M%s %s L%s %s A%s %s 0 0 0 %s %s L%s %s Z' % tuple(fmt(v) for v in (
        cx - rx, cy, cx - rx, cy + t, rx, ry, cx + rx, cy + t, cx + rx, cy)), COIN_DARK, COIN_INK, rx * 0.07)
    out += ellipse(cx, cy, rx, ry, COIN, COIN_INK, rx * 0.07)
    out += ellipse(cx, cy, rx * 0.7, ry * 0.66, COIN_LIGHT, COIN_DARK, rx * 0.04)
    out += path('M%s %s Q%s %s %s %s' % tuple(fmt(v) for v in (
        cx - rx * 0.55, cy - ry * 0.2, cx - rx * 0.3, cy - ry * 0.75, cx + rx * 0.1, cy - ry * 0.8)),
        'none', '#FFFFFF', rx * 0.1, 0.75)
    return out


def few_coins():
    """A few coins: a short stack and one standing in front."""
    w, h = 200, 200
    body = ellipse(100, 171, 77, 16, '#E8C9A8', opacity=0.45)
    for i in range(3):
        body += coin_flat(75, 149 - i * 20, 53)
    body += coin_front(131, 115, 48)
    body += sparkle(163, 45, 16, '#FFFFFF')
    body += sparkle(37, 69, 11, COIN_LIGHT)
    return document(w, h, body)


def coin_heap():
    """A heap of coins with standing coins and sparkles."""
    w, h = 275, 250
    body = ellipse(110, 176, 96, 16, '#E8C9A8', opacity=0.45)
    rows = [(6, 164, 28), (5, 146, 28), (4, 128, 27), (3, 111, 27), (2, 95, 26)]
    rnd = random.Random(7)
    for count, y, rx in rows:
        span = (count - 1) * rx * 1.25
        for i in range(count):
            x = 110 - span / 2 + i * rx * 1.25 + rnd.uniform(-4, 4)
            body += coin_flat(x, y + rnd.uniform(-3, 3), rx)
    body += coin_front(62, 112, 30) + coin_front(150, 104, 34) + coin_front(108, 70, 32)
    body += sparkle(178, 40, 15, '#FFFFFF') + sparkle(36, 66, 10, COIN_LIGHT) + sparkle(120, 22, 8, '#FFFFFF')
    return document(w, h, group(body, 'scale(1.25)'))


def single_coin():
    """One coin: the flying coins and the balance's icon."""
    return document(80, 80, coin_front(40, 38, 33))


# ----------------------------------------------------------------- cells
def tile(colour, w=150, h=150, r=36):
    """A cell's tile: a shade below, the face with a soft outline, a gloss."""
    gid = 'tile'
    defs = vgrad(gid, [(0, light_of(colour)), (1, colour)])
    body = rect(6, 13, w - 12, h - 18, r, shade_of(colour))
    body += rect(6, 6, w - 12, h - 18, r, 'url(#%s)' % gid, outline_of(colour), 5)
    body += rect(16, 16, w - 32, h - 38, r - 10, 'none', '#FFFFFF', 3, 0.6)
    body += gloss(w * 0.28, 12, w * 0.44, 9, 0.7)
    return document(w, h, body, defs)


def suit_tile():
    """The suit cell's tile: rose to lavender, with a ribbon across a corner."""
    w = h = 150
    defs = vgrad('tile', [(0, '#FBD3E4'), (1, '#D8C4F4')])
    body = rect(6, 13, w - 12, h - 18, 36, shade_of('#E3C6EC'))
    body += rect(6, 6, w - 12, h - 18, 36, 'url(#tile)', INK, 5)
    body += rect(16, 16, w - 32, h - 38, 26, 'none', '#FFFFFF', 3, 0.7)
    body += gloss(42, 12, 66, 9, 0.7)
    # a gold ribbon round the lower right corner
    body += path('M92 138 L138 92 L138 112 L112 138 Z', GOLD, outline_of(GOLD), 3)
    return document(w, h, body, defs)


def dress_icon(cx, top, h, fill):
    w = h * 0.78
    d = smooth([(cx - w * 0.16, top, 'c'), (cx - w * 0.1, top + h * 0.08), (cx, top + h * 0.12),
                (cx + w * 0.1, top + h * 0.08), (cx + w * 0.16, top, 'c'), (cx + w * 0.24, top + h * 0.34, 'c'),
                (cx + w * 0.16, top + h * 0.4, 'c'), (cx + w * 0.5, top + h, 'c'), (cx, top + h * 1.04),
                (cx - w * 0.5, top + h, 'c'), (cx - w * 0.16, top + h * 0.4, 'c'), (cx - w * 0.24, top + h * 0.34, 'c')])
    out = path(d, fill, outline_of(fill), 4)
    out += path('M%s %s Q%s %s %s %s' % tuple(fmt(v) for v in (
        cx - w * 0.17, top + h * 0.42, cx, top + h * 0.5, cx + w * 0.17, top + h * 0.42)), 'none', '#FFFFFF', 4, 0.9)
    out += heart(cx, top + h * 0.7, h * 0.09, '#FFFFFF')
    return out


def icon_dress():
    return document(110, 110, dress_icon(55, 10, 86, '#F47A9E'))


def icon_neck():
    """A string of pearls with a heart pendant."""
    body = ''
    pts = [(55 + 38 * math.cos(a), 22 + 52 * math.sin(a)) for a in [math.radians(10 + 16 * i) for i in range(11)]]
    body += path(poly(pts, closed=False), 'none', OUTLINE, 3)
    for x, y in pts:
        body += circle(x, y, 7, '#FFFFFF', LAVENDER_DARK, 2.5) + circle(x - 2, y - 2, 2.2, '#FFFFFF')
    body += path('M55 74 L55 82', 'none', GOLD, 4)
    body += heart(55, 92, 14, ROSE, ROSE_DARK, 3)
    body += sparkle(86, 84, 8, GOLD)
    return document(110, 110, body)


def icon_coat():
    fill = '#8EC3EF'
    body = path('M30 26 L46 16 L55 30 L64 16 L80 26 L92 76 L80 80 L78 98 L32 98 L30 80 L18 76 Z',
                fill, outline_of(fill), 4)
    body += path('M46 16 L55 48 L64 16', '#FFFFFF', outline_of(fill), 3)
    body += path('M55 48 L55 96', 'none', outline_of(fill), 3)
    for y in (60, 74, 88):
        body += circle(62, y, 3.5, GOLD, outline_of(GOLD), 1.5)
    body += rect(34, 70, 14, 10, 4, light_of(fill), outline_of(fill), 2)
    return document(110, 110, body)


def icon_shoes():
    fill = '#F4A07E'
    body = path('M14 70 Q14 48 34 46 Q46 45 52 56 Q60 66 80 66 Q98 66 98 80 L98 86 Q98 92 90 92 L22 92 Q14 92 14 84 Z',
                fill, outline_of(fill), 4)
    body += path('M40 47 Q52 36 66 52', 'none', outline_of(fill), 5)
    body += rect(14, 86, 84, 8, 4, outline_of(fill))
    body += rect(20, 92, 16, 10, 3, outline_of(fill))
    body += heart(70, 72, 8, '#FFFFFF')
    body += gloss(24, 56, 18, 6, 0.7)
    return document(110, 110, body)


def icon_start():
    """A little flag with a heart, over a rainbow."""
    body = ''
    for i, c in enumerate((ROSE, GOLD, '#9FE0C8', BLUE)):
        r = 44 - i * 8
        body += path('M%s 96 A%s %s 0 0 1 %s 96' % (fmt(55 - r), fmt(r), fmt(r), fmt(55 + r)), 'none', c, 7)
    body += rect(40, 16, 6, 82, 3, '#B98A6A', outline_of('#B98A6A'), 2)
    body += path('M46 18 Q66 12 84 22 Q66 30 46 42 Z', ROSE, ROSE_DARK, 3)
    body += heart(60, 28, 6, '#FFFFFF')
    body += circle(43, 14, 5, GOLD, outline_of(GOLD), 2)
    return document(110, 110, body)


def icon_appoint():
    """Two footprints and a plus: a few steps more."""
    fill = '#7FC7D6'
    body = ''
    for x, y, rot in ((38, 62, -14), (68, 42, 12)):
        foot = ellipse(0, 8, 11, 17, fill, outline_of(fill), 3)
        for tx, ty, tr in ((-8, -14, 4), (-2, -17, 4.5), (5, -16, 4), (10, -11, 3.5)):
            foot += circle(tx, ty, tr, fill, outline_of(fill), 2)
        body += group(foot, 'translate(%d %d) rotate(%d)' % (x, y, rot))
    body += circle(80, 82, 17, GOLD, outline_of(GOLD), 3)
    body += path('M80 73 L80 91 M71 82 L89 82', 'none', '#FFFFFF', 5)
    return document(110, 110, body)


def icon_suit():
    """The suit prize: a dress on a hanger with a bow: it floats on its cell."""
    body = path('M55 8 Q62 8 62 15 Q62 21 55 24 L55 28', 'none', INK, 3.5)
    body += path('M24 42 L55 28 L86 42', 'none', INK, 4)
    body += dress_icon(55, 38, 62, '#C9A7F2')
    body += path('M47 40 Q41 34 45 32 Q51 32 55 40 Q59 32 65 32 Q69 34 63 40 Q59 44 55 42 Q51 44 47 40 Z',
                 ROSE, ROSE_DARK, 2.5)
    return document(110, 110, body)


def glint():
    return document(44, 44, sparkle(22, 22, 20, '#FFFFFF') + circle(22, 22, 4, '#FFFFFF'))


def little_star():
    return document(34, 34, star(17, 18, 14, '#FFE38A'))


def value_pill():
    body = rect(3, 6, 94, 38, 19, '#E9C98E')
    body += rect(3, 3, 94, 38, 19, '#FFFFFF', COIN_DARK, 3)
    return document(100, 46, body)


# ----------------------------------------------------------------- the token
def token():
    """The player's pawn: a little doll in a bell dress on a round base."""
    w, h = 120, 160
    body = ellipse(60, 148, 40, 9, '#7A5A78', opacity=0.25)
    base = ROSE
    body += ellipse(60, 138, 34, 12, shade_of(base), INK, 3.5)
    body += path('M30 134 Q34 92 48 80 L72 80 Q86 92 90 134 Q60 146 30 134 Z', base, INK, 4)
    body += path('M40 112 Q60 120 80 112', 'none', '#FFFFFF', 4, 0.8)
    body += heart(60, 100, 7, '#FFFFFF')
    # head and hair
    skin = '#FBE3D6'
    body += circle(60, 52, 30, '#8E5E3E', INK, 4)
    body += circle(60, 56, 24, skin, outline_of(skin), 2.5)
    body += path('M36 50 Q40 26 60 26 Q82 26 84 50 Q72 38 58 40 Q46 40 36 50 Z', '#8E5E3E')
    body += circle(51, 58, 3.4, INK) + circle(69, 58, 3.4, INK)
    body += circle(50, 57, 1.2, '#FFFFFF') + circle(68, 57, 1.2, '#FFFFFF')
    body += ellipse(45, 66, 5, 3, PINK, opacity=0.8) + ellipse(75, 66, 5, 3, PINK, opacity=0.8)
    body += path('M55 68 Q60 72 65 68', 'none', INK, 2.5)
    # the bow
    body += path('M60 24 Q46 10 40 18 Q38 28 60 26 Q82 28 80 18 Q74 10 60 24 Z', ROSE, ROSE_DARK, 3)
    body += circle(60, 24, 5, light_of(ROSE), ROSE_DARK, 2)
    body += sparkle(96, 30, 8, GOLD)
    return document(w, h, body)


# ----------------------------------------------------------------- board parts
def go_button():
    """The big round GO button: a candy disc with a white seat for the die."""
    s = 300
    defs = rgrad('go', [(0, '#FF9DBA'), (1, ROSE)])
    body = circle(150, 160, 138, ROSE_DARK)
    body += circle(150, 150, 138, 'url(#go)', INK, 6)
    body += circle(150, 126, 92, '#FFFFFF', opacity=0.35)
    body += circle(150, 126, 80, '#FFF4F8', outline_of('#FFD6E4'), 3)
    body += path('M62 96 Q98 26 176 22', 'none', '#FFFFFF', 12, 0.5)
    for a in range(0, 360, 30):
        x = 150 + 124 * math.cos(math.radians(a))
        y = 150 + 124 * math.sin(math.radians(a))
        if 200 < a < 340:
            continue
        body += circle(x, y, 4, '#FFFFFF', opacity=0.7)
    return document(s, s, body, defs)


def gold_plate():
    """The balance's plate (nine-sliced): a cream pill with a gold rim."""
    body = rect(4, 12, 232, 86, 43, '#E3C27E')
    body += rect(4, 4, 232, 86, 43, '#FFF8E6', COIN_DARK, 5)
    body += gloss(40, 12, 160, 8, 0.9)
    return document(240, 100, body)


def back_button():
    icon = path('M72 40 L46 65 L72 90', 'none', '#FFFFFF', 12) + path('M48 65 L92 65', 'none', '#FFFFFF', 12)
    return round_button(130, BLUE, BLUE_DARK, icon)


def board_mat():
    """The board under the ring of cells (nine-sliced): a soft rim, a lane for the
    cells and a paper middle. The paper's corners lie inside the corner slices, so
    stretching never bends them."""
    s = 560
    p = 196  # the paper's inset: just inside the lane the cells cover
    body = rect(8, 20, s - 16, s - 28, 110, '#E6C7DA', opacity=0.85)
    body += rect(8, 8, s - 16, s - 28, 110, '#FFF6FA', OUTLINE, 6)
    body += rect(26, 26, s - 52, s - 62, 92, BLUSH, '#F2BCD1', 4)
    body += rect(p, p, s - 2 * p, s - 2 * p - 8, 40, PAPER, '#F2BCD1', 4)
    body += gloss(150, 14, 260, 10, 0.9)
    return document(s, s, body)


def shine():
    """Rays behind a prize: they turn slowly."""
    s = 520
    defs = rgrad('rays', [(0, '#FFF4B8', 0.95), (0.55, '#FFE38A', 0.55), (1, '#FFE38A', 0)])
    body = ''
    for i in range(12):
        a0 = math.radians(i * 30 - 8)
        a1 = math.radians(i * 30 + 8)
        body += path('M260 260 L%s %s A250 250 0 0 1 %s %s Z' % (
            fmt(260 + 250 * math.cos(a0)), fmt(260 + 250 * math.sin(a0)),
            fmt(260 + 250 * math.cos(a1)), fmt(260 + 250 * math.sin(a1))), 'url(#rays)')
    body += circle(260, 260, 120, '#FFFFFF', opacity=0.35)
    return document(s, s, body, defs)


def item_background():
    """The tile behind a clothing prize."""
    s = 240
    defs = vgrad('item', [(0, '#FFFFFF'), (1, BLUSH)])
    body = rect(10, 20, s - 20, s - 26, 56, shade_of(BLUSH))
    body += rect(10, 10, s - 20, s - 26, 56, 'url(#item)', OUTLINE, 5)
    body += gloss(70, 18, 100, 10, 0.8)
    return document(s, s, body, defs)


def select_ring():
    """The frame round the chosen step: a glowing gold ring with sparkles."""
    s = 170
    body = rect(8, 8, 154, 154, 44, 'none', '#FFE38A', 16, 0.55)
    body += rect(12, 12, 146, 146, 40, 'none', GOLD, 9)
    body += rect(12, 12, 146, 146, 40, 'none', outline_of(GOLD), 2.5)
    body += rect(19, 19, 132, 132, 34, 'none', '#FFFFFF', 3, 0.95)
    body += sparkle(150, 22, 16, '#FFFFFF') + sparkle(150, 22, 9, GOLD)
    body += sparkle(22, 150, 12, '#FFFFFF') + sparkle(22, 150, 7, GOLD)
    return document(s, s, body)


def video_mark():
    body = rect(6, 10, 52, 40, 11, '#FFFFFF')
    body += path('M26 20 L42 30 L26 40 Z', ROSE, ROSE, 4)
    body += rect(20, 52, 24, 6, 3, '#FFFFFF')
    return document(64, 64, body)


# ----------------------------------------------------------------- single pictures
def background():
    """The board's world: a pastel fair in the clouds, bunting along the top,
    balloons and a meadow with flowers at the edges (the board covers the middle)."""
    w, h = 1920, 1080
    rnd = random.Random(12)
    defs = vgrad('sky', [(0, '#FBD9E8'), (0.5, '#EFE3FA'), (1, '#DDF0FB')])
    defs += vgrad('hill1', [(0, '#CBEFD9'), (1, '#AEE0C4')]) + vgrad('hill2', [(0, '#E2D6F7'), (1, '#CDBDF0')])
    body = rect(0, 0, w, h, 0, 'url(#sky)')
    # soft sun and rays at the top left
    body += circle(250, 170, 150, '#FFF3C4', opacity=0.8) + circle(250, 170, 105, '#FFF8DC')
    # clouds
    for cx, cy, s in ((180, 420, 1.3), (1700, 300, 1.5), (1480, 150, 0.9), (620, 120, 1.0), (1050, 210, 0.7)):
        puff = ''
        for dx, dy, r in ((-60, 10, 42), (-20, -14, 56), (30, -6, 50), (70, 12, 38), (0, 18, 44)):
            puff += circle(cx + dx * s, cy + dy * s, r * s, '#FFFFFF')
        body += '<g opacity="0.9">%s</g>' % puff
    # hills
    body += path(smooth([(0, 820, 'c'), (300, 700), (640, 780), (980, 690), (1320, 770), (1660, 680), (1920, 760, 'c'),
                         (1920, 1080, 'c'), (0, 1080, 'c')]), 'url(#hill2)')
    body += path(smooth([(0, 900, 'c'), (360, 820), (760, 900), (1180, 830), (1560, 910), (1920, 840, 'c'),
                         (1920, 1080, 'c'), (0, 1080, 'c')]), 'url(#hill1)')
    # flowers along the meadow
    for _ in range(46):
        x = rnd.uniform(20, 1900)
        y = rnd.uniform(930, 1060)
        c = rnd.choice((ROSE, '#FFFFFF', GOLD, LAVENDER, '#F9B5CB'))
        r = rnd.uniform(7, 12)
        petals = ''.join(circle(x + r * math.cos(a), y + r * math.sin(a), r * 0.62, c)
                         for a in [i * math.pi * 2 / 5 for i in range(5)])
        body += petals + circle(x, y, r * 0.5, '#FFE38A')
    # bunting across the top
    for row, (y0, sag) in enumerate(((34, 70), (12, 48))):
        pts = [(x, y0 + sag * math.sin(math.pi * x / w)) for x in range(0, w + 1, 60)]
        body += path(poly(pts, closed=False), 'none', '#D59BB6', 3)
        colours = (ROSE, GOLD, '#9FE0C8', BLUE, LAVENDER, '#F9B5CB')
        for i in range(row % 2, len(pts) - 1, 2):
            (x0, ya), (x1, yb) = pts[i], pts[i + 1]
            c = colours[(i // 2 + row) % len(colours)]
            body += path(poly([(x0 + 6, ya), (x1 - 6, yb), ((x0 + x1) / 2, (ya + yb) / 2 + 42)]), c, outline_of(c), 2)
    # balloons in the lower corners
    for bx, by, c in ((120, 700, ROSE), (200, 640, BLUE), (1790, 680, GOLD), (1710, 620, LAVENDER)):
        body += path('M%s %s Q%s %s %s %s' % tuple(fmt(v) for v in (bx, by + 62, bx - 14, by + 140, bx + 6, by + 220)),
                     'none', '#B98AA6', 2.5)
        body += ellipse(bx, by, 48, 58, c, outline_of(c), 4)
        body += path('M%s %s l-8 12 h16 Z' % (fmt(bx), fmt(by + 56)), c, outline_of(c), 3)
        body += ellipse(bx - 16, by - 22, 10, 16, '#FFFFFF', opacity=0.55)
    # sparkles and hearts in the sky
    for _ in range(28):
        x = rnd.uniform(30, 1890)
        y = rnd.uniform(110, 640)
        if rnd.random() < 0.5:
            body += sparkle(x, y, rnd.uniform(8, 16), '#FFFFFF', 0.9)
        else:
            body += heart(x, y, rnd.uniform(8, 12), rnd.choice(('#F9B5CB', '#FFFFFF', '#FFE38A')))
    return document(w, h, body, defs)


def menu_button():
    """The room menu's entry to the board: a round button with a tilted die."""
    icon = group(die_body(0, 0, 62, 5, '#FFFFFF'), 'translate(65 66) rotate(-12)')
    icon += sparkle(98, 34, 10, '#FFFFFF') + sparkle(34, 98, 7, '#FFFFFF', 0.9)
    return round_button(130, ROSE, ROSE_DARK, icon)


# ----------------------------------------------------------------- the lists
# name -> (draw, nine-slice sidecar or None)
ATLAS_PICTURES = {
    **{'dice%d' % n: ((lambda n=n: die_face(n)), None) for n in range(1, 7)},
    **{'骰子转动%d' % n: ((lambda n=n: die_spin(n)), None) for n in range(1, 7)},
    '少量金币Icon': (few_coins, None),
    '一堆金币': (coin_heap, None),
    'coin': (single_coin, None),
    'cell_start': (lambda: tile(MINT), None),
    'cell_gold': (lambda: tile(BUTTER), None),
    'cell_goldmore': (lambda: tile('#FFD98A'), None),
    'cell_dress': (lambda: tile('#F9C3D5'), None),
    'cell_neck': (lambda: tile('#DCCDF6'), None),
    'cell_coat': (lambda: tile('#C6E4FA'), None),
    'cell_shoes': (lambda: tile(PEACH), None),
    'cell_suit': (suit_tile, None),
    'cell_appoint': (lambda: tile(AQUA), None),
    'icon_start': (icon_start, None),
    'icon_dress': (icon_dress, None),
    'icon_neck': (icon_neck, None),
    'icon_coat': (icon_coat, None),
    'icon_shoes': (icon_shoes, None),
    'icon_suit': (icon_suit, None),
    'icon_appoint': (icon_appoint, None),
    'glint': (glint, None),
    'star': (little_star, None),
    'value_pill': (value_pill, {'border': [22, 22, 22, 22]}),
    'token': (token, None),
    'go_button': (go_button, None),
    'gold_plate': (gold_plate, {'border': [48, 48, 48, 48]}),
    'back': (back_button, None),
    'board': (board_mat, {'border': [240, 240, 240, 240]}),
    'shine': (shine, None),
    'item_bg': (item_background, None),
    'select_ring': (select_ring, None),
    'video': (video_mark, None),
}

SINGLE_PICTURES = {
    'background': (background, None),
    'menu_button': (menu_button, None),
}


def files():
    """(path relative to content/art, text) of every file this script owns."""
    for folder, pictures in ((ATLAS, ATLAS_PICTURES), (SINGLE, SINGLE_PICTURES)):
        for name, (draw, sidecar) in pictures.items():
            yield '%s/%s.svg' % (folder, name), draw()
            if sidecar:
                yield '%s/%s.json' % (folder, name), json.dumps(sidecar) + '\n'


def outputs():
    """The same, relative to content/art/resources (tools/ui_art/generate.py's folder)."""
    for rel, text in files():
        yield os.path.relpath(os.path.join(ART, rel), RESOURCES), text


if __name__ == '__main__':
    sys.exit(main(__doc__, ART, files))
