#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The KOVRIS developers
"""Reads the cut and fold lines of a template's SVG (its paths, by group) or
DXF (through ezdxf, by layer), as a laser cutter's software would, and says
whether the cut lines free whole pieces. Prints one line per finding:

  colour ROLE VALUE          SVG stroke colour, or DXF layer colour number
  cut SEGMENTS ARCS          straight cut segments and cut arcs read
  fold SEGMENTS              fold segments read
  ends N                     cut line ends met by no other cut line (a
                             closed outline has none)
  pieces N                   closed cut outlines (rings of cut lines)
  fold_outside N             fold segments not inside any outline
  polyline LAYER VERTICES REPEATS MAX_TURN_DEG   each DXF POLYLINE
  path ROLE POINTS REPEATS   each SVG path: the points its M, L and A
                             commands go to, and how many of them repeat
                             the point before (a segment of no length)
  shared N                   segments both cut and fold
  ring X Y X Y ...           the corners of each closed cut outline, mm

Points are matched to 0.01 mm. Exits 1 when the file cannot be read."""
import math
import sys
import xml.etree.ElementTree as ET

NS = "{http://www.w3.org/2000/svg}"
CANVAS_PAGE = None


def key(p):
    return (round(p[0] * 100), round(p[1] * 100))


def arc_points(cx, cy, r, a0, a1, n=64):
    if a1 < a0:
        a1 += 360.0
    return [(cx + r * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
             cy + r * math.sin(math.radians(a0 + (a1 - a0) * i / n)))
            for i in range(n + 1)]


def svg_arc_points(p0, rx, large, sweep, p1, n=64):
    # A circular arc of radius rx from p0 to p1 (SVG endpoint form).
    x1, y1 = p0
    x2, y2 = p1
    dx, dy = (x1 - x2) / 2, (y1 - y2) / 2
    d2 = dx * dx + dy * dy
    r = max(rx, math.sqrt(d2))
    f = math.sqrt(max(r * r - d2, 0) / d2) if d2 > 0 else 0
    if large == sweep:
        f = -f
    cx = (x1 + x2) / 2 + f * dy
    cy = (y1 + y2) / 2 - f * dx
    t0 = math.atan2(y1 - cy, x1 - cx)
    t1 = math.atan2(y2 - cy, x2 - cx)
    dt = t1 - t0
    if sweep and dt < 0:
        dt += 2 * math.pi
    if not sweep and dt > 0:
        dt -= 2 * math.pi
    return [(cx + r * math.cos(t0 + dt * i / n), cy + r * math.sin(t0 + dt * i / n))
            for i in range(n + 1)]


def read_svg(path):
    """Lines by role: lists of polylines (point lists)."""
    root = ET.parse(path).getroot()
    roles = {"cut": [], "fold": []}
    colours = {}
    arcs = 0
    paths = []
    for g in root.iter(NS + "g"):
        role = g.get("id")
        if role not in roles:
            continue
        colours[role] = g.get("stroke")
        for p in g.iter(NS + "path"):
            words = p.get("d").split()
            i = 0
            cur = None
            start = None
            line = []
            points = 0
            repeats = 0
            while i < len(words):
                w = words[i]
                if w == "M":
                    if len(line) > 1:
                        roles[role].append(line)
                    cur = (float(words[i + 1]), float(words[i + 2]))
                    start = cur
                    line = [cur]
                    points += 1
                    i += 3
                elif w == "L":
                    to = (float(words[i + 1]), float(words[i + 2]))
                    repeats += to == cur
                    cur = to
                    line.append(cur)
                    points += 1
                    i += 3
                elif w == "A":
                    rx = float(words[i + 1])
                    large, sweep = words[i + 4] == "1", words[i + 5] == "1"
                    end = (float(words[i + 6]), float(words[i + 7]))
                    if len(line) > 1:
                        roles[role].append(line)
                    roles[role].append(svg_arc_points(cur, rx, large, sweep, end))
                    arcs += 1
                    repeats += end == cur
                    cur = end
                    line = [cur]
                    points += 1
                    i += 8
                elif w == "Z":
                    line.append(start)
                    cur = start
                    i += 1
                else:
                    raise ValueError("path word " + w)
            if len(line) > 1:
                roles[role].append(line)
            paths.append("path %s %d %d" % (role, points, repeats))
    return roles, colours, arcs, paths


