"""Every catalogue picture, as (art-tree path, SVG text) pairs.

Art tree layout (rendered to archives by the asset pipeline):
  item/<name>.svg              one item picture: doll layers, frames, "light" and
                               "line" overlays, room pictures, loading backgrounds
  thumb/<archive>/<name>.svg   thumbnails, tab icons, button frames, book pictures
"""
import json

import accessories
import clothes
import doll
import hair
import room
from description import dress_items, anim_frames, default_hair, book_hair, SUIT
from svg import Layer, svg_document, fmt, mix, ellipse_d, smooth, poly, heart_d, star_pts, multiply

THUMB = 150
ICON = 110
FRAME = 170
BOOK_W, BOOK_H = 280, 500
THUMB_SKIN = '#F6D1BA'
BODY_CROP = (170, 64, 390, 330)

DRAWERS = {
    'Waistcoat': clothes.draw_top, 'Coat': clothes.draw_coat, 'Trosers': clothes.draw_trousers,
    'Skirt': clothes.draw_skirt, 'Dress': clothes.draw_dress, 'Sock': clothes.draw_socks,
    'Shoes': clothes.draw_shoes, 'FaceDress': accessories.draw_facedress,
    'HeadDress': accessories.draw_headdress, 'Wing': accessories.draw_wing, 'Neck': accessories.draw_neck,
}


def skin_of(desc, body_item):
    colours = {c['id']: c for c in desc['colours']}
    return colours[body_item['colorId']]['label']


def draw_item(L, desc, cat, item, frame=0, part='main', tint='#FFFFFF', skin=None):
    """Draw one dress item (or one of its overlays) into layer L."""
    name = cat['name']
    art = item.get('art', {})
    if name == 'Body':
        doll.draw_body(L, dict(art, skin=skin_of(desc, item)))
        if art.get('swimsuit'):
            draw_swimsuit(L, art)
    elif name == 'FrontHair':
        hair.draw_front(L, art, tint, part)
    elif name == 'BackHair':
        hair.draw_back(L, art, tint, part)
    elif name == 'Eye':
        doll.draw_eyes(L, art, frame)
    elif name == 'Brow':
        doll.draw_brows(L, art)
    elif name == 'Mouth':
        doll.draw_mouth(L, art)
    elif name == 'Package':
        if part == 'line' and tint != '#FFFFFF':
            # a tinted preview of the hand line: multiply as the game does
            sub = Layer(L.width, L.height, L.prefix + 'ln')
            accessories.draw_package(sub, art, frame, 'line')
            L.raw(tint_group(sub.content(), tint), [(sub.box.x0, sub.box.y0), (sub.box.x1, sub.box.y1)])
        else:
            accessories.draw_package(L, art, frame, part)
    else:
        DRAWERS[name](L, art, frame)


def draw_swimsuit(L, art):
    c = '#' + art.get('under', '7FD0E8')
    a = '#' + art.get('accent', 'FFFFFF')
    L.figure(smooth([(246, 330, 'c'), (258, 322), (280, 334), (302, 322), (314, 330, 'c'), (320, 400), (316, 440),
                     (336, 520), (300, 552, 'c'), (280, 540), (260, 552, 'c'), (224, 520), (244, 440), (240, 400)]), c,
             details=lambda l: [l.line([(220, y), (340, y)], a, 6, opacity=0.8) for y in (380, 420, 460, 500)])
    L.circle(280, 338, 7, '#F7D67A')


def tint_group(content, tint):
    """Multiply a group by a colour with a colour matrix, as the engine's tint does."""
    r, g, b = (int(tint[i:i + 2], 16) / 255.0 for i in (1, 3, 5))
    fid = 'tint%02x%02x%02x' % (int(r * 255), int(g * 255), int(b * 255))
    return ('<filter id="%s" color-interpolation-filters="sRGB"><feColorMatrix type="matrix" values="%s 0 0 0 0 0 %s 0 0 0 '
            '0 0 %s 0 0 0 0 0 1 0"/></filter><g filter="url(#%s)">%s</g>' % (fid, fmt3(r), fmt3(g), fmt3(b), fid, content))


def fmt3(v):
    return ('%.3f' % v).rstrip('0').rstrip('.') or '0'


def picture_names(row):
    """Names of the item pictures a dress row needs."""
    cat, item = row['cat'], row['item']
    if row['takeoff']:
        return []
    rid = str(row['id'])
    names = [rid] + ['%s_%d' % (rid, k) for k in range(1, anim_frames(item))]
    if cat['name'] in ('FrontHair', 'BackHair'):
        names.append(rid + 'light')
    if str(cat['sub']) == str(row_hand_sub(row)):
        names.append(rid + 'line')
    return names


