#!/usr/bin/env python3
"""Every character the game can show: the strings of the scenes, templates and other data
files under assets/, the string literals of the code (its tables and messages), and the
printable ASCII range for numbers and names made at run time.

  game_chars.py SOURCE_DIR OUT_FILE         writes the characters, UTF-8, to OUT_FILE
  game_chars.py SOURCE_DIR --check FONT...  fails naming each character a font lacks
"""
import json
import pathlib
import re
import sys

LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')


def strings_of(value):
    if isinstance(value, str):
        yield value
    elif isinstance(value, dict):
        for k, v in value.items():
            yield k
            yield from strings_of(v)
    elif isinstance(value, list):
        for v in value:
            yield from strings_of(v)


def game_chars(source):
    chars = {chr(c) for c in range(0x20, 0x7f)}
    for path in sorted((source / "assets").rglob("*.json")):
        for s in strings_of(json.loads(path.read_text(encoding="utf-8"))):
            chars.update(s)
    for path in sorted((source / "src").rglob("*")):
        if path.suffix in (".cpp", ".h"):
            for literal in LITERAL.findall(path.read_text(encoding="utf-8")):
                chars.update(literal)
    return {c for c in chars if c.isprintable() and c != "\t"}


def main():
    source = pathlib.Path(sys.argv[1])
    chars = game_chars(source)
    if sys.argv[2] != "--check":
        pathlib.Path(sys.argv[2]).write_text("".join(sorted(chars)), encoding="utf-8")
        return 0
    from fontTools.ttLib import TTFont
    missing = 0
    for font_file in sys.argv[3:]:
        cmap = TTFont(font_file).getBestCmap()
        lacking = sorted(c for c in chars if c != " " and ord(c) not in cmap)
        for c in lacking:
            print(f"{font_file}: no glyph for '{c}' (U+{ord(c):04X})")
        missing += len(lacking)
    if missing:
        print(f"{missing} character(s) the game shows are missing from its fonts")
        return 1
    print(f"{len(chars)} characters, all in {len(sys.argv) - 3} font(s)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
