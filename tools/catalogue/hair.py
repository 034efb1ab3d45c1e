"""Front and back hair, drawn light and neutral.

The game multiplies hair pictures by the chosen hair colour, so hair is drawn
near-white with grey shading; highlights ("light" pictures) are separate,
untinted, and clipped to the hair they sit on.
"""
import math
from svg import smooth, ellipse_d, circle_d, multiply, mix

HAIR_BASE = '#F7F7F9'
HAIR_SHADE = '#D5D5DC'
HAIR_OUTLINE = '#9C9CA8'
HAIR_STRAND = '#C6C6CF'


def hair_colours(tint):
    return dict(fill=multiply(HAIR_BASE, tint), shade=multiply(HAIR_SHADE, tint),
                outline=multiply(HAIR_OUTLINE, tint)), multiply(HAIR_STRAND, tint)


def _fringe(style, x_l=206, x_r=354):
    """Inner edge of the bangs from the right temple to the left one."""
    pts = []
    if style == 'parted':
        return [(352, 176), (336, 140), (312, 108), (290, 92, 'c'), (280, 104, 'c'), (270, 92, 'c'), (248, 108),
                (224, 140), (208, 176)]
    if style == 'curtain':
        # parted in the middle, each half sweeping out to the cheek
        return [(352, 180), (340, 160), (318, 144, 'c'), (300, 126), (286, 102, 'c'), (280, 94),
                (274, 102, 'c'), (260, 126), (242, 144, 'c'), (220, 160), (208, 180)]
    if style in ('side', 'swept'):
        tips = [(346, 176), (318, 150), (292, 138), (262, 126), (236, 116), (214, 112)]
        for i, (x, y) in enumerate(tips):
            pts.append((x, y, 'c'))
            if i + 1 < len(tips):
                nx, ny = tips[i + 1]
                pts.append(((x + nx) / 2 + 4, (y + ny) / 2 - 16))
        if style == 'swept':
            # the same sweep the other way: mirrored, still listed from the right temple
            pts = [(560 - q[0], q[1], *q[2:]) for q in reversed(pts)]
        return pts
    if style == 'curly':
        xs = [x_r - i * (x_r - x_l) / 6 for i in range(7)]
        for i, x in enumerate(xs):
            pts.append((x, 148 if i % 2 == 0 else 132))
        return pts
    n = {'blunt': 7, 'wispy': 6, 'pixie': 5, 'hime': 7, 'split': 6}.get(style, 6)
    for i in range(n + 1):
        x = x_r - i * (x_r - x_l) / n
        centre = 1 - abs(x - 280) / 80.0
        if style == 'blunt' or style == 'hime':
            tip, depth = 150 + 4 * (1 - centre), 10
        elif style == 'pixie':
            tip, depth = 120 + 10 * (1 - centre), 18
        elif style == 'split':
            tip, depth = (154 if abs(x - 280) > 20 else 118), 22
        else:  # wispy
            tip, depth = (156 if i % 2 else 140) + 6 * (1 - centre), 24
        pts.append((x, tip, 'c'))
        if i < n:
            pts.append((x - (x_r - x_l) / n / 2, tip - depth))
    return pts


def front_outline(p):
    lock = p.get('locks', 250)
    style = p.get('fringe', 'wispy')
    vol = p.get('volume', 0)
    outer = [(186 - vol, 176), (194 - vol * 0.8, 112), (232, 66 - vol * 0.5), (280, 54 - vol * 0.6),
             (328, 66 - vol * 0.5), (366 + vol * 0.8, 112), (374 + vol, 176)]
    def lock_pts(side):
        s = 1 if side == 'r' else -1
        x_out = 280 + s * (96 + vol)
        x_in = 280 + s * 66
        if lock <= 240:
            return [(x_out - s * 2, lock - 30), (280 + s * 84, lock, 'c'), (x_in + s * 4, lock - 40)]
        if p.get('straight_locks'):
            return [(x_out, lock - 60), (x_out - s * 2, lock, 'c'), (x_in + s * 6, lock, 'c'), (x_in + s * 6, 210)]
        return [(x_out + s * 4, (176 + lock) / 2), (x_out - s * 10, lock - 20), (280 + s * 78, lock, 'c'),
                (x_in + s * 6, lock - 50), (x_in + s * 2, 214)]
    right = lock_pts('r')
    left = lock_pts('l')
    pts = outer + right + _fringe(style) + list(reversed([(280 - (q[0] - 280), q[1], *q[2:]) for q in lock_pts('r')]))
    del left
    return smooth(pts)


