#!/usr/bin/env python3
"""Builds one TrueType font out of the woff2 subsets of a face.

The font packages ship each face split by script (latin, latin-ext,
vietnamese); the page wants one TrueType file per face that covers all of
Vietnamese, so the subsets are unpacked with woff2_decompress and merged.

Usage: merge-woff2.py OUT.ttf SUBSET.woff2 [SUBSET.woff2 ...]
"""
import logging
import os
import shutil
import subprocess
import sys
import tempfile

from fontTools.merge import Merger
from fontTools.ttLib import TTFont


def merge(out_path, sources):
    with tempfile.TemporaryDirectory() as tmp:
        parts = []
        for index, source in enumerate(sources):
            packed = os.path.join(tmp, f"{index}.woff2")
            shutil.copyfile(source, packed)
            # woff2_decompress writes the .ttf beside its input.
            subprocess.run(["woff2_decompress", packed], check=True, stdout=subprocess.DEVNULL)
            parts.append(packed[: -len(".woff2")] + ".ttf")
        font = Merger().merge(parts)
        # The merger stamps the current time; keep the source's dates instead
        # so that rebuilding gives the same bytes.
        source_head = TTFont(parts[0])["head"]
        font["head"].created = source_head.created
        font["head"].modified = source_head.modified
        font.recalcTimestamp = False
        font.save(out_path)


def main(argv):
    if len(argv) < 3:
        sys.exit(__doc__)
    # The subsets share a few glyphs (space, digits); the merger's notes on
    # them are expected.
    logging.getLogger("fontTools.merge").setLevel(logging.ERROR)
    merge(argv[1], argv[2:])


if __name__ == "__main__":
    main(sys.argv)
