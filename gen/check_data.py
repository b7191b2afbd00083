#!/usr/bin/env python3
"""Checks the data folder: the committed text files and, when given, the drawn pictures.

    python3 gen/check_data.py                 # text files under id/
    python3 gen/check_data.py <picture folder>  # also every picture's format and size

Exits with status 1 and lists the problems when anything is off.
"""
import os
import re
import struct
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "id")

# Picture name -> (width, height) in pixels, 15 twips to a pixel.
PICTURES = {
    "m-01": (1024, 768), "m-05": (1024, 768),
    **{f"a-0{i}": (433, 433) for i in range(1, 7)},
    "m-03": (178, 19), "m-s03": (178, 19),
    "m-04": (40, 15), "m-s04": (40, 15),
    "m-07": (58, 15), "m-s07": (58, 15),
    "m-08": (58, 15), "m-s08": (58, 15),
    **{f"m-{i}0": (125, 23) for i in range(1, 7)},
    **{f"m-s{i}0": (125, 23) for i in range(1, 7)},
    "m-06": (25, 28), "m-s06": (25, 28),
    "l-11": (145, 26), "l-12": (145, 26), "l-13": (80, 20), "l-14": (80, 20), "l-15": (145, 25),
    "l-s11": (145, 26), "l-s12": (145, 26), "l-s13": (80, 20), "l-s14": (80, 20), "l-s15": (145, 25),
    "m-12": (27, 19), "m-13": (27, 19), "m-14": (27, 19),
    "i-01": (235, 156), "m-02": (47, 15), "m-s02": (47, 15),
    "i-02": (251, 231), **{f"pos-0{i}": (15, 15) for i in range(1, 5)},
    "m-09": (251, 82), "m-15": (32, 32), "m-16": (336, 281), "m-17": (16, 16),
    "w-title": (163, 52), "w-x": (9, 10), "w-close": (62, 10), "w-open": (62, 10), "w-about": (190, 10),
    "w-marker": (15, 8), "w-listbar": (142, 8), "w-delete": (77, 8), "w-add": (38, 8),
    "w-normal": (12, 12), "w-pause": (20, 12), "w-fast": (20, 12), "w-cpu": (88, 22),
    **{n: (90, 25) for n in ("w-connect w-disconnect w-crack w-cancel w-lookup w-upgrade w-description "
                             "w-copyfile w-sellfiles w-publicfiles w-sellfile w-viewfile").split()},
}

problems = []


def lines_of(path):
    """The file's lines; every line must end with CR LF."""
    data = open(path, "rb").read()
    if not data.endswith(b"\r\n"):
        problems.append(f"{path}: does not end with CR LF")
    if re.search(rb"(?<!\r)\n", data) or re.search(rb"\r(?!\n)", data):
        problems.append(f"{path}: a line does not end with CR LF")
    return data.decode("latin-1").split("\r\n")[:-1]


def check_words():
    words = lines_of(os.path.join(ROOT, "x-09.imz"))
    if len(words) < 1760:
        problems.append(f"x-09.imz: {len(words)} words, at least 1760 needed")
    bad = [w for w in words if not re.fullmatch(r"[a-z]{3,10}", w)]
    if bad:
        problems.append(f"x-09.imz: words that are not 3-10 letters a-z: {bad[:5]}")
    if len(set(words)) != len(words):
        problems.append("x-09.imz: duplicate words")


def check_cpus():
    lines = lines_of(os.path.join(ROOT, "p-01.imz"))
    if len(lines) % 2 or len(lines) < 20:
        problems.append(f"p-01.imz: {len(lines)} lines, want at least 10 pairs")
    speeds = [int(x) for x in lines[0::2] if x.isdigit()]
    prices = [int(x) for x in lines[1::2] if x.isdigit()]
    if len(speeds) + len(prices) != len(lines):
        problems.append("p-01.imz: a line is not a plain number")
    if speeds and (min(speeds) <= 100 or max(speeds) < 2000 or speeds != sorted(speeds)):
        problems.append("p-01.imz: speeds should climb from above 100 to at least 2000")
    if prices != sorted(prices) or any(p >= 2 ** 31 for p in prices):
        problems.append("p-01.imz: prices should climb and fit 32 bits")


def check_letter_and_ticker():
    letter = lines_of(os.path.join(ROOT, "x-10.imz"))
    if not 15 <= len(letter) <= 40:
        problems.append(f"x-10.imz: {len(letter)} lines")
    ticker = [l for l in lines_of(os.path.join(ROOT, "fly.txt")) if l.strip()]
    if len([l for l in ticker if l.strip() != ";"]) < 60:
        problems.append("fly.txt: fewer than 60 lines of text")
    if len(ticker) > 300:
        problems.append("fly.txt: more than 300 lines; the menu shows only the first 300")


def check_files():
    folder = os.path.join(ROOT, "files")
    names = sorted(n for n in os.listdir(folder) if not n.startswith("."))
    if len(names) < 12:
        problems.append(f"files: {len(names)} files, at least 12 wanted")
    for name in names:
        if not re.fullmatch(r"[a-z0-9_]+\.[a-z0-9_.]+", name):
            problems.append(f"files/{name}: name should be lower case letters, digits, underscore and dots")
        lines = lines_of(os.path.join(folder, name))
        if not lines or not lines[0].isdigit() or not 1 <= int(lines[0]) <= 32767:
            problems.append(f"files/{name}: first line is not a value in 1..32767")
        if len(lines) < 4:
            problems.append(f"files/{name}: too little text")
        for text in lines[1:]:
            if any(c in text for c in ',"%'):
                problems.append(f"files/{name}: comma, double quote or % in {text!r}")


def check_pictures(folder):
    present = {n[:-4] for n in os.listdir(folder) if n.endswith(".imz")}
    for name, size in PICTURES.items():
        path = os.path.join(folder, name + ".imz")
        if name not in present:
            problems.append(f"{name}.imz: missing")
            continue
        head = open(path, "rb").read(24)
        if head[:8] != b"\x89PNG\r\n\x1a\n":
            problems.append(f"{name}.imz: not a PNG picture")
        elif struct.unpack(">II", head[16:24]) != size:
            problems.append(f"{name}.imz: size {struct.unpack('>II', head[16:24])}, want {size}")


def main():
    check_words()
    check_cpus()
    check_letter_and_ticker()
    check_files()
    if len(sys.argv) > 1:
        check_pictures(sys.argv[1])
    for p in problems:
        print(p)
    print(f"{len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
