"""A PHP sample served as a web page: the bar sample runs under php's own
web server on the loopback; the page and its picture are fetched over HTTP,
the PNG decoded with PIL, the image map read with html.parser, and every
bar's area checked against the bar drawn there.

usage: php_web_check.py PHP MODULE EXAMPLES_DIR"""
import html.parser
import io
import os
import re
import shutil
import socket
import subprocess
import sys
import tempfile
import time
import urllib.error
import urllib.request

from PIL import Image

php, module, examples = sys.argv[1], os.path.realpath(sys.argv[2]), sys.argv[3]

# The sample's own figures, written out here: name -> (colour, values).
STACKED = {"Hardware": (0x3366CC, [42, 48, 51, 60]), "Software": (0x66AAEE, [25, 31, 38, 44]),
           "Services": (0xEE9944, [12, 15, 14, 21])}
QUARTERS = ["Q1", "Q2", "Q3", "Q4"]
# The stacked chart's y axis runs 0 to 140 over its 200-pixel plot area.
STACKED_PIXELS_PER_UNIT = 200 / 140
SECOND_CHART_X = 395  # where the 3D chart sits on the page

failures = []
passed = 0


def check(name, ok, detail=""):
    global passed
    if ok:
        passed += 1
    else:
        failures.append("%s %s" % (name, detail))


class PageReader(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.images, self.areas = [], []

    def handle_starttag(self, tag, attrs):
        if tag == "img":
            self.images.append(dict(attrs))
        elif tag == "area":
            self.areas.append(dict(attrs))


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def fetch(url):
    with urllib.request.urlopen(url, timeout=30) as response:
        return response.status, response.headers.get("Content-Type", ""), response.read()


def serve(root):
    """Starts php -S on a free loopback port; returns the process and the
    base URL once it answers."""
    for _ in range(5):
        port = free_port()
        server = subprocess.Popen([php, "-n", "-d", "extension=" + module, "-S", "127.0.0.1:%d" % port, "-t", root],
                                  stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        base = "http://127.0.0.1:%d/" % port
        for _ in range(100):
            if server.poll() is not None:
                break
            try:
                with socket.create_connection(("127.0.0.1", port), timeout=1):
                    return server, base
            except OSError:
                time.sleep(0.05)
        server.kill()
        server.wait()
    raise RuntimeError("php -S did not start")


with tempfile.TemporaryDirectory() as root:
    for name in ("bar_sample.php", "sample_page.inc"):
        shutil.copy(os.path.join(examples, name), root)
    server, base = serve(root)
    try:
        status, _, page = fetch(base + "bar_sample.php")
        check("page status", status == 200, status)
        reader = PageReader()
        reader.feed(page.decode("utf-8"))
        check("one picture", len(reader.images) == 1, reader.images)
        picture_url = base + reader.images[0]["src"]
        status, content_type, picture = fetch(picture_url)
        check("picture type", status == 200 and content_type.startswith("image/png"), (status, content_type))
    finally:
        server.terminate()
        server.wait(timeout=30)

image = Image.open(io.BytesIO(picture)).convert("RGB")
check("picture size", image.size == (780, 310), image.size)


def rgb(color):
    return ((color >> 16) & 0xFF, (color >> 8) & 0xFF, color & 0xFF)


# Each area's title is "<data set> <quarter>: <value>"; one area per bar.
title = re.compile(r"^(\w+) (Q\d): (\d+)$")
seen = {"stacked": set(), "3d": set()}
for area in reader.areas:
    m = title.match(area.get("title", ""))
    if not m:
        failures.append("area without a bar title: %r" % area)
        continue
    name, quarter, value = m.group(1), m.group(2), int(m.group(3))
    color, values = STACKED[name]
    check("value of %s %s" % (name, quarter), values[QUARTERS.index(quarter)] == value, value)
    numbers = [int(v) for v in area["coords"].split(",")]
    xs, ys = numbers[0::2], numbers[1::2]
    left, right, top, bottom = min(xs), max(xs), min(ys), max(ys)
    chart = "3d" if left >= SECOND_CHART_X else "stacked"
    seen[chart].add((name, quarter))
    if chart == "stacked":
        check("stacked area is a rectangle", area.get("shape") == "rect", area)
        # The segment's height follows its value on the axis.
        height = bottom - top
        expected = value * STACKED_PIXELS_PER_UNIT
        check("height of %s %s" % (name, quarter), abs(height - expected) <= 2, (height, expected))
        # Inside the area, clear of the centred label: the bar's colour.
        inside = (left + 4, (top + bottom) // 2)
    else:
        # A 3D bar's area holds its front face at the lower left; its top
        # and side lie up and to the right.
        inside = (left + 4, bottom - 4)
    check("colour inside %s %s (%s)" % (name, quarter, chart), image.getpixel(inside) == rgb(color),
          (inside, image.getpixel(inside)))
    # Just left of the area is no longer the bar.
    outside = (left - 3, inside[1])
    check("edge of %s %s (%s)" % (name, quarter, chart), image.getpixel(outside) != rgb(color),
          (outside, image.getpixel(outside)))

every_bar = {(n, q) for n in STACKED for q in QUARTERS}
check("every stacked bar has its area", seen["stacked"] == every_bar, sorted(every_bar - seen["stacked"]))
check("every 3D bar has its area", seen["3d"] == every_bar, sorted(every_bar - seen["3d"]))

for f in failures:
    print(f)
print("%d passed, %d failed" % (passed, len(failures)))
sys.exit(1 if failures else 0)
