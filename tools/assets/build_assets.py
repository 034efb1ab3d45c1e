#!/usr/bin/env python3
"""Renders art trees into the game's picture archives and single pictures.

Art tree (any number of roots, merged):
  <art>/item/<name>.svg|.png            -> <streaming>/item/<lower name>.bytes holding <name>.png
  <art>/thumb/<archive>/<name>.svg|.png -> <streaming>/thumb/<lower archive>.bytes holding <name>.png
  <art>/resources/<path>.svg|.png       -> <resources>/<path>.png
A sidecar <source name>.json ({"pivot": [x, y], "border": [l, b, r, t]}) goes into the
archive's manifest.json, or beside a single picture as <path>.png.json.

Work is incremental: rendered PNGs are cached by a hash of their source, files are only
rewritten when their bytes change, and outputs whose sources are gone are removed.
Standard library only; SVG is rendered by rsvg-convert.
"""

import argparse
import concurrent.futures
import hashlib
import io
import json
import os
import struct
import subprocess
import sys
import zipfile
import zlib

PICTURE_EXTS = (".svg", ".png")
FIXED_TIME = (1980, 1, 1, 0, 0, 0)
PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"


class PipelineError(Exception):
    pass


class Source:
    """One picture source and where its PNG goes."""

    def __init__(self, path, kind, key, name, sidecar):
        self.path = path          # absolute source file
        self.kind = kind          # "archive" or "resource"
        self.key = key            # archive key ("thumb/hair", "item/1203") or resource path
        self.name = name          # picture name inside the archive
        self.sidecar = sidecar    # parsed sidecar dict or None
        self.digest = None
        self.png = None           # cached PNG path once rendered


def read_sidecar(picture_path):
    side = os.path.splitext(picture_path)[0] + ".json"
    if not os.path.isfile(side):
        return None
    try:
        with open(side, "rb") as f:
            data = json.loads(f.read().decode("utf-8"))
    except (OSError, ValueError) as e:
        raise PipelineError(f"{side}: unreadable sidecar: {e}")
    if not isinstance(data, dict):
        raise PipelineError(f"{side}: sidecar must be a JSON object")
    out = {}
    for k, v in data.items():
        if k == "pivot":
            if (not isinstance(v, list) or len(v) != 2
                    or not all(isinstance(x, (int, float)) and not isinstance(x, bool) for x in v)):
                raise PipelineError(f"{side}: pivot must be [x, y]")
            out["pivot"] = [float(x) for x in v]
        elif k == "border":
            if (not isinstance(v, list) or len(v) != 4
                    or not all(isinstance(x, int) and not isinstance(x, bool) and x >= 0 for x in v)):
                raise PipelineError(f"{side}: border must be four non-negative integers [l, b, r, t]")
            out["border"] = list(v)
        else:
            raise PipelineError(f"{side}: unknown sidecar key {k!r}")
    return out


def pictures_in(folder):
    """(stem, path) of every picture source directly in folder, sorted."""
    out = []
    for entry in sorted(os.listdir(folder)):
        path = os.path.join(folder, entry)
        stem, ext = os.path.splitext(entry)
        if os.path.isdir(path):
            continue
        if ext.lower() in PICTURE_EXTS:
            out.append((stem, path))
    return out


def scan_root(root):
    sources = []
    item_dir = os.path.join(root, "item")
    if os.path.isdir(item_dir):
        for entry in sorted(os.listdir(item_dir)):
            if os.path.isdir(os.path.join(item_dir, entry)):
                raise PipelineError(f"{item_dir}/{entry}: item pictures take no sub-folders")
        for stem, path in pictures_in(item_dir):
            sources.append(Source(path, "archive", "item/" + stem.lower(), stem, read_sidecar(path)))
    thumb_dir = os.path.join(root, "thumb")
    if os.path.isdir(thumb_dir):
        for archive in sorted(os.listdir(thumb_dir)):
            adir = os.path.join(thumb_dir, archive)
            if not os.path.isdir(adir):
                if os.path.splitext(archive)[1].lower() in PICTURE_EXTS:
                    raise PipelineError(f"{adir}: thumbnails belong in thumb/<archive>/")
                continue
            for entry in sorted(os.listdir(adir)):
                if os.path.isdir(os.path.join(adir, entry)):
                    raise PipelineError(f"{adir}/{entry}: thumbnail archives take no sub-folders")
            for stem, path in pictures_in(adir):
                sources.append(Source(path, "archive", "thumb/" + archive.lower(), stem,
                                      read_sidecar(path)))
    res_dir = os.path.join(root, "resources")
    if os.path.isdir(res_dir):
        for dirpath, dirnames, _ in os.walk(res_dir):
            dirnames.sort()
            rel_dir = os.path.relpath(dirpath, res_dir)
            for stem, path in pictures_in(dirpath):
                rel = stem if rel_dir == "." else rel_dir.replace(os.sep, "/") + "/" + stem
                sources.append(Source(path, "resource", rel, stem, read_sidecar(path)))
    return sources