def row_hand_sub(row):
    return row.get('hand_sub')


def dress_pictures(desc):
    hand = int(desc['globals']['handSmall'])
    W, H = desc['doll']['width'], desc['doll']['height']
    for row in dress_items(desc):
        if row['takeoff']:
            continue
        cat, item = row['cat'], row['item']
        rid = str(row['id'])
        for k in range(anim_frames(item)):
            name = rid if k == 0 else '%s_%d' % (rid, k)
            L = Layer(W, H, 'i' + name)
            draw_item(L, desc, cat, item, frame=k)
            yield 'item/%s.svg' % name, L.document()
        if cat['name'] in ('FrontHair', 'BackHair'):
            L = Layer(W, H, 'i%slight' % rid)
            draw_item(L, desc, cat, item, part='light')
            yield 'item/%slight.svg' % rid, L.document()
        if cat['sub'] == hand:
            L = Layer(W, H, 'i%sline' % rid)
            draw_item(L, desc, cat, item, part='line')
            yield 'item/%sline.svg' % rid, L.document()


# ----------------------------------------------------------------- thumbnails
def fit(content, box, size, margin=10, prefix=''):
    """Nest content so that box fills a size x size square, centred."""
    x0, y0, x1, y1 = box
    w, h = x1 - x0, y1 - y0
    side = max(w, h)
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    vb = (cx - side / 2, cy - side / 2, side, side)
    inner = size - 2 * margin
    return '<svg x="%d" y="%d" width="%d" height="%d" viewBox="%s">%s</svg>' % (
        margin, margin, inner, inner, ' '.join(fmt(v) for v in vb), content)


def item_preview(desc, cat, item, prefix, frame=0):
    """Content and box of an item as a button shows it (hair coloured, face parts on a face)."""
    W, H = desc['doll']['width'], desc['doll']['height']
    L = Layer(W, H, prefix)
    name = cat['name']
    crop = None
    if name in ('Eye', 'Brow', 'Mouth', 'FaceDress'):
        doll.draw_head(L, THUMB_SKIN)
        box_before = L.box
        draw_item(L, desc, cat, item, frame)
        crop = (196, 110, 364, 278) if name != 'Mouth' else (226, 196, 334, 280)
        if name == 'Eye':
            crop = (206, 140, 354, 236)
        if name == 'Brow':
            crop = (206, 124, 354, 214)
        del box_before
    elif name == 'FrontHair':
        doll.draw_head(L, THUMB_SKIN)
        L.box = type(L.box)()
        draw_item(L, desc, cat, item, tint='#' + default_hair(desc))
        draw_item(L, desc, cat, item, part='light')
    elif name == 'BackHair':
        draw_item(L, desc, cat, item, tint='#' + default_hair(desc))
        draw_item(L, desc, cat, item, part='light')
        saved = L.box
        doll.draw_head(L, THUMB_SKIN)
        L.box = saved
    elif name == 'Body':
        draw_item(L, desc, cat, item)
        doll.draw_eyes(L, {'style': 'round', 'iris': '7A5038'})
        doll.draw_mouth(L, {'style': 'smile'})
        crop = BODY_CROP
    elif name == 'Package':
        draw_item(L, desc, cat, item, frame)
        draw_item(L, desc, cat, item, part='line', tint=THUMB_SKIN)
    else:
        draw_item(L, desc, cat, item, frame)
    b = L.box
    box = crop or (b.x0, b.y0, b.x1, b.y1)
    return L.content(), box


def thumb_document(content, box, size=THUMB, margin=10):
    return svg_document(size, size, fit(content, box, size, margin))


def takeoff_icon(prefix, size=THUMB):
    L = Layer(size, size, prefix)
    c = size / 2
    r = size * 0.3
    L.path(ellipse_d(c, c, r, r), '#FFFFFF', '#D9A8BC', size * 0.06)
    L.line([(c - r * 0.68, c + r * 0.68), (c + r * 0.68, c - r * 0.68)], '#D9A8BC', size * 0.06)
    return L.document()


def dress_thumbnails(desc):
    for row in dress_items(desc):
        cat = row['cat']
        path = 'thumb/%s/%d.svg' % (cat['picName'], row['id'])
        if row['takeoff']:
            yield path, takeoff_icon('t%d' % row['id'])
            continue
        content, box = item_preview(desc, cat, row['item'], 't%d' % row['id'])
        yield path, thumb_document(content, box)