def draw_front(L, p, tint='#FFFFFF', part='main'):
    d = front_outline(p)
    if part == 'light':
        # a broken "angel ring" over the crown, drawn apart from the tinted hair
        _light(L, d, [
            'M214 118 C222 104 232 96 244 90',
            'M258 84 C270 81 282 81 294 83',
            'M310 87 C324 92 336 102 344 114',
        ], [(330, 96, 5)], width=8, opacity=0.6)
        return
    col, strand = hair_colours(tint)
    def strands(lay):
        for dx in (-46, -18, 14, 44):
            lay.line([(280 + dx * 0.4, 62), (280 + dx, 96), (280 + dx * 1.15, 132)], strand, 3, opacity=0.8)
        if p.get('locks', 250) > 240:
            lock = p['locks']
            for s in (-1, 1):
                lay.line([(280 + s * 84, 190), (280 + s * 88, (190 + lock) / 2), (280 + s * 82, lock - 30)], strand, 3)
    L.figure([d] + extra_front(p), details=strands, offset=(6, 9), **col)


def extra_front(p):
    out = []
    if p.get('ahoge'):
        out.append(smooth([(274, 60), (262, 26), (288, 12, 'c'), (276, 34), (290, 58)]))
    return out


def _light(L, clip_d, arcs, sparkles=(), width=9, opacity=0.75):
    """Untinted highlight strokes clipped to the hair outline."""
    mid = L.uid('m')
    L.raw('<mask id="%s" maskUnits="userSpaceOnUse" x="0" y="0" width="%d" height="%d">'
          '<path d="%s" fill="#FFFFFF"/></mask>' % (mid, L.width, L.height, clip_d))
    L.group_open('mask="url(#%s)"' % mid)
    for a in arcs:
        L.path(a, 'none', '#FFFFFF', width, opacity=opacity)
    L.group_close()
    for x, y, r in sparkles:
        L.path(smooth([(x, y - r * 1.6), (x + r * 0.4, y - r * 0.4, 'c'), (x + r * 1.6, y), (x + r * 0.4, y + r * 0.4, 'c'),
                       (x, y + r * 1.6), (x - r * 0.4, y + r * 0.4, 'c'), (x - r * 1.6, y), (x - r * 0.4, y - r * 0.4, 'c')]),
               '#FFFFFF', opacity=0.9)


# ----------------------------------------------------------------- back hair
def back_parts(p):
    style = p.get('style', 'long')
    length = p.get('length', 560)
    spread = p.get('spread', 0)
    cap = [(280, 48), (338, 60), (380, 108), (394, 180), (392, 240), (168, 240), (166, 180), (180, 108), (222, 60)]
    parts = []
    if style in ('long', 'wavy', 'hime', 'bob', 'short', 'curly'):
        hw = {'bob': 112, 'short': 98, 'curly': 150}.get(style, 118) + spread
        pts = [(280, 46), (340, 58), (384, 104), (396 + spread * 0.3, 190)]
        n = 5
        for i in range(1, n + 1):
            y = 190 + (length - 190) * i / n
            w = hw + (10 if style in ('long', 'wavy') else 0) * i / n
            if style == 'wavy':
                w += 12 * math.sin(i * 1.9)
            if style == 'curly':
                w += 14 * (1 if i % 2 else -1)
            pts.append((280 + w, y))
        bottom = []
        if style == 'hime' or style == 'bob':
            bottom = [(280 + hw - 6, length + 6, 'c'), (280 - hw + 6, length + 6, 'c')]
            if style == 'bob':
                bottom = [(280 + hw - 20, length + 10), (280, length - 6), (280 - hw + 20, length + 10)]
        else:
            k = 6
            for i in range(k + 1):
                x = 280 + hw - 8 - i * (2 * hw - 16) / k
                bottom.append((x, length + (16 if i % 2 == 0 else -14), 'c' if style != 'curly' else None))
            bottom = [b if b[2] else b[:2] for b in bottom]
        left = [(280 - (x - 280), y) for x, y in reversed(pts[1:])]
        parts.append(smooth(pts + bottom + left))
    else:
        parts.append(smooth(cap))
    if style == 'twintails':
        for s in (-1, 1):
            x0 = 280 + s * 96
            tail = [(x0, 86), (x0 + s * 56, 110), (x0 + s * 74, 220), (x0 + s * 58, 360), (x0 + s * 74, 480),
                    (x0 + s * 40, length, 'c'), (x0 + s * 30, 470), (x0 + s * 14, 350), (x0 + s * 20, 220), (x0 - s * 6, 150)]
            parts.append(smooth(tail))
    elif style == 'ponytail':
        tail = [(330, 70), (392, 64), (430, 120), (440, 240), (414, 360), (436, 460), (404, length, 'c'),
                (398, 440), (380, 340), (396, 220), (372, 130)]
        parts.append(smooth(tail))
    elif style == 'sidetail':
        # one tail gathered low on the right, falling over the shoulder
        tail = [(330, 150), (384, 176), (412, 260), (402, 380), (414, length - 90), (388, length, 'c'),
                (376, length - 110), (366, 380), (374, 270), (352, 200)]
        parts.append(smooth(tail))
    elif style in ('buns', 'bunstails'):
        for s in (-1, 1):
            parts.append(ellipse_d(280 + s * 74, 74, 42, 40))
            if style == 'bunstails':
                x0 = 280 + s * 92
                parts.append(smooth([(x0 - s * 10, 96), (x0 + s * 30, 110), (x0 + s * 44, 220), (x0 + s * 30, 340),
                                     (x0 + s * 40, length - 60), (x0 + s * 18, length, 'c'), (x0 + s * 8, 340),
                                     (x0 + s * 14, 220), (x0 - s * 4, 140)]))
    elif style == 'ringlets':
        # twin tails falling in spiral curls that narrow towards the tips
        for s in (-1, 1):
            x0 = 280 + s * 100
            parts.append(smooth([(x0 - s * 10, 84), (x0 + s * 46, 104), (x0 + s * 50, 190), (x0 + s * 34, length - 40),
                                 (x0 + s * 18, length - 40), (x0 + s * 4, 180)]))
            n = 6
            for i in range(n):
                y = 190 + (length - 230) * i / (n - 1)
                parts.append(ellipse_d(x0 + s * (24 + (5 if i % 2 else -3)), y, 30 - i * 2.4, 38 - i * 1.6))
            parts.append(smooth([(x0 + s * 12, length), (x0 + s * 24, length + 40, 'c'), (x0 + s * 36, length)]))
    elif style == 'braids':
        for s in (-1, 1):
            x = 280 + s * 104
            chain = [(x - 22, 200), (x + 22, 200)]
            parts.append(smooth([(280 + s * 80, 150), (x + s * 26, 190), (x + s * 10, 260), (x - s * 12, 250)]))
            for i in range(6):
                y = 250 + i * 52
                parts.append(ellipse_d(x + s * 6, y, 24 - i * 1.2, 30))
            parts.append(smooth([(x + s * 6, 552), (x + s * 22, 600, 'c'), (x + s * 6, 590), (x - s * 10, 600, 'c')]))
            del chain
    return parts


