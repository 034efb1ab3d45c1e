#!/usr/bin/env python3
"""Draws the game's application icon as SVG into content/art/resources/UI/Icon/.

A rose dress on a wooden hanger, on a blush tile with a gloss and a twinkle, in the
style of the shared UI pictures. Two drawings of the same motif:

- app.svg (256 px): the window icon, the scalable desktop icon and the large sizes;
- app_small.svg (32 px grid): the 16, 24 and 32 px desktop icons, with fewer and
  bolder shapes so the dress still reads at 16 px.

The content build renders app.svg to Resources/UI/Icon/app.png (the window icon);
the install step renders both into the hicolor sizes.

    python3 tools/ui_art/icon_art.py            # rewrite the pictures
    python3 tools/ui_art/icon_art.py --check    # exit 1 if a committed picture differs

Standard library only.
"""
import importlib.util
import os
import sys

from common import GOLD, PINK, RESOURCES, ROSE, document, main, picture_files, vgrad
# common has put tools/catalogue on the path
from svg import OUTLINE_INK, fmt, hexc, light_of, mix, outline_of, shade_of, smooth


def _shared_pictures():
    """tools/ui_art/generate.py, whose shape helpers the icon draws with (its module
    name is taken on the path by the catalogue's generator)."""
    spec = importlib.util.spec_from_file_location('ui_art_generate', os.path.join(os.path.dirname(__file__), 'generate.py'))
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


_ui = _shared_pictures()
BUTTER, circle, dress_d, path, rrect, sparkle_d = _ui.BUTTER, _ui.circle, _ui.dress_d, _ui.path, _ui.rrect, _ui.sparkle_d

OUT = os.path.join(RESOURCES, 'UI', 'Icon')
INK = hexc(OUTLINE_INK)
WOOD = mix('#C9946A', INK, 0.2)


def tile(s, inset, radius, line):
    """The blush tile: a shade lip, the face with its outline and a gloss band."""
    defs = vgrad('face', [(0, '#FFF6FA'), (1, '#F9CFDF')])
    w = s - 2 * inset
    body = (rrect(inset, inset + line, w, w - line, radius, mix(PINK, INK, 0.3)) +
            rrect(inset, inset, w, w - line, radius, 'url(#face)', mix(PINK, INK, 0.35), line) +
            rrect(inset + w * 0.16, inset + line * 1.8, w * 0.68, w * 0.07, w * 0.035, '#FFFFFF',
                  opacity=0.7))
    return defs, body


def dress_on_hanger(cx, hook_top, top, h, line):
    """Hook and bar of the hanger, then the dress hanging from it with a belt and a bow."""
    w = h * 0.62
    bar_y = top + h * 0.06
    hook = 'M%s %s Q%s %s %s %s Q%s %s %s %s L%s %s' % tuple(fmt(v) for v in (
        cx - h * 0.08, hook_top + h * 0.06, cx - h * 0.08, hook_top - h * 0.02, cx, hook_top - h * 0.02,
        cx + h * 0.08, hook_top - h * 0.02, cx + h * 0.06, hook_top + h * 0.08, cx, top - h * 0.02))
    bar = 'M%s %s L%s %s L%s %s' % tuple(fmt(v) for v in (
        cx - w * 0.62, bar_y + h * 0.1, cx, top - h * 0.02, cx + w * 0.62, bar_y + h * 0.1))
    belt_y = top + h * 0.36
    bow = smooth([(cx, belt_y, 'c'), (cx - w * 0.16, belt_y - h * 0.07), (cx - w * 0.2, belt_y + h * 0.05),
                  (cx, belt_y, 'c'), (cx + w * 0.2, belt_y + h * 0.05), (cx + w * 0.16, belt_y - h * 0.07)])
    return (path(hook, 'none', INK, line * 1.1) +
            path(bar, 'none', WOOD, line * 1.6) +
            path(dress_d(cx, top, h), ROSE, outline_of(ROSE), line) +
            # gloss on the skirt, shade rim along its hem
            path(smooth([(cx - w * 0.28, top + h * 0.55), (cx - w * 0.36, top + h * 0.76),
                         (cx - w * 0.33, top + h * 0.86)], closed=False), 'none', light_of(ROSE), line * 1.1,
                 0.9) +
            path(smooth([(cx - w * 0.42, top + h * 0.93), (cx, top + h * 0.9), (cx + w * 0.42, top + h * 0.93)],
                        closed=False), 'none', shade_of(ROSE), line * 0.9, 0.8) +
            path('M%s %s L%s %s' % tuple(fmt(v) for v in (cx - w * 0.15, belt_y, cx + w * 0.15, belt_y)),
                 'none', outline_of(ROSE), line * 0.8) +
            path(bow, PINK, outline_of(PINK), line * 0.7) +
            circle(cx, belt_y, h * 0.03, GOLD, outline_of(GOLD), line * 0.5))


def app_icon():
    s = 256
    defs, body = tile(s, 12, 60, 7)
    body += dress_on_hanger(128, 38, 74, 148, 5.5)
    body += path(sparkle_d(198, 70, 26), BUTTER, GOLD, 3)
    body += path(sparkle_d(62, 190, 13), '#FFFFFF', GOLD, 2)
    return document(s, s, body, defs)


def app_icon_small():
    """The same motif on a 32 px grid: no bow, gloss or second twinkle; lines of whole pixels."""
    s = 32
    defs, body = tile(s, 1, 8, 1.5)
    cx, top, h = 16, 10.5, 19
    w = h * 0.62
    body += path('M%s %s L%s %s L%s %s' % tuple(fmt(v) for v in (cx - w * 0.62, top + 2.6, cx, top - 0.6,
                                                                 cx + w * 0.62, top + 2.6)),
                 'none', WOOD, 2)
    body += path('M%s %s Q%s %s %s %s Q%s %s %s %s' % tuple(fmt(v) for v in (
        cx - 1.6, 6.5, cx - 1.6, 4, cx, 4, cx + 1.6, 4, cx, top - 0.6)), 'none', INK, 1.3)
    body += path(dress_d(cx, top, h), ROSE, outline_of(ROSE), 1.3)
    body += path('M%s %s L%s %s' % tuple(fmt(v) for v in (cx - 2, top + h * 0.36, cx + 2, top + h * 0.36)),
                 'none', outline_of(ROSE), 1.2)
    body += path(sparkle_d(25.5, 8, 4.2), BUTTER, GOLD, 0.8)
    return document(s, s, body, defs)


PICTURES = {
    'app': (app_icon, None),
    'app_small': (app_icon_small, None),
}


if __name__ == '__main__':
    sys.exit(main(__doc__, OUT, lambda: picture_files(PICTURES)))
