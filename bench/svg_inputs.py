#!/usr/bin/python3
# Writes the SVG files that bench/svg_vs_tools.sh measures into the folder given: long paths (a
# random walk and a smooth spiral of a million commands), drawings of 100 to 100,000 elements in
# 50 groups, an editor's drawing for the memory figure, and small files that once took minutes
# (large arcs, huge cubics, a large file of arcs, a style sheet of 200,000 classes, a curve
# retraced 20,000 times, 50,000 steps back and forth inside one pixel).
import math
import random
import sys

work = sys.argv[1]
random.seed(27)
head = '<svg xmlns="http://www.w3.org/2000/svg" width="1000" height="1000" viewBox="%s">\n'


def write(name, view_box, body):
    with open(f"{work}/{name}.svg", "w") as out:
        out.write(head % view_box + body + "\n</svg>\n")


# Numbers as short as SVG's grammar allows, so that a million steps stay within libxml2's bound
# on one attribute (10 MB): "0.5" as ".5", and no separator before a sign or before a second
# decimal point ("l.5-.25.1" is l 0.5 -0.25 0.1 ...).
def compact(numbers):
    parts, last = [], ""
    for v in numbers:
        text = ("%.3f" % v).rstrip("0").rstrip(".")
        if text.startswith(("0.", "-0.")):
            text = text.replace("0.", ".", 1)
        if text in ("", "-", "-0"):
            text = "0"
        if parts and not text.startswith("-") and not (text.startswith(".") and "." in last):
            parts.append(" ")
        parts.append(text)
        last = text
    return "".join(parts)


def path(d, colour="#000000"):
    return f'<path fill="none" stroke="{colour}" d="{d}"/>'


steps = compact(round(random.uniform(-1, 1), 1) for _ in range(2000000))
write("walk", "-1000 -1000 2000 2000", path("M0 0l" + steps))

# Relative steps between points rounded to thousandths, so that the steps add up exactly.
turns, at = [], (5000, 0)
for i in range(1, 1000001):
    a = i * 0.0005
    p = (round((50 + a * 20) * math.cos(a) * 100), round((50 + a * 20) * math.sin(a) * 100))
    turns += [(p[0] - at[0]) / 100, (p[1] - at[1]) / 100]
    at = p
write("spiral", "-700 -700 1400 1400", path("M50 0l" + compact(turns)))

for n in (100, 1000, 10000, 100000):
    groups = []
    for g in range(50):
        parts = []
        for _ in range(n // 50):
            x, y = random.randint(0, 990), random.randint(0, 990)
            parts.append('<path d="M%d %d l%d %d l%d %d"/>' %
                         (x, y, *[random.randint(-9, 9) for _ in range(4)]))
        groups.append('<g fill="none" stroke="#%06x">%s</g>' % (random.randint(0, 0xFFFFFF), "".join(parts)))
    write(f"elements{n}", "0 0 1000 1000", "\n".join(groups))

# The memory figure: a drawing as an editor writes it, every element with its ids and labels.
layers = []
for k in range(40):
    parts = []
    for i in range(500):
        x, y = random.randint(0, 900), random.randint(0, 900)
        d = "m %d,%d c %d,%d %d,%d %d,%d l %d,%d z" % (x, y, *[random.randint(-9, 9) for _ in range(8)])
        parts.append('<path id="path%d-%d" style="fill:none;stroke:#%06x;stroke-width:1.2;'
                     'stroke-linecap:round;stroke-linejoin:round" d="%s" inkscape:label="part %d" '
                     'sodipodi:nodetypes="ccc"/>' % (k, i, random.randint(0, 0xFFFFFF), d, i))
    layers.append('<g inkscape:groupmode="layer" id="layer%d" inkscape:label="Layer %d">\n%s\n</g>' %
                  (k, k, "\n".join(parts)))
with open(f"{work}/editor.svg", "w") as out:
    out.write('<svg xmlns="http://www.w3.org/2000/svg" '
              'xmlns:inkscape="http://www.inkscape.org/namespaces/inkscape" '
              'xmlns:sodipodi="http://sodipodi.sourceforge.net/DTD/sodipodi-0.dtd" '
              'width="1000" height="1000" viewBox="0 0 1000 1000">\n' + "\n".join(layers) + "\n</svg>\n")


def arcs(pairs):
    return " ".join("M%d %d A%d %d 0 1 1 %d %d A%d %d 0 1 1 %d %d" %
                    (random.randint(0, 100), random.randint(0, 100), random.randint(50, 60),
                     random.randint(50, 60), random.randint(0, 100), random.randint(0, 100),
                     random.randint(50, 60), random.randint(50, 60), random.randint(0, 100),
                     random.randint(0, 100)) for _ in range(pairs))


write("arcs100", "0 0 100 100", path(arcs(100)))
write("arcs400", "0 0 100 100", path(arcs(400)))
write("arcs_large", "0 0 100 100",
      path("M0 0 " + " ".join("A%d %d 0 1 1 %d %d" % (random.randint(1, 9), random.randint(1, 9),
                                                       random.randint(0, 99), random.randint(0, 99))
                              for _ in range(480000))))
write("cubics10", "0 0 100 100", path(" ".join("M0 0 C9e30 0 -9e30 9e30 1 1" for _ in range(10))))
write("cubics100", "0 0 100 100", path(" ".join("M0 0 C9e30 0 -9e30 9e30 1 1" for _ in range(100))))
# The points of a retraced curve lie on one another; so do those of steps of a thousandth of a
# unit beside a line that makes them smaller than a pixel.
write("retrace", "0 0 100 100", path("M0 0 " + "C 1e3 -1e3 -1e3 1e3 1 1 " * 20000))
write("jitter", "0 0 1000 1000",
      '<line x2="1000" stroke="#ff0000"/>' + path("M0 0l" + ".001 0-.001 0 " * 25000))
rules = "".join(".c%d{stroke:#%06x}\n" % (i, random.randint(0, 0xFFFFFF)) for i in range(200000))
write("classes", "0 0 100 100", "<style>" + rules + "</style>" +
      "".join('<path class="c%d" fill="none" d="M%d %d h5"/>' % (random.randint(0, 199999), i, i)
              for i in range(90)))
