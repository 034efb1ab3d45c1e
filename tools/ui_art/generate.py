#!/usr/bin/env python3
"""Draws the game's shared UI pictures (panels, buttons, title art, touch effect,
ad stand-ins) as SVG into content/art/resources/UI/, and with them the pictures
of the first-run prompts (prompts_art.py: Age/, Num/, Guide/, Rate/), the
outfit quiz (quiz_art.py: Quiz/), the story mode (story_art.py: Story/), the
community contact panel (contact_art.py: Sprite/contact_*, UI/Contact/) and the
cross-promotion module (matrix_art.py: Matrix/UI/, the archive matrix_icon); the
dice board's pictures come from dice_art.py.

The pictures are written once and committed as ordinary art sources; this script is
how they are drawn, so that they share one palette and one outline style with the
catalogue pictures (tools/catalogue/svg.py). Run it after changing it:

    python3 tools/ui_art/generate.py            # rewrite the pictures
    python3 tools/ui_art/generate.py --check    # exit 1 if a committed picture differs

Nine-sliced pictures get a sidecar <name>.json with their borders (left, bottom,
right, top, in pixels). Standard library only.
"""
import json
import math
import sys

from common import (BLUE, BLUSH, CREAM, GOLD, LAVENDER, LILAC, PAPER, PINK, RESOURCES, ROSE, SKY, circle, document, dress,
                    heart, main, path, rgrad, rrect, sparkle_d, star, text, vgrad)
import contact_art
import dice_art  # the dice board's pictures, written with these
import dress_tools_art
import keys_art
import matrix_art
import prompts_art
import quiz_art
import story_art
# common has put tools/catalogue on the path
from svg import OUTLINE_INK, fmt, hexc, mix, outline_of, poly, shade_of, smooth, star_pts

# The house palette (shared with the catalogue art); the shared UI outlines in
# the catalogue's ink, darker than the screens' own.
INK = hexc(OUTLINE_INK)     # outlines, dark text
PINK_DEEP = '#F25C7A'
MINT = '#E8F6EE'
BUTTER = '#FFF6C8'

def cloud(cx, cy, s, opacity=1.0):
    bumps = [(-1.0, 0.15, 0.55), (-0.45, -0.25, 0.75), (0.25, -0.35, 0.8), (0.9, 0.05, 0.6), (0.0, 0.25, 0.7)]
    body = ''.join(circle(cx + dx * s, cy + dy * s, r * s, '#FFFFFF') for dx, dy, r in bumps)
    ring = ''.join(circle(cx + dx * s, cy + dy * s, r * s, 'none', '#E7D3E6', s * 0.09) for dx, dy, r in bumps)
    return '<g opacity="%s">%s%s</g>' % (fmt(opacity), ring, body)


# ----------------------------------------------------------------- nine-slice widgets
def button(fill, w=180, h=120, r=52):
    """A chunky pill button: body over a darker lip, a gloss band near the top."""
    lip = mix(fill, INK, 0.28)
    body = (rrect(3, 8, w - 6, h - 11, r, lip, outline_of(fill), 4) +
            rrect(3, 3, w - 6, h - 14, r, fill, outline_of(fill), 4) +
            rrect(22, 12, w - 44, 26, 13, '#FFFFFF', opacity=0.42) +
            rrect(10, h - 34, w - 20, 10, 5, shade_of(fill), opacity=0.55))
    return document(w, h, body), {'border': [56, 56, 56, 56]}


def panel():
    w = h = 200
    body = (rrect(4, 8, w - 8, h - 12, 56, mix(PINK, INK, 0.18), opacity=0.35) +
            rrect(4, 4, w - 8, h - 12, 56, PAPER, mix(PINK, INK, 0.3), 5) +
            rrect(18, 18, w - 36, h - 40, 42, 'none', BLUSH, 4) +
            rrect(30, h - 30, w - 60, 8, 4, shade_of(PAPER), opacity=0.6))
    return document(w, h, body), {'border': [64, 64, 64, 64]}


