"""Reads what the web viewer writes the way a browser does: HTML through
html.parser, and quoted script strings through a small reader of the
JavaScript string-literal grammar."""
import json
from html.parser import HTMLParser


# Script calls whose string argument a dump also shows, read as a
# JavaScript engine reads it.
SCRIPT_STRINGS = [("decodeState", "decodeState("), ("msgBox", "msgBox("), ("loadMap", "loadMap(this, "),
                  ("src", "imgBuffer.src="), ("pending", "_pwvPendingMap[this.id] = ")]


class Dump(HTMLParser):
    """One line per start tag, end tag, comment and piece of text, values as
    JSON; then the script strings and JSON models found in attribute values,
    comments and script text, and the HTML map inside a PW_MAP comment."""

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.lines = []

    def scripts_in(self, text):
        for name, prefix in SCRIPT_STRINGS:
            if prefix in text:
                self.lines.append("js %s %s" % (name, json.dumps(string_after(text, prefix))))
        if "_chartModel=" in text:
            body = text.split("_chartModel=", 1)[1]
            body = body[:body.index(";")] if ";" in body else body
            self.lines.append("model " + json.dumps(json.loads(body)))

    def handle_starttag(self, tag, attrs):
        self.lines.append(" ".join([tag] + ["%s=%s" % (k, json.dumps(v)) for k, v in attrs]))
        for _, v in attrs:
            self.scripts_in(v or "")

    def handle_startendtag(self, tag, attrs):
        self.handle_starttag(tag, attrs)

    def handle_endtag(self, tag):
        self.lines.append("/" + tag)

    def handle_comment(self, data):
        self.lines.append("comment " + json.dumps(data))
        self.scripts_in(data)
        if data.startswith("PW_MAP ") and data.endswith(" PW_MAP"):
            self.lines += ["  " + line for line in dump(data[7:-7])]

    def handle_data(self, data):
        self.lines.append("data " + json.dumps(data))
        self.scripts_in(data)


def dump(html):
    d = Dump()
    d.feed(html)
    d.close()
    return d.lines


SIMPLE = {"n": "\n", "r": "\r", "t": "\t", "b": "\b", "f": "\f", "v": "\v", "0": "\0"}


def read_string(source, start):
    """The value of the string literal whose opening quote is at start, and
    the index behind its closing quote. A raw line break inside is an error,
    as in JavaScript."""
    quote, i, out = source[start], start + 1, []
    while True:
        c = source[i]
        if c == quote:
            return "".join(out), i + 1
        if c in "\n\r\u2028\u2029":
            raise ValueError("line break inside a string at %d" % i)
        if c != "\\":
            out.append(c)
            i += 1
            continue
        e = source[i + 1]
        if e == "x":
            out.append(chr(int(source[i + 2:i + 4], 16)))
            i += 4
        elif e == "u":
            out.append(chr(int(source[i + 2:i + 6], 16)))
            i += 6
        elif e in SIMPLE:
            out.append(SIMPLE[e])
            i += 2
        elif e in "\n\r":
            raise ValueError("line continuation at %d" % i)
        else:
            out.append(e)
            i += 2


def string_after(source, prefix):
    """The string literal that follows the first occurrence of prefix."""
    at = source.index(prefix) + len(prefix)
    return read_string(source, at)[0]
