"""Tops, coats, trousers, skirts, dresses, socks and shoes on the doll canvas."""
from svg import smooth, poly, ellipse_d, circle_d, mix, outline_of, pattern, heart_d
from doll import (arm_d, leg_d, foot_d, along, LEG_L, LEG_R, LEG_W, W)

# torso half width by height, taken from the body outline
TORSO_HW = [(286, 18), (298, 44), (318, 58), (350, 54), (392, 42), (424, 36), (462, 44), (500, 54), (532, 50)]
SLEEVE = {'none': 0, 'short': 0.3, 'elbow': 0.52, 'long': 0.97}


def torso_hw(y):
    pts = TORSO_HW
    if y <= pts[0][0]:
        return pts[0][1]
    for (y0, w0), (y1, w1) in zip(pts, pts[1:]):
        if y <= y1:
            return w0 + (w1 - w0) * (y - y0) / (y1 - y0)
    return pts[-1][1]


def col(p, key='color', default='FFFFFF'):
    return '#' + p.get(key, default)


def side_pts(y0, y1, ease, flare_below=None, flare=0, steps=6):
    """Right-hand side of a garment from y0 down to y1."""
    out = []
    for i in range(steps + 1):
        y = y0 + (y1 - y0) * i / steps
        w = torso_hw(min(y, 532)) + ease
        if flare_below is not None and y > flare_below:
            w += flare * (y - flare_below) / max(1, y1 - flare_below)
        out.append((280 + w, y))
    return out


def mirror(pts):
    return [(W - p[0], p[1], *p[2:]) for p in reversed(pts)]


def neckline(kind):
    """Front neckline from the left shoulder seam to the right one."""
    return {
        'round': [(258, 292), (280, 308), (302, 292)],
        'v': [(258, 292), (280, 336, 'c'), (302, 292)],
        'square': [(252, 300, 'c'), (254, 322, 'c'), (306, 322, 'c'), (308, 300, 'c')],
        'collar': [(260, 290), (280, 302), (300, 290)],
        'sailor': [(258, 292), (280, 340, 'c'), (302, 292)],
        'turtle': [(262, 262, 'c'), (280, 266), (298, 262, 'c')],
        'straps': [(248, 336), (280, 344), (312, 336)],
        'off': [(226, 330), (280, 346), (334, 330)],
    }.get(kind, [(258, 292), (280, 308), (302, 292)])


def body_shape(neck, hem, ease=6, flare_below=None, flare=0, shoulders=True):
    right = side_pts(330 if not shoulders else 318, hem, ease, flare_below, flare)
    top_r = [(300, 292), (324 + ease * 0.5, 298), (338 + ease, 318)] if shoulders else []
    hem_pts = [(right[-1][0] - 4, hem + 4), (280, hem + 8), (W - right[-1][0] + 4, hem + 4)]
    nl = neckline(neck)
    pts = nl[:] if shoulders else []
    if shoulders:
        pts = [nl[0]] + [q for q in nl[1:-1]] + [nl[-1]] + top_r[1:] + right[1:] + hem_pts + mirror(right[1:]) + mirror(top_r[1:])
    else:
        pts = nl + right + hem_pts + mirror(right)
    return smooth(pts)


def sleeves(kind, extra=5, cap='flat'):
    t = SLEEVE.get(kind, 0)
    if t <= 0:
        return []
    return [arm_d('l', t, extra, cap=cap), arm_d('r', t, extra, cap=cap)]


def buttons(L, x, y0, y1, n, colour):
    for i in range(n):
        y = y0 + (y1 - y0) * i / max(1, n - 1)
        L.circle(x, y, 4.5, colour, outline_of(colour), 1.5)


def with_pattern(p, box):
    kind = p.get('pattern')
    if not kind:
        return None
    accent = col(p, 'accent')
    return lambda lay: pattern(lay, kind, accent, box)


