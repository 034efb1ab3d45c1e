"""Pictures of the first-run prompts, drawn as SVG into content/art/resources/:
the age question (Age/, and the age labels Num/<button name>), the tutorial
guide (Guide/) and the rating prompt with its reward window (Rate/).

generate.py writes them with the shared UI pictures (one table, PICTURES:
name -> draw, each draw returning the SVG text and a nine-slice sidecar or None).
"""
import math

from common import (BLUE, BLUSH, CREAM, GOLD, INK, LAVENDER, LAVENDER_DARK, LILAC, OUTLINE, PAPER, PINK, ROSE,
                    ROSE_DARK, SKY, circle, document, dress, heart, path, rgrad, rrect, sparkle_d, star, text, vgrad)
from svg import mix, outline_of, shade_of, smooth

MINT = '#BFE6CF'
GOLD_DARK = '#D9AE4A'

# The age buttons: their names (AgeType after "Age"), in order, and what they show.
AGE_LABELS = [('0_7', '0–7')] + [(str(n), str(n)) for n in range(8, 21)] + [('21_30', '21–30'), ('30_100', '31+')]


# ----------------------------------------------------------------- the age question
def age_label(label):
    """The age on its button: rose lettering with a white rim and a plum edge."""
    w, h = 180, 96
    size = 62 if len(label) <= 3 else 52
    y = h / 2 + size * 0.36
    body = (text(w / 2, y + 3, label, size, INK, weight='900', stroke=INK, width=16) +
            text(w / 2, y, label, size, '#FFFFFF', weight='900', stroke='#FFFFFF', width=9) +
            text(w / 2, y, label, size, ROSE, weight='900'))
    return document(w, h, body), None


def age_tile():
    """An age button at rest: a soft candy tile."""
    w, h = 200, 140
    defs = vgrad('face', [(0, '#FFFFFF'), (1, BLUSH)])
    body = (rrect(6, 12, w - 12, h - 16, 38, LAVENDER_DARK, opacity=0.55) +
            rrect(6, 6, w - 12, h - 16, 38, 'url(#face)', OUTLINE, 4) +
            rrect(34, 16, w - 68, 12, 6, '#FFFFFF', opacity=0.9))
    return document(w, h, body, defs), None


def age_tile_on():
    """The picked age: a rose ring round the tile with a heart badge."""
    w, h = 200, 140
    body = (rrect(5, 5, w - 10, h - 14, 40, 'none', ROSE, 8) +
            rrect(12, 12, w - 24, h - 28, 32, 'none', '#FFFFFF', 3, opacity=0.9) +
            circle(w - 22, 24, 19, '#FFFFFF', ROSE_DARK, 3) + heart(w - 22, 25, 11, ROSE, outline=False) +
            path(sparkle_d(24, h - 30, 12), GOLD, outline_of(GOLD), 2))
    return document(w, h, body), None


def button_off():
    """The confirm button before an age is picked: a quiet lilac pill (nine-sliced)."""
    w, h = 180, 120
    body = (rrect(3, 8, w - 6, h - 11, 52, LAVENDER_DARK, OUTLINE, 4) +
            rrect(3, 3, w - 6, h - 14, 52, '#DCD2EC', OUTLINE, 4) +
            rrect(22, 12, w - 44, 26, 13, '#FFFFFF', opacity=0.35))
    return document(w, h, body), {'border': [56, 56, 56, 56]}


def balloons():
    """Three balloons on curly strings, for the age card's corner."""
    w, h = 240, 320
    parts = []
    for cx, cy, fill, tilt in ((70, 96, PINK, -12), (168, 80, SKY, 10), (120, 140, GOLD, 0)):
        knot_y = cy + 62
        parts.append(path('M%g %g C%g %g %g %g %g %g' % (cx, knot_y + 6, cx - 26, knot_y + 60, cx + 30, knot_y + 100,
                                                       120, h - 10), 'none', OUTLINE, 3))
        body = smooth([(cx, cy - 60), (cx + 46, cy - 24), (cx + 38, cy + 30), (cx, cy + 60), (cx - 38, cy + 30),
                       (cx - 46, cy - 24)])
        parts.append('<g transform="rotate(%g %g %g)">' % (tilt, cx, cy) + path(body, fill, outline_of(fill), 4) +
                     path('M%g %g l-8 12 h16 z' % (cx, knot_y - 2), fill, outline_of(fill), 3) +
                     path('M%g %g Q%g %g %g %g' % (cx - 24, cy - 20, cx - 20, cy - 44, cx - 4, cy - 50), 'none',
                          '#FFFFFF', 7, 0.7) + '</g>')
    parts.append(path(sparkle_d(26, 40, 16), '#FFFFFF', GOLD, 2))
    parts.append(path(sparkle_d(214, 170, 12), '#FFFFFF', BLUE, 2))
    return document(w, h, ''.join(parts)), None


