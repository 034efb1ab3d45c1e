#!/usr/bin/env python3
"""Draws the dress-up screen's own pictures (background, tabs, menu icons, fold
handle, swatches, mixer parts) as SVG into content/art/resources/Dress/.

Like tools/ui_art/generate.py, the pictures are written once and committed as
art sources; this script is how they are drawn, in the house palette.

    python3 tools/ui_art/dress_art.py            # rewrite the pictures
    python3 tools/ui_art/dress_art.py --check    # exit 1 if a committed picture differs
"""
import math
import os
import sys

from common import (BLUSH, GOLD, INK, LAVENDER_DARK, OUTLINE, PINK, RESOURCES, ROSE, ROSE_DARK, TEXT,
                    arrow, book_button, document, flex_handle, main, music_button, music_off, picture_files,
                    round_button, tab_bg, tab_select, vgrad)

OUT = os.path.join(RESOURCES, 'Dress')


def background():
    w, h = 960, 540
    defs = vgrad('sky', [(0, '#FDF1F6'), (1, '#EDE6FA')]) + vgrad('floor', [(0, '#F9DCE7'), (1, '#F3CFDD')])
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
    return document(w, h, body, defs)


def stage_shadow():
    return document(420, 70, '<ellipse cx="210" cy="35" rx="200" ry="28" fill="#C3839C" opacity="0.28"/>')


def clear_icon():
    # a hanger with a sparkle: everything comes off
    icon = ('<path d="M65 40 a10 10 0 1 1 10 10 q-10 2 -10 12" fill="none" stroke="#FFFFFF" stroke-width="7" stroke-linecap="round"/>'
            '<path d="M65 62 L30 86 Q26 92 34 92 L96 92 Q104 92 100 86 Z" fill="none" stroke="#FFFFFF" stroke-width="7" stroke-linejoin="round"/>'
            '<path d="M98 34 l4 10 10 4 -10 4 -4 10 -4 -10 -10 -4 10 -4 z" fill="#FFFFFF"/>')
    return round_button(130, ROSE, ROSE_DARK, icon)


def save_icon():
    # a heart with a check: keep this doll
    return document(96, 96, '<path d="M48 86 C10 60 4 34 22 20 C34 10 46 18 48 28 C50 18 62 10 74 20 C92 34 86 60 48 86 Z" '
                    'fill="#FFFFFF" stroke="%s" stroke-width="4" stroke-linejoin="round"/>' % INK
                    + '<path d="M32 46 L44 58 L66 36" fill="none" stroke="%s" stroke-width="8" stroke-linecap="round" stroke-linejoin="round"/>' % ROSE)


def eye_icon():
    return document(56, 56, '<path d="M4 28 Q28 4 52 28 Q28 52 4 28 Z" fill="#FFFFFF"/>'
                    '<circle cx="28" cy="28" r="9" fill="%s"/>' % INK)


def anim_badge():
    return document(48, 48, '<circle cx="24" cy="24" r="21" fill="%s" stroke="%s" stroke-width="3"/>' % (GOLD, INK)
                    + '<path d="M24 9 L28 20 L39 24 L28 28 L24 39 L20 28 L9 24 L20 20 Z" fill="#FFFFFF"/>')


def swatch_ring():
    return document(80, 80, '<circle cx="40" cy="43" r="34" fill="#D8CCE4"/>'
                    '<circle cx="40" cy="40" r="34" fill="#FFFFFF" stroke="%s" stroke-width="4"/>' % OUTLINE)


def swatch_dot():
    return document(60, 60, '<circle cx="30" cy="30" r="28" fill="#FFFFFF"/>')


def swatch_gloss():
    return document(60, 60, '<path d="M14 22 Q22 10 36 10" fill="none" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round" opacity="0.6"/>')


def swatch_draw():
    colours = ['#F47A9E', '#F7D67A', '#9FE0C8', '#9ACBF3', '#C3A6EE', '#F7A6C0']
    body = '<circle cx="40" cy="43" r="34" fill="#D8CCE4"/><circle cx="40" cy="40" r="34" fill="#FFFFFF" stroke="%s" stroke-width="4"/>' % OUTLINE
    for i, c in enumerate(colours):
        a0 = math.radians(i * 60 - 90)
        a1 = math.radians(i * 60 - 30)
        body += '<path d="M40 40 L%.1f %.1f A26 26 0 0 1 %.1f %.1f Z" fill="%s"/>' % (
            40 + 26 * math.cos(a0), 40 + 26 * math.sin(a0), 40 + 26 * math.cos(a1), 40 + 26 * math.sin(a1), c)
    body += '<circle cx="40" cy="40" r="10" fill="#FFFFFF" stroke="%s" stroke-width="3"/>' % OUTLINE
    return document(80, 80, body)


def slider_track():
    return document(120, 40, '<rect x="2" y="6" width="116" height="28" rx="14" fill="#F2E9F3" stroke="%s" stroke-width="3"/>' % OUTLINE)


def slider_fill():
    return document(120, 40, '<rect x="2" y="6" width="116" height="28" rx="14" fill="#FFFFFF"/>'
                    '<rect x="10" y="10" width="100" height="7" rx="3.5" fill="#FFFFFF" opacity="0.6"/>')


def slider_knob():
    return document(64, 64, '<circle cx="32" cy="35" r="26" fill="#D8CCE4"/>'
                    '<circle cx="32" cy="32" r="26" fill="#FFFFFF" stroke="%s" stroke-width="4"/>' % INK
                    + '<circle cx="32" cy="32" r="9" fill="%s"/>' % PINK)


def preview_disc():
    return document(300, 300, '<circle cx="150" cy="150" r="146" fill="%s"/>' % BLUSH
                    + '<circle cx="150" cy="150" r="146" fill="none" stroke="#FFFFFF" stroke-width="8" stroke-dasharray="18 12"/>')


def check_icon():
    return document(64, 64, '<path d="M12 34 L26 48 L52 18" fill="none" stroke="#FFFFFF" stroke-width="10" stroke-linecap="round" stroke-linejoin="round"/>')


def cross_icon():
    return document(64, 64, '<path d="M16 16 L48 48 M48 16 L16 48" fill="none" stroke="%s" stroke-width="10" stroke-linecap="round"/>' % TEXT)


# name -> (draw, sidecar or None)
PICTURES = {
    'bg': (background, None),
    'stage': (stage_shadow, None),
    'tab_bg': (tab_bg, None),
    'tab_select': (lambda: tab_select(PINK, ROSE_DARK, 0.5), None),
    'book': (lambda: book_button(LAVENDER_DARK), None),
    'clear': (clear_icon, None),
    'music': (music_button, None),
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


if __name__ == '__main__':
    sys.exit(main(__doc__, OUT, lambda: picture_files(PICTURES)))