# ----------------------------------------------------------------- tops
def draw_top(L, p, frame=0):
    c = col(p)
    hem = p.get('length', 500)
    style = p.get('style')
    sl = p.get('sleeve', 'short')
    neck = p.get('neck', 'round')
    if style == 'tank':
        neck_kind = 'square'
        parts = [body_shape(neck_kind, hem, 4)]
    elif neck in ('off', 'straps'):
        # no shoulders: the top starts below them
        parts = [body_shape(neck, hem, 4, shoulders=False)]
    else:
        parts = [body_shape(neck, hem)]
    sleeve_parts = sleeves(sl)
    accent = col(p, 'accent')
    if style == 'hoodie':
        L.figure(smooth([(240, 302), (258, 284), (280, 282), (302, 284), (320, 302), (280, 314)]), c)
    if style == 'vest':
        L.figure(sleeve_parts + [body_shape('collar', hem - 10, 4)], accent)
        sleeve_parts = []
    L.figure(parts + sleeve_parts, c, details=with_pattern(p, (180, 280, 380, hem + 10)))
    if style == 'tank':
        L.line([(256, 300), (252, 318)], outline_of(c), 2)
    if neck == 'turtle' or style == 'turtleneck':
        L.figure(poly([(262, 258), (298, 258), (302, 304), (258, 304)]), c)
        for x in (270, 280, 290):
            L.line([(x, 264), (x, 300)], outline_of(c), 2, opacity=0.5)
    if neck == 'collar' or style == 'blouse':
        for s in (-1, 1):
            L.figure(smooth([(280, 304, 'c'), (280 + s * 22, 290), (280 + s * 34, 300), (280 + s * 18, 320, 'c')]), '#FFFFFF')
        L.circle(280, 318, 6, accent, outline_of(accent), 2)
    if neck == 'sailor':
        for s in (-1, 1):
            L.figure(smooth([(280 + s * 20, 292, 'c'), (280 + s * 60, 306), (280 + s * 64, 336, 'c'), (280 + s * 6, 340, 'c')]), accent)
            L.line([(280 + s * 28, 300), (280 + s * 56, 312), (280 + s * 58, 330)], '#FFFFFF', 3)
        L.figure(smooth([(270, 336), (290, 336), (300, 370, 'c'), (280, 356), (260, 370, 'c')]), '#F47A9E')
    if style == 'vest' or p.get('buttons'):
        buttons(L, 280, 350, hem - 20, 4, accent if style != 'vest' else '#FFFFFF')
    if style == 'hoodie':
        L.figure(smooth([(244, hem - 60, 'c'), (316, hem - 60, 'c'), (322, hem - 14, 'c'), (238, hem - 14, 'c')]), c)
        L.line([(268, 310), (266, 352)], accent, 3)
        L.line([(292, 310), (294, 352)], accent, 3)
    if style == 'sweater':
        L.line([(232, hem - 6), (328, hem - 6)], outline_of(c), 3, opacity=0.6)
    if style == 'peplum':
        ruffle(L, hem - 14, hem + 56, 70, c)
    if style == 'offshoulder':
        L.figure(smooth([(222, 324), (280, 338), (338, 324), (342, 348), (280, 362), (218, 348)]), mix(c, '#FFFFFF', 0.4))
    if style == 'camisole':
        for s in (-1, 1):
            L.line([(280 + s * 28, 340), (280 + s * 30, 298)], outline_of(c), 3)
        scallops(L, 236, 324, hem - 2, accent)
    if p.get('pocket'):
        L.figure(poly([(300, 356), (326, 356), (326, 384), (313, 390), (300, 384)]), c,
                 details=with_pattern(p, (290, 350, 330, 394)))
    # cuffs at the sleeve ends
    if SLEEVE.get(sl, 0) >= 0.97 and style != 'vest':
        for side in ('l', 'r'):
            x = 190 if side == 'l' else W - 190
            L.line([(x - 13, 516), (x + 13, 518)], outline_of(c), 3, opacity=0.7)


def ruffle(L, top, hem, flare, colour):
    """A short flared frill from top down to a wavy hem."""
    w = torso_hw(top) + 8
    pts = [(280 - w, top, 'c'), (280 + w, top, 'c')]
    n = 8
    for i in range(n + 1):
        x = 280 + flare - i * 2 * flare / n
        pts.append((x, hem + (8 if i % 2 else -4)))
    L.figure(smooth(pts), colour)
    for k in (-2, -1, 0, 1, 2):
        L.line([(280 + k * w / 3, top + 8), (280 + k * flare / 2.6, hem - 4)], outline_of(colour), 2, opacity=0.5)


def scallops(L, x0, x1, y, colour, r=6):
    """A row of small lace scallops hanging from y."""
    n = max(2, int((x1 - x0) / (2 * r)))
    for i in range(n):
        L.circle(x0 + r + i * (x1 - x0 - 2 * r) / (n - 1), y + r * 0.4, r, colour, outline_of(colour), 1.5)


