#!/usr/bin/env python3
"""Draws the suit book's own pictures (the book page, suit cards, the lock
badge and the button icons) as SVG into content/art/resources/Book/.

Like tools/ui_art/generate.py, the pictures are written once and committed as
art sources; this script is how they are drawn, in the house palette.

    python3 tools/ui_art/book_art.py            # rewrite the pictures
    python3 tools/ui_art/book_art.py --check    # exit 1 if a committed picture differs

Nine-sliced pictures get a sidecar <name>.json with their borders (left, bottom,
right, top, in pixels). Standard library only.
"""
import os
import sys

from common import (BLUSH, GOLD, INK, LAVENDER, OUTLINE, PAPER, PINK, RESOURCES, ROSE, ROSE_DARK, document,
                    flat_heart, flat_sparkle, main, picture_files, vgrad)

OUT = os.path.join(RESOURCES, 'Book')

# the book's own deeper shades
LAVENDER_DARK = '#A993D6'
GOLD_DARK = '#D9AE4A'


def page():
    """The book's page: a lavender cover with a rose rim around cream paper, a
    stitched seam inside, hearts and sparkles in the corners (nine-sliced)."""
    s = 320
    defs = vgrad('paper', [(0, PAPER), (1, '#FDF4F1')]) + vgrad('cover', [(0, '#E3D6F8'), (1, LAVENDER)])
    body = '<rect x="6" y="16" width="%d" height="%d" rx="70" fill="%s"/>' % (s - 12, s - 20, LAVENDER_DARK)
    body += '<rect x="6" y="6" width="%d" height="%d" rx="70" fill="url(#cover)" stroke="%s" stroke-width="6"/>' % (
        s - 12, s - 20, INK)
    body += '<rect x="30" y="30" width="%d" height="%d" rx="50" fill="url(#paper)" stroke="%s" stroke-width="5"/>' % (
        s - 60, s - 68, OUTLINE)
    body += ('<rect x="46" y="46" width="%d" height="%d" rx="38" fill="none" stroke="%s" stroke-width="3" '
             'stroke-dasharray="12 9" stroke-linecap="round" opacity="0.8"/>' % (s - 92, s - 100, PINK))
    # a gloss along the top of the cover
    body += '<rect x="70" y="13" width="%d" height="8" rx="4" fill="#FFFFFF" opacity="0.55"/>' % (s - 140)
    # corner ornaments inside the paper
    body += flat_heart(76, 80, 1.0, PINK) + flat_heart(s - 76, 80, 1.0, PINK)
    body += flat_sparkle(72, s - 88, 10, GOLD) + flat_sparkle(s - 72, s - 88, 10, GOLD)
    return document(s, s, body, defs)


def card():
    """A suit card: a blush backing with a soft outline and a shadow below (nine-sliced)."""
    s = 180
    defs = vgrad('card', [(0, '#FFFFFF'), (1, BLUSH)])
    body = '<rect x="6" y="14" width="%d" height="%d" rx="40" fill="%s" opacity="0.55"/>' % (s - 12, s - 18, OUTLINE)
    body += '<rect x="6" y="6" width="%d" height="%d" rx="40" fill="url(#card)" stroke="%s" stroke-width="5"/>' % (
        s - 12, s - 18, OUTLINE)
    body += '<rect x="40" y="14" width="%d" height="8" rx="4" fill="#FFFFFF" opacity="0.8"/>' % (s - 80)
    return document(s, s, body, defs)


def lock_badge():
    """A gold badge with a white padlock: the suit still needs videos."""
    body = '<circle cx="48" cy="52" r="40" fill="%s"/>' % GOLD_DARK
    body += '<circle cx="48" cy="48" r="40" fill="%s" stroke="%s" stroke-width="4"/>' % (GOLD, INK)
    body += '<path d="M34 30 Q48 16 62 30" fill="none" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round" opacity="0.5"/>'
    body += ('<path d="M36 44 L36 36 A12 12 0 0 1 60 36 L60 44" fill="none" stroke="%s" stroke-width="7" '
             'stroke-linecap="round"/>' % INK)
    body += '<rect x="28" y="42" width="40" height="32" rx="9" fill="#FFFFFF" stroke="%s" stroke-width="4"/>' % INK
    body += '<circle cx="48" cy="55" r="4.5" fill="%s"/><rect x="46" y="56" width="4" height="9" rx="2" fill="%s"/>' % (
        INK, INK)
    return document(96, 96, body)


def video_icon():
    """A little screen with a play mark, for the watch-a-video button."""
    body = '<rect x="6" y="12" width="60" height="46" rx="12" fill="#FFFFFF"/>'
    body += '<path d="M29 24 L49 35 L29 46 Z" fill="#7FB2E0" stroke="#7FB2E0" stroke-width="4" stroke-linejoin="round"/>'
    body += '<rect x="24" y="60" width="24" height="6" rx="3" fill="#FFFFFF"/>'
    return document(72, 72, body)


def wear_icon():
    """A dress with a sparkle, for the dress-this-suit button."""
    body = ('<path d="M27 10 L36 18 L45 10 L52 20 L45 28 L58 60 Q36 68 14 60 L27 28 L20 20 Z" fill="#FFFFFF" '
            'stroke="#FFFFFF" stroke-width="3" stroke-linejoin="round"/>')
    body += '<path d="M27 30 Q36 35 45 30" fill="none" stroke="%s" stroke-width="3.5" stroke-linecap="round"/>' % ROSE
    body += flat_sparkle(60, 14, 9, '#FFFFFF')
    return document(72, 72, body)


def progress_pill():
    """The plate under the progress text (nine-sliced)."""
    body = '<rect x="3" y="3" width="114" height="54" rx="27" fill="#FFFFFF" opacity="0.94" stroke="%s" stroke-width="3"/>' % PINK
    return document(120, 60, body)


def bookmark():
    """A ribbon bookmark hanging from the top edge of the page."""
    body = '<path d="M10 0 L80 0 L80 150 L45 122 L10 150 Z" fill="%s"/>' % ROSE_DARK
    body += '<path d="M6 0 L76 0 L76 146 L41 118 L6 146 Z" fill="%s" stroke="%s" stroke-width="4" stroke-linejoin="round"/>' % (
        ROSE, INK)
    body += '<path d="M18 0 L18 118" stroke="#FFFFFF" stroke-width="4" opacity="0.4"/>'
    body += flat_heart(41, 60, 1.1, '#FFFFFF')
    return document(86, 154, body)


# name -> (draw, sidecar or None)
PICTURES = {
    'page': (page, {'border': [110, 110, 110, 110]}),
    'card': (card, {'border': [56, 56, 56, 56]}),
    'lock': (lock_badge, None),
    'video': (video_icon, None),
    'wear': (wear_icon, None),
    'progress': (progress_pill, {'border': [30, 28, 30, 28]}),
    'bookmark': (bookmark, None),
}


if __name__ == '__main__':
    sys.exit(main(__doc__, OUT, lambda: picture_files(PICTURES)))
