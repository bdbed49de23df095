#!/usr/bin/env python3
"""Draws Zarventa's own icons into the PNG files beside this script.

Each picture is a list of shapes laid on the pixel grid, filled front to back and
smoothed by 8 x 8 samples per pixel, so edges on whole pixels stay sharp at 16 x 16.
Standard library only; run it again after changing a picture and commit the PNGs.
"""

import math
import os
import struct
import sys
import zlib

SAMPLES = 8


def rgba(hex_colour, alpha=255):
    v = int(hex_colour.lstrip("#"), 16)
    return ((v >> 16) & 255, (v >> 8) & 255, v & 255, alpha)


class vertical:
    """A colour that runs from `top` at y0 to `bottom` at y1."""

    def __init__(self, top, bottom, y0, y1):
        self.top, self.bottom, self.y0, self.y1 = top, bottom, y0, y1

    def __call__(self, _x, y):
        a, b = rgba(self.top), rgba(self.bottom)
        t = min(1.0, max(0.0, (y - self.y0) / max(1e-9, self.y1 - self.y0)))
        return tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(4))


class Shape:
    def __init__(self, colour):
        self.fill = colour
        self.colour = colour if callable(colour) else (lambda _x, _y, c=colour: c)

    def svg_fill(self, gradients):
        """The fill attributes; a gradient is added to `gradients` as it is first used."""
        f = self.fill
        if isinstance(f, vertical):
            gid = "g%d" % len(gradients)
            gradients.append(
                '<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="0" y1="%g" x2="0" y2="%g">'
                '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>'
                % (gid, f.y0, f.y1, f.top, f.bottom))
            return 'fill="url(#%s)"' % gid
        r, g, b, a = f
        attrs = 'fill="#%02x%02x%02x"' % (r, g, b)
        return attrs + (' fill-opacity="%.3g"' % (a / 255) if a < 255 else "")


class Rect(Shape):
    def __init__(self, x0, y0, x1, y1, colour, radius=0.0):
        super().__init__(colour)
        self.x0, self.y0, self.x1, self.y1, self.r = x0, y0, x1, y1, radius

    def contains(self, x, y):
        if not (self.x0 <= x < self.x1 and self.y0 <= y < self.y1):
            return False
        r = self.r
        if r <= 0:
            return True
        cx = min(max(x, self.x0 + r), self.x1 - r)
        cy = min(max(y, self.y0 + r), self.y1 - r)
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r

    def svg(self, gradients):
        return '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" %s/>' % (
            self.x0, self.y0, self.x1 - self.x0, self.y1 - self.y0, self.r, self.svg_fill(gradients))


class Circle(Shape):
    def __init__(self, cx, cy, r, colour):
        super().__init__(colour)
        self.cx, self.cy, self.r = cx, cy, r

    def contains(self, x, y):
        return (x - self.cx) ** 2 + (y - self.cy) ** 2 <= self.r ** 2

    def svg(self, gradients):
        return '<circle cx="%g" cy="%g" r="%g" %s/>' % (self.cx, self.cy, self.r, self.svg_fill(gradients))


class Bar(Shape):
    """A straight stroke of width w between two points, with square ends cut flat."""

    def __init__(self, x0, y0, x1, y1, w, colour):
        super().__init__(colour)
        self.p, self.q, self.w = (x0, y0), (x1, y1), w

    def contains(self, x, y):
        (x0, y0), (x1, y1) = self.p, self.q
        dx, dy = x1 - x0, y1 - y0
        length = math.hypot(dx, dy)
        along = ((x - x0) * dx + (y - y0) * dy) / length
        across = abs((x - x0) * dy - (y - y0) * dx) / length
        return 0 <= along <= length and across <= self.w / 2

    def svg(self, gradients):
        (x0, y0), (x1, y1) = self.p, self.q
        length = math.hypot(x1 - x0, y1 - y0)
        nx, ny = -(y1 - y0) / length * self.w / 2, (x1 - x0) / length * self.w / 2
        corners = [(x0 + nx, y0 + ny), (x1 + nx, y1 + ny), (x1 - nx, y1 - ny), (x0 - nx, y0 - ny)]
        return Polygon(corners, self.fill).svg(gradients)


