#!/usr/bin/env python3
"""The man page documents exactly the options that `orlaine --help` prints.

Usage: man_page_options.py <orlaine executable> <orlaine.6>
"""
import re
import subprocess
import sys


def help_options(exe):
    text = subprocess.run([exe, '--help'], check=True, capture_output=True, text=True).stdout
    # an option is a line's first word: "  --window WxH   window size ..."
    return set(re.findall(r'^\s+(--[a-z][a-z-]*)', text, re.M))


def man_options(page):
    with open(page, encoding='utf-8') as f:
        roff = f.read()
    # the tagged paragraphs of the OPTIONS section: ".TP" then ".B \-\-name" or ".BI \-\-name ..."
    section = roff.split('.SH OPTIONS', 1)[1].split('\n.SH ', 1)[0]
    found = set()
    for tag in re.findall(r'^\.TP\n\.B[IR]? (.*)$', section, re.M):
        found.update(m.replace('\\-', '-') for m in re.findall(r'(?:\\-){2}[a-z](?:[a-z]|\\-)*', tag))
    return found


def main():
    exe, page = sys.argv[1:3]
    in_help, in_man = help_options(exe), man_options(page)
    if not in_help:
        print('no options found in --help', file=sys.stderr)
        return 1
    missing, extra = sorted(in_help - in_man), sorted(in_man - in_help)
    if missing:
        print('the man page lacks ' + ', '.join(missing), file=sys.stderr)
    if extra:
        print('the man page lists options --help does not: ' + ', '.join(extra), file=sys.stderr)
    return 1 if missing or extra else 0


if __name__ == '__main__':
    sys.exit(main())
