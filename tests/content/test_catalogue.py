"""Catalogue content: every row has its pictures and texts, every reference resolves.

Run:  python3 -m unittest discover -s tests/content -v
By default the catalogue is generated into a temporary folder. To check a build
instead, set ORLAINE_CONTENT_DIR=<build>/content and ORLAINE_ART_DIR=<build>/art;
with ORLAINE_CONTENT_DIR set the StreamingAssets archives are checked too.
"""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
import zipfile

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'))
GENERATOR = os.path.join(ROOT, 'tools', 'catalogue', 'generate.py')
TEXTS = os.path.join(ROOT, 'content', 'texts')
LANGS = ('zh-Hans', 'zh-Hant', 'en')
sys.path.insert(0, os.path.join(ROOT, 'tools', 'catalogue'))

BODY, FRONT, BACK, EYE, BROW, MOUTH, TOP, COAT, TROUSERS, SKIRT, DRESS = range(1, 12)
PACKAGE, WING = 16, 17
QUIZ_BOOK = 16
ROOM_BG, ROOM_DECOR, ROOM_CHAT, ROOM_WORD = 2, 3, 4, 5


def read_table_text(text):
    """Reads a table the way the game does: lines between the bracket lines, trailing comma ignored."""
    lines = text.split('\n')
    rows = []
    for line in lines[1:-1]:
        line = line.rstrip('\r')
        obj, end = json.JSONDecoder().raw_decode(line)
        rows.append(obj)
    return lines, rows


class Catalogue:
    """The generated tables and art tree, produced once for all tests."""
    tmp = None

    @classmethod
    def get(cls):
        if hasattr(cls, 'tables'):
            return cls
        content = os.environ.get('ORLAINE_CONTENT_DIR')
        art = os.environ.get('ORLAINE_ART_DIR')
        if content and art:
            cls.resources = os.path.join(content, 'Resources')
            cls.art = art
            cls.streaming = os.path.join(content, 'StreamingAssets')
        else:
            cls.tmp = tempfile.mkdtemp(prefix='catalogue_test_')
            cls.resources = os.path.join(cls.tmp, 'Resources')
            cls.art = os.path.join(cls.tmp, 'art')
            cls.streaming = None
            subprocess.run([sys.executable, GENERATOR, '--art-out', cls.art, '--resources-out', cls.resources],
                           check=True, stdout=subprocess.DEVNULL)
        cls.texts, cls.tables = {}, {}
        for name in ('deploy_dressup', 'filepath', 'roomfilepath', 'total_color', 'deploy_shopsuit',
                     'deploy_book', 'deploy_room', 'global'):
            with open(os.path.join(cls.resources, 'Table', name + '.json'), encoding='utf-8') as f:
                cls.texts[name] = f.read()
            cls.tables[name] = read_table_text(cls.texts[name])[1]
        cls.dress = cls.tables['deploy_dressup']
        cls.dress_by_id = {r['ID']: r for r in cls.dress}
        cls.paths = {r['ID']: r for r in cls.tables['filepath']}
        cls.room_paths = {r['ID']: r for r in cls.tables['roomfilepath']}
        cls.room = {r['ID']: r for r in cls.tables['deploy_room']}
        cls.books = {r['ID']: r for r in cls.tables['deploy_book']}
        cls.suits = {r['ID']: r for r in cls.tables['deploy_shopsuit']}
        cls.colours = {r['ID']: r for r in cls.tables['total_color']}
        cls.glob = {r['stringID']: r['param1'] for r in cls.tables['global']}
        return cls

    @classmethod
    def rows_of(cls, category):
        return [r for r in cls.dress if r['BigEquipTypeID'] == category]

    @classmethod
    def items_of(cls, category):
        """Rows a player picks from: everything but the take-off row."""
        return [r for r in cls.rows_of(category) if category == BODY or r['ID'] != cls.paths[category]['DeleteID']]

    @classmethod
    def has_art(cls, rel):
        return os.path.exists(os.path.join(cls.art, rel + '.svg')) or os.path.exists(os.path.join(cls.art, rel + '.png'))


