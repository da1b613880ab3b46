// Drawing primitives called by a hostile caller: a program of operations
// whose arguments are extreme integers, NaN, infinities, huge doubles and
// large vertex counts, run on a small canvas with shapes antialiased or not.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "graphics/draw_area.h"

namespace {

// Cursor that turns the input into operation arguments. It never runs past the end: once the bytes
// are used up, byte() gives 0, so an operation begun near the end still gets all its arguments, as
// zeros.
class Reader {
public:
    Reader(const uint8_t* data, size_t size) : p_(data), end_(data + size) {}
    bool more() const { return p_ < end_; }
    uint8_t byte() { return p_ < end_ ? *p_++ : 0; }

    // Half the time a value from the edges of the int range.
    int integer() {
        static const int kEdges[] = {0, 1, -1, 2, 100, -100, 32767, -32768, 1 << 20, -(1 << 20),
                                     std::numeric_limits<int>::max(), std::numeric_limits<int>::min(),
                                     std::numeric_limits<int>::max() - 1, std::numeric_limits<int>::min() + 1};
        uint8_t b = byte();
        // 128 to 191 give a small number, the rest the raw 32 bits. The remainder keeps the sign
        // of v, so the small range is -449 to 349; four bytes reading 500 give 500 % 400 - 50 =
        // 50.
        if (b < 128) return kEdges[b % (sizeof kEdges / sizeof kEdges[0])];
        int32_t v = 0;
        for (int i = 0; i < 4; ++i) v = int32_t(uint32_t(v) << 8 | byte());
        return b < 192 ? v % 400 - 50 : v;
    }

    // Three eighths of the first bytes pick an edge value, three eighths an integer() plus a
    // fraction of up to 255/256, and the rest take eight bytes as the bits of a double, which can
    // be NaN or subnormal. The integer is widened before the addition, so INT_MAX plus a fraction
    // does not overflow.
    double real() {
        static const double kEdges[] = {0, 0.5, -0.5, 1e300, -1e300, 1e18, -1e18, 2147483648.0,
                                        -2147483649.0, NAN, INFINITY, -INFINITY, 1e-300, 4.9e-324};
        uint8_t b = byte();
        if (b < 96) return kEdges[b % (sizeof kEdges / sizeof kEdges[0])];
        if (b < 192) return double(integer()) + byte() / 256.0;
        double v;
        uint64_t bits = 0;
        for (int i = 0; i < 8; ++i) bits = bits << 8 | byte();
        std::memcpy(&v, &bits, sizeof v);
        return v;
    }

