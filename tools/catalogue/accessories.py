"""Glasses and face stickers, head pieces, hand-held items, wings, neckwear."""
import math
from svg import smooth, poly, ellipse_d, ellipse_pts, circle_d, mix, outline_of, star_pts, heart_d, fmt
from doll import EYE_L, EYE_R, HAND_R, W


def col(p, key='color', default='FFFFFF'):
    return '#' + p.get(key, default)


def sparkle_d(x, y, r):
    return smooth([(x, y - r), (x + r * 0.22, y - r * 0.22, 'c'), (x + r, y), (x + r * 0.22, y + r * 0.22, 'c'),
                   (x, y + r), (x - r * 0.22, y + r * 0.22, 'c'), (x - r, y), (x - r * 0.22, y - r * 0.22, 'c')])


def oval_d(cx, cy, rx, ry):
    """An ellipse as a curve through its points: its box is the ellipse's own (arcs count their radii twice)."""
    return smooth(ellipse_pts(cx, cy, rx, ry, n=16))


# ----------------------------------------------------------------- face
def glasses_arms(L, c, bridge, temple):
    """The bridge between the lenses and the arms to the ears; (x, y) are insets from the eye centres."""
    (bx, by), (tx, ty) = bridge, temple
    L.line([(EYE_L[0] + bx, EYE_L[1] - by), (280, EYE_L[1] - by - 6), (EYE_R[0] - bx, EYE_R[1] - by)], c, 5)
    L.line([(EYE_L[0] - tx, EYE_L[1] - ty), (196, 180)], c, 5, smooth_line=False)
    L.line([(EYE_R[0] + tx, EYE_R[1] - ty), (364, 180)], c, 5, smooth_line=False)


def draw_facedress(L, p, frame=0):
    c = col(p)
    style = p.get('style')
    lens = col(p, 'lens', 'FFFFFF')
    if style in ('round', 'square', 'sunglasses', 'heart'):
        for (ex, ey) in (EYE_L, EYE_R):
            if style == 'heart':
                d = heart_d(ex, ey + 2, 28)
            elif style == 'square':
                d = smooth([(ex - 28, ey - 20, 'c'), (ex + 28, ey - 20, 'c'), (ex + 28, ey + 20, 'c'), (ex - 28, ey + 20, 'c')])
            else:
                d = ellipse_d(ex, ey + 2, 29, 27 if style == 'round' else 24)
            if style in ('sunglasses', 'heart'):
                L.path(d, lens, c, 6, opacity=None)
                L.path(d, 'none', c, 6)
                L.path(smooth([(ex - 16, ey - 8), (ex - 4, ey - 14), (ex - 10, ey - 2)]), '#FFFFFF', opacity=0.55)
            else:
                L.path(d, '#FFFFFF', None, opacity=0.18)
                L.path(d, 'none', c, 6)
                L.line([(ex - 14, ey - 10), (ex - 4, ey - 16)], '#FFFFFF', 4, opacity=0.8)
        glasses_arms(L, c, (28, 2), (29, 4))
    elif style in ('cateye', 'starglasses'):
        for side, (ex, ey) in (('l', EYE_L), ('r', EYE_R)):
            o = -1 if side == 'l' else 1  # the outer side
            if style == 'cateye':
                # frames rising to a point at the outer upper corner
                d = smooth([(ex - o * 26, ey - 14), (ex + o * 10, ey - 20), (ex + o * 36, ey - 30, 'c'),
                            (ex + o * 28, ey + 8), (ex + o * 6, ey + 22), (ex - o * 22, ey + 16), (ex - o * 30, ey)])
                L.path(d, '#FFFFFF', None, opacity=0.18)
                L.path(d, 'none', c, 6)
                L.circle(ex + o * 30, ey - 22, 3.5, '#FFFFFF')
            else:
                d = poly(star_pts(ex, ey + 2, 36, 20))
                L.path(d, lens, c, 5)
                L.path(smooth([(ex - 14, ey - 8), (ex - 4, ey - 14), (ex - 8, ey - 2)]), '#FFFFFF', opacity=0.6)
        glasses_arms(L, c, (24, 6), (32, 8))
    elif style == 'whiskers':
        # face paint: a nose tip and three whiskers on each cheek
        L.path(heart_d(280, 212, 7), mix(c, '#F47A9E', 0.5), c, 1.5)
        for s in (-1, 1):
            for k, dy in enumerate((-8, 2, 12)):
                L.line([(280 + s * 28, 224 + dy * 0.4), (280 + s * 50, 222 + dy), (280 + s * 70, 220 + dy * 1.8)], c, 2.5)
    elif style == 'hearts':
        for x, y, r in ((226, 228, 9), (340, 226, 9), (246, 242, 5), (322, 242, 5)):
            L.path(heart_d(x, y, r), c, outline_of(c), 1.5)
    elif style == 'blush':
        for x in (232, 328):
            L.path(ellipse_d(x, 226, 22, 12), c, opacity=0.55)
            for dx in (-8, 0, 8):
                L.line([(x + dx - 3, 232), (x + dx + 3, 220)], mix(c, '#FFFFFF', 0.3), 2.5)
    elif style == 'star':
        L.path(poly(star_pts(336, 222, 17, 7)), c, outline_of(c), 2.5)
        L.path(sparkle_d(224, 232, 8), c, outline_of(c), 1.5)
    elif style == 'freckles':
        for x, y in ((228, 218), (238, 226), (222, 228), (246, 220), (332, 218), (322, 226), (338, 228), (314, 220)):
            L.circle(x, y, 2.6, c, opacity=0.8)
    elif style == 'plaster':
        L.group_open('transform="rotate(-20 330 226)"')
        L.figure(smooth([(306, 216, 'c'), (354, 216, 'c'), (354, 236, 'c'), (306, 236, 'c')]), c)
        L.path(smooth([(322, 219, 'c'), (338, 219, 'c'), (338, 233, 'c'), (322, 233, 'c')]), mix(c, '#FFFFFF', 0.4))
        L.group_close()
        L.box.add(300, 200)
        L.box.add(360, 252)
    elif style == 'mask':
        d = smooth([(200, 170), (246, 156), (280, 172), (314, 156), (360, 170), (352, 206), (318, 216), (280, 200),
                    (242, 216), (208, 206)])
        L.figure(d, c, details=lambda l: [l.path(ellipse_d(x, 188, 17, 12), '#FFFFFF', None) for x in (246, 314)])
        for (ex, ey) in (EYE_L, EYE_R):
            L.path(ellipse_d(ex, ey, 16, 11), 'none', outline_of(c), 3)
        L.path(sparkle_d(364, 160, 12), col(p, 'accent'), outline_of(c), 1.5)


