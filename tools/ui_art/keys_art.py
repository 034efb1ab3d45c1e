"""Pictures of the dress screen's keyboard and doll picture: the focus frame
that follows the keyboard (UI/Keys/focus), the key caps of the shortcuts window
(UI/Keys/cap) and the Export button that saves the doll's picture
(UI/Keys/export).

generate.py writes them with the shared UI pictures (one table, PICTURES:
name -> draw, each draw returning the SVG text and a nine-slice sidecar or None).
"""
from common import BLUE, GOLD, INK, PAPER, ROSE, circle, document, dress, path, rrect, round_button, sparkle_d
from svg import mix, shade_of

WHITE = '#FFFFFF'


def focus_frame():
    """A blue ring (the selected items' frames are rose) with a white inner line
    and a soft glow outside, open in the middle so the focused tab or item shows
    through; nine-sliced."""
    w = h = 120
    ring = mix(BLUE, INK, 0.45)
    body = (rrect(3, 3, w - 6, h - 6, 34, 'none', mix(BLUE, WHITE, 0.3), 7, opacity=0.9) +
            rrect(8, 8, w - 16, h - 16, 29, 'none', ring, 7) +
            rrect(13, 13, w - 26, h - 26, 24, 'none', WHITE, 3, opacity=0.9) +
            path(sparkle_d(w - 16, 16, 11), GOLD, mix(GOLD, INK, 0.45), 2))
    return document(w, h, body), {'border': [40, 40, 40, 40]}


def key_cap():
    """A key of the keyboard: a paper face on a shade, with a gloss; nine-sliced."""
    w, h = 120, 96
    rim = mix(BLUE, INK, 0.35)
    body = (rrect(3, 9, w - 6, h - 12, 22, shade_of(mix(BLUE, WHITE, 0.4))) +
            rrect(3, 3, w - 6, h - 14, 22, PAPER, rim, 4) +
            rrect(18, 10, w - 36, 8, 4, WHITE, opacity=0.8))
    return document(w, h, body), {'border': [34, 34, 34, 34]}


def export_button():
    """The doll's picture: a framed little dress with an arrow into the tray below."""
    c = 65
    icon = (rrect(c - 30, 30, 60, 54, 10, WHITE, INK, 4) +
            dress(c, 38, 38, ROSE) +
            path('M%g 88 L%g 102 M%g 96 L%g 102 L%g 96' % (c, c, c - 7, c, c + 7), 'none', WHITE, 6) +
            circle(c + 27, 34, 5, GOLD))
    return round_button(130, BLUE, shade_of(BLUE), icon), None


PICTURES = {
    'UI/Keys/focus': focus_frame,
    'UI/Keys/cap': key_cap,
    'UI/Keys/export': export_button,
}
