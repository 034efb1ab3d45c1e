"""Reads the catalogue description and derives every table row from it.

The description (content/catalogue/catalogue.json) is the one source of the
dress catalogue, room objects, colours, suits, books and global parameters.
"""
import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), '..', '..'))
DEFAULT_PATH = os.path.join(ROOT, 'content', 'catalogue', 'catalogue.json')

CATEGORY_NAMES = ['Body', 'FrontHair', 'BackHair', 'Eye', 'Brow', 'Mouth', 'Waistcoat', 'Coat', 'Trosers',
                  'Skirt', 'Dress', 'Sock', 'Shoes', 'FaceDress', 'HeadDress', 'Package', 'Wing', 'Neck']
ROOM_NAMES = ['Body', 'Bg', 'Decorate', 'Chat', 'Word']
SUIT, DRESS, ROOM = 0, 1, 2


class DescriptionError(Exception):
    pass


def load(path=DEFAULT_PATH):
    with open(path, encoding='utf-8') as f:
        desc = json.load(f)
    check(desc)
    return desc


def takeoff_id(category):
    return category['id'] * 1000


def dress_items(desc):
    """Every dress item with its category, take-off rows included, in table order.

    Each category's first row is its take-off row (id = category * 1000). Body
    has no take-off: its first row is an ordinary body, which the rules treat
    as such.
    """
    out = []
    for cat in desc['dress_categories']:
        if cat['id'] != 1:
            out.append(dict(id=takeoff_id(cat), cat=cat, takeoff=True, item={}))
        for item in cat['items']:
            out.append(dict(id=item['id'], cat=cat, takeoff=False, item=item))
    return out


def delete_id(cat):
    return takeoff_id(cat) if cat['id'] != 1 else cat['items'][0]['id']


def anim_frames(item):
    a = item.get('anim')
    return a['frames'] if a else 1


def hair_swatches(desc):
    return {c['id']: c['label'] for c in desc['colours'] if c['type'] == 0}


def default_hair(desc):
    """Six hex digits: the swatch a new doll's hair starts in (the global
    DefaultHairColorID), which the hair thumbnails show too."""
    return hair_swatches(desc)[int(desc['globals']['DefaultHairColorID'])]


def book_hair(desc, book):
    """The hair colour a suit's card shows, and a doll dressed in it gets."""
    return book.get('hair', default_hair(desc))


def check(desc):
    """Structural checks that would otherwise surface as a broken game."""
    errors = []
    cats = desc['dress_categories']
    if [c['id'] for c in cats] != list(range(1, len(cats) + 1)):
        errors.append('dress categories must be keyed 1..N without gaps')
    for c in cats:
        if c['id'] - 1 < len(CATEGORY_NAMES) and c['name'] != CATEGORY_NAMES[c['id'] - 1]:
            errors.append('category %d should be %s' % (c['id'], CATEGORY_NAMES[c['id'] - 1]))
        for it in c['items']:
            if it['id'] // 1000 != c['id']:
                errors.append('item %d is outside its category range' % it['id'])
    rcats = desc['room_categories']
    if [c['id'] for c in rcats] != list(range(1, len(rcats) + 1)):
        errors.append('room categories must be keyed 1..N without gaps')
    ids = [r['id'] for r in dress_items(desc)]
    if len(ids) != len(set(ids)):
        errors.append('duplicate dress item ids')
    rids = [r['id'] for r in desc['room_objects']]
    if len(rids) != len(set(rids)):
        errors.append('duplicate room object ids')
    # dress items, room objects and loading backgrounds share the item picture area
    loading = [b['id'] for b in desc['loading_backgrounds']]
    if set(ids) & set(rids) or set(loading) & (set(ids) | set(rids)):
        errors.append('picture names collide between dress items, room objects and loading backgrounds')
    colours = {c['id']: c for c in desc['colours']}
    for c in cats:
        if c['id'] == 1:
            for it in c['items']:
                if it.get('colorId') not in colours:
                    errors.append('body %d names no colour' % it['id'])
    swatches = hair_swatches(desc)
    if int(desc['globals'].get('DefaultHairColorID', 0)) not in swatches:
        errors.append('DefaultHairColorID names no hair swatch')
    for b in desc['books']:
        if 'hair' in b and b['hair'] not in swatches.values():
            errors.append('book %d: its hair colour is no swatch' % b['id'])
    books = {b['id']: b for b in desc['books']}
    known_dress, known_room = set(ids), set(rids)
    for b in desc['books']:
        pool = known_room if b['type'] == ROOM else known_dress
        for i in b['items']:
            if i not in pool:
                errors.append('book %d refers to unknown item %d' % (b['id'], i))
    for s in desc['suits']:
        if s['id'] not in books:
            errors.append('suit %d has no book row of its own id' % s['id'])
        for b in s['books']:
            if b not in books:
                errors.append('suit %d refers to unknown book %d' % (s['id'], b))
    if errors:
        raise DescriptionError('\n'.join(errors))