def tab_icons(desc):
    """Category tabs: a representative item on a round pastel badge, in "dresscommon"."""
    badge = ['#FBE3EE', '#E6F2FB', '#EFE8FB', '#E8F6EE', '#FFF3DA']
    for i, cat in enumerate(desc['dress_categories']):
        item = cat['items'][0] if cat['name'] != 'Body' else cat['items'][1]
        content, box = item_preview(desc, cat, item, 'tab%d' % cat['id'])
        bg = '<circle cx="%d" cy="%d" r="%d" fill="%s" stroke="%s" stroke-width="4"/>' % (
            ICON / 2, ICON / 2, ICON / 2 - 4, badge[i % len(badge)], mix(badge[i % len(badge)], '#9A7A9A', 0.35))
        yield 'thumb/dresscommon/%s.svg' % cat['picName'], svg_document(ICON, ICON, bg + fit(content, box, ICON, 14))
    for name, fill, edge, glow in (('dressItemSelect', '#FFF4F8', '#F27AA0', True),
                                   ('dressItemUnSelect', '#FFFFFF', '#D8CCE4', False)):
        s = FRAME
        body = ''
        if glow:
            body += '<rect x="3" y="3" width="%d" height="%d" rx="30" fill="none" stroke="#FBD0DE" stroke-width="6"/>' % (s - 6, s - 6)
        body += '<rect x="9" y="9" width="%d" height="%d" rx="26" fill="%s" stroke="%s" stroke-width="%d"/>' % (
            s - 18, s - 18, fill, edge, 7 if glow else 4)
        if glow:
            body += '<path d="%s" fill="#F27AA0"/>' % heart_d(s - 30, 30, 10)
        yield 'thumb/dresscommon/%s.svg' % name, svg_document(s, s, body)
        yield 'thumb/dresscommon/%s.json' % name, json.dumps({'pivot': [0.5, 0.5], 'border': [40, 40, 40, 40]}) + '\n'


# ----------------------------------------------------------------- books
def suit_doll(desc, items, hair_colour, prefix, with_face=True):
    """A doll wearing the given items, layered as the game layers them."""
    W, H = desc['doll']['width'], desc['doll']['height']
    by_id = {r['id']: r for r in dress_items(desc)}
    default_body = by_id[int(desc['globals']['DefaultBodyID'])]
    worn = [by_id[i] for i in items]
    cats = {r['cat']['name'] for r in worn}
    if 'Body' not in cats:
        worn.insert(0, default_body)
    if with_face:
        for name, default in (('Eye', 4011), ('Brow', 5001), ('Mouth', 6001)):
            if name not in cats:
                worn.append(by_id[default])
    worn.sort(key=lambda r: r['cat']['layer'])
    body = next(r for r in worn if r['cat']['name'] == 'Body')
    skin = '#' + skin_of(desc, body['item'])
    hand = int(desc['globals']['handSmall'])
    L = Layer(W, H, prefix)
    tint = '#' + hair_colour
    for r in worn:
        cat = r['cat']
        if cat['name'] in ('FrontHair', 'BackHair'):
            draw_item(L, desc, cat, r['item'], tint=tint)
            draw_item(L, desc, cat, r['item'], part='light')
        else:
            draw_item(L, desc, cat, r['item'])
        if cat['sub'] == hand:
            draw_item(L, desc, cat, r['item'], part='line', tint=skin)
    return L


def book_pictures(desc):
    for b in desc['books']:
        if b['type'] != SUIT:
            continue
        L = suit_doll(desc, b['items'], book_hair(desc, b), 'bk%d' % b['id'])
        W, H = desc['doll']['width'], desc['doll']['height']
        # the whole doll on a soft card
        card = ('<rect x="4" y="4" width="%d" height="%d" rx="28" fill="#FFF7FA" stroke="#F3CADA" stroke-width="4"/>'
                % (BOOK_W - 8, BOOK_H - 8))
        scale = min((BOOK_W - 20) / W, (BOOK_H - 20) / H)
        inner = '<g transform="translate(%s %s) scale(%s)">%s</g>' % (
            fmt((BOOK_W - W * scale) / 2), fmt((BOOK_H - H * scale) / 2), fmt3(scale), L.content())
        yield 'thumb/book/%d.svg' % b['id'], svg_document(BOOK_W, BOOK_H, card + inner)


