/*
 * Reduces a stream of colour words to a small palette by sorting them into a tree that branches on
 * one bit each of red, green and blue per level. Nodes live in one vector and refer to each other
 * by index, so growth of the vector does not break links, though it does invalidate references.
 * Adding a colour updates sums along its path and folds a branch when the leaf count passes the
 * limit. Colours go in first, then getPalette numbers the entries, and only then do indexOf and
 * nearest return meaningful indices.
 */
#include "graphics/codecs/octree_quantizer.h"

#include <algorithm>
#include <cstring>

namespace ulm {

namespace {

// Red, green and blue bits of weight 2^(7 - level) make the child index.
inline int32_t childIndex(uint32_t color, int32_t level) {
    // Level 0 reads bit 7 and level 7 reads bit 0. For 0xC08040, level 0 gives bits 1, 1, 0 and
    // child 6; level 1 gives 1, 0, 1 and child 5.
    int32_t shift = 7 - level;
    return static_cast<int32_t>(((color >> (16 + shift)) & 1) << 2 | ((color >> (8 + shift)) & 1) << 1 |
                                ((color >> shift) & 1));
}

}  // namespace

// The clamps leave room for at least one leaf and at least one unreserved palette entry.
OctreeQuantizer::OctreeQuantizer(int32_t maxColors, int32_t reserved)
    : maxColors_(std::clamp(maxColors, 1, 256)), reserved_(std::clamp(reserved, 0, 255)) {
    std::fill(std::begin(reducible_), std::end(reducible_), kNone);
    memset(palette_, 0, sizeof palette_);
    nodes_.reserve(1024);
    root_ = makeNode(0);
}

int32_t OctreeQuantizer::makeNode(int32_t level) {
    Node n{};
    n.level = level;
    // Depends on the current leafLevel_, so once folding has lowered it, new paths end higher up.
    n.leaf = level >= leafLevel_;
    n.paletteIndex = 0;
    std::fill(std::begin(n.children), std::end(n.children), kNone);
    n.next = n.prev = kNone;
    if (n.leaf) ++leafCount_;
    if (!freeNodes_.empty()) {
        int32_t i = freeNodes_.back();
        freeNodes_.pop_back();
        nodes_[static_cast<size_t>(i)] = n;
        return i;
    }
    nodes_.push_back(n);
    return static_cast<int32_t>(nodes_.size() - 1);
}

// Children go first, and freed slots are only queued for makeNode, so n stays valid through the
// recursion. The caller clears its own link to the node.
void OctreeQuantizer::freeSubtree(int32_t node) {
    Node& n = nodes_[static_cast<size_t>(node)];
    for (int32_t& c : n.children) {
        if (c == kNone) continue;
        freeSubtree(c);
        c = kNone;
    }
    // A folded ancestor takes registered descendants with it.
    if (n.inReducibleList) unlinkReducible(node);
    if (n.leaf) --leafCount_;
    freeNodes_.push_back(node);
}

// The node must not be listed already. Its level is at most 7, as level 8 nodes are leaves and
// never branch.
void OctreeQuantizer::pushReducible(int32_t node) {
    Node& n = nodes_[static_cast<size_t>(node)];
    int32_t& head = reducible_[n.level];
    n.prev = kNone;
    n.next = head;
    if (head != kNone) nodes_[static_cast<size_t>(head)].prev = node;
    head = node;
    n.inReducibleList = true;
}

void OctreeQuantizer::unlinkReducible(int32_t node) {
    Node& n = nodes_[static_cast<size_t>(node)];
    // An unlisted node also has no prev and would overwrite the list head here, so callers must
    // pass listed nodes only.
    if (n.prev != kNone) nodes_[static_cast<size_t>(n.prev)].next = n.next;
    else reducible_[n.level] = n.next;
    if (n.next != kNone) nodes_[static_cast<size_t>(n.next)].prev = n.prev;
    n.next = n.prev = kNone;
    n.inReducibleList = false;
}

void OctreeQuantizer::addColors(uint32_t color, uint32_t count) {
    if (count == 0) return;
    uint32_t red = (color >> 16) & 0xff, green = (color >> 8) & 0xff, blue = color & 0xff;
    auto addTo = [&](Node& n, uint32_t k) {
        n.pixelCount += k;
        n.redSum += uint64_t(red) * k;
        n.greenSum += uint64_t(green) * k;
        n.blueSum += uint64_t(blue) * k;
    };
    // The first addition may create leaves and fold the tree; the rest of a
    // run only passes through existing nodes, which can register branches.
    for (uint32_t pass = 0; pass < 2; ++pass) {
        // A run of 5 adds 1 and then 4, so a fold in the first pass compares the same weights as
        // after a single addition.
        uint32_t k = pass == 0 ? 1 : count - 1;
        if (k == 0) break;
        // The loop below adds only to children, so the root is counted here; getPalette reads its
        // count to detect an empty tree.
        addTo(nodes_[static_cast<size_t>(root_)], k);
        int32_t node = root_;
        // The level test matters for nodes made before leafLevel_ dropped: they may still have
        // children but now act as entries.
        while (!nodes_[static_cast<size_t>(node)].leaf && nodes_[static_cast<size_t>(node)].level < leafLevel_) {
            int32_t level = nodes_[static_cast<size_t>(node)].level;
            int32_t i = childIndex(color, level);
            int32_t child = nodes_[static_cast<size_t>(node)].children[i];
            if (child == kNone) {
                child = makeNode(level + 1);  // may move nodes_: index again below
                nodes_[static_cast<size_t>(node)].children[i] = child;
                ++nodes_[static_cast<size_t>(node)].childCount;
            }
            // A node is reducible once it branches, also when the branch is
            // new: registering only when a colour passes an existing child
            // leaves fresh branches unfoldable, and the tree then folds its
            // root and ends with a single colour.
            if (nodes_[static_cast<size_t>(node)].childCount > 1 && !nodes_[static_cast<size_t>(node)].inReducibleList)
                pushReducible(node);
            Node& c = nodes_[static_cast<size_t>(child)];
            addTo(c, k);
            if (c.leaf) break;
            node = child;
        }
        // One fold is enough: a pass creates at most one leaf, and a listed node has at least two
        // children, so folding it removes at least one.
        if (leafCount_ > maxColors_) reduce();
    }
}

bool OctreeQuantizer::reduce() {
    int32_t level = leafLevel_ - 1;
    while (level > 0 && reducible_[level] == kNone) --level;
    // Nothing branches above the leaf level: the tree holds one entry.
    if (reducible_[level] == kNone) return false;
    // Among the deepest branching nodes the one with the fewest pixels is folded, which shifts the
    // fewest pixels to a coarser mean. Ties keep the one nearest the list head.
    int32_t pick = reducible_[level];
    for (int32_t i = nodes_[static_cast<size_t>(pick)].next; i != kNone; i = nodes_[static_cast<size_t>(i)].next)
        if (nodes_[static_cast<size_t>(i)].pixelCount < nodes_[static_cast<size_t>(pick)].pixelCount) pick = i;
    unlinkReducible(pick);
    Node& n = nodes_[static_cast<size_t>(pick)];
    for (int32_t& c : n.children) {
        if (c == kNone) continue;
        int32_t child = c;
        c = kNone;
        freeSubtree(child);  // nodes_ is not resized here, so n stays valid
    }
    n.childCount = 0;
    n.leaf = true;
    // The subtree's leaves were already subtracted by freeSubtree, so folding three leaves into
    // one lowers the count by two.
    ++leafCount_;
    // If leafLevel_ is 8 and the pick is at level 5, nothing at levels 6 or 7 branches. Each level
    // 6 node then leads to a single leaf, so it can become the entry itself and leafCount_ stays
    // right.
    if (n.level < leafLevel_ - 1) leafLevel_ = n.level + 1;
    return true;
}

uint32_t OctreeQuantizer::meanColor(const Node& n) const {
    uint64_t k = n.pixelCount ? n.pixelCount : 1;
    // Adding k / 2 rounds to nearest: a sum of 5 over 2 pixels gives 3.
    auto mean = [k](uint64_t sum) { return static_cast<uint32_t>(std::min<uint64_t>((sum + k / 2) / k, 255)); };
    return mean(n.redSum) << 16 | mean(n.greenSum) << 8 | mean(n.blueSum);
}

void OctreeQuantizer::assignEntries(int32_t node, int32_t& count) {
    Node& n = nodes_[static_cast<size_t>(node)];
    if (isEntry(n)) {
        // The limit keeps the tree within 256 entries; never write past them.
        if (count < 256) {
            palette_[count] = meanColor(n);
            n.paletteIndex = count++;
        } else {
            // Numbering starts at reserved_, so with 16 reserved, 240 entries get their own colour
            // and further ones share index 255.
            n.paletteIndex = 255;
        }
        return;
    }
    for (int32_t c : nodes_[static_cast<size_t>(node)].children)
        if (c != kNone) assignEntries(c, count);
}

// Renumbers from reserved_ on each call, so call it again after adding colours. The pointer is to
// the member array, which the next call overwrites.
const uint32_t* OctreeQuantizer::getPalette(int32_t& count) {
    count = reserved_;
    if (nodes_[static_cast<size_t>(root_)].pixelCount > 0) assignEntries(root_, count);
    return palette_;
}

// When the path breaks off, returns the last node reached, whose subtree holds the entries sharing
// the colour's leading bits.
int32_t OctreeQuantizer::descend(uint32_t color, bool& complete) {
    int32_t node = root_;
    complete = true;
    while (!isEntry(nodes_[static_cast<size_t>(node)])) {
        int32_t child = nodes_[static_cast<size_t>(node)].children[childIndex(color, nodes_[static_cast<size_t>(node)].level)];
        if (child == kNone) {
            complete = false;
            return node;
        }
        node = child;
    }
    return node;
}

void OctreeQuantizer::nearestEntry(int32_t node, uint32_t color, int32_t& best, int64_t& bestDistance) {
    const Node& n = nodes_[static_cast<size_t>(node)];
    if (isEntry(n)) {
        uint32_t m = meanColor(n);
        int64_t dr = int64_t((m >> 16) & 0xff) - ((color >> 16) & 0xff);
        int64_t dg = int64_t((m >> 8) & 0xff) - ((color >> 8) & 0xff);
        int64_t db = int64_t(m & 0xff) - (color & 0xff);
        int64_t d = dr * dr + dg * dg + db * db;
        if (d < bestDistance) {
            bestDistance = d;
            best = node;
        }
        return;
    }
    for (int32_t c : n.children)
        if (c != kNone) nearestEntry(c, color, best, bestDistance);
}

// Components must lie in 0 to 255, or they spill into each other's bits. On a match they are
// replaced by the palette colour.
int32_t OctreeQuantizer::nearest(int32_t& red, int32_t& green, int32_t& blue) {
    uint32_t color = static_cast<uint32_t>(red << 16 | green << 8 | blue);
    bool complete;
    int32_t node = descend(color, complete);
    if (!complete) {
        int32_t best = kNone;
        // Above the largest possible distance, 3 * 255 * 255 = 195075, so the first entry found is
        // accepted.
        int64_t bestDistance = 0x40000;
        // Searches only below the node where the path broke off, so a closer colour in another
        // branch is not considered.
        nearestEntry(node, color, best, bestDistance);
        // Reached when the tree is empty; the components then stay unchanged.
        if (best == kNone) return 0;
        node = best;
    }
    uint32_t c = palette_[nodes_[static_cast<size_t>(node)].paletteIndex];
    red = (c >> 16) & 0xff;
    green = (c >> 8) & 0xff;
    blue = c & 0xff;
    return nodes_[static_cast<size_t>(node)].paletteIndex;
}

int32_t OctreeQuantizer::indexOf(uint32_t color) {
    bool complete;
    int32_t node = descend(color, complete);
    if (complete) return nodes_[static_cast<size_t>(node)].paletteIndex;
    // Only added colours are asked for; answer any other safely.
    int32_t r = (color >> 16) & 0xff, g = (color >> 8) & 0xff, b = color & 0xff;
    return nearest(r, g, b);
}

}  // namespace ulm