def tearDownModule():
    if Catalogue.tmp:
        shutil.rmtree(Catalogue.tmp, ignore_errors=True)


def svg_size(path):
    with open(path, encoding='utf-8') as f:
        head = f.read(400)
    m = re.search(r'<svg[^>]*\swidth="(\d+)" height="(\d+)"', head)
    return (int(m.group(1)), int(m.group(2))) if m else None


class TableLayoutTest(unittest.TestCase):
    def test_every_table_has_the_json_lines_layout(self):
        c = Catalogue.get()
        for name, text in c.texts.items():
            with self.subTest(table=name):
                lines = text.split('\n')
                self.assertEqual(lines[0], '[')
                self.assertEqual(lines[-1], ']', 'last line must be "]" with no line feed after it')
                body = lines[1:-1]
                self.assertTrue(body, 'table has no rows')
                for i, line in enumerate(body):
                    last = i == len(body) - 1
                    self.assertEqual(line.endswith(','), not last, 'line %d: comma after every row but the last' % (i + 2))
                    self.assertIsInstance(json.loads(line.rstrip(',')), dict)

    def test_keys_are_unique(self):
        c = Catalogue.get()
        for name, key in (('deploy_dressup', 'ID'), ('deploy_room', 'ID'), ('deploy_book', 'ID'),
                          ('deploy_shopsuit', 'ID'), ('total_color', 'ID'), ('global', 'stringID')):
            keys = [r[key] for r in c.tables[name]]
            self.assertEqual(len(keys), len(set(keys)), name)


class CategoryTest(unittest.TestCase):
    def test_category_keys_run_from_one_without_gaps(self):
        c = Catalogue.get()
        self.assertEqual([r['ID'] for r in c.tables['filepath']], list(range(1, 19)))
        self.assertEqual([r['ID'] for r in c.tables['roomfilepath']], list(range(1, 6)))

    def test_take_off_row_is_each_category_first_row(self):
        c = Catalogue.get()
        for cat, path in c.paths.items():
            with self.subTest(category=cat):
                rows = c.rows_of(cat)
                self.assertEqual(rows[0]['ID'], path['DeleteID'])
                self.assertEqual(c.dress_by_id[path['DeleteID']]['BigEquipTypeID'], cat)

    def test_category_sizes(self):
        c = Catalogue.get()
        # the wardrobe: every clothing category (all but the bodies and the face parts) offers at least
        # twelve pieces, and the dress catalogue at least 240 in all; take-off rows do not count
        minimum = {BODY: 8, EYE: 8, BROW: 8, MOUTH: 8}
        for cat in c.paths:
            with self.subTest(category=cat):
                self.assertGreaterEqual(len(c.items_of(cat)) - (1 if cat == BODY else 0), minimum.get(cat, 12))
        self.assertGreaterEqual(sum(len(c.items_of(cat)) for cat in c.paths), 240)
        skins = {r['colorId'] for r in c.items_of(BODY)}
        self.assertGreaterEqual(len(skins), 4, 'bodies need at least four skin colours')
        counts = {}
        for r in c.room.values():
            counts[r['categoryId']] = counts.get(r['categoryId'], 0) + 1
        self.assertGreaterEqual(counts.get(ROOM_BG, 0), 8)
        self.assertGreaterEqual(counts.get(ROOM_DECOR, 0), 24)
        self.assertGreaterEqual(counts.get(ROOM_CHAT, 0), 8)
        self.assertGreaterEqual(counts.get(ROOM_WORD, 0), 12)
        self.assertFalse([r for r in c.room.values() if r['categoryId'] not in c.room_paths or r['categoryId'] == 1])


