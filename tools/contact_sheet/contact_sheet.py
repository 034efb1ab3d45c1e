#!/usr/bin/env python3
"""Review sheets of the catalogue art: every item on the doll, every thumbnail.

    contact_sheet.py --art <build>/art --tables <content>/Resources/Table --out <build>/sheets

Reads what the build produced (the art tree and the tables), stacks doll
layers by their layer numbers with hair and hand lines tinted the way the
game tints them, and renders a few PNG sheets with rsvg-convert.
"""
import argparse
import json
import os
import re
import subprocess
import sys

DOLL_W, DOLL_H = 560, 1000
BASE = {'body': 1001, 'eye': 4011, 'brow': 5001, 'mouth': 6001, 'front': 2001, 'back': 3002}
HAIR_SAMPLE = ['8E5E3E', 'EDCB7A', 'F5A9C4', '3A3040', '9ACBF3', 'C3A6EE', 'C0583A', '9FE0C8']


def read_table(folder, name):
    with open(os.path.join(folder, name + '.json'), encoding='utf-8') as f:
        lines = f.read().split('\n')
    return [json.loads(line.rstrip().rstrip(',')) for line in lines[1:-1]]


class Art:
    def __init__(self, roots):
        self.roots = roots
        self.cache = {}

    def path(self, rel):
        for r in self.roots:
            p = os.path.join(r, rel + '.svg')
            if os.path.exists(p):
                return p
        return None

    def svg(self, rel):
        """The picture's root element, ready to nest, or None."""
        if rel not in self.cache:
            p = self.path(rel)
            text = None
            if p:
                with open(p, encoding='utf-8') as f:
                    text = re.sub(r'<\?xml[^>]*\?>\s*', '', f.read())
            self.cache[rel] = text
        return self.cache[rel]

    def size(self, rel):
        t = self.svg(rel)
        m = re.search(r'width="(\d+)" height="(\d+)"', t or '')
        return (int(m.group(1)), int(m.group(2))) if m else (0, 0)


def tint(content, colour, fid):
    r, g, b = (int(colour[i:i + 2], 16) / 255.0 for i in (0, 2, 4))
    return ('<filter id="%s" color-interpolation-filters="sRGB"><feColorMatrix type="matrix" '
            'values="%.3f 0 0 0 0 0 %.3f 0 0 0 0 0 %.3f 0 0 0 0 0 1 0"/></filter><g filter="url(#%s)">%s</g>'
            % (fid, r, g, b, fid, content))


