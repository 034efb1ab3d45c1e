"""Pictures of the story mode, drawn as SVG into content/art/resources/Story/:
the bedroom backdrop, the dialogue box and name plates, the chip buttons with
their icons, the title screen's story icon, and the speakers' portraits.

The two girls' portraits are dolls of the catalogue (tools/catalogue), dressed
and tinted as the game dresses them, cropped to head and shoulders; the
wardrobe is drawn with the catalogue's shape helpers in the same style.
Portraits are named by the speaker's row id: Story/Portrait/<id>.

generate.py writes them with the shared UI pictures (one table, PICTURES:
name -> draw, each draw returning the SVG text and a nine-slice sidecar or None).
"""
from common import (BLUE, BLUSH, GOLD, INK, LAVENDER, LAVENDER_DARK, LILAC, OUTLINE, PAPER, PINK, ROSE,
                    ROSE_DARK, document, flat_heart, flat_sparkle, gloss, raised_plate, vgrad)
# common has put tools/catalogue on the path
import art  # noqa: E402
import description  # noqa: E402
from svg import Layer, ellipse_d, fmt, mix, smooth  # noqa: E402

SKY_DARK = '#7FB2E0'
WOOD = '#F6D9C6'

# The speakers (rows of Table/character) that are dolls: items worn, hair colour.
GIRLS = {
    1: ([1001, 2004, 3004, 4011, 5001, 6001, 7002, 18006], 'EDCB7A'),   # Orlaine
    3: ([1002, 2005, 3005, 4003, 5007, 6008, 7006, 15008], 'F5A9C4'),   # Lily, her friend
}
PORTRAIT_W, PORTRAIT_H = 440, 520
# The part of the doll canvas a portrait shows: head and shoulders.
CROP = (110, 18, 450, 420)


# ----------------------------------------------------------------- portraits
def girl_portrait(speaker):
    items, hair = GIRLS[speaker]
    L = art.suit_doll(description.load(), items, hair, 'st%d' % speaker, with_face=False)
    x0, y0, x1, y1 = CROP
    scale = min(PORTRAIT_W / (x1 - x0), PORTRAIT_H / (y1 - y0))
    tx = (PORTRAIT_W - (x1 - x0) * scale) / 2 - x0 * scale
    ty = PORTRAIT_H - (y1 - y0) * scale - y0 * scale
    # the bust fades out at its lower edge, where the dialogue box covers it
    defs = ('<linearGradient id="fade" x1="0" y1="0" x2="0" y2="1"><stop offset="0.82" stop-color="#FFFFFF"/>'
            '<stop offset="1" stop-color="#FFFFFF" stop-opacity="0"/></linearGradient>'
            '<mask id="bust"><rect width="%d" height="%d" fill="url(#fade)"/></mask>' % (PORTRAIT_W, PORTRAIT_H))
    body = '<g mask="url(#bust)"><g transform="translate(%s %s) scale(%s)">%s</g></g>' % (
        fmt(tx), fmt(ty), fmt(scale), L.content())
    return document(PORTRAIT_W, PORTRAIT_H, body, defs)


