"""A reference for the library's seeded random data, written from the
published ISAAC algorithm (16-word variant) and the data formulas, in plain
Python integers and floats."""
import math

MASK = 0xFFFFFFFF


class Isaac16:
    """ISAAC with RANDSIZL = 4: all result words seeded, randinit(flag=TRUE),
    words read from the end of each block like the published rand() macro."""

    SIZE = 16

    def __init__(self, seed):
        self.rsl = [seed & MASK] * self.SIZE
        self.mem = [0] * self.SIZE
        self.aa = self.bb = self.cc = 0
        self._randinit()

    @staticmethod
    def _mix(v):
        a, b, c, d, e, f, g, h = v
        a ^= (b << 11) & MASK; d = (d + a) & MASK; b = (b + c) & MASK
        b ^= c >> 2;           e = (e + b) & MASK; c = (c + d) & MASK
        c ^= (d << 8) & MASK;  f = (f + c) & MASK; d = (d + e) & MASK
        d ^= e >> 16;          g = (g + d) & MASK; e = (e + f) & MASK
        e ^= (f << 10) & MASK; h = (h + e) & MASK; f = (f + g) & MASK
        f ^= g >> 4;           a = (a + f) & MASK; g = (g + h) & MASK
        g ^= (h << 8) & MASK;  b = (b + g) & MASK; h = (h + a) & MASK
        h ^= a >> 9;           c = (c + h) & MASK; a = (a + b) & MASK
        return [a, b, c, d, e, f, g, h]

    def _randinit(self):
        v = [0x9E3779B9] * 8
        for _ in range(4):
            v = self._mix(v)
        for source in (self.rsl, self.mem):
            for i in range(0, self.SIZE, 8):
                v = [(v[j] + source[i + j]) & MASK for j in range(8)]
                v = self._mix(v)
                self.mem[i:i + 8] = v
        self._isaac()
        self.count = self.SIZE

    def _isaac(self):
        mm = self.mem
        half = self.SIZE // 2
        self.cc = (self.cc + 1) & MASK
        a, b = self.aa, (self.bb + self.cc) & MASK
        for i in range(self.SIZE):
            shift = i % 4
            if shift == 0:
                a ^= (a << 13) & MASK
            elif shift == 1:
                a ^= a >> 6
            elif shift == 2:
                a ^= (a << 2) & MASK
            else:
                a ^= a >> 16
            x = mm[i]
            a = (a + mm[(i + half) % self.SIZE]) & MASK
            # ind(mm, x) reads the word at byte offset x & ((SIZE - 1) << 2).
            y = (mm[(x & ((self.SIZE - 1) << 2)) >> 2] + a + b) & MASK
            mm[i] = y
            b = (mm[((y >> 4) & ((self.SIZE - 1) << 2)) >> 2] + x) & MASK
            self.rsl[i] = b
        self.aa, self.bb = a, b

    def word(self):
        if self.count == 0:
            self._isaac()
            self.count = self.SIZE
        self.count -= 1
        return self.rsl[self.count]

    def uniform(self):
        return self.word() / 4294967295.0


def seed_from_string(data):
    """data: bytes. A signed 64-bit shift-xor over the bytes taken as signed
    chars; the low 32 bits as a signed integer."""
    h = len(data)
    for byte in data:
        c = byte - 256 if byte >= 128 else byte
        shifted = (h << 5) & (2 ** 64 - 1)  # the bits shifted out are lost
        if shifted >= 2 ** 63:
            shifted -= 2 ** 64
        h = shifted ^ (h >> 27) ^ c  # >> on Python integers keeps the sign
    low = h & MASK
    return low - 2 ** 32 if low >= 2 ** 31 else low


def draw_within(candidate, lower, upper):
    value = 0.0
    for _ in range(10):
        value = candidate()
        if lower <= value <= upper:
            break
    if value < lower:
        return lower
    if value > upper:
        return upper
    return value


def round_price(v):
    if v >= 200:
        return math.floor(v + 0.5)
    if v >= 20:
        return math.floor(v * 10 + 0.5) / 10
    if v >= 2:
        return math.floor(v * 100 + 0.5) / 100
    return v


def uniform_column(rng, n, low, high):
    return [low + rng.uniform() * (high - low) for _ in range(n)]


def walk_column(rng, n, start, low, high, lower, upper):
    out, v = [], start
    for _ in range(n):
        out.append(v)
        v = draw_within(lambda: rng.uniform() * (high - low) + v + low, lower, upper)
    return out


def hloc_columns(rng, n, start, step_a, step_b, lower, upper):
    if lower == 1e-308:
        lower = step_b
    low, high = min(step_a, step_b), max(step_a, step_b)

    def draw(candidate):
        return round_price(draw_within(candidate, lower, upper))

    highs, lows, opens, closes = [], [], [], []
    o = start
    for _ in range(n):
        opens.append(o)
        close = draw(lambda: o + low + rng.uniform() * (high - low))
        closes.append(close)
        o = draw(lambda: close + low + rng.uniform() * (high - low))
        top, bottom = max(opens[-1], close), min(opens[-1], close)
        highs.append(draw(lambda: top + rng.uniform() * high))
        lows.append(draw(lambda: bottom + low + rng.uniform() * (0 - low)))
    return highs, lows, opens, closes
