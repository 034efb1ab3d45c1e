"""Room pictures: backgrounds, decorations, speech bubbles and word-art stickers."""
import math
from svg import smooth, poly, ellipse_d, circle_d, mix, outline_of, star_pts, heart_d, fmt, Layer

BG_W, BG_H = 1920, 1080


def col(p, key='color', default='FFFFFF'):
    return '#' + p.get(key, default)


def sparkle_d(x, y, r):
    return smooth([(x, y - r), (x + r * 0.22, y - r * 0.22, 'c'), (x + r, y), (x + r * 0.22, y + r * 0.22, 'c'),
                   (x, y + r), (x - r * 0.22, y + r * 0.22, 'c'), (x - r, y), (x - r * 0.22, y - r * 0.22, 'c')])


def rect_d(x0, y0, x1, y1, r=0):
    if r <= 0:
        return poly([(x0, y0), (x1, y0), (x1, y1), (x0, y1)])
    return ('M%s %s H%s A%s %s 0 0 1 %s %s V%s A%s %s 0 0 1 %s %s H%s A%s %s 0 0 1 %s %s V%s A%s %s 0 0 1 %s %s Z' % tuple(
        fmt(v) for v in (x0 + r, y0, x1 - r, r, r, x1, y0 + r, y1 - r, r, r, x1 - r, y1, x0 + r, r, r, x0, y1 - r,
                         y0 + r, r, r, x0 + r, y0)))


def cloud_d(cx, cy, w, h, n=10):
    """A cloud: puffs round an oval core, as parts of one figure."""
    parts = [ellipse_d(cx, cy, w * 0.42, h * 0.36)]
    r = min(w, h) * 0.24
    for i in range(n):
        t = 2 * math.pi * (i + 0.5) / n
        k = 1.0 if i % 2 else 0.82
        parts.append(circle_d(cx + (w / 2 - r) * math.cos(t), cy + (h / 2 - r * 0.9) * math.sin(t), r * k + r * 0.15))
    return parts


