#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Trenumero developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes a Windows icon file that holds the given PNG images as they are.

Windows Vista and later read PNG images inside an .ico; each keeps the pixels drawn for
its size, with no resampling on the way.

    make_ico.py OUTPUT.ico IMAGE.png...
"""

import struct
import sys


def png_size(data, name):
    if data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
        sys.exit(f"make_ico.py: {name} is not a PNG image")
    width, height = struct.unpack(">II", data[16:24])
    if width != height or not 1 <= width <= 256:
        sys.exit(f"make_ico.py: {name} is {width}x{height}; an icon image is square, at most 256")
    return width


def main(output, images):
    entries = []
    for name in images:
        with open(name, "rb") as f:
            data = f.read()
        entries.append((png_size(data, name), data))
    entries.sort(key=lambda entry: entry[0])
    header = struct.pack("<HHH", 0, 1, len(entries))
    directory = b""
    offset = len(header) + 16 * len(entries)
    for size, data in entries:
        # A size of 256 is written as 0; planes 1, 32 bits per pixel.
        directory += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    with open(output, "wb") as f:
        f.write(header + directory + b"".join(data for _, data in entries))


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__.strip())
    main(sys.argv[1], sys.argv[2:])
