"""Pictures of the cross-promotion module, drawn as SVG: the studio's game icons
for the archive "matrix_icon" (content/art/thumb/matrix_icon/, named by game
key) and the panel's own pictures under content/art/resources/Matrix/UI/ (the
card, the icon strip, the icon frame and its highlight, the store and close
buttons, a picture of each promoted game and the promotion button's own face).

generate.py writes them with the shared UI pictures (one table, PICTURES:
name -> draw, each draw returning the SVG text and a nine-slice sidecar or None;
names are paths under content/art/resources, so the icons' start with "../thumb/").
"""
from common import (BLUE, BLUSH, GOLD, LAVENDER, LILAC, PAPER, PINK, ROSE, SKY, circle, document, heart, path, rrect,
                    sparkle_d, vgrad)
from svg import mix, outline_of, shade_of, smooth

WHITE = '#FFFFFF'
MINT = '#9ED9BC'
MINT_LIGHT = '#DDF3E7'
PEACH = '#FFC29E'
BROWN = '#C9946A'

# The games the desktop bundle promotes: key -> (backdrop top, backdrop bottom).
GAMES = {
    'PetalPaws': ('#FFD9E6', PINK),
    'CozyCottage': (MINT_LIGHT, MINT),
    'CandyCafe': ('#F3EBFF', LAVENDER),
}


def glint(x, y, r, fill=WHITE, opacity=1.0):
    return path(sparkle_d(x, y, r), fill, opacity=opacity)


# ----------------------------------------------------------------- the games' motifs, drawn about (cx, cy) at scale s
def puppy(cx, cy, s):
    """A round puppy face with floppy ears and a bow."""
    fur, ear = '#FFF4E8', '#E2B48C'
    o = outline_of(ear)
    left_ear = smooth([(cx - 44 * s, cy - 34 * s), (cx - 70 * s, cy - 10 * s), (cx - 66 * s, cy + 34 * s),
                       (cx - 44 * s, cy + 30 * s), (cx - 30 * s, cy - 10 * s)])
    right_ear = smooth([(cx + 44 * s, cy - 34 * s), (cx + 70 * s, cy - 10 * s), (cx + 66 * s, cy + 34 * s),
                        (cx + 44 * s, cy + 30 * s), (cx + 30 * s, cy - 10 * s)])
    bow = 'M%g %g l%g %g v%g z M%g %g l%g %g v%g z' % (cx, cy - 44 * s, -22 * s, -12 * s, 24 * s,
                                                       cx, cy - 44 * s, 22 * s, -12 * s, 24 * s)
    return (path(left_ear, ear, o, 4 * s) + path(right_ear, ear, o, 4 * s) +
            circle(cx, cy, 50 * s, fur, o, 4 * s) +
            circle(cx - 28 * s, cy + 14 * s, 9 * s, '#FFC4D4', opacity=0.8) +
            circle(cx + 28 * s, cy + 14 * s, 9 * s, '#FFC4D4', opacity=0.8) +
            circle(cx - 18 * s, cy - 4 * s, 6 * s, '#4A3048') + circle(cx + 18 * s, cy - 4 * s, 6 * s, '#4A3048') +
            circle(cx - 16 * s, cy - 6 * s, 2 * s, WHITE) + circle(cx + 20 * s, cy - 6 * s, 2 * s, WHITE) +
            path('M%g %g q%g %g %g 0 q%g %g %g 0' % (cx - 8 * s, cy + 14 * s, 4 * s, 6 * s, 8 * s, 4 * s, 6 * s, 8 * s),
                 'none', '#4A3048', 3 * s) +
            rrect(cx - 7 * s, cy + 4 * s, 14 * s, 9 * s, 4.5 * s, '#4A3048') +
            path(bow, ROSE, outline_of(ROSE), 3 * s) +
            circle(cx, cy - 44 * s, 6 * s, ROSE, outline_of(ROSE), 3 * s))