# ----------------------------------------------------------------- backgrounds
def background(p, w=BG_W, h=BG_H, prefix='bg'):
    L = Layer(w, h, prefix)
    wall, floor, a = col(p, 'wall'), col(p, 'floor'), col(p, 'accent')
    scene = p.get('scene')
    horizon = h * (0.7 if scene not in ('beach', 'garden', 'park', 'nightsky', 'meadow', 'sky', 'night') else 0.66)
    outdoor = scene in ('garden', 'beach', 'nightsky', 'park', 'meadow', 'sky', 'night')
    # sky or wall with a soft gradient made of bands
    for i in range(6):
        y0 = horizon * i / 6
        L.path(rect_d(0, y0, w, horizon * (i + 1) / 6 + 2), mix(wall, '#FFFFFF', 0.08 * (5 - i) if not scene == 'nightsky' else 0.0))
    L.path(rect_d(0, horizon, w, h), floor)
    L.path(rect_d(0, horizon, w, horizon + 18), mix(floor, '#FFFFFF', 0.3))
    W = 8
    if outdoor:
        if scene in ('nightsky', 'night'):
            for i in range(40):
                x = (i * 397) % w
                y = (i * 211) % int(horizon * 0.9)
                L.path(sparkle_d(x, y, 6 + (i % 4) * 3), '#FFF6C8', opacity=0.85)
            mx, my = w * 0.78, h * 0.22
            L.figure(smooth([(mx + 30, my - 90), (mx - 50, my - 70), (mx - 90, my), (mx - 50, my + 74), (mx + 40, my + 88),
                             (mx - 10, my + 40), (mx - 24, my - 10), (mx - 4, my - 60)]), '#FFF2B0', width=W)
            for k, fc in enumerate((mix(floor, '#000000', 0.1), floor)):
                L.path(smooth([(0, horizon + 40 - k * 40), (w * 0.3, horizon - 90 + k * 30), (w * 0.6, horizon + 10),
                               (w * 0.85, horizon - 70 + k * 40), (w, horizon), (w, h, 'c'), (0, h, 'c')]), fc)
            return L
        # clouds and sun
        L.figure(circle_d(w * 0.85, h * 0.16, 80), '#FFF2A8', width=W)
        for (cx, cy, cw) in ((w * 0.18, h * 0.16, 300), (w * 0.52, h * 0.1, 220), (w * 0.7, h * 0.3, 260)):
            L.figure(cloud_d(cx, cy, cw, cw * 0.42), '#FFFFFF', width=W, offset=(10, 12))
        if scene == 'beach':
            L.path(rect_d(0, horizon - 120, w, horizon), '#8FD3EE')
            for x in range(0, w, 160):
                L.path('M%d %d C%d %d %d %d %d %d' % (x, horizon - 60, x + 40, horizon - 80, x + 80, horizon - 40, x + 120, horizon - 60),
                       'none', '#FFFFFF', 6, opacity=0.7)
            L.figure(smooth([(w * 0.2, horizon + 180), (w * 0.28, horizon + 120), (w * 0.36, horizon + 180)]), a, width=W)
            for i in range(6):
                L.figure(circle_d(300 + i * 300, h - 80 + (i % 2) * 30, 18), '#FFFFFF', width=4)
        elif scene in ('garden', 'park', 'meadow'):
            L.path(smooth([(0, horizon - 40), (w * 0.25, horizon - 110), (w * 0.5, horizon - 50), (w * 0.75, horizon - 120),
                           (w, horizon - 40), (w, horizon + 20, 'c'), (0, horizon + 20, 'c')]), mix(floor, '#5A8A5A', 0.2))
            if scene == 'park':
                for x in (260, 1640):
                    L.figure(rect_d(x - 26, horizon - 220, x + 26, horizon + 30, 8), '#C9946A', width=W)
                    L.figure([circle_d(x, horizon - 300, 150), circle_d(x - 110, horizon - 220, 100), circle_d(x + 110, horizon - 220, 100)],
                             mix(floor, '#3A7A4A', 0.25), width=W)
                L.path(smooth([(w * 0.42, h), (w * 0.47, horizon + 20), (w * 0.53, horizon + 20), (w * 0.58, h)]), '#F4E2C0')
                L.figure(rect_d(w * 0.62, horizon + 60, w * 0.78, horizon + 90, 10), '#E8B878', width=W)
                L.figure(rect_d(w * 0.63, horizon + 90, w * 0.645, horizon + 150), '#A8805A', width=W)
                L.figure(rect_d(w * 0.755, horizon + 90, w * 0.77, horizon + 150), '#A8805A', width=W)
            if scene == 'garden':
                for x in range(60, w, 150):
                    L.figure(rect_d(x, horizon - 70, x + 40, horizon + 40, 14), '#FFFFFF', width=6)
                L.path(rect_d(0, horizon - 40, w, horizon - 20), '#FFFFFF')
            for i in range(22):
                x = (i * 263) % w
                y = horizon + 60 + (i * 137) % int(h - horizon - 80)
                fc = [a, '#FFFFFF', '#F7E48A'][i % 3]
                L.path(' '.join(circle_d(x + 12 * math.cos(k * 1.256), y + 12 * math.sin(k * 1.256), 11) for k in range(5)), fc)
                L.circle(x, y, 6, '#F7C84A')
        return L
    # rooms
    if scene == 'bedroom':
        L.figure(rect_d(760, 150, 1160, 520, 20), '#CDEBFA', width=W,
                 details=lambda l: [l.path(rect_d(956, 150, 964, 520), '#FFFFFF'), l.path(rect_d(760, 331, 1160, 339), '#FFFFFF'),
                                    l.figure(cloud_d(880, 260, 160, 80), '#FFFFFF', width=4)])
        for x0, x1 in ((700, 800), (1120, 1220)):
            L.figure(smooth([(x0, 130, 'c'), (x1, 130, 'c'), (x1 - 10, 560), (x0 + 10, 580, 'c')]), a, width=W)
        L.path(rect_d(660, 118, 1260, 136, 9), '#C9946A')
        L.figure(ellipse_d(w / 2, h * 0.88, 460, 70), mix(a, '#FFFFFF', 0.4), width=W)
        for x in (200, 1600):
            L.figure(rect_d(x, 300, x + 180, 320, 6), '#E8C9A0', width=6)
            L.figure(circle_d(x + 50, 270, 30), a, width=6)
            L.figure(rect_d(x + 110, 230, x + 160, 300, 8), '#B7A4DE', width=6)
        L.path(' '.join(heart_d(120 + i * 260, 80, 14) for i in range(8)), mix(wall, a, 0.5))
    elif scene == 'classroom':
        L.figure(rect_d(560, 140, 1360, 560, 12), '#5E8A6E', width=W,
                 details=lambda l: [l.line([(640, 260), (900, 240), (980, 300)], '#FFFFFF', 6, opacity=0.7),
                                    l.path(poly(star_pts(1200, 300, 50, 22)), 'none', '#FFF2A8', 6),
                                    l.line([(640, 400), (760, 380)], '#F7B6C8', 6, opacity=0.8)])
        L.path(rect_d(540, 560, 1380, 590, 8), '#C9946A')
        for x in (120, 1540):
            L.figure(rect_d(x, 160, x + 260, 520, 10), '#CDEBFA', width=W,
                     details=lambda l, x=x: [l.path(rect_d(x + 126, 160, x + 134, 520), '#FFFFFF'),
                                             l.path(rect_d(x, 336, x + 260, 344), '#FFFFFF')])
        for x in range(0, w, 120):
            L.line([(x, horizon + 20), (x - 80, h)], mix(floor, '#000000', 0.12), 4)
        L.figure(circle_d(960, 80, 44), '#FFFFFF', width=6)
    elif scene == 'cafe':
        for x in range(0, w, 120):
            L.path(rect_d(x, 0, x + 60, horizon), mix(wall, '#FFFFFF', 0.4))
        L.figure(rect_d(120, 140, 560, 520, 20), '#5A4A4A', width=W,
                 details=lambda l: [l.line([(180, 220 + i * 70), (480 - (i % 2) * 80, 220 + i * 70)], '#FFFFFF', 6, opacity=0.7) for i in range(4)])
        for x in (800, 1100, 1400):
            L.line([(x, 0), (x, 160)], '#8A7A88', 4)
            L.figure(smooth([(x - 60, 220, 'c'), (x - 40, 170), (x, 156), (x + 40, 170), (x + 60, 220, 'c')]), a, width=W)
            L.path(circle_d(x, 230, 16), '#FFF2A8')
        L.figure(rect_d(0, horizon - 160, w, horizon + 10, 0), mix(floor, '#FFFFFF', 0.2), width=W)
        L.path(rect_d(0, horizon - 170, w, horizon - 140, 8), '#F4E6D8')
        for x in (700, 1000, 1300, 1600):
            L.figure(smooth([(x - 30, horizon - 170, 'c'), (x + 30, horizon - 170, 'c'), (x + 24, horizon - 240, 'c'), (x - 24, horizon - 240, 'c')]),
                     '#FFFFFF', width=6)
    elif scene == 'castle':
        for x in (160, 640, 1280, 1760):
            L.figure(rect_d(x - 50, 60, x + 50, horizon, 10), mix(wall, '#FFFFFF', 0.5), width=W)
        for x in (400, 960, 1520):
            L.figure(smooth([(x - 120, 520, 'c'), (x - 120, 260), (x, 130), (x + 120, 260), (x + 120, 520, 'c')]), '#CDEBFA', width=W,
                     details=lambda l, x=x: [l.path(rect_d(x - 4, 100, x + 4, 540), '#FFFFFF'), l.path(rect_d(x - 130, 330, x + 130, 338), '#FFFFFF')])
        L.path(smooth([(w * 0.4, h), (w * 0.45, horizon), (w * 0.55, horizon), (w * 0.6, h)]), '#F49AB8')
        L.path(' '.join(poly(star_pts(120 + i * 240, 40, 16, 7)) for i in range(8)), a)
        L.figure(smooth([(900, 40), (930, 0 + 10), (960, 30), (990, 10), (1020, 40), (1010, 70, 'c'), (910, 70, 'c')]), a, width=6)
    return L


