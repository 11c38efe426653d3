#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The KOVRIS developers
"""Reads a DXF drawing with ezdxf, for the tests that measure the DXF files
KOVRIS writes. Prints one line per finding, numbers in the file's units:

  audit ERRORS FIXES            what ezdxf's audit found and mended
  header NAME VALUE             $ACADVER, $INSUNITS, $MEASUREMENT
  layer NAME LINETYPE           each layer and its line type
  linetype NAME N DASHES...     each line type: its dashes (gaps < 0)
  LINE LAYER x0 y0 x1 y1
  ARC LAYER cx cy r start end   angles in degrees
  POLYLINE LAYER VERTICES xmin ymin xmax ymax
  TEXT LAYER x y HEIGHT TEXT
  textbox xmin ymin xmax ymax   after each TEXT: what ezdxf finds it covers
                                (its bbox module; without the font it
                                measures each character as wide as the text
                                is high, a third of that below the baseline)
  headerbox xmin ymin xmax ymax $EXTMIN and $EXTMAX of the header
  OTHER TYPE LAYER              any other entity
  extent xmin ymin xmax ymax    of all geometry (ezdxf's bbox module)

Exits with status 1 when the file cannot be read at all."""
import sys

import ezdxf
from ezdxf import bbox


def main(path):
    try:
        doc = ezdxf.readfile(path)
    except (IOError, ezdxf.DXFError) as e:
        print("unreadable", e)
        return 1
    auditor = doc.audit()
    print("audit", len(auditor.errors), len(auditor.fixes))
    for name in ("$ACADVER", "$INSUNITS", "$MEASUREMENT"):
        print("header", name, doc.header.get(name, "none"))
    if "$EXTMIN" in doc.header and "$EXTMAX" in doc.header:
        lo, hi = doc.header.get("$EXTMIN"), doc.header.get("$EXTMAX")
        print("headerbox %.4f %.4f %.4f %.4f" % (lo[0], lo[1], hi[0], hi[1]))
    for layer in doc.layers:
        print("layer", layer.dxf.name, layer.dxf.linetype)
    for lt in doc.linetypes:
        dashes = [t.value for t in lt.pattern_tags.tags if t.code == 49]
        print("linetype", lt.dxf.name, len(dashes),
              " ".join("%.6g" % d for d in dashes))
    msp = doc.modelspace()
    for e in msp:
        t = e.dxftype()
        layer = e.dxf.layer
        if t == "LINE":
            s, f = e.dxf.start, e.dxf.end
            print("LINE", layer, "%.4f %.4f %.4f %.4f" % (s.x, s.y, f.x, f.y))
        elif t == "ARC":
            c = e.dxf.center
            print("ARC", layer, "%.4f %.4f %.4f %.4f %.4f" %
                  (c.x, c.y, e.dxf.radius, e.dxf.start_angle, e.dxf.end_angle))
        elif t == "POLYLINE":
            pts = [v.dxf.location for v in e.vertices]
            xs = [p.x for p in pts]
            ys = [p.y for p in pts]
            print("POLYLINE", layer, len(pts), "%.4f %.4f %.4f %.4f" %
                  (min(xs), min(ys), max(xs), max(ys)))
        elif t == "TEXT":
            p = e.dxf.insert
            print("TEXT", layer, "%.4f %.4f %.4f" % (p.x, p.y, e.dxf.height),
                  e.dxf.text)
            tb = bbox.extents([e])
            if tb.has_data:
                print("textbox %.4f %.4f %.4f %.4f" %
                      (tb.extmin.x, tb.extmin.y, tb.extmax.x, tb.extmax.y))
        else:
            print("OTHER", t, layer)
    box = bbox.extents(e for e in msp if e.dxftype() != "TEXT")
    if box.has_data:
        print("extent %.4f %.4f %.4f %.4f" %
              (box.extmin.x, box.extmin.y, box.extmax.x, box.extmax.y))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