def cottage(cx, cy, s):
    """A little cottage with a heart window, a round door and a puff of smoke."""
    wall, roof = '#FFF6EC', ROSE
    o = outline_of(PEACH)
    return (rrect(cx + 22 * s, cy - 62 * s, 16 * s, 34 * s, 4 * s, mix(BROWN, WHITE, 0.3), o, 3.5 * s) +
            circle(cx + 34 * s, cy - 76 * s, 9 * s, WHITE, opacity=0.9) + circle(cx + 46 * s, cy - 88 * s, 7 * s, WHITE, opacity=0.8) +
            rrect(cx - 50 * s, cy - 14 * s, 100 * s, 70 * s, 10 * s, wall, o, 4 * s) +
            path('M%g %g L%g %g L%g %g Z' % (cx - 64 * s, cy - 8 * s, cx, cy - 62 * s, cx + 64 * s, cy - 8 * s),
                 roof, outline_of(roof), 4 * s) +
            path('M%g %g q%g %g %g 0 v%g h%g z' % (cx - 14 * s, cy + 56 * s, 14 * s, -40 * s, 28 * s, 0, -28 * s),
                 mix(BROWN, WHITE, 0.15), outline_of(BROWN), 3.5 * s) +
            circle(cx + 8 * s, cy + 38 * s, 2.5 * s, GOLD) +
            rrect(cx - 42 * s, cy + 2 * s, 22 * s, 22 * s, 5 * s, SKY, o, 3 * s) +
            heart(cx + 32 * s, cy + 12 * s, 11 * s, ROSE))


def cupcake(cx, cy, s):
    """A cupcake: a striped cup, a swirl of frosting, sprinkles and a cherry."""
    cup, cream = PEACH, '#FFE3EE'
    o = outline_of(cup)
    cup_d = 'M%g %g L%g %g L%g %g L%g %g Z' % (cx - 42 * s, cy, cx + 42 * s, cy, cx + 30 * s, cy + 52 * s,
                                              cx - 30 * s, cy + 52 * s)
    stripes = ''.join(path('M%g %g L%g %g' % (cx + dx * s, cy + 4 * s, cx + dx * 0.72 * s, cy + 48 * s), 'none',
                           mix(cup, WHITE, 0.45), 5 * s) for dx in (-24, -8, 8, 24))
    swirl = smooth([(cx - 50 * s, cy + 2 * s), (cx - 44 * s, cy - 24 * s), (cx - 20 * s, cy - 30 * s),
                    (cx - 10 * s, cy - 52 * s), (cx + 14 * s, cy - 54 * s), (cx + 22 * s, cy - 32 * s),
                    (cx + 46 * s, cy - 24 * s), (cx + 50 * s, cy + 2 * s)])
    sprinkles = ''.join(rrect(cx + x * s, cy + y * s, 10 * s, 4 * s, 2 * s, colour,
                              extra=' transform="rotate(%d %g %g)"' % (a, cx + x * s, cy + y * s))
                        for x, y, a, colour in ((-30, -14, 30, BLUE), (-6, -34, -20, GOLD), (16, -18, 50, MINT),
                                                (-16, -8, -40, ROSE), (26, -6, 10, LAVENDER)))
    return (path(cup_d, cup, o, 4 * s) + stripes +
            path(swirl, cream, outline_of(PINK), 4 * s) + sprinkles +
            circle(cx + 4 * s, cy - 62 * s, 11 * s, '#E94F7E', outline_of('#E94F7E'), 3 * s) +
            path('M%g %g q%g %g %g %g' % (cx + 6 * s, cy - 72 * s, 4 * s, -10 * s, 14 * s, -14 * s), 'none',
                 outline_of(MINT), 3 * s) +
            circle(cx, cy - 66 * s, 3 * s, WHITE, opacity=0.8))


MOTIFS = {'PetalPaws': puppy, 'CozyCottage': cottage, 'CandyCafe': cupcake}