class PictureTest(unittest.TestCase):
    def test_every_dress_row_has_its_pictures(self):
        c = Catalogue.get()
        hand = int(c.glob['handSmall'])
        missing = []
        for r in c.dress:
            rid, cat = r['ID'], r['BigEquipTypeID']
            if not c.has_art('thumb/%s/%d' % (c.paths[cat]['picName'], rid)):
                missing.append('thumbnail %d' % rid)
            if rid == c.paths[cat]['DeleteID'] and cat != BODY:
                continue   # a take-off row never puts a picture on the doll
            names = [str(rid)] + ['%d_%d' % (rid, k) for k in range(1, max(1, r['num_frames']))]
            if cat in (FRONT, BACK):
                names.append('%dlight' % rid)
            if r['SmallEquipType'] == hand:
                names.append('%dline' % rid)
            missing += [n for n in names if not c.has_art('item/' + n)]
        self.assertEqual(missing, [])

    def test_tab_icons_frames_and_room_pictures(self):
        c = Catalogue.get()
        needed = ['thumb/dresscommon/' + p['picName'] for p in c.paths.values()]
        needed += ['thumb/dresscommon/dressItemSelect', 'thumb/dresscommon/dressItemUnSelect']
        needed += ['thumb/roomcommon/' + p['picName'] for p in c.room_paths.values()]
        for r in c.room.values():
            needed += ['item/%d' % r['ID'], 'thumb/%s/%d' % (c.room_paths[r['categoryId']]['picName'], r['ID'])]
        needed += ['thumb/book/%d' % b for b, row in c.books.items() if row['isSuit'] == 0]
        needed += ['item/%d' % n for n in range(int(c.glob['BGsmallID']), int(c.glob['BGbigId']) + 1)]
        self.assertEqual([n for n in needed if not c.has_art(n)], [])

    def test_no_orphaned_pictures(self):
        c = Catalogue.get()
        names = set()
        for r in c.dress:
            names.add(str(r['ID']))
            names.update('%d_%d' % (r['ID'], k) for k in range(1, max(1, r['num_frames'])))
            names.update((str(r['ID']) + 'light', str(r['ID']) + 'line'))
        names.update(str(i) for i in c.room)
        names.update(str(n) for n in range(int(c.glob['BGsmallID']), int(c.glob['BGbigId']) + 1))
        archives = {p['picName'] for p in c.paths.values()} | {p['picName'] for p in c.room_paths.values()}
        archives |= {'dresscommon', 'roomcommon', 'book'}
        orphans = []
        for folder, _, files in os.walk(c.art):
            rel = os.path.relpath(folder, c.art)
            for f in files:
                stem, ext = os.path.splitext(f)
                if ext not in ('.svg', '.png'):
                    continue
                if rel == 'item' and stem not in names:
                    orphans.append('item/' + f)
                elif rel.startswith('thumb') and os.path.basename(folder) not in archives:
                    orphans.append(os.path.join(rel, f))
        self.assertEqual(orphans, [])

    def test_doll_layers_share_one_canvas(self):
        c = Catalogue.get()
        sizes = {}
        for r in c.dress:
            if r['ID'] == c.paths[r['BigEquipTypeID']]['DeleteID'] and r['BigEquipTypeID'] != BODY:
                continue
            for stem in [str(r['ID'])] + ['%d_%d' % (r['ID'], k) for k in range(1, max(1, r['num_frames']))] + \
                    [str(r['ID']) + 'light', str(r['ID']) + 'line']:
                p = os.path.join(c.art, 'item', stem + '.svg')
                if os.path.exists(p):
                    sizes.setdefault(svg_size(p), []).append(stem)
        self.assertEqual(len(sizes), 1, 'layer pictures differ in size: %s' % {k: v[:3] for k, v in sizes.items()})

    def test_thumbnails_are_button_sized(self):
        c = Catalogue.get()
        odd = []
        for p in c.paths.values():
            folder = os.path.join(c.art, 'thumb', p['picName'])
            for f in os.listdir(folder):
                if f.endswith('.svg') and svg_size(os.path.join(folder, f)) != (150, 150):
                    odd.append(f)
        self.assertEqual(odd, [])

    @unittest.skipUnless(os.environ.get('ORLAINE_CONTENT_DIR'), 'checks the archives of a build')
    def test_build_archives_hold_every_picture(self):
        c = Catalogue.get()
        missing = []
        wanted = {}
        for folder, _, files in os.walk(c.art):
            rel = os.path.relpath(folder, c.art)
            for f in files:
                stem, ext = os.path.splitext(f)
                if ext not in ('.svg', '.png'):
                    continue
                if rel == 'item':
                    wanted.setdefault('item/' + stem.lower(), set()).add(stem + '.png')
                elif rel.startswith('thumb' + os.sep):
                    wanted.setdefault('thumb/' + os.path.basename(folder).lower(), set()).add(stem + '.png')
        for key, pics in wanted.items():
            path = os.path.join(c.streaming, key + '.bytes')
            if not os.path.exists(path):
                missing.append(key)
                continue
            with zipfile.ZipFile(path) as z:
                missing += ['%s:%s' % (key, p) for p in pics - set(z.namelist())]
        self.assertEqual(missing, [])