def check_png(data, origin):
    """Walks the chunk structure: signature, IHDR first, every CRC, IEND last."""
    if not data.startswith(PNG_SIGNATURE):
        raise PipelineError(f"{origin}: not a PNG")
    pos, first, seen_end = len(PNG_SIGNATURE), True, False
    while pos < len(data):
        if pos + 8 > len(data):
            raise PipelineError(f"{origin}: truncated PNG")
        length, ctype = struct.unpack(">I4s", data[pos:pos + 8])
        end = pos + 12 + length
        if end > len(data):
            raise PipelineError(f"{origin}: truncated PNG")
        if zlib.crc32(data[pos + 4:pos + 8 + length]) != struct.unpack(">I", data[end - 4:end])[0]:
            raise PipelineError(f"{origin}: PNG checksum mismatch in {ctype!r}")
        if first and ctype != b"IHDR":
            raise PipelineError(f"{origin}: PNG does not start with IHDR")
        first = False
        pos = end
        if ctype == b"IEND":
            seen_end = True
            break
    if not seen_end or pos != len(data):
        raise PipelineError(f"{origin}: PNG is truncated or has trailing bytes")


def renderer_identity(rsvg):
    try:
        out = subprocess.run([rsvg, "--version"], check=True, capture_output=True).stdout
    except (OSError, subprocess.CalledProcessError) as e:
        raise PipelineError(f"cannot run {rsvg}: {e}")
    return out.strip()


def digest_source(src, renderer):
    h = hashlib.sha256()
    with open(src.path, "rb") as f:
        data = f.read()
    is_svg = src.path.lower().endswith(".svg")
    h.update(b"svg\0" + renderer if is_svg else b"png\0")
    h.update(data)
    return h.hexdigest(), data, is_svg


def render(src, data, is_svg, cache_png, rsvg):
    """Produces the cached PNG for one source; returns True when work was done."""
    if os.path.isfile(cache_png):
        return False
    tmp = cache_png + f".tmp{os.getpid()}"
    if is_svg:
        proc = subprocess.run([rsvg, "-f", "png", "-o", tmp, src.path], capture_output=True)
        if proc.returncode != 0:
            _remove(tmp)
            raise PipelineError(f"{src.path}: rsvg-convert failed: "
                                f"{proc.stderr.decode(errors='replace').strip()}")
        with open(tmp, "rb") as f:
            png = f.read()
    else:
        png = data
    try:
        check_png(png, src.path)
    except PipelineError:
        _remove(tmp)
        raise
    if not is_svg:
        with open(tmp, "wb") as f:
            f.write(png)
    os.replace(tmp, cache_png)
    return True


def _remove(path):
    try:
        os.remove(path)
    except FileNotFoundError:
        pass


def build_zip(entries):
    """Deterministic zip bytes of (name, bytes) pairs."""
    buf = io.BytesIO()
    with zipfile.ZipFile(buf, "w", zipfile.ZIP_STORED) as z:
        for name, data in sorted(entries):
            info = zipfile.ZipInfo(name, date_time=FIXED_TIME)
            info.compress_type = zipfile.ZIP_STORED
            info.create_system = 3
            info.external_attr = 0o644 << 16
            z.writestr(info, data)
    return buf.getvalue()


def write_if_changed(path, data):
    try:
        with open(path, "rb") as f:
            if f.read() == data:
                return False
    except OSError:
        pass
    os.makedirs(os.path.dirname(path), exist_ok=True)
    tmp = path + f".tmp{os.getpid()}"
    with open(tmp, "wb") as f:
        f.write(data)
    os.replace(tmp, path)
    return True