def paper():
    w = h = 96
    body = rrect(2, 2, w - 4, h - 4, 26, '#FFF8FB', '#F3D3E0', 3)
    return document(w, h, body), {'border': [32, 32, 32, 32]}


def pill():
    w, h = 128, 100
    body = (rrect(2, 2, w - 4, h - 4, 48, INK, mix(PINK, INK, 0.2), 3, opacity=0.88) +
            rrect(24, 12, w - 48, 10, 5, '#FFFFFF', opacity=0.12))
    return document(w, h, body), {'border': [50, 50, 50, 50]}


def ribbon():
    """Title plate: a pink band with folded tails; stretches only in its middle."""
    w, h = 400, 130
    tail = mix(ROSE, INK, 0.18)
    fold = mix(ROSE, INK, 0.4)
    o = outline_of(ROSE)
    left_tail = poly([(4, 34), (86, 34), (86, 114), (4, 114), (30, 74)])
    right_tail = poly([(w - 4, 34), (w - 86, 34), (w - 86, 114), (w - 4, 114), (w - 30, 74)])
    body = (path(left_tail, tail, o, 4) + path(right_tail, tail, o, 4) +
            path(poly([(60, 104), (86, 114), (86, 96)]), fold, o, 3) +
            path(poly([(w - 60, 104), (w - 86, 114), (w - 86, 96)]), fold, o, 3) +
            rrect(56, 8, w - 112, 96, 20, ROSE, o, 4) +
            rrect(72, 18, w - 144, 14, 7, '#FFFFFF', opacity=0.45) +
            rrect(66, 86, w - 132, 8, 4, shade_of(ROSE), opacity=0.6))
    return document(w, h, body), {'border': [130, 24, 130, 24]}


def bar_track():
    w, h = 80, 48
    body = (rrect(2, 2, w - 4, h - 4, 22, '#FFFFFF', mix(PINK, INK, 0.3), 4, opacity=0.92) +
            rrect(10, h - 16, w - 20, 6, 3, BLUSH))
    return document(w, h, body), {'border': [24, 24, 24, 24]}


def bar_fill():
    w, h = 80, 48
    defs = vgrad('g', [(0, '#FFB8CC'), (1, ROSE)])
    body = (rrect(6, 6, w - 12, h - 12, 18, 'url(#g)', mix(ROSE, INK, 0.3), 2) +
            rrect(14, 11, w - 28, 8, 4, '#FFFFFF', opacity=0.55))
    return document(w, h, body, defs), {'border': [24, 24, 24, 24]}


def bubble():
    """Speech bubble for loading tips; the tail sits in the lower-left corner patch."""
    w, h = 220, 180
    o = mix(LAVENDER, INK, 0.45)
    shape = ('M44 8 H%s Q%s 8 %s 44 V%s Q%s %s %s %s H92 L40 %s L54 %s H44 Q8 %s 8 %s V44 Q8 8 44 8 Z'
             % tuple(fmt(v) for v in (w - 44, w - 8, w - 8, h - 76, w - 8, h - 40, w - 44, h - 40,
                                      h - 6, h - 40, h - 40, h - 76)))
    body = (path(shape, '#FFFFFF', o, 4) +
            rrect(26, 18, w - 52, 10, 5, LILAC, opacity=0.9))
    return document(w, h, body), {'border': [96, 80, 60, 60]}


# ----------------------------------------------------------------- small pictures
def check_box():
    s = 84
    body = (rrect(4, 7, s - 8, s - 10, 22, mix(PINK, INK, 0.25), opacity=0.4) +
            rrect(4, 4, s - 8, s - 10, 22, '#FFFFFF', mix(PINK, INK, 0.25), 5) +
            rrect(14, 12, s - 28, 8, 4, BLUSH))
    return document(s, s, body), None


def check_mark():
    s = 84
    d = 'M18 44 L36 62 L70 18'
    body = (path(d, 'none', '#FFFFFF', 20) + path(d, 'none', PINK_DEEP, 11))
    return document(s, s, body), None