# ----------------------------------------------------------------- decorations
DECOR_SIZE = {'rug': (400, 220), 'sofa': (400, 260), 'bookshelf': (280, 400), 'tree': (300, 400), 'lamp': (200, 360),
              'castle': (360, 400), 'table': (320, 240), 'balloons': (260, 400)}


def decoration(p, prefix='d'):
    style = p.get('style')
    w, h = DECOR_SIZE.get(style, (300, 300))
    L = Layer(w, h, prefix)
    c, a = col(p), col(p, 'accent')
    cx = w / 2
    if style == 'plant':
        L.figure(smooth([(100, 200, 'c'), (200, 200, 'c'), (186, 286, 'c'), (114, 286, 'c')]), a)
        for ang in (-50, -20, 10, 40, -80, 70):
            L.group_open('transform="rotate(%d 150 200)"' % ang)
            L.figure(smooth([(150, 200), (128, 120), (150, 50), (172, 120)]), c, width=3)
            L.group_close()
        L.box.add(20, 20)
        L.box.add(280, 290)
    elif style == 'lamp':
        L.figure(rect_d(92, 140, 108, 330), '#C9A8A0')
        L.figure(ellipse_d(100, 336, 60, 16), '#C9A8A0')
        L.figure(smooth([(40, 150, 'c'), (160, 150, 'c'), (130, 40, 'c'), (70, 40, 'c')]), c,
                 details=lambda l: l.path(' '.join(circle_d(70 + i * 30, 100, 6) for i in range(3)), a))
    elif style == 'chair':
        L.figure(rect_d(80, 40, 220, 180, 40), c, details=lambda l: l.path(heart_d(150, 110, 30), a))
        L.figure(rect_d(70, 170, 230, 210, 14), mix(c, '#FFFFFF', 0.2))
        for x in (84, 200):
            L.figure(rect_d(x, 206, x + 16, 290, 6), '#C9946A')
    elif style == 'table':
        L.figure(ellipse_d(160, 70, 150, 40), c)
        L.figure(rect_d(146, 96, 174, 220), '#C9946A')
        L.figure(ellipse_d(160, 224, 70, 14), '#C9946A')
        L.figure(smooth([(120, 60), (130, 20), (150, 40)]), a, width=2)
        L.figure(rect_d(176, 30, 206, 66, 6), '#FFFFFF', details=lambda l: l.path(rect_d(176, 40, 206, 44), a))
    elif style == 'sofa':
        L.figure(rect_d(40, 40, 360, 180, 50), c)
        L.figure(rect_d(10, 100, 80, 230, 30), c)
        L.figure(rect_d(320, 100, 390, 230, 30), c)
        L.figure(rect_d(70, 150, 330, 220, 20), mix(c, '#FFFFFF', 0.25))
        L.figure(rect_d(110, 70, 180, 140, 20), a)
        L.figure(rect_d(220, 70, 290, 140, 20), '#F7B6C8')
        for x in (50, 330):
            L.figure(rect_d(x, 226, x + 20, 254, 6), '#C9946A')
    elif style == 'bookshelf':
        L.figure(rect_d(20, 20, 260, 390, 10), c)
        for y in (140, 260):
            L.path(rect_d(30, y, 250, y + 12), outline_of(c))
        for row, y1 in enumerate((136, 256, 380)):
            x = 40
            for i in range(6):
                bw = 22 + (i * 7) % 14
                bh = 80 + (i * 13) % 30
                bc = [a, '#9ACBF3', '#F7D67A', '#9FE0C8', '#C3A6EE', '#FFFFFF'][(i + row) % 6]
                L.figure(rect_d(x, y1 - bh, x + bw, y1, 4), bc, width=2)
                x += bw + 6
                if x > 220:
                    break
    elif style in ('teddy', 'bunny', 'cat', 'dog'):
        draw_animal(L, style, c, a)
    elif style == 'cake':
        L.figure(rect_d(50, 150, 250, 270, 20), c, details=lambda l: l.path(rect_d(50, 196, 250, 212), a))
        L.figure(rect_d(90, 80, 210, 160, 16), mix(c, '#FFFFFF', 0.3),
                 details=lambda l: l.path(' '.join(circle_d(100 + i * 25, 90, 10) for i in range(5)), '#FFFFFF'))
        L.figure(rect_d(144, 36, 156, 84, 4), '#9ACBF3')
        L.path(smooth([(150, 10), (158, 26), (150, 36), (142, 26)]), '#F7C84A')
        L.path(' '.join(circle_d(70 + i * 40, 150, 12) for i in range(5)), '#FFFFFF')
    elif style == 'balloons':
        for i, (bx, by, bc) in enumerate(((80, 110, c), (180, 90, a), (130, 170, '#F7D67A'))):
            L.line([(bx, by + 70), (130, 380)], '#9A8A98', 2.5)
        for i, (bx, by, bc) in enumerate(((80, 110, c), (180, 90, a), (130, 170, '#F7D67A'))):
            L.figure(smooth([(bx, by - 66), (bx + 50, by - 30), (bx + 44, by + 30), (bx, by + 66), (bx - 44, by + 30), (bx - 50, by - 30)]), bc)
            L.path(smooth([(bx - 28, by - 30), (bx - 16, by - 46), (bx - 20, by - 14)]), '#FFFFFF', opacity=0.7)
        L.figure(smooth([(130, 370), (110, 390, 'c'), (150, 390, 'c')]), '#F47A9E')
    elif style == 'star':
        L.figure(poly(star_pts(150, 156, 130, 60)), c,
                 details=lambda l: l.path(poly(star_pts(150, 156, 70, 32)), mix(c, '#FFFFFF', 0.4)))
        face(L, 150, 170, 1.0)
    elif style == 'heart':
        L.figure(heart_d(150, 150, 130), c, details=lambda l: l.path(heart_d(120, 110, 40), '#FFFFFF', opacity=0.35))
        face(L, 150, 160, 1.0)
    elif style == 'vase':
        L.figure(smooth([(110, 150), (190, 150), (210, 230), (180, 290, 'c'), (120, 290, 'c'), (90, 230)]), c)
        for i, (fx, fy) in enumerate(((110, 80), (150, 50), (190, 84), (130, 120), (176, 124))):
            L.line([(150, 160), (fx, fy)], '#7FB878', 4)
        for i, (fx, fy) in enumerate(((110, 80), (150, 50), (190, 84), (130, 120), (176, 124))):
            fc = [a, '#FFFFFF', '#F7D67A'][i % 3]
            L.figure([circle_d(fx + 16 * math.cos(k * 1.256), fy + 16 * math.sin(k * 1.256), 14) for k in range(5)], fc)
            L.circle(fx, fy, 7, '#F7C84A')
    elif style == 'rug':
        L.figure(ellipse_d(200, 110, 190, 100), c,
                 details=lambda l: [l.path(ellipse_d(200, 110, 150, 72), 'none', a, 10), l.path(ellipse_d(200, 110, 90, 40), 'none', a, 8)])
    elif style == 'clock':
        L.figure(circle_d(150, 160, 120), c)
        L.figure(circle_d(150, 160, 96), a)
        for i in range(12):
            t = i * math.pi / 6
            L.circle(150 + 80 * math.cos(t), 160 + 80 * math.sin(t), 5, mix(c, '#4A3048', 0.4))
        L.line([(150, 160), (150, 100)], '#4A3048', 8)
        L.line([(150, 160), (196, 172)], '#4A3048', 6)
        L.figure([circle_d(60, 56, 30), circle_d(240, 56, 30)], c)
    elif style == 'cupcake':
        L.figure(smooth([(80, 170, 'c'), (220, 170, 'c'), (200, 270, 'c'), (100, 270, 'c')]), a,
                 details=lambda l: [l.line([(100 + i * 25, 170), (108 + i * 22, 270)], outline_of(a), 3, opacity=0.5) for i in range(5)])
        L.figure(smooth([(70, 176), (80, 120), (120, 90), (150, 60), (180, 90), (220, 120), (230, 176)]), c)
        L.figure(circle_d(150, 52, 18), '#F25C7A')
        L.path(' '.join(circle_d(110 + i * 20, 130 + (i % 2) * 12, 4) for i in range(5)), '#9ACBF3')
    elif style == 'gift':
        L.figure(rect_d(50, 120, 250, 280, 12), c, details=lambda l: l.path(rect_d(136, 120, 164, 280), a))
        L.figure(rect_d(36, 90, 264, 136, 12), mix(c, '#FFFFFF', 0.2), details=lambda l: l.path(rect_d(136, 90, 164, 136), a))
        L.figure([smooth([(150, 90), (100, 40), (90, 90)]), smooth([(150, 90), (200, 40), (210, 90)])], a)
    elif style == 'tree':
        L.figure(rect_d(130, 240, 170, 390, 8), a)
        L.figure([circle_d(150, 130, 100), circle_d(80, 200, 70), circle_d(220, 200, 70), circle_d(150, 230, 70)], c,
                 details=lambda l: l.path(' '.join(circle_d(x, y, 12) for x, y in ((100, 120), (190, 150), (140, 210), (230, 220), (70, 210))), '#F49AB8'))
    elif style == 'cloud':
        L.figure(cloud_d(150, 150, 260, 150), c, details=lambda l: l.path(' '.join(cloud_d(150, 170, 200, 100)), a, opacity=0.5))
        face(L, 150, 160, 0.9)
    elif style == 'moon':
        L.figure(smooth([(190, 30), (110, 50), (60, 150), (110, 250), (210, 270), (150, 200), (130, 140), (150, 70)]), c)
        L.path(sparkle_d(230, 90, 20), a, outline_of(c), 2)
        L.path(sparkle_d(250, 180, 12), a, outline_of(c), 2)
        L.box.add(20, 20)
        L.box.add(280, 280)
    elif style == 'castle':
        for x in (60, 300):
            L.figure(rect_d(x - 40, 120, x + 40, 380, 4), c)
            L.figure(smooth([(x - 50, 124, 'c'), (x, 20, 'c'), (x + 50, 124, 'c')]), a)
        L.figure(rect_d(80, 180, 280, 380, 4), mix(c, '#FFFFFF', 0.3),
                 details=lambda l: l.path(smooth([(150, 380, 'c'), (150, 300), (180, 270), (210, 300), (210, 380, 'c')]), '#C9946A'))
        L.figure(smooth([(120, 184, 'c'), (180, 70, 'c'), (240, 184, 'c')]), a)
        L.path(heart_d(180, 230, 16), a)
    elif style == 'unicorn':
        L.figure([ellipse_d(150, 190, 90, 60), ellipse_d(220, 110, 46, 40)] + [rect_d(x, 220, x + 22, 280, 10) for x in (90, 120, 170, 200)], c)
        L.figure(smooth([(226, 74), (250, 16, 'c'), (240, 80)]), '#F7D67A')
        L.figure(smooth([(190, 80), (160, 100), (130, 140), (150, 150), (186, 120), (210, 90)]), a)
        L.figure(smooth([(64, 170), (30, 200), (40, 250), (70, 210)]), a)
        L.circle(232, 108, 5, '#4A3048')
        L.path(ellipse_d(246, 128, 9, 5), '#F7B6C8')
    return L


