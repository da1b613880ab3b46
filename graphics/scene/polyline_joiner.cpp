/*
 * Joins loose segments into long polylines, so that they can be drawn with joined corners.
 * addSegment rounds both points to integer keys, looks them up in ends_, which maps the end points
 * of open chains to their chains, and then starts, extends, merges or closes a chain. PointDeque
 * holds a chain's keys and grows at either end. The drawing methods unpack each chain into one
 * shared scratch buffer and change only that copy, so the chains can be drawn again.
 */
#include "graphics/polyline_joiner.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/arrays/polyline_simplify.h"
#include "graphics/draw_area.h"

namespace ulm {

PointDeque::PointDeque()
    : items_(new int64_t[kInitialCapacity]),
      capacity_(kInitialCapacity),
      first_(kInitialCapacity / 2),
      end_(kInitialCapacity / 2) {}

// Doubles the storage and recentres the points, so that both ends have room.
void PointDeque::grow() {
    // For example, 8 points filling a capacity of 8 move to 4 .. 11 of 16, which leaves 4 free
    // slots on either side.
    const int32_t n = size();
    const int32_t capacity = capacity_ * 2;
    std::unique_ptr<int64_t[]> items(new int64_t[size_t(capacity)]);
    const int32_t start = (capacity - n) / 2;
    std::memcpy(items.get() + start, items_.get() + first_, size_t(n) * sizeof(int64_t));
    items_ = std::move(items);
    capacity_ = capacity;
    first_ = start;
    end_ = start + n;
}

void PointDeque::pushFront(int64_t point) {
    if (first_ == 0) grow();
    items_[--first_] = point;
}

void PointDeque::pushBack(int64_t point) {
    if (end_ == capacity_) grow();
    items_[end_++] = point;
}

bool PolylineJoiner::packPoint(double x, double y, int64_t& key) {
    // Rounds to the nearest 1/16: 1.5 and 1.53 both become 24, so nearly equal ends share a key.
    // The range test must precede the int32_t casts, which are undefined for values that do not
    // fit.
    const double fx = std::floor(x * 16 + 0.5), fy = std::floor(y * 16 + 0.5);
    constexpr double lo = double(INT32_MIN), hi = double(INT32_MAX);
    // Also false for NaN.
    if (!(fx >= lo && fx <= hi && fy >= lo && fy <= hi)) return false;
    // x fills the upper 32 bits and y the lower; the uint32_t cast stops a negative y from
    // spreading its sign bits over x.
    key = int64_t(uint64_t(uint32_t(int32_t(fx))) << 32 | uint32_t(int32_t(fy)));
    return true;
}

PolylineJoiner::~PolylineJoiner() { clear(); }

void PolylineJoiner::clear() {
    polylines_.clear();
    ends_.clear();
}

PointDeque* PolylineJoiner::newChain() {
    polylines_.push_back(std::make_unique<PointDeque>());
    PointDeque* chain = polylines_.back().get();
    chain->slot_ = polylines_.size() - 1;
    return chain;
}

// The slot is emptied, not erased, because the other chains keep their indices in slot_; loops
// over polylines_ therefore skip nulls.
void PolylineJoiner::removeChain(PointDeque* chain) { polylines_[chain->slot_].reset(); }

bool PolylineJoiner::addSegment(double x1, double y1, double x2, double y2) {
    int64_t k1, k2;
    if (!packPoint(x1, y1, k1) || !packPoint(x2, y2, k2)) return false;

    PointDeque* a = nullptr;
    PointDeque* b = nullptr;
    // A key in ends_ belongs to one open chain. Found entries are taken out at once, since a new
    // segment can turn the end into an inner point; the branches below put back those that remain
    // ends.
    if (auto it = ends_.find(k1); it != ends_.end()) {
        a = it->second;
        ends_.erase(it);
    }
    if (auto it = ends_.find(k2); it != ends_.end()) {
        b = it->second;
        if (k2 != k1) ends_.erase(it);
    }
    if (k1 == k2 && a) b = a;

    // s: the chain touching end f; t: the chain touching end e.
    PointDeque* s = nullptr;
    PointDeque* t = nullptr;
    int64_t f = k1, e = k2;
    if (a && b) {
        if (b->size() > a->size()) {
            s = b, t = a, f = k2, e = k1;
        } else {
            s = a, t = b;
        }
    } else if (a) {
        s = a;
    } else if (b) {
        s = b, f = k2, e = k1;
    }

    if (f == e) {  // zero length
        if (!s) {
            s = newChain();
            s->pushBack(f);
        }
        ends_[f] = s;
        return true;
    }

    if (s && t) {
        const bool atFront = s->front() == f;
        if (t == s) {  // closes the chain; its ends stay unregistered
            // With chain A B C, the segment C-A gives A B C A: front and back are now equal, which
            // is what drawChain tests for.
            atFront ? s->pushFront(e) : s->pushBack(e);
            return true;
        }
        if (s->size() == 1) ends_[f] = s;  // that point stays an end
        const int32_t n = t->size();
        // t is read from its e end, so that e lands next to f: A B with f = B and C D with e = D
        // become A B D C.
        const bool fromBack = t->back() == e;
        for (int32_t i = 0; i < n; ++i) {
            const int64_t p = fromBack ? (*t)[n - 1 - i] : (*t)[i];
            atFront ? s->pushFront(p) : s->pushBack(p);
        }
        // The far end of t now ends s; its entry must not point to t once t is deleted.
        ends_[atFront ? s->front() : s->back()] = s;
        removeChain(t);
        return true;
    }

    if (s) {
        ends_[e] = s;
        s->front() == f ? s->pushFront(e) : s->pushBack(e);
        // A size of 2 means that s was a single point, so f is still its other end.
        if (s->size() == 2) ends_[f] = s;
        return true;
    }

    PointDeque* chain = newChain();
    chain->pushBack(f);
    chain->pushBack(e);
    ends_[f] = chain;
    ends_[e] = chain;
    return true;
}

std::vector<const PointDeque*> PolylineJoiner::chains() const {
    std::vector<const PointDeque*> out;
    for (const auto& p : polylines_)
        if (p) out.push_back(p.get());
    return out;
}

int32_t PolylineJoiner::unpack(const PointDeque& chain, double*& xs, double*& ys) {
    const int32_t n = chain.size();
    if (scratchCapacity_ < 2 * n) {
        scratch_.reset(new double[size_t(2) * size_t(n)]);
        scratchCapacity_ = 2 * n;
    }
    // All chains share this buffer, so xs and ys hold only until the next call.
    xs = scratch_.get();
    ys = xs + n;
    for (int32_t i = 0; i < n; ++i) {
        xs[i] = unpackX(chain[i]);
        ys[i] = unpackY(chain[i]);
    }
    return n;
}

void PolylineJoiner::drawChain(DrawArea* canvas, const double* xs, const double* ys, int32_t n,
                               double offsetX, double offsetY, int color, int lineWidth) {
    // A closed chain joins its last corner too: the closing segment is made
    // the previous one of the first.
    if (n >= 3 && xs[0] == xs[n - 1] && ys[0] == ys[n - 1])
        canvas->setLineJoin(offsetX + xs[n - 2], offsetY + ys[n - 2], offsetX + xs[0],
                            offsetY + ys[0], lineWidth);
    else
        canvas->clearLineJoin();
    for (int32_t k = 1; k < n; ++k)
        canvas->joinedLine(offsetX + xs[k - 1], offsetY + ys[k - 1], offsetX + xs[k],
                           offsetY + ys[k], color, lineWidth);
}

void PolylineJoiner::draw(DrawArea* canvas, double offsetX, double offsetY, int color,
                          int lineWidth, double tolerance, bool swapXY, bool reverse) {
    if (!canvas) return;
    // The offsets are given unswapped, but drawChain adds offsetX to xs, which holds the y values
    // after the swap below.
    if (swapXY) std::swap(offsetX, offsetY);
    for (const auto& chain : polylines_) {
        if (!chain || chain->size() < 2) continue;
        double *xs, *ys;
        int32_t n = unpack(*chain, xs, ys);
        if (swapXY) std::swap(xs, ys);
        if (reverse) {
            std::reverse(xs, xs + n);
            std::reverse(ys, ys + n);
        }
        if (tolerance > 0) n = simplifyPolyline(xs, ys, 0, n - 1, tolerance);
        drawChain(canvas, xs, ys, n, offsetX, offsetY, color, lineWidth);
    }
}

void PolylineJoiner::drawTwoSided(DrawArea* canvas, int frontColor, int backColor, int lineWidth,
                                  int splitX, int shiftX) {
    if (!canvas) return;
    for (const auto& chain : polylines_) {
        if (!chain || chain->size() < 2) continue;
        double *xs, *ys;
        const int32_t n = unpack(*chain, xs, ys);
        int color = frontColor;
        // The first point decides for the whole chain: with splitX 100 and shiftX 40, a chain
        // starting at 120 is drawn from 80 in backColor.
        if (xs[0] >= splitX) {
            for (int32_t i = 0; i < n; ++i) xs[i] -= shiftX;
            color = backColor;
        }
        drawChain(canvas, xs, ys, n, 0, 0, color, lineWidth);
    }
}

}  // namespace ulm
