"""The doll canvas: shared body geometry, the body and the face parts.

Every doll layer is drawn on the same 560 x 1000 canvas, the doll standing with
her feet near the bottom, so layers line up when stacked centred.
"""
from svg import (Layer, smooth, tube, ellipse_d, circle_d, mix, outline_of, shade_of, poly, fmt)

W, H = 560, 1000
CX = 280


def mirror_pts(pts):
    return [(W - p[0], p[1], *p[2:]) for p in pts]


# Centre lines of the limbs with their half widths (left = viewer's left).
ARM_L = [(234, 306), (204, 420), (190, 528)]
ARM_W = [16, 13.5, 11]
ARM_R = mirror_pts(ARM_L)
HAND_L = (186, 552)
HAND_R = (W - 186, 552)
LEG_L = [(253, 500), (251, 718), (254, 906)]
LEG_W = [29, 18, 12]
LEG_R = mirror_pts(LEG_L)

HEAD_PTS = [(280, 78), (338, 92), (364, 140), (362, 200), (344, 240), (310, 266), (280, 274),
            (250, 266), (216, 240), (198, 200), (196, 140), (222, 92)]

TORSO_PTS = [(262, 286, 'c'), (236, 298), (222, 318), (226, 350), (238, 392), (244, 424),
             (236, 462), (226, 500), (232, 532), (280, 546), (328, 532), (334, 500), (324, 462),
             (316, 424), (322, 392), (334, 350), (338, 318), (324, 298), (298, 286, 'c')]

EYE_L = (246, 188)
EYE_R = (314, 188)


def arm_d(side, length=1.0, extra=0.0, cap='round', start=0):
    """Tube along an arm; length < 1 stops part way (sleeves)."""
    pts = ARM_L if side == 'l' else ARM_R
    centre, widths = along(pts, [w + extra for w in ARM_W], length)
    return tube(centre[start:], widths[start:], cap_start='flat', cap_end=cap)


def leg_d(side, top=0.0, bottom=1.0, extra=0.0, cap='flat', widen=0.0, flare=0.0):
    pts = LEG_L if side == 'l' else LEG_R
    centre, widths = along(pts, [w + extra for w in LEG_W], bottom)
    if top > 0:
        centre, widths = trim_start(centre, widths, top)
    widths = [w + widen * i / max(1, len(widths) - 1) for i, w in enumerate(widths)]
    if flare:
        widths[-1] += flare
    return tube(centre, widths, cap_start='flat', cap_end=cap)


def along(pts, widths, t):
    """Polyline cut at fraction t of its length, widths interpolated."""
    import math
    segs = [math.dist(pts[i], pts[i + 1]) for i in range(len(pts) - 1)]
    total = sum(segs) * t
    out, ws = [pts[0][:2]], [widths[0]]
    for i, s in enumerate(segs):
        if total >= s:
            out.append(pts[i + 1][:2])
            ws.append(widths[i + 1])
            total -= s
        else:
            f = total / s if s else 0
            out.append((pts[i][0] + (pts[i + 1][0] - pts[i][0]) * f, pts[i][1] + (pts[i + 1][1] - pts[i][1]) * f))
            ws.append(widths[i] + (widths[i + 1] - widths[i]) * f)
            break
    if len(out) >= 2 and out[-1] == out[-2]:
        out.pop()
        ws.pop()
    return out, ws


def trim_start(centre, widths, t):
    import math
    segs = [math.dist(centre[i], centre[i + 1]) for i in range(len(centre) - 1)]
    cut = sum(segs) * t
    for i, s in enumerate(segs):
        if cut <= s:
            f = cut / s if s else 0
            p = (centre[i][0] + (centre[i + 1][0] - centre[i][0]) * f, centre[i][1] + (centre[i + 1][1] - centre[i][1]) * f)
            w = widths[i] + (widths[i + 1] - widths[i]) * f
            return [p] + centre[i + 1:], [w] + widths[i + 1:]
        cut -= s
    return centre[-2:], widths[-2:]


def point_at(pts, t):
    c, _ = along(pts, [0] * len(pts), t)
    return c[-1]


def foot_d(side):
    x = 255 if side == 'l' else W - 255
    s = -1 if side == 'l' else 1
    return smooth([(x - 12, 902), (x + 12, 902), (x + 15 + 3 * s, 932), (x + 10 + 6 * s, 962),
                   (x + 4 * s, 972), (x - 12 + 6 * s, 966), (x - 15, 934)])


def hand_d(side):
    x, y = HAND_L if side == 'l' else HAND_R
    s = -1 if side == 'l' else 1
    return smooth([(x - 11, y - 26), (x + 11, y - 26), (x + 15, y - 6), (x + 12 + 2 * s, y + 14),
                   (x + 2 * s, y + 24), (x - 10 + 2 * s, y + 18), (x - 15, y - 4)])