def wardrobe_portrait():
    """The talking wardrobe: a rounded pastel cabinet with a crown moulding,
    two doors that make its face, little feet and a ribbon on top."""
    w, h = PORTRAIT_W, PORTRAIT_H
    L = Layer(w, h, 'stwd')
    cx = w / 2
    top, bottom, half = 92, 540, 168
    # cabinet body and crown
    L.figure(smooth([(cx - half, bottom, 'c'), (cx - half, top + 40, 'c'), (cx - half + 30, top, 'c'),
                     (cx + half - 30, top, 'c'), (cx + half, top + 40, 'c'), (cx + half, bottom, 'c')]), WOOD,
             width=4)
    L.figure(smooth([(cx - half - 18, top + 26, 'c'), (cx - half + 10, top - 22, 'c'), (cx, top - 52),
                     (cx + half - 10, top - 22, 'c'), (cx + half + 18, top + 26, 'c')]), PINK, width=4)
    # two doors
    for side in (-1, 1):
        x_in = cx + side * 6
        x_out = cx + side * (half - 22)
        xa, xb = min(x_in, x_out), max(x_in, x_out)
        L.figure(smooth([(xa, top + 50, 'c'), (xb, top + 50, 'c'), (xb, bottom, 'c'), (xa, bottom, 'c')]),
                 mix(WOOD, '#FFFFFF', 0.35), width=3.5, no_shade=True)
        # a heart panel on each door
        L.raw(flat_heart(cx + side * 80, 430, 2.2, mix(PINK, '#FFFFFF', 0.35)))
        # round knobs
        L.circle(cx + side * 24, 372, 9, GOLD, mix(GOLD, INK, 0.55), 3)
    # the face on the doors: eyes, lashes, blush and a smile
    for side in (-1, 1):
        ex = cx + side * 70
        L.path(ellipse_d(ex, 238, 19, 24), '#4A3048')
        L.circle(ex - 6, 229, 7, '#FFFFFF')
        L.circle(ex + 6, 246, 3.5, '#FFFFFF')
        L.path('M%s 204 Q%s 192 %s 202' % (fmt(ex - 16), fmt(ex), fmt(ex + 16)), 'none', '#4A3048', 4)
        L.path(ellipse_d(cx + side * 104, 286, 22, 12), mix(PINK, ROSE, 0.4), opacity=0.6)
    L.path('M%s 288 Q%s 318 %s 288' % (fmt(cx - 26), fmt(cx), fmt(cx + 26)), 'none', '#4A3048', 5)
    # a ribbon on the crown
    for side in (-1, 1):
        L.figure(smooth([(cx, top - 40, 'c'), (cx + side * 34, top - 70), (cx + side * 52, top - 44),
                         (cx + side * 36, top - 20)]), ROSE, width=3.5)
    L.circle(cx, top - 40, 12, ROSE_DARK, mix(ROSE_DARK, INK, 0.5), 3)
    # a sparkle of magic
    L.raw(flat_sparkle(cx + half + 10, top + 30, 20, GOLD) + flat_sparkle(cx - half - 4, top + 120, 12, '#FFFFFF'))
    defs = ('<linearGradient id="fade" x1="0" y1="0" x2="0" y2="1"><stop offset="0.85" stop-color="#FFFFFF"/>'
            '<stop offset="1" stop-color="#FFFFFF" stop-opacity="0"/></linearGradient>'
            '<mask id="bust"><rect width="%d" height="%d" fill="url(#fade)"/></mask>' % (w, h))
    return document(w, h, '<g mask="url(#bust)">%s</g>' % L.content(), defs)