def draw_back(L, p, tint='#FFFFFF', part='main'):
    parts = back_parts(p)
    length = p.get('length', 560)
    if part == 'light':
        clip = ' '.join(parts)
        arcs = []
        for s in (-1, 1):
            x = 280 + s * 104
            arcs.append('M%d 230 C%d 300 %d 360 %d 420' % (x, x + s * 6, x + s * 2, x + s * 4))
        if p.get('style') in ('twintails', 'ponytail', 'braids', 'buns', 'sidetail', 'bunstails', 'ringlets'):
            arcs = ['M350 110 C380 150 396 200 400 260', 'M210 110 C180 150 164 200 160 260']
            if p.get('style') == 'twintails':
                arcs += ['M156 230 C148 300 154 360 150 420', 'M404 230 C412 300 406 360 410 420']
            if p.get('style') == 'braids':
                arcs = ['M%d %d C%d %d %d %d %d %d' % (280 + s * 104 - 6, 240 + i * 52, 280 + s * 104, 232 + i * 52,
                                                        280 + s * 104 + 6, 234 + i * 52, 280 + s * 104 + 12, 242 + i * 52)
                        for s in (-1, 1) for i in range(6)]
            if p.get('style') == 'sidetail':
                arcs += ['M392 230 C402 290 398 340 392 400']
            if p.get('style') == 'ringlets':
                arcs += ['M%d %d C%d %d %d %d %d %d' % (280 + s * 110, 150 + i * 80, 280 + s * 118, 160 + i * 80,
                                                        280 + s * 122, 175 + i * 80, 280 + s * 120, 190 + i * 80)
                         for s in (-1, 1) for i in range(4)]
            if p.get('style') in ('buns', 'bunstails'):
                arcs += ['M184 64 C194 48 214 44 228 48', 'M332 48 C346 44 366 48 376 64']
        elif length < 330:
            arcs = ['M176 160 C170 200 176 240 186 262', 'M384 160 C390 200 384 240 374 262']
        _light(L, clip, arcs, width=6, opacity=0.55)
        return
    col, strand = hair_colours(tint)
    def strands(lay):
        for s in (-1, 1):
            for k in (60, 96):
                x = 280 + s * k
                lay.line([(x, 200), (x + s * 8, (200 + length) / 2), (x + s * 4, length - 20)], strand, 3, opacity=0.7)
    L.figure(parts, details=strands, offset=(7, 9), **col)
