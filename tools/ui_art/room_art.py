#!/usr/bin/env python3
"""Draws the room screen's own pictures (the empty-room backdrop, tabs, item
frame, doll cells, menu and photo icons, the delete bin, the fold handle) as
SVG into content/art/resources/Room/.

Like tools/ui_art/generate.py, the pictures are written once and committed as
art sources; this script is how they are drawn, in the house palette.

    python3 tools/ui_art/room_art.py            # rewrite the pictures
    python3 tools/ui_art/room_art.py --check    # exit 1 if a committed picture differs
"""
import argparse
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))
OUT = os.path.join(REPO, 'content', 'art', 'resources', 'Room')

INK = '#96516F'
OUTLINE = '#C3839C'
TEXT = '#6B4A5A'
PINK = '#F7A6C0'
ROSE = '#F47A9E'
ROSE_DARK = '#C46586'
BLUSH = '#FBE3EE'
LILAC = '#EFE8FB'
LAVENDER = '#C8B6F0'
LAVENDER_DARK = '#B9A6D8'
SKY = '#CDEBFA'
BLUE = '#9ACBF3'
BLUE_DARK = '#7AAAD6'
MINT = '#9FE0C8'
MINT_DARK = '#74BFA4'
CREAM = '#FFF3DA'
GOLD = '#F7D67A'
GOLD_DARK = '#D9B24E'
PAPER = '#FFFCF8'
WHITE = '#FFFFFF'


def doc(w, h, body, defs=''):
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">%s%s</svg>\n'
            % (w, h, w, h, '<defs>%s</defs>' % defs if defs else '', body))


def vgrad(gid, top, bottom):
    return ('<linearGradient id="%s" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="%s"/>'
            '<stop offset="1" stop-color="%s"/></linearGradient>' % (gid, top, bottom))


def round_button(size, face, shade, icon):
    """A round candy button: shadow, face with outline, gloss, then the icon."""
    c = size / 2
    r = c - 6
    return doc(size, size,
               '<circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (c, c + 5, r, shade)
               + '<circle cx="%g" cy="%g" r="%g" fill="%s" stroke="%s" stroke-width="4"/>' % (c, c, r, face, INK)
               + '<path d="M%g %g Q%g %g %g %g" fill="none" stroke="#FFFFFF" stroke-width="7" stroke-linecap="round" opacity="0.45"/>'
               % (c - r * 0.62, c - r * 0.45, c, c - r * 0.95, c + r * 0.62, c - r * 0.45)
               + icon)


def pill(w, h, face, shade, stroke=INK):
    r = (h - 8) / 2
    return doc(w, h, '<rect x="3" y="8" width="%d" height="%d" rx="%g" fill="%s"/>' % (w - 6, h - 11, r, shade)
               + '<rect x="3" y="3" width="%d" height="%d" rx="%g" fill="%s" stroke="%s" stroke-width="4"/>'
               % (w - 6, h - 11, r, face, stroke)
               + '<rect x="%g" y="10" width="%g" height="10" rx="5" fill="#FFFFFF" opacity="0.45"/>' % (r, w - 2 * r))


# ----------------------------------------------------------------- the room

def backdrop():
    """The empty room shown until a background picture is there."""
    w, h = 960, 540
    defs = vgrad('wall', '#FDF3F7', '#F3EAFB') + vgrad('floor', '#F4DCCB', '#EBCBB6')
    body = '<rect width="%d" height="%d" fill="url(#wall)"/>' % (w, h)
    for x in range(0, w, 48):
        body += '<rect x="%d" y="0" width="24" height="380" fill="#FFFFFF" opacity="0.35"/>' % x
    body += '<rect x="0" y="380" width="%d" height="%d" fill="url(#floor)"/>' % (w, h - 380)
    body += '<rect x="0" y="372" width="%d" height="12" fill="#FFFFFF" opacity="0.8"/>' % w
    for x in range(-40, w, 120):
        body += '<path d="M%d 384 L%d 540" stroke="#E2B9A2" stroke-width="3" opacity="0.6"/>' % (x + 60, x)
    return doc(w, h, body, defs)