# ----------------------------------------------------------------- the guide
def finger():
    """A gloved hand pointing up; the fingertip is at the top, a little left of centre."""
    w, h = 150, 190
    o = INK
    glove = '#FFFFFF'
    parts = [
        # the motion marks beside the tip
        path('M30 26 L14 18 M28 46 L10 46 M96 26 L112 18', 'none', ROSE, 5),
        # the index finger, behind the fist
        rrect(46, 8, 34, 104, 17, glove, o, 5),
        path('M56 22 L56 62', 'none', BLUSH, 6),
        # the fist, the three curled fingers and the thumb across it
        rrect(38, 82, 84, 80, 30, glove, o, 5),
        rrect(80, 84, 48, 26, 13, glove, o, 4.5),
        rrect(82, 108, 46, 26, 13, glove, o, 4.5),
        rrect(80, 132, 42, 24, 12, glove, o, 4.5),
        '<g transform="rotate(-18 56 120)">' + rrect(26, 108, 62, 26, 13, glove, o, 4.5) + '</g>',
        # the cuff
        rrect(42, 156, 80, 30, 12, PINK, o, 5),
        rrect(52, 162, 60, 7, 3.5, '#FFFFFF', opacity=0.6),
        heart(82, 176, 8, ROSE, outline=False),
    ]
    return document(w, h, ''.join(parts)), None


def helper_star():
    """The guide's little helper: a smiling star with rosy cheeks."""
    s = 170
    c = s / 2
    parts = [circle(c, c + 6, 70, '#FFFFFF', opacity=0.55),
             star(c, c + 8, 66, GOLD),
             path('M%g %g Q%g %g %g %g' % (c - 30, c - 26, c - 10, c - 46, c + 14, c - 40), 'none', '#FFFFFF', 7, 0.75),
             circle(c - 16, c + 6, 6, INK), circle(c + 16, c + 6, 6, INK),
             circle(c - 14, c + 4, 2, '#FFFFFF'), circle(c + 18, c + 4, 2, '#FFFFFF'),
             circle(c - 28, c + 20, 8, '#F9A3B8', opacity=0.8), circle(c + 28, c + 20, 8, '#F9A3B8', opacity=0.8),
             path('M%g %g Q%g %g %g %g' % (c - 10, c + 20, c, c + 30, c + 10, c + 20), 'none', INK, 4),
             path(sparkle_d(26, 32, 14), '#FFFFFF', BLUE, 2),
             path(sparkle_d(148, 40, 10), '#FFFFFF', PINK, 2)]
    return document(s, s, ''.join(parts)), None


def dialog():
    """The guide's dialog box: a paper card with a rose rim and stitching (nine-sliced)."""
    s = 220
    defs = vgrad('paper', [(0, '#FFFFFF'), (1, '#FFF4F8')])
    body = (rrect(6, 14, s - 12, s - 18, 60, ROSE_DARK, opacity=0.35) +
            rrect(6, 6, s - 12, s - 18, 60, 'url(#paper)', ROSE, 6) +
            rrect(22, 22, s - 44, s - 50, 44, 'none', PINK, 3, extra=' stroke-dasharray="11 8" stroke-linecap="round"') +
            rrect(60, 12, s - 120, 8, 4, '#FFFFFF', opacity=0.9))
    return document(s, s, body, defs), {'border': [72, 72, 72, 72]}


# ----------------------------------------------------------------- the rating prompt
def rate_star(full):
    s = 150
    c = s / 2
    if full:
        defs = rgrad('glow', [(0, '#FFFFFF', 0.9), (0.6, '#FFF2B8', 0.5), (1, '#FFF2B8', 0)])
        body = (circle(c, c, 72, 'url(#glow)') + star(c, c + 4, 60, GOLD) +
                path('M%g %g Q%g %g %g %g' % (c - 26, c - 14, c - 8, c - 40, c + 12, c - 36), 'none', '#FFFFFF', 8,
                     0.8) +
                path(sparkle_d(c + 46, c - 44, 14), '#FFFFFF', GOLD_DARK, 2))
        return document(s, s, body, defs), None
    body = (star(c, c + 4, 60, '#FFF8E4') +
            path('M%g %g Q%g %g %g %g' % (c - 26, c - 14, c - 8, c - 40, c + 12, c - 36), 'none', '#FFFFFF', 8, 0.9))
    return document(s, s, body), None


def _badge(s, fill):
    return circle(s / 2, s / 2 + 4, s / 2 - 8, '#FFFFFF', opacity=0.7) + circle(s / 2, s / 2, s / 2 - 12, fill,
                                                                                  mix(fill, INK, 0.25), 4)


