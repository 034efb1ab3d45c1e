"""Small SVG toolkit shared by every catalogue picture.

A Layer collects SVG elements and the box they cover. Shapes are built from
point lists (smooth closed curves, tubes along a centre line) and painted with
the house style: a soft outline in a darker tone of the fill and a rim of shade
on the lower right, as if lit from the upper left.
"""
import math

OUTLINE_INK = (74, 48, 72)
SHADE_INK = (120, 84, 140)


# ----------------------------------------------------------------- colours
def rgb(hexstr):
    h = hexstr.lstrip('#')
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def hexc(c):
    return '#%02X%02X%02X' % tuple(max(0, min(255, int(round(v)))) for v in c)


def mix(a, b, t):
    """Blend colour a towards b by t (0..1); both hex strings or tuples."""
    a = rgb(a) if isinstance(a, str) else a
    b = rgb(b) if isinstance(b, str) else b
    return hexc(tuple(x + (y - x) * t for x, y in zip(a, b)))


def multiply(a, b):
    """What the engine's tint does: channel-wise product."""
    a = rgb(a) if isinstance(a, str) else a
    b = rgb(b) if isinstance(b, str) else b
    return hexc(tuple(x * y / 255.0 for x, y in zip(a, b)))


def outline_of(fill):
    return mix(fill, OUTLINE_INK, 0.55)


def shade_of(fill):
    return mix(fill, SHADE_INK, 0.22)


def light_of(fill):
    return mix(fill, '#FFFFFF', 0.55)


# ----------------------------------------------------------------- geometry
def fmt(v):
    s = '%.1f' % v
    return s[:-2] if s.endswith('.0') else s


def smooth(points, closed=True, tension=1.0):
    """Catmull-Rom curve through points as an absolute path.

    A point given as (x, y, 'c') is a corner: the curve meets it with no tangent.
    """
    pts = [(p[0], p[1]) for p in points]
    corner = [len(p) > 2 and p[2] == 'c' for p in points]
    n = len(pts)
    if n < 2:
        return ''
    out = ['M%s %s' % (fmt(pts[0][0]), fmt(pts[0][1]))]
    segs = n if closed else n - 1
    for i in range(segs):
        p0 = pts[(i - 1) % n] if (closed or i > 0) else pts[i]
        p1 = pts[i]
        p2 = pts[(i + 1) % n]
        p3 = pts[(i + 2) % n] if (closed or i + 2 < n) else p2
        k = tension / 6.0
        c1 = (p1[0] + (p2[0] - p0[0]) * k, p1[1] + (p2[1] - p0[1]) * k)
        c2 = (p2[0] - (p3[0] - p1[0]) * k, p2[1] - (p3[1] - p1[1]) * k)
        if corner[i]:
            c1 = p1
        if corner[(i + 1) % n]:
            c2 = p2
        out.append('C%s %s %s %s %s %s' % tuple(fmt(v) for v in (*c1, *c2, *p2)))
    if closed:
        out.append('Z')
    return ' '.join(out)


def poly(points, closed=True):
    d = 'M' + ' L'.join('%s %s' % (fmt(x), fmt(y)) for x, y in points)
    return d + (' Z' if closed else '')


def ellipse_pts(cx, cy, rx, ry, n=12, start=0.0):
    return [(cx + rx * math.cos(start + 2 * math.pi * i / n),
             cy + ry * math.sin(start + 2 * math.pi * i / n)) for i in range(n)]


def circle_d(cx, cy, r):
    return ellipse_d(cx, cy, r, r)


def ellipse_d(cx, cy, rx, ry):
    return ('M%s %s A%s %s 0 1 0 %s %s A%s %s 0 1 0 %s %s Z' %
            tuple(fmt(v) for v in (cx - rx, cy, rx, ry, cx + rx, cy, rx, ry, cx - rx, cy)))


def tube(centre, half_widths, cap_start='flat', cap_end='round'):
    """Outline around a centre line, widths given per centre point."""
    n = len(centre)
    left, right = [], []
    for i, (x, y) in enumerate(centre):
        ax, ay = centre[max(i - 1, 0)]
        bx, by = centre[min(i + 1, n - 1)]
        dx, dy = bx - ax, by - ay
        ln = math.hypot(dx, dy) or 1.0
        nx, ny = -dy / ln, dx / ln
        w = half_widths[i]
        left.append((x + nx * w, y + ny * w))
        right.append((x - nx * w, y - ny * w))
    pts = []
    pts += [(*p, 'c') if i == 0 and cap_start == 'flat' else p for i, p in enumerate(left)]
    if cap_end == 'round':
        (x, y), (px, py) = centre[-1], centre[-2]
        dx, dy = x - px, y - py
        ln = math.hypot(dx, dy) or 1.0
        w = half_widths[-1]
        pts.append((x + dx / ln * w * 0.9, y + dy / ln * w * 0.9))
    else:
        pts[-1] = (*pts[-1][:2], 'c')
        right[-1] = (*right[-1], 'c')
    rr = list(reversed(right))
    if cap_start == 'flat':
        rr[-1] = (*rr[-1][:2], 'c')
    pts += rr
    return smooth(pts)