def close_icon():
    s = 104
    o = outline_of(ROSE)
    x = 'M36 36 L68 68 M68 36 L36 68'
    body = (circle(52, 55, 46, mix(ROSE, INK, 0.3)) +
            circle(52, 51, 46, ROSE, o, 4) +
            path('M24 30 Q52 8 80 30', 'none', '#FFFFFF', 6, 0.45) +
            path(x, 'none', '#FFFFFF', 11))
    return document(s, s, body), None


def dress_badge():
    s = 110
    body = (circle(55, 55, 50, BLUSH, mix(PINK, INK, 0.3), 4) +
            dress(55, 18, 78, ROSE) + path(sparkle_d(88, 24, 14), '#FFFFFF', GOLD, 2))
    return document(s, s, body), None


# ----------------------------------------------------------------- touch effect
def fx_ring():
    s = 220
    defs = rgrad('glow', [(0.62, '#FFFFFF', 0), (0.8, '#FFD6E4', 0.9), (0.9, '#FFFFFF', 1), (1, '#FFFFFF', 0)])
    body = (circle(110, 110, 108, 'url(#glow)') +
            circle(110, 110, 90, 'none', '#FFFFFF', 6, 0.95) +
            circle(110, 110, 76, 'none', '#FFE3EE', 3, 0.8))
    return document(s, s, body, defs), None


def fx_flash():
    s = 200
    defs = rgrad('core', [(0, '#FFFFFF'), (0.55, BUTTER), (1, GOLD)])
    body = (circle(100, 100, 54, '#FFF6C8', opacity=0.35) +
            path(sparkle_d(100, 100, 96, 0.16), 'url(#core)', '#FFFFFF', 3) +
            path(sparkle_d(100, 100, 56, 0.2).replace('M', 'M', 1), '#FFFFFF', opacity=0.9,
                 extra=' transform="rotate(45 100 100)"') +
            circle(100, 100, 16, '#FFFFFF'))
    return document(s, s, body, defs), None


def fx_spark(kind):
    s = 56
    c = s / 2
    if kind == 'star':
        body = star(c, c + 2, 24, GOLD) + circle(c - 6, c - 4, 4, '#FFFFFF', opacity=0.8)
    elif kind == 'heart':
        body = heart(c, c + 2, 22, '#F7A0B8') + circle(c - 8, c - 6, 4, '#FFFFFF', opacity=0.8)
    elif kind == 'twinkle':
        body = path(sparkle_d(c, c, 26, 0.25), '#FFFFFF', BLUE, 3)
    else:  # a round bead
        body = circle(c, c, 18, LAVENDER, outline_of(LAVENDER), 3) + circle(c - 6, c - 6, 5, '#FFFFFF', opacity=0.85)
    return document(s, s, body), None


# ----------------------------------------------------------------- full pictures
def sky_backdrop(w, h, seed, top='#F9D8E6', mid=LILAC, bottom='#E6F2FB'):
    defs = vgrad('sky', [(0, top), (0.55, mid), (1, bottom)])
    parts = ['<rect width="%d" height="%d" fill="url(#sky)"/>' % (w, h)]
    # soft light spots
    for i in range(16):
        x = (seed * 97 + i * 421) % w
        y = (seed * 53 + i * 263) % int(h * 0.8)
        r = 40 + (i * 37) % 110
        parts.append(circle(x, y, r, '#FFFFFF', opacity=0.16 + (i % 3) * 0.05))
    return defs, parts


def twinkles(w, h, n, seed, area=(0, 0, 1, 1)):
    parts = []
    x0, y0, x1, y1 = area
    for i in range(n):
        x = w * x0 + ((seed * 131 + i * 677) % 1000) / 1000.0 * w * (x1 - x0)
        y = h * y0 + ((seed * 71 + i * 389) % 1000) / 1000.0 * h * (y1 - y0)
        r = 12 + (i * 7) % 20
        if i % 3 == 0:
            parts.append(heart(x, y, r * 0.8, '#FFFFFF', outline=False, opacity=0.75))
        elif i % 3 == 1:
            parts.append(path(sparkle_d(x, y, r * 1.3), '#FFFFFF', opacity=0.9))
        else:
            parts.append(path(sparkle_d(x, y, r), BUTTER, GOLD, 2, 0.9))
    return parts


