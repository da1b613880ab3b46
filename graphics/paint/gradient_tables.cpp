#include "graphics/paint/gradient_tables.h"

#include "graphics/raster/fixed_point.h"

namespace ulm {

namespace {

constexpr uint32_t kTransparent = 0xff000000u;

// A Transparent end fades to the other end's hue, fully transparent.
void replaceTransparentEnds(uint32_t& a, uint32_t& e) {
    uint32_t a0 = a, e0 = e;
    if (a0 == kTransparent) a = (e0 & 0x00ffffffu) | kTransparent;
    if (e0 == kTransparent) e = (a0 & 0x00ffffffu) | kTransparent;
}

// Walks the segments of a (position, value) pair list the way every table
// is built: before entry j, when j is past the current segment's end and
// the list holds another pair, the next segment is taken (one per entry).
template <typename OnSegment, typename OnEntry>
void walkSegments(IntArray pairs, OnSegment onSegment, OnEntry onEntry) {
    int32_t pairCount = pairs.len / 2;
    int32_t endPair = -1;  // the pair that ends the current segment
    int64_t a = 0, e = -1;
    for (int j = 0; j < kGradientTableSize; ++j) {
        int32_t from = endPair < 0 ? 0 : endPair;
        if (j > e && from + 1 < pairCount) {
            a = pairs[2 * from];
            e = pairs[2 * from + 2];
            onSegment(2 * from + 1, 2 * from + 3);
            endPair = from + 1;
        }
        // Wide arithmetic: positions come from the caller unchecked.
        int64_t c = e - a > 1 ? e - a : 1;
        int64_t d = j - a;
        int64_t w = c - d;
        onEntry(j, c, d, w);
    }
}

int64_t blend(int64_t w, int64_t valueA, int64_t c, int64_t d, int64_t valueE) {
    return (w * valueA + c / 2 + d * valueE) / c;
}

}  // namespace

void buildTwoColorTable(uint32_t startColor, uint32_t endColor, uint32_t table[256]) {
    replaceTransparentEnds(startColor, endColor);
    for (int i = 0; i < kGradientTableSize; ++i) {
        uint32_t v = 0;
        for (int shift = 0; shift <= 24; shift += 8) {
            uint32_t b0 = (startColor >> shift) & 0xff, b1 = (endColor >> shift) & 0xff;
            v |= ((b0 * (255 - i) + b1 * i + 127) / 255) << shift;
        }
        table[i] = v;
    }
}

void buildStopsTable(IntArray stops, uint32_t table[256]) {
    uint32_t ca = kTransparent, ce = kTransparent;
    walkSegments(
        stops,
        [&](int32_t ia, int32_t ie) {
            ca = uint32_t(stops[ia]);
            ce = uint32_t(stops[ie]);
            replaceTransparentEnds(ca, ce);
        },
        [&](int j, int64_t c, int64_t d, int64_t w) {
            uint32_t v = 0;
            for (int shift = 0; shift <= 24; shift += 8) {
                int64_t b = blend(w, (ca >> shift) & 0xff, c, d, (ce >> shift) & 0xff);
                v |= uint32_t(clampByte(b)) << shift;
            }
            table[j] = v;
        });
    if (stops.len < 4)
        for (int j = 0; j < kGradientTableSize; ++j) table[j] = kTransparent;
}

void buildLightingTables(IntArray p, IntArray s, LightingTables& t) {
    int64_t mulA = 1024, addA = 0, mulE = 1024, addE = 0;
    auto endTerms = [&](int32_t k, bool withSpecular, int64_t& mul, int64_t& add) {
        int64_t b = p[k];
        if (withSpecular) {
            int64_t sk = s[k];
            mul = ((1024 - sk) * b) >> 10;
            add = (sk * 255) >> 10;
        } else if (b <= 1024) {
            mul = b;
            add = 0;
        } else {
            mul = 1048576 / b;
            add = 255 - 261120 / b;
        }
        // Far past any brightness that changes a channel; keeps the blend
        // below in 64 bits whatever the caller passed.
        mul = mul > (1 << 24) ? (1 << 24) : mul < -(1 << 24) ? -(1 << 24) : mul;
        add = add > (1 << 24) ? (1 << 24) : add < -(1 << 24) ? -(1 << 24) : add;
    };
    walkSegments(
        p,
        [&](int32_t ia, int32_t ie) {
            bool withSpecular = s.len > 0 && s.len >= ie + 1;
            endTerms(ia, withSpecular, mulA, addA);
            endTerms(ie, withSpecular, mulE, addE);
        },
        [&](int j, int64_t c, int64_t d, int64_t w) {
            // Beyond these bounds every channel saturates anyway; keeping the
            // terms inside them lets the per-pixel step stay in 32 bits.
            int64_t mul = blend(w, mulA, c, d, mulE);
            int64_t add = blend(w, addA, c, d, addE);
            t.mul[j] = int32_t(mul > (1 << 22) ? (1 << 22) : mul < -(1 << 22) ? -(1 << 22) : mul);
            t.add[j] = int32_t(add > (1 << 21) ? (1 << 21) : add < -(1 << 21) ? -(1 << 21) : add);
        });
    if (p.len < 4)
        for (int j = 0; j < kGradientTableSize; ++j) t.mul[j] = 1024, t.add[j] = 0;
}

}  // namespace ulm