# ----------------------------------------------------------------- coats
def draw_coat(L, p, frame=0):
    c = col(p)
    style = p.get('style')
    hem = p.get('length', 540)
    accent = col(p, 'accent', 'FFFFFF')
    ease = 14 if style == 'puffer' else 10
    flare = 30 if hem > 560 else 8
    if style == 'cape':
        d = smooth([(262, 286, 'c'), (298, 286, 'c'), (350, 310), (398, hem - 60), (410, hem, 'c'),
                    (280, hem + 14), (150, hem, 'c'), (162, hem - 60), (210, 310)])
        L.figure(d, c)
        L.figure(smooth([(250, 280), (310, 280), (338, 316), (280, 330), (222, 316)]), accent)
        L.circle(280, 318, 8, '#F7D67A', outline_of('#F7D67A'), 2)
        return
    if style == 'poncho':
        draw_poncho(L, p, c, accent, hem)
        return
    sl = p.get('sleeve', 'long')
    sleeve_parts = sleeves(sl, extra=8 if style != 'puffer' else 12)
    if style == 'duffle':
        # the hood lies behind the neck
        L.figure(smooth([(226, 300, 'c'), (236, 270), (280, 258), (324, 270), (334, 300, 'c'), (280, 312)]), mix(c, '#000000', 0.06))
    if style == 'varsity':
        # sleeves in the contrast colour, set into the body
        L.figure(sleeve_parts, accent)
        sleeve_parts = []
    body = body_shape('v' if p.get('open') else 'round', hem, ease, flare_below=480, flare=flare)
    def details(lay):
        if style == 'puffer':
            y = 340
            while y < hem:
                lay.line([(150, y), (410, y + 4)], outline_of(c), 3, opacity=0.55)
                y += 42
            for x in (150, 410):
                pass
        if p.get('open'):
            # the open front: what is worn beneath shows through the gap
            pass
    L.figure([body] + sleeve_parts, c, details=details)
    if p.get('open'):
        # an open coat: draw the front edges and cut the gap with the lining colour
        gap = smooth([(270, 300, 'c'), (290, 300, 'c'), (300, hem + 6, 'c'), (260, hem + 6, 'c')])
        L.raw('<path d="%s" fill="%s" opacity="0"/>' % (gap, c))
        L.line([(272, 302), (266, hem + 4)], outline_of(c), 3)
        L.line([(288, 302), (294, hem + 4)], outline_of(c), 3)
    else:
        L.line([(280, 310), (280, hem + 6)], outline_of(c), 3)
    if p.get('collar'):
        for s in (-1, 1):
            L.figure(smooth([(280 + s * 8, 290, 'c'), (280 + s * 36, 290), (280 + s * 40, 312),
                             (280 + s * 14, 360, 'c')]), mix(c, '#FFFFFF', 0.25))
    if p.get('belt'):
        bc = col(p, 'belt')
        L.figure(poly([(226, 424), (334, 424), (336, 444), (224, 444)]), bc)
        L.figure(poly([(268, 420), (292, 420), (292, 448), (268, 448)]), '#F7E6B8')
    if p.get('buttons'):
        x = 262 if p.get('open') else 290
        buttons(L, x, 340, min(hem - 30, 640), 4, mix(c, '#FFFFFF', 0.5))
    if style in ('trench', 'longcoat', 'raincoat', 'denim'):
        for s in (-1, 1):
            L.line([(280 + s * 30, 500), (280 + s * 52, 500)], outline_of(c), 3)
    if style == 'raincoat':
        for s in (-1, 1):
            L.figure(poly([(280 + s * 26, 470), (280 + s * 56, 470), (280 + s * 56, 476), (280 + s * 26, 476)]), mix(c, '#000000', 0.08))
    if style == 'denim':
        for s in (-1, 1):
            L.figure(poly([(280 + s * 24, 346), (280 + s * 50, 346), (280 + s * 50, 372), (280 + s * 24, 372)]), c)
    if style == 'varsity':
        # the ribbed waistband follows the coat's own sides and hem
        right = side_pts(hem - 24, hem, ease, flare_below=480, flare=flare, steps=2)
        band = right + [(right[-1][0] - 4, hem + 4), (280, hem + 8), (W - right[-1][0] + 4, hem + 4)] + mirror(right)
        L.figure(smooth([(x, y, 'c') if i in (0, len(band) - 1) else (x, y) for i, (x, y) in enumerate(band)]), c,
                 details=lambda l: [l.line([(200, y), (360, y)], accent, 3.5) for y in (hem - 14, hem - 4)])
        L.path(heart_d(250, 380, 14), accent, outline_of(accent), 2)
        for side in ('l', 'r'):
            x = 190 if side == 'l' else W - 190
            L.line([(x - 11, 512), (x + 11, 514)], c, 7)
    if style == 'duffle':
        for k, y in enumerate((350, 400, 450)):
            L.line([(268, y), (300, y)], outline_of(accent), 3)
            L.figure(smooth([(276, y - 5, 'c'), (300, y - 5, 'c'), (300, y + 5, 'c'), (276, y + 5, 'c')]), accent)
        for s in (-1, 1):
            L.figure(poly([(280 + s * 22, 480), (280 + s * 58, 480), (280 + s * 58, 530), (280 + s * 22, 530)]), c)


