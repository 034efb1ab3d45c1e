"""What the UI art scripts share: the SVG document and gradients, the screens'
palette, the shapes (rounded rectangles, circles, paths, lettering, twinkles,
stars, hearts, a little dress), the candy buttons, tabs and fold handle that the
dress and room screens both draw, and the command line that writes the pictures
or checks them.

Standard library only (plus tools/catalogue/svg.py, put on the path here).
"""
import argparse
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))
RESOURCES = os.path.join(REPO, 'content', 'art', 'resources')
sys.path.insert(0, os.path.join(REPO, 'tools', 'catalogue'))

from svg import fmt, heart_d, light_of, outline_of, poly, smooth, star_pts  # noqa: E402

# The screens' palette. The shared UI pictures (generate.py) outline in the
# catalogue's darker ink instead of INK.
INK = '#96516F'             # outlines of screen pictures
OUTLINE = '#C3839C'         # soft outlines, frames
TEXT = '#6B4A5A'
PINK = '#F7A6C0'
ROSE = '#F47A9E'
ROSE_DARK = '#C46586'
BLUSH = '#FBE3EE'
LILAC = '#EFE8FB'
LAVENDER = '#C8B6F0'
LAVENDER_DARK = '#B9A6D8'   # shade under lavender buttons
SKY = '#CDEBFA'
BLUE = '#9ACBF3'
CREAM = '#FFF3DA'
GOLD = '#F7D67A'
PAPER = '#FFFCF8'


# ----------------------------------------------------------------- SVG basics
def document(width, height, body, defs=''):
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
            '%s%s</svg>\n' % (width, height, width, height,
                              '<defs>%s</defs>' % defs if defs else '', body))


def _stops(stops):
    return ''.join('<stop offset="%s" stop-color="%s"%s/>' % (
        fmt(o), c, ' stop-opacity="%s"' % fmt(a[0]) if a else '') for o, c, *a in stops)


def vgrad(gid, stops):
    """Vertical gradient, stops as (offset 0..1, colour[, opacity])."""
    return '<linearGradient id="%s" x1="0" y1="0" x2="0" y2="1">%s</linearGradient>' % (gid, _stops(stops))


def rgrad(gid, stops):
    return '<radialGradient id="%s" cx="0.5" cy="0.5" r="0.5">%s</radialGradient>' % (gid, _stops(stops))


# ----------------------------------------------------------------- shapes
FONT = "'Noto Sans CJK SC', 'Noto Sans', sans-serif"


def rrect(x, y, w, h, r, fill, stroke=None, width=0, opacity=None, extra=''):
    a = '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s"' % tuple(
        fmt(v) if not isinstance(v, str) else v for v in (x, y, w, h, r, fill))
    if stroke:
        a += ' stroke="%s" stroke-width="%s"' % (stroke, fmt(width))
    if opacity is not None:
        a += ' opacity="%s"' % fmt(opacity)
    return a + extra + '/>'


def circle(cx, cy, r, fill, stroke=None, width=0, opacity=None):
    a = '<circle cx="%s" cy="%s" r="%s" fill="%s"' % (fmt(cx), fmt(cy), fmt(r), fill)
    if stroke:
        a += ' stroke="%s" stroke-width="%s"' % (stroke, fmt(width))
    if opacity is not None:
        a += ' opacity="%s"' % fmt(opacity)
    return a + '/>'


def path(d, fill, stroke=None, width=0, opacity=None, extra=''):
    a = '<path d="%s" fill="%s"' % (d, fill)
    if stroke:
        a += ' stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (stroke, fmt(width))
    if opacity is not None:
        a += ' opacity="%s"' % fmt(opacity)
    return a + extra + '/>'


def text(x, y, s, size, fill, weight='bold', anchor='middle', stroke=None, width=0, spacing=0, opacity=None):
    a = ('<text x="%s" y="%s" font-family="%s" font-size="%s" font-weight="%s" text-anchor="%s" fill="%s"'
         % (fmt(x), fmt(y), FONT, fmt(size), weight, anchor, fill))
    if stroke:
        a += (' stroke="%s" stroke-width="%s" stroke-linejoin="round" paint-order="stroke"'
              % (stroke, fmt(width)))
    if spacing:
        a += ' letter-spacing="%s"' % fmt(spacing)
    if opacity is not None:
        a += ' opacity="%s"' % fmt(opacity)
    return a + '>%s</text>' % s


def sparkle_d(cx, cy, r, thin=0.22):
    """Four-pointed twinkle."""
    pts = []
    for i in range(8):
        a = -math.pi / 2 + math.pi * i / 4
        rr = r if i % 2 == 0 else r * thin
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return poly(pts)