def face(L, x, y, s):
    L.circle(x - 28 * s, y, 7 * s, '#4A3048')
    L.circle(x + 28 * s, y, 7 * s, '#4A3048')
    L.line([(x - 12 * s, y + 16 * s), (x, y + 24 * s), (x + 12 * s, y + 16 * s)], '#4A3048', 4 * s)
    L.path(ellipse_d(x - 46 * s, y + 16 * s, 12 * s, 7 * s), '#F7A0B8', opacity=0.7)
    L.path(ellipse_d(x + 46 * s, y + 16 * s, 12 * s, 7 * s), '#F7A0B8', opacity=0.7)


def draw_animal(L, style, c, a):
    if style == 'bunny':
        L.figure([ellipse_d(120, 60, 22, 60), ellipse_d(180, 60, 22, 60)], c,
                 details=lambda l: l.path(ellipse_d(120, 60, 10, 44) + ' ' + ellipse_d(180, 60, 10, 44), a))
    if style == 'cat':
        L.figure([smooth([(86, 110), (100, 40, 'c'), (140, 90)]), smooth([(214, 110), (200, 40, 'c'), (160, 90)])], c)
    if style == 'dog':
        L.figure([ellipse_d(86, 140, 26, 50), ellipse_d(214, 140, 26, 50)], a)
    L.figure([ellipse_d(150, 230, 80, 66), circle_d(150, 140, 72)], c)
    if style == 'teddy':
        L.figure([circle_d(92, 84, 24), circle_d(208, 84, 24)], c, details=lambda l: l.path(circle_d(92, 84, 12) + ' ' + circle_d(208, 84, 12), a))
    L.path(ellipse_d(150, 240, 46, 40), mix(c, '#FFFFFF', 0.5))
    face(L, 150, 140, 0.9)
    L.figure([ellipse_d(100, 286, 30, 16), ellipse_d(200, 286, 30, 16)], c)
    if style == 'cat':
        L.figure(smooth([(220, 250), (270, 220), (280, 170), (260, 170), (250, 210), (220, 230)]), c)
    if style == 'teddy' or style == 'bunny':
        L.figure([smooth([(150, 196), (130, 184), (130, 208)]), smooth([(150, 196), (170, 184), (170, 208)])], a)


