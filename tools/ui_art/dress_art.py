#!/usr/bin/env python3
"""Draws the dress-up screen's own pictures (background, tabs, menu icons, fold
handle, swatches, mixer parts) as SVG into content/art/resources/Dress/.

Like tools/ui_art/generate.py, the pictures are written once and committed as
art sources; this script is how they are drawn, in the house palette.

    python3 tools/ui_art/dress_art.py            # rewrite the pictures
    python3 tools/ui_art/dress_art.py --check    # exit 1 if a committed picture differs
"""
import argparse
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))
OUT = os.path.join(REPO, 'content', 'art', 'resources', 'Dress')

INK = '#96516F'
OUTLINE = '#C3839C'
TEXT = '#6B4A5A'
PINK = '#F7A6C0'
ROSE = '#F47A9E'
ROSE_DARK = '#C46586'
BLUSH = '#FBE3EE'
LILAC = '#EFE8FB'
LAVENDER = '#C8B6F0'
SKY = '#CDEBFA'
MINT = '#E8F6EE'
CREAM = '#FFF3DA'
GOLD = '#F7D67A'
PAPER = '#FFFCF8'


def doc(w, h, body, defs=''):
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">%s%s</svg>\n'
            % (w, h, w, h, '<defs>%s</defs>' % defs if defs else '', body))


def vgrad(gid, top, bottom):
    return ('<linearGradient id="%s" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="%s"/>'
            '<stop offset="1" stop-color="%s"/></linearGradient>' % (gid, top, bottom))


def round_button(size, face, icon):
    """A round candy button: shadow, face with outline, gloss, then the icon."""
    c = size / 2
    r = c - 6
    return doc(size, size,
               '<circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (c, c + 5, r, ROSE_DARK if face == ROSE else '#B9A6D8')
               + '<circle cx="%g" cy="%g" r="%g" fill="%s" stroke="%s" stroke-width="4"/>' % (c, c, r, face, INK)
               + '<path d="M%g %g Q%g %g %g %g" fill="none" stroke="#FFFFFF" stroke-width="7" stroke-linecap="round" opacity="0.45"/>'
               % (c - r * 0.62, c - r * 0.45, c, c - r * 0.95, c + r * 0.62, c - r * 0.45)
               + icon)