def star(cx, cy, r, fill=GOLD, rot=0.0):
    return path(smooth([(*p, 'c') for p in star_pts(cx, cy, r, r * 0.5, rot=-math.pi / 2 + rot)]),
                fill, outline_of(fill), max(2, r * 0.12))


def heart(cx, cy, s, fill=PINK, outline=True, opacity=None):
    return path(heart_d(cx, cy, s), fill, outline_of(fill) if outline else None, max(2, s * 0.12), opacity)


def dress_d(cx, top, h):
    """A little dress: bodice and a flared skirt, h tall."""
    w = h * 0.62
    return smooth([
        (cx - w * 0.16, top, 'c'), (cx - w * 0.05, top + h * 0.07), (cx + w * 0.05, top + h * 0.07),
        (cx + w * 0.16, top, 'c'), (cx + w * 0.22, top + h * 0.2), (cx + w * 0.14, top + h * 0.36, 'c'),
        (cx + w * 0.42, top + h * 0.8), (cx + w * 0.5, top + h, 'c'), (cx, top + h * 0.96),
        (cx - w * 0.5, top + h, 'c'), (cx - w * 0.42, top + h * 0.8), (cx - w * 0.14, top + h * 0.36, 'c'),
        (cx - w * 0.22, top + h * 0.2)])


def dress(cx, top, h, fill):
    w = h * 0.62
    belt_y = top + h * 0.36
    return (path(dress_d(cx, top, h), fill, outline_of(fill), max(2.5, h * 0.03)) +
            path('M%s %s L%s %s' % (fmt(cx - w * 0.15), fmt(belt_y), fmt(cx + w * 0.15), fmt(belt_y)),
                 'none', outline_of(fill), max(2, h * 0.025)) +
            path(smooth([(cx - w * 0.3, top + h * 0.62), (cx - w * 0.36, top + h * 0.85), (cx - w * 0.3, top + h * 0.9)],
                        closed=False), 'none', light_of(fill), max(2, h * 0.03), 0.9))


# ----------------------------------------------------------------- flat ornaments and plates
def flat_heart(x, y, s, fill, stroke=None, opacity=1.0):
    """A small heart without an outline (or a thin one) centred on (x, y), s times its 32-pixel size."""
    d = 'M0 9 C-16 -4 -10 -18 0 -9 C10 -18 16 -4 0 9 Z'
    extra = ' stroke="%s" stroke-width="%g" stroke-linejoin="round"' % (stroke, 2.5 / s) if stroke else ''
    if opacity != 1.0:
        extra += ' opacity="%g"' % opacity
    return '<path transform="translate(%g %g) scale(%g)" d="%s" fill="%s"%s/>' % (x, y, s, d, fill, extra)


def flat_sparkle(x, y, r, fill, opacity=1.0):
    """A four-pointed twinkle of radius r, filled, without an outline."""
    k = r * 0.28
    d = 'M%g %g L%g %g L%g %g L%g %g L%g %g L%g %g L%g %g L%g %g Z' % (
        x, y - r, x + k, y - k, x + r, y, x + k, y + k, x, y + r, x - k, y + k, x - r, y, x - k, y - k)
    return '<path d="%s" fill="%s" opacity="%g"/>' % (d, fill, opacity)


def raised_plate(x, y, w, h, r, face, rim, rim_width, shadow, drop, shadow_opacity=1.0):
    """A rounded plate on its shadow: the shadow `drop` pixels lower, then the face with its rim."""
    fade = ' opacity="%g"' % shadow_opacity if shadow_opacity != 1.0 else ''
    return ('<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s"%s/>' % (
        fmt(x), fmt(y + drop), fmt(w), fmt(h), fmt(r), shadow, fade) +
            '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s" stroke="%s" stroke-width="%s"/>' % (
        fmt(x), fmt(y), fmt(w), fmt(h), fmt(r), face, rim, fmt(rim_width)))


def gloss(x, y, w, h, fill='#FFFFFF', opacity=1.0):
    """The shine along the top of a plate."""
    return '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s" opacity="%g"/>' % (
        fmt(x), fmt(y), fmt(w), fmt(h), fmt(h / 2), fill, opacity)


# ----------------------------------------------------------------- screen widgets
def round_button(size, face, shade, icon):
    """A round candy button: shadow, face with outline, gloss, then the icon."""
    c = size / 2
    r = c - 6
    return document(
        size, size,
        '<circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (c, c + 5, r, shade)
        + '<circle cx="%g" cy="%g" r="%g" fill="%s" stroke="%s" stroke-width="4"/>' % (c, c, r, face, INK)
        + '<path d="M%g %g Q%g %g %g %g" fill="none" stroke="#FFFFFF" stroke-width="7" stroke-linecap="round" opacity="0.45"/>'
        % (c - r * 0.62, c - r * 0.45, c, c - r * 0.95, c + r * 0.62, c - r * 0.45)
        + icon)


