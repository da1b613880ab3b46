"""Writes the gallery's index page: every picture the samples wrote, under
the name of each chart type its sample shows, beside its source file.

A sample names its chart types in its opening comment, on a line
"Chart types: line, scatter"; a sample without one is listed under "Other".
The manifest has one line per picture: the sample's source file (relative
to the repository), a tab, and the picture's file name in the gallery.

usage: gallery_index.py REPOSITORY MANIFEST GALLERY_DIR
"""
import html
import os
import re
import sys
from collections import defaultdict

TYPES_LINE = re.compile(r"^\W*Chart types?:\s*(.+?)\s*(\*/)?\s*$", re.IGNORECASE)


def chart_types(source):
    """The chart types a sample's opening comment names, in its order."""
    with open(source, encoding="utf-8", errors="replace") as f:
        for number, line in enumerate(f):
            if number >= 40:
                break
            m = TYPES_LINE.match(line)
            if m:
                names = [t.strip().rstrip(".") for t in m.group(1).split(",")]
                return [n[:1].upper() + n[1:] for n in names if n]
    return []


def main():
    repository, manifest, gallery = sys.argv[1:4]
    by_type = defaultdict(list)
    with open(manifest, encoding="utf-8") as f:
        entries = [line.rstrip("\n").split("\t") for line in f if "\t" in line]
    for source, picture in entries:
        types = chart_types(os.path.join(repository, source)) or ["Other"]
        for t in types:
            if (source, picture) not in by_type[t]:
                by_type[t].append((source, picture))

    # Chart types in name order, "Other" last.
    order = sorted(t for t in by_type if t != "Other") + (["Other"] if "Other" in by_type else [])
    out = ["<!DOCTYPE html>", '<html><head><meta charset="utf-8"><title>Plotwright gallery</title>',
           "<style>body{font-family:sans-serif;margin:2em}figure{display:inline-block;margin:0 2em 2em 0;"
           "vertical-align:top}img{max-width:640px;border:1px solid #ccc}figcaption{font-size:90%}"
           "nav a{margin-right:1em}</style></head><body>", "<h1>Plotwright gallery</h1>", "<nav>"]
    out += ['<a href="#%s">%s</a>' % (html.escape(anchor(t)), html.escape(t)) for t in order]
    out.append("</nav>")
    for t in order:
        out.append('<h2 id="%s">%s</h2>' % (html.escape(anchor(t)), html.escape(t)))
        for source, picture in sorted(by_type[t], key=lambda e: (e[0], e[1])):
            stem = os.path.splitext(picture)[0]
            links = ['<a href="%s">%s</a>' % (html.escape(stem + ext), ext[1:].upper())
                     for ext in (".svg", ".html") if os.path.exists(os.path.join(gallery, stem + ext))]
            source_link = os.path.relpath(os.path.join(repository, source), gallery)
            out.append('<figure><img src="%s" alt="%s"><figcaption>%s &mdash; source: <a href="%s">%s</a>%s'
                       "</figcaption></figure>" % (
                           html.escape(picture), html.escape(stem), html.escape(picture),
                           html.escape(source_link), html.escape(source),
                           (" &mdash; " + " ".join(links)) if links else ""))
    out.append("</body></html>")
    with open(os.path.join(gallery, "index.html"), "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")
    print("gallery index: %d pictures under %d chart types" % (len(entries), len(order)))


def anchor(name):
    return re.sub(r"[^a-z0-9]+", "-", name.lower()).strip("-")


if __name__ == "__main__":
    main()
