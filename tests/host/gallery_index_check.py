"""The gallery's index page, built by scripts/gallery_index.py from samples
made up here: each picture appears under every chart type its sample names,
beside its source file; a sample that names none is listed under "Other";
the SVG and HTML links appear only where those files exist. The page is
read back with html.parser."""
import os
import subprocess
import sys
import tempfile
from html.parser import HTMLParser

script = sys.argv[1]


class Sections(HTMLParser):
    """Chart type heading -> [(picture, source link, other links)]."""

    def __init__(self):
        super().__init__()
        self.sections, self.current, self.in_h2, self.figure = {}, None, False, None

    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        if tag == "h2":
            self.in_h2 = True
        elif tag == "figure":
            self.figure = {"img": None, "links": []}
        elif tag == "img" and self.figure is not None:
            self.figure["img"] = a["src"]
        elif tag == "a" and self.figure is not None:
            self.figure["links"].append(a["href"])

    def handle_endtag(self, tag):
        if tag == "h2":
            self.in_h2 = False
        elif tag == "figure":
            self.sections[self.current].append(self.figure)
            self.figure = None

    def handle_data(self, data):
        if self.in_h2:
            self.current = data.strip()
            self.sections[self.current] = []


failures = []
with tempfile.TemporaryDirectory() as repo:
    os.makedirs(os.path.join(repo, "examples"))
    gallery = os.path.join(repo, "gallery")
    os.makedirs(gallery)
    sources = {
        "examples/line_sample.c": "/* Lines.\n * Chart types: line, scatter */\nint main(void) { return 0; }\n",
        "examples/pie_sample.php": "<?php\n// Pies.\n// Chart types: pie\n",
        "examples/plain_sample.c": "/* No chart types named. */\n",
    }
    for name, text in sources.items():
        with open(os.path.join(repo, name), "w") as f:
            f.write(text)
    pictures = {"line_sample": (".png", ".svg", ".html"), "pie_php": (".png",), "plain_sample": (".png", ".svg")}
    for stem, extensions in pictures.items():
        for ext in extensions:
            open(os.path.join(gallery, stem + ext), "w").close()
    manifest = os.path.join(repo, "manifest")
    with open(manifest, "w") as f:
        f.write("examples/line_sample.c\tline_sample.png\nexamples/pie_sample.php\tpie_php.png\n"
                "examples/plain_sample.c\tplain_sample.png\n")
    subprocess.run([sys.executable, script, repo, manifest, gallery], check=True, capture_output=True)
    page = Sections()
    with open(os.path.join(gallery, "index.html")) as f:
        page.feed(f.read())

expected = {
    "Line": [("line_sample.png", "../examples/line_sample.c", ["line_sample.svg", "line_sample.html"])],
    "Scatter": [("line_sample.png", "../examples/line_sample.c", ["line_sample.svg", "line_sample.html"])],
    "Pie": [("pie_php.png", "../examples/pie_sample.php", [])],
    "Other": [("plain_sample.png", "../examples/plain_sample.c", ["plain_sample.svg"])],
}
passed = 0
if list(page.sections) != ["Line", "Pie", "Scatter", "Other"]:
    failures.append("sections %r" % list(page.sections))
for section, figures in expected.items():
    got = [(f["img"], f["links"][0] if f["links"] else None, f["links"][1:]) for f in page.sections.get(section, [])]
    if got == figures:
        passed += 1
    else:
        failures.append("%s: %r, expected %r" % (section, got, figures))
for f in failures:
    print(f)
print("%d passed, %d failed" % (passed, len(failures)))
sys.exit(1 if failures else 0)