# ----------------------------------------------------------------- bubbles and stickers
def bubble(p, prefix='b'):
    w, h = 440, 320
    L = Layer(w, h, prefix)
    c, a = col(p), col(p, 'accent')
    style = p.get('style')
    ol = mix(a, '#4A3048', 0.3)
    tail = smooth([(150, 230), (110, 300, 'c'), (200, 236)])
    if style == 'round':
        L.figure([ellipse_d(220, 140, 200, 120), tail], c, outline=ol, width=5)
    elif style == 'oval':
        L.figure([ellipse_d(220, 140, 206, 110), smooth([(300, 226), (350, 300, 'c'), (250, 240)])], c, outline=ol, width=5)
    elif style == 'cloud':
        L.figure(cloud_d(220, 142, 384, 214) + [tail], c, outline=ol, width=5)
    elif style == 'rect':
        L.figure([rect_d(20, 20, 420, 250, 40), tail], c, outline=ol, width=5)
    elif style == 'heart':
        L.figure(heart_d(220, 150, 150), c, outline=ol, width=5)
    elif style == 'shout':
        pts = []
        for i in range(22):
            t = 2 * math.pi * i / 22
            r = 1.0 if i % 2 == 0 else 0.8
            pts.append((220 + 210 * r * math.cos(t), 150 + 140 * r * math.sin(t), 'c'))
        L.figure(poly([q[:2] for q in pts]), c, outline=ol, width=5)
    elif style == 'thought':
        L.figure(cloud_d(240, 130, 370, 220), c, outline=ol, width=5)
        L.figure(circle_d(90, 260, 22), c, outline=ol, width=4)
        L.figure(circle_d(50, 298, 12), c, outline=ol, width=4)
    elif style == 'star':
        L.figure(poly(star_pts(220, 172, 210, 118)), c, outline=ol, width=5)
    # a little decoration that stays clear of the text area
    L.path(heart_d(w - 70, 50, 14), a)
    L.path(sparkle_d(w - 40, 86, 10), a)
    return L