# ----------------------------------------------------------------- catalogue

def tab_bg():
    return doc(116, 116, '<rect x="6" y="10" width="104" height="100" rx="30" fill="#E1D3EE"/>'
               '<rect x="6" y="6" width="104" height="100" rx="30" fill="%s" stroke="#D8CCE4" stroke-width="4"/>' % LILAC)


def tab_select():
    return doc(116, 116, '<rect x="4" y="10" width="108" height="102" rx="32" fill="%s"/>' % BLUE_DARK
               + '<rect x="4" y="4" width="108" height="102" rx="32" fill="%s" stroke="%s" stroke-width="4"/>' % (SKY, INK)
               + '<rect x="20" y="12" width="76" height="14" rx="7" fill="#FFFFFF" opacity="0.6"/>')


def item_frame():
    return doc(120, 120, '<rect x="4" y="9" width="112" height="107" rx="28" fill="#E6D9EF"/>'
               '<rect x="4" y="4" width="112" height="107" rx="28" fill="%s" stroke="#DCCBE6" stroke-width="4"/>' % PAPER)


def cell():
    return doc(120, 120, '<rect x="4" y="9" width="112" height="107" rx="30" fill="#EBCFDC"/>'
               '<rect x="4" y="4" width="112" height="107" rx="30" fill="%s" stroke="%s" stroke-width="4"/>' % (BLUSH, PINK)
               + '<rect x="20" y="12" width="80" height="10" rx="5" fill="#FFFFFF" opacity="0.6"/>')


def name_field():
    return doc(100, 64, '<rect x="3" y="3" width="94" height="58" rx="29" fill="#FFFFFF" stroke="%s" stroke-width="3"/>' % OUTLINE)


def add_doll():
    icon = ('<circle cx="65" cy="52" r="15" fill="#FFFFFF"/>'
            '<path d="M40 98 Q40 72 65 72 Q90 72 90 98 Z" fill="#FFFFFF"/>'
            '<circle cx="94" cy="92" r="19" fill="%s" stroke="#FFFFFF" stroke-width="4"/>' % GOLD
            + '<path d="M94 82 L94 102 M84 92 L104 92" stroke="%s" stroke-width="6" stroke-linecap="round"/>' % INK)
    return round_button(130, ROSE, ROSE_DARK, icon)


def edit_icon():
    icon = ('<path d="M26 62 L58 30 L68 40 L36 72 L24 74 Z" fill="#FFFFFF" stroke="%s" stroke-width="3" stroke-linejoin="round"/>' % INK
            + '<path d="M54 34 L64 44" stroke="%s" stroke-width="3"/>' % INK)
    return round_button(96, BLUE, BLUE_DARK, icon)


def delete_icon():
    icon = ('<path d="M32 34 L64 66 M64 34 L32 66" fill="none" stroke="#FFFFFF" stroke-width="10" stroke-linecap="round"/>')
    return round_button(96, ROSE, ROSE_DARK, icon)


# ----------------------------------------------------------------- menu

def book_icon():
    icon = ('<path d="M34 44 Q52 36 65 46 L65 98 Q52 88 34 96 Z" fill="#FFFFFF" stroke="%s" stroke-width="4" stroke-linejoin="round"/>'
            '<path d="M96 44 Q78 36 65 46 L65 98 Q78 88 96 96 Z" fill="#FFFFFF" stroke="%s" stroke-width="4" stroke-linejoin="round"/>'
            '<path d="M65 58 C57 50 50 60 65 72 C80 60 73 50 65 58 Z" fill="%s"/>' % (INK, INK, ROSE))
    return round_button(130, GOLD, GOLD_DARK, icon)


