#!/usr/bin/python3
# shapely's Douglas-Peucker simplification of the path in the SVG file given (a million relative
# lines, as bench/svg_inputs.py writes it) in vexsvg's steps of tolerance, from 0.625 up by a
# quarter each, until at most 100 points remain: the figure vexsvg's own simplification is
# measured beside. The path is fitted into 446 pixels first, as vexsvg fits it.
import re
import sys

from shapely.geometry import LineString

text = open(sys.argv[1]).read()
d = re.search(r' d="M0 0l([^"]*)"', text).group(1)
steps = [float(v) for v in re.findall(r"-?(?:\d+\.?\d*|\.\d+)", d)]
x = y = 0.0
points = [(0.0, 0.0)]
for i in range(0, len(steps) - 1, 2):
    x += steps[i]
    y += steps[i + 1]
    points.append((x, y))
xs = [p[0] for p in points]
ys = [p[1] for p in points]
scale = 446 / max(max(xs) - min(xs), max(ys) - min(ys))
line = LineString([(px * scale, py * scale) for px, py in points])
tolerance = 0.5
while True:
    tolerance *= 1.25
    if len(line.simplify(tolerance, preserve_topology=False).coords) <= 100:
        break