# ----------------------------------------------------------------- body
def draw_body(L, p):
    skin = '#' + p['skin']
    under = '#' + p.get('under', 'FFFFFF')
    lim = dict(fill=skin)
    for s in ('l', 'r'):
        L.figure([leg_d(s, cap='flat'), foot_d(s)], **lim)
    L.figure([smooth(TORSO_PTS), poly([(264, 250), (296, 250), (298, 300), (262, 300)]),
              arm_d('l', cap='flat'), hand_d('l'), arm_d('r', cap='flat'), hand_d('r')], **lim)
    # knees and collarbones, very light
    L.line([(244, 716), (251, 722), (258, 716)], outline_of(skin), 2, opacity=0.35)
    L.line([(W - 244, 716), (W - 251, 722), (W - 258, 716)], outline_of(skin), 2, opacity=0.35)
    # underwear: camisole and shorts
    L.figure(smooth([(246, 336, 'c'), (256, 326), (280, 336), (304, 326), (314, 336, 'c'),
                     (318, 392), (322, 424), (314, 446, 'c'), (246, 446, 'c'), (238, 424), (242, 392)]),
             under)
    L.line([(252, 330), (250, 304)], outline_of(under), 3)
    L.line([(308, 330), (310, 304)], outline_of(under), 3)
    L.figure(smooth([(240, 466, 'c'), (320, 466, 'c'), (332, 506), (338, 552, 'c'), (294, 552, 'c'),
                     (280, 532), (266, 552, 'c'), (222, 552, 'c'), (228, 506)]), under)
    L.circle(280, 342, 4, mix(under, '#E8788F', 0.5))
    draw_head(L, skin)


def draw_head(L, skin):
    ear = smooth([(200, 170), (186, 176), (184, 204), (200, 214)], closed=False)
    L.figure([smooth(HEAD_PTS), ear + ' Z', smooth([(360, 170), (374, 176), (376, 204), (360, 214)], closed=False) + ' Z'],
             skin, offset=(6, 7))
    # cheeks
    L.path(ellipse_d(232, 226, 17, 9), mix(skin, '#FF8FA8', 0.45), opacity=0.55)
    L.path(ellipse_d(328, 226, 17, 9), mix(skin, '#FF8FA8', 0.45), opacity=0.55)
    # nose
    L.line([(279, 214), (283, 220)], outline_of(skin), 2.5, opacity=0.6)


# ----------------------------------------------------------------- face
def draw_eyes(L, p, frame=0):
    """Eyes: style, iris colour; frame > 0 closes them for a blink."""
    style = p.get('style', 'round')
    iris = '#' + p.get('iris', '6B4A3A')
    lash = '#' + p.get('lash', '3A2530')
    closing = p.get('blink', [0, 0.5, 1.0, 0.5])
    shut = closing[frame % len(closing)] if frame else 0
    for side, (ex, ey) in (('l', EYE_L), ('r', EYE_R)):
        s = -1 if side == 'l' else 1
        if style == 'happy' or shut >= 1.0:
            L.line([(ex - 17, ey + 4), (ex, ey - 8), (ex + 17, ey + 4)], lash, 4.5)
            continue
        if style == 'wink' and side == 'r':
            L.line([(ex - 16, ey), (ex, ey + 6), (ex + 16, ey)], lash, 4.5)
            continue
        ry = {'round': 19, 'almond': 14, 'sleepy': 12, 'sparkle': 20, 'cat': 15, 'dot': 9, 'big': 23}.get(style, 17)
        rx = {'dot': 8, 'big': 18, 'almond': 17}.get(style, 15)
        ry_open = ry * (1 - shut)
        if style == 'dot':
            L.path(ellipse_d(ex, ey, rx, ry_open), lash)
            L.circle(ex - 3, ey - 4, 2.5, '#FFFFFF')
            continue
        white = ellipse_d(ex, ey, rx + 3, ry_open + 1)
        if style == 'cat':
            white = smooth([(ex - rx - 4, ey + 3), (ex - 4, ey - ry_open), (ex + rx + 6, ey - ry_open - 5),
                            (ex + rx, ey + 4), (ex, ey + ry_open)]) if s > 0 else smooth(
                [(ex + rx + 4, ey + 3), (ex + 4, ey - ry_open), (ex - rx - 6, ey - ry_open - 5),
                 (ex - rx, ey + 4), (ex, ey + ry_open)])

        def iris_details(lay, ex=ex, ey=ey, rx=rx, ry=ry):
            lay.path(ellipse_d(ex, ey + 2, rx * 0.82, ry * 0.9), iris)
            lay.path(ellipse_d(ex, ey + 6, rx * 0.6, ry * 0.55), mix(iris, '#FFFFFF', 0.28), opacity=0.8)
            lay.path(ellipse_d(ex, ey + 2, rx * 0.38, ry * 0.45), mix(iris, '#1E1020', 0.65))
            lay.circle(ex - rx * 0.35, ey - ry * 0.35, max(3.0, rx * 0.28), '#FFFFFF')
            lay.circle(ex + rx * 0.3, ey + ry * 0.35, max(1.6, rx * 0.13), '#FFFFFF')
            if style == 'sparkle':
                lay.path(poly([(ex + 4, ey - 8), (ex + 6, ey - 3), (ex + 11, ey - 1), (ex + 6, ey + 1),
                               (ex + 4, ey + 6), (ex + 2, ey + 1), (ex - 3, ey - 1), (ex + 2, ey - 3)]), '#FFFFFF')
        L.figure(white, '#FFFFFF', outline=mix(lash, '#FFFFFF', 0.3), width=1.5, no_shade=True, details=iris_details)
        # upper lid line with lashes
        top = ey - ry_open - 1
        L.line([(ex - rx - 5, ey - ry_open * 0.25), (ex - rx * 0.4, top), (ex + rx * 0.4, top),
                (ex + rx + 5, ey - ry_open * 0.25)], lash, 5 if style != 'sleepy' else 6)
        if p.get('lashes', True) and style not in ('sleepy',):
            ox = ex + s * (rx + 4)
            L.line([(ox, ey - ry_open * 0.3), (ox + s * 8, ey - ry_open * 0.3 - 7)], lash, 3.5)
            L.line([(ox - s * 5, ey - ry_open * 0.6), (ox + s * 2, ey - ry_open * 0.75 - 8)], lash, 3)
        if style == 'sleepy':
            L.line([(ex - rx, ey + ry_open + 5), (ex + rx, ey + ry_open + 5)], mix(lash, '#FFFFFF', 0.5), 2, opacity=0.6)


