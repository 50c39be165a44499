#!/usr/bin/env python3
"""Turns a PSF1 8x16 console font whose glyphs stand in CP437 order into a C++ table.

Usage: generate_cp437_font.py FONT.psf.gz OUTPUT.cpp

The font's Unicode table is checked against CP437, so a font in another order fails the build
instead of drawing wrong glyphs.
"""
import gzip
import struct
import sys

PSF1_MAGIC = b"\x36\x04"
PSF1_MODE_HAS_TABLE = 0x02
GLYPHS = 256
HEIGHT = 16


def cp437_code_point(index):
    # Bytes 1 to 31 and 127 are the graphic symbols of the PC's character generator.
    graphics = ("\u263a\u263b\u2665\u2666\u2663\u2660\u2022\u25d8\u25cb\u25d9\u2642\u2640"
                "\u266a\u266b\u263c\u25ba\u25c4\u2195\u203c\u00b6\u00a7\u25ac\u21a8\u2191"
                "\u2193\u2192\u2190\u221f\u2194\u25b2\u25bc")
    if 1 <= index <= 31:
        return ord(graphics[index - 1])
    if index == 127:
        return 0x2302
    if index >= 128:
        return ord(bytes([index]).decode("cp437"))
    return index


def unicode_table(data):
    entries, current = [], []
    for (value,) in struct.iter_unpack("<H", data):
        if value == 0xFFFF:
            entries.append(current)
            current = []
        else:
            current.append(value)
    return entries


def main():
    source, output = sys.argv[1], sys.argv[2]
    data = gzip.open(source).read()
    if data[:2] != PSF1_MAGIC or data[3] != HEIGHT or not data[2] & PSF1_MODE_HAS_TABLE:
        sys.exit(f"{source}: not a PSF1 8x16 font with a Unicode table")
    glyphs = data[4:4 + GLYPHS * HEIGHT]
    table = unicode_table(data[4 + GLYPHS * HEIGHT:])
    # Byte 0 is blank on the PC; the font may map it to any blank code point.
    wrong = [i for i in range(1, GLYPHS) if cp437_code_point(i) not in table[i]]
    if len(table) < GLYPHS or wrong:
        sys.exit(f"{source}: glyphs not in CP437 order (first wrong: {wrong[:5]})")
    rows = []
    for i in range(GLYPHS):
        row = ", ".join(f"0x{b:02X}" for b in glyphs[i * HEIGHT:(i + 1) * HEIGHT])
        rows.append(f"    {{{row}}},")
    with open(output, "w") as out:
        out.write("// Generated from " + source.split("/")[-1] + " at build time.\n")
        out.write('#include "console/render/cp437_font.h"\n\nnamespace console {\n\n')
        out.write("const Cp437Font cp437_font = {{\n" + "\n".join(rows) + "\n}};\n\n")
        out.write("}  // namespace console\n")


if __name__ == "__main__":
    main()