    // The first byte only chooses the form. Odd gives 0x80000000 to 0x800000FF, even gives two
    // bytes at bits 16-23 and 0-7 with the middle byte zero.
    int color() { return byte() & 1 ? int(0x80000000u | byte()) : (byte() << 16 | byte()); }

private:
    const uint8_t* p_;
    const uint8_t* end_;
};

// Up to a few thousand vertices: regular, then perturbed by the input.
void vertices(Reader& r, std::vector<double>& x, std::vector<double>& y) {
    // Up to 255 * 16 = 4080 vertices, and zero when the first byte is 0, so callers also pass
    // empty arrays.
    size_t n = size_t(r.byte()) * (r.byte() % 16 + 1);
    double cx = r.real(), cy = r.real(), radius = r.real();
    x.resize(n);
    y.resize(n);
    for (size_t i = 0; i < n; ++i) {
        // Each vertex turns 0.37 of a circle from the one before, and odd ones lie three times as
        // far out as even ones, so the outline keeps crossing itself.
        double a = 2 * M_PI * double(i) * 0.37;
        double k = i % 2 ? radius : radius / 3;
        x[i] = cx + k * std::sin(a);
        y[i] = cy + k * std::cos(a);
    }
    // Replaces up to seven vertices with unrelated values. Testing n first avoids a remainder by
    // zero; as the position is a single byte, only the first 256 vertices can be hit.
    for (int i = r.byte() % 8; i > 0 && n; --i) {
        size_t at = r.byte() % n;
        x[at] = r.real();
        y[at] = r.real();
    }
}

void run(DrawArea* d, Reader& r) {
    std::vector<double> x, y;
    std::vector<int> xi, yi;
    // The step limit bounds the time of one run, since a single step may already draw thousands of
    // vertices. Testing more() stops the program at the end of the input instead of going on with
    // zero opcodes.
    for (int steps = 0; r.more() && steps < 24; ++steps) {
        switch (r.byte() % 20) {
            case 0: d->line(r.real(), r.real(), r.real(), r.real(), r.color(), r.integer()); break;
            case 1: d->arc(r.integer(), r.integer(), r.integer(), r.integer(), r.real(), r.real(), r.color()); break;
            case 2: d->rect(r.integer(), r.integer(), r.integer(), r.integer(), r.color(), r.color(), r.integer()); break;
            case 3:
                d->roundedRect(r.integer(), r.integer(), r.integer(), r.integer(), r.integer(), r.integer(),
                               r.integer(), r.integer(), r.color(), r.color(), r.integer());
                break;
            case 4:
                vertices(r, x, y);
                d->polygon(DoubleArray(x.data(), int(x.size())), DoubleArray(y.data(), int(y.size())), r.color(),
                           r.color());
                break;
            case 5:
                vertices(r, x, y);
                xi.resize(x.size());
                yi.resize(y.size());
                for (size_t i = 0; i < x.size(); ++i) {
                    // Converting NaN or a double outside the int range is undefined, so those
                    // coordinates are drawn from integer() instead. The 2e9 bound lies just inside
                    // the int limit of 2147483647: 1e300 is replaced, -1.5 becomes -1.
                    xi[i] = std::isfinite(x[i]) && std::fabs(x[i]) < 2e9 ? int(x[i]) : r.integer();
                    yi[i] = std::isfinite(y[i]) && std::fabs(y[i]) < 2e9 ? int(y[i]) : r.integer();
                }
                d->polygon(IntArray(xi.data(), int(xi.size())), IntArray(yi.data(), int(yi.size())), r.color(),
                           r.color());
                break;
            case 6:
                d->surface(r.real(), r.real(), r.real(), r.real(), r.integer(), r.integer(), r.color(), r.color());
                break;
            case 7:
                d->alignedRect(r.real(), r.real(), r.real(), r.real(), r.integer(), r.integer(), r.color(),
                               r.color(), r.byte() & 1);
                break;
            case 8:
                d->sector(r.integer(), r.integer(), r.integer(), r.integer(), r.real(), r.real(), r.color(),
                          r.color());
                break;
            case 9:
                d->cylinder(r.integer(), r.integer(), r.integer(), r.integer(), r.real(), r.real(), r.integer(),
                            r.integer(), r.color(), r.color());
                break;
            case 10: d->circle(r.integer(), r.integer(), r.integer(), r.integer(), r.color(), r.color()); break;
            case 11:
                d->ringSectorWithEdges(r.integer(), r.integer(), r.integer(), r.integer(), r.integer(), r.integer(),
                                       r.real(), r.real(), r.color(), r.color(), r.color(), r.color(), r.integer(),
                                       r.color());
                break;
            case 12:
                d->ringWithEdges(r.integer(), r.integer(), r.integer(), r.integer(), r.integer(), r.integer(),
                                 r.color(), r.color(), r.integer(), r.color(), r.byte() & 1);
                break;
            case 13:
                d->shadedTriangle(r.real(), r.real(), r.real(), r.real(), r.real(), r.real(), r.real(), r.real(),
                                  r.real(), r.color());
                break;
            case 14: {
                // The returned colour is used at once, on a rectangle spanning the whole 64 by 48
                // canvas, so the gradient is evaluated and not merely created.
                int c = d->linearGradientColor(r.integer(), r.integer(), r.integer(), r.integer(), r.color(),
                                               r.color(), r.byte() & 1);
                d->rect(0, 0, 63, 47, c, c, 0);
                break;
            }
            case 15: {
                // As with the linear gradient, the shape is fixed and lies on the canvas, so
                // extreme arguments affect only the gradient.
                int c = d->radialGradientColor(r.integer(), r.integer(), r.integer(), r.integer(), r.color(),
                                               r.color(), r.byte() & 1);
                d->circle(30, 20, 25, 15, c, c);
                break;
            }
            case 16:
                vertices(r, x, y);
                d->fanPolygon(DoubleArray(x.data(), int(x.size())), DoubleArray(y.data(), int(y.size())), r.color());
                break;
            // Nothing in the loop resets the clip, so later steps run with it until this case
            // comes up again.
            case 17: d->setClipRect(r.integer(), r.integer(), r.integer(), r.integer()); break;
            // The remainder holds the last argument to -63 to 63: INT_MAX gives 63, -100 gives
            // -36.
            case 18: d->joinedLine(r.real(), r.real(), r.real(), r.real(), r.color(), r.integer() % 64); break;
            case 19: d->fill(r.integer(), r.integer(), r.color()); break;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    // A new canvas for each input keeps clips and gradient colours of one run out of the next, so
    // a failing input can be replayed alone.
    DrawArea* d = createDrawArea();
    d->setSize(64, 48, 0xffffff);
    d->setAntiAlias(data[0] & 1, 1);
    // The program starts after the antialiasing byte, so changing that byte's lowest bit runs the
    // same operations the other way.
    Reader r(data + 1, size - 1);
    run(d, r);
    d->destroy();
    return 0;
}
