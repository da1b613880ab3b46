// The slot, sub-bar and segment arithmetic of bar layers redone in Python
// from its description, painting flat bars (a border of one colour around
// each rectangle) into a grid of the chart's size; prints the rows of the
// plot's interior as hex colours. The tests compare our PNG with it.
#pragma once

namespace bartest {

// Reads its JSON settings from the file named by the first argument, and n must be at least 1.
// With n = 4, a 200 pixel axis, gap 0.25, sub-gap 0.2 and two groups, a slot is int(0.75 * 200 /
// 4) = 37 wide, each sub-bar int(37 / 2.2) = 16 and the space between them 5. A negative gap whose
// slot fills the whole step makes bars touch: neighbours then end on the same midpoint pixel, so
// borders overlap. rnd rounds halves up while tdiv truncates toward zero; swapping them would move
// edges by a pixel. Segments stack outward from the clamped zero line.
inline const char* const kSlotOracle = R"PY(
import json, math, sys

cfg = json.load(open(sys.argv[1]))
W, H = cfg["width"], cfg["height"]
PL, PT, PW, PH = cfg["plot"]
swap = cfg["swap"]
left, top, width, height = (PT, PL, PH, PW) if swap else (PL, PT, PW, PH)
n = cfg["n"]
ymin, ymax = cfg["yrange"]
NOVALUE = 1.7e308
TOUCH = -1.7e-100
border = cfg["border"]

def rnd(v):
    return math.floor(v + 0.5)

def tdiv(a, b):  # integer division toward zero
    q = abs(a) // abs(b)
    return q if (a >= 0) == (b > 0) else -q

def X(v):  # indented x axis over the indexes 0 .. n-1
    off = width * (v + 0.5) / n
    return left + width - off if swap else left + off

def Y(v):
    off = (v - ymin) / (ymax - ymin) * height
    return top + off if swap else top + height - off

# The layer's state after the calls.
bar_gap, sub_gap, bar_w, sub_w, first_on_top = 0.25, 0.2, 0, 0, False
for call in cfg["calls"]:
    if call[0] == "gap":
        bar_gap = call[1]
        if call[2] != NOVALUE:
            sub_gap = call[2]
    elif call[0] == "width":
        bar_w, bar_gap, sub_w = call[1], NOVALUE, call[2]
        if call[2] > 0:
            sub_gap = NOVALUE
    elif call[0] == "overlap":
        sub_gap, first_on_top = -call[1], call[2]

def gap(g):
    return 0.0 if isinstance(g, float) and math.isnan(g) else g

method = cfg["method"]
sets = cfg["dataSets"]
groups = cfg["groups"]
m = len(sets) if method == 3 else groups

f = abs(rnd(X(n - 1 + 0.5)) - rnd(X(-0.5)))
touch = False
if bar_gap != NOVALUE:
    g = gap(bar_gap)
    d = max(1, int((1 - g) * f / n))
    touch = g < 0 and d == f // n
else:
    d = bar_w
d = max(d, 1)
w, sub_touch = sub_w, False
sg = gap(sub_gap)
if sub_gap != NOVALUE:
    w = max(1, int(d / ((m - 1) * sg + m)))
    sub_touch = sg < 0 and w == d // m
s = 0
if m > 1 and sg != 0:
    s = int((d - m * w) / (m - 1))
split = touch or sub_touch

grid = [[0xFFFFFF] * W for _ in range(H)]

def rect(x1, y1, x2, y2, fill):
    x1, x2 = sorted((x1, x2))
    y1, y2 = sorted((y1, y2))
    for y in range(max(y1, 0), min(y2, H - 1) + 1):
        for x in range(max(x1, 0), min(x2, W - 1) + 1):
            edge = x in (x1, x2) or y in (y1, y2)
            grid[y][x] = border if edge else fill

def clamp_along(p):
    r = rnd(p)
    return min(max(r, -1), (W if swap else H) + 1)

def draw_bar(x0, x1, records):
    base = min(max(Y(0), top), top + height)
    lo_end = hi_end = base
    segs = []
    for value, p, color in records:
        if p <= (lo_end + hi_end) / 2:
            if p != lo_end:
                segs.append((clamp_along(lo_end), clamp_along(p), color))
            lo_end = p
        else:
            if p != hi_end:
                segs.append((clamp_along(hi_end), clamp_along(p), color))
            hi_end = p
    segs.sort(key=lambda s: s[0] + s[1])
    if not swap:
        segs.reverse()
    if not segs and clamp_along(lo_end) == clamp_along(hi_end):
        segs = [(clamp_along(lo_end), clamp_along(lo_end), records[0][2])]
    for a, b, color in segs:
        if swap:
            rect(b, x0, a, x1, color)
        else:
            rect(x0, b, x1, a, color)

def records_of(first, end, h):
    recs = []
    if method in (1, 3):
        pos = neg = 0.0
        for i in range(first, end):
            v = sets[i]["values"][h] if h < len(sets[i]["values"]) else NOVALUE
            if v == NOVALUE:
                continue
            if v >= 0:
                pos += v
                recs.append((v, Y(pos), sets[i]["color"]))
            else:
                neg += v
                recs.append((v, Y(neg), sets[i]["color"]))
    elif method == 4:
        vals = [(sets[i]["values"][h], sets[i]["color"]) for i in range(first, end)]
        vals = [(v, c) for v, c in vals if v != NOVALUE]
        total = sum(abs(v) for v, _ in vals)
        zeros = sum(1 for v, _ in vals if v == 0)
        acc, k = 0.0, 0
        for v, c in vals:
            if total > 0:
                acc += abs(v)
                position = acc / total * 100
            elif zeros > 0:
                k += 1
                position = 100 * k / zeros
            else:
                position = 100
            recs.append((v, Y(position), c))
    else:
        for i in range(first, end):
            v = sets[i]["values"][h]
            if v != NOVALUE:
                recs.append((v, Y(v), sets[i]["color"]))
        recs.sort(key=lambda r: abs(r[0]))
    return recs

for h in range(n):
    c = rnd(X(h))
    lo = c - d // 2
    hi = lo + d - 1
    if touch:
        if swap:
            lo, hi = hi, lo
        snap = d // 5
        if h - 1 >= 0:
            lo = tdiv(c + rnd(X(h - 1)), 2)
        elif (lo - left < snap) if not swap else (left + width - lo < snap):
            lo = left + width if swap else left
        if h + 1 < n:
            hi = tdiv(c + rnd(X(h + 1)), 2)
        elif (left + width - hi < snap) if not swap else (hi - left < snap):
            hi = left if swap else left + width
        lo, hi = min(lo, hi), max(lo, hi)
    F = hi - lo + 1
    if not split and m > 0:
        lo += tdiv(F - (m - 1) * s - m * w, 2)
    reverse = (first_on_top and sg != NOVALUE and sg < 0 and not split) != swap
    for k in range(m):
        t = m - 1 - k if reverse else k
        if method == 3:
            first, end = t, t + 1
        else:
            members = [i for i, ds in enumerate(sets) if ds["group"] == t]
            if not members:
                continue
            first, end = members[0], members[-1] + 1
        if split:
            at = t * F // m
            start = lo + at
            size = (t + 1) * F // m - at + 1 if t < m - 1 else F - at
        else:
            start, size = lo + t * (w + s), w
        recs = records_of(first, end, h)
        if not recs:
            continue
        a, b = start, start + size - 1
        if b < left or a > left + width:
            continue
        x0 = min(max(a, left), left + width)
        x1 = min(max(b, left), left + width)
        draw_bar(x0, x1, recs)

for y in range(PT + 1, PT + PH):
    print(" ".join("%06x" % grid[y][x] for x in range(PL + 1, PL + PW)))
)PY";

}  // namespace bartest
