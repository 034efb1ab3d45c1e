#!/usr/bin/env python3
"""Fails when an #include points up a layer of game/, or engine/ includes game/.

The layers, bottom to top (docs/architecture.md draws them):

  base            singletons, event bus, content errors, guarded calls
  data            tables, records, language, preferences, progress, save files
  core            panel framework, standard panels, asset loader, root state
  services        advertising and analytics, and the platform layer under them
  shared parts    catalogue widgets and the doll, used by several screens
  features        the screens: dress, room, book, panels, dice, quiz, story, matrix
  boot            the composition root: GameLanuch, start-up, registration

A file may include its own folder and any folder of a lower layer. Folders of
one layer may include each other, except features: a feature reaches another
only where one screen opens another, through that screen's panel header
("game/room/room_panel.h").

  check_layers.py [ROOT]    exit status 1 and one line per offending include
"""
import pathlib
import re
import sys

LAYERS = [
    ["base"],
    ["data"],
    ["core"],
    ["services", "platform"],
    ["catalogue", "doll"],
    ["dress", "room", "book", "panels", "dice", "quiz", "story", "matrix"],
    ["boot"],
]
FEATURES = set(LAYERS[5])
LAYER_OF = {folder: i for i, folders in enumerate(LAYERS) for folder in folders}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)
SOURCES = ("*.h", "*.cpp")


def files(root, top):
    for pattern in SOURCES:
        yield from sorted((root / top).rglob(pattern))


def problems(root):
    for path in files(root, "engine"):
        for target in INCLUDE.findall(path.read_text(encoding="utf-8")):
            if target.startswith("game/"):
                yield f"{path.relative_to(root)}: the engine includes the game: {target}"
    for path in files(root, "game"):
        rel = path.relative_to(root)
        folder = rel.parts[1]
        if folder not in LAYER_OF:
            yield f"{rel}: game/{folder} belongs to no layer (add it to tools/layers/check_layers.py)"
            continue
        for target in INCLUDE.findall(path.read_text(encoding="utf-8")):
            parts = target.split("/")
            if parts[0] != "game" or len(parts) < 3:
                continue
            other = parts[1]
            if other == folder:
                continue
            if other not in LAYER_OF:
                yield f"{rel}: includes {target}, which belongs to no layer"
            elif LAYER_OF[other] > LAYER_OF[folder]:
                yield f"{rel}: includes {target} from a higher layer"
            elif folder in FEATURES and other in FEATURES and not parts[-1].endswith("_panel.h"):
                yield f"{rel}: includes {target}; another screen is reached only through its panel header"


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parents[2])
    found = list(problems(root))
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
