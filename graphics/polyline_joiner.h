// Joins line segments that arrive in no particular order (contour cells,
// outline edges of 3D faces) into polylines, so that each contour or outline
// is drawn with joined corners instead of as loose segments. End points are
// compared after rounding to 1/16 pixel.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class DrawArea;

namespace ulm {

// One polyline of packed points that grows at both ends.
class PointDeque {
public:
    static constexpr int32_t kInitialCapacity = 100;

    PointDeque();
    void pushFront(int64_t point);
    void pushBack(int64_t point);

    int32_t size() const { return end_ - first_; }
    int64_t front() const { return items_[first_]; }
    int64_t back() const { return items_[end_ - 1]; }
    int64_t operator[](int32_t i) const { return items_[first_ + i]; }

private:
    friend class PolylineJoiner;
    void grow();

    std::unique_ptr<int64_t[]> items_;
    int32_t capacity_;
    int32_t first_;
    int32_t end_;
    size_t slot_ = 0;  // index in the joiner's list
};

class PolylineJoiner {
public:
    // Packed point: X = floor(x·16 + 0.5) in the upper 32 bits, Y likewise in
    // the lower 32 bits. False (and no key) when a coordinate is not finite
    // or its sixteenths do not fit in 32 bits.
    static bool packPoint(double x, double y, int64_t& key);
    static double unpackX(int64_t key) { return double(int32_t(uint64_t(key) >> 32)) * 0.0625; }
    static double unpackY(int64_t key) { return double(int32_t(uint32_t(uint64_t(key)))) * 0.0625; }

    PolylineJoiner() = default;
    ~PolylineJoiner();
    PolylineJoiner(const PolylineJoiner&) = delete;
    PolylineJoiner& operator=(const PolylineJoiner&) = delete;

    // Joins the segment into the chains. A segment with an end point that
    // cannot be packed is refused (false), never wrapped onto another key.
    bool addSegment(double x1, double y1, double x2, double y2);
    void clear();

    // Draws every chain of two or more points with joined lines: x and y
    // exchanged when swapXY (the offsets too), reversed when reverse,
    // simplified when tolerance > 0, the offsets added.
    void draw(DrawArea* canvas, double offsetX, double offsetY, int color, int lineWidth,
              double tolerance, bool swapXY, bool reverse);
    // Draws every chain whose first x is at least splitX moved left by shiftX
    // in backColor, every other chain in frontColor.
    void drawTwoSided(DrawArea* canvas, int frontColor, int backColor, int lineWidth, int splitX,
                      int shiftX);

    // The chains in order of creation (absorbed chains are gone).
    std::vector<const PointDeque*> chains() const;
    // How many open chain ends are registered.
    size_t openEnds() const { return ends_.size(); }

private:
    PointDeque* newChain();
    void removeChain(PointDeque* chain);
    // Unpacks a chain into the scratch buffer; returns the point count.
    int32_t unpack(const PointDeque& chain, double*& xs, double*& ys);
    static void drawChain(DrawArea* canvas, const double* xs, const double* ys, int32_t n,
                          double offsetX, double offsetY, int color, int lineWidth);

    // Absorbed chains leave an empty slot, so that a join stays O(log n);
    // slots keep creation order.
    std::vector<std::unique_ptr<PointDeque>> polylines_;
    std::map<int64_t, PointDeque*> ends_;
    std::unique_ptr<double[]> scratch_;
    int32_t scratchCapacity_ = 0;
};

}  // namespace ulm