# ----------------------------------------------------------------- room
def room_pictures(desc):
    cats = {c['id']: c for c in desc['room_categories']}
    for o in desc['room_objects']:
        kind = cats[o['cat']]['name']
        art = o['art']
        prefix = 'r%d' % o['id']
        if kind == 'Bg':
            L = room.background(art, prefix=prefix)
        elif kind == 'Decorate':
            L = room.decoration(art, prefix=prefix)
        elif kind == 'Chat':
            L = room.bubble(art, prefix=prefix)
        elif kind == 'Word':
            L = room.word_art(art, prefix=prefix)
        else:
            continue
        yield 'item/%d.svg' % o['id'], L.document()
        if kind == 'Bg':
            box = (0, 0, L.width, L.height)
            thumb = svg_document(THUMB, THUMB, '<clipPath id="tc%d"><rect x="8" y="8" width="%d" height="%d" rx="18"/></clipPath>'
                                 '<g clip-path="url(#tc%d)"><svg x="8" y="8" width="%d" height="%d" viewBox="%s" '
                                 'preserveAspectRatio="xMidYMid slice">%s</svg></g>'
                                 '<rect x="8" y="8" width="%d" height="%d" rx="18" fill="none" stroke="#D8CCE4" stroke-width="3"/>'
                                 % (o['id'], THUMB - 16, THUMB - 16, o['id'], THUMB - 16, THUMB - 16,
                                    ' '.join(fmt(v) for v in box), L.content(), THUMB - 16, THUMB - 16))
        else:
            box = (0, 0, L.width, L.height)
            thumb = thumb_document(L.content(), box)
        yield 'thumb/%s/%d.svg' % (cats[o['cat']]['picName'], o['id']), thumb


def room_tab_icons(desc):
    by_cat = {}
    for o in desc['room_objects']:
        by_cat.setdefault(o['cat'], o)
    badge = ['#FBE3EE', '#E6F2FB', '#EFE8FB', '#E8F6EE', '#FFF3DA']
    for i, cat in enumerate(desc['room_categories']):
        bg = '<circle cx="%d" cy="%d" r="%d" fill="%s" stroke="%s" stroke-width="4"/>' % (
            ICON / 2, ICON / 2, ICON / 2 - 4, badge[i], mix(badge[i], '#9A7A9A', 0.35))
        if cat['name'] == 'Body':
            L = suit_doll(desc, [2001, 3002], default_hair(desc), 'rtab1')
            content, box = L.content(), (170, 50, 390, 300)
        else:
            o = by_cat[cat['id']]
            art = o['art']
            pre = 'rtab%d' % cat['id']
            L = {'Bg': room.background, 'Decorate': room.decoration, 'Chat': room.bubble, 'Word': room.word_art}[cat['name']](
                art, prefix=pre)
            content, box = L.content(), (0, 0, L.width, L.height)
            if cat['name'] == 'Bg':
                box = (L.width * 0.2, 0, L.width * 0.8, L.height)
        yield 'thumb/roomcommon/%s.svg' % cat['picName'], svg_document(ICON, ICON, bg + '<clipPath id="rc%d"><circle cx="%d" cy="%d" r="%d"/></clipPath><g clip-path="url(#rc%d)">%s</g>' % (
            i, ICON / 2, ICON / 2, ICON / 2 - 6, i, fit(content, box, ICON, 16)))


def loading_pictures(desc):
    for b in desc['loading_backgrounds']:
        L = room.background(dict(b['art'], wall={'meadow': 'CDEBFA', 'sky': 'F9D8E6', 'night': '4A4488'}[b['art']['scene']],
                                 floor={'meadow': 'B8E2A0', 'sky': 'FBE8C8', 'night': '6A62A8'}[b['art']['scene']],
                                 accent='F7A6C0'), prefix='ld%d' % b['id'])
        # a few hearts and stars for a festive loading screen
        for i in range(14):
            x = 120 + (i * 331) % 1700
            y = 120 + (i * 173) % 560
            if i % 2:
                L.path(heart_d(x, y, 18 + (i % 3) * 6), '#FFFFFF', opacity=0.55)
            else:
                L.path(poly(star_pts(x, y, 20 + (i % 3) * 6, 9)), '#FFF6C8', opacity=0.7)
        yield 'item/%d.svg' % b['id'], L.document()


def pictures(desc):
    yield from dress_pictures(desc)
    yield from dress_thumbnails(desc)
    yield from tab_icons(desc)
    yield from book_pictures(desc)
    yield from room_pictures(desc)
    yield from room_tab_icons(desc)
    yield from loading_pictures(desc)