def draw_poncho(L, p, c, accent, hem):
    """A square of cloth with a neck hole, falling to a point front and back, fringed."""
    d = smooth([(262, 284, 'c'), (298, 284, 'c'), (344, 304), (404, 420, 'c'), (280, hem, 'c'), (156, 420, 'c'), (216, 304)])
    slope = (hem - 420) / 124.0

    def bands(lay):
        # two stripes running parallel to the lower edges
        for k, off in enumerate((30, 52)):
            y = hem - off
            lay.line([(130, y - 150 * slope), (280, y), (430, y - 150 * slope)], accent if k == 0 else '#FFFFFF', 8,
                     smooth_line=False)
    L.figure(d, c, details=bands)
    for t in [i / 12 for i in range(1, 12)]:
        for s in (-1, 1):
            x = 280 + s * 124 * (1 - t)
            y = 420 + (hem - 420) * t
            L.line([(x, y + 2), (x + s * 2, y + 22)], outline_of(c), 3)
    L.figure(smooth([(256, 282), (304, 282), (318, 300), (280, 314), (242, 300)]), mix(c, '#FFFFFF', 0.25))


# ----------------------------------------------------------------- trousers
def hip_piece(top=430):
    return smooth([(240, top, 'c'), (320, top, 'c'), (330, 470), (338, 520), (306, 556), (280, 552),
                   (254, 556), (222, 520), (230, 470)])


def draw_trousers(L, p, frame=0):
    c = col(p)
    fit = p.get('fit', 'straight')
    length = p.get('length', 1.0)
    extra = {'tight': 2, 'slim': 5, 'straight': 9, 'wide': 12}.get(fit, 8)
    widen = 14 if fit == 'wide' else (4 if fit == 'straight' else 0)
    flare = 16 if p.get('style') == 'flare' else 0
    legs = [leg_d(s, 0, length, extra, cap='flat', widen=widen * length, flare=flare) for s in ('l', 'r')]
    L.figure([hip_piece()] + legs, c, details=with_pattern(p, (180, 420, 380, 920)))
    ol = outline_of(c)
    # the inner seam keeps the legs apart where they touch
    hem_y = along(LEG_L, [0] * 3, length)[0][-1][1]
    seam_end = hem_y if fit in ('straight', 'wide') or flare else min(hem_y, 620)
    L.line([(280, 548), (280, seam_end)], ol, 3, smooth_line=False)
    if flare:
        for s in (-1, 1):
            L.path(heart_d(280 + s * 34, hem_y - 40, 9), col(p, 'accent'), outline_of(col(p, 'accent')), 1.5)
    L.line([(242, 444), (318, 444)], ol, 3, opacity=0.6)
    L.line([(280, 446), (280, 500)], ol, 3, opacity=0.6)
    if p.get('pockets'):
        for s in ('l', 'r'):
            cx, cy = along(LEG_L if s == 'l' else LEG_R, [0] * 3, 0.35)[0][-1]
            L.figure(poly([(cx - 20, cy - 20), (cx + 20, cy - 20), (cx + 20, cy + 18), (cx - 20, cy + 18)]), mix(c, '#000000', 0.05))
    if p.get('cuffs'):
        for s in ('l', 'r'):
            cx, cy = along(LEG_L if s == 'l' else LEG_R, [0] * 3, length)[0][-1]
            L.figure(poly([(cx - 20, cy - 22), (cx + 20, cy - 22), (cx + 19, cy), (cx - 19, cy)]), mix(c, '#FFFFFF', 0.2))
    if p.get('bib'):
        L.figure(smooth([(250, 352, 'c'), (310, 352, 'c'), (316, 436, 'c'), (244, 436, 'c')]), c)
        for s in (-1, 1):
            L.line([(280 + s * 28, 356), (280 + s * 40, 300)], ol, 9)
            L.line([(280 + s * 28, 356), (280 + s * 40, 300)], c, 5)
            L.circle(280 + s * 26, 362, 5, '#F7D67A', outline_of('#F7D67A'), 1.5)
        L.figure(poly([(266, 374), (294, 374), (294, 398), (266, 398)]), mix(c, '#FFFFFF', 0.15))
    if p.get('style') == 'paperbag':
        # gathered waist: a frill above the waistband, tied with a bow
        ruffle_top(L, 406, 436, c)
        L.figure(poly([(238, 432), (322, 432), (324, 452), (236, 452)]), c)
        bow(L, 280, 444, col(p, 'accent'))
    if p.get('style') == 'jeans':
        for s in (-1, 1):
            L.line([(280 + s * 44, 452), (280 + s * 30, 478)], ol, 2.5, opacity=0.7)


def ruffle_top(L, top, bottom, colour):
    pts = [(236, bottom, 'c')]
    n = 8
    for i in range(n + 1):
        pts.append((236 + i * 88 / n, top + (0 if i % 2 else 8)))
    pts.append((324, bottom, 'c'))
    L.figure(smooth(pts), colour)


