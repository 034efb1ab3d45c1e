"""Pictures of the outfit quiz, drawn as SVG into content/art/resources/Quiz/:
the backdrop, the doll cards and podiums, the choice board and cards, the
result slots and marks, the medal, the menu and return buttons, and the faint
figure the player's doll is built on.

generate.py writes them with the shared UI pictures (one table, PICTURES:
name -> draw, each draw returning the SVG text and a nine-slice sidecar or None).
"""
from common import (BLUE, BLUSH, GOLD, INK, LAVENDER, LAVENDER_DARK, LILAC, OUTLINE, PAPER, PINK, ROSE,
                    ROSE_DARK, document, flat_heart, flat_sparkle, gloss, raised_plate, round_button, vgrad)
# common has put tools/catalogue on the path
import doll  # noqa: E402
from svg import Layer  # noqa: E402

MINT = '#8FD6B4'
MINT_DARK = '#5FB08D'
SKY_DARK = '#7FB2E0'


def question_mark(cx, cy, s, colour, width):
    """A question mark drawn as a stroke and a dot (no font needed)."""
    d = 'M%g %g Q%g %g %g %g Q%g %g %g %g Q%g %g %g %g' % (
        cx - 12 * s, cy - 14 * s, cx - 10 * s, cy - 30 * s, cx + 2 * s, cy - 30 * s,
        cx + 16 * s, cy - 30 * s, cx + 14 * s, cy - 16 * s, cx + 12 * s, cy - 6 * s, cx, cy + 2 * s)
    return ('<path d="%s" fill="none" stroke="%s" stroke-width="%g" stroke-linecap="round" stroke-linejoin="round"/>'
            '<circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (d, colour, width, cx, cy + 16 * s, width * 0.62, colour))


# ----------------------------------------------------------------- screen
def background():
    """A little quiz stage: a lilac wall with spotlights, bunting, a pink floor."""
    w, h = 960, 540
    defs = (vgrad('wall', [(0, '#F6EEFD'), (1, '#FBE6F0')]) + vgrad('floor', [(0, '#F9D9E6'), (1, '#F2C8D8')]) +
            '<radialGradient id="spot" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#FFFFFF" '
            'stop-opacity="0.85"/><stop offset="1" stop-color="#FFFFFF" stop-opacity="0"/></radialGradient>')
    body = '<rect width="%d" height="%d" fill="url(#wall)"/>' % (w, h)
    # soft diamonds on the wall
    for y in range(40, 420, 56):
        for x in range(28 + (y // 56 % 2) * 28, w, 56):
            body += '<path d="M%d %d l6 8 -6 8 -6 -8 z" fill="#FFFFFF" opacity="0.55"/>' % (x, y - 8)
    # spotlights where the two dolls and the board stand
    for cx in (180, 420, 720):
        body += '<ellipse cx="%d" cy="300" rx="190" ry="250" fill="url(#spot)"/>' % cx
    # bunting across the top
    body += '<path d="M0 28 Q480 78 960 28" fill="none" stroke="%s" stroke-width="4"/>' % OUTLINE
    colours = [PINK, BLUE, GOLD, LAVENDER, MINT]
    for i in range(16):
        t = (i + 0.5) / 16
        x = t * w
        y = 28 + 50 * 4 * t * (1 - t) * 0.98
        col = colours[i % len(colours)]
        body += '<path d="M%g %g L%g %g L%g %g Z" fill="%s" stroke="%s" stroke-width="2.5" stroke-linejoin="round"/>' % (
            x - 20, y - 2, x + 20, y - 2, x, y + 34, col, OUTLINE)
    # floor and its rim
    body += '<rect x="0" y="420" width="%d" height="%d" fill="url(#floor)"/>' % (w, h - 420)
    body += '<rect x="0" y="416" width="%d" height="8" fill="#FFFFFF" opacity="0.7"/>' % w
    for x in range(40, w, 120):
        body += '<ellipse cx="%d" cy="480" rx="34" ry="8" fill="#FFFFFF" opacity="0.35"/>' % x
    # hearts and sparkles
    for x, y, s in ((70, 150, 1.0), (890, 180, 0.9), (560, 120, 0.7), (310, 380, 0.6), (840, 380, 0.7)):
        body += flat_heart(x, y, s, '#FFFFFF', opacity=0.85)
    for x, y, r in ((120, 320, 12), (600, 250, 9), (930, 300, 11), (40, 420, 8)):
        body += flat_sparkle(x, y, r, GOLD, 0.9)
    return document(w, h, body, defs)


def card():
    """The card a doll stands on (nine-sliced): white to lilac, a soft rim and a shadow."""
    s = 180
    defs = vgrad('card', [(0, '#FFFFFF'), (1, LILAC)])
    body = raised_plate(6, 6, s - 12, s - 18, 44, 'url(#card)', OUTLINE, 5, LAVENDER_DARK, 8, 0.6)
    body += gloss(44, 15, s - 88, 8, opacity=0.9)
    return document(s, s, body, defs)


def podium():
    """A round pastel podium under a doll's feet."""
    w, h = 440, 120
    defs = vgrad('top', [(0, '#FFF4F8'), (1, BLUSH)]) + vgrad('side', [(0, PINK), (1, ROSE)])
    body = '<ellipse cx="220" cy="78" rx="206" ry="36" fill="%s" opacity="0.35"/>' % LAVENDER_DARK
    body += '<path d="M16 48 L16 70 A204 34 0 0 0 424 70 L424 48 Z" fill="url(#side)" stroke="%s" stroke-width="4"/>' % INK
    body += '<ellipse cx="220" cy="48" rx="204" ry="34" fill="url(#top)" stroke="%s" stroke-width="4"/>' % INK
    body += ('<ellipse cx="220" cy="48" rx="170" ry="24" fill="none" stroke="%s" stroke-width="3" '
             'stroke-dasharray="12 9" opacity="0.8"/>' % PINK)
    body += '<path d="M60 80 Q220 106 380 80" fill="none" stroke="#FFFFFF" stroke-width="4" opacity="0.5"/>'
    return document(w, h, body, defs)


def tag():
    """The rose name plate on a card (nine-sliced)."""
    w, h = 160, 76
    body = raised_plate(3, 3, w - 6, h - 12, 32, ROSE, INK, 4, ROSE_DARK, 6)
    body += gloss(28, 11, w - 56, 9, opacity=0.45)
    return document(w, h, body)


def board():
    """The question board (nine-sliced): cream paper, a rose rim, a stitched seam."""
    s = 240
    defs = vgrad('paper', [(0, PAPER), (1, '#FDF0F4')])
    body = raised_plate(6, 6, s - 12, s - 20, 60, PINK, INK, 6, ROSE_DARK, 10, 0.7)
    body += '<rect x="24" y="24" width="%d" height="%d" rx="44" fill="url(#paper)" stroke="%s" stroke-width="4"/>' % (
        s - 48, s - 56, OUTLINE)
    body += ('<rect x="38" y="38" width="%d" height="%d" rx="34" fill="none" stroke="%s" stroke-width="3" '
             'stroke-dasharray="12 9" stroke-linecap="round" opacity="0.75"/>' % (s - 76, s - 84, PINK))
    body += gloss(64, 12, s - 128, 7, opacity=0.55)
    return document(s, s, body, defs)


def choice():
    """A choice card: a candy frame with a gloss, the thumbnail sits in its middle."""
    s = 200
    body = raised_plate(6, 6, s - 12, s - 18, 44, '#FFFFFF', LAVENDER, 6, LAVENDER_DARK, 8)
    body += '<rect x="16" y="16" width="%d" height="%d" rx="36" fill="none" stroke="%s" stroke-width="3"/>' % (
        s - 32, s - 38, LILAC)
    body += gloss(48, 14, s - 96, 8, BLUSH, 0.9)
    body += flat_sparkle(s - 30, 30, 11, GOLD)
    return document(s, s, body)


def slot():
    """A piece of the suit in the result window (nine-sliced)."""
    s = 120
    body = raised_plate(4, 4, s - 8, s - 12, 30, '#FFFFFF', PINK, 4, OUTLINE, 6, 0.6)
    return document(s, s, body)


def mark(kind):
    """The round badge on a result slot: a mint tick or a rose cross."""
    s = 64
    face, shade = (MINT, MINT_DARK) if kind == 'right' else (ROSE, ROSE_DARK)
    if kind == 'right':
        sign = '<path d="M19 33 L28 42 L45 23" fill="none" stroke="#FFFFFF" stroke-width="7" stroke-linecap="round" stroke-linejoin="round"/>'
    else:
        sign = '<path d="M23 23 L41 41 M41 23 L23 41" fill="none" stroke="#FFFFFF" stroke-width="7" stroke-linecap="round"/>'
    body = ('<circle cx="32" cy="35" r="27" fill="%s"/>' % shade +
            '<circle cx="32" cy="32" r="27" fill="%s" stroke="%s" stroke-width="3.5"/>' % (face, INK) + sign)
    return document(s, s, body)


def medal():
    """The end of a round: a gold medal with a heart on a rose ribbon."""
    s = 140
    body = ('<path d="M44 8 L62 64 L50 70 L30 14 Z" fill="%s" stroke="%s" stroke-width="4" stroke-linejoin="round"/>'
            % (ROSE, INK) +
            '<path d="M96 8 L78 64 L90 70 L110 14 Z" fill="%s" stroke="%s" stroke-width="4" stroke-linejoin="round"/>'
            % (PINK, INK))
    body += '<circle cx="70" cy="92" r="42" fill="#D9AE4A"/>'
    body += '<circle cx="70" cy="88" r="42" fill="%s" stroke="%s" stroke-width="4"/>' % (GOLD, INK)
    body += '<circle cx="70" cy="88" r="31" fill="none" stroke="#FFFFFF" stroke-width="3" opacity="0.7"/>'
    body += flat_heart(70, 90, 1.6, ROSE)
    body += '<path d="M46 68 Q58 56 74 56" fill="none" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round" opacity="0.55"/>'
    body += flat_sparkle(112, 60, 12, '#FFFFFF') + flat_sparkle(26, 110, 9, '#FFFFFF')
    return document(s, s, body)


def menu_button():
    """The dress screen's menu button that opens the quiz: a dress and a question badge."""
    icon = ('<path d="M50 32 L59 40 L68 32 L76 43 L68 52 L84 90 Q59 100 34 90 L50 52 L42 43 Z" fill="#FFFFFF" '
            'stroke="#FFFFFF" stroke-width="3" stroke-linejoin="round"/>'
            '<path d="M50 54 Q59 60 68 54" fill="none" stroke="%s" stroke-width="3.5" stroke-linecap="round"/>' % SKY_DARK)
    icon += '<circle cx="90" cy="40" r="19" fill="%s" stroke="%s" stroke-width="3.5"/>' % (GOLD, INK)
    icon += question_mark(90, 38, 0.62, INK, 4.5)
    return round_button(130, BLUE, SKY_DARK, icon)


def back_button():
    """The quiz's return button: a round rose button with a curved arrow."""
    icon = ('<path d="M84 82 Q88 50 58 48 L44 48" fill="none" stroke="#FFFFFF" stroke-width="10" '
            'stroke-linecap="round" stroke-linejoin="round"/>'
            '<path d="M54 30 L36 48 L54 66" fill="none" stroke="#FFFFFF" stroke-width="10" '
            'stroke-linecap="round" stroke-linejoin="round"/>')
    return round_button(128, ROSE, ROSE_DARK, icon)


def figure():
    """The faint figure on the player's card, where her doll is built piece by piece;
    the doll's own body covers it once it is chosen."""
    L = Layer(560, 1000, 'qzfig')
    doll.draw_body(L, {'skin': 'F3EAF8', 'under': 'F3EAF8'})
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<svg xmlns="http://www.w3.org/2000/svg" width="560" height="1000" viewBox="0 0 560 1000">'
            '<g opacity="0.55">%s</g></svg>\n' % L.content())


# name -> (draw, nine-slice borders or None)
OWN = {
    'bg': (background, None),
    'card': (card, {'border': [60, 60, 60, 60]}),
    'podium': (podium, None),
    'tag': (tag, {'border': [36, 30, 36, 30]}),
    'board': (board, {'border': [84, 84, 84, 84]}),
    'choice': (choice, None),
    'slot': (slot, {'border': [40, 40, 40, 40]}),
    'medal': (medal, None),
    'right': (lambda: mark('right'), None),
    'wrong': (lambda: mark('wrong'), None),
    'button': (menu_button, None),
    'back': (back_button, None),
    'figure': (figure, None),
}
PICTURES = {'Quiz/' + name: (lambda draw=draw, side=side: (draw(), side)) for name, (draw, side) in OWN.items()}
