#!/usr/bin/env python3
"""Generates the catalogue tables and every catalogue picture (as SVG).

    generate.py --art-out <build>/art --resources-out <content>/Resources

One description (content/catalogue/catalogue.json) drives both, so every row
has its pictures and no picture lacks its row.
"""
import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import description  # noqa: E402
import tables  # noqa: E402

MANIFEST = '.catalogue_pictures'


def write_art(desc, art_out):
    import art
    os.makedirs(art_out, exist_ok=True)
    manifest_path = os.path.join(art_out, MANIFEST)
    try:
        with open(manifest_path, encoding='utf-8') as f:
            previous = set(line.strip() for line in f if line.strip())
    except FileNotFoundError:
        previous = set()
    written = []
    for rel, text in art.pictures(desc):
        path = os.path.join(art_out, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        tables.write_if_changed(path, text)
        written.append(rel)
    # pictures of rows that no longer exist must not linger as orphans
    for rel in sorted(previous - set(written)):
        try:
            os.remove(os.path.join(art_out, rel))
        except FileNotFoundError:
            pass
    tables.write_if_changed(manifest_path, '\n'.join(sorted(written)) + '\n')
    return written


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument('--art-out', required=True, help='art tree root for the generated SVG sources')
    ap.add_argument('--resources-out', required=True, help='Resources folder that receives Table/*.json')
    ap.add_argument('--description', default=description.DEFAULT_PATH)
    ap.add_argument('--tables-only', action='store_true', help='write the tables, skip the pictures')
    args = ap.parse_args(argv)
    try:
        desc = description.load(args.description)
    except description.DescriptionError as e:
        print('catalogue description is inconsistent:\n' + str(e), file=sys.stderr)
        return 1
    tables.write_tables(desc, args.resources_out)
    if not args.tables_only:
        pics = write_art(desc, args.art_out)
        print('catalogue: %d tables, %d pictures' % (len(tables.TABLES), len(pics)))
    return 0


if __name__ == '__main__':
    sys.exit(main())