# ----------------------------------------------------------------- screen
def background():
    """Orlaine's bedroom in the morning: striped wallpaper, a sunny window, a bed
    with a heart quilt, a rug and a shelf."""
    w, h = 960, 540
    defs = (vgrad('wall', [(0, '#FDF2F6'), (1, '#F6E9FA')]) + vgrad('floor', [(0, '#F4D9C6'), (1, '#EBC7B0')]) +
            vgrad('sky', [(0, '#BFE3FA'), (1, '#E9F6FD')]))
    body = '<rect width="%d" height="%d" fill="url(#wall)"/>' % (w, h)
    for x in range(0, w, 48):
        body += '<rect x="%d" y="0" width="20" height="380" fill="#FFFFFF" opacity="0.45"/>' % x
    # the window with the sun
    body += '<rect x="360" y="60" width="240" height="220" rx="110" fill="url(#sky)" stroke="#E7C2D3" stroke-width="8"/>'
    body += '<circle cx="520" cy="130" r="30" fill="#FFF1B8"/><circle cx="520" cy="130" r="44" fill="#FFF6D0" opacity="0.5"/>'
    body += '<path d="M480 64 L480 278 M364 180 L596 180" stroke="#E7C2D3" stroke-width="6"/>'
    body += '<path d="M340 52 Q390 170 352 300 L392 300 Q420 170 400 52 Z" fill="%s" opacity="0.92"/>' % PINK
    body += '<path d="M620 52 Q570 170 608 300 L568 300 Q540 170 560 52 Z" fill="%s" opacity="0.92"/>' % PINK
    body += '<rect x="330" y="42" width="300" height="16" rx="8" fill="%s"/>' % OUTLINE
    # a shelf with a plant and books
    body += '<rect x="90" y="150" width="170" height="12" rx="6" fill="%s"/>' % mix(WOOD, INK, 0.25)
    body += '<rect x="110" y="106" width="18" height="44" rx="4" fill="%s"/>' % BLUE
    body += '<rect x="130" y="112" width="16" height="38" rx="4" fill="%s"/>' % LAVENDER
    body += '<rect x="148" y="102" width="18" height="48" rx="4" fill="%s"/>' % GOLD
    body += '<path d="M208 150 L200 124 L236 124 L228 150 Z" fill="%s"/>' % ROSE
    body += '<path d="M218 124 Q198 96 210 84 Q222 104 218 124 Q232 92 246 96 Q236 116 218 124" fill="#9FD8B8"/>'
    # floor
    body += '<rect x="0" y="380" width="%d" height="%d" fill="url(#floor)"/>' % (w, h - 380)
    body += '<rect x="0" y="376" width="%d" height="8" fill="#FFFFFF" opacity="0.6"/>' % w
    body += '<ellipse cx="480" cy="470" rx="260" ry="44" fill="%s" opacity="0.8"/>' % BLUSH
    body += ('<ellipse cx="480" cy="470" rx="220" ry="32" fill="none" stroke="%s" stroke-width="5" '
             'stroke-dasharray="14 10" opacity="0.7"/>' % PINK)
    # the bed on the right
    body += '<rect x="700" y="250" width="40" height="190" rx="14" fill="%s"/>' % mix(WOOD, INK, 0.15)
    body += '<rect x="730" y="318" width="230" height="90" rx="24" fill="#FFFFFF" stroke="%s" stroke-width="4"/>' % OUTLINE
    body += '<rect x="760" y="300" width="200" height="90" rx="24" fill="%s" stroke="%s" stroke-width="4"/>' % (
        LILAC, OUTLINE)
    for i, (x, y) in enumerate(((800, 340), (860, 352), (920, 338))):
        body += flat_heart(x, y, 1.3, (ROSE, SKY_DARK, GOLD)[i], opacity=0.8)
    body += '<ellipse cx="760" cy="296" rx="40" ry="20" fill="#FFFFFF" stroke="%s" stroke-width="4"/>' % OUTLINE
    # twinkles
    for x, y, r in ((300, 90, 10), (660, 120, 8), (60, 300, 9), (880, 200, 11)):
        body += flat_sparkle(x, y, r, GOLD, 0.85)
    return document(w, h, body, defs)


def box():
    """The dialogue box (nine-sliced): cream paper under a rose rim, a soft shadow."""
    s = 240
    defs = vgrad('paper', [(0, '#FFFFFF'), (1, PAPER)])
    body = raised_plate(6, 6, s - 12, s - 20, 62, 'url(#paper)', PINK, 6, INK, 10, 0.45)
    body += ('<rect x="22" y="22" width="%d" height="%d" rx="48" fill="none" stroke="%s" stroke-width="3" '
             'stroke-dasharray="12 9" stroke-linecap="round" opacity="0.7"/>' % (s - 44, s - 52, BLUSH))
    return document(s, s, body, defs)