class Polygon(Shape):
    def __init__(self, points, colour):
        super().__init__(colour)
        self.points = points

    def contains(self, x, y):
        inside = False
        pts = self.points
        for i in range(len(pts)):
            (xa, ya), (xb, yb) = pts[i], pts[(i + 1) % len(pts)]
            if (ya > y) != (yb > y) and x < xa + (y - ya) * (xb - xa) / (yb - ya):
                inside = not inside
        return inside

    def svg(self, gradients):
        points = " ".join("%g,%g" % p for p in self.points)
        return '<polygon points="%s" %s/>' % (points, self.svg_fill(gradients))


def render(size, shapes):
    """Shapes are listed back to front; returns rows of straight RGBA tuples."""
    rows = []
    offsets = [(k + 0.5) / SAMPLES for k in range(SAMPLES)]
    for py in range(size):
        row = []
        for px in range(size):
            acc = [0.0, 0.0, 0.0, 0.0]  # premultiplied
            for oy in offsets:
                for ox in offsets:
                    x, y = px + ox, py + oy
                    r = g = b = a = 0.0
                    for shape in shapes:  # "over", back to front
                        if shape.contains(x, y):
                            cr, cg, cb, ca = shape.colour(x, y)
                            f = ca / 255.0
                            r = cr * f + r * (1 - f)
                            g = cg * f + g * (1 - f)
                            b = cb * f + b * (1 - f)
                            a = f + a * (1 - f)
                    acc[0] += r
                    acc[1] += g
                    acc[2] += b
                    acc[3] += a
            n = SAMPLES * SAMPLES
            alpha = acc[3] / n
            if alpha <= 0:
                row.append((0, 0, 0, 0))
            else:
                row.append(tuple(round(acc[i] / n / alpha) for i in range(3)) + (round(alpha * 255),))
        rows.append(row)
    return rows


def write_png(path, rows):
    height, width = len(rows), len(rows[0])
    raw = b"".join(b"\0" + bytes(c for px in row for c in px) for row in rows)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def write_svg(path, size, shapes):
    """The same shapes as a scalable picture, for the hicolor theme's scalable size."""
    gradients = []
    body = [shape.svg(gradients) for shape in shapes]
    lines = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
             % (size, size, size, size)]
    if gradients:
        lines.append("<defs>" + "".join(gradients) + "</defs>")
    lines += body + ["</svg>"]
    with open(path, "w", encoding="ascii") as f:
        f.write("\n".join(lines) + "\n")


# ---- the pictures ------------------------------------------------------------------

RED = "#d81e1e"
FRAME = "#5f6670"
FRAME_DARK = "#3f454d"
CLIENT = "#ffffff"


def no_entry(n):
    """SUBICON1: a red ring on white, crossed by a red diagonal bar."""
    c = n / 2
    ring = 2.0 if n <= 16 else 3.5
    outer = c - 0.5 if n <= 16 else c - 1
    inner = outer - ring
    bar = ring
    d = inner / math.sqrt(2) + 0.2  # the bar ends inside the ring
    return [
        Circle(c, c, outer + 0.6, rgba("#7a0000", 90)),  # a faint edge on light and dark
        Circle(c, c, outer, rgba(RED)),
        Circle(c, c, inner, rgba(CLIENT)),
        Bar(c - d, c - d, c + d, c + d, bar, rgba(RED)),
    ]


def app_window(x0, y0, x1, y1, title_top, title_bottom, title_rows, buttons=True):
    """A window on whole pixels: frame, title bar, white client area."""
    shapes = [
        Rect(x0, y0, x1, y1, rgba(FRAME_DARK)),
        Rect(x0, y0, x1 - 1, y1 - 1, rgba(FRAME)),
        Rect(x0 + 1, y0 + 1, x1 - 1, y0 + 1 + title_rows,
             vertical(title_top, title_bottom, y0 + 1, y0 + 1 + title_rows)),
        Rect(x0 + 1, y0 + 1 + title_rows, x1 - 1, y1 - 1, rgba(CLIENT)),
    ]
    if buttons and title_rows >= 4:
        box = title_rows - 2
        for k in range(3):
            bx = x1 - 2 - (k + 1) * (box + 1)
            shapes.append(Rect(bx, y0 + 2, bx + box, y0 + 2 + box, rgba("#f4f8fc")))
    return shapes


