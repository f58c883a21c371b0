#!/usr/bin/env python3
"""A sprite that cannot be made stops the art build, and the message names the sprite and the
generator it comes from: a listed sprite nobody draws, a generator that raises, and an SVG
that librsvg rejects."""
import io
import json
import os
import sys
import tempfile
from contextlib import redirect_stderr

from art_paths import args, report


def run(build_art, sprites, tmp):
    path = os.path.join(tmp, "sprites.json")
    with open(path, "w") as fh:
        json.dump(sprites, fh)
    sys.argv = ["build_art.py", "--sprites", path, "--svg-dir", os.path.join(tmp, "svg"), "--out", os.path.join(tmp, "out")]
    err = io.StringIO()
    code = 0
    with redirect_stderr(err):
        try:
            build_art.main()
        except SystemExit as e:
            code = e.code if isinstance(e.code, int) else 1
            err.write(str(e.code) if not isinstance(e.code, int) else "")
    return code, err.getvalue()


def main():
    args()
    import build_art
    import sprites_world
    failures = []
    real = build_art.generators()
    few = {"shadow": [100, 40]}
    with tempfile.TemporaryDirectory() as tmp:
        # a listed sprite that no generator draws
        build_art.generators = lambda: {k: v for k, v in real.items() if k in few}
        code, msg = run(build_art, {**few, "no_such_sprite": [10, 10]}, tmp)
        if code == 0 or "no_such_sprite" not in msg:
            failures.append(f"an undrawn sprite passed or was not named: {code} {msg!r}")
        # a generator that raises
        boom = lambda w, h: 1 / 0
        build_art.generators = lambda: {"shadow": (boom, sprites_world.__file__)}
        code, msg = run(build_art, few, tmp)
        if code == 0 or "shadow" not in msg or "sprites_world.py" not in msg:
            failures.append(f"a failing generator passed or was not named: {code} {msg!r}")
        # an SVG librsvg cannot read
        build_art.generators = lambda: {"shadow": (lambda w, h: "<svg", sprites_world.__file__)}
        code, msg = run(build_art, few, tmp)
        if code == 0 or "shadow" not in msg or "sprites_world.py" not in msg:
            failures.append(f"a broken SVG passed or was not named: {code} {msg!r}")
    report(failures, "build failures")


if __name__ == "__main__":
    main()