def draw_brows(L, p):
    col = '#' + p.get('color', '6A4636')
    style = p.get('style', 'soft')
    w = p.get('width', 5)
    shapes = {
        'soft': [(-17, 4), (0, -3), (17, 1)],
        'arched': [(-18, 6), (-4, -6), (17, 2)],
        'straight': [(-17, 1), (0, -1), (17, 0)],
        'worried': [(-17, 5), (0, 0), (16, -7)],
        'angry': [(-17, -5), (0, 0), (16, 6)],
        'thin': [(-16, 3), (0, -4), (16, 2)],
        'round': [(-9, 2), (0, -3), (9, 2)],
        'high': [(-17, -2), (0, -10), (17, -4)],
        'thick': [(-17, 3), (0, -3), (17, 1)],
    }[style]
    for side, (ex, ey) in (('l', EYE_L), ('r', EYE_R)):
        s = -1 if side == 'l' else 1
        by = ey - 38
        # inner end of the brow is near the nose: mirror so the shape keeps its sense
        pts = [(ex - s * dx, by + dy) for dx, dy in shapes]
        L.line(pts, col, w * (1.6 if style == 'thick' else 1.0))


def draw_mouth(L, p):
    style = p.get('style', 'smile')
    lip = '#' + p.get('color', 'D9687E')
    ink = mix(lip, '#4A2030', 0.55)
    x, y = 280, 240
    if style == 'smile':
        L.line([(x - 15, y - 3), (x, y + 5), (x + 15, y - 3)], ink, 4)
    elif style == 'open':
        L.figure(smooth([(x - 17, y - 5, 'c'), (x + 17, y - 5, 'c'), (x + 8, y + 12), (x - 8, y + 12)]), lip,
                 width=2.5, details=lambda l: l.path(ellipse_d(x, y + 10, 9, 5), '#F49AB0'))
    elif style == 'o':
        L.figure(ellipse_d(x, y + 2, 7, 9), lip, width=2.5)
    elif style == 'cat':
        L.line([(x - 16, y - 2), (x - 8, y + 5), (x, y - 1), (x + 8, y + 5), (x + 16, y - 2)], ink, 3.5)
    elif style == 'tongue':
        L.figure(smooth([(x - 16, y - 4, 'c'), (x + 16, y - 4, 'c'), (x + 6, y + 9), (x - 6, y + 9)]), lip, width=2.5)
        L.figure(smooth([(x - 3, y + 2), (x + 11, y + 2), (x + 10, y + 15), (x + 3, y + 17)]), '#F48FA6', width=2)
    elif style == 'smirk':
        L.line([(x - 13, y + 2), (x + 4, y + 3), (x + 15, y - 5)], ink, 4)
    elif style == 'lips':
        L.figure(smooth([(x - 17, y, 'c'), (x - 6, y - 7), (x, y - 4), (x + 6, y - 7), (x + 17, y, 'c'),
                         (x + 6, y + 9), (x - 6, y + 9)]), lip, width=2.5)
        L.line([(x - 14, y), (x, y + 2), (x + 14, y)], ink, 2)
    elif style == 'grin':
        L.figure(smooth([(x - 20, y - 5, 'c'), (x + 20, y - 5, 'c'), (x + 10, y + 11), (x - 10, y + 11)]), '#FFFFFF',
                 outline=ink, width=2.5)
        L.line([(x - 19, y - 4), (x + 19, y - 4)], ink, 3)
    elif style == 'flat':
        L.line([(x - 10, y + 1), (x + 10, y + 1)], ink, 4)
    elif style == 'wave':
        L.line([(x - 15, y), (x - 7, y - 4), (x, y + 1), (x + 7, y - 4), (x + 15, y)], ink, 3.5)
