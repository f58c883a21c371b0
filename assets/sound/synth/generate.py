#!/usr/bin/env python3
"""Makes one sound file from its source: generate.py SOURCE.json OUTPUT.(wav|ogg)

The instruments come from instruments.json beside this folder. A fault in the source stops
with a message that names the file. The same source always gives the same bytes."""
import json
import os
import subprocess
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
INSTRUMENTS = os.path.join(os.path.dirname(HERE), "instruments.json")

import audiofile  # noqa: E402
import mix  # noqa: E402
from score import SourceError  # noqa: E402


def read_json(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def make(source_path, output_path, instruments):
    name = os.path.splitext(os.path.basename(source_path))[0]
    samples, _ = mix.render(read_json(source_path), instruments, name)
    partial = output_path + ".part"
    if output_path.endswith(".ogg"):
        audiofile.write_ogg(partial, samples, zlib.crc32(name.encode()) & 0x7FFFFFFF)
    elif output_path.endswith(".wav"):
        audiofile.write_wav16(partial, samples, mix.seeded(name, "dither"))
    else:
        raise SourceError(f"cannot write '{output_path}': the output is .wav or .ogg")
    os.replace(partial, output_path)


def main(argv):
    if len(argv) != 3:
        sys.stderr.write(__doc__)
        return 2
    source, output = argv[1], argv[2]
    faults = (LookupError, TypeError, ValueError, AttributeError, OSError, subprocess.SubprocessError)
    try:
        instruments = read_json(INSTRUMENTS)
    except faults as e:
        sys.stderr.write(f"{INSTRUMENTS}: error: {e}\n")
        return 1
    try:
        os.makedirs(os.path.dirname(os.path.abspath(output)), exist_ok=True)
        make(source, output, instruments)
    except faults as e:
        detail = f"missing field {e}" if isinstance(e, KeyError) else str(e)
        sys.stderr.write(f"{source}: error: {detail}\n")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
