#!/usr/bin/env python3
"""Builds the language tables from the text sources in content/texts.

Every source is a JSON object {"<id>": "<text>"} named <name>.<lang>.json, <lang> one of
zh-Hans, zh-Hant, en. All sources of a language are merged into that language's text
table; an id given by two sources, an id missing from a language, or texts whose
placeholders ({0}, {1}, ...) differ between languages stop the build. The table of
languages (Table/default_language) maps each of the 43 device languages to its table.

Usage: build_texts.py --resources-out <content>/Resources [--texts-dir content/texts]
"""
import argparse
import json
import os
import re
import sys

# Source suffix -> text table name under Table/.
LANGUAGES = {
    "zh-Hans": "language_ChineseSimplified",
    "zh-Hant": "language_ChineseTraditional",
    "en": "language_English",
}

# Device languages in the engine's numbering; the row ID is the number + 1.
DEVICE_LANGUAGES = [
    "Afrikaans", "Arabic", "Basque", "Belarusian", "Bulgarian", "Catalan", "Chinese",
    "Czech", "Danish", "Dutch", "English", "Estonian", "Faroese", "Finnish", "French",
    "German", "Greek", "Hebrew", "Hungarian", "Icelandic", "Indonesian", "Italian",
    "Japanese", "Korean", "Latvian", "Lithuanian", "Norwegian", "Polish", "Portuguese",
    "Romanian", "Russian", "SerboCroatian", "Slovak", "Slovenian", "Spanish", "Swedish",
    "Thai", "Turkish", "Ukrainian", "Vietnamese", "ChineseSimplified", "ChineseTraditional",
    "Unknown",
]
assert len(DEVICE_LANGUAGES) == 43

# Languages with texts of their own; all others read English.
OWN_TABLE = {
    "Chinese": "language_ChineseSimplified",
    "ChineseSimplified": "language_ChineseSimplified",
    "ChineseTraditional": "language_ChineseTraditional",
}

ID_PATTERN = re.compile(r"[1-9][0-9]*")
BRACES = re.compile(r"\{([^{}]*)\}|[{}]")
MAX_ID = 2**31 - 1


class TextError(Exception):
    pass


def placeholders(text, where):
    """The placeholder numbers of a text; braces are allowed only as {n}."""
    found = set()
    for match in BRACES.finditer(text):
        inner = match.group(1)
        if inner is None or not re.fullmatch(r"0|[1-9][0-9]*", inner):
            raise TextError(f"{where}: stray brace in {text!r}; braces are only for placeholders {{0}}, {{1}}, ...")
        found.add(int(inner))
    return found


def read_source(path):
    def no_duplicates(pairs):
        seen = {}
        for key, value in pairs:
            if key in seen:
                raise TextError(f"{path}: id {key} given twice")
            seen[key] = value
        return seen

    try:
        with open(path, encoding="utf-8") as f:
            data = json.load(f, object_pairs_hook=no_duplicates)
    except (OSError, UnicodeDecodeError, json.JSONDecodeError) as e:
        raise TextError(f"{path}: {e}") from e
    if not isinstance(data, dict):
        raise TextError(f"{path}: expected a JSON object of id -> text")
    texts = {}
    for key, value in data.items():
        if not ID_PATTERN.fullmatch(key) or int(key) > MAX_ID:
            raise TextError(f"{path}: {key!r} is not a text id (a positive decimal integer)")
        if not isinstance(value, str):
            raise TextError(f"{path}: text {key} is not a string")
        texts[int(key)] = value
    return texts


def collect(texts_dir):
    """{lang: {id: (text, source file)}} from every source in texts_dir."""
    merged = {lang: {} for lang in LANGUAGES}
    for name in sorted(os.listdir(texts_dir)):
        if not name.endswith(".json"):
            continue
        stem = name[: -len(".json")]
        lang = next((l for l in LANGUAGES if stem.endswith("." + l)), None)
        if lang is None:
            raise TextError(f"{os.path.join(texts_dir, name)}: name must end in "
                            + ", ".join(f".{l}.json" for l in LANGUAGES))
        path = os.path.join(texts_dir, name)
        for text_id, text in read_source(path).items():
            if text_id in merged[lang]:
                other = merged[lang][text_id][1]
                raise TextError(f"text id {text_id} ({lang}) is given by both {other} and {path}")
            merged[lang][text_id] = (text, path)
    return merged


def check_languages(merged):
    all_ids = set()
    for texts in merged.values():
        all_ids.update(texts)
    problems = []
    for lang, texts in merged.items():
        missing = sorted(all_ids - set(texts))
        if missing:
            problems.append(f"{lang} lacks text ids {', '.join(map(str, missing))}")
    for text_id in sorted(all_ids):
        forms = {}
        for lang, texts in merged.items():
            if text_id in texts:
                text, path = texts[text_id]
                forms[lang] = placeholders(text, f"{path}: text {text_id}")
        if len({frozenset(p) for p in forms.values()}) > 1:
            listed = "; ".join(f"{lang} {sorted(p)}" for lang, p in forms.items())
            problems.append(f"text {text_id} has different placeholders per language: {listed}")
    if problems:
        raise TextError("\n".join(problems))


def table_text(rows):
    """The JSON-lines layout: "[", one object per line with commas between, "]"."""
    lines = [json.dumps(row, ensure_ascii=False) for row in rows]
    body = ",\n".join(lines)
    return "[\n" + (body + "\n" if body else "") + "]"


def write_if_changed(path, text):
    try:
        with open(path, encoding="utf-8", newline="") as f:
            if f.read() == text:
                return
    except OSError:
        pass
    tmp = path + ".tmp"
    with open(tmp, "w", encoding="utf-8", newline="") as f:
        f.write(text)
    os.replace(tmp, path)


def build(texts_dir, resources_out):
    merged = collect(texts_dir)
    check_languages(merged)
    table_dir = os.path.join(resources_out, "Table")
    os.makedirs(table_dir, exist_ok=True)
    for lang, table in LANGUAGES.items():
        rows = [{"ID": text_id, "text": text} for text_id, (text, _) in sorted(merged[lang].items())]
        write_if_changed(os.path.join(table_dir, table + ".json"), table_text(rows))
    languages = [
        {"ID": number + 1, "stringID": name, "jsonName": OWN_TABLE.get(name, "language_English")}
        for number, name in enumerate(DEVICE_LANGUAGES)
    ]
    write_if_changed(os.path.join(table_dir, "default_language.json"), table_text(languages))


def main(argv=None):
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--resources-out", required=True, help="the built Resources folder")
    parser.add_argument("--texts-dir", default=os.path.join(here, "..", "..", "content", "texts"),
                        help="folder of the text sources (default: content/texts)")
    args = parser.parse_args(argv)
    try:
        build(os.path.normpath(args.texts_dir), args.resources_out)
    except TextError as e:
        print(f"build_texts: {e}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