def manifest_bytes(entries):
    return (json.dumps(entries, sort_keys=True, indent=1, ensure_ascii=False) + "\n").encode("utf-8")


def run(args):
    renderer = renderer_identity(args.rsvg)
    sources = []
    for root in args.art:
        if os.path.isdir(root):
            sources.extend(scan_root(os.path.abspath(root)))

    # One place per picture: a duplicate is a content error, never a silent override.
    seen = {}
    for s in sources:
        ident = (s.kind, s.key, s.name if s.kind == "archive" else "")
        if ident in seen:
            raise PipelineError(f"{s.path}: same picture as {seen[ident]}")
        seen[ident] = s.path

    png_dir = os.path.join(args.cache, "png")
    os.makedirs(png_dir, exist_ok=True)
    rendered = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        futures = {}
        for s in sources:
            s.digest, data, is_svg = digest_source(s, renderer)
            s.png = os.path.join(png_dir, s.digest + ".png")
            # Identical sources share one cached PNG: render it once.
            if s.digest not in futures:
                futures[s.digest] = pool.submit(render, s, data, is_svg, s.png, args.rsvg)
        errors = []
        for f in futures.values():
            try:
                rendered += 1 if f.result() else 0
            except PipelineError as e:
                errors.append(str(e))
        if errors:
            raise PipelineError("\n".join(errors))

    outputs = set()
    written = 0
    archives = {}
    for s in sources:
        if s.kind == "archive":
            archives.setdefault(s.key, []).append(s)
    for key, members in sorted(archives.items()):
        if key.startswith("item/") and len(members) > 1:
            raise PipelineError(f"{key}: an item archive holds one picture, found "
                                + ", ".join(m.path for m in members))
        entries, manifest = [], {}
        for s in members:
            with open(s.png, "rb") as f:
                entries.append((s.name + ".png", f.read()))
            if s.sidecar:
                manifest[s.name] = s.sidecar
        if manifest:
            entries.append(("manifest.json", manifest_bytes(manifest)))
        rel = key + ".bytes"
        outputs.add(("streaming", rel))
        written += write_if_changed(os.path.join(args.streaming_out, rel), build_zip(entries))

    for s in sources:
        if s.kind != "resource":
            continue
        rel = s.key + ".png"
        outputs.add(("resources", rel))
        with open(s.png, "rb") as f:
            written += write_if_changed(os.path.join(args.resources_out, rel), f.read())
        if s.sidecar:
            outputs.add(("resources", rel + ".json"))
            written += write_if_changed(os.path.join(args.resources_out, rel + ".json"),
                                        manifest_bytes(s.sidecar))

    # Remove what the previous run wrote and this one no longer makes.
    record = os.path.join(args.cache, "outputs.json")
    bases = {"streaming": args.streaming_out, "resources": args.resources_out}
    removed = 0
    try:
        with open(record, "r", encoding="utf-8") as f:
            previous = {(a, b) for a, b in json.load(f)}
    except (OSError, ValueError, TypeError):
        previous = set()
    for area, rel in sorted(previous - outputs):
        if area in bases:
            path = os.path.join(bases[area], rel)
            if os.path.isfile(path):
                os.remove(path)
                removed += 1
    write_if_changed(record, json.dumps(sorted(outputs), indent=0).encode("utf-8"))

    # Keep the render cache to the pictures still in use.
    live = {os.path.basename(s.png) for s in sources}
    for entry in os.listdir(png_dir):
        if entry not in live:
            _remove(os.path.join(png_dir, entry))

    print(f"assets: {len(sources)} pictures ({rendered} rendered), {len(archives)} archives, "
          f"{written} files written, {removed} removed")


def main(argv=None):
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--art", action="append", default=[], help="an art root (repeatable)")
    p.add_argument("--streaming-out", required=True, help="StreamingAssets directory")
    p.add_argument("--resources-out", required=True, help="Resources directory")
    p.add_argument("--cache", required=True, help="render cache directory")
    p.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    p.add_argument("--rsvg", default="rsvg-convert", help="rsvg-convert program")
    args = p.parse_args(argv)
    if args.jobs < 1:
        p.error("--jobs must be at least 1")
    try:
        run(args)
    except (PipelineError, OSError) as e:
        print(f"build_assets: error: {e}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