def bow(L, x, y, colour, size=1.0):
    k = size
    L.figure([smooth([(x, y), (x - 26 * k, y - 14 * k), (x - 24 * k, y + 14 * k)]),
              smooth([(x, y), (x + 26 * k, y - 14 * k), (x + 24 * k, y + 14 * k)]),
              smooth([(x - 3 * k, y + 2 * k), (x - 14 * k, y + 30 * k, 'c'), (x - 2 * k, y + 26 * k)]),
              smooth([(x + 3 * k, y + 2 * k), (x + 14 * k, y + 30 * k, 'c'), (x + 2 * k, y + 26 * k)])], colour)
    L.circle(x, y, 6 * k, mix(colour, '#FFFFFF', 0.25), outline_of(colour), 2)


# ----------------------------------------------------------------- skirts
def skirt_shape(top, hem, flare, waist=42):
    return smooth([(280 - waist, top, 'c'), (280 + waist, top, 'c'), (280 + waist + 12, top + 60),
                   (280 + flare, hem, 'c'), (280 + flare * 0.5, hem + 10), (280, hem + 12),
                   (280 - flare * 0.5, hem + 10), (280 - flare, hem, 'c'), (280 - waist - 12, top + 60)])


def draw_skirt(L, p, frame=0, top=430):
    c = col(p)
    hem = p.get('hem', 600)
    flare = p.get('flare', 90)
    style = p.get('style')
    if p.get('tutu'):
        for k, f in enumerate((1.0, 0.85)):
            pts = [(280 - 42, top, 'c'), (280 + 42, top, 'c')]
            n = 10
            for i in range(n + 1):
                x = 280 + flare * f - i * 2 * flare * f / n
                pts.append((x, hem - k * 18 + (10 if i % 2 else -6)))
            L.figure(smooth(pts), mix(c, '#FFFFFF', 0.2 * k))
        return
    if p.get('tiers'):
        n = p['tiers']
        for i in reversed(range(n)):
            y_hem = top + (hem - top) * (i + 1) / n
            fl = 44 + (flare - 44) * (i + 1) / n
            pts = [(280 - 42, top, 'c'), (280 + 42, top, 'c'), (280 + fl, y_hem - 10)]
            k = 8
            for j in range(k + 1):
                x = 280 + fl - j * 2 * fl / k
                pts.append((x, y_hem + (8 if j % 2 else 0)))
            pts.append((280 - fl, y_hem - 10))
            L.figure(smooth(pts), mix(c, '#FFFFFF', 0.12 * (n - 1 - i)),
                     details=with_pattern(p, (100, top, 460, hem + 20)))
        return
    if style == 'bubble':
        shape = bubble_shape(top, hem, flare)
    elif style == 'mermaid':
        shape = mermaid_shape(top, hem, flare)
    else:
        shape = skirt_shape(top, hem, flare)
    L.figure(shape, c, details=with_pattern(p, (100, top, 460, hem + 20)))
    ol = outline_of(c)
    if style == 'bubble':
        for k in range(-3, 4):
            L.line([(280 + k * flare / 4.2, hem - 26), (280 + k * flare / 4.6, hem + 2)], ol, 2, opacity=0.6)
    if style == 'mermaid':
        knee = top + (hem - top) * 0.62
        L.line([(280 - 40, knee), (280, knee + 10), (280 + 40, knee)], ol, 2.5, opacity=0.6)
        for k in (-2, -1, 1, 2):
            L.line([(280 + k * 14, knee + 16), (280 + k * flare / 2.4, hem)], ol, 2, opacity=0.5)
    if style == 'wrap':
        # the front panel crosses over to a bow on the hip
        L.line([(304, top + 16), (300 + flare * 0.3, top + 120), (280 + flare * 0.55, hem + 6)], ol, 3)
        bow(L, 310, top + 26, col(p, 'accent'), 0.8)
    L.line([(238, top + 14), (322, top + 14)], ol, 3, opacity=0.6)
    if p.get('pleats'):
        for k in range(-3, 4):
            L.line([(280 + k * 12, top + 18), (280 + k * flare / 3.6, hem + 6)], ol, 2.5, opacity=0.6)
    if p.get('buttons'):
        buttons(L, 280, top + 34, hem - 30, 4, mix(c, '#FFFFFF', 0.5))
    if style == 'pencil':
        L.line([(280, hem - 40), (280, hem + 10)], ol, 3)


def bubble_shape(top, hem, flare, waist=42):
    """Full at the hips, its hem gathered in."""
    return smooth([(280 - waist, top, 'c'), (280 + waist, top, 'c'), (280 + flare * 0.86, top + (hem - top) * 0.55),
                   (280 + flare * 0.7, hem - 14), (280 + flare * 0.4, hem + 6), (280, hem + 10),
                   (280 - flare * 0.4, hem + 6), (280 - flare * 0.7, hem - 14), (280 - flare * 0.86, top + (hem - top) * 0.55)])


