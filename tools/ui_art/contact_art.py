"""Pictures of the community contact panel, drawn as SVG into content/art/resources/:
the channel icons the contact table names (Sprite/contact_*) and the title
screen's round contact button (UI/Contact/button).

generate.py writes them with the shared UI pictures (one table, PICTURES:
name -> draw, each draw returning the SVG text and a nine-slice sidecar or None).
"""
from common import BLUE, GOLD, LAVENDER, PINK, ROSE, SKY, circle, document, heart, path, rrect, sparkle_d
from svg import mix, outline_of, shade_of

MINT = '#9ED9BC'
PEACH = '#FFC29E'
WHITE = '#FFFFFF'


def badge(size, face, icon):
    """A round candy badge: a shade below, the face with its outline, a gloss
    arc at the top, then the white icon drawn over it."""
    c = size / 2
    r = c - 6
    o = outline_of(face)
    return document(size, size,
                    circle(c, c + 5, r, shade_of(mix(face, '#7A4A6A', 0.15))) +
                    circle(c, c, r, face, o, 4) +
                    path('M%g %g Q%g %g %g %g' % (c - r * 0.6, c - r * 0.5, c, c - r * 0.95, c + r * 0.6, c - r * 0.5),
                         'none', WHITE, 6, 0.45) +
                    icon(c, o))


# ----------------------------------------------------------------- channel icons (120 x 120)
def forum(c, o):
    """Two speech bubbles: the players' forum."""
    back = 'M%g %g h34 q10 0 10 10 v18 q0 10 -10 10 h-4 l2 10 -12 -10 h-20 q-10 0 -10 -10 v-18 q0 -10 10 -10 z' % (
        c - 6, c - 30)
    front = 'M%g %g h38 q10 0 10 10 v20 q0 10 -10 10 h-24 l-12 10 2 -10 h-4 q-10 0 -10 -10 v-20 q0 -10 10 -10 z' % (
        c - 34, c - 10)
    return (path(back, mix(BLUE, WHITE, 0.55), o, 4) + path(front, WHITE, o, 4) +
            circle(c - 24, c + 5, 3.5, o) + circle(c - 13, c + 5, 3.5, o) + circle(c - 2, c + 5, 3.5, o))


def mail(c, o):
    """An envelope sealed with a heart."""
    return (rrect(c - 34, c - 22, 68, 46, 9, WHITE, o, 4) +
            path('M%g %g L%g %g L%g %g' % (c - 32, c - 18, c, c + 6, c + 32, c - 18), 'none', o, 4) +
            heart(c, c + 8, 12, ROSE))


def group(c, o):
    """Three friends side by side: the players' chat group."""
    def person(x, y, s, fill):
        return (circle(x, y - 12 * s, 9 * s, fill, o, 3.5) +
                path('M%g %g q%g %g %g 0 z' % (x - 16 * s, y + 16 * s, 16 * s, -30 * s, 32 * s), fill, o, 3.5))
    return (person(c - 23, c + 6, 0.95, mix(LAVENDER, WHITE, 0.5)) + person(c + 23, c + 6, 0.95, mix(PINK, WHITE, 0.5)) +
            person(c, c + 10, 1.2, WHITE))


def website(c, o):
    """A little house with a heart window: the game's home page."""
    return (path('M%g %g L%g %g L%g %g Z' % (c - 34, c - 2, c, c - 32, c + 34, c - 2), WHITE, o, 4) +
            rrect(c - 26, c - 6, 52, 38, 6, WHITE, o, 4) +
            rrect(c + 8, c + 10, 12, 22, 4, mix(GOLD, WHITE, 0.2), o, 3) +
            heart(c - 10, c + 10, 10, ROSE))


def video(c, o):
    """A screen with a play mark: the video channel."""
    return (rrect(c - 34, c - 24, 68, 46, 12, WHITE, o, 4) +
            path('M%g %g L%g %g L%g %g Z' % (c - 9, c - 12, c + 13, c - 1, c - 9, c + 10), ROSE, outline_of(ROSE), 3) +
            rrect(c - 14, c + 26, 28, 6, 3, WHITE, o, 2))


def gallery(c, o):
    """A picture frame holding a dress: the fan-art gallery."""
    dress = ('M%g %g l6 5 6 -5 4 8 -4 5 8 20 q-14 5 -28 0 l8 -20 -4 -5 z' % (c - 6, c - 18))
    return (rrect(c - 32, c - 30, 64, 60, 8, WHITE, o, 4) +
            rrect(c - 24, c - 22, 48, 44, 4, mix(SKY, WHITE, 0.3), o, 2.5) +
            path(dress, PINK, outline_of(PINK), 2.5) +
            path(sparkle_d(c + 16, c - 12, 7), GOLD))


# ----------------------------------------------------------------- the title screen's button (150 x 150)
def contact_button():
    """A rose candy button with a speech bubble holding a heart."""
    def icon(c, o):
        bubble = ('M%g %g h44 q14 0 14 14 v26 q0 14 -14 14 h-22 l-16 14 3 -14 h-9 q-14 0 -14 -14 v-26 q0 -14 14 -14 z'
                  % (c - 22, c - 34))
        return (path(bubble, WHITE, o, 5) + heart(c, c - 7, 16, ROSE) +
                path(sparkle_d(c + 40, c - 36, 11), GOLD, outline_of(GOLD), 2))
    return badge(150, ROSE, icon)


PICTURES = {
    'Sprite/contact_forum': lambda: (badge(120, BLUE, forum), None),
    'Sprite/contact_mail': lambda: (badge(120, ROSE, mail), None),
    'Sprite/contact_group': lambda: (badge(120, LAVENDER, group), None),
    'Sprite/contact_web': lambda: (badge(120, MINT, website), None),
    'Sprite/contact_video': lambda: (badge(120, PEACH, video), None),
    'Sprite/contact_gallery': lambda: (badge(120, PINK, gallery), None),
    'UI/Contact/button': lambda: (contact_button(), None),
}