# ----------------------------------------------------------------- the icons (archive "matrix_icon")
def game_icon(key):
    """A rounded-square app icon: the game's backdrop, its motif, twinkles."""
    top, bottom = GAMES[key]
    s = 200
    defs = vgrad('bg', [(0, top), (1, bottom)])
    body = (rrect(6, 10, s - 12, s - 12, 44, shade_of(bottom)) +
            rrect(6, 6, s - 12, s - 12, 44, 'url(#bg)', outline_of(bottom), 5) +
            rrect(30, 14, s - 60, 12, 6, WHITE, opacity=0.5) +
            MOTIFS[key](100, 110, 0.95) +
            glint(40, 50, 10) + glint(160, 156, 8, opacity=0.8))
    return document(s, s, body, defs)


# ----------------------------------------------------------------- a picture of each game for its detail view
def game_picture(key):
    """The game's scene: its backdrop with soft hills and bubbles, the motif
    large in the middle, two smaller ones beside it, twinkles around."""
    top, bottom = GAMES[key]
    w, h = 560, 400
    defs = vgrad('sky', [(0, mix(top, WHITE, 0.3)), (1, top)]) + vgrad('hill', [(0, bottom), (1, mix(bottom, WHITE, 0.2))])
    body = rrect(4, 4, w - 8, h - 8, 48, 'url(#sky)', outline_of(bottom), 5)
    body += '<clipPath id="inside"><rect x="8" y="8" width="%d" height="%d" rx="44"/></clipPath>' % (w - 16, h - 16)
    hills = (path('M0 300 Q140 240 280 290 T560 280 V400 H0 Z', 'url(#hill)', opacity=0.9) +
             path('M0 340 Q160 300 320 336 T560 330 V400 H0 Z', mix(bottom, WHITE, 0.45)))
    bubbles = ''.join(circle(x, y, r, WHITE, opacity=0.45) for x, y, r in
                      ((70, 80, 26), (120, 150, 14), (480, 90, 30), (430, 170, 12), (300, 60, 10)))
    body += '<g clip-path="url(#inside)">%s%s</g>' % (bubbles, hills)
    motif = MOTIFS[key]
    body += motif(140, 270, 0.7) + motif(420, 270, 0.7) + motif(280, 210, 1.5)
    for x, y, r in ((70, 200, 12), (500, 210, 14), (210, 70, 9), (360, 60, 11), (280, 360, 8)):
        body += glint(x, y, r, GOLD if r > 10 else WHITE)
    body += heart(96, 330, 14, ROSE) + heart(470, 334, 12, PINK)
    return document(w, h, body, defs)


# ----------------------------------------------------------------- the panel's pictures
def card():
    """The detail view's card: paper with a lavender rim and a stitched seam (nine-sliced)."""
    s = 220
    defs = vgrad('paper', [(0, PAPER), (1, '#FBF3FB')])
    body = (rrect(6, 16, s - 12, s - 20, 64, mix(LAVENDER, '#4A3048', 0.2), opacity=0.45) +
            rrect(6, 6, s - 12, s - 20, 64, LAVENDER, outline_of(LAVENDER), 5) +
            rrect(22, 22, s - 44, s - 52, 48, 'url(#paper)', mix(LAVENDER, WHITE, 0.3), 4) +
            rrect(38, 38, s - 76, s - 84, 36, 'none', mix(LAVENDER, WHITE, 0.2), 3,
                  extra=' stroke-dasharray="10 8" stroke-linecap="round"') +
            rrect(64, 12, s - 128, 7, 3.5, WHITE, opacity=0.55))
    return document(s, s, body, defs), {'border': [90, 90, 90, 90]}


def strip():
    """The bar that holds the icons (nine-sliced)."""
    w, h = 200, 200
    defs = vgrad('bar', [(0, '#FFFFFF'), (1, BLUSH)])
    body = (rrect(6, 14, w - 12, h - 18, 70, mix(PINK, '#4A3048', 0.2), opacity=0.4) +
            rrect(6, 6, w - 12, h - 18, 70, 'url(#bar)', outline_of(PINK), 5) +
            rrect(50, 14, w - 100, 10, 5, WHITE, opacity=0.8))
    return document(w, h, body, defs), {'border': [80, 80, 80, 80]}