def mermaid_shape(top, hem, flare, waist=42):
    """Close-fitting to the knee, flaring out below it in a scalloped hem."""
    knee = top + (hem - top) * 0.62
    # wide enough over the hips to cover the underwear
    pts = [(280 - waist, top, 'c'), (280 + waist, top, 'c'), (280 + waist + 16, top + 60), (280 + 62, top + 130),
           (280 + 44, knee)]
    n = 6
    for i in range(n + 1):
        x = 280 + flare - i * 2 * flare / n
        pts.append((x, hem + (10 if i % 2 else -2)))
    pts += [(280 - 44, knee), (280 - 62, top + 130), (280 - waist - 16, top + 60)]
    return smooth(pts)


# ----------------------------------------------------------------- dresses
def draw_dress(L, p, frame=0):
    c = col(p)
    top = p.get('top', 'straps')
    hem = p.get('hem', 680)
    flare = p.get('flare', 110)
    accent = col(p, 'accent')
    waist_y = 430
    neck = {'straps': 'straps', 'halter': 'straps', 'off': 'off', 'pinafore': 'square', 'long': 'collar'}.get(top, 'round')
    bodice = body_shape(neck, waist_y + 14, 5, shoulders=top not in ('straps', 'halter', 'off', 'pinafore'))
    parts = [bodice]
    if top == 'short':
        parts += sleeves('short', 6)
    if top == 'long':
        parts += sleeves('long', 6)
    skirt = dict(p)
    skirt['color'] = p['color']
    draw_skirt(L, dict(skirt, hem=hem, flare=flare), top=waist_y)
    L.figure(parts, c, details=with_pattern(p, (180, 280, 380, waist_y + 20)))
    ol = outline_of(c)
    if top in ('straps', 'pinafore'):
        w = 3 if top == 'straps' else 10
        for s in (-1, 1):
            L.line([(280 + s * 30, 338), (280 + s * 30, 298)], ol, w + 3)
            L.line([(280 + s * 30, 338), (280 + s * 30, 298)], c, w)
    if top == 'halter':
        L.line([(252, 338), (272, 286)], c, 8)
        L.line([(308, 338), (288, 286)], c, 8)
    if top == 'puff':
        for s in (-1, 1):
            L.figure(ellipse_d(280 + s * 58, 314, 26, 22), mix(c, '#FFFFFF', 0.15))
            L.line([(280 + s * 40, 326), (280 + s * 70, 332)], ol, 2, opacity=0.6)
    if top == 'off':
        L.figure(smooth([(222, 324), (280, 338), (338, 324), (342, 348), (280, 362), (218, 348)]), '#FFFFFF')
    if p.get('collar') == 'sailor':
        for s in (-1, 1):
            L.figure(smooth([(280 + s * 20, 292, 'c'), (280 + s * 60, 306), (280 + s * 64, 336, 'c'), (280 + s * 6, 340, 'c')]), accent)
        L.figure(smooth([(270, 336), (290, 336), (300, 370, 'c'), (280, 356), (260, 370, 'c')]), '#F47A9E')
    if p.get('collar') == 'round':
        # a rounded collar in two flaps
        for sgn in (-1, 1):
            L.figure(smooth([(280, 296, 'c'), (280 + sgn * 26, 290), (280 + sgn * 36, 304), (280 + sgn * 24, 320),
                             (280 + sgn * 2, 314, 'c')]), '#FFFFFF')
    if p.get('trim'):
        tc = col(p, 'trim')
        L.line(neckline('round'), tc, 5)
        L.line([(236, 436), (324, 436)], tc, 6)
    if p.get('apron'):
        draw_apron(L, col(p, 'apron'), hem)
    if p.get('sash'):
        sc = col(p, 'sash')
        L.figure(poly([(236, 420), (324, 420), (326, 444), (234, 444)]), sc)
        L.figure(smooth([(280, 432), (256, 416), (250, 446)]) , sc)
        L.figure(smooth([(280, 432), (304, 416), (310, 446)]), sc)
        L.circle(280, 432, 7, sc, outline_of(sc), 2)
    if p.get('buttons'):
        buttons(L, 280, 320, hem - 40, 6, mix(c, '#FFFFFF', 0.6))


def draw_apron(L, colour, hem):
    """A white apron with a bib, worn over the dress, its hem edged with lace."""
    low = hem - 50
    L.figure(smooth([(250, 340, 'c'), (310, 340, 'c'), (312, 438, 'c'), (248, 438, 'c')]), colour)
    L.figure(smooth([(246, 434, 'c'), (314, 434, 'c'), (334, low - 40), (320, low, 'c'), (240, low, 'c'), (226, low - 40)]),
             colour)
    scallops(L, 236, 324, low, colour, r=7)
    L.figure(poly([(270, 350), (290, 350), (290, 370), (270, 370)]), mix(colour, '#F47A9E', 0.15))
    bow(L, 280, 436, colour, 0.7)