# ----------------------------------------------------------------- head
def draw_headdress(L, p, frame=0):
    c = col(p)
    a = col(p, 'accent')
    style = p.get('style')
    if style == 'bow':
        x, y = 338, 84
        L.figure([smooth([(x, y), (x + 44, y - 30), (x + 50, y + 12), (x + 8, y + 8)]),
                  smooth([(x, y), (x - 40, y - 34), (x - 50, y + 4), (x - 8, y + 8)])], c)
        L.figure(ellipse_d(x, y + 2, 12, 14), mix(c, '#FFFFFF', 0.2))
        L.figure([smooth([(x - 4, y + 12), (x - 22, y + 50, 'c'), (x - 6, y + 46)]),
                  smooth([(x + 4, y + 12), (x + 24, y + 48, 'c'), (x + 8, y + 46)])], c)
    elif style == 'flowers':
        for i in range(9):
            t = math.pi * (1.08 + 0.84 * i / 8)
            x, y = 280 + 108 * math.cos(t), 150 + 96 * math.sin(t)
            fc = [c, '#FFFFFF', mix(c, '#B48AE0', 0.4)][i % 3]
            L.figure([circle_d(x + 11 * math.cos(k * 1.256), y + 11 * math.sin(k * 1.256), 10) for k in range(5)], fc)
            L.circle(x, y, 6, a, outline_of(a), 1.5)
            if i % 2:
                L.figure(smooth([(x + 12, y + 4), (x + 30, y - 2), (x + 18, y + 14)]), '#9ED39A')
    elif style == 'beret':
        L.figure(smooth([(176, 108), (200, 60), (270, 40), (350, 46), (392, 78), (388, 104), (300, 96), (220, 112)]), c)
        L.figure(smooth([(284, 44), (288, 26, 'c'), (298, 44)]), c)
        L.line([(196, 104), (280, 94), (386, 100)], outline_of(c), 3, opacity=0.6)
    elif style == 'catears':
        for s in (-1, 1):
            x = 280 + s * 62
            L.figure(smooth([(x - 34 * s, 78), (x + 8 * s, 8, 'c'), (x + 36 * s, 92)]), c,
                     details=lambda l, x=x, s=s: l.path(smooth([(x - 16 * s, 72), (x + 6 * s, 30, 'c'), (x + 20 * s, 80)]), a))
        L.path('M190 110 C220 50 340 50 370 110', 'none', c, 9)
    elif style == 'bunnyears':
        bend = [0, 12, 24][frame % 3]
        L.path('M186 112 C214 46 346 46 374 112', 'none', outline_of(c), 13)
        L.path('M186 112 C214 46 346 46 374 112', 'none', c, 8)
        for s in (-1, 1):
            x = 280 + s * 40
            ang = (bend if s > 0 else 0)
            L.group_open('transform="rotate(%s %s 64)"' % (fmt(ang), fmt(x)))
            L.figure(smooth([(x - 18, 66), (x - 24, 24), (x - 8, 10), (x + 10, 12), (x + 22, 30), (x + 16, 66)]), c,
                     details=lambda l, x=x: l.path(smooth([(x - 8, 60), (x - 12, 24), (x, 10), (x + 10, 26), (x + 7, 60)]), a))
            L.group_close()
        L.box.add(200, 0)
        L.box.add(380, 112)
    elif style == 'headband':
        L.path('M184 128 C200 44 360 44 376 128', 'none', outline_of(c), 16)
        L.path('M184 128 C200 44 360 44 376 128', 'none', c, 11)
        L.path('M204 94 C230 56 330 56 356 94', 'none', a, 3, opacity=0.8)
        L.figure([smooth([(332, 62), (366, 36), (372, 70)]), smooth([(332, 62), (356, 88), (328, 90)])], c)
        L.circle(334, 64, 8, a, outline_of(c), 2)
    elif style == 'witch':
        L.figure(smooth([(218, 86, 'c'), (262, 26), (300, -0 + 4), (334, 10, 'c'), (314, 36), (344, 86, 'c')]), c)
        L.figure(ellipse_d(280, 90, 140, 24), c)
        L.path(poly([(234, 70), (330, 70), (334, 84), (230, 84)]), a, outline_of(a), 2)
        L.path(poly(star_pts(300, 46, 12, 5)), a, outline_of(a), 1.5)
    elif style == 'clips':
        for i, (x, y, ang) in enumerate(((214, 120, -30), (228, 98, -40), (346, 104, 30))):
            cc = c if i != 1 else a
            L.group_open('transform="rotate(%d %d %d)"' % (ang, x, y))
            L.figure(smooth([(x - 22, y - 6, 'c'), (x + 22, y - 6, 'c'), (x + 22, y + 6, 'c'), (x - 22, y + 6, 'c')]), cc)
            L.circle(x, y, 5, '#FFFFFF')
            L.group_close()
            L.box.add(x - 26, y - 26)
            L.box.add(x + 26, y + 26)
    elif style == 'crown':
        # a small crown set at a tilt on the crown of the head
        L.group_open('transform="rotate(12 300 56)"')
        L.figure(smooth([(254, 78, 'c'), (250, 30, 'c'), (270, 50), (282, 18, 'c'), (296, 48), (312, 22, 'c'), (322, 50),
                         (342, 28, 'c'), (346, 78, 'c')]), c)
        L.figure(smooth([(252, 70, 'c'), (348, 70, 'c'), (348, 84, 'c'), (252, 84, 'c')]), mix(c, '#FFFFFF', 0.2))
        for x, r, fill in ((270, 5, '#9ACBF3'), (298, 7, a), (326, 5, '#9ACBF3')):
            L.circle(x, 77 if r == 5 else 64, r, fill, outline_of(fill), 1.5)
        for x, y in ((250, 30), (282, 18), (312, 22), (342, 28)):
            L.circle(x, y, 5, '#FFFFFF', outline_of(c), 1.5)
        L.group_close()
        L.box.add(236, 0)
        L.box.add(364, 100)
    elif style == 'strawhat':
        # wide ellipses drawn through points, so that the thumbnail crops them tightly
        L.figure(oval_d(280, 96, 150, 30), c, details=lambda l: [l.path(ellipse_d(280, 96, r, r * 0.2), 'none', outline_of(c), 2,
                                                                          opacity=0.4) for r in (96, 124)])
        L.figure(smooth([(206, 96, 'c'), (214, 44), (280, 28), (346, 44), (354, 96, 'c'), (280, 104)]), c,
                 details=lambda l: [l.line([(200, y), (360, y)], outline_of(c), 2, opacity=0.35) for y in (50, 64)])
        L.figure(smooth([(208, 80, 'c'), (352, 80, 'c'), (354, 96, 'c'), (280, 104), (206, 96, 'c')]), a)
        for k in range(5):
            ang = k * 1.256
            L.figure(circle_d(352 + 11 * math.cos(ang), 86 + 11 * math.sin(ang), 10), '#FFFFFF')
        L.circle(352, 86, 6, '#F7D67A', outline_of('#F7D67A'), 1.5)
    elif style == 'beanie':
        L.figure(smooth([(190, 128, 'c'), (194, 70), (240, 34), (280, 28), (320, 34), (366, 70), (370, 128, 'c')]), c,
                 details=lambda l: [l.line([(x, 40), (x * 0.9 + 28, 110)], outline_of(c), 2.5, opacity=0.4)
                                    for x in (220, 250, 280, 310, 340)])
        L.figure(smooth([(184, 108, 'c'), (376, 108, 'c'), (378, 138, 'c'), (182, 138, 'c')]), mix(c, '#FFFFFF', 0.2),
                 details=lambda l: [l.line([(x, 104), (x, 142)], outline_of(c), 2.5, opacity=0.45) for x in range(192, 376, 14)])
        L.figure([circle_d(280 + 16 * math.cos(k * 0.785), 36 + 16 * math.sin(k * 0.785), 12) for k in range(8)], a)
    elif style == 'halo':
        glow = oval_d(280, 30, 76, 16)
        L.path(glow, 'none', mix(c, '#FFFFFF', 0.6), 16, opacity=0.5)
        L.path(glow, 'none', outline_of(c), 10)
        L.path(glow, 'none', c, 6)
        L.path(sparkle_d(352, 18, 10), '#FFFFFF', outline_of(c), 1.5)
    elif style == 'tiara':
        pts = [(206, 92, 'c')]
        for i in range(7):
            x = 214 + i * 22
            y = 80 - (34 if i == 3 else 22 if i in (2, 4) else 14) + abs(i - 3) * 4
            pts += [(x, 88 - abs(i - 3) * 3), (x + 11, y, 'c')]
        pts += [(362, 88), (354, 100, 'c'), (280, 92), (206, 104, 'c')]
        L.figure(smooth(pts), c)
        L.circle(280, 70, 9, a, outline_of(a), 2)
        for x in (248, 312):
            L.circle(x, 80, 6, '#9ACBF3', outline_of('#9ACBF3'), 1.5)