class Sheet:
    def __init__(self, title, cols, cell_w, cell_h, label_h=26):
        self.title, self.cols, self.cw, self.ch, self.lh = title, cols, cell_w, cell_h, label_h
        self.cells = []
        self.missing = []

    def add(self, body, label, w, h, background=None):
        self.cells.append((body, label, w, h, background))

    def document(self):
        rows = (len(self.cells) + self.cols - 1) // self.cols
        W = self.cols * self.cw + 20
        H = rows * (self.ch + self.lh) + 70
        out = ['<?xml version="1.0" encoding="UTF-8"?>\n<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d">' % (W, H),
               '<rect width="100%%" height="100%%" fill="#F3EEF4"/><text x="14" y="40" font-family="DejaVu Sans" '
               'font-size="26" font-weight="bold" fill="#5A4A60">%s</text>' % self.title]
        for i, (body, label, w, h, bg) in enumerate(self.cells):
            x = 10 + (i % self.cols) * self.cw
            y = 60 + (i // self.cols) * (self.ch + self.lh)
            s = min((self.cw - 8) / w, (self.ch - 8) / h)
            ox = x + (self.cw - w * s) / 2
            oy = y + (self.ch - h * s) / 2
            out.append('<rect x="%d" y="%d" width="%d" height="%d" rx="8" fill="%s"/>' % (
                x + 2, y + 2, self.cw - 4, self.ch - 4, bg or '#FFFFFF'))
            out.append('<g transform="translate(%.1f %.1f) scale(%.4f)">%s</g>' % (ox, oy, s, body))
            out.append('<text x="%d" y="%d" font-family="DejaVu Sans" font-size="15" text-anchor="middle" fill="#5A4A60">%s</text>'
                       % (x + self.cw / 2, y + self.ch + 17, label))
        out.append('</svg>\n')
        return ''.join(out)


def doll_stack(art, rows, colours, worn, hair_colour, uid, frames=None):
    """Layer pictures of the worn ids, ordered by layer, with the game's tints."""
    by_id = {r['ID']: r for r in rows}
    hand_skin = None
    for i in worn:
        if by_id[i]['BigEquipTypeID'] == 1:
            hand_skin = colours[by_id[i]['colorId']]['colorLabel']
    layers = {}
    for i in worn:
        layers[by_id[i]['layerIndex01']] = i   # one picture per layer, as on the doll
    parts, missing = [], []
    for n, layer in enumerate(sorted(layers)):
        i = layers[layer]
        r = by_id[i]
        name = (frames or {}).get(i, str(i))
        pic = art.svg('item/' + name)
        if pic is None:
            missing.append(name)
            continue
        if r['BigEquipTypeID'] in (2, 3):
            parts.append(tint(pic, hair_colour, '%sh%d' % (uid, n)))
            light = art.svg('item/%dlight' % i)
            if light is None:
                missing.append('%dlight' % i)
            else:
                parts.append(light)
        else:
            parts.append(pic)
        if r['SmallEquipType'] == HAND_SMALL[0]:
            line = art.svg('item/%dline' % i)
            if line is None:
                missing.append('%dline' % i)
            else:
                parts.append(tint(line, hand_skin or 'FFFFFF', '%sl%d' % (uid, n)))
    return ''.join(parts), missing


HAND_SMALL = [16]


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument('--art', action='append', required=True, help='art tree root (repeatable)')
    ap.add_argument('--tables', required=True, help='folder holding the generated Table/*.json')
    ap.add_argument('--out', required=True)
    ap.add_argument('--svg-only', action='store_true', help='write the sheet SVGs, do not render them')
    args = ap.parse_args(argv)
    art = Art(args.art)
    rows = read_table(args.tables, 'deploy_dressup')
    paths = {r['ID']: r for r in read_table(args.tables, 'filepath')}
    colours = {r['ID']: r for r in read_table(args.tables, 'total_color')}
    glob = {r['stringID']: r['param1'] for r in read_table(args.tables, 'global')}
    HAND_SMALL[0] = int(glob['handSmall'])
    books = read_table(args.tables, 'deploy_book')
    room_rows = read_table(args.tables, 'deploy_room')
    room_paths = {r['ID']: r for r in read_table(args.tables, 'roomfilepath')}
    os.makedirs(args.out, exist_ok=True)
    sheets = []
    missing = []

    # dolls: every item worn over a base outfit, a few categories per sheet
    groups = [(1, 2, 3), (4, 5, 6, 7, 8), (9, 10, 11, 12, 13), (14, 15, 16, 17, 18)]
    by_cat = {}
    for r in rows:
        by_cat.setdefault(r['BigEquipTypeID'], []).append(r)
    for gi, group in enumerate(groups):
        sh = Sheet('Dolls %d: categories %s' % (gi + 1, ', '.join(str(c) for c in group)), 12, 180, 320)
        for c in group:
            for r in by_cat.get(c, []):
                if r['ID'] == paths[c]['DeleteID'] and c != 1:
                    continue
                worn = [BASE['body'], BASE['eye'], BASE['brow'], BASE['mouth'], BASE['back'], BASE['front']]
                worn = [w for w in worn if by_id_cat(rows, w) != c] + [r['ID']]
                if c in (7, 8, 11):
                    pass
                hc = HAIR_SAMPLE[r['ID'] % len(HAIR_SAMPLE)]
                body, miss = doll_stack(art, rows, colours, worn, hc, 'd%d' % r['ID'])
                missing += miss
                sh.add(body, str(r['ID']) + ('*' if r['isShowStore'] else '') + (' A' if r['aminType'] else ''), DOLL_W, DOLL_H)
        sheets.append(('dolls_%d' % (gi + 1), sh))

    # animation frames of every animated item
    sh = Sheet('Animation frames', 10, 180, 320)
    for r in rows:
        if r['aminType']:
            for k in range(r['num_frames']):
                name = str(r['ID']) if k == 0 else '%d_%d' % (r['ID'], k)
                base = [BASE['body'], BASE['eye'], BASE['brow'], BASE['mouth'], BASE['back'], BASE['front']]
                base = [w for w in base if by_id_cat(rows, w) != r['BigEquipTypeID']] + [r['ID']]
                body, miss = doll_stack(art, rows, colours, base, '8E5E3E', 'f%s' % name, {r['ID']: name})
                missing += miss
                sh.add(body, name, DOLL_W, DOLL_H)
    sheets.append(('frames', sh))

    # thumbnails on the unselected button frame, at button size
    frame = art.svg('thumb/dresscommon/dressItemUnSelect')
    sel = art.svg('thumb/dresscommon/dressItemSelect')
    for gi, group in enumerate([tuple(range(1, 10)), tuple(range(10, 19))]):
        sh = Sheet('Thumbnails %d (on the button frame)' % (gi + 1), 14, 180, 180)
        for c in group:
            pic = art.svg('thumb/dresscommon/' + paths[c]['picName'])
            if pic is None:
                missing.append('tab ' + paths[c]['picName'])
            else:
                sh.add(pic, 'tab ' + paths[c]['picName'], 110, 110, '#FCE8F0')
            for r in by_cat.get(c, []):
                t = art.svg('thumb/%s/%d' % (paths[c]['picName'], r['ID']))
                if t is None:
                    missing.append('thumb %d' % r['ID'])
                    continue
                fr = (sel if r['ID'] == paths[c]['DeleteID'] else frame) or ''
                sh.add(fr + '<g transform="translate(10 10)">%s</g>' % t, str(r['ID']), 170, 170)
        sheets.append(('thumbs_%d' % (gi + 1), sh))

    # room objects and their thumbnails
    sh = Sheet('Room objects', 8, 240, 200)
    for cid, rp in sorted(room_paths.items()):
        pic = art.svg('thumb/roomcommon/' + rp['picName'])
        if pic is None:
            missing.append('room tab ' + rp['picName'])
        else:
            sh.add(pic, 'tab ' + rp['picName'], 110, 110, '#FCE8F0')
    for r in room_rows:
        pic = art.svg('item/%d' % r['ID'])
        t = art.svg('thumb/%s/%d' % (room_paths[r['categoryId']]['picName'], r['ID']))
        if pic is None or t is None:
            missing.append('room %d' % r['ID'])
            continue
        w, h = art.size('item/%d' % r['ID'])
        sh.add(pic, '%d%s' % (r['ID'], '*' if r['isShow'] else ''), w, h, '#E6DEEA')
        sh.add(frame + '<g transform="translate(10 10)">%s</g>' % t, 'thumb %d' % r['ID'], 170, 170)
    sheets.append(('room', sh))

    # suit book pictures and loading backgrounds
    sh = Sheet('Suit book and loading pictures', 8, 200, 340)
    for b in books:
        if b['isSuit'] != 0:
            continue
        pic = art.svg('thumb/book/%d' % b['ID'])
        if pic is None:
            missing.append('book %d' % b['ID'])
            continue
        sh.add(pic, 'book %d (%d ads)' % (b['ID'], b['AdvUnlockNum']), 280, 500)
    for n in range(int(glob['BGsmallID']), int(glob['BGbigId']) + 1):
        pic = art.svg('item/%d' % n)
        if pic is None:
            missing.append('loading %d' % n)
        else:
            sh.add(pic, 'loading %d' % n, 1920, 1080)
    sheets.append(('books', sh))

    renders = []
    for name, sh in sheets:
        svg_path = os.path.join(args.out, name + '.svg')
        with open(svg_path, 'w', encoding='utf-8') as f:
            f.write(sh.document())
        if not args.svg_only:   # the sheets render side by side
            renders.append((name, subprocess.Popen(['rsvg-convert', svg_path, '-o', os.path.join(args.out, name + '.png')])))
        else:
            print(svg_path)
    for name, proc in renders:
        if proc.wait() != 0:
            print('rendering %s failed' % name, file=sys.stderr)
            return 1
        print(os.path.join(args.out, name + '.png'))
    if missing:
        print('missing pictures: ' + ', '.join(missing), file=sys.stderr)
        return 1
    return 0


def by_id_cat(rows, i):
    for r in rows:
        if r['ID'] == i:
            return r['BigEquipTypeID']
    return None


if __name__ == '__main__':
    sys.exit(main())