def clear_all_icon():
    # a broom sweeping with sparkles: the room is emptied
    icon = ('<path d="M84 30 L62 70" stroke="#FFFFFF" stroke-width="8" stroke-linecap="round"/>'
            '<path d="M50 66 L76 78 L66 100 Q50 104 36 92 Z" fill="#FFFFFF" stroke="%s" stroke-width="3" stroke-linejoin="round"/>' % INK
            + '<path d="M46 84 L58 90 M42 92 L52 97" stroke="%s" stroke-width="3" stroke-linecap="round"/>' % OUTLINE
            + '<path d="M36 40 l3 8 8 3 -8 3 -3 8 -3 -8 -8 -3 8 -3 z" fill="#FFFFFF"/>'
            + '<path d="M96 76 l2 6 6 2 -6 2 -2 6 -2 -6 -6 -2 6 -2 z" fill="#FFFFFF"/>')
    return round_button(130, MINT, MINT_DARK, icon)


def music_icon():
    icon = ('<path d="M54 88 L54 42 L92 34 L92 80" fill="none" stroke="#FFFFFF" stroke-width="7" stroke-linejoin="round"/>'
            '<ellipse cx="46" cy="88" rx="11" ry="9" fill="#FFFFFF"/><ellipse cx="84" cy="80" rx="11" ry="9" fill="#FFFFFF"/>')
    return round_button(130, LAVENDER, LAVENDER_DARK, icon)


def music_off():
    return doc(130, 130, '<path d="M30 30 L100 100" stroke="%s" stroke-width="16" stroke-linecap="round"/>' % INK
               + '<path d="M30 30 L100 100" stroke="#FFFFFF" stroke-width="8" stroke-linecap="round"/>')


def camera_icon():
    icon = ('<rect x="30" y="46" width="70" height="50" rx="12" fill="#FFFFFF" stroke="%s" stroke-width="4"/>' % INK
            + '<path d="M50 46 L56 36 L74 36 L80 46" fill="#FFFFFF" stroke="%s" stroke-width="4" stroke-linejoin="round"/>' % INK
            + '<circle cx="65" cy="71" r="15" fill="%s" stroke="%s" stroke-width="4"/>' % (SKY, INK)
            + '<circle cx="60" cy="66" r="4" fill="#FFFFFF"/>'
            + '<circle cx="90" cy="56" r="4" fill="%s"/>' % ROSE)
    return round_button(150, PINK, ROSE_DARK, icon)


def flex_handle():
    return doc(150, 76, '<rect x="3" y="8" width="144" height="65" rx="32" fill="%s"/>' % LAVENDER_DARK
               + '<rect x="3" y="3" width="144" height="65" rx="32" fill="%s" stroke="%s" stroke-width="4"/>' % (LAVENDER, INK)
               + '<rect x="20" y="10" width="110" height="12" rx="6" fill="#FFFFFF" opacity="0.45"/>')


def arrow(direction):
    if direction == 'left':
        d = 'M34 10 L16 28 L34 46 M54 10 L36 28 L54 46'
    else:
        d = 'M16 10 L34 28 L16 46 M36 10 L54 28 L36 46'
    return doc(70, 56, '<path d="%s" fill="none" stroke="#FFFFFF" stroke-width="8" stroke-linecap="round" stroke-linejoin="round"/>' % d)


def trash_bin():
    """The drop-to-delete target: a round bin with a lid."""
    body = ('<circle cx="100" cy="106" r="92" fill="%s" opacity="0.55"/>' % ROSE_DARK
            + '<circle cx="100" cy="100" r="92" fill="%s" stroke="%s" stroke-width="5" stroke-dasharray="16 10"/>' % (BLUSH, ROSE)
            + '<path d="M66 78 L134 78 L126 150 Q124 158 116 158 L84 158 Q76 158 74 150 Z" fill="#FFFFFF" stroke="%s" stroke-width="5" stroke-linejoin="round"/>' % INK
            + '<rect x="56" y="62" width="88" height="16" rx="8" fill="%s" stroke="%s" stroke-width="5"/>' % (ROSE, INK)
            + '<rect x="86" y="50" width="28" height="14" rx="6" fill="%s" stroke="%s" stroke-width="5"/>' % (ROSE, INK)
            + '<path d="M88 94 L90 140 M112 94 L110 140" stroke="%s" stroke-width="5" stroke-linecap="round"/>' % OUTLINE)
    return doc(200, 200, body)


