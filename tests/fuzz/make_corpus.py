#!/usr/bin/env python3
"""Writes the hand-made seeds of the fuzz corpus, one file per story.

The byte format is the one EventReader and PickerEventFuzzer read: a limits
byte, four control sides (hue width, hue height, square width, square height),
then events. Run from anywhere; the files land next to this script.
"""
import pathlib
import struct

LIMIT_IDX = {"run": 0, 0: 1, 1: 2, 6: 3, 64: 4, 1000: 5, 4096: 6, 16384: 7}
LARGE = [255, 256, 1023, 1024, 4095, 4096, 8191, 16384, 32766, 32767, 32768, 65535,
         16777215, 1 << 30, 2**31 - 2, 2**31 - 1]
SPECIAL = {"INT_MIN": 0, "INT_MIN+1": 1, -65536: 2, -32768: 3, -2: 4, "ext-1": 7,
           "ext": 8, "ext+1": 9, "2ext": 10, "INT_MAX-1": 13, "INT_MAX": 14}
SHIFT = {"shift": 1, "alt": 2, "ctrl": 4, "left": 8, "right": 16, "middle": 32, "double": 64}
BUTTON = {"left": 0, "right": 1, "middle": 2}


def limits(hue="run", col="run"):
    return bytes([LIMIT_IDX[hue] | LIMIT_IDX[col] << 3])


def size(n):
    if n < 8:
        return bytes([n])
    if n < 8 + 256:
        return bytes([0x40, n - 8])
    if n in LARGE:
        return bytes([0x80 | LARGE.index(n)])
    return bytes([0xC0]) + struct.pack("<H", n)


def coord(v):
    if isinstance(v, str) or v in (-65536, -32768, -2):
        return bytes([0xA0 | SPECIAL[v]])
    return bytes([0]) + struct.pack("<H", v + 1)


def shift(*names):
    return bytes([sum(SHIFT[n] for n in names)])


def start(hue_w, hue_h, col_w, col_h, **lim):
    return limits(**lim) + size(hue_w) + size(hue_h) + size(col_w) + size(col_h)


def resize(hue_w, hue_h, col_w, col_h):
    return bytes([0]) + size(hue_w) + size(hue_h) + size(col_w) + size(col_h)


def resize_side(side, n):
    return bytes([1, side]) + size(n)


def notify():
    return bytes([2])


def hue_press(button, x, y, *mods):
    return bytes([3, BUTTON[button]]) + shift(*mods) + coord(x) + coord(y)


def hue_move(x, y, *mods):
    return bytes([4]) + shift(*mods) + coord(x) + coord(y)


def col_press(button, x, y, *mods):
    return bytes([5, BUTTON[button]]) + shift(*mods) + coord(x) + coord(y)


def col_move(x, y, *mods):
    return bytes([6]) + shift(*mods) + coord(x) + coord(y)


def drag(x, y, moves):
    return bytes([7]) + coord(x) + coord(y) + bytes([moves])


SEEDS = {
    "stored-sizes": start(41, 256, 256, 256) + notify()
    + hue_press("left", 10, 100, "left") + drag(20, 120, 15)
    + col_press("left", 128, 0, "left") + col_press("right", 255, 255, "right")
    + col_move(30, 40, "left", "right") + col_move(30, 41, "middle"),
    "rows-a-looser-rule-gets-wrong": start(41, 256, 29, 5)
    + b"".join(hue_press("left", 0, y, "left") + col_press("left", 11, 1, "left") for y in (1, 2, 142))
    + resize(41, 13, 3, 1) + hue_press("left", 0, 11, "left") + col_press("left", 1, 0, "left"),
    "minimum-window": start(41, 256, 256, 256) + resize(41, 95, 111, 95)
    + hue_press("left", 0, 94, "left") + col_press("left", 110, 0, "left")
    + col_press("right", 0, 94, "right"),
    "bars-under-six-rows": start(41, 1, 3, 3)
    + b"".join(resize(41, h, 5, 5) + hue_press("left", 40, h - 1, "left")
               + col_press("left", 4, 4, "left") for h in (1, 2, 3, 4, 5, 6)),
    "empty-controls": start(0, 0, 0, 0) + hue_press("left", 0, 0, "left")
    + col_press("left", 0, 0, "left") + resize(41, 0, 0, 7) + hue_move(0, 0, "left")
    + resize(0, 7, 7, 0) + hue_move(0, 3, "left") + resize(41, 256, 16, 16),
    "widest-pictures": start(32767, 1, 32767, 2) + hue_press("left", 32766, 0, "left")
    + col_press("left", 32766, 1, "left") + col_press("right", 16383, 0, "right")
    + resize(1, 32767, 2, 32767) + hue_press("left", 0, 32766, "left")
    + col_press("left", 1, 32766, "left"),
    "side-past-the-limit": start(41, 256, 64, 64) + resize(32768, 16, 16, 16)
    + resize(41, 64, 2**31 - 1, 1) + col_press("left", 63, 63, "left")
    + resize(41, 16777215, 64, 64) + hue_press("left", 0, 100, "left") + resize(41, 256, 64, 64),
    "square-growth-fails-then-recovers": start(41, 64, 32, 32, col=4096)
    + hue_press("left", 3, 40, "left") + resize(41, 64, 100, 100)
    + hue_press("left", 3, 50, "left") + col_press("left", 99, 99, "left")
    + col_press("right", 10, 10, "right") + resize(41, 64, 32, 32) + col_press("left", 31, 0, "left"),
    "bar-growth-fails": start(41, 64, 16, 16, hue=4096) + hue_press("left", 0, 60, "left")
    + resize(41, 256, 16, 16) + hue_press("left", 40, 200, "left") + resize(41, 90, 16, 16)
    + hue_press("left", 0, 89, "left"),
    "row-below-a-shorter-bar": start(41, 256, 256, 256) + hue_press("left", 0, 250, "left")
    + resize(41, 200, 300, 200) + col_press("left", 280, 10, "left")
    + col_press("right", 299, 199, "right") + resize(41, 250, 256, 250) + resize(41, 251, 256, 251),
    "far-off-positions": start(41, 64, 64, 64)
    + b"".join(hue_move(x, y, "left") + col_move(x, y, "left")
               for x, y in (("INT_MIN", 5), (5, "INT_MIN"), ("INT_MAX", 5), (5, "INT_MAX"),
                            (-65536, -32768), ("ext", 0), (0, "ext"), ("ext-1", "ext-1"),
                            ("2ext", -2), ("INT_MIN+1", "INT_MAX-1"))),
    "every-button-and-shift": start(41, 64, 64, 64)
    + b"".join(bytes([3, b, s]) + coord(7, ) + coord((s * 3) % 64)
               + bytes([5, b, s]) + coord(s % 64) + coord(63 - s % 64)
               for b in range(3) for s in range(0, 128, 9)),
}


def main():
    corpus = pathlib.Path(__file__).resolve().parent / "corpus"
    corpus.mkdir(exist_ok=True)
    for name, data in SEEDS.items():
        (corpus / name).write_bytes(data)


if __name__ == "__main__":
    main()
