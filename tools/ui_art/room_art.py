#!/usr/bin/env python3
"""Draws the room screen's own pictures (the empty-room backdrop, tabs, item
frame, doll cells, menu and photo icons, the delete bin, the fold handle) as
SVG into content/art/resources/Room/.

Like tools/ui_art/generate.py, the pictures are written once and committed as
art sources; this script is how they are drawn, in the house palette.

    python3 tools/ui_art/room_art.py            # rewrite the pictures
    python3 tools/ui_art/room_art.py --check    # exit 1 if a committed picture differs
"""
import os
import sys

from common import (BLUE, BLUSH, GOLD, INK, LAVENDER, LAVENDER_DARK, OUTLINE, PAPER, PINK, RESOURCES, ROSE,
                    ROSE_DARK, SKY, arrow, book_button, document, flex_handle, main, music_button, music_off,
                    picture_files, round_button, tab_bg, tab_select, vgrad)

OUT = os.path.join(RESOURCES, 'Room')

# shades only the room's buttons use
BLUE_DARK = '#7AAAD6'
MINT = '#9FE0C8'
MINT_DARK = '#74BFA4'
GOLD_DARK = '#D9B24E'


# ----------------------------------------------------------------- the room

def backdrop():
    """The empty room shown until a background picture is there."""
    w, h = 960, 540
    defs = vgrad('wall', [(0, '#FDF3F7'), (1, '#F3EAFB')]) + vgrad('floor', [(0, '#F4DCCB'), (1, '#EBCBB6')])
    body = '<rect width="%d" height="%d" fill="url(#wall)"/>' % (w, h)
    for x in range(0, w, 48):
        body += '<rect x="%d" y="0" width="24" height="380" fill="#FFFFFF" opacity="0.35"/>' % x
    body += '<rect x="0" y="380" width="%d" height="%d" fill="url(#floor)"/>' % (w, h - 380)
    body += '<rect x="0" y="372" width="%d" height="12" fill="#FFFFFF" opacity="0.8"/>' % w
    for x in range(-40, w, 120):
        body += '<path d="M%d 384 L%d 540" stroke="#E2B9A2" stroke-width="3" opacity="0.6"/>' % (x + 60, x)
    return document(w, h, body, defs)


# ----------------------------------------------------------------- catalogue

def item_frame():
    return document(120, 120, '<rect x="4" y="9" width="112" height="107" rx="28" fill="#E6D9EF"/>'
                    '<rect x="4" y="4" width="112" height="107" rx="28" fill="%s" stroke="#DCCBE6" stroke-width="4"/>' % PAPER)


def cell():
    return document(120, 120, '<rect x="4" y="9" width="112" height="107" rx="30" fill="#EBCFDC"/>'
                    '<rect x="4" y="4" width="112" height="107" rx="30" fill="%s" stroke="%s" stroke-width="4"/>' % (BLUSH, PINK)
                    + '<rect x="20" y="12" width="80" height="10" rx="5" fill="#FFFFFF" opacity="0.6"/>')


def name_field():
    return document(100, 64, '<rect x="3" y="3" width="94" height="58" rx="29" fill="#FFFFFF" stroke="%s" stroke-width="3"/>' % OUTLINE)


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

def clear_all_icon():
    # a broom sweeping with sparkles: the room is emptied
    icon = ('<path d="M84 30 L62 70" stroke="#FFFFFF" stroke-width="8" stroke-linecap="round"/>'
            '<path d="M50 66 L76 78 L66 100 Q50 104 36 92 Z" fill="#FFFFFF" stroke="%s" stroke-width="3" stroke-linejoin="round"/>' % INK
            + '<path d="M46 84 L58 90 M42 92 L52 97" stroke="%s" stroke-width="3" stroke-linecap="round"/>' % OUTLINE
            + '<path d="M36 40 l3 8 8 3 -8 3 -3 8 -3 -8 -8 -3 8 -3 z" fill="#FFFFFF"/>'
            + '<path d="M96 76 l2 6 6 2 -6 2 -2 6 -2 -6 -6 -2 6 -2 z" fill="#FFFFFF"/>')
    return round_button(130, MINT, MINT_DARK, icon)


def camera_icon():
    icon = ('<rect x="30" y="46" width="70" height="50" rx="12" fill="#FFFFFF" stroke="%s" stroke-width="4"/>' % INK
            + '<path d="M50 46 L56 36 L74 36 L80 46" fill="#FFFFFF" stroke="%s" stroke-width="4" stroke-linejoin="round"/>' % INK
            + '<circle cx="65" cy="71" r="15" fill="%s" stroke="%s" stroke-width="4"/>' % (SKY, INK)
            + '<circle cx="60" cy="66" r="4" fill="#FFFFFF"/>'
            + '<circle cx="90" cy="56" r="4" fill="%s"/>' % ROSE)
    return round_button(150, PINK, ROSE_DARK, icon)


def trash_bin():
    """The drop-to-delete target: a round bin with a lid."""
    body = ('<circle cx="100" cy="106" r="92" fill="%s" opacity="0.55"/>' % ROSE_DARK
            + '<circle cx="100" cy="100" r="92" fill="%s" stroke="%s" stroke-width="5" stroke-dasharray="16 10"/>' % (BLUSH, ROSE)
            + '<path d="M66 78 L134 78 L126 150 Q124 158 116 158 L84 158 Q76 158 74 150 Z" fill="#FFFFFF" stroke="%s" stroke-width="5" stroke-linejoin="round"/>' % INK
            + '<rect x="56" y="62" width="88" height="16" rx="8" fill="%s" stroke="%s" stroke-width="5"/>' % (ROSE, INK)
            + '<rect x="86" y="50" width="28" height="14" rx="6" fill="%s" stroke="%s" stroke-width="5"/>' % (ROSE, INK)
            + '<path d="M88 94 L90 140 M112 94 L110 140" stroke="%s" stroke-width="5" stroke-linecap="round"/>' % OUTLINE)
    return document(200, 200, body)


# ----------------------------------------------------------------- photo screen

def photo_bar():
    return document(160, 160, '<rect x="4" y="12" width="152" height="144" rx="48" fill="#E1D3EE"/>'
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
    return document(64, 64, '<circle cx="16" cy="32" r="6" fill="%s"/><circle cx="32" cy="32" r="6" fill="%s"/>'
                    '<circle cx="48" cy="32" r="6" fill="%s"/>' % (OUTLINE, OUTLINE, OUTLINE))


# name -> (draw, sidecar or None)
PICTURES = {
    'backdrop': (backdrop, None),
    'tab_bg': (tab_bg, None),
    'tab_select': (lambda: tab_select(SKY, BLUE_DARK, 0.6), None),
    'item_frame': (item_frame, {'border': [40, 40, 40, 40]}),
    'cell': (cell, {'border': [44, 44, 44, 44]}),
    'name_field': (name_field, {'border': [30, 30, 30, 30]}),
    'add_doll': (add_doll, None),
    'edit': (edit_icon, None),
    'delete': (delete_icon, None),
    'book': (lambda: book_button(GOLD_DARK), None),
    'clear_all': (clear_all_icon, None),
    'music': (music_button, None),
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


if __name__ == '__main__':
    sys.exit(main(__doc__, OUT, lambda: picture_files(PICTURES)))