# ----------------------------------------------------------------- socks
def draw_socks(L, p, frame=0):
    c = col(p)
    top = p.get('top', 0.55)
    style = p.get('style')
    parts = []
    if style == 'warmers':
        bottom = p.get('bottom', 0.9)
        for s in ('l', 'r'):
            parts.append(leg_d(s, top, bottom, 8, cap='flat'))
        L.figure(parts, c, details=with_pattern(p, (180, 560, 380, 940)))
        for s in ('l', 'r'):
            for t in (0.02, 0.1, 0.18, 0.26):
                (x, y), = along(LEG_L if s == 'l' else LEG_R, [0] * 3, top + t * (bottom - top) * 3.2)[0][-1:]
                L.line([(x - 22, y), (x + 22, y)], outline_of(c), 2.5, opacity=0.6)
        return
    for s in ('l', 'r'):
        parts.append(leg_d(s, top, 1.0, 2.5, cap='flat'))
        parts.append(foot_d(s))
    if style == 'tights':
        parts.append(hip_piece(436))
    L.figure(parts, c, details=with_pattern(p, (180, 420, 380, 980)))
    if p.get('frill') or style in ('knee', 'thigh', 'crew', 'ankle'):
        for s in ('l', 'r'):
            pts = LEG_L if s == 'l' else LEG_R
            (x, y) = along(pts, [0] * 3, top)[0][-1]
            w = along(pts, LEG_W, top)[1][-1] + 4
            if p.get('frill'):
                fr = [(x - w - 4, y + 10)]
                for i in range(7):
                    fr.append((x - w - 4 + i * (2 * w + 8) / 6, y - 10 if i % 2 else y - 2))
                fr.append((x + w + 4, y + 10))
                L.figure(smooth(fr), mix(c, '#FFFFFF', 0.3))
            else:
                L.figure(poly([(x - w, y), (x + w, y), (x + w - 1, y + 14), (x - w + 1, y + 14)]), mix(c, '#FFFFFF', 0.25))
    if p.get('bow'):
        for s in ('l', 'r'):
            pts = LEG_L if s == 'l' else LEG_R
            (x, y) = along(pts, [0] * 3, top)[0][-1]
            w = along(pts, LEG_W, top)[1][-1]
            # on the outer side of each leg
            bow(L, x + (w - 2) * (-1 if s == 'l' else 1), y + 10, col(p, 'accent'), 0.55)


# ----------------------------------------------------------------- shoes
def shoe_d(side, top=908, toe=976, width=19):
    x = 255 if side == 'l' else W - 255
    s = -1 if side == 'l' else 1
    return smooth([(x - width + 4, top), (x + width - 4, top), (x + width + 2 * s, top + 34),
                   (x + width - 2 + 4 * s, toe - 8), (x + 4 * s, toe), (x - width + 4 + 4 * s, toe - 6),
                   (x - width - 2, top + 34)])


