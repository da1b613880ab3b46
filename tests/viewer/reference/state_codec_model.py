"""A stand-in for the web viewer's state text, written from its description
rather than from the library: attributes are {key: ("N", float) or
("T", bytes)} with bytes keys; texts are bytes."""
import math
import re

NUMERIC_SEP, NAMED_SEP = b"\x1e", b"\x1f"
NO_VALUE = 1.7e308


def is_numeric(key):
    return key[:1].isdigit()


def is_control(key):
    return key.startswith(b":")


def escape_html(text):
    return text.replace(b"&", b"&amp;").replace(b"'", b"&#39;")


def escape_script(text):
    out = bytearray()
    for c in text:
        if c < 0x20 or c in b'\\"<>':
            out += b"\\x%02x" % c
        else:
            out.append(c)
    return bytes(out)


def no_escape(text):
    return text


def record(key, value, escape):
    kind, v = value
    if kind == "N":
        return escape(key) + b"*" + escape(b"%.20g" % v)
    if not v:
        return None
    return escape(key) + b"**" + escape(v)


def encode(attributes, escape=no_escape):
    out, written = b"", 0
    for key in sorted(k for k in attributes if is_numeric(k)):
        r = record(key, attributes[key], escape)
        if r is None:
            continue
        out += (NUMERIC_SEP if written else b"") + r
        written += 1
    if written == len(attributes):
        return out
    out += (NUMERIC_SEP if written else b"") + b"24**"
    named = [record(k, attributes[k], escape) for k in sorted(attributes)
             if not is_control(k) and not is_numeric(k)]
    return out + NAMED_SEP.join(r for r in named if r is not None)


def c_int(text):
    """The base-10 integer at the start of text, as strtol reads it, held
    within 32 bits."""
    m = re.match(rb"[ \t\n\v\f\r]*([+-]?)(\d*)", text)
    value = int(m.group(2) or b"0") * (-1 if m.group(1) == b"-" else 1)
    return max(-2**31, min(value, 2**31 - 1))


NUMBER_PREFIX = re.compile(
    rb"[ \t\n\v\f\r]*([+-]?(?:(?:\d+\.?\d*|\.\d+)(?:[eE][+-]?\d+)?|inf(?:inity)?|nan))", re.IGNORECASE)


def c_atof(text):
    m = NUMBER_PREFIX.match(text)
    return float(m.group(1)) if m else 0.0


def decode(text):
    """The non-control attributes a posted state holds. Records naming a
    control attribute, the never-posted key 23 and numbers that are not
    finite are skipped; a key keeps its first value."""
    attributes, pos, n = {}, 0, len(text)
    while pos < n:
        ends = [i for i in (text.find(NUMERIC_SEP, pos), text.find(NAMED_SEP, pos)) if i >= 0]
        end = min(ends) if ends else n
        rec = text[pos:end]
        star = rec.find(b"*")
        if star <= 0 or len(rec) - star < 2:
            pos = end + 1
            continue
        key, k = rec[:star], c_int(rec[:star])
        if k == 24:
            pos += star + 2
            continue
        pos = end + 1
        if k == 23 or is_control(key) or key in attributes:
            continue
        if rec[star + 1:star + 2] != b"*":
            v = c_atof(rec[star + 1:])
            if math.isfinite(v) and v != NO_VALUE:
                attributes[key] = ("N", v)
        elif rec[star + 2:]:
            attributes[key] = ("T", rec[star + 2:])
    return attributes
