#!/usr/bin/env python3
"""Lists the game sources whose include tree reaches an SDL header.

Game code outside game/platform/ must not see SDL, directly or through engine
headers. This reruns each such file's compile command from the build's
compile_commands.json with -H -fsyntax-only and reads the include tree.

  sdl_includes.py BUILD_DIR [SOURCE_ROOT] [--with-game-tests]
"""
import json
import os
import re
import shlex
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

SDL_HEADER = re.compile(r"/SDL2?/|SDL[_a-z]*\.h$")


def compile_commands(build, root, with_tests):
    found = {}
    for entry in json.load(open(os.path.join(build, "compile_commands.json"))):
        path = os.path.realpath(os.path.join(entry["directory"], entry["file"]))
        rel = os.path.relpath(path, root)
        wanted = rel.startswith("game/") or (with_tests and rel.startswith("tests/game/"))
        if wanted and not rel.startswith("game/platform/") and rel.endswith(".cpp"):
            found.setdefault(rel, entry)
    return found


def sdl_headers(item):
    rel, entry = item
    args = shlex.split(entry["command"]) if "command" in entry else list(entry["arguments"])
    command, skip = [], False
    for arg in args:
        if skip:
            skip = False
        elif arg == "-o":
            skip = True
        elif arg != "-c":
            command.append(arg)
    run = subprocess.run(command + ["-H", "-fsyntax-only"], cwd=entry["directory"], capture_output=True, text=True)
    headers = [line.lstrip(". ").strip() for line in run.stderr.splitlines() if re.match(r"^\.+ ", line)]
    return rel, run.returncode, [h for h in headers if SDL_HEADER.search(h)]


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    if not args:
        print(__doc__)
        return 2
    build = args[0]
    root = os.path.realpath(args[1] if len(args) > 1 else os.path.join(os.path.dirname(__file__), "../.."))
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        results = sorted(pool.map(sdl_headers, sorted(compile_commands(build, root, "--with-game-tests" in sys.argv).items())))
    seeing = [r for r in results if r[2]]
    for rel, _, headers in seeing:
        print(f"{rel}: {headers[0]}")
    for rel, status, _ in results:
        if status != 0:
            print(f"{rel}: does not compile")
    print(f"{len(seeing)} of {len(results)} game sources outside game/platform/ see an SDL header")
    return 1 if seeing or any(r[1] for r in results) else 0


if __name__ == "__main__":
    sys.exit(main())