def points_of(d):
    """Every coordinate pair of an absolute path (control points included)."""
    import re
    toks = re.findall(r'[A-Za-z]|-?\d+(?:\.\d+)?', d)
    pts, nums, cmd = [], [], None
    for t in toks:
        if t.isalpha():
            cmd, nums = t, []
            continue
        nums.append(float(t))
        if cmd == 'A':
            if len(nums) == 7:
                pts.append((nums[5], nums[6]))
                # an arc may bulge: include its radii around the end point
                pts.append((nums[5] - nums[0], nums[6] - nums[1]))
                pts.append((nums[5] + nums[0], nums[6] + nums[1]))
                nums = []
        elif len(nums) == 2:
            pts.append((nums[0], nums[1]))
            nums = []
    return pts


# ----------------------------------------------------------------- layers
class Box:
    def __init__(self):
        self.x0 = self.y0 = math.inf
        self.x1 = self.y1 = -math.inf

    def add(self, x, y, pad=0.0):
        self.x0 = min(self.x0, x - pad)
        self.y0 = min(self.y0, y - pad)
        self.x1 = max(self.x1, x + pad)
        self.y1 = max(self.y1, y + pad)

    def add_box(self, other):
        if not other.empty():
            self.add(other.x0, other.y0)
            self.add(other.x1, other.y1)

    def empty(self):
        return self.x0 > self.x1


class Layer:
    """A picture being drawn: elements, the box they cover, unique ids."""

    def __init__(self, width, height, prefix='p'):
        self.width, self.height = width, height
        self.prefix = ''.join(ch if ch.isalnum() else '_' for ch in prefix)
        self.parts = []
        self.box = Box()
        self._ids = 0

    def uid(self, kind='c'):
        self._ids += 1
        return '%s_%s%d' % (self.prefix, kind, self._ids)

    def raw(self, text, box_points=(), pad=0.0):
        self.parts.append(text)
        for x, y in box_points:
            self.box.add(x, y, pad)

    def path(self, d, fill='none', stroke=None, width=3.0, opacity=None, extra=''):
        attrs = 'd="%s" fill="%s"' % (d, fill)
        if stroke:
            attrs += ' stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (
                stroke, fmt(width))
        if opacity is not None:
            attrs += ' opacity="%s"' % fmt_op(opacity)
        self.raw('<path %s%s/>' % (attrs, extra), points_of(d), width / 2 if stroke else 0)

    def line(self, points, stroke, width=3.0, opacity=None, smooth_line=True):
        d = smooth(points, closed=False) if smooth_line and len(points) > 2 else poly(points, closed=False)
        self.path(d, 'none', stroke, width, opacity)

    def circle(self, cx, cy, r, fill, stroke=None, width=2.0, opacity=None):
        self.path(circle_d(cx, cy, r), fill, stroke, width, opacity)

    def figure(self, parts, fill, outline=None, shade=None, width=3.0, offset=(7, 8),
               details=None, no_shade=False):
        """Filled shape (union of parts) with soft outline and rim shade.

        details(layer) draws extra elements clipped to the shape (patterns,
        seams); it runs after the base colour and shade.
        """
        if isinstance(parts, str):
            parts = [parts]
        outline = outline or outline_of(fill)
        shade = shade or shade_of(fill)
        ol = ''.join('<path d="%s"/>' % d for d in parts)
        self.raw('<g fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round">%s</g>' % (
            outline, outline, fmt(width * 2), ol), [p for d in parts for p in points_of(d)], width)
        # a mask, not a clip path: overlapping parts of any winding must unite
        cid = self.uid('m')
        b = Box()
        for d in parts:
            for x, y in points_of(d):
                b.add(x, y, width + 2)
        # the mask covers the shape only: whole-canvas masks make rendering slow
        self.parts.append('<mask id="%s" maskUnits="userSpaceOnUse" x="%s" y="%s" width="%s" height="%s">'
                          '<g fill="#FFFFFF">%s</g></mask>' % (cid, fmt(b.x0), fmt(b.y0), fmt(b.x1 - b.x0),
                                                               fmt(b.y1 - b.y0), ol))
        body = ''.join('<path d="%s"/>' % d for d in parts)
        if no_shade:
            inner = '<g fill="%s">%s</g>' % (fill, body)
        else:
            inner = ('<rect x="%s" y="%s" width="%s" height="%s" fill="%s"/>'
                     '<g fill="%s" transform="translate(%s %s)">%s</g>' % (
                         fmt(b.x0), fmt(b.y0), fmt(b.x1 - b.x0), fmt(b.y1 - b.y0),
                         shade, fill, fmt(-offset[0]), fmt(-offset[1]), body))
        self.parts.append('<g mask="url(#%s)">%s' % (cid, inner))
        if details:
            saved = self.box
            self.box = Box()  # details stay inside the clip: they do not grow the box
            details(self)
            self.box = saved
        self.parts.append('</g>')
        return cid

    def group_open(self, attrs):
        self.parts.append('<g %s>' % attrs)

    def group_close(self):
        self.parts.append('</g>')

    def content(self):
        return ''.join(self.parts)

    def document(self):
        return svg_document(self.width, self.height, self.content())