def book_button(shade):
    """The menu button that opens the suit book: an open book with a heart."""
    icon = ('<path d="M34 44 Q52 36 65 46 L65 98 Q52 88 34 96 Z" fill="#FFFFFF" stroke="%s" stroke-width="4" stroke-linejoin="round"/>'
            '<path d="M96 44 Q78 36 65 46 L65 98 Q78 88 96 96 Z" fill="#FFFFFF" stroke="%s" stroke-width="4" stroke-linejoin="round"/>'
            '<path d="M65 58 C57 50 50 60 65 72 C80 60 73 50 65 58 Z" fill="%s"/>' % (INK, INK, ROSE))
    return round_button(130, GOLD, shade, icon)


def music_button():
    icon = ('<path d="M54 88 L54 42 L92 34 L92 80" fill="none" stroke="#FFFFFF" stroke-width="7" stroke-linejoin="round"/>'
            '<ellipse cx="46" cy="88" rx="11" ry="9" fill="#FFFFFF"/><ellipse cx="84" cy="80" rx="11" ry="9" fill="#FFFFFF"/>')
    return round_button(130, LAVENDER, LAVENDER_DARK, icon)


def music_off():
    """The stroke laid over the music button while music is off."""
    return document(130, 130, '<path d="M30 30 L100 100" stroke="%s" stroke-width="16" stroke-linecap="round"/>' % INK
                    + '<path d="M30 30 L100 100" stroke="#FFFFFF" stroke-width="8" stroke-linecap="round"/>')


def tab_bg():
    """A category tab at rest."""
    return document(116, 116, '<rect x="6" y="10" width="104" height="100" rx="30" fill="#E1D3EE"/>'
                    '<rect x="6" y="6" width="104" height="100" rx="30" fill="%s" stroke="#D8CCE4" stroke-width="4"/>'
                    % LILAC)


def tab_select(face, shade, gloss_opacity):
    """The chosen category tab: a larger candy face over a shade, with a gloss."""
    return document(116, 116, '<rect x="4" y="10" width="108" height="102" rx="32" fill="%s"/>' % shade
                    + '<rect x="4" y="4" width="108" height="102" rx="32" fill="%s" stroke="%s" stroke-width="4"/>'
                    % (face, INK)
                    + '<rect x="20" y="12" width="76" height="14" rx="7" fill="#FFFFFF" opacity="%g"/>'
                    % gloss_opacity)


def flex_handle():
    """The handle that folds the catalogue away (nine-sliced)."""
    return document(150, 76, '<rect x="3" y="8" width="144" height="65" rx="32" fill="%s"/>' % LAVENDER_DARK
                    + '<rect x="3" y="3" width="144" height="65" rx="32" fill="%s" stroke="%s" stroke-width="4"/>'
                    % (LAVENDER, INK)
                    + '<rect x="20" y="10" width="110" height="12" rx="6" fill="#FFFFFF" opacity="0.45"/>')


def arrow(direction):
    """A double chevron pointing 'right' (fold away) or 'left' (bring back)."""
    if direction == 'right':
        d = 'M16 10 L34 28 L16 46 M36 10 L54 28 L36 46'
    else:
        d = 'M34 10 L16 28 L34 46 M54 10 L36 28 L54 46'
    return document(70, 56, '<path d="%s" fill="none" stroke="#FFFFFF" stroke-width="8" stroke-linecap="round" '
                    'stroke-linejoin="round"/>' % d)


# ----------------------------------------------------------------- command line
def picture_files(pictures):
    """(file name, text) for a table of name -> (draw, nine-slice sidecar or None)."""
    for name, (draw, sidecar) in pictures.items():
        yield name + '.svg', draw()
        if sidecar:
            yield name + '.json', json.dumps(sidecar) + '\n'


def main(description, default_out, files):
    """Writes the (relative path, text) pairs that files() yields under the output
    folder, or with --check only reports which differ (exit 1)."""
    ap = argparse.ArgumentParser(description=description.splitlines()[0])
    ap.add_argument('--out', default=default_out)
    ap.add_argument('--check', action='store_true', help='compare instead of writing')
    args = ap.parse_args()
    stale = []
    for rel, text in files():
        target = os.path.join(args.out, rel)
        data = text.encode('utf-8')
        try:
            with open(target, 'rb') as f:
                same = f.read() == data
        except OSError:
            same = False
        if same:
            continue
        if args.check:
            stale.append(rel)
            continue
        os.makedirs(os.path.dirname(target), exist_ok=True)
        with open(target, 'wb') as f:
            f.write(data)
    if stale:
        script = os.path.relpath(os.path.abspath(sys.argv[0]), REPO)
        print('out of date (run %s): %s' % (script, ', '.join(stale)), file=sys.stderr)
        return 1
    return 0