def title_background():
    w, h = 1920, 1080
    defs, parts = sky_backdrop(w, h, 3)
    defs += vgrad('curtain', [(0, '#F7A6C0'), (1, '#F08AAE')])
    defs += vgrad('stage', [(0, '#FFE9F1'), (1, '#F9CFDF')])
    parts += [cloud(300, 260, 90, 0.95), cloud(1640, 200, 110, 0.95), cloud(980, 120, 60, 0.7),
              cloud(1380, 430, 70, 0.8), cloud(560, 470, 60, 0.75)]
    parts += twinkles(w, h, 22, 5, (0.05, 0.05, 0.95, 0.6))
    # the stage floor
    parts.append(path('M0 %d Q960 %d 1920 %d V1080 H0 Z' % (h - 250, h - 330, h - 250), 'url(#stage)',
                      mix(PINK, INK, 0.25), 5))
    parts.append(path('M120 %d Q960 %d 1800 %d' % (h - 200, h - 272, h - 200), 'none', '#FFFFFF', 6, 0.7))
    # clothes racks at both sides, with dresses of the catalogue's colours
    for side, x0 in (('l', 240), ('r', 1300)):
        rail = mix('#C9946A', INK, 0.15)
        parts.append(path('M%d 520 H%d' % (x0, x0 + 380), 'none', rail, 12))
        parts.append(path('M%d 520 V860 M%d 520 V860' % (x0 + 10, x0 + 370), 'none', rail, 10))
        parts.append(path('M%d 860 H%d M%d 860 H%d' % (x0 - 30, x0 + 50, x0 + 330, x0 + 410), 'none', rail, 12))
        colours = [PINK, BLUE, LAVENDER, GOLD] if side == 'l' else [MINT, ROSE, SKY, '#F7B6C8']
        for i, col in enumerate(colours):
            cx = x0 + 65 + i * 84
            parts.append(path('M%d 520 q0 -22 12 -22 q12 0 12 12 M%d 540 L%d 520 L%d 540'
                              % (cx - 12, cx - 30, cx, cx + 30), 'none', INK, 4))
            parts.append(dress(cx, 536, 230 + (i % 2) * 24, col if col != MINT else '#A9DCC0'))
    # curtains and valance
    for sx in (0, 1):
        x = 0 if sx == 0 else w
        dirn = 1 if sx == 0 else -1
        d = smooth([(x, 0, 'c'), (x + dirn * 250, 0, 'c'), (x + dirn * 190, 300), (x + dirn * 120, 560),
                    (x + dirn * 150, 700), (x + dirn * 60, 1080, 'c'), (x, 1080, 'c')])
        parts.append(path(d, 'url(#curtain)', outline_of(PINK), 5))
        for k in range(3):
            fx = x + dirn * (60 + k * 55)
            parts.append(path('M%d 40 Q%d 500 %d 1060' % (fx, fx + dirn * 30, fx - dirn * 20), 'none',
                              mix(PINK, INK, 0.15), 4, 0.6))
        parts.append(path('M%d 560 Q%d 600 %d 640' % (x, x + dirn * 150, x + dirn * 190), 'none', GOLD, 14))
    parts.append(path('M0 0 H1920 V70 ' + ''.join('A60 60 0 0 1 %d 70 ' % (1920 - i * 120) for i in range(1, 17))
                      + 'Z', PINK, outline_of(PINK), 5))
    parts.append(path('M0 22 H1920', 'none', '#FFFFFF', 6, 0.5))
    for i in range(16):
        parts.append(circle(60 + i * 120, 118, 9, GOLD, outline_of(GOLD), 2))
    return document(w, h, ''.join(parts), defs), None


