// Adaptive palette of at most 256 colours from a colour octree: each leaf
// holds the mean of the colours that reached it, and the tree folds its
// least used branches whenever it holds more leaves than allowed.
#pragma once

#include <cstdint>
#include <vector>

#include "graphics/codecs/quantizer.h"

namespace ulm {

class OctreeQuantizer : public Quantizer {
public:
    // reserved: palette entries left free before the leaves' colours.
    OctreeQuantizer(int32_t maxColors, int32_t reserved);

    // Adds one colour word (transparency byte ignored).
    void addColor(uint32_t color) { addColors(color, 1); }
    // Adds the same colour count times; equal to count single additions.
    void addColors(uint32_t color, uint32_t count);

    int32_t indexOf(uint32_t color) override;
    int32_t nearest(int32_t& red, int32_t& green, int32_t& blue) override;
    // Fills the palette from entry `reserved` on; count includes the reserved.
    const uint32_t* getPalette(int32_t& count) override;

    int32_t leafCount() const { return leafCount_; }

private:
    static constexpr int32_t kNone = -1;

    // Sums are 64-bit: a canvas of more than 16 million pixels would
    // overflow 32-bit sums of one component.
    struct Node {
        int32_t level;
        bool leaf;
        bool inReducibleList;
        uint64_t pixelCount;
        uint64_t redSum, greenSum, blueSum;
        int32_t paletteIndex;
        int32_t childCount;
        int32_t children[8];
        int32_t next, prev;
    };

    int32_t makeNode(int32_t level);
    void freeSubtree(int32_t node);
    void pushReducible(int32_t node);
    void unlinkReducible(int32_t node);
    bool reduce();
    bool isEntry(const Node& n) const { return n.leaf || n.level == leafLevel_; }
    uint32_t meanColor(const Node& n) const;
    void assignEntries(int32_t node, int32_t& count);
    void nearestEntry(int32_t node, uint32_t color, int32_t& best, int64_t& bestDistance);
    int32_t descend(uint32_t color, bool& complete);

    std::vector<Node> nodes_;
    std::vector<int32_t> freeNodes_;
    int32_t leafLevel_ = 8;
    int32_t leafCount_ = 0;
    int32_t reducible_[8];
    int32_t root_;
    int32_t maxColors_;
    int32_t reserved_;
    uint32_t palette_[256];
};

}  // namespace ulm