# ----------------------------------------------------------------- hand-held
HX, HY = HAND_R


def draw_package(L, p, frame=0, part='main'):
    if part == 'line':
        draw_hand_line(L)
        return
    c = col(p)
    a = col(p, 'accent')
    style = p.get('style')
    ol = outline_of(c)
    if style == 'handbag':
        L.path('M%d %d C%d %d %d %d %d %d' % (HX - 26, 600, HX - 24, 540, HX + 24, 540, HX + 26, 600), 'none', ol, 9)
        L.path('M%d %d C%d %d %d %d %d %d' % (HX - 26, 600, HX - 24, 540, HX + 24, 540, HX + 26, 600), 'none', c, 5)
        L.figure(smooth([(HX - 44, 596, 'c'), (HX + 44, 596, 'c'), (HX + 52, 672, 'c'), (HX - 52, 672, 'c')]), c)
        L.figure(smooth([(HX - 44, 598, 'c'), (HX + 44, 598, 'c'), (HX + 30, 628), (HX, 634), (HX - 30, 628)]), mix(c, '#FFFFFF', 0.2))
        L.circle(HX, 630, 7, a, outline_of(a), 2)
    elif style == 'balloon':
        dy = [0, -8, -16, -22][frame % 4]
        dx = [0, 3, 6, 8][frame % 4]
        bx, by = 436 + dx, 300 + dy
        L.line([(HX + 2, 556), (HX + 20, 470), (bx - 6, 420), (bx, by + 64)], '#9A8A98', 2.5)
        L.figure(smooth([(bx, by - 62), (bx + 50, by - 36), (bx + 46, by + 24), (bx, by + 60), (bx - 46, by + 24), (bx - 50, by - 36)]), c)
        L.path(smooth([(bx - 6, by + 58), (bx + 6, by + 58), (bx, by + 68, 'c')]), c, ol, 2)
        L.path(smooth([(bx - 30, by - 30), (bx - 18, by - 44), (bx - 22, by - 14)]), '#FFFFFF', opacity=0.7)
    elif style == 'icecream':
        L.figure(smooth([(HX - 26, 520, 'c'), (HX + 26, 520, 'c'), (HX + 2, 610, 'c')]), col(p, 'accent'),
                 details=lambda l: [l.line([(HX - 30 + k * 14, 520), (HX + k * 14 - 10, 600)], outline_of(a), 2, opacity=0.5) for k in range(5)])
        for i, (dx, dy, fc) in enumerate(((-14, 500, c), (14, 500, '#FFF2C8'), (0, 470, '#C9E8D0'))):
            L.figure(smooth([(HX + dx - 26, dy + 16), (HX + dx - 22, dy - 14), (HX + dx, dy - 24), (HX + dx + 22, dy - 14), (HX + dx + 26, dy + 16)]), fc)
        L.circle(HX, 440, 7, '#F25C7A', outline_of('#F25C7A'), 2)
    elif style == 'bouquet':
        for k in range(5):
            L.line([(HX - 6 + k * 3, 600), (HX - 30 + k * 15, 480)], '#7FB878', 4)
        for i, (dx, dy) in enumerate(((-34, 470), (0, 452), (34, 470), (-16, 494), (18, 492))):
            fc = [c, '#FFFFFF', mix(c, '#F7E48A', 0.5)][i % 3]
            L.figure([circle_d(HX + dx + 13 * math.cos(k * 1.256), dy + 13 * math.sin(k * 1.256), 12) for k in range(5)], fc)
            L.circle(HX + dx, dy, 6, '#F7D67A', outline_of('#F7D67A'), 1.5)
        L.figure(smooth([(HX - 40, 506, 'c'), (HX + 40, 506, 'c'), (HX + 8, 600, 'c'), (HX - 8, 600, 'c')]), a)
    elif style == 'lollipop':
        L.line([(HX, 586), (HX + 8, 470)], '#FFFFFF', 9)
        L.line([(HX, 586), (HX + 8, 470)], '#D8CCD4', 3)
        L.figure(circle_d(HX + 10, 430, 44), c)
        L.path('M%s 430 C%s 400 %s 400 %s 430 C%s 460 %s 462 %s 434' % tuple(
            fmt(v) for v in (HX - 20, HX - 20, HX + 36, HX + 36, HX + 36, HX - 8, HX - 8)), 'none', a, 8)
    elif style == 'umbrella':
        L.figure(smooth([(HX - 4, 590, 'c'), (HX + 4, 590, 'c'), (HX + 28, 780), (HX + 14, 860, 'c'),
                         (HX - 6, 760)]), c, details=lambda l: l.line([(HX + 4, 600), (HX + 16, 850)], a, 3))
        L.line([(HX + 14, 860), (HX + 16, 900)], '#8A7A88', 4)
        L.path('M%s 590 L%s 540 C%s 510 %s 510 %s 530' % tuple(fmt(v) for v in (HX, HX, HX, HX - 26, HX - 26)),
               'none', '#C9946A', 8)
        L.figure(smooth([(HX - 6, 640, 'c'), (HX + 16, 640, 'c'), (HX + 16, 660, 'c'), (HX - 6, 660, 'c')]), a)
    elif style == 'teddy':
        bx, by = HX + 30, 640
        L.figure([ellipse_d(bx, by, 34, 40), circle_d(bx, by - 56, 30), circle_d(bx - 24, by - 80, 11),
                  circle_d(bx + 24, by - 80, 11), ellipse_d(bx - 26, by - 22, 11, 18), ellipse_d(bx - 22, by + 36, 13, 11),
                  ellipse_d(bx + 22, by + 36, 13, 11)], c)
        L.path(ellipse_d(bx, by - 48, 13, 10), mix(c, '#FFFFFF', 0.5))
        L.circle(bx - 10, by - 62, 3.5, '#4A3048')
        L.circle(bx + 10, by - 62, 3.5, '#4A3048')
        L.circle(bx, by - 51, 3.5, '#4A3048')
        L.figure([smooth([(bx, by - 28), (bx - 18, by - 38), (bx - 18, by - 18)]), smooth([(bx, by - 28), (bx + 18, by - 38), (bx + 18, by - 18)])], a)
    elif style == 'basket':
        L.path('M%s 610 C%s 520 %s 520 %s 610' % tuple(fmt(v) for v in (HX - 40, HX - 36, HX + 36, HX + 40)), 'none', outline_of(c), 10)
        L.path('M%s 610 C%s 520 %s 520 %s 610' % tuple(fmt(v) for v in (HX - 40, HX - 36, HX + 36, HX + 40)), 'none', c, 6)
        for i, dx in enumerate((-26, 0, 24)):
            fc = [a, '#FFFFFF', '#F7D67A'][i]
            L.figure([circle_d(HX + dx + 10 * math.cos(k * 1.256), 602 + 10 * math.sin(k * 1.256), 9) for k in range(5)], fc)
        L.figure(smooth([(HX - 50, 604, 'c'), (HX + 50, 604, 'c'), (HX + 38, 668, 'c'), (HX - 38, 668, 'c')]), c,
                 details=lambda l: [l.line([(HX - 60, y), (HX + 60, y)], outline_of(c), 2.5, opacity=0.5) for y in (622, 640, 656)])
    elif style == 'book':
        # a book held by its lower edge, standing up in the hand
        bx, by = HX + 6, 470
        L.figure(smooth([(bx - 46, by - 70, 'c'), (bx + 46, by - 70, 'c'), (bx + 46, by + 84, 'c'), (bx - 46, by + 84, 'c')]), c)
        L.figure(poly([(bx - 46, by - 70), (bx - 34, by - 70), (bx - 34, by + 84), (bx - 46, by + 84)]), mix(c, '#000000', 0.12))
        L.path(heart_d(bx + 6, by, 18), a, outline_of(a), 2)
        L.line([(bx - 16, by - 44), (bx + 28, by - 44)], mix(c, '#FFFFFF', 0.5), 4)
        L.line([(bx - 16, by + 44), (bx + 28, by + 44)], mix(c, '#FFFFFF', 0.5), 4)
    elif style == 'cupcake':
        cx, cy = HX + 4, 520
        L.figure(poly([(cx - 34, cy - 6), (cx + 34, cy - 6), (cx + 24, cy + 40), (cx - 24, cy + 40)]), a,
                 details=lambda l: [l.line([(cx + k * 12, cy - 6), (cx + k * 9, cy + 40)], outline_of(a), 2, opacity=0.5)
                                    for k in range(-3, 4)])
        L.figure(smooth([(cx - 40, cy - 2), (cx - 36, cy - 30), (cx - 10, cy - 44), (cx, cy - 68), (cx + 14, cy - 46),
                         (cx + 38, cy - 30), (cx + 40, cy - 2), (cx, cy + 4)]), c)
        L.line([(cx - 26, cy - 22), (cx, cy - 30), (cx + 26, cy - 20)], outline_of(c), 2.5, opacity=0.5)
        for x, y, fill in ((cx - 18, cy - 14, '#F7D67A'), (cx + 16, cy - 32, '#9FE0C8'), (cx + 4, cy - 10, '#FFFFFF')):
            L.line([(x - 4, y - 2), (x + 4, y + 2)], fill, 4)
        L.circle(cx + 2, cy - 72, 9, '#F25C7A', outline_of('#F25C7A'), 2)
    elif style == 'bunny':
        bx, by = HX + 30, 640
        L.figure([smooth([(bx - 22, by - 78), (bx - 34, by - 150), (bx - 20, by - 168, 'c'), (bx - 8, by - 146), (bx - 6, by - 80)]),
                  smooth([(bx + 6, by - 80), (bx + 12, by - 150), (bx + 28, by - 164, 'c'), (bx + 36, by - 144), (bx + 22, by - 78)]),
                  ellipse_d(bx, by, 34, 40), circle_d(bx, by - 56, 30), ellipse_d(bx - 26, by - 22, 11, 18),
                  ellipse_d(bx - 22, by + 36, 13, 11), ellipse_d(bx + 22, by + 36, 13, 11)], c)
        L.path(smooth([(bx - 19, by - 84), (bx - 26, by - 142), (bx - 18, by - 154, 'c'), (bx - 12, by - 140), (bx - 12, by - 86)]), a)
        L.path(smooth([(bx + 11, by - 86), (bx + 16, by - 140), (bx + 26, by - 150, 'c'), (bx + 28, by - 136), (bx + 18, by - 84)]), a)
        L.circle(bx - 10, by - 60, 3.5, '#4A3048')
        L.circle(bx + 10, by - 60, 3.5, '#4A3048')
        L.path(heart_d(bx, by - 48, 4), a)
        L.path(ellipse_d(bx - 20, by - 46, 6, 4), a, opacity=0.7)
        L.path(ellipse_d(bx + 20, by - 46, 6, 4), a, opacity=0.7)
    elif style == 'wand':
        L.line([(HX - 4, 600), (HX + 44, 432)], outline_of(a), 9)
        L.line([(HX - 4, 600), (HX + 44, 432)], a, 5)
        sx, sy = HX + 50, 410
        L.figure(poly(star_pts(sx, sy, 34, 15)), c)
        L.circle(sx - 8, sy - 6, 4, '#FFFFFF')
        rings = [[(sx - 46, sy - 30, 9)], [(sx + 40, sy - 40, 11), (sx - 46, sy - 30, 6)],
                 [(sx + 46, sy + 24, 12), (sx + 40, sy - 40, 7)], [(sx - 30, sy + 44, 10), (sx + 46, sy + 24, 6)]]
        for x, y, r in rings[frame % 4]:
            L.path(sparkle_d(x, y, r * 1.6), '#FFFFFF', mix(c, '#F7A040', 0.4), 2)
        L.box.add(sx - 70, sy - 70)
        L.box.add(sx + 70, sy + 70)