def splash_background():
    w, h = 1920, 1080
    defs, parts = sky_backdrop(w, h, 11, top='#FBE3EE', mid='#F3ECFB', bottom='#E6F2FB')
    parts += [cloud(260, 820, 100, 0.9), cloud(1660, 860, 120, 0.9), cloud(1500, 230, 70, 0.75),
              cloud(420, 200, 60, 0.7)]
    parts += twinkles(w, h, 26, 2)
    # a ring of hearts around the centre where the name sits
    for i in range(18):
        a = 2 * math.pi * i / 18
        x, y = 960 + 640 * math.cos(a), 500 + 330 * math.sin(a)
        parts.append(heart(x, y, 16 + (i % 3) * 5, PINK if i % 2 else '#FFFFFF', outline=i % 2 == 1,
                           opacity=0.8))
    return document(w, h, ''.join(parts), defs), None


def logo(lines, w, h, sub=None, main_size=170):
    """Logo lettering: thick plum outline, white rim, pink gradient face, a bow and twinkles."""
    defs = vgrad('face', [(0, '#FFB3C9'), (0.55, ROSE), (1, '#E94F7E')])
    parts = []
    cy = h * 0.5 + main_size * 0.3 - (28 if sub else 0)
    for fill, stroke, width in ((INK, INK, 40), ('#FFFFFF', '#FFFFFF', 22), ('url(#face)', None, 0)):
        parts.append(text(w / 2, cy + (6 if fill == INK else 0), lines, main_size, fill,
                          weight='900', stroke=stroke, width=width, spacing=6))
    # a bow on the upper left, twinkles on the right
    bx, by = w * 0.09, h * 0.2
    for d in (-1, 1):
        wing = smooth([(bx, by, 'c'), (bx + d * 40, by - 42), (bx + d * 78, by - 30), (bx + d * 80, by + 26),
                       (bx + d * 42, by + 40)])
        tail = poly([(bx, by), (bx + d * 34, by + 80), (bx + d * 14, by + 74), (bx + d * 4, by + 88)])
        parts.append(path(tail, ROSE, INK, 5))
        parts.append(path(wing, PINK, INK, 6))
    parts.append(circle(bx, by, 18, ROSE, INK, 5))
    parts.append(path(sparkle_d(w * 0.9, h * 0.18, 40), BUTTER, INK, 4))
    parts.append(path(sparkle_d(w * 0.95, h * 0.38, 22), '#FFFFFF', INK, 3))
    if sub:
        rw = len(sub) * 22 + 120
        rx, ry = (w - rw) / 2, h - 92
        parts.append(rrect(rx, ry + 6, rw, 68, 34, mix(BLUE, INK, 0.3)))
        parts.append(rrect(rx, ry, rw, 68, 34, BLUE, INK, 5))
        parts.append(text(w / 2, ry + 47, sub, 38, '#FFFFFF', weight='bold', stroke=mix(BLUE, INK, 0.5), width=6,
                          spacing=4))
    return document(w, h, ''.join(parts), defs), None


def banner_back():
    w, h = 32, 120
    defs = vgrad('g', [(0, '#FFF4F8'), (1, '#FBDCEA')])
    body = ('<rect width="%d" height="%d" fill="url(#g)"/>' % (w, h) +
            '<rect y="%d" width="%d" height="6" fill="%s"/>' % (h - 6, w, PINK) +
            '<rect width="%d" height="3" fill="#FFFFFF"/>' % w)
    return document(w, h, body, defs), None


