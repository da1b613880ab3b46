"""Every PHP sample in examples/ through the real php8.2 CLI with the built
module, each in a folder of its own: it must end cleanly and write at least
one picture; every PNG it writes must decode (PIL), every SVG parse as XML,
and every HTML page name a picture that exists and hold a well-formed image
map (html.parser).

usage: php_samples_check.py PHP MODULE EXAMPLES_DIR"""
import glob
import html.parser
import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

from PIL import Image

php, module, examples = sys.argv[1], os.path.realpath(sys.argv[2]), os.path.realpath(sys.argv[3])
samples = sorted(glob.glob(os.path.join(examples, "*.php")))
failures = []
passed = 0


class PageReader(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.images, self.areas = [], []

    def handle_starttag(self, tag, attrs):
        if tag == "img":
            self.images.append(dict(attrs))
        elif tag == "area":
            self.areas.append(dict(attrs))


def check_outputs(name, folder):
    problems = []
    written = sorted(os.listdir(folder))
    pictures = [f for f in written if f.endswith((".png", ".svg"))]
    if not pictures:
        problems.append("no picture written")
    for f in written:
        path = os.path.join(folder, f)
        try:
            if f.endswith(".png"):
                with Image.open(path) as im:
                    im.load()
                    if im.size[0] < 50 or im.size[1] < 50:
                        problems.append("%s is only %dx%d" % (f, *im.size))
            elif f.endswith(".svg"):
                ET.parse(path)
            elif f.endswith(".html"):
                reader = PageReader()
                with open(path, encoding="utf-8") as page:
                    reader.feed(page.read())
                for img in reader.images:
                    if not os.path.exists(os.path.join(folder, img.get("src", ""))):
                        problems.append("%s shows %r, which was not written" % (f, img.get("src")))
                for area in reader.areas:
                    coords = area.get("coords", "").split(",")
                    if not area.get("shape") or not all(c.strip().lstrip("-").isdigit() for c in coords):
                        problems.append("%s has a malformed area %r" % (f, area))
                        break
        except Exception as e:  # noqa: BLE001 - any unreadable output is the sample's failure
            problems.append("%s does not read back: %r" % (f, e))
    return problems


if not samples:
    failures.append("no PHP samples in %s" % examples)
for sample in samples:
    name = os.path.basename(sample)
    with tempfile.TemporaryDirectory() as folder:
        p = subprocess.run([php, "-n", "-d", "extension=" + module, "-d", "display_errors=stderr",
                            "-d", "error_reporting=-1", sample], capture_output=True, text=True, cwd=folder,
                           timeout=300)
        problems = []
        if p.returncode != 0:
            problems.append("exit %d" % p.returncode)
        if p.stderr.strip():
            problems.append("stderr %r" % p.stderr.strip()[:500])
        problems += check_outputs(name, folder)
    if problems:
        failures.append("%s: %s" % (name, "; ".join(problems)))
    else:
        passed += 1

for f in failures:
    print(f)
print("%d passed, %d failed" % (passed, len(failures)))
sys.exit(1 if failures else 0)
