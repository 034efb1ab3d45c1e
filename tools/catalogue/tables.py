"""Writes the catalogue tables in the game's JSON-lines table layout."""
import json
import os

from description import dress_items, delete_id, book_hair


def table_text(rows):
    """'[' line, one object per line with a separating comma, ']' with no final line feed."""
    lines = ['[']
    for i, row in enumerate(rows):
        text = json.dumps(row, ensure_ascii=False, separators=(',', ':'))
        lines.append(text + (',' if i + 1 < len(rows) else ''))
    lines.append(']')
    return '\n'.join(lines)


def dress_rows(desc):
    rows = []
    for r in dress_items(desc):
        cat, item = r['cat'], r['item']
        anim = item.get('anim') or {}
        rows.append({
            'ID': r['id'],
            'BigEquipTypeID': cat['id'],
            'isShowStore': bool(item.get('hidden', False)),
            'SmallEquipType': cat['sub'],
            'layerIndex01': cat['layer'],
            'isNew': bool(item.get('new', False)),
            'isUnlock': True,
            'aminType': anim.get('type', 0),
            'tim_Delay': anim.get('delay', 0.0),
            'num_frames': anim.get('frames', 0),
            'tim_frames': anim.get('frame_time', 0.0),
            'loop_Sum': anim.get('loops', 0),
            'productPrice': item.get('price', 0),
            'colorId': item.get('colorId', 0),
        })
    return rows


def filepath_rows(desc):
    return [{'ID': c['id'], 'path': 'dress/' + c['picName'], 'DeleteID': delete_id(c), 'picName': c['picName']}
            for c in desc['dress_categories']]


def roomfilepath_rows(desc):
    return [{'ID': c['id'], 'path': 'room/' + c['picName'], 'DeleteID': 0, 'picName': c['picName']}
            for c in desc['room_categories']]


def colour_rows(desc):
    return [{'ID': c['id'], 'type': c['type'], 'colorLabel': c['label']} for c in desc['colours']]


def suit_rows(desc):
    return [{'ID': s['id'], 'namelang': s['namelang'], 'isNew': bool(s.get('new', False)),
             'group': {'suitId': list(s['books'])}} for s in desc['suits']]


def book_rows(desc):
    # namelang is not read by the book screen; it names the suit for tools and reviewers
    return [{'ID': b['id'], 'isSuit': b['type'], 'group': {'suitId': list(b['items'])},
             'AdvUnlockNum': b['adv'], 'namelang': b['namelang'], 'hairColor': book_hair(desc, b)}
            for b in desc['books']]


def room_rows(desc):
    return [{'ID': o['id'], 'categoryId': o['cat'], 'isShow': bool(o.get('hidden', False)),
             'isNew': bool(o.get('new', False)), 'isUnlock': True, 'productPrice': 0}
            for o in desc['room_objects']]


def global_rows(desc):
    return [{'stringID': k, 'param1': v} for k, v in desc['globals'].items()]


TABLES = {
    'deploy_dressup': dress_rows,
    'filepath': filepath_rows,
    'roomfilepath': roomfilepath_rows,
    'total_color': colour_rows,
    'deploy_shopsuit': suit_rows,
    'deploy_book': book_rows,
    'deploy_room': room_rows,
    'global': global_rows,
}


def write_tables(desc, resources_out):
    folder = os.path.join(resources_out, 'Table')
    os.makedirs(folder, exist_ok=True)
    written = []
    for name, make in TABLES.items():
        path = os.path.join(folder, name + '.json')
        write_if_changed(path, table_text(make(desc)))
        written.append(path)
    return written


def write_if_changed(path, text):
    """Keeps timestamps of unchanged outputs so later build steps do not redo work."""
    data = text.encode('utf-8')
    try:
        with open(path, 'rb') as f:
            if f.read() == data:
                return False
    except FileNotFoundError:
        pass
    tmp = path + '.tmp'
    with open(tmp, 'wb') as f:
        f.write(data)
    os.replace(tmp, path)
    return True