class ReferenceTest(unittest.TestCase):
    def test_suit_and_book_references_resolve(self):
        c = Catalogue.get()
        for sid, s in c.suits.items():
            with self.subTest(suit=sid):
                self.assertIn(sid, c.books, 'a suit row needs the book row of its own id')
                for b in s['group']['suitId']:
                    self.assertIn(b, c.books)
        for bid, b in c.books.items():
            with self.subTest(book=bid):
                pool = c.room if b['isSuit'] == 2 else c.dress_by_id
                self.assertTrue(b['group']['suitId'])
                for i in b['group']['suitId']:
                    self.assertIn(i, pool)
                    if b['isSuit'] != 2:
                        cat = c.dress_by_id[i]['BigEquipTypeID']
                        self.assertFalse(i == c.paths[cat]['DeleteID'] and cat != BODY, 'a take-off row in a book')

    def test_book_suits_wear_together(self):
        """A suit is put on without the cross-category rule, so its items must not collide."""
        c = Catalogue.get()
        for bid, b in c.books.items():
            if b['isSuit'] == 2:
                continue
            with self.subTest(book=bid):
                subs = [c.dress_by_id[i]['SmallEquipType'] for i in b['group']['suitId']]
                layers = [c.dress_by_id[i]['layerIndex01'] for i in b['group']['suitId']]
                self.assertEqual(len(subs), len(set(subs)), 'two items share a sub-slot')
                self.assertEqual(len(layers), len(set(layers)), 'two items share a layer')

    def test_suit_book_entries(self):
        c = Catalogue.get()
        listed = [b for b in c.books.values() if b['isSuit'] == 0]
        self.assertGreaterEqual(len(listed), 10)
        self.assertEqual({b['AdvUnlockNum'] for b in listed}, {0, 1, 2, 3})
        kinds = {c.books[s]['isSuit'] for s in c.suits}
        self.assertTrue({0, 2} <= kinds and (1 in kinds), 'suit rows of Suit, Dress and Room books')

    def test_suit_names_exist_in_every_language(self):
        c = Catalogue.get()
        ids = {s['namelang'] for s in c.suits.values()} | {b['namelang'] for b in c.books.values() if 'namelang' in b}
        for lang in LANGS:
            with self.subTest(lang=lang):
                with open(os.path.join(TEXTS, 'catalogue.%s.json' % lang), encoding='utf-8') as f:
                    texts = json.load(f)
                self.assertTrue(all(int(k) >= 20000 for k in texts), 'catalogue texts use ids 20000 and up')
                self.assertEqual(sorted(i for i in ids if str(i) not in texts or not texts[str(i)].strip()), [])

    def test_global_parameters(self):
        c = Catalogue.get()
        g = c.glob
        for key in ('BGsmallID', 'BGbigId', 'DefaultBGID', 'Raterewards', 'handSmall', 'frontHairSmall',
                    'backHairSmall', 'DefaultBodyID'):
            with self.subTest(key=key):
                self.assertRegex(g[key], r'^\d+$')
        self.assertLessEqual(int(g['BGsmallID']), int(g['BGbigId']))
        self.assertEqual(c.dress_by_id[int(g['DefaultBodyID'])]['BigEquipTypeID'], BODY)
        self.assertEqual(c.room[int(g['DefaultBGID'])]['categoryId'], ROOM_BG)
        self.assertIn(int(g['Raterewards']), c.suits)
        self.assertIn(c.books[int(g['Raterewards'])]['isSuit'], (0, 1))
        for piece in g['ShakingSuitReward'].split('#'):
            with self.subTest(dice_suit=piece):
                self.assertRegex(piece, r'^\d+$')
                self.assertEqual(c.books[int(piece)]['isSuit'], 0)
                self.assertGreater(c.books[int(piece)]['AdvUnlockNum'], 0)
        self.assertEqual({r['SmallEquipType'] for r in c.items_of(PACKAGE)}, {int(g['handSmall'])})
        self.assertIn(int(g['frontHairSmall']), {r['SmallEquipType'] for r in c.items_of(FRONT)})
        self.assertIn(int(g['backHairSmall']), {r['SmallEquipType'] for r in c.items_of(BACK)})
        hand_rows = [r for r in c.dress if r['SmallEquipType'] == int(g['handSmall'])]
        self.assertTrue(all(r['BigEquipTypeID'] == PACKAGE for r in hand_rows), 'only hand-held items get the hand line')
        self.assertEqual(c.colours[int(g['SelectHairColorID'])]['type'], 0, 'the quiz dolls get a hair colour')

    def test_quiz_book_offers_three_choices_for_every_piece(self):
        # Each piece of the quiz model's suit needs two other items of its category to
        # choose from; the first row of a category (its take-off button) is never offered.
        c = Catalogue.get()
        for item in c.books[QUIZ_BOOK]['group']['suitId']:
            with self.subTest(item=item):
                cat = c.dress_by_id[item]['BigEquipTypeID']
                offered = [r['ID'] for r in c.rows_of(cat)][1:]
                self.assertGreaterEqual(len([i for i in offered if i != item]), 2)

    def test_colours(self):
        c = Catalogue.get()
        for r in c.colours.values():
            self.assertRegex(r['colorLabel'], r'^[0-9A-F]{6}$')
        self.assertGreaterEqual(len([r for r in c.colours.values() if r['type'] == 0]), 12)
        for body in c.items_of(BODY):
            with self.subTest(body=body['ID']):
                self.assertIn(body['colorId'], c.colours)
                self.assertNotEqual(c.colours[body['colorId']]['type'], 0, 'skin colours are not offered as hair')
        self.assertIn(1, c.colours, 'the doll starts with skin colour 1 before a body is worn')

    def test_hidden_items_can_be_revealed(self):
        c = Catalogue.get()
        owned_books = {b for s in c.suits.values() for b in s['group']['suitId']}
        revealing = set()
        for bid, b in c.books.items():
            if bid in owned_books or (b['isSuit'] == 0 and b['AdvUnlockNum'] > 0):
                revealing.update(b['group']['suitId'])
        hidden = [r['ID'] for r in c.dress if r['isShowStore']]
        hidden_room = [i for i, r in c.room.items() if r['isShow']]
        self.assertTrue(hidden and hidden_room)
        self.assertEqual([i for i in hidden if i not in revealing], [])
        room_revealing = {i for bid in owned_books if c.books[bid]['isSuit'] == 2 for i in c.books[bid]['group']['suitId']}
        self.assertEqual([i for i in hidden_room if i not in room_revealing], [])