# ----------------------------------------------------------------- photo screen

def photo_bar():
    return doc(160, 160, '<rect x="4" y="12" width="152" height="144" rx="48" fill="#E1D3EE"/>'
               '<rect x="4" y="4" width="152" height="144" rx="48" fill="%s" stroke="%s" stroke-width="4"/>' % (PAPER, LAVENDER))


def save_photo_icon():
    icon = ('<rect x="30" y="34" width="70" height="56" rx="10" fill="#FFFFFF" stroke="%s" stroke-width="4"/>' % INK
            + '<path d="M34 86 L54 62 L68 76 L78 66 L96 86 Z" fill="%s"/>' % MINT
            + '<circle cx="84" cy="50" r="7" fill="%s"/>' % GOLD
            + '<circle cx="96" cy="96" r="18" fill="%s" stroke="#FFFFFF" stroke-width="4"/>' % ROSE
            + '<path d="M96 86 L96 104 M88 97 L96 105 L104 97" fill="none" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>')
    return round_button(150, SKY, BLUE_DARK, icon)


def share_icon():
    icon = ('<circle cx="50" cy="75" r="12" fill="#FFFFFF" stroke="%s" stroke-width="4"/>' % INK
            + '<circle cx="92" cy="50" r="12" fill="#FFFFFF" stroke="%s" stroke-width="4"/>' % INK
            + '<circle cx="92" cy="100" r="12" fill="#FFFFFF" stroke="%s" stroke-width="4"/>' % INK
            + '<path d="M61 69 L81 56 M61 81 L81 94" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round"/>')
    return round_button(150, GOLD, GOLD_DARK, icon)


def ratio_icon():
    icon = ('<rect x="34" y="42" width="62" height="46" rx="8" fill="none" stroke="#FFFFFF" stroke-width="6" stroke-dasharray="12 8"/>'
            '<path d="M40 64 L50 64 M80 64 L90 64" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round"/>')
    return round_button(130, LAVENDER, LAVENDER_DARK, icon)


def close_icon():
    icon = '<path d="M34 34 L70 70 M70 34 L34 70" fill="none" stroke="#FFFFFF" stroke-width="11" stroke-linecap="round"/>'
    return round_button(104, ROSE, ROSE_DARK, icon)


def placeholder_pen():
    return doc(64, 64, '<circle cx="16" cy="32" r="6" fill="%s"/><circle cx="32" cy="32" r="6" fill="%s"/>'
               '<circle cx="48" cy="32" r="6" fill="%s"/>' % (OUTLINE, OUTLINE, OUTLINE))


# name -> (svg text, sidecar or None)
PICTURES = {
    'backdrop': (backdrop, None),
    'tab_bg': (tab_bg, None),
    'tab_select': (tab_select, None),
    'item_frame': (item_frame, {'border': [40, 40, 40, 40]}),
    'cell': (cell, {'border': [44, 44, 44, 44]}),
    'name_field': (name_field, {'border': [30, 30, 30, 30]}),
    'add_doll': (add_doll, None),
    'edit': (edit_icon, None),
    'delete': (delete_icon, None),
    'book': (book_icon, None),
    'clear_all': (clear_all_icon, None),
    'music': (music_icon, None),
    'music_off': (music_off, None),
    'camera': (camera_icon, None),
    'flex': (flex_handle, {'border': [36, 36, 36, 36]}),
    'arrow_left': (lambda: arrow('left'), None),
    'arrow_right': (lambda: arrow('right'), None),
    'trash': (trash_bin, None),
    'photo_bar': (photo_bar, {'border': [56, 56, 56, 56]}),
    'save_photo': (save_photo_icon, None),
    'share': (share_icon, None),
    'ratio': (ratio_icon, None),
    'close': (close_icon, None),
    'dots': (placeholder_pen, None),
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