def generic_window(n):
    """SUBICON2: grey frame, light-blue title bar, white client area."""
    if n <= 16:
        return app_window(0, 2, 16, 14, "#bfe0ff", "#8cc4f4", 3)
    return app_window(1, 4, 31, 28, "#c6e4ff", "#86c0f2", 6)


def tree_item(n):
    """The placeholder of an item node: a plain window with an active, deeper title."""
    return app_window(0, 2, 16, 14, "#5b9be6", "#2f6fc4", 3)


def tree_group(n):
    """A yellow folder with an application window in front of it."""
    folder_light, folder_dark, folder_edge = "#ffe27a", "#f2be2e", "#b58612"
    return [
        # the folder: its tab, its back, then its front face, open to the right
        Rect(0, 1, 7, 4, rgba(folder_edge), radius=1),
        Rect(1, 2, 6, 4, rgba(folder_dark)),
        Rect(0, 3, 15, 14, rgba(folder_edge)),
        Rect(1, 4, 14, 13, vertical(folder_light, folder_dark, 4, 13)),
        # the window in front of it, down and to the right
        *app_window(6, 7, 16, 16, "#5b9be6", "#2f6fc4", 2, buttons=False),
    ]


def main_icon(n):
    """The application emblem: a window listing programs, with a green "run" badge."""
    u = n / 16.0

    def px(v):
        return round(v * u)

    wx0, wy0, wx1, wy1 = 0, px(1), px(14), px(13)
    title_rows = max(2, px(3) - 1)
    shapes = app_window(wx0, wy0, wx1, wy1, "#5b9be6", "#2f6fc4", title_rows, buttons=n >= 32)
    # the list of programs in the client area
    top = wy0 + 1 + title_rows + max(1, px(1) - 1)
    step = max(2, px(2))
    bar = max(1, px(1))
    for k in range(3):
        y = top + k * step
        if y + bar > wy1 - 1:
            break
        shapes.append(Rect(wx0 + max(2, px(1.5)), y, wx0 + max(3, px(2.5)), y + bar, rgba("#2f6fc4")))
        shapes.append(Rect(wx0 + max(4, px(3.5)), y, px(8.5), y + bar, rgba("#9aa6b4")))
    # the badge: white edge, green disc, white triangle pointing right
    cx, cy = n * 11.0 / 16, n * 11.0 / 16
    r = n * 5.0 / 16
    if n <= 16:  # larger at the smallest size, so that the triangle still reads
        cx, cy, r = 10.5, 10.5, 5.5
    edge = max(1.0, n / 32)
    shapes += [
        Circle(cx, cy, r, rgba("#ffffff")),
        Circle(cx, cy, r - edge, vertical("#52c768", "#1e8a34", cy - r, cy + r)),
        Polygon([(cx - r * 0.32, cy - r * 0.52), (cx + r * 0.56, cy), (cx - r * 0.32, cy + r * 0.52)],
                rgba("#ffffff")),
    ]
    return shapes


PICTURES = [
    ("SUBICON1.png", 16, no_entry),
    ("SUBICON1_32.png", 32, no_entry),
    ("SUBICON2.png", 32, generic_window),
    ("SUBICON2_16.png", 16, generic_window),
    ("tree_group.png", 16, tree_group),
    ("tree_item.png", 16, tree_item),
    ("MAINICON.png", 32, main_icon),
    ("MAINICON_16.png", 16, main_icon),
    ("MAINICON_48.png", 48, main_icon),
    ("MAINICON_64.png", 64, main_icon),
]

SCALABLE = [
    ("MAINICON.svg", 64, main_icon),
]


def main():
    folder = os.path.dirname(os.path.abspath(__file__))
    wanted = set(sys.argv[1:])
    for name, size, draw in PICTURES:
        if wanted and name not in wanted:
            continue
        write_png(os.path.join(folder, name), render(size, draw(size)))
        print(name, size)
    for name, size, draw in SCALABLE:
        if wanted and name not in wanted:
            continue
        write_svg(os.path.join(folder, name), size, draw(size))
        print(name, "scalable")


if __name__ == "__main__":
    main()
