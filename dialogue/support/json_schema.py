#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The KOVRIS developers
"""Reads each line of the standard input as one JSON object and validates it
against the JSON Schema (draft 2020-12) SCHEMA, with Debian's
python3-jsonschema:
    json_schema.py SCHEMA < lines
Status 0 when every line is valid; otherwise each fault on the standard
output (the line's number, the path of the value, the reason) and status 1.
A refusal ({"error": ...}) is read against the schema's refusal, any other
object against its result, so that a fault is told by its key and not as
"valid under none of the given schemas"."""
import json
import sys

import jsonschema


def faults(schema, text):
    """The faults of the JSON lines `text` against `schema`, as strings."""
    validator = jsonschema.Draft202012Validator
    validator.check_schema(schema)
    defs = schema.get("$defs", {})
    found = []
    lines = [l for l in text.split("\n") if l.strip()]
    if not lines:
        return ["no JSON line at all"]
    for n, line in enumerate(lines, 1):
        try:
            value = json.loads(line, parse_constant=lambda c: 1 / 0)
        except (ValueError, ZeroDivisionError) as e:
            found.append("line %d: not JSON: %s" % (n, e))
            continue
        part = schema
        if isinstance(value, dict) and "refusal" in defs and "result" in defs:
            part = dict(defs["refusal" if "error" in value else "result"])
            part["$defs"] = defs
        for e in sorted(validator(part).iter_errors(value), key=str):
            where = "".join("[%d]" % p if isinstance(p, int) else "." + p
                            for p in e.absolute_path) or "(the object)"
            found.append("line %d: %s: %s" % (n, where, e.message))
        if part is not schema and not validator(schema).is_valid(value):
            found.append("line %d: not valid under the whole schema" % n)
    return found


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: json_schema.py SCHEMA < lines")
    with open(sys.argv[1], encoding="utf-8") as f:
        schema = json.load(f)
    found = faults(schema, sys.stdin.buffer.read().decode("utf-8"))
    for f in found:
        print(f)
    sys.exit(1 if found else 0)


if __name__ == "__main__":
    main()