def background():
    w, h = 960, 540
    defs = vgrad('sky', '#FDF1F6', '#EDE6FA') + vgrad('floor', '#F9DCE7', '#F3CFDD')
    body = '<rect width="%d" height="%d" fill="url(#sky)"/>' % (w, h)
    # wallpaper dots and a window with curtains behind the doll
    for y in range(20, 400, 60):
        for x in range(20 + (y // 60 % 2) * 30, w, 60):
            body += '<circle cx="%d" cy="%d" r="4" fill="#FFFFFF" opacity="0.7"/>' % (x, y)
    body += '<rect x="120" y="70" width="300" height="250" rx="130" fill="#DDF0FB" stroke="#E7C2D3" stroke-width="8"/>'
    body += '<path d="M270 74 L270 318 M124 200 L416 200" stroke="#E7C2D3" stroke-width="6"/>'
    body += '<path d="M100 60 Q150 200 110 340 L150 340 Q180 200 160 60 Z" fill="%s" opacity="0.9"/>' % PINK
    body += '<path d="M440 60 Q390 200 430 340 L390 340 Q360 200 380 60 Z" fill="%s" opacity="0.9"/>' % PINK
    body += '<rect x="80" y="48" width="380" height="18" rx="9" fill="%s"/>' % OUTLINE
    # floor with a rug under the doll
    body += '<rect x="0" y="400" width="%d" height="%d" fill="url(#floor)"/>' % (w, h - 400)
    body += '<rect x="0" y="396" width="%d" height="8" fill="#FFFFFF" opacity="0.6"/>' % w
    body += '<ellipse cx="430" cy="480" rx="250" ry="42" fill="#FFFFFF" opacity="0.55"/>'
    body += '<ellipse cx="430" cy="480" rx="210" ry="30" fill="none" stroke="%s" stroke-width="5" stroke-dasharray="14 10" opacity="0.7"/>' % PINK
    # a few hearts and sparkles
    for x, y, s in ((560, 90, 1.0), (640, 170, 0.7), (60, 380, 0.8), (520, 300, 0.6)):
        body += ('<path transform="translate(%d %d) scale(%g)" d="M0 8 C-14 -6 -8 -18 0 -10 C8 -18 14 -6 0 8 Z" '
                 'fill="#FFFFFF" opacity="0.8"/>' % (x, y, s))
    return doc(w, h, body, defs)


def stage_shadow():
    return doc(420, 70, '<ellipse cx="210" cy="35" rx="200" ry="28" fill="#C3839C" opacity="0.28"/>')


def tab_bg():
    return doc(116, 116, '<rect x="6" y="10" width="104" height="100" rx="30" fill="#E1D3EE"/>'
               '<rect x="6" y="6" width="104" height="100" rx="30" fill="%s" stroke="#D8CCE4" stroke-width="4"/>' % LILAC)


def tab_select():
    return doc(116, 116, '<rect x="4" y="10" width="108" height="102" rx="32" fill="%s"/>' % ROSE_DARK
               + '<rect x="4" y="4" width="108" height="102" rx="32" fill="%s" stroke="%s" stroke-width="4"/>' % (PINK, INK)
               + '<rect x="20" y="12" width="76" height="14" rx="7" fill="#FFFFFF" opacity="0.5"/>')


def book_icon():
    icon = ('<path d="M34 44 Q52 36 65 46 L65 98 Q52 88 34 96 Z" fill="#FFFFFF" stroke="%s" stroke-width="4" stroke-linejoin="round"/>'
            '<path d="M96 44 Q78 36 65 46 L65 98 Q78 88 96 96 Z" fill="#FFFFFF" stroke="%s" stroke-width="4" stroke-linejoin="round"/>'
            '<path d="M65 58 C57 50 50 60 65 72 C80 60 73 50 65 58 Z" fill="%s"/>' % (INK, INK, ROSE))
    return round_button(130, GOLD, icon)


def clear_icon():
    # a hanger with a sparkle: everything comes off
    icon = ('<path d="M65 40 a10 10 0 1 1 10 10 q-10 2 -10 12" fill="none" stroke="#FFFFFF" stroke-width="7" stroke-linecap="round"/>'
            '<path d="M65 62 L30 86 Q26 92 34 92 L96 92 Q104 92 100 86 Z" fill="none" stroke="#FFFFFF" stroke-width="7" stroke-linejoin="round"/>'
            '<path d="M98 34 l4 10 10 4 -10 4 -4 10 -4 -10 -10 -4 10 -4 z" fill="#FFFFFF"/>')
    return round_button(130, ROSE, icon)


def music_icon():
    icon = ('<path d="M54 88 L54 42 L92 34 L92 80" fill="none" stroke="#FFFFFF" stroke-width="7" stroke-linejoin="round"/>'
            '<ellipse cx="46" cy="88" rx="11" ry="9" fill="#FFFFFF"/><ellipse cx="84" cy="80" rx="11" ry="9" fill="#FFFFFF"/>')
    return round_button(130, LAVENDER, icon)


def music_off():
    return doc(130, 130, '<path d="M30 30 L100 100" stroke="%s" stroke-width="16" stroke-linecap="round"/>' % INK
               + '<path d="M30 30 L100 100" stroke="#FFFFFF" stroke-width="8" stroke-linecap="round"/>')


def save_icon():
    # a heart with a check: keep this doll
    return doc(96, 96, '<path d="M48 86 C10 60 4 34 22 20 C34 10 46 18 48 28 C50 18 62 10 74 20 C92 34 86 60 48 86 Z" '
               'fill="#FFFFFF" stroke="%s" stroke-width="4" stroke-linejoin="round"/>' % INK
               + '<path d="M32 46 L44 58 L66 36" fill="none" stroke="%s" stroke-width="8" stroke-linecap="round" stroke-linejoin="round"/>' % ROSE)


def flex_handle():
    return doc(150, 76, '<rect x="3" y="8" width="144" height="65" rx="32" fill="#B9A6D8"/>'
               '<rect x="3" y="3" width="144" height="65" rx="32" fill="%s" stroke="%s" stroke-width="4"/>' % (LAVENDER, INK)
               + '<rect x="20" y="10" width="110" height="12" rx="6" fill="#FFFFFF" opacity="0.45"/>')


def arrow(direction):
    # a double chevron pointing right (fold away) or left (bring back)
    if direction == 'right':
        d = 'M16 10 L34 28 L16 46 M36 10 L54 28 L36 46'
    else:
        d = 'M34 10 L16 28 L34 46 M54 10 L36 28 L54 46'
    return doc(70, 56, '<path d="%s" fill="none" stroke="#FFFFFF" stroke-width="8" stroke-linecap="round" stroke-linejoin="round"/>' % d)


def eye_icon():
    return doc(56, 56, '<path d="M4 28 Q28 4 52 28 Q28 52 4 28 Z" fill="#FFFFFF"/>'
               '<circle cx="28" cy="28" r="9" fill="%s"/>' % INK)


def anim_badge():
    return doc(48, 48, '<circle cx="24" cy="24" r="21" fill="%s" stroke="%s" stroke-width="3"/>' % (GOLD, INK)
               + '<path d="M24 9 L28 20 L39 24 L28 28 L24 39 L20 28 L9 24 L20 20 Z" fill="#FFFFFF"/>')


def swatch_ring():
    return doc(80, 80, '<circle cx="40" cy="43" r="34" fill="#D8CCE4"/>'
               '<circle cx="40" cy="40" r="34" fill="#FFFFFF" stroke="%s" stroke-width="4"/>' % OUTLINE)


def swatch_dot():
    return doc(60, 60, '<circle cx="30" cy="30" r="28" fill="#FFFFFF"/>')


def swatch_gloss():
    return doc(60, 60, '<path d="M14 22 Q22 10 36 10" fill="none" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round" opacity="0.6"/>')


def swatch_draw():
    colours = ['#F47A9E', '#F7D67A', '#9FE0C8', '#9ACBF3', '#C3A6EE', '#F7A6C0']
    body = '<circle cx="40" cy="43" r="34" fill="#D8CCE4"/><circle cx="40" cy="40" r="34" fill="#FFFFFF" stroke="%s" stroke-width="4"/>' % OUTLINE
    import math
    for i, c in enumerate(colours):
        a0 = math.radians(i * 60 - 90)
        a1 = math.radians(i * 60 - 30)
        body += '<path d="M40 40 L%.1f %.1f A26 26 0 0 1 %.1f %.1f Z" fill="%s"/>' % (
            40 + 26 * math.cos(a0), 40 + 26 * math.sin(a0), 40 + 26 * math.cos(a1), 40 + 26 * math.sin(a1), c)
    body += '<circle cx="40" cy="40" r="10" fill="#FFFFFF" stroke="%s" stroke-width="3"/>' % OUTLINE
    return doc(80, 80, body)


def slider_track():
    return doc(120, 40, '<rect x="2" y="6" width="116" height="28" rx="14" fill="#F2E9F3" stroke="%s" stroke-width="3"/>' % OUTLINE)


def slider_fill():
    return doc(120, 40, '<rect x="2" y="6" width="116" height="28" rx="14" fill="#FFFFFF"/>'
               '<rect x="10" y="10" width="100" height="7" rx="3.5" fill="#FFFFFF" opacity="0.6"/>')


def slider_knob():
    return doc(64, 64, '<circle cx="32" cy="35" r="26" fill="#D8CCE4"/>'
               '<circle cx="32" cy="32" r="26" fill="#FFFFFF" stroke="%s" stroke-width="4"/>' % INK
               + '<circle cx="32" cy="32" r="9" fill="%s"/>' % PINK)


def preview_disc():
    return doc(300, 300, '<circle cx="150" cy="150" r="146" fill="%s"/>' % BLUSH
               + '<circle cx="150" cy="150" r="146" fill="none" stroke="#FFFFFF" stroke-width="8" stroke-dasharray="18 12"/>')


def check_icon():
    return doc(64, 64, '<path d="M12 34 L26 48 L52 18" fill="none" stroke="#FFFFFF" stroke-width="10" stroke-linecap="round" stroke-linejoin="round"/>')


def cross_icon():
    return doc(64, 64, '<path d="M16 16 L48 48 M48 16 L16 48" fill="none" stroke="%s" stroke-width="10" stroke-linecap="round"/>' % TEXT)


# name -> (svg text, sidecar or None)
PICTURES = {
    'bg': (background, None),
    'stage': (stage_shadow, None),
    'tab_bg': (tab_bg, None),
    'tab_select': (tab_select, None),
    'book': (book_icon, None),
    'clear': (clear_icon, None),
    'music': (music_icon, None),
    'music_off': (music_off, None),
    'save_icon': (save_icon, None),
    'flex': (flex_handle, {'border': [36, 36, 36, 36]}),
    'arrow_right': (lambda: arrow('right'), None),
    'arrow_left': (lambda: arrow('left'), None),
    'eye': (eye_icon, None),
    'anim_badge': (anim_badge, None),
    'swatch_ring': (swatch_ring, None),
    'swatch_dot': (swatch_dot, None),
    'swatch_gloss': (swatch_gloss, None),
    'swatch_draw': (swatch_draw, None),
    'slider_track': (slider_track, {'border': [20, 8, 20, 8]}),
    'slider_fill': (slider_fill, {'border': [20, 8, 20, 8]}),
    'slider_knob': (slider_knob, None),
    'preview_disc': (preview_disc, None),
    'check': (check_icon, None),
    'cross': (cross_icon, None),
}


def outputs():
    for name, (draw, sidecar) in PICTURES.items():
        yield name + '.svg', draw()
        if sidecar:
            yield name + '.json', json.dumps(sidecar) + '\n'


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument('--check', action='store_true')
    args = ap.parse_args()
    os.makedirs(OUT, exist_ok=True)
    differ = []
    for name, text in outputs():
        path = os.path.join(OUT, name)
        old = open(path, encoding='utf-8').read() if os.path.exists(path) else None
        if old != text:
            differ.append(name)
            if not args.check:
                with open(path, 'w', encoding='utf-8') as f:
                    f.write(text)
    if args.check and differ:
        print('differs: ' + ', '.join(differ))
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
