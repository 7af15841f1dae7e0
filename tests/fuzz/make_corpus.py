#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The HuePick developers
#
# SPDX-License-Identifier: MIT

"""Writes the hand-made seeds of the fuzz corpus, one file per story.

The byte format is the one EventReader and PickerEventFuzzer read: a limits
byte, four control sides (hue width, hue height, square width, square height),
then events. Its tables (picture limits, large sides, far-off positions, shift
and button members, event kinds) are read from those sources, so the seeds
follow them. Run from anywhere; the files land in the corpus folder next to
this script. With --check, writes nothing and fails when a committed seed
differs from what the sources now make of it.
"""
import pathlib
import re
import struct
import sys

HERE = pathlib.Path(__file__).resolve().parent
CORE = HERE.parent.parent / "core"
INT_MAX = 2**31 - 1


def initializer(source, name):
    """The items of the brace initializer of `name` in `source`, blanks removed."""
    body = re.search(name + r"\s*=\s*\{(.*?)\};", source, re.S).group(1)
    body = re.sub(r"//[^\n]*", "", body)
    return [re.sub(r"\s+", "", item) for item in body.split(",") if item.strip()]


def enumerators(source, name):
    """The members of enum `name` in `source`, in order."""
    body = re.search(r"enum(?:\s+class)?\s+" + name + r"\b[^{]*\{(.*?)\}", source, re.S).group(1)
    return [item.strip() for item in body.split(",") if item.strip()]


def value(expression):
    """A C++ integer constant expression of the tables, in Python."""
    expression = re.sub(r"std::size_t\{(\d+)\}", r"\1", expression)
    expression = re.sub(r"(\d+)U\b", r"\1", expression)
    return eval(expression, {"__builtins__": {}}, {"INT_MAX": INT_MAX})  # pylint: disable=eval-used


READER = (HERE / "EventReader.h").read_text()
FUZZER = (HERE / "PickerEventFuzzer.cpp").read_text()
SHIFT_STATE = (CORE / "TShiftState.h").read_text()

# The first limit is the one for ordinary runs; the others make growing fail.
MAX_PIXELS = [value(item) for item in initializer(FUZZER, "kMaxPixels")]
LIMIT_IDX = {"run": 0, **{limit: i for i, limit in enumerate(MAX_PIXELS) if i > 0}}
LARGE = [value(item) for item in initializer(READER, "kLargeSides")]
# Far-off positions by their spelling in EventReader, e.g. "INT_MIN+1" or "wide*2".
SPECIAL = {item: i for i, item in enumerate(initializer(READER, "special"))}
SPECIAL_FROM = int(re.search(r"if \(b < (\d+)\)", READER).group(1))
assert SPECIAL_FROM % 16 == 0 and len(SPECIAL) < 16, "far-off positions are picked by the low nibble"
SHIFT = {name[2:].lower(): 1 << i for i, name in enumerate(enumerators(SHIFT_STATE, "TShiftStateElement"))}
BUTTON = {name[2:].lower(): i for i, name in enumerate(enumerators(SHIFT_STATE, "TMouseButton"))}
EVENT = {name: i for i, name in enumerate(enumerators(FUZZER, "Event"))}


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
    if isinstance(v, str) or v < -1:
        return bytes([SPECIAL_FROM | SPECIAL[str(v)]])
    return bytes([0]) + struct.pack("<H", v + 1)


def shift(*names):
    return bytes([sum(SHIFT[n] for n in names)])


def start(hue_w, hue_h, col_w, col_h, **lim):
    return limits(**lim) + size(hue_w) + size(hue_h) + size(col_w) + size(col_h)


def resize(hue_w, hue_h, col_w, col_h):
    return bytes([EVENT["Resize"]]) + size(hue_w) + size(hue_h) + size(col_w) + size(col_h)


def resize_side(side, n):
    return bytes([EVENT["ResizeOneSide"], side]) + size(n)


def notify():
    return bytes([EVENT["SizeNotification"]])


def hue_press(button, x, y, *mods):
    return bytes([EVENT["HuePress"], BUTTON[button]]) + shift(*mods) + coord(x) + coord(y)


def hue_move(x, y, *mods):
    return bytes([EVENT["HueMove"]]) + shift(*mods) + coord(x) + coord(y)


def col_press(button, x, y, *mods):
    return bytes([EVENT["ColPress"], BUTTON[button]]) + shift(*mods) + coord(x) + coord(y)


def col_move(x, y, *mods):
    return bytes([EVENT["ColMove"]]) + shift(*mods) + coord(x) + coord(y)


def drag(x, y, moves):
    return bytes([EVENT["DragOnBar"]]) + coord(x) + coord(y) + bytes([moves])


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
                            (-65536, -32768), ("wide", 0), (0, "wide"), ("wide-1", "wide-1"),
                            ("wide*2", -2), ("INT_MIN+1", "INT_MAX-1"))),
    "every-button-and-shift": start(41, 64, 64, 64)
    + b"".join(bytes([EVENT["HuePress"], b, s]) + coord(7) + coord((s * 3) % 64)
               + bytes([EVENT["ColPress"], b, s]) + coord(s % 64) + coord(63 - s % 64)
               for b in range(3) for s in range(0, 128, 9)),
}


def check(corpus):
    """Lists the seeds that differ from what the sources make of them, and named
    corpus files that no seed writes (the fuzzer's finds are named by hash)."""
    problems = [f"{name}: differs from what make_corpus.py writes now"
                for name, data in SEEDS.items()
                if not (corpus / name).is_file() or (corpus / name).read_bytes() != data]
    problems += [f"{path.name}: no seed of that name" for path in sorted(corpus.iterdir())
                 if path.name not in SEEDS and not re.fullmatch(r"[0-9a-f]{40}", path.name)]
    for problem in problems:
        print(problem, file=sys.stderr)
    if problems:
        print("Run tests/fuzz/make_corpus.py and commit the seeds.", file=sys.stderr)
    return 1 if problems else 0


def main():
    corpus = HERE / "corpus"
    if sys.argv[1:] == ["--check"]:
        return check(corpus)
    corpus.mkdir(exist_ok=True)
    for name, data in SEEDS.items():
        (corpus / name).write_bytes(data)
    return 0


if __name__ == "__main__":
    sys.exit(main())