class RulesTest(unittest.TestCase):
    """Sub-slots and layers that make the outfit rules give sensible outfits."""

    def one(self, cat, field):
        vals = {r[field] for r in Catalogue.get().items_of(cat)}
        self.assertEqual(len(vals), 1, 'category %d uses several %s values' % (cat, field))
        return vals.pop()

    def test_sub_slots(self):
        sub = {cat: self.one(cat, 'SmallEquipType') for cat in range(1, 19)}
        # a dress takes off skirts and trousers, and a skirt takes off trousers
        self.assertEqual(sub[DRESS], sub[SKIRT])
        self.assertEqual(sub[DRESS], sub[TROUSERS])
        others = [s for cat, s in sub.items() if cat not in (DRESS, SKIRT, TROUSERS)]
        self.assertEqual(len(others), len(set(others)), 'only the bottoms and dresses share a sub-slot')
        self.assertNotIn(sub[DRESS], others)

    def test_layers(self):
        layer = {cat: self.one(cat, 'layerIndex01') for cat in range(1, 19)}
        self.assertEqual(len(set(layer.values())), 18, 'every category draws on a layer of its own')
        self.assertEqual(min(layer, key=layer.get), WING)
        self.assertLess(layer[BACK], layer[BODY])
        self.assertLess(layer[TOP], layer[DRESS], 'a top left on shows beneath a dress')
        self.assertLess(max(layer[TOP], layer[DRESS], layer[SKIRT], layer[TROUSERS]), layer[COAT])
        self.assertLess(max(layer[EYE], layer[BROW], layer[MOUTH]), layer[FRONT], 'front hair draws over the face')
        self.assertEqual(max(layer, key=layer.get), PACKAGE, 'the hand and what it holds draw on top')

    def test_animations(self):
        c = Catalogue.get()
        animated = [r for r in c.dress if r['aminType']]
        self.assertGreaterEqual(len(animated), 4)
        self.assertEqual({r['aminType'] for r in animated}, {1, 2})
        for r in animated:
            with self.subTest(item=r['ID']):
                self.assertGreaterEqual(r['num_frames'], 3)
                self.assertGreater(r['tim_frames'], 0)
                self.assertGreaterEqual(r['loop_Sum'], 1)
                self.assertGreater(r['tim_Delay'], 0)

    def test_quiz_content(self):
        c = Catalogue.get()
        self.assertEqual(c.dress_by_id[4011]['BigEquipTypeID'], EYE)
        quiz = c.books[16]
        self.assertEqual(quiz['isSuit'], 0)
        items = quiz['group']['suitId']
        self.assertGreaterEqual(len(items), 7)
        for i in items:
            cat = c.dress_by_id[i]['BigEquipTypeID']
            pool = c.rows_of(cat)[1:]   # the quiz skips each category's first row
            with self.subTest(item=i):
                self.assertGreaterEqual(len(pool), 3)
        self.assertIn(BODY, [c.dress_by_id[i]['BigEquipTypeID'] for i in items], 'the quiz model needs a body')


