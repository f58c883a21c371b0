"""Shared command line of the art tests: where the assets, the game code and the built media are."""
import argparse
import json
import os
import struct
import sys


def args():
    ap = argparse.ArgumentParser()
    ap.add_argument("--assets", required=True)
    ap.add_argument("--src", required=True)
    ap.add_argument("--media", required=True)
    a = ap.parse_args()
    sys.path.insert(0, os.path.join(a.assets, "art", "tools"))
    sys.path.insert(0, os.path.join(a.assets, "art", "gen"))
    return a


def load(path):
    with open(path, encoding="utf-8") as fh:
        return json.load(fh)


def png_size(path):
    with open(path, "rb") as fh:
        head = fh.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        raise ValueError(f"{path} is not a PNG")
    return struct.unpack(">II", head[16:24])


def report(failures, what):
    for f in failures:
        print("FAIL:", f)
    print(f"{what}: {len(failures)} problem(s)")
    sys.exit(1 if failures else 0)