def cloth(kind):
    """Five clothes that pulse around the prompt, each on a soft badge."""
    s = 170
    c = s / 2
    o = INK
    if kind == 1:  # a dress
        body = _badge(s, BLUSH) + dress(c, 30, 112, ROSE)
    elif kind == 2:  # a high-heeled shoe
        shoe = smooth([(34, 112, 'c'), (40, 86), (70, 92), (98, 104), (132, 96), (140, 112, 'c'), (132, 122, 'c'),
                       (48, 122, 'c')])
        body = (_badge(s, SKY) + path('M44 120 L40 140 L52 140 L58 120 Z', BLUE, o, 4) +
                path(shoe, BLUE, o, 4) + path('M60 100 Q80 96 96 106', 'none', '#FFFFFF', 5, 0.7) +
                heart(112, 104, 9, ROSE, outline=False))
    elif kind == 3:  # a bow
        wing_l = smooth([(c, c, 'c'), (c - 30, c - 40), (c - 62, c - 28), (c - 60, c + 24), (c - 28, c + 30)])
        wing_r = smooth([(c, c, 'c'), (c + 30, c - 40), (c + 62, c - 28), (c + 60, c + 24), (c + 28, c + 30)])
        tail = 'M%g %g L%g %g L%g %g Z M%g %g L%g %g L%g %g Z' % (c - 6, c + 8, c - 30, c + 56, c - 12, c + 50,
                                                                 c + 6, c + 8, c + 30, c + 56, c + 12, c + 50)
        body = (_badge(s, LILAC) + path(tail, ROSE_DARK, o, 4) + path(wing_l, PINK, o, 4) + path(wing_r, PINK, o, 4) +
                circle(c, c + 2, 14, ROSE, o, 4) + path('M%g %g Q%g %g %g %g' % (c - 46, c - 16, c - 40, c - 30, c - 24,
                                                                             c - 28), 'none', '#FFFFFF', 5, 0.8))
    elif kind == 4:  # a sun hat
        body = (_badge(s, CREAM) + path('M24 110 Q85 80 146 110 Q85 136 24 110 Z', '#F6DDAE', o, 4) +
                path('M50 104 Q52 56 85 56 Q118 56 120 104 Q85 114 50 104 Z', '#F6DDAE', o, 4) +
                path('M52 96 Q85 106 118 96', 'none', ROSE, 9) +
                heart(118, 92, 11, PINK))
    else:  # a handbag
        body = (_badge(s, MINT) + path('M60 74 Q60 44 85 44 Q110 44 110 74', 'none', o, 6) +
                path('M60 74 Q60 44 85 44 Q110 44 110 74', 'none', LAVENDER, 3) +
                rrect(38, 70, 94, 66, 20, LAVENDER, o, 4) + rrect(38, 70, 94, 20, 10, mix(LAVENDER, INK, 0.15), o, 4) +
                circle(c, 92, 7, GOLD, outline_of(GOLD), 3) +
                path('M50 112 L120 112', 'none', '#FFFFFF', 4, 0.5))
    return document(s, s, body), None


def gift():
    """The reward window's gift box with a bow and sparkles."""
    w, h = 260, 240
    o = INK
    body = (rrect(40, 106, 180, 120, 22, ROSE, o, 5) +
            rrect(28, 78, 204, 46, 18, PINK, o, 5) +
            rrect(116, 78, 28, 148, 6, GOLD, outline_of(GOLD), 4) +
            rrect(56, 138, 40, 10, 5, '#FFFFFF', opacity=0.45) +
            path(smooth([(130, 80, 'c'), (96, 36), (66, 44), (76, 74), (110, 84, 'c')]), GOLD, outline_of(GOLD), 4) +
            path(smooth([(130, 80, 'c'), (164, 36), (194, 44), (184, 74), (150, 84, 'c')]), GOLD, outline_of(GOLD), 4) +
            circle(130, 80, 14, GOLD, outline_of(GOLD), 4) +
            path(sparkle_d(30, 40, 20), '#FFFFFF', GOLD_DARK, 2) +
            path(sparkle_d(236, 60, 14), '#FFFFFF', BLUE, 2) +
            heart(226, 190, 14, PINK))
    return document(w, h, body), None


def rays():
    """A soft sunburst behind the gift."""
    s = 640
    c = s / 2
    defs = rgrad('fade', [(0, '#FFFFFF', 0.95), (0.55, '#FFF6C8', 0.55), (1, '#FFF6C8', 0)])
    parts = ['<g opacity="0.9">']
    n = 16
    for i in range(n):
        a0 = 2 * math.pi * i / n
        a1 = a0 + math.pi / n
        parts.append(path('M%g %g L%g %g L%g %g Z' % (c, c, c + c * math.cos(a0), c + c * math.sin(a0),
                                                     c + c * math.cos(a1), c + c * math.sin(a1)), 'url(#fade)'))
    parts.append('</g>')
    parts.append(circle(c, c, 150, '#FFFFFF', opacity=0.55))
    return document(s, s, ''.join(parts), defs), None


PICTURES = {
    'Age/tile': age_tile,
    'Age/tile_on': age_tile_on,
    'Age/button_off': button_off,
    'Age/balloons': balloons,
    'Guide/finger': finger,
    'Guide/helper': helper_star,
    'Guide/dialog': dialog,
    'Rate/star_empty': lambda: rate_star(False),
    'Rate/star_full': lambda: rate_star(True),
    'Rate/gift': gift,
    'Rate/rays': rays,
}
PICTURES.update({'Rate/cloth_%d' % k: (lambda k=k: cloth(k)) for k in range(1, 6)})
PICTURES.update({'Num/' + name: (lambda label=label: age_label(label)) for name, label in AGE_LABELS})