def draw_shoes(L, p, frame=0):
    c = col(p)
    style = p.get('style')
    accent = col(p, 'accent', 'FFFFFF')
    ol = outline_of(c)
    for side in ('l', 'r'):
        x = 255 if side == 'l' else W - 255
        pts = LEG_L if side == 'l' else LEG_R
        if style in ('boots', 'tallboots', 'rainboots', 'snowboots'):
            h = p.get('height', 0.85)
            shaft = leg_d(side, h, 1.0, 6 if style != 'rainboots' else 10, cap='flat')
            L.figure([shaft, shoe_d(side, 904, 978, 22)], c)
            (bx, by) = along(pts, [0] * 3, h)[0][-1]
            bw = along(pts, LEG_W, h)[1][-1] + (10 if style == 'rainboots' else 6)
            L.figure(poly([(bx - bw - 2, by - 2), (bx + bw + 2, by - 2), (bx + bw + 1, by + 16), (bx - bw - 1, by + 16)]),
                     mix(c, '#FFFFFF', 0.25))
            L.path(smooth([(x - 24, 968), (x + 24, 968), (x + 22, 982, 'c'), (x - 22, 982, 'c')]), mix(c, '#3A2A30', 0.45))
            if style == 'snowboots':
                # a fluffy cuff round the top of the shaft
                L.figure([circle_d(bx - bw + i * bw / 2, by + 4 + (i % 2) * 4, 11) for i in range(5)], accent)
                L.line([(x - 14, 952), (x + 14, 950)], outline_of(c), 3, opacity=0.6)
            continue
        if style == 'hightops':
            shaft = leg_d(side, 0.9, 1.0, 5, cap='flat')
            L.figure([shaft, shoe_d(side, 880, 978, 22)], c)
            L.path(smooth([(x - 24, 964), (x + 24, 964), (x + 22, 982, 'c'), (x - 22, 982, 'c')]), '#FFFFFF', ol, 2.5)
            for y in (892, 906, 920, 934):
                L.line([(x - 10, y), (x + 10, y + 4)], accent, 3)
                L.line([(x - 10, y + 4), (x + 10, y)], accent, 3)
            L.circle(x + (-16 if side == 'l' else 16), 940, 7, accent, ol, 2)
            continue
        if style == 'platform':
            L.figure(shoe_d(side, 930, 970, 20), c)
            L.figure(smooth([(x - 24, 962), (x + 26, 962), (x + 28, 976), (x + 24, 990), (x - 22, 990), (x - 26, 976)]), accent)
            L.line([(x - 22, 977), (x + 24, 977)], outline_of(accent), 2, opacity=0.6)
            L.line([(x - 20, 916), (x + 20, 914)], ol, 7)
            L.line([(x - 20, 916), (x + 20, 914)], c, 3)
            continue
        if style == 'ballet':
            # ribbons crossing up the ankle
            for k in range(3):
                y = 930 - k * 24
                L.line([(x - 14, y), (x + 14, y - 20)], outline_of(c), 6)
                L.line([(x - 14, y), (x + 14, y - 20)], c, 3)
                L.line([(x + 14, y), (x - 14, y - 20)], outline_of(c), 6)
                L.line([(x + 14, y), (x - 14, y - 20)], c, 3)
            L.figure(shoe_d(side, 938, 978, 20), c)
            L.path(smooth([(x - 8, 944), (x + 8, 944), (x, 952, 'c')]), mix(c, '#FFFFFF', 0.5))
            continue
        if style == 'slippers':
            L.figure(smooth([(x - 26, 930), (x, 906), (x + 26, 930), (x + 28, 966), (x, 984), (x - 28, 966)]), c)
            L.figure(ellipse_d(x - 12, 904, 7, 20), c, details=lambda l, x=x: l.path(ellipse_d(x - 12, 906, 3, 13), accent))
            L.figure(ellipse_d(x + 12, 904, 7, 20), c, details=lambda l, x=x: l.path(ellipse_d(x + 12, 906, 3, 13), accent))
            L.circle(x - 8, 940, 3, '#4A3048')
            L.circle(x + 8, 940, 3, '#4A3048')
            L.circle(x, 950, 4, accent)
            continue
        if style == 'sandals':
            L.path(smooth([(x - 22, 964), (x + 22, 964), (x + 22, 980, 'c'), (x - 22, 980, 'c')]), c, ol, 3)
            for y in (924, 948):
                L.path(smooth([(x - 18, y), (x + 18, y), (x + 17, y + 10, 'c'), (x - 17, y + 10, 'c')]), c, ol, 2.5)
            continue
        top = {'sneakers': 904, 'maryjane': 926, 'flats': 936, 'heels': 930, 'loafers': 924}.get(style, 920)
        L.figure(shoe_d(side, top, 978, 20 if style != 'sneakers' else 22), c)
        if style == 'sneakers':
            L.path(smooth([(x - 24, 964), (x + 24, 964), (x + 22, 982, 'c'), (x - 22, 982, 'c')]), '#FFFFFF', ol, 2.5)
            L.line([(x - 12, 926), (x + 12, 926)], accent, 3.5)
            L.line([(x - 13, 938), (x + 13, 938)], accent, 3.5)
            L.path(smooth([(x - 20, 950), (x + 6, 944), (x + 20, 956)], closed=False), 'none', accent, 5)
        if style == 'maryjane':
            L.line([(x - 20, 932), (x + 20, 930)], ol, 7)
            L.circle(x + 12, 931, 4, '#F7D67A', outline_of('#F7D67A'), 1.5)
        if style == 'flats' and p.get('bow'):
            L.figure(smooth([(x, 944), (x - 14, 934), (x - 14, 954)]), '#FFFFFF')
            L.figure(smooth([(x, 944), (x + 14, 934), (x + 14, 954)]), '#FFFFFF')
        if style == 'loafers':
            L.figure(smooth([(x - 20, 934, 'c'), (x + 20, 934, 'c'), (x + 19, 948, 'c'), (x - 19, 948, 'c')]), mix(c, '#000000', 0.1))
            L.circle(x, 941, 4, col(p, 'accent'), outline_of(col(p, 'accent')), 1.5)
            L.path(smooth([(x - 24, 968), (x + 24, 968), (x + 22, 982, 'c'), (x - 22, 982, 'c')]), mix(c, '#3A2A30', 0.45))
        if style == 'heels':
            L.line([(x - 16, 916), (x + 16, 916)], ol, 5)
            L.circle(x, 946, 6, '#FFFFFF', ol, 2)