def promo_art():
    """The in-house ad's picture: a wardrobe opening on new outfits."""
    w, h = 900, 480
    defs = vgrad('bg', [(0, '#FBE3EE'), (1, LILAC)])
    wood = '#F3D9C4'
    parts = ['<rect width="%d" height="%d" rx="36" fill="url(#bg)"/>' % (w, h)]
    parts += twinkles(w, h, 12, 4)
    # wardrobe with open doors
    parts.append(rrect(250, 60, 400, 380, 24, wood, outline_of(wood), 6))
    parts.append(rrect(280, 90, 340, 320, 12, '#FFF8F0', outline_of(wood), 4))
    parts.append(path('M290 130 H610', 'none', mix('#C9946A', INK, 0.15), 8))
    for i, col in enumerate((PINK, BLUE, GOLD, LAVENDER)):
        cx = 335 + i * 78
        parts.append(path('M%d 150 L%d 130 L%d 150' % (cx - 24, cx, cx + 24), 'none', INK, 4))
        parts.append(dress(cx, 146, 230, col))
    parts.append(path(poly([(250, 70), (150, 110), (150, 430), (250, 430)]), mix(wood, '#FFFFFF', 0.2),
                      outline_of(wood), 6))
    parts.append(path(poly([(650, 70), (750, 110), (750, 430), (650, 430)]), mix(wood, '#FFFFFF', 0.2),
                      outline_of(wood), 6))
    parts.append(circle(232, 260, 9, GOLD, INK, 3))
    parts.append(circle(668, 260, 9, GOLD, INK, 3))
    # a "NEW" badge
    parts.append(path(poly(star_pts(790, 110, 86, 66, n=14)), PINK_DEEP, INK, 5))
    parts.append(text(790, 126, 'NEW', 44, '#FFFFFF', weight='900'))
    parts.append(heart(110, 400, 30, PINK))
    parts.append(star(820, 400, 30))
    return document(w, h, ''.join(parts), defs), None


def hanger_deco():
    s = 180
    body = (path('M90 40 q0 -24 18 -24 q18 0 18 18 q0 14 -18 26 L90 70', 'none', INK, 6) +
            path('M20 130 L90 66 L160 130 Z', 'none', mix('#C9946A', INK, 0.2), 10) +
            heart(90, 122, 26, PINK) + path(sparkle_d(150, 50, 20), BUTTER, GOLD, 2))
    return document(s, s, body), None


PICTURES = {
    'UI/panel': panel,
    'UI/paper': paper,
    'UI/pill': pill,
    'UI/ribbon': ribbon,
    'UI/bubble': bubble,
    'UI/button_pink': lambda: button(PINK),
    'UI/button_rose': lambda: button(ROSE),
    'UI/button_blue': lambda: button(BLUE),
    'UI/button_cream': lambda: button(CREAM),
    'UI/bar_track': bar_track,
    'UI/bar_fill': bar_fill,
    'UI/check_box': check_box,
    'UI/check_mark': check_mark,
    'UI/close': close_icon,
    'UI/hanger': hanger_deco,
    'UI/Title/background': title_background,
    'UI/Title/splash': splash_background,
    'UI/Title/logo_cn': lambda: logo('奥莲娜换装', 1100, 400, sub='ORLAINE'),
    'UI/Title/logo_tw': lambda: logo('奧蓮娜換裝', 1100, 400, sub='ORLAINE'),
    'UI/Title/logo_en': lambda: logo('Orlaine', 1100, 400, sub='DRESS-UP STUDIO', main_size=200),
    'UI/Effect/ring': fx_ring,
    'UI/Effect/flash': fx_flash,
    'UI/Effect/spark_star': lambda: fx_spark('star'),
    'UI/Effect/spark_heart': lambda: fx_spark('heart'),
    'UI/Effect/spark_twinkle': lambda: fx_spark('twinkle'),
    'UI/Effect/spark_bead': lambda: fx_spark('bead'),
    'UI/Ads/banner': banner_back,
    'UI/Ads/badge': dress_badge,
    'UI/Ads/promo': promo_art,
}
PICTURES.update(prompts_art.PICTURES)  # the first-run prompts: age question, guide, rating
PICTURES.update(quiz_art.PICTURES)  # the outfit quiz
PICTURES.update(story_art.PICTURES)  # the story mode
PICTURES.update(contact_art.PICTURES)  # the community contact panel
PICTURES.update(matrix_art.PICTURES)  # the cross-promotion module: game icons, panel
PICTURES.update(keys_art.PICTURES)  # the dress screen's keyboard focus, key caps, doll picture
PICTURES.update(dress_tools_art.PICTURES)  # the dress screen's tool bar


def outputs():
    """(relative path, text) of every file this script owns."""
    for name, draw in PICTURES.items():
        svg_text, side = draw()
        yield name + '.svg', svg_text
        if side:
            yield name + '.json', json.dumps(side) + '\n'
    yield from dice_art.outputs()


if __name__ == '__main__':
    sys.exit(main(__doc__, RESOURCES, outputs))