def draw_hand_line(L):
    """Fingers wrapped round a handle, drawn white: the game tints them with the skin colour."""
    d = smooth([(HX - 13, HY - 10), (HX + 13, HY - 12), (HX + 16, HY + 4), (HX + 12, HY + 20),
                (HX - 6, HY + 22), (HX - 15, HY + 8)])
    L.figure(d, '#FFFFFF', outline='#A89098', shade='#EDE3E6', width=2.5, offset=(3, 4))
    for y in (HY - 2, HY + 7, HY + 15):
        L.line([(HX - 10, y), (HX + 10, y + 1)], '#B8A4AC', 2)


# ----------------------------------------------------------------- wings
def draw_wing(L, p, frame=0):
    c = col(p)
    a = col(p, 'accent')
    style = p.get('style')
    k = [1.0, 0.88, 0.76, 0.64][frame % 4]
    L.group_open('transform="translate(280 0) scale(%s 1) translate(-280 0)"' % fmt(k))
    big = 1.08 if p.get('big') else 1.0  # stays inside the doll canvas
    for s in (-1, 1):
        def X(dx, s=s):
            return 280 + s * dx * big
        def Y(y):
            return 380 + (y - 380) * big
        if style == 'fairy':
            up = smooth([(X(20), Y(350)), (X(90), Y(230)), (X(200), Y(190)), (X(236), Y(250)), (X(180), Y(340)), (X(40), Y(380))])
            lo = smooth([(X(24), Y(390)), (X(150), Y(400)), (X(190), Y(480)), (X(130), Y(540)), (X(60), Y(480))])
            L.figure([up, lo], c, details=lambda l, X=X, Y=Y: [l.line([(X(30), Y(370)), (X(150), Y(260))], a, 4, opacity=0.8),
                                                          l.line([(X(30), Y(395)), (X(140), Y(480))], a, 4, opacity=0.8)])
            L.path(sparkle_d(X(190), Y(232), 10), '#FFFFFF', opacity=0.8)
        elif style == 'angel':
            pts = [(X(24), Y(360)), (X(80), Y(260)), (X(180), Y(200)), (X(250), Y(220), 'c')]
            for i in range(5):
                pts.append((X(250 - i * 40), Y(300 + i * 44)))
                pts.append((X(236 - i * 42), Y(280 + i * 44), 'c'))
            pts.append((X(40), Y(420)))
            L.figure(smooth(pts), c, details=lambda l, X=X, Y=Y: [l.line([(X(60 + i * 30), Y(300 + i * 10)), (X(120 + i * 28), Y(340 + i * 30))], a, 4)
                                                           for i in range(4)])
        elif style == 'butterfly':
            up = smooth([(X(20), Y(360)), (X(60), Y(200)), (X(180), Y(150)), (X(232), Y(220)), (X(200), Y(330)), (X(50), Y(390))])
            lo = smooth([(X(20), Y(400)), (X(120), Y(410)), (X(200), Y(500)), (X(140), Y(580)), (X(40), Y(500))])
            L.figure([up, lo], c, details=lambda l, X=X, Y=Y: [l.circle(X(160), Y(230), 26, a), l.circle(X(120), Y(480), 20, a),
                                                          l.circle(X(160), Y(230), 11, '#FFFFFF'), l.circle(X(90), Y(300), 12, '#FFFFFF')])
        elif style == 'bat':
            pts = [(X(24), Y(340)), (X(120), Y(250)), (X(236), Y(230), 'c'), (X(226), Y(330)), (X(190), Y(320), 'c'),
                   (X(170), Y(380)), (X(130), Y(360), 'c'), (X(100), Y(410)), (X(60), Y(390), 'c'), (X(30), Y(410))]
            L.figure(smooth(pts), c, details=lambda l, X=X, Y=Y: [l.line([(X(30), Y(350)), (X(s2), Y(y2))], a, 3, opacity=0.8)
                                                           for s2, y2 in ((190, 320), (130, 360), (60, 390))])
        elif style == 'bee':
            # small round see-through wings, the upper pair the larger
            for cx, cy, rx, ry, rot in ((110, 290, 96, 60, -30), (90, 400, 66, 42, 20)):
                L.group_open('transform="rotate(%d %s %s)"' % (s * rot, fmt(X(cx)), fmt(Y(cy))))
                L.figure(oval_d(X(cx), Y(cy), rx * big, ry * big), c, no_shade=True,
                         details=lambda l, cx=cx, cy=cy, rx=rx, X=X, Y=Y: l.line([(X(cx - rx * 0.8), Y(cy)), (X(cx + rx * 0.6), Y(cy - 6))], a, 3, opacity=0.8))
                L.group_close()
                L.path(ellipse_d(X(cx + 20), Y(cy - 18), 16, 8), '#FFFFFF', opacity=0.7)
            L.box.add(X(214), Y(190))
            L.box.add(X(20), Y(460))
        elif style == 'leaf':
            for tip, base, size in (((230, 200), (30, 360), 66), ((190, 500), (30, 400), 44)):
                (tx, ty), (bx, by) = tip, base
                mx, my = (tx + bx) / 2, (ty + by) / 2
                nx, ny = -(ty - by), (tx - bx)
                n = (nx * nx + ny * ny) ** 0.5
                nx, ny = nx / n * size, ny / n * size
                d = smooth([(X(bx), Y(by), 'c'), (X(mx + nx), Y(my + ny)), (X(tx), Y(ty), 'c'), (X(mx - nx), Y(my - ny))])
                L.figure(d, c, details=lambda l, tx=tx, ty=ty, bx=bx, by=by, mx=mx, my=my, X=X, Y=Y: [
                    l.line([(X(bx), Y(by)), (X(tx), Y(ty))], a, 4),
                    *[l.line([(X(bx + (tx - bx) * t), Y(by + (ty - by) * t)),
                              (X(bx + (tx - bx) * (t + 0.18) + sg * (ty - by) * 0.16), Y(by + (ty - by) * (t + 0.18) - sg * (tx - bx) * 0.16))],
                             a, 3) for t in (0.25, 0.45, 0.65) for sg in (-1, 1)]])
        elif style == 'heart':
            L.group_open('transform="rotate(%d %s %s)"' % (-s * 30, fmt(X(130)), fmt(Y(330))))
            L.figure(heart_d(X(130), Y(330), 100 * big), c, details=lambda l, X=X, Y=Y: l.path(heart_d(X(130), Y(330), 60 * big), 'none', a, 6))
            L.group_close()
            L.box.add(X(260), Y(200))
            L.box.add(X(10), Y(460))
    L.group_close()