def read_dxf(path):
    import ezdxf
    doc = ezdxf.readfile(path)
    roles = {"cut": [], "fold": []}
    colours = {}
    for layer in doc.layers:
        name = layer.dxf.name.lower()
        if name in ("cut", "fold", "text"):
            colours[name] = str(layer.color)
    arcs = 0
    polylines = []
    for e in doc.modelspace():
        layer = e.dxf.layer.lower()
        t = e.dxftype()
        if layer not in roles:
            continue
        if t == "LINE":
            s, f = e.dxf.start, e.dxf.end
            roles[layer].append([(s.x, s.y), (f.x, f.y)])
        elif t == "ARC":
            c = e.dxf.center
            roles[layer].append(arc_points(c.x, c.y, e.dxf.radius,
                                           e.dxf.start_angle, e.dxf.end_angle))
            arcs += 1
        elif t == "POLYLINE":
            pts = [(v.dxf.location.x, v.dxf.location.y) for v in e.vertices]
            if e.is_closed:
                pts.append(pts[0])
            roles[layer].append(pts)
            repeats = sum(1 for a, b in zip(pts, pts[1:]) if a == b)
            turn = 0.0
            for a, b, c in zip(pts, pts[1:], pts[2:]):
                t1 = math.atan2(b[1] - a[1], b[0] - a[0])
                t2 = math.atan2(c[1] - b[1], c[0] - b[0])
                d = abs(math.degrees(t2 - t1)) % 360
                turn = max(turn, min(d, 360 - d))
            polylines.append("polyline %s %d %d %.4f" %
                             (e.dxf.layer, len(pts), repeats, turn))
    return roles, colours, arcs, polylines


def inside(poly, p):
    x, y = p
    hit = False
    for (x1, y1), (x2, y2) in zip(poly, poly[1:]):
        if (y1 > y) != (y2 > y):
            xc = x1 + (y - y1) * (x2 - x1) / (y2 - y1)
            if xc > x:
                hit = not hit
    return hit


def on_ring(ring, p):
    for a, b in zip(ring, ring[1:]):
        ax, ay = a
        bx, by = b
        l2 = (bx - ax) ** 2 + (by - ay) ** 2
        t = 0 if l2 == 0 else max(0, min(1, ((p[0] - ax) * (bx - ax) + (p[1] - ay) * (by - ay)) / l2))
        if math.hypot(ax + t * (bx - ax) - p[0], ay + t * (by - ay) - p[1]) < 0.02:
            return True
    return False


def main(path):
    try:
        if path.lower().endswith(".svg"):
            roles, colours, arcs, polylines = read_svg(path)
        else:
            roles, colours, arcs, polylines = read_dxf(path)
    except Exception as e:  # any reader failure is a finding
        print("unreadable", e)
        return 1
    for role in sorted(colours):
        print("colour", role, colours[role])
    for p in polylines:
        print(p)
    segs = {"cut": [], "fold": []}
    for role in segs:
        for line in roles[role]:
            segs[role].extend(zip(line, line[1:]))
    print("cut", len(segs["cut"]), arcs)
    print("fold", len(segs["fold"]))
    undirected = {r: set(tuple(sorted((key(a), key(b)))) for a, b in segs[r])
                  for r in segs}
    print("shared", len(undirected["cut"] & undirected["fold"]))
    # The cut lines as a graph of their end points: a closed outline meets
    # every end with another.
    cut = roles["cut"]
    degree = {}
    next_of = {}
    for i, line in enumerate(cut):
        a, b = key(line[0]), key(line[-1])
        if a == b:
            continue
        for k in (a, b):
            degree[k] = degree.get(k, 0) + 1
        next_of.setdefault(a, []).append((b, i, False))
        next_of.setdefault(b, []).append((a, i, True))
    print("ends", sum(1 for d in degree.values() if d % 2))
    # Rings: closed cut lines on their own, and chains of cut lines that
    # come back to where they began.
    rings = [line for line in cut if key(line[0]) == key(line[-1])]
    used = set()
    for i, line in enumerate(cut):
        if key(line[0]) == key(line[-1]) or i in used:
            continue
        used.add(i)
        ring = list(line)
        start, here = key(line[0]), key(line[-1])
        while here != start:
            step = next((s for s in next_of.get(here, []) if s[1] not in used),
                        None)
            if step is None:
                break
            there, j, backwards = step
            used.add(j)
            ring.extend((cut[j][::-1] if backwards else cut[j])[1:])
            here = there
        if here == start:
            rings.append(ring)
    print("pieces", len(rings))
    for ring in rings:
        print("ring", " ".join("%.4f %.4f" % p for p in ring))
    outside = 0
    for a, b in segs["fold"]:
        mid = ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2)
        good = False
        for ring in rings:
            if all(inside(ring, p) or on_ring(ring, p) for p in (a, b, mid)) and \
                    inside(ring, mid):
                good = True
                break
        outside += not good
    print("fold_outside", outside)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
