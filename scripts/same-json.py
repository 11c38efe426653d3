#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The KOVRIS developers
"""Whether two outputs of a command's --json are the same design.

Usage: same-json.py LINUX_STDOUT WINDOWS_STDOUT

Each file holds JSON objects, one a line. They must have the same keys in
the same order, the same strings, nulls and booleans, and numbers that
agree within 1e-12 of their size (or 1e-9, for figures that are zero but
for rounding): the figures are printed at full precision, and their last
digits come from each system's maths library (log10, pow), not from the
program. The angles of a dish's first null and first sidelobe are found by
a golden-section search that stops within 1e-9 radian, so the two systems'
last digits move them by that much: they must agree within 1e-6 degree
(the text shows hundredths). Exit status 0 when they agree, 1 with
the first difference on standard error otherwise (also for a file that is
not such JSON).
"""
import json
import math
import re
import sys

# Keys whose figures are only as exact as the search that finds them, and
# how far apart two systems' figures may lie.
SEARCHED = re.compile(r"\.first_(null|sidelobe)_[eh]_deg$")
SEARCHED_DEG = 1e-6


def same(a, b, where):
    if isinstance(a, bool) or isinstance(b, bool) or a is None or b is None:
        if a is b or (a == b and type(a) is type(b)):
            return None
        return f"{where}: {a!r} against {b!r}"
    if isinstance(a, (int, float)) and isinstance(b, (int, float)):
        if a == b or math.isclose(a, b, rel_tol=1e-12, abs_tol=1e-9):
            return None
        if SEARCHED.search(where) and abs(a - b) <= SEARCHED_DEG:
            return None
        return f"{where}: {a!r} against {b!r}"
    if type(a) is not type(b):
        return f"{where}: {type(a).__name__} against {type(b).__name__}"
    if isinstance(a, dict):
        if list(a) != list(b):
            return f"{where}: keys {list(a)} against {list(b)}"
        for k in a:
            d = same(a[k], b[k], f"{where}.{k}")
            if d:
                return d
        return None
    if isinstance(a, list):
        if len(a) != len(b):
            return f"{where}: {len(a)} items against {len(b)}"
        for i, (x, y) in enumerate(zip(a, b)):
            d = same(x, y, f"{where}[{i}]")
            if d:
                return d
        return None
    return None if a == b else f"{where}: {a!r} against {b!r}"


def main():
    try:
        with open(sys.argv[1], encoding="utf-8") as f:
            left = f.read().splitlines()
        with open(sys.argv[2], encoding="utf-8") as f:
            right = f.read().splitlines()
        if len(left) != len(right) or not left:
            print("not the same number of JSON lines", file=sys.stderr)
            return 1
        for n, (a, b) in enumerate(zip(left, right), 1):
            d = same(json.loads(a), json.loads(b), f"line {n}")
            if d:
                print(d, file=sys.stderr)
                return 1
    except (OSError, ValueError) as e:
        print(e, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