# ----------------------------------------------------------------- neck
def draw_neck(L, p, frame=0):
    c = col(p)
    a = col(p, 'accent')
    style = p.get('style')
    ol = outline_of(c)
    if style == 'pendant':
        L.path('M256 290 C262 330 298 330 304 290', 'none', '#C9A860', 2.5)
        L.path(heart_d(280, 336, 11), a, outline_of(a), 2)
    elif style == 'pearls':
        for i in range(11):
            t = i / 10
            x = 254 + 52 * t
            y = 294 + 36 * math.sin(math.pi * t)
            L.circle(x, y, 5.5, c, '#B8B0C0', 1.5)
    elif style == 'scarf':
        L.figure(smooth([(254, 270), (306, 270), (318, 300), (280, 318), (242, 300)]), c,
                 details=lambda l: [l.line([(240, y), (320, y)], a, 5, opacity=0.8) for y in (284, 302)])
        L.figure(smooth([(290, 300, 'c'), (318, 300), (326, 420, 'c'), (300, 424, 'c'), (292, 330)]), c,
                 details=lambda l: [l.line([(280, y), (340, y)], a, 5, opacity=0.8) for y in (340, 370, 400)])
    elif style == 'bowtie':
        L.figure([smooth([(280, 300), (250, 284, 'c'), (250, 318, 'c')]), smooth([(280, 300), (310, 284, 'c'), (310, 318, 'c')])], c)
        L.figure(ellipse_d(280, 300, 8, 9), mix(c, '#FFFFFF', 0.2))
    elif style == 'choker':
        L.path('M262 276 C270 286 290 286 298 276', 'none', ol, 10)
        L.path('M262 276 C270 286 290 286 298 276', 'none', c, 6)
        L.path(heart_d(280, 292, 8), a, outline_of(a), 2)
    elif style == 'ribbon':
        L.figure([smooth([(280, 298), (246, 280, 'c'), (244, 312, 'c')]), smooth([(280, 298), (314, 280, 'c'), (316, 312, 'c')]),
                  smooth([(276, 302), (262, 340, 'c'), (276, 334)]), smooth([(284, 302), (298, 340, 'c'), (284, 334)])], c)
        L.circle(280, 298, 7, mix(c, '#FFFFFF', 0.25), ol, 2)
    elif style == 'lei':
        for i in range(9):
            t = i / 8
            x = 236 + 88 * t
            y = 290 + 50 * math.sin(math.pi * t)
            fc = [c, '#FFFFFF', a][i % 3]
            L.figure([circle_d(x + 8 * math.cos(k * 1.256), y + 8 * math.sin(k * 1.256), 8) for k in range(5)], fc)
            L.circle(x, y, 3.5, '#F7D67A')
    elif style == 'tie':
        L.figure(poly([(270, 292), (290, 292), (286, 312), (274, 312)]), c)
        L.figure(poly([(274, 312), (286, 312), (298, 410), (280, 430), (262, 410)]), c,
                 details=lambda l: [l.line([(250, y), (310, y - 20)], a, 4, opacity=0.7) for y in (340, 370, 400, 430)])
    elif style == 'beads':
        L.path('M252 288 C258 340 302 340 308 288', 'none', '#B8A4AC', 2)
        for i in range(9):
            t = i / 8
            x = 252 + 56 * t
            y = 290 + 38 * math.sin(math.pi * t)
            fill = [c, a, '#FFFFFF'][i % 3]
            r = 8 if i == 4 else 6
            if i % 3 == 1:
                L.path(heart_d(x, y, r), fill, outline_of(fill), 1.5)
            else:
                L.circle(x, y, r, fill, outline_of(fill), 1.5)
    elif style == 'bandana':
        L.figure(smooth([(248, 282, 'c'), (312, 282, 'c'), (322, 296), (280, 350, 'c'), (238, 296)]), c,
                 details=lambda l: [l.circle(x, y, 3.5, a) for x, y in ((266, 298), (294, 298), (280, 316), (270, 330 - 14),
                                                                         (290, 316), (280, 298), (256, 290), (304, 290))])
        L.figure([smooth([(304, 284), (330, 276), (334, 290)]), smooth([(304, 288), (324, 304), (314, 310)])], c)
        L.circle(306, 286, 6, mix(c, '#000000', 0.08), outline_of(c), 2)
    elif style == 'ruff':
        # a frilled collar: two rings of scallops round the base of the neck
        for rx, ry, r, fill in ((44, 16, 12, c), (34, 10, 9, mix(c, a, 0.45))):
            n = 9
            L.figure([circle_d(280 - rx * math.cos(math.pi * i / (n - 1)), 282 + ry * math.sin(math.pi * i / (n - 1)), r)
                      for i in range(n)], fill)
    elif style == 'star':
        L.path('M256 290 C262 336 298 336 304 290', 'none', '#C9A860', 2.5)
        glow = [0, 6, 12][frame % 3]
        if glow:
            L.path(sparkle_d(280, 344, 26 + glow), '#FFF6C8', opacity=0.7)
        L.path(poly(star_pts(280, 344, 16, 7)), c, outline_of(c), 2)
        L.box.add(240, 300)
        L.box.add(320, 390)
