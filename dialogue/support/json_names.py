#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The KOVRIS developers
"""Checks every key of every command's JSON Schema against the one naming
scheme of the commands' JSON (the README's table of names):
    json_names.py SCHEMA...
Status 0 when every key follows it; otherwise each key that breaks it, with
its schema and path and the rule, on the standard output, and status 1.

The scheme: lower case words joined by underscores; the quantity, then the
plane or part where it has one, then the unit as the last word. A number
ends in one of UNITS, unless it is a plain ratio or a count of PLAIN; a key
that ends in a unit holds a number; a figure's words (a string) are its
figure's key without the unit, plus "_words", beside that figure; a figure
that can be null has its words, or (an input not given) a description
that says when it is null; one
quantity has one name in every command (ALIASES are the names it must not
have); a key means the same in every schema (one type), and its description
says its unit."""
import json
import re
import sys

# The last word of a number's key, and the words its description must hold
# (any one of them).
UNITS = {
    "db_per_k": ["dB/K"],
    "sfu": ["solar flux units"],
    "mhz": ["MHz"],
    "mm": ["mm"],
    "deg": ["degrees"],
    "db": ["dB"],
    "dbi": ["dBi"],
    "k": ["kelvin"],
    "wavelengths": ["wavelengths"],
    "percent": ["percent"],
    "fahrenheit": ["Fahrenheit"],
    "seconds": ["seconds"],
}
# Numbers without a unit: plain ratios and counts.
PLAIN = {"f_over_d", "equivalent_f_over_d", "parabola_f_over_d",
         "refractive_index", "plates_each_side", "plate", "surface_points",
         "efficiency", "size_factor", "spillover_efficiency",
         "illumination_efficiency", "phase_efficiency",
         "polarisation_efficiency", "aperture_efficiency", "cells",
         "cells_per_wavelength", "time_steps", "threads"}
# Words that another name of the same quantity uses, and that name.
ALIASES = {
    "wg": "guide",
    "frequency": "freq",
    "degrees": "deg",
    "ghz": "mhz",
    "nf": "noise_figure",
    "aperture": "mouth (a horn's) or the antenna's aperture",
}
# Keys where "aperture" is the antenna's own (a measured antenna's, a dish's
# aperture efficiency), not a horn's mouth: the schema and its keys.
APERTURE_KEYS = {
    "range.json": {"aperture_mm"},
    "noise-gain.json": {"aperture_diameter_mm", "aperture_efficiency_percent",
                        "aperture_efficiency_words"},
    "pattern.json": {"aperture_efficiency"},
    "simulate.json": {"aperture_efficiency"},
}
WORD = re.compile(r"^[a-z][a-z0-9]*(_[a-z0-9]+)*$")


def types_of(prop):
    t = prop.get("type")
    if "const" in prop:
        t = type(prop["const"]).__name__
    return set(t) if isinstance(t, list) else {t}


def words_key(key):
    """`key` without its unit, plus "_words" (as the program makes it)."""
    for unit in UNITS:
        if key.endswith("_" + unit):
            return key[: -len(unit) - 1] + "_words"
    return key + "_words"


def walk(schema, path, out):
    """(path, key, property, sibling properties) of every object key."""
    if not isinstance(schema, dict):
        return
    props = schema.get("properties", {})
    for key, prop in props.items():
        out.append((path + "." + key if path else key, key, prop, props))
        walk(prop, path + "." + key if path else key, out)
    if "items" in schema:
        walk(schema["items"], path + "[]", out)
    for group in ("$defs", "definitions"):
        for name, sub in schema.get(group, {}).items():
            walk(sub, path, out)
    for group in ("allOf", "oneOf", "anyOf"):
        for sub in schema.get(group, []):
            if isinstance(sub, dict) and "properties" in sub and "type" in sub:
                walk(sub, path, out)


def complaints(schemas):
    """The keys of `schemas` ({name: schema}) that break the scheme."""
    found, seen = [], {}
    for name, schema in sorted(schemas.items()):
        keys = []
        walk(schema, "", keys)
        for path, key, prop, siblings in keys:
            say = lambda why: found.append("%s: %s: %s" % (name, path, why))
            types = types_of(prop)
            desc = prop.get("description", "")
            words = key.split("_")
            if not WORD.match(key):
                say("not lower case words joined by underscores")
                continue
            if not desc:
                say("no description")
            for w in words:
                if w in ALIASES and not (
                        w == "aperture" and
                        key in APERTURE_KEYS.get(name, ())):
                    say("'%s' is the name of another command's '%s'" %
                        (w, ALIASES[w]))
            if words[0] in ("h", "e") and len(words) > 2:
                say("the plane comes after the quantity")
            last = next((u for u in UNITS if key.endswith("_" + u)), words[-1])
            numeric = bool(types & {"number", "integer"})
            if numeric:
                if key in PLAIN:
                    pass
                elif last in UNITS:
                    if not any(u in desc for u in UNITS[last]):
                        say("the description does not say its unit (%s)" %
                            " or ".join(UNITS[last]))
                    if last == "db" and "isotropic" in desc:
                        say("a gain over isotropic ends in _dbi, not _db")
                    if last == "dbi" and "isotropic" not in desc:
                        say("_dbi is a gain over isotropic, which the "
                            "description does not say")
                else:
                    say("a number without its unit as the last word "
                        "(%s) nor a plain ratio or count" % ", ".join(UNITS))
            elif last in UNITS and types != {"null"} and "array" not in types:
                say("ends in the unit _%s but holds no number" % last)
            if "array" in types and last in UNITS:
                items = prop.get("items", {})
                if not types_of(items) & {"number", "integer"}:
                    say("ends in a unit but its items are no numbers")
            if last == "words":
                if types != {"string"}:
                    say("words are a string")
                if not any(words_key(k) == key and k != key for k in siblings):
                    say("no figure beside it whose words these are")
            if "null" in types and numeric:
                w = words_key(key)
                if w not in siblings and "null when" not in desc:
                    say("a figure that can be null has no %s beside it, nor "
                        "a description of when it is null" % w)
            kind = tuple(sorted(t for t in types if t != "null"))
            if key in seen and seen[key][0] != kind and kind and seen[key][0]:
                say("holds %s here but %s in %s" % (kind, seen[key][0], seen[key][1]))
            elif kind:
                seen.setdefault(key, (kind, name))
    return found


def main():
    if len(sys.argv) < 2:
        sys.exit("usage: json_names.py SCHEMA...")
    schemas = {}
    for p in sys.argv[1:]:
        with open(p, encoding="utf-8") as f:
            schemas[p.rsplit("/", 1)[-1]] = json.load(f)
    found = complaints(schemas)
    for f in found:
        print(f)
    sys.exit(1 if found else 0)


if __name__ == "__main__":
    main()