def name_plate(face, shade):
    """The speaker's name plate (nine-sliced)."""
    w, h = 160, 80
    body = raised_plate(3, 3, w - 6, h - 13, 34, face, INK, 4, shade, 7)
    body += gloss(28, 11, w - 56, 9, opacity=0.45)
    return document(w, h, body)


def chip():
    """A small lavender chip button (nine-sliced) for auto-play, skip and the log."""
    w, h = 120, 84
    body = raised_plate(3, 3, w - 6, h - 13, 34, '#FFFFFF', LAVENDER, 4, LAVENDER_DARK, 7)
    body += gloss(26, 10, w - 52, 8, LILAC, 0.9)
    return document(w, h, body)


def icon(kind):
    s = 56
    c = INK
    if kind == 'auto':
        body = ('<circle cx="28" cy="28" r="22" fill="none" stroke="%s" stroke-width="5"/>' % c +
                '<path d="M23 18 L38 28 L23 38 Z" fill="%s" stroke="%s" stroke-width="3" stroke-linejoin="round"/>' % (c, c))
    elif kind == 'skip':
        body = ('<path d="M12 14 L28 28 L12 42 M28 14 L44 28 L28 42" fill="none" stroke="%s" stroke-width="6" '
                'stroke-linecap="round" stroke-linejoin="round"/>' % c)
    else:  # the log: a page with lines
        body = ('<rect x="11" y="8" width="34" height="42" rx="7" fill="#FFFFFF" stroke="%s" stroke-width="5"/>' % c +
                '<path d="M19 20 H37 M19 29 H37 M19 38 H30" stroke="%s" stroke-width="4" stroke-linecap="round"/>' % c)
    return document(s, s, body)


def lamp():
    """The glowing dot on the auto-play chip while auto-play is on."""
    s = 28
    body = ('<circle cx="14" cy="14" r="13" fill="%s" opacity="0.45"/>' % GOLD +
            '<circle cx="14" cy="14" r="8" fill="%s" stroke="%s" stroke-width="2.5"/>' % (GOLD, INK) +
            '<circle cx="11.5" cy="11.5" r="2.5" fill="#FFFFFF"/>')
    return document(s, s, body)


def story_button():
    """The title screen's story button face: a storybook with a heart (drawn on the button)."""
    s = 96
    body = ('<path d="M12 24 Q30 16 48 26 L48 80 Q30 70 12 78 Z" fill="#FFFFFF" stroke="%s" stroke-width="4.5" '
            'stroke-linejoin="round"/>' % INK +
            '<path d="M84 24 Q66 16 48 26 L48 80 Q66 70 84 78 Z" fill="#FFFFFF" stroke="%s" stroke-width="4.5" '
            'stroke-linejoin="round"/>' % INK +
            '<path d="M48 40 C40 32 32 42 48 56 C64 42 56 32 48 40 Z" fill="%s"/>' % ROSE +
            flat_sparkle(80, 16, 10, GOLD))
    return document(s, s, body)


# name -> (draw, nine-slice borders or None)
OWN = {
    'bg': (background, None),
    'box': (box, {'border': [80, 80, 80, 80]}),
    'name_player': (lambda: name_plate(ROSE, ROSE_DARK), {'border': [38, 32, 38, 32]}),
    'name_npc': (lambda: name_plate(BLUE, SKY_DARK), {'border': [38, 32, 38, 32]}),
    'chip': (chip, {'border': [40, 36, 40, 36]}),
    'icon_auto': (lambda: icon('auto'), None),
    'icon_skip': (lambda: icon('skip'), None),
    'icon_log': (lambda: icon('log'), None),
    'lamp': (lamp, None),
    'book': (story_button, None),
    'Portrait/1': (lambda: girl_portrait(1), None),
    'Portrait/2': (wardrobe_portrait, None),
    'Portrait/3': (lambda: girl_portrait(3), None),
}

PICTURES = {'Story/' + name: (lambda draw=draw, side=side: (draw(), side)) for name, (draw, side) in OWN.items()}
