#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The KOVRIS developers
"""Lists the number keys of a command's result in its JSON Schema, outside
its "input", one a line, an array's items written [] ("plates[].shift_mm"):
    json_figures.py SCHEMA
so that a command's test table can show that each was given, as a number,
by one of its designs and held there."""
import json
import sys


def numbers(schema, path, root, found):
    """Adds to `found` the path of every number under `schema`."""
    if "$ref" in schema:
        schema = root["$defs"][schema["$ref"].split("/")[-1]]
    kinds = schema.get("type", [])
    kinds = kinds if isinstance(kinds, list) else [kinds]
    for key, part in schema.get("properties", {}).items():
        numbers(part, path + "." + key if path else key, root, found)
    if "items" in schema:
        numbers(schema["items"], path + "[]", root, found)
    if "number" in kinds or "integer" in kinds:
        found.append(path)


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: json_figures.py SCHEMA")
    with open(sys.argv[1], encoding="utf-8") as f:
        root = json.load(f)
    found = []
    numbers(root["$defs"]["result"], "", root, found)
    for path in found:
        if not path.startswith("input."):
            print(path)


if __name__ == "__main__":
    main()
