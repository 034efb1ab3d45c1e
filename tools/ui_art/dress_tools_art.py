"""The dress screen's tool bar buttons (Dress/Tools/): undo, redo, a random
look, copying and pasting a look code. Round candy buttons like the menu's,
with white line icons; written by tools/ui_art/generate.py."""
from common import BLUE, GOLD, INK, LAVENDER, LAVENDER_DARK, round_button

BLUE_DARK = '#78A6D2'
GOLD_DARK = '#D5AE4F'
LINE = 'fill="none" stroke="#FFFFFF" stroke-width="9" stroke-linecap="round" stroke-linejoin="round"'


def turn_arrow(mirror):
    # a hooked arrow: back (undo) or, mirrored, forward (redo)
    icon = ('<path d="M44 58 L86 58 Q104 58 104 78 Q104 96 86 96 L56 96" %s/>' % LINE
            + '<path d="M56 40 L38 58 L56 76" %s/>' % LINE)
    if mirror:
        icon = '<g transform="translate(130 0) scale(-1 1)">%s</g>' % icon
    return round_button(130, BLUE, BLUE_DARK, icon)


def random_icon():
    # a tilted die with a sparkle: a surprise look
    pips = ''.join('<circle cx="%d" cy="%d" r="6" fill="%s"/>' % (x, y, GOLD_DARK)
                   for x, y in ((50, 56), (65, 71), (80, 86), (50, 86), (80, 56)))
    icon = ('<g transform="rotate(-12 65 71)"><rect x="34" y="40" width="62" height="62" rx="14" fill="#FFFFFF" '
            'stroke="%s" stroke-width="4"/>%s</g>' % (INK, pips)
            + '<path d="M100 24 l4 10 10 4 -10 4 -4 10 -4 -10 -10 -4 10 -4 z" fill="#FFFFFF"/>')
    return round_button(130, GOLD, GOLD_DARK, icon)


def sheet(x, y):
    return ('<rect x="%d" y="%d" width="40" height="50" rx="8" fill="#FFFFFF" stroke="%s" stroke-width="4"/>' % (x, y, INK)
            + ''.join('<path d="M%d %d L%d %d" stroke="%s" stroke-width="4" stroke-linecap="round"/>'
                      % (x + 9, y + 14 + 10 * i, x + 31 - 8 * (i == 2), y + 14 + 10 * i, LAVENDER_DARK) for i in range(3)))


def copy_icon():
    # two sheets of code, one over the other
    return round_button(130, LAVENDER, LAVENDER_DARK, sheet(36, 32) + sheet(54, 50))


def paste_icon():
    # a clipboard with a sheet of code on it
    icon = ('<rect x="36" y="34" width="58" height="70" rx="10" fill="%s" stroke="#FFFFFF" stroke-width="6"/>' % LAVENDER_DARK
            + '<rect x="51" y="26" width="28" height="16" rx="6" fill="#FFFFFF"/>'
            + sheet(45, 48))
    return round_button(130, LAVENDER, LAVENDER_DARK, icon)


OWN = {
    'undo': lambda: turn_arrow(False),
    'redo': lambda: turn_arrow(True),
    'random': random_icon,
    'copy': copy_icon,
    'paste': paste_icon,
}
PICTURES = {'Dress/Tools/' + name: (lambda draw=draw: (draw(), None)) for name, draw in OWN.items()}