def fmt_op(v):
    return ('%.2f' % v).rstrip('0').rstrip('.')


def svg_document(width, height, body, view=None):
    vb = view or (0, 0, width, height)
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="%s">%s</svg>\n'
            % (width, height, ' '.join(fmt(v) for v in vb), body))


# ----------------------------------------------------------------- patterns
def stripes(layer, colour, box=(0, 0, 560, 1000), gap=26, width=10, vertical=False, opacity=0.85):
    x0, y0, x1, y1 = box
    parts = []
    if vertical:
        x = x0
        while x < x1:
            parts.append('M%s %s L%s %s' % (fmt(x), fmt(y0), fmt(x), fmt(y1)))
            x += gap
    else:
        y = y0
        while y < y1:
            parts.append('M%s %s L%s %s' % (fmt(x0), fmt(y), fmt(x1), fmt(y)))
            y += gap
    layer.parts.append('<path d="%s" stroke="%s" stroke-width="%s" opacity="%s"/>' % (
        ' '.join(parts), colour, fmt(width), fmt_op(opacity)))


def dots(layer, colour, box=(0, 0, 560, 1000), gap=30, r=5, opacity=0.9):
    x0, y0, x1, y1 = box
    ds = []
    row = 0
    y = y0
    while y < y1:
        x = x0 + (gap / 2 if row % 2 else 0)
        while x < x1:
            ds.append(circle_d(x, y, r))
            x += gap
        y += gap * 0.87
        row += 1
    layer.parts.append('<path d="%s" fill="%s" opacity="%s"/>' % (' '.join(ds), colour, fmt_op(opacity)))


def checks(layer, colour, box=(0, 0, 560, 1000), gap=34, width=12, opacity=0.45):
    stripes(layer, colour, box, gap, width, vertical=False, opacity=opacity)
    stripes(layer, colour, box, gap, width, vertical=True, opacity=opacity)


def star_pts(cx, cy, r_out, r_in, n=5, rot=-math.pi / 2):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = rot + math.pi * i / n
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def heart_d(cx, cy, s):
    """Heart centred at (cx, cy), about 2s wide."""
    return ('M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z' % tuple(
        fmt(v) for v in (
            cx, cy + s * 0.95,
            cx - s * 0.2, cy + s * 0.7, cx - s * 1.05, cy + s * 0.25, cx - s * 1.0, cy - s * 0.3,
            cx - s * 0.95, cy - s * 0.95, cx - s * 0.15, cy - s * 1.0, cx, cy - s * 0.45,
            cx + s * 0.15, cy - s * 1.0, cx + s * 0.95, cy - s * 0.95, cx + s * 1.0, cy - s * 0.3,
            cx + s * 1.05, cy + s * 0.25, cx + s * 0.2, cy + s * 0.7, cx, cy + s * 0.95)))


def pattern(layer, kind, colour, box=(0, 0, 560, 1000)):
    if kind == 'stripes':
        stripes(layer, colour, box)
    elif kind == 'vstripes':
        stripes(layer, colour, box, vertical=True, gap=30, width=9)
    elif kind == 'dots':
        dots(layer, colour, box)
    elif kind == 'bigdots':
        dots(layer, colour, box, gap=52, r=11)
    elif kind == 'checks':
        checks(layer, colour, box)
    elif kind == 'diamonds':
        # argyle: diamonds meeting at their corners, every other one filled
        x0, y0, x1, y1 = box
        ds, y = [], y0
        while y < y1 + 24:
            x = x0
            while x < x1 + 18:
                ds.append(poly([(x, y - 24), (x + 18, y), (x, y + 24), (x - 18, y)]))
                x += 36
            y += 48
        layer.parts.append('<path d="%s" fill="%s" opacity="0.8"/>' % (' '.join(ds), colour))
    elif kind == 'stars':
        x0, y0, x1, y1 = box
        ds = []
        y, row = y0 + 20, 0
        while y < y1:
            x = x0 + (30 if row % 2 else 0) + 10
            while x < x1:
                ds.append(poly(star_pts(x, y, 11, 5)))
                x += 60
            y += 52
            row += 1
        layer.parts.append('<path d="%s" fill="%s" opacity="0.9"/>' % (' '.join(ds), colour))
    elif kind == 'hearts':
        x0, y0, x1, y1 = box
        ds = []
        y, row = y0 + 20, 0
        while y < y1:
            x = x0 + (30 if row % 2 else 0) + 10
            while x < x1:
                ds.append(heart_d(x, y, 9))
                x += 60
            y += 52
            row += 1
        layer.parts.append('<path d="%s" fill="%s" opacity="0.9"/>' % (' '.join(ds), colour))