class GeneratorTest(unittest.TestCase):
    def test_inconsistent_description_is_rejected(self):
        import description
        with open(description.DEFAULT_PATH, encoding='utf-8') as f:
            base = json.load(f)
        broken = []
        d = json.loads(json.dumps(base))
        d['dress_categories'].pop(4)                      # a gap in the category keys
        broken.append(('gap', d))
        d = json.loads(json.dumps(base))
        d['books'][0]['items'].append(99999)              # a book naming no item
        broken.append(('book', d))
        d = json.loads(json.dumps(base))
        d['room_objects'][0]['id'] = 1001                 # a room picture named like a dress item
        broken.append(('collision', d))
        d = json.loads(json.dumps(base))
        d['dress_categories'][0]['items'][0]['colorId'] = 999
        broken.append(('colour', d))
        for label, desc in broken:
            with self.subTest(case=label):
                with self.assertRaises(description.DescriptionError):
                    description.check(desc)

    def test_stale_pictures_are_removed_and_unchanged_files_kept(self):
        tmp = tempfile.mkdtemp(prefix='catalogue_gen_')
        try:
            art, res = os.path.join(tmp, 'art'), os.path.join(tmp, 'res')
            run = lambda: subprocess.run([sys.executable, GENERATOR, '--art-out', art, '--resources-out', res],
                                         check=True, stdout=subprocess.DEVNULL)
            run()
            stale = os.path.join(art, 'item', '99999.svg')
            with open(stale, 'w') as f:
                f.write('<svg/>')
            with open(os.path.join(art, '.catalogue_pictures'), 'a') as f:
                f.write('item/99999.svg\n')
            keep = os.path.join(art, 'item', '1001.svg')
            os.utime(keep, (1, 1))
            run()
            self.assertFalse(os.path.exists(stale))
            self.assertEqual(os.stat(keep).st_mtime, 1, 'an unchanged picture is not rewritten')
        finally:
            shutil.rmtree(tmp, ignore_errors=True)


if __name__ == '__main__':
    unittest.main()