def icon_frame():
    """The white frame each icon sits in."""
    s = 180
    body = (rrect(6, 12, s - 12, s - 14, 46, mix(PINK, '#4A3048', 0.15), opacity=0.35) +
            rrect(6, 6, s - 12, s - 14, 46, WHITE, mix(PINK, WHITE, 0.2), 4))
    return document(s, s, body), None


def icon_glow():
    """The highlight around the selected icon: a gold ring with twinkles."""
    s = 200
    body = (rrect(8, 8, s - 16, s - 16, 52, 'none', GOLD, 10) +
            rrect(8, 8, s - 16, s - 16, 52, 'none', WHITE, 3, opacity=0.9) +
            path(sparkle_d(176, 28, 18), GOLD, outline_of(GOLD), 2) + glint(24, 176, 10, GOLD))
    return document(s, s, body), None


def store_button():
    """The rose button to the game's store page, with a download arrow at its
    left end (nine-sliced; the arrow stays in the left border)."""
    w, h = 260, 120
    lip = mix(ROSE, '#4A3048', 0.28)
    o = outline_of(ROSE)
    arrow = ('M58 36 V70 M44 58 L58 72 L72 58 M42 84 H74')
    body = (rrect(3, 8, w - 6, h - 11, 52, lip, o, 4) +
            rrect(3, 3, w - 6, h - 14, 52, ROSE, o, 4) +
            rrect(24, 12, w - 48, 24, 12, WHITE, opacity=0.4) +
            circle(58, 58, 30, mix(ROSE, WHITE, 0.25)) +
            path(arrow, 'none', WHITE, 8))
    return document(w, h, body), {'border': [110, 56, 56, 56]}


def close_button():
    s = 104
    o = outline_of(LAVENDER)
    body = (circle(52, 55, 46, mix(LAVENDER, '#4A3048', 0.3)) +
            circle(52, 51, 46, mix(LAVENDER, ROSE, 0.25), o, 4) +
            path('M24 30 Q52 8 80 30', 'none', WHITE, 6, 0.45) +
            path('M36 36 L68 68 M68 36 L36 68', 'none', WHITE, 11))
    return document(s, s, body), None


def more_games():
    """The promotion button's own face, shown until its game icons are there:
    a gift box of games with a heart."""
    s = 150
    o = outline_of(GOLD)
    body = (rrect(8, 14, s - 16, s - 18, 38, shade_of(LAVENDER)) +
            rrect(8, 8, s - 16, s - 18, 38, LILAC, outline_of(LAVENDER), 5) +
            rrect(36, 62, 78, 54, 10, GOLD, o, 4) + rrect(30, 46, 90, 22, 8, mix(GOLD, WHITE, 0.3), o, 4) +
            rrect(68, 46, 14, 70, 3, ROSE, outline_of(ROSE), 3) +
            path('M75 46 q-22 -26 -30 -8 q6 10 30 8 q22 -26 30 -8 q-6 10 -30 8 z', ROSE, outline_of(ROSE), 3) +
            glint(122, 30, 12, GOLD) + heart(112, 104, 12, PINK))
    return document(s, s, body), None


PICTURES = {
    'Matrix/UI/card': card,
    'Matrix/UI/strip': strip,
    'Matrix/UI/icon_frame': icon_frame,
    'Matrix/UI/icon_glow': icon_glow,
    'Matrix/UI/store_button': store_button,
    'Matrix/UI/close': close_button,
    'Matrix/UI/more_games': more_games,
}
PICTURES.update({'../thumb/matrix_icon/' + key: (lambda key=key: (game_icon(key), None)) for key in GAMES})
PICTURES.update({'Matrix/UI/' + key: (lambda key=key: (game_picture(key), None)) for key in GAMES})