def word_art(p, prefix='w'):
    text = p['text']
    # rough advance widths of a heavy sans face, in em
    em = sum(1.0 if ord(ch) > 0x2E80 else 0.8 if ch.isupper() else 0.35 if ch == ' ' else 0.4 if not ch.isalnum()
             else 0.66 for ch in text) + 0.1 * len(text)
    size = min(110, int(340 / em))
    w = max(240, int(em * size + 80))
    h = 200
    L = Layer(w, h, prefix)
    c, a = col(p), col(p, 'accent')
    font = "'Noto Sans CJK SC', 'DejaVu Sans', sans-serif"
    txt = ('<text x="%d" y="%d" font-family="%s" font-weight="900" font-size="%d" text-anchor="middle" '
           'letter-spacing="2"' % (w / 2, h / 2 + size * 0.36, font, size))
    dark = mix(c, '#4A3048', 0.45)
    L.raw(txt + ' fill="%s" stroke="%s" stroke-width="26" stroke-linejoin="round">%s</text>' % (dark, dark, text),
          [(10, 10), (w - 10, h - 10)])
    L.raw(txt + ' fill="%s" stroke="%s" stroke-width="14" stroke-linejoin="round">%s</text>' % (a, a, text))
    L.raw(txt + ' fill="%s">%s</text>' % (c, text))
    L.raw(txt.replace('y="%d"' % (h / 2 + size * 0.36), 'y="%d"' % (h / 2 + size * 0.36 - 5)) +
          ' fill="#FFFFFF" opacity="0.35">%s</text>' % text)
    if p.get('heart'):
        L.path(heart_d(w - 30, 36, 20), c, dark, 3)
    if p.get('stars'):
        L.path(poly(star_pts(28, 40, 22, 10)), a, dark, 3)
        L.path(poly(star_pts(w - 28, h - 36, 18, 8)), a, dark, 3)
    L.path(sparkle_d(30, h - 40, 12), a, dark, 2)
    return L
